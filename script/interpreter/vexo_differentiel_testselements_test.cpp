// IF of several numbers that compare array elements with literals
// (`IF(C, g[u, v] = 1, t[v] < 0)`) in loops the passes run, each number
// tested by a move of its own from the array's head held while the passes
// run (Mouvement::testelement, testelement2), leave the same state from
// their decoded forms as from the bytes alone: every comparison, IF C, J
// and D, indices named variables and locals, in the arrays, past them,
// negative, fractional and NaN, elements NaN, -0 and infinite, an array
// made again between two loops, an index variable whose kind changes, and
// the watch on every statement. Each case asserts that the decoded run
// tests its numbers so.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

class DifferentielTestsElements : public essais::EssaiSurveilleMem<2>
{
};

// The moves of the sort given of the loop of script `script` that holds
// most of them (a loop inside another has its moves in the outer loop's
// as well).
long mouvements(int script, Vexo::Mouvement sorte)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    if (f == nullptr)
        return -1;
    long plus = 0;
    for (std::size_t c = 0; c < f->corps.size(); ++c) {
        const auto debut = f->mouvements.begin() + f->corps[c].mouvements;
        const auto fin = c + 1 < f->corps.size() ? f->mouvements.begin() + f->corps[c + 1].mouvements
                                                 : f->mouvements.end();
        plus = std::max<long>(
            plus, std::count_if(debut, fin, [&](const Vexo::MouvementCorps& g) { return g.sorte == sorte; }));
    }
    return plus;
}

// The arrays: g of two indices (0 .. 9 each), t and q of one; elements of
// every kind (1, 0, -0, NaN, infinite, fractional, negative).
const std::string tables =
    "TABLE(A, g, 9, 9)\nTABLE(A, t, 9)\nTABLE(A, q, 9)\nu = 0\nLOOP(A, 10)\nv = 0\n"
    "LOOP(A, 10)\ng[u, v] = 0\nIF(C, MOD(u * 3 + v, 4) = 1)\ng[u, v] = 1\nENDIF(A)\n"
    "IF(C, MOD(u + v, 7) = 3)\n"
    "g[u, v] = 0 / 0\nENDIF(A)\nIF(C, MOD(u * v, 11) = 5)\ng[u, v] = 0 * -1\nENDIF(A)\n"
    "v = v + 1\nENDLOOP(A)\nt[u] = MOD(u, 3) - 1\nq[u] = u / 2 - 2\nu = u + 1\nENDLOOP(A)\n"
    "t[4] = 0 / 0\nt[6] = 0 * -1\nq[3] = 1 / 0\nq[5] = -1 / 0\ng[2, 2] = 1 / 0\n";

// The loop of the IF si: v from v0 by pas, n passes (past the
// arrays, negative, fractional, NaN), for each u of 0 .. 9 (`tours` runs
// of it); what it finds summed into c.
std::string boucle(const std::string& si, const std::string& v0, const std::string& pas, int n,
                   int tours = 10)
{
    return "u = 0\nLOOP(A, " + std::to_string(tours) + ")\nv = " + v0 + "\nLOOP(A, " + std::to_string(n) +
           ")\n" + si + "\nc = c + v + 1\nt[v] = t[v] + 1\nENDIF(A)\nv = v + " + pas +
           "\nENDLOOP(A)\nu = MOD(u + 7, 10)\nENDLOOP(A)\nfin = c\n";
}

// The IFs: their numbers, and how many tests of one index and of two their
// decoded run holds.
struct Si {
    const char* si;
    long un, deux;
};
const Si sis[] = {
    {"IF(C, g[u, v] = 1, t[v] < 0)", 1, 1},
    {"IF(J, g[u, v] <> 0, t[v] >= 0)", 1, 1},
    {"IF(C, g[u, v] > 0, t[v] <= 0)", 1, 1},
    {"IF(C, g[v, u] >= 1, t[v] > -1)", 1, 1},
    {"IF(D, g[u, v] <= 0, t[v] <> 0)", 1, 1},
    // (an element of two indices refused, the last one read)
    {"IF(C, g[v, u] >= 1, t[u] > -1)", 1, 1},
    {"IF(C, g[u, v] < 1, q[u] >= -2)", 1, 1},
    {"IF(C, g[u, v] = 1, q[v] > -2)", 1, 1},
    {"IF(C, t[v] < 1, q[v] > -2)", 2, 0},
    {"IF(J, t[v] = 0, g[u, v] = 1, q[v] <= 2)", 2, 1},
    {"IF(D, g[u, v] = 1, g[v, u] < 1, t[v] = -1)", 1, 2},
    // (an IF of one number goes the road of the IF of one expression)
    {"IF(C, t[v] < 0)", 0, 0},
    {"IF(C, u > 2, t[v] < 0)", 1, 0},
};

// Both paths of the loop leave the same state, its IF's numbers tested by
// the moves of their own.
void comparer(const std::string& programme, const Si& s, const std::string& cas)
{
    long un = -1, deux = -1;
    const std::string d = essais::deuxchemins([&] {
        ASSERT_EQ(essais::compiler({programme}), 0) << programme;
        essais::EssaiSurveilleMem<2>::lancer();
        un = mouvements(10, Vexo::Mouvement::testelement);
        deux = mouvements(10, Vexo::Mouvement::testelement2);
    });
    EXPECT_EQ(d, "") << cas << "\n" << programme;
    EXPECT_EQ(un, s.un) << cas << "\n" << programme;
    EXPECT_EQ(deux, s.deux) << cas << "\n" << programme;
}

TEST_F(DifferentielTestsElements, ComparaisonsEtIndices)
{
    // v0, pas, passes: in the arrays, past them, negative, fractional
    // (towards zero, into the array or out of it), NaN.
    const struct {
        const char *v0, *pas;
        int n;
    } parcours[] = {{"0", "1", 10},     {"0", "1", 13},    {"-2", "1", 6}, {"-0.5", "0.5", 22},
                    {"9.5", "0.25", 3}, {"0 / 0", "1", 4}, {"9", "-1", 12}};
    for (const Si& s : sis)
        for (const auto& p : parcours)
            comparer(tables + boucle(s.si, p.v0, p.pas, p.n), s,
                     std::string(s.si) + " " + p.v0 + " " + p.pas + " " + std::to_string(p.n));
}

// Indices locals of the called block; the array of two indices made again
// (other bounds) between two runs of the loop.
TEST_F(DifferentielTestsElements, LocalesEtTableauRefait)
{
    const std::string bloc = "SUBROUTINE(1)\nLOOP(A, 10)\nV2 = V3\nLOOP(A, 12)\n"
                             "IF(C, g[V1, V2] = 1, t[V2] < 0)\nc = c + V2\nt[V2] = t[V2] + 1\nENDIF(A)\n"
                             "V2 = V2 + 1\nENDLOOP(A)\nV1 = V1 + 1\nENDLOOP(A)\nENDSUB(A)\n";
    for (const char* v3 : {"0", "-1", "0.5"}) {
        long un = -1, deux = -1;
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler({tables + "CALL(A, 20, 1, 0, 0, " + v3 + ")\nfin = c\n", bloc}), 0);
            essais::EssaiSurveilleMem<2>::lancer();
            un = mouvements(20, Vexo::Mouvement::testelement);
            deux = mouvements(20, Vexo::Mouvement::testelement2);
        });
        EXPECT_EQ(d, "") << v3;
        EXPECT_EQ(un, 1);
        EXPECT_EQ(deux, 1);
    }
    // (g made again with fewer columns, then more, between the loop's runs)
    const std::string refait = "u = 0\nLOOP(A, 10)\nTABLE(A, g, 9, 9 - MOD(u * 4, 7))\nv = 0\nLOOP(A, 10)\n"
                               "IF(C, g[u, v] = 1, t[v] < 1)\nc = c + v\nENDIF(A)\nv = v + 1\nENDLOOP(A)\n"
                               "u = u + 1\nENDLOOP(A)\nfin = c\n";
    comparer(tables + refait, Si{"", 1, 1}, "refait");
}

// The index variable given another kind (a text, an array of numbers, of
// texts) between two runs of the loop, by MEM(3).
TEST_F(DifferentielTestsElements, IndiceDAutreGenre)
{
    const std::string programme =
        tables + "u = 0\nw = 3\nLOOP(A, 10)\nIF(C, u = 4)\nx = MEM(3)\nENDIF(A)\nv = 0\nLOOP(A, 10)\n"
                 "IF(C, g[u, v] = 1, t[w] < 0)\nc = c + 1\nENDIF(A)\nv = v + 1\nENDLOOP(A)\nu = u + 1\n"
                 "ENDLOOP(A)\nfin = c\n";
    EXPECT_GT(essais::deuxcheminsgenres(
                  {{programme}}, [](const Vexo::Enonce&) { return true; }, essais::memchangegenre),
              0);
    EXPECT_EQ(mouvements(10, Vexo::Mouvement::testelement2), 1);
}

// The watch falls on every statement of the loop in turn (and so within
// the tests' passes): both paths see the same.
TEST_F(DifferentielTestsElements, SurveillanceSurChaqueEnonce)
{
    for (const Si& s : {sis[0], sis[7], sis[9], sis[10]})
        surveillerchaqueenonce({boucle(s.si, "0", "1", 10, 10000)}, 12, tables, [&](int) {
            EXPECT_EQ(mouvements(10, Vexo::Mouvement::testelement), s.un) << s.si;
            EXPECT_EQ(mouvements(10, Vexo::Mouvement::testelement2), s.deux) << s.si;
        });
}

} // namespace
