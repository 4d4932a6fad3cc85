// An element compared with a plain operand or with another element, as the
// one number of an IF, a number of IF C and J, of RETURN G and of CALL G
// (`IF(J, t[V3] < cherche)`, `RETURN(G, 1, t[V3] = cherche)`,
// `IF(C, s >= g[i, 1], ...)`), leaves the same state from the decoded forms
// as from the bytes alone, after every statement: arrays of one and two
// indices, indices literal, named, local and past the array (negative,
// fractional, too large), elements NaN, -0 and infinite, every comparison,
// either side first, two elements compared, and a compared variable given
// another kind mid-run. RETURN C of an element alone or with one operator
// joined to its operand (`RETURN(C, t[V3] - cle)`) likewise.
#include <gtest/gtest.h>

#include "script/interpreter/essaissi.h"
#include "script/interpreter/vexo_appelsrapides.h"

namespace
{
namespace elementscompares
{

class DifferentielElementsCompares : public essaissi::Differentiel
{
};

class DifferentielElementsComparesGenres : public essais::EssaiSurveilleMem<2>
{
};

// t of 0 .. 9 and g of 0 .. 3 by 0 .. 2 filled (elements NaN, -0 and
// infinite among them), then `corps` in a loop of 14 passes over which i
// goes from -0.5 by halves (fractional every other pass, past g's rows at
// the end), b from -1 to 1, with V3 = i + 1 and w = 2 - b.
std::string enboucle(const std::string& corps)
{
    return "TABLE(A, t, 9)\nTABLE(A, g, 3, 2)\nj = 0\nLOOP(A, 10)\nt[j] = MOD(j * 7, 5) - 1\nj = j + 1\n"
           "ENDLOOP(A)\nj = 0\nLOOP(A, 12)\nr = FIX(j / 3)\nk = MOD(j, 3)\ng[r, k] = MOD(j * 5, 4) - 1\nj = "
           "j + 1\n"
           "ENDLOOP(A)\nt[4] = 0 / 0\nt[6] = 0 * -1\nt[8] = 1 / 0\ng[2, 1] = 0 / 0\n"
           "i = -0.5\nq = 0\nLOOP(A, 14)\nb = MOD(q, 3) - 1\nw = 2 - b\nV3 = i + 1\n" +
           corps + "i = i + 0.5\nq = q + 1\nENDLOOP(A)\n";
}

// Each comparison in turn in the test `test` (its `?` the operator).
std::vector<std::string> parcomparaison(const std::string& test)
{
    std::vector<std::string> tests;
    for (const char* op : {"=", "<>", "<", ">", "<=", ">="}) {
        std::string s = test;
        s.replace(s.find('?'), 1, op);
        tests.push_back(s);
    }
    return tests;
}

TEST_F(DifferentielElementsCompares, ElementsComparesDansIfEtRetours)
{
    const char* tests[] = {
        "t[V3] ? w",   "t[i] ? b",     "w ? t[V3]",      "b ? t[3]",        "t[V3] ? t[i]",
        "g[i, 1] ? w", "b ? g[V3, 2]", "g[i, b] ? t[i]", "t[2] ? g[1, V3]", "t[V3] ? 0",
        "t[V3] ? V3",  "V1 ? t[V3]",   "t[b] ? w",       "g[V3, 3] ? w",
    };
    // (each test as an IF alone, inside IF C with a number before and
    // after it, and as the condition of RETURN G and of CALL G into a
    // block that counts)
    const char* formes[] = {
        "IF(J, #)\nc = c + 1\n",
        "IF(C, q > 2, #, b < 2)\nc = c + 1\nENDIF(A)\n",
        "IF(D, q > 20, #)\nc = c + 3\nENDIF(A)\n",
        "CALL(A, 20, 1)\n",
        "CALL(G, 1, 2, #)\n",
    };
    const std::string blocs = "SUBROUTINE(1)\nRETURN(G, 1, #)\nc = c + 5\nENDSUB(A)\n"
                              "SUBROUTINE(2)\nc = c + 7\nENDSUB(A)\n";
    for (const char* test : tests)
        for (const std::string& t : parcomparaison(test))
            for (const char* forme : formes) {
                auto avec = [&t](std::string s) {
                    for (std::size_t p; (p = s.find('#')) != std::string::npos;)
                        s.replace(p, 1, t);
                    return s;
                };
                const std::string principal = enboucle(avec(forme));
                const std::string sous = avec(blocs);
                int compile = -1;
                EXPECT_EQ(essaisregards::deuxchemins({principal, sous}, compile), "") << forme << " " << t;
                EXPECT_EQ(compile, 0) << t;
            }
}

// The same tests, and an element with joined steps (`t[V3] * 2 - w`), as
// the one number of IF J in a block that a loop's CALL runs, whose
// statements the run loop reads one by one (the element read by its road
// of expressions of elements): the same state from the decoded forms as
// from the bytes alone after every statement.
TEST_F(DifferentielElementsCompares, ElementsComparesDansUnBlocAppele)
{
    std::vector<std::string> tests;
    for (const char* test : {"t[V3] ? w", "t[i] ? b", "t[b] ? w", "t[V3] ? 0", "t[2] ? V3", "t[V3] ? i"})
        for (const std::string& t : parcomparaison(test))
            tests.push_back(t);
    for (const char* t : {"t[V3] * 2 - w", "t[i] + 1", "t[b] - b", "t[V3]"})
        tests.push_back(t);
    for (const std::string& t : tests) {
        const std::string sous = "SUBROUTINE(1)\nn = n + 1\nRETURN(D, 4, V1, 5)\nV4 = V3\nIF(J, " + t +
                                 ")\nc = c + 1\nV2 = V2 + 1\nIF(J, " + t + ")\nc = c + 2\nENDSUB(A)\n";
        const std::string principal = enboucle("CALL(A, 20, 1, i, b, V3)\n");
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({principal, sous}, compile), "") << t;
        EXPECT_EQ(compile, 0) << t;
    }
}

// The compared variable w given another kind (a text, an array of
// numbers, of texts) by MEM(3) halfway through the loop, in an IF alone,
// in IF C, as RETURN G's number and as CALL G's: the same outcome, or the
// same error, on both paths.
TEST_F(DifferentielElementsComparesGenres, VariableDAutreGenre)
{
    const char* formes[] = {
        "IF(J, t[i] >= w)\nc = c + 1\n",
        "IF(C, q > 0, w < g[i, 1])\nc = c + 1\nENDIF(A)\n",
        "CALL(A, 20, 1)\n",
        "CALL(G, 1, 2, t[i] <> w)\n",
    };
    const std::string blocs = "SUBROUTINE(1)\nRETURN(G, 0, t[i] = w, w > t[V3])\nc = c + 5\nENDSUB(A)\n"
                              "SUBROUTINE(2)\nc = c + 7\nENDSUB(A)\n";
    std::vector<std::vector<std::string>> programmes;
    for (const char* forme : formes)
        programmes.push_back({"TABLE(A, t, 9)\nTABLE(A, g, 9, 2)\nt[2] = 1\ng[3, 1] = 4\nw = 1\ni = 0\n"
                              "LOOP(A, 8)\nIF(C, i = 4)\nx = MEM(3)\nENDIF(A)\nq = MOD(i, 2)\nV3 = i + 1\n" +
                                  std::string(forme) + "i = i + 1\nENDLOOP(A)\n",
                              blocs});
    essais::deuxcheminsgenres(
        programmes, [](const Vexo::Enonce&) { return false; }, essais::memchangegenre);
}

// An IF alone (and in a block a loop's CALL runs) whose number compares an
// element with a plain operand, the element's index or the compared
// operand being w, which MEM(3) gives another kind halfway through the
// loop, beside the shapes its road leaves to the general reading of
// elements (a step joined to the element, two elements, two indices): the
// same outcome, or the same error, on both paths.
TEST_F(DifferentielElementsComparesGenres, IndiceOuOperandeDAutreGenre)
{
    const char* tests[] = {
        "t[w] < b",      "t[w] >= 1",    "t[i] = w",    "2 <> t[w]",   "t[i] + w < 3",
        "t[V3] * 2 > w", "t[w] <= t[i]", "g[w, 1] > b", "t[V3] < 0.5",
    };
    std::vector<std::vector<std::string>> programmes;
    for (const char* test : tests) {
        const std::string si = std::string("IF(J, ") + test + ")\nc = c + 1\n";
        const std::string debut = "TABLE(A, t, 9)\nTABLE(A, g, 9, 2)\nt[2] = 1\nt[3] = 0 / 0\ng[3, 1] = 4\n"
                                  "w = 1\nc = 0\ni = 0\nLOOP(A, 8)\nIF(C, i = 4)\nx = MEM(3)\nENDIF(A)\n"
                                  "b = MOD(i, 3) - 1\nV3 = i + 1\n";
        programmes.push_back({debut + si + "i = i + 1\nENDLOOP(A)\n", "SUBROUTINE(1)\nENDSUB(A)\n"});
        programmes.push_back({debut + "CALL(A, 20, 1)\ni = i + 1\nENDLOOP(A)\n",
                              "SUBROUTINE(1)\nn = n + 1\nV3 = i - 1\n" + si + "ENDSUB(A)\n"});
    }
    essais::deuxcheminsgenres(
        programmes, [](const Vexo::Enonce&) { return false; }, essais::memchangegenre);
}

// RETURN C and RETURN G of either flag whose one number compares an element
// of one plain index with a plain operand, either side first, or two plain
// operands, as a block's first statement and after an assignment: the
// same state from the decoded forms as from the bytes alone (elements
// NaN, -0 and infinite, indices negative, fractional and past the array,
// every comparison), and each return of those shapes decoded to its road.
TEST_F(DifferentielElementsCompares, RetoursDUneComparaison)
{
    struct Cas {
        const char* test;
        bool route; // decoded to the road of one comparison
    };
    const Cas cas[] = {
        {"t[V3] ? w", true}, {"t[i] ? b", true},  {"w ? t[V3]", true}, {"b ? t[3]", true},
        {"t[b] ? w", true},  {"t[V3] ? 0", true}, {"0 ? t[i]", true},  {"w ? b", true},
        {"V3 ? i", true},    {"2 ? V3", true},    {"i ? 1", false},    {"t[V3] ? t[i]", false},
    };
    const char* retours[] = {"RETURN(C, #)", "RETURN(G, 1, #)", "RETURN(G, 0, #)"};
    for (const Cas& c : cas)
        for (const std::string& t : parcomparaison(c.test))
            for (const char* retour : retours) {
                std::string r = retour;
                r.replace(r.find('#'), 1, t);
                const std::string sous = "SUBROUTINE(1)\n" + r +
                                         "\nc = c + 5\nENDSUB(A)\nSUBROUTINE(2)\nV3 = i\n" + r +
                                         "\nc = c + 7\nENDSUB(A)\n";
                const std::string principal = enboucle("CALL(A, 20, 1)\nCALL(A, 20, 2)\n");
                int compile = -1;
                EXPECT_EQ(essaisregards::deuxchemins({principal, sous}, compile), "") << r;
                EXPECT_EQ(compile, 0) << r;
                const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
                ASSERT_NE(f, nullptr) << r;
                const auto routes =
                    std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
                        return e.sorte == Vexo::Sorte::retoursi && e.cible == Vexo::rapide::retourcompareseul;
                    });
                EXPECT_EQ(routes, c.route ? 2 : 0) << r;
            }
}

// RETURN C whose one number is an element of one plain index alone or with
// one operator joined to a literal, a variable or a local (`t[V3] - w`),
// as a block's first statement and after an assignment: the same state
// from the decoded forms as from the bytes alone (elements NaN, -0 and
// infinite, indices negative, fractional and past the array, values that
// come to exactly 0 and near it), each decoded to its road.
TEST_F(DifferentielElementsCompares, RetoursDUnElement)
{
    const char* nombres[] = {
        "t[V3] - w", "t[i] + b", "t[V3] * b", "t[i] / w",  "t[b] - 1",   "t[V3] + V3",
        "t[i]",      "t[3] - 2", "t[i] - i",  "t[V3] / 0", "t[i] * 0.5", "t[i] - 0.25",
    };
    for (const char* nombre : nombres) {
        const std::string r = std::string("RETURN(C, ") + nombre + ")";
        const std::string sous = "SUBROUTINE(1)\n" + r + "\nc = c + 5\nENDSUB(A)\nSUBROUTINE(2)\nV3 = i\n" +
                                 r + "\nc = c + 7\nENDSUB(A)\n";
        const std::string principal = enboucle("CALL(A, 20, 1)\nCALL(A, 20, 2)\n");
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({principal, sous}, compile), "") << r;
        EXPECT_EQ(compile, 0) << r;
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
        ASSERT_NE(f, nullptr) << r;
        const auto routes = std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::retoursi && e.cible == Vexo::rapide::retourcompareseul &&
                   e.court == Vexo::rapide::retourelementjoint;
        });
        EXPECT_EQ(routes, 2) << r;
    }
}

// The compared variable w given another kind by MEM(3) halfway through the
// loop, as the one number of RETURN C and G, beside the element and beside
// another plain operand, and joined to an element by an operator: the same outcome, or the same error, on
// both paths, those returns decoded to their road.
TEST_F(DifferentielElementsComparesGenres, RetoursDUneComparaisonDAutreGenre)
{
    const char* retours[] = {"RETURN(C, t[i] >= w)", "RETURN(G, 1, w < t[V3])", "RETURN(G, 0, w <> i)",
                             "RETURN(C, i = w)", "RETURN(C, t[i] - w)"};
    std::vector<std::vector<std::string>> programmes;
    for (const char* retour : retours)
        programmes.push_back({"TABLE(A, t, 9)\nt[2] = 1\nw = 1\ni = 0\n"
                              "LOOP(A, 8)\nIF(C, i = 4)\nx = MEM(3)\nENDIF(A)\nV3 = i + 1\n"
                              "CALL(A, 20, 1)\ni = i + 1\nENDLOOP(A)\n",
                              "SUBROUTINE(1)\n" + std::string(retour) + "\nc = c + 5\nENDSUB(A)\n"});
    const int marques = essais::deuxcheminsgenres(
        programmes,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::retoursi && e.cible == Vexo::rapide::retourcompareseul;
        },
        essais::memchangegenre);
    EXPECT_GT(marques, 0);
}

// Which returns the decoder gives the road of one comparison, and the
// outcomes it marks (of the first operand against the second): an element
// of one plain index against a plain operand, either side first, two plain
// operands, as RETURN C's one number or RETURN G's one after its flag;
// RETURN C's one element alone or with one operator joined to its operand
// (retourelementjoint); no other shape.
TEST_F(DifferentielElementsComparesGenres, RetoursDUneComparaisonMarques)
{
    struct Cas {
        const char* retour;
        bool route;    // decoded to the road of one comparison
        uint8_t court; // then its Enonce::court
    };
    const bool seul = true, aucun = false;
    const uint8_t apres = Vexo::rapide::retourelementapres, plats = Vexo::rapide::retourcotesplats,
                  litteral = Vexo::rapide::retourelementlitteral, joint = Vexo::rapide::retourelementjoint;
    const Cas cas[] = {
        {"RETURN(G, 1, t[V3] = w)", seul, 2},
        {"RETURN(G, 0, t[i] <> V3)", seul, 1 | 4 | 8},
        {"RETURN(C, t[3] < w)", seul, 1},
        {"RETURN(C, t[i] >= 0)", seul, 2 | 4 | litteral},
        {"RETURN(G, 1, t[V3] <> 2)", seul, 1 | 4 | 8 | litteral},
        {"RETURN(G, 1, w < t[V3])", seul, 1 | apres},
        {"RETURN(C, 0 <= t[i])", seul, 1 | 2 | apres},
        {"RETURN(G, 1, V3 > t[2])", seul, 4 | apres},
        {"RETURN(C, w > i)", seul, 4 | plats},
        {"RETURN(G, 1, 2 <= V3)", seul, 1 | 2 | plats},
        {"RETURN(G, 1, t[i] < 3, w)", aucun, 0},
        {"RETURN(G, 1, w, t[i] < 3)", aucun, 0},
        {"RETURN(C, g[i, 1] < w)", aucun, 0},
        {"RETURN(C, t[V3] < t[i])", aucun, 0},
        {"RETURN(G, 1, t[i] + 1 < w)", aucun, 0},
        {"RETURN(G, 1, t[i] < w + 1)", aucun, 0},
        {"RETURN(C, t[i] < -w)", aucun, 0},
        {"RETURN(C, t[i])", seul, joint},
        {"RETURN(C, t[V3] - w)", seul, joint},
        {"RETURN(C, t[i] * 2)", seul, joint},
        {"RETURN(C, t[2] / V3)", seul, joint},
        {"RETURN(G, 1, t[i] - w)", aucun, 0},
        {"RETURN(C, w - t[i])", aucun, 0},
        {"RETURN(C, t[i] - w - 1)", aucun, 0},
        {"RETURN(C, MOD(t[i], 3))", aucun, 0},
        {"RETURN(C, g[i, 1] - w)", aucun, 0},
        {"RETURN(D, 2, t[i], w)", aucun, 0},
    };
    for (const Cas& c : cas) {
        ASSERT_EQ(essais::compiler({"TABLE(A, t, 9)\nTABLE(A, g, 3, 2)\nw = 1\ni = 2\nV3 = 1\n" +
                                        std::string(c.retour) + "\n",
                                    "SUBROUTINE(2)\nc = 1\nENDSUB(A)\n"}),
                  0)
            << c.retour;
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
        ASSERT_NE(f, nullptr);
        const Vexo::Enonce& e = f->enonces[f->enonces.size() - 2];
        ASSERT_EQ(e.sorte, Vexo::Sorte::retoursi) << c.retour;
        EXPECT_EQ(e.cible == Vexo::rapide::retourcompareseul, c.route) << c.retour;
        if (c.route) {
            EXPECT_EQ(e.aux, 0) << c.retour;
            EXPECT_EQ(e.court, c.court) << c.retour;
        }
    }
}

} // namespace elementscompares
} // namespace
