// Loops that the passes run while the assignments' filter is on (MATHTOOLS
// K 1 or 2 with M's bounds and O's values, Q 1, set before the loop) leave
// the same state from their decoded forms as from the bytes alone: every
// assignment's value written bounded or truncated into variables, locals
// and elements, values crossing the bounds, -0, infinities and NaN, loops
// inside the loop and every ENDLOOP, the FOR counter, calls and statements
// the passes stop before, a filter changed in the loop or between two
// runs of it, a destination of another kind; the raw value read back; and
// the watch on each statement of such loops.
#include "script/instructions/essaisdeuxchemins.h"

#include <algorithm>

#include "script/interpreter/vexo_forme.h"

namespace
{

using essaisinstr::HoteSurveille;

class DifferentielFiltres : public essaisinstr::DeuxChemins<HoteSurveille>
{
};

const std::string& depart = essaisinstr::departfiltre;
const std::string& fin = essaisinstr::finfiltre;

// The loops of script s's form that the passes may run with the filter on.
long filtrees(int script)
{
    const int32_t tete = Vexo::adressescript(script);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    if (!f)
        return 0;
    return std::count_if(f->corpsfiltres.begin(), f->corpsfiltres.end(),
                         [](const Vexo::Corps& c) { return c.nombre != 0; });
}

// A program run on both paths, and how many of the loops of its scripts
// the passes may run with the filter on.
using CasFiltre = essaisinstr::CasCompte;

void comparerfiltres(std::initializer_list<CasFiltre> lignes)
{
    essaisinstr::comparercomptes(lignes, filtrees);
}

TEST_F(DifferentielFiltres, AssignationsFiltreesDansLesPasses)
{
    comparerfiltres({
        // truncation: divisions of both signs, -0 (a negative fraction
        // truncated), values past 2^53, infinities and NaN
        {"troncature",
         {depart +
          "MATHTOOLS(Q, 1)\ns = 0\ni = 1\nLOOP(G, 1)\nx = (i * 7 - 150) / 4\ny = -1 / (i + 1)\n"
          "z = 1E300 * 1E300 * (i - 20)\nw = (i - 20) / (i - 20)\nv = 9E15 + i / 3\n"
          "s = s + x + y + v\nIF(C, w = w)\nt = t + w\nENDIF(A)\nENDLOOP(F, 40, 1, i)\n" +
          fin + "MATHTOOLS(Q, 0)\n"},
         1},
        // bounds: values below, within and above, reached exactly; infinities
        // and NaN
        {"bornes",
         {depart +
          "MATHTOOLS(M, -50, 50)\nMATHTOOLS(K, 1)\ns = 0\ni = 1\nLOOP(G, 1)\nx = i * 9 - 160\n"
          "y = x / 0.5\nz = 1E300 * 1E300 * (i - 17)\nw = (i - 17) / (i - 17)\ns = s + x + y + z\n"
          "ENDLOOP(F, 36, 1, i)\n" +
          fin + "MATHTOOLS(K, 0)\n"},
         1},
        // K's second mode, with truncation after it, and O's values
        // fractional
        {"second_mode",
         {depart +
          "MATHTOOLS(M, -3, 3)\nMATHTOOLS(O, -2.5, 0.75, 9.5)\nMATHTOOLS(K, 2)\nMATHTOOLS(Q, 1)\n"
          "i = 1\nLOOP(G, 1)\nx = (i - 8) / 2\ny = x + i\nz = (i - 8) / (i - 8)\ns = s + x + y\n"
          "ENDLOOP(F, 16, 1, i)\n" +
          fin + "MATHTOOLS(K, 0)\nMATHTOOLS(Q, 0)\n"},
         1},
        // bounds reversed and equal
        {"bornes_croisees",
         {depart +
          "MATHTOOLS(M, 5, -5)\nMATHTOOLS(K, 1)\ni = 1\nLOOP(G, 1)\nx = i - 10\ns = s + x\n"
          "ENDLOOP(F, 20, 1, i)\nMATHTOOLS(M, 2, 2)\ni = 1\nLOOP(G, 1)\ny = i - 10\nt = t + y\n"
          "ENDLOOP(F, 20, 1, i)\n" +
          fin + "MATHTOOLS(K, 0)\n"},
         2},
        // locals of a block called with the filter on
        {"locales",
         {depart + "MATHTOOLS(M, -400, 400)\nMATHTOOLS(K, 1)\nMATHTOOLS(Q, 1)\nCALL(A, 20, 3)\n" + fin +
              "MATHTOOLS(K, 0)\nMATHTOOLS(Q, 0)\n",
          "i = 1\nLOOP(G, 1)\nV2 = i * 37 / 3 - 500\nV3 = V1 * i - V2 / 7\nV4 = V4 + V2 + V3\n"
          "ENDLOOP(F, 120, 1, i)\nENDSUB(A)\n"},
         1},
        // elements written and read, the value of one reading elements
        {"elements",
         {depart +
          "TABLE(A, u, 12)\nMATHTOOLS(M, -300, 300)\nMATHTOOLS(K, 1)\n"
          "MATHTOOLS(Q, 1)\ni = 1\nLOOP(G, 1)\nk = MOD(i, 10) + 1\nu[k] = i * 211 / 3 - 1900\n"
          "u[k + 1] = u[k] * 3 - 50\nu[12 - k] = u[k] / 7\ns = s + u[k] + u[k + 1]\n"
          "ENDLOOP(F, 60, 1, i)\n" +
          fin + "MATHTOOLS(K, 0)\nMATHTOOLS(Q, 0)\n"},
         1},
        // loops inside the loop, EXITLOOP, ENDLOOP A, C and D, the FOR
        // counter of a fractional step (not filtered)
        {"boucles_dedans",
         {depart +
          "MATHTOOLS(Q, 1)\ns = 0\nn = 1000\nLOOP(A, 300)\nx = n\nLOOP(D)\ny = (x + (n / x)) / 2\n"
          "IF(J, y >= x)\nEXITLOOP(A)\nx = y\nENDLOOP(C)\nr = 0\nm = n\nLOOP(D)\n"
          "r = (r * 10) + MOD(m, 10)\nm = m / 10\nENDLOOP(D, 1, m)\ns = MOD(s + x + r, 1000003)\n"
          "n = n + 7\nENDLOOP(A)\nj = 0.5\nLOOP(G, 1)\nq = j * 3\nENDLOOP(F, 9, 0.75, j)\n" +
          fin + "MATHTOOLS(Q, 0)\n"},
         3},
        // a call and a command in the loop, whose statements the passes stop
        // before; the block's assignments filtered by its own run
        {"appel",
         {depart +
              "MATHTOOLS(M, -20, 20)\nMATHTOOLS(K, 1)\ni = 1\nLOOP(G, 1)\nx = i * 5 - 60\n"
              "CALL(A, 20, 1, i)\ns = s + x + w\nIF(C, MOD(i, 9) = 0)\nMATHTOOLS(S, r)\nENDIF(A)\n"
              "ENDLOOP(F, 3000, 1, i)\n" +
              fin + "MATHTOOLS(K, 0)\n",
          "SUBROUTINE(1)\nw = MOD(V1, 25) * 4 - 50\nENDSUB(A)\n"},
         1},
        // the filter changed in the loop (Q, which the passes stop before;
        // K, a letter of numbers, whose loop they refuse) and between two
        // runs of the same loop (the filter read again as they start)
        {"filtre_change",
         {depart +
          "MATHTOOLS(M, -9, 9)\nMATHTOOLS(K, 1)\ni = 1\nLOOP(G, 1)\nx = i - 15\n"
          "IF(C, MOD(i, 5) = 0)\nMATHTOOLS(Q, 1)\nELSE(A)\nMATHTOOLS(Q, 0)\nENDIF(A)\ny = i / 4\n"
          "s = s + x + y\nENDLOOP(F, 30, 1, i)\nj = 0\nLOOP(A, 4)\nIF(C, j = 2)\nMATHTOOLS(K, 0)\n"
          "ENDIF(A)\nMATHTOOLS(Q, j - 1)\nk = 1\nLOOP(G, 1)\nz = k * 5 / 3 - 12\nt = t + z\n"
          "ENDLOOP(F, 12, 1, k)\nj = j + 1\nENDLOOP(A)\n" +
          fin + "MATHTOOLS(K, 0)\nMATHTOOLS(Q, 0)\n"},
         2},
        // the filter off: the loops' passes as they were
        {"sans_filtre",
         {depart + "i = 1\nLOOP(G, 1)\nx = i / 3 - 5\ns = s + x\nENDLOOP(F, 50, 1, i)\n" + fin},
         1},
    });
}

TEST_F(DifferentielFiltres, DestinationDUnAutreGenre)
{
    essaisregards::autresgenres(
        {"MATHTOOLS(Q, 1)\ni = 1\nLOOP(G, 1)\nn = i / 3\ns = s + i\nENDLOOP(F, 30, 1, i)",
         "MATHTOOLS(M, -3, 3)\nMATHTOOLS(K, 1)\ni = 1\nLOOP(A, 30)\nn = i - 9\n"
         "i = i + 1\nENDLOOP(A)"});
}

// The watch falls on every statement in turn of loops run with the filter
// on: the same statement and the same state on both paths.
TEST_F(DifferentielFiltres, SurveillanceSurChaqueEnonce)
{
    const char* const boucles[] = {
        "MATHTOOLS(Q, 1)\ns = 0\ni = 1\nLOOP(G, 1)\nx = (i * 7 - 3001) / 4\ny = -1 / i\ns = s + x\n"
        "ENDLOOP(F, 50000, 1, i)\nMATHTOOLS(S, r)\n",
        "MATHTOOLS(M, -100, 100)\nMATHTOOLS(K, 1)\nTABLE(A, u, 6)\ni = 1\nLOOP(G, 1)\nk = MOD(i, 5) + 1\n"
        "u[k] = i * 3 - 400\nV1 = u[k] + i\ns = s + V1\nENDLOOP(F, 50000, 1, i)\nMATHTOOLS(S, r)\n",
        "MATHTOOLS(M, -5, 5)\nMATHTOOLS(O, 1, 2, 3)\nMATHTOOLS(K, 2)\nn = 10\nLOOP(A, 20000)\nx = n\n"
        "LOOP(A, 4)\nx = x / 2 - 3\nIF(J, x = 1)\nEXITLOOP(A)\nENDLOOP(A)\ns = s + x\nn = n - "
        "1\nENDLOOP(A)\n",
    };
    for (const char* boucle : boucles) {
        for (int decalage = 0; decalage < 9; ++decalage) {
            std::string source = "MATHTOOLS(K, 0)\nMATHTOOLS(Q, 0)\n";
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source += boucle;
            const std::vector<std::string> octets = essaisinstr::veilles(source, false);
            const std::vector<std::string> decodes = essaisinstr::veilles(source, true);
            EXPECT_GT(filtrees(10), 0) << boucle << decalage;
            EXPECT_GE(octets.size(), 1u);
            EXPECT_EQ(octets, decodes) << boucle << decalage;
        }
    }
}

} // namespace
