#include <gtest/gtest.h>

#include "graphics/filtres_test_outils.h"

using namespace essai;

namespace
{

struct CasTrame {
    const char* nom;
    int32_t numero, p;
    Lignes avant, apres;
};

class Trame : public ::testing::TestWithParam<CasTrame>
{
};

TEST_P(Trame, DonneLeNoirEtBlancCalculeALaMain)
{
    const CasTrame& c = GetParam();
    Image image(c.avant);
    appliquer(image, c.numero, c.p);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(image.canal(k), c.apres) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(
    GraphicsFiltres, Trame,
    ::testing::Values(
        // Mean 102. (1,1) 100 -> black, error 100: 43 right, 31 below, 6
        // below right. (2,1) 50 + 43 = 93 -> black, error 93: 17 below left,
        // 29 below. (1,2) 60 + 48 = 108 -> white, error -147: -64 right.
        // (2,2) 200 + 35 - 64 = 171 -> white.
        CasTrame{"Floyd-Steinberg sur deux lignes", 21, 10, {{100, 50}, {60, 200}}, {{0, 0}, {255, 255}}},
        // Mean 133. p = 10: 100 -> black, 43 right; 143 -> white, -49
        // right; 151 -> white. p = 15: 100 + 430 / 15 = 128 -> black.
        CasTrame{"Floyd-Steinberg p 10", 21, 10, {{100, 100, 200}}, {{0, 255, 255}}},
        CasTrame{"Floyd-Steinberg p 15", 21, 15, {{100, 100, 200}}, {{0, 0, 255}}},
        // Mean 96. 100 -> white, error -155: -67 right (FS); -38 right and
        // -19 two right (Burkes), so the third pixel falls to 94 -> black.
        CasTrame{"Floyd-Steinberg sur une ligne", 21, 10, {{100, 90, 100}}, {{255, 0, 255}}},
        CasTrame{"Burkes deux a droite", 22, 10, {{100, 90, 100}}, {{255, 0, 0}}},
        // Mean 70. 100 -> white, error -155: -29 below, -14 two rows below.
        // 40 - 29 -> black, error 11, 2 below. 70 - 12 = 58 -> black.
        CasTrame{"Stucki deux lignes plus bas", 23, 10, {{100}, {40}, {70}}, {{255}, {0}, {0}}},
        // p = 0: the error is not added; each pixel against the mean alone.
        CasTrame{"Floyd-Steinberg p 0", 21, 0, {{100, 100, 200}}, {{0, 0, 255}}},
        // Mean 111; the carry passes from the end of a row to the next; only
        // the centre is sharpened: (10 x 200 - 800) / 2 limited to 255.
        CasTrame{"encre",
                 19,
                 0,
                 {{100, 100, 100}, {100, 200, 100}, {100, 100, 100}},
                 {{0, 255, 0}, {255, 255, 0}, {255, 0, 255}}},
        // Grey 128: level 9, white where the matrix holds 1 to 9.
        CasTrame{"tramage ordonne gris",
                 20,
                 0,
                 Lignes(4, std::vector<int>(4, 128)),
                 {{255, 0, 255, 0}, {255, 255, 0, 255}, {255, 0, 255, 0}, {0, 255, 0, 255}}},
        CasTrame{"tramage ordonne noir",
                 20,
                 0,
                 Lignes(6, std::vector<int>(6, 0)),
                 {{255, 0, 0, 0, 255, 0},
                  {0, 0, 0, 0, 0, 0},
                  {0, 0, 0, 0, 0, 0},
                  {0, 0, 0, 0, 0, 0},
                  {255, 0, 0, 0, 255, 0},
                  {0, 0, 0, 0, 0, 0}}}));

TEST(GraphicsTrame, NoirDevientBlancEtBlancResteBlanc)
{
    for (int32_t numero : {19, 21, 22, 23}) {
        Image noir(Lignes(5, std::vector<int>(6, 0)));
        appliquer(noir, numero, 15);
        EXPECT_EQ(noir.canal(0), Lignes(5, std::vector<int>(6, 255))) << numero;
    }
    for (int32_t numero : {19, 20, 21, 22, 23}) {
        Image blanc(Lignes(5, std::vector<int>(6, 255)));
        appliquer(blanc, numero, 15);
        EXPECT_EQ(blanc.canal(2), Lignes(5, std::vector<int>(6, 255))) << numero;
    }
}

TEST(GraphicsTrame, LePremierPixelDUnGrisUniEstBlancEtUnPixelSeulAussi)
{
    for (int32_t numero : {21, 22, 23}) {
        Image gris(Lignes(4, std::vector<int>(4, 77)));
        appliquer(gris, numero, 10);
        EXPECT_EQ(gris.bgr(1, 1), (std::vector<int>{255, 255, 255})) << numero;
    }
    for (int32_t numero : {19, 21, 22, 23}) {
        Image image = hasard(4, 4, 12);
        appliquer(image, numero, 10, 2, 0, 3, 0);
        EXPECT_EQ(image.bgr(2, 3), (std::vector<int>{255, 255, 255})) << numero;
    }
}

TEST(GraphicsTrame, LeTramageOrdonneSAncreSurLeCoinDeLImage)
{
    Image entiere = hasard(9, 7, 13);
    Image rect = entiere;
    appliquer(entiere, 20);
    appliquer(rect, 20, 0, 3, 4, 2, 3); // columns 3..7, rows 2..5
    for (int32_t y = 2; y <= 5; ++y)
        for (int32_t x = 3; x <= 7; ++x)
            EXPECT_EQ(rect.bgr(x, y), entiere.bgr(x, y));
}

TEST(GraphicsAquarelle, LeQuadrantLePlusCalmeDonneSaMoyenneTronquee)
{
    // A vertical edge: each pixel takes the side it lies on.
    Image bord(Lignes(5, std::vector<int>{0, 0, 0, 0, 200, 200, 200}));
    appliquer(bord, 24);
    EXPECT_EQ(bord.canal(1)[2], (std::vector<int>{0, 0, 0, 0, 200, 200, 200}));

    // The upper-left quadrant sums 8 x 112 + 111 = 1007: mean 111 (not 112),
    // deviation 8; the other quadrants mix 0 and 255.
    Image image(Lignes{{112, 112, 112, 0, 255},
                       {112, 112, 112, 255, 0},
                       {112, 112, 111, 0, 255},
                       {0, 255, 0, 255, 0},
                       {255, 0, 255, 0, 255}});
    appliquer(image, 24);
    EXPECT_EQ(image.bgr(3, 3), (std::vector<int>{111, 111, 111}));

    // Each channel chooses its own quadrant.
    Image canaux(5, 5);
    for (int32_t y = 1; y <= 5; ++y)
        for (int32_t x = 1; x <= 5; ++x)
            canaux.poser(x, y, x <= 3 ? 10 : 90, x >= 3 ? 20 : 70, 5);
    appliquer(canaux, 24);
    EXPECT_EQ(canaux.bgr(3, 3), (std::vector<int>{10, 20, 5}));
}

TEST(GraphicsAquarelle, TropPetitOuUniRienNeChange)
{
    for (auto [w, h] : {std::pair{4, 9}, std::pair{9, 4}}) {
        Image image = hasard(w, h, 14);
        const Image avant = image;
        appliquer(image, 24);
        EXPECT_EQ(image.octets, avant.octets);
    }
    Image uni(Lignes(6, std::vector<int>(7, 123)));
    const Image avant = uni;
    appliquer(uni, 24);
    EXPECT_EQ(uni.octets, avant.octets);
}

} // namespace
