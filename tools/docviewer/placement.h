// Where the documentation viewer stands: its height from the main window's,
// centred on the main window whatever window opened it (twips).
#pragma once

#include <cstdint>

namespace docviewer
{

inline constexpr int32_t largeurdoc = 18765;

struct Place {
    int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

// The main window's rectangle gives the viewer's: 1800 twips shorter,
// centred, each half difference taken in whole twips toward zero.
Place placerdoc(double gauche, double haut, double largeur, double hauteur);

} // namespace docviewer
