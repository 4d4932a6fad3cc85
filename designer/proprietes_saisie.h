// The properties of the input, choice, list, grid, view, code editor and
// tool-box bar elements (types 5 to 23) where their classes depart from
// what every member has. The property access of the designer asks here
// first: nothing means the property is not one of these classes' own.
#pragma once

#include "designer/proprietes.h"

namespace designer
{

std::optional<Valeur> lireproprietesaisie(Element& e, Prop p);
// Nothing when not handled here; otherwise whether the control took the value.
std::optional<bool> ecrireproprietesaisie(Element& e, Prop p, const Valeur& v);

} // namespace designer
