/*
 * Turns what the user types, and the named colours' text, into bounded numbers, and numbers back
 * into fixed-width hexadecimal.
 */
#include "dialogs/frmcoul_outils.h"

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Module1::coul
{

int valeursaisie(std::string_view texte)
{
    const double v = numtext::val(texte);
    // Tested before the clamp, which would let a NaN through to the integer conversion.
    if (!std::isfinite(v))
        return 0;
    // Clamping first keeps the conversion in range; 2.5 gives 2 and 300 gives 255.
    return int(numtext::roundHalfEven(std::clamp(v, 0.0, 255.0)));
}

std::string hex2(int v)
{
    char t[8];
    std::snprintf(t, sizeof t, "%02X", unsigned(std::clamp(v, 0, 255)));
    return t;
}

std::string hex6(int32_t n)
{
    char t[12];
    std::snprintf(t, sizeof t, "%06X", unsigned(n) & 0xFFFFFFu);
    return t;
}

uint32_t valeurhtml(std::string_view texte)
{
    std::string t;
    for (char c : texte) {
        if (c == '#')
            t += "&h";
        else
            t += c;
    }
    t = cp1252::trim(t);
    if (t.size() < 2 || t[0] != '&' || (t[1] != 'h' && t[1] != 'H'))
        return 0;
    uint32_t x = 0;
    // Stops after eight digits, which fill the 32 bits of x; "&hF0F8FF" gives 0xF0F8FF.
    for (std::size_t i = 2; i < t.size() && i < 10; ++i) {
        const int chiffre = numtext::chiffreHexa(t[i]);
        if (chiffre < 0)
            break;
        x = x * 16 + uint32_t(chiffre);
    }
    return x;
}

std::string saisiestockable(std::string_view texte)
{
    if (texte.find_first_of(",\"") != std::string_view::npos)
        return std::to_string(valeursaisie(texte));
    return cp1252::trim(texte);
}

} // namespace Module1::coul
