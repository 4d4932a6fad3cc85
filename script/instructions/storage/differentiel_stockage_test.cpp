// STACK B to E, G to L, O, P, Q, R and S, DATATABLES F to I, K and L, VARTABLE B, C, E, H, I, K, L, M, P, S,
// T, V, W, X and Y leave the same state from the decoded forms as from the bytes alone, after every
// statement: empty, growing and full stacks, pushes and pops from below, slots of stack 0 read, set and
// inserted at, tables absent or present, texts written into records and read back, records and tables out of
// range, records that hold no number, numbers of every size written with the decimals set, destinations that
// are locals, variables of another kind by the run; and the watch falling on each statement of a loop of them
// in turn, and of one that mixes STACK I with CONDITION A, C and G.
#include "script/instructions/essaisdeuxchemins.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/essaisrappels.h"
#include "script/interpreter/vexo_bouclesdonnees.h"
#include "script/interpreter/vexo_passespiles.h"
#include "script/interpreter/vexo_recursions.h"

#include <algorithm>

namespace
{

using CasDifferentiel = essaisinstr::ProgrammeNomme;
using essaisinstr::HoteSurveille;

class DifferentielStockage : public essaisinstr::DeuxChemins<HoteSurveille>
{
protected:
    void SetUp() override
    {
        essaisinstr::DeuxChemins<HoteSurveille>::SetUp();
        Vexo::installerinstructionsstockage();
    }
};

// The stacks and tables empty before each run, which would otherwise find
// what the run before it left.
void viderstockages()
{
    Vexo::effacerpiles();
    Vexo::restespiles = false;
    Vexo::effacertablesdonnees();
    for (int t = 0; t < 10; ++t)
        Vexo::stockage::effacertablevar(t);
}

void comparerviderstockages(const CasDifferentiel* debut, const CasDifferentiel* fin)
{
    for (const CasDifferentiel* c = debut; c != fin; ++c) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins(c->scripts, compile, viderstockages), "") << c->nom;
        EXPECT_EQ(compile, 0) << c->nom;
    }
}

// What the statements of `corps` count as a handler's statements
// (evenementsexternes) on the bytes and on the decoded road, in a loop of
// 40 passes that `ouverture` opens and `fermeture` closes after `tete`: the
// program run with them and without them.
void comptercorps(const std::string& tete, const char* ouverture, const char* fermeture,
                  const std::string& corps, uint64_t attendus)
{
    for (int chemin = 0; chemin < 2; ++chemin) {
        Vexo::activerdecodage(chemin == 1);
        uint64_t comptes[2];
        for (int avec = 0; avec < 2; ++avec) {
            viderstockages();
            ASSERT_EQ(essais::compiler({tete + ouverture + (avec == 1 ? corps : std::string()) + fermeture}),
                      0);
            essais::remettreadepart();
            const uint64_t avant = Vexo::evenementsexternes;
            Vexo::executer(10, 1);
            comptes[avec] = Vexo::evenementsexternes - avant;
        }
        EXPECT_EQ(comptes[1] - comptes[0], attendus) << ouverture << chemin;
    }
    Vexo::activerdecodage(true);
}

// What the stack holds, read back into variables at the end.
const std::string relirepile = "STACK(B, capacite)\nSTACK(J, 0, 1, bas)\nSTACK(J, 0, 2, deux)\nSTACK(H, 0, "
                               "haut)\nSTACK(H, 1, dessous)\n";

TEST_F(DifferentielStockage, Piles)
{
    const CasDifferentiel cas[] = {
        {"vide",
         {"h = 4\nSTACK(H, 0, h)\nSTACK(H, 1, h)\nSTACK(G, 0, 1)\nSTACK(H, 0, a)\nSTACK(H, 0, b)\n" +
          relirepile}},
        {"croissance",
         {"i = 1\nLOOP(A, 9)\nSTACK(G, 0, i * 1.5)\ni = i + 1\nENDLOOP(A)\nSTACK(B, a)\nSTACK(G, 0, "
          "i)\nSTACK(B, b)\n"
          "LOOP(A, 15)\nSTACK(G, 1, i * 2)\ni = i + 1\nENDLOOP(A)\nSTACK(B, c)\nLOOP(A, 30)\n"
          "STACK(H, 0, v)\ns = s + v\nENDLOOP(A)\n" +
          relirepile}},
        {"capacite_lue",
         {"LOOP(A, 25)\nSTACK(G, 0, 1)\nSTACK(B, c)\nSTACK(I, n)\nENDLOOP(A)\n" + relirepile}},
        {"dessous",
         {"STACK(G, 1, 5)\nSTACK(G, 0, 1)\nSTACK(G, 0, 2)\nSTACK(G, 1, 9)\nSTACK(G, 0.9, 3)\nSTACK(G, 7, 4)\n"
          "STACK(G, -2, 8)\nSTACK(H, 1, a)\nSTACK(H, 1.5, b)\nSTACK(H, 0, c)\nSTACK(H, 0 / 0, d)\n" +
          relirepile}},
        {"valeurs",
         {"x = 2\nSTACK(G, 0, -x)\nSTACK(G, 0, 0 / 0)\nSTACK(G, 0, 1E300 * 1E300)\nSTACK(G, 0, x / 3)\n"
          "STACK(H, 0, a)\nSTACK(H, 0, b)\nSTACK(H, 0, c)\nSTACK(H, 0, d)\n" +
          relirepile}},
        {"pleine",
         {"STACK(A, 32760)\nSTACK(L, 32760)\nLOOP(A, 9)\nSTACK(G, 0, 7)\nSTACK(G, 1, 6)\nENDLOOP(A)\n"
          "STACK(H, 0, a)\nSTACK(H, 1, b)\n" +
          relirepile}},
        {"locales",
         {"CALL(A, 20, 3, 4)\n" + relirepile,
          "STACK(G, 0, V1)\nSTACK(G, V2 - 4, V2)\nSTACK(H, 0, V3)\nSTACK(H, 1, V1)\nSTACK(H, 0, V2)\n"
          "ENDSUB(A)\n"}},
        {"element", {"TABLE(A, u, 3)\nu[1] = 5\nSTACK(G, 0, u[1])\nSTACK(H, 0, u[2])\n" + relirepile}},
        {"comptes",
         {"STACK(I, a)\nSTACK(O, b)\nSTACK(G, 0, 1)\nSTACK(M, 0, x$)\nSTACK(M, 1, y$)\nSTACK(I, c)\n"
          "STACK(O, d)\nTABLE(A, u, 3)\nSTACK(I, u[1])\nSTACK(O, u[2 + 0.5])\nSTACK(A, 1)\nSTACK(I, e)\n"
          "STACK(O, f)\nCALL(A, 20, 0)\nSTACK(C, 0)\nSTACK(I, g)\nSTACK(O, h)\n" +
              relirepile,
          "STACK(G, 1, 2)\nSTACK(I, V1)\nSTACK(O, V2)\nENDSUB(A)\n"}},
        // A queue: numbers and texts taken from the bottom (H, J, N and P
        // of slot 1) many times over between pushes, a growth, a cut, a
        // write into slot 0, then every slot read back.
        {"file",
         {"STACK(A, 6)\ni = 0\nLOOP(A, 90)\nSTACK(G, 0, i)\nSTACK(M, 0, t$)\nt$(X,x)\n"
          "IF(J, MOD(i, 3) > 0)\nSTACK(H, 1, a)\nIF(J, MOD(i, 4) = 1)\nSTACK(J, 1, 1, b)\n"
          "IF(J, MOD(i, 5) > 1)\nSTACK(N, 1, u$)\nIF(J, MOD(i, 7) = 2)\nSTACK(P, 1, 1, v$)\n"
          "IF(J, MOD(i, 11) = 3)\nSTACK(K, 0, 0, -i)\nIF(J, MOD(i, 13) = 4)\nSTACK(D, 2)\n"
          "IF(J, MOD(i, 17) = 5)\nSTACK(G, 1, i * 2)\ns = s + a + b\ni = i + 1\nENDLOOP(A)\n"
          "STACK(I, n)\nSTACK(O, o)\nSTACK(J, 0, 0, z)\nSTACK(P, 0, 1, w$)\nSTACK(X, 3, 0)\n"
          "STACK(J, 0, 1, y)\n" +
          relirepile}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
}

// STACK G and H on the top of stack 0 (a literal mode that truncates to
// anything but 1: 0, -0, 0.9, -0.5, NaN), run from their decoded form, and
// those left to the decoded road (mode 1, 1.5, a mode read from a
// variable): pushes up to the capacity, at it (the growth by 10) and on a
// full list; numbers that are literals, variables, locals with and without
// their minus, chains of joined steps, other expressions (FIX of a
// division, by 0 too), NaN and -0; pops into variables old and new and into
// locals, from an empty list, from no capacity; what each leaves read by
// the statement after it (adrdest, the last variable read); variables of
// other kinds by the run; a script that calls itself, its quotients kept
// on the stack; and the watch on each statement of a loop of them.
TEST_F(DifferentielStockage, SommetDeLaPile)
{
    const CasDifferentiel cas[] = {
        {"modes",
         {"STACK(A, 20)\nm = 1\nSTACK(G, 0, 1)\nSTACK(G, -0, 2)\nSTACK(G, 0.9, 3)\nSTACK(G, -0.5, 4)\n"
          "STACK(G, 0 / 0, 5)\nSTACK(G, 1, 6)\nSTACK(G, 1.5, 7)\nSTACK(G, m, 8)\nSTACK(H, 0.9, a)\n"
          "STACK(H, -0, b)\nSTACK(H, 0 / 0, c)\nSTACK(H, 1, d)\nSTACK(H, 1.5, e)\nSTACK(H, m, f)\n"
          "STACK(H, -0.5, g)\n" +
          relirepile}},
        {"capacite",
         {"i = 1\nLOOP(A, 12)\nSTACK(G, 0, i)\nSTACK(B, c)\nSTACK(I, n)\ni = i + 1\nENDLOOP(A)\n"
          "STACK(A, 3)\nSTACK(G, 0, 1)\nSTACK(G, 0, 2)\nSTACK(G, 0, 3)\nSTACK(G, 0, 4)\nSTACK(B, d)\n"
          "STACK(A, 32767)\nSTACK(L, 32766)\nSTACK(G, 0, 5)\nSTACK(G, 0, 6)\nSTACK(I, p)\n" +
          relirepile}},
        {"nombres",
         {"STACK(A, 30)\nx = 2\nz = 0\nSTACK(G, 0, x)\nSTACK(G, 0, -x)\nSTACK(G, 0, MOD(x * 7, 5) + 1)\n"
          "STACK(G, 0, FIX(x / 3))\nSTACK(G, 0, FIX(x / z))\nSTACK(G, 0, 0 / 0)\nSTACK(G, 0, 0 * -1)\n"
          "STACK(G, 0, -z)\nSTACK(G, 0, 1E300 * 1E300)\nSTACK(G, 0, )\nSTACK(G, 0, nouvelle)\n"
          "STACK(H, 0, a)\nSTACK(H, 0, b)\nSTACK(H, 0, c)\nSTACK(H, 0, d)\nSTACK(H, 0, e)\n"
          "STACK(H, 0, f)\nSTACK(H, 0, g)\nSTACK(H, 0, h)\nSTACK(H, 0, x)\n" +
          relirepile}},
        {"laisses",
         {"STACK(A, 10)\nx = 3\nSTACK(G, 0, x)\ny = x\nSTACK(G, 0, x * 2)\nSTACK(H, 0, v)\nz = v\n"
          "STACK(H, 0, w)\nu = w + 1\nSTACK(H, 0, x)\nSTACK(H, 0, x)\nt = x\n" +
          relirepile}},
        {"vides",
         {"a = 4\nSTACK(H, 0, a)\nSTACK(G, 0, 1)\nSTACK(C, 0)\nSTACK(H, 0, b)\nSTACK(A, 2)\n"
          "STACK(H, 0, c)\nSTACK(G, 0, 7)\nSTACK(H, 0, d)\nSTACK(H, 0, e)\n" +
          relirepile}},
        {"locales",
         {"STACK(A, 10)\nCALL(A, 20, 3, -0, 2.5)\n" + relirepile,
          "STACK(G, 0, V1)\nSTACK(G, 0, -V2)\nSTACK(G, 0, -V1)\nSTACK(G, 0, V3 * V1)\n"
          "STACK(G, 0, FIX(V1 / V3))\nSTACK(H, 0, V4)\nSTACK(H, 0, V1)\nx = V1\nSTACK(H, 0, V2)\n"
          "STACK(H, 0, V5)\nSTACK(H, 0, V6)\nSTACK(H, 0, V7)\nENDSUB(A)\n"}},
        {"rappels",
         {"STACK(A, 64)\ns = 0\nLOOP(A, 6)\nCALL(A, 20, 1, 91 + s, 35)\ns = s + V1 + V2 + V3\n"
          "ENDLOOP(A)\n" +
              relirepile,
          "! Euclide\nSUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, 0, V1, 1, 0)\nENDIF(A)\n"
          "STACK(G, 0, FIX(V1 / V2))\nr = MOD(V1, V2)\nCALL(B, 1, V2, r)\nSTACK(H, 0, k)\nx = V3\n"
          "y = V2 - (k * V3)\nRETURN(A, 0, 0, V1, x, y)\nENDSUB(A)\n"}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"STACK(A, 5)\nSTACK(G, 0, n)", "STACK(A, 5)\nSTACK(G, 0, n + 1)",
                                 "STACK(A, 5)\nSTACK(G, 0, FIX(n / 2))",
                                 "STACK(A, 5)\nSTACK(G, 0, 1)\nSTACK(H, 0, n)", "STACK(H, 0, n)"});
    // The watch on each statement of a loop that pushes and pops.
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 100)\n",
        "x = 1\ni = 1\nLOOP(G, 1)\nx = MOD(x * 75 + 74, 65537)\nSTACK(G, 0, FIX(x / 7))\nSTACK(G, 0, x)\n"
        "STACK(H, 0, v)\nSTACK(G, 0, MOD(i, 13) + 1)\nSTACK(H, 0, w)\nSTACK(H, 0, u)\nENDLOOP(F, 70000, 1, "
        "i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'G' || e.lettre == 'H');
        },
        6);
    // A variable of a numeric kind without its number mark, read by G as
    // 0 and given the mark by H.
    for (const char* source : {"STACK(A, 5)\nSTACK(G, 0, n)\nSTACK(G, 0, n + 1)\nSTACK(H, 0, n)\n",
                               "STACK(A, 5)\nSTACK(G, 0, 4)\nSTACK(H, 0, n)\nx = n\n"}) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins(
                      {source}, compile,
                      [] {
                          viderstockages();
                          Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("n")) + 11, 0);
                      }),
                  "")
            << source;
        EXPECT_EQ(compile, 0);
    }
    // Each G and H counts as a handler's statement (evenementsexternes) on
    // the decoded road as on the bytes.
    const std::string corps = "STACK(G, 0, i)\nSTACK(G, 0, FIX(i / 3))\nSTACK(H, 0, v)\nSTACK(H, 0, w)\n";
    comptercorps("STACK(A, 10)\n", "i = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 40, 1, i)\n", corps, 160);
}

// The watch on each statement in turn of a loop of `passes` calls of `bloc`
// (0 to 47 statements before the loop shift it; DATATABLES B, another
// letter, before each call): the same statements seen on both roads.
void surveillerrappels(const std::string& debut, const char* decale, const char* bloc, int passes = 30000)
{
    for (int decalage = 0; decalage < 48; ++decalage) {
        std::string source = debut;
        for (int k = 0; k < decalage; ++k)
            source += decale;
        source += "i = 0\nLOOP(G, 1)\na = MOD(i * 7919, 1009) + 1\nb = MOD(i * 1223, 997) + 1\n"
                  "DATATABLES(B, nt)\nCALL(A, 20, 1, a, b)\nENDLOOP(F, " +
                  std::to_string(passes) + ", 1, i)\n";
        std::vector<std::string> chemins[2];
        for (int chemin = 0; chemin < 2; ++chemin) {
            Vexo::activerdecodage(chemin == 1);
            essaisinstr::vus.clear();
            ASSERT_EQ(essais::compiler({source, bloc}), 0);
            viderstockages();
            essais::remettreadepart();
            Vexo::executer(10, 1);
            chemins[chemin] = essaisinstr::vus;
        }
        EXPECT_TRUE(essaisrappels::recursionsaisie());
        EXPECT_GE(chemins[0].size(), 2u);
        EXPECT_EQ(chemins[0], chemins[1]) << bloc << decalage;
    }
}
// Both roads of `scripts` run from their start (MEM's handler `mem`, when
// given, installed before the run): what they left apart, empty when alike;
// `saisi`, whether the first block was taken to run level after level.
std::string deuxroutesrecursives(const std::vector<std::string>& scripts, bool& saisi,
                                 Vexo::Fonction mem = nullptr)
{
    return essais::deuxchemins([&] {
        ASSERT_EQ(essais::compiler(scripts), 0) << scripts.back();
        saisi = essaisrappels::recursionsaisie();
        viderstockages();
        essais::remettreadepart();
        if (mem)
            Vexo::installerfonction(Vexo::Instr::MEM, mem);
        Vexo::executer(10, 1);
    });
}

// A block that calls itself and keeps a number on stack 0 across its call
// (STACK G before it, H after it), run level after level by its routine
// (vexo_recursions.h): the same state from the decoded forms as from the
// bytes at the end (pairs of every sign, -0, fractions, NaN that goes down
// to the depth limit, infinities; a stack too small for the levels, whose
// G the run loop then refuses; H of an empty stack, into a local and into
// a named variable), and at every watch, whichever statement of whichever
// level it falls on.
const char* const euclide =
    "! Euclide\nSUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, 0, V1, 1, 0)\nENDIF(A)\n"
    "STACK(G, 0, FIX(V1 / V2))\nr = MOD(V1, V2)\nCALL(B, 1, V2, r)\nSTACK(H, 0, k)\nx = V3\n"
    "y = V2 - (k * V3)\nRETURN(A, 0, 0, V1, x, y)\nENDSUB(A)\n";
const char* const empilelocales =
    "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, V1)\nENDIF(A)\nSTACK(G, 0, V1 - V2)\n"
    "V5 = MOD(V1, V2)\nCALL(B, 1, V2, V5)\nSTACK(H, 0, V6)\nSTACK(H, 0, g)\nRETURN(A, 0, V0 + V6 + g)\n"
    "ENDSUB(A)\n";

TEST_F(DifferentielStockage, RappelsQuiEmpilent)
{
    for (const char* capacite : {"64", "5"})
        for (const char* paire : essaisrappels::paires)
            for (const char* bloc : {euclide, empilelocales}) {
                const std::vector<std::string> scripts = {
                    std::string("STACK(A, ") + capacite + ")\ng = 0\ns = 0\ni = 0\nLOOP(G, 1)\n" + paire +
                        "CALL(A, 20, 1, a, b)\ns = s + V0 + V1 + V2 + V3 + g\nENDLOOP(F, 12, 1, i)\n" +
                        relirepile,
                    bloc};
                bool saisi = false;
                const std::string d = deuxroutesrecursives(scripts, saisi);
                EXPECT_TRUE(saisi) << bloc;
                EXPECT_EQ(d, "") << capacite << paire << bloc;
            }
    // The watch on each statement in turn.
    for (const char* bloc : {euclide, empilelocales})
        surveillerrappels("STACK(A, 64)\ng = 0\n", "z = z + 1\n", bloc);
}

// Their STACK G and H and their worked-out expressions, read and written by
// the routine itself: G of a named variable (w, whose kind MEM(3) changes
// between two calls), of a local, of expressions of functions (ENT, FIX,
// ABS, SGN), a minus before a bracket, a product inside a difference, a
// comparison, MAX joined to w; modes that take the top (0, 0.5, -3, NaN)
// and the bottom one, left to the run loop; H into a local, into w and
// into another named variable; a stack that fills up at a level, whose G
// the run loop then refuses, and H of an empty one. The stack read back
// after the loop; at every watch too.
uint8_t genrew = 0;
double memgenre(double x)
{
    if (x == 3)
        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genrew);
    return x;
}

TEST_F(DifferentielStockage, RappelsQuiCalculent)
{
    const char* const melanges =
        "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, V1, w)\nENDIF(A)\nSTACK(G, 0.5, w)\n"
        "STACK(G, 0, -(V1 + w) * ABS(V2 - 3))\nSTACK(G, 1, V2)\nn = ENT(V1 / 3) + SGN(V2 - V1)\nt = (V2 - 1) "
        "> 2\nn = n - t\nu = u + n\n"
        "STACK(G, -3, FIX(V1 / V2) - (n * V2))\nSTACK(G, 0, -(V2 - V2) / (V1 * z))\nV5 = MOD(V1, V2)\n"
        "CALL(B, 1, V2, V5)\nSTACK(H, 0, V6)\nSTACK(H, 0, V8)\n"
        "STACK(H, 0, w)\nSTACK(H, nan, g)\nm = MAX(V6, w) / (g - n)\nu = u + m * (w - n)\nSTACK(G, 0, "
        "V1)\nSTACK(H, 0, "
        "V7)\n"
        "RETURN(A, 0, V0 + V6 + m, V7 - V8)\nENDSUB(A)\n";
    const char* const paires[] = {
        "a = MOD(i * 7919, 1009) + 1\nb = MOD(i * 1223, 997) + 1\n",
        "a = i - 6\nb = 4 - i\n",
        "a = i * 0.75\nb = 1.5\n",
        "a = -z\nb = i\n",
        "a = 123456789 * 987654321 * i\nb = 7\n",
        "a = i\nb = i - i\nb = b / b\n",
        "a = 1 / z\nb = i\n",
    };
    for (const char* capacite : {"64", "7"})
        for (const char* paire : paires)
            for (const uint8_t genre : {5, 8, 3}) {
                genrew = genre;
                const std::vector<std::string> scripts = {
                    std::string("STACK(A, ") + capacite +
                        ")\nz = 0\nnan = z / z\nw = 2\ng = 0\ns = 0\nu = 0\n" + "i = 0\nLOOP(G, 1)\n" +
                        paire +
                        "CALL(A, 20, 1, a, b)\ns = s + V0 + V1 + g\nq = MEM(i - 7)\nENDLOOP(F, 12, 1, i)\n" +
                        relirepile,
                    melanges};
                bool saisi = false;
                const std::string d = deuxroutesrecursives(scripts, saisi, memgenre);
                EXPECT_TRUE(saisi);
                EXPECT_EQ(d, "") << capacite << paire << static_cast<int>(genre);
            }
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
    // The watch on each statement in turn.
    surveillerrappels("STACK(A, 64)\nz = 0\nnan = z / z\nw = 2\ng = 0\n", "z = z + 0\n", melanges, 1500);
}

// Each expression the routine works out itself, pushed by STACK G, worked
// out into a local (V7) and into a named variable (k), and at every level
// read back by H (into V8 at once, into V6 after the call, k's): the values
// of every level kept in their frames, whose memory the two roads leave
// alike bit for bit. A minus
// before a bracket of -0 and of NaN, the products and quotients of inf and
// 0 and of 0 and 0, ABS, SGN, ENT and FIX of -0, of negative and fractional
// numbers and of NaN, the order of a quotient's and a difference's
// operands, steps joined to a literal; w, which E reads, of another kind
// when MEM(3) changes it before the call. Among them each function of one
// number of a plain operand and one joined step alone (`FIX(V1 / V2)`),
// and plain operands with a bracket of a joined step (`V2 - (w * V1)`),
// their operands literals, locals, w, with a minus or not.
TEST_F(DifferentielStockage, RappelsQuiCalculentChaqueNiveau)
{
    const char* const expressions[] = {
        "-(V1 + w) * ABS(V2 - 3)",
        "-(V2 - V2) / (V1 * z)",
        "-(V1 * z) * 5",
        "ABS(V1 * z) * -1",
        "ABS(V1 / -8) - SGN(V2 - V1) * 10",
        "ENT(V1 / -3) - FIX(V2 / -4) * 100",
        "FIX(V1 / V2) - (w * V2)",
        "(V1 - V2) / (w - V1)",
        "SGN(V1 * z) + SGN(V2 / z) * 2 + ENT(-V2 / 7)",
        "(V1 + 1) * (V2 - 1) + (V2 * 2) / (V1 * 2) - (V1 - V2)",
        "FIX(V1 / V2)",
        "ENT(-V1 / 3)",
        "ABS(w - V1)",
        "SGN(V2 * z)",
        "ENT(MOD(V1, 4))",
        "V2 - (w * V1)",
        "V1 / (V2 - w)",
        "-V2 * (V1 + 0.5)",
        "1 - (V2 / 4)",
        "2 - (-w * V2)",
    };
    const char* const paires[] = {
        "a = 1009\nb = 997\n",
        "a = -7.5\nb = 2.25\n",
        "a = 4\nb = -6\n",
        "a = -z\nb = 3\n",
        "a = 1 / z\nb = 3\n",
        "a = 5\nb = z / z\n",
        "a = 123456789 * 987654321\nb = 7\n",
        "a = z / z\nb = -a\n",
        "b = z / z\na = -b\n",
    };
    for (const char* expression : expressions)
        for (const char* paire : paires)
            for (const uint8_t genre : {0, 3, 5}) {
                genrew = genre;
                const std::string x = expression;
                const std::vector<std::string> scripts = {
                    "STACK(A, 64)\nz = 0\nw = 2\nk = 0\ns = 0\n" + std::string(paire) +
                        (genre != 0 ? "q = MEM(3)\n" : "") + "CALL(A, 20, 1, a, b)\ns = V0\n" + relirepile,
                    "SUBROUTINE(1)\nIF(C, V2 = 0)\nRETURN(A, 0, V1)\nENDIF(A)\nSTACK(G, 0, " + x +
                        ")\nV7 = " + x + "\nk = " + x +
                        "\nSTACK(H, 0, V8)\nSTACK(G, 0, k)\nV5 = MOD(V1, V2)\nCALL(B, 1, V2, V5)\n"
                        "STACK(H, 0, V6)\nRETURN(A, 0, V0)\nENDSUB(A)\n"};
                bool saisi = false;
                const std::string d = deuxroutesrecursives(scripts, saisi, memgenre);
                EXPECT_TRUE(saisi);
                EXPECT_EQ(d, "") << expression << " / " << paire << static_cast<int>(genre);
            }
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
}

// STACK's handler wrapped from MEM(3) on (between two calls of the block,
// on each road from the one installed at its start): each STACK then also
// counts itself in h, which only the installed handler does, so that the
// routine must leave its G and H, at every level, to the run loop.
Vexo::Handler pileinstallee = nullptr;
void pilecomptee()
{
    pileinstallee();
    const int32_t h = Vexo::adressevariable(Vexo::cherchervariable("h")) + 12;
    Vexo::ecrirereel(h, Vexo::lirereel(h) + 1);
}
double memenveloppe(double x)
{
    if (x == 3)
        Vexo::installerhandler(Vexo::Instr::STACK, pilecomptee);
    return x;
}

TEST_F(DifferentielStockage, RappelsSousUnAutreHandler)
{
    Vexo::assurerhandlers();
    Vexo::Handler& pile = Vexo::tabhandlers[Module1::octetinstr(Vexo::Instr::STACK)];
    pileinstallee = pile;
    for (const char* bloc : {euclide, empilelocales}) {
        const std::vector<std::string> scripts = {
            "STACK(A, 64)\nh = 0\ng = 0\ni = 0\nLOOP(G, 1)\na = MOD(i * 7919, 1009) + 1\n"
            "b = MOD(i * 1223, 997) + 1\nCALL(A, 20, 1, a, b)\nq = MEM(i - 7)\nENDLOOP(F, 20, 1, i)\n" +
                relirepile,
            bloc};
        bool saisi = false;
        double comptees = 0;
        const std::string d = essais::deuxchemins([&] {
            pile = pileinstallee;
            ASSERT_EQ(essais::compiler(scripts), 0);
            saisi = essaisrappels::recursionsaisie();
            viderstockages();
            essais::remettreadepart();
            Vexo::installerfonction(Vexo::Instr::MEM, memenveloppe);
            Vexo::executer(10, 1);
            comptees = Vexo::lirereel(Vexo::adressevariable(Vexo::cherchervariable("h")) + 12);
        });
        pile = pileinstallee;
        EXPECT_TRUE(saisi);
        EXPECT_GT(comptees, 20);
        EXPECT_EQ(d, "") << bloc;
    }
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
}

// STACK J and K, stack 0's numbers used as an array, run from their
// decoded form: no capacity, an empty list, slot 0 below the bottom, the
// top, slots past the count, negative, fractional or not a number; items
// taken out of the middle, from the top, the single one by slot 0;
// inserts at the bottom, in the middle and past the top, into a list that
// grows, into a full one; mode numbers out of range; locals, an element as
// J's destination and K's value.
TEST_F(DifferentielStockage, PileCommeTableau)
{
    const std::string cinq =
        "STACK(A, 5)\nSTACK(G, 0, 10)\nSTACK(G, 0, 20)\nSTACK(G, 0, 30)\nSTACK(G, 0, 40)\n";
    const CasDifferentiel cas[] = {
        {"sans_capacite",
         {"a = 7\nSTACK(J, 0, 1, a)\nSTACK(J, 1, 0, b)\nSTACK(K, 0, 1, 5)\nSTACK(K, 1, 0, 6)\n" +
          relirepile}},
        {"vide",
         {"STACK(A, 3)\na = 7\nSTACK(J, 0, 1, a)\nSTACK(J, 1, 0, b)\nSTACK(K, 0, 1, 5)\nSTACK(I, n)\n"
          "STACK(K, 1, 0, 6)\nSTACK(K, 1, 4, 8)\nSTACK(I, m)\n" +
          relirepile}},
        {"lectures",
         {cinq +
          "STACK(J, 0, 0, a)\nSTACK(J, 0, 1, b)\nSTACK(J, 0, 4, c)\nSTACK(J, 0, 5, d)\nSTACK(J, 0, -2, e)\n"
          "STACK(J, 0, 2.9, f)\nSTACK(J, 0, 0 / 0, g)\nSTACK(J, 0.9, 3, h)\nSTACK(J, -1, 3, i)\n"
          "STACK(J, 7, 9, j)\nSTACK(I, n)\n" +
          relirepile}},
        {"retraits",
         {cinq +
          "STACK(J, 1, 2, a)\nSTACK(I, n)\nSTACK(J, 1, 9, b)\nSTACK(I, m)\nSTACK(J, 1.5, 0, c)\n"
          "STACK(J, 1, 1, d)\nSTACK(J, 1, 1, e)\nSTACK(I, o)\nSTACK(J, 1, 0, f)\nSTACK(I, p)\n" +
          relirepile}},
        {"ecritures",
         {cinq +
          "STACK(K, 0, 2, 22)\nSTACK(K, 0, 0, 1)\nSTACK(K, 0, 9, 44)\nSTACK(K, 0, -1, 2)\n"
          "STACK(K, 0, 1.9, 0 / 0)\nSTACK(K, 0.5, 3, 33)\nSTACK(I, n)\n" +
          relirepile}},
        {"insertions",
         {cinq +
          "STACK(K, 1, 0, 1)\nSTACK(K, 1, 3, 2)\nSTACK(K, 1, 99, 3)\nSTACK(K, 1, 6, 4)\nSTACK(I, n)\n"
          "STACK(B, c)\nSTACK(K, 1, 2, 5)\nSTACK(K, 9, 1, 6)\nSTACK(B, d)\nSTACK(I, m)\n"
          "STACK(J, 0, 8, a)\nSTACK(J, 0, 10, b)\n" +
          relirepile}},
        {"pleine",
         {"STACK(A, 32767)\nSTACK(L, 32767)\nSTACK(K, 1, 5, 9)\nSTACK(K, 0, 5, 8)\nSTACK(J, 0, 5, a)\n"
          "STACK(J, 1, 32767, b)\nSTACK(K, 1, 3, 7)\nSTACK(I, n)\nSTACK(J, 0, 3, c)\n" +
          relirepile}},
        {"locales",
         {cinq + "CALL(A, 20, 1, 3, 2.5)\n" + relirepile,
          "STACK(J, 0, V2, V4)\nSTACK(K, 0, V2, V4 + V3)\nSTACK(J, V1, V2 - 1, V5)\nSTACK(K, V1, V2, -V3)\n"
          "STACK(J, 0, V1 + V2, V1)\nx = V4 + V5 + V1\nENDSUB(A)\n"}},
        {"elements",
         {cinq +
          "TABLE(A, u, 3)\nu[1] = 2\nSTACK(J, 0, u[1], u[2])\nSTACK(K, 0, 3, u[1])\n"
          "STACK(K, 1, u[1], u[2] * 2)\n" +
          relirepile}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"STACK(A, 5)\nSTACK(J, 0, 1, n)", "STACK(A, 5)\nSTACK(J, n, 1, v)",
                                 "STACK(A, 5)\nSTACK(K, 0, n, 1)", "STACK(A, 5)\nSTACK(K, 1, 1, n)"});
    // The watch on each statement of a histogram in stack 0.
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 100)\nSTACK(L, 10)\n",
        "x = 1\ni = 1\nLOOP(G, 1)\nx = MOD(x * 75 + 74, 65537)\nk = FIX(x / 6554) + 1\nSTACK(J, 0, k, v)\n"
        "STACK(K, 0, k, v + 1)\nSTACK(K, MOD(i, 2), MOD(i, 13), i)\nSTACK(J, 1, 12, w)\nENDLOOP(F, 70000, 1, "
        "i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'J' || e.lettre == 'K');
        },
        4);
}

// STACK J and K whose numbers are variables, locals and chains of joined
// steps (`MOD(i * 7, 5) + 1`), K's value a literal after a variable
// position (adrdest left by the position), a chain, a longer expression and
// one that calls a function; chains whose variable holds no number (the
// handler's error stops both runs alike), that divide by 0 or reach past
// the count; and L and R, the counts of stack 0 set: up, down, to 0, to
// the count it has, past the capacity, negative, fractional and NaN, with
// no capacity, from literals, variables, locals and expressions.
TEST_F(DifferentielStockage, ComptesEtPositionsCalculees)
{
    const std::string cinq =
        "STACK(A, 6)\nSTACK(G, 0, 10)\nSTACK(G, 0, 20)\nSTACK(G, 0, 30)\nSTACK(G, 0, 40)\n"
        "STACK(M, 0, a)\nSTACK(M, 0, bb)\nSTACK(M, 0, ccc)\n";
    // The free slots read back too: sorted with the items, what a take-out
    // or a count set left past the count comes back within it.
    const std::string relire =
        "STACK(X, 3, 1)\nSTACK(X, 0, 1)\nj = 1\nLOOP(A, 6)\nSTACK(J, 0, j, v)\nSTACK(P, 0, j, "
        "v$)\nl = l * 7 + v\nl$(J, l$, v$,|)\nj = j + 1\nENDLOOP(A)\nSTACK(O, o)\n" +
        relirepile;
    const CasDifferentiel cas[] = {
        {"positions_calculees",
         {cinq +
          "i = 3\nSTACK(J, 0, MOD(i * 7, 5) + 1, a)\nSTACK(J, MOD(i, 2), i - 1, b)\n"
          "STACK(K, 0, MOD(i * 7, 5) + 1, 77)\nSTACK(K, 1 - MOD(i, 2), i * 2 - 5, 66)\n"
          "STACK(J, 0, i / 0, c)\nSTACK(J, 0, -i * 9, d)\nSTACK(K, 0, i * 100, 55)\n"
          "STACK(K, MOD(i + 1, 2), (i), i + 0.5)\nSTACK(J, 0, 0 / 0 + i, e)\nTABLE(A, u, 3)\n"
          "TABLE(A, u$, 3)\nu[1] = 2\nSTACK(K, 0, 3, u[1])\nSTACK(J, 0, MOD(i * 7, 5) + 1, f)\n"
          "STACK(K, 0, u[1], 7)\nSTACK(K, MOD(i, 2), 2, 8)\nSTACK(M, 0, u$[1])\nSTACK(J, i - 2, 2, g)\n"
          "STACK(M, 0, u$[1])\nSTACK(K, 0, i * 2 - 1, i)\nSTACK(J, 1, 4, h)\nSTACK(J, 1, 1, k)\n" +
          relire}},
        {"retraits_du_sommet",
         {cinq + "i = 4\nSTACK(J, 1, i, a)\nSTACK(J, 1, i * 9, b)\nSTACK(J, MOD(i, 3), 1, c)\n" + relire}},
        {"valeurs_de_K",
         {cinq +
          "i = 2\nSTACK(K, 0, i, 5)\nSTACK(K, 0, 1, MOD(i * 7, 5) + 1)\n"
          "STACK(K, 0, 3, i * i * i * i * i * i)\nSTACK(K, 0, 4, SIN(i))\nSTACK(K, 1, i, -i)\n"
          "STACK(K, i, 1, i / 0)\nSTACK(K, 0, i)\nSTACK(K, 0, 2, i * 2 + i)\n" +
          relire}},
        {"lectures_dans_les_locales",
         {cinq + "CALL(A, 20, 3, 2, 1)\n" + relire,
          "STACK(J, 0, MOD(V1 * 7, 5) + 1, V4)\nSTACK(K, 0, V2 + V3, V4 * 2)\nSTACK(J, V3, V1, V5)\n"
          "STACK(L, V1)\nSTACK(R, V2 - 1)\nSTACK(J, 0, 2, V6)\nSTACK(K, 0, V1, V3)\nSTACK(L, V1 * 2)\n"
          "x = V4 + V5 + V6\nENDSUB(A)\n"}},
        {"comptes",
         {cinq +
          "STACK(L, 2)\nSTACK(I, a)\nSTACK(L, 5)\nSTACK(I, b)\nSTACK(J, 0, 4, c)\n"
          "STACK(L, 5)\nSTACK(L, 9)\nSTACK(I, d)\nSTACK(L, -2)\nSTACK(I, e)\nSTACK(L, 3.7)\n"
          "STACK(L, 0 / 0)\nSTACK(I, f)\nSTACK(G, 0, 1)\nSTACK(L, 0)\nSTACK(J, 0, 0, g)\n"
          "STACK(R, 1)\nSTACK(R, 4)\nSTACK(R, 9)\nSTACK(R, -1)\nSTACK(R, 2.5)\nSTACK(R, 0 / 0)\n"
          "STACK(M, 0, dd)\nSTACK(R, 0)\n" +
          relire}},
        {"comptes_calcules",
         {cinq +
          "i = 7\nSTACK(L, MOD(i * 7, 5) + 1)\nSTACK(I, a)\nSTACK(R, i - 6)\nSTACK(L, i)\n"
          "STACK(R, -i)\nSTACK(L, SIN(i) * 4)\nSTACK(R, i * i / i / i * 3)\nSTACK(L, (i))\n"
          "STACK(L, )\nSTACK(R, i / 0)\n" +
          relire}},
        {"recherches",
         {cinq +
              "i = 2\nSTACK(K, 0, 3, 20)\nSTACK(S, 0, 0, 20, a)\nSTACK(S, 3, 0, 20, b)\nSTACK(S, 4, 0, 20, "
              "c)\n"
              "STACK(S, 1, 1, 25, d)\nSTACK(S, 1, 2, 25, e)\nSTACK(S, 1, 3, 10, f)\nSTACK(S, 2, 4, 20, g)\n"
              "STACK(S, 1, 5, 30, h)\nSTACK(S, -3, 9, 0, k)\nSTACK(S, 9, 0, 40, l)\nSTACK(S, 0 / 0, 0 / 0, "
              "10, m)\n"
              "STACK(S, 1.9, 0.5, 0 / 0, n)\nSTACK(S, 1, 3, 0 / 0, o)\nSTACK(S, MOD(i * 7, 3) + 1, i, i * "
              "10, p)\n"
              "STACK(S, 1, 0, SIN(0) + 40, q)\nSTACK(S, i - 1, i + 1, MOD(i * 7, 5) + 20, r)\n"
              "STACK(S, 2, 1, 20, s1)\nSTACK(S, 2, 2, 20, s2)\nSTACK(S, 1, 4, 10, s3)\nSTACK(S, 2, 5, 40, "
              "s4)\n"
              "STACK(S, 2, 3, 20, s5)\nCALL(A, 20, 2, 30)\nSTACK(F, 0)\nSTACK(S, 1, 0, 0, t)\nSTACK(S, 0, 0, "
              "0, u)\n" +
              relire,
          "STACK(S, 1, 0, V2, V3)\nSTACK(S, V1, 4, V2 - 10, V4)\nSTACK(S, 1, V1 + 3, -V2, V5)\nx = V3 + V4 + "
          "V5\n"
          "ENDSUB(A)\n"}},
        {"recherches_sans_capacite", {"i = 1\nSTACK(S, 1, 0, 0, a)\nSTACK(S, 0, i, 0, b)\n" + relire}},
        {"comptes_sans_capacite",
         {"i = 3\nSTACK(L, 4)\nSTACK(R, i)\nSTACK(I, a)\nSTACK(O, b)\nSTACK(E, 0)\nSTACK(L, 2)\n"
          "STACK(G, 0, 9)\nSTACK(L, 0)\n" +
          relire}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"STACK(A, 5)\nSTACK(L, n)", "STACK(A, 5)\nSTACK(R, n + 1)",
                                 "STACK(A, 5)\nSTACK(J, 0, MOD(n * 7, 5) + 1, v)",
                                 "STACK(A, 5)\nSTACK(K, 0, 1, MOD(n, 3) + 1)",
                                 "STACK(A, 5)\nSTACK(K, 0, n, 1)", "STACK(A, 5)\nSTACK(L, MOD(n, 3) + 1)",
                                 "STACK(A, 5)\nSTACK(S, 1, 0, n, v)", "STACK(A, 5)\nSTACK(S, n, 0, 1, v)",
                                 "STACK(A, 5)\nSTACK(S, 1, 0, 1, n)"});
    // The watch on each statement of a loop that sets the counts and works
    // the positions out.
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 40)\nSTACK(L, 10)\n",
        "i = 1\nLOOP(G, 1)\nSTACK(L, MOD(i, 5) + 12)\nSTACK(J, 0, MOD(i * 7, 12) + 1, v)\n"
        "STACK(K, 0, MOD(i * 11, 12) + 1, v + i)\nSTACK(R, MOD(i, 3))\nSTACK(S, 1, 2, i, w)\nENDLOOP(F, "
        "70000, 1, "
        "i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   (e.lettre == 'J' || e.lettre == 'K' || e.lettre == 'L' || e.lettre == 'R' ||
                    e.lettre == 'S');
        },
        6);
}

// What stack 0's texts hold, read back into one text at the end.
const std::string reliretextes = "STACK(B, capacite)\nSTACK(O, compte)\nLOOP(A, 12)\nSTACK(N, 0, r$)\n"
                                 "tout$(J, r$,|)\nENDLOOP(A)\nSTACK(N, 1, bas$)\n";

// STACK P and Q, run from their decoded form as the handler runs them:
// no capacity, an empty list, slots 0, inside, the top one and past it,
// negative, fractional and NaN slots, mode numbers out of range, takes out
// to the last item, inserts into a list that grows and into a full one;
// texts from literals, variables, locals and elements (one whose index its
// table refuses, one of NaN), places that are locals, and places of
// another kind (a numeric variable, a literal, an element: the handler's
// error stops both runs alike).
TEST_F(DifferentielStockage, TextesDeLaPile)
{
    const std::string trois = "STACK(A, 5)\nSTACK(M, 0,un)\nSTACK(M, 0,deux)\nSTACK(M, 0,trois)\n";
    const std::string table = "TABLE(A, c$, 3)\nc$[0](X,nord)\nc$[1](X,sud-est)\nc$[3](X,ouest)\n"
                              "TABLE(A, g$, 2, 2)\ng$[1, 2](X,xyz)\n";
    const CasDifferentiel cas[] = {
        {"sans_capacite",
         {"a$(X,garde)\nSTACK(P, 0, 1, a$)\nSTACK(P, 1, 0, b$)\nSTACK(Q, 0, 1,x)\nSTACK(Q, 1, 0,y)\n" +
          reliretextes}},
        {"vide",
         {"STACK(A, 3)\na$(X,garde)\nSTACK(P, 0, 1, a$)\nSTACK(P, 1, 0, b$)\nSTACK(Q, 0, 1,x)\n"
          "STACK(O, n)\nSTACK(Q, 1, 0,y)\nSTACK(Q, 1, 4,z)\nSTACK(O, m)\n" +
          reliretextes}},
        {"lectures",
         {trois +
          "STACK(P, 0, 0, a$)\nSTACK(P, 0, 1, b$)\nSTACK(P, 0, 3, c$)\nSTACK(P, 0, 4, d$)\n"
          "STACK(P, 0, -2, e$)\nSTACK(P, 0, 2.9, f$)\nSTACK(P, 0, 0 / 0, g$)\nSTACK(P, 0.9, 3, h$)\n"
          "STACK(P, -1, 3, i$)\nSTACK(P, 7, 9, j$)\nSTACK(O, n)\n" +
          reliretextes}},
        {"retraits",
         {trois +
          "STACK(P, 1, 2, a$)\nSTACK(O, n)\nSTACK(P, 1, 9, b$)\nSTACK(O, m)\nSTACK(P, 1.5, 0, c$)\n"
          "STACK(P, 1, 1, d$)\nSTACK(P, 1, 1, e$)\nSTACK(O, o)\nSTACK(P, 1, 0, f$)\nSTACK(O, p)\n" +
          reliretextes}},
        {"ecritures",
         {trois +
          "STACK(Q, 0, 2,vingt)\nSTACK(Q, 0, 0,zero)\nSTACK(Q, 0, 9,loin)\nSTACK(Q, 0, -1,moins)\n"
          "STACK(Q, 0, 1.9,)\nSTACK(Q, 0.5, 3,trente)\nSTACK(Q, 0, 0 / 0,nan)\nSTACK(O, n)\n" +
          reliretextes}},
        {"insertions",
         {trois +
          "STACK(Q, 1, 0,a)\nSTACK(Q, 1, 3,b)\nSTACK(Q, 1, 99,c)\nSTACK(Q, 1, 6,d)\nSTACK(O, n)\n"
          "STACK(B, c)\nSTACK(Q, 1, 2,e)\nSTACK(Q, 9, 1,f)\nSTACK(B, d)\nSTACK(O, m)\n"
          "STACK(P, 0, 8, a$)\nSTACK(P, 0, 10, b$)\n" +
          reliretextes}},
        {"pleine",
         {"STACK(A, 32767)\nSTACK(R, 32767)\nSTACK(Q, 1, 5,x)\nSTACK(Q, 0, 5,y)\nSTACK(P, 0, 5, a$)\n"
          "STACK(P, 1, 32767, b$)\nSTACK(Q, 1, 3,z)\nSTACK(O, n)\nSTACK(P, 0, 3, c$)\n" +
          reliretextes}},
        {"variables_et_elements",
         {trois + table +
          "t$(X,texte)\nj = 1\nSTACK(Q, 0, 1, t$)\nSTACK(Q, 0, j, c$[j])\nSTACK(Q, 1, j, c$[j + 2])\n"
          "STACK(Q, 0, 2, c$[2])\nk = 2\nSTACK(Q, 1, 3, g$[1, k])\nSTACK(P, 0, j, r$)\nSTACK(P, 0, 0, t$)\n"
          "STACK(Q, 1, 0, t$)\nSTACK(P, 1, j * 3, s$)\nSTACK(P, 0, 3, u$)\n" +
          reliretextes}},
        {"element_refuse", {trois + table + "j = 4\nSTACK(Q, 0, 1, c$[j])\n" + reliretextes}},
        {"element_nan", {trois + table + "j = 0 / 0\nSTACK(Q, 1, 1, c$[j])\n" + reliretextes}},
        {"locales",
         {trois + "CALL(A, 20, 1, 2)\n" + reliretextes,
          "V1$(X,local)\nSTACK(Q, 0, V1, V1$)\nSTACK(Q, 1, V2, V1$)\nSTACK(P, 0, V1, V2$)\n"
          "STACK(P, V1 - 1, V2, V3$)\nSTACK(Q, 0, V2 - V1, V2$)\nSTACK(P, 1, V2 + 5, V4$)\n"
          "a$(J, V2$, V3$, V4$)\nENDSUB(A)\n"}},
        {"place_numerique", {trois + "STACK(P, 0, 1, n)\nx = 1\n"}},
        {"place_litterale", {trois + "STACK(P, 0, 1,abc)\nx = 1\n"}},
        {"place_element", {trois + table + "STACK(P, 0, 1, c$[1])\nx = 1\n"}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres(
        {"STACK(A, 5)\nSTACK(M, 0,a)\nSTACK(Q, 0, n, m$)", "STACK(A, 5)\nSTACK(M, 0,a)\nSTACK(Q, n, 1, m$)",
         "STACK(A, 5)\nSTACK(M, 0,a)\nSTACK(P, 0, n, m$)", "STACK(A, 5)\nSTACK(M, 0,a)\nSTACK(P, n, 1, m$)"});
    // The watch on each statement of stack 0's texts used as an array.
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 100)\nSTACK(R, 10)\n" + table,
        "i = 1\nLOOP(G, 1)\nk = MOD(i, 10) + 1\nj = MOD(i * 3, 4)\nSTACK(Q, 0, k, c$[j])\n"
        "STACK(P, 0, MOD(i * 7, 10) + 1, w$)\nSTACK(Q, MOD(i, 2), MOD(i, 13), w$)\nSTACK(P, 1, 12, v$)\n"
        "w$(L, l)\ns = s + l\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'P' || e.lettre == 'Q');
        },
        4);
}

// STACK P and Q writing texts over texts of other lengths: empty, 1 to 5
// bytes, 7 to 9, 15 to 17 (about the room a string holds in itself), 24,
// 31 to 33 and 40, each text longer than, as long as and shorter than the
// slot, the place and valtexte it goes into, every byte of its own: each
// pair of lengths written into a slot by Q, read back by P into a place
// whose old text is of a third length, then into one whose old text is
// short, every text read joined; the state at the end compared.
TEST_F(DifferentielStockage, LongueursDesTextesDeLaPile)
{
    const int longueurs[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 24, 31, 32, 33, 40};
    const auto texte = [](int n, int decalage) {
        const std::string lettres = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::string t;
        for (int k = 0; k < n; ++k)
            t += lettres[static_cast<std::size_t>(k * 7 + decalage) % lettres.size()];
        return t;
    };
    // (The state at the end alone: the texts read are all in h$. A few
    // runs, each script of a size the compiler takes.)
    const auto comparer = [](const std::string& script) {
        int compile = -1;
        EXPECT_EQ(essais::deuxchemins([&] {
                      compile = essais::compiler({script + reliretextes});
                      viderstockages();
                      essais::remettreadepart();
                      Vexo::executer(10, 1);
                  }),
                  "")
            << script;
        EXPECT_EQ(compile, 0) << script;
    };
    const std::string debut = "STACK(A, 20)\nSTACK(R, 3)\nr$(X,)\n";
    std::string script = debut;
    int tour = 0;
    for (const int a : longueurs) {
        for (const int b : longueurs) {
            const int c = longueurs[static_cast<std::size_t>(++tour) % std::size(longueurs)];
            script += "STACK(Q, 0, 1," + texte(a, tour) + ")\nw$(X," + texte(b, tour + 5) + ")\nr$(X," +
                      texte(c, tour + 9) +
                      ")\nSTACK(Q, 0, 1, w$)\nSTACK(Q, 0, 2, w$)\n"
                      "STACK(P, 0, 1, r$)\nh$(J, r$,|)\nq$(X,x)\nSTACK(P, 0, 2, q$)\nh$(J, q$,|)\n"
                      "STACK(Q, 0, 3,)\nSTACK(P, 0, 3, w$)\n";
        }
        if (script.size() > 16000) {
            comparer(script);
            script = debut;
        }
    }
    comparer(script);
}

// STACK P and Q whose mode or position (a literal, an expression, a
// variable with a minus or not) truncates to a negative zero, lies past 32
// bits or is no finite number, and positions worked out by
// `MOD(i * 11, 12) + 1` from an i that is negative, fractional or past 32
// bits: each statement last (the numbers it keeps truncated are the
// state's), then the same with the texts read back.
TEST_F(DifferentielStockage, NombresTronquesDesTextesDeLaPile)
{
    const std::string trois =
        "STACK(A, 5)\nSTACK(M, 0,un)\nSTACK(M, 0,deux)\nSTACK(M, 0,trois)\na$(X,place)\n";
    const char* const nombres[] = {"0 - 0.5",     "0 * (0 - 1)",   "2147483647.5", "2147483648",
                                   "-2147483648", "-2147483649.5", "4294967298.5", "1 / 0",
                                   "-1 / 0",      "0 / 0"};
    const char* const indices[] = {"-7", "2.5", "-2.5", "3000000000", "-3000000000", "0 / 0"};
    std::vector<std::string> lignes;
    for (const std::string n : nombres) {
        lignes.push_back("STACK(Q, 0, " + n + ",x)\n");
        lignes.push_back("STACK(Q, " + n + ", 2,y)\n");
        lignes.push_back("STACK(P, 0, " + n + ", a$)\n");
        lignes.push_back("STACK(P, " + n + ", 2, a$)\n");
        lignes.push_back("k = " + n + "\nSTACK(Q, k, k,x)\n");
        lignes.push_back("k = " + n + "\nSTACK(P, k, -k, a$)\n");
    }
    for (const std::string i : indices) {
        lignes.push_back("i = " + i + "\nSTACK(Q, 0, MOD(i * 11, 12) + 1,z)\n");
        lignes.push_back("i = " + i + "\nk = i\nSTACK(P, 0, k, a$)\n");
    }
    for (const std::string& l : lignes) {
        for (const std::string& fin : {std::string(), reliretextes}) {
            int compile = -1;
            EXPECT_EQ(essaisregards::deuxchemins({trois + l + fin}, compile, viderstockages), "") << l;
            EXPECT_EQ(compile, 0) << l;
        }
    }
}

// STACK Q whose position is `MOD(i * a, b) + c`, worked out in whole
// numbers when i, a and c are whole numbers of 32 bits and so is the
// product: each shape (a negative, fractional or large factor, a negative
// divisor, a negative, fractional or zero addend, a minus on i) with an i
// that is 0, -0, small, negative, fractional, at either end of 32 bits,
// past them, NaN; each statement last (the numbers it keeps truncated are
// the state's) after one that leaves an element's table to the decoder,
// then written and inserted with the texts read back.
TEST_F(DifferentielStockage, PositionsEntieresDesTextesDeLaPile)
{
    const std::string trois = "STACK(A, 9)\nSTACK(M, 0,un)\nSTACK(M, 0,deux)\nSTACK(M, 0,trois)\n"
                              "TABLE(A, c$, 3)\nc$[1](X,nord)\nw$(X,un texte de dix-neuf)\n";
    const char* const formes[] = {
        "MOD(i * 7, 5) + 1",         "MOD(i * -3, 4) + 2",        "MOD(i * 7, -5) + 1", "MOD(i * 2.5, 4) + 1",
        "MOD(i * 7, 5) + 0.5",       "MOD(i * 7, 5) + -2",        "MOD(i * 7, 5) + 0",  "MOD(-i * 3, 5) + 1",
        "MOD(i * 300000000, 7) + 1", "MOD(i * 1, 2147483647) + 1"};
    const char* const valeurs[] = {"0",           "0 * (0 - 1)", "1",          "3",           "4",
                                   "-1",          "-6",          "2.5",        "-2.5",        "2147483647",
                                   "-2147483648", "2147483648",  "3000000000", "-3000000000", "0 / 0"};
    for (const std::string forme : formes) {
        for (const std::string v : valeurs) {
            const std::string avant = trois + "i = " + v + "\nx$(J, c$[1],!)\n";
            const std::string lignes[] = {
                avant + "STACK(Q, 0, " + forme + ", w$)\n",
                avant + "STACK(Q, 0, " + forme + ", w$)\nSTACK(Q, 1, " + forme + ", w$)\nSTACK(P, 0, " +
                    forme + ", a$)\n" + reliretextes,
            };
            for (const std::string& l : lignes) {
                int compile = -1;
                EXPECT_EQ(essaisregards::deuxchemins({l}, compile, viderstockages), "") << forme << " " << v;
                EXPECT_EQ(compile, 0) << forme << " " << v;
            }
        }
    }
    essaisregards::autresgenres({"STACK(A, 5)\nSTACK(M, 0,a)\nSTACK(Q, 0, MOD(n * 7, 5) + 1, m$)"});
    // The watch on each statement of a loop that writes texts of 1 to 9
    // and of 16 to 20 bytes at such positions and reads them back.
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 50)\nSTACK(R, 10)\nu$(X,une ligne de vingt)\n",
        "i = 1\nLOOP(G, 1)\nSTACK(P, 0, MOD(i, 10) + 1, w$)\nw$(F, 0, 9)\nw$(J,x)\nSTACK(Q, 0, MOD(i * 7, "
        "10) + 1, w$)\n"
        "STACK(Q, 0, MOD(i * 3, 11) + 0, u$)\nSTACK(P, 0, MOD(i * 3, 11) + 0, v$)\nv$(L, l)\n"
        "STACK(Q, 1, MOD(i * 3, 7) + 2, v$)\nSTACK(R, 10)\nENDLOOP(F, 40000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'P' || e.lettre == 'Q');
        },
        5);
}

// STACK P and Q at each position of a table, written in each form their
// numbers take: a literal, a variable, a variable with a minus, a local,
// chains of one to four steps (`i * 3 - i - i`), an array element; the
// positions 0 (the slot below the first), inside, the top, past the count,
// at the capacity and past it, negative, fractional and NaN; read and
// written, taken out and inserted, with texts that are literals,
// variables, locals and elements. Each program runs
// its statements twice in a loop, in script 10 with i and in script 20
// with its local V1.
TEST_F(DifferentielStockage, PositionsDesTextesDeLaPile)
{
    const std::string avant = "STACK(A, 6)\nSTACK(M, 0,un)\nSTACK(M, 0,deux)\nSTACK(M, 0,trois)\n"
                              "TABLE(A, c$, 3)\nc$[0](X,nord)\nc$[1](X,sud-est)\nc$[2](X,)\nc$[3](X,ouest)\n"
                              "TABLE(A, p, 2)\nt$(X,texte)\nj = 1\n";
    // @ the position, written with the variable n (i in script 10, V1 in 20).
    const char* const formes[] = {
        "@", "n", "-n", "n * 1", "n * 2 - n", "n * 3 - n - n", "n * 2 - n + 1 - 1", "p[1]"};
    const char* const positions[] = {"0", "1", "3", "4", "6", "7", "-1", "2.5", "0 / 0"};
    // Each pass's reads joined into h$.
    const std::string lignes = "STACK(Q, 0, #, c$[j])\nSTACK(P, 0, #, a$)\nSTACK(Q, 0, #,mot)\n"
                               "STACK(P, 0, #, b$)\nSTACK(Q, 0, #, t$)\nSTACK(Q, 0, #, c$[j + 1])\n"
                               "STACK(P, 0, #, d$)\nSTACK(Q, 1, #, c$[j])\nSTACK(P, 1, #, e$)\n"
                               "STACK(Q, 0.5, #, V2$)\nSTACK(P, 0, #, V3$)\nh$(J, a$, b$, d$, e$, V3$,|)\n";
    const auto avec = [](std::string t, const std::string& de, const std::string& par) {
        for (std::size_t k; (k = t.find(de)) != std::string::npos;)
            t.replace(k, de.size(), par);
        return t;
    };
    for (const char* position : positions) {
        for (const std::string forme : formes) {
            const std::string x = avec(forme, "@", position);
            const std::string dix = avec(avec(lignes, "#", avec(x, "n", "i")), "V", "W");
            const std::string vingt = avec(lignes, "#", avec(x, "n", "V1"));
            const std::vector<std::string> scripts = {
                avant + "i = " + position + "\np[1] = i\nLOOP(A, 2)\n" + dix + "ENDLOOP(A)\nCALL(A, 20, " +
                    position + ")\nf$(J, a$, b$, d$, e$)\n" + reliretextes,
                "V2$(X,local)\nLOOP(A, 2)\n" + vingt + "ENDLOOP(A)\ng$(J, V3$)\nENDSUB(A)\n"};
            int compile = -1;
            EXPECT_EQ(essaisregards::deuxchemins(scripts, compile, viderstockages), "") << x;
            EXPECT_EQ(compile, 0) << x;
            if (forme == std::string("p[1]"))
                continue;
            // Every P and Q of script 10 runs from its decoded statement.
            const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
            ASSERT_NE(f, nullptr) << x;
            EXPECT_EQ(std::count_if(f->enonces.begin(), f->enonces.end(),
                                    [](const Vexo::Enonce& e) {
                                        return e.sorte == Vexo::Sorte::lettredecodee &&
                                               (e.lettre == 'P' || e.lettre == 'Q');
                                    }),
                      11)
                << x;
        }
    }
}

// STACK P and Q of texts longer than a string keeps in place and of empty
// ones, moved both ways, places and texts holding each before; slot 0 read
// and taken out below a single item, items taken out from the bottom and
// the top and inserted at both ends, the slots past the count then sorted
// into the list; inserts into a full list, which grows;
// numbers and texts of the shapes the commonest shapes' routines leave to
// the verified ones (longer chains, brackets, an expression reading an
// array element, an element of another index shape, one out of its table);
// a place that is the text read by the Q before it. The watch then falls on
// each statement of a loop of them that lengthens and cuts its texts.
TEST_F(DifferentielStockage, TextesDeLaPileLongsEtLaisses)
{
    const std::string longs = "STACK(A, 5)\nSTACK(M, 0,une ligne de texte bien plus longue que seize)\n"
                              "STACK(M, 0,court)\nSTACK(M, 0,)\n";
    const std::string table = "TABLE(A, c$, 3)\nc$[0](X,nord)\nc$[1](X,un element de table assez long)\n"
                              "c$[3](X,ouest)\nTABLE(A, p, 2)\np[1] = 2\n";
    const CasDifferentiel cas[] = {
        {"longs",
         {longs +
          "a$(X,un texte de place assez long pour le tas)\nSTACK(P, 0, 1, a$)\nSTACK(Q, 0, 2, a$)\n"
          "b$(X,x)\nSTACK(P, 0, 2, b$)\nSTACK(Q, 0, 3,encore un texte long ecrit tel quel par Q)\n"
          "STACK(P, 1, 1, c$)\nSTACK(Q, 1, 1, c$)\nSTACK(P, 0, 3, d$)\nSTACK(P, 1, 3, d$)\n"
          "STACK(Q, 1, 3, d$)\n" +
          reliretextes}},
        {"vides",
         {longs +
          "f$(X,plein)\nSTACK(P, 0, 3, f$)\nSTACK(Q, 0, 1, e$)\nSTACK(P, 0, 1, g$)\nSTACK(Q, 1, 0, e$)\n"
          "STACK(Q, 0, 2,)\nSTACK(P, 1, 2, h$)\nSTACK(Q, 1, 9, f$)\n" +
          reliretextes}},
        {"bords",
         {"STACK(A, 3)\nSTACK(M, 0,a)\nSTACK(Q, 0, 0,zero)\nSTACK(P, 1, 0, x$)\nSTACK(O, n)\n"
          "STACK(P, 0, 0, y$)\nSTACK(M, 0,b)\nSTACK(M, 0,c)\nSTACK(M, 0,d)\nSTACK(P, 1, 0, z$)\n"
          "STACK(P, 0, 0, w$)\nSTACK(P, 1, 2, v$)\nSTACK(Q, 1, 0,e)\nSTACK(Q, 1, 2,f)\nSTACK(O, m)\n" +
          reliretextes}},
        // What a take-out leaves past the count, which a sort of the whole
        // list brings back below it.
        {"retraits_tries",
         {"STACK(A, 3)\nSTACK(M, 0,c)\nSTACK(M, 0,d)\nSTACK(M, 0,a)\nSTACK(P, 1, 3, x$)\nSTACK(X, 0, 0)\n"
          "STACK(P, 0, 1, u$)\nSTACK(M, 0,b)\nSTACK(P, 1, 1, w$)\nSTACK(X, 0, 0)\nSTACK(P, 0, 1, v$)\n"
          "STACK(E, 1)\nSTACK(M, 0,e)\nSTACK(Q, 0, 0,f)\nSTACK(P, 1, 0, t$)\nSTACK(E, 2)\nSTACK(X, 0, 1)\n" +
          reliretextes}},
        {"pleines",
         {"STACK(A, 2)\nSTACK(M, 0,a)\nSTACK(M, 0,b)\nSTACK(Q, 1, 1,c)\nSTACK(B, n)\nSTACK(Q, 1, 9,d)\n"
          "STACK(Q, 1, 0,e)\nSTACK(B, m)\nSTACK(Q, 0, 5,f)\n" +
          reliretextes}},
        {"nombres_laisses",
         {longs + table +
          "i = 2\nSTACK(P, 0, i + 1 + 1 + 1 + 1 - 3, a$)\nSTACK(Q, 0, (i + 1) * 1, a$)\n"
          "STACK(P, (i - 1) * 1, 1, b$)\nSTACK(Q, 0, p[1] + 0, b$)\nSTACK(P, 0, p[1] - 1, d$)\n"
          "STACK(Q, i - 1 + 0 + 0 + 0 + 0, 2,milieu)\n" +
          reliretextes}},
        {"elements_laisses",
         {longs + table +
          "j = 2\nSTACK(Q, 0, 1, c$[j * 2 - 3])\nSTACK(Q, 1, 2, c$[(j - 1)])\nSTACK(Q, 0, 3, c$[j - 1])\n"
          "STACK(P, 0, 1, a$)\nSTACK(P, 0, 3, b$)\nj = 9\nSTACK(Q, 0, 2, c$[j])\n" +
          reliretextes}},
        {"place_lue",
         {longs +
          "t$(X,lu puis ecrit)\nSTACK(Q, 0, 1, t$)\nSTACK(P, 0, 2, t$)\nSTACK(Q, 1, 1, t$)\n"
          "STACK(P, 1, 3, t$)\n" +
          reliretextes}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 20)\nSTACK(R, 8)\n" + table,
        "i = 1\nLOOP(G, 1)\nk = MOD(i, 8) + 1\nj = MOD(i * 3, 4)\nSTACK(Q, 0, k, c$[j])\n"
        "STACK(P, 0, MOD(i * 5, 8) + 1, w$)\nw$(J,-- un bout de texte)\nw$(F, 1, 40)\n"
        "STACK(Q, MOD(i, 2), k + 1 + 1 + 1 + 1 - 3, w$)\nSTACK(P, 1, (k + 2) * 1, v$)\n"
        "STACK(P, MOD(i, 3), 1, v$)\nSTACK(Q, 1, 1, v$)\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'P' || e.lettre == 'Q');
        },
        6);
}

// Every number element 0..7 of the three number lists of data tables 1
// and 2 read back into an array at the end, by statements the handler runs
// on both paths (their element numbers are array elements).
const std::string relirenombres = "TABLE(A, q, 1)\nTABLE(A, r, 48)\nDATATABLES(B, nt)\ni = 0\nLOOP(G, 1)\n"
                                  "q[0] = MOD(i, 8)\nq[1] = FIX(i / 8)\n"
                                  "DATATABLES(L, 1 + FIX(q[1] / 3), MOD(q[1], 3), q[0], r[i])\n"
                                  "ENDLOOP(F, 47, 1, i)\nDATATABLES(F, 1, 3, b3)\nDATATABLES(F, 2, 5, b5)\n";

// DATATABLES K and L, run from their decoded form as the handler runs
// them: no store, absent tables and lists, tables, selectors and elements
// in range, past it, negative, fractional and NaN, values of every kind,
// locals as operands and destinations, numbers with a minus, expressions
// among the numbers, destinations that are array elements and element
// numbers read from arrays (the handler's statements).
TEST_F(DifferentielStockage, NombresDesTablesDeDonnees)
{
    const std::string deux = "DATATABLES(C, 2)\nDATATABLES(G, 1, 3, 5)\nDATATABLES(G, 1, 5, 3)\n"
                             "DATATABLES(G, 2, 4, 6)\n";
    const CasDifferentiel cas[] = {
        {"sans_tables",
         {"v = 7\nDATATABLES(L, 1, 0, 1, v)\nDATATABLES(K, 1, 0, 1, 5)\nDATATABLES(L, 0, 0, 1, w)\n" +
          relirenombres}},
        {"listes_absentes",
         {"DATATABLES(C, 2)\nv = 7\nDATATABLES(L, 1, 0, 1, v)\nDATATABLES(K, 1, 1, 1, 5)\n"
          "DATATABLES(L, 2, 2, 0, w)\nDATATABLES(K, 3, 0, 1, 5)\nDATATABLES(L, 3, 0, 1, x)\n" +
          relirenombres}},
        {"bornes",
         {deux +
          "DATATABLES(K, 1, 0, 0, 10)\nDATATABLES(K, 1, 0, 1, 11)\nDATATABLES(K, 1, 0, 5, 15)\n"
          "DATATABLES(K, 1, 0, 6, 16)\nDATATABLES(K, 1, 0, -2, 12)\nDATATABLES(K, 1, 0, 2.9, 13)\n"
          "DATATABLES(K, 1, 0, 0 / 0, 14)\nDATATABLES(K, 0, 2, 3, 21)\nDATATABLES(K, 1.9, 2.5, 2, 22)\n"
          "DATATABLES(K, 2, 7, 4, 23)\nDATATABLES(K, 2, -1, 4, 24)\nDATATABLES(K, 300, 0, 1, 25)\n"
          "DATATABLES(K, 2, 1, 1E10, 26)\nDATATABLES(K, 0 / 0, 0 / 0, 1, 27)\n"
          "DATATABLES(L, 1, 0, 0, a)\nDATATABLES(L, 1, 0, 5, b)\nDATATABLES(L, 1, 0, 6, c)\n"
          "DATATABLES(L, 1, 0, 2.9, d)\nDATATABLES(L, 0, 2, 3, e)\nDATATABLES(L, 2, 9, 4, f)\n"
          "DATATABLES(L, -5, 0, 1, g)\nDATATABLES(L, 2, 1, 7, h)\nDATATABLES(L, 0 / 0, 0, 0 / 0, i)\n" +
          relirenombres}},
        {"valeurs",
         {deux +
          "x = 2\nDATATABLES(K, 1, 0, 1, -x)\nDATATABLES(K, 1, 0, 2, 0 / 0)\n"
          "DATATABLES(K, 1, 0, 3, 1E300 * 1E300)\nDATATABLES(K, 1, 0, 4, x / 3)\nk = 4\n"
          "DATATABLES(L, 1, 0, k, v)\nDATATABLES(K, 1, 0, k, v + 1)\nDATATABLES(L, 1, 0, k - 2, w)\n"
          "DATATABLES(K, 1, 0, k + 1, w * 2)\n" +
          relirenombres}},
        {"locales",
         {deux + "CALL(A, 20, 1, 3, 2.5)\n" + relirenombres,
          "DATATABLES(K, V1, 0, V2, V3)\nDATATABLES(L, V1, 0, V2, V4)\nDATATABLES(K, V1 + 1, V1, V2, V4 * "
          "2)\n"
          "DATATABLES(L, 2, 1, V2, V5)\nDATATABLES(L, V1, V1 - 1, V2 + 9, V1)\nx = V4 + V5 + "
          "V1\nENDSUB(A)\n"}},
        // Numbers with a minus, and expressions before a last operand that
        // names no place (the expression's place is left).
        {"moins_et_expressions",
         {deux +
              "k = -2\nDATATABLES(K, 1, 0, -k, 31)\nDATATABLES(L, 1, 0, -k, a)\nDATATABLES(K, 1, 0, k + 5, "
              "32)\n"
              "DATATABLES(L, 1, 0, 1 - k, b)\nDATATABLES(K, 1, -k - 2, -k + 1, 4)\nDATATABLES(K, -k - 1, 0, "
              "5, "
              "-k)\nCALL(A, 20, -4)\n" +
              relirenombres,
          "DATATABLES(K, 1, 0, -V1, 9)\nDATATABLES(L, 1, 0, -V1, V2)\nDATATABLES(K, 2, -V1 - 4, V1 + 5, "
          "-V1)\nx = V2\nENDSUB(A)\n"}},
        {"elements",
         {deux +
          "TABLE(A, u, 3)\nu[1] = 2\nDATATABLES(K, 1, 0, u[1], 8)\nDATATABLES(L, 1, 0, 2, u[2])\n"
          "DATATABLES(K, 1, 0, 3, u[1] * 2)\nDATATABLES(L, 1, 0, 3, u[3])\n" +
          relirenombres}},
        // Chains of joined steps as every number and as K's value, of
        // variables and of locals, with a minus, whose last one names a
        // place or none.
        {"chaines_jointes",
         {deux +
              "i = 7\nk = 2\nDATATABLES(K, 1, 0, MOD(i * 13, 5) + 1, i * 2)\n"
              "DATATABLES(L, 1, 0, MOD(i * 13, 5) + 1, a)\nDATATABLES(K, 2, MOD(i, 3), k + 1, k * 3 - 1)\n"
              "DATATABLES(L, 2, MOD(i, 3), k + 1, b)\nDATATABLES(K, k - 1, k - 2, MOD(i, 4), a + b)\n"
              "DATATABLES(L, k - 1, 0, MOD(i, 4), c)\nDATATABLES(L, 1, 0, -k + 5, d)\n"
              "DATATABLES(K, 1, -k + 2, 2, -i / 4)\nDATATABLES(L, 1, 0, 2, e)\nCALL(A, 20, 2, 3)\n" +
              relirenombres,
          "DATATABLES(K, 1, 0, MOD(V2 * 3, 5) + 1, -V1)\nDATATABLES(L, V1 - 1, 0, MOD(V2 * 3, 5) + 1, V3)\n"
          "DATATABLES(K, V1, V1 - 1, V2, V2 * V1)\nDATATABLES(L, V1, 1, V2, V4)\nx = V3 + V4\nENDSUB(A)\n"}},
        // Chains read after an array element, whose table the reading
        // leaves noted until an expression is read.
        {"apres_element",
         {deux +
          "TABLE(A, u, 3)\nu[1] = 2\nk = 1\nx = u[1]\nDATATABLES(K, 1, 0, k + 1, 4)\nx = u[k]\n"
          "DATATABLES(L, 1, 0, k + 1, v)\nx = u[2]\nDATATABLES(K, 1, 0, 3, k * 2)\nx = u[1]\n"
          "DATATABLES(L, 1, 0, 2, w)\n" +
          relirenombres}},
        // Expressions that are no chains of joined steps (functions among
        // the numbers and in K's value), run again and again beside
        // statements of chains.
        {"autres_formes",
         {deux +
          "i = 0\nLOOP(A, 7)\ni = i + 1\nDATATABLES(L, 1, 0, FIX(i / 2), v)\n"
          "DATATABLES(K, 1, 0, FIX(i / 2) + 1, v + MOD(i, 7))\nDATATABLES(K, 2, 0, i, MAX(i, 3))\n"
          "DATATABLES(L, 2, ABS(i - 8) - 6, MOD(i, 6) + 1, w)\nDATATABLES(K, 1, 0, i, w)\n"
          "s = s + v + w\nENDLOOP(A)\n" +
          relirenombres}},
        // The same statements while the store is replaced and a list made
        // shorter between their runs.
        {"magasin_change",
         {deux +
          "i = 0\nLOOP(A, 9)\ni = i + 1\nDATATABLES(K, 1, 0, i, i * 10)\nDATATABLES(L, 1, 0, i - 1, v)\n"
          "s = s + v\nIF(J, i = 4)\nDATATABLES(G, 1, 3, 2)\nIF(J, i = 6)\nDATATABLES(C, 3)\n"
          "IF(J, i = 8)\nDATATABLES(A, 0)\nENDLOOP(A)\n" +
          relirenombres}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres(
        {"DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 5)\nDATATABLES(L, 1, 0, 1, n)",
         "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 5)\nDATATABLES(L, 1, 0, n, v)",
         "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 5)\nDATATABLES(K, 1, 0, n, 1)",
         "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 5)\nDATATABLES(K, 1, 0, 1, n)",
         "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 5)\nDATATABLES(L, 1, 0, n + 1, v)",
         "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 5)\nDATATABLES(K, 1, MOD(n, 3), 2, 1)",
         "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 5)\nDATATABLES(K, 1, 0, 1, n * 2 + 1)"});
    // The watch on each statement of a histogram in a number list.
    essaisinstr::veilleschaqueenonce(
        "DATATABLES(C, 2)\nDATATABLES(G, 1, 3, 12)\nDATATABLES(G, 2, 4, 12)\n",
        "x = 1\ni = 1\nLOOP(G, 1)\nx = MOD(x * 75 + 74, 65537)\nk = FIX(x / 6554) + 1\n"
        "DATATABLES(L, 1, 0, k, v)\nDATATABLES(K, 1, 0, k, v + 1)\nDATATABLES(K, 2, MOD(i, 2), MOD(i, 13), "
        "i)\n"
        "DATATABLES(L, 2, 1, 12, w)\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'K' || e.lettre == 'L');
        },
        4);
    // And on each statement of one whose K and L read expressions that are
    // no chains.
    essaisinstr::veilleschaqueenonce(
        "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 12)\n",
        "x = 1\ni = 1\nLOOP(G, 1)\nx = MOD(x * 75 + 74, 65537)\nDATATABLES(L, 1, 0, FIX(x / 6554) + 1, v)\n"
        "DATATABLES(K, 1, 0, FIX(x / 6554) + 1, v + MOD(i, 3))\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'K' || e.lettre == 'L');
        },
        2);
}

// Each K and L counts as a handler's statement (evenementsexternes, by
// which the stores know that another statement ran between two of theirs)
// on the decoded road as on the bytes, those whose numbers are chains of
// joined steps and those whose numbers are other expressions alike.
TEST_F(DifferentielStockage, NombresDesTablesDeDonneesComptentLeursEnonces)
{
    const std::string corps = "DATATABLES(K, 1, 0, MOD(i, 9) + 1, i)\nDATATABLES(L, 1, 0, i - 1, v)\n"
                              "DATATABLES(K, 1, 0, FIX(i / 2), v + MOD(i, 3))\n"
                              "DATATABLES(L, 1, 0, FIX(i / 3), w)\n";
    // (In a loop of G, and in one of A that the storage letters' routine
    // runs pass after pass.)
    const char* const boucles[][2] = {{"i = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 40, 1, i)\n"},
                                      {"i = 0\nLOOP(A, 40)\ni = i + 1\n", "ENDLOOP(A)\n"}};
    for (const auto& boucle : boucles)
        comptercorps("DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 9)\n", boucle[0], boucle[1], corps, 160);
}

// The first statements of the loops of scripts 10 and 20 in the last run
// that the storage letters' routine runs pass after pass.
// (`marque`: those of DATATABLES K and L, or of STACK J and K and the
// LOOP Ds)
int bouclesdetables(int32_t marque = Vexo::rapide::passesdonnees)
{
    int n = 0;
    for (const int script : {10, 20}) {
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
        if (!f)
            continue;
        for (std::size_t k = 0; k < f->enonces.size(); ++k)
            n += f->enonces[k].sorte == Vexo::Sorte::premierbloc && k < f->etapesblocs.size() &&
                 f->etapesblocs[k].premiertest == marque;
    }
    return n;
}

// A program whose loops of A hold DATATABLES K and L, and how many of them
// the storage letters' routine runs.
struct CasBoucle {
    const char* nom;
    std::vector<std::string> scripts;
    int boucles;
};

// Each program run on both paths (no statement put between the loop's, which
// would send the loop back to the run loop), begun with empty stores: the
// same state at the end, the store read back by relirenombres, compiled,
// and the loops run by the routine counted; with `genre`, the variable
// `nom` given that kind before the run.
void comparerboucles(const CasBoucle* debut, const CasBoucle* fin, const char* nom = nullptr,
                     uint8_t genre = 0, int32_t marque = Vexo::rapide::passesdonnees,
                     const std::string& relire = relirenombres)
{
    for (const CasBoucle* c = debut; c != fin; ++c) {
        int compile = -1;
        std::vector<std::string> scripts = c->scripts;
        scripts[0] += relire;
        const std::string d = essais::deuxchemins([&] {
            compile = essais::compiler(scripts);
            viderstockages();
            if (nom)
                Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable(nom)) + 10, genre);
            essais::remettreadepart();
            Vexo::executer(10, 1);
        });
        EXPECT_EQ(d, "") << c->nom << " " << (nom ? nom : "") << " " << static_cast<int>(genre);
        EXPECT_EQ(compile, 0) << c->nom;
        EXPECT_EQ(bouclesdetables(marque), c->boucles) << c->nom;
    }
}

// The loops of A whose statements are all DATATABLES K and L, assignments,
// IFs, ELSEs and ENDIFs run pass after pass by the storage letters' own
// routine: a bubble sort (its inner loop, in a loop of D), IFs of every
// decoded shape taken and not, indices out of range, fractional and
// negative, absent tables and lists, no store at all, locals, worked-out
// numbers and values, chains of every shape and expressions that are none;
// and the loops it leaves to the run loop (another statement among theirs,
// a loop inside, EXITLOOP, the store changed or a list resized inside, an
// IF of another shape, an IF first).
TEST_F(DifferentielStockage, BouclesDesTablesDeDonnees)
{
    const std::string deux = "DATATABLES(C, 2)\nDATATABLES(G, 1, 3, 7)\nDATATABLES(G, 2, 4, 6)\n";
    const std::string remplir =
        "k = 0\nLOOP(A, 7)\nk = k + 1\nDATATABLES(K, 1, 0, k, MOD((k * 37) + 11, 19))\nENDLOOP(A)\n";
    const CasBoucle cas[] = {
        {"tri",
         {deux + remplir +
          "m = 6\nLOOP(D)\ne = 0\nj = 0\nLOOP(A, m)\nj = j + 1\nDATATABLES(L, 1, 0, j, a)\n"
          "DATATABLES(L, 1, 0, j + 1, b)\nIF(C, a > b)\nDATATABLES(K, 1, 0, j, b)\n"
          "DATATABLES(K, 1, 0, j + 1, a)\ne = 1\nENDIF(A)\nENDLOOP(A)\nm = m - 1\nENDLOOP(D, 1, e, m)\n"},
         2},
        {"si",
         {deux + remplir +
          "i = 0\nLOOP(A, 9)\ni = i + 1\n! a comment\nDATATABLES(L, 1, 0, MOD(i, 7) + 1, a)\n"
          "IF(C, a > 7)\ns = s + a\nELSE(A)\nt = t + 1\nENDIF(A)\nIF(A, a)\nu = u + 1\nENDIF(A)\n"
          "IF(B, a, i = 4)\nDATATABLES(K, 2, 1, 2, a + i)\nENDIF(A)\nIF(C, a = i)\nDATATABLES(K, 2, 1, 3, "
          "a)\n"
          "ENDIF(A)\nDATATABLES(L, 2, 1, 2, b)\ns = s + b\n"
          "ENDLOOP(A)\n"},
         2},
        {"bornes",
         {deux +
          "i = 0\nLOOP(A, 12)\ni = i + 1\nj = i - 3\nDATATABLES(K, 1, 0, j, i)\nDATATABLES(L, 1, 0, j, a)\n"
          "DATATABLES(L, 1, 2, j, b)\nDATATABLES(K, 2, 0, j + 0.5, i)\nDATATABLES(L, 3, 0, j, c)\n"
          "DATATABLES(K, 0, 0, j, i)\nDATATABLES(L, 300, 2, j, d)\nDATATABLES(K, 1.5, 0.5, j, i * 2)\n"
          "DATATABLES(L, 2, 7, j, e)\nDATATABLES(L, 2, -1, j + 1, f)\nDATATABLES(K, 1, 0, j * 1E10, 5)\n"
          "s = s + a + b + c + d + e + f\nENDLOOP(A)\n"},
         1},
        // Tables and lists of negative literals, the first statement of
        // the run their K or L (the list it finds kept for none before).
        {"negatives",
         {deux + remplir +
          "LOOP(A, 3)\nDATATABLES(L, -1, -1, 2, a)\nDATATABLES(K, -1, -1, 3, a + 1)\n"
          "DATATABLES(L, -1, -2, 3, b)\nDATATABLES(L, -1, -1, 3, c)\ns = s + a + b + c\nENDLOOP(A)\n"
          "LOOP(A, 2)\nDATATABLES(K, -1, -1, 4, 9)\nDATATABLES(L, -1, -1, 4, d)\nENDLOOP(A)\n"},
         3},
        // The shapes the marking reads without their tests (the element a
        // named variable, or one plus a literal; L's place and K's value
        // a named variable) beside those it leaves: minus signs, the place
        // the element's own variable, elements negative, fractional and NaN.
        {"formes",
         {"DATATABLES(C, 2)\nDATATABLES(G, 1, 3, 7)\nDATATABLES(G, 2, 3, 6)\n" + remplir +
          "i = 0\nLOOP(A, 9)\ni = i + 1\nj = 5 - i\nDATATABLES(L, 1, 0, -j, a)\nDATATABLES(K, 1, 0, j, -a)\n"
          "DATATABLES(K, 2, 0, i, a)\nDATATABLES(L, 2, 0, j + 0.5, b)\nDATATABLES(L, 1, 0, i, i)\n"
          "DATATABLES(K, 1, 0, i + 1, i)\nn = 0 / 0\nDATATABLES(L, 1, 0, n, c)\nDATATABLES(K, 2, 0, n + 1, "
          "c)\n"
          "DATATABLES(L, 2, 0, i - 1, d)\ns = s + a + b + c + d\nENDLOOP(A)\n"},
         2},
        {"sans_magasin",
         {"i = 0\nLOOP(A, 5)\ni = i + 1\nDATATABLES(K, 1, 0, i, i)\nDATATABLES(L, 1, 0, i, a)\n"
          "s = s + a + 1\nENDLOOP(A)\n"},
         1},
        {"locales",
         {deux + remplir + "CALL(A, 20, 0, 0)\nCALL(A, 20, 2, 1)\n",
          "LOOP(A, 4)\nV1 = V1 + 1\nDATATABLES(L, 1, 0, V1, V3)\nDATATABLES(K, 1, V2, V1 + 1, V3 * 2 + V1)\n"
          "DATATABLES(L, 1, V2, V1 + 1, V4)\nIF(C, V4 > V3)\nV5 = V5 + 1\nENDIF(A)\nENDLOOP(A)\n"
          "x = V3 + V4 + V5\nENDSUB(A)\n"},
         2},
        // Locals as the element, alone and plus a literal, with the place
        // and the value named variables: not the marked shapes.
        {"locales_nommees",
         {deux + remplir + "CALL(A, 20, 0, 2)\nCALL(A, 20, 3, 1)\n",
          "LOOP(A, 4)\nV1 = V1 + 1\nDATATABLES(L, 1, 0, V1, a)\nDATATABLES(L, 1, 0, V1 + 1, b)\n"
          "DATATABLES(K, 1, 0, V2, b)\nDATATABLES(K, 1, 0, V1 + 2, a)\ns = s + a + "
          "b\nENDLOOP(A)\nENDSUB(A)\n"},
         2},
        {"calculees",
         {deux + remplir +
          "j = 0\nLOOP(A, 8)\nj = j + 1\nk = MOD(j * 7, 5) + 1\nDATATABLES(L, 1, 0, k, v)\n"
          "DATATABLES(K, 1, 0, k, v + MOD(j, 7))\nDATATABLES(L, 1, 0, j - 1, w)\nDATATABLES(K, 2, 0, -j + 6, "
          "w)\n"
          "DATATABLES(L, 1, 0, FIX(j / 2), x)\nDATATABLES(K, 2, 1, MOD(j, 3) + 1, x * 2 - 1)\n"
          "DATATABLES(L, 2, 1, -2 + j, y)\nDATATABLES(K, 1, 0, 1 + j, -y)\ns = s + v + w + x + y\n"
          "ENDLOOP(A)\n"},
         2},
        {"laissees",
         {deux + remplir +
          "i = 0\nLOOP(A, 3)\nDATATABLES(L, 1, 0, i, a)\nLOOP(A, 2)\ni = i + 1\nENDLOOP(A)\n"
          "ENDLOOP(A)\nLOOP(A, 4)\ni = i + 1\nDATATABLES(K, 1, 0, i, i)\nDATATABLES(G, 1, 3, 9 - i)\n"
          "ENDLOOP(A)\nLOOP(A, 4)\nDATATABLES(L, 1, 0, 2, a)\nDATATABLES(C, 1)\nDATATABLES(G, 1, 3, 4)\n"
          "ENDLOOP(A)\nLOOP(A, 3)\nDATATABLES(F, 1, 0, b)\nDATATABLES(K, 1, 0, b, 8)\nENDLOOP(A)\n"
          "LOOP(A, 5)\ni = i + 1\nIF(C, MOD(i, 3) = 1)\nc = c + 1\nENDIF(A)\nDATATABLES(Q, 1, 0, 1, 4, 3, "
          "p)\n"
          "DATATABLES(K, 1, 0, 2, i)\nENDLOOP(A)\n"
          "LOOP(A, 3)\nIF(C, i > 2)\nDATATABLES(K, 1, 0, 1, i)\nENDIF(A)\nENDLOOP(A)\n"},
         1},
        // Short chains worked out: IFs of one, alone or compared with a
        // literal, assignments of them, and values of K of a plain operand
        // and a chain joined by each operator (MOD of 0 divided by), taken
        // and refused (another step after the operator).
        {"chaines",
         {deux + remplir +
          "i = 0\nLOOP(A, 14)\ni = i + 1\nk = i * 2 - 7\nh = MOD(i, 4)\ng = MOD(i * 5, 6) + 2\nq = MOD(q * "
          "11 + 7, 13)\n"
          "DATATABLES(L, 1, 0, MOD(i, 7) + 1, a)\nIF(C, MOD(i, 3) = 1)\nDATATABLES(K, 1, 0, 2, a - MOD(i, "
          "5))\n"
          "ENDIF(A)\nIF(C, i * 2 - 1 > 9)\nDATATABLES(K, 2, 1, 3, a * MOD(i * 3, 4))\nELSE(A)\n"
          "DATATABLES(K, 2, 1, 4, 7 / MOD(i, 3))\nENDIF(A)\nIF(C, MOD(i, 2))\ns = s + a\nENDIF(A)\n"
          "IF(C, i + k <= 4)\nt = t + 1\nENDIF(A)\nDATATABLES(K, 1, 0, 5, s + MOD(t * 2, 3) + 1)\n"
          "DATATABLES(K, 1, 0, 6, 3 + MOD(i, 4))\nDATATABLES(L, 2, 1, 3, b)\nDATATABLES(L, 2, 1, 4, c)\n"
          "u = u + b + h + k + g + q\nENDLOOP(A)\n"},
         2},
        // Statements inside an IF that the routine stops before, for the
        // run loop to run them (a search, the store resized, a list
        // sorted, EXITLOOP): the rest of the pass the run loop's, the next
        // pass the routine's again, reading the lists anew.
        {"arrets",
         {deux + remplir +
          "i = 0\nLOOP(A, 12)\ni = i + 1\nDATATABLES(L, 1, 0, MOD(i, 7) + 1, a)\nIF(C, MOD(i, 4) = 0)\n"
          "DATATABLES(Q, 1, 0, 1, 4, a, p)\ns = s + p\nDATATABLES(G, 1, 3, 7 + i)\nELSE(A)\n"
          "DATATABLES(K, 1, 0, i, a + MOD(i, 3))\nENDIF(A)\nDATATABLES(K, 1, 0, i + 1, p)\n"
          "IF(C, i = 11)\nDATATABLES(H, 1, 3)\nENDIF(A)\nENDLOOP(A)\n"
          "i = 0\nLOOP(A, 5)\ni = i + 1\nDATATABLES(L, 1, 0, i, a)\nIF(C, a > 9)\nEXITLOOP(A)\nENDIF(A)\n"
          "ENDLOOP(A)\nLOOP(A, 6)\ni = i + 1\nIF(C, MOD(i, 3) = 1)\nDATATABLES(K, 1, 0, 2, i)\nENDIF(A)\n"
          "ENDLOOP(A)\n"},
         3},
        // A plain assignment, a comment and a letter the loop's first
        // statement (likewise).
        {"premieres_autres",
         {deux + remplir +
          "i = 0\nLOOP(A, 5)\nk = i\nDATATABLES(K, 2, 0, k + 1, i)\n"
          "i = i + 1\nENDLOOP(A)\nLOOP(A, 4)\n! premier\nDATATABLES(L, 2, 0, 2, b)\ns = s + b\nENDLOOP(A)\n"
          "i = 0\nLOOP(A, 7)\nDATATABLES(L, 1, 0, i, a)\nDATATABLES(K, 1, 0, 2, a + i)\ni = i + 1\n"
          "ENDLOOP(A)\n"},
         4},
        // A worked-out assignment the loop's first statement (marked as
        // such, its kind as decoded kept by its step).
        {"premiere_calculee",
         {deux + remplir +
          "i = 0\nLOOP(A, 6)\nk = MOD(i * 7, 5) + 1\nDATATABLES(L, 1, 0, k, v)\nDATATABLES(K, 2, 0, k, v + "
          "i)\n"
          "i = i + 1\ns = s + v\nENDLOOP(A)\ni = 0\nLOOP(A, 4)\nw = SIN(i) * 3 + 1\nDATATABLES(L, 2, 0, w, "
          "b)\n"
          "i = i + 1\ns = s + b\nENDLOOP(A)\n"},
         3},
    };
    comparerboucles(std::begin(cas), std::end(cas));
    // The index, the place and the value given every other kind before
    // the run: the statement that cannot read them is the run loop's, its
    // byte path's error the same.
    const CasBoucle genres[] = {
        {"genres",
         {deux +
          "LOOP(A, 3)\nn = n + 1\nDATATABLES(L, 1, 0, n, v)\nDATATABLES(K, 1, 0, n + 1, w)\n"
          "DATATABLES(K, 2, 0, n, v * 2)\nDATATABLES(K, 2, 0, n + 2, w + MOD(y, 3))\nx = MOD(z * 3, 5) + 1\n"
          "IF(C, MOD(u, 2) = 1)\nw = w + 1\nENDIF(A)\nIF(C, u * 2 + 1 > 4)\nw = w + 2\nENDIF(A)\n"
          "ENDLOOP(A)\n"},
         1},
    };
    for (const char* nom : {"n", "v", "w", "x", "y", "z", "u"})
        for (const uint8_t genre : {3, 5, 8, 9})
            comparerboucles(std::begin(genres), std::end(genres), nom, genre);
    // The watch on each statement of such a loop, taken and not.
    essaisinstr::veilleschaqueenonce(
        "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 12)\n",
        "i = 0\nLOOP(A, 12000)\ni = i + 1\nk = MOD(i, 12) + 1\nDATATABLES(L, 1, 0, k, v)\nIF(C, v > 5)\n"
        "v = 0\nENDIF(A)\nDATATABLES(K, 1, 0, k, v + 1)\nENDLOOP(A)\n",
        viderstockages, [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::premierbloc; }, 1);
    // Likewise, two tables of numbers taken in turn by the same list, their
    // elements negative and fractional every other pass, one after an
    // array's element read.
    essaisinstr::veilleschaqueenonce(
        "DATATABLES(C, 2)\nDATATABLES(G, 1, 3, 9)\nDATATABLES(G, 2, 3, 6)\nTABLE(A, u, 3)\n",
        "i = 0\nLOOP(A, 12000)\ni = i + 1\nk = MOD(i, 8) - 1.5\nDATATABLES(K, 2, 0, k, i * 3)\nq = u[2]\n"
        "DATATABLES(L, 1, 0, k + 1, a)\nDATATABLES(L, 2, 0, k, b)\nDATATABLES(K, 1, 0, k + 2, b + a)\n"
        "DATATABLES(L, 1, 0, k, c)\nENDLOOP(A)\n",
        viderstockages, [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::premierbloc; }, 1);
}

// What stack 0 holds at the end, read back by statements the handler runs
// on both paths: its count, capacity and first twelve numbers, then its
// slot 0 (which no item is) once the count is the capacity.
const std::string relirenombrespile =
    "STACK(B, capacite)\nSTACK(I, compte)\nTABLE(A, pl, 12)\nj = 0\nLOOP(G, 1)\n"
    "STACK(J, 0, j + 1, pl[j])\nENDLOOP(F, 11, 1, j)\nSTACK(L, capacite)\nSTACK(J, 0, 0, zero)\n";

// The loops of A whose statements are STACK J and K, assignments, IFs and
// ENDIFs, and the loops of D closed by numbers read straight from their
// places (a comparison, every one or any one of plain numbers) that hold
// them or DATATABLES K and L, run pass after pass by the storage letters'
// routine: a sieve, positions out of range, fractional, negative and NaN,
// a stack of no capacity or count, modes that take items out or insert
// them (into a full stack: the run loop's), locals, chains; and the loops
// it leaves to the run loop (another statement among theirs, a loop
// inside, an ENDLOOP D of a function), with statements inside an IF that
// it stops before (the stack resized, a push, EXITLOOP).
TEST_F(DifferentielStockage, BouclesDesPiles)
{
    const int32_t piles = Vexo::rapide::passespiles;
    const CasBoucle cas[] = {
        {"crible",
         {"STACK(A, 60)\nSTACK(L, 60)\ni = 1\nLOOP(A, 6)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(C, v = 0)\n"
          "j = i * i\nLOOP(D)\nSTACK(K, 0, j, 1)\nj = j + i\nENDLOOP(D, 1, j <= 60)\nENDIF(A)\nENDLOOP(A)\n"
          "c = 0\ni = 1\nLOOP(A, 59)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, v = 0)\nc = c + 1\nENDLOOP(A)\n"},
         2},
        {"bornes",
         {"STACK(A, 8)\nSTACK(L, 6)\ni = 0\nLOOP(A, 12)\ni = i + 1\nj = i - 3\nSTACK(K, 0, j, i)\n"
          "STACK(J, 0, j, a)\nSTACK(J, 0, j + 0.5, b)\nSTACK(K, 0, j * 1E10, 5)\nSTACK(J, 0, -j, c)\n"
          "STACK(K, 0.9, j / 2, i * 2)\nSTACK(J, 0, j / 0, d)\nSTACK(K, -1, j, 0 / 0)\n"
          "s = s + a + b + c + d\nENDLOOP(A)\n"},
         1},
        {"sans_capacite",
         {"i = 0\nLOOP(A, 5)\ni = i + 1\nSTACK(K, 0, i, i)\nSTACK(J, 0, i, a)\ns = s + a + 1\nENDLOOP(A)\n"
          "STACK(A, 4)\nLOOP(A, 5)\ni = i + 1\nSTACK(K, 0, i, i)\nSTACK(K, 0, i, 8)\nSTACK(J, 0, i, a)\n"
          "s = s + a + 1\nENDLOOP(A)\n"},
         2},
        {"modes",
         {"STACK(A, 9)\nSTACK(L, 4)\ni = 0\nLOOP(A, 8)\ni = i + 1\nSTACK(K, 1, MOD(i, 3), i * 10)\n"
          "STACK(J, 0, 2, a)\nSTACK(J, 1, MOD(i, 4), b)\nSTACK(K, 2, 1, b + 1)\nm = 1\nSTACK(J, m, 3, c)\n"
          "k = MOD(i, 5)\nSTACK(J, 1, k, d)\nSTACK(K, 1, k, 3)\nSTACK(K, 1.5, k, 4)\n"
          "s = s + a + b + c + d\nENDLOOP(A)\n"},
         1},
        {"locales",
         {"STACK(A, 9)\nSTACK(L, 9)\nCALL(A, 20, 0, 0)\nCALL(A, 20, 2, 1)\n",
          "LOOP(A, 4)\nV1 = V1 + 1\nSTACK(J, 0, V1, V3)\nSTACK(K, V2 - V2, V1 + 1, V3 * 2 + V1)\n"
          "STACK(J, 0, V1 + 1, V4)\nIF(C, V4 > V3)\nV5 = V5 + 1\nENDIF(A)\nSTACK(K, 0, V1, 7)\n"
          "STACK(J, 0, V1, w)\nENDLOOP(A)\nx = V3 + V4 + V5 + w\nENDSUB(A)\n"},
         1},
        {"fins_de_d",
         {"STACK(A, 40)\nSTACK(L, 40)\nDATATABLES(C, 1)\nDATATABLES(G, 1, 3, 9)\nj = 0\nLOOP(D)\n"
          "j = j + 1\nSTACK(K, 0, j, j * 3)\nENDLOOP(D, 0, j < 30)\nj = 0\ne = 1\nLOOP(D)\nj = j + 2\n"
          "STACK(J, 0, j, v)\nIF(C, v > 40)\ne = 0\nENDIF(A)\nENDLOOP(D, 1, e, j < 39)\nj = 0\nLOOP(D)\n"
          "j = j + 1\nDATATABLES(K, 1, 0, j, j)\nDATATABLES(L, 1, 0, j - 1, w)\nENDLOOP(D, 0, j > 8, j < 5)\n"
          "j = 0\nLOOP(D)\nj = j + 1\nSTACK(J, 0, j, u)\nENDLOOP(D, 1, ABS(j) < 4)\n"
          "LOOP(D)\nj = j + 1\nENDLOOP(D, 1, j < 9)\nLOOP(D)\nSTACK(J, 0, j, u)\nLOOP(A, 2)\nj = j + 1\n"
          "ENDLOOP(A)\nENDLOOP(D, 1, j < 12)\n" +
          relirenombres},
         3},
        {"arrets",
         {"STACK(A, 9)\nSTACK(L, 9)\ni = 0\nLOOP(A, 12)\ni = i + 1\nSTACK(J, 0, MOD(i, 7) + 1, a)\n"
          "IF(C, MOD(i, 4) = 0)\nSTACK(A, 9 + i)\nSTACK(G, 0, a)\nELSE(A)\nSTACK(K, 0, i, a + MOD(i, 3))\n"
          "ENDIF(A)\nSTACK(K, 0, i + 1, i)\nIF(C, i = 11)\nSTACK(L, 3)\nENDIF(A)\nENDLOOP(A)\n"
          "i = 0\nLOOP(A, 5)\ni = i + 1\nSTACK(J, 0, i, a)\nIF(C, a > 9)\nEXITLOOP(A)\nENDIF(A)\n"
          "ENDLOOP(A)\nLOOP(A, 3)\nSTACK(J, 0, 1, a)\nSTACK(G, 0, a)\nENDLOOP(A)\n"},
         2},
        // A worked-out assignment the loop's first statement (marked as
        // such, its kind as decoded kept by its step): a chain the
        // routine works out itself, and functions it leaves to the run
        // loop's road.
        {"premiere_calculee",
         {"STACK(A, 9)\nSTACK(L, 9)\ni = 0\nLOOP(A, 6)\nk = MOD(i * 7, 9) + 1\nSTACK(K, 0, k, i)\n"
          "STACK(J, 0, k, a)\ni = i + 1\ns = s + a\nENDLOOP(A)\ni = 0\nLOOP(A, 4)\nw = SIN(i) * 3 + 1\n"
          "STACK(J, 0, w, b)\ni = i + 1\ns = s + b\nENDLOOP(A)\n"},
         2},
    };
    comparerboucles(std::begin(cas), std::end(cas), nullptr, 0, piles, relirenombrespile);
    // Runs that end on a J or K of the commonest shape, the last statement
    // of their loop: the decoder's variables as it leaves them.
    const CasBoucle derniers[] = {
        {"k", {"STACK(A, 9)\nSTACK(L, 9)\ni = 0\nLOOP(A, 4)\ni = i + 1\nSTACK(K, 0, i, 7)\nENDLOOP(A)\n"}, 1},
        {"j",
         {"STACK(A, 9)\nSTACK(L, 9)\ni = 0\nv = 2\nLOOP(A, 4)\ni = i + 1\nSTACK(K, 0, i, 5)\n"
          "STACK(J, 0, i - 1, v)\nENDLOOP(A)\n"},
         1},
        {"j_hors_compte",
         {"STACK(A, 9)\nSTACK(L, 3)\ni = 0\nLOOP(A, 5)\ni = i + 1\nSTACK(J, 0, i, v)\nENDLOOP(A)\n"},
         1},
    };
    // (and on a LOOP D of a local, in the block called last)
    const CasBoucle derniersd[] = {
        {"d_locale",
         {"STACK(A, 9)\nSTACK(L, 9)\nCALL(A, 20, 0)\n",
          "LOOP(D)\nV1 = V1 + 1\nSTACK(K, 0, V1, 3)\nENDLOOP(D, 1, V1 < 4)\nENDSUB(A)\n"},
         1},
    };
    comparerboucles(std::begin(derniers), std::end(derniers), nullptr, 0, piles, "");
    comparerboucles(std::begin(derniersd), std::end(derniersd), nullptr, 0, piles, "");
    // The position, the place and the value given every other kind before
    // the run: the statement that cannot read them is the run loop's, its
    // byte path's error the same.
    const CasBoucle genres[] = {
        {"genres",
         {"STACK(A, 9)\nSTACK(L, 9)\nLOOP(A, 3)\nn = n + 1\nSTACK(J, 0, n, v)\nSTACK(K, 0, n + 1, w)\n"
          "STACK(K, 0, n, 4)\nSTACK(J, 0, y, w)\nIF(C, MOD(u, 2) = 1)\nw = w + 1\nENDIF(A)\nENDLOOP(A)\n"},
         1},
    };
    for (const char* nom : {"n", "v", "w", "y", "u"})
        for (const uint8_t genre : {3, 5, 8, 9})
            comparerboucles(std::begin(genres), std::end(genres), nom, genre, piles, relirenombrespile);
    // (and the number that the ENDLOOP D of such a loop compares)
    const CasBoucle genresd[] = {
        {"genres_d",
         {"STACK(A, 9)\nSTACK(L, 9)\nLOOP(D)\nk = k + 1\nSTACK(K, 0, k, 3)\nENDLOOP(D, 1, j > 5)\n"},
         1},
    };
    for (const uint8_t genre : {3, 5, 8, 9})
        comparerboucles(std::begin(genresd), std::end(genresd), "j", genre, piles, relirenombrespile);
    // The watch on each statement of such loops, taken and not.
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 12)\nSTACK(L, 12)\n",
        "i = 0\nLOOP(A, 9000)\ni = i + 1\nk = MOD(i, 12) + 1\nSTACK(J, 0, k, v)\nIF(C, v > 5)\n"
        "v = 0\nENDIF(A)\nSTACK(K, 0, k, v + 1)\nENDLOOP(A)\nj = 0\nLOOP(D)\nj = j + 1\n"
        "STACK(K, 0, MOD(j, 12) + 1, j)\nENDLOOP(D, 1, j < 3000)\n",
        viderstockages, [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::premierbloc; }, 2);
}

// The LOOP Ds of scripts 10 and 20 whose passes of a STACK K the storage letters'
// routine runs straight on (formeecriture).
int bouclesdecriture()
{
    int n = 0;
    for (const int script : {10, 20}) {
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
        for (std::size_t k = 0; f && k < f->enonces.size() && k < f->etapesblocs.size(); ++k)
            n += f->enonces[k].sorte == Vexo::Sorte::premierbloc &&
                 Vexo::rapide::formeecriture(*f, f->enonces[k], f->etapesblocs[k].origine);
    }
    return n;
}

// What stack 0 holds at the end, all of it: its count, the sum of its
// numbers each weighted by its position and the NaNs among them, read back
// by a loop that the run loop runs (STACK I among its statements).
const std::string sommepile = "somme = 0\nj = -1\nLOOP(A, 82)\nj = j + 1\nSTACK(J, 0, j, w)\n"
                              "somme = w * j + somme\nIF(C, w <> w)\nnan = nan + 1\nENDIF(A)\n"
                              "STACK(I, compte)\nENDLOOP(A)\n";

// The LOOP Ds of a STACK K of a literal number, `j = j + i` and one
// comparison of j with a literal, whose passes the storage letters' routine
// runs at once up to the one before the last: the sieve's, positions past
// the count, negative, fractional and minus, the step NaN, -0 and 0.5, j
// past 2^31, every comparison, a stack of no capacity or no count, the
// same variable twice, j the second term, a LOOP D called from a block
// (and a comparison of another variable, which the loop's own passes run).
TEST_F(DifferentielStockage, PassesDUneEcritureDeLaPile)
{
    const int32_t piles = Vexo::rapide::passespiles;
    const CasBoucle cas[] = {
        {"crible",
         {"STACK(A, 80)\nSTACK(L, 80)\ni = 1\nLOOP(A, 8)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(C, v = 0)\n"
          "j = i * i\nLOOP(D)\nSTACK(K, 0, j, 1)\nj = j + i\nENDLOOP(D, 1, j <= 80)\nENDIF(A)\nENDLOOP(A)\n"},
         1},
        {"bornes",
         {"STACK(A, 80)\nSTACK(L, 50)\nj = -7\ni = 3\nLOOP(D)\nSTACK(K, 0, j, 2)\nj = j + i\n"
          "ENDLOOP(D, 1, j < 75)\nj = 0.25\ni = 1.5\nLOOP(D)\nSTACK(K, 0.5, j, 3)\nj = j + i\n"
          "ENDLOOP(D, 0, j <= 30)\nj = 40\ni = -1\nLOOP(D)\nSTACK(K, -1, -j, 4)\nj = i + j\n"
          "ENDLOOP(D, 1, j > -20)\nj = 1E9\ni = 1E9\nLOOP(D)\nSTACK(K, 0, j, 5)\nj = j + i\n"
          "ENDLOOP(D, 1, j < 1E10)\n"},
         4},
        {"pas",
         {"STACK(A, 40)\nSTACK(L, 40)\nj = 1\ni = 0 / 0\nLOOP(D)\nSTACK(K, 0, j, 6)\nj = j + i\n"
          "ENDLOOP(D, 1, j <= 30)\nj = 2\nLOOP(D)\nSTACK(K, 0, j, 7)\nj = j + i\nENDLOOP(D, 1, j > 1)\n"
          "j = -0\ni = 1\nLOOP(D)\nSTACK(K, 0, j, 8)\nj = j + i\nENDLOOP(D, 1, j < 4)\n"
          "j = 1\nLOOP(D)\nSTACK(K, 0, j, 9)\nj = j + j\nENDLOOP(D, 1, j < 33)\nj = 5\ni = 0.5\n"
          "LOOP(D)\nSTACK(K, 0, j, 10)\nj = j + i\nENDLOOP(D, 1, j <= 15)\n"},
         5},
        {"comparaisons",
         {"STACK(A, 40)\nSTACK(L, 40)\nj = 1\ni = 2\nLOOP(D)\nSTACK(K, 0, j, 1)\nj = j + i\n"
          "ENDLOOP(D, 1, j <> 21)\nLOOP(D)\nSTACK(K, 0, j - 20, 2)\nj = j + i\nENDLOOP(D, 1, j < 30)\n"
          "i = -3\nLOOP(D)\nSTACK(K, 0, j, 3)\nj = j + i\nENDLOOP(D, 1, j >= 2)\nk = 0\nLOOP(D)\n"
          "STACK(K, 0, j, 4)\nj = j + i\nENDLOOP(D, 1, k > 3)\n"},
         4},
        {"sans_pile",
         {"j = 1\ni = 1\nLOOP(D)\nSTACK(K, 0, j, 1)\nj = j + i\nENDLOOP(D, 1, j < 20)\nSTACK(A, 30)\n"
          "j = 1\nLOOP(D)\nSTACK(K, 0, j, 2)\nj = j + i\nENDLOOP(D, 1, j < 20)\n"},
         2},
        {"bloc",
         {"STACK(A, 30)\nSTACK(L, 30)\nj = 1\nCALL(A, 20, 0)\nCALL(A, 20, 0)\n",
          "i = 2\nLOOP(D)\nSTACK(K, 0, j, 5)\nj = j + i\nENDLOOP(D, 1, j < 29)\nj = 2\nENDSUB(A)\n"},
         1},
    };
    // (of them, the loops whose passes are run at once)
    const int ecritures[] = {1, 4, 5, 2, 2, 1};
    for (std::size_t k = 0; k < std::size(cas); ++k) {
        comparerboucles(&cas[k], &cas[k] + 1, nullptr, 0, piles, sommepile);
        EXPECT_EQ(bouclesdecriture(), ecritures[k]) << cas[k].nom;
    }
    // The position, the variable written and compared, given every other
    // kind before the run: the pass that cannot read it is the run loop's.
    const CasBoucle genres[] = {
        {"genres",
         {"STACK(A, 40)\nSTACK(L, 40)\ni = 1\nLOOP(D)\nSTACK(K, 0, j, 3)\nj = j + i\n"
          "ENDLOOP(D, 1, j < 30)\n"},
         1},
    };
    for (const uint8_t genre : {3, 5, 8, 9})
        comparerboucles(std::begin(genres), std::end(genres), "j", genre, piles, sommepile);
    // The watch on each statement of such a loop of 70,000 passes, and of
    // one it leaves to the pass before the last.
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 90)\nSTACK(L, 90)\n",
        "j = 0\ni = 0.001\nLOOP(D)\nSTACK(K, 0, j, j)\nj = j + i\nENDLOOP(D, 1, j < 70)\nj = 0\ni = 1\n"
        "LOOP(D)\nSTACK(K, 0, j, 3)\nj = j + i\nENDLOOP(D, 1, j <= 70000)\n",
        viderstockages, [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::premierbloc; }, 2);
}

// The LOOP As of scripts 10 and 20 whose passes of a STACK J the storage
// letters' routine runs straight on (formelecture).
int bouclesdelecture()
{
    int n = 0;
    for (const int script : {10, 20}) {
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
        for (std::size_t k = 0; f && k < f->enonces.size() && k < f->etapesblocs.size(); ++k)
            n += f->enonces[k].sorte == Vexo::Sorte::premierbloc &&
                 Vexo::rapide::formelecture(*f, f->enonces[k], f->etapesblocs[k].origine);
    }
    return n;
}

// The LOOP As of `i = i + 1`, a STACK J at i into v, IF J of one comparison
// of v with a literal and `c = c + 1`, whose passes the storage letters'
// routine runs at once up to the one before the last, over a stack that
// holds -1, 0 and 1 in turn, a NaN and -0: the sieve's count, positions
// past the count, negative, fractional, minus and past 2^31, the step NaN
// and -0, every comparison (NaN's too), a mode of 0.5 and -1, a stack of no
// capacity or no count, a loop of one pass, a loop in a block; and loops of
// another shape (i, v or c the same variable, the position not i, IF C, a
// comparison of another variable, `c = c + i`), which their own passes run.
TEST_F(DifferentielStockage, PassesDUneLectureDeLaPile)
{
    const int32_t piles = Vexo::rapide::passespiles;
    const std::string pile = "STACK(A, 40)\nSTACK(L, 40)\nk = 0\nLOOP(A, 40)\nSTACK(K, 0, k, MOD(k, 3) - 1)\n"
                             "k = k + 1\nENDLOOP(A)\nSTACK(K, 0, 7, 0 / 0)\nSTACK(K, 0, 8, -0)\n";
    const std::string boucle =
        "LOOP(A, 60)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, v = 0)\nc = c + 1\nENDLOOP(A)\n";
    const CasBoucle cas[] = {
        {"crible",
         {pile + "c = 0\ni = 1\nLOOP(A, 38)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, v = 0)\nc = c + 1\n"
                 "ENDLOOP(A)\ns = c + i\n"},
         2},
        {"bornes",
         {pile + "i = -9\n" + boucle +
          "i = 0.25\nLOOP(A, 70)\ni = i + 0.75\nSTACK(J, 0.5, i, v)\n"
          "IF(J, v = 1)\nc = c + 2\nENDLOOP(A)\ni = 60\nLOOP(A, 90)\ni = i + -1\n"
          "STACK(J, -1, -i, v)\nIF(J, v < 0)\nc = c + 1\nENDLOOP(A)\ni = 2E9\nLOOP(A, 5)\n"
          "i = i + 1E9\nSTACK(J, 0, i, v)\nIF(J, v = 0)\nc = c + 1\nENDLOOP(A)\n"},
         5},
        {"pas",
         {pile + "i = 0 / 0\n" + boucle +
          "i = 3\nLOOP(A, 20)\ni = i + -0\nSTACK(J, 0, i, v)\n"
          "IF(J, v = 0)\nc = c + 0.5\nENDLOOP(A)\ni = -0\nLOOP(A, 1)\ni = i + 1\nSTACK(J, 0, i, v)\n"
          "IF(J, v = 0)\nc = c + 1\nENDLOOP(A)\nc = 0 / 0\ni = 0\n" +
          boucle},
         5},
        {"comparaisons",
         {pile + "i = 0\nLOOP(A, 39)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, v <> 0)\nc = c + 1\nENDLOOP(A)\n"
                 "i = 0\nLOOP(A, 39)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, v >= 0)\nc = c + 1\nENDLOOP(A)\n"
                 "i = 0\nLOOP(A, 39)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, v > 0)\nc = c + 1\nENDLOOP(A)\n"
                 "i = 0\nLOOP(A, 39)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, v <= 0)\nc = c + 1\nENDLOOP(A)\n"},
         5},
        {"sans_pile", {"c = 0\ni = 0\n" + boucle + "STACK(A, 30)\ni = 0\n" + boucle}, 2},
        {"bloc", {pile + "i = 0\nc = 0\nCALL(A, 20, 0)\nCALL(A, 20, 0)\n", boucle + "i = 0\nENDSUB(A)\n"}, 2},
        {"autres",
         {pile + "i = 0\nLOOP(A, 30)\ni = i + 1\nSTACK(J, 0, i, i)\nIF(J, i = 0)\nc = c + 1\nENDLOOP(A)\n"
                 "i = 0\nLOOP(A, 30)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, v = 0)\nv = v + 1\nENDLOOP(A)\n"
                 "i = 0\nLOOP(A, 30)\ni = i + 1\nSTACK(J, 0, c, v)\nIF(J, v = 0)\nc = c + 1\nENDLOOP(A)\n"
                 "i = 0\nLOOP(A, 30)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(C, v = 0)\nc = c + 1\nENDIF(A)\n"
                 "ENDLOOP(A)\ni = 0\nLOOP(A, 30)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, c = 0)\nc = c + 1\n"
                 "ENDLOOP(A)\ni = 0\nLOOP(A, 30)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, v = 0)\nc = c + i\n"
                 "ENDLOOP(A)\n"},
         7},
    };
    // (of them, the loops whose passes are run at once)
    const int lectures[] = {1, 4, 4, 4, 2, 1, 0};
    for (std::size_t k = 0; k < std::size(cas); ++k) {
        comparerboucles(&cas[k], &cas[k] + 1, nullptr, 0, piles, sommepile);
        EXPECT_EQ(bouclesdelecture(), lectures[k]) << cas[k].nom;
    }
    // The counter, the variable read and the count, given every other kind
    // before the run: the pass that cannot read or write one is the run
    // loop's.
    const CasBoucle genres[] = {{"genres", {pile + boucle}, 2}};
    for (const char* nom : {"i", "v", "c"})
        for (const uint8_t genre : {3, 5, 8, 9})
            comparerboucles(std::begin(genres), std::end(genres), nom, genre, piles, sommepile);
    // The watch on each statement of such a loop of 40,000 passes (past the
    // watch's period) and of one of 2.
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 12)\nSTACK(L, 12)\nSTACK(K, 0, 3, 1)\nSTACK(K, 0, 7, 1)\nSTACK(K, 0, 12, 1)\n",
        "i = 0\nc = 0\nLOOP(A, 40000)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, v = 0)\nc = c + 1\n"
        "ENDLOOP(A)\ni = 0\nLOOP(A, 1)\ni = i + 1\nSTACK(J, 0, i, v)\nIF(J, v = 0)\nc = c + 1\nENDLOOP(A)\n",
        viderstockages, [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::premierbloc; }, 2);
}

// What the store holds, read back at the end by statements the handler
// runs on both paths: the number elements (relirenombres), the bounds of
// every list of tables 1 to 3 and the first texts of the text lists of
// tables 1 and 2.
const std::string relirelistes =
    relirenombres + "TABLE(A, bl, 18)\nj = 0\nLOOP(G, 1)\nDATATABLES(F, 1 + FIX(j / 6), MOD(j, 6), bl[j])\n"
                    "ENDLOOP(F, 17, 1, j)\n"
                    "DATATABLES(J, 1, 0, 1, t1$)\nDATATABLES(J, 1, 0, 2, t2$)\nDATATABLES(J, 1, 1, 1, t3$)\n"
                    "DATATABLES(J, 1, 2, 3, t4$)\nDATATABLES(J, 2, 0, 1, t5$)\nDATATABLES(J, 2, 2, 2, t6$)\n";

// DATATABLES F, G, H and I, run from their decoded form as the handler
// runs them: no store, absent tables, tables, selectors and sizes in range,
// past it, negative, fractional and NaN, locals as operands and
// destinations, numbers with a minus, chains of steps and other
// expressions among the numbers, texts of every kind written (literals,
// empty, variables, locals), and a text where I's text or a number is.
TEST_F(DifferentielStockage, ListesDesTablesDeDonnees)
{
    const std::string trois = "DATATABLES(C, 3)\n";
    const CasDifferentiel cas[] = {
        {"sans_tables",
         {"b = 4\nDATATABLES(F, 1, 3, b)\nDATATABLES(G, 1, 3, 5)\nDATATABLES(H, 1, 3)\n"
          "DATATABLES(I, 1, 0, 1,x)\nDATATABLES(F, 0, 0, c)\n" +
          relirelistes}},
        {"bornes",
         {trois +
          "DATATABLES(G, 1, 3, 5)\nDATATABLES(G, 1, 0, 0)\nDATATABLES(G, 1, 1, -3)\nDATATABLES(G, 1, 2, "
          "2.9)\n"
          "DATATABLES(G, 1, 4, 0 / 0)\nDATATABLES(G, 0, 5, 3)\nDATATABLES(G, 2, 7, 4)\nDATATABLES(G, 2, -1, "
          "2)\n"
          "DATATABLES(G, 2.9, 4.9, 3)\nDATATABLES(G, 4, 0, 3)\nDATATABLES(G, 300, 0, 3)\n"
          "DATATABLES(G, 0 / 0, 0 / 0, 2)\nDATATABLES(H, 1, 3)\nDATATABLES(H, 1, 0)\nDATATABLES(H, 3, 5)\n"
          "DATATABLES(H, 3, 5)\nDATATABLES(H, 0, 9)\nDATATABLES(H, 2, -4)\nDATATABLES(H, 4, 0)\n"
          "DATATABLES(H, 0 / 0, 1.5)\nDATATABLES(F, 1, 3, a)\nDATATABLES(F, 0, 9, b)\n"
          "DATATABLES(F, 4, 0, c)\nDATATABLES(F, 2.5, -1, d)\nDATATABLES(F, 0 / 0, 0 / 0, e)\n"
          "DATATABLES(I, 1, 0, 1,un)\nDATATABLES(I, 1, 0, 0,zero)\nDATATABLES(I, 1, 0, 2,deux)\n"
          "DATATABLES(I, 1, 0, -1,moins)\nDATATABLES(I, 1, 7, 3,sept)\n"
          "DATATABLES(I, 1, 2, 2.9,fraction)\nDATATABLES(I, 0, 1, 1,table0)\n"
          "DATATABLES(I, 2, 0, 1,absente)\nDATATABLES(I, 9, 0, 1,loin)\n"
          "DATATABLES(I, 1, 0, 1E10,haut)\nDATATABLES(I, 0 / 0, 0, 0 / 0,nan)\n" +
          relirelistes}},
        {"textes",
         {trois +
              "DATATABLES(G, 1, 0, 3)\nDATATABLES(G, 2, 2, 2)\nw$(X,variable)\nDATATABLES(I, 1, 0, 1, w$)\n"
              "DATATABLES(I, 1, 0, 2,)\nDATATABLES(I, 2, 2, 2, v$)\nDATATABLES(I, 1, 0, 3, x$)\n"
              "CALL(A, 20, 2)\n" +
              relirelistes,
          "V1$(X,locale)\nDATATABLES(I, V1, 0, V1, V1$)\nDATATABLES(I, 1, 0, V1 + 1, V2$)\nENDSUB(A)\n"}},
        {"expressions",
         {trois +
          "nt = 2\ni = 5\nk = 0\nLOOP(A, 6)\nDATATABLES(G, nt, 3, 1)\nDATATABLES(H, nt, 3)\n"
          "DATATABLES(H, nt - 1, k + 3)\nDATATABLES(G, k + 1, MOD(i * k + 3, 5), MOD(i * 7, 6) + 1)\n"
          "DATATABLES(F, nt, k + 2, b)\nDATATABLES(I, nt - 1, MOD(k, 3), k + 1,e)\n"
          "DATATABLES(I, 1, 0, FIX(k / 2) + 1, w$)\nDATATABLES(F, MOD(i * k + 3, 17), 3, c)\nk = k + 1\n"
          "ENDLOOP(A)\nx = -2\nDATATABLES(G, -x, -x + 1, -x)\nDATATABLES(H, -x, 3)\nDATATABLES(F, -x, 3, d)\n"
          "DATATABLES(G, 1, 3, 2 / 3 * 6)\nDATATABLES(H, x / x, x * x - 1)\nDATATABLES(F, 1, 3, e)\n" +
          relirelistes}},
        {"locales",
         {trois + "CALL(A, 20, 1, 3, 2.5)\n" + relirelistes,
          "DATATABLES(G, V1, V2, V3)\nDATATABLES(H, V1, V2)\nDATATABLES(F, V1, V2, V4)\n"
          "DATATABLES(G, V1 + 1, V2 + 1, V3 * 2)\nDATATABLES(H, -V1 + 3, V2)\nDATATABLES(F, V1 + 1, V2 + 1, "
          "V5)\n"
          "DATATABLES(I, V1, 0, 1,l)\nx = V4 + V5\nENDSUB(A)\n"}},
        // After statements of the handler that read elements, a chain
        // among the numbers, the last one plain (what the elements left is
        // cleared); nothing read back after them.
        {"apres_elements",
         {"DATATABLES(C, 2)\nTABLE(A, u, 3)\nTABLE(A, c$, 3)\nk = 1\nDATATABLES(F, 1, 3, u[1])\n"
          "DATATABLES(H, k + 1, 3)\nDATATABLES(I, 1, 0, 1, c$[2])\nDATATABLES(G, k + 1, 3, 2)\n"}},
        {"apres_elements_i",
         {"DATATABLES(C, 2)\nTABLE(A, c$, 3)\nk = 1\nDATATABLES(I, 1, 0, 1, c$[2])\n"
          "DATATABLES(I, k + 1, 0, 1,t)\n"}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"DATATABLES(C, 1)\nDATATABLES(G, 1, 3, n)",
                                 "DATATABLES(C, 1)\nDATATABLES(H, 1, n)",
                                 "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 5)\nDATATABLES(F, n, 3, v)",
                                 "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 5)\nDATATABLES(F, 1, 3, n)",
                                 "DATATABLES(C, 1)\nDATATABLES(G, 1, 0, 2)\nDATATABLES(I, 1, 0, n,t)",
                                 "DATATABLES(C, 1)\nDATATABLES(G, 1, 0, 2)\nDATATABLES(I, 1, 0, 1, m$)"});
    // The watch on each statement of a loop of them.
    essaisinstr::veilleschaqueenonce(
        "DATATABLES(C, 2)\nw$(X,t)\n",
        "i = 1\nLOOP(G, 1)\nDATATABLES(G, 1, 3, 1)\nDATATABLES(H, 1, 3)\nDATATABLES(H, 2, MOD(i, "
        "6))\nDATATABLES(F, 1, 3, b)\n"
        "DATATABLES(G, 2, 0, MOD(i, 7) + 1)\nDATATABLES(I, 2, 0, MOD(i, 5) + 1, w$)\nENDLOOP(F, 70000, 1, "
        "i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   (e.lettre == 'F' || e.lettre == 'G' || e.lettre == 'H' || e.lettre == 'I');
        },
        6);
}

// Every record of table 0 and 1 read back into texts at the end.
const std::string relirestables = "VARTABLE(F, 0, t0$)\nVARTABLE(F, 1, t1$)\nVARTABLE(B, 0, n0)\n";

TEST_F(DifferentielStockage, Enregistrements)
{
    const CasDifferentiel cas[] = {
        {"absente", {"VARTABLE(H, 0, 0, 5)\nVARTABLE(I, 0, 0, a)\nVARTABLE(I, 4, 2, b)\n" + relirestables}},
        {"bornes",
         {"VARTABLE(C, 0, 0, 3)\nVARTABLE(H, 0, -3, 1)\nVARTABLE(H, 0, 2, 2)\nVARTABLE(H, 0, 3, 3)\n"
          "VARTABLE(H, 0, 5000000000, 4)\nVARTABLE(H, -1, 1, 5)\nVARTABLE(H, 12, 1, 6)\nVARTABLE(H, 0.9, "
          "1.9, 7)\n"
          "VARTABLE(H, 0 / 0, 0 / 0, 8)\nVARTABLE(I, 0, -7, a)\nVARTABLE(I, 0, 2.8, b)\nVARTABLE(I, 0, 3, "
          "c)\n"
          "VARTABLE(I, 0, 1E10, d)\nVARTABLE(I, 0.5, 1, e)\nVARTABLE(I, -4, 0 / 0, f)\n" +
          relirestables}},
        {"textes",
         {"VARTABLE(G,12abc| 4 5|&H10|x||1E3|-.5, 1, n)\ni = 0\nLOOP(A, 8)\nVARTABLE(I, 1, i, v)\ns = s * 10 "
          "+ v\n"
          "i = i + 1\nENDLOOP(A)\nVARTABLE(K, 1, 0,7.25)\nVARTABLE(I, 1, 0, w)\n" +
          relirestables}},
        {"nombres",
         {"VARTABLE(C, 0, 0, 6)\nx = 3\nVARTABLE(H, 0, 0, x / 7)\nVARTABLE(H, 0, 1, -x * 1E20)\n"
          "VARTABLE(H, 0, 2, 1E300 * 1E300)\nVARTABLE(H, 0, 3, 0 / 0)\nVARTABLE(H, 0, 4, "
          "123456789.123456789)\n"
          "VARTABLE(H, 0, 5, -5E-10)\nVARTABLE(F, 0, a$)\nMATHTOOLS(F, 0)\nVARTABLE(H, 0, 0, 2.5)\n"
          "VARTABLE(H, 0, 1, -3.5)\nVARTABLE(H, 0, 2, x)\nMATHTOOLS(F, 15)\nVARTABLE(H, 0, 3, x / 7)\n"
          "VARTABLE(H, 0, 4, 1E15 + 1)\nVARTABLE(I, 0, 3, y)\n" +
          relirestables}},
        {"lire_ecrire",
         {"VARTABLE(C, 1, 0, 50)\ni = 0\nLOOP(G, 0)\nVARTABLE(H, 1, i, i * 3)\nENDLOOP(F, 49, 1, i)\nLOOP(A, "
          "3)\n"
          "i = 0\nLOOP(G, 0)\nVARTABLE(I, 1, i, v)\ns = s + v\nVARTABLE(H, 1, i, v + 0.5)\nENDLOOP(F, 49, 1, "
          "i)\n"
          "ENDLOOP(A)\n" +
          relirestables}},
        {"locales",
         {"VARTABLE(C, 0, 0, 3)\nCALL(A, 20, 1, 2.5)\n" + relirestables,
          "VARTABLE(H, 0, V1, V2)\nVARTABLE(I, 0, V1, V3)\nVARTABLE(I, V1, 0, V1)\nVARTABLE(H, 0, 2, "
          "V3 * 2)\nENDSUB(A)\n"}},
        {"element",
         {"VARTABLE(C, 0, 0, 3)\nTABLE(A, u, 3)\nu[1] = 2\nVARTABLE(H, 0, u[1], u[1])\nVARTABLE(I, 0, 2, "
          "u[2])\n" +
          relirestables}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
}

// H's whole numbers written with their digits straight, against the
// handler's rounding and writing, with 0, 2, 9, 14 and 15 decimals set: 0
// and -0, small and negative ones, the largest below 10^15 and 10^15
// itself and past it, ones whose product by the decimals' power is past
// 2^53 (987654321 with 14 decimals comes back from the rounding changed),
// halves, infinities and NaN; into records that held a long text, a short
// one or nothing, and at record numbers whose fractions take them past the
// bounds of 32 bits or not, given by variables and locals with a minus;
// their texts then read back by I (an empty record and one H made empty by
// K among them).
TEST_F(DifferentielStockage, EnregistrementsEntiers)
{
    const char* const valeurs[] = {"0",
                                   "-z",
                                   "7",
                                   "-7",
                                   "40",
                                   "999999999999999",
                                   "-999999999999999",
                                   "1E15",
                                   "-1E15",
                                   "1E15 + 2",
                                   "9007199254740992",
                                   "1E16",
                                   "123456789",
                                   "100000",
                                   "9007199",
                                   "987654321",
                                   "7777777777777",
                                   "0.5",
                                   "-0.5",
                                   "2.5",
                                   "-3.5",
                                   "1E300 * 1E300",
                                   "-(1E300 * 1E300)",
                                   "0 / 0"};
    const int n = static_cast<int>(std::size(valeurs));
    std::string lire;
    for (int k = 0; k < n + 2; ++k)
        lire += "VARTABLE(I, 0, " + std::to_string(k) + ", v" + std::to_string(k) + ")\n";
    std::vector<CasDifferentiel> cas;
    const std::pair<const char*, const char*> reglages[] = {{"0", "decimales_0"},
                                                            {"2", "decimales_2"},
                                                            {"9", "decimales_9"},
                                                            {"14", "decimales_14"},
                                                            {"15", "decimales_15"}};
    for (const auto& [decimales, nom] : reglages) {
        std::string script = "z = 0\nMATHTOOLS(F, " + std::string(decimales) + ")\nVARTABLE(C, 0, 0, " +
                             std::to_string(n + 2) +
                             ")\nVARTABLE(K, 0, 0,un texte bien plus long que la place d'un texte court)\n"
                             "VARTABLE(K, 0, 1,abc)\nVARTABLE(H, 0, -2147483648.5, 8)\n"
                             "VARTABLE(H, 0, 2147483647.5, 9)\n";
        for (int k = 0; k < n; ++k)
            script += "VARTABLE(H, 0, " + std::to_string(k) + ", " + valeurs[k] + ")\n";
        script +=
            "VARTABLE(H, 0, " + std::to_string(n) + ", 5)\nVARTABLE(K, 0, " + std::to_string(n) + ",)\n";
        script += "j = -1\nVARTABLE(H, 0, -j, 6)\nCALL(A, 20, 0 - 3, -1)\n";
        cas.push_back({nom, {script + lire + relirestables, "VARTABLE(H, -V1, -V2, 7)\nENDSUB(A)\n"}});
    }
    comparerviderstockages(cas.data(), cas.data() + cas.size());
}

// H and I whose numbers are not short chains of joined steps (products of
// sums, functions, a quotient by 0), run from their decoded form: checked
// and written or read as the handler does, next to chains and plain
// numbers; records at NaN, -0, past the table, past 32 bits; in a loop
// whose values change each pass, and in a script called with its locals.
TEST_F(DifferentielStockage, EnregistrementsDAutresNombres)
{
    const CasDifferentiel cas[] = {
        {"produits_et_fonctions",
         {"VARTABLE(C, 0, 0, 8)\nx = 3\ny = -0\nVARTABLE(H, 0, (x + 1) * (x - 1), x * x - y)\n"
          "VARTABLE(H, 0, FIX(x / 2), MOD(x * 7, 5) + FIX(x / 2) - 1)\nVARTABLE(H, 0, x - x, y)\n"
          "VARTABLE(H, (x - 3) * 2, 2 + FIX(y), x / 0)\nVARTABLE(H, 0, 7, (x - x) / (y - y))\n"
          "VARTABLE(H, 0, (x + 5) * 2, 1)\nVARTABLE(H, 0, (x - x) / (y - y), 4)\n"
          "VARTABLE(I, 0, (x + 1) * (x - 1), a)\nVARTABLE(I, FIX(y), FIX(x / 2), b)\n"
          "VARTABLE(I, 0, 2 * (x - 3) * 1E10, c)\nVARTABLE(I, 0, (x - x) / (y - y), d)\n"
          "VARTABLE(I, 0, (x + 1) * 2, e)\n" +
          relirestables}},
        {"en_boucle",
         {"VARTABLE(C, 1, 0, 20)\ni = 0\nLOOP(G, 0)\nVARTABLE(H, 1, MOD(i * 3, 20), (i + 1) * (i + 2))\n"
          "VARTABLE(I, 1, MOD(i * 3, 20), v)\ns = s + v\nVARTABLE(H, 1, i, v + i)\n"
          "VARTABLE(I, 1, (i + 1) * 1, w)\ns = s * 2 - w\nVARTABLE(H, 0, FIX(i / 3), s)\n"
          "ENDLOOP(F, 19, 1, i)\n" +
          relirestables}},
        {"locales",
         {"VARTABLE(C, 0, 0, 5)\nCALL(A, 20, 2, -0.5)\n" + relirestables,
          "VARTABLE(H, 0, (V1 + 1) * 1, V2 * (V1 - 1))\nVARTABLE(I, 0, FIX(V1 * 1.5), V3)\n"
          "VARTABLE(I, 0, V1 + 1, V1)\nVARTABLE(H, 0, V1 * (V1 - 1), V3 + V1)\nENDSUB(A)\n"}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
}

// Each H and I counts as a handler's statement (evenementsexternes) on the
// decoded road as on the bytes, whether its numbers are chains, plain or
// of other shapes.
TEST_F(DifferentielStockage, EnregistrementsComptes)
{
    const std::string corps = "VARTABLE(H, 0, MOD(i, 3), i)\nVARTABLE(H, 0, 1, (i + 1) * 2)\n"
                              "VARTABLE(I, 0, MOD(i, 3), v)\nVARTABLE(I, 0, FIX(i / 2) * 1, w)\n";
    comptercorps("VARTABLE(C, 0, 0, 3)\n", "i = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 40, 1, i)\n", corps, 160);
}

// The watch falls on every statement of a loop of record writes and reads
// whose numbers are chains, plain or of other shapes in turn: it sees the
// same statement and the same state on both paths.
TEST_F(DifferentielStockage, SurveillanceDesEnregistrements)
{
    essaisinstr::veilleschaqueenonce(
        "VARTABLE(C, 2, 0, 10)\n",
        "i = 1\nLOOP(G, 1)\nVARTABLE(H, 2, MOD(i, 10), (i + 1) * (i - 1))\nVARTABLE(I, 2, MOD(i, 10), w)\n"
        "VARTABLE(H, 2, MOD(i + 1, 10), w + i)\nVARTABLE(I, 2, FIX(w / 1000), v)\ns = s + v\n"
        "ENDLOOP(F, 70000, 1, i)\nVARTABLE(F, 2, t$)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'H' || e.lettre == 'I');
        },
        4);
}

// E and P, run from their decoded form: texts equal or held without regard
// to case (accented capitals of Windows-1252 among them), empty texts sought
// and held, duplicates, the first record past some of them, out of range,
// fractional and NaN, the kind of search clamped, an absent table, the table
// changed between two look-ups, the text a literal, a variable, an empty
// operand, a local or an element (the bytes), the destination a local.
TEST_F(DifferentielStockage, Recherches)
{
    const std::string remplir = "VARTABLE(G,pomme|\xC9t\xE9|abc||ABC|\x8Cuvre|abc|a\xFF, 0, n)\n";
    const CasDifferentiel cas[] = {
        {"egaux",
         {remplir +
          "VARTABLE(E, 0, 0, 0,abc, a)\nVARTABLE(E, 0, 0, 3,abc, b)\nVARTABLE(E, 0, 0, 5,abc, c)\n"
          "VARTABLE(E, 0, 0, 7,abc, d)\nVARTABLE(E, 0, 0, 0,\xE9T\xC9, e)\nVARTABLE(E, 0, 0, 0,\x9Cuvre, "
          "f)\nVARTABLE(E, 0, 0, 0,A\x9F, g)\nVARTABLE(E, 0, 0, 0,abcd, h)\nVARTABLE(E, 0, 0, 0,ab, i)\n"
          "VARTABLE(E, 0, 0, 0,, j)\nVARTABLE(E, 0, 0, 4,, k)\n" +
          relirestables}},
        {"contenus",
         {remplir +
          "VARTABLE(E, 0, 1, 0,B, a)\nVARTABLE(E, 0, 1, 0,, b)\nVARTABLE(E, 0, 1, 3,, c)\n"
          "VARTABLE(E, 0, 1, 0,\xC9, d)\nVARTABLE(E, 0, 1, 0,UVRE, e)\nVARTABLE(E, 0, 1, 0,\x9Fz, f)\n"
          "VARTABLE(P, 0, 0, 0,ABC, g)\nVARTABLE(P, 0, 5, 0,ABC, h)\nVARTABLE(P, 0, 0, 1,BC, i)\n"
          "VARTABLE(P, 0, 2, 5,C, j)\nVARTABLE(P, 0, 0, 9,m, k)\nVARTABLE(P, 0, 0, -2,abc, l)\n" +
          relirestables}},
        {"bornes",
         {remplir +
          "VARTABLE(E, 0, 0, -4,pomme, a)\nVARTABLE(E, 0, 0, 2.9,abc, b)\nVARTABLE(E, 0, 0, 0 / 0,abc, "
          "c)\nVARTABLE(E, 0, 0, 8,abc, d)\nVARTABLE(E, 0, 0, 70000,abc, e)\nVARTABLE(E, 0, 0.9, 0,abc, "
          "f)\nVARTABLE(E, 0, 7, 0,b, g)\nVARTABLE(E, 0, -3, 0,abc, h)\nVARTABLE(E, 0.5, 0, 0,abc, i)\n"
          "VARTABLE(E, 12, 0, 0,abc, j)\nVARTABLE(E, 3, 0, 0,abc, k)\nVARTABLE(P, 3, 0, 0,, l)\n" +
          relirestables}},
        {"changee",
         {remplir +
          "i = 0\nLOOP(A, 4)\nVARTABLE(E, 0, 0, i,abc, a)\nVARTABLE(P, 0, i, 0,abc, b)\n"
          "s = s * 10 + a + b\nVARTABLE(K, 0, a,abcd)\nVARTABLE(O, 0, 0, o)\ni = i + 1\nENDLOOP(A)\n"
          "VARTABLE(G,x|ABC, 0, n)\nVARTABLE(E, 0, 0, 0,abc, c)\nVARTABLE(L, 0, 1,d)\n"
          "VARTABLE(E, 0, 0, 0,abc, d)\nVARTABLE(E, 0, 1, 0,abc, e)\n" +
          relirestables}},
        {"textes",
         {remplir +
              "x$(X,\xE9t\xC9)\nVARTABLE(E, 0, 0, 0,x$, a)\nVARTABLE(E, 0, 1, 0,y$, b)\n"
              "VARTABLE(E, 0, 0, 0,z$, c)\nTABLE(A, w$, 2)\nw$[1](X,ABC)\nVARTABLE(E, 0, 0, 0,w$[1], d)\n"
              "TABLE(A, u, 2)\nVARTABLE(E, 0, 0, 0,abc, u[1])\nCALL(A, 20, 2)\n" +
              relirestables,
          "V1$(X,AbC)\nVARTABLE(E, 0, 0, V1,V1$, V2)\nVARTABLE(P, 0, V1, 0,V1$, V3)\ne = V2 * 10 + V3\n"
          "ENDSUB(A)\n"}},
        // The run ends on a look-up whose place is a local: what reading
        // the text left (the place it names) is what the run leaves.
        {"derniere_locale",
         {remplir + "x$(X,ABC)\nCALL(A, 20, 1)\n", "VARTABLE(E, 0, 0, V1,x$, V2)\nENDSUB(A)\n"}},
        {"derniere_litterale", {remplir + "CALL(A, 20, 1)\n", "VARTABLE(P, 0, 0, V1,aBc, V2)\nENDSUB(A)\n"}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"VARTABLE(G,a|b, 0, v)\nVARTABLE(E, 0, 0, 0,m$, v)",
                                 "VARTABLE(G,a|b, 0, v)\nVARTABLE(E, 0, n, 0,b, v)",
                                 "VARTABLE(G,a|b, 0, v)\nVARTABLE(P, 0, 0, 0,b, n)"});
    // The watch on each statement of a loop of look-ups between writes.
    essaisinstr::veilleschaqueenonce(
        remplir,
        "i = 1\nLOOP(G, 1)\nx$(X,aBc)\nVARTABLE(E, 0, 0, MOD(i, 9),x$, a)\nVARTABLE(P, 0, MOD(i, 4), 1,B, "
        "b)\ns = s + a * b\nVARTABLE(K, 0, MOD(i, 8),abc)\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'E' || e.lettre == 'P');
        },
        2);
}

// VARTABLE K, L and M, run from their decoded statement: tables absent,
// present and out of range, records negative (record 0), fractional, past
// the last, beyond 32 bits or not a number; texts empty, literals, text
// variables and locals, elements of text tables of one and two indices, a
// text added to itself; places that are locals, or numeric or literal (the
// handler's error stops both runs alike), and an element whose index its
// table refuses.
TEST_F(DifferentielStockage, TextesDesEnregistrements)
{
    const std::string table = "TABLE(A, c$, 3)\nc$[0](X,nord)\nc$[1](X,sud-est)\nc$[3](X,ouest)\n"
                              "TABLE(A, g$, 2, 2)\ng$[1, 2](X,xyz)\n";
    const CasDifferentiel cas[] = {
        {"absente",
         {"a$(X,garde)\nVARTABLE(K, 0, 0,abc)\nVARTABLE(L, 0, 0,abc)\nVARTABLE(M, 0, 0, a$)\n"
          "VARTABLE(M, 4, 2, b$)\n" +
          relirestables}},
        {"bornes",
         {"VARTABLE(C, 0, 0, 3)\nVARTABLE(K, 0, -3,moins)\nVARTABLE(K, 0, 2,deux)\nVARTABLE(K, 0, 3,trois)\n"
          "VARTABLE(K, 0, 5000000000,loin)\nVARTABLE(K, -1, 1,bas)\nVARTABLE(K, 12, 1,haut)\n"
          "VARTABLE(K, 0.9, 1.9,un)\nVARTABLE(K, 0 / 0, 0 / 0,nan)\nVARTABLE(L, 0, 1,+)\nVARTABLE(L, 0, 1,)\n"
          "VARTABLE(L, 0, 3,x)\nVARTABLE(L, 0, -0.5,y)\nVARTABLE(K, 0, 2,)\na$(X,garde)\nVARTABLE(M, 0, -7, "
          "a$)\n"
          "VARTABLE(M, 0, 2.8, b$)\nc$(X,garde)\nVARTABLE(M, 0, 3, c$)\nd$(X,garde)\nVARTABLE(M, 0, 1E10, "
          "d$)\n"
          "VARTABLE(M, 0.5, 1, e$)\nVARTABLE(M, -4, 0 / 0, f$)\nVARTABLE(M, 9, 0, g$)\n" +
          relirestables}},
        {"variables_et_elements",
         {"VARTABLE(C, 1, 0, 4)\n" + table +
          "t$(X,texte)\nj = 1\nVARTABLE(K, 1, 0, t$)\nVARTABLE(K, 1, j, c$[j])\nVARTABLE(L, 1, j, c$[j + "
          "2])\n"
          "VARTABLE(K, 1, 2, c$[2])\nk = 2\nVARTABLE(L, 1, 3, g$[1, k])\nVARTABLE(L, 1, 0, t$)\n"
          "VARTABLE(M, 1, j, r$)\nVARTABLE(M, 1, 0, t$)\nVARTABLE(L, 1, 0, t$)\nVARTABLE(M, 1, j * 3, s$)\n"
          "VARTABLE(M, 1, 3, u$)\nVARTABLE(F, 1, t1$)\n"}},
        {"element_refuse",
         {"VARTABLE(C, 1, 0, 4)\n" + table + "j = 4\nVARTABLE(K, 1, 0, c$[j])\nVARTABLE(F, 1, t1$)\n"}},
        {"element_nan",
         {"VARTABLE(C, 1, 0, 4)\n" + table + "j = 0 / 0\nVARTABLE(L, 1, 0, c$[j])\nVARTABLE(F, 1, t1$)\n"}},
        {"locales",
         {"VARTABLE(C, 0, 0, 3)\nCALL(A, 20, 1, 2)\n" + relirestables,
          "V1$(X,local)\nVARTABLE(K, 0, V1, V1$)\nVARTABLE(L, 0, V2, V1$)\nVARTABLE(M, 0, V1, V2$)\n"
          "VARTABLE(M, V1 - 1, V2, V3$)\nVARTABLE(L, 0, V2 - V1, V2$)\nVARTABLE(M, 0, V2 + 5, V4$)\n"
          "a$(J, V3$)\nENDSUB(A)\n"}},
        {"place_numerique", {"VARTABLE(C, 0, 0, 3)\nVARTABLE(K, 0, 1,abc)\nVARTABLE(M, 0, 1, n)\nx = 1\n"}},
        {"place_litterale", {"VARTABLE(C, 0, 0, 3)\nVARTABLE(M, 0, 1,abc)\nx = 1\n"}},
        {"place_element", {"VARTABLE(C, 0, 0, 3)\n" + table + "VARTABLE(M, 0, 1, c$[1])\nx = 1\n"}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"VARTABLE(C, 0, 0, 3)\nVARTABLE(K, 0, n, m$)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(L, n, 1, m$)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(M, 0, n, m$)"});
    // The watch on each statement of a loop of the three letters.
    essaisinstr::veilleschaqueenonce(
        "VARTABLE(C, 3, 0, 10)\n" + table,
        "i = 1\nLOOP(G, 1)\nk = MOD(i, 11)\nj = MOD(i, 4)\nVARTABLE(K, 3, k, c$[j])\nVARTABLE(L, 3, k,xy)\n"
        "VARTABLE(M, 3, k, r$)\ns = s + k\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   (e.lettre == 'K' || e.lettre == 'L' || e.lettre == 'M');
        },
        3);
}

// M of plain numbers into a named text variable, read one after another
// into the same place: records of 0 to 17 bytes and a long one, so that
// the place and the old text it hands on grow, shrink and keep their
// length, by whole words and byte by byte; records past the last and of an
// absent table (the place emptied); numbers given by literals, variables,
// locals with a minus and worked out by short chains, a local
// place. (No record begins as another does: a byte left unwritten shows.)
// H of values worked out by short chains, written into records that held
// texts of every length, and I of records of digits (15 and 16 of them,
// leading zeros, a space or a sign beside them) read back; each after a
// text element's reading, which their own readings clear or keep.
TEST_F(DifferentielStockage, EnregistrementsEnPlace)
{
    const std::string remplir =
        "VARTABLE(G,qrstuvwxyzABCDEFG|a|HIJKLMNO||bcd|PQRSTUVWXYZ01234|ef|5678901|ghij|"
        "klmnopqrs|tuvwxyzABCDEFGH|un texte de bien plus de seize octets, 0, n)\n";
    const CasDifferentiel cas[] = {
        {"lus_de_suite",
         {remplir + "i = 0\nLOOP(G, 0)\nVARTABLE(M, 0, i, w$)\nw$(L, l)\ns = s * 3 + l\nt$(J, w$)\n"
                    "ENDLOOP(F, 13, 1, i)\nk = 13\nLOOP(G, 0)\nVARTABLE(M, 0, k, w$)\nt$(J, w$)\n"
                    "VARTABLE(M, 0, 13 - k, w$)\nt$(J, w$)\nENDLOOP(F, 0, -1, k)\nj = -2\n"
                    "VARTABLE(M, 0, -j, w$)\nVARTABLE(M, 0.5, j, x$)\nVARTABLE(M, 3, 0, w$)\n"
                    "VARTABLE(M, 0, 1.9, y$)\nVARTABLE(M, 0, 5000000000, y$)\n"}},
        {"locales",
         {remplir + "CALL(A, 20, 5, 2)\n",
          "VARTABLE(M, 0, V1, w$)\nVARTABLE(M, V2 - 2, -V2, x$)\nVARTABLE(M, 0, V2, V1$)\n"
          "a$(J, V1$)\nENDSUB(A)\n"}},
        {"valeurs_calculees",
         {remplir + "VARTABLE(C, 1, 1, 12)\ni = 0\nLOOP(G, 0)\nVARTABLE(H, 0, i, i * 7 + 1)\n"
                    "VARTABLE(H, 0, i + 1, MOD(i * 7, 300) + 1)\nVARTABLE(I, 0, i, v)\ns = s + v\n"
                    "VARTABLE(H, 1, i, -i - 0.5)\nENDLOOP(F, 13, 1, i)\nVARTABLE(F, 0, t0$)\n"
                    "VARTABLE(F, 1, t1$)\n"}},
        {"apres_un_element",
         {"TABLE(A, c$, 3)\nc$[1](X,nord)\nVARTABLE(C, 0, 0, 3)\nj = 1\nVARTABLE(K, 0, 0, c$[j])\n"
          "VARTABLE(H, 0, 1, 5)\nVARTABLE(K, 0, 0, c$[j])\nVARTABLE(I, 0, 1, v)\nVARTABLE(K, 0, 0, c$[j])\n"
          "VARTABLE(H, 0, j + 1, j * 2)\nVARTABLE(K, 0, 0, c$[j])\nVARTABLE(I, 0, j + 1, w)\n"
          "VARTABLE(K, 0, 0, c$[j])\nVARTABLE(M, 0, 1, r$)\n"}},
        {"chiffres",
         {"VARTABLE(G,007|123456789012345|1234567890123456| 12|12 |+3|-4|0|00000000000000000|9x, 2, n)\n"
          "i = 0\nLOOP(G, 0)\nVARTABLE(I, 2, i, v)\ns = s * 7 + v\nENDLOOP(F, 11, 1, i)\n"}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
}

// G with array elements among its numbers, run from its decoded form:
// indices literal, a variable, a local, worked out, of two; in the array,
// its last one, past it, negative, fractional, NaN; an index variable that
// holds no number. An index the array refuses stops both runs at the same
// place, nothing pushed.
TEST_F(DifferentielStockage, ElementsEmpiles)
{
    const char* const valeurs[] = {"0", "1", "3", "4", "-1", "2.9", "-0.5", "0 / 0"};
    const char* const lignes[] = {"STACK(G, 0, u[@])", "STACK(G, u[@], 5)", "STACK(G, u[@] - 1, g[@, 1] * 2)",
                                  "STACK(G, 1, u[@ + 1])"};
    const std::string avant = "STACK(A, 10)\nTABLE(A, u, 3)\nTABLE(A, g, 2, 2)\nu[0] = 1\nu[1] = 4\n"
                              "u[2] = 0 / 0\nu[3] = 0\ng[1, 1] = 6\ng[2, 1] = 3\nSTACK(G, 0, 8)\n";
    essaisinstr::lignesindicees(
        valeurs, lignes, avant, "", relirepile, viderstockages,
        [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::lettredecodee && e.lettre == 'G'; }, 3);
    // A local index, and one that holds no number by the run.
    for (const char* valeur : valeurs) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({avant + "CALL(A, 20, " + valeur + ")\n" + relirepile,
                                              "STACK(G, u[V1], u[V1 + 1])\nENDSUB(A)\n"},
                                             compile, viderstockages),
                  "")
            << valeur;
    }
    for (const uint8_t genre : {5, 8, 9}) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins(
                      {avant + "STACK(G, 0, u[k])\n" + relirepile}, compile,
                      [&] {
                          viderstockages();
                          Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("k")) + 10, genre);
                      }),
                  "")
            << static_cast<int>(genre);
    }
}

// Stack 0 read back to its capacity's end at the end, numbers and texts:
// the items, the counts, the slots cut or kept by each change.
const std::string relirecapacite = "STACK(B, capacite)\nSTACK(I, nn)\nSTACK(O, nt)\nTABLE(A, r, 60)\n"
                                   "i = 0\nLOOP(G, 1)\nSTACK(J, 0, i, r[i])\nENDLOOP(F, 60, 1, i)\n"
                                   "STACK(N, 0, t1$)\nSTACK(N, 1, t2$)\nSTACK(H, 1, h1)\n";

// Stack 0 of capacity 10 with items -1 .. -6 and six texts, sorted so that
// four numbers and four texts lie past the counts, and stack 2 with texts
// past its count; the sorts that bring what the slots hold into the counts.
const std::string tries =
    "STACK(A, 10)\ni = 1\nLOOP(G, 1)\nSTACK(G, 0, -i)\nENDLOOP(F, 6, 1, i)\n"
    "STACK(M, 0,un)\nSTACK(M, 0,deux)\nSTACK(M, 0,trois)\nSTACK(M, 0,quatre)\n"
    "STACK(M, 0,cinq)\nSTACK(M, 0,six)\nSTACK(V, 0, 1)\nSTACK(X, 3, 1)\nSTACK(X, 0, 0)\n"
    "STACK(X, 2, 0)\n";
const std::string relirerestes = "STACK(X, 3, 0)\nSTACK(X, 0, 1)\n" + reliretextes + relirecapacite;

// STACK B, C, D and E, run from their decoded form as the handler runs
// them: from capacity 0 and from a full stack, growths and cuts past their
// bounds, negative, fractional and NaN, cuts below the counts, capacity 0
// set (every slot made anew), the largest capacity, numbers and texts kept
// or cut, locals as numbers and destinations, expressions, and the
// statements of an array element (the handler's); slots past the counts
// that hold something (sorted there, copied from another stack) or nothing
// (the counts brought down), cut, grown back and sorted again.
TEST_F(DifferentielStockage, CapacitesDesPiles)
{
    const std::string remplie = "STACK(A, 12)\ni = 1\nLOOP(G, 1)\nSTACK(G, 0, i * 1.5)\nSTACK(M, 0, w)\n"
                                "ENDLOOP(F, 11, 1, i)\nSTACK(M, 1, v)\n";
    const std::string descendre = "LOOP(A, 4)\nSTACK(H, 0, h)\nSTACK(N, 0, h$)\nENDLOOP(A)\n";
    const CasDifferentiel cas[] = {
        {"depuis_zero",
         {"STACK(B, a)\nSTACK(D, 3)\nSTACK(B, b)\nSTACK(C, -4)\nSTACK(C, 0 / 0)\nSTACK(B, c)\n"
          "STACK(C, 2.9)\nSTACK(B, d)\nSTACK(G, 0, 7)\nSTACK(G, 0, 8)\nSTACK(G, 0, 9)\n" +
          relirecapacite}},
        {"grandir",
         {remplie +
          "STACK(C, 3)\nSTACK(B, a)\nSTACK(C, -2)\nSTACK(C, 0.99)\nSTACK(C, 1E10)\nSTACK(B, b)\n"
          "STACK(C, 1)\nSTACK(B, c)\nSTACK(E, 20)\nSTACK(C, 0 / 0)\nSTACK(C, 1E300 * 1E300)\n" +
          relirecapacite}},
        {"reduire",
         {remplie +
          "STACK(D, 4)\nSTACK(B, a)\nSTACK(D, -1)\nSTACK(D, 0.5)\nSTACK(D, 0 / 0)\nSTACK(B, b)\n"
          "STACK(G, 0, 99)\nSTACK(D, 100)\nSTACK(B, c)\nSTACK(D, 1)\nSTACK(B, d)\n" +
          relirecapacite}},
        {"fixer",
         {remplie +
          "STACK(E, 5)\nSTACK(B, a)\nSTACK(E, 30)\nSTACK(G, 1, 4)\nSTACK(E, 2.7)\nSTACK(B, b)\n"
          "STACK(E, 40)\n" +
          relirecapacite}},
        {"fixer_zero",
         {remplie +
          "STACK(K, 0, 0, 77)\nSTACK(E, 0)\nSTACK(B, a)\nSTACK(E, 4)\nSTACK(G, 0, 5)\n"
          "STACK(J, 0, 0, z)\nSTACK(K, 0, 0, 78)\nSTACK(E, -3)\nSTACK(E, 2)\nSTACK(G, 0, 5)\n"
          "STACK(J, 0, 0, y)\nSTACK(E, 0)\nSTACK(G, 0, 5)\nSTACK(E, -3)\nSTACK(E, 0 / 0)\nSTACK(B, b)\n"
          "STACK(E, 4)\nSTACK(G, 0, 6)\nSTACK(E, 1E9)\nSTACK(B, c)\nSTACK(E, 3)\n" +
          relirecapacite}},
        {"plus_grande",
         {"STACK(A, 32760)\nSTACK(C, 20)\nSTACK(B, a)\nSTACK(D, 32759)\nSTACK(B, b)\nSTACK(E, 32767)\n"
          "STACK(C, 5)\nSTACK(B, c)\nSTACK(E, 12)\n" +
          relirecapacite}},
        {"locales",
         {remplie + "CALL(A, 20, 3, 25, 2.5)\n" + relirecapacite,
          "STACK(D, V1)\nSTACK(B, V4)\nSTACK(E, V2)\nSTACK(B, V5)\nSTACK(C, V3)\nSTACK(B, V6)\n"
          "STACK(D, -V1 + 10)\nx = V4 + V5 * 100 + V6 * 10000\nENDSUB(A)\n"}},
        {"expressions",
         {remplie +
          "k = 4\nSTACK(E, 20 + MOD(k, 30))\nSTACK(C, k * 2)\nSTACK(D, -k + 10)\nSTACK(B, c)\n"
          "STACK(E, k / 3)\nSTACK(B, d)\nSTACK(C, -k)\n" +
          relirecapacite}},
        {"elements",
         {remplie +
          "TABLE(A, u, 3)\nu[1] = 15\nu[2] = 3\nSTACK(E, u[1])\nSTACK(C, u[2])\n"
          "STACK(D, u[2] * 2)\nSTACK(B, u[3])\nSTACK(E, u[4])\n" +
          relirecapacite}},
        // Numbers and texts sorted past the counts (of stack 0, of stack 1
        // by a copy, of stack 2 sorted itself), cut, grown again and sorted
        // back into the counts before they are read.
        {"restes", {tries + "STACK(D, 2)\nSTACK(C, 5)\nSTACK(E, 9)\n" + relirerestes}},
        {"restes_d_une_copie",
         {tries + "STACK(V, 0, 0)\nSTACK(F, 0)\nSTACK(E, 7)\nSTACK(C, 3)\nSTACK(D, 1)\nSTACK(V, 1, 0)\n" +
          relirerestes}},
        {"restes_de_la_pile_2",
         {tries + "STACK(X, 5, 1)\nSTACK(E, 8)\nSTACK(C, 2)\nSTACK(V, 1, 1)\n" + relirerestes}},
        {"tri_apres_une_coupe",
         {tries +
          "STACK(D, 2)\nSTACK(C, 5)\nSTACK(E, 9)\nSTACK(X, 3, 1)\nSTACK(X, 0, 0)\nSTACK(D, 1)\n"
          "STACK(C, 1)\n" +
          relirerestes}},
        // Cuts below the count of one list only, the other empty.
        {"nombres_seuls",
         {"STACK(E, 0)\nSTACK(E, 10)\nSTACK(G, 0, 1)\nSTACK(G, 0, 2)\nSTACK(G, 0, 3)\n"
          "STACK(E, 2)\nSTACK(C, 3)\n" +
          relirerestes}},
        {"textes_seuls",
         {"STACK(E, 0)\nSTACK(E, 10)\nSTACK(M, 0,a)\nSTACK(M, 0,b)\nSTACK(M, 0,c)\n"
          "STACK(D, 8)\nSTACK(C, 3)\n" +
          relirerestes}},
        // Of a stack whose counts went down, so that a cut drops no item.
        {"restes_des_nombres",
         {remplie + descendre + "STACK(X, 3, 0)\nSTACK(D, 3)\nSTACK(C, 3)\n" + relirerestes}},
        {"restes_des_textes",
         {remplie + descendre + "STACK(X, 0, 0)\nSTACK(D, 3)\nSTACK(C, 3)\n" + relirerestes}},
        // A cut that leaves the slots past the bound, then sorts that must
        // keep to the bound.
        {"tri_sur_une_coupe",
         {remplie + descendre + "STACK(D, 3)\nSTACK(X, 3, 0)\nSTACK(X, 0, 0)\nSTACK(C, 1)\n" + relirerestes}},
        {"restes_coupes_en_partie",
         {tries + "STACK(G, 0, -9)\nSTACK(E, 9)\nSTACK(G, 0, -8)\nSTACK(E, 6)\nSTACK(C, 4)\n" +
          relirerestes}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    // The watch on each statement of a loop of capacity changes, pushes
    // and pops; B, C, D and E run from their decoded form.
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 20)\n",
        "i = 1\nLOOP(G, 1)\nSTACK(E, 20 + MOD(i, 30))\nSTACK(C, 10)\nSTACK(D, 4)\nSTACK(B, c)\n"
        "STACK(G, 0, i)\nSTACK(G, 0, c)\nSTACK(H, 0, a)\nSTACK(H, 0, b)\ns = s + c + a + (b * 2)\n"
        "ENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   (e.lettre == 'B' || e.lettre == 'C' || e.lettre == 'D' || e.lettre == 'E');
        },
        4);
}

// STACK J and K of a literal mode and a variable position, J's place a
// variable, K's value a literal: positions inside, 0, the top, past the
// count, negative, fractional, NaN and huge, modes 0 and 1 and past them,
// take-outs down to an empty list, inserts into a list with room and into
// a full one (which grows it), no capacity, and a position variable that
// changes kind.
TEST_F(DifferentielStockage, PositionsDUneVariable)
{
    const std::string quatre =
        "STACK(A, 5)\nSTACK(G, 0, 10)\nSTACK(G, 0, 20)\nSTACK(G, 0, 30)\nSTACK(G, 0, 40)\n";
    const std::string relire = "STACK(I, n)\nj = 0\nLOOP(A, 7)\nSTACK(J, 0, j, v)\nl = l * 7 + v\nj = j + 1\n"
                               "ENDLOOP(A)\n" +
                               relirepile;
    const CasDifferentiel cas[] = {
        {"lectures",
         {quatre +
          "i = 2\nSTACK(J, 0, i, a)\ni = 0\nSTACK(J, 0, i, b)\ni = 4\nSTACK(J, 0, i, c)\ni = 9\n"
          "STACK(J, 0, i, d)\ni = -3\nSTACK(J, 0, i, e)\ni = 2.7\nSTACK(J, 0, i, f)\ni = 0 / 0\n"
          "STACK(J, 0, i, g)\ni = 1E300 * 1E300\nSTACK(J, 0, i, h)\ni = 3\nSTACK(J, 7, i, k)\n"
          "STACK(J, -1, i, m)\nSTACK(J, 0.5, i, o)\n" +
          relire}},
        {"retraits",
         {quatre +
          "i = 2\nSTACK(J, 1, i, a)\ni = 9\nSTACK(J, 1, i, b)\ni = 0\nSTACK(J, 1, i, c)\ni = 1\n"
          "STACK(J, 1, i, d)\nSTACK(J, 1, i, e)\nSTACK(J, 1, i, f)\n" +
          relire}},
        {"ecritures",
         {quatre +
          "i = 2\nSTACK(K, 0, i, 77)\ni = 0\nSTACK(K, 0, i, 5)\ni = 4\nSTACK(K, 0, i, 6)\ni = 9\n"
          "STACK(K, 0, i, 7)\ni = -2\nSTACK(K, 0, i, 8)\ni = 1.9\nSTACK(K, 0, i, 9)\ni = 0 / 0\n"
          "STACK(K, 0, i, 11)\ni = 3\nSTACK(K, 0, i, -0.5)\nSTACK(K, 4, i, 12)\n" +
          relire}},
        {"insertions",
         {quatre +
          "i = 2\nSTACK(K, 1, i, 55)\ni = 0\nSTACK(K, 1, i, 66)\ni = 9\nSTACK(K, 1, i, 88)\n"
          "STACK(B, c1)\nSTACK(K, 1, i, 99)\nSTACK(B, c2)\n" +
          relire}},
        {"vide", {"STACK(A, 3)\ni = 1\nSTACK(J, 0, i, a)\nSTACK(K, 0, i, 5)\nSTACK(J, 1, i, b)\n" + relire}},
        {"sans_capacite", {"i = 1\nSTACK(J, 0, i, a)\nSTACK(K, 0, i, 5)\nSTACK(K, 1, i, 6)\n" + relire}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"STACK(A, 5)\nSTACK(G, 0, 1)\nSTACK(J, 0, n, v)",
                                 "STACK(A, 5)\nSTACK(G, 0, 1)\nSTACK(J, 1, n, v)",
                                 "STACK(A, 5)\nSTACK(G, 0, 1)\nSTACK(K, 1, n, 4)"});
}

// Stacks 0, 1 and 2 with numbers and texts, slot 0 written, and items
// sorted past the counts of all three.
const std::string troispiles =
    "STACK(A, 10)\ni = 1\nLOOP(G, 1)\nSTACK(G, 0, -i)\nENDLOOP(F, 6, 1, i)\n"
    "STACK(M, 0,un)\nSTACK(M, 0,deux)\nSTACK(M, 0,trois)\nSTACK(M, 0,quatre)\nSTACK(K, 0, 0, 77)\n"
    "STACK(Q, 0, 0,zero)\nSTACK(V, 0, 0)\nSTACK(V, 0, 1)\nSTACK(X, 3, 1)\nSTACK(X, 0, 0)\n"
    "STACK(X, 2, 0)\nSTACK(X, 4, 1)\nSTACK(G, 1, 5)\n";
// Each stack read back through stack 0 (1 and 2 copied into it): its
// counts, then an item pushed on each list and the lists sorted so that
// what a slot past the counts still holds comes first, and every slot from
// 0 read.
const std::string relirepile0 =
    "STACK(I, nn)\nSTACK(O, nt)\nl = l * 7 + nn * 3 + nt\nSTACK(G, 0, 0.5)\nSTACK(M, 0,)\n"
    "STACK(X, 3, 0)\nSTACK(X, 0, 1)\nj = 0\nLOOP(A, 11)\nSTACK(J, 0, j, v)\nSTACK(P, 0, j, v$)\n"
    "l = l * 7 + v\nl$(J, v$,|)\nj = j + 1\nENDLOOP(A)\n";
const std::string relirepiles =
    relirepile0 + "STACK(V, 1, 0)\n" + relirepile0 + "STACK(V, 1, 1)\n" + relirepile0 + "STACK(B, c)\n";

// STACK F, run from its decoded form as the handler runs it: each choice
// (the numbers of stack 0, its texts, both, stack 1, stack 2, all three), choices past 0..5, negative,
// fractional, NaN and huge, from literals, variables, locals, chains and other expressions, an element (the
// handler's), with no capacity and on stacks whose slots past the counts and slot 0 hold something.
TEST_F(DifferentielStockage, VidagesDesPiles)
{
    const CasDifferentiel cas[] = {
        {"nombres_de_la_pile_0", {troispiles + "STACK(F, 0)\n" + relirepiles}},
        {"textes_de_la_pile_0", {troispiles + "STACK(F, 1)\n" + relirepiles}},
        {"pile_0", {troispiles + "STACK(F, 2)\n" + relirepiles}},
        {"pile_1", {troispiles + "STACK(F, 3)\n" + relirepiles}},
        {"pile_2", {troispiles + "STACK(F, 4)\n" + relirepiles}},
        {"toutes", {troispiles + "STACK(F, 5)\n" + relirepiles}},
        {"hors_bornes", {troispiles + "STACK(F, -1)\nSTACK(G, 0, 8)\nSTACK(F, 9)\n" + relirepiles}},
        {"fraction", {troispiles + "STACK(F, 2.9)\n" + relirepiles}},
        {"nan", {troispiles + "STACK(F, 0 / 0)\n" + relirepiles}},
        {"immense", {troispiles + "STACK(F, 1E300 * 1E300)\n" + relirepiles}},
        {"vide_deux_fois", {troispiles + "STACK(F, 0)\nSTACK(F, 0)\n" + relirepiles}},
        {"variable", {troispiles + "k = 4\nSTACK(F, k)\nk = 1\nSTACK(F, k)\n" + relirepiles}},
        {"chaine", {troispiles + "k = 7\nSTACK(F, MOD(k * 7, 4) + 1)\nSTACK(F, -k + 7)\n" + relirepiles}},
        {"expression", {troispiles + "k = 3\nSTACK(F, SIN(0) + (k))\nSTACK(F, k / 0)\n" + relirepiles}},
        {"element",
         {troispiles + "TABLE(A, u, 3)\nu[1] = 2\nSTACK(F, u[1])\nSTACK(F, u[5])\n" + relirepiles}},
        {"locales",
         {troispiles + "CALL(A, 20, 1, 4)\n" + relirepiles, "STACK(F, V1)\nSTACK(F, -V2 + 7)\nENDSUB(A)\n"}},
        {"sans_capacite",
         {"k = 5\nSTACK(F, k)\nSTACK(F, 0)\nSTACK(B, c)\nSTACK(I, n)\nSTACK(G, 0, 3)\n"
          "STACK(F, 1)\nSTACK(I, m)\n"}},
        // Nothing past the counts: slot 0 written below a count that went
        // to 0, items taken out, the bound cut and grown back.
        {"sans_restes",
         {"STACK(E, 0)\nSTACK(E, 12)\nSTACK(M, 0,a)\nSTACK(M, 0,b)\nSTACK(M, 0,c)\nSTACK(Q, 0, 0,zero)\n"
          "STACK(P, 1, 3, a$)\nSTACK(G, 0, 4)\nSTACK(K, 0, 0, 9)\nSTACK(V, 0, 0)\nSTACK(V, 0, 1)\n"
          "STACK(P, 1, 0, b$)\nSTACK(P, 1, 0, c$)\nSTACK(D, 4)\nSTACK(C, 6)\nSTACK(M, 0,d)\n"
          "STACK(F, 1)\nSTACK(F, 3)\nSTACK(G, 0, 5)\nSTACK(F, 2)\n" +
          relirepiles}},
        {"capacite_zero", {troispiles + "STACK(E, 0)\nSTACK(F, 5)\nSTACK(E, 4)\n" + relirepiles}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"STACK(A, 5)\nSTACK(F, n)", "STACK(A, 5)\nSTACK(F, MOD(n, 3) + 1)"});
    // The watch on each statement of a loop that fills stack 0 and clears it.
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 40)\n",
        "i = 1\nLOOP(G, 1)\nSTACK(G, 0, i)\nSTACK(M, 0,t)\nSTACK(F, MOD(i, 3))\nSTACK(I, a)\nSTACK(O, b)\n"
        "s = s + a + b\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::lettredecodee && e.lettre == 'F'; }, 1);
}

// VARTABLE B and S, run from their decoded form: tables absent and
// present, table numbers past 0..9, negative, fractional and NaN, no slot
// list and lists of several sizes, locals as numbers and destinations.
TEST_F(DifferentielStockage, ComptesDesTablesEtDesCasiers)
{
    const CasDifferentiel cas[] = {
        {"tables",
         {"VARTABLE(B, 1, a)\nVARTABLE(C, 1, 0, 3)\nVARTABLE(C, 2, 0, 0)\nVARTABLE(B, 1, b)\n"
          "VARTABLE(B, 2, c)\nVARTABLE(B, 1.9, d)\nVARTABLE(B, -1, e)\nVARTABLE(B, 12, f)\n"
          "VARTABLE(C, 9, 0, 5)\nVARTABLE(B, 12, g)\nVARTABLE(B, 0 / 0, h)\nVARTABLE(C, 0, 0, 7)\n"
          "VARTABLE(B, 0 / 0, i)\nk = 1\nVARTABLE(B, k + 1, j)\nVARTABLE(C, 1, 1, 2)\nVARTABLE(B, k, l)\n" +
          relirestables}},
        {"casiers",
         {"VARTABLE(S, a)\nVARTABLE(R, 6)\nVARTABLE(S, b)\nVARTABLE(R, 0)\nVARTABLE(S, c)\n"
          "VARTABLE(R, 255)\nVARTABLE(S, d)\nVARTABLE(R, 300)\nVARTABLE(S, e)\n"}},
        {"locales",
         {"VARTABLE(C, 3, 0, 4)\nVARTABLE(R, 5)\nCALL(A, 20, 3)\n" + relirestables,
          "VARTABLE(B, V1, V2)\nVARTABLE(S, V3)\nVARTABLE(B, V1 - 1, V4)\nVARTABLE(B, -V1 + 3.5, V5)\n"
          "x = V2 + V3 * 10 + V4 * 100 + V5 * 1000\nENDSUB(A)\n"}},
        {"elements",
         {"VARTABLE(C, 3, 0, 4)\nTABLE(A, u, 3)\nu[1] = 3\nVARTABLE(B, u[1], u[2])\nVARTABLE(S, u[3])\n" +
          relirestables}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisinstr::veilleschaqueenonce(
        "VARTABLE(R, 6)\n",
        "i = 1\nLOOP(G, 1)\nVARTABLE(C, 1, 0, MOD(i, 4))\nVARTABLE(B, 1, n)\nVARTABLE(S, m)\n"
        "VARTABLE(R, 4 + MOD(i, 3))\ns = s + n + m\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'B' || e.lettre == 'S');
        },
        2);
}

// The slots read back at the end, and tables 1 and 2's records.
const std::string relirecasiers =
    "VARTABLE(S, ns)\nVARTABLE(W, 0, c0$)\nVARTABLE(W, 1, c1$)\nVARTABLE(W, 2, c2$)\n"
    "VARTABLE(W, 3, c3$)\nVARTABLE(F, 1, t1$)\nVARTABLE(F, 2, t2$)\n"
    "VARTABLE(B, 1, n1)\nVARTABLE(B, 2, n2)\n";

// VARTABLE C, T, V and X, run from their decoded form: tables made anew and
// kept, grown and cut, sizes past 1..65535, fractional and NaN; tables
// shelved into slots and taken back (empty records, records that hold
// "|", a slot that ends in "|", the empty slot, the spare slot, slots past
// the list, no list, an absent or empty table), slots appended to others
// (empty ones, the same one, past the list); locals and expressions as
// numbers and places, and array elements (the handler's).
TEST_F(DifferentielStockage, CasiersDesTables)
{
    const std::string mots = "VARTABLE(C, 1, 0, 3)\nVARTABLE(K, 1, 0, un)\nVARTABLE(K, 1, 1, deux)\n"
                             "VARTABLE(K, 1, 2, trois)\nVARTABLE(R, 3)\n";
    const CasDifferentiel cas[] = {
        {"creer",
         {mots +
          "VARTABLE(C, 1, 1, 5)\nVARTABLE(B, 1, a)\nVARTABLE(C, 2, 0, 0)\nVARTABLE(C, 1, 1, 2)\n"
          "VARTABLE(C, 3, 0, 0 / 0)\nVARTABLE(C, 4, 0, 1E9)\nVARTABLE(B, 4, b)\nVARTABLE(C, 4, 1, 2.9)\n"
          "VARTABLE(C, 12, 0.5, 2)\nVARTABLE(C, -1, 7, 1)\nVARTABLE(K, 2, 0, x)\nVARTABLE(C, 2, 0, 3)\n" +
          relirecasiers}},
        {"emballer",
         {mots +
          "VARTABLE(T, 0, 1, 1, a)\nVARTABLE(T, 1, 2, 1, b)\nVARTABLE(T, 3, 1, 1, c)\n"
          "VARTABLE(T, 4, 1, 1, d)\nVARTABLE(C, 2, 0, 2)\nVARTABLE(T, 2, 2, 1, e)\n"
          "VARTABLE(T, 0, 1, 0, f)\nVARTABLE(T, 0.9, 1, 7, g)\nVARTABLE(T, 0 / 0, 0 / 0, 1, h)\n" +
          relirecasiers}},
        {"deballer",
         {mots +
          "VARTABLE(X, 0, a|b||c)\nVARTABLE(X, 1, fin|)\nVARTABLE(X, 3, |)\nVARTABLE(T, 0, 2, 0, a)\n"
          "VARTABLE(B, 2, n0)\nVARTABLE(F, 2, r0$)\nVARTABLE(T, 1, 1, 0, b)\nVARTABLE(B, 1, n1)\n"
          "VARTABLE(T, 2, 1, 0, c)\nVARTABLE(B, 1, n2)\nVARTABLE(F, 1, r2$)\nVARTABLE(T, 3, 2, 0, d)\n"
          "VARTABLE(F, 2, r3$)\nVARTABLE(C, 2, 1, 6)\nVARTABLE(T, 0, 2, 0, e)\nVARTABLE(T, 5, 2, 0, f)\n" +
          relirecasiers}},
        {"sans_casiers",
         {"VARTABLE(C, 1, 0, 2)\nVARTABLE(T, 0, 1, 1, a)\nVARTABLE(T, 0, 1, 0, b)\nVARTABLE(V, 0, 1)\n" +
          relirecasiers}},
        {"joindre",
         {mots +
          "VARTABLE(X, 0, a)\nVARTABLE(X, 1, b|c)\nVARTABLE(V, 0, 1)\nVARTABLE(V, 0, 1)\n"
          "VARTABLE(V, 2, 0)\nVARTABLE(V, 2, 2)\nVARTABLE(V, 0, 0)\nVARTABLE(V, 3, 2)\nVARTABLE(V, 0, 7)\n"
          "VARTABLE(V, 7, 0)\nVARTABLE(X, 1, z)\nVARTABLE(V, 1.5, 0.2)\nVARTABLE(V, 0 / 0, 1)\n" +
          relirecasiers}},
        // X of literals, text variables and locals (spaces trimmed), and of
        // elements (the handler's), slots past the list and no list.
        {"textes",
         {mots +
              "a$(X,  un deux  )\nVARTABLE(X, 0, a$)\nVARTABLE(X, 1,   b  )\nVARTABLE(X, 2.7, c|d)\n"
              "VARTABLE(X, 3, spare)\nVARTABLE(X, -1, neg)\nVARTABLE(X, 0 / 0, nan)\nVARTABLE(X, 9, "
              "hors)\nVARTABLE(W, 2, p2$)\nVARTABLE(W, 0, p0$)\n"
              "TABLE(A, w$, 2)\nw$[1](X, elt )\nk = 1\nVARTABLE(X, k, w$[k])\nVARTABLE(X, k + 1, w$[2])\n"
              "CALL(A, 20, 2)\n" +
              relirecasiers,
          "V1$(X, loc )\nVARTABLE(X, V1, V1$)\nVARTABLE(X, V1 - 2, V2$)\nENDSUB(A)\n"}},
        {"textes_sans_casiers", {"a$(X,z)\nVARTABLE(X, 0, a$)\nVARTABLE(X, 0, lit)\n" + relirecasiers}},
        {"locales",
         {mots + "CALL(A, 20, 2, 1, 0)\n" + relirecasiers,
          "VARTABLE(T, V1, V2, 1, V4)\nVARTABLE(T, V1, V2 + 1, V3, V5)\nVARTABLE(V, V3, V1)\n"
          "VARTABLE(C, V2, V2, V1 + 2)\nVARTABLE(T, -V1 + 2, 1, 1 - V3 * 0, V6)\n"
          "x = V4 + V5 * 10 + V6 * 100\nENDSUB(A)\n"}},
        {"elements",
         {mots +
          "TABLE(A, u, 3)\nu[1] = 1\nVARTABLE(T, u[1], 1, 1, u[2])\nVARTABLE(T, 0, u[1], 1, a)\n"
          "VARTABLE(V, u[1], 0)\nVARTABLE(C, u[1], 1, 4)\nVARTABLE(C, 2, 0, u[1] + 1)\n" +
          relirecasiers}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    // The watch on each statement of a loop of tables shelved, taken back
    // and appended; C, T, V, B and S run from their decoded form.
    essaisinstr::veilleschaqueenonce(
        "VARTABLE(R, 6)\nTABLE(A, c$, 4)\nc$[0](X,alpha)\nc$[1](X,beta)\nc$[2](X,gamma)\nc$[3](X,delta)\n",
        "i = 1\nLOOP(G, 1)\nVARTABLE(C, 1, 0, 3)\nj = MOD(i, 4)\nVARTABLE(K, 1, 0, c$[j])\n"
        "VARTABLE(K, 1, 2, c$[3 - j])\nk = MOD(i, 4)\nVARTABLE(T, k, 1, 1, a)\nVARTABLE(T, k, 1, 0, "
        "b)\n"
        "VARTABLE(B, 1, n)\nVARTABLE(X, 4, -)\nVARTABLE(V, 4, k)\nVARTABLE(S, m)\ns = s + a + b + n + m\n"
        "ENDLOOP(F, 70000, 1, i)\nVARTABLE(W, 4, u$)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   (e.lettre == 'C' || e.lettre == 'T' || e.lettre == 'V' || e.lettre == 'B' ||
                    e.lettre == 'S' || e.lettre == 'X');
        },
        7);
}

// VARTABLE W and X, run from their decoded statement: slots inside the
// list, the spare slot, past it, negative, fractional and NaN, no list;
// W's places plain text variables and locals, a numeric variable, a literal
// and an element (the handler's error stops both runs alike); X's texts
// literals, variables, locals and elements of text tables of one and two
// indices (worked out, local, past the table's bound, NaN: the handler's),
// blanks trimmed, a slot written from its own text.
TEST_F(DifferentielStockage, TextesDesCasiers)
{
    const std::string avant = "VARTABLE(R, 4)\nVARTABLE(X, 0, zero)\nVARTABLE(X, 1, un|deux)\n"
                              "TABLE(A, c$, 3)\nc$[0](X,nord)\nc$[1](X, sud )\nc$[3](X,ouest)\n"
                              "TABLE(A, g$, 2, 2)\ng$[1, 2](X,xyz)\n";
    const CasDifferentiel cas[] = {
        {"lectures",
         {avant +
          "a$(X,garde)\nVARTABLE(W, 0, a$)\nVARTABLE(W, 1, b$)\nVARTABLE(W, 2, p$)\nVARTABLE(W, 4, d$)\n"
          "e$(X,garde)\nVARTABLE(W, 5, e$)\nf$(X,garde)\nVARTABLE(W, -1, f$)\nVARTABLE(W, 1.9, q$)\n"
          "h$(X,garde)\nVARTABLE(W, 0 / 0, h$)\nk = 1\nVARTABLE(W, k - 1, i$)\nVARTABLE(W, -k + 2, j$)\n" +
          relirecasiers}},
        {"sans_casiers", {"a$(X,garde)\nVARTABLE(W, 0, a$)\nVARTABLE(X, 0,mot)\nVARTABLE(W, 0, b$)\n"}},
        {"ecritures",
         {avant +
          "j = 1\nVARTABLE(X, 0, c$[j])\nVARTABLE(X, 1, c$[j + 2])\nk = 2\nVARTABLE(X, 2, g$[1, k])\n"
          "VARTABLE(X, 3, c$[2])\nVARTABLE(X, 4, c$[0])\nVARTABLE(X, 5, c$[1])\nVARTABLE(X, -2, c$[3])\n"
          "VARTABLE(X, 2.5, c$[j])\nVARTABLE(X, 0 / 0, g$[1, 2])\nt$(X,  deux mots  )\nVARTABLE(X, k, t$)\n"
          "VARTABLE(W, 2, u$)\nVARTABLE(X, 2, u$)\nVARTABLE(W, 2, v$)\n" +
          relirecasiers}},
        {"locales",
         {avant + "CALL(A, 20, 1, 2)\n" + relirecasiers,
          "V1$(X, local )\nVARTABLE(X, V1, V1$)\nVARTABLE(W, V1, V2$)\nVARTABLE(X, V2, c$[V1])\n"
          "VARTABLE(W, V2 - V1 + 1, V3$)\nVARTABLE(X, 0, g$[V1, V2])\nVARTABLE(W, 0, V4$)\n"
          "a$(J, V2$, V3$, V4$)\nENDSUB(A)\n"}},
        {"element_refuse", {avant + "j = 4\nVARTABLE(X, 0, c$[j])\n" + relirecasiers}},
        {"element_nan", {avant + "j = 0 / 0\nVARTABLE(X, 1, c$[j])\n" + relirecasiers}},
        {"place_numerique", {avant + "VARTABLE(W, 0, n)\nx = 1\n"}},
        {"place_litterale", {avant + "VARTABLE(W, 0,abc)\nx = 1\n"}},
        {"place_element", {avant + "VARTABLE(W, 0, c$[1])\nx = 1\n"}},
        // The run ends on W of a local place and a worked-out number after
        // X of an element: what reading them left is what the run leaves.
        {"derniere_locale", {avant + "j = 1\nk = 1\nVARTABLE(X, 1, c$[j])\nVARTABLE(W, k + 1, V2$)\n"}},
        // The longest list: its last slot and the spare slot after it.
        {"liste_pleine",
         {"VARTABLE(R, 255)\nVARTABLE(X, 254, dernier)\nVARTABLE(X, 300, loin)\nVARTABLE(X, 255, reserve)\n"
          "VARTABLE(W, 254, a$)\nVARTABLE(W, 255, b$)\nVARTABLE(W, 900, c$)\nVARTABLE(S, n)\n"}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"VARTABLE(R, 3)\nVARTABLE(W, n, a$)", "VARTABLE(R, 3)\nVARTABLE(W, 0, n$)",
                                 "VARTABLE(R, 3)\nTABLE(A, c$, 2)\nVARTABLE(X, n, c$[1])"});
    // The watch on each statement of a loop of slots written from elements
    // and read back; W and X run from their decoded statement.
    essaisinstr::veilleschaqueenonce(
        "VARTABLE(R, 6)\nTABLE(A, c$, 4)\nc$[0](X,alpha)\nc$[1](X, beta)\nc$[2](X,gamma )\nc$[3](X,delta)\n",
        "i = 1\nLOOP(G, 1)\nj = MOD(i, 4)\nVARTABLE(X, 5, c$[j])\nVARTABLE(X, MOD(i, 3), c$[3 - j])\n"
        "VARTABLE(V, 4, 5)\nVARTABLE(W, 4, u$)\nVARTABLE(W, MOD(i, 7), w$)\nu$(L, l)\nw$(L, m)\n"
        "VARTABLE(X, 1, c$[j])\nVARTABLE(W, MOD(i, 3) + 1, V2$)\nVARTABLE(W, 1, V3$)\nV2$(L, V1)\n"
        "s = s + l + m + V1\nIF(J, l < 40)\nVARTABLE(X, 4,-)\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'W' || e.lettre == 'X');
        },
        8);
}

// VARTABLE Y, run from its decoded statement: no list, a list of empty
// slots, the first empty one at the start, in the middle and the last, a
// full list (the spare slot after it is not counted), slots emptied by V
// and by X of blanks, a list cut and grown by R; places that are locals and
// an array element (the handler's).
TEST_F(DifferentielStockage, PremiersCasiersVides)
{
    const CasDifferentiel cas[] = {
        {"sans_casiers", {"y = 7\nVARTABLE(Y, y)\nVARTABLE(S, n)\n"}},
        {"remplissage",
         {"VARTABLE(R, 3)\nVARTABLE(Y, a)\nVARTABLE(X, 0,un)\nVARTABLE(Y, b)\nVARTABLE(X, 2,trois)\n"
          "VARTABLE(Y, c)\nVARTABLE(X, 1,deux)\nVARTABLE(Y, d)\nVARTABLE(X, 3,reserve)\nVARTABLE(Y, e)\n"
          "VARTABLE(V, 0, 1)\nVARTABLE(Y, f)\nVARTABLE(X, 0,   )\nVARTABLE(Y, g)\nVARTABLE(R, 1)\n"
          "VARTABLE(Y, h)\nVARTABLE(R, 5)\nVARTABLE(Y, i)\nVARTABLE(R, 0)\nVARTABLE(Y, j)\n" +
          relirecasiers}},
        {"locales",
         {"VARTABLE(R, 4)\nVARTABLE(X, 0,un)\nCALL(A, 20, 0)\n",
          "VARTABLE(Y, V1)\nVARTABLE(X, V1,deux)\nVARTABLE(Y, V2)\nx = V1 + V2 * 10\nENDSUB(A)\n"}},
        {"element", {"VARTABLE(R, 4)\nTABLE(A, u, 3)\nVARTABLE(Y, u[1])\nVARTABLE(Y, u[4])\nx = 1\n"}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"VARTABLE(R, 3)\nVARTABLE(Y, n)"});
    // The watch on each statement of a loop that fills and empties slots.
    essaisinstr::veilleschaqueenonce(
        "VARTABLE(R, 6)\n",
        "i = 1\nLOOP(G, 1)\nVARTABLE(Y, y)\nVARTABLE(X, MOD(i * 5, 7), abc)\nVARTABLE(Y, z)\n"
        "VARTABLE(V, MOD(i, 6), MOD(i * 3, 6))\ns = s + y + z\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::lettredecodee && e.lettre == 'Y'; }, 2);
}

// VARTABLE T taking back a slot that already holds what the table holds,
// and slots that nearly do: the table as it was packed, then changed by a
// record, a longer or shorter record, a record that holds "|", a last
// record empty, a spare entry kept by a cut, a table of one empty record,
// an absent table, the slot changed after packing (one byte more, one
// less, a "|" added at its end, another byte where a "|" was); on both roads the records, counts and
// spare entries read back alike.
TEST_F(DifferentielStockage, CasiersRepris)
{
    const std::string mots = "VARTABLE(C, 1, 0, 3)\nVARTABLE(K, 1, 0, un)\nVARTABLE(K, 1, 1, deux)\n"
                             "VARTABLE(K, 1, 2, trois)\nVARTABLE(R, 4)\nVARTABLE(T, 0, 1, 1, a)\n";
    const std::string relire = "VARTABLE(T, 0, 1, 0, z)\nVARTABLE(C, 1, 1, 6)\n" + relirecasiers;
    const CasDifferentiel cas[] = {
        {"tel_quel", {mots + relire}},
        {"deux_fois", {mots + "VARTABLE(T, 0, 1, 0, b)\nVARTABLE(T, 0, 1, 0, c)\n" + relire}},
        {"record_change", {mots + "VARTABLE(K, 1, 1, dix)\n" + relire}},
        {"record_plus_long", {mots + "VARTABLE(L, 1, 2, s)\n" + relire}},
        {"record_plus_court", {mots + "VARTABLE(K, 1, 0, u)\n" + relire}},
        {"record_vide", {mots + "VARTABLE(K, 1, 1,)\n" + relire}},
        {"barre_dans_un_record", {mots + "VARTABLE(K, 1, 1, de|ux)\nVARTABLE(T, 0, 1, 1, b)\n" + relire}},
        {"barre_de_plus",
         {mots +
          "VARTABLE(K, 1, 0, un|deux)\nVARTABLE(K, 1, 1, trois)\n"
          "VARTABLE(C, 1, 1, 2)\n" +
          relire}},
        {"dernier_vide", {mots + "VARTABLE(K, 1, 2,)\nVARTABLE(T, 0, 1, 1, b)\n" + relire}},
        {"reserve_gardee", {mots + "VARTABLE(C, 1, 1, 2)\nVARTABLE(T, 0, 1, 1, b)\n" + relire}},
        {"un_vide", {"VARTABLE(R, 4)\nVARTABLE(C, 1, 0, 1)\nVARTABLE(T, 0, 1, 1, a)\n" + relire}},
        {"table_absente", {mots + "VARTABLE(A, 1)\n" + relire}},
        {"autre_table", {mots + "VARTABLE(C, 2, 0, 3)\nVARTABLE(T, 0, 2, 0, b)\n" + relire}},
        {"casier_plus_long", {mots + "VARTABLE(X, 1, x)\nVARTABLE(V, 0, 1)\n" + relire}},
        {"casier_plus_court",
         {mots +
          "VARTABLE(C, 1, 1, 2)\nVARTABLE(T, 1, 1, 1, b)\nVARTABLE(K, 1, 2, "
          "trois)\nVARTABLE(C, 1, 1, 3)\nVARTABLE(T, 1, 1, 0, c)\n" +
          relire}},
        {"barre_finale", {mots + "VARTABLE(W, 0, a$)\na$(J,|)\nVARTABLE(X, 0, a$)\n" + relire}},
        // The longest list: T of its spare slot and of a slot past it.
        {"liste_pleine",
         {mots +
          "VARTABLE(R, 255)\nVARTABLE(T, 300, 1, 1, b)\nVARTABLE(T, 255, 2, 0, c)\nVARTABLE(T, 254, 3, 0, "
          "d)\n"
          "VARTABLE(F, 2, f2$)\nVARTABLE(F, 3, f3$)\nVARTABLE(T, 255, 1, 1, e)\nVARTABLE(T, 255, 4, 0, f)\n"
          "VARTABLE(F, 4, f4$)\n" +
          relire}},
        {"autre_separateur",
         {"VARTABLE(C, 1, 0, 3)\nVARTABLE(K, 1, 0,un)\nVARTABLE(K, 1, 1,deux)\nVARTABLE(K, 1, 2,trois)\n"
          "VARTABLE(R, 4)\nVARTABLE(X, 0,un-deux|trois)\n" +
          relire}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
}

// A variable of the statements that holds another kind by the run than it
// did when compiled: the statement goes to the bytes, which read it as
// they do.
TEST_F(DifferentielStockage, VariableDUnAutreGenre)
{
    essaisregards::autresgenres({"STACK(G, 0, n)",
                                 "STACK(G, n, 1)",
                                 "STACK(H, 0, n)",
                                 "STACK(H, n, v)",
                                 "STACK(I, n)",
                                 "STACK(O, n)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(H, 0, 1, n)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(H, n, 1, 2)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(I, 0, 1, n)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(I, 0, n, v)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(H, 0, (n + 1) * 2, 5)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(H, 0, 1, n * 2 + 1)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(I, 0, FIX(n / 2), v)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(I, 0, n + 1, v)",
                                 "STACK(B, n)",
                                 "STACK(C, n)",
                                 "STACK(D, n)",
                                 "STACK(E, n)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(B, n, v)",
                                 "VARTABLE(C, 0, 0, 3)\nVARTABLE(B, 0, n)",
                                 "VARTABLE(R, 3)\nVARTABLE(S, n)",
                                 "VARTABLE(C, n, 0, 3)",
                                 "VARTABLE(C, 1, 0, n)",
                                 "VARTABLE(R, 3)\nVARTABLE(T, n, 1, 1, v)",
                                 "VARTABLE(R, 3)\nVARTABLE(T, 0, 1, 1, n)",
                                 "VARTABLE(R, 3)\nVARTABLE(V, n, 1)",
                                 "VARTABLE(R, 3)\nVARTABLE(X, n, a)",
                                 "VARTABLE(R, 3)\nn$(X,b)\nVARTABLE(X, 0, n$)",
                                 "VARTABLE(C, 0, 0, 80)\nVARTABLE(E, n, 0, 0, a$, v)",
                                 "VARTABLE(C, 0, 0, 80)\nVARTABLE(E, 0, n, 0, a$, v)",
                                 "VARTABLE(C, 0, 0, 80)\nVARTABLE(E, 0, 0, n, a$, v)",
                                 "VARTABLE(C, 0, 0, 80)\nVARTABLE(P, 0, 0, n, a$, v)",
                                 "VARTABLE(C, 0, 0, 80)\nVARTABLE(E, 0, 0, 0, a$, n)"});
}

// VARTABLE E and P over tables of more records than a search scans
// straight, searched often enough to be indexed, between writes of every
// road (K, L, C, H, T, string operations Y and Z): the same state on both
// paths; then bounds, a NaN and -0 among the numbers, a text of no record.
TEST_F(DifferentielStockage, RecherchesDansLesGrandesTables)
{
    const std::string remplir = "VARTABLE(C, 1, 0, 100)\ni = 0\nLOOP(G, 0)\nt$(T, MOD(i * 7, 31))\n"
                                "VARTABLE(K, 1, i, t$)\nENDLOOP(F, 99, 1, i)\n";
    const std::string chercher = "u$(T, MOD(j * 5, 33))\nVARTABLE(E, 1, 0, MOD(j * 3, 100), u$, p)\n"
                                 "VARTABLE(P, 1, 0, MOD(j, 7), u$, q)\ns = s + p + 3 * q\n";
    const CasDifferentiel cas[] = {
        {"k_l_c_h",
         {remplir + "j = 0\ns = 0\nLOOP(G, 0)\n" + chercher + "VARTABLE(K, 1, MOD(j * 13, 100), u$)\n" +
          chercher + "VARTABLE(L, 1, MOD(j * 11, 100), u$)\nVARTABLE(C, 1, 1, 95 + MOD(j, 10))\n" + chercher +
          "VARTABLE(H, 1, MOD(j * 17, 100), MOD(j, 31))\n" + chercher + "ENDLOOP(F, 80, 1, j)\n"}},
        {"chaines",
         {remplir + "j = 0\ns = 0\nLOOP(G, 0)\n" + chercher +
          "w$(T, MOD(j * 3, 31))\nw$(Z, 1, MOD(j * 19, 100), 1)\n" + chercher +
          "IF(J, MOD(j, 10) = 0)\nw$(X,1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24)\n"
          "w$(J,|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24)\n"
          "w$(J,|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24)\n"
          "w$(J,|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28)\n"
          "w$(Y, 1, 1, n)\nENDIF(A)\n" +
          chercher + "ENDLOOP(F, 80, 1, j)\n"}},
        {"casiers",
         {remplir + "VARTABLE(R, 4)\nj = 0\ns = 0\nLOOP(G, 0)\n" + chercher +
          "VARTABLE(T, 2, 1, 1, v)\nVARTABLE(K, 1, MOD(j * 7, 100), x)\n" + chercher +
          "VARTABLE(T, 2, 1, 0, v)\n" + chercher + "ENDLOOP(F, 60, 1, j)\n"}},
        {"bornes",
         {remplir + "j = 0\ns = 0\nLOOP(G, 0)\n" + chercher +
          "ENDLOOP(F, 60, 1, j)\nz = 0\nu$(X,3)\n"
          "VARTABLE(E, 1, 0, 0 / 0, u$, a)\nVARTABLE(E, 1, 0, -z, u$, b)\nVARTABLE(E, 1, 0, 70000, u$, c)\n"
          "VARTABLE(E, 1, 0, 99, u$, d)\nVARTABLE(E, 1, 0, 100, u$, e)\nVARTABLE(E, 1, 0, -5, u$, f)\n"
          "VARTABLE(C, 9, 0, 3)\nVARTABLE(K, 9, 1, u$)\nVARTABLE(E, 12, 0, 0, u$, g)\nVARTABLE(E, -1, 0, 0, "
          "u$, h)\nVARTABLE(E, 0 / 0, 0, 0, u$, k)\n"
          "VARTABLE(E, 1, 0 / 0, 0, u$, l)\nVARTABLE(E, 1, 1, 0, u$, m)\nVARTABLE(E, 1, 2.5, 0, u$, o)\n"
          "VARTABLE(P, 1, 0 / 0, 3, u$, r)\nVARTABLE(P, 1, 4, 0 / 0, u$, t)\nVARTABLE(P, 1, 9, 2, u$, w)\n"
          "u$(X,rien)\nVARTABLE(E, 1, 0, 0, u$, x)\nu$(X)\nVARTABLE(E, 1, 0, 0, u$, y)\n"}},
    };
    comparerviderstockages(std::begin(cas), std::end(cas));
}

// The watch falls on every statement of a loop of searches and writes of a
// table of more records than a search scans straight (the watch comes every
// 0x10000 statements: the loop runs just past that): the same statement and
// the same state on both paths.
TEST_F(DifferentielStockage, SurveillanceSurLesRecherches)
{
    essaisinstr::veilleschaqueenonce(
        "VARTABLE(C, 1, 0, 80)\ni = 0\nLOOP(G, 0)\nt$(T, MOD(i * 7, 31))\nVARTABLE(K, 1, i, t$)\n"
        "ENDLOOP(F, 79, 1, i)\n",
        "i = 1\nLOOP(G, 1)\nu$(T, MOD(i * 5, 33))\nVARTABLE(E, 1, 0, MOD(i, 80), u$, p)\ns = s + p\n"
        "VARTABLE(K, 1, MOD(i * 13, 80), u$)\nVARTABLE(C, 1, 1, 78 + MOD(i, 4))\nENDLOOP(F, 20000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && (e.lettre == 'E' || e.lettre == 'C');
        },
        3);
}

// The watch falls on every statement of a loop of pushes, pops, record
// writes and reads in turn (the statements before the loop shift it): it
// sees the same statement and the same state on both paths.
TEST_F(DifferentielStockage, SurveillanceSurChaqueEnonce)
{
    // The six letters of the loop (STACK G, G, H, VARTABLE I, H, STACK I)
    // are run from their decoded form, as LOOP G is.
    essaisinstr::veilleschaqueenonce(
        "VARTABLE(C, 2, 0, 10)\n",
        "i = 1\nLOOP(G, 1)\nSTACK(G, 0, i * 2)\nSTACK(G, 1, i)\nSTACK(H, 0, v)\ns = s + v\n"
        "VARTABLE(I, 2, MOD(i, 12), w)\nVARTABLE(H, 2, MOD(i, 12), w + v)\nSTACK(I, c)\n"
        "ENDLOOP(F, 70000, 1, i)\n"
        "STACK(B, n)\nVARTABLE(F, 2, t$)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   (e.lettre == 'G' || e.lettre == 'H' || e.lettre == 'I');
        },
        6);
}

TEST_F(DifferentielStockage, SurveillanceSurLesConditionsEtLaPile)
{
    // CONDITION C, G and A and STACK I (and the STACK G before them)
    // between assignments that read what they wrote, an IF over one of
    // them: the watch on each statement.
    essaisinstr::veilleschaqueenonce(
        "STACK(G, 0, 3)\n",
        "i = 1\nLOOP(G, 1)\nx = MOD(i * 13, 40) - 10\nCONDITION(C, x, 5, 20, 20, x, y)\n"
        "CONDITION(G, x, 4, 5, 0, x, 1, 15, 1, 0, f)\nSTACK(I, c)\nCONDITION(A, g, x > 0, MOD(i, 3) = 0)\n"
        "IF(C, g > 0)\ns = s + y * c\nENDIF(A)\nt = t + f\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   (e.lettre == 'A' || e.lettre == 'C' || e.lettre == 'G' || e.lettre == 'I');
        },
        5);
}

TEST_F(DifferentielStockage, SurveillanceSurLesNombresEntreLesConditions)
{
    // CONDITION A of numbers between its place and its last one that name
    // places or not (a variable, an expression), C and G of an expression
    // among plain numbers: the watch on each statement.
    essaisinstr::veilleschaqueenonce(
        "",
        "i = 1\nLOOP(G, 1)\nx = MOD(i * 13, 40) - 10\nCONDITION(C, x + 1, 5, 20, 20, x, y)\n"
        "CONDITION(A, g, x > 0, y, 2 * 3, MOD(i, 3) = 0)\nCONDITION(G, 1, 0, 2, 0, y * 2, 1, 15, 1, 0, f)\n"
        "CONDITION(A, h, y, x, 1)\ns = s + y * g + h\nt = t + f\nENDLOOP(F, 70000, 1, i)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   (e.lettre == 'A' || e.lettre == 'C' || e.lettre == 'G');
        },
        4);
}

// The STACK statements of scripts 10 and 20 that the passes of their loop
// make as calls at each pass (Mouvement::appeler).
int pilesdespasses()
{
    int n = 0;
    for (const int script : {10, 20}) {
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
        if (!f)
            continue;
        for (std::size_t c = 0; c < f->corps.size(); ++c) {
            const Vexo::Corps& corps = f->corps[c];
            const std::size_t fin =
                c + 1 < f->corps.size() ? f->corps[c + 1].mouvements : f->mouvements.size();
            for (std::size_t k = corps.mouvements; k < fin; ++k) {
                const Vexo::MouvementCorps& g = f->mouvements[k];
                const Vexo::Enonce& e = f->enonces[f->etapes[corps.premiere + g.etape].enonce];
                n += g.sorte == Vexo::Mouvement::appeler && e.code == Module1::octetinstr(Vexo::Instr::STACK);
            }
        }
    }
    return n;
}

// The loops closed by ENDLOOP A or ENDLOOP F of literal numbers, holding a
// value the moves work out, whose only statements the passes would stop
// before are STACK B, G, H and I of
// plain numbers (G and H of a literal mode that leaves the top of the
// list) into named variables or locals, in no branch: the passes make them
// at each pass, as the run loop runs them. Pushes up to the capacity and on
// a full list (the growth by 10: the passes stop before it, the run loop
// runs it), with no capacity, pops from an empty list, literal modes that
// truncate to 0, numbers and places that are locals, minus signs, NaN and
// -0; loops the passes leave to the run loop as before (a mode of 1, a
// variable's mode, a worked-out number, a push in a branch, another letter
// among them, or a loop of nothing but them and plain assignments, which
// the passes would run no faster); the destination and the number given every other kind
// before the run; and the watch falling on each statement of such a loop.
TEST_F(DifferentielStockage, PilesFaitesParLesPasses)
{
    const CasBoucle cas[] = {
        {"empilements",
         {"STACK(A, 25)\ni = 0\nz = 0\nm = -z\nLOOP(A, 40)\ni = i + 1\nq = MOD(i * 7, 11)\nSTACK(G, 0, i)\n"
          "STACK(G, -0.5, -i)\n"
          "STACK(G, 0.9, m)\nENDLOOP(A)\nLOOP(A, 3)\nSTACK(G, 0, 0 / 0)\nSTACK(B, c)\nENDLOOP(A)\n"},
         3},
        {"depilements",
         {"STACK(A, 40)\ni = 0\nLOOP(A, 30)\ni = i + 1\nSTACK(G, 0, i * 1.5)\nENDLOOP(A)\nLOOP(A, 36)\n"
          "STACK(H, 0, x)\ns = s + x\nSTACK(I, n)\nSTACK(B, c)\nt = MOD(t + n * c, 1000)\nENDLOOP(A)\n"},
         3},
        {"sans_capacite",
         {"LOOP(A, 14)\nSTACK(H, 0, a)\nSTACK(I, n)\nSTACK(G, 0, n)\ns = MOD(s + a * 3, 97) + "
          "n\nENDLOOP(A)\n"},
         3},
        {"fin_de_f",
         {"STACK(A, 64)\nk = 0\nLOOP(G, 1)\nSTACK(G, 0, k)\nSTACK(I, n)\nIF(C, n > 20)\nSTACK(H, 0, v)\n"
          "ENDIF(A)\ns = s + v + n\nENDLOOP(F, 30, 1, k)\nk = 0\nLOOP(G, 1)\nSTACK(G, 0, k)\nSTACK(I, n)\n"
          "STACK(H, 0, v)\ns = MOD(s + v * n, 1000)\nENDLOOP(F, 9, 2, k)\n"},
         3},
        {"locales",
         {"STACK(A, 20)\nCALL(A, 20, 0, 2.5, -0)\n",
          "LOOP(A, 12)\nV1 = V1 + V2\nSTACK(G, 0, -V1)\nSTACK(G, 0, V3)\nSTACK(H, 0, V4)\nSTACK(I, V5)\n"
          "STACK(B, V6)\nV7 = MOD(V7 + V4 * V5, 1000)\nENDLOOP(A)\nx = V7 + V6\nENDSUB(A)\n"},
         5},
        {"laisses_au_run",
         {"STACK(A, 20)\ni = 0\nm = 0\nLOOP(A, 8)\ni = i + 1\nSTACK(G, 1, i)\nENDLOOP(A)\nLOOP(A, 8)\n"
          "STACK(G, m, i)\nENDLOOP(A)\nLOOP(A, 8)\nSTACK(G, 0, i + 1)\nENDLOOP(A)\nLOOP(A, 8)\ni = i + 1\n"
          "IF(C, MOD(i, 2) = 0)\nSTACK(G, 0, i)\nENDIF(A)\nSTACK(I, n)\nENDLOOP(A)\nLOOP(A, 8)\n"
          "STACK(G, 0, i)\nSTACK(J, 0, 1, a)\nENDLOOP(A)\nLOOP(A, 8)\nSTACK(H, 1, a)\ns = s + a\nENDLOOP(A)\n"
          "LOOP(A, 8)\nSTACK(H, 0, a)\ns = s + a\nSTACK(I, n)\nENDLOOP(A)\n"},
         0},
    };
    for (const CasBoucle& c : cas) {
        for (const char* nom : {static_cast<const char*>(nullptr), "s", "n", "i", "x", "m"}) {
            for (const uint8_t genre : {3, 8}) {
                if (!nom && genre != 3)
                    continue;
                int compile = -1;
                int appels = -1;
                std::vector<std::string> scripts = c.scripts;
                scripts[0] += relirenombrespile;
                const std::string d = essais::deuxchemins([&] {
                    compile = essais::compiler(scripts);
                    viderstockages();
                    if (nom && Vexo::cherchervariable(nom) >= 0)
                        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable(nom)) + 10, genre);
                    essais::remettreadepart();
                    Vexo::executer(10, 1);
                    appels = pilesdespasses();
                });
                EXPECT_EQ(d, "") << c.nom << " " << (nom ? nom : "") << " " << static_cast<int>(genre);
                EXPECT_EQ(compile, 0) << c.nom;
                if (!nom) {
                    EXPECT_EQ(appels, c.boucles) << c.nom;
                }
            }
        }
    }
    essaisinstr::veilleschaqueenonce(
        "STACK(A, 30)\n",
        "x = 1\ni = 1\nLOOP(A, 40000)\nx = MOD(x * 75 + 74, 65537)\nSTACK(G, 0, x)\nSTACK(I, n)\n"
        "STACK(H, 0, v)\nSTACK(G, 0, i)\nSTACK(B, c)\nSTACK(H, 0, w)\ni = i + 1\ns = s + v + w + n + c\n"
        "ENDLOOP(A)\n",
        viderstockages,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && e.code == Module1::octetinstr(Vexo::Instr::STACK);
        },
        6);
}

} // namespace
