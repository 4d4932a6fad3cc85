// The assignments of worked-out expressions, run inline by the loop over
// decoded forms (vexo_rapide.cpp): each answers false when it goes to the
// byte path, with nothing changed but decoder variables.
#pragma once

#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_elementscourts.h"

namespace Vexo::rapide
{

// The element that the joined steps c name, of one plain index (a step
// Calcul::elementnombre ...) or of two (a plain operand, then a step
// Calcul::element2nombre ...): its value and place in v and t, and the
// steps it took in `pris`; false, having changed nothing, for another
// shape or an element the evaluator would refuse, and when `verifier`, for
// an index variable that holds no number (what calculvalide finds).
// N, when not 0, is the count of indices known beforehand.
template <bool verifier = false, int N = 0>
[[gnu::always_inline]] inline bool elementjoint(const PasCalcul* c, const uint8_t* m, int32_t base, double& v,
                                                Traces& t, int& pris)
{
    double i, j;
    int32_t a;
    if (N != 2 && operandejoint<verifier>(c[0], Calcul::elementnombre, m, base, i) > 0) {
        a = placeelement1(m, c[0].adresse, i);
        pris = 1;
    } else if (N != 1 && operandeplain<verifier>(c[0], m, base, i) > 0 &&
               operandejoint<verifier>(c[1], Calcul::element2nombre, m, base, j) > 0) {
        a = placeelement2(m, c[1].adresse, i, j);
        pris = 2;
    } else {
        return false;
    }
    if (a == 0)
        return false;
    v = lire8(m, a);
    t.adresse = a;
    t.tableau = c[pris - 1].adresse;
    return true;
}

// An element of plain indices (t[i], t[3], g[V1, 2]), the common
// destination, read without the evaluator's loop: true when it is one and
// could be read, with its value and place in v and t as calculerelements
// leaves them; false, having changed nothing, otherwise (when `verifier`,
// also for an index variable that holds no number: its only named
// variables). The joined steps of the expression are c, `nombre` of them
// with Calcul::fin.
template <bool verifier = false>
[[gnu::always_inline]] inline bool elementseulde(const PasCalcul* c, int nombre, int32_t base, double& v,
                                                 Traces& t)
{
    int pris;
    return (nombre == 2 || nombre == 3) && elementjoint<verifier>(c, mem(), base, v, t, pris) &&
           pris == nombre - 1;
}
template <bool verifier = false>
[[gnu::always_inline]] inline bool elementseul(const Forme& f, const Expression& x, int32_t base, double& v,
                                               Traces& t)
{
    return elementseulde<verifier>(f.rapides.data() + x.rapide, x.nombrerapide, base, v, t);
}

// A plain operand, an operator and such an element (`s + t[i]`,
// `s + g[i, j]`), the common sum over an array, worked out as
// calculerelements does it: the same value, the same place in t; false,
// having changed nothing, for another shape or a refused element, and when
// `verifier`, for one of its named variables (the operand, the indices: all
// it has) that holds no number. The joined steps of the expression are c,
// `nombre` of them with Calcul::fin.
template <bool verifier = false, int N = 0>
[[gnu::always_inline]] inline bool operandeelementde(const PasCalcul* c, int nombre, int32_t base, double& v,
                                                     Traces& t)
{
    const uint8_t* m = mem();
    double g, d;
    int pris;
    if ((nombre != 4 && nombre != 5) || operandeplain<verifier>(c[0], m, base, g) <= 0)
        return false;
    const Calcul op = c[nombre - 2].sorte;
    if ((op != Calcul::plus && op != Calcul::moins && op != Calcul::fois && op != Calcul::divise) ||
        c[nombre - 1].sorte != Calcul::fin || !elementjoint<verifier, N>(c + 1, m, base, d, t, pris) ||
        pris != nombre - 3)
        return false;
    v = op == Calcul::plus ? g + d : op == Calcul::moins ? g - d : op == Calcul::fois ? g * d : g / d;
    return true;
}
// The same, of the expression x.
template <bool verifier = false>
[[gnu::always_inline]] inline bool operandeelement(const Forme& f, const Expression& x, int32_t base,
                                                   double& v, Traces& t)
{
    return operandeelementde<verifier>(f.rapides.data() + x.rapide, x.nombrerapide, base, v, t);
}

// What `destination = operand (op operand)...` leaves in the decoder's
// variables but those of the assignment itself (affecter): derniere is the
// last operand that names a place, locale the last operand's local (0 after
// another operand).
[[gnu::always_inline]] inline void aprestermes(bool destlocale, int32_t derniere, int32_t locale)
{
    adrtableau = 0;
    adrdest = derniere;
    adrlocale = locale;
    indtexte = 0;
    numnom = 0;
    if (destlocale) {
        adrvariable = 0;
        nomtableau = false;
        typeoperande = typelocale;
    }
}

// What an assignment of a worked-out expression answers: gone to the byte
// path, done, or done by an expression whose functions may have called out.
enum class Fait : uint8_t { non, oui, appels };
inline Fait fait(bool effets)
{
    return effets ? Fait::appels : Fait::oui;
}

// The value of `destination = expression` (any expression but the one of
// an element destination) worked out, with where its elements lie: false,
// having changed nothing, when it goes to the byte path.
[[gnu::always_inline]] inline bool valeurcalculee(const Forme& f, const Operande& dest, const Expression& x,
                                                  int32_t base, double& r, Traces& t)
{
    const uint8_t* m = mem();
    if (dest.tag != taglocale && m[dest.adresse - 2] != genrenombre)
        return false;
    // A chain of steps, an element of one plain index (`x = t[V1]`) or a
    // sum over an array checks its variables as it reads them.
    int joint = calculchainesur<true>(f, x, base, r, t);
    int pris;
    if (joint == 0 && x.elements)
        joint = (x.nombrerapide == 2 &&
                 elementjoint<true, 1>(f.rapides.data() + x.rapide, m, base, r, t, pris)) ||
                        operandeelement<true>(f, x, base, r, t)
                    ? 1
                    : 0;
    if (joint < 0 || (joint == 0 && !calculvalide(f, x, m)))
        return false;
    if (joint == 0) {
        if (!x.elements)
            r = calculer(f, x, base);
        else if (!calculerelements(f, x, base, r, t))
            return false;
    }
    return true;
}

// What `destination = expression` leaves in the decoder's variables but
// those of the assignment itself (affecter).
[[gnu::always_inline]] inline void aprescalculee(const Forme& f, const Operande& dest, const Expression& x,
                                                 int32_t base, double r, const Traces& t)
{
    if (dest.tag == taglocale) // read as a number first
        lirenombre(f, dest);
    apresexpression(x, base, r, &t);
}

// destination = any other expression worked out.
[[gnu::always_inline]] inline Fait affectationcalculee(const Forme& f, const Enonce& e)
{
    const Operande& dest = f.operandes[e.premier];
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    const int32_t base = baselocales;
    double r;
    Traces t;
    const bool destlocale = dest.tag == taglocale;
    if (e.court != 0 && elementlu(f, e.court, dest, x, base, r, t)) [[likely]] {
        laisserlu(t);
        affecter(mem(), destlocale, destlocale ? base + dest.adresse : dest.adresse, r);
        ptrinstr = e.suivant;
        return Fait::oui;
    }
    if (!valeurcalculee(f, dest, x, base, r, t))
        return Fait::non;
    aprescalculee(f, dest, x, base, r, t);
    affecter(mem(), destlocale, destlocale ? base + dest.adresse : dest.adresse, r);
    ptrinstr = e.suivant;
    return fait(x.effets);
}

// What `element = expression` leaves in the decoder's variables but those
// of the assignment itself (affecter): the destination as the operand
// decoder leaves a worked-out operand; what the expression's reading sets
// after it leaves only its adrdest.
[[gnu::always_inline]] inline void apreselement(const Expression& xd, const Expression& x, int32_t base,
                                                double r, const Traces& td, const Traces& t)
{
    if (x.dest == Apres::aucune)
        adrdest = destapres(xd, base, adrdest, &td);
    adrvariable = 0;
    nomtableau = false;
    typeoperande = typeexpression;
    indtextetab = 0;
    apresexpression(x, base, r, &t);
}

// element = expression: the element is read as an operand (its old value),
// then the expression is worked out and written into it.
[[gnu::always_inline]] inline Fait affectationelement(const Forme& f, const Enonce& e)
{
    const Expression& xd = f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)];
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    double ancienne, r;
    Traces td, t;
    if (e.court != 0 && elementspose(f, e.court, xd, x, base, r, td, t)) [[likely]] {
        if ((e.court & courtforme) == courtpose)
            laisserpose(x, base, td);
        else {
            laisserlu(t);
            indtextetab = 0;
        }
        affecter(mem(), true, td.adresse, r);
        ptrinstr = e.suivant;
        return Fait::oui;
    }
    // The common shapes (t[i] = i * 3 - 1, t[i - 1] = t[i] * 2) check their
    // variables as they read them; the others first, since their functions
    // may act. The value is read before a destination of another shape only
    // when that destination calls no function that acts.
    const bool destination =
        elementseul<true>(f, xd, base, ancienne, td) || calculchainesur<true>(f, xd, base, ancienne, td) > 0;
    const int valeur = destination || !xd.effets ? calculchainesur<true>(f, x, base, r, t) : 0;
    if (valeur < 0)
        return Fait::non;
    if (!destination || valeur == 0) {
        if ((!destination && !calculvalide(f, xd, m)) || (valeur == 0 && !calculvalide(f, x, m)))
            return Fait::non;
        if (!destination && !calculerelements(f, xd, base, ancienne, td))
            return Fait::non;
        if (valeur == 0) {
            if (!x.elements)
                r = calculercourt(f, x, base);
            else if (!calculerelements(f, x, base, r, t))
                return Fait::non;
        }
    }
    apreselement(xd, x, base, r, td, t);
    affecter(mem(), true, td.adresse, r);
    ptrinstr = e.suivant;
    return fait(xd.effets || x.effets);
}

} // namespace Vexo::rapide
