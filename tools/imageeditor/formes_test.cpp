/*
 * Draws shapes, arcs, freehand dots and fills on in-memory bitmaps and checks the resulting
 * pixels, or the geometry that the helper functions return. A test that draws builds its own white
 * canvas, hands the canvas's device context to the drawing function, then reads pixels back
 * through the same context. The expectations rest on the box around a colour, a count of its
 * pixels or single probes, so a stroke that spills, falls short or leaves a gap shows up as a
 * wrong number.
 */
#include "tools/imageeditor/formes.h"

#include "platform/gdi/formes.h"
#include "tools/imageeditor/mainlevee.h"
#include "tools/imageeditor/remplissage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

using namespace Module1;

namespace
{

constexpr gdi::Couleur blanc = 0xFFFFFF, noir = 0, rouge = gdi::RGB(255, 0, 0), bleu = gdi::RGB(0, 0, 255);

// The bitmap is declared before the context that draws on it, so it is built first and destroyed
// last. Swapping the two members would break that order.
struct Toile {
    gdi::Bitmap bitmap;
    gdi::Dc dc;
    explicit Toile(int l = 60, int h = 60) : bitmap(gdi::Bitmap::uni(l, h, gdi::versPixel(blanc)))
    {
        dc = gdi::Dc::surBitmap(bitmap);
    }
    gdi::Couleur at(int x, int y) const { return gdi::GetPixel(dc, x, y); }
    // The box around every pixel of colour c; empty when none.
    QRect etendue(gdi::Couleur c) const
    {
        // A null QRect united with another gives the other one, so the first match sets the box
        // and later ones only widen it. Colours must match exactly; a blended pixel would not
        // count.
        QRect r;
        for (int y = 0; y < bitmap.hauteur(); ++y)
            for (int x = 0; x < bitmap.largeur(); ++x)
                if (at(x, y) == c)
                    r |= QRect(x, y, 1, 1);
        return r;
    }
    int compte(gdi::Couleur c) const
    {
        int n = 0;
        for (int y = 0; y < bitmap.hauteur(); ++y)
            for (int x = 0; x < bitmap.largeur(); ++x)
                n += at(x, y) == c;
        return n;
    }
};

} // namespace

TEST(Arc, ThirteenPointsKeptWithFourDecimals)
{
    // Index 0 is the right end and index 12 the bottom, so the steps are 90 / 12 = 7.5 degrees and
    // index 6 lies at 45. Exact trigonometry would give 707.1068 there and 0 for the last x. The
    // test pins the slightly different figures, so a more precise calculation would fail it.
    const PointsArc p = pointsarc(0, 0, 1000, 1000, 1);
    EXPECT_DOUBLE_EQ(p.x[0], 1000);
    EXPECT_DOUBLE_EQ(p.y[0], 0);
    EXPECT_DOUBLE_EQ(p.x[6], 707.1055);
    EXPECT_DOUBLE_EQ(p.y[6], 707.1081);
    EXPECT_DOUBLE_EQ(p.x[12], -0.0037);
    EXPECT_DOUBLE_EQ(p.y[12], 1000);
    // Quarter 3 runs from the left end to the top.
    const PointsArc q = pointsarc(50, 50, 10, 20, 3);
    // With centre (50, 50) and radii 10 and 20, the left end is at x = 50 - 10 = 40 and the top at
    // y = 50 - 20 = 30, since y grows downwards.
    EXPECT_NEAR(q.x[0], 40, 1e-3);
    EXPECT_NEAR(q.y[12], 30, 1e-2);
}

TEST(Arc, EndsOnOneRowOrColumnGiveTheStraightSegment)
{
    for (const bool gauche : {true, false}) {
        Toile t;
        const Arc a = arcentre(10, 20, 40, 20, gauche);
        EXPECT_EQ(a.ry, 0);
        tracerarc(t.dc, a.cx, a.cy, a.rx, a.ry, Plume{rouge}, a.quart);
        const QRect e = t.etendue(rouge);
        EXPECT_EQ(e.top(), 20) << gauche;
        EXPECT_EQ(e.bottom(), 20) << gauche;
        // The stroke may stop one pixel short at each end, but the box below, columns 10 to 40 of
        // row 20, forbids any overshoot.
        EXPECT_LE(e.left(), 11) << gauche;
        EXPECT_GE(e.right(), 39) << gauche;
        EXPECT_TRUE(QRect(10, 20, 31, 1).contains(e)) << gauche;
    }
    // The side: the left button bulges up, the other button down.
    const Arc haut = arcentre(10, 10, 30, 40, true), bas = arcentre(10, 10, 30, 40, false);
    // Both arcs join (10, 10) to (30, 40) with radii 20 and 30; only the centre differs. From (10,
    // 40) the first end is the ellipse's top and the second its right end, which is quarter 4.
    // From (30, 10) they are the left end and the bottom, which is quarter 2.
    EXPECT_EQ(haut.quart, 4);
    EXPECT_DOUBLE_EQ(haut.cx, 10);
    EXPECT_DOUBLE_EQ(haut.cy, 40);
    EXPECT_EQ(bas.quart, 2);
    EXPECT_DOUBLE_EQ(bas.cx, 30);
    EXPECT_DOUBLE_EQ(bas.cy, 10);
}

TEST(Formes, AClickWithTheEllipseGivesACircleOfDiameterTen)
{
    Toile t;
    // The press at (30, 30) leaves a 10 x 10 band centred there.
    const QPoint centre = tracerellipse(t.dc, Bande{25, 25, 10, 10}, Plume{rouge}, std::nullopt);
    EXPECT_EQ(centre, QPoint(30, 30));
    // A QRect built from two points includes both corners, so a band 10 wide starting at 25 marks
    // columns 25 to 35, eleven pixels in all.
    EXPECT_EQ(t.etendue(rouge), QRect(QPoint(25, 25), QPoint(35, 35)));
    EXPECT_EQ(t.at(30, 30), blanc);
    // Filled, the inside takes the second colour.
    Toile u;
    tracerellipse(u.dc, Bande{10, 20, 40, 20}, Plume{rouge}, bleu);
    EXPECT_EQ(u.at(30, 30), bleu);
    EXPECT_EQ(u.etendue(rouge), QRect(QPoint(10, 20), QPoint(50, 40)));
}

TEST(Formes, TheFilledRectangleIsBorderedInTheFirstColour)
{
    Toile t;
    tracerrectangle(t.dc, 10, 10, 20, 10, Plume{rouge, 1, 13}, bleu);
    EXPECT_EQ(t.etendue(rouge), QRect(QPoint(10, 10), QPoint(30, 20)));
    EXPECT_EQ(t.at(20, 15), bleu);
    // The border takes columns 10 and 30 and rows 10 and 20. That leaves columns 11 to 29 and rows
    // 11 to 19 for the fill, 19 by 9 pixels.
    EXPECT_EQ(t.compte(bleu), 19 * 9);
    Toile u;
    tracerrectangle(u.dc, 10, 10, 20, 10, Plume{rouge, 1, 13}, std::nullopt);
    EXPECT_EQ(u.at(20, 15), blanc);
}

TEST(Formes, TheRoundedRadiusIsHeldToHalfTheSides)
{
    // The radius is cut to half the shorter side: 30 in a 40 by 10 box gives 5. A side of 9 gives
    // 4.5, so the half is not rounded to a whole pixel.
    EXPECT_DOUBLE_EQ(rayonarrondi(6, 40, 40), 6);
    EXPECT_DOUBLE_EQ(rayonarrondi(30, 40, 100), 20);
    EXPECT_DOUBLE_EQ(rayonarrondi(30, 40, 10), 5);
    EXPECT_DOUBLE_EQ(rayonarrondi(30, 9, 100), 4.5);
    Toile t;
    tracerrectanglearrondi(t.dc, 10, 10, 30, 20, 6, Plume{rouge}, true);
    EXPECT_EQ(t.at(10, 10), blanc); // the corner is rounded off
    EXPECT_EQ(t.at(25, 10), rouge);
    EXPECT_EQ(t.etendue(rouge), QRect(QPoint(10, 10), QPoint(40, 30)));
}

TEST(Formes, TheDrawModeActsAndCopyComesBack)
{
    Toile t;
    gdi::FillRect(t.dc, gdi::Rect{0, 0, 60, 60}, gdi::CreateSolidBrush(gdi::RGB(0, 255, 255)));
    // Mode 9 (pen AND screen): red over cyan gives black.
    tracerligne(t.dc, 5, 5, 30, 5, Plume{rouge, 1, 9});
    EXPECT_EQ(t.at(10, 5), noir);
    // The context lives on after the stroke, so the mode must be put back; otherwise the next
    // drawing on it would be combined with the screen too.
    EXPECT_EQ(t.dc.rop2(), gdi::R2_COPYPEN);
}

// The box a view paints again after a segment holds every pixel the
// segment changed, whatever its direction, width and fractional ends.
TEST(Formes, TheSegmentsBoxHoldsItsPixels)
{
    const struct {
        float x1, y1, x2, y2;
        int largeur;
    } cas[] = {{10, 10, 40, 12, 1},
               {40, 30, 12, 8, 1},
               {20, 5, 20, 50, 3},
               {30, 30, 31, 30, 9},
               {12.6f, 8.4f, 35.5f, 44.5f, 5},
               {45, 12, 15, 40, 14},
               {25, 25, 26, 33, 0}};
    for (const auto& c : cas) {
        Toile t;
        tracerligne(t.dc, c.x1, c.y1, c.x2, c.y2, Plume{rouge, c.largeur, 13});
        const QRect change = t.etendue(rouge);
        // Stops a case that drew nothing, so that a missing stroke is not reported as a box too
        // small. The last case also requires a pen of width 0 to leave a mark.
        ASSERT_FALSE(change.isEmpty()) << c.largeur;
        EXPECT_TRUE(zoneligne(c.x1, c.y1, c.x2, c.y2, c.largeur).contains(change))
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " width " << c.largeur;
    }
}

TEST(MainLevee, AClickIsOneDotOfTheWidth)
{
    Toile t;
    tracerpoint(t.dc, 20, 20, Plume{rouge, 1, 13});
    EXPECT_EQ(t.compte(rouge), 1);
    EXPECT_EQ(t.at(20, 20), rouge);
    Toile u;
    tracerpoint(u.dc, 20, 20, Plume{rouge, 9, 13});
    const QRect e = u.etendue(rouge);
    EXPECT_TRUE(e.contains(20, 20));
    // A dot of width 9 may come out one pixel narrower or wider, depending on how the round pen
    // falls on the grid.
    EXPECT_GE(e.width(), 8);
    EXPECT_LE(e.width(), 10);
}

TEST(MainLevee, TheSprayPutsFourDotsWithinItsSpread)
{
    for (const double v : {0.0, 0.5, 0.999}) {
        Toile t(100, 100);
        // Distances v, angles a quarter of the draws' range apart.
        std::deque<double> tirages;
        for (int i = 0; i < 4; ++i)
            tirages.insert(tirages.end(), {v, v, 0.25 * i});
        // The draw function empties tirages as it goes, so the values are kept here to work out
        // the expected positions afterwards.
        const std::deque<double> donnes = tirages;
        const int epaisseur = 4;
        pulveriser(t.dc, 50, 50, Plume{bleu, epaisseur, 13}, epaisseur, [&] {
            const double r = tirages.front();
            tirages.pop_front();
            return r;
        });
        // An empty queue means that all twelve draws were used, three for each of the four dots.
        EXPECT_TRUE(tirages.empty());
        for (int i = 0; i < 4; ++i) {
            // For v = 0.5 and i = 1 the distance is 0.5 * 9 + 1 = 5.5 and the angle 0.25 * 6.28 +
            // 1 = 2.57, which puts the dot at (45, 53). The arithmetic stays in float up to the
            // rounding, because a different precision could round to the neighbouring pixel.
            const float d = float(donnes[std::size_t(3 * i)]) * float(epaisseur + 5) + 1;
            const float a = float(donnes[std::size_t(3 * i + 2)]) * 6.28f + 1;
            const int x = int(std::nearbyint(50 + d * std::cos(a))),
                      y = int(std::nearbyint(50 + d * std::sin(a)));
            // The largest distance tried is 0.999 * 9 + 1 = 9.991, so no dot centre lies more than
            // 10 = epaisseur + 6 pixels away.
            EXPECT_LE(std::abs(x - 50), epaisseur + 6);
            EXPECT_LE(std::abs(y - 50), epaisseur + 6);
            EXPECT_EQ(t.at(x, y), bleu) << v << " " << i;
        }
        // Dots two pixels wide, nothing beyond the spread.
        const QRect e = t.etendue(bleu);
        EXPECT_TRUE(
            QRect(50 - epaisseur - 7, 50 - epaisseur - 7, 2 * epaisseur + 15, 2 * epaisseur + 15).contains(e))
            << v;
    }
}

TEST(Remplissage, FillsTheConnectedAreaAndLeavesItsOwnColourAlone)
{
    Toile t;
    tracerrectangle(t.dc, 10, 10, 20, 20, Plume{noir}, std::nullopt);
    EXPECT_TRUE(remplir(t.dc, 20, 20, rouge));
    // The black border covers columns and rows 10 and 30, which leaves 19 by 19 pixels inside it.
    EXPECT_EQ(t.compte(rouge), 19 * 19);
    EXPECT_EQ(t.at(5, 5), blanc);
    const QImage avant = t.bitmap.copie();
    EXPECT_FALSE(remplir(t.dc, 20, 20, rouge));
    EXPECT_FALSE(remplir(t.dc, 500, 20, rouge));
    // Comparing whole images shows that the two refused fills, one on its own colour and one off
    // the bitmap, changed no pixel.
    EXPECT_EQ(t.bitmap.copie(), avant);
    EXPECT_EQ(couleurau(t.dc, 20, 20), rouge);
    EXPECT_FALSE(couleurau(t.dc, -1, 20));
}

TEST(Remplissage, ALargeAreaNeedsNoDeepStack)
{
    // Twelve million connected pixels: a fill that called itself once per pixel could exhaust the
    // stack. Reading the corner opposite the start shows that the fill got all the way across.
    Toile t(4000, 3000);
    EXPECT_TRUE(remplir(t.dc, 1, 1, bleu));
    EXPECT_EQ(t.at(3999, 2999), bleu);
}
