// Frmchfichier: the program's modal dialog for choosing a file, or a folder,
// on the Windows drives and the program's virtual drives. A folder tree, the
// files of the chosen folder under a pattern picked in a filter combo, the
// bookmarked folders of conf\adrfile.dat with a button that adds or removes
// one; with a title, a confirm button bearing it and a name box.
//
// The caller sets fchemin, ffichier, ffiltre, ffiltre1, titfc and fopt,
// shows the form modally with its own window as owner, and reads fopt,
// fchemin and ffichier once it has closed: fopt is 2 when the user chose
// (ffichier is then the chosen file's name, empty when none was selected,
// and fchemin the folder of the file list), 0 otherwise.
#pragma once

#include "controls/dirbox.h"
#include "controls/flatbtn.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace skin
{
class clsRCMCombo;
}

namespace Module1
{

class Frmchfichier : public forms::Form
{
public:
    Frmchfichier();
    ~Frmchfichier() override;

    std::string fchemin;  // in: the starting folder; out: the folder of the file list
    std::string ffichier; // in: the name box's text (fopt 0); out: the chosen name
    std::string ffiltre;  // patterns separated by ";" ("" = "*.*"); overwritten
    std::string ffiltre1; // the starting pattern ("" = "*.*")
    int16_t fopt = 0;     // in: 0 fill the name box, 1 empty it on each folder change; out: 2 or 0
    std::string titfc;    // caption of the confirm button; "" = no button, no name box

    forms::Image Image4{*this, "Image4"};
    forms::PictureBox Picture10{*this, "Picture10"};
    forms::ControlArray<forms::Image> Image2{Picture10, "Image2", 2};
    controls::Dirbox Dirbox1{*this, "Dirbox1"};
    forms::Line Line1{*this, "Line1"};
    forms::ComboBox Combo1{*this, "Combo1"};
    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"};
    controls::FlatBtn Command4{*this, "Command4"};
    forms::Line Line2{*this, "Line2"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::FileListBox File1{Picture2, "File1"};
    forms::DirListBox Dir1{*this, "Dir1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::ComboBox Combo2{*this, "Combo2"}; // over the tree's top right corner

    // The confirm paths: a double click on File1 or a click on FlatBtn1.
    void confirmer();

protected:
    void concevoir() override;

private:
    void placer();
    void remplirfiltres();
    void chargeradresses();
    void dossierchange();
    void filtrechoisi();
    void signetchoisi();
    void avantfermeture();

    int16_t valide = 0;
    std::unique_ptr<skin::clsRCMCombo> habillage_;
};

// The chooser used to pick a folder, modal over `proprietaire`: it starts in
// `depart`, lists every file, and its confirm button bears text 175. The
// folder of its file list, trimmed, once the user confirmed; nothing
// otherwise.
std::optional<std::string> choisirdossier(forms::Form& proprietaire, const std::string& depart);

} // namespace Module1
