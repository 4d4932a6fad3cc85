// The lister: turns a stored script back into source text that compiles to
// the same bytes.
#pragma once

#include <string>

namespace Vexo
{

// The listing of script `numero` of the program store, lines ended by CR LF.
// False (and an empty text) when the entry holds no script or its bytes are
// not well formed.
bool listerscript(int numero, std::string& texte);

// A number as the lister and the compiler write it: the shortest text that
// reads back to the same double, "." as the decimal point.
std::string textenombre(double valeur);

} // namespace Vexo
