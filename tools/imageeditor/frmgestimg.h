// FrmGestimg: the picture manager, shown modal over the image editor. Its
// left half browses any folder as a source (the folder tree, the picture
// files of the chosen folder, the bookmarks shared with the picture
// chooser); its right half shows a category of the shared picture tree,
// its picture folders and the pictures of one of them. Its buttons copy
// the chosen source files into the picture folder (as long as the disk has
// room), delete and rename pictures, and make and delete picture folders.
// What it deletes goes to the trash; typed names are checked first.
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
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/media/gif89.h"

#include <QJsonObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace skin
{
class clsRCMCombo;
}

namespace Module1
{

class FrmGestimg : public forms::Form
{
public:
    FrmGestimg();
    ~FrmGestimg() override;

    // What the user answers (tests put their own in): a confirmation (its
    // button's caption and a question, true to go on), a prompt (nothing
    // when cancelled), a message; and the free bytes of the picture tree's
    // disk.
    struct Dialogues {
        std::function<bool(const std::string& legende, const std::string& question)> confirmer;
        std::function<std::optional<std::string>(const std::string& legende, const std::string& depart)>
            demande;
        std::function<void(const std::string&)> message;
        std::function<double()> espacelibre;
    };
    Dialogues dialogues;

    std::string dossierimages, categoriecourante = "\\";

    forms::Image Image4{*this, "Image4"};
    forms::PictureBox Picture10{*this, "Picture10"};
    forms::Image Image2{Picture10, "Image2"};
    forms::Image Image1{Picture10, "Image1"};
    media::Gif89 Animat3{Picture10, "Animat3"};
    controls::Dirbox Dirbox1{*this, "Dirbox1"};
    forms::DirListBox Dir1{*this, "Dir1"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::FileListBox File1{Picture2, "File1"};
    forms::ComboBox Combo1{*this, "Combo1"};
    controls::FlatBtn Command4{*this, "Command4"};
    forms::ComboBox Combo2{*this, "Combo2"};
    forms::PictureBox Picture3{*this, "Picture3"};
    forms::ListBox List1{Picture3, "List1"};
    forms::PictureBox Picture4{*this, "Picture4"};
    forms::ListBox List2{Picture4, "List2"};
    // 0 delete pictures, 1 copy, 2 make a picture folder, 3 delete it,
    // 4 rename a picture.
    forms::ControlArray<controls::FlatBtn> Label1{*this, "Label1", 5};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line4{*this, "Line4"};
    forms::Line Line2{*this, "Line2"};

    void remplircategories();
    void remplirdossiers();
    void remplirimages();
    void remplirfavoris();
    double espacelibre();
    void Label1_Click(int index);

protected:
    void concevoir() override;

private:
    void placer();
    void Combo2_Click();
    void Combo1_Click();
    void supprimerimages();
    void copierimages();
    void creerdossier();
    void supprimerdossier();
    void renommerimage();
    std::string dossierimage() const;
    // The chosen folder once the user confirmed a deletion in it ("" when
    // none is chosen or the user declined).
    std::string dossierconfirme();
    void ecrireetat(QJsonObject& bloc);
    std::unique_ptr<skin::clsRCMCombo> habillage_;
};

} // namespace Module1
