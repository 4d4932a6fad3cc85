#include "tools/imageeditor/degrades.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

QImage uni(int l, int h, QRgb c)
{
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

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
    tracerencadrement(i, 2, 0, 0, 4, 7, 8);
    EXPECT_EQ(gris(i, 2, 2), 250);
    EXPECT_EQ(gris(i, 1, 2), 0);
    EXPECT_EQ(gris(i, 3, 2), 0);
}

TEST(Degrade, HorizontalAndVerticalReachTheSecondColour)
{
    QImage i = uni(256, 3, qRgb(9, 9, 9));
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
