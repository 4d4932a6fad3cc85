// Frmvoir4: the gradient's two colours, each in a swatch with a button to
// the colour chooser; "Exporter" confirms (res 1), "Fermer" closes (res 0).
// A colour chosen stays in co1 or co2 even when the dialog is then closed
// without confirming: the caller reads them only when res is 1.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"

#include <cstdint>
#include <functional>

namespace Module1
{

class Frmvoir4 : public forms::Form
{
public:
    Frmvoir4();

    int32_t co1 = 0, co2 = 0xFFFFFF;
    int32_t res = 0;
    // The colour chooser from a colour; false when none was adopted (tests
    // put their own in).
    std::function<bool(int32_t& couleur)> choisircouleur;

    controls::FlatBtn Label5{*this, "Label5"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::ControlArray<forms::Label> Label1{"Label1", {&Picture1, &Picture1}};
    controls::FlatBtn Label6{Picture1, "Label6"};
    forms::TextBox Label2{Picture1, "Label2"};
    controls::FlatBtn Label7{Picture1, "Label7"};
    forms::TextBox Label3{Picture1, "Label3"};
    controls::FlatBtn ferm{*this, "ferm"};

    void choisircouleur1();
    void choisircouleur2();

protected:
    void concevoir() override;
};

} // namespace Module1
