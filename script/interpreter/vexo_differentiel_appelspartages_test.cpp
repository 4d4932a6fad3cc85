// Many conditional calls (CALL D of a literal script, E and G of blocks
// that call themselves) taking turns, more of them than the run loop keeps
// a place for each: three or more share one, and each is found again after
// the others, exactly as the bytes make it. The same state at the end, the
// locals as each call left them (read back by VARIABLE A), at the depth
// limit, and at every watch whichever statement it falls on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

class DifferentielAppelsPartages : public essais::EssaiSurveilleMem<2>
{
};

// Script 20: `blocs` blocks, the odd ones a greatest common divisor that
// calls itself by CALL E until its V2 is 0 (RETURN C), the even ones a
// count down by CALL G until V1 is not above 0 (RETURN D), each adding to
// a named variable on each level.
std::string blocsrecursifs(int blocs)
{
    std::string s;
    for (int k = 1; k <= blocs; ++k) {
        const std::string n = std::to_string(k);
        s += "SUBROUTINE(" + n + ")\n";
        if (k % 2 == 1)
            s += "e = e + " + n + "\nRETURN(C, V2)\nV3 = MOD(V1, V2)\nCALL(E, 1, V2, 0, " + n + ", V2, V3)\n";
        else
            s += "V1 = V1 - 1\nc = c + V1\nRETURN(D, 3, V1, 0)\nCALL(G, 1, " + n + ", 1)\n";
        s += "ENDSUB(A)\n";
    }
    return s;
}

// Script 10: a loop of `passes` that calls each block in turn by its own
// CALL D (some of whose comparisons do not hold), then reads the called
// script's V1 back; the count-down blocks start from twice a number below
// `profond`, plus 1.
std::string appelant(int blocs, int passes, int profond)
{
    std::string s = "LOOP(A, " + std::to_string(passes) +
                    ")\ni = i + 1\n"
                    "a = 1 + MOD(i * 7919, 2800)\nb = 1 + MOD(i * 104729, 1700)\n";
    for (int k = 1; k <= blocs; ++k) {
        const std::string n = std::to_string(k);
        if (k % 2 == 1)
            s += "CALL(D, " + std::to_string(k % 6) + ", a, b, 20, " + n + ", a + " + n + ", b)\n";
        else
            s += "CALL(D, 5, i, " + std::to_string(k % 5) + ", 20, " + n + ", (MOD(i + " + n + ", " +
                 std::to_string(profond) + ") * 2) + 1)\n";
        s += "VARIABLE(A, 20, 1, g)\ns = s + (g * " + n + ")\n";
    }
    return s + "ENDLOOP(A)\n";
}

TEST_F(DifferentielAppelsPartages, AppelsQuiPartagentLeursPlaces)
{
    // 6 blocks (12 calls: a few share places), 20 and 26 (40 and 52 calls:
    // by their count, three or more share at least one place); the last one
    // counts down from up to 53: the thirty-first nested call ends the run.
    const std::vector<std::vector<std::string>> programmes = {
        {appelant(6, 12, 9), blocsrecursifs(6)},
        {appelant(20, 12, 9), blocsrecursifs(20)},
        {appelant(26, 9, 7), blocsrecursifs(26)},
        {appelant(20, 6, 40), blocsrecursifs(20)},
    };
    essais::deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
}

TEST_F(DifferentielAppelsPartages, SurveillanceSurChaqueEnonce)
{
    surveillerpartout({{appelant(20, 100000, 9), blocsrecursifs(20)}}, 14);
}

} // namespace
