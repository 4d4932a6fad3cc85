#include "tools/finder/disposition.h"

#include <gtest/gtest.h>

using namespace Module1;

// The launcher's placement on a screen 19200 twips wide leaves an inner
// width of 18360.
TEST(DispositionRecherche, TheLaunchersPlacementOnA19200TwipScreen)
{
    Rectangle place;
    ASSERT_TRUE(placementrecherche(0, 2, 19200, 14400, 0, place));
    EXPECT_EQ(place.gauche, 820);
    EXPECT_EQ(place.haut, 1590);
    EXPECT_EQ(place.largeur, 18360);
    EXPECT_EQ(place.hauteur, 14400 - 1620);

    const DispositionRecherche d = disposerrecherche(place.largeur, place.hauteur);
    EXPECT_EQ(d.ligne2x, 13690);
    EXPECT_EQ(d.listelargeur, 8740);
    EXPECT_EQ(d.colonnes, 2);
    EXPECT_EQ(d.rangeelargeur, 1692);
    EXPECT_EQ(d.rangeegauche[0], 4760 + 1692 + 60);
    EXPECT_EQ(d.rangeegauche[3], 4760 + 4 * (1692 + 60));
    EXPECT_EQ(d.bouton6gauche, 13920);
    EXPECT_EQ(d.bouton3gauche, 15780);
    EXPECT_EQ(d.dirbox2gauche, 13850);
    EXPECT_EQ(d.listehauteur, place.hauteur - 1660);
    EXPECT_EQ(d.dirbox2hauteur, d.dirbox1hauteur + 1580 - 1110);
    EXPECT_EQ(d.text6largeur, (8710 - 80) / 2);
}

TEST(DispositionRecherche, ThePlaceByLauncherAndDisplayMode)
{
    struct Cas {
        int tfa, mode;
        Rectangle attendu;
    };
    const int32_t L = 28800, H = 16200, T = 600;
    const Cas cas[] = {
        {1, 0, {0, 480, L, H - 960}},           {1, 1, {0, 480, L, H - 480}},
        {1, 2, {0, 480, L, H - 480 - T}},       {0, 0, {820, 1110, L - 840, H - 1600}},
        {0, 1, {820, 1590, L - 840, H - 1620}}, {0, 2, {820, 1590, L - 840, H - 1620 - T}},
    };
    for (const Cas& c : cas) {
        Rectangle r;
        ASSERT_TRUE(placementrecherche(c.tfa, c.mode, L, H, T, r));
        EXPECT_EQ(r.gauche, c.attendu.gauche) << c.tfa << c.mode;
        EXPECT_EQ(r.haut, c.attendu.haut) << c.tfa << c.mode;
        EXPECT_EQ(r.largeur, c.attendu.largeur) << c.tfa << c.mode;
        EXPECT_EQ(r.hauteur, c.attendu.hauteur) << c.tfa << c.mode;
    }
    Rectangle r;
    EXPECT_FALSE(placementrecherche(2, 0, L, H, T, r));
}
