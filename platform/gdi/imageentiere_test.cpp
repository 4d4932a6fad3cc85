#include "platform/gdi/imageentiere.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <gtest/gtest.h>

#include <string>

using gdi::imageentiere;

namespace
{

// A picture with some detail, so that its file is more than headers.
QImage motif()
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    return image;
}

std::string fichier(const char* format, bool progressif = false)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, format);
    ecrivain.setProgressiveScanWrite(progressif);
    EXPECT_TRUE(ecrivain.write(motif())) << format;
    return octets.toStdString();
}

// A 1 x 1 GIF with a graphic control extension, as small writers make it.
const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                      "!\xf9\x04\x01\x00\x00\x00\x00"
                      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                      "D\x01\x00;",
                      43);

} // namespace

// Whole files are whole; every file cut short before its last byte is not
// (a GIF only once its last picture is cut: a missing trailer alone is
// tolerated, as readers do).
TEST(ImageEntiere, EveryCutShortJpegPngOrGifIsTold)
{
    struct Cas {
        const char* nom;
        std::string octets;
        std::size_t tolere; // bytes that may go from the end
    };
    for (const Cas& c : {Cas{"jpeg", fichier("jpeg"), 0}, Cas{"progressive jpeg", fichier("jpeg", true), 0},
                         Cas{"png", fichier("png"), 0}, Cas{"gif", gif, 1}}) {
        SCOPED_TRACE(c.nom);
        ASSERT_GT(c.octets.size(), 40u);
        EXPECT_TRUE(imageentiere(c.octets));
        EXPECT_TRUE(imageentiere(c.octets.substr(0, c.octets.size() - c.tolere)));
        // From the first bytes that name the format.
        for (std::size_t n = 8; n + c.tolere < c.octets.size(); ++n)
            ASSERT_FALSE(imageentiere(c.octets.substr(0, n))) << "cut at " << n << " of " << c.octets.size();
    }
}

TEST(ImageEntiere, OtherBytesCountAsWhole)
{
    // Bytes after a JPEG's end, as some cameras write them.
    EXPECT_TRUE(imageentiere(fichier("jpeg") + std::string(100, '\0')));
    EXPECT_TRUE(imageentiere(fichier("bmp")));
    EXPECT_TRUE(imageentiere(""));
    EXPECT_TRUE(imageentiere("du texte, pas une image"));
}
