// Frmrol: the rollover button dialog of the web editor: two pictures of
// the page's folder swapped under the pointer, the button's name, tooltip
// and alignment, and a page of the site, a layer or the previous page as
// its target.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "tools/web/dialogs/presentation.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Module1
{

class Frmrol : public DialogueWeb
{
public:
    Frmrol();
    ~Frmrol() override;

    // In: the site's folder, its bar entry, the page's folder.
    std::string hhchem, hhchem1, hhchem2;
    // Out, with `ropt` 1, in lower case: the two pictures, the name, the
    // tooltip, the frame name, the target mode (0 Self, 1 Parent, 2 Top,
    // 3 frame, 4 none), the alignment (1 left, 2 centre, 3 right, 0 none),
    // the kind (0 page, 1 layer, 2 back) and the address.
    std::string hImage1, hImage2, hhnom, hnalt, hntext, Lad;
    int16_t hndest = 0, hndisp = 0, uttp = 0, ropt = 0;
    // The picture chooser (tests put their own in): the name chosen.
    std::function<std::optional<std::string>()> image;

    // The commands, as the controls run them.
    void listerpages();
    void choisirimage(bool survol);
    void apercu();
    void cible();
    void alignement();
    void exporter();

    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"};
    controls::FlatBtn Label8{*this, "Label8"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::ControlArray<forms::Label> Label7{Picture2, "Label7", 7};
    forms::TextBox Text1{*this, "Text1"};
    controls::FlatBtn Label9{*this, "Label9"};
    forms::TextBox Text2{*this, "Text2"};
    controls::FlatBtn Label10{*this, "Label10"};
    forms::ControlArray<forms::OptionButton> Option1{*this, "Option1", 3};
    forms::TextBox Text5{*this, "Text5"};
    forms::ComboBox Combo4{*this, "Combo4"};
    forms::ComboBox Combo3{*this, "Combo3"};
    forms::TextBox Text4{*this, "Text4"};
    forms::TextBox Text3{*this, "Text3"};
    forms::ComboBox Combo2{*this, "Combo2"};
    forms::ComboBox Combo1{*this, "Combo1"};
    forms::TextBox Text6{*this, "Text6"};
    forms::PictureBox Picture1{*this, "Picture1"};

protected:
    void concevoir() override;

private:
    void montrer(const std::string& nom);
    int vueroll_ = 0;
};

} // namespace Module1
