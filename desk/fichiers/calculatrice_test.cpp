#include "desk/fichiers/calculatrice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Module1;

namespace
{

// Plays the keys ("0".."9", ".", "%", "C", "+", "-", "X", "/", "=") after
// the panel opened; answers the display after each key.
std::vector<std::string> jouer(const std::vector<std::string>& touches)
{
    Calculatrice c;
    c.reinit();
    std::vector<std::string> vus;
    for (const std::string& t : touches) {
        if (t.size() == 1 && t[0] >= '0' && t[0] <= '9')
            c.chiffre(t[0] - '0');
        else if (t == ".")
            c.separateur();
        else if (t == "%")
            c.pourcent();
        else if (t == "C")
            c.effacer();
        else
            c.operation(t);
        vus.push_back(c.affichage);
    }
    return vus;
}

} // namespace

TEST(Calculatrice, KeysAndDisplays)
{
    struct Cas {
        std::vector<std::string> touches, affichages;
    };
    const Cas cas[] = {
        {{"1", "2", ".", "5", ".", "7"}, {"1,", "12,", "12,", "12,5", "12,5", "12,57"}},
        {{"1", "2", "+", "3", "=", "2", "="}, {"1,", "12,", "12,", "3,", "15", "2,", "2"}},
        {{"7", "/", "0", "="}, {"7,", "7,", "0,", "7,"}}, // no division by zero, no message
        {{"-", "5"}, {"-0,", "-5,"}},
        {{"5", "0", "X", "1", "0", "%", "="}, {"5,", "50,", "50,", "1,", "10,", "0,1", "5"}},
        {{"3", "-", "-", "4", "="}, {"3,", "3,", "-", "-4,", "7"}},
        {{"9", "+", "1", "C", "2", "+", "3", "="}, {"9,", "9,", "1,", "0,", "2,", "2,", "3,", "5"}},
        {{"1", ".", "5", "X", "2", "="}, {"1,", "1,", "1,5", "1,5", "2,", "3"}},
        // After the percent key a further number and operator compute as
        // usual: the percent's pending product takes the new number.
        {{"5", "0", "X", "1", "0", "%", "5", "=", "+", "1", "="},
         {"5,", "50,", "50,", "1,", "10,", "0,1", "5,", "250", "250", "1,", "251"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(jouer(c.touches), c.affichages) << ::testing::PrintToString(c.touches);
}

TEST(Calculatrice, OpeningKeepsTheOperands)
{
    Calculatrice c;
    c.reinit();
    c.chiffre(4);
    c.operation("+");
    c.reinit();
    EXPECT_EQ(c.affichage, "0,");
    EXPECT_EQ(c.op1, "4,");
    EXPECT_EQ(c.nbop, 0);
    EXPECT_EQ(c.operateur, " ");
}
