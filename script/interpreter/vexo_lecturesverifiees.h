// The reads of the verified routines of the storage letters with texts,
// which the run loop runs from their decoded statement: each operand
// checked before anything is read, then read as lireoperande reads it.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_chainesformes.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

// The verified routines lie after all the other code: the run loop and the
// routines it calls lie where they lay.
#define VEXO_STOCKAGE_VERIFIEE [[gnu::section(VEXO_APRES_PROPRES)]]

// A letter's verified routine, which runs `faire`, and its direct routine,
// which the run loop never calls in place of it. (Not templates: the
// compiler puts each instance of a template in a section of its own.)
#define VEXO_LETTRE_VERIFIEE(L, faire)                                                                       \
    VEXO_STOCKAGE_VERIFIEE bool lettre##L##verifiee(const Forme& f, const Enonce& e, const Operande* o)      \
    {                                                                                                        \
        return faire(f, e, o);                                                                               \
    }                                                                                                        \
    VEXO_STOCKAGE_VERIFIEE void lettre##L##directe(const Forme& f, const Enonce& e, const Operande* o)       \
    {                                                                                                        \
        lettre##L##verifiee(f, e, o);                                                                        \
    }

namespace Vexo
{
// STACK P and Q's verified routines of every shape their decoded statement
// takes (stack.cpp).
bool lettrePverifiee(const Forme& f, const Enonce& e, const Operande* o);
bool lettreQverifiee(const Forme& f, const Enonce& e, const Operande* o);
} // namespace Vexo

namespace Vexo::stockage
{

// The numbers o[0 .. n-1] worked out into v, nothing of the decoder's
// variables set (`expression` turned on when one is an expression); false
// when one cannot be read here (a variable that holds no number, an
// expression that reads an array element or a variable that holds no
// number). An expression is worked out by the decoded letters' reader
// (OperandesDecodes::valeur), whose routines are the run loop's: a copy
// of them here would lie among the handlers' code, before the run loop's.
[[gnu::always_inline]] inline bool nombresverifies(const Forme& f, const Operande* o, int n, double* v,
                                                   bool& expression)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    for (int k = 0; k < n; ++k) {
        const Operande& d = o[k];
        double x;
        switch (d.tag) {
        case tagnombre:
            v[k] = d.valeur;
            continue;
        case tagvariable:
            if (!rapide::genrenumerique(m[d.adresse - 2]))
                return false;
            x = rapide::valeurvariable(m, d.adresse);
            break;
        case taglocale:
            x = rapide::lire8(m, base + d.adresse);
            break;
        case tagexpression: {
            const Expression& e = f.expressions[static_cast<std::size_t>(d.adresse)];
            if (e.elements || !rapide::calculvalide(f, e, m))
                return false;
            expression = true;
            v[k] = OperandesDecodes(f, o, n, 0).valeur(k);
            continue;
        }
        default:
            v[k] = 0;
            continue;
        }
        v[k] = d.moins ? -x : x;
    }
    return true;
}

// One number of STACK J, K, L, P, Q and R worked out as lireoperande works it
// out, nothing of the decoder's variables set (`expression` turned on for
// an expression): a literal, a variable or a local (a minus or not), or a
// chain of a plain operand and at most three steps joined to their operands
// (`MOD(i * 7, 300) + 1`), worked out as the run loop works such chains out
// (calculjointde); false, with nothing changed, for a shape left to the
// letter's other road (an expression that is not such a chain, a variable
// that holds no number). With `reste`, the commonest position,
// `MOD(i * 7, 300) + 1`, has its steps applied straight on.
template <bool reste = true>
[[gnu::always_inline]] inline bool nombrejoint(const Forme& f, const Operande& d, const uint8_t* m,
                                               int32_t base, double& v, bool& expression)
{
    double x;
    switch (d.tag) {
    case tagnombre:
        v = d.valeur;
        return true;
    case tagvariable:
        if (!rapide::genrenumerique(m[d.adresse - 2]))
            return false;
        x = rapide::valeurvariable(m, d.adresse);
        break;
    case taglocale:
        x = rapide::lire8(m, base + d.adresse);
        break;
    case tagexpression: {
        const Expression& e = f.expressions[static_cast<std::size_t>(d.adresse)];
        const int n = e.nombrerapide;
        if (!e.chaine || e.elements || n < 2 || n > 5)
            return false;
        const PasCalcul* c = f.rapides.data() + e.rapide;
        double h;
        int r = rapide::operandeplain<true>(c[0], m, base, h);
        if (reste && n == 5 && c[1].sorte == Calcul::foisnombre && c[2].sorte == Calcul::restenombre &&
            c[3].sorte == Calcul::plusnombre) {
            if (r > 0)
                h = restelitteral(h * c[1].valeur, c[2].index, c[2].valeur) + c[3].valeur;
        } else {
            for (int k = 1; r > 0 && k < n - 1; ++k)
                r = rapide::pasjoint<true>(c[k], m, base, h);
        }
        if (r <= 0)
            return false;
        expression = true;
        v = h;
        return true;
    }
    default:
        v = 0;
        return true;
    }
    v = d.moins ? -x : x;
    return true;
}

// What reading the number operand o, of value v, leaves of the decoder's
// variables, as lirenombre leaves them (o a shape that nombrejoint reads).
[[gnu::always_inline]] inline void apreslu(const Forme& f, const Operande& o, int32_t base, double v)
{
    switch (o.tag) {
    case tagnombre:
        adrlocale = 0;
        typeoperande = typenombre;
        break;
    case tagvariable:
        adrlocale = 0;
        adrdest = o.adresse;
        adrvariable = o.adresse;
        typeoperande = typenombre;
        valnum = v;
        nomtableau = false;
        indtexte = 0;
        numnom = 0;
        return;
    case taglocale:
        adrdest = adrlocale = base + o.adresse;
        typeoperande = typelocale;
        break;
    case tagexpression:
        rapide::apresplatlue(f.expressions[static_cast<std::size_t>(o.adresse)], base, v);
        return;
    default: // the empty operand
        adrlocale = 0;
        typeoperande = 0;
        break;
    }
    adrvariable = 0;
    valnum = v;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
}

// What reading those numbers leaves that the text operand `texte` read
// after them keeps: adrdest from the last one that names a place (a text
// local names none), adrtableau and indtextetab cleared after an expression.
[[gnu::always_inline]] inline void apresnombres(const Forme& f, const Operande* o, int n, bool expression,
                                                const Operande& texte)
{
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    if (texte.tag != taglocale)
        return;
    int32_t adr = adrdest;
    for (int k = 0; k < n; ++k)
        adr = rapide::adressesuivie(f, o[k], baselocales, adr);
    adrdest = adr;
}

// Two numbers checked (the text operand's slot checked before) and kept
// truncated in tabargs, what reading them leaves that the text read after
// them keeps set; false, nothing changed, when one cannot be read here.
[[gnu::always_inline]] inline bool deuxnombresverifies(const Forme& f, const Operande* o)
{
    double v[2];
    bool expression = false;
    if (!nombresverifies(f, o, 2, v, expression))
        return false;
    ++evenementsexternes;
    tabargs[0] = std::trunc(v[0]);
    tabargs[1] = std::trunc(v[1]);
    apresnombres(f, o, 2, expression, o[2]);
    return true;
}

// The slot of the text operand o[k]: a literal (-1), a text variable that
// no element binding holds, a text local, an element of a text table whose
// indices its table takes (found by the decoded letters' reader, whose
// routines are the run loop's); false when it cannot be read here.
[[gnu::always_inline]] inline bool textelisible(const Forme& f, const Operande* o, int k, int32_t& slot)
{
    if (o[k].tag == tagindexee)
        return OperandesDecodes(f, o, k + 1, 0).slotdetexte(k, slot);
    return rapide::slottexte(rapide::mem(), o[k], slot);
}

// The slot of a text place: a text local, or a named text variable that no
// element binding holds; false for another operand, or for slot 0.
[[gnu::always_inline]] inline bool placetexte(const Operande& d, int32_t& slot)
{
    return (d.tag == tagvariable || (d.tag == taglocale && d.n >= 10)) &&
           rapide::slottexte(rapide::mem(), d, slot) && slot > 0 && slot < nbvartextes;
}

// What reading the text operand d, of slot `slot`, in text mode leaves of
// the decoder's variables (after an element, its table in adrtableau), its
// text aside.
[[gnu::always_inline]] inline void aprestexte(const Forme& f, const Operande& d, int32_t slot)
{
    const int32_t base = baselocales;
    if (d.tag == tagindexee) {
        adrdest = rapide::adressede<true>(f, d, base, adrdest);
        rapide::apresderniere<true>(f, rapide::mem(), d, base, slot);
        adrtableau = rapide::nomelement(d);
    } else {
        adrdest = rapide::adressetexte(d, adrdest);
        rapide::apresdernieretexte(rapide::mem(), d);
    }
}

// The same, its text then in valtexte.
[[gnu::always_inline]] inline void liretexteverifie(const Forme& f, const Operande& d, int32_t slot)
{
    aprestexte(f, d, slot);
    valtexte.assign(rapide::texteslot(f, d, slot));
}

// The text place `place` read in text mode (its decoder's variables set by
// aprestexte before): its old text into valtexte, and t written there as
// rendretexte writes it, or the place left as it is when not `ecrire`.
[[gnu::always_inline]] inline void rendreplace(std::string& place, bool ecrire, const char* t, std::size_t n)
{
    if (!ecrire) {
        valtexte.assign(place);
        return;
    }
    valtexte.swap(place);
    place.assign(t, n);
}

} // namespace Vexo::stockage
