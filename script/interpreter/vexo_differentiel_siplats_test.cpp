// The IF of one plain number (a named variable, a local, a literal) in a
// loop run pass after pass, run as a step of the passes exactly as from its
// bytes: values of either side of 1 and -1, NaN, -0 and infinities, a
// variable whose kind changes, the letters that set the re-test position
// and those that do not, ELSE, EXITLOOP, a loop of ENDLOOP D inside a LOOP
// A whose flag the IF reads, and the whole state at every watch.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

// True when the form of script 10 or 20 holds a loop whose passes run an IF
// of one plain number as a step of their own.
bool siplatsenpasses()
{
    for (const int16_t script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        if (f && std::any_of(f->etapes.begin(), f->etapes.end(), [&](const Vexo::EtapeCorps& e) {
                return e.geste == Vexo::Geste::sinombres &&
                       f->enonces[e.enonce].sorte == Vexo::Sorte::siunique;
            }))
            return true;
    }
    return false;
}

class DifferentielSiPlats : public essais::EssaiGenreMem<2>
{
};

// Four in a row counted around a cell, as a game of it does: a LOOP D
// inside a LOOP A whose ENDLOOP D and IF read the flag the loop sets.
std::string alignes(int passes)
{
    return "TABLE(A, b, 6, 5)\nLOOP(A, 30)\nx = MOD(q, 7)\ny = MOD(FIX(q / 7), 6)\nb[x, y] = MOD(q, 3)\nq = "
           "q + "
           "1\nENDLOOP(A)\n"
           "LOOP(A, " +
           std::to_string(passes) +
           ")\nc = MOD(j, 7)\nr = MOD(j * 5, 6)\np = MOD(j, 2) + 1\nj = j + 1\nsens = 1\n"
           "LOOP(A, 2)\nx = c + sens\ny = r\nLOOP(D)\ndedans = 0\nIF(C, x >= 0, x <= 6, y >= 0, y <= 5)\n"
           "IF(J, b[x, y] = p)\ndedans = 1\nENDIF(A)\nIF(C, dedans)\naligne = aligne + 1\nx = x + "
           "sens\nENDIF(A)\n"
           "ENDLOOP(D, 1, dedans)\nsens = -1\nENDLOOP(A)\nENDLOOP(A)\n";
}

} // namespace

// Each shape on both paths, for each kind that MEM(3) gives w (arrays of
// numbers and of texts, a text, another number), and whether an IF of one
// plain number is a step of the passes.
TEST_F(DifferentielSiPlats, SiDUnNombreDansLesPasses)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool etapes; // an IF of one plain number is a step of the passes
    };
    const Cas cas[] = {
        {"-1, 0, 1",
         {"LOOP(A, 12)\nj = j + 1\nv = MOD(j, 3) - 1\nIF(C, v)\ns = s + j\nENDIF(A)\nt = t + "
          "v\nENDLOOP(A)\n"},
         true},
        // (a value between -1 and 1 does not hold)
        {"fractions",
         {"LOOP(A, 15)\nj = j + 1\nv = (MOD(j, 7) - 3) * 0.4\nIF(C, v)\ns = s + j\nENDIF(A)\nENDLOOP(A)\n"},
         true},
        // (an infinity holds, NaN holds, -0 does not)
        {"NaN, -0, infinis",
         {"LOOP(A, 6)\nj = j + 1\nu = 1 / (j - 3)\nn = u - u\nz = -0 * j\nIF(C, u)\na = a + j\nENDIF(A)\n"
          "IF(C, n)\nb = b + j\nENDIF(A)\nIF(C, z)\nc = c + j\nENDIF(A)\nENDLOOP(A)\n"},
         true},
        {"litteraux",
         {"LOOP(A, 5)\nj = j + 1\nIF(C, 0)\na = a + j\nENDIF(A)\nIF(C, 1)\nb = b + j\nENDIF(A)\n"
          "IF(C, 0.5)\nc = c + j\nENDIF(A)\nENDLOOP(A)\n"},
         true},
        {"locales",
         {"CALL(A, 20, 0, 0)\n", "LOOP(G, 0)\nV2 = MOD(V1, 3)\nIF(C, V2)\nV3 = V3 + V1\nENDIF(A)\n"
                                 "ENDLOOP(F, 9, 1, V1)\nENDSUB(A)\n"},
         true},
        // (w of another kind from the start, then from the second run of the loop on)
        {"un autre genre",
         {"w = MEM(3)\nLOOP(A, 5)\nj = j + 1\nIF(C, w)\ns = s + j\nENDIF(A)\nENDLOOP(A)\n"},
         true},
        {"un genre qui change",
         {"w = 2\nLOOP(A, 2)\nLOOP(A, 6)\nj = j + 1\nIF(C, w)\ns = s + j\nENDIF(A)\nENDLOOP(A)\nw = MEM(3)\n"
          "ENDLOOP(A)\n"},
         true},
        // (the letters that set the re-test position, IF G re-running the
        // last of them, and those that do not)
        {"lettres",
         {"LOOP(A, 10)\nj = j + 1\nv = MOD(j, 2)\nIF(A, v)\na = a + 1\nENDIF(C)\nIF(E, v)\nb = b + 1\n"
          "ELSE(B)\nc = c + 1\nENDIF(B)\nIF(J, v)\nd = d + j\nIF(H, v)\ne = e + 1\nENDIF(A)\n"
          "IF(K, v)\nf = f + 2\nENDLOOP(A)\nn = 3\nIF(A, n)\nn = n - 1\nIF(G)\n"},
         true},
        {"EXITLOOP",
         {"LOOP(A, 20)\nj = j + 1\nv = j > 7\nIF(C, v)\nEXITLOOP(A)\nENDIF(A)\ns = s + j\nENDLOOP(A)\n"},
         true},
        {"LOOP D dans un LOOP A", {alignes(40)}, true},
    };
    for (const Cas& c : cas)
        chaquegenreenpasses(c.nom, c.scripts, c.etapes, siplatsenpasses);
}

// The whole state at every watch, the watch on each statement in turn of a
// pass of a loop whose IF reads a variable, and of the loop of four in a
// row (the IF a step of the passes of the LOOP D inside the LOOP A).
TEST_F(DifferentielSiPlats, SurveillanceSurChaqueEnonce)
{
    surveillerpartout({{"LOOP(A, 1000000)\nj = j + 1\nv = MOD(j, 3) - 1\nIF(C, v)\ns = s + j\nENDIF(A)\n"
                        "t = t + v\nENDLOOP(A)\n"}},
                      12, siplatsenpasses);
    surveillerpartout({{alignes(1000000)}}, 24, siplatsenpasses);
}
