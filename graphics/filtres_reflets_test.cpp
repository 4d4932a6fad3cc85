/*
 * Runs the flips (32, 33) and mirrors (34, 35) on small pictures and compares the result with
 * levels written out by hand. The table cases cover even, odd and single-pixel sides of a whole
 * picture, and the separate tests cover a partial rectangle and repeated application. Each filter
 * works in place, so a copy is kept wherever the starting picture is needed afterwards.
 */
#include <gtest/gtest.h>

#include "graphics/filtres_test_outils.h"

using namespace essai;

namespace
{

struct CasReflet {
    int32_t numero;
    Lignes avant, apres;
};

class Reflets : public ::testing::TestWithParam<CasReflet>
{
};

TEST_P(Reflets, RangeLesPixelsDuRectangle)
{
    const CasReflet& c = GetParam();
    Image image(c.avant);
    // The fourth byte stays with its place, not with its pixel.
    for (int32_t y = 1; y <= image.H; ++y)
        for (int32_t x = 1; x <= image.W; ++x)
            image.px(x, y)[3] = uint8_t(10 * x + y);
    appliquer(image, c.numero);
    EXPECT_EQ(image.canal(0), c.apres);
    // The expected value is not cut to a byte, so a case must keep 10 * x + y at 255 or less:
    // column 25, row 6 would store 0 and be compared with 256.
    for (int32_t y = 1; y <= image.H; ++y)
        for (int32_t x = 1; x <= image.W; ++x)
            EXPECT_EQ(image.px(x, y)[3], 10 * x + y);
}

// a, b, c, d, e = 1, 2, 3, 4, 5
INSTANTIATE_TEST_SUITE_P(
    GraphicsFiltres, Reflets,
    ::testing::Values(CasReflet{32, {{1, 2, 3, 4}}, {{4, 3, 2, 1}}},
                      CasReflet{34, {{1, 2, 3, 4}}, {{4, 3, 3, 4}}},
                      CasReflet{32, {{1, 2, 3, 4, 5}}, {{5, 4, 3, 2, 1}}},
                      CasReflet{34, {{1, 2, 3, 4, 5}}, {{5, 4, 3, 4, 5}}},
                      CasReflet{33, {{1}, {2}, {3}, {4}}, {{4}, {3}, {2}, {1}}},
                      CasReflet{35, {{1}, {2}, {3}, {4}}, {{4}, {3}, {3}, {4}}},
                      CasReflet{33, {{1}, {2}, {3}, {4}, {5}}, {{5}, {4}, {3}, {2}, {1}}},
                      CasReflet{35, {{1}, {2}, {3}, {4}, {5}}, {{5}, {4}, {3}, {4}, {5}}},
                      CasReflet{32, {{1}, {2}}, {{1}, {2}}}, CasReflet{34, {{1}, {2}}, {{1}, {2}}},
                      CasReflet{33, {{1, 2}}, {{1, 2}}}, CasReflet{35, {{1, 2}}, {{1, 2}}}));

TEST(GraphicsReflets, UnRectangleSeRetourneAutourDeSonPropreMilieu)
{
    Lignes gris = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}};
    Image h(gris);
    // The last two arguments are distances to the last column and row, not counts: 2 + 2 = 4 and 2
    // + 1 = 3.
    appliquer(h, 32, 0, 2, 2, 2, 1); // columns 2..4, rows 2..3
    EXPECT_EQ(h.canal(0),
              (Lignes{{1, 2, 3, 4, 5}, {6, 9, 8, 7, 10}, {11, 14, 13, 12, 15}, {16, 17, 18, 19, 20}}));
    Image v(gris);
    // Three rows make one pair: row 1 trades 2, 3 for the 12, 13 of row 3, and row 2 stays.
    appliquer(v, 33, 0, 2, 1, 1, 2); // columns 2..3, rows 1..3
    EXPECT_EQ(v.canal(0),
              (Lignes{{1, 12, 13, 4, 5}, {6, 7, 8, 9, 10}, {11, 2, 3, 14, 15}, {16, 17, 18, 19, 20}}));
}

TEST(GraphicsReflets, RetournerDeuxFoisRendLImageEtMirerDeuxFoisVautUneFois)
{
    const Image source = hasard(7, 6, 4);
    for (int32_t numero : {32, 33}) {
        Image image = source;
        appliquer(image, numero);
        appliquer(image, numero);
        EXPECT_EQ(image.octets, source.octets);
    }
    // A mirror never writes the half it reads, so a second pass copies the same values again: 1 2
    // 3 4 gives 4 3 3 4 both times.
    for (int32_t numero : {34, 35}) {
        Image une = source, deux = source;
        appliquer(une, numero);
        appliquer(deux, numero);
        appliquer(deux, numero);
        EXPECT_EQ(une.octets, deux.octets);
    }
}

} // namespace
