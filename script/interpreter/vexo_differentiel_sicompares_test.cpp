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
#include "script/interpreter/vexo_sicompares.h"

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

// The IF statements of scripts 10 and 20 of the kind sicompare whose
// numbers, and those of the statements their walks test, are worked out
// once into their operands (read without their steps).
int calculees()
{
    int n = 0;
    for (const int script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        if (!f)
            continue;
        for (const Vexo::Enonce& e : f->enonces)
            n += Vexo::rapide::calculee(*f, e);
    }
    return n;
}

TEST_F(DifferentielSiCompares, NombresCalculesUneFois)
{
    // Chains whose every number is an element of one or two indices of a
    // plain operand with a literal added or taken away or not, a plain
    // operand, ABS or MOD by a literal of one of those, alone (its truth:
    // h is 0.5 at some passes) or compared with a literal or with another
    // one by every comparison; u is infinite or NaN at some passes. The
    // same elements read again by the ELSEIFs, other elements of the same
    // grid, a family 2 over neighbouring elements of a grid's row.
    const std::pair<const char*, std::string> cas[] = {
        {"famille de la grille",
         chaine("E", "C", "B", "B", {"g[a, y] > g[a, y + 1]", "g[a, y] = g[a, y + 1]"})},
        {"famille 1 des memes elements",
         chaine("C", "A", "A", "A", {"t[k] > 2", "t[k] = 1", "t[k + 1] < t[k]", "t[x] <> t[k]"})},
        {"trois nombres de chaque genre",
         "IF(C, t[k] <> 0, ABS(b) >= 1, MOD(i, 3) <> 1)\nc0 = c0 + 1\nENDIF(A)\n"
         "IF(D, t[k] = 3, x <= 2, MOD(i, 7) = 0)\nc1 = c1 + 1\nELSE(B)\nc2 = c2 + 1\nENDIF(B)\n"
         "IF(C, t[k] <> 0, x <= 2)\nc3 = c3 + 1\nENDIF(A)\n"},
        {"seuls",
         chaine("C", "B", "A", "A", {"t[k]", "ABS(h - 1)", "h", "ABS(b)", "MOD(i, 4), g[b + 1, y]"})},
        {"deux cotes", chaine("E", "C", "B", "B",
                              {"t[k] < g[a, y]", "x >= t[y]", "g[y, b + 1] <> t[k]", "ABS(t[x]) > MOD(i, 5)",
                               "MOD(g[a, y], 2) = a", "g[4, y] <= g[y, 4]"})},
        {"litteraux",
         chaine("C", "A", "A", "A", {"g[2, 3] > 0", "t[3] >= 1", "ABS(-2) = 2", "t[x - 0] > 5"})},
        {"infini et NaN", "u = a / b\nIF(C, ABS(u) <> 3, t[k] >= 0)\nc9 = c9 + 1\nENDIF(A)\n" +
                              chaine("C", "A", "A", "A",
                                     {"t[k] = u", "t[k] <> u", "u < t[k]", "u = u", "ABS(u) >= t[x]", "u"})},
        {"plusieurs de la grille",
         chaine("D", "B", "A", "A", {"g[a, y] = 1, g[y, a] = 1, g[b + 1, y] = 2", "g[y, 0] > g[0, y]"})},
        {"grille refaite a chaque passe",
         "TABLE(A, g, 2 + a * 2, 4)\ng[a, y] = i\n" +
             chaine("E", "C", "B", "B", {"g[a, y] > g[1, y]", "g[a, y] = g[1, y]", "g[0, y] < 3"})},
        // Two grids, each element of its own (its head read for it alone)
        // or two of one, indices with a literal taken away down to -0.5
        // (element 0).
        {"deux grilles et litteraux otes",
         "TABLE(A, e, 5, 4)\ne[x, y] = k - 3\n" +
             chaine("C", "A", "A", "A",
                    {"e[x, y] < 0, g[y, h - 0.5] >= 0", "e[x - 0.5, y] <> e[x, y]",
                     "t[k - 0.5] > e[x, y - 0.5]", "g[a, y - 0] = e[x, b + 1], ABS(x - 2) < 2"})},
        // The last number names no place: the place that an earlier one
        // named is left.
        {"le dernier ne nomme rien", "IF(C, x > 1, ABS(-2) = 2)\nc0 = c0 + 1\nENDIF(A)\n"
                                     "IF(D, t[k] = 9, g[y, a] = 7, ABS(-1) < 0)\nc1 = c1 + 1\nENDIF(A)\n"},
    };
    for (const auto& [nom, corps] : cas) {
        comparer({enboucle(corps)}, nom);
        EXPECT_GE(calculees(), 1) << nom;
        EXPECT_EQ(calculees(), essaissi::decodees(Vexo::Sorte::sicompare)) << nom;
    }
    // Locals, in a called block's chain.
    const std::string blocs =
        "SUBROUTINE(1)\nIF(C, t[V1 + 1] > V2, ABS(V2) < 4, MOD(V1, 3) <> 1)\nr = r + 1\n"
        "ELSEIF(A, g[V1, V2] = 1, g[V2, V1 - 1] >= V1)\nr = r + 2\nELSE(A)\nr = r + 4\n"
        "ENDIF(A)\nENDSUB(A)\n";
    EXPECT_EQ(comparer({enboucle("CALL(A, 20, 1, MOD(i, 4) + 1, y)\n"), blocs}, "locales"), 1);
    EXPECT_EQ(calculees(), 1);
}

TEST_F(DifferentielSiCompares, NombresCalculesRefuses)
{
    // An index refused on a later element of an array whose head was read
    // already, on an element read again by an ELSEIF, past either bound,
    // negative, infinite or NaN, and fractional ones (truncated): both runs
    // stop at the same statement.
    const std::pair<const char*, std::string> cas[] = {
        {"second element de la grille", chaine("E", "C", "B", "B", {"g[b + 1, y] > g[b + 1, y + 1]", "a"})},
        {"premier indice", chaine("E", "C", "B", "B", {"g[y, 0] > g[x, 0]", "g[x, 0] = 0"})},
        {"negatif", "IF(C, g[a, y] >= 0, g[b, y] >= 0)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"fraction", "IF(C, g[a, 1] >= 0, g[h, 1] >= 0, t[h] > 0)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"infini et NaN", "u = x / b\nIF(D, 1, g[0, u] >= 0)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"un de plus", "IF(C, t[k + 4] >= 0, MOD(i, 2) = 1)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"sinon", chaine("C", "A", "", "A", {"t[k] > 5", "t[k] = 0", "t[y - 1] >= 0"})},
        {"litteral ote sous zero", "IF(C, g[a, y] >= 0, g[y, h - 1] >= 0)\nc0 = c0 + 1\nENDIF(A)\n"},
        {"litteral ote d'une fraction", "IF(D, a, t[k - 1.5] > 0)\nc0 = c0 + 1\nENDIF(A)\n"},
    };
    for (const auto& [nom, corps] : cas) {
        EXPECT_EQ(comparer({enboucle(corps)}, nom), 1) << nom;
        EXPECT_EQ(calculees(), 1) << nom;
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

TEST_F(DifferentielSiCompares, SurveillanceDesNombresCalcules)
{
    // A family 2 over neighbouring elements of a grid's row, its numbers
    // worked out once.
    essaissi::surveillersurchaqueenonce(
        "TABLE(A, g, 4, 4)\ng[1, 2] = 1\ng[2, 2] = 3\n",
        "i = 1\nLOOP(G, 1)\nx = MOD(i, 4)\ny = MOD(i, 3)\nm$(C,1,VERT,f)\n"
        "IF(E, g[x, y] > g[x, y + 1])\na = a + 1\nELSEIF(C, g[x, y] = g[x, y + 1], ABS(y - 1) < 1)\n"
        "b = b + 1\nELSE(B)\nd = d + g[x + 1, y]\nENDIF(B)\nENDLOOP(F, 70000, 1, i)\n",
        Vexo::Sorte::sicompare);
    EXPECT_EQ(calculees(), 1);
}

} // namespace sicompares
} // namespace
