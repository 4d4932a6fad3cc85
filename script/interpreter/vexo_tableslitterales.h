// DATATABLES K and L of numbers of their commonest shape, a table and a
// list that are whole literals (`DATATABLES(L, 1, 0, j + 1, b)`), read and
// written by the verified routines (script/instructions/storage/
// tablescomptes.cpp) and by the passes of the loops that hold them
// (vexo_bouclesdonnees.cpp).
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_tablesdonnees.h"

namespace Vexo::stockage
{

// The element of the three numbers, truncated, as the handler finds it:
// table 1..255 when the store holds it, number list 0..2, element numbers
// below 1 or not fitting meaning element 1.
[[gnu::always_inline]] inline double* elementtronque(double table, double liste, double element)
{
    const auto t = static_cast<int>(borner(table, 1, 255));
    TableDonnees* tb = t <= nbtablesdonnees() ? &tablesdonnees[static_cast<std::size_t>(t)] : nullptr;
    if (!tb)
        return nullptr;
    const int32_t i = element >= 1.0 && element <= 2147483647.0 ? static_cast<int32_t>(element) : 1;
    std::vector<double>& l = tb->nombres[static_cast<std::size_t>(borner(liste, 0, 2))];
    // (slot 0 is never an element)
    return i >= 1 && static_cast<std::size_t>(i) < l.size() ? &l[static_cast<std::size_t>(i)] : nullptr;
}

// True when the table and the list of o are whole literals (their own
// truncation).
[[gnu::always_inline]] inline bool tablelitterale(const Operande* o)
{
    return o[0].tag == tagnombre && o[1].tag == tagnombre && o[0].n && o[1].n;
}

// The list of such a table and list found last by one run of statements
// that neither make nor resize tables nor lists (bouclestables), kept for
// the next statements of the same table and list.
struct ListeRetenue {
    // (None at first: no whole literal is NaN.)
    double table = std::numeric_limits<double>::quiet_NaN(), liste = std::numeric_limits<double>::quiet_NaN();
    std::vector<double>* l = nullptr;
};

// The same element as elementtronque's of such a table and list, their
// bounds taken on the whole numbers they are; their list taken from
// `retenue` when it holds theirs (then kept there).
[[gnu::always_inline]] inline double* elementlitteral(const Operande* o, double element,
                                                      ListeRetenue* retenue = nullptr)
{
    const double a = o[0].valeur, b = o[1].valeur;
    std::vector<double>* l;
    // (The numbers' bits compared: whole literals, of no NaN, a zero of
    // another sign only finding the list again.)
    if (retenue && std::bit_cast<uint64_t>(retenue->table) == std::bit_cast<uint64_t>(a) &&
        std::bit_cast<uint64_t>(retenue->liste) == std::bit_cast<uint64_t>(b)) {
        l = retenue->l;
    } else {
        const int t = a < 1 ? 1 : a > 255 ? 255 : static_cast<int>(a);
        // (t below the count of tables, slot 0 never one: t <= nbtablesdonnees())
        const auto octets = reinterpret_cast<const char*>(std::to_address(tablesdonnees.end())) -
                            reinterpret_cast<const char*>(tablesdonnees.data());
        l = static_cast<std::ptrdiff_t>(t) * static_cast<std::ptrdiff_t>(sizeof(TableDonnees)) >= octets
                ? nullptr
                : &tablesdonnees[static_cast<std::size_t>(t)].nombres[b < 0   ? 0
                                                                      : b > 2 ? 2
                                                                              : static_cast<int>(b)];
        if (retenue)
            *retenue = ListeRetenue{a, b, l};
    }
    if (!l)
        return nullptr;
    const int32_t i = element >= 1.0 && element <= 2147483647.0 ? static_cast<int32_t>(element) : 1;
    // (slot 0 is never an element)
    return i >= 1 && static_cast<std::size_t>(i) < l->size() ? &(*l)[static_cast<std::size_t>(i)] : nullptr;
}

// The element's number as nombrejoint reads it, a plain operand and a
// literal added (`j + 1`) read straight on.
[[gnu::always_inline]] inline bool indicejoint(const Forme& f, const Operande& d, const uint8_t* m,
                                               int32_t base, double& v, bool& expression)
{
    if (d.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
        const PasCalcul* c = f.rapides.data() + x.rapide;
        double h;
        if (x.chaine && !x.elements && x.nombrerapide == 3 && c[1].sorte == Calcul::plusnombre &&
            rapide::operandeplain<true>(c[0], m, base, h) > 0) {
            expression = true;
            v = h + c[1].valeur;
            return true;
        }
    }
    return nombrejoint(f, d, m, base, v, expression);
}

// A number as nombrejoint reads it, and a plain operand and a chain on a
// plain operand joined by an operator (`v + MOD(i, 7)`: steps the operand,
// the chain's operand and its joined steps, the operator, Calcul::fin),
// worked out as the evaluator works it out: the chain on its own value,
// then the operator on the first operand and it; false, nothing changed,
// for another shape or a named variable that holds no number.
[[gnu::always_inline]] inline bool valeurjointe(const Forme& f, const Operande& d, const uint8_t* m,
                                                int32_t base, double& v, bool& expression)
{
    if (d.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
        const int n = x.nombrerapide;
        const PasCalcul* c = f.rapides.data() + x.rapide;
        if (!x.chaine && !x.elements && !x.effets && n >= 4 && n <= 6 && c[n - 2].sorte >= Calcul::plus &&
            c[n - 2].sorte <= Calcul::divise) {
            double a, h;
            int r = rapide::operandeplain<true>(c[0], m, base, a);
            if (r > 0)
                r = rapide::operandeplain<true>(c[1], m, base, h);
            for (int k = 2; r > 0 && k < n - 2; ++k)
                r = rapide::pasjoint<true>(c[k], m, base, h);
            if (r <= 0)
                return false;
            switch (c[n - 2].sorte) {
            case Calcul::plus:
                v = a + h;
                break;
            case Calcul::moins:
                v = a - h;
                break;
            case Calcul::fois:
                v = a * h;
                break;
            default:
                v = a / h;
                break;
            }
            expression = true;
            return true;
        }
    }
    return nombrejoint(f, d, m, base, v, expression);
}

// The shapes of K and L of whole literal tables and lists that the loops'
// routine knows from their marking (Enonce::court, which the decoder
// leaves 0 for them): L's place and K's value a named variable, with no
// minus, and the element a named variable with no minus (indicevariable)
// or one plus a literal (indiceplus, `j + 1`).
inline constexpr uint8_t indicevariable = 1, indiceplus = 2;

// The shape of the K or L e among those, or 0.
inline uint8_t formelitterale(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (!tablelitterale(o) || o[3].tag != tagvariable || o[3].moins)
        return 0;
    const Operande& d = o[2];
    if (d.tag == tagvariable)
        return d.moins ? 0 : indicevariable;
    if (d.tag != tagexpression)
        return 0;
    const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    return x.chaine && !x.elements && x.nombrerapide == 3 && c[0].sorte == Calcul::variable &&
                   c[1].sorte == Calcul::plusnombre
               ? indiceplus
               : 0;
}

// The element of the shape F (formelitterale's) read as indicejoint reads
// it: false, nothing changed, when its variable holds no number.
// The kind of o of the marked shapes F (tagvariable or tagexpression),
// told the compiler before what it leaves is written from o: then with no
// test of it.
template <uint8_t F> [[gnu::always_inline]] inline void genretenu(const Operande& o, uint8_t tag)
{
    if constexpr (F != 0) {
        if (o.tag != tag)
            __builtin_unreachable();
    }
}

template <uint8_t F>
[[gnu::always_inline]] inline bool indiceforme(const Forme& f, const Operande& d, const uint8_t* m, double& v,
                                               bool& expression)
{
    if constexpr (F == indicevariable) {
        if (!rapide::genrenumerique(m[d.adresse - 2]))
            return false;
        v = rapide::valeurvariable(m, d.adresse);
    } else {
        const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
        const PasCalcul* c = f.rapides.data() + x.rapide;
        if (!rapide::genrenumerique(m[c[0].adresse - 2]))
            return false;
        v = rapide::valeurvariable(m, c[0].adresse) + c[1].valeur;
        expression = true;
    }
    return true;
}

// L of that shape, its element a number that nombrejoint reads and its
// place a local or a numeric variable, run as the verified routine runs it:
// the three numbers read, truncated, in tabargs, the place read as a number
// (its old value into valnum), the element's value written there; false,
// with nothing changed, for another statement. (F: the shape its marking
// found, 0 none.)
template <uint8_t F = 0>
[[gnu::always_inline]] inline bool lirelitterale(const Forme& f, const Enonce& e, const Operande* o,
                                                 uint8_t* m, int32_t base, ListeRetenue* retenue = nullptr)
{
    const Operande& d = o[3];
    // (A place of the marked shapes, a named variable.)
    const bool locale = F == 0 && d.tag == taglocale;
    double x;
    bool expression = false;
    if constexpr (F != 0) {
        if (!rapide::genrenumerique(m[d.adresse - 2]) || !indiceforme<F>(f, o[2], m, x, expression))
            [[unlikely]]
            return false;
    } else if (!tablelitterale(o) ||
               (d.tag != taglocale && (d.tag != tagvariable || !rapide::genrenumerique(m[d.adresse - 2]))) ||
               !indicejoint(f, o[2], m, base, x, expression)) [[unlikely]] {
        return false;
    }
    x = tronquer(x);
    ++evenementsexternes;
    tabargs[0] = o[0].valeur;
    tabargs[1] = o[1].valeur;
    tabargs[2] = x;
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    genretenu<F>(d, tagvariable);
    apreslu(f, d, base, locale ? rapide::lire8(m, base + d.adresse) : rapide::valeurvariable(m, d.adresse));
    ptrinstr = e.suivant;
    const double* p = elementlitteral(o, x, retenue);
    const double v = p ? *p : 0;
    // (as posernombre writes it)
    if (locale) {
        std::memcpy(m + base + d.adresse, &v, 8);
        adrlocale = 0;
    } else {
        m[d.adresse - 1] = tagnombre;
        std::memcpy(m + d.adresse, &v, 8);
    }
    return true;
}

// K of that shape, its element a number that nombrejoint reads and its
// value one that valeurjointe reads, run as the verified routine runs it: the value checked first, the
// three numbers read, truncated, in tabargs, adrdest from the element when
// it names a place, the value read last, then written into the element;
// false, with nothing changed, for another statement. (F likewise.)
template <uint8_t F = 0>
[[gnu::always_inline]] inline bool ecrirelitterale(const Forme& f, const Enonce& e, const Operande* o,
                                                   const uint8_t* m, int32_t base,
                                                   ListeRetenue* retenue = nullptr)
{
    const Operande& t = o[3];
    double x, i;
    bool calculee = false, expression = false;
    if constexpr (F != 0) {
        // (The value, a named variable, as valeurjointe reads it.)
        if (!rapide::genrenumerique(m[t.adresse - 2]))
            return false;
        x = rapide::valeurvariable(m, t.adresse);
        if (!indiceforme<F>(f, o[2], m, i, expression)) [[unlikely]]
            return false;
    } else if (!tablelitterale(o) || !valeurjointe(f, t, m, base, x, calculee) ||
               !indicejoint(f, o[2], m, base, i, expression)) [[unlikely]] {
        return false;
    }
    i = tronquer(i);
    ++evenementsexternes;
    tabargs[0] = o[0].valeur;
    tabargs[1] = o[1].valeur;
    tabargs[2] = i;
    genretenu<F>(o[2], F == indicevariable ? tagvariable : tagexpression);
    adrdest = rapide::adressesuivie(f, o[2], base, adrdest);
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    genretenu<F>(t, tagvariable);
    apreslu(f, t, base, x);
    ptrinstr = e.suivant;
    if (double* p = elementlitteral(o, i, retenue))
        *p = x;
    return true;
}

} // namespace Vexo::stockage
