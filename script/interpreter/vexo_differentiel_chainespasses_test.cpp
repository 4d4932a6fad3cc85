// The string operations X, J, T, R, C, I and G that the passes of a loop make
// at each pass as calls leave the same state as the bytes alone: texts joined,
// emptied, grown from one pass to the next and read into themselves, every
// kind of number written (negative, fractions, large, NaN, infinite, -0),
// searches and comparisons with and without regard to case over accented
// letters, starts and pieces out of range, results into variables and
// locals, the texts of a called script's locals, elements of text tables
// and variables of another kind (the passes stop before those, the run loop
// runs them); the watch falling on each statement of such a loop in turn.
#include "script/interpreter/vexo_lecture.h"

#include <gtest/gtest.h>

#include "script/interpreter/essaisregards.h"

namespace
{

// The string operations of script `script`'s loops that the passes make at
// each pass.
long parlespasses(int script)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(static_cast<int16_t>(script)));
    long n = 0;
    for (std::size_t c = 0; f != nullptr && c < f->corps.size(); ++c) {
        const Vexo::Corps& corps = f->corps[c];
        const std::size_t fin = c + 1 < f->corps.size() ? f->corps[c + 1].mouvements : f->mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            const Vexo::MouvementCorps& m = f->mouvements[k];
            const Vexo::Enonce& e = f->enonces[f->etapes[corps.premiere + m.etape].enonce];
            n += m.sorte == Vexo::Mouvement::appeler && e.sorte == Vexo::Sorte::chaine && e.lettre != 'L';
        }
    }
    return n;
}

class ChainesPasses : public essaisregards::EssaiRegarde
{
};

struct CasBoucle {
    const char* nom;
    std::vector<std::string> scripts;
    int script;    // the script whose loop is counted
    long parpasse; // its string operations made at each pass
};

TEST_F(ChainesPasses, CommeLesOctets)
{
    const std::string textes = "a$(X,Vert)\nb$(X,\xC9t\xE9 \xE9T\xC9)\nc$(X)\ni = 0\n";
    const CasBoucle cas[] = {
        {"X",
         {textes + "LOOP(A, 60)\nd$(X)\ne$(X,ab, a$,-, c$)\nc$(X, c$, a$)\nf$(X, b$)\nf$(X, f$, f$)\n"
                   "g$(X,)\ns = MOD(s + i * 3, 1000)\ni = i + 1\nENDLOOP(A)\nc$(L, l)\nf$(L, m)\n"},
         10,
         6},
        // J: texts added, the destination added to itself, nothing added.
        {"J",
         {textes + "LOOP(A, 12)\nd$(J, a$, -)\ne$(J, e$)\ne$(J, d$, e$, c$)\nf$(J)\nf$(J,\xE9t\xE9)\n"
                   "i = MOD(i + 1, 1000)\nENDLOOP(A)\n"},
         10,
         5},
        {"T",
         {"i = 0\nLOOP(G, 0)\nj = MOD(i, 5) - 2\nk = MOD(i, 3)\nh = j / k\nz = -j * 0\n"
          "t$(T, h)\nu$(T, -i / 3)\nv$(T, i * 1e17)\nw$(T, z)\nx$(T, j * 1e308 * 10)\ny$(T, 123456789012)\n"
          "p$(X, p$, t$, u$, v$, w$, x$, y$)\nENDLOOP(F, 30, 1, i)\n"},
         10,
         7},
        {"R",
         {textes + "LOOP(G, 0)\nj = MOD(i, 9) - 2\nb$(R, 1,\xE9t\xE9, j, p)\nb$(R, 0,\xE9t\xE9, j, q)\n"
                   "b$(R, j,T, 1, r)\na$(R, 1,, j, v)\nc$(R, 1,x, 1, w)\na$(R, 0, c$, i, x)\n"
                   "s = s + p * 1000 + q * 100 + r * 10 + v + w + x\nENDLOOP(F, 24, 1, i)\n"},
         10,
         6},
        {"C",
         {textes + "LOOP(G, 0)\nj = MOD(i, 5) - 1\na$(C, j,VERT, e)\nb$(C, 1,\xC9T\xC9 \xE9t\xE9, f)\n"
                   "b$(C, 0, b$, g)\nc$(C, 0,, h)\nc$(C, 1, a$, k)\na$(C, 0.5,vert, m)\n"
                   "s = s * 2 + e + f + g + h + k + m\nENDLOOP(F, 20, 1, i)\n"},
         10,
         6},
        // I of one piece: positions and lengths out of range, of the
        // destination itself, of an empty text, from worked-out numbers.
        {"I",
         {textes +
          "LOOP(G, 0)\nj = MOD(i, 7) - 2\nd$(X)\nd$(I, b$, j, 2)\nd$(I, a$, 2, j)\nd$(I, d$, i / 3, j + 1)\n"
          "d$(I, c$, 1, 1)\nd$(I,\xE9t\xE9, 1, i)\ns$(X, s$, d$, ;)\nENDLOOP(F, 12, 1, i)\n"},
         10,
         7},
        // G: formulas of the loop's variables as they change, built anew
        // at each pass, not paired, empty, of an unknown or accented word,
        // into a variable and a local.
        {"G",
         {textes + "LOOP(A, 40)\nj = MOD(i * 7, 11) - 3\nk$(T, j)\nf$(X,j*2+, k$,/[j+4])\nf$(G, r)\n"
                   "g$(X,j*, k$,*)\ng$(G, q)\nc$(G, p)\na$(G, w)\nb$(G, V1)\nd$(X,[s+1]*j#7)\nd$(G, x)\n"
                   "s = MOD(s + r * 3 + q + p + w + x + V1, 10007)\ni = i + 1\nENDLOOP(A)\n"},
         10,
         10},
        // G of the locals of a called script, its formula text a local.
        {"G_locales",
         {"f$(X,V1*3-V2)\nCALL(A, 20, 1)\n", "V1 = 2\nLOOP(A, 30)\nV1 = V1 + 1\nV3$(X,V1#4+V2/3)\nV3$(G, "
                                             "V2)\nf$(G, V4)\nV5 = MOD(V5 + V2 + V4, 9973)\n"
                                             "ENDLOOP(A)\nn = V5\nENDSUB(A)\n"},
         20,
         3},
        {"locales",
         {"s$(X,ab)\nCALL(A, 20, 1)\n",
          "V2 = 0\nLOOP(A, 30)\nV1$(T, V2 / 4)\nV2$(X, V2$, :, V1$)\nV2$(R, 0,:, 2, V3)\nV2$(C, 1, s$, V4)\n"
          "s$(C, 1,AB, V5)\nV6 = MOD(V6 + V3 * 7 + V4 + V5, 991)\nV2 = V2 + 1\nENDLOOP(A)\ns$(X, V2$)\nn = "
          "V6\nENDSUB(A)\n"},
         20,
         5},
        // An IF before them, whose last command the passes leave; an IF
        // and its ELSE, after which the last command run (the ELSE or the
        // ENDIF) depends on the test: the run loop's.
        {"apres_un_si",
         {"LOOP(A, 20)\nu$(T, a - b)\nu$(C, 0,2, e)\nIF(H, e = 1)\nd = d + 1\nENDIF(A)\nv$(X, u$, v$)\n"
          "a = a + 1\nENDLOOP(A)\n"},
         10,
         3},
        {"apres_un_sinon",
         {"LOOP(A, 20)\nIF(C, i > 5)\na = a + 1\nELSE(A)\nb = b + 1\nENDIF(A)\nu$(T, a - b)\n"
          "u$(C, 0,2, e)\nv$(X, u$, v$)\ni = i + 1\nENDLOOP(A)\n"},
         10,
         0},
        // Of only such operations and plain assignments: the run loop's.
        {"seules",
         {"p$(X,abcdef)\nLOOP(A, 20)\nr$(X)\nk = 6\nLOOP(G, 6)\nr$(I, p$, k, 1)\nENDLOOP(F, 1, -1, k)\n"
          "r$(C, 0, p$, e)\ns = s + e\nENDLOOP(A)\n"},
         10,
         0},
        // A LOOP A of a few passes: the run loop's.
        {"peu_de_passes", {"LOOP(A, 7)\ns = MOD(s * 7 + 3, 101)\nu$(T, s)\nv$(J, u$)\nENDLOOP(A)\n"}, 10, 0},
        // An element among the texts: the run loop's (the passes are not
        // made).
        {"element",
         {"TABLE(A, t$, 3)\nt$[1](X,ab)\nLOOP(A, 10)\nk = 1\nt$[k](X, t$[k], c)\ns$(X, t$[1])\ni = i + 1\n"
          "ENDLOOP(A)\n"},
         10,
         0},
        // A text operand that holds a number: the passes stop before the
        // statement at each pass, the run loop runs it.
        {"autre_genre",
         {"b = 4\nLOOP(A, 10)\na$(X,x, b)\na$(C, 0, b, e)\nu$(T, i)\ns = MOD(s + e * 3, 7)\ni = i + "
          "1\nENDLOOP(A)\n"},
         10,
         3},
    };
    for (const CasBoucle& c : cas) {
        int compile = -1;
        long parpasse = -1;
        EXPECT_EQ(essais::deuxchemins([&] {
                      compile = essais::compiler(c.scripts);
                      essais::remettreadepart();
                      Vexo::executer(10, 1);
                      parpasse = parlespasses(c.script);
                  }),
                  "")
            << c.nom;
        EXPECT_EQ(compile, 0) << c.nom;
        EXPECT_EQ(Vexo::etatexec, 0) << c.nom;
        EXPECT_EQ(parpasse, c.parpasse) << c.nom;
    }
}

class SurveillanceChaines : public essais::EssaiSurveilleHote<3, true>
{
};

// The watch falls on each statement of a loop of X, J, T, R, C, I and G in turn
// (after an IF: the last command it leaves; X of text locals, which keeps
// the place the statement before it left): the same statement and state on
// both paths.
TEST_F(SurveillanceChaines, SurChaqueEnonce)
{
    surveillerchaqueenonce(
        {"a$(X,Vert)\nLOOP(G, 0)\nu$(T, i / 8)\nw$(X, u$, a$)\nw$(R, 1,VE, 1, p)\n"
         "u$(C, 0,1, e)\ns = s + p + e\nENDLOOP(F, 40000, 1, i)\n",
         "LOOP(G, 0)\nIF(H, MOD(i, 3) = 0)\na = a + 1\nENDIF(A)\nu$(T, a - i)\n"
         "w$(X, u$)\nw$(I, u$, a, 2)\nV1$(X, V2$)\nu$(T, 7)\nV2$(X)\nENDLOOP(F, 40000, 1, i)\n",
         "LOOP(G, 0)\nu$(T, i / 8)\nf$(X,3*, u$,-i)\nf$(G, r)\ns = s + r\nf$(G, V1)\nENDLOOP(F, 40000, 1, "
         "i)\n"},
        8);
}

} // namespace
