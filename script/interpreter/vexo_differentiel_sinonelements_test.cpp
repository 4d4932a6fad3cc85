// IF of one number that reads elements with ELSEIFs, run by the passes of
// their loop (vexo_corps.cpp, sinonaelements: `IF(C, g[i, j] = 1) ...
// ELSEIF(A, i = 0) ... ELSEIF(A, j = 0) ... ELSE(A)`), leave the same state
// from their decoded forms as from the bytes alone: elements of one and two
// indices, plain and worked out, in and out of their arrays (negative,
// fractional, NaN, -0, past them), elements NaN, -0 and infinite, the IF
// that holds, an ELSEIF that holds, none, the ELSEIF's named variable given
// another kind, and the watch on every statement. Each case asserts that
// the decoded run holds the IF as a step of the passes.
#include <gtest/gtest.h>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{
namespace sinonelements
{

class DifferentielSinonElements : public essais::EssaiSurveilleMem<2>
{
};

// The IF with ELSEIFs whose number reads elements that the passes of the
// loops of script `script` hold as steps of their own.
int sinonsenpasses(int script)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    if (f == nullptr)
        return -1;
    int n = 0;
    for (const Vexo::Corps& c : f->corps)
        for (uint32_t k = c.premiere; k < c.premiere + c.nombre; ++k) {
            const Vexo::EtapeCorps& p = f->etapes[k];
            n += p.geste == Vexo::Geste::sinombres && p.elements ? 1 : 0;
        }
    return n;
}

// The arrays: u of one index (0 .. 9), g of two (0 .. 4, 0 .. 4), elements
// NaN, -0 and infinite among them.
const std::string tablessinon =
    "TABLE(A, u, 9)\nTABLE(A, g, 4, 4)\nj = 0\nLOOP(A, 10)\nu[j] = MOD(j * 3, 5)\n"
    "j = j + 1\nENDLOOP(A)\nu[3] = 0 / 0\nu[5] = 0 * -1\nu[7] = 1 / 0\nj = 0\nLOOP(A, 5)\n"
    "k = 0\nLOOP(A, 5)\ng[j, k] = MOD(j * 7 + k, 3)\nk = k + 1\nENDLOOP(A)\nj = j + 1\n"
    "ENDLOOP(A)\nk = 0\n"
    "g[1, 1] = 0 / 0\ng[2, 3] = -1 / 0\ng[3, 0] = 0 * -1\n";

// The loop of the IF `si` (its chain `chaine`): i from i0 by pas, n passes,
// j = MOD(i, 5), for each b of 2, -1, 0 / 0, 4 (`tours` runs of it); s, k
// and b as it leaves them summed into fin.
std::string boucle(const std::string& si, const std::string& i0, const std::string& pas, int n, int tours = 4)
{
    return "q = 0\nLOOP(A, " + std::to_string(tours) + ")\nb = 2\nIF(C, q = 1)\nb = -1\nENDIF(A)\n" +
           "IF(C, q = 2)\nb = 0 / 0\nENDIF(A)\nIF(C, q = 3)\nb = 4\nENDIF(A)\ni = " + i0 + "\nLOOP(A, " +
           std::to_string(n) + ")\nj = MOD(i, 5)\n" + si + "i = i + " + pas +
           "\nENDLOOP(A)\nq = MOD(q + 1, 4)\nfin = fin + s + k\nENDLOOP(A)\n";
}

struct Cas {
    const char* nom;
    const char* si;
};
const Cas cas[] = {
    // (the shape of paths counted on a grid)
    {"grille", "IF(C, g[i, j] = 1)\ns = s + 1\nELSEIF(A, i = 0)\nIF(E, j = 0)\nk = k + 1\nELSE(B)\n"
               "k = k + g[i, j]\nENDIF(B)\nELSEIF(A, j = 0)\ns = s - 1\nELSE(A)\nk = k + 2\nENDIF(A)\n"},
    {"un indice", "IF(C, u[i] > 1)\ns = s + u[i]\nELSEIF(A, b > 0)\nk = k + 1\nENDIF(A)\n"},
    {"variable seule", "IF(D, u[i] = 0)\ns = s + 1\nELSEIF(A, b)\nk = k + b\nELSE(A)\nk = k - 1\nENDIF(A)\n"},
    {"indice calcule", "IF(C, u[i + b] < 2)\ns = s + 1\nELSEIF(A, i > 4, b < 0)\nk = k + 1\nENDIF(A)\n"},
    {"deux indices calcules", "IF(C, g[i - 1, j + b] <> 2)\ns = s + i\nELSEIF(A, j = 1)\nk = k + 1\n"
                              "ELSEIF(A, j = 2)\nk = k + 2\nENDIF(A)\n"},
    {"deux elements", "IF(C, u[i] + g[j, 4 - j] > 2)\ns = s + 1\nELSEIF(A, k > 3)\nk = 0\nENDIF(A)\n"},
    {"element apres l'indice", "IF(C, b * 2 < u[9 - i])\ns = s + 1\nELSEIF(A, i = 3)\nk = k + 5\n"
                               "ELSE(A)\ns = s - 1\nENDIF(A)\n"},
};

// Both paths leave the same state, the IF held as a step of the passes:
// i in the arrays, past them, negative, fractional, NaN, -0; for the
// worked-out indices, b among their terms (-1, NaN: every element of NaN
// out of its array).
TEST_F(DifferentielSinonElements, ChainesDesElements)
{
    const struct {
        const char *i0, *pas;
        int n;
    } parcours[] = {{"0", "1", 10},    {"0", "1", 12},  {"-2", "1", 5},    {"-0.5", "0.5", 20},
                    {"0 / 0", "1", 3}, {"9", "-1", 12}, {"0 * -1", "1", 4}};
    for (const Cas& c : cas)
        for (const auto& p : parcours) {
            const std::string programme = tablessinon + boucle(c.si, p.i0, p.pas, p.n);
            int sis = -1;
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({programme}), 0) << programme;
                lancer();
                sis = sinonsenpasses(10);
            });
            EXPECT_EQ(d, "") << c.nom << " " << p.i0 << " " << p.pas << " " << p.n;
            EXPECT_EQ(sis, 1) << c.nom;
        }
}

// The ELSEIF's named variable given another kind (a text, an array of
// numbers, of texts) by MEM(3) between two runs of the loop.
TEST_F(DifferentielSinonElements, VariableDAutreGenre)
{
    const std::string programme = tablessinon +
                                  "w = 1\nq = 0\nLOOP(A, 6)\nIF(C, q = 3)\nx = MEM(3)\nENDIF(A)\ni = 0\n"
                                  "LOOP(A, 10)\nIF(C, u[i] > 2)\ns = s + 1\nELSEIF(A, w)\ns = s + 2\n"
                                  "ENDIF(A)\ni = i + 1\nENDLOOP(A)\nq = q + 1\nENDLOOP(A)\nfin = s\n";
    essais::deuxcheminsgenres(
        {{programme}}, [](const Vexo::Enonce&) { return true; }, essais::memchangegenre);
    EXPECT_EQ(sinonsenpasses(10), 1);
}

// The watch falls on every statement of the loops in turn (and so within
// the passes; every element in its array): both paths see the same.
TEST_F(DifferentielSinonElements, SurveillanceSurChaqueEnonce)
{
    for (const Cas& c : {cas[0], cas[2], cas[5], cas[6]})
        surveillerchaqueenonce({boucle(c.si, "0", "1", 5, 2000)}, 14, tablessinon,
                               [&](int) { EXPECT_EQ(sinonsenpasses(10), 1) << c.nom; });
}

} // namespace sinonelements
} // namespace
