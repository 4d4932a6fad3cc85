// CHOICE D to G with array elements among their numbers or for their
// destination, run from their decoded form (the letters' twins among
// elements): the same state as from the bytes alone, for elements in the
// mode, in x, a and b, in the list and as the destination, of one index and
// of two; indices in the array, its last one, past it, negative,
// fractional, not a number (both runs stop at the same place, nothing
// written); values not a number and -0 among the list; locals; a variable
// that holds another kind by the run; CHOICE's handler replaced by the run;
// and the watch falling on each statement of a loop of them.
#include "script/instructions/essaisdeuxchemins.h"

#include <algorithm>
#include <string>

#include "script/compiler/compilateur.h"
#include "script/instructions/instructions.h"
#include "script/interpreter/vexo_lettres.h"

namespace
{

using CasDifferentiel = essaisinstr::ProgrammeNomme;
using essaisinstr::comparer;

class DifferentielChoixRapports : public essaisinstr::DeuxChemins<essaisinstr::HoteSurveille>
{
};

// A statement of CHOICE run by a letter's twin among elements.
bool jumelle(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::lettredecodee && e.code == static_cast<uint8_t>(Vexo::Instr::CHOICE) &&
           Vexo::lettresdecodees[e.aux].elements;
}

long jumelles(int script)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    return f == nullptr ? -1 : std::count_if(f->enonces.begin(), f->enonces.end(), jumelle);
}

// u[2] not a number, u[3] -0: the modes that compare (2, 3) and those that
// order the list meet both.
const std::string tableaux = "TABLE(A, u, 3)\nTABLE(A, g, 2, 2)\nu[0] = 2\nu[1] = 1\nu[2] = 0 / 0\nz = 0\n"
                             "u[3] = -z\ng[1, 1] = 6\ng[2, 1] = 3\ng[1, 2] = -4\n";
const std::string somme = "s = v + u[0] + u[1] + u[3] + g[1, 1] + g[2, 1] + g[1, 2]\n";

TEST_F(DifferentielChoixRapports, ElementsDansChaquePlace)
{
    const char* const valeurs[] = {"0", "1", "2", "3", "4", "5", "-1", "2.9", "-0.5", "0 / 0"};
    const char* const lignes[] = {
        "CHOICE(D, u[@], 1.5, v, 3, 0, 1, -7, 2)",
        "CHOICE(E, 4, u[@], v, 3, 9, 1, 7)",
        "CHOICE(E, @, 1000, v, u[0], u[1], u[3])",
        "CHOICE(D, @, 2.5, v, u[0], u[1], u[2], g[1, 2])",
        "CHOICE(D, 2, @, u[@], u[0], u[3], u[1], 0)",
        "CHOICE(E, 3, @ + 0.5, v, u[@], -u[1], g[1, 1] * 2)",
        "CHOICE(E, 2, u[3], v, 5, u[@], 0)",
        "CHOICE(D, 5, -1, g[1, @], u[1], u[3], 0)",
        "CHOICE(F, @, u[3], 8, v, u[1], g[2, 1], 0 - u[0])",
        "CHOICE(G, 1, -5, u[@], g[1, 2], u[0], u[1], 7)",
        "CHOICE(G, @, 0, g[@, 1], v, -3, u[0], 6.5)",
        "CHOICE(F, 3, -1, 7, g[@, 1], g[1, 2], u[0], u[@])",
    };
    essaisinstr::lignesindicees(valeurs, lignes, tableaux, somme, somme, nullptr, jumelle, 2);
}

TEST_F(DifferentielChoixRapports, LocalesEtDestinations)
{
    const CasDifferentiel cas[] = {
        {"locales",
         {tableaux + "CALL(A, 20, 1, 2.5, 0)\nCALL(A, 20, 3, 0 / 0, 1)\n" + somme,
          "CHOICE(E, V1, V2, V3, u[V1], u[V3], V2)\nCHOICE(D, 0, 5, u[V3], u[V1 - 1], V2, g[1, V3 + 1])\n"
          "CHOICE(G, V3, V1 - 4, V2, V4, u[V3], u[V1], -V2)\nCHOICE(F, 1, 0, u[0], g[V3 + 1, 1], V4, 1)\n"
          "w = w * 7 + V3 + V4\nENDSUB(A)\n"}},
        // The destination among the list, and the list's own variable.
        {"destination lue",
         {tableaux +
          "k = 1\nCHOICE(D, 1, 9, u[k], u[k], u[0], 4)\nCHOICE(E, 0, 5, k, u[k], k, u[0])\n"
          "CHOICE(G, 0, u[k], 9, u[k], u[k], 3)\n" +
          somme}},
        // 32 values, the last one chosen.
        {"longue",
         {tableaux +
          "CHOICE(E, 1, 99, v, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, "
          "19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, u[0], g[1, 1] * 9)\n" +
          somme}},
    };
    comparer(std::begin(cas), std::end(cas));
}

// An index variable, a mode and a destination that hold no number by the
// run: the statement goes to the bytes, which stop as they do.
TEST_F(DifferentielChoixRapports, VariableDUnAutreGenre)
{
    for (const char* ligne : {"CHOICE(E, 0, 1, v, u[k], 3)", "CHOICE(D, k, 1, v, u[1], 3)",
                              "CHOICE(D, 0, 9, k, u[1], 3)", "CHOICE(F, 0, k, 9, v, u[1], 3)"}) {
        for (const uint8_t genre : {5, 8, 9}) {
            int compile = -1;
            EXPECT_EQ(essaisregards::deuxchemins(
                          {tableaux + "k = 1\n" + ligne + "\n" + somme}, compile,
                          [&] {
                              Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("k")) + 10,
                                                genre);
                          }),
                      "")
                << ligne << " " << static_cast<int>(genre);
        }
    }
}

// Each statement counts once as a handler's statement, whether its numbers
// read elements or not.
TEST_F(DifferentielChoixRapports, CompteSesEnonces)
{
    uint64_t comptes[2];
    for (int k = 0; k < 2; ++k) {
        const std::string liste = k == 0 ? "u[0], u[1], u[3]" : "2, 1, 0";
        ASSERT_EQ(essais::compiler({tableaux + "i = 0\nLOOP(A, 10)\nCHOICE(E, MOD(i, 6), 1.5, c, " + liste +
                                    ")\nCHOICE(F, 1, -1, 9, v, " + liste + ")\ni = i + 1\nENDLOOP(A)\n"}),
                  0);
        essais::remettreadepart();
        const uint64_t avant = Vexo::evenementsexternes;
        Vexo::executer(10, 1);
        comptes[k] = Vexo::evenementsexternes - avant;
        EXPECT_EQ(jumelles(10), k == 0 ? 2 : 0);
    }
    EXPECT_GE(comptes[0], 20u);
    EXPECT_EQ(comptes[0], comptes[1]);
}

// MESSAGEBOX takes the state as regarder does; at its `remplacement`-th
// call it hands CHOICE to another handler, one that passes over the
// statement.
int regards = 0;
int remplacement = 0;
void regarderpuisremplacer()
{
    if (++regards == remplacement)
        Vexo::installerhandler(Vexo::Instr::CHOICE, essais::autrehandler);
    essaisregards::regarder();
}

TEST_F(DifferentielChoixRapports, DUnAutreHandler)
{
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, regarderpuisremplacer);
    for (remplacement = 1; remplacement < 12; remplacement += 3) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins(
                      {tableaux + "i = 1\nLOOP(G, 1)\nCHOICE(E, MOD(i, 6), 1.5, v, u[0], u[1], u[3])\n"
                                  "MESSAGEBOX(A)\nCHOICE(D, 1, i, u[1], u[0], 3)\ns = s * 10 + v\n"
                                  "ENDLOOP(F, 6, 1, i)\n"},
                      compile,
                      [] {
                          regards = 0;
                          Vexo::installerhandler(Vexo::Instr::CHOICE, Vexo::execchoice);
                      }),
                  "")
            << remplacement;
        EXPECT_EQ(jumelles(10), 2);
    }
    Vexo::installerhandler(Vexo::Instr::CHOICE, Vexo::execchoice);
}

// The watch on each statement of a loop of them in turn (the loop runs just
// past one period of the watch).
TEST_F(DifferentielChoixRapports, SurveillanceSurChaqueEnonce)
{
    essaisinstr::veilleschaqueenonce(
        "TABLE(A, u, 9)\nTABLE(A, g, 3, 3)\nu[2] = 0 / 0\n",
        "i = 1\nLOOP(G, 1)\nk = MOD(i, 5)\nj = MOD(i, 3)\nCHOICE(E, MOD(i, 6), k, c, u[0], u[1], u[2], 2)\n"
        "CHOICE(D, j, k, u[k], u[j], g[1, j], 4)\nCHOICE(G, j, 1, k + 3, g[j, 1], u[k], u[0], 2)\n"
        "s = s + c + u[k] + g[j, 1]\nENDLOOP(F, 9500, 1, i)\n",
        [] {}, jumelle, 3);
}

} // namespace
