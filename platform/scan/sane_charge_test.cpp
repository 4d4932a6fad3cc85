#include "platform/scan/sane_charge.h"

#include "tests/support/chargee.h"

#include <gtest/gtest.h>

namespace
{

// Read before main, so before any test of this program acquired a picture.
const bool saneAuDepart = testenv::bibliothequeChargee("libsane");

} // namespace

// A program that never acquires a picture does not map SANE (nor the libusb
// and libxml2 it brings); the first use loads it and SANE starts.
TEST(SaneCharge, SaneIsLoadedAtItsFirstUse)
{
    EXPECT_FALSE(saneAuDepart);
    ASSERT_TRUE(libsane::disponible());
    EXPECT_TRUE(testenv::bibliothequeChargee("libsane"));
    SANE_Int version = 0;
    ASSERT_EQ(libsane::init(&version, nullptr), SANE_STATUS_GOOD);
    EXPECT_EQ(SANE_VERSION_MAJOR(version), SANE_CURRENT_MAJOR);
    libsane::exit();
}
