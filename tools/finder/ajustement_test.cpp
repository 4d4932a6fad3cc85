/*
 * Checks the fitted size and the centring offsets exactly, for pictures of several shapes against
 * one 2000 x 2000 panel.
 */
#include "tools/finder/ajustement.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(Ajustement, PicturesAreShrunkInProportionAndCentred)
{
    struct Cas {
        double w, h;
        Ajustement attendu;
    };
    // 2500 x 2100 needs both passes: about 2381 x 2000, then 2000 x 1680. For 10 x 4001, the left
    // margin 1995 / 2 truncates to 997.
    const Cas cas[] = {
        {3000, 1500, {2000, 1000, 0, 500}}, {3000, 4000, {1500, 2000, 250, 0}},
        {2500, 2100, {2000, 1680, 0, 160}}, {1201, 900, {1201, 900, 399, 550}},
        {2000, 2000, {2000, 2000, 0, 0}},   {10, 4001, {5, 2000, 997, 0}},
    };
    for (const Cas& c : cas) {
        const Ajustement a = ajusterimage(c.w, c.h, 2000, 2000);
        EXPECT_EQ(a.largeur, c.attendu.largeur) << c.w << "x" << c.h;
        EXPECT_EQ(a.hauteur, c.attendu.hauteur) << c.w << "x" << c.h;
        EXPECT_EQ(a.gauche, c.attendu.gauche) << c.w << "x" << c.h;
        EXPECT_EQ(a.haut, c.attendu.haut) << c.w << "x" << c.h;
    }
}
