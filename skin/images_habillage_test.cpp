#include "skin/images_habillage.h"

#include <gtest/gtest.h>

#include <set>

using skin::imageBoutonLegende;
using skin::imageHabillage;

namespace
{

bool contientCle(const QImage& im)
{
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFFu) == 0xFF00FFu)
                return true;
    return false;
}

} // namespace

TEST(ImagesHabillage, NumerosEtTailles)
{
    struct Cas {
        int numero, largeur, hauteur;
    };
    const Cas cas[] = {
        {81, 300, 24},  {82, 310, 25},  {83, 150, 4},   {84, 45, 5},    {85, 54, 23},   {86, 60, 24},
        {87, 45, 15},   {88, 300, 25},  {89, 237, 183}, {90, 4, 132},   {91, 5, 60},    {92, 4, 150},
        {93, 5, 60},    {101, 250, 28}, {102, 192, 9},  {103, 8, 231},  {104, 8, 231},  {108, 57, 19},
        {109, 126, 23}, {110, 200, 23}, {111, 60, 7},   {112, 7, 50},   {113, 7, 50},   {114, 60, 15},
        {115, 64, 16},  {116, 60, 15},  {117, 60, 15},  {118, 156, 13}, {119, 156, 13}, {120, 156, 13},
        {121, 156, 13}, {122, 18, 12},  {123, 15, 4},   {124, 24, 9},   {125, 4, 15},
    };
    for (const Cas& c : cas) {
        const QImage im = imageHabillage(c.numero);
        EXPECT_EQ(im.size(), QSize(c.largeur, c.hauteur)) << c.numero;
        EXPECT_EQ(im.format(), QImage::Format_RGB32) << c.numero;
    }
    for (int n : {0, 80, 94, 100, 105, 107, 126, -1})
        EXPECT_TRUE(imageHabillage(n).isNull()) << n;
}

TEST(ImagesHabillage, CouleurCle)
{
    // Combo, check-box and slider strips and every style-0 piece are opaque:
    // they are copied without a key.
    for (int n :
         {82, 84, 87, 91, 93, 109, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 85, 88, 89})
        EXPECT_FALSE(contientCle(imageHabillage(n))) << n;
    // The keyed pieces of styles 1 to 3: the band's and the left border's top
    // left pixel (which sets the frame's key) and the buttons' surroundings.
    for (int n : {81, 101, 110, 92, 103, 112}) {
        const QImage im = imageHabillage(n);
        EXPECT_EQ(im.pixel(0, 0) & 0xFFFFFFu, 0xFF00FFu) << n;
        EXPECT_NE(im.pixel(im.width() - 1, im.height() - 1) & 0xFFFFFFu, 0xFF00FFu) << n;
    }
    for (int n : {86, 108})
        EXPECT_TRUE(contientCle(imageHabillage(n))) << n;
}

TEST(ImagesHabillage, CellulesDistinctes)
{
    // Each state cell of a strip differs from its neighbours.
    struct Cas {
        int numero, cellules;
    };
    for (const Cas& c : {Cas{86, 3}, Cas{87, 3}, Cas{108, 3}, Cas{114, 4}, Cas{115, 4}, Cas{116, 4},
                         Cas{117, 4}, Cas{118, 12}, Cas{121, 12}, Cas{122, 2}, Cas{124, 2}}) {
        const QImage im = imageHabillage(c.numero);
        const int l = im.width() / c.cellules;
        for (int i = 1; i < c.cellules; ++i)
            EXPECT_NE(im.copy((i - 1) * l, 0, l, im.height()), im.copy(i * l, 0, l, im.height()))
                << c.numero << " cell " << i;
    }
    // The thumbs' corner pixel is their backdrop, the same in both cells.
    for (int n : {122, 124}) {
        const QImage im = imageHabillage(n);
        EXPECT_EQ(im.pixel(0, 0), im.pixel(im.width() / 2, 0)) << n;
    }
}

TEST(ImagesHabillage, BoutonsAvecSigne)
{
    for (int n : {86, 87, 108}) {
        const QImage face = imageHabillage(n);
        for (int b = skin::BoutonFermer; b <= skin::BoutonReduire; ++b) {
            const QImage im = imageBoutonLegende(n, b);
            EXPECT_EQ(im.size(), face.size()) << n << " " << b;
            EXPECT_NE(im, face) << n << " " << b;
            for (int autre = 0; autre < b; ++autre)
                EXPECT_NE(im, imageBoutonLegende(n, autre)) << n << " " << b;
        }
        EXPECT_TRUE(imageBoutonLegende(n, 4).isNull());
    }
    EXPECT_TRUE(imageBoutonLegende(116, skin::BoutonFermer).isNull());
}

TEST(ImagesHabillage, CadresDesQuatreStyles)
{
    std::set<int> vues;
    for (int style = 0; style < 4; ++style) {
        const skin::ImagesCadre c = skin::imagesCadre(style);
        for (int n : {c.gauche, c.droite, c.titre, c.bas}) {
            EXPECT_TRUE(vues.insert(n).second) << "picture " << n << " in two places";
            EXPECT_FALSE(imageHabillage(n).isNull()) << style << ": " << n;
        }
        // Side strips stand, bands lie; the title band is the taller one.
        for (int n : {c.gauche, c.droite})
            EXPECT_LT(imageHabillage(n).width(), imageHabillage(n).height()) << style << ": " << n;
        for (int n : {c.titre, c.bas})
            EXPECT_GT(imageHabillage(n).width(), imageHabillage(n).height()) << style << ": " << n;
        EXPECT_GT(imageHabillage(c.titre).height(), imageHabillage(c.bas).height()) << style;
        // Rounded styles key the band's outer top corners: the left strip's
        // on its left, the right strip's on its right.
        if (style > 0) {
            const QImage g = imageHabillage(c.gauche), d = imageHabillage(c.droite);
            EXPECT_EQ(g.pixel(0, 0) & 0xFFFFFFu, 0xFF00FFu) << style;
            EXPECT_EQ(d.pixel(d.width() - 1, 0) & 0xFFFFFFu, 0xFF00FFu) << style;
        }
    }
    for (int style : {-1, 4}) {
        const skin::ImagesCadre c = skin::imagesCadre(style);
        EXPECT_EQ(c.gauche + c.droite + c.titre + c.bas, 0) << style;
    }
}
