/*
 * Checks which corner points the frame takes on a 100x80 picture, on both sides of each limit, and
 * how percentage texts are rounded. A refused point must leave the tested coordinate or width as
 * it was.
 */
#include "tools/imageeditor/cadre.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(Cadre, MovesAndSizesStayStrictlyInsideThePicture)
{
    // A point given to the frame and whether it takes it.
    struct Cas {
        float x, y;
        bool accepte;
    };
    // With the default 15x15 frame, 84 + 15 = 99 stays under 100, while 85 + 15 = 100 touches the
    // edge and is refused.
    const Cas deplacements[] = {{84, 10, true}, {85, 10, false}, {0, 10, false},
                                {10, 0, false}, {1, 64, true},   {1, 65, false}};
    for (const auto& d : deplacements) {
        Cadre c;
        EXPECT_EQ(c.placer(d.x, d.y, 100, 80), d.accepte) << d.x << "," << d.y;
        EXPECT_EQ(c.gauche, d.accepte ? d.x : 0);
    }
    const Cas tailles[] = {{99, 50, true},  {100, 50, false}, {20, 79, true},
                           {20, 80, false}, {10, 50, false},  {50, 10, false}};
    for (const auto& t : tailles) {
        Cadre c;
        c.gauche = c.haut = 10;
        EXPECT_EQ(c.dimensionner(t.x, t.y, 100, 80), t.accepte) << t.x << "," << t.y;
        EXPECT_EQ(c.largeur, t.accepte ? t.x - 10 : 15);
    }
    Cadre c;
    ASSERT_TRUE(c.dimensionner(90, 50, 100, 80)); // 90 wide now
    // 10 + 90 = 100 is not below 100.
    EXPECT_FALSE(c.placer(10, 10, 100, 80));
}

TEST(Cadre, PercentBoxesGiveSidesRoundedHalfToEven)
{
    // "33.5" rounds to 34 before use; 333 at 50 gives 166.5, then the even 166.
    const struct {
        int32_t base;
        const char* pourcent;
        int64_t cote;
    } cas[] = {{640, "50", 320},  {480, "150", 720}, {640, "", 0},         {100, "32.5", 32},
               {100, "33.5", 34}, {333, "50", 166},  {640, "300px", 1920}, {640, " 25 ", 160}};
    for (const auto& c : cas)
        EXPECT_EQ(cotepourcent(c.base, c.pourcent), c.cote) << c.base << " " << c.pourcent;
    EXPECT_EQ(nombreentete("640.4"), 640);
    EXPECT_EQ(nombreentete("abc"), 0);
}
