/*
 * Runs the layout for one inner size larger than the design and compares the main rectangles with
 * the rules, written out again with the design sizes.
 */
#include "tools/web/conception_frmdhtml.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

TEST(DispositionDhtml, ColumnOnTheRightBarAtTheBottom)
{
    const int32_t W = 27960, H = 14580;
    PlaceDhtml s0, s3, p2, t1, editeur, bur2, texte;
    // Shape4 comes up several times and is told apart by its index.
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
    // 4700 is the design top of Shape4 number 2, whose height Bur2 follows less 320: 13780 - 4700
    // - 80 - 320 = 8680.
    EXPECT_EQ(bur2.hauteur, s3.haut - 4700 - 80 - 320);
}

} // namespace
