/*
 * Checks the 24-bit work buffer: row padding, size limits, the byte view counted from the bottom,
 * the fingerprint and the image memory kept for reuse. Most tests run a table of cases and print
 * the failing one.
 */
#include "tools/imageeditor/tampondib.h"

#include "platform/gdi/imagevierge.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(TamponDib, RowsArePaddedToFourBytes)
{
    const struct {
        // A width of 5 needs 15 bytes, and (15 + 3) & ~3 gives 16. The computed length must also
        // match the one Qt really uses for the picture.
        int largeur, octets;
    } cas[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {640, 1920}};
    for (const auto& c : cas) {
        TamponDib t;
        ASSERT_TRUE(t.creer(c.largeur, 3)) << c.largeur;
        EXPECT_EQ(t.octetsligne(), c.octets) << c.largeur;
        EXPECT_EQ(t.image().bytesPerLine(), c.octets) << c.largeur;
    }
}

TEST(TamponDib, SizesOutsideTheLimitsMakeNoBufferButAreRemembered)
{
    const struct {
        int64_t largeur, hauteur;
        // 8000 x 8000 is exactly the 64,000,000 pixels allowed; one more row makes 64,008,000,
        // refused although each side is well under 16000.
        bool accepte;
    } cas[] = {{0, 480, false},   {640, 0, false},   {-5, 10, false},    {1, 1, true},       {16000, 1, true},
               {16001, 1, false}, {1, 16001, false}, {8000, 8000, true}, {8000, 8001, false}};
    for (const auto& c : cas) {
        EXPECT_EQ(refustaille(c.largeur, c.hauteur).empty(), c.accepte) << c.largeur << "x" << c.hauteur;
    }
    TamponDib t;
    // The size is recorded before it is refused, so 0 x 480 can be read back without a buffer.
    EXPECT_FALSE(t.creer(0, 480));
    EXPECT_FALSE(t.existe());
    EXPECT_EQ(t.largeur(), 0);
    EXPECT_EQ(t.hauteur(), 480);
    ASSERT_TRUE(t.creer(7, 3));
    t.liberer();
    EXPECT_FALSE(t.existe());
    EXPECT_EQ(t.largeur(), 7); // the last size asked for stays
    EXPECT_FALSE(t.octets().valide());
}

TEST(TamponDib, TheByteViewCountsRowsFromTheBottomInBlueGreenRedOrder)
{
    QImage image(2, 3, QImage::Format_RGB32);
    // On white, every byte not set below is 255, which makes a misplaced read show.
    image.fill(Qt::white);
    image.setPixel(1, 2, qRgb(10, 20, 30)); // bottom row, second pixel
    image.setPixel(0, 0, qRgb(40, 50, 60)); // top row, first pixel
    TamponDib t;
    ASSERT_TRUE(t.charger(image));
    const VueOctets v = t.octets();
    // Pixel 1 starts at byte 3, and row 0 of the view is y = 2 in Qt's count; blue comes first, so
    // (10, 20, 30) reads 30, 20, 10.
    EXPECT_EQ(v(3, 0), 30);
    EXPECT_EQ(v(4, 0), 20);
    EXPECT_EQ(v(5, 0), 10);
    EXPECT_EQ(v(0, 2), 60);
    EXPECT_EQ(v(2, 2), 40);
    // The view writes straight into the buffer's pixels: white without its blue becomes (255, 255,
    // 0).
    v(0, 0) = 0; // blue of the bottom-left pixel
    EXPECT_EQ(t.image().pixel(0, 2), qRgb(255, 255, 0));
}

TEST(TamponDib, TheFingerprintIsTheCrcOfRedGreenBlueRowsFromTheTop)
{
    QImage rouge(1, 1, QImage::Format_RGB32);
    rouge.fill(qRgb(255, 0, 0));
    // The CRC is taken over the bytes 255, 0, 0; blue-first order would give another value.
    EXPECT_EQ(empreinte(rouge), "41d9edff");
    QImage deux(1, 2, QImage::Format_RGB32);
    deux.setPixel(0, 0, qRgb(1, 2, 3));
    deux.setPixel(0, 1, qRgb(4, 5, 6));
    // Same two pixels with the rows swapped: the row order must count.
    QImage inverse = deux.mirrored(false, true);
    EXPECT_NE(empreinte(deux), empreinte(inverse));
    EXPECT_EQ(empreinte(QImage()), "");
}

// A picture of another form, which Qt converts into memory of its own,
// gives the memory kept from a freed picture back first; one already in
// the buffer's form is shared and leaves it kept. Either way the buffer
// holds the picture's pixels.
TEST(TamponDib, APictureConvertedByQtGivesTheKeptMemoryBack)
{
    const gdi::GarderMemoireImages garde;
    QImage motif(1000, 800, QImage::Format_RGB32);
    for (int y = 0; y < motif.height(); ++y)
        for (int x = 0; x < motif.width(); ++x)
            motif.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
    const struct {
        QImage::Format forme;
        bool gardee;
    } cas[] = {{QImage::Format_BGR888, true}, {QImage::Format_RGB32, false}, {QImage::Format_ARGB32, false}};
    for (const auto& c : cas) {
        QImage libre = gdi::imageAEcrire(1000, 800, QImage::Format_BGR888);
        ASSERT_FALSE(libre.isNull());
        // Dropping the last reference frees the picture, and its memory is kept: 1000 pixels of 3
        // bytes make 3000 a row, with no padding.
        libre = QImage();
        ASSERT_EQ(gdi::memoireImagesGardee(), std::size_t(3000 * 800));
        TamponDib t;
        ASSERT_TRUE(t.charger(motif.convertToFormat(c.forme))) << c.forme;
        EXPECT_EQ(gdi::memoireImagesGardee() != 0, c.gardee) << c.forme;
        EXPECT_EQ(t.image(), motif.convertToFormat(QImage::Format_BGR888)) << c.forme;
        // Nothing may stay kept, or the next case would not start from its own freed picture
        // alone.
        gdi::rendreMemoireImagesGardee();
    }
}
