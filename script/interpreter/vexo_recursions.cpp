// The blocks that call themselves by CALL B and go on after the call
// (`IF(C, V2 = 0)` / `RETURN(A, 0, V1)` / `ENDIF(A)` / `r = MOD(V1, V2)` /
// `CALL(B, 1, V2, r)` / `RETURN(A, 0, V0)`), run level after level by one
// routine from the block's first statement: each statement as the run loop
// runs it, by the same inline readers, without the run loop's dispatch,
// checks of the forms and calls out of line at every statement. In a file
// of its own, its routine in a section after all the interpreter's other
// code (VEXO_BLOCS_RECURSIFS), its marking with the decoding's
// (VEXO_RECURSIONS_DECODAGE): the routines before them stay where they lay.
#include "script/interpreter/vexo_recursions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

#include "script/interpreter/vexo_affectations.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_bouclecourte.h"
#include "script/interpreter/vexo_courts.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_piles.h"

namespace Vexo
{
// The stacks, which the storage letters hold: reached weakly, so that a
// program without them links (no STACK is decoded there).
extern std::array<Pile, 3> piles [[gnu::weak]];
extern int16_t capacitepiles [[gnu::weak]];
} // namespace Vexo

namespace Vexo::rapide
{

namespace
{

// The longest block the routine runs (its statements from the SUBROUTINE's
// comments to the ENDSUB).
constexpr std::size_t enoncesmax = 64;

// EtapeBloc::op of each statement of such a block, by which the routine
// goes to its label.
enum Recursion : uint8_t {
    rpasse,    // a comment, an indentation
    rsi,       // IF of a plain operand compared with a literal: a its steps, issues its outcomes, b its
               // expression
    rfinsi,    // ENDIF
    rplate,    // an assignment of one or two plain operands
    rcalculee, // an assignment of a worked-out expression: issues how it is worked out, the other
               // fields what it leaves
    rappel,    // CALL B into the block: va the SUBROUTINE's number that holds its key, genrea the kind of
               // its last number that names a place (0 none, 1 a named variable, 2 a local) at a, b
               // its numbers that are named variables (bit i - 1 for number i)
    rrendu,    // RETURN A of numbers that have their steps
    rfin,      // RETURN B, ENDSUB
    rpile      // STACK G or H
};

// Whether statement e of f is one the routine runs: its op then in `op`.
bool recursive(const Forme& f, const Enonce& e, std::size_t s, uint8_t& op)
{
    if (e.effets)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    switch (e.sorte) {
    case Sorte::commentaire:
    case Sorte::indentation:
        op = rpasse;
        return true;
    case Sorte::siunique:
        op = rsi;
        return o[0].tag == tagexpression &&
               f.expressions[static_cast<std::size_t>(o[0].adresse)].comparaison != 0;
    case Sorte::endif:
        op = rfinsi;
        return true;
    case Sorte::affectation:
        op = rplate;
        return (e.nops == 2 || e.nops == 3) && (o[0].tag == tagvariable || o[0].tag == taglocale) &&
               o[1].op <= 2 && (e.nops == 2 || (o[2].op >= 3 && o[2].op <= 14));
    case Sorte::affectationcalculee: {
        op = rcalculee;
        const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
        return e.court == 0 && !x.effets && !x.elements && (o[0].tag == tagvariable || o[0].tag == taglocale);
    }
    case Sorte::callB: {
        op = rappel;
        if (e.nops > 32 || !appelversbloc(f, e, s))
            return false;
        for (int k = 1; k < e.nops; ++k) {
            if (o[k].tag != tagnombre && o[k].tag != taglocale && o[k].tag != tagvariable && o[k].tag != 0)
                return false;
        }
        return true;
    }
    case Sorte::retourA:
        op = rrendu;
        return e.aux == retoursansrelais && e.cible != aucunenonce &&
               (f.courts[e.cible].type == 0 || f.courts[e.cible].type == retourplat ||
                f.courts[e.cible].type == retourcalcul);
    case Sorte::endsub:
        op = rfin;
        return true;
    case Sorte::lettredecodee:
        op = rpile;
        return e.code == octetinstr(Instr::STACK) && (e.lettre == 'G' || e.lettre == 'H');
    default:
        return false;
    }
}

// Whether the steps c of an expression (`nombre` of them with Calcul::fin)
// are a plain operand and one or two steps joined to their operands, MOD,
// MAX and MIN of a named variable or a local among them (`MOD(V1, V2)`,
// `MAX(V1, k) + 1`).
bool jointe(const PasCalcul* c, int nombre)
{
    if (nombre < 2 || nombre > 4 || c[nombre - 1].sorte != Calcul::fin ||
        (c[0].sorte != Calcul::nombre && c[0].sorte != Calcul::variable && c[0].sorte != Calcul::locale))
        return false;
    for (int k = 1; k < nombre - 1; ++k) {
        switch (c[k].sorte) {
#define VEXO_JOINT(nom, calcul)                                                                              \
    case Calcul::nom##nombre:                                                                                \
    case Calcul::nom##variable:                                                                              \
    case Calcul::nom##locale:
            VEXO_OPERATEURS(VEXO_JOINT)
#undef VEXO_JOINT
#define VEXO_COMPARE(nom, test) case Calcul::nom##nombre:
            VEXO_COMPARAISONS(VEXO_COMPARE)
#undef VEXO_COMPARE
        case Calcul::restenombre:
            break;
        default:
            if (!pasfonctionjointe(c[k].sorte))
                return false;
        }
    }
    return true;
}

// Their value worked out as the evaluator works it out (calculerpas, whose
// steps they are), v the value: false, having changed nothing, when a named
// variable holds no number.
[[gnu::always_inline]] inline bool calculjointe(const PasCalcul* c, const uint8_t* m, int32_t base, double& v)
{
    double h;
    if (operandeplain<true>(c[0], m, base, h) <= 0)
        return false;
    // (Up to Calcul::fin, their last step and only that one, as jointe
    // found them.)
    for (const PasCalcul* k = c + 1; k->sorte != Calcul::fin; ++k) {
        const PasCalcul& p = *k;
        if (!pasfonctionjointe(p.sorte)) {
            if (pasjoint<true>(p, m, base, h) <= 0)
                return false;
            continue;
        }
        // (The four kinds of each function's operand in turn: a named
        // variable, a local, each with its minus.)
        const int g = static_cast<int>(p.sorte) - static_cast<int>(Calcul::restevariable);
        const bool locale = (g & 1) != 0;
        if (!locale && !genrenumerique(m[p.index - 2]))
            return false;
        double i = locale ? lire8(m, base + p.index) : valeurvariable(m, p.index);
        i = (g & 2) != 0 ? -i : i;
        h = g < 4 ? reste(h, i) : g < 8 ? plusgrand(h, i) : pluspetit(h, i);
    }
    v = h;
    return true;
}

// The most values an expression that the routine works out itself keeps
// at once.
constexpr int valeursmax = 3;

// Whether the steps c of an expression (`nombre` of them with Calcul::fin)
// are of the kinds the routine works out itself: plain operands (a minus
// or not), the four operators, a minus before a bracket, ENT, FIX, ABS and
// SGN, the operators, MOD and the comparisons joined to their operand
// (`FIX(V1 / V2)`, `V2 - (k * V3)`, `-(V1 + w) * ABS(V2 - 3)`); valeursmax
// values at most at once. (MOD, MAX and MIN of a named variable or a local:
// the joined chains' alone, whose MOD stays inline there.) Read when
// decoding: out of the interpreter's code.
[[gnu::section(VEXO_RECURSIONS_DECODAGE)]] bool courte(const PasCalcul* c, int nombre)
{
    auto dans = [](Calcul s, Calcul premier, int n) {
        const int k = static_cast<int>(s) - static_cast<int>(premier);
        return k >= 0 && k < n;
    };
    if (nombre < 2 || c[nombre - 1].sorte != Calcul::fin)
        return false;
    int valeurs = 0;
    for (int k = 0; k < nombre - 1; ++k) {
        const Calcul s = c[k].sorte;
        if (dans(s, Calcul::nombre, 5)) {
            if (++valeurs > valeursmax)
                return false;
        } else if (valeurs == 0) {
            return false;
        } else if (dans(s, Calcul::plusnombre, 12) || s == Calcul::restenombre ||
                   dans(s, Calcul::egalnombre, 6) || s == Calcul::oppose ||
                   (s == Calcul::fonction1 && (c[k].n == 0 || c[k].n == 1 || c[k].n == 4 || c[k].n == 21))) {
            // (On the value on top.)
        } else if (valeurs >= 2 && dans(s, Calcul::plus, 4)) {
            --valeurs;
        } else {
            return false;
        }
    }
    return valeurs == 1;
}
static_assert(static_cast<int>(Calcul::plusgrandvariable) - static_cast<int>(Calcul::restevariable) == 4 &&
                  static_cast<int>(Calcul::pluspetitvariable) - static_cast<int>(Calcul::restevariable) == 8,
              "MOD, MAX and MIN joined, four steps each");

// Their value worked out as the evaluator works it out (calculerpas, whose
// steps they are), each named variable they read holding a number
// (calculvalide). The same operations in the same order give the same
// numbers, -0 and the infinities included, but for the sign of a NaN: where
// both operands of an operator are NaN, the one the result takes is the one
// the compiler made the destination, which may differ from the evaluator's
// code to this one. Their callers hand a NaN back to the run loop.
[[gnu::always_inline]] inline double calculcourt(const PasCalcul* c, const uint8_t* m, int32_t base)
{
    double pile[valeursmax + 1];
    double* h = pile;
    double haut = 0;
    for (;; ++c) {
        switch (c->sorte) {
        case Calcul::nombre:
            *h++ = haut;
            haut = c->valeur;
            break;
        case Calcul::variable:
            *h++ = haut;
            haut = valeurvariable(m, c->adresse);
            break;
        case Calcul::locale:
            *h++ = haut;
            haut = lire8(m, base + c->adresse);
            break;
        case Calcul::variablemoins:
            *h++ = haut;
            haut = -valeurvariable(m, c->adresse);
            break;
        case Calcul::localemoins:
            *h++ = haut;
            haut = -lire8(m, base + c->adresse);
            break;
        case Calcul::plus:
            haut = *--h + haut;
            break;
        case Calcul::moins:
            haut = *--h - haut;
            break;
        case Calcul::fois:
            haut = *--h * haut;
            break;
        case Calcul::divise:
            haut = *--h / haut;
            break;
        case Calcul::oppose:
            haut = -haut;
            break;
        case Calcul::fonction1:
            // (ENT, FIX, ABS, SGN, as fonctiondecodee works them out.)
            haut = c->n == 0   ? plancher(haut)
                   : c->n == 1 ? tronquer(haut)
                   : c->n == 4 ? std::fabs(haut)
                               : (haut > 0 ? 1 : (haut < 0 ? -1 : 0));
            break;
#define VEXO_JOINT(nom, calcul)                                                                              \
    case Calcul::nom##nombre:                                                                                \
        haut calcul c->valeur;                                                                               \
        break;                                                                                               \
    case Calcul::nom##variable:                                                                              \
        haut calcul valeurvariable(m, c->index);                                                             \
        break;                                                                                               \
    case Calcul::nom##locale:                                                                                \
        haut calcul lire8(m, base + c->index);                                                               \
        break;
            VEXO_OPERATEURS(VEXO_JOINT)
#undef VEXO_JOINT
        case Calcul::restenombre:
            haut = restelitteral(haut, c->index, c->valeur);
            break;
#define VEXO_COMPARE(nom, test)                                                                              \
    case Calcul::nom##nombre:                                                                                \
        haut = haut test c->valeur ? 1 : 0;                                                                  \
        break;
            VEXO_COMPARAISONS(VEXO_COMPARE)
#undef VEXO_COMPARE
        default: // fin
            return haut;
        }
    }
}

// Whether the `nombre` named variables from place `premier` of f.verifs
// all hold a number (calculvalide of an expression whose own are those).
[[gnu::always_inline]] inline bool variablesnombres(const Forme& f, int32_t premier, int32_t nombre,
                                                    const uint8_t* m)
{
    const int32_t* v = f.verifs.data() + premier;
    for (int32_t k = 0; k < nombre; ++k) {
        if (!genrenumerique(m[v[k] - 2]))
            return false;
    }
    return true;
}

// The shapes of steps that courte takes and that the routine works out
// without going over them: a plain operand, a joined step and ENT, FIX,
// ABS or SGN (`FIX(V1 / V2)`); two plain operands, a joined step and one of
// the four operators (`V2 - (k * V3)`). Any other, courtes.
enum FormeCourte : uint8_t { courtes = 2, courtefonction, courtecrochet };

// The shape of the steps c (`nombre` of them with Calcul::fin) that courte
// takes. (Read when decoding.)
[[gnu::section(VEXO_RECURSIONS_CALCULS)]] uint8_t formecourte(const PasCalcul* c, int nombre)
{
    auto dans = [](Calcul s, Calcul premier, int n) {
        const int k = static_cast<int>(s) - static_cast<int>(premier);
        return k >= 0 && k < n;
    };
    auto pousse = [&](Calcul s) { return dans(s, Calcul::nombre, 5); };
    auto joint = [&](Calcul s) {
        return dans(s, Calcul::plusnombre, 12) || s == Calcul::restenombre || dans(s, Calcul::egalnombre, 6);
    };
    if (nombre == 4 && pousse(c[0].sorte) && joint(c[1].sorte) && c[2].sorte == Calcul::fonction1)
        return courtefonction;
    if (nombre == 5 && pousse(c[0].sorte) && pousse(c[1].sorte) && joint(c[2].sorte) &&
        dans(c[3].sorte, Calcul::plus, 4))
        return courtecrochet;
    return courtes;
}

// The value that the plain operand step c pushes (a named variable holding
// a number), as calculcourt reads it.
[[gnu::always_inline]] inline double poussecourte(const PasCalcul& c, const uint8_t* m, int32_t base)
{
    switch (c.sorte) {
    case Calcul::nombre:
        return c.valeur;
    case Calcul::variable:
        return valeurvariable(m, c.adresse);
    case Calcul::locale:
        return lire8(m, base + c.adresse);
    case Calcul::variablemoins:
        return -valeurvariable(m, c.adresse);
    default: // localemoins
        return -lire8(m, base + c.adresse);
    }
}

// The steps c of the shape `forme` (formecourte) worked out as calculcourt
// works them out, by the same operations in the same order, each named
// variable they read holding a number. (Out of the routine, for both of
// its statements that work out such steps: the routine's registers stay
// its own; laid with VEXO_RECURSIONS_CALCULS.)
[[gnu::noinline, gnu::section(VEXO_RECURSIONS_CALCULS)]] double calculforme(const PasCalcul* c, uint8_t forme,
                                                                            const uint8_t* m, int32_t base)
{
    if (forme == courtefonction) {
        double h = poussecourte(c[0], m, base);
        pasjoint<false>(c[1], m, base, h);
        return c[2].n == 0   ? plancher(h)
               : c[2].n == 1 ? tronquer(h)
               : c[2].n == 4 ? std::fabs(h)
                             : (h > 0 ? 1 : (h < 0 ? -1 : 0));
    }
    if (forme == courtecrochet) {
        const double a = poussecourte(c[0], m, base);
        double b = poussecourte(c[1], m, base);
        pasjoint<false>(c[2], m, base, b);
        switch (c[3].sorte) {
        case Calcul::plus:
            return a + b;
        case Calcul::moins:
            return a - b;
        case Calcul::fois:
            return a * b;
        default: // divise
            return a / b;
        }
    }
    return calculcourt(c, m, base);
}

// The plain number operand o of a statement (a literal, a named variable
// or a local, its minus with it) read as the decoded road reads it: false,
// having changed nothing, when a named variable holds no number, or for
// another operand (an expression is worked out by the routine's own road).
[[gnu::always_inline]] inline bool nombreplat(const Operande& o, const uint8_t* m, int32_t base, double& v)
{
    double x;
    switch (o.tag) {
    case tagnombre:
        v = o.valeur;
        return true;
    case tagvariable:
        if (!genrenumerique(m[o.adresse - 2]))
            return false;
        x = valeurvariable(m, o.adresse);
        break;
    case taglocale:
        x = lire8(m, base + o.adresse);
        break;
    default:
        return false;
    }
    v = o.moins ? -x : x;
    return true;
}

// A literal mode of STACK G and H that takes the top of the list, as their
// decoded road bounds it (NaN gives 0).
bool ausommet(const Operande& mode)
{
    return mode.tag == tagnombre && (mode.valeur == 0 || borner(std::trunc(mode.valeur), 0, 1) != 1);
}

// Whether STACK G or H e (its operands o) is one the routine runs itself:
// a mode that takes the top of stack 0, G's number a plain one or an
// expression of steps that courte takes, H's place a local or a named
// variable without a minus.
bool pileenplace(const Forme& f, const Enonce& e, const Operande* o)
{
    if (e.nops != 2 || !ausommet(o[0]))
        return false;
    const Operande& d = o[1];
    if (e.lettre == 'H')
        return !d.moins && (d.tag == taglocale || d.tag == tagvariable);
    if (d.tag == tagnombre || d.tag == tagvariable || d.tag == taglocale)
        return true;
    if (d.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
    return !x.elements && !x.effets && courte(f.rapides.data() + x.rapide, x.nombrerapide);
}

// The assignment e of a worked-out expression of another shape, as
// affectationcalculee runs one that reads no element: false, having changed
// nothing, when it goes to the byte path. (Out of the routine, whose
// registers its own steps keep.)
[[gnu::noinline, gnu::section(VEXO_BLOCS_RECURSIFS)]] bool calculee(const Forme& f, const Enonce& e,
                                                                    uint8_t* m, int32_t base)
{
    const Operande& dest = f.operandes[e.premier];
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    double r;
    Traces t;
    if (!valeurcalculee(f, dest, x, base, r, t))
        return false;
    aprescalculee(f, dest, x, base, r, t);
    const bool destlocale = dest.tag == taglocale;
    affecter(m, destlocale, destlocale ? base + dest.adresse : dest.adresse, r);
    return true;
}

// The numbers of the RETURN A whose steps are p, of another kind than a
// plain one, into the locals at base, as retourparetapes writes them:
// false, having changed nothing, when a named variable holds no number.
// (Likewise.)
[[gnu::noinline, gnu::section(VEXO_BLOCS_RECURSIFS)]] bool rendus(const Forme& f, const PasCourt* p,
                                                                  uint8_t* m, int32_t base)
{
    if (p->type == retourcalcul) {
        rendrecalculde(p, m, base, base);
        return true;
    }
    return rendrecourts<false>(f, p, base, base);
}

// The step q of the worked-out assignment or the STACK G or H e of such a
// block, whose op is set. (Laid with VEXO_RECURSIONS_CALCULS: the marking
// keeps its size.)
[[gnu::noinline, gnu::section(VEXO_RECURSIONS_CALCULS)]] void marquercalculs(const Forme& f, const Enonce& e,
                                                                             EtapeBloc& q)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (q.op == rcalculee) {
        // (issues 1: of joined steps, 2 to 4: of other steps that
        // courte takes, their shape (formecourte), each worked out
        // without the evaluator.)
        const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
        const PasCalcul* c = f.rapides.data() + x.rapide;
        q.issues = jointe(c, x.nombrerapide)   ? 1
                   : courte(c, x.nombrerapide) ? formecourte(c, x.nombrerapide)
                                               : 0;
        if (q.issues == 1 && x.nombrerapide == 3 && pasfonctionjointe(c[1].sorte)) {
            // (issues 5: a plain operand and one function joined to a
            // named variable or a local, `MOD(V1, V2)`: in `tests` the
            // operand's kind (0 a literal of value va, 1 a named
            // variable, 2 a local at l.suivant) and, from bit 2 on, the
            // function's step from Calcul::restevariable, its operand
            // at l.arret.)
            q.issues = 5;
            q.tests = static_cast<uint8_t>(
                (c[0].sorte == Calcul::variable ? 1
                 : c[0].sorte == Calcul::locale ? 2
                                                : 0) |
                ((static_cast<int>(c[1].sorte) - static_cast<int>(Calcul::restevariable)) << 2));
            q.va = c[0].valeur;
            q.l.suivant = c[0].adresse;
            q.l.arret = c[1].index;
        }
        // (What it leaves, as a local destination's reading (lirenombre)
        // then apresexpression leave it: adrlocale l.locale, from the
        // locals' base when localebase; adrdest as it stood (genrea 0),
        // l.dest (1) or base + l.dest (2); adrvariable l.variable and
        // typeoperande `type`, nomtableau false, when genreb is 1, else
        // as they stood. Worked out by calculee when it names an
        // element.)
        const bool locale = o[0].tag == taglocale;
        if (x.locale == Apres::element || x.dest == Apres::element || x.lecture == Apres::element)
            q.issues = 0;
        // (Its destination at l.cible, from the locals' base when
        // destbase; its steps from `a`, in Forme::rapides; its named
        // variables' `apres` places from b, in Forme::verifs.)
        q.l.cible = o[0].adresse;
        q.destbase = locale;
        q.a = static_cast<int32_t>(x.rapide);
        q.b = static_cast<int32_t>(x.verifs);
        q.apres = x.nbverifs;
        q.l.locale = x.locale == Apres::locale ? x.placelocale : 0;
        q.localebase = x.locale == Apres::locale;
        q.genrea = x.dest == Apres::connue ? 1 : x.dest == Apres::locale ? 2 : locale ? 2 : 0;
        q.l.dest = x.dest == Apres::aucune ? o[0].adresse : x.placedest;
        q.genreb = x.lecture != Apres::aucune || locale ? 1 : 0;
        q.l.variable = x.lecture != Apres::aucune ? x.placevariable : 0;
        q.type = static_cast<uint8_t>(x.lecture == Apres::connue   ? typenombre
                                      : x.lecture == Apres::locale ? typelocale
                                      : locale                     ? typelocale
                                                                   : 0);
        return;
    }
    // (issues 1: G of a plain number, read and written here; 2: G
    // of an expression, read and written here too, its shape
    // (formecourte) in genreb, its steps from `a` in
    // Forme::rapides, its named variables' `apres` places from b
    // in Forme::verifs, the places that reading it leaves
    // (apresplatlue) as an IF's.)
    q.issues = pileenplace(f, e, o) ? 1 : 0;
    if (q.issues != 0 && e.lettre == 'H') {
        // (3: H, its place at l.cible, from the locals' base when
        // destbase.)
        q.issues = 3;
        q.l.cible = o[1].adresse;
        q.destbase = o[1].tag == taglocale;
    }
    if (q.issues != 0 && e.lettre == 'G' && o[1].tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o[1].adresse)];
        q.issues = 2;
        q.genreb = formecourte(f.rapides.data() + x.rapide, x.nombrerapide);
        q.a = static_cast<int32_t>(x.rapide);
        q.b = static_cast<int32_t>(x.verifs);
        q.apres = x.nbverifs;
        q.l.locale = x.placelocale;
        q.localebase = x.locale == Apres::locale;
        q.type = x.dest != Apres::aucune ? 1 : 0;
        q.l.dest = x.placedest;
        q.destbase = x.dest == Apres::locale;
    }
}

// The decoder's variables that every statement the routine runs itself
// clears when it writes them (0 or false), each a bit: cleared once, when
// the routine leaves or calls a routine that may read or write them, for
// all the statements run since (the others write nothing else there).
enum Effaces : uint32_t {
    etableau = 1,     // adrtableau
    etextetab = 2,    // indtextetab
    eaffectation = 4, // drapaffectation
    etexte = 8,       // indtexte
    enom = 16,        // numnom
    enomtableau = 32  // nomtableau
};
[[gnu::always_inline]] inline void effacer(uint32_t e)
{
    if (e & etableau)
        adrtableau = 0;
    if (e & etextetab)
        indtextetab = 0;
    if (e & eaffectation)
        drapaffectation = 0;
    if (e & etexte)
        indtexte = 0;
    if (e & enom)
        numnom = 0;
    if (e & enomtableau)
        nomtableau = false;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_RECURSIONS_DECODAGE)]] void marquerrecursions(Forme& f) noexcept
{
    const std::size_t nombre = f.enonces.size();
    std::size_t s = 0;
    while (s < nombre &&
           (f.enonces[s].sorte == Sorte::commentaire || f.enonces[s].sorte == Sorte::indentation))
        ++s;
    if (s + 1 >= nombre || f.enonces[s].sorte != Sorte::subroutineconstante ||
        f.enonces[s + 1].sorte == Sorte::premierbloc)
        return;
    std::size_t k = s + 1;
    bool appel = false;
    std::vector<uint8_t> ops;
    for (; k < nombre; ++k) {
        const Sorte t = f.enonces[k].sorte;
        if (t == Sorte::subroutineconstante || t == Sorte::subroutine || t == Sorte::fin)
            break;
        uint8_t op = 0;
        if (!recursive(f, f.enonces[k], s, op))
            return;
        appel = appel || op == rappel;
        ops.push_back(op);
    }
    if (!appel || k > enoncesmax)
        return;
    if (f.etapesblocs.size() < nombre)
        f.etapesblocs.resize(nombre);
    const Enonce& b = f.enonces[s];
    const Operande* c = f.operandes.data() + b.premier;
    for (std::size_t j = s + 1; j < k; ++j) {
        const Enonce& e = f.enonces[j];
        const Operande* o = f.operandes.data() + e.premier;
        EtapeBloc q{};
        q.op = ops[j - s - 1];
        if (q.op == rsi) {
            // (Its operand, a local, a named variable or a literal, and the
            // literal it is compared with; the places that reading its
            // expression leaves (apresplatlue); where the run goes on.)
            const Expression& x = f.expressions[static_cast<std::size_t>(o[0].adresse)];
            const PasCalcul* c = f.rapides.data() + x.rapide;
            q.genrea = c[0].sorte == Calcul::locale ? 2 : c[0].sorte == Calcul::variable ? 1 : 0;
            q.a = c[0].adresse;
            q.va = c[0].valeur;
            q.vb = c[1].valeur;
            q.issues = x.comparaison;
            q.l.locale = x.placelocale;
            q.localebase = x.locale == Apres::locale;
            q.type = x.dest != Apres::aucune ? 1 : 0;
            q.l.dest = x.placedest;
            q.destbase = x.dest == Apres::locale;
            q.l.suivant = e.suivant;
            q.l.arret = f.sauts[static_cast<std::size_t>(e.aux)].arret;
        } else if (q.op == rcalculee || q.op == rpile) {
            marquercalculs(f, e, q);
        } else if (q.op == rplate) {
            // (The places it leaves, as laisseraffectation finds them from
            // its operands: adrdest the place `a` of a named variable
            // (genrea 1), of a local at base + a (2), or as it stood (0: a
            // named variable given literals); adrlocale base + l.locale,
            // none when l.locale is negative.)
            q.genrea = o[0].tag == taglocale ? 2 : 0;
            q.a = o[0].adresse;
            q.l.locale = -1;
            for (int j = 1; j < e.nops; ++j) {
                const int genre = o[j].op % 3;
                if (genre != 0) {
                    q.genrea = static_cast<uint8_t>(genre);
                    q.a = o[j].adresse;
                }
                q.l.locale = genre == 2 ? o[j].adresse : -1;
            }
            // (A second operand's kind in genreb, its operator, as operer
            // numbers it, in issues.)
            if (e.nops == 3) {
                q.genreb = static_cast<uint8_t>(o[2].op % 3);
                q.issues = static_cast<uint8_t>(o[2].op / 3);
            }
        } else if (q.op == rappel) {
            // (The SUBROUTINE's number that holds the key, as it tests
            // them with the key in V0; the place that the call's numbers
            // leave in adrdest.)
            int t = 0;
            while (t < b.nops && !tientcle(c[t], o[0].valeur))
                ++t;
            if (t == b.nops)
                return;
            q.va = c[t].valeur;
            for (int i = 1; i < e.nops; ++i) {
                if (o[i].tag == taglocale || o[i].tag == tagvariable) {
                    q.genrea = o[i].tag == taglocale ? 2 : 1;
                    q.a = o[i].adresse;
                }
                // (b: the named variables among them, bit i - 1 for
                // number i, checked first.)
                if (o[i].tag == tagvariable)
                    q.b |= static_cast<int32_t>(1u << (i - 1));
            }
        }
        f.etapesblocs[j] = q;
    }
    EtapeBloc& p = f.etapesblocs[s + 1];
    p.sorte = PasBloc::aucun;
    p.premiertest = passesrecursives;
    p.origine = f.enonces[s + 1].sorte;
    f.enonces[s + 1].sorte = Sorte::premierbloc;
}

[[gnu::noinline, gnu::section(VEXO_BLOCS_RECURSIFS), gnu::aligned(128)]] Suite
blocrecursif(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande)
{
    const Enonce* const enonces = f.enonces.data();
    const EtapeBloc* const etapes = f.etapesblocs.data();
    // Its CALL B goes into the running script: f's, whose first statement
    // the call goes on at, its locals the script's own.
    const int32_t cible = std::clamp<int32_t>(scriptexec, 0, 640);
    const int32_t tete = f.tete;
    const int16_t script = mot16(tete + EnteteScript::numero);
    int32_t* const retest = positionretest();
    if (cible / 10 == 0 || entetescript(cible) != tete || scriptexec != script ||
        formevivante(script) != &f || enonces[0].pos != tete + tailleentete ||
        baselocales != tete + EnteteScript::locales || !retest)
        return {commande, &premier};
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    // The SUBROUTINE the calls go through, after its comments.
    const Enonce* const bloc = &premier - 1;
    const uint32_t entree = static_cast<uint32_t>(bloc - enonces) + 2;
    // The statement to run and its step; ptrinstr after the last one run.
    const Enonce* e = &premier;
    const EtapeBloc* pe = etapes + (e - enonces);
    int32_t ptr = 0;
    // The statements run before e, borne - reste: reste counts down the
    // statements that may still start here, at 0 before the one that the
    // watch falls after (veilledue), which the run loop then runs. The
    // calls made here, each the statement its return goes on at.
    uint32_t reste = ((0u - (n + 1)) & (periodeveille - 1)) + 1;
    const uint32_t borne = n - 1 + reste;
    int profondeur = 0;
    // The letter (LettreDecodeeCode) of the last STACK run, its handler
    // seen to be the installed one.
    int32_t pilevue = -1;
    // The variables cleared by the statements run, not yet written
    // (Effaces).
    uint32_t effaces = 0;
#define VEXO_RECURSIF_EFFACER                                                                                \
    effacer(effaces);                                                                                        \
    effaces = 0
    const Enonce* retours[profondeurmax + 1];
    const EtapeBloc* retourspe[profondeurmax + 1];
    // The statement of f's index j, nullptr out of the block's statements
    // (or back at its first one, which only a call goes to).
#define VEXO_RECURSIF_A(j)                                                                                   \
    {                                                                                                        \
        const std::size_t k = static_cast<std::size_t>(j);                                                   \
        e = k == aucunenonce || enonces + k == &premier ? nullptr : enonces + k;                             \
        pe = e ? etapes + k : pe;                                                                            \
    }
    // The next statement, unless the watch falls on it.
#define VEXO_RECURSIF_SUIVANT                                                                                \
    --reste;                                                                                                 \
    if (!e || reste == 0) [[unlikely]]                                                                       \
        goto arret;                                                                                          \
    goto* etiquettes[pe->op]
    static constexpr const void* etiquettes[] = {&&passe, &&si,    &&finsi, &&plate, &&calculee,
                                                 &&appel, &&rendu, &&fin,   &&pile};
    goto* etiquettes[pe->op];
passe:
    ptr = e->suivant;
    ++e;
    ++pe;
    VEXO_RECURSIF_SUIVANT;
si : {
    // As siunique reads it (tientcomparaison), then what reading its
    // expression leaves (apresplatlue), the re-test position set.
    double h = pe->va;
    if (pe->genrea == 2) {
        h = lire8(m, base + pe->a);
    } else if (pe->genrea == 1) {
        if (!genrenumerique(m[pe->a - 2]))
            goto arret;
        h = valeurvariable(m, pe->a);
    }
    const double l = pe->vb;
    const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
    const int r = (pe->issues & issue) != 0 ? 1 : 0;
    effaces |= etableau | etexte | enom | etextetab | enomtableau;
    adrlocale = pe->l.locale + (pe->localebase ? base : 0);
    if (pe->type != 0)
        adrdest = pe->l.dest + (pe->destbase ? base : 0);
    valnum = r;
    adrvariable = 0;
    typeoperande = typeexpression;
    if (e->lettre <= 'F')
        *retest = e->pos + 4;
    commande = e;
    if (r != 0) {
        ptr = pe->l.suivant;
        ++e;
        ++pe;
        VEXO_RECURSIF_SUIVANT;
    }
    ptr = pe->l.arret;
    if (ptr == e->suivant) {
        ++e;
        ++pe;
    } else {
        VEXO_RECURSIF_A(e->cible);
    }
    VEXO_RECURSIF_SUIVANT;
}
finsi:
    commande = e;
    ptr = e->suivant;
    ++e;
    ++pe;
    VEXO_RECURSIF_SUIVANT;
plate : {
    // As affectationde runs it, the filter off: the destination and each
    // operand checked, nothing written before the value.
    const Operande* o = f.operandes.data() + e->premier;
    const bool destlocale = o[0].tag == taglocale;
    const int32_t dest = destlocale ? base + o[0].adresse : o[0].adresse;
    if (!destlocale && m[dest - 2] != genrenombre)
        goto arret;
    // (The first operand's op is its kind, its operator the first one's;
    // the second's kind and operator found when marking.)
    const Operande& q = o[1];
    if (q.op == 1 && !genrenumerique(m[q.adresse - 2]))
        goto arret;
    double acc = q.op == 0 ? q.valeur : q.op == 1 ? valeurvariable(m, q.adresse) : lire8(m, base + q.adresse);
    if (e->nops == 3) {
        const Operande& r = o[2];
        const int genre = pe->genreb;
        if (genre == 1 && !genrenumerique(m[r.adresse - 2]))
            goto arret;
        const double v = genre == 0   ? r.valeur
                         : genre == 1 ? valeurvariable(m, r.adresse)
                                      : lire8(m, base + r.adresse);
        operer(pe->issues, acc, v);
    }
    if (!destlocale)
        m[dest - 1] = tagnombre;
    ecrire8(m, dest, acc);
    // (What laisseraffectation leaves, as aprestermes leaves it, its
    // places found when marking.)
    if (pe->genrea != 0)
        adrdest = pe->genrea == 1 ? pe->a : base + pe->a;
    adrlocale = pe->l.locale >= 0 ? base + pe->l.locale : 0;
    effaces |= etableau | etexte | enom | eaffectation;
    if (destlocale) {
        adrvariable = 0;
        effaces |= enomtableau;
        typeoperande = typelocale;
    }
    valnum = filtrer(acc);
    ptr = e->suivant;
    ++e;
    ++pe;
    VEXO_RECURSIF_SUIVANT;
}
calculee : {
    // As affectationcalculee runs an expression that reads no element.
    if (pe->issues == 0) {
        pilevue = -1;
        VEXO_RECURSIF_EFFACER;
        if (!calculee(f, *e, m, base))
            goto arret;
        ptr = e->suivant;
        ++e;
        ++pe;
        VEXO_RECURSIF_SUIVANT;
    }
    // (Its destination, its steps and its named variables found when
    // marking.)
    const bool destlocale = pe->destbase;
    const int32_t place = pe->l.cible + (destlocale ? base : 0);
    double r;
    if (!destlocale && m[place - 2] != genrenombre)
        goto arret;
    if (pe->issues == 5) {
        // (As calculjointe works such steps out.)
        const int genre = pe->tests & 3;
        const int g = pe->tests >> 2;
        const bool locale = (g & 1) != 0;
        const int32_t a = pe->l.suivant, b = pe->l.arret;
        if ((genre == 1 && !genrenumerique(m[a - 2])) || (!locale && !genrenumerique(m[b - 2])))
            goto arret;
        const double h = genre == 0 ? pe->va : genre == 1 ? valeurvariable(m, a) : lire8(m, base + a);
        double i = locale ? lire8(m, base + b) : valeurvariable(m, b);
        i = (g & 2) != 0 ? -i : i;
        r = g < 4 ? Vexo::reste(h, i) : g < 8 ? plusgrand(h, i) : pluspetit(h, i);
    } else if (pe->issues == 1) {
        if (!calculjointe(f.rapides.data() + pe->a, m, base, r))
            goto arret;
    } else {
        if (!variablesnombres(f, pe->b, pe->apres, m))
            goto arret;
        // (A NaN: the run loop's, as calculcourt tells.)
        r = calculforme(f.rapides.data() + pe->a, pe->issues, m, base);
        if (r != r)
            goto arret;
    }
    // (What affectationcalculee leaves of such an expression, its places
    // found when marking: apresexpression without elements, after a local
    // destination's reading.)
    adrlocale = pe->l.locale + (pe->localebase ? base : 0);
    if (pe->genrea != 0)
        adrdest = pe->l.dest + (pe->genrea == 2 ? base : 0);
    if (pe->genreb != 0) {
        adrvariable = pe->l.variable;
        typeoperande = pe->type;
    }
    effaces |= etableau | etexte | enom | eaffectation | (pe->genreb != 0 ? uint32_t{enomtableau} : 0u);
    {
        // (As affecter writes it.)
        const double v = filtrer(r);
        valnum = v;
        if (!destlocale)
            m[place - 1] = tagnombre;
        ecrire8(m, place, v);
    }
    ptr = e->suivant;
    ++e;
    ++pe;
    VEXO_RECURSIF_SUIVANT;
}
appel : {
    // The call, the comments before the SUBROUTINE and the SUBROUTINE, none
    // watched, as the run loop makes them: each number read and written in
    // turn into the locals (V0 the key), the frame pushed, the SUBROUTINE's
    // number that holds the key read last.
    if (profappel >= profondeurmax || !avantveille(borne - reste + 1, entree))
        goto arret;
    const Operande* o = f.operandes.data() + e->premier;
    const int nops = e->nops;
    for (uint32_t v = static_cast<uint32_t>(pe->b); v != 0; v &= v - 1) {
        if (!genrenumerique(m[o[std::countr_zero(v) + 1].adresse - 2]))
            goto arret;
    }
    ecrire8(m, base, o[0].valeur);
    for (int k = 1; k < nops; ++k) {
        const Operande& q = o[k];
        double v = 0;
        if (q.tag == tagnombre) {
            v = q.valeur;
        } else if (q.tag == taglocale) {
            v = lire8(m, base + q.adresse);
            v = q.moins ? -v : v;
        } else if (q.tag == tagvariable) {
            v = valeurvariable(m, q.adresse);
            v = q.moins ? -v : v;
        }
        ecrire8(m, base + 8 * k, v);
    }
    ++profappel;
    pileappels[static_cast<std::size_t>(profappel)] = Appel{e->suivant, script, base};
    if (pe->genrea != 0)
        adrdest = pe->genrea == 2 ? base + pe->a : pe->a;
    // (As apreslitteral leaves them.)
    adrlocale = 0;
    adrvariable = 0;
    effaces |= enomtableau | etexte | enom;
    typeoperande = typenombre;
    valnum = pe->va;
    retourspe[profondeur] = pe + 1;
    retours[profondeur++] = e + 1;
    commande = bloc;
    ptr = bloc->suivant;
    reste -= entree - 1;
    e = &premier;
    pe = etapes + (e - enonces);
    VEXO_RECURSIF_SUIVANT;
}
rendu : {
    // Back from a call made here: its numbers into the caller's locals (the
    // block's), as retourparetapes writes them, then the frame popped.
    if (profondeur == 0)
        goto arret;
    const PasCourt* p = f.courts.data() + e->cible;
    if (p->type == 0) {
        // (As rendrecourts runs them, by the same runner of steps, called
        // from here.)
        double v;
        const PasCourt* dernier = lirecourts<false>(f, p, base, base, v, sanstraces);
        if (!dernier)
            goto arret;
        // (As laissercourts<false> leaves them.)
        const PasCourt& d = *dernier;
        if (d.apres != Apres::aucune)
            adrdest = d.apres == Apres::locale ? base + d.index : d.index;
        if (d.expression)
            effaces |= etextetab | etableau;
        adrlocale = d.lu.locale >= 0 ? base + d.lu.locale : 0;
        adrvariable = d.lu.variable;
        effaces |= enomtableau | etexte | enom;
        typeoperande = d.type;
        valnum = v;
    } else if (p->type == retourplat) {
        if (!rendreplatde(p, m, base, base))
            goto arret;
    } else {
        pilevue = -1;
        VEXO_RECURSIF_EFFACER;
        if (!rendus(f, p, m, base))
            goto arret;
    }
}

fin:
    // ENDSUB, RETURN B (and RETURN A once its numbers are written): back
    // from a call made here (from the block's own depth, the run loop's).
    if (profondeur == 0)
        goto arret;
    commande = e;
    ptr = pileappels[static_cast<std::size_t>(profappel)].retour;
    --profappel;
    e = retours[--profondeur];
    if (ptr == e->pos) {
        pe = retourspe[profondeur];
    } else {
        VEXO_RECURSIF_A(f.indice(ptr));
    }
    VEXO_RECURSIF_SUIVANT;
pile : {
    // STACK G and H of stack 0 by their checked routine, as the run loop
    // runs them, when the handler is still the one installed. (Seen once
    // for the letter of the last one run: the statements run here install
    // none; pilevue forgotten after a routine called out of this one.)
    if (e->aux != pilevue) {
        const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e->aux)];
        if (!c.direct || !c.verifiee || tabhandlers[e->code] != c.l.handler)
            goto arret;
        pilevue = e->aux;
    }
    codeencours = e->code;
    corpsencours = e->pos + 4;
    if (pe->issues != 0) {
        // Read and written here, as the checked routines do: G's number
        // worked out, then pushed onto a list with room left; H's place
        // read (its old value left in valnum), then the top number (0 from
        // an empty list) written there.
        Pile& p = piles[0];
        if (pe->issues == 2) {
            // (Its named variables checked, its steps worked out and a NaN
            // handed back to the run loop, as the decoded road does; then
            // what apresplatlue leaves, its places found when marking.)
            if (p.nbnombres >= capacitepiles || !variablesnombres(f, pe->b, pe->apres, m))
                goto arret;
            const double v = calculforme(f.rapides.data() + pe->a, pe->genreb, m, base);
            if (v != v)
                goto arret;
            ++evenementsexternes;
            effaces |= etableau | etexte | enom | etextetab | enomtableau;
            adrlocale = pe->l.locale + (pe->localebase ? base : 0);
            if (pe->type != 0)
                adrdest = pe->l.dest + (pe->destbase ? base : 0);
            valnum = v;
            adrvariable = 0;
            typeoperande = typeexpression;
            ++p.nbnombres;
            p.nombres[static_cast<std::size_t>(p.nbnombres)] = v;
        } else if (pe->issues == 3) {
            // (H, its place found when marking; then what apreslu leaves
            // of it.)
            const bool locale = pe->destbase;
            const int32_t place = pe->l.cible + (locale ? base : 0);
            if (!locale && !genrenumerique(m[place - 2]))
                goto arret;
            ++evenementsexternes;
            double v = 0;
            if (p.nbnombres > 0 && capacitepiles > 0) {
                double& haut = p.nombres[static_cast<std::size_t>(p.nbnombres)];
                v = haut;
                haut = 0;
                --p.nbnombres;
            }
            const double ancienne = locale ? lire8(m, place) : valeurvariable(m, place);
            adrdest = place;
            adrlocale = 0;
            adrvariable = locale ? 0 : place;
            typeoperande = locale ? typelocale : typenombre;
            valnum = ancienne;
            effaces |= enomtableau | etexte | enom;
            if (!locale)
                m[place - 1] = tagnombre;
            ecrire8(m, place, v);
        } else {
            // (G of a plain number.)
            const Operande& d = f.operandes[e->premier + 1];
            double v;
            if (p.nbnombres >= capacitepiles || !nombreplat(d, m, base, v))
                goto arret;
            ++evenementsexternes;
            stockage::apreslu(f, d, base, v);
            ++p.nbnombres;
            p.nombres[static_cast<std::size_t>(p.nbnombres)] = v;
        }
        commande = e;
        ptr = e->suivant;
        ++e;
        ++pe;
        VEXO_RECURSIF_SUIVANT;
    }
    pilevue = -1;
    VEXO_RECURSIF_EFFACER;
    if (!lettresdecodees[static_cast<std::size_t>(e->aux)].verifiee(f, *e, f.operandes.data() + e->premier))
        goto arret;
    commande = e;
    ptr = ptrinstr;
    ++e;
    ++pe;
    if (etatexec != 0 || escprg == 1) [[unlikely]] {
        ptrinstr = ptr;
        n = borne - reste + 1;
        return {commande, nullptr};
    }
    VEXO_RECURSIF_SUIVANT;
}
arret:
    VEXO_RECURSIF_EFFACER;
#undef VEXO_RECURSIF_A
#undef VEXO_RECURSIF_SUIVANT
#undef VEXO_RECURSIF_EFFACER
    const uint32_t compte = borne - reste;
    if (compte + 1 == n)
        return {commande, &premier};
    ptrinstr = ptr;
    n = compte;
    return {commande, profondeur == 0 ? e : nullptr};
}

} // namespace Vexo::rapide
