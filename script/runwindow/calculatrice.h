// The window's calculator `Calculatrice`: a panel on the window itself
// (pixels) with its display `Readout` and eighteen flat keys, the digits
// `Number1(0..9)`, the operations `Operator(0..4)` ("/", "+", "X", "-",
// "="), `Cancel` ("C"), `Decimall` (".") and `Percent` ("%"). The keys
// work the panel's own arithmetic (calcul.h); none runs a script. Hidden
// when the window opens; CALCULATOR shows, places and lays it out.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "script/runwindow/calcul.h"

namespace Vexo
{

class Calculatrice : public forms::PictureBox
{
public:
    Calculatrice() = default;
    Calculatrice(forms::Conteneur& conteneur, std::string nom, int index = -1);

    forms::TextBox Readout{*this, "Readout"};
    forms::ControlArray<controls::FlatBtn> Number1{*this, "Number1", 10};
    forms::ControlArray<controls::FlatBtn> Operator{*this, "Operator", 5};
    controls::FlatBtn Cancel{*this, "Cancel"};
    controls::FlatBtn Decimall{*this, "Decimall"};
    controls::FlatBtn Percent{*this, "Percent"};

    // The state and the display text.
    Calcul calcul;

    // The look and places of the design (273 x 121), at each load.
    void concevoir();
    // `calculreinit`: no pending operation, the zero reading; lets input
    // already waiting through once.
    void calculreinit();
    // Lays the display and the keys out over the panel's width and height:
    // three rows of five keys, 7 pixels apart, the right-hand key of each
    // row ("C", ".", "=") twice as wide.
    void disposer();

private:
    void montrer(); // the display takes the calculation's text
};

// Installs the panel among the window's fixed controls (before the window
// is first made; later calls do nothing).
void installercalculatrice();
// The panel of the loaded window; null without one.
Calculatrice* calculatrice();

} // namespace Vexo
