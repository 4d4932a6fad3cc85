// The drawing instructions in the real run-time window (offscreen): every
// letter reads exactly its operands, and what each draws lands where it
// should on the surfaces, the sheet and the window.
#include <QImage>
#include <cmath>

#include "platform/fs/fichiers.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/dessin/fractale.h"
#include "script/gadgets/dessin/gdidata.h"
#include "script/gadgets/dessin/palette.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/gadgets/tampons.h"
#include "script/instructions/figures.h"
#include "script/runwindow/etatfenetre.h"

namespace
{

// Shared helpers: dessiner runs drawing statements as an event block, and the pixel readers look
// at the result. Targets are numbered as in the scripts, with 25 the sheet, 26 the window and
// lower numbers the surfaces.
class Dessin : public essaisgadgets::Fixture
{
protected:
    // Opens a window whose script 20 block 1 holds the statements, gives
    // surface 3 a size of 200 x 150 and runs the block.
    bool dessiner(const std::string& corps)
    {
        // The main script is empty, so the statements wait in the block until the event below and
        // the surfaces can be sized first.
        if (!lancer("", {"SUBROUTINE(1)\n" + corps + "\nENDSUB(A)\n"}))
            return false;
        // Sizes must be set before the block runs, as the tests read pixels at fixed places.
        // Surface 24 is sized as well because a polygon sent to a higher target lands there.
        f.OPicture[3].move(0, 0, 200, 150);
        f.OPicture[24].move(0, 0, 200, 150);
        f.lancerevenement(20, 1);
        // True only if the run-time window is still loaded after the block has run.
        return Vexo::fenetrechargee() != nullptr;
    }
    // Red enough to be a letter's pixel drawn in red (text is anti-aliased).
    bool rougeatre(int x, int y, int cible = 3)
    {
        const gdi::Couleur c = pixel(x, y, cible);
        return gdi::rouge(c) > 150 && gdi::vert(c) < 120 && gdi::bleu(c) < 120;
    }
    gdi::Couleur pixel(int x, int y, int cible = 3)
    {
        // The image is fetched anew on each call, so a test sees the drawing as it stands at that
        // moment.
        const QImage i = cible == 25   ? f.Feuille.image()
                         : cible == 26 ? f.image()
                                       : f.OPicture[cible].image();
        // Converted to the scripts' colour order, red in the low byte: 255 is red, 65280 green and
        // 16711680 blue.
        return gdi::depuisPixel(i.pixel(x, y));
    }
};

// One program per instruction: a counter after each statement reaches the
// number of statements only when each letter left the next its place.
TEST_F(Dessin, EveryLetterReadsExactlyItsOperands)
{
    // Within one program the order matters, since the statements share state. GDIPLUS begins with
    // three GDIDATA statements that supply points, and they count in its total like the others.
    const std::vector<std::pair<const char*, std::vector<std::string>>> instructions = {
        {"DRAW",
         {"DRAW(A, 3, 1, 1, 1, 5, 5, 255)",
          "DRAW(B, 3, 0, 20, 20, 5, 255)",
          "DRAW(C, 3, 1, 30, 30, 5, 3, 255)",
          "DRAW(D, 3, 0, 0, 5, 5, 255)",
          "DRAW(E, 3, 1, 1, 1, 255)",
          "DRAW(F, 3, 50, 50, 255, 2)",
          "DRAW(G, 3, 0, 0, 0, 10, 10, 255)",
          "DRAW(H, 3, 1, 1, 20, 20, 5, 5)",
          "DRAW(I, 3, 4, 4, a, b)",
          "DRAW(J, 3, 10, 10, 1)",
          "DRAW(K, 1, 3, 0, 0, 20, 20, 20, 10, 0, 10)",
          "DRAW(L, 3, 0, 0, 9, 9)",
          "DRAW(M, 3, 0, 0, 9, 9)",
          "DRAW(N, 3, 2.5, 2.5, 255)",
          "DRAW(O, 3, 255)",
          "DRAW(P, 3, 1, 1, c)",
          "DRAW(Q, 3, 255)",
          "DRAW(R, 3, 2)",
          "DRAW(S, 3, 1)",
          "DRAW(T, 3, 12)",
          "DRAW(U, 3, 0)"}},
        {"COLOR",
         {"COLOR(A, 255, r, g, b)", "COLOR(B, 1, 2, 3, c)", "COLOR(C, 1, 5, 0, 255, c)", "COLOR(D, 1, 2, c)",
          "COLOR(E, 255, t$)", "COLOR(F, 1, 2, 128, c)"}},
        {"POLYGON",
         {"POLYGON(A, 2)", "POLYGON(B, 1)", "POLYGON(C, n)", "POLYGON(D, 1, n)", "POLYGON(E, 1, 3, 5, 6)",
          "POLYGON(F, 1, 3, x, y)", "POLYGON(G, 3, 1, 255, 0, 0, 1)"}},
        {"WRITETEXT",
         {"WRITETEXT(A, 3, 1, 1, 255, 0, 0,abc)", "WRITETEXT(B, 3, 1, 1, 255, 0, 1,abc)",
          "WRITETEXT(C, 3,Arial)", "WRITETEXT(D, 3, 10)", "WRITETEXT(E, 3, 1, 1)",
          "WRITETEXT(F, 3, 10, 10, 10, 10, 3, 10, 0, 255,abc, 0)", "WRITETEXT(G, 3,abc, w, h)",
          "WRITETEXT(H, 3, w, h)", "WRITETEXT(I, 3, 0, 5, 5)", "WRITETEXT(J, 3, 0, x, y)",
          "WRITETEXT(K, 3,abc)", "WRITETEXT(L, 3, 80, 32, w, h)", "WRITETEXT(M, 3,un deux trois, 20, n)",
          "WRITETEXT(N, n)", "WRITETEXT(O, 0, t$)", "WRITETEXT(P, 0,x)", "WRITETEXT(Q, 3,a b, 100, t$)"}},
        {"COLORGRADIENT",
         {"COLORGRADIENT(A, 3, 0, 0, 0, 10, 10, 255, 0)", "COLORGRADIENT(B, 2, 0, 0, 10, 10, 0, 255, 2, 0)",
          "COLORGRADIENT(C, 3, 0, 0, 10, 10, 0, 255, 2, 0)", "COLORGRADIENT(D, 0, 0, 0, 255)",
          "COLORGRADIENT(E, 0, 0, 1, c)", "COLORGRADIENT(F, 0, 0, 1, 5)", "COLORGRADIENT(G, 0, 1)",
          "COLORGRADIENT(H, 3, 0, 15, 0, 0, 16, 5)", "COLORGRADIENT(I, 3, 0, 0, 0, 0, 16, 5)",
          "COLORGRADIENT(J, 0, 0, 1, 10)", "COLORGRADIENT(K, 0, 9)", "COLORGRADIENT(L, 0, 0)",
          "COLORGRADIENT(M, 1, c)", "COLORGRADIENT(N, 1, 7)", "COLORGRADIENT(O, 0, 0, 1)",
          "COLORGRADIENT(P, 0, 0, 1)"}},
        {"GDIDATA",
         {"GDIDATA(A, 10)", "GDIDATA(B, n)", "GDIDATA(C, 1)", "GDIDATA(D, 1, 2)", "GDIDATA(E, n)",
          "GDIDATA(F, 1, x, y)", "GDIDATA(G, 1, 3, 4)", "GDIDATA(H, 1,   , r)"}},
        {"GDIPLUS",
         {"GDIDATA(D, 1, 2)",
          "GDIDATA(D, 30, 40)",
          "GDIDATA(D, 50, 10)",
          "GDIPLUS(A, 3, 255, 0, 0, 0, 2, 1, 3)",
          "GDIPLUS(B, 3, 255, 0, 2, 4, 0, 1, 1, 50, 50)",
          "GDIPLUS(C, 3, 255, 0, 2, 2, 2, 2, 2, 1, 1, 50, 50)",
          "GDIPLUS(D, 3, 255, 0, 2, 1, 1, 50, 50)",
          "GDIPLUS(E, 3, 255, 0, 2, 1, 1, 50, 50, 0, 90)",
          "GDIPLUS(F, 3, 255, 0, 2, 1, 1, 5, 5, 9, 9, 20, 20)",
          "GDIPLUS(G, 3, 255, 0, 2, 1, 1, 50, 50)",
          "GDIPLUS(H, 3, 255, 0, 2, 1, 1, 50, 50)",
          "GDIPLUS(I, 3, 255, 0, 2, 1, 1, 50, 50, 0, 90)",
          "GDIPLUS(J, 3, 255, 0, 0, 0, 2, 1, 3)",
          "GDIPLUS(K, 3, 255, 0, 0, 0, 1, 3)",
          "GDIPLUS(L, 3, 255, 0, 0, 0, 1, 3)",
          "GDIPLUS(M, 3, 255, 0, 1, 1, 9, 9)",
          "GDIPLUS(N, 3, 255, 0, 1, 1, 9, 9)",
          "GDIPLUS(O, 3, 255, 0, 1, 1, 0,Arial, 12,abc)",
          "GDIPLUS(P, 3, 255, 0, 1, 1, 20, 20, 10, 10, 0)",
          "GDIPLUS(Q, 3, 255, 0, 1, 1, 20, 20, 10, 10, 0)",
          "GDIPLUS(R, 3, 255, 0, 0, 0, 1, 3, 20, 20, 0)",
          "GDIPLUS(S, 3, 255, 0, 0, 0, 1, 3, 20, 20, 0)",
          "GDIPLUS(T, 4, 0, 0, 10, 10, 3, 0, 0, 10, 10, 1)",
          "GDIPLUS(U, 4, 0, 0, 10, 10, 3, 2)",
          "GDIPLUS(V, 4, 0, 0, 10, 10, 3, 2)",
          "GDIPLUS(W, 0, 0, 100, 0)",
          "GDIPLUS(X, 128)"}},
        {"FRACTAL",
         {"FRACTAL(A, 0, 1)",
          "FRACTAL(B, 1, -2, -2, 2, 2)",
          "FRACTAL(C, 0, 0.1, 0.2)",
          "FRACTAL(D, 20)",
          "FRACTAL(E, 3)",
          "FRACTAL(F, 3, 1)",
          "FRACTAL(G, 0, x, y)",
          "FRACTAL(H, 0, a, b, c, d)",
          "FRACTAL(I, 3, 5)",
          "FRACTAL(J, 0, 0, 100, 10, 1, 1, 0, 255, 65280)",
          "FRACTAL(K, 0)",
          "FRACTAL(L, 0, 0, 0, 8, 100, 1)",
          "FRACTAL(M, 0, 1, 2, 3, 0, 4)",
          "FRACTAL(N, 0.5, 100, 10, 40, 2, 0, 255,0110)",
          "FRACTAL(O, a, b, c, d, e, g, h, t$)",
          "FRACTAL(P, 0, a, b, c, d, e)",
          "FRACTAL(Q, a, b, c, d, e, g)",
          "FRACTAL(R, a, b)",
          "FRACTAL(S, 1, 5, 80, 0, 255,101)",
          "FRACTAL(T, a, b, c, d, e, t$)",
          "FRACTAL(U, 0)",
          "FRACTAL(V, a)",
          "FRACTAL(W, 3)",
          "FRACTAL(X, a)"}},
        {"PICTUREBUFFER",
         {"PICTUREBUFFER(A, 0, 3, r)",
          "PICTUREBUFFER(B, 0, w, h)",
          "PICTUREBUFFER(C, 0, r)",
          "PICTUREBUFFER(E)",
          "PICTUREBUFFER(F, 0, 1, 1, r, g, b)",
          "PICTUREBUFFER(G, 0, 1, 1, 1, 2, 3)",
          "PICTUREBUFFER(H, 0, 1, 1, c)",
          "PICTUREBUFFER(I, 0, 1, 1, 255)",
          "PICTUREBUFFER(J, 1, 255)",
          "PICTUREBUFFER(K, 9)",
          "PICTUREBUFFER(L, 0, 0, 3, 4)",
          "PICTUREBUFFER(M, 0, 3, r)",
          "PICTUREBUFFER(N, 0, 1)",
          "PICTUREBUFFER(O, 0, 3, r)",
          "PICTUREBUFFER(P, 0, 1, 2)",
          "PICTUREBUFFER(Q, 0, 1, 2)",
          "PICTUREBUFFER(R, 0, 1, 1, 2, 2, 255)",
          "PICTUREBUFFER(S, 0, r, g, b)",
          "PICTUREBUFFER(T, 0, 1, 10)",
          "PICTUREBUFFER(U, 0, 255)",
          "PICTUREBUFFER(D, 0)"}},
    };
    for (const auto& [nom, enonces] : instructions) {
        std::string corps;
        // A letter that takes too many or too few operands disturbs the statements after it, and k
        // then misses its total.
        for (const std::string& e : enonces)
            corps += e + "\nk = k + 1\n";
        suivis = {"k"};
        // Recordings are emptied for each instruction, otherwise the last k of the previous
        // program could answer for this one.
        releves.clear();
        etats.clear();
        ASSERT_TRUE(dessiner(corps)) << nom;
        // COLOR, for example, has six statements, so k must end at 6.
        EXPECT_EQ(dernier("k"), double(enonces.size())) << nom;
        EXPECT_EQ(dernierEtat(), 0) << nom;
        // The run is closed before the next instruction opens its own window.
        f.term_Click();
    }
}

TEST_F(Dessin, BoxesCirclesAndTheirFillState)
{
    // In A the operand after the target chooses outline (1) or filled (0). The first box starts at
    // 10 and is 20 wide, so its far corner is at 30; the later P statements read pixels back into
    // variables.
    ASSERT_TRUE(dessiner("DRAW(A, 3, 1, 10, 10, 20, 20, 255)\nDRAW(A, 3, 0, 50, 10, 20, 20, 65280)\n"
                         "DRAW(C, 3, 0, 100, 20, 0, 10, 255)\nDRAW(C, 3, 0, 150, 50, 10, 10, 16711680)\n"
                         "DRAW(P, 3, 10, 10, bord)\nDRAW(P, 3, 20, 20, dedans)\nDRAW(P, 3, 60, 20, plein)\n"
                         "DRAW(P, 3, 500, 20, dehors)\nDRAW(P, 3, 149, 49, centre)"));
    EXPECT_EQ(pixel(10, 10), 255u);
    EXPECT_EQ(pixel(30, 30), 255u);
    // Inside an outlined box the surface keeps its own colour.
    EXPECT_NE(pixel(20, 20), 255u);
    EXPECT_EQ(pixel(60, 20), 65280u);
    EXPECT_EQ(pixel(100, 20), pixel(199, 149)); // rx 0 draws nothing
    EXPECT_EQ(pixel(149, 49), 16711680u);
    EXPECT_EQ(pixel(141, 49), 16711680u); // radius 9.5 about x 149.5
    EXPECT_NE(pixel(138, 49), 16711680u);
    // The filled circle was the last shape to set the fill, and its style and colour stay on the
    // surface.
    EXPECT_EQ(f.OPicture[3].fillStyle(), 0);
    EXPECT_EQ(f.OPicture[3].fillColor(), 16711680u);
    // Variables are recorded only once named here, so the block is run a second time to collect
    // the pixel readings.
    suivis = {"bord", "dedans", "plein", "dehors", "centre"};
    releves.clear();
    f.lancerevenement(20, 1);
    EXPECT_EQ(dernier("bord"), 255);
    EXPECT_EQ(dernier("plein"), 65280);
    // x = 500 lies beyond the 200-pixel width, and reading there gives -1 instead of a colour.
    EXPECT_EQ(dernier("dehors"), -1);
    EXPECT_EQ(dernier("centre"), 16711680);
}

TEST_F(Dessin, PenAndFillSettingsAreLimited)
{
    // Most operands exceed their range on purpose: width 250 ends at 100, line style 9 at 6 and
    // fill style 9 at 7.
    ASSERT_TRUE(dessiner("DRAW(R, 3, 250)\nDRAW(T, 3, 12)\nDRAW(S, 3, 9)\nDRAW(F, 3, 5, 5, 255, 9)\n"
                         "DRAW(R, 40, 0)"));
    EXPECT_EQ(f.OPicture[3].drawWidth(), 100);
    // The mode is one more than the operand: 12 gives 13.
    EXPECT_EQ(f.OPicture[3].drawMode(), 13);
    EXPECT_EQ(f.OPicture[3].drawStyle(), 6);
    EXPECT_EQ(f.OPicture[3].fillStyle(), 7);
    // F also leaves its own colour as the surface's drawing colour.
    EXPECT_EQ(f.OPicture[3].foreColor(), 255u);
    EXPECT_EQ(f.drawWidth(), 1); // target 40 is the window
}

// F fills the seed's area with a hatch; M then fills and outlines in F's colour.
TEST_F(Dessin, FloodFillWithAHatch)
{
    ASSERT_TRUE(dessiner("DRAW(A, 3, 1, 10, 10, 40, 40, 0)\nDRAW(F, 3, 20, 20, 255, 0)\n"
                         "DRAW(M, 3, 100, 10, 140, 50)"));
    // The interior is 39 by 39 pixels, 1521 in all. Requiring over 40 of each kind shows a hatch,
    // neither a solid fill nor an empty one, without fixing the exact pattern.
    int rouges = 0, autres = 0;
    for (int y = 11; y < 50; ++y)
        for (int x = 11; x < 50; ++x)
            (pixel(x, y) == 255u ? rouges : autres)++;
    EXPECT_GT(rouges, 40);
    EXPECT_GT(autres, 40);
    EXPECT_NE(pixel(5, 5), 255u); // outside the box: not reached
    // On the left edge of M's box, which was given no colour of its own.
    EXPECT_EQ(pixel(100, 30), 255u);
}

// (0, 0) to (100, 50): side 0 turns about (100, 0) from (100, 50) to (0, 0);
// side 1 about (0, 50) from (0, 0) to (100, 50).
TEST_F(Dessin, QuarterCurvesChooseTheirCentre)
{
    // Expected positions of the curve's first and last points, indices 0 and 12 of the shared
    // figure arrays.
    struct Cas {
        const char* cote;
        double x0, y0, x12, y12;
    };
    for (const Cas c : {Cas{"0", 100, 50, 0, 0}, Cas{"1", 0, 0, 100, 50}}) {
        ASSERT_TRUE(dessiner(std::string("DRAW(G, 3, ") + c.cote + ", 0, 0, 100, 50, 255)"));
        // The arrays hold fixed-point values, so they are converted back and compared with a small
        // tolerance.
        EXPECT_NEAR(Vexo2::depuisfixe(Vexo2::figurex[0]), c.x0, 1e-3) << c.cote;
        EXPECT_NEAR(Vexo2::depuisfixe(Vexo2::figurey[0]), c.y0, 1e-3) << c.cote;
        EXPECT_NEAR(Vexo2::depuisfixe(Vexo2::figurex[12]), c.x12, 1e-3) << c.cote;
        EXPECT_NEAR(Vexo2::depuisfixe(Vexo2::figurey[12]), c.y12, 1e-3) << c.cote;
        // Point 6 is halfway through indices 0 to 12. Finding red there shows that the curve was
        // really drawn, beyond its points being computed.
        const int x = int(std::lround(Vexo2::depuisfixe(Vexo2::figurex[6])));
        const int y = int(std::lround(Vexo2::depuisfixe(Vexo2::figurey[6])));
        // Looks at the 3 by 3 square around the point, as rounding may put the line one pixel
        // aside.
        int rouges = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                rouges += pixel(x + dx, y + dy) == 255u;
        EXPECT_GT(rouges, 0) << c.cote;
        f.term_Click();
    }
}

// On page 2 of the sheet x counts from the page; the window takes x as it is.
TEST_F(Dessin, TheSheetCountsXFromTheCurrentPage)
{
    // Uses lancer directly because the sheet's size and the page offset must be in place before
    // the block runs, which dessiner leaves no room for.
    ASSERT_TRUE(lancer(
        "", {"SUBROUTINE(1)\nDRAW(D, 25, 0, 5, 10, 5, 255)\nDRAW(D, 26, 0, 5, 10, 5, 255)\n"
             "WRITETEXT(A, 25, 20, 20, 255, 0, 0,MMMM)\nDRAW(I, 25, 3, 4, a, b)\nDRAW(I, 25, 0, 0, a, b)\n"
             "ENDSUB(A)\n"}));
    // Wide enough for x = 300 and beyond to exist on the sheet.
    f.Feuille.move(0, 0, 1200, 400);
    Vexo::decalagepage = 300;
    suivis = {"a", "b"};
    f.lancerevenement(20, 1);
    // The line asked for at x = 0 with length 10 covers 300 to 309 on the sheet, while the window
    // has it at 0.
    EXPECT_EQ(pixel(300, 5, 25), 255u);
    EXPECT_EQ(pixel(309, 5, 25), 255u);
    EXPECT_NE(pixel(5, 5, 25), 255u);
    EXPECT_EQ(pixel(0, 5, 26), 255u);
    // The text was placed at x = 20, which becomes 320; the scan starts a little before that and
    // counts reddish pixels because glyph edges are blended.
    int texte = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 315; x < 360; ++x)
            texte += rougeatre(x, y, 25);
    EXPECT_GT(texte, 10);
    // The value comes from the second DRAW(I), which reports the position before its own move: the
    // 3 of the first one plus the offset of 300.
    EXPECT_EQ(dernier("a"), 303); // read back with the page's offset
    EXPECT_EQ(dernier("b"), 4);
    // The offset is global and would shift the sheet drawings of later tests.
    Vexo::decalagepage = 0;
}

// Points scaled then moved by (dx, dy): a square 12..28 lands by the scale.
TEST_F(Dessin, PolygonScaleRulesAndWindingFill)
{
    struct Cas {
        const char* echelle;
        int dedans, dehors;
    };
    // Scale 2 turns 12..28 into 24..56, so 40 is inside and 20 outside. A negative scale divides:
    // -2 gives 6..14, the same as 0.5. For -3.5 the outside pixel at 9 rules out a division by 3,
    // which would reach 9.33. Scale 0 leaves the square unscaled.
    const Cas cas[] = {{"2", 40, 20},  {"-2", 10, 16}, {"-2.5", 10, 16},
                       {"-3.5", 5, 9}, {"0", 20, 30},  {"0.5", 10, 16}};
    for (const Cas& c : cas) {
        ASSERT_TRUE(dessiner(std::string("POLYGON(A, 1)\nPOLYGON(E, 1, 1, 12, 12)\nPOLYGON(E, 1, 2, 28, 12)\n"
                                         "POLYGON(E, 1, 3, 28, 28)\nPOLYGON(E, 1, 4, 12, 28)\n"
                                         "POLYGON(G, 3, 1, 255, 0, 0, ") +
                             c.echelle + ")"));
        EXPECT_EQ(pixel(c.dedans, c.dedans), 255u) << c.echelle;
        EXPECT_NE(pixel(c.dehors, c.dehors), 255u) << c.echelle;
        f.term_Click();
    }
    // A five-pointed star in one stroke, filled whole; targets above 24 fill surface 24.
    std::string etoile = "POLYGON(A, 1)\n";
    // Each step turns by 144 degrees, joining every second tip. The first point is the top one,
    // (60, 10), on a circle of radius 50 about (60, 60).
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 4 * M_PI / 5;
        etoile += "POLYGON(E, 1, " + std::to_string(k + 1) + ", " +
                  std::to_string(int(std::lround(60 + 50 * std::cos(a)))) + ", " +
                  std::to_string(int(std::lround(60 + 50 * std::sin(a)))) + ")\n";
    }
    ASSERT_TRUE(dessiner(etoile + "POLYGON(G, 3, 1, 255, 0, 0, 1)\nPOLYGON(G, 26, 1, 65280, 0, 0, 1)\n"
                                  "POLYGON(C, n)\nPOLYGON(F, 1, 9, x, y)\nPOLYGON(D, 2, d)"));
    // The outline winds twice around the centre, so an even-odd fill would leave this pixel empty;
    // red here proves the winding rule.
    EXPECT_EQ(pixel(60, 60), 255u);
    // Reads surface 24 directly, since pixel with target 26 would look at the window.
    EXPECT_EQ(gdi::depuisPixel(f.OPicture[24].image().pixel(60, 60)), 65280u);
}

TEST_F(Dessin, OutlineOffsetsByThickness)
{
    using V = std::vector<int>;
    // Thickness 0 gives three offsets and the other values tested give five. Their step is half
    // the thickness rounded up: 1 for 1 and 2, 2 for 4, and 4 for 7, which therefore reaches 8.
    EXPECT_EQ(Vexo::ecriture::decalagescontour(0), (V{-1, 0, 1}));
    EXPECT_EQ(Vexo::ecriture::decalagescontour(1), (V{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Vexo::ecriture::decalagescontour(2), (V{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Vexo::ecriture::decalagescontour(4), (V{-4, -2, 0, 2, 4}));
    EXPECT_EQ(Vexo::ecriture::decalagescontour(7), (V{-8, -4, 0, 4, 8}));
}

TEST_F(Dessin, WriteTextKeepsItsStateAndItsLines)
{
    textessuivis = {"t$", "u$", "v$", "j$"};
    suivis = {"w", "h", "c", "r", "n", "n2", "x", "y"};
    ASSERT_TRUE(
        dessiner("DRAW(O, 3, 65280)\nWRITETEXT(A, 3, 10, 20, 255, 12, 5,abc)\nWRITETEXT(G, 3,, w, h)\n"
                 "WRITETEXT(L, 3, 80, 32, c, r)\nWRITETEXT(M, 3,un deux trois quatre cinq six, 60, n)\n"
                 "WRITETEXT(O, -5, t$)\nWRITETEXT(O, 1000, u$)\nWRITETEXT(P, 0,autre)\nWRITETEXT(N, n2)\n"
                 "WRITETEXT(O, 0, v$)\nWRITETEXT(Q, 3,seul, 5, j$)\nWRITETEXT(I, 3, 1, 2, 3)\n"
                 "WRITETEXT(J, 3, 0, x, y)\nWRITETEXT(F, 25, 0, 0, 10, 10, 2, 20, 0, 255,ab, 0)"));
    // Writing in red must leave the drawing colour set by DRAW(O) and the pen width as they were.
    EXPECT_EQ(f.OPicture[3].foreColor(), 65280u);
    EXPECT_EQ(f.OPicture[3].drawWidth(), 1);
    // The text operand of G is empty, and empty text measures 0 by 0.
    EXPECT_EQ(dernier("w"), 0);
    EXPECT_EQ(dernier("h"), 0);
    // Cells are 8 by 16 pixels here, so 80 by 32 holds 10 columns and 2 rows.
    EXPECT_EQ(dernier("c"), 10);
    EXPECT_EQ(dernier("r"), 2);
    EXPECT_GT(dernier("n"), 1);
    EXPECT_EQ(dernier("n2"), dernier("n"));
    // Line numbers are limited to the lines present: -5 reads the first and 1000 the last.
    EXPECT_EQ(dernierTexte("t$").substr(0, 3), "un ");
    EXPECT_EQ(dernierTexte("u$").substr(dernierTexte("u$").size() - 3), "six");
    EXPECT_EQ(dernierTexte("v$"), "autre");
    // A single word wider than the limit of 5 comes back whole.
    EXPECT_EQ(dernierTexte("j$"), "seul");
    // The same cells in reverse: column 2 and row 3 become 2 * 8 = 16 and 3 * 16 = 48.
    EXPECT_EQ(dernier("x"), 16);
    EXPECT_EQ(dernier("y"), 48);
    EXPECT_EQ(f.Feuille.font().size(), 8); // F puts the size back as whole points
    // Counts reddish pixels around (10, 20) with a low threshold, so the check does not depend on
    // exact glyph shapes.
    int lettres = 0;
    for (int y = 18; y < 45; ++y)
        for (int x = 8; x < 50; ++x)
            lettres += rougeatre(x, y);
    EXPECT_GT(lettres, 5);
}

TEST_F(Dessin, TextResultsIntoALiteralStopTheRun)
{
    // The result operand is a literal word, not a text variable, so there is nowhere to store the
    // line; the launch reports failure and the state is left at 1.
    ASSERT_FALSE(lancer("WRITETEXT(O, 0,texte)\napres = 1\n"));
    EXPECT_EQ(dernierEtat(), 1);
}

TEST_F(Dessin, ColourArithmetic)
{
    struct Cas {
        const char* enonce;
        double attendu;
    };
    // 3368601 is 0x336699: red 153, green 102, blue 51. Adding 100 to each gives 253, 202 and 151,
    // or 0x97CAFD. Taking 120 from green stops at 0, and an amount of 0 is raised to 1. Averaged
    // with white, green is 178.5 and is cut to 178, or 0xB2.
    const Cas cas[] = {
        {"COLOR(C, 1, 100, 0, 3368601, r)", 0x97CAFD},
        {"COLOR(C, 0, 120, 2, 3368601, r)", 0x330099},
        {"COLOR(C, 1, 0, 1, 0, r)", 1},
        {"COLOR(D, 3368601, 16777215, r)", 0x99B2CC},
        {"COLOR(F, 255, 16711680, 128, r)", 0x7F0080},
        {"COLOR(B, 300, -5, 12.9, r)", 0xC00FF},
        {"COLOR(A, -1, r, g, b)", 255},
        {"COLOR(F, 4278190335, 0, 255, r)", 0},
        {"COLOR(F, 1, 2, 255, r)", 1},
        {"COLOR(D, 9999999999, 0, r)", 0},
    };
    suivis = {"r"};
    std::string corps;
    for (const Cas& c : cas) {
        releves.clear();
        ASSERT_TRUE(lancer(std::string(c.enonce) + "\n"));
        // The two operands too large for a signed 32-bit number, 4278190335 and 9999999999, count
        // as colour 0.
        EXPECT_EQ(dernier("r"), c.attendu) << c.enonce;
        f.term_Click();
    }
    textessuivis = {"a$", "b$", "c$", "d$", "e$", "f$"};
    // The longer values show that digits are picked by position: 19088743 prints as 1234567, whose
    // last two, third and fourth, and first two digits give 673412. Likewise 16777216 prints as
    // 1000000 and gives 000010.
    ASSERT_TRUE(lancer("COLOR(E, 0, a$)\nCOLOR(E, 255, b$)\nCOLOR(E, -1, c$)\nCOLOR(E, 19088743, d$)\n"
                       "COLOR(E, 16777216, e$)\nCOLOR(E, 3368601, f$)\n"));
    EXPECT_EQ(dernierTexte("a$"), "000000");
    EXPECT_EQ(dernierTexte("b$"), "FF0000");
    EXPECT_EQ(dernierTexte("c$"), "FFFFFF");
    EXPECT_EQ(dernierTexte("d$"), "673412");
    EXPECT_EQ(dernierTexte("e$"), "000010");
    EXPECT_EQ(dernierTexte("f$"), "996633");
}

TEST_F(Dessin, GradientsAndPaletteRamps)
{
    // The final statement has a depth of -1, which draws no line at all.
    ASSERT_TRUE(dessiner("COLORGRADIENT(A, 3, 0, 10, 20, 100, 50, 16711680, 255)\n"
                         "COLORGRADIENT(D, 0, 0, 0, 16777215)\nCOLORGRADIENT(D, 0, 1, 255, 16711680)\n"
                         "COLORGRADIENT(H, 3, 0, 20, 0, 80, 160, 10)\nCOLORGRADIENT(M, 5000, m)\n"
                         "COLORGRADIENT(C, 3, 0, 100, 50, 140, 0, 65280, -1, 0)"));
    // The second colour given, red, is on the left and the first, blue, on the right. The
    // right-hand sample is two pixels inside the end, hence a threshold in place of an exact
    // value.
    EXPECT_EQ(gdi::rouge(pixel(10, 30)), 255);
    EXPECT_GT(gdi::bleu(pixel(108, 30)), 240);
    // Entries 0..19 over 160 columns, 8 columns each; entry 20 not drawn.
    for (int e = 0; e < 20; ++e)
        EXPECT_EQ(pixel(e * 8 + 4, 85), static_cast<gdi::Couleur>(Vexo::palette::tabpalette[std::size_t(e)]))
            << e;
}

TEST_F(Dessin, PointListLimitsAndFile)
{
    suivis = {"a", "b", "c", "d", "x", "y", "r1", "r2", "r3", "n", "m", "x2", "y2"};
    const std::string chemin = chemins::versWindows(temporaire.path()) + "\\points.txt";
    // B reports the limit set by A, or the list's length once C and D have rebuilt it, which is
    // why it is read into several variables. The list is saved, emptied and loaded again, so n, m,
    // x2 and y2 can only come from the file.
    ASSERT_TRUE(lancer("GDIDATA(A, 0)\nGDIDATA(B, a)\nGDIDATA(A, 100000)\nGDIDATA(B, b)\nGDIDATA(C, 0)\n"
                       "GDIDATA(D, 7, 8)\nGDIDATA(B, c)\nGDIDATA(E, d)\nGDIDATA(F, 9, x, y)\n"
                       "GDIDATA(D, -3, 40)\nGDIDATA(D, 500, 0)\nGDIDATA(G, 1, 1, 2)\n"
                       "GDIDATA(H, 1," +
                       chemin + ", r1)\nGDIDATA(C, 0)\nGDIDATA(H, 0," + chemin +
                       ", r2)\n"
                       "GDIDATA(B, n)\nGDIDATA(E, m)\nGDIDATA(F, 2, x2, y2)\nGDIDATA(H, 1,   , r3)\n"));
    // The requested sizes 0 and 100000 are brought to 2 and 65535.
    EXPECT_EQ(dernier("a"), 2);
    EXPECT_EQ(dernier("b"), 65535);
    EXPECT_EQ(dernier("c"), 1);
    EXPECT_EQ(dernier("d"), 1);
    // Index 9 is past a list of one point, and the last point answers.
    EXPECT_EQ(dernier("x"), 7);
    EXPECT_EQ(dernier("y"), 8);
    EXPECT_EQ(dernier("r1"), 1);
    EXPECT_EQ(dernier("r2"), 1);
    // A blank file name makes the save report 0 while the program carries on.
    EXPECT_EQ(dernier("r3"), 0);
    EXPECT_EQ(dernier("n"), 3);
    EXPECT_EQ(dernier("m"), 3);
    EXPECT_EQ(dernier("x2"), -3);
    EXPECT_EQ(dernier("y2"), 40);
    std::string contenu;
    ASSERT_TRUE(fichiers::lire(chemin, contenu));
    // The count comes first, then x and y of each point on lines of their own. Point 1 is 1, 2
    // because G replaced the earlier 7, 8 before the save.
    EXPECT_EQ(contenu, "3\r\n1\r\n2\r\n-3\r\n40\r\n500\r\n0\r\n");
    // A first value outside 0..65535 gives the empty list, and 1.
    fichiers::ecrire(chemin, "70000\r\n1\r\n");
    f.term_Click();
    // One point is added first, so an empty list afterwards shows that loading replaced the
    // contents.
    ASSERT_TRUE(lancer("GDIDATA(D, 1, 1)\nGDIDATA(H, 0," + chemin + ", r1)\nGDIDATA(B, n)\nGDIDATA(E, m)\n"));
    EXPECT_EQ(dernier("r1"), 1);
    EXPECT_EQ(dernier("n"), 0);
    EXPECT_EQ(dernier("m"), 0);
    f.term_Click();
    ASSERT_TRUE(lancer("GDIDATA(E, m)\n")); // the next program starts empty
    EXPECT_EQ(dernier("m"), 0);
}

TEST_F(Dessin, AntiAliasedFiguresAndPathGradients)
{
    // X sets the opacity for the figures that follow: 0 hides the green line, and 300 must count
    // as opaque again for the gradient below it to show.
    ASSERT_TRUE(dessiner("GDIPLUS(D, 3, 255, 0, 3, 10, 10, 100, 10)\nGDIPLUS(X, 0)\n"
                         "GDIPLUS(D, 3, 65280, 0, 3, 10, 20, 100, 20)\nGDIPLUS(X, 300)\n"
                         "GDIPLUS(P, 3, 16777215, 255, 20, 40, 100, 80, 70, 80, 0)\n"
                         "GDIPLUS(M, 40, 255, 255, 0, 0, 50, 50)"));
    EXPECT_EQ(pixel(50, 10), 255u);
    EXPECT_NE(pixel(50, 20), 65280u); // opacity 0 draws nothing visible
    // The ellipse spans 20..120 by 40..120, so (70, 80) is its centre and carries the centre
    // colour, white.
    EXPECT_EQ(pixel(70, 80), 0xFFFFFFu);
    EXPECT_GT(gdi::rouge(pixel(22, 80)), 200);
    EXPECT_LT(gdi::vert(pixel(22, 80)), 60);
    // Halfway between white and red, green and blue fade together and stay equal.
    EXPECT_EQ(gdi::vert(pixel(50, 80)), gdi::bleu(pixel(50, 80)));
    EXPECT_EQ(pixel(10, 110), 0xFFFFFFu); // outside the ellipse: untouched
}

TEST_F(Dessin, PixelBufferBindEditWriteBack)
{
    suivis = {"c", "w", "h", "lie", "s", "apres"};
    // The colour is changed in the buffer first; E then brings it to the surface, which is why
    // both the buffer reading and the surface pixel are checked.
    ASSERT_TRUE(
        dessiner("PICTUREBUFFER(A, 0, 3, r)\nPICTUREBUFFER(J, 0, 3368601)\nPICTUREBUFFER(L, 0, 0, 3, 10)\n"
                 "PICTUREBUFFER(E)\nPICTUREBUFFER(H, 0, 5, 5, c)\nPICTUREBUFFER(B, 0, w, h)\n"
                 "PICTUREBUFFER(M, 0, 4, s)\nPICTUREBUFFER(C, 1, lie)"));
    EXPECT_EQ(dernier("w"), 200);
    EXPECT_EQ(dernier("h"), 150);
    // Each channel ends on a multiple of 10, with red in the low byte: 0x96, 0x64 and 0x32.
    EXPECT_EQ(dernier("c"), 0x326496); // 0x99 -> 150, 0x66 -> 100, 0x33 -> 50
    EXPECT_EQ(pixel(5, 5), 0x326496u);
    // Surface 4 was not given the buffer's 200 by 150 size, so the copy is refused and reports 0.
    EXPECT_EQ(dernier("s"), 0); // another size
    EXPECT_EQ(dernier("lie"), 0);
    EXPECT_EQ(Vexo::tamponpix.largeur, 200);
    f.term_Click();
    // Closing the run releases the buffer, and the next program finds it unbound with a width of
    // 0.
    EXPECT_FALSE(Vexo::tamponpixlie());
    ASSERT_TRUE(lancer("PICTUREBUFFER(C, 0, apres)\nPICTUREBUFFER(B, 0, w, h)\n"));
    EXPECT_EQ(dernier("apres"), 0);
    EXPECT_EQ(dernier("w"), 0);
}

// Every pixel of the buffer written, channel 4 as it was.
TEST_F(Dessin, TheRendererFillsBufferZeroOnce)
{
    ASSERT_TRUE(
        lancer("", {"SUBROUTINE(1)\nPICTUREBUFFER(A, 0, 5, r)\nFRACTAL(A, 0, 1)\nFRACTAL(E, 0)\n"
                    "FRACTAL(F, 30, 1)\nENDSUB(A)\n",
                    "SUBROUTINE(1)\nFRACTAL(D, 3)\nFRACTAL(R, i, m)\nFRACTAL(D, 40000)\nFRACTAL(R, j, m)\n"
                    "FRACTAL(B, 1, 1, 1, -1, -1)\nFRACTAL(H, 1, a, b, c, d)\n"
                    "FRACTAL(N, 0.5, 100, 10, 40, 2, 300, 100,0110)\nFRACTAL(O, e, g, h, k, l, p, q, t$)\n"
                    "FRACTAL(S, -3, 5, 80, 300, 100,01)\nFRACTAL(T, s, u, v, w, z, t$)\nENDSUB(A)\n"}));
    // A small surface whose sides differ, so that swapped width and height would show; it must be
    // sized before the block binds it.
    f.OPicture[5].move(0, 0, 7, 5);
    f.OPicture[5].cls();
    f.lancerevenement(20, 1);
    ASSERT_TRUE(Vexo::tamponpixlie());
    // Mark channel 4 and the colour channels, then render again.
    for (std::size_t i = 0; i < Vexo::tamponpix.pixels.size(); ++i)
        Vexo::tamponpix.pixels[i] = i % 4 == 3 ? uint8_t(i) : 1;
    Vexo::fractale::parametres.modecouleur = 0;
    // Called directly, outside the script, so the marks made above are still in the buffer when
    // rendering starts.
    Vexo::fractale::dessinefractale(25, 1);
    ASSERT_EQ(Vexo::tamponpix.largeur, 7);
    for (std::size_t i = 0; i < Vexo::tamponpix.pixels.size(); ++i) {
        if (i % 4 == 3) {
            EXPECT_EQ(Vexo::tamponpix.pixels[i], uint8_t(i));
        } else if (i % 4 == 0) {
            // One colour channel per pixel is enough to tell that it was written; i / 4 names the
            // pixel that was missed.
            EXPECT_NE(Vexo::tamponpix.pixels[i], 1) << "pixel " << i / 4 << " not written";
        }
    }
    // The second block checks stored parameters by setting each group and reading it back.
    suivis = {"i", "j", "a", "b", "c", "d", "p", "q", "s", "z", "w"};
    textessuivis = {"t$"};
    f.lancerevenement(30, 1);
    // 3 is raised to 10, while 40000 is kept as it is.
    EXPECT_EQ(dernier("i"), 10);
    EXPECT_EQ(dernier("j"), 40000);
    // Bounds given in reverse, 1 to -1, are kept in that order.
    EXPECT_EQ(dernier("a"), 1);
    EXPECT_EQ(dernier("c"), -1);
    // N puts its pair 300, 100 in ascending order, whereas S below keeps the same pair as given.
    EXPECT_EQ(dernier("p"), 100);
    EXPECT_EQ(dernier("q"), 300);
    // The sign of -3 is dropped.
    EXPECT_EQ(dernier("s"), 3);
    EXPECT_EQ(dernier("w"), 300);
    EXPECT_EQ(dernier("z"), 100);
    // Both O and T write t$; T runs last, so the text given to S remains.
    EXPECT_EQ(dernierTexte("t$"), "01");
}

} // namespace
