// The icon lists: their counts and sizes, and every icon a picture of its own.
#include "controls/icones.h"
#include "controls/listeimages.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using controls::ListeIcones;

TEST(Icones, CountsAndSizesOfTheLists)
{
    const struct {
        ListeIcones liste;
        int nombre, taille;
    } cas[] = {
        {ListeIcones::Petites, 377, 16}, {ListeIcones::Moyennes, 225, 24}, {ListeIcones::Grandes, 150, 32}};
    for (const auto& c : cas) {
        EXPECT_EQ(controls::nombreIcones(c.liste), c.nombre);
        EXPECT_FALSE(controls::icone(c.liste, 0));
        EXPECT_FALSE(controls::icone(c.liste, c.nombre + 1));
        const auto derniere = controls::icone(c.liste, c.nombre);
        ASSERT_TRUE(derniere);
        EXPECT_EQ(derniere->size(), QSize(c.taille, c.taille));
        const controls::ListeImages liste(c.liste);
        EXPECT_EQ(liste.nombre(), c.nombre);
        EXPECT_EQ(liste.imageHeight(), c.taille);
        // The list's pictures are the icons themselves, and none lies outside it.
        ASSERT_TRUE(liste.image(c.nombre));
        EXPECT_EQ(*liste.image(c.nombre), *derniere);
        EXPECT_FALSE(liste.image(0));
        EXPECT_FALSE(liste.image(c.nombre + 1));
    }
}

// Every icon of the 16-pixel list differs from every other and draws
// something on a transparent ground.
TEST(Icones, EveryIconIsItsOwnPicture)
{
    std::set<QByteArray> vues;
    for (int n = 1; n <= 377; ++n) {
        const QImage image = controls::icone(ListeIcones::Petites, n)->convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << n;
        int couverts = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                couverts += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(couverts, 20) << n;
        EXPECT_TRUE(vues.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                           static_cast<int>(image.sizeInBytes())))
                        .second)
            << n;
    }
}

} // namespace
