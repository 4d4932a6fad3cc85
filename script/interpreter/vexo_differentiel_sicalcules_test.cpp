// IF chains of short worked-out numbers (two variables compared, a remainder
// compared with a literal, sums and products compared, several numbers in
// one statement) leave the same state from the decoded forms as from the
// bytes alone, after every statement: both families of ELSEIF chains of
// every length, IF A sections, IF H to K, nested IFs that a failed walk
// tests, jumps out of the chain, locals compared, infinities and NaN from a
// division by zero, a tested variable that becomes a text or an array
// mid-run, an element refused in a test of the chain; and the watch falling
// on each statement of a loop of such a chain in turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaissi.h"

namespace
{

using essaissi::chaine;

class DifferentielSiCalcules : public essaissi::Differentiel
{
};

// Both paths, every statement watched; answers how many IF statements the
// decoded run held as chains of worked-out numbers.
int comparer(const std::vector<std::string>& scripts, const std::string& nom)
{
    return essaissi::comparer(scripts, nom, Vexo::Sorte::sicalcule);
}

// A loop of 12 passes whose numbers a (0, 1), b (-1 .. 1), h (0 .. 1.5, by
// halves), x (0 .. 5) and y (0 .. 4) change from pass to pass, around
// `corps`.
std::string enboucle(const std::string& corps)
{
    return "i = 0\nLOOP(A, 12)\ni = i + 1\na = MOD(i, 2)\nb = MOD(i, 3) - 1\nh = MOD(i, 4) / 2\nx = MOD(i, "
           "6)\ny = MOD(i * 3, 5)\n" +
           corps + "ENDLOOP(A)\n";
}

TEST_F(DifferentielSiCalcules, ChainesDeToutesLongueurs)
{
    // The numbers tested, in turn: two variables compared, each comparison,
    // a remainder, sums, products and quotients on either side (x / b is
    // infinite or NaN when b is 0), a chain not compared, one plain number.
    const std::vector<std::string> tests = {"x > y", "MOD(i, 5) = 1", "x + y > 6",      "x = y",
                                            "h",     "a + b < x",     "x * 2 >= y + 1", "x / b <> y",
                                            "y - x", "2 * y <= x",    "x / b < y - 9",  "x - 3 * b"};
    int decodees = 0, attendues = 0;
    for (std::size_t n = 1; n <= 5; ++n) {
        for (std::size_t depart = 0; depart < tests.size(); depart += 3) {
            std::vector<std::string> t;
            for (std::size_t k = 0; k < n; ++k)
                t.push_back(tests[(depart + k) % tests.size()]);
            const std::string nom = std::to_string(n) + "/" + std::to_string(depart);
            decodees += comparer({enboucle(chaine("C", "A", "A", "A", t))}, "famille 1 " + nom);
            decodees += comparer({enboucle(chaine("C", "A", "", "A", t))}, "sans ELSE " + nom);
            decodees += comparer({enboucle(chaine("E", "C", "B", "B", t))}, "famille 2 " + nom);
            decodees += comparer({enboucle(chaine("E", "C", "B", "C", t))}, "ENDIF C " + nom);
            // An IF with no ELSEIF tests nothing on its walk (siunique).
            attendues += n > 1 ? 4 : 0;
        }
    }
    EXPECT_EQ(decodees, attendues);
}

TEST_F(DifferentielSiCalcules, LettresEtNombresMultiples)
{
    const std::pair<const char*, std::string> cas[] = {
        // Every number (C, E, ELSEIF A, C) or one at least (D, F, ELSEIF B, D).
        {"tous et un", chaine("D", "B", "A", "A", {"x > y, a + b > 1", "h, x * 2 = y", "y > x, a"}) +
                           chaine("C", "A", "A", "A", {"x >= y, b", "1, MOD(x, 4) < 3, h", "-b, y - x"}) +
                           chaine("F", "D", "B", "B", {"0, x + a = y", "x = 0, y * x = 5"})},
        // Several numbers with no ELSEIF: the IF alone.
        {"seul", "IF(C, x > y, y > 0)\nc0 = c0 + 1\nENDIF(A)\nIF(F, x = y, a + b <> 0)\nc1 = c1 + 1\n"
                 "ELSE(B)\nc2 = c2 + 1\nENDIF(B)\n"},
        // Sections: a failed IF A or B tests the next IF A or B, up to ENDIF C.
        {"sections", "IF(A, x > y)\nc0 = c0 + 1\nIF(B, b, x + y = 2)\nc1 = c1 + 1\nIF(A, h, x > 2 * y)\n"
                     "c2 = c2 + 1\nENDIF(C)\nk = k + 1\n"},
        // H, I: on at the next IF, ELSE, ELSEIF or ENDIF; J, K: one statement.
        {"H a K", "IF(H, x < y)\nc0 = c0 + 1\nELSE(A)\nc1 = c1 + 1\nENDIF(A)\nIF(I, b, h + a > 1)\n"
                  "c2 = c2 + 1\nIF(C, 0)\nc3 = c3 + 1\nENDIF(A)\nIF(J, x = y)\nc4 = c4 + 1\n"
                  "IF(K, -b, y * 2 < x)\nc5 = c5 + 1\n"},
        // A failed walk of family 1 tests the IF C it meets inside a branch.
        {"imbriquees", "IF(C, x > y)\nIF(C, b, y < 2)\nc0 = c0 + 1\nELSEIF(A, h + b > 0)\nc1 = c1 + 1\n"
                       "ENDIF(A)\nELSEIF(A, x + y = 2)\nIF(E, b)\nc2 = c2 + 1\nELSEIF(C, a * 3 > x)\n"
                       "c3 = c3 + 1\nENDIF(B)\nELSE(A)\nc4 = c4 + 1\nENDIF(A)\n"},
        // Out of the chain: EXITIF, an EXITLOOP in a branch.
        {"sorties", "IF(C, x < y)\nc0 = c0 + 1\nEXITIF(A)\nc1 = c1 + 1\nELSEIF(A, x + 1 = 6)\nEXITLOOP(A)\n"
                    "ELSEIF(A, h * 2 > y)\nc2 = c2 + 1\nENDIF(A)\n"},
    };
    for (const auto& [nom, corps] : cas)
        EXPECT_GT(comparer({enboucle(corps)}, nom), 0) << nom;
}

TEST_F(DifferentielSiCalcules, LocalesEtMarchesQuiSortent)
{
    // Locals of a block compared, and a walk that stops on the block's
    // ENDSUB (no ENDIF after the IF that fails).
    const std::string blocs =
        "SUBROUTINE(1)\nIF(C, V1 > V2)\nr = r + 1\nELSEIF(A, V1 + V2 = 3)\nr = r + 2\n"
        "ELSEIF(B, 0, V2 * 2 < V1)\nr = r + 4\nENDIF(A)\nIF(E, V1 > 3, V2 = V1)\nr = r + 8\nENDSUB(A)\n";
    EXPECT_EQ(comparer({enboucle("CALL(A, 20, 1, x - 2, a + y)\n"), blocs}, "locales"), 2);
    // A walk that runs to the end of the main script, no ENDIF to stop it.
    EXPECT_GT(
        comparer({enboucle("k = k + x\n") + "IF(C, k > x)\nk = 2\nELSEIF(A, k + x = 1)\nk = 3\n"}, "fin"), 0);
}

// A test of the chain that reads an element refused for some passes (the
// bytes stop the run there), or that calls a function: the chain is left to
// the general reader, and both paths agree. Chains right after statements
// that read elements.
TEST_F(DifferentielSiCalcules, TestsQuiEchappent)
{
    const std::pair<const char*, std::string> cas[] = {
        {"element refuse", "IF(C, x > y)\nc0 = c0 + 1\nELSEIF(A, t[x] > 1)\nc1 = c1 + 1\nENDIF(A)\n"},
        {"element calcule",
         "t[1] = 2\nIF(C, x > y)\nc0 = c0 + 1\nELSEIF(A, t[x - 2] * 2 > 3)\nc1 = c1 + 1\nENDIF(A)\n"},
        {"fonction", "IF(C, x > y)\nc0 = c0 + 1\nELSEIF(A, ABS(b) > a)\nc1 = c1 + 1\nENDIF(A)\n"},
    };
    for (const auto& [nom, corps] : cas)
        EXPECT_EQ(comparer({"TABLE(A, t, 3)\n" + enboucle(corps)}, nom), 0) << nom;
    // An element and a text element read just before a chain: what the
    // evaluator leaves of them, which the chain's expressions clear.
    const std::string avant = "TABLE(A, t, 3)\nTABLE(A, u$, 3)\nu$[1](X,vert)\n";
    EXPECT_EQ(
        comparer({avant + enboucle("k = t[a + 1]\nIF(C, x > y, a + b >= 0)\nc0 = c0 + 1\n"
                                   "ELSEIF(A, y - x)\nc1 = c1 + 1\nENDIF(A)\nu$[a](C,0,vert,e)\n"
                                   "IF(E, x * 2 < y, 1)\nc2 = c2 + 1\nELSEIF(C, x + 1 = y)\nENDIF(B)\n")},
                 "apres des elements"),
        2);
}

TEST_F(DifferentielSiCalcules, VariableQuiChangeDeGenre)
{
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memchangegenre);
    // w read first on the left or on the right of a comparison, in a chain
    // (by its IF or by an ELSEIF its walk tests) and in an IF of one number
    // alone: the first statement to read it once it holds no number (the
    // bytes stop the run there).
    const std::string corps[] = {
        chaine("C", "A", "A", "A", {"x = y + 9", "x > w", "y + w < 2", "h"}),
        chaine("E", "C", "", "B", {"w - 1 > b, a", "x * 2 = w"}),
        chaine("D", "B", "", "A", {"w > x, 0", "h"}),
        chaine("C", "A", "", "A", {"x = 9", "w * 2 >= y"}),
        "IF(C, y < w)\nc9 = c9 + 1\nENDIF(A)\n",
        "IF(C, w + 1 >= y)\nc9 = c9 + 2\nENDIF(A)\n",
    };
    for (const std::string& c : corps) {
        for (const uint8_t genre : {3, 5, 8, 9}) {
            essais::genrenouveau = genre;
            comparer({"w = 0\n" + enboucle("w = a\nz = MEM(i)\n" + c)}, "genre " + std::to_string(genre) + c);
        }
    }
}

// The whole state at every watch, the same on both paths, whichever
// statement of the chain's loop the 65,536th is (the statements before the
// loop shift it).
TEST_F(DifferentielSiCalcules, SurveillanceSurChaqueEnonce)
{
    // The string operation, run at every pass, keeps the loop out of the
    // passes: the run loop runs each statement.
    essaissi::surveillersurchaqueenonce(
        "",
        "i = 1\nLOOP(G, 1)\nx = MOD(i, 4)\ny = MOD(i, 3)\nm$(C,1,VERT,f)\nIF(C, x > y)\na = a + "
        "1\nELSEIF(A, x + y = 3)\nb = b + 1\nELSEIF(B, x = y, x * 2 < y)\nc = c + 1\nELSE(A)\n"
        "d = d + 1\nENDIF(A)\nENDLOOP(F, 70000, 1, i)\n",
        Vexo::Sorte::sicalcule);
}

} // namespace
