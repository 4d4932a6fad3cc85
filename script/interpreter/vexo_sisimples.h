// IF whose numbers, and those of every statement its walk tests, are plain
// (Sorte::sisimple) or short worked-out ones (Sorte::sicalcule): each
// statement of the chain decided by reading its numbers straight from their
// places, as the general reader (si) reads them, without the checks that
// elements and functions need.
#pragma once

#include "script/interpreter/vexo_nombres.h"

namespace Vexo::rapide
{

// True when o is a number that sisimple reads: a literal, a named variable
// or a local (with a minus or not), the empty operand, or a comparison of a
// plain operand with a literal (Expression::comparaison).
inline bool nombresimple(const Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return o.tag == tagnombre || o.tag == tagvariable || o.tag == taglocale || o.tag == 0x00;
    return f.expressions[static_cast<std::size_t>(o.adresse)].comparaison != 0;
}

// The value of the expression x that compares two chains (Expression::cotes:
// `x > y`, `a + b < c`, `x * 2 > y + 1`), each a plain operand and the
// steps joined to theirs, worked out as calculer works them out, then
// compared: 1 then; -1, having read nothing more, when a named variable
// holds no number (as calculvalide finds it, reading nothing).
[[gnu::always_inline]] inline int calculcotes(const Forme& f, const Expression& x, const uint8_t* m,
                                              int32_t base, double& v)
{
    const PasCalcul* c = f.rapides.data() + x.rapide;
    static_assert(Calcul::locale < Calcul::plusnombre && Calcul::comparaison < Calcul::plusnombre,
                  "the right side's operand and the comparison come before the joined steps");
    double g, d;
    if (operandeplain<true>(*c, m, base, g) <= 0)
        return -1;
    while ((++c)->sorte >= Calcul::plusnombre) {
        if (pasjoint<true>(*c, m, base, g) <= 0)
            return -1;
    }
    if (operandeplain<true>(*c, m, base, d) <= 0)
        return -1;
    while ((++c)->sorte >= Calcul::plusnombre) {
        if (pasjoint<true>(*c, m, base, d) <= 0)
            return -1;
    }
    const unsigned issue = g < d ? 1u : g > d ? 4u : g == d ? 2u : 8u;
    v = (x.cotes & issue) != 0 ? 1 : 0;
    return 1;
}

// The plain number o read into l as Lus::lire reads it (a comparison as
// Lus::tient decides it); when `calcule`, also a short worked-out one (one
// chain without elements, or two compared): false when a named variable
// holds no number.
template <bool calcule>
[[gnu::always_inline]] inline bool liresimple(const Forme& f, Lus& l, const Operande& o, const uint8_t* m,
                                              int32_t base)
{
    double v;
    if (calcule && o.tag == tagexpression) {
        // The common case of such chains first.
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (x.comparaison != 0) {
            const int r = l.tient(f, x, m, base);
            if (r < 0)
                return false;
            v = r;
        } else {
            const int r = x.chaine ? calculchainede<true>(f.rapides.data() + x.rapide, x.nombrerapide, true,
                                                          base, v, l.t)
                                   : calculcotes(f, x, m, base, v);
            if (r <= 0)
                return false;
            indtextetab = 0;
            adrtableau = 0;
            l.adr = destapres(x, base, l.adr, &l.t);
        }
    } else if (o.tag == tagvariable) {
        if (!genrenumerique(m[o.adresse - 2]))
            return false;
        v = valeurvariable(m, o.adresse);
        v = o.moins ? -v : v;
        l.adr = o.adresse;
    } else if (o.tag == taglocale) {
        l.adr = base + o.adresse;
        v = lire8(m, l.adr);
        v = o.moins ? -v : v;
    } else if (o.tag == tagnombre) {
        v = o.valeur;
    } else if (o.tag == tagexpression) {
        const int r = l.tient(f, f.expressions[static_cast<std::size_t>(o.adresse)], m, base);
        if (r < 0)
            return false;
        v = r;
    } else { // the empty operand
        v = 0;
    }
    l.v = v;
    l.dernier = &o;
    return true;
}

// Whether the numbers of t hold, every one (tous) or one at least: 1 or 0,
// each read into l; -1 when a named variable holds no number (nothing
// changed then but decoder variables).
template <bool calcule>
[[gnu::always_inline]] inline int tenirsimple(const Forme& f, Lus& l, const Enonce& t, bool tous,
                                              const uint8_t* m, int32_t base)
{
    const Operande* o = f.operandes.data() + t.premier;
    // One number, the common case: it holds or not, whatever tous.
    if (t.nops == 1) [[likely]]
        return liresimple<calcule>(f, l, *o, m, base) ? nonnul(l.v) : -1;
    bool chacun = true, un = false;
    for (const Operande* const fin = o + t.nops; o < fin; ++o) {
        if (!liresimple<calcule>(f, l, *o, m, base))
            return -1;
        const bool n = nonnul(l.v);
        chacun = chacun && n;
        un = un || n;
    }
    return (tous ? chacun : un) ? 1 : 0;
}

// IF of the kind sisimple (sicalcule when `calcule`): its numbers, then, when they do not hold, those
// of each statement its walk tests until one holds. ptrinstr after the
// statement that held, or where the walk stops; `suivant` the statement
// there (nullptr when the walk stops outside the statements). `retest` is
// positionretest(). False, having changed nothing but decoder variables
// and the re-test position (which the byte path sets again), when a named
// variable holds no number.
template <bool calcule = false>
[[gnu::always_inline]] inline bool sisimple(const Forme& f, const Enonce& e, int32_t* retest,
                                            const Enonce*& suivant)
{
    const uint8_t l = e.lettre;
    if (l <= 'F' && retest)
        *retest = e.pos + 4;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    Lus lus(adrdest);
    const bool tous = l == 'A' || l == 'C' || l == 'E' || l == 'H' || l == 'J';
    int r = tenirsimple<calcule>(f, lus, e, tous, m, base);
    int32_t suite = e.suivant;
    const Enonce* apres = &e + 1;
    if (r == 0) {
        const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
        const uint32_t* c = f.candidats.data() + s.premier;
        suite = s.arret;
        apres = e.cible == aucunenonce ? nullptr : f.enonces.data() + e.cible;
        for (uint32_t k = 0; k < s.nombre; ++k) {
            const Enonce& t = f.enonces[c[k] & 0xFFFF];
            r = tenirsimple<calcule>(f, lus, t, (c[k] & toutes) != 0, m, base);
            if (r != 0) {
                // The statement after t is the next one of the form.
                suite = t.suivant;
                apres = &t + 1;
                break;
            }
        }
    }
    if (r < 0)
        return false;
    ptrinstr = suite;
    suivant = apres;
    lus.finir(f, base);
    return true;
}

} // namespace Vexo::rapide
