// An element compared with a plain operand or with another element, as the
// one number of an IF, a number of IF C and J, of RETURN G and of CALL G
// (`IF(J, t[V3] < cherche)`, `RETURN(G, 1, t[V3] = cherche)`,
// `IF(C, s >= g[i, 1], ...)`), leaves the same state from the decoded forms
// as from the bytes alone, after every statement: arrays of one and two
// indices, indices literal, named, local and past the array (negative,
// fractional, too large), elements NaN, -0 and infinite, every comparison,
// either side first, two elements compared, and a compared variable given
// another kind mid-run.
#include <gtest/gtest.h>

#include "script/interpreter/essaissi.h"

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

} // namespace elementscompares
} // namespace
