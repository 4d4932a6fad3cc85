// Calls and returns run from their decoded statements exactly as from their
// bytes: CALL B into the running script (through the SUBROUTINE at its
// start), RETURN G of comparisons, RETURN A, C and D, at every depth of a
// recursion, down to the depth limit and past it. The same state on both
// paths at the end, at every watch whichever statement it falls on, and
// when the escape flag stops the run in the middle of a recursion.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "script/compiler/stockscripts.h"
#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/vexo_appelsrapides.h"

namespace
{

// Each statement of scripts 10 and 20 of each program, compiled afresh.
void chaqueenonce(const std::vector<std::vector<std::string>>& programmes,
                  const std::function<void(const Vexo::Forme&, const Vexo::Enonce&)>& voir)
{
    for (const auto& scripts : programmes) {
        ASSERT_EQ(essais::compiler(scripts), 0);
        for (int s = 10; s <= 20; s += 10) {
            const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(s));
            ASSERT_NE(f, nullptr);
            for (const Vexo::Enonce& e : f->enonces)
                voir(*f, e);
        }
    }
}

// Runs that never end are stopped at the second watch; `regarder` replaces
// that watch when set.
class DifferentielAppels : public essais::EssaiSurveilleMem<2>
{
};

using essais::deuxcheminsgenres;

// A recursion through CALL B ended by RETURN G, inside a block that hands
// its result back by RETURN A (the first numbers: the depth, then what
// RETURN G tests).
const char* const recursion =
    "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, r < 0)\nr = r + V1\nCALL(B, 1, V1 - 1)\nENDSUB(A)\n"
    "SUBROUTINE(2)\nr = 0\nCALL(B, 1, V1)\nRETURN(A, 0, r * 2, V1, -V2)\nENDSUB(A)\n";

// RETURN G of every flag (fractional, negative, past 1) and numbers of every
// kind; RETURN A, C and D at every depth, with numbers of every kind, more
// than ten of them, a script to hand over to, at depth 0; returns whose
// numbers read what the callee changed; CALL B of fractional, negative and
// missing keys, of no numbers, of numbers that read the locals it writes, of
// recursions to the depth limit and past it; the forms
// dropped in the middle of a recursion.
TEST_F(DifferentielAppels, AppelsEtRetours)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"t = 0\nLOOP(A, 3)\nCALL(A, 20, 2, 12)\nt = t + V0\nENDLOOP(A)\n", recursion},
        {"CALL(A, 20, 2, 29)\nx = V0\n", recursion},
        {"CALL(A, 20, 2, 30)\nx = V0\n", recursion},
        {"CALL(A, 20, 1, 40)\n", recursion},
        // RETURN G of each flag and of plain numbers, a local, a variable whose kind changes.
        {"w = 2\nLOOP(G, 1)\nq = MEM(i) + q\nCALL(A, 20, 1, i, 4)\nENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1)\nn = n + 1\nRETURN(G, 1, V1 > 2, V2 <> 4, w)\nRETURN(G, 0.7, V1 = 5, 0, V2 < 0)\n"
         "RETURN(G, -3, V1 >= 4, k)\nRETURN(G, 2.5, V1 <= 1, -V1, V2)\nk = k + V1\nCALL(B, 1, V1 + 3, V2)\n"
         "ENDSUB(A)\n"},
        {"CALL(A, 20, 1, 3)\n", "SUBROUTINE(1)\nRETURN(G, 1, V1 = 3, w = 0)\nk = 1\nENDSUB(A)\n"},
        // RETURN C and D at every depth.
        {"CALL(A, 20, 1, 9)\n",
         "SUBROUTINE(1)\nn = n + 1\nRETURN(C, V1)\nRETURN(D, 2, V1, 3)\nRETURN(D, 5.5, -V1, n)\n"
         "CALL(B, 1, V1 - 1)\nENDSUB(A)\n"},
        // RETURN A: the caller's locals, of every kind of number, at every depth.
        {"V5 = 9\nCALL(A, 20, 1, 6)\nx = V0 + V1 + V5\n",
         "SUBROUTINE(1)\nIF(C, V1 < 1)\nRETURN(A, 0, 7, d, -V1)\nENDIF(A)\nd = d + 1\n"
         "CALL(B, 1, V1 - 1)\nt = t + V0\nRETURN(A, 5, V0 + 1, V1 * 2)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1)\nx = V0\n",
         "SUBROUTINE(1)\nRETURN(A, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1)\nx = V0\n",
         "SUBROUTINE(1)\nRETURN(A, 0.9, V1)\nRETURN(A, -3, V1)\nRETURN(A, 650, V1)\nRETURN(A, 1E10, V1)\n"
         "ENDSUB(A)\n"},
        {"CALL(A, 20, 1)\nx = V0\n", "SUBROUTINE(1)\nRETURN(A, 25, 4, 8)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1)\nx = V0\n", "SUBROUTINE(1)\nRETURN(A, 30, 4)\nENDSUB(A)\n",
         "SUBROUTINE(4)\ny = V0\nENDSUB(A)\n"},
        {"w = 1\nCALL(A, 20, 1, 3)\n", "SUBROUTINE(1)\nIF(C, V1 > 0)\nCALL(B, 1, V1 - 1)\nENDIF(A)\nq = "
                                       "MEM(3)\nRETURN(A, 0, V1 + 1, V0, w)\n"
                                       "ENDSUB(A)\n"},
        {"RETURN(A, 0, 3, 4)\nx = 1\n"},
        {"RETURN(A, 0)\nx = 1\n"},
        // Returns whose numbers read what the callee changed.
        {"CALL(A, 20, 1, 4)\n",
         "SUBROUTINE(1)\nCALL(B, 2, V1)\nRETURN(G, 1, k > 3, V1)\nk = k + 1\nCALL(B, 1, V1 - 1)\nENDSUB(A)\n"
         "SUBROUTINE(2)\nk = k + V1\nV1 = V1 - 1\nENDSUB(A)\n"},
        // CALL B of fractional, negative and missing keys, no numbers, numbers reading the
        // locals it writes, a variable whose kind changes.
        {"w = 1\nCALL(A, 20, 1, 3)\n",
         "SUBROUTINE(1)\nn = n + 1\nIF(C, n < 4)\nCALL(B, 1.9, V1 - 0.5, V0 + V1)\nCALL(B, -1.5, -V1)\n"
         "CALL(B, 0.5)\nCALL(B)\nq = MEM(3)\nCALL(B, 2, w)\nCALL(B, V1 + 1, V0, w)\nENDIF(A)\nENDSUB(A)\n"
         "SUBROUTINE(-1)\nm = m + V1\nENDSUB(A)\nSUBROUTINE(0)\np = p + 1\nENDSUB(A)\n"
         "SUBROUTINE(2, 7)\nz = z + V1\nENDSUB(A)\n"},
        {"CALL(A, 20, 1)\n", "SUBROUTINE(1)\nCALL(B, 3, 4)\nENDSUB(A)\n"},
        // RETURN G of comparisons only (a literal's, a fractional local's, a variable whose
        // kind changes); CALL B of a key and an expression that reads the local the key is
        // written to, a variable whose kind changes, fractional and negative values, more steps.
        {"w = 1\nCALL(A, 20, 1, 5)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nn = n + 1\nRETURN(G, 0, V1 < 0.5, 3 > 4, n > 20, w = 7)\n"
         "RETURN(G, 1, V1 > -1, w <> 0, n >= 9)\nIF(C, n = 3)\nq = MEM(3)\nENDIF(A)\n"
         "V0 = 7\nCALL(B, 1, V0 * 10 - V1)\nCALL(B, 1, w + V1 * 0.5)\nCALL(B, 1, V1 - 0.75)\n"
         "CALL(B, 1, V1 - 1 + V0 - 1)\nCALL(B, 1, -V1)\nENDSUB(A)\n"},
        {"w = 1\nCALL(A, 20, 1, 5)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nn = n + 1\nRETURN(G, 0, n > 1)\nV0 = 7\nCALL(B, 1, V0 * 10 - V1)\nq = MEM(3)\n"
         "CALL(B, 1, w * 2 - V1)\nENDSUB(A)\n"},
        // The depth limit, through CALL B alone.
        {"CALL(A, 20, 1)\n", "SUBROUTINE(1)\nn = n + 1\nCALL(B, 1, V1 + 1)\nENDSUB(A)\n"},
        // The forms dropped in the middle of a recursion, the calls and returns going on.
        {"CALL(A, 20, 2, 10)\nx = V0\n",
         "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, r < 0)\nr = r + V1\nq = MEM(V1)\nCALL(B, 1, V1 - 1)\n"
         "RETURN(A, 0, r)\nENDSUB(A)\nSUBROUTINE(2)\nr = 0\nCALL(B, 1, V1)\nRETURN(A, 0, r * "
         "2)\nENDSUB(A)\n"},
    };
    const int decodes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return (e.sorte == Vexo::Sorte::callB || e.sorte == Vexo::Sorte::retoursi) && e.aux != 0;
    });
    EXPECT_GT(decodes, 0);
}

// CALL B of plain numbers (literals, a named variable whose kind changes,
// locals, minuses, a local that an earlier number of the call wrote) into
// the running script: through the first SUBROUTINE, one further on, the
// second number of one, a fractional and a negative key, a key that no
// SUBROUTINE holds (the run ends), a walk that meets a SUBROUTINE of
// worked-out numbers (which holds the key or not), a key read from a local
// or from V0 left as it was, no numbers; after a hand-over; up to the
// depth limit and past it; the forms dropped between calls (MEM(5)); the
// same at every watch.
const char* const feuilles =
    "SUBROUTINE(1)\nCALL(B, 2)\nCALL(B, 3, V1, -k)\nCALL(B, 7.8, w, V1)\nCALL(B, -1.5, -V1)\n"
    "CALL(B, 2, V0)\nV3 = 3\nCALL(B, V3, 4, V3)\nV0 = 2\nCALL(B)\nENDSUB(A)\n"
    "SUBROUTINE(2)\na = a + V1\nENDSUB(A)\nSUBROUTINE(3, 7)\nb = b + V1 + V2 + V0\nENDSUB(A)\n"
    "SUBROUTINE(-1)\nc = c + V1\nENDSUB(A)\n";
const char* const marche = "SUBROUTINE(1)\nCALL(B, 3, 5)\nCALL(B, 3, 2)\nENDSUB(A)\nSUBROUTINE(V1 + 1)\n"
                           "x = x + V1\nENDSUB(A)\nSUBROUTINE(3)\ny = y + V1\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsPropresDeNombresPlats)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\nk = 2\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nq = MEM(i)\nENDLOOP(F, 6, 1, i)\nx = V0 + V1\n",
         feuilles},
        {"w = 1\nk = 2\nCALL(A, 20, 1, 3)\n", feuilles},
        {"CALL(A, 20, 1)\nx = y\n", marche},
        // A key that no SUBROUTINE holds: the run ends there.
        {"CALL(A, 20, 1, 3)\nx = 1\n",
         "SUBROUTINE(1)\nCALL(B, 9, V1)\nENDSUB(A)\nSUBROUTINE(2)\nENDSUB(A)\n"},
        // A block that calls a leaf twice, the last statements of the run.
        {"CALL(A, 20, 1, 3)\n",
         "SUBROUTINE(1)\nCALL(B, 2)\nCALL(B, 2, V1)\nENDSUB(A)\nSUBROUTINE(2)\nENDSUB(A)\n"},
        // Worked-out numbers, each after those before it are written (the
        // second reads the local the first wrote), one reading w; the key
        // held further on.
        {"w = 1\nk = 2\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nq = MEM(i)\nENDLOOP(F, 6, 1, i)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nCALL(B, 2, FIX(V1 / 2), ABS(V1 - 5), FIX(V2 * w / 3))\nk = k + V0\nENDSUB(A)\n"
         "SUBROUTINE(2)\ny = y + V1 + V2 * V3\nENDSUB(A)\n"},
        {"w = 1\nCALL(A, 20, 1, 7)\nx = V3\n",
         "SUBROUTINE(1)\nCALL(B, 3, k, FIX(V1 / 2))\nENDSUB(A)\nSUBROUTINE(2)\nENDSUB(A)\nSUBROUTINE(4, 3)\n"
         "y = V1 + V2\nENDSUB(A)\n"},
        // The last statements of the run after a worked-out number (the
        // place it names left), then after one naming no place.
        {"CALL(A, 20, 1, 3)\n",
         "SUBROUTINE(1)\nCALL(B, 2, FIX(V1 / 2))\nENDSUB(A)\nSUBROUTINE(2)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1, 3)\n",
         "SUBROUTINE(1)\nCALL(B, 2, V1, FIX(7 / 2))\nENDSUB(A)\nSUBROUTINE(2)\nENDSUB(A)\n"},
        // Ten numbers.
        {"w = 1\nCALL(A, 20, 1, 3)\nx = V9\n",
         "SUBROUTINE(1)\nCALL(B, 2, 1, 2, 3, V1, w, -V1, 7, 8, 9)\nENDSUB(A)\nSUBROUTINE(2)\n"
         "s = V0 + V1 + V5 + V9\nENDSUB(A)\n"},
        // After a hand-over to script 30: into it, to the depth limit.
        {"CALL(A, 20, 1)\nx = z\n",
         "SUBROUTINE(1)\nRETURN(A, 30, 4)\nENDSUB(A)\nSUBROUTINE(3)\nENDSUB(A)\nSUBROUTINE(2)\nz = z + V1\n"
         "ENDSUB(A)\n",
         "SUBROUTINE(4)\nCALL(B, 2, 5)\nCALL(B, 4, 1)\nENDSUB(A)\nSUBROUTINE(2)\ny = y + V1\nENDSUB(A)\n"},
        // Up to the depth limit and past it.
        {"CALL(A, 20, 2)\nx = n\n",
         "SUBROUTINE(1)\nENDSUB(A)\nSUBROUTINE(2)\nn = n + 1\nCALL(B, 2, n)\nENDSUB(A)\n"},
    };
    int plats = 0, loin = 0;
    deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    chaqueenonce(programmes, [&](const Vexo::Forme&, const Vexo::Enonce& e) {
        if (e.sorte != Vexo::Sorte::callB || e.aux != Vexo::rapide::appelplat)
            return;
        ++plats;
        if (e.court != 0)
            ++loin;
    });
    EXPECT_GT(plats, 15);
    EXPECT_GT(loin, 8);
    surveillerpartout(
        {{"w = 1\nk = 2\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 100000, 1, i)\n", feuilles},
         {"i = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 100000, 1, i)\n", marche}},
        12);
}

// CALL B of plain numbers into a running script whose first statement is
// not the SUBROUTINE it goes through: its title and other comments first
// (blank lines among them), the key held further on or by none, a comment
// inside the block, one to five numbers, -0, NaN, a variable whose kind
// changes; a script of comments only, and the SUBROUTINE first with a
// comment after it. The same state on both roads at the end, at every
// watch whichever statement it falls on, and when the escape flag stops a
// recursion.
const char* const pgcdcommente = "! PGCD de V1 et V2\n! rendu dans V0\nSUBROUTINE(1)\nIF(C, V2 = 0)\n"
                                 "RETURN(A, 0, V1)\nENDIF(A)\nr = MOD(V1, V2)\nCALL(B, 1, V2, r)\n"
                                 "RETURN(A, 0, V0)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsPropresApresDesCommentaires)
{
    const std::string boucle = "s = 0\ni = 0\nLOOP(A, 40)\ni = i + 1\n"
                               "CALL(A, 20, 1, MOD(i * 7919, 101) + 1, MOD(i * 1223, 97) + 1)\n"
                               "s = s + V0\nENDLOOP(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {boucle, pgcdcommente},
        {boucle, "\n! titre\n\n! encore\n\nSUBROUTINE(1)\n! dans le bloc\nIF(C, V2 = 0)\nRETURN(A, 0, V1)\n"
                 "ENDIF(A)\nr = MOD(V1, V2)\nCALL(B, 1, V2, r)\nRETURN(A, 0, V0)\nENDSUB(A)\n"},
        // The key held by a later SUBROUTINE, then by none (the run ends).
        {"w = 1\nk = 2\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nq = MEM(i)\nENDLOOP(F, 6, 1, i)\nx = V0 + V1\n",
         std::string("! titre\n") + feuilles},
        {"CALL(A, 20, 1)\nx = y\n", std::string("! titre\n! encore\n") + marche},
        {"CALL(A, 20, 1, 3)\nx = 1\n", "! titre\nSUBROUTINE(1)\nCALL(B, 9, V1)\nENDSUB(A)\n"},
        // Four and five numbers, -0, a variable whose kind changes.
        {"w = 1\nz = 0\nCALL(A, 20, 1, 5)\nx = V0 + V1 + V4\n",
         "! titre\nSUBROUTINE(1)\nCALL(B, 2, V1, -z, w, k)\nq = MEM(3)\nCALL(B, 2, w, 1, -V1, w)\nENDSUB(A)\n"
         "SUBROUTINE(2)\nk = k + V1 + V3\nENDSUB(A)\n"},
        // One, two and three numbers of each kind: literals, variables and
        // locals with and without their minus, NaN, -0, a key read last.
        {"w = 1\nz = 0\nn = 0 / 0\nCALL(A, 20, 1, 5)\nx = V0 + V1 + V2 + V3\n",
         "! titre\n\nSUBROUTINE(1)\nCALL(B, 2)\nCALL(B, 2, -V1)\nCALL(B, 2, w, -z)\nCALL(B, 2, -w, V1, n)\n"
         "q = MEM(3)\nCALL(B, 3, -n, z, V1)\nCALL(B, 3, 4.5, -V2, -V1)\nENDSUB(A)\nSUBROUTINE(2)\n"
         "k = k + V1 + V2\nENDSUB(A)\nSUBROUTINE(3, 4.5)\nk = V1 * 2 + V2\nENDSUB(A)\n"},
        // Worked-out numbers beside plain ones, which that road leaves.
        {"w = 1\nCALL(A, 20, 1, 5)\nx = V0 + V1\n",
         "! titre\nSUBROUTINE(1)\nCALL(B, 2, V1 + 1, MOD(V1, 3))\nCALL(B, 2, w, FIX(V1 / 2), -V1)\n"
         "ENDSUB(A)\nSUBROUTINE(2)\nk = k + V1 + V2\nENDSUB(A)\n"},
        // A script of comments only; the SUBROUTINE first, a comment after it.
        {"CALL(A, 20, 1)\nCALL(A, 30, 1, 4, 6)\nx = V0\n", "! rien\n! que des commentaires\n",
         "SUBROUTINE(1)\n! dans le bloc\nIF(C, V2 = 0)\nRETURN(A, 0, V1)\nENDIF(A)\nr = MOD(V1, V2)\n"
         "CALL(B, 1, V2, r)\nRETURN(A, 0, V0)\nENDSUB(A)\n"},
    };
    const int plats = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callB && e.aux == Vexo::rapide::appelplat;
    });
    EXPECT_GT(plats, 0);
    const std::string longue = "s = 0\ni = 0\nLOOP(G, 1)\n"
                               "CALL(A, 20, 1, MOD(i * 7919, 10007) + 1, MOD(i * 1223, 9973) + 1)\n"
                               "s = s + V0\nENDLOOP(F, 100000, 1, i)\n";
    surveillerpartout({{longue, pgcdcommente},
                       {"w = 1\nk = 2\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 100000, 1, i)\n",
                        std::string("! titre\n\n! encore\n") + feuilles}},
                      12);
    echapperpartout(
        {"LOOP(A, 100000)\nCALL(A, 20, 1, 832040, 514229)\nt = t + V0\nENDLOOP(A)\n", pgcdcommente}, 12);
}

// Calls of the other letters into a script of SUBROUTINEs of numbers,
// through the one that holds the key (the first, a later one, none, a
// SUBROUTINE of worked-out numbers on the walk, fractional and negative
// keys), with numbers of every kind (a variable whose kind changes, the
// locals a later number reads, more than ten), and RETURN D of plain
// numbers (a variable whose kind changes, a fractional code, a local read
// with its minus).
const char* const blocs = "SUBROUTINE(1)\nV3 = V1 * V2\na = a + V3\nCALL(G, 1, 3, V3 > 30, MOD(V1, 2))\n"
                          "CALL(E, 2, V1, 3, 4, V1)\nENDSUB(A)\nSUBROUTINE(2, 4.5)\nb = b + 1\nENDSUB(A)\n"
                          "SUBROUTINE(-2, 3)\nc = c + V0\nRETURN(D, 4, V0, w)\nc = c + 1\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsDesAutresLettresEtRetoursCompares)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(C, 21, i, 3)\nCALL(F, 0, 20, 2, MOD(i, 3) = 0, i < 0)\n"
         "CALL(D, 2, MOD(i, 3), 1, 20, 3, i)\nq = MEM(i)\nENDLOOP(F, 12, 1, i)\n",
         blocs},
        {"w = 1\nCALL(C, 23, 2)\nCALL(C, 24.9, 2)\nCALL(F, 1, 20, 4.7, 1, 2)\n"
         "CALL(A, 20, -2.5, 7)\nCALL(D, 0, 1, 1, 20, 4, 2)\nq = MEM(3)\nCALL(C, 23, 5)\nCALL(F, 0, 20, 9, "
         "1)\nx = 1\n",
         blocs},
        {"CALL(A, 20, 3)\nCALL(C, 22)\nCALL(D, 5, 2, 1, 20, 7)\n",
         "SUBROUTINE(1)\nENDSUB(A)\nSUBROUTINE(V1 + 1)\nx = x + 1\nENDSUB(A)\nSUBROUTINE(3, 2)\n"
         "y = y + V0\nRETURN(D, 3.7, -V0, 2)\ny = y + 10\nENDSUB(A)\n"},
        // Numbers of every kind, a variable whose kind changes among the locals' (the locals
        // written put back), the locals that a later number reads, functions, more than ten.
        {"w = 1\nV4 = 2\nLOOP(G, 1)\nCALL(C, 21, i, w, V4 * 2, i < 3, -w)\nCALL(D, 3, i, w, 20, 2, V0 + 1, "
         "w)\n"
         "CALL(D, 4, MOD(i, 2), 0.5, 20, 3, w, -V4, i - 1)\nCALL(F, 1, 20, 2, i > 1, w, FIX(i / 2))\n"
         "CALL(F, 0.5, 20, V4, 0, w = 0, ABS(i - 2))\nq = MEM(i)\nENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1, 2)\nn = n + V0 + V1\nCALL(G, w, 3, V1, w > 0)\nCALL(E, 2, V1, 3, 3, V0 * 2, w)\n"
         "CALL(G, 0, 2.5, ENT(V1 / 3), w)\nENDSUB(A)\nSUBROUTINE(3)\nk = k + V0 + V1 + V2\nENDSUB(A)\n"},
        {"w = 1\nCALL(C, 31, 1, 2, 3, 4, 5, 6, 7, 8, 9)\nCALL(D, 0, 1, 1, 30, 1, 2, 3, 4, 5, 6, 7, 8, 9, "
         "10)\n"
         "x = V9\n",
         "SUBROUTINE(1)\nENDSUB(A)\n", "SUBROUTINE(1)\ns = V0 + V1 + V8 + V9\nENDSUB(A)\n"},
        // A call whose numbers do not say to call, ending the run: what its last comparison
        // leaves. A variable whose kind changes after the locals that a later number reads.
        {"V4 = 2\nw = 1\nCALL(F, 1, 20, 2, 0, V4 < 0)\n", blocs},
        {"V4 = 2\nCALL(D, 2, 5, 1, 20, w, V4 > 0)\n", blocs},
        {"w = 1\nCALL(A, 20, 1, 1)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nq = MEM(3)\nCALL(E, 2, V1, 3, 3, V0 * 2, w)\nENDSUB(A)\nSUBROUTINE(3)\nk = V0 + V1\n"
         "ENDSUB(A)\n"},
        {"w = 1\nLOOP(A, 3)\nCALL(C, 21, 2)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nk = k + 1\nRETURN(D, 4, k, 1)\nRETURN(D, 0, V1, w)\nq = MEM(3)\nRETURN(D, 1, w, 0)\n"
         "k = k + 5\nENDSUB(A)\n"},
    };
    const int decodes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return (e.sorte == Vexo::Sorte::retoursi && e.lettre == 'D' && e.aux != 0) ||
               ((e.sorte == Vexo::Sorte::callC || e.sorte == Vexo::Sorte::callD ||
                 e.sorte == Vexo::Sorte::callE || e.sorte == Vexo::Sorte::callF ||
                 e.sorte == Vexo::Sorte::callG) &&
                e.aux != 0);
    });
    EXPECT_GT(decodes, 0);
}

// CALL D and E of a literal code (each code, fractional, negative, past 5),
// its numbers compared of every kind, held and not; CALL F and G whose
// numbers before the tested ones are literals: flags fractional, negative,
// past 1, blocks fractional, 0, negative, at the edge of what is kept with
// the statement and past it, all or any of the numbers tested to hold.
const char* const tetes =
    "SUBROUTINE(1)\na = a + V1\nCALL(E, 4, V1, 2, 2, V1)\nCALL(E, 6, V1, 4, 2, V1, w)\n"
    "CALL(E, 2, V1, 3, 3, V1 + 1)\nENDSUB(A)\nSUBROUTINE(2, 4.5)\nb = b + V1\nCALL(G, 1, 3, V1 > 2, w)\n"
    "CALL(G, 0, 3, V1 = 1, 0)\nCALL(G, 1.9, 3.5, w, V1 < 1)\nENDSUB(A)\nSUBROUTINE(3)\nc = c + V0 + V1\n"
    "CALL(G, -2, 2.9, V1 > 100, w = 0)\nCALL(G, 3, 2, V1 > 100, w)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsDeTetesLitterales)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(D, 0, i, 2, 20, 1, i)\nCALL(D, 1, i, 2, 20, 2, i, w)\n"
         "CALL(D, 2, w, i, 20, 3, -i)\nCALL(D, 3, i, 3, 20, 1, MOD(i, 4))\nCALL(D, 4, i, w, 20, 2, i)\n"
         "CALL(D, 5, 2.5, i, 20, 3, i)\nCALL(D, -1, i, 1, 20, 1, i)\nCALL(D, 2.7, i, 4, 20, 2, i)\n"
         "CALL(D, 7, i, 2, 20, 3, i)\nCALL(D, 4.5, i > 2, 0, 20, 1, V0)\nq = MEM(i)\n"
         "CALL(F, 1, 20, 2, i > 1, w)\nCALL(F, 0, 20, 3, i = 2, 0)\nCALL(F, 0.5, 20, 2.9, i, w = 0)\n"
         "CALL(F, 1.9, 20, 0, w, i < 4)\nCALL(F, -2, 20, -4, i = 3)\nCALL(F, 3, 20, 32766, i = 9)\n"
         "CALL(F, 1, 20, 40000, i = 9)\nENDLOOP(F, 6, 1, i)\n",
         tetes},
        // A call that ends the run: into a block that no SUBROUTINE holds, kept with the
        // statement and not.
        {"w = 1\nCALL(F, 1, 20, 2, w)\nCALL(F, 0, 20, 32766, w)\nx = 1\n", tetes},
        {"w = 1\nCALL(F, 0, 20, 40000, 0, w)\nx = 1\n", tetes},
        {"w = 1\nCALL(F, 1, 20, 32767, w)\nx = 1\n", tetes},
        {"w = 1\nCALL(F, 0, 20, 32768, w)\nx = 1\n", tetes},
        {"w = 1\nCALL(D, 3, w, 1, 20, 7, w)\nx = 1\n", tetes},
    };
    const int connues = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return (e.sorte == Vexo::Sorte::callD || e.sorte == Vexo::Sorte::callE ||
                e.sorte == Vexo::Sorte::callF || e.sorte == Vexo::Sorte::callG) &&
               e.aux == Vexo::rapide::appelleger && e.cible != Vexo::aucunenonce;
    });
    EXPECT_GT(connues, 0);
    // CALL D and E whose numbers are all literals, named variables and locals: into the running
    // script, a later one reading the local an earlier one wrote; into another script, with
    // minuses; CALL G of two numbers tested, worked out, each holding or not.
    const std::vector<std::vector<std::string>> plats = {
        {"k = 0\nCALL(A, 20, 5, 1, 2)\nx = V0 + V1 * 3 + V2 * 5 + V3 * 7\n",
         "SUBROUTINE(5)\nk = k + 1\nm = m + V1 - V2\nCALL(E, 2, k, 4, 5, V0, -V1, V2, V0)\nENDSUB(A)\n"},
        {"k = 2\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 5, i, 4)\nENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(5)\nCALL(D, 3, -V1, k, 30, 1, V1, -V2, k)\nCALL(D, 1, V2, V1, 30, 1, -V2)\n"
         "CALL(G, 1, 6, MOD(V1, 2) = 1, V1 * 2 - 3)\nCALL(G, 0, 6, V1 > 4, MOD(V1, 3) = 0)\nENDSUB(A)\n"
         "SUBROUTINE(6)\nh = h + V1\nENDSUB(A)\n",
         "SUBROUTINE(1)\nz = z + V1 * 10 + V2\nENDSUB(A)\n"},
    };
    const int platscomptes = deuxcheminsgenres(plats, [](const Vexo::Enonce& e) {
        return (e.sorte == Vexo::Sorte::callD || e.sorte == Vexo::Sorte::callE) &&
               e.aux == Vexo::rapide::appelleger && e.cible != Vexo::aucunenonce &&
               (e.cible & Vexo::rapide::comparesplates) != 0;
    });
    EXPECT_GT(platscomptes, 0);
}

// CALL D, E, F and G of a known script taking CALL A's road: held and not
// in turn, of numbers of each kind (literals, a named variable whose kind
// changes, locals, minuses, comparisons of one with a literal, none), into
// another script and into the running one; their key a literal that the
// first SUBROUTINE holds, that one further on holds, that none holds (the
// run ends), or read from a variable, a local or V0 left as it was (the
// walk made at the call); into blocks that the block routine runs and that
// call again; the forms dropped between passes (MEM(5)); a script that is
// missing or below 10, the condition held or not (the run ends); a
// recursion through CALL E and G up to the depth limit and past it.
const char* const souscondition =
    "SUBROUTINE(1)\na = a + V1\nCALL(E, 4, V1, 2, 2, V1)\nCALL(G, 1, 3, V1 > 2, w)\nENDSUB(A)\n"
    "SUBROUTINE(2, 4.5)\nb = b + V1 + V0\nENDSUB(A)\nSUBROUTINE(3)\nc = c + V0 + V1\n"
    "CALL(E, 1, V1, 9, 4, V1, -V1)\nCALL(G, 0, 4, 0, V1 = 4)\nENDSUB(A)\n"
    "SUBROUTINE(4)\nV4 = V1 * 2\nIF(C, V4 > 5)\nV5 = V4\nENDIF(A)\nRETURN(A, 0, V4 + 1)\nENDSUB(A)\n"
    "SUBROUTINE(0, 5, 6, 7, 8)\nd = d + V0\nENDSUB(A)\n";
const char* const recursionsi = "SUBROUTINE(1)\nk = k + 1\nCALL(E, 2, k, 40, 1, V1 + 1)\nENDSUB(A)\n"
                                "SUBROUTINE(2)\nk = k + 1\nCALL(G, 1, 2, k < 40, w)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsSousConditionCommeA)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(D, 4, i, 2, 20, 1, i, w)\nCALL(D, 2, w, i, 20, 3, -i)\n"
         "CALL(D, 5, i, w, 20, 2)\nCALL(D, 1, i, 3, 20, i, w)\nCALL(F, 1, 20, 2, i > 1, w)\n"
         "CALL(F, 0, 20, 3, i = 2, -w, 0)\nCALL(F, 1, 20, 4, w, i < 5)\nCALL(D, 3, i, 4, 20, 4, i)\n"
         "q = MEM(i)\nENDLOOP(F, 8, 1, i)\nx = V0 + V1\n",
         souscondition},
        {"w = 1\nV3 = 2\ni = 0\nLOOP(G, 1)\nCALL(D, 3, V3, i, 20, V3, i)\nCALL(D, 1, i, V3, 20, i)\n"
         "CALL(A, 20, 0)\nCALL(D, 0, -V3, -2, 20)\nCALL(F, 0, 20, 1, V3 < i, i > 4)\nV3 = V3 + 1\n"
         "ENDLOOP(F, 6, 1, i)\n",
         souscondition},
        // The last statements of the run: what the decoder's variables are left as, not held and
        // held (through a block, and where no block is entered).
        {"w = 1\nV2 = 3\nCALL(D, 2, V2, w, 20, 1, w, V2)\n", souscondition},
        {"w = 1\nV2 = 3\nCALL(F, 1, 20, 2, w, V2 < 2)\n", souscondition},
        {"w = 1\nV2 = 3\nCALL(E, 0, V2, w, 1, w)\n", souscondition},
        {"w = 1\nV2 = 3\nCALL(G, 0, 1, 0, V2 = 2)\n", souscondition},
        {"w = 1\nV2 = 3\nCALL(D, 2, w, V2, 20, 4, w, -V2)\n", souscondition},
        {"w = 1\nV2 = 3\nCALL(F, 0, 20, 3, 0, V2 > 2)\n", souscondition},
        {"w = 1\nV2 = 3\nCALL(D, 2, w, V2, 30, 4, w)\n", souscondition, "V0 = 2\n"},
        {"w = 1\nV2 = 3\nCALL(F, 0, 30, 3, w, V2)\n", souscondition, "SUBROUTINE(3)\nENDSUB(A)\n"},
        // A key that no SUBROUTINE holds; a script missing, below 10, of 0 (nothing called).
        {"w = 1\nCALL(D, 4, 3, 2, 20, 1, 5)\nCALL(D, 4, 3, 2, 20, 11, 5)\nx = 1\n", souscondition},
        {"w = 1\nCALL(F, 1, 20, 2, w)\nCALL(F, 1, 20, 9, w)\nx = 1\n", souscondition},
        {"w = 1\nCALL(D, 4, 3, 2, 20, 1)\nCALL(D, 4, 1, 2, 30, 1)\nx = 1\n", souscondition},
        {"w = 1\nCALL(D, 4, 3, 2, 20, 1)\nCALL(D, 4, 3, 2, 30, 1)\nx = 1\n", souscondition},
        {"w = 1\nCALL(F, 1, 0, 2, w)\nCALL(F, 0, 20, 2, 0)\nCALL(F, 1, 7, 2, 0)\nx = 1\n", souscondition},
        {"w = 1\nCALL(D, 4, 3, 2, 0, 1)\nCALL(D, 4, 1, 2, 9, 1)\nx = 1\n", souscondition},
        // Up to the depth limit and past it, by each letter.
        {"w = 1\nCALL(A, 20, 1, 0)\nx = k\n", recursionsi},
        {"w = 1\nk = 5\nCALL(A, 20, 2)\nx = k\n", recursionsi},
        {"w = 1\nk = 0\nCALL(D, 4, 50, k, 20, 2)\nx = k\n", recursionsi},
    };
    const int plats = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return ((e.sorte == Vexo::Sorte::callD || e.sorte == Vexo::Sorte::callE) &&
                e.aux == Vexo::rapide::appelleger && e.cible != Vexo::aucunenonce &&
                (e.cible & Vexo::rapide::comparesplates) != 0) ||
               ((e.sorte == Vexo::Sorte::callF || e.sorte == Vexo::Sorte::callG) &&
                e.aux == Vexo::rapide::appelleger && e.cible != Vexo::aucunenonce &&
                (e.court & Vexo::rapide::testesplats) != 0);
    });
    EXPECT_GT(plats, 0);
    surveillerpartout(
        {{"w = 1\ni = 0\nLOOP(G, 1)\nCALL(D, 4, i, 2, 20, 1, i, w)\nCALL(D, 1, i, 3, 20, w)\n"
          "CALL(F, 1, 20, 3, i > 1, w)\nCALL(F, 0, 20, 4, i = 2, 0)\nCALL(D, 3, i, 4, 20, 4, i)\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          souscondition}},
        12);
}

// CALL E of three numbers into the running script, as a block that calls
// itself on the remainder (`CALL(E, 1, V2, 0, 1, V2, V3)`): its numbers
// literals, locals, a named variable whose kind changes (MEM(3)) and
// minuses, a later one reading the local an earlier one stored, the
// comparison of each code held and not; down to the depth limit and past it
// (a pair that never ends). The same state on both roads at the end and at
// every watch.
const char* const reste =
    "SUBROUTINE(1)\nk = k + 1\nRETURN(C, V2)\nV3 = MOD(V1, V2)\nCALL(E, 1, V2, 0, 1, V2, V3)\nENDSUB(A)\n"
    "SUBROUTINE(2)\nk = k + 1\nRETURN(D, 4, k, 20)\nCALL(E, 2, V1, 9, 2, V2, V1)\n"
    "CALL(E, 5, V2, w, 2, -V1, w)\nENDSUB(A)\n"
    "SUBROUTINE(3)\nk = k + 1\nCALL(E, 0, V1, 4, 3, V1 + 1, V2)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsSousConditionDeTroisNombres)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 3\nk = 0\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, 1 + MOD(i * 7919, 280), 1 + MOD(i * 104, 170))\n"
         "s = s + V1 + k\nq = MEM(i)\nENDLOOP(F, 8, 1, i)\n",
         reste},
        {"w = 3\nk = 0\ni = 0\nLOOP(G, 1)\nk = 0\nCALL(A, 20, 2, i, -i)\ns = s + V1 + V2 + k\nq = MEM(i)\n"
         "ENDLOOP(F, 6, 1, i)\n",
         reste},
        {"w = 3\nk = 0\nCALL(A, 20, 3, 0, 2)\nx = V1 + V2 + k\n", reste},
        // The depth limit: a remainder that never comes to 0 (NaN), and a count past it.
        {"w = 3\nk = 0\nCALL(A, 20, 1, 5, 0 / 0)\nx = k\n", reste},
        {"w = 3\nk = -40\nCALL(A, 20, 2, 0, 1)\nx = k\n", reste},
    };
    const int plats = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callE && e.nops == 6 && e.aux == Vexo::rapide::appelleger &&
               e.cible != Vexo::aucunenonce && (e.cible & Vexo::rapide::comparesplates) != 0;
    });
    EXPECT_GT(plats, 0);
    surveillerpartout(
        {{"w = 3\nk = 0\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, 1 + MOD(i * 7919, 280), 1 + i)\n"
          "k = 0\nCALL(A, 20, 2, i, 1)\nCALL(A, 20, 3, MOD(i, 6), i)\nENDLOOP(F, 100000, 1, i)\n",
          reste}},
        12);
}

// CALL D, E, F and G into a script that opens with comments (and empty
// lines) before its SUBROUTINEs of numbers: the key in the first block or a
// later one, fractional, negative, -0 or held by none (the run ends); the
// block's first statement one the block routine takes (a local given plain
// operands), one it does not (a named variable and a remainder, an IF
// worked out), a call again, or the block's ENDSUB; a named variable whose
// kind changes (MEM(3)) read by the block's first statement; calls of the
// running script from its own block (E, G), as an event loop makes them.
// The same state on both roads at the end, at every watch whichever
// statement it falls on (the comments, the SUBROUTINE, the block's first
// statement), and when the escape flag stops the loop.
const char* const enteteblocs =
    "! Blocs appeles sous condition\n\n! deux lignes de commentaire\nSUBROUTINE(1)\na = a + V1\n"
    "ENDSUB(A)\nSUBROUTINE(2, 4.5)\nV4 = V1 + 1\nb = b + V4\nENDSUB(A)\nSUBROUTINE(3)\n"
    "c = c + MOD(V1, 7)\nENDSUB(A)\nSUBROUTINE(-2, 0)\nIF(C, MOD(V1, 2) = 0)\nd = d + 1\nENDIF(A)\n"
    "ENDSUB(A)\nSUBROUTINE(6)\nENDSUB(A)\nSUBROUTINE(7)\nCALL(E, 2, V1, 3, 1, V1 + 1)\nENDSUB(A)\n";
const char* const evenements =
    "! Boucle d'evenements\nSUBROUTINE(1)\ni = 0\nLOOP(A, 40)\ni = i + 1\nCALL(G, 1, 2, MOD(i, 3) = 0)\n"
    "CALL(G, 0, 3, MOD(i, 5) = 0, MOD(i, 7) = 0)\nCALL(E, 2, MOD(i, 11), 3, 4)\nENDLOOP(A)\nENDSUB(A)\n"
    "SUBROUTINE(2)\na = a + MOD(i, 100)\nENDSUB(A)\nSUBROUTINE(3)\nb = b + 1\nENDSUB(A)\n"
    "SUBROUTINE(4)\nc = c + MOD(i, 11)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsSousConditionApresDesCommentaires)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(D, 4, i, 2, 20, 1, i, w)\nCALL(F, 1, 20, 2, i > 1, w)\n"
         "CALL(D, 2, w, i, 20, 3, -i)\nCALL(F, 0, 20, -2, i = 2, 0)\nCALL(D, 1, i, 3, 20, 4.5, i)\n"
         "CALL(F, 1, 20, 6, w, i < 5)\nCALL(D, 3, i, 9, 20, 7, i)\nq = MEM(3)\nENDLOOP(F, 8, 1, i)\n"
         "x = V0 + V1\n",
         enteteblocs},
        // A key of -0, fractional keys, the key held by none (the run ends there).
        {"w = 1\nz = 0\nCALL(F, 1, 20, -z, w)\nCALL(D, 0, 1, 1, 20, 2.9, w)\nCALL(F, 0, 20, 1.5, 0, w)\n"
         "CALL(D, 4, 3, 2, 20, 5, w)\nx = 1\n",
         enteteblocs},
        // The last statement of the run, through a block and where none is entered.
        {"w = 1\nV2 = 3\nCALL(D, 2, w, V2, 20, 3, V2)\n", enteteblocs},
        {"w = 1\nV2 = 3\nCALL(F, 1, 20, 1, w, V2)\n", enteteblocs},
        // The running script's own blocks, called from its first one.
        {"a = 0\nb = 0\nc = 0\nCALL(A, 20, 1)\ns = (a * 1000) + (b * 100) + c\n", evenements},
        // Comments only before a block of worked-out numbers.
        {"w = 2\nCALL(F, 1, 20, 2, w)\nCALL(D, 0, 1, 1, 20, 3, w)\nx = 1\n",
         "! titre\nSUBROUTINE(w)\nk = k + 1\nENDSUB(A)\nSUBROUTINE(3)\nk = k + 10\nENDSUB(A)\n"},
    };
    const int appels = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return (e.sorte == Vexo::Sorte::callD || e.sorte == Vexo::Sorte::callE ||
                e.sorte == Vexo::Sorte::callF || e.sorte == Vexo::Sorte::callG) &&
               e.aux == Vexo::rapide::appelleger && e.cible != Vexo::aucunenonce;
    });
    EXPECT_GT(appels, 0);
    const std::string longue = "a = 0\nb = 0\nc = 0\nCALL(A, 20, 1)\n";
    std::string boucle = evenements;
    boucle.replace(boucle.find("LOOP(A, 40)"), 11, "LOOP(A, 70000)");
    surveillerpartout(
        {{longue, boucle},
         {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(F, 1, 20, 2, i > 1, w)\nCALL(D, 2, w, i, 20, 1, -i)\n"
          "CALL(F, 0, 20, 3, 0, w)\nENDLOOP(F, 100000, 1, i)\n",
          enteteblocs},
         // One call statement pass after pass (what the run loop found for it kept).
         {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(F, 1, 20, 2, w)\nENDLOOP(F, 100000, 1, i)\n", enteteblocs},
         // A block of its ENDSUB alone, another, then the block routine by a CALL A.
         {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(F, 1, 20, 6, w)\nCALL(F, 1, 20, 2, w)\nq = MEM(3)\n"
          "CALL(A, 30, 1, i)\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          enteteblocs, "SUBROUTINE(1)\nV4 = V1 + 1\nb = b + V4\nENDSUB(A)\n"}},
        12);
    echapperpartout({longue, boucle}, 12);
}

// CALL D, E, F and G whose condition does not hold, pass after pass and
// once at the end of the run: of every shape of numbers (plain, compared
// from joined steps with the numbers after them plain or not, tested from
// comparisons and chains), the last number a literal, a local, a named
// variable, negated, or missing; a named variable whose kind changes
// (MEM(3)) read only because the condition did not hold, after it and
// among the numbers tested; into a script missing, and into the running
// one from a block (E, G). The block of script 20 is called by the held
// CALL D of each pass.
const char* const sansappel =
    "SUBROUTINE(1)\na = a + V1\nCALL(E, 4, V1, 99, 2, w)\nCALL(E, 0, MOD(V1, 7), -1, 2, V1, w)\n"
    "CALL(E, 2, 99, V1 * 2, 2, w, V1 + 1)\nCALL(G, 1, 2, V1 > 99, w)\nCALL(G, 0, 2, MOD(V1, 2) = 7, V1 - "
    "V1)\n"
    "ENDSUB(A)\nSUBROUTINE(2)\nb = b + V1\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsDontLaConditionNeTientPas)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(D, 4, i, 99, 20, 1, w)\nCALL(D, 5, i, 99, 20, i, -w, 2)\n"
         "CALL(D, 2, 99, i, 20)\nCALL(D, 4, MOD(i, 5), 7, 20, 1, w)\nCALL(D, 4, MOD(i, 5), 7, 20, w, i + 1)\n"
         "CALL(D, 0, i * 2 - 3, 0.5, 20, 1, -i)\nCALL(F, 1, 20, 1, i > 99, w)\nCALL(F, 0, 20, 2, 0, MOD(i, "
         "1))\n"
         "CALL(F, 1, 20, 2, w, i - i, w)\nCALL(D, 3, i, 99, 20, 1, i)\nq = MEM(i)\nENDLOOP(F, 8, 1, i)\nx = "
         "V0 + V1\n",
         sansappel},
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(D, 4, 99, i, 30, 1, w)\nCALL(D, 4, MOD(i, 3), 5, 30, i + 1)\n"
         "CALL(F, 1, 30, 2, i > 99, w)\nCALL(F, 0, 7, 2, MOD(i, 1), i < 0)\nq = MEM(i)\nENDLOOP(F, 6, 1, "
         "i)\n",
         sansappel},
        {"w = 1\nV2 = 3\nCALL(D, 4, V2, 99, 20, 1, V2)\n", sansappel},
        {"w = 1\nV2 = 3\nCALL(D, 4, MOD(V2, 2), 1, 20, V2, w)\n", sansappel},
        {"w = 1\nV2 = 3\nCALL(D, 1, V2 - 3, 0, 20, V2 + w)\n", sansappel},
        {"w = 1\nV2 = 3\nCALL(G, 1, 2, V2 < 0, -w)\n", sansappel},
        {"w = 1\nV2 = 3\nCALL(G, 0, 2, MOD(V2, 3), 0)\n", sansappel},
        {"w = 1\nV2 = 3\nCALL(E, 4, V2, 99, 1, -V2)\n", sansappel},
    };
    EXPECT_GT(deuxcheminsgenres(programmes,
                                [](const Vexo::Enonce& e) {
                                    return (e.sorte == Vexo::Sorte::callD || e.sorte == Vexo::Sorte::callE ||
                                            e.sorte == Vexo::Sorte::callF || e.sorte == Vexo::Sorte::callG) &&
                                           e.aux == Vexo::rapide::appelleger && e.cible != Vexo::aucunenonce;
                                }),
              0);
    surveillerpartout(
        {{"w = 1\ni = 0\nLOOP(G, 1)\nCALL(D, 4, i, 99, 20, 1, w)\nCALL(D, 4, MOD(i, 5), 7, 20, w, i)\n"
          "CALL(F, 1, 20, 1, i > 99, w)\nCALL(D, 3, i, 99, 20, 2, i)\nENDLOOP(F, 100000, 1, i)\n",
          sansappel}},
        12);
}

// The same road for CALL D and E whose numbers compared, and CALL F and G
// whose numbers tested, are worked out from their joined steps (`MOD(i,
// 5)`, `i * 2 - 3`, `MOD(V1, 3) = 0`): held and not in turn, into another
// script and into the running one (E and G in the blocks below), steps
// reading a named variable whose kind changes (MEM(3)), the forms dropped
// between passes (MEM(5)), a division by zero, 0 / 0 and MOD of 0 in what
// is compared or tested, numbers after the comparison that read the local
// the call writes, plain or among comparisons (which no steps of the
// numbers take: the road reads them one by one).
const char* const sousconditionjointe =
    "SUBROUTINE(1)\na = a + V1\nCALL(E, 1, V1 - 2, 0, 2, V0, V1 > 2, w)\nCALL(E, 4, MOD(V1, 3), 1, 2, "
    "V1)\nCALL(E, 1, V1 - 2, 0, 2, V0, w)\n"
    "CALL(G, 1, 3, MOD(V1, 2) = 1, V1 - 2)\nCALL(E, 2, V1 * 2 - w, 5, 4, V1, V1 + 0)\n"
    "CALL(G, 0, 4, V1 / 0 < 0, MOD(V1, 4) = 3)\nENDSUB(A)\n"
    "SUBROUTINE(2, 4.5)\nb = b + V1 + V0\nENDSUB(A)\nSUBROUTINE(3)\nc = c + V0 + V1\nENDSUB(A)\n"
    "SUBROUTINE(4)\nV4 = V1 * 2\nRETURN(A, 0, V4 + 1)\nENDSUB(A)\n"
    "SUBROUTINE(0, 5, 6, 7, 8)\nd = d + V0\nENDSUB(A)\n";
// A block of a CALL G on any of a remainder and a comparison, and CALL E of
// remainders whose numbers are the key alone (the not-held road leaving the
// decoder's variables after the comparison's second number, a literal or a
// variable).
const char* const clejointe =
    "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0, V1 < 4)\nCALL(E, 0, MOD(V1, 4), 0, 3)\n"
    "CALL(E, 1, MOD(V1, 3), w, 2)\nENDSUB(A)\nSUBROUTINE(2)\nb = b + V1\nENDSUB(A)\n"
    "SUBROUTINE(3)\nc = c + V0 + V1\nENDSUB(A)\n";
const char* const recursionjointe =
    "SUBROUTINE(1)\nk = k + 1\nCALL(E, 2, MOD(k, 1000), 40, 1, V1 + 1)\nENDSUB(A)\n"
    "SUBROUTINE(2)\nk = k + 1\nCALL(G, 1, 2, k * 1 < 40, k - 40)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsSousConditionParEtapes)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(D, 4, MOD(i, 5), 2, 20, 1, i, w)\n"
         "CALL(D, 2, i * 2 - 3, w, 20, 3, -i)\nCALL(D, 0, MOD(i, 3) = 0, 1, 20, 2)\n"
         "CALL(D, 2, MOD(i, 3), 0, 20, w, i)\nCALL(D, 1, 3, i + w, 20, i, w)\n"
         "CALL(D, 5, i, w - 1, 20, V0, 4)\nCALL(D, 3, MOD(i, 4), 2, 20, 3, i, i > 2, w)\n"
         "CALL(F, 1, 20, 2, i > 1, MOD(i, 2))\n"
         "CALL(F, 0, 20, 3, MOD(i, 3) = 0, i - 4)\nCALL(F, 1, 20, 3, i / 4)\n"
         "CALL(F, 1, 20, 4, w, i * w - 1, MOD(i, 4) < 2)\nq = MEM(i)\nENDLOOP(F, 8, 1, i)\nx = V0 + V1\n",
         sousconditionjointe},
        {"w = 1\nk = 0\ni = 0\nLOOP(G, 1)\nCALL(D, 2, i / k, 1, 20, 1, w)\nCALL(D, 3, k / k, 0, 20, 1, i)\n"
         "CALL(D, 2, MOD(k, 3), 0, 20, 3, i)\nCALL(D, 2, MOD(i, 0), 0, 20, 1, i)\nCALL(F, 1, 20, 2, i / k)\n"
         "CALL(F, 0, 20, 3, k / k, MOD(k, 7))\nCALL(A, 20, 1, i)\nENDLOOP(F, 6, 1, i)\n",
         sousconditionjointe},
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 14, 1, i)\nx = V0 + V1\n", clejointe},
        {"w = 0\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nCALL(D, 0, MOD(i, 4), 1, 20, 3)\nENDLOOP(F, 9, 1, "
         "i)\n",
         clejointe},
        // The last statements of the run: what the decoder's variables are left as, not held and
        // held (through a block, and where no block is entered).
        {"w = 1\nV2 = 3\nCALL(D, 2, MOD(V2, 2), w, 20, 1, w, V2)\n", sousconditionjointe},
        {"w = 1\nV1 = 5\nCALL(E, 0, MOD(V1, 4), 0, 3)\n", clejointe},
        {"w = 1\nV1 = 5\nCALL(E, 1, MOD(V1, 5), w, 2)\n", clejointe},
        {"w = 1\nCALL(D, 0, MOD(w, 4), 0, 20, 3)\n", clejointe},
        {"w = 1\nV2 = 3\nCALL(D, 4, V2 * 2, w, 20, 1)\n", sousconditionjointe},
        {"w = 1\nV2 = 3\nCALL(D, 1, V2 * 2, w, 20)\n", sousconditionjointe},
        {"w = 1\nV2 = 3\nCALL(F, 1, 20, 2, w, MOD(V2, 2) = 0)\n", sousconditionjointe},
        {"w = 1\nV2 = 3\nCALL(F, 0, 20, 3, 0, V2 * 2)\n", sousconditionjointe},
        {"w = 1\nV2 = 3\nCALL(E, 0, V2 - 1, w, 1, w)\n", sousconditionjointe},
        {"w = 1\nV2 = 3\nCALL(G, 0, 1, 0, V2 + 1)\n", sousconditionjointe},
        {"w = 1\nV2 = 3\nCALL(D, 2, w + V2, V2, 30, 4, w)\n", sousconditionjointe, "V0 = 2\n"},
        // A key that no SUBROUTINE holds; a script missing, below 10, of 0 (nothing called).
        {"w = 1\nCALL(D, 4, w + 2, 2, 20, 11, 5)\nx = 1\n", sousconditionjointe},
        {"w = 1\nCALL(F, 1, 20, 9, w * 2)\nx = 1\n", sousconditionjointe},
        {"w = 1\nCALL(D, 4, w + 2, 2, 30, 1)\nx = 1\n", sousconditionjointe},
        {"w = 1\nCALL(D, 4, w * 3, 2, 9, 1)\nCALL(F, 1, 0, 2, MOD(w, 2))\nx = 1\n", sousconditionjointe},
        // Up to the depth limit and past it, by each letter.
        {"w = 1\nCALL(A, 20, 1, 0)\nx = k\n", recursionjointe},
        {"w = 1\nk = 5\nCALL(A, 20, 2)\nx = k\n", recursionjointe},
        {"w = 1\nk = 0\nCALL(D, 4, 50, MOD(k, 9), 20, 2)\nx = k\n", recursionjointe},
    };
    int joints = 0, testes = 0;
    deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    // (Those that take the road: D and E marked comparesjoints, F and G of a tested
    // number worked out from its steps.)
    chaqueenonce(programmes, [&](const Vexo::Forme& f, const Vexo::Enonce& e) {
        if (e.aux != Vexo::rapide::appelleger || e.cible == Vexo::aucunenonce)
            return;
        if ((e.sorte == Vexo::Sorte::callD || e.sorte == Vexo::Sorte::callE) &&
            (e.court & Vexo::rapide::comparesjoints) != 0)
            ++joints;
        if ((e.sorte == Vexo::Sorte::callF || e.sorte == Vexo::Sorte::callG) &&
            (e.court & Vexo::rapide::testesjoints) != 0 &&
            std::any_of(f.operandes.begin() + e.premier, f.operandes.begin() + e.premier + e.nops,
                        [&](const Vexo::Operande& o) {
                            return o.tag == Vexo::tagexpression &&
                                   f.expressions[static_cast<std::size_t>(o.adresse)].comparaison == 0;
                        }))
            ++testes;
    });
    EXPECT_GT(joints, 10);
    EXPECT_GT(testes, 5);
    surveillerpartout(
        {{"w = 1\ni = 0\nLOOP(G, 1)\nCALL(D, 4, MOD(i, 5), 2, 20, 1, i, w)\nCALL(D, 1, i - 1, 3, 20, w)\n"
          "CALL(F, 1, 20, 3, i > 1, MOD(i, 2))\nCALL(F, 0, 20, 4, MOD(i, 3) = 2, 0)\nCALL(A, 20, 1, i)\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          sousconditionjointe}},
        12);
}

// CALL D and E whose numbers after the comparison are plain, of one named
// variable, of several (the one whose kind MEM(3) changes not the last),
// naming a local or a variable before a literal, the last one a local; the
// same of CALL D of plain numbers: what their condition not held leaves
// (tabargs, adrdest and the decoder's variables), and their kinds' checks,
// held or not, w made a text as well, through a recompiled script (MEM(5)).
TEST_F(DifferentielAppels, AppelsSousConditionNonTenus)
{
    const char* const blocs =
        "SUBROUTINE(1)\na = a + V1\nCALL(E, 4, MOD(V1, 5), 9, 2, V1)\n"
        "CALL(E, 4, MOD(V1, 5), 2, V1, 2)\nCALL(E, 2, MOD(V1, 3), 1, 3, w, V1)\n"
        "CALL(E, 0, V1 - V1, 1, 2, V2, w, 4)\nCALL(E, 3, V1 * 2, 5, w, V1, 1)\nENDSUB(A)\n"
        "SUBROUTINE(2)\nb = b + V1\nENDSUB(A)\nSUBROUTINE(3)\nc = c + V0 + V1\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\nz = 2\ni = 0\nLOOP(G, 1)\nCALL(D, 4, MOD(i, 5), 2, 20, 1, w)\n"
         "CALL(D, 4, MOD(i, 5), 1, 20, w, i)\nCALL(D, 0, MOD(i, 2), 1, 20, 1, z, w, 7)\n"
         "CALL(D, 4, i, 5, 20, 1, w)\nCALL(D, 4, i, 4, 20, w, z, i)\nCALL(D, 3, i, 4, 20, 3, z)\n"
         "CALL(D, 2, i / z, 1, 20, 1, i)\nq = MEM(i)\nENDLOOP(F, 8, 1, i)\n",
         blocs},
        // The last statement of the run, its condition not held: what the decoder's variables are
        // left as.
        {"w = 1\nz = 2\nCALL(D, 4, MOD(z, 5), 9, 20, 1, w)\n", blocs},
        {"w = 1\nz = 2\nCALL(D, 4, MOD(z, 5), 9, 20, w, 1)\n", blocs},
        {"w = 1\nz = 2\nCALL(D, 4, MOD(z, 5), 9, 20, w, z, 1)\n", blocs},
        {"w = 1\nz = 2\nCALL(D, 4, z, 9, 20, 1, w, z)\n", blocs},
        {"w = 1\nz = 2\nCALL(D, 4, z, 9, 20, 1, w)\n", blocs},
        {"w = 1\nV2 = 3\nCALL(E, 4, MOD(V2, 5), 9, 1, V2)\n", blocs},
        {"w = 1\nV2 = 3\nCALL(E, 4, MOD(V2, 5), 9, V2, 1)\n", blocs},
        {"w = 1\nV2 = 3\nCALL(E, 4, MOD(V2, 5), 9, w, V2, 1)\n", blocs},
        {"w = 1\nV2 = 3\nCALL(E, 4, MOD(V2, 5), 9, V2, w)\n", blocs},
        {"w = 1\nV2 = 3\nCALL(E, 4, V2 + 1, 9, -V2, 2)\n", blocs},
        // The kind of w changed before the call (MEM(3)): a named variable before the last one.
        {"w = 1\nz = 2\nq = MEM(3)\nCALL(D, 4, MOD(z, 5), 9, 20, w, z)\n", blocs},
        {"w = 1\nz = 2\nq = MEM(3)\nCALL(D, 4, MOD(z, 5), 9, 20, 1, w, z, 4)\n", blocs},
        {"w = 1\nz = 2\nq = MEM(3)\nCALL(D, 4, z, 9, 20, w, z)\nx = 1\n", blocs},
        // One number after the comparison; an element read before (what the expression clears).
        {"w = 1\nz = 2\nCALL(D, 4, MOD(z, 5), 9, 20, w)\n", blocs},
        {"w = 1\nV2 = 3\nCALL(E, 4, MOD(V2, 5), 9, V2)\n", blocs},
        {"TABLE(A, t, 3)\nt[1] = 4\nw = 1\nx = 4\nIF(J, t[1] - 4)\nx = 5\nCALL(D, 4, MOD(x, 5), 9, 20, w, "
         "2)\n",
         blocs},
        // NaN, an infinity and -0 compared.
        {"w = 1\nk = 0\nCALL(D, 0, 0 / k, 9, 20, 1, w)\nx = 1\n", blocs},
        {"w = 1\nk = 0\nCALL(D, 1, 0 / k, 9, 20, 1, w)\nx = 1\n", blocs},
        {"w = 1\nk = 0\nCALL(D, 2, 1 / k, 9, 20, 1, w)\nx = 1\n", blocs},
        {"w = 1\nk = 0\nCALL(D, 1, k * -1, 0, 20, w, 1)\n", blocs},
        // A script missing: the run stops there, the condition held or not.
        {"w = 1\nCALL(D, 4, MOD(w, 5), 9, 30, 1, w)\nx = 1\n", blocs},
    };
    deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    // w made a text as well.
    essais::genrenouveau = 9;
    for (const auto& scripts : programmes) {
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(scripts), 0);
            lancer();
        });
        EXPECT_EQ(d, "") << scripts[0];
    }
    // (The calls read whole by their steps whose numbers after the comparison are plain, one of
    // them naming a place: through a named variable, several, a local.)
    int plates = 0, variables = 0;
    chaqueenonce(programmes, [&](const Vexo::Forme&, const Vexo::Enonce& e) {
        if ((e.sorte != Vexo::Sorte::callD && e.sorte != Vexo::Sorte::callE) ||
            e.aux != Vexo::rapide::appelleger || e.cible == Vexo::aucunenonce ||
            (e.court & Vexo::rapide::suiteplate) == 0 || (e.court & Vexo::rapide::placesuite) == 0)
            return;
        ++plates;
        variables += (e.court & Vexo::rapide::platsverifies) != 0;
    });
    EXPECT_GT(plates, 25);
    EXPECT_GT(variables, 15);
}

// CALL F of two remainders tested, alone or compared with a literal, each of
// a local or a named variable: whole numbers of both signs, halves (rounded
// to even), numbers past 32 bits and NaN; divisors odd, even, negative, of
// one, of every bit (2^31 - 1, -2^31) and of a large odd part; the six
// comparisons, with 0 (-0 too) and with other literals; the flag all or
// one; w's kind changed between passes (MEM(3)) and the forms dropped
// (MEM(5)); the call's block known and missing (a key no SUBROUTINE holds,
// the script missing); what the statement leaves when its condition holds
// or not, as the last statement of the run.
const char* const restestestes = "SUBROUTINE(1)\na = a + V1 + V0\nENDSUB(A)\nSUBROUTINE(2, 4.5)\nb = b + V0\n"
                                 "ENDSUB(A)\nSUBROUTINE(3)\nc = c + V0 + a\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsSousConditionDeRestes)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\nk = 0\ni = 0\nLOOP(G, 1)\nj = i * 3 - 20\nh = i / 2 - 3\ng = i * 1000000000\n"
         "V1 = 7 - i\nn = 0 / k\n"
         "CALL(F, 0, 20, 1, MOD(i, 3) = 0, MOD(i, 5) = 0)\nCALL(F, 1, 20, 2, MOD(j, 2), MOD(j, 7))\n"
         "CALL(F, 0, 20, 3, MOD(h, 3) <> 0, MOD(V1, -4) > 1)\nCALL(F, 1, 20, 1, MOD(g, 6) <= 2, MOD(g, 1024) "
         "= 0)\n"
         "CALL(F, 0.5, 20, 2, MOD(w, 12) = -0, MOD(j, 1) >= 0)\nCALL(F, 1.9, 20, 3, MOD(V1, 2147483647), "
         "MOD(j, 9) < 3)\nCALL(F, 0, 20, 1, MOD(j, -2147483648) = 0, MOD(n, 3) = 0)\n"
         "CALL(F, 1, 20, 2, MOD(i, 48) <> 0, MOD(j, 1000001) <> 5)\nCALL(F, 0, 20, 2, MOD(V1, 2), MOD(w, "
         "3))\n"
         "CALL(F, -1, 20, 3, MOD(j, 3) = 1, MOD(V1, 3) = 0)\nq = MEM(i)\nENDLOOP(F, 9, 1, i)\nx = V0\n",
         restestestes},
        // The last statement of the run, its condition not held and held: what the decoder's
        // variables are left as (the last number a comparison, a remainder alone).
        {"w = 1\nV2 = 3\nCALL(F, 1, 20, 2, MOD(V2, 2) = 0, MOD(w, 3))\n", restestestes},
        {"w = 1\nV2 = 3\nCALL(F, 0, 20, 2, MOD(V2, 2) = 0, MOD(w, 3))\n", restestestes},
        {"w = 1\nV2 = -3\nCALL(F, 0, 20, 1, MOD(V2, 2), MOD(w, 3) < 1)\n", restestestes},
        {"w = 1\nV2 = -3\nCALL(F, 1, 20, 1, MOD(V2, 2), MOD(w, 3) <> 0)\n", restestestes},
        {"w = 4\nV2 = 6\nCALL(F, 1, 20, 1, MOD(V2, 3) = 0, MOD(w, 2) = 0)\n", restestestes},
        {"w = 2.5\nV2 = 6\nCALL(F, 1, 20, 1, MOD(w, 2), MOD(V2, 4))\n", restestestes},
        // Numbers past 32 bits and NaN, whose remainder is the divisor.
        {"w = 1\nk = 0\nn = 0 / k\ng = 9000000000\nCALL(F, 0, 20, 1, MOD(g, 6) = 0, MOD(n, 1024) = 0)\n",
         restestestes},
        {"w = 1\ng = -9000000000\nCALL(F, 1, 20, 1, MOD(g, 1024), MOD(g, 4) <> 0)\n", restestestes},
        // w made a text before the call: the byte path, nothing changed by the road.
        {"w = 1\nV2 = 3\nq = MEM(3)\nCALL(F, 0, 20, 2, MOD(V2, 2) = 0, MOD(w, 3))\nx = 1\n", restestestes},
        {"w = 1\nV2 = 3\nq = MEM(3)\nCALL(F, 0, 20, 2, MOD(w, 2) = 0, MOD(V2, 3))\nx = 1\n", restestestes},
        // A key that no SUBROUTINE holds; the script missing; none (script 0).
        {"w = 3\nCALL(F, 0, 20, 7, MOD(w, 3) = 0, MOD(w, 2) = 0)\nx = 1\n", restestestes},
        {"w = 3\nCALL(F, 0, 30, 1, MOD(w, 3) = 0, MOD(w, 2) = 0)\nx = 1\n", restestestes},
        {"w = 3\nCALL(F, 0, 0, 1, MOD(w, 3) = 0, MOD(w, 2) = 0)\nx = 1\n", restestestes},
    };
    deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    // w made a text as well.
    essais::genrenouveau = 9;
    for (const auto& scripts : programmes) {
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(scripts), 0);
            lancer();
        });
        EXPECT_EQ(d, "") << scripts[0];
    }
    // (Every CALL F above takes the road.)
    int restes = 0, appels = 0;
    chaqueenonce(programmes, [&](const Vexo::Forme&, const Vexo::Enonce& e) {
        if (e.sorte != Vexo::Sorte::callF)
            return;
        ++appels;
        restes += e.aux == Vexo::rapide::appelleger && (e.court & Vexo::rapide::testesrestes) != 0;
    });
    EXPECT_GT(appels, 20);
    EXPECT_EQ(restes, appels);
    surveillerpartout({{"w = 1\ni = 0\nLOOP(G, 1)\nCALL(F, 0, 20, 1, MOD(i, 3) = 0, MOD(i, 5) = 0)\n"
                        "CALL(F, 1, 20, 2, MOD(i, 2), MOD(w, 7))\nENDLOOP(F, 100000, 1, i)\n",
                        restestestes}},
                      12);
}

// CALL C whose code is worked out, the units digit choosing the block: into
// blocks holding the digit (a fractional key among them, a digit of 0),
// blocks that hold none of the digits (the run ends), an empty block (what
// the call's numbers leave of the decoder's variables; what the walk to it
// leaves, for a fractional key), scripts taking turns,
// codes fractional, negative, below 10 (nothing called), past 640 or of a
// script missing (the run ends), a code of a named variable whose kind
// changes (MEM(3)), the forms dropped between two calls (MEM(5)), numbers
// that read the local the call writes, recursions past the depth limit.
const char* const chiffres = "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2, 4.5)\nb = b + V0 + V2\n"
                             "ENDSUB(A)\nSUBROUTINE(3)\nc = c + V1 * V2\nENDSUB(A)\nSUBROUTINE(0, 4)\n"
                             "d = d + 1 + V0\nENDSUB(A)\nSUBROUTINE(5)\nENDSUB(A)\n";
const char* const chiffresautres = "SUBROUTINE(2, 1)\nr = r + V1 - V0\nENDSUB(A)\nSUBROUTINE(0)\n"
                                   "s = s + V2\nRETURN(A, 0, V1)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsChiffresCalcules)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ni = 0\nLOOP(G, 1)\nk = MOD(i * 3, 5)\nCALL(C, 20 + k, i, w * 2)\n"
         "CALL(C, 30 + MOD(i, 3), k, -w)\nt = t + V0\nq = MEM(i)\nENDLOOP(F, 14, 1, i)\n",
         chiffres, chiffresautres},
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(C, 20 + MOD(i * 3, 7), i)\nENDLOOP(F, 14, 1, i)\n", chiffres},
        {"w = 1\nv = 23.7\nCALL(C, v, 1)\nCALL(C, v - 30, 2)\nCALL(C, v - 20.5, 3)\nCALL(C, -v, 4)\n"
         "CALL(C, v + 0.9, 5)\nCALL(C, V0 + 20, 6)\nx = V0\nCALL(C, v + 30, 7)\ny = 1\n",
         chiffres},
        {"v = 23\nCALL(C, v * 100, 1)\ny = 1\n", chiffres},
        {"v = 0.5\nCALL(C, v - 1, 1)\nCALL(C, v - 0.5, 2)\nCALL(C, v + 9.4, 3)\nCALL(C, v + 19.6, 4)\n"
         "CALL(C, v + 21.9, 5)\nCALL(C, v + 640, 6)\ny = 1\n",
         chiffres},
        // Calls that leave the place their code names (a named variable, a local, an expression)
        // through a block that names none.
        {"v = 25\nCALL(C, v, 1)\n", chiffres},
        {"CALL(A, 20, 5.7)\n", chiffres},
        {"V3 = 25\nCALL(C, -V3 + 50, 2)\n", chiffres},
        {"k = 5\nCALL(C, 20 + k, 7)\n", chiffres},
        {"w = 21\ni = 0\nLOOP(G, 1)\nCALL(C, w, i, 2)\nq = MEM(i)\nENDLOOP(F, 6, 1, i)\n", chiffres},
        {"w = 21\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(i, 3), i, 2)\nq = MEM(i)\nENDLOOP(F, 6, 1, i)\n",
         chiffres},
        // Into the running script: its numbers read the local the call wrote, down to a RETURN D,
        // or past the depth limit.
        {"w = 1\nCALL(C, 20 + w, 1, 2)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nk = k + 1\nRETURN(D, 4, k, 6)\nCALL(C, 20 + V1, V0 + 1, V1 * 2, V2)\nENDSUB(A)\n"
         "SUBROUTINE(2, 3)\nm = m + V1\nCALL(C, 21 + w * 0, V0 * 2, -V1)\nENDSUB(A)\n"},
        {"w = 1\nCALL(C, 20 + w, 0)\n", "SUBROUTINE(1)\nn = n + 1\nCALL(C, 20 + w, V1 + 1)\nENDSUB(A)\n"},
        {"w = 1\nCALL(C, 20 + w, 0)\n",
         "SUBROUTINE(1)\nn = n + 1\nCALL(C, 21 + MOD(n, 2), V1 + 1)\nENDSUB(A)\nSUBROUTINE(2)\n"
         "m = m + V1\nCALL(C, 20 + w, V1 + 1)\nENDSUB(A)\n"},
    };
    const int decodes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callC && e.aux == Vexo::rapide::appelleger;
    });
    EXPECT_GT(decodes, 0);
    surveillerpartout({{"w = 1\ni = 1\nLOOP(G, 1)\nCALL(C, 20 + MOD(i, 4), i, w)\nt = t + V0\n"
                        "CALL(C, 30 + MOD(i, 2), i, 3)\nENDLOOP(F, 100000, 1, i)\n",
                        chiffres, chiffresautres}},
                      12);
}

// CALL C whose code is a term plus the remainder of another by a whole
// literal, the remainder's signs and sizes: divisors of either sign, of 1,
// small, large and near the 32-bit bound; numbers crossing 0, at the 32-bit
// bounds, past them, fractional. Each pass's units digit chooses one of ten
// blocks, which keep the order they were called in.
const char* const chiffresdix = "SUBROUTINE(0)\nn = n + 1\nt = t + 0 * n + V1\nENDSUB(A)\n"
                                "SUBROUTINE(1)\nn = n + 1\nt = t + 1 * n + V1\nENDSUB(A)\n"
                                "SUBROUTINE(2)\nn = n + 1\nt = t + 2 * n + V1\nENDSUB(A)\n"
                                "SUBROUTINE(3)\nn = n + 1\nt = t + 3 * n + V1\nENDSUB(A)\n"
                                "SUBROUTINE(4)\nn = n + 1\nt = t + 4 * n + V1\nENDSUB(A)\n"
                                "SUBROUTINE(5)\nn = n + 1\nt = t + 5 * n + V1\nENDSUB(A)\n"
                                "SUBROUTINE(6)\nn = n + 1\nt = t + 6 * n + V1\nENDSUB(A)\n"
                                "SUBROUTINE(7)\nn = n + 1\nt = t + 7 * n + V1\nENDSUB(A)\n"
                                "SUBROUTINE(8)\nn = n + 1\nt = t + 8 * n + V1\nENDSUB(A)\n"
                                "SUBROUTINE(9)\nn = n + 1\nt = t + 9 * n + V1\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsChiffresRestes)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 22\nv = -4\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 3), i)\nv = v + 1\nENDLOOP(F, 9, 1, i)\n",
         chiffresdix},
        {"w = 22\nv = -4\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, -3), i)\nv = v + 1\nENDLOOP(F, 9, 1, i)\n",
         chiffresdix},
        {"w = 24\nv = -4\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 7), i)\nv = v + 1\nENDLOOP(F, 9, 1, i)\n",
         chiffresdix},
        {"w = 20\nv = -4\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 1), i)\nv = v + 1\nENDLOOP(F, 9, 1, i)\n",
         chiffresdix},
        {"w = 21\nv = -5\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 2), i)\nv = v + 1\nENDLOOP(F, 9, 1, i)\n",
         chiffresdix},
        {"w = 21\nv = 3\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, -2), i)\nv = v + -1\nENDLOOP(F, 9, 1, i)\n",
         chiffresdix},
        {"w = 0\nv = 123020\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 1000), i)\nv = v + 1001\nENDLOOP(F, 9, 1, "
         "i)\n",
         chiffresdix},
        {"w = 48\nv = -123020\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 1000), i)\nv = v + -1001\nENDLOOP(F, 9, "
         "1, i)\n",
         chiffresdix},
        {"w = -634\nv = 987654\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, -1000), i)\nv = v + 1001\nENDLOOP(F, "
         "9, 1, i)\n",
         chiffresdix},
        {"w = -2147483618\nv = 2147483638\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 2147483647), i)\nv = v + "
         "1\nENDLOOP(F, 9, 1, i)\n",
         chiffresdix},
        {"w = 2147483658\nv = -2147483630\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 2147483647), i)\nv = v + "
         "-1\nENDLOOP(F, 9, 1, i)\n",
         chiffresdix},
        {"w = 56500\nv = -2146000000\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 65537), i)\nv = v + "
         "-65538\nENDLOOP(F, 9, 1, i)\n",
         chiffresdix},
        {"w = 20\nv = 2147483600\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 7), i)\nv = v + 1\nENDLOOP(F, 9, 1, "
         "i)\n",
         chiffresdix},
        {"w = 28\nv = -2147483640\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 10), i)\nv = v + -1\nENDLOOP(F, 9, "
         "1, i)\n",
         chiffresdix},
        {"w = -147483106\nv = 2147483000\ni = 0\nLOOP(G, 1)\nCALL(C, w + MOD(v, 999999937), i)\nv = v + "
         "1\nENDLOOP(F, 9, 1, i)\n",
         chiffresdix},
        {"v = -2147483648\nCALL(C, 25 + MOD(v, 7), 1)\nCALL(C, 668 + MOD(v, 1000), 2)\n"
         "CALL(C, 21 + MOD(v, 2147483647), 3)\nCALL(C, 25 + MOD(v, -2), 4)\nx = V0\n",
         chiffresdix},
        {"v = 3000000000\nCALL(C, 20 + MOD(v, 7), 1)\nv = -2147483649\nCALL(C, 30 + MOD(v, -3), 2)\n"
         "v = 2.5\nCALL(C, 20 + MOD(v, 4), 3)\nv = 2147483647\nCALL(C, 20 + MOD(v, 2147483647), 4)\n"
         "CALL(C, 20 + MOD(v, 2147483646), 5)\nx = V0\n",
         chiffresdix},
    };
    const int restes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callC && e.aux == Vexo::rapide::appelleger &&
               e.cible == Vexo::rapide::chiffrereste;
    });
    EXPECT_GT(restes, 0);
}

// CALL C whose code is worked out by the general reader: an element among
// its terms, a function that does not act, a longer chain. Codes read from
// a table that change from pass to pass: each block in turn, a key held by
// no block (the run ends), codes below 10 (nothing called), past 640 and
// negative, fractional, -0, of a script missing; an index past the table's
// end (the statement's error); other numbers of elements and of the local
// the call writes; the code's named variable changing kind (MEM(3)) and
// the forms dropped (MEM(5)) between two passes; a block calling itself by
// a code of its locals down to the depth limit; the watch on each statement.
const char* const chiffrestable = "TABLE(A, co, 15)\nco[0] = 1\nco[1] = 3\nco[2] = 2\nco[3] = 5\nco[4] = 4\n"
                                  "co[5] = 0\nco[6] = 2.5\nco[7] = 3\nco[8] = 1\nw = 1\n";

TEST_F(DifferentielAppels, AppelsChiffresElements)
{
    const auto tableau = [](const std::string& reste) { return std::string(chiffrestable) + reste; };
    const std::vector<std::vector<std::string>> programmes = {
        {tableau("i = 0\nLOOP(G, 1)\nCALL(C, 20 + co[i])\nt = t + V0\nENDLOOP(F, 8, 1, i)\n"), chiffres},
        {tableau("i = 0\nLOOP(G, 1)\nq = MEM(i)\nCALL(C, 20 + co[i] * w, i, co[i + 1] * 2)\n"
                 "CALL(C, 30 + MOD(co[i], 2), co[i], -w)\nt = t + V0 + V1\nENDLOOP(F, 8, 1, i)\n"),
         chiffres, chiffresautres},
        {tableau("i = 0\nLOOP(G, 1)\nCALL(C, 20 + co[i], V0 + 1, V1, i)\nENDLOOP(F, 8, 1, i)\n"), chiffres},
        {tableau("co[2] = 6\ni = 0\nLOOP(G, 1)\nCALL(C, 20 + co[i], i)\nENDLOOP(F, 8, 1, i)\n"), chiffres},
        {tableau("co[1] = 0 * -1\nCALL(C, 20 + co[1], 1)\nx = V0\nCALL(C, co[8] + 2, 2)\ny = V0\n"
                 "CALL(C, co[6] + 21.9, 3)\nCALL(C, co[3] * 200, 4)\nCALL(C, co[3] - 30, 5)\n"
                 "CALL(C, 40 + co[0], 6)\nz = 1\n"),
         chiffres},
        {tableau("CALL(C, 20 + co[3] - co[8] * 0.5, 1)\nCALL(C, co[3] * 4 + co[0], 2)\nz = V0\n"), chiffres},
        {tableau("i = 14\nCALL(C, 20 + co[i], 1)\ni = 16\nCALL(C, 20 + co[i], 2)\nz = 1\n"), chiffres},
        {tableau("CALL(C, 20 + co[2], co[20])\nz = 1\n"), chiffres},
        {tableau("CALL(C, 20 + co[0], 3)\nx = V1\n"),
         "SUBROUTINE(1)\nn = n + 1\nCALL(C, 20 + co[V1], V1 - 1)\nENDSUB(A)\nSUBROUTINE(3, 2)\nm = m + V1\n"
         "CALL(C, 20 + co[0] * 0 + V0 - 1, V1 - 1)\nENDSUB(A)\nSUBROUTINE(0)\nk = k + 1\nENDSUB(A)\n"},
        {tableau("CALL(C, 20 + co[0], 1)\n"),
         "SUBROUTINE(1)\nn = n + 1\nCALL(C, 20 + co[0], V1 + 1)\nENDSUB(A)\n"},
        // Into the block that names nothing, which leaves what reading the call's numbers left.
        {tableau("v = 3\nCALL(C, co[3] + v * 7 - 1)\n"), chiffres},
        {tableau("CALL(C, co[4] + w * 21)\n"), chiffres},
        {tableau("i = 3\nCALL(C, 20 + co[i])\n"), chiffres},
        {tableau("CALL(C, 20 + co[3], co[1], w)\n"), chiffres},
        // A number after the code that the call cannot read (w of another kind, MEM(3)), in a
        // block calling itself: the locals written before it put back for the byte path.
        {tableau("CALL(C, 20 + co[8], 1, 2)\n"),
         "SUBROUTINE(1)\nn = n + 1\nq = MEM(3)\nCALL(C, 20 + co[V2], V1 + 1, V2 + V1, w)\nENDSUB(A)\n"
         "SUBROUTINE(3)\nm = m + V1 + V2\nENDSUB(A)\n"},
    };
    const int calcules = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callC && e.aux == Vexo::rapide::appelleger &&
               e.cible == Vexo::rapide::chiffrecalcule;
    });
    EXPECT_GT(calcules, 0);
    surveillerpartout({{tableau("i = 0\nLOOP(G, 1)\nj = MOD(i, 9)\nCALL(C, 20 + co[j], i, w)\nt = t + V0\n"
                                "CALL(C, 30 + MOD(co[j], 2), i)\nENDLOOP(F, 100000, 1, i)\n"),
                        chiffres, chiffresautres}},
                      12);
}

// CALL C whose code is a plain operand, an operator and an element of one
// plain index, read by those steps (codeelement): the operand a literal, a
// named variable whose kind changes between two passes (MEM(3)) or a
// local; the index a literal, a variable (of another kind too) or a local,
// fractional, negative, NaN, past the table's end, into an array of two
// indices; each operator; codes -0, NaN, past 640, below 10, fractional,
// of a key no block holds, of a script missing; the forms dropped (MEM(5));
// a block calling itself so; the watch on each statement of a loop of them.
const char* const chiffresoperande =
    "TABLE(A, cd, 9)\ncd[0] = 2\ncd[1] = 0.5\ncd[2] = 0 * -1\ncd[3] = 1E300\ncd[4] = -3\ncd[5] = 4.9\n"
    "cd[6] = 0\nk = 0\ncd[7] = 0 / k\ncd[8] = 10\nw = 20\n";

TEST_F(DifferentielAppels, AppelsChiffresOperandeElement)
{
    const auto tableau = [](const std::string& reste) { return std::string(chiffresoperande) + reste; };
    const std::string bloc = std::string(chiffres) +
                             "SUBROUTINE(6)\nn = n + 1\nCALL(C, V1 + cd[V2], V2 - 1, V1)\n"
                             "ENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {tableau("i = 0\nLOOP(A, 9)\nj = MOD(i, 3)\nCALL(C, w + cd[j], i)\nt = t + V0\nCALL(C, w + cd[j])\nt "
                 "= t + V0\nq = MEM(i)\ni = i + 1\n"
                 "ENDLOOP(A)\n"),
         chiffres},
        {tableau("i = 0\nLOOP(A, 9)\nCALL(C, w + cd[i], i)\nt = t + V0\nq = MEM(i)\ni = i + 1\nENDLOOP(A)\n"),
         chiffres},
        {tableau("w = 1\ni = 0\nLOOP(A, 6)\nCALL(C, 20 + cd[w], i)\nt = t + V0\nCALL(C, 20 + cd[w])\nt = t + "
                 "V0\nq = MEM(i)\ni = i + 1\n"
                 "ENDLOOP(A)\nx = w\n"),
         chiffres},
        {tableau("CALL(C, 26 - cd[0], 1)\nx = V0\nCALL(C, 10 * cd[1])\ny = V0\nCALL(C, 44 / cd[0], 3)\n"
                 "z = V0\nCALL(C, 10.25 * cd[4], 1)\nCALL(C, 21 / cd[6], 1)\nCALL(C, 30 - cd[8], 2)\n"),
         chiffres, chiffresautres},
        {tableau("i = 0\nLOOP(A, 9)\nCALL(C, 21 - cd[i], i)\nCALL(C, 84 / cd[i], i)\nt = t + V0\ni = i + 1\n"
                 "ENDLOOP(A)\n"),
         chiffres, chiffresautres},
        {tableau("CALL(C, 20 + cd[1.9], 1)\nCALL(C, 20 + cd[2], 2)\nx = V0\nCALL(C, 20 + cd[3], 3)\nz = 1\n"),
         chiffres},
        {tableau("CALL(C, 20 + cd[7], 1)\nz = 1\n"), chiffres},
        {tableau("i = -1\nCALL(C, 20 + cd[i], 1)\nz = 1\n"), chiffres},
        {tableau("i = cd[7]\nCALL(C, 20 + cd[i], 1)\nz = 1\n"), chiffres},
        {tableau("i = 10\nCALL(C, 20 + cd[i], 1)\nz = 1\n"), chiffres},
        {tableau("TABLE(A, g, 3, 3)\ni = 1\nCALL(C, 20 + g[i], 1)\nz = 1\n"), chiffres},
        {tableau("i = 4\nCALL(C, 24 + cd[i], 1)\nCALL(C, 20 + cd[8], 1)\nCALL(C, 37 + cd[i], 2)\nz = V0\n"),
         chiffres},
        {tableau("CALL(C, 70 + cd[6], 1)\nz = 1\n"), chiffres},
        {tableau("CALL(A, 20, 6, 22, 5)\nx = V0 + V1\n"), bloc},
    };
    const int lus = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callC && e.aux == Vexo::rapide::appelleger &&
               e.cible == Vexo::rapide::chiffrecalcule && e.court == Vexo::rapide::codeelement;
    });
    EXPECT_GT(lus, 0);
    surveillerpartout({{tableau("i = 0\nLOOP(G, 1)\nj = MOD(i, 3)\nCALL(C, w + cd[j], i)\nt = t + "
                                "V0\nCALL(C, w + cd[j])\nt = t + V0\n"
                                "CALL(C, 32 - cd[j], j)\nENDLOOP(F, 100000, 1, i)\n"),
                        chiffres, chiffresautres}},
                      12);
}

// CALL C of the fused road, whose code is a named variable, a local, a
// literal or one of them plus another, each in either order: the kind of
// the variable a code reads changing (MEM(3)) and the forms dropped
// (MEM(5)) between two passes, codes that read the locals of a block
// calling from it, codes fractional, negative, below 10 and past 640, of
// one number, of ten, two calls whose statements share the place of their
// decoded form; the watch on each statement of a loop of them.
const char* const chiffresbloc =
    "SUBROUTINE(1)\nCALL(C, V1, V2 + 1)\nCALL(C, V1 + w, 3)\nCALL(C, k + V2, V0)\nCALL(C, V2 + V1, 2)\n"
    "ENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsChiffresFusionnes)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ni = 0\nLOOP(G, 1)\nq = MEM(i)\nCALL(C, 20 + w, i, 2)\nCALL(C, w + 30, i)\nt = t + V0\n"
         "ENDLOOP(F, 6, 1, i)\n",
         chiffres, chiffresautres},
        {"w = 21\ni = 0\nLOOP(G, 1)\nCALL(C, w, i)\nCALL(C, -w + 43, i)\nq = MEM(i)\nCALL(C, w + i, 1)\n"
         "CALL(C, i + w, 2, i)\nENDLOOP(F, 6, 1, i)\n",
         chiffres},
        {"w = 0\nk = 28\nCALL(A, 20, 1, 31, 2)\nCALL(A, 20, 1, 30.5, 0.5)\nCALL(A, 20, 1, -21, 4)\n"
         "CALL(A, 20, 1, 9, 1)\nx = V0\nCALL(A, 20, 1, 641, 3)\n",
         chiffresbloc, chiffres},
        {"w = 1\nCALL(C, 20 + w)\nCALL(C, w + 30, 1, 2, 3, 4, 5, 6, 7, 8, 9)\nCALL(C, w, 1)\nCALL(C, 0 + w, "
         "1)\n"
         "x = V0\n",
         chiffres, chiffresautres},
        // Codes of a minus (a variable, a local); what a call of plain numbers leaves after an
        // element read (through an empty block); a call into its own script whose last number
        // holds no number, after the locals were written.
        {"w = -21\nk = 21\nCALL(C, -w, 1)\nCALL(C, -k, 2)\nCALL(A, 20, 1, -31, 2)\nCALL(A, 20, 1, 31, 3)\nx "
         "= V0\n",
         "SUBROUTINE(1)\nCALL(C, -V1, V2)\nENDSUB(A)\n", chiffres},
        {"TABLE(A, t, 3)\nt[1] = 4\nw = 5\nx = t[1]\nCALL(C, 20 + w, 5)\n", chiffres},
        {"w = 1\nCALL(A, 20, 1, 0, 2)\nq = MEM(3)\nCALL(A, 20, 1, 0, 2)\nx = V0\n",
         "SUBROUTINE(1)\nn = n + 1\nCALL(C, 20 + V2, V0 + 5, w)\nENDSUB(A)\nSUBROUTINE(2)\nm = m + "
         "V1\nENDSUB(A)\n"},
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(C, 21 + w, i)\na = a + 1\nb = b + 1\nc = c + 1\nd = d + 1\n"
         "e = e + 1\nf = f + 1\ng = g + 1\nCALL(C, 22 + w, i, w)\nq = MEM(i)\nENDLOOP(F, 6, 1, i)\n",
         chiffres},
    };
    const int fusionnes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callC && e.aux == Vexo::rapide::appelleger &&
               e.cible == Vexo::rapide::chiffrefusionne;
    });
    EXPECT_GT(fusionnes, 0);
    surveillerpartout({{"w = 1\ni = 1\nLOOP(G, 1)\nk = MOD(i, 4)\nCALL(C, 20 + k, i, w)\nt = t + V0\n"
                        "j = MOD(i, 2)\nCALL(C, j + 30, i, 3)\nENDLOOP(F, 100000, 1, i)\n",
                        chiffres, chiffresautres}},
                      12);
}

// CALL C whose code is a term plus the remainder of another by a whole
// literal (`20 + MOD(i, 4)`), by the fused road's copy for it: terms of
// every kind (a literal, a named variable whose kind changes by MEM(3), a
// local), divisors positive and negative, remainders of NaN, of an
// infinity, of -0 and of a half (MOD then gives its divisor or works on the
// rounded value), codes fractional, negative, below 10 (nothing called),
// past 640 and of a script missing (the run ends), other numbers of the
// joined kinds, a comparison and plain operands, one that reads the local
// the call writes, the forms dropped between calls (MEM(5)); and the codes
// of the shapes next to it, which keep the general road.
TEST_F(DifferentielAppels, AppelsChiffresDeRestes)
{
    struct Cas {
        const char* code;
        bool reste; // read by the fused road's copy
    };
    const std::vector<Cas> cas = {
        {"20 + MOD(i, 4)", true},  {"w + MOD(i, 3)", true},     {"V3 + MOD(V1, 4)", true},
        {"20 + MOD(w, 4)", true},  {"23 + MOD(i, -3)", true},   {"20 + MOD(z, 4)", true},
        {"20 + MOD(u, 4)", true},  {"20 + MOD(n, 3)", true},    {"20 + MOD(h, 3)", true},
        {"z + MOD(i, 4)", true},   {"20.5 + MOD(i, 4)", true},  {"-30 + MOD(i, 4)", true},
        {"0 + MOD(i, 4)", true},   {"700 + MOD(i, 4)", true},   {"40 + MOD(i, 2)", true},
        {"20 - MOD(i, 4)", false}, {"20 + MOD(-i, 4)", false},  {"20 + MOD(i, 4) + 1", false},
        {"20 + MOD(i, w)", false}, {"20 + MOD(i, 2.5)", false}, {"MOD(i, 4) + 20", false},
    };
    const std::vector<std::string> nombres = {"i", "i, MOD(i, 3), V0 * 2, i > 2, -w", "V0 + 1, V1",
                                              "FIX(i / 2)"};
    std::vector<std::vector<std::string>> programmes;
    for (const Cas& c : cas)
        for (const std::string& n : nombres)
            programmes.push_back({"w = 1\nz = 0 / 0\nu = 1E300 * 1E300\nn = -0\nh = 2.5\nV3 = 20\ni = 0\n"
                                  "LOOP(G, 1)\nV1 = i * 3\nCALL(C, " +
                                      std::string(c.code) + ", " + n +
                                      ")\nt = t + V0\nq = MEM(i)\nENDLOOP(F, 7, 1, i)\n",
                                  chiffres, chiffresautres});
    // A code alone, into an empty block: what it leaves of the decoder's variables is what the
    // run ends with (the place of its last variable, of its last local).
    programmes.push_back({"i = 4\nCALL(C, 25 + MOD(i, 1))\n", chiffres});
    programmes.push_back({"V3 = 25\nV1 = 10\nCALL(C, V3 + MOD(V1, 5))\n", chiffres});
    const int restes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callC && e.aux == Vexo::rapide::appelleger &&
               e.cible == Vexo::rapide::chiffrereste;
    });
    EXPECT_GT(restes, 0);
    // Which codes the copy takes: of every case, with numbers it reads and with one it leaves.
    for (const Cas& c : cas)
        for (const std::string& n : {nombres[1], nombres[3]})
            chaqueenonce({{"w = 1\nCALL(C, " + std::string(c.code) + ", " + n + ")\n", chiffres}},
                         [&](const Vexo::Forme&, const Vexo::Enonce& e) {
                             if (e.sorte != Vexo::Sorte::callC)
                                 return;
                             EXPECT_EQ(e.cible == Vexo::rapide::chiffrereste, c.reste && n == nombres[1])
                                 << c.code << ", " << n;
                         });
    surveillerpartout({{"w = 1\ni = 1\nLOOP(G, 1)\nCALL(C, 20 + MOD(i, 4), i, w)\nt = t + V0\n"
                        "CALL(C, w + MOD(i, 2), i, 3)\nENDLOOP(F, 100000, 1, i)\n",
                        chiffres, chiffresautres}},
                      12);
}

// CALL C of two numbers whose code the run loop reads (a remainder's terms,
// a chain of steps, a named variable's kind changing by MEM(3)), its second
// number of every kind: a literal, a named variable whose kind changes (the
// call then goes to the byte path with V0 as it was), a minus, the caller's
// locals, V0 (into the running script: the V0 the call has just written),
// a comparison, a remainder, a chain the joined reader leaves; the forms
// dropped between calls (MEM(5)); from script 10 and from a block calling
// into its own script.
TEST_F(DifferentielAppels, AppelsChiffresDeDeuxNombres)
{
    const std::vector<std::string> codes = {"20 + MOD(i, 4)", "20 + MOD(i * 3, 7)", "w * 20 + MOD(i, 3)",
                                            "V3 + MOD(w, 4)"};
    const std::vector<std::string> seconds = {"7",         "i",          "w",         "-w",         "V1",
                                              "-V1",       "V0",         "V0 + 1",    "i > 2",      "w = 1",
                                              "MOD(i, 3)", "FIX(i / 2)", "i * w - 1", "FIX(-w / 2)"};
    std::vector<std::vector<std::string>> programmes;
    for (const std::string& c : codes)
        for (const std::string& n : seconds) {
            programmes.push_back({"w = 1\nV3 = 20\ni = 0\nLOOP(G, 1)\nV1 = i * 3\nCALL(C, " + c + ", " + n +
                                      ")\nt = t + V0 + V1\nq = MEM(i)\nENDLOOP(F, 7, 1, i)\n",
                                  chiffres, chiffresautres});
            programmes.push_back(
                {"w = 1\nV3 = 20\ni = 0\nLOOP(G, 1)\nCALL(C, 21, i)\nq = MEM(i)\n"
                 "ENDLOOP(F, 7, 1, i)\n",
                 "SUBROUTINE(1)\nk = k + 1\nRETURN(D, 4, k, 12)\nCALL(C, " + c + ", " + n +
                     ")\nr = r + V0 + V1\nENDSUB(A)\nSUBROUTINE(0, 2)\na = a + V1 + V0\n"
                     "CALL(C, 21, V1 + 1)\nENDSUB(A)\nSUBROUTINE(3)\nb = b - V1\nENDSUB(A)\n"});
        }
    // A call whose second number names no place, into an empty block, after an element read: what
    // the code left of the decoder's variables is what the run ends with.
    for (const char* c : {"V3 + MOD(i, 4)", "20 + MOD(i * 3, 7)"})
        for (const char* n : {"7", "-2.5"})
            programmes.push_back({"TABLE(A, t, 3)\nt[1] = 4\nV3 = 23\ni = 6\nx = t[1]\nCALL(C, " +
                                      std::string(c) + ", " + n + ")\n",
                                  chiffres});
    const int decodes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callC && e.aux == Vexo::rapide::appelleger && e.nops == 2 &&
               e.cible != Vexo::rapide::chiffrefusionne;
    });
    EXPECT_GT(decodes, 0);
    surveillerpartout({{"w = 1\ni = 1\nLOOP(G, 1)\nCALL(C, 20 + MOD(i, 4), i)\nt = t + V0\n"
                        "CALL(C, 20 + MOD(i * 3, 6), -i)\nENDLOOP(F, 100000, 1, i)\n",
                        chiffres, chiffresautres}},
                      12);
}

// CALL C of a literal code made as the CALL A of its script: into the first
// block and blocks further on, into a block whose first statements one
// routine runs, into one that calls a leaf by such a CALL C; a fractional
// code, a code alone (whose read is the last), one that calls nothing, a
// number that calls a function, one of a named variable whose kind changes
// (MEM(3)), numbers that read elements, the forms dropped between calls
// (MEM(5)); a script missing,
// past 640; the watch on each statement of a loop of one such call.
const char* const chiffreslitteraux =
    "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nRETURN(A, 0, V0 + 1)\nENDSUB(A)\n"
    "SUBROUTINE(4)\nV4 = V1 + 1\nV5 = V4 * V4\nV6 = V5 - V1\nRETURN(A, 0, V6)\nENDSUB(A)\n"
    "SUBROUTINE(0, 9)\nCALL(C, 31, V1)\nb = b + V0\nENDSUB(A)\nSUBROUTINE(8)\nc = c + V1 * V2\nENDSUB(A)\n";
const char* const feuillecarre = "SUBROUTINE(1)\nRETURN(A, 0, V1 * V1)\nENDSUB(A)\n";
const std::vector<std::string> appelslitteraux = {
    "CALL(C, 21, i)", "CALL(C, 28, i, w)",      "CALL(C, 24.9, i * 2)", "CALL(C, 22)",
    "CALL(C, 5, i)",  "CALL(C, 29, MAX(i, 3))", "CALL(C, 20.5, i)",     "CALL(C, 24, -i)",
};

TEST_F(DifferentielAppels, AppelsChiffresLitteraux)
{
    std::string tous;
    for (const std::string& a : appelslitteraux)
        tous += a + "\nt = t + V0\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ni = 1\nLOOP(G, 1)\n" + tous + "q = MEM(i)\nENDLOOP(F, 14, 1, i)\n", chiffreslitteraux,
         feuillecarre},
        {"CALL(C, 21, 1)\nx = 1\nCALL(C, 645, 2)\ny = 1\n", chiffreslitteraux},
        {"CALL(C, 37, 1, 2)\ny = 1\n", chiffreslitteraux},
        {"CALL(C, 23, 1)\ny = 1\n", chiffreslitteraux},
        // Numbers that read elements: the call as decoded.
        {"TABLE(A, t, 3)\nt[1] = 4\nt[2] = 5\ni = 1\nLOOP(G, 1)\nCALL(C, 28, t[i], t[2] * 2)\n"
         "s = s + V0\nENDLOOP(F, 3, 1, i)\n",
         chiffreslitteraux},
    };
    const int decodes = deuxcheminsgenres(programmes, essais::appelchiffreenA);
    EXPECT_GT(decodes, 0);
    std::vector<std::vector<std::string>> seuls;
    for (const std::string& a : appelslitteraux)
        seuls.push_back({"w = 1\ni = 1\nLOOP(G, 1)\n" + a + "\nt = t + V0\nENDLOOP(F, 100000, 1, i)\n",
                         chiffreslitteraux, feuillecarre});
    surveillerpartout(seuls, 8);
}

// CALL D and E whose numbers after the comparison are read by their steps:
// into the running script (a recursion, through the SUBROUTINE that holds
// the key, the first one or one further on, or none), into another script,
// the comparison holding or not for every code (fractional, negative, past
// 5), numbers of every kind (a later one reading the local an earlier one
// wrote, a named variable whose kind changes under them: MEM(3)), ten of
// them, the forms dropped in the middle of a recursion (MEM(5)), the
// depth limit reached and passed.
const char* const descente =
    "SUBROUTINE(1)\nr = r + V1\nCALL(E, 4, V1, 0, 1, V1 - 1, -V1, V1 * 2, w)\n"
    "ENDSUB(A)\nSUBROUTINE(2)\nk = k + V1\nCALL(E, 4, V1, 0, 2, V1 - 1)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsComparesParEtapes)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 7))\nCALL(A, 20, 2, i)\nq = MEM(i)\n"
         "ENDLOOP(F, 8, 1, i)\nx = V0 + V1 + V2 + V3\n",
         descente},
        // Every code of the comparison, the key further on, no block that holds it.
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, i - 2.5)\nENDLOOP(F, 7, 1, i)\n",
         "SUBROUTINE(1)\nn = n + 1\nCALL(E, V1, V2, 1, 3, V1 - 1, V2 + 1)\nCALL(E, -0.5, V1, 2, 2, w)\n"
         "CALL(E, 9, V1, 2, 3, 1)\nENDSUB(A)\nSUBROUTINE(2)\nm = m + V0\nENDSUB(A)\n"
         "SUBROUTINE(4, 3)\nIF(C, V1 > 0)\nCALL(E, 3.7, V1, 1, 1, V1 - 1, V2 * 2)\nENDIF(A)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1, 2)\n", "SUBROUTINE(1)\nn = n + 1\nCALL(E, 1, V1, 5, 7, V1)\nENDSUB(A)\n"},
        // CALL D into the running script, into another, more than ten numbers.
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nCALL(D, 1, i, 4, 30, 1, i, w * 2, MOD(i, 3))\n"
         "q = MEM(i)\nENDLOOP(F, 6, 1, i)\nx = V0 + V1 + V2\n",
         "SUBROUTINE(1)\nr = r + V1\nCALL(D, 4, V1, 0, 20, 1, V1 - 1, -w)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nCALL(D, 5, V1, 3, 30, 1, 2, 3, 4, 5, 6, 7, 8, V1 + 10, V1 * 11)\n"
         "t = V0 + V8 + V9\nENDSUB(A)\n"},
        // The forms dropped in the middle of a recursion.
        {"w = 1\nCALL(A, 20, 1, 6)\nx = r\n",
         "SUBROUTINE(1)\nr = r + V1\nq = MEM(V1 - 1)\nCALL(E, 4, V1, 0, 1, V1 - 1)\nENDSUB(A)\n"},
        // Comparisons of literals, locals and variables, with minus, by every literal code, held and
        // not, w changing kind under them (MEM(3)); into the key further on and into another script.
        {"w = 2\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, 3 - i)\nq = MEM(i)\nENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1)\nCALL(E, 0, V1, w, 2, V1 + 1)\nCALL(E, 2, -V1, -w, 2, V2 - 1, w)\n"
         "CALL(E, 3, w, V1, 2, V1 * 2)\nCALL(E, 5, V2, -V1, 2, V2 + w)\nCALL(E, 1, V1, 3, 2, w - V1)\n"
         "CALL(D, 2, 1, V2, 30, 1, V1 + V2)\nCALL(E, 3, V2, w, 2, 2 + 3)\nCALL(E, 2, 0, V1, 1, V1 - 1, V2 + "
         "1)\n"
         "ENDSUB(A)\n"
         "SUBROUTINE(2)\nn = n + V1 * 10 + V0\nENDSUB(A)\n",
         "SUBROUTINE(1)\nm = m + V1\nCALL(D, 4, w, V1, 30, 1, V1 + 1)\nENDSUB(A)\n"},
        // A local compared with a literal by each literal code, held and not, by CALL E and D
        // into the running script, w changing kind under the numbers after it (MEM(3)); a
        // recursion through CALL D of such a comparison past the depth limit.
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i - 2)\nq = MEM(i)\nENDLOOP(F, 5, 1, i)\n"
         "CALL(A, 20, 2, 1)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nn = n + 1\nCALL(E, 0, V1, 0, 3, V1 + 1)\nCALL(E, 1, V1, 1, 3, V1 - 7)\n"
         "CALL(E, 2, V1, -1, 3, V1 * 2)\nCALL(E, 3, V1, 0.5, 3, w * 2)\nCALL(D, 4, V1, 1, 20, 3, V1 - 1)\n"
         "CALL(E, 5, V1, 2, 3, 2 + 3)\nENDSUB(A)\nSUBROUTINE(3)\nm = m + V0 + V1\nENDSUB(A)\n"
         "SUBROUTINE(2)\nk = k + 1\nCALL(D, 5, V1, 0, 20, 2, V1 + 1)\nENDSUB(A)\n"},
        // The depth limit: reached, then passed.
        {"w = 1\nCALL(A, 20, 1, 28)\nCALL(A, 20, 1, 29)\nCALL(A, 20, 1, 40)\nx = 1\n", descente},
        {"w = 1\nCALL(A, 20, 1, 30)\nx = 1\n", descente},
    };
    const int decodes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return (e.sorte == Vexo::Sorte::callD || e.sorte == Vexo::Sorte::callE) &&
               e.aux == Vexo::rapide::appelcomparecourt;
    });
    EXPECT_GT(decodes, 0);
}

// CALL D and E whose numbers hold chains beyond the light shapes, FIX among
// their steps or more than two steps joined (`FIX(V1 / 10)`, `V1 * 2 + 3 -
// k`), read by their steps: a recursion by the digits of a number, FIX and
// MOD of negative and fractional numbers, every code held and not, such
// chains in the comparison itself, a key that the first SUBROUTINE does not
// hold or that is no literal, CALL D into another script, w changing kind
// under the chains (MEM(3)), the forms dropped in the middle of a recursion
// (MEM(5)), the depth limit reached and passed; the same state on both
// paths, and at every watch.
TEST_F(DifferentielAppels, AppelsComparesTronques)
{
    const char* const chiffres = "SUBROUTINE(1)\ns = s + MOD(V1, 10)\nCALL(E, 4, V1, 9, 1, FIX(V1 / 10))\n"
                                 "ENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"s = 0\ni = 0\nLOOP(A, 40)\ni = i + 1\nCALL(A, 20, 1, i * 37)\nENDLOOP(A)\n", chiffres},
        {"s = 0\nCALL(A, 20, 1, 1E15 + 7)\nCALL(A, 20, 1, 123456789.75)\n", chiffres},
        // Negative and fractional numbers, every code, held and not.
        {"w = 3\ni = -6\nLOOP(G, 1)\nCALL(A, 20, 1, i * 1.75)\nENDLOOP(F, 12, 1, i)\n",
         "SUBROUTINE(1)\nn = n + 1\nCALL(E, 0, FIX(V1 / 2), -2, 2, FIX(V1 / 2), MOD(V1, 3) * 2 - 1)\n"
         "CALL(E, 1, V1, 0, 2, FIX(V1 / -3), V1 * 2 + 3 - w)\nCALL(E, 2, V1, 1.5, 2, FIX(V1 * 0.5 + 1))\n"
         "CALL(E, 3, FIX(V1 / 4) * 2 + 1, 1, 2, FIX(-V1 / 4))\nCALL(E, 5, V1, 0, 2, FIX(V1 / 0), w, "
         "FIX(V1 / 3) + FIX(w / 2))\n"
         "CALL(E, 4.9, V1, 2, 3, MOD(FIX(V1 * 3), 4), FIX(V1 / 2) = -1)\nENDSUB(A)\n"
         "SUBROUTINE(2)\nm = m + V1 * 10 + V2\nENDSUB(A)\nSUBROUTINE(3)\nk = k + V1 - V2\nENDSUB(A)\n"},
        // A code that is no literal, a key that is none, the key further on and held by none.
        {"w = 2\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, i - 2.5)\nq = MEM(i)\nENDLOOP(F, 7, 1, i)\n",
         "SUBROUTINE(1)\nCALL(E, V1, V2, 1, 3, FIX(V1 / 2), V2)\nCALL(E, 4, V1, 2, V1, FIX(V2 / w))\n"
         "CALL(E, 2, V2, 0, 7, FIX(V2 / 2))\nENDSUB(A)\n"
         "SUBROUTINE(2)\nm = m + V0\nENDSUB(A)\n"
         "SUBROUTINE(4, 3)\nIF(C, V1 > 0)\nCALL(E, 3.7, V1, 1, 1, FIX(V1 / 2) - 1, FIX(V2 * 2))\nENDIF(A)\n"
         "ENDSUB(A)\n"},
        // A number that refuses w after one that wrote a local the numbers read; w refused by a
        // call not held.
        {"w = 2\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nq = MEM(i)\nENDLOOP(F, 7, 1, i)\n",
         "SUBROUTINE(1)\nCALL(E, 4, V1, -100, 2, V1 - 1, FIX(w / 2))\nENDSUB(A)\n"},
        {"w = 2\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nq = MEM(i)\nENDLOOP(F, 7, 1, i)\n",
         "SUBROUTINE(1)\nCALL(E, 2, V1, -9, 2, w, FIX(V1 / 2))\nENDSUB(A)\n"},
        // CALL D into the running script and into another; w changing kind under it.
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nCALL(D, 1, i, 4, 30, 1, FIX(i / 3), w * 2 + i - 1)\n"
         "q = MEM(i)\nENDLOOP(F, 6, 1, i)\nx = V0 + V1 + V2\n",
         "SUBROUTINE(1)\nr = r + V1\nCALL(D, 4, V1, 0, 20, 1, FIX(V1 / 2), -w)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nt = t + V1 + V2\nCALL(D, 2, FIX(V1 / 2), 1, 30, 1, FIX(w / 2))\nENDSUB(A)\n"},
        // The forms dropped in the middle of a recursion.
        {"w = 1\nCALL(A, 20, 1, 654321)\nx = s\n",
         "SUBROUTINE(1)\ns = s + MOD(V1, 10)\nq = MEM(FIX(V1 / 100000))\nCALL(E, 4, V1, 9, 1, FIX(V1 / 10))\n"
         "ENDSUB(A)\n"},
        // The depth limit: reached, then passed.
        {"CALL(A, 20, 1, 1E28)\nx = s\n", chiffres},
        {"CALL(A, 20, 1, 1E29)\nx = s\n", chiffres},
        {"CALL(A, 20, 1, 1E40)\nx = s\n", chiffres},
    };
    const int decodes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return (e.sorte == Vexo::Sorte::callD || e.sorte == Vexo::Sorte::callE) &&
               e.aux == Vexo::rapide::appelcomparecourt;
    });
    EXPECT_GT(decodes, 0);
    // The shapes taken, and those left to the other roads: FIX of an
    // element, a minus before FIX, ENT, a function that acts.
    int tronques = 0;
    chaqueenonce({{"TABLE(A, t, 3)\nt[1] = 4\nCALL(A, 20, 1, 5)\n",
                   "SUBROUTINE(1)\nCALL(E, 4, V1, 9, 1, FIX(V1 / 10))\nCALL(E, 4, V1, 9, 1, V1 * 2 + 3 - k)\n"
                   "CALL(D, 4, FIX(V1 / 2), 0, 20, 1)\nCALL(E, 4, V1, 0, 1, FIX(t[1] / 2))\n"
                   "CALL(E, 4, V1, 0, 1, -FIX(V1 / 2))\nCALL(E, 4, V1, 0, 1, ENT(V1 / 2))\n"
                   "CALL(E, 4, V1, 0, 1, FIX(HAZ(3) / 2))\nCALL(E, 4, V1, 0, 1, V1 - 1)\nENDSUB(A)\n"}},
                 [&](const Vexo::Forme& f, const Vexo::Enonce& e) {
                     if (e.sorte != Vexo::Sorte::callD && e.sorte != Vexo::Sorte::callE)
                         return;
                     const bool tronque = e.aux == Vexo::rapide::appelcomparecourt &&
                                          f.courts[e.cible].type == Vexo::rapide::etapestronquees;
                     tronques += tronque ? 1 : 0;
                     const int ligne = static_cast<int>(&e - f.enonces.data());
                     EXPECT_EQ(tronque, ligne >= 1 && ligne <= 3) << ligne;
                 });
    EXPECT_EQ(tronques, 3);
    surveillerpartout(
        {{"s = 0\ni = 0\nLOOP(A, 100000)\ni = i + 1\nCALL(A, 20, 1, i * 37)\nENDLOOP(A)\n", chiffres}}, 6);
}

// Call statements taking turns, each keeping what it found for its own
// script: two and three of them in a loop, a call inside a called block
// with RETURN A at both depths, a recursion through two calls, the forms
// dropped between calls (MEM(5)), a variable whose kind changes under a
// call's or a return's numbers (MEM(3)), the depth limit through two
// calls, statements of the same script calling different scripts, and
// more of them than the places that keep what each found.
const char* const double2 = "SUBROUTINE(1)\nRETURN(A, 0, V1 * V2 - V3)\nENDSUB(A)\n";
const char* const blocimbrique =
    "SUBROUTINE(1)\nCALL(A, 30, 1, V1 + V2, V3 * 2, V1)\nRETURN(A, 0, V0 + V1 * V3)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsQuiAlternent)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"c = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2, 3)\nc = c + V0\nENDLOOP(F, 9, 1, i)\n", blocimbrique,
         double2},
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2)\nc = c + V0\nCALL(A, 30, 1, i, w, 3)\n"
         "c = c + V0\nq = MEM(i)\nCALL(A, 20, 1, -i, 3)\nc = c + V0\nENDLOOP(F, 7, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, V1 + V2, w)\nENDSUB(A)\n", double2},
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, w + 1, 3)\nq = MEM(i)\nc = c + V0 + V1\n"
         "CALL(A, 30, 1, i, 2, w)\nc = c + V0\nENDLOOP(F, 7, 1, i)\n",
         "SUBROUTINE(1)\nCALL(A, 30, 1, V1, V2, w)\nRETURN(A, 0, V0 + w, V1 * 2)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, V1 * V2 - w)\nENDSUB(A)\n"},
        // A recursion through two calls, ended by a RETURN A at the bottom, then to the depth limit.
        {"CALL(A, 20, 1, 9)\nx = V0\n",
         "SUBROUTINE(1)\nIF(C, V1 < 1)\nRETURN(A, 0, 100)\nENDIF(A)\nCALL(A, 30, 1, V1 - 1)\n"
         "RETURN(A, 0, V0 + V1)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nCALL(A, 20, 1, V1)\nq = MEM(V1)\nRETURN(A, 0, V0 * 2, V1)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1, 1)\n", "SUBROUTINE(1)\nn = n + 1\nCALL(A, 30, 1, V1 + 1)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nCALL(A, 20, 1, V1)\nENDSUB(A)\n"},
        // Returns of one number, a variable whose kind changes under it.
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nq = MEM(i)\nc = c + V0\nCALL(A, 30, 1)\nc = c + V0\n"
         "ENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(A, 5, w)\nENDSUB(A)\n", "SUBROUTINE(1)\nRETURN(A, 0, -w + 1)\nENDSUB(A)\n"},
        // Statements of one script calling different scripts, and the same one, in turn.
        {"i = 1\nLOOP(G, 1)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 2, i)\nELSE(A)\nCALL(A, 30, 1, i)\n"
         "ENDIF(A)\nCALL(A, 20, 1, i)\nt = t + V0\nq = MEM(i)\nENDLOOP(F, 8, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, V1 * 3)\nENDSUB(A)\nSUBROUTINE(2)\nRETURN(A, 0, V1 + 0.5, w)\n"
         "ENDSUB(A)\n",
         "SUBROUTINE(1)\nCALL(A, 20, 2, V1)\nRETURN(A, 0, V0 - 1)\nENDSUB(A)\n"},
        // More call statements taking turns than the places that keep what they found, so that
        // some share their places: each into its own script and block.
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nt = t + V0\nCALL(A, 30, 1, i)\nt = t * 2 + V0\n"
         "CALL(A, 20, 2, i)\nt = t + V0\nCALL(A, 30, 2, i, 3)\nt = t - V0\nCALL(A, 40, 1, i)\nt = t + V0\n"
         "CALL(A, 20, 3, i, 2)\nt = t + V0\nCALL(A, 40, 2, i)\nt = t * 3 - V0\nCALL(A, 30, 1, i + 1)\n"
         "t = t + V0\nCALL(A, 20, 2, -i)\nt = t + V0\nCALL(A, 40, 1, i, 4)\nt = t - V0\n"
         "ENDLOOP(F, 5, 1, i)\n",
         "SUBROUTINE(1)\nCALL(A, 30, 2, V1, 5)\nRETURN(A, 0, V0 + 1)\nENDSUB(A)\nSUBROUTINE(2)\n"
         "RETURN(A, 0, V1 * 2)\nENDSUB(A)\nSUBROUTINE(3)\nCALL(A, 40, 2, V2)\nRETURN(A, 0, V0 - V1)\n"
         "ENDSUB(A)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, V1 - 3)\nENDSUB(A)\nSUBROUTINE(2)\nRETURN(A, 0, V1 * V2)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nCALL(A, 30, 1, V1)\nRETURN(A, 0, V0 * 5 + V2)\nENDSUB(A)\nSUBROUTINE(2)\n"
         "RETURN(A, 0, V1 + 7)\nENDSUB(A)\n"},
    };
    const int decodes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callAconstant || e.sorte == Vexo::Sorte::callAcible ||
               e.sorte == Vexo::Sorte::retourA;
    });
    EXPECT_GT(decodes, 0);
}

// CALL A and RETURN A whose numbers are literals, locals, variables and
// chains of steps joined to literals and locals, read by the steps worked
// out when decoding: every operator of those chains, comparisons and MOD
// among them, longer chains, each kind of number last (what the decoder's
// variables are left with shows when the run ends on the return), more than
// ten numbers, locals that the caller never wrote, a return reading the
// locals that an inner call's return changed, a script returning into
// itself (a later number reads the local an earlier one wrote), a variable
// whose kind changes under the numbers (MEM(3)), the forms dropped between
// calls (MEM(5)), a return at depth 0.
const char* const operateurs =
    "SUBROUTINE(1)\nCALL(A, 30, 1, V1 + 2, V1 - V2, V2 * 0.5, V1 / V2, V1 / 0, V2 - 1.5 * V1)\n"
    "RETURN(A, 0, V0 + V1 * V3 - V2 / 4 + 1)\nENDSUB(A)\n";
const char* const lus = "SUBROUTINE(1)\nRETURN(A, 0, V1 + V2 + V3 + V4 + V5 + V6)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, NombresCourts)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 3)\nc = c + V0\nENDLOOP(F, 5, 1, i)\nCALL(A, 20, 1, -2, "
         "0.25)\n",
         operateurs, lus},
        // Comparisons and MOD among the steps, each kind of number last.
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, 7, i)\nENDLOOP(F, 3, 1, i)\n",
         "SUBROUTINE(1)\nCALL(A, 30, 1, MOD(V1, 3), V1 + 1 > 7, V2 * 2 <= 4, V1 - V2 = 5, V1)\n"
         "RETURN(A, 0, V0 + 1, V3, -V1)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, V1 <> V2 * 0, V3 + V4, V1 + V2 * 10, 6)\nENDSUB(A)\n"},
        {"w = 4\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, 7, i)\nENDLOOP(F, 3, 1, i)\n",
         "SUBROUTINE(1)\nCALL(A, 30, 1, V1 * V2, -V2)\nRETURN(A, 0, V0 - 3, -w)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, V1 - V2 * 2, w)\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, 7, i)\nENDLOOP(F, 3, 1, i)\n",
         "SUBROUTINE(1)\nCALL(A, 30, 1, V2, V1 + V2)\nRETURN(A, 0, 5, V0 * 2)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, 3, V1 / 2)\nENDSUB(A)\n"},
        // More than ten numbers; locals the caller never wrote.
        {"CALL(A, 20, 1, 3)\nx = V0 + V9\n",
         "SUBROUTINE(1)\nCALL(A, 30, 1, V1 + 1, 4, 5, 6, 7, 8, 9, V1 * 10, V1 - 11)\n"
         "RETURN(A, 0, V0 + V7 * V8, 2, 3, 4, 5, 6, 7, V9 + 1, V1 + 11)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, V1 + V9 + V8 * 0, V0 - V7)\nENDSUB(A)\n"},
        // A return reading what an inner call's return changed in its locals.
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2, 3)\nc = c + V0 + V1 + V2\nENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1)\nCALL(A, 30, 1, V1 + V2, V3 * 2, V1)\nRETURN(A, 0, V0 + V1 * V3, V1 - V2, V2)\n"
         "ENDSUB(A)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, V1 * V2 - V3, V3 + 1, V1 * 0.5)\nENDSUB(A)\n"},
        // A script returning into itself: each number into the locals that the next ones read.
        {"CALL(A, 20, 1, 6)\nx = V0 + V1 + V2\n",
         "SUBROUTINE(1)\nIF(C, V1 < 1)\nRETURN(A, 0, 1, 2, 3)\nENDIF(A)\nCALL(A, 20, 1, V1 - 1, V1 * 2)\n"
         "RETURN(A, 0, V0 + V1, V0 * 2, V1 - V0, V2 + V1)\nENDSUB(A)\n"},
        // A variable whose kind changes under the numbers of a call and of a return.
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, w)\nq = MEM(i)\nc = c + V0 + V1\nENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1)\nCALL(A, 30, 1, V1 + V2, w, V1 * 3)\nRETURN(A, 0, V0 * 2, w, V1 + 1)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, V1 - V3, -w)\nENDSUB(A)\n"},
        // The forms dropped between the calls.
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2, 3)\nq = MEM(i + 2)\nc = c + V0\nENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1)\nCALL(A, 30, 1, V1 + V2, V3 * 2, V1)\nRETURN(A, 0, V0 + V1 * V3)\nENDSUB(A)\n",
         double2},
        // MOD by a literal of every kind of value: negative, by a negative, halves of both signs
        // (rounded to even), past 32 bits on either side of the bounds, -2^31, NaN; joined steps
        // after it.
        {"i = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i * 2.5 - 10, 7) + 2, MOD(i, -3) - 1, MOD(i * 1E9, 5), "
         "MOD(-i, 4) * 2)\nc = c + V0 + V1 + V2 + V3 + V4 + V5\nENDLOOP(F, 9, 1, i)\n",
         "SUBROUTINE(1)\ns = s + V2 + V3 + V4 + V5 + V6\nV7 = 0 / 0\nRETURN(A, 0, MOD(V0 + 2147483646.5, "
         "10), "
         "MOD(V0 - 2147483649.5, 10) - 1, MOD(V0 - 2147483650.5, 10) * 3, MOD(V1 * 0.5, 3) * 2, "
         "MOD(V7 + 1, 6) * 2, MOD(V0 - 2147483649, 7) * 2)\nENDSUB(A)\n"},
        // A named variable alone and its MOD by a literal, of every kind of value (halves,
        // negative, by a negative, past 32 bits, NaN), its kind changing under them (MEM(3));
        // MOD by a literal after other steps; by 0 and by -1 (no steps); each last; ten numbers.
        {"w = 1\ni = 0\nLOOP(G, 1)\nx = i * 2.5 - 10\ny = x * 1E9\nz = 0 / 0\n"
         "CALL(A, 20, 1, MOD(x, 7), MOD(x, -3), MOD(y, 5), MOD(z, 4), x, MOD(w, 2), MOD(x * 0.5, 3), "
         "MOD(y * 2, 7), w)\nc = c + V0 + V1\nq = MEM(i)\n"
         "CALL(A, 20, 1, z, MOD(x, -1), MOD(x, 0), MOD(y, 5))\n"
         "CALL(A, 20, 1, 2, 3, 4, 5, 6, 7, MOD(x, 3), w, MOD(x, 4))\nc = c + V0\nENDLOOP(F, 9, 1, i)\n",
         "SUBROUTINE(1)\ns = s + V2 + V3 + V5 + V6\nt = V4 + V7 + V8 + V9\n"
         "RETURN(A, 0, MOD(V1, 4), x, MOD(V2 * 3, 5), MOD(w, 3))\nENDSUB(A)\n"},
        // A script calling and returning into itself by them: a later number reads the local
        // an earlier one wrote.
        {"x = 7\nCALL(A, 20, 1, 6)\nr = V0 + V1 + V2 + V3\n",
         "SUBROUTINE(1)\nIF(C, V1 < 1)\nRETURN(A, 0, 1, 2, 3)\nENDIF(A)\n"
         "CALL(A, 20, 1, MOD(V1 * 3 - 4, 9), MOD(V1 + 10, 7), x, MOD(x, 4))\n"
         "RETURN(A, 0, MOD(V0 + V1, 5), MOD(V0 * 3, 4), x, MOD(V1 - V0 + 20, 3))\nENDSUB(A)\n"},
        // RETURN A of one number of each plain kind (a literal, a local, a variable, their
        // minus), the variable's kind changing under it (MEM(3)), into a script returning into
        // itself; each kind last before the watch and the end of the run.
        {"w = 1\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nc = c + V0\nCALL(A, 20, 2, i)\nc = c + V0\n"
         "q = MEM(i)\nENDLOOP(F, 6, 1, i)\nCALL(A, 20, 1, 1)\n",
         "SUBROUTINE(1)\nIF(C, V1 = 1)\nRETURN(A, 0, -V1)\nENDIF(A)\nIF(C, V1 = 2)\nRETURN(A, 0, 7.5)\n"
         "ENDIF(A)\nIF(C, V1 = 3)\nRETURN(A, 0, -w)\nENDIF(A)\nIF(C, V1 = 4)\nCALL(A, 20, 2, 0)\n"
         "RETURN(A, 0, V0)\nENDIF(A)\nRETURN(A, 0, V1)\nENDSUB(A)\nSUBROUTINE(2)\nRETURN(A, 0, "
         "w)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1, 3)\n", "SUBROUTINE(1)\nRETURN(A, 0, -V1)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1, 3)\n", "SUBROUTINE(1)\nRETURN(A, 0, 2.5)\nENDSUB(A)\n"},
        {"w = 4\nCALL(A, 20, 1, 3)\n", "SUBROUTINE(1)\nRETURN(A, 0, -w)\nENDSUB(A)\n"},
        // At depth 0.
        {"V1 = 2\nRETURN(A, 0, V1 * 3, V1 + 1)\nx = 1\n"},
        {"V1 = 2\nRETURN(A, 0, -V1)\nx = 1\n"},
        // Chains from named variables and through them, MOD, comparisons, each kind of number
        // last; a variable whose kind changes under them (MEM(3)).
        {"w = 3\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 7), 3, i * 2, w + i, V1 * w - 1, i / w)\n"
         "q = MEM(i)\nc = c + V0 + V1\nCALL(A, 30, 1, w * 2 > 5, i * 2 - w, -w)\nc = c + V0\n"
         "ENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, w * V1, MOD(i, 3), V2 + w * 2, i - V1)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, V1 + i, V2 * w, MOD(w, 2) = 1)\nENDSUB(A)\n"},
    };
    const int decodes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return (e.sorte == Vexo::Sorte::callAcible || e.sorte == Vexo::Sorte::retourA) &&
               e.cible != Vexo::aucunenonce;
    });
    EXPECT_GT(decodes, 0);
}

// CALL A of worked-out numbers into a script whose first statement, a
// SUBROUTINE of numbers, holds its literal key, run with that SUBROUTINE:
// into another script and into itself (a later number reading the local an
// earlier one wrote), a recursion past the depth limit, a named variable of
// another kind among the numbers (MEM(3)) or changing kind between two
// calls, a key that only a later SUBROUTINE holds, a script opening with
// no SUBROUTINE, the forms dropped between calls (MEM(5)); then the whole
// state at every watch, whichever statement it falls on.
const char* const parbloc =
    "SUBROUTINE(1, 4)\nCALL(A, 30, 1, V1 + w, V2 * 2)\nRETURN(A, 0, V0 - V1, w)\nENDSUB(A)\n";
const char* const troisieme = "SUBROUTINE(1)\nRETURN(A, 0, V1 * V2 - w, V1)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, AppelsParEtapesDansLeBloc)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 3)\nc = c + V0 + V1\nCALL(A, 20, 4, i, w)\n"
         "c = c + V0\nENDLOOP(F, 6, 1, i)\n",
         parbloc, troisieme},
        // The variable's kind changed between the calls, then under the numbers.
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 3)\nq = MEM(i)\nc = c + V0\nENDLOOP(F, 6, 1, i)\n",
         parbloc, troisieme},
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MEM(3))\nc = c + V0\nENDLOOP(F, 4, 1, i)\n", parbloc,
         troisieme},
        // Into itself, down to the key 2 block's recursion end, then past the depth limit.
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 2, 0, i)\nc = c + V0\nENDLOOP(F, 3, 1, i)\n",
         "SUBROUTINE(2)\nIF(C, V1 < -6)\nRETURN(A, 0, V2)\nENDIF(A)\nCALL(A, 20, 2, V1 - 1, V2 + V1)\n"
         "RETURN(A, 0, V0 * 2)\nENDSUB(A)\n"},
        {"CALL(A, 20, 2, 5, 1)\nx = V0\n",
         "SUBROUTINE(2)\nn = n + 1\nCALL(A, 20, 2, V1 - 1, V2 + V1)\nRETURN(A, 0, V0)\nENDSUB(A)\n"},
        // A key that only a later SUBROUTINE holds; a script with no SUBROUTINE at its start.
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nc = c + V0\nENDLOOP(F, 4, 1, i)\n",
         "SUBROUTINE(1)\nCALL(A, 30, 2, V1 + 1, w)\nCALL(A, 30, 1, V1 - w)\nRETURN(A, 0, V0 + "
         "1)\nENDSUB(A)\n",
         "c = c + V1\nSUBROUTINE(2)\nRETURN(A, 0, V1 * V2)\nENDSUB(A)\n"},
        // The forms dropped between the calls.
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 3)\nq = MEM(i + 4)\nc = c + V0\nENDLOOP(F, 6, 1, i)\n",
         parbloc, troisieme},
    };
    const int decodes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callAcible && e.cible != Vexo::aucunenonce;
    });
    EXPECT_GT(decodes, 0);
    surveillerpartout({{"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 3)\nc = c + V0\nCALL(A, 20, 4, i, w)\n"
                        "ENDLOOP(F, 100000, 1, i)\n",
                        parbloc, troisieme}},
                      12);
}

// Blocks called in every pass whose statements are each run on their own:
// an IF of two plain operands compared (two locals, a literal and a local,
// a local and a variable whose kind changes under it, NaN among them, equal
// values, every comparison), a guard that leaves by RETURN A, and RETURN A
// of one short expression (a local and a literal or another local, each
// operator, a minus, a variable whose kind changes); then the whole state
// at every watch, whichever statement of such a block it falls on.
const char* const maximum = "SUBROUTINE(1)\nV4 = V1\nIF(C, V2 > V4)\nV4 = V2\nENDIF(A)\nIF(C, V3 >= V4)\n"
                            "V4 = V3\nENDIF(A)\nIF(C, 3 < V4)\nV5 = V4 * 2\nENDIF(A)\nIF(C, V4 <> w)\n"
                            "V6 = 1\nENDIF(A)\nIF(C, V1 = V7)\nV6 = 2\nENDIF(A)\nIF(C, V2 <= V1)\nV6 = 3\n"
                            "ENDIF(A)\nRETURN(A, 0, V4 + V6)\nENDSUB(A)\n";
const char* const garde = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, 0)\nENDIF(A)\nV3 = MOD(V2, V1)\n"
                          "RETURN(A, 0, V3 + 1)\nENDSUB(A)\n";
// RETURN A of each short shape in turn, by the key V1.
const char* const retours =
    "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, V2 + 1)\nENDIF(A)\n"
    "IF(C, V1 = 1)\nRETURN(A, 0, V2 * V3)\nENDIF(A)\nIF(C, V1 = 2)\nRETURN(A, 0, V3 / V2)\nENDIF(A)\n"
    "IF(C, V1 = 3)\nRETURN(A, 0, 2 + V3)\nENDIF(A)\nIF(C, V1 = 4)\nRETURN(A, 0, V2 - V3)\nENDIF(A)\n"
    "IF(C, V1 = 5)\nRETURN(A, 0, V2 - 0.5)\nENDIF(A)\nIF(C, V1 = 6)\nRETURN(A, 0, V3 / 2)\nENDIF(A)\n"
    "IF(C, V1 = 7)\nRETURN(A, 0, V2 + V3)\nENDIF(A)\n"
    "IF(C, V1 = 8)\nRETURN(A, 0, V3 * 0.5)\nENDIF(A)\n"
    "IF(C, V1 = 9)\nRETURN(A, 0, -V3 - V2)\nENDIF(A)\n"
    "IF(C, V1 = 10)\nRETURN(A, 0, w - V2)\nENDIF(A)\nIF(C, V1 = 11)\nRETURN(A, 0, V0 * 2)\nENDIF(A)\n"
    "IF(C, V1 = 12)\nRETURN(A, 0, 1 - V2)\nENDIF(A)\nRETURN(A, 0, V1 - V2)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, BlocsEnonceParEnonce)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i * 7, 11), MOD(i * 3, 13), MOD(i, 9))\ns = s + V0\n"
         "q = MEM(i - 8)\nENDLOOP(F, 12, 1, i)\n",
         maximum},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i / 0 - i / 0, 1, i - 5)\ns = s + V0\n"
         "ENDLOOP(F, 6, 1, i)\n",
         maximum},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s + V0\nq = MEM(i - 8)\n"
         "ENDLOOP(F, 12, 1, i)\n",
         garde},
        {"w = 2\ni = 1\nLOOP(G, 1)\nx = i * 0.5 - 2\nIF(C, i = 5)\nx = i / 0 - i / 0\nENDIF(A)\n"
         "CALL(A, 20, 1, MOD(x, 4), x)\ns = s + V0\nCALL(A, 20, 1, MOD(w, 3), w)\ns = s + V0\n"
         "q = MEM(i - 6)\nENDLOOP(F, 12, 1, i)\n",
         garde},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 3) - 0.5, 2 - i * 0.5)\ns = s + V0\n"
         "ENDLOOP(F, 9, 1, i)\n",
         garde},
        {"w = 2\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 14), i * 0.5 - 3, MOD(i, 5) - 2)\ns = s + V0\n"
         "q = MEM(i - 25)\nENDLOOP(F, 30, 1, i)\n",
         retours},
    };
    const int decodes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::siunique || e.sorte == Vexo::Sorte::retourA;
    });
    EXPECT_GT(decodes, 0);
    surveillerpartout(
        {{"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i * 7, 11), MOD(i * 3, 13), MOD(i, 9))\n"
          "s = s + V0\nCALL(A, 30, 1, MOD(i, 4), i)\ns = s + V0\nCALL(A, 40, 1, MOD(i, 14), i - 9, 3)\n"
          "s = s + V0\nENDLOOP(F, 100000, 1, i)\n",
          maximum, garde, retours}},
        40);
}

// The whole state at every watch, the same on both paths, whichever
// statement of a recursion the 65,536th is: the statements put before the
// main script's shift it.
TEST_F(DifferentielAppels, SurveillanceSurLesAppels)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"LOOP(A, 100000)\nCALL(A, 20, 2, 9)\nt = t + V0\nENDLOOP(A)\n", recursion},
        {"i = 1\nLOOP(G, 1)\nCALL(C, 21, i, 3)\nCALL(F, 0, 20, 2, MOD(i, 3) = 0, i < 0)\n"
         "CALL(D, 2, MOD(i, 3), 1, 20, 3, i)\nENDLOOP(F, 100000, 1, i)\n",
         blocs},
        {"d = 0\nr = 0\nLOOP(A, 100000)\nCALL(A, 20, 1, 12)\nENDLOOP(A)\n",
         "SUBROUTINE(3, 1)\nIF(C, V1 < 2)\nr = r + V1\nELSE(A)\nd = d + 1\nCALL(B, 1, V1 - 1)\n"
         "CALL(B, 1, V1 - 2)\nd = d - 1\nENDIF(A)\nENDSUB(A)\n"},
        {"c = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2, 3)\nc = c + V0\nCALL(A, 30, 1, i, 1, 2)\n"
         "c = c + V0\nENDLOOP(F, 100000, 1, i)\n",
         blocimbrique, double2},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2)\nENDLOOP(F, 100000, 1, i)\n", operateurs,
         "SUBROUTINE(1)\nRETURN(A, 0, V1 - V2, -w, -V3)\nENDSUB(A)\n"},
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 7))\nCALL(A, 20, 2, MOD(i, 3))\n"
         "ENDLOOP(F, 100000, 1, i)\n",
         descente},
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 9))\nENDLOOP(F, 100000, 1, i)\n",
         "SUBROUTINE(3, 1)\nr = r + V1\nCALL(E, 4, V1, 0, 1, V1 - 1)\nENDSUB(A)\n"},
        // Comparisons whose last place (a variable, a local) is the one the call leaves, its
        // numbers naming none, held and not; a call whose last number is a literal into a script
        // that opens with no SUBROUTINE.
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), MOD(i, 3), MOD(i, 3))\n"
         "ENDLOOP(F, 100000, 1, i)\n",
         "SUBROUTINE(1)\nCALL(D, 3, V1, 9, 30, V2 + 1, 7)\nCALL(E, 2, V2, w, 2, 2 + 3)\n"
         "CALL(E, 5, w, V1, 2, 1 + 1)\nCALL(E, 4, V3, 0, 1, 5, 6, V3 - 1)\nENDSUB(A)\nSUBROUTINE(2)\n"
         "ENDSUB(A)\n",
         "t = t + V0 + V1\nRETURN(B)\n"},
        {"w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 7), 3, i * 2, w - i)\nENDLOOP(F, 100000, 1, "
         "i)\n",
         "SUBROUTINE(1)\nV5 = V1 * V2 + V3\nRETURN(A, 0, V5 - w, i * 2)\nENDSUB(A)\n"},
    };
    surveillerpartout(programmes, 12);
}

// The escape flag set at a watch stops a recursion where it is: the same
// state on both paths, whichever statement the watch falls on.
TEST_F(DifferentielAppels, EchappementEnPleineRecursion)
{
    echapperpartout({"LOOP(A, 100000)\nCALL(A, 20, 2, 25)\nt = t + V0\nENDLOOP(A)\n", recursion}, 12);
}

// RETURN A handing the run over to another script in the store: each
// number into that script's locals as it is read, the run going on at its
// first statement with the call's frame kept, the numbers it returns going
// to the first caller. Numbers of every kind (a later one reading a local
// an earlier one wrote when the script hands over to itself, ten of them,
// one that calls a function, a script worked out), none at all, a script
// that is not in the store (a plain return), a block further on, a block
// that is not there or a script that ends without returning (the run
// ends), chains of
// hand-overs, one at every depth of a recursion, a loop of the returning
// script open (the end-of-script rule) or closed, a variable whose kind
// changes under the numbers (MEM(3)), the forms dropped in the middle
// (MEM(5)), at depth 0; then the whole state at every watch, whichever
// statement it falls on.
const char* const relaye = "SUBROUTINE(2)\nk = k + V0 + V3\nRETURN(A, 0, V1 / 7, V2 + 1, w)\nENDSUB(A)\n";

TEST_F(DifferentielAppels, RetoursQuiPassentLaMain)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\ns = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 7)\ns = V0 * 3 - V1 + s + V2\n"
         "ENDLOOP(F, 9, 1, i)\n",
         "SUBROUTINE(1)\nV3 = MOD(V1, V2)\nRETURN(A, 30, 2, V1 - V3, V3, i * 2)\nENDSUB(A)\n", relaye},
        // A variable whose kind changes under the numbers, the forms dropped in the middle.
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nq = MEM(i)\ns = s + V0 + V1\nENDLOOP(F, 7, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(A, 35, 2, V1 * 2, w, -w)\nENDSUB(A)\n", relaye},
        // A number that calls a function; a script worked out.
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i + 2)\nq = MEM(i)\ns = s + V0 + V1\nENDLOOP(F, 4, 1, "
         "i)\n",
         "SUBROUTINE(1)\nIF(C, V1 > 4)\nRETURN(A, w * 30, 2, V1, w)\nENDIF(A)\n"
         "RETURN(A, 30, 2, MOD(V1, V1 - 2) + 1, V1)\nENDSUB(A)\n",
         relaye},
        // A script worked out into itself, a later number reading the local an earlier one
        // wrote and the last one a variable whose kind changed (the locals put back).
        {"w = 1\nCALL(A, 20, 1, 5, 3)\nx = V0 + V1 + V2\n",
         "SUBROUTINE(1)\nn = n + 1\nq = MEM(n + 2)\nIF(C, n > 3)\nRETURN(A, 0, V1, V2)\nENDIF(A)\n"
         "RETURN(A, 20 + V9, 1, V0 + V1, V1 + V2, w)\nENDSUB(A)\n"},
        // Into itself: a later number reads the local an earlier one wrote.
        {"w = 2\nCALL(A, 20, 1, 3)\nx = V0 + V1 + V2\n",
         "SUBROUTINE(1)\nn = n + 1\nIF(C, n > 4)\nRETURN(A, 0, V1, V2, n)\nENDIF(A)\n"
         "RETURN(A, 20, 1, V1 + V0, V1 * 2, V0 - w)\nENDSUB(A)\n"},
        // Ten numbers; a script not in the store; a chain of hand-overs.
        {"w = 1\nCALL(A, 20, 1, 4)\nx = V0 + V9\nCALL(A, 20, 3, 5)\ny = V0 + V1\nCALL(A, 20, 4, 6)\n"
         "z = V0 + V1\n",
         "SUBROUTINE(1)\nRETURN(A, 30, 5, V1, 2, 3, 4, 5, 6, 7, V1 * 9, V1 + 10)\nENDSUB(A)\n"
         "SUBROUTINE(3)\nRETURN(A, 40, V1, w)\nENDSUB(A)\nSUBROUTINE(4)\nRETURN(A, 30, 6, V1 + "
         "1)\nENDSUB(A)\n",
         "SUBROUTINE(5)\nRETURN(A, 0, V0 + V1 + V8 + V9, V9 - V2)\nENDSUB(A)\n"
         "SUBROUTINE(6)\nV1 = V1 * 3\nRETURN(A, 20, 7, V1, V0)\nENDSUB(A)\n"
         "SUBROUTINE(7)\nRETURN(A, 0, V1 - V2, w)\nENDSUB(A)\n"},
        // No numbers: the locals of that script as they were.
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\ns = s + V0 * 10 + V1\nENDLOOP(F, 5, 1, i)\n",
         "SUBROUTINE(1)\nIF(C, MOD(V1, 2) = 1)\nRETURN(A, 30, 1, V1)\nENDIF(A)\nRETURN(A, 30)\nENDSUB(A)\n",
         "SUBROUTINE(0)\nRETURN(A, 0, 10, V1)\nENDSUB(A)\nSUBROUTINE(1)\nRETURN(A, 0, V1, V0)\nENDSUB(A)\n"},
        // Forty hand-overs in a row before the return.
        {"CALL(A, 20, 1, 1, 3)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nRETURN(A, 30, 1, V1 + 1, V2)\nENDSUB(A)\nSUBROUTINE(3)\nRETURN(A, 0, V1, "
         "V2)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nn = n + 1\nIF(C, n > 20)\nRETURN(A, 20, 3, V1, n)\nENDIF(A)\n"
         "RETURN(A, 20, 1, V1 * 2, V2 - 1)\nENDSUB(A)\n"},
        // A hand-over at every depth of a recursion, back to the caller of that depth.
        {"CALL(A, 20, 1, 6)\nx = V0 + V1 + d\n",
         "SUBROUTINE(1)\nIF(C, V1 > 0)\nCALL(B, 1, V1 - 1)\nENDIF(A)\nd = d + V0\nRETURN(A, 30, 2, V1, V0 + "
         "d)\n"
         "ENDSUB(A)\n",
         "SUBROUTINE(2)\nRETURN(A, 0, V1 + 1, V2 * 2)\nENDSUB(A)\n"},
        // A block further on, a block that is not there (that script run once before).
        {"w = 1\nCALL(A, 30, 2, 1, 1)\nCALL(A, 20, 1, 4)\nx = V0 + V1\nCALL(A, 20, 1, 3)\nx = 1\n",
         "SUBROUTINE(1)\nIF(C, V1 = 4)\nRETURN(A, 30, 5, V1)\nENDIF(A)\nRETURN(A, 30, 9, V1)\nENDSUB(A)\n",
         std::string(relaye) + "SUBROUTINE(5)\nRETURN(A, 0, V1 * 3, V0)\nENDSUB(A)\n"},
        // A loop of the returning script open when it hands over, or closed.
        {"w = 1\nCALL(A, 30, 2, 1, 1)\nCALL(A, 20, 1, 2)\nx = V0 + n\n",
         "SUBROUTINE(1)\nLOOP(A, 3)\nn = n + 1\nRETURN(A, 30, 2, V1 + n, n)\nENDLOOP(A)\nENDSUB(A)\n",
         relaye},
        {"w = 1\nCALL(A, 30, 2, 1, 1)\nCALL(A, 20, 1, 2)\nx = V0 + n\n",
         "SUBROUTINE(1)\nLOOP(A, 3)\nn = n + 1\nRETURN(A, 30 + V9, 2, V1 + n, n)\nENDLOOP(A)\nENDSUB(A)\n",
         relaye},
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 3, 1, i)\n",
         "SUBROUTINE(1)\nLOOP(A, 1)\nn = n + 1\nENDLOOP(A)\nRETURN(A, 30, 2, V1, n)\nENDSUB(A)\n", relaye},
        // Into a script that does not return, or does not begin with a block.
        {"CALL(A, 20, 1, 2)\nx = 1\n", "SUBROUTINE(1)\nRETURN(A, 30, V1, 3)\nENDSUB(A)\n",
         "k = V0 * V1\nm = 2\n"},
        {"CALL(A, 30)\nCALL(A, 20, 1, 2)\nx = 1\n", "SUBROUTINE(1)\nRETURN(A, 30, V1, 3)\nENDSUB(A)\n",
         "IF(C, V0 = 0)\nRETURN(A, 0, 1)\nENDIF(A)\nk = V0 * V1\nm = 2\n"},
        // At depth 0: the run ends.
        {"V1 = 4\nRETURN(A, 20, V1 * 2, 3)\nx = 1\n", "SUBROUTINE(8)\ny = 1\nENDSUB(A)\n"},
    };
    const int decodes = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::retourA && e.aux != Vexo::rapide::retoursansrelais;
    });
    EXPECT_GT(decodes, 0);

    const std::vector<std::vector<std::string>> surveilles = {
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 7)\nENDLOOP(F, 100000, 1, i)\n",
         "SUBROUTINE(1)\nV3 = MOD(V1, V2)\nRETURN(A, 30, 2, V1 - V3, V3)\nENDSUB(A)\n", relaye},
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4))\nENDLOOP(F, 100000, 1, i)\n",
         "SUBROUTINE(1)\nn = n + 1\nIF(C, V1 < 1)\nRETURN(A, 0, n)\nENDIF(A)\nRETURN(A, 20, 1, V1 - 1)\n"
         "ENDSUB(A)\n"},
    };
    surveillerpartout(surveilles, 8);
}

} // namespace

namespace
{

// ENDSUB back into a caller of the run loop, whichever way the call went in
// (plain numbers through the block, worked-out numbers, CALL B into itself),
// then on in the caller's loop, or in an IF's branch; ENDSUB of a call made
// before the run loop took over (a watch in the called script), and ENDSUB
// with no call to go back to, which ends the run where it stands.
TEST_F(DifferentielAppels, FinsDeBlocs)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"i = 0\nLOOP(G, 0)\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, i)\nENDIF(A)\nENDLOOP(F, 9, 1, i)\nx = s\n",
         "SUBROUTINE(1)\ns = s + V1\nENDSUB(A)\n"},
        {"i = 0\nLOOP(G, 0)\nCALL(A, 20, 1, i * 2, w)\nENDLOOP(F, 5, 1, i)\nx = s\n",
         "SUBROUTINE(1)\ns = s + V1\nCALL(B, 2, V1 - 1)\nENDSUB(A)\nSUBROUTINE(2)\nr = r + V1\nENDSUB(A)\n"},
        {"CALL(A, 20, 3, 4)\nx = r\n",
         "SUBROUTINE(3)\nIF(C, V1 > 0)\nr = r + V1\nCALL(B, 3, V1 - 1)\nENDIF(A)\nENDSUB(A)\n"},
        {"s = 2\nENDSUB(A)\ns = 3\n", "SUBROUTINE(1)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1, 2)\nx = s\n", "s = V1\nENDSUB(A)\ns = 5\n"},
    };
    const int decodes =
        deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::endsub; });
    EXPECT_GT(decodes, 0);
    surveillerpartout({{"w = 1\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, i)\nENDIF(A)\n"
                        "ENDLOOP(F, 100000, 1, i)\n",
                        "SUBROUTINE(1)\ns = s + V1\nt = s - w\nENDSUB(A)\n"}},
                      10);
}

} // namespace

namespace
{

// Loops of a few passes, which go back to their start one statement after
// the other, around calls: into a script with loops of its own, into one
// with none, into the running script at another depth of the same loop,
// and two scripts in turn. What the caller's loop found of its start is
// only taken back in its own form.
TEST_F(DifferentielAppels, BouclesAutourDesAppels)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"LOOP(A, 3)\nCALL(A, 20, 1, k)\nk = k + 1\nENDLOOP(A)\nx = n\n",
         "SUBROUTINE(1)\nLOOP(A, 2)\nn = n + V1\nENDLOOP(A)\nENDSUB(A)\n"},
        {"LOOP(A, 3)\nk = k + 1\nCALL(A, 20, 1, k)\nENDLOOP(A)\nx = n\n",
         "SUBROUTINE(1)\nn = n + V1\nENDSUB(A)\n"},
        {"CALL(A, 20, 1, 2)\nx = n\n", "SUBROUTINE(1)\nLOOP(A, 2)\nIF(C, V1 > 0)\nCALL(B, 1, V1 - "
                                       "1)\nENDIF(A)\nn = n + 1\nENDLOOP(A)\nENDSUB(A)\n"},
        {"LOOP(A, 3)\nCALL(A, 20, 1, k)\nCALL(A, 30, 1, k)\nk = k + 1\nENDLOOP(A)\nx = n + m\n",
         "SUBROUTINE(1)\nLOOP(A, 3)\nn = n + V1\nENDLOOP(A)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nm = m + 1\nLOOP(A, 2)\nm = m + V1\nENDLOOP(A)\nENDSUB(A)\n"},
    };
    const int decodes =
        deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::endsub; });
    EXPECT_GT(decodes, 0);
    surveillerpartout(
        {{"LOOP(A, 100000)\nLOOP(A, 2)\nCALL(A, 20, 1, k)\nk = k + 1\nENDLOOP(A)\nCALL(A, 30, 1, k)\n"
          "ENDLOOP(A)\n",
          "SUBROUTINE(1)\nLOOP(A, 2)\nn = n + V1\nENDLOOP(A)\nENDSUB(A)\n",
          "SUBROUTINE(1)\nm = m + V1\nENDSUB(A)\n"}},
        10);
}

} // namespace

namespace
{

// Loops whose passes make a CALL A of plain numbers themselves: in an IF
// that holds or not, in an ELSE, among other statements of a branch, in
// the passes of an inner loop; into a block of named variables' and
// elements' assignments or of the block routine's shapes (a RETURN A into
// the caller's locals, read after the call), that writes the loop's
// variable and the variables the pass reads after it, that ends at RETURN
// B, that leaves the loop by EXITLOOP or stops short at a statement of
// another kind; at the depth limit, into a missing script, a variable
// among the numbers whose kind changes (MEM(3)), the forms dropped
// between two calls (MEM(5)); then the whole state at every watch, whichever
// statement it falls on (the call, its SUBROUTINE, the block's statements,
// its ENDSUB).
TEST_F(DifferentielAppels, AppelsDansLesPasses)
{
    const char* const somme = "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"a = 0\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\nENDLOOP(F, 40, 1, i)\n"
         "x = a\n",
         somme},
        {"s = 0\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 4) > 0)\ns = s + i\nELSE(A)\nt = t + 1\nCALL(A, 20, 1, i, "
         "s)\n"
         "u = s * 2 + t + i\nENDIF(A)\nENDLOOP(F, 60, 1, i)\n",
         "SUBROUTINE(1)\ns = s - V2 / 2\ni = i + 1\nt = t * 2\nENDSUB(A)\n"},
        {"c = 0\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, i, 3)\nc = c + V0\nENDIF(A)\n"
         "ENDLOOP(F, 50, 1, i)\n",
         "SUBROUTINE(1)\nV3 = V1 * V2\nRETURN(A, 0, V3 + 1)\nENDSUB(A)\n"},
        {"TABLE(A, t, 9)\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 7, 10)\nENDLOOP(F, 9, 1, k)\ni = 0\nLOOP(G, "
         "0)\nj = 0\n"
         "LOOP(G, 0)\nIF(C, t[j] > t[j + 1])\nCALL(A, 20, 1, j)\nENDIF(A)\nENDLOOP(F, 8 - i, 1, j)\n"
         "ENDLOOP(F, 8, 1, i)\ns = t[0] + t[9] * 10\n",
         "SUBROUTINE(1)\nx = t[V1]\nt[V1] = t[V1 + 1]\nt[V1 + 1] = x\nENDSUB(A)\n"},
        {"LOOP(A, 4)\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i + k, 3) = 1)\nCALL(A, 20, 1, i)\nENDIF(A)\n"
         "ENDLOOP(F, 20, 1, i)\nk = k + 1\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nn = n + V1 * k\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\nENDLOOP(F, 30, 1, i)\n",
         "SUBROUTINE(1)\nn = n + V1\nRETURN(B)\nn = -1\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\nENDLOOP(F, 30, 1, i)\nx = "
         "n\n",
         "SUBROUTINE(1)\nn = n + V1\nIF(C, n > 40)\nEXITLOOP(A)\nENDIF(A)\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\nENDLOOP(F, 30, 1, i)\n",
         "SUBROUTINE(1)\nn = n + V1\ne$(X,ab)\nENDSUB(A)\n"},
        {"w = 3\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i, w)\nENDIF(A)\nIF(C, i = 20)\n"
         "q = MEM(w)\nENDIF(A)\nIF(C, i = 11)\nq = MEM(5)\nENDIF(A)\nENDLOOP(F, 40, 1, i)\n",
         "SUBROUTINE(1)\na = a + V1 * V2\nENDSUB(A)\n"},
        {"CALL(A, 20, 2, 27)\nCALL(A, 20, 2, 28)\nCALL(A, 20, 2, 29)\n",
         "SUBROUTINE(2)\nIF(C, V1 > 0)\nCALL(B, 2, V1 - 1)\nENDIF(A)\nj = 1\nLOOP(G, 1)\nIF(C, MOD(j, 2) = "
         "0)\n"
         "CALL(A, 30, 1, j)\nENDIF(A)\nENDLOOP(F, 6, 1, j)\nENDSUB(A)\n",
         somme},
        {"i = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 90, 1, i)\nENDIF(A)\nENDLOOP(F, 30, 1, i)\n",
         somme},
        {"TABLE(A, t, 9)\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nk = MOD(i, 9)\nx = t[k] + 1\nCALL(A, 20, "
         "1)\n"
         "ENDIF(A)\nENDLOOP(F, 30, 1, i)\n",
         "SUBROUTINE(1)\na = a + 1\nENDSUB(A)\n"},
    };
    const int appels = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callAconstant || e.sorte == Vexo::Sorte::callAcible;
    });
    EXPECT_GT(appels, 0);
    surveillerpartout(
        {{"a = 0\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          somme},
         {"s = 0\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 4) > 0)\ns = s + i\nELSE(A)\nt = t + 1\nCALL(A, 20, 1, i, "
          "s)\n"
          "u = s * 2 + t\nENDIF(A)\nENDLOOP(F, 100000, 1, i)\n",
          "SUBROUTINE(1)\ns = s - V2 / 2\nt = t * 2\nENDSUB(A)\n"},
         {"c = 0\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, i, 3)\nc = c + V0\nENDIF(A)\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          "SUBROUTINE(1)\nV3 = V1 * V2\nRETURN(A, 0, V3 + 1)\nENDSUB(A)\n"},
         // (a block whose first statement, a CALL A of another block, the block routine does
         // not run)
         {"i = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\nENDLOOP(F, 100000, 1, i)\n",
          "SUBROUTINE(1)\nCALL(A, 20, 2, V1)\nENDSUB(A)\nSUBROUTINE(2)\na = a + V1\nENDSUB(A)\n"},
         // (what the assignment before the call leaves, a call of literal numbers then leaving
         // the place it names: seen at a watch in the block)
         {"i = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nx = i + 1\nCALL(A, 20, 1, 5)\nENDIF(A)\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\n"}},
        12);
}

// CALLs A of plain numbers in the passes whose blocks of plain assignments
// the passes run as their own steps: into named variables, the loop's
// variable and the block's locals, of numbers of every kind (negated, the
// caller's locals, literals only, ten of them); two calls of one pass;
// a block further on, one that the block routine takes, one of no
// statement, one ended by RETURN B; NaN, infinities and -0; the depth
// limit reached in the passes; kinds that MEM(3) changes, the forms that
// MEM(5) drops between two passes; EXITLOOP after the call. The same state
// at the end, and at every watch whichever statement it falls on.
TEST_F(DifferentielAppels, BlocsFaitsParLesPasses)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"a = 0\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i, -i, 2.5)\nENDIF(A)\n"
         "ENDLOOP(F, 40, 1, i)\n",
         "SUBROUTINE(1)\na = a + V1 * V3\nV4 = V2 - a\nb = V4 / V3 + a\ni = i + 1\nENDSUB(A)\n"},
        {"CALL(A, 20, 3, 8)\n",
         "SUBROUTINE(3)\nV5 = V1\nj = 0\nLOOP(G, 0)\nIF(C, MOD(j, 2) = 1)\nCALL(A, 30, 1, V5, -V1, j)\n"
         "ELSE(A)\nCALL(A, 30, 2, 7, 8)\nENDIF(A)\nENDLOOP(F, 20, 1, j)\nENDSUB(A)\n",
         "SUBROUTINE(2)\nc = c + V1 * V2\nENDSUB(A)\nSUBROUTINE(1)\nn = n + V1 + V2\nV0 = V3\n"
         "ENDSUB(A)\n"},
        {"i = 0\nLOOP(G, 0)\nIF(C, MOD(i, 4) = 1)\nCALL(A, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, i)\n"
         "ENDIF(A)\nENDLOOP(F, 30, 1, i)\n",
         "SUBROUTINE(1)\ns = s + V9 * V1\nENDSUB(A)\n"},
        {"i = 0\nLOOP(G, 0)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\nENDLOOP(F, 20, 1, i)\n",
         "SUBROUTINE(1)\nV2 = V1 * 2\nV3 = V2 + V1\na = a + V3\nENDSUB(A)\n"},
        {"i = 0\nLOOP(G, 0)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\nENDLOOP(F, 20, 1, i)\n",
         "SUBROUTINE(1)\nENDSUB(A)\n"},
        {"i = 0\nLOOP(G, 0)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\nENDLOOP(F, 20, 1, i)\n",
         "SUBROUTINE(1)\nz = V1 / 0\nq = V1 - V1 / 0\nr = z - z\nm = 0 / -5\nm = m * V1\nENDSUB(A)\n"},
        {"CALL(A, 20, 2, 27)\nCALL(A, 20, 2, 28)\n",
         "SUBROUTINE(2)\nIF(C, V1 > 0)\nCALL(B, 2, V1 - 1)\nENDIF(A)\nj = 1\nLOOP(G, 1)\nIF(C, MOD(j, 2) = "
         "0)\nCALL(A, 30, 1, j)\nENDIF(A)\nENDLOOP(F, 6, 1, j)\nENDSUB(A)\n",
         "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\n"},
        {"w = 2\nLOOP(A, 3)\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\n"
         "ENDLOOP(F, 30, 1, i)\nq = MEM(k * 2 + 3)\nk = k + 1\nENDLOOP(A)\n",
         "SUBROUTINE(1)\na = a + V1\nb = w * 2\nENDSUB(A)\n"},
        {"w = 2\nLOOP(A, 3)\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\n"
         "ENDLOOP(F, 30, 1, i)\nq = MEM(k * 2 + 3)\nk = k + 1\nENDLOOP(A)\n",
         "SUBROUTINE(1)\na = a + V1\nw = a + 1\nENDSUB(A)\n"},
        {"w = 2\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, w)\nENDIF(A)\nIF(C, i = 10)\n"
         "q = MEM(3)\nENDIF(A)\nIF(C, i = 20)\nq = MEM(5)\nENDIF(A)\nENDLOOP(F, 30, 1, i)\n",
         "SUBROUTINE(1)\na = a + V1\nb = w * 2\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i)\nIF(C, a > 30)\nEXITLOOP(A)\nENDIF(A)\n"
         "ENDIF(A)\nENDLOOP(F, 30, 1, i)\nx = a + i\n",
         "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\n"},
        // (a block of its own script, whose locals are the caller's; a call
        // refused for its block, its loop run again)
        {"CALL(A, 20, 3, 8)\n",
         "SUBROUTINE(3)\nj = 0\nLOOP(G, 0)\nIF(C, MOD(j, 2) = 1)\nCALL(A, 20, 1, j, V1)\nENDIF(A)\n"
         "ENDLOOP(F, 20, 1, j)\nENDSUB(A)\nSUBROUTINE(1)\ns = s + V1 * V2\nV3 = V1\nENDSUB(A)\n"},
        {"TABLE(A, t, 10)\nLOOP(A, 3)\ni = 0\nLOOP(G, 0)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\n"
         "ENDLOOP(F, 9, 1, i)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nt[V1] = t[V1] + V1 * 2\na = a + 1\nENDSUB(A)\n"},
        // (calls refused for their block, the loop run again: an operand
        // that is a function's result, more assignments than the passes
        // take, an IF)
        {"LOOP(A, 3)\ni = 0\nLOOP(G, 0)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\n"
         "ENDLOOP(F, 9, 1, i)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\ns = s + MOD(V1, 4) * 2\na = a + 1\nENDSUB(A)\n"},
        {"LOOP(A, 3)\ni = 0\nLOOP(G, 0)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\n"
         "ENDLOOP(F, 9, 1, i)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\na = a + 1\nb = b + V1\nc = c + 2\nd = d + V1\ne = e + 3\nf = f + V1\ng = g + a\n"
         "ENDSUB(A)\n"},
        {"LOOP(A, 3)\ni = 0\nLOOP(G, 0)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\n"
         "ENDLOOP(F, 9, 1, i)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nIF(C, V1 > 4)\ns = s + V1\nENDIF(A)\na = a + 1\nENDSUB(A)\n"},
    };
    const int appels = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callAconstant || e.sorte == Vexo::Sorte::callAcible;
    });
    EXPECT_GT(appels, 0);
    surveillerpartout(
        {{"a = 0\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i, -i, 2.5)\nENDIF(A)\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          "SUBROUTINE(1)\na = a + V1 * V3\nV4 = V2 - a\nb = V4 / V3 + a\nENDSUB(A)\n"},
         {"CALL(A, 20, 3, 8)\n",
          "SUBROUTINE(3)\nV5 = V1\nj = 0\nLOOP(G, 0)\nIF(C, MOD(j, 2) = 1)\nCALL(A, 30, 1, V5, -V1, j)\n"
          "ELSE(A)\nCALL(A, 30, 2, 7, 8)\nENDIF(A)\nENDLOOP(F, 100000, 1, j)\nENDSUB(A)\n",
          "SUBROUTINE(2)\nc = c + V1 * V2\nENDSUB(A)\nSUBROUTINE(1)\nn = n + V1 + V2\nV0 = V3\n"
          "ENDSUB(A)\n"},
         {"i = 0\nLOOP(G, 0)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, i)\nENDIF(A)\nENDLOOP(F, 100000, 1, i)\n",
          "SUBROUTINE(1)\nV2 = V1 * 2\nV3 = V2 + V1\na = a + V3\nENDSUB(A)\n"},
         {"i = 0\nLOOP(G, 0)\nIF(C, MOD(i, 2) = 0)\nx = i + 1\nCALL(A, 20, 1, 4, 5)\nELSE(A)\ny = y + 1\n"
          "ENDIF(A)\nENDLOOP(F, 100000, 1, i)\n",
          "SUBROUTINE(1)\nENDSUB(A)\n"},
         // (the place the call's last number names, which an assignment of literals leaves)
         {"k = 2\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, i, k)\nENDIF(A)\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          "SUBROUTINE(1)\nc = 5\nENDSUB(A)\n"}},
        12);
}

// True when the form of script 10 still has the passes make a CALL A of
// its loops themselves, after a run from the decoded forms: a call refused
// for its block has its moves made those of a statement they stop before.
bool appelsfaitsparlespasses()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
    return f && std::any_of(f->mouvements.begin(), f->mouvements.end(), [](const Vexo::MouvementCorps& m) {
               return m.sorte == Vexo::Mouvement::appeler;
           });
}

// CALLs A of plain numbers in the passes into blocks that hold returns on
// a condition of plain operands, which the passes run as their own steps:
// RETURN C of a local, of a named variable negated, of -0 and of NaN;
// RETURN G of two locals, any or all; a return first in its block, among
// its assignments, several one after another, the last before its ENDSUB
// (gone back or not), six statements in all; loops of every end; a named
// variable of the return whose kind MEM(3) changes, the forms MEM(5) drops
// between two passes. The same state at the end, and at every watch
// whichever statement it falls on (the return, the assignments it skips or
// not, what the call leaves when the passes stop after it).
TEST_F(DifferentielAppels, BlocsDeRetoursFaitsParLesPasses)
{
    // The loop: stepped to 40 (its limit a literal or in n), or LOOP A, LOOP D closed by
    // ENDLOOP C or D.
    enum Boucle { parF, parFn, parA, parC, parD };
    const auto appel = [](const char* nombres, const char* avant = "", Boucle boucle = parF) {
        const char* const debut[] = {
            "i = 1\nLOOP(G, 1)\n", "i = 1\nLOOP(G, 1)\n", "i = 0\nLOOP(A, 40)\ni = i + 1\n",
            "i = 0\nLOOP(D)\ni = i + 1\nLOOP(B, i < 40)\n", "i = 0\nLOOP(D)\ni = i + 1\n"};
        const char* const fin[] = {"ENDLOOP(F, 40, 1, i)\n", "ENDLOOP(F, n, 1, i)\n", "ENDLOOP(A)\n",
                                   "ENDLOOP(C)\n", "ENDLOOP(D, 1, i < 40)\n"};
        return std::string("c = 0\nn = 40\n") + debut[boucle] + avant +
               "IF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, " + nombres + ")\nENDIF(A)\n" + fin[boucle] +
               "x = c + i\n";
    };
    const std::vector<std::vector<std::string>> programmes = {
        {appel("k", "k = MOD(i, 4)\n"), "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"},
        {appel("k", "k = MOD(i, 4)\n", parA), "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"},
        {appel("i, k", "k = MOD(i, 5)\n", parC), "SUBROUTINE(1)\nRETURN(C, V2)\nc = V1 + c\nENDSUB(A)\n"},
        {appel("k, l", "k = MOD(i, 3)\nl = MOD(i, 5)\n"),
         "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, V2 = 0)\nc = c + 1\nENDSUB(A)\n"},
        {appel("k, l", "k = MOD(i, 3)\nl = MOD(i, 5)\n", parD),
         "SUBROUTINE(1)\nRETURN(G, 1, V1 > 0, V2 <= 2)\nc = c + V1\nV3 = V2 * 2\nENDSUB(A)\n"},
        // (returns among the assignments, one after another, the last before ENDSUB)
        {appel("i, k", "k = MOD(i, 4)\n", parFn), "SUBROUTINE(1)\nc = c + V1\nRETURN(C, V2)\nRETURN(G, 1, V1 "
                                                  "> 20, V2 = 2)\nt = t + 1\nRETURN(G, 0, V2 = "
                                                  "3, V1 = 7)\nENDSUB(A)\n"},
        {appel("i", "", parA),
         "SUBROUTINE(1)\nV2 = V1 * 3\nc = c + V2\nV3 = V2 - 60\nRETURN(C, V3)\nENDSUB(A)\n"},
        {appel("i, k", "k = MOD(i, 2)\n", parFn),
         "SUBROUTINE(1)\nc = c + 1\nRETURN(C, V2)\nV3 = V1 - 1\nd = d + V3\nRETURN(G, 0, V1 > 30, V3 = 4)\n"
         "e = e + 1\nENDSUB(A)\n"},
        // (named variables, negated, of the caller, whose kind changes; -0 and NaN)
        {appel("i",
               "w = MOD(i, 3)\nIF(C, i = 20)\nq = MEM(3)\nENDIF(A)\nIF(C, i = 30)\nq = MEM(5)\nENDIF(A)\n",
               parFn),
         "SUBROUTINE(1)\nRETURN(C, -w)\nc = c + V1\nENDSUB(A)\n"},
        {"c = 0\nw = 2\nn = 40\ni = 1\nLOOP(G, 1)\nIF(C, i = 20)\nq = MEM(3)\nENDIF(A)\nIF(C, MOD(i, 3) > "
         "0)\nCALL(A, 20, 1, i)\nENDIF(A)\nENDLOOP(F, n, 1, i)\nx = c + i\n",
         "SUBROUTINE(1)\nc = c + V1\nRETURN(C, w)\nc = c + 1\nENDSUB(A)\n"},
        {appel("k, i", "k = 0 * -1\nIF(C, MOD(i, 4) = 0)\nk = 0 / 0\nENDIF(A)\n", parA),
         "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + V2\nRETURN(C, -V1)\nc = c + 100\nENDSUB(A)\n"},
    };
    const int appels = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callAconstant || e.sorte == Vexo::Sorte::callAcible;
    });
    EXPECT_GT(appels, 0);
    // (not after MEM(5), which drops the forms)
    for (const auto& scripts : programmes) {
        if (scripts[0].find("MEM(") != std::string::npos)
            continue;
        ASSERT_EQ(essais::compiler(scripts), 0);
        lancer();
        EXPECT_TRUE(appelsfaitsparlespasses()) << scripts[0] << scripts[1];
    }
    // (comments after the call, which the passes count and which leave nothing: a watch falls
    // after what the call left, past the statements the call may run)
    const auto veille = [](const char* nombres, const char* avant = "") {
        return std::string("c = 0\nn = 100000\ni = 1\nLOOP(G, 1)\n") + avant +
               "IF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, " + nombres +
               ")\n! a\n! b\n! c\n! d\n! e\n! f\n! g\nENDIF(A)\nENDLOOP(F, n, 1, i)\n";
    };
    surveillerpartout(
        {{veille("k", "k = MOD(i, 4)\n"), "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"},
         {veille("k, l", "k = MOD(i, 3)\nl = MOD(i, 5)\n"),
          "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, V2 = 0)\nc = c + 1\nENDSUB(A)\n"},
         {veille("i, k", "k = MOD(i, 4)\n"), "SUBROUTINE(1)\nc = c + V1\nRETURN(C, V2)\nRETURN(G, 1, V1 > "
                                             "20, V2 = 2)\nt = t + 1\nRETURN(G, 0, V2 "
                                             "= 3, V1 = 7)\nENDSUB(A)\n"}},
        16);
}

// A RETURN D, which writes tabargs, in blocks called by CALL A from a
// loop's passes among statements and loop ends that read their numbers
// into tabargs on the byte path: IF of several numbers, IF J, a chain of
// IF E, ELSEIF C and ELSE B, LOOP E, ENDLOOP B and E. The same state at
// the end.
TEST_F(DifferentielAppels, RetoursDAutourDesAutresBoucles)
{
    const char* const bloc = "SUBROUTINE(1)\nRETURN(D, 2, V2, 3)\nc = V1 + c\nENDSUB(A)\n";
    const auto appel = [](const char* debut, const char* si, const char* finsi, const char* fin) {
        return std::string("c = 0\nn = 40\n") + debut + "k = MOD(i, 5)\n" + si + "\nCALL(A, 20, 1, i, k)\n" +
               finsi + fin + "x = c + i\n";
    };
    const char* const parF = "i = 1\nLOOP(G, 1)\n";
    const char* const finF = "ENDLOOP(F, n, 1, i)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {appel(parF, "IF(C, MOD(i, 3), k > 1)", "ENDIF(A)\n", finF), bloc},
        {appel(parF, "IF(J, MOD(i, 3) > 0)", "", finF), bloc},
        {appel(parF, "IF(E, MOD(i, 4) = 0)\nc = c + 1\nELSEIF(C, MOD(i, 4) = 1)",
               "ELSE(B)\nc = c - 1\nENDIF(B)\n", finF),
         bloc},
        {appel("i = 0\nLOOP(D)\ni = i + 1\n", "IF(C, MOD(i, 3) > 0)", "ENDIF(A)\n", "ENDLOOP(E, 40 - i)\n"),
         bloc},
        {appel("i = 0\nLOOP(A, 40)\ni = i + 1\n", "IF(C, MOD(i, 3) > 0)", "ENDIF(A)\n", "ENDLOOP(B, v)\n"),
         bloc},
        {appel("i = 0\nLOOP(A, 40)\ni = i + 1\nLOOP(E, 1, 1, 0, MOD(i, 7) = 0)\n", "IF(C, MOD(i, 3) > 0)",
               "ENDIF(A)\n", "ENDLOOP(A)\n"),
         bloc},
    };
    const int appels = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callAconstant || e.sorte == Vexo::Sorte::callAcible;
    });
    EXPECT_GT(appels, 0);
}

// Blocks of returns that the passes do not make: RETURN C of an
// expression, G of plain operands, D (which writes tabargs), E, seven
// statements; the run loop runs them, the same state at the end on both
// paths.
TEST_F(DifferentielAppels, BlocsDeRetoursLaissesAuxEnonces)
{
    const std::string appel = "c = 0\nu = 2\ni = 1\nLOOP(G, 1)\nk = MOD(i, 4)\nIF(C, MOD(i, 3) > 0)\nCALL(A, "
                              "20, 1, i, k)\nENDIF(A)\nENDLOOP(F, 40, 1, i)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {appel, "SUBROUTINE(1)\nRETURN(C, V1 - 1)\nc = c + 1\nENDSUB(A)\n"},
        {appel, "SUBROUTINE(1)\nRETURN(G, 0, V2, u)\nc = c + 1\nENDSUB(A)\n"},
        {appel, "SUBROUTINE(1)\nRETURN(D, u, V2, 2)\nc = c + 1\nENDSUB(A)\n"},
        {appel, "SUBROUTINE(1)\nRETURN(E, V2, \"ab\")\nc = c + 1\nENDSUB(A)\n"},
        {appel, "SUBROUTINE(1)\nRETURN(C, V2)\nc = c + 1\nd = d + 1\ne = e + 1\nf = f + 1\nRETURN(C, "
                "V1)\ng = g + 1\nENDSUB(A)\n"},
        {appel, "SUBROUTINE(1)\nRETURN(D, 2, V2, 3)\nc = V1 + c\nENDSUB(A)\n"},
        {appel, "SUBROUTINE(1)\nc = c + V1\nRETURN(C, V2)\nRETURN(D, 4, V1, 20)\nt = t + 1\nENDSUB(A)\n"},
        {appel, "SUBROUTINE(1)\nRETURN(D, 3, c, u)\nc = c + V1\nENDSUB(A)\n"},
    };
    const int appels = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callAconstant || e.sorte == Vexo::Sorte::callAcible;
    });
    EXPECT_GT(appels, 0);
    for (const auto& scripts : programmes) {
        ASSERT_EQ(essais::compiler(scripts), 0);
        lancer();
        EXPECT_FALSE(appelsfaitsparlespasses()) << scripts[1];
    }
}

// The same when MEM(4) has taken the number of w, which the call reads and
// the block writes back.
class DifferentielAppelsSansNombre : public essais::EssaiSansNombre
{
};

TEST_F(DifferentielAppelsSansNombre, BlocsFaitsParLesPasses)
{
    genre = 5;
    deuxchemins(
        {"w = 5\nLOOP(A, 2)\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nCALL(A, 20, 1, w, i)\nENDIF(A)\n"
         "ENDLOOP(F, 30, 1, i)\nq = MEM(4)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nw = V2 + V1\nENDSUB(A)\n"});
}

} // namespace

namespace
{

// The moves of the loops of each program's scripts that make a CALL D, E,
// F or G the passes decide (Mouvement::appeler of such a statement).
int appelssidecides(const std::vector<std::vector<std::string>>& programmes)
{
    int decides = 0;
    for (const auto& scripts : programmes) {
        EXPECT_EQ(essais::compiler(scripts), 0) << scripts[0];
        for (std::size_t s = 0; s < scripts.size(); ++s) {
            const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(static_cast<int>(10 * (s + 1))));
            if (!f)
                continue;
            for (const Vexo::Corps& c : f->corps)
                for (uint32_t k = c.mouvements; k < c.mouvements + c.fin + 1 && k < f->mouvements.size();
                     ++k) {
                    const Vexo::MouvementCorps& m = f->mouvements[k];
                    const Vexo::Sorte sorte = f->enonces[f->etapes[c.premiere + m.etape].enonce].sorte;
                    decides += m.sorte == Vexo::Mouvement::appeler &&
                               (sorte == Vexo::Sorte::callD || sorte == Vexo::Sorte::callE ||
                                sorte == Vexo::Sorte::callF || sorte == Vexo::Sorte::callG);
                }
        }
    }
    return decides;
}

// CALLs D and F of the plain shapes in loops of ENDLOOP F without
// assignments, which the passes decide themselves: comparisons of plain
// numbers and of remainders, in both orders, numbers tested of every mode,
// held at the loop's last pass or not, blocks of one, two or no assignment
// (a call held, then one not held: what the held one's block left stays),
// numbers of every kind into the locals, an element an IF reads before a
// remainder compared; CALL E and G of a called block into its script's
// blocks; and those the passes leave to the run loop: CALL E and G of the
// main script (which calls its statements again), a block the passes do not run
// (its loop given back), a missing script (the run stops though the
// condition does not hold), loops ended by ENDLOOP A, C and D, a loop with
// an assignment; inside a loop whose MEM changes a kind between two of its
// passes. The same state at the end, and at every watch whichever
// statement it falls on.
TEST_F(DifferentielAppels, AppelsSousConditionDecidesParLesPasses)
{
    const char* const deux = "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nb = b + 1\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 5), 0, 20, 1, i)\nCALL(F, 1, 20, 2, i > 3, MOD(i, 2))\n"
         "ENDLOOP(F, 40, 1, i)\nx = a + b\n",
         deux},
        {"i = 1\nLOOP(G, 1)\nCALL(D, 4, i, 2, 20, 1, i)\nENDLOOP(F, 30, 1, i)\n", deux},
        {"i = 1\nLOOP(G, 1)\nCALL(F, 1, 20, 1, i > 2, i)\nENDLOOP(F, 30, 1, i)\n", deux},
        // (held at the last pass, then not)
        {"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 6), 0, 20, 1, i)\nENDLOOP(F, 30, 1, i)\n", deux},
        {"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 6), 0, 20, 1, i)\nENDLOOP(F, 32, 1, i)\n", deux},
        {"i = 0\nLOOP(G, 0)\nCALL(F, 0, 20, 2, MOD(i, 3) = 0, i < 0)\nENDLOOP(F, 7, 1, i)\n", deux},
        // (comparisons of each code, of locals, negated variables and literals)
        {"V2 = 3\ni = 1\nLOOP(G, 1)\nCALL(D, 1, V2, MOD(i, 4), 20, 1, -i)\nCALL(D, 2, -i, -9, 20, 1, V2)\n"
         "CALL(D, 3, i, 7, 20, 2)\nCALL(D, 5, 12, i, 20, 1, 2.5)\nENDLOOP(F, 20, 1, i)\n",
         deux},
        // (two assignments, none, ten numbers into the locals)
        {"k = 4\ni = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 3), 1, 20, 1, i, k, -k, 4, 5, 6, 7, 8, 9)\n"
         "CALL(F, 0, 20, 3, MOD(i, 4) = 2, i = 11)\nENDLOOP(F, 25, 1, i)\n",
         "SUBROUTINE(1)\nc = c + V1 * V2\nd = V9 - V3 + c\nENDSUB(A)\nSUBROUTINE(3)\nENDSUB(A)\n"},
        // (the running script's blocks: from the main script, whose statements before its
        // blocks call it again down to the depth limit, left to the run loop; from a called
        // block, decided)
        {"i = 1\nLOOP(G, 1)\nCALL(E, 0, MOD(i, 4), 0, 1, i)\nCALL(G, 0, 2, MOD(i, 3) = 0, i < 3)\n"
         "ENDLOOP(F, 20, 1, i)\nEND(A)\nSUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nb = b + V0\n"
         "ENDSUB(A)\n"},
        {"CALL(A, 20, 3)\n", "SUBROUTINE(3)\ni = 1\nLOOP(G, 1)\nCALL(E, 2, i, 5, 1, i)\n"
                             "CALL(G, 1, 2, MOD(i, 2), i > 4)\nENDLOOP(F, 12, 1, i)\nENDSUB(A)\n"
                             "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nb = b + V0\nENDSUB(A)\n"},
        // (a block the passes do not run, one further on, a missing script, script 0)
        {"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 4), 0, 20, 1, i)\nENDLOOP(F, 20, 1, i)\n",
         "SUBROUTINE(1)\nIF(C, V1 > 8)\na = a + V1\nENDIF(A)\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nCALL(F, 0, 20, 7, MOD(i, 4) = 1)\nENDLOOP(F, 20, 1, i)\n",
         "SUBROUTINE(1)\nENDSUB(A)\nSUBROUTINE(7)\na = a + V0\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 4), 9, 90, 1, i)\nENDLOOP(F, 20, 1, i)\n", deux},
        // (blocks holding returns, which CALL A's passes run and these give back)
        {"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 4), 0, 20, 1, i)\nCALL(F, 0, 20, 2, i > 6)\n"
         "ENDLOOP(F, 20, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(C, c)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nc = 1 - c\n"
         "RETURN(G, 0, V1 = 0, V2 = 0)\nb = b + 10\nENDSUB(A)\n"},
        {"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 4), 0, 20, 1, i)\nCALL(F, 0, 0, 2, i)\nENDLOOP(F, 20, 1, i)\n",
         deux},
        // (loops ended by ENDLOOP A, C and D)
        {"i = 1\nLOOP(A, 30)\nCALL(D, 0, MOD(i, 4), 0, 20, 1, 3)\nCALL(F, 1, 20, 2, i)\nENDLOOP(A)\n", deux},
        {"i = 1\nLOOP(D)\nCALL(D, 0, MOD(i, 4), 0, 20, 1, 3)\nIF(C, a > 40)\nEXITLOOP(A)\nENDIF(A)\n"
         "ENDLOOP(C)\n",
         deux},
        {"i = 1\nLOOP(D)\nCALL(F, 0, 20, 1, MOD(a, 7) = 0, a > 30)\nENDLOOP(D, 1, a < 60)\n", deux},
        // (kinds MEM changes and forms it drops between two loops)
        {"w = 2\nLOOP(A, 4)\nk = k + 1\nq = MEM(k) + q\ni = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 3), 0, 20, 1, "
         "w)\n"
         "CALL(F, 0, 20, 2, w, i > 5)\nENDLOOP(F, 10, 1, i)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nb = b + w\nENDSUB(A)\n"},
        // (an order of the comparison's numbers that matters; what an element read before the
        // loop leaves, which a remainder compared clears; the place the call's last number
        // names, which ENDLOOP A leaves)
        {"i = 1\nLOOP(G, 1)\nCALL(D, 2, MOD(i, 5), 2, 20, 1, i)\nENDLOOP(F, 20, 1, i)\n", deux},
        {"i = 1\nLOOP(G, 1)\nCALL(D, 2, MOD(i, 5), 2, 20, 1, i)\nCALL(E, 5, MOD(i, 3), 1, 2)\n"
         "ENDLOOP(F, 20, 1, i)\n",
         deux},
        {"TABLE(A, t, 9)\nt[2] = 5\ni = 1\nLOOP(G, 1)\nIF(C, t[2] > i)\nENDIF(A)\n"
         "CALL(D, 0, MOD(i, 4), 1, 20, 1, i)\nENDLOOP(F, 8, 1, i)\n",
         deux},
        {"TABLE(A, t, 9)\nt[2] = 5\nx = t[2]\ni = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 4), 1, 20, 1, i)\n"
         "ENDLOOP(F, 8, 1, i)\n",
         deux},
        {"k = 3\nLOOP(A, 30)\nCALL(D, 2, MOD(a, 4), 2, 20, 1, k)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\na = a + 1\nENDSUB(A)\n"},
        // (with an assignment of the loop, whose last run comes before the call's last held
        // one: left to the run loop)
        {"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 5), 0, 20, 1, i)\nc = c + 1\nENDLOOP(F, 40, 1, i)\n", deux},
        {"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 5), 0, 20, 1, i)\nIF(C, MOD(i, 7) = 0)\nc = c + i\n"
         "ENDIF(A)\nENDLOOP(F, 41, 1, i)\n",
         deux},
    };
    EXPECT_GE(appelssidecides(programmes), 20);
    deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    surveillerpartout(
        {{"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 5), 0, 20, 1, i)\nCALL(F, 1, 20, 2, i > 3, MOD(i, 2))\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          deux},
         {"i = 1\nLOOP(G, 1)\nCALL(D, 4, i, 2, 20, 1, i, -i)\nENDLOOP(F, 100000, 1, i)\n",
          "SUBROUTINE(1)\na = a + V1\nb = V2 * 2 + a\nENDSUB(A)\n"},
         {"i = 1\nLOOP(G, 1)\nCALL(F, 0, 20, 2, MOD(i, 7) = 3)\nCALL(D, 1, MOD(i, 2), 0, 20, 3, i)\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          "SUBROUTINE(2)\nb = b + V0\nENDSUB(A)\nSUBROUTINE(3)\nENDSUB(A)\n"},
         {"CALL(A, 20, 3)\n", "SUBROUTINE(3)\ni = 1\nLOOP(G, 1)\nCALL(E, 0, MOD(i, 4), 0, 1, i)\n"
                              "ENDLOOP(F, 100000, 1, i)\nENDSUB(A)\nSUBROUTINE(1)\na = a + V1\nENDSUB(A)\n"}},
        12);
}

// CALLs E and G in loops of a called block, which the passes decide
// themselves into blocks of the running script, whose locals are the
// caller's: E's numbers written over the locals that its own later
// numbers, the next call's condition and the blocks read, G's V0 read by
// the next call, a block writing the locals the conditions read, the
// loop's counter a local that E's numbers and a block write, E and G among
// D and F into another script, held at the loop's last pass and not, a
// key that no block holds, the depth limit reached inside the loop, and a
// named variable read by a condition, a number and a block made a text
// (and other kinds) by MEM(3) between two runs of the loop. The same state
// at the end, and at every watch whichever statement it falls on.
TEST_F(DifferentielAppels, AppelsPropresSousConditionDecidesParLesPasses)
{
    const std::string appel = "CALL(A, 20, 1)\nx = V0 + a + b + c\n";
    const std::string blocs =
        "SUBROUTINE(2)\nb = b + V0 + V1\nENDSUB(A)\nSUBROUTINE(3)\nc = c + V1\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {appel, "SUBROUTINE(1)\ni = 1\nLOOP(G, 1)\nCALL(G, 0, 2, MOD(i, 3) = 0, i < 10)\n"
                "CALL(E, 0, MOD(i, 10), 0, 3, i)\nENDLOOP(F, 40, 1, i)\nENDSUB(A)\n" +
                    blocs},
        // (E's later numbers read the locals its earlier ones wrote; G's condition reads them)
        {appel, "SUBROUTINE(1)\ni = 1\nLOOP(G, 1)\nCALL(E, 2, MOD(i, 4), 2, 2, V0, V1, i)\n"
                "CALL(G, 1, 3, V3 > 5, MOD(V2, 2) = 0)\nCALL(E, 4, i, V3, 3, V0, i)\n"
                "ENDLOOP(F, 30, 1, i)\nENDSUB(A)\n" +
                    blocs},
        // (a block writing the local the conditions read)
        {appel, "SUBROUTINE(1)\ni = 1\nLOOP(G, 1)\nCALL(G, 0, 2, MOD(i, 2), V5 > 3)\n"
                "CALL(E, 1, V5, 4, 3, V5)\nENDLOOP(F, 25, 1, i)\nENDSUB(A)\n"
                "SUBROUTINE(2)\nV5 = V5 + 1\nb = b + V5\nENDSUB(A)\nSUBROUTINE(3)\nc = c + V1\nENDSUB(A)\n"},
        // (the loop's counter a local that E's numbers and a block write)
        {appel, "SUBROUTINE(1)\nV4 = 1\nLOOP(G, 1)\nCALL(E, 0, MOD(V4, 3), 0, 2, 7, 8, 9, 100)\n"
                "CALL(G, 0, 3, MOD(V4, 5) = 0)\nENDLOOP(F, 20, 1, V4)\nENDSUB(A)\n"
                "SUBROUTINE(2)\nb = b + V4\nENDSUB(A)\nSUBROUTINE(3)\nV4 = V4 + 2\nc = c + V4\nENDSUB(A)\n"},
        // (G's V0 read by the next calls, D and F into another script among them)
        {appel,
         "SUBROUTINE(1)\ni = 1\nLOOP(G, 1)\nCALL(G, 0, 2, MOD(i, 3) = 0)\n"
         "CALL(D, 0, V0, 2, 30, 1, i)\nCALL(E, 0, V0, 2, 3, i)\nCALL(F, 1, 30, 2, V0 = 3, i > 4)\n"
         "ENDLOOP(F, 30, 1, i)\nENDSUB(A)\n" +
             blocs,
         "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\na = a + 100\nENDSUB(A)\n"},
        // (held at the last pass, then not; blocks of none, two and three terms)
        {appel, "SUBROUTINE(1)\ni = 1\nLOOP(G, 1)\nCALL(E, 0, MOD(i, 6), 0, 2, i)\nENDLOOP(F, 30, 1, i)\n"
                "ENDSUB(A)\n" +
                    blocs},
        {appel, "SUBROUTINE(1)\ni = 1\nLOOP(G, 1)\nCALL(G, 1, 4, MOD(i, 6) = 0)\nCALL(E, 3, i, 3, 5, i, 2)\n"
                "ENDLOOP(F, 32, 1, i)\nENDSUB(A)\nSUBROUTINE(4)\nENDSUB(A)\n"
                "SUBROUTINE(5)\nb = V1 * V2 + b\nV3 = b - V1\nENDSUB(A)\n"},
        // (a key no block holds)
        {appel, "SUBROUTINE(1)\ni = 1\nLOOP(G, 1)\nCALL(G, 0, 9, MOD(i, 4) = 1)\nENDLOOP(F, 20, 1, i)\n"
                "ENDSUB(A)\n" +
                    blocs},
        // (the run handed by RETURN A to another script's statements, a loop of E and G)
        {appel, "SUBROUTINE(1)\nRETURN(A, 30, 5)\nENDSUB(A)\n" + blocs,
         "i = 1\nLOOP(G, 1)\nCALL(E, 0, MOD(i, 3), 0, 3, i)\nCALL(G, 0, 2, MOD(i, 4) = 0)\n"
         "ENDLOOP(F, 20, 1, i)\nRETURN(B)\n"},
        // (the depth limit reached by a call of the loop: the loop run at each depth on the
        // way down, whose calls stop the run at the last one though they do not hold; the
        // loop run at the last depth only)
        {"CALL(A, 20, 1)\n", "SUBROUTINE(1)\nd = d + 1\nIF(C, d < 31)\nCALL(B, 1)\nENDIF(A)\ni = 1\n"
                             "LOOP(G, 1)\nCALL(E, 0, MOD(i, 3), 0, 2, i)\nENDLOOP(F, 10, 1, i)\nENDSUB(A)\n" +
                                 blocs},
        {"CALL(A, 20, 1)\n",
         "SUBROUTINE(1)\nd = d + 1\ni = 1\nLOOP(G, 1)\nCALL(G, 0, 2, MOD(i, 3) = 0)\n"
         "CALL(E, 0, MOD(i, 4), 0, 3, d)\nENDLOOP(F, 10, 1, i)\nIF(C, d < 31)\nCALL(B, 1)\n"
         "ENDIF(A)\nENDSUB(A)\n" +
             blocs},
        {"CALL(A, 20, 1)\n", "SUBROUTINE(1)\nd = d + 1\nIF(C, d < 30)\nCALL(B, 1)\nENDIF(A)\ni = 1\n"
                             "LOOP(G, 1)\nCALL(G, 0, 2, MOD(i, 3) = 0)\nENDLOOP(F, 10, 1, i)\nENDSUB(A)\n" +
                                 blocs},
        // (w made another kind by MEM(3) between two runs of the loop: read by a condition, a
        // number, a block)
        {appel, "SUBROUTINE(1)\nw = 2\nLOOP(A, 4)\nk = k + 1\nq = MEM(k) + q\ni = 1\nLOOP(G, 1)\n"
                "CALL(G, 0, 2, w > 5, MOD(i, 3) = 0)\nENDLOOP(F, 10, 1, i)\nENDLOOP(A)\nENDSUB(A)\n" +
                    blocs},
        {appel, "SUBROUTINE(1)\nw = 2\nLOOP(A, 4)\nk = k + 1\nq = MEM(k) + q\ni = 1\nLOOP(G, 1)\n"
                "CALL(E, 0, MOD(i, 4), 0, 3, w)\nENDLOOP(F, 10, 1, i)\nENDLOOP(A)\nENDSUB(A)\n" +
                    blocs},
        {appel, "SUBROUTINE(1)\nw = 2\nLOOP(A, 4)\nk = k + 1\nq = MEM(k) + q\ni = 1\nLOOP(G, 1)\n"
                "CALL(G, 0, 2, MOD(i, 3) = 0)\nENDLOOP(F, 10, 1, i)\nENDLOOP(A)\nENDSUB(A)\n"
                "SUBROUTINE(2)\nb = b + w\nENDSUB(A)\n"},
    };
    EXPECT_GE(appelssidecides(programmes), 15);
    deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    surveillerpartout(
        {{appel, "SUBROUTINE(1)\ni = 1\nLOOP(G, 1)\nCALL(G, 0, 2, MOD(i, 3) = 0, i < 10)\n"
                 "CALL(E, 0, MOD(i, 100), 0, 3, i)\nENDLOOP(F, 100000, 1, i)\nENDSUB(A)\n" +
                     blocs},
         {appel, "SUBROUTINE(1)\ni = 1\nLOOP(G, 1)\nCALL(E, 2, MOD(i, 4), 2, 2, V0, V1, i)\n"
                 "CALL(G, 1, 3, V3 > 5, MOD(V2, 2) = 0)\nENDLOOP(F, 100000, 1, i)\nENDSUB(A)\n" +
                     blocs},
         {appel, "SUBROUTINE(1)\nV4 = 1\nLOOP(G, 1)\nCALL(E, 0, MOD(V4, 3), 0, 2, 7, 8, 9, 100)\n"
                 "CALL(G, 0, 3, MOD(V4, 5) = 0)\nENDLOOP(F, 100000, 1, V4)\nENDSUB(A)\n"
                 "SUBROUTINE(2)\nb = b + V4\nENDSUB(A)\nSUBROUTINE(3)\nV4 = V4 + 2\nc = c + V4\nENDSUB(A)\n"},
         // (what an E and a G not held answer, which the watch sees when it falls just after it)
         {appel, "SUBROUTINE(1)\ni = 1\nLOOP(G, 1)\nCALL(E, 0, MOD(i, 5), 0, 2, i, -i)\n"
                 "CALL(G, 0, 3, MOD(i, 7) = 3, V3 > 2)\nENDLOOP(F, 100000, 1, i)\nENDSUB(A)\n" +
                     blocs},
         // (a G whose first number tested alone names a place, which the watch sees in the
         // empty block of the E of literals after it)
         {appel, "SUBROUTINE(1)\nV6 = 1\ni = 1\nLOOP(G, 1)\nCALL(G, 0, 2, V6, 0)\nCALL(E, 0, 1, 1, 4, 5)\n"
                 "ENDLOOP(F, 100000, 1, i)\nENDSUB(A)\nSUBROUTINE(2)\nV6 = 1 - V6\nENDSUB(A)\n"
                 "SUBROUTINE(4)\nENDSUB(A)\n"}},
        12);
}

// The shapes of those calls that the passes decide once for their runs
// (their numbers' places and kinds, their block's assignments): numbers of
// two joined steps (an operator on a literal, a variable or a local, MOD,
// a comparison), locals, minus signs, numbers that are not numbers (x / 0,
// 0 / 0) against each comparison code, numbers tested of every mode;
// blocks of one term, of a literal, into a local, of three terms, into a
// variable that held no number; several calls in one loop; nine numbers
// handed, ten tested, and eleven tested (a shape left to the run loop); a
// loop in a called block. The same state at the end on both paths, the
// loops kept by the passes but for the last.
TEST_F(DifferentielAppels, AppelsSousConditionDeToutesFormes)
{
    const char* const deux = "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nb = b + 1\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"k = 3\nV2 = 1E12\nV3 = 2.5\ni = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 3) + 1, 2, 20, 1, i)\nCALL(F, 0, "
         "20, 2, i * 2 > 9, "
         "k - i)\nCALL(D, 3, i + k, 9, 20, 1, -k)\nCALL(F, 0, 20, 1, MOD(V3, 4) = 2, MOD(V2, 4) = "
         "4)\nCALL(F, 1, 20, 2, MOD(V2, 4), i > 20)\nENDLOOP(F, 30, 1, i)\n",
         deux},
        {"CALL(A, 20, 3, 4, 2)\n",
         "SUBROUTINE(3)\ni = 1\nLOOP(G, 1)\nCALL(D, 5, V2 - i, -1, 20, 1, V2, -V1)\n"
         "CALL(F, 1, 20, 2, V1 * i > 7, -V2)\nENDLOOP(F, 25, 1, i)\nENDSUB(A)\n"
         "SUBROUTINE(1)\nV5 = V1 * 2\na = V5\nc = 7\nd = V2 - a + c\nENDSUB(A)\nSUBROUTINE(2)\nb = b + 1\n"
         "n = n + V0\nENDSUB(A)\n"},
        // (not numbers against each code)
        {"k = 0\ni = 1\nLOOP(G, 1)\nCALL(D, 0, i * 0 / k, 0, 20, 1, i)\nCALL(D, 1, i * 0 / k, 0, 20, 2)\n"
         "CALL(D, 2, i / k, 5, 20, 1, 1)\nCALL(D, 3, 5, i * 0 / k, 20, 1, 2)\nCALL(D, 4, i * -1 / k, 5, 20, "
         "2)\n"
         "CALL(D, 5, i * 0 / k, i, 20, 1, 3)\nCALL(F, 0, 20, 2, i * 0 / k, i / k > 1)\n"
         "ENDLOOP(F, 12, 1, i)\n",
         deux},
        // (a remainder of numbers out of range, and the tests' modes)
        {"b = 1E12\ni = 1\nLOOP(G, 1)\nCALL(D, 2, MOD(b * i, 7), 3, 20, 1, i)\n"
         "CALL(F, 1, 20, 2, i > 2, MOD(i, 3), i < 9, 1)\nCALL(F, 0, 20, 2, 0, MOD(i, 4) = 3, -i)\n"
         "CALL(F, 1, 20, 2, i <= 5, i >= 3)\nCALL(F, 0, 20, 1, i = 7, V1 < 0)\nENDLOOP(F, 15, 1, i)\n",
         deux},
        // (nine numbers handed, ten tested, then eleven: left to the run loop)
        {"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 2), 0, 20, 1, 1, 2, 3, 4, 5, 6, 7, 8, i)\n"
         "CALL(F, 0, 20, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, MOD(i, 3) = 0)\nENDLOOP(F, 12, 1, i)\n",
         deux},
        {"i = 1\nLOOP(G, 1)\nCALL(F, 0, 20, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, MOD(i, 3) = 0)\n"
         "ENDLOOP(F, 12, 1, i)\n",
         deux},
    };
    EXPECT_GE(appelssidecides(programmes), 12);
    deuxcheminsgenres(programmes, [](const Vexo::Enonce&) { return false; });
    // The loops the passes keep (their ENDLOOP that of the passes) after a
    // run from the decoded forms; those of shapes they do not take given
    // back.
    const auto gardees = [](int script) {
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
        return f ? std::count_if(f->enonces.begin(), f->enonces.end(),
                                 [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::endloopFcorps; })
                 : 0;
    };
    // (what a call not held answers, which the watch sees when it falls just after it)
    surveillerpartout({{"i = 1\nLOOP(G, 1)\nCALL(D, 0, MOD(i, 5), 0, 20, 1, i, -i)\n"
                        "CALL(F, 0, 20, 2, MOD(i, 7) = 3, V3 > 2)\nENDLOOP(F, 100000, 1, i)\n",
                        deux}},
                      6);
    const std::pair<std::size_t, int> attendues[] = {{0, 10}, {2, 10}, {3, 10}, {4, 10}, {5, -10}};
    for (const auto& [p, script] : attendues) {
        ASSERT_EQ(essais::compiler(programmes[p]), 0);
        lancer();
        EXPECT_EQ(gardees(std::abs(script)) > 0, script > 0) << programmes[p][0];
    }
}

// CALL B of four and five numbers into the running script: plain numbers,
// chains of joined steps, elements of one index read alone or with joined
// steps, each number into its local as it is read (a later one reading what
// an earlier one wrote); an element index out of the array's bounds, a
// fractional one, a variable whose kind changes in the middle of the
// recursion, a key held by no SUBROUTINE, a key worked out, and shapes read
// by the general reader (a worked-out index, two elements, a comparison, a
// product of two chains).
TEST_F(DifferentielAppels, AppelsDeQuatreEtCinqNombres)
{
    const char* const tables = "TABLE(A, tn, 20)\nTABLE(A, ta, 20)\nTABLE(A, tb, 20)\nTABLE(A, tc, 20)\n"
                               "TABLE(A, t, 6)\nt[0] = -2\nt[1] = 1\nt[2] = 4\nt[3] = 7\nt[4] = 10\n"
                               "t[5] = 13\nt[6] = 16\n";
    const auto programme = [&](const std::string& appelant, const std::string& corps) {
        return std::vector<std::string>{std::string(tables) + appelant,
                                        "SUBROUTINE(1)\nIF(C, V1 > 5)\nRETURN(B)\nENDIF(A)\n" + corps +
                                            "ENDSUB(A)\nSUBROUTINE(7)\nENDSUB(A)\n"};
    };
    const std::vector<std::vector<std::string>> programmes = {
        // Towers of Hanoi.
        {std::string(tables) + "mv = 0\nh = 0\nd = 0\nCALL(A, 20, 1, 5, 1, 3, 2)\ns = mv * 1000 + h\n",
         "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\ntn[d] = V1\nta[d] = V2\ntb[d] = V3\n"
         "tc[d] = V4\nCALL(B, 1, V1 - 1, V2, V4, tb[d])\nmv = mv + 1\n"
         "h = MOD(h * 3 + (ta[d] * 10) + tb[d], 1000003)\nCALL(B, 1, tn[d] - 1, tc[d], tb[d], ta[d])\n"
         "d = d - 1\nENDSUB(A)\n"},
        // Later numbers reading the locals the earlier ones wrote.
        programme("s = 0\nCALL(A, 20, 1, 0, 1)\n",
                  "s = s * 7 + V1 * V2 - V3\nCALL(B, 1, V1 + 1, V1 * 10, V2 - V1)\n"),
        programme("s = 0\nk = 2\nCALL(A, 20, 1, 0, 1, 2)\n",
                  "s = s * 7 + V1 + V2 * V3 - V4\nCALL(B, 1, V1 + 1, t[V1] - k, V2 + V1, t[V1 - 1])\n"),
        programme("s = 0\nCALL(A, 20, 1, 1, 4)\n",
                  "s = s * 5 + V2 + V3 + V4\nCALL(B, 1, V1 + 1, -V2, t[V1], V1, 2.5)\n"),
        // An index past the array's bounds, a fractional one, one below 0.
        programme("s = 0\nCALL(A, 20, 1, 0, 0)\n",
                  "s = s + V1 + V3\nCALL(B, 1, V1 + 1, t[V1 + 2] * 2, t[V1 / 2], V1)\n"),
        programme("s = 0\nCALL(A, 20, 1, 2, 0)\n", "s = s + V2\nCALL(B, 1, V1 + 1, V1, t[3 - V1])\n"),
        programme("s = 0\nCALL(A, 20, 1, 0, 0)\n", "s = s + V2\nCALL(B, 1, V1 + 1, t[V1 + 4], 1, 2)\n"),
        // A named variable whose kind MEM(3) changes, as an operand, an
        // index and a joined step.
        programme("s = 0\nw = 2\nCALL(A, 20, 1, 0, 0)\n", "IF(C, V1 = 3)\nq = MEM(3)\nENDIF(A)\ns = s + V2 + "
                                                          "V3\nCALL(B, 1, V1 + 1, w - 1, t[w] + V1, w)\n"),
        programme(
            "s = 0\nw = 2\nCALL(A, 20, 1, 0, 0)\n",
            "IF(C, V1 = 2)\nq = MEM(3)\nENDIF(A)\ns = s + V2 + V3\nCALL(B, 1, V1 + 1, 4, t[V1] * w, 3)\n"),
        programme(
            "s = 0\nw = 2\nCALL(A, 20, 1, 0, 0)\n",
            "IF(C, V1 = 2)\nq = MEM(3)\nENDIF(A)\ns = s + V2 + V3\nCALL(B, 1, V1 + 1, w * 2 - V1, V1, 1)\n"),
        // A key no SUBROUTINE holds (the run ends there), a key worked out.
        programme("s = 0\nCALL(A, 20, 1, 0, 0)\n",
                  "s = s + V1\nIF(C, V1 = 3)\nCALL(B, 9, V1, t[V1], 1, V1 * 2)\nENDIF(A)\n"
                  "CALL(B, 1, V1 + 1, t[V1], V2, 0)\n"),
        programme("s = 0\nCALL(A, 20, 1, 0, 0)\n",
                  "s = s + V1\nIF(C, V1 = 4)\nCALL(B, 9, V1, 1, t[V1 - 1] - 1)\nENDIF(A)\n"
                  "CALL(B, 1, V1 + 1, t[V1], V2, 0)\n"),
        programme("s = 0\nCALL(A, 20, 1, 0, 0)\n",
                  "s = s + V1 * V3\nCALL(B, V0 + 6 * FIX(V1 / 4), V1 + 1, 1, t[V1], V1)\n"),
        // Shapes of the general reader.
        programme(
            "s = 0\nCALL(A, 20, 1, 0, 1)\n",
            "s = s * 3 + V2 + V3 + V4\nCALL(B, 1, V1 + 1, t[V1 + 1] + t[V1], V1 = 2, t[t[V1] / 3] - 1)\n"),
        programme(
            "s = 0\nCALL(A, 20, 1, 0, 1)\n",
            "s = s * 3 + V2 + V4\nCALL(B, 1, V1 + 1, (V1 + 1) * (V2 - 1), t[V1 * 2 - V1], 5 - t[V1])\n"),
    };
    const int appels = deuxcheminsgenres(programmes, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callB && (e.nops == 4 || e.nops == 5) &&
               (e.aux == Vexo::rapide::appelpropre || e.aux == Vexo::rapide::appelelements);
    });
    EXPECT_GE(appels, 3 * 17);
}

// CALL B of four and five numbers that read elements, run by their steps:
// into the SUBROUTINE known when decoding, into the one found for a key
// worked out, through the script's head when a comment comes first, into
// none; numbers that read what
// an earlier one wrote and numbers that read nothing written before them;
// an element refused after locals were written; a named variable whose
// kind changes, read alone, as an index and in a joined step; the depth
// limit; and the shapes left to the other readers.
TEST_F(DifferentielAppels, AppelsDElementsParEtapes)
{
    const char* const tables = "TABLE(A, t, 6)\nTABLE(A, u, 6)\nt[0] = -2\nt[1] = 1\nt[2] = 4\nt[3] = 7\n"
                               "t[4] = 10\nt[5] = 13\nt[6] = 16\nu[1] = 3\nu[2] = 0.5\nu[3] = -1\n";
    // (entete: what comes before the SUBROUTINE in script 20.)
    const auto programme = [&](const std::string& appelant, const std::string& corps,
                               const std::string& entete = "") {
        return std::vector<std::string>{std::string(tables) + appelant,
                                        entete + "SUBROUTINE(1)\nIF(C, V1 > 5)\nRETURN(B)\nENDIF(A)\n" +
                                            corps + "ENDSUB(A)\nSUBROUTINE(7)\ns = s + 1000\nENDSUB(A)\n"};
    };
    const char* const hanoi =
        "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(B)\nENDIF(A)\nd = d + 1\ntn[d] = V1\nta[d] = V2\ntb[d] = V3\n"
        "tc[d] = V4\nCALL(B, 1, V1 - 1, V2, V4, tb[d])\nmv = mv + 1\n"
        "h = MOD(h * 3 + (ta[d] * 10) + tb[d], 1000003)\nCALL(B, 1, tn[d] - 1, tc[d], tb[d], ta[d])\n"
        "d = d - 1\nENDSUB(A)\n";
    const std::string tours = "TABLE(A, tn, 20)\nTABLE(A, ta, 20)\nTABLE(A, tb, 20)\nTABLE(A, tc, 20)\n"
                              "mv = 0\nh = 0\nd = 0\nCALL(A, 20, 1, 6, 1, 3, 2)\ns = mv * 1000 + h\n";
    const std::vector<std::vector<std::string>> prises = {
        // Towers of Hanoi, the key known when decoding, then found for
        // each call (a comment first).
        {tours, hanoi},
        {tours, std::string("! Tours\n") + hanoi},
        // A later number reading what an earlier one wrote, through an
        // index and a joined step; then none reading what one before it
        // wrote (each written once all are read).
        programme("s = 0\nCALL(A, 20, 1, 0, 1, 2)\n",
                  "s = s * 7 + V1 + V2 * V3 - V4\nCALL(B, 1, V1 + 1, t[V1] - V2, V1 + V2, -t[V1 - 1])\n"),
        programme("s = 0\nCALL(A, 20, 1, 0, 1, 2, 3)\n",
                  "s = s * 7 + V1 + V2 * V3 - V4\nCALL(B, 1, V1 + 1, V3 - 1, t[V4] / 2, u[V4 - 2] + V4)\n"),
        programme("s = 0\nCALL(A, 20, 1, 0, 1, 2, 3)\n",
                  "s = s * 7 + V1 + V2 * V3 - V4\nCALL(B, 1, V1 + 1, V3 - 1, t[V4] / 2, u[V4 - 2] + V4)\n",
                  "! first\n"),
        programme("s = 0\nk = 3\nCALL(A, 20, 1, 2, 1)\n",
                  "s = s * 3 + V2 - V3\nCALL(B, 1, V1 + 1, t[k] - V1, MOD(t[V1], 4), V2 * 2)\n"),
        // An element refused after locals were written: past the bounds
        // (read from what an earlier number wrote, or not), below 0, NaN.
        programme("s = 0\nCALL(A, 20, 1, 2, 0)\n",
                  "s = s + V1 + V2\nCALL(B, 1, V1 + 1, V1 * 2, t[V1 + 3], V2)\n"),
        programme("s = 0\nCALL(A, 20, 1, 2, 0, 0)\n",
                  "s = s + V1 + V2\nCALL(B, 1, V1 + 1, V3 * 2, V2 + 1, t[V4 + 3])\n", "! first\n"),
        programme("s = 0\nCALL(A, 20, 1, 2, 1)\n", "s = s + V2\nCALL(B, 1, V1 + 1, V2 - 1, t[V2 - 2], 0)\n"),
        programme("s = 0\nz = 0\nCALL(A, 20, 1, 2, 1)\n",
                  "s = s + V2\nCALL(B, 1, V1 + 1, V2, u[z / z], t[V1])\n"),
        // A named variable whose kind MEM(3) changes.
        programme(
            "s = 0\nw = 2\nCALL(A, 20, 1, 0, 0)\n",
            "IF(C, V1 = 3)\nq = MEM(3)\nENDIF(A)\ns = s + V2 + V3\nCALL(B, 1, V1 + 1, w, t[w] + V1, 1)\n"),
        programme(
            "s = 0\nw = 2\nCALL(A, 20, 1, 0, 0)\n",
            "IF(C, V1 = 2)\nq = MEM(3)\nENDIF(A)\ns = s + V2 + V3\nCALL(B, 1, V1 + 1, 4, t[V1] * w, 3)\n"),
        programme("s = 0\nw = 2\nCALL(A, 20, 1, 0, 0)\n",
                  "IF(C, V1 = 4)\nq = MEM(3)\nENDIF(A)\ns = s + V2\nCALL(B, 1, V1 + 1, t[V1] + w, 0, 1)\n",
                  "! first\n"),
        // A key worked out, a key no SUBROUTINE holds.
        programme("s = 0\nCALL(A, 20, 1, 0, 0)\n",
                  "s = s + V1 * V3\nCALL(B, V0 + 6 * FIX(V1 / 4), V1 + 1, 1, t[V1], V1)\n"),
        programme("s = 0\nCALL(A, 20, 1, 0, 0)\n",
                  "s = s + V1\nIF(C, V1 = 3)\nCALL(B, 9, V1, t[V1], 1, V1 * 2)\nENDIF(A)\n"
                  "CALL(B, 1, V1 + 1, t[V1], V2, 0)\n",
                  "! first\n"),
        // Down to the depth limit.
        programme("s = 0\nCALL(A, 20, 1, 0, 0)\n", "s = s + 1\nCALL(B, 1, V1 * 0, t[V1 + 1], V2, V1)\n"),
        // The key held by a SUBROUTINE's second number, known or found.
        {std::string(tables) + "s = 0\nCALL(A, 20, 1, 0, 2)\n",
         "SUBROUTINE(4, 1)\nIF(C, V1 > 4)\nRETURN(B)\nENDIF(A)\ns = MOD(s * 2 + V2, 1000)\n"
         "CALL(B, 1, V1 + 1, t[V1] - V2, V1, t[V1 + 1])\nENDSUB(A)\n"},
        {std::string(tables) + "s = 0\nCALL(A, 20, 1, 0, 2)\n",
         "! first\nSUBROUTINE(4, 1)\nIF(C, V1 > 4)\nRETURN(B)\nENDIF(A)\ns = MOD(s * 2 + V2, 1000)\n"
         "CALL(B, 1, V1 + 1, t[V1] - V2, V1, t[V1 + 1])\nENDSUB(A)\n"},
        {std::string(tables) + "s = 0\nCALL(A, 20, 1, 0, 2)\n",
         "SUBROUTINE(4, 1)\nIF(C, V1 > 4)\nRETURN(B)\nENDIF(A)\ns = MOD(s * 2 + V2, 1000)\n"
         "CALL(B, V0 * 1, V1 + 1, t[V1] - V2, V1, t[V1 + 1])\nENDSUB(A)\n"},
    };
    const auto elements = [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callB && e.aux == Vexo::rapide::appelelements;
    };
    EXPECT_GE(deuxcheminsgenres(prises, elements), 3 * 19);
    // Shapes it leaves to the others: two elements, an element added to
    // another value, a comparison, a function that acts, three numbers.
    const std::vector<std::vector<std::string>> laissees = {
        programme("s = 0\nCALL(A, 20, 1, 0, 1)\n",
                  "s = s * 3 + V2 + V3\nCALL(B, 1, V1 + 1, t[V1 + 1] + t[V1], V1, 2)\n"),
        programme("s = 0\nCALL(A, 20, 1, 0, 1)\n",
                  "s = s * 3 + V2 + V3\nCALL(B, 1, V1 + 1, 5 - t[V1], V1, 2)\n"),
        programme("s = 0\nCALL(A, 20, 1, 0, 1)\n",
                  "s = s * 3 + V2 + V3\nCALL(B, 1, V1 + 1, t[V1], V1 = 2, 2)\n"),
        programme("s = 0\nCALL(A, 20, 1, 0, 1)\n",
                  "s = s * 3 + V2 + V3\nCALL(B, 1, V1 + 1, t[V1], MEM(V1), 2)\n"),
        programme("s = 0\nCALL(A, 20, 1, 0, 1)\n", "s = s * 3 + V2\nCALL(B, 1, V1 + 1, t[V1])\n"),
    };
    EXPECT_EQ(deuxcheminsgenres(laissees, elements), 0);
    // The watch on every statement, the key known or found.
    const std::string toujours = "TABLE(A, tn, 20)\nTABLE(A, ta, 20)\nTABLE(A, tb, 20)\nTABLE(A, tc, 20)\n"
                                 "mv = 0\nh = 0\nd = 0\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, 3, 1, 3, 2)\n"
                                 "ENDLOOP(F, 100000, 1, i)\n";
    const std::string cles = std::string(tables) + "s = 0\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, 0, 2)\n"
                                                   "ENDLOOP(F, 100000, 1, i)\n";
    surveillerpartout({{toujours, hanoi},
                       {toujours, std::string("! Tours\n") + hanoi},
                       {cles, prises.end()[-3][1]},
                       {cles, prises.end()[-2][1]},
                       {cles, prises.end()[-1][1]}},
                      16);
}

} // namespace

// Blocks that call themselves by CALL E, run from their first statement by
// the block routine's copy of their own: the same state as the bytes give,
// at the end and at every watch, whichever statement it falls on, the
// comparison held and not, at any depth and past the depth limit.
namespace
{

class DifferentielRappelsCompares : public essais::EssaiSurveilleMem<2>
{
};

using essais::genrenouveau;
using essais::memagit;

// The step of the first statement of script 20's block that calls itself
// by CALL E (op 2), or nullptr.
const Vexo::EtapeBloc* rappelcompare()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    if (!f)
        return nullptr;
    const auto p = std::find_if(f->etapesblocs.begin(), f->etapesblocs.end(), [](const Vexo::EtapeBloc& e) {
        return e.sorte == Vexo::PasBloc::recursion && e.op == 2;
    });
    return p == f->etapesblocs.end() ? nullptr : &*p;
}

// A block (script 20), whether the routine makes its CALL E itself, and
// whether its first statement's short shape is marked.
struct Rappel {
    const char* bloc;
    bool direct, forme;
};
const Rappel rappels[] = {
    // Digit sums: the comparison on a local and a literal, the key, then
    // FIX of the local.
    {"SUBROUTINE(1)\ns = s + MOD(V1, 10)\nCALL(E, 4, V1, 9, 1, FIX(V1 / 10))\nENDSUB(A)\n", true, true},
    // (Compared with w, whose kind MEM(3) changes: its check fails at
    // depth, before any number is written.)
    {"SUBROUTINE(1)\ns = s + MOD(V1, 10)\nCALL(E, 4, V1, w, 1, FIX(V1 / 10))\nENDSUB(A)\n", true, true},
    // (Its code a local; more numbers after the key: a literal, a local
    // with its minus, MOD alone, each read after the one before it is
    // written: V2 takes the new V1.)
    {"SUBROUTINE(1)\ns = s + MOD(V3, 5)\nCALL(E, V4, V1, 3, 1, FIX(V1 / 3), V1, -V3, MOD(V1, 7), "
     "V4)\nENDSUB(A)\n",
     true, true},
    // (A RETURN before it, the comparison on a literal first.)
    {"SUBROUTINE(1)\nRETURN(C, V1)\ns = s * 2 + MOD(V1, 3)\nCALL(E, 1, 0, V1, 1, FIX(V1 / 2))\nENDSUB(A)\n",
     true, false},
    // (A number after the key that reads w: the general call.)
    {"SUBROUTINE(1)\ns = s + MOD(V1, 10)\nCALL(E, 4, V1, 9, 1, FIX(V1 / 10), w)\nENDSUB(A)\n", false, true},
    // (A chain beyond the short shapes: the general call.)
    {"SUBROUTINE(1)\ns = s + MOD(V1, 3)\nCALL(E, 4, V1, 0, 1, FIX(V1 / 2) - 1)\nENDSUB(A)\n", false, true},
    // (The block not the script's first: the general call, through the
    // walk of SUBROUTINEs.)
    {"SUBROUTINE(2)\nt = t + 1\nENDSUB(A)\nSUBROUTINE(1)\ns = s + MOD(V1, 10)\n"
     "CALL(E, 4, V1, 9, 1, FIX(V1 / 10))\nENDSUB(A)\n",
     false, true},
    // (Ten numbers after the comparison, into V0 to V9.)
    {"SUBROUTINE(1)\ns = s + MOD(V1, 10)\nCALL(E, 4, V1, 9, 1, FIX(V1 / 10), 2, 3, 4, 5, 6, 7, 8, V9 + 1)\n"
     "ENDSUB(A)\n",
     false, true},
    {"SUBROUTINE(1)\ns = s + MOD(V1, 10)\nCALL(E, 4, V1, 9, 1, FIX(V1 / 10), 2, 3, 4, 5, 6, 7, 8, V9)\n"
     "ENDSUB(A)\n",
     true, true}};

// Each block entered by CALL A and CALL C, of whole numbers, halves,
// negatives and past the 32-bit whole numbers; the variables, the locals,
// the decoder's variables and the frames compared, with each kind that
// MEM(3) gives w.
TEST_F(DifferentielRappelsCompares, BlocsQuiSeRappellentParE)
{
    Vexo::installerfonction(Vexo::Instr::MEM, memagit);
    const std::string boucle = "w = 2\ns = 0\nt = 0\ni = 1\nLOOP(G, 1)\n";
    const std::string fin = "s = s + V0 + V1 + V2 + V3\nq = MEM(i - 8)\nENDLOOP(F, 14, 1, i)\n";
    for (const Rappel& r : rappels) {
        const std::vector<std::string> appels = {
            "CALL(A, 20, 1, i * 12345, 2, 3, 1)\n", "CALL(A, 20, 1, i * 777.5 - 4000, 1, 2, 4)\n",
            "CALL(A, 20, 1, i * 1234567891, -i, 1, 2)\n", "CALL(C, 21, i * 99, 3, 1, 5)\n"};
        for (const std::string& appel : appels)
            for (const uint8_t genre : {5, 8, 3}) {
                genrenouveau = genre;
                bool saisi = false, direct = false, forme = false;
                const std::string d = essais::deuxchemins([&] {
                    ASSERT_EQ(essais::compiler({boucle + appel + fin, r.bloc}), 0) << r.bloc;
                    const Vexo::EtapeBloc* etape = rappelcompare();
                    saisi = etape != nullptr;
                    direct = etape && etape->genreb != 0;
                    forme = etape && etape->issues != 0;
                    DifferentielRappelsCompares::lancer();
                });
                ASSERT_TRUE(saisi) << r.bloc;
                EXPECT_EQ(direct, r.direct) << r.bloc;
                EXPECT_EQ(forme, r.forme) << r.bloc;
                EXPECT_EQ(d, "") << appel << r.bloc << static_cast<int>(genre);
            }
    }
}

// A block whose assignment calls a function that acts (MEM, which changes
// w's kind and writes into script 20's bytes) is not taken: the run loop
// runs it, the function called once a statement.
TEST_F(DifferentielRappelsCompares, FonctionQuiAgitDansLeBloc)
{
    Vexo::installerfonction(Vexo::Instr::MEM, memagit);
    const char* const bloc =
        "SUBROUTINE(1)\ns = s + MEM(MOD(V1, 10))\nCALL(E, 4, V1, 9, 1, FIX(V1 / 10))\nENDSUB(A)\n";
    for (const uint8_t genre : {5, 8, 3}) {
        genrenouveau = genre;
        bool saisi = true;
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler({"w = 2\ns = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i * 4321)\n"
                                        "ENDLOOP(F, 40, 1, i)\n",
                                        bloc}),
                      0);
            saisi = rappelcompare() != nullptr;
            lancer();
        });
        EXPECT_FALSE(saisi);
        EXPECT_EQ(d, "") << static_cast<int>(genre);
    }
}

// Recursions as deep as the depth limit, one below it and past it: the
// same error on both paths.
TEST_F(DifferentielRappelsCompares, ProfondeurDesRappels)
{
    // (Down by about one a call.)
    const char* const descente =
        "SUBROUTINE(1)\ns = s + MOD(V1, 10)\nCALL(E, 4, V1, 0, 1, FIX(V1 / 1.05))\nENDSUB(A)\n";
    const char* const chiffres =
        "SUBROUTINE(1)\ns = s + MOD(V1, 10)\nCALL(E, 4, V1, 9, 1, FIX(V1 / 10))\nENDSUB(A)\n";
    for (const int n : {5, 27, 28, 29, 30, 31, 40}) {
        const std::string appel = "s = 0\nCALL(A, 20, 1, " + std::to_string(n) + ")\nx = V0 + V1 + s\n";
        EXPECT_EQ(essais::deuxchemins([&] {
                      ASSERT_EQ(essais::compiler({appel, descente}), 0);
                      lancer();
                  }),
                  "")
            << n;
        // (Thirty digits and more.)
        const std::string grand = "s = 0\nCALL(A, 20, 1, 1E" + std::to_string(n) + " + 7)\nx = V0 + V1 + s\n";
        EXPECT_EQ(essais::deuxchemins([&] {
                      ASSERT_EQ(essais::compiler({grand, chiffres}), 0);
                      lancer();
                  }),
                  "")
            << n;
    }
}

// The whole state at every watch, whichever statement of a recursion
// through such blocks it falls on, at any depth; and the escape flag set
// at a watch stops it where it is.
TEST_F(DifferentielRappelsCompares, SurveillanceDesRappelsParE)
{
    surveillerpartout(
        {{"s = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i * 7919)\nENDLOOP(F, 200000, 1, i)\n", rappels[0].bloc},
         {"w = 2\ns = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i * 31, 2, 1, MOD(i, 6))\n"
          "ENDLOOP(F, 200000, 1, i)\n",
          rappels[2].bloc},
         {"s = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i * 7919, 3)\nENDLOOP(F, 200000, 1, i)\n",
          rappels[3].bloc},
         {"s = 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 40))\nENDLOOP(F, 200000, 1, i)\n",
          rappels[4].bloc}},
        24);
    echapperpartout({"LOOP(A, 100000)\nCALL(A, 20, 1, 987654321)\nt = t + s\nENDLOOP(A)\n", rappels[0].bloc},
                    12);
}

} // namespace
