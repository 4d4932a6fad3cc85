// Calls and returns whose numbers read array elements run from the decoded
// forms exactly as from the bytes: a recursion keeping its numbers in a
// table (CALL B of elements), returns whose numbers read elements, elements
// refused after locals were written; the whole state the same on both paths
// at the end and at every watch, whichever statement of the recursion it
// falls on.
#include <algorithm>

#include "script/instructions/essaisinstr.h"
#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/vexo_appelsrapides.h"

namespace
{

// Records the state at each watch; the run stops at the third.
struct Veille : essaisinstr::HoteEssai {
    std::vector<essais::Instantane> vues;
    void surveiller() override
    {
        vues.push_back(essais::prendre());
        if (vues.size() >= 3)
            Vexo::escprg = 1;
    }
};

// MEM(3) gives the variable w the kind `genrenouveau`.
uint8_t genrenouveau = 0;
double memgenre(double x)
{
    if (x == 3)
        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genrenouveau);
    return x;
}

class DifferentielAppelsTableaux : public ::testing::Test
{
protected:
    Veille hote;
    void SetUp() override
    {
        Vexo::installerinstructionspropres();
        hote.surceder = [](int) {};
        Vexo::fixerhote(&hote);
    }
    void TearDown() override
    {
        Vexo::fixerhote(nullptr);
        Vexo::activerdecodage(true);
    }
    void lancer(const std::vector<std::string>& scripts)
    {
        hote.vues.clear();
        ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
        essais::remettreadepart();
        Vexo::executer(10, 1);
    }
    // Each program on both paths, once for each kind that MEM(3) gives w;
    // the number of statements of script 20's form that `prise` picks.
    template <typename Prise>
    int parsgenres(const std::vector<std::vector<std::string>>& programmes, Prise prise)
    {
        Vexo::installerfonction(Vexo::Instr::MEM, memgenre);
        int n = 0;
        for (const auto& scripts : programmes)
            for (const uint8_t genre : {5, 8, 9, 3}) {
                genrenouveau = genre;
                const std::string d = essais::deuxchemins([&] {
                    lancer(scripts);
                    if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20)))
                        n += static_cast<int>(std::count_if(f->enonces.begin(), f->enonces.end(), prise));
                });
                EXPECT_EQ(d, "") << scripts[0] << scripts[1] << static_cast<int>(genre);
            }
        Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
        return n;
    }
};

// The recursion of a program that keeps its numbers on a stack in a table.
const char* const fibonacci = "SUBROUTINE(1)\nIF(C, V1 < 2)\nr = r + V1\nELSE(A)\nst[d] = V1\nd = d + 1\n"
                              "CALL(B, 1, st[d - 1] - 1)\nCALL(B, 1, st[d - 1] - 2)\nd = d - 1\nENDIF(A)\n"
                              "ENDSUB(A)\n";

TEST_F(DifferentielAppelsTableaux, NombresDElements)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"TABLE(A, st, 40)\nCALL(A, 20, 1, 10)\n", fibonacci},
        {"TABLE(A, st, 40)\nCALL(A, 20, 1, 33)\n", fibonacci},
        // An element refused after locals were written, by CALL B and RETURN A, whose
        // numbers read the locals they write.
        {"TABLE(A, t, 5)\nV1 = 4\nCALL(A, 20, 1, 2)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nCALL(B, 2, V1 + 1, V0, t[V1 * 3])\nRETURN(A, 0, V1 + 1, V0, t[V1 * 4])\nENDSUB(A)\n"
         "SUBROUTINE(2)\nENDSUB(A)\n"},
        {"TABLE(A, t, 5)\nt[2] = 3\nCALL(A, 20, 1, 2)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, t[V1] > 2)\nCALL(B, 1, t[V1] - V1)\nRETURN(A, 0, t[V1], -V1)\n"
         "ENDSUB(A)\n"},
        // CALL B of a key and a chain through elements: fractional, past the end, negative;
        // into a SUBROUTINE that is not the script's first.
        {"TABLE(A, st, 4)\nst[2] = 5\nst[3] = 1.5\nCALL(A, 20, 1, 2)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nn = n + 1\nRETURN(G, 0, n > 6)\nV0 = 3\nd = V1\nCALL(B, 1, st[d * 1.5] - V0)\n"
         "CALL(B, 1, st[V1 + 1] * 2 + V0)\nCALL(B, 1, st[V1 + 9] + 1)\nCALL(B, 1, st[V1 - 9])\nENDSUB(A)\n"},
        {"TABLE(A, st, 4)\nst[2] = 5\nd = 3\nCALL(A, 20, 2)\n",
         "SUBROUTINE(1)\nENDSUB(A)\nSUBROUTINE(2)\nCALL(B, 1, st[d - 1] - 1)\nENDSUB(A)\n"},
        // CALL B of a key and an element alone, of a whole, a fractional and (with its
        // minus) a refused index.
        {"TABLE(A, st, 4)\nst[1] = 3\nst[2] = 1.5\nst[3] = 2\nCALL(A, 20, 1, 1)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nn = n + 1\nq = st[V1 - 1] * 2\nRETURN(G, 0, n > 7)\nk = k + V1 + q\n"
         "CALL(B, 1, st[V1])\nENDSUB(A)\n"},
        {"TABLE(A, st, 4)\nst[1] = 3\nst[3] = 2\nCALL(A, 20, 1, 1)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nn = n + 1\nRETURN(G, 0, n > 3)\nk = k + V1\nCALL(B, 1, st[V1])\n"
         "CALL(B, 1, -st[V1])\nENDSUB(A)\n"},
    };
    for (const auto& scripts : programmes) {
        const std::string d = essais::deuxchemins([&] { lancer(scripts); });
        EXPECT_EQ(d, "") << scripts[0];
    }
    lancer(programmes[0]);
    EXPECT_EQ(essais::nombre("r"), 55);
}

// CALL B of a key and one element between two joined steps at most: indices
// of a variable whose kind changes, of the key just written into V0, out of
// bounds, negative and fractional; the array's own kind changing; TABLE run
// again on the array (smaller, or of two dimensions) in the middle of the
// recursion, which stops it there.
TEST_F(DifferentielAppelsTableaux, ElementEntreDeuxPas)
{
    const std::string recursion =
        "SUBROUTINE(1)\nIF(C, V1 < 2)\nr = r + V1\nELSE(A)\nst[d] = V1\nd = d + 1\n";
    const std::string fin = "d = d - 1\nENDIF(A)\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"TABLE(A, st, 9)\nst[1] = 3\nst[2] = 4\nw = 1\nCALL(A, 20, 1, 6)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nn = n + 1\nRETURN(G, 0, n > 8)\nIF(C, n = 3)\nq = MEM(3)\nENDIF(A)\n"
         "CALL(B, 1, st[w + 1] - 1)\nCALL(B, 1, st[V0] + V1)\nCALL(B, 1, st[V0 + 1])\nENDSUB(A)\n"},
        {"TABLE(A, w, 9)\nw[1] = 2\nd = 2\nCALL(A, 20, 1, 6)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nn = n + 1\nRETURN(G, 0, n > 8)\nIF(C, n = 3)\nq = MEM(3)\nENDIF(A)\n"
         "CALL(B, 1, w[d - 1] * 2)\nENDSUB(A)\n"},
        {"TABLE(A, st, 9)\nst[2] = 7\nst[3] = 2.5\nd = 0\nCALL(A, 20, 1, 9)\nx = V0 + V1 + d\n",
         "SUBROUTINE(1)\nn = n + 1\nRETURN(G, 0, n > 12)\nd = d + 1\nCALL(B, 1, st[d * 1.5] - V1)\n"
         "CALL(B, 1, st[d - 9] * 2)\nCALL(B, 1, st[d + 50] - 1)\nCALL(B, 1, st[V1 / 4] + 1)\nENDSUB(A)\n"},
        {"TABLE(A, st, 9)\nd = 0\nCALL(A, 20, 1, 7)\nx = V0 + V1 + d\n",
         recursion +
             "IF(C, d = 3)\nTABLE(A, st, 3)\nENDIF(A)\nCALL(B, 1, st[d - 1] - 1)\n"
             "CALL(B, 1, st[d - 1] - 2)\n" +
             fin},
        {"TABLE(A, st, 9)\nd = 0\nCALL(A, 20, 1, 7)\nx = V0 + V1 + d\n",
         recursion + "IF(C, d = 4)\nTABLE(A, st, 9, 2)\nENDIF(A)\nCALL(B, 1, st[d - 1] - 1)\n" + fin},
    };
    EXPECT_GT(parsgenres(programmes,
                         [](const Vexo::Enonce& e) {
                             return e.sorte == Vexo::Sorte::callB && e.aux == Vexo::rapide::appelindexe;
                         }),
              0);
}

// RETURN A whose numbers read elements, of a worked-out index or of an
// element as index, in every place among its numbers: elements refused
// (negative, fractional, past the end, NaN, of a table remade with two
// dimensions, of an array or index variable whose kind changes) after
// locals were written, the table remade between the returns; the caller
// reads every local the return wrote.
TEST_F(DifferentielAppelsTableaux, RetoursDElements)
{
    const std::string tables = "TABLE(A, t, 9)\nTABLE(A, st, 9)\nk = 0\nLOOP(G, 0)\nt[k] = k * 3 - 1\n"
                               "st[k] = 9 - k\nENDLOOP(F, 9, 1, k)\nst[4] = 2.5\nst[5] = -1\nst[6] = 12\n";
    const std::string appels = "i = 0\nLOOP(G, 0)\nd = i\nCALL(A, 20, 1, i, 2)\nc = c + V0 + V1 + V2 * 3\n"
                               "ENDLOOP(F, 8, 1, i)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {tables + appels,
         "SUBROUTINE(1)\nRETURN(A, 0, V1 + t[st[d]], t[V1 + 1] * 2 - V2, t[d])\nENDSUB(A)\n"},
        // The element first, then a literal and a local, last, alone; an element of a
        // literal index; elements whose value is the next one's index.
        {tables + appels, "SUBROUTINE(1)\nRETURN(A, 0, t[st[V1]] / 4 + V2, 5, t[0] - V1)\nENDSUB(A)\n"},
        {tables + appels, "SUBROUTINE(1)\nRETURN(A, 0, -V1, V2 * t[st[st[d]]], t[V1])\nENDSUB(A)\n"},
        {tables + appels,
         "SUBROUTINE(1)\nRETURN(A, 0, V1 - st[d] + t[d], MOD(t[V1], 4), t[V1] > 10)\nENDSUB(A)\n"},
        // MOD by a literal among numbers that read elements (of halves, negative values).
        {tables + appels, "SUBROUTINE(1)\nRETURN(A, 0, t[V1] + 1, MOD(V1 * 2.5 - 10, 3) * 2)\nENDSUB(A)\n"},
        // Named variables joined after an element, by each operator.
        {tables + appels,
         "SUBROUTINE(1)\nRETURN(A, 0, t[V1] + d, t[V1 + 1] * i - d, st[d] / i, t[d] - i)\nENDSUB(A)\n"},
        // A script returning into itself: each number into the locals that the next ones
        // read, until an element refuses the index that an earlier number wrote.
        {tables + "CALL(A, 20, 1, 5)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nIF(C, V1 < 1)\nRETURN(A, 0, 1, 2)\nENDIF(A)\nCALL(A, 20, 1, V1 - 1)\n"
         "RETURN(A, 0, V0 + 1, t[V0 * 3] + V1)\nENDSUB(A)\n"},
        // A NaN index.
        {tables + "TABLE(A, m$, 3)\nV5 = 0 / 0\n" + appels,
         "SUBROUTINE(1)\nV5 = 0 / 0\nIF(C, V1 = 3)\nV5 = 2\nENDIF(A)\nRETURN(A, 0, V1 * 2, t[V5] + 1)\n"
         "ENDSUB(A)\n"},
        // The table remade between two returns, smaller, then of two dimensions.
        {tables + appels, "SUBROUTINE(1)\nIF(C, V1 = 3)\nTABLE(A, st, 4)\nENDIF(A)\nIF(C, V1 = 6)\nTABLE(A, "
                          "st, 9, 2)\nENDIF(A)\n"
                          "RETURN(A, 0, V2 + V1, t[st[V1]])\nENDSUB(A)\n"},
        // The kind of the index's variable, then of the array, changing under the return.
        {tables + "w = 1\n" + appels,
         "SUBROUTINE(1)\nIF(C, V1 = 4)\nq = MEM(3)\nENDIF(A)\nRETURN(A, 0, V1, t[st[w]] + V2)\nENDSUB(A)\n"},
        {tables + "TABLE(A, w, 9)\nw[3] = 4\n" + appels,
         "SUBROUTINE(1)\nIF(C, V1 = 4)\nq = MEM(3)\nENDIF(A)\nRETURN(A, 0, V1 + 1, V1 + w[V1 - "
         "1])\nENDSUB(A)\n"},
    };
    EXPECT_GT(parsgenres(programmes,
                         [](const Vexo::Enonce& e) {
                             return e.sorte == Vexo::Sorte::retourA && e.cible != Vexo::aucunenonce;
                         }),
              0);
    lancer(programmes[0]);
    EXPECT_NE(essais::nombre("c"), 0);
}

// The second program: calls and returns whose numbers are worked out from
// locals after an element was read (which the decoder's variables keep
// until a number that is an expression).
TEST_F(DifferentielAppelsTableaux, SurveillanceSurLaRecursion)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"TABLE(A, st, 100)\nd = 0\nr = 0\nLOOP(A, 100000)\nCALL(A, 20, 1, "
         "12)\nENDLOOP(A)\n",
         fibonacci},
        {"TABLE(A, t, 3)\nt[1] = 1\ni = 1\nLOOP(G, 1)\nIF(C, t[1] > 0)\nCALL(A, 20, 1, i, 2)\nENDIF(A)\n"
         "IF(C, t[1] > 0)\nCALL(A, 30, 1, i)\nENDIF(A)\nENDLOOP(F, 100000, 1, i)\n",
         "SUBROUTINE(1)\nCALL(A, 30, 1, V1 + V2)\nRETURN(A, 0, V1 * V2)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nRETURN(A, 0, V1 + 1)\nENDSUB(A)\n"},
        // Returns whose numbers read elements, one of them an element's index.
        {"TABLE(A, t, 25)\nTABLE(A, st, 25)\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 7, 11)\n"
         "ENDLOOP(F, 25, 1, k)\nd = 0\nr = 0\nLOOP(A, 100000)\nCALL(A, 20, 1, 20)\nr = r + V0\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, t[0])\nENDIF(A)\nst[d] = V1\nd = d + 1\n"
         "CALL(B, 1, V1 - 1)\nd = d - 1\nRETURN(A, 0, V0 + t[st[d]], t[d] * 2, V1 - t[d])\nENDSUB(A)\n"},
        // A block calling itself by CALL E after an element was read, and a CALL E whose
        // comparison does not hold, of numbers that are no expression.
        {"TABLE(A, t, 3)\nt[1] = 1\ni = 1\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 6), i * 2)\n"
         "ENDLOOP(F, 100000, 1, i)\n",
         "SUBROUTINE(1)\nr = r + V1\nIF(C, t[1] > 0)\nENDIF(A)\nCALL(E, 4, V1, 0, 1, V1 - 1, V2)\n"
         "IF(C, t[2] > 0)\nENDIF(A)\nCALL(E, 2, V1, 0, 1, 0, V2)\nENDSUB(A)\n"},
    };
    for (const auto& programme : programmes)
        for (int decalage = 0; decalage < 14; ++decalage) {
            const std::vector<std::string> scripts = essais::decales(programme, decalage);
            std::vector<essais::Instantane> vues[2];
            for (int chemin = 0; chemin < 2; ++chemin) {
                Vexo::activerdecodage(chemin == 1);
                lancer(scripts);
                vues[chemin] = hote.vues;
            }
            ASSERT_EQ(vues[0].size(), 3u) << decalage;
            ASSERT_EQ(vues[1].size(), 3u) << decalage;
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_EQ(essais::differences(vues[0][k], vues[1][k]), "") << decalage << " watch " << k;
        }
}

} // namespace
