/*
 * Checks the neighbourhood filters 7 to 11, 13 and 25 to 27 against bytes worked out by hand. Each
 * row of the table becomes a grey picture, is filtered in place over its whole surface, and is
 * then compared channel by channel. Two separate tests cover what grey pictures on the full
 * surface cannot show: which byte of the colour goes to which channel, and what happens in a
 * rectangle too narrow to have an inner column.
 */
#include <gtest/gtest.h>

#include "graphics/filtres_test_outils.h"

using namespace essai;

namespace
{

// One expected picture serves for blue, green and red alike, so p needs three equal bytes in a new
// case: 0x282828 adds 40 to every channel. Rows of avant must have equal lengths, since the
// picture takes its width from the first.
struct CasRelief {
    const char* nom;
    int32_t numero, p;
    Lignes avant, apres;
};

class Relief : public ::testing::TestWithParam<CasRelief>
{
};

TEST_P(Relief, DonneLesOctetsCalculesALaMain)
{
    const CasRelief& c = GetParam();
    Image image(c.avant);
    // The four rectangle arguments are left at 0, which selects the whole picture; the expected
    // rows rely on that.
    appliquer(image, c.numero, c.p);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(image.canal(k), c.apres) << c.nom;
}

// White rather than black: where a filter turns a flat area to 0, as 11 and 27 do with colour 0,
// an untouched black pixel would look the same as a computed one.
const Lignes uni4 = Lignes(4, std::vector<int>(4, 255));

// Expected pictures keep the outer ring, except for 8 and 10, which compare a pixel with its lower
// right neighbour and so keep just the last row and column. Both 27 cases on uneven pictures fit
// the centre minus the smallest of the 3 x 3 block: 20 - 1 = 19, while the black neighbours of
// pointBlanc stay 0, where largest minus smallest would give 255. Contour on pointBlanc exercises
// both limits: 8 x 255 is cut to 255 and -255 to 0.
INSTANTIATE_TEST_SUITE_P(
    GraphicsFiltres, Relief,
    ::testing::Values(
        // A flat picture: the inner pixels become the colour (7, 9, 11), the
        // diagonal range the colour too (8, 10), half of 255 plus 50 (13), 0 (27).
        CasRelief{"contour uni",
                  7,
                  0x282828,
                  uni4,
                  {{255, 255, 255, 255}, {255, 40, 40, 255}, {255, 40, 40, 255}, {255, 255, 255, 255}}},
        CasRelief{"relief gauche uni",
                  9,
                  0x282828,
                  uni4,
                  {{255, 255, 255, 255}, {255, 40, 40, 255}, {255, 40, 40, 255}, {255, 255, 255, 255}}},
        CasRelief{"relief droit uni",
                  11,
                  0,
                  uni4,
                  {{255, 255, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 255, 255, 255}}},
        CasRelief{"estampe unie",
                  8,
                  0x808080,
                  uni4,
                  {{128, 128, 128, 255}, {128, 128, 128, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}}},
        CasRelief{"gravure unie",
                  10,
                  0x808080,
                  uni4,
                  {{128, 128, 128, 255}, {128, 128, 128, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}}},
        CasRelief{"relief uni blanc",
                  13,
                  0,
                  uni4,
                  {{255, 255, 255, 255}, {255, 177, 177, 255}, {255, 177, 177, 255}, {255, 255, 255, 255}}},
        CasRelief{
            "relief uni noir", 13, 0, Lignes(3, std::vector<int>(3, 0)), {{0, 0, 0}, {0, 50, 0}, {0, 0, 0}}},
        CasRelief{"bords uni",
                  27,
                  0,
                  uni4,
                  {{255, 255, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 255, 255, 255}}},
        CasRelief{"dilatation unie", 25, 0, uni4, uni4},
        // One white pixel on black.
        CasRelief{"dilatation",
                  25,
                  0,
                  pointBlanc,
                  {{0, 0, 0, 0, 0},
                   {0, 255, 255, 255, 0},
                   {0, 255, 255, 255, 0},
                   {0, 255, 255, 255, 0},
                   {0, 0, 0, 0, 0}}},
        CasRelief{"erosion", 26, 0, pointBlanc, Lignes(5, std::vector<int>(5, 0))},
        CasRelief{"bords", 27, 0, pointBlanc, pointBlanc}, CasRelief{"contour", 7, 0, pointBlanc, pointBlanc},
        // A step from black to white between columns 3 and 4.
        CasRelief{"relief droit sur une marche",
                  11,
                  0,
                  {{0, 0, 0, 255, 255, 255}, {0, 0, 0, 255, 255, 255}, {0, 0, 0, 255, 255, 255}},
                  {{0, 0, 0, 255, 255, 255}, {0, 0, 255, 255, 0, 255}, {0, 0, 0, 255, 255, 255}}},
        CasRelief{"relief gauche sur une marche",
                  9,
                  0,
                  {{0, 0, 0, 255, 255, 255}, {0, 0, 0, 255, 255, 255}, {0, 0, 0, 255, 255, 255}},
                  {{0, 0, 0, 255, 255, 255}, {0, 0, 0, 0, 0, 255}, {0, 0, 0, 255, 255, 255}}},
        // |10 - 40 + 0| and |40 - 10|: the same with colour 0.
        CasRelief{"estampe", 8, 0, {{10, 20}, {30, 40}}, {{30, 20}, {30, 40}}},
        CasRelief{"gravure", 10, 0, {{10, 20}, {30, 40}}, {{30, 20}, {30, 40}}},
        // |10 - 40 + 100| = 70 against |40 - 10 + 100| = 130.
        CasRelief{"estampe grise", 8, 0x646464, {{10, 20}, {30, 40}}, {{70, 20}, {30, 40}}},
        CasRelief{"gravure grise", 10, 0x646464, {{10, 20}, {30, 40}}, {{130, 20}, {30, 40}}},
        // Centre 0, right neighbour 3: (0 - 3) halved toward zero is -1, plus 50.
        CasRelief{"relief, moitie vers zero",
                  13,
                  0,
                  {{0, 0, 0}, {0, 0, 3}, {0, 0, 0}},
                  {{0, 0, 0}, {0, 49, 3}, {0, 0, 0}}},
        // 2 x 9 + 8 + 7 - 5 - 3 - 2 x 1 = 23, (20 + 23) / 2 + 50 = 71.
        CasRelief{
            "relief noyau", 13, 0, {{9, 8, 4}, {7, 20, 5}, {2, 3, 1}}, {{9, 8, 4}, {7, 71, 5}, {2, 3, 1}}},
        // 8 x 20 - (9 + 8 + 4 + 7 + 5 + 2 + 3 + 1) = 121.
        CasRelief{
            "contour noyau", 7, 0, {{9, 8, 4}, {7, 20, 5}, {2, 3, 1}}, {{9, 8, 4}, {7, 121, 5}, {2, 3, 1}}},
        CasRelief{
            "bords noyau", 27, 0, {{9, 8, 4}, {7, 20, 5}, {2, 3, 1}}, {{9, 8, 4}, {7, 19, 5}, {2, 3, 1}}}));

// The colour holds red in its low byte and blue in its third, whereas pixels are stored blue
// first. On black the filter adds nothing of its own, so the single inner pixel (2, 2) shows the
// colour alone: 128 gives red 128, 0x400000 gives blue 64.
TEST(GraphicsRelief, UneCouleurRougeNeLeveQueLeRouge)
{
    Image image(Lignes(3, std::vector<int>(3, 0)));
    appliquer(image, 7, 128);
    EXPECT_EQ(image.bgr(2, 2), (std::vector<int>{0, 0, 128}));
    Image bleu(Lignes(3, std::vector<int>(3, 0)));
    appliquer(bleu, 9, 0x400000);
    EXPECT_EQ(bleu.bgr(2, 2), (std::vector<int>{64, 0, 0}));
}

TEST(GraphicsRelief, UneColonneDeLargeurNeChangeQueLaDiagonale)
{
    // colonnefin = colonnedebut + 1: filters 8 and 10 change the first column.
    for (int32_t numero : {7, 8, 9, 10, 11, 13, 25, 26, 27}) {
        // The picture is rebuilt from the same seed on every turn, so no filter sees the result of
        // the one before.
        Image image = hasard(5, 5, 6);
        const Image avant = image;
        appliquer(image, numero, 0x101010, 2, 1, 1, 3); // columns 2..3, rows 1..4
        const bool diagonale = numero == 8 || numero == 10;
        // The whole buffer is compared, so the marker bytes and the pixels outside the rectangle
        // count too.
        EXPECT_EQ(image.octets != avant.octets, diagonale) << numero;
        if (diagonale) {
            // Column 3 is the last of the rectangle and has to stay as it was. The copy is there
            // because bgr is not a const method and avant is const.
            EXPECT_EQ(image.bgr(3, 2), Image(avant).bgr(3, 2));
        }
    }
}

} // namespace
