// The places the finder's layout gives the panels, in twips, computed from
// the window's inner size (the window itself stands where every tool
// window does: tools/fenetreoutil.h).
#pragma once

#include <cstdint>

namespace Module1
{

struct Rectangle {
    int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

// The layout for an inner size W x H (twips, whole).
struct DispositionRecherche {
    int32_t animgauche = 0, animhaut = 0;
    int32_t ligne2x = 0, ligne2y2 = 0, ligne7y2 = 0;
    int32_t shape2largeur = 0;
    int32_t bouton6gauche = 0, bouton3gauche = 0, bouton0gauche = 0;
    int32_t dirbox2gauche = 0, dirbox2haut = 1110, dirbox2hauteur = 0;
    int32_t dirbox1haut = 0, dirbox1hauteur = 0;
    int32_t listehauteur = 0, listelargeur = 0, colonnes = 0;
    int32_t picture3largeur = 0, picture3hauteur = 0;
    // The row of buttons after the search button: 4, 5, 8, 2, all as wide.
    int32_t rangeelargeur = 0;
    int32_t rangeegauche[4] = {};
    int32_t text6largeur = 0, text7gauche = 0;
    // The rename panel.
    int32_t panneaularge = 0, bouton9largeur = 0, bouton11gauche = 0, bouton10gauche = 0;
    // The common preview area (pictures, video, text).
    Rectangle apercu;
    int32_t picture2gauche = 0, picture2haut = 0;
};

// The design sizes the layout starts from.
struct DesignRecherche {
    int32_t animlargeur = 1320, animhauteur = 195;
    int32_t shape2gauche = 1860;
    int32_t picture3gauche = 4740, picture3haut = 1580;
    int32_t line7x = 4530;
    int32_t bouton1gauche = 4760, bouton1largeur = 1410;
    int32_t text6gauche = 4760;
    int32_t picture2largeur = 8250, picture2hauteur = 620;
};

DispositionRecherche disposerrecherche(int32_t W, int32_t H, const DesignRecherche& d = {});

} // namespace Module1
