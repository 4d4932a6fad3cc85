// CHECKBOX: check boxes on the sheet (`Check`, kind 31) and on the window
// (`Check1`, kind 32); the letters are those of the family (cases.h). A
// click by the user toggles the box and runs its tag (the window's element
// events); a value set by a script runs nothing.
#include "platform/forms/checkbox.h"
#include "script/gadgets/controles/cases.h"
#include "script/gadgets/gadgets.h"
#include "start/genres.h"

namespace Vexo
{

void execcheckbox()
{
    static const cases::Famille famille{
        genres::check,
        [](forms::Control& c) {
            auto* b = dynamic_cast<forms::CheckBox*>(&c);
            return b && b->value() == 1;
        },
        [](forms::Control& c, bool v) {
            if (auto* b = dynamic_cast<forms::CheckBox*>(&c))
                b->setValue(v ? 1 : 0);
        },
    };
    cases::executer(famille);
}

} // namespace Vexo
