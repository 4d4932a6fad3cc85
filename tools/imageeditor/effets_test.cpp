/*
 * Checks the effect tables, the blend and both ways of running an effect. The first tests compare
 * effetde and filtrede with the menu and with fixed cases; the next run coloriser and
 * appliquereffet on small pictures and look at pixels inside and outside the rectangle. The last
 * one builds pictures with toutesvaleurs and requires effetponctuel24 to give the same bytes as
 * appliquereffet on a canvas converted back to 24 bits.
 */
#include "tools/imageeditor/effets.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>

#include "graphics/octets_test_outils.h"

using namespace Module1;

TEST(Effets, TheMenuKeysGiveThirtyEightDistinctEffects)
{
    std::set<int> vus;
    std::set<std::string> cles;
    for (const CleEffet& e : effetsmenu) {
        vus.insert(e.effet);
        cles.insert(e.cle);
        EXPECT_EQ(effetde(e.cle), e.effet);
        // Effect 8 is excused because coloriser does it and filtrede gives nothing for it.
        EXPECT_TRUE(e.effet == 8 || filtrede(e.effet, 0, 10, -10)) << e.cle;
    }
    // A number or key used twice would leave its set smaller than the table.
    EXPECT_EQ(vus.size(), effetsmenu.size());
    EXPECT_EQ(cles.size(), effetsmenu.size());
    for (int sans : {6, 7, 9, 13, 15, 19, 0, 45})
        EXPECT_FALSE(vus.count(sans)) << sans;
    EXPECT_EQ(effetde("ellipse"), 0);
}

TEST(Effets, FiltersAndTheirParameters)
{
    const struct {
        int effet, numero;
        int32_t parametre;
    } cas[] = {{1, 1, 2},   {4, 3, 0},    {12, 8, 0x123456}, {18, 7, 0x123456}, {21, 18, 0xB4B4B4},
               {36, 14, 7}, {37, 14, -3}, {39, 17, -10},     {44, 30, -20},     {11, 15, 4}};
    for (const auto& c : cas) {
        // The colour and the two steps all differ, so one handed over in place of another would
        // show.
        const auto f = filtrede(c.effet, 0x123456, 7, -3);
        ASSERT_TRUE(f) << c.effet;
        EXPECT_EQ(f->numero, c.numero) << c.effet;
        EXPECT_EQ(f->parametre, c.parametre) << c.effet;
    }
}

TEST(Effets, NumbersWithoutAnEffectChangeNothing)
{
    for (int e : {6, 7, 9, 13, 15, 19, 50}) {
        gdi::Bitmap b = gdi::Bitmap::uni(6, 6, qRgb(10, 20, 30));
        // One pixel stands out so that a filter run by mistake would show; a blur, for instance,
        // could leave a plain picture as it was.
        b.image().setPixel(2, 2, qRgb(200, 0, 0));
        const QImage avant = b.copie();
        EXPECT_FALSE(appliquereffet(b, e, 0, 0, 5, 5, false, 0, 10, -10)) << e;
        EXPECT_EQ(b.copie(), avant) << e;
    }
}

TEST(Effets, TheBlendMovesHalfwayToTheSecondColourHalvesToEven)
{
    // The halves go both ways: 0.5 to 0, 1.5 to 2, (0 + 255) / 2 = 127.5 to 128 and (100 + 255) /
    // 2 = 177.5 to 178, while (201 + 255) / 2 is 228 exactly.
    const struct {
        QRgb avant;
        gdi::Couleur fond;
        QRgb apres;
    } cas[] = {{qRgb(1, 0, 0), 0, qRgb(0, 0, 0)},
               {qRgb(3, 0, 0), 0, qRgb(2, 0, 0)},
               {qRgb(0, 100, 201), 0xFFFFFF, qRgb(128, 178, 228)}};
    for (const auto& c : cas) {
        QImage i(3, 3, QImage::Format_RGB32);
        i.fill(c.avant);
        coloriser(i, 1, 1, 0, 0, c.fond);
        EXPECT_EQ(i.pixel(1, 1), c.apres);
        EXPECT_EQ(i.pixel(0, 0), c.avant); // outside the rectangle
        EXPECT_EQ(i.pixel(2, 1), c.avant);
    }
}

TEST(Effets, TheBlurChangesTheRectangleOnlyAndTheWholePictureOnTheRightButton)
{
    gdi::Bitmap b = gdi::Bitmap::uni(20, 20, qRgb(0, 0, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            b.image().setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage avant = b.copie();
    ASSERT_TRUE(appliquereffet(b, 4, 5, 5, 4, 4, false, 0, 10, -10));
    const QImage apres = b.copie();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // From 5, a largeur of 4 reaches column 9, both ends included.
            const bool dedans = x >= 5 && x <= 9 && y >= 5 && y <= 9;
            if (!dedans) {
                ASSERT_EQ(apres.pixel(x, y), avant.pixel(x, y)) << x << "," << y;
            }
        }
    EXPECT_NE(apres.pixel(7, 7), avant.pixel(7, 7));
    gdi::Bitmap c = gdi::Bitmap::depuisImage(avant);
    // The same rectangle is passed but entier overrides it, so a pixel outside it, (15, 15), has
    // to change.
    ASSERT_TRUE(appliquereffet(c, 4, 5, 5, 4, 4, true, 0, 10, -10));
    EXPECT_NE(c.copie().pixel(15, 15), avant.pixel(15, 15));
}

namespace
{

// A 24-bit picture of an odd width whose every channel takes every byte
// value, each with many partners in the other two.
QImage toutesvaleurs(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_BGR888);
    image.fill(0);
    for (int y = 0; y < hauteur; ++y) {
        uchar* ligne = image.scanLine(y);
        for (int x = 0; x < largeur; ++x) {
            const int i = y * largeur + x;
            // The conversion to uchar wraps modulo 256, so the channels run through the bytes at
            // different paces: here pixel 200 gives 500, stored as 244.
            ligne[3 * x] = uchar(i * 5 / 2);
            ligne[3 * x + 1] = uchar(255 - i);
            ligne[3 * x + 2] = uchar(i * 11 / 7 + 3 * y);
        }
    }
    // Set on purpose, so that the last test can see whether the new picture keeps the resolution.
    image.setDotsPerMeterY(2835);
    return image;
}

} // namespace

// Every effect of the menu that changes each pixel by itself alone gives on
// the buffer the bytes the canvas's road gives (the canvas made 32-bit,
// filtered, brought back to 24 bits); the others have no such road.
TEST(Effets, PointEffectsOnTheBufferGiveTheCanvasRoadsBytes)
{
    const std::set<int> ponctuels = {20, 21, 27, 28, 29, 30, 31, 32, 35, 36, 37, 42, 43, 44};
    // Each width gives rows whose length is no multiple of four bytes, 93 * 3 = 279 for one, so
    // the padding at the end of the rows comes into play.
    for (const QSize taille : {QSize(93, 89), QSize(257, 259), QSize(1, 1), QSize(5, 3)})
        for (const CleEffet& e : effetsmenu)
            for (const auto& [clair, sombre] : {std::pair{10, -10}, std::pair{170, -130}}) {
                const QImage source = toutesvaleurs(taille.width(), taille.height());
                const QImage nouvelle = effetponctuel24(source, e.effet, 0x336699, clair, sombre);
                EXPECT_EQ(!nouvelle.isNull(), ponctuels.count(e.effet) == 1) << e.cle;
                if (nouvelle.isNull())
                    continue;
                gdi::Bitmap toile = gdi::Bitmap::depuisImage(source);
                ASSERT_TRUE(appliquereffet(toile, e.effet, 0, 0, 0, 0, true, 0x336699, clair, sombre));
                const QImage attendue = toile.image().convertToFormat(QImage::Format_BGR888);
                EXPECT_EQ(nouvelle.format(), QImage::Format_BGR888);
                EXPECT_EQ(essai::octetsrvb(nouvelle), essai::octetsrvb(attendue))
                    << e.cle << " " << taille.width() << "x" << taille.height() << " " << clair;
                EXPECT_EQ(nouvelle.dotsPerMeterY(), attendue.dotsPerMeterY());
                // The source is only read: it must still equal a freshly built one.
                EXPECT_EQ(essai::octetsrvb(source),
                          essai::octetsrvb(toutesvaleurs(taille.width(), taille.height())));
            }
    // Effect 27 does work on a 24-bit picture, so both refusals come from the picture: one is
    // null, the other has 32 bits.
    EXPECT_TRUE(effetponctuel24(QImage(), 27, 0, 10, -10).isNull());
    EXPECT_TRUE(
        effetponctuel24(toutesvaleurs(4, 4).convertToFormat(QImage::Format_RGB32), 27, 0, 10, -10).isNull());
}
