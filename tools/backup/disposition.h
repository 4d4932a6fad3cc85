// Where a backup page goes over the main window and how its controls fit
// its height, in twips, without windows.
#pragma once

#include <cstdint>

namespace Module1
{

inline constexpr int32_t largeurpage = 10740;
inline constexpr int32_t largeuranimation = 1965;
inline constexpr int32_t largeurdescription = 8260;
inline constexpr int32_t hautdescriptiontexte = 1240;
inline constexpr int32_t hautlistes = 840;

struct PlacePage {
    int32_t gauche = 0, haut = 0, hauteur = 0;
};

// Centred across the main window, 1080 from the screen's top in display
// mode 0 and 1560 otherwise, its bottom 1240 above the main window's.
PlacePage placerpage(int32_t gauchevexo, int32_t largeurvexo, int32_t hauteurvexo, int modeaffichage,
                     int32_t largeur = largeurpage);

struct DispositionPage {
    int32_t animgauche = 0, animhaut = 0;
    int32_t cadrelargeur = 0, cadrehauteur = 0; // Picture13 at (360, 340)
    int32_t piedhaut = 0;                       // the foot row of buttons
    int32_t ligne23 = 0;
    int32_t listeshauteur = 0;
    int32_t descriptiongauche = 0, descriptionhaut = 640, descriptionhauteur = 0;
    int32_t textehauteur = 0;
    int32_t ligne6 = 0, ligne7 = 0;
};

// The page's inner width and height and its top.
DispositionPage disposerpage(int32_t largeur, int32_t hauteur, int32_t haut);

} // namespace Module1
