#include "desk/fichiers/reglages.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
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

// Written whole or not at all, and read back by the readers; white
// captions for anything but "1".
TEST(Reglages, WritersReadBack)
{
    const std::string mode = fichier(nullptr);
    ASSERT_TRUE(ecrireaffichage(mode, 1));
    std::string octets;
    ASSERT_TRUE(fichiers::lire(mode, octets));
    EXPECT_EQ(octets, " 1 \r\n");
    ASSERT_TRUE(ecrireaffichage(mode, 2));
    EXPECT_EQ(lireaffichage(mode), 2);
    const std::string titre = fichier(nullptr);
    ASSERT_TRUE(ecrirefondclair(titre, true));
    EXPECT_TRUE(fondclair(titre));
    ASSERT_TRUE(ecrirefondclair(titre, false));
    ASSERT_TRUE(fichiers::lire(titre, octets));
    EXPECT_EQ(octets, "0\r\n");
    for (const char* blanc : {"0", "2", ""})
        EXPECT_FALSE(fondclair(fichier(blanc))) << blanc;
    EXPECT_FALSE(ecrirefondclair(chemins::versWindows(testenv::freshDir() + "/absent/r.dat"), true));
}
