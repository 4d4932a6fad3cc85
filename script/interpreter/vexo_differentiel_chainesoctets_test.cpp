// The string operations that write a number's bytes (P) and read the first
// characters as a number of bytes (O) leave the same state from the
// decoded forms as from the bytes alone, after every statement: numbers at
// the edges of 32 bits, negative, fractional, NaN, infinite; texts empty, of
// one byte, of accented letters, shorter than the count; counts out of
// 1 .. 4; of text variables, locals and elements of text tables, results
// into variables, locals and elements; variables of another kind.
#include "script/interpreter/vexo_lecture.h"

#include <gtest/gtest.h>

#include "script/interpreter/essaisregards.h"

namespace
{

using essaisregards::decodees;
using essaisregards::deuxchemins;

class DifferentielOctets : public essaisregards::EssaiRegarde
{
};

struct CasChainesOctets {
    const char* nom;
    std::vector<std::string> scripts;
    int script, p, o; // decoded P and O statements of the script
    int etat;         // the run's status at the end
};

void comparer(const CasChainesOctets* debut, const CasChainesOctets* fin)
{
    for (const CasChainesOctets* c = debut; c != fin; ++c) {
        int compile = -1;
        EXPECT_EQ(deuxchemins(c->scripts, compile), "") << c->nom;
        EXPECT_EQ(compile, 0) << c->nom;
        EXPECT_EQ(Vexo::etatexec, c->etat) << c->nom;
        EXPECT_EQ(decodees(c->script, 'P'), c->p) << c->nom;
        EXPECT_EQ(decodees(c->script, 'O'), c->o) << c->nom;
    }
}

TEST_F(DifferentielOctets, OctetsDUnNombre)
{
    const CasChainesOctets cas[] = {
        {"bornes",
         {"s$(X,\xE9t\xE9)\ns$(P, 0)\ns$(P, 255)\ns$(P, 256)\ns$(P, 65536)\ns$(P, 16777216)\n"
          "s$(P, 2147483647)\ns$(P, 2147483648)\ns$(P, -1)\ns$(P, -2147483648)\ns$(P, -2147483649)\n"
          "s$(P, 4294967295)\n"},
         10,
         11,
         0,
         0},
        {"non entiers",
         {"s$(P, 0.9)\ns$(P, -0.9)\ns$(P, 1.9)\ns$(P, -1.9)\ns$(P, 0 / 0)\ns$(P, 1 / 0)\ns$(P, -1 / 0)\n"
          "s$(P, 1E300)\n"},
         10,
         8,
         0,
         0},
        {"operandes",
         {"x = 258\ns$(P, x)\ns$(P, -x)\ns$(P, x * 256 + 1)\nk$(X,k)\nk$(P)\n"
          "CALL(A, 20, 1)\n",
          "V1 = 65535\nV1$(P, V1)\nV2$(X,V1$)\nV2$(P, V1 + 1)\ns$(P, V1)\nENDSUB(A)\n"},
         20,
         3,
         0,
         0},
        {"elements",
         {"TABLE(A, u$, 3)\ni = 1\nu$[1](P, 513)\nu$[i + 1](P, i)\nu$[i](P, -i)\nu$[3](P, 0 / 0)\n"
          "s$(X,u$[1])\nu$[9](P, 1)\n"},
         10,
         5,
         0,
         10},
    };
    comparer(std::begin(cas), std::end(cas));
}

TEST_F(DifferentielOctets, NombreDesOctets)
{
    const CasChainesOctets cas[] = {
        {"comptes",
         {"s$(X,\xE9t\xE9)\ns$(O, 0, v)\ns$(O, 1, v)\ns$(O, 2, v)\ns$(O, 3, v)\ns$(O, 4, v)\ns$(O, 5, v)\n"
          "s$(O, 2.7, v)\ns$(O, -1, v)\ns$(O, 0 / 0, v)\ns$(O, 1 / 0, v)\n"},
         10,
         0,
         10,
         0},
        {"textes",
         {"s$(O, 2, v)\ns$(X,\xFF)\ns$(O, 1, v)\ns$(O, 2, v)\ns$(O, 3, v)\ns$(O, 4, v)\n"
          "s$(P, -2147483648)\ns$(O, 4, v)\ns$(O, 2, v)\ns$(O, 3, v)\ns$(P, 0)\ns$(O, 4, v)\n"
          "s$(P, 32768)\ns$(O, 2, v)\ns$(X,ABCDEFGH)\ns$(O, 4, v)\n"},
         10,
         3,
         11,
         0},
        {"operandes",
         {"n = 3\ns$(X,abcd)\ns$(O, n, v)\ns$(O, n - 1, n)\ns$(O, n + 1, v)\n"
          "TABLE(A, t, 3)\ns$(O, 2, t[1])\ns$(O, t[1] - 24928, v)\nCALL(A, 20, 1)\n",
          "V1$(X,xy)\nV1$(O, 2, V2)\ns$(O, 4, V3)\nV1$(O, V2 * 0 + 1, v)\nV4$(O, 1, V5)\nENDSUB(A)\n"},
         20,
         0,
         4,
         0},
        {"elements",
         {"TABLE(A, u$, 3)\ni = 1\nu$[1](P, 16706)\nu$[1](O, 2, v)\nu$[i](O, 1, v)\nu$[i + 1](O, 4, v)\n"
          "u$[i](O, i + 1, v)\nu$[9](O, 1, v)\n"},
         10,
         1,
         5,
         10},
        {"boucle",
         {"s = 0\ni = 1\nLOOP(G, 1)\nx = MOD(i * 97, 32000) + 256\nb$(P, x)\nb$(O, 2, v)\nh$(T, x)\n"
          "h$(W)\nh$(L, l)\nh$(O, 1, c)\ns = v + l + c + s\nENDLOOP(F, 30, 1, i)\n"},
         10,
         1,
         2,
         0},
    };
    comparer(std::begin(cas), std::end(cas));
}

// A variable of the statements that holds another kind by the run than it
// did when compiled: the statement goes to the bytes, which read it as they
// do.
TEST_F(DifferentielOctets, VariableDUnAutreGenre)
{
    essaisregards::autresgenres({"m$(P, n)", "m$(O, 2, n)", "m$(O, n, e)", "e$(P, 300)\ne$(O, 2, n)"});
}

} // namespace
