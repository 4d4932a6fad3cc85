// FrmEnrVideo: the settings of a screen recording, shown modal before it
// starts. "Enregistrer" stores the boxes into `reglagesvideo` (numbers
// limited to their ranges); the close picture puts preset values back and
// empties the file name, so that no recording starts.
#pragma once

#include <functional>
#include <string>

#include "controls/flatbtn.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/ocx/slider.h"

#include <string>

namespace Module1
{

class FrmEnrVideo : public forms::Form
{
public:
    FrmEnrVideo();

    // The outside encoder: without it "Xvid" is unticked and greyed.
    std::string encodeur;
    // Whether the screen can be grabbed here, and how the refusal is said
    // where it cannot ("Enregistrer" then starts nothing).
    std::function<bool()> grabpossible;
    std::function<void(const std::string&)> message;

    void FlatBtn1_Click();
    void Image2_Click();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::CheckBox Check4{*this, "Check4"};
    forms::TextBox Text5{*this, "Text5"};
    forms::TextBox Text3{*this, "Text3"};
    forms::CheckBox Check5{*this, "Check5"};
    forms::TextBox Text6{*this, "Text6"};
    forms::TextBox Text4{*this, "Text4"};
    forms::CheckBox Check6{*this, "Check6"};
    forms::TextBox Text8{*this, "Text8"};
    forms::TextBox Text7{*this, "Text7"};
    forms::CheckBox Check7{*this, "Check7"};
    forms::TextBox Text11{*this, "Text11"};
    forms::TextBox Text10{*this, "Text10"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text9{*this, "Text9"};
    forms::CheckBox Check2{*this, "Check2"};
    forms::CheckBox Check8{*this, "Check8"};
    forms::CheckBox Check1{*this, "Check1"};
    forms::CheckBox Check3{*this, "Check3"};
    forms::TextBox Text2{*this, "Text2"};
    forms::Label Label2{*this, "Label2"};
    ocx::Slider Slider1{*this, "Slider1"};
    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"};
    forms::PictureBox Picture10{*this, "Picture10"};
    forms::ControlArray<forms::Image> Image2{Picture10, "Image2", 2};

protected:
    void concevoir() override;

private:
    void placercontroles();
};

} // namespace Module1
