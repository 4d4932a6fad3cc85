#include "common/couleurs.h"

#include <cmath>

namespace Module1
{

uint8_t composantecouleur(int32_t couleur, int n)
{
    int32_t diviseur = 0;
    switch (n) {
    case 1:
        diviseur = 1;
        break;
    case 2:
        diviseur = 256;
        break;
    case 3:
        diviseur = 65536;
        break;
    default:
        return 0;
    }
    // C++ integer division truncates toward zero, as "\" does.
    return static_cast<uint8_t>((couleur / diviseur) & 255);
}

int32_t melangecouleurs(int32_t c1, int32_t c2, double p)
{
    double composantes[3];
    for (int k = 0; k < 3; ++k) {
        const double a = composantecouleur(c1, k + 1);
        const double b = composantecouleur(c2, k + 1);
        // Multiplying first keeps p = 100 exact (255 / 100 * 100 is 254.99...).
        composantes[k] = a + std::floor((b - a) * p / 100.0);
    }
    const double couleur = composantes[0] + 256.0 * composantes[1] + 65536.0 * composantes[2];
    // An overflow is an error in the arithmetic; errors give the empty result.
    if (!std::isfinite(couleur) || couleur < -2147483648.0 || couleur > 2147483647.0)
        return 0;
    return static_cast<int32_t>(couleur);
}

} // namespace Module1
