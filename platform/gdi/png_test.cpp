// PNG files written directly read back, in Qt's reader, to the picture
// written and to the resolution Qt's own file has, whole or in bands.
#include "platform/gdi/png.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <string>

using namespace gdi;

namespace
{

// Draws in RGB888 first and converts afterwards, so that a size has the same colours in every
// format under test. Three formulas keep the channels distinct, so swapped channels or shifted
// rows show up: pixel (1, 0) is red 5, green 1, blue 3.
QImage motif(int l, int h, QImage::Format forme)
{
    QImage image(l, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x)
            image.setPixel(x, y, qRgb((x * 5) & 255, (y * 9 + x) & 255, ((x ^ y) * 3 + (x * y) % 7) & 255));
    return image.convertToFormat(forme);
}

// Names the format, so bytes that are not a PNG leave a null image, which the caller tests for.
QImage lire(const std::string& octets)
{
    QImage lue;
    lue.loadFromData(reinterpret_cast<const uchar*>(octets.data()), int(octets.size()), "PNG");
    return lue;
}

// The reference file. The writer is a temporary that ends with its statement, so the bytes are
// complete before they are copied out.
std::string qt(const QImage& image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter(&tampon, "PNG").write(image.convertToFormat(QImage::Format_RGB888));
    return octets.toStdString();
}

} // namespace

TEST(Png, ReadsBackToThePictureWholeOrInBands)
{
    // Covers one-pixel sides, pictures with fewer rows than bands (1 x 1 in 7), and a row of 33000
    // bytes at 3 bytes a pixel, more than deflate's 32768-byte window.
    const QSize tailles[] = {{1, 1}, {2, 1}, {1, 7}, {203, 117}, {40, 300}, {11000, 4}};
    for (const QSize t : tailles)
        for (const QImage::Format forme : {QImage::Format_BGR888, QImage::Format_RGB888}) {
            QImage image = motif(t.width(), t.height(), forme);
            // The two resolutions differ so that exchanging the axes would fail.
            image.setDotsPerMeterX(3780);
            image.setDotsPerMeterY(2835);
            // Serves twice: decoded, it gives the expected format and resolution; its size bounds
            // ours, so a 10000-byte reference allows 10700 bytes. The fixed 200 matters for tiny
            // pictures.
            const std::string sien = qt(image);
            const QImage attendue = lire(sien);
            for (const int bandes : {1, 2, 3, 7}) {
                std::string ecrit;
                ASSERT_TRUE(ecrirePng(image, ecrit, bandes));
                const QImage lue = lire(ecrit);
                ASSERT_FALSE(lue.isNull()) << t.width() << "x" << t.height() << " in " << bandes;
                // Both sides are brought to RGB888 because the reader chooses its own format,
                // which is compared separately below.
                EXPECT_EQ(lue.convertToFormat(QImage::Format_RGB888),
                          image.convertToFormat(QImage::Format_RGB888))
                    << t.width() << "x" << t.height() << " in " << bandes;
                EXPECT_EQ(lue.format(), attendue.format());
                EXPECT_EQ(lue.dotsPerMeterX(), attendue.dotsPerMeterX());
                EXPECT_EQ(lue.dotsPerMeterY(), attendue.dotsPerMeterY());
                // Rows filtered as libpng filters them compress as well.
                EXPECT_LE(ecrit.size(), sien.size() + sien.size() / 20 + 200)
                    << t.width() << "x" << t.height();
            }
        }
}

TEST(Png, LeavesToQtWhatItWouldCarryOver)
{
    QImage texte = motif(20, 10, QImage::Format_BGR888);
    texte.setText("Description", "Une image");
    QImage profil = motif(20, 10, QImage::Format_BGR888);
    profil.setColorSpace(QColorSpace::SRgb);
    std::string ecrit;
    // Text, a colour space, a 32-bit format and a null picture must each be answered with false.
    for (const QImage& i : {texte, profil, motif(20, 10, QImage::Format_RGB32), QImage()})
        EXPECT_FALSE(ecrirePng(i, ecrit));
}
