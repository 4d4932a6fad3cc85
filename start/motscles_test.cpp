#include "start/motscles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Module1;

TEST(MotsCles, TableOf191DistinctUpperCaseKeywords)
{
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
    const struct {
        int code;
        const char* mot;
    } cas[] = {{0, "ENT"},      {30, "SQRN"},    {31, "SUBROUTINE"}, {33, "CALL"},
               {43, "WINDOW"},  {44, "LABEL"},   {84, "WINDOWFORM"}, {129, "VEXODESK"},
               {164, "BORDER"}, {187, "ENDSUB"}, {190, "VOCAL"}};
    for (const auto& c : cas) {
        EXPECT_EQ(tabmotscles[c.code], c.mot);
        EXPECT_EQ(codemotcle(c.mot), c.code);
    }
}

TEST(MotsCles, LookUpIgnoresCaseAndAnswers32000WhenUnknown)
{
    EXPECT_EQ(codemotcle("subroutine"), 31);
    EXPECT_EQ(codemotcle("EndSub"), 187);
    EXPECT_EQ(codemotcle("vocal"), 190);
    EXPECT_EQ(codemotcle("VOCALE"), 32000);
    EXPECT_EQ(codemotcle(""), 32000);
    EXPECT_EQ(codemotcle(" CALL"), 32000);
}
