// The runs of element writes of a called block (`d = d + 1` / `tn[d] =
// V1` / `ta[d] = V2` / `tb[d] = V3`), run by one routine from the run's
// first statement: each written as the run loop writes it
// (affectationelement's shortest shapes, elementspose; affectationde's
// assignments of plain operands), the decoder's variables left once, as
// the last ones leave them. In a file of its own, its run in a section after all
// the interpreter's other code (VEXO_BLOCS_ELEMENTS), its marking, which
// every decoding runs, with the start's code (VEXO_APPELS_DECODAGE): the
// routines before them stay where they lay.
#include "script/interpreter/vexo_affectations.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_elementscourts.h"
#include "script/interpreter/vexo_lecture.h"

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

// A run's statement: an element write of those shapes or such an
// assignment, that the block routine's steps leave (PasBloc::aucun). (These
// inline: the marking's code all in its section, none in the run loop's.)
[[gnu::always_inline]] inline bool deserie(const Forme& f, std::size_t k)
{
    const Enonce& e = f.enonces[k];
    return (ecritureelement(e) || affectationplate(f, e)) &&
           (f.etapesblocs.size() <= k || f.etapesblocs[k].sorte == PasBloc::aucun);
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
            // As affectationde: the destination, then each operand checked,
            // nothing written before the value.
            const bool dl = p->destbase;
            const int32_t cible = dl ? base + p->l.cible : p->l.cible;
            if (!dl && m[cible - 2] != genrenombre) [[unlikely]]
                goto refus;
            int32_t place = -1, loc = 0;
            r = p->va;
            if (p->genrea == 2) {
                place = loc = base + p->a;
                r = lire8(m, loc);
            } else if (p->genrea == 1) {
                if (!genrenumerique(m[p->a - 2])) [[unlikely]]
                    goto refus;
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
                        goto refus;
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
