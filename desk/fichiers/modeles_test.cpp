#include "desk/fichiers/modeles.h"

#include "script/compiler/syntaxe.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class Modeles : public ::testing::Test
{
protected:
    void SetUp() override { Vexo::initsyntaxe(); }
};

} // namespace

TEST_F(Modeles, DefaultTemplateOfEighteenLines)
{
    const std::string t = modeledefaut();
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 17);
    EXPECT_EQ(t.substr(0, 9), "!\t-------");
    EXPECT_NE(t.find("\r\nSUBROUTINE(0)\r\n\tMENUBAR(B,0,0,1)\r\n\tWINDOW(F,2,V1)\r\n"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 36), "SUBROUTINE(1)\r\n\tCALL(B,0)\r\nENDSUB(A)");
    // Stored, its keywords are tokens.
    const std::string f = ecrirefichiermodele(t);
    EXPECT_NE(f.find("\r\n#31#(0)\r\n"), std::string::npos);
    EXPECT_NE(f.find("\t#43#(A,800,400)"), std::string::npos);
}

TEST_F(Modeles, RoundTripWithAFirstKeywordSpelledOut)
{
    const std::string texte = "WINDOW(A,300,200)\r\n\tLABEL(A,1)\r\n";
    const std::string f = ecrirefichiermodele(texte);
    EXPECT_EQ(f.find("WINDOW(A"), f.find("\r\n") + 2); // the first keyword stays spelled out
    EXPECT_NE(f.find("\t#44#(A,1)"), std::string::npos);
    EXPECT_EQ(lirefichiermodele(f), texte);
    // The first line: the length plus 2 between blanks.
    const std::size_t n = f.size() - f.find("\r\n") - 2;
    EXPECT_EQ(f.substr(0, f.find("\r\n")), " " + std::to_string(n) + " ");
}

TEST_F(Modeles, AFileCutShortGivesWhatIsThere)
{
    EXPECT_EQ(lirefichiermodele(" 500 \r\nx = 1\r\n"), "x = 1");
    EXPECT_EQ(lirefichiermodele(" 7 \r\nab\r\ncdefgh"), "ab\r\nc");
    EXPECT_EQ(lirefichiermodele("texte"), "");
    EXPECT_EQ(lirefichiermodele(" 0 \r\nabc"), "");
}
