/*
 * Reads and writes the menu colours as text numbers, and works out whether a text colour can be
 * read on a background. couleurlisible rests on contraste, which compares two luminances, and on
 * vers, which mixes two colours channel by channel. Colours hold red in the low byte, then green,
 * then blue.
 */
#include "dialogs/couleursmenu.h"

#include "platform/fs/fichiers.h"
#include "platform/text/numbers.h"
#include "platform/text/values.h"
#include "start/globales.h"

#include <algorithm>
#include <cmath>

namespace Module1
{

std::vector<int32_t> lirecouleursmenu(int combien)
{
    std::string contenu;
    if (!fichiers::lire(dossierdonnees + "\\tarvo\\menu.dat", contenu))
        return {};
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    std::vector<int32_t> lu;
    for (int i = 0; i < combien; ++i) {
        const std::optional<double> v = lecteur.nombre();
        // A missing value, a NaN or an infinity becomes 0, and so does a number outside 32 bits
        // below; the entry is still added, so later values keep their index.
        const double n = v && std::isfinite(*v) ? *v : 0;
        lu.push_back(n >= -2147483648.0 && n <= 2147483647.0 ? int32_t(std::llround(n)) : 0);
    }
    return lu;
}

bool ecrirecouleursmenu(const std::vector<int32_t>& six)
{
    std::string texte;
    for (int32_t n : six)
        texte += numtext::str(n) + " \r\n";
    return fichiers::ecrire(dossierdonnees + "\\tarvo\\menu.dat", texte);
}

static double luminance(int32_t c)
{
    double l = 0;
    const double poids[] = {0.2126, 0.7152, 0.0722}; // red, green, blue
    for (int k = 0; k < 3; ++k) {
        const double v = ((uint32_t(c) >> (8 * k)) & 255u) / 255.0;
        l += poids[k] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return l;
}

double contraste(int32_t a, int32_t b)
{
    const double la = luminance(a), lb = luminance(b);
    // Black on white gives 1.05 / 0.05 = 21, equal colours 1; the order of a and b doesn't matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Each channel p percent of the way from c to the target.
static int32_t vers(int32_t c, int32_t cible, int p)
{
    uint32_t r = 0;
    for (int k = 0; k < 3; ++k) {
        const int a = int((uint32_t(c) >> (8 * k)) & 255u), b = int((uint32_t(cible) >> (8 * k)) & 255u);
        // The division drops the fraction: from 128 towards 0 at 10 percent, -1280 / 100 is -12,
        // giving 116.
        r |= uint32_t(a + (b - a) * p / 100) << (8 * k);
    }
    return int32_t(r);
}

int32_t couleurlisible(int32_t texte, int32_t fond)
{
    constexpr double seuil = 4.5;
    texte &= 0xFFFFFF;
    fond &= 0xFFFFFF;
    if (contraste(texte, fond) >= seuil)
        return texte;
    // The contrasts with white and with black multiply to 21, so the better one is at least 4.58
    // and the target itself passes the threshold.
    const int32_t cible = contraste(0xFFFFFF, fond) >= contraste(0, fond) ? 0xFFFFFF : 0;
    for (int p = 5; p < 100; p += 5)
        if (const int32_t c = vers(texte, cible, p); contraste(c, fond) >= seuil)
            return c;
    return cible;
}

} // namespace Module1
