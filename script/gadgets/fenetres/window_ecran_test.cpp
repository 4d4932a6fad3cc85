// WINDOW Q..W, Y and Z on the real window.
#include "platform/forms/ecran.h"
#include "script/gadgets/essaisgadgets.h"

#include <QFile>
#include <QImage>

namespace
{

// Runs short WINDOW programs and checks what they leave on the window f, its visible area and its
// sheet, or in the script's variables. A test that reads variables lists them in suivis before
// lancer runs the program, then takes their last values with dernier. Where one test runs two
// programs, f.term_Click() comes between them.
class Ecran : public essaisgadgets::Fixture
{
};

// The second pair uses a negative origin, which the scale must keep with its sign.
TEST_F(Ecran, QAndRRoundTripTheRectangleAndTheScale)
{
    suivis = {"a", "b", "c", "d", "e", "g", "h", "i"};
    ASSERT_TRUE(lancer("WINDOW(Q, 0, 30, 40, 500, 300)\nWINDOW(R, 0, a, b, c, d)\n"
                       "WINDOW(Q, 1, -5, 10, 200, 100)\nWINDOW(R, 1, e, g, h, i)\n"));
    EXPECT_EQ(dernier("a"), 30);
    EXPECT_EQ(dernier("b"), 40);
    EXPECT_EQ(dernier("c"), 500);
    EXPECT_EQ(dernier("d"), 300);
    EXPECT_EQ(dernier("e"), -5);
    EXPECT_EQ(dernier("g"), 10);
    EXPECT_EQ(dernier("h"), 200);
    EXPECT_EQ(dernier("i"), 100);
}

// At 15 twips per pixel the first window has 1320 by 680 pixels to spare, so it lands at 9900,
// 5100. The second exceeds the 1920 by 1080 screen both ways and goes to 0, 0.
TEST_F(Ecran, VCentresAndPutsALargeWindowAtTheCorner)
{
    ASSERT_TRUE(lancer("WINDOW(Q, 0, 0, 0, 600, 400)\nWINDOW(V)\n"));
    EXPECT_EQ(f.left(), (1920 - 600) * 15 / 2);
    EXPECT_EQ(f.top(), (1080 - 400) * 15 / 2);
    f.term_Click();
    ASSERT_TRUE(lancer("WINDOW(Q, 0, 50, 50, 2500, 1200)\nWINDOW(V)\n"));
    EXPECT_EQ(f.left(), 0);
    EXPECT_EQ(f.top(), 0);
}

// S sets name and size on both fonts, then one style; style 0 takes all four off.
TEST_F(Ecran, SSetsBothFonts)
{
    // Styles add up across calls: 2 turns on bold, 3 italic and 4 underline, and bold is still on
    // after the last.
    ASSERT_TRUE(
        lancer("WINDOW(S, Courier New , 40, 2, 1)\nWINDOW(S,Arial, 10, 3, 1)\nWINDOW(S,Arial, 10, 4, 1)\n"));
    EXPECT_EQ(f.font().name(), "Arial");
    EXPECT_EQ(f.Feuille.font().size(), 10);
    EXPECT_TRUE(f.font().bold());
    EXPECT_TRUE(f.Feuille.font().italic());
    EXPECT_TRUE(f.Feuille.font().underline());
    f.term_Click();
    ASSERT_TRUE(lancer("WINDOW(S,Arial, 3, 2, 1)\nWINDOW(S,Arial, 12, 0, 1)\n"));
    EXPECT_EQ(f.font().size(), 12);
    EXPECT_FALSE(f.font().bold());
    EXPECT_FALSE(f.Feuille.font().bold());
    EXPECT_FALSE(f.Feuille.font().italic());
}

// The measure in d depends on the desktop the test runs on, so only its sign is checked.
TEST_F(Ecran, WNeitherHidesNorShowsThePanel)
{
    suivis = {"a", "b", "c", "d"};
    ASSERT_TRUE(lancer("WINDOW(W, 0, a)\nWINDOW(W, 1, b)\nWINDOW(W, 2, c)\nWINDOW(W, 3, d)\n"));
    EXPECT_EQ(dernier("a"), 0);
    EXPECT_EQ(dernier("b"), 1);
    EXPECT_EQ(dernier("c"), 1);
    EXPECT_GE(dernier("d"), 0);
}

TEST_F(Ecran, YColoursAndZMeasures)
{
    suivis = {"l", "t", "w", "h"};
    // The order matters: 3 colours all three surfaces, then 2 repaints the sheet alone. 65280 is
    // 0x00FF00.
    ASSERT_TRUE(lancer("WINDOW(G, 0, 0, 5, 6, 300, 200)\nWINDOW(Y, 3, 65280)\nWINDOW(Y, 2, 255)\n"
                       "WINDOW(Z, l, t, w, h)\n"));
    EXPECT_EQ(f.backColor(), 0x00FF00u);
    EXPECT_EQ(f.Visual.backColor(), 0x00FF00u);
    EXPECT_EQ(f.Feuille.backColor(), 255u);
    EXPECT_EQ(dernier("l"), 5);
    EXPECT_EQ(dernier("t"), 6);
    EXPECT_EQ(dernier("w"), 300);
    EXPECT_EQ(dernier("h"), 200);
}

// U takes a picture through the virtual drives; a PNG goes through its work file.
TEST_F(Ecran, UShowsAPicture)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString chemin = temporaire.filePath("fond.png");
    ASSERT_TRUE(image.save(chemin));
    // The second file doesn't exist, so the 20 by 10 picture from the first call must remain.
    ASSERT_TRUE(lancer("WINDOW(U,temp:\\fond.png)\nWINDOW(U,temp:\\absent.png)\n"));
    EXPECT_EQ(f.picture().size(), QSize(20, 10));
}

} // namespace
