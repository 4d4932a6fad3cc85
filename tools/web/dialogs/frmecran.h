// Frmecran: the page body dialog of the web editor: the page's five
// colours, its background picture (fixed or not), its margins and its
// scroll bars, handed back for the editor to write a new BODY tag.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "tools/web/dialogs/presentation.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Module1
{

class Frmecran : public DialogueWeb
{
public:
    Frmecran();
    ~Frmecran() override;

    // In and out: the colours (background, links, text, visited, active),
    // the picture (relative to `ghchem`), the margins, whether they are
    // written, whether the ground is fixed, the scroll bars. `gogo` 1 when
    // confirmed.
    uint32_t ecouleur1 = 0, ecouleur2 = 0, ecouleur3 = 0, ecouleur4 = 0, ecouleur5 = 0;
    std::string ghimage, ghchem, arlin3, lfmarge, lf1marge, htmarge, ht1marge, ascroll;
    int16_t htdim = 0, efixe = 0, gogo = 0;

    // The colour and picture choosers (tests put their own in).
    struct Choix {
        std::function<std::optional<uint32_t>(uint32_t depart)> couleur;
        std::function<std::optional<std::string>()> image;
    };
    Choix choix;

    // The commands, as the controls run them (`n` 0 to 4: background,
    // text, links, visited, active).
    void choisircouleur(int n);
    void choisirimage();
    void effacerimage();
    void exporter();

    forms::PictureBox Picture2{*this, "Picture2"};
    forms::ControlArray<forms::Label> Label4{Picture2, "Label4", 9};
    forms::TextBox tText1{*this, "tText1"};
    forms::TextBox uText1{*this, "uText1"};
    forms::TextBox tText4{*this, "tText4"};
    forms::TextBox uText4{*this, "uText4"};
    controls::FlatBtn Label14{*this, "Label14"};
    forms::Label Label5{*this, "Label5"};
    controls::FlatBtn Label15{*this, "Label15"};
    forms::Label Label1{*this, "Label1"};
    controls::FlatBtn Label16{*this, "Label16"};
    forms::Label Label6{*this, "Label6"};
    controls::FlatBtn Label17{*this, "Label17"};
    forms::Label Label2{*this, "Label2"};
    controls::FlatBtn Label18{*this, "Label18"};
    forms::Label Label3{*this, "Label3"};
    forms::CheckBox Check1{*this, "Check1"};
    forms::CheckBox Check2{*this, "Check2"};
    forms::Label Label9{*this, "Label9"};
    forms::ComboBox Combo1{*this, "Combo1"};
    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"};
    controls::FlatBtn Label13{*this, "Label13"};
    forms::ControlArray<controls::FlatBtn> Label19{*this, "Label19", 2};
    forms::PictureBox Picture1{*this, "Picture1"};

protected:
    void concevoir() override;

private:
    void montrerimage();
};

} // namespace Module1
