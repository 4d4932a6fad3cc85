// The numbers of a CALL A or a RETURN A of the short kinds, as steps worked
// out once when decoding (compilercourts, vexo_appelsrapides.cpp): each
// number read as Lus::lire reads it and written at once into its local, so
// that a later number reads what an earlier one wrote (a script's return
// into itself). Include after vexo_lecture.h.
#pragma once

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_relais.h"

namespace Vexo::rapide
{

// The steps (PasCourt::sorte). A number is its first value (nombre,
// locale ...), then its joined steps, then `ecrire` when it has a local to
// go to; the named variables' checks come before every number.
// clang-format off
enum class Court : uint8_t {
    verifier,                    // index: a named variable that must hold a number
    nombre, locale, localemoins, variable, variablemoins,
    plusnombre, pluslocale, moinsnombre, moinslocale, foisnombre, foislocale, divisenombre, diviselocale,
    restenombre,                 // MOD by a whole literal (index), valeur when the value is not whole
    joint,                       // index: another joined step, in Forme::rapides (pasjoint)
    ecrire,                      // index: the local's offset from the first one
    garder,                      // ecrire, the local's value kept until the numbers are all read
    // An element read aside (g) for the value worked on: its index, then the element of the array
    // whose name's value area is index; elementh takes the value worked on as its index.
    indicenombre, indicevariable, indicelocale, elementg, elementh,
    plusg, moinsg, foisg, diviseg, // the value worked on with the element read aside
    argument,                    // index: k, the value worked on is tabargs[k] (a call's comparison)
    argumentnombre,              // index: k, the literal is tabargs[k]
    argumentlocale,              // index: a local's 8 n, written into tabargs[k] (k in lu.locale)
    // A call's literal code (in `expression`), a local (index: its 8 n) and a literal (valeur) into
    // tabargs[0 .. 2].
    argumentslocale,
    // A call's comparison of tabargs[1] with tabargs[2], by its code (selon: the code in tabargs[0]):
    // the last step when it does not hold.
    egal, different, inferieur, auplus, superieur, aumoins, selon,
    ecrirenombre,                // the literal worked on, written as ecrire writes it
    // A step that ends a number, then ecrire, when no element is read: a local (index: its 8 n;
    // lu.locale: the offset ecrire's index is), a literal added (index: ecrire's).
    localeecrire, plusnombreecrire,
    fin
};
// clang-format on

// Runs the steps from p: the numbers read into the locals from `locales`,
// the locals read from `base`; v the last number's value, t where the last
// element read lies. The last step then, nullptr, having changed nothing,
// when a named variable holds no number or an element refuses its index;
// the comparison's step when a call's comparison does not hold (the
// numbers before it in tabargs, nothing else written). (Each step goes to
// the next from its own jump, which the processor foresees for each step
// apart: vexo_appelsrapides.cpp.)
// With `elements` false, steps that read no element (t left as it was).
template <bool elements>
const PasCourt* lirecourts(const Forme& f, const PasCourt* p, int32_t base, int32_t locales, double& v,
                           Traces& t);

// adrdest after the numbers whose last step is `fin`, read from `base` (t:
// where the last element read lies).
[[gnu::always_inline]] inline int32_t adressecourts(const PasCourt& fin, int32_t base)
{
    return fin.apres == Apres::aucune ? adrdest : fin.apres == Apres::locale ? base + fin.index : fin.index;
}
[[gnu::always_inline]] inline int32_t adressecourts(const PasCourt& fin, int32_t base, const Traces& t)
{
    switch (fin.apres) {
    case Apres::aucune:
        return adrdest;
    case Apres::locale:
        return base + fin.index;
    case Apres::connue:
        return fin.index;
    default:
        return t.adresse;
    }
}
// The decoder's variables as the numbers whose last step is `fin`, read
// from `base`, leave them, v being the last one's value and t where the
// last element read lies (what apreslecture leaves of that number, worked
// out when decoding).
template <bool elements>
[[gnu::always_inline]] inline void laissercourts(const PasCourt& fin, int32_t base, double v, const Traces& t)
{
    adrdest = elements ? adressecourts(fin, base, t) : adressecourts(fin, base);
    if (fin.expression) {
        indtextetab = 0;
        adrtableau = elements && fin.expression == 2 ? t.tableau : 0;
    }
    adrlocale = fin.lu.locale >= 0 ? base + fin.lu.locale : elements && fin.lu.locale == -2 ? t.adresse : 0;
    adrvariable = fin.lu.variable;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = fin.type;
    valnum = v;
}

// Where the steps that read no element leave nothing.
[[gnu::visibility("hidden")]] extern Traces sanstraces;

// The steps from p past those that check a named variable holds a number,
// or nullptr when one holds none.
[[gnu::always_inline]] inline const PasCourt* apresverifications(const uint8_t* m, const PasCourt* p)
{
    for (; static_cast<Court>(p->sorte) == Court::verifier; ++p) {
        if (!genrenumerique(m[p->index - 2]))
            return nullptr;
    }
    return p;
}

// The numbers whose steps start at p run into the locals at `locales`, and
// the decoder's variables left as they leave them: false, having changed
// nothing, when a named variable holds no number or an element refuses its
// index. (With `elements` false, steps that read no element.)
template <bool elements>
[[gnu::always_inline]] inline bool rendrecourts(const Forme& f, const PasCourt* p, int32_t base,
                                                int32_t locales)
{
    double v;
    Traces lues;
    Traces& t = elements ? lues : sanstraces;
    const PasCourt* fin = lirecourts<elements>(f, p, base, locales, v, t);
    if (!fin)
        return false;
    laissercourts<elements>(*fin, base, v, t);
    return true;
}
// The same for steps of either kind, by the kind their first one gives.
[[gnu::always_inline]] inline bool rendrecourtsselongenre(const Forme& f, const PasCourt* p, int32_t base,
                                                          int32_t locales)
{
    return p->type == 1 ? rendrecourts<true>(f, p, base, locales) : rendrecourts<false>(f, p, base, locales);
}

// The numbers of a CALL A of a literal script that have their steps
// (Enonce::cible) read into the locals at `locales`: the call's reads leave
// adrdest (and what reading an expression clears). False, having changed
// nothing, when a named variable holds no number. (The decoder gives CALL A
// no numbers that read elements.)
[[gnu::always_inline]] inline bool appelcourtslus(const Forme& f, const Enonce& e, int32_t locales)
{
    const PasCourt* p = apresverifications(mem(), f.courts.data() + e.cible);
    if (!p)
        return false;
    const int32_t base = baselocales;
    double v;
    Traces t;
    const PasCourt* fin = lirecourts<false>(f, p, base, locales, v, t);
    adrdest = adressecourts(*fin, base);
    if (fin->expression) {
        indtextetab = 0;
        adrtableau = 0;
    }
    return true;
}
// After them, the call into the script of number `script` whose locals are
// at `locales`, below the depth limit, then through the SUBROUTINE of
// numbers at its first statement, known to hold the call's literal key
// `cle`, the run after it at `apres`: the SUBROUTINE reading its number
// leaves the rest.
[[gnu::always_inline]] inline void entrerbloccourt(const Enonce& e, int32_t locales, int16_t script,
                                                   double cle, int32_t apres)
{
    empiler(e.suivant, script, locales);
    apreslitteral(cle);
    ptrinstr = apres;
}
// Or, for blocappelde<true> to run the block's statements from, the frame
// written where the call pushes it but not pushed (the depth, script and
// locals the caller's still, the script and locals it pushes in
// rapide::attente), the SUBROUTINE's reading and ptrinstr not made.
[[gnu::always_inline]] inline void attendrebloccourt(const Enonce& e, int32_t locales, int16_t script)
{
    pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{e.suivant, scriptexec, baselocales};
    rapide::attente.locales = locales;
    rapide::attente.script = script;
}
// Both: CALL A of a literal script whose numbers have their steps into a
// block that holds its key.
[[gnu::always_inline]] inline bool appelcourtsbloc(const Forme& f, const Enonce& e, int32_t locales,
                                                   int16_t script, double cle, int32_t apres)
{
    if (!appelcourtslus(f, e, locales))
        return false;
    entrerbloccourt(e, locales, script, cle, apres);
    return true;
}

// The live form of the caller that a RETURN A below depth 0 goes back to, or
// nullptr.
[[gnu::always_inline]] inline const Forme* formeappelant()
{
    return formevivante(pileappels[static_cast<std::size_t>(profappel)].script);
}

// The first step's PasCourt::type of the steps of a RETURN A that hands
// nothing over, of one number that is a literal, a local or a named
// variable (its minus with it): its check when a variable, its value, then
// `ecrire` into V0 and `fin`. (Steps that read no element, run as those of
// type 0 elsewhere.)
inline constexpr uint8_t retourplat = 2;

// Those steps from p, their locals read from `base`, run into the locals at
// `locales`, as rendrecourts runs them, without their runner, the decoder's
// variables left as laissercourts leaves them after that one number: false,
// having changed nothing, when the variable holds no number.
[[gnu::always_inline]] inline bool rendreplatde(const PasCourt* p, uint8_t* m, int32_t base, int32_t locales)
{
    if (static_cast<Court>(p->sorte) == Court::verifier) {
        if (!genrenumerique(m[p->index - 2]))
            return false;
        ++p;
    }
    double v;
    const auto sorte = static_cast<Court>(p->sorte);
    if (sorte == Court::locale || sorte == Court::localemoins) {
        const int32_t a = base + p->index;
        v = lire8(m, a);
        v = sorte == Court::localemoins ? -v : v;
        adrdest = a;
        adrlocale = a;
        adrvariable = 0;
        typeoperande = typelocale;
    } else if (sorte == Court::nombre) {
        v = p->valeur;
        adrlocale = 0;
        adrvariable = 0;
        typeoperande = typenombre;
    } else { // variable, variablemoins
        v = valeurvariable(m, p->index);
        v = sorte == Court::variablemoins ? -v : v;
        adrdest = p->index;
        adrlocale = 0;
        adrvariable = p->index;
        typeoperande = typenombre;
    }
    ecrire8(m, locales, v);
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    valnum = v;
    return true;
}
// The same from the running script's locals.
[[gnu::always_inline]] inline bool rendreplat(const PasCourt* p, int32_t locales)
{
    return rendreplatde(p, mem(), baselocales, locales);
}

// The first step's PasCourt::type of the steps of a RETURN A that hands
// nothing over, of one expression that is a literal or a local and one step
// joined to a literal or a local (`V3 + 1`, `V1 * V1`), one of them a
// local: that value, the operator's step (plusnombreecrire, or another then
// `ecrire` into V0), then `fin`, which leaves adrdest at a local's place.
// (Steps that read no element and no named variable, run as those of type
// 0 elsewhere.)
inline constexpr uint8_t retourcalcul = 3;

// Those steps from p, their locals read from `base`, run into the locals at
// `locales`, as rendrecourts runs them, without their runner.
[[gnu::always_inline]] inline void rendrecalculde(const PasCourt* p, uint8_t* m, int32_t base,
                                                  int32_t locales)
{
    double h = static_cast<Court>(p[0].sorte) == Court::locale ? lire8(m, base + p[0].index) : p[0].valeur;
    const PasCourt& o = p[1];
    const auto sorte = static_cast<Court>(o.sorte);
    const PasCourt* fin = p + 3;
    switch (sorte) {
    case Court::plusnombreecrire:
        h += o.valeur;
        fin = p + 2;
        break;
    case Court::plusnombre:
        h += o.valeur;
        break;
    case Court::pluslocale:
        h += lire8(m, base + o.index);
        break;
    case Court::moinsnombre:
        h -= o.valeur;
        break;
    case Court::moinslocale:
        h -= lire8(m, base + o.index);
        break;
    case Court::foisnombre:
        h *= o.valeur;
        break;
    case Court::foislocale:
        h *= lire8(m, base + o.index);
        break;
    case Court::divisenombre:
        h /= o.valeur;
        break;
    default: // diviselocale
        h /= lire8(m, base + o.index);
        break;
    }
    ecrire8(m, locales, h);
    // What laissercourts leaves after such an expression, which names a
    // local's place and reads no variable (compilercourts checks it).
    apresexpressionplate(base + fin->index, fin->lu.locale >= 0 ? base + fin->lu.locale : 0, h);
}

// The same from the running script's locals (kept out of the run loop, where
// its code would move the loop's other roads about and slow some of them).
[[gnu::noinline]] inline void rendrecalcul(const PasCourt* p, int32_t locales)
{
    rendrecalculde(p, mem(), baselocales, locales);
}

// The same from the locals at `base` (for blocappelde, whose locals may not
// be the running script's yet).
[[gnu::noinline]] inline void rendrecalculsur(const PasCourt* p, int32_t base, int32_t locales)
{
    rendrecalculde(p, mem(), base, locales);
}

// retourA, its common case run here: numbers that have their steps and read
// no element, of a RETURN A that hands nothing over, back into a caller
// that has its live form.
[[gnu::always_inline]] inline int retourparetapes(const Forme& f, const Enonce& e)
{
    if (e.aux != retourrelais && e.cible != aucunenonce && profappel != 0) {
        const PasCourt* p = f.courts.data() + e.cible;
        if (p->type == 0) {
            if (const Forme* g = formeappelant())
                return rendrecourts<false>(f, p, baselocales, g->tete + EnteteScript::locales) ? 1 : -1;
        } else if (p->type == retourplat) {
            if (const Forme* g = formeappelant())
                return rendreplat(p, g->tete + EnteteScript::locales) ? 1 : -1;
        } else if (p->type == retourcalcul) {
            if (const Forme* g = formeappelant()) {
                rendrecalcul(p, g->tete + EnteteScript::locales);
                return 1;
            }
        }
    }
    return retourA(f, e);
}

} // namespace Vexo::rapide
