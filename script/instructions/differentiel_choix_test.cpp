// CHOICE leaves the same state from the decoded forms as from the bytes
// alone, after every statement: indices in and out of range, negative,
// fractional or no number, empty items, texts longer than the destination
// held, accented letters of both cases, destinations of another kind, text
// table elements (of every index the handler reads), locals; and the watch
// falling on each statement of a loop of choices and comparisons in turn.
#include "script/instructions/essaisdeuxchemins.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "script/compiler/compilateur.h"
#include "script/instructions/instructions.h"

namespace
{

using CasDifferentiel = essaisinstr::ProgrammeNomme;
using essaisinstr::comparer;
using essaisinstr::HoteSurveille;

class DifferentielChoix : public essaisinstr::DeuxChemins<HoteSurveille>
{
};

const std::string longtexte(200, 'w');

// CHOICE A and B, I for its list read the same way.
TEST_F(DifferentielChoix, ChoixDeTextes)
{
    const CasDifferentiel cas[] = {
        {"indices",
         {"m$(X,avant)\nCHOICE(A, 0, m$,rouge,vert)\nCHOICE(A, 1, m$,rouge,vert)\nCHOICE(A, 2, "
          "m$,rouge,vert)\n"
          "CHOICE(A, 40, m$,rouge,vert)\nCHOICE(A, -1, m$,rouge,vert)\nCHOICE(A, 1.7, m$,rouge,vert)\n"
          "CHOICE(A, 0 / 0, m$,rouge,vert)\nCHOICE(A, 1 / 0, m$,rouge,vert)\n"}},
        {"calcules",
         {"i = 1\nLOOP(A, 9)\nCHOICE(A, MOD(i, 4), m$,rouge,vert,bleu,noir)\nCHOICE(A, i - 3, V2$,a,b,c)\n"
          "i = i + 0.5\nENDLOOP(A)\n"}},
        {"vides",
         {"m$(X,plein)\nCHOICE(A, 1, m$,a,,c)\nCHOICE(A, 2, m$,a,,)\nCHOICE(A, 0, m$,,b)\n"
          "CHOICE(B,, p,a,,c)\nCHOICE(B,x, p,a,,)\n"}},
        {"longs",
         {"m$(X,ab)\nCHOICE(A, 1, m$,c," + longtexte + ")\nCHOICE(A, 0, m$,c," + longtexte +
          ")\nCHOICE(A, 1, m$,c," + longtexte + ")\nl$(X," + longtexte + ")\nCHOICE(A, 0, m$,l$,c)\n"}},
        {"variables",
         {"a$(X,un)\nb$(X,deux)\nCHOICE(A, 1, m$,a$,b$)\nCHOICE(A, 0, m$,m$,b$)\nCHOICE(A, 1, m$,a$,m$)\n"
          "CHOICE(A, 1, a$,a$,b$)\nCHOICE(B,DEUX, p,a$,b$)\nCHOICE(B,m$, p,a$,m$)\n"}},
        {"locales",
         {"CALL(A, 20, 1)\n",
          "V1$(X,ab)\nCHOICE(A, V1, V2$,V1$,cd)\nCHOICE(A, 0, V1$,V2$,V1$)\n"
          "CHOICE(B,AB, V3,V2$,V1$)\nCHOICE(A, 1, m$,cd,V1$)\nCHOICE(A, 0, m$,m$,V1$)\n"
          "CHOICE(B,xy, V3,xy,V1$)\nV3 = 1\nCHOICE(A, V1 - 1, V2$,V1$,V2$)\nENDSUB(A)\n"}},
        {"elements",
         {"TABLE(A, mots$, 3)\nmots$[1](X,ancien)\nCHOICE(A, 1, mots$[1],a,b)\nCHOICE(A, 0, m$,mots$[1],b)\n"
          "CHOICE(B,B, p,mots$[1],b)\nc = 1\n"}},
        {"casse",
         {"CHOICE(B,VERT, p,rouge,vert)\nCHOICE(B,\xC9T\xC9, p,ete,\xE9t\xE9)\nCHOICE(B,\x8C"
          "UF, p,\x9C"
          "uf,oeuf)\n"
          "CHOICE(B,\xFF, p,y,\x9F)\nCHOICE(B,\xDF, p,SS,\xDF)\nCHOICE(B,\xF7, p,\xD7,\xF7)\n"
          "CHOICE(B,a, p,b,c)\n"}},
        // B of one letter among literals: folded, accented, the same letter
        // twice, longer texts and an empty one before it, none; sought from
        // a literal, a variable, a local, a letter of a text in a loop.
        {"une lettre",
         {"s$(X,MdCx)\nCHOICE(B,m, p,I,V,X,L,C,D,M)\nq = p\nCHOICE(B,M, p,MM,M,m)\nq = q * 8 + p\n"
          "CHOICE(B,\xE9, p,e,,\xC9,\xE9)\nq = q * 8 + p\nCHOICE(B,\x9F, p,y,\xFF)\nq = q * 8 + p\n"
          "CHOICE(B,q, p,a,b)\nq = q * 8 + p\nCHOICE(B,a, p,,ab,A)\nq = q * 8 + p\nc$(X,x)\n"
          "CHOICE(B,c$, p,X,x)\nCALL(A, 20, 1)\n",
          "V1$(X,d)\nCHOICE(B,V1$, V2,I,V,X,L,C,D,M,d)\nLOOP(G, 1)\nc$(X)\nc$(I,s$,k,1)\n"
          "CHOICE(B,c$, V3,I,V,X,L,C,D,M)\nq = q * 8 + V3\nENDLOOP(F, 5, 1, k)\nENDSUB(A)\n"}},
        // A from literals alone (the run loop's own road): modes plain and
        // worked out, the list's last text and past it, an empty one, the
        // destination read again after.
        {"litteraux",
         {"t$(X,abc)\nCHOICE(A, n, m$,a,b)\nn = 1\nCHOICE(A, n, m$,a,b,c)\nCHOICE(A, MOD(n, 3) + 1, m$,a,b)\n"
          "CHOICE(A, 31, m$,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,"
          "30,31)\nm$(L, l)\nCHOICE(A, n + 2, m$,a,b,c)\nm$(L, l)\nCHOICE(A, -n, m$,abc,)\n"
          "CHOICE(A, n, m$,abc,)\nCHOICE(A, 0, t$,\xE9t\xE9,b)\nt$(L, l)\n"}},
        // A from literals, modes about the last of 32 texts and about 0, by
        // halves.
        {"bornes",
         {"m$(X,avant)\nk = 30\ni = 1\nLOOP(G, 1)\nCHOICE(A, k, "
          "m$,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31)\nm$(L, "
          "l)\n"
          "CHOICE(A, k - 32.5, m$,a,bb)\nk = k + 0.5\nENDLOOP(F, 12, 1, i)\n"}},
        // A from literals of every short length (empty, 1 to 3, 4 to 7, 8 to
        // 15 bytes, 16 and more) into a destination that held a longer text,
        // a shorter one or the same, pass after pass, the last text of the
        // list of each length in turn.
        {"longueurslitteraux",
         {"m$(X,quinzelettresab)\ni = 1\nLOOP(G, 1)\nCHOICE(A, MOD(i, 7), m$,,a,abc,abcd,abcdefg,abcdefgh,"
          "quinzelettresxy)\nm$(L, l)\ns = s + l\nCHOICE(A, MOD(i, 2), m$,seizelettresabcd,quinzelettresxy,"
          "dixlettres)\nCHOICE(A, 3 - MOD(i, 3), m$,huitbyte,huitbytf,abcdefghijklmnopq,ab)\n"
          "CHOICE(A, MOD(i, 2), m$,ab,)\nENDLOOP(F, 9, 1, i)\n"}},
        // A from literals of a mode FIX of a plain operand by an operator,
        // and MOD of it by a literal: the operand and the operator's a
        // literal, a variable or a local; negative, fractional, NaN, the
        // infinities and numbers past 32 bits; modes past the list; every
        // kind of destination.
        {"fixes",
         {"x = -13\nk = 8\ni = 1\nTABLE(A, mots$, 2)\nLOOP(G, 1)\nCHOICE(A, MOD(FIX(x / 8), 5), m$,pain,lait,"
          "oeufs,cafe,the,sel)\nm$(L, l)\nCHOICE(A, MOD(FIX(x / k), -3), m$,a,bb)\nCHOICE(A, FIX(x * 0.5), "
          "m$,a,bb,ccc)\nCHOICE(A, FIX(x - k), m$,a,bb,ccc,dddd)\nCHOICE(A, MOD(FIX(x + 0.5), 4), "
          "m$,un,,trois)\n"
          "CHOICE(A, FIX(7 / 2), m$,a,b,c,d)\nCHOICE(A, MOD(FIX(x / 8), 5), n$,a,b)\n"
          "CHOICE(A, MOD(FIX(x / 8), 5), mots$[1],a,b,c)\nx = x * -1.7 + 0.25\nENDLOOP(F, 14, 1, i)\n"
          "CHOICE(A, MOD(FIX(k / 0), 5), m$,a,b,c,d,e,f)\nCHOICE(A, MOD(FIX(-k / 0), 5), m$,a,b,c,d,e,f)\n"
          "CHOICE(A, FIX(k / 0), m$,a,b)\nCHOICE(A, MOD(FIX(k * (0 / 0)), 5), m$,a,b,c,d,e,f)\n"
          "x = 4000000000000\nCHOICE(A, MOD(FIX(x / 8), 5), m$,a,b,c,d,e,f)\nx = -4294967304\n"
          "CHOICE(A, MOD(FIX(x / 8), 3), m$,a,b,c,d)\nx = 17179869184\nCHOICE(A, MOD(FIX(x / 8), 7), "
          "m$,a,b,c)\n"
          "CALL(A, 20, 1)\nCHOICE(A, MOD(FIX(x / 8), 5), q,a,b,c)\n",
          "V1 = 29\nV2 = 3\nLOOP(A, 6)\nCHOICE(A, MOD(FIX(V1 / 8), 5), m$,a,bb,c,dd)\n"
          "CHOICE(A, MOD(FIX(V1 / V2), 6), V3$,a,bb,c,dd,e)\nCHOICE(A, FIX(V1 - V2), m$,a,bb)\n"
          "V1 = V1 * -0.6\nENDLOOP(A)\nENDSUB(A)\n"}},
        {"hasard", {"CHOICE(I, m$,a,b,c)\nCHOICE(I, m$,a,b,c)\nCHOICE(I, m$,x," + longtexte + ")\n"}},
        // I drawn again and again: texts of every kind, the destination
        // among them, 32 of them; then the statements the handler refuses.
        {"hasards",
         {"a$(X,un)\nLOOP(A, 12)\nCHOICE(I, m$,a$,b,,\xE9t\xE9,m$)\nCHOICE(I, a$,a$,m$)\nENDLOOP(A)\n"
          "CHOICE(I, m$,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,"
          "31)\n"}},
        {"hasardlocales",
         {"CALL(A, 20, 1)\n", "V1$(X,ab)\nLOOP(A, 5)\nCHOICE(I, V2$,V1$,cd,V2$)\nENDLOOP(A)\n"
                              "CHOICE(I, V1$,V2$,m$)\nENDSUB(A)\n"}},
        // Lists of literals alone (the run loop's own road): into a variable
        // and a local, an empty text and a long one among them.
        {"hasardlitteraux",
         {"LOOP(A, 20)\nCHOICE(I, m$,rouge,vert,bleu)\nm$(L, l)\ns = s + l\nENDLOOP(A)\n"
          "CHOICE(I, m$,," +
          longtexte + ")\nCHOICE(I, m$,x,y)\n"}},
        {"hasardlitterauxlocales",
         {"CALL(A, 20, 1)\n", "LOOP(A, 6)\nCHOICE(I, V2$,ab,cd,ef)\nV3$(J, V2$)\nENDLOOP(A)\n"
                              "CHOICE(I, V9$,x,y)\nENDSUB(A)\n"}},
        {"hasardnombre", {"n = 2\nCHOICE(I, m$,a,b)\nCHOICE(I, n,a,b)\n"}},
        {"hasardseul", {"CHOICE(I, m$,a,b)\nCHOICE(I, m$,seul)\n"}},
        {"hasardtrop",
         {"CHOICE(I, m$,a,b)\nCHOICE(I, m$,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,"
          "25,26,27,28,29,30,31,32)\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
}

// The scripts run as they are on both paths (their own MESSAGEBOX lines
// take the state: one between two statements would part them), every state
// compared and the memory at the end; the compile status in `compile`;
// `avant` runs between the compiling and the run.
std::string telsquels(const std::vector<std::string>& scripts, int& compile,
                      const std::function<void()>& avant = nullptr)
{
    return essais::deuxchemins(
        [&] {
            essaisregards::vus.clear();
            compile = essais::compiler(scripts);
            if (avant)
                avant();
            essais::remettreadepart();
            Vexo::executer(10, 1);
        },
        [](essais::Instantane& fin) { essais::ajoutervus(fin, essaisregards::vus); });
}

// The CHOICE A of literals of script `script` that run the length of their
// destination after them.
long avecsalongueur(int script)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    return f == nullptr ? -1 : std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::choixtexte && e.court == 2;
    });
}

// CHOICE A of literals into a named text variable followed by the length of
// that variable (which the decoded form runs with it): modes in and out of
// the list, negative, fractional, no number; literals empty and long into
// a destination that held longer and shorter texts; the destination never
// written before; the length into a local; two in a row, the second's mode
// the first's length; the pair ending the script; an L of another text
// after it, and of an element (neither runs with it). The state is taken
// after each pair.
TEST_F(DifferentielChoix, ChoixPuisSaLongueur)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        int script;
        long avec;
    };
    const Cas cas[] = {
        {"modes",
         {"m$(X,avant)\nl = 7\ni = 1\nLOOP(G, 1)\nCHOICE(A, MOD(i, 5) - 1, m$,un,deux,trois)\nm$(L, l)\n"
          "s = s * 10 + l\nMESSAGEBOX(A)\nENDLOOP(F, 8, 1, i)\n"},
         10,
         1},
        {"horsnombres",
         {"m$(X,avant)\nCHOICE(A, 1.7, m$,a,bb,ccc)\nm$(L, l)\nMESSAGEBOX(A)\nCHOICE(A, 0 / 0, m$,a,bb)\n"
          "m$(L, l)\nMESSAGEBOX(A)\nCHOICE(A, 40, m$,a,bb)\nm$(L, l)\nMESSAGEBOX(A)\nCHOICE(A, 1 / 0, "
          "m$,a,bb)\n"
          "m$(L, l)\nMESSAGEBOX(A)\nCHOICE(A, -0.5, m$,a,bb)\nm$(L, l)\nMESSAGEBOX(A)\nCHOICE(A, q, "
          "m$,a,bb)\n"
          "m$(L, l)\nMESSAGEBOX(A)\n"},
         10,
         6},
        // Modes about the last of 32 texts and about 0, by halves.
        {"bornes",
         {"m$(X,avant)\nk = 30\ni = 1\nLOOP(G, 1)\nCHOICE(A, k, "
          "m$,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31)\nm$(L, "
          "l)\nMESSAGEBOX(A)\n"
          "CHOICE(A, k - 32.5, m$,a,bb)\nm$(L, l)\nMESSAGEBOX(A)\nk = k + 0.5\nENDLOOP(F, 12, 1, i)\n"},
         10,
         2},
        {"longs",
         {"m$(X,ab)\ni = 1\nLOOP(G, 1)\nCHOICE(A, MOD(i, 4), m$,c," + longtexte +
          ",,quinzelettresxy)\nm$(L, l)\ns = s + l\nMESSAGEBOX(A)\nENDLOOP(F, 9, 1, i)\n"},
         10,
         1},
        {"jamaisecrite",
         {"i = 1\nLOOP(G, 1)\nCHOICE(A, MOD(i, 2), j$,oui,non)\nj$(L, l)\nMESSAGEBOX(A)\nENDLOOP(F, 4, 1, "
          "i)\n"},
         10,
         1},
        {"locale",
         {"CALL(A, 20, 1)\nCALL(A, 20, 2)\n",
          "i = 1\nLOOP(G, 1)\nV5 = i\nCHOICE(A, MOD(i, 3) + V1 - 1, m$,rouge,vert,bleu)\nm$(L, V3)\n"
          "MESSAGEBOX(A)\nV4 = V4 + V3\nENDLOOP(F, 6, 1, i)\nENDSUB(A)\n"},
         20,
         1},
        {"enchainees",
         {"m$(X,abc)\nCHOICE(A, 0, t$,xy,z)\nk = 2\nCHOICE(A, 1, m$,ab,c)\nm$(L, l)\nCHOICE(A, l, "
          "m$,ab,c,def)\n"
          "m$(L, l)\nMESSAGEBOX(A)\n"
          "CHOICE(A, l, m$,ab,c,def,ghij)\nm$(L, l)\n"},
         10,
         3},
        {"autres",
         {"m$(X,a)\nt$(X,bcd)\nTABLE(A, w$, 2)\nw$[1](X,xyz)\nCHOICE(A, 1, m$,un,deux)\nt$(L, "
          "l)\nMESSAGEBOX(A)\n"
          "CHOICE(A, 0, w$[1],un,deux)\nw$[1](L, l)\nMESSAGEBOX(A)\nCHOICE(A, 1, m$,un,deux)\nm$(L, l)\n"
          "MESSAGEBOX(A)\n"},
         10,
         1},
    };
    for (const Cas& c : cas) {
        int compile = -1;
        EXPECT_EQ(telsquels(c.scripts, compile), "") << c.nom;
        EXPECT_EQ(compile, 0) << c.nom;
        EXPECT_EQ(Vexo::etatexec, 0) << c.nom;
        EXPECT_EQ(avecsalongueur(c.script), c.avec) << c.nom;
    }
    // The length's variable given another kind before the run (a number
    // that holds none, an array of numbers, of texts, a text): the length
    // does not run with the choice, both paths leave the same state.
    const std::string source =
        "m$(X,a)\nCHOICE(A, 1, m$,un,deux)\nm$(L, l)\nMESSAGEBOX(A)\nl = 3\nCHOICE(A, 0, m$,un,deux)\n"
        "m$(L, l)\n";
    for (const uint8_t genre : {3, 5, 8, 9}) {
        int compile = -1;
        EXPECT_EQ(telsquels({source}, compile,
                            [&] {
                                Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("l")) + 10,
                                                  genre);
                            }),
                  "")
            << static_cast<int>(genre);
        EXPECT_EQ(compile, 0);
    }
    // A number whose mark says that it holds none, or one, its value -4
    // kept behind: the length written gets the mark, and valnum the value
    // read before.
    for (const uint8_t marque : {0, 1, 0xF1}) {
        int compile = -1;
        EXPECT_EQ(telsquels({"m$(X,a)\nCHOICE(A, 1, m$,un,deux)\nm$(L, l)\n"}, compile,
                            [&] {
                                const int32_t a = Vexo::adressevariable(Vexo::cherchervariable("l"));
                                Vexo::ecrireoctet(a + 11, marque);
                                Vexo::poserreel(a + 12, -4);
                            }),
                  "")
            << static_cast<int>(marque);
        EXPECT_EQ(compile, 0);
    }
    // A mode that calls MEM, which gives the length's variable w the text
    // kind, or the destination the number kind, as the mode is worked out
    // (and 1 + x when x is 2): the length does not run with the choice, and
    // both paths leave the same state.
    Vexo::installerfonction(Vexo::Instr::MEM, [](double x) {
        if (x == 3)
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, 9);
        if (x == 5)
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("m$")) + 10, 3);
        return x == 2 ? 1 + x : x;
    });
    for (const char* mode : {"MEM(3) - 2", "MEM(2) - 2", "MEM(5) - 4"}) {
        int compile = -1;
        EXPECT_EQ(telsquels({std::string("w = 1\nm$(X,a)\nCHOICE(A, ") + mode +
                             ", m$,un,deux)\nm$(L, w)\nMESSAGEBOX(A)\n"},
                            compile),
                  "")
            << mode;
        EXPECT_EQ(compile, 0);
        EXPECT_EQ(avecsalongueur(10), 0);
    }
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
    // The pair counts its CHOICE as a handler's statement as the CHOICE
    // run alone does (a MESSAGEBOX between them parts them): what the
    // MESSAGEBOX adds to the count is the same on both paths.
    uint64_t comptes[2][2];
    for (int chemin = 0; chemin < 2; ++chemin) {
        for (int parties = 0; parties < 2; ++parties) {
            Vexo::activerdecodage(chemin == 1);
            ASSERT_EQ(
                essais::compiler(
                    {std::string("m$(X,a)\ni = 1\nLOOP(G, 1)\nCHOICE(A, MOD(i, 3), m$,un,deux,trois)\n") +
                     (parties == 1 ? "MESSAGEBOX(A)\n" : "") +
                     "m$(L, l)\ns = s + l\nENDLOOP(F, 40, 1, i)\n"}),
                0);
            essais::remettreadepart();
            const uint64_t avant = Vexo::evenementsexternes;
            Vexo::executer(10, 1);
            comptes[chemin][parties] = Vexo::evenementsexternes - avant;
            if (chemin == 1) {
                EXPECT_EQ(avecsalongueur(10), parties == 0 ? 1 : 0);
            }
        }
    }
    EXPECT_GE(comptes[1][0], 40u);
    EXPECT_EQ(comptes[0][1] - comptes[0][0], comptes[1][1] - comptes[1][0]);
}

// Elements of a text array as the text looked for, as texts of the list and
// as the destination, each of one index that is a literal, a variable or a
// local, read while the decoding is on without the full evaluator: the same
// state as the bytes alone leave, after every statement. Indices
// fractional, just above -1, of a variable that holds no number, of an
// expression, elements of a numeric array and of a text array of two
// indices (the evaluator's road); and, each ending its run, indices the
// evaluator refuses.
TEST_F(DifferentielChoix, ElementsDeTextes)
{
    const std::string tableaux = "TABLE(A, w$, 5)\nw$[0](X,lundi)\nw$[1](X,MARDI)\nw$[2](X,jeudi)\n"
                                 "w$[3](X," +
                                 longtexte +
                                 ")\nw$[5](X,Lundi)\nTABLE(A, u, 3)\nu[1] = 2\n"
                                 "TABLE(A, g$, 2, 2)\ng$[1, 2](X,mardi)\nk = 1\nj = 5\n";
    const std::string bloc = "SUBROUTINE(1)\nCHOICE(B, w$[V1], V3,lundi,mardi,jeudi)\nq = q * 7 + V3\n"
                             "CHOICE(B,mardi, V3, w$[V2], w$[V1])\nq = q * 7 + V3\n"
                             "CHOICE(A, V1, w$[V2], w$[V1],vide)\nCHOICE(A, V2, V4$, w$[V1], w$[V2])\n"
                             "ENDSUB(A)\n";
    const std::string lus =
        "CHOICE(B, w$[0], p,dimanche,lundi)\nq = q * 7 + p\nCHOICE(B, w$[k], p,lundi,mardi)\nq = q * 7 + p\n"
        "CHOICE(B, w$[j], p,LUNDI,mardi)\nq = q * 7 + p\nCHOICE(B, w$[1.9], p,jeudi,mardi)\nq = q * 7 + p\n"
        "CHOICE(B, w$[-0.5], p,mardi,lundi)\nq = q * 7 + p\nCHOICE(B, w$[jamais], p,a,LUNDI)\n"
        "q = q * 7 + p\nCHOICE(B, w$[k + 1], p, w$[k - 1], w$[2])\nq = q * 7 + p\n"
        "CHOICE(B, w$[3], p, w$[4], w$[3])\nq = q * 7 + p\nCHOICE(B, w$[4], p, w$[3], w$[4])\n"
        "q = q * 7 + p\nCHOICE(B, u[1], p,a,b)\nq = q * 7 + p\nCHOICE(B, g$[1, 2], p,lundi, w$[1])\n"
        "q = q * 7 + p\nCHOICE(A, 1, w$[k], w$[3],court)\nCHOICE(A, 0, m$, w$[j], w$[0])\n"
        "CHOICE(A, 0, w$[4], w$[k], w$[j])\nCHOICE(I, w$[2], w$[0], w$[0])\n"
        "CALL(A, 20, 1, 2)\nCALL(A, 20, 1, 0.5)\n";
    const char* const refuses[] = {
        "CHOICE(B, w$[6], p,a,b)\n", "CHOICE(B,a, p,b, w$[-1])\n",    "k = 0 / 0\nCHOICE(B, w$[k], p,a,b)\n",
        "CALL(A, 20, 1, 9)\n",       "CHOICE(A, 0, w$[j + 1],a,b)\n", "CHOICE(B, g$[1], p,a,b)\n",
    };
    std::vector<std::string> programmes = {tableaux + lus};
    for (const char* r : refuses)
        programmes.push_back(tableaux + "p = 5\n" + r + "q = 1\n");
    for (const std::string& p : programmes) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({p, bloc}, compile), "") << p;
        EXPECT_EQ(compile, 0) << p;
        // The first runs to its end, each of the others stops on its index.
        EXPECT_EQ(Vexo::etatexec == 0, &p == &programmes.front()) << p;
    }
    // B with an element sought and plain texts in its list runs from its
    // decoded form (the others' lists hold elements).
    const auto trouvees = [](int script) {
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
        return f == nullptr ? -1
                            : std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
                                  return e.sorte == Vexo::Sorte::choixtexte && e.lettre == 'B';
                              });
    };
    int compile = -1;
    EXPECT_EQ(essaisregards::deuxchemins({tableaux + lus, bloc}, compile), "");
    EXPECT_EQ(trouvees(10), 7);
    EXPECT_EQ(trouvees(20), 1);
}

// CHOICE A into an element of a text table, of one index or two, from
// lists of literals, text variables and text locals: modes literal, plain,
// local, worked out and reading an element (the bytes' road), past the
// list, negative, fractional, not a number; indices literal, plain, local,
// worked out, fractional, just above -1; an element that held a long text,
// written again and read back, and pass after pass in a loop; then, each
// ending its run, indices its table refuses and destinations that are no
// place (a literal, nothing). The same state as the bytes
// alone leave, after every statement; every such A is decoded but the one
// whose mode reads an element.
TEST_F(DifferentielChoix, ChoixDansUnElement)
{
    const std::string tableaux = "TABLE(A, w$, 5)\nw$[0](X,lundi)\nw$[2](X," + longtexte +
                                 ")\nTABLE(A, g$, 2, 3)\nTABLE(A, u, 3)\nu[1] = 2\na$(X,un)\nk = 1\nj = 4\n";
    const std::string bloc = "SUBROUTINE(1)\nV1$(X,locale)\nCHOICE(A, V1, w$[V2],a, V1$)\n"
                             "CHOICE(A, V2, g$[V1, V2], V1$,b,c)\nCHOICE(A, 1, w$[V1 + 1], V1$, V1$)\n"
                             "ENDSUB(A)\n";
    const std::string lus =
        "CHOICE(A, 0, w$[0],rouge,vert)\nCHOICE(A, 1, w$[k],rouge,vert)\nCHOICE(A, k, w$[j], a$,vert, a$)\n"
        "CHOICE(A, MOD(k + 4, 3), w$[k + 1],x,yy,zzz)\nCHOICE(A, 2, w$[1],a,b)\nCHOICE(A, 40, w$[1],a,b)\n"
        "CHOICE(A, -1, w$[3],a,b)\nCHOICE(A, 1.9, w$[3],a,b)\nCHOICE(A, 0 / 0, w$[3],a,b)\n"
        "CHOICE(A, 1, w$[2],court,)\nCHOICE(A, 0, w$[2]," +
        longtexte +
        ",b)\nCHOICE(A, u[1], w$[4],a,b,c)\nCHOICE(A, 1, w$[1.7],a,b)\nCHOICE(A, 0, w$[-0.5],seul,b)\n"
        "CHOICE(A, 1, g$[1, 2],a,b)\nCHOICE(A, 0, g$[k, j - 1],c,d)\nm$(X, w$[1])\nw$[k](L, l)\n"
        "i = 0\nLOOP(A, 6)\nCHOICE(A, MOD(i, 3), w$[i],un,deux,trois)\nw$[i](L, l)\ns = s + l\ni = i + 1\n"
        "ENDLOOP(A)\nCALL(A, 20, 1, 2)\nCALL(A, 20, 1, 1, 3)\n";
    const char* const refuses[] = {
        "CHOICE(A, 0, w$[6],a,b)\n",
        "CHOICE(A, 0, w$[-1],a,b)\n",
        "k = 0 / 0\nCHOICE(A, 0, w$[k],a,b)\n",
        "CHOICE(A, 1, g$[3, 0],a,b)\n",
        "CHOICE(A, 1, g$[1],a,b)\n",
        "CALL(A, 20, 1, 9)\n",
        "CHOICE(A, 0, w$[j + 2], a$,b)\n",
        "CHOICE(A, 0,texte,a,b)\n",
        "CHOICE(A, 1,,a,b)\n",
    };
    std::vector<std::string> programmes = {tableaux + lus};
    for (const char* r : refuses)
        programmes.push_back(tableaux + "p = 5\n" + r + "q = 1\n");
    for (const std::string& p : programmes) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({p, bloc}, compile), "") << p;
        EXPECT_EQ(compile, 0) << p;
        // The first runs to its end, each of the others stops on its index.
        EXPECT_EQ(Vexo::etatexec == 0, &p == &programmes.front()) << p;
    }
    const auto dansunelement = [](int script) {
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
        return f == nullptr ? -1
                            : std::count_if(f->enonces.begin(), f->enonces.end(), [f](const Vexo::Enonce& e) {
                                  return e.sorte == Vexo::Sorte::choixtexte && e.lettre == 'A' &&
                                         f->operandes[e.premier + 1].tag == Vexo::tagindexee;
                              });
    };
    int compile = -1;
    EXPECT_EQ(essaisregards::deuxchemins({tableaux + lus, bloc}, compile), "");
    EXPECT_EQ(dansunelement(10), 16);
    EXPECT_EQ(dansunelement(20), 3);
}

// CHOICE C to H: literal lists and lists of variables, indices and modes
// out of range, negative, fractional or no number, destinations of every
// kind.
TEST_F(DifferentielChoix, ChoixDeNombres)
{
    const CasDifferentiel cas[] = {
        {"C",
         {"CHOICE(C, 0, v, 10, 20, 30)\nCHOICE(C, 2, v, 10, 20, 30)\nCHOICE(C, 3, v, 10, 20, 30)\n"
          "CHOICE(C, 40, v, 10, 20)\nCHOICE(C, -1, v, 10, 20)\nCHOICE(C, 1.9, v, 10, -20)\n"
          "CHOICE(C, 0 / 0, v, 10, 20)\nCHOICE(C, 1, v, 10, 0 / 0)\n"}},
        {"Cvariables",
         {"a = 7\nb = -3\nCHOICE(C, 1, v, a, b)\nCHOICE(C, 0, v, a, b * 2)\nCHOICE(C, 1, a, a, 5)\n"
          "CHOICE(C, 0, v, 1, -a)\ni = 1\nLOOP(A, 6)\nCHOICE(C, MOD(i, 4), w, 10, 20, 30, 40)\ns = s + w\n"
          "i = i + 1\nENDLOOP(A)\n"}},
        {"Clocales",
         {"CALL(A, 20, 2, 5)\n",
          "CHOICE(C, V1, V3, 1, V2, 3)\nCHOICE(C, 0, V1, V3, V1)\nCHOICE(C, V2 - 4, V1, 4, 5, 6)\n"
          "ENDSUB(A)\n"}},
        {"Celement", {"TABLE(A, u, 3)\nCHOICE(C, 1, u[2], 1, 2)\nCHOICE(C, 2, v, u[2], u[1], 4)\n"}},
        {"DEFG",
         {"CHOICE(D, 0, 5, v, 3, 9, 1, 7)\nCHOICE(D, 9, 5, v, 3, 9)\nCHOICE(E, 4, 5, v, 3, 9, 6)\n"
          "CHOICE(E, -2.5, 0 / 0, v, 3, 9)\nCHOICE(F, 1, 2, 8, v, 3, 9, 5)\nCHOICE(G, 3, 8, 2, v, 3, 9)\n"
          "CHOICE(G, 2, 2, 8, v, -3, 9, 5)\n"}},
        {"H", {"CHOICE(H, v, 1, 2, 3)\nCHOICE(H, v, 4, 5)\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
}

// C with array elements for its index, its destination and among its list,
// run from its decoded form: indices literal, a variable, a local, worked
// out, of two; in the array, its last one, past it, negative, fractional,
// NaN; an index variable that holds no number. An index the array refuses
// stops both runs at the same place, nothing written.
TEST_F(DifferentielChoix, ElementsDeNombres)
{
    const char* const valeurs[] = {"0", "1", "3", "4", "-1", "2.9", "-0.5", "0 / 0"};
    const char* const lignes[] = {
        "CHOICE(C, u[@], v, 10, 20, 30)",
        "CHOICE(C, 1, u[@], 10, 20)",
        "CHOICE(C, 2, v, u[@], u[@ + 1] * 2, g[1, @])",
        "CHOICE(C, u[@], u[@], u[@], 5)",
        "CHOICE(C, 0, g[@, 1], 7, u[1])",
    };
    const std::string avant = "TABLE(A, u, 3)\nTABLE(A, g, 2, 2)\nu[0] = 2\nu[1] = 1\nu[2] = 0 / 0\n"
                              "u[3] = 0\ng[1, 1] = 6\ng[2, 1] = 3\n";
    const std::string apres = "s = v + u[0] + u[1] + u[3] + g[1, 1] + g[2, 1]\n";
    essaisinstr::lignesindicees(
        valeurs, lignes, avant, apres, apres, nullptr,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   e.code == static_cast<uint8_t>(Vexo::Instr::CHOICE);
        },
        2);
    // A local index, and one that holds no number by the run.
    for (const char* valeur : valeurs) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({avant + "CALL(A, 20, " + valeur + ")\n" + apres,
                                              "CHOICE(C, u[V1], u[V1 + 1], V1, u[V1])\nENDSUB(A)\n"},
                                             compile),
                  "")
            << valeur;
    }
    for (const uint8_t genre : {5, 8, 9}) {
        int compile = -1;
        EXPECT_EQ(
            essaisregards::deuxchemins(
                {avant + "CHOICE(C, 1, v, 3, u[k])\n" + apres}, compile,
                [&] { Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("k")) + 10, genre); }),
            "")
            << static_cast<int>(genre);
    }
}

// C into an element from literals alone (its own road): modes literal,
// a variable, a local, worked out, the index's own variable; in the list,
// its last value, past it, negative, fractional, NaN; elements of one and
// two indices, plain or worked out, of the array's last index, past it,
// negative, fractional, NaN (both runs stop at the same place, nothing
// written). Then what the statements after it read of the decoder's
// variables, the shapes it leaves to the other road (an index in the list
// or the mode, HAZ), and the watch on each statement of a loop of them.
TEST_F(DifferentielChoix, ElementDeLitteraux)
{
    const char* const valeurs[] = {"0", "1", "2", "3", "4", "-1", "2.9", "-0.5", "0 / 0"};
    const char* const lignes[] = {
        "CHOICE(C, @, u[1], 10, 20, 30)",
        "CHOICE(C, 1, u[@], 10, 20)",
        "CHOICE(C, @, u[@], 5, 6, 7, 8)",
        "CHOICE(C, MOD(@, 3) + 1, u[@ - 1], -4, 0 / 0, 9)",
        "CHOICE(C, 2, g[@, 1], 7, 8, 9)",
        "CHOICE(C, @ * 2, g[1, @ + 1], 1, 2, 3, 4, 5, 6, 7)",
        "CHOICE(C, 31 - @, u[3], 1, 2)",
        "CHOICE(C, 30 + @, u[2], 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, "
        "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31)",
        "CHOICE(C, 31, u[@], 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, "
        "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31)",
    };
    const std::string avant = "TABLE(A, u, 3)\nTABLE(A, g, 2, 2)\nu[0] = 2\nu[1] = 1\nu[2] = 0 / 0\n"
                              "u[3] = 0\ng[1, 1] = 6\ng[2, 1] = 3\n";
    const std::string apres = "s = u[0] + u[1] + u[3] + g[1, 1] + g[2, 1] + g[1, 2]\n";
    essaisinstr::lignesindicees(
        valeurs, lignes, avant, apres, apres, nullptr,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   e.code == static_cast<uint8_t>(Vexo::Instr::CHOICE);
        },
        2);
    const CasDifferentiel cas[] = {
        {"locales",
         {"TABLE(A, u, 3)\nCALL(A, 20, 2, 1)\ns = u[0] + u[1] + u[2] + u[3]\n",
          "CHOICE(C, V1, u[V2], 4, 5, 6)\nCHOICE(C, V2, u[V1 + 1], 7, 8)\nCHOICE(C, V3, u[V3], 1, 2)\n"
          "V4 = V1\nENDSUB(A)\n"}},
        {"negatives",
         {"TABLE(A, u, 3)\nk = -2\nCHOICE(C, -k, u[1], 4, 5, 6)\nCALL(A, 20, -1)\n",
          "CHOICE(C, -V1, u[2], 7, 8)\nCHOICE(C, -V1, u[V1 + 1], 9, 10)\nENDSUB(A)\n"}},
        {"lus apres",
         {"TABLE(A, u, 3)\nk = 2\nCHOICE(C, k, u[k], 1, 2, 3)\nCHOICE(C, 1, u[k - 1], 4, 5)\n"
          "LOOP(C, n)\nCHOICE(C, 0, u[k], 6, 7)\nm = u[k]\nEND(A)\n"}},
        {"autres formes",
         {"TABLE(A, u, 3)\nk = 1\nCHOICE(C, u[k], u[2], 4, 5)\nCHOICE(C, 1, u[3], k, 5)\n"
          "CHOICE(C, 1, u[0], 4, u[2])\nCHOICE(C, HAZ(2) * 0, u[k], 8, 9)\n"
          "CHOICE(C, 0, u[HAZ(1) * 0], 8, 9)\nx = HAZ(100)\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
    // An index variable, then a mode, that holds no number by the run.
    for (const char* ligne : {"CHOICE(C, 1, u[k], 4, 5)", "CHOICE(C, k, u[1], 4, 5)"}) {
        for (const uint8_t genre : {5, 8, 9}) {
            int compile = -1;
            EXPECT_EQ(essaisregards::deuxchemins(
                          {"TABLE(A, u, 3)\nk = 1\n" + std::string(ligne) + "\ns = u[1]\n"}, compile,
                          [&] {
                              Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("k")) + 10,
                                                genre);
                          }),
                      "")
                << ligne << " " << static_cast<int>(genre);
        }
    }
    essaisinstr::veilleschaqueenonce(
        "TABLE(A, u, 9)\nTABLE(A, g, 3, 3)\n",
        "LOOP(G, 1)\nk = MOD(i, 10)\nj = MOD(i, 4)\nCHOICE(C, j, u[k], 3, 1, 4, 1)\n"
        "CHOICE(C, MOD(i, 5), g[j, 3 - j], 9, 8, 7)\ns = s + u[k] + g[j, 3 - j]\nENDLOOP(F, 70000, 1, i)\n",
        [] {},
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   e.code == static_cast<uint8_t>(Vexo::Instr::CHOICE);
        },
        2);
}

// A variable of the statements that holds another kind by the run than it
// did when compiled (a text turned into a number or an array, a number into
// a text): the statement goes to the bytes, which read it as they do.
TEST_F(DifferentielChoix, VariableDUnAutreGenre)
{
    essaisregards::autresgenres({"CHOICE(A, 1, m$,a,b)", "CHOICE(A, n, m$,a,b)", "CHOICE(A, 0, e$,m$,b)",
                                 "CHOICE(B,a, n,a,b)", "CHOICE(B,m$, e,a,b)", "CHOICE(B,a, e,m$,b)",
                                 "CHOICE(C, 1, n, 1, 2)", "CHOICE(C, n, v, 1, 2)", "CHOICE(C, 0, v, n, 2)",
                                 "CHOICE(C, n + 1, v, 1, 2)", "CHOICE(C, MOD(n, 3), v, 1, 2, 3)",
                                 "CHOICE(C, k - n, v, 1, 2)", "CHOICE(C, k + 1, n, 1, 2)"});
}

// The statements of script `script`'s form that the run loop runs as CHOICE C
// of a plain or worked-out mode from literals.
long choixcalcules(int script)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    return f == nullptr ? -1 : std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::choixcalcule;
    });
}

// C of a mode that is a literal, a variable, a local or joined steps
// (`MOD(i, 5)`, `k + 1`, `i * 2 - 3`, comparisons), from literals, into a
// named variable or a local: positions in the list, past it, negative, just
// above -1, fractional, too great for a whole number, not a number,
// infinite; the destination the mode's own variable, a local the mode reads.
TEST_F(DifferentielChoix, ChoixCalcules)
{
    const CasDifferentiel cas[] = {
        {"modulo",
         {"i = 1\nLOOP(G, 1)\nCHOICE(C, MOD(i, 5), v, 3, 1, 4, 1, 5)\ns = s + v\nENDLOOP(F, 12, 1, i)\n"}},
        {"bornes",
         {"k = 3\nCHOICE(C, k + 1, v, 1, 2, 3, 4, 5)\nCHOICE(C, k + 2, v, 1, 2, 3, 4, 5)\n"
          "CHOICE(C, k - 4, v, 7, 8)\nCHOICE(C, k - 3.5, v, 7, 8)\nCHOICE(C, k - 3.99, v, 7, 8)\n"
          "CHOICE(C, k / 2, v, 7, 8, 9)\nCHOICE(C, k * 10 + 1, v, 7, 8)\nCHOICE(C, k * 1E10, v, 7, 8)\n"
          "CHOICE(C, k - 1E10, v, 7, 8)\nCHOICE(C, k * 10 + 1, v, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, "
          "14, "
          "15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32)\n"}},
        {"nonnombres",
         {"z = 0 / 0\nCHOICE(C, z + 1, v, 7, 8)\nCHOICE(C, z, v, 7, 8)\nu = 1 / 0\nCHOICE(C, u - 1, v, 7, "
          "8)\n"
          "CHOICE(C, 0 - u, v, 7, 8)\nCHOICE(C, MOD(u, 2), v, 7, 8)\nCHOICE(C, MOD(z, 2), v, 7, 8)\n"}},
        {"etapes",
         {"i = 1\nLOOP(G, 1)\nCHOICE(C, i > 2, v, 10, 20)\nCHOICE(C, MOD(i, 3) = 0, w, 5, 6)\n"
          "CHOICE(C, i * 2 - 3, x, 1, 2, 3, 4, 5, 6)\ns = s + v + w + x\nENDLOOP(F, 5, 1, i)\n"}},
        {"plains",
         {"k = 2\nCHOICE(C, k, v, 1, 2, 3)\nCHOICE(C, -k, v, 1, 2, 3)\nCHOICE(C, 1, v, 4, 5)\n"
          "CHOICE(C, k, k, 9, 8, 7)\nCHOICE(C, k, k, 9, 8, 7)\nCHOICE(C, k + 1, k, 9, 8, 7)\n"}},
        {"locales",
         {"CALL(A, 20, 2, 5)\nCALL(A, 20, 0.5, -3)\n",
          "CHOICE(C, V1 - 1, V3, 1, 2, 3)\nCHOICE(C, V2 - V1, V4, 4, 5, 6, 7)\nCHOICE(C, MOD(V2, 2), k, 1, "
          "2)\n"
          "CHOICE(C, V1, V1, 6, 7, 8)\nCHOICE(C, V9 + 1, V9, 1, 2)\nCHOICE(C, k + V2, V5, 1, 2, 3)\n"
          "ENDSUB(A)\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
    int compile = -1;
    EXPECT_EQ(essaisregards::deuxchemins(cas[1].scripts, compile), "");
    EXPECT_EQ(choixcalcules(10), 10);
    EXPECT_EQ(essaisregards::deuxchemins(cas[5].scripts, compile), "");
    EXPECT_EQ(choixcalcules(20), 6);
}

// Each CHOICE run from its decoded form counts as a handler's statement
// (evenementsexternes, by which the stores know that another statement ran
// between two of theirs), whether the run loop chooses from its literals (in
// a loop closed by ENDLOOP C), the passes of its loop make it (a loop closed
// by ENDLOOP F, of its own or of loops: its statements then no longer of the
// kind choixcalcule, vexo_choixcalcules.h: choixdanslespasses) or the
// letter's routine chooses from a list that holds a variable.
TEST_F(DifferentielChoix, ChoixCalculeCompteSesEnonces)
{
    struct Boucle {
        const char* debut;
        const char* fin;
        long calcules; // of the kind choixcalcule, from literals
    };
    const Boucle boucles[] = {
        {"i = 1\nLOOP(D)\n", "i = i + 1\nIF(J, i > 40)\nEXITLOOP(A)\nENDLOOP(C)\n", 2},
        {"i = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 40, 1, i)\n", 0},
        {"i = 1\nLOOP(G, 1)\nLOOP(A, 1)\nr = r + 1\nENDLOOP(A)\n", "ENDLOOP(F, 40, 1, i)\n", 0}};
    for (const Boucle& b : boucles) {
        uint64_t comptes[2];
        long calcules[2];
        for (int k = 0; k < 2; ++k) {
            const std::string dernier = k == 0 ? "5" : "n";
            ASSERT_EQ(
                essais::compiler({"n = 5\n" + std::string(b.debut) + "CHOICE(C, MOD(i, 5), v, 3, 1, 4, 1, " +
                                  dernier + ")\ns = s + v\nCHOICE(C, V1 - 1, V2, 3, 1, 4, 1, " + dernier +
                                  ")\n" + b.fin}),
                0);
            essais::remettreadepart();
            const uint64_t avant = Vexo::evenementsexternes;
            Vexo::executer(10, 1);
            comptes[k] = Vexo::evenementsexternes - avant;
            calcules[k] = choixcalcules(10);
        }
        EXPECT_EQ(calcules[0], b.calcules) << b.fin;
        EXPECT_EQ(calcules[1], 0) << b.fin;
        EXPECT_GE(comptes[0], 80u) << b.fin;
        EXPECT_EQ(comptes[0], comptes[1]) << b.fin;
    }
}

// Each CHOICE A into an element of a text table counts once as a
// handler's statement, as one into a named variable does, whether its list
// holds literals alone or a variable too.
TEST_F(DifferentielChoix, ChoixDansUnElementCompteSesEnonces)
{
    const char* const destinations[] = {"m$", "w$[i]", "g$[1, i]"};
    uint64_t comptes[3][2];
    for (int d = 0; d < 3; ++d) {
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(essais::compiler({"TABLE(A, w$, 9)\nTABLE(A, g$, 2, 9)\nx$(X,xx)\ni = 0\nLOOP(A, 10)\n"
                                        "CHOICE(A, MOD(i, 4), " +
                                        std::string(destinations[d]) + ",a," + (k == 0 ? "b" : "x$") +
                                        ",c)\ni = i + 1\nENDLOOP(A)\n"}),
                      0);
            essais::remettreadepart();
            const uint64_t avant = Vexo::evenementsexternes;
            Vexo::executer(10, 1);
            comptes[d][k] = Vexo::evenementsexternes - avant;
        }
    }
    EXPECT_GE(comptes[0][0], 10u);
    for (const auto& c : comptes) {
        EXPECT_EQ(c[0], comptes[0][0]);
        EXPECT_EQ(c[1], comptes[0][0]);
    }
}

// MESSAGEBOX takes the state as regarder does; at its `remplacement`-th
// call it hands CHOICE to another handler, one that passes over the
// statement.
int regards = 0;
int remplacement = 0;
void regarderpuisremplacer()
{
    if (++regards == remplacement)
        Vexo::installerhandler(Vexo::Instr::CHOICE, essais::autrehandler);
    essaisregards::regarder();
}

// The program run on both paths, CHOICE's handler replaced by the run at
// the watches 1, 4, 7 and 10; `apres` checks each run's decoding.
template <typename Apres> void remplaceenroute(const std::string& programme, Apres apres)
{
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, regarderpuisremplacer);
    for (remplacement = 1; remplacement < 12; remplacement += 3) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({programme}, compile,
                                             [] {
                                                 regards = 0;
                                                 Vexo::installerhandler(Vexo::Instr::CHOICE,
                                                                        Vexo::execchoice);
                                             }),
                  "")
            << remplacement;
        apres();
    }
    Vexo::installerhandler(Vexo::Instr::CHOICE, Vexo::execchoice);
}

// CHOICE's handler replaced by the run, the statement decoded as a choice
// of a worked-out mode: both paths run the new handler from there on.
TEST_F(DifferentielChoix, ChoixCalculeDUnAutreHandler)
{
    remplaceenroute(
        "i = 1\nLOOP(G, 1)\nCHOICE(C, MOD(i, 3), v, 4, 5, 6)\ns = s * 10 + v\nENDLOOP(F, 6, 1, i)\n",
        [] { EXPECT_EQ(choixcalcules(10), 1); });
}

// The same with CHOICE I of literals, run by the run loop's own road.
TEST_F(DifferentielChoix, HasardDUnAutreHandler)
{
    remplaceenroute(
        "i = 1\nLOOP(G, 1)\nCHOICE(I, m$,rouge,vert,bleu)\nm$(L, l)\ns = s * 10 + l\nENDLOOP(F, 6, 1, i)\n",
        [] {});
}

// MESSAGEBOX G n compiles script 20 again, its CHOICE of another list and
// mode; A takes the state.
void recompilerchoix()
{
    const int32_t debut = Vexo::ptrinstr;
    if (Vexo::lirelettre() != 'G') {
        Vexo::ptrinstr = debut;
        essaisregards::regarder();
        return;
    }
    Vexo::lireoperande(Vexo::modenombre);
    if (Vexo::etatexec != 0)
        return;
    const int n = static_cast<int>(Vexo::valnum);
    Vexo::textesource = "SUBROUTINE(1)\nCHOICE(C, MOD(V1, 3) + " + std::to_string(n % 2) + ", V2, " +
                        std::to_string(n) + ", 2, 3, 4)\nw = w * 10 + V2\nENDSUB(A)\n";
    const int32_t suite = Vexo::ptrinstr;
    Vexo::compiler(20, 0);
    Vexo::ptrinstr = suite;
}

// The called script compiled again between its calls: each call chooses
// from the list its new form holds, on both paths alike.
TEST_F(DifferentielChoix, ChoixCalculeRecompile)
{
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, recompilerchoix);
    int compile = -1;
    EXPECT_EQ(essaisregards::deuxchemins({"LOOP(A, 5)\nk = k + 1\nCALL(A, 20, 1, k)\nMESSAGEBOX(G, k + 5)\n"
                                          "CALL(A, 20, 1, k)\nENDLOOP(A)\n",
                                          "SUBROUTINE(1)\nCHOICE(C, V1 - 1, V2, 9, 8, 7)\nw = w * 10 + V2\n"
                                          "ENDSUB(A)\n"},
                                         compile),
              "");
    EXPECT_EQ(compile, 0);
    EXPECT_EQ(choixcalcules(20), 1);
}

// The watch falls on every statement of a loop of choices and comparisons
// in turn (the statements before the loop shift it): it sees the same
// statement and the same state on both paths.
TEST_F(DifferentielChoix, SurveillanceSurChaqueEnonce)
{
    for (int decalage = 0; decalage < 12; ++decalage) {
        std::string source;
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "i = 1\nLOOP(G, 1)\nCHOICE(A, MOD(i, 4), m$,rouge,vert,bleu,noir)\nm$(C,0,rouge,e1)\n"
                  "m$(C,1,VERT,e2)\nIF(C, e1)\na = a + 1\nELSEIF(A, e2)\nb = b + 1\nENDIF(A)\n"
                  "CHOICE(C, MOD(i, 4), v, 10, 20, 30, 40)\ns = s + v\nCHOICE(B,m$, p,BLEU,NOIR)\n"
                  "ENDLOOP(F, 70000, 1, i)\n";
        const std::vector<std::string> chemins[2] = {essaisinstr::veilles(source, false),
                                                     essaisinstr::veilles(source, true)};
        // The CHOICE A and B of the loop are run by the run loop itself.
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::count_if(f->enonces.begin(), f->enonces.end(),
                                [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::choixtexte; }),
                  2);
        EXPECT_EQ(choixcalcules(10), 1);
        EXPECT_GE(chemins[0].size(), 1u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
    // A loop of CHOICE A of literals into a named variable, and its
    // length, which runs with it but when the watch falls between them.
    for (int decalage = 0; decalage < 6; ++decalage) {
        std::string source;
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "i = 1\nLOOP(G, 1)\nCHOICE(A, MOD(i, 3), m$,rouge,vert,bleu)\nm$(L, l)\ns = s + l\n"
                  "ENDLOOP(F, 70000, 1, i)\n";
        const std::vector<std::string> chemins[2] = {essaisinstr::veilles(source, false),
                                                     essaisinstr::veilles(source, true)};
        EXPECT_EQ(avecsalongueur(10), 1);
        EXPECT_GE(chemins[0].size(), 1u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
    // A loop of CHOICE A of literals into a local, and its length.
    for (int decalage = 0; decalage < 6; ++decalage) {
        std::string source;
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "i = 1\nLOOP(G, 1)\nCHOICE(A, MOD(i, 3), V2$,rouge,vert,bleu)\nV2$(L, l)\ns = s + l\n"
                  "ENDLOOP(F, 70000, 1, i)\n";
        const std::vector<std::string> chemins[2] = {essaisinstr::veilles(source, false),
                                                     essaisinstr::veilles(source, true)};
        EXPECT_GE(chemins[0].size(), 1u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
    // A loop of CHOICE I of literals.
    for (int decalage = 0; decalage < 6; ++decalage) {
        std::string source;
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "i = 1\nLOOP(G, 1)\nCHOICE(I, m$,rouge,vert,bleu,noir)\nm$(L, l)\ns = s + l\n"
                  "ENDLOOP(F, 70000, 1, i)\n";
        const std::vector<std::string> chemins[2] = {essaisinstr::veilles(source, false),
                                                     essaisinstr::veilles(source, true)};
        EXPECT_GE(chemins[0].size(), 1u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
}

// The modes of script `script`'s CHOICE A of literals that the run loop works
// out as FIX of a plain operand (1) or MOD of it (2) (Expression::fixe),
// in order.
std::vector<int> modesfixes(int script)
{
    std::vector<int> fixes;
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    if (f == nullptr)
        return fixes;
    for (const Vexo::Enonce& e : f->enonces) {
        const Vexo::Operande& o = f->operandes[e.premier];
        if (e.sorte == Vexo::Sorte::choixtexte && e.lettre == 'A' && o.tag == Vexo::tagexpression)
            fixes.push_back(f->expressions[static_cast<std::size_t>(o.adresse)].fixe);
    }
    return fixes;
}

// CHOICE A of literals whose mode is FIX of a plain operand by an operator,
// or MOD of that by a literal, works it out on its own road (not FIX of
// another shape, nor MOD by a variable); the watch falling on each
// statement of a loop of them sees the same statement and state on both
// paths.
TEST_F(DifferentielChoix, ModesDeFix)
{
    for (int decalage = 0; decalage < 6; ++decalage) {
        std::string source;
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "g = 21\ni = 1\nLOOP(G, 1)\ng = MOD((g * 1103) + 12345, 32768)\n"
                  "CHOICE(A, MOD(FIX(g / 8), 5), lab$,pain,lait,oeufs,cafe,the)\nlab$(L, l)\ns = s + l\n"
                  "CHOICE(A, FIX(g * 0.001), m$,a,bb,ccc)\nCHOICE(A, MOD(FIX(g / 8), k), m$,a,b)\n"
                  "CHOICE(A, FIX(g / 8 + 1), m$,a,b)\nENDLOOP(F, 70000, 1, i)\n";
        const std::vector<std::string> chemins[2] = {essaisinstr::veilles(source, false),
                                                     essaisinstr::veilles(source, true)};
        EXPECT_EQ(modesfixes(10), (std::vector<int>{2, 1, 0, 0}));
        EXPECT_GE(chemins[0].size(), 1u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
}

// The CHOICE B of script `script` that seek among literals alone (the run
// loop's own road).
long cherchesparmilitteraux(int script)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    return f == nullptr ? -1 : std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::choixtexte && e.lettre == 'B' && e.court != 0;
    });
}

// B seeking among literals alone: the text sought a literal, a variable, a
// local, empty, of the length of several of them and differing by one byte
// (first, middle, last), of each case (accented letters, the letters with
// no other case), none equal; the first of two equal ones; 32 literals, a
// long one, empty ones; into a named variable or a local that held a
// number, -0, not a number, the sought text's own name read as a number.
TEST_F(DifferentielChoix, ChercheParmiLitteraux)
{
    const CasDifferentiel cas[] = {
        {"cherches",
         {"p = 7\nCHOICE(B,vert, p,rouge,vert,bleu)\nCHOICE(B,VERT, p,rouge,vert,bleu)\n"
          "CHOICE(B,noir, p,rouge,vert,bleu)\nCHOICE(B,, p,rouge,,bleu)\nCHOICE(B,, p,rouge,vert)\n"
          "CHOICE(B,bleu, p,rouge,vert,bleu)\nCHOICE(B,rouge, p,rouge,ROUGE)\n"}},
        {"octets",
         {"m$(X,abcdef)\nCHOICE(B,m$, p,xbcdef,abxdef,abcdex,abcde,abcdefg,ABCDEF)\n"
          "m$(X,abcdeF)\nCHOICE(B,m$, p,abcdex,abcdef)\nm$(X,abcdex)\nCHOICE(B,m$, p,abcdef,abcde,abcdefg)\n"
          "m$(X,a)\nCHOICE(B,m$, p,b,A,a)\nm$(X,)\nCHOICE(B,m$, p,a,,b)\n"}},
        {"casse",
         {"m$(X,\xC9T\xC9)\nCHOICE(B,m$, p,ete,ETE,\xE9t\xE9)\nm$(X,\x8C"
          "UVRE)\nCHOICE(B,m$, p,oeuvre,\x9C"
          "uvre)\n"
          "m$(X,\x9F)\nCHOICE(B,m$, p,y,\xFF)\nm$(X,\xDF)\nCHOICE(B,m$, p,SS,ss,\xDF)\n"
          "m$(X,\xF7)\nCHOICE(B,m$, p,\xD7,\xF7)\nm$(X,\xD7)\nCHOICE(B,m$, p,\xF7,\xD7)\n"
          "m$(X,\x8A\x8E)\nCHOICE(B,m$, p,\x9A\x9E,sz)\nm$(X,[@])\nCHOICE(B,m$, p,{`},[@])\n"
          "CHOICE(B,vert, p,ROUGE,VERT)\nm$(X,\xE9t\xE9)\nCHOICE(B,m$, p,ETE,\xC9T\xC9)\n"
          "m$(X,\x9C\xFF)\nCHOICE(B,m$, p,\x8C\x9F,\x9C\xFF)\n"}},
        {"nombreux",
         {"m$(X,31)\nCHOICE(B,m$, p,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,"
          "27,28,29,30,31)\nm$(X," +
          longtexte + ")\nCHOICE(B,m$, p,a," + longtexte + ")\nCHOICE(B,m$, p,a,b)\n"}},
        {"destinations",
         {"p = 0 / 0\nCHOICE(B,b, p,a,b)\np = -0\nCHOICE(B,a, p,a,b)\nq = -0\nCHOICE(B,z, q,a,b)\n"
          "CHOICE(B,a, r,a,b)\nm$(X,b)\nCHOICE(B,m$, m,a,b)\n"}},
        {"locales",
         {"CALL(A, 20, 1)\n", "V1$(X,Cd)\nCHOICE(B,V1$, V3,ab,cd)\nCHOICE(B,ab, V3,ab,cd)\n"
                              "V3 = 0 / 0\nCHOICE(B,V1$, V3,ab,ef)\nCHOICE(B,V1$, p,ab,cd)\n"
                              "m$(X,AB)\nCHOICE(B,m$, V3,ab,cd)\nENDSUB(A)\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
    int compile = 0;
    EXPECT_EQ(telsquels({"CHOICE(B,a, p,a,b)\nCHOICE(B,m$, p,A,b)\nCHOICE(B,m$, p,m$,b)\n"}, compile), "");
    EXPECT_EQ(cherchesparmilitteraux(10), 2);
}

// The watch falls on every statement of a loop that seeks texts read from
// the data among literals, compares them and counts them (the statements
// before the loop shift it): the same statement and state on both paths.
TEST_F(DifferentielChoix, ChercheParmiLitterauxSurveillee)
{
    essaisinstr::veilleschaqueenonce(
        "TABLE(A, nb, 4)\nDATACHOICE(D, 1, 0)\n",
        "LOOP(G, 1)\nDATACOLLECT(A, 1, c$, t$)\nCHOICE(B,c$, k,Banque,caisse,\xE9t\xE9,ventes)\nt$(C, 0,D, "
        "d)\n"
        "IF(C, k >= 0)\nnb[k] = nb[k] + 1 + d\nENDIF(A)\nENDLOOP(F, 70000, 1, i)\n"
        "DATA(\"banque\", \"D\", \"VENTES\", \"C\", \"\xC9T\xC9\", \"d\", \"autre\", \"D\", \"\", \"C\", "
        "\"caisses\", \"D\")\n",
        [] {},
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::choixtexte && e.lettre == 'B' && e.court != 0;
        },
        1);
}

} // namespace
