#include "platform/text/numbers.h"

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

} // namespace

double val(std::string_view text, std::size_t* consumed)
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

namespace
{

// A number in at most `chiffresmax` significant digits; the exponent form
// from 10^chiffresmax up and below 10^-4.
std::string ecrire(double value, int chiffresmax)
{
    if (!std::isfinite(value) || value == 0)
        return "0";

    // d.ddd...e±x with chiffresmax digits in all.
    char buf[64];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, chiffresmax - 1);
    std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    const bool negatif = sci.front() == '-';
    if (negatif)
        sci.remove_prefix(1);
    const std::size_t posE = sci.find('e');
    std::string chiffres;
    for (char ch : sci.substr(0, posE)) {
        if (ch != '.')
            chiffres.push_back(ch);
    }
    int exposant = 0;
    std::string_view exp = sci.substr(posE + 1);
    if (exp.front() == '+')
        exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exposant);
    while (chiffres.size() > 1 && chiffres.back() == '0')
        chiffres.pop_back();

    std::string out = negatif ? "-" : "";
    if (exposant >= chiffresmax || exposant < -4) {
        out += chiffres[0];
        if (chiffres.size() > 1) {
            out += '.';
            out += chiffres.substr(1);
        }
        out += exposant < 0 ? "E-" : "E+";
        const int a = std::abs(exposant);
        if (a < 10)
            out += '0';
        out += std::to_string(a);
        return out;
    }
    if (exposant < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exposant - 1), '0');
        out += chiffres;
        return out;
    }
    const auto entiers = static_cast<std::size_t>(exposant) + 1;
    if (chiffres.size() <= entiers) {
        out += chiffres;
        out.append(entiers - chiffres.size(), '0');
        return out;
    }
    out += chiffres.substr(0, entiers);
    out += '.';
    out += chiffres.substr(entiers);
    return out;
}

} // namespace

std::string text(double value)
{
    return ecrire(value, 15);
}

std::string textSingle(float value)
{
    return ecrire(double(value), 7);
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
