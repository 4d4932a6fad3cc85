// The passes of the loops of more than etapescourtes steps (up to
// etapesmax): the passes of vexo_passes.cpp compiled again
// (VEXO_LONGUESSEULES 1), which keep a few values of each of those steps
// on their stack and a bit of each of their letters of pixels in 64 bits.
// The other loops' passes keep their code as it was, their stack as small;
// passescorps sends the longer loops here (but those of pairs of letters of
// pixels and of tests of elements, which the run loop runs).
//
// In sections of their own after all the program's other code: no routine
// moves.
#define VEXO_PAIRESSEULES 1
#define VEXO_LONGUESSEULES 1
#define VEXO_PASSES_LONGUES "passes_longues"
#define passesdeboucle passeslongues
#include "script/interpreter/vexo_passes.cpp"
#undef passesdeboucle
#include "script/interpreter/vexo_laisserappelcopies.h"

namespace Vexo::rapide
{

// (a section apart from that of the routines: that of a template's code is
// of another type)
template [[gnu::section("passes_longues_boucles"), gnu::aligned(128), gnu::flatten]] Tour
passeslongues<false>(const Forme&, const Enonce&, uint32_t&, const Enonce*&, const Enonce*&, uint32_t);

} // namespace Vexo::rapide
