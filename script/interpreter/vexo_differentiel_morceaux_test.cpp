// The string operations I of one piece and X of the destination alone leave
// the same state from the decoded forms as from the bytes alone, after every
// statement: pieces of literals, text variables, locals and of the
// destination itself; texts empty, of one byte, shorter than the piece, of
// accented letters; positions and lengths at and past the ends, negative,
// fractional, NaN, infinite, worked out, of locals; destinations emptied
// of every kind of text; variables of another kind.
#include "script/interpreter/vexo_lecture.h"

#include <gtest/gtest.h>

#include "script/interpreter/essaisregards.h"

namespace
{

using essaisregards::decodees;
using essaisregards::deuxchemins;

class DifferentielMorceaux : public essaisregards::EssaiRegarde
{
};

struct CasMorceaux {
    const char* nom;
    std::vector<std::string> scripts;
    int script, i, x; // decoded I and X statements of the script
    int etat;         // the run's status at the end
};

void comparer(const CasMorceaux* debut, const CasMorceaux* fin)
{
    for (const CasMorceaux* c = debut; c != fin; ++c) {
        int compile = -1;
        EXPECT_EQ(deuxchemins(c->scripts, compile), "") << c->nom;
        EXPECT_EQ(compile, 0) << c->nom;
        EXPECT_EQ(Vexo::etatexec, c->etat) << c->nom;
        EXPECT_EQ(decodees(c->script, 'I'), c->i) << c->nom;
        EXPECT_EQ(decodees(c->script, 'X'), c->x) << c->nom;
    }
}

TEST_F(DifferentielMorceaux, UnMorceau)
{
    const CasMorceaux cas[] = {
        {"positions",
         {"s$(X,abcdef)\nc$(I,s$,1,1)\nc$(I,s$,6,1)\nc$(I,s$,7,1)\nc$(I,s$,0,1)\nc$(I,s$,-3,2)\n"
          "c$(I,s$,2.9,1)\nc$(I,s$,-0.5,1)\nc$(I,s$,0 / 0,1)\nc$(I,s$,1 / 0,1)\nc$(I,s$,-1 / 0,1)\n"
          "c$(I,s$,65536,1)\nc$(I,s$,65535,1)\n"},
         10,
         12,
         1,
         0},
        {"longueurs",
         {"s$(X,abcdef)\nc$(I,s$,2,0)\nc$(I,s$,2,-2)\nc$(I,s$,2,3.9)\nc$(I,s$,5,9)\nc$(I,s$,1,6)\n"
          "c$(I,s$,3,0 / 0)\nc$(I,s$,3,1 / 0)\nc$(I,s$,3,-1 / 0)\nc$(I,s$,4,4)\nc$(I,s$,6,5)\n"},
         10,
         10,
         1,
         0},
        {"textes",
         {"c$(I,xyz,2,1)\nc$(I,,1,1)\nc$(I,k$,1,1)\ns$(X,\xE9t\xE9)\nc$(I,s$,1,1)\nc$(I,s$,2,2)\n"
          "c$(I,\xC9T\xC9,3,1)\nc$(X)\nc$(I,q,1,1)\nc$(I,c$,1,1)\nc$(I,s$,1,3)\nc$(I,c$,2,9)\n"
          "c$(I,c$,1,2)\nc$(I,c$,9,1)\nc$(L,n)\n"},
         10,
         12,
         2,
         0},
        {"nombres",
         {"s$(X,abcdef)\nk = 3\nc$(I,s$,k,1)\nc$(I,s$,k + 1,1)\nc$(I,s$,-k,k)\nc$(I,s$,k,k - 1)\n"
          "c$(I,s$,k * 2,k / 2)\nc$(I,s$,2,k)\nc$(I,s$,u,1)\nc$(I,s$,1,u)\nCALL(A, 20, 1)\n",
          "V1 = 2\nV1$(X,uvw)\nV2$(I,V1$,V1,1)\nV2$(I,V1$,-V1,V1)\nV2$(I,s$,V1,V1 + 1)\n"
          "s$(I,V2$,1,V1)\nV2$(I,V2$,2,1)\nV1$(X)\nV2$(I,V1$,1,1)\nENDSUB(A)\n"},
         20,
         6,
         2,
         0},
        {"boucle",
         {"s$(X,MCMXCIV)\nLOOP(G, 1)\nc$(X)\nc$(I,s$,k,1)\nd$(X)\nd$(I,s$,k + 1,1)\nc$(L,w)\nn = n + w\n"
          "ENDLOOP(F, 8, 1, k)\n"},
         10,
         2,
         3,
         0},
    };
    comparer(std::begin(cas), std::end(cas));
}

TEST_F(DifferentielMorceaux, Vider)
{
    const CasMorceaux cas[] = {
        {"destinations",
         {"s$(X,abc)\ns$(X)\nk$(X)\ns$(X,\xE9)\ns$(X)\ns$(X)\ns$(L,n)\nCALL(A, 20, 1)\n",
          "V1$(X,uv)\nV1$(X)\nV2$(X)\ns$(X,V1$)\ns$(X)\nENDSUB(A)\n"},
         20,
         0,
         5,
         0},
    };
    comparer(std::begin(cas), std::end(cas));
}

// The variables of the statements given other kinds before the run: both
// paths leave the same state.
TEST_F(DifferentielMorceaux, AutresGenres)
{
    essaisregards::autresgenres({"m$(I, m$, n, 1)", "c$(I, m$, 1, n)", "m$(I, abc, 2, n)", "m$(X)"});
}

} // namespace
