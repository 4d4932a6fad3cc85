/*
 * Guards the instruction list against changes that would alter the codes held by saved programs.
 * The static checks in the header prove the codes dense; these tests pin chosen keywords to
 * literal numbers and check the look-up in both directions.
 */
#include "start/motscles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Module1;

TEST(MotsCles, TableOf191DistinctUpperCaseKeywords)
{
    // A keyword listed twice would make the set smaller than the table.
    std::set<std::string_view> distincts(tabmotscles.begin(), tabmotscles.end());
    EXPECT_EQ(distincts.size(), 191u);
    for (std::string_view m : tabmotscles) {
        ASSERT_FALSE(m.empty());
        for (char c : m)
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << m;
    }
}

TEST(MotsCles, CodesOfKnownKeywords)
{
    // Programs on disk hold these numbers: the list must keep them.
    const struct {
        int code;
        Instr instr;
        const char* mot;
    } cas[] = {{0, Instr::ENT, "ENT"},
               {30, Instr::SQRN, "SQRN"},
               {31, Instr::SUBROUTINE, "SUBROUTINE"},
               {33, Instr::CALL, "CALL"},
               {43, Instr::WINDOW, "WINDOW"},
               {44, Instr::LABEL, "LABEL"},
               {84, Instr::WINDOWFORM, "WINDOWFORM"},
               {129, Instr::VEXODESK, "VEXODESK"},
               {164, Instr::BORDER, "BORDER"},
               {187, Instr::ENDSUB, "ENDSUB"},
               {190, Instr::VOCAL, "VOCAL"}};
    // The rows take in both ends of the list, 0 and 190, and the border between functions and
    // instructions, 30 and 31.
    for (const auto& c : cas) {
        EXPECT_EQ(tabmotscles[c.code], c.mot);
        EXPECT_EQ(codemotcle(c.mot), c.code);
        EXPECT_EQ(octetinstr(c.instr), c.code);
        EXPECT_EQ(motcle(c.instr), c.mot);
    }
}

TEST(MotsCles, LookUpIgnoresCaseAndAnswers32000WhenUnknown)
{
    EXPECT_EQ(codemotcle("subroutine"), 31);
    EXPECT_EQ(codemotcle("EndSub"), 187);
    EXPECT_EQ(codemotcle("vocal"), 190);
    // The whole word must match: a longer word or a leading blank finds nothing.
    EXPECT_EQ(codemotcle("VOCALE"), 32000);
    EXPECT_EQ(codemotcle(""), 32000);
    EXPECT_EQ(codemotcle(" CALL"), 32000);
}
