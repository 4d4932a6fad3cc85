// The steps of the routines of the loops of storage letters
// (vexo_bouclesdonnees.cpp, vexo_bouclespiles.cpp), each file's copy of
// those kept out of the routines in the section VEXO_DONNEES_SECTION_ETAPES
// names.
#pragma once

#include <cstddef>

#include "script/interpreter/vexo_affectations.h"
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_sisimples.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo::rapide
{

namespace
{

// A chain of a plain operand and steps joined to their operands
// (`MOD(i, 3) = 1`), reading no element.
[[gnu::always_inline]] inline bool chainecourte(const Expression& x)
{
    return x.chaine && !x.elements && !x.effets;
}

// The assignment of plain operands, as the run loop runs it
// (affectationde): destination = operand (op operand)...; N, when not 0,
// the count of operands after the destination (the loop over them
// unrolled).
template <int N>
[[gnu::always_inline]] inline bool affectationplaine(const Forme& f, const Enonce& e, uint8_t* m,
                                                     int32_t base)
{
    const Operande* o = f.operandes.data() + e.premier;
    const bool destlocale = o[0].tag == taglocale;
    const int32_t cible = destlocale ? base + o[0].adresse : o[0].adresse;
    if (!destlocale && m[cible - 2] != genrenombre)
        return false;
    int32_t derniere = destlocale ? cible : adrdest;
    int32_t locale = 0;
    double acc = 0;
    const Operande* const fin = o + (N > 0 ? N + 1 : e.nops);
#pragma GCC unroll 4
    for (const Operande* t = o + 1; t < fin; ++t) {
        double v;
        switch (t->op) {
#define VEXO_TERME(n, calcul)                                                                                \
    case 3 * n:                                                                                              \
        v = t->valeur;                                                                                       \
        locale = 0;                                                                                          \
        calcul;                                                                                              \
        break;                                                                                               \
    case 3 * n + 1:                                                                                          \
        if (!genrenumerique(m[t->adresse - 2]))                                                              \
            return false;                                                                                    \
        v = valeurvariable(m, t->adresse);                                                                   \
        derniere = t->adresse;                                                                               \
        locale = 0;                                                                                          \
        calcul;                                                                                              \
        break;                                                                                               \
    case 3 * n + 2:                                                                                          \
        derniere = locale = base + t->adresse;                                                               \
        v = lire8(m, locale);                                                                                \
        calcul;                                                                                              \
        break;
            VEXO_TERME(0, acc = v)
            VEXO_TERME(1, acc += v)
            VEXO_TERME(2, acc -= v)
            VEXO_TERME(3, acc *= v)
            VEXO_TERME(4, acc /= v)
#undef VEXO_TERME
        default:
            return false;
        }
    }
    aprestermes(destlocale, derniere, locale);
    affecter(m, destlocale, cible, acc);
    ptrinstr = e.suivant;
    return true;
}

// A chain of more steps, as siunique and affectationcalculee work it out
// (out of the routine's loop, whose registers it would take).
[[gnu::noinline, gnu::section(VEXO_DONNEES_SECTION_ETAPES)]] int
chainelongue(const Forme& f, const Expression& x, int32_t base, double& v)
{
    Traces t;
    return calculchainesur<true>(f, x, base, v, t);
}

// `variable = chain` of a plain operand and steps joined to their operands
// (those of `k = MOD(i * 13, 50) + 1` straight on), into a variable that
// holds a number, as affectationcalculee runs it; false, nothing changed,
// for another statement.
[[gnu::always_inline]] inline bool calculeecourte(const Forme& f, const Enonce& e, uint8_t* m, int32_t base)
{
    const Operande& dest = f.operandes[e.premier];
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    if (e.sorte != Sorte::affectationcalculee || e.court != 0 || dest.tag != tagvariable ||
        m[dest.adresse - 2] != genrenombre || !x.chaine || x.elements || x.effets)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    double r;
    if (x.nombrerapide == 5 && c[1].sorte == Calcul::foisnombre && c[2].sorte == Calcul::restenombre &&
        c[3].sorte == Calcul::plusnombre) {
        if (operandeplain<true>(c[0], m, base, r) <= 0)
            return false;
        r = restelitteral(r * c[1].valeur, c[2].index, c[2].valeur) + c[3].valeur;
    } else if ((x.nombrerapide <= 4 ? calculjointde<true>(c, x.nombrerapide, base, r)
                                    : chainelongue(f, x, base, r)) <= 0) {
        return false;
    }
    const Traces t;
    apresexpression(x, base, r, &t);
    affecter(m, false, dest.adresse, r);
    ptrinstr = e.suivant;
    return true;
}

// A worked-out assignment, as the run loop runs it (out of the routine's
// loop, whose registers it would take; its routines all inlined, none of
// them left in the interpreter's other code). The loop's first statement
// is marked premierbloc: its kind as decoded is the one its step keeps.
[[gnu::noinline, gnu::flatten, gnu::section(VEXO_DONNEES_SECTION_ETAPES)]] Fait
calculeedonnees(const Forme& f, const Enonce& e)
{
    return sortedorigine(f, e) == Sorte::affectationcalculee ? affectationcalculee(f, e)
                                                             : affectationelement(f, e);
}
// An IF of plain or short worked-out numbers, as sisimple and sicalcule
// run it (likewise): false for the run loop's road.
[[gnu::noinline, gnu::flatten, gnu::section(VEXO_DONNEES_SECTION_ETAPES)]] bool
siplatdonnees(const Forme& f, const Enonce& e, int32_t* retest, const Enonce*& suivant)
{
    return e.sorte == Sorte::sicalcule ? sisimple<true>(f, e, retest, suivant)
                                       : sisimple<false>(f, e, retest, suivant);
}

// ENDLOOP A, as the run loop runs it: the next pass, counted, or the
// loop's end.
[[gnu::always_inline]] inline void finboucleA(const Enonce& e)
{
    ptrinstr = e.suivant;
    Boucle* b = interieuredici();
    if (!b)
        return;
    if (b->compte == 0) {
        depilerboucle();
        return;
    }
    b->compte -= 1;
    sauterdebut(*b);
}

} // namespace

} // namespace Vexo::rapide
