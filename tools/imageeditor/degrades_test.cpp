/*
 * Checks the grid, the frame and the gradient by drawing on small pictures and reading pixels
 * back. The earlier tests compare with values worked out by hand, such as 125 at the edge of a
 * frame. The last one compares tracerdegrade, pixel for pixel, with degradedefini, a direct walk
 * over the rectangle, so a change to the rounding, the clipping or the carried colour in one has
 * to be matched in the other.
 */
#include "tools/imageeditor/degrades.h"

#include "tools/imageeditor/trace.h"
#include "tools/outils_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Module1;

namespace
{

using outilstest::uni;

// Reads the red component alone, which is enough because the pictures it is used on start grey and
// the grid and the frame change the three components alike.
int gris(const QImage& i, int x, int y)
{
    return qRed(i.pixel(x, y));
}

} // namespace

TEST(Grille, CrossedLinesEveryDistanceAndTheCrossingsTwice)
{
    QImage i = uni(10, 10, qRgb(200, 200, 200));
    tracergrille(i, 0, 0, 9, 9, 10, 20, 4);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool ligne = y % 4 == 0, colonne = x % 4 == 0;
            EXPECT_EQ(gris(i, x, y), 200 - 20 * (int(ligne) + int(colonne))) << x << "," << y;
        }
}

TEST(Grille, LimitsAndDistancesThatDrawNothing)
{
    QImage i = uni(10, 10, qRgb(10, 250, 100));
    tracergrille(i, 0, 0, 9, 9, 6, 64, 4);
    EXPECT_EQ(i.pixel(3, 4), qRgb(0, 186, 36));
    // Adding 64 after taking 64 does not restore the picture: red 10 was held at 0 and comes back
    // as 64, while 186 and 36 return to 250 and 100.
    tracergrille(i, 0, 0, 9, 9, 7, 64, 4);
    EXPECT_EQ(i.pixel(3, 4), qRgb(64, 250, 100));
    // A distance at least the height draws no horizontal line.
    QImage j = uni(10, 10, qRgb(100, 100, 100));
    const QImage avant = j;
    tracergrille(j, 0, 0, 9, 9, 6, 10, 9);
    EXPECT_EQ(j, avant);
    tracergrille(j, 0, 0, 9, 9, 0, 10, 2);
    EXPECT_EQ(j, avant);
}

TEST(Encadrement, FadesFrom125AtTheEdgeToNothingAtTheWidth)
{
    QImage i = uni(100, 50, qRgb(0, 0, 0));
    // The step is 125 / 8 = 15.625 a line: 125 at the edge, then 109.375 read as 109, and at k = 4
    // the half 62.5 goes to the even 62.
    tracerencadrement(i, 0, 0, 99, 49, 7, 8);
    // Along the middle row, the left strip alone.
    for (int k = 0; k <= 8; ++k)
        EXPECT_EQ(gris(i, k, 25), int(std::nearbyint(125 - k * 125.0f / 8))) << k;
    EXPECT_EQ(gris(i, 99, 25), 125);
    EXPECT_EQ(gris(i, 50, 0), 125);
    EXPECT_EQ(gris(i, 50, 49), 125);
    EXPECT_EQ(gris(i, 50, 8), 0); // the ninth line is unchanged
    EXPECT_EQ(gris(i, 50, 25), 0);
    EXPECT_EQ(gris(i, 0, 0), 250); // the corner by two strips
    QImage n = uni(100, 50, qRgb(255, 255, 255));
    tracerencadrement(n, 0, 0, 99, 49, 6, 8);
    EXPECT_EQ(gris(n, 0, 25), 130);
}

TEST(Encadrement, AOnePixelWideRectangleIsChangedByBothSides)
{
    QImage i = uni(5, 5, qRgb(0, 0, 0));
    // With a = 0, column 2 is both the left and the right edge, so it gets 125 twice. Its
    // neighbours lie outside the rectangle and stay black although a width of 8 is asked.
    tracerencadrement(i, 2, 0, 0, 4, 7, 8);
    EXPECT_EQ(gris(i, 2, 2), 250);
    EXPECT_EQ(gris(i, 1, 2), 0);
    EXPECT_EQ(gris(i, 3, 2), 0);
}

TEST(Degrade, HorizontalAndVerticalReachTheSecondColour)
{
    QImage i = uni(256, 3, qRgb(9, 9, 9));
    // From 0 to 255 over a = 255 the step is exactly 1, so column k must hold the grey k; a
    // division by the width, 256, would end at 254.
    tracerdegrade(i, 0, 0, 255, 2, Degrade{0, 0xFFFFFF, 6, 8});
    for (int k = 0; k < 256; ++k)
        ASSERT_EQ(i.pixel(k, 1), qRgb(k, k, k)) << k;
    // A right press covers the whole picture.
    QImage h = uni(200, 100, qRgb(0, 0, 0));
    tracerdegrade(h, 0, 0, 199, 99, Degrade{gdi::RGB(255, 0, 0), gdi::RGB(0, 0, 255), 6, 8});
    EXPECT_EQ(h.pixel(0, 50), qRgb(255, 0, 0));
    EXPECT_EQ(h.pixel(199, 99), qRgb(0, 0, 255));
    QImage v = uni(200, 100, qRgb(0, 0, 0));
    tracerdegrade(v, 0, 0, 199, 99, Degrade{gdi::RGB(255, 0, 0), gdi::RGB(0, 0, 255), 7, 8});
    EXPECT_EQ(v.pixel(120, 0), qRgb(255, 0, 0));
    EXPECT_EQ(v.pixel(120, 99), qRgb(0, 0, 255));
}

TEST(Degrade, OnlyTheChosenColourChanges)
{
    QImage i = uni(10, 10, qRgb(255, 255, 255));
    for (int x = 0; x < 10; ++x)
        i.setPixel(x, 3, qRgb(0, 0, 0));
    Degrade d{gdi::RGB(0, 255, 0), gdi::RGB(0, 255, 0), 6, 6};
    d.couleur1 = 0;
    tracerdegrade(i, 0, 0, 9, 9, d);
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(i.pixel(4, y), y == 3 ? qRgb(0, 255, 0) : qRgb(255, 255, 255)) << y;
}

TEST(Degrade, TheTransparentDiagonalIsTheMeanOfThePlainOneAndThePicture)
{
    const QImage fond = uni(30, 20, qRgb(40, 90, 200));
    QImage plein = fond, demi = fond;
    tracerdegrade(plein, 0, 0, 29, 19, Degrade{gdi::RGB(0, 0, 0), gdi::RGB(250, 120, 10), 10, 8});
    tracerdegrade(demi, 0, 0, 29, 19, Degrade{gdi::RGB(0, 0, 0), gdi::RGB(250, 120, 10), 11, 8});
    // The mean of two stored bytes may differ by 1 from the blend, which rounds once: a plain
    // value of 10.6 is stored as 11 and gives (11 + 40) / 2 = 25.5, so 26, where the blend has
    // 25.3, so 25.
    auto moitie = [](int a, int b) { return int(std::nearbyint((a + b) / 2.0)); };
    int vus = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const QRgb p = plein.pixel(x, y), d = demi.pixel(x, y), f = fond.pixel(x, y);
            // Where the plain gradient runs past the second colour it is
            // held to 255; the blend takes the value itself.
            if (qRed(p) == 255 || qGreen(p) == 255 || qBlue(p) == 255)
                continue;
            ++vus;
            EXPECT_NEAR(qRed(d), moitie(qRed(p), qRed(f)), 1) << x << "," << y;
            EXPECT_NEAR(qGreen(d), moitie(qGreen(p), qGreen(f)), 1) << x << "," << y;
            EXPECT_NEAR(qBlue(d), moitie(qBlue(p), qBlue(f)), 1) << x << "," << y;
        }
    // Keeps the skip above from emptying the test: more than half of the 600 pixels must have been
    // compared.
    EXPECT_GT(vus, 300);
}

TEST(Degrade, AClickWithoutADragAndARectangleOutsideChangeNothingInside)
{
    QImage i = uni(8, 8, qRgb(1, 2, 3));
    const QImage avant = i;
    tracerdegrade(i, 3, 3, -1, -1, Degrade{});
    tracergrille(i, 3, 3, -1, -1, 10, 20, 2);
    tracerencadrement(i, 3, 3, -1, -1, 6, 8);
    EXPECT_EQ(i, avant);
    // Reaching past the picture: only the pixels inside change.
    tracerdegrade(i, 5, 5, 20, 20, Degrade{0, 0, 7, 8});
    EXPECT_EQ(i.pixel(6, 6), qRgb(0, 0, 0));
    EXPECT_EQ(i.pixel(4, 4), qRgb(1, 2, 3));
}

namespace
{

// The gradient as it is defined: a walk over the rectangle, down each
// column for a horizontal gradient, along each row otherwise, each pixel
// taking the colour of the gradient there (its mean with the pixel for the
// transparent kinds), or the last colour taken when none can be composed.
void degradedefini(QImage& toile, int x0, int y0, float a, float b, const Degrade& d)
{
    // Equal components give a step of 0 even when n is 0, which keeps them usable; different ones
    // then give an infinite step, and 0 times that is no number.
    auto pas = [](float c1, float c2, float n) { return c1 == c2 ? 0.f : (c2 - c1) / n; };
    const float debut[3] = {float(gdi::rouge(d.debut)), float(gdi::vert(d.debut)), float(gdi::bleu(d.debut))};
    const float fin[3] = {float(gdi::rouge(d.fin)), float(gdi::vert(d.fin)), float(gdi::bleu(d.fin))};
    const bool melange = d.effet == 8 || d.effet == 9 || d.effet == 11;
    const bool diagonal = d.effet == 10 || d.effet == 11, horizontal = d.effet == 6 || d.effet == 8;
    // Opaque black is what a pixel takes when none before it could be composed, as in the
    // rectangle one column wide under a horizontal gradient.
    uint32_t precedent = 0xFF000000u;
    auto traiter = [&](int x, int y, const float(&k)[3]) {
        uint32_t& ici = reinterpret_cast<uint32_t*>(toile.scanLine(y))[x];
        if ((d.cible == 6 && ici != gdi::versPixel(d.couleur1)) ||
            (d.cible == 7 && ici != gdi::versPixel(d.couleur2)))
            return;
        float c[3] = {k[0], k[1], k[2]};
        const uint32_t v[3] = {(ici >> 16) & 255, (ici >> 8) & 255, ici & 255};
        int n[3];
        bool compose = true;
        for (int i = 0; i < 3 && compose; ++i) {
            if (melange)
                c[i] = (float(v[i]) + c[i]) / 2;
            // A NaN fails both comparisons and an infinity one of them, so neither reaches the
            // conversion to int. The loop stops at the first such component and may leave n partly
            // unset; n is read only when compose is still true.
            compose = c[i] >= -0.5f && c[i] < 32767.5f;
            n[i] = compose ? std::clamp(arrondi(c[i]), 0, 255) : 0;
        }
        if (compose)
            precedent = 0xFF000000u | (uint32_t(n[0]) << 16) | (uint32_t(n[1]) << 8) | uint32_t(n[2]);
        ici = precedent;
    };
    // Only the walk is clipped, the offsets still count from x0: with x0 = -5 and a = 40 on 23
    // columns it covers 0 to 22, and column 0 already has offset 5.
    const int xa = std::max(x0, 0), xb = int(std::min(std::floor(x0 + double(a)), double(toile.width() - 1)));
    const int ya = std::max(y0, 0),
              yb = int(std::min(std::floor(y0 + double(b)), double(toile.height() - 1)));
    const auto composantes = [&](float k, float n) {
        const float c[3] = {debut[0] + k * pas(debut[0], fin[0], n), debut[1] + k * pas(debut[1], fin[1], n),
                            debut[2] + k * pas(debut[2], fin[2], n)};
        return std::array<float, 3>{c[0], c[1], c[2]};
    };
    auto poser = [&](int x, int y, std::array<float, 3> c) { traiter(x, y, {c[0], c[1], c[2]}); };
    if (diagonal) {
        // The row order matters here. In the bottom row of the 15 by 10 rectangle, offset 7 has n
        // = 8 and red 250 - 7 * 245 / 8 = 35.6; offset 8 has n = 7 and red -30, so with every
        // pixel chosen and no blend it repeats the colour of offset 7.
        for (int y = ya; y <= yb; ++y)
            for (int x = xa; x <= xb; ++x)
                poser(x, y, composantes(float(x - x0), 2 * (b - float(y - y0)) + (a - float(x - x0))));
    } else if (horizontal) {
        for (int x = xa; x <= xb; ++x)
            for (int y = ya; y <= yb; ++y)
                poser(x, y, composantes(float(x - x0), a));
    } else {
        for (int y = ya; y <= yb; ++y)
            for (int x = xa; x <= xb; ++x)
                poser(x, y, composantes(float(y - y0), b));
    }
}

} // namespace

// Every kind of gradient gives the pixels of its definition: on a picture
// of two chosen colours and others, over rectangles inside it, past its
// edges and one column or row wide (where the step is no number and the
// colours repeat the one before).
TEST(Degrade, EveryKindGivesThePixelsOfItsDefinition)
{
    QImage fond(23, 17, QImage::Format_RGB32);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x)
            fond.setPixel(x, y,
                          (x * y) % 5 == 0   ? qRgb(0, 0, 0)
                          : (x + y) % 3 == 0 ? qRgb(255, 255, 255)
                                             : qRgb(x * 11, y * 15, 90));
    const struct {
        int x0, y0;
        float a, b;
    } rectangles[] = {{2, 3, 15, 10}, {-5, -4, 40, 30}, {6, 6, 0, 8},
                      {6, 6, 9, 0},   {20, 2, 10, 20},  {4, 4, 0, 0}};
    for (const auto& r : rectangles)
        for (int effet : {6, 7, 8, 9, 10, 11})
            for (int cible : {6, 7, 8}) {
                // No component is the same in both colours, so a divisor of 0 leaves none of them
                // usable and the pixel has to repeat the colour before it.
                const Degrade d{gdi::RGB(250, 10, 40), gdi::RGB(5, 200, 120), effet, cible, 0, 0xFFFFFF};
                QImage attendu = fond.copy(), obtenu = fond.copy();
                degradedefini(attendu, r.x0, r.y0, r.a, r.b, d);
                tracerdegrade(obtenu, r.x0, r.y0, r.a, r.b, d);
                EXPECT_EQ(obtenu, attendu) << r.x0 << "," << r.y0 << " " << r.a << "x" << r.b << " effet "
                                           << effet << " cible " << cible;
            }
}
