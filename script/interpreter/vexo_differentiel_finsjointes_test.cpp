// ENDLOOP D of one number that is a short chain of joined steps
// (`ENDLOOP(D, 1, o - 9)`, vexo_finjointe.cpp) leaves the same state from
// the decoded forms as from the bytes alone, after every statement and at
// every watch: each flag, chains of variables, locals and literals of each
// operator and of the joined functions, values that make the chain 0, -0,
// NaN or infinite, a chain that the joined reader leaves to the general
// road, the loop of another script, of a count, none at all, a variable of
// another kind or that holds no number.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/essaisregards.h"
#include "script/interpreter/vexo_finboucled.h"

namespace
{

// The ENDLOOP D statements of script s's form that finDjoint runs.
int finsjointes(int s)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(s));
    int n = 0;
    for (const Vexo::Enonce& e : f ? f->enonces : std::vector<Vexo::Enonce>{})
        n += e.sorte == Vexo::Sorte::endloopD && e.aux == Vexo::rapide::finDjoint ? 1 : 0;
    return n;
}

class FinsJointes : public essaisregards::EssaiRegarde
{
};

// Each flag with each chain, for values that stop the loop at once, after
// a few passes, or never (the loop then left by EXITLOOP at its sixth
// pass), or make the chain NaN, infinite or -0; the state after every
// statement. The chain is read in script 10 and in a block on its locals.
TEST_F(FinsJointes, ChaqueChaineChaqueValeur)
{
    const std::string valeurs[] = {"3", "0", "-1", "2.5", "-0", "0 / 0", "1 / 0", "-1 / 0"};
    const std::string drapeaux[] = {"0", "1", "7", "-2", "0.5"};
    // Each chain in script 10 (x, k) and on the block's locals (V1, V2).
    const std::pair<std::string, std::string> chaines[] = {
        {"x - k", "V1 - V2"},
        {"k - x", "V2 - V1"},
        {"k * 2 - x", "V2 * 2 - V1"},
        {"x + k", "V1 + V2"},
        {"-x + k", "-V1 + V2"},
        {"k / x - 1", "V2 / V1 - 1"},
        {"MOD(k, x)", "MOD(V2, V1)"},
        {"x * 0", "V1 * 0"},
        {"k - x - 1", "V2 - V1 - 1"},
        {"-k - x", "-V2 - V1"},
        {"k - 3", "3 - V2"},
        {"FIX(x) - k", "FIX(V1) - V2"},
        {"ABS(x) - k", "ABS(V1) - V2"},
        {"MAX(k, x) - 4", "MAX(V2, V1) - 4"},
    };
    for (const auto& [chaine, locale] : chaines) {
        std::string principal, bloc = "SUBROUTINE(1)\n";
        for (const std::string& drapeau : drapeaux) {
            principal += "k = 0\nLOOP(D)\nk = k + 1\nIF(C, k > 5)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(D, " +
                         drapeau + ", " + chaine + ")\nn = n * 2 + k\n";
            bloc += "V2 = 0\nLOOP(D)\nV2 = V2 + 1\nIF(C, V2 > 5)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(D, " +
                    drapeau + ", " + locale + ")\nr = r * 3 + V2\n";
        }
        bloc += "ENDSUB(A)\n";
        for (const std::string& valeur : valeurs) {
            int compile = -1;
            EXPECT_EQ(essaisregards::deuxchemins(
                          {"x = " + valeur + "\n" + principal + "CALL(A, 20, 1, x)\n", bloc}, compile),
                      "")
                << chaine << " " << valeur;
            EXPECT_EQ(compile, 0) << chaine;
            EXPECT_EQ(finsjointes(10), 5) << chaine;
            EXPECT_EQ(finsjointes(20), 5) << chaine;
        }
    }
}

// The loop that ENDLOOP D closes: opened by LOOP A (its count spent or
// not), by another script, none at all; loops inside it and around it.
TEST_F(FinsJointes, LaBoucleQuElleFerme)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"LOOP(A, 3)\nk = k + 1\nENDLOOP(D, 1, 9 - k)\nr = k\n"},
        {"LOOP(A, 3)\nk = k + 1\nENDLOOP(D, 0, k - 2)\nr = k\n"},
        {"LOOP(A, 0)\nk = k + 1\nENDLOOP(D, 1, k - 9)\nr = k\n"},
        {"k = 4\nENDLOOP(D, 1, k - 9)\nr = k\n"},
        {"k = 9\nENDLOOP(D, 1, k - 9)\nr = k\n"},
        {"LOOP(D)\nCALL(A, 20, 1)\nIF(C, k > 6)\nEXITLOOP(A)\nENDIF(A)\nr = r + k\n",
         "SUBROUTINE(1)\nk = k + 1\nENDLOOP(D, 1, k - 4)\nENDSUB(A)\n"},
        {"LOOP(D)\nk = k + 1\nj = 0\nLOOP(D)\nj = j + 1\ns = s + j * k\nENDLOOP(D, 1, j - k)\nENDLOOP(D, 0, "
         "k - 5)\n"},
        {"LOOP(A, 4)\nk = 0\nLOOP(D)\nk = k + 1\nENDLOOP(D, 1, MOD(k, 3))\ns = s + k\nENDLOOP(A)\n"},
        // (Chains among other numbers: the general road's.)
        {"LOOP(D)\nk = k + 1\nENDLOOP(D, 1, k - 3, k - 5)\nr = k\nLOOP(D)\nk = k + 1\nENDLOOP(D, 0, k < 2, "
         "k - 9)\nLOOP(D)\nk = k - 1\nENDLOOP(D, 1, 2, k * 2 - 8)\nENDLOOP(D, 1, k - 1)\n"},
    };
    for (const auto& p : programmes) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins(p, compile), "") << p[0];
        EXPECT_EQ(compile, 0) << p[0];
        EXPECT_GE(finsjointes(10) + finsjointes(20), 1) << p[0];
    }
}

// A variable of the chain of another kind than a number before the run
// (a text, an array of numbers, of texts): the byte path sets the status,
// on both paths alike.
TEST_F(FinsJointes, VariableDUnAutreGenre)
{
    for (const uint8_t genre : {5, 8, 9, 3}) {
        int compile = -1;
        EXPECT_EQ(
            essaisregards::deuxchemins(
                {"k = 0\nLOOP(D)\nk = k + 1\nIF(C, k > 5)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(D, 1, w - k)\nr = "
                 "k\n"},
                compile,
                [&] { Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genre); }),
            "")
            << static_cast<int>(genre);
        EXPECT_EQ(compile, 0);
    }
}

class FinsJointesGenres : public essais::EssaiSansNombre
{
};

// The kind of w changed inside the loop (each kind that MEM(3) gives it),
// between two passes of its ENDLOOP D, and w left without a number (read as
// 0 until one is written into it).
TEST_F(FinsJointesGenres, GenreChangeDansLaBoucle)
{
    chaquegenre({
        "w = 9\nLOOP(D)\nk = k + 1\nIF(C, k = 2)\nq = MEM(3)\nENDIF(A)\nIF(C, k > 5)\nEXITLOOP(A)\nENDIF(A)\n"
        "ENDLOOP(D, 1, w - k)\nr = k\n",
        "w = 8\nLOOP(D)\nk = k + 1\nq = MEM(k + 1)\nENDLOOP(D, 0, k * 2 - w)\nr = k\n",
    });
    deuxchemins({"w = 5\nq = MEM(4)\nLOOP(D)\nk = k + 1\nIF(C, k > 5)\nEXITLOOP(A)\nENDIF(A)\n"
                 "ENDLOOP(D, 1, w - k)\nr = k + w\n"});
}

// The whole state at every watch, the same on both paths, whichever
// statement the watch falls on: a machine whose steps are CALLs C into the
// blocks of another script that write array elements, its inner loop closed
// by ENDLOOP D of a chain, and a loop of a joined function around a CALL C.
TEST_F(FinsJointesGenres, SurveillanceSurChaqueEnonce)
{
    surveillerpartout(
        {{"TABLE(A, pg, 8)\nTABLE(A, p, 8)\npg[0] = 1\npg[1] = 1\npg[2] = 2\npg[3] = 9\nLOOP(A, 1000000)\n"
          "pc = 0\nsp = 0\nLOOP(D)\no = pg[pc]\npc = pc + 1\nCALL(C, 20 + o, pc)\nENDLOOP(D, 1, o - 9)\n"
          "s = s + p[0]\nENDLOOP(A)\n",
          "SUBROUTINE(1)\np[sp] = V1 * 2\nsp = sp + 1\nENDSUB(A)\nSUBROUTINE(2)\nsp = sp - 1\n"
          "p[sp - 1] = p[sp - 1] + p[sp]\nENDSUB(A)\nSUBROUTINE(9)\nENDSUB(A)\n"},
         {"LOOP(A, 1000000)\nk = 0\nLOOP(D)\nk = k + 1\nCALL(C, 21, k)\nENDLOOP(D, 0, MOD(k, 4))\ns = s + k\n"
          "ENDLOOP(A)\n",
          "SUBROUTINE(1)\nr = r + V1\nENDSUB(A)\n"}},
        12, [] { return finsjointes(10) == 1; });
}

} // namespace
