// CHOICE C of a list of literals in the loops that the passes run, made by
// the passes at each pass as a call (script/interpreter/vexo_choixcalcules.h:
// choixenligne), in a loop of its own (closed by ENDLOOP F of literal
// numbers or of numbers worked out, by ENDLOOP A or by ENDLOOP D, short or
// of many steps) and in a loop of loops whose inner
// loops are steps of the outer one's passes: the same state from the
// decoded forms as from the bytes alone, with modes below the list, past
// it, not whole, -0, infinite, not a number, of a named variable, a local,
// joined steps; destinations of a named variable, a local, the loop's own
// variable; a variable whose kind changes, CHOICE's handler replaced, the
// statements the passes leave to the run loop; and the watch falling on
// each statement of such loops in turn. CHOICE A of a list of literals into
// a named text variable likewise (vexo_corps.h: choixAenligne), in the
// loops whose other stops the passes make too.
#include "script/instructions/essaisdeuxchemins.h"
#include "script/instructions/instructions.h"
#include "script/interpreter/vexo_corps.h"

#include <algorithm>
#include <utility>

namespace
{

class DifferentielChoixPasses : public essaisinstr::DeuxChemins<essaisinstr::HoteSurveille>
{
protected:
    void TearDown() override
    {
        Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
        Vexo::installerhandler(Vexo::Instr::CHOICE, Vexo::execchoice);
        DeuxChemins::TearDown();
    }
};

// What the passes of the loops of scripts 10 and 20 make of their CHOICE
// statements (in the last run, from the decoded forms): how many they make
// as calls, and whether a loop runs a loop inside it as steps of its own.
struct ChoixPasses {
    int choix = 0;
    bool imbriquees = false;
    int textes = 0; // CHOICE A
};
ChoixPasses choixdespasses()
{
    ChoixPasses p;
    for (const int script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        if (!f)
            continue;
        p.imbriquees = p.imbriquees ||
                       std::any_of(f->etapes.begin(), f->etapes.end(),
                                   [](const Vexo::EtapeCorps& e) { return e.geste == Vexo::Geste::ouvre; });
        for (std::size_t c = 0; c < f->corps.size(); ++c) {
            const Vexo::Corps& corps = f->corps[c];
            const std::size_t fin =
                c + 1 < f->corps.size() ? f->corps[c + 1].mouvements : f->mouvements.size();
            for (std::size_t k = corps.mouvements; k < fin; ++k) {
                const Vexo::MouvementCorps& m = f->mouvements[k];
                const Vexo::Enonce& e = f->enonces[f->etapes[corps.premiere + m.etape].enonce];
                // (the statement its plain letter's, which the call's road
                // takes)
                const bool choix = m.sorte == Vexo::Mouvement::appeler &&
                                   e.sorte == Vexo::Sorte::lettredecodee &&
                                   e.code == Module1::octetinstr(Vexo::Instr::CHOICE);
                p.choix += choix && e.lettre != 'A';
                p.textes += choix && e.lettre == 'A';
            }
        }
    }
    return p;
}

// The watch on each statement in turn of each loop (0 to 23 statements put
// before it shift it): the same watches on both paths, and the passes of
// the decoded run making as many CHOICE as the loop's count says (the
// field `compte` of what they make).
template <std::size_t N>
void veillesdecalees(const std::pair<std::string, int> (&boucles)[N], int ChoixPasses::*compte)
{
    for (const auto& [boucle, choix] : boucles) {
        for (int decalage = 0; decalage < 24; ++decalage) {
            std::string source;
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source += boucle;
            const std::vector<std::string> octets = essaisinstr::veilles(source, false);
            const std::vector<std::string> decodes = essaisinstr::veilles(source, true);
            EXPECT_EQ(choixdespasses().*compte, choix) << boucle << decalage;
            EXPECT_GE(octets.size(), 3u);
            EXPECT_EQ(octets, decodes) << boucle << decalage;
        }
    }
}

// Whether an ENDLOOP of script 10 closes a loop of many steps that the run
// loop runs for a statement the passes would stop before.
bool arretees()
{
    const int32_t tete = Vexo::adressescript(10);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    return f && std::any_of(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
               return (e.court & Vexo::rapide::corpsarretes) != 0;
           });
}

// The scripts compiled and run on both paths (`avant` between the
// compiling and the run): what differs between the two states, the memory
// at the end among them; the compile status in `compile`.
std::string cheminschoix(const std::vector<std::string>& scripts, int& compile,
                         const std::function<void()>& avant = nullptr)
{
    return essais::deuxchemins([&] {
        compile = essais::compiler(scripts);
        if (avant)
            avant();
        essais::remettreadepart();
        Vexo::executer(10, 1);
    });
}

// The inner loops of a loop of loops (the CHOICE in the second, between
// statements that read and write elements), `@` standing for the choice.
const std::string boucledeboucles =
    "TABLE(A, g, 300)\nTABLE(A, vu, 16)\nLOOP(A, 3)\ng[0] = 0\nn = 1\nLOOP(G, 1)\nk = 0\n"
    "LOOP(A, 17)\nvu[k] = 0\nk = k + 1\nENDLOOP(A)\nk = 0\nLOOP(A, 4)\n@\n"
    "IF(J, mv <= n)\nvu[g[n - mv]] = 1\nk = k + 1\nENDLOOP(A)\nx = 0\nLOOP(A, 17)\n"
    "IF(J, vu[x] = 0)\nEXITLOOP(A)\nx = x + 1\nENDLOOP(A)\ng[n] = x\n"
    "s = s + (x * MOD(n, 13))\nENDLOOP(F, 200, 1, n)\njeu = jeu + 1\nENDLOOP(A)\n";

// A loop of more steps than the short passes hold, the CHOICE `choix`
// first, then `autre` and assignments that read its destination.
std::string longue(const std::string& choix, const std::string& autre)
{
    std::string s = "i = 0\nLOOP(G, 1)\n" + choix + "\n" + autre;
    for (int k = 0; k < 36; ++k)
        s += "x" + std::to_string(k % 6) + " = x" + std::to_string((k + 1) % 6) + " + a - " +
             std::to_string(k) + "\n";
    return s + "ENDLOOP(F, n, 1, i)\n";
}

std::string avecchoix(std::string modele, const std::string& choix)
{
    modele.replace(modele.find('@'), 1, choix);
    return modele;
}

TEST_F(DifferentielChoixPasses, ChoixEnPasses)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        int choix;             // the CHOICE that the passes make
        bool imbriquees;       // the loop of loops in passes
        bool arretees = false; // a loop of many steps left to the run loop
    };
    const std::string trentedeux =
        "0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, "
        "21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31";
    const Cas cas[] = {
        {"boucle de boucles",
         {avecchoix(boucledeboucles, "CHOICE(C, (jeu * 4) + k, mv, 1, 2, 3, 4, 1, 3, 4, 5, 2, 3, 5, 7)")},
         1,
         true},
        {"boucle de boucles, au-dela de la liste",
         {avecchoix(boucledeboucles, "CHOICE(C, (jeu * 5) + k, mv, 1, 2, 3, 4, 1, 3, 4)")},
         1,
         true},
        // (the modes: below the list, fractional, past it, past 31, -0,
        // infinite of both signs, not a number, a named variable; each loop
        // with a loop inside it)
        {"modes",
         {"i = 0\nLOOP(G, 1)\nLOOP(A, 1)\nr = r + 1\nENDLOOP(A)\nm = (i - 5) * 3.7\nq = 1 / (i - "
          "7)\nCHOICE(C, m, a, 10, 20, 30, 40)\n"
          "CHOICE(C, i - 3, b, -1, 2.5, -0)\nCHOICE(C, 3, j, 1, 2)\nCHOICE(C, q - q, c, 7, 8)\nCHOICE(C, q, "
          "d, 1, 2, 3)\n"
          "CHOICE(C, i + 15, e, " +
          trentedeux +
          ")\nCHOICE(C, -0.99, f, 4, 5)\nCHOICE(C, -0 * i, h, 6, 9)\n"
          "s = s + a + b + c + d + e + f + h + j\nENDLOOP(F, 20, 1, i)\n"},
         8,
         true},
        // (into the loop's own variable, into the mode's variable, the
        // list's last value a fraction)
        {"destinations",
         {"k = 1\ni = 0\nLOOP(G, 1)\nLOOP(A, 1)\nr = r + 1\nENDLOOP(A)\nCHOICE(C, MOD(i, 3), i, 4, 1, "
          "7.5)\nCHOICE(C, k, k, 2, 0, 1.5)\n"
          "s = s + i + k\nENDLOOP(F, 30, 1, i)\n"},
         2,
         true},
        {"locales",
         {"CALL(A, 20, 0, 0, 0)\n", "j = 0\nLOOP(G, 1)\nLOOP(A, 1)\nr = r + 1\nENDLOOP(A)\nV1 = V1 + "
                                    "1\nCHOICE(C, V1 - 2, V2, 5, 6, 7)\n"
                                    "CHOICE(C, MOD(V1, 3), V3, 1, 2, 3)\nV4 = V4 + V2 + V3\n"
                                    "ENDLOOP(F, 9, 1, j)\nENDSUB(A)\n"},
         2,
         true},
        // (a loop of LOOP D inside, the CHOICE outside it)
        {"autour d'une boucle de LOOP D",
         {"i = 0\nLOOP(G, 1)\nCHOICE(C, MOD(i, 4), n, 3, 1, 4, 2)\nk = 0\nLOOP(D)\nk = k + 1\n"
          "IF(J, k > n)\nEXITLOOP(A)\ns = s + k\nENDLOOP(C)\nENDLOOP(F, 25, 1, i)\n"},
         1,
         true},
        // In a loop of its own: of literal numbers, of a limit and a step
        // that the CHOICE writes (its loop's own variable too), closed by
        // ENDLOOP A (its count kept by the loop), of more steps than the
        // short passes hold.
        {"boucle seule",
         {"i = 0\nLOOP(G, 1)\nCHOICE(C, MOD(i, 3), a, 1, 2, 3)\ns = s + a\nENDLOOP(F, 20, 1, i)\n"},
         1,
         false},
        {"limite et pas ecrits",
         {"n = 30\np = 1\ni = 0\nLOOP(G, 1)\nCHOICE(C, MOD(i, 4), n, 30, 31, 29, 12)\n"
          "CHOICE(C, MOD(i, 7), p, 1, 2, 1, 0.5, 3)\nCHOICE(C, MOD(i, 9), i, 1, 2, 3, 4, 5, 6, 7, 8, 40)\n"
          "s = s + n + p + i\nENDLOOP(F, n, p, i)\n"},
         3,
         false},
        {"locales, limite d'une expression",
         {"CALL(A, 20, 0, 9, 0)\n", "j = 0\nLOOP(G, 1)\nCHOICE(C, j - 2, V3, 5, 6, 7)\n"
                                    "V4 = V4 + V3\nENDLOOP(F, V2 + V3, 1, j)\nENDSUB(A)\n"},
         1,
         false},
        {"boucle longue", {"n = 50\n" + longue("CHOICE(C, MOD(i, 6), a, 3, 1, 4, 1, 5)", "")}, 1, false},
        {"boucle longue, sous un IF",
         {"n = 50\n" + longue("IF(J, MOD(i, 9) = 5)\nCHOICE(C, MOD(i, 6), a, 3, 1, 4, 1, 5)", "")},
         0,
         false,
         true},
        {"ENDLOOP A",
         {"LOOP(A, 40)\nCHOICE(C, i, a, 1, 2, 3)\ni = i + 1\ns = s + a\nENDLOOP(A)\n"},
         1,
         false},
        // Closed by ENDLOOP D of numbers the moves test: modes below the
        // list and past it, into a named variable and a local, the
        // ENDLOOP's numbers reading what the CHOICE wrote; of a loop of
        // loops too (the CHOICE in the outer loop and in its LOOP A).
        {"ENDLOOP D",
         {"i = -3\nLOOP(D)\nCHOICE(C, i, a, 1, 2, 3)\ni = i + 1\ns = s + a\nENDLOOP(D, 1, i < 40)\n"},
         1,
         false},
        {"ENDLOOP D d'une expression",
         {"i = -3\nLOOP(D)\nCHOICE(C, i, a, 1, 2, 3)\ni = i + 1\ns = s + a\nENDLOOP(D, 1, MOD(i + 4, 44))\n"},
         1,
         false},
        {"ENDLOOP D, de ce que le CHOICE ecrit",
         {"CALL(A, 20, 0, 0, 0)\n", "LOOP(D)\nV1 = V1 + 1\nCHOICE(C, MOD(V1, 7) - 2, V2, 4, 0, 6)\n"
                                    "CHOICE(C, V1 - 30, g, 9, 8, 0)\nV3 = V3 + V2 + g\n"
                                    "ENDLOOP(D, 2, V2, g, V1 < 60)\nENDSUB(A)\n"},
         2,
         false},
        {"ENDLOOP D, boucle de boucles",
         {"TABLE(A, h, 7)\nn = 0\nLOOP(D)\nc = MOD(n * 5, 7)\nCHOICE(C, MOD(n, 4) - 1, dx, 1, 0, 1, 1)\n"
          "LOOP(D)\nIF(J, h[c] < 3)\nEXITLOOP(A)\nc = MOD(c + 1, 7)\nENDLOOP(C)\nh[c] = h[c] + 1\n"
          "d = 0\nLOOP(A, 4)\nCHOICE(C, d, dy, 0, 1, 1, -1)\ns = s + (dx * dy) + d\nd = d + 1\n"
          "ENDLOOP(A)\nn = n + 1\nENDLOOP(D, 1, n < 21)\n"},
         2,
         true},
        // The statements the passes leave to the run loop: in a branch
        // (stopped before; of a loop of many steps, that loop's passes not
        // run), beside another in a branch (the loop of its own left to the
        // run loop), in a loop of few passes that ENDLOOP A closes or of a
        // count worked out, in a loop that ENDLOOP C closes, of a mode that
        // reads an element, of one value, of 33.
        {"ENDLOOP A, peu de passes",
         {"LOOP(A, 20)\nCHOICE(C, i, a, 1, 2, 3)\ni = i + 1\ns = s + a\nENDLOOP(A)\n"},
         0,
         false},
        {"ENDLOOP A, compte calcule",
         {"k = 38\nLOOP(A, k + 2)\nCHOICE(C, i, a, 1, 2, 3)\ni = i + 1\ns = s + a\nENDLOOP(A)\n"},
         0,
         false},
        {"a cote d'un arret sous un IF",
         {"i = 0\nLOOP(A, 40)\nCHOICE(C, MOD(i, 3), a, 1, 2, 3)\nIF(J, a = 2)\nCHOICE(C, i, b, 1, 2)\n"
          "i = i + 1\ns = s + a + b\nENDLOOP(A)\n"},
         0,
         false},
        {"ENDLOOP C",
         {"i = 0\nLOOP(D)\nCHOICE(C, i, a, 1, 2, 3)\ni = i + 1\ns = s + a\nIF(J, i > 20)\n"
          "EXITLOOP(A)\nENDLOOP(C)\n"},
         0,
         false},
        {"sous un IF",
         {"i = 0\nLOOP(G, 1)\nIF(J, MOD(i, 3) = 0)\nCHOICE(C, i, a, 1, 2, 3)\ns = s + a\n"
          "ENDLOOP(F, 20, 1, i)\n"},
         0,
         false},
        {"sous un IF, dans une boucle de boucles",
         {avecchoix(boucledeboucles,
                    "IF(J, k = 2)\nCHOICE(C, (jeu * 4) + k, mv, 1, 2, 3, 4, 1, 3, 4, 5, 2, 3, 5, 7)")},
         0,
         false},
        {"mode d'un element",
         {"TABLE(A, t, 20)\ni = 0\nLOOP(G, 1)\nt[i] = 19 - i\nCHOICE(C, t[i], a, 1, 2, 3)\ns = s + a\n"
          "ENDLOOP(F, 19, 1, i)\n"},
         0,
         false},
        {"une valeur",
         {"i = 0\nLOOP(G, 1)\nCHOICE(C, i, a, 1)\ns = s + a\nENDLOOP(F, 19, 1, i)\n"},
         0,
         false},
        {"33 valeurs",
         {"i = 0\nLOOP(G, 1)\nCHOICE(C, i, a, " + trentedeux + ", 32)\ns = s + a\nENDLOOP(F, 19, 1, i)\n"},
         0,
         false},
    };
    for (const Cas& c : cas) {
        int compile = -1;
        EXPECT_EQ(cheminschoix(c.scripts, compile), "") << c.nom;
        EXPECT_EQ(compile, 0) << c.nom;
        const ChoixPasses p = choixdespasses();
        EXPECT_EQ(p.choix, c.choix) << c.nom;
        EXPECT_EQ(p.imbriquees, c.imbriquees) << c.nom;
        EXPECT_EQ(arretees(), c.arretees) << c.nom;
    }
}

// MEM(3) gives w another kind (a text, arrays of numbers and of texts)
// between two runs of a loop of loops (from the loop around it, which the
// run loop runs), w as the mode, then as the destination; before a loop of
// loops, w in the mode; MEM(6) puts another handler in CHOICE's place,
// whose statements then pass over, between two runs and before one.
double memautrechoix(double x)
{
    essais::memchangegenre(x);
    if (x == 6)
        Vexo::installerhandler(Vexo::Instr::CHOICE, essais::autrehandler);
    return x;
}

TEST_F(DifferentielChoixPasses, GenresEtHandlerQuiChangent)
{
    Vexo::installerfonction(Vexo::Instr::MEM, memautrechoix);
    const std::string liste = "1, 2, 3, 4, 1, 3, 4, 5, 2, 3, 5, 7)";
    // (the loop of loops run three times, MEM(x + 1) before each)
    const auto troisfois = [](const std::string& x, const std::string& choix) {
        return "w = 1\nx = " + x +
               "\nLOOP(A, 2)\nx = x + 1\nq = MEM(x)\ni = 0\nLOOP(G, 1)\nLOOP(A, 1)\n"
               "r = r + 1\nENDLOOP(A)\n" +
               choix + "\ns = s + v + w\nENDLOOP(F, 12, 1, i)\nENDLOOP(A)\n";
    };
    // (with the number of moves that make the CHOICE)
    const std::pair<std::string, int> programmes[] = {
        {troisfois("1", "CHOICE(C, w, v, 4, 5, 6)"), 1},
        {troisfois("1", "CHOICE(C, i, w, 4, 5, 6)"), 1},
        {"w = 1\nq = MEM(3)\n" + avecchoix(boucledeboucles, "CHOICE(C, w + k, mv, " + liste), 1},
        {troisfois("4", "CHOICE(C, i, v, 4, 5, 6)"), 1},
        {"x = 1\nLOOP(A, 2)\nx = x + 1\nq = MEM(x)\ni = 0\nLOOP(D)\nCHOICE(C, w, v, 4, 5, 6)\n"
         "s = s + v\ni = i + 1\nENDLOOP(D, 1, i < 12)\nENDLOOP(A)\n",
         1},
        {"q = MEM(6)\n" + avecchoix(boucledeboucles, "CHOICE(C, (jeu * 4) + k, mv, " + liste), 1},
    };
    for (const auto& [programme, choix] : programmes) {
        for (const uint8_t genre : {5, 8, 9}) {
            essais::genrenouveau = genre;
            int compile = -1;
            const std::string d = cheminschoix(
                {programme}, compile, [] { Vexo::installerhandler(Vexo::Instr::CHOICE, Vexo::execchoice); });
            EXPECT_EQ(d, "") << programme << static_cast<int>(genre);
            EXPECT_EQ(compile, 0) << programme;
            EXPECT_EQ(choixdespasses().choix, choix) << programme;
        }
    }
}

// The watch on each statement in turn of a pass of two loops of loops (the
// statements put before them shift it): the same
// watches on both paths. (The passes stop before a CHOICE on which the
// watch falls: what one leaves shows where it runs last before an ENDLOOP
// or a comment, which leave the decoder's variables as they are, after an
// element read and written.)
TEST_F(DifferentielChoixPasses, SurveillanceSurChaqueEnonce)
{
    // (with the number of moves that make a CHOICE)
    const std::pair<std::string, int> boucles[] = {
        {"TABLE(A, t, 8)\ni = 0\nLOOP(G, 1)\nLOOP(A, 1)\nr = r + 1\nENDLOOP(A)\nCHOICE(C, MOD(i, 5), v, 3, "
         "-1, 4)\ns = s + v + t[3]\n"
         "CHOICE(C, i + 1, w, 7, 8)\n! (after it)\nENDLOOP(F, 60000, 1, i)\n",
         2},
        {"TABLE(A, t, 8)\ni = 0\nLOOP(G, 1)\nk = 0\nLOOP(A, 2)\nt[k] = i\nk = k + 1\n"
         "CHOICE(C, i + k, v, 3, -1, 4)\nENDLOOP(A)\ns = s + v + t[1]\nCHOICE(C, k, u, 7, 8, 9)\n"
         "ENDLOOP(F, 40000, 1, i)\n",
         2},
        {"n = 20000\n" + longue("CHOICE(C, MOD(i, 5), a, 3, -1, 4)", "CHOICE(C, i + 1, w, 7, 8)\n"), 2},
        {"TABLE(A, t, 8)\ni = 0\nLOOP(D)\nk = 0\nLOOP(A, 2)\nt[k] = i\nk = k + 1\n"
         "CHOICE(C, i + k, v, 3, -1, 4)\nENDLOOP(A)\ns = s + v + t[1]\nCHOICE(C, k, u, 7, 8, 9)\n"
         "i = i + 1\nENDLOOP(D, 1, i < 40000, u)\n",
         2},
        {"i = 0\nLOOP(D)\nCHOICE(C, MOD(i, 5) - 1, v, 3, -1, 4)\ns = s + v\ni = i + 1\n"
         "ENDLOOP(D, 1, MOD(i, 120000))\n",
         1},
    };
    veillesdecalees(boucles, &ChoixPasses::choix);
}

// CHOICE A in the loops that the passes run: the same state from the
// decoded forms as from the bytes alone, and the CHOICE A that the passes
// make. Modes below the list, fractional, past it, past 31, -0, infinite,
// not a number, of a named variable, a local, worked out; the statement
// last before ENDLOOP A (what it leaves is the state at the end), a
// destination that held a long text, an empty literal; the statements they
// leave to the run loop (a numeric variable or a text written in place of
// the destination: status 1 on both paths; under an IF, beside a statement
// they do not make, a mode that reads an element, in a loop that holds a
// string operation L, a LOOP A of few passes, a loop that ENDLOOP C
// closes).
TEST_F(DifferentielChoixPasses, ChoixAEnPasses)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        int textes; // the CHOICE A that the passes make
    };
    std::string trentedeux;
    for (int k = 0; k < 32; ++k)
        trentedeux += ",t" + std::to_string(k);
    const Cas cas[] = {
        {"ENDLOOP A, dernier",
         {"i = 0\nLOOP(A, 40)\ns = s + i\ni = i + 1\nCHOICE(A, MOD(i, 5), "
          "u$,chien,marie,ecran,police,sortie)\n"
          "ENDLOOP(A)\n"},
         1},
        {"modes",
         {"i = 0\nLOOP(G, 1)\nm = (i - 5) * 3.7\nq = 1 / (i - 7)\nCHOICE(A, m, a$,x,y,z)\n"
          "CHOICE(A, q - q, b$,p,q)\nCHOICE(A, q, c$,r,s,t)\nCHOICE(A, i + 15, d$" +
          trentedeux +
          ")\nCHOICE(A, -0.99, e$,u,v)\nCHOICE(A, -0 * i, f$,w,x)\nCHOICE(A, m, g$,,vide)\n"
          "s = s + i\nENDLOOP(F, 20, 1, i)\n"},
         7},
        {"restes d'un nombre",
         // (the remainder of a variable by a literal: negative, not whole,
         // not a number, beyond 32 bits, by 0 and by a negative, of a minus)
         {"z = 0\nk = -45\nLOOP(A, 90)\nk = k + 1.25\nq = k / z\nCHOICE(A, MOD(k, 4), a$,w,x,y,z)\n"
          "CHOICE(A, MOD(q, 3), b$,p,q,r)\nCHOICE(A, MOD(k * 1E10, 7), c$,r,s,t)\n"
          "CHOICE(A, MOD(k, 0), d$,u,v)\nCHOICE(A, MOD(k, -3), e$,u,v,w)\nCHOICE(A, MOD(-k, 5), f$,a,b,c,d)\n"
          "ENDLOOP(A)\n"},
         6},
        {"reste d'une locale",
         {"CALL(A, 20, 0, 0, 0)\n",
          "j = 0\nLOOP(G, 1)\nV1 = V1 + 1\nCHOICE(A, MOD(V1, 3), m$,a,b,c)\nV2 = V2 + V1\n"
          "ENDLOOP(F, 40, 1, j)\nENDSUB(A)\n"},
         1},
        {"locales",
         {"CALL(A, 20, 0, 0, 0)\n",
          "j = 0\nLOOP(G, 1)\nV1 = V1 + 1\nCHOICE(A, V1 - 2, m$,a,b,c)\n"
          "CHOICE(A, V1, n$,d,e,f,g)\nV2 = V2 + V1\nENDLOOP(F, 9, 1, j)\nENDSUB(A)\n"},
         2},
        {"texte long avant",
         {"u$(X,une phrase bien plus longue que les textes choisis dans la boucle)\nk = 0\nLOOP(A, 40)\n"
          "k = k + 1\nCHOICE(A, MOD(k, 4), u$,a,bb,ccc)\nENDLOOP(A)\n"},
         1},
        {"destination d'un nombre",
         {"u = 3\nk = 0\nLOOP(A, 40)\nk = k + 1\nCHOICE(A, MOD(k, 2), u,x,y)\nENDLOOP(A)\n"},
         0},
        {"texte a la place de la destination",
         {"k = 0\nLOOP(A, 40)\nk = k + 1\nCHOICE(A, k, abc,x,y)\nENDLOOP(A)\n"},
         0},
        {"sous un IF",
         {"i = 0\nLOOP(G, 1)\nIF(J, MOD(i, 3) = 0)\nCHOICE(A, i, a$,x,y,z)\ns = s + i\n"
          "ENDLOOP(F, 20, 1, i)\n"},
         0},
        {"a cote d'un autre arret",
         {"i = 0\nLOOP(G, 1)\nCHOICE(A, i, a$,x,y,z)\nb$(X,abc)\ns = s + i\nENDLOOP(F, 20, 1, i)\n"},
         0},
        {"mode d'un element",
         {"TABLE(A, t, 20)\ni = 0\nLOOP(G, 1)\nt[i] = 19 - i\nCHOICE(A, t[i], a$,x,y,z)\ns = s + i\n"
          "ENDLOOP(F, 19, 1, i)\n"},
         0},
        {"L apres",
         {"i = 0\nLOOP(G, 1)\nCHOICE(A, MOD(i * 7, 10), c$,Avance,recule,DOUBLE,moitie,carre)\nc$(L, n)\n"
          "s = s + n\nENDLOOP(F, 30, 1, i)\n"},
         0},
        {"L ailleurs",
         {"i = 0\nLOOP(G, 1)\nc$(L, n)\nCHOICE(A, MOD(i * 7, 10), c$,Avance,recule,DOUBLE,moitie,carre)\n"
          "s = s + n\nENDLOOP(F, 30, 1, i)\n"},
         0},
        {"LOOP A de peu de passes",
         {"k = 0\nLOOP(A, 30)\nk = k + 1\nCHOICE(A, MOD(k, 4), u$,a,bb,ccc)\nENDLOOP(A)\n"},
         0},
        {"ENDLOOP C",
         {"i = 0\nLOOP(D)\nCHOICE(A, i, a$,x,y,z)\ni = i + 1\nIF(J, i > 20)\nEXITLOOP(A)\nENDLOOP(C)\n"},
         0},
    };
    for (const Cas& c : cas) {
        int compile = -1;
        EXPECT_EQ(cheminschoix(c.scripts, compile), "") << c.nom;
        EXPECT_EQ(compile, 0) << c.nom;
        EXPECT_EQ(choixdespasses().textes, c.textes) << c.nom;
    }
}

// CHOICE's handler replaced (MEM(6)) between two runs of a loop whose
// CHOICE A the passes make, then before one: its statements pass over on
// both paths alike.
TEST_F(DifferentielChoixPasses, ChoixAHandlerRemplace)
{
    Vexo::installerfonction(Vexo::Instr::MEM, memautrechoix);
    for (const char* x : {"4", "5"}) {
        const std::string programme = std::string("x = ") + x +
                                      "\nLOOP(A, 2)\nx = x + 1\nq = MEM(x)\ni = 0\nLOOP(G, 1)\n"
                                      "CHOICE(A, MOD(i, 3), v$,un,deux,trois)\ns = s + i\n"
                                      "ENDLOOP(F, 40, 1, i)\nENDLOOP(A)\n";
        int compile = -1;
        const std::string d = cheminschoix(
            {programme}, compile, [] { Vexo::installerhandler(Vexo::Instr::CHOICE, Vexo::execchoice); });
        EXPECT_EQ(d, "") << programme;
        EXPECT_EQ(compile, 0) << programme;
        EXPECT_EQ(choixdespasses().textes, 1) << programme;
    }
}

// The watch on each statement in turn of loops whose CHOICE A the passes
// make (the statements put before them shift it): the same watches on both
// paths.
TEST_F(DifferentielChoixPasses, ChoixASurveillanceSurChaqueEnonce)
{
    // (with the number of CHOICE A that the passes make)
    const std::pair<std::string, int> boucles[] = {
        {"i = 0\nLOOP(G, 1)\nCHOICE(A, MOD(i, 5), v$,a,bb,ccc)\ns = s + i\n"
         "CHOICE(A, i + 1, w$,x,y)\n! (after it)\nENDLOOP(F, 60000, 1, i)\n",
         2},
        {"k = 0\nLOOP(A, 50000)\nk = k + 1\ns = s + k\nCHOICE(A, MOD(k, 3), w$,x,yy,zzz)\nENDLOOP(A)\n", 1},
    };
    veillesdecalees(boucles, &ChoixPasses::textes);
}

} // namespace
