// A call whose key is held by a block further on in the called script finds
// it as the bytes walk the blocks: the same block, the same decoder's
// variables, the same end of the run when none holds it, whether the last
// walk from there is remembered or not (keys that come back, more keys than
// are remembered, a block of worked-out numbers on the way, the forms
// dropped between two calls).
#include <gtest/gtest.h>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

class DifferentielMarche : public essais::EssaiSurveilleMem<2>
{
};

// Twelve blocks: keys of one and of several numbers, a key in two blocks
// (the first one holds it), negative, zero and fractional keys.
const char* const douzeblocs = "SUBROUTINE(1)\nRETURN(A, 0, V1 + 100)\nENDSUB(A)\n"
                               "SUBROUTINE(2, 3)\nt = t + V1\nRETURN(A, 0, V1 * 2)\nENDSUB(A)\n"
                               "SUBROUTINE(-1, -2)\nRETURN(A, 0, -V1)\nENDSUB(A)\n"
                               "SUBROUTINE(0)\nu = u + 1\nENDSUB(A)\n"
                               "SUBROUTINE(4)\nRETURN(A, 0, 44)\nENDSUB(A)\n"
                               "SUBROUTINE(5.7, 6)\nRETURN(A, 0, V1 - 6)\nENDSUB(A)\n"
                               "SUBROUTINE(4)\nRETURN(A, 0, 4444)\nENDSUB(A)\n"
                               "SUBROUTINE(7)\nRETURN(A, 0, V1)\nENDSUB(A)\n"
                               "SUBROUTINE(8, 9, 10, 11)\nRETURN(A, 0, V1 / 2)\nENDSUB(A)\n"
                               "SUBROUTINE(12)\nt = t - 1\nENDSUB(A)\n"
                               "SUBROUTINE(-3)\nRETURN(A, 0, 3)\nENDSUB(A)\n"
                               "SUBROUTINE(13)\nRETURN(A, 0, 13)\nENDSUB(A)\n";

// A block of a worked-out number between blocks of numbers: the walk reads
// it on its way (q changes from call to call).
const char* const blocvariable = "SUBROUTINE(1)\nRETURN(A, 0, 1)\nENDSUB(A)\n"
                                 "SUBROUTINE(2)\nRETURN(A, 0, 2)\nENDSUB(A)\n"
                                 "SUBROUTINE(q)\nRETURN(A, 0, V1 + 50)\nENDSUB(A)\n"
                                 "SUBROUTINE(3, 4)\nRETURN(A, 0, V1 * 3)\nENDSUB(A)\n"
                                 "SUBROUTINE(5)\nRETURN(A, 0, 5)\nENDSUB(A)\n";

const std::vector<std::vector<std::string>> programmes = {
    // ({N}: the count of passes.) Keys from -3.5 to 13 by halves, over and over: every block, more keys
    // than are kept.
    {"i = 1\nLOOP(G, 1)\nCALL(A, 20, MOD(i, 34) / 2 - 3.5, i)\nt = t + V0\nENDLOOP(F, {N}, 1, i)\n",
     douzeblocs},
    {"i = 1\nLOOP(G, 1)\nCALL(A, 20, MOD(i * 7, 12) + 1, i)\nt = t + V0\nENDLOOP(F, {N}, 1, i)\n",
     douzeblocs},
    // The same keys by CALL C's units digit and CALL B from inside the script.
    {"i = 1\nLOOP(G, 1)\nCALL(C, 20 + MOD(i, 10), i)\nt = t + V0\nENDLOOP(F, {N}, 1, i)\n", douzeblocs},
    {"CALL(A, 20, 1, 3)\nx = V0\n",
     "SUBROUTINE(1)\nk = 0\nLOOP(G, 1)\nCALL(B, MOD(k, 5) + 2, k)\nt = t + V0\nENDLOOP(F, {N}, 1, k)\n"
     "RETURN(A, 0, t)\nENDSUB(A)\n"
     "SUBROUTINE(2)\nRETURN(A, 0, V1)\nENDSUB(A)\nSUBROUTINE(3)\nRETURN(A, 0, V1 * 2)\nENDSUB(A)\n"
     "SUBROUTINE(4, 5)\nRETURN(A, 0, 7)\nENDSUB(A)\nSUBROUTINE(6)\nRETURN(A, 0, -1)\nENDSUB(A)\n"},
    // Past a block of a worked-out number whose value moves.
    {"i = 1\nLOOP(G, 1)\nq = MOD(i, 4) + 2\nCALL(A, 20, MOD(i, 5) + 1, i)\nt = t + V0\nENDLOOP(F, {N}, 1, "
     "i)\n",
     blocvariable},
    // The called script's forms dropped between calls (MEM(5)).
    {"i = 1\nLOOP(G, 1)\nCALL(A, 20, MOD(i, 13) + 1, i)\nt = t + V0\nq = MEM(MOD(i, 3) + 3)\n"
     "ENDLOOP(F, {N}, 1, i)\n",
     douzeblocs},
};

// Keys that no block holds, after keys that one does: the run ends at the
// walk's end.
const std::vector<std::vector<std::string>> sansbloc = {
    {"CALL(A, 20, 4, 1)\nx = V0\nCALL(A, 20, 14, 2)\ny = 1\n", douzeblocs},
    {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 13 - i / 3, i)\nt = t + V0\nENDLOOP(F, 60, 1, i)\n", douzeblocs},
    {"i = 1\nLOOP(G, 1)\nq = 9\nCALL(A, 20, 6 - i, i)\nt = t + V0\nENDLOOP(F, 9, 1, i)\n", blocvariable},
};

std::vector<std::vector<std::string>> passes(std::vector<std::vector<std::string>> p, const std::string& n)
{
    for (auto& scripts : p)
        for (auto& s : scripts)
            if (const auto k = s.find("{N}"); k != std::string::npos)
                s.replace(k, 3, n);
    return p;
}

TEST_F(DifferentielMarche, LesBlocsPlusLoinSontTrouvesCommeParLesOctets)
{
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memagit);
    std::vector<std::vector<std::string>> tous = passes(programmes, "60");
    tous.insert(tous.end(), sansbloc.begin(), sansbloc.end());
    for (const auto& scripts : tous) {
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
            lancer();
        });
        EXPECT_EQ(d, "") << scripts[0];
    }
}

TEST_F(DifferentielMarche, LaSurveillanceTombeSurChaqueEnonceDeLaMarche)
{
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memagit);
    // Runs long enough for three watches.
    surveillerpartout(passes(programmes, "100000"), 8);
}

} // namespace
