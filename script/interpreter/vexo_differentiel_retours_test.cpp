// RETURN C, D and G of plain operands in blocks called in every pass of a
// loop, run from their decoded statements exactly as from their bytes: held
// and not in turn, at every depth and at depth 0, numbers of every kind
// (literals, named variables, locals, their minus, the empty operand, NaN
// and infinities), a named variable whose kind changes under them (MEM(3)),
// the forms dropped between two passes (MEM(5)); the calls' numbers of one
// step (`MOD(i, 7)`, `i * 2`, `V1 + 1`). The same state on both paths at the
// end and at every watch, whichever statement it falls on.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/compiler/stockscripts.h"
#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/vexo_appelsrapides.h"

namespace
{

class DifferentielRetours : public essais::EssaiSurveilleMem<2>
{
};

using essais::deuxcheminsgenres;

bool retourplain(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::retoursi && e.aux != 0;
}

// RETURN C of every plain kind (a literal, a local, a named variable, their
// minus), -0, NaN and infinities; a named variable whose kind changes
// (MEM(3)).
const char* const retoursC =
    "SUBROUTINE(1)\nn = n + 1\nRETURN(C, V1)\nc = c + 1\nRETURN(C, -V2)\nc = c + 2\n"
    "RETURN(C, V3)\nc = c + 4\nRETURN(C, 3)\nc = c + 8\nRETURN(C, z)\nc = c + 16\n"
    "RETURN(C, u)\nc = c + 32\nRETURN(C, -k)\nc = c + 64\nRETURN(C, V4)\nc = c + 128\n"
    "RETURN(C, w)\nc = c + 256\nRETURN(C, -V5)\nc = c + 512\nENDSUB(A)\nSUBROUTINE(2)\n"
    "RETURN(C, 0)\nc = c + 5000\nENDSUB(A)\n";
// RETURN D of every code (literal, fractional, negative, past 5, read from a
// local or a variable), its numbers of every kind, NaN and infinities among
// them.
const char* const retoursD =
    "SUBROUTINE(1)\nRETURN(D, 2, V2, 3)\nc = V1 + c\nRETURN(D, 0, V2, -V3)\nc = c + 1\n"
    "RETURN(D, 1.9, w, V2)\nc = c + 2\nRETURN(D, -4, V2, 5)\nc = c + 4\nRETURN(D, 9, V2, 4)\n"
    "c = c + 8\nRETURN(D, V3, V2, 1)\nc = c + 16\nRETURN(D, k, z, V2)\nc = c + 32\n"
    "RETURN(D, 3, u, V2)\nc = c + 64\nRETURN(D, 5, V2, -u)\nc = c + 128\nRETURN(D, 1, z, z)\n"
    "c = c + 256\nRETURN(D, 4, V2, w)\nc = c + 512\nRETURN(D, 2, V1, V2)\nc = c + 1024\n"
    "ENDSUB(A)\n";
// RETURN G of comparisons of a plain operand with a literal and of plain
// operands, all or any, flags of every kind, NaN and infinities compared.
const char* const retoursG =
    "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, V2 = 0)\nRETURN(G, 1, V1 > 1, V2 < 3)\nc = c + 1\n"
    "RETURN(G, 0.5, z = 0, w <> 1)\nc = c + 2\nRETURN(G, 7, V1 >= 2, -V2 <= -4, u > 0)\n"
    "c = c + 4\nRETURN(G, 0, z <> z)\nc = c + 8\nRETURN(G, 1, V1, w, V2)\nc = c + 16\n"
    "RETURN(G, 0, V3, z)\nc = c + 32\nRETURN(G, 0, k < 0, -u < 0)\nc = c + 64\n"
    "RETURN(G, 1, V1 <= 1, V2 >= 1)\nc = c + 128\nENDSUB(A)\n";

// Each road's returns called in every pass of a loop, by CALL A whose
// numbers are plain or of one step, at depth 0 too.
const std::vector<std::vector<std::string>>& programmes()
{
    static const std::vector<std::vector<std::string>> p = {
        {"w = 1\nz = 0 / 0\nu = 1E300 * 1E300\nk = -u\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), "
         "MOD(i, 3), i - 2, i * 2, i * -0)\nq = MEM(i)\nx = x + c\nCALL(A, 20, 2)\nENDLOOP(F, 9, 1, i)\n",
         retoursC},
        {"w = 1\nz = 0 / 0\nu = 1E300 * 1E300\nk = -u\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 7), "
         "MOD(i, 3) - 1)\nq = MEM(i)\nx = x + c\nENDLOOP(F, 12, 1, i)\n",
         retoursD},
        {"w = 1\nz = 0 / 0\nu = 1E300 * 1E300\nk = -u\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 3), "
         "MOD(i, 5), i * 2)\nq = MEM(i)\nx = x + c\nENDLOOP(F, 16, 1, i)\n",
         retoursG},
        // The calls' numbers of one step of every kind, a local of the caller's among them.
        {"w = 1\ni = 1\nV3 = 2\nLOOP(G, 1)\nCALL(A, 20, 1, i * 2, V3 + 1, w - i, MOD(w, 2), i / 4)\n"
         "q = MEM(i)\nx = x + c\nENDLOOP(F, 8, 1, i)\n",
         retoursD},
        // Named variables as the calls' numbers, one never given a value, beside one step.
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 7), nv, w)\nq = MEM(i)\nx = x + c\n"
         "CALL(A, 20, 1, nv, i, MOD(w, 3))\nENDLOOP(F, 8, 1, i)\n",
         retoursD},
        // At depth 0: the returns end the run where they hold.
        {"w = 0\nz = 0 / 0\nV2 = 3\nRETURN(D, 2, V2, 3)\nx = 1\nRETURN(C, w)\nx = 2\n"},
        {"w = 1\nz = 0 / 0\nV1 = 1\nRETURN(C, V1)\nRETURN(G, 0, z = 0, w = 0)\nx = 1\n"
         "RETURN(G, 1, w = 1, V1 > 0)\nx = 2\n"},
        // The forms dropped between the passes (MEM(5)) and a script returning into itself.
        {"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\nq = MEM(i + 2)\nx = x + c\nENDLOOP(F, 8, "
         "1, i)\n",
         "SUBROUTINE(1)\nRETURN(C, V1)\nRETURN(D, 3, V2, 6)\nc = c + V2\nCALL(A, 20, 1, V1 - 1, V2 + 10)\n"
         "ENDSUB(A)\n"},
    };
    return p;
}

TEST_F(DifferentielRetours, RetoursEnBoucle)
{
    EXPECT_GT(deuxcheminsgenres(programmes(), retourplain), 0);
}

// RETURN D of a literal code, whose comparison is worked out when decoding
// (every code, its fraction, minus, -0 and sizes past 5 cut to 0 .. 5), and
// RETURN C of one operand: held and not in turn, numbers of every plain
// kind, NaN and infinities among them, a named variable whose kind changes
// (MEM(3)), the forms dropped (MEM(5)), at depth 0 and in a script that
// calls itself.
bool codelitteral(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::retoursi && e.aux == Vexo::rapide::retourcodeplat;
}
bool nulseul(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::retoursi && e.aux == Vexo::rapide::retournulseul;
}

TEST_F(DifferentielRetours, RetoursDeCodeLitteral)
{
    // (Each return holds in a few passes only, so that those after it run too.)
    const char* const codes =
        "SUBROUTINE(1)\nRETURN(D, 0, V2, 3)\nc = c + 1\nRETURN(D, 5.5, V1, 2)\nc = c + 2\n"
        "RETURN(D, 2.99, V2, w)\nc = c + 4\nRETURN(D, 3, -V2, -6)\nc = c + 8\nRETURN(D, 4, V2, z)\n"
        "c = c + 16\nRETURN(D, 5, k, V1)\nc = c + 32\nRETURN(D, -0, z, z)\nc = c + 64\n"
        "RETURN(D, -0.5, k, V2)\nc = c + 128\nRETURN(D, 1E300, -V1, 2)\nc = c + 256\n"
        "RETURN(D, -1E300, V2, V1)\nc = c + 512\nRETURN(D, 0.999, V1, 0)\nc = c + 1024\n"
        "RETURN(D, 4, V2, u)\nc = c + 2048\nRETURN(C, -w)\nc = c + 4096\nRETURN(C, V2)\n"
        "c = c + 8192\nRETURN(D, 1, V1, -V2)\nc = c + 16384\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> p = {
        {"w = 1\nz = 0 / 0\nu = 1E300 * 1E300\nk = -u\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 5) - 2, "
         "MOD(i, 7))\nq = MEM(i)\nx = x + c\nENDLOOP(F, 16, 1, i)\n",
         codes},
        {"w = 1\nz = 0 / 0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, w)\nq = MEM(i)\nx = x + c\nENDLOOP(F, 9, 1, "
         "i)\n",
         codes},
        // At depth 0.
        {"w = 2\nV2 = 3\nRETURN(D, 3, V2, w)\nx = 1\nRETURN(D, 0.5, w, 2)\nx = 2\n"},
        {"V1 = 0\nRETURN(C, 1)\nx = 1\nRETURN(C, -V1)\nx = 2\n"},
        // A script that calls itself: each level's D reads its own locals.
        {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 6), i)\nq = MEM(i + 2)\nx = x + c\nENDLOOP(F, 8, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(D, 4, V1, 3)\nc = c + V1 * V2\nCALL(A, 20, 1, V1 + 1, V2 - 1)\n"
         "RETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"},
    };
    EXPECT_GT(essais::deuxcheminsgenres(p, codelitteral), 0);
    EXPECT_GT(essais::deuxcheminsgenres(p, nulseul), 0);
}

// RETURN G of two comparisons of a local with a literal, read straight from
// the locals: all or any, flags of every kind, locals holding NaN, -0 and
// infinities, every comparison held and not in turn.
bool deuxlocales(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::retoursi && e.aux == Vexo::rapide::retourdeuxlocales;
}

TEST_F(DifferentielRetours, RetoursDeDeuxLocales)
{
    const char* const bloc =
        "SUBROUTINE(1)\nRETURN(G, 0, V1 = 1, V2 = 4)\nc = c + 1\nRETURN(G, 1, V1 >= 0, V2 <= 2)\nc = c + 2\n"
        "RETURN(G, 0.7, V1 < -1, V2 > 3)\nc = c + 4\nRETURN(G, 5, V1 <> 0, V2 <> 0)\nc = c + 8\n"
        "RETURN(G, -1, V2 = 0, V1 = 0)\nc = c + 16\nRETURN(G, 1, V1 <= 0, V2 >= 1)\nc = c + 32\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> p = {
        {"z = 0 / 0\nu = 1E300 * 1E300\nk = -u\nn = -0\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 3) - 1, "
         "MOD(i, 5))\nCALL(A, 20, 1, z, u)\nCALL(A, 20, 1, n, k)\nCALL(A, 20, 1, k, z)\nq = MEM(i)\n"
         "x = x + c\nENDLOOP(F, 16, 1, i)\n",
         bloc},
        // At depth 0.
        {"V1 = 1\nV2 = 2\nRETURN(G, 1, V1 = 1, V2 > 2)\nx = 1\nRETURN(G, 0, V1 = 0, V2 > 1)\nx = 2\n"},
    };
    EXPECT_GT(essais::deuxcheminsgenres(p, deuxlocales), 0);
}

// Blocks whose first statement is a return, made by the passes from a loop
// of the call alone: G of two locals (all and any), D of a literal code, C,
// then assignments into named variables and locals of one to seventeen
// terms of every operator (past the terms a block's plan holds), two
// blocks from one loop, calls whose numbers are steps, literals, the
// caller's locals, named variables with their minus, one never written,
// NaN, -0 and infinities; the same loops with MEM among their statements
// (kinds changed, forms dropped) and from inside a block's own loop.
TEST_F(DifferentielRetours, PremiersRetoursDesBlocsDesPasses)
{
    const char* const tete =
        "w = 2\nz = 0 / 0\nu = 1E300 * 1E300\nk = -u\nn = -0\nh = 2.5\ni = 1\nV3 = 5\nLOOP(G, 1)\n";
    const std::string fin = "ENDLOOP(F, 15, 1, i)\n";
    const std::vector<std::pair<std::string, std::string>> appels = {
        {"CALL(A, 20, 1, MOD(i, 3), MOD(i, 5))\n", ""},
        {"CALL(A, 20, 1, MOD(i, 4) - 1, i * -0)\n", ""},
        {"CALL(A, 20, 1, i, -w, 3, V3, -V3, nv)\n", ""},
        {"CALL(A, 20, 1, z, n)\nCALL(A, 20, 1, u, k)\nCALL(A, 20, 1, -n, z)\n", ""},
        {"CALL(A, 20, 1, MOD(i, 3), MOD(i, 5))\n", "q = MEM(i)\n"},
        {"CALL(A, 20, 1, i, w, -w)\n", "q = MEM(i)\n"},
        {"CALL(A, 20, 1, MOD(w, 3), i - w)\n", "q = MEM(i)\n"},
        {"CALL(A, 20, 1, i, MOD(i, 2), w)\nCALL(A, 30, 1, MOD(i, 5), i)\n", ""},
        // (numbers read by their steps: a variable never written, the caller's local alone and in
        // MOD, MOD of NaN, of a half and of an infinity)
        {"CALL(A, 20, 1, nv, MOD(i, 5))\n", ""},
        {"CALL(A, 20, 1, MOD(V3, 4), V3, MOD(z, 4))\n", ""},
        {"CALL(A, 20, 1, MOD(h, 3), MOD(u, 7), -V3)\n", ""},
    };
    const std::vector<std::string> blocs = {
        "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, V2 = 0)\nc = c + 1\nENDSUB(A)\n",
        "SUBROUTINE(1)\nRETURN(G, 1, V1 >= 1, V2 <> 2)\nc = c - V2 + 0.5\nV7 = V1 * 3 / V2\nw = V7 - c\n"
        "ENDSUB(A)\n",
        "SUBROUTINE(1)\nRETURN(D, 2, V2, 3)\nc = V1 + c\nENDSUB(A)\n",
        "SUBROUTINE(1)\nRETURN(D, 4, -V1, w)\nV8 = V2 * V2\nc = c + V8 - V4\nRETURN(C, V1)\nx = x + V5 + V6\n"
        "ENDSUB(A)\n",
        "SUBROUTINE(1)\nRETURN(C, -V1)\nc = V1 + V1 + V1 + V1 + V1 + V1 + V1 + V1 + V2 + V2 + V2 + V2 + V2 + "
        "V2 + "
        "V2 + V2 + 1\nENDSUB(A)\n",
        "SUBROUTINE(1)\nRETURN(G, 0, V1 < 1, V2 > 1)\nRETURN(C, V2)\nc = c / 2 + V1\nRETURN(D, 0, c, 100)\n"
        "x = c * V1\nENDSUB(A)\n",
        "SUBROUTINE(1)\nRETURN(C, w)\nw = w - 1\nc = c + w\nENDSUB(A)\n",
        // (y first written by the passes, past the calls that the run loop made)
        "SUBROUTINE(1)\nRETURN(G, 0, V1 < 8, V1 = 100)\ny = V1 * 2\nENDSUB(A)\n",
    };
    const char* const trente = "SUBROUTINE(1)\nRETURN(G, 1, V1 = 0, V2 > 3)\nx = x + V2\nENDSUB(A)\n";
    std::vector<std::vector<std::string>> p;
    for (const auto& [appel, autre] : appels)
        for (const std::string& bloc : blocs)
            p.push_back({tete + appel + autre + fin, bloc, trente});
    // From inside a block's own loop: the caller's locals are its own.
    for (const std::string& bloc : {blocs[0], blocs[2], blocs[3]})
        p.push_back({"i = 1\nLOOP(G, 1)\nCALL(A, 30, 1, i)\nENDLOOP(F, 4, 1, i)\n", bloc,
                     "SUBROUTINE(1)\nV2 = 1\nV5 = -V1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(V2, 3), V5)\n"
                     "ENDLOOP(F, 9, 1, V2)\nj = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(V5, 3), V5, j)\n"
                     "ENDLOOP(F, 9, 1, j)\nENDSUB(A)\n"});
    EXPECT_GT(essais::deuxcheminsgenres(p, deuxlocales), 0);
    EXPECT_GT(essais::deuxcheminsgenres(p, codelitteral), 0);
    EXPECT_GT(essais::deuxcheminsgenres(p, nulseul), 0);
}

// RETURN C and G whose numbers are plain operands, comparisons of one with
// a literal and chains of joined steps, one of them at least a chain
// (retoursjoints): remainders by positive and negative divisors of
// locals, of named variables whose kind changes (MEM(3)) and of NaN, an
// infinity, -0 and halves, chains of operators (a fraction whose integer
// part is 0, for G), flags of every kind, the numbers that hold and those
// that do not in turn, at depth 0 and inside a call; and the shapes next to
// them, which keep the general road.
bool joints(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::retoursi && e.aux == Vexo::rapide::retournul &&
           e.cible == Vexo::rapide::retoursjoints;
}

TEST_F(DifferentielRetours, RetoursDeChainesJointes)
{
    struct Cas {
        const char* retour;
        bool joint; // of the shape retoursjoints
    };
    const std::vector<Cas> cas = {
        {"RETURN(C, MOD(V1, 3))", true},
        {"RETURN(C, MOD(V1, -4))", true},
        {"RETURN(C, MOD(w, 2))", true},
        {"RETURN(C, V1 - 2)", true},
        {"RETURN(C, V1 * 0.5 - 1)", true},
        {"RETURN(C, V2 = 0)", true},
        {"RETURN(C, MOD(V2, 3) = 1)", true},
        {"RETURN(G, 1, MOD(V1, 5), MOD(V1, 7))", true},
        {"RETURN(G, 0, MOD(V1, 2), V2 > 3, w)", true},
        {"RETURN(G, 0.7, V1 / 4, MOD(V2, 3))", true},
        {"RETURN(G, -2, MOD(V2, 4), -V1)", true},
        {"RETURN(G, 5, V1 * 0.25, V2)", true},
        {"RETURN(C, MOD(V1, V2))", false},
        {"RETURN(C, FIX(V1 / 2))", false},
        {"RETURN(G, 1, MOD(V1, 5), FIX(V2))", false},
        {"RETURN(G, w, MOD(V1, 5), V2)", false},
    };
    std::vector<std::vector<std::string>> p;
    for (const Cas& c : cas) {
        const std::string bloc =
            "SUBROUTINE(1)\nn = n + 1\n" + std::string(c.retour) + "\nc = c + V1 + V2\nENDSUB(A)\n";
        p.push_back({"w = 2\nz = 0 / 0\nu = 1E300 * 1E300\nm = -0\nh = 2.5\ni = 0\nLOOP(G, 1)\n"
                     "CALL(A, 20, 1, i, MOD(i, 5) - 2)\nCALL(A, 20, 1, z, u)\nCALL(A, 20, 1, m, h)\n"
                     "CALL(A, 20, 1, -u, -h)\nCALL(A, 20, 1, i + 0.5, i * 2)\nq = MEM(i)\nx = x + c\n"
                     "ENDLOOP(F, 12, 1, i)\n",
                     bloc});
        // At depth 0: a return that holds ends the run (after an element read, whose traces
        // reading an expression clears).
        p.push_back({"w = 2\nV1 = 3\nV2 = 1\n" + std::string(c.retour) + "\nx = 1\nV1 = 0\nV2 = 4\n" +
                     c.retour + "\nx = 2\n"});
        p.push_back({"TABLE(A, t, 3)\nt[1] = 4\nw = 2\nV1 = 3\nV2 = 1\nx = t[1]\n" + std::string(c.retour) +
                     "\nV1 = 0\nV2 = 4\nx = t[1]\n" + c.retour + "\n"});
    }
    EXPECT_GT(essais::deuxcheminsgenres(p, joints), 0);
    for (const Cas& c : cas) {
        ASSERT_EQ(essais::compiler({std::string("SUBROUTINE(1)\n") + c.retour + "\nENDSUB(A)\n"}), 0);
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::count_if(f->enonces.begin(), f->enonces.end(), joints), c.joint ? 1 : 0) << c.retour;
    }
}

// RETURN C of one remainder and G whose numbers after its flag are all
// remainders, each of a local or a named variable by a whole literal (their
// Enonce::court's bit 2, their own road): divisors of both signs, 1 and the
// greatest, remainders of 0, of negative numbers, of -0, halves, NaN, the
// infinities and numbers past 32 bits, of a named variable whose kind
// changes (MEM(3)), flags of every kind, G of two numbers and of three;
// and the shapes next to them, which keep the chains' road: MOD by 0 and
// by -1, of a minus or a sum, G with a plain operand or a sum.
bool restes(const Vexo::Enonce& e)
{
    return joints(e) && (e.court & 2) != 0;
}

TEST_F(DifferentielRetours, RetoursDeRestes)
{
    struct Cas {
        const char* retour;
        bool reste; // of its own road
    };
    const std::vector<Cas> cas = {
        {"RETURN(C, MOD(V1, 3))", true},
        {"RETURN(C, MOD(V2, -4))", true},
        {"RETURN(C, MOD(w, 2))", true},
        {"RETURN(C, MOD(V1, 1))", true},
        {"RETURN(C, MOD(V2, 2147483647))", true},
        {"RETURN(C, MOD(V1, -2147483648))", true},
        {"RETURN(G, 1, MOD(V1, 5), MOD(V2, 7))", true},
        {"RETURN(G, 0, MOD(V1, 2), MOD(w, 3))", true},
        {"RETURN(G, 1, MOD(w, 2), MOD(V1, 3), MOD(V2, -5))", true},
        {"RETURN(G, 0.5, MOD(V1, 3), MOD(V2, 4))", true},
        {"RETURN(G, -2, MOD(V2, 3), MOD(V1, 2))", true},
        {"RETURN(G, 7, MOD(V1, 2), MOD(V2, 2))", true},
        {"RETURN(C, MOD(V1, 0))", false},
        {"RETURN(C, MOD(V1, -1))", false},
        {"RETURN(C, MOD(-V1, 3))", false},
        {"RETURN(C, MOD(V1 + 1, 3))", false},
        {"RETURN(G, 1, MOD(V1, 5), V2)", false},
        {"RETURN(G, 0, MOD(V1, 5) + 1, MOD(V2, 3))", false},
    };
    std::vector<std::vector<std::string>> p;
    for (const Cas& c : cas) {
        const std::string bloc =
            "SUBROUTINE(1)\nn = n + 1\n" + std::string(c.retour) + "\nc = c + V1 + V2\nENDSUB(A)\n";
        p.push_back(
            {"w = 6\nz = 0 / 0\nu = 1E300 * 1E300\nm = -0\nb = 3E9\ni = 0\nLOOP(G, 1)\n"
             "CALL(A, 20, 1, i, MOD(i, 5) - 2)\nCALL(A, 20, 1, -i * 3, i * 35)\nCALL(A, 20, 1, z, u)\n"
             "CALL(A, 20, 1, m, -u)\nCALL(A, 20, 1, b, -b)\nCALL(A, 20, 1, i + 0.5, -2147483648)\n"
             "CALL(A, 20, 1, 2147483647, i - 0.5)\nq = MEM(i)\nx = x + c\nENDLOOP(F, 12, 1, i)\n",
             bloc});
        // At depth 0: a return that holds ends the run (after an element read, whose traces
        // reading an expression clears).
        p.push_back({"w = 4\nV1 = 7\nV2 = 1\n" + std::string(c.retour) + "\nx = 1\nV1 = 0\nV2 = 70\n" +
                     c.retour + "\nx = 2\n"});
        p.push_back({"TABLE(A, t, 3)\nt[1] = 4\nw = 5\nV1 = 7\nV2 = 1\nx = t[1]\n" + std::string(c.retour) +
                     "\nV1 = 0\nV2 = 4\nx = t[1]\n" + c.retour + "\n"});
    }
    EXPECT_GT(essais::deuxcheminsgenres(p, restes), 0);
    for (const Cas& c : cas) {
        ASSERT_EQ(essais::compiler({std::string("SUBROUTINE(1)\n") + c.retour + "\nENDSUB(A)\n"}), 0);
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::count_if(f->enonces.begin(), f->enonces.end(), restes), c.reste ? 1 : 0) << c.retour;
    }
}

// The whole state at every watch, whichever statement of the loop or of the
// block the 65,536th is.
TEST_F(DifferentielRetours, SurveillanceSurLesRetours)
{
    surveillerpartout({{"w = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 7))\nENDLOOP(F, 100000, 1, i)\n",
                        "SUBROUTINE(1)\nRETURN(D, 2, V2, 3)\nc = V1 + c\nENDSUB(A)\n"},
                       {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4))\nENDLOOP(F, 100000, 1, i)\n",
                        "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"},
                       {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 3), MOD(i, 5))\nENDLOOP(F, 100000, 1, i)\n",
                        "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, V2 = 0)\nc = c + 1\nENDSUB(A)\n"},
                       {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i * 2, i + 1)\nENDLOOP(F, 100000, 1, i)\n",
                        "SUBROUTINE(1)\nRETURN(C, -V1)\nRETURN(D, 4, V2, 50000)\nc = c + V1\nENDSUB(A)\n"},
                       {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 1000))\nENDLOOP(F, 100000, 1, i)\n",
                        "SUBROUTINE(1)\nRETURN(C, MOD(V1, 3))\nRETURN(D, 4, V1, 700)\n"
                        "RETURN(G, 1, MOD(V1, 5), MOD(V1, 7))\nc = c + V1\nENDSUB(A)\n"},
                       {"w = 3\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, -w)\nENDLOOP(F, 100000, 1, i)\n",
                        "SUBROUTINE(1)\nRETURN(G, 1, V1 >= 0, V2 <> -3)\nV4 = V1 * 2\nc = c + V4 - V2\n"
                        "ENDSUB(A)\n"}},
                      12);
}

// The same of returns of remainders, a named variable's among them.
TEST_F(DifferentielRetours, SurveillanceSurLesRestes)
{
    surveillerpartout(
        {{"w = 9\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, -i)\nENDLOOP(F, 100000, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(G, 0, MOD(V1, 4), MOD(w, 2), MOD(V2, -3))\nRETURN(C, MOD(w, 5))\n"
          "c = c + V1\nENDSUB(A)\n"}},
        12);
}

// RETURN G whose numbers after its flag are all remainders, each of a local
// or a named variable by a whole literal, compared with a literal (their
// Enonce::court's bits 2 and 4, their own road): each comparison, divisors
// of both signs, remainders of NaN, the infinities, -0, halves and numbers
// past 32 bits, of a named variable whose kind changes (MEM(3)), flags of
// every kind, G of one, two and three numbers, in a block and at depth 0;
// and the shapes next to them, which keep the chains' road: a comparison
// with a variable, a remainder by a variable, of a minus, plus one, mixed
// with a plain remainder or a plain comparison, RETURN C of one.
bool restescompares(const Vexo::Enonce& e)
{
    return restes(e) && (e.court & 4) != 0;
}

TEST_F(DifferentielRetours, RetoursDeRestesCompares)
{
    struct Cas {
        const char* retour;
        bool compare; // of its own road
    };
    const std::vector<Cas> cas = {
        {"RETURN(G, 0, MOD(V1, 4) = 0)", true},
        {"RETURN(G, 1, MOD(V1, 3) <> 1)", true},
        {"RETURN(G, 0, MOD(V2, -4) < 0)", true},
        {"RETURN(G, 1, MOD(w, 5) > 2)", true},
        {"RETURN(G, 0, MOD(V1, 7) <= -1)", true},
        {"RETURN(G, 1, MOD(V2, 2147483647) >= 3)", true},
        {"RETURN(G, 1, MOD(V1, 2) = 0, MOD(V2, 3) = 1)", true},
        {"RETURN(G, 0, MOD(V1, 2) = 1, MOD(w, 3) < 2)", true},
        {"RETURN(G, 1, MOD(V1, 5) >= 1, MOD(V2, -3) <> 0, MOD(w, 4) < 3)", true},
        {"RETURN(G, 0.5, MOD(V1, 3) = 2)", true},
        {"RETURN(G, -2, MOD(V2, 3) = 0, MOD(V1, 2) = 0)", true},
        {"RETURN(G, 7, MOD(V1, 2) > 0.5)", true},
        {"RETURN(G, 0, MOD(V1, 4) = w)", false},
        {"RETURN(G, 0, MOD(V1, V2) = 0)", false},
        {"RETURN(G, 1, MOD(-V1, 3) = 0)", false},
        {"RETURN(G, 1, MOD(V1, 3) + 1 = 2)", false},
        {"RETURN(G, 0, MOD(V1, 2) = 0, MOD(V2, 3))", false},
        {"RETURN(G, 0, MOD(V1, 2) = 0, V2 > 3)", false},
        {"RETURN(C, MOD(V1, 2) = 0)", false},
    };
    std::vector<std::vector<std::string>> p;
    for (const Cas& c : cas) {
        const std::string bloc =
            "SUBROUTINE(1)\nn = n + 1\n" + std::string(c.retour) + "\nc = c + V1 + V2\nENDSUB(A)\n";
        p.push_back(
            {"w = 6\nz = 0 / 0\nu = 1E300 * 1E300\nm = -0\nb = 3E9\ni = 0\nLOOP(G, 1)\n"
             "CALL(A, 20, 1, i, MOD(i, 5) - 2)\nCALL(A, 20, 1, -i * 3, i * 35)\nCALL(A, 20, 1, z, u)\n"
             "CALL(A, 20, 1, m, -u)\nCALL(A, 20, 1, b, -b)\nCALL(A, 20, 1, i + 0.5, -2147483648)\n"
             "CALL(A, 20, 1, 2147483647, i - 0.5)\nq = MEM(i)\nx = x + c\nENDLOOP(F, 12, 1, i)\n",
             bloc});
        // At depth 0: a return that holds ends the run (after an element read, whose traces
        // reading an expression clears).
        p.push_back({"w = 4\nV1 = 7\nV2 = 1\n" + std::string(c.retour) + "\nx = 1\nV1 = 0\nV2 = 70\n" +
                     c.retour + "\nx = 2\n"});
        p.push_back({"TABLE(A, t, 3)\nt[1] = 4\nw = 5\nV1 = 8\nV2 = 1\nx = t[1]\n" + std::string(c.retour) +
                     "\nV1 = 0\nV2 = 4\nx = t[1]\n" + c.retour + "\n"});
    }
    EXPECT_GT(essais::deuxcheminsgenres(p, restescompares), 0);
    for (const Cas& c : cas) {
        ASSERT_EQ(essais::compiler({std::string("SUBROUTINE(1)\n") + c.retour + "\nENDSUB(A)\n"}), 0);
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::count_if(f->enonces.begin(), f->enonces.end(), restescompares), c.compare ? 1 : 0)
            << c.retour;
    }
    // The whole state at every watch, whichever statement of the loop or of the block the
    // 65,536th is.
    surveillerpartout({{"w = 9\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, -i)\nENDLOOP(F, 100000, 1, i)\n",
                        "SUBROUTINE(1)\nRETURN(G, 0, MOD(V1, 4) = 0)\n"
                        "RETURN(G, 1, MOD(w, 2) = 1, MOD(V2, -3) < 0)\nc = c + V1\nENDSUB(A)\n"}},
                      12);
}

// Returns of remainders of the named variable w, of each road (RETURN C of
// one, G of plain remainders, G of remainders compared with literals), read
// while w holds a text (MEM(3) gives it that kind, its number kept behind)
// and then nothing (MEM(4): a number again, without its number), in a block
// and at depth 0; of w an array from the start, and of a variable never
// given a value.
double memtexteourien(double x)
{
    const int32_t w = Vexo::adressevariable(Vexo::cherchervariable("w"));
    static uint8_t genre = 0;
    if (x == 3) {
        genre = Vexo::lireoctet(w + 10);
        Vexo::ecrireoctet(w + 10, Vexo::genretexte);
    }
    if (x == 4) {
        Vexo::ecrireoctet(w + 10, genre);
        Vexo::ecrireoctet(w + 11, 0);
    }
    return x;
}

TEST_F(DifferentielRetours, RestesDUneVariableSansNombre)
{
    const std::vector<std::string> retours = {
        "RETURN(C, MOD(w, 2))",
        "RETURN(G, 1, MOD(w, 3), MOD(V1, 2))",
        "RETURN(G, 0, MOD(V1, 2), MOD(w, 4))",
        "RETURN(G, 0, MOD(w, 4) = 0)",
        "RETURN(G, 1, MOD(w, 3) <> 1)",
        "RETURN(G, 1, MOD(V1, 2) = 0, MOD(w, 3) < 2)",
        "RETURN(G, 0, MOD(V1, 5) >= 1, MOD(w, 4) > 0, MOD(V2, 3) <> 0)",
        "RETURN(G, 0, MOD(nv, 4) = 0)",
        "RETURN(G, 1, MOD(nv, 3), MOD(V1, 2))",
    };
    std::vector<std::vector<std::string>> p;
    for (const std::string& r : retours) {
        p.push_back({"w = 7\ni = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, i + 1)\nq = MEM(i)\nx = x + c\n"
                     "ENDLOOP(F, 8, 1, i)\n",
                     "SUBROUTINE(1)\nn = n + 1\n" + r + "\nc = c + V1 + V2\nENDSUB(A)\n"});
        // (w an array from the start, its TABLE in a block never run: a script's own way.)
        p.push_back({"i = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, i + 1)\nx = x + c\nENDLOOP(F, 4, 1, i)\n",
                     "SUBROUTINE(1)\nn = n + 1\n" + r + "\nc = c + V1 + V2\nENDSUB(A)\n",
                     "SUBROUTINE(1)\nTABLE(A, w, 2)\nENDSUB(A)\n"});
        for (const char* mem : {"q = MEM(3)\n", "q = MEM(3)\nq = MEM(4)\n"})
            for (const char* w : {"w = 7\n", "w = 4\n"})
                p.push_back(
                    {std::string(w) + "V1 = 3\nV2 = 1\n" + mem + r + "\nx = 1\nV1 = 0\n" + r + "\nx = 2\n"});
    }
    EXPECT_GT(essais::deuxcheminsgenres(p, restes, memtexteourien), 0);
}

} // namespace
