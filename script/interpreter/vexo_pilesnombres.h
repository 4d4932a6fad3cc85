// STACK J and K of numbers of their commonest shape, whose mode leaves the
// items in place, run as their verified routines run them
// (script/instructions/storage/stackcomptes.cpp) by the loops of storage
// letters that a routine of their own runs (vexo_bouclespiles.cpp).
#pragma once

#include <cmath>
#include <cstddef>
#include <emmintrin.h>
#include <vector>

#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_piles.h"

namespace Vexo::pilesnombres
{

using stockage::apreslu;

// x truncated towards zero, as std::trunc truncates it: a whole number of
// 32 bits, the commonest mode and position, kept as it is (-0 too).
[[gnu::always_inline]] inline double tronque(double x)
{
    if (static_cast<double>(_mm_cvttsd_si32(_mm_set_sd(x))) == x) [[likely]]
        return x;
    return std::trunc(x);
}

// The mode and the position, read before the last operand, truncated; false,
// with nothing changed, for a shape left to the decoded road.
[[gnu::always_inline]] inline bool deux(const Forme& f, const Operande* o, const uint8_t* m, int32_t base,
                                        double& a, double& b, bool& expression)
{
    if (!stockage::nombrejoint(f, o[0], m, base, a, expression) ||
        !stockage::nombrejoint(f, o[1], m, base, b, expression))
        return false;
    a = tronque(a);
    b = tronque(b);
    return true;
}

// The place that reading the number operand o sets adrdest to, from `adr`
// before (o a shape that nombrejoint reads: no element).
[[gnu::always_inline]] inline int32_t adressede(const Forme& f, const Operande& o, int32_t base, int32_t adr)
{
    if (o.tag == tagexpression)
        return rapide::destapres(f.expressions[static_cast<std::size_t>(o.adresse)], base, adr, nullptr);
    return o.tag == tagvariable ? o.adresse : o.tag == taglocale ? base + o.adresse : adr;
}

// What they leave once read, before the last operand's reading: the two
// numbers in tabargs, as lirenombres keeps them, adrdest from the last one
// that names a place (unless the last operand names one: `dest`),
// adrtableau and indtextetab cleared after an expression.
[[gnu::always_inline]] inline void apresdeux(const Forme& f, const Operande* o, int32_t base, double a,
                                             double b, bool expression, bool dest)
{
    ++evenementsexternes;
    tabargs[0] = a;
    tabargs[1] = b;
    if (!dest)
        adrdest = adressede(f, o[1], base, adressede(f, o[0], base, adrdest));
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
}

// J of a mode that leaves the items in place: the number at the position
// into the place, a numeric variable or local, as rendrenombre writes it.
[[gnu::always_inline]] inline bool lirenombre(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    const Operande& d = o[2];
    double a, b;
    bool expression = false;
    if ((d.tag != taglocale && (d.tag != tagvariable || !rapide::genrenumerique(m[d.adresse - 2]))) ||
        !deux(f, o, m, base, a, b, expression)) [[unlikely]]
        return false;
    apresdeux(f, o, base, a, b, expression, true);
    // The place read as a number (its old value into valnum).
    apreslu(f, d, base,
            d.tag == taglocale ? rapide::lire8(m, base + d.adresse) : rapide::valeurvariable(m, d.adresse));
    ptrinstr = e.suivant;
    const Pile& p = piles[0];
    double v = 0;
    if (p.nbnombres > 0 && capacitepiles > 0)
        v = p.nombres[static_cast<std::size_t>(borner(b, 0, p.nbnombres))];
    posernombre(d, v);
    if (d.tag == taglocale)
        adrlocale = 0;
    return true;
}

// K of a mode that is no insertion: the number, read last, written at the
// position.
[[gnu::always_inline]] inline bool ecrirenombre(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    double a, b;
    bool expression = false;
    if (!deux(f, o, m, base, a, b, expression)) [[unlikely]]
        return false;
    // The value worked out before anything is written (that changes nothing).
    const Operande& t = o[2];
    double v;
    bool calculee = false;
    if (!stockage::nombrejoint(f, t, m, base, v, calculee)) [[unlikely]]
        return false;
    apresdeux(f, o, base, a, b, expression, false);
    apreslu(f, t, base, v);
    ptrinstr = e.suivant;
    Pile& p = piles[0];
    if (p.nbnombres > 0 && capacitepiles > 0)
        p.nombres[static_cast<std::size_t>(borner(b, 0, p.nbnombres))] = v;
    return true;
}

// J and K of the commonest shape, a literal mode that leaves the items in
// place (below 1) and a variable position, J's place a variable, K's number
// a literal (`STACK(J, 0, i, v)`, `STACK(K, 0, j, 1)`): only read or
// written by lirenombre and ecrirenombre.
[[gnu::always_inline]] inline bool enplace(const Enonce& e, const Operande* o)
{
    return o[0].tag == tagnombre && o[1].tag == tagvariable && !(o[0].valeur >= 1.0) &&
           o[2].tag == (e.lettre == 'J' ? tagvariable : tagnombre);
}

} // namespace Vexo::pilesnombres
