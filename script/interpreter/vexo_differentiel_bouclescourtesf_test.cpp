// A LOOP G around one assignment of plain operands, closed by the ENDLOOP F
// right after it, whose limit and step read neither the destination nor
// the loop's variable, runs all its passes at once from the decoded forms:
// the same state as the bytes alone leave, at the end and at every watch,
// for every count LOOP G starts from, limits and steps of each kind
// (literals, variables, locals, expressions, MOD; NaN, infinite,
// fractional, 0, negative, beyond what the passes run at once), the
// variable named or a local of a called block, variables of another kind
// or that hold no number, loops around it down to the depth limit.
#include <gtest/gtest.h>

#include <regex>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/vexo_bouclecourtef.h"

namespace
{

class DifferentielBouclesCourtesF : public essais::EssaiSansNombre
{
};

// Each start, limit and step around each shape of assignment, in the main
// script (the variable j named, holding no number before the loop, read by
// the assignment or its destination; then the same loop again, j holding
// the count it was left) and the same in a called block, its variables all
// locals. Whole starts stepped by 1 or -1 up to fractional limits, to the
// last count the passes run at once and one past it, at the edges of the
// 32-bit whole numbers and beyond them. The rows whose count never reaches its limit (NaN,
// infinite) end at the second watch.
TEST_F(DifferentielBouclesCourtesF, ChaqueLimiteEtChaquePas)
{
    const struct {
        const char *debut, *limite, *pas;
    } boucles[] = {
        {"1", "4", "1"},
        {"1", "1", "1"},
        {"1", "0", "1"},
        {"5", "1", "1"},
        {"1", "n", "1"},
        {"1", "-n", "-1"},
        {"1", "V1", "1"},
        {"1", "MOD(n, 4) + 1", "1"},
        {"1", "n * 2 - 1", "V1"},
        {"2.5", "7", "0.5"},
        {"0", "1", "0.1"},
        {"1", "4", "0"},
        {"1", "n", "n - 3"},
        {"4", "1", "-1"},
        {"4", "-2.5", "-V1"},
        {"1", "40000", "1"},
        {"1", "16384", "1"},
        {"1", "0 * 1 / 0", "1"},
        {"1", "4", "0 * 1 / 0"},
        {"0 * 1 / 0", "4", "1"},
        {"1", "1 / 0", "1"},
        {"1", "-1 / 0", "1"},
        {"1", "4", "1 / 0"},
        {"1E+300", "1E+301", "1"},
        {"n", "MOD(V1 * 7, n) + 2", "MOD(n, 2)"},
        {"-3", "-0.5", "1"},
        {"3", "-0.5", "-1"},
        {"-3", "2.5", "V1 - 1"},
        {"0", "16384", "1"},
        {"1", "16384.5", "1"},
        {"16384", "0", "-1"},
        {"-8192", "0.9999999999999991", "1"},
        {"8192", "-0.9999999999999991", "-1"},
        {"2147483646", "2147483647.5", "1"},
        {"2147483646", "2147483649", "1"},
        {"-2147483648", "-2147483646", "1"},
        {"-2147483647", "-2147483648.5", "-1"},
        {"0.5", "3", "1"},
        {"5", "1.5", "-1"},
        {"1E+300", "1E+300", "-1"},
    };
    const char* affectations[] = {
        "s = s + j",     "s = j - s", "s = s * j",     "s = s / 2",
        "s = s * 2 - j", "s = n",     "s = 3",         "s = j / 2 + s - V1 * 0.5",
        "j = j + 10",    "s = q + j", "s = -s + j",    "s = -j",
        "q = s * 2",     "j = s + 1", "s = q * 2 + s", "s = s - j * 2 + q",
    };
    for (const auto& b : boucles)
        for (const char* affectation : affectations) {
            const std::string boucle = std::string("LOOP(G, ") + b.debut + ")\n" + affectation +
                                       "\nENDLOOP(F, " + b.limite + ", " + b.pas + ", j)\n";
            std::string locale = boucle;
            for (const auto& [nom, v] : {std::pair{"s", "V3"}, {"j", "V4"}, {"n", "V5"}, {"q", "V6"}})
                locale = std::regex_replace(locale, std::regex(std::string("\\b") + nom + "\\b"), v);
            deuxchemins(
                {"n = 3\ns = 2\nV1 = 2\n" + boucle + "t = s\nr = j\n" + boucle +
                     "CALL(A, 20, 1, 2, 3)\nu = V0\n",
                 "SUBROUTINE(1)\nV3 = 1.5\nV5 = V2\n" + locale + "RETURN(A, 0, V3 + V4)\nENDSUB(A)\n"});
        }
}

// The destination, an operand, the variable or the limit's variable of
// another kind than a number (each kind that MEM(3) gives w), or a
// variable that holds no number (MEM(4)): on both paths alike, the byte
// path sets the status or reads 0.
TEST_F(DifferentielBouclesCourtesF, VariablesDUnAutreGenre)
{
    const std::vector<std::string> programmes = {
        "w = 1\nq = MEM(3)\nLOOP(G, 1)\ns = s + j\nENDLOOP(F, 3, 1, w)\n",
        "w = 1\nq = MEM(3)\nLOOP(G, 1)\nw = w + 1\nENDLOOP(F, 3, 1, j)\n",
        "w = 1\nq = MEM(3)\nLOOP(G, 1)\nw = s + 1\nENDLOOP(F, 3, 1, j)\n",
        "w = 1\nq = MEM(3)\nLOOP(G, 1)\ns = s + w\nENDLOOP(F, 3, 1, j)\n",
        "w = 3\nq = MEM(3)\nLOOP(G, 1)\ns = s + j\nENDLOOP(F, w, 1, j)\n",
        "w = 3\nq = MEM(3)\nLOOP(G, 1)\ns = s + j\nENDLOOP(F, 5, w - 2, j)\n",
        "w = 3\nq = MEM(3)\nLOOP(G, 1)\ns = s + j\nENDLOOP(F, w * 2, 1, j)\n",
        "w = 5\nq = MEM(4)\nLOOP(G, 1)\ns = s + w\nENDLOOP(F, 3, 1, w)\nr = w\n",
        "w = 5\nq = MEM(4)\nLOOP(G, 1)\nw = w + 1\nENDLOOP(F, 3, 1, j)\nr = w\n",
        "w = 5\nq = MEM(4)\nLOOP(G, 1)\ns = s + j\nENDLOOP(F, w + 3, 1, j)\nr = j\n",
        "w = 5\nq = MEM(4)\nLOOP(G, 2)\ns = w - s\nENDLOOP(F, 4, 1, w)\nr = w\n",
        "w = 5\nq = MEM(4)\nLOOP(G, 1)\ns = s + 1\nENDLOOP(F, 0, 1, w)\n",
        "w = 5\nq = MEM(4)\nLOOP(G, 1)\ns = s + 1\nENDLOOP(F, 7, 0, w)\n",
        "w = 5\nq = MEM(4)\nLOOP(G, 1)\ns = s * 2\nENDLOOP(F, 3, 1, w)\n",
        "w = 5\nq = MEM(4)\nLOOP(G, 1)\ns = s * 2 + 1\nENDLOOP(F, 3, 1, w)\n",
    };
    chaquegenre(programmes);
}

// Loops around the loop, down to the depth limit and past it (the LOOP G
// beyond it sets the status), the loop as the last statement of a script
// and of a block, and the loop in a block called from an outer loop.
TEST_F(DifferentielBouclesCourtesF, BouclesAutour)
{
    for (const int n : {1, 2, 29, 30, 31}) {
        deuxchemins({dansdesboucles(n, "LOOP(G, 1)\ns = s * 2 + j\nENDLOOP(F, 3, 1, j)\n")});
    }
    deuxchemins({"LOOP(G, 1)\ns = s + j\nENDLOOP(F, 5, 1, j)"});
    deuxchemins(
        {"CALL(A, 20, 1, 4)\nr = V0 + s\n", "SUBROUTINE(1)\nLOOP(G, 1)\ns = s + V2\nENDLOOP(F, V1, 1, V2)"});
    deuxchemins(
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) + 1)\ns = s + V0\nENDLOOP(F, 40, 1, i)\n",
         "SUBROUTINE(1)\nV3 = 0\nV2 = 1\nLOOP(G, 1)\nV3 = V3 + V2\nENDLOOP(F, V1, 1, V2)\nRETURN(A, 0, V3)\n"
         "ENDSUB(A)\n"});
}

// The whole state at every watch, the same on both paths, whichever
// statement the 65,536th is: the statements before the program shift it
// over a whole pass of its outer loop; the loop's counts make the watch
// fall inside it, on its LOOP (its count a literal, a variable, a local),
// on its ENDLOOP.
TEST_F(DifferentielBouclesCourtesF, SurveillanceSurChaqueEnonce)
{
    surveillerpartout(
        {{"i = 1\nLOOP(G, 1)\nj = 1\nLOOP(G, 1)\ns = s + j\nENDLOOP(F, MOD(i, 4) + 1, 1, j)\n"
          "ENDLOOP(F, 1000000, 1, i)\n"},
         {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) + 1)\ns = s + V0\nENDLOOP(F, 1000000, 1, i)\n",
          "SUBROUTINE(1)\nV3 = 0\nV2 = 1\nLOOP(G, 1)\nV3 = V3 + V2\nENDLOOP(F, V1, 1, V2)\nRETURN(A, 0, V3)\n"
          "ENDSUB(A)\n"},
         {"LOOP(A, 1000000)\nLOOP(G, 1)\ns = s + 0.5\nENDLOOP(F, 7000, 1, j)\nLOOP(G, 1)\ns = s - j\n"
          "ENDLOOP(F, 1, -0.5, j)\nLOOP(G, 1)\nk = k + 1\nENDLOOP(F, 0, 0, k)\nENDLOOP(A)\n"},
         {"k = 1\nLOOP(A, 1000000)\nLOOP(G, k)\ns = s + 0.5\nENDLOOP(F, 3, 1, j)\nLOOP(G, -k)\ns = s - j\n"
          "ENDLOOP(F, -2, -1, j)\nENDLOOP(A)\n"},
         {"LOOP(A, 1000000)\nCALL(A, 20, 1, 2)\nENDLOOP(A)\n",
          "SUBROUTINE(1)\nLOOP(G, V1)\nV3 = V3 + V2\nENDLOOP(F, 4, 1, V2)\nRETURN(A, 0, V3)\nENDSUB(A)\n"}},
        14);
}

// MEM(6) sets the escape flag, as a function that acts may.
double arreter(double x)
{
    if (x == 6)
        Vexo::escprg = 1;
    return x;
}

// A count whose function sets the escape flag: the run stops after the
// LOOP, before any pass, on both paths alike (of LOOP A's short loop too).
TEST_F(DifferentielBouclesCourtesF, CompteQuiArreteLaCourse)
{
    Vexo::installerfonction(Vexo::Instr::MEM, arreter);
    deuxchemins({"LOOP(G, MEM(6) - 5)\ns = s + j\nENDLOOP(F, 4, 1, j)\nr = s\n"});
    deuxchemins({"LOOP(A, MEM(6) - 3)\ns = s + 2\nENDLOOP(A)\nr = s\n"});
}

// Which LOOP G the decoding marks: the one of one assignment of plain
// operands closed by the ENDLOOP F right after it into a named variable or
// a local, its limit and step of literals, variables, locals or
// expressions of neither the destination nor the variable, without
// elements or functions that act.
TEST_F(DifferentielBouclesCourtesF, BouclesMarquees)
{
    const struct {
        const char* source;
        bool marquee;
    } cas[] = {
        {"LOOP(G, 1)\ns = s + j\nENDLOOP(F, 4, 1, j)\n", true},
        {"LOOP(G, 1)\ns = s + j\nENDLOOP(F, MOD(i, 4) + 1, 1, j)\n", true},
        {"LOOP(G, 1)\ns = s + j\nENDLOOP(F, n, -k, j)\n", true},
        {"LOOP(G, 1)\nV3 = V3 + V2\nENDLOOP(F, V1, 1, V2)\n", true},
        {"LOOP(G, 1)\nV3 = V3 + V2\nENDLOOP(F, V1 * n, V4, V2)\n", true},
        {"LOOP(G, 1)\nj = j + 1\nENDLOOP(F, 9, 2, j)\n", true},
        {"LOOP(G, 1)\ns = s + j\nENDLOOP(F, s, 1, j)\n", false},
        {"LOOP(G, 1)\ns = s + j\nENDLOOP(F, j + 1, 1, j)\n", false},
        {"LOOP(G, 1)\ns = s + j\nENDLOOP(F, 4, -s, j)\n", false},
        {"LOOP(G, 1)\ns = s + j\nENDLOOP(F, 4, MOD(3, s), j)\n", false},
        {"LOOP(G, 1)\ns = s + j\nENDLOOP(F, -j, 1, j)\n", false},
        {"LOOP(G, 1)\ns = s + j\nENDLOOP(F, 1 + MOD(-s, 3), 1, j)\n", false},
        {"LOOP(G, 1)\ns = s + j\nENDLOOP(F, 4, 2 * -j, j)\n", false},
        {"LOOP(G, 1)\nV3 = V3 + V2\nENDLOOP(F, 5 - -V3, 1, V2)\n", false},
        {"LOOP(G, 1)\nV3 = V3 + V2\nENDLOOP(F, V3, 1, V2)\n", false},
        {"LOOP(G, 1)\nV3 = V3 + V2\nENDLOOP(F, V2 * 2, 1, V2)\n", false},
        {"LOOP(G, 1)\nV3 = V3 + V2\nENDLOOP(F, 5, V1 - V3, V2)\n", false},
        {"LOOP(G, 1)\ns = s + j\nENDLOOP(F, MEM(5) + 1, 1, j)\n", false},
        {"LOOP(G, MEM(5))\ns = s + j\nENDLOOP(F, 4, 1, j)\n", false},
        {"TABLE(A, t, 3)\nLOOP(G, 1)\ns = s + j\nENDLOOP(F, t[1], 1, j)\n", false},
        {"TABLE(A, t, 3)\nLOOP(G, 1)\ns = s + j\nENDLOOP(F, 4, 1, t[1])\n", false},
        {"LOOP(G, 1)\ns = s + j\nt = t + 1\nENDLOOP(F, 4, 1, j)\n", false},
        {"LOOP(G, 1)\ns = MOD(s, 7) + 1\nENDLOOP(F, 4, 1, j)\n", false},
        {"LOOP(G, 1)\ns = s + 1\nENDLOOP(A)\n", false},
        {"LOOP(A, 3)\ns = s + 1\nENDLOOP(F, 4, 1, j)\n", false},
        {"LOOP(D)\ns = s + 1\nENDLOOP(F, 4, 1, j)\n", false},
    };
    for (const auto& c : cas) {
        lancer({c.source});
        const int32_t tete = Vexo::adressescript(10);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        ASSERT_NE(f, nullptr) << c.source;
        bool marquee = false;
        for (const Vexo::Enonce& e : f->enonces)
            marquee = marquee || (e.aux == Vexo::rapide::boucleFcourte &&
                                  (e.sorte == Vexo::Sorte::loopG || e.sorte == Vexo::Sorte::loopA ||
                                   e.sorte == Vexo::Sorte::loopD));
        EXPECT_EQ(marquee, c.marquee) << c.source;
    }
}

} // namespace
