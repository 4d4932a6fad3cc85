// CALL B of plain numbers into the running script, and the SUBROUTINEs
// further on that the calls of that script find for their literal keys,
// worked out once the script is decoded. (A file of its own, whose routines
// lie in a section of their own after the calls' others: the code of the
// calls' files is compiled, and lies, as it did without them.)
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "script/interpreter/vexo_affectations.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_bouclecourte.h"
#include "script/interpreter/vexo_bouclesdonnees.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_recursions.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo::rapide
{

// The blocks that call themselves (blocrappele) go into a section of
// their own, which the linker puts after the passes' (this file comes
// last): the routines of every other section stay where they lay.
#define VEXO_APRES_RAPPELS "vexo_rappels_blocs"
// The routines that mark such blocks, which run once a decoding, in a
// section after all the program's other code: the blocks' section keeps to
// its pages.
#define VEXO_MARQUES_RAPPELS "rappels_marques"
// The copy of the block routine whose call is a CALL E, in a section of its
// own after all the interpreter's other code (cmake/interprete.ld): the
// routines of the blocks' section keep their places.
#define VEXO_RAPPELS_COMPARES "vexo.rappels_compares"
// The marking of those blocks, which runs once a decoding, after all the
// program's code (cmake/interprete.ld): the marking's section of the blocks
// that call themselves by CALL B keeps its size.
#define VEXO_RAPPELS_DECODAGE "rappels_decodage"
// The call of that shape into a script whose first statement is not the
// SUBROUTINE the call goes through (its comments first, or the watch due
// at it), after the compared ones (cmake/interprete.ld).
#define VEXO_RAPPELS_SANS_BLOC "vexo.rappels_sans_bloc"

namespace
{
// The short shapes of expressions that a self-calling block works out
// without the evaluator (formecourte): MOD of a local by a whole literal,
// FIX of a local divided by a literal.
namespace forme
{
constexpr uint8_t reste = 1, fix = 2;
}
// The value of the shape s of the local's value l, as the evaluator works it
// out (restenombre; divisenombre then FIX).
[[gnu::always_inline]] inline double valeurforme(uint8_t s, double l, int32_t diviseur, double valeur)
{
    return s == forme::reste ? restelitteral(l, diviseur, valeur) : tronquer(l / valeur);
}

// Whether the numbers of the CALL B e are plain operands and expressions
// that the flat road works out: of steps (calculer), comparing nothing,
// reading no element, no chain, calling no function that acts, their
// named variables checked before any number is written (calculvalide, as
// valeurexpression checks them). (Out of marquerappelspropres, whose place
// and size it leaves.)
// (Run once a decoding: compiled for size, which keeps the section to
// its pages.)
[[gnu::noinline, gnu::section(VEXO_APRES_RAPPELS), gnu::optimize("Os")]] bool nombrescalcules(const Forme& f,
                                                                                              const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    for (int k = 0; k < e.nops; ++k) {
        const Operande& n = o[k];
        if (n.tag != tagexpression) {
            if (n.tag != tagnombre && n.tag != tagvariable && n.tag != taglocale && n.tag != 0)
                return false;
            continue;
        }
        const Expression& x = f.expressions[static_cast<std::size_t>(n.adresse)];
        if (x.comparaison != 0 || x.elements || x.chaine || x.effets || x.dest == Apres::element ||
            x.locale == Apres::element)
            return false;
    }
    return true;
}

// The place among the numbers of f's SUBROUTINE s of the key that e, a CALL
// B whose first number is a literal, goes to by the walk that blocplusloin
// makes (from the first SUBROUTINE on, each of numbers, to the first of
// their numbers that holds the key truncated), when that SUBROUTINE is s:
// else aucunenonce.
[[gnu::noinline, gnu::section(VEXO_APRES_RAPPELS), gnu::optimize("Os")]] uint16_t
placecle(const Forme& f, const Enonce& e, std::size_t s)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.nops == 0 || o[0].tag != tagnombre || f.enonces.empty() ||
        f.enonces[0].sorte != Sorte::subroutineconstante)
        return aucunenonce;
    const double cle = std::trunc(o[0].valeur);
    for (std::size_t k = 0; k < f.blocs.size() && f.enonces[f.blocs[k]].sorte == Sorte::subroutineconstante;
         ++k) {
        const Enonce& b = f.enonces[f.blocs[k]];
        const Operande* c = f.operandes.data() + b.premier;
        for (int j = 0; j < b.nops; ++j) {
            if ((c[j].n ? c[j].valeur : std::trunc(c[j].valeur)) != cle)
                continue;
            const std::size_t place = b.premier + static_cast<std::size_t>(j) - f.enonces[0].premier;
            return f.blocs[k] == s && s <= 255 && place < aucunenonce ? static_cast<uint16_t>(place)
                                                                      : aucunenonce;
        }
    }
    return aucunenonce;
}
} // namespace

[[gnu::noinline, gnu::section(VEXO_APRES_PROPRES), gnu::aligned(128)]] void marquerappelspropres(Forme& f)
{
    const Enonce* const entree = f.enonces.data();
    for (Enonce& e : f.enonces) {
        if (e.sorte != Sorte::callB || e.aux == 0)
            continue;
        const Operande* o = f.operandes.data() + e.premier;
        if (e.aux == appelpropre && std::all_of(o, o + e.nops, [](const Operande& n) {
                return n.tag == tagnombre || n.tag == tagvariable || n.tag == taglocale || n.tag == 0;
            }))
            e.aux = appelplat;
        if (e.aux != appelplat || e.cible != aucunenonce || e.nops == 0 || o[0].tag != tagnombre ||
            entree->sorte != Sorte::subroutineconstante)
            continue;
        // The walk that blocplusloin makes: from the first SUBROUTINE on,
        // each of numbers, to the first of their numbers that holds the key
        // (the key truncated).
        const double cle = std::trunc(o[0].valeur);
        const Enonce* s = nullptr;
        std::size_t place = 0;
        for (std::size_t k = 0;
             !s && k < f.blocs.size() && f.enonces[f.blocs[k]].sorte == Sorte::subroutineconstante; ++k) {
            const Enonce& b = f.enonces[f.blocs[k]];
            const Operande* c = f.operandes.data() + b.premier;
            for (int j = 0; j < b.nops; ++j) {
                if ((c[j].n ? c[j].valeur : std::trunc(c[j].valeur)) == cle) {
                    s = &b;
                    place = b.premier + static_cast<std::size_t>(j) - entree->premier;
                    break;
                }
            }
        }
        const auto loin = static_cast<std::size_t>(s - entree);
        if (!s || loin > 255 || place >= aucunenonce)
            continue;
        e.court = static_cast<uint8_t>(loin);
        e.cible = static_cast<uint16_t>(place);
    }
}

namespace
{

// (`calcule`: of numbers among which expressions, those of a CALL B left
// of the shape appelpropre, which its block that calls itself runs, the
// key's place among its SUBROUTINE's numbers `cible`, the SUBROUTINE
// `court` statements after bloc; else e's appelplat, with its own e.cible
// and e.court. `seules`: numbers of a literal then locals without their
// minus, two at least, marked with the block. `sansbloc`: bloc not given,
// the call made at the called script's first statement. `nombres`: e's
// count of numbers when not 0, its loops then unrolled.)
template <bool calcule, bool sansbloc = false, int nombres = 0>
[[gnu::always_inline]] inline int rappelplatde(const Forme& f, const Enonce& e, int32_t tete, int16_t script,
                                               const Forme& g, const Enonce* bloc, uint16_t cible,
                                               uint8_t court, bool verifier = true,
                                               const EtapeBloc* marques = nullptr, bool seules = false)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int n = nombres != 0 ? nombres : e.nops;
    uint8_t* const m = mem();
    // (Without `verifier`, numbers none of which is a named variable or an
    // expression: nothing to check.)
    for (int k = 0; verifier && k < n; ++k) {
        if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
            return -1;
        if constexpr (calcule) {
            if (o[k].tag == tagexpression &&
                !calculvalide(f, f.expressions[static_cast<std::size_t>(o[k].adresse)], m))
                return -1;
        }
    }
    const int32_t base = baselocales;
    const int32_t locales = tete + EnteteScript::locales;
    // The place the last number that names one names (the call's reads
    // leave adrdest).
    int32_t adr = adrdest;
    double v = 0;
    if (seules) {
        // (Each read and written in turn, the last local's place left.)
        ecrire8(m, locales, o[0].valeur);
        for (int k = 1; k < n; ++k) {
            adr = base + o[k].adresse;
            v = lire8(m, adr);
            ecrire8(m, locales + 8 * k, v);
        }
    }
    for (int k = 0; !seules && k < n; ++k) {
        const Operande& p = o[k];
        if constexpr (calcule) {
            if (p.tag == tagexpression) {
                // Worked out after the numbers before it are written, what
                // reading it leaves as Lus::lire leaves it.
                const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
                // (A short shape, marked with the block, without the
                // evaluator.)
                v = marques && k + 1 == marques->tests
                        ? valeurforme(marques->genreb, lire8(m, base + marques->b), marques->premiertest,
                                      marques->va)
                        : calculer(f, x, base);
                indtextetab = 0;
                adrtableau = 0;
                adr = destapres(x, base, adr, nullptr);
                ecrire8(m, locales + 8 * k, v);
                continue;
            }
        }
        switch (p.tag) {
        case tagnombre:
            v = p.valeur;
            break;
        case tagvariable:
            adr = p.adresse;
            v = valeurvariable(m, adr);
            v = p.moins ? -v : v;
            break;
        case taglocale:
            adr = base + p.adresse;
            v = lire8(m, adr);
            v = p.moins ? -v : v;
            break;
        default: // the empty operand
            v = 0;
            break;
        }
        ecrire8(m, locales + 8 * k, v);
    }
    empiler(e.suivant, script, locales);
    adrdest = adr;
    if constexpr (!calcule) {
        // (Read here, after the numbers' writes.)
        cible = e.cible;
        court = e.court;
    }
    if constexpr (!sansbloc) {
        if (&g == &f && cible != aucunenonce) {
            // The SUBROUTINE reads its number last, over what the call's
            // last number left but adrdest.
            apreslitteral(g.operandes[bloc->premier + cible].valeur);
            ptrinstr = bloc[court].suivant;
            return 2 + court;
        }
        if (const Enonce* s = entrerbloc(g, bloc))
            return 2 + static_cast<int>(s - bloc);
    }
    if constexpr (calcule) {
        const Traces t;
        if (n > 0)
            apreslecture(f, o[n - 1], base, v, &t);
    } else if (n > 0) {
        apreslecture(f, o[n - 1], base, v);
    }
    ptrinstr = tete + tailleentete;
    return 1;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_APRES_PROPRES), gnu::aligned(128)]] int
rappelplat(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g, const Enonce* bloc)
{
    return rappelplatde<false>(f, e, tete, script, g, bloc, 0, 0);
}

// (Both in a section of their own after the calls' others,
// cmake/interprete.ld: the routines before it keep their places.)
// (Of one to three numbers, the commonest calls, by loops of as many
// steps.)
[[gnu::noinline, gnu::section(VEXO_RAPPELS_SANS_BLOC)]] int
rappelplatsansbloc(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g)
{
    switch (e.nops) {
    case 1:
        return rappelplatde<false, true, 1>(f, e, tete, script, g, nullptr, 0, 0);
    case 2:
        return rappelplatde<false, true, 2>(f, e, tete, script, g, nullptr, 0, 0);
    case 3:
        return rappelplatde<false, true, 3>(f, e, tete, script, g, nullptr, 0, 0);
    default:
        return rappelplatde<false, true>(f, e, tete, script, g, nullptr, 0, 0);
    }
}

[[gnu::noinline, gnu::section(VEXO_RAPPELS_SANS_BLOC)]] int rappelplatdeforme(const Forme& f, const Enonce& e,
                                                                              int32_t tete, int16_t script,
                                                                              const Forme& g,
                                                                              const Enonce* bloc)
{
    return bloc ? rappelplat(f, e, tete, script, g, bloc) : rappelplatsansbloc(f, e, tete, script, g);
}

[[gnu::noinline, gnu::section(VEXO_MARQUES_RAPPELS)]] bool blocserappelle(const Forme& f, std::size_t s)
{
    const std::vector<Enonce>& en = f.enonces;
    if (en.empty() || en[0].sorte != Sorte::subroutineconstante || s >= en.size() ||
        en[s].sorte != Sorte::subroutineconstante)
        return false;
    for (std::size_t k = s + 1; k < en.size() && k <= s + 9; ++k) {
        const Enonce& e = en[k];
        const Operande* o = f.operandes.data() + e.premier;
        switch (e.sorte) {
        case Sorte::affectation:
            // (Of more numbers into a local: a step of blocappel's.)
            if (e.nops < 2 || e.nops > 3 || (o[0].tag != taglocale && o[0].tag != tagvariable) ||
                o[1].op > 2 || (e.nops == 3 && (o[0].tag != taglocale || o[2].op < 3 || o[2].op > 14)))
                return false;
            break;
        case Sorte::affectationcalculee: // (of a step of MOD, MAX or MIN: marquerblocs)
            break;
        case Sorte::retoursi:
            if (e.aux == 0 || e.aux == retourcompare)
                return false;
            break;
        case Sorte::callB:
            return ((e.aux == appelplat && e.cible != aucunenonce && e.court == s) ||
                    (e.aux == appelpropre && nombrescalcules(f, e) && placecle(f, e, s) != aucunenonce)) &&
                   k + 1 < en.size() && en[k + 1].sorte == Sorte::endsub;
        default:
            return false;
        }
    }
    return false;
}

namespace
{

// Into p the step of e when it is an assignment into a local that the
// block routine runs in place, worked out as marquerblocs works out its
// steps (vexo_etapesblocs.cpp, whose code stays as it was): `d = a` and `d
// = a op b` of plain operands (PasBloc::copie, affectation), MOD, MAX or
// MIN of two locals (calcul); with the places that each leaves in the
// decoder's variables.
bool etapeenplace(const Forme& f, const Enonce& e, EtapeBloc& p)
{
    const Operande* o = f.operandes.data() + e.premier;
    p = EtapeBloc{};
    p.l.suivant = e.suivant;
    const auto operande = [&p](bool premier, int genre, int32_t adresse, double valeur) {
        (premier ? p.genrea : p.genreb) = static_cast<uint8_t>(genre);
        (premier ? p.a : p.b) = genre == 0 ? 0 : adresse;
        (premier ? p.va : p.vb) = genre == 0 ? valeur : 0;
    };
    const auto placer = [&p](int genre, int32_t adresse) {
        p.l.dest = adresse;
        p.destbase = genre == 2;
    };
    if (o[0].tag != taglocale)
        return false;
    p.l.cible = o[0].adresse;
    if (e.sorte == Sorte::affectation) {
        if ((e.nops != 2 && e.nops != 3) || o[1].op > 2 || (e.nops == 3 && (o[2].op < 3 || o[2].op > 14)))
            return false;
        for (int j = 1; j < e.nops; ++j)
            operande(j == 1, o[j].op % 3, o[j].adresse, o[j].valeur);
        p.op = e.nops == 3 ? static_cast<uint8_t>(o[2].op / 3) : 0;
        p.sorte = e.nops == 2 && p.genrea == 2 ? PasBloc::copie : PasBloc::affectation;
        // adrdest: the last term that names a place, else the destination
        // (read first); adrlocale: the last term when a local.
        placer(2, p.l.cible);
        if (p.genrea != 0)
            placer(p.genrea, p.a);
        const uint8_t dernier = e.nops == 3 ? p.genreb : p.genrea;
        if (e.nops == 3 && dernier != 0)
            placer(dernier, p.b);
        p.localebase = dernier == 2;
        p.l.locale = dernier == 2 ? (e.nops == 3 ? p.b : p.a) : 0;
        p.type = typelocale;
        return true;
    }
    if (e.sorte != Sorte::affectationcalculee || e.court != 0)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    if (x.elements || x.effets || x.nombrerapide != 3 || x.nbverifs != 0 || x.locale == Apres::connue ||
        x.locale == Apres::element || x.dest == Apres::element || x.lecture == Apres::element)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const Calcul s = c[1].sorte;
    if (c[0].sorte != Calcul::locale || c[2].sorte != Calcul::fin ||
        (s != Calcul::restelocale && s != Calcul::plusgrandlocale && s != Calcul::pluspetitlocale))
        return false;
    p.sorte = PasBloc::calcul;
    p.op = s == Calcul::restelocale ? 0 : s == Calcul::plusgrandlocale ? 1 : 2;
    operande(true, 2, c[0].adresse, 0);
    operande(false, 2, c[1].index, 0);
    // The destination read as a number first (lirenombre), then what
    // apresexpression leaves.
    p.localebase = x.locale == Apres::locale;
    p.l.locale = p.localebase ? x.placelocale : 0;
    if (x.dest == Apres::aucune)
        placer(2, p.l.cible);
    else
        placer(x.dest == Apres::locale ? 2 : 1, x.placedest);
    p.l.variable = x.lecture != Apres::aucune ? x.placevariable : 0;
    p.type = x.lecture == Apres::connue ? typenombre : typelocale;
    return true;
}

// The short shapes that the block routine works out without the evaluator:
// MOD of a local by a whole literal (the joined step Calcul::restenombre)
// and FIX of a local divided by a literal, from the joined steps c at k:
// 1 and 2 (forme::reste, forme::fix), the steps they take in `pris`, the
// local's place in `locale`, restelitteral's divisor in `diviseur` and the
// literal in `valeur`; 0 for another shape.
[[gnu::noinline, gnu::section(VEXO_APRES_RAPPELS), gnu::optimize("Os")]] uint8_t
formecourte(const PasCalcul* c, int k, int nombre, int& pris, int32_t& locale, int32_t& diviseur,
            double& valeur)
{
    if (k + 1 >= nombre || c[k].sorte != Calcul::locale)
        return 0;
    locale = c[k].adresse;
    if (c[k + 1].sorte == Calcul::restenombre) {
        pris = 2;
        diviseur = c[k + 1].index;
        valeur = c[k + 1].valeur;
        return forme::reste;
    }
    if (k + 2 < nombre && c[k + 1].sorte == Calcul::divisenombre && c[k + 2].sorte == Calcul::fonction1 &&
        c[k + 2].n == 1) {
        pris = 3;
        valeur = c[k + 1].valeur;
        return forme::fix;
    }
    return 0;
}

// Into p, the step of an assignment of another expression than etapeenplace
// takes, the marks of `a op b` where a is a local or a named variable (its
// place, the only named variable the expression holds) and b a short shape
// (formecourte), op one of + - * / (p.type, as operer numbers them), the
// shape in p.issues (0 for another expression): the routine works it out
// and leaves what the run loop's assignment leaves.
[[gnu::noinline, gnu::section(VEXO_APRES_RAPPELS), gnu::optimize("Os")]] void
marquerforme(const Forme& f, const Enonce& e, EtapeBloc& p)
{
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    if (e.court != 0 || x.elements || x.effets || x.chaine || x.locale == Apres::element ||
        x.dest == Apres::element || x.lecture == Apres::element)
        return;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const int n = x.nombrerapide;
    if (n < 5 || (c[0].sorte != Calcul::variable && c[0].sorte != Calcul::locale))
        return;
    const bool variable = c[0].sorte == Calcul::variable;
    if (x.nbverifs != (variable ? 1 : 0) || (variable && f.verifs[x.verifs] != c[0].adresse))
        return;
    int pris = 0;
    int32_t locale = 0, diviseur = 0;
    double valeur = 0;
    const uint8_t s = formecourte(c, 1, n, pris, locale, diviseur, valeur);
    if (s == 0 || n != pris + 3 || c[n - 1].sorte != Calcul::fin)
        return;
    const Calcul op = c[n - 2].sorte;
    if (op != Calcul::plus && op != Calcul::moins && op != Calcul::fois && op != Calcul::divise)
        return;
    p.issues = s;
    p.type = static_cast<uint8_t>(1 + static_cast<int>(op) - static_cast<int>(Calcul::plus));
    p.genrea = variable ? 1 : 2;
    p.a = c[0].adresse;
    p.b = locale;
    p.premiertest = diviseur;
    p.va = valeur;
}

// Into p, the first step of a self-calling block, the marks of the first
// of its CALL B e's numbers that is FIX of a local divided by a literal
// (formecourte) alone (MOD alone is a chain, which the block's CALL B does
// not take): its shape in p.genreb, its place among the numbers + 1 in
// p.tests, its local in p.b, its divisor and literal in p.premiertest and
// p.va (p.genreb 0 for none).
[[gnu::noinline, gnu::section(VEXO_APRES_RAPPELS), gnu::optimize("Os")]] void
marquerappelforme(const Forme& f, const Enonce& e, EtapeBloc& p)
{
    const Operande* o = f.operandes.data() + e.premier;
    for (int j = 0; j < e.nops && j < 255; ++j) {
        if (o[j].tag != tagexpression)
            continue;
        const Expression& x = f.expressions[static_cast<std::size_t>(o[j].adresse)];
        if (x.elements || x.effets || x.nbverifs != 0 || x.dest == Apres::element ||
            x.locale == Apres::element || x.lecture == Apres::element)
            continue;
        const PasCalcul* c = f.rapides.data() + x.rapide;
        int pris = 0;
        int32_t locale = 0, diviseur = 0;
        double valeur = 0;
        const uint8_t forme = formecourte(c, 0, x.nombrerapide, pris, locale, diviseur, valeur);
        if (forme == forme::fix && x.nombrerapide == pris + 1 && c[pris].sorte == Calcul::fin) {
            p.genreb = forme;
            p.tests = static_cast<uint8_t>(j + 1);
            p.b = locale;
            p.premiertest = diviseur;
            p.va = valeur;
            return;
        }
    }
}

} // namespace

// (marquerrappels of the blocks that call themselves by CALL B.)
void marquerrappelsblocs(Forme& f);
[[gnu::noinline, gnu::section(VEXO_MARQUES_RAPPELS)]] void marquerrappelsblocs(Forme& f)
{
    const std::size_t nombre = f.enonces.size();
    for (std::size_t s = 0; s + 1 < nombre; ++s) {
        Enonce& e = f.enonces[s + 1];
        if (e.sorte == Sorte::premierbloc || !blocserappelle(f, s))
            continue;
        // Its expressions each a step of MOD, MAX or MIN of two locals,
        // its assignments into a local each a step (run in place), the
        // others none; its RETURNs each the statement that returns as an
        // ENDSUB does.
        std::vector<EtapeBloc> etapes;
        bool calcule = false;
        std::size_t k = s + 1;
        for (; f.enonces[k].sorte != Sorte::callB; ++k) {
            EtapeBloc p;
            const Sorte sorte = f.enonces[k].sorte;
            if (!etapeenplace(f, f.enonces[k], p))
                p = EtapeBloc{};
            // (Of another expression, run as the run loop runs it: one
            // that calls no function that acts.)
            if (sorte == Sorte::affectationcalculee && p.sorte != PasBloc::calcul &&
                f.expressions[static_cast<std::size_t>(f.enonces[k].aux)].effets)
                break;
            if (sorte == Sorte::affectationcalculee && p.sorte != PasBloc::calcul) {
                calcule = true;
                marquerforme(f, f.enonces[k], p);
            }
            if (sorte == Sorte::retoursi) {
                p = EtapeBloc{};
                p.retour = f.enonces[k];
                p.retour.sorte = Sorte::endsub;
            }
            // (`x = local` into a named variable x, the local without its
            // minus: localebase, x's place in l.cible, the local in
            // l.locale.)
            const Operande* t = f.operandes.data() + f.enonces[k].premier;
            if (sorte == Sorte::affectation && p.sorte == PasBloc::aucun && f.enonces[k].nops == 2 &&
                t[0].tag == tagvariable && t[1].op == 2 && !t[1].moins) {
                p.localebase = true;
                p.l.cible = t[0].adresse;
                p.l.locale = t[1].adresse;
            }
            etapes.push_back(p);
        }
        // (Its CALL B returning to the ENDSUB after it.)
        if (f.enonces[k].sorte != Sorte::callB || f.enonces[k].suivant != f.enonces[k + 1].pos)
            continue;
        const Operande* o = f.operandes.data() + f.enonces[k].premier;
        calcule = calcule || std::any_of(o, o + f.enonces[k].nops,
                                         [](const Operande& n) { return n.tag == tagexpression; });
        // Whether one of its numbers is a named variable or an expression,
        // whose kinds are checked before any number is written.
        // (An expression without named variables needs none.)
        bool verifier = false;
        // (And whether they are a literal then locals without their minus,
        // two at least.)
        bool seules = !calcule && f.enonces[k].nops >= 2;
        for (int j = 0; j < f.enonces[k].nops; ++j) {
            verifier = verifier || o[j].tag == tagvariable ||
                       (o[j].tag == tagexpression &&
                        f.expressions[static_cast<std::size_t>(o[j].adresse)].nbverifs != 0);
            seules = seules && (j == 0 ? o[j].tag == tagnombre : o[j].tag == taglocale && !o[j].moins);
        }
        // A RETURN followed by an assignment into a local run in place that
        // reads no named variable, which leaves every decoder's variable
        // that the RETURN leaves: its step's issues 1.
        for (std::size_t j = 0; j + 1 < etapes.size(); ++j) {
            const EtapeBloc& q = etapes[j + 1];
            if (f.enonces[s + 1 + j].sorte == Sorte::retoursi &&
                (q.sorte == PasBloc::calcul ||
                 ((q.sorte == PasBloc::copie || q.sorte == PasBloc::affectation) && q.genrea != 1 &&
                  (q.op == 0 || q.genreb != 1))))
                etapes[j].issues = 1;
        }
        if (f.etapesblocs.size() < nombre)
            f.etapesblocs.resize(nombre);
        std::copy(etapes.begin(), etapes.end(), f.etapesblocs.begin() + static_cast<std::ptrdiff_t>(s + 1));
        // The CALL B's step, which the block routine never reaches, that of
        // a call (PasBloc::feuille, into no leaf: trouverfeuille finds none
        // for script 0), so that a call into the block pushes its frame
        // before the routine (sansempiler).
        EtapeBloc& appel = f.etapesblocs[k];
        appel = EtapeBloc{};
        appel.sorte = PasBloc::feuille;
        appel.feuille.forme = -1;
        // (The place of the key among its SUBROUTINE's numbers, for the
        // routine's copy that works out expressions.)
        appel.apres = f.enonces[k].aux == appelpropre ? placecle(f, f.enonces[k], s) : f.enonces[k].cible;
        const uint16_t cle = appel.apres;
        EtapeBloc& p = f.etapesblocs[s + 1];
        const EtapeBloc q = p;
        const bool rendu = e.sorte == Sorte::retoursi;
        p = EtapeBloc{};
        if (rendu) {
            p.retour = q.retour;
            p.issues = q.issues;
        } else if (q.localebase && q.sorte == PasBloc::aucun) {
            p.localebase = true;
            p.l = q.l;
        }
        p.sorte = PasBloc::recursion;
        p.op = calcule ? 1 : 0;
        // (genrea: 1 when its CALL B's numbers need their check; type: 1
        // when they are plain, a literal then locals without their minus,
        // two at least.)
        p.genrea = verifier ? 1 : 0;
        p.type = seules ? 1 : 0;
        p.origine = e.sorte;
        p.apres = static_cast<uint16_t>(k + 1);
        // (a: the key's place, as the CALL B's step holds it, which is
        // this step when the CALL B is the block's first statement.)
        p.a = cle;
        // (genreb: the shape of its CALL B's number `tests` - 1, its local
        // in b, its divisor and literal in premiertest and va.)
        marquerappelforme(f, f.enonces[k], p);
        e.sorte = Sorte::premierbloc;
    }
}

namespace
{

// The value of the plain operand of kind genre at adresse (a literal's
// value v), as blocappel reads it: false, nothing read, when it is a named
// variable that holds no number.
[[gnu::always_inline]] inline bool lirede(uint8_t genre, int32_t adresse, double& v, const uint8_t* m,
                                          int32_t base)
{
    if (genre == 2) {
        v = lire8(m, base + adresse);
        return true;
    }
    if (genre == 0)
        return true;
    if (!genrenumerique(m[adresse - 2]))
        return false;
    v = valeurvariable(m, adresse);
    return true;
}

// `d = a`, a plain, as affectationde runs it: false, nothing changed, when
// a named variable (the destination or a) holds no number.
[[gnu::always_inline]] inline bool copieplate(const Forme& f, const Enonce& e, uint8_t* m, int32_t base)
{
    const Operande* o = f.operandes.data() + e.premier;
    const bool destlocale = o[0].tag == taglocale;
    const int32_t cible = destlocale ? base + o[0].adresse : o[0].adresse;
    if (!destlocale && m[cible - 2] != genrenombre)
        return false;
    int32_t derniere = destlocale ? cible : adrdest;
    int32_t locale = 0;
    const Operande& t = o[1];
    double v = t.valeur;
    if (t.op == 1) {
        if (!genrenumerique(m[t.adresse - 2]))
            return false;
        v = valeurvariable(m, t.adresse);
        derniere = t.adresse;
    } else if (t.op == 2) {
        derniere = locale = base + t.adresse;
        v = lire8(m, locale);
    }
    aprestermes(destlocale, derniere, locale);
    // As affecter, the assignment filter off (blocappel runs nothing
    // else).
    valeurbrute = v;
    valnum = v;
    if (!destlocale)
        m[cible - 1] = tagnombre;
    ecrire8(m, cible, v);
    drapaffectation = 0;
    ptrinstr = e.suivant;
    return true;
}

// `destination = expression` as affectationcalculee runs it, when the
// expression is not of a short shape (p.issues 0); `destination = a op b`
// of one that marquerforme marked in p worked out without the evaluator:
// the same checks (the destination's kind, a's when it is a named variable,
// the only named variable of such an expression), the same value and
// what it leaves.
[[gnu::always_inline]] inline Fait affectationforme(const Forme& f, const Enonce& e, const EtapeBloc& p)
{
    if (p.issues == 0)
        return affectationcalculee(f, e);
    const uint8_t* m = mem();
    const Operande& dest = f.operandes[e.premier];
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    const int32_t base = baselocales;
    const bool destlocale = dest.tag == taglocale;
    if (!destlocale && m[dest.adresse - 2] != genrenombre)
        return Fait::non;
    double a;
    if (p.genrea == 1) {
        if (!genrenumerique(m[p.a - 2]))
            return Fait::non;
        a = valeurvariable(m, p.a);
    } else {
        a = lire8(m, base + p.a);
    }
    operer(p.type, a, valeurforme(p.issues, lire8(m, base + p.b), p.premiertest, p.va));
    const Traces t;
    aprescalculee(f, dest, x, base, a, t);
    affecter(mem(), destlocale, destlocale ? base + dest.adresse : dest.adresse, a);
    ptrinstr = e.suivant;
    return Fait::oui;
}

// The last frame popped, one that blocrappelede pushed for the block's CALL
// B, back at the ENDSUB e after it: of what the frame holds (that call's
// return, which is e's place, the script that ran before it, the locals'
// base, which is baselocales's all along), only the script is read.
[[gnu::always_inline]] inline void depilerappel(const Enonce* e)
{
    ptrinstr = e->pos;
    scriptexec = pileappels[static_cast<std::size_t>(profappel)].script;
    --profappel;
}

// The value of the number p of f, a short shape of a local (as
// appeldirect takes them), the place that reading it names in adr.
[[gnu::always_inline]] inline double formelue(const Forme& f, const Operande& p, const uint8_t* m,
                                              int32_t base, int32_t& adr)
{
    const PasCalcul* c = f.rapides.data() + p.expression.rapide;
    const double l = lire8(m, base + c[0].adresse);
    adr = destapres(f.expressions[static_cast<std::size_t>(p.adresse)], base, adr, nullptr);
    return c[1].sorte == Calcul::restenombre ? restelitteral(l, c[1].index, c[1].valeur)
                                             : tronquer(l / c[1].valeur);
}

// The CALL E e of f into the running script (head tete, number script),
// one that marquerrappels marked with its block (appeldirect): its numbers
// read and compared, and when the comparison holds, each number after it
// into its local as it is read (a literal, a local, a short shape of a
// local), then into f's first SUBROUTINE through its number that holds
// the literal key (known when decoding): 2, as appelcompareparetapes
// answers; when it does not hold, the numbers after it read as that
// routine reads them, 0; when a named variable among the comparison's
// numbers holds no number, that routine's answer.
[[gnu::always_inline]] inline int appelcomparedirect(const Forme& f, const Enonce& e, int32_t tete,
                                                     int16_t script)
{
    const Enonce* const enonces = f.enonces.data();
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    double v[3];
    for (int k = 0; k < 3; ++k) {
        const Operande& p = o[k];
        if (p.tag == tagnombre) {
            v[k] = p.valeur;
            continue;
        }
        if (p.tag == tagvariable) {
            if (!genrenumerique(m[p.adresse - 2]))
                return appelcompareparetapes<3>(f, e, tete, script, f, enonces);
            adr = p.adresse;
            v[k] = valeurvariable(m, adr);
        } else {
            adr = base + p.adresse;
            v[k] = lire8(m, adr);
        }
        v[k] = p.moins ? -v[k] : v[k];
    }
    const int n = e.nops;
    if (!comparercode(v[0], v[1], v[2])) {
        // The numbers after it read for nothing (but the place they name),
        // those before the last passed when they are no expression.
        double dernier = v[2];
        bool expression = false;
        for (int k = 3; k < n; ++k) {
            const Operande& p = o[k];
            if (p.tag == taglocale)
                adr = base + p.adresse;
            if (k + 1 < n && p.tag != tagexpression)
                continue;
            dernier = p.valeur;
            if (p.tag == taglocale) {
                dernier = lire8(m, adr);
                dernier = p.moins ? -dernier : dernier;
            } else if (p.tag == tagexpression) {
                expression = true;
                dernier = formelue(f, p, m, base, adr);
            }
        }
        std::copy_n(v, 3, tabargs.begin());
        apresnombres(f, o[n - 1], base, dernier, adr, expression);
        ptrinstr = e.suivant;
        return 0;
    }
    uint8_t* const w = mem();
    const int32_t locales = tete + EnteteScript::locales;
    bool expression = false;
    for (int k = 3; k < n; ++k) {
        const Operande& p = o[k];
        double d = p.valeur;
        if (p.tag == taglocale) {
            adr = base + p.adresse;
            d = lire8(w, adr);
            d = p.moins ? -d : d;
        } else if (p.tag == tagexpression) {
            expression = true;
            d = formelue(f, p, w, base, adr);
        }
        ecrire8(w, locales + 8 * (k - 3), d);
    }
    std::copy_n(v, 3, tabargs.begin());
    if (expression) {
        indtextetab = 0;
        adrtableau = 0;
    }
    adrdest = adr;
    empiler(e.suivant, script, locales);
    // (That SUBROUTINE reads its number last, over what the call's last
    // number left but adrdest.)
    apreslitteral(f.operandes[enonces[0].premier + f.courts[e.cible].index].valeur);
    ptrinstr = enonces[0].suivant;
    return 2;
}

// (Without a table of jumps for its statements' kinds, which would move the
// program's constant data after it.) `calcule`: a block whose assignments
// or CALL B work out expressions (EtapeBloc::op of its first statement's
// step), by a routine of its own, whose evaluator's calls and registers the
// others do without; `compare` (of that kind too): a block whose call is a
// CALL E (EtapeBloc::op 2).
template <bool calcule, bool compare = false>
[[gnu::always_inline, gnu::optimize("no-jump-tables")]] inline Suite
blocrappelede(const Forme& f, const Enonce& premier, const EtapeBloc& etape, uint32_t& n,
              const Enonce* commande)
{
    const Enonce* const enonces = f.enonces.data();
    // Its CALL B goes into the running script: f's, whose head the call
    // finds and whose first statement is the SUBROUTINE it goes through.
    const int32_t cible = std::clamp<int32_t>(scriptexec, 0, 640);
    const int32_t tete = f.tete;
    const int16_t script = mot16(tete + EnteteScript::numero);
    if (cible / 10 == 0 || entetescript(cible) != tete || formevivante(script) != &f ||
        enonces[0].pos != tete + tailleentete || baselocales != tete + EnteteScript::locales)
        return {commande, &premier};
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    // The ENDSUB after the block's CALL B.
    const Enonce* const finbloc = enonces + etape.apres;
    // The statement to run, the statements run before it, the frames
    // pushed here.
    const Enonce* e = &premier;
    // (Its step, beside it.)
    const EtapeBloc* pe = &etape;
    const auto etapede = [&](const Enonce*) -> const EtapeBloc& { return *pe; };
    uint32_t compte = n - 1;
    int profondeur = 0;
    // (Of the copy that works out no expression: the step of the last
    // assignment into a local run in place and its value, whose decoder's
    // variables are left only when a statement that does not leave them all
    // runs next, or the routine stops; nullptr once left.)
    const EtapeBloc* laisse = nullptr;
    double laissee = 0;
    const auto laisserdernier = [&] {
        if constexpr (!calcule) {
            if (laisse) {
                laisser(laisse, laissee, laissee, false, true, base);
                laisse = nullptr;
            }
        }
    };
    Sorte sorte = etape.origine;
    for (;;) {
        if constexpr (compare) {
            if (sorte == Sorte::callE) {
                // The call, when its comparison holds, its SUBROUTINE and
                // the block's first statement, none watched, as the run loop
                // makes them; else on at the ENDSUB after it.
                if (profappel >= profondeurmax || !avantveille(compte + 1, 2))
                    goto arret;
                const int r = etape.genreb != 0 ? appelcomparedirect(f, *e, tete, script)
                                                : appelcompareparetapes<3>(f, *e, tete, script, f, enonces);
                if (r < 0)
                    goto arret;
                if (r == 0) {
                    commande = e;
                    ++e;
                    ++pe;
                } else if (r != 1 + static_cast<int>(&premier - enonces)) [[unlikely]] {
                    // (Into another statement than the block's: on from
                    // there.)
                    commande = r == 1 ? e : enonces + (r - 2);
                    n = compte + (r == 1 ? 1 : 2);
                    return {commande, nullptr};
                } else {
                    commande = &premier - 1;
                    ++profondeur;
                    ++compte;
                    e = &premier;
                    pe = &etape;
                }
                if (veilledue(++compte + 1))
                    goto arret;
                sorte = e == &premier ? etape.origine : e->sorte;
                continue;
            }
        }
        switch (sorte) {
        case Sorte::affectation:
            if (const EtapeBloc& p = etapede(e);
                p.sorte == PasBloc::copie || p.sorte == PasBloc::affectation) {
                // Into a local, as blocappel runs it, what it leaves left at
                // once.
                double a = p.va;
                if (!lirede(p.genrea, p.a, a, m, base))
                    goto arret;
                if (p.op != 0) {
                    double b = p.vb;
                    if (!lirede(p.genreb, p.b, b, m, base))
                        goto arret;
                    operer(p.op, a, b);
                }
                ecrire8(m, base + p.l.cible, a);
                if constexpr (calcule) {
                    laisser(&p, a, a, false, true, base);
                } else {
                    laisse = &p;
                    laissee = a;
                }
                ptrinstr = p.l.suivant;
            } else if (!calcule && p.localebase) {
                // `x = local` into a named variable x, marked with the
                // block: as copieplate runs it. (In the copy that works out
                // no expression: in the other it changed the code of the
                // other statements.)
                laisserdernier();
                if (m[p.l.cible - 2] != genrenombre)
                    goto arret;
                const int32_t locale = base + p.l.locale;
                const double v = lire8(m, locale);
                aprestermes(false, locale, locale);
                valeurbrute = v;
                valnum = v;
                m[p.l.cible - 1] = tagnombre;
                ecrire8(m, p.l.cible, v);
                drapaffectation = 0;
                ptrinstr = e->suivant;
            } else if (e->nops != 2) {
                goto arret;
            } else if (laisserdernier(); !copieplate(f, *e, m, base)) {
                goto arret;
            }
            ++e;
            ++pe;
            break;
        case Sorte::affectationcalculee:
            if (const EtapeBloc& p = etapede(e); p.sorte == PasBloc::calcul) {
                // MOD, MAX or MIN of two locals into a local, as blocappel
                // runs it, what it leaves left at once.
                double a = lire8(m, base + p.a);
                const double b = lire8(m, base + p.b);
                a = p.op == 0 ? reste(a, b) : p.op == 1 ? plusgrand(a, b) : pluspetit(a, b);
                ecrire8(m, base + p.l.cible, a);
                if constexpr (calcule) {
                    laisser(&p, a, a, false, true, base);
                } else {
                    laisse = &p;
                    laissee = a;
                }
                ptrinstr = p.l.suivant;
                ++e;
                ++pe;
                break;
            }
            // Another, whose functions act on nothing beyond the engine's
            // variables: as the run loop runs it, or without the evaluator
            // when of a short shape marked with the block.
            // (Of a block of the kind `calcule` only.)
            if (!calcule || affectationforme(f, *e, etapede(e)) != Fait::oui)
                goto arret;
            ++e;
            ++pe;
            break;
        case Sorte::retoursi: {
            // At depth 0 of the engine its return ends the run: the run
            // loop's own; and the block's first statement run just after
            // the watch (the run loop counts the return as it goes on).
            if (profappel == 0 || (e == &premier && profondeur == 0 && veilledue(n)))
                goto arret;
            laisserdernier();
            bool rendre;
            if (e->aux == retournulseul) {
                // RETURN C of one plain operand, as retournulun runs it.
                const Operande& o = f.operandes[e->premier];
                int32_t adr = adrdest;
                double v;
                if (!lireplat(o, m, base, v, adr))
                    goto arret;
                if constexpr (calcule) {
                    apresplat(o, base, v);
                    adrdest = adr;
                    rendre = v == 0;
                } else {
                    rendre = v == 0;
                    // (Unless it goes on at an assignment that leaves all
                    // it leaves, the watch not between them.)
                    if (rendre || pe->issues == 0 || escprg == 1 || veilledue(compte + 2)) {
                        apresplat(o, base, v);
                        adrdest = adr;
                    }
                }
                ptrinstr = e->suivant;
            } else if (calcule && e->aux == retourcodeplat) {
                // RETURN D of plain numbers and a literal code, straight.
                // (In the copy that works out expressions only: in the
                // other it changed the code of the other statements, which
                // then cost more than it saved.)
                if (!retourcodeconnu(f, *e, rendre))
                    goto arret;
            } else if (!retoursisimple(f, *e, rendre)) {
                goto arret;
            }
            commande = e;
            if (escprg == 1) [[unlikely]] {
                if (rendre)
                    retourner(e->suivant);
                n = compte + 1;
                return {commande, nullptr};
            }
            if (!rendre) {
                ++e;
                ++pe;
                break;
            }
            if (profondeur == 0) {
                // Back to the block's caller, as an ENDSUB returns, the
                // statement counted by the run loop as it goes on at it.
                n = compte;
                const EtapeBloc& r = etapede(e);
                return {&r.retour, &r.retour};
            }
            // Back after the call made here: at the ENDSUB after it.
            e = finbloc;
            depilerappel(e);
            --profondeur;
            break;
        }
        case Sorte::endsub:
            // Up from a call made here (the block's own, the run loop's).
            if (profondeur == 0)
                goto arret;
            commande = e;
            depilerappel(e);
            --profondeur;
            break;
        case Sorte::callB: {
            // The call, its SUBROUTINE and the block's first statement, none
            // watched, as the run loop makes them.
            if (profappel >= profondeurmax || !avantveille(compte + 1, 2))
                goto arret;
            if constexpr (!calcule) {
                // What the last assignment leaves that the call and its
                // SUBROUTINE do not (adrdest, which the call reads first);
                // the rest when the call stops before writing anything.
                if (laisse) {
                    adrtableau = 0;
                    adrdest = laisse->l.dest + (laisse->destbase ? base : 0);
                    valeurbrute = laissee;
                    drapaffectation = 0;
                }
            }
            const int r =
                calcule ? rappelplatde<true>(f, *e, tete, script, f, enonces, static_cast<uint16_t>(etape.a),
                                             static_cast<uint8_t>(&premier - 1 - enonces), etape.genrea != 0,
                                             &etape)
                        : rappelplatde<false>(f, *e, tete, script, f, enonces, 0, 0, etape.genrea != 0,
                                              nullptr, etape.type != 0);
            if (r < 0)
                goto arret;
            // (The call goes through its SUBROUTINE, whose key it knows:
            // the rest is left.)
            laisse = nullptr;
            if (r != 1 + static_cast<int>(&premier - enonces)) [[unlikely]] {
                // (Into another statement than the block's: on from there.)
                commande = r == 1 ? e : enonces + (r - 2);
                n = compte + (r == 1 ? 1 : 2);
                return {commande, nullptr};
            }
            commande = &premier - 1;
            ++profondeur;
            ++compte;
            e = &premier;
            pe = &etape;
            break;
        }
        default:
            goto arret;
        }
        // The next statement, unless the watch falls on it.
        if (veilledue(++compte + 1))
            goto arret;
        sorte = e == &premier ? etape.origine : e->sorte;
    }
arret:
    laisserdernier();
    // Before e: at the block's own depth the run loop goes on at it; deeper,
    // on at ptrinstr, out of the run loop, which knows nothing of the frames
    // pushed here.
    if (e == &premier && profondeur == 0)
        return {commande, e};
    n = compte;
    return {commande, profondeur == 0 ? e : nullptr};
}

[[gnu::noinline, gnu::flatten, gnu::section(VEXO_RAPPELS_COMPARES), gnu::optimize("no-jump-tables")]] Suite
blocrappelecompare(const Forme& f, const Enonce& premier, const EtapeBloc& etape, uint32_t& n,
                   const Enonce* commande)
{
    return blocrappelede<true, true>(f, premier, etape, n, commande);
}

[[gnu::noinline, gnu::flatten, gnu::section(VEXO_APRES_RAPPELS), gnu::optimize("no-jump-tables")]] Suite
blocrappelecalcule(const Forme& f, const Enonce& premier, const EtapeBloc& etape, uint32_t& n,
                   const Enonce* commande)
{
    if (etape.op == 2) [[unlikely]]
        return blocrappelecompare(f, premier, etape, n, commande);
    return blocrappelede<true>(f, premier, etape, n, commande);
}

} // namespace

[[gnu::noinline, gnu::flatten, gnu::section(VEXO_APRES_RAPPELS), gnu::aligned(128),
  gnu::optimize("no-jump-tables")]] Suite
blocrappele(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande)
{
    const EtapeBloc& etape = f.etapesblocs[static_cast<std::size_t>(&premier - f.enonces.data())];
    if (etape.op != 0)
        return blocrappelecalcule(f, premier, etape, n, commande);
    return blocrappelede<false>(f, premier, etape, n, commande);
}

// The blocks that call themselves by CALL E: their marking.

namespace
{
// The SUBROUTINE of numbers that the literal key of the CALL E e (its
// fourth number) goes to, by the walk that the run makes from f's first
// statement (a SUBROUTINE of numbers, to the first of their numbers that
// holds the key): its statement, else f's count of statements.
[[gnu::noinline, gnu::section(VEXO_RAPPELS_DECODAGE), gnu::optimize("Os")]] std::size_t
clecomparee(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.nops < 4 || o[3].tag != tagnombre)
        return f.enonces.size();
    for (std::size_t k = 0; k < f.blocs.size() && f.enonces[f.blocs[k]].sorte == Sorte::subroutineconstante;
         ++k) {
        const Enonce& b = f.enonces[f.blocs[k]];
        const Operande* c = f.operandes.data() + b.premier;
        for (int j = 0; j < b.nops; ++j) {
            if (tientcle(c[j], o[3].valeur))
                return f.blocs[k];
        }
    }
    return f.enonces.size();
}

// Whether the block whose SUBROUTINE of numbers is f's statement s calls
// itself as blocserappelle has it, by a CALL E of steps into that
// SUBROUTINE (its literal key held there) in place of the CALL B.
[[gnu::noinline, gnu::section(VEXO_RAPPELS_DECODAGE), gnu::optimize("Os")]] bool blocsecompare(const Forme& f,
                                                                                               std::size_t s)
{
    const std::vector<Enonce>& en = f.enonces;
    if (en.empty() || en[0].sorte != Sorte::subroutineconstante || s >= en.size() ||
        en[s].sorte != Sorte::subroutineconstante)
        return false;
    for (std::size_t k = s + 1; k < en.size() && k <= s + 9; ++k) {
        const Enonce& e = en[k];
        const Operande* o = f.operandes.data() + e.premier;
        switch (e.sorte) {
        case Sorte::affectation:
            // (Of more numbers into a local: a step of blocappel's.)
            if (e.nops < 2 || e.nops > 3 || (o[0].tag != taglocale && o[0].tag != tagvariable) ||
                o[1].op > 2 || (e.nops == 3 && (o[0].tag != taglocale || o[2].op < 3 || o[2].op > 14)))
                return false;
            break;
        case Sorte::affectationcalculee: // (of a step of MOD, MAX or MIN: marquerblocs)
            break;
        case Sorte::retoursi:
            if (e.aux == 0 || e.aux == retourcompare)
                return false;
            break;
        case Sorte::callE:
            // (Of steps, as the run loop makes it into the running script,
            // its literal key held by that SUBROUTINE.)
            return e.aux == appelcomparecourt && clecomparee(f, e) == s && k + 1 < en.size() &&
                   en[k + 1].sorte == Sorte::endsub;
        default:
            return false;
        }
    }
    return false;
}

// Whether the CALL E e of the block of f's first SUBROUTINE, into it, is
// one that the block routine makes itself (appelcomparedirect): of the
// steps of etapestronquees, its literal key held by that SUBROUTINE, its
// comparison's numbers literals, locals or named variables, the others
// (one to ten) literals, locals and short shapes of a local alone.
[[gnu::noinline, gnu::section(VEXO_RAPPELS_DECODAGE), gnu::optimize("Os")]] bool appeldirect(const Forme& f,
                                                                                             const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.nops < 4 || e.nops > 13 || e.cible >= f.courts.size() ||
        f.courts[e.cible].type != etapestronquees || f.courts[e.cible].index < 0)
        return false;
    for (int k = 0; k < e.nops; ++k) {
        const Operande& n = o[k];
        if (n.tag == tagnombre || n.tag == taglocale || (k < 3 && n.tag == tagvariable))
            continue;
        if (k < 3 || n.tag != tagexpression)
            return false;
        const Expression& x = f.expressions[static_cast<std::size_t>(n.adresse)];
        if (x.comparaison != 0 || x.elements || x.effets || x.dest == Apres::element)
            return false;
        int pris = 0;
        int32_t locale = 0, diviseur = 0;
        double valeur = 0;
        if (formecourte(f.rapides.data() + n.expression.rapide, 0, x.nombrerapide, pris, locale, diviseur,
                        valeur) == 0 ||
            x.nombrerapide != pris + 1 ||
            f.rapides[n.expression.rapide + static_cast<std::size_t>(pris)].sorte != Calcul::fin)
            return false;
    }
    return true;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_RAPPELS_DECODAGE)]] void marquerrappels(Forme& f)
{
    marquerrappelsblocs(f);
    // Then the blocks that call themselves by CALL E, for the routine's copy
    // that works out expressions (EtapeBloc::op 2): each assignment run as
    // the run loop runs it, or of a short shape (marquerforme); each RETURN
    // the statement that returns as an ENDSUB does.
    const std::size_t nombre = f.enonces.size();
    for (std::size_t s = 0; s + 1 < nombre; ++s) {
        Enonce& e = f.enonces[s + 1];
        if (e.sorte == Sorte::premierbloc || !blocsecompare(f, s))
            continue;
        std::vector<EtapeBloc> etapes;
        std::size_t k = s + 1;
        for (; f.enonces[k].sorte != Sorte::callE; ++k) {
            EtapeBloc p;
            const Enonce& d = f.enonces[k];
            // (Of an expression that calls no function that acts.)
            if (d.sorte == Sorte::affectationcalculee &&
                f.expressions[static_cast<std::size_t>(d.aux)].effets)
                break;
            if (d.sorte == Sorte::affectationcalculee)
                marquerforme(f, d, p);
            if (d.sorte == Sorte::retoursi) {
                p.retour = d;
                p.retour.sorte = Sorte::endsub;
            }
            etapes.push_back(p);
        }
        if (f.enonces[k].sorte != Sorte::callE || f.enonces[k].suivant != f.enonces[k + 1].pos)
            continue;
        if (f.etapesblocs.size() < nombre)
            f.etapesblocs.resize(nombre);
        std::copy(etapes.begin(), etapes.end(), f.etapesblocs.begin() + static_cast<std::ptrdiff_t>(s + 1));
        // (The call's step, as marquerrappelsblocs makes the CALL B's.)
        EtapeBloc& appel = f.etapesblocs[k];
        appel = EtapeBloc{};
        appel.sorte = PasBloc::feuille;
        appel.feuille.forme = -1;
        appel.apres = f.enonces[k].cible;
        // The first statement's step: its RETURN, or the short shape of its
        // assignment; genreb 1 when the routine makes the call itself.
        EtapeBloc& p = f.etapesblocs[s + 1];
        const EtapeBloc q = p;
        p = EtapeBloc{};
        if (e.sorte == Sorte::retoursi) {
            p.retour = q.retour;
        } else if (q.issues != 0) {
            p.issues = q.issues;
            p.type = q.type;
            p.genrea = q.genrea;
            p.a = q.a;
            p.b = q.b;
            p.premiertest = q.premiertest;
            p.va = q.va;
        }
        p.sorte = PasBloc::recursion;
        p.op = 2;
        p.origine = e.sorte;
        p.apres = static_cast<uint16_t>(k + 1);
        p.genreb = s == 0 && appeldirect(f, f.enonces[k]) ? 1 : 0;
        e.sorte = Sorte::premierbloc;
    }
    // Then the blocks run whole, CALL B into themselves made there, and
    // their assignments that add a literal; then the loops of DATATABLES K
    // and L whose first statement none of them took.
    marquerentiers(f);
    marquerbouclesdonnees(f);
    // Then the block that calls itself and goes on after its calls, when
    // none of them took it.
    marquerrecursions(f);
}

} // namespace Vexo::rapide
