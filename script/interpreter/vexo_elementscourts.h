// Assignments of elements of one index of the shortest shapes, the commonest
// in blocks that move elements about (`x = t[V1]`, `t[V1] = t[V1 + 1]`,
// `t[V1 + 1] = x`): their shape found when decoding (Enonce::court), their
// indices, places and value worked out here without looking the shape up
// again, the head of an array read once for both elements of a statement.
// The assignments (vexo_affectations.h) leave the decoder's variables as
// they do for any other shape, with what that leaves worked out here from
// the shape (laisserlu, laisserpose); a statement this reader refuses goes
// to their general road, which gives the same outcome or the same refusal.
#pragma once

#include "script/interpreter/vexo_lecture.h"

namespace Vexo::rapide
{

// Enonce::court: the shape (its two low bits), and which of its elements
// has an index worked out (a plain operand with a literal added or taken
// away, `t[V1 + 1]`) rather than a plain one (`t[V1]`, `t[j]`, `t[3]`).
inline constexpr uint8_t courtlu = 1;    // a named variable or a local = an element
inline constexpr uint8_t courtcopie = 2; // an element = an element
inline constexpr uint8_t courtpose = 3;  // an element = a plain operand
inline constexpr uint8_t courtforme = 3; // (the mask of the shape)
inline constexpr uint8_t courtdestinationcalculee = 4;
inline constexpr uint8_t courtvaleurcalculee = 8;

// The index of an element of one index of these shapes, whose joined steps
// are c, with its array's name: a plain one (Calcul::elementnombre ...) or,
// when `calcule`, a plain operand, Calcul::plusnombre or moinsnombre and
// Calcul::element. False for a named variable that holds no number.
[[gnu::always_inline]] inline bool indicecourt(const PasCalcul* c, bool calcule, const uint8_t* m,
                                               int32_t base, double& i, int32_t& nom)
{
    if (!calcule) {
        nom = c[0].adresse;
        return operandejoint<true>(c[0], Calcul::elementnombre, m, base, i) > 0;
    }
    if (operandeplain<true>(c[0], m, base, i) <= 0)
        return false;
    i = c[1].sorte == Calcul::plusnombre ? i + c[1].valeur : i - c[1].valeur;
    nom = c[2].adresse;
    return true;
}

// `element = element` or `element = plain operand` (courtcopie, courtpose)
// of the expressions xd (the destination's index) and x: the value in r,
// where the destination lies in td, where the element read lies in t (as
// calculerelements leaves them). False, having changed nothing, when a
// named variable holds no number or an element is refused.
[[gnu::always_inline]] inline bool elementspose(const Forme& f, uint8_t court, const Expression& xd,
                                                const Expression& x, int32_t base, double& r, Traces& td,
                                                Traces& t)
{
    const uint8_t* m = mem();
    const PasCalcul* cd = f.rapides.data() + xd.rapide;
    const PasCalcul* cv = f.rapides.data() + x.rapide;
    double i;
    int32_t nom;
    if (!indicecourt(cd, (court & courtdestinationcalculee) != 0, m, base, i, nom))
        return false;
    if ((court & courtforme) == courtpose) {
        if (operandeplain<true>(cv[0], m, base, r) <= 0)
            return false;
        const int32_t a = placeelement1(m, nom, i);
        if (a == 0)
            return false;
        td = Traces{a, nom};
        return true;
    }
    double j;
    int32_t nomvaleur;
    if (!indicecourt(cv, (court & courtvaleurcalculee) != 0, m, base, j, nomvaleur))
        return false;
    int32_t a, b;
    if (nomvaleur == nom) {
        placeselements1(m, nom, i, j, a, b);
    } else {
        a = placeelement1(m, nom, i);
        b = placeelement1(m, nomvaleur, j);
    }
    if (a == 0 || b == 0)
        return false;
    r = lire8(m, b);
    td = Traces{a, nom};
    t = Traces{b, nomvaleur};
    return true;
}

// `destination = element` (courtlu) of the expression x: the value in r,
// where the element lies in t; false, having changed nothing, when the
// destination is a named variable that holds no number (the general road
// refuses it), a named variable holds no number or the element is refused.
[[gnu::always_inline]] inline bool elementlu(const Forme& f, uint8_t court, const Operande& dest,
                                             const Expression& x, int32_t base, double& r, Traces& t)
{
    const uint8_t* m = mem();
    if (dest.tag != taglocale && m[dest.adresse - 2] != genrenombre)
        return false;
    double i;
    int32_t nom;
    if (!indicecourt(f.rapides.data() + x.rapide, (court & courtvaleurcalculee) != 0, m, base, i, nom))
        return false;
    const int32_t a = placeelement1(m, nom, i);
    if (a == 0)
        return false;
    r = lire8(m, a);
    t = Traces{a, nom};
    return true;
}

// What `destination = element` (courtlu) and `element = element`
// (courtcopie) leave in the decoder's variables but those of the assignment
// itself (affecter), the element read lying in t: the element is the
// expression's last operand, the last that names a place and the last that
// the operand decoder reads (its array's name), which covers all that the
// destination's reading left (formecourte sees to it).
[[gnu::always_inline]] inline void laisserlu(const Traces& t)
{
    adrtableau = t.tableau;
    adrlocale = t.adresse;
    adrdest = t.adresse;
    adrvariable = 0;
    typeoperande = tagvariable;
    nomtableau = true;
    indtexte = 0;
    numnom = 0;
}

// What `element = plain operand` (courtpose, x the operand's expression)
// leaves but the assignment's own variables, the destination lying in td:
// the operand, read by the evaluator without a minus, leaves the operand
// decoder's variables as the element destination set them; a literal names
// no place, which leaves the destination's.
[[gnu::always_inline]] inline void laisserpose(const Expression& x, int32_t base, const Traces& td)
{
    adrtableau = 0;
    adrlocale = x.locale == Apres::locale ? base + x.placelocale : 0;
    adrdest = x.dest == Apres::aucune   ? td.adresse
              : x.dest == Apres::connue ? x.placedest
                                        : base + x.placedest;
    adrvariable = 0;
    nomtableau = false;
    typeoperande = typeexpression;
    indtextetab = 0;
    indtexte = 0;
    numnom = 0;
}

} // namespace Vexo::rapide
