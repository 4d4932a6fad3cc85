#include "tools/imageeditor/effets.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>

using namespace Module1;

TEST(Effets, TheMenuKeysGiveThirtyEightDistinctEffects)
{
    std::set<int> vus;
    std::set<std::string> cles;
    for (const CleEffet& e : effetsmenu) {
        vus.insert(e.effet);
        cles.insert(e.cle);
        EXPECT_EQ(effetde(e.cle), e.effet);
        EXPECT_TRUE(e.effet == 8 || filtrede(e.effet, 0, 10, -10)) << e.cle;
    }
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
        b.image().setPixel(2, 2, qRgb(200, 0, 0));
        const QImage avant = b.copie();
        EXPECT_FALSE(appliquereffet(b, e, 0, 0, 5, 5, false, 0, 10, -10)) << e;
        EXPECT_EQ(b.copie(), avant) << e;
    }
}

TEST(Effets, TheBlendMovesHalfwayToTheSecondColourHalvesToEven)
{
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
            const bool dedans = x >= 5 && x <= 9 && y >= 5 && y <= 9;
            if (!dedans)
                ASSERT_EQ(apres.pixel(x, y), avant.pixel(x, y)) << x << "," << y;
        }
    EXPECT_NE(apres.pixel(7, 7), avant.pixel(7, 7));
    gdi::Bitmap c = gdi::Bitmap::depuisImage(avant);
    ASSERT_TRUE(appliquereffet(c, 4, 5, 5, 4, 4, true, 0, 10, -10));
    EXPECT_NE(c.copie().pixel(15, 15), avant.pixel(15, 15));
}
