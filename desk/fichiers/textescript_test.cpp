#include "desk/fichiers/textescript.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(TexteScript, BookmarksOfTheEditorLists)
{
    struct Cas {
        const char* texte;
        std::vector<std::string> titres;
    };
    const Cas cas[] = {
        {"x=1\r\n!?fin", {}},                             // the last line has no CR after it
        {"!?fin\r\nx=1", {"Fin"}},                        // the same bookmark followed by a line
        {"!?\t  \xE9tape 2\r\n", {"\xC9tape 2"}},         // TABs removed, trimmed, first letter upper
        {"!? un\r\na$=\"!?deux\"\r\n", {"Un", "Deux\""}}, // in a text literal too
        {"!?\r\n", {""}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(titressignets(c.texte), c.titres) << c.texte;
    const std::vector<Signet> s = signets("x\r\n!?\ta b\r\n");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].position, 3u);
    EXPECT_EQ(s[0].titre, "a b");
}

TEST(TexteScript, DataStatements)
{
    EXPECT_EQ(occurrences("DATA(1)\r\nDATA(2)\r\n\tDATA(3)", "DATA"), (std::vector<std::size_t>{0, 9, 19}));
    EXPECT_TRUE(occurrences("DATA 1", "DATA").empty());
}
