// The CALLs D, E, F and G that the passes decide into blocks that hold
// returns on a condition (RETURN C of one plain number, D of a literal code
// and two plain numbers, G of two locals compared with literals), anywhere
// among plain assignments and assignments of worked-out values, run from
// their decoded statements exactly as from their bytes: the same state at
// the end, at every watch whichever statement it falls on, and whichever
// kind MEM gives a variable that a return or an assignment reads.
#include <gtest/gtest.h>

#include "script/compiler/stockscripts.h"
#include "script/interpreter/essaisdifferentiels.h"

namespace
{

// Runs that never end are stopped at the second watch; `regarder` replaces
// that watch when set.
class DifferentielAppelsSiRetours : public essais::EssaiSurveilleMem<2>
{
};

// Blocks whose returns lie first, last, between assignments, two in a row,
// alone; that go back on 0 exactly (-0 out of a product, NaN out of 0 / 0
// never goes back on C), on each comparison of D (NaN compared: none holds
// but <>), on G of one or both locals; whose assignments are plain or
// worked out (MOD, FIX, a division by 0); a return that reads the named
// variable w, which MEM may make a text; and, beside them, a return of an
// expression (RETURN C of V1 - 4), which the passes do not take.
const char* const blocs =
    "SUBROUTINE(1)\ne = e + 1\nRETURN(D, 2, V1, 950)\ns = s + (V1 - 950)\nENDSUB(A)\n"
    "SUBROUTINE(2)\ne = e + 2\nRETURN(C, V1)\ns = s + FIX(1000 / V1)\nENDSUB(A)\n"
    "SUBROUTINE(3)\nRETURN(D, 4, V1, 5)\na = a + MOD(V1, 7)\nRETURN(C, V2)\nb = b + V2\nENDSUB(A)\n"
    "SUBROUTINE(4)\nc = c + V1\nRETURN(G, 1, V1 > 3, V2 < 2)\nRETURN(G, 0, V1 = 2, V2 >= 4)\nd = d + 1\n"
    "ENDSUB(A)\n"
    "SUBROUTINE(5)\ng = V1 / (V1 - V1)\nRETURN(D, 1, g, g)\nh = (0 - V1) * 0\nRETURN(C, h)\nk = k + 1\n"
    "ENDSUB(A)\n"
    "SUBROUTINE(6)\nRETURN(C, V1)\nRETURN(D, 5, V1, w)\nENDSUB(A)\n"
    "SUBROUTINE(7)\nx = x + V1\ny = y + 2\nRETURN(D, 3, w, V1)\nENDSUB(A)\n"
    "SUBROUTINE(9)\nRETURN(C, V1 - 4)\na = a + V1\nENDSUB(A)\n";

// Loops of ENDLOOP A and F with assignments before and after the calls,
// their last pass one whose calls hold and one whose calls do not (the
// count one more): D and F of each shape the passes decide into each
// block, several calls into blocks that hold returns in one loop, the
// number a block tests a named variable, a loop whose only assignments are
// those of the blocks (the raw value that a block that went back before
// any leaves), E and G of a called script into its own blocks (their locals
// the caller's), and a call into the block of an expression returned (the
// loop given back to the run loop).
const std::vector<std::vector<std::string>> programmes = {
    {"w = 3\nLOOP(A, 40)\ni = i + 1\nv = MOD(i * 37, 1000)\nCALL(D, 4, v, 900, 20, 1, v)\n"
     "CALL(D, 2, v, 50, 20, 2, v)\nt = v\nENDLOOP(A)\n",
     blocs},
    {"w = 3\nLOOP(A, 41)\ni = i + 1\nv = MOD(i * 37, 1000)\nCALL(D, 4, v, 900, 20, 1, v)\n"
     "CALL(D, 2, v, 50, 20, 2, v)\nt = v\nENDLOOP(A)\n",
     blocs},
    {"w = 3\nLOOP(A, 30)\ni = i + 1\nr = MOD(i, 3)\nCALL(F, 0, 20, 3, MOD(i, 2) = 0)\nCALL(D, 5, i, 0, 20, "
     "3, i, r)\n"
     "ENDLOOP(A)\n",
     blocs},
    {"w = 3\ni = 1\nLOOP(G, 1)\nu = MOD(i, 6)\nr = MOD(i, 5)\nCALL(D, 5, u, 0, 20, 4, u, r)\n"
     "CALL(F, 1, 20, 5, MOD(i, 3) = 0, i > 4)\nENDLOOP(F, 30, 1, i)\n",
     blocs},
    {"w = 3\nLOOP(A, 25)\ni = i + 1\nu = MOD(i, 5) - 2\nCALL(D, 0, MOD(i, 4), 0, 20, 6, u)\n"
     "CALL(D, 1, MOD(i, 3), 0, 20, 7, i)\nENDLOOP(A)\n",
     blocs},
    {"w = 3\nLOOP(A, 24)\ni = i + 1\nCALL(D, 0, MOD(i, 5), 0, 20, 5, i)\nCALL(F, 0, 20, 6, MOD(i, 4) = 0)\n"
     "ENDLOOP(A)\n",
     blocs},
    {"CALL(A, 20, 8)\ns = a + c + d + x\n",
     "SUBROUTINE(8)\ni = 0\nLOOP(A, 40)\ni = i + 1\nCALL(G, 1, 11, MOD(i, 3) = 0)\n"
     "CALL(E, 2, MOD(i, 11), 3, 12)\nENDLOOP(A)\nENDSUB(A)\n"
     "SUBROUTINE(11)\na = a + 1\nr = MOD(i, 2)\nRETURN(C, r)\nc = c + i\nENDSUB(A)\n"
     "SUBROUTINE(12)\nRETURN(D, 4, V0, 3)\nd = d + V0\nRETURN(C, d)\nx = x + 1\nENDSUB(A)\n"},
    {"w = 3\nLOOP(A, 20)\ni = i + 1\nCALL(D, 0, MOD(i, 4), 0, 20, 9, i)\nENDLOOP(A)\n", blocs},
    {"w = 2\nLOOP(A, 4)\nk = k + 1\nq = MEM(k) + q\ni = 0\nLOOP(G, 1)\nx = x + 1\n"
     "CALL(D, 0, MOD(i, 3), 2, 20, 6, i)\nCALL(D, 0, MOD(i, 2), 1, 20, 7, i)\nENDLOOP(F, 10, 1, i)\n"
     "ENDLOOP(A)\n",
     blocs},
    {"w = 3\ni = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 4), 0, 20, 7, i)\nCALL(D, 0, MOD(i, 5), 1, 20, 3, i, i)\n"
     "ENDLOOP(F, 30, 1, i)\n",
     blocs},
};

TEST_F(DifferentielAppelsSiRetours, BlocsQuiRetournentSousCondition)
{
    essais::deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    // The passes run the loops whose calls go into blocks that hold returns
    // of those shapes to their end; the one of a block that returns on an
    // expression is given back to the run loop.
    for (const std::size_t k : {0u, 2u, 4u, 5u})
        EXPECT_EQ(essais::finsdeboucles(programmes[k], 10),
                  std::vector<Vexo::Sorte>{Vexo::Sorte::endloopAcorps})
            << programmes[k][0];
    EXPECT_EQ(essais::finsdeboucles(programmes[6], 20), std::vector<Vexo::Sorte>{Vexo::Sorte::endloopAcorps});
    EXPECT_EQ(essais::finsdeboucles(programmes[7], 10), std::vector<Vexo::Sorte>{Vexo::Sorte::endloopA});
    for (const std::size_t k : {8u, 9u})
        EXPECT_EQ(essais::finsdeboucles(programmes[k], 10),
                  std::vector<Vexo::Sorte>{Vexo::Sorte::endloopFcorps})
            << programmes[k][0];
}

// Whichever statement the watch falls on: the call, its SUBROUTINE, each
// statement of its block up to the return that goes back, the statement
// after it.
TEST_F(DifferentielAppelsSiRetours, SurveillanceSurChaqueEnonce)
{
    surveillerpartout(
        {{"w = 3\nLOOP(A, 100000)\ni = i + 1\nv = MOD(i * 37, 1000)\nCALL(D, 4, v, 900, 20, 1, v)\n"
          "CALL(D, 2, v, 50, 20, 2, v)\nr = MOD(i, 3)\nCALL(D, 0, MOD(i, 4), 0, 20, 3, i, r)\nt = "
          "v\nENDLOOP(A)\n",
          blocs},
         {"w = 3\nLOOP(A, 100000)\ni = i + 1\nCALL(F, 0, 20, 4, MOD(i, 2) = 0)\n"
          "CALL(D, 1, MOD(i, 3), 0, 20, 7, i)\nCALL(F, 0, 20, 5, MOD(i, 5) = 0)\nENDLOOP(A)\n",
          blocs},
         {"CALL(A, 20, 8)\n", "SUBROUTINE(8)\nLOOP(A, 100000)\ni = i + 1\nCALL(G, 1, 11, MOD(i, 3) = 0)\n"
                              "CALL(E, 2, MOD(i, 11), 3, 12)\nENDLOOP(A)\nENDSUB(A)\n"
                              "SUBROUTINE(11)\na = a + 1\nr = MOD(i, 2)\nRETURN(C, r)\nc = c + i\nENDSUB(A)\n"
                              "SUBROUTINE(12)\nRETURN(D, 4, V0, 3)\nd = d + V0\nENDSUB(A)\n"}},
        14);
}

// MEM(3) giving w another kind, MEM(4) taking its number away, between the
// runs of an inner loop whose calls go into a block that writes w by a
// worked-out value and returns on it.
class DifferentielAppelsSiRetoursGenres : public essais::EssaiSansNombre
{
};

TEST_F(DifferentielAppelsSiRetoursGenres, VariableSansNombreOuDUnAutreGenre)
{
    const std::vector<std::string> scripts = {
        "w = 1\nLOOP(A, 6)\nk = k + 1\nq = MEM(k) + q\ni = 0\nLOOP(G, 1)\n"
        "CALL(D, 0, MOD(i, 4), 3, 20, 13, i)\nCALL(D, 0, MOD(i, 3), 2, 20, 14, i)\nENDLOOP(F, 12, 1, i)\n"
        "ENDLOOP(A)\n",
        "SUBROUTINE(13)\nw = FIX(V1 / 3) + 1\nRETURN(D, 2, w, 3)\nz = z + w\nENDSUB(A)\n"
        "SUBROUTINE(14)\nRETURN(D, 0, w, 2)\nu = u + w\nENDSUB(A)\n"};
    for (const uint8_t g : {5, 8, 9, 3}) {
        genre = g;
        deuxchemins(scripts);
    }
    EXPECT_EQ(essais::finsdeboucles(scripts, 10), std::vector<Vexo::Sorte>{Vexo::Sorte::endloopFcorps});
}

} // namespace
