// A block that calls itself by CALL B and goes on after the call (a RETURN
// A of what the call handed back, a number kept on the stack across the
// call), run level after level by one routine (vexo_recursions.h) exactly
// as the run loop runs it statement by statement and as the bytes do: the
// same state at the end, at every watch whichever statement of whichever
// level it falls on, when the escape flag stops it there, at the depth
// limit and past it, and when a check fails at a level (a named variable
// of another kind). (Its STACK G and H: the storage tests.)
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/essaisrappels.h"
#include "script/interpreter/vexo_recursions.h"

namespace
{

class DifferentielRecursions : public essais::EssaiSurveilleMem<2>
{
};

using essais::genrenouveau;
using essais::memagit;

using essaisrappels::recursionsaisie;

// Each program on both paths, once for each kind that MEM(3) gives w; its
// script 20 run by the routine (on the decoded path, run last) when
// `saisie`, else not.
void cheminsrecursifs(const std::vector<std::vector<std::string>>& programmes, bool saisie = true)
{
    Vexo::installerfonction(Vexo::Instr::MEM, memagit);
    for (const auto& scripts : programmes)
        for (const uint8_t genre : {5, 8, 3}) {
            genrenouveau = genre;
            bool saisi = false;
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0] << scripts[1];
                saisi = recursionsaisie();
                DifferentielRecursions::lancer();
            });
            EXPECT_EQ(saisi, saisie) << scripts[1];
            EXPECT_EQ(d, "") << scripts[0] << scripts[1] << static_cast<int>(genre);
        }
}

using namespace essaisrappels;

// Beside the greatest common divisor handed back from level to level
// (essaisrappels.h: pgcd, pgcdcle, nommes): the extended one with three
// numbers handed back, its quotient worked out again after the call; MAX
// and MIN joined to a named variable (w, whose kind MEM(3) changes) and a
// local with its minus, plain assignments, a RETURN B.
const char* const bezout =
    "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, 0, V1, 1, 0)\nENDIF(A)\nr = MOD(V1, V2)\n"
    "CALL(B, 1, V2, r)\nk = FIX((V1 - V2) / V2)\nx = V3\ny = V2 - (k * V3)\nRETURN(A, 0, 0, V1, x, y)\n"
    "ENDSUB(A)\n";
const char* const bornes = "SUBROUTINE(1)\nIF(C, V1 < 1)\nRETURN(A, 0, V2)\nENDIF(A)\nn = MIN(V1, w) - 1\n"
                           "m = MAX(V2, -V1) + n\nV3 = m\nk = k + 1\nCALL(B, 1, n, w, -V3)\n"
                           "RETURN(A, 0, V0 + V2)\nENDSUB(A)\n";
const char* const retourB = "SUBROUTINE(1)\nIF(C, V1 <= 0)\nRETURN(B)\nENDIF(A)\nk = k + V1\nn = V1 - 2\n"
                            "CALL(B, 1, n)\nIF(C, k > 1000)\nRETURN(A, 0, k)\nENDIF(A)\nk = k * 2\n"
                            "ENDSUB(A)\n";
// The calls of a loop, each pair of numbers first (every sign, zero, -0,
// fractions, a huge one, NaN that goes down to the depth limit,
// infinities), w's kind changed from the sixth pass on.
std::string appels(const std::string& paire)
{
    return "STACK(A, 40)\nw = 2\nk = 0\ns = 0\ni = 0\nLOOP(G, 1)\n" + paire +
           "CALL(A, 20, 1, a, b)\ns = s + V0 + V1 + V2 + V3 + k\nq = MEM(i - 3)\nENDLOOP(F, 12, 1, i)\n";
}

TEST_F(DifferentielRecursions, NiveauxDesBlocsQuiSeRappellent)
{
    std::vector<std::vector<std::string>> prises;
    for (const char* paire : paires)
        for (const char* bloc : {pgcd, pgcdcle, bezout, bornes, retourB, nommes}) {
            prises.push_back({appels(paire), bloc});
            prises.push_back({appels(paire), std::string("! Niveaux\n") + bloc});
        }
    cheminsrecursifs(prises);
}

// Assignments of one or two plain operands of every kind at every level:
// into a local or a named variable, literals alone (the place a named
// variable given them leaves being the one before), a local, a named
// variable (w, whose kind MEM(3) changes), each operator; NaNs of both
// signs met by an operator (z = -V2 of a NaN V2), -0, infinities.
const char* const plates =
    "SUBROUTINE(1)\nIF(C, V1 < 1)\nRETURN(A, 0, V2)\nENDIF(A)\nV3 = 5\nk = 7\nn = V1 - 1\nm = w + V2\n"
    "V4 = V2 * w\np = V2 / V3\ng = m - p\nz = -V2\ny = V2 + z\nh = y * z\nc = V4 - V2\nd = 3 / V2\n"
    "V3 = g\nCALL(B, 1, n, V3)\nh = V0\nV5 = 2.5\nRETURN(A, 0, V0 + V4)\nENDSUB(A)\n";
// The same, w read second before it is read first.
std::string platesw()
{
    std::string b = plates;
    const std::string premier = "m = w + V2\n", second = "V4 = V2 * w\n";
    b.erase(b.find(second), second.size());
    b.insert(b.find(premier), second);
    return b;
}

TEST_F(DifferentielRecursions, AffectationsDeChaqueSorte)
{
    std::vector<std::vector<std::string>> prises;
    for (const char* paire : paires)
        for (const std::string& bloc : {std::string(plates), platesw()}) {
            prises.push_back({appels(paire), bloc});
            prises.push_back({appels(paire), "! Plates\n" + bloc});
        }
    cheminsrecursifs(prises);
    surveillerpartout({{"w = 2\nk = 0\ni = 0\nLOOP(G, 1)\na = MOD(i, 7) - 1\nb = i - 3\n"
                        "CALL(A, 20, 1, a, b)\nENDLOOP(F, 100000, 1, i)\n",
                        plates}},
                      40, recursionsaisie);
}

// What its worked-out assignments leave (adrdest, adrlocale, adrvariable,
// typeoperande) at every level, into a local and into a named variable:
// steps joined to a local (MOD, MAX), a literal, a local or a named
// variable read last, a minus before a bracket, ABS, FIX (no operator
// of two NaNs before the call, whose sign the roads need not share); a CALL whose
// numbers are three named variables after two locals (w, whose kind MEM(3)
// changes, among them, read first there), a RETURN A of named variables (w
// at the deepest level). The whole state at the end and at every watch.
const char* const apres =
    "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, 0, V1, k, w)\nENDIF(A)\nr = MOD(V1, V2)\n"
    "k = MAX(V1, V2) + 1\nn = FIX(V1 / 4) * 2\nV6 = ABS(V1) * 3\nV7 = -(V1 + i)\nV8 = FIX(V2 / 3) - 1\n"
    "m = ABS(5 - V1)\ng = -(i * 3) + V2\np = V7 * 2\nCALL(B, 1, V2, r, n, w, m)\nx = V3\ny = V2 - (n * V3)\n"
    "RETURN(A, 0, 0, V1, x, y)\nENDSUB(A)\n";

TEST_F(DifferentielRecursions, CeQueLaissentLesCalculs)
{
    std::vector<std::vector<std::string>> prises;
    for (const char* paire : paires) {
        prises.push_back({appels(paire), apres});
        prises.push_back({appels(paire), std::string("! Calculs\n") + apres});
    }
    cheminsrecursifs(prises);
    surveillerpartout({{"w = 2\nk = 0\ni = 0\nLOOP(G, 1)\na = MOD(i * 7919, 1009) + 1\n"
                        "b = MOD(i * 1223, 997) + 1\nCALL(A, 20, 1, a, b)\nENDLOOP(F, 100000, 1, i)\n",
                        apres}},
                      40, recursionsaisie);
}

// A plain operand and one function joined to a named variable or a local
// alone, at every level: MOD, MAX and MIN, of a literal, a local and w
// (whose kind MEM(3) changes) first, of a local, -V1 and w second, into a
// local and into a named variable; the quotient kept across the call
// worked out again from them.
const char* const seules =
    "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, V1, w)\nENDIF(A)\nr = MOD(V1, V2)\nn = MAX(w, -V1)\n"
    "V5 = MIN(V2, w)\nm = MOD(3, V1)\nV6 = MOD(w, -V1)\np = MAX(V2, n)\nCALL(B, 1, V2, r)\n"
    "g = MIN(V1, m)\nRETURN(A, 0, V0 + p + V5, V1 - V6 + g)\nENDSUB(A)\n";

TEST_F(DifferentielRecursions, FonctionsJointesSeules)
{
    std::vector<std::vector<std::string>> prises;
    for (const char* paire : paires) {
        prises.push_back({appels(paire), seules});
        prises.push_back({appels(paire), std::string("! Seules\n") + seules});
    }
    cheminsrecursifs(prises);
    surveillerpartout({{"w = 2\nk = 0\ni = 0\nLOOP(G, 1)\na = MOD(i * 7919, 1009) + 1\n"
                        "b = MOD(i * 1223, 997) + 1\nCALL(A, 20, 1, a, b)\nENDLOOP(F, 100000, 1, i)\n",
                        seules}},
                      40, recursionsaisie);
}

// Up to the depth limit, at it and past it.
TEST_F(DifferentielRecursions, ProfondeurLimite)
{
    const char* const descente = "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, 0)\nENDIF(A)\nk = k + 1\n"
                                 "n = V1 - 1\nCALL(B, 1, n)\nRETURN(A, 0, V0 + 1)\nENDSUB(A)\n";
    std::vector<std::vector<std::string>> prises;
    for (const int n : {3, 27, 28, 29, 30, 31, 45})
        for (const char* bloc : {descente, pgcd, retourB}) {
            const std::string appel = "k = 0\nCALL(A, 20, 1, " + std::to_string(n) + ", " +
                                      std::to_string(n * 2 + 1) + ")\ns = k + V0 + V1\n";
            prises.push_back({appel, bloc});
            prises.push_back({appel, std::string("! Descente\n") + bloc});
        }
    cheminsrecursifs(prises);
}

// Left to the run loop: a statement of another kind in the block (an
// element's assignment, a LOOP, a function that acts), a CALL B into
// another block, no CALL B at all, a RETURN A that hands the run over to
// another script; and under the assignments' filter, the statements run
// one by one.
TEST_F(DifferentielRecursions, LaissesALaBoucle)
{
    const std::string appel = appels(paires[0]);
    cheminsrecursifs(
        {{"TABLE(A, t, 40)\n" + appel,
          "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, V1)\nENDIF(A)\n"
          "t[1] = V1\nr = MOD(V1, V2)\nCALL(B, 1, V2, r)\nRETURN(A, 0, V0)\nENDSUB(A)\n"},
         {appel, "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, V1)\nENDIF(A)\nr = MOD(V1, V2) + MEM(1)\n"
                 "CALL(B, 1, V2, r)\nRETURN(A, 0, V0)\nENDSUB(A)\n"},
         {appel, "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, V1)\nENDIF(A)\nr = MOD(V1, V2)\n"
                 "CALL(B, 2, V2, r)\nRETURN(A, 0, V0)\nENDSUB(A)\nSUBROUTINE(2)\nRETURN(A, 0, V1)\n"
                 "ENDSUB(A)\n"},
         {appel, "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, V1)\nENDIF(A)\nr = MOD(V1, V2)\n"
                 "RETURN(A, 0, r)\nENDSUB(A)\n"}},
        false);
    {
        Vexo::installerfonction(Vexo::Instr::MEM, memagit);
        const std::vector<std::string> scripts = {
            "k = 0\nCALL(A, 20, 1, 4)\ns = k + V0 + V1\n",
            "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 30, 1)\nENDIF(A)\nk = k + 1\n"
            "n = V1 - 1\nCALL(B, 1, n)\nRETURN(A, 0, V0 + 1)\nENDSUB(A)\n",
            "k = k + 100\n"};
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(scripts), 0);
            lancer();
        });
        EXPECT_EQ(d, "");
    }
    for (const int filtre : {1, 2})
        for (const char* bloc : {pgcd, bornes}) {
            const std::vector<std::string> scripts = {appel, bloc};
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler(scripts), 0);
                Vexo::modefiltre = static_cast<int16_t>(filtre);
                Vexo::limitebasse = 0;
                Vexo::limitehaute = 1;
                lancer();
                Vexo::modefiltre = 0;
            });
            EXPECT_EQ(d, "") << filtre << bloc;
        }
}

// The whole state at every watch, whichever statement of whichever level
// it falls on (after a CALL B too, over the comments before the
// SUBROUTINE, which the routine goes through without watching: three of
// them, the watch falling on each in turn, left to the run loop); the
// escape flag set there stops the recursion where it is.
TEST_F(DifferentielRecursions, SurveillanceDesNiveaux)
{
    const std::string boucle = "STACK(A, 64)\nw = 2\nk = 0\ng = 0\ni = 0\nLOOP(G, 1)\n"
                               "a = MOD(i * 7919, 1009) + 1\nb = MOD(i * 1223, 997) + 1\n"
                               "CALL(A, 20, 1, a, b)\nENDLOOP(F, 100000, 1, i)\n";
    surveillerpartout(
        {{boucle, std::string("! PGCD\n") + pgcd},
         {boucle, pgcd},
         {boucle, pgcdcle},
         {boucle, std::string("! Bezout\n") + bezout},
         {boucle, std::string("! Bezout\n! a et b\n! trois rendus\n") + bezout},
         {"w = 2\nk = 0\ni = 0\nLOOP(G, 1)\na = MOD(i, 6)\nCALL(A, 20, 1, a, 1)\n"
          "ENDLOOP(F, 100000, 1, i)\n",
          bornes},
         {"k = 0\ni = 0\nLOOP(G, 1)\na = MOD(i, 9)\nCALL(A, 20, 1, a)\nENDLOOP(F, 100000, 1, i)\n", retourB}},
        48, recursionsaisie);
    echapperpartout({boucle, std::string("! PGCD\n") + pgcd}, 16);
    echapperpartout({boucle, bezout}, 16);
}

} // namespace
