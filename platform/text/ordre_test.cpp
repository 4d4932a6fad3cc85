#include "platform/text/ordre.h"

#include <gtest/gtest.h>

TEST(Cp1252, NaturalOrderCountsDigitRunsByValue)
{
    const struct {
        const char* a;
        const char* b;
        int signe;
    } cas[] = {
        {"Projet2", "Projet10", -1},
        {"Projet10", "Projet11", -1},
        {"projet2", "PROJET10", -1}, // case does not count
        {"Projet10", "Projet10", 0},
        {"a9b", "a10a", -1},
        {"a10b", "a10a", 1},
        {"Projet", "Projet1", -1},  // a name before the longer ones it begins
        {"Projet02", "Projet2", 1}, // one value: fewer leading zeros first
        {"Projet007", "Projet8", -1},
        {"12345678901234567890", "9", 1}, // runs longer than any integer
        {"\xE9t\xE9"
         "2",
         "\xC9T\xC9"
         "10",
         -1},                 // accented letters through the table
        {"Jeu_1", "JeuA", 1}, // "_" after the letters, as folder listings have it
        {"", "", 0},
        {"", "a", -1},
    };
    for (const auto& c : cas) {
        const int r = cp1252::compareNatural(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.signe) << c.a << " / " << c.b;
        const int inverse = cp1252::compareNatural(c.b, c.a);
        EXPECT_EQ((inverse > 0) - (inverse < 0), -c.signe) << c.b << " / " << c.a;
    }
}

// Sorted lists compare letters in lower case: "[" and "_" before them.
TEST(Cp1252, NaturalOrderInLowerCaseForSortedLists)
{
    EXPECT_LT(cp1252::compareNatural("Nimbus Sans [UKWN]", "Nimbus Sans Narrow", true), 0);
    EXPECT_GT(cp1252::compareNatural("Nimbus Sans [UKWN]", "Nimbus Sans Narrow"), 0);
    EXPECT_LT(cp1252::compareNatural("Jeu_1", "JeuA", true), 0);
    EXPECT_LT(cp1252::compareNatural("projet2", "Projet10", true), 0);
}
