// IF of worked-out numbers (Sorte::sicompare): every number of the IF and of
// the statements its walk tests read in one routine, each expression's
// joined steps run straight on with its named variables checked as they are
// read, instead of the general reader's tries of the shapes one after
// another and its check of every variable before the steps. Every number is
// read, in order, as the general reader (si) reads them, and the decoder's
// variables are left as the last one leaves them. The routine lies in a
// section of its own, after the calls' and the passes' ones: it moves no
// other routine.
//
// When every number of such an IF and of the statements its walk tests is
// of the shapes of IF conditions over elements (an element of one or two
// indices, each a plain operand with a literal added or taken away or
// not, a plain operand, ABS or MOD by a literal of one of those, alone,
// compared with a literal or with another), the numbers are worked out
// once into those operands, at the form's first such IF run, and read
// without the steps: an element or an array's head that several of them
// read is read once. Those routines lie after all the other code.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_sicompares.h"
#include "script/interpreter/vexo_sisimples.h"

#define VEXO_SICOMPARES gnu::section("vexo_si_compares"), gnu::aligned(128)
// The numbers worked out once from their steps and their reader: in a
// section of their own after all the other code, which moves nothing.
#define VEXO_SICOMPILES gnu::section("si_compiles")

namespace Vexo::rapide
{

namespace
{
// placeelement2, the same place and the same refusals, each index
// truncated to 64 bits and read without sign as placedans reads it (a
// negative one, NaN and one past 64 bits lie above every bound): the
// evaluator's test -1 < x < bound + 1 without its conversions.
[[gnu::always_inline]] inline int32_t placegrille(const uint8_t* m, int32_t nom, double x, double y)
{
    if (m[nom - 2] != genretableaunombres || m[nom] != 2)
        return 0;
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    const uint32_t debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
    if (debut > tailletableaux - 6) [[unlikely]]
        return placeelement2(m, nom, x, y);
    int16_t bornes[3];
    std::memcpy(bornes, m + donnees, 6);
    const int32_t b0 = bornes[0], b1 = bornes[1], b2 = bornes[2];
    const auto i = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(x)));
    const auto j = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(y)));
    if (b0 < 0 || b1 < 0 || i > static_cast<uint64_t>(b0) || j > static_cast<uint64_t>(b1))
        return 0;
    const int64_t element = (static_cast<int64_t>(i) * (b1 + 1) + static_cast<int64_t>(j)) * (b2 + 1);
    const int64_t place = static_cast<int64_t>(debut) + 6 + 8 * element;
    if (place < 0 || place + 8 > tailletableaux)
        return 0;
    return zonetableaux + static_cast<int32_t>(place);
}
} // namespace

namespace
{
// The numbers of an IF of the kind sicompare and of the statements its walk
// tests, worked out once into their operands and read without the steps. An index or a plain value: a
// literal, a named variable or a local, a literal added or taken away or not (`c`, `c + 1`, `V1 - 2`).
struct IndiceCompare {
    uint8_t genre = 0; // 0 a literal (valeur), 1 a named variable (lieu: its value area), 2 a local
                       // (lieu: 8 n)
    uint8_t op = 0;    // 0 nothing, 1 valeur added, 2 the literal taken away (valeur: minus it,
                       // added: x - c and x + -c are the same number)
    int32_t lieu = 0;
    double valeur = 0;
};
// One side of such a number: the value of a, or the element of a (one
// index) or of a and b (two), then ABS of it, MOD of it by a whole literal
// (Calcul::restenombre's index and valeur) or nothing.
struct TermeCompare {
    uint8_t sorte = 0;    // 0 the value, 1 an element of one index, 2 of two
    uint8_t fonction = 0; // 0 nothing, 1 ABS, 2 MOD by the literal
    int8_t place = -1;    // an element that the numbers read more than once: its place among those
                          // read once for all of them; -1 none
    int8_t tete = -1;     // an element of two indices of an array whose other elements the numbers
                          // read too: the place of its head, read once; -1 none
    int32_t tableau = 0;  // an element: the value area of its array's name
    int32_t reste = 0;
    double diviseur = 0;
    IndiceCompare a, b;
};
// One number, in the order the walk reads them: a plain one (forme 0) or
// one of Expression::comparaison (1), read as before, or an expression of
// steps, one side alone (2: its value), a side compared with a literal (3:
// the literal in d.a.valeur) or two sides compared (4), `issues` the
// outcomes for which it holds (1 below, 2 equal, 4 above, 8 unordered).
struct NombreCompare {
    uint8_t forme = 0;
    uint8_t issues = 0;
    uint8_t dernier = 0; // the side whose element is the last one its steps read: 0 none, 1 g, 2 d
    uint8_t fin = 0;     // 1: its statement's last number (`suivant`: where the run goes on when the
                         // statement holds), 2 with 1: every number of it must hold, 4: the walk's last
                         // (`arret`: where it goes on when none held)
    Apres dest = Apres::aucune; // Expression::dest and placedest
    int32_t placedest = 0;
    uint32_t operande = 0;   // in Forme::operandes
    uint32_t expression = 0; // an expression's (forme 1 on): in Forme::expressions
    int32_t suivant = 0;
    int32_t arret = 0;
    TermeCompare g, d;
};
inline constexpr uint32_t aucuncompare = 0xFFFFFFFF;

// The numbers of the IF statements of the kind sicompare of one form, as
// worked out while the forms were those of `generation`: by walk
// (Forme::sauts), the first of its IF's numbers, or aucuncompare when one
// of them is of no shape worked out here (the IF's steps are run then).
struct Calcules {
    const Forme* forme = nullptr;
    uint32_t generation = 0;
    std::vector<uint32_t> debuts;
    std::vector<NombreCompare> nombres;
};
// One for each entry of the directory (made at the first IF run): the form
// of that entry whose numbers were worked out last.
// (After all the program's other zeroed data, in .lbss, which the link lays
// after .bss: no other variable moves.)
[[gnu::section(".lbss.si_compiles")]] Calcules* calcules = nullptr;

// Elements read more than once by the numbers of an IF, and arrays of two
// indices whose heads they read more than once, kept for the later reads.
inline constexpr int placesmax = 8;
inline constexpr int tetesmax = 4;

// The head of an array of two indices, as placegrille reads it: where its
// data start in the array area, its first two bounds and the counts of its
// last two indices.
struct Tete2 {
    uint32_t debut;
    int32_t b0, b1, n1, n2;
};
// 1 when the array whose name's value area is `nom` is a numeric array of
// two indices whose elements placetete finds (its head in t), 0 when
// placegrille refuses each of its elements, -1 for one whose elements
// placeelement2 finds.
[[gnu::always_inline]] inline int tete2(const uint8_t* m, int32_t nom, Tete2& t)
{
    if (m[nom - 2] != genretableaunombres || m[nom] != 2)
        return 0;
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    t.debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
    if (t.debut > tailletableaux - 6) [[unlikely]]
        return -1;
    int16_t b0, b1, b2;
    std::memcpy(&b0, m + donnees, 2);
    std::memcpy(&b1, m + donnees + 2, 2);
    std::memcpy(&b2, m + donnees + 4, 2);
    if (b0 < 0 || b1 < 0)
        return 0;
    t.b0 = b0;
    t.b1 = b1;
    t.n1 = b1 + 1;
    t.n2 = b2 + 1;
    return 1;
}
// placegrille of an array whose head tete2 read: the same place, the same
// refusals.
[[gnu::always_inline]] inline int32_t placetete(const Tete2& t, double x, double y)
{
    const auto i = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(x)));
    const auto j = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(y)));
    if (i > static_cast<uint64_t>(t.b0) || j > static_cast<uint64_t>(t.b1))
        return 0;
    const int64_t element = (static_cast<int64_t>(i) * t.n1 + static_cast<int64_t>(j)) * t.n2;
    const int64_t place = static_cast<int64_t>(t.debut) + 6 + 8 * element;
    if (place < 0 || place + 8 > tailletableaux)
        return 0;
    return zonetableaux + static_cast<int32_t>(place);
}

// The value of an index or a plain value, its named variable checked as
// calculerpas checks it: false when it holds no number. An element's index
// (`indice`) gets its literal added without a test, 0 when there is none
// (-0 made +0 there truncates as it did).
template <bool indice = false>
[[gnu::always_inline]] inline bool lireindice(const IndiceCompare& i, const uint8_t* m, int32_t base,
                                              double& v)
{
    if (i.genre == 0) {
        v = i.valeur;
        return true;
    }
    if (i.genre == 1) {
        if (!genrenumerique(m[i.lieu - 2])) [[unlikely]]
            return false;
        v = valeurvariable(m, i.lieu);
    } else {
        v = lire8(m, base + i.lieu);
    }
    if (indice || i.op != 0)
        v += i.valeur;
    return true;
}

// What the numbers of one IF have read: elements and heads of arrays.
struct Elementslus {
    uint32_t faits = 0;
    uint32_t tetes = 0;
    double valeurs[placesmax];
    int32_t adresses[placesmax];
    Tete2 tete[tetesmax];
};

// The place of the element of two indices i, j of t: 0 when it is refused.
[[gnu::always_inline]] inline int32_t placede2(const TermeCompare& t, const uint8_t* m, double i, double j,
                                               Elementslus& lus)
{
    if (t.tete < 0) {
        // placegrille, its head's bounds read one by one (kept in
        // registers).
        Tete2 h;
        const int k = tete2(m, t.tableau, h);
        if (k <= 0)
            return k == 0 ? 0 : placeelement2(m, t.tableau, i, j);
        return placetete(h, i, j);
    }
    Tete2& h = lus.tete[t.tete];
    if (((lus.tetes >> t.tete) & 1u) == 0) {
        const int k = tete2(m, t.tableau, h);
        if (k <= 0)
            return k == 0 ? 0 : placeelement2(m, t.tableau, i, j);
        lus.tetes |= 1u << t.tete;
    }
    return placetete(h, i, j);
}

// The value of one side of a number of the sorte `sorte` (its element's
// place in a): false when an index cannot be read or an element refuses
// its indices.
template <int sorte>
[[gnu::always_inline]] inline bool lireterme(const TermeCompare& t, const uint8_t* m, int32_t base, double& v,
                                             int32_t& a, Elementslus& lus)
{
    if constexpr (sorte == 0) {
        if (!lireindice(t.a, m, base, v))
            return false;
    } else if (t.place >= 0 && ((lus.faits >> t.place) & 1u) != 0) {
        v = lus.valeurs[t.place];
        a = lus.adresses[t.place];
    } else {
        double i;
        if (!lireindice<true>(t.a, m, base, i))
            return false;
        if constexpr (sorte == 1) {
            a = placeelement1(m, t.tableau, i);
        } else {
            double j;
            if (!lireindice<true>(t.b, m, base, j))
                return false;
            a = placede2(t, m, i, j, lus);
        }
        if (a == 0)
            return false;
        v = lire8(m, a);
        if (t.place >= 0) {
            lus.valeurs[t.place] = v;
            lus.adresses[t.place] = a;
            lus.faits |= 1u << t.place;
        }
    }
    if (t.fonction != 0) {
        if (t.fonction == 1)
            v = std::fabs(v);
        else
            v = restelitteral(v, t.reste, t.diviseur);
    }
    return true;
}

// What reading the numbers leaves, kept until the end: the last one's
// value, where the last element read lies, adrdest, and adrtableau as the
// last expression read leaves it (-1 none read).
struct Laisse {
    double v = 0;
    Traces t;
    int32_t adr;
    int32_t tableau = -1;
};

// A worked-out number of the shape (forme, sorte of g, sorte of d): true
// with whether it holds in `tenu`, false when it cannot be read here.
template <int forme, int sg, int sd>
[[gnu::always_inline]] inline bool lirecalcule(const NombreCompare& n, const uint8_t* m, int32_t base,
                                               Elementslus& lus, Laisse& l, bool& tenu)
{
    double g, d = n.d.a.valeur;
    int32_t ag = 0, ad = 0;
    if (!lireterme<sg>(n.g, m, base, g, ag, lus))
        return false;
    if constexpr (forme == 4) {
        if (!lireterme<sd>(n.d, m, base, d, ad, lus))
            return false;
    }
    if constexpr (forme == 2) {
        l.v = g;
        tenu = nonnul(g);
    } else {
        const unsigned issue = g < d ? 1u : g > d ? 4u : g == d ? 2u : 8u;
        tenu = (n.issues & issue) != 0;
        l.v = tenu ? 1 : 0;
    }
    if constexpr (forme == 4 && sd != 0) {
        l.t.adresse = ad;
        l.t.tableau = n.d.tableau;
    } else if constexpr (sg != 0) {
        l.t.adresse = ag;
        l.t.tableau = n.g.tableau;
    }
    l.tableau = sg != 0 || (forme == 4 && sd != 0) ? l.t.tableau : 0;
    if (n.dest != Apres::aucune) {
        if (n.dest == Apres::connue)
            l.adr = n.placedest;
        else if (n.dest == Apres::locale)
            l.adr = base + n.placedest;
        else
            l.adr = l.t.adresse;
    }
    return true;
}

// lirecalcule of a number of the forme `forme`, the sortes of its sides
// read from it.
template <int forme, int sg>
[[gnu::always_inline]] inline bool liredroite(const NombreCompare& n, const uint8_t* m, int32_t base,
                                              Elementslus& lus, Laisse& l, bool& tenu)
{
    if constexpr (forme == 4) {
        if (n.d.sorte == 0)
            return lirecalcule<4, sg, 0>(n, m, base, lus, l, tenu);
        if (n.d.sorte == 1)
            return lirecalcule<4, sg, 1>(n, m, base, lus, l, tenu);
        return lirecalcule<4, sg, 2>(n, m, base, lus, l, tenu);
    } else {
        return lirecalcule<forme, sg, 0>(n, m, base, lus, l, tenu);
    }
}
template <int forme>
[[gnu::always_inline]] inline bool lireforme(const NombreCompare& n, const uint8_t* m, int32_t base,
                                             Elementslus& lus, Laisse& l, bool& tenu)
{
    if (n.g.sorte == 0)
        return liredroite<forme, 0>(n, m, base, lus, l, tenu);
    if (n.g.sorte == 1)
        return liredroite<forme, 1>(n, m, base, lus, l, tenu);
    return liredroite<forme, 2>(n, m, base, lus, l, tenu);
}

// sicompare of an IF whose numbers were worked out from their steps (n: the
// first one's), read in the same order with the same outcomes and the
// same decoder variables left; an element or an array's head that several
// of them read is read once (nothing between them can change it: they
// call no function but ABS and MOD).
[[gnu::noinline, VEXO_SICOMPILES]] bool sicompile(const Forme& f, const Enonce& e, const NombreCompare* n)
{
    if (e.lettre <= 'F') {
        if (int32_t* retest = positionretest())
            *retest = e.pos + 4;
    }
    const int32_t base = baselocales;
    const uint8_t* const m = mem();
    const Operande* const operandes = f.operandes.data();
    Elementslus elements;
    Laisse l;
    l.adr = adrdest;
    const NombreCompare* dernier;
    bool chacun = true, un = false;
    for (;; ++n) {
        bool tenu;
        bool ok;
        // (Tests one after another rather than a table of jumps: the
        // read-only data of the other files keep their places.)
        if (n->forme == 3) {
            ok = lireforme<3>(*n, m, base, elements, l, tenu);
        } else if (n->forme == 1) {
            // Lus::tient: the operand (its place left in adrdest), the
            // literal, no element.
            double g;
            if (!lireindice(n->g.a, m, base, g))
                return false;
            ok = true;
            const unsigned issue = g < n->d.a.valeur    ? 1u
                                   : g > n->d.a.valeur  ? 4u
                                   : g == n->d.a.valeur ? 2u
                                                        : 8u;
            tenu = (n->issues & issue) != 0;
            l.v = tenu ? 1 : 0;
            l.tableau = 0;
            if (n->g.a.genre != 0)
                l.adr = n->g.a.genre == 1 ? n->g.a.lieu : base + n->g.a.lieu;
        } else if (n->forme == 0) {
            Lus lus(l.adr);
            ok = liresimple<false>(f, lus, operandes[n->operande], m, base);
            l.adr = lus.adr;
            l.v = lus.v;
            tenu = nonnul(l.v);
        } else if (n->forme == 4) {
            ok = lireforme<4>(*n, m, base, elements, l, tenu);
        } else {
            ok = lireforme<2>(*n, m, base, elements, l, tenu);
        }
        if (!ok)
            return false;
        dernier = n;
        chacun &= tenu;
        un |= tenu;
        if (n->fin != 0) {
            if ((n->fin & 2) != 0 ? chacun : un) {
                ptrinstr = n->suivant;
                break;
            }
            if ((n->fin & 4) != 0) {
                ptrinstr = n->arret;
                break;
            }
            chacun = true;
            un = false;
        }
    }
    // What Lus::lire leaves after the last expression read, then what the
    // last number leaves.
    if (l.tableau >= 0) {
        indtextetab = 0;
        adrtableau = l.tableau;
    }
    if (dernier->forme != 0) {
        // Lus::finir of an expression, found without its operand.
        apresexpression(f.expressions[dernier->expression], base, l.v, &l.t);
        indtextetab = 0;
        adrvariable = 0;
        nomtableau = false;
        typeoperande = typeexpression;
        adrdest = l.adr;
        return true;
    }
    Lus lus(l.adr);
    lus.dernier = operandes + dernier->operande;
    lus.v = l.v;
    lus.t = l.t;
    lus.finir(f, base);
    return true;
}

// The bits of Expression::comparaison for the comparison of code c, 0 for
// another code.
[[VEXO_SICOMPILES]] uint8_t issuesde(uint8_t c)
{
    // Each code's bits, from 0xE0 on, four bits a code (a constant rather
    // than a table: no read-only data).
    constexpr uint64_t bits = 0x6'3410'2000'000DULL;
    const unsigned k = static_cast<unsigned>(c) - 0xE0u;
    return k < 13 ? static_cast<uint8_t>((bits >> (4 * k)) & 0xF) : 0;
}

// The plain operand that the joined step c reads (a literal in valeur, a
// variable or a local in index), the kinds following `premier`'s.
[[VEXO_SICOMPILES]] IndiceCompare indicejoint(const PasCalcul& c, Calcul premier)
{
    IndiceCompare i;
    i.genre = static_cast<uint8_t>(static_cast<int>(c.sorte) - static_cast<int>(premier));
    if (i.genre == 0)
        i.valeur = c.valeur;
    else
        i.lieu = c.index;
    return i;
}

// True when the term is a plain value or an index with nothing applied.
[[VEXO_SICOMPILES]] bool indiceseul(const TermeCompare& t)
{
    return t.sorte == 0 && t.fonction == 0;
}

// The joined steps of x as a NombreCompare (forme, issues, sides): false
// for a shape it does not hold.
[[VEXO_SICOMPILES]] bool compilerexpression(const Forme& f, const Expression& x, NombreCompare& n)
{
    // The sides worked out so far: at most two, the second one's two
    // indices above the first.
    TermeCompare pile[3];
    int h = 0;
    n.forme = 2;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    for (const PasCalcul* const fin = c + x.nombrerapide; c != fin; ++c) {
        const Calcul s = c->sorte;
        if (n.forme != 2 && s != Calcul::fin)
            return false;
        if (s == Calcul::nombre || s == Calcul::variable || s == Calcul::locale) {
            if (h == 3)
                return false;
            TermeCompare& t = pile[h++];
            t = TermeCompare{};
            t.a.genre = static_cast<uint8_t>(static_cast<int>(s) - static_cast<int>(Calcul::nombre));
            if (s == Calcul::nombre)
                t.a.valeur = c->valeur;
            else
                t.a.lieu = c->adresse;
        } else if (s == Calcul::plusnombre || s == Calcul::moinsnombre) {
            if (h == 0 || !indiceseul(pile[h - 1]) || pile[h - 1].a.genre == 0 || pile[h - 1].a.op != 0)
                return false;
            pile[h - 1].a.op = s == Calcul::plusnombre ? 1 : 2;
            pile[h - 1].a.valeur = s == Calcul::plusnombre ? c->valeur : -c->valeur;
        } else if (s >= Calcul::elementnombre && s <= Calcul::elementlocale) {
            if (h == 3)
                return false;
            TermeCompare& t = pile[h++];
            t = TermeCompare{};
            t.sorte = 1;
            t.tableau = c->adresse;
            t.a = indicejoint(*c, Calcul::elementnombre);
        } else if (s >= Calcul::element2nombre && s <= Calcul::element2locale) {
            if (h == 0 || !indiceseul(pile[h - 1]))
                return false;
            pile[h - 1].sorte = 2;
            pile[h - 1].tableau = c->adresse;
            pile[h - 1].b = indicejoint(*c, Calcul::element2nombre);
        } else if (s == Calcul::element && c->n == 1) {
            if (h == 0 || !indiceseul(pile[h - 1]))
                return false;
            pile[h - 1].sorte = 1;
            pile[h - 1].tableau = c->adresse;
        } else if (s == Calcul::element && c->n == 2) {
            if (h < 2 || !indiceseul(pile[h - 2]) || !indiceseul(pile[h - 1]))
                return false;
            pile[h - 2].sorte = 2;
            pile[h - 2].tableau = c->adresse;
            pile[h - 2].b = pile[h - 1].a;
            --h;
        } else if (s == Calcul::fonction1 && c->n == 4) {
            if (h == 0 || pile[h - 1].fonction != 0)
                return false;
            pile[h - 1].fonction = 1;
        } else if (s == Calcul::restenombre) {
            if (h == 0 || pile[h - 1].fonction != 0)
                return false;
            pile[h - 1].fonction = 2;
            pile[h - 1].reste = c->index;
            pile[h - 1].diviseur = c->valeur;
        } else if (s == Calcul::comparaison) {
            n.issues = issuesde(c->n);
            if (h != 2 || n.issues == 0)
                return false;
            n.forme = 4;
            h = 1;
        } else if (s >= Calcul::egalnombre && s <= Calcul::supegalnombre) {
            if (h != 1)
                return false;
            // The bits of the comparisons in the order of VEXO_COMPARAISONS
            // (=, <>, <, >, <=, >=), four bits each.
            const int k = static_cast<int>(s) - static_cast<int>(Calcul::egalnombre);
            n.issues = static_cast<uint8_t>((0x6341D2u >> (4 * k)) & 0xF);
            pile[1] = TermeCompare{};
            pile[1].a.valeur = c->valeur;
            n.forme = 3;
        } else if (s != Calcul::fin || h != 1) {
            return false;
        }
    }
    n.g = pile[0];
    n.d = n.forme == 2 ? TermeCompare{} : pile[1];
    n.dernier = n.d.sorte != 0 ? 2 : n.g.sorte != 0 ? 1 : 0;
    n.dest = x.dest;
    n.placedest = x.placedest;
    return true;
}

// True when a and b are the same index, or read the same element.
[[VEXO_SICOMPILES]] bool memeindice(const IndiceCompare& a, const IndiceCompare& b)
{
    return a.genre == b.genre && a.op == b.op && a.lieu == b.lieu &&
           std::memcmp(&a.valeur, &b.valeur, sizeof a.valeur) == 0;
}
[[VEXO_SICOMPILES]] bool memeelement(const TermeCompare& a, const TermeCompare& b)
{
    return a.sorte != 0 && a.sorte == b.sorte && a.tableau == b.tableau && memeindice(a.a, b.a) &&
           (a.sorte == 1 || memeindice(a.b, b.b));
}

// The numbers of t appended to c, the last one ending the statement (every
// one holding when `tous`): false when t has none or one of them is not of
// those shapes.
[[VEXO_SICOMPILES]] bool compilernombres(const Forme& f, const Enonce& t, bool tous, Calcules& c)
{
    if (t.nops == 0)
        return false;
    for (uint32_t k = 0; k < t.nops; ++k) {
        const Operande& o = f.operandes[t.premier + k];
        NombreCompare n;
        if (o.tag == tagexpression) {
            const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
            if (x.comparaison != 0) {
                // As Lus::tient reads it.
                const PasCalcul* c = f.rapides.data() + x.rapide;
                n.forme = 1;
                n.issues = x.comparaison;
                n.g.a.genre = c[0].sorte == Calcul::locale ? 2 : c[0].sorte == Calcul::variable ? 1 : 0;
                if (n.g.a.genre == 0)
                    n.g.a.valeur = c[0].valeur;
                else
                    n.g.a.lieu = c[0].adresse;
                n.d.a.valeur = c[1].valeur;
            } else if (x.effets || !compilerexpression(f, x, n))
                return false;
        }
        n.operande = t.premier + k;
        if (o.tag == tagexpression)
            n.expression = static_cast<uint32_t>(o.adresse);
        c.nombres.push_back(n);
    }
    NombreCompare& n = c.nombres.back();
    n.fin = tous ? 3 : 1;
    n.suivant = t.suivant;
    return true;
}

// The numbers of the IF e of the kind sicompare, and those of the
// statements its walk tests, worked out into c when each is of those shapes.
[[VEXO_SICOMPILES]] void compilersi(const Forme& f, const Enonce& e, Calcules& c)
{
    const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
    const std::size_t premier = c.nombres.size();
    const uint8_t l = e.lettre;
    bool ok = compilernombres(f, e, l == 'A' || l == 'C' || l == 'E' || l == 'H' || l == 'J', c);
    for (uint32_t k = 0; k < s.nombre && ok; ++k) {
        const uint32_t t = f.candidats[s.premier + k];
        ok = compilernombres(f, f.enonces[t & 0xFFFF], (t & toutes) != 0, c);
    }
    if (!ok) {
        c.nombres.resize(premier);
        return;
    }
    c.nombres.back().fin |= 4;
    c.nombres.back().arret = s.arret;
    // The elements read more than once, each given its place: every later
    // read takes the first one's.
    std::vector<TermeCompare*> lus;
    for (std::size_t k = premier; k < c.nombres.size(); ++k) {
        lus.push_back(&c.nombres[k].g);
        lus.push_back(&c.nombres[k].d);
    }
    int places = 0;
    for (std::size_t k = 0; k < lus.size(); ++k) {
        for (std::size_t j = 0; j < k; ++j) {
            if (!memeelement(*lus[j], *lus[k]))
                continue;
            if (lus[j]->place < 0 && places < placesmax)
                lus[j]->place = static_cast<int8_t>(places++);
            lus[k]->place = lus[j]->place;
            break;
        }
    }
    // The arrays of two indices of which two elements or more are read
    // (each of them read once), each given the place of its head.
    int tetes = 0;
    for (std::size_t k = 0; k < lus.size(); ++k) {
        TermeCompare& t = *lus[k];
        if (t.sorte != 2 || t.tete >= 0)
            continue;
        bool autre = false;
        for (std::size_t j = k + 1; j < lus.size() && !autre; ++j)
            autre = lus[j]->sorte == 2 && lus[j]->tableau == t.tableau && !memeelement(*lus[j], t);
        if (!autre || tetes == tetesmax)
            continue;
        for (std::size_t j = k; j < lus.size(); ++j) {
            if (lus[j]->sorte == 2 && lus[j]->tableau == t.tableau)
                lus[j]->tete = static_cast<int8_t>(tetes);
        }
        ++tetes;
    }
    c.debuts[static_cast<std::size_t>(e.aux)] = static_cast<uint32_t>(premier);
}

// The numbers of the IF statements of f, a form of an entry of the
// directory, worked out anew.
[[gnu::noinline, VEXO_SICOMPILES]] const Calcules* calculer(const Forme& f)
{
    const uint32_t i = static_cast<uint32_t>(f.numero / 10 - 1);
    if (!calcules)
        calcules = new Calcules[nbentreesscripts];
    Calcules& c = calcules[i];
    c.forme = &f;
    c.generation = generationformes;
    c.debuts.assign(f.sauts.size(), aucuncompare);
    c.nombres.clear();
    for (const Enonce& e : f.enonces) {
        if (e.sorte == Sorte::sicompare)
            compilersi(f, e, c);
    }
    return &c;
}

// The numbers worked out for f, or nullptr when they are not while the
// forms are what they are.
[[gnu::always_inline]] inline const Calcules* calculesde(const Forme& f, uint32_t i)
{
    const Calcules* c = calcules ? calcules + i : nullptr;
    return c && c->forme == &f && c->generation == generationformes ? c : nullptr;
}
// The slot of f's numbers among calcules: nbentreesscripts or more for a
// form of no entry of the directory (whose steps are run).
[[gnu::always_inline]] inline uint32_t entreede(const Forme& f)
{
    return static_cast<uint32_t>(f.numero / 10 - 1);
}

// sicompare of an IF of a form whose numbers are not worked out yet: they
// are, then the IF runs.
[[gnu::noinline, VEXO_SICOMPILES]] bool sicalculer(const Forme& f, const Enonce& e)
{
    calculer(f);
    return sicompare(f, e);
}
} // namespace

[[gnu::noinline, VEXO_SICOMPILES]] bool calculee(const Forme& f, const Enonce& e)
{
    const uint32_t i = entreede(f);
    if (e.sorte != Sorte::sicompare || i >= static_cast<uint32_t>(nbentreesscripts))
        return false;
    const Calcules* c = calculesde(f, i);
    if (!c)
        c = calculer(f);
    return c->debuts[static_cast<std::size_t>(e.aux)] != aucuncompare;
}

[[VEXO_SICOMPARES]] bool formesicompare(const Saut& s)
{
    return !s.effets;
}

// IF of the kind sicompare, as siplein runs one: its numbers, then, when
// they do not hold, those of each statement its walk tests until one
// holds (every number of a statement read, in order, as Lus::lire reads
// it); ptrinstr after the one that held, or where the walk stops. An
// expression's joined steps are run here as calculerpas runs them (the
// same steps in the same order, the same functions), each named variable
// checked as it is read: an element that cannot be read here or a
// variable that holds no number is what calculvalide and
// calculerelements refuse. False then, having changed nothing but decoder
// variables, what the functions do and the re-test position (which the
// byte path sets again).
[[gnu::noinline, VEXO_SICOMPARES]] bool sicompare(const Forme& f, const Enonce& e)
{
    static const void* const etapes[] = {
#define VEXO_CALCUL_ETIQUETTE(nom) &&nom,
        VEXO_CALCULS(VEXO_CALCUL_ETIQUETTE)
#undef VEXO_CALCUL_ETIQUETTE
    };
    // The numbers worked out from their steps when they are (worked out at
    // the form's first such IF run, and again when the forms change).
    if (const uint32_t i = entreede(f); i < static_cast<uint32_t>(nbentreesscripts)) {
        const Calcules* c = calculesde(f, i);
        if (!c) [[unlikely]]
            return sicalculer(f, e);
        if (const uint32_t k = c->debuts[static_cast<std::size_t>(e.aux)]; k != aucuncompare)
            return sicompile(f, e, c->nombres.data() + k);
    }
    const uint8_t l = e.lettre;
    if (l <= 'F') {
        if (int32_t* retest = positionretest())
            *retest = e.pos + 4;
    }
    const int32_t base = baselocales;
    Lus lus(adrdest);
    const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
    const uint32_t* candidat = f.candidats.data() + s.premier;
    const uint32_t* const derniercandidat = candidat + s.nombre;
    const Operande* const operandes = f.operandes.data();
    const PasCalcul* const rapides = f.rapides.data();
    // The statement whose numbers are read, and the walk's next one.
    const Enonce* t = &e;
    bool tous = l == 'A' || l == 'C' || l == 'E' || l == 'H' || l == 'J';
    const Operande* o = operandes + t->premier;
    const Operande* bout = o + t->nops;
    bool chacun = true, un = false;
    const Expression* x = nullptr;
    const uint8_t* m;
    double pile[pilecalcul];
    double* h;
    double haut;
    const PasCalcul* c;
    int32_t a;
    double i;
    // clang-format off
#define VEXO_SUIVANTE goto* etapes[static_cast<uint8_t>((++c)->sorte)]
#define VEXO_NOMBRE(adresse)                                                                                 \
    if (!genrenumerique(m[(adresse) - 2])) [[unlikely]]                                                      \
        return false
    // clang-format on
nombresuivant:
    if (o == bout) {
        if (tous ? chacun : un) {
            ptrinstr = t->suivant;
            lus.finir(f, base);
            return true;
        }
        if (candidat == derniercandidat) {
            ptrinstr = s.arret;
            lus.finir(f, base);
            return true;
        }
        t = f.enonces.data() + (*candidat & 0xFFFF);
        tous = (*candidat & toutes) != 0;
        ++candidat;
        o = operandes + t->premier;
        bout = o + t->nops;
        chacun = true;
        un = false;
        goto nombresuivant;
    }
    // (A function of a number before may have made the memory grow.)
    m = mem();
    if (o->tag != tagexpression) {
        if (!liresimple<false>(f, lus, *o, m, base))
            return false;
        goto lu;
    }
    x = f.expressions.data() + o->adresse;
    if (x->comparaison != 0) {
        const int r = lus.tient(f, *x, m, base);
        if (r < 0)
            return false;
        lus.v = r;
        lus.dernier = o;
        goto lu;
    }
    c = rapides + x->rapide;
    h = pile;
    haut = 0;
    goto* etapes[static_cast<uint8_t>(c->sorte)];
nombre:
    *h++ = haut;
    haut = c->valeur;
    VEXO_SUIVANTE;
variable:
    VEXO_NOMBRE(c->adresse);
    *h++ = haut;
    haut = valeurvariable(m, c->adresse);
    VEXO_SUIVANTE;
locale:
    *h++ = haut;
    haut = lire8(m, base + c->adresse);
    VEXO_SUIVANTE;
variablemoins:
    VEXO_NOMBRE(c->adresse);
    *h++ = haut;
    haut = -valeurvariable(m, c->adresse);
    VEXO_SUIVANTE;
localemoins:
    *h++ = haut;
    haut = -lire8(m, base + c->adresse);
    VEXO_SUIVANTE;
plus:
    haut = *--h + haut;
    VEXO_SUIVANTE;
moins:
    haut = *--h - haut;
    VEXO_SUIVANTE;
fois:
    haut = *--h * haut;
    VEXO_SUIVANTE;
divise:
    haut = *--h / haut;
    VEXO_SUIVANTE;
barre:
    --h;
    VEXO_SUIVANTE;
oppose:
    haut = -haut;
    VEXO_SUIVANTE;
fonction1:
    // ABS, the commonest, straight on.
    if (c->n == 4) {
        haut = std::fabs(haut);
        VEXO_SUIVANTE;
    }
    haut = fonctiondecodee(c->n, haut, 0);
    m = mem();
    VEXO_SUIVANTE;
fonction2:
    haut = fonctiondecodee(c->n, *--h, haut);
    m = mem();
    VEXO_SUIVANTE;
comparaison:
    haut = comparer(c->n, *--h, haut);
    VEXO_SUIVANTE;
element:
    // The indices: the ones under the top, then the top.
    if (c->n == 1) {
        a = placeelement1(m, c->adresse, haut);
    } else if (c->n == 2) {
        a = placegrille(m, c->adresse, *--h, haut);
    } else {
        double ix[3];
        const int n = c->n;
        h -= n - 1;
        for (int k = 0; k < n - 1; ++k)
            ix[k] = h[k];
        ix[n - 1] = haut;
        a = placeelement(m, c->adresse, n, ix);
    }
    if (a == 0)
        return false;
    haut = lire8(m, a);
    lus.t.adresse = a;
    lus.t.tableau = c->adresse;
    VEXO_SUIVANTE;
#define VEXO_JOINT(nom, calcul)                                                                              \
    nom##nombre : haut calcul c->valeur;                                                                     \
    VEXO_SUIVANTE;                                                                                           \
    nom##variable : VEXO_NOMBRE(c->index);                                                                   \
    haut calcul valeurvariable(m, c->index);                                                                 \
    VEXO_SUIVANTE;                                                                                           \
    nom##locale : haut calcul lire8(m, base + c->index);                                                     \
    VEXO_SUIVANTE;
    VEXO_OPERATEURS(VEXO_JOINT)
#undef VEXO_JOINT
fonction2nombre:
    haut = fonctiondecodee(c->n, haut, c->valeur);
    m = mem();
    VEXO_SUIVANTE;
restenombre:
    haut = restelitteral(haut, c->index, c->valeur);
    VEXO_SUIVANTE;
#define VEXO_COMPARE(nom, test)                                                                              \
    nom##nombre : haut = haut test c->valeur ? 1 : 0;                                                        \
    VEXO_SUIVANTE;
    VEXO_COMPARAISONS(VEXO_COMPARE)
#undef VEXO_COMPARE
elementnombre:
    i = c->valeur;
    goto elementjoint;
elementvariable:
    VEXO_NOMBRE(c->index);
    i = valeurvariable(m, c->index);
    goto elementjoint;
elementlocale:
    i = lire8(m, base + c->index);
elementjoint:
    a = placeelement1(m, c->adresse, i);
    if (a == 0)
        return false;
    *h++ = haut;
    haut = lire8(m, a);
    lus.t.adresse = a;
    lus.t.tableau = c->adresse;
    VEXO_SUIVANTE;
element2nombre:
    i = c->valeur;
    goto element2joint;
element2variable:
    VEXO_NOMBRE(c->index);
    i = valeurvariable(m, c->index);
    goto element2joint;
element2locale:
    i = lire8(m, base + c->index);
element2joint:
    // The first index is the value on top, which the element replaces.
    a = placegrille(m, c->adresse, haut, i);
    if (a == 0)
        return false;
    haut = lire8(m, a);
    lus.t.adresse = a;
    lus.t.tableau = c->adresse;
    VEXO_SUIVANTE;
#define VEXO_FONCTION(nom, numero)                                                                           \
    nom##variable : VEXO_NOMBRE(c->index);                                                                   \
    i = valeurvariable(m, c->index);                                                                         \
    goto nom##joint;                                                                                         \
    nom##locale : i = lire8(m, base + c->index);                                                             \
    goto nom##joint;                                                                                         \
    nom##variablemoins : VEXO_NOMBRE(c->index);                                                              \
    i = -valeurvariable(m, c->index);                                                                        \
    goto nom##joint;                                                                                         \
    nom##localemoins : i = -lire8(m, base + c->index);                                                       \
    nom##joint : haut = nom(haut, i);                                                                        \
    VEXO_SUIVANTE;
    VEXO_FONCTIONS_JOINTES(VEXO_FONCTION)
#undef VEXO_FONCTION
#undef VEXO_NOMBRE
#undef VEXO_SUIVANTE
fin:
    // What Lus::lire leaves after an expression.
    indtextetab = 0;
    adrtableau = x->elements ? lus.t.tableau : 0;
    lus.adr = destapres(*x, base, lus.adr, &lus.t);
    lus.v = haut;
    lus.dernier = o;
lu : {
    const bool n = nonnul(lus.v);
    chacun = chacun && n;
    un = un || n;
    ++o;
    goto nombresuivant;
}
}

} // namespace Vexo::rapide
