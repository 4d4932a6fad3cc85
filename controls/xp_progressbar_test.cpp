// The XP progress bar: fill geometry per percentage and orientation, the
// value conversions, the colour functions and sampled pixels per style.
#include "controls/xp_progressbar.h"
#include "platform/forms/form.h"

#include <gtest/gtest.h>

using namespace controls;

namespace
{

struct FenetreProgression : forms::Form {
    FenetreProgression() : Form("Fenetre") {}
    XP_ProgressBar barre{*this, "XP_ProgressBar1"};
    void concevoir() override
    {
        setScaleMode(forms::ScaleMode::Pixels);
        barre.move(0, 0, 185, 20);
    }
};

class XPBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.load();
        b.setColor(gdi::RGB(51, 153, 255));
    }
    void TearDown() override { f.unload(); }
    gdi::Couleur pixel(int x, int y) { return gdi::depuisPixel(b.imageSurface().pixel(x, y)); }
    FenetreProgression f;
    XP_ProgressBar& b = f.barre;
};

} // namespace

TEST(XPBarCouleurs, LightenAndMix)
{
    EXPECT_EQ(XP_ProgressBar::eclaircit(gdi::RGB(255, 0, 0), 100), gdi::RGB(255, 100, 100));
    EXPECT_EQ(XP_ProgressBar::eclaircit(gdi::RGB(10, 20, 30), 0), gdi::RGB(10, 20, 30));
    EXPECT_EQ(XP_ProgressBar::eclaircit(gdi::RGB(10, 20, 30), 255), gdi::RGB(255, 255, 255));
    EXPECT_EQ(XP_ProgressBar::melange(gdi::RGB(255, 0, 0), 0, 200), gdi::RGB(200, 0, 0));
    EXPECT_EQ(XP_ProgressBar::melange(gdi::RGB(1, 2, 3), gdi::RGB(9, 9, 9), 255), gdi::RGB(1, 2, 3));
    EXPECT_EQ(XP_ProgressBar::traduitcouleur(0x8000000Du), gdi::GetSysColor(gdi::COLOR_HIGHLIGHT));
}

TEST_F(XPBarTest, FillEndPerPercentageAndOrientation)
{
    struct Cas {
        int style, orientation, largeur, hauteur;
        double valeur;
        int attendu; // right edge (horizontal) or top (vertical) of the fill
    } cas[] = {
        {0, 0, 185, 20, 0, 12},  // the first block always shows
        {0, 0, 185, 20, 50, 91}, // 96 cut to a whole number of steps of 8
        {0, 0, 185, 20, 100, 187}, {1, 0, 185, 20, 100, 189},
        {1, 0, 185, 20, 50, 95}, // steps of 2
        {2, 0, 185, 20, 50, 95},   {0, 1, 20, 100, 0, 100},
        {0, 1, 20, 100, 50, 52},                            // filled height 48: six steps
        {0, 1, 20, 100, 100, 4},                            // -2 moved down to a whole number of steps
        {3, 0, 185, 20, 50, 92},                            // flat: [185 x 50 / 100], 92.5 to even
        {3, 0, 185, 20, 100, 185}, {7, 0, 185, 20, 50, 92}, // [185 x 50 / 101]
    };
    for (const Cas& c : cas) {
        b.move(0, 0, float(c.largeur), float(c.hauteur));
        b.setOrientation(c.orientation);
        b.setScrolling(c.style);
        b.setValue(c.valeur);
        const gdi::Rect r = b.rectbarre();
        EXPECT_EQ(c.orientation == 0 ? r.right : r.top, c.attendu) << c.style << " " << c.valeur;
    }
}

TEST_F(XPBarTest, ValueIsAPercentageOfMax)
{
    b.setValue(50);
    EXPECT_DOUBLE_EQ(b.pourcentage(), 50);
    EXPECT_DOUBLE_EQ(b.Value(), 50);
    b.setValue(150); // cut to the whole bar by the drawing
    EXPECT_DOUBLE_EQ(b.pourcentage(), 100);
    EXPECT_DOUBLE_EQ(b.Value(), 100);
    b.setMax(200); // no repaint, no new percentage
    EXPECT_DOUBLE_EQ(b.pourcentage(), 100);

    SacProprietes sac;
    sac.ecrire("max", 200.0);
    sac.ecrire("value", 30.0);
    b.ReadProperties(sac);
    EXPECT_DOUBLE_EQ(b.pourcentage(), 15);
}

TEST_F(XPBarTest, BagKeepsRgbAndLeavesDefaultsOut)
{
    b.setColor(0x8000000Du);
    EXPECT_EQ(b.Color(), gdi::GetSysColor(gdi::COLOR_HIGHLIGHT));
    SacProprietes sac;
    b.WriteProperties(sac);
    EXPECT_EQ(sac.lireEntier("Color", -1), (long long)gdi::GetSysColor(gdi::COLOR_HIGHLIGHT));
    EXPECT_EQ(sac.lireEntier("BrushStyle", -1), 0); // a fresh bar has 0, the default is 4
    EXPECT_FALSE(sac.contient("Max"));
    EXPECT_FALSE(sac.contient("Scrolling"));
    EXPECT_TRUE(sac.contient("Font"));
}

TEST_F(XPBarTest, SampledPixelsPerStyle)
{
    const gdi::Couleur C = gdi::RGB(51, 153, 255), blanc = 0xFFFFFF;
    b.setScrolling(0);
    b.setValue(50);
    EXPECT_EQ(pixel(10, 10), blanc); // a separation
    EXPECT_EQ(pixel(11, 10), blanc);
    EXPECT_EQ(pixel(9, 10), C);       // inside the first block
    EXPECT_EQ(pixel(120, 10), blanc); // beyond the fill
    EXPECT_EQ(pixel(0, 0), blanc);    // corners of the frame
    EXPECT_EQ(pixel(1, 1), gdi::RGB(119, 119, 119));
    EXPECT_EQ(pixel(50, 0), gdi::RGB(104, 104, 104));

    b.setScrolling(3);
    EXPECT_EQ(pixel(0, 5), XP_ProgressBar::eclaircit(C, 100));
    EXPECT_EQ(pixel(5, 10), XP_ProgressBar::eclaircit(C, 180));
    EXPECT_EQ(pixel(150, 10), blanc);

    b.setScrolling(6); // dark: black background
    EXPECT_EQ(pixel(150, 10), 0u);
    EXPECT_EQ(pixel(0, 10), XP_ProgressBar::melange(C, 0, 200));

    b.setScrolling(9);
    EXPECT_EQ(pixel(150, 15), gdi::RGB(192, 192, 192)); // flat silver lower half
}

TEST_F(XPBarTest, GradientEndsAndSystemColours)
{
    gdi::Couleur c1 = 0x8000000Du, c2 = gdi::RGB(0, 0, 0);
    b.DrawGradient(c1, c2, 0, 0, 10, 5, b.hDC(), true);
    EXPECT_EQ(c1, gdi::GetSysColor(gdi::COLOR_HIGHLIGHT)); // the caller's variable gets the RGB
    gdi::Couleur d1 = gdi::RGB(10, 10, 10), d2 = gdi::RGB(200, 200, 200);
    b.DrawGradient(d1, d2, 3, 3, 20, 0, b.hDC(), false); // n = 0: one line in colour 1
    b.pDraw(b.dc(), 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(pixel(5, 3), gdi::RGB(10, 10, 10));
}

TEST_F(XPBarTest, OffScreenPictureOnlyGrows)
{
    b.move(0, 0, 300, 40);
    EXPECT_EQ(b.tailleMemoire(), QSize(300, 40));
    b.move(0, 0, 100, 20);
    EXPECT_EQ(b.tailleMemoire(), QSize(300, 40));
    b.setScrolling(3);
    b.setValue(100);
    EXPECT_EQ(b.imageSurface().size(), QSize(100, 20));
    EXPECT_EQ(gdi::depuisPixel(b.imageSurface().pixel(50, 10)),
              XP_ProgressBar::eclaircit(gdi::RGB(51, 153, 255), 180));
}
