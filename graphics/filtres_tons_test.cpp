#include <gtest/gtest.h>

#include "graphics/filtres_test_outils.h"

using namespace essai;

namespace
{

// One pixel (blue, green, red) through a filter.
std::vector<int> unPixel(int32_t numero, int32_t p, int b, int g, int r)
{
    Image image(1, 1);
    image.poser(1, 1, b, g, r);
    appliquer(image, numero, p);
    return image.bgr(1, 1);
}

struct CasPixel {
    const char* nom;
    int32_t numero, p;
    std::vector<int> avant, apres; // blue, green, red
};

class UnSeulPixel : public ::testing::TestWithParam<CasPixel>
{
};

TEST_P(UnSeulPixel, DonneLaValeurCalculeeALaMain)
{
    const CasPixel& c = GetParam();
    EXPECT_EQ(unPixel(c.numero, c.p, c.avant[0], c.avant[1], c.avant[2]), c.apres) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(
    GraphicsTons, UnSeulPixel,
    ::testing::Values(
        CasPixel{"negatif", 2, 0, {0, 100, 255}, {255, 155, 0}},
        CasPixel{"gris de 1", 12, 0, {1, 1, 1}, {1, 1, 1}},
        CasPixel{"gris tronque", 12, 0, {255, 255, 254}, {254, 254, 254}},
        // 1.5 -> 2, 4.5 -> 4 (halves to even), 300 -> 255.
        CasPixel{"luminosite +50", 14, 50, {1, 3, 200}, {2, 4, 255}},
        CasPixel{"luminosite -100", 14, -100, {10, 128, 255}, {0, 0, 0}},
        CasPixel{"luminosite -30", 14, -30, {10, 5, 255}, {7, 3, 178}}, // 0.7 held in single precision is
                                                                        // just below 0.7
        // New blue, green, red = old green, red, blue (and so on).
        CasPixel{"permutation 1", 16, 1, {1, 2, 3}, {2, 3, 1}},
        CasPixel{"permutation 2", 16, 2, {1, 2, 3}, {3, 1, 2}},
        CasPixel{"permutation 3", 16, 3, {1, 2, 3}, {2, 1, 3}},
        CasPixel{"permutation 4", 16, 4, {1, 2, 3}, {3, 2, 1}},
        CasPixel{"permutation 5", 16, 5, {1, 2, 3}, {1, 3, 2}},
        CasPixel{"permutation 6", 16, 6, {1, 2, 3}, {1, 2, 3}},
        CasPixel{"seuil, tout en dessous", 18, 0x808080, {127, 127, 127}, {0, 0, 0}},
        CasPixel{"seuil, vert egal", 18, 0x808080, {127, 128, 127}, {255, 255, 255}},
        CasPixel{"seuil par canal", 18, 0x102030, {15, 31, 47}, {0, 0, 0}}, // red 0x30, green 0x20, blue 0x10
        CasPixel{"seuil par canal, bleu egal", 18, 0x102030, {16, 31, 47}, {255, 255, 255}},
        // Grey 60; each channel 60 + k (v - 60).
        CasPixel{"saturation -100", 30, -100, {30, 60, 90}, {60, 60, 60}},
        CasPixel{"saturation +50", 30, 50, {30, 60, 90}, {15, 60, 105}},
        CasPixel{"saturation limitee", 30, 100, {0, 10, 250}, {0, 0, 255}}, // grey 86: -86, -66, 414
        CasPixel{"intensite 100", 31, 100, {0, 77, 255}, {0, 77, 255}},
        CasPixel{"intensite 200", 31, 200, {0, 64, 255}, {0, 128, 255}}, // sqrt(64/255) x 255 = 127.75
        CasPixel{"intensite 50", 31, 50, {0, 128, 255}, {0, 64, 255}},   // (128/255)^2 x 255 = 64.25
        // (v + c) / 2 rounded to even.
        CasPixel{"teinte 0", 36, 0, {5, 7, 255}, {2, 4, 128}},
        CasPixel{"teinte rouge", 36, 0x0000FF, {5, 0, 0}, {2, 0, 128}},
        CasPixel{"teinte bleue", 36, 0xFF0000, {1, 3, 2}, {128, 2, 1}},
        // (v - c) / 2 rounded to even, then 0..255.
        CasPixel{"ombre 0", 37, 0, {5, 7, 255}, {2, 4, 128}},
        CasPixel{"ombre blanche", 37, 0xFFFFFF, {255, 200, 3}, {0, 0, 0}},
        CasPixel{"ombre rouge 16", 37, 0x000010, {20, 20, 19}, {10, 10, 2}}, // red (19 - 16) / 2 = 1.5
        CasPixel{"ombre rouge 16 bis", 37, 0x000010, {0, 0, 17}, {0, 0, 0}}  // 0.5 -> 0
        ));

TEST(GraphicsTons, NegatifDeuxFoisRendLImage)
{
    Image image = hasard(7, 5, 1);
    const Image avant = image;
    appliquer(image, 2);
    EXPECT_NE(image.octets, avant.octets);
    appliquer(image, 2);
    EXPECT_EQ(image.octets, avant.octets);
}

TEST(GraphicsTons, PermutationsQuiSAnnulent)
{
    Image image = hasard(6, 4, 2);
    const Image avant = image;
    appliquer(image, 16, 4);
    appliquer(image, 16, 4);
    EXPECT_EQ(image.octets, avant.octets);
    appliquer(image, 16, 1);
    appliquer(image, 16, 2);
    EXPECT_EQ(image.octets, avant.octets);
}

TEST(GraphicsTons, ContrasteAutourDuGrisMoyen)
{
    // Greys 127 and 129: mean 128. With p = 100 blue 255 -> 382, red 0 ->
    // -128; blue hands 63 to green and red, then red hands -32 to blue and
    // green: (223, 159, 0).
    Image image(2, 1);
    image.poser(1, 1, 255, 128, 0);
    image.poser(2, 1, 129, 129, 129);
    Image sans = image;
    appliquer(sans, 17, 0);
    EXPECT_EQ(sans.octets, image.octets);
    appliquer(image, 17, 100);
    EXPECT_EQ(image.bgr(1, 1), (std::vector<int>{223, 159, 0}));
    EXPECT_EQ(image.bgr(2, 1), (std::vector<int>{130, 130, 130}));

    // p = -100: every pixel becomes the mean grey.
    Image plat(Lignes{{10, 20}, {200, 250}}); // mean (10 + 20 + 200 + 250) \ 4 = 120
    appliquer(plat, 17, -100);
    EXPECT_EQ(plat.canal(0), (Lignes{{120, 120}, {120, 120}}));
}

TEST(GraphicsTons, EtirementDesNiveaux)
{
    Image image(3, 1);
    image.poser(1, 1, 50, 7, 9);
    image.poser(2, 1, 75, 7, 0);
    image.poser(3, 1, 100, 7, 255);
    appliquer(image, 28);
    // Blue 50..100: 75 gives 127.5, rounded to 128. Green is flat and stays.
    EXPECT_EQ(image.canal(0), (Lignes{{0, 128, 255}}));
    EXPECT_EQ(image.canal(1), (Lignes{{7, 7, 7}}));
    EXPECT_EQ(image.canal(2), (Lignes{{9, 0, 255}}));

    Image uni(Lignes(3, std::vector<int>(3, 90)));
    const Image avant = uni;
    appliquer(uni, 28);
    EXPECT_EQ(uni.octets, avant.octets);
}

TEST(GraphicsTons, PixeliserSurLaGrilleDeLImage)
{
    // Value 10 x column + row: the 4 x 4 block averages 27.5 -> 27, the
    // narrower blocks of the last column and row 52.5 -> 52, 30, 55.
    Lignes gris(5, std::vector<int>(5));
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x)
            gris[size_t(y - 1)][size_t(x - 1)] = 10 * x + y;
    Image image(gris);
    appliquer(image, 15, 4);
    EXPECT_EQ(image.canal(1), (Lignes{{27, 27, 27, 27, 52},
                                      {27, 27, 27, 27, 52},
                                      {27, 27, 27, 27, 52},
                                      {27, 27, 27, 27, 52},
                                      {30, 30, 30, 30, 55}}));

    // On a rectangle (columns 3..5, rows 3..5) the blocks still lie on the
    // picture's grid and still average their pixels outside the rectangle.
    Image rect(gris);
    appliquer(rect, 15, 4, 3, 2, 3, 2);
    EXPECT_EQ(rect.canal(2), (Lignes{{11, 21, 31, 41, 51},
                                     {12, 22, 32, 42, 52},
                                     {13, 23, 27, 27, 52},
                                     {14, 24, 27, 27, 52},
                                     {15, 25, 30, 30, 55}}));

    Image un(gris);
    appliquer(un, 15, 1);
    EXPECT_EQ(un.canal(0), gris);
}

TEST(GraphicsTons, BruitDuGenerateurCommun)
{
    // (2p + 1) r - p, rounded: with p = 0 the change is 0 or +1.
    Image image(Lignes{{10, 255}});
    {
        GenerateurFixe g(0.5f); // 0.5 rounds to 0
        appliquer(image, 29, 0);
        EXPECT_EQ(GenerateurFixe::tirages, 6);
    }
    EXPECT_EQ(image.canal(0), (Lignes{{10, 255}}));
    {
        GenerateurFixe g(0.75f);
        appliquer(image, 29, 0);
    }
    EXPECT_EQ(image.canal(2), (Lignes{{11, 255}}));
    {
        GenerateurFixe g(0.0f); // -p: 11 - 20 limited to 0, 255 - 20
        appliquer(image, 29, 20);
    }
    EXPECT_EQ(image.canal(1), (Lignes{{0, 235}}));
}

} // namespace
