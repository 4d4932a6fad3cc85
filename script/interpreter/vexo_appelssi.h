// The calls of CALL D, E, F and G whose numbers are of the plain shapes,
// made on the run loop's road of CALL A (vexo_rapide.cpp: appelersi) into
// the script found for the statement: each does what the routine of its
// shape (vexo_appelsrapides.cpp) does, down to the decoder's variables,
// with the block that holds the call's key entered with it.
#pragma once

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_bouclecourtef.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lecturelegere.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_tenus.h"

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo::rapide
{

// The script a call goes into, as the run loop found it: its head, its
// locals, its number; the SUBROUTINE of numbers that holds the call's
// literal key (nullptr when none does) and the number of it that holds it.
struct Destination {
    int32_t tete;
    int32_t locales;
    int16_t script;
    const Enonce* bloc;
    double cle;
};

// The run after the SUBROUTINE `bloc` of a call whose reads left adrdest
// at adr, that SUBROUTINE reading its number `cle`, which holds the call's
// literal key: apreslitteral written out (a call here costs more than it).
[[gnu::always_inline]] inline void apresbloc(int32_t adr, double cle, const Enonce* bloc)
{
    adrdest = adr;
    adrlocale = 0;
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    valnum = cle;
    ptrinstr = bloc->suivant;
}

// After the numbers of a call that went into a's script, when `bloc`: the
// SUBROUTINE a.bloc, which holds the call's literal key, reading its number
// (the call's reads leave adrdest, adr, and what an expression clears);
// else the call's last number o, read as v from the caller's locals at
// base, leaves them.
[[gnu::always_inline]] inline void apresappel(const Forme& f, const Operande& o, int32_t base,
                                              const Destination& a, bool bloc, double v, int32_t adr,
                                              bool expression)
{
    if (bloc) {
        if (expression) {
            indtextetab = 0;
            adrtableau = 0;
        }
        apresbloc(adr, a.cle, a.bloc);
        return;
    }
    apresnombres(f, o, base, v, adr, expression);
    ptrinstr = a.tete + tailleentete;
}

// A literal, a named variable or a local o whose kind has been checked (a
// variable that holds a number), read from the locals at base.
[[gnu::always_inline]] inline double valeurverifiee(const Operande& o, const uint8_t* m, int32_t base)
{
    if (o.tag == tagnombre)
        return o.valeur;
    const double v = o.tag == taglocale ? lire8(m, base + o.adresse) : valeurvariable(m, o.adresse);
    return o.moins ? -v : v;
}

// The two numbers that a CALL D or E of the plain shape (comparesplates)
// compares, and, when the decoder left their check to the run
// (platsverifies), its numbers after the first `entetes`: false, nothing
// read, when a named variable among them holds no number.
template <int entetes>
[[gnu::always_inline]] inline bool comparesplatslus(const Enonce& e, const Operande* o, int nops,
                                                    const uint8_t* m, int32_t base, double& x, double& y)
{
    if (!bouclef::valeurplate(o[1], m, base, x) || !bouclef::valeurplate(o[2], m, base, y))
        return false;
    if (e.court & platsverifies) {
        for (int k = entetes; k < nops; ++k) {
            if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
                return false;
        }
    }
    return true;
}

// What a CALL D or E of the plain shape leaves of its numbers read, x and y
// the two it compares: its code, x, y and (D) its script in tabargs; the
// answer is adrdest after them, the place of the last one that names one
// (Enonce::court), else adrdest as it was.
template <int entetes>
[[gnu::always_inline]] inline int32_t comparesplatsposes(const Enonce& e, const Operande* o, int32_t base,
                                                         double x, double y)
{
    tabargs[0] = o[0].valeur;
    tabargs[1] = x;
    tabargs[2] = y;
    if constexpr (entetes == 4)
        tabargs[3] = o[3].valeur;
    if (const int place = e.court & ~platsverifies; place != 0) {
        const Operande& p = o[place - 1];
        return p.tag == taglocale ? base + p.adresse : p.adresse;
    }
    return adrdest;
}

// What a CALL D, E, F or G read of its condition before anything was found
// for the call (appelersi): D and E the two numbers compared (x, y), F and
// G the last number tested (x); the place adrdest takes after them and
// whether an expression was among them.
struct Conditionlue {
    double x;
    double y;
    int32_t adr;
    bool expression;
};

// The comparison of a CALL D or E of a literal code (and D of a literal
// script) whose other numbers are all literals, named variables or locals
// (comparesplates), as appelcompareplatde works it out: -1, nothing
// changed, when a named variable holds no number; 0 when it does not hold,
// every number read but for nothing and the run after the statement as the
// call's own routine leaves it; 1 when it holds, the numbers compared in c.
template <int entetes>
[[gnu::always_inline]] inline int comparesplatstenus(const Forme& f, const Enonce& e, const Operande* o,
                                                     Conditionlue& c)
{
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    const int nops = e.nops;
    if (!comparesplatslus<entetes>(e, o, nops, m, base, c.x, c.y))
        return -1;
    if (comparerselon(e.cible & ~comparesplates, c.x, c.y))
        return 1;
    const int32_t adr = comparesplatsposes<entetes>(e, o, base, c.x, c.y);
    const Operande& l = o[nops - 1];
    apresnombres(f, l, base, valeurverifiee(l, m, base), adr, false);
    ptrinstr = e.suivant;
    return 0;
}

// The call of such a CALL D or E whose comparison of c held, into the
// script that the run loop found for it (a), as appelcompareplatde makes
// it: each number into its local as it is read (a later one may read what
// an earlier one wrote, E's locals being the caller's), and the run after
// it as apresappel leaves it.
template <int entetes, int N>
[[gnu::always_inline]] inline void appelcompareplat(const Forme& f, const Enonce& e, const Operande* o,
                                                    const Conditionlue& c, const Destination& a, bool bloc)
{
    uint8_t* m = mem();
    const int32_t base = baselocales;
    const int nops = N > 0 ? N : e.nops;
    const int32_t adr = comparesplatsposes<entetes>(e, o, base, c.x, c.y);
    const Operande& l = o[nops - 1];
    double dernier = 0;
    if (nops == entetes)
        dernier = valeurverifiee(l, m, base);
    const int32_t locales = a.locales;
    for (int k = entetes; k < nops; ++k) {
        dernier = valeurverifiee(o[k], m, base);
        ecrire8(m, locales + 8 * (k - entetes), dernier);
    }
    empiler(e.suivant, a.script, locales);
    apresappel(f, l, base, a, bloc, dernier, adr, false);
}

// The comparison of a CALL D or E of a literal code (and D of a literal
// script) whose other numbers are each read whole by their steps
// (comparesjoints: an expression among them, `MOD(i, 5)`), as
// appelcomparantde works it out: -1, nothing changed, when a named variable
// holds no number; 0 when it does not hold, the numbers after it read but
// for nothing (those before the last passed when they are no expression)
// and the run after the statement as the call's own routine leaves it; 1
// when it holds, what was read in c.
template <int entetes>
[[gnu::always_inline]] inline int comparejointstenus(const Forme& f, const Enonce& e, const Operande* o,
                                                     Conditionlue& c)
{
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    const int nops = e.nops;
    int32_t adr = adrdest;
    bool expression = false;
    double x, y;
    if (lireleger(f, o[1], m, base, adr, x, expression) <= 0 ||
        lireleger(f, o[2], m, base, adr, y, expression) <= 0)
        return -1;
    if (comparerselon(e.cible, x, y)) {
        c = Conditionlue{x, y, adr, expression};
        return 1;
    }
    double dernier = entetes == 4 ? o[3].valeur : y;
    if (e.court & suiteplate) {
        // The numbers after the comparison all plain: their named variables
        // checked, adrdest the place the last one that names one names.
        if (e.court & platsverifies) {
            for (int k = entetes; k < nops; ++k) {
                if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
                    return -1;
            }
        }
        if (const int place = e.court & placesuite; place != 0) {
            const Operande& p = o[place - 1];
            adr = p.tag == taglocale ? base + p.adresse : p.adresse;
        }
        if (nops > entetes)
            dernier = valeurverifiee(o[nops - 1], m, base);
    } else {
        for (int k = entetes; k < nops; ++k) {
            const Operande& p = o[k];
            if (k + 1 < nops && p.tag != tagexpression) {
                if (p.tag == tagvariable) {
                    if (!genrenumerique(m[p.adresse - 2]))
                        return -1;
                    adr = p.adresse;
                } else if (p.tag == taglocale) {
                    adr = base + p.adresse;
                }
                continue;
            }
            if (lireleger(f, p, m, base, adr, dernier, expression) <= 0)
                return -1;
        }
    }
    tabargs[0] = o[0].valeur;
    tabargs[1] = x;
    tabargs[2] = y;
    if constexpr (entetes == 4)
        tabargs[3] = o[3].valeur;
    apresnombres(f, o[nops - 1], base, dernier, adr, expression);
    ptrinstr = e.suivant;
    return 0;
}

// The call of such a CALL D or E whose comparison held (c), into the script
// that the run loop found for it (a), as appelcomparantde makes it: -1,
// nothing changed, when a named variable holds no number; else 1, each
// number into its local as it is read (a later one may read what an
// earlier one wrote, E's locals being the caller's; those written put back
// when one cannot be read), and the run after it as apresappel leaves it.
template <int entetes>
[[gnu::always_inline]] inline int appelcomparejoint(const Forme& f, const Enonce& e, const Operande* o,
                                                    const Conditionlue& c, const Destination& a, bool bloc)
{
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    const int nops = e.nops;
    int32_t adr = c.adr;
    bool expression = c.expression;
    double dernier = entetes == 4 ? o[3].valeur : c.y;
    if (e.court & suiteplate) {
        // The numbers after the comparison all plain: their named variables
        // checked before anything is written, adrdest the place the last
        // one that names one names.
        if (e.court & platsverifies) {
            for (int k = entetes; k < nops; ++k) {
                if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
                    return -1;
            }
        }
        if (const int place = e.court & placesuite; place != 0) {
            const Operande& p = o[place - 1];
            adr = p.tag == taglocale ? base + p.adresse : p.adresse;
        }
        uint8_t* w = mem();
        for (int k = entetes; k < nops; ++k) {
            dernier = valeurverifiee(o[k], w, base);
            ecrire8(w, a.locales + 8 * (k - entetes), dernier);
        }
    } else {
        const int32_t locales = a.locales;
        double anciennes[10];
        for (int k = entetes; k < nops; ++k) {
            const int i = k - entetes;
            if (lireleger(f, o[k], mem(), base, adr, dernier, expression) <= 0) {
                for (int j = 0; j < i; ++j)
                    ecrire8(mem(), locales + 8 * j, anciennes[j]);
                return -1;
            }
            uint8_t* w = mem();
            anciennes[i] = lire8(w, locales + 8 * i);
            ecrire8(w, locales + 8 * i, dernier);
        }
    }
    tabargs[0] = o[0].valeur;
    tabargs[1] = c.x;
    tabargs[2] = c.y;
    if constexpr (entetes == 4)
        tabargs[3] = o[3].valeur;
    empiler(e.suivant, a.script, a.locales);
    apresappel(f, o[nops - 1], base, a, bloc, dernier, adr, expression);
    return 1;
}

// testesplatstenus of a CALL F of two numbers tested that are both
// remainders (testesrestes), by its own road: the same answers, reads and
// writes, a remainder tested for 0 without dividing (vexo_retourssi.cpp).
// (Of CALL G, the code of the check in appelersi moved the routines after
// it.)
int testesrestesF(const Forme& f, const Enonce& e, const Operande* o, Conditionlue& c);

// Whether a CALL F or G of literals before the numbers tested, each of
// those a literal, a named variable, a local or a comparison of one with a
// literal (testesplats), or with `joints` a chain of joined steps too
// (testesjoints), calls, as appelsilegerde works it out: -1, nothing
// changed, when a named variable holds no number; 0 when the numbers tested
// do not say to call, the run after the statement as the call's own
// routine leaves it; 1 when they do, what was read in c.
template <int entetes, int N, bool joints = false>
[[gnu::always_inline]] inline int testesplatstenus(const Forme& f, const Enonce& e, const Operande* o,
                                                   Conditionlue& c)
{
    if constexpr (joints && N > 0 && entetes == 3) {
        if ((e.court & testesrestes) != 0)
            return testesrestesF(f, e, o, c);
    }
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    const int nops = N > 0 ? N : e.nops;
    int32_t adr = adrdest;
    bool chacun = true, un = false, compare = false;
    double v = 0;
    for (int k = entetes; k < nops; ++k) {
        const Operande& p = o[k];
        bool tenu;
        if (p.tag == tagexpression) {
            // The outcome of the comparison, or whether the chain's value is
            // not 0; its steps straight from the operand.
            const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
            const PasCalcul* s = f.rapides.data() + p.expression.rapide;
            compare = true;
            if (!joints || x.comparaison != 0) {
                if (s->sorte != Calcul::nombre)
                    adr = s->sorte == Calcul::locale ? base + s->adresse : s->adresse;
                const int r = tientcomparaison(s, x.comparaison, m, base);
                if (r < 0)
                    return -1;
                tenu = r != 0;
                v = r;
            } else {
                // A chain of joined steps (marquerappel: jointseul), tested
                // as nonnul tests it (written out: a second call of it in
                // appelersi has the compiler make it out of line, before the
                // run loop's code, which it moves).
                if (calculjointde<true>(s, x.nombrerapide, base, v) <= 0)
                    return -1;
                adr = destapres(x, base, adr, nullptr);
                tenu = !(v > -1 && v < 1);
            }
        } else {
            if (!lireplat(p, m, base, v, adr))
                return -1;
            tenu = nonnul(v);
        }
        chacun = chacun && tenu;
        un = un || tenu;
    }
    c = Conditionlue{v, 0, adr, compare};
    if ((e.cible & 1) != 0 ? chacun : un)
        return 1;
    for (int k = 0; k < entetes; ++k)
        tabargs[static_cast<std::size_t>(k)] = o[k].valeur;
    apresnombres(f, o[nops - 1], base, v, adr, compare);
    ptrinstr = e.suivant;
    return 0;
}

// The call of such a CALL F or G whose numbers tested (c) said to call,
// into the script that the run loop found for it (a), as appelsilegerde
// makes it: the block into V0, and the run after it as apresappel leaves
// it.
template <int entetes>
[[gnu::always_inline]] inline void appelsiplat(const Forme& f, const Enonce& e, const Operande* o,
                                               const Conditionlue& c, const Destination& a, bool bloc)
{
    for (int k = 0; k < entetes; ++k)
        tabargs[static_cast<std::size_t>(k)] = o[k].valeur;
    ecrire8(mem(), a.locales, static_cast<double>(e.cible >> 1));
    empiler(e.suivant, a.script, a.locales);
    apresappel(f, o[e.nops - 1], baselocales, a, bloc, c.x, c.adr, c.expression);
}

} // namespace Vexo::rapide
#pragma GCC visibility pop
