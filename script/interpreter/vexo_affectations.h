// The assignments of worked-out expressions, run inline by the loop over
// decoded forms (vexo_rapide.cpp): each answers false when it goes to the
// byte path, with nothing changed but decoder variables.
#pragma once

#include "script/interpreter/vexo_lecture.h"

namespace Vexo::rapide
{

// The element of a joined step of one plain index (Calcul::elementnombre
// ...): its value and place in v and t; false, having changed nothing, for
// another step or an element the evaluator would refuse, and when
// `verifier`, for an index variable that holds no number (what calculvalide
// finds).
template <bool verifier = false>
[[gnu::always_inline]] inline bool elementjoint(const PasCalcul& c, const uint8_t* m, int32_t base, double& v,
                                                Traces& t)
{
    double i;
    switch (c.sorte) {
    case Calcul::elementnombre:
        i = c.valeur;
        break;
    case Calcul::elementvariable:
        if (verifier && !genrenumerique(m[c.index - 2]))
            return false;
        i = valeurvariable(m, c.index);
        break;
    case Calcul::elementlocale:
        i = lire8(m, base + c.index);
        break;
    default:
        return false;
    }
    const int32_t a = placeelement1(m, c.adresse, i);
    if (a == 0)
        return false;
    v = lire8(m, a);
    t.adresse = a;
    t.tableau = c.adresse;
    return true;
}

// An element of one plain index (t[i], t[3], t[V1]), the common
// destination, read without the evaluator's loop: true when it is one and
// could be read, with its value and place in v and t as calculerelements
// leaves them; false, having changed nothing, otherwise (when `verifier`,
// also for an index variable that holds no number: its only named variable).
template <bool verifier = false>
[[gnu::always_inline]] inline bool elementseul(const Forme& f, const Expression& x, int32_t base, double& v,
                                               Traces& t)
{
    return x.nombrerapide == 2 && elementjoint<verifier>(f.rapides[x.rapide], mem(), base, v, t);
}

// A plain operand, an operator and such an element (`s + t[i]`), the
// common sum over an array, worked out as calculerelements does it: the
// same value, the same place in t; false, having changed nothing, for
// another shape or a refused element, and when `verifier`, for one of its
// named variables (the operand, the index: all it has) that holds no number.
// The joined steps of the expression are c.
template <bool verifier = false>
[[gnu::always_inline]] inline bool operandeelementde(const PasCalcul* c, int32_t base, double& v, Traces& t)
{
    const uint8_t* m = mem();
    double g, d;
    switch (c[0].sorte) {
    case Calcul::nombre:
        g = c[0].valeur;
        break;
    case Calcul::variable:
        if (verifier && !genrenumerique(m[c[0].adresse - 2]))
            return false;
        g = valeurvariable(m, c[0].adresse);
        break;
    case Calcul::locale:
        g = lire8(m, base + c[0].adresse);
        break;
    default:
        return false;
    }
    const Calcul op = c[2].sorte;
    if ((op != Calcul::plus && op != Calcul::moins && op != Calcul::fois && op != Calcul::divise) ||
        c[3].sorte != Calcul::fin || !elementjoint<verifier>(c[1], m, base, d, t))
        return false;
    v = op == Calcul::plus ? g + d : op == Calcul::moins ? g - d : op == Calcul::fois ? g * d : g / d;
    return true;
}
// The same, of the expression x.
template <bool verifier = false>
[[gnu::always_inline]] inline bool operandeelement(const Forme& f, const Expression& x, int32_t base,
                                                   double& v, Traces& t)
{
    return x.nombrerapide == 4 && operandeelementde<verifier>(f.rapides.data() + x.rapide, base, v, t);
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
    // A joined shape, or a sum over an array, checks its variables as it
    // reads them.
    const int joint =
        x.elements ? (operandeelement<true>(f, x, base, r, t) ? 1 : 0) : calculjointsur<true>(f, x, base, r);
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
    if (!valeurcalculee(f, dest, x, base, r, t))
        return Fait::non;
    const bool destlocale = dest.tag == taglocale;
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
    // The common shape (t[i] = i * 3 - 1) checks its variables as it reads
    // them; the others first, since their functions may act.
    if (x.elements || !elementseul<true>(f, xd, base, ancienne, td) ||
        calculjointsur<true>(f, x, base, r) <= 0) {
        if (!calculvalide(f, xd, m) || !calculvalide(f, x, m))
            return Fait::non;
        if (!elementseul(f, xd, base, ancienne, td) && !calculerelements(f, xd, base, ancienne, td))
            return Fait::non;
        if (!x.elements)
            r = calculercourt(f, x, base);
        else if (!calculerelements(f, x, base, r, t))
            return Fait::non;
    }
    apreselement(xd, x, base, r, td, t);
    affecter(mem(), true, td.adresse, r);
    ptrinstr = e.suivant;
    return fait(xd.effets || x.effets);
}

} // namespace Vexo::rapide
