#include "common/couleurs.h"

#include <gtest/gtest.h>

namespace
{

TEST(CommonCouleurs, ComponentsByTruncatingDivision)
{
    struct Cas {
        int32_t couleur;
        int n;
        int attendu;
    };
    const Cas
        cas[] =
            {
                {0x123456, 1, 0x56},   {0x123456, 2, 0x34}, {0x123456, 3, 0x12},
                {0x7F123456, 3, 0x12}, // the fourth byte is ignored
                {0x123456, 0, 0},      {0x123456, 4, 0},    {0x123456, -1, 0},
                {-1, 1, 255},          {-1, 2, 0},          {-1, 3, 0}, // -1 \ 256 = 0
                {-257, 2, 255},   // -257 \ 256 = -1 (toward zero), And 255
                {-65537, 3, 255}, // -65537 \ 65536 = -1
                {-256, 1, 0},     // -256 And 255
                {-300, 2, 255},   // -300 \ 256 = -1
            };
    for (const Cas& c : cas)
        EXPECT_EQ(Module1::composantecouleur(c.couleur, c.n), c.attendu) << c.couleur << " " << c.n;
}

TEST(CommonCouleurs, MixByPercentage)
{
    struct Cas {
        int32_t c1, c2;
        double p;
        int32_t attendu;
    };
    const Cas cas[] = {
        {0x11223344, 0x00FFFFFF, 0, 0x223344}, // p = 0: c1 without its fourth byte
        {0x000000, 0xFFFFFF, 100, 0xFFFFFF},
        {0x102030, 0x40706050, 100, 0x706050}, // p = 100: c2's three bytes
        {0x000000, 0xFFFFFF, 50, 0x7F7F7F},    // Int(127.5) = 127
        {0xFFFFFF, 0x000000, 50, 0x7F7F7F},    // 255 + Int(-127.5) = 255 - 128
        {0x0000FF, 0x000000, 33.3, 0x0000AA},  // 255 + Int(-84.915) = 170
        {0x000064, 0x0000C8, -50, 0x000032},   // red 100 -> 200 at -50 %: 100 - 50
        {-1, 0x000000, 0, 0x0000FF},           // -1 splits into red 255, green 0, blue 0
        {-1, 0x000000, 100, 0x000000},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Module1::melangecouleurs(c.c1, c.c2, c.p), c.attendu) << c.c1 << " " << c.c2 << " " << c.p;
}

TEST(CommonCouleurs, ComponentsOutsideTheByteAreComposedAsTheyStand)
{
    // Beyond 0..100 a component leaves 0..255 and spills into its neighbour.
    EXPECT_EQ(Module1::melangecouleurs(0x000000, 0x0000FF, 200), 510);
    EXPECT_EQ(Module1::melangecouleurs(0x000010, 0x000020, -200), -16);
    EXPECT_EQ(Module1::melangecouleurs(0, 0xFFFFFF, 1e12), 0); // overflow
}

} // namespace
