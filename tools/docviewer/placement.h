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
// centred, each half difference taken in whole twips toward zero. The
// viewer leaves the main window's top `libre` twips free (its launcher
// row): it then starts below them, its foot where it was.
Place placerdoc(double gauche, double haut, double largeur, double hauteur, double libre = 0);

} // namespace docviewer
