// Frmtexte6: the special character dialog of the web editor. One click on
// one of its buttons hands back an HTML character entity in `special`
// (empty for "Annuler") and closes it.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"

#include <string>
#include <string_view>

namespace Module1
{

// What button `index` (0..17) hands back; `espaces` is the text of the
// number of non-breaking spaces (button 16).
std::string caracterespecial(int index, std::string_view espaces);

class Frmtexte6 : public forms::Form
{
public:
    Frmtexte6();

    std::string special;
    // As Frmtexte7's.
    int32_t ancregauche = -1, ancrehaut = -1;

    forms::ControlArray<controls::FlatBtn> Label4{*this, "Label4", 18};
    forms::TextBox Text1{*this, "Text1"};
    void Label4_Click(int index);

protected:
    void concevoir() override;
};

} // namespace Module1
