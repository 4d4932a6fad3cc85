/*
 * Limits, rounds, reads and prints numbers without keeping any state. Truncation (entierborne) and
 * rounding (arrondi32) are separate paths: 2.7 becomes 2 in the first and 3 in the second.
 * convertirnombre uses the rounding path for the bounds of a field.
 */
#include "script/database/catalogue/nombres.h"

#include <cmath>

#include "platform/text/numbers.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

int32_t bornerentier(int32_t v, int32_t bas, int32_t haut)
{
    if (v < bas)
        return bas;
    return v > haut ? haut : v;
}

int32_t entierborne(double v, int32_t bas, int32_t haut)
{
    const double t = std::trunc(v);
    // NaN fails both comparisons and so gives 0 as well; the limits still apply afterwards, so 0
    // with bas 1 gives 1.
    const int32_t e = t >= -2147483648.0 && t <= 2147483647.0 ? static_cast<int32_t>(t) : 0;
    return bornerentier(e, bas, haut);
}

bool arrondi32(double v, int32_t& sortie)
{
    return numtext::toInt32(v, sortie);
}

std::string textereel(double v)
{
    // Clears the noise of binary fractions: 0.30000000000000004 becomes 0.3.
    if (std::isfinite(v) && std::fabs(v) < 1.0)
        v = std::nearbyint(v * 1e15) / 1e15;
    if (v == 0)
        v = 0; // no "-0"
    return Vexo::normalisernombre(numtext::text(v));
}

double valeurtexte(std::string_view texte)
{
    // Plain digits, as most stored numbers are, make the same integer
    // without the general reading.
    if (!texte.empty() && texte.size() <= 9) {
        int32_t v = 0;
        for (const char c : texte) {
            if (c < '0' || c > '9')
                return numtext::val(texte);
            v = v * 10 + (c - '0');
        }
        return v;
    }
    return numtext::val(texte);
}

double convertirnombre(double v, const EntreeChamp& champ)
{
    const int16_t genre = champ.genre;
    if (genre < 2 || genre > 4)
        return v;
    const double haut = champ.param1, bas = champ.param2;
    const bool plage = haut != 0 && bas != 0;
    if (genre == 4 && !plage)
        return 0;
    if (plage) {
        int32_t iv = 0, ib = 0, ih = 0;
        // A number that no 32-bit integer holds goes on unlimited.
        if (arrondi32(v, iv) && arrondi32(bas, ib) && arrondi32(haut, ih))
            v = bornerentier(iv, ib, ih);
    }
    if (genre == 2)
        return v;
    if (genre == 3)
        return std::trunc(v);
    if (haut == bas)
        return bas; // an empty range: no percentage to take
    // With bounds 100 and 200, 150 gives 50 * (100 / 100) = 50.
    if (haut > 0)
        return (v - bas) * (100 / (haut - bas));
    // Both bounds are negative here, so distances from zero are compared: with -20 and -10, -15
    // gives 100 - 5 * 10 = 50.
    if (bas < 0)
        return 100 - (std::fabs(v) - std::fabs(haut)) * (100 / (std::fabs(bas) - std::fabs(haut)));
    return 0;
}

} // namespace Vexo2
