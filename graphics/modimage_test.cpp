/*
 * Draws small picture files onto fresh memory surfaces and reads single pixels back. The pictures
 * are built in memory, saved as PNG and handed over by path, so the file reading is exercised
 * together with the drawing. A corner pixel of another colour shows which way round a picture
 * landed, and pixels just outside the expected rectangle must keep the background colour, which
 * pins down its edges.
 */
#include "graphics/modimage.h"
#include "graphics/surfaces_test_outils.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

namespace
{

using essaisurfaces::pixel;
using essaisurfaces::surface;

// Saves a picture as PNG in a fresh folder; its Windows-style path.
std::string fichier(const QImage& image)
{
    // PNG is lossless, so the exact colour comparisons below still hold after the trip through the
    // file.
    const QString local = testenv::freshDir() + "/image.png";
    // EXPECT and not ASSERT: the fatal macros of gtest can only leave a function that returns
    // void.
    EXPECT_TRUE(image.save(local, "PNG"));
    return chemins::versWindows(local);
}

QImage uni(int w, int h, QRgb c)
{
    QImage i(w, h, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill comes before any marker pixel is set.
    i.fill(c);
    return i;
}

const QRgb blanc = qRgb(255, 255, 255), rouge = qRgb(255, 0, 0), vert = qRgb(0, 255, 0),
           bleu = qRgb(0, 0, 255), noir = qRgb(0, 0, 0);

TEST(GraphicsDessineImage, ATailleNaturelleCentreeSurLePoint)
{
    QImage image = uni(4, 3, vert);
    image.setPixel(0, 0, rouge);
    image.setPixel(3, 2, bleu);
    gdi::Dc dc = surface(20, 20, blanc);
    ModImage::dessineimagerot(fichier(image), dc, 10, 10, 0, 0, 1.0f, 0.0f);
    // Left 10 - 2 = 8, top 10 - 1.5 = 8.5 rounded to 8.
    EXPECT_EQ(pixel(dc, 8, 8), rouge);
    // Last column 8 + 4 - 1 = 11, last row 8 + 3 - 1 = 10; the next two checks look one pixel left
    // of the picture and one below it.
    EXPECT_EQ(pixel(dc, 11, 10), bleu);
    EXPECT_EQ(pixel(dc, 7, 8), blanc);
    EXPECT_EQ(pixel(dc, 8, 11), blanc);
}

TEST(GraphicsDessineImage, LesMoitiesVontAuPair)
{
    const std::string f = fichier(uni(2, 2, rouge));
    // Both values are needed: rounding halves up would start at 8 and 9, dropping them at 7 and 8.
    for (int x : {10, 11}) {
        gdi::Dc dc = surface(20, 20, blanc);
        ModImage::dessineimagerot(f, dc, x, 10, 5, 4, 1.0f, 0.0f); // 7.5 and 8.5 both start at 8
        EXPECT_EQ(pixel(dc, 7, 10), blanc) << x;
        EXPECT_EQ(pixel(dc, 8, 10), rouge) << x;
        EXPECT_EQ(pixel(dc, 12, 10), rouge) << x;
        EXPECT_EQ(pixel(dc, 13, 10), blanc) << x;
    }
}

TEST(GraphicsDessineImage, EstompeLesCouleursMaisPasLesGris)
{
    QImage image = uni(2, 1, rouge);
    image.setPixel(1, 0, qRgb(128, 128, 128));
    gdi::Dc dc = surface(10, 10, blanc);
    ModImage::dessineimagerot(fichier(image), dc, 5, 5, 0, 0, 0.5f, 0.0f); // top 4.5 -> 4
    // Faded by half over white, this grey would read about 192.
    EXPECT_EQ(pixel(dc, 5, 4), qRgb(128, 128, 128));
    EXPECT_EQ(qRed(pixel(dc, 4, 4)), 255);
    // Half red over white keeps red at 255 and leaves green at 255 x 0.5 = 127.5, hence the
    // tolerance.
    EXPECT_NEAR(qGreen(pixel(dc, 4, 4)), 127, 2);
}

TEST(GraphicsDessineImage, UnQuartDeTourDansLeSensDesAiguilles)
{
    QImage image = uni(4, 2, vert);
    image.setPixel(0, 0, rouge);
    gdi::Dc dc = surface(200, 100, blanc);
    ModImage::dessineimagerot(fichier(image), dc, 100, 50, 0, 0, 1.0f, 90.0f);
    // Two columns (99, 100) by four rows (48..51); the top-left corner of
    // the picture is now at the top right.
    EXPECT_EQ(pixel(dc, 100, 48), rouge);
    // A turn the other way would bring the red corner here.
    EXPECT_EQ(pixel(dc, 99, 51), vert);
    EXPECT_EQ(pixel(dc, 98, 50), blanc);
    EXPECT_EQ(pixel(dc, 101, 50), blanc);
    EXPECT_EQ(pixel(dc, 99, 47), blanc);
}

TEST(GraphicsDessineImage, UnFichierAbsentNeDessineRien)
{
    gdi::Dc dc = surface(10, 10, blanc);
    // A deep copy, so that a stray drawing could not change the reference too.
    const QImage avant = dc.bitmap().image().copy();
    ModImage::dessineimagerot(chemins::versWindows(testenv::freshDir() + "/absent.png"), dc, 5, 5, 0, 0, 1.0f,
                              0.0f);
    int32_t mode = 0;
    ModImage::remplittexture(chemins::versWindows(testenv::freshDir() + "/absent.png"), dc, 0, 0, 10, 10,
                             mode);
    EXPECT_EQ(dc.bitmap().image(), avant);
    // Nothing to compare here: the call only has to return.
    ModImage::dessineimagerot(fichier(uni(2, 2, rouge)), gdi::Dc(), 5, 5, 0, 0, 1.0f, 0.0f);
}

TEST(GraphicsTexture, RepeteeDepuisLOrigineDuContexte)
{
    QImage image = uni(2, 2, vert);
    image.setPixel(0, 0, rouge);
    image.setPixel(1, 1, bleu);
    const std::string f = fichier(image);

    int32_t mode = 0;
    gdi::Dc tuile = surface(8, 8, noir);
    ModImage::remplittexture(f, tuile, 1, 1, 5, 5, mode);
    EXPECT_EQ(pixel(tuile, 0, 0), noir);
    // Tiles laid from the rectangle's own corner would show red here.
    EXPECT_EQ(pixel(tuile, 1, 1), bleu); // aligned on the context's origin
    EXPECT_EQ(pixel(tuile, 2, 2), rouge);
    EXPECT_EQ(pixel(tuile, 5, 5), bleu);
    EXPECT_EQ(pixel(tuile, 6, 6), noir);

    mode = 1; // every other copy flipped across
    gdi::Dc travers = surface(8, 8, noir);
    ModImage::remplittexture(f, travers, 0, 0, 8, 8, mode);
    EXPECT_EQ(pixel(travers, 0, 0), rouge);
    // The second copy covers columns 2 and 3 mirrored, so column 3 shows picture column 0; the
    // third copy, from column 4, is upright again.
    EXPECT_EQ(pixel(travers, 3, 0), rouge);
    EXPECT_EQ(pixel(travers, 2, 1), bleu);
    EXPECT_EQ(pixel(travers, 4, 0), rouge);

    mode = 3;
    gdi::Dc deux = surface(8, 8, noir);
    ModImage::remplittexture(f, deux, 0, 0, 8, 8, mode);
    EXPECT_EQ(pixel(deux, 3, 3), rouge);
    EXPECT_EQ(pixel(deux, 0, 3), rouge); // flipped down only
    EXPECT_EQ(pixel(deux, 2, 1), bleu);  // flipped across only

    mode = 4; // once, at the origin
    gdi::Dc une = surface(8, 8, noir);
    ModImage::remplittexture(f, une, 1, 1, 6, 6, mode);
    EXPECT_EQ(pixel(une, 0, 0), noir);
    // The picture covers (0, 0) to (1, 1) and the rectangle starts at (1, 1): this is the one
    // pixel they share.
    EXPECT_EQ(pixel(une, 1, 1), bleu);
    EXPECT_EQ(pixel(une, 2, 2), noir);
    EXPECT_EQ(pixel(une, 1, 2), noir);
}

} // namespace
