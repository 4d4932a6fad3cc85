// The twin instructions CHECKBOX (check boxes `Check` / `Check1`, kinds
// 31 / 32) and OPTIONBUTTON (option buttons `Options` / `Options1`, kinds
// 33 / 34): the same letters A..S, the same reading of the container and
// the element, the same layout of A. Only the value differs: a check box
// is checked or not; an option button is selected or not, and selecting
// one deselects the others of its container (the sheet's buttons form one
// group, the window's another).
#pragma once

#include "platform/forms/control.h"

namespace Vexo::cases
{

struct Famille {
    int genre; // the sheet's kind; the window's is the next
    bool (*valeur)(forms::Control& c);
    void (*fixervaleur)(forms::Control& c, bool v);
};

// The handler of a family, entered on the letter.
void executer(const Famille& famille);

} // namespace Vexo::cases
