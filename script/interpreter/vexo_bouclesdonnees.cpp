// The passes of a LOOP A whose loop holds DATATABLES K or L of numbers,
// which the passes of loops leave to the run loop: marked when decoding,
// the loop's statements are run one after the other by one routine from
// its first one, each as the run loop runs it, K and L of their commonest
// shape read here as their verified routines read them
// (script/interpreter/vexo_tableslitterales.h), each ENDLOOP A back to
// the first statement made here. (Compiled without cold parts and jump
// tables, its code in a section of its own that the link script lays
// after all the interpreter's code, the page offset of what follows kept:
// nothing else moves.)
#include <cstddef>
#include <cstring>
#include <vector>

// (GCC takes the chain's first operand that nombrejoint reads for unset
// where it is only read once set: its reading answered 1.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "script/interpreter/vexo_tableslitterales.h"
#pragma GCC diagnostic pop
#include "script/interpreter/vexo_affectations.h"
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_bouclesdonnees.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_sisimples.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo
{
// The store's tables, which the storage letters hold: reached weakly, so
// that a program without them links (no K or L is decoded there, and no
// loop marked), and one with them loads none of their files for it.
extern std::vector<TableDonnees> tablesdonnees [[gnu::weak]];
} // namespace Vexo

namespace Vexo::rapide
{

namespace
{

// A DATATABLES K or L of numbers whose verified routine is installed.
[[gnu::always_inline]] inline bool tablekl(const Enonce& e)
{
    if (e.sorte != Sorte::lettredecodee || e.code != octetinstr(Instr::DATATABLES) ||
        (e.lettre != 'K' && e.lettre != 'L'))
        return false;
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    return c.direct && c.verifiee;
}

// A chain of a plain operand and steps joined to their operands
// (`MOD(i, 3) = 1`), reading no element.
[[gnu::always_inline]] inline bool chainecourte(const Expression& x)
{
    return x.chaine && !x.elements && !x.effets;
}

// A statement the storage letters' routine runs: the assignments of plain
// operands and of worked-out expressions (of no function that acts), the
// IFs of one plain number, of a comparison of a plain operand with a
// literal or of two plain operands, of a short chain, of plain numbers
// (sisimple, sicalcule),
// ENDIF, ELSE, the comments, and DATATABLES K and L of numbers.
[[gnu::always_inline]] inline bool couru(const Forme& f, const Enonce& e)
{
    switch (e.sorte) {
    case Sorte::affectation:
        return !e.effets;
    case Sorte::affectationcalculee:
    case Sorte::affectationelement:
        return !e.effets && !f.expressions[static_cast<std::size_t>(e.aux)].effets &&
               (e.sorte == Sorte::affectationcalculee || f.operandes[e.premier].tag != tagexpression ||
                !f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)].effets);
    case Sorte::siunique: {
        const Operande& o = f.operandes[e.premier];
        if (o.tag != tagexpression)
            return true;
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        return x.comparaison != 0 || (x.cotes && x.nombrerapide == 4) || chainecourte(x);
    }
    case Sorte::sisimple:
    case Sorte::sicalcule:
    case Sorte::endif:
    case Sorte::saut:
    case Sorte::commentaire:
    case Sorte::indentation:
        return true;
    case Sorte::lettredecodee:
        return tablekl(e);
    default:
        return false;
    }
}

// A statement the routine stops before whatever it holds, for the run loop
// to run it: of none of the kinds it runs, or a decoded letter other than
// DATATABLES K and L of numbers (an assignment is of a kind it runs).
[[gnu::always_inline]] inline bool arretavant(const Enonce& e)
{
    switch (e.sorte) {
    case Sorte::affectation:
    case Sorte::affectationcalculee:
    case Sorte::affectationelement:
        return false;
    default:
        return true;
    }
}

// A statement that opens or closes a loop.
[[gnu::always_inline]] inline bool deboucle(const Enonce& e)
{
    return e.code == octetinstr(Instr::LOOP) || e.code == octetinstr(Instr::ENDLOOP);
}

// The assignment of plain operands, as the run loop runs it
// (affectationde): destination = operand (op operand)...; N, when not 0,
// the count of operands after the destination (the loop over them
// unrolled).
template <int N>
[[gnu::always_inline]] inline bool affectationplaine(const Forme& f, const Enonce& e, uint8_t* m,
                                                     int32_t base)
{
    const Operande* o = f.operandes.data() + e.premier;
    const bool destlocale = o[0].tag == taglocale;
    const int32_t cible = destlocale ? base + o[0].adresse : o[0].adresse;
    if (!destlocale && m[cible - 2] != genrenombre)
        return false;
    int32_t derniere = destlocale ? cible : adrdest;
    int32_t locale = 0;
    double acc = 0;
    const Operande* const fin = o + (N > 0 ? N + 1 : e.nops);
#pragma GCC unroll 4
    for (const Operande* t = o + 1; t < fin; ++t) {
        double v;
        switch (t->op) {
#define VEXO_TERME(n, calcul)                                                                                \
    case 3 * n:                                                                                              \
        v = t->valeur;                                                                                       \
        locale = 0;                                                                                          \
        calcul;                                                                                              \
        break;                                                                                               \
    case 3 * n + 1:                                                                                          \
        if (!genrenumerique(m[t->adresse - 2]))                                                              \
            return false;                                                                                    \
        v = valeurvariable(m, t->adresse);                                                                   \
        derniere = t->adresse;                                                                               \
        locale = 0;                                                                                          \
        calcul;                                                                                              \
        break;                                                                                               \
    case 3 * n + 2:                                                                                          \
        derniere = locale = base + t->adresse;                                                               \
        v = lire8(m, locale);                                                                                \
        calcul;                                                                                              \
        break;
            VEXO_TERME(0, acc = v)
            VEXO_TERME(1, acc += v)
            VEXO_TERME(2, acc -= v)
            VEXO_TERME(3, acc *= v)
            VEXO_TERME(4, acc /= v)
#undef VEXO_TERME
        default:
            return false;
        }
    }
    aprestermes(destlocale, derniere, locale);
    affecter(m, destlocale, cible, acc);
    ptrinstr = e.suivant;
    return true;
}

// A chain of more steps, as siunique and affectationcalculee work it out
// (out of the routine's loop, whose registers it would take).
[[gnu::noinline, gnu::section(VEXO_BOUCLES_DONNEES)]] int chainelongue(const Forme& f, const Expression& x,
                                                                       int32_t base, double& v)
{
    Traces t;
    return calculchainesur<true>(f, x, base, v, t);
}

// `variable = chain` of a plain operand and steps joined to their operands
// (those of `k = MOD(i * 13, 50) + 1` straight on), into a variable that
// holds a number, as affectationcalculee runs it; false, nothing changed,
// for another statement.
[[gnu::always_inline]] inline bool calculeecourte(const Forme& f, const Enonce& e, uint8_t* m, int32_t base)
{
    const Operande& dest = f.operandes[e.premier];
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    if (e.sorte != Sorte::affectationcalculee || e.court != 0 || dest.tag != tagvariable ||
        m[dest.adresse - 2] != genrenombre || !x.chaine || x.elements || x.effets)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    double r;
    if (x.nombrerapide == 5 && c[1].sorte == Calcul::foisnombre && c[2].sorte == Calcul::restenombre &&
        c[3].sorte == Calcul::plusnombre) {
        if (operandeplain<true>(c[0], m, base, r) <= 0)
            return false;
        r = restelitteral(r * c[1].valeur, c[2].index, c[2].valeur) + c[3].valeur;
    } else if ((x.nombrerapide <= 4 ? calculjointde<true>(c, x.nombrerapide, base, r)
                                    : chainelongue(f, x, base, r)) <= 0) {
        return false;
    }
    const Traces t;
    apresexpression(x, base, r, &t);
    affecter(m, false, dest.adresse, r);
    ptrinstr = e.suivant;
    return true;
}

// A worked-out assignment, as the run loop runs it (out of the routine's
// loop, whose registers it would take; its routines all inlined, none of
// them left in the interpreter's other code).
[[gnu::noinline, gnu::flatten, gnu::section(VEXO_BOUCLES_DONNEES)]] Fait calculeedonnees(const Forme& f,
                                                                                         const Enonce& e)
{
    return e.sorte == Sorte::affectationcalculee ? affectationcalculee(f, e) : affectationelement(f, e);
}
// An IF of plain or short worked-out numbers, as sisimple and sicalcule
// run it (likewise): false for the run loop's road.
[[gnu::noinline, gnu::flatten, gnu::section(VEXO_BOUCLES_DONNEES)]] bool
siplatdonnees(const Forme& f, const Enonce& e, int32_t* retest, const Enonce*& suivant)
{
    return e.sorte == Sorte::sicalcule ? sisimple<true>(f, e, retest, suivant)
                                       : sisimple<false>(f, e, retest, suivant);
}

// ENDLOOP A, as the run loop runs it: the next pass, counted, or the
// loop's end.
[[gnu::always_inline]] inline void finboucleA(const Enonce& e)
{
    ptrinstr = e.suivant;
    Boucle* b = interieuredici();
    if (!b)
        return;
    if (b->compte == 0) {
        depilerboucle();
        return;
    }
    b->compte -= 1;
    sauterdebut(*b);
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_BOUCLES_DONNEES)]] void marquerbouclesdonnees(Forme& f) noexcept
{
    const std::size_t nombre = f.enonces.size();
    for (std::size_t k = 0; k + 2 < nombre; ++k) {
        if (f.enonces[k].sorte != Sorte::loopA)
            continue;
        // Up to its ENDLOOP A, every statement of a kind the routine runs
        // (no other loop opened or closed between), but for those it stops
        // before inside an IF, which most passes go round (the run loop
        // runs them, the next pass back here), a DATATABLES K or L among
        // them.
        std::size_t j = k + 1;
        bool table = false, tous = true;
        int sis = 0;
        while (j < nombre && !deboucle(f.enonces[j])) {
            const Enonce& e = f.enonces[j];
            table = table || tablekl(e);
            tous = tous && (couru(f, e) || (sis > 0 && arretavant(e)));
            sis += e.code == octetinstr(Instr::IF) ? 1 : e.code == octetinstr(Instr::ENDIF) ? -1 : 0;
            ++j;
        }
        if (j + 1 >= nombre || j == k + 1 || !table || !tous || f.enonces[j].sorte != Sorte::endloopA)
            continue;
        // Its first statement, an assignment, a K or L or a comment (no IF,
        // which another IF's walk may test, nor a statement another one
        // jumps to), of no step of its own yet.
        Enonce& premier = f.enonces[k + 1];
        const Sorte s = premier.sorte;
        if ((s != Sorte::affectation && s != Sorte::affectationcalculee && s != Sorte::affectationelement &&
             s != Sorte::lettredecodee && s != Sorte::commentaire && s != Sorte::indentation) ||
            (k + 1 < f.etapesblocs.size() &&
             (f.etapesblocs[k + 1].sorte != PasBloc::aucun || f.etapesblocs[k + 1].origine != Sorte::octets ||
              f.etapesblocs[k + 1].premiertest != 0)))
            continue;
        if (f.etapesblocs.size() < nombre)
            f.etapesblocs.resize(nombre);
        EtapeBloc& p = f.etapesblocs[k + 1];
        p = EtapeBloc{};
        p.origine = premier.sorte;
        p.premiertest = passesdonnees;
        // (The ENDLOOP A that closes it.)
        p.apres = static_cast<uint16_t>(j);
        premier.sorte = Sorte::premierbloc;
        k = j;
    }
}

[[gnu::noinline, gnu::section(VEXO_BOUCLES_DONNEES), gnu::aligned(128)]] Suite
bouclestables(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande)
{
    const Enonce* const enonces = f.enonces.data();
    const EtapeBloc& etape = f.etapesblocs[static_cast<std::size_t>(&premier - enonces)];
    const Enonce* const fin = enonces + etape.apres;
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    int32_t* const retest = positionretest();
    const Enonce* e = &premier;
    // The statements run before e.
    uint32_t compte = n - 1;
    // The list of the last K or L of a literal table and list (no
    // statement run here makes or resizes tables or lists).
    stockage::ListeRetenue retenue;
    // Each statement goes on to the next by a jump of its own, to the label
    // of its kind (the table holds each label's place from `arret`, laid
    // after the routine in its section).
#define VEXO_DONNEES_PLACE(etiquette)                                                                        \
    static_cast<int32_t>(static_cast<char*>(&&etiquette) - static_cast<char*>(&&arret))
#define VEXO_DONNEES_SORTE(sorte, etiquette)                                                                 \
    Sorte::sorte == Sorte::affectation ? VEXO_DONNEES_PLACE(plaine)                                          \
    : Sorte::sorte == Sorte::affectationcalculee || Sorte::sorte == Sorte::affectationelement                \
        ? VEXO_DONNEES_PLACE(calculee)                                                                       \
    : Sorte::sorte == Sorte::siunique                                          ? VEXO_DONNEES_PLACE(compare) \
    : Sorte::sorte == Sorte::sisimple                                          ? VEXO_DONNEES_PLACE(simple)  \
    : Sorte::sorte == Sorte::sicalcule                                         ? VEXO_DONNEES_PLACE(simple)  \
    : Sorte::sorte == Sorte::endif                                             ? VEXO_DONNEES_PLACE(finsi)   \
    : Sorte::sorte == Sorte::saut                                              ? VEXO_DONNEES_PLACE(saute)   \
    : Sorte::sorte == Sorte::lettredecodee                                     ? VEXO_DONNEES_PLACE(lettre)  \
    : Sorte::sorte == Sorte::endloopA                                          ? VEXO_DONNEES_PLACE(boucle)  \
    : Sorte::sorte == Sorte::commentaire || Sorte::sorte == Sorte::indentation ? VEXO_DONNEES_PLACE(passe)   \
                                                                               : 0,
    [[gnu::section(VEXO_BOUCLES_DONNEES_SORTES)]] static const int32_t sortes[] = {
        VEXO_SORTES(VEXO_DONNEES_SORTE)};
#undef VEXO_DONNEES_SORTE
#undef VEXO_DONNEES_PLACE
#define VEXO_DONNEES_ALLER(s) goto*(static_cast<char*>(&&arret) + sortes[static_cast<uint8_t>(s)])
    // The next statement, unless the watch falls on it.
#define VEXO_DONNEES_SUIVANT                                                                                 \
    ++compte;                                                                                                \
    if (!e || veilledue(compte + 1)) [[unlikely]]                                                            \
        goto arret;                                                                                          \
    VEXO_DONNEES_ALLER(e->sorte)
    VEXO_DONNEES_ALLER(etape.origine);
plaine:
    if (!(e->nops == 3 ? affectationplaine<2>(f, *e, m, base) : affectationplaine<0>(f, *e, m, base)))
        goto arret;
    ++e;
    VEXO_DONNEES_SUIVANT;
calculee : {
    if (calculeecourte(f, *e, m, base)) [[likely]] {
        ++e;
        VEXO_DONNEES_SUIVANT;
    }
    const Fait r = calculeedonnees(f, *e);
    if (r == Fait::non)
        goto arret;
    ++e;
    if (r != Fait::oui) [[unlikely]] {
        // (Its functions may have called out: on out of the run loop, which
        // looks at the escape flag and the forms.)
        n = compte + 1;
        return {commande, nullptr};
    }
    VEXO_DONNEES_SUIVANT;
}
compare : {
    // One comparison of a plain operand with a literal or of two plain
    // operands, a short chain or a plain number, as the run loop's siunique
    // reads it.
    const Operande& o = f.operandes[e->premier];
    double v;
    if (o.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (x.comparaison != 0 || x.cotes) {
            const int r = x.comparaison != 0    ? tientcomparaison(f, x, m, base)
                          : x.nombrerapide == 4 ? tientcotes(f.rapides.data() + x.rapide, x.cotes, m, base)
                                                : -1;
            if (r < 0)
                goto arret;
            v = r;
        } else if (!chainecourte(x) || (x.nombrerapide <= 4 ? calculjointde<true>(f.rapides.data() + x.rapide,
                                                                                  x.nombrerapide, base, v)
                                                            : chainelongue(f, x, base, v)) <= 0) {
            goto arret;
        }
        apresplatlue(x, base, v);
    } else {
        bool calculee = false;
        if (!stockage::nombrejoint(f, o, m, base, v, calculee))
            goto arret;
        stockage::apreslu(f, o, base, v);
    }
    commande = e;
    if (e->lettre <= 'F' && retest)
        *retest = e->pos + 4;
    ptrinstr = nonnul(v) ? e->suivant : f.sauts[static_cast<std::size_t>(e->aux)].arret;
    e = ptrinstr == e->suivant ? e + 1 : e->cible == aucunenonce ? nullptr : enonces + e->cible;
    VEXO_DONNEES_SUIVANT;
}
simple : {
    const Enonce* suivant;
    if (!siplatdonnees(f, *e, retest, suivant))
        goto arret;
    commande = e;
    e = suivant;
    VEXO_DONNEES_SUIVANT;
}
finsi:
    commande = e;
    ptrinstr = e->suivant;
    ++e;
    VEXO_DONNEES_SUIVANT;
saute:
    commande = e;
    ptrinstr = e->aux;
    e = e->cible == aucunenonce ? nullptr : enonces + e->cible;
    VEXO_DONNEES_SUIVANT;
passe:
    ptrinstr = e->suivant;
    ++e;
    VEXO_DONNEES_SUIVANT;
lettre : {
    // DATATABLES K and L of numbers, while the handler is the one that
    // installed their verified routine: of the commonest shape here, of
    // any other by that routine; any statement it refuses, the run loop's.
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e->aux)];
    if (e->code != octetinstr(Instr::DATATABLES) || (e->lettre != 'K' && e->lettre != 'L') || !c.verifiee ||
        tabhandlers[e->code] != c.l.handler) [[unlikely]]
        goto arret;
    commande = e;
    const Operande* const o = f.operandes.data() + e->premier;
    if (e->lettre == 'L' ? stockage::lirelitterale(f, *e, o, m, base, &retenue)
                         : e->lettre == 'K' && stockage::ecrirelitterale(f, *e, o, m, base, &retenue))
        [[likely]] {
        ++e;
        VEXO_DONNEES_SUIVANT;
    }
    // (The statement under way, as the run loop notes it for the letter's
    // other routines; the run loop notes it again from `commande` before
    // anything else reads it, which the commonest shape's reading leaves
    // unread.)
    codeencours = e->code;
    corpsencours = e->pos + 4;
    if (!c.verifiee(f, *e, o))
        goto arret;
    ++e;
    if (etatexec != 0 || escprg == 1) [[unlikely]] {
        // (As the run loop, which looks at them after a letter: on out of
        // it.)
        n = compte + 1;
        return {commande, nullptr};
    }
    VEXO_DONNEES_SUIVANT;
}
boucle:
    // The ENDLOOP A of the loop: the next pass from its first statement,
    // or on after it once the loop is closed.
    if (e != fin)
        goto arret;
    commande = e;
    finboucleA(*e);
    ++compte;
    if (ptrinstr != premier.pos) {
        e = ptrinstr == e->suivant ? e + 1 : nullptr;
        n = compte;
        return {commande, e};
    }
    e = &premier;
    if (veilledue(compte + 1)) [[unlikely]]
        goto arret;
    VEXO_DONNEES_ALLER(etape.origine);
#undef VEXO_DONNEES_SUIVANT
#undef VEXO_DONNEES_ALLER
arret:
    // Before e, which the run loop runs (nullptr: on at ptrinstr); nothing
    // run, n stays as it was. Back before the first statement, the run
    // loop's road goes on at ptrinstr: the first statement answered would
    // read as nothing run, its watch skipped.
    if (compte + 1 == n)
        return {commande, e};
    n = compte;
    return {commande, e == &premier ? nullptr : e};
}

} // namespace Vexo::rapide
