// CONDITION A, C and G whose numbers are literals, locals, named variables
// and MOD of one of them by a literal, their place a named variable or a
// local, run by their marked routines: the same state after every statement
// as from the bytes alone, for every letter and every kind of number, the
// values fractional, negative, NaN, infinite and past the whole numbers of
// 32 bits, kinds that change under them, and the watch falling on each
// statement of a loop of them.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisregards.h"

namespace
{

using essaisregards::deuxchemins;

class ConditionsMarquees : public essaisregards::EssaiRegarde
{
};

// The CONDITION statements of script `script` in the last run (the decoded
// one) that their marked routines ran (Enonce::court 1), and those looked
// at and left to the checked routines (2).
long parmarque(int script, uint8_t marque)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    if (f == nullptr)
        return -1;
    return std::count_if(f->enonces.begin(), f->enonces.end(), [&](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::lettredecodee &&
               e.code == static_cast<uint8_t>(Vexo::Instr::CONDITION) && e.court == marque;
    });
}

// x and y, which the statements read, and the values they are given in turn.
const char* const valeursmarquees[] = {"-7",         "0",          "3",           "2.5",
                                       "-2.5",       "0 / 0",      "1 / 0",       "-1 / 0",
                                       "2147483647", "2147483648", "-2147483649", "4294967296"};

// Each program run with every pair of values in x and y: the same state on
// both paths after every statement, and `nombre` statements of script 10
// and 20 run by the marked routines (`autres` left to the checked ones).
void comparermarquees(const std::vector<std::string>& scripts, long nombre, long autres = 0,
                      std::vector<std::string> choisies = {std::begin(valeursmarquees),
                                                           std::end(valeursmarquees)})
{
    for (const std::string& gauche : choisies) {
        for (const std::string& droite : choisies) {
            int compile = -1;
            std::vector<std::string> s = scripts;
            s[0] = "x = " + gauche + "\ny = " + droite + "\n" + s[0];
            EXPECT_EQ(deuxchemins(s, compile), "") << gauche << " " << droite << "\n" << scripts[0];
            EXPECT_EQ(compile, 0);
            const bool bloc = s.size() > 1;
            EXPECT_EQ(parmarque(10, 1) + (bloc ? parmarque(20, 1) : 0), nombre) << scripts[0];
            EXPECT_EQ(parmarque(10, 2) + (bloc ? parmarque(20, 2) : 0), autres) << scripts[0];
        }
    }
}

// Every letter with each kind of number in each of its places: literals,
// named variables with and without a minus, MOD of a variable, of a
// literal and by a negative literal, the comparison's index and the join
// read from variables, the place one of the numbers read; in the main
// script (named variables) and in a called block (its locals).
TEST_F(ConditionsMarquees, ChaqueLettreDeChaqueSorteDeNombres)
{
    const struct {
        const char* lignes; // of script 10; V1 and V2 for x and y in script 20
        long marquees;
    } cas[] = {
        {"CONDITION(C, MOD(x, 7), 0, 3, 1, 2, r)\nCONDITION(C, x, 4, y, -x, MOD(y, -3), r)\n"
         "CONDITION(C, 1, MOD(x, 6), MOD(y, 5), y, x, r)\nCONDITION(C, -y, x, MOD(17, 5), 1, 0, x)\n",
         4},
        {"CONDITION(G, x, 5, 500000, 1, MOD(x, 3), 2, 0, 10, 20, r)\n"
         "CONDITION(G, MOD(y, 4), x, 2, y, x, 0, -y, x, MOD(x, 9), r)\n"
         "CONDITION(G, 1, 2, 1, 0, x, 3, y, y, x, y)\n",
         3},
        {"CONDITION(A, r, MOD(x, 2), MOD(y, 3))\nCONDITION(A, r, x)\nCONDITION(A, r, -y, 1, x, MOD(x, 5))\n"
         "CONDITION(A, x, x, y)\nCONDITION(A, r, 0.5, MOD(2, 7))\n",
         5},
    };
    for (const auto& c : cas) {
        std::string bloc = c.lignes, lignes = c.lignes;
        for (std::size_t p; (p = bloc.find('x')) != std::string::npos;)
            bloc.replace(p, 1, "V1");
        for (std::size_t p; (p = bloc.find('y')) != std::string::npos;)
            bloc.replace(p, 1, "V2");
        for (std::size_t p; (p = bloc.find('r')) != std::string::npos;)
            bloc.replace(p, 1, "V3");
        lignes += "s = s * 3 + r\nCALL(A, 20, 1, x, y)\nt = V3\n";
        comparermarquees({lignes, "SUBROUTINE(1)\n" + bloc + "q = q * 3 + V3\nENDSUB(A)\n"}, 2 * c.marquees);
    }
}

// MOD by each whole literal that MOD takes from its steps (1, even and odd
// ones, powers of two and their multiples, both signs, the ends of the
// whole numbers' range) of numbers near every edge of the remainder: 0,
// halves rounded to even, multiples of the divisors and their neighbours,
// the ends of the range, just inside and just past them, past 32 bits,
// NaN and the infinities; each remainder chosen into the place by C and G
// (so that its value shows) and tested by A, of a named variable and of a
// called block's local, every statement run by its marked routine.
TEST_F(ConditionsMarquees, RestesAuxBornes)
{
    const char* const diviseurs[] = {
        "1",    "2",     "-2",     "3",         "6",          "7",           "1000",       "-1000",
        "1024", "-1024", "196608", "999999999", "2147483647", "-2147483647", "1073741824", "-2147483648"};
    // clang-format off
    const char* const nombres[] = {
        "0", "-0.5", "0.5", "1.5", "2.5", "-1", "1", "3", "7", "12", "49", "-3000", "3000", "1000", "-1000",
        "1024", "-1024", "65536", "196608", "-196608", "393216", "999999999", "1999999998", "1073741824",
        "-1073741824", "2147483647", "2147483647.49", "2147483647.5", "2147483648", "2147484648",
        "-2147483647", "-2147483648", "-2147483648.5", "-2147483648.6", "-2147483649", "4294968296",
        "-4294967296", "10000000000", "0 / 0", "1 / 0", "-1 / 0"};
    // clang-format on
    for (const char* d : diviseurs) {
        const std::string reste = std::string("MOD(x, ") + d + ")", local = std::string("MOD(V1, ") + d + ")";
        std::string appelant;
        for (const char* n : nombres)
            appelant += std::string("x = ") + n + "\nCONDITION(C, 1, 0, 2, " + reste + ", -5, r)\n" +
                        "CONDITION(G, 0, 0, 1, 1, " + reste + ", 3, 0.5, " + reste + ", -5, w)\n" +
                        "CONDITION(A, a, " + reste + ")\nCALL(A, 20, 1, " + n + ")\n";
        const std::string bloc = "SUBROUTINE(1)\nCONDITION(C, 1, 0, 2, " + local +
                                 ", -5, V2)\nCONDITION(A, V3, 1, " + local + ")\nq = V2 + V3\nENDSUB(A)\n";
        int compile = -1;
        EXPECT_EQ(deuxchemins({appelant, bloc}, compile), "") << d;
        EXPECT_EQ(compile, 0);
        EXPECT_EQ(parmarque(10, 1), 3 * static_cast<long>(std::size(nombres))) << d;
        EXPECT_EQ(parmarque(20, 1), 2) << d;
    }
}

// Statements of the same letters that their marked routines do not take
// (another shape of expression, an element among the numbers or as the
// place, MOD of an expression or by a variable), beside marked ones: each
// left to the checked routine, the same state.
TEST_F(ConditionsMarquees, LesAutresFormesRestentAuxRoutinesVerifiees)
{
    comparermarquees(
        {"TABLE(A, u, 3)\nu[1] = 4\nCONDITION(C, MOD(x, 7), 0, 3, 1, 2, r)\n"
         "CONDITION(C, x + 1, 0, 3, 1, 2, r)\nCONDITION(C, MOD(x + 1, 7), 0, 3, 1, 2, r)\n"
         "CONDITION(C, MOD(x, y), 0, 3, 1, 2, r)\nCONDITION(G, x, 5, 9, 1, u[1], 2, 0, 10, 20, r)\n"
         "CONDITION(A, u[2], MOD(x, 2), y)\nCONDITION(A, r, MOD(x, 2), y > 1)\n"
         "CONDITION(A, r, MOD(x, 2), y)\n"},
        2, 4, {"-7", "3", "2.5", "0 / 0", "2147483648"});
}

// The kind of a variable the marked statements read or write changed
// before they run (a number, an array of numbers, of texts, a text): the
// statement goes to the bytes with nothing done, as the bytes leave it.
TEST_F(ConditionsMarquees, UnNombreOuLaPlaceDUnAutreGenre)
{
    essaisregards::autresgenres(
        {"CONDITION(C, MOD(n, 7), 0, 3, 1, 2, r)", "CONDITION(C, k, 0, 3, n, 2, r)",
         "CONDITION(C, MOD(k, 7), 0, 3, 1, 2, n)", "CONDITION(G, n, 5, 9, 1, MOD(k, 3), 2, 0, 10, 20, r)",
         "CONDITION(G, k, 5, 9, 1, MOD(n, 3), 2, 0, 10, 20, r)", "CONDITION(G, 1, 2, 1, 0, k, 3, k, 1, 2, n)",
         "CONDITION(A, r, MOD(n, 2), MOD(k, 3))", "CONDITION(A, r, MOD(k, 2), n)",
         "CONDITION(A, n, MOD(k, 2), 1)"});
}

// Marked statements right after an array element was read (which leaves
// its array in the evaluator's variables, which the MOD they read clears);
// and their place, a named variable whose mark says that it holds no
// number, or one, its value -4 kept behind: the value written gets the
// mark, and valnum the value read before.
TEST_F(ConditionsMarquees, ApresUnElementEtLaMarqueDeLaPlace)
{
    comparermarquees({"TABLE(A, u, 3)\nu[1] = 5\nw = u[1]\nCONDITION(C, MOD(x, 7), 0, 3, 1, 2, r)\n"
                      "w = u[2]\nCONDITION(G, x, 5, 9, 1, MOD(x, 3), 2, 0, 10, 20, r)\nw = u[1]\n"
                      "CONDITION(A, r, MOD(x, 2), 1)\nw = u[1]\nCONDITION(C, 1, 0, 3, 1, 2, r)\n"},
                     4, 0, {"-7", "3", "0 / 0"});
    for (const char* enonce :
         {"CONDITION(C, MOD(k, 7), 0, 3, 1, 2, r)\n",
          "CONDITION(G, k, 5, 9, 1, MOD(k, 3), 2, 0, 10, 20, r)\n", "CONDITION(A, r, MOD(k, 2), 1)\n"}) {
        for (const uint8_t marque : {0, 1, 0xF1}) {
            int compile = -1;
            EXPECT_EQ(deuxchemins({std::string("k = 3\n") + enonce + "s = r\n"}, compile,
                                  [&] {
                                      const int32_t a = Vexo::adressevariable(Vexo::cherchervariable("r"));
                                      Vexo::ecrireoctet(a + 11, marque);
                                      Vexo::poserreel(a + 12, -4);
                                  }),
                      "")
                << enonce << static_cast<int>(marque);
            EXPECT_EQ(compile, 0);
            EXPECT_EQ(parmarque(10, 1), 1) << enonce;
        }
    }
}

// The kind of w, which marked statements read or write, changed by MEM(3)
// in the third pass of a loop (a text, an array of numbers or of texts, a
// number): from then on each of them goes to the bytes, as the bytes leave
// it (the mark is of the statement's shape; the kinds are checked at each
// run).
TEST_F(ConditionsMarquees, UnGenreQuiChangeEntreDeuxPassages)
{
    const std::string source =
        "w = 4\nLOOP(A, 6)\nk = k + 1\nq = MEM(k) + q\n"
        "CONDITION(C, MOD(w, 7), 0, 3, 1, 2, r)\nCONDITION(A, v, MOD(k, 2), w)\n"
        "CONDITION(G, k, 5, 9, 1, MOD(k, 3), 2, 0, 10, 20, w)\ns = s + r + v\nENDLOOP(A)\n";
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memchangegenre);
    for (const uint8_t genre : {5, 8, 9, 3}) {
        essais::genrenouveau = genre;
        int compile = -1;
        EXPECT_EQ(deuxchemins({source}, compile), "") << static_cast<int>(genre);
        EXPECT_EQ(compile, 0);
        EXPECT_EQ(parmarque(10, 1), 3) << static_cast<int>(genre);
    }
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
}

class SurveillanceConditions : public essais::EssaiSurveilleHote<3, true>
{
};

// The watch falls on each statement of a loop of marked statements in
// turn: the same statement and state on both paths.
TEST_F(SurveillanceConditions, SurChaqueEnonce)
{
    surveillerchaqueenonce({"i = 1\nLOOP(G, 1)\nCONDITION(C, MOD(i, 7), 0, 3, 1, 2, v)\n"
                            "CONDITION(G, i, 5, 500000, 1, MOD(i, 3), 2, 0, 10, 20, w)\n"
                            "CONDITION(A, x, MOD(i, 2), MOD(i, 3))\ns = s + v + w + x\n"
                            "ENDLOOP(F, 300000, 1, i)\n"},
                           6);
}

} // namespace
