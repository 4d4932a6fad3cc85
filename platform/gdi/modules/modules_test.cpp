// The JPEG codec's and the SVG renderer's libraries stay out of a program
// until a picture needs them; each loads with its first use, serves it, and
// does not bring the other.
#include "platform/gdi/jpeg.h"
#include "platform/gdi/metafichiers.h"
#include "tests/support/chargee.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

// Read before main, so before any test of this program made a picture.
const bool jpegAuDepart = testenv::bibliothequeChargee("libjpeg");
const bool codecAuDepart = testenv::bibliothequeChargee("libtarvo_jpeg");
const bool svgAuDepart = testenv::bibliothequeChargee("libQt6Svg");
const bool dessinAuDepart = testenv::bibliothequeChargee("libtarvo_svg");

// Whether the pixel is that colour, give or take what the coder loses.
bool proche(const QImage& image, int x, int y, QColor attendue)
{
    const QColor c = image.pixelColor(x, y);
    return std::abs(c.red() - attendue.red()) <= 8 && std::abs(c.green() - attendue.green()) <= 8 &&
           std::abs(c.blue() - attendue.blue()) <= 8;
}

} // namespace

TEST(Modules, EachLibraryLoadsWithItsFirstPicture)
{
    EXPECT_FALSE(jpegAuDepart);
    EXPECT_FALSE(codecAuDepart);
    EXPECT_FALSE(svgAuDepart);
    EXPECT_FALSE(dessinAuDepart);

    // A picture red on the left, blue on the right, at 96 dots an inch,
    // written and read back by the codec's module.
    QImage image(64, 32, QImage::Format_BGR888);
    image.fill(QColor(200, 30, 40));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 32; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(20, 40, 220));
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    std::string octets;
    ASSERT_TRUE(gdi::ecrireJpeg(image, 95, octets));
    EXPECT_TRUE(testenv::bibliothequeChargee("libtarvo_jpeg"));
    EXPECT_TRUE(testenv::bibliothequeChargee("libjpeg"));
    const QImage lue = gdi::lireJpeg(octets);
    ASSERT_FALSE(lue.isNull());
    EXPECT_EQ(lue.format(), QImage::Format_BGR888);
    EXPECT_EQ(lue.size(), image.size());
    EXPECT_EQ(lue.dotsPerMeterX(), 3779);
    EXPECT_TRUE(proche(lue, 8, 16, QColor(200, 30, 40)));
    EXPECT_TRUE(proche(lue, 56, 16, QColor(20, 40, 220)));
    EXPECT_FALSE(testenv::bibliothequeChargee("libQt6Svg"));

    // A metafile (a red rectangle on a 100 x 50 picture) read from its file
    // and drawn by the other module.
    const QImage dessin = gdi::lireMetafichier(std::string_view(TARVO_TESTDATA "/rectangle.wmf"));
    ASSERT_FALSE(dessin.isNull());
    EXPECT_NEAR(dessin.width(), 100, 2);
    EXPECT_NEAR(dessin.height(), 50, 2);
    EXPECT_EQ(dessin.pixel(35, 25), qRgb(255, 0, 0));
    EXPECT_EQ(dessin.pixel(85, 25), qRgb(255, 255, 255));
    EXPECT_TRUE(testenv::bibliothequeChargee("libtarvo_svg"));
    EXPECT_TRUE(testenv::bibliothequeChargee("libQt6Svg"));
}
