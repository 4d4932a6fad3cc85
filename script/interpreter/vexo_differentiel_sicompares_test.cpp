// IF chains whose numbers are worked out with elements and functions
// (elements of one and two worked-out indices, ABS, MOD by a literal, MAX,
// nested calls, two sides compared by every operator) leave the same state
// from the decoded forms as from the bytes alone, after every statement:
// both families of ELSEIF chains, IF C and D of two and three numbers,
// locals, an index out of its array (on the first number or on a later one
// whose statement does not hold already), a tested variable that becomes a
// text or an array mid-run, and the watch falling on each statement of a
// loop of such a chain in turn.
#include <gtest/gtest.h>

#include "script/interpreter/essaissi.h"

namespace
{
namespace sicompares
{

using essaissi::chaine;

class DifferentielSiCompares : public essaissi::Differentiel
{
};

// Both paths, every statement watched; answers how many IF statements the
// decoded run held as chains whose steps are run in one routine.
int comparer(const std::vector<std::string>& scripts, const std::string& nom)
{
    return essaissi::comparer(scripts, nom, Vexo::Sorte::sicompare);
}

// A table t of 10 and a grid g of 5 by 5 filled, then a loop of 14 passes
// whose numbers a (0, 1), b (-1 .. 1), h (0 .. 1.5, by halves), x (0 .. 5),
// y (0 .. 4) and k (0 .. 6) change from pass to pass, around `corps`.
std::string enboucle(const std::string& corps)
{
    return "TABLE(A, t, 9)\nTABLE(A, g, 4, 4)\nj = 0\nLOOP(G, 0)\nt[j] = MOD(j * 3, 4)\nENDLOOP(F, 9, 1, j)\n"
           "j = 0\nLOOP(G, 0)\nq = 0\nLOOP(G, 0)\ng[j, q] = MOD(j * q + j, 3)\nENDLOOP(F, 4, 1, q)\n"
           "ENDLOOP(F, 4, 1, j)\ni = 0\nLOOP(A, 14)\ni = i + 1\na = MOD(i, 2)\nb = MOD(i, 3) - 1\n"
           "h = MOD(i, 4) / 2\nx = MOD(i, 6)\ny = MOD(i * 3, 5)\nk = MOD(i, 7)\n" +
           corps + "ENDLOOP(A)\n";
}

// The numbers of every shape tested: elements of a plain and of a
// worked-out index, of two indices, functions of one number, remainders,
// nested calls, two elements compared, every comparison (every index in
// its array at every pass).
const std::vector<std::string>& essais()
{
    static const std::vector<std::string> t = {
        "t[k] <> 0",
        "ABS(b - x) >= 3",
        "MOD(i, 3) <> 1",
        "t[k + 1] = 3",
        "g[4 - y, a + b + 1] > 1",
        "g[y, b + 1] < g[a, y]",
        "MAX(x, y) <= 3",
        "ABS(MOD(i, 7) - 3) = 2",
        "t[x] * 2 > y",
        "g[a + 1, b + 1] >= a",
        "-t[y] < -1",
        "SGN(b) + t[k] <> x",
    };
    return t;
}

TEST_F(DifferentielSiCompares, ChainesDeToutesFormes)
{
    // Each line of the table of shapes, one to four in a chain, through
    // both families, and as two and three numbers of IF C (every one) and
    // IF D (one at least).
    const std::vector<std::string>& tests = essais();
    int decodees = 0, attendues = 0;
    for (std::size_t n = 1; n <= 4; ++n) {
        for (std::size_t depart = 0; depart < tests.size(); depart += 2) {
            std::vector<std::string> t;
            for (std::size_t k = 0; k < n; ++k)
                t.push_back(tests[(depart + k) % tests.size()]);
            const std::string nom = std::to_string(n) + "/" + std::to_string(depart);
            decodees += comparer({enboucle(chaine("C", "A", "A", "A", t))}, "famille 1 " + nom);
            decodees += comparer({enboucle(chaine("E", "C", "B", "B", t))}, "famille 2 " + nom);
            attendues += n > 1 ? 2 : 0;
            if (n < 2)
                continue;
            std::string tous = t[0], un = t[0];
            for (std::size_t k = 1; k < n && k < 3; ++k) {
                tous += ", " + t[k];
                un += ", " + t[k];
            }
            decodees += comparer({enboucle("IF(C, " + tous + ")\nc0 = c0 + 1\nENDIF(A)\nIF(D, " + un +
                                           ")\nc1 = c1 + 1\nELSE(B)\nc2 = c2 + 1\nENDIF(B)\n")},
                                 "C et D " + nom);
            attendues += 2;
        }
    }
    EXPECT_EQ(decodees, attendues);
}

TEST_F(DifferentielSiCompares, LocalesEtElementsRefuses)
{
    // Locals as operands of functions and remainders in a block's chain.
    const std::string blocs =
        "SUBROUTINE(1)\nIF(C, ABS(V2 - V1) < 4, MOD(V1, 3) <> V2)\nr = r + 1\n"
        "ELSEIF(A, MAX(V1, V2 * 2) = 4)\nr = r + 2\nELSE(A)\nr = r + 4\nENDIF(A)\nENDSUB(A)\n";
    EXPECT_EQ(comparer({enboucle("CALL(A, 20, 1, x + 1, y)\n"), blocs}, "locales"), 1);
    // An index out of its array for some passes, negative, past the bound,
    // of either index of the grid: both runs stop at the same statement,
    // also when the number refused comes after one that decides the IF
    // already (every number is read), and when it is an ELSEIF's.
    const std::pair<const char*, std::string> cas[] = {
        {"passe la borne", "IF(C, t[x + 5] > 1, a)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"negatif", "IF(D, b, t[b] = 0)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"apres un nombre qui decide", "IF(C, 0, t[k + 5] > 1)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"un qui tient deja", "IF(D, 1, g[x, y + 1] > 1)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"sinon", "IF(E, t[k] > 2)\nc0 = c0 + 1\nELSEIF(C, g[k - 2, 0] = 1)\nc1 = c1 + 1\nENDIF(B)\n"},
        {"fraction", "IF(C, t[h * 3] >= 0, MOD(i, 2) = 1)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"grille fraction et negatif", "IF(C, g[h * 3, b + a] >= 0, 1)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"infini et NaN", "IF(D, 0, g[x / b, 1] > 0, t[x / b] < 2)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"premier indice apres la borne", "IF(D, a, g[x, 0] >= 0)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"derniers", "IF(C, g[4, y] + t[9] >= 0, g[y, 4] < 9)\nc0 = c0 + 1\nENDIF(A)\n"},
    };
    for (const auto& [nom, corps] : cas)
        EXPECT_EQ(comparer({enboucle(corps)}, nom), 1) << nom;
}

TEST_F(DifferentielSiCompares, VariableQuiChangeDeGenre)
{
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memchangegenre);
    // w read as an operand, as an index and in a function, by the IF and
    // by an ELSEIF its walk tests: the first statement to read it once it
    // holds no number (the bytes stop the run there).
    const std::string corps[] = {
        chaine("C", "A", "A", "A", {"t[k] = 9", "t[w] > 1", "ABS(w) < 2"}),
        chaine("E", "C", "", "B", {"g[w, 1] > b, a", "MOD(w, 3) = y"}),
        "IF(C, t[k] > 0, w <= y, ABS(x) > 1)\nc9 = c9 + 1\nENDIF(A)\n",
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
TEST_F(DifferentielSiCompares, SurveillanceSurChaqueEnonce)
{
    // The string operation, run at every pass, keeps the loop out of the
    // passes: the run loop runs each statement.
    essaissi::surveillersurchaqueenonce(
        "TABLE(A, t, 9)\nTABLE(A, g, 4, 4)\nt[2] = 3\ng[1, 2] = 1\n",
        "i = 1\nLOOP(G, 1)\nx = MOD(i, 4)\ny = MOD(i, 3)\nm$(C,1,VERT,f)\n"
        "IF(C, t[x] > 0, ABS(y - 2) >= 1)\na = a + 1\nELSEIF(A, g[y, x] = MOD(i, 2))\nb = b + 1\n"
        "ELSEIF(B, t[x + 1] = y, MAX(x, y) < 2)\nc = c + 1\nELSE(A)\nd = d + 1\nENDIF(A)\n"
        "ENDLOOP(F, 70000, 1, i)\n",
        Vexo::Sorte::sicompare);
}

} // namespace sicompares
} // namespace
