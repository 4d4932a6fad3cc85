// CALL D and E whose numbers hold chains of joined steps with FIX among
// them, or longer than the light shapes (`FIX(V1 / 10)`, `V1 * 2 + 3 - k`),
// run from their decoded statements by their steps (etapestronquees,
// vexo_appelsrapides.h); CALL B of four or five numbers into the running
// script (appelnombreux). In a file of its own, its routines in the section
// of the calls' worked-out roads after all the interpreter's other code
// (VEXO_APPELS_CALCULES, CALL B's after them in VEXO_APPELS_NOMBREUX, those
// of the shape appelelements in VEXO_APPELS_ELEMENTS): the routines of the
// calls' sections, and their order, stay as they were.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "script/interpreter/vexo_affectations.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_courts.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lecturelegere.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo::rapide
{
namespace
{
// A number of the CALL D or E of the shape etapestronquees: a chain that
// reads no element, of a literal, a named variable or a local and steps
// that pasjoint runs or FIX (tronquee), else a number lireleger reads.
[[gnu::noinline, gnu::section(VEXO_APPELS_CALCULES)]] bool chainetronquee(const Forme& f, const Operande& o)
{
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    if (x.elements || x.effets || x.comparaison != 0 || x.nombrerapide < 2)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    if (c[0].sorte != Calcul::nombre && c[0].sorte != Calcul::variable && c[0].sorte != Calcul::locale)
        return false;
    for (int k = 1; k + 1 < x.nombrerapide; ++k) {
        if (!pasjoignant(c[k].sorte) && !(c[k].sorte == Calcul::fonction1 && c[k].n == 1))
            return false;
    }
    return c[x.nombrerapide - 1].sorte == Calcul::fin;
}
[[gnu::noinline, gnu::section(VEXO_APPELS_CALCULES)]] bool nombretronque(const Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return o.tag == tagnombre || o.tag == tagvariable || o.tag == taglocale || o.tag == 0;
    if (f.expressions[static_cast<std::size_t>(o.adresse)].comparaison != 0)
        return true;
    return chainetronquee(f, o);
}

// A number of that shape read as lireleger reads it (its answers), a chain
// by its steps one after another.
[[gnu::always_inline]] inline int liretronque(const Forme& f, const Operande& o, const uint8_t* m,
                                              int32_t base, int32_t& adr, double& v, bool& expression)
{
    if (o.tag != tagexpression)
        return lireleger(f, o, m, base, adr, v, expression);
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    if (x.comparaison != 0)
        return lireleger(f, o, m, base, adr, v, expression);
    expression = true;
    const PasCalcul* c = f.rapides.data() + o.expression.rapide;
    double h;
    if (const int r = operandeplain<true>(*c, m, base, h); r <= 0)
        return r;
    // (The steps of literals first, each by a test of its own: this file
    // has no tables of jumps.)
    for (++c; c->sorte != Calcul::fin; ++c) {
        const Calcul s = c->sorte;
        if (s == Calcul::fonction1)
            h = tronquer(h);
        else if (s == Calcul::divisenombre)
            h /= c->valeur;
        else if (s == Calcul::restenombre)
            h = restelitteral(h, c->index, c->valeur);
        else if (s == Calcul::plusnombre)
            h += c->valeur;
        else if (s == Calcul::moinsnombre)
            h -= c->valeur;
        else if (s == Calcul::foisnombre)
            h *= c->valeur;
        else if (const int r = pasjoint<true>(*c, m, base, h); r <= 0)
            return r;
    }
    v = h;
    adr = destapres(x, base, adr, nullptr);
    return 1;
}

// appelcomparetronqueD and E, as appelcomparecourtde makes them: the
// comparison's numbers read and compared; when it does not hold, the
// numbers after it read but for nothing (those before the last passed when
// they are no expression); when it holds, each into its local as it is
// read, those written put back when one cannot be read here (-1, the byte
// path), then into the SUBROUTINE that holds the literal key, known when
// decoding, else into the one the run finds for the key.
template <int entetes>
[[gnu::always_inline]] inline int appelcomparetronquede(const Forme& f, const Enonce& e, int32_t tete,
                                                        int16_t script, const Forme& g, const Enonce* bloc)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int nops = e.nops;
    const int32_t base = baselocales;
    const uint8_t* m = mem();
    int32_t adr = adrdest;
    bool expression = false;
    // (A literal code's comparison worked out when decoding: the step's
    // `expression`, else 6.)
    const PasCourt* r = f.courts.data() + e.cible;
    const int comparaison = r->expression;
    double v[entetes];
    if (comparaison < 6)
        v[0] = o[0].valeur;
    else if (liretronque(f, o[0], m, base, adr, v[0], expression) <= 0)
        return -1;
#pragma GCC unroll 4
    for (int k = 1; k < entetes; ++k) {
        if (liretronque(f, o[k], m, base, adr, v[k], expression) <= 0)
            return -1;
    }
    const int32_t locales = tete + EnteteScript::locales;
    double dernier = v[entetes - 1];
    if (!(comparaison < 6 ? comparerselon(comparaison, v[1], v[2]) : comparercode(v[0], v[1], v[2]))) {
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
            if (liretronque(f, p, m, base, adr, dernier, expression) <= 0)
                return -1;
        }
        std::copy_n(v, entetes, tabargs.begin());
        apresnombres(f, o[nops - 1], base, dernier, adr, expression);
        ptrinstr = e.suivant;
        return 0;
    }
    if (r->lu.locale == 0) {
        // None of them reads a named variable (the step's lu.locale 0):
        // none can refuse to be read.
        uint8_t* w = mem();
        for (int k = entetes; k < nops; ++k) {
            liretronque(f, o[k], w, base, adr, dernier, expression);
            ecrire8(w, locales + 8 * (k - entetes), dernier);
        }
    } else {
        double anciennes[10];
        for (int k = entetes; k < nops; ++k) {
            const int i = k - entetes;
            if (liretronque(f, o[k], mem(), base, adr, dernier, expression) <= 0) {
                for (int j = 0; j < i; ++j)
                    ecrire8(mem(), locales + 8 * j, anciennes[j]);
                return -1;
            }
            uint8_t* w = mem();
            anciennes[i] = lire8(w, locales + 8 * i);
            ecrire8(w, locales + 8 * i, dernier);
        }
    }
    std::copy_n(v, entetes, tabargs.begin());
    if (bloc && &g == &f && r->index >= 0) {
        // Into the running script's SUBROUTINE whose number, known when
        // decoding, holds the literal key: it reads that number last, over
        // what the call's last number left but adrdest.
        if (expression) {
            indtextetab = 0;
            adrtableau = 0;
        }
        adrdest = adr;
        empiler(e.suivant, script, locales);
        apreslitteral(g.operandes[bloc->premier + r->index].valeur);
        ptrinstr = bloc->suivant;
        return 2;
    }
    apresnombres(f, o[nops - 1], base, dernier, adr, expression);
    empiler(e.suivant, script, locales);
    // Through the SUBROUTINE of numbers at the called script's start, or
    // the one further on that holds the key written into V0, as entrerbloc
    // runs it with the call: 2 + how far on it lies; else 1, the run at
    // that first statement.
    if (bloc) {
        if (const Enonce* s = entrerbloc(g, bloc))
            return 2 + static_cast<int>(s - bloc);
    }
    ptrinstr = tete + tailleentete;
    return 1;
}

// An element of one plain index, then steps joined to their operands
// (`tn[d] - 1`, `tb[d]`), worked out as calculerelements works it out: its
// value in v, where it lies in t; false, having changed nothing, for
// another shape, an element refused or a named variable that holds no
// number.
[[gnu::always_inline]] inline bool elementjoints(const Forme& f, const Expression& x, int32_t base, double& v,
                                                 Traces& t)
{
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const int n = x.nombrerapide;
    const uint8_t* m = mem();
    if (n < 2 || c[n - 1].sorte != Calcul::fin)
        return false;
    double h;
    Traces u;
    int pris;
    if (!elementjoint<true, 1>(c, m, base, h, u, pris))
        return false;
    for (int k = 1; k < n - 1; ++k) {
        if (pasjoint<true>(c[k], m, base, h) <= 0)
            return false;
    }
    v = h;
    t = u;
    return true;
}

// Lus::lire of the numbers of the other shapes, out of the call's code.
[[gnu::noinline, gnu::section(VEXO_APPELS_NOMBREUX)]] bool lirenombrelent(const Forme& f, const Operande& o,
                                                                          int32_t base, Lus& l)
{
    return l.lire(f, o, base);
}

// A number of appelnombreux read into l as Lus::lire reads it: a chain of
// steps without elements of four steps at most by calculjointde, one that
// formeindexee accepts by calculindexe (`st[d - 1] - 2`), both as
// calculchaine would work them out, an element of one plain index and
// joined steps by elementjoints; any other through Lus::lire.
[[gnu::always_inline]] inline bool lirenombreux(const Forme& f, const Operande& o, int32_t base, Lus& l)
{
    if (o.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (x.chaine && x.comparaison == 0) {
            const PasCalcul* c = f.rapides.data() + o.expression.rapide;
            const int n = x.nombrerapide;
            int r = 0;
            if (!x.elements && n <= 4)
                r = calculjointde<true>(c, n, base, l.v);
            else if (formeindexee(c, n))
                r = calculindexe<true>(c, n, base, l.v, l.t);
            if (r < 0)
                return false;
            if (r > 0) {
                indtextetab = 0;
                adrtableau = x.elements ? l.t.tableau : 0;
                l.adr = destapres(x, base, l.adr, &l.t);
                l.dernier = &o;
                return true;
            }
        } else if (x.elements && x.comparaison == 0 && elementjoints(f, x, base, l.v, l.t)) {
            indtextetab = 0;
            adrtableau = l.t.tableau;
            l.adr = destapres(x, base, l.adr, &l.t);
            l.dernier = &o;
            return true;
        }
        return lirenombrelent(f, o, base, l);
    }
    return l.lire(f, o, base);
}

// appelnombreux of N numbers, as appelsurplacede makes it: each number into
// its local as it is read; one that cannot be read here puts back the
// locals written before it (the running script's own, which a later number
// may read). (The loop is not unrolled: the reader of each number five
// times over made the code four times as large, and slower.)
template <int N>
[[gnu::always_inline]] inline int appelnombreuxde(const Forme& f, const Enonce& e, int32_t tete,
                                                  int16_t script, const Forme& g, const Enonce* bloc,
                                                  const Operande* cle)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    const int32_t locales = tete + EnteteScript::locales;
    Lus l(adrdest);
    double anciennes[N];
#pragma GCC unroll 1
    for (int k = 0; k < N; ++k) {
        if (!lirenombreux(f, o[k], base, l)) {
            for (int j = 0; j < k; ++j)
                ecrire8(mem(), locales + 8 * j, anciennes[j]);
            return -1;
        }
        uint8_t* m = mem();
        anciennes[k] = lire8(m, locales + 8 * k);
        ecrire8(m, locales + 8 * k, l.v);
    }
    empiler(e.suivant, script, locales);
    if (cle) {
        // The SUBROUTINE reads its number last: the call's reads leave
        // adrdest, and what reading an expression clears, only.
        adrdest = l.adr;
        apreslitteral(cle->valeur);
        ptrinstr = bloc->suivant;
        return 2;
    }
    if (bloc) {
        const Operande* c = g.operandes.data() + bloc->premier;
        const double v0 = lire8(mem(), locales);
        for (int j = 0; j < bloc->nops; ++j) {
            if (tientcle(c[j], v0)) {
                adrdest = l.adr;
                apreslitteral(c[j].valeur);
                ptrinstr = bloc->suivant;
                return 2;
            }
        }
    }
    l.finir(f, base);
    ptrinstr = tete + tailleentete;
    return 1;
}
// The steps of CALL B of the shape appelelements (PasCourt::sorte), which
// marquerappelselements makes from those of compilercourts after the
// named variables' checks (Court::verifier, kept as they are): each number
// its first value, its joined steps, then where it goes.
// clang-format off
enum class Pris : uint8_t {
    verifier = static_cast<uint8_t>(Court::verifier),
    nombre, locale, localemoins, variable, variablemoins,
    // An element of one index, the array's value area in index: of a local's (lu.locale: its
    // 8 n) or a named variable's (lu.locale: its value area) value, of the value worked on.
    elementlocale, elementvariable, elementh,
    plusnombre, pluslocale, moinsnombre, moinslocale, foisnombre, foislocale, divisenombre, diviselocale,
    restenombre, // MOD by a whole literal (index), valeur when the value is not whole
    joint,       // index: another joined step, in Forme::rapides (pasjoint)
    poser,       // index: the local's offset, written once every number is read
    garder,      // index: the local's offset, written at once, what it held kept
    fin          // what the numbers leave, as compilercourts's last step
};
// clang-format on

// appelnombreux of the shape appelelements, as appelnombreuxde makes it:
// its named variables checked first (-1, nothing changed, when one holds no
// number), then each number read by its steps into its local (-1, nothing
// changed, when an element refuses its index); into the running script's
// SUBROUTINE whose number, known when decoding, holds the call's literal
// key, else into bloc when one of its numbers holds the key written, the
// call's reads leaving adrdest and what reading an expression clears, the
// SUBROUTINE reading its number the rest; else 1, at the called script's
// first statement, the decoder's variables as the last number read leaves
// them. (Enonce::cible's step: the key's place in index, -1 when unknown;
// the count of numbers in `type`; `expression` 1 when no number reads a
// local that one before it writes, so that each is written once all are
// read, poser.)
[[gnu::noinline, gnu::section(VEXO_APPELS_ELEMENTS)]] int appelelementslu(const Forme& f, const Enonce& e,
                                                                          int32_t tete, int16_t script,
                                                                          const Forme& g, const Enonce* bloc)
{
    const PasCourt* r = f.courts.data() + e.cible;
    uint8_t* m = mem();
    const PasCourt* p = apresverifications(m, r + 1);
    if (!p)
        return -1;
    const int32_t base = baselocales;
    const int32_t locales = tete + EnteteScript::locales;
    double h = 0;
    // The numbers' values (poser), or what the locals written held (garder).
    double valeurs[5];
    int gardees = 0;
    Traces t;
    int32_t a;
    // (Each step goes to the next from its own jump: the interpreter's
    // files are built without tables of jumps for their switches. Its table
    // holds each step's place from `fin`, laid after the routine in its own
    // section (VEXO_APPELS_ELEMENTS_ETAPES): a table of addresses among the
    // data relocated at start moved the run loop's tables of its labels by a
    // part of a page, one among the read-only data the tables after it.)
    // clang-format off
#define VEXO_PRIS_PLACE(etape) static_cast<int32_t>(static_cast<char*>(&&etape) - static_cast<char*>(&&fin))
    [[gnu::section(VEXO_APPELS_ELEMENTS_ETAPES)]] static const int32_t etapes[] = {
        0, VEXO_PRIS_PLACE(nombre), VEXO_PRIS_PLACE(locale), VEXO_PRIS_PLACE(localemoins), VEXO_PRIS_PLACE(variable),
        VEXO_PRIS_PLACE(variablemoins), VEXO_PRIS_PLACE(elementlocale), VEXO_PRIS_PLACE(elementvariable), VEXO_PRIS_PLACE(elementh),
        VEXO_PRIS_PLACE(plusnombre), VEXO_PRIS_PLACE(pluslocale), VEXO_PRIS_PLACE(moinsnombre), VEXO_PRIS_PLACE(moinslocale),
        VEXO_PRIS_PLACE(foisnombre), VEXO_PRIS_PLACE(foislocale), VEXO_PRIS_PLACE(divisenombre), VEXO_PRIS_PLACE(diviselocale),
        VEXO_PRIS_PLACE(restenombre), VEXO_PRIS_PLACE(joint), VEXO_PRIS_PLACE(poser), VEXO_PRIS_PLACE(garder), 0};
    // clang-format on
    static_assert(std::size(etapes) == static_cast<std::size_t>(Pris::fin) + 1);
#undef VEXO_PRIS_PLACE
#define VEXO_PRIS goto*(static_cast<char*>(&&fin) + etapes[p->sorte])
#define VEXO_PRIS_SUIVANT                                                                                    \
    ++p;                                                                                                     \
    VEXO_PRIS
    VEXO_PRIS;
nombre:
    h = p->valeur;
    VEXO_PRIS_SUIVANT;
locale:
    h = lire8(m, base + p->index);
    VEXO_PRIS_SUIVANT;
localemoins:
    h = -lire8(m, base + p->index);
    VEXO_PRIS_SUIVANT;
variable:
    h = valeurvariable(m, p->index);
    VEXO_PRIS_SUIVANT;
variablemoins:
    h = -valeurvariable(m, p->index);
    VEXO_PRIS_SUIVANT;
elementlocale:
    h = lire8(m, base + p->lu.locale);
    goto elementh;
elementvariable:
    h = valeurvariable(m, p->lu.locale);
elementh:
    a = placeelement1(m, p->index, h);
    if (a == 0)
        goto refus;
    h = lire8(m, a);
    t.adresse = a;
    t.tableau = p->index;
    VEXO_PRIS_SUIVANT;
plusnombre:
    h += p->valeur;
    VEXO_PRIS_SUIVANT;
pluslocale:
    h += lire8(m, base + p->index);
    VEXO_PRIS_SUIVANT;
moinsnombre:
    h -= p->valeur;
    VEXO_PRIS_SUIVANT;
moinslocale:
    h -= lire8(m, base + p->index);
    VEXO_PRIS_SUIVANT;
foisnombre:
    h *= p->valeur;
    VEXO_PRIS_SUIVANT;
foislocale:
    h *= lire8(m, base + p->index);
    VEXO_PRIS_SUIVANT;
divisenombre:
    h /= p->valeur;
    VEXO_PRIS_SUIVANT;
diviselocale:
    h /= lire8(m, base + p->index);
    VEXO_PRIS_SUIVANT;
restenombre:
    h = restelitteral(h, p->index, p->valeur);
    VEXO_PRIS_SUIVANT;
joint:
    pasjoint<false>(f.rapides[static_cast<std::size_t>(p->index)], m, base, h);
    VEXO_PRIS_SUIVANT;
poser:
    valeurs[p->index >> 3] = h;
    VEXO_PRIS_SUIVANT;
garder:
    valeurs[gardees++] = lire8(m, locales + p->index);
    ecrire8(m, locales + p->index, h);
    VEXO_PRIS_SUIVANT;
#undef VEXO_PRIS_SUIVANT
#undef VEXO_PRIS
fin:
    if (r->expression) {
        // (Four or five numbers: four written, then the fifth.)
        std::memcpy(m + locales, valeurs, 4 * sizeof(double));
        if (r->type == 5)
            ecrire8(m, locales + 32, valeurs[4]);
    }
    empiler(e.suivant, script, locales);
    if (bloc) {
        const Operande* c = g.operandes.data() + bloc->premier;
        const Operande* cle = nullptr;
        if (&g == &f && r->index >= 0) {
            cle = c + r->index;
        } else {
            const double v0 = lire8(m, locales);
            for (int j = 0; j < bloc->nops && !cle; ++j) {
                if (tientcle(c[j], v0))
                    cle = c + j;
            }
        }
        if (cle) {
            adrdest = adressecourts(*p, base, t);
            if (p->expression) {
                indtextetab = 0;
                adrtableau = p->expression == 2 ? t.tableau : 0;
            }
            apreslitteral(cle->valeur);
            ptrinstr = bloc->suivant;
            return 2;
        }
    }
    laissercourts<true>(*p, base, h, t);
    ptrinstr = tete + tailleentete;
    return 1;
refus:
    // (The locals written put back: the call goes to the byte path.)
    for (int k = 0; k < gardees; ++k)
        ecrire8(m, locales + 8 * k, valeurs[k]);
    return -1;
}

// Into s the steps of appelelementslu of the steps q of compilercourts (of
// CALL B's numbers from the first, past their checks, to their last step):
// false when one is of another kind. `poses` tells whether no number reads
// a local that one before it writes (their writes may then wait).
bool prendrepas(const Forme& f, const std::vector<PasCourt>& q, std::vector<PasCourt>& s, bool& poses)
{
    int32_t ecrits = 0;           // the offset past the locals written before this number
    std::size_t debut = s.size(); // its first step
    poses = true;
    auto lue = [&](int32_t local) {
        if (local < ecrits)
            poses = false;
    };
    for (PasCourt p : q) {
        const auto c = static_cast<Court>(p.sorte);
        auto met = [&](Pris x) {
            p.sorte = static_cast<uint8_t>(x);
            s.push_back(p);
        };
        switch (c) {
        case Court::verifier:
            return false;
        case Court::nombre:
            met(Pris::nombre);
            break;
        case Court::locale:
        case Court::localemoins:
            lue(p.index);
            met(c == Court::locale ? Pris::locale : Pris::localemoins);
            break;
        case Court::variable:
            met(Pris::variable);
            break;
        case Court::variablemoins:
            met(Pris::variablemoins);
            break;
        case Court::elementh:
            if (s.size() == debut + 1 && (static_cast<Pris>(s.back().sorte) == Pris::locale ||
                                          static_cast<Pris>(s.back().sorte) == Pris::variable)) {
                // (An element whose index is the number's first value.)
                PasCourt& d = s.back();
                d.sorte = static_cast<uint8_t>(
                    static_cast<Pris>(d.sorte) == Pris::locale ? Pris::elementlocale : Pris::elementvariable);
                d.lu.locale = d.index;
                d.lu.variable = 0;
                d.index = p.index;
                break;
            }
            met(Pris::elementh);
            break;
        case Court::plusnombre:
            met(Pris::plusnombre);
            break;
        case Court::moinsnombre:
            met(Pris::moinsnombre);
            break;
        case Court::foisnombre:
            met(Pris::foisnombre);
            break;
        case Court::divisenombre:
            met(Pris::divisenombre);
            break;
        case Court::pluslocale:
        case Court::moinslocale:
        case Court::foislocale:
        case Court::diviselocale:
            lue(p.index);
            met(c == Court::pluslocale    ? Pris::pluslocale
                : c == Court::moinslocale ? Pris::moinslocale
                : c == Court::foislocale  ? Pris::foislocale
                                          : Pris::diviselocale);
            break;
        case Court::restenombre:
            met(Pris::restenombre);
            break;
        case Court::joint: {
            // (A step joined to a named variable, or a comparison with a
            // literal: a local's is pluslocale's kind.)
            const Calcul k = f.rapides[static_cast<std::size_t>(p.index)].sorte;
            if (k == Calcul::pluslocale || k == Calcul::moinslocale || k == Calcul::foislocale ||
                k == Calcul::diviselocale)
                lue(f.rapides[static_cast<std::size_t>(p.index)].index);
            met(Pris::joint);
            break;
        }
        case Court::garder:
            met(Pris::garder);
            ecrits = p.index + 8;
            debut = s.size();
            break;
        case Court::fin:
            met(Pris::fin);
            return true;
        default:
            return false;
        }
    }
    return false;
}
} // namespace

[[gnu::noinline, gnu::section(VEXO_APPELS_CALCULES)]] void marquerappeltronque(Forme& f, Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int entetes = entetesappel(e.sorte);
    const std::size_t debut = f.courts.size();
    if (e.nops <= entetes || debut + 1 >= aucunenonce ||
        !std::all_of(o, o + e.nops, [&](const Operande& n) { return nombretronque(f, n); }))
        return;
    // The place among the numbers of the first SUBROUTINE of numbers of
    // the first one that holds the literal key.
    int32_t cle = -1;
    if (o[entetes].tag == tagnombre && !f.enonces.empty() &&
        f.enonces[0].sorte == Sorte::subroutineconstante) {
        const Enonce& s = f.enonces[0];
        for (int j = 0; j < s.nops && cle < 0; ++j) {
            if (tientcle(f.operandes[s.premier + j], o[entetes].valeur))
                cle = j;
        }
    }
    const auto comparaison = static_cast<uint8_t>(
        o[0].tag == tagnombre ? static_cast<int>(borner(tronquer(o[0].valeur), 0, 5)) : 6);
    PasCourt r{static_cast<uint8_t>(Court::fin), Apres::aucune, comparaison, etapestronquees, cle, {}};
    // (lu.locale 1 when a number after the comparison reads a named
    // variable, which may hold no number.)
    r.lu.locale = std::any_of(o + entetes, o + e.nops,
                              [&](const Operande& n) {
                                  return n.tag == tagvariable ||
                                         (n.tag == tagexpression &&
                                          f.expressions[static_cast<std::size_t>(n.adresse)].nbverifs != 0);
                              })
                      ? 1
                      : 0;
    r.lu.variable = 0;
    f.courts.push_back(r);
    e.aux = appelcomparecourt;
    e.cible = static_cast<uint16_t>(debut);
}

[[gnu::noinline, gnu::section(VEXO_APPELS_CALCULES)]] int appelcomparetronqueD(const Forme& f,
                                                                               const Enonce& e, int32_t tete,
                                                                               int16_t script, const Forme& g,
                                                                               const Enonce* bloc)
{
    return appelcomparetronquede<4>(f, e, tete, script, g, bloc);
}
[[gnu::noinline, gnu::section(VEXO_APPELS_CALCULES)]] int appelcomparetronqueE(const Forme& f,
                                                                               const Enonce& e, int32_t tete,
                                                                               int16_t script, const Forme& g,
                                                                               const Enonce* bloc)
{
    return appelcomparetronquede<3>(f, e, tete, script, g, bloc);
}

namespace
{
// appelnombreux of any other shape.
[[gnu::noinline, gnu::section(VEXO_APPELS_NOMBREUX)]] int appelnombreuxlu(const Forme& f, const Enonce& e,
                                                                          int32_t tete, int16_t script,
                                                                          const Forme& g, const Enonce* bloc,
                                                                          const Operande* cle)
{
    return e.nops == 4 ? appelnombreuxde<4>(f, e, tete, script, g, bloc, cle)
                       : appelnombreuxde<5>(f, e, tete, script, g, bloc, cle);
}
} // namespace

[[gnu::noinline, gnu::section(VEXO_APPELS_NOMBREUX)]] int appelnombreux(const Forme& f, const Enonce& e,
                                                                        int32_t tete, int16_t script,
                                                                        const Forme& g, const Enonce* bloc,
                                                                        const Operande* cle)
{
    // (Each by a jump of its own: the routine pushes nothing.)
    if (e.aux == appelelements)
        return appelelementslu(f, e, tete, script, g, bloc);
    return appelnombreuxlu(f, e, tete, script, g, bloc, cle);
}

[[gnu::noinline, gnu::section(VEXO_APPELS_DECODAGE)]] void marquerappelselements(Forme& f)
{
    std::vector<PasCourt> q, s;
    for (Enonce& e : f.enonces) {
        if (e.sorte != Sorte::callB || e.aux != appelpropre || (e.nops != 4 && e.nops != 5))
            continue;
        const Operande* o = f.operandes.data() + e.premier;
        if (std::none_of(o, o + e.nops, [&](const Operande& n) {
                return n.tag == tagexpression && f.expressions[static_cast<std::size_t>(n.adresse)].elements;
            }))
            continue;
        const std::size_t debut = f.courts.size();
        if (debut + 1 >= aucunenonce)
            return;
        // (The first of the numbers' steps tells those that read elements.)
        const uint16_t c = compilercourts(f, e, 0);
        if (c == aucunenonce || f.courts[c].type != 1) {
            f.courts.resize(debut);
            continue;
        }
        std::size_t k = c;
        while (static_cast<Court>(f.courts[k].sorte) == Court::verifier)
            ++k;
        q.assign(f.courts.begin() + static_cast<std::ptrdiff_t>(k), f.courts.end());
        s.assign(f.courts.begin() + c, f.courts.begin() + static_cast<std::ptrdiff_t>(k));
        bool poses;
        f.courts.resize(debut);
        if (!prendrepas(f, q, s, poses))
            continue;
        if (poses) {
            for (PasCourt& p : s) {
                if (static_cast<Pris>(p.sorte) == Pris::garder)
                    p.sorte = static_cast<uint8_t>(Pris::poser);
            }
        }
        PasCourt r{static_cast<uint8_t>(Pris::fin),
                   Apres::aucune,
                   static_cast<uint8_t>(poses ? 1 : 0),
                   e.nops,
                   e.cible == aucunenonce ? -1 : static_cast<int32_t>(e.cible),
                   {}};
        r.lu.locale = 0;
        r.lu.variable = 0;
        f.courts.push_back(r);
        for (const PasCourt& p : s)
            f.courts.push_back(p);
        e.aux = appelelements;
        e.cible = static_cast<uint16_t>(debut);
    }
}

} // namespace Vexo::rapide

namespace Vexo::rapide
{

[[gnu::noinline, gnu::section(VEXO_APPELS_DECODAGE)]] bool
fixerappel(Forme& f, const Enonce& e, std::vector<int32_t>& tableaux, int32_t& premier, int32_t& fin)
{
    if (e.sorte != Sorte::callB || e.aux != appelelements)
        return false;
    const PasCourt& r = f.courts[e.cible];
    if (r.expression != 1 || (r.type != 4 && r.type != 5))
        return false;
    const auto pris = [&f](std::size_t k) { return static_cast<Pris>(f.courts[k].sorte); };
    std::size_t k = e.cible + 1u;
    while (pris(k) == Pris::verifier)
        ++k;
    std::vector<PasCourt> s;
    bool element = false;
    std::size_t indice = 0; // the last element's first step, in s
    for (int n = 0; n < r.type; ++n) {
        const PasCourt& a = f.courts[k++];
        PasCourt c{};
        PasCourt v{};
        c.index = a.index;
        // (Nothing added: -0, which leaves every value as it is, +0 too.)
        v.valeur = -0.0;
        switch (static_cast<Pris>(a.sorte)) {
        case Pris::nombre:
            c.sorte = static_cast<uint8_t>(LuFixe::nombre);
            v.valeur = a.valeur;
            break;
        case Pris::locale:
            c.sorte = static_cast<uint8_t>(LuFixe::locale);
            break;
        case Pris::variable:
            c.sorte = static_cast<uint8_t>(LuFixe::variable);
            break;
        case Pris::elementlocale:
        case Pris::elementvariable: {
            const bool locale = static_cast<Pris>(a.sorte) == Pris::elementlocale;
            c.lu.locale = a.lu.locale;
            // (Its array's place among the block's; an index that the
            // element before it in the call reads, read once.)
            if (std::find(tableaux.begin(), tableaux.end(), a.index) == tableaux.end()) {
                if (tableaux.size() == tableauxfixes)
                    return false;
                tableaux.push_back(a.index);
            }
            v.type =
                static_cast<uint8_t>(std::find(tableaux.begin(), tableaux.end(), a.index) - tableaux.begin());
            // (type: 1 when its index is a local's.)
            c.type = static_cast<uint8_t>(locale ? 1 : 0);
            const bool repris = element && s[indice].lu.locale == c.lu.locale && s[indice].type == c.type;
            c.sorte = static_cast<uint8_t>(repris   ? LuFixe::elementrepris
                                           : locale ? LuFixe::elementlocale
                                                    : LuFixe::elementvariable);
            indice = s.size();
            element = true;
            break;
        }
        default:
            return false;
        }
        if (pris(k) == Pris::plusnombre || pris(k) == Pris::moinsnombre) {
            if (static_cast<LuFixe>(c.sorte) == LuFixe::nombre)
                return false;
            // (x - y is x + -y.)
            v.valeur = pris(k) == Pris::plusnombre ? f.courts[k].valeur : -f.courts[k].valeur;
            ++k;
        }
        if (pris(k) != Pris::poser || f.courts[k].index != 8 * n)
            return false;
        ++k;
        s.push_back(c);
        s.push_back(v);
    }
    if (pris(k) != Pris::fin || !element || f.courts.size() + s.size() + 1 >= aucunenonce)
        return false;
    PasCourt dernier{};
    dernier.sorte = static_cast<uint8_t>(LuFixe::fin);
    fin = static_cast<int32_t>(k);
    premier = static_cast<int32_t>(f.courts.size());
    // (The steps, then the last.)
    for (std::size_t n = 0; n <= s.size(); ++n)
        f.courts.push_back(n < s.size() ? s[n] : dernier);
    return true;
}

} // namespace Vexo::rapide

namespace Vexo::rapide
{

[[gnu::noinline, gnu::section(VEXO_APPELS_DECODAGE)]] bool
fixercalcul(Forme& f, const Enonce& e, std::vector<int32_t>& tableaux, int32_t& premier, int32_t& nombre)
{
    if (e.sorte != Sorte::affectationcalculee || e.court != 0 || e.nops < 1)
        return false;
    const Operande& dest = f.operandes[e.premier];
    if (dest.tag != taglocale && dest.tag != tagvariable)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    if (x.effets || x.chaine || x.nombrerapide < 3)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    std::vector<PasCourt> s;
    std::vector<int32_t> vus = tableaux;
    // The operand pushed over the value so far, waiting for its operator
    // (with its factor), and the last element's first step in s.
    bool attente = false;
    PasCourt a{}, b{};
    std::size_t indice = 0;
    bool element = false;
    // The operand that the step p pushes or joins, into u and v; false for
    // another kind.
    const auto operande = [&](const PasCalcul& p, Fixe sorte, int32_t place, PasCourt& u, PasCourt& v) {
        u = PasCourt{};
        v = PasCourt{};
        u.sorte = static_cast<uint8_t>(sorte);
        u.index = place;
        if (sorte == Fixe::nombre)
            v.valeur = p.valeur;
        if (sorte != Fixe::elementlocale && sorte != Fixe::elementvariable)
            return true;
        u.index = p.adresse;
        u.lu.locale = p.index;
        if (std::find(vus.begin(), vus.end(), p.adresse) == vus.end()) {
            if (vus.size() == tableauxfixes)
                return false;
            vus.push_back(p.adresse);
        }
        v.type = static_cast<uint8_t>(std::find(vus.begin(), vus.end(), p.adresse) - vus.begin());
        v.expression = element && s[indice].sorte == u.sorte && s[indice].lu.locale == u.lu.locale ? 1 : 0;
        return true;
    };
    const auto ajouter = [&](PasCourt u, const PasCourt& v, OpFixe op) {
        u.type = static_cast<uint8_t>(op);
        if (static_cast<Fixe>(u.sorte) == Fixe::elementlocale ||
            static_cast<Fixe>(u.sorte) == Fixe::elementvariable) {
            indice = s.size();
            element = true;
        }
        s.push_back(u);
        s.push_back(v);
    };
    for (int k = 0; k < x.nombrerapide; ++k) {
        const PasCalcul& p = c[k];
        const int jointe = static_cast<int>(p.sorte) - static_cast<int>(Calcul::plusnombre);
        PasCourt u, v;
        Fixe sorte;
        switch (p.sorte) {
        case Calcul::nombre:
        case Calcul::variable:
        case Calcul::locale:
        case Calcul::elementvariable:
        case Calcul::elementlocale:
            sorte = p.sorte == Calcul::nombre            ? Fixe::nombre
                    : p.sorte == Calcul::variable        ? Fixe::variable
                    : p.sorte == Calcul::locale          ? Fixe::locale
                    : p.sorte == Calcul::elementvariable ? Fixe::elementvariable
                                                         : Fixe::elementlocale;
            if (attente || !operande(p, sorte, p.adresse, u, v))
                return false;
            if (s.empty()) {
                ajouter(u, v, OpFixe::prendre);
            } else {
                // (Pushed: its operator comes after it; then its element
                // is the last one read.)
                attente = true;
                a = u;
                b = v;
            }
            break;
        case Calcul::plus:
        case Calcul::moins:
        case Calcul::fois:
        case Calcul::divise:
            if (!attente)
                return false;
            attente = false;
            ajouter(a, b,
                    static_cast<OpFixe>(static_cast<int>(OpFixe::plus) + static_cast<int>(p.sorte) -
                                        static_cast<int>(Calcul::plus)));
            break;
        case Calcul::restenombre:
            if (attente || s.empty())
                return false;
            u = PasCourt{};
            v = PasCourt{};
            v.index = p.index;
            v.valeur = p.valeur;
            ajouter(u, v, OpFixe::reste);
            break;
        case Calcul::fin:
            if (attente || s.empty() || k != x.nombrerapide - 1)
                return false;
            break;
        default:
            if (jointe < 0 || jointe >= 12 || s.empty())
                return false;
            sorte = jointe % 3 == 0 ? Fixe::nombre : jointe % 3 == 1 ? Fixe::variable : Fixe::locale;
            if (attente) {
                // (A literal factor of the operand pushed, itself no
                // literal.)
                if (jointe != 6 || a.expression != 0 || static_cast<Fixe>(a.sorte) == Fixe::nombre)
                    return false;
                a.expression = 1;
                b.valeur = p.valeur;
                break;
            }
            if (!operande(p, sorte, p.index, u, v))
                return false;
            ajouter(u, v, static_cast<OpFixe>(static_cast<int>(OpFixe::plus) + jointe / 3));
            break;
        }
        if (p.sorte == Calcul::fin)
            break;
    }
    if (s.size() / 2 > 8 || f.courts.size() + s.size() + 1 >= aucunenonce)
        return false;
    nombre = static_cast<int32_t>(s.size() / 2);
    // Each step's reading: MOD's; an element's that reads the index of the
    // one before it; else its kind's.
    for (std::size_t k = 0; k < s.size(); k += 2) {
        PasCourt& u = s[k];
        const auto sorte = static_cast<Fixe>(u.sorte);
        u.sorte = static_cast<uint8_t>(static_cast<OpFixe>(u.type) == OpFixe::reste ? LuFixe::reste
                                       : s[k + 1].expression != 0                   ? LuFixe::elementrepris
                                       : sorte == Fixe::nombre                      ? LuFixe::nombre
                                       : sorte == Fixe::locale                      ? LuFixe::locale
                                       : sorte == Fixe::variable                    ? LuFixe::variable
                                       : sorte == Fixe::elementlocale               ? LuFixe::elementlocale
                                                                      : LuFixe::elementvariable);
    }
    PasCourt dernier{};
    dernier.sorte = static_cast<uint8_t>(LuFixe::fin);
    s.push_back(dernier);
    premier = static_cast<int32_t>(f.courts.size());
    for (const PasCourt& p : s)
        f.courts.push_back(p);
    tableaux = vus;
    return true;
}

} // namespace Vexo::rapide
