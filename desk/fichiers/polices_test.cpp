#include "desk/fichiers/polices.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(Polices, MissingFileIsNone)
{
    EXPECT_FALSE(lirepolices(chemins::versWindows(testenv::freshDir() + "/font.dat")).has_value());
}

TEST(Polices, ValuesTrimmedBlankLinesDroppedCommaSplits)
{
    const QString local = testenv::freshDir() + "/font.dat";
    testenv::writeFile(local, "  Arial  \r\n\r\nDejaVu Sans\nA,B\r\n");
    const auto noms = lirepolices(chemins::versWindows(local));
    ASSERT_TRUE(noms.has_value());
    EXPECT_EQ(*noms, (std::vector<std::string>{"Arial", "DejaVu Sans", "A", "B"}));
}

TEST(Polices, EmptyFileGivesNoNames)
{
    const QString local = testenv::freshDir() + "/font.dat";
    testenv::writeFile(local, "");
    const auto noms = lirepolices(chemins::versWindows(local));
    ASSERT_TRUE(noms.has_value());
    EXPECT_TRUE(noms->empty());
}

TEST(Polices, WrittenTrimmedOneALineWithCrLf)
{
    const QString local = testenv::freshDir() + "/conf/font.dat";
    testenv::writeFile(local, "old");
    ASSERT_TRUE(ecrirepolices(chemins::versWindows(local), {" Arial", "Liberation Serif "}));
    EXPECT_EQ(testenv::readFile(local), QByteArray("Arial\r\nLiberation Serif\r\n"));
    EXPECT_EQ(*lirepolices(chemins::versWindows(local)),
              (std::vector<std::string>{"Arial", "Liberation Serif"}));
}
