// MATHTOOLS: the stored formulas over the locals V0..V9, the settings that
// shape every numeric result (bounds, replacement values, truncation), the
// decimals of numbers written as text, rounding, a numeric test, hexadecimal
// conversions, the angle unit, three constants and bitwise operations.
//
// `tabformules[0][n]` holds formula n, `tabformules[1][n]` its target as a
// text ("0" none, k = 1..10 the local V(k-1)).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/arrondis.h"
#include "script/instructions/instructions.h"
#include "script/instructions/mathtools.h"
#include "script/instructions/mathtoolsplage.h"
#include "script/instructions/outils.h"
#include "script/instructions/reglages.h"
#include "script/instructions/textesformules.h"
#include "script/interpreter/vexo_formeformule.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

// (vexo_interne.h's: that header would give this file its own start-up
// routine and a copy of a flag of the zeroed data)
extern bool nomtableau;

namespace
{

const double pi = 4 * std::atan(1.0);

std::string& formule(std::size_t n)
{
    return tabformules[0][n];
}
std::string& cible(std::size_t n)
{
    return tabformules[1][n];
}

void stocker()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    auto n = static_cast<std::size_t>(borner(tabargs[0], 0, 128));
    int t = static_cast<int>(borner(tabargs[1], 0, 10));
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    std::string texte = cp1252::trim(valtexte);
    if (texte.empty()) {
        formule(n).clear();
        cible(n) = "0";
        return;
    }
    int ouvrants = 0, fermants = 0;
    for (char& c : texte) {
        if (c == '(')
            c = '[';
        if (c == ')')
            c = ']';
        ouvrants += c == '[';
        fermants += c == ']';
    }
    if (ouvrants != fermants)
        return; // not stored, nothing reported
    Vexo2::formulestockee();
    formule(n) = cp1252::upper(texte);
    cible(n) = numtext::text(t);
}

// The formula's value with the running script's locals put in; 0 when it is
// empty or the running script's slot is empty.
double evaluer(std::size_t n)
{
    const int32_t locales = outils::locales(scriptexec);
    if (formule(n).empty() || locales == 0)
        return 0;
    return Vexo2::evaluerreprises(n, locales);
}

// D from its decoded form (the slot a number, the destination a numeric
// place): the slot read and limited as the byte path reads it, the formula
// worked out (it only reads variables), the destination written as
// rendrenombre writes it.
bool lettreDdecodee(const OperandesDecodes& o)
{
    const auto n = static_cast<std::size_t>(o.lire(0, 0, 128, true));
    const double v = evaluer(n);
    o.rendre(1, v);
    return true;
}

// E's slots first .. last worked out in order, each value into its target
// local; the last value, 0 when none was worked out.
double formulesentre(double premierlu, double dernierlu)
{
    int premier = static_cast<int>(borner(premierlu, 0, 128));
    int dernier = static_cast<int>(borner(dernierlu, 0, 128));
    int32_t locales = outils::locales(scriptexec);
    if (premier < dernier && locales != 0)
        return Vexo2::evaluerplage(premier, dernier, locales);
    return 0;
}

void plage()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    rendrenombre(formulesentre(tabargs[0], tabargs[1]));
}

// E from its decoded form (the slots numbers, the destination a numeric
// place): the slots read, truncated and left in tabargs as lirenombres
// leaves them, the formulas worked out (they only read variables and write
// their target locals), the destination written as rendrenombre writes it.
bool lettreEdecodee(const OperandesDecodes& o)
{
    const double premier = std::trunc(o.lire(0));
    const double dernier = std::trunc(o.lire(1));
    tabargs[0] = premier;
    tabargs[1] = dernier;
    valnum = dernier;
    o.rendre(2, formulesentre(premier, dernier));
    return true;
}

// H: an optional sign, digits and an optional exponent, once every "." and
// "," is gone.
bool estnombre(const std::string& brut)
{
    std::string t;
    for (char c : cp1252::trim(brut))
        if (c != '.')
            t += c;
    std::string s;
    for (char c : cp1252::trim(t))
        if (c != ',')
            s += c;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t chiffres = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i;
    if (i == chiffres)
        return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t debut = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
        if (i == debut)
            return false;
    }
    return i == s.size();
}

std::string hexadecimal(double v)
{
    double r = numtext::roundHalfEven(borner(v, -8388607, 16777215));
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%X", static_cast<uint32_t>(static_cast<int32_t>(r)));
    return tampon;
}

// J: up to four digits a signed 16-bit value, five to eight a signed 32-bit one.
double valeurhexa(const std::string& brut)
{
    std::string t = cp1252::trim(brut);
    if (t.empty() || t.size() > 8)
        return 0;
    uint32_t v = 0;
    for (char c : t) {
        const int d = numtext::chiffreHexa(c);
        if (d < 0)
            return 0;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    if (t.size() <= 4)
        return static_cast<int16_t>(static_cast<uint16_t>(v));
    return static_cast<int32_t>(v);
}

// A number of 2^52 or more in size as a 32-bit word, read from its bits
// (none when it is no number): a whole number m * 2^e (m its 53 bits)
// whose low word is m's shifted by e, 0 from e = 32 on, negated for a
// negative number. Rarely run, in a section of its own out of the
// program's code.
[[gnu::noipa, gnu::section("vexo_outils")]] int32_t entier32loin(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    const int e = static_cast<int>((b >> 52) & 0x7FF) - 1075;
    if (e >= 32)
        return 0; // (a multiple of 2^32, an infinity or NaN)
    const uint64_t m = (b & 0xFFFFFFFFFFFFF) | (uint64_t{1} << 52);
    const auto w = static_cast<uint32_t>(m << e);
    return static_cast<int32_t>((b >> 63) != 0 ? 0u - w : w);
}

// A whole number within 64 bits keeps its residue modulo 2^32 in its low
// word.
int32_t entier32(double v)
{
    if (std::fabs(v) < 9.2e18) [[likely]]
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(v)));
    return entier32loin(v);
}

// W's result of the four numbers read (tabargs[0 .. 3]), each truncated
// towards zero as it is limited and converted: the two operands as words
// of the width, then the result; every width, and numbers beyond 64 bits
// or none.
[[gnu::noinline]] double bitsloin(const double* t)
{
    const int largeur = static_cast<int>(borner(t[0], 0, 3));
    const int op = static_cast<int>(borner(t[1], 0, 2));
    const double a = t[2], b = t[3];
    int64_t x, y;
    if (largeur == 0) {
        x = static_cast<uint8_t>(static_cast<int32_t>(borner(a, -128, 255)));
        y = static_cast<uint8_t>(static_cast<int32_t>(borner(b, 0, 255)));
    } else if (largeur == 1) {
        x = static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(borner(a, -32767, 65535))));
        y = static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(borner(b, -32767, 65535))));
    } else {
        x = entier32(a);
        y = entier32(b);
    }
    const int64_t r = op == 0 ? (x & y) : op == 1 ? (x | y) : (x ^ y);
    if (largeur == 0)
        return static_cast<double>(r);
    if (largeur == 1)
        return static_cast<int16_t>(static_cast<uint16_t>(r));
    return static_cast<int32_t>(r);
}

// W of 8 and 16 bits (a width below 1, none or not; below 2) of two numbers
// within the words' limits straight: borner leaves such a number as it is,
// its truncation converts it, and the operation of the two truncations'
// low words is that of the words (an 8-bit word's result unsigned, a 16-bit
// one's signed); the others by bitsloin (in a section of its own after the
// code: lettreWnombres keeps its size and its place).
[[gnu::noinline, gnu::section("mathtools_bits")]] double bitsproches()
{
    const double* t = tabargs.data();
    const double l = t[0], a = t[2], b = t[3];
    int32_t masque;
    if (l < 1) {
        if (!(a >= -128 && a <= 255 && b >= 0 && b <= 255))
            return bitsloin(t);
        masque = 0xFF;
    } else if (l < 2) {
        if (!(a >= -32767 && a <= 65535 && b >= -32767 && b <= 65535))
            return bitsloin(t);
        masque = -1;
    } else {
        return bitsloin(t);
    }
    const auto x = static_cast<int32_t>(a);
    const auto y = static_cast<int32_t>(b);
    const double op = t[1];
    const int32_t r = op >= 2 ? (x ^ y) : op >= 1 ? (x | y) : (x & y);
    return masque == 0xFF ? r & 0xFF : static_cast<int16_t>(r);
}

// W as a letter of numbers (installerlettrenombres): its four numbers read
// whole into tabargs, as lirenombres leaves them (the handler's W reads
// them so too and calls this): every conversion here truncates them, which
// spares the reads a truncation each. 32 bits (a width of 2 or more) of two
// numbers within 64 bits straight, where every operation's low word is the
// operands' low words' (the operation 2 or more, 1 or more, else 0, as
// bitsloin limits it); the others by bitsproches. Loops of such statements run
// in passes.
[[gnu::noinline]] double lettreWnombres()
{
    const double* t = tabargs.data();
    const double a = t[2], b = t[3];
    if (t[0] >= 2 && std::fabs(a) < 9.2e18 && std::fabs(b) < 9.2e18) [[likely]] {
        const auto x = static_cast<uint32_t>(static_cast<int64_t>(a));
        const auto y = static_cast<uint32_t>(static_cast<int64_t>(b));
        const double op = t[1];
        const uint32_t r = op >= 2 ? (x ^ y) : op >= 1 ? (x | y) : (x & y);
        return static_cast<int32_t>(r);
    }
    return bitsproches();
}

// A named variable of this kind is read as a number (rapide::genrenumerique
// worked out here: the table's inline copy would be this file's, and the
// code and data of the inline reads the program's others).
[[gnu::always_inline]] inline bool genrenombre(uint8_t g)
{
    constexpr uint32_t autres = 1u << genretableaunombres | 1u << genretableautextes | 1u << genretexte;
    return g >= 32 || ((autres >> g) & 1u) == 0;
}
[[gnu::always_inline]] inline double lu8(const uint8_t* m, int32_t a)
{
    double v;
    std::memcpy(&v, m + a, 8);
    return v;
}

// W from its decoded statement, where the run loop runs it out of the
// passes (the decoder's kind lettredecodee, its letter of numbers kept for
// the passes): its four numbers read whole as the letter of numbers reads
// them (each variable checked as it comes, every operand from the first
// expression on checked before it is worked out) and left in tabargs, the
// result as lettreWnombres makes it, then the destination, a numeric
// variable or a local, read and written as rendrenombre reads and writes
// it (the places the numbers name give way to the destination's). False,
// nothing written but tabargs, when one cannot be read here. (In a section
// after all the code: it moves no routine.) Run by bitsdecodes for the
// statements of other numbers than literals, variables and locals, or
// of another width or numbers beyond 64 bits.
[[gnu::noinline, gnu::section("mathtools_w")]] bool bitsgeneraux(const Forme& f, const Enonce& e,
                                                                 const Operande* o)
{
    const uint8_t* m = memoire.data();
    const int32_t base = baselocales;
    double t[4];
    bool verifie = false;
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        const Operande& p = o[k];
        double v;
        if (p.tag == tagvariable) {
            if (!verifie && !genrenombre(m[p.adresse - 2]))
                return false;
            v = m[p.adresse - 1] == tagnombre ? lu8(m, p.adresse) : 0.0;
            v = p.moins ? -v : v;
        } else if (p.tag == tagnombre) {
            v = p.valeur;
        } else if (p.tag == taglocale) {
            v = lu8(m, base + p.adresse);
            v = p.moins ? -v : v;
        } else if (p.tag == tagexpression) {
            if (!verifie && !nombreslisibles(f, o + k, 5 - k))
                return false;
            verifie = true;
            v = OperandesDecodes(f, o, 5, e.suivant).valeur(k);
            m = memoire.data();
        } else {
            v = 0;
        }
        t[k] = v;
        tabargs[static_cast<std::size_t>(k)] = v;
    }
    // (an expression may have changed what the reads before it left there)
    if (verifie)
        std::memcpy(t, tabargs.data(), sizeof t);
    const Operande& d = o[4];
    if (!verifie && d.tag == tagvariable && !genrenombre(m[d.adresse - 2]))
        return false;
    ++evenementsexternes;
    // (lettreWnombres's 32 bits straight, the others by bitsproches)
    double r;
    if (t[0] >= 2 && std::fabs(t[2]) < 9.2e18 && std::fabs(t[3]) < 9.2e18) [[likely]] {
        const auto x = static_cast<uint32_t>(static_cast<int64_t>(t[2]));
        const auto y = static_cast<uint32_t>(static_cast<int64_t>(t[3]));
        r = static_cast<int32_t>(t[1] >= 2 ? (x ^ y) : t[1] >= 1 ? (x | y) : (x & y));
    } else {
        r = bitsproches();
    }
    uint8_t* w = memoire.data();
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    double ancienne;
    if (d.tag == taglocale) {
        const int32_t a = base + d.adresse;
        adrdest = a;
        typeoperande = typelocale;
        ancienne = lu8(w, a);
        std::memcpy(w + a, &r, 8);
    } else {
        adrdest = adrvariable = d.adresse;
        ancienne = w[d.adresse - 1] == tagnombre ? lu8(w, d.adresse) : 0.0;
        w[d.adresse - 1] = tagnombre;
        std::memcpy(w + d.adresse, &r, 8);
    }
    adrlocale = 0;
    valnum = d.moins ? -ancienne : ancienne;
    ptrinstr = e.suivant;
    return true;
}
// bitsgeneraux of the commonest statements, whose numbers are literals,
// named variables and locals (read with no other effect) that W works out
// straight (a width of 32 bits or more and numbers within 64 bits, or of 8
// or 16 bits and numbers within the words' limits): read, worked out and
// written without a call; any other handed to bitsgeneraux before anything
// is written.
[[gnu::noinline, gnu::section("mathtools_w")]] bool bitsdecodes(const Forme& f, const Enonce& e,
                                                                const Operande* o)
{
    const uint8_t* m = memoire.data();
    const int32_t base = baselocales;
    double t[4];
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        const Operande& p = o[k];
        double v;
        if (p.tag == tagnombre) {
            v = p.valeur;
        } else if (p.tag == tagvariable) {
            if (!genrenombre(m[p.adresse - 2]))
                return false;
            v = m[p.adresse - 1] == tagnombre ? lu8(m, p.adresse) : 0.0;
            v = p.moins ? -v : v;
        } else if (p.tag == taglocale) {
            v = lu8(m, base + p.adresse);
            v = p.moins ? -v : v;
        } else {
            return bitsgeneraux(f, e, o);
        }
        t[k] = v;
    }
    const Operande& d = o[4];
    if (d.tag == tagvariable && !genrenombre(m[d.adresse - 2]))
        return false;
    // (lettreWnombres's and bitsproches's straight roads)
    const double a = t[2], b = t[3], op = t[1];
    double r;
    if (t[0] >= 2) {
        if (!(std::fabs(a) < 9.2e18 && std::fabs(b) < 9.2e18)) [[unlikely]]
            return bitsgeneraux(f, e, o);
        const auto x = static_cast<uint32_t>(static_cast<int64_t>(a));
        const auto y = static_cast<uint32_t>(static_cast<int64_t>(b));
        r = static_cast<int32_t>(op >= 2 ? (x ^ y) : op >= 1 ? (x | y) : (x & y));
    } else {
        const bool octet = t[0] < 1;
        if (!(octet ? a >= -128 && a <= 255 && b >= 0 && b <= 255
                    : t[0] < 2 && a >= -32767 && a <= 65535 && b >= -32767 && b <= 65535)) [[unlikely]]
            return bitsgeneraux(f, e, o);
        const auto x = static_cast<int32_t>(a);
        const auto y = static_cast<int32_t>(b);
        const int32_t v = op >= 2 ? (x ^ y) : op >= 1 ? (x | y) : (x & y);
        r = octet ? v & 0xFF : static_cast<int16_t>(v);
    }
    ++evenementsexternes;
    std::memcpy(tabargs.data(), t, sizeof t);
    uint8_t* w = memoire.data();
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    double ancienne;
    if (d.tag == taglocale) {
        const int32_t a = base + d.adresse;
        adrdest = a;
        typeoperande = typelocale;
        ancienne = lu8(w, a);
        std::memcpy(w + a, &r, 8);
    } else {
        typeoperande = typenombre;
        adrdest = adrvariable = d.adresse;
        ancienne = w[d.adresse - 1] == tagnombre ? lu8(w, d.adresse) : 0.0;
        w[d.adresse - 1] = tagnombre;
        std::memcpy(w + d.adresse, &r, 8);
    }
    adrlocale = 0;
    valnum = d.moins ? -ancienne : ancienne;
    ptrinstr = e.suivant;
    return true;
}
// (The run loop runs bitsdecodes in its place.)
[[gnu::section("mathtools_w")]] void bitsdirects(const Forme& f, const Enonce& e, const Operande* o)
{
    bitsdecodes(f, e, o);
}

// One number read in mode 2, truncated, limited.
bool lire(double bas, double haut, double& v)
{
    v = outils::nombre(bas, haut);
    return etatexec == 0;
}

} // namespace

// K and M as letters of numbers (installerlettrenombres), as the handler's
// K and M set them: K's number read as lirenombre reads it (truncated, held
// to 0 .. 2), M's two as lirenombres leaves them. The assignments that
// follow apply the bounding as it stands when each runs (appliquerfiltre);
// the passes of a loop that holds K bound each assignment of theirs so.
// (In a section after all the other code: the handler's code stays where
// it lay.)
[[gnu::noinline, gnu::section("mathtools_bornes")]] double lettreKnombres()
{
    // (borner(trunc(v), 0, 2) without the truncation: NaN and below 1 give 0)
    const double v = tabargs[0];
    modefiltre = static_cast<int16_t>(v >= 2 ? 2 : v >= 1 ? 1 : 0);
    return 0;
}
[[gnu::noinline, gnu::section("mathtools_bornes")]] double lettreMnombres()
{
    limitebasse = tabargs[0];
    limitehaute = tabargs[1];
    return 0;
}

void execmathtools()
{
    double v = 0;
    switch (lirelettre()) {
    case 'A':
        stocker();
        break;
    case 'B':
        if (lire(0, 128, v))
            outils::rendretexteverif(formule(static_cast<std::size_t>(v)));
        break;
    case 'C':
        for (std::size_t n = 0; n < 129; ++n) {
            formule(n).clear();
            cible(n) = "0";
        }
        break;
    case 'D':
        if (lire(0, 128, v))
            rendrenombre(evaluer(static_cast<std::size_t>(v)));
        break;
    case 'E':
        plage();
        break;
    case 'F':
        if (lire(0, 15, v))
            nbdecimales = static_cast<int16_t>(v);
        break;
    case 'G': {
        lirenombres(2, 0);
        if (etatexec != 0)
            break;
        double f = std::pow(10.0, borner(std::trunc(tabargs[1]), 1, 15));
        double r = numtext::roundHalfEven(tabargs[0] * f) / f;
        rendrenombre(std::isfinite(r) ? r : tabargs[0]);
        break;
    }
    case 'H':
        lireoperande(modetexte);
        if (etatexec == 0)
            rendrenombre(estnombre(valtexte) ? 1 : 0);
        break;
    case 'I':
        lireoperande(modenombre);
        if (etatexec == 0)
            outils::rendretexteverif(hexadecimal(valnum));
        break;
    case 'J':
        lireoperande(modetexte);
        if (etatexec == 0)
            rendrenombre(valeurhexa(valtexte));
        break;
    case 'K':
        // (its number handed in tabargs, as the letter of numbers that the
        // decoded statements run hands it)
        lirenombres(1, 0);
        if (etatexec == 0)
            lettreKnombres();
        break;
    case 'L':
        rendrenombre(modefiltre);
        break;
    case 'M':
        lirenombres(2, 0);
        if (etatexec != 0)
            break;
        limitebasse = tabargs[0];
        limitehaute = tabargs[1];
        break;
    case 'N':
        rendrenombre(limitebasse);
        if (etatexec == 0)
            rendrenombre(limitehaute);
        break;
    case 'O':
        lirenombres(3, 0);
        if (etatexec != 0)
            break;
        valeurbasse = tabargs[0];
        valeurmilieu = tabargs[1];
        valeurhaute = tabargs[2];
        break;
    case 'P':
        rendrenombre(valeurbasse);
        if (etatexec == 0)
            rendrenombre(valeurmilieu);
        if (etatexec == 0)
            rendrenombre(valeurhaute);
        break;
    case 'Q':
        if (lire(0, 1, v))
            troncature = static_cast<int16_t>(v);
        break;
    case 'R':
        rendrenombre(troncature);
        break;
    case 'S':
        rendrenombre(valeurbrute);
        break;
    case 'T':
        if (lire(0, 1, v))
            uniteangle = v == 1 ? pi / 180 : 1;
        break;
    case 'U':
        rendrenombre(uniteangle != 1 ? 1 : 0);
        break;
    case 'V':
        if (lire(0, 2, v))
            rendrenombre(v == 0 ? pi : v == 1 ? pi / 180 : 180 / pi);
        break;
    case 'W':
        lirenombres(4, 0);
        if (etatexec == 0)
            rendrenombre(lettreWnombres());
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

// K and M, installed apart: two more installs in installermathtools moved
// the code after it.
VEXO_INSTALLATION void installerbornesmathtools()
{
    installerlettrenombres(Instr::MATHTOOLS, {execmathtools, 'K', 1, false, false, lettreKnombres});
    installerlettrenombres(Instr::MATHTOOLS, {execmathtools, 'M', 2, false, false, lettreMnombres});
    // W's decoded road, which the decoder gives its statements that the
    // passes do not run (its letter of numbers installed before).
    installerlettredirecte(Instr::MATHTOOLS, {execmathtools, 'W', "nnnnd", 5, 5, nullptr}, bitsdirects,
                           bitsdecodes);
    // (E's direct routine installed before, by installermathtools)
    installerplagemathtools();
}

void installermathtools()
{
    installerhandler(Instr::MATHTOOLS, execmathtools);
    installerlettredirecte(Instr::MATHTOOLS, {execmathtools, 'D', "nd", 2, 2, lettreDdecodee},
                           lettredirecte<lettreDdecodee>);
    installerlettredirecte(Instr::MATHTOOLS, {execmathtools, 'E', "nnd", 3, 3, lettreEdecodee},
                           lettredirecte<lettreEdecodee>);
    installerlettrenombres(Instr::MATHTOOLS, {execmathtools, 'W', 4, false, true, lettreWnombres});
    installerlettrenombres(Instr::MATHTOOLS, {execmathtools, 'G', 2, false, true, lettreGnombres});
    installerbornesmathtools();
    installerreglages();
    installertextesformules();
}

// W's four numbers in tabargs on the straight roads and by bitsloin,
// every one of them (for the tests of the former).
[[gnu::section("mathtools_bits")]] double bitsWproches()
{
    return bitsproches();
}
[[gnu::section("mathtools_bits")]] double bitsWloin()
{
    return bitsloin(tabargs.data());
}

} // namespace Vexo
