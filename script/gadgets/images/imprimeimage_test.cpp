// Where a picture prints on a 500 x 800 point printable area.
#include <gtest/gtest.h>

#include "script/gadgets/images/imprimeimage.h"

namespace
{

// One row: the picture's size, then the printed size and corner expected.
struct Cas {
    double w0, h0, w, h, x, y;
};

TEST(ImprimeImage, FitsNeverEnlargesAndCentres)
{
    // 1500 x 1000 overflows both ways and needs both passes; its 466.67 point margin rounds to
    // 467, and half of that is cut to 233.
    const Cas cas[] = {
        {200, 100, 200, 100, 150, 350}, {401, 100, 401, 100, 49, 350},         {1000, 500, 500, 250, 0, 275},
        {1000, 2000, 400, 800, 50, 0},  {1500, 1000, 500, 1000.0 / 3, 0, 233}, {600, 900, 500, 750, 0, 25},
        {500, 800, 500, 800, 0, 0},
    };
    for (const Cas& c : cas) {
        const Vexo::PlacementImpression p = Vexo::placerimpression(c.w0, c.h0, 500, 800);
        // Sizes come from divisions, hence the tolerance; corners are whole numbers and compare
        // exactly.
        EXPECT_NEAR(p.largeur, c.w, 1e-9) << c.w0 << "x" << c.h0;
        EXPECT_NEAR(p.hauteur, c.h, 1e-9) << c.w0 << "x" << c.h0;
        EXPECT_EQ(p.x, c.x) << c.w0 << "x" << c.h0;
        EXPECT_EQ(p.y, c.y) << c.w0 << "x" << c.h0;
    }
}

} // namespace
