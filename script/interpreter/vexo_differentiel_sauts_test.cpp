// The statements that jump and call run from their decoded statements
// exactly as from their bytes: the loop letters that jump (LOOP E to the
// loop's start or a bookmark, ENDLOOP B and E back to the loop's start) and
// the calls of a known script (CALL C, F and G of a literal script or of
// the running one). The same state on both paths at the end and at every
// watch, whichever statement the watch falls on.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/vexo_sautsboucles.h"

namespace
{

// Runs that never end are stopped after two watches (131,072 statements);
// `regarder` replaces that watch when set.
class DifferentielSauts : public essais::EssaiSurveilleMem<2>
{
};

bool sautdecode(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::lettreboucle || e.sorte == Vexo::Sorte::endloopBcorps ||
           e.sorte == Vexo::Sorte::endloopEcorps;
}

// LOOP E of every flag, mode and bookmark (set, unset, out of range,
// negative, fractional), with numbers of every kind, inside and outside a
// loop and in a called script inside its caller's loop; ENDLOOP B into a
// variable, a local and a variable whose kind changes; ENDLOOP E of
// fractional, negative and worked-out counts; EXITLOOP among them; the
// statements that end a run.
TEST_F(DifferentielSauts, LettresQuiSautent)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"s = 0\nLOOP(A, 3)\nj = 0\nLOOP(D)\nj = j + 1\nLOOP(E, 1, 1, 1, MOD(j, 2) = 0)\nLOOP(A, 4)\n"
         "LOOP(C, c)\ns = c * j + s\nENDLOOP(B, r)\nLOOP(F, 1)\nENDLOOP(E, j < 5)\nENDLOOP(A)\n"},
        // Each mode and flag, the bookmark 0 (the start), one set, one not.
        {"LOOP(A, 4)\nm = m + 1\nLOOP(F, 2)\nLOOP(A, 5)\nk = k + 1\nLOOP(E, 0, MOD(m, 4), 2, MOD(k, 2), k > "
         "2)\n"
         "n = n + k\nLOOP(E, 1, 3 - MOD(m, 4), 0, k, MOD(k, 3))\np = p + 1\nLOOP(E, 1, 1, 7, k = "
         "4)\nENDLOOP(A)\n"
         "ENDLOOP(A)\n"},
        {"LOOP(A, 6)\nk = k + 1\nLOOP(F, 5.8)\nLOOP(E, 0.7, 1.9, -3, k > 3)\nLOOP(E, 2, 7, 40, k)\n"
         "LOOP(E, -1, 1, 5.2, V3, k, -k)\nq = q + 1\nENDLOOP(A)\n"},
        {"LOOP(E, 1, 1, 0, 1)\nLOOP(E, 0, 0, 3, 0)\nx = 1\n"},
        // A bookmark not set: back to where the last LOOP E went on.
        {"LOOP(A, 4)\nk = k + 1\nLOOP(E, 0, 1, 0, 0)\nq = q + 1\nLOOP(E, 1, 1, 9, q = 2)\nr = r + "
         "1\nENDLOOP(A)\n"},
        // A bookmark of the caller's loop, jumped to from the called script.
        {"LOOP(A, 3)\nLOOP(F, 4)\nt = t + 1\nCALL(A, 20, 1)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nu = u + 1\nLOOP(E, 1, 1, 4, MOD(u, 2))\nv = v + 1\nENDSUB(A)\n"},
        {"LOOP(A, 3)\nCALL(A, 20, 1)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nENDLOOP(B, r)\nENDLOOP(E, 2)\nENDSUB(A)\n"},
        // ENDLOOP B and E: places, counts of every kind, EXITLOOP.
        {"LOOP(A, 5)\nV3 = V3 + 1\nENDLOOP(B, V2)\nLOOP(A, 3)\nENDLOOP(B, r)\nENDLOOP(A)\n"},
        {"w = 4\nLOOP(A, 6)\nk = k + 1\nq = MEM(k) + q\nENDLOOP(B, w)\nLOOP(A, 6)\nk = k + 1\nq = MEM(k) + "
         "q\n"
         "ENDLOOP(E, w)\n"},
        {"LOOP(A, 2)\nk = k + 1\nENDLOOP(E, 3.7 - k)\nLOOP(A, 9)\nn = n + 1\nENDLOOP(E, -2.5)\nLOOP(A, 9)\n"
         "p = p + 1\nIF(C, p > 4)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(E, p * 2)\n"},
        {"LOOP(D)\nj = j + 1\nLOOP(E, 1, 0, 0, j < 4, j > 0)\nENDLOOP(E, 0)\n"},
        {"ENDLOOP(B, r)\nENDLOOP(E, 5)\nx = 2\n"},
        // Ending on the statement: the decoder's variables it leaves.
        {"LOOP(A, 3)\nLOOP(E, 0, 1, 0, V3)\n"},
        {"LOOP(A, 3)\nENDLOOP(B, V4)\n"},
        {"LOOP(A, 3)\nENDLOOP(E, 1.5)\n"},
    };
    const int decodes = essais::deuxcheminsgenres(programmes, sautdecode, essais::memchangegenre);
    // Every one of the 30 letters above is run from its decoded statement.
    EXPECT_GE(decodes, 3 * 30);
}

// LOOP E of a literal flag, mode and bookmark and one number worked out
// by joined steps, which a road of its own reads: every mode and bookmark
// (whole, fractional, negative, past their bounds; set, not set) with
// each flag, the rejection loop of a LOOP D closed by ENDLOOP C and left by
// EXITLOOP, named variables, locals and minus signs compared, the loop's
// last pass, no loop at all, a loop of the calling script, a tested
// variable whose kind changes; and the shapes that road leaves to the
// others (a plain number, two numbers, a flag or bookmark not a literal).
TEST_F(DifferentielSauts, SautsDUnNombreCalcule)
{
    // (Each loop a LOOP D closed by ENDLOOP C and left by EXITLOOP, which
    // the passes do not run, inside a counted loop.)
    std::vector<std::vector<std::string>> programmes = {
        {"s = 0\nx = 1\nLOOP(A, 40)\nLOOP(D)\nx = MOD(x * 75 + 74, 65537)\nLOOP(E, 1, 1, 0, x >= 20000)\n"
         "s = s + x\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
        {"LOOP(A, 4)\nLOOP(D)\nV3 = V3 + 1\nLOOP(F, 3)\nV2 = V2 + 1\nLOOP(E, 0, 2, 3, V2 < V3 * 3)\n"
         "LOOP(E, 1, 0, 0, -V2 < -5)\nq = q + V2\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
        {"LOOP(A, 5)\nLOOP(D)\nk = k + 1\nLOOP(E, 1, 1, 0, MOD(k, 2) = 1)\nLOOP(E, 0, 3, 0, k * 2 <> 4)\n"
         "n = n + 1\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
        // The last pass closes the loop; no loop; a loop opened by the caller.
        {"LOOP(A, 1)\nk = k + 1\nLOOP(E, 1, 1, 0, k < 9)\nk = k + 10\nENDLOOP(A)\nLOOP(E, 1, 1, 0, k > 0)\n"
         "LOOP(E, 0, 0, 2, k)\nj = 1\n"},
        {"LOOP(A, 3)\nLOOP(A, 1)\nk = k + 1\nLOOP(E, 1, 1, 0, k < 99)\nk = k + 10\nENDLOOP(A)\nj = j + 1\n"
         "ENDLOOP(A)\n"},
        {"LOOP(A, 3)\nLOOP(D)\nt = t + 1\nCALL(A, 20, 1)\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nu = u + 1\nLOOP(E, 1, 1, 0, MOD(u, 3) > 0)\nv = v + 1\nENDSUB(A)\n"},
        // w's kind changed by MEM(3) under the test.
        {"w = 1\nLOOP(A, 6)\nLOOP(D)\nk = k + 1\nw = w + MEM(k)\nLOOP(E, 1, 1, 0, w < 5)\nq = q + w\n"
         "EXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
        // Taken by the other roads.
        {"LOOP(A, 5)\nLOOP(D)\nk = k + 1\nLOOP(E, 1, 1, 0, k < 3, k > 0)\nLOOP(E, 1, 2, 0, MOD(k, 2))\n"
         "LOOP(E, k, 1, 0, k = 4)\nLOOP(F, 1)\nLOOP(E, 1, 1, k, k = "
         "5)\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
    };
    // Each mode and bookmark with each flag: bookmarks 2 and 32 set, 5
    // not, past 32 the 32nd, below 1 the loop's start.
    for (const char* drapeau : {"1", "0", "-2", "0.7"})
        for (const char* mode : {"-1", "0", "0.5", "1", "1.9", "2", "2.7", "3", "4", "1E10"})
            for (const char* signet : {"-3", "0", "0.9", "2", "5", "31.5", "32", "33", "1E10"})
                programmes.push_back(
                    {std::string("LOOP(A, 5)\nLOOP(D)\nLOOP(F, 2)\nq = q + 1\nLOOP(F, 32)\n"
                                 "k = k + 1\nLOOP(E, ") +
                     drapeau + ", " + mode + ", " + signet +
                     ", MOD(k, 3) = 0)\np = p + 1\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\nfin = k\n"});
    const int decodes = essais::deuxcheminsgenres(programmes, sautdecode, essais::memchangegenre);
    // Every LOOP E and F above.
    EXPECT_GE(decodes, 3 * (17 + 360 * 3));
}

// (the LOOP E of a rejection loop among them: vexo_rejets.h)
bool rejet(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::endloopEcorps && e.code == Module1::octetinstr(Vexo::Instr::LOOP);
}

bool sautcomparaison(const Vexo::Enonce& e)
{
    return (e.sorte == Vexo::Sorte::lettreboucle || rejet(e)) &&
           (e.court & Vexo::rapide::sautcomparaison) != 0;
}

bool sautaudebut(const Vexo::Enonce& e)
{
    return sautcomparaison(e) && (e.court & Vexo::rapide::sautaudebut) != 0;
}

// LOOP E of a literal flag, mode and bookmark whose one number compares a
// plain operand with a literal, which a road of its own reads: each
// comparison on both sides of its literal and on it, named variables,
// locals of a called script, a literal, negative and fractional literals,
// a variable whose kind changes under the test or that holds no number,
// every mode and bookmark with each flag, the loop's last pass, no loop at
// all, a loop of the calling script; and the shapes left to the other roads
// (two numbers, a flag not a literal, two variables compared, a function,
// a minus).
TEST_F(DifferentielSauts, SautsDUneComparaison)
{
    std::vector<std::vector<std::string>> programmes = {
        {"s = 0\nx = 1\nLOOP(A, 40)\nLOOP(D)\nx = MOD(x * 75 + 74, 65537)\nLOOP(E, 1, 1, 0, x >= 20000)\n"
         "s = s + x\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
        {"LOOP(A, 3)\nLOOP(D)\nk = k + 1\nLOOP(E, 1, 1, 0, k < 4)\nLOOP(E, 1, 1, 0, k <= 6)\n"
         "LOOP(E, 1, 0, 0, k > 8)\nLOOP(E, 1, 1, 0, k <> 10)\nLOOP(E, 1, 0, 0, k = 12)\n"
         "LOOP(E, 0, 1, 0, k >= 13.5)\nn = n + k\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
        {"LOOP(A, 4)\nLOOP(D)\nk = k - 1\nLOOP(E, 1, 1, 0, k > -3.5)\nLOOP(E, 1, 2, 0, 3 > 2)\n"
         "LOOP(E, 1, 1, 0, 0 = 1)\nq = q + k\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
        // Locals of a called script, inside its own loop and its caller's.
        {"LOOP(A, 3)\nCALL(A, 20, 1, 2)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nLOOP(D)\nV2 = V2 + 1\nLOOP(E, 1, 1, 0, V2 < 5)\nLOOP(E, 1, 1, 0, V1 = 2)\n"
         "t = t + V2\nEXITLOOP(A)\nENDLOOP(C)\nENDSUB(A)\n"},
        {"LOOP(A, 3)\nLOOP(D)\nt = t + 1\nCALL(A, 20, 1)\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nu = u + 1\nLOOP(E, 1, 1, 0, u <= 7)\nv = v + 1\nENDSUB(A)\n"},
        // w's kind changed by MEM(3), or its number taken away by MEM(4),
        // under the test, by the statement before it or earlier.
        {"w = 1\nLOOP(A, 6)\nLOOP(D)\nk = k + 1\nw = w + MEM(k)\nLOOP(E, 1, 1, 0, w < 5)\nq = q + w\n"
         "EXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
        {"w = 1\nLOOP(A, 6)\nLOOP(D)\nk = k + 1\nq = MEM(k)\nLOOP(E, 1, 1, 0, w < 5)\nq = q + w\n"
         "EXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
        {"w = 1\nLOOP(A, 6)\nLOOP(D)\nk = k + 1\nq = MEM(k)\nLOOP(E, 1, 0, 0, w > 5)\nq = q + w\n"
         "EXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
        // The last pass closes the loop; no loop; a loop opened by the caller.
        {"LOOP(A, 1)\nk = k + 1\nLOOP(E, 1, 1, 0, k < 9)\nk = k + 10\nENDLOOP(A)\nLOOP(E, 1, 1, 0, k > 0)\n"
         "LOOP(E, 0, 0, 2, k = 0)\nj = 1\n"},
    };
    for (const char* drapeau : {"1", "0", "0.7"})
        for (const char* mode : {"-1", "0", "1", "1.9", "2", "3", "4"})
            for (const char* signet : {"-3", "0", "2", "5", "32", "33"})
                programmes.push_back(
                    {std::string("LOOP(A, 5)\nLOOP(D)\nLOOP(F, 2)\nq = q + 1\nLOOP(F, 32)\n"
                                 "k = k + 1\nLOOP(E, ") +
                     drapeau + ", " + mode + ", " + signet +
                     ", k >= 3)\np = p + 1\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\nfin = k\n"});
    const int prises = essais::deuxcheminsgenres(programmes, sautcomparaison, essais::memchangegenre);
    // Every LOOP E above.
    EXPECT_EQ(prises, 3 * (19 + 3 * 7 * 6));
    const std::vector<std::vector<std::string>> autres = {
        {"LOOP(A, 5)\nLOOP(D)\nk = k + 1\nLOOP(E, 1, 1, 0, k < 3, k > 0)\nLOOP(E, k, 1, 0, k = 4)\n"
         "LOOP(E, 1, 1, 0, k < j)\nLOOP(E, 1, 1, 0, MOD(k, 2) = 1)\nLOOP(E, 1, 1, 0, -k < -5)\n"
         "LOOP(E, 1, 1, 0, k)\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
    };
    EXPECT_EQ(essais::deuxcheminsgenres(autres, sautcomparaison, essais::memchangegenre), 0);
}

// Those LOOP E whose flag, mode and bookmark are whole and whose bookmark is
// below 1, read without their mode and bookmark: each mode on both sides
// of 1 and 2 (jumping when the comparison holds or when it does not), a
// negative bookmark, the start among bookmarks set; and those read in full
// (a fractional flag, mode or bookmark, one a bookmark past 0).
TEST_F(DifferentielSauts, SautsComparesAuDebut)
{
    const struct {
        const char* saut;
        bool audebut;
    } cas[] = {
        {"1, 1, 0", true},    {"0, 2, 0", true},    {"1, 0, -3", true},    {"0, 3, 0", true},
        {"1, 4, 0", true},    {"-2, -1, 0", true},  {"1, 1E10, -7", true}, {"0.5, 1, 0", false},
        {"1, 1.5, 0", false}, {"1, 0.5, 0", false}, {"1, 1, 0.5", false},  {"1, 1, -0.5", false},
        {"1, 1, 2", false},   {"0, 0, 32", false},
    };
    for (const auto& c : cas) {
        const std::vector<std::vector<std::string>> programme = {
            {std::string("LOOP(A, 5)\nLOOP(D)\nLOOP(F, 2)\nq = q + 1\nk = k + 1\nLOOP(E, ") + c.saut +
             ", k >= 3)\np = p + 1\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\nfin = k\n"}};
        EXPECT_EQ(essais::deuxcheminsgenres(programme, sautaudebut, essais::memchangegenre) > 0, c.audebut)
            << c.saut;
        EXPECT_GT(essais::deuxcheminsgenres(programme, sautcomparaison, essais::memchangegenre), 0) << c.saut;
    }
}

// Those LOOP E counted among what may act outside the engine as their
// handler is: as many as the same loops whose comparisons the road of
// chains of joined steps reads (`+ 0` joined to the operand).
TEST_F(DifferentielSauts, SautsComparesComptes)
{
    const std::string programmes[][2] = {
        {"x = 1\nLOOP(A, 50)\nLOOP(D)\nx = MOD(x * 75 + 74, 65537)\nLOOP(E, 1, 1, 0, x >= 20000)\n",
         "x = 1\nLOOP(A, 50)\nLOOP(D)\nx = MOD(x * 75 + 74, 65537)\nLOOP(E, 1, 1, 0, x + 0 >= 20000)\n"},
        {"LOOP(A, 9)\nk = k + 1\nLOOP(E, 1, 0, 0, k <= 4)\nLOOP(E, 0, 2, 0, k > 0)\n",
         "LOOP(A, 9)\nk = k + 1\nLOOP(E, 1, 0, 0, k + 0 <= 4)\nLOOP(E, 0, 2, 0, k + 0 > 0)\n"},
    };
    const std::string fins[] = {"s = s + x\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n", "ENDLOOP(A)\n"};
    for (std::size_t p = 0; p < std::size(programmes); ++p) {
        uint64_t comptes[2] = {};
        int prises[2] = {};
        for (int forme = 0; forme < 2; ++forme) {
            ASSERT_EQ(essais::compiler({programmes[p][forme] + fins[p]}), 0);
            const uint64_t avant = Vexo::evenementsexternes;
            lancer();
            comptes[forme] = Vexo::evenementsexternes - avant;
            const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
            ASSERT_NE(f, nullptr);
            prises[forme] =
                static_cast<int>(std::count_if(f->enonces.begin(), f->enonces.end(), sautcomparaison));
        }
        EXPECT_EQ(comptes[0], comptes[1]) << programmes[p][0];
        EXPECT_GT(comptes[0], 50u) << programmes[p][0];
        EXPECT_GT(prises[0], 0);
        EXPECT_EQ(prises[1], 0);
    }
}

TEST_F(DifferentielSauts, SurveillanceSurLesSautsCalcules)
{
    surveillerpartout({{"x = 1\nLOOP(A, 100000)\nLOOP(D)\nx = MOD(x * 75 + 74, 65537)\n"
                        "LOOP(E, 1, 1, 0, x >= 20000)\ns = s + x\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
                       {"LOOP(A, 100000)\nCALL(A, 20, 1)\nENDLOOP(A)\n",
                        "SUBROUTINE(1)\nLOOP(D)\nLOOP(F, 3)\nV2 = V2 + 1\nLOOP(E, 1, 1, 3, V2 < 4)\n"
                        "t = t + V2\nEXITLOOP(A)\nENDLOOP(C)\nENDSUB(A)\n"}},
                      7);
}

TEST_F(DifferentielSauts, SurveillanceSurLesSauts)
{
    surveillerpartout(
        {
            {"LOOP(D)\nj = j + 1\nLOOP(E, 1, 1, 1, MOD(j, 2) = 0)\nLOOP(A, 4)\nLOOP(C, c)\ns = c * j + s\n"
             "ENDLOOP(B, r)\nLOOP(F, 1)\nENDLOOP(E, 1)\n"},
            {"LOOP(A, 1000000)\nk = k + 1\nENDLOOP(E, 3)\n"},
        },
        9);
}

// The blocks the calls below reach: 1 counts its numbers and calls block 3
// on two tests, 2 and 3 count.
const char* const blocssauts =
    "SUBROUTINE(1)\nV3 = V1 * V2\na = a + V3 + V0\nCALL(G, 1, 3, V3 > 6, MOD(V1, 2))\n"
    "ENDSUB(A)\nSUBROUTINE(2)\nb = b + V0 + V1\nENDSUB(A)\nSUBROUTINE(3, 65535)\n"
    "c = c + V0\nENDSUB(A)\n";

// CALL C of literal codes (negative, fractional, of units 0 below 0, past
// 640, past 31 bits, of missing scripts and of none), CALL F of a literal
// script (present or not, flags and blocks out of range) and CALL G, with
// numbers of every kind, a tested variable whose kind changes, and down to
// the depth limit.
TEST_F(DifferentielSauts, AppelsDeScriptsConnus)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"LOOP(G, 1)\nCALL(C, 21, i, 3)\nCALL(F, 0, 20, 2, MOD(i, 3) = 0, i < 0)\nENDLOOP(F, 6, 1, i)\n",
         blocssauts},
        {"LOOP(G, 1)\nCALL(C, -20, i)\nCALL(C, -0.5, i)\nCALL(C, 0.4)\nCALL(C, 21.9, -i, V2)\n"
         "CALL(C, 645, i)\nCALL(C, 650)\nCALL(C, 1E10, i)\nCALL(C, -1E10)\nCALL(C, 2147483650, i)\n"
         "CALL(C, 5, i)\nCALL(C, 37, i)\nENDLOOP(F, 3, 1, i)\n",
         blocssauts},
        {"V1 = 2\nCALL(C, 21, 1, 2, 3, 4, 5, 6, 7, 8, 9)\nCALL(C, 22, V1, V2)\nCALL(C, 23, V1)\n",
         blocssauts},
        {"LOOP(G, 1)\nCALL(F, 1, 20, 2, i, MOD(i, 2))\nCALL(F, 2, 20, 0, 1)\nCALL(F, -1, 20, 65536.5, 0, i)\n"
         "CALL(F, 0.9, 20, 2.7, i > 2)\nCALL(F, 0, 30, 2, 1)\nCALL(F, 0, 5, 2, 1)\nENDLOOP(F, 4, 1, i)\n",
         blocssauts},
        // Flags that are scripts too.
        {"LOOP(G, 1)\nCALL(F, 30, 20, 2, i)\nCALL(F, 20, 30, 1, i)\nENDLOOP(F, 3, 1, i)\n", blocssauts,
         "SUBROUTINE(1)\nd = d + V0\nENDSUB(A)\n"},
        {"LOOP(G, 1)\nCALL(A, 20, 1, i, 2)\nENDLOOP(F, 5, 1, i)\n",
         "SUBROUTINE(1)\nCALL(G, 0, 2, V1 > 2, V2)\nCALL(G, 1, 65535, V1)\nCALL(G, 1, 9, 1)\nENDSUB(A)\n"
         "SUBROUTINE(2)\nb = b + V0\nENDSUB(A)\nSUBROUTINE(65535)\nc = c + V0\nENDSUB(A)\n"},
        {"w = 4\nLOOP(A, 6)\nk = k + 1\nq = MEM(k) + q\nCALL(C, 21, w, k)\nCALL(F, 0, 20, 2, "
         "w)\nENDLOOP(A)\n",
         blocssauts},
        // Down to the depth limit and past it.
        {"CALL(C, 21, 1)\n", "SUBROUTINE(1)\nn = n + 1\nCALL(C, 21, V1 + 1)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1)\n", "SUBROUTINE(1)\nn = n + 1\nCALL(G, 1, 1, n < 40)\nENDSUB(A)\n"},
        {"CALL(F, 1, 20, 1, 1)\n", "SUBROUTINE(1)\nn = n + 1\nCALL(F, 0, 20, 1, n < 29, 0)\nENDSUB(A)\n"},
    };
    const auto appel = [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callC || e.sorte == Vexo::Sorte::callF ||
               e.sorte == Vexo::Sorte::callG || essais::appelchiffreenA(e);
    };
    const int appels = essais::deuxcheminsgenres(programmes, appel, essais::memchangegenre);
    EXPECT_GE(appels, 3 * 40); // every call above
}

TEST_F(DifferentielSauts, SurveillanceSurLesAppels)
{
    surveillerpartout(
        {
            {"LOOP(G, 1)\nCALL(C, 21, i, 3)\nCALL(F, 0, 20, 2, MOD(i, 3) = 0, i < 0)\nENDLOOP(F, 100000, 1, "
             "i)\n",
             blocssauts},
        },
        9);
}

// IF G runs its IF again from the decoded statements while the IF A .. F
// nearest before it is the one the script ran last; another IF ran since
// (the byte path), an IF of one number or of several, none before it, a loop of nothing but the two (a wait:
// stopped by the watches here), the kind of a variable changed under the IF, loops around it and calls inside
// it; an IF of one comparison with a literal or of two plain operands compared, tested apart.
TEST_F(DifferentielSauts, IfGQuiRefaitSonIf)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"n = 0\nIF(C, n < 50)\nn = n + 1\nIF(G)\nENDIF(A)\nfin = n\n"},
        {"IF(A, V2 < 30)\n  ! la suite\n  V2 = V2 + 2\n  IF(G)\nfin = 1\n"},
        {"IF(E, n < 40)\nn = n + 1\nIF(J, MOD(n, 3) = 0)\nm = m + 1\nIF(G)\nENDIF(B)\n"},
        // The IF G runs the IF of its body again: the last one that ran.
        {"IF(C, n < 40)\nn = n + 1\nIF(D, MOD(n, 7))\nm = m + 1\nENDIF(A)\nIF(G)\nENDIF(A)\n"},
        // The IF nearest before it did not run: IF G runs the IF C again.
        {"IF(C, n < 40)\nn = n + 1\nIF(J, 0)\nIF(D, n < 40)\nm = m + 1\nIF(G)\nENDIF(A)\n"},
        {"IF(C, n < 40, k < 99)\nn = n + 1\nIF(G)\nENDIF(A)\n"},
        {"x = 1\nIF(G)\nIF(J, 0)\nIF(G)\ny = 2\n"},
        {"k = 0\nIF(C, k = 0)\nIF(G)\nENDIF(A)\n"},
        {"w = 1\nIF(C, w < 20)\nw = w + MEM(3) - 2\nIF(G)\nENDIF(A)\n"},
        {"LOOP(A, 5)\nIF(C, k < 3)\nk = k + 1\nIF(G)\nENDIF(A)\nk = 0\nj = j + 1\nENDLOOP(A)\n"},
        {"IF(F, n > 30)\nn = n + 1\nCALL(A, 20, 1, n)\nIF(G)\nENDIF(B)\n",
         "SUBROUTINE(1)\nIF(C, V1 > 5)\na = a + V1\nENDIF(A)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1)\nfin = 1\n",
         "SUBROUTINE(1)\nIF(C, V3 < 9)\nV3 = V3 + 1\nIF(G)\nENDIF(A)\nENDSUB(A)\n"},
        // Two plain operands compared, of named variables (w's kind changed
        // under the IF) and of locals, and a comparison that fails at once.
        {"k = 25\nw = 1\nIF(E, w <= k)\nw = w + MEM(3) - 1.5\nIF(G)\nENDIF(B)\nfin = w\n"},
        {"CALL(A, 20, 1, 0, 12)\n",
         "SUBROUTINE(1)\nIF(B, V2 <> V3)\nV2 = V2 + 1\nV4 = V4 + V2\nIF(G)\nV5 = V2\nENDSUB(A)\n"},
        {"n = 7\nIF(D, n >= 7)\nn = n - 3\nIF(G)\nENDIF(A)\nfin = n\n"},
    };
    const int refaits = essais::deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::refait || e.sorte == Vexo::Sorte::refaitcorps;
    });
    // The IF G of all programs but the seventh and the eighth.
    EXPECT_EQ(refaits, 3 * 13);
}

TEST_F(DifferentielSauts, SurveillanceSurIfG)
{
    surveillerpartout({{"n = 0\nIF(C, n < 100000)\nn = n + 1\nIF(G)\nENDIF(A)\n"},
                       {"IF(C, n < 100000)\nn = n + 1\nIF(J, MOD(n, 3))\nm = m + V0\nIF(G)\nENDIF(A)\n"}},
                      4);
}

// The rejection loops, whose LOOP E hands the passes after its first jump
// back to the routine of their own: one assignment or more before it, into
// named variables and locals, of chains, MOD, fractions and -0; each mode
// that jumps when the comparison holds or fails; loops opened by LOOP D
// (left by EXITLOOP), A (their count running out, their last pass closing
// the loop at the LOOP E) and G; a called script's loop; a variable whose
// kind changes between two runs of the loop, read by the assignments and
// the comparison; and the shapes left to the other roads (a statement that
// acts, another statement before the LOOP E, no loop opened just before).
TEST_F(DifferentielSauts, RejetsDeBoucle)
{
    const struct {
        std::vector<std::string> scripts;
        int rejets; // LOOP E of that kind in the program's forms
    } cas[] = {
        {{"s = 0\nx = 1\nLOOP(A, 40)\nLOOP(D)\nx = MOD(x * 75 + 74, 65537)\nLOOP(E, 1, 1, 0, x >= 20000)\n"
          "s = s + x\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
         1},
        {{"LOOP(A, 30)\nLOOP(D)\nV2 = MOD(V2 * 13 + 7, 97)\ny = MOD(V2 * 2 + y, 1000)\n"
          "LOOP(E, 1, 2, 0, V2 > 20)\ns = s + y\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
         1},
        {{"LOOP(A, 25)\nk = MOD(k * 5 + 3, 32)\nLOOP(E, 1, 0, 0, k < 6)\nt = t + k\nENDLOOP(A)\n"}, 1},
        {{"LOOP(A, 1)\nk = MOD(k * 5 + 3, 32)\nLOOP(E, 1, 1, 0, k >= 0)\nk = k + 100\nENDLOOP(A)\n"
          "LOOP(A, 2)\nj = MOD(j * 0, 7) * -1\nLOOP(E, 0, 3, 0, j < 0)\nj = 1\nENDLOOP(A)\n"},
         2},
        {{"LOOP(G, 4)\nk = MOD(k * 3 + 1, 17)\nLOOP(E, 0, 3, 0, k = 5)\nu = u + k\nENDLOOP(A)\n"}, 1},
        {{"LOOP(A, 8)\nx = 1\nLOOP(D)\nx = MOD(x, 5000) * 1.5 + 0.25\nV1 = MOD(x, 7) / 4 - V1\n"
          "LOOP(E, 1, 1, 0, x < 1000)\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
         1},
        {{"LOOP(A, 5)\nCALL(A, 20, 1, 3)\nENDLOOP(A)\n",
          "SUBROUTINE(1)\nLOOP(D)\nV1 = MOD(V1 * 7 + 2, 19)\nLOOP(E, 1, 1, 0, V1 > 4)\nt = t + V1\n"
          "EXITLOOP(A)\nENDLOOP(C)\nENDSUB(A)\n"},
         1},
        // w's kind changed by MEM(3) between two runs of the loop.
        {{"w = 1\nLOOP(A, 6)\nLOOP(D)\nw = MOD(w * 7 + 3, 50)\nLOOP(E, 1, 1, 0, w > 9)\nk = k + 1\n"
          "q = MEM(k) + q\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
         1},
        {{"w = 1\nLOOP(A, 6)\nLOOP(D)\nx = MOD(x * 7 + 3, 50)\nw = MOD(w + x, 40)\nLOOP(E, 1, 1, 0, w > 9)\n"
          "k = k + 1\nq = MEM(k) + q\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
         1},
        // Left to the other roads.
        {{"LOOP(A, 6)\nLOOP(D)\nx = MOD(x * 7 + MEM(k), 50)\nLOOP(E, 1, 1, 0, x > 9)\nk = k + 1\n"
          "EXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
         0},
        {{"LOOP(A, 6)\nLOOP(D)\nx = MOD(x * 7 + 3, 50)\nk = k + 1\nLOOP(E, 1, 1, 0, x > 9)\n"
          "EXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
         0},
        {{"LOOP(A, 6)\nLOOP(D)\nk = k + 1\nx = MOD(x * 7 + 3, 50)\nLOOP(E, 1, 1, 0, x > 9)\n"
          "EXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
         0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(essais::deuxcheminsgenres({c.scripts}, rejet, essais::memchangegenre), 3 * c.rejets)
            << c.scripts[0];
}

// The same whichever statement of those loops the watch falls on.
TEST_F(DifferentielSauts, SurveillanceSurLesRejets)
{
    surveillerpartout({{"LOOP(A, 100000)\nLOOP(D)\nV2 = MOD(V2 * 13 + 7, 97)\ny = MOD(V2 * 2 + y, 1000)\n"
                        "LOOP(E, 1, 2, 0, V2 > 20)\ns = s + y\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
                       {"LOOP(A, 200000)\nk = MOD(k * 5 + 3, 32)\nLOOP(E, 1, 0, 0, k < 6)\nENDLOOP(A)\n"}},
                      7);
}

// An ENDLOOP whose loop the passes run, of each letter (ENDLOOP F of
// literal and worked-out numbers).
bool finpasses(const Vexo::Enonce& e)
{
    using Vexo::Sorte;
    return e.code == Module1::octetinstr(Vexo::Instr::ENDLOOP) &&
           (e.sorte == Sorte::endloopAcorps || e.sorte == Sorte::endloopCcorps ||
            e.sorte == Sorte::endloopDcorps || e.sorte == Sorte::endloopFcorps ||
            e.sorte == Sorte::endloopFcalculecorps || e.sorte == Sorte::endloopBcorps ||
            e.sorte == Sorte::endloopEcorps);
}

// A LOOP E that sends the run back inside the loop that the passes run, of
// each ENDLOOP and each LOOP that opens it: the LOOP E hands its numbers in
// tabargs, where the ENDLOOP F that closes the loop hands its own after it
// (the last pass's); its bookmark 0 or one set, its mode worked out, the
// loop's first statement or not, the last before the ENDLOOP.
TEST_F(DifferentielSauts, SautsDansLesPasses)
{
    const std::string corps = "k = MOD(k * 3 + 1, 17)\nLOOP(E, 0, 3, 0, k = 5)\nu = u + k\n";
    const struct {
        std::string source;
        int passes; // ENDLOOP of loops the passes run
    } cas[] = {
        {"LOOP(A, 12)\n" + corps + "ENDLOOP(A)\n", 1},
        {"LOOP(D)\n" + corps + "LOOP(B, u < 60)\nENDLOOP(C)\n", 1},
        {"LOOP(A, 12)\n" + corps + "ENDLOOP(B, r)\n", 1},
        {"LOOP(A, 30)\n" + corps + "ENDLOOP(D, 1, u < 70)\n", 1},
        {"LOOP(A, 12)\n" + corps + "ENDLOOP(E, 40 - u)\n", 1},
        {"LOOP(G, 1)\n" + corps + "ENDLOOP(F, 12, 1, c)\n", 1},
        {"LOOP(G, 20)\n" + corps + "ENDLOOP(F, 2, -3, c)\n", 1},
        {"LOOP(G, 1)\n" + corps + "ENDLOOP(F, 6 + 6, 1, c)\n", 1},
        {"LOOP(G, 1)\n" + corps + "ENDLOOP(F, 12, 0.5 + 0.5, V4)\n", 1},
        {"LOOP(G, 1)\nt = t + 1\nLOOP(F, 1)\nk = MOD(k * 3 + 1, 17)\nLOOP(E, 0, 3, 1, k = 5)\n"
         "u = u + k\nENDLOOP(F, 12, 1, c)\n",
         1},
        {"LOOP(G, 1)\nk = MOD(k * 3 + 1, 17)\nLOOP(E, 0, MOD(c, 4), 0, k = 5)\nu = u + k\n"
         "ENDLOOP(F, 9, 1, c)\n",
         1},
        {"LOOP(G, 1)\nk = MOD(k * 3 + 1, 17)\nu = u + k\nLOOP(E, 1, 1, 0, MOD(k, 4))\n"
         "ENDLOOP(F, 9, 2, c)\n",
         1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(essais::deuxcheminsgenres({{c.source}}, finpasses, essais::memchangegenre), 3 * c.passes)
            << c.source;
}

// The same whichever statement of such a loop the watch falls on.
TEST_F(DifferentielSauts, SurveillanceSurLesSautsDansLesPasses)
{
    surveillerpartout({{"LOOP(G, 1)\nk = MOD(k * 3 + 1, 17)\nLOOP(E, 0, 3, 0, k = 5)\nu = u + k\n"
                        "ENDLOOP(F, 100000, 1, c)\n"},
                       {"LOOP(G, 1)\nt = t + 1\nLOOP(F, 1)\nk = MOD(k * 3 + 1, 17)\n"
                        "LOOP(E, 0, 3, 1, k = 5)\nu = u + k\nENDLOOP(F, 100000, 1, c)\n"}},
                      6);
}

} // namespace
