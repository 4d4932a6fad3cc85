// The three stacks of STACK (script/instructions/storage), whose store the
// storage letters hold: declared here, below them, for the decoded loops of
// the interpreter that read and write their numbers in place
// (vexo_bouclespiles.cpp, vexo_pilesnombres.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "script/interpreter/vexo_listepile.h"

namespace Vexo
{

// ---- Stacks. Every list has slots 0..capacitepiles, or none at all (or
// only slot 0) while the capacity is 0. Items are slots 1..count. A list
// may hold slots past capacitepiles, left by a cut of the capacity: they
// are always empty, and nothing reads them.
struct Pile {
    ListePile<double> nombres;
    ListePile<std::string> textes;
    int16_t nbnombres = 0;
    int16_t nbtextes = 0;
};
extern std::array<Pile, 3> piles;
extern int16_t capacitepiles;

// Slot 1 of a list taken out (ListePile::retirerbase), after all the code
// (script/instructions/storage/stack.cpp).
double retirerbase(ListePile<double>& l);
std::string retirerbase(ListePile<std::string>& l);
void retirerbase(ListePile<std::string>& l, std::string& dans);

} // namespace Vexo
