/*
 * Runs a table of names through nomvalide, once as a plain name and once as a name kept in a list
 * file, and compares both answers with the row's.
 */
#include "common/nomvalide.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(NomValide, NamesThatCanBecomeFiles)
{
    struct Cas {
        const char* nom;
        // The two differ only for a comma or a double quote: "un, deux" is true, then false.
        bool seul, liste;
    };
    const Cas cas[] = {
        {"jeu", true, true},
        {" Mes jeux ", true, true},
        {"\xE9t\xE9 2024", true, true}, // Windows-1252 letters
        {"a.b.bin", true, true},
        {"...", true, true},
        {"", false, false},
        {"   ", false, false},
        {".", false, false},
        {" .. ", false, false},
        {"a\\b", false, false},
        {"a/b", false, false},
        {"c:", false, false},
        {"a\tb", false, false},
        {"a\r\nb", false, false},
        {"a\x7F", false, false},
        {"un, deux", true, false},
        {"le \"grand\"", true, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(nomvalide(c.nom), c.seul) << c.nom;
        EXPECT_EQ(nomvalide(c.nom, true), c.liste) << c.nom;
    }
}
