// Frmlayer: the layer dialog of the web editor: a positioned block's name,
// size (pixels or percent), stacking index, place, visibility, background
// colour and picture, handed back for the editor to add to the page.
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

class Frmlayer : public DialogueWeb
{
public:
    Frmlayer();
    ~Frmlayer() override;

    // In: the page's folder. Out, with `layer` 1: name, width, height,
    // index, left, top (trimmed), "visible" or "hidden", the colour's six
    // digits ("000000": none), the picture (empty: none), the two units.
    std::string arlin2;
    int16_t layer = 0;
    std::string layer1, layer2, layer3, layer4, layer5, layer6, layer7, layer8, layer9, layer10, layer11;

    // The colour and picture choosers (tests put their own in): the colour
    // adopted, the picture chosen (its name, empty for none); nothing when
    // left.
    struct Choix {
        std::function<std::optional<uint32_t>(uint32_t depart)> couleur;
        std::function<std::optional<std::string>()> image;
    };
    Choix choix;

    // The commands, as the controls run them.
    void choisircouleur();
    void choisirimage();
    void effacerimage();
    void exporter();

    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"};
    controls::FlatBtn Label8{*this, "Label8"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::ControlArray<forms::Label> Label7{Picture2, "Label7", 7};
    forms::TextBox Text1{*this, "Text1"};
    forms::CheckBox Check1{*this, "Check1"};
    forms::TextBox Text2{*this, "Text2"};
    forms::CheckBox Check2{*this, "Check2"};
    forms::TextBox Text3{*this, "Text3"};
    forms::TextBox Text4{*this, "Text4"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text5{*this, "Text5"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text6{*this, "Text6"};
    forms::ComboBox Combo1{*this, "Combo1"};
    controls::FlatBtn Label10{*this, "Label10"};
    forms::TextBox Text7{*this, "Text7"};
    forms::ControlArray<controls::FlatBtn> Label9{*this, "Label9", 2};
    forms::PictureBox Picture1{*this, "Picture1"};

protected:
    void concevoir() override;

private:
    uint32_t couleurcalque_ = 0;
};

} // namespace Module1
