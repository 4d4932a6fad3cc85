#include "tools/docviewer/placement.h"

#include <cmath>

namespace docviewer
{

namespace
{

// Half of a difference made a whole number of twips (halves to even),
// halved with the remainder dropped.
int32_t moitie(double difference)
{
    return int32_t(std::nearbyint(difference)) / 2;
}

} // namespace

Place placerdoc(double gauche, double haut, double largeur, double hauteur, double libre)
{
    Place p;
    p.largeur = largeurdoc;
    p.hauteur = int32_t(std::nearbyint(hauteur - 1800));
    p.gauche = int32_t(std::nearbyint(gauche)) + moitie(largeur - p.largeur);
    p.haut = int32_t(std::nearbyint(haut)) + moitie(hauteur - p.hauteur);
    const int32_t sous = int32_t(std::nearbyint(haut + libre)) - p.haut;
    if (sous > 0) {
        p.haut += sous;
        p.hauteur -= sous;
    }
    return p;
}

} // namespace docviewer
