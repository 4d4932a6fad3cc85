// Statements that read their numbers in one sweep leave the same state from
// the decoded forms as from the bytes alone, after every statement: CHOICE's
// numeric letters over lists of literals and lists with other operands, and
// the all-or-any tests of RETURN G, ENDLOOP D, CALL F and G, and IF, over
// comparisons with a literal mixed with numbers of other shapes.
#include "script/instructions/essaisdeuxchemins.h"

namespace
{

class Lectures : public essaisinstr::DeuxChemins<>
{
protected:
    static void comparer(const std::vector<std::string>& scripts)
    {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins(scripts, compile), "") << scripts[0];
        EXPECT_EQ(compile, 0) << scripts[0];
    }
};

// Every numeric letter, its mode running below, through and past the list:
// lists of literals (negative, fractional), and lists where a variable, an
// expression or a local stands among or after the literals; the destination
// a variable, a local and an element.
TEST_F(Lectures, ChoixDansUneListe)
{
    const std::string listes[] = {
        "10, 20, 30, 40", "-3, 2.5, 0, 1 / 0", "10, x, 30", "10, 20, x", "10, 20, x * 2", "x, 7", "1, 2, V2",
    };
    const std::string lettres[] = {"C, MOD(i, 6) - 1", "D, i, 15",    "E, i, 2.5",
                                   "F, i, 0, 25",      "G, i, 5, 30", "H"};
    for (const std::string& lettre : lettres) {
        for (const std::string& liste : listes) {
            const std::string choix = "CHOICE(" + lettre + ", ";
            comparer({"TABLE(A, t, 3)\nx = 12\ni = -2\nLOOP(G, 1)\n" + choix + "v, " + liste +
                          ")\ns = s + v\n" + choix + "t[1], " + liste +
                          ")\nCALL(A, 20, 1, i, 3)\nENDLOOP(F, 6, 1, i)\n",
                      "SUBROUTINE(1)\n" + choix + "V3, " + liste + ")\ns = s + V3 * 2\nENDSUB(A)\n"});
        }
    }
}

// The tests of numbers after a flag, each flag: comparisons of a local, a
// variable and a literal with a literal, together with a plain number and
// an expression that is no such comparison (a variable that holds no number
// by then: vexo_differentiel_comparaisons_test.cpp).
TEST_F(Lectures, ToutOuUnDesNombres)
{
    const std::string nombres[] = {
        "V1 = 0, r < 0",          "V1 > 2, 1",          "0, V1 <= 1",
        "V1 >= 2, MOD(V1, 2)",    "2.5 = 2.5, V1 <> 3", "V1 < 3, w = 0",
        "r > -1, V1 - 2, V1 = 1",
    };
    for (const std::string& n : nombres) {
        for (const std::string drapeau : {"0", "1"}) {
            const std::string test = drapeau + ", " + n;
            comparer({"w = 0\nr = 0\nLOOP(A, 3)\nCALL(A, 20, 1, 4)\nCALL(G, " + drapeau + ", 2, " + n +
                          ")\nENDLOOP(A)\nIF(" + (drapeau == "1" ? "A, " : "B, ") + n +
                          ")\nr = r * 2\nENDIF(A)\n",
                      "SUBROUTINE(1)\nRETURN(G, " + test +
                          ")\nr = r + V1\nV1 = V1 - 1\nLOOP(D)\nV1 = V1 - 1\n"
                          "ENDLOOP(D, 1, V1 > -2, " +
                          n + ")\nCALL(F, " + drapeau + ", 20, 2, " + n +
                          ")\nIF(C, V1 > -3)\nCALL(B, 1, V1)\nENDIF(A)\nENDSUB(A)\nSUBROUTINE(2)\nr = r + "
                          "10\nENDSUB(A)\n"});
        }
    }
}

} // namespace
