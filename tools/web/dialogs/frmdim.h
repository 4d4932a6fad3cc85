// FrmDim: the picture attributes dialog of the web editor: width and
// height in pixels or percent (starting at the picture's own size),
// legend, border, spaces and alignment of the picture about to be
// inserted.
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

class FrmDim : public DialogueWeb
{
public:
    FrmDim();
    ~FrmDim() override;

    // In: the picture's path. Out, with `okk1` 1: the values, trimmed.
    std::string diimag;
    std::string dlarg, dhaut, mdcol = "px", mdcoh = "px", dsens, dalt, dibord, divspace, dihspace;
    int16_t okk1 = 0;

    // The commands, as the controls run them.
    void unite(bool hauteur);
    void enpixels();
    void exporter();

    forms::PictureBox Picture2{*this, "Picture2"};
    forms::ControlArray<forms::Label> Label4{Picture2, "Label4", 7};
    forms::CheckBox Check1{*this, "Check1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::CheckBox Check2{*this, "Check2"};
    forms::TextBox Text2{*this, "Text2"};
    forms::TextBox Text3{*this, "Text3"};
    forms::ComboBox Combo2{*this, "Combo2"};
    forms::TextBox Text5{*this, "Text5"};
    forms::TextBox Text6{*this, "Text6"};
    forms::ComboBox Combo1{*this, "Combo1"};
    controls::FlatBtn Label9{*this, "Label9"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::PictureBox Image1{Picture1, "Image1"};
    controls::FlatBtn Label8{*this, "Label8"};
    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"};

protected:
    void concevoir() override;

private:
    int largeurnaturelle_ = 0, hauteurnaturelle_ = 0;
};

} // namespace Module1
