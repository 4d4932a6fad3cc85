// The colour palette's ramps, edits and rearrangements.
#include "script/gadgets/dessin/palette.h"

#include <gtest/gtest.h>

namespace
{

using namespace Vexo::palette;

class Palette : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The palette is a global shared by the tests, and `creer` fills only an empty one, so it
        // is emptied first.
        tabpalette = {};
        creer();
    }
};

TEST_F(Palette, RampsStopOneStepShortOfTheSecondColour)
{
    rampe(0, 0, 0, 0xFFFFFF);
    EXPECT_EQ(tabpalette[0], 0);
    // One step is 255 / 16 = 15.9375, which rounds to 16.
    EXPECT_EQ(tabpalette[1], 0x101010);
    EXPECT_EQ(tabpalette[8], 0x808080); // 127.5 rounded to even
    EXPECT_EQ(tabpalette[9], 0x8F8F8F);
    EXPECT_EQ(tabpalette[15], 0xEFEFEF);
    // The entry just past the segment is untouched.
    EXPECT_EQ(tabpalette[16], 0);
    rampe(0, 1, 0x0000FF, 0xFF0000);
    EXPECT_EQ(tabpalette[16], 0x0000FF);
    // After 15 steps red is 255 - 239.0625 = 15.9375, rounded to 0x10, and blue is 239.0625,
    // rounded to 0xEF.
    EXPECT_EQ(tabpalette[31], 0xEF0010);
    rampe(0, 2, 0x7F000001, 0x7F000001);
    EXPECT_EQ(tabpalette[32], 0x7F000001); // the first entry keeps the fourth byte
    // Later entries are rebuilt from three channels, so the fourth byte is gone even though the
    // colours are equal.
    EXPECT_EQ(tabpalette[33], 1);
}

// Size codes 0..6: segments of 16 << code; the segment operand is limited.
TEST_F(Palette, SegmentLimitsBySizeCode)
{
    for (int code = 0; code <= 6; ++code) {
        const int32_t l = longueursegment(code);
        EXPECT_EQ(l, 16 << code);
        EXPECT_EQ(bornersegment(code, 1e6), 2048 / l - 1) << code;
        EXPECT_EQ(bornersegment(code, -3), 0);
        // Size code 6 has only segments 0 and 1, so there 2.7 is limited to 1 instead of truncated
        // to 2.
        EXPECT_EQ(bornersegment(code, 2.7), std::min(2, 2048 / l - 1));
        tabpalette.assign(2049, 0);
        // Two equal colours make a flat segment, so its first and last entries can be told from
        // the zeros around it. Entry 2048 belongs to no segment.
        rampe(code, bornersegment(code, 1e6), 0x10, 0x10);
        EXPECT_EQ(tabpalette[2047], 0x10) << code;
        EXPECT_EQ(tabpalette[2048], 0) << code;
        EXPECT_EQ(tabpalette[std::size_t(2048 - l)], 0x10) << code;
        EXPECT_EQ(tabpalette[std::size_t(2047 - l)], 0) << code;
    }
}

TEST_F(Palette, ReversalsLeaveShortRangesAlone)
{
    // Each entry holds its own index, so a value tells where it came from.
    for (int i = 0; i < 2049; ++i)
        tabpalette[std::size_t(i)] = i;
    inverser(10, 13);
    EXPECT_EQ(tabpalette[10], 10);
    inverser(10, 14);
    EXPECT_EQ(tabpalette[10], 14);
    EXPECT_EQ(tabpalette[11], 13);
    EXPECT_EQ(tabpalette[12], 12);
    EXPECT_EQ(tabpalette[14], 10);
    inverser(20, 19);
    EXPECT_EQ(tabpalette[19], 19);
    // L: a segment (16 entries) is always reversed.
    inverser(32, 47);
    EXPECT_EQ(tabpalette[32], 47);
    EXPECT_EQ(tabpalette[47], 32);
}

TEST_F(Palette, CopyAndExchangeSegments)
{
    rampe(1, 0, 0x000010, 0x0000F0);
    // Size code 1 has segments of 32 entries: segment 2 is 64..95.
    copier(1, 0, 2);
    EXPECT_EQ(tabpalette[64], tabpalette[0]);
    EXPECT_EQ(tabpalette[95], tabpalette[31]);
    // Marks the start of segment 1, to be found at 64 after the exchange.
    tabpalette[32] = 5;
    echanger(1, 1, 2);
    EXPECT_EQ(tabpalette[32], tabpalette[0]);
    EXPECT_EQ(tabpalette[64], 5);
    // Naming the same segment twice must leave the whole table as it was.
    const auto avant = tabpalette;
    copier(1, 3, 3);
    echanger(1, 3, 3);
    EXPECT_EQ(tabpalette, avant);
}

TEST_F(Palette, LightenAndDarken)
{
    tabpalette[0] = 0x01336699;
    // Division truncates towards zero, so -1 splits into red 255 and green and blue 0, hence 0xFF
    // below.
    tabpalette[1] = -1;
    tabpalette[2] = 0x0000F0;
    // An amount of 0 changes no channel but still drops the fourth byte.
    eclaircir(0, 0, true, 0);
    EXPECT_EQ(tabpalette[0], 0x336699);
    EXPECT_EQ(tabpalette[1], 0xFF);
    eclaircir(0, 0, true, 20);
    // Red 240 + 20 stops at 255, while green and blue rise from 0 to 20, which is 0x14.
    EXPECT_EQ(tabpalette[2], 0x1414FF);
    eclaircir(0, 0, false, 255);
    EXPECT_EQ(tabpalette[2], 0);
}

} // namespace
