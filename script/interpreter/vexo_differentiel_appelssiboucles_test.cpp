// The CALLs D, E, F and G that the passes decide in loops that hold
// assignments of their own and in loops ended by ENDLOOP A, and into blocks
// of worked-out values, run from their decoded statements exactly as from
// their bytes: the same state at the end, at every watch whichever
// statement it falls on, and whichever kind MEM gives a variable the
// conditions and the blocks read.
#include <gtest/gtest.h>

#include "script/compiler/stockscripts.h"
#include "script/interpreter/essaisdifferentiels.h"

namespace
{

// Runs that never end are stopped at the second watch; `regarder` replaces
// that watch when set.
class DifferentielAppelsSiBoucles : public essais::EssaiSurveilleMem<2>
{
};

// Blocks of worked-out values and of plain assignments (MOD, FIX, a
// division by 0, -0 out of a product, a named variable that MEM may make a
// text read and written) into which the calls go.
const char* const blocs = "SUBROUTINE(1)\na = a + MOD(V1, 7)\nb = b + 1\nENDSUB(A)\n"
                          "SUBROUTINE(2)\nc = c + FIX(w / 3) * V0\nw = w + 0\nENDSUB(A)\n"
                          "SUBROUTINE(3)\nd = d + V1\nENDSUB(A)\n"
                          "SUBROUTINE(4)\ne = (0 - V1) * 0\ng = V1 / (V1 - V1)\nENDSUB(A)\n"
                          "SUBROUTINE(9)\nRETURN(C, V1 - 4)\na = a + V1\nENDSUB(A)\n";

// Loops of ENDLOOP A and F with assignments before and after the calls,
// held at the loop's last pass and not (its count one more), into blocks
// of worked-out values, of plain assignments and of a return (given back
// to the run loop); the last assignment run a loop's before a call that
// held, or that call's block's; an assignment in a branch (the loop left
// to the run loop); E and G of a called block into its own script's blocks
// of worked-out values; a missing script; a kind that MEM(3) changes
// between two runs of an inner loop.
TEST_F(DifferentielAppelsSiBoucles, AppelsDecidesDansLesBouclesAffectees)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 6\nLOOP(A, 30)\ni = i + 1\nCALL(D, 0, MOD(i, 4), 0, 20, 1, i)\nt = i * 2\nENDLOOP(A)\n", blocs},
        {"w = 6\nLOOP(A, 31)\ni = i + 1\nCALL(D, 0, MOD(i, 4), 0, 20, 1, i)\nt = i * 2\nENDLOOP(A)\n", blocs},
        {"w = 6\nLOOP(A, 20)\ni = i + 1\nCALL(F, 0, 20, 2, MOD(i, 5) = 0)\nENDLOOP(A)\n", blocs},
        {"w = 6\nLOOP(A, 21)\ni = i + 1\nCALL(F, 0, 20, 2, MOD(i, 5) = 0)\nENDLOOP(A)\n", blocs},
        {"LOOP(A, 25)\ni = i + 1\nCALL(D, 2, i, 10, 20, 3, i)\nCALL(D, 5, i, 20, 20, 4, i)\nENDLOOP(A)\n",
         blocs},
        {"w = 6\ni = 1\nLOOP(G, 1)\nx = x + i\nCALL(F, 1, 20, 2, MOD(i, 3) = 0, i > 4)\n"
         "CALL(D, 4, MOD(i, 7), 4, 20, 1, -i)\nENDLOOP(F, 30, 1, i)\n",
         blocs},
        {"w = 6\nLOOP(A, 24)\ni = i + 1\nCALL(D, 0, MOD(i, 4), 0, 20, 9, i)\nCALL(F, 0, 20, 2, i > 20)\n"
         "ENDLOOP(A)\n",
         blocs},
        {"w = 6\nLOOP(A, 20)\ni = i + 1\nIF(C, MOD(i, 3) = 0)\nc = c + 1\nENDIF(A)\n"
         "CALL(D, 0, MOD(i, 4), 0, 20, 1, i)\nENDLOOP(A)\n",
         blocs},
        {"CALL(A, 20, 5)\ns = a + b + c\n",
         "SUBROUTINE(5)\ni = 0\nLOOP(A, 40)\ni = i + 1\nCALL(G, 1, 6, MOD(i, 3) = 0)\n"
         "CALL(G, 0, 7, MOD(i, 5) = 0, MOD(i, 7) = 0)\nCALL(E, 2, MOD(i, 11), 3, 8)\nENDLOOP(A)\nENDSUB(A)\n"
         "SUBROUTINE(6)\na = a + MOD(i, 100)\nENDSUB(A)\nSUBROUTINE(7)\nb = b + 1\nENDSUB(A)\n"
         "SUBROUTINE(8)\nc = c + MOD(i, 11) + V0\nENDSUB(A)\n"},
        {"LOOP(A, 20)\ni = i + 1\nCALL(D, 0, MOD(i, 4), 9, 90, 1, i)\nENDLOOP(A)\n", blocs},
        {"w = 2\nLOOP(A, 4)\nk = k + 1\nq = MEM(k) + q\ni = 0\nLOOP(G, 1)\nx = x + 1\n"
         "CALL(D, 0, MOD(i, 3), 2, 20, 2, i)\nENDLOOP(F, 10, 1, i)\nENDLOOP(A)\n",
         blocs},
    };
    essais::deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    // The passes run the loops whose calls go into blocks of worked-out
    // values and of plain assignments to their end; the one of a block that
    // holds a return is given back to the run loop.
    for (const std::size_t k : {0u, 2u, 4u})
        EXPECT_EQ(essais::finsdeboucles(programmes[k], 10),
                  std::vector<Vexo::Sorte>{Vexo::Sorte::endloopAcorps})
            << programmes[k][0];
    EXPECT_EQ(essais::finsdeboucles(programmes[8], 20), std::vector<Vexo::Sorte>{Vexo::Sorte::endloopAcorps});
    EXPECT_EQ(essais::finsdeboucles(programmes[6], 10), std::vector<Vexo::Sorte>{Vexo::Sorte::endloopA});
    surveillerpartout(
        {{"w = 6\nLOOP(A, 100000)\ni = i + 1\nCALL(D, 0, MOD(i, 4), 0, 20, 1, i)\nt = i * 2\n"
          "CALL(F, 0, 20, 2, MOD(i, 5) = 0)\nENDLOOP(A)\n",
          blocs},
         {"CALL(A, 20, 5)\n", "SUBROUTINE(5)\nLOOP(A, 100000)\ni = i + 1\nCALL(G, 1, 6, MOD(i, 3) = 0)\n"
                              "CALL(E, 2, MOD(i, 11), 3, 8)\nENDLOOP(A)\nENDSUB(A)\n"
                              "SUBROUTINE(6)\na = a + MOD(i, 100)\nENDSUB(A)\n"
                              "SUBROUTINE(8)\nc = c + MOD(i, 11) + V0\nENDSUB(A)\n"}},
        12);
}

} // namespace
