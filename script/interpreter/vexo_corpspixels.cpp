// The passes of the loops whose moves hold a pair of letters of pixels, a
// letter that reads a pixel then one that writes it back at the place found
// (vexo_corps.cpp, jumelerpixels): the passes of vexo_passes.cpp compiled
// again, in a section of their own, with the routines of that file they
// call. (In a file of their own: beside the other loops' passes, GCC laid
// those out otherwise, and workloads that never run a pair got slower. The
// file's name puts it after vexo_corps.cpp among the library's files that
// the program takes: its start-up routine then fits in the room the
// others leave, and its sections come after theirs. The passes' searches of
// markers are compiled here too, for the same reasons: vexo_corpsreperes.h.)
#define VEXO_PAIRESSEULES 1
#include "script/interpreter/vexo_passes.cpp"

namespace Vexo::rapide
{

namespace
{

// (a loop of pairs holds no statement the passes stop before, calls among
// them: vexo_corps.cpp, marquerpaires; what such a step leaves is never
// asked)
[[VEXO_ICI]] const Enonce* laisserappel(const Forme&, const Enonce&, int32_t, double, const double*)
{
    return nullptr;
}

} // namespace

// (Every call written out where it can be: GCC otherwise called in them the
// part of the truncation without the processor's instruction, whose routine
// among the library's moved the routines after it.)
template [[gnu::section(VEXO_PASSES_PAIRES), gnu::aligned(128), gnu::flatten]] Tour
passesdeboucle<true>(const Forme&, const Enonce&, uint32_t&, const Enonce*&, const Enonce*&, uint32_t);

} // namespace Vexo::rapide

// (The passes' searches of markers, whose routines come after the pairs'.)
#include "script/interpreter/vexo_corpsreperes.h"
