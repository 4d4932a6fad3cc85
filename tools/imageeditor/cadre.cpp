/*
 * Accepts or refuses a move of the frame's corners as a whole, and turns box texts into whole
 * pixel counts.
 */
#include "tools/imageeditor/cadre.h"

#include "platform/text/numbers.h"

namespace Module1
{

bool Cadre::placer(float x, float y, int32_t l, int32_t h)
{
    // Written as a negation so that a NaN coordinate, which fails these comparisons, is refused.
    if (!(x > 0 && y > 0 && x + largeur < float(l) && y + hauteur < float(h)))
        return false;
    gauche = x;
    haut = y;
    return true;
}

bool Cadre::dimensionner(float x, float y, int32_t l, int32_t h)
{
    if (!(x > gauche && y > haut && x < float(l) && y < float(h)))
        return false;
    largeur = x - gauche;
    hauteur = y - haut;
    return true;
}

int64_t nombreentete(const std::string& texte)
{
    return int64_t(numtext::roundHalfEven(numtext::val(texte)));
}

int64_t cotepourcent(int32_t base, const std::string& pourcent)
{
    // The percentage itself is rounded first: "32.5" counts as 32.
    const double p = double(nombreentete(pourcent));
    return int64_t(numtext::roundHalfEven(double(base) * p / 100.0));
}

} // namespace Module1
