// A LOOP A around one assignment of plain operands, closed by the ENDLOOP A
// right after it, runs all its passes at once from the decoded forms: the
// same state as the bytes alone leave, at the end and at every watch, for
// every count LOOP A takes (fractional, negative, 0, NaN, beyond what the
// passes run at once), operands of each kind, the destination and the
// operands of another kind, locals of a called block, loops around it and
// down to the depth limit. ENDLOOP F of worked-out numbers into a variable
// or a local, read and written directly, the same.
#include <gtest/gtest.h>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/vexo_bouclecourte.h"

namespace
{

class DifferentielBouclesCourtes : public essais::EssaiSansNombre
{
};

// Every count LOOP A may be given, around each shape of assignment: one
// operand, each operator with a literal, a variable and a local, the
// destination read back or not, five terms and more, a variable that holds
// no number yet, the count read from a variable, a local or an expression, NaN and
// infinite counts (runs that end at the second watch).
TEST_F(DifferentielBouclesCourtes, ChaqueCompteAutourDeChaqueAffectation)
{
    const char* comptes[] = {"0",   "1", "2",  "3",         "4",  "10",    "2.7",       "-3",   "-0.5",
                             "0.4", "n", "V1", "n * 2 - 1", "-n", "40000", "0 * 1 / 0", "1 / 0"};
    const char* affectations[] = {
        "s = s * 3",
        "s = s + 1",
        "s = s - n",
        "s = s / 2",
        "s = n",
        "s = V1 * s",
        "s = s + V1",
        "V2 = V2 * V1",
        "V2 = s - V2",
        "s = 1 - s",
        "s = s * 2 + n - 1 / 4",
        "s = s + n + V1 - 1 + s",
        "s = s + n + V1 - 1 + s * 0.5 - 2",
        "s = q",
        "q = q + 1",
        "s = -s + n",
    };
    for (const char* compte : comptes)
        for (const char* affectation : affectations) {
            const std::string bloc = std::string("SUBROUTINE(1)\nV2 = 1.5\nLOOP(A, ") + compte + ")\n" +
                                     affectation + "\nENDLOOP(A)\nRETURN(A, 0, V2)\nENDSUB(A)\n";
            const std::string principal = std::string("n = 3\ns = 2\nV1 = 2\nLOOP(A, ") + compte + ")\n" +
                                          affectation + "\nENDLOOP(A)\nt = s\nCALL(A, 20, 1, 3)\n" +
                                          "CALL(A, 20, 1, -1.25)\nr = V0\n";
            deuxchemins({principal, bloc});
        }
}

// The destination or an operand of another kind than a number (each kind
// that MEM(3) gives w), the kind changed before the loop or in the loop
// around it: the byte path sets the status, on both paths alike.
TEST_F(DifferentielBouclesCourtes, VariablesDUnAutreGenre)
{
    const std::vector<std::string> programmes = {
        "w = 1\nq = MEM(3)\nLOOP(A, 4)\nw = w + 1\nENDLOOP(A)\n",
        "w = 1\nq = MEM(3)\nLOOP(A, 4)\ns = s + w\nENDLOOP(A)\n",
        "w = 1\nLOOP(A, 3)\nLOOP(A, 4)\ns = w * 2\nENDLOOP(A)\nq = MEM(s - 1)\nENDLOOP(A)\n",
        "w = 1\nLOOP(A, 3)\nLOOP(A, 2)\nw = w + 1\nENDLOOP(A)\nq = MEM(w)\nENDLOOP(A)\n",
    };
    chaquegenre(programmes);
}

// A variable that holds no number (read as 0 until a number is written
// into it) as the destination, an operand, both.
TEST_F(DifferentielBouclesCourtes, VariablesSansNombre)
{
    for (const char* affectation : {"w = w + 1", "s = s + w", "w = 2", "w = s - w", "s = w"})
        deuxchemins(
            {std::string("w = 5\ns = 1\nq = MEM(4)\nLOOP(A, 3)\n") + affectation + "\nENDLOOP(A)\nr = w\n"});
}

// Loops around the loop, down to the depth limit and past it (the LOOP
// beyond it sets the status), and the loop as the last statement of a
// script and of a block.
TEST_F(DifferentielBouclesCourtes, BouclesAutour)
{
    for (const int n : {1, 2, 29, 30, 31}) {
        deuxchemins({dansdesboucles(n, "LOOP(A, 3)\ns = s * 2 + 1\nENDLOOP(A)\n")});
    }
    deuxchemins({"LOOP(A, 5)\ns = s + 2\nENDLOOP(A)"});
    deuxchemins({"CALL(A, 20, 1, 4)\nr = V0 + s\n", "SUBROUTINE(1)\nLOOP(A, V1)\ns = s * 2\nENDLOOP(A)"});
}

// The whole state at every watch, the same on both paths, whichever
// statement the 65,536th is: the statements before the program shift it
// over a whole pass of its outer loop; the loop's counts make the watch
// fall inside it, on its LOOP, on its ENDLOOP.
TEST_F(DifferentielBouclesCourtes, SurveillanceSurChaqueEnonce)
{
    surveillerpartout(
        {{"LOOP(A, 1000000)\nk = k + 1\nLOOP(A, MOD(k, 5))\ns = s + k\nENDLOOP(A)\nENDLOOP(A)\n"},
         {"LOOP(A, 1000000)\nk = k + 1\nCALL(A, 20, 1, MOD(k, 4) + 1, 1.5)\ns = s + V0\nENDLOOP(A)\n",
          "SUBROUTINE(1)\nV3 = 1\nLOOP(A, V1)\nV3 = V3 * V2\nENDLOOP(A)\nRETURN(A, 0, V3)\nENDSUB(A)\n"}},
        14);
}

// ENDLOOP F of numbers worked out, into a named variable or a local: a
// step of 0, fractional steps, a limit read from a
// variable, a local or an expression, the innermost loop another script's
// (the variable then gets 0), no loop at all, a variable that holds no
// number, the limit's variable or the loop's of another kind.
TEST_F(DifferentielBouclesCourtes, FinsDeBoucleDeNombresCalcules)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"n = 3\nLOOP(G, 0)\ns = s + j\nENDLOOP(F, n, 1, j)\nr = j\n"},
        {"n = 1\nLOOP(G, 0.1)\ns = s + j\nENDLOOP(F, n + 0, 0.2, j)\nr = j\n"},
        {"n = 3\nz = 0\nLOOP(G, 2)\ns = s + 1\nENDLOOP(F, n, z, j)\nr = j\n"},
        {"n = 5\nENDLOOP(F, n - 1, 1, j)\nr = j\n"},
        {"CALL(A, 20, 1, 4)\nr = s\n",
         "SUBROUTINE(1)\nLOOP(G, 1)\ns = s + V2\nENDLOOP(F, V1 + 1, 1, V2)\nLOOP(G, 5)\ns = s + V3\n"
         "ENDLOOP(F, 1, -V1 / 2, V3)\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 4, 1, i)\n",
         "SUBROUTINE(1)\nq = q + 1\nk = 7\nENDLOOP(F, V1 + 2, 1, k)\nr = k\nENDSUB(A)\n"},
        {"w = 5\nn = 3\nq = MEM(4)\nLOOP(G, 1)\ns = s + 1\nENDLOOP(F, n, 1, w)\nr = w\n"},
        {"w = 5\nn = 3\nLOOP(G, 1)\ns = s + 1\nq = MEM(s)\nENDLOOP(F, n, 1, w)\nr = w\n"},
        {"w = 5\nLOOP(G, 1)\ns = s + 1\nq = MEM(s)\nENDLOOP(F, w + 1, 1, j)\nr = j\n"},
    };
    for (const uint8_t g : {5, 8, 9, 3}) {
        genre = g;
        for (const auto& p : programmes)
            deuxchemins(p);
    }
}

// Which LOOP A the decoding marks: the one of one assignment of plain
// operands closed by the ENDLOOP A right after it, not a loop of two
// statements, of an expression, of a count that calls a function that
// acts, closed by another ENDLOOP, nor LOOP D or G.
TEST_F(DifferentielBouclesCourtes, BouclesMarquees)
{
    const struct {
        const char* source;
        bool marquee;
    } cas[] = {
        {"LOOP(A, 3)\ns = s + 1\nENDLOOP(A)\n", true},
        {"LOOP(A, n)\ns = s * n - 1\nENDLOOP(A)\n", true},
        {"LOOP(A, 3)\ns = s + 1\nt = t + 1\nENDLOOP(A)\n", false},
        {"LOOP(A, 3)\ns = MOD(s, 7) + 1\nENDLOOP(A)\n", false},
        {"LOOP(A, MEM(5))\ns = s + 1\nENDLOOP(A)\n", false},
        {"LOOP(A, 3)\ns = s + 1\nENDLOOP(B, r)\n", false},
        {"LOOP(A, 3)\ns = s + 1\nENDLOOP(C)\n", false},
        {"LOOP(G, 1)\ns = s + 1\nENDLOOP(A)\n", false},
        {"LOOP(D)\ns = s + 1\nENDLOOP(A)\n", false},
    };
    for (const auto& c : cas) {
        lancer({c.source});
        const int32_t tete = Vexo::adressescript(10);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        ASSERT_NE(f, nullptr) << c.source;
        bool marquee = false;
        for (const Vexo::Enonce& e : f->enonces)
            marquee = marquee || (e.sorte == Vexo::Sorte::loopA && e.aux == Vexo::rapide::boucleAcourte);
        EXPECT_EQ(marquee, c.marquee) << c.source;
    }
}

} // namespace
