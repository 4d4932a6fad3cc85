#include "skin/clsbrush.h"
#include "skin/clsmetrics.h"

#include <QPainter>
#include <gtest/gtest.h>

using skin::clsBrush;
using skin::clsMetrics;

namespace
{

constexpr QRgb GRIS = 0xFF808080, ROUGE = 0xFFFF0000, BLEU = 0xFF0000FF;

QImage surface()
{
    QImage im(60, 40, QImage::Format_RGB32);
    im.fill(GRIS);
    return im;
}

// Pixels of the image inside and outside the rectangle: inside they
// alternate between the two colours like a checkerboard.
void verifierDamier(const QImage& im, const QRect& r, QRgb pair, QRgb impair)
{
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QRgb attendu = !r.contains(x, y) ? GRIS : (x + y) % 2 == 0 ? pair : impair;
            ASSERT_EQ(im.pixel(x, y), attendu) << x << "," << y;
        }
}

} // namespace

TEST(Brush, FilledRectangleCoversItsPixelsAndKeepsTheColours)
{
    clsBrush b;
    b.Create();
    QImage im = surface();
    QPainter p(&im);
    b.Rectangle(p, 10, 20, 30, 5, 1, clsBrush::PATCOPY, true, 0x0000FF, 0xFF0000); // back red, fore blue
    EXPECT_EQ(p.background().color().rgb(), ROUGE);
    EXPECT_EQ(p.pen().color().rgb(), BLEU);
    p.end();
    // (10, 20): a 0 bit of the pattern, in the fore colour.
    verifierDamier(im, QRect(10, 20, 30, 5), BLEU, ROUGE);
}

TEST(Brush, FrameLeavesTheCornerAndPutsTheColoursBack)
{
    clsBrush b;
    b.Create();
    QImage im = surface();
    QPainter p(&im);
    p.setBackground(Qt::green);
    p.setPen(Qt::yellow);
    b.Rectangle(p, 5, 5, 10, 6, 1, clsBrush::PATCOPY, false, 0x0000FF, -1); // fore: the painter's yellow
    EXPECT_EQ(p.background().color(), QColor(Qt::green));
    EXPECT_EQ(p.pen().color(), QColor(Qt::yellow));
    p.end();
    EXPECT_EQ(im.pixel(15, 11), GRIS); // (x + width, y + height)
    EXPECT_NE(im.pixel(15, 5), GRIS);
    EXPECT_NE(im.pixel(5, 11), GRIS);
    EXPECT_EQ(im.pixel(10, 8), GRIS); // inside the frame
    EXPECT_EQ(im.pixel(6, 5), ROUGE);
    EXPECT_EQ(im.pixel(5, 5), QColor(Qt::yellow).rgb());
}

TEST(Brush, NothingWithoutABrushAndOriginAlignment)
{
    clsBrush b;
    QImage im = surface();
    QPainter p(&im);
    b.DrawLine(p, 0, 0, 10, 10, clsBrush::PATCOPY, 0xFF, 0xFF00);
    EXPECT_EQ(im.pixel(3, 3), GRIS);
    b.SetBrushOrigin(p, 3, 9);
    EXPECT_EQ(p.brushOrigin(), QPoint(5, 7));
    b.Create();
    b.SetBrushOrigin(p, 1, 0); // origin (7, 0): the pattern moves by an odd step
    b.DrawLine(p, 0, 0, 4, 4, clsBrush::PATCOPY, 0x0000FF, 0xFF0000);
    p.end();
    // (0, 0) now takes the back colour.
    EXPECT_EQ(im.pixel(0, 0), ROUGE);
    EXPECT_EQ(im.pixel(1, 0), BLEU);
}

TEST(Metrics, ZeroUntilReadThenFrozenValuesAndCachedFonts)
{
    clsMetrics m;
    EXPECT_EQ(m.CaptionHeight(), 0);
    EXPECT_NE(m.FontHandle(4), nullptr); // from an all-zero logical font
    EXPECT_TRUE(m.GetMetrics());
    EXPECT_EQ(m.MenuHeight(), 19);
    EXPECT_EQ(m.ScrollWidth(), 17);
    const auto menu = m.FontHandle(4);
    EXPECT_EQ(m.FontHandle(4), menu);
    EXPECT_EQ(menu->pixelSize(), 12);
    m.GetMetrics();
    EXPECT_NE(m.FontHandle(4), menu);
    EXPECT_EQ(m.FontHandle(0), nullptr);
    EXPECT_EQ(m.FontHandle(7), nullptr);
    EXPECT_EQ(m.BoldenedFontHandle(2).weight(), QFont::Bold);
    EXPECT_EQ(m.BoldenedFontHandle(9).weight(), QFont::Bold);
    const forms::Font f = m.Font(4);
    EXPECT_EQ(f.name(), "Segoe UI");
    EXPECT_DOUBLE_EQ(f.size(), 9.0);
    EXPECT_FALSE(f.bold());
}
