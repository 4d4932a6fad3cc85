// Frmtexte3: the inline frame dialog of the web editor: the frame's name,
// size (pixels or percent), border and the file of the site it shows, as
// a path from the page being edited.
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
#include <string>

namespace Module1
{

class Frmtexte3 : public DialogueWeb
{
public:
    Frmtexte3();
    ~Frmtexte3() override;

    // In: the site's folder and the bar entry holding the page.
    std::string chemin, chemin1;
    // Out, with `ifr` 1: name, width, height, border ("1" or "0"), the
    // source from the page, the two units.
    int16_t ifr = 0;
    std::string ifram, ifram1, ifram2, ifram3, ifram4, ifram5, ifram6;

    // The commands, as the controls run them.
    void listerfichiers();
    void exporter();

    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"};
    controls::FlatBtn Label6{*this, "Label6"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::ControlArray<forms::Label> Label1{Picture1, "Label1", 5};
    forms::TextBox Text1{*this, "Text1"};
    forms::CheckBox Check1{*this, "Check1"};
    forms::TextBox Text2{*this, "Text2"};
    forms::CheckBox Check2{*this, "Check2"};
    forms::TextBox Text3{*this, "Text3"};
    forms::ComboBox Combo3{*this, "Combo3"};
    forms::ComboBox Combo2{*this, "Combo2"};
    forms::ComboBox Combo1{*this, "Combo1"};

protected:
    void concevoir() override;

private:
};

} // namespace Module1
