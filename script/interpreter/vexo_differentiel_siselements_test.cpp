// IF of several numbers whose last one reads an element, run by the passes
// of their loop (vexo_passeselements.cpp: `IF(E, fait[i] = 0, dd[i] < bd)`,
// `IF(C, col[c] = 0, d1[r + c] = 0, d2[r - c + n] = 0)`), leave the same
// state from their decoded forms as from the bytes alone: the last element
// of a worked-out index (negative, fractional, NaN, -0, past the array),
// named variables, operators and comparisons after it, elements NaN, -0
// and infinite, a later number out of its array when an earlier one
// already decides, a CALL B in the IF's branch (a block that calls itself,
// one that makes the array again smaller, one that gives the variable read
// after the element another kind), and the watch on every statement.
// Each case asserts that the decoded run holds its IF as a step of the
// passes.
#include <algorithm>

#include <gtest/gtest.h>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{
namespace siselements
{

class DifferentielSiElements : public essais::EssaiSurveilleMem<2>
{
};

// The IF of script `script` that the passes of its loop that holds most of
// them hold as steps (those of a statement they stop before,
// vexo_passeselements.cpp) though their numbers read elements (a loop
// inside another has its steps in the outer loop's as well).
int sisenpasses(int script)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    if (f == nullptr)
        return -1;
    int plus = 0;
    for (const Vexo::Corps& c : f->corps) {
        int n = 0;
        for (uint32_t k = c.premiere; k < c.premiere + c.nombre; ++k) {
            const Vexo::EtapeCorps& p = f->etapes[k];
            n += p.geste == Vexo::Geste::arret &&
                         static_cast<Vexo::Instr>(f->enonces[p.enonce].code) == Vexo::Instr::IF
                     ? 1
                     : 0;
        }
        plus = std::max(plus, n);
    }
    return plus;
}

// The arrays: t and u of one index (0 .. 9), elements NaN, -0 and infinite
// among them.
const std::string tablessi = "TABLE(A, t, 9)\nTABLE(A, u, 9)\nj = 0\nLOOP(A, 10)\nt[j] = MOD(j * 7, 11) - 4\n"
                             "u[j] = MOD(j * 3, 5)\nj = j + 1\nENDLOOP(A)\nt[3] = 0 / 0\nu[5] = 0 * -1\n"
                             "u[7] = 1 / 0\nt[8] = -1 / 0\n";

// The loop of the IF `si` (its body `corps`): i from i0 by pas, n passes,
// for each b of 2, -1, 0 / 0, 4 (`tours` runs of it); b, s, k as it leaves
// them summed into fin.
std::string boucle(const std::string& si, const std::string& corps, const std::string& i0,
                   const std::string& pas, int n, int tours = 4)
{
    return "q = 0\nLOOP(A, " + std::to_string(tours) + ")\nb = 2\nIF(C, q = 1)\nb = -1\nENDIF(A)\n" +
           "IF(C, q = 2)\nb = 0 / 0\nENDIF(A)\nIF(C, q = 3)\nb = 4\nENDIF(A)\ni = " + i0 + "\nLOOP(A, " +
           std::to_string(n) + ")\n" + si + "\n" + corps + "i = i + " + pas +
           "\nENDLOOP(A)\nq = MOD(q + 1, 4)\nfin = fin + s + k\nENDLOOP(A)\n";
}

struct Cas {
    const char* nom;
    const char* si;
    const char* corps;
};
const Cas cas[] = {
    // (the shape of a search for the nearest: the IF B's ENDIF)
    {"plus proche", "IF(E, t[i] > -3, u[i] < b)", "b = u[i]\nk = i\nENDIF(B)\n"},
    {"variable lue apres", "IF(C, t[i] <> 1, u[i] > b)", "s = s + u[i]\nENDIF(A)\n"},
    {"variable avant l'element", "IF(K, t[i] > 60, b < u[i])", "s = s + 1\n"},
    {"operateur d'une variable apres", "IF(J, t[i] = 0, u[i] * b >= 1)", "s = s + i\n"},
    {"un des deux", "IF(D, t[i] < 0, u[i] - b = 0)", "s = s + 2\nENDIF(A)\n"},
    {"indice calcule", "IF(C, t[i] <> 1, u[i + b] = 0)", "s = s + 1\nENDIF(A)\n"},
    {"indice calcule, trois nombres", "IF(C, t[i] < 5, u[i] >= 0, t[b - i + 6] = 1)",
     "s = s + i\nENDIF(A)\n"},
    {"indice calcule, variable apres", "IF(K, t[i] > 60, u[i * 2 - 1] > b)", "s = s + 1\n"},
    {"indice calcule dans le tableau", "IF(C, t[i] <> 1, u[9 - i] = 0)", "s = s + i\nENDIF(A)\n"},
    {"indice fractionnaire", "IF(J, t[i] > -9, u[i] < 3, t[i / 2 + 1] > -2)", "s = s + 1\n"},
    {"indice local", "V3 = i + b\nIF(C, t[i] > -2, u[V3] <> k)", "k = k + 1\nENDIF(A)\n"},
};

// Both paths leave the same state, the IF held as a step of the passes:
// i in the arrays, past them, negative, fractional, NaN; for the worked-out
// indices, b among their terms (-1, NaN: every element of NaN out of its
// array).
TEST_F(DifferentielSiElements, NombresApresLElementEtIndicesCalcules)
{
    const struct {
        const char *i0, *pas;
        int n;
    } parcours[] = {{"0", "1", 10},    {"0", "1", 12},  {"-2", "1", 5},    {"-0.5", "0.5", 20},
                    {"0 / 0", "1", 3}, {"9", "-1", 12}, {"0 * -1", "1", 4}};
    for (const Cas& c : cas)
        for (const auto& p : parcours) {
            const std::string programme = tablessi + boucle(c.si, c.corps, p.i0, p.pas, p.n);
            int sis = -1;
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({programme}), 0) << programme;
                lancer();
                sis = sisenpasses(10);
            });
            EXPECT_EQ(d, "") << c.nom << " " << p.i0 << " " << p.pas << " " << p.n;
            EXPECT_EQ(sis, 1) << c.nom;
        }
}

// A number out of its array when another one already decides the IF (an
// earlier one, or the last one): the run ends on the same error on both
// paths, every number read.
TEST_F(DifferentielSiElements, NombreDehorsApresUnNombreQuiDecide)
{
    const char* sis[] = {"IF(C, t[i] > 60, u[i + 3] = 1)\ns = s + 1\nENDIF(A)\n",
                         "IF(D, t[i] > -60, u[i * 2] = 1)\ns = s + 1\nENDIF(A)\n",
                         "IF(E, t[i] > 60, u[i] < t[i + 4])\ns = s + 1\nENDIF(B)\n",
                         "IF(D, u[i + 4] = 1, t[i] > -60)\ns = s + 1\nENDIF(A)\n"};
    for (const char* si : sis) {
        const std::string programme = tablessi + "i = 0\nLOOP(A, 10)\n" + si + "i = i + 1\nENDLOOP(A)\n";
        int erreur[2] = {};
        int chemin = 0;
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler({programme}), 0) << programme;
            lancer();
            erreur[chemin++] = Vexo::etatexec;
        });
        EXPECT_EQ(d, "") << si;
        EXPECT_NE(erreur[0], 0) << si;
        EXPECT_EQ(erreur[0], erreur[1]) << si;
    }
}

// The variable read after the element given another kind (a text, an
// array of numbers, of texts) by MEM(3) between two runs of the loop.
TEST_F(DifferentielSiElements, VariableDAutreGenre)
{
    const std::string programme = tablessi +
                                  "w = 1\nq = 0\nLOOP(A, 6)\nIF(C, q = 3)\nx = MEM(3)\nENDIF(A)\ni = 0\n"
                                  "LOOP(A, 10)\nIF(C, t[i] > -5, u[i] >= w)\ns = s + 1\nENDIF(A)\ni = i + 1\n"
                                  "ENDLOOP(A)\nq = q + 1\nENDLOOP(A)\nfin = s\n";
    essais::deuxcheminsgenres(
        {{programme}}, [](const Vexo::Enonce&) { return true; }, essais::memchangegenre);
    EXPECT_EQ(sisenpasses(10), 1);
}

// A CALL B in the IF's branch (the passes stop before it): queens set on a
// board by a block that calls itself, its IF of three elements, the last
// of a worked-out index; a block that makes the array the IF reads again
// smaller (the next IF's element then out of it); one that gives the
// variable read after the element another kind by MEM(3).
TEST_F(DifferentielSiElements, AppelDansLaBranche)
{
    const std::string reines =
        "SUBROUTINE(1)\nnd = nd + 1\nIF(C, r = n)\nsol = sol + 1\nRETURN(B)\nENDIF(A)\n"
        "pos[r] = 0\nLOOP(A, n)\nc = pos[r]\n"
        "IF(C, col[c] = 0, d1[r + c] = 0, d2[r - c + n] = 0)\ncol[c] = 1\n"
        "d1[r + c] = 1\nd2[r - c + n] = 1\nr = r + 1\nCALL(B, 1)\nr = r - 1\n"
        "c = pos[r]\ncol[c] = 0\nd1[r + c] = 0\nd2[r - c + n] = 0\nENDIF(A)\n"
        "pos[r] = pos[r] + 1\nENDLOOP(A)\nENDSUB(A)\n";
    const std::string principal =
        "TABLE(A, col, 8)\nTABLE(A, d1, 16)\nTABLE(A, d2, 16)\nTABLE(A, pos, 8)\n"
        "n = 5\nLOOP(A, 300)\nr = 0\nCALL(A, 20, 1)\nENDLOOP(A)\nfin = sol * 1000 + nd\n";
    // (the loop in block 1 of script 20, the block it calls its block 2)
    const std::string appelant = "SUBROUTINE(1)\ni = 0\nLOOP(A, 10)\nIF(C, t[i] > -5, u[i] >= w)\ns = s + 1\n"
                                 "CALL(B, 2)\nENDIF(A)\ni = i + 1\nENDLOOP(A)\nENDSUB(A)\n";
    const std::string refait = "SUBROUTINE(2)\nIF(C, i = 4)\nTABLE(A, u, 5)\nENDIF(A)\nENDSUB(A)\n";
    const std::string genre = "SUBROUTINE(2)\nIF(C, i = 6)\nx = MEM(3)\nENDIF(A)\nENDSUB(A)\n";
    const std::string appel = tablessi + "w = 1\nCALL(A, 20, 1)\nfin = s\n";
    const struct {
        const char* nom;
        std::vector<std::string> scripts;
        int erreur; // the run ends on an error: 0 no, 1 yes, 2 either
    } programmes[] = {{"dames", {principal, reines}, 0},
                      {"tableau refait", {appel, appelant + refait}, 1},
                      {"autre genre", {appel, appelant + genre}, 2}};
    for (const auto& p : programmes)
        for (const uint8_t g : {5, 8, 3}) {
            int sis = -1, etat = -1;
            const std::string d = essais::deuxchemins([&] {
                Vexo::installerfonction(Vexo::Instr::MEM, essais::memchangegenre);
                essais::genrenouveau = g;
                ASSERT_EQ(essais::compiler(p.scripts), 0) << p.nom;
                lancer();
                sis = sisenpasses(20);
                etat = Vexo::etatexec;
            });
            EXPECT_EQ(d, "") << p.nom << " " << static_cast<int>(g);
            EXPECT_EQ(sis, 1) << p.nom;
            if (p.erreur != 2) {
                EXPECT_EQ(etat != 0, p.erreur == 1) << p.nom;
            }
        }
    // (the queens: the whole state at the first watches, whichever
    // statement they fall on)
    surveillerpartout({{principal, reines}}, 12);
}

// The shapes the passes leave to the run loop, on both paths the same: the
// last element of two indices, a CALL A in the IF's branch (whose call the
// passes would decide of from the IF's step).
TEST_F(DifferentielSiElements, FormesLaisseesALaBoucle)
{
    const std::string deux = tablessi + "TABLE(A, g, 3, 3)\ng[1, 2] = 1\nj = 1\nk = 2\ni = 0\nLOOP(A, 10)\n"
                                        "IF(C, t[i] > -5, g[j, k] > 0)\ns = s + i\nENDIF(A)\ni = i + 1\n"
                                        "ENDLOOP(A)\nfin = s\n";
    const std::string bloc = "SUBROUTINE(1)\ni = 0\nLOOP(A, 10)\nIF(C, t[i] > -5, u[i] >= w)\n"
                             "CALL(A, 20, 2)\nENDIF(A)\ni = i + 1\nENDLOOP(A)\nENDSUB(A)\n"
                             "SUBROUTINE(2)\ns = s + i\nENDSUB(A)\n";
    const struct {
        const char* nom;
        std::vector<std::string> scripts;
        int script;
    } programmes[] = {{"deux indices", {deux}, 10},
                      {"CALL A", {tablessi + "w = 1\nCALL(A, 20, 1)\nfin = s\n", bloc}, 20}};
    for (const auto& p : programmes) {
        int sis = -1;
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(p.scripts), 0) << p.nom;
            lancer();
            sis = sisenpasses(p.script);
        });
        EXPECT_EQ(d, "") << p.nom;
        EXPECT_EQ(sis, 0) << p.nom;
    }
}

// The watch falls on every statement of the loops in turn (and so within
// the passes): both paths see the same.
TEST_F(DifferentielSiElements, SurveillanceSurChaqueEnonce)
{
    for (const Cas& c : {cas[0], cas[1], cas[3], cas[8], cas[9]})
        surveillerchaqueenonce({boucle(c.si, c.corps, "0", "1", 10, 2000)}, 14, tablessi,
                               [&](int) { EXPECT_EQ(sisenpasses(10), 1) << c.nom; });
}

} // namespace siselements
} // namespace
