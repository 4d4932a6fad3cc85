// The runs of element writes of a called block (`d = d + 1` / `tn[d] =
// V1` / `ta[d] = V2` / `tb[d] = V3`), run by one routine from the run's
// first statement: each written as the run loop writes it
// (affectationelement's shortest shapes, elementspose; affectationde's
// assignments of plain operands), the decoder's variables left once, as
// the last ones leave them. In a file of its own, its run in a section after all
// the interpreter's other code (VEXO_BLOCS_ELEMENTS), its marking, which
// every decoding runs, with the start's code (VEXO_APPELS_DECODAGE): the
// routines before them stay where they lay.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "script/interpreter/vexo_affectations.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_bouclesdonnees.h"
#include "script/interpreter/vexo_courts.h"
#include "script/interpreter/vexo_elementscourts.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_sisimples.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo::rapide
{

namespace
{

// An element write of the shortest shapes: an element of one index, plain
// or a plain operand with a literal added or taken away, given a plain
// operand or another such element (courtpose, courtcopie).
bool ecritureelement(const Enonce& e)
{
    const uint8_t forme = e.court & courtforme;
    return e.sorte == Sorte::affectationelement && (forme == courtpose || forme == courtcopie);
}

// An assignment of one or two plain operands into a named variable or a
// local (`d = d + 1`, `x = y`, `x = 2`), as affectationde runs it.
[[gnu::always_inline]] inline bool affectationplate(const Forme& f, const Enonce& e)
{
    if (e.sorte != Sorte::affectation || (e.nops != 2 && e.nops != 3))
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    return (o[0].tag == tagvariable || o[0].tag == taglocale) && o[1].op <= 2 &&
           (e.nops == 2 || (o[2].op >= 3 && o[2].op <= 14));
}

// EtapeBloc::op of a statement of such a run whose element has a plain
// index and whose value is a plain operand (`tn[d] = V1`): its array's
// name in l.cible, its index and its value in a and b as the block
// routine's plain operands; the others are written by elementspose.
inline constexpr uint8_t ecritureplate = 1;
// EtapeBloc::op of such an assignment: its destination in l.cible (from
// the locals' base when destbase), its operands in a and b, the second
// one's operator (1 to 4, 0 with none) in issues.
inline constexpr uint8_t affectationplaine = 2;
// EtapeBloc::issues of such a statement whose index is that of the
// statement before it, also of that shape.
inline constexpr uint8_t indicerepris = 1;
// EtapeBloc::op of a CALL B into a block run whole whose numbers are fixed
// (fixerappel): its steps from a, their last one at b, their count in
// premiertest, the value of the SUBROUTINE's number that holds its key in
// va, the statements from the call to the SUBROUTINE's in issues.
inline constexpr uint8_t appelfixe = 3;
// EtapeBloc::op of a worked-out assignment of a block run whole whose
// operations are fixed (fixercalcul): their steps from a, their count in
// premiertest.
inline constexpr uint8_t calculfixe = 4;
// The longest run of element writes that a block run whole writes by its
// own road (fixerecritures).
inline constexpr std::size_t ecrituresfixes = 8;
// EtapeBloc::type of the first step of such a run whose writes each take
// a local's value and, after the first, the index of the one before
// (`tn[d] = V1`, `ta[d] = V2` ...): one index for all of them.
inline constexpr uint8_t ecrituresreprises = 1;

// The plain operand that the step c pushes (its kinds from `premier` on:
// a literal, a named variable, a local) as a block step's operand.
void operandeplat(const PasCalcul& c, Calcul premier, bool joint, uint8_t& genre, int32_t& adresse, double& v)
{
    genre = static_cast<uint8_t>(static_cast<int>(c.sorte) - static_cast<int>(premier));
    adresse = genre == 0 ? 0 : joint ? c.index : c.adresse;
    v = genre == 0 ? c.valeur : 0;
}

// The step of the statement e of such a run into p.
void etapeecriture(const Forme& f, const Enonce& e, EtapeBloc& p)
{
    p = EtapeBloc{};
    if (e.court != courtpose)
        return;
    const Expression& xd = f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)];
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    const PasCalcul* cd = f.rapides.data() + xd.rapide;
    const PasCalcul* cv = f.rapides.data() + x.rapide;
    const auto de = [](const PasCalcul& c, Calcul premier) {
        const int k = static_cast<int>(c.sorte) - static_cast<int>(premier);
        return k >= 0 && k <= 2;
    };
    static_assert(static_cast<int>(Calcul::variable) == static_cast<int>(Calcul::nombre) + 1 &&
                  static_cast<int>(Calcul::locale) == static_cast<int>(Calcul::nombre) + 2);
    if (!de(cd[0], Calcul::elementnombre) || !de(cv[0], Calcul::nombre))
        return;
    p.l.cible = cd[0].adresse;
    operandeplat(cd[0], Calcul::elementnombre, true, p.genrea, p.a, p.va);
    operandeplat(cv[0], Calcul::nombre, false, p.genreb, p.b, p.vb);
    p.op = ecritureplate;
}

// The step of the assignment e of such a run into p.
[[gnu::always_inline]] inline void etapeaffectation(const Forme& f, const Enonce& e, EtapeBloc& p)
{
    p = EtapeBloc{};
    const Operande* o = f.operandes.data() + e.premier;
    p.l.cible = o[0].adresse;
    p.destbase = o[0].tag == taglocale;
    p.genrea = static_cast<uint8_t>(o[1].op % 3);
    p.a = p.genrea == 0 ? 0 : o[1].adresse;
    p.va = p.genrea == 0 ? o[1].valeur : 0;
    if (e.nops == 3) {
        p.genreb = static_cast<uint8_t>(o[2].op % 3);
        p.b = p.genreb == 0 ? 0 : o[2].adresse;
        p.vb = p.genreb == 0 ? o[2].valeur : 0;
        p.issues = static_cast<uint8_t>(o[2].op / 3);
    }
    p.op = affectationplaine;
}

// EtapeBloc::tests of such an assignment into a named variable of that
// variable and a literal added or taken away (`mv = mv + 1`,
// marquerpluslitteraux).
inline constexpr uint8_t pluslitteral = 1;
// Whether the step p of such an assignment is of that shape: its first
// operand a named variable, its second a literal, its destination not a
// local (nor the place it leaves), in one word.
[[gnu::always_inline]] inline bool depluslitteral(const EtapeBloc& p)
{
    static_assert(offsetof(EtapeBloc, genreb) == offsetof(EtapeBloc, genrea) + 1 &&
                  offsetof(EtapeBloc, destbase) == offsetof(EtapeBloc, genrea) + 2 &&
                  offsetof(EtapeBloc, localebase) == offsetof(EtapeBloc, genrea) + 3);
    uint32_t genres;
    std::memcpy(&genres, &p.genrea, sizeof genres);
    return genres == (std::endian::native == std::endian::little ? 1u : 1u << 24) && p.a == p.l.cible &&
           p.issues - 1u < 2u;
}

// A run's statement: an element write of those shapes or such an
// assignment, that the block routine's steps leave (PasBloc::aucun). (These
// inline: the marking's code all in its section, none in the run loop's.)
[[gnu::always_inline]] inline bool deserie(const Forme& f, std::size_t k)
{
    const Enonce& e = f.enonces[k];
    return (ecritureelement(e) || affectationplate(f, e)) &&
           (f.etapesblocs.size() <= k || f.etapesblocs[k].sorte == PasBloc::aucun);
}

// The assignment of the step p (affectationplaine) as affectationde runs
// it, the filter off: the destination, then each operand checked, nothing
// written before the value r; false, nothing written, when a named variable
// holds no number. Its destination's place in cible, the place that the
// last operand naming one names in place (-1 none), the local read last in
// loc (0 none).
[[gnu::always_inline]] inline bool affecterplaine(const EtapeBloc* p, uint8_t* m, int32_t base, double& r,
                                                  int32_t& cible, int32_t& place, int32_t& loc)
{
    const bool dl = p->destbase;
    cible = dl ? base + p->l.cible : p->l.cible;
    if (!dl && m[cible - 2] != genrenombre) [[unlikely]]
        return false;
    place = -1;
    loc = 0;
    r = p->va;
    if (p->genrea == 2) {
        place = loc = base + p->a;
        r = lire8(m, loc);
    } else if (p->genrea == 1) {
        if (!genrenumerique(m[p->a - 2])) [[unlikely]]
            return false;
        r = valeurvariable(m, p->a);
        place = p->a;
    }
    if (p->issues != 0) {
        double v = p->vb;
        loc = 0;
        if (p->genreb == 2) {
            place = loc = base + p->b;
            v = lire8(m, loc);
        } else if (p->genreb == 1) {
            if (!genrenumerique(m[p->b - 2])) [[unlikely]]
                return false;
            v = valeurvariable(m, p->b);
            place = p->b;
        }
        switch (p->issues) {
        case 1:
            r += v;
            break;
        case 2:
            r -= v;
            break;
        case 3:
            r *= v;
            break;
        default:
            r /= v;
            break;
        }
    }
    if (!dl)
        m[cible - 1] = tagnombre;
    ecrire8(m, cible, r);
    return true;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_APPELS_DECODAGE)]] void marquerecritures(Forme& f) noexcept
{
    const std::size_t nombre = f.enonces.size();
    for (std::size_t s = 0; s < nombre; ++s) {
        if (f.enonces[s].sorte != Sorte::subroutineconstante)
            continue;
        // The block's statements up to the next SUBROUTINE; a run at its
        // first statement is left as it is (the calls into the block look
        // there for the block routine's own).
        for (std::size_t k = s + 2; k < nombre && f.enonces[k].sorte != Sorte::subroutineconstante &&
                                    f.enonces[k].sorte != Sorte::subroutine;
             ++k) {
            if (!deserie(f, k) || (k > s + 2 && deserie(f, k - 1)))
                continue;
            // A run of element writes and of such assignments next to
            // them, two writes at least.
            std::size_t j = k, ecritures = 0;
            for (; j < nombre && deserie(f, j); ++j)
                ecritures += ecritureelement(f.enonces[j]) ? 1 : 0;
            if (ecritures < 2)
                continue;
            if (f.etapesblocs.size() < nombre)
                f.etapesblocs.resize(nombre);
            const Sorte origine = f.enonces[k].sorte;
            // Each statement's step (PasBloc::aucun, which the block
            // routine stops at), the first one's count of the run.
            for (std::size_t i = k; i < j; ++i) {
                EtapeBloc& q = f.etapesblocs[i];
                if (!ecritureelement(f.enonces[i])) {
                    etapeaffectation(f, f.enonces[i], q);
                    continue;
                }
                etapeecriture(f, f.enonces[i], q);
                // (An index that the write just before it read, `ta[d]`
                // after `tn[d]`, read once: the writes change no variable;
                // or that the assignment just before it wrote, `tn[d]` after
                // `d = d + 1`, as it wrote it: a number.)
                const EtapeBloc& avant = f.etapesblocs[i - 1];
                if (i > k && q.op == ecritureplate &&
                    ((avant.op == ecritureplate && q.genrea == avant.genrea && q.a == avant.a &&
                      q.va == avant.va) ||
                     (avant.op == affectationplaine && q.genrea == (avant.destbase ? 2 : 1) &&
                      q.a == avant.l.cible)))
                    q.issues = indicerepris;
            }
            // (Of fewer than two writes of plain indices and values, the
            // routine's entry and leaving cost more than the run loop's
            // road: left to it.)
            int plates = 0;
            for (std::size_t i = k; i < j; ++i)
                plates += f.etapesblocs[i].op == ecritureplate ? 1 : 0;
            if (plates < 2) {
                for (std::size_t i = k; i < j; ++i)
                    f.etapesblocs[i] = EtapeBloc{};
                k = j;
                continue;
            }
            EtapeBloc& p = f.etapesblocs[k];
            p.origine = origine;
            p.premiertest = static_cast<int32_t>(j - k);
            f.enonces[k].sorte = Sorte::premierbloc;
            k = j;
        }
    }
}

[[gnu::noinline, gnu::section(VEXO_BLOCS_ELEMENTS)]] Suite
ecritureselements(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande)
{
    // (A filter of the assignments changes the values written: the run
    // loop's road.)
    if ((modefiltre | troncature) != 0)
        return {commande, &premier};
    const EtapeBloc* p = f.etapesblocs.data() + (&premier - f.enonces.data());
    // (A block run whole from its first statement, its step of no run; a
    // loop of DATATABLES K and L from its first statement.)
    if (p->premiertest <= 0) [[unlikely]]
        return p->premiertest == 0 ? blocentier(f, premier, n, commande)
                                   : bouclestables(f, premier, n, commande);
    const Enonce* const fin = &premier + p->premiertest;
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    const Enonce* e = &premier;
    // The last statement run and its value; the last element write and
    // where its elements lie.
    const Enonce* dernier = nullptr;
    const Enonce* ecrit = nullptr;
    double valeur = 0;
    Traces tdernier, tlu;
    // Since that write (or the run's start): the place the last of the
    // assignments' operands named (-1 none), whether one was into a local;
    // the last one's destination and local.
    int32_t derniere = -1, locale = 0;
    bool versunelocale = false, destlocale = false;
    // The statements run, premier counted; the last index read.
    uint32_t compte = n;
    double indice = 0;
    for (;;) {
        double r;
        if (p->op == affectationplaine) {
            int32_t cible, place, loc;
            if (!affecterplaine(p, m, base, r, cible, place, loc)) [[unlikely]]
                goto refus;
            const bool dl = p->destbase;
            indice = r;
            // (A local destination is read first: its place stays unless
            // an operand names another.)
            derniere = place >= 0 ? place : dl ? cible : derniere;
            locale = loc;
            destlocale = dl;
            versunelocale |= dl;
        } else {
            Traces td;
            if (p->op == ecritureplate) [[likely]] {
                r = p->vb;
                int32_t place;
                if (p->issues != indicerepris) {
                    indice = p->va;
                    if (!lirepargenre(p->genrea, p->a, indice, m, base)) [[unlikely]]
                        goto refus;
                }
                if (!lirepargenre(p->genreb, p->b, r, m, base) ||
                    (place = placeelement1(m, p->l.cible, indice)) == 0) [[unlikely]]
                    goto refus;
                td = Traces{place, p->l.cible};
            } else {
                const Expression* const expressions = f.expressions.data();
                const Expression& xd = expressions[static_cast<std::size_t>(f.operandes[e->premier].adresse)];
                const Expression& x = expressions[static_cast<std::size_t>(e->aux)];
                Traces t;
                if (!elementspose(f, e->court, xd, x, base, r, td, t)) [[unlikely]]
                    goto refus;
                tlu = t;
            }
            ecrire8(m, td.adresse, r);
            ecrit = e;
            tdernier = td;
            derniere = -1;
            versunelocale = false;
        }
        dernier = e;
        valeur = r;
        ++e;
        ++p;
        // The next one, unless the watch falls on it.
        if (e == fin || veilledue(compte + 1))
            break;
        ++compte;
        continue;
    refus:
        // Left to the run loop's road, which gives the same refusal (not
        // counted here).
        if (!dernier)
            return {commande, &premier};
        --compte;
        break;
    }
    // The decoder's variables as the last write leaves them (affecter's
    // without a filter), then the assignments after it.
    if (ecrit) {
        if ((ecrit->court & courtforme) == courtpose) {
            laisserpose(f.expressions[static_cast<std::size_t>(ecrit->aux)], base, tdernier);
        } else {
            laisserlu(tlu);
            indtextetab = 0;
        }
    }
    if (dernier != ecrit) {
        if (versunelocale) {
            adrvariable = 0;
            nomtableau = false;
            typeoperande = typelocale;
        }
        aprestermes(destlocale, derniere >= 0 ? derniere : adrdest, locale);
    }
    valeurbrute = valeur;
    valnum = valeur;
    drapaffectation = 0;
    ptrinstr = dernier->suivant;
    n = compte;
    return {commande, e};
}

} // namespace Vexo::rapide

// The blocks run whole from their first statement, CALL B into themselves
// and their returns made there.

namespace Vexo::rapide
{

namespace
{

// Of f's statement k in a block whose SUBROUTINE is s: 0 when blocentier
// does not run it, 2 a CALL B into that SUBROUTINE, else 1.
[[gnu::always_inline]] inline int dublocentier(const Forme& f, std::size_t k, std::size_t s)
{
    const Enonce& e = f.enonces[k];
    if (e.effets)
        return 0;
    switch (e.sorte) {
    case Sorte::affectation:
        return affectationplate(f, e) ? 1 : 0;
    case Sorte::affectationcalculee:
        return f.expressions[static_cast<std::size_t>(e.aux)].effets ? 0 : 1;
    case Sorte::affectationelement:
        // (Its value, and its element's index.)
        return f.expressions[static_cast<std::size_t>(e.aux)].effets ||
                       (f.operandes[e.premier].tag == tagexpression &&
                        f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)].effets)
                   ? 0
                   : 1;
    case Sorte::sisimple:
    case Sorte::endif:
    case Sorte::saut:
    case Sorte::endsub:
    case Sorte::commentaire:
    case Sorte::indentation:
        return 1;
    case Sorte::siunique: {
        const Operande& o = f.operandes[e.premier];
        return o.tag == tagexpression && f.expressions[static_cast<std::size_t>(o.adresse)].comparaison != 0
                   ? 1
                   : 0;
    }
    case Sorte::premierbloc:
        // (A run of element writes.)
        return k != s + 1 && k < f.etapesblocs.size() && f.etapesblocs[k].sorte == PasBloc::aucun &&
                       f.etapesblocs[k].premiertest >= 2
                   ? 1
                   : 0;
    case Sorte::callB:
        return appelversbloc(f, e, s) ? 2 : 0;
    default:
        return 0;
    }
}

// A SUBROUTINE of numbers met in the flow, as the run loop runs it when one
// of its numbers holds the key: false, nothing changed, when none does.
[[gnu::always_inline]] inline bool tientici(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const double v0 = lire8(mem(), baselocales);
    for (int j = 0; j < e.nops; ++j) {
        if (tientcle(o[j], v0)) {
            apreslitteral(o[j].valeur);
            ptrinstr = e.suivant;
            return true;
        }
    }
    return false;
}

// The place among the numbers of f's SUBROUTINE s of the first that holds
// the literal key of each CALL B of its block (up to statement k), as the
// SUBROUTINE tests them when run: aucunenonce when they are not all the same.
[[gnu::always_inline]] inline uint16_t clecommune(const Forme& f, std::size_t s, std::size_t k)
{
    const Enonce& b = f.enonces[s];
    const Operande* c = f.operandes.data() + b.premier;
    uint16_t place = aucunenonce;
    for (std::size_t j = s + 1; j < k; ++j) {
        const Enonce& e = f.enonces[j];
        if (e.sorte != Sorte::callB)
            continue;
        const double v0 = f.operandes[e.premier].valeur;
        int t = 0;
        while (t < b.nops && !tientcle(c[t], v0))
            ++t;
        if (t == b.nops || (place != aucunenonce && place != t))
            return aucunenonce;
        place = static_cast<uint16_t>(t);
    }
    return place;
}

// The run of element writes of f from statement k, of `nombre`
// statements, when it is assignments of plain operands (`d = d + 1`), then
// writes of plain index and value, and their arrays fit among the block's
// fixed calls' (`tableaux`): each write's array's place there plus one in
// its step's `tests`, the count of the assignments in the first step's
// `apres` (aucunenonce when the run is not so fixed: the block routine's
// own road, ecrirefixe).
[[gnu::always_inline]] inline void fixerecritures(Forme& f, std::size_t k, std::size_t nombre,
                                                  std::vector<int32_t>& tableaux)
{
    if (nombre > ecrituresfixes)
        return;
    std::vector<int32_t> vus = tableaux;
    std::size_t affectations = 0;
    while (affectations < nombre && f.etapesblocs[k + affectations].op == affectationplaine)
        ++affectations;
    if (affectations == nombre)
        return;
    for (std::size_t i = k + affectations; i < k + nombre; ++i) {
        const EtapeBloc& q = f.etapesblocs[i];
        if (q.op != ecritureplate)
            return;
        if (std::find(vus.begin(), vus.end(), q.l.cible) == vus.end()) {
            if (vus.size() == tableauxfixes)
                return;
            vus.push_back(q.l.cible);
        }
    }
    for (std::size_t i = k + affectations; i < k + nombre; ++i) {
        EtapeBloc& q = f.etapesblocs[i];
        q.tests = static_cast<uint8_t>(std::find(vus.begin(), vus.end(), q.l.cible) - vus.begin() + 1);
    }
    f.etapesblocs[k].apres = static_cast<uint16_t>(affectations);
    tableaux = vus;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_APPELS_DECODAGE)]] void marquerblocsentiers(Forme& f) noexcept
{
    const std::size_t nombre = f.enonces.size();
    // (The calls go through the script's first SUBROUTINE, after its
    // comments.)
    std::size_t entree = 0;
    while (entree < nombre &&
           (f.enonces[entree].sorte == Sorte::commentaire || f.enonces[entree].sorte == Sorte::indentation))
        ++entree;
    if (entree == nombre || f.enonces[entree].sorte != Sorte::subroutineconstante)
        return;
    const auto finbloc = [&f](std::size_t k) {
        const Sorte t = f.enonces[k].sorte;
        return t == Sorte::subroutineconstante || t == Sorte::subroutine || t == Sorte::fin;
    };
    for (std::size_t s = entree; s + 1 < nombre; ++s) {
        if (f.enonces[s].sorte != Sorte::subroutineconstante || f.enonces[s + 1].sorte == Sorte::premierbloc)
            continue;
        // Every statement up to the next SUBROUTINE of a kind the routine
        // runs, one at least a CALL B into the block.
        std::size_t k = s + 1;
        bool appel = false;
        for (; k < nombre && !finbloc(k); ++k) {
            const int d = dublocentier(f, k, s);
            if (d == 0)
                break;
            appel = appel || d == 2;
            if (f.enonces[k].sorte == Sorte::premierbloc)
                k += static_cast<std::size_t>(f.etapesblocs[k].premiertest) - 1;
        }
        if (!appel || (k < nombre && !finbloc(k)))
            continue;
        if (f.etapesblocs.size() < nombre)
            f.etapesblocs.resize(nombre);
        // Each assignment of plain operands out of the runs its step (that
        // of the runs'), the first statement's step of no run (premiertest
        // 0), with its kind as decoded; each CALL B of fixed numbers its
        // own, their arrays in `tableaux`.
        std::vector<int32_t> tableaux;
        const uint16_t cle = clecommune(f, s, k);
        for (std::size_t j = s + 1; j < k; ++j) {
            const Enonce& e = f.enonces[j];
            if (e.sorte == Sorte::premierbloc) {
                const auto nombre = static_cast<std::size_t>(f.etapesblocs[j].premiertest);
                fixerecritures(f, j, nombre, tableaux);
                j += nombre - 1;
                continue;
            }
            EtapeBloc& q = f.etapesblocs[j];
            if (e.sorte == Sorte::affectation) {
                etapeaffectation(f, e, q);
            } else if (e.sorte == Sorte::siunique) {
                // (The comparison's steps and outcomes, its expression.)
                const int32_t x = f.operandes[e.premier].adresse;
                q = EtapeBloc{};
                q.a = static_cast<int32_t>(f.expressions[static_cast<std::size_t>(x)].rapide);
                q.issues = f.expressions[static_cast<std::size_t>(x)].comparaison;
                q.b = x;
            } else if (j == s + 1) {
                q = EtapeBloc{};
            } else if (e.sorte == Sorte::affectationcalculee) {
                // (Its operations fixed, its arrays with the calls'.)
                q = EtapeBloc{};
                int32_t premier, nombre;
                if (fixercalcul(f, e, tableaux, premier, nombre)) {
                    q.op = calculfixe;
                    q.a = premier;
                    q.premiertest = nombre;
                }
            } else if (e.sorte == Sorte::callB && s == entree && entree + 2 <= 0xff) {
                // (A call of fixed numbers into the block's SUBROUTINE at
                // the script's start, whose number that holds its key is
                // known: with comments before it, the one that holds every
                // call's; else the call's own.)
                q = EtapeBloc{};
                const Operande* c = f.operandes.data() + f.enonces[s].premier;
                const int32_t place = e.aux != appelelements ? -1
                                      : s != 0               ? (cle == aucunenonce ? -1 : cle)
                                                             : f.courts[e.cible].index;
                int32_t premier, fin;
                if (place >= 0 && fixerappel(f, e, tableaux, premier, fin)) {
                    q.op = appelfixe;
                    q.a = premier;
                    q.b = fin;
                    q.premiertest = e.nops;
                    q.issues = static_cast<uint8_t>(entree + 2);
                    q.va = c[place].valeur;
                }
            }
        }
        EtapeBloc& p = f.etapesblocs[s + 1];
        p.sorte = PasBloc::aucun;
        p.premiertest = 0;
        p.origine = f.enonces[s + 1].sorte;
        // (apres: when the block's SUBROUTINE comes first but for comments,
        // the place among its numbers of the one that holds the key of
        // every CALL B into it, which the call writes into V0 as it is.)
        p.apres = entree == s ? cle : aucunenonce;
        f.enonces[s + 1].sorte = Sorte::premierbloc;
        s = k - 1;
    }
}

namespace
{

// The heads of the arrays that the fixed calls of a block running whole
// read, those read since it started in vus (by their places in `tableaux`,
// fixerappel).
// Each array's head as its elements are found from it: element i at
// debut + 8 i for i below nombre, the bound and the end of the arrays' zone
// (placedans's two refusals) worked out as one when the head is read.
struct Tenue {
    int32_t debut;
    uint32_t nombre;
};
struct Tenues {
    Tenue tetes[tableauxfixes];
    uint32_t vus;
    // The run of element writes of one index (ecrituresreprises) whose
    // arrays' heads are all held, from its first step, and the least of
    // their counts of elements: the bound of its index (nullptr none yet).
    const EtapeBloc* reprise;
    uint32_t bornereprise;
    // Its writes' arrays' first elements and the places of the locals
    // whose values they write.
    int32_t debutsreprise[ecrituresfixes];
    int32_t sourcesreprise[ecrituresfixes];
};

// The head of the array whose name's value area is `nom` into t, when tete1
// accepts it (false else: placeelement1 finds its elements).
[[gnu::always_inline]] inline bool tenir(const uint8_t* m, int32_t nom, Tenue& t)
{
    Tete1 h;
    if (tete1(m, nom, h) <= 0)
        return false;
    // (placedans's element i ends at debut + 14 + 8 i, within the zone.)
    const int32_t reste = tailletableaux - 14 - static_cast<int32_t>(h.debut);
    t.debut = zonetableaux + static_cast<int32_t>(h.debut) + 6;
    t.nombre = reste < 0 ? 0u : std::min<uint32_t>(h.borne + 1u, static_cast<uint32_t>(reste) / 8 + 1);
    return true;
}
// The place a of element x of the array held in t, as placedans finds it (x
// truncated to 64 bits, read without sign); false when it refuses x.
[[gnu::always_inline]] inline bool dans(const Tenue& t, double x, int32_t& a)
{
    const uint64_t i = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(x)));
    if (i >= t.nombre)
        return false;
    a = t.debut + 8 * static_cast<int32_t>(i);
    return true;
}
// The place a of element x of the array `nom`, the j-th that the block
// holds, its head read and held (vus) the first time: false when it
// refuses x.
[[gnu::always_inline]] inline bool elementtenu(const uint8_t* m, Tenue* tetes, uint32_t& vus, unsigned j,
                                               int32_t nom, double x, int32_t& a)
{
    if ((vus >> j & 1) != 0) [[likely]]
        return dans(tetes[j], x, a);
    if (tenir(m, nom, tetes[j])) {
        vus |= 1u << j;
        return dans(tetes[j], x, a);
    }
    a = placeelement1(m, nom, x);
    return a != 0;
}

// The call e into the block, whose step q (appelfixe) holds its numbers
// fixed (fixerappel), as appelelementslu makes it into the running
// script's first SUBROUTINE, whose number that holds the key is known: each
// number read, then all written into the locals and the SUBROUTINE's
// reading of its number made but for what reading the literal leaves
// (apreslitteral) and ptrinstr after it, and for the frame, left to the
// caller (laisserfixe, pousserfixe); false, nothing changed, when a
// named variable holds no number or an element refuses its index. Each
// array's head is read once while the block runs (tenues, the block
// routine's), none of its statements changing an array: its assignments into
// named variables take only those that hold numbers, its element writes
// write inside the arrays' elements.
// (Out of blocentier, whose registers its other statements keep.)
[[gnu::noinline, gnu::section(VEXO_BLOCS_APPELS_FIXES)]] bool
appelerfixe(const Forme& f, const Enonce& e, const EtapeBloc& q, int32_t base, Tenues& tenues)
{
    uint8_t* const m = mem();
    Tenue* const tetes = tenues.tetes;
    uint32_t vus = tenues.vus;
    const PasCourt* c = f.courts.data() + q.a;
    const int nombres = q.premiertest;
    double v[5];
    double* w = v;
    Traces t;
    double h;
    double i = 0; // the last element's index
    int32_t a;
    unsigned j;
    // (Each number's step goes to the next's from its own jump, by a table
    // of their places from `fin` after the routine, as appelelementslu's.)
    // clang-format off
#define VEXO_LU_PLACE(etape) static_cast<int32_t>(static_cast<char*>(&&etape) - static_cast<char*>(&&fin))
    [[gnu::section(VEXO_BLOCS_APPELS_FIXES_ETAPES)]] static const int32_t etapes[] = {
        VEXO_LU_PLACE(nombre), VEXO_LU_PLACE(locale), VEXO_LU_PLACE(variable), VEXO_LU_PLACE(elementlocale),
        VEXO_LU_PLACE(elementvariable), VEXO_LU_PLACE(elementrepris), 0, 0};
    // clang-format on
    static_assert(std::size(etapes) == static_cast<std::size_t>(LuFixe::fin) + 1);
#undef VEXO_LU_PLACE
#define VEXO_LU goto*(static_cast<char*>(&&fin) + etapes[c->sorte])
#define VEXO_LU_AJOUTE                                                                                       \
    *w++ = h + c[1].valeur;                                                                                  \
    c += 2;                                                                                                  \
    VEXO_LU
    VEXO_LU;
nombre:
    *w++ = c[1].valeur;
    c += 2;
    VEXO_LU;
locale:
    h = lire8(m, base + c->index);
    VEXO_LU_AJOUTE;
variable:
    if (!genrenumerique(m[c->index - 2])) [[unlikely]]
        return false;
    h = valeurvariable(m, c->index);
    VEXO_LU_AJOUTE;
elementvariable:
    if (!genrenumerique(m[c->lu.locale - 2])) [[unlikely]]
        return false;
    i = valeurvariable(m, c->lu.locale);
    goto elementrepris;
elementlocale:
    i = lire8(m, base + c->lu.locale);
elementrepris:
    j = c[1].type;
    if (!elementtenu(m, tetes, vus, j, c->index, i, a)) [[unlikely]]
        return false;
    h = lire8(m, a);
    t = Traces{a, c->index};
    VEXO_LU_AJOUTE;
#undef VEXO_LU_AJOUTE
#undef VEXO_LU
fin:
    // (The called script's locals are the running one's: base.)
    tenues.vus = vus;
    std::memcpy(m + base, v, 4 * sizeof(double));
    if (nombres == 5)
        ecrire8(m, base + 32, v[4]);
    const PasCourt& fin = f.courts[static_cast<std::size_t>(q.b)];
    adrdest = adressecourts(fin, base, t);
    if (fin.expression) {
        indtextetab = 0;
        adrtableau = fin.expression == 2 ? t.tableau : 0;
    }
    return true;
}
// What the evaluator leaves of the expression of the step q (calculfixe),
// its value r, the last element it read in t (apresexpression), from what
// marquerentiers holds there: adrtableau t's when genrea; adrlocale t's
// when genreb, else l.locale (from the locals' base when localebase);
// adrdest as before when type is 0, else l.dest (1), from the locals' base
// (2) or t's (3); the operand decoder's read when tests: adrvariable
// l.variable, typeoperande l.arret, nomtableau destbase.
[[gnu::always_inline]] inline void apresfixe(const EtapeBloc& q, int32_t base, double r, const Traces& t)
{
    adrtableau = q.genrea != 0 ? t.tableau : 0;
    adrlocale = q.genreb != 0 ? t.adresse : q.l.locale + (q.localebase ? base : 0);
    if (q.type != 0)
        adrdest = q.type == 3 ? t.adresse : q.l.dest + (q.type == 2 ? base : 0);
    if (q.tests != 0) {
        adrvariable = q.l.variable;
        typeoperande = q.l.arret;
        nomtableau = q.destbase;
    }
    indtexte = 0;
    numnom = 0;
    valnum = r;
}

// The worked-out assignment e of the block, whose step q (calculfixe)
// holds its operations fixed (fixercalcul), as affectationcalculee makes
// it: its operands read as the evaluator reads them, the value worked out
// in the same order, then the decoder's variables as the evaluator leaves
// them and the value written; false, nothing changed, when the destination
// or a named variable read holds no number or an element refuses its index
// (the run loop's road gives the same refusal). The arrays' heads are those
// the block's fixed calls hold (tenues).
[[gnu::noinline, gnu::section(VEXO_BLOCS_APPELS_FIXES)]] bool
calculerfixe(const Forme& f, const Enonce& e, const EtapeBloc& q, int32_t base, Tenues& tenues)
{
    uint8_t* const m = mem();
    const Operande& dest = f.operandes[e.premier];
    const bool destlocale = dest.tag == taglocale;
    if (!destlocale && m[dest.adresse - 2] != genrenombre) [[unlikely]]
        return false;
    Tenue* const tetes = tenues.tetes;
    uint32_t vus = tenues.vus;
    const PasCourt* c = f.courts.data() + q.a;
    Traces t;
    double r = 0;
    double h = 0;
    double i = 0; // the last element's index
    int32_t a;
    unsigned j;
    // (Each operand's step goes to its operation, and that to the next
    // step, from their own jumps, by tables of their places from `fin`
    // after the routine, as appelerfixe's.)
    // clang-format off
#define VEXO_CALCUL_PLACE(etape) static_cast<int32_t>(static_cast<char*>(&&etape) - static_cast<char*>(&&fin))
    [[gnu::section(VEXO_BLOCS_APPELS_FIXES_ETAPES)]] static const int32_t etapes[] = {
        VEXO_CALCUL_PLACE(nombre), VEXO_CALCUL_PLACE(locale), VEXO_CALCUL_PLACE(variable),
        VEXO_CALCUL_PLACE(elementlocale), VEXO_CALCUL_PLACE(elementvariable), VEXO_CALCUL_PLACE(elementrepris),
        VEXO_CALCUL_PLACE(reste), 0};
    [[gnu::section(VEXO_BLOCS_APPELS_FIXES_ETAPES)]] static const int32_t operations[] = {
        VEXO_CALCUL_PLACE(prendre), VEXO_CALCUL_PLACE(plus), VEXO_CALCUL_PLACE(moins), VEXO_CALCUL_PLACE(fois),
        VEXO_CALCUL_PLACE(divise)};
    // clang-format on
    static_assert(std::size(etapes) == static_cast<std::size_t>(LuFixe::fin) + 1);
    static_assert(std::size(operations) == static_cast<std::size_t>(OpFixe::reste));
#undef VEXO_CALCUL_PLACE
#define VEXO_CALCUL goto*(static_cast<char*>(&&fin) + etapes[c->sorte])
#define VEXO_CALCUL_OPERATION                                                                                \
    if (c->expression != 0)                                                                                  \
        h *= c[1].valeur;                                                                                    \
    goto*(static_cast<char*>(&&fin) + operations[c->type])
#define VEXO_CALCUL_SUIVANT                                                                                  \
    c += 2;                                                                                                  \
    VEXO_CALCUL
    VEXO_CALCUL;
nombre:
    h = c[1].valeur;
    VEXO_CALCUL_OPERATION;
locale:
    h = lire8(m, base + c->index);
    VEXO_CALCUL_OPERATION;
variable:
    if (!genrenumerique(m[c->index - 2])) [[unlikely]]
        return false;
    h = valeurvariable(m, c->index);
    VEXO_CALCUL_OPERATION;
elementvariable:
    if (!genrenumerique(m[c->lu.locale - 2])) [[unlikely]]
        return false;
    i = valeurvariable(m, c->lu.locale);
    goto elementrepris;
elementlocale:
    i = lire8(m, base + c->lu.locale);
elementrepris:
    j = c[1].type;
    if (!elementtenu(m, tetes, vus, j, c->index, i, a)) [[unlikely]]
        return false;
    h = lire8(m, a);
    t = Traces{a, c->index};
    VEXO_CALCUL_OPERATION;
reste:
    r = restelitteral(r, c[1].index, c[1].valeur);
    VEXO_CALCUL_SUIVANT;
prendre:
    r = h;
    VEXO_CALCUL_SUIVANT;
plus:
    r = r + h;
    VEXO_CALCUL_SUIVANT;
moins:
    r = r - h;
    VEXO_CALCUL_SUIVANT;
fois:
    r = r * h;
    VEXO_CALCUL_SUIVANT;
divise:
    r = r / h;
    VEXO_CALCUL_SUIVANT;
#undef VEXO_CALCUL_SUIVANT
#undef VEXO_CALCUL_OPERATION
#undef VEXO_CALCUL
fin:
    tenues.vus = vus;
    if (destlocale) // read as a number first
        lirenombre(f, dest);
    apresfixe(q, base, r, t);
    affecter(m, destlocale, destlocale ? base + dest.adresse : dest.adresse, r);
    ptrinstr = e.suivant;
    return true;
}

// What the run of element writes from e, whose steps are from p, leaves
// once written, its last write's element at `place` and its value v (as
// laisserpose and affecter leave them, the last step holding what its
// expression leaves).
[[gnu::always_inline]] inline void laisserecrites(const Enonce& e, const EtapeBloc* p, int nombre,
                                                  int32_t base, int32_t place, double v)
{
    const EtapeBloc& d = p[nombre - 1];
    adrtableau = 0;
    adrlocale = d.l.locale + (d.localebase ? base : 0);
    adrdest = d.l.variable != 0 ? place : d.l.dest + (d.destbase ? base : 0);
    adrvariable = 0;
    nomtableau = false;
    typeoperande = typeexpression;
    indtextetab = 0;
    indtexte = 0;
    numnom = 0;
    valeurbrute = v;
    valnum = v;
    drapaffectation = 0;
    ptrinstr = (&e)[nombre - 1].suivant;
}

// The run of element writes from e, whose steps hold their arrays' places
// among the heads that the block holds (fixerecritures), as
// ecritureselements runs it when none refuses and the watch falls on none:
// its assignments made, then every index and value of its writes read and
// every element found before any is written, then the decoder's variables
// as the last write leaves them; false, nothing changed (the assignments'
// destinations given back what they held), when one refuses
// (ecritureselements then runs it).
[[gnu::noinline, gnu::noclone, gnu::section(VEXO_BLOCS_APPELS_FIXES)]] bool
ecrirefixe([[maybe_unused]] const Forme& f, const Enonce& e, const EtapeBloc* p, int32_t base, Tenues& tenues)
{
    uint8_t* const m = mem();
    Tenue* const tetes = tenues.tetes;
    uint32_t vus = tenues.vus;
    const int nombre = p->premiertest;
    const int affectations = p->apres;
    int32_t places[ecrituresfixes];
    double valeurs[ecrituresfixes];
    uint8_t avant[ecrituresfixes][9];
    double indice = 0;
    int k = 0;
    for (; k < affectations; ++k) {
        const EtapeBloc& q = p[k];
        const int32_t cible = q.destbase ? base + q.l.cible : q.l.cible;
        std::memcpy(avant[k], m + cible - 1, 9);
        if (q.tests == pluslitteral && m[cible - 2] == genrenombre && m[cible - 1] == tagnombre) [[likely]] {
            // (`d = d + 1`, as affecterplaine works it out.)
            indice = q.issues == 1 ? lire8(m, cible) + q.vb : lire8(m, cible) - q.vb;
            ecrire8(m, cible, indice);
            continue;
        }
        int32_t dest, place, loc;
        if (!affecterplaine(&q, m, base, indice, dest, place, loc)) [[unlikely]]
            goto refus;
    }
    if (p->type == ecrituresreprises) {
        // (Every bound tested before any element is written, as one, the
        // least of the arrays' counts, which no statement of the block
        // changes: worked out at the run's first pass with all its heads
        // held, with the arrays' first elements and the values' places,
        // the block's locals staying where they are; the index truncated
        // once; each value a local's, which no write changes. A head not
        // yet held: the road below, which reads it.)
        const EtapeBloc& q = p[k];
        if (q.issues != indicerepris) {
            indice = q.va;
            if (!lirepargenre(q.genrea, q.a, indice, m, base)) [[unlikely]]
                goto refus;
        }
        const uint64_t i = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(indice)));
        if (tenues.reprise != p) [[unlikely]] {
            uint32_t borne = UINT32_MAX;
            for (int w = affectations; w < nombre; ++w) {
                const unsigned j = p[w].tests - 1u;
                if ((vus >> j & 1) == 0) [[unlikely]]
                    goto ecritures;
                borne = std::min(borne, tetes[j].nombre);
                tenues.debutsreprise[w - affectations] = tetes[j].debut;
                tenues.sourcesreprise[w - affectations] = base + p[w].b;
            }
            tenues.reprise = p;
            tenues.bornereprise = borne;
        }
        if (i >= tenues.bornereprise) [[unlikely]]
            goto refus;
        int32_t a = 0;
        double r = 0;
        const int32_t decalage = 8 * static_cast<int32_t>(i);
        for (int w = 0; w < nombre - affectations; ++w) {
            a = tenues.debutsreprise[w] + decalage;
            r = lire8(m, tenues.sourcesreprise[w]);
            ecrire8(m, a, r);
        }
        laisserecrites(e, p, nombre, base, a, r);
        return true;
    }
ecritures:
    for (; k < nombre; ++k) {
        const EtapeBloc& q = p[k];
        double r = q.vb;
        if (q.issues != indicerepris) {
            indice = q.va;
            if (!lirepargenre(q.genrea, q.a, indice, m, base)) [[unlikely]]
                goto refus;
        }
        if (!lirepargenre(q.genreb, q.b, r, m, base)) [[unlikely]]
            goto refus;
        const unsigned j = q.tests - 1u;
        int32_t a;
        if (!elementtenu(m, tetes, vus, j, q.l.cible, indice, a)) [[unlikely]]
            goto refus;
        places[k] = a;
        valeurs[k] = r;
    }
    {
        tenues.vus = vus;
        for (k = affectations; k < nombre; ++k)
            ecrire8(m, places[k], valeurs[k]);
        laisserecrites(e, p, nombre, base, places[nombre - 1], valeurs[nombre - 1]);
        return true;
    }
refus:
    for (int i = std::min(k, affectations) - 1; i >= 0; --i) {
        const int32_t cible = p[i].destbase ? base + p[i].l.cible : p[i].l.cible;
        std::memcpy(m + cible - 1, avant[i], 9);
    }
    return false;
}

// What appelerfixe leaves to its caller of the call whose step is q.
[[gnu::always_inline]] inline void laisserfixe(const EtapeBloc& q, const Enonce& premier)
{
    apreslitteral(q.va);
    ptrinstr = (&premier)[-1].suivant;
}
// The frame of the call e of blocentier's pushed: the script that runs and
// its locals are those of the block, which it calls (script, its locals at
// base), and stay so.
[[gnu::always_inline]] inline void pousserfixe(const Enonce& e, int16_t script, int32_t base)
{
    ++profappel;
    pileappels[static_cast<std::size_t>(profappel)] = Appel{e.suivant, script, base};
}

// A worked-out assignment of blocentier's, as the run loop runs it (out of
// its loop, whose registers its own steps keep).
// (Their routines all inlined, none of them left in the interpreter's
// other code, whose routines then keep their places.) The block's first
// statement is marked premierbloc: its kind as decoded is the one its step
// keeps.
[[gnu::noinline, gnu::flatten, gnu::section(VEXO_BLOCS_ENTIERS)]] Fait calculeeentiere(const Forme& f,
                                                                                       const Enonce& e)
{
    return sortedorigine(f, e) == Sorte::affectationcalculee ? affectationcalculee(f, e)
                                                             : affectationelement(f, e);
}
// An IF of plain numbers of blocentier's, as sisimple runs it (likewise).
[[gnu::noinline, gnu::flatten, gnu::section(VEXO_BLOCS_ENTIERS)]] bool
siplat(const Forme& f, const Enonce& e, int32_t* retest, const Enonce*& suivant)
{
    return sisimple(f, e, retest, suivant);
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_BLOCS_ENTIERS), gnu::aligned(128)]] Suite
blocentier(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande)
{
    const Enonce* const enonces = f.enonces.data();
    const EtapeBloc* const etapes = f.etapesblocs.data();
    const EtapeBloc& etape = etapes[&premier - enonces];
    // Its CALL B goes into the running script: f's, whose head the call
    // finds and whose first statement is the one it goes on at.
    const int32_t cible = std::clamp<int32_t>(scriptexec, 0, 640);
    const int32_t tete = f.tete;
    const int16_t script = mot16(tete + EnteteScript::numero);
    if (cible / 10 == 0 || entetescript(cible) != tete || scriptexec != script ||
        formevivante(script) != &f || enonces[0].pos != tete + tailleentete ||
        baselocales != tete + EnteteScript::locales || etape.origine == Sorte::callB)
        return {commande, &premier};
    // (Nor one whose first statement is its CALL B, Sorte::premierbloc,
    // which appelsurplace would take for a CALL E or G by its kind: the run
    // loop runs it by its kind as decoded.)
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    int32_t* const retest = positionretest();
    // The heads of the arrays that its fixed calls read, those read so far.
    Tenues tenues;
    tenues.vus = 0;
    tenues.reprise = nullptr;
    // Whether the last fixed call left what its SUBROUTINE leaves to the
    // block's first statement, an IF of a plain operand compared, which
    // leaves all of it.
    bool attente = false;
    // Whether the block's first statement is an IF of a plain operand
    // compared whose statement after it, where it goes on when it holds,
    // is a RETURN B (or the ENDSUB): a fixed call for which it holds
    // returns at once.
    const bool feuille = etape.origine == Sorte::siunique && (&premier)[1].sorte == Sorte::endsub;
    // The outcome of the block's IF worked out by a fixed call.
    int tenu = 0;
    // That IF, the same at each such call, worked out once: its steps and
    // comparison; what it leaves: its expression, the re-test position it sets (nowhere when null),
    // the statement it goes on at when it fails and its step (nullptr out
    // of the block's statements, or back at its first one) and whether
    // that is the statement after it.
    const PasCalcul* const pasentree = feuille ? f.rapides.data() + etape.a : nullptr;
    const uint8_t comparaisonentree = etape.issues;
    const Expression* const siduentree =
        feuille ? &f.expressions[static_cast<std::size_t>(etape.b)] : nullptr;
    int32_t* const retestentree = premier.lettre <= 'F' ? retest : nullptr;
    const int32_t arretentree = feuille ? f.sauts[static_cast<std::size_t>(premier.aux)].arret : 0;
    const bool suiteentree = arretentree == premier.suivant;
    const bool dehorsentree = !feuille || premier.cible == aucunenonce || premier.cible == &premier - enonces;
    const Enonce* const cibleentree = dehorsentree ? nullptr : enonces + premier.cible;
    const EtapeBloc* const etapecibleentree = dehorsentree ? nullptr : etapes + premier.cible;
    // The SUBROUTINE that the calls go through with the call, when it is
    // the script's first statement.
    const Enonce* const bloc = enonces[0].sorte == Sorte::subroutineconstante ? enonces : nullptr;
    // (The comments before the block's SUBROUTINE.)
    const std::ptrdiff_t entree = &premier - 1 - enonces;
    // The statement to run and its step.
    const Enonce* e = &premier;
    const EtapeBloc* pe = &etape;
    // The statements run before e; the calls made here, each the statement
    // its return goes on at and its step.
    uint32_t compte = n - 1;
    int profondeur = 0;
    const Enonce* retours[profondeurmax];
    const EtapeBloc* etapesretours[profondeurmax];
    // The expression of the last IF run and the value it left, while what
    // it leaves in the decoder's variables is yet to be written (nullptr
    // none): what the statements after it write over all of it is written
    // once, theirs; what reads them (a statement of another kind, the
    // routine's stop) has them written first.
    const Expression* sidu = nullptr;
    double vsi = 0;
    // Each statement goes on to the next by a jump of its own, to the label
    // of its kind (the table holds each label's place from `arret`, laid
    // after the routine in its section: no table of addresses among the
    // data relocated at start).
#define VEXO_ENTIER_PLACE(etiquette)                                                                         \
    static_cast<int32_t>(static_cast<char*>(&&etiquette) - static_cast<char*>(&&arret))
#define VEXO_ENTIER_SORTE(sorte, etiquette)                                                                  \
    Sorte::sorte == Sorte::endsub                ? VEXO_ENTIER_PLACE(retour)                                 \
    : Sorte::sorte == Sorte::callB               ? VEXO_ENTIER_PLACE(appel)                                  \
    : Sorte::sorte == Sorte::siunique            ? VEXO_ENTIER_PLACE(compare)                                \
    : Sorte::sorte == Sorte::affectation         ? VEXO_ENTIER_PLACE(plaine)                                 \
    : Sorte::sorte == Sorte::premierbloc         ? VEXO_ENTIER_PLACE(ecritures)                              \
    : Sorte::sorte == Sorte::affectationcalculee ? VEXO_ENTIER_PLACE(calculeefixe)                           \
    : Sorte::sorte == Sorte::affectationelement  ? VEXO_ENTIER_PLACE(calculee)                               \
    : Sorte::sorte == Sorte::endif               ? VEXO_ENTIER_PLACE(finsi)                                  \
    : Sorte::sorte == Sorte::sisimple            ? VEXO_ENTIER_PLACE(simple)                                 \
    : Sorte::sorte == Sorte::saut                ? VEXO_ENTIER_PLACE(saute)                                  \
    : Sorte::sorte == Sorte::commentaire || Sorte::sorte == Sorte::indentation ? VEXO_ENTIER_PLACE(passe)    \
    : Sorte::sorte == Sorte::subroutineconstante ? VEXO_ENTIER_PLACE(sousroutine)                            \
                                                 : 0,
    [[gnu::section(VEXO_BLOCS_ENTIERS_SORTES)]] static const int32_t sortes[] = {
        VEXO_SORTES(VEXO_ENTIER_SORTE)};
#undef VEXO_ENTIER_SORTE
#undef VEXO_ENTIER_PLACE
#define VEXO_ENTIER_ALLER(s) goto*(static_cast<char*>(&&arret) + sortes[static_cast<uint8_t>(s)])
    // The next statement, unless the watch falls on it (the block's first
    // one only through a call).
#define VEXO_ENTIER_SUIVANT                                                                                  \
    ++compte;                                                                                                \
    if (!e || veilledue(compte + 1)) [[unlikely]]                                                            \
        goto arret;                                                                                          \
    VEXO_ENTIER_ALLER(e->sorte)
    // The statement of f's index j.
#define VEXO_ENTIER_A(j)                                                                                     \
    {                                                                                                        \
        const std::size_t k = static_cast<std::size_t>(j);                                                   \
        e = enonces + k;                                                                                     \
        pe = etapes + k;                                                                                     \
    }
    // What the IF pending leaves, written.
#define VEXO_ENTIER_LAISSER                                                                                  \
    if (sidu) {                                                                                              \
        apresplatlue(*sidu, base, vsi);                                                                      \
        sidu = nullptr;                                                                                      \
    }
    VEXO_ENTIER_ALLER(etape.origine);
retour:
    // ENDSUB, RETURN B: back from a call made here (from the block's own
    // depth, the run loop's).
    if (profondeur == 0)
        goto arret;
    commande = e;
    // (The frame popped: the script and its locals, the block's, stay.)
    ptrinstr = pileappels[static_cast<std::size_t>(profappel)].retour;
    --profappel;
    e = retours[--profondeur];
    pe = etapesretours[profondeur];
    if (ptrinstr != e->pos) [[unlikely]] {
        const uint16_t j = f.indice(ptrinstr);
        if (j == aucunenonce || j == &premier - enonces) {
            e = nullptr;
        } else {
            VEXO_ENTIER_A(j);
        }
    }
    VEXO_ENTIER_SUIVANT;
appel : {
    // The call, its SUBROUTINE and the block's first statement, none
    // watched, as the run loop makes them.
    VEXO_ENTIER_LAISSER
    if (profappel >= profondeurmax)
        goto arret;
    // (Of fixed numbers: of the shape appelelements, its step tells. The
    // watch falling on none of the statements it runs, then of its IF and
    // RETURN B besides, the one test when the second holds: q->issues is
    // 2 at least.)
    if (const EtapeBloc* q = e->aux == appelelements ? pe : nullptr; q && q->op == appelfixe) {
        const bool loin = avantveille(compte + 1, q->issues + 2u);
        if (!loin && !avantveille(compte + 1, q->issues))
            goto general;
        if (!appelerfixe(f, *e, *q, base, tenues)) [[unlikely]]
            goto arret;
        // (The block's IF first leaves all of what it leaves: left only
        // when it stops short.)
        if (etape.origine == Sorte::siunique)
            attente = true;
        else
            laisserfixe(*q, premier);
        if (feuille && loin && e->suivant == e[1].pos) {
            // Its IF, then its RETURN B when the IF holds, none watched,
            // as the run loop runs them: the frame pushed would be popped
            // at once, the block's script and locals left as they are.
            tenu = tientcomparaison(pasentree, comparaisonentree, m, base);
            if (tenu > 0) {
                // (The frame as the push and the pop leave it, above the
                // depth.)
                pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{e->suivant, script, base};
                attente = false;
                sidu = siduentree;
                vsi = tenu;
                if (retestentree)
                    *retestentree = premier.pos + 4;
                commande = &premier + 1;
                ptrinstr = e->suivant;
                compte += q->issues + 2u;
                ++e;
                ++pe;
                if (veilledue(compte + 1)) [[unlikely]]
                    goto arret;
                VEXO_ENTIER_ALLER(e->sorte);
            }
            pousserfixe(*e, script, base);
            etapesretours[profondeur] = pe + 1;
            retours[profondeur++] = e + 1;
            compte += q->issues;
            if (tenu < 0) [[unlikely]] {
                commande = &premier - 1;
                e = &premier;
                pe = &etape;
                goto arret;
            }
            // The IF fails, as `compare` below leaves it (nothing of an IF
            // before it pending: written at the call).
            sidu = siduentree;
            vsi = 0;
            attente = false;
            if (retestentree)
                *retestentree = premier.pos + 4;
            commande = &premier;
            ptrinstr = arretentree;
            if (suiteentree) {
                e = &premier + 1;
                pe = &etape + 1;
            } else {
                e = cibleentree;
                pe = etapecibleentree;
            }
            VEXO_ENTIER_SUIVANT;
        }
        pousserfixe(*e, script, base);
        etapesretours[profondeur] = pe + 1;
        retours[profondeur++] = e + 1;
        commande = &premier - 1;
        compte += q->issues;
        e = &premier;
        pe = &etape;
        VEXO_ENTIER_ALLER(etape.origine);
    }
general:
    if (!avantveille(compte + 1, 2))
        goto arret;
    // (Of four or five numbers that read elements, straight to their road,
    // as appelsurplace sends them.)
    const int r = e->aux == appelelements && (e->nops == 4 || e->nops == 5)
                      ? appelnombreux(f, *e, tete, script, f, bloc, nullptr)
                      : appelsurplace(f, *e, tete, script, f, bloc);
    if (r < 0)
        goto arret;
    if (r == 1 + static_cast<int>(&premier - enonces)) [[likely]] {
        etapesretours[profondeur] = pe + 1;
        retours[profondeur++] = e + 1;
        commande = &premier - 1;
        compte += 2;
        e = &premier;
        pe = &etape;
        VEXO_ENTIER_ALLER(etape.origine);
    }
    if (r == 0) { // nothing called
        commande = e;
        ++e;
        ++pe;
        VEXO_ENTIER_SUIVANT;
    }
    if (r != 1 || bloc) {
        // (Into another statement than the block's: on from there.)
        commande = r == 1 ? e : enonces + (r - 2);
        n = compte + (r == 1 ? 1 : 2);
        return {commande, nullptr};
    }
    // At the script's first statement: its comments, then the SUBROUTINE
    // before the block when it holds the key, as the run loop runs them,
    // while the watch falls on none.
    etapesretours[profondeur] = pe + 1;
    retours[profondeur++] = e + 1;
    commande = e;
    if (etape.apres != aucunenonce && avantveille(compte + 1, static_cast<uint32_t>(entree + 2))) {
        // (Its comments, then its SUBROUTINE, whose number that holds the
        // key is known.)
        const Enonce& b = (&premier)[-1];
        apreslitteral(f.operandes[b.premier + etape.apres].valeur);
        ptrinstr = b.suivant;
        commande = &b;
        compte += static_cast<uint32_t>(entree + 2);
        e = &premier;
        pe = &etape;
        VEXO_ENTIER_ALLER(etape.origine);
    }
    VEXO_ENTIER_A(0);
    ++compte;
    if (veilledue(compte + 1))
        goto arret;
    VEXO_ENTIER_ALLER(e->sorte);
}
compare : {
    // A plain operand compared with a literal, as siunique reads it (its
    // steps and comparison in the statement's step, a and issues, its
    // expression in b).
    tenu = tientcomparaison(f.rapides.data() + pe->a, pe->issues, m, base);
    const EtapeBloc& p = *pe;
    const int r = tenu;
    if (r < 0)
        goto arret;
    // (What it leaves left pending; what the IF before it left, written.)
    VEXO_ENTIER_LAISSER
    sidu = &f.expressions[static_cast<std::size_t>(p.b)];
    vsi = r;
    attente = false;
    if (e->lettre <= 'F' && retest)
        *retest = e->pos + 4;
    commande = e;
    ptrinstr = r != 0 ? e->suivant : f.sauts[static_cast<std::size_t>(e->aux)].arret;
    if (ptrinstr == e->suivant) {
        ++e;
        ++pe;
    } else if (e->cible == aucunenonce || e->cible == &premier - enonces) {
        e = nullptr;
    } else {
        VEXO_ENTIER_A(e->cible);
    }
    VEXO_ENTIER_SUIVANT;
}
plaine : {
    // Of plain operands, as affectationde runs it.
    const EtapeBloc* p = pe;
    double r;
    if (p->tests == pluslitteral) {
        // (A named variable that holds a number, a literal added or taken
        // away: as affecterplaine works it out and writes it, the variable
        // the place its operand names.)
        const int32_t c = p->l.cible;
        if (m[c - 2] == genrenombre && m[c - 1] == tagnombre) [[likely]] {
            r = p->issues == 1 ? lire8(m, c) + p->vb : lire8(m, c) - p->vb;
            ecrire8(m, c, r);
            if (sidu) {
                indtextetab = 0;
                adrvariable = 0;
                nomtableau = false;
                typeoperande = typeexpression;
                sidu = nullptr;
            }
            aprestermes(false, c, 0);
            valeurbrute = r;
            valnum = r;
            drapaffectation = 0;
            ptrinstr = e->suivant;
            ++e;
            ++pe;
            VEXO_ENTIER_SUIVANT;
        }
    }
    int32_t place, loc, dest;
    if (!affecterplaine(p, m, base, r, dest, place, loc))
        goto arret;
    if (sidu) {
        // (Of what the IF before it leaves, what it writes over: all but
        // these, and adrdest when an operand names it.)
        if (place < 0 && !p->destbase) {
            apresplatlue(*sidu, base, vsi);
        } else {
            indtextetab = 0;
            adrvariable = 0;
            nomtableau = false;
            typeoperande = typeexpression;
        }
        sidu = nullptr;
    }
    aprestermes(p->destbase, place >= 0 ? place : p->destbase ? dest : adrdest, loc);
    valeurbrute = r;
    valnum = r;
    drapaffectation = 0;
    ptrinstr = e->suivant;
    ++e;
    ++pe;
    VEXO_ENTIER_SUIVANT;
}
ecritures : {
    // A run of element writes, by its routine, on after it unless it stops
    // short.
    uint32_t c = compte + 1;
    const EtapeBloc* const q = pe;
    const Enonce* const fin = e + q->premiertest;
    // (Of plain writes into the arrays the block holds, by its own road
    // while the watch falls on none of them and no filter changes them.)
    if (q->apres != aucunenonce && (modefiltre | troncature) == 0 &&
        avantveille(c, static_cast<uint32_t>(q->premiertest)) && ecrirefixe(f, *e, q, base, tenues))
        [[likely]] {
        // (Its writes leave all that the IF before them left.)
        sidu = nullptr;
        compte = c + static_cast<uint32_t>(q->premiertest) - 1;
        e = fin;
        pe = q + q->premiertest;
        VEXO_ENTIER_ALLER(e->sorte);
    }
    VEXO_ENTIER_LAISSER
    const Suite r = ecritureselements(f, *e, c, commande);
    if (r.suivant == e)
        goto arret;
    compte = c;
    e = r.suivant;
    if (e != fin || veilledue(compte + 1))
        goto arret;
    pe = q + q->premiertest;
    VEXO_ENTIER_ALLER(e->sorte);
}
calculeefixe:
    VEXO_ENTIER_LAISSER
    // (Of fixed operations: its step tells.)
    if (const EtapeBloc& q = *pe; q.op == calculfixe) {
        if (!calculerfixe(f, *e, q, base, tenues)) [[unlikely]]
            goto arret;
        ++e;
        ++pe;
        VEXO_ENTIER_SUIVANT;
    }
calculee : {
    VEXO_ENTIER_LAISSER
    const Fait r = calculeeentiere(f, *e);
    if (r == Fait::non)
        goto arret;
    ++e;
    ++pe;
    if (r != Fait::oui) [[unlikely]] {
        // (Its functions may have called out: on out of the run loop, which
        // looks at the escape flag and the forms.)
        n = compte + 1;
        return {commande, nullptr};
    }
    VEXO_ENTIER_SUIVANT;
}
finsi:
    commande = e;
    ptrinstr = e->suivant;
    ++e;
    ++pe;
    VEXO_ENTIER_SUIVANT;
simple : {
    VEXO_ENTIER_LAISSER
    const Enonce* suivant;
    if (!siplat(f, *e, retest, suivant))
        goto arret;
    commande = e;
    if (suivant == &premier || !suivant) {
        e = nullptr;
    } else {
        VEXO_ENTIER_A(suivant - enonces);
    }
    VEXO_ENTIER_SUIVANT;
}
saute:
    commande = e;
    ptrinstr = e->aux;
    if (e->cible == aucunenonce || e->cible == &premier - enonces) {
        e = nullptr;
    } else {
        VEXO_ENTIER_A(e->cible);
    }
    VEXO_ENTIER_SUIVANT;
passe:
    ptrinstr = e->suivant;
    ++e;
    ++pe;
    VEXO_ENTIER_SUIVANT;
sousroutine:
    // After a call into the script at its first statement: the SUBROUTINE
    // that holds the key (V0), else the run loop's.
    VEXO_ENTIER_LAISSER
    commande = e;
    if (!tientici(f, *e))
        goto arret;
    ++e;
    ++pe;
    ++compte;
    if (veilledue(compte + 1))
        goto arret;
    VEXO_ENTIER_ALLER(e == &premier ? etape.origine : e->sorte);
arret:
    // Before e: at the block's own depth the run loop goes on at it; deeper,
    // on at ptrinstr, out of the run loop, which knows nothing of the frames
    // pushed here. (What the last IF left, and what the last call left to
    // the IF, stopped before it.)
    VEXO_ENTIER_LAISSER
#undef VEXO_ENTIER_LAISSER
#undef VEXO_ENTIER_A
#undef VEXO_ENTIER_SUIVANT
#undef VEXO_ENTIER_ALLER
    if (attente) [[unlikely]]
        laisserfixe(etapes[retours[profondeur - 1] - 1 - enonces], premier);
    if (compte + 1 == n)
        return {commande, e};
    n = compte;
    return {commande, profondeur == 0 ? e : nullptr};
}

} // namespace Vexo::rapide

namespace Vexo::rapide
{

namespace
{

// Of the run of element writes of fixed arrays from f's statement k (its
// first step's apres the count of its assignments): whether its writes
// each take a local's value and, after the first, the index of the one
// before (ecrituresreprises in the first step's type); what its last write
// leaves but the element's place, in its step: adrlocale at l.locale (from
// the locals' base when localebase), adrdest at l.dest (likewise with
// destbase), the element's own place when l.variable is 1 (laisserecrites).
[[gnu::always_inline]] inline void marquerreprises(Forme& f, std::size_t k)
{
    EtapeBloc* const p = f.etapesblocs.data() + k;
    const int nombre = p->premiertest, affectations = p->apres;
    bool reprise = affectations < nombre;
    for (int i = affectations; i < nombre; ++i)
        reprise = reprise && p[i].op == ecritureplate && p[i].genreb == 2 &&
                  (i == affectations || p[i].issues == indicerepris);
    p->type = reprise ? ecrituresreprises : 0;
    const Expression& x = f.expressions[static_cast<std::size_t>(f.enonces[k + nombre - 1].aux)];
    EtapeBloc& d = p[nombre - 1];
    d.localebase = x.locale == Apres::locale;
    d.l.locale = d.localebase ? x.placelocale : 0;
    d.destbase = x.dest == Apres::locale;
    d.l.dest = x.dest == Apres::aucune ? 0 : x.placedest;
    d.l.variable = x.dest == Apres::aucune ? 1 : 0;
}

// What the evaluator leaves of the expression x of the step p (calculfixe)
// into it, as apresfixe reads it.
[[gnu::always_inline]] inline void marquerapres(const Expression& x, EtapeBloc& p)
{
    p.genrea = x.elements ? 1 : 0;
    p.genreb = x.locale != Apres::aucune && x.locale != Apres::locale ? 1 : 0;
    p.localebase = x.locale == Apres::locale;
    p.l.locale = x.locale == Apres::locale ? x.placelocale : 0;
    p.type = x.dest == Apres::aucune ? 0 : x.dest == Apres::connue ? 1 : x.dest == Apres::locale ? 2 : 3;
    p.l.dest = x.placedest;
    p.tests = x.lecture != Apres::aucune ? 1 : 0;
    p.l.variable = x.placevariable;
    p.l.arret = x.lecture == Apres::connue    ? typenombre
                : x.lecture == Apres::element ? tagvariable
                                              : typelocale;
    p.destbase = x.lecture == Apres::element;
}

} // namespace

// (In the section of the routines that read what it marks, the decoding's
// others left as they are.)
[[gnu::noinline, gnu::section(VEXO_BLOCS_APPELS_FIXES)]] void marquerentiers(Forme& f) noexcept
{
    marquerblocsentiers(f);
    const std::size_t nombre = std::min(f.enonces.size(), f.etapesblocs.size());
    for (std::size_t k = 0; k < nombre; ++k) {
        EtapeBloc& p = f.etapesblocs[k];
        const Sorte sorte = f.enonces[k].sorte == Sorte::premierbloc ? p.origine : f.enonces[k].sorte;
        if (sorte == Sorte::affectation && p.sorte == PasBloc::aucun && p.op == affectationplaine &&
            depluslitteral(p))
            p.tests = pluslitteral;
        if (sorte == Sorte::affectationcalculee && p.sorte == PasBloc::aucun && p.op == calculfixe)
            marquerapres(f.expressions[static_cast<std::size_t>(f.enonces[k].aux)], p);
        if (f.enonces[k].sorte == Sorte::premierbloc && p.sorte == PasBloc::aucun && p.premiertest >= 2 &&
            p.apres != aucunenonce && k + static_cast<std::size_t>(p.premiertest) <= nombre)
            marquerreprises(f, k);
    }
}

} // namespace Vexo::rapide
