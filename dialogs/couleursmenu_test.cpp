/*
 * Checks the contrast formula against known values, the correction of unreadable text colours, and
 * the exact bytes of the menu file. The file test points the global dossierdonnees at a fresh
 * folder and puts the old value back at its end.
 */
#include "dialogs/couleursmenu.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(Contraste, FollowsTheLuminanceOfTheGuidelines)
{
    EXPECT_NEAR(contraste(0xFFFFFF, 0), 21.0, 1e-9);
    EXPECT_NEAR(contraste(0x777777, 0x777777), 1.0, 1e-9);
    EXPECT_NEAR(contraste(0x767676, 0xFFFFFF), 4.54, 0.01); // the usual grey on white
    // Swapping text and background must not change the result.
    EXPECT_DOUBLE_EQ(contraste(0x0000FF, 0xFFFFFF), contraste(0xFFFFFF, 0x0000FF));
}

TEST(CouleurLisible, KeepsReadableColoursAndMovesTheOthersJustEnough)
{
    const struct {
        int32_t texte, fond;
    } cas[] = {
        {0xD37D35, 0xC85D02},                       // the panel's border colour on its blue
        {0xD37D35, 0xC3500D}, {0x808080, 0xFFFFFF}, // grey on white goes darker
        {0xCCCCCC, 0xEEEEEE}, {0x333333, 0x000000}, // dark grey on black goes lighter
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        const int32_t r = couleurlisible(c.texte, c.fond);
        EXPECT_GE(contraste(r, c.fond), 4.5);
        // The upper bound catches a jump straight to white or black: black on white would give 21.
        EXPECT_LT(contraste(r, c.fond), 7.0); // not pushed all the way
    }
    // Colours that already read must come back unchanged.
    EXPECT_EQ(couleurlisible(0xFFFFFF, 0xC85D02), 0xFFFFFF);
    EXPECT_EQ(couleurlisible(0x202020, 0xEEEEEE), 0x202020);
}

TEST(CouleursMenu, WrittenAndReadBack)
{
    const std::string avant = dossierdonnees;
    dossierdonnees = chemins::versWindows(testenv::freshDir());
    // The tarvo subfolder is made first, as the write goes into it.
    fichiers::creerChemin(dossierdonnees + "\\tarvo");
    ASSERT_TRUE(ecrirecouleursmenu({0xECA900, 0xDC9900, 0xBD8700, 0, 7, 1}));
    std::string octets;
    ASSERT_TRUE(fichiers::lire(dossierdonnees + "\\tarvo\\menu.dat", octets));
    // 0xECA900 is 15509760 in decimal; the blank before each number is the place of its sign.
    EXPECT_EQ(octets, " 15509760 \r\n 14457088 \r\n 12420864 \r\n 0 \r\n 7 \r\n 1 \r\n");
    EXPECT_EQ(lirecouleursmenu(6), (std::vector<int32_t>{0xECA900, 0xDC9900, 0xBD8700, 0, 7, 1}));
    dossierdonnees = avant;
}
