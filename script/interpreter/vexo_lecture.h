// The operand readers of the run loop over decoded forms (vexo_rapide.cpp)
// and of the statements it runs apart (vexo_enonces.cpp, vexo_calcul.cpp):
// each reads a decoded operand as lireoperande reads its bytes, and leaves
// the decoder's variables (valnum, adrdest ...) as it does.
//
// Engine memory is read and written through a base pointer taken after
// every call out (the memory may grow); the positions used are those the
// checks have placed inside it. Include this heading before any other of
// the engine.
#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <string>
#include <string_view>
#include <vector>

// The whole engine is linked into the program itself: the loop reaches its
// variables directly, not through the table that position-independent code
// keeps for what a shared library might hold (every library heading used
// below is included above, so that only the engine's own names are concerned).
// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_interne.h"
#pragma GCC visibility pop

#pragma GCC visibility push(hidden)
namespace Vexo
{
// positiontexte (R) over texts in place: the position of s in t from
// `debut` on, without regard to case when ci is 1.
double positiondans(std::string_view t, std::string_view s, double ci, double debut);
} // namespace Vexo

namespace Vexo::rapide
{

[[gnu::always_inline]] inline double lire8(const uint8_t* m, int32_t pos)
{
    double v;
    std::memcpy(&v, m + pos, 8);
    return v;
}
[[gnu::always_inline]] inline void ecrire8(uint8_t* m, int32_t pos, double v)
{
    std::memcpy(m + pos, &v, 8);
}
[[gnu::always_inline]] inline uint8_t* mem()
{
    return memoire.data();
}
// A variable of these kinds is read as a number by the decoder (a table:
// one load where the run loop checks every variable it reads).
inline constexpr std::array<bool, 256> genresnumeriques = [] {
    constexpr uint32_t autres = 1u << genretableaunombres | 1u << genretableautextes | 1u << genretexte;
    std::array<bool, 256> t{};
    for (uint32_t g = 0; g < 256; ++g)
        t[g] = g >= 32 || ((autres >> g) & 1u) == 0;
    return t;
}();
[[gnu::always_inline]] inline bool genrenumerique(uint8_t g)
{
    return genresnumeriques[g];
}
// The value of a numeric variable whose value area is at `a` (its kind at
// a - 2, the number mark at a - 1).
[[gnu::always_inline]] inline double valeurvariable(const uint8_t* m, int32_t a)
{
    return m[a - 1] == tagnombre ? lire8(m, a) : 0.0;
}
// The value of a plain operand (a numeric variable, a local, a literal; 0
// for anything else), its minus applied, and in `adr` the place a variable
// or a local leaves to the decoder. False, with nothing read, when the
// variable holds no number.
[[gnu::always_inline]] inline bool lireplat(const Operande& p, const uint8_t* m, int32_t base, double& v,
                                            int32_t& adr)
{
    if (p.tag == tagvariable) {
        if (!genrenumerique(m[p.adresse - 2]))
            return false;
        adr = p.adresse;
        v = valeurvariable(m, adr);
        v = p.moins ? -v : v;
    } else if (p.tag == taglocale) {
        adr = base + p.adresse;
        v = lire8(m, adr);
        v = p.moins ? -v : v;
    } else {
        v = p.tag == tagnombre ? p.valeur : 0;
    }
    return true;
}

// ---- Expressions (vexo_calcul.cpp).

// True when every named variable of the expression holds a number (the
// evaluator reads the others in another way).
inline bool calculvalide(const Forme& f, const Expression& x, const uint8_t* m)
{
    const int32_t* v = f.verifs.data() + x.verifs;
    for (uint16_t k = 0; k < x.nbverifs; ++k) {
        if (!genrenumerique(m[v[k] - 2]))
            return false;
    }
    return true;
}

// The expression's value, its functions called in the evaluator's order.
// An expression that reads array elements is worked out by
// calculerelements, which answers false (having changed nothing but what
// its functions do) when an element cannot be read here: no numeric array,
// indices other than the array's, an index out of its bounds.
template <bool elements>
bool calculerpas(const Forme& f, const Expression& x, int32_t base, double& v, Traces* t);
inline double calculer(const Forme& f, const Expression& x, int32_t base)
{
    double v;
    calculerpas<false>(f, x, base, v, nullptr);
    return v;
}
inline bool calculerelements(const Forme& f, const Expression& x, int32_t base, double& v, Traces& t)
{
    return calculerpas<true>(f, x, base, v, &t);
}

// The place of the element of the numeric array whose name's value area is
// `nom`, at the indices ix[0 .. n-1], as the evaluator finds it; 0 when the
// evaluator would refuse it.
int32_t placeelement(const uint8_t* m, int32_t nom, int n, const double* ix);
// The head of an array of one index as TABLE makes it: its bounds inside
// the array area (made with the memory, which never shrinks), the first one
// not negative, no others; its data from `debut` in the area.
struct Tete1 {
    uint32_t debut;
    uint16_t borne;
};
// 1 when the array whose name's value area is `nom` is such an array (its
// head in t), 0 when it is no numeric array of one index (the evaluator
// refuses each of its elements), -1 for another one (placeelement finds its
// elements). Each bound read straight from the memory.
[[gnu::always_inline]] inline int tete1(const uint8_t* m, int32_t nom, Tete1& t)
{
    if (m[nom - 2] != genretableaunombres || m[nom] != 1)
        return 0;
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    t.debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
    if (t.debut > tailletableaux - 6) [[unlikely]]
        return -1;
    int16_t b0;
    uint32_t autres;
    std::memcpy(&b0, m + donnees, 2);
    std::memcpy(&autres, m + donnees + 2, 4);
    if (b0 < 0 || autres != 0) [[unlikely]]
        return -1;
    t.borne = static_cast<uint16_t>(b0);
    return 1;
}
// The place of element x of an array that tete1 accepted, as placeelement
// finds it: element i at 8 i for 0 <= trunc(x) <= its bound, x truncated
// to 64 bits and read without sign, so that a negative index, NaN and
// anything past 64 bits (truncated to the smallest) lie above every bound.
[[gnu::always_inline]] inline int32_t placedans(const Tete1& t, double x)
{
    const uint64_t i = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(x)));
    if (i > t.borne)
        return 0;
    const uint32_t place = t.debut + 6 + 8 * static_cast<uint32_t>(i);
    if (place + 8 > tailletableaux)
        return 0;
    return zonetableaux + static_cast<int32_t>(place);
}
// placeelement of one index, the common shape, without the loop over the
// three dimensions: the same place, the same refusals. An array as TABLE
// makes it is read here, any other by placeelement.
[[gnu::always_inline]] inline int32_t placeelement1(const uint8_t* m, int32_t nom, double x)
{
    Tete1 t;
    const int k = tete1(m, nom, t);
    if (k > 0) [[likely]]
        return placedans(t, x);
    return k == 0 ? 0 : placeelement(m, nom, 1, &x);
}
// placeelement1 of two elements x and y of one array, its head read once.
[[gnu::always_inline]] inline void placeselements1(const uint8_t* m, int32_t nom, double x, double y,
                                                   int32_t& a, int32_t& b)
{
    Tete1 t;
    const int k = tete1(m, nom, t);
    if (k > 0) [[likely]] {
        a = placedans(t, x);
        b = placedans(t, y);
        return;
    }
    a = k == 0 ? 0 : placeelement(m, nom, 1, &x);
    b = k == 0 ? 0 : placeelement(m, nom, 1, &y);
}

// placeelement of two indices: the same place, the same refusals.
[[gnu::always_inline]] inline int32_t placeelement2(const uint8_t* m, int32_t nom, double x, double y)
{
    if (m[nom - 2] != genretableaunombres || m[nom] != 2)
        return 0;
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    const uint32_t debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
    if (debut > tailletableaux - 6) [[unlikely]] {
        const double ix[2] = {x, y};
        return placeelement(m, nom, 2, ix);
    }
    int16_t bornes[3];
    for (int k = 0; k < 3; ++k)
        std::memcpy(&bornes[k], m + donnees + 2 * k, 2);
    const int32_t b0 = bornes[0], b1 = bornes[1], b2 = bornes[2];
    if (b0 < 0 || b1 < 0 || !(x > -1.0 && x < static_cast<double>(b0) + 1.0) ||
        !(y > -1.0 && y < static_cast<double>(b1) + 1.0))
        return 0;
    const int64_t element = (static_cast<int64_t>(x) * (b1 + 1) + static_cast<int64_t>(y)) * (b2 + 1);
    const int64_t place = static_cast<int64_t>(debut) + 6 + 8 * element;
    if (place < 0 || place + 8 > tailletableaux)
        return 0;
    return zonetableaux + static_cast<int32_t>(place);
}

// placeelement2 as the passes read it: the same place, the same refusals,
// each bound read straight from the array's head, each index truncated to
// 64 bits and read without sign as placedans reads it (-1 < x < bound + 1
// just when its truncation lies within 0 .. bound; NaN lies above them all).
[[gnu::always_inline]] inline int32_t placeelement2tete(const uint8_t* m, int32_t nom, double x, double y)
{
    if (m[nom - 2] != genretableaunombres || m[nom] != 2)
        return 0;
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    const uint32_t debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
    if (debut > tailletableaux - 6) [[unlikely]] {
        const double ix[2] = {x, y};
        return placeelement(m, nom, 2, ix);
    }
    const uint8_t* const tete = m + donnees;
    int16_t b0, b1, b2;
    std::memcpy(&b0, tete, 2);
    std::memcpy(&b1, tete + 2, 2);
    std::memcpy(&b2, tete + 4, 2);
    const uint64_t i = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(x)));
    const uint64_t j = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(y)));
    if ((b0 | b1) < 0 || i > static_cast<uint64_t>(b0) || j > static_cast<uint64_t>(b1))
        return 0;
    const int64_t element =
        (static_cast<int64_t>(i) * (b1 + 1) + static_cast<int64_t>(j)) * (static_cast<int32_t>(b2) + 1);
    const int64_t place = static_cast<int64_t>(debut) + 6 + 8 * element;
    if (place < 0 || place + 8 > tailletableaux)
        return 0;
    return zonetableaux + static_cast<int32_t>(place);
}

// The value of the commonest shape, two plain operands and an operator
// (`c + 1`, `x * y` ...), in v: 1 then, 0 for another shape. When
// `verifier`, -1 when a named variable holds no number (what calculvalide
// finds), so that one pass both checks and works it out. Changes nothing.
template <bool verifier>
[[gnu::always_inline]] inline int calculcourt(const Forme& f, const Expression& x, int32_t base, double& v)
{
    if (x.nombre != 3)
        return 0;
    const PasCalcul* c = f.calculs.data() + x.debut;
    const uint8_t* m = mem();
    double t[2];
#pragma GCC unroll 2
    for (int k = 0; k < 2; ++k) {
        switch (c[k].sorte) {
        case Calcul::nombre:
            t[k] = c[k].valeur;
            break;
        case Calcul::variable:
            if (verifier && !genrenumerique(m[c[k].adresse - 2]))
                return -1;
            t[k] = valeurvariable(m, c[k].adresse);
            break;
        case Calcul::locale:
            t[k] = lire8(m, base + c[k].adresse);
            break;
        default:
            return 0;
        }
    }
    switch (c[2].sorte) {
    case Calcul::plus:
        v = t[0] + t[1];
        return 1;
    case Calcul::moins:
        v = t[0] - t[1];
        return 1;
    case Calcul::fois:
        v = t[0] * t[1];
        return 1;
    case Calcul::divise:
        v = t[0] / t[1];
        return 1;
    default:
        return 0;
    }
}

// The value of a plain operand pushed by an expression's step (Calcul::nombre,
// variable, locale), in v: 1 then, 0 for another step, -1 (when `verifier`)
// for a named variable that holds no number.
template <bool verifier>
[[gnu::always_inline]] inline int operandeplain(const PasCalcul& c, const uint8_t* m, int32_t base, double& v)
{
    switch (c.sorte) {
    case Calcul::nombre:
        v = c.valeur;
        return 1;
    case Calcul::variable:
        if (verifier && !genrenumerique(m[c.adresse - 2]))
            return -1;
        v = valeurvariable(m, c.adresse);
        return 1;
    case Calcul::locale:
        v = lire8(m, base + c.adresse);
        return 1;
    default:
        return 0;
    }
}

// The value of a plain operand of kind genre at adresse (0 a literal, whose
// value v already holds; 1 a named variable; 2 a local): false, nothing
// read, when it is a named variable that holds no number.
[[gnu::always_inline]] inline bool lirepargenre(uint8_t genre, int32_t adresse, double& v, const uint8_t* m,
                                                int32_t base)
{
    if (genre == 0)
        return true;
    if (genre == 2) {
        v = lire8(m, base + adresse);
        return true;
    }
    if (!genrenumerique(m[adresse - 2]))
        return false;
    v = valeurvariable(m, adresse);
    return true;
}

// The operand joined to a step whose three kinds, from `premier` on, join
// a literal, a variable and a local (Calcul::elementnombre ...), in v: as
// operandeplain.
template <bool verifier>
[[gnu::always_inline]] inline int operandejoint(const PasCalcul& c, Calcul premier, const uint8_t* m,
                                                int32_t base, double& v)
{
    switch (static_cast<int>(c.sorte) - static_cast<int>(premier)) {
    case 0:
        v = c.valeur;
        return 1;
    case 1:
        if (verifier && !genrenumerique(m[c.index - 2]))
            return -1;
        v = valeurvariable(m, c.index);
        return 1;
    case 2:
        v = lire8(m, base + c.index);
        return 1;
    default:
        return 0;
    }
}

// One step joined to its operand (Calcul::plusnombre ...) applied to h:
// 1 then, 0 for another step, -1 (when `verifier`) for a named variable
// that holds no number.
template <bool verifier>
[[gnu::always_inline]] inline int pasjoint(const PasCalcul& c, const uint8_t* m, int32_t base, double& h)
{
    switch (c.sorte) {
#define VEXO_JOINT(nom, calcul)                                                                              \
    case Calcul::nom##nombre:                                                                                \
        h calcul c.valeur;                                                                                   \
        return 1;                                                                                            \
    case Calcul::nom##variable:                                                                              \
        if (verifier && !genrenumerique(m[c.index - 2]))                                                     \
            return -1;                                                                                       \
        h calcul valeurvariable(m, c.index);                                                                 \
        return 1;                                                                                            \
    case Calcul::nom##locale:                                                                                \
        h calcul lire8(m, base + c.index);                                                                   \
        return 1;
        VEXO_OPERATEURS(VEXO_JOINT)
#undef VEXO_JOINT
    case Calcul::restenombre:
        h = restelitteral(h, c.index, c.valeur);
        return 1;
#define VEXO_COMPARE(nom, test)                                                                              \
    case Calcul::nom##nombre:                                                                                \
        h = h test c.valeur ? 1 : 0;                                                                         \
        return 1;
        VEXO_COMPARAISONS(VEXO_COMPARE)
#undef VEXO_COMPARE
    default:
        return 0;
    }
}

// The value of an expression of one operand and at most two steps joined
// to their operands (`i * 2 - 1`, `MOD(i, 3) = 0` ...), in v: 1 then, 0 for
// another shape. Calls no function and changes nothing. When `verifier`,
// -1 when a named variable holds no number: the named variables of these
// shapes are all in their steps, so that one pass does what calculvalide
// and the working out do. The joined steps are c, `nombre` of them with
// Calcul::fin.
template <bool verifier>
[[gnu::always_inline]] inline int calculjointde(const PasCalcul* c, int nombre, int32_t base, double& v)
{
    if (nombre > 4)
        return 0;
    const uint8_t* m = mem();
    double h;
    if (const int r = operandeplain<verifier>(c[0], m, base, h); r <= 0)
        return r;
    // The steps before Calcul::fin (at most two), each run straight on.
    const int etapes = nombre - 2;
    if (etapes >= 1) {
        const int r = pasjoint<verifier>(c[1], m, base, h);
        if (r <= 0)
            return r;
    }
    if (etapes == 2) {
        const int r = pasjoint<verifier>(c[2], m, base, h);
        if (r <= 0)
            return r;
    }
    v = h;
    return 1;
}
// The same, of the expression x.
template <bool verifier>
[[gnu::always_inline]] inline int calculjointsur(const Forme& f, const Expression& x, int32_t base, double& v)
{
    return calculjointde<verifier>(f.rapides.data() + x.rapide, x.nombrerapide, base, v);
}
[[gnu::always_inline]] inline bool calculjoint(const Forme& f, const Expression& x, int32_t base, double& v)
{
    return calculjointsur<false>(f, x, base, v) > 0;
}

// The value of an expression that is one chain of steps, each working on
// the value the steps before it left: a plain operand, then steps joined
// to their operands (Calcul::plusnombre ...), elements whose index is that
// value (Calcul::element of one index: `t[i - 1] * 2`) and elements whose
// first index it is (Calcul::element2nombre ...), any number of them: 1
// then, with where its last element lies in t; 0 for another shape; -1 for
// an element refused, and when `verifier`, for a named variable that holds
// no number (the evaluator, reading the same steps in the same order,
// would refuse the same element and find the same variable). Calls no
// function and changes nothing. The steps are c, `nombre` of them with
// Calcul::fin.
template <bool verifier>
[[gnu::always_inline]] inline int calculchaine(const PasCalcul* c, int nombre, int32_t base, double& v,
                                               Traces& t)
{
    const uint8_t* m = mem();
    double h;
    if (const int r = operandeplain<verifier>(c[0], m, base, h); r <= 0)
        return r;
    for (int k = 1; k < nombre - 1; ++k) {
        const PasCalcul& p = c[k];
        if (const int r = pasjoint<verifier>(p, m, base, h); r != 0) {
            if (r < 0)
                return r;
            continue;
        }
        int32_t a;
        double j;
        if (p.sorte == Calcul::element && p.n == 1) {
            a = placeelement1(m, p.adresse, h);
        } else if (const int r = operandejoint<verifier>(p, Calcul::element2nombre, m, base, j); r != 0) {
            if (r < 0)
                return r;
            a = placeelement2(m, p.adresse, h, j);
        } else {
            return 0;
        }
        if (a == 0)
            return -1;
        h = lire8(m, a);
        t.adresse = a;
        t.tableau = p.adresse;
    }
    v = h;
    return 1;
}
// A step joined to its operand, the kinds that pasjoint works out.
[[gnu::always_inline]] inline bool pasjoignant(Calcul s)
{
    return (s >= Calcul::plusnombre && s <= Calcul::diviselocale) ||
           (s >= Calcul::restenombre && s <= Calcul::supegalnombre);
}
// True when the chain c of `nombre` steps (Calcul::fin among them) is of
// the shape calculindexe works out: a plain operand, a joined step or none,
// an element of one index, a joined step or none (`st[d - 1] - 2`,
// `t[i] * 2`, `t[V1 + 1]`).
inline bool formeindexee(const PasCalcul* c, int nombre)
{
    if (nombre < 3 || nombre > 5 || c[nombre - 1].sorte != Calcul::fin)
        return false;
    if (c[0].sorte != Calcul::nombre && c[0].sorte != Calcul::variable && c[0].sorte != Calcul::locale)
        return false;
    int k = 1;
    if (pasjoignant(c[k].sorte))
        ++k;
    if (k >= nombre - 1 || c[k].sorte != Calcul::element || c[k].n != 1)
        return false;
    ++k;
    if (k < nombre - 1 && pasjoignant(c[k].sorte))
        ++k;
    return k == nombre - 1;
}
// calculchaine of a chain that formeindexee accepts, its steps read
// straight on without the loop: the same reads in the same order, the same
// outcomes.
template <bool verifier>
[[gnu::always_inline]] inline int calculindexe(const PasCalcul* c, int nombre, int32_t base, double& v,
                                               Traces& t)
{
    const uint8_t* m = mem();
    double h;
    if (const int r = operandeplain<verifier>(c[0], m, base, h); r <= 0)
        return r;
    const bool avant = c[1].sorte != Calcul::element;
    if (avant) {
        if (const int r = pasjoint<verifier>(c[1], m, base, h); r < 0)
            return r;
    }
    const PasCalcul& p = c[avant ? 2 : 1];
    const int32_t a = placeelement1(m, p.adresse, h);
    if (a == 0)
        return -1;
    h = lire8(m, a);
    t.adresse = a;
    t.tableau = p.adresse;
    if (nombre - 2 > (avant ? 2 : 1)) {
        if (const int r = pasjoint<verifier>(c[nombre - 2], m, base, h); r < 0)
            return r;
    }
    v = h;
    return 1;
}

// The same, the short chains without elements (`sanselements`) by their
// unrolled reader, and an element of one worked-out index (`t[i + 1]`,
// `t[V1 - 1]`) straight on.
template <bool verifier>
[[gnu::always_inline]] inline int calculchainede(const PasCalcul* c, int nombre, bool sanselements,
                                                 int32_t base, double& v, Traces& t)
{
    if (sanselements && nombre <= 4)
        return calculjointde<verifier>(c, nombre, base, v);
    if (nombre == 4 && c[2].sorte == Calcul::element && c[2].n == 1 && pasjoignant(c[1].sorte))
        return calculindexe<verifier>(c, nombre, base, v, t);
    return calculchaine<verifier>(c, nombre, base, v, t);
}
// The same, of the expression x.
template <bool verifier>
[[gnu::always_inline]] inline int calculchainesur(const Forme& f, const Expression& x, int32_t base,
                                                  double& v, Traces& t)
{
    if (!x.chaine)
        return 0;
    return calculchainede<verifier>(f.rapides.data() + x.rapide, x.nombrerapide, !x.elements, base, v, t);
}

// calculer, with the short shapes inline.
inline double calculercourt(const Forme& f, const Expression& x, int32_t base)
{
    double v;
    return calculjoint(f, x, base, v) ? v : calculer(f, x, base);
}
// adrdest after the expression, from `adr` before (t: where the elements
// that it read lie).
[[gnu::always_inline]] inline int32_t destapres(const Expression& x, int32_t base, int32_t adr,
                                                const Traces* t)
{
    switch (x.dest) {
    case Apres::aucune:
        return adr;
    case Apres::connue:
        return x.placedest;
    case Apres::locale:
        return base + x.placedest;
    default:
        return t->adresse;
    }
}
// The decoder's variables after the evaluator worked the expression out:
// those of its last operand, the place of the last one that names one, and
// what the operand decoder leaves of the last one read with a minus.
// An element, the last that the expression reads (its place in `t`), is
// its last operand and the last place it names; the operand decoder reads
// the name of its array as a whole array.
[[gnu::always_inline]] inline void apresexpression(const Expression& x, int32_t base, double valeur,
                                                   const Traces* t = nullptr)
{
    adrtableau = x.elements ? t->tableau : 0;
    adrlocale = x.locale == Apres::aucune ? 0 : x.locale == Apres::locale ? base + x.placelocale : t->adresse;
    adrdest = destapres(x, base, adrdest, t);
    if (x.lecture != Apres::aucune) {
        adrvariable = x.placevariable;
        typeoperande = x.lecture == Apres::connue    ? typenombre
                       : x.lecture == Apres::element ? tagvariable
                                                     : typelocale;
        nomtableau = x.lecture == Apres::element;
    }
    indtexte = 0;
    numnom = 0;
    valnum = valeur;
}

// An expression operand of an instruction (0xF8 ... 0xF9): the value, then
// what the operand decoder sets over the evaluator's variables (t: where
// the elements that it read lie).
inline void apresexpressionlue(const Forme& f, const Expression& x, double v, const Traces* t = nullptr)
{
    apresexpression(x, baselocales, v, t);
    indtextetab = 0;
    adrvariable = 0;
    nomtableau = false;
    typeoperande = typeexpression;
}
// What reading an expression that reads no element nor named variable
// leaves, the places it names given (adrdest, adrlocale) and v its value.
[[gnu::always_inline]] inline void apresexpressionplate(int32_t dest, int32_t locale, double v)
{
    adrdest = dest;
    indtextetab = 0;
    adrtableau = 0;
    adrlocale = locale;
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typeexpression;
    valnum = v;
}
// What reading the plain operand p (no expression) as v leaves, as
// apreslecture leaves it.
[[gnu::always_inline]] inline void apresplat(const Operande& p, int32_t base, double v)
{
    adrlocale = p.tag == taglocale ? base + p.adresse : 0;
    adrvariable = p.tag == tagvariable ? p.adresse : 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = p.tag == taglocale                           ? typelocale
                   : p.tag == tagvariable || p.tag == tagnombre ? typenombre
                                                                : 0;
    valnum = v;
}

// apresexpressionlue of an expression that reads no element: each place
// it leaves is one of its own or a local's from the locals' base.
[[gnu::always_inline]] inline void apresplatlue(const Expression& x, int32_t base, double v)
{
    adrtableau = 0;
    adrlocale = x.placelocale + (x.locale == Apres::locale ? base : 0);
    if (x.dest != Apres::aucune)
        adrdest = x.placedest + (x.dest == Apres::locale ? base : 0);
    indtexte = 0;
    numnom = 0;
    valnum = v;
    indtextetab = 0;
    adrvariable = 0;
    nomtableau = false;
    typeoperande = typeexpression;
}
inline double lireexpression(const Forme& f, const Operande& o)
{
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const double v = calculercourt(f, x, baselocales);
    apresexpressionlue(f, x, v);
    return v;
}

// The re-test position of the running script (IF G), or nullptr.
inline int32_t* positionretest()
{
    const auto s = static_cast<uint32_t>(scriptexec);
    return s < 660 ? &posretest[s / 10] : nullptr;
}

// trunc(v) != 0, NaN included: a number that an IF takes as true.
inline bool nonnul(double v)
{
    return !(v > -1 && v < 1);
}

// ---- Number operands, as lireoperande reads them in number mode.

// True when the operand may be read here: its variable holds no array or text.
inline bool nombrevalide(const Forme& f, const Operande& o)
{
    const uint8_t* m = mem();
    if (o.tag == tagexpression)
        return calculvalide(f, f.expressions[static_cast<std::size_t>(o.adresse)], m);
    return o.tag != tagvariable || genrenumerique(m[o.adresse - 2]);
}

[[gnu::always_inline]] inline void lirenombre(const Forme& f, const Operande& o)
{
    const uint8_t* m = mem();
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    double v;
    switch (o.tag) {
    case tagnombre:
        adrlocale = 0;
        valnum = o.valeur;
        return;
    case tagvariable:
        adrlocale = 0;
        adrdest = adrvariable = o.adresse;
        v = valeurvariable(m, o.adresse);
        break;
    case taglocale:
        adrdest = adrlocale = baselocales + o.adresse;
        typeoperande = typelocale;
        v = lire8(m, adrlocale);
        break;
    case tagexpression:
        lireexpression(f, o);
        return;
    default: // the empty operand
        adrlocale = 0;
        typeoperande = 0;
        valnum = 0;
        return;
    }
    valnum = o.moins ? -v : v;
}

// The value lirenombre would leave in valnum, without its other effects.
inline double valeurnombre(const Forme& f, const Operande& o, int32_t base)
{
    const uint8_t* m = mem();
    double v;
    switch (o.tag) {
    case tagexpression:
        adrtableau = 0;
        indtextetab = 0;
        return calculercourt(f, f.expressions[static_cast<std::size_t>(o.adresse)], base);
    case tagnombre:
        return o.valeur;
    case tagvariable:
        v = valeurvariable(m, o.adresse);
        break;
    case taglocale:
        v = lire8(m, base + o.adresse);
        break;
    default:
        return 0;
    }
    return o.moins ? -v : v;
}
// valeurnombre on an operand not checked yet: false, nothing read, when
// nombrevalide refuses it. Nothing of the decoder's variables is set; an
// expression read turns `expression` on (valeurnombre clears adrtableau and
// indtextetab for it).
[[gnu::always_inline]] inline bool valeurverifiee(const Forme& f, const Operande& o, int32_t base, double& v,
                                                  bool& expression)
{
    const uint8_t* m = mem();
    switch (o.tag) {
    case tagnombre:
        v = o.valeur;
        return true;
    case tagvariable:
        if (!genrenumerique(m[o.adresse - 2]))
            return false;
        v = valeurvariable(m, o.adresse);
        break;
    case taglocale:
        v = lire8(m, base + o.adresse);
        break;
    case tagexpression: {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (!calculvalide(f, x, m))
            return false;
        expression = true;
        v = calculercourt(f, x, base);
        return true;
    }
    default:
        v = 0;
        return true;
    }
    v = o.moins ? -v : v;
    return true;
}
// adrdest after reading o, from `adr` before (t: where the elements that
// o read lie).
inline int32_t adressesuivie(const Forme& f, const Operande& o, int32_t base, int32_t adr,
                             const Traces* t = nullptr)
{
    if (o.tag == tagexpression)
        return destapres(f.expressions[static_cast<std::size_t>(o.adresse)], base, adr, t);
    return o.tag == tagvariable ? o.adresse : o.tag == taglocale ? base + o.adresse : adr;
}

// rendrenombre on a checked operand: the value goes to the local or the
// numeric variable it names (a literal takes nothing).
inline void rendre(const Forme& f, const Operande& o, double v)
{
    lirenombre(f, o);
    uint8_t* m = mem();
    if (adrlocale != 0) {
        ecrire8(m, adrlocale, v);
        adrlocale = 0;
        return;
    }
    if (adrvariable != 0) {
        m[adrvariable - 1] = tagnombre;
        ecrire8(m, adrvariable, v);
    }
}

// ---- Text operands.

// The slot of a text operand that names a text variable (-1 for a literal
// or an empty operand); false when it cannot be read here: no text variable,
// one bound to a window element, a slot outside the texts. The binding is
// looked up only while bindings are on.
[[gnu::always_inline]] inline bool slottexte(const uint8_t* m, const Operande& o, int32_t& slot)
{
    slot = -1;
    if (o.tag == tagvariable) {
        if (m[o.adresse - 2] != genretexte)
            return false;
        slot = m[o.adresse - 1];
        return drapliaison != 1 || !textelie(slot, mot16(o.adresse - DescVariable::valeur));
    }
    if (o.tag == taglocale) {
        slot = scriptexec + 235 + o.n;
        return slot >= 0 && slot < nbvartextes;
    }
    return true;
}

// n bytes at the end of t: a short run byte by byte, in the room t has
// (the commonest texts joined are a few bytes: separators, numbers).
[[gnu::always_inline]] inline void ajouteroctets(std::string& t, const char* p, std::size_t n)
{
    if (n <= 4) {
        for (std::size_t k = 0; k < n; ++k)
            t.push_back(p[k]);
        return;
    }
    t.append(p, n);
}
// t given the n bytes at p, as assign gives them: of 4 to 16 bytes into a
// text of as many, in place by two words read before either is written
// (the texts that MARKER's searches and CHOICE A's literals leave are
// often short and of one length, and the string's call then only copied
// them); any other, assign.
[[gnu::always_inline]] inline void textedemelongueur(std::string& t, const char* p, std::size_t n)
{
    if (n == t.size() && n >= 4 && n <= 16) {
        char* d = t.data();
        if (n >= 8) {
            uint64_t a, b;
            std::memcpy(&a, p, 8);
            std::memcpy(&b, p + n - 8, 8);
            std::memcpy(d, &a, 8);
            std::memcpy(d + n - 8, &b, 8);
        } else {
            uint32_t a, b;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + n - 4, 4);
            std::memcpy(d, &a, 4);
            std::memcpy(d + n - 4, &b, 4);
        }
        return;
    }
    t.assign(p, n);
}

// The text of a text operand that slottexte accepted, at the end of t.
[[gnu::always_inline]] inline void ajoutertexte(std::string& t, const Forme& f, const uint8_t* m,
                                                const Operande& o)
{
    const std::string* s;
    switch (o.tag) {
    case tagtexte:
        ajouteroctets(t, f.textes.data() + o.texte.debut, o.texte.longueur);
        return;
    case tagvariable:
        s = &vartextes[m[o.adresse - 1]];
        break;
    case taglocale:
        s = &vartextes[static_cast<std::size_t>(scriptexec + 235 + o.n)];
        break;
    default:
        return;
    }
    ajouteroctets(t, s->data(), s->size());
}

// The text of a text operand that slottexte accepted, in place.
[[gnu::always_inline]] inline std::string_view textede(const Forme& f, const uint8_t* m, const Operande& o)
{
    switch (o.tag) {
    case tagtexte:
        return {f.textes.data() + o.texte.debut, o.texte.longueur};
    case tagvariable:
        return vartextes[m[o.adresse - 1]];
    case taglocale:
        return vartextes[static_cast<std::size_t>(scriptexec + 235 + o.n)];
    default:
        return {};
    }
}

// The place that reading the text operand o sets adrdest to, from `adr`
// before.
[[gnu::always_inline]] inline int32_t adressetexte(const Operande& o, int32_t adr)
{
    return o.tag == tagtexte ? o.pos + 1 : o.tag == tagvariable ? o.adresse : adr;
}

// The decoder's variables that reading the text operand d leaves, adrdest
// aside.
[[gnu::always_inline]] inline void apresdernieretexte(const uint8_t* m, const Operande& d)
{
    effacerlecture();
    switch (d.tag) {
    case tagtexte:
        typeoperande = typelitteral;
        return;
    case tagvariable:
        indtexte = m[d.adresse - 1];
        numnom = mot16(d.adresse - DescVariable::valeur);
        typeoperande = typevariabletexte;
        return;
    case taglocale:
        indtexte = scriptexec + 235 + d.n;
        typeoperande = typevariabletexte;
        return;
    default:
        typeoperande = 0;
        return;
    }
}

// The decoder's variables after the text operands o[0 .. n-1] were read in
// text mode: the last one's, with adrdest from the last that sets it. The
// text itself (valtexte) is emptied by the end of the statement.
inline void apreslecturetextes(const uint8_t* m, const Operande* o, int n)
{
    int32_t adr = adrdest;
    for (int k = 0; k < n; ++k)
        adr = adressetexte(o[k], adr);
    adrdest = adr;
    apresdernieretexte(m, o[n - 1]);
}

// ---- Elements of text tables, the text operands of string operations
// (vexo_chainesdecodees.cpp) that the evaluator reads: the table's name,
// then the index worked out, then the element's text, the whole operand.

// The value area of the name of the table whose element o is.
[[gnu::always_inline]] inline int32_t nomelement(const Operande& o)
{
    return tabvariables + (static_cast<int32_t>(o.n) - 1) * tailledescvariable + DescVariable::valeur;
}

// The slot of the element of the text table whose name's value area is
// `nom`, at the index v worked out, or -1 when the evaluator refuses it (an
// index out of its bounds once truncated, NaN, a slot outside the texts).
[[gnu::always_inline]] inline int32_t slotindice(const uint8_t* m, int32_t nom, double v)
{
    // The first slot, then the bounds of the three dimensions.
    int16_t tete[4];
    std::memcpy(tete, m + nom + 2, sizeof tete);
    // trunc(v) in 0 .. tete[1] without working trunc out: v in (-1,
    // tete[1] + 1), which NaN and the infinities are not.
    if (tete[1] < 0 || !(v > -1.0 && v < static_cast<double>(tete[1]) + 1.0))
        return -1;
    const int64_t slot = tete[0] + static_cast<int64_t>(v) * (tete[2] + 1) * (tete[3] + 1);
    return slot > 0 && slot < nbvartextes ? static_cast<int32_t>(slot) : -1;
}
// slotelement of the other indices: the short shapes that calculjointsur
// works out, then the others with their variables checked, by the
// evaluator's road.
[[gnu::noinline]] inline int32_t slotcalcule(const Forme& f, const uint8_t* m, const Expression& x,
                                             int32_t nom, int32_t base)
{
    double v;
    const int r = calculjointsur<true>(f, x, base, v);
    if (r < 0 || (r == 0 && !calculvalide(f, x, m)))
        return -1;
    if (r == 0)
        v = calculer(f, x, base);
    return slotindice(m, nom, v);
}

// An element's index x of the commonest shapes, a plain operand with a
// literal added or taken away or not (`j`, `j + 1`, `V1 - 1`), worked out
// as calculjointsur does: 1 with its value in v, -1 when the evaluator
// refuses it (a named variable that holds no number), 0 for another shape.
[[gnu::always_inline]] inline int indiceplain(const Forme& f, const Expression& x, const uint8_t* m,
                                              int32_t base, double& v)
{
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const int nombre = x.nombrerapide;
    if (nombre == 2 ||
        (nombre == 3 && (c[1].sorte == Calcul::plusnombre || c[1].sorte == Calcul::moinsnombre))) {
        const int r = operandeplain<true>(c[0], m, base, v);
        if (r < 0)
            return -1;
        if (r > 0) {
            if (nombre == 3)
                v = c[1].sorte == Calcul::plusnombre ? v + c[1].valeur : v - c[1].valeur;
            return 1;
        }
    }
    return 0;
}

// The slot of the element o as the evaluator finds it, or -1 when the
// evaluator refuses it (no text table, not of one index, an index out of its
// bounds, NaN, a slot outside the texts) or when its index cannot be worked
// out here. Changes nothing. The commonest indices, a plain operand with a
// literal added or taken away or not (`j`, `j + 1`, `V1 - 1`), are worked
// out here as calculjointsur does; the others out of line, so that these
// keep no registers.
[[gnu::noinline]] inline int32_t slotelement(const Forme& f, const uint8_t* m, const Operande& o,
                                             int32_t base)
{
    const int32_t nom = nomelement(o);
    if (m[nom - 2] != genretableautextes || m[nom] != 1)
        return -1;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    double v;
    if (const int r = indiceplain(f, x, mem(), base, v); r != 0)
        return r < 0 ? -1 : slotindice(m, nom, v);
    return slotcalcule(f, m, x, nom, base);
}

// The text of a text operand whose slot slotdu gave (vexo_chainesdecodees.cpp),
// in place.
[[gnu::always_inline]] inline std::string_view texteslot(const Forme& f, const Operande& o, int32_t slot)
{
    if (o.tag == tagtexte)
        return {f.textes.data() + o.texte.debut, o.texte.longueur};
    return slot >= 0 ? std::string_view(vartextes[static_cast<std::size_t>(slot)]) : std::string_view();
}
// The same at the end of t.
[[gnu::always_inline]] inline void ajouterslot(std::string& t, const Forme& f, const Operande& o,
                                               int32_t slot)
{
    const std::string_view s = texteslot(f, o, slot);
    ajouteroctets(t, s.data(), s.size());
}

// The text of a text operand that slotdu accepted, in place or at the end of
// t, read by its slot only when the statement has elements.
template <bool elements>
[[gnu::always_inline]] inline std::string_view textedu(const Forme& f, const uint8_t* m, const Operande& o,
                                                       int32_t slot)
{
    if constexpr (elements)
        return texteslot(f, o, slot);
    else
        return textede(f, m, o);
}
template <bool elements>
[[gnu::always_inline]] inline void ajouterdu(std::string& t, const Forme& f, const uint8_t* m,
                                             const Operande& o, int32_t slot)
{
    if constexpr (elements)
        ajouterslot(t, f, o, slot);
    else
        ajoutertexte(t, f, m, o);
}

// adressetexte of any text operand of a string operation: after an element,
// the place of the last operand of its index that names one, else its
// table's name.
template <bool elements>
[[gnu::always_inline]] inline int32_t adressede(const Forme& f, const Operande& o, int32_t base, int32_t adr)
{
    if (elements && o.tag == tagindexee)
        return destapres(f.expressions[static_cast<std::size_t>(o.adresse)], base, nomelement(o), nullptr);
    return adressetexte(o, adr);
}

// The value of the last operand that the index x reads, which the evaluator
// leaves in valnum when the element is the whole operand.
inline double dernierlu(const Forme& f, const Expression& x, const uint8_t* m, int32_t base)
{
    const PasCalcul& c = f.calculs[x.debut + static_cast<uint32_t>(x.dernier)];
    switch (c.sorte) {
    case Calcul::nombre:
        return c.valeur;
    case Calcul::variable:
        return valeurvariable(m, c.adresse);
    case Calcul::variablemoins:
        return -valeurvariable(m, c.adresse);
    case Calcul::locale:
        return lire8(m, base + c.adresse);
    default: // Calcul::localemoins
        return -lire8(m, base + c.adresse);
    }
}

// apresdernieretexte of any text operand d of a string operation, whose
// slot is `slot`.
template <bool elements>
[[gnu::always_inline]] inline void apresderniere(const Forme& f, const uint8_t* m, const Operande& d,
                                                 int32_t base, int32_t slot)
{
    if (!elements || d.tag != tagindexee) {
        apresdernieretexte(m, d);
        return;
    }
    const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
    effacerlecture();
    adrlocale = x.locale == Apres::locale ? base + x.placelocale : 0;
    valnum = dernierlu(f, x, m, base);
    indtexte = slot;
    indtextetab = 0;
    typeoperande = typeexpression;
}

// adrtableau after the operands o[0 .. n-1] of a string operation were
// read: the table of the last element among them, unless an expression
// comes after it (the evaluator starts each one from 0).
inline int32_t tableaulu(const Operande* o, int n)
{
    int32_t t = 0;
    for (int k = 0; k < n; ++k) {
        if (o[k].tag == tagindexee)
            t = nomelement(o[k]);
        else if (o[k].tag == tagexpression)
            t = 0;
    }
    return t;
}

// The end of a numeric assignment: the value through the assignment filter
// into the destination (a variable gets its number mark).
inline double filtrer(double valeur)
{
    if ((modefiltre | troncature) != 0)
        return appliquerfiltre(valeur);
    valeurbrute = valeur;
    return valeur;
}
inline void affecter(uint8_t* m, bool destlocale, int32_t cible, double valeur)
{
    const double v = filtrer(valeur);
    valnum = v;
    if (!destlocale)
        m[cible - 1] = tagnombre;
    ecrire8(m, cible, v);
    drapaffectation = 0;
}

// One text operand read as lireoperande reads it (its text in valtexte).
inline void liretexte(const Forme& f, const uint8_t* m, const Operande& o)
{
    apreslecturetextes(m, &o, 1);
    switch (o.tag) {
    case tagtexte:
        valtexte.assign(f.textes, o.texte.debut, o.texte.longueur);
        return;
    case tagvariable:
    case taglocale:
        valtexte = vartextes[static_cast<std::size_t>(indtexte)];
        return;
    default:
        valtexte.clear();
        return;
    }
}

// ---- Statements run apart from the loop (vexo_enonces.cpp). Each answers
// false when it goes to the byte path, with nothing changed but decoder
// variables.

bool operationchaine(const Forme& f, const Enonce& e);
// String operation C of a text variable or local compared with a literal,
// a text variable or a text local, by a literal number, into a numeric
// variable or local (the commonest), run as comparer runs it
// (vexo_conditionselements.cpp); a statement of another shape goes to
// `autre` (comparer).
bool comparaisoncourte(const Forme& f, const Enonce& e, bool (*autre)(const Forme&, const Enonce&));
bool boucle(const Forme& f, const Enonce& e, const Operande* o);
bool finboucleF(const Forme& f, const Enonce& e, const Operande* o);
bool appel(const Forme& f, const Enonce& e, const Operande* o);
int appelconnu(const Forme& f, const Enonce& e, const Operande* o, int32_t tete, int16_t script);
bool marque(const Forme& f, const Enonce& e);
// MARKER D .. O: the search, the section end, the return or the bookmark, and
// where the statement leaves the run (vexo_marqueur.cpp).
bool recherche(const Forme& f, const Enonce& e);
bool retoursi(const Forme& f, const Enonce& e, bool& rendre);
bool finboucleD(const Forme& f, const Enonce& e);
bool si(const Forme& f, const Enonce& e);
bool sousroutine(const Forme& f, uint16_t i);
// A handler's letter run from its decoded form (vexo_lettres.cpp).
bool lettredecodee(const Forme& f, const Enonce& e);

} // namespace Vexo::rapide
#pragma GCC visibility pop
