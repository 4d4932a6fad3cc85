// The index of VARTABLE E and P's equality search (indextextes.h).
//
// For each table: the hash of each record's folded text, and buckets of the
// records by hash, each a list linked both ways in increasing order of the
// records. A search walks the bucket of the text's hash from `debut` on and
// compares each record of that hash as the scan does (a hash or a bucket
// shared by other texts costs comparisons, never an answer). The index
// holds while the table's generation is the one it was built or brought up
// to date at, no string operation ran since it was built and it counts no
// more than the table's records; a table changed by another road drops it.
// The records a table gains past the index's count are left out of it
// (their writes need no telling) until a search puts them in their buckets
// as they are then. The routines of VARTABLE's letters that write records
// and the handlers of VARTABLE and KERVAOBJECT are wrapped when a first
// index is built (suivre), so that a program that builds none runs them as
// installed. Until a table has been scanned over `facteur` times its records since its index was
// dropped, a search scans: building costs a few scans. An index dropped
// before it served a few searches doubles that factor, one that served many
// halves it: a table changed often by the other roads keeps the scan. A
// table of fewer than `petite` records keeps it too: a scan of its short
// records costs less than the hash of the text. Many writes with no search in
// between drop it too, and so does a write that would walk a long bucket;
// a search that would skip many records of its bucket before `debut` scans
// from there instead. An index takes 12 bytes a record and 8 a bucket (two
// buckets or more a record), no copy of a text; a dropped one keeps that
// room for the next.
#include "script/instructions/storage/indextextes.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/text/cp1252.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_lettres.h"

#define INDEX_TEXTES [[gnu::section("vartable_index")]]

namespace Vexo
{
// The handlers by instruction code (vexo_execution.cpp).
extern Handler tabhandlers[256];
} // namespace Vexo

namespace Vexo::stockage
{

// Made at the first search, kept to the end (beside the tables'
// generations, out of .bss).
alignas(8) [[gnu::section(".lbss.tablesvar")]] void* indextextes = nullptr;

namespace
{

constexpr uint64_t facteurmin = 4, facteurmax = 4096;
constexpr int32_t petite = 64;

struct Index {
    bool construit = false;
    // The table's generation and the string operations' count it holds at.
    uint64_t generation = 0, epoque = 0;
    // Records scanned while no index stood; writes since the last search;
    // searches the index answered since it was built.
    uint64_t travail = 0, ecritures = 0, servies = 0;
    uint64_t facteur = facteurmin;
    uint32_t masque = 0;
    // Per record: its hash, the records before and after it in its bucket
    // (-1 for none); per bucket: its first and last records.
    std::vector<uint32_t> hachages;
    std::vector<int32_t> precedents, suivants, tetes, queues;
};

// The most records of a bucket that a write or a search walks past.
constexpr int pasmax = 32;

// A letter's routines as installed before they were wrapped.
struct Routines {
    bool (*executer)(const OperandesDecodes& o) = nullptr;
    LettreDirecte direct = nullptr;
    LettreVerifiee verifiee = nullptr;
};

struct Etat {
    std::array<Index, 10> indices;
    // VARTABLE's letters by letter, and the handlers of VARTABLE and
    // KERVAOBJECT.
    std::array<Routines, 26> avant;
    Handler vartable = nullptr, objets = nullptr;
    // A letter of VARTABLE that may write records and has no wrapper: no
    // index is built.
    bool inconnue = false;
};

INDEX_TEXTES Etat& etat()
{
    if (indextextes == nullptr)
        indextextes = new Etat();
    return *static_cast<Etat*>(indextextes);
}

INDEX_TEXTES Index& indexde(int t)
{
    return etat().indices[static_cast<std::size_t>(t)];
}

INDEX_TEXTES const std::vector<std::string>& lire(int t)
{
    return tablesvar[static_cast<std::size_t>(t)];
}

// Table t's records, as nbenregistrements counts them.
[[gnu::always_inline]] inline int32_t taille(std::size_t t)
{
    const std::vector<std::string>& v = tablesvar[t];
    return v.empty() ? 0 : static_cast<int32_t>(v.size() - 1);
}

INDEX_TEXTES uint32_t hacher(std::string_view s)
{
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(cp1252::lower(c))) * 16777619u;
    return h ^ (h >> 15);
}

[[gnu::always_inline]] inline bool egaux(const std::string& e, std::string_view motif)
{
    if (e.size() != motif.size())
        return false;
    for (std::size_t i = 0; i < e.size(); ++i)
        if (cp1252::lower(e[i]) != cp1252::lower(motif[i]))
            return false;
    return true;
}

INDEX_TEXTES void abandonner(Index& x)
{
    if (x.construit) {
        if (x.servies < 16)
            x.facteur = x.facteur < facteurmax ? 2 * x.facteur : facteurmax;
        else if (x.facteur > facteurmin)
            x.facteur /= 2;
    }
    x.construit = false;
    x.travail = 0;
    x.ecritures = 0;
}

INDEX_TEXTES std::size_t compte(const Index& x)
{
    return x.hachages.size();
}

// Record k, the last of the table, at the end of its bucket.
INDEX_TEXTES void ajouter(Index& x, int32_t k, uint32_t h)
{
    x.hachages.push_back(h);
    x.suivants.push_back(-1);
    int32_t& queue = x.queues[h & x.masque];
    x.precedents.push_back(queue);
    if (queue < 0)
        x.tetes[h & x.masque] = k;
    else
        x.suivants[static_cast<std::size_t>(queue)] = k;
    queue = k;
}

INDEX_TEXTES void delier(Index& x, int32_t k)
{
    const auto i = static_cast<std::size_t>(k);
    const uint32_t b = x.hachages[i] & x.masque;
    const int32_t p = x.precedents[i], s = x.suivants[i];
    (p < 0 ? x.tetes[b] : x.suivants[static_cast<std::size_t>(p)]) = s;
    (s < 0 ? x.queues[b] : x.precedents[static_cast<std::size_t>(s)]) = p;
}

// Record k into the bucket of h in its order; false when that would walk
// too far.
INDEX_TEXTES bool lier(Index& x, int32_t k, uint32_t h)
{
    const auto i = static_cast<std::size_t>(k);
    const uint32_t b = h & x.masque;
    int32_t p = x.queues[b];
    for (int pas = 0; p > k; p = x.precedents[static_cast<std::size_t>(p)])
        if (++pas > pasmax)
            return false;
    const int32_t s = p < 0 ? x.tetes[b] : x.suivants[static_cast<std::size_t>(p)];
    x.hachages[i] = h;
    x.precedents[i] = p;
    x.suivants[i] = s;
    (p < 0 ? x.tetes[b] : x.suivants[static_cast<std::size_t>(p)]) = k;
    (s < 0 ? x.queues[b] : x.precedents[static_cast<std::size_t>(s)]) = k;
    return true;
}

// The buckets for n records: at least twice as many, a power of 2.
INDEX_TEXTES void seau(Index& x, std::size_t n)
{
    std::size_t m = 64;
    while (m < 2 * n)
        m *= 2;
    x.masque = static_cast<uint32_t>(m - 1);
    x.tetes.assign(m, -1);
    x.queues.assign(m, -1);
}

INDEX_TEXTES void construire(Index& x, int t)
{
    const std::vector<std::string>& v = lire(t);
    const int32_t u = taille(static_cast<std::size_t>(t));
    seau(x, static_cast<std::size_t>(u));
    x.hachages.clear();
    x.precedents.clear();
    x.suivants.clear();
    for (int32_t k = 0; k < u; ++k)
        ajouter(x, k, hacher(v[static_cast<std::size_t>(k)]));
    x.construit = true;
    x.generation = generationstablesvar[static_cast<std::size_t>(t)];
    x.epoque = epoquechaines;
    x.ecritures = 0;
    x.servies = 0;
}

// The records from the index's count to u, that the table gained since the
// index was built or last searched, into their buckets (as they are now:
// their writes since needed no telling); built again with more buckets
// when they would fill more than half.
INDEX_TEXTES void rattraper(Index& x, int t, int32_t u)
{
    if (2 * static_cast<std::size_t>(u) > x.masque + 1) {
        construire(x, t);
        return;
    }
    const std::vector<std::string>& v = lire(t);
    for (auto k = static_cast<int32_t>(compte(x)); k < u; ++k)
        ajouter(x, k, hacher(v[static_cast<std::size_t>(k)]));
}

// The index of table t when it held at generation g and the writes since
// the last search leave it worth keeping; nullptr otherwise (dropped).
INDEX_TEXTES Index* tenu(int t, uint64_t g, uint64_t ecrits)
{
    Index& x = indexde(t);
    if (!x.construit)
        return nullptr;
    x.ecritures += ecrits;
    if (x.generation != g || x.epoque != epoquechaines || x.ecritures > 2 * compte(x) + 256) {
        abandonner(x);
        return nullptr;
    }
    return &x;
}

[[gnu::always_inline]] inline int32_t balayer(const std::vector<std::string>& v, int32_t debut, int32_t u,
                                              std::string_view motif)
{
    int32_t k = debut;
    while (k < u && !egaux(v[static_cast<std::size_t>(k)], motif))
        ++k;
    return k;
}

// The ten tables' vectors' sizes (a record more than nbenregistrements
// counts, or 0).
using Tailles = std::array<std::size_t, 10>;

[[gnu::always_inline]] inline Tailles tailles()
{
    Tailles n;
    for (std::size_t t = 0; t < 10; ++t)
        n[t] = tablesvar[t].size();
    return n;
}

// The records that a vector of n counts.
[[gnu::always_inline]] inline int32_t enregistrements(std::size_t n)
{
    return n == 0 ? 0 : static_cast<int32_t>(n - 1);
}

// numero of a number already truncated, or of any number: with bounds from
// 0, clamping before the cast truncates the same.
[[gnu::always_inline]] inline int entier(double v, int haut)
{
    return static_cast<int>(borner(v, 0, haut));
}

INDEX_TEXTES void toutchanger()
{
    for (uint64_t& g : generationstablesvar)
        ++g;
}

// K and L run from their decoded statement: the record of tabargs[0] and
// [1], as their verified routine finds it, written.
INDEX_TEXTES void enregistrementlu()
{
    const auto t = static_cast<std::size_t>(borner(tabargs[0], 0, 9));
    const int32_t dernier = taille(t) - 1;
    const double i = tabargs[1];
    const int32_t k = i >= -2147483648.0 && i <= 2147483647.0 ? static_cast<int32_t>(i) : 0;
    if (dernier >= 0 && k <= dernier)
        ecritdansindex(static_cast<int>(t), k < 0 ? 0 : k, generationstablesvar[t]);
}

// C, its numbers in tabargs: its table made anew (every record emptied) or
// resized keeping its records; any other table whose count moved changed.
INDEX_TEXTES void redimensionnee(const Tailles& avant)
{
    const auto t = static_cast<std::size_t>(entier(tabargs[0], 9));
    const bool garder = entier(tabargs[1], 1) == 1;
    // The other tables, whose vectors keep their sizes but for a statement
    // that moved them.
    std::size_t autres = 0;
    for (std::size_t s = 0; s < 10; ++s)
        autres |= s == t ? 0 : tablesvar[s].size() ^ avant[s];
    if (autres != 0)
        for (std::size_t s = 0; s < 10; ++s)
            if (s != t && taille(s) != enregistrements(avant[s]))
                ++generationstablesvar[s];
    const int32_t n = enregistrements(avant[t]);
    if (!garder)
        ++generationstablesvar[t];
    else if (taille(t) != n)
        redimensionnedansindex(static_cast<int>(t), n, generationstablesvar[t]);
}

// What letter L changed, told once it ran (or refused its statement,
// having changed nothing).
template <uint8_t L> [[gnu::always_inline]] inline void apres(const Tailles& avant)
{
    if constexpr (L == 'K' || L == 'L')
        enregistrementlu();
    else if constexpr (L == 'C')
        redimensionnee(avant);
    else
        toutchanger();
}

template <uint8_t L> [[gnu::always_inline]] inline Tailles avantlettre()
{
    if constexpr (L == 'C')
        return tailles();
    else
        return {};
}

template <uint8_t L> [[gnu::always_inline]] inline Routines& routines()
{
    return static_cast<Etat*>(indextextes)->avant[L - 'A'];
}

template <uint8_t L> [[gnu::always_inline]] inline bool executersuivi(const OperandesDecodes& o)
{
    const Tailles a = avantlettre<L>();
    const bool r = routines<L>().executer(o);
    apres<L>(a);
    return r;
}

template <uint8_t L>
[[gnu::always_inline]] inline void directsuivi(const Forme& f, const Enonce& e, const Operande* o)
{
    const Tailles a = avantlettre<L>();
    routines<L>().direct(f, e, o);
    apres<L>(a);
}

template <uint8_t L>
[[gnu::always_inline]] inline bool verifiesuivi(const Forme& f, const Enonce& e, const Operande* o)
{
    const Tailles a = avantlettre<L>();
    const bool r = routines<L>().verifiee(f, e, o);
    apres<L>(a);
    return r;
}

// Each letter's wrappers. (Not templates: the compiler lays each instance of
// a template in a section of its own, whatever the section asked.)
#define INDEX_LETTRE_SUIVIE(L)                                                                               \
    INDEX_TEXTES bool executersuivi##L(const OperandesDecodes& o)                                            \
    {                                                                                                        \
        return executersuivi<#L[0]>(o);                                                                      \
    }                                                                                                        \
    INDEX_TEXTES void directsuivi##L(const Forme& f, const Enonce& e, const Operande* o)                     \
    {                                                                                                        \
        directsuivi<#L[0]>(f, e, o);                                                                         \
    }                                                                                                        \
    INDEX_TEXTES bool verifiesuivi##L(const Forme& f, const Enonce& e, const Operande* o)                    \
    {                                                                                                        \
        return verifiesuivi<#L[0]>(f, e, o);                                                                 \
    }                                                                                                        \
    constexpr Routines suivies##L = {executersuivi##L, directsuivi##L, verifiesuivi##L};
INDEX_LETTRE_SUIVIE(C)
INDEX_LETTRE_SUIVIE(H)
INDEX_LETTRE_SUIVIE(K)
INDEX_LETTRE_SUIVIE(L)
INDEX_LETTRE_SUIVIE(T)

// The routines of c that are not the wrappers `suivies` kept in `avant`, the
// wrappers put in their place.
INDEX_TEXTES void envelopper(Routines& avant, LettreDecodeeCode& c, const Routines& suivies)
{
    if (c.l.executer != nullptr && c.l.executer != suivies.executer) {
        avant.executer = c.l.executer;
        c.l.executer = suivies.executer;
    }
    if (c.direct != nullptr && c.direct != suivies.direct) {
        avant.direct = c.direct;
        c.direct = suivies.direct;
    }
    if (c.verifiee != nullptr && c.verifiee != suivies.verifiee) {
        avant.verifiee = c.verifiee;
        c.verifiee = suivies.verifiee;
    }
}

// The handlers: every statement of their instruction may have changed any
// table.
INDEX_TEXTES void vartablesuivie()
{
    static_cast<Etat*>(indextextes)->vartable();
    toutchanger();
}

INDEX_TEXTES void objetssuivis()
{
    static_cast<Etat*>(indextextes)->objets();
    toutchanger();
}

INDEX_TEXTES void envelopperhandler(Handler& avant, Instr code, Handler suivi)
{
    const uint8_t c = octetinstr(code);
    Handler& h = tabhandlers[c];
    if (h == nullptr || h == suivi)
        return;
    avant = h;
    // The decoded letters' road is taken while the handler is theirs.
    for (LettreDecodeeCode& l : lettresdecodees)
        if (l.code == c && l.l.handler == h)
            l.l.handler = suivi;
    h = suivi;
}

// The routines of every road that writes records wrapped (again, for any
// installed since); false when a letter of VARTABLE that may write has none.
INDEX_TEXTES bool suivre()
{
    Etat& s = etat();
    const uint8_t code = octetinstr(Instr::VARTABLE);
    for (LettreDecodeeCode& c : lettresdecodees) {
        if (c.code != code)
            continue;
        const uint8_t l = c.l.lettre;
        // Letters that read records or work on the slots only.
        if (l == 'B' || l == 'E' || l == 'I' || l == 'M' || l == 'P' || l == 'S' || l == 'V' || l == 'W' ||
            l == 'X' || l == 'Y')
            continue;
        if (c.elements)
            s.inconnue = true;
        else if (l == 'C')
            envelopper(s.avant['C' - 'A'], c, suiviesC);
        else if (l == 'H')
            envelopper(s.avant['H' - 'A'], c, suiviesH);
        else if (l == 'K')
            envelopper(s.avant['K' - 'A'], c, suiviesK);
        else if (l == 'L')
            envelopper(s.avant['L' - 'A'], c, suiviesL);
        else if (l == 'T')
            envelopper(s.avant['T' - 'A'], c, suiviesT);
        else
            s.inconnue = true;
    }
    envelopperhandler(s.vartable, Instr::VARTABLE, vartablesuivie);
    envelopperhandler(s.objets, Instr::KERVAOBJECT, objetssuivis);
    return !s.inconnue;
}

// The first record of table t from `debut` on that holds `motif`.
INDEX_TEXTES int32_t chercherdans(int t, int32_t debut, std::string_view motif)
{
    const std::vector<std::string>& v = lire(t);
    const int32_t u = taille(static_cast<std::size_t>(t));
    for (int32_t k = debut; k < u; ++k) {
        const std::string& e = v[static_cast<std::size_t>(k)];
        if (!e.empty() && cp1252::findNoCase(e, motif) != std::string_view::npos)
            return k;
    }
    return -1;
}

// E and P from their decoded form (three numbers, the text, the numeric
// place), as vartable.cpp's decoded routine runs them: the numbers
// truncated into tabargs as lirenombres keeps them, the text read as the
// bytes read it, the place written as rendrenombre writes it. `mode` and
// `depart` are the operands that give the kind of search and the first
// record.
template <int mode, int depart, bool P>
[[gnu::always_inline]] inline bool chercherdecode(const OperandesDecodes& o)
{
    for (int k = 0; k < 3; ++k)
        tabargs[static_cast<std::size_t>(k)] = std::trunc(o.lire(k));
    valnum = tabargs[2];
    o.lireentexte(3);
    const int t = entier(tabargs[0], 9);
    const int32_t debut = entier(tabargs[depart], 65535);
    const bool egal = P ? entier(tabargs[mode], 5) == 0 : entier(tabargs[mode], 1) == 0;
    o.rendre(4, egal ? chercheregal(t, debut, valtexte) : chercherdans(t, debut, valtexte));
    return true;
}

INDEX_TEXTES bool chercherE(const OperandesDecodes& o)
{
    return chercherdecode<1, 2, false>(o);
}

INDEX_TEXTES bool chercherP(const OperandesDecodes& o)
{
    return chercherdecode<2, 1, true>(o);
}

} // namespace

INDEX_TEXTES int32_t chercheregal(int t, int32_t debut, std::string_view motif)
{
    const std::vector<std::string>& v = lire(t);
    const int32_t u = taille(static_cast<std::size_t>(t));
    if (debut >= u)
        return -1;
    if (u < petite) {
        const int32_t k = balayer(v, debut, u, motif);
        return k < u ? k : -1;
    }
    Index& x = indexde(t);
    if (x.construit && (x.generation != generationstablesvar[static_cast<std::size_t>(t)] ||
                        x.epoque != epoquechaines || compte(x) > static_cast<std::size_t>(u)))
        abandonner(x);
    if (!x.construit) {
        if (x.travail < x.facteur * static_cast<uint64_t>(u) + 64 || !suivre()) {
            const int32_t k = balayer(v, debut, u, motif);
            x.travail += static_cast<uint64_t>(k - debut) + 1;
            return k < u ? k : -1;
        }
        construire(x, t);
    } else if (compte(x) < static_cast<std::size_t>(u))
        rattraper(x, t, u);
    x.ecritures = 0;
    ++x.servies;
    const uint32_t h = hacher(motif);
    int32_t k = x.tetes[h & x.masque];
    for (int pas = 0; k >= 0 && k < debut; k = x.suivants[static_cast<std::size_t>(k)])
        if (++pas > pasmax) {
            const int32_t r = balayer(v, debut, u, motif);
            return r < u ? r : -1;
        }
    for (; k >= 0; k = x.suivants[static_cast<std::size_t>(k)])
        if (x.hachages[static_cast<std::size_t>(k)] == h && egaux(v[static_cast<std::size_t>(k)], motif))
            return k;
    return -1;
}

INDEX_TEXTES void ecritdansindex(int t, int32_t k, uint64_t g)
{
    Index* x = tenu(t, g, 1);
    if (x == nullptr)
        return;
    // A record past the index's count is read at the next search.
    if (static_cast<std::size_t>(k) < compte(*x)) {
        const uint32_t h = hacher(lire(t)[static_cast<std::size_t>(k)]);
        if (h != x->hachages[static_cast<std::size_t>(k)]) {
            delier(*x, k);
            if (!lier(*x, k, h)) {
                abandonner(*x);
                return;
            }
        }
    }
    x->generation = generationstablesvar[static_cast<std::size_t>(t)];
}

INDEX_TEXTES void redimensionnedansindex(int t, int32_t avant, uint64_t g)
{
    const int32_t n = taille(static_cast<std::size_t>(t));
    Index* x = tenu(t, g, static_cast<uint64_t>(n > avant ? n - avant : avant - n));
    if (x == nullptr)
        return;
    // The records past the index's count are read at the next search; its
    // own ones are all there but for those the table lost.
    const auto c = static_cast<int32_t>(compte(*x));
    if (c > avant) {
        abandonner(*x);
        return;
    }
    if (n < c) {
        for (int32_t k = c - 1; k >= n; --k)
            delier(*x, k);
        x->hachages.resize(static_cast<std::size_t>(n));
        x->precedents.resize(x->hachages.size());
        x->suivants.resize(x->hachages.size());
    }
    x->generation = generationstablesvar[static_cast<std::size_t>(t)];
}

INDEX_TEXTES uint64_t generationtable(int t)
{
    return generationstablesvar[static_cast<std::size_t>(t)];
}

INDEX_TEXTES void tableschangees()
{
    toutchanger();
}

INDEX_TEXTES void installerindextextes()
{
    // initmoteur empties the tables: any index goes with them, whatever
    // is written into them before the next search.
    ajouterinitmoteur(tableschangees);
    const uint8_t code = octetinstr(Instr::VARTABLE);
    for (LettreDecodeeCode& c : lettresdecodees) {
        if (c.code != code || c.elements || c.l.executer == nullptr)
            continue;
        if (c.l.lettre == 'E')
            c.l.executer = chercherE;
        else if (c.l.lettre == 'P')
            c.l.executer = chercherP;
    }
}

} // namespace Vexo::stockage
