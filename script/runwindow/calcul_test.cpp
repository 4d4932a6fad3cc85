// The calculator's arithmetic on display texts, key by key.
#include "script/runwindow/calcul.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

using Vexo::Calcul;

// Presses the keys (captions separated by blanks, "." the comma key, a
// number typed digit by digit) and answers the display.
std::string taper(Calcul& c, const std::string& touches)
{
    std::istringstream flux(touches);
    // The first character decides: "200" is pressed as three digits, while "-" is passed on as an
    // operator and never as part of a number.
    for (std::string t; flux >> t;) {
        if (t == "C")
            c.annuler();
        else if (t == ".")
            c.virgule();
        else if (t == "%")
            c.pourcent();
        else if (t[0] >= '0' && t[0] <= '9')
            for (char d : t)
                c.chiffre(std::string(1, d));
        else
            c.operation(t);
    }
    return c.affichage;
}

// Each row starts from a fresh reset and checks only the final display. The trailing comma tells
// the two kinds of text apart: "12," is still as typed, "3" is a calculated result. The rows also
// fix less obvious results, such as "00," for two zeros, a doubled minus that counts once at the
// start, and "7," after a division by zero.
TEST(Calcul, KeySequences)
{
    const struct {
        const char* touches;
        const char* affichage;
    } cas[] = {
        {"", "0,"},
        {"1", "1,"},
        {"1 2", "12,"},
        {"1 2 . 5", "12,5"},
        {"0 0", "00,"},
        {"1 . . 5", "1,5"},
        {"-", "-0,"},
        {"- 5", "-5,"},
        {"- - 5", "-5,"},
        {"1 + 2 X", "3"},
        {"1 + 2 X 3 =", "9"},
        {"5 X - 3 =", "-15"},
        {"5 - - 3 =", "8"},
        {"7 / 0 =", "7,"},
        {"200 + 10 % =", "20"},
        {"5 % + 3 =", "3,05"},
        {"5 0 %", "0,5"},
        {"1 / 3 =", "0,333333333333333"},
        {"2 X 3 = =", "6"},
        {"2 X 3 = 4", "4,"},
        {"2 X 3 = 4 + 1 =", "5"},
        {". 5 + 1 =", "1,5"},
        {"5 + % % 2 =", "2,"},
        {"1 + 2 = C", "0,"},
    };
    for (const auto& k : cas) {
        Calcul c;
        // A new Calcul has an empty last-key state; the reset sets it to "NONE" as the CALCULATOR
        // instruction does.
        c.reinit();
        EXPECT_EQ(taper(c, k.touches), k.affichage) << k.touches;
    }
}

// Cancel empties both operands to "0"; the reset keeps them.
TEST(Calcul, CancelAgainstReset)
{
    Calcul c;
    c.reinit();
    // Leaves the result "15" as first operand and the typed text "8," as second, so the checks can
    // tell a kept operand from an emptied one.
    taper(c, "7 + 8 =");
    c.reinit();
    EXPECT_EQ(c.affichage, "0,");
    EXPECT_EQ(c.operande1, "15");
    EXPECT_EQ(c.operande2, "8,");
    EXPECT_EQ(c.operationattente, " ");
    taper(c, "C");
    EXPECT_EQ(c.operande1, "0");
    EXPECT_EQ(c.operande2, "0");
    EXPECT_EQ(c.derniereentree, "NONE");
}

// Checks the two conversions apart from the keys. The refused texts cover each way to fail: no
// digit at all, a second comma, and a word that textecalcul itself can write.
TEST(Calcul, DisplayTextsAndNumbers)
{
    const struct {
        const char* texte;
        std::optional<double> nombre;
    } lus[] = {{"12,", 12},
               {"00,", 0},
               {",5", 0.5},
               {"-5,", -5},
               {"3,05", 3.05},
               {"1,5E+20", 1.5e20},
               {"-2,5E-07", -2.5e-7},
               {"", std::nullopt},
               {",", std::nullopt},
               {"-", std::nullopt},
               {"-,", std::nullopt},
               {"1,2,3", std::nullopt},
               {"Infini", std::nullopt}};
    // Comparing the optionals checks both whether a number was found and its exact value.
    for (const auto& l : lus)
        EXPECT_EQ(Vexo::nombrecalcul(l.texte), l.nombre) << l.texte;
    EXPECT_EQ(Vexo::textecalcul(6), "6");
    EXPECT_EQ(Vexo::textecalcul(0.25), "0,25");
    EXPECT_EQ(Vexo::textecalcul(-15), "-15");
    // Every finite text written reads back.
    for (double v : {1e20, 1.5e-7, 123456789012345.0, -0.001})
        EXPECT_EQ(Vexo::nombrecalcul(Vexo::textecalcul(v)), v) << v;
}

} // namespace
