#include "archive/libarchive_charge.h"

#include "archive/rar.h"
#include "platform/fs/chemins.h"
#include "tests/support/chargee.h"

#include <gtest/gtest.h>

namespace
{

// Read before main, so before any test of this program read a RAR archive.
const bool libarchiveAuDepart = testenv::bibliothequeChargee("libarchive");

} // namespace

// A program that never reads a RAR archive does not map libarchive (nor the
// libxml2 and nettle it brings); the first archive read loads it.
TEST(LibarchiveCharge, LibarchiveIsLoadedAtTheFirstArchiveRead)
{
    EXPECT_FALSE(libarchiveAuDepart);
    std::vector<archiverar::EntreeRar> entrees;
    ASSERT_TRUE(
        archiverar::lister(chemins::versWindows(QStringLiteral(TARVO_TESTDATA "/stocke.rar")), entrees));
    EXPECT_TRUE(testenv::bibliothequeChargee("libarchive"));
    ASSERT_EQ(entrees.size(), 5u);
    EXPECT_EQ(entrees[1].nom, "docs\\note.txt");
    EXPECT_EQ(entrees[1].taille, 780);
}
