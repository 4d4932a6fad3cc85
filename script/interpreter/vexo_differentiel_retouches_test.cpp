// The string operations B (line ends, TABs or spaces added), Q
// (replacements of a kind), S (TABs and line ends in place of a separator,
// or the reverse), D (a character sought backwards), A (path and text
// tools), Y and Z (tables of texts: the text cut into one, an item read or
// written) and G (the value of a formula) leave the same state
// from the decoded forms as from the bytes alone, after every statement:
// every kind, kinds and counts out of range, fractional, NaN; texts empty,
// of one byte, of accented letters of both cases; separators empty or with
// blanks; of text variables, locals and elements of text tables, numbers
// of every kind of operand; variables of another kind.
#include "script/interpreter/vexo_lecture.h"

#include <gtest/gtest.h>

#include "script/interpreter/essaisregards.h"

namespace
{

using essaisregards::decodees;
using essaisregards::deuxchemins;

class DifferentielRetouches : public essaisregards::EssaiRegarde
{
};

struct CasRetouche {
    const char* nom;
    std::vector<std::string> scripts;
    int script; // whose statements of the letter are counted
    char lettre;
    int nombre; // of them run from the decoded form
    int etat;   // the run's status at the end
};

void comparer(const CasRetouche* debut, const CasRetouche* fin)
{
    for (const CasRetouche* c = debut; c != fin; ++c) {
        int compile = -1;
        EXPECT_EQ(deuxchemins(c->scripts, compile), "") << c->nom;
        EXPECT_EQ(compile, 0) << c->nom;
        EXPECT_EQ(Vexo::etatexec, c->etat) << c->nom;
        EXPECT_EQ(decodees(c->script, static_cast<uint8_t>(c->lettre)), c->nombre) << c->nom;
    }
}

TEST_F(DifferentielRetouches, BlancsAjoutes)
{
    const CasRetouche cas[] = {
        {"genres",
         {"s$(X,\xE9t\xC9)\ns$(B, 0, 2)\ns$(B, 1, 1)\ns$(B, 2, 3)\ns$(B, 3, 1)\ns$(B, 4, 2)\ns$(B, 5, 1)\n"
          "s$(B, 6, 2)\ns$(B, 7, 1)\ns$(B, -1, 1)\ns$(B, 2.9, 1)\ns$(B, 0 / 0, 1)\n"},
         10,
         'B',
         11,
         0},
        {"comptes",
         {"s$(X)\ns$(B, 6, 0)\ns$(B, 5, -4)\ns$(B, 1, 1.9)\ns$(B, 4, 0 / 0)\ns$(B, 0, 1 / 0)\ns$(L, n)\n"
          "s$(X,a)\ns$(B, 3, 70000)\ns$(L, n)\ns$(X)\n"},
         10,
         'B',
         6,
         0},
        {"operandes",
         {"g = 3\nk = 2\ns$(X,x)\ns$(B, g, k)\ns$(B, g - 3, k * 2)\ns$(B, -g, -k)\nCALL(A, 20, 1)\n",
          "V1 = 1\nV2$(X,y)\nV2$(B, V1, V1 + 1)\ns$(B, 5, V1)\nV3$(B, 6, 1)\nENDSUB(A)\n"},
         20,
         'B',
         3,
         0},
        {"elements",
         {"TABLE(A, u$, 3)\ni = 1\nu$[1](X,a)\nu$[1](B, 3, 1)\nu$[i + 1](B, 6, i)\nu$[i](B, i, 2)\n"
          "s$(X,u$[1])\nu$[9](B, 1, 1)\n"},
         10,
         'B',
         4,
         10},
    };
    comparer(std::begin(cas), std::end(cas));
}

TEST_F(DifferentielRetouches, Remplacements)
{
    std::string genres = "s$(X,a b\tc_d\"e'f)\ns$(K, 4)\ns$(J,g)\ns$(K, 5)\ns$(J,h{i}j%#1k%#2 \xE9)\n"
                         "s$(B, 0, 1)\nt$(X,s$)\n";
    for (int q = 0; q < 14; ++q)
        genres += "s$(X,t$)\ns$(Q, " + std::to_string(q) + ")\n";
    const CasRetouche cas[] = {
        {"genres", {genres}, 10, 'Q', 14, 0},
        {"hors des genres",
         {"s$(X,a b\tc)\ns$(Q, -1)\ns$(Q, 14)\ns$(Q, 4.5)\ns$(Q, 0 / 0)\ns$(Q, 1 / 0)\nk$(Q, 2)\nk$(X,{)\n"
          "k$(Q, 13)\n"},
         10,
         'Q',
         7,
         0},
        {"operandes",
         {"q = 2\ns$(X,a b)\ns$(Q, q)\ns$(Q, q + 1)\nCALL(A, 20, 1)\n",
          "V1 = 2\nV2$(X,c d)\nV2$(Q, V1)\ns$(Q, V1 - 1)\nENDSUB(A)\n"},
         20,
         'Q',
         2,
         0},
        {"elements",
         {"TABLE(A, u$, 3)\ni = 1\nu$[1](X,a b)\nu$[1](Q, 2)\nu$[i](Q, 3)\nu$[i + 1](Q, i)\nu$[9](Q, 1)\n"},
         10,
         'Q',
         4,
         10},
    };
    comparer(std::begin(cas), std::end(cas));
}

TEST_F(DifferentielRetouches, Separateurs)
{
    const CasRetouche cas[] = {
        {"genres",
         {"s$(X,a;b;;c)\ns$(B, 1, 1)\ns$(B, 0, 1)\nt$(X,s$)\ns$(S, 0,;)\ns$(X,t$)\ns$(S, 1,;)\ns$(X,t$)\n"
          "s$(S, 2,;)\ns$(X,t$)\ns$(S, 3,;)\ns$(X,t$)\ns$(S, -1,;)\ns$(S, 4,;)\ns$(S, 2.5,;)\n"
          "s$(S, 0 / 0,;)\n"},
         10,
         'S',
         8,
         0},
        {"separateurs",
         {"s$(X,a;b \xE9 c\xC9)\ns$(S, 0, ; )\ns$(S, 0,   )\ns$(S, 0,)\ns$(S, 2,\xE9)\ns$(S, 3,\xC9)\n"
          "k$(X, )\ns$(S, 1,k$)\nk$(X,b)\ns$(S, 0,k$)\ns$(S, 1,s$)\nm$(S, 1,x)\n"},
         10,
         'S',
         9,
         0},
        {"operandes",
         {"g = 2\ns$(X,a-b)\ns$(S, g,-)\ns$(S, g + 1,+)\nCALL(A, 20, 1)\n",
          "V1 = 0\nV2$(X,-)\nV3$(X,a-b)\nV3$(S, V1, V2$)\ns$(S, V1 + 1,V2$)\nV4$(S, 0,V3$)\nENDSUB(A)\n"},
         20,
         'S',
         3,
         0},
        {"elements",
         {"TABLE(A, u$, 3)\ni = 1\nu$[1](X,a-b)\nu$[2](X,-)\nu$[1](S, 0,-)\nu$[i](S, 1,u$[2])\n"
          "u$[i + 1](S, 0,u$[i + 1])\ns$(X,a-b)\ns$(S, 0,u$[2])\nu$[9](S, 0,-)\n"},
         10,
         'S',
         5,
         10},
    };
    comparer(std::begin(cas), std::end(cas));
}

TEST_F(DifferentielRetouches, CaractereCherchePourLaFin)
{
    std::string positions = "s$(X,abcabc\xE9\xC9x)\n";
    for (const char* d : {"0,b, 6",  "0,b, 4",    "0,B, 6",     "1,B, 6",   "1,b, 1",   "0,b, 0",
                          "0,b, -3", "0,b, 99",   "0,b, 0 / 0", "0,b, 2.9", "0.5,B, 6", "1.5,B, 6",
                          "2,B, 6",  "-1,b, 6",   "0 / 0,b, 6", "0, b , 6", "0,   , 6", "0,, 6",
                          "0,bx, 6", "1,\xC9, 9", "1,\xE9, 9",  "0,\xE9, 9"})
        positions += std::string("s$(D, ") + d + ", v)\n";
    const CasRetouche cas[] = {
        {"positions", {positions}, 10, 'D', 22, 0},
        {"vides", {"s$(D, 0,a, 1, v)\ns$(X,a)\ns$(D, 0,a, 1, v)\ns$(D, 0,, 1, v)\n"}, 10, 'D', 3, 0},
        {"operandes",
         {"p = 5\ns$(X,abcabc)\nk$(X,c)\ns$(D, 0,k$, p, v)\ns$(D, 1,s$, p + 1, v)\ns$(D, p - 5,k$, p, e)\n"
          "CALL(A, 20, 1)\n",
          "V1 = 4\nV2$(X,ab)\nV2$(D, 0,b, V1, V3)\ns$(D, 0,V2$, V1, V4)\nV2$(D, 1,B, 9, v)\nENDSUB(A)\n"},
         20,
         'D',
         3,
         0},
        {"elements",
         {"TABLE(A, u$, 3)\ni = 1\nu$[1](X,abab)\nu$[2](X,a)\nu$[1](D, 0,a, 4, v)\nu$[i](D, 0,u$[2], 9, v)\n"
          "s$(X,xax)\ns$(D, 0,u$[i + 1], 9, v)\nu$[9](D, 0,a, 1, v)\n"},
         10,
         'D',
         4,
         10},
    };
    comparer(std::begin(cas), std::end(cas));
}

TEST_F(DifferentielRetouches, TablesDeTextes)
{
    const CasRetouche cas[] = {
        {"decoupages",
         {"s$(X,un|deux||\xE9t\xC9|)\ns$(Y, 1, 1, v)\ns$(Y, 1, 2, v)\ns$(Y, 3.7, 1, v)\ns$(Y, 3, 2, v)\n"
          "s$(Y, 12, 1, v)\ns$(Y, 9, 2, v)\ns$(Y, -2, 1, v)\ns$(Y, 0 / 0, 1, v)\ns$(Y, 0, 2, v)\n"
          "s$(Y, 1, 5, v)\ns$(Y, 1, -1, v)\ns$(Y, 1, 1.9, v)\ns$(Y, 2, 0, v)\ns$(Y, 2, 2, v)\n"
          "s$(Y, 10, 0, v)\ns$(Y, 1, 2, v)\ns$(X)\ns$(Y, 1, 1, v)\ns$(X,   )\ns$(Y, 1, 1, v)\n"
          "s$(X, a | b )\ns$(Y, 4, 1, v)\ns$(X,|)\ns$(Y, 5, 1, v)\ns$(X,a)\ns$(Y, 6, 1, v)\n"},
         10,
         'Y',
         21,
         0},
        {"elements",
         {"s$(X,un|deux||\xE9t\xE9|)\ns$(Y, 1, 1, v)\nt$(X,avant)\nt$(Z, 1, 0, 0)\nt$(Z, 1, 1, 0)\n"
          "t$(Z, 1, 2, 0)\nt$(Z, 1, 3, 0)\nt$(Z, 1, 4, 0)\nt$(Z, 1, -1, 0)\nt$(Z, 1, 1.9, 0)\n"
          "t$(Z, 1, 70000, 0)\nt$(Z, 1, 0 / 0, 0)\nt$(Z, 5, 0, 0)\nt$(Z, -1, 0, 0)\nt$(Z, 12, 0, 0)\n"
          "t$(X,  n\xC9uf )\nt$(Z, 1, 2, 1)\nt$(Z, 1, 4, 1)\nt$(Z, 1, 0 / 0, 1)\nt$(Z, 1, 1, 2)\n"
          "t$(Z, 1, 1, -1)\nt$(Z, 1, 1, 0.9)\nt$(Z, 1, 1, 0 / 0)\nk$(Z, 1, 2, 0)\nk$(X)\nk$(Z, 1, 0, 1)\n"
          "t$(Z, 1, 0, 0)\nt$(Z, 7, 0, 1)\n"},
         10,
         'Z',
         23,
         0},
        {"operandes",
         {"s$(X,a|b|c)\nn = 1\ns$(Y, n, n, c)\ns$(Y, n + 1, 1, d)\nk = 1\nw$(Z, n, k, 0)\n"
          "w$(Z, n, k + 1, k - 1)\nCALL(A, 20, 1)\n",
          "V1 = 1\nV2$(X,x|y)\nV2$(Y, V1, V1, V3)\nV4$(Z, V1, V1, 0)\ns$(Z, V1 + 1, 0, V1 - 1)\n"
          "V4$(Z, 1, 0, 1)\nENDSUB(A)\n"},
         20,
         'Z',
         3,
         0},
        {"elements de tableaux",
         {"TABLE(A, u$, 3)\ni = 1\nu$[1](X,a|b)\nu$[1](Y, 1, 1, v)\nu$[i + 1](Z, 1, 1, 0)\n"
          "u$[i](Z, 1, 0, 0)\nu$[3](X,c)\nu$[3](Z, 1, i, 1)\nu$[9](Z, 1, 0, 0)\n"},
         10,
         'Z',
         4,
         10},
        {"boucle",
         {"p$(X,le|chat|dort|sur|le|tapis)\nr = 0\nLOOP(A, 3)\np$(Y, 1, 1, n)\nk = 0\nLOOP(G, 0)\n"
          "w$(Z, 1, k, 0)\nw$(L, l)\nr = r + l\nENDLOOP(F, n - 1, 1, k)\nENDLOOP(A)\n"},
         10,
         'Y',
         1,
         0},
    };
    comparer(std::begin(cas), std::end(cas));
}

TEST_F(DifferentielRetouches, OutilsDeChemins)
{
    std::string outils;
    for (const char* t :
         {"c:\\dir\\f.txt", "c:f", "  a \\ b", "rien", "\\", "/tmp", "/nulle/part", "  abc ", "caf\xC3\xA9",
          "l\xE2\x80\x99"
          "an",
          "\xE9t\xC9", "   "})
        for (const char* m : {"0", "1", "2", "3", "4", "-1", "7", "2.5", "0 / 0"})
            outils += std::string("s$(X,") + t + ")\ns$(A, " + m + ")\n";
    const CasRetouche cas[] = {
        {"outils", {outils + "s$(X)\ns$(A, 0)\n"}, 10, 'A', 12 * 9 + 1, 0},
        {"operandes",
         {"m = 0\ns$(X,c:\\d\\f)\ns$(A, m)\ns$(X,c:\\d\\f)\ns$(A, m + 2)\nCALL(A, 20, 1)\n",
          "V1 = 4\nV2$(X,caf\xC3\xA9)\nV2$(A, V1)\ns$(X,x:y)\ns$(A, V1 - 4)\nV3$(A, 3)\nENDSUB(A)\n"},
         20,
         'A',
         3,
         0},
        {"elements",
         {"TABLE(A, u$, 3)\ni = 1\nu$[1](X,c:\\d\\f)\nu$[1](A, 0)\nu$[i + 1](X,abc)\nu$[i + 1](A, 3)\n"
          "u$[i](A, i - 1)\nu$[9](A, 0)\n"},
         10,
         'A',
         4,
         10},
    };
    comparer(std::begin(cas), std::end(cas));
}

// G: formulas of numbers, variables and locals, round brackets, brackets
// that do not pair, blanks, empty texts, accented letters, a division by
// zero; with the assignment filter on and off.
TEST_F(DifferentielRetouches, Formules)
{
    std::string formules = "a = 3\n";
    for (const char* t : {"2+3*4", " 4 ", "2*7#4", "1#0", "[2+3]*[1+1]", "2*", "SQR[16]+ABS[-2]", "A+1",
                          "V1*2", "\xE9t\xE9", "", "   ", "=1+1", "1000000000000000*10+1"})
        formules += std::string("s$(X,") + t + ")\ns$(G, r)\n";
    formules += "s$(X,2*)\ns$(K, 4)\ns$(J,3+4)\ns$(G, r)\ns$(K, 5)\ns$(G, r)\n";
    const CasRetouche cas[] = {
        {"formules", {formules}, 10, 'G', 16, 0},
        {"operandes",
         {"s$(X,a*2)\na = 4\nCALL(A, 20, 1)\n",
          "V1 = 2\nV2$(X,V1+1)\nV2$(G, V3)\ns$(G, V4)\nV2$(G, r)\nENDSUB(A)\n"},
         20,
         'G',
         3,
         0},
        {"elements",
         {"TABLE(A, u$, 3)\ni = 1\nu$[1](X,2+2)\nu$[1](G, r)\nu$[i](G, r)\nu$[9](G, r)\n"},
         10,
         'G',
         3,
         10},
    };
    comparer(std::begin(cas), std::end(cas));
    for (const int filtre : {1, 2}) {
        int compile = -1;
        EXPECT_EQ(deuxchemins({"s$(X,20)\ns$(G, n)\ns$(X,-5)\ns$(G, n)\ns$(X,2.5)\ns$(G, n)\n"}, compile,
                              [&] {
                                  Vexo::modefiltre = static_cast<int16_t>(filtre);
                                  Vexo::limitebasse = 0;
                                  Vexo::limitehaute = 10;
                              }),
                  "")
            << filtre;
        EXPECT_EQ(decodees(10, 'G'), 3) << filtre;
    }
    Vexo::modefiltre = 0;
}

// A variable of the statements that holds another kind by the run than it
// did when compiled: the statement goes to the bytes, which read it as they
// do.
TEST_F(DifferentielRetouches, VariableDUnAutreGenre)
{
    essaisregards::autresgenres({"m$(B, n, 1)", "m$(B, 1, n)", "m$(Q, n)", "m$(S, n,;)", "e$(S, 0,m$)",
                                 "m$(D, n,a, 1, e)", "m$(D, 0,a, n, e)", "e$(D, 0,m$, 1, n)",
                                 "m$(Y, n, 1, e)", "m$(Y, 1, 1, n)", "m$(Z, n, 0, 0)", "m$(Z, 1, n, 1)",
                                 "m$(A, n)", "m$(G, n)"});
}

class SurveillanceRetouches : public essais::EssaiSurveilleHote<3, true>
{
};

// The watch falls on every statement of a loop of these operations (and of
// P, O and W), in turn (the statements before the loop shift it): it sees
// the same statement and the same state on both paths.
TEST_F(SurveillanceRetouches, SurChaqueEnonce)
{
    surveillerchaqueenonce(
        {"i = 1\nLOOP(G, 1)\nx = MOD(i * 97, 32000) + 256\nb$(P, x)\nb$(O, 2, v)\nh$(T, x)\nh$(W)\n"
         "h$(O, 1, c)\ns = v + c + s\nENDLOOP(F, 70000, 1, i)\n",
         "i = 1\nLOOP(G, 1)\ns$(X,a;b)\ns$(B, 5, 1)\ns$(S, 0,;)\ns$(Q, 1)\ns$(D, 0,a, i, p)\n"
         "s$(A, 0)\nENDLOOP(F, 70000, 1, i)\n",
         "p$(X,un|deux|trois)\ni = 1\nLOOP(G, 1)\np$(Y, 1, 1, n)\nw$(Z, 1, MOD(i, 3), 0)\nf$(X,2*[1+1])\n"
         "f$(G, r)\nw$(Z, 2, 0, 1)\nENDLOOP(F, 70000, 1, i)\n"},
        10);
}

} // namespace
