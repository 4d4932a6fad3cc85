// MOD, MAX and MIN of a value and a named variable or a local, with or
// without its minus, worked out by their joined steps, leave the same state
// from the decoded forms as from the bytes alone, at the end and at every
// watch: of every kind of operand, of values that are not whole, negative,
// zero, -1, beyond 32 bits, NaN and infinite, in assignments, in longer
// expressions, in conditions and in what a block hands back, in the passes
// of loops and statement by statement, and of a named variable whose kind
// changes under them. So do the chains of one plain operand and three
// steps joined to their operands or more (`MOD(x * 75 + 74, 65537)`,
// `(y + d) * h - 1`): of every kind of operand and step (MOD of a literal
// and comparisons among them), -0 besides, in the passes of the rejection
// loops too, and one whose last step is another function's.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

// MEM(3) gives w another kind, MEM(4) takes its number away.
class DifferentielFonctionsJointes : public essais::EssaiSansNombre
{
};

// True when the forms of scripts 10 and 20 hold a joined step of MOD, MAX
// or MIN (the shapes below are theirs).
bool joints()
{
    for (const int16_t script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        if (f && std::any_of(f->rapides.begin(), f->rapides.end(),
                             [](const Vexo::PasCalcul& c) { return Vexo::pasfonctionjointe(c.sorte); }))
            return true;
    }
    return false;
}

// The awkward values, one set a pass: d from -5 to 6 (-1 and 0 among
// them), h its halves and more, q infinite at i = 5, r NaN there (and -0
// before), x beyond 32 bits but at i = 4, y not whole.
const char* const valeursjointes =
    "d = i - 6\nh = d * 1.5\nq = 1 / (i - 5)\nr = 0 * q\nx = (i - 4) * 1500000000\n"
    "y = 7 - i * 2.5\n";
// Each function of each kind of operand: a named variable and its minus
// joined, the value before them of every kind, alone and in longer
// expressions and conditions.
const char* const calculs =
    "a = MOD(y, d)\nb = MOD(x, -d)\nc = MOD(-y, h) + MOD(i, q)\ne = MOD(q, d) - MOD(r, -h)\n"
    "f = MAX(y, d) - MIN(d, -h)\ng = MAX(-r, q)\nk = MIN(x, q) * MAX(r, y)\nm = MIN(3, -d)\n"
    "n = MAX(-2.5, -q)\nj = MOD(7.5, h) + MAX(MOD(x, y), d)\nIF(C, MOD(i, d) = 0)\nu = u + 1\n"
    "ELSEIF(A, MAX(y, -d) > 2)\nv = v + 1\nENDIF(A)\n";

TEST_F(DifferentielFonctionsJointes, VariablesEtLocales)
{
    const std::string boucle =
        std::string("LOOP(G, 1)\n") + valeursjointes + calculs + "ENDLOOP(F, 12, 1, i)\n";
    // The same with a HAZ that keeps the loop out of the passes.
    const std::string pasapas =
        std::string("LOOP(G, 1)\nz = z + HAZ(1) * 0\n") + valeursjointes + calculs + "ENDLOOP(F, 12, 1, i)\n";
    struct Cas {
        std::vector<std::string> scripts;
        bool passes; // a loop is one the passes run
    };
    const Cas cas[] = {
        {{boucle}, true},
        {{pasapas}, false},
        // A block's locals: the numbers it is given, one worked out (NaN
        // at i = 5), what it hands back, and a loop of its own.
        {{"s = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i - 6, 7 - i * 2.5, 1 / (i - 5))\ns = s + V0\n"
          "ENDLOOP(F, 12, 1, i)\n",
          "SUBROUTINE(1)\nV4 = 0 * V3\nV5 = MOD(V2, V1)\nV6 = MAX(V2, -V1) + MIN(-V2, V3)\n"
          "V7 = MOD(V3, -V4) + MOD(V1, V3)\nV8 = MIN(V5, V4) - MAX(V4, -V3)\nLOOP(A, 4)\n"
          "V9 = MOD(V9 + 7, V1) + MAX(V9, -V2)\nENDLOOP(A)\nIF(C, MIN(V1, V2) < -2)\nV0 = 1\nENDIF(A)\n"
          "RETURN(A, 0, MOD(V2, V1) + MAX(V3, V4) + V0)\nENDSUB(A)\n"},
         true},
        // A block that leaves at once on a guard, else hands back a
        // remainder, and one that hands back a function of its numbers
        // (their loop taken by the passes, which make neither block and
        // give it back to the run loop).
        {{"s = 0\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s + V0\nCALL(A, 20, 2, i - 3, -i)\n"
          "s = s + V0\nENDLOOP(F, 9, 1, i)\n",
          "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, 0)\nENDIF(A)\nV3 = MOD(V2, V1)\nRETURN(A, 0, V3 + 1)\n"
          "ENDSUB(A)\nSUBROUTINE(2)\nRETURN(A, 0, MIN(V1, -V2))\nENDSUB(A)\n"},
         true},
    };
    for (const Cas& c : cas) {
        bool jointes = false, passes = false;
        EXPECT_EQ(essais::deuxchemins([&] {
                      lancer(c.scripts);
                      jointes = joints();
                      passes = essais::enpasses();
                  }),
                  "")
            << c.scripts[0] << c.scripts.back();
        EXPECT_TRUE(jointes) << c.scripts[0];
        EXPECT_EQ(passes, c.passes) << c.scripts[0];
    }
}

// A named variable that changes kind or loses its number under the joined
// steps that read it, in the main script and in a block.
TEST_F(DifferentielFonctionsJointes, VariableQuiChangeDeGenre)
{
    chaquegenre({
        "w = 3\nLOOP(G, 1)\na = MOD(i, w)\nb = MAX(i, -w)\nc = MIN(-i, w) + MOD(w, -w)\nIF(C, i = 3)\n"
        "q = MEM(3)\nENDIF(A)\nIF(C, i = 5)\nq = MEM(4)\nENDIF(A)\nENDLOOP(F, 8, 1, i)\n",
        "w = 3\nLOOP(G, 1)\nz = z + HAZ(1) * 0\na = MOD(i, w)\nq = MEM(i)\nb = MAX(i, -w) + MIN(w, i)\n"
        "ENDLOOP(F, 6, 1, i)\n",
    });
    for (const uint8_t g : {5, 8, 9, 3}) {
        genre = g;
        deuxchemins({"w = 3\nLOOP(G, 1)\nCALL(A, 20, 1, i)\ns = s + V0\nq = MEM(i)\nENDLOOP(F, 6, 1, i)\n",
                     "SUBROUTINE(1)\nV2 = MOD(V1, w) + MAX(V1, -w)\nRETURN(A, 0, MIN(V2, w))\nENDSUB(A)\n"});
    }
}

// The whole state at each watch, whichever statement of the main script or
// of the block it calls it falls on.
TEST_F(DifferentielFonctionsJointes, SurveillanceSurChaqueEnonce)
{
    surveillerpartout(
        {
            {"LOOP(G, 1)\nd = MOD(i, 9) - 4\na = MOD(i, d)\nb = MAX(a, -d) + MIN(-a, d)\n"
             "CALL(A, 20, 1, d, i)\ns = s + V0\nENDLOOP(F, 100000, 1, i)\n",
             "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, 0)\nENDIF(A)\nV3 = MOD(V2, V1) + MIN(V1, -V2)\n"
             "RETURN(A, 0, MAX(V3, V1))\nENDSUB(A)\n"},
        },
        12);
}

// MEM(3) gives w another kind, MEM(4) takes its number away.
class DifferentielChainesJointes : public essais::EssaiSansNombre
{
};

// How many expressions of the forms of scripts 10 and 20 are chains of
// three joined steps or more without elements.
int longues()
{
    int n = 0;
    for (const int16_t script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        if (const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr)
            n += static_cast<int>(
                std::count_if(f->expressions.begin(), f->expressions.end(), [](const Vexo::Expression& x) {
                    return x.chaine && !x.elements && x.nombrerapide >= 5;
                }));
    }
    return n;
}

// Chains of three, four and five steps of each kind: literals, variables
// and locals joined, MOD of a literal (of x beyond 32 bits, of NaN),
// divisions by 0, -0 (m), comparisons last, into variables and locals; one
// whose last step is another function's (not one chain); in a
// condition.
const char* const chaines =
    "a = d * 3 + 1 - y\nb = MOD(x * 75 + 74, 65537)\nc = y / d * h - q\nV1 = V1 * 0.5 + d - h\n"
    "e = (y + d) * h - 1 / 3 + i\nf = i * 2 + 1 > 5\nm = i * 0 * -1 - 0\nn = MOD(r * 2 - 1, 7)\n"
    "V2 = V1 - y * 2 + V2\nk = MOD(y * 3 + 1, h)\nj = MOD(d * d - 3, 4) >= 2\n"
    "IF(C, y * 2 + d - 1 > 3)\nu = u + 1\nELSEIF(A, d - h * 2 + V1 < 0)\nv = v + 1\nENDIF(A)\n";

TEST_F(DifferentielChainesJointes, OperandesEtPas)
{
    const std::string boucle =
        std::string("LOOP(G, 1)\n") + valeursjointes + chaines + "ENDLOOP(F, 12, 1, i)\n";
    // The same with a HAZ that keeps the loop out of the passes.
    const std::string pasapas =
        std::string("LOOP(G, 1)\nz = z + HAZ(1) * 0\n") + valeursjointes + chaines + "ENDLOOP(F, 12, 1, i)\n";
    struct Cas {
        std::vector<std::string> scripts;
        bool passes; // a loop is one the passes run
    };
    const Cas cas[] = {
        {{boucle}, true},
        {{pasapas}, false},
        // A block's locals: its numbers, a chain it hands back, a loop of
        // one assignment of its own.
        {{"s = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i - 6, 7 - i * 2.5, 1 / (i - 5))\ns = s + V0\n"
          "ENDLOOP(F, 12, 1, i)\n",
          "SUBROUTINE(1)\nV4 = V1 * V2 - 3 + V3\nV5 = MOD(V2 * 4 + 1, 9)\nLOOP(A, 4)\n"
          "V9 = MOD(V9 * 7 + 3, 100)\nENDLOOP(A)\nRETURN(A, 0, V4 * 2 + V5 - V9)\nENDSUB(A)\n"},
         true},
        // A loop of one assignment, and the rejection loops.
        {{"LOOP(A, 20)\nt = MOD(t * 7 + 3, 1000)\nENDLOOP(A)\nLOOP(A, 40)\nLOOP(D)\n"
          "x = MOD(x * 75 + 74, 65537)\nLOOP(E, 1, 1, 0, x >= 20000)\ns = s + x\nEXITLOOP(A)\nENDLOOP(C)\n"
          "ENDLOOP(A)\nLOOP(A, 30)\nLOOP(D)\nV3 = MOD(V3 * 13 + 7, 97) - 1 + V3\n"
          "LOOP(E, 1, 2, 0, V3 > 30)\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
         true},
    };
    for (const Cas& c : cas) {
        int chainesvues = 0;
        bool passes = false;
        EXPECT_EQ(essais::deuxchemins([&] {
                      lancer(c.scripts);
                      chainesvues = longues();
                      passes = essais::enpasses();
                  }),
                  "")
            << c.scripts[0] << c.scripts.back();
        EXPECT_GE(chainesvues, 3) << c.scripts[0];
        EXPECT_EQ(passes, c.passes) << c.scripts[0];
    }
}

// A named variable that changes kind or loses its number under the chains
// that read it (first, in a step, last), in the main script and in a block.
TEST_F(DifferentielChainesJointes, VariableQuiChangeDeGenre)
{
    chaquegenre({
        "w = 3\nLOOP(G, 1)\na = w * 2 + 1 - i\nb = i * 2 - w + 1\nc = i - 1 + 2 * 3 - w\nIF(C, i = 3)\n"
        "q = MEM(3)\nENDIF(A)\nIF(C, i = 5)\nq = MEM(4)\nENDIF(A)\nENDLOOP(F, 8, 1, i)\n",
        "w = 3\nLOOP(G, 1)\nz = z + HAZ(1) * 0\na = MOD(w * 5 + 1, 7)\nq = MEM(i)\nb = i + w - 2 * 3\n"
        "ENDLOOP(F, 6, 1, i)\n",
        "w = 3\nLOOP(A, 6)\nLOOP(D)\nw = MOD(w * 7 + 3, 50)\nLOOP(E, 1, 1, 0, w > 9)\nk = k + 1\n"
        "q = MEM(k) + q\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n",
        // (read by the passes of a rejection loop: first, past the three)
        "w = 3\nLOOP(A, 6)\nLOOP(D)\nx = MOD(x * 7 + 3, 50)\ny = MOD(w * 3 + 1, 4) - 1\n"
        "z = 1 * 3 + 1 - w\nLOOP(E, 1, 1, 0, x > 9)\nk = k + 1\nq = MEM(k) + q\nEXITLOOP(A)\nENDLOOP(C)\n"
        "ENDLOOP(A)\n",
    });
    for (const uint8_t g : {5, 8, 9, 3}) {
        genre = g;
        deuxchemins({"w = 3\nLOOP(G, 1)\nCALL(A, 20, 1, i)\ns = s + V0\nq = MEM(i)\nENDLOOP(F, 6, 1, i)\n",
                     "SUBROUTINE(1)\nV2 = V1 * 2 + w - 1\nRETURN(A, 0, V2 - w * 3 + 1)\nENDSUB(A)\n"});
    }
}

// The whole state at each watch, whichever statement of the main script or
// of the block it calls it falls on.
TEST_F(DifferentielChainesJointes, SurveillanceSurChaqueEnonce)
{
    surveillerpartout(
        {
            {"LOOP(G, 1)\nd = MOD(i, 9) - 4\na = d * 3 + i - 2\nb = MOD(a * 75 + 74, 65537)\n"
             "CALL(A, 20, 1, d, i)\ns = s + V0\nENDLOOP(F, 100000, 1, i)\n",
             "SUBROUTINE(1)\nV3 = V2 * 2 - V1 + 1\nRETURN(A, 0, V3 * V1 - 1 + V2)\nENDSUB(A)\n"},
            {"LOOP(A, 100000)\nLOOP(D)\nx = MOD(x * 75 + 74, 65537)\nLOOP(E, 1, 1, 0, x >= 20000)\n"
             "s = s + x\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(A)\n"},
        },
        8);
}

} // namespace
