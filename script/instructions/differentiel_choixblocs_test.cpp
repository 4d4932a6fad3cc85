// CHOICE C among the statements of a called block that the interpreter's
// block routine runs at once (script/interpreter/vexo_blocappel.h): the same
// state from the decoded forms as from the bytes alone, whether it comes
// first or after statements that leave the decoder's variables, with
// positions past the list, below it, not whole, not a number, of a named
// variable; and the watch falling on each statement of a loop calling such
// blocks in turn.
#include "script/instructions/essaisdeuxchemins.h"

#include <algorithm>

namespace
{

using CasDifferentiel = essaisinstr::ProgrammeNomme;

class DifferentielChoixBlocs : public essaisinstr::DeuxChemins<essaisinstr::HoteSurveille>
{
};

// Block 1: CHOICE C first, then RETURN A. Block 2: after an assignment and
// an IF, of a named variable, of a local (the list's length among its
// positions), of a literal, then of a position worked out (left to the run
// loop) after more statements.
const char* const blocs = "SUBROUTINE(1)\nCHOICE(C, V1, V3, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31)\n"
                          "RETURN(A, 0, V3 - V2)\nENDSUB(A)\n"
                          "SUBROUTINE(2)\nV4 = V1 * 2\nIF(C, V4 > 5)\nV5 = V4 - 1\nENDIF(A)\n"
                          "CHOICE(C, n, V6, 4, 5, 6)\nCHOICE(C, V1, V3, -1, 2.5, 7)\nCHOICE(C, 1, V9, 8, 9)\n"
                          "V7 = V3 + V6 + V9\n"
                          "CHOICE(C, V4 - 3, V8, 1, 2)\nRETURN(A, 0, V7 + V8)\nENDSUB(A)\n";

// True when script 20's form holds a block whose statements that routine
// runs.
bool blocsaisi()
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
    return f && std::any_of(f->enonces.begin(), f->enonces.end(),
                            [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::premierbloc; });
}

TEST_F(DifferentielChoixBlocs, ChoixDansLesBlocs)
{
    const CasDifferentiel cas[] = {
        {"premier",
         {"i = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 16) - 1.5, MOD(i, 28))\ns = s + V0\n"
          "CALL(A, 20, 1, 3E9 + i, i)\ns = s + V0\nCALL(A, 20, 1, -i, i)\ns = s + V0\n"
          "CALL(A, 20, 1, i / 0 - i / 0, i)\ns = s + V0\nENDLOOP(F, 20, 1, i)\n",
          blocs}},
        {"apres",
         {"n = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 2, MOD(i, 5) - 1, i, 3 - i)\ns = s + V0\nn = MOD(i, 4) - "
          "0.5\n"
          "ENDLOOP(F, 12, 1, i)\n",
          blocs}},
    };
    essaisinstr::comparer(std::begin(cas), std::end(cas));
}

// A block whose first statement is a CHOICE C whose mode is w, a named
// variable whose kind MEM(3) changes (past the list in the second):
// the routine leaves the block at once, and the run loop runs that first
// statement by the kind its step keeps; the watch on each statement too.
TEST_F(DifferentielChoixBlocs, PremierChoixDontLeGenreChange)
{
    const std::string premiers =
        "SUBROUTINE(1)\nCHOICE(C, w, V3, 5, 7, 9)\nV4 = V3 + V1\nRETURN(A, 0, V4 * 2)\n"
        "ENDSUB(A)\n"
        "SUBROUTINE(2)\nCHOICE(C, w, V3, -1, 2.5)\nV4 = V3 - V1\nRETURN(A, 0, V4 * 3)\nENDSUB(A)\n";
    const std::string boucle =
        "w = 2\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2)\ns = s + V0\nCALL(A, 20, 2, i, 3)\n"
        "s = s + V0\nq = MEM(i)\nENDLOOP(F, ";
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memagit);
    for (const uint8_t genre : {5, 8, 3}) {
        essais::genrenouveau = genre;
        bool saisi = false;
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler({boucle + "12, 1, i)\n", premiers}), 0);
            saisi = blocsaisi();
            essais::remettreadepart();
            Vexo::executer(10, 1);
        });
        EXPECT_EQ(d, "") << static_cast<int>(genre);
        EXPECT_TRUE(saisi);
        Vexo::fixerhote(&hote); // (the watch's, which the comparison took)
        for (int decalage = 0; decalage < 12; ++decalage) {
            std::string source;
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source += boucle + "30000, 1, i)\n";
            std::vector<std::string> chemins[2];
            for (int chemin = 0; chemin < 2; ++chemin) {
                Vexo::activerdecodage(chemin == 1);
                essaisinstr::vus.clear();
                ASSERT_EQ(essais::compiler({source, premiers}), 0);
                essais::remettreadepart();
                Vexo::executer(10, 1);
                chemins[chemin] = essaisinstr::vus;
            }
            EXPECT_GE(chemins[0].size(), 3u) << static_cast<int>(genre) << " " << decalage;
            EXPECT_EQ(chemins[0], chemins[1]) << static_cast<int>(genre) << " " << decalage;
        }
    }
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
}

// The watch on each statement of the loop in turn (the statements put
// before it shift it): the same watches on both paths.
TEST_F(DifferentielChoixBlocs, SurveillanceSurChaqueEnonce)
{
    for (int decalage = 0; decalage < 24; ++decalage) {
        std::string source;
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "n = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 14) - 0.5, i)\ns = s + V0\n"
                  "CALL(A, 20, 2, MOD(i, 5), i, 3)\ns = s + V0\nENDLOOP(F, 30000, 1, i)\n";
        std::vector<std::string> chemins[2];
        for (int chemin = 0; chemin < 2; ++chemin) {
            Vexo::activerdecodage(chemin == 1);
            essaisinstr::vus.clear();
            ASSERT_EQ(essais::compiler({source, blocs}), 0);
            essais::remettreadepart();
            Vexo::executer(10, 1);
            chemins[chemin] = essaisinstr::vus;
        }
        EXPECT_TRUE(blocsaisi());
        EXPECT_GE(chemins[0].size(), 3u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
}

} // namespace
