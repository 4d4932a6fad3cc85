// STACK J and K of the commonest shapes from their decoded statement, put
// in place of the direct routines stack.cpp installs, and L, R and S (the
// counts of stack 0 set, the search of its numbers) and F (the clearing) as
// decoded letters of their own. Their numbers are literals, variables or locals (a minus or
// not) or chains of a plain operand and at most three steps (`MOD(i * 7,
// 300) + 1`), worked out here as the run loop works such chains out; J's
// and S's place a numeric variable or local. Any other statement goes to
// the decoded road (OperandesDecodes), nothing changed. Each reads its
// operands in the handler's order and leaves the decoder's variables as
// the bytes leave them: those of its last operand, and after an expression
// read before it, adrtableau and indtextetab cleared.
// (A file of its own, compiled without cold parts and jump tables, its code
// in a section of its own that the link script lays after all the
// interpreter's code with the page offset of what follows kept: neither the
// run loop, the calls' sections, the handlers nor the sections after all
// other code move. It emits no copy of the run loop's inline routines,
// whose kept copy is the interpreter library's.)
#include <algorithm>
#include <cmath>
#include <string>

#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"

#define VEXO_PILE_COMPTES [[gnu::section("pile_comptes")]]
// F's clearing, in a section of its own laid after all the others.
#define VEXO_PILE_VIDAGE [[gnu::section("pile_vidage")]]

namespace Vexo
{

namespace
{

using stockage::apreslu;

// The mode and the position, read before the last operand, truncated; false,
// with nothing changed, for a shape left to the decoded road.
[[gnu::always_inline]] inline bool deux(const Forme& f, const Operande* o, const uint8_t* m, int32_t base,
                                        double& a, double& b, bool& expression)
{
    if (!stockage::nombrejoint(f, o[0], m, base, a, expression) ||
        !stockage::nombrejoint(f, o[1], m, base, b, expression))
        return false;
    a = std::trunc(a);
    b = std::trunc(b);
    return true;
}

// The place that reading the number operand o sets adrdest to, from `adr`
// before (o a shape that nombrejoint reads: no element).
[[gnu::always_inline]] inline int32_t adressede(const Forme& f, const Operande& o, int32_t base, int32_t adr)
{
    if (o.tag == tagexpression)
        return rapide::destapres(f.expressions[static_cast<std::size_t>(o.adresse)], base, adr, nullptr);
    return o.tag == tagvariable ? o.adresse : o.tag == taglocale ? base + o.adresse : adr;
}

// What they leave once read, before the last operand's reading: the two
// numbers in tabargs, as lirenombres keeps them, adrdest from the last one
// that names a place (unless the last operand names one: `dest`),
// adrtableau and indtextetab cleared after an expression.
[[gnu::always_inline]] inline void apresdeux(const Forme& f, const Operande* o, int32_t base, double a,
                                             double b, bool expression, bool dest)
{
    ++evenementsexternes;
    tabargs[0] = a;
    tabargs[1] = b;
    if (!dest)
        adrdest = adressede(f, o[1], base, adressede(f, o[0], base, adrdest));
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
}

// J: the number at the position (taken out in mode 1) into the place, a
// numeric variable or local, as rendrenombre writes it; `lu`: of a mode
// known to leave it, the number only read.
template <bool lu = false>
[[gnu::always_inline]] inline bool lirenombre(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    const Operande& d = o[2];
    double a, b;
    bool expression = false;
    if ((d.tag != taglocale && (d.tag != tagvariable || !rapide::genrenumerique(m[d.adresse - 2]))) ||
        !deux(f, o, m, base, a, b, expression)) [[unlikely]]
        return false;
    apresdeux(f, o, base, a, b, expression, true);
    // The place read as a number (its old value into valnum).
    apreslu(f, d, base,
            d.tag == taglocale ? rapide::lire8(m, base + d.adresse) : rapide::valeurvariable(m, d.adresse));
    ptrinstr = e.suivant;
    Pile& p = piles[0];
    double v = 0;
    const auto compte = static_cast<std::size_t>(p.nbnombres);
    if (compte > 0 && capacitepiles > 0) {
        ListePile<double>& l = p.nombres;
        const auto k = static_cast<std::size_t>(borner(b, 0, p.nbnombres));
        v = l[k];
        // numero(a, 0, 1) == 1 of a truncated number (NaN: no).
        if (!lu && a >= 1.0) {
            // The top slot goes (k may be 0 below a single item), or the
            // items above k move down one slot (slot 1's by the start of
            // the list moved up while no slot past the counts holds
            // anything).
            if (k == 1 && compte != 1 && !restespiles)
                retirerbase(l);
            else {
                if (compte != 1 && k != compte)
                    for (std::size_t i = k; i < compte; ++i)
                        l[i] = l[i + 1];
                l[compte] = 0;
            }
            --p.nbnombres;
        }
    }
    posernombre(d, v);
    if (d.tag == taglocale)
        adrlocale = 0;
    return true;
}

[[gnu::noinline]] VEXO_PILE_COMPTES bool lirenombrepile(const Forme& f, const Enonce& e, const Operande* o)
{
    return lirenombre(f, e, o);
}

// K: the number, read last, written at the position or inserted there; an
// insertion into a full list, which grows it, is the decoded road's.
[[gnu::noinline]] VEXO_PILE_COMPTES bool ecrirenombrepile(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    double a, b;
    bool expression = false;
    if (!deux(f, o, m, base, a, b, expression)) [[unlikely]]
        return false;
    Pile& p = piles[0];
    const bool insertion = a >= 1.0;
    if (insertion && p.nbnombres >= capacitepiles) [[unlikely]]
        return false;
    // The value worked out before anything is written (that changes nothing).
    const Operande& t = o[2];
    double v;
    bool calculee = false;
    if (!stockage::nombrejoint(f, t, m, base, v, calculee)) [[unlikely]]
        return false;
    apresdeux(f, o, base, a, b, expression, false);
    apreslu(f, t, base, v);
    ptrinstr = e.suivant;
    ListePile<double>& l = p.nombres;
    const auto k = static_cast<std::size_t>(borner(b, 0, p.nbnombres));
    if (insertion) [[unlikely]] {
        for (auto i = static_cast<std::size_t>(p.nbnombres) + 1; i > k; --i)
            l[i] = l[i - 1];
        ++p.nbnombres;
        l[k] = v;
    } else if (p.nbnombres > 0 && capacitepiles > 0)
        l[k] = v;
    return true;
}

// Its steps, for the routines of its commonest shape below (the same as
// ecrirenombrepile's, kept apart so that its code stays as it is); `pose`:
// of a mode known to be no insertion, the number only written.
template <bool pose = false>
[[gnu::always_inline]] inline bool ecrirenombre(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    double a, b;
    bool expression = false;
    if (!deux(f, o, m, base, a, b, expression)) [[unlikely]]
        return false;
    Pile& p = piles[0];
    const bool insertion = !pose && a >= 1.0;
    if (insertion && p.nbnombres >= capacitepiles) [[unlikely]]
        return false;
    // The value worked out before anything is written (that changes nothing).
    const Operande& t = o[2];
    double v;
    bool calculee = false;
    if (!stockage::nombrejoint(f, t, m, base, v, calculee)) [[unlikely]]
        return false;
    apresdeux(f, o, base, a, b, expression, false);
    apreslu(f, t, base, v);
    ptrinstr = e.suivant;
    ListePile<double>& l = p.nombres;
    const auto k = static_cast<std::size_t>(borner(b, 0, p.nbnombres));
    if (insertion) [[unlikely]] {
        for (auto i = static_cast<std::size_t>(p.nbnombres) + 1; i > k; --i)
            l[i] = l[i - 1];
        ++p.nbnombres;
        l[k] = v;
    } else if (p.nbnombres > 0 && capacitepiles > 0)
        l[k] = v;
    return true;
}

// The count of a list of stack 0 set to k, as the handler sets it: the
// slots it leaves or adds emptied (all of them for 0).
template <typename T> [[gnu::always_inline]] inline void fixercompte(ListePile<T>& v, int16_t& compte, int k)
{
    if (k == compte || capacitepiles == 0)
        return;
    const std::size_t debut = k == 0 ? 0 : static_cast<std::size_t>(std::min<int>(k, compte)) + 1;
    const auto fin = static_cast<std::size_t>(k == 0 ? capacitepiles : std::max<int>(k, compte));
    for (std::size_t i = debut; i <= fin; ++i)
        v[i] = T();
    compte = static_cast<int16_t>(k);
}

// L and R from their decoded form (the count a number): read and bounded
// as the bytes read it.
VEXO_PILE_COMPTES bool lettreLdecodee(const OperandesDecodes& o)
{
    fixercompte(piles[0].nombres, piles[0].nbnombres, static_cast<int>(o.lire(0, 0, capacitepiles, true)));
    return true;
}

VEXO_PILE_COMPTES bool lettreRdecodee(const OperandesDecodes& o)
{
    fixercompte(piles[0].textes, piles[0].nbtextes, static_cast<int>(o.lire(0, 0, capacitepiles, true)));
    return true;
}

VEXO_PILE_COMPTES void lettreLdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreLdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

VEXO_PILE_COMPTES void lettreRdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreRdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

// Their verified routines: the count read here, the other shapes (an
// expression that is no chain) to the decoded road.
[[gnu::always_inline]] inline bool compte(const Forme& f, const Enonce& e, const Operande* o, double& v)
{
    const int32_t base = baselocales;
    bool expression = false;
    if (!stockage::nombrejoint(f, o[0], rapide::mem(), base, v, expression)) [[unlikely]]
        return false;
    ++evenementsexternes;
    apreslu(f, o[0], base, v);
    ptrinstr = e.suivant;
    v = borner(std::trunc(v), 0, capacitepiles);
    return true;
}

VEXO_PILE_COMPTES bool lettreLverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    double v;
    if (!compte(f, e, o, v)) [[unlikely]]
        return false;
    Pile& p = piles[0];
    fixercompte(p.nombres, p.nbnombres, static_cast<int>(v));
    return true;
}

VEXO_PILE_COMPTES bool lettreRverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    double v;
    if (!compte(f, e, o, v)) [[unlikely]]
        return false;
    Pile& p = piles[0];
    fixercompte(p.textes, p.nbtextes, static_cast<int>(v));
    return true;
}

// S: the first slot of stack 0 from the start whose number passes the test
// (=, <, >, !=, <=, >= the number x: 0 to 5), 0 for none.
[[gnu::always_inline]] inline double chercher(double debut, double test, double x)
{
    const Pile& p = piles[0];
    const int compte = p.nbnombres;
    if (compte == 0 || capacitepiles == 0)
        return 0;
    const double* v = p.nombres.data();
    const auto cherche = [&](auto passe) {
        for (auto i = static_cast<int>(borner(debut, 0, compte)); i <= compte; ++i)
            if (passe(v[i]))
                return i;
        return 0;
    };
    switch (static_cast<int>(borner(test, 0, 5))) {
    case 0:
        return cherche([x](double y) { return y == x; });
    case 1:
        return cherche([x](double y) { return y < x; });
    case 2:
        return cherche([x](double y) { return y > x; });
    case 3:
        return cherche([x](double y) { return y != x; });
    case 4:
        return cherche([x](double y) { return y <= x; });
    default:
        return cherche([x](double y) { return y >= x; });
    }
}

// S from its decoded form (three numbers, a numeric place): the start and
// the test truncated into tabargs as lirenombres keeps them, the number
// read after them, the place written as rendrenombre writes it.
VEXO_PILE_COMPTES bool lettreSdecodee(const OperandesDecodes& o)
{
    const double a = std::trunc(o.lire(0)), b = std::trunc(o.lire(1));
    tabargs[0] = a;
    tabargs[1] = b;
    const double x = o.lire(2);
    o.rendre(3, chercher(a, b, x));
    return true;
}

VEXO_PILE_COMPTES void lettreSdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreSdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

// Its verified routine: the three numbers of the shapes nombrejoint reads,
// the place a numeric variable or local; any other statement to the
// decoded road.
VEXO_PILE_COMPTES bool lettreSverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    const Operande& d = o[3];
    double a, b, x;
    bool expression = false;
    if ((d.tag != taglocale && (d.tag != tagvariable || !rapide::genrenumerique(m[d.adresse - 2]))) ||
        !deux(f, o, m, base, a, b, expression) || !stockage::nombrejoint(f, o[2], m, base, x, expression))
        [[unlikely]]
        return false;
    apresdeux(f, o, base, a, b, expression, true);
    apreslu(f, d, base,
            d.tag == taglocale ? rapide::lire8(m, base + d.adresse) : rapide::valeurvariable(m, d.adresse));
    ptrinstr = e.suivant;
    posernombre(d, chercher(a, b, x));
    if (d.tag == taglocale)
        adrlocale = 0;
    return true;
}

// F: the lists of stack 0 (0 its numbers, 1 its texts, 2 both), of stack 1
// or 2 (3, 4), or of every stack (5) emptied, every slot, the counts 0; each
// text cleared where it lies, past the count only while a slot there may
// hold one (restespiles).

VEXO_PILE_VIDAGE void vider(Pile& p, bool nombres, bool textes)
{
    if (nombres) {
        std::fill(p.nombres.begin(), p.nombres.end(), 0.0);
        p.nbnombres = 0;
    }
    if (textes) {
        std::size_t fin = p.textes.size();
        if (!restespiles)
            fin = std::min(fin, static_cast<std::size_t>(p.nbtextes) + 1);
        for (std::size_t i = 0; i < fin; ++i)
            p.textes[i].clear();
        p.nbtextes = 0;
    }
}

VEXO_PILE_VIDAGE void viderpiles(int choix)
{
    if (capacitepiles == 0)
        return;
    if (choix <= 2)
        vider(piles[0], choix != 1, choix != 0);
    else if (choix <= 4)
        vider(piles[static_cast<std::size_t>(choix - 2)], true, true);
    else
        for (Pile& p : piles)
            vider(p, true, true);
}

// F from its decoded form (the choice a number), read and bounded as the
// bytes read it.
VEXO_PILE_VIDAGE bool lettreFdecodee(const OperandesDecodes& o)
{
    viderpiles(static_cast<int>(o.lire(0, 0, 5, true)));
    return true;
}

VEXO_PILE_VIDAGE void lettreFdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreFdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

// Its verified routine: the choice of the shapes nombrejoint reads, any
// other statement to the decoded road.
VEXO_PILE_VIDAGE bool lettreFverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    const int32_t base = baselocales;
    bool expression = false;
    double v;
    if (!stockage::nombrejoint(f, o[0], rapide::mem(), base, v, expression)) [[unlikely]]
        return false;
    ++evenementsexternes;
    apreslu(f, o[0], base, v);
    ptrinstr = e.suivant;
    viderpiles(static_cast<int>(borner(std::trunc(v), 0, 5)));
    return true;
}

// J and K of the commonest shape, a literal mode and a variable position
// (`STACK(J, 0, i, v)`, `STACK(K, 0, j, 1)`), read with their operands'
// kinds known; the others by the routines above.
#define VEXO_PILE_LITTERALES [[gnu::section("pile_litterales")]]

[[gnu::always_inline]] inline bool commune(const Operande* o)
{
    return o[0].tag == tagnombre && o[1].tag == tagvariable;
}

[[gnu::noinline]] VEXO_PILE_LITTERALES bool lirenombrepilecommune(const Forme& f, const Enonce& e,
                                                                  const Operande* o)
{
    if (commune(o) && o[2].tag == tagvariable) [[likely]]
        return lirenombre(f, e, o);
    return lirenombrepile(f, e, o);
}

[[gnu::noinline]] VEXO_PILE_LITTERALES bool ecrirenombrepilecommune(const Forme& f, const Enonce& e,
                                                                    const Operande* o)
{
    if (commune(o) && o[2].tag == tagnombre) [[likely]]
        return ecrirenombre(f, e, o);
    return ecrirenombrepile(f, e, o);
}

// J and K of those shapes whose literal mode leaves the items in place
// (below 1: its truncation is at least 1 just when it is), which only read
// or write the number: no register kept for the moves of the items that
// taking one out or inserting one makes, left to the routines above. (In a
// section of their own laid after all the others.)
#define VEXO_PILE_EN_PLACE [[gnu::section("pile_en_place")]]

VEXO_PILE_EN_PLACE bool lirenombrepilelue(const Forme& f, const Enonce& e, const Operande* o)
{
    if (commune(o) && o[2].tag == tagvariable && !(o[0].valeur >= 1.0)) [[likely]]
        return lirenombre<true>(f, e, o);
    return lirenombrepilecommune(f, e, o);
}

VEXO_PILE_EN_PLACE bool ecrirenombrepileposee(const Forme& f, const Enonce& e, const Operande* o)
{
    if (commune(o) && o[2].tag == tagnombre && !(o[0].valeur >= 1.0)) [[likely]]
        return ecrirenombre<true>(f, e, o);
    return ecrirenombrepilecommune(f, e, o);
}

} // namespace

VEXO_INSTALLATION void installerlettrescomptespile()
{
    const uint8_t code = octetinstr(Instr::STACK);
    if (const int i = lettredecodee(code, 'J'); i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)].verifiee = lirenombrepilelue;
    if (const int i = lettredecodee(code, 'K'); i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)].verifiee = ecrirenombrepileposee;
    installerlettredirecte(Instr::STACK, {execstack, 'L', "n", 1, 1, lettreLdecodee}, lettreLdirecte,
                           lettreLverifiee);
    installerlettredirecte(Instr::STACK, {execstack, 'R', "n", 1, 1, lettreRdecodee}, lettreRdirecte,
                           lettreRverifiee);
    installerlettredirecte(Instr::STACK, {execstack, 'S', "nnnd", 4, 4, lettreSdecodee}, lettreSdirecte,
                           lettreSverifiee);
    installerlettredirecte(Instr::STACK, {execstack, 'F', "n", 1, 1, lettreFdecodee}, lettreFdirecte,
                           lettreFverifiee);
}

} // namespace Vexo
