#include "tools/finder/disposition.h"

#include "tools/fenetreoutil.h"

#include <gtest/gtest.h>

using namespace Module1;

// The launcher's placement on a screen 19200 twips wide leaves an inner
// width of 18360.
TEST(DispositionRecherche, TheLaunchersPlacementOnA19200TwipScreen)
{
    PlaceOutil place;
    ASSERT_TRUE(placeouverture(0, 2, 19200, 14400, 0, place));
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
