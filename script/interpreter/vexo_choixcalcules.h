// CHOICE C of the kind choixcalcule: the mode a literal, a named variable, a
// local or a short chain of joined steps (`MOD(i, 5)`, `k + 1`, `V1 - 1`),
// the destination a named variable or a local, the list all literals. Run
// by the run loop from its decoded operands as CHOICE's direct routine runs
// it (choisirdirect): the same checks in the same order, the same choice,
// the decoder's variables left as reading the operands one after another
// leaves them.
#pragma once

#include "script/interpreter/vexo_forme.h"

namespace Vexo::rapide
{

// True when the plain letter's statement e (not its twin's) is of that
// shape (the decoder marks it choixcalcule).
bool formechoixcalcule(const Forme& f, const Enonce& e);

// CHOICE C of the kind choixcalcule, ptrinstr left after it: 1, the one
// statement run (as choixtexte counts them). 0, having changed nothing,
// when the statement goes to the byte path: CHOICE's handler replaced, the
// mode or the destination a named variable that holds no number.
// Out of the run loop, whose own statements keep its room.
int choixcalcule(const Forme& f, const Enonce& e);

} // namespace Vexo::rapide
