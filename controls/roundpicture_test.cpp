// The rounded picture: its minimum size, the inner area and the shape that
// lets the window behind show outside the rounded line.
#include "controls/roundpicture.h"
#include "platform/forms/form.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace controls;

namespace
{

struct FenetreRoundPicture : forms::Form {
    FenetreRoundPicture() : Form("Fenetre") {}
    RoundPicture rond{*this, "RoundPicture1"};
};

} // namespace

TEST(RoundPicture, MinimumSizeInnerAreaAndShape)
{
    FenetreRoundPicture f;
    f.load();
    RoundPicture& r = f.rond;
    struct Cas {
        float l, h, attenduL, attenduH;
    } cas[] = {{600, 1995, 900, 1995}, {900, 900, 900, 900}, {3000, 1500, 3000, 1500}};
    for (const Cas& c : cas) {
        r.move(0, 0, c.l, c.h);
        EXPECT_EQ(r.width(), c.attenduL);
        EXPECT_EQ(r.height(), c.attenduH);
    }
    // 3000 x 1500 twips: 200 x 100 pixels, the inner area 8 pixels in.
    EXPECT_EQ(r.rectConteneur(), QRect(8, 8, 183, 83));
    const QImage image = r.imageSurface();
    EXPECT_EQ(gdi::depuisPixel(image.pixel(0, 0)), RoundPicture::MAGENTA);
    EXPECT_EQ(gdi::depuisPixel(image.pixel(100, 2)), RoundPicture::OLIVE);
    EXPECT_EQ(gdi::depuisPixel(image.pixel(100, 97)), RoundPicture::OLIVE);
    EXPECT_EQ(gdi::depuisPixel(image.pixel(100, 50)), RoundPicture::JAUNE);
    // The magenta margin is cut out of the control's shape.
    const QRegion forme = r.widgetQt()->mask();
    EXPECT_FALSE(forme.contains(QPoint(0, 0)));
    EXPECT_FALSE(forme.contains(QPoint(100, 0)));
    EXPECT_TRUE(forme.contains(QPoint(100, 2)));
    EXPECT_TRUE(forme.contains(QPoint(100, 50)));
    // Growing leaves no trace of the former frame.
    r.move(0, 0, 4500, 1500);
    EXPECT_EQ(gdi::depuisPixel(r.imageSurface().pixel(197, 50)), RoundPicture::JAUNE);
}
