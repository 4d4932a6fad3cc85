// Loops of LOOP D closed by ENDLOOP D inside loops, and loops inside those,
// run as steps of the outer loop's passes exactly as from their bytes: the
// ENDLOOP D of one number and of several, of either flag, a flag read from
// a variable, comparisons of plain operands and of chains, NaN, -0 and
// infinities tested, a variable whose kind changes, locals, EXITLOOP, the
// depth limit, and the whole state at every watch.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

// True when the form of script 10 or 20 holds a loop whose passes run an
// ENDLOOP D of a loop inside it as a step of their own (Geste::finDdans).
bool finsDenpasses()
{
    for (const int16_t script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        if (f && std::any_of(f->etapes.begin(), f->etapes.end(),
                             [](const Vexo::EtapeCorps& e) { return e.geste == Vexo::Geste::finDdans; }))
            return true;
    }
    return false;
}

class DifferentielFinsD : public essais::EssaiGenreMem<2>
{
};

// The sum of the squares of the digits worked out again down to 1 or to
// the cycle through 4: three loops deep, the two inner ones of ENDLOOP D.
const std::string heureux = "LOOP(A, 60)\nn = n + 1\nx = n\nLOOP(D)\ny = 0\nLOOP(D)\nd = MOD(x, 10)\n"
                            "y = y + (d * d)\nx = FIX(x / 10)\nENDLOOP(D, 1, x > 0)\nx = y\n"
                            "ENDLOOP(D, 1, x <> 1, x <> 4)\nIF(C, x = 1)\nc = c + 1\ns = s + MOD(n, 1000)\n"
                            "ENDIF(A)\nENDLOOP(A)\n";

} // namespace

// Each shape on both paths, for each kind that MEM(3) gives w (arrays of
// numbers and of texts, a text, another number), and whether its ENDLOOP
// D inside the loop is a step of the outer loop's passes.
TEST_F(DifferentielFinsD, FinsDeBoucleDDansLesPasses)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool etapes; // an inner ENDLOOP D is a step of the outer loop's passes
    };
    const Cas cas[] = {
        {"trois boucles", {heureux}, true},
        {"une boucle dans un LOOP A",
         {"LOOP(A, 30)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 1\ns = s + (k * j)\nENDLOOP(D, 1, k < MOD(j, 4))\n"
          "t = t + k\nENDLOOP(A)\n"},
         true},
        // (flag 0: on while one of them holds)
        {"drapeau 0",
         {"LOOP(A, 25)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 1\nENDLOOP(D, 0, k < 2, k * 3 < j, j = 7)\n"
          "s = s + k\nIF(C, j > 8)\nj = j - 9\nENDIF(A)\nENDLOOP(A)\n"},
         true},
        // (a flag read from a variable, fractional, negative, then over 1)
        {"drapeau variable",
         {"f = 0.7\nLOOP(A, 12)\nf = f + 0.4\nIF(C, f > 1.6)\nf = -0.5\nENDIF(A)\nk = 0\nLOOP(D)\nk = k + 1\n"
          "ENDLOOP(D, f, k < 3, k <> 2)\ns = s + (k * 10) + f\nENDLOOP(A)\n"},
         true},
        {"chaines comparees",
         {"LOOP(A, 20)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 2\nENDLOOP(D, 1, (k * 2) < (j + 5), k - 1 <> j)\n"
          "s = s + k\nENDLOOP(A)\n"},
         true},
        // (an infinity, NaN and -0 tested: a test of NaN fails, -0 is 0)
        {"NaN, -0, infinis",
         {"LOOP(A, 8)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 1\ny = 1 / (k - 2)\nu = y - y\nz = -0 * k\n"
          "ENDLOOP(D, 1, u < 1, k < j)\nv = v + k\nk = 0\nLOOP(D)\nk = k + 1\nz = -0 * k\n"
          "ENDLOOP(D, 0, z, k < 3)\nLOOP(D)\nk = k + 1\ny = 1 / (k - 5)\nENDLOOP(D, 1, y < 1000)\n"
          "w2 = w2 + k\nENDLOOP(A)\n"},
         true},
        // (the loop left from an IF inside it, the ENDLOOP D never reached)
        {"EXITLOOP",
         {"LOOP(A, 15)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 1\nIF(J, k > MOD(j, 5))\nEXITLOOP(A)\n"
          "s = s + k\nENDLOOP(D, 1, k < 4)\nt = t + k\nENDLOOP(A)\n"},
         true},
        // (w of another kind read by the ENDLOOP's test and as its flag)
        {"un autre genre",
         {"w = MEM(3)\nLOOP(A, 4)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 1\nENDLOOP(D, 1, k < 3, w < 9)\n"
          "s = s + k\nENDLOOP(A)\n"},
         true},
        {"un autre genre en drapeau",
         {"w = MEM(3)\nLOOP(A, 6)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 1\nENDLOOP(D, w, k < 3)\ns = s + k\n"
          "ENDLOOP(A)\n"},
         true},
        {"locales",
         {"CALL(A, 20, 0, 0)\n", "LOOP(G, 0)\nV2 = 0\nLOOP(D)\nV2 = V2 + 1\nV3 = V3 + V2\n"
                                 "ENDLOOP(D, 1, V2 < V1)\nENDLOOP(F, 9, 1, V1)\nENDSUB(A)\n"},
         true},
        // (left from the innermost of two loops inside the loop, and from
        // the one around it)
        {"EXITLOOP a deux profondeurs",
         {"LOOP(A, 12)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 1\nm = 0\nLOOP(D)\nm = m + 1\n"
          "IF(J, m > MOD(j, 3))\nEXITLOOP(A)\ns = s + m\nENDLOOP(D, 1, m < 5)\nt = t + m\n"
          "IF(J, k > MOD(j, 4))\nEXITLOOP(A)\nENDLOOP(D, 1, k < 6)\nu = u + k\nENDLOOP(A)\n"},
         true},
        // (a LOOP A inside the LOOP D, and two loops of ENDLOOP D in turn)
        {"LOOP A dedans",
         {"LOOP(A, 10)\nj = j + 1\nk = 0\nLOOP(D)\nLOOP(A, 3)\nk = k + 1\nENDLOOP(A)\nENDLOOP(D, 1, k < j)\n"
          "m = 0\nLOOP(D)\nm = m + 3\nENDLOOP(D, 1, m < k)\ns = s + k + m\nENDLOOP(A)\n"},
         true},
        // (an ENDLOOP D whose test reads an element: its loop keeps to the
        // run loop, the outer loop then as well)
        {"un element teste",
         {"TABLE(A, p, 10)\nLOOP(A, 9)\np[i] = 9 - i\ni = i + 1\nENDLOOP(A)\nLOOP(A, 6)\nj = j + 1\nk = 0\n"
          "LOOP(D)\nk = k + 1\nENDLOOP(D, 1, p[k] > j)\ns = s + k\nENDLOOP(A)\n"},
         false},
        // (four loops deep inside the outer one: the innermost three are
        // run as steps of their outer one's passes)
        {"cinq boucles",
         {"LOOP(A, 3)\nLOOP(D)\na = a + 1\nLOOP(D)\nb = b + 1\nLOOP(D)\nc = c + 1\nLOOP(D)\nd = d + 1\n"
          "ENDLOOP(D, 1, MOD(d, 3) <> 0)\nENDLOOP(D, 1, MOD(c, 2) <> 0)\nENDLOOP(D, 1, MOD(b, 2) <> 0)\n"
          "ENDLOOP(D, 1, MOD(a, 3) <> 0)\nENDLOOP(A)\n"},
         true},
    };
    for (const Cas& c : cas)
        chaquegenreenpasses(c.nom, c.scripts, c.etapes, finsDenpasses);
}

// The loops of ENDLOOP D as steps of the passes of the loop around them at
// the depth limit and past it, in a branch that the first passes jump over
// (the passes then open them): the LOOP D beyond it sets the status.
TEST_F(DifferentielFinsD, ALaProfondeurLimite)
{
    for (const int n : {27, 28, 29, 30}) {
        std::string source;
        for (int k = 0; k < n; ++k)
            source += "LOOP(A, 2)\n";
        source += "j = 0\nLOOP(A, 5)\nj = j + 1\nIF(C, j > 2)\nk = 0\nLOOP(D)\nm = 0\nLOOP(D)\nm = m + 1\n"
                  "ENDLOOP(D, 1, m < 2)\nk = k + 1\nENDLOOP(D, 1, k < 3)\ns = s + k\nENDIF(A)\nENDLOOP(A)\n";
        for (int k = 0; k < n; ++k)
            source += "ENDLOOP(A)\n";
        const std::string d = essais::deuxchemins([&] { lancer({source}); });
        EXPECT_EQ(d, "") << n;
    }
}

// The whole state at every watch, the watch on each statement in turn of a
// pass of the outer loop of the three loops deep (over the passes of both
// inner loops), and of a loop whose inner ENDLOOP D is of two numbers.
TEST_F(DifferentielFinsD, SurveillanceSurChaqueEnonce)
{
    const std::string longue =
        "LOOP(A, 1000000)\nn = n + 1\nx = n\nLOOP(D)\ny = 0\nLOOP(D)\nd = MOD(x, 10)\n"
        "y = y + (d * d)\nx = FIX(x / 10)\nENDLOOP(D, 1, x > 0)\nx = y\n"
        "ENDLOOP(D, 1, x <> 1, x <> 4)\nIF(C, x = 1)\nc = c + 1\nENDIF(A)\nENDLOOP(A)\n";
    surveillerpartout({{longue}}, 24, finsDenpasses);
    surveillerpartout({{"LOOP(A, 1000000)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 1\ns = s + k\n"
                        "ENDLOOP(D, 0, k < 2, k * 4 < MOD(j, 9))\nt = t + k\nENDLOOP(A)\n"}},
                      12, finsDenpasses);
}
