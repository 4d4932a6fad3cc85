// The arrays and templates of the input, choice, list, grid, view, code
// editor and tool-box bar types (5 to 23): the array of a class, and the
// settings a template (member 0) starts with, which every new member copies.
#pragma once

#include "designer/elements.h"

#include <memory>

namespace designer
{

// An array of a class of these types; null for any other class.
std::unique_ptr<forms::ControlArrayBase> fabriquersaisie(Classe k, forms::Conteneur& c, const char* nom);

// Sets up the template of such a type (sizes in pixels); false for any other type.
bool concevoirmodelesaisie(const TypeElement& t, forms::Control& m, bool feuille, FicheHote& hote);

// A member just loaded of such a type takes what its template holds beyond
// the settings every control copies (a tool-box bar's bars).
void chargersaisie(forms::Control& modele, forms::Control& membre);

} // namespace designer
