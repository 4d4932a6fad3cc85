// Whether a comparison of a plain operand with a literal holds, read
// straight from its operand, and the RETURN G of such comparisons.
#pragma once

#include <cmath>
#include <cstring>

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo::rapide
{

// Whether the comparison x of a plain operand with a literal
// (Expression::comparaison) holds: 1 or 0, from the outcome; -1 when its
// variable holds no number. Changes nothing.
[[gnu::always_inline]] inline int tientcomparaison(const PasCalcul* c, uint8_t comparaison, const uint8_t* m,
                                                   int32_t base)
{
    double h;
    if (c[0].sorte == Calcul::locale) {
        std::memcpy(&h, m + base + c[0].adresse, 8);
    } else if (c[0].sorte == Calcul::variable) {
        const int32_t a = c[0].adresse;
        if (!genrenumerique(m[a - 2]))
            return -1;
        h = valeurvariable(m, a);
    } else {
        h = c[0].valeur;
    }
    const double l = c[1].valeur;
    const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
    return (comparaison & issue) != 0 ? 1 : 0;
}
[[gnu::always_inline]] inline int tientcomparaison(const Forme& f, const Expression& x, const uint8_t* m,
                                                   int32_t base)
{
    return tientcomparaison(f.rapides.data() + x.rapide, x.comparaison, m, base);
}

// Whether the expression x of the kind Expression::reste holds: 1 or 0, its
// operand's remainder worked out as the joined step works it out, then
// compared as the one after it compares; -1 when its variable holds no
// number. Changes nothing.
[[gnu::always_inline]] inline int tientreste(const Forme& f, const Expression& x, const uint8_t* m,
                                             int32_t base)
{
    const PasCalcul* c = f.rapides.data() + x.rapide;
    double h;
    if (c[0].sorte == Calcul::locale) {
        std::memcpy(&h, m + base + c[0].adresse, 8);
    } else if (c[0].sorte == Calcul::variable) {
        const int32_t a = c[0].adresse;
        if (!genrenumerique(m[a - 2]))
            return -1;
        h = valeurvariable(m, a);
    } else {
        h = c[0].valeur;
    }
    h = restelitteral(h, c[1].index, c[1].valeur);
    const double l = c[2].valeur;
    const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
    return (x.reste & issue) != 0 ? 1 : 0;
}

// Whether the expression of the kind cotes, of steps c, that compares two plain
// operands and nothing joined to them (`V2 > V4`, `3 < k`: its steps the
// two operands, the comparison, Calcul::fin) holds: 1 or 0, as calculcotes
// works it out; -1 when a named variable holds no number. Changes nothing.
[[gnu::always_inline]] inline int tientcotes(const PasCalcul* c, uint8_t cotes, const uint8_t* m,
                                             int32_t base)
{
    double h[2];
    for (int k = 0; k < 2; ++k) {
        if (c[k].sorte == Calcul::locale) {
            std::memcpy(&h[k], m + base + c[k].adresse, 8);
        } else if (c[k].sorte == Calcul::variable) {
            const int32_t a = c[k].adresse;
            if (!genrenumerique(m[a - 2]))
                return -1;
            h[k] = valeurvariable(m, a);
        } else {
            h[k] = c[k].valeur;
        }
    }
    const unsigned issue = h[0] < h[1] ? 1u : h[0] > h[1] ? 4u : h[0] == h[1] ? 2u : 8u;
    return (cotes & issue) != 0 ? 1 : 0;
}

// RETURN G of the shape retourcomparesun or retourcomparestous: each
// comparison's outcome read from its operand, and what the last one leaves
// of the decoder's variables, known from its expression. N, when not 0, is
// the count of comparisons, known beforehand (the loop over them unrolled).
template <int N>
[[gnu::always_inline]] inline bool retourcompares(const Forme& f, const Enonce& e, bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const Expression* xs = f.expressions.data();
    const PasCalcul* rapides = f.rapides.data();
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    int tenus = 0, r = 0;
    const Expression* x = nullptr;
    const int n = N > 0 ? N + 1 : e.nops;
#pragma GCC unroll 4
    for (int k = 1; k < n; ++k) {
        // The steps straight from the operand, the outcomes from the expression.
        x = xs + o[k].adresse;
        const PasCalcul* c = rapides + o[k].expression.rapide;
        double h;
        if (c[0].sorte == Calcul::locale) {
            adr = base + c[0].adresse;
            std::memcpy(&h, m + adr, 8);
        } else if (c[0].sorte == Calcul::variable) {
            adr = c[0].adresse;
            if (!genrenumerique(m[adr - 2]))
                return false;
            h = valeurvariable(m, adr);
        } else {
            h = c[0].valeur;
        }
        const double l = c[1].valeur;
        const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
        r = (x->comparaison & issue) != 0 ? 1 : 0;
        tenus += r;
    }
    const Traces t;
    apresexpression(*x, base, r, &t);
    indtextetab = 0;
    adrvariable = 0;
    nomtableau = false;
    typeoperande = typeexpression;
    adrdest = adr;
    rendre = e.aux == retourcomparestous ? tenus == n - 1 : tenus != 0;
    ptrinstr = e.suivant;
    return true;
}

// RETURN D of the shape retourcompare, as retoursi runs it: the code and
// the two numbers compared into tabargs as they are read, and what the
// last one leaves.
[[gnu::noinline]] inline bool retourcomparant(const Forme& f, const Enonce& e, bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    double v[3];
    for (int k = 0; k < 3; ++k) {
        const Operande& p = o[k];
        if (p.tag == tagvariable) {
            if (!genrenumerique(m[p.adresse - 2]))
                return false;
            adr = p.adresse;
            v[k] = valeurvariable(m, adr);
            v[k] = p.moins ? -v[k] : v[k];
        } else if (p.tag == taglocale) {
            adr = base + p.adresse;
            v[k] = lire8(m, adr);
            v[k] = p.moins ? -v[k] : v[k];
        } else {
            v[k] = p.tag == tagnombre ? p.valeur : 0;
        }
    }
    tabargs[0] = v[0];
    tabargs[1] = v[1];
    tabargs[2] = v[2];
    const Traces t;
    apreslecture(f, o[2], base, v[2], &t);
    adrdest = adr;
    rendre = comparercode(v[0], v[1], v[2]);
    ptrinstr = e.suivant;
    return true;
}

// RETURN G of comparisons: of two, and of any count.
[[gnu::noinline]] inline bool retourdeuxcomparaisons(const Forme& f, const Enonce& e, bool& rendre)
{
    return retourcompares<2>(f, e, rendre);
}
[[gnu::noinline]] inline bool retourcomparaisons(const Forme& f, const Enonce& e, bool& rendre)
{
    return retourcompares<0>(f, e, rendre);
}

// RETURN G of the shapes retourun and retourtous.
[[gnu::noinline]] inline bool retoursiplain(const Forme& f, const Enonce& e, bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    bool chacun = true, un = false, compare = false;
    double v = 0;
    for (int k = 1; k < e.nops; ++k) {
        const Operande& p = o[k];
        bool tenu;
        if (p.tag == tagexpression) {
            // The outcome of the comparison, from the bits of the ones that
            // hold; its steps straight from the operand.
            const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
            const PasCalcul* c = f.rapides.data() + p.expression.rapide;
            if (c->sorte != Calcul::nombre)
                adr = c->sorte == Calcul::locale ? base + c->adresse : c->adresse;
            const int r = tientcomparaison(c, x.comparaison, m, base);
            if (r < 0)
                return false;
            tenu = r != 0;
            v = r;
            compare = true;
        } else {
            if (!lireplat(p, m, base, v, adr))
                return false;
            tenu = nonnul(v);
        }
        chacun = chacun && tenu;
        un = un || tenu;
    }
    apresnombres(f, o[e.nops - 1], base, v, adr, compare);
    rendre = e.aux == retourtous ? chacun : un;
    ptrinstr = e.suivant;
    return true;
}

// RETURN C of the shape retournul, as retoursi runs it: its numbers read
// one after another, back when the last one is 0, and what that one leaves
// (vexo_retourssi.cpp, out of the run loop's file).
bool retournulplain(const Forme& f, const Enonce& e, bool& rendre);
// The same of the shape retournulseul, and RETURN D of the shape
// retourcodeplat as retourcomparant runs it, its comparison known (out of
// the program's other code, VEXO_APRES_CODE).
bool retournulun(const Forme& f, const Enonce& e, bool& rendre);
bool retourcodeconnu(const Forme& f, const Enonce& e, bool& rendre);
// RETURN G of the shape retourdeuxlocales, as retourcompares runs it.
bool retourdeuxlocalesde(const Forme& f, const Enonce& e, bool& rendre);

// RETURN C, D and G of the shapes retourun ... retourcomparestous,
// retournul ... retourdeuxlocales (vexo_appelsrapides.h), as
// retoursi runs them: each shape in a function of its own, that this one
// jumps to.
[[gnu::noinline]] inline bool retoursisimple(const Forme& f, const Enonce& e, bool& rendre)
{
    if (e.aux >= retournul)
        return e.aux == retournul           ? retournulplain(f, e, rendre)
               : e.aux == retournulseul     ? retournulun(f, e, rendre)
               : e.aux == retourdeuxlocales ? retourdeuxlocalesde(f, e, rendre)
                                            : retourcodeconnu(f, e, rendre);
    if (e.aux < retourcomparesun)
        return retoursiplain(f, e, rendre);
    return e.nops == 3 ? retourdeuxcomparaisons(f, e, rendre) : retourcomparaisons(f, e, rendre);
}

// After a call into the script whose first statement `entree` (of form g)
// is a SUBROUTINE of numbers, the SUBROUTINE that holds the key the call
// wrote into V0, run with the call: the run after it and the decoder's
// variables as it leaves them. nullptr, nothing done, when none is found
// (blocplusloin).
[[gnu::noinline]] inline const Enonce* entrerbloc(const Forme& g, const Enonce* entree)
{
    const double v0 = lire8(mem(), baselocales);
    const Operande* c = g.operandes.data() + entree->premier;
    const Enonce* s = entree;
    double nombre = c[0].valeur;
    // The first number on its own, as the run tries it first.
    if (!tientcle(c[0], v0)) {
        int j = 1;
        while (j < entree->nops && !tientcle(c[j], v0))
            ++j;
        if (j < entree->nops)
            nombre = c[j].valeur;
        else if (!(s = blocplusloin(g, entree, v0, nombre)))
            return nullptr;
    }
    apreslitteral(nombre);
    ptrinstr = s->suivant;
    return s;
}

} // namespace Vexo::rapide
