// OPTIONBUTTON: option buttons on the sheet (`Options`, kind 33) and on
// the window (`Options1`, kind 34); the letters are those of the family
// (cases.h). Selecting a button, by a script or by the user, deselects the
// others of its container; a click by the user runs the clicked button's
// tag (the window's element events).
#include "platform/forms/optionbutton.h"
#include "script/gadgets/controles/cases.h"
#include "script/gadgets/gadgets.h"
#include "start/genres.h"

namespace Vexo
{

void execoptionbutton()
{
    static const cases::Famille famille{
        genres::options,
        [](forms::Control& c) {
            auto* b = dynamic_cast<forms::OptionButton*>(&c);
            return b && b->value();
        },
        [](forms::Control& c, bool v) {
            if (auto* b = dynamic_cast<forms::OptionButton*>(&c))
                b->setValue(v);
        },
    };
    cases::executer(famille);
}

} // namespace Vexo
