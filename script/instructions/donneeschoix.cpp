// DATACHOICE's letters A to F whose numbers the decoder reads (literals,
// variables, locals, expressions): the handler's reads from the decoded
// operands, then its end, the pointer placed as the handler places it, so
// that a loop placing pointers does not leave the run loop at each one.
// (A file of its own, compiled alone, its routines in the section after all
// the program's other code, beside DATACOLLECT's: the handlers keep their
// places. The walk over the store's DATA statements is the handler's own,
// data.cpp's, repeated here for that reason.) A script whose decoded form
// lives has its DATA items found once, in the order that walk meets them;
// A, B, D and E place their pointers by that list. A statement whose
// numbers are plain or short expressions of joined steps (`MOD(i, 8)`,
// `k + 1`) is read in place; B and E whose numbers but the skip are literals
// keep a plan once placed: the skip worked out by a routine made for its
// shape, the pointer placed by the items the plan holds.
#include "script/instructions/donneeschoix.h"

#include <algorithm>
#include <emmintrin.h>
#include <vector>

#include "platform/text/numbers.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/data.h"
#include "script/instructions/donneeslitterales.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

// The forms' table and generation (vexo_formes.cpp), referred to weakly:
// this file's reference must not draw the forms' object out of the
// interpreter's library ahead of the objects that need it, which would
// change the order of the interpreter's routines in a program that links
// the instructions before the interpreter (the bench). The forms come with
// the run loop, which alone runs these letters; without them no items are
// kept.
extern uint32_t generationformes [[gnu::weak]];
extern Forme* formesvivantes[nbentreesscripts] [[gnu::weak]];

namespace
{

constexpr uint8_t tagitem = 0xFA;
constexpr uint8_t codedata = octetinstr(Instr::DATA);

[[gnu::always_inline]] inline int32_t entreeslot(int slot)
{
    return repscripts + slot * EntreeScript::taille;
}
[[gnu::always_inline]] inline bool slotvide(int slot)
{
    return slot < 0 || slot >= nbentreesscripts || mot16(entreeslot(slot)) == 0;
}
[[gnu::always_inline]] inline int32_t teteslot(int slot)
{
    return mot32(entreeslot(slot) + EntreeScript::position);
}

// From a statement start, the next DATA statement; 0 at anything that does
// not begin a statement (the script's end included).
[[gnu::section(DONNEES_APRES)]] int32_t prochaindata(int32_t p)
{
    for (int garde = 0; garde < 1 << 20; ++garde) {
        switch (octet(p)) {
        case tagcommande:
            if (octet(p + 1) == codedata)
                return p;
            p += 4 + lirelongueur(p + 2);
            break;
        case tagaffectation:
        case tagcommentaire:
            p += 3 + lirelongueur(p + 1);
            break;
        case tagindentation:
            p += 2;
            break;
        default:
            return 0;
        }
    }
    return 0;
}

[[gnu::always_inline]] inline int32_t findata(int32_t p)
{
    return p + 4 + lirelongueur(p + 2);
}

// Places pointer n: statement `indice` (from 0) from position p, then
// `saut` items on. False with the status set when the script runs out.
[[gnu::always_inline]] inline bool placer(int n, int32_t p, int indice, int saut)
{
    int32_t d = 0;
    for (int k = 0; k <= indice; ++k) {
        d = prochaindata(p);
        if (d == 0) {
            etatexec = etattype;
            return false;
        }
        p = findata(d);
    }
    int32_t q = d + 4;
    for (int i = 0; i < saut; ++i) {
        if (octet(q) == tagitem)
            q += 3 + lirelongueur(q + 1);
        while (q >= findata(d)) {
            d = prochaindata(findata(d));
            if (d == 0) {
                etatexec = etattype;
                return false;
            }
            q = d + 4;
        }
    }
    courantsdata[static_cast<std::size_t>(n)] = departsdata[static_cast<std::size_t>(n)] = q;
    return true;
}

// The DATA items of a script from its first statement on, as prochaindata
// and placer walk them, found while `forme`, its decoded form, lives, and
// while no form has been dropped since (`generation`): a write into the
// bytes a form covers drops it, and so does every change of the directory,
// so that neither the items nor the form's place can have changed. Usable
// when every DATA met holds items chained from its start to its end and the
// walk stays inside the form's bytes (`regulier`); the walk over the bytes
// otherwise.
struct ItemsDonnees {
    const Forme* forme = nullptr;
    uint32_t generation = 0;
    bool regulier = false;
    std::vector<int32_t> premiers; // each DATA's first item, in `items`
    std::vector<int32_t> items;    // where each item's tag lies
};
// What a statement of B or E whose numbers but the skip are literals fixes
// once it placed its pointer by the items found, kept for it (`enonce`)
// while no form has been dropped since (`generation`): its form lives and so
// do the items it was found from, unchanged. The pointer `n`, the slot, the
// first item of the DATA that the index names among the script's `items`
// (`nombre` of them), and for E the running script's number its slot was
// named by.
struct PlanChoix;
// (the plan last: the statement's own arguments pass through unmoved)
using ExecutionPlan = bool (*)(const Forme& f, const Enonce& e, const Operande* o, const PlanChoix& p);
struct alignas(128) PlanChoix {
    const Enonce* enonce = nullptr;
    uint32_t generation = 0;
    int32_t script = 0;
    // Its routine, compiled for the skip's shape, and the letter's routine
    // without a plan, which it hands the statement to when the skip cannot
    // be read here.
    ExecutionPlan executer = nullptr;
    LettreVerifiee sansplan = nullptr;
    int32_t premier = 0;
    int32_t nombre = 0;
    const int32_t* items = nullptr;
    int16_t n = 0;
    int16_t slot = 0;
    // The skip, compiled (the routine's shape): its value from its source (a
    // literal `valeur`, the named variable whose value area is at `adresse`,
    // or the local at `adresse` from the locals' base), its minus for a
    // plain variable or local, then its operation (MOD by the literal
    // `diviseur`, `operande` its value), or, for an expression of another
    // shape, its joined steps `pas` (`nombrepas` of them) worked out by
    // valeurjointe.
    enum class Source : uint8_t { litteral, variable, locale };
    enum class Operation : uint8_t { aucune, reste, pas };
    bool moins = false;
    // What reading an expression leaves in adrdest (kept, a place, or a
    // local's place from the base) and adrlocale (0, or a local's place from
    // the base).
    Apres dest = Apres::aucune;
    bool localeapres = false;
    int32_t placedest = 0;
    int32_t placelocale = 0;
    int32_t adresse = 0;
    int32_t diviseur = 0;
    uint16_t nombrepas = 0;
    double valeur = 0;
    double operande = 0;
    const PasCalcul* pas = nullptr;
};
// The plans of statements, by their place (a statement takes that of
// another that shares its entry).
constexpr std::size_t nbplans = 64;
[[gnu::always_inline]] inline std::size_t entreeplan(const Enonce& e)
{
    return (reinterpret_cast<uintptr_t>(&e) >> 3) & (nbplans - 1);
}
// The items of each store entry and the plans, made at the first placement.
struct Donnees {
    ItemsDonnees items[nbentreesscripts];
    PlanChoix plans[nbplans];
};
Donnees* donnees = nullptr;

// The items of the script of `slot`, found by the walk of prochaindata from
// its first statement, when its DATA are regular and lie inside its form f.
[[gnu::noinline, gnu::section(DONNEES_APRES)]] void trouveritems(ItemsDonnees& x, const Forme& f, int slot)
{
    x.forme = &f;
    x.generation = generationformes;
    x.regulier = false;
    x.premiers.clear();
    x.items.clear();
    const int32_t tete = teteslot(slot);
    if (f.tete != tete)
        return;
    const int64_t fin = static_cast<int64_t>(tete) + f.taille;
    int32_t p = tete + EnteteScript::taille;
    for (int garde = 0; garde < 1 << 20; ++garde) {
        if (p >= fin)
            return;
        int32_t suite;
        switch (octet(p)) {
        case tagcommande:
            if (p + 4 > fin)
                return;
            suite = p + 4 + lirelongueur(p + 2);
            if (suite <= fin && octet(p + 1) == codedata) {
                int32_t q = p + 4;
                if (q >= suite)
                    return;
                x.premiers.push_back(static_cast<int32_t>(x.items.size()));
                while (q < suite) {
                    if (octet(q) != tagitem)
                        return;
                    x.items.push_back(q);
                    q += 3 + lirelongueur(q + 1);
                }
                if (q != suite)
                    return;
            }
            break;
        case tagaffectation:
        case tagcommentaire:
            if (p + 3 > fin)
                return;
            suite = p + 3 + lirelongueur(p + 1);
            break;
        case tagindentation:
            suite = p + 2;
            break;
        default:
            x.regulier = true;
            return;
        }
        if (suite > fin)
            return;
        p = suite;
    }
}

// The items of the script of `slot` when its decoded form lives and they
// are regular, or nullptr.
[[gnu::always_inline]] inline const ItemsDonnees* itemsde(int slot)
{
    if (&generationformes == nullptr || formesvivantes == nullptr) [[unlikely]]
        return nullptr;
    const Forme* f = formesvivantes[slot];
    if (f == nullptr)
        return nullptr;
    if (donnees == nullptr) [[unlikely]]
        donnees = new Donnees;
    ItemsDonnees& x = donnees->items[slot];
    if (x.forme != f || x.generation != generationformes) [[unlikely]]
        trouveritems(x, *f, slot);
    return x.regulier ? &x : nullptr;
}

// Pointer n placed by the items x: statement `indice`'s first item, then
// `saut` on (0 or more), the items of the DATA after it following its last
// one; none past the last DATA (the status set, false).
[[gnu::always_inline]] inline bool placerpar(const ItemsDonnees& x, int n, int indice, int saut)
{
    const auto k = static_cast<std::size_t>(indice);
    if (k >= x.premiers.size()) {
        etatexec = etattype;
        return false;
    }
    const auto j = static_cast<std::size_t>(x.premiers[k]) + static_cast<std::size_t>(saut);
    if (j >= x.items.size()) {
        etatexec = etattype;
        return false;
    }
    courantsdata[static_cast<std::size_t>(n)] = departsdata[static_cast<std::size_t>(n)] = x.items[j];
    return true;
}

// placer from the first statement of the script of `slot` (an entry that
// holds one), by its items when it has them.
[[gnu::noinline, gnu::section(DONNEES_APRES)]] bool placerdans(int n, int slot, int indice, int saut)
{
    const ItemsDonnees* x = itemsde(slot);
    if (x == nullptr)
        return placer(n, teteslot(slot) + EnteteScript::taille, indice, saut);
    return placerpar(*x, n, indice, saut);
}

// The items of `slot` found before, while they hold (the form that they
// were found from alive, no form dropped since), or nullptr.
[[gnu::always_inline]] inline const ItemsDonnees* itemstrouves(int slot)
{
    if (donnees == nullptr)
        return nullptr;
    const ItemsDonnees& x = donnees->items[slot];
    const Forme* f = formesvivantes[slot];
    // (an entry never found holds no form and is not regular)
    return x.forme == f && x.generation == generationformes && x.regulier ? &x : nullptr;
}

// The end of DATACHOICE once its numbers are read (but C's): pointer n
// placed in the script that `programme` names (or before, for F, the
// statement that ends at `retour`), the run going on at `retour`; false with
// the status set, the run left where the handler leaves it.
[[gnu::section(DONNEES_APRES)]] bool choisir(uint8_t lettre, int n, double programme, int indice, int saut,
                                             int32_t retour)
{
    if (programme <= 9) {
        etatexec = etaterreur;
        return false;
    }
    // (a whole tenth, the commonest, is its own rounding)
    const double dixieme = programme / 10;
    double s = (dixieme == std::trunc(dixieme) ? dixieme : numtext::roundHalfEven(dixieme)) - 1;
    // A number past the store's last slot names no script.
    if (s >= nbentreesscripts) {
        etatexec = etatfin;
        return false;
    }
    int slot = static_cast<int>(s);
    slotsdata[static_cast<std::size_t>(n)] = static_cast<int16_t>(slot);
    ptrinstr = retour;
    if (lettre == 'F')
        return placer(n, retour, indice, std::max(saut, 0));
    if (slotvide(slot)) {
        etatexec = etatfin;
        return false;
    }
    return placerdans(n, slot, indice, std::max(saut, 0));
}

// choisir, true.
[[gnu::noinline, gnu::section(DONNEES_APRES)]] bool choisirpuis(uint8_t lettre, int n, double programme,
                                                                int indice, int saut, int32_t retour)
{
    choisir(lettre, n, programme, indice, saut, retour);
    return true;
}

// placerdans, true.
[[gnu::noinline, gnu::section(DONNEES_APRES)]] bool placerpuis(int n, int slot, int indice, int saut)
{
    placerdans(n, slot, indice, saut);
    return true;
}

// DATACHOICE's letters from their decoded statement: the handler's reads,
// in its order, from the operands decoded once, then its end.
template <uint8_t lettre> [[gnu::always_inline]] inline bool choisirdecode(const OperandesDecodes& o)
{
    int k = 0;
    const int n = static_cast<int>(o.lire(k++, 0, 64, true));
    if (etatexec != 0)
        return true;
    if constexpr (lettre == 'C') {
        courantsdata[static_cast<std::size_t>(n)] = departsdata[static_cast<std::size_t>(n)];
        ptrinstr = o.fin();
        return true;
    }
    double programme = scriptexec;
    if constexpr (lettre == 'A' || lettre == 'B') {
        programme = o.lire(k++, -1e18, 1e18, true);
        if (etatexec != 0)
            return true;
    }
    int indice = 0, saut = 0;
    if constexpr (lettre != 'F') {
        indice = static_cast<int>(o.lire(k++, 0, 512, true));
        if (etatexec != 0)
            return true;
    }
    if constexpr (lettre == 'B' || lettre == 'E') {
        saut = static_cast<int>(o.lire(k++, -1e9, 1e9, true));
        if (etatexec != 0)
            return true;
    }
    // The handler's reads end at the statement's end.
    ptrinstr = o.fin();
    if (choisir(lettre, n, programme, indice, saut, o.fin()))
        ptrinstr = o.fin();
    return true;
}

// borner(std::trunc(v), bas, haut) as a whole number, bounds that are whole
// numbers.
[[gnu::always_inline]] inline int entierborne(double v, int bas, int haut)
{
    if (v >= bas && v <= haut)
        return static_cast<int>(v);
    return static_cast<int>(borner(std::trunc(v), bas, haut));
}

// The value of a literal, a named variable that holds a number (0 when its
// value is no number, as the run loop reads it) or a local, its minus
// applied, and in `adr` the place that a variable or a local leaves to the
// decoder (vexo_lecture.h's lireplat); false for any other operand.
[[gnu::always_inline]] inline bool lireplatnombre(const Operande& p, const uint8_t* m, int32_t base,
                                                  double& v, int32_t& adr)
{
    switch (p.tag) {
    case tagnombre:
        v = p.valeur;
        return true;
    case tagvariable: {
        const uint8_t genre = m[p.adresse - 2];
        if (genre == genretableaunombres || genre == genretableautextes || genre == genretexte)
            return false;
        adr = p.adresse;
        v = 0;
        if (m[adr - 1] == tagnombre)
            std::memcpy(&v, m + adr, 8);
        break;
    }
    case taglocale:
        adr = base + p.adresse;
        std::memcpy(&v, m + adr, 8);
        break;
    default:
        return false;
    }
    v = p.moins ? -v : v;
    return true;
}

// The kinds of named variables that the decoder reads as numbers (any but
// the arrays and the text).
[[gnu::always_inline]] inline bool genrenombre(uint8_t g)
{
    return g != genretableaunombres && g != genretableautextes && g != genretexte;
}

// MOD of h by the whole literal d other than 0 and -1, `autre` when h is no
// 32-bit whole number once rounded halves to even: the evaluator's joined
// step (vexo_fonctions.h's restelitteral and entier32, repeated here: that
// header brings a start-up routine this file leaves out).
[[gnu::always_inline]] inline double restejoint(double h, int32_t d, double autre)
{
    if (const int32_t i = _mm_cvttsd_si32(_mm_set_sd(h)); static_cast<double>(i) == h)
        return static_cast<double>(i % d);
    if (!(h >= -2147483648.5 && h < 2147483647.5))
        return autre;
    constexpr double decalage = 6755399441055744.0;
    const double somme = h + decalage;
    return static_cast<double>(_mm_cvttsd_si32(_mm_set_sd(somme - decalage)) % d);
}

// The value of a named variable of a numeric kind at `a` (0 when it holds
// no number).
[[gnu::always_inline]] inline double valeurnommee(const uint8_t* m, int32_t a)
{
    double v = 0;
    if (m[a - 1] == tagnombre)
        std::memcpy(&v, m + a, 8);
    return v;
}

// The value of the joined steps c of an expression, `nombre` of them with
// Calcul::fin, when they are one plain operand and at most two steps joined
// to their operands, as the run loop's reader works them out before the
// evaluator (vexo_lecture.h's calculjointde, its checks on: the named
// variables of these shapes all lie in their steps): true then; false,
// nothing read, for another shape or a named variable that holds no number
// (which the decoded road sends to the bytes). Calls no function, changes
// nothing.
[[gnu::noinline, gnu::section(DONNEES_APRES)]] bool valeurjointe(const PasCalcul* c, int nombre,
                                                                 const uint8_t* m, int32_t base, double& v)
{
    if (nombre > 4)
        return false;
    double h;
    switch (c[0].sorte) {
    case Calcul::nombre:
        h = c[0].valeur;
        break;
    case Calcul::variable:
        if (!genrenombre(m[c[0].adresse - 2]))
            return false;
        h = valeurnommee(m, c[0].adresse);
        break;
    case Calcul::locale:
        std::memcpy(&h, m + base + c[0].adresse, 8);
        break;
    default:
        return false;
    }
    for (int k = 1; k < nombre - 1; ++k) {
        const PasCalcul& s = c[k];
        double b;
        switch (s.sorte) {
#define DONNEES_JOINT(nom, calcul)                                                                           \
    case Calcul::nom##nombre:                                                                                \
        h calcul s.valeur;                                                                                   \
        continue;                                                                                            \
    case Calcul::nom##variable:                                                                              \
        if (!genrenombre(m[s.index - 2]))                                                                    \
            return false;                                                                                    \
        h calcul valeurnommee(m, s.index);                                                                   \
        continue;                                                                                            \
    case Calcul::nom##locale:                                                                                \
        std::memcpy(&b, m + base + s.index, 8);                                                              \
        h calcul b;                                                                                          \
        continue;
            VEXO_OPERATEURS(DONNEES_JOINT)
#undef DONNEES_JOINT
        case Calcul::restenombre:
            h = restejoint(h, s.index, s.valeur);
            continue;
#define DONNEES_COMPARE(nom, test)                                                                           \
    case Calcul::nom##nombre:                                                                                \
        h = h test s.valeur ? 1 : 0;                                                                         \
        continue;
            VEXO_COMPARAISONS(DONNEES_COMPARE)
#undef DONNEES_COMPARE
        default:
            return false;
        }
    }
    v = h;
    return true;
}

// adrdest after reading the expression x that reads no element, from
// `dest` before.
[[gnu::always_inline]] inline int32_t destexpression(const Expression& x, int32_t base, int32_t dest)
{
    return x.dest == Apres::aucune ? dest : x.placedest + (x.dest == Apres::locale ? base : 0);
}

// An expression operand p that reads no element worked out by valeurjointe,
// and in `dest` adrdest after it; false, nothing read, as valeurjointe.
[[gnu::noinline, gnu::section(DONNEES_APRES)]] bool
nombrejoint(const Forme& f, const Operande& p, const uint8_t* m, int32_t base, double& v, int32_t& dest)
{
    const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
    if (x.elements || !valeurjointe(f.rapides.data() + x.rapide, x.nombrerapide, m, base, v))
        return false;
    dest = destexpression(x, base, dest);
    return true;
}

// True when the operands o[0 .. k-1] are literals.
[[gnu::always_inline]] inline bool sauflitteraux(const Operande* o, int k)
{
    for (int i = 0; i < k; ++i) {
        if (o[i].tag != tagnombre)
            return false;
    }
    return true;
}

// A statement of B or E run by its plan p, its routine compiled for the
// skip's source and operation: the skip worked out and read as choisirplat
// reads it (the literals before it leave nothing that its read does not set
// again but adrdest, which they do not set), the pointer placed by the
// plan's items; the statement handed to the letter's routine without a
// plan, nothing changed, when a named variable it reads holds no number.
template <PlanChoix::Source source, PlanChoix::Operation operation>
[[gnu::always_inline]] inline bool executerplan(const Forme& f, const Enonce& e, const Operande* o,
                                                const PlanChoix& p)
{
    using Source = PlanChoix::Source;
    using Operation = PlanChoix::Operation;
    const uint8_t* m = memoire.data();
    const int32_t base = baselocales;
    double v;
    if constexpr (source == Source::litteral) {
        v = p.valeur;
    } else if constexpr (source == Source::variable) {
        if (!genrenombre(m[p.adresse - 2])) [[unlikely]]
            return p.sansplan(f, e, o);
        v = valeurnommee(m, p.adresse);
    } else {
        std::memcpy(&v, m + base + p.adresse, 8);
    }
    if constexpr (operation == Operation::aucune) {
        if constexpr (source != Source::litteral)
            v = p.moins ? -v : v;
    } else if constexpr (operation == Operation::reste) {
        v = restejoint(v, p.diviseur, p.operande);
    } else {
        if (!valeurjointe(p.pas, p.nombrepas, m, base, v)) [[unlikely]]
            return p.sansplan(f, e, o);
    }
    // (the plan read before the first write: the writes into the decoder's
    // variables, some of them bytes, would have it read again after each)
    int32_t dest, locale = 0, variable = 0, type;
    if constexpr (operation == Operation::aucune) {
        if constexpr (source == Source::variable) {
            dest = variable = p.adresse;
            type = typenombre;
        } else if constexpr (source == Source::locale) {
            dest = locale = base + p.adresse;
            type = typelocale;
        } else {
            dest = adrdest;
            type = typenombre;
        }
    } else {
        dest = p.dest == Apres::aucune ? adrdest : p.placedest + (p.dest == Apres::locale ? base : 0);
        locale = p.localeapres ? base + p.placelocale : 0;
        type = typeexpression;
    }
    const auto n = static_cast<std::size_t>(p.n);
    const int16_t slot = p.slot;
    const int saut = std::max(entierborne(v, -1000000000, 1000000000), 0);
    const auto j = static_cast<uint32_t>(p.premier + saut);
    const bool dedans = j < static_cast<uint32_t>(p.nombre);
    const int32_t item = dedans ? p.items[j] : 0;
    ++evenementsexternes;
    adrdest = dest;
    if constexpr (operation != Operation::aucune) {
        adrtableau = 0;
        indtextetab = 0;
    }
    adrlocale = locale;
    adrvariable = variable;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = type;
    valnum = v;
    ptrinstr = e.suivant;
    slotsdata[n] = slot;
    if (!dedans) {
        etatexec = etattype;
        return true;
    }
    courantsdata[n] = departsdata[n] = item;
    return true;
}

// Each shape's routine, in the section after the handlers (a template's
// instances would lie among them).
#define DONNEES_PLAN(nom, source, operation)                                                                 \
    [[gnu::section(DONNEES_APRES)]] bool nom(const Forme& f, const Enonce& e, const Operande* o,             \
                                             const PlanChoix& p)                                             \
    {                                                                                                        \
        return executerplan<PlanChoix::Source::source, PlanChoix::Operation::operation>(f, e, o, p);         \
    }
DONNEES_PLAN(planvariable, variable, aucune)
DONNEES_PLAN(planlocale, locale, aucune)
DONNEES_PLAN(planrestevariable, variable, reste)
DONNEES_PLAN(planrestelocale, locale, reste)
DONNEES_PLAN(planpas, litteral, pas)
#undef DONNEES_PLAN

// placerpar of a statement of B or E whose numbers but the skip d are
// literals (pointer n of the script of `slot`, the DATA `indice`), then its
// plan kept when that DATA is one of the items x, true. `sansplan` is the
// letter's routine without a plan.
[[gnu::noinline, gnu::section(DONNEES_APRES)]] bool planpuis(const Forme& f, const Enonce& e,
                                                             const Operande& d, const ItemsDonnees& x, int n,
                                                             int slot, int indice, int saut,
                                                             LettreVerifiee sansplan)
{
    placerpar(x, n, indice, saut);
    const auto k = static_cast<std::size_t>(indice);
    if (k >= x.premiers.size())
        return true;
    PlanChoix p{&e,
                generationformes,
                scriptexec,
                nullptr,
                sansplan,
                x.premiers[k],
                static_cast<int32_t>(x.items.size()),
                x.items.data(),
                static_cast<int16_t>(n),
                static_cast<int16_t>(slot)};
    switch (d.tag) {
    case tagnombre:
        // (a statement of literals alone keeps choisirplat's road)
        return true;
    case tagvariable:
        p.adresse = d.adresse;
        p.moins = d.moins != 0;
        p.executer = planvariable;
        break;
    case taglocale:
        p.adresse = d.adresse;
        p.moins = d.moins != 0;
        p.executer = planlocale;
        break;
    default: {
        // (an expression that choisirplat read: no element, a shape of
        // valeurjointe)
        const Expression& y = f.expressions[static_cast<std::size_t>(d.adresse)];
        const PasCalcul* c = f.rapides.data() + y.rapide;
        p.dest = y.dest;
        p.placedest = y.placedest;
        p.localeapres = y.locale == Apres::locale;
        p.placelocale = y.placelocale;
        p.pas = c;
        p.nombrepas = y.nombrerapide;
        p.executer = planpas;
        // MOD of one named variable or local by a literal.
        const Calcul a = c[0].sorte;
        if ((a == Calcul::variable || a == Calcul::locale) && y.nombrerapide == 3 &&
            c[1].sorte == Calcul::restenombre) {
            p.adresse = c[0].adresse;
            p.operande = c[1].valeur;
            p.diviseur = c[1].index;
            p.executer = a == Calcul::variable ? planrestevariable : planrestelocale;
        }
        break;
    }
    }
    donnees->plans[entreeplan(e)] = p;
    return true;
}

// B's and E's routines without a plan (below).
bool choisirsansplanB(const Forme& f, const Enonce& e, const Operande* op);
bool choisirsansplanE(const Forme& f, const Enonce& e, const Operande* op);

// A statement of plain numbers (literals, numeric named variables, locals)
// and short expressions (nombrejoint) run as the decoded road runs it: each
// number read, what reading them one after another leaves (the last one's
// read, adrdest from the last one that sets it, and for an expression among
// them the element places it clears), the handler's bounds and truncations,
// then its end; false, nothing changed, for any other. A script named by a
// whole number of tens whose items were found is placed here.
template <uint8_t lettre>
[[gnu::always_inline]] inline bool choisirplat(const Forme& f, const Enonce& e, const Operande* o)
{
    constexpr int compte = lettre == 'C' || lettre == 'F' ? 1 : lettre == 'D' ? 2 : lettre == 'B' ? 4 : 3;
    if (e.nops != compte)
        return false;
    const uint8_t* m = memoire.data();
    const int32_t base = baselocales;
    double v[compte];
    int32_t dest = adrdest;
    bool expression = false;
    for (int k = 0; k < compte; ++k) {
        // (C's and F's only number, the pointer's, is seldom worked out)
        if (lettre != 'C' && lettre != 'F' && o[k].tag == tagexpression) {
            if (!nombrejoint(f, o[k], m, base, v[k], dest))
                return false;
            expression = true;
        } else if (!lireplatnombre(o[k], m, base, v[k], dest)) {
            return false;
        }
    }
    ++evenementsexternes;
    adrdest = dest;
    const Operande& dernier = o[compte - 1];
    if (expression) [[unlikely]] {
        adrtableau = 0;
        indtextetab = 0;
        if (dernier.tag == tagexpression) {
            const Expression& x = f.expressions[static_cast<std::size_t>(dernier.adresse)];
            apresnombreplat(v[compte - 1], 0, x.locale == Apres::locale ? base + x.placelocale : 0);
            typeoperande = typeexpression;
        } else {
            apresnombreplat(v[compte - 1], dernier.tag == tagvariable ? dernier.adresse : 0,
                            dernier.tag == taglocale ? base + dernier.adresse : 0);
        }
    } else {
        apresnombreplat(v[compte - 1], dernier.tag == tagvariable ? dernier.adresse : 0,
                        dernier.tag == taglocale ? base + dernier.adresse : 0);
    }
    const int n = entierborne(v[0], 0, 64);
    ptrinstr = e.suivant;
    if constexpr (lettre == 'C') {
        courantsdata[static_cast<std::size_t>(n)] = departsdata[static_cast<std::size_t>(n)];
        return true;
    }
    int k = 1;
    double programme = scriptexec;
    if constexpr (lettre == 'A' || lettre == 'B')
        programme = borner(std::trunc(v[k++]), -1e18, 1e18);
    int indice = 0, saut = 0;
    if constexpr (lettre != 'F')
        indice = entierborne(v[k++], 0, 512);
    if constexpr (lettre == 'B' || lettre == 'E')
        saut = entierborne(v[k++], -1000000000, 1000000000);
    if constexpr (lettre != 'F') {
        // A script's number that is a whole number of tens names its slot
        // as choisir rounds it: the running script's (D, E), or the
        // statement's (A, B).
        int slot = -1;
        if constexpr (lettre == 'D' || lettre == 'E') {
            const int script = scriptexec;
            const int dizaines = script / 10;
            if (script >= 10 && script == dizaines * 10 && dizaines <= nbentreesscripts)
                slot = dizaines - 1;
        } else if (programme >= 10 && programme <= 10.0 * nbentreesscripts) {
            const int script = static_cast<int>(programme);
            if (script % 10 == 0)
                slot = script / 10 - 1;
        }
        if (slot >= 0) {
            slotsdata[static_cast<std::size_t>(n)] = static_cast<int16_t>(slot);
            saut = std::max(saut, 0);
            // (items found hold only while the entry holds the script they
            // were found in: its slot is not empty)
            if (const ItemsDonnees* x = itemstrouves(slot)) {
                if constexpr (lettre == 'B' || lettre == 'E') {
                    if (sauflitteraux(o, compte - 1))
                        return planpuis(f, e, o[compte - 1], *x, n, slot, indice, saut,
                                        lettre == 'B' ? choisirsansplanB : choisirsansplanE);
                }
                placerpar(*x, n, indice, saut);
                return true;
            }
            if (slotvide(slot)) {
                etatexec = etatfin;
                return true;
            }
            // (every call a last one, out of the way of the common road)
            return placerpuis(n, slot, indice, saut);
        }
    }
    return choisirpuis(lettre, n, programme, indice, saut, e.suivant);
}

// Each letter's routines, in the section after the handlers (a template's
// instances would lie among them).
#define DONNEES_CHOIX(L)                                                                                     \
    [[gnu::section(DONNEES_APRES)]] bool choisirdecode##L(const OperandesDecodes& o)                         \
    {                                                                                                        \
        return choisirdecode<#L[0]>(o);                                                                      \
    }                                                                                                        \
    [[gnu::section(DONNEES_APRES)]] void choisirici##L(const Forme& f, const Enonce& e, const Operande* op)  \
    {                                                                                                        \
        choisirdecode<#L[0]>(OperandesDecodes(f, op, e.nops, e.suivant));                                    \
    }                                                                                                        \
    [[gnu::section(DONNEES_APRES)]] bool choisirplat##L(const Forme& f, const Enonce& e, const Operande* op) \
    {                                                                                                        \
        return choisirplat<#L[0]>(f, e, op);                                                                 \
    }
DONNEES_CHOIX(A)
DONNEES_CHOIX(C)
DONNEES_CHOIX(D)
DONNEES_CHOIX(F)
#undef DONNEES_CHOIX

// B and E: by the statement's plan when it has one (its routine alone, out
// of the way of choisirplat's registers), else by choisirplat.
#define DONNEES_CHOIX_PLAN(L)                                                                                \
    [[gnu::section(DONNEES_APRES)]] bool choisirdecode##L(const OperandesDecodes& o)                         \
    {                                                                                                        \
        return choisirdecode<#L[0]>(o);                                                                      \
    }                                                                                                        \
    [[gnu::section(DONNEES_APRES)]] void choisirici##L(const Forme& f, const Enonce& e, const Operande* op)  \
    {                                                                                                        \
        choisirdecode<#L[0]>(OperandesDecodes(f, op, e.nops, e.suivant));                                    \
    }                                                                                                        \
    [[gnu::noinline, gnu::section(DONNEES_APRES)]] bool choisirsansplan##L(const Forme& f, const Enonce& e,  \
                                                                           const Operande* op)               \
    {                                                                                                        \
        return choisirplat<#L[0]>(f, e, op);                                                                 \
    }                                                                                                        \
    [[gnu::section(DONNEES_APRES)]] bool choisirplat##L(const Forme& f, const Enonce& e, const Operande* op) \
    {                                                                                                        \
        if (const Donnees* d = donnees) [[likely]] {                                                         \
            const PlanChoix& p = d->plans[entreeplan(e)];                                                    \
            if (p.enonce == &e && p.generation == generationformes &&                                        \
                (#L[0] == 'B' || p.script == scriptexec))                                                    \
                return p.executer(f, e, op, p);                                                              \
        }                                                                                                    \
        return choisirsansplan##L(f, e, op);                                                                 \
    }
DONNEES_CHOIX_PLAN(B)
DONNEES_CHOIX_PLAN(E)
#undef DONNEES_CHOIX_PLAN

} // namespace

VEXO_INSTALLATION void installerdonneeschoix()
{
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'A', "nnn", 3, 3, choisirdecodeA}, choisiriciA,
                           choisirplatA);
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'B', "nnnn", 4, 4, choisirdecodeB},
                           choisiriciB, choisirplatB);
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'C', "n", 1, 1, choisirdecodeC}, choisiriciC,
                           choisirplatC);
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'D', "nn", 2, 2, choisirdecodeD}, choisiriciD,
                           choisirplatD);
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'E', "nnn", 3, 3, choisirdecodeE}, choisiriciE,
                           choisirplatE);
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'F', "n", 1, 1, choisirdecodeF}, choisiriciF,
                           choisirplatF);
}

} // namespace Vexo

// The rest of the section's room, bytes never run: the sections after it
// (the settings letters', the storage letters' ...) lie whole pages past
// where they lay before the plans' routines came, each at its place within
// its pages, which their speed follows. To be set again, with the total
// size of the section (0x6561 bytes), when its routines change size.
asm(".pushsection " DONNEES_APRES ",\"ax\",@progbits\n\t.skip 0x190, 0xcc\n\t.popsection");
