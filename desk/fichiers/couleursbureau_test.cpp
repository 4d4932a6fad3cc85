/*
 * Covers the path, the reading of absent, full and short colour files, the exact bytes written,
 * and the border mix. Files are made in fresh test folders, so no case depends on another's
 * output.
 */
#include "desk/fichiers/couleursbureau.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(CouleursBureau, PathOfADesk)
{
    EXPECT_EQ(cheminCouleursBureau("C:\\d", 12), "C:\\d\\tarvo\\12\\color.dat");
    EXPECT_EQ(cheminCouleursBureau("C:\\d", 3), "C:\\d\\tarvo\\3\\color.dat");
}

TEST(CouleursBureau, MissingFileGivesTheBuiltInSet)
{
    // The fresh folder holds no color.dat, which leads to the built-in set rather than to zeros.
    const CouleursBureau c = lirecouleursbureau(chemins::versWindows(testenv::freshDir() + "/color.dat"));
    EXPECT_EQ(c.fond, 0xECA900);
    EXPECT_EQ(c.second, 0xDC9900);
    EXPECT_EQ(c.bordure, 0xFFD0D0);
    EXPECT_EQ(c.texte, 0xFFFFFF);
}

TEST(CouleursBureau, ValuesInLineOrderAndZeroForMissingLines)
{
    const QString dossier = testenv::freshDir();
    // The first three values are pure red, green and blue with red in the low byte, so a swap of
    // lines would show. The -1 checks that a sign survives the reading.
    testenv::writeFile(dossier + "/six.dat",
                       " 255 \r\n 65280 \r\n 16711680 \r\n 8421504 \r\n -1 \r\n 1 \r\n");
    const CouleursBureau six = lirecouleursbureau(chemins::versWindows(dossier + "/six.dat"));
    EXPECT_EQ(six.fond, 255);
    EXPECT_EQ(six.second, 65280);
    EXPECT_EQ(six.bordure, 16711680);
    EXPECT_EQ(six.texte, 8421504);
    EXPECT_EQ(six.preset, -1);
    EXPECT_EQ(six.noirblanc, 1);

    // These numbers have no blanks around them and must read the same as padded ones.
    testenv::writeFile(dossier + "/deux.dat", "255\r\n65280\r\n");
    const CouleursBureau deux = lirecouleursbureau(chemins::versWindows(dossier + "/deux.dat"));
    EXPECT_EQ(deux.fond, 255);
    EXPECT_EQ(deux.second, 65280);
    EXPECT_EQ(deux.bordure, 0); // black outlines
    EXPECT_EQ(deux.texte, 0);   // black texts
}

// The six numbers each with a blank before (or its minus sign) and after,
// read back whole.
TEST(CouleursBureau, WrittenWithBlankedNumbers)
{
    const std::string chemin = chemins::versWindows(testenv::freshDir() + "/color.dat");
    const CouleursBureau c{0xECA900, 0xDC9900, 0xF0BA33, 0xFFFFFF, 3, 0};
    ASSERT_TRUE(ecrirecouleursbureau(chemin, c));
    std::string octets;
    ASSERT_TRUE(fichiers::lire(chemin, octets));
    EXPECT_EQ(octets, " 15509760 \r\n 14457088 \r\n 15776307 \r\n 16777215 \r\n 3 \r\n 0 \r\n");
    const CouleursBureau lu = lirecouleursbureau(chemin);
    EXPECT_EQ(lu.bordure, 0xF0BA33);
    EXPECT_EQ(lu.preset, 3);
    // The minus sign stands where a positive number has its leading blank.
    EXPECT_EQ(lignesnombres({-1}), "-1 \r\n");
}

TEST(CouleursBureau, BorderOfALook)
{
    // With white, blue 236 gives 239.8, rounded to F0, green 169 gives 186.2, or BA, and red 0
    // gives 51, or 33.
    EXPECT_EQ(bordurelook(0xECA900, 0), 0xF0BA33);
    // With black, 80 per cent of each component is left: 188.8 becomes BD and 135.2 becomes 87.
    EXPECT_EQ(bordurelook(0xECA900, 1), 0xBD8700);
}
