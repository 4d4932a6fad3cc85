// A call whose key is held by a block further on in the called script finds
// it as the bytes walk the blocks: the same block, the same decoder's
// variables, the same end of the run when none holds it, whether the last
// walk from there is remembered or not (keys that come back, more keys than
// are remembered, a block of worked-out numbers on the way, the forms
// dropped between two calls), when a call of a literal key keeps the
// block it found and when a call of a key read from a variable or a local
// goes straight into the block that holds it.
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

// Blocks further on whose first statements one routine runs with the call
// (vexo_blocappel.h): to their RETURN A, to their ENDSUB, stopping on an
// assignment into a named variable (at once, after three into locals);
// one that calls itself by its own key; one whose first statement reads the
// variable w, whose kind MEM(3) changes (the routine then runs nothing).
const char* const blocsroutines =
    "SUBROUTINE(1)\nRETURN(A, 0, 1)\nENDSUB(A)\n"
    "SUBROUTINE(2, 3)\nV4 = V1 * 2\nV5 = MOD(V4, V2)\nIF(C, V5 > 2)\nV5 = V5 - V2\nENDIF(A)\n"
    "RETURN(A, 0, V5 + 1)\nENDSUB(A)\n"
    "SUBROUTINE(4)\nV3 = V1 + 1\nV4 = V3 * V3\nV5 = V4 - V3\nENDSUB(A)\n"
    "SUBROUTINE(5)\nIF(C, V1 < 1)\nRETURN(A, 0, 0)\nENDIF(A)\nV4 = V1 - 1\nCALL(A, 20, 5, V4)\n"
    "RETURN(A, 0, V0 + 2)\nENDSUB(A)\n"
    "SUBROUTINE(6)\nV4 = V1 * 3\nk = k + V4\nRETURN(A, 0, V4)\nENDSUB(A)\n"
    "SUBROUTINE(7)\nV4 = V1 * 3\nV5 = V4 + 1\nV6 = MAX(V5, V1)\nk = k + V6\nRETURN(A, 0, V4)\nENDSUB(A)\n"
    "SUBROUTINE(8)\nV4 = w + V1\nV5 = V4 * 2\nV6 = V5 - 1\nRETURN(A, 0, V6)\nENDSUB(A)\n";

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
    // Literal keys, each call taking the block it found the first time:
    // of plain numbers, literals only, numbers that have their steps, a
    // number that calls a function; held by a block's later number, by two
    // blocks, fractional, negative, zero; a named variable whose kind MEM(3)
    // changes; the forms dropped now and then (MEM(5)).
    {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 4, i)\nt = t + V0\nCALL(A, 20, 5.5, i, 2)\nt = t + V0\n"
     "CALL(A, 20, -2.5, w)\nt = t + V0\nCALL(A, 20, 11, 6, 2)\nt = t + V0\nCALL(A, 20, 9, i * 2)\n"
     "t = t + V0\nCALL(A, 20, 0.5, i)\nCALL(A, 20, -3, -i)\nt = t + V0\nCALL(A, 20, 7, MAX(i, 3))\n"
     "t = t + V0\nq = MEM(MOD(i, 7))\nENDLOOP(F, {N}, 1, i)\n",
     douzeblocs},
    // Past a block of a worked-out number: the walk is the run's.
    {"i = 1\nLOOP(G, 1)\nq = MOD(i, 4) + 2\nCALL(A, 20, 4, i)\nt = t + V0\nCALL(A, 20, 2, i)\n"
     "t = t + V0\nENDLOOP(F, {N}, 1, i)\n",
     blocvariable},
    // Into blocks further on run with the call.
    {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 3, i, 1)\nt = t + V0\nCALL(A, 20, 4, i)\nt = t + V4\n"
     "CALL(A, 20, 5, MOD(i, 4))\nt = t + V0\nCALL(A, 20, 6, i)\nt = t + V0\nCALL(A, 20, 7, i)\n"
     "t = t + V0\nCALL(A, 20, 2, i * 2, 3)\n"
     "t = t + V0\nENDLOOP(F, {N}, 1, i)\n",
     blocsroutines},
    // Keys read from a named variable or a local, straight into their
    // blocks: every block, more keys than are kept, keys sharing a place
    // (1.5, 9.5; 5.5, 13.5); a local negated; a variable whose kind MEM(3)
    // changes before the call; the forms dropped (MEM(5)); past a block of
    // a worked-out number; into two scripts by turns; from a called script;
    // into blocks run with the call.
    {"i = 1\nLOOP(G, 1)\nk = MOD(i, 34) / 2 - 3.5\nCALL(A, 20, k, i)\nt = t + V0\nENDLOOP(F, {N}, 1, i)\n",
     douzeblocs},
    {"i = 1\nLOOP(G, 1)\nk = MOD(i, 4) * 4 + 1.5\nCALL(A, 20, k, i)\nt = t + V0\nV2 = MOD(i, 5) - 2\n"
     "CALL(A, 20, -V2, i, k)\nt = t + V0\nENDLOOP(F, {N}, 1, i)\n",
     douzeblocs},
    {"i = 1\nLOOP(G, 1)\nw = MOD(i, 13) + 1\nq = MEM(MOD(i, 7))\nCALL(A, 20, w, i)\nt = t + V0\n"
     "ENDLOOP(F, {N}, 1, i)\n",
     douzeblocs},
    {"i = 1\nLOOP(G, 1)\nk = MOD(i, 13) + 1\nCALL(A, 20, k, i)\nt = t + V0\nq = MEM(MOD(i, 3) + 3)\n"
     "ENDLOOP(F, {N}, 1, i)\n",
     douzeblocs},
    {"i = 1\nLOOP(G, 1)\nq = MOD(i, 4) + 2\nk = MOD(i, 5) + 1\nCALL(A, 20, k, i)\nt = t + V0\n"
     "ENDLOOP(F, {N}, 1, i)\n",
     blocvariable},
    // The same keys into two scripts, by turns.
    {"i = 1\nLOOP(G, 1)\nq = MOD(i, 4) + 2\nk = MOD(i, 5) + 1\nCALL(A, 20, k, i)\nt = t + V0\n"
     "CALL(A, 30, k, i)\nt = t + V0\nENDLOOP(F, {N}, 1, i)\n",
     douzeblocs, blocvariable},
    // A local of a called script's block, the key of its own call.
    {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nt = t + V0\nENDLOOP(F, {N}, 1, i)\n",
     "SUBROUTINE(1)\nV2 = MOD(V1, 13) + 1\nCALL(A, 30, V2, V1)\nRETURN(A, 0, V0 + 1)\nENDSUB(A)\n",
     douzeblocs},
    {"w = 1\ni = 1\nLOOP(G, 1)\nk = MOD(i, 7) + 2\nj = MOD(i, 4)\nCALL(A, 20, k, j, 1)\nt = t + V0 + V4\n"
     "ENDLOOP(F, {N}, 1, i)\n",
     blocsroutines},
};

// Keys that no block holds, after keys that one does: the run ends at the
// walk's end.
const std::vector<std::vector<std::string>> sansbloc = {
    {"CALL(A, 20, 4, 1)\nx = V0\nCALL(A, 20, 14, 2)\ny = 1\n", douzeblocs},
    {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 13 - i / 3, i)\nt = t + V0\nENDLOOP(F, 60, 1, i)\n", douzeblocs},
    {"i = 1\nLOOP(G, 1)\nq = 9\nCALL(A, 20, 6 - i, i)\nt = t + V0\nENDLOOP(F, 9, 1, i)\n", blocvariable},
    {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 13, i)\nt = t + V0\nCALL(A, 20, 14, i)\nENDLOOP(F, 9, 1, i)\n",
     douzeblocs},
    // A block further on calling itself by its literal key, to the depth
    // limit and past it.
    // Read from a variable.
    {"i = 1\nLOOP(G, 1)\nk = 13 - i / 3\nCALL(A, 20, k, i)\nt = t + V0\nENDLOOP(F, 60, 1, i)\n", douzeblocs},
    {"i = 1\nLOOP(G, 1)\nq = 9\nk = 6 - i\nCALL(A, 20, k, i)\nt = t + V0\nENDLOOP(F, 9, 1, i)\n",
     blocvariable},
    {"CALL(A, 20, 5, 28)\nx = V0\nCALL(A, 20, 5, 29)\ny = V0\nCALL(A, 20, 5, 31)\nz = V0\n", blocsroutines},
};

// Each call on its own in a loop (short enough for the watch to fall on
// each of its statements), on the script given.
std::vector<std::vector<std::string>> chacun(const std::vector<std::string>& appels, const char* script)
{
    std::vector<std::vector<std::string>> p;
    for (const std::string& a : appels)
        p.push_back({"w = 1\ni = 1\nLOOP(G, 1)\n" + a + "\nt = t + V0\nENDLOOP(F, {N}, 1, i)\n", script});
    return p;
}

// The literal keys of the calls above, each alone.
std::vector<std::vector<std::string>> seuls()
{
    std::vector<std::vector<std::string>> p = chacun(
        {"CALL(A, 20, 4, i)", "CALL(A, 20, 5.5, i, 2)", "CALL(A, 20, -2.5, w)", "CALL(A, 20, 11, 6, 2)",
         "CALL(A, 20, 9, i * 2)", "CALL(A, 20, 0, -i)", "CALL(A, 20, 7, MAX(i, 3))"},
        douzeblocs);
    for (auto& q : chacun({"CALL(A, 20, 3, i, 1)", "CALL(A, 20, 4, i)", "CALL(A, 20, 5, MOD(i, 3))",
                           "CALL(A, 20, 6, i)", "CALL(A, 20, 7, i)", "CALL(A, 20, 2, i * 2, 3)"},
                          blocsroutines))
        p.push_back(q);
    // Keys read from a variable or a local.
    for (auto& q :
         chacun({"k = MOD(i, 13) + 1\nCALL(A, 20, k, i)", "V3 = MOD(i, 4) - 1\nCALL(A, 20, -V3, i)"},
                douzeblocs))
        p.push_back(q);
    for (auto& q : chacun({"k = MOD(i, 7) + 2\nj = MOD(i, 4)\nCALL(A, 20, k, j, 1)"}, blocsroutines))
        p.push_back(q);
    return p;
}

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
    for (auto& p : passes(seuls(), "60"))
        tous.push_back(p);
    tous.insert(tous.end(), sansbloc.begin(), sansbloc.end());
    for (const auto& scripts : tous) {
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
            lancer();
        });
        EXPECT_EQ(d, "") << scripts[0];
    }
}

// A block further on whose routine runs nothing once w holds no number (of
// each kind MEM(3) gives it): its first statement goes to the byte path.
const char* const sansroutine = "w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 8, i)\nt = t + V0\nq = MEM(i)\n"
                                "ENDLOOP(F, {N}, 1, i)\n";

TEST_F(DifferentielMarche, UnBlocPlusLoinQueLaRoutineNePrendPas)
{
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memagit);
    for (const uint8_t genre : {5, 8, 3}) {
        essais::genrenouveau = genre;
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(passes({{sansroutine, blocsroutines}}, "9")[0]), 0);
            lancer();
        });
        EXPECT_EQ(d, "") << static_cast<int>(genre);
        surveillerpartout(passes({{sansroutine, blocsroutines}}, "100000"), 10);
    }
}

TEST_F(DifferentielMarche, LaSurveillanceTombeSurChaqueEnonceDeLaMarche)
{
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memagit);
    // Runs long enough for three watches.
    surveillerpartout(passes(programmes, "100000"), 8);
    surveillerpartout(passes(seuls(), "100000"), 8);
}

} // namespace
