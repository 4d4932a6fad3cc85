// DATACHOICE's letters A to F whose numbers the decoder reads (literals,
// variables, locals, expressions): the handler's reads from the decoded
// operands, then its end, the pointer placed as the handler places it, so
// that a loop placing pointers does not leave the run loop at each one.
// (A file of its own, compiled alone, its routines in the section after all
// the program's other code, beside DATACOLLECT's: the handlers keep their
// places. The walk over the store's DATA statements is the handler's own,
// data.cpp's, repeated here for that reason.) A script whose decoded form
// lives has its DATA items found once, in the order that walk meets them;
// A, B, D and E place their pointers by that list.
#include "script/instructions/donneeschoix.h"

#include <algorithm>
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
// One a store entry, made at the first placement.
ItemsDonnees* itemsdonnees = nullptr;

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
    if (itemsdonnees == nullptr) [[unlikely]]
        itemsdonnees = new ItemsDonnees[nbentreesscripts];
    ItemsDonnees& x = itemsdonnees[slot];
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
    if (itemsdonnees == nullptr)
        return nullptr;
    const ItemsDonnees& x = itemsdonnees[slot];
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

// A statement of plain numbers (literals, numeric named variables, locals)
// run as the decoded road runs it: each number read, what reading them one
// after another leaves (the last one's read, adrdest from the last one that
// sets it), the handler's bounds and truncations, then its end; false,
// nothing changed, for any other.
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
    for (int k = 0; k < compte; ++k) {
        if (!lireplatnombre(o[k], m, base, v[k], dest))
            return false;
    }
    ++evenementsexternes;
    adrdest = dest;
    const Operande& dernier = o[compte - 1];
    apresnombreplat(v[compte - 1], dernier.tag == tagvariable ? dernier.adresse : 0,
                    dernier.tag == taglocale ? base + dernier.adresse : 0);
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
    if constexpr (lettre == 'D' || lettre == 'E') {
        // The running script's number, a whole number of tens, names its
        // slot as choisir rounds it.
        const int script = scriptexec;
        const int dizaines = script / 10;
        if (script >= 10 && script == dizaines * 10 && dizaines <= nbentreesscripts) {
            const int slot = dizaines - 1;
            slotsdata[static_cast<std::size_t>(n)] = static_cast<int16_t>(slot);
            saut = std::max(saut, 0);
            // (items found hold only while the entry holds the script they
            // were found in: its slot is not empty)
            if (const ItemsDonnees* x = itemstrouves(slot)) {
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
DONNEES_CHOIX(B)
DONNEES_CHOIX(C)
DONNEES_CHOIX(D)
DONNEES_CHOIX(E)
DONNEES_CHOIX(F)
#undef DONNEES_CHOIX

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
