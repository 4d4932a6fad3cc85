#include "skin/clsrender.h"
#include "skin/clsstoredc.h"

#include <QPainter>
#include <gtest/gtest.h>

using skin::clsRender;
using skin::clsStoreDc;

namespace
{

constexpr QRgb R = 0xFFFF0000, V = 0xFF00FF00, B = 0xFF0000FF, M = 0xFFFF00FF, W = 0xFFFFFFFF, G = 0xFF808080;

QImage image(int l, int h, std::initializer_list<QRgb> pixels)
{
    QImage im(l, h, QImage::Format_RGB32);
    auto it = pixels.begin();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x)
            im.setPixel(x, y, *it++);
    return im;
}

QImage fond(int l, int h, QRgb c = G)
{
    QImage im(l, h, QImage::Format_RGB32);
    im.fill(c);
    return im;
}

std::vector<QRgb> pixels(const QImage& im)
{
    std::vector<QRgb> v;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            v.push_back(im.pixel(x, y) | 0xFF000000u);
    return v;
}

} // namespace

TEST(Rendu, CopieEtOperationsRaster)
{
    const QImage source = image(2, 1, {0xFF0F0F0F, 0xFFF0F0F0});
    struct Cas {
        std::uint32_t op;
        QRgb attendu0, attendu1;
    };
    // Destination 0x3C3C3C everywhere.
    for (const Cas& c :
         {Cas{clsRender::SRCCOPY, 0xFF0F0F0F, 0xFFF0F0F0}, Cas{clsRender::SRCPAINT, 0xFF3F3F3F, 0xFFFCFCFC},
          Cas{clsRender::SRCAND, 0xFF0C0C0C, 0xFF303030}, Cas{clsRender::SRCINVERT, 0xFF333333, 0xFFCCCCCC},
          Cas{clsRender::WHITENESS, W, W}}) {
        QImage dst = fond(3, 1, 0xFF3C3C3C);
        {
            QPainter p(&dst);
            EXPECT_TRUE(clsRender().Blit(p, 1, 0, 2, 1, source, 0, 0, c.op));
        }
        EXPECT_EQ(pixels(dst), (std::vector<QRgb>{0xFF3C3C3C, c.attendu0, c.attendu1})) << std::hex << c.op;
    }
}

TEST(Rendu, EtirementAuPlusProche)
{
    const QImage source = image(2, 2, {R, V, B, W});
    QImage dst = fond(4, 4);
    {
        QPainter p(&dst);
        clsRender().Stretch(p, 0, 0, 4, 4, source, 0, 0, 2, 2, clsRender::SRCCOPY, true);
    }
    EXPECT_EQ(pixels(dst), (std::vector<QRgb>{R, R, V, V, R, R, V, V, B, B, W, W, B, B, W, W}));
    // A part of the source, shrunk.
    QImage petit = fond(1, 1);
    {
        QPainter p(&petit);
        clsRender().Stretch(p, 0, 0, 1, 1, source, 1, 1, 1, 1);
    }
    EXPECT_EQ(petit.pixel(0, 0), W);
}

TEST(Rendu, CouleurCleLaisseLeFond)
{
    const QImage source = image(3, 1, {R, M, B});
    const QImage sourceBlanche = image(3, 1, {R, W, B});
    const std::vector<QRgb> attendu{R, G, B};
    clsRender r;
    for (bool masque : {false, true}) {
        QImage dst = fond(3, 1), dstBlanc = fond(3, 1);
        {
            QPainter p(&dst), pb(&dstBlanc);
            if (masque) {
                EXPECT_TRUE(r.TransMask(p, 0, 0, 3, 1, source, 0, 0, 3, 1, 0xFF00FF));
                EXPECT_TRUE(r.TransMask(pb, 0, 0, 3, 1, sourceBlanche, 0, 0, 3, 1, 0xFFFFFF));
            } else {
                EXPECT_TRUE(r.Transparent(p, 0, 0, 3, 1, source, 0, 0, 3, 1, 0xFF00FF, false));
                EXPECT_TRUE(r.Transparent(pb, 0, 0, 3, 1, sourceBlanche, 0, 0, 3, 1, 0xFFFFFF));
            }
        }
        EXPECT_EQ(pixels(dst), attendu) << masque;
        EXPECT_EQ(pixels(dstBlanc), attendu) << masque;
    }
    // The colour taken from the source's first pixel, whatever is passed.
    QImage dst = fond(3, 1);
    {
        QPainter p(&dst);
        r.Transparent(p, 0, 0, 3, 1, image(3, 1, {M, R, M}), 0, 0, 3, 1, 0x123456, true);
    }
    EXPECT_EQ(pixels(dst), (std::vector<QRgb>{G, R, G}));
    // No colour (-1): everything is drawn.
    {
        QPainter p(&dst);
        r.Transparent(p, 0, 0, 3, 1, source, 0, 0, 3, 1, -1);
    }
    EXPECT_EQ(pixels(dst), (std::vector<QRgb>{R, M, B}));
}

TEST(Rendu, CleEtireeAvecLeMasque)
{
    const QImage source = image(2, 1, {M, V});
    for (bool masque : {false, true}) {
        QImage dst = fond(4, 2);
        {
            QPainter p(&dst);
            clsRender r;
            if (masque)
                r.TransMask(p, 0, 0, 4, 2, source, 0, 0, 2, 1, 0xFF00FF);
            else
                r.Transparent(p, 0, 0, 4, 2, source, 0, 0, 2, 1, 0xFF00FF);
        }
        EXPECT_EQ(pixels(dst), (std::vector<QRgb>{G, G, V, V, G, G, V, V})) << masque;
    }
}

TEST(Rendu, MosaiqueFixeeAuxCoordonnees)
{
    // A 4 x 2 tile of columns 0 1 2 3 (red channel), rows 0 and 1 (green).
    QImage tuile(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            tuile.setPixel(x, y, qRgb(x, y, 0));
    QImage dst = fond(8, 4);
    {
        QPainter p(&dst);
        clsRender().Tile(p, 1, 1, 6, 3, tuile, 4, 2, 1, 0);
    }
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool dedans = x >= 1 && x < 7 && y >= 1;
            const QRgb attendu = dedans ? qRgb((x + 1) % 4, y % 2, 0) : G;
            EXPECT_EQ(dst.pixel(x, y), attendu) << x << "," << y;
        }
    // A 16-pixel tile with offset 5 starts with an 11-pixel piece from column 5.
    QImage large(16, 1, QImage::Format_RGB32);
    for (int x = 0; x < 16; ++x)
        large.setPixel(x, 0, qRgb(x, 0, 0));
    QImage bande = fond(20, 1);
    {
        QPainter p(&bande);
        clsRender().Tile(p, 0, 0, 20, 1, large, 16, 1, 5, 0);
    }
    EXPECT_EQ(qRed(bande.pixel(0, 0)), 5);
    EXPECT_EQ(qRed(bande.pixel(10, 0)), 15);
    EXPECT_EQ(qRed(bande.pixel(11, 0)), 0);
    EXPECT_EQ(qRed(bande.pixel(19, 0)), 8);
    // An empty height draws nothing.
    QImage vide = fond(2, 2);
    {
        QPainter p(&vide);
        clsRender().Tile(p, 0, 0, 2, 0, large, 16, 1, 0, 0);
    }
    EXPECT_EQ(pixels(vide), pixels(fond(2, 2)));
}

TEST(Rendu, Alpha)
{
    const QImage blanc = fond(1, 1, W);
    struct Cas {
        bool pixel;
        int alpha;
        int attendu; // the grey level over black
    };
    for (const Cas& c : {Cas{false, 0, 200}, Cas{false, 100, 100}, Cas{true, 300, 200}, Cas{true, 0, 200},
                         Cas{true, 255, 255}, Cas{true, 50, 50}}) {
        QImage dst = fond(1, 1, 0xFF000000);
        {
            QPainter p(&dst);
            if (c.pixel)
                clsRender().AlphaPixel(p, 0, 0, 1, 1, blanc, 0, 0, 1, 1, c.alpha);
            else
                clsRender().AlphaBlit(p, 0, 0, 1, 1, blanc, 0, 0, 1, 1, std::uint8_t(c.alpha));
        }
        EXPECT_NEAR(qRed(dst.pixel(0, 0)), c.attendu, 1) << c.pixel << " " << c.alpha;
    }
}

TEST(Rendu, DegradeEtEclaircissement)
{
    QImage dst = fond(10, 2);
    {
        QPainter p(&dst);
        clsRender().Gradient(p, 0, 10, 0, 2, 0x000000, 0xFFFFFF, 0, false);
    }
    EXPECT_LT(qRed(dst.pixel(0, 0)), 30);
    EXPECT_GT(qRed(dst.pixel(9, 1)), 225);
    {
        QPainter p(&dst);
        clsRender().Gradient(p, 0, 10, 0, 2, 0x000000, 0xFFFFFF, 0, true);
    }
    EXPECT_GT(qRed(dst.pixel(0, 0)), 225);

    EXPECT_EQ(clsRender::XPShift(0x804020, 128), 0xBF9F8Fu);
    EXPECT_EQ(clsRender::XPShift(0x804020, 0), 0x804020u);
    EXPECT_EQ(clsRender::XPShift(0x804020, 255), 0xFFFFFFu);
    EXPECT_EQ(clsRender::XPShift(0xFF804020, 0), 0x804020u);
}

TEST(Magasin, NeFaitQueGrandir)
{
    clsStoreDc s;
    EXPECT_TRUE(s.hDC().isNull());
    s.Width(100);
    s.Height(24);
    EXPECT_EQ(s.hDC().size(), QSize(100, 24));
    s.hDC().fill(G);
    s.Width(50);
    s.Height(24);
    EXPECT_EQ(s.Width(), 100);
    EXPECT_EQ(s.hDC().pixel(99, 23), G);

    // A smaller picture overwrites only its corner.
    s.CreateFromPicture(fond(20, 10, R));
    EXPECT_EQ(s.hDC().size(), QSize(100, 24));
    EXPECT_EQ(s.hDC().pixel(19, 9), R);
    EXPECT_EQ(s.hDC().pixel(20, 9), G);
    EXPECT_EQ(s.hDC().pixel(19, 10), G);

    // Growing discards the picture.
    s.Height(30);
    EXPECT_EQ(s.hDC().size(), QSize(100, 30));
    EXPECT_NE(s.hDC().pixel(0, 0), R);

    s.CreateFromPicture(QImage());
    EXPECT_EQ(s.Width(), 100);
}

TEST(Magasin, CopieAlphaAdoptionEtRestitution)
{
    clsStoreDc s;
    s.UseAlpha(true);
    s.CreateFromPicture(fond(3, 2, V));
    ASSERT_FALSE(s.Handle32().isNull());
    EXPECT_EQ(qAlpha(s.Handle32().pixel(2, 1)), 255);
    EXPECT_NE(s.Bits(), nullptr);
    QImage translucide(2, 2, QImage::Format_ARGB32);
    translucide.fill(qRgba(0, 0, 255, 100));
    s.InjectBitmap(translucide);
    EXPECT_EQ(qAlpha(s.Handle32().pixel(0, 0)), 100);
    EXPECT_EQ(s.Width(), 2);

    const QImage rendue = s.ExtractBitmap();
    EXPECT_EQ(rendue.size(), QSize(2, 2));
    EXPECT_TRUE(s.hDC().isNull());
    EXPECT_EQ(s.Width(), 2);
}
