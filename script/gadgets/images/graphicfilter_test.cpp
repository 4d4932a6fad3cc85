// GRAPHICFILTER on the real window: filters chosen by letter and effect on
// a surface's picture, whole or in a rectangle; the progress bar; textures.
#include "script/gadgets/essaisimages.h"

namespace
{

class GraphicFilter : public essaisimages::Fixture
{
protected:
};

TEST_F(GraphicFilter, AnEffectAboveItsRangeTakesTheLastFilter)
{
    ecrire("r.bmp", image(40, 20, QColor(255, 0, 0)));
    // A 9 is A 7, the negative; on the whole picture with four zeros.
    ASSERT_TRUE(lancer("PICTUREFILE(D, 3, TEMP:\\r.bmp)\nGRAPHICFILTER(A, 3, 9, 0, 0, 0, 0)\n"));
    EXPECT_EQ(f.OPicture[3].picture().pixelColor(5, 5), QColor(0, 255, 255));
    EXPECT_EQ(f.OPicture[3].picture().pixelColor(35, 15), QColor(0, 255, 255));
}

TEST_F(GraphicFilter, ARectangleLimitsTheFilter)
{
    ecrire("r.bmp", image(40, 20, QColor(255, 0, 0)));
    // Columns 1..1 + 9 and rows 1..1 + 4, 1-based: pixels 0..9 by 0..4.
    ASSERT_TRUE(lancer("PICTUREFILE(D, 3, TEMP:\\r.bmp)\nGRAPHICFILTER(A, 3, 7, 1, 9, 1, 4)\n"));
    const QImage i = f.OPicture[3].picture();
    EXPECT_EQ(i.pixelColor(9, 4), QColor(0, 255, 255));
    EXPECT_EQ(i.pixelColor(10, 4), QColor(255, 0, 0));
    EXPECT_EQ(i.pixelColor(9, 5), QColor(255, 0, 0));
}

TEST_F(GraphicFilter, TheProgressBarShowsAndHides)
{
    ASSERT_TRUE(lancer("GRAPHICFILTER(H, 10, 20, 200, 16, 1, 1, 0, 16777215, 255)\n"));
    EXPECT_TRUE(f.XFiltre.visible());
    EXPECT_EQ(f.XFiltre.pixels(), QRect(10, 20, 200, 16));
    f.term_Click();
    ASSERT_TRUE(lancer("GRAPHICFILTER(H, 10, 20, 200, 16, 1, 1, 0, 16777215, 255)\nGRAPHICFILTER(I)\n"));
    EXPECT_FALSE(f.XFiltre.visible());
}

TEST_F(GraphicFilter, JFillsARectangleWithATexture)
{
    ecrire("t.bmp", image(4, 4, QColor(0, 128, 0)));
    ASSERT_TRUE(lancer(
        "GRAPHICFILTER(J, 4, 5, 5, 20, 10, 0, TEMP:\\t.bmp)\nGRAPHICFILTER(J, 4, 50, 5, 20, 10, 0, )\n"));
    const QImage i = f.OPicture[4].image();
    EXPECT_EQ(i.pixelColor(10, 8), QColor(0, 128, 0));
    EXPECT_NE(i.pixelColor(60, 8), QColor(0, 128, 0));
}

} // namespace
