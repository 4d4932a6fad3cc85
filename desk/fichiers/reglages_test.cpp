#include "desk/fichiers/reglages.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

// A file in a fresh folder with the given bytes (none: no file at all).
std::string fichier(const char* octets)
{
    const QString local = testenv::freshDir() + "/r.dat";
    if (octets)
        testenv::writeFile(local, octets);
    return chemins::versWindows(local);
}

} // namespace

TEST(Reglages, DisplayModeFromTheThemeFile)
{
    const std::pair<const char*, int> cas[] = {
        {nullptr, 2},                                                           // no file
        {"", 0},                                                                // an empty file
        {"1", 1},         {"0\r\n", 0}, {" 1 ,2\r\n", 1}, {"2,0", 2}, {"7", 7}, // laid out later as mode 2
        {"abc", 0},                                                             // no number
        {"\r\n1\r\n", 0}, // the first value is the empty first line
    };
    for (const auto& [octets, mode] : cas)
        EXPECT_EQ(lireaffichage(fichier(octets)), mode) << (octets ? octets : "(none)");
}

TEST(Reglages, FrameRateDefaultsToEight)
{
    EXPECT_EQ(lireimagesparseconde(fichier(nullptr)), 8);
    EXPECT_EQ(lireimagesparseconde(fichier("15\r\n")), 15);
    EXPECT_EQ(lireimagesparseconde(fichier("12.5")), 12); // halves to even
}

TEST(Reglages, LightWallpaperOnlyForExactlyOne)
{
    EXPECT_TRUE(fondclair(fichier("1\r\n")));
    EXPECT_TRUE(fondclair(fichier("\"1\"")));
    EXPECT_FALSE(fondclair(fichier("0")));
    EXPECT_FALSE(fondclair(fichier("1.0")));
    EXPECT_FALSE(fondclair(fichier(nullptr)));
}
