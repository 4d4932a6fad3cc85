// IF chains of plain numbers (literals, variables with and without a minus,
// locals, comparisons with a literal) leave the same state from the decoded
// forms as from the bytes alone, after every statement: both families of
// ELSEIF chains of every length, IF A sections, IF H to K, several numbers
// in one statement, nested IFs that a failed walk tests, jumps out of the
// chain, a tested variable that becomes a text or an array mid-run; and the
// watch falling on each statement of a loop of such a chain in turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaissi.h"

namespace
{

using essaissi::chaine;

class DifferentielSiSimples : public essaissi::Differentiel
{
};

// Both paths, every statement watched; answers how many IF statements the
// decoded run held as chains of plain numbers.
int comparersisimple(const std::vector<std::string>& scripts, const std::string& nom)
{
    return essaissi::comparer(scripts, nom, Vexo::Sorte::sisimple);
}

// A loop of 12 passes whose numbers a (0, 1), b (-1 .. 1), h (0 .. 1.5, by
// halves) and x (0 .. 5) change from pass to pass, around `corps`.
std::string enbouclesisimple(const std::string& corps)
{
    return "i = 0\nLOOP(A, 12)\ni = i + 1\na = MOD(i, 2)\nb = MOD(i, 3) - 1\nh = MOD(i, 4) / 2\nx = MOD(i, "
           "6)\n" +
           corps + "ENDLOOP(A)\n";
}

TEST_F(DifferentielSiSimples, ChainesDeToutesLongueurs)
{
    // The numbers tested, in turn: plain variables, a minus, halves (that an
    // IF takes as 0 below 1), literals, comparisons on either side.
    const std::vector<std::string> tests = {"h", "a", "-b", "x = 3", "0", "x > 4", "b", "1", "x <= 1"};
    int decodees = 0;
    for (std::size_t n = 1; n <= 5; ++n) {
        for (std::size_t depart = 0; depart < tests.size(); depart += 4) {
            std::vector<std::string> t;
            for (std::size_t k = 0; k < n; ++k)
                t.push_back(tests[(depart + k) % tests.size()]);
            const std::string nom = std::to_string(n) + "/" + std::to_string(depart);
            decodees +=
                comparersisimple({enbouclesisimple(chaine("C", "A", "A", "A", t))}, "famille 1 " + nom);
            decodees +=
                comparersisimple({enbouclesisimple(chaine("C", "A", "", "A", t))}, "sans ELSE " + nom);
            decodees +=
                comparersisimple({enbouclesisimple(chaine("E", "C", "B", "B", t))}, "famille 2 " + nom);
            decodees += comparersisimple({enbouclesisimple(chaine("E", "C", "B", "C", t))}, "ENDIF C " + nom);
        }
    }
    // Every IF above with an ELSEIF is a chain of plain numbers (one with
    // none, which tests nothing on its walk, is of the kind siunique).
    EXPECT_EQ(decodees, 4 * 3 * 4);
}

TEST_F(DifferentielSiSimples, LettresEtNombresMultiples)
{
    const std::pair<const char*, std::string> cas[] = {
        // Every number (C, E, ELSEIF A, C) or one at least (D, F, ELSEIF B, D).
        {"tous et un", chaine("D", "B", "A", "A", {"a, b", "h, x = 1, 0", "b, a"}) +
                           chaine("C", "A", "A", "A", {"a, b", "1, x < 3, h", "-b, a"}) +
                           chaine("F", "D", "B", "B", {"0, a", "x = 0, x = 5"})},
        // Sections: a failed IF A or B tests the next IF A or B, up to ENDIF C.
        {"sections", "IF(A, a)\nc0 = c0 + 1\nIF(B, b, x = 2)\nc1 = c1 + 1\nIF(A, h, x > 2)\nc2 = c2 + 1\n"
                     "ENDIF(C)\nk = k + 1\n"},
        // H, I: on at the next IF, ELSE, ELSEIF or ENDIF; J, K: one statement.
        {"H a K", "IF(H, a)\nc0 = c0 + 1\nELSE(A)\nc1 = c1 + 1\nENDIF(A)\nIF(I, b, h)\nc2 = c2 + 1\n"
                  "IF(C, 0)\nc3 = c3 + 1\nENDIF(A)\nIF(J, x = 4)\nc4 = c4 + 1\nIF(K, -b, 0)\nc5 = c5 + 1\n"},
        // A failed walk of family 1 tests the IF C it meets inside a branch.
        {"imbriquees", "IF(C, a)\nIF(C, b)\nc0 = c0 + 1\nELSEIF(A, h)\nc1 = c1 + 1\nENDIF(A)\n"
                       "ELSEIF(A, x = 2)\nIF(E, b)\nc2 = c2 + 1\nELSEIF(C, a)\nc3 = c3 + 1\nENDIF(B)\n"
                       "ELSE(A)\nc4 = c4 + 1\nENDIF(A)\n"},
        // Out of the chain: EXITIF, an EXITLOOP in a branch.
        {"sorties", "IF(C, a)\nc0 = c0 + 1\nEXITIF(A)\nc1 = c1 + 1\nELSEIF(A, x = 5)\nEXITLOOP(A)\n"
                    "ELSEIF(A, h)\nc2 = c2 + 1\nENDIF(A)\n"},
    };
    for (const auto& [nom, corps] : cas)
        EXPECT_GT(comparersisimple({enbouclesisimple(corps)}, nom), 0) << nom;
}

TEST_F(DifferentielSiSimples, LocalesEtMarchesQuiSortent)
{
    // Locals of a block tested, and a walk that stops on the block's ENDSUB
    // (no ENDIF after the IF that fails).
    const std::string blocs =
        "SUBROUTINE(1)\nIF(C, V1 = 2)\nr = r + 1\nELSEIF(A, -V1)\nr = r + 2\n"
        "ELSEIF(B, 0, V2)\nr = r + 4\nENDIF(A)\nIF(E, V1 > 3, V2)\nr = r + 8\nENDSUB(A)\n";
    EXPECT_EQ(comparersisimple({enbouclesisimple("CALL(A, 20, 1, x - 2, a)\n"), blocs}, "locales"), 2);
    // A walk that runs to the end of the main script, no ENDIF to stop it.
    EXPECT_GT(comparersisimple(
                  {enbouclesisimple("k = k + x\n") + "IF(C, k = 1)\nk = 2\nELSEIF(A, 0)\nk = 3\n"}, "fin"),
              0);
}

TEST_F(DifferentielSiSimples, VariableQuiChangeDeGenre)
{
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memchangegenre);
    const std::string corps = "w = a\ny = MEM(i)\n" + chaine("C", "A", "A", "A", {"x = 1", "0", "w", "h"}) +
                              chaine("E", "C", "", "B", {"w, a", "b"});
    for (const uint8_t genre : {3, 5, 8, 9}) {
        essais::genrenouveau = genre;
        EXPECT_GT(comparersisimple({"w = 0\n" + enbouclesisimple(corps)}, "genre " + std::to_string(genre)),
                  0);
    }
}

// The whole state at every watch, the same on both paths, whichever
// statement of the chain's loop the 65,536th is (the statements before the
// loop shift it).
TEST_F(DifferentielSiSimples, SurveillanceSurChaqueEnonce)
{
    // The string operation, run at every pass, keeps the loop out of the
    // passes: the run loop runs each statement.
    essaissi::surveillersurchaqueenonce(
        "",
        "i = 1\nLOOP(G, 1)\nx = MOD(i, 4)\ne = MOD(i, 3) - 1\nm$(C,1,VERT,f)\nIF(C, x = 0)\na = a + "
        "1\nELSEIF(A, e)\n"
        "b = b + 1\nELSEIF(A, x = 2)\nc = c + 1\nELSE(A)\nd = d + 1\nENDIF(A)\nENDLOOP(F, 70000, 1, i)\n",
        Vexo::Sorte::sisimple);
}

} // namespace
