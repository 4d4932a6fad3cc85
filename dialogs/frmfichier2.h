// Frmfichier2: the program's modal dialog for choosing a picture file, or a
// name for one. A folder tree, the picture files of the chosen folder, a
// large preview of the selected picture (PNG and packed .cbm pictures go
// through their work files), a name box whose extension five buttons
// replace, commands to create a folder, rename a file or a folder and delete
// a file, and the bookmarked picture folders of conf\adrimg.dat.
//
// The caller sets fchemin, ffichier, ffiltre and fopt, shows the form
// modally with its own window as owner, and reads fopt, ffichier and fchemin
// once it has closed: fopt is 2 when the user confirmed (ffichier is then the
// name box's text, fchemin the folder of the file list), 0 otherwise.
//
// Names typed for a new folder or a rename stay inside their folder: a name
// holding "\", "/", ":" or "..", or the name ".", is refused with a message.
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
#include <string>

namespace skin
{
class clsRCMCombo;
}

namespace Module1
{

class Frmfichier2 : public forms::Form
{
public:
    Frmfichier2();
    ~Frmfichier2() override;

    std::string fchemin;  // in: the starting folder; out: the folder of the file list
    std::string ffichier; // in: the name box's text (fopt 0); out: the name box at confirm
    std::string ffiltre;  // patterns separated by ";" ("" = "*.bmp;*.jpg;*.gif;*.png")
    int16_t fopt = 0;     // in: 0 fill the name box, 1 empty it on each folder change; out: 2 or 0

    forms::Image Image4{*this, "Image4"};
    forms::PictureBox Picture10{*this, "Picture10"};
    forms::Image Image2_11{Picture10, "Image2", 11}; // background of the close corner
    forms::Image Image2_10{Picture10, "Image2", 10}; // close mark
    // 0 new folder, 1 delete, 2 confirm, 3 rename.
    forms::ControlArray<controls::FlatBtn> Label1{*this, "Label1", 4};
    forms::Line Line2{*this, "Line2"};
    controls::Dirbox Dirbox1{*this, "Dirbox1"};
    forms::DirListBox Dir1{*this, "Dir1"};
    forms::Line Line1{*this, "Line1"};
    forms::PictureBox Picscrollbox{*this, "Picscrollbox"};
    forms::Image Image1{Picscrollbox, "Image1"};
    forms::Line Line3{*this, "Line3"};
    forms::ComboBox Combo1{*this, "Combo1"};
    controls::FlatBtn Command4{*this, "Command4"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::FileListBox File1{Picture2, "File1"};
    forms::Line Line5{*this, "Line5"};
    forms::Line Line4{*this, "Line4"};
    // 0 JPG, 1 BMP, 2 GIF, 3 PNG, 4 CBM.
    forms::ControlArray<controls::FlatBtn> FlatBtn1{*this, "FlatBtn1", 5};
    forms::TextBox Text1{*this, "Text1"};

    // The preview of a picture file, fitted into the preview area.
    void afficherapercu(const std::string& chemin);
    // The commands of the buttons Label1(0), Label1(1) and Label1(3).
    void creerdossier();
    void supprimerfichier();
    void renommer();

protected:
    void concevoir() override;

private:
    void placer();
    void chargeradresses();
    void dossierchange();
    void fichierchoisi();
    void extension(int index);
    void confirmer();
    void signetchoisi();
    void renommerfichier();
    void renommerdossier();

    std::unique_ptr<skin::clsRCMCombo> habillage_;
};

// The refusal of a name typed for a file or folder: true (after telling the
// user) when it holds "\", "/", ":" or "..", or is ".".
bool nomrefuse(const std::string& nom, forms::Form* proprietaire);

} // namespace Module1
