#include "tools/web/conception_frmdhtml.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

TEST(PlacementDhtml, ByOpenerAndDisplayMode)
{
    // A screen of 1920 x 1080 pixels at 15 twips to the pixel, a task bar
    // of 600 twips where one is counted.
    const int32_t L = 28800, H = 16200, T = 600;
    const struct {
        int osas1, mode;
        PlaceDhtml attendu;
    } cas[] = {
        {1, 0, {0, 480, L, H - 960}},          {1, 1, {0, 480, L, H - 480}},
        {1, 2, {0, 480, L, H - 480 - T}},      {1, 5, {0, 480, L, H - 480 - T}},
        {0, 0, {820, 1110, 27960, H - 1600}},  {0, 1, {820, 1590, 27960, 14580}},
        {0, 2, {820, 1590, 27960, 14580 - T}},
    };
    for (const auto& c : cas) {
        PlaceDhtml place;
        ASSERT_TRUE(placementdhtml(c.osas1, c.mode, L, H, T, place)) << c.osas1 << " " << c.mode;
        EXPECT_EQ(place, c.attendu) << c.osas1 << " " << c.mode;
    }
    for (int mode : {0, 1, 2}) {
        PlaceDhtml place{1, 2, 3, 4};
        EXPECT_FALSE(placementdhtml(2, mode, L, H, T, place));
        EXPECT_EQ(place, (PlaceDhtml{1, 2, 3, 4}));
    }
}

TEST(DispositionDhtml, ColumnOnTheRightBarAtTheBottom)
{
    const int32_t W = 27960, H = 14580;
    PlaceDhtml s0, s3, p2, t1, editeur, bur2, texte;
    for (const PlaceNommee& p : disposerdhtml(W, H)) {
        const std::string nom(p.nom);
        if (nom == "Shape4" && p.index == 0)
            s0 = p.place;
        if (nom == "Shape4" && p.index == 3)
            s3 = p.place;
        if (nom == "Picture2")
            p2 = p.place;
        if (nom == "Toolbar1")
            t1 = p.place;
        if (nom == "DHTMLEdit1")
            editeur = p.place;
        if (nom == "Bur2")
            bur2 = p.place;
        if (nom == "Text1")
            texte = p.place;
    }
    EXPECT_EQ(s0.gauche, W - 3260 - 160);
    EXPECT_EQ(s3.largeur, W - 320);
    EXPECT_EQ(s3.haut, H - 660 - 140);
    EXPECT_EQ(p2.largeur, s0.gauche - 160 - 80);
    EXPECT_EQ(p2.hauteur, s3.haut - 160 - 80);
    EXPECT_EQ(texte.largeur, p2.largeur);
    EXPECT_EQ(editeur.largeur, p2.largeur + 60);
    EXPECT_EQ(t1.gauche, s3.largeur - 6160 + 60);
    EXPECT_EQ(t1.haut, s3.haut + 170);
    EXPECT_EQ(bur2.hauteur, s3.haut - 4700 - 80 - 320);
}

} // namespace
