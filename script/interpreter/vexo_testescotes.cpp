// The CALLs F and G one of whose numbers tested compares two plain
// operands (`v = t`, `a < 3`), marked when decoding for the passes, which
// decide them (appelsipasses); the run loop calls them by the general
// call. (In a section of its own after all the code: it moves no routine.)
#include <cmath>
#include <cstddef>

// (Not the engine's headers of numbers, whose start-up routine each file
// that includes them has: among the program's start-up routines, this
// file's moved those after it. std::trunc is exactly their tronquer.)
#include "script/interpreter/vexo_appelsrapides.h"

namespace Vexo::rapide
{

namespace
{

[[gnu::always_inline]] inline bool operandeplain(const Operande& o)
{
    return o.tag == tagnombre || o.tag == tagvariable || o.tag == taglocale || o.tag == 0;
}

[[gnu::always_inline]] inline bool operandeplain(Calcul s)
{
    return s == Calcul::nombre || s == Calcul::variable || s == Calcul::locale;
}

// A number of the kinds that the CALLs F and G of testesjoints test: a
// plain operand, a comparison of one with a literal, or an expression of
// one plain operand and at most two steps joined to a literal, a variable
// or a local (an operator, MOD by a whole literal, a comparison with a
// literal), with nothing else (vexo_appelsrapides.cpp's joint, written
// again: called from a routine of that file, the compiler laid its calls'
// routines in another order).
[[gnu::noinline, gnu::section(VEXO_COTES_DECODAGE)]] bool testejoint(const Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return operandeplain(o);
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    if (x.comparaison != 0)
        return true;
    if (!x.chaine || x.elements || x.effets || x.nombrerapide < 2 || x.nombrerapide > 4)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    if (!operandeplain(c[0].sorte))
        return false;
    for (int k = 1; k + 1 < x.nombrerapide; ++k) {
        const Calcul s = c[k].sorte;
        if (!(s >= Calcul::plusnombre && s <= Calcul::diviselocale) && s != Calcul::restenombre &&
            !(s >= Calcul::egalnombre && s <= Calcul::supegalnombre))
            return false;
    }
    return c[x.nombrerapide - 1].sorte == Calcul::fin;
}

// A comparison of two plain operands and nothing joined to them (the two
// operands, the comparison, Calcul::fin: Expression::cotes of four steps).
[[gnu::noinline, gnu::section(VEXO_COTES_DECODAGE)]] bool cotesplates(const Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    return x.cotes != 0 && x.nombrerapide == 4 && !x.elements && !x.effets;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_COTES_DECODAGE)]] void marquertestescotes(Forme& f, Enonce& e)
{
    if ((e.sorte != Sorte::callF && e.sorte != Sorte::callG) || e.aux != 0 || e.effets)
        return;
    const Operande* o = f.operandes.data() + e.premier;
    const int entetes = entetesappel(e.sorte);
    if (e.nops <= entetes)
        return;
    for (int k = 0; k < entetes; ++k) {
        if (o[k].tag != tagnombre)
            return;
    }
    bool cotes = false;
    for (int k = entetes; k < e.nops; ++k) {
        const bool c = cotesplates(f, o[k]);
        if (!c && !testejoint(f, o[k]))
            return;
        cotes = cotes || c;
    }
    const double bloc = borner(std::trunc(o[entetes - 1].valeur), 1, 65535);
    if (!cotes || bloc >= aucunenonce / 2)
        return;
    const bool tous = borner(std::trunc(o[0].valeur), 0, 1) == 1;
    e.aux = appelleger;
    e.cible = static_cast<uint16_t>(static_cast<int>(bloc) * 2 + (tous ? 1 : 0));
    e.court = testescotes;
}

[[gnu::noinline, gnu::section(VEXO_COTES_DECODAGE)]] void marquerappeltestes(Forme& f, Enonce& e)
{
    marquerappel(f, e);
    marquertestescotes(f, e);
}

} // namespace Vexo::rapide
