// The whole-picture transfers between a bitmap and a pixel array.
#include "platform/gdi/transferts.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(Transferts, RowsOfFourBytesTopFirstWithoutPadding)
{
    gdi::Bitmap b = gdi::Bitmap::creer(3, 2);
    b.image().setPixel(0, 0, qRgb(1, 2, 3)); // red 1, green 2, blue 3
    b.image().setPixel(2, 1, qRgb(10, 20, 30));
    std::vector<uint8_t> octets(3 * 2 * 4, 0x55);
    ASSERT_EQ(gdi::GetDIBits(b, 0, 2, octets.data()), 2);
    EXPECT_EQ((std::vector<uint8_t>(octets.begin(), octets.begin() + 4)),
              (std::vector<uint8_t>{3, 2, 1, 0xFF}));
    EXPECT_EQ(octets[(1 * 3 + 2) * 4], 30); // row 2, column 3: blue first
    EXPECT_EQ(octets[(1 * 3 + 2) * 4 + 2], 10);

    octets[4] = 7, octets[5] = 8, octets[6] = 9, octets[7] = 0;
    ASSERT_EQ(gdi::SetDIBits(b, 0, 2, octets.data()), 2);
    EXPECT_EQ(b.image().pixel(1, 0), qRgb(9, 8, 7));
    EXPECT_EQ(b.image().pixel(1, 0) >> 24, 0xFFu); // the fourth byte is 0xFF again
}

TEST(Transferts, NoBitmapOrTooManyRows)
{
    std::vector<uint8_t> octets(16);
    EXPECT_EQ(gdi::GetDIBits(gdi::Bitmap(), 0, 1, octets.data()), 0);
    gdi::Bitmap b = gdi::Bitmap::creer(2, 2);
    EXPECT_EQ(gdi::GetDIBits(b, 1, 5, octets.data()), 1);
    EXPECT_EQ(gdi::GetDIBits(gdi::Bitmap::creer(2, 2, true), 0, 2, octets.data()), 0);
}

} // namespace
