// MATHTOOLS K and M from their decoded forms (letters of numbers) leave the
// same state as from the bytes alone: in loops that the passes run, whose
// assignments are then bounded as the bounding stands when each runs
// (variables, locals, elements, values that read elements), K switched on
// and off inside the loop, in branches and before it, of numbers that are
// fractional, negative, infinite or not a number, M's bounds changed in the
// loop, reversed or equal, K's second mode, values that are infinite or
// not a number, a call whose block assigns, the raw value read back; the
// bounding, its bounds and the raw value after the loop; and the watch on
// each statement of such loops.
#include "script/instructions/essaisdeuxchemins.h"

#include <algorithm>

namespace
{

using essaisinstr::HoteSurveille;

class DifferentielBornes : public essaisinstr::DeuxChemins<HoteSurveille>
{
};

const std::string& depart = essaisinstr::departfiltre;
const std::string& fin = essaisinstr::finfiltre;

// The assignments of the form of a script whose value its loop's passes
// hand to be written bounded (each deposits its value, then is called).
long bornees(int script)
{
    const int32_t tete = Vexo::adressescript(script);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    if (!f)
        return 0;
    long n = 0;
    for (std::size_t k = 0; k + 1 < f->mouvements.size(); ++k)
        n += f->mouvements[k].sorte == Vexo::Mouvement::deposer &&
             f->mouvements[k + 1].sorte == Vexo::Mouvement::appeler;
    return n;
}

// A program run on both paths, and how many of its scripts' moves bound a
// value (an element's stops the passes).
using CasBorne = essaisinstr::CasCompte;

void comparerbornes(std::initializer_list<CasBorne> lignes)
{
    essaisinstr::comparercomptes(lignes, bornees);
}

TEST_F(DifferentielBornes, AssignationsBorneesDansLesPasses)
{
    comparerbornes({
        {"variables",
         {depart +
          "s = 0\ni = 1\nLOOP(G, 1)\nMATHTOOLS(K, 1)\nx = MOD(i * 7, 3001) - 1500\ny = x + 600\n"
          "MATHTOOLS(K, 0)\ns = s + x + y\nENDLOOP(F, 900, 1, i)\n" +
          fin},
         3},
        {"locales",
         {depart + "CALL(A, 20, 3)\n",
          "i = 1\nLOOP(G, 1)\nMATHTOOLS(K, 1)\nV2 = i * 37 - 1500\nV3 = V1 * i - V2\nMATHTOOLS(K, 0)\n"
          "V4 = V4 + V2 + V3\nENDLOOP(F, 120, 1, i)\n" +
              fin + "ENDSUB(A)\n"},
         3},
        {"elements",
         {depart +
          "TABLE(A, u, 12)\ni = 1\nLOOP(G, 1)\nk = MOD(i, 10) + 1\nMATHTOOLS(K, 1)\n"
          "u[k] = i * 211 - 1900\nu[k + 1] = u[k] * 3 - 50\nMATHTOOLS(K, 0)\ns = s + u[k] + u[k + 1]\n"
          "ENDLOOP(F, 60, 1, i)\n" +
          fin},
         2},
        // K's second mode: below, within and above the bounds given O's
        // three values; infinities and NaN (within none of them)
        {"second_mode_et_nan",
         {depart +
          "MATHTOOLS(M, -3, 3)\ni = 1\nLOOP(G, 1)\nMATHTOOLS(K, 2)\nx = (i - 8) / 2\n"
          "y = (i - 8) / (i - 8)\nz = 1E300 * 1E300 * (i - 8)\nMATHTOOLS(K, 0)\n"
          "s = s + x + z\nIF(C, y = y)\nt = t + y\nELSE(A)\nn = n + 1\nENDIF(A)\n"
          "ENDLOOP(F, 16, 1, i)\n" +
          fin},
         6},
        // K's number fractional, negative, past 2, infinite, NaN; the
        // bounding left on after the loop
        {"nombres_de_K",
         {depart +
          "MATHTOOLS(M, -5, 5)\ni = 1\nLOOP(G, 1)\nMATHTOOLS(K, MOD(i, 4) - 1.5)\nx = i - 9\n"
          "MATHTOOLS(K, i / 3)\ny = 9 - i\nMATHTOOLS(K, (i - 6) * 1E300 * 1E300)\nz = i * 2 - 12\n"
          "MATHTOOLS(K, (i - i) / (i - i))\nw = i * 3 - 20\nMATHTOOLS(K, MOD(i, 5))\n"
          "s = s + x + y + z + w\nENDLOOP(F, 14, 1, i)\n" +
          fin},
         5},
        // M changed at each pass, its bounds reversed or equal
        {"bornes_changees",
         {depart +
          "i = 1\nLOOP(G, 1)\nMATHTOOLS(M, 10 - i, i - 10)\nMATHTOOLS(K, MOD(i, 3))\n"
          "x = MOD(i * 13, 41) - 20\nMATHTOOLS(M, i - 12, i - 12)\ny = i - 7\nMATHTOOLS(K, 0)\n"
          "s = s + x + y\nENDLOOP(F, 24, 1, i)\n" +
          fin},
         3},
        // K in branches: on at some passes only, and still on when the
        // loop comes round
        {"branches",
         {depart +
          "MATHTOOLS(M, -50, 50)\ni = 1\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nMATHTOOLS(K, 1)\n"
          "ELSE(A)\nMATHTOOLS(K, 0)\nENDIF(A)\nx = i * 9 - 120\ns = s + x\nIF(C, MOD(i, 7) = 0)\n"
          "MATHTOOLS(K, 1)\ny = i * 7 - 100\nENDIF(A)\nt = t + y\nENDLOOP(F, 40, 1, i)\n" +
          fin},
         4},
        // K on before the loop, off and on in it
        {"avant_la_boucle",
         {depart +
          "MATHTOOLS(M, -9, 9)\nMATHTOOLS(K, 1)\ni = 1\nLOOP(G, 1)\nx = i - 15\nMATHTOOLS(K, 0)\n"
          "y = i - 15\nMATHTOOLS(K, 1)\ns = s + x + y\nENDLOOP(F, 30, 1, i)\n" +
          fin},
         3},
        // the raw value read back between the passes' statements, and by a
        // block called with the bounding on (its assignments bounded by its
        // own run)
        {"brute",
         {depart +
          "MATHTOOLS(M, -20, 20)\ni = 1\nLOOP(G, 1)\nMATHTOOLS(K, 1)\nx = i * 5 - 60\n"
          "IF(C, MOD(i, 4) = 0)\nMATHTOOLS(S, r)\nENDIF(A)\nMATHTOOLS(K, 0)\ns = s + x + r\n"
          "ENDLOOP(F, 25, 1, i)\n" +
          fin},
         2},
        {"appel",
         {depart +
              "MATHTOOLS(M, -20, 20)\ni = 1\nLOOP(G, 1)\nMATHTOOLS(K, 1)\nx = i * 5 - 60\n"
              "CALL(A, 20, 1, i)\nMATHTOOLS(K, 0)\ns = s + x + w\nENDLOOP(F, 3000, 1, i)\n" +
              fin,
          "SUBROUTINE(1)\nw = MOD(V1, 25) * 4 - 50\nENDSUB(A)\n"},
         2},
        // two loops of the passes, the one after the loop that holds K as
        // it was (its moves after those of the first)
        {"deux_boucles",
         {depart +
          "MATHTOOLS(M, -9, 9)\ni = 1\nLOOP(G, 1)\nMATHTOOLS(K, 1)\nx = i - 20\nMATHTOOLS(K, 0)\n"
          "IF(C, MOD(i, 2) = 0)\ns = s + x\nENDIF(A)\nENDLOOP(F, 40, 1, i)\nj = 1\nLOOP(G, 1)\n"
          "IF(C, MOD(j, 3) = 0)\nt = t + j * 2 - 50\nELSE(A)\nt = t - 1\nENDIF(A)\n"
          "ENDLOOP(F, 40, 1, j)\n" +
          fin},
         2},
        // M alone in a loop (no K there: no value bounded), the bounding off
        {"M_seul",
         {depart +
          "i = 1\nLOOP(G, 1)\nMATHTOOLS(M, -i, i * 2)\nx = i * 3 - 40\ns = s + x\n"
          "ENDLOOP(F, 30, 1, i)\nMATHTOOLS(K, 1)\ny = -100\nz = 100\n" +
          fin},
         0},
        // truncation on: the passes leave the loop to the run loop
        {"troncature",
         {depart +
          "MATHTOOLS(Q, 1)\ni = 1\nLOOP(G, 1)\nMATHTOOLS(K, 1)\nx = i / 3 - 2000\n"
          "MATHTOOLS(K, 0)\ns = s + x / 7\nENDLOOP(F, 20, 1, i)\n" +
          fin + "MATHTOOLS(Q, 0)\n"},
         2},
    });
}

TEST_F(DifferentielBornes, KEtMDUneVariableDUnAutreGenre)
{
    essaisregards::autresgenres({"MATHTOOLS(K, n)\nx = 5000", "MATHTOOLS(M, n, 3)\nMATHTOOLS(K, 1)\nx = 5000",
                                 "MATHTOOLS(M, -3, n)\nMATHTOOLS(K, 1)\nx = 5000",
                                 "MATHTOOLS(M, -3, 3)\ni = 1\nLOOP(G, 1)\nMATHTOOLS(K, 1)\nn = i * 7\n"
                                 "MATHTOOLS(K, 0)\ns = s + i\nENDLOOP(F, 30, 1, i)"});
}

// The values that differ between two states a watch saw (each `name=value;`).
std::string difference(const std::string& a, const std::string& b)
{
    std::string d;
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        const std::size_t fa = a.find(';', i), fb = b.find(';', j);
        const std::string x = a.substr(i, fa - i), y = b.substr(j, fb - j);
        if (x != y)
            d += x + " / " + y + "\n";
        i = fa + 1;
        j = fb + 1;
    }
    return d;
}

// The watch falls on every statement in turn of loops that switch the
// bounding: the same statement and the same state on both paths.
TEST_F(DifferentielBornes, SurveillanceSurChaqueEnonce)
{
    const char* const boucles[] = {
        "MATHTOOLS(M, -1000, 1000)\ns = 0\ni = 1\nLOOP(G, 1)\nMATHTOOLS(K, 1)\nx = MOD(i * 7, 3001) - 1500\n"
        "MATHTOOLS(K, 0)\ns = s + x\nENDLOOP(F, 50000, 1, i)\nMATHTOOLS(S, r)\n",
        "MATHTOOLS(O, 1, 2, 3)\nTABLE(A, u, 6)\ni = 1\nLOOP(G, 1)\nMATHTOOLS(M, -i, i)\nMATHTOOLS(K, 2)\n"
        "k = MOD(i, 5) + 1\nu[k] = i * 3 - 40\nV1 = u[k] + 1\nMATHTOOLS(K, 0)\ns = s + V1\n"
        "ENDLOOP(F, 50000, 1, i)\nMATHTOOLS(S, r)\n",
        // (elements written right before a letter, which leaves the place
        // that the element's write left)
        "MATHTOOLS(M, -30, 30)\nTABLE(A, u, 8)\ni = 1\nLOOP(G, 1)\nk = MOD(i, 5) + 2\nMATHTOOLS(K, 1)\n"
        "u[k] = i * 3 - 40\nMATHTOOLS(K, 0)\nu[k - 1] = u[k] * 2 - 9\nMATHTOOLS(M, -i, i)\n"
        "ENDLOOP(F, 50000, 1, i)\n",
    };
    for (const char* boucle : boucles) {
        for (int decalage = 0; decalage < 9; ++decalage) {
            std::string source = "MATHTOOLS(K, 0)\nMATHTOOLS(Q, 0)\n";
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source += boucle;
            const std::vector<std::string> octets = essaisinstr::veilles(source, false);
            const std::vector<std::string> decodes = essaisinstr::veilles(source, true);
            EXPECT_GT(bornees(10), 0) << boucle << decalage;
            EXPECT_GE(octets.size(), 1u);
            EXPECT_EQ(octets.size(), decodes.size()) << boucle << decalage;
            for (std::size_t k = 0; k < std::min(octets.size(), decodes.size()); ++k)
                EXPECT_EQ(difference(octets[k], decodes[k]), "") << boucle << decalage << " watch " << k;
        }
    }
}

} // namespace
