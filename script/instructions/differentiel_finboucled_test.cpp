// ENDLOOP D, CALL F and G and RETURN G whose numbers compare two plain
// operands (`p <= l`, `V1 > x`), beside comparisons with a literal and plain
// numbers, leave the same state from the decoded forms as from the bytes
// alone: after an element of a table of numbers or of texts read just
// before them (what their expressions clear of it, and what a plain number
// read last leaves), with elements among their numbers, an index that goes
// out of bounds mid-way, and the watch on every statement of loops of
// string operations closed by them.
#include "script/instructions/essaisdeuxchemins.h"

namespace
{

class TestsDeDeux : public essaisinstr::DeuxChemins<>
{
};

TEST_F(TestsDeDeux, ApresUnElement)
{
    const std::string tables = "TABLE(A, t, 3)\nTABLE(A, u$, 3)\nt[1] = 2\nu$[2](X,abc)\nx = 2\ny = 3\n";
    const essaisinstr::ProgrammeNomme programmes[] = {
        {"nombre en dernier",
         {tables + "LOOP(D)\nk = k + 1\nn = n + t[1]\nENDLOOP(D, 1, k < y, x <= k, 1)\n"
                   "LOOP(D)\nk = k + 1\nn = n + t[2]\nENDLOOP(D, 0, k < 5, y > k, z)\n"}},
        {"comparaison en dernier",
         {tables + "LOOP(D)\nk = k + 1\nn = n + t[1]\nENDLOOP(D, 1, x < y, k < 4)\n"
                   "LOOP(D)\nk = k + 1\nu$[2](L, m)\nENDLOOP(D, 0, k < m + 4, k < 6)\n"}},
        {"element de texte avant",
         {tables + "LOOP(D)\nk = k + 1\nu$[2](L, m)\nENDLOOP(D, 1, m <> k, -k)\n"
                   "LOOP(D)\nk = k + 1\nu$[2](L, m)\nENDLOOP(D, 0, k < m, 0)\n"}},
        {"elements parmi les nombres",
         {tables + "LOOP(D)\nk = k + 1\nENDLOOP(D, 1, t[1] < y, k < x, k <= 4)\n"
                   "LOOP(D)\nk = k + 1\nENDLOOP(D, 0, k < x, t[k] = 0)\n"}},
        {"indice hors des bornes",
         {tables + "LOOP(D)\nk = k + 1\nn = n + t[k]\nENDLOOP(D, 1, x < y, k < 9)\n"}},
        {"appels et retours",
         {tables + "LOOP(A, 4)\nk = k + 1\nn = n + t[1]\nCALL(A, 20, 4, k)\nu$[2](L, m)\n"
                   "CALL(F, 0, 20, 2, m > k, y < x, 0)\nCALL(A, 20, 3, k, t[1])\nENDLOOP(A)\n",
          "SUBROUTINE(1)\nn = n + 1\nENDSUB(A)\nSUBROUTINE(2)\nn = n * 2\nENDSUB(A)\nSUBROUTINE(3)\n"
          "n = n + t[1]\nRETURN(G, 1, V1 < V2, x < V1, 1)\nu$[2](L, m)\nRETURN(G, 0, V2 > m, V1)\n"
          "n = n + 10\nENDSUB(A)\nSUBROUTINE(4)\nn = n + t[1]\nCALL(G, 1, 1, x < y, V1 < 3)\nENDSUB(A)\n"}},
        {"fusion",
         {"TABLE(A, a, 5)\nTABLE(A, b, 5)\nTABLE(A, c, 11)\nk = 0\nLOOP(G, 0)\na[k] = k * 2\n"
          "b[k] = k * 3 + 1\nENDLOOP(F, 5, 1, k)\nn = 5\ni = 0\nj = 0\no = 0\nLOOP(D)\n"
          "IF(C, a[i] <= b[j])\nc[o] = a[i]\ni = i + 1\nELSE(A)\nc[o] = b[j]\nj = j + 1\nENDIF(A)\n"
          "o = o + 1\nENDLOOP(D, 1, i <= n, j <= n)\n"}},
    };
    essaisinstr::comparer(std::begin(programmes), std::end(programmes));
}

// The watch on each statement in turn of loops closed by ENDLOOP D on two
// variables, whose statements are string operations that keep them out of
// the passes of loops.
class TestsDeDeuxSurveilles : public essaisinstr::DeuxChemins<essaisinstr::HoteSurveille>
{
};

TEST_F(TestsDeDeuxSurveilles, SurveillanceSurChaqueEnonce)
{
    const std::string avant = "s$(X,le-chat-dort-sur-le-tapis)\ns$(L, l)\n";
    const std::string boucle =
        "LOOP(A, 1000)\np = 1\nLOOP(D)\nLOOP(D)\nc$(I,s$,p,1)\nc$(C,0,-,e)\np = p + 1\n"
        "ENDLOOP(D, 1, e = 0, p <= l)\nw = w + 1\nENDLOOP(D, 0, p <= l, w < 0)\n"
        "ENDLOOP(A)\n";
    essaisinstr::veilleschaqueenonce(
        avant, boucle, [] {},
        [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::endloopD && e.aux != 0; }, 2);
    EXPECT_EQ(Vexo::etatexec, 0);
}

} // namespace
