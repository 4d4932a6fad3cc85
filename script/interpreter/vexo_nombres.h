// The numbers of a statement read one after another, as lireoperande reads
// them in number mode, by the statements run apart from the loop
// (vexo_enonces.cpp): IF, ENDLOOP D, CALL, RETURN. Each number is checked
// as it is read (a named variable that holds no number, an element that
// refuses its indices: the statement goes to the byte path); a statement
// whose numbers call a function that acts beyond the engine's variables
// (Enonce::effets) has all of them checked first, so that nothing is done
// when it goes there. The decoder's variables are written once, at the end,
// as the last number read leaves them.
#pragma once

#include "script/interpreter/vexo_affectations.h"

namespace Vexo::rapide
{

// The decoder's variables after a number operand whose value v was read
// (t: where the elements that o read lie).
[[gnu::always_inline]] inline void apreslecture(const Forme& f, const Operande& o, int32_t base, double v,
                                                const Traces* t = nullptr)
{
    switch (o.tag) {
    case tagnombre:
        apreslitteral(v);
        return;
    case tagexpression:
        apresexpression(f.expressions[static_cast<std::size_t>(o.adresse)], base, v, t);
        indtextetab = 0;
        adrvariable = 0;
        nomtableau = false;
        typeoperande = typeexpression;
        return;
    default:
        break;
    }
    adrlocale = o.tag == taglocale ? base + o.adresse : 0;
    adrvariable = o.tag == tagvariable ? o.adresse : 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = o.tag == taglocale ? typelocale : o.tag == tagvariable ? typenombre : 0;
    valnum = v;
}

// The decoder's variables after the numbers of a statement read one after
// another without elements kept: the last one, o, read as v; adr the place
// that the numbers named; `expression` when one of them was an expression.
[[gnu::always_inline]] inline void apresnombres(const Forme& f, const Operande& o, int32_t base, double v,
                                                int32_t adr, bool expression)
{
    if (expression) {
        indtextetab = 0;
        adrtableau = 0;
    }
    const Traces t;
    apreslecture(f, o, base, v, &t);
    adrdest = adr;
}

// The value of the expression x, its named variables checked as they are
// read: false, having changed nothing, when one holds no number or an
// element refuses its indices (t: where the elements read lie).
[[gnu::always_inline]] inline bool valeurexpression(const Forme& f, const Expression& x, int32_t base,
                                                    double& v, Traces& t)
{
    if (const int r = calculchainesur<true>(f, x, base, v, t); r != 0)
        return r > 0;
    const uint8_t* m = mem();
    if (!x.elements) {
        if (!calculvalide(f, x, m))
            return false;
        v = calculer(f, x, base);
        return true;
    }
    if (elementseul<true>(f, x, base, v, t) || operandeelement<true>(f, x, base, v, t))
        return true;
    return calculvalide(f, x, m) && calculerelements(f, x, base, v, t);
}

// Numbers read one after another: the place the last one that names one
// names (adrdest), the last one read and its value.
struct [[gnu::visibility("hidden")]] Lus
{
    explicit Lus(int32_t adr) : adr(adr) {}
    int32_t adr;
    const Operande* dernier = nullptr;
    double v = 0;
    Traces t;

    // Reads o, checking its named variables as they are read; false, having
    // changed nothing but decoder variables, when it cannot be read here.
    [[gnu::always_inline]] bool lire(const Forme& f, const Operande& o, int32_t base)
    {
        const uint8_t* m = mem();
        switch (o.tag) {
        case tagnombre:
            v = o.valeur;
            break;
        case tagvariable:
            if (!genrenumerique(m[o.adresse - 2]))
                return false;
            v = valeurvariable(m, o.adresse);
            v = o.moins ? -v : v;
            adr = o.adresse;
            break;
        case taglocale:
            adr = base + o.adresse;
            v = lire8(m, adr);
            v = o.moins ? -v : v;
            break;
        case tagexpression: {
            const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
            if (x.comparaison != 0) {
                if (!comparaison(f, x, m, base))
                    return false;
                break;
            }
            if (!valeurexpression(f, x, base, v, t))
                return false;
            indtextetab = 0;
            adrtableau = x.elements ? t.tableau : 0;
            adr = destapres(x, base, adr, &t);
            break;
        }
        default: // the empty operand
            v = 0;
            break;
        }
        dernier = &o;
        return true;
    }
    // lire of an expression that compares a plain operand with a literal
    // (Expression::comparaison): the outcome found without a step.
    [[gnu::always_inline]] bool comparaison(const Forme& f, const Expression& x, const uint8_t* m,
                                            int32_t base)
    {
        const int r = tient(f, x, m, base);
        if (r < 0)
            return false;
        v = r;
        return true;
    }
    // The same, as whether it holds: 1 or 0, -1 when its variable holds no
    // number (v is left for the caller).
    [[gnu::always_inline]] int tient(const Forme& f, const Expression& x, const uint8_t* m, int32_t base)
    {
        const PasCalcul* c = f.rapides.data() + x.rapide;
        double h;
        if (c[0].sorte == Calcul::locale) {
            h = lire8(m, base + c[0].adresse);
            adr = base + c[0].adresse;
        } else if (c[0].sorte == Calcul::variable) {
            if (!genrenumerique(m[c[0].adresse - 2]))
                return -1;
            h = valeurvariable(m, c[0].adresse);
            adr = c[0].adresse;
        } else {
            h = c[0].valeur;
        }
        const double l = c[1].valeur;
        const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
        indtextetab = 0;
        adrtableau = 0;
        return (x.comparaison & issue) != 0 ? 1 : 0;
    }
    // Passes o, a number that is no expression and that a later one
    // follows, as lire leaves what that later one does not replace: the
    // place it names, its named variable checked; false as lire.
    [[gnu::always_inline]] bool passer(const Operande& o, int32_t base)
    {
        if (o.tag == tagvariable) {
            if (!genrenumerique(mem()[o.adresse - 2]))
                return false;
            adr = o.adresse;
        } else if (o.tag == taglocale) {
            adr = base + o.adresse;
        }
        return true;
    }
    // The decoder's variables as the last number read left them.
    void finir(const Forme& f, int32_t base) const
    {
        if (!dernier)
            return;
        apreslecture(f, *dernier, base, v, &t);
        adrdest = adr;
    }
};

// What reading the numbers of e leaves of the decoder's variables but those
// of the last one: adrdest (answered, from `adr` before) and what reading
// an expression clears.
inline int32_t adressesnombres(const Forme& f, const Enonce& e, int32_t base, int32_t adr)
{
    const Operande* o = f.operandes.data() + e.premier;
    for (int k = 0; k < e.nops; ++k) {
        if (o[k].tag == tagexpression) {
            indtextetab = 0;
            adrtableau = 0;
        }
        adr = adressesuivie(f, o[k], base, adr);
    }
    return adr;
}

// What reading the numbers of e leaves in the decoder's variables, v being
// the last one's value, when none of them reads an element (the passes of
// loops, which read them without leaving anything, leave it when they stop).
inline void laissernombres(const Forme& f, const Enonce& e, int32_t base, double v)
{
    const int32_t adr = adressesnombres(f, e, base, adrdest);
    apreslecture(f, f.operandes[e.premier + e.nops - 1u], base, v);
    adrdest = adr;
}

// True when the numbers of e, from `premier` on, may be read here.
inline bool nombresvalides(const Forme& f, const Enonce& e, int premier = 0)
{
    const Operande* o = f.operandes.data() + e.premier;
    for (int k = premier; k < e.nops; ++k) {
        if (!nombrevalide(f, o[k]))
            return false;
    }
    return true;
}

} // namespace Vexo::rapide
