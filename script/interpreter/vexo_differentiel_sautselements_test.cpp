// LOOP E whose last number alone reads array elements (`LOOP(E, 1, 1, 1,
// pris[c])`, the redrawing of a draw that fell on a box already taken)
// runs from its decoded statement, and in the passes of its loop, exactly
// as from its bytes: the same state at the end and at every watch.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/vexo_sautsboucles.h"

namespace
{

class DifferentielSautsElements : public essais::EssaiSurveilleMem<2>
{
};

bool sautelements(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::lettreboucle && (e.court & Vexo::rapide::sautelements) != 0;
}

// Draws redrawn while they fall on a box taken, to a bookmark (set, not
// set) or to the loop's start; indices out of bounds on either side,
// fractional, from a local, of two bounds; elements holding NaN, an
// infinity, -0 and fractions on either side of 0; numbers before the
// element (the flag saying how they add up, a mode and a bookmark worked
// out); the array's kind changing under it (MEM(3) on w); the last pass
// closing the loop as it jumps; the statement outside a loop, in a called
// script, and ending the run (what reading the element leaves).
TEST_F(DifferentielSautsElements, DernierNombreElement)
{
    const std::string tirage = "TABLE(A, p, 9)\nq = 5\nLOOP(A, 40)\nLOOP(F, 1)\nq = MOD((q * 7) + 3, 23)\n"
                               "c = MOD(q, 10)\ns = s + 1\n";
    const std::vector<std::vector<std::string>> programmes = {
        {tirage + "LOOP(E, 1, 1, 1, p[c])\np[c] = 1\nn = n + 1\nIF(J, n = 9)\nEXITLOOP(A)\nENDLOOP(A)\n"},
        {tirage + "LOOP(E, 0, 2, 1, p[c])\np[c] = MOD(s, 3)\nENDLOOP(A)\n"},
        // A bookmark not set, past 32, the loop's start.
        {tirage + "LOOP(E, 1, 1, 4, p[c])\np[c] = 1\nLOOP(E, 0, 0, 40, p[c - 1])\nm = m + 1\nENDLOOP(A)\n"},
        {tirage + "LOOP(E, 1, 1, 0, (p[c] * 2) - 1)\nj = MOD(c + 3, 10)\np[j] = MOD(c, 2)\nENDLOOP(A)\n"},
        // Out of bounds: above, below, then both when fractional.
        {"TABLE(A, p, 9)\nLOOP(A, 20)\nc = c + 1\nLOOP(E, 0, 1, 0, p[c])\nn = n + 1\nENDLOOP(A)\n"},
        {"TABLE(A, p, 9)\nc = 4.7\nLOOP(A, 12)\nc = c - 0.9\nLOOP(E, 0, 2, 0, p[c] + 1)\nn = n + "
         "1\nENDLOOP(A)\n"},
        {"TABLE(A, g, 4, 3)\nLOOP(A, 6)\nk = k + 1\nj = MOD(k, 5)\ng[j, 1] = MOD(k, 2)\nLOOP(E, 1, 1, 0, "
         "g[k, "
         "1])\nn = n + 1\nENDLOOP(A)\n"},
        {"TABLE(A, p, 9)\nV3 = 11\nLOOP(A, 14)\nV3 = V3 - 1\nj = MOD(V3, 10)\np[j] = V3\nLOOP(E, 1, 2, 0, "
         "p[V3])\nn = n + V3\nENDLOOP(A)\n"},
        // NaN, infinities, -0, fractions.
        {"TABLE(A, p, 9)\nz = 0\np[1] = 0 / z\np[2] = 1 / z\np[3] = z * -1\np[4] = 0.5\np[5] = -0.99\n"
         "p[6] = -1 / z\np[7] = -1\nLOOP(A, 9)\nk = k + 1\nLOOP(E, 0, 1, 0, p[k])\nn = n + k\nENDLOOP(A)\n"},
        {"TABLE(A, p, 9)\nz = 0\np[1] = 0 / z\np[3] = z * -1\nLOOP(A, 9)\nk = k + 1\nLOOP(E, 1, 1, 0, k, "
         "p[k])\nn = n + k\nENDLOOP(A)\n"},
        // Numbers before it, the flag, mode and bookmark worked out.
        {"TABLE(A, p, 9)\nLOOP(A, 9)\nLOOP(F, 3)\nk = k + 1\nj = MOD(k * 3, 10)\np[j] = MOD(k, 2)\n"
         "LOOP(E, MOD(k, 2), MOD(k, 4), 3, k > 2, V2, p[k])\nn = n + 1\nENDLOOP(A)\n"},
        {"TABLE(A, p, 9)\nLOOP(A, 9)\nk = k + 1\np[k] = k - 4\nLOOP(E, 0, 1, 0, k < 5, MOD(k, 3) = 0, "
         "p[k - 1])\nn = n + 1\nENDLOOP(A)\n"},
        // Elements among the numbers before the last: the byte path's.
        {"TABLE(A, p, 9)\np[2] = 1\nLOOP(A, 9)\nk = k + 1\nLOOP(E, 1, 1, 0, p[k], k)\nLOOP(E, p[2], 1, 0, "
         "k)\nLOOP(E, 0, 1, 0, p[k], p[k + 1])\n"
         "LOOP(E, 0, 1, 0, p[k + 1], p[k])\nn = n + 1\nENDLOOP(A)\n"},
        // A named variable before it whose kind changes (MEM(3) on w).
        {"TABLE(A, p, 9)\nw = 1\nLOOP(A, 6)\nk = k + 1\nq = MEM(k)\nLOOP(E, 0, 1, 0, w, p[k])\nn = n + "
         "1\nENDLOOP(A)\n"},
        // The array's kind changed between two passes.
        {"TABLE(A, w, 9)\nLOOP(A, 6)\nk = k + 1\nw[k] = k - 3\nq = MEM(k)\nLOOP(E, 1, 0, 0, w[k])\nn = n + "
         "1\nENDLOOP(A)\n"},
        // The last pass closes the loop where it would jump.
        {"TABLE(A, p, 9)\np[0] = 1\nLOOP(A, 3)\nLOOP(E, 1, 1, 0, p[0])\nn = n + 1\nENDLOOP(A)\nx = n\n"},
        // Outside a loop; in a called script inside its caller's loop.
        {"TABLE(A, p, 3)\np[1] = 1\nLOOP(E, 1, 1, 0, p[1])\nx = 1\n"},
        {"TABLE(A, p, 3)\nLOOP(A, 5)\nLOOP(F, 2)\nt = t + 1\nj = MOD(t, 3)\np[j] = 1\nCALL(A, 20, "
         "1)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nu = u + 1\ni = MOD(u, 4)\nLOOP(E, 1, 1, 2, p[i])\nv = v + 1\nENDSUB(A)\n"},
        // Ending on the statement.
        {"TABLE(A, p, 3)\np[2] = 1\nLOOP(A, 3)\nLOOP(E, 0, 1, 0, p[2])\n"},
        {"TABLE(A, p, 3)\np[2] = 0.25\nLOOP(E, 0, 1, 0, V1, -p[2])\n"},
    };
    const int decodes = essais::deuxcheminsgenres(programmes, sautelements, essais::memchangegenre);
    // Each LOOP E above whose last number alone reads elements, in each of
    // the three runs.
    EXPECT_GE(decodes, 3 * 20);
}

// Counted among what may act outside the engine as their handler is: as
// many, in the passes and on the decoded statement (a loop of three
// passes), as the same loops whose LOOP E reads the element's value from a
// variable.
TEST_F(DifferentielSautsElements, ComptesEvenements)
{
    for (const char* passes : {"60", "3"}) {
        const std::string debut = std::string("TABLE(A, p, 9)\nq = 5\nLOOP(A, ") + passes +
                                  ")\nLOOP(F, 1)\nq = MOD((q * 7) + 3, 23)\nc = MOD(q, 10)\nd = p[c]\n";
        const std::string fin = "p[c] = 1\nk = MOD(c + 5, 10)\np[k] = 0\nENDLOOP(A)\n";
        const std::string programmes[] = {debut + "LOOP(E, 1, 1, 1, p[c])\n" + fin,
                                          debut + "LOOP(E, 1, 1, 1, d)\n" + fin};
        uint64_t comptes[2] = {};
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(essais::compiler({programmes[k]}), 0);
            const uint64_t avant = Vexo::evenementsexternes;
            lancer();
            comptes[k] = Vexo::evenementsexternes - avant;
            EXPECT_EQ(Vexo::etatexec, 0);
        }
        EXPECT_EQ(comptes[0], comptes[1]) << passes;
        EXPECT_GT(comptes[0], 3u) << passes;
    }
}

// The passes run the loop of draws, its LOOP E among their steps; the watch
// falls on each of its statements in turn and sees the same state.
TEST_F(DifferentielSautsElements, PassesEtVeille)
{
    const std::string boucle = "TABLE(A, p, 99)\nq = 59\nLOOP(A, 40000)\nLOOP(F, 1)\n"
                               "q = MOD((q * 75) + 74, 65537)\nc = MOD(q, 100)\ns = s + 1\n"
                               "LOOP(E, 1, 1, 1, p[c])\np[c] = 1\nk = MOD((c * 7) + s, 100)\np[k] = 0\n"
                               "k = MOD(k + 31, 100)\np[k] = 0\nn = n + c\nENDLOOP(A)\n";
    bool passes = false;
    const std::string d = essais::deuxchemins([&] {
        ASSERT_EQ(essais::compiler({boucle}), 0);
        essais::EssaiSurveilleMem<2>::lancer();
        passes = essais::enpasses();
    });
    EXPECT_EQ(d, "");
    EXPECT_TRUE(passes);
    surveillerchaqueenonce({boucle}, 9);
}

} // namespace
