// The points of the fractal families and their colour modes.
#include "script/gadgets/dessin/fractale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace Vexo::fractale;

// Each call builds a fresh set, so a test can alter it without touching the shared parametres. The
// limit of 300 is what the escape counts and the palette test below rely on.
Parametres defauts()
{
    Parametres p;
    p.itermax = 300;
    return p;
}

TEST(FractalePoints, EscapeCounts)
{
    Parametres p = defauts();
    EXPECT_EQ(iterations(p, 1, 0, 0), 300); // the Mandelbrot set's centre never escapes
    EXPECT_EQ(iterations(p, 1, 1.5, 2), 1); // outside after one step
    EXPECT_EQ(iterations(p, 0, 2, 0.5), 0); // x² + y² >= 4 at the start
    p.itermax = 40000;                      // 32 bits: more than 32767 steps
    EXPECT_EQ(iterations(p, 1, 0, 0), 40000);
    p.itermax = 0;
    EXPECT_EQ(iterations(p, 1, 0, 0), 0);
}

TEST(FractalePoints, TheFormulaSetDefaultsToJuliaAndCanBeMandelbrot)
{
    Parametres p = defauts();
    // Entries 0 and 2 get the same constant, so families 0 and 2 can be compared point by point.
    p.constantex = {-0.745, 0, -0.745, 0, 0};
    p.constantey = {0.2, 0, 0.2, 0, 0};
    for (double x : {-1.3, -0.2, 0.1, 0.7})
        for (double y : {-0.8, 0.0, 0.3})
            EXPECT_EQ(iterations(p, 2, x, y), iterations(p, 0, x, y)) << x << " " << y;
    p.formule = {2, 3, 0, 1, 2, 4};
    // Family 1's entry is already 0, so clearing entry 2 puts both families on the same constant.
    p.constantex[2] = p.constantey[2] = 0;
    for (double x : {-1.3, -0.2, 0.3})
        EXPECT_EQ(iterations(p, 2, x, 0.4), iterations(p, 1, x, 0.4));
}

// Byte k of a colour: 0 is red and 2 is blue, so 0x123456 gives 0x56 for red and 0x12 for blue.
int composante(int32_t c, int k)
{
    return (c >> (8 * k)) & 255;
}

TEST(FractalePoints, ColourModes)
{
    Parametres p = defauts();
    // Entries 0 to 2048, all black, so a white result cannot have come from the palette.
    const std::vector<int32_t> palette(2049, 0);
    p.modecouleur = 0;
    EXPECT_EQ(colorer(p, 0, palette).couleur, 0xFFFFFF);
    p.modecouleur = 2;
    EXPECT_EQ(colorer(p, 0, palette).couleur, 0);
    p.modecouleur = 7;
    EXPECT_EQ(colorer(p, 0, palette).couleur, 0xFFFFFF);
    EXPECT_EQ(colorer(p, 250, palette).couleur, 0);
    p.modecouleur = 16;
    // Equal components mean a grey; 999 lies above the limit of 300 and must still give one.
    for (int32_t n : {3, 77, 250, 999}) {
        const int32_t c = colorer(p, n, palette).couleur;
        EXPECT_EQ(composante(c, 0), composante(c, 1));
        EXPECT_EQ(composante(c, 1), composante(c, 2));
    }
    // Mode 4: n = the limit takes entry 255.
    std::vector<int32_t> pal(2049, 0);
    // The one entry that is not black, so the colour returned shows which entry was read.
    pal[255] = 0x123456;
    p.modecouleur = 4;
    const PointCouleur c = colorer(p, 300, pal);
    EXPECT_EQ(c.couleur, 0x123456);
    EXPECT_EQ(c.rouge, 0x56);
    EXPECT_EQ(c.bleu, 0x12);
    // Mode 5 with cosines to the power 0: every point white; arc cosine of 1 for blue: 0.
    p.modecouleur = 5;
    p.couleurs.exposant = {0, 0, 0};
    EXPECT_EQ(colorer(p, 17, palette).couleur, 0xFFFFFF);
    p.couleurs.fonction[2] = 2;
    EXPECT_EQ(colorer(p, 17, palette).bleu, 0);
}

TEST(FractalePoints, LyapunovIndexes)
{
    Parametres p;
    int32_t index = -7;
    ASSERT_TRUE(lyapunov(p, 2.5, 2.5, 0, index));
    // The index is a magnitude: r = 2.5 settles at x = 0.6, where ln |2.5 - 5 x 0.6| = -0.693,
    // while r = 4 gives ln 2 = +0.693; both come out as 69.
    EXPECT_EQ(index, 69);
    ASSERT_TRUE(lyapunov(p, 4, 4, 0, index));
    EXPECT_EQ(index, 69);
    p.baselog = 10;
    ASSERT_TRUE(lyapunov(p, 2.5, 2.5, std::log(10.0), index));
    // The exponent is divided by ln 10: 69.3 / 2.303 = 30.1, so 30.
    EXPECT_EQ(index, 30);
    // Base 1 divides by ln 1: no index, the previous one stays.
    p.baselog = 1;
    index = 12;
    EXPECT_FALSE(lyapunov(p, 2.5, 2.5, 0, index));
    EXPECT_EQ(index, 12);
}

// r = 2 every step: v 0.25, then 0.375, then 0.46875 summed as
// ln |2 - 4 x 0.46875| = ln 0.125; scaled by 144: 299.44, so 299, folded to
// 255 - 299 mod 255 = 211.
TEST(FractalePoints, LyapunovFoldsAnIndexAboveTheLastColour)
{
    Parametres p;
    // This pattern takes r from the second coordinate, so the 3 passed below plays no part.
    p.lyapmotif = "1";
    p.lyapiterinit = 1;
    p.lyapitersomme = 1;
    p.lyapechelle = 144;
    int32_t index = 0;
    ASSERT_TRUE(lyapunov(p, 3, 2, 0, index));
    EXPECT_EQ(index, 211);
    p.lyapechelle = 100; // 207.9: not folded
    ASSERT_TRUE(lyapunov(p, 3, 2, 0, index));
    EXPECT_EQ(index, 208);
    p.lyapcouldebut = p.lyapcoulfin = 100; // equal ends: no fold, no division
    ASSERT_TRUE(lyapunov(p, 3, 2, 0, index));
    // The first colour is added to the scaled value: 208 + 100 = 308.
    EXPECT_EQ(index, 308);
}

TEST(FractalePoints, MapVariantsAndEmptyPattern)
{
    Parametres p;
    int32_t index = 0;
    for (int16_t v = 0; v < 30; ++v) {
        p.cartevariante = v;
        // Reset for each variant, so one that returns true without setting an index fails the
        // check; one that returns false passes.
        index = -1;
        if (carte(p, 0.3, -0.7, 0, index)) {
            EXPECT_GE(index, 0) << v;
        }
    }
    p.cartemotif.clear();
    index = 5;
    // The caller's index must survive a refusal, because the renderer carries it from point to
    // point.
    EXPECT_FALSE(carte(p, 0.3, -0.7, 0, index));
    EXPECT_EQ(index, 5);
}

TEST(FractalePoints, ArcCosine)
{
    EXPECT_DOUBLE_EQ(calculerarccos(1), 0);
    EXPECT_DOUBLE_EQ(calculerarccos(-1), 4 * std::atan(1.0));
    // Outside -1..1 the result is 0, not the NaN of std::acos.
    EXPECT_EQ(calculerarccos(3), 0);
    EXPECT_NEAR(calculerarccos(0.5), std::acos(0.5), 1e-12);
}

TEST(FractalePoints, PresetResetKeepsViewsConstantsAndLimit)
{
    // This test works on the shared parametres, since inifractale resets that object and takes no
    // argument.
    parametres.vues[1] = {1, 2, 3, 4};
    parametres.itermax = 77;
    parametres.modecouleur = 9;
    parametres.lyapmotif = "1";
    inifractale();
    EXPECT_EQ(parametres.vues[1].xmax, 2);
    EXPECT_EQ(parametres.itermax, 77);
    EXPECT_EQ(parametres.modecouleur, 0);
    EXPECT_EQ(parametres.lyapmotif, "0110");
}

} // namespace
