// Frmtb1: the table designer of the web editor: a table of one to four
// columns (rows, sizes, border, spacing, alignment, backgrounds, head
// rows) previewed in a window and exported to the page through the file
// "tableau.tab" of the page's folder.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "tools/web/dialogs/presentation.h"
#include "tools/web/page/modele.h"
#include "tools/web/page/tableau.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Module1
{

class Frmtb1 : public DialogueWeb
{
public:
    Frmtb1();
    ~Frmtb1() override;

    // In: the page's folder, ending with "\"; the six background pictures
    // (table, columns 1 to 4, head cells) relative to it. Out: `okk4` 1
    // once "tableau.tab" was written there.
    std::string arlin2;
    std::array<std::string, 6> rimage;
    int16_t okk4 = 0;

    // What the user answers (tests put their own in): the confirmation,
    // the colour and picture choosers, and the preview window on a file.
    struct Choix {
        std::function<bool(const std::string& premier)> confirmer;
        std::function<std::optional<uint32_t>(uint32_t depart)> couleur;
        std::function<std::optional<std::string>()> image;
        std::function<void(const std::string& fichier)> apercu;
        std::function<void(const std::string&)> message;
    };
    Choix choix;
    // How a picture opens in the image editor, modally over the designer:
    // its whole path, its folder and its name (the program sets it).
    std::function<void(forms::Form& proprietaire, const std::string& chemin, const std::string& dossier,
                       const std::string& nom)>
        editeurimage;

    // The table as the controls describe it (the percentages held to 100
    // and written back into their boxes).
    pageweb::DescriptionTableau description();
    // The commands, as the controls run them.
    void preset(int colonnes);
    void unite(int boite);
    void choisircouleur(int n);
    void chargerimage(int n);
    void effacerimage(int n);
    void voirimage(int n);
    void visualiser();
    void exporter();
    // The templates of the page's folder (73.103).
    void listemodeles();
    void stockemodele();
    void chargemodele();
    void supprimemodele();

    forms::ControlArray<controls::FlatBtn> Label1{*this, "Label1", 6};
    controls::FlatBtn Command11{*this, "Command11"}, Command12{*this, "Command12"},
        Command13{*this, "Command13"}, Command14{*this, "Command14"};
    forms::TextBox Text10{*this, "Text10"};
    forms::ListBox List1{*this, "List1"};
    forms::ControlArray<forms::Label> Label12{*this, "Label12", 11};
    forms::TextBox Text1{*this, "Text1"}, Text20{*this, "Text20"}, Text2{*this, "Text2"},
        Text16{*this, "Text16"};
    forms::CheckBox Check1{*this, "Check1"}, Check2{*this, "Check2"};
    forms::TextBox Text4{*this, "Text4"}, Text6{*this, "Text6"}, Text18{*this, "Text18"},
        Text19{*this, "Text19"};
    // Column widths and their units.
    forms::TextBox Text5{*this, "Text5"}, Text13{*this, "Text13"}, Text14{*this, "Text14"},
        Text15{*this, "Text15"};
    forms::CheckBox Check3{*this, "Check3"}, Check4{*this, "Check4"}, Check5{*this, "Check5"},
        Check6{*this, "Check6"};
    // Background lists: table, columns 1 to 4, head cells; head rows;
    // alignment.
    forms::ComboBox Combo2{*this, "Combo2"}, Combo3{*this, "Combo3"}, Combo4{*this, "Combo4"},
        Combo5{*this, "Combo5"}, Combo6{*this, "Combo6"}, Combo8{*this, "Combo8"}, Combo7{*this, "Combo7"},
        Combo1{*this, "Combo1"};
    // Colour buttons and swatches: table, border, columns 1 to 4, head.
    controls::FlatBtn Label2{*this, "Label2"}, Label3{*this, "Label3"}, Label4{*this, "Label4"},
        Label5{*this, "Label5"}, Label6{*this, "Label6"}, Label7{*this, "Label7"}, Label8{*this, "Label8"};
    forms::Label Text3{*this, "Text3"}, Text17{*this, "Text17"}, Text12{*this, "Text12"},
        Text7{*this, "Text7"}, Text8{*this, "Text8"}, Text9{*this, "Text9"}, Label20{*this, "Label20"};
    // The six picture columns: previews and their buttons (0 load, 1
    // clear, 2 show).
    forms::PictureBox Picture1{*this, "Picture1"}, Picture2{*this, "Picture2"}, Picture3{*this, "Picture3"},
        Picture4{*this, "Picture4"}, Picture5{*this, "Picture5"}, Picture6{*this, "Picture6"};
    forms::ControlArray<controls::FlatBtn> Label10{*this, "Label10", 3}, Label11{*this, "Label11", 3},
        Label24{*this, "Label24", 3}, Label25{*this, "Label25", 3}, Label26{*this, "Label26", 3},
        Label9{*this, "Label9", 3};

protected:
    void concevoir() override;

private:
    pageweb::ModeleTableau modele();
    void appliquer(const pageweb::ModeleTableau& m);
    void montrerimage(int n);
    std::array<forms::PictureBox*, 6> apercus();
    int colonnes_ = 0;
    bool exporte_ = false;
    // Table, border, columns 1 to 4, head cells.
    std::array<uint32_t, 7> couleurs_{};
};

} // namespace Module1
