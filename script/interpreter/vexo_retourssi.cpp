// Returns on a condition run from their decoded statements, out of the run
// loop's file: RETURN E (when its number rounds to 0) and F (when its
// comparison holds), each with a text that the host shows when the run goes
// back to the caller, and RETURN C of plain operands (when its number is 0).
#include <algorithm>
#include <bit>
#include <cstring>

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_appelssi.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo::rapide
{

namespace
{

// retourtexte of a text that names a text variable or a local, or of the
// empty operand.
[[gnu::noinline]] bool retourvariable(const Forme& f, const Enonce& e, bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int nombres = e.nops - 1;
    const Operande& t = o[nombres];
    const uint8_t* m = mem();
    // The text is read after the numbers, which call no function that acts:
    // whether it can be read here is known before them.
    int32_t slot;
    if (!slottexte(m, t, slot))
        return false;
    if (e.cible == retourtextescompare) {
        // F's three plain numbers, as RETURN D's of that shape.
        if (!retourcomparant(f, e, rendre))
            return false;
    } else {
        const int32_t base = baselocales;
        Lus l(adrdest);
        for (int k = 0; k < nombres; ++k) {
            if (!l.lire(f, o[k], base))
                return false;
            if (e.lettre == 'F')
                tabargs[static_cast<std::size_t>(k)] = l.v;
        }
        // (A number rounds, halves to even, to 0 when it lies in [-0.5, 0.5].)
        rendre =
            e.lettre == 'E' ? l.v >= -0.5 && l.v <= 0.5 : comparercode(tabargs[0], tabargs[1], tabargs[2]);
        l.finir(f, base);
    }
    liretexte(f, m, t);
    ptrinstr = e.suivant;
    if (rendre)
        hotemoteur().afficherMessage(valtexte);
    return true;
}

// n bytes, 16 at most, from p to d.
[[gnu::always_inline]] inline void copiercourt(char* d, const char* p, std::size_t n)
{
    if (n >= 8) {
        uint64_t a, b;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
        std::memcpy(d, &a, 8);
        std::memcpy(d + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        std::memcpy(d, &a, 4);
        std::memcpy(d + n - 4, &b, 4);
    } else {
        for (std::size_t k = 0; k < n; ++k)
            d[k] = p[k];
    }
}

// Whether the comparison of code c (as comparercode reads it: truncated,
// kept to 0 .. 5) of x with y holds, the outcome's bit looked up in
// issuescodes.
[[gnu::always_inline]] inline bool comparerliteral(double c, double x, double y)
{
    const int k = c >= 0.0 && c < 6.0 ? static_cast<int>(c) : static_cast<int>(borner(tronquer(c), 0, 5));
    const unsigned issue = x < y ? 1u : x > y ? 4u : x == y ? 2u : 8u;
    return ((issuescodes >> (4 * k)) & issue) != 0;
}

// The host shown valtexte, the run going back.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_APRES_CODE)]] bool montrertexte()
{
    hotemoteur().afficherMessage(valtexte);
    return true;
}

// finlitteral's text, n bytes at p, when it does not fit in the room of
// the text before or the run goes back, the run on after the statement e.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool ecrirelong(const Enonce& e, const char* p,
                                                                 std::size_t n, bool rendre)
{
    ptrinstr = e.suivant;
    if (n <= valtexte.size() && n <= 16) {
        valtexte.resize(n);
        copiercourt(valtexte.data(), p, n);
    } else {
        valtexte.clear();
        valtexte.append(p, n);
    }
    if (rendre) [[unlikely]]
        return montrertexte();
    return true;
}

// The end of retourtexte of a literal text t, its numbers read: the
// decoder's variables as reading t leaves them (what the numbers left but
// the traces of an expression, indtextetab and adrtableau, replaced), the
// text copied into valtexte at each pass, as the bytes read it, and handed
// to the host when the run goes back. A text as long as the one before or
// shorter, the run going on, is written here with no call, so that the
// routine that ends here keeps no register across one; with `allonger` a
// longer one that fits in the string's room too, by its own append (F of
// three plain numbers: their reads keep registers already, and a guard
// that comes first in its block finds the shorter text of the guard after
// it at each pass).
template <bool allonger = false>
[[gnu::always_inline]] inline bool finlitteral(const Forme& f, const Enonce& e, const Operande& t,
                                               bool rendre)
{
    adrdest = t.pos + 1;
    effacerlecture();
    typeoperande = typelitteral;
    const char* p = f.textes.data() + t.texte.debut;
    const std::size_t n = t.texte.longueur;
    if (allonger && n > valtexte.size() && n <= valtexte.capacity() && !rendre) {
        valtexte.clear();
        valtexte.append(p, n);
        ptrinstr = e.suivant;
        return true;
    }
    if (n > valtexte.size() || n > 16 || rendre) [[unlikely]]
        return ecrirelong(e, p, n, rendre);
    // (The text of the pass before as long or longer, as when the same
    // guard writes it at each pass: cut to n, then written over.)
    valtexte.resize(n);
    copiercourt(valtexte.data(), p, n);
    ptrinstr = e.suivant;
    return true;
}

// RETURN F of three plain numbers (retourtextescompare) and a literal text.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool retourcomparelitteral(const Forme& f, const Enonce& e,
                                                                            bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    double v[3];
    for (int k = 0; k < 3; ++k) {
        const Operande& p = o[k];
        if (p.tag == tagvariable) {
            if (!genrenumerique(m[p.adresse - 2]))
                return false;
            v[k] = valeurvariable(m, p.adresse);
            v[k] = p.moins ? -v[k] : v[k];
        } else if (p.tag == taglocale) {
            v[k] = lire8(m, base + p.adresse);
            v[k] = p.moins ? -v[k] : v[k];
        } else {
            v[k] = p.tag == tagnombre ? p.valeur : 0;
        }
    }
    tabargs[0] = v[0];
    tabargs[1] = v[1];
    tabargs[2] = v[2];
    rendre = comparerliteral(v[0], v[1], v[2]);
    return finlitteral<true>(f, e, o[3], rendre);
}

// RETURN E and F of other numbers and a literal text.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool retourlu(const Forme& f, const Enonce& e, bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int nombres = e.nops - 1;
    const int32_t base = baselocales;
    Lus l(adrdest);
    for (int k = 0; k < nombres; ++k) {
        if (!l.lire(f, o[k], base))
            return false;
        if (e.lettre == 'F')
            tabargs[static_cast<std::size_t>(k)] = l.v;
    }
    // (A number rounds, halves to even, to 0 when it lies in [-0.5, 0.5].)
    rendre = e.lettre == 'E' ? l.v >= -0.5 && l.v <= 0.5 : comparercode(tabargs[0], tabargs[1], tabargs[2]);
    return finlitteral(f, e, o[nombres], rendre);
}

// The same, RETURN E of one expression of the short shapes without elements
// (retourtextecourt: `MOD(V1, 1000)`) worked out straight.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool retourlitteral(const Forme& f, const Enonce& e,
                                                                     bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const Expression& x = f.expressions[static_cast<std::size_t>(o[0].adresse)];
    double v;
    const int r = calculjointde<true>(f.rapides.data() + x.rapide, x.nombrerapide, baselocales, v);
    if (r < 0)
        return false;
    if (r == 0)
        return retourlu(f, e, rendre);
    indtextetab = 0;
    adrtableau = 0;
    rendre = v >= -0.5 && v <= 0.5;
    return finlitteral(f, e, o[1], rendre);
}

} // namespace

// RETURN E of a remainder of a plain operand by a whole literal
// (retourtextereste) and a literal text, defined last: the routines laid
// before retourtexte keep their places.
bool retourreste(const Forme& f, const Enonce& e, bool& rendre);

// A literal text (the message of most of these) has a road of its own.
[[gnu::section(VEXO_APRES_CODE)]] bool retourtexte(const Forme& f, const Enonce& e, bool& rendre)
{
    // (Tests, not a switch: a table of its jumps would lie among the
    // constants.)
    const uint16_t c = e.cible;
    if (c == (retourtextescompare | retourtextelitteral))
        return retourcomparelitteral(f, e, rendre);
    if (c == (retourtextecourt | retourtextelitteral))
        return retourlitteral(f, e, rendre);
    if (c == retourtextelitteral)
        return retourlu(f, e, rendre);
    if (c == (retourtextereste | retourtextelitteral))
        return retourreste(f, e, rendre);
    return retourvariable(f, e, rendre);
}

// RETURN C and G of the numbers that retoursjoints tells (defined last):
// C of its one number, G of any count.
bool retourjointun(const Forme& f, const Enonce& e, bool& rendre);
bool retourparjoints(const Forme& f, const Enonce& e, bool& rendre);

// Their roads when each of their numbers (C's one number, G's after its
// flag) is a remainder of a local or a named variable by a whole literal
// (`MOD(V1, 3)`), of the bit `restes` of their Enonce::court (defined
// last, in a section of their own after the others: the routines before
// them keep their places).
inline constexpr uint8_t restes = 2;
uint8_t retoursrestes(const Forme& f, const Enonce& e);
bool retourresteun(const Forme& f, const Enonce& e, bool& rendre);
bool retourrestes(const Forme& f, const Enonce& e, bool& rendre);
// G whose numbers after its flag are each such a remainder compared with a
// literal (`MOD(V1, 4) = 0`): the bits `restes` and `restescompares` of
// its Enonce::court, a road of its own (defined last, in a section of its
// own after all the others).
inline constexpr uint8_t restescompares = 4;
uint8_t retoursrestescompares(const Forme& f, const Enonce& e);
bool retourrestescompares(const Forme& f, const Enonce& e, bool& rendre);

// RETURN C of plain operands (vexo_tenus.h).
bool retournulplain(const Forme& f, const Enonce& e, bool& rendre)
{
    if (e.cible == retoursjoints) [[likely]]
        return e.lettre == 'C' ? retourjointun(f, e, rendre) : retourparjoints(f, e, rendre);
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    double v = 0;
    for (int k = 0; k < e.nops; ++k) {
        if (!lireplat(o[k], m, base, v, adr))
            return false;
    }
    const Traces t;
    apreslecture(f, o[e.nops - 1], base, v, &t);
    adrdest = adr;
    rendre = v == 0;
    ptrinstr = e.suivant;
    return true;
}

[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool retournulun(const Forme& f, const Enonce& e,
                                                                  bool& rendre)
{
    const Operande& p = f.operandes[e.premier];
    int32_t adr = adrdest;
    const int32_t base = baselocales;
    double v;
    if (!lireplat(p, mem(), base, v, adr))
        return false;
    apresplat(p, base, v);
    adrdest = adr;
    rendre = v == 0;
    ptrinstr = e.suivant;
    return true;
}

[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool retourcodeconnu(const Forme& f, const Enonce& e,
                                                                      bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    double x, y;
    if (!lireplat(o[1], m, base, x, adr) || !lireplat(o[2], m, base, y, adr))
        return false;
    tabargs[0] = o[0].valeur;
    tabargs[1] = x;
    tabargs[2] = y;
    apresplat(o[2], base, y);
    adrdest = adr;
    const unsigned issue = x < y ? 1u : x > y ? 4u : x == y ? 2u : 8u;
    rendre = (e.court & issue) != 0;
    ptrinstr = e.suivant;
    return true;
}

// Whether the comparison of bits `comparaison` (Expression::comparaison) of
// h with l holds: 1 or 0.
[[gnu::always_inline]] inline int tient(uint8_t comparaison, double h, double l)
{
    const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
    return (comparaison & issue) != 0 ? 1 : 0;
}

[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool retourdeuxlocalesde(const Forme& f, const Enonce& e,
                                                                          bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const PasCalcul* a = f.rapides.data() + o[1].expression.rapide;
    const PasCalcul* b = f.rapides.data() + o[2].expression.rapide;
    const Expression& x = f.expressions[static_cast<std::size_t>(o[1].adresse)];
    const Expression& y = f.expressions[static_cast<std::size_t>(o[2].adresse)];
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    const int ra = tient(x.comparaison, lire8(m, base + a[0].adresse), a[1].valeur);
    const int rb = tient(y.comparaison, lire8(m, base + b[0].adresse), b[1].valeur);
    const Traces t;
    apresexpression(y, base, rb, &t);
    indtextetab = 0;
    adrvariable = 0;
    nomtableau = false;
    typeoperande = typeexpression;
    adrdest = base + b[0].adresse;
    rendre = e.court ? ra + rb == 2 : ra + rb != 0;
    ptrinstr = e.suivant;
    return true;
}

namespace
{

// Whether the remainder by the whole literal of the step c (MOD's, as
// restelitteral works it out) of the whole number e is 0, without
// dividing; restenul's of h: false when h is no 32-bit whole number once
// rounded (MOD then gives its divisor, which is not 0). With |d| = 2^k q,
// q odd, and u = |e| (2^31 at most), u * q's
// inverse turned right by k bits is u / |d| when |d| divides u, and
// otherwise more than 2^31 / |d| (past its top bits, or too great for a
// multiple of q).
[[gnu::always_inline]] inline bool restenulentier(int32_t e, const PasCalcul& c)
{
    const uint32_t u = e < 0 ? 0u - static_cast<uint32_t>(e) : static_cast<uint32_t>(e);
    // (A number and its negation end in as many zero bits.)
    const int64_t d = c.index;
    const uint32_t y =
        std::rotr(u * static_cast<uint32_t>(c.adresse), std::countr_zero(static_cast<uint32_t>(c.index)));
    return y * static_cast<uint64_t>(d < 0 ? -d : d) <= 0x80000000u;
}
[[gnu::always_inline]] inline bool restenul(double h, const PasCalcul& c)
{
    int32_t e;
    if (!entier32(h, e))
        return false;
    return restenulentier(e, c);
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool retourreste(const Forme& f, const Enonce& e,
                                                                  bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const Expression& x = f.expressions[static_cast<std::size_t>(o[0].adresse)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    double h;
    if (operandeplain<true>(c[0], mem(), baselocales, h) <= 0)
        return false;
    indtextetab = 0;
    adrtableau = 0;
    rendre = restenul(h, c[1]);
    return finlitteral(f, e, o[1], rendre);
}

[[gnu::section(VEXO_APPELS_CALCULES)]] bool nombrejoint(const Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return o.tag == tagnombre || o.tag == tagvariable || o.tag == taglocale || o.tag == 0;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    if (x.comparaison != 0)
        return true;
    // A chain of a plain operand and at most two steps joined to theirs
    // (an operator, MOD by a whole literal, a comparison with a literal),
    // which calculjointde works out whole.
    if (!x.chaine || x.elements || x.effets || x.nombrerapide < 2 || x.nombrerapide > 4)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    if (c[0].sorte != Calcul::nombre && c[0].sorte != Calcul::variable && c[0].sorte != Calcul::locale)
        return false;
    for (int k = 1; k + 1 < x.nombrerapide; ++k) {
        if (!pasjoignant(c[k].sorte))
            return false;
    }
    return c[x.nombrerapide - 1].sorte == Calcul::fin;
}

namespace
{
// e of the shape retourcompareseul marked so, when it is of it.
[[gnu::noinline, gnu::section(VEXO_RETOURS_MARQUES)]] void marquerretourcompare(const Forme& f, Enonce& e)
{
    const Operande& o = f.operandes[e.premier + e.nops - 1];
    if (e.nops != (e.lettre == 'G' ? 2 : 1) || o.tag != tagexpression)
        return;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    auto entre = [](Calcul s, Calcul a, Calcul b) { return s >= a && s <= b; };
    if (!x.effets && x.nombrerapide == 3 && entre(c[0].sorte, Calcul::elementnombre, Calcul::elementlocale) &&
        entre(c[1].sorte, Calcul::egalnombre, Calcul::supegalnombre) && c[2].sorte == Calcul::fin) {
        // The element compared with a literal: the bits of each comparison,
        // four to one in the order of VEXO_COMPARAISONS (=, <>, <, >, <=, >=).
        const auto j = static_cast<unsigned>(c[1].sorte) - static_cast<unsigned>(Calcul::egalnombre);
        e.cible = retourcompareseul;
        e.court = static_cast<uint8_t>(((0x6341d2u >> (4 * j)) & 0xF) | retourelementlitteral);
        return;
    }
    if (e.lettre == 'C' && !x.effets && (x.nombrerapide == 2 || x.nombrerapide == 3) &&
        entre(c[0].sorte, Calcul::elementnombre, Calcul::elementlocale) &&
        (x.nombrerapide == 2 || entre(c[1].sorte, Calcul::plusnombre, Calcul::diviselocale)) &&
        c[x.nombrerapide - 1].sorte == Calcul::fin) {
        // The element alone, or with one operator joined to its operand.
        e.cible = retourcompareseul;
        e.court = retourelementjoint;
        return;
    }
    if (x.effets || x.nombrerapide != 4 || c[2].sorte != Calcul::comparaison || c[3].sorte != Calcul::fin)
        return;
    const bool plat0 = entre(c[0].sorte, Calcul::nombre, Calcul::locale);
    const bool plat1 = entre(c[1].sorte, Calcul::nombre, Calcul::locale);
    uint8_t court;
    if (plat0 && plat1) {
        if (x.elements || x.cotes == 0)
            return;
        court = static_cast<uint8_t>(x.cotes | retourcotesplats);
    } else {
        const bool element0 = entre(c[0].sorte, Calcul::elementnombre, Calcul::elementlocale);
        const bool element1 = entre(c[1].sorte, Calcul::elementnombre, Calcul::elementlocale);
        if (!(element0 && plat1) && !(plat0 && element1))
            return;
        // The outcomes of each comparison byte from 0xE0 on, four bits a
        // byte (0xE0 <>, 0xE7 =, 0xE9 <, 0xEA >, 0xEB <=, 0xEC >=).
        const unsigned code = static_cast<unsigned>(c[2].n) - 0xE0u;
        court = static_cast<uint8_t>(code < 13 ? (0x6'3410'2000'000DULL >> (4 * code)) & 0xF : 0u);
        if (court == 0)
            return;
        if (element1)
            court |= retourelementapres;
    }
    e.cible = retourcompareseul;
    e.court = court;
}
} // namespace

[[gnu::section(VEXO_APPELS_CALCULES)]] void marquerretoursjoints(const Forme& f, Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const bool teste = e.lettre == 'G';
    for (int k = teste ? 1 : 0; k < e.nops; ++k) {
        if (!nombrejoint(f, o[k]))
            return marquerretourcompare(f, e);
    }
    e.aux = retournul;
    e.cible = retoursjoints;
    e.court = teste && borner(std::trunc(o[0].valeur), 0, 1) == 1 ? 1 : 0;
    e.court |= retoursrestes(f, e);
}

namespace
{
// Each number read as retoursi reads it, a comparison as whether it holds,
// a chain of joined steps by calculjointde, in the order of the statement;
// RETURN C back when the last one is 0, G when all (its Enonce::court's
// bit 1) or one of those after its flag are not 0 (nonnul); the decoder's variables as the last one
// leaves them. False, nothing changed, when a named variable holds no
// number. Of N numbers after G's flag (0: any count).
template <int N>
[[gnu::always_inline]] inline bool retourjointsde(const Forme& f, const Enonce& e, bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    const bool teste = e.lettre == 'G';
    int32_t adr = adrdest;
    bool chacun = true, un = false, expression = false;
    double v = 0;
    const int premier = teste ? 1 : 0;
    const int fin = N > 0 ? premier + N : e.nops;
#pragma GCC unroll 2
    for (int k = premier; k < fin; ++k) {
        const Operande& p = o[k];
        if (p.tag == tagexpression) {
            const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
            const PasCalcul* c = f.rapides.data() + p.expression.rapide;
            expression = true;
            if (x.comparaison != 0) {
                if (c->sorte != Calcul::nombre)
                    adr = c->sorte == Calcul::locale ? base + c->adresse : c->adresse;
                const int r = tientcomparaison(c, x.comparaison, m, base);
                if (r < 0)
                    return false;
                v = r;
            } else {
                if (calculjointde<true>(c, x.nombrerapide, base, v) <= 0)
                    return false;
                adr = destapres(x, base, adr, nullptr);
            }
        } else if (!lireplat(p, m, base, v, adr)) {
            return false;
        }
        const bool tenu = nonnul(v);
        chacun = chacun && tenu;
        un = un || tenu;
    }
    apresnombres(f, o[fin - 1], base, v, adr, expression);
    rendre = teste ? ((e.court & 1) != 0 ? chacun : un) : v == 0;
    ptrinstr = e.suivant;
    return true;
}

// G of two numbers after its flag, the commonest guard, by its own copy.
// (Not templates: the compiler puts each instance of one in a section of
// its own.)
[[gnu::noinline, gnu::section(VEXO_APPELS_CALCULES)]] bool retourjointsdeux(const Forme& f, const Enonce& e,
                                                                            bool& rendre)
{
    return retourjointsde<2>(f, e, rendre);
}
} // namespace

[[gnu::noinline, gnu::section(VEXO_APPELS_CALCULES)]] bool retourjointun(const Forme& f, const Enonce& e,
                                                                         bool& rendre)
{
    if (e.court & restes)
        return retourresteun(f, e, rendre);
    return retourjointsde<1>(f, e, rendre);
}

[[gnu::noinline, gnu::section(VEXO_APPELS_CALCULES)]] bool retourparjoints(const Forme& f, const Enonce& e,
                                                                           bool& rendre)
{
    if (e.court & restes) [[likely]]
        return retourrestes(f, e, rendre);
    if (e.nops == 3)
        return retourjointsdeux(f, e, rendre);
    return retourjointsde<0>(f, e, rendre);
}

// The roads of RETURN C and G of remainders, after all the interpreter's
// other code (cmake/interprete.ld).
#define VEXO_RETOURS_RESTES "vexo.retours_restes"

namespace
{

// Whether o is a remainder of a local or a named variable by a whole
// literal other than 0 and -1 (the steps Calcul::locale or
// Calcul::variable, Calcul::restenombre, Calcul::fin), which leaves
// adrlocale 0 (its last term is no local) and adrdest the place it names,
// a named variable's or a local's.
[[gnu::section(VEXO_RETOURS_RESTES)]] bool restejoint(const Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    if (x.comparaison != 0 || !x.chaine || x.elements || x.effets || x.nombrerapide != 3)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    return (c[0].sorte == Calcul::locale || c[0].sorte == Calcul::variable) &&
           c[1].sorte == Calcul::restenombre && c[2].sorte == Calcul::fin && x.locale == Apres::aucune &&
           (x.dest == Apres::connue || x.dest == Apres::locale);
}

// adrdest after the remainder x (restejoint): the place it names.
[[gnu::always_inline]] inline int32_t destreste(const Expression& x, int32_t base)
{
    return x.dest == Apres::locale ? base + x.placedest : x.placedest;
}

// The remainder o (restejoint) in v, as calculjointde works it out: false,
// nothing changed, when its named variable holds no number.
[[gnu::always_inline]] inline bool lirereste(const Forme& f, const Operande& o, const uint8_t* m,
                                             int32_t base, double& v)
{
    const PasCalcul* c = f.rapides.data() + o.expression.rapide;
    double h;
    if (c[0].sorte == Calcul::locale) {
        h = lire8(m, base + c[0].adresse);
    } else {
        if (!genrenumerique(m[c[0].adresse - 2]))
            return false;
        h = valeurvariable(m, c[0].adresse);
    }
    v = restelitteral(h, c[1].index, c[1].valeur);
    return true;
}

// The decoder's variables after the numbers of such a RETURN, as
// apresnombres leaves them: the last one a remainder of value v, adr the
// place that they named.
[[gnu::always_inline]] inline void apresrestes(double v, int32_t adr)
{
    indtextetab = 0;
    adrtableau = 0;
    adrlocale = 0;
    indtexte = 0;
    numnom = 0;
    valnum = v;
    adrvariable = 0;
    nomtableau = false;
    typeoperande = typeexpression;
    adrdest = adr;
}

// RETURN G of remainders, of N numbers after its flag (0: any count).
template <int N>
[[gnu::always_inline]] inline bool retourrestesde(const Forme& f, const Enonce& e, bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    const int fin = N > 0 ? 1 + N : e.nops;
    bool chacun = true, un = false;
    double v = 0;
#pragma GCC unroll 2
    for (int k = 1; k < fin; ++k) {
        if (!lirereste(f, o[k], m, base, v))
            return false;
        const bool tenu = nonnul(v);
        chacun = chacun && tenu;
        un = un || tenu;
    }
    // (Each of them names a place: adrdest the last one's.)
    apresrestes(v, destreste(f.expressions[static_cast<std::size_t>(o[fin - 1].adresse)], base));
    rendre = (e.court & 1) != 0 ? chacun : un;
    ptrinstr = e.suivant;
    return true;
}

} // namespace

// The road of RETURN G of remainders compared with literals, after all the
// interpreter's other code (cmake/interprete.ld): the routines before it
// keep their places.
#define VEXO_RETOURS_COMPARES "vexo.retours_compares"

namespace
{

// Whether o is a remainder as restejoint tells compared with a literal
// (the steps Calcul::locale or Calcul::variable, Calcul::restenombre, a
// comparison with a literal, Calcul::fin), which leaves the decoder's
// variables as the remainder alone would.
[[gnu::section(VEXO_RETOURS_COMPARES)]] bool restecompare(const Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    if (x.comparaison != 0 || !x.chaine || x.elements || x.effets || x.nombrerapide != 4)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    return (c[0].sorte == Calcul::locale || c[0].sorte == Calcul::variable) &&
           c[1].sorte == Calcul::restenombre && c[2].sorte >= Calcul::egalnombre &&
           c[2].sorte <= Calcul::supegalnombre && c[3].sorte == Calcul::fin && x.locale == Apres::aucune &&
           (x.dest == Apres::connue || x.dest == Apres::locale);
}

// RETURN G of remainders compared with literals, of N numbers after its
// flag (0: any count): each comparison 1 or 0 as the chain's steps work it
// out (pasjoint), in the order of the statement.
template <int N>
[[gnu::always_inline]] inline bool retourrestescomparesde(const Forme& f, const Enonce& e, bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    const int fin = N > 0 ? 1 + N : e.nops;
    bool chacun = true, un = false;
    double v = 0;
#pragma GCC unroll 2
    for (int k = 1; k < fin; ++k) {
        const PasCalcul* c = f.rapides.data() + o[k].expression.rapide;
        double h;
        if (c[0].sorte == Calcul::locale) {
            h = lire8(m, base + c[0].adresse);
        } else {
            if (!genrenumerique(m[c[0].adresse - 2]))
                return false;
            h = valeurvariable(m, c[0].adresse);
        }
        h = restelitteral(h, c[1].index, c[1].valeur);
        // The outcome's bit, then the bits that each comparison holds for,
        // four to a comparison in the order of VEXO_COMPARAISONS (==, !=,
        // <, >, <=, >=; a NaN unordered).
        const double l = c[2].valeur;
        const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
        const auto j = static_cast<unsigned>(c[2].sorte) - static_cast<unsigned>(Calcul::egalnombre);
        const bool tenu = ((0x6341d2u >> (4 * j)) & issue) != 0;
        v = tenu ? 1 : 0;
        chacun = chacun && tenu;
        un = un || tenu;
    }
    apresrestes(v, destreste(f.expressions[static_cast<std::size_t>(o[fin - 1].adresse)], base));
    rendre = (e.court & 1) != 0 ? chacun : un;
    ptrinstr = e.suivant;
    return true;
}

// Of one number after its flag, the commonest guard, by its own copy
// (whose registers the others' do not cost it).
[[gnu::noinline, gnu::section(VEXO_RETOURS_COMPARES)]] bool
retourrestescompareun(const Forme& f, const Enonce& e, bool& rendre)
{
    return retourrestescomparesde<1>(f, e, rendre);
}
// Of more.
[[gnu::noinline, gnu::section(VEXO_RETOURS_COMPARES)]] bool
retourrestescomparesplus(const Forme& f, const Enonce& e, bool& rendre)
{
    return e.nops == 3 ? retourrestescomparesde<2>(f, e, rendre) : retourrestescomparesde<0>(f, e, rendre);
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_RETOURS_COMPARES)]] bool
retourrestescompares(const Forme& f, const Enonce& e, bool& rendre)
{
    return e.nops == 2 ? retourrestescompareun(f, e, rendre) : retourrestescomparesplus(f, e, rendre);
}

[[gnu::noinline, gnu::section(VEXO_RETOURS_COMPARES)]] uint8_t retoursrestescompares(const Forme& f,
                                                                                     const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    return e.nops >= 2 &&
                   std::all_of(o + 1, o + e.nops, [&f](const Operande& p) { return restecompare(f, p); })
               ? restes | restescompares
               : 0;
}

[[gnu::section(VEXO_RETOURS_RESTES)]] uint8_t retoursrestes(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.lettre == 'C')
        return e.nops == 1 && restejoint(f, o[0]) ? restes : 0;
    return std::all_of(o + 1, o + e.nops, [&f](const Operande& p) { return restejoint(f, p); })
               ? restes
               : retoursrestescompares(f, e);
}

[[gnu::noinline, gnu::section(VEXO_RETOURS_RESTES)]] bool retourresteun(const Forme& f, const Enonce& e,
                                                                        bool& rendre)
{
    const Operande& o = f.operandes[e.premier];
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const int32_t base = baselocales;
    double v;
    if (!lirereste(f, o, mem(), base, v))
        return false;
    apresrestes(v, destreste(x, base));
    rendre = v == 0;
    ptrinstr = e.suivant;
    return true;
}

[[gnu::noinline, gnu::section(VEXO_RETOURS_RESTES)]] bool retourrestes(const Forme& f, const Enonce& e,
                                                                       bool& rendre)
{
    if (e.court & restescompares)
        return retourrestescompares(f, e, rendre);
    return e.nops == 3 ? retourrestesde<2>(f, e, rendre) : retourrestesde<0>(f, e, rendre);
}

// The inverse modulo 2^32 of the odd part of the divisor of the remainder
// step c, into its PasCalcul::adresse (restenulentier). (Each step of
// Newton's doubles the bits right: an odd q is its own inverse modulo 8.)
[[gnu::section(VEXO_APPELS_RESTES)]] static void poserinverse(PasCalcul& c)
{
    const uint32_t d = c.index < 0 ? 0u - static_cast<uint32_t>(c.index) : static_cast<uint32_t>(c.index);
    const uint32_t q = d >> std::countr_zero(d);
    uint32_t inverse = q;
    for (int k = 0; k < 4; ++k)
        inverse *= 2u - q * inverse;
    c.adresse = static_cast<int32_t>(inverse);
}

namespace
{

// Enonce::court of a CALL F of the shape testesrestes, for its number
// tested j (0 or 1): this bit shifted by j when its test needs only
// whether its remainder is 0 (a remainder alone, the first one; a remainder
// compared, = or <>, with 0), and with it this one shifted by j when the
// test holds on 0 (=).
inline constexpr uint8_t restezero = 8;
inline constexpr uint8_t restezerotient = 32;

// The remainder step c[1] of h, then (of four steps) its comparison c[2]
// with a literal, as pasjoint works them out; `entier` and n tell whether
// h is a 32-bit whole number once rounded (entier32) and which.
[[gnu::always_inline]] inline double restecompte(const PasCalcul* c, bool entier, int32_t n)
{
    const double r = entier ? static_cast<double>(n % c[1].index) : c[1].valeur;
    if (c[2].sorte == Calcul::fin)
        return r;
    // The bits that each comparison holds for, four to a comparison in the
    // order of VEXO_COMPARAISONS (==, !=, <, >, <=, >=; a NaN unordered).
    const double l = c[2].valeur;
    const unsigned issue = r < l ? 1u : r > l ? 4u : r == l ? 2u : 8u;
    const auto j = static_cast<unsigned>(c[2].sorte) - static_cast<unsigned>(Calcul::egalnombre);
    return ((0x6341d2u >> (4 * j)) & issue) != 0 ? 1 : 0;
}

// Whether the remainder o (restejoint, restecompare) is tested by whether
// it is 0 alone, the first of two (restezero), and on which outcome.
[[gnu::section(VEXO_APPELS_RESTES)]] uint8_t restezerode(const Forme& f, const Operande& o, int j)
{
    const PasCalcul* c = f.rapides.data() + o.expression.rapide;
    if (c[2].sorte == Calcul::fin)
        return j == 0 ? static_cast<uint8_t>(restezero << j) : 0;
    if ((c[2].sorte != Calcul::egalnombre && c[2].sorte != Calcul::differentnombre) || c[2].valeur != 0)
        return 0;
    const int tient = c[2].sorte == Calcul::egalnombre ? restezerotient : 0;
    return static_cast<uint8_t>((restezero | tient) << j);
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_APPELS_RESTES)]] uint8_t testesrestesde(Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    constexpr int entetes = 3;
    if (e.sorte != Sorte::callF || e.nops != entetes + 2 ||
        !std::all_of(o + entetes, o + e.nops,
                     [&f](const Operande& n) { return restejoint(f, n) || restecompare(f, n); }))
        return 0;
    uint8_t c = testesrestes;
    for (int j = 0; j < 2; ++j) {
        poserinverse(f.rapides[static_cast<std::size_t>(o[entetes + j].expression.rapide) + 1]);
        c |= restezerode(f, o[entetes + j], j);
    }
    return c;
}

namespace
{

// testesplatstenus<entetes, entetes + 2, true> of a CALL F (entetes 3) of
// the shape testesrestes: its two remainders read in turn (-1, nothing
// changed, when a named variable holds no number), each tested as the
// chain's steps test it; what was read in c; 1 when the call is to be
// made, else 0, the statement's reads left as that routine leaves them.
template <int entetes>
[[gnu::always_inline]] inline int testesrestestenus(const Forme& f, const Enonce& e, const Operande* o,
                                                    Conditionlue& c)
{
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    bool tenus[2];
    double v = 0;
#pragma GCC unroll 2
    for (int j = 0; j < 2; ++j) {
        const PasCalcul* s = f.rapides.data() + o[entetes + j].expression.rapide;
        double h;
        if (s[0].sorte == Calcul::locale) {
            h = lire8(m, base + s[0].adresse);
        } else {
            if (!genrenumerique(m[s[0].adresse - 2]))
                return -1;
            h = valeurvariable(m, s[0].adresse);
        }
        int32_t n = 0;
        const bool entier = entier32(h, n);
        if (entier && (e.court & (restezero << j)) != 0) {
            // (The first one's value is left to no one; a comparison's is
            // its outcome.)
            tenus[j] = restenulentier(n, s[1]) == ((e.court & (restezerotient << j)) != 0);
            v = tenus[j] ? 1 : 0;
        } else {
            v = restecompte(s, entier, n);
            tenus[j] = !(v > -1 && v < 1);
        }
    }
    // (Each names a place, a local's or a named variable's: adrdest the
    // last one's.)
    const int32_t adr = destreste(f.expressions[static_cast<std::size_t>(o[entetes + 1].adresse)], base);
    c = Conditionlue{v, 0, adr, true};
    if ((e.cible & 1) != 0 ? tenus[0] && tenus[1] : tenus[0] || tenus[1])
        return 1;
    for (int k = 0; k < entetes; ++k)
        tabargs[static_cast<std::size_t>(k)] = o[k].valeur;
    apresrestes(v, adr);
    ptrinstr = e.suivant;
    return 0;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_APPELS_RESTES)]] int testesrestesF(const Forme& f, const Enonce& e,
                                                                      const Operande* o, Conditionlue& c)
{
    return testesrestestenus<3>(f, e, o, c);
}

} // namespace Vexo::rapide
