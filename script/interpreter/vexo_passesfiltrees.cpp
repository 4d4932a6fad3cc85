// The passes of the loops run while the assignments' filter is on
// (MATHTOOLS K 1 or 2, or Q 1, as they start): the passes of
// vexo_passes.cpp compiled again (VEXO_FILTRESSEULS 1) on a second list of
// each loop's moves, made once a decoding (filtrerboucles), whose writes of
// an assignment's value (into a named variable, a local, an element) go
// through the filter as the run loop's, read once as the passes start,
// the raw value kept for laisser, which filters it again when they stop.
// Every call, search or formula the other passes make stops these before
// it, and runs on its own. A loop whose moves hold anything else (a letter
// of numbers, the filter's own MATHTOOLS among them; a letter of pixels, a
// loop letter) gets no such list: its passes are refused while the filter
// is on, as they were. The filter thus cannot change within these passes.
//
// In sections of their own after all the program's other code: the other
// loops' passes keep their code, and no routine moves.
#define VEXO_PAIRESSEULES 1
#define VEXO_FILTRESSEULS 1
#define VEXO_PASSES_FILTREES "passes_filtrees_appels"
#define passesdeboucle passesfiltrees
#include "script/interpreter/vexo_passes.cpp"
#undef passesdeboucle
#include "script/interpreter/vexo_laisserappelcopies.h"

#define VEXO_FILTRES_DECODAGE "filtres_decodage"

namespace Vexo::rapide
{

namespace
{

// True when the passes of a loop whose moves hold m may run it with the
// filter on (m then as it is, or as filtrercorps makes it: appeler).
[[gnu::section(VEXO_FILTRES_DECODAGE)]] bool filtrable(Mouvement m)
{
    // (the value's moves, the tests, the writes, the ENDLOOPs, the parts
    // of expressions and the elements read, in the list's order)
    if (static_cast<uint8_t>(m) <= static_cast<uint8_t>(Mouvement::tracer))
        return true;
    return m == Mouvement::arreter || m == Mouvement::bornes || m == Mouvement::fonction1 ||
           m == Mouvement::fonction2nombre || m == Mouvement::avecfonction || m == Mouvement::garderdeux ||
           m == Mouvement::relever || m == Mouvement::ouvrir || m == Mouvement::bouclerC ||
           m == Mouvement::quitter || m == Mouvement::appeler;
}

// The moves of loop `corps` (from `debut` to `fin` in f.mouvements) as the
// filtered passes run them (the same, but the calls they make, which stop
// them: one move for one, their jumps as they are), appended to
// f.mouvementsfiltres; answers their Corps, or one of no steps when the
// loop is not filtrable.
[[gnu::section(VEXO_FILTRES_DECODAGE)]] Corps filtrercorps(Forme& f, const Corps& corps, std::size_t debut,
                                                           std::size_t fin)
{
    Corps c{};
    for (std::size_t k = debut; k < fin; ++k) {
        if (!filtrable(f.mouvements[k].sorte))
            return c;
    }
    c = corps;
    c.mouvements = static_cast<uint32_t>(f.mouvementsfiltres.size());
    for (std::size_t k = debut; k < fin; ++k) {
        MouvementCorps g = f.mouvements[k];
        // (run on its own: a call's block, a search, a formula, whose
        // assignments the passes would write as they stand)
        if (g.sorte == Mouvement::appeler)
            g = MouvementCorps{Mouvement::arreter, g.etape, 0, 0, 0, 0};
        f.mouvementsfiltres.push_back(g);
    }
    return c;
}

} // namespace

// (a section apart from that of the routines: that of a template's code is
// of another type)
template [[gnu::section("passes_filtrees"), gnu::aligned(128), gnu::flatten]] Tour
passesfiltrees<false>(const Forme&, const Enonce&, uint32_t&, const Enonce*&, const Enonce*&, uint32_t);

[[gnu::noinline, gnu::section(VEXO_FILTRES_DECODAGE)]] void filtrerboucles(Forme& f)
{
    const std::size_t n = f.corps.size();
    f.corpsfiltres.clear();
    f.mouvementsfiltres.clear();
    f.corpsfiltres.reserve(n);
    for (std::size_t c = 0; c < n; ++c) {
        // (each loop's moves run up to the next loop's first one)
        const std::size_t debut = f.corps[c].mouvements;
        const std::size_t fin = c + 1 < n ? f.corps[c + 1].mouvements : f.mouvements.size();
        f.corpsfiltres.push_back(filtrercorps(f, f.corps[c], debut, fin));
    }
    f.mouvementsfiltres.shrink_to_fit();
}

} // namespace Vexo::rapide
