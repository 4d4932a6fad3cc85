// CHOICE C into an array element from a list of literals, its mode a
// literal, a named variable or a local (`CHOICE(C, j, t[k], 3, 1, 4)`): the
// twin of C among elements (installerlettreelements), run as the twin of
// CHOICE's handler (lettreverifiee of its decoded routine) runs it, the
// element worked out once. The other statements go to that twin
// (autreschoixelements, choice.cpp).
#pragma once

#include "script/interpreter/vexo_forme.h"

namespace Vexo::rapide
{

// ptrinstr left after the statement; false, having changed nothing, when it
// goes to the byte path (the mode or an index a named variable that holds
// no number, an index the array refuses).
bool choisirelements(const Forme& f, const Enonce& e, const Operande* o);

} // namespace Vexo::rapide
