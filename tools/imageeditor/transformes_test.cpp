#include "tools/imageeditor/transformes.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

// A picture whose every pixel differs, with its padding bytes set.
TamponDib motif(int l, int h)
{
    TamponDib t;
    EXPECT_TRUE(t.creer(l, h));
    QImage& i = t.image();
    for (int y = 0; y < h; ++y) {
        uchar* ligne = i.scanLine(y);
        for (int o = 0; o < i.bytesPerLine(); ++o)
            ligne[o] = uchar(o * 7 + y * 31 + 5);
    }
    return t;
}

QRgb px(const TamponDib& t, int x, int y)
{
    return t.image().pixel(x, y);
}

} // namespace

TEST(Transformes, MirrorsTwiceGiveThePictureBackPaddingIncluded)
{
    for (int l : {1, 2, 4, 5, 6, 7, 12})
        for (auto miroir : {miroirh, miroirv}) {
            TamponDib t = motif(l, 5);
            const QImage avant = t.image().copy();
            miroir(t);
            if (l > 1 && miroir == miroirh)
                EXPECT_EQ(px(t, 0, 2), avant.pixel(l - 1, 2)) << l;
            miroir(t);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(t.image().constBits()),
                                 int(t.image().sizeInBytes())),
                      QByteArray(reinterpret_cast<const char*>(avant.constBits()), int(avant.sizeInBytes())))
                << l;
        }
    TamponDib c = motif(5, 1);
    const QImage avant = c.image().copy();
    miroirh(c);
    EXPECT_EQ(px(c, 2, 0), avant.pixel(2, 0));
    EXPECT_EQ(px(c, 1, 0), avant.pixel(3, 0));
}

TEST(Transformes, ReflectionsCopyOneHalfAndAreIdempotent)
{
    for (int l : {1, 2, 4, 5, 6, 7, 12}) {
        TamponDib t = motif(l, 4);
        const QImage avant = t.image().copy();
        refleth(t);
        EXPECT_EQ(px(t, l - 1, 1), avant.pixel(0, 1)) << l;
        EXPECT_EQ(px(t, 0, 1), avant.pixel(0, 1)) << l;
        const QImage une = t.image().copy();
        refleth(t);
        EXPECT_EQ(t.image(), une) << l;
    }
    TamponDib v = motif(3, 5);
    const QImage avant = v.image().copy();
    refletv(v);
    EXPECT_EQ(px(v, 1, 0), avant.pixel(1, 4)); // the top row takes the bottom row
    EXPECT_EQ(px(v, 1, 4), avant.pixel(1, 4));
    EXPECT_EQ(px(v, 1, 2), avant.pixel(1, 2));
    const QImage une = v.image().copy();
    refletv(v);
    EXPECT_EQ(v.image(), une);
}

TEST(Transformes, BilinearResize)
{
    TamponDib s;
    s.creer(4, 1);
    const int rouges[] = {10, 21, 40, 90};
    for (int x = 0; x < 4; ++x)
        s.image().setPixel(x, 0, qRgb(rouges[x], 0, 0));
    TamponDib r;
    r.creer(2, 1);
    interpoler(s, r);
    EXPECT_EQ(qRed(px(r, 0, 0)), 10);
    EXPECT_EQ(qRed(px(r, 1, 0)), 30); // (21 + 40) / 2 = 30.5, halves to even
    TamponDib un;
    un.creer(1, 1);
    un.image().setPixel(0, 0, qRgb(7, 8, 9));
    TamponDib six;
    six.creer(3, 2);
    interpoler(un, six);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(px(six, x, y), qRgb(7, 8, 9));
    // The bottom-left pixel stays.
    TamponDib m = motif(37, 23), p;
    p.creer(11, 9);
    interpoler(m, p);
    EXPECT_EQ(px(p, 0, 8), px(m, 0, 22));
}

TEST(Transformes, QuarterTurns)
{
    TamponDib t = motif(3, 2);
    const QImage avant = t.image().copy();
    TamponDib d;
    d.creer(2, 3);
    tournerdroite(t, d);
    // The top row of the result is the left column from bottom to top.
    EXPECT_EQ(px(d, 0, 0), avant.pixel(0, 1));
    EXPECT_EQ(px(d, 1, 0), avant.pixel(0, 0));
    TamponDib g;
    g.creer(2, 3);
    tournergauche(t, g);
    EXPECT_EQ(px(g, 0, 2), avant.pixel(0, 0)); // the top-left corner goes to the bottom left
    TamponDib retour;
    retour.creer(3, 2);
    tournergauche(d, retour);
    EXPECT_EQ(retour.image(), t.image());
    TamponDib a = motif(4, 4);
    const QImage depart = a.image().copy();
    for (int i = 0; i < 4; ++i) {
        TamponDib b;
        b.creer(4, 4);
        tournergauche(a, b);
        if (i == 0)
            EXPECT_NE(b.image(), depart);
        a = b;
    }
    EXPECT_EQ(a.image(), depart);
}

TEST(Transformes, CropTakesTheFrameInsideThePicture)
{
    TamponDib t = motif(10, 10), r;
    ASSERT_TRUE(extraire(t, 2, 3, 4, 5, r));
    EXPECT_EQ(r.largeur(), 4);
    EXPECT_EQ(r.hauteur(), 5);
    EXPECT_EQ(px(r, 0, 0), px(t, 2, 3));
    ASSERT_TRUE(extraire(t, 8, 8, 5000, 5000, r));
    EXPECT_EQ(r.largeur(), 2);
    EXPECT_EQ(r.hauteur(), 2);
    EXPECT_FALSE(extraire(t, 20, 20, 5, 5, r));
}

TEST(Transformes, ColourReplacementIsExact)
{
    TamponDib t;
    t.creer(3, 1);
    t.image().setPixel(0, 0, qRgb(10, 20, 30));
    t.image().setPixel(1, 0, qRgb(10, 20, 31));
    t.image().setPixel(2, 0, qRgb(11, 20, 30));
    EXPECT_EQ(remplacercouleur(t, gdi::RGB(10, 20, 30), gdi::RGB(255, 0, 0)), 1);
    EXPECT_EQ(px(t, 0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(px(t, 1, 0), qRgb(10, 20, 31));
    EXPECT_EQ(px(t, 2, 0), qRgb(11, 20, 30));
    EXPECT_EQ(remplacercouleur(t, 0x80000005, 0), 0);
}
