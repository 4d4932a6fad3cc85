// Loops that hold a handler's letters of numbers, or commands in a branch
// of an IF, run pass after pass from the decoded forms (the passes stop
// before such a command), change nothing a program observes: each program runs
// once from the bytes alone and once from the decoded forms, and both runs
// leave the same state (the engine memory, the decoder's variables, the
// numbers handed to the letters, the grid the letters write), down to what
// the watch sees on every statement.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/essaisgrille.h"
#include "script/interpreter/vexo_interne.h"

namespace
{

// A stand-in for a drawing handler on a grid of 64 cells: H reads three
// numbers (truncated) and gives a cell back, I reads four (truncated when
// `itronquepasses`) and writes one. `incident` makes the n-th I set a status, or
// the n-th H install another handler (over the letters' or over LOOP's),
// install I again with the other truncation, change the kind of the
// variable w, or make the window's turn due at the next IF G.
enum class Incident { aucun, statut, autrehandler, autreboucle, autretroncature, genre, tour };
Incident incident = Incident::aucun;
int appelsH = 0, appelsI = 0;
essaisgrille::Grille grillepasses{};
bool itronquepasses = false;

void essaipixels();
double& cellulepasses()
{
    return essaisgrille::cellule(grillepasses);
}
double ecrirecellulepasses()
{
    // (a status from a letter with no result: a result would still be
    // written by the letter and not by its handler)
    if (++appelsI == 41 && incident == Incident::statut)
        Vexo::etatexec = 9;
    cellulepasses() = Vexo::tabargs[3];
    return 0;
}
void installerI()
{
    Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                 {essaipixels, 'I', 4, itronquepasses, false, ecrirecellulepasses});
}
double lirecellulepasses()
{
    if (++appelsH == 37) {
        switch (incident) {
        case Incident::aucun:
        case Incident::statut:
            break;
        case Incident::autrehandler:
            Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, essais::autrehandler);
            break;
        case Incident::autreboucle:
            Vexo::installerhandler(Vexo::Instr::LOOP, essais::autrehandler);
            break;
        case Incident::autretroncature:
            itronquepasses = !itronquepasses;
            installerI();
            break;
        case Incident::genre:
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, 5);
            break;
        case Incident::tour:
            Vexo::derniercession = -5;
            break;
        }
    }
    return cellulepasses() * 2 + 1;
}
void essaipixels()
{
    essaisgrille::lettres<&itronquepasses, lirecellulepasses, ecrirecellulepasses>();
}

class DifferentielPasses : public essais::EssaiSurveille<3, true>
{
public:
    void SetUp() override
    {
        Vexo::fixerhotemoteur(&hote);
        installer();
    }
    void TearDown() override
    {
        regarder = nullptr;
        incident = Incident::aucun;
        itronquepasses = false;
        installer();
        Vexo::fixerhotemoteur(nullptr);
        Vexo::activerdecodage(true);
    }
    static void installer()
    {
        Vexo::installerhandler(Vexo::Instr::LOOP, Vexo::execloop);
        Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, essaipixels);
        Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                     {essaipixels, 'H', 3, true, true, lirecellulepasses});
        installerI();
    }
    // Compiles the scripts and runs script 10 from a known state.
    static void lancer(const std::vector<std::string>& scripts, bool tronque)
    {
        itronquepasses = tronque;
        installer();
        ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
        surveillances = 0;
        appelsH = appelsI = 0;
        grillepasses.fill(0);
        essais::remettreadepart();
        Vexo::executer(10, 1);
        // What the other handler left installed, for the next run.
        itronquepasses = tronque;
        installer();
    }
    // What the run leaves beyond the engine's own state.
    // Each program (its scripts) with the watch on each statement of its
    // first script in turn (0 to 7 statements put before them shift it):
    // the values the watch sees the same on both paths, twice at least.
    static void surveillerdecales(std::span<const std::vector<std::string>> programmes)
    {
        static std::vector<std::string> vus;
        regarder = [] { vus.push_back(essais::valeursenligne()); };
        for (const auto& scripts : programmes)
            for (int decalage = 0; decalage < 8; ++decalage) {
                std::vector<std::string> s = scripts;
                for (int k = 0; k < decalage; ++k)
                    s[0] = "z = z + 1\n" + s[0];
                std::vector<std::string> chemins[2];
                for (int chemin = 0; chemin < 2; ++chemin) {
                    Vexo::activerdecodage(chemin == 1);
                    vus.clear();
                    lancer(s, false);
                    chemins[chemin] = vus;
                }
                EXPECT_GE(chemins[0].size(), 2u);
                EXPECT_EQ(chemins[0], chemins[1]) << decalage << " " << scripts[0];
            }
        regarder = nullptr;
    }
    static void noter(essais::Instantane& i)
    {
        for (std::size_t k = 0; k < grillepasses.size(); ++k)
            i.noter("grille" + std::to_string(k), grillepasses[k]);
        i.noter("appels", std::to_string(appelsH) + "/" + std::to_string(appelsI));
        // (whether the window had its turn since the incident made it due)
        i.noter("tour", std::string(Vexo::derniercession == -5 ? "du" : "pris"));
    }
};

// The pixel loop's shape and others: numbers of every kind (literals,
// variables and locals with and without a minus, expressions, fractional and
// negative values, huge ones), results into variables and locals, loops
// closed by every ENDLOOP the passes run, IF and EXITLOOP beside the
// letters, a variable whose kind changes in the loop, each with I keeping
// its numbers whole and truncating them (an operand that reads an element:
// script/instructions/differentiel_passes_test.cpp).
TEST_F(DifferentielPasses, BouclesQuiTiennentDesLettres)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool passes; // the loop is one the passes run
    };
    const std::string pixel = "PICTUREBUFFER(H, 0, x, y, c)\nPICTUREBUFFER(I, 0, x, y, c + 1)\n";
    const Cas cas[] = {
        {"pixels",
         {"y = 1\nLOOP(A, 6)\nx = 1\nLOOP(A, 9)\n" + pixel +
          "x = x + 1\nENDLOOP(A)\ny = y + 1\nENDLOOP(A)\n"},
         true},
        {"fractionnaires et negatifs",
         {"y = -2.5\nLOOP(A, 40)\n" + pixel +
          "PICTUREBUFFER(I, -0.5, -y, y * 0.7, -c / 3)\ny = y + 0.35\n"
          "ENDLOOP(A)\n"},
         true},
        {"grands nombres",
         {"y = 1E15\nLOOP(A, 12)\nPICTUREBUFFER(I, y, -y, 2, y * 1E300)\nPICTUREBUFFER(H, y, 1, -y, c)\n"
          "y = y * -37\nENDLOOP(A)\n"},
         true},
        {"locales",
         {"CALL(A, 20, 2, 3)\n",
          "LOOP(A, 30)\nPICTUREBUFFER(H, V1, -V2, 1, V5)\nPICTUREBUFFER(I, 0, V5 - V1, V2, -V5)\n"
          "V2 = V2 + 1\nENDLOOP(A)\nENDSUB(A)\n"},
         true},
        {"ENDLOOP F",
         {"LOOP(G, 1)\nPICTUREBUFFER(I, 0, i, 1, i * 2)\nPICTUREBUFFER(H, 0, i, 1, c)\nENDLOOP(F, 25, 1, "
          "i)\n"},
         true},
        {"ENDLOOP F calculee",
         {"n = 30\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nPICTUREBUFFER(I, 0, i, 2, c)\n"
          "ENDLOOP(F, n - 2, n / 10, i)\n"},
         true},
        {"ENDLOOP D",
         {"k = 0\nLOOP(D)\nk = k + 1\nPICTUREBUFFER(H, 0, k, 2, c)\nPICTUREBUFFER(I, 1, k, 2, c + k)\n"
          "ENDLOOP(D, 1, k < 33)\n"},
         true},
        {"IF et EXITLOOP",
         {"x = 0\nLOOP(A, 50)\nx = x + 1\nPICTUREBUFFER(H, 0, x, 0, c)\nIF(C, x > "
          "20)\nEXITLOOP(A)\nENDIF(A)\n"
          "PICTUREBUFFER(I, 0, x, 0, x)\nENDLOOP(A)\nq = c\n"},
         true},
        {"fonctions",
         {"y = 2\nLOOP(A, 30)\nPICTUREBUFFER(H, ABS(y - 5), MOD(y, 7), -MAX(y, 3), c)\n"
          "PICTUREBUFFER(I, 0, MIN(c, 9), ABS(3 - y), SGN(c - 4))\ny = y + 1\nENDLOOP(A)\n"},
         true},
        {"resultat dans une variable lue ensuite",
         {"LOOP(A, 20)\nPICTUREBUFFER(H, 0, c, 1, c)\nPICTUREBUFFER(I, 0, c, 1, c)\nENDLOOP(A)\n"},
         true},
        {"appels sous condition",
         {"LOOP(G, 1)\nPICTUREBUFFER(I, 0, i, 1, i * 3)\nPICTUREBUFFER(H, 0, i, 1, c)\n"
          "CALL(D, 0, MOD(c, 3), 0, 20, 1, c)\nCALL(F, 1, 20, 2, i > 4, MOD(c, 2))\nENDLOOP(F, 25, 1, i)\n",
          "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nb = b + c\nENDSUB(A)\n"},
         true},
        {"appels du script en cours sous condition",
         {"CALL(A, 20, 1)\n",
          "SUBROUTINE(1)\nLOOP(G, 1)\nPICTUREBUFFER(I, 0, i, 1, i * 3)\nPICTUREBUFFER(H, 0, i, 1, c)\n"
          "CALL(E, 0, MOD(c, 3), 0, 2, c)\nCALL(G, 1, 3, i > 4, MOD(c, 2))\nENDLOOP(F, 25, 1, i)\nENDSUB(A)\n"
          "SUBROUTINE(2)\na = a + V1\nENDSUB(A)\nSUBROUTINE(3)\nb = b + c\nENDSUB(A)\n"},
         true},
    };
    for (const Cas& c : cas)
        for (const bool tronque : {false, true}) {
            bool passes = false;
            const std::string d = essais::deuxchemins(
                [&] {
                    lancer(c.scripts, tronque);
                    passes = essais::enpasses();
                },
                noter);
            EXPECT_EQ(d, "") << c.nom << (tronque ? " (I truncates)" : "");
            if (c.passes) {
                EXPECT_TRUE(passes) << c.nom;
            }
        }
}

// A letter that, in the middle of the passes, sets a status, installs
// another handler over the letters' one (the next
// letters go to it), installs its sister letter again with another
// truncation, or changes the kind of a variable that the letters (and the
// loop letters) read and write: the run goes on, or stops, as statement by
// statement.
TEST_F(DifferentielPasses, LettreQuiChangeLaCourse)
{
    const std::vector<std::string> scripts = {
        "w = 2\ny = 1\nLOOP(A, 8)\nx = 1\nLOOP(A, 10)\nPICTUREBUFFER(H, 0, x, y, c)\n"
        "PICTUREBUFFER(I, 0, x + 0.5, w, c + 0.25)\nPICTUREBUFFER(H, 1, x, 1, w)\nx = x + 1\nENDLOOP(A)\n"
        "y = y + 1\nENDLOOP(A)\n"};
    for (const Incident i :
         {Incident::statut, Incident::autrehandler, Incident::autretroncature, Incident::genre}) {
        incident = i;
        const std::string d = essais::deuxchemins([&] { lancer(scripts, false); }, noter);
        EXPECT_EQ(d, "") << static_cast<int>(i);
    }
    // The loop letters that write a count into the variable whose kind
    // changes, or read it.
    const std::vector<std::string> lettres[] = {
        {"w = 2\nLOOP(A, 8)\nx = 1\nLOOP(A, 10)\nPICTUREBUFFER(H, 0, x, 1, c)\nLOOP(C, w)\nx = x + 1\n"
         "ENDLOOP(B, r)\nENDLOOP(A)\n"},
        {"w = 2\nLOOP(A, 8)\nx = 1\nLOOP(A, 10)\nPICTUREBUFFER(H, 0, x, 1, c)\nx = x + 1\n"
         "ENDLOOP(B, w)\nENDLOOP(A)\n"},
        {"w = 2\nLOOP(A, 8)\nx = 1\nLOOP(A, 1)\nPICTUREBUFFER(H, 0, x, 1, c)\nx = x + 1\nLOOP(F, w)\n"
         "ENDLOOP(E, w + 10 - x)\nENDLOOP(A)\n"},
        // (conditional calls the passes decide, which read it and whose blocks write it)
        {"w = 2\nLOOP(A, 8)\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(D, 0, MOD(i, 3), 0, 20, 1, w)\n"
         "CALL(F, 0, 20, 2, w > 1, i > 3)\nENDLOOP(F, 10, 1, i)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nw = w + 1\nENDSUB(A)\n"},
        {"w = 2\nLOOP(A, 8)\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(D, 4, i, c, 20, 1, i)\n"
         "ENDLOOP(F, 10, 1, i)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nw = w + V1\nENDSUB(A)\n"},
        // (the same of CALL E and G into the blocks of a called block's script)
        {"w = 2\nCALL(A, 20, 1)\n",
         "SUBROUTINE(1)\nLOOP(A, 8)\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(E, 0, MOD(i, 3), 0, 2, "
         "w)\n"
         "CALL(G, 0, 3, w > 1, i > 3)\nENDLOOP(F, 10, 1, i)\nENDLOOP(A)\nENDSUB(A)\n"
         "SUBROUTINE(2)\na = a + V1\nENDSUB(A)\nSUBROUTINE(3)\nw = w + 1\nENDSUB(A)\n"},
    };
    incident = Incident::genre;
    for (const auto& s : lettres) {
        bool passes = false;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer(s, false);
                passes = essais::enpasses();
            },
            noter);
        EXPECT_EQ(d, "") << s[0];
        EXPECT_TRUE(passes) << s[0];
    }
}

// The watch falls on every statement of a loop of letters in turn (the
// statements before the loop shift it): it sees the same statement and the
// same value on both paths.
TEST_F(DifferentielPasses, SurveillanceSurChaqueEnonce)
{
    static std::vector<double> vus;
    regarder = [] {
        vus.push_back(Vexo::ptrinstr);
        vus.push_back(Vexo::valnum);
        vus.push_back(Vexo::tabargs[3]);
        vus.push_back(static_cast<double>(Vexo::adrdest));
    };
    for (int decalage = 0; decalage < 7; ++decalage) {
        std::string source;
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "x = 0\nLOOP(A, 70000)\nPICTUREBUFFER(H, 0, x, 1, c)\nPICTUREBUFFER(I, 0, x, 2, c + 1)\n"
                  "PICTUREBUFFER(I, 0, c, x, 7)\nx = x + 1\nENDLOOP(A)\n";
        std::vector<double> chemins[2];
        for (int chemin = 0; chemin < 2; ++chemin) {
            Vexo::activerdecodage(chemin == 1);
            vus.clear();
            lancer({source}, true);
            chemins[chemin] = vus;
        }
        EXPECT_GE(chemins[0].size(), 8u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
}

// LOOP B among the steps of the passes: the count of the loop they run set
// from literals (0 closing it, fractional, huge), variables, locals and
// worked-out numbers, in loops closed by every ENDLOOP the passes run (the
// count of ENDLOOP F being its variable's value), at every pass or in a
// branch, beside an EXITLOOP; then a letter's routine that changes the kind
// of the variable LOOP B reads, or puts another handler in LOOP's place,
// in the middle of the passes; and the watch on each statement in turn.
TEST_F(DifferentielPasses, BouclesQuiRecomptent)
{
    const std::vector<std::string> boucles[] = {
        {"a = 0\ni = 0\nLOOP(D)\ni = i + 1\na = a + i\nLOOP(B, i < 50)\nENDLOOP(C)\nx = a\n"},
        {"LOOP(A, 100)\nk = k + 1\nIF(C, k = 5)\nLOOP(B, 20)\nENDIF(A)\nENDLOOP(A)\n"},
        {"LOOP(A, 9)\nk = k + 1\nLOOP(B, 40 - k)\nIF(C, k > 30)\nLOOP(B, 0)\nENDIF(A)\nENDLOOP(A)\n"},
        {"LOOP(A, 40)\nk = k + 1\nLOOP(B, 2.5 + k)\nIF(C, k > 20)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(A)\n"},
        {"LOOP(A, 40)\nk = k + 1\nLOOP(B, -1E300)\nIF(C, k = 25)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(C)\n"},
        {"LOOP(G, 1)\ns = s + i\nLOOP(B, i + 1.25)\nENDLOOP(F, 60, 1, i)\n"},
        {"LOOP(A, 30)\nk = k + 1\nIF(C, k = 2)\nLOOP(B, 3.5)\nENDIF(A)\nLOOP(C, c)\ns = s + c\nENDLOOP(A)\n"},
        {"n = 50\nLOOP(G, 1)\ns = s + i\nLOOP(B, i * 2)\nENDLOOP(F, n - 2, n / 25, i)\n"},
        {"j = 0\nLOOP(D)\nj = j + 1\nLOOP(B, 9 - j)\nENDLOOP(D, 1, j < 50)\n"},
        {"LOOP(A, 5)\nj = j + 1\nLOOP(B, 0)\nENDLOOP(E, 40 - j)\n"},
        {"LOOP(A, 50)\nj = j + 1\nIF(C, j = 10)\nLOOP(B, 3)\nENDIF(A)\nENDLOOP(B, r)\n"},
        {"LOOP(D)\nk = k + 1\nLOOP(B, MOD(60 - k, 61) * ABS(k - 70))\nENDLOOP(C)\n"},
        {"w = 30\nLOOP(D)\nw = w - 1\nLOOP(B, w)\nENDLOOP(C)\n"},
        {"CALL(A, 20, 4)\n", "LOOP(A, 30)\nV2 = V2 + V1\nLOOP(B, 80 - V2)\nIF(C, V2 > 70)\nLOOP(B, 0)\n"
                             "ENDIF(A)\nENDLOOP(A)\nENDSUB(A)\n"},
        {"LOOP(A, 30)\nk = k + 1\nLOOP(B, k / 0)\nIF(C, k > 20)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(A)\n"},
    };
    for (const auto& scripts : boucles) {
        bool passes = false;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer(scripts, false);
                passes = essais::enpasses();
            },
            noter);
        EXPECT_EQ(d, "") << scripts[0];
        EXPECT_TRUE(passes) << scripts[0];
    }
    const std::vector<std::string> incidents = {
        "w = 90\nLOOP(D)\nk = k + 1\nPICTUREBUFFER(H, 0, k, 1, c)\nLOOP(B, w - k)\nENDLOOP(C)\n"};
    for (const Incident i : {Incident::genre, Incident::autreboucle}) {
        incident = i;
        const std::string d = essais::deuxchemins([&] { lancer(incidents, false); }, noter);
        EXPECT_EQ(d, "") << static_cast<int>(i);
    }
    incident = Incident::aucun;
    surveillerchaqueenonce({"a = 0\ni = 0\nLOOP(D)\ni = i + 1\na = a + i\nLOOP(B, i < 300000)\nENDLOOP(C)\n",
                            "LOOP(G, 1)\ns = s + i\nLOOP(B, i + 1)\nENDLOOP(F, 500000, 1, i)\n"},
                           6);
}

// An IF of two numbers that read elements, in a loop the passes run, the
// index of one of them a variable that a letter of the loop gives another
// kind: the passes stop there, the byte path's refusal then the same.
TEST_F(DifferentielPasses, IfDElementsDontLIndiceChangeDeGenre)
{
    const std::string tables = "TABLE(A, t, 9)\nTABLE(A, u, 9)\nTABLE(A, g, 9, 9)\nw = 2\nLOOP(A, 8)\nx = 1\n"
                               "LOOP(A, 8)\nPICTUREBUFFER(H, 0, x, 1, c)\n";
    const std::string fin = "x = x + 1\nENDLOOP(A)\nENDLOOP(A)\n";
    const char* ifs[] = {
        "IF(C, t[x] = 0, u[w] < 1)\nc = c + 1\nENDIF(A)\n",
        "IF(C, g[x, w] = 0, u[x] < 1)\nc = c + 1\nENDIF(A)\n",
        "IF(E, g[w, x] > 0, t[w] < 1)\nc = c + 2\nENDIF(B)\n",
    };
    incident = Incident::genre;
    for (const char* si : ifs) {
        bool passes = false;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer({tables + si + fin}, false);
                passes = essais::enpasses();
            },
            noter);
        EXPECT_EQ(d, "") << si;
        EXPECT_TRUE(passes) << si;
    }
}

// Loops whose IFs of several numbers add their tests up, each pass testing
// numbers of which some hold and some do not: every IF (and ELSEIF, and
// LOOP E of a literal flag) of the loop needing all its tests to hold, its
// moves then saying nothing of how they add up; beside an IF, an ELSEIF or
// a LOOP E that needs one of them, or an ENDLOOP D or LOOP E whose flag is
// worked out, which keep their modes; an IF G loop of several numbers whose
// body holds an IF J of all of them (the IF G's tests of one to hold: both
// keep their modes; of all of them, neither) or an IF K of one; an ENDLOOP
// F that the passes start at after the command they stopped before; two loops,
// the second one's moves after the first one's that lost theirs; an IF of
// elements of the shape of a search of a graph; a variable that a letter
// gives another kind, stopping the passes and starting them again; the
// watch on each statement in turn.
TEST_F(DifferentielPasses, IfsDontTousLesNombresTiennent)
{
    struct Cas {
        const char* nom;
        std::string script;
        int modes; // the loop's moves that set a mode (-1: some)
    };
    const std::string boucle = "LOOP(A, 60)\nk = k + 1\n";
    const std::string deux = "IF(C, MOD(k, 2) = 0, MOD(k, 3) = 0)\ns = s + k\n";
    const std::string fin = "ENDLOOP(A)\nfin = s + t\n";
    const Cas cas[] = {
        {"IF C", boucle + deux + "ENDIF(A)\n" + fin, 0},
        {"IF E de trois", boucle + "IF(E, MOD(k, 2) = 0, k > 9, k < 50)\nt = t + 1\nENDIF(B)\n" + fin, 0},
        {"ELSEIF A", boucle + deux + "ELSEIF(A, MOD(k, 5) = 0, k > 30)\nt = t + k\nENDIF(A)\n" + fin, 0},
        {"ELSEIF B", boucle + deux + "ELSEIF(B, MOD(k, 5) = 0, k > 30)\nt = t + k\nENDIF(A)\n" + fin, -1},
        {"IF C puis IF D",
         boucle + deux + "ENDIF(A)\nIF(D, MOD(k, 5) = 0, MOD(k, 7) = 0)\nt = t + k\nENDIF(A)\n" + fin, -1},
        {"IF D puis IF C",
         boucle + "IF(D, MOD(k, 5) = 0, MOD(k, 7) = 0)\nt = t + k\nENDIF(A)\n" + deux + "ENDIF(A)\n" + fin,
         -1},
        {"ENDLOOP D", "LOOP(D)\nk = k + 1\n" + deux + "ENDIF(A)\nENDLOOP(D, 0, k < 50, k < 0)\nfin = s\n",
         -1},
        {"LOOP E de drapeau 1",
         boucle + "LOOP(E, 1, 0, 0, MOD(k, 4) = 0, k > 10)\n" + deux + "ENDIF(A)\n" + fin, 0},
        {"LOOP E de drapeau 0",
         boucle + "LOOP(E, 0, 0, 0, MOD(k, 4) = 0, k > 10)\n" + deux + "ENDIF(A)\n" + fin, -1},
        {"LOOP E de drapeau calcule",
         boucle + "LOOP(E, MOD(k, 2), 0, 0, MOD(k, 4) = 0, k > 10)\n" + deux + "ENDIF(A)\n" + fin, -1},
        {"IF G de l'un, IF J dedans",
         "i = 0\nIF(D, i < 60, i < 0)\ni = i + 1\nIF(J, MOD(i, 2) = 0, MOD(i, 3) = 0)\ns = s + i\nIF(G)\n"
         "ENDIF(A)\nfin = s\n",
         2},
        {"IF G de tous, IF J dedans",
         "i = 0\nIF(C, i < 60, i > -1)\ni = i + 1\nIF(J, MOD(i, 2) = 0, MOD(i, 3) = 0)\ns = s + i\nIF(G)\n"
         "ENDIF(A)\nfin = s\n",
         0},
        {"IF G de l'un, IF K dedans",
         "i = 0\nIF(D, i < 60, i < 0)\ni = i + 1\nIF(K, MOD(i, 2) = 0, MOD(i, 3) = 0)\ns = s + i\nIF(G)\n"
         "ENDIF(A)\nfin = s\n",
         2},
        {"ENDLOOP F repris par la fin",
         "lim = 59\nLOOP(G, 0)\n" + std::string("IF(C, MOD(k, 2) = 0, MOD(k, 3) = 0)\ns = s + k\n") +
             "e$(X,ab)\nENDIF(A)\nENDLOOP(F, lim, 1, k)\nfin = s\n",
         0},
        {"deux boucles",
         boucle + deux +
             "ENDIF(A)\nENDLOOP(A)\nLOOP(A, 60)\nk = k - 1\n"
             "IF(D, MOD(k, 5) = 0, MOD(k, 7) = 0)\nt = t + k\nENDIF(A)\nENDLOOP(A)\nfin = s + t\n",
         1},
        {"parcours d'un graphe",
         "TABLE(A, g, 9, 9)\nTABLE(A, t, 9)\nLOOP(A, 10)\nw = MOD(u * 3, 10)\ng[u, w] = 1\nw = MOD(u + 1, "
         "10)\n"
         "g[u, w] = 1\nt[u] = -1\nu = u + 1\nENDLOOP(A)\nt[0] = 0\nLOOP(A, 10)\nu = MOD(u + 7, 10)\nv = 0\n"
         "LOOP(A, 10)\nIF(C, g[u, v] = 1, t[v] < 0)\nt[v] = u\nc = c + 1\nENDIF(A)\nv = v + 1\nENDLOOP(A)\n"
         "ENDLOOP(A)\nfin = c\n",
         0},
    };
    auto modes = [] {
        const int32_t tete = Vexo::adressescript(10);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        return f ? std::count_if(
                       f->mouvements.begin(), f->mouvements.end(),
                       [](const Vexo::MouvementCorps& g) { return g.sorte == Vexo::Mouvement::mode; })
                 : -1;
    };
    for (const Cas& c : cas) {
        bool passes = false;
        std::ptrdiff_t n = -1;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer({c.script}, false);
                passes = essais::enpasses();
                n = modes();
            },
            noter);
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_TRUE(passes) << c.nom;
        EXPECT_TRUE(c.modes < 0 ? n > 0 : n == c.modes) << c.nom << " " << n;
    }
    // A variable the IF tests given another kind by a letter of the loop
    // (its 37th call): the passes stop before the IF, the byte path's
    // refusal the same, the passes starting again after it.
    incident = Incident::genre;
    for (const char* si : {"IF(C, MOD(k, 2) = 0, w < 5)\n", "IF(C, w < 5, MOD(k, 2) = 0)\n"}) {
        const std::string script = "w = 1\nLOOP(A, 80)\nk = k + 1\nPICTUREBUFFER(H, 0, k, 1, c)\n" +
                                   std::string(si) +
                                   "s = s + k\nENDIF(A)\nIF(C, MOD(k, 3) = 0, k > 40)\n"
                                   "t = t + k\nENDIF(A)\nENDLOOP(A)\n";
        const std::string d = essais::deuxchemins([&] { lancer({script}, false); }, noter);
        EXPECT_EQ(d, "") << si;
    }
    incident = Incident::aucun;
    surveillerchaqueenonce({"LOOP(A, 90000)\nk = k + 1\n" + deux + "ENDIF(A)\nENDLOOP(A)\n",
                            "i = 0\nIF(D, i < 90000, i < 0)\ni = i + 1\nIF(J, MOD(i, 2) = 0, MOD(i, 3) = 0)\n"
                            "s = s + i\nIF(G)\nENDIF(A)\n"},
                           6);
}

// Loops that hold, in a branch that an IF or ELSE jumps over, a loop of
// their own, a CALL of a script that writes what the loop reads, a string
// operation, a handler's command, an IF that holds at every pass, the watch
// falling on each statement in turn (a loop of elements, left by its
// EXITLOOP: script/instructions/differentiel_passes_test.cpp).
TEST_F(DifferentielPasses, BouclesQuiTiennentDesCommandes)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
    };
    const Cas cas[] = {
        {"appel",
         {"s = 0\nLOOP(A, 60)\ns = s + 1\nIF(C, MOD(s, 7) = 0)\nCALL(A, 20, s)\nELSE(A)\nt = t + "
          "s\nENDIF(A)\n"
          "u = s * 2\nENDLOOP(A)\n",
          "s = s + V1\nt = -1\nENDSUB(A)\n"}},
        {"sinon",
         {"s = 0\nLOOP(A, 40)\ns = s + 1\nIF(C, s < 30)\nt = t + s\nELSE(A)\ne$(X,ab)\ne$(J,cd)\nENDIF(A)\n"
          "ENDLOOP(A)\n"}},
        {"commande",
         {"s = 0\nLOOP(A, 40)\ns = s + 1\nIF(C, MOD(s, 3) = 1)\nPICTUREBUFFER(F, 0, s, 1, r, g, b)\n"
          "PICTUREBUFFER(H, 0, s, 1, c)\nENDIF(A)\nPICTUREBUFFER(I, 0, s, 2, c)\nENDLOOP(A)\n"}},
        // (a CALL A of plain numbers, made by the passes themselves, into blocks that write
        // what the pass reads after the call: vexo_differentiel_appels_test.cpp)
        {"appel d'un bloc",
         {"s = 0\nLOOP(A, 60)\ns = s + 1\nIF(C, MOD(s, 7) = 0)\nCALL(A, 20, 1, s)\nELSE(A)\nt = t + s\n"
          "ENDIF(A)\nu = s * 2 + t\nENDLOOP(A)\n",
          "SUBROUTINE(1)\nt = t - V1\ns = s + 1\nENDSUB(A)\n"}},
        {"appel entre des lettres",
         {"x = 0\nLOOP(A, 50)\nPICTUREBUFFER(H, 0, x, 1, c)\nIF(C, MOD(x, 5) = 0)\nCALL(A, 20, 1, x)\n"
          "ENDIF(A)\nPICTUREBUFFER(I, 0, x, 2, c + 1)\nx = x + 1\nENDLOOP(A)\n",
          "SUBROUTINE(1)\nx = x + V1 / 5\nc = c * 3\nENDSUB(A)\n"}},
        {"a chaque passe",
         {"s = 0\nLOOP(A, 40)\ns = s + 1\nIF(C, s > 0)\nLOOP(A, 2)\nt = t + "
          "1\nENDLOOP(A)\nENDIF(A)\nENDLOOP(A)\n"}},
    };
    for (const Cas& c : cas) {
        bool passes = false;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer(c.scripts, false);
                passes = essais::enpasses();
            },
            noter);
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_TRUE(passes) << c.nom;
    }
    static std::vector<double> vus;
    regarder = [] {
        vus.push_back(Vexo::ptrinstr);
        vus.push_back(Vexo::valnum);
        vus.push_back(static_cast<double>(Vexo::adrdest));
    };
    for (int decalage = 0; decalage < 9; ++decalage) {
        std::string source;
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source +=
            "s = 0\nLOOP(A, 40000)\ns = s + 1\nIF(C, MOD(s, 5) = 0)\nLOOP(A, 1)\nt = t + 1\nENDLOOP(A)\n"
            "ENDIF(A)\nENDLOOP(A)\n";
        std::vector<double> chemins[2];
        for (int chemin = 0; chemin < 2; ++chemin) {
            Vexo::activerdecodage(chemin == 1);
            vus.clear();
            lancer({source}, false);
            chemins[chemin] = vus;
        }
        EXPECT_GE(chemins[0].size(), 6u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
    regarder = nullptr;
}

// The statements of the form of the script numero of the kind s.
int sortesde(int16_t numero, Vexo::Sorte s)
{
    const int32_t tete = Vexo::adressescript(numero);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    return f ? static_cast<int>(std::count_if(f->enonces.begin(), f->enonces.end(),
                                              [s](const Vexo::Enonce& e) { return e.sorte == s; }))
             : 0;
}

// The statements of the forms of scripts 10 and 20 of the kind s.
int sortes(Vexo::Sorte s)
{
    int n = 0;
    for (const int16_t script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        if (const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr)
            n += static_cast<int>(std::count_if(f->enonces.begin(), f->enonces.end(),
                                                [s](const Vexo::Enonce& e) { return e.sorte == s; }));
    }
    return n;
}

// Loops that an IF G closes from its IF, run by the passes when the IF is
// of one expression or of plain numbers (every one or one of them, literals,
// variables, locals) and the statements between them of the passes' kinds:
// inner IF H .. K and ELSE, an EXITIF that leaves the loop, a command in a
// branch, the IF failing into the loop, inside a LOOP; an IF G that another
// IF ran last sends back to (the byte path), one inside an inner IF, under
// an ELSE, before an ELSEIF, loops of letters (left to the run loop), a
// letter that changes the kind of a variable that the IF or the body reads,
// installs another handler, or makes the window's turn due; the window's
// turn made due at a watch in the middle of the passes; then the watch on
// each statement in turn.
TEST_F(DifferentielPasses, BouclesDeIfG)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool passes; // the IF G is one whose loop the passes run
    };
    const Cas cas[] = {
        {"un", {"i = 0\nIF(C, i < 300)\ni = i + 1\nIF(G)\nENDIF(A)\nfin = i\n"}, true},
        {"ce que l'IF laisse", {"i = 0\nIF(C, i < 300)\ni = i + 1\ns = s + 2\nIF(G)\nENDIF(A)\n"}, true},
        {"echec dans la boucle",
         {"IF(C, i < 30)\ni = i + 1\nENDIF(A)\nj = j + 1\nIF(J, j > 90)\nEXITIF(B)\nIF(G)\nENDIF(B)\nfin = i "
          "+ j\n"},
         true},
        {"aucun passage", {"i = 9\nIF(C, i < 5)\ni = i + 1\nIF(G)\nENDIF(A)\nfin = i\n"}, true},
        {"un passage", {"i = 4\nIF(E, i < 5)\ni = i + 1\nIF(G)\nENDIF(B)\nfin = i\n"}, true},
        {"l'un des nombres",
         {"IF(D, i < 50, k < 80)\ni = i + 1\nk = k + 1\nIF(G)\nENDIF(A)\nfin = i + k\n"},
         true},
        {"tous les nombres", {"IF(E, i < 40, j < 90, 1)\ni = i + 1\nj = j + 3\nIF(G)\nENDIF(B)\n"}, true},
        {"nombre seul", {"n = 30\nIF(A, n)\nn = n - 1\nIF(G)\nfin = 1\n"}, true},
        {"nombres seuls",
         {"n = 30\nm = 0.5\nIF(B, n, m)\nn = n - 1\nm = m * 0.5\nIF(G)\nENDIF(C)\nfin = n\n"},
         true},
        {"locales",
         {"CALL(A, 20, 1, 0, 12)\n",
          "SUBROUTINE(1)\nIF(B, V2 <> V3)\nV2 = V2 + 1\nV4 = V4 + V2\nIF(G)\nV5 = V2\nENDSUB(A)\n"},
         true},
        {"IF J, H et ELSE dedans",
         {"IF(C, i < 200)\ni = i + 1\nIF(J, MOD(i, 3) = 0)\na = a + i\nIF(H, i > 150)\nb = b + 1\n"
          "ELSE(B)\nc = c - i\nENDIF(B)\nIF(G)\nENDIF(A)\nfin = a + b + c\n"},
         true},
        {"EXITIF", {"IF(C, i < 100)\ni = i + 1\nIF(J, i = 60)\nEXITIF(A)\nIF(G)\nENDIF(A)\nfin = i\n"}, true},
        {"ELSEIF apres l'IF G",
         {"IF(C, i < 50)\ni = i + 1\nIF(G)\nELSEIF(A, i < 60)\nj = 1\nENDIF(A)\nfin = i + j\n"},
         false},
        {"IF G sous ELSE", {"IF(C, i > 40)\nx = 1\nELSE(A)\ni = i + 1\nIF(G)\nENDIF(A)\nfin = i\n"}, false},
        {"IF G dans un IF J",
         {"IF(C, i < 100)\ni = i + 1\nIF(J, MOD(i, 7) > 0)\nIF(G)\nENDIF(A)\nfin = i\n"},
         false},
        {"un autre IF refait",
         {"IF(E, n < 30)\nIF(J, 0)\nIF(C, n < 99)\nn = n + 1\nIF(G)\nENDIF(A)\nENDIF(B)\nfin = n\n"},
         true},
        {"lettres",
         {"x = 0\nIF(C, x < 60)\nPICTUREBUFFER(H, 0, x, 1, c)\nPICTUREBUFFER(I, 0, x, 2, c + 1)\nx = x + 1\n"
          "IF(G)\nENDIF(A)\n"},
         false},
        {"dans une boucle",
         {"LOOP(A, 5)\nk = 0\nIF(C, k < 30)\nk = k + 1\ns = s + k\nIF(G)\nENDIF(A)\nENDLOOP(A)\n"},
         true},
        {"commande dans une branche",
         {"IF(C, i < 80)\ni = i + 1\nIF(J, MOD(i, 9) = 0)\ne$(X,ab)\nIF(G)\nENDIF(A)\n"},
         true},
    };
    for (const Cas& c : cas) {
        int refaits = 0;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer(c.scripts, false);
                refaits = sortes(Vexo::Sorte::refaitcorps);
            },
            noter);
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_EQ(refaits > 0, c.passes) << c.nom;
    }
    const std::vector<std::string> incidents[] = {
        {"w = 1\nIF(C, w < 90)\nPICTUREBUFFER(H, 0, w, 1, c)\nw = w + 1\nIF(G)\nENDIF(A)\nfin = w\n"},
        {"w = 1\nIF(C, k < 90)\nPICTUREBUFFER(H, 0, k, 1, c)\nk = k + 1\nIF(G)\nENDIF(A)\nfin = w\n"},
        {"w = 1\nIF(D, k < 90, w > 5)\nPICTUREBUFFER(H, 0, k, 1, c)\nk = k + 1\nIF(G)\nENDIF(A)\n"},
    };
    for (const Incident i : {Incident::genre, Incident::autrehandler, Incident::tour})
        for (const auto& s : incidents) {
            incident = i;
            const std::string d = essais::deuxchemins([&] { lancer(s, false); }, noter);
            EXPECT_EQ(d, "") << static_cast<int>(i) << " " << s[0];
        }
    incident = Incident::aucun;
    // The window's turn made due at a watch in the middle of the passes: the
    // IF G after it gives it, as statement by statement.
    regarder = [] { Vexo::derniercession = -5; };
    const std::string d = essais::deuxchemins(
        [&] { lancer({"IF(C, i < 90000)\ni = i + 1\nIF(G)\nENDIF(A)\nfin = i\n"}, false); }, noter);
    EXPECT_EQ(d, "");
    regarder = nullptr;
    surveillerchaqueenonce(
        {"x = 0\nIF(C, x < 200000)\nx = x + 1\ns = s + 2\nIF(G)\nENDIF(A)\n",
         "x = 0\nIF(C, x < 200000)\nx = x + 1\nIF(J, MOD(x, 3) = 0)\ns = s + x\nIF(G)\nENDIF(A)\n",
         "IF(D, k < 150000, k < 0)\nk = k + 1\nIF(G)\nENDIF(A)\n"},
        6);
}

// Loops whose every pass makes a CALL A that the passes make themselves,
// its block's statements plain assignments and returns: numbers plain
// (literals, variables, locals, minus, fractional) or worked out (MOD by a
// literal, chains of joined steps), blocks holding RETURN C of one
// operand, RETURN D of a literal code (which writes tabargs, as the
// ENDLOOP after it does), RETURN G of two locals, going back or not, two
// calls in one pass, a call beside assignments of the loop, a RETURN A;
// then blocks the passes do not make (an IF in the block, the running
// script's own block, a block that reads its key from a variable) whose
// loops go back to the run loop, a RETURN D under an IF (left to the run
// loop's road), a call of a script that is not there, a division by 0 in
// the block, a variable of the block given another kind by a letter in
// the loop; then the watch falling on each statement of such loops in
// turn.
TEST_F(DifferentielPasses, BouclesQuiAppellentAChaquePasse)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool passes; // the loop still run by the passes at its end
    };
    const Cas cas[] = {
        {"RETURN C, MOD",
         {"c = 0\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4))\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"},
         true},
        {"RETURN D, i et MOD",
         {"c = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 5))\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(D, 2, V2, 3)\nc = V1 + c\nENDSUB(A)\n"},
         true},
        {"RETURN D de variables, pas negatif",
         {"c = 0\nk = 2\nLOOP(G, 1)\nCALL(A, 20, 1, i, -i)\nENDLOOP(F, -300, -3, i)\n",
          "SUBROUTINE(1)\nRETURN(D, 5, c, V2)\nc = c + V2 - V1\nRETURN(D, 1, V2, 150)\nd = d + "
          "1\nENDSUB(A)\n"},
         true},
        {"RETURN G, deux MOD",
         {"c = 0\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 3), MOD(i, 5))\nENDLOOP(F, 400, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, V2 = 0)\nc = c + 1\nENDSUB(A)\n"},
         true},
        {"RETURN G tous, puis C",
         {"LOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 3), MOD(i, 2) - 1)\nENDLOOP(F, 400, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(G, 1, V1 = 0, V2 < 0)\nc = c + V1\nRETURN(C, V2)\nd = d + 1\nENDSUB(A)\n"},
         true},
        {"nombres plats",
         {"k = 3\nLOOP(G, 1)\nCALL(A, 20, 1, i, -k, 2.5, 1E300)\nENDLOOP(F, 200, 1, i)\n",
          "SUBROUTINE(1)\na = a + V1 * V2\nb = V3 - b + V4\nV5 = a\nENDSUB(A)\n"},
         true},
        {"nombres par etapes",
         {"k = 3\nLOOP(G, 1)\nCALL(A, 20, 1, i * 2 + k, MOD(i, 7) - 3, -k, i / 4)\nENDLOOP(F, 200, 1, i)\n",
          "SUBROUTINE(1)\na = a + V1 - V2\nb = b + V3 * V4\nENDSUB(A)\n"},
         true},
        {"locales de l'appelant",
         {"CALL(A, 20, 2)\n",
          "SUBROUTINE(2)\nLOOP(G, 1)\nV3 = V3 + 2\nCALL(A, 30, 1, V3, MOD(V3, 6), -V3)\nENDLOOP(F, 150, 1, "
          "j)\n"
          "ENDSUB(A)\n",
          "SUBROUTINE(1)\ns = s + V1 - V2\nt = V3\nENDSUB(A)\n"},
         true},
        {"deux appels",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i)\nCALL(A, 20, 2, MOD(i, 3), i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nb = b + V2 * V1\nENDSUB(A)\n"},
         true},
        {"deux appels, des retours",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i)\nCALL(A, 20, 2, MOD(i, 3), i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\na = a + V1\nENDSUB(A)\nSUBROUTINE(2)\nRETURN(C, V1)\nb = b + V2\nENDSUB(A)\n"},
         false},
        {"appel et affectations",
         {"LOOP(G, 1)\nCALL(A, 20, 1, s, MOD(i, 4))\nt = t + V0\ns = s + 1\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nV0 = V1 * 2\nu = u + V2\nENDSUB(A)\n"},
         true},
        {"retours et affectations",
         {"LOOP(G, 1)\nCALL(A, 20, 1, s, MOD(i, 4))\nt = t + V0\ns = s + 1\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(C, V2)\nV0 = V1 * 2\nENDSUB(A)\n"},
         false},
        {"IF dans le bloc",
         {"LOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4))\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nIF(C, V1 > 1)\nc = c + 1\nENDIF(A)\nENDSUB(A)\n"},
         false},
        {"RETURN A",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i, 2)\ns = s + 1\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nV3 = V1 * V2\nRETURN(A, 0, V3)\nENDSUB(A)\n"},
         true},
        {"cle d'une variable",
         {"k = 1\nLOOP(G, 1)\nCALL(A, 20, k, i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nc = c + V1\nENDSUB(A)\n"},
         false},
        {"bloc du script qui tourne",
         {"CALL(A, 20, 2)\n",
          "SUBROUTINE(2)\nLOOP(G, 1)\nCALL(A, 20, 1, j)\nENDLOOP(F, 100, 1, j)\nENDSUB(A)\n"
          "SUBROUTINE(1)\nc = c + V1\nENDSUB(A)\n"},
         false},
        {"RETURN D sous un IF",
         {"c = 0\nLOOP(G, 1)\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, i, 3)\nENDIF(A)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(D, 2, V2, V1)\nc = V1 + c\nENDSUB(A)\n"},
         true},
        {"script absent (une erreur)",
         {"LOOP(G, 1)\nCALL(A, 30, 1, i)\na = a + 1\nCALL(A, 30, 1, MOD(i, 3))\nENDLOOP(F, 100, 1, i)\n",
          "SUBROUTINE(1)\nc = c + V1\nENDSUB(A)\n"},
         true},
        {"division par 0",
         {"LOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4))\nENDLOOP(F, 100, 1, i)\n",
          "SUBROUTINE(1)\nc = c + 1 / V1\nENDSUB(A)\n"},
         true},
    };
    for (const Cas& c : cas) {
        int encore = 0;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer(c.scripts, false);
                encore = sortes(Vexo::Sorte::endloopFcorps);
            },
            noter);
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_EQ(encore > 0, c.passes) << c.nom;
    }
    // A letter in the loop that gives the block's variable w another kind.
    incident = Incident::genre;
    const std::string d = essais::deuxchemins(
        [&] {
            lancer({"w = 0\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(A, 20, 1, MOD(i, 5))\n"
                    "ENDLOOP(F, 90, 1, i)\n",
                    "SUBROUTINE(1)\nRETURN(C, V1)\nw = w + 1\nENDSUB(A)\n"},
                   false);
        },
        noter);
    EXPECT_EQ(d, "");
    incident = Incident::aucun;
    // The window's turn made due at a watch in the middle of the passes.
    regarder = [] { Vexo::derniercession = -5; };
    const std::string tour = essais::deuxchemins(
        [&] {
            lancer({"LOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 5))\nENDLOOP(F, 90000, 1, i)\n",
                    "SUBROUTINE(1)\nRETURN(D, 2, V2, 3)\nc = V1 + c\nENDSUB(A)\n"},
                   false);
        },
        noter);
    EXPECT_EQ(tour, "");
    // The watch on each statement in turn.
    const std::vector<std::string> boucles[] = {
        {"c = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, MOD(i, 5))\nENDLOOP(F, 150000, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(D, 2, V2, 3)\nc = V1 + c\nENDSUB(A)\n"},
        {"c = 0\nLOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 3), MOD(i, 5))\nENDLOOP(F, 150000, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, V2 = 0)\nc = c + 1\nENDSUB(A)\n"},
        // (comments after the call, which leave what it left: the watch
        // falls two statements after a call at the earliest)
        {"k = 2\nLOOP(G, 1)\nCALL(A, 20, 1, i, k + i)\n! rien\n! encore\nENDLOOP(F, 150000, 1, i)\n",
         "SUBROUTINE(1)\nc = c + 1\nRETURN(D, 2, c, V2)\nENDSUB(A)\n"},
        {"k = 2\nLOOP(G, 1)\nCALL(A, 20, 1, i + k)\n! rien\nENDLOOP(F, 150000, 1, i)\n",
         "SUBROUTINE(1)\nENDSUB(A)\n"},
    };
    surveillerdecales(boucles);
}

// Loops of a CALL A into a block that goes back by a RETURN A handing one
// plain number back to the caller's V0 (a local, its minus, a literal, a
// named variable, one that holds no number), the loop's assignment after
// the call reading V0 (the shape whose passes the run loop runs itself
// when the passes do not make the block), V0 and the other locals read
// after the loop, the caller a called script; a RETURN A among the
// statements after which others follow, or alone, or whose numbers have
// their steps; a block ending without one; ten numbers, a block of
// conditional returns whose first statement assigns beside another
// assignment of the loop; a division by 0 and the depth limit of calls
// inside the block; blocks the passes do not make (more terms than a plan
// holds, a RETURN A after a conditional return, an IF, a RETURN A that
// hands the run over), whose loops go back to the run loop's passes of a
// call and an assignment; the kind of the block's variable changed by a
// letter; then the watch on each statement in turn.
TEST_F(DifferentielPasses, BlocsQuiRendentParRetourA)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        Vexo::Sorte fin; // the kind of the loop's ENDLOOP at the end
    };
    using S = Vexo::Sorte;
    // (the caller 28 to 31 calls deep when its loop calls the block)
    auto profond = [](int n) {
        return std::vector<std::string>{
            "CALL(A, 20, 2, " + std::to_string(n) + ")\n",
            "SUBROUTINE(2)\nIF(C, V1 > 0)\nCALL(A, 20, 2, V1 - 1)\nRETURN(B)\nENDIF(A)\nLOOP(G, 1)\n"
            "CALL(A, 30, 1, j, 2)\nV5 = V5 + V0\nENDLOOP(F, 40, 1, j)\nENDSUB(A)\n",
            "SUBROUTINE(1)\nV3 = V1 * V2\nRETURN(A, 0, V3)\nENDSUB(A)\n"};
    };
    const Cas cas[] = {
        {"une locale",
         {"s = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2, 3)\ns = s + V0\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nV4 = V1 * V2\nV5 = V4 + V3\nRETURN(A, 0, V5)\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"son moins, V0 et V1 lus apres la boucle",
         {"s = 0\nV1 = 5\nLOOP(G, 1)\nCALL(A, 20, 1, -i, 0.5, i)\ns = s + V0\nENDLOOP(F, 300, 1, i)\n"
          "r = V0 * 2\nt = V1 + V2\n",
          "SUBROUTINE(1)\nV4 = V1 - V2\nRETURN(A, 0, -V4)\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"un litteral",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i)\ns = s + V0\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nc = c + V1\nRETURN(A, 0, -2.5)\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"une variable",
         {"c = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, c, -c)\ns = s + V0\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nc = V2 * 2 - V1 + V3\nRETURN(A, 0, -c)\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"des variables sans nombre",
         {"LOOP(G, 1)\nCALL(A, 20, 1, q, i)\ns = s + V0 + V1\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nV3 = q + V2\nRETURN(A, 0, u)\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"RETURN A seul",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i, 7)\ns = V0 + s\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(A, 0, V2)\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"nombres par etapes",
         {"LOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 3), i * 2)\ns = s + V0\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nV3 = V2 - V1\nRETURN(A, 0, V3)\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"des enonces apres le RETURN A",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i)\ns = s + V0\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nV3 = V1 + 1\nRETURN(A, 0, V3)\nc = c + 1\nIF(C, V1 > 2)\nd = 1\nENDIF(A)\n"
          "ENDSUB(A)\n"},
         S::endloopFcorps},
        {"sans RETURN",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i, 3)\ns = s + V0\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nV0 = V1 * V2\nu = u + V1\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"l'appelant appele",
         {"CALL(A, 20, 2)\nr = V0\n",
          "SUBROUTINE(2)\nLOOP(G, 1)\nV3 = V3 + 2\nCALL(A, 30, 1, V3, -V3)\nV5 = V5 + V0\nENDLOOP(F, 150, 1, "
          "j)\nENDSUB(A)\n",
          "SUBROUTINE(1)\nV4 = V1 * V2\nRETURN(A, 0, V4)\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"deux appels",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i)\ns = s + V0\nCALL(A, 20, 2, i, 3)\nt = t + V0\nENDLOOP(F, 300, 1, "
          "i)\n",
          "SUBROUTINE(1)\nV2 = V1 + 1\nRETURN(A, 0, V2)\nENDSUB(A)\nSUBROUTINE(2)\nRETURN(A, 0, V2)\n"
          "ENDSUB(A)\n"},
         S::endloopFcorps},
        {"dix nombres",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i, 2, 3, 4, 5, 6, 7, 8, -i)\ns = s + V0 + V9\nENDLOOP(F, 300, 1, "
          "i)\n",
          "SUBROUTINE(1)\nV9 = V9 + V1\nRETURN(A, 0, V9)\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"plus de termes qu'un plan",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i, 2)\ns = s + V0\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nV3 = V1 + V2 - 1 * 2 + V1 - V2\nV4 = V3 * 2 - V1 + V2 * 3 + 1\n"
          "V5 = V4 - V3 + V2 - V1 + V4 * 2\nRETURN(A, 0, V5)\nENDSUB(A)\n"},
         S::endloopFconstant},
        {"retours conditionnels, une affectation d'abord",
         {"LOOP(G, 1)\nCALL(A, 20, 1, s, MOD(i, 4))\nt = t + V0\ns = s + 1\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nV0 = V1 * 2\nRETURN(C, V2)\nu = u + V2\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"division par 0",
         {"k = 3\nLOOP(G, 1)\nCALL(A, 20, 1, i, k)\nk = k - 1\nENDLOOP(F, 10, 1, i)\n",
          "SUBROUTINE(1)\nV3 = V1 / V2\nRETURN(A, 0, V3)\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"28 appels", profond(26), S::endloopFcorps},
        {"29 appels", profond(27), S::endloopFcorps},
        {"30 appels", profond(28), S::endloopFcorps},
        {"31 appels", profond(29), S::endloopFcorps},
        {"RETURN C puis RETURN A",
         {"LOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s + V0\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(C, V1)\nV3 = V2 + 1\nRETURN(A, 0, V3)\nENDSUB(A)\n"},
         S::endloopFconstant},
        {"une affectation, RETURN C puis RETURN A",
         {"LOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s + V0\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nV3 = V2 + 1\nRETURN(C, V1)\nV4 = V3 * 2\nRETURN(A, 0, V4)\nENDSUB(A)\n"},
         S::endloopFconstant},
        {"un IF dans le bloc",
         {"LOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4), i)\ns = s + V0\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nIF(C, V1 = 0)\nRETURN(A, 0, 0)\nENDIF(A)\nRETURN(A, 0, V2 + 1)\nENDSUB(A)\n"},
         S::endloopFappel},
        {"RETURN A qui passe la main",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i)\ns = s + V0\nENDLOOP(F, 100, 1, i)\n",
          "SUBROUTINE(1)\nV2 = V1 * 3\nRETURN(A, 30, 2, V2)\nENDSUB(A)\n",
          "SUBROUTINE(2)\nRETURN(A, 0, V1 + 1)\nENDSUB(A)\n"},
         S::endloopFconstant},
    };
    for (const Cas& c : cas) {
        std::vector<Vexo::Sorte> fins;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer(c.scripts, false);
                fins.clear();
                for (const Vexo::Sorte s : {S::endloopFcorps, S::endloopFappel, S::endloopFconstant})
                    if (sortes(s) > 0)
                        fins.push_back(s);
            },
            noter);
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_EQ(fins, std::vector<Vexo::Sorte>{c.fin}) << c.nom;
    }
    // A letter in the loop that gives another kind to the variable the
    // block hands back, or to one that a number worked out for the call
    // reads.
    incident = Incident::genre;
    const std::vector<std::string> lettres[] = {
        {"w = 0\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(A, 20, 1, i)\ns = s + V0\nENDLOOP(F, 90, 1, "
         "i)\n",
         "SUBROUTINE(1)\nw = w + V1\nRETURN(A, 0, w)\nENDSUB(A)\n"},
        {"w = 3\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(A, 20, 1, MOD(w, 7) + i)\ns = s + V0\n"
         "ENDLOOP(F, 90, 1, i)\n",
         "SUBROUTINE(1)\nV2 = V1 * 2\nRETURN(A, 0, V2)\nENDSUB(A)\n"},
        // (blocks whose first statement is a return: w among the call's
        // numbers, read by their steps, read by the return)
        {"w = 0\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(A, 20, 1, i, -w)\nENDLOOP(F, 90, "
         "1, "
         "i)\n",
         "SUBROUTINE(1)\nRETURN(C, V1)\nc = V2 + V1\nENDSUB(A)\n"},
        {"w = 3\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(A, 20, 1, MOD(w, 7) + i, i)\n"
         "ENDLOOP(F, 90, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, V2 = 0)\nc = c + V1\nENDSUB(A)\n"},
        {"w = 0\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(A, 20, 1, i)\nENDLOOP(F, 90, 1, "
         "i)\n",
         "SUBROUTINE(1)\nRETURN(D, 3, w, V1)\nc = c + 1\nENDSUB(A)\n"},
    };
    for (const auto& scripts : lettres) {
        const std::string d = essais::deuxchemins([&] { lancer(scripts, false); }, noter);
        EXPECT_EQ(d, "") << scripts[0];
    }
    incident = Incident::aucun;
    const std::vector<std::string> boucles[] = {
        {"s = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2, 3)\ns = s + V0\nENDLOOP(F, 150000, 1, i)\n",
         "SUBROUTINE(1)\nV4 = V1 * V2\nV5 = V4 + V3\nRETURN(A, 0, V5)\nENDSUB(A)\n"},
        {"c = 2\nLOOP(G, 1)\nCALL(A, 20, 1, i, c)\n! rien\n! encore\nENDLOOP(F, 150000, 1, i)\n",
         "SUBROUTINE(1)\nc = V2 + 1\nRETURN(A, 0, -c)\nENDSUB(A)\n"},
    };
    surveillerdecales(boucles);
}

// Loops closed by ENDLOOP A (a LOOP A's count) and F whose every pass makes
// a CALL A into a block of plain assignments, of worked-out values (MOD,
// ABS, MIN and MAX of variables and locals, into named variables and
// locals, a division by 0, -0 and values beyond the 32-bit bounds), or of
// both, the passes making the call themselves; blocks of returns (C, D
// that writes tabargs, G, a RETURN A into V0 read by the loop) and two
// calls a pass in a LOOP A; blocks the passes do not make (a worked-out
// value beside a return or a RETURN A, an element, a function that acts),
// a missing block and a missing script, whose loops go back to the run
// loop; a block called 28 to 31 calls deep; a letter that gives a
// variable that the block reads and writes another kind; then the watch
// on each statement in turn.
TEST_F(DifferentielPasses, BouclesAQuiAppellentDesBlocsCalcules)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        Vexo::Sorte fin; // the kind of the loop's ENDLOOP at the end
    };
    using S = Vexo::Sorte;
    auto boucleA = [](const std::string& corps, const std::string& bloc) {
        return std::vector<std::string>{"s = 0\ni = 0\nLOOP(A, 300)\ni = i + 1\n" + corps + "ENDLOOP(A)\n",
                                        bloc};
    };
    // (the caller 28 to 31 calls deep when its loop calls the block)
    auto profond = [](int n) {
        return std::vector<std::string>{
            "CALL(A, 20, 2, " + std::to_string(n) + ")\n",
            "SUBROUTINE(2)\nIF(C, V1 > 0)\nCALL(A, 20, 2, V1 - 1)\nRETURN(B)\nENDIF(A)\nLOOP(A, 40)\n"
            "CALL(A, 30, 1, V1)\nV1 = V1 + 1\nENDLOOP(A)\nENDSUB(A)\n",
            "SUBROUTINE(1)\ns = s + MOD(V1, 7)\nENDSUB(A)\n"};
    };
    const Cas cas[] = {
        {"plat", boucleA("CALL(A, 20, 1, i)\n", "SUBROUTINE(1)\ns = s + V1\nENDSUB(A)\n"), S::endloopAcorps},
        {"sans nombres", boucleA("CALL(A, 20, 1)\n", "SUBROUTINE(1)\ns = s + MOD(i, 9)\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"calcules dans des variables et des locales",
         boucleA("CALL(A, 20, 1, i, -i)\n",
                 "SUBROUTINE(1)\nV3 = MOD(V1, 7) * 3 - 1\ns = s + V3\n"
                 "t = ABS(V2) + MIN(V3, 2) - MAX(i, 150)\nV4 = V4 + t\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"calcules et plats",
         boucleA(
             "CALL(A, 20, 1, i, 2.5)\n",
             "SUBROUTINE(1)\na = a + V1\nb = MOD(a, 1000) - V2\nc = b * V2\nd = d + MOD(c, -7)\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"division par 0, -0, grands nombres",
         boucleA("CALL(A, 20, 1, i - 150, i * 1E300)\n",
                 "SUBROUTINE(1)\na = a + 1 / V1\nb = -0 * MAX(V1, 0)\nc = MOD(V2, 3) + V2 * 10\n"
                 "d = MOD(i * 16777216 * 256, 2147483647)\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"des variables sans nombre",
         boucleA("CALL(A, 20, 1, i)\n", "SUBROUTINE(1)\nV2 = MOD(q, 3) + V1\ns = s + V2 + u\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"appel et affectations de la boucle",
         boucleA("CALL(A, 20, 1, s, MOD(i, 4))\nt = t + V0 + MOD(i, 3)\ns = s + 1\n",
                 "SUBROUTINE(1)\nV0 = MOD(V1, 5) * 2\nu = u + V2\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"deux appels",
         boucleA("CALL(A, 20, 1, i)\nCALL(A, 20, 2, MOD(i, 3), i)\n",
                 "SUBROUTINE(1)\na = a + MOD(V1, 4)\nENDSUB(A)\nSUBROUTINE(2)\nb = b + V2 * V1\n"
                 "ENDSUB(A)\n"),
         S::endloopAcorps},
        // (a block that may go back before its first assignment, in a loop
        // whose other step writes the raw value: given back to the run loop)
        {"RETURN C d'abord",
         boucleA("CALL(A, 20, 1, MOD(i, 4))\n", "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"),
         S::endloopA},
        {"RETURN C",
         boucleA("CALL(A, 20, 1, i, MOD(i, 4))\n",
                 "SUBROUTINE(1)\nc = c + V1\nRETURN(C, V2)\nd = d + 1\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"RETURN D",
         boucleA("CALL(A, 20, 1, i, MOD(i, 5))\n",
                 "SUBROUTINE(1)\nc = V1 + c\nRETURN(D, 2, V2, 3)\nd = d + V2\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"RETURN G",
         boucleA("CALL(A, 20, 1, MOD(i, 3), MOD(i, 5))\n",
                 "SUBROUTINE(1)\nc = c + 1\nRETURN(G, 0, V1 = 0, V2 = 0)\nd = d + V1\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"RETURN A",
         boucleA("CALL(A, 20, 1, i, 2)\ns = s + V0\n",
                 "SUBROUTINE(1)\nV3 = V1 * V2\nRETURN(A, 0, V3)\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"un calcul et un RETURN C",
         boucleA("CALL(A, 20, 1, MOD(i, 4))\n",
                 "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + MOD(i, 3)\nENDSUB(A)\n"),
         S::endloopA},
        {"un calcul et un RETURN A",
         boucleA("CALL(A, 20, 1, i)\ns = s + V0\n",
                 "SUBROUTINE(1)\nV3 = MOD(V1, 6)\nRETURN(A, 0, V3)\nENDSUB(A)\n"),
         S::endloopA},
        {"un texte",
         boucleA("CALL(A, 20, 1, i)\n", "SUBROUTINE(1)\nc = c + MOD(V1, 3)\nw$(X,x)\nENDSUB(A)\n"),
         S::endloopA},
        // (a missing block ends the run at the first call)
        {"bloc absent", boucleA("CALL(A, 20, 3, i)\n", "SUBROUTINE(1)\ns = s + MOD(V1, 3)\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"script absent", boucleA("CALL(A, 30, 1, i)\n", "SUBROUTINE(1)\ns = s + MOD(V1, 3)\nENDSUB(A)\n"),
         S::endloopAcorps},
        {"LOOP F",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i, -i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nV3 = MOD(V1, 7) * V2\ns = s + V3\nt = MAX(s, V1) - MIN(V2, 5)\nENDSUB(A)\n"},
         S::endloopFcorps},
        {"LOOP F, un calcul et un RETURN C",
         {"LOOP(G, 1)\nCALL(A, 20, 1, MOD(i, 4))\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + MOD(i, 3)\nENDSUB(A)\n"},
         S::endloopFconstant},
        {"28 appels", profond(26), S::endloopAcorps},
        {"29 appels", profond(27), S::endloopAcorps},
        {"30 appels", profond(28), S::endloopAcorps},
        {"31 appels", profond(29), S::endloopAcorps},
    };
    for (const Cas& c : cas) {
        std::vector<Vexo::Sorte> fins;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer(c.scripts, false);
                fins.clear();
                for (const Vexo::Sorte s :
                     {S::endloopAcorps, S::endloopA, S::endloopFcorps, S::endloopFconstant})
                    if (sortes(s) + sortesde(30, s) > 0)
                        fins.push_back(s);
            },
            noter);
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_EQ(fins, std::vector<Vexo::Sorte>{c.fin}) << c.nom;
    }
    // Conditional calls that the passes decide into blocks of worked-out
    // values (which their roads do not make), and a CALL A at each pass
    // into a block of such calls.
    const char* const calcules =
        "SUBROUTINE(2)\nb = b + MOD(i, 4)\nENDSUB(A)\nSUBROUTINE(3)\nc = c + MOD(V1, 3) * 2\nENDSUB(A)\n";
    const std::vector<std::string> conditionnels[] = {
        {"CALL(A, 20, 1)\ns = c * 7 + b\n",
         std::string("SUBROUTINE(1)\nLOOP(G, 1)\nCALL(G, 0, 2, MOD(i, 3) = 0, i < 10)\n"
                     "CALL(E, 0, MOD(i, 10), 0, 3)\nENDLOOP(F, 60, 1, i)\nENDSUB(A)\n") +
             calcules},
        {"LOOP(G, 1)\nCALL(D, 0, MOD(i, 3) = 0, 1, 20, 3, i)\nCALL(F, 1, 20, 2, MOD(i, 2) = 1, MOD(i, 5) > "
         "2)\n"
         "ENDLOOP(F, 45, 1, i)\n",
         calcules},
        {"b = 0\nc = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 400, 1, i)\ns = c * 7 + b\n",
         std::string("SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0, V1 < 10)\nCALL(E, 0, MOD(V1, 10), 0, 3)\n"
                     "ENDSUB(A)\n") +
             calcules},
    };
    for (const auto& scripts : conditionnels) {
        const std::string d = essais::deuxchemins([&] { lancer(scripts, false); }, noter);
        EXPECT_EQ(d, "") << scripts[0];
    }
    // A letter in the loop that gives another kind to the variable w that
    // the block reads, or writes.
    incident = Incident::genre;
    const std::vector<std::string> lettres[] = {
        {"w = 0\ni = 0\nLOOP(A, 90)\ni = i + 1\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(A, 20, 1, "
         "i)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nc = c + MOD(w, 3) * V1\nENDSUB(A)\n"},
        {"w = 0\ni = 0\nLOOP(A, 90)\ni = i + 1\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(A, 20, 1, "
         "i)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nc = c + V1\nw = MOD(V1, 5) + w\nENDSUB(A)\n"},
    };
    for (const auto& scripts : lettres) {
        const std::string d = essais::deuxchemins([&] { lancer(scripts, false); }, noter);
        EXPECT_EQ(d, "") << scripts[1];
    }
    incident = Incident::aucun;
    const std::vector<std::string> boucles[] = {
        {"s = 0\nLOOP(A, 150000)\ni = i + 1\nCALL(A, 20, 1, i)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nV2 = MOD(V1, 7)\ns = s + V2\nENDSUB(A)\n"},
        // (comments after the call, which leave what it left: the watch
        // falls two statements after a call at the earliest)
        {"s = 0\nLOOP(A, 150000)\ni = i + 1\nCALL(A, 20, 1)\n! rien\n! encore\nENDLOOP(A)\n",
         "SUBROUTINE(1)\ns = s + MOD(i, 9)\nt = s - i\nENDSUB(A)\n"},
        {"c = 0\nLOOP(A, 150000)\ni = i + 1\nCALL(A, 20, 1, i, MOD(i, 5))\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nRETURN(D, 2, V2, 3)\nc = V1 + c\nENDSUB(A)\n"},
        {"LOOP(G, 1)\nCALL(A, 20, 1, i)\n! rien\nENDLOOP(F, 150000, 1, i)\n",
         "SUBROUTINE(1)\nV2 = MOD(V1, 7) + 1\ns = s + V2\nENDSUB(A)\n"},
    };
    surveillerdecales(boucles);
}

// CALL A under an IF, made by the passes once an earlier stop found its
// block, into blocks whose returns go back before a later assignment: the
// raw value and its flag after the loop are those of the last assignment
// that any call ran, not of the last call (which may go back before any
// assignment), nor of what the loop found before its passes. The last call
// of each loop goes back at its first statement, after it, at its last,
// or not at all; RETURN C and G; another assignment in the loop at each
// pass, or under an IF of its own (the passes then stop before the call
// when its block may go back before its first assignment, which they
// cannot order with that IF's); then the watch on each statement in turn,
// falling in the passes and just after the loop.
TEST_F(DifferentielPasses, AppelsSousUnIfQuiRendentAvantUneAffectation)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool fait = true; // the call still made by the passes at the end
    };
    const Cas cas[] = {
        // (i = 296, the last call: V1 = 0, it goes back at once; i = 295
        // ran c = c + 1)
        {"RETURN C en tete, le dernier appel rend",
         {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, MOD(i, 4))\nENDIF(A)\nENDLOOP(F, 297, 1, "
          "i)\n",
          "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"}},
        {"RETURN C en tete, le dernier appel va au bout",
         {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, MOD(i, 4))\nENDIF(A)\nENDLOOP(F, 299, 1, "
          "i)\n",
          "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"}},
        {"RETURN C apres une affectation, avant une autre",
         {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, MOD(i, 4), i)\nENDIF(A)\nENDLOOP(F, 297, "
          "1, i)\n",
          "SUBROUTINE(1)\nc = c + V2\nRETURN(C, V1)\nd = d - V2\nENDSUB(A)\n"}},
        {"deux RETURN C, le second rend",
         {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, MOD(i, 3) + 1, MOD(i, 4))\nENDIF(A)\n"
          "ENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(C, V1)\nRETURN(C, V2)\nc = c + V1\nENDSUB(A)\n"}},
        {"RETURN C en dernier",
         {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, MOD(i, 4))\nENDIF(A)\nENDLOOP(F, 297, 1, "
          "i)\n",
          "SUBROUTINE(1)\nc = c + 1\nRETURN(C, V1)\nENDSUB(A)\n"}},
        // (i = 300: V1 = V2 = 0)
        {"RETURN G en tete, le dernier appel rend",
         {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, MOD(i, 3), MOD(i, 5))\nENDIF(A)\n"
          "ENDLOOP(F, 301, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, V2 = 0)\nc = c + 1\nENDSUB(A)\n"}},
        {"RETURN G de l'un ou l'autre, puis C",
         {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, MOD(i, 3), MOD(i, 7) - 1)\nENDIF(A)\n"
          "ENDLOOP(F, 301, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(G, 1, V1 = 0, V2 < 0)\nc = c + V1\nRETURN(C, V2)\nd = d + 1\nENDSUB(A)\n"}},
        // (another step that writes the raw value: at each pass, after
        // the call and before it, or under an IF of its own)
        {"une affectation apres",
         {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, MOD(i, 4))\nENDIF(A)\nd = d + i\n"
          "ENDLOOP(F, 297, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"}},
        {"une affectation avant",
         {"c = 5\nLOOP(G, 1)\nd = d + i\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, MOD(i, 4))\nENDIF(A)\n"
          "ENDLOOP(F, 297, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"}},
        {"une affectation sous un autre IF",
         {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, MOD(i, 4))\nENDIF(A)\n"
          "IF(C, MOD(i, 10) = 0)\nd = d + i\nENDIF(A)\nENDLOOP(F, 297, 1, i)\n",
          "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"},
         false},
        {"une affectation sous un autre IF, le bloc affecte d'abord",
         {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, MOD(i, 4))\nENDIF(A)\n"
          "IF(C, MOD(i, 10) = 0)\nd = d + i\nENDIF(A)\nENDLOOP(F, 297, 1, i)\n",
          "SUBROUTINE(1)\nc = c + 1\nRETURN(C, V1)\ne = e + c\nENDSUB(A)\n"}},
        // (the IF of the call's own locals, in a called script)
        {"locales de l'appelant",
         {"CALL(A, 20, 2)\n",
          "SUBROUTINE(2)\nLOOP(G, 1)\nIF(C, MOD(j, 3) > 0)\nCALL(A, 30, 1, MOD(j, 4), j)\nENDIF(A)\n"
          "ENDLOOP(F, 297, 1, j)\nENDSUB(A)\n",
          "SUBROUTINE(1)\nRETURN(C, V1)\nV3 = V2 * 2\nt = t + V3\nENDSUB(A)\n"}},
    };
    for (const Cas& c : cas) {
        bool passes = false, fait = false;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer(c.scripts, false);
                passes = essais::enpasses();
                for (const int16_t script : {10, 20}) {
                    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
                    fait = fait || (f && std::any_of(f->mouvements.begin(), f->mouvements.end(),
                                                     [](const Vexo::MouvementCorps& m) {
                                                         return m.sorte == Vexo::Mouvement::appeler;
                                                     }));
                }
            },
            noter);
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_TRUE(passes) << c.nom;
        EXPECT_EQ(fait, c.fait) << c.nom;
    }
    const std::vector<std::string> boucles[] = {
        {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 3) > 0)\nCALL(A, 20, 1, MOD(i, 4))\nENDIF(A)\nENDLOOP(F, 150000, "
         "1, "
         "i)\n! rien\n! encore\n",
         "SUBROUTINE(1)\nRETURN(C, V1)\nc = c + 1\nENDSUB(A)\n"},
        {"c = 5\nLOOP(G, 1)\nIF(C, MOD(i, 2) = 0)\nCALL(A, 20, 1, MOD(i, 3), MOD(i, 5))\nENDIF(A)\n"
         "ENDLOOP(F, 150000, 1, i)\n! rien\n! encore\n",
         "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, V2 = 0)\nc = c + 1\nENDSUB(A)\n"},
    };
    surveillerdecales(boucles);
}

// The moves of the loops of scripts 10, 20 and 30 that make a CALL D, E,
// F or G the passes decide.
int appelssidecides()
{
    int n = 0;
    for (const int16_t script : {10, 20, 30}) {
        const int32_t tete = Vexo::adressescript(script);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        if (!f)
            continue;
        for (const Vexo::Corps& c : f->corps)
            for (uint32_t k = c.mouvements; k < c.mouvements + c.fin + 1 && k < f->mouvements.size(); ++k) {
                const Vexo::MouvementCorps& m = f->mouvements[k];
                const Vexo::Sorte sorte = f->enonces[f->etapes[c.premiere + m.etape].enonce].sorte;
                n += m.sorte == Vexo::Mouvement::appeler &&
                     (sorte == Vexo::Sorte::callD || sorte == Vexo::Sorte::callE ||
                      sorte == Vexo::Sorte::callF || sorte == Vexo::Sorte::callG);
            }
    }
    return n;
}

// Conditional calls that the passes decide, whose numbers are a remainder
// by a literal compared with a literal (`MOD(i, 3) = 0`): tested by CALL
// G and F, compared by CALL D; the remainder of a named variable and of a
// local, by a negative divisor, of whole numbers of both signs, of numbers
// not whole (which MOD rounds) and out of range (MOD then answers its
// divisor), of a variable a letter gives another kind in the loop; each
// comparison code; then the watch on each statement in turn.
TEST_F(DifferentielPasses, AppelsSousConditionDeRestesCompares)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
    };
    const char* const blocs = "SUBROUTINE(2)\nb = b + 1\nENDSUB(A)\nSUBROUTINE(3)\nc = c + V1\nENDSUB(A)\n";
    const std::string deux = std::string("SUBROUTINE(1)\nLOOP(G, 1)\n");
    const Cas cas[] = {
        {"G d'une variable, les deux tests",
         {"CALL(A, 20, 1)\ns = c * 7 + b\n",
          deux +
              "CALL(G, 0, 2, MOD(i, 3) = 0, i < 10)\nCALL(E, 0, MOD(i, 10), 0, 3)\nENDLOOP(F, 60, 1, i)\n"
              "ENDSUB(A)\n" +
              blocs}},
        {"chaque comparaison",
         {"CALL(A, 20, 1)\n",
          deux +
              "CALL(G, 0, 2, MOD(i, 4) <> 1)\nCALL(G, 0, 3, MOD(i, 5) >= 3)\nCALL(G, 0, 2, MOD(i, 7) <= 2)\n"
              "CALL(G, 0, 3, MOD(i, 3) > 0)\nCALL(G, 0, 2, MOD(i, 6) < 2)\nENDLOOP(F, 50, 1, "
              "i)\nENDSUB(A)\n" +
              blocs}},
        {"tous les tests, diviseur negatif",
         {"CALL(A, 20, 1)\n",
          deux + "CALL(G, 1, 2, MOD(i, -4) = 1, MOD(i, 3) = 1)\nENDLOOP(F, 40, 1, i)\nENDSUB(A)\n" + blocs}},
        {"nombres negatifs",
         {"CALL(A, 20, 1)\n",
          deux +
              "CALL(G, 0, 2, MOD(i, 3) = -1)\nCALL(G, 0, 3, MOD(i, 4) < 0)\nENDLOOP(F, 12, 1, i)\nENDSUB(A)\n"
              "SUBROUTINE(2)\nb = b + 1\nENDSUB(A)\nSUBROUTINE(3)\nc = c + i\nENDSUB(A)\n"}},
        {"nombres non entiers",
         {"i = -3\nCALL(A, 20, 1)\n",
          "SUBROUTINE(1)\nLOOP(G, -3)\nCALL(G, 0, 2, MOD(i, 3) = 0)\nCALL(G, 0, 3, MOD(i, 2) = 1)\n"
          "ENDLOOP(F, 9, 0.25, i)\nENDSUB(A)\nSUBROUTINE(2)\nb = b + i\nENDSUB(A)\nSUBROUTINE(3)\nc = c + 1\n"
          "ENDSUB(A)\n"}},
        {"hors des entiers",
         {"CALL(A, 20, 1)\n",
          "SUBROUTINE(1)\nLOOP(G, 2147483640)\nCALL(G, 0, 2, MOD(i, 5) = 0)\nCALL(G, 0, 3, MOD(i, 7) = 7)\n"
          "ENDLOOP(F, 2147483660, 1, i)\nENDSUB(A)\n" +
              std::string(blocs)}},
        {"locale",
         {"CALL(A, 20, 1, 5)\n", "SUBROUTINE(1)\nLOOP(G, 1)\nCALL(G, 0, 2, MOD(V1, 3) = 2, i < 0)\n"
                                 "CALL(G, 1, 3, MOD(V1, 4) = 0, i > 2)\nENDLOOP(F, 30, 1, i)\nENDSUB(A)\n" +
                                     std::string(blocs)}},
        {"D et F vers un autre script",
         {"LOOP(G, 1)\nCALL(D, 0, MOD(i, 3) = 0, 1, 20, 3, i)\nCALL(F, 1, 20, 2, MOD(i, 2) = 1, MOD(i, 5) > "
          "2)\n"
          "ENDLOOP(F, 45, 1, i)\n",
          blocs}},
    };
    for (const Cas& c : cas) {
        int decides = 0;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer(c.scripts, false);
                decides = appelssidecides();
            },
            noter);
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_GT(decides, 0) << c.nom;
    }
    // A letter in the loop that gives the variable the remainder reads
    // another kind.
    incident = Incident::genre;
    const std::string d = essais::deuxchemins(
        [&] {
            lancer({"w = 4\nCALL(A, 20, 1)\n", "SUBROUTINE(1)\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, "
                                               "c)\nCALL(G, 0, 2, MOD(w, 3) = 1, i < 0)\n"
                                               "ENDLOOP(F, 60, 1, i)\nENDSUB(A)\n" +
                                                   std::string(blocs)},
                   false);
        },
        noter);
    EXPECT_EQ(d, "");
    incident = Incident::aucun;
    const std::vector<std::string> boucles[] = {
        {"CALL(A, 20, 1)\n",
         deux +
             "CALL(G, 0, 2, MOD(i, 3) = 0, i < 10)\nCALL(E, 0, MOD(i, 100), 0, 3)\nENDLOOP(F, 150000, 1, i)\n"
             "ENDSUB(A)\n" +
             blocs},
        {"LOOP(G, 1)\nCALL(F, 0, 20, 2, MOD(i, 3) = 1)\nENDLOOP(F, 150000, 1, i)\n", blocs},
    };
    surveillerdecales(boucles);
}

// Conditional calls of the shapes the passes read without the general
// reader: G and F of a remainder by a literal compared with a literal and
// a comparison with a literal, of named variables or of locals, one test
// or both; E and D of a remainder by a literal against a literal,
// answering a number; of a named variable, F and G a comparison then a
// remainder or the variable, E and D the variable itself. Held and not,
// every comparison code, numbers of both signs, not whole, past the whole
// numbers of 32 bits, a variable never written, a local held at every pass
// and at none, a block or numbers of other shapes beside them; then the
// watch on each statement in turn.
TEST_F(DifferentielPasses, AppelsSousConditionDeFormesLuesDirectement)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
    };
    // (4: an assignment of three terms, which sends the call to the general
    // reader)
    const std::string blocs = "SUBROUTINE(2)\nb = b + 1\nENDSUB(A)\nSUBROUTINE(3)\nc = c + V1\nENDSUB(A)\n"
                              "SUBROUTINE(4)\nc = c + V1 + V0\nENDSUB(A)\n";
    // (a loop from `de` to `a` in a block that script 10 calls with `nombres`)
    auto boucle = [&](const std::string& de, const std::string& a, const std::string& pas,
                      const std::string& appels, const std::string& nombres = "") {
        return std::vector<std::string>{"CALL(A, 20, 1" + nombres + ")\ns = c * 7 + b\n",
                                        "SUBROUTINE(1)\ni = " + de + "\nLOOP(G, 1)\n" + appels +
                                            "ENDLOOP(F, " + a + ", " + pas + ", i)\nENDSUB(A)\n" + blocs};
    };
    const Cas cas[] = {
        {"G et E de variables",
         boucle("-20", "40", "1", "CALL(G, 0, 2, MOD(i, 3) = 0, i < 10)\nCALL(E, 0, MOD(i, 7), 2, 3)\n")},
        {"tous les tests",
         boucle("1", "40", "1",
                "CALL(G, 1, 2, MOD(i, 4) <> 1, i >= 5)\nCALL(G, 1, 3, MOD(i, 5) >= 3, i <> 12)\n")},
        {"chaque comparaison de E",
         boucle("-6", "30", "1",
                "CALL(E, 1, MOD(i, 3), 1, 3)\nCALL(E, 2, MOD(i, 4), 2, 2)\nCALL(E, 3, MOD(i, 5), 1, "
                "3)\nCALL(E, 4, MOD(i, 6), 3, 2)\nCALL(E, 5, MOD(i, 7), 4, 3)\n")},
        {"nombres negatifs",
         boucle("-30", "10", "1", "CALL(G, 0, 2, MOD(i, 4) = -1, i > 5)\nCALL(E, 0, MOD(i, -3), -2, 3)\n")},
        {"nombres non entiers",
         boucle("-3", "9", "0.25", "CALL(G, 0, 2, MOD(i, 3) = 0, i < 0)\nCALL(E, 0, MOD(i, 2), 1, 3)\n")},
        {"hors des entiers",
         boucle("2147483640", "2147483660", "1",
                "CALL(G, 0, 2, MOD(i, 5) = 0, i > 2147483650)\nCALL(E, 0, MOD(i, 7), 3, 3)\n")},
        {"une variable jamais ecrite",
         boucle("1", "30", "1",
                "CALL(G, 0, 2, MOD(i, 3) = 0, k < 10)\nCALL(G, 0, 3, MOD(k, 3) = 0, i > 20)\n")},
        {"locales tenues a chaque passe",
         boucle("1", "30", "1",
                "CALL(G, 0, 2, MOD(V1, 3) = 2, V2 < 4)\nCALL(G, 1, 3, MOD(V2, 4) = 3, V1 > 2)\nCALL(E, 0, "
                "MOD(V1, 2), 1, 3)\n",
                ", 5, 3")},
        {"locales jamais tenues",
         boucle("1", "30", "1",
                "CALL(G, 0, 2, MOD(V1, 3) = 2, V2 < 4)\nCALL(G, 1, 3, MOD(V2, 4) = 3, V1 > 2)\nCALL(E, 0, "
                "MOD(V1, 2), 1, 3)\n",
                ", 4, 9")},
        {"F d'une comparaison puis d'un reste ou d'une variable",
         {"i = -5\nLOOP(G, 1)\nCALL(F, 1, 20, 2, i > 3, MOD(i, 2))\nCALL(F, 0, 20, 3, i > 2, i)\n"
          "CALL(F, 0, 20, 4, i < 0, MOD(i, 3))\nENDLOOP(F, 30, 1, i)\n",
          blocs}},
        {"D et E d'une variable",
         {"i = -5\nLOOP(G, 1)\nCALL(D, 4, i, 2, 20, 3, i)\nCALL(D, 2, MOD(i, 3), 1, 20, 3, i)\n"
          "CALL(D, 0, MOD(i, 5), 0, 20, 4, i)\nCALL(D, 1, MOD(i, 4), 0, 20, 3, -i)\nENDLOOP(F, 30, 1, i)\n",
          blocs}},
        {"E d'une variable", boucle("-5", "30", "1", "CALL(E, 3, i, 5, 3)\nCALL(E, 0, i, 7, 4)\n")},
        {"F et D vers un autre script",
         {"LOOP(G, 1)\nCALL(F, 1, 20, 2, MOD(i, 3) = 1, i <= 7)\nCALL(F, 0, 20, 3, MOD(i, 4) > 1, i > 30)\n"
          "CALL(D, 0, MOD(i, 5), 0, 20, 3, 7)\nCALL(D, 2, MOD(i, 6), 3, 20, 3, -1.5)\nENDLOOP(F, 45, 1, i)\n",
          blocs}},
    };
    for (const Cas& c : cas) {
        int decides = 0;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer(c.scripts, false);
                decides = appelssidecides();
            },
            noter);
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_GT(decides, 0) << c.nom;
    }
    const std::vector<std::string> boucles[] = {
        boucle("1", "150000", "1", "CALL(G, 1, 2, MOD(i, 4) <> 1, i >= 5)\nCALL(E, 3, MOD(i, 9), 2, 3)\n"),
        boucle("1", "150000", "1", "CALL(G, 0, 2, MOD(V1, 3) = 2, V2 < 4)\nCALL(E, 0, MOD(V1, 2), 0, 3)\n",
               ", 5, 3"),
        {"LOOP(G, 1)\nCALL(D, 0, MOD(i, 5), 0, 20, 3, 7)\nENDLOOP(F, 150000, 1, i)\n", blocs},
    };
    surveillerdecales(boucles);
}

// A loop's CALL A at each pass into a block of CALL E and G (into blocks
// of the block's own script, with its locals) and plain assignments: the
// inner calls held and not, their blocks reading V0 and writing the
// locals the block reads after them, all the tests or one, an assignment
// between them; a division by 0 and a missing block inside the inner
// calls, the depth limit reached by them; then the watch on each
// statement in turn.
TEST_F(DifferentielPasses, AppelsAChaquePasseDunBlocDappelsSousCondition)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
    };
    const char* const feuilles = "SUBROUTINE(2)\nb = b + 1\nENDSUB(A)\nSUBROUTINE(3)\nc = c + 1\nENDSUB(A)\n";
    // (the caller n calls deep when its loop calls the block)
    auto profond = [](int n) {
        return std::vector<std::string>{
            "CALL(A, 20, 4, " + std::to_string(n) + ")\n",
            "SUBROUTINE(4)\nIF(C, V1 > 0)\nCALL(A, 20, 4, V1 - 1)\nRETURN(B)\nENDIF(A)\nLOOP(G, 1)\n"
            "CALL(A, 30, 1, j)\nENDLOOP(F, 30, 1, j)\nENDSUB(A)\n",
            "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0)\nENDSUB(A)\nSUBROUTINE(2)\nb = b + "
            "V1\nENDSUB(A)\n"};
    };
    const Cas cas[] = {
        {"G puis E",
         {"b = 0\nc = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 200, 1, i)\ns = c * 7 + b\n",
          "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0, V1 < 10)\nCALL(E, 0, MOD(V1, 10), 0, "
          "3)\nENDSUB(A)\n" +
              std::string(feuilles)}},
        {"affectations autour, V0 et les locales du bloc",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i, 2)\nENDLOOP(F, 150, 1, i)\n",
          "SUBROUTINE(1)\nt = t + V1\nCALL(G, 1, 2, MOD(V1, 2) = 0, V1 > 4)\nV3 = V1 * V2\n"
          "CALL(E, 3, V3, 40, 3)\nu = u + V4\nENDSUB(A)\nSUBROUTINE(2)\nb = b + V0\nV4 = V4 + 1\nENDSUB(A)\n"
          "SUBROUTINE(3)\nc = c + V3\nENDSUB(A)\n"}},
        {"division par 0",
         {"LOOP(G, 1)\nCALL(A, 20, 1, 4 - i)\nENDLOOP(F, 10, 1, i)\n",
          "SUBROUTINE(1)\nCALL(G, 0, 2, V1 < 9)\nENDSUB(A)\nSUBROUTINE(2)\nc = c + 1 / V1\nENDSUB(A)\n"}},
        {"bloc absent",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 50, 1, i)\n",
          "SUBROUTINE(1)\nCALL(E, 0, MOD(V1, 10), 0, 2)\nCALL(G, 0, 9, V1 > 25)\nENDSUB(A)\n" +
              std::string(feuilles)}},
        {"28 appels", profond(26)},
        {"29 appels", profond(27)},
        {"30 appels", profond(28)},
    };
    for (const Cas& c : cas) {
        const std::string d = essais::deuxchemins([&] { lancer(c.scripts, false); }, noter);
        EXPECT_EQ(d, "") << c.nom;
    }
    const std::vector<std::string> boucles[] = {
        {"LOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 150000, 1, i)\n",
         "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0, V1 < 10)\nCALL(E, 0, MOD(V1, 100), 0, "
         "3)\nENDSUB(A)\n" +
             std::string(feuilles)},
        {"LOOP(G, 1)\nCALL(A, 20, 1, i, 2)\nENDLOOP(F, 150000, 1, i)\n",
         "SUBROUTINE(1)\nt = t + V1\nCALL(G, 1, 2, MOD(V1, 2) = 0, V1 > 4)\nV3 = V1 * V2\n"
         "CALL(E, 3, V3, 40, 3)\nENDSUB(A)\n" +
             std::string(feuilles)},
    };
    surveillerdecales(boucles);
}

// The loops of scripts 10, 20 and 30 whose passes still make a CALL A
// (Mouvement::appeler) and whose ENDLOOP is still the passes' one: the
// call not refused for its block nor its loop given back to the run loop.
int appelsAgardes()
{
    int n = 0;
    for (const int16_t script : {10, 20, 30}) {
        const int32_t tete = Vexo::adressescript(script);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        if (!f)
            continue;
        for (const Vexo::Corps& c : f->corps) {
            const Vexo::Enonce& fin = f->enonces[f->etapes[c.premiere + c.nombre - 1].enonce];
            for (uint32_t k = c.mouvements; k < c.mouvements + c.fin + 1 && k < f->mouvements.size(); ++k) {
                const Vexo::MouvementCorps& m = f->mouvements[k];
                const Vexo::Sorte sorte = f->enonces[f->etapes[c.premiere + m.etape].enonce].sorte;
                n += m.sorte == Vexo::Mouvement::appeler && fin.sorte == Vexo::Sorte::endloopFcorps &&
                     (sorte == Vexo::Sorte::callAconstant || sorte == Vexo::Sorte::callAcible);
            }
        }
    }
    return n;
}

// A loop's CALL A at each pass into another script's block made of CALL E
// and G only, each into a block of plain assignments of that script, which
// the passes make (`garde`: the loop kept by them): held and not, all the
// tests or one, E handing numbers into the block's locals that the next
// call tests, a block writing a local that the next call reads, three
// calls, the loop itself inside a called block, the inner calls' frames at
// the depth limit, E's comparison codes out of range, a division by 0 in
// an inner block, a named variable that the tests read or a block writes
// that a letter gave another kind (in another script, in the block's
// script, in the loop), an assignment after the calls in the block or
// before the call in the loop; then the watch on each statement in turn.
TEST_F(DifferentielPasses, AppelsAChaquePasseDunBlocFaitDappelsSousCondition)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool garde;
        Incident incident = Incident::aucun;
    };
    const std::string feuilles =
        "SUBROUTINE(2)\nb = b + 1\nENDSUB(A)\nSUBROUTINE(3)\nc = c + V1\nENDSUB(A)\n";
    // (a letter whose 37th call gives w another kind, Incident::genre)
    const std::string lettre =
        "SUBROUTINE(7)\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nENDLOOP(F, 40, 1, i)\nENDSUB(A)\n";
    // (the loop's CALL A made n calls deep, the inner calls' frames one
    // deeper, into a block whose calls hold from the 101st pass on)
    auto profond = [](int n) {
        return std::vector<std::string>{
            "CALL(A, 20, 4, " + std::to_string(n) + ")\n",
            "SUBROUTINE(4)\nIF(C, V1 > 0)\nCALL(A, 20, 4, V1 - 1)\nRETURN(B)\nENDIF(A)\nLOOP(G, 1)\n"
            "CALL(A, 30, 1, j)\nENDLOOP(F, 300, 1, j)\nENDSUB(A)\n",
            "SUBROUTINE(1)\nCALL(G, 0, 2, V1 >= 150)\nCALL(G, 1, 3, MOD(V1, 4) = 1, V1 > 100)\nENDSUB(A)\n"
            "SUBROUTINE(2)\nb = b + V1\nENDSUB(A)\nSUBROUTINE(3)\nc = c + 1\nENDSUB(A)\n"};
    };
    const Cas cas[] = {
        {"G puis E",
         {"b = 0\nc = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 400, 1, i)\ns = c * 7 + b\n",
          "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0, V1 < 10)\nCALL(E, 0, MOD(V1, 10), 0, "
          "3)\nENDSUB(A)\n" +
              feuilles},
         true},
        {"tous les tests, E qui passe des nombres",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i, -2.5, w)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nCALL(G, 1, 2, MOD(V1, 2) = 0, V1 > 40)\nCALL(E, 0, MOD(V1, 7), 3, 3, V2, V1)\n"
          "CALL(G, 0, 2, V1 < 0, V2 > 1, V3 = 0)\nENDSUB(A)\n" +
              feuilles},
         true},
        {"E de codes hors des bornes",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nCALL(E, 7, MOD(V1, 4), 1, 3, V1)\nCALL(E, -2, V1, 150, 2)\nCALL(E, 2.5, MOD(V1, "
          "9), 4, "
          "3, 1)\nENDSUB(A)\n" +
              feuilles},
         true},
        {"division par 0",
         {"c = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i, 0)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nCALL(G, 0, 5, V1 > 3)\nENDSUB(A)\nSUBROUTINE(5)\nc = c / V2\nb = V1 / "
          "V2\nENDSUB(A)\n" +
              feuilles},
         true},
        {"une locale ecrite puis lue",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nCALL(G, 0, 5, MOD(V1, 5) = 0)\nCALL(E, 1, V4, 3, 3, V1)\nENDSUB(A)\n"
          "SUBROUTINE(5)\nV4 = V4 + 1\nV5 = V5 + V0\nENDSUB(A)\n" +
              feuilles},
         true},
        {"dans un bloc appele",
         {"CALL(A, 20, 6)\n",
          "SUBROUTINE(6)\nLOOP(G, 1)\nCALL(A, 30, 1, i)\nENDLOOP(F, 300, 1, i)\nENDSUB(A)\n",
          "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0)\nCALL(E, 0, MOD(V1, 100), 0, 3)\nENDSUB(A)\n" +
              feuilles},
         true},
        {"27 appels", profond(25), true},
        {"28 appels", profond(26), true},
        {"29 appels", profond(27), true},
        {"30 appels", profond(28), false},
        {"variable d'un autre genre",
         {"w = 4\nCALL(A, 30, 7)\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0)\nCALL(G, 0, 3, w > 2)\nENDSUB(A)\n" + feuilles,
          lettre},
         false,
         Incident::genre},
        {"variable d'un autre genre, une lettre dans le script du bloc",
         {"w = 4\nCALL(A, 20, 7)\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0)\nCALL(G, 0, 3, w > 2)\nENDSUB(A)\n" + feuilles +
              lettre},
         false,
         Incident::genre},
        {"un bloc qui ecrit une variable d'un autre genre",
         {"w = 4\nCALL(A, 30, 7)\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0)\nCALL(G, 0, 9, MOD(V1, 5) = 0)\nENDSUB(A)\n"
          "SUBROUTINE(9)\nw = w + 1\nENDSUB(A)\n" +
              feuilles,
          lettre},
         false,
         Incident::genre},
        {"une affectation apres les appels",
         {"LOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0)\nt = t + V1\nENDSUB(A)\n" + feuilles},
         false},
        {"une affectation avant l'appel dans la boucle",
         {"LOOP(G, 1)\nt = t + 1\nCALL(A, 20, 1, i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0)\nENDSUB(A)\n" + feuilles},
         false},
        {"une lettre dans la boucle",
         {"w = 4\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nCALL(A, 20, 1, i)\nENDLOOP(F, 300, 1, i)\n",
          "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0, w > 2)\nENDSUB(A)\n" + feuilles},
         false,
         Incident::genre},
    };
    for (const Cas& c : cas) {
        incident = c.incident;
        int gardes = 0;
        const std::string d = essais::deuxchemins(
            [&] {
                lancer(c.scripts, false);
                gardes = appelsAgardes();
            },
            noter);
        EXPECT_EQ(d, "") << c.nom;
        if (c.garde) {
            EXPECT_GT(gardes, 0) << c.nom;
        }
    }
    incident = Incident::aucun;
    const std::vector<std::string> boucles[] = {
        {"LOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 150000, 1, i)\n",
         "SUBROUTINE(1)\nCALL(G, 0, 2, MOD(V1, 3) = 0, V1 < 10)\nCALL(E, 0, MOD(V1, 100), 0, "
         "3)\nENDSUB(A)\n" +
             feuilles},
        {"LOOP(G, 1)\nCALL(A, 20, 1, i, 2)\nENDLOOP(F, 150000, 1, i)\n",
         "SUBROUTINE(1)\nCALL(G, 1, 2, MOD(V1, 2) = 0, V1 > 4)\nCALL(E, 3, V2, 2, 3, V1)\nENDSUB(A)\n" +
             feuilles},
    };
    surveillerdecales(boucles);
}

// A MARKER E that the passes make at each pass, its sections reading and
// writing w, in a form whose other loop holds a letter (the kinds of the
// sections' variables then checked at each pass): the letter gives w
// another kind at its 37th call, in that loop or in the search's.
TEST_F(DifferentielPasses, RechercheDunFormeALettres)
{
    incident = Incident::genre;
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 0\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nENDLOOP(F, 50, 1, i)\nLOOP(G, 1)\n"
         "MARKER(E, 0, MOD(j, 2))\nENDLOOP(F, 90, 1, j)\nEND(A)\nMARKER(A, 0)\nw = w + 1\nMARKER(M)\n"
         "MARKER(A, 1)\na = a + w\nMARKER(M)\n"},
        {"w = 0\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\nENDLOOP(F, 20, 1, i)\nLOOP(G, 1)\n"
         "MARKER(E, 0, MOD(j, 2))\nENDLOOP(F, 90, 1, j)\nLOOP(G, 1)\nPICTUREBUFFER(H, 0, i, 1, c)\n"
         "ENDLOOP(F, 40, 1, i)\nLOOP(G, 1)\nMARKER(E, 0, MOD(j, 2))\nENDLOOP(F, 90, 1, j)\nEND(A)\n"
         "MARKER(A, 0)\nw = w + 1\nMARKER(M)\nMARKER(A, 1)\na = a + w\nMARKER(M)\n"},
    };
    for (const auto& p : programmes) {
        const std::string d = essais::deuxchemins([&] { lancer(p, false); }, noter);
        EXPECT_EQ(d, "") << p[0];
    }
    incident = Incident::aucun;
}

} // namespace
