#include "common/liredeclarations.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>

namespace
{

using Module1::liredeclarations;
using Module1::tabcmdutil;

std::string fixture(const char* nom)
{
    QFile f(QString(TARVO_TESTDATA) + "/" + nom);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// The position just after the mark and count lines.
std::size_t apresEntete(const std::string& donnees)
{
    const std::size_t premiere = donnees.find('\n');
    return donnees.find('\n', premiere + 1) + 1;
}

class CommonDeclarations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (auto& ligne : tabcmdutil)
            for (auto& champ : ligne)
                champ = "ancien";
    }
};

TEST_F(CommonDeclarations, ReadsThreeScriptsWorkFile)
{
    // Mark 0, three scripts: declarations for columns 2 and 3, then the scripts.
    const std::string donnees = fixture("programme3.txt");
    ASSERT_FALSE(donnees.empty());
    std::size_t position = apresEntete(donnees);
    liredeclarations(donnees, position, 3);

    EXPECT_EQ(tabcmdutil[0][2], "DESSINE");
    std::string declaration = "A|20|1|1|1|Taille|0"; // letter A of script 20, V1 a number
    for (int v = 2; v <= 9; ++v)
        declaration += "|0|0||0";
    EXPECT_EQ(tabcmdutil[1][2], declaration);
    EXPECT_EQ(tabcmdutil[2][2], ""); // "#"
    EXPECT_EQ(tabcmdutil[26][2], "");
    EXPECT_EQ(tabcmdutil[0][3], "");       // a plain script
    EXPECT_EQ(tabcmdutil[3][3], "C|30|3"); // blanks around the text are trimmed
    EXPECT_EQ(tabcmdutil[0][1], "");       // column 1 is cleared, not read
    EXPECT_EQ(tabcmdutil[0][4], "");
    EXPECT_EQ(tabcmdutil[0][64], "");
    EXPECT_EQ(tabcmdutil[0][65], "ancien"); // only columns 0..64 are cleared

    // The file is left at the first script's length line.
    EXPECT_EQ(donnees.substr(position, 5), " 19 \r");
}

TEST_F(CommonDeclarations, OneScriptReadsNothing)
{
    const std::string donnees = " 0 \r\n 1 \r\n 9 \r\nEND(0)\r\n\r\nfin\r\n";
    std::size_t position = apresEntete(donnees);
    const std::size_t avant = position;
    liredeclarations(donnees, position, 1);
    EXPECT_EQ(position, avant);
    EXPECT_EQ(tabcmdutil[0][2], "");
    EXPECT_EQ(tabcmdutil[5][0], "");
}

TEST_F(CommonDeclarations, ShortFileLeavesTheRestEmpty)
{
    std::string donnees = " 0 \r\n 40 \r\n 3 \r\nABC\r\n 200 \r\nxyz";
    std::size_t position = apresEntete(donnees);
    liredeclarations(donnees, position, 40);
    EXPECT_EQ(tabcmdutil[0][2], "ABC");
    EXPECT_EQ(tabcmdutil[1][2], "xyz");
    EXPECT_EQ(tabcmdutil[2][2], "");
    EXPECT_EQ(tabcmdutil[0][39], "");
    EXPECT_EQ(position, donnees.size());

    position = apresEntete(donnees);
    liredeclarations(donnees, position, 2000000000); // a damaged count ends too
    EXPECT_EQ(tabcmdutil[0][2], "ABC");
}

TEST_F(CommonDeclarations, ColumnsBeyondTheTableAreSkipped)
{
    std::string donnees = " 0 \r\n 67 \r\n";
    for (int c = 2; c <= 67; ++c)
        for (int r = 0; r < 27; ++r) {
            const std::string champ = r == 0 ? "S" + std::to_string(c) : "#";
            donnees += " " + std::to_string(champ.size()) + " \r\n" + champ + "\r\n";
        }
    donnees += " 9 \r\n";
    std::size_t position = apresEntete(donnees);
    liredeclarations(donnees, position, 67);
    EXPECT_EQ(tabcmdutil[0][64], "S64");
    EXPECT_EQ(tabcmdutil[0][65], "S65");
    EXPECT_EQ(donnees.substr(position), " 9 \r\n");
}

TEST(TableDeclarations, TextsAreMadeAtTheFirstWriteOnly)
{
    Module1::TableDeclarations t;
    // Reading and emptying a table not made make nothing.
    EXPECT_EQ(t.lire(0, 2), "");
    EXPECT_EQ(t.lire(26, 65), "");
    t.vider(0, 64);
    EXPECT_FALSE(t.faite());

    t[3][5] = "CINQ";
    t[0][65] = "fin";
    ASSERT_TRUE(t.faite());
    EXPECT_EQ(t.lire(3, 5), "CINQ");
    EXPECT_EQ(t.lire(3, 4), "");

    // A copy has texts of its own.
    Module1::TableDeclarations copie = t;
    EXPECT_EQ(copie.lire(3, 5), "CINQ");
    copie[3][5] = "autre";
    EXPECT_EQ(t.lire(3, 5), "CINQ");
    t.vider(0, 64);
    EXPECT_EQ(t.lire(3, 5), "");
    EXPECT_EQ(t.lire(0, 65), "fin"); // beyond the columns emptied
    EXPECT_EQ(copie.lire(3, 5), "autre");
    int lignes = 0;
    for (auto& ligne : copie)
        lignes += ligne[5].empty() ? 0 : 1;
    EXPECT_EQ(lignes, 1);
}

// In a process of its own (the tests above make the table): reading the
// declarations of plain scripts, every field empty, makes no texts.
TEST(TableDeclarationsDeathTest, PlainScriptsMakeNoTexts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::string donnees = " 0 \r\n 3 \r\n";
            for (int c = 2; c <= 3; ++c)
                for (int r = 0; r < 27; ++r)
                    donnees += r % 2 ? " 1 \r\n#\r\n" : " 0 \r\n\r\n";
            std::size_t position = apresEntete(donnees);
            Module1::videdeclarations();
            liredeclarations(donnees, position, 3);
            std::exit(!tabcmdutil.faite() && tabcmdutil.lire(0, 2).empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
