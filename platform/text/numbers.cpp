#include "platform/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace numtext
{

int chiffreHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace
{

bool estBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool estChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// A character after digits that may carry the number on: a blank, the
// point, an exponent.
bool continuenombre(char c)
{
    return estBlanc(c) || c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

int valeurChiffre(char c, int base)
{
    const int v = chiffreHexa(c);
    return v < base ? v : -1;
}

// Walks the text, stepping over blanks wherever they stand.
struct Curseur {
    std::string_view t;
    std::size_t i = 0;

    char suivant()
    {
        while (i < t.size() && estBlanc(t[i]))
            ++i;
        return i < t.size() ? t[i] : '\0';
    }
};

// "&H..." or "&O...": a value that fits in 16 bits is a two's complement
// Integer ("&HFFFF" is -1), one that fits in 32 bits a Long.
double lireBase(Curseur& c, int base, std::size_t* consumed)
{
    std::uint64_t valeur = 0;
    bool chiffres = false;
    std::size_t fin = 0;
    for (;;) {
        const int d = valeurChiffre(c.suivant(), base);
        if (d < 0)
            break;
        valeur = valeur * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        if (valeur > 0xFFFFFFFFull) {
            // Too large even for a Long: nothing readable.
            if (consumed)
                *consumed = 0;
            return 0;
        }
        chiffres = true;
        ++c.i;
        fin = c.i;
    }
    if (!chiffres) {
        if (consumed)
            *consumed = 0;
        return 0;
    }
    if (consumed)
        *consumed = fin;
    if (valeur <= 0xFFFF)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(valeur));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(valeur));
}

double valgeneral(std::string_view text, std::size_t* consumed);

} // namespace

double val(std::string_view text, std::size_t* consumed)
{
    // The commonest text, a whole number of at most 15 digits with its
    // minus, ended by the end of the text or by a character that cannot
    // go on with a number: read as it stands, its value is exact.
    const bool moins = !text.empty() && text[0] == '-';
    const std::size_t debut = moins ? 1 : 0;
    const std::size_t finchiffres = std::min(text.size(), debut + 16);
    std::size_t i = debut;
    std::uint64_t u = 0;
    for (; i < finchiffres && estChiffre(text[i]); ++i)
        u = u * 10 + static_cast<unsigned>(text[i] - '0');
    if (i > debut && i - debut <= 15 && (i == text.size() || !continuenombre(text[i]))) {
        if (consumed)
            *consumed = i;
        const auto v = static_cast<double>(u);
        return moins ? -v : v;
    }
    return valgeneral(text, consumed);
}

namespace
{

// val of the other texts: blanks anywhere, a sign, a point, an exponent,
// "&H" and "&O", or more than 15 digits. Kept out of val, so that the
// whole numbers read above need no saved registers.
[[gnu::noinline]] double valgeneral(std::string_view text, std::size_t* consumed)
{
    Curseur c{text};
    if (consumed)
        *consumed = 0;

    if (c.suivant() == '&') {
        ++c.i;
        const char p = c.suivant();
        if (p == 'H' || p == 'h') {
            ++c.i;
            return lireBase(c, 16, consumed);
        }
        if (p == 'O' || p == 'o') {
            ++c.i;
            return lireBase(c, 8, consumed);
        }
        return 0;
    }

    // The number is copied without its blanks, then converted in one go.
    std::string propre;
    std::size_t fin = 0;
    char s = c.suivant();
    if (s == '-' || s == '+') {
        if (s == '-')
            propre.push_back('-');
        ++c.i;
    }
    bool chiffres = false;
    bool point = false;
    for (;;) {
        const char ch = c.suivant();
        if (estChiffre(ch)) {
            chiffres = true;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            break;
        }
        propre.push_back(ch);
        ++c.i;
        if (chiffres)
            fin = c.i;
    }
    if (!chiffres)
        return 0;

    // Exponent: E or D, an optional sign, at least one digit.
    const char e = c.suivant();
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        Curseur essai = c;
        ++essai.i;
        std::string exposant = "e";
        const char signe = essai.suivant();
        if (signe == '-' || signe == '+') {
            exposant.push_back(signe);
            ++essai.i;
        }
        bool chiffresExposant = false;
        while (estChiffre(essai.suivant())) {
            exposant.push_back(essai.t[essai.i]);
            ++essai.i;
            chiffresExposant = true;
        }
        if (chiffresExposant) {
            if (exposant[1] == '+')
                exposant.erase(1, 1);
            propre += exposant;
            fin = essai.i;
        }
    }

    double valeur = 0;
    const auto r = std::from_chars(propre.data(), propre.data() + propre.size(), valeur);
    if (r.ec != std::errc())
        return 0; // beyond the range of a double: overflow or underflow
    if (consumed)
        *consumed = fin;
    return valeur;
}

} // namespace

namespace
{

// The digits of u, at least one, written back from `fin`; answers where
// they start.
char* chiffresentier(std::uint64_t u, char* fin)
{
    do {
        *--fin = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    return fin;
}

// A number whose significant digits (no trailing zero, the first one not
// zero) and decimal exponent are known, written in the form of ecrire.
std::size_t mettreenforme(bool negatif, const char* chiffres, std::size_t n, int exposant, int chiffresmax,
                          char* out)
{
    char* p = out;
    if (negatif)
        *p++ = '-';
    if (exposant >= chiffresmax || exposant < -4) {
        *p++ = chiffres[0];
        if (n > 1) {
            *p++ = '.';
            p = std::copy(chiffres + 1, chiffres + n, p);
        }
        *p++ = 'E';
        *p++ = exposant < 0 ? '-' : '+';
        const int a = std::abs(exposant);
        if (a >= 100)
            *p++ = static_cast<char>('0' + a / 100);
        *p++ = static_cast<char>('0' + a / 10 % 10);
        *p++ = static_cast<char>('0' + a % 10);
        return static_cast<std::size_t>(p - out);
    }
    if (exposant < 0) {
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, -exposant - 1, '0');
        p = std::copy(chiffres, chiffres + n, p);
        return static_cast<std::size_t>(p - out);
    }
    const auto entiers = static_cast<std::size_t>(exposant) + 1;
    if (n <= entiers) {
        p = std::copy(chiffres, chiffres + n, p);
        p = std::fill_n(p, entiers - n, '0');
        return static_cast<std::size_t>(p - out);
    }
    p = std::copy(chiffres, chiffres + entiers, p);
    *p++ = '.';
    p = std::copy(chiffres + entiers, chiffres + n, p);
    return static_cast<std::size_t>(p - out);
}

// The digits and exponent of a text in the scientific form of to_chars
// ("-d.ddde+xx"), then written as mettreenforme writes them.
std::size_t depuisscientifique(const char* debut, const char* fin, int chiffresmax, char* out)
{
    const bool negatif = *debut == '-';
    if (negatif)
        ++debut;
    char chiffres[32];
    std::size_t n = 0;
    const char* e = debut;
    for (; *e != 'e'; ++e) {
        if (*e != '.')
            chiffres[n++] = *e;
    }
    int exposant = 0;
    const char* x = e + 1;
    if (*x == '+')
        ++x;
    std::from_chars(x, fin, exposant);
    while (n > 1 && chiffres[n - 1] == '0')
        --n;
    return mettreenforme(negatif, chiffres, n, exposant, chiffresmax, out);
}

// A number in at most `chiffresmax` significant digits (15 at most); the
// exponent form from 10^chiffresmax up and below 10^-4. Into `out` (32
// bytes at least); answers the length.
std::size_t ecrire(double value, int chiffresmax, char* out)
{
    if (!std::isfinite(value) || value == 0) {
        out[0] = '0';
        return 1;
    }
    const double a = std::fabs(value);
    static constexpr double limites[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (a < limites[chiffresmax]) {
        // A whole number of at most chiffresmax digits is its own rounding.
        const auto u = static_cast<std::uint64_t>(a);
        if (static_cast<double>(u) == a) {
            char chiffres[24];
            char* fin = chiffres + sizeof chiffres;
            char* d = chiffresentier(u, fin);
            char* p = out;
            if (value < 0)
                *p++ = '-';
            p = std::copy(d, fin, p);
            return static_cast<std::size_t>(p - out);
        }
    }
    char buf[64];
    if (a >= std::numeric_limits<double>::min()) {
        // The shortest digits that read back as the value: when there are
        // at most chiffresmax of them, rounding the value to chiffresmax
        // digits gives them too, the value lying within half a unit of its
        // last bit of them (2^-53 of it) and so well within half a unit of
        // the chiffresmax-th digit (10^-15 of it at least).
        const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
        const char* debut = buf + (buf[0] == '-');
        const char* e = std::find(debut, static_cast<const char*>(r.ptr), 'e');
        // "d" or "d.ddd" before the exponent.
        const auto significatifs = e - debut == 1 ? 1 : e - debut - 1;
        if (significatifs <= chiffresmax)
            return depuisscientifique(buf, r.ptr, chiffresmax, out);
    }
    // d.ddd...e±x with chiffresmax digits in all.
    const auto r =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, chiffresmax - 1);
    return depuisscientifique(buf, r.ptr, chiffresmax, out);
}

} // namespace

std::size_t text(double value, char* out)
{
    return ecrire(value, 15, out);
}

std::string text(double value)
{
    char buf[32];
    return std::string(buf, ecrire(value, 15, buf));
}

std::string textSingle(float value)
{
    char buf[32];
    return std::string(buf, ecrire(double(value), 7, buf));
}

std::string strSingle(float value)
{
    std::string t = textSingle(value);
    if (t.front() != '-')
        t.insert(t.begin(), ' ');
    return t;
}

std::string str(double value)
{
    std::string t = text(value);
    if (t.front() != '-')
        t.insert(t.begin(), ' ');
    return t;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double bas = std::floor(value);
    const double reste = value - bas; // exact for every double
    if (reste < 0.5)
        return bas;
    if (reste > 0.5)
        return bas + 1;
    return std::fmod(bas, 2.0) == 0 ? bas : bas + 1;
}

bool toInt16(double value, int16_t& out)
{
    if (!std::isfinite(value))
        return false;
    const double r = roundHalfEven(value);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return false;
    out = static_cast<int16_t>(r);
    return true;
}

bool toInt32(double value, int32_t& out)
{
    if (!std::isfinite(value))
        return false;
    const double r = roundHalfEven(value);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(r);
    return true;
}

} // namespace numtext
