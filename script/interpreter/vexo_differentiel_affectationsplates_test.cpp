// Plain assignments run by the run loop (`destination = operand (op
// operand)...`, the operands read without the evaluator) change nothing a
// program observes: a first operand that is a literal, a negative or
// fractional one, a named variable (one whose kind changes under the run,
// one never written), a local, each followed by none or more operators of
// every kind; into a named variable and into a local; between calls and
// text statements, which keep them on the run loop. Worked-out expressions
// into a local likewise: one that names no place (the local's place left),
// a named variable, a local or an element last. The same state on both
// paths at the end, and at every watch whichever statement it falls on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

class DifferentielAffectationsPlates : public essais::EssaiSurveilleMem<2>
{
};

// The script the loops call: its number doubled, back in the caller's V0.
const char* const double2 = "SUBROUTINE(1)\nRETURN(A, 0, V1 * 2)\nENDSUB(A)\n";

bool plate(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::affectation;
}

TEST_F(DifferentielAffectationsPlates, PremiersOperandesDeChaqueGenre)
{
    const std::vector<std::vector<std::string>> programmes = {
        // Straight on: each first operand, alone and followed by operators; w's kind
        // changed by MEM(3) between two reads of it.
        {"w = 2\nx = w\ny = 5\nV1 = 3\nz = V1\ny = -2.5\nq = MEM(3)\nx = w\nx = w + 1\n"
         "y = 0.5 * w - V1\nz = V1 - w / 4\nV2 = w\nV3 = 7 + V1 * w\nV4 = inconnue\n"
         "V5 = inconnue + 1\nr = V2 + V3 + V4 + V5\n"},
        // In a loop kept on the run loop by a call and a text statement, indented.
        {"w = 1\nk = 0\nLOOP(A, 5)\n\tCALL(A, 20, 1, k)\n\tx = V0\n\ty = 7\n\tz = w + V0\n"
         "\tV1 = x\n\ts = s + V1 * 2 - y\n\tn$(T, s)\n\tk = k + 1\n\tq = MEM(k)\n\tw = w\nENDLOOP(A)\n",
         double2},
        // The destination a local, read before an operand that replaces what it leaves.
        {"w = 4\nV1 = 2\nV1 = V1\nV2 = w\nV3 = 1.25\nV3 = V3 + w - V1\nq = MEM(3)\nV4 = w * V3\n"
         "t = V4 + V3\n"},
    };
    const int plates = essais::deuxcheminsgenres(programmes, plate);
    EXPECT_GT(plates, 0);
}

TEST_F(DifferentielAffectationsPlates, ExpressionsDansUneLocale)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 14\nTABLE(A, t, 5)\nt[2] = 9\nV1 = FIX((14 - w) / 12)\nV2 = (3 + 4) * 2\nx = V2\n"
         "V3 = MIN(V1, 12)\nV4 = t[2] + 1\nV5 = -V3 * 2\nV6 = 1 + t[V2 - 12]\nq = MEM(3)\n"
         "V7 = FIX((V1 + 2) / w)\nV8 = (w * 2) + 1\nV9 = MOD(V4, 4) + MIN(2, 3)\n"},
        {"k = 0\nLOOP(A, 4)\n\tCALL(A, 20, 1, k)\n\tV1 = (V0 * 3) + 1\n\tV2 = FIX(V1 / 2)\n"
         "\tV3 = MAX(V2, k)\n\tn$(T, V3)\n\tk = k + 1\nENDLOOP(A)\n",
         double2},
    };
    const int calculees = essais::deuxcheminsgenres(
        programmes, [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::affectationcalculee; });
    EXPECT_GT(calculees, 0);
}

TEST_F(DifferentielAffectationsPlates, SurveillanceSurChaqueEnonce)
{
    surveillerpartout(
        {{"w = 1\ni = 0\nLOOP(G, 1)\n\tCALL(A, 20, 1, i)\n\tx = V0\n\ty = 3\n\tV1 = x\n"
          "\tz = V1 + w - 2\n\tn$(T, z)\n\tw = i\nENDLOOP(F, 100000, 1, i)\n",
          double2},
         {"w = 1\ni = 0\nLOOP(G, 1)\n\tCALL(A, 20, 1, i)\n\tV1 = (2 + 3) * 4\n\tV2 = MIN(V1, w)\n"
          "\tV3 = FIX(V0 / 3) + w\n\tn$(T, V3)\nENDLOOP(F, 100000, 1, i)\n",
          double2}},
        12);
}

} // namespace
