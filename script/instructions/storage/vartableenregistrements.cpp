// VARTABLE H, I and M run from their decoded statement on roads of their
// own when their numbers are plain (literals, numeric variables, locals) or
// short chains of joined steps, I's place a numeric variable or local and
// M's a named text variable: M's numbers truncated into tabargs, its place
// read in text mode, its old text into valtexte and the record written
// there, each as its verified routine does them, the two texts copied in
// place rather than swapped; H's whole values written as their digits, I's
// records of digits read straight. Any other statement of theirs goes to
// the routine installed before (M's verified routine, H's and I's direct
// ones once their numbers are checked: H and I are verified routines too,
// which spares the run loop its own check of each number). (A file of its
// own, its code in a section that the link script lays after the
// interpreter's code, ending at the page offset of what follows: those
// routines, the handlers and the calls' sections keep their places.)
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/text/numbers.h"
#include "script/instructions/outils.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"

#define VARTABLE_ENREGISTREMENTS [[gnu::section("vartable_enregistrements")]]

namespace Vexo
{

namespace
{

// M's verified routine and H's and I's direct routines, which take the
// statements this file does not.
LettreVerifiee mverifiee = nullptr;
LettreDirecte hdirecte = nullptr;
LettreDirecte idirecte = nullptr;

// The record of the table and record numbers t and i, both whole already:
// the table clamped to 0 .. 9, a negative record read as record 0, a
// record past 32 bits as record 0; nullptr for an absent table or a record
// past the last.
[[gnu::always_inline]] inline const std::string* enregistrement(double t, double i)
{
    const std::vector<std::string>& table = tablesvar[static_cast<std::size_t>(borner(t, 0, 9))];
    const int32_t dernier = table.empty() ? -1 : static_cast<int32_t>(table.size() - 2);
    const int32_t k = i >= -2147483648.0 && i <= 2147483647.0 ? static_cast<int32_t>(i) : 0;
    if (dernier < 0 || k > dernier)
        return nullptr;
    return &table[static_cast<std::size_t>(k < 0 ? 0 : k)];
}

// The record of the table and record numbers t and i as enregistrement
// finds it from their whole parts, their fractions dropped by the
// conversions: a table number clamped first (NaN as 0); a record number
// below 0 (NaN too), or whose whole part does not fit 32 bits, is record
// 0, as enregistrement reads both. (Bounds of constants the program holds
// already: a new one moved the read-only data after it.)
[[gnu::always_inline]] inline std::string* enregistrementfractions(double t, double i)
{
    const std::size_t n = t > 0 ? (t < 9 ? static_cast<std::size_t>(t) : 9) : 0;
    std::vector<std::string>& table = tablesvar[n];
    const int32_t dernier = table.empty() ? -1 : static_cast<int32_t>(table.size() - 2);
    const int64_t w = i >= 0 && i < 1e15 ? static_cast<int64_t>(i) : 0;
    const int32_t k = w <= 2147483647 ? static_cast<int32_t>(w) : 0;
    if (dernier < 0 || k > dernier)
        return nullptr;
    return &table[static_cast<std::size_t>(k)];
}

// n bytes from s (another text's) written into d: over its own bytes when
// it holds as many or more, a short run by a few moves of whole words.
[[gnu::always_inline]] inline void copier(std::string& d, const char* s, std::size_t n)
{
    if (n > d.size() || n > 16) {
        d.assign(s, n);
        return;
    }
    char* p = d.data();
    if (n >= 8) {
        uint64_t a, b;
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + n - 8, 8);
        std::memcpy(p, &a, 8);
        std::memcpy(p + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, s, 4);
        std::memcpy(&b, s + n - 4, 4);
        std::memcpy(p, &a, 4);
        std::memcpy(p + n - 4, &b, 4);
    } else if (n > 0) {
        p[0] = s[0];
        p[n / 2] = s[n / 2];
        p[n - 1] = s[n - 1];
    }
    d.resize(n);
}

VARTABLE_ENREGISTREMENTS bool lettreMlue(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    const Operande& p = o[2];
    double t, i;
    bool expression = false;
    if (p.tag != tagvariable || m[p.adresse - 2] != genretexte || drapliaison == 1 ||
        !stockage::nombrejoint(f, o[0], m, base, t, expression) ||
        !stockage::nombrejoint(f, o[1], m, base, i, expression)) [[unlikely]]
        return mverifiee(f, e, o);
    const int32_t slot = m[p.adresse - 1];
    if (slot <= 0 || slot >= nbvartextes) [[unlikely]]
        return mverifiee(f, e, o);
    ++evenementsexternes;
    t = std::trunc(t);
    i = std::trunc(i);
    tabargs[0] = t;
    tabargs[1] = i;
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    // The place read in text mode.
    adrdest = p.adresse;
    rapide::apresdernieretexte(m, p);
    ptrinstr = e.suivant;
    const std::string* r = enregistrement(t, i);
    std::string& place = vartextes[static_cast<std::size_t>(slot)];
    copier(valtexte, place.data(), place.size());
    if (r != nullptr)
        copier(place, r->data(), r->size());
    else
        place.clear();
    return true;
}

// H and I run by the run loop in place of their direct routines (their
// verified routines): their two numbers and H's value of the shapes
// nombrejoint reads, checked by that reading, I's place a numeric variable
// or local; read in the handler's order and leaving the decoder's
// variables as lirenombres leaves them (those of the last operand, adrdest
// from the last that names a place, adrtableau and indtextetab cleared
// after an expression), the statement counted once they are checked. Any
// other statement as the run loop runs a direct routine: each number
// checked, then the direct routine installed before.

// The place that reading the number operand o sets adrdest to, from `adr`
// before (o a shape that nombrejoint reads).
[[gnu::always_inline]] inline int32_t adressede(const Forme& f, const Operande& o, int32_t base, int32_t adr)
{
    if (o.tag == tagexpression)
        return rapide::destapres(f.expressions[static_cast<std::size_t>(o.adresse)], base, adr, nullptr);
    return o.tag == tagvariable ? o.adresse : o.tag == taglocale ? base + o.adresse : adr;
}

// 10^d (0 <= d <= 15) worked out, exact (every step a power of ten below
// 10^23): a table of them here, or the interpreter's (whose copy the link
// then took from this file), moved the read-only data after it within its
// page.
[[gnu::always_inline]] inline double puissancede(int d)
{
    double puissance = 1, dix = 10;
    asm("" : "+x"(dix));
    for (int k = d; k > 0; k >>= 1) {
        if (k & 1)
            puissance *= dix;
        dix *= dix;
    }
    return puissance;
}

// v written into `texte` as outils::nombreentexte writes it with
// nbdecimales decimals: a whole number below 10^15 whose product by
// 10^nbdecimales is exact is its own rounding, and its text its digits
// (after a minus when it is negative; -0 is "0"). Below 10^15 its whole
// part converts exactly (NaN is not below), and below 9 its product by any
// of those powers is exact (9 * 10^15 < 2^53).
VARTABLE_ENREGISTREMENTS void ecrirenombre(double v, std::string& texte)
{
    const int d = nbdecimales;
    const double a = std::fabs(v);
    if (d >= 0 && d <= 15 && a < 1e15) [[likely]] {
        auto u = static_cast<uint64_t>(a);
        if (static_cast<double>(u) == a && (a < 9 || a * puissancede(d) < 9007199254740992.0)) [[likely]] {
            char chiffres[24];
            char* const fin = chiffres + sizeof chiffres;
            char* p = fin;
            do {
                *--p = static_cast<char>('0' + u % 10);
                u /= 10;
            } while (u != 0);
            if (v < 0)
                *--p = '-';
            copier(texte, p, static_cast<std::size_t>(fin - p));
            return;
        }
    }
    outils::nombreentexte(v, d, texte);
}

// A record read as a number as numtext::val reads it: a run of at most 15
// digits straight.
[[gnu::always_inline]] inline double valeurde(const std::string& r)
{
    const std::size_t n = r.size();
    if (n == 0)
        return 0;
    if (n <= 15) {
        uint64_t x = 0;
        std::size_t k = 0;
        for (; k < n; ++k) {
            const unsigned c = static_cast<unsigned char>(r[k]) - unsigned{'0'};
            if (c > 9)
                break;
            x = x * 10 + c;
        }
        if (k == n)
            return static_cast<double>(x);
    }
    return numtext::val(r);
}

// A statement of H or I whose numbers are not of the shapes read here:
// each number checked (nombrevalide), then the direct routine d; false,
// nothing changed, when one holds no number (the decoded road takes it).
// (Out of line: the routines' common road keeps its registers.)
[[gnu::noinline]] VARTABLE_ENREGISTREMENTS bool parladirecte(const Forme& f, const Enonce& e,
                                                             const Operande* o, LettreDirecte d)
{
    for (int k = 0; k < e.nops; ++k)
        if (!rapide::nombrevalide(f, o[k]))
            return false;
    ++evenementsexternes;
    d(f, e, o);
    return true;
}

VARTABLE_ENREGISTREMENTS bool lettreHposee(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    double t, i, v;
    bool expression = false, calculee = false;
    if (!stockage::nombrejoint(f, o[0], m, base, t, expression) ||
        !stockage::nombrejoint(f, o[1], m, base, i, expression) ||
        !stockage::nombrejoint(f, o[2], m, base, v, calculee)) [[unlikely]]
        return parladirecte(f, e, o, hdirecte);
    ++evenementsexternes;
    tabargs[0] = t;
    tabargs[1] = i;
    adrdest = adressede(f, o[1], base, adressede(f, o[0], base, adrdest));
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    stockage::apreslu(f, o[2], base, v);
    tabargs[2] = v;
    ptrinstr = e.suivant;
    if (std::string* r = enregistrementfractions(t, i))
        ecrirenombre(v, *r);
    return true;
}

// I's place a numeric variable or a local.
[[gnu::always_inline]] inline bool placeI(const Operande& d, const uint8_t* m)
{
    return d.tag == taglocale || (d.tag == tagvariable && rapide::genrenumerique(m[d.adresse - 2]));
}

VARTABLE_ENREGISTREMENTS bool lettreIposee(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    double t, i;
    bool expression = false;
    if (!placeI(o[2], m) || !stockage::nombrejoint(f, o[0], m, base, t, expression) ||
        !stockage::nombrejoint(f, o[1], m, base, i, expression)) [[unlikely]]
        return parladirecte(f, e, o, idirecte);
    ++evenementsexternes;
    const Operande& d = o[2];
    t = std::trunc(t);
    i = std::trunc(i);
    tabargs[0] = t;
    tabargs[1] = i;
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    // The place read as a number (its old value into valnum).
    stockage::apreslu(f, d, base,
                      d.tag == taglocale ? rapide::lire8(m, base + d.adresse)
                                         : rapide::valeurvariable(m, d.adresse));
    ptrinstr = e.suivant;
    const std::string* r = enregistrement(t, i);
    posernombre(d, r == nullptr ? 0 : valeurde(*r));
    if (d.tag == taglocale)
        adrlocale = 0;
    return true;
}

} // namespace

VEXO_INSTALLATION void installerlettresenregistrements()
{
    const uint8_t code = octetinstr(Instr::VARTABLE);
    const int m = lettredecodee(code, 'M');
    if (m >= 0) {
        LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(m)];
        if (c.verifiee != nullptr && c.verifiee != lettreMlue) {
            mverifiee = c.verifiee;
            c.verifiee = lettreMlue;
        }
    }
    const int h = lettredecodee(code, 'H');
    if (h >= 0) {
        LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(h)];
        if (c.direct != nullptr && c.verifiee != lettreHposee) {
            hdirecte = c.direct;
            c.verifiee = lettreHposee;
        }
    }
    const int i = lettredecodee(code, 'I');
    if (i >= 0) {
        LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(i)];
        if (c.direct != nullptr && c.verifiee != lettreIposee) {
            idirecte = c.direct;
            c.verifiee = lettreIposee;
        }
    }
}

} // namespace Vexo
