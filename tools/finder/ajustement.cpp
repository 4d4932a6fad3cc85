#include "tools/finder/ajustement.h"

#include <cmath>

namespace Module1
{

// Two passes: the height is brought to the panel's when it exceeds (alone
// or with the width), else the width; the second pass brings the width in
// when it still exceeds. Sizes to the nearest pixel, halves to even.
Ajustement ajusterimage(double w, double h, double sw, double sh)
{
    if (w > sw || h > sh)
        for (int passe = 0; passe < 2; ++passe) {
            if (h > sh) {
                w = w * sh / h;
                h = sh;
            } else if (w > sw) {
                h = h * sw / w;
                w = sw;
            }
        }
    Ajustement a;
    a.largeur = int(std::nearbyint(w));
    a.hauteur = int(std::nearbyint(h));
    a.gauche = int(std::nearbyint(sw - a.largeur)) / 2;
    a.haut = int(std::nearbyint(sh - a.hauteur)) / 2;
    return a;
}

} // namespace Module1
