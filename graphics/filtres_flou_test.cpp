#include <gtest/gtest.h>

#include "graphics/filtres_test_outils.h"

using namespace essai;

namespace
{

struct CasFlou {
    const char* nom;
    int32_t numero, p;
    Lignes avant, apres;
};

class Flou : public ::testing::TestWithParam<CasFlou>
{
};

TEST_P(Flou, CalculeSurPlaceLigneApresLigne)
{
    const CasFlou& c = GetParam();
    Image image(c.avant);
    appliquer(image, c.numero, c.p);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(image.canal(k), c.apres) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(
    GraphicsFiltres, Flou,
    ::testing::Values(
        // The upper and left neighbours are already blurred when a pixel is
        // computed, and the blur leaves the centre out.
        CasFlou{"flou",
                3,
                0,
                pointBlanc,
                {{0, 0, 0, 0, 0}, {0, 31, 35, 36, 0}, {0, 40, 17, 11, 0}, {0, 7, 9, 4, 0}, {0, 0, 0, 0, 0}}},
        CasFlou{"lissage",
                5,
                0,
                pointBlanc,
                {{0, 0, 0, 0, 0}, {0, 0, 51, 10, 0}, {0, 51, 71, 16, 0}, {0, 10, 16, 6, 0}, {0, 0, 0, 0, 0}}},
        // 24 x 255 over 8 limited to 255; the neighbours go below 0.
        CasFlou{"nettete p 0", 1, 0, pointBlanc, pointBlanc},
        CasFlou{"contours p 1", 6, 1, pointBlanc, pointBlanc},
        // Centre 100 among 50: (26 x 100 - 2 x 400) / 10 = 180.
        CasFlou{"nettete p 2",
                1,
                2,
                {{50, 50, 50}, {50, 100, 50}, {50, 50, 50}},
                {{50, 50, 50}, {50, 180, 50}, {50, 50, 50}}},
        // (12 x 100 - 400) / 4 = 200; (10 x 100 - 400) / 2 = 300 limited.
        CasFlou{"contours p 3",
                6,
                3,
                {{50, 50, 50}, {50, 100, 50}, {50, 50, 50}},
                {{50, 50, 50}, {50, 200, 50}, {50, 50, 50}}},
        CasFlou{"contours p 1 limite",
                6,
                1,
                {{50, 50, 50}, {50, 100, 50}, {50, 50, 50}},
                {{50, 50, 50}, {50, 255, 50}, {50, 50, 50}}},
        // Truncated quotient: (26 x 7 - 2 x 8 x 3) / 10 = 13.4 -> 13.
        CasFlou{
            "nettete tronquee", 1, 2, {{3, 3, 3}, {3, 7, 3}, {3, 3, 3}}, {{3, 3, 3}, {3, 13, 3}, {3, 3, 3}}},
        // Divisor 0: nothing to compute.
        CasFlou{"nettete p -8", 1, -8, {{3, 3, 3}, {3, 7, 3}, {3, 3, 3}}, {{3, 3, 3}, {3, 7, 3}, {3, 3, 3}}},
        // Fewer than three columns: unchanged.
        CasFlou{"flou etroit", 3, 0, {{0, 9}, {9, 0}, {0, 9}, {9, 0}}, {{0, 9}, {9, 0}, {0, 9}, {9, 0}}}));

TEST(GraphicsFlou, UneImageUnieNeChangePas)
{
    for (int32_t numero : {1, 3, 5, 6}) {
        Image image(Lignes(6, std::vector<int>(7, 77)));
        const Image avant = image;
        appliquer(image, numero, 2);
        EXPECT_EQ(image.octets, avant.octets) << numero;
    }
}

TEST(GraphicsDiffusion, SansPorteeRienNeBougeMaisDeuxTiragesParPixel)
{
    Image image = hasard(4, 3, 8);
    const Image avant = image;
    GenerateurFixe g(0.9f);
    appliquer(image, 4, 0);
    EXPECT_EQ(image.octets, avant.octets);
    EXPECT_EQ(GenerateurFixe::tirages, 2 * 12);
}

TEST(GraphicsDiffusion, LeDecalageQuiSortDuRectangleAGaucheResteSAilResteDansLImage)
{
    // p = 1: h = 0, a draw of 0.9 gives +1: each pixel takes its right
    // neighbour (still undiffused); the last column has none.
    {
        Image image(Lignes{{1, 2, 3}});
        GenerateurFixe g(0.9f);
        appliquer(image, 4, 1);
        EXPECT_EQ(image.canal(0), (Lignes{{2, 3, 3}}));
    }
    // p = 4: h = 2, a draw of 0 gives -2. On columns 3..5 the source may lie
    // left of the rectangle, and a source already diffused is read as it is.
    {
        Image image(Lignes{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
        GenerateurFixe g(0.0f);
        appliquer(image, 4, 4, 3, 2, 2, 0);
        EXPECT_EQ(image.canal(1), (Lignes{{1, 2, 3, 4, 5}, {6, 7, 6, 7, 6}}));
    }
}

} // namespace
