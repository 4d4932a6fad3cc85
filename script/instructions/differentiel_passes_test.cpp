// Loops that read and write array elements (TABLE) run pass after pass, or
// statement by statement when an operand of a handler's letter is an
// element, and leave the same state from the decoded forms as from the
// bytes alone: a sieve whose inner loop stands in a branch, a letter whose
// coordinate is an element, a LOOP E after a statement that read an element.
#include "script/instructions/essaisdeuxchemins.h"
#include "script/interpreter/essaisgrille.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>

namespace
{

// A stand-in for a drawing handler on a grid of 64 cells: H reads three
// numbers (truncated) and gives a cell back, I reads four (truncated when
// `itronque`) and writes one.
essaisgrille::Grille grille{};
bool itronque = false;

double& cellule()
{
    return essaisgrille::cellule(grille);
}
double ecrirecellule()
{
    cellule() = Vexo::tabargs[3];
    return 0;
}
double lirecellule()
{
    return cellule() * 2 + 1;
}
void essaipixels()
{
    essaisgrille::lettres<&itronque, lirecellule, ecrirecellule>();
}

// True when the form of script 10 runs a loop pass after pass.
bool enpasses()
{
    const int32_t tete = Vexo::adressescript(10);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    return f && !f->corps.empty();
}

class DifferentielPassesTableaux : public essaisinstr::DeuxChemins<>
{
protected:
    void SetUp() override
    {
        DeuxChemins::SetUp();
        Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, essaipixels);
        Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                     {essaipixels, 'H', 3, true, true, lirecellule});
    }
    void TearDown() override
    {
        itronque = false;
        DeuxChemins::TearDown();
    }
};

// Loops sent back to their first statement whose passes give up before
// their first step (a body of stops and tests that the run loop runs, IF
// blocks around calls and returns, an IF F left open inside an IF C): the
// run goes on from the statement they leave, as from the bytes, however
// many passes came before (the last command run read from what they left).
TEST_F(DifferentielPassesTableaux, PassesQuiRendentLaBoucle)
{
    const std::vector<std::string> programmes[] = {
        {"TABLE(A, reste, 39)\nTABLE(A, prio, 39)\nTABLE(A, der, 39)\nLOOP(A, 18)\nk = 0\nactifs = 40\n"
         "IF(C, reste[c] > 0)\nIF(F, prio[c] = 0, attente > 200)\nt = t + pas + 1\nreste[c] = reste[c] - "
         "pas\n"
         "der[c] = t\nbascules = bascules + 1\nIF(J, reste[c] = 0)\nrotation = rotation + t\n"
         "IF(J, reste[c] = 0)\nactifs = actifs - 1\nELSEIF(B, c = 0, c = 20)\nsauts = sauts + 1\nENDIF(A)\n"
         "c = MOD(c + 1, 40)\nENDLOOP(E, actifs - 40)\nfin = sauts\n"},
        {"LOOP(A, 4000)\ny = 2020 + MOD(i, 9)\nm = 1 + MOD(i * 5, 12)\nd = 1 + MOD(i * 11, 31)\nV0 = -1\n"
         "CALL(A, 20, 1, y, m, d)\nIF(C, V0 >= 0)\nn = V0 + 45\nCALL(A, 20, 3, yy, mm)\nV0 = e\n"
         "CALL(D, 5, wd, 5, 20, 4, e, wd)\nreports = reports + 1\ne = V0\n"
         "total = total + e - n + (V2 * 3) + V1\ninvalides = invalides + 1\nENDIF(A)\ni = i + 1\nENDLOOP(A)\n"
         "fin = total\n",
         "SUBROUTINE(1)\nRETURN(F, 4, V3, 30, jour hors du mois)\nV4 = V2 <= 2\nV4 = V1 - V4\n"
         "yoe = V4 - (era * 400)\ndoe = (yoe * 365) + ENT(yoe / 4) - ENT(yoe / 100) + doy\n"
         "RETURN(A, 0, (era * 146097) + doe - 719468)\nSUBROUTINE(3)\n"
         "CHOICE(C, V2 - 1, lm, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31)\nIF(C, V2 = 2)\nENDSUB(A)\n",
         "! vide\n"},
    };
    for (const std::vector<std::string>& scripts : programmes) {
        int compile = -1;
        const std::string d = essais::deuxchemins([&] {
            compile = essais::compiler(scripts);
            essais::remettreadepart();
            Vexo::executer(10, 1);
        });
        EXPECT_EQ(d, "") << scripts[0];
        EXPECT_EQ(compile, 0) << scripts[0];
        EXPECT_EQ(Vexo::etatexec, 0) << scripts[0];
    }
}

TEST_F(DifferentielPassesTableaux, BouclesQuiLisentDesElements)
{
    struct Cas {
        const char* nom;
        std::string source;
        bool passes; // a loop is one the passes run
    };
    const Cas cas[] = {
        {"crible",
         "TABLE(A, p, 300)\nn = 0\ni = 2\nLOOP(G, 2)\nIF(C, p[i] = 0)\nn = n + 1\nj = i * i\nLOOP(D)\n"
         "IF(E, j > 300)\nEXITLOOP(A)\nENDIF(B)\np[j] = 1\nj = j + i\nENDLOOP(C)\nENDIF(A)\n"
         "ENDLOOP(F, 300, 1, i)\n",
         true},
        {"coordonnee element",
         "TABLE(A, t, 8)\nx = 0\nLOOP(A, 20)\nx = x + 1\nPICTUREBUFFER(I, 0, t[x / 2.5], 1, x)\n"
         "PICTUREBUFFER(H, 0, x, 1, c)\nt[x / 3] = c\nENDLOOP(A)\n",
         false},
        // What LOOP E leaves over what the element read before it left.
        {"LOOP E apres un element",
         "TABLE(A, t, 5)\nt[2] = 4\nLOOP(A, 20)\nn = n + 1\nLOOP(F, 1)\nk = k + 1\nq = MOD(k, 3)\n"
         "IF(C, t[2] > k)\nm = m + 2\nENDIF(A)\nLOOP(E, n - 1, 1, 1, q)\nENDLOOP(A)\n",
         true},
    };
    for (const Cas& c : cas)
        for (const bool tronque : {false, true}) {
            int compile = -1;
            bool passes = false;
            const std::string d = essais::deuxchemins(
                [&] {
                    itronque = tronque;
                    Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                                 {essaipixels, 'I', 4, itronque, false, ecrirecellule});
                    grille.fill(0);
                    compile = essais::compiler({c.source});
                    essais::remettreadepart();
                    Vexo::executer(10, 1);
                    passes = enpasses();
                },
                [](essais::Instantane& i) {
                    for (std::size_t k = 0; k < grille.size(); ++k)
                        i.noter("grille" + std::to_string(k), grille[k]);
                });
            EXPECT_EQ(d, "") << c.nom << (tronque ? " (I truncates)" : "");
            EXPECT_EQ(compile, 0) << c.nom;
            EXPECT_EQ(Vexo::etatexec, 0) << c.nom;
            EXPECT_EQ(passes, c.passes) << c.nom;
        }
}

// Passes that read and write elements of several arrays in turn, each
// array found again from the last ones found while its name and data have
// not changed: an automaton of three arrays whose index is worked out from
// elements, run, then run again after the test changed one array (its
// bound lowered, so that an index falls outside it; raised; two indices
// for one; its data moved onto another array's of the same bounds); five
// arrays read in turn, more than are kept.
TEST_F(DifferentielPassesTableaux, ElementsDePlusieursTableaux)
{
    const std::vector<std::string> automate = {
        "TABLE(A, t, 21)\nTABLE(A, u, 21)\nTABLE(A, g, 7)\ng[1] = 1\ng[2] = 1\ng[3] = 1\ng[4] = 1\nt[10] = "
        "1\n",
        "SUBROUTINE(1)\nLOOP(A, 6)\ni = 1\nLOOP(G, 1)\nu[i] = g[t[i - 1] * 2 + t[i] * 2 + t[i + 1]]\n"
        "ENDLOOP(F, 20, 1, i)\ni = 1\nLOOP(G, 1)\nt[i] = u[i]\ns = s + u[i]\nENDLOOP(F, 20, 1, "
        "i)\nENDLOOP(A)\n"
        "ENDSUB(A)\n"};
    const auto nom = [](const char* v) {
        return Vexo::adressevariable(Vexo::cherchervariable(v)) + Vexo::DescVariable::valeur;
    };
    struct Cas {
        const char* nom;
        std::function<void()> changer; // between the two runs
    };
    const Cas cas[] = {
        {"rien", [] {}},
        {"borne de g abaissee", [&] { Vexo::ecrirecourt(Vexo::lirelong(nom("g") + 8), 3); }},
        {"borne de g relevee", [&] { Vexo::ecrirecourt(Vexo::lirelong(nom("g") + 8), 7000); }},
        {"g de deux indices", [&] { Vexo::ecrireoctet(nom("g"), 2); }},
        {"t sur les donnees de u",
         [&] {
             const int32_t u = Vexo::lirelong(nom("u") + 8);
             for (int k = 0; k < 4; ++k)
                 Vexo::ecrireoctet(nom("t") + 8 + k, static_cast<uint8_t>(u >> (8 * k)));
         }},
    };
    for (const Cas& c : cas) {
        bool passes = false;
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(automate), 0);
            essais::remettreadepart();
            Vexo::executer(10, 1);
            Vexo::executer(20, 1);
            passes = essais::enpasses();
            c.changer();
            Vexo::executer(20, 1);
        });
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_TRUE(passes) << c.nom;
    }
    int compile = -1;
    EXPECT_EQ(essais::deuxchemins([&] {
                  compile = essais::compiler(
                      {"TABLE(A, a, 9)\nTABLE(A, b, 9)\nTABLE(A, c, 9)\nTABLE(A, d, 9)\nTABLE(A, e, 9)\n"
                       "LOOP(A, 6)\ni = 1\nLOOP(G, 1)\na[i] = b[i - 1] + c[i] + 1\nd[i] = e[i] + a[i]\n"
                       "e[i + 1] = d[i] * 2 - b[i]\nb[i] = c[i - 1] + a[i - 1]\nENDLOOP(F, 8, 1, "
                       "i)\nENDLOOP(A)\n"});
                  essais::remettreadepart();
                  Vexo::executer(10, 1);
              }),
              "");
    EXPECT_EQ(compile, 0);
    EXPECT_EQ(Vexo::etatexec, 0);
}

// The bubble sort whose exchange is a called block (its passes stop before
// the CALL, then start again at their ENDLOOP), and expressions that read
// several elements of one array of two indices: whole, refused by an index
// on a later read, the array's bounds damaged after it was made (a first
// or second bound below 0, a third that puts elements before the array
// area), in a loop of worked-out limit and on their own.
TEST_F(DifferentielPassesTableaux, AppelsEtElementsDeDeuxIndices)
{
    const std::vector<std::string> echanges = {
        "TABLE(A, t, 20)\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 7, 21)\nENDLOOP(F, 20, 1, k)\ni = 0\nLOOP(G, 0)\n"
        "j = 0\nLOOP(G, 0)\nIF(C, t[j] > t[j + 1])\nCALL(A, 20, 1, j)\nENDIF(A)\nENDLOOP(F, 19 - i, 1, j)\n"
        "ENDLOOP(F, 19, 1, i)\n",
        "SUBROUTINE(1)\nx = t[V1]\nt[V1] = t[V1 + 1]\nt[V1 + 1] = x\nENDSUB(A)\n"};
    bool passes = false;
    EXPECT_EQ(essais::deuxchemins([&] {
                  ASSERT_EQ(essais::compiler(echanges), 0);
                  essais::remettreadepart();
                  Vexo::executer(10, 1);
                  passes = enpasses();
              }),
              "");
    EXPECT_TRUE(passes);
    const char* const lectures[] = {
        "x = g[1, 1] + g[i, 2] * g[i - 3, 1.5] - g[i + 1, 0]\n",
        "x = g[1, 1] + g[i, 2] * g[i - 3, 1.5] - g[i + 2, 0]\n",
        "j = 0\nLOOP(G, 0)\nx = x + g[j - 1, 1] + g[j, 2] / g[1, j - 1] - g[j, 0]\nENDLOOP(F, i + 2, 1, j)\n",
    };
    const std::pair<int, int> degats[] = {{0, 4}, {0, -1}, {1, -1}, {2, -3}, {2, 1}};
    for (const char* c : lectures)
        for (const auto& [k, borne] : degats) {
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({"TABLE(A, g, 4, 2)\ni = 3\nLOOP(G, 0)\ng[j, 1] = j + 1\n"
                                            "g[j, 2] = j * 2 + 1\nENDLOOP(F, 4, 1, j)\n",
                                            std::string("SUBROUTINE(1)\n") + c + "ENDSUB(A)\n"}),
                          0);
                essais::remettreadepart();
                Vexo::executer(10, 1);
                const int32_t nom =
                    Vexo::adressevariable(Vexo::cherchervariable("g")) + Vexo::DescVariable::valeur;
                Vexo::ecrirecourt(Vexo::lirelong(nom + 8) + 2 * k, borne);
                Vexo::executer(20, 1);
            });
            EXPECT_EQ(d, "") << c << k << " " << borne;
        }
}

// The loops of script 10's form that the passes run.
std::size_t bouclesenpasses()
{
    const int32_t tete = Vexo::adressescript(10);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    return f ? f->corps.size() : 0;
}

// IF of several numbers whose last one reads elements, each in a loop
// after the one that fills the tables.
const std::string tablesifs =
    "TABLE(A, t, 12)\nTABLE(A, u, 12)\nTABLE(A, g, 4, 3)\ni = 0\nLOOP(G, 0)\nt[i] = MOD(i * 7, 11) - 3\n"
    "u[i] = MOD(i * 5, 9)\nj = MOD(i, 5)\nk = MOD(i, 4)\ng[j, k] = i - 4\nENDLOOP(F, 12, 1, i)\n";
struct CasIf {
    const char* nom;
    const char* boucle;
    std::size_t boucles; // the loops the passes run, the tables' one among them
    bool erreur;         // the run ends on an error
};
const CasIf casifs[] = {
    {"rebond",
     "LOOP(A, 30)\ni = 1\nLOOP(G, 1)\nt[i] = t[i] + u[i] - 4\nIF(K, t[i] < -5, t[i] > 9)\n"
     "u[i] = 8 - u[i]\nENDLOOP(F, 11, 1, i)\nENDLOOP(A)\n",
     2, false},
    {"tous, sinon",
     "i = 0\nLOOP(G, 0)\nIF(C, t[i] > 0, u[i] < 5)\ns = s + t[i]\nELSE(A)\ns = s - 1\nENDIF(A)\n"
     "ENDLOOP(F, 12, 1, i)\n",
     2, false},
    {"nombre simple avant",
     "i = 0\nLOOP(G, 0)\ns = s + 1\nIF(J, s > 3, t[i] < 0)\nn = n + i\nENDLOOP(F, 12, 1, i)\n", 2, false},
    {"un nombre", "i = 0\nLOOP(G, 0)\nIF(E, t[i] + u[i] > 6)\nn = n + 1\nENDIF(B)\nENDLOOP(F, 12, 1, i)\n", 2,
     false},
    {"deux indices",
     "i = 0\nLOOP(G, 0)\nj = MOD(i, 4)\nIF(K, g[j, 2] > 3, g[j, 1] < -1, u[i] < 2)\nn = n + j\n"
     "ENDLOOP(F, 12, 1, i)\n",
     2, false},
    {"sortie",
     "i = 0\nLOOP(G, 0)\nIF(K, t[i] > 60, u[i] > 7)\nEXITLOOP(A)\nn = n + 1\nENDLOOP(F, 12, 1, i)\n", 2,
     false},
    {"indice dehors",
     "i = 0\nLOOP(G, 0)\nk = i + 2\nIF(K, t[i] > 60, u[k] > 70)\nn = 0\nENDLOOP(F, 12, 1, i)\n", 2, true},
    {"tableau refait",
     "i = 0\nLOOP(G, 0)\nIF(C, i = 6)\nTABLE(A, u, 7)\nENDIF(A)\nIF(K, t[i] > 60, u[i] > 5)\n"
     "n = n + 1\nENDLOOP(F, 12, 1, i)\n",
     1, true},
    {"dernier nombre simple", "i = 0\nLOOP(G, 0)\nIF(K, t[i] > 3, n > 2)\nn = n + 1\nENDLOOP(F, 12, 1, i)\n",
     1, false},
    {"commande apres le IF",
     "i = 0\nLOOP(G, 0)\nIF(K, t[i] > 60, u[i] > 5)\nn = n + 1\nIF(C, i = 6)\nTABLE(A, t, 12)\nENDIF(A)\n"
     "ENDLOOP(F, 12, 1, i)\n",
     1, true},
    {"dernier element d'un indice calcule",
     "i = 0\nLOOP(G, 0)\nIF(K, t[i] > 60, u[i + 1] > 70)\nn = n + 1\nENDLOOP(F, 11, 1, i)\n", 2, false},
    {"dernier element de deux indices",
     "i = 0\nLOOP(G, 0)\nj = MOD(i, 4)\nIF(K, u[i] < 2, g[j, 1] < -1)\nn = n + j\nENDLOOP(F, 12, 1, i)\n", 1,
     false},
    {"variable lue apres l'element",
     "i = 0\nLOOP(G, 0)\nIF(K, t[i] > 60, u[i] > n)\nn = n + 1\nENDLOOP(F, 12, 1, i)\n", 2, false},
    {"avec ELSEIF",
     "i = 0\nLOOP(G, 0)\nIF(C, t[i] > 3, u[i] > 2)\nn = n + 1\nELSEIF(A, n > 2)\nn = n - 1\nENDIF(A)\n"
     "ENDLOOP(F, 12, 1, i)\n",
     1, false},
    {"deux indices d'abord, tous",
     "i = 0\nLOOP(G, 0)\nj = MOD(i, 4)\nk = MOD(i * 5, 3)\nIF(C, g[j, k] > -2, t[i] < 5)\nn = n + t[i]\n"
     "ENDIF(A)\nENDLOOP(F, 12, 1, i)\n",
     2, false},
    {"deux indices d'abord, un des deux",
     "i = 0\nLOOP(G, 0)\nj = MOD(i, 4)\nIF(E, g[j, 1] = 1, t[i] < 0)\nn = n + 1\nENDIF(B)\n"
     "ENDLOOP(F, 12, 1, i)\n",
     2, false},
    {"dernier indice litteral",
     "i = 0\nLOOP(G, 0)\nIF(C, t[i] > 0, u[3] > 1)\nn = n + i\nENDIF(A)\nENDLOOP(F, 12, 1, i)\n", 2, false},
    {"dernier indice local",
     "i = 0\nLOOP(G, 0)\nV1 = MOD(i + 5, 13)\nIF(C, t[i] > -2, u[V1] < 6)\nn = n + V1\nENDIF(A)\n"
     "ENDLOOP(F, 12, 1, i)\n",
     2, false},
    {"trois tests, le dernier d'un indice local",
     "i = 0\nLOOP(G, 0)\nj = MOD(i, 4)\nV2 = 12 - i\nIF(K, t[i] > 60, g[j, 1] > 50, u[V2] > 2)\nn = n + 1\n"
     "ENDLOOP(F, 12, 1, i)\n",
     2, false},
    {"premier faux, second dehors",
     "i = 0\nLOOP(G, 0)\nk = i + 2\nIF(C, t[i] > 60, u[k] = 1)\nn = 0\nENDIF(A)\nENDLOOP(F, 12, 1, i)\n", 2,
     true},
    {"premier faux, second dehors d'un indice local",
     "i = 0\nLOOP(G, 0)\nV1 = i + 2\nIF(C, g[1, 1] > 60, u[V1] = 1)\nn = 0\nENDIF(A)\nENDLOOP(F, 12, 1, i)\n",
     2, true},
    {"premier faux, second d'un indice litteral dehors",
     "i = 0\nLOOP(G, 0)\nIF(C, t[i] > 60, u[13] = 1)\nn = 0\nENDIF(A)\nENDLOOP(F, 12, 1, i)\n", 2, true},
};

// IF of several numbers, the last of them reading an element of one
// index, in a loop the passes run: earlier numbers plain or reading
// elements of one and two indices themselves, every one of them or one to
// hold, with an ELSE, an EXITLOOP under the IF, the last element's index a
// literal, a variable, a local or worked out, a variable read after it; an
// index that falls outside its array within the passes, also in the last
// number after an earlier one that failed; and the shapes the passes leave
// to the run loop (the last number plain, its last element of two indices,
// an ELSEIF after the IF, a command in the loop before or after it, one
// making an array again smaller). Each runs from the bytes
// alone and from the decoded forms to the same state, and the watch,
// shifted over every statement, sees the same on both.
TEST_F(DifferentielPassesTableaux, IfDeNombresQuiLisentDesElements)
{
    for (const CasIf& c : casifs) {
        std::size_t boucles = 0;
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler({tablesifs + c.boucle}), 0) << c.nom;
            essais::remettreadepart();
            Vexo::executer(10, 1);
            boucles = bouclesenpasses();
        });
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_EQ(boucles, c.boucles) << c.nom;
        EXPECT_EQ(Vexo::etatexec != 0, c.erreur) << c.nom;
    }
}

// Loops whose passes stop at almost every pass before a CALL in an IF, the
// called block changing what the loop reads: its variable, the variable of
// its worked-out limit, the elements its IF tests. Before the IF, or between
// it and the CALL, steps that leave more than the IF does, and an IF that
// names no place. Both paths leave the same state and the watch, shifted
// over every statement, sees the same on both.
class AppelsSurveilles : public essaisinstr::DeuxChemins<essaisinstr::HoteSurveille>
{
};

TEST_F(AppelsSurveilles, AppelsQuiChangentLaBoucle)
{
    const std::string table =
        "TABLE(A, t, 40)\nLOOP(A, 600)\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 17 + r, 41)\nENDLOOP(F, 40, 1, k)\n"
        "r = r + 1\nn = 39\nj = 0\nLOOP(G, 0)\n";
    const char* const si = "IF(C, t[j] > t[j + 1])\n";
    const char* const appel = "CALL(A, 20, 1, j)\nENDIF(A)\n";
    struct Cas {
        const char* debut; // the loop's statements up to the CALL
        const char* fin;   // after its ENDIF
        const char* bloc;  // the called block
    };
    const Cas cas[] = {
        // The block moves the loop's variable on: the next pass skips one.
        {si, "ENDLOOP(F, n, 1, j)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nt[V1] = t[V1 + 1] - 1\nj = j + MOD(V1, 2)\nENDSUB(A)\n"},
        // The block lowers the limit the ENDLOOP works out.
        {si, "ENDLOOP(F, n - 1, 1, j)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nx = t[V1]\nt[V1] = t[V1 + 1]\nt[V1 + 1] = x\nn = n - 0.5\nENDSUB(A)\n"},
        // The block writes the elements the next tests read, and a
        // variable read after the loop.
        {si, "ENDLOOP(F, n, 1, j)\ns = s + t[0]\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nt[V1 + 1] = t[V1] + 2\nt[V1] = 0\ns = s + V1\nENDSUB(A)\n"},
        // Assignments before the IF, of plain numbers and of elements,
        // and one between the IF and the CALL.
        {"s = s + 0.5\nIF(C, t[j] > t[j + 1])\n", "ENDLOOP(F, n - 1, 1, j)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nx = t[V1]\nt[V1] = t[V1 + 1]\nt[V1 + 1] = x\nENDSUB(A)\n"},
        {"y = t[j] * 2\nIF(C, t[j] > t[j + 1])\n", "ENDLOOP(F, n, 1, j)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nt[V1] = t[V1 + 1] - 1\nENDSUB(A)\n"},
        {"IF(C, t[j] > t[j + 1])\ny = j + 0.5\n", "ENDLOOP(F, n - 1, 1, j)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nt[V1] = t[V1 + 1] - 1\nENDSUB(A)\n"},
        // An IF of literals alone, which names no place, after an IF that
        // names one and holds at each pass.
        {"IF(C, t[j] > -1)\nENDIF(A)\nIF(C, 2 > 1)\n", "ENDLOOP(F, n, 1, j)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nt[V1 + 1] = t[V1] + 1\nj = j + MOD(V1, 2)\nENDSUB(A)\n"},
    };
    for (const auto& [debut, fin, bloc] : cas) {
        const std::string boucle = table + debut + appel + fin;
        for (int decalage = 0; decalage < 8; ++decalage) {
            std::string source;
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source += boucle;
            const std::vector<std::string> scripts = {source, bloc};
            std::vector<std::string> chemins[2];
            for (int chemin = 0; chemin < 2; ++chemin) {
                Vexo::activerdecodage(chemin == 1);
                essaisinstr::vus.clear();
                ASSERT_EQ(essais::compiler(scripts), 0) << bloc;
                essais::remettreadepart();
                Vexo::executer(10, 1);
                chemins[chemin] = essaisinstr::vus;
            }
            EXPECT_GE(chemins[0].size(), 1u) << debut << bloc;
            EXPECT_EQ(chemins[0], chemins[1]) << debut << bloc << decalage;
        }
        bool passes = false;
        EXPECT_EQ(essais::deuxchemins([&] {
                      ASSERT_EQ(essais::compiler({boucle, bloc}), 0);
                      essais::remettreadepart();
                      Vexo::executer(10, 1);
                      passes = enpasses();
                  }),
                  "")
            << bloc;
        EXPECT_TRUE(passes) << bloc;
        EXPECT_EQ(Vexo::etatexec, 0) << bloc;
    }
}

// Blocks whose loop runs over their own locals (ENDLOOP F whose variable,
// limit or step is a local of the running script), called from a loop of
// the main script: the local changed in the body and by a RETURN of a block
// the body calls, a limit worked out or in a named variable, a step in a
// local, a block calling itself (each level looping over its own locals).
// Both paths leave the same state, the watch, shifted over every
// statement, sees the same on both, and the block's loop runs as passes.
TEST_F(AppelsSurveilles, BouclesSurLesLocales)
{
    const std::string debut = "TABLE(A, t, 9)\nk = 0\nLOOP(G, 0)\nt[k] = k * 3 + 1\nENDLOOP(F, 9, 1, k)\n"
                              "s = 0\nLOOP(A, 12)\nCALL(A, 20, 1, 6000, 2)\ns = s + V0\nENDLOOP(A)\n";
    // The loop's body in the block, its ENDLOOP apart.
    const std::string corps = "SUBROUTINE(1)\nV4 = 0\nV3 = 1\nLOOP(G, 1)\nV5 = MOD(V3, 10)\nV6 = t[V5]\n"
                              "IF(C, V6 > 15)\nV4 = V4 + V6\nELSE(A)\nV4 = V4 + V3 * 2\nENDIF(A)\n";
    const std::string fin = "RETURN(A, 0, V4)\nENDSUB(A)\n";
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
    };
    const Cas cas[] = {
        {"limite locale", {debut, corps + "ENDLOOP(F, V1, 1, V3)\n" + fin}},
        {"pas local", {debut, corps + "ENDLOOP(F, V1, V2, V3)\n" + fin}},
        {"limite calculee", {debut, corps + "ENDLOOP(F, V1 / 2 + V2, 1, V3)\n" + fin}},
        {"limite nommee", {"n = 5000\n" + debut, corps + "ENDLOOP(F, n, V2, V3)\n" + fin}},
        {"pas negatif",
         {debut,
          corps + "ENDLOOP(F, V1, 1, V3)\nV3 = V1\nLOOP(G, V1)\nV4 = V4 + V3 * 3\nENDLOOP(F, 1, -1, V3)\n" +
              fin}},
        // The body moves the local on itself, or a called block does (RETURN
        // A into the caller's V3), or lowers the limit (into V1).
        {"locale changee",
         {debut, corps + "IF(C, MOD(V3, 7) = 0)\nV3 = V3 + 2\nENDIF(A)\nENDLOOP(F, V1, 1, V3)\n" + fin}},
        {"appel qui change la locale",
         {debut, corps + "IF(C, MOD(V3, 9) = 0)\nCALL(A, 30, 1, V3)\nENDIF(A)\nENDLOOP(F, V1, 1, V3)\n" + fin,
          "SUBROUTINE(1)\nRETURN(A, 3, V1 + 1)\nENDSUB(A)\n"}},
        {"appel qui change la limite",
         {debut,
          corps + "IF(C, MOD(V3, 11) = 0)\nCALL(A, 30, 1, V1)\nV1 = V0\nENDIF(A)\nENDLOOP(F, V1, 1, V3)\n" +
              fin,
          "SUBROUTINE(1)\nRETURN(A, 0, V1 - 3)\nENDSUB(A)\n"}},
        // Each level of the recursion loops over its own locals.
        {"recursion",
         {"s = 0\nLOOP(A, 1500)\nCALL(A, 20, 1, 4)\ns = s + r\nENDLOOP(A)\n",
          "SUBROUTINE(1)\nV3 = 1\nLOOP(G, 1)\nr = r + V3 * V1\nIF(C, V3 = 2, V1 > 1)\nCALL(B, 1, V1 - 1)\n"
          "ENDIF(A)\nENDLOOP(F, V1 * 20, 1, V3)\nENDSUB(A)\n"}},
    };
    for (const Cas& c : cas) {
        for (int decalage = 0; decalage < 8; ++decalage) {
            const std::vector<std::string> scripts = essais::decales(c.scripts, decalage);
            std::vector<std::string> chemins[2];
            for (int chemin = 0; chemin < 2; ++chemin) {
                Vexo::activerdecodage(chemin == 1);
                essaisinstr::vus.clear();
                ASSERT_EQ(essais::compiler(scripts), 0) << c.nom;
                essais::remettreadepart();
                Vexo::executer(10, 1);
                chemins[chemin] = essaisinstr::vus;
            }
            EXPECT_GE(chemins[0].size(), 2u) << c.nom;
            EXPECT_EQ(chemins[0], chemins[1]) << c.nom << " " << decalage;
        }
        bool passes = false;
        EXPECT_EQ(essais::deuxchemins([&] {
                      ASSERT_EQ(essais::compiler(c.scripts), 0);
                      essais::remettreadepart();
                      Vexo::executer(10, 1);
                      const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20));
                      passes = f && !f->corps.empty();
                  }),
                  "")
            << c.nom;
        EXPECT_TRUE(passes) << c.nom;
        EXPECT_EQ(Vexo::etatexec, 0) << c.nom;
    }
}

// Elements of two indices read in a loop the passes run, the first index a
// named variable or worked out, the second a variable or a literal, both
// walked from inside the bounds to past them (or from past them), by whole
// and fractional steps, downwards and upwards; the array's bounds intact
// or written over before the loop (negative, larger than the array, a
// third bound): the same state on both paths, the error where it falls.
TEST_F(DifferentielPassesTableaux, ElementsDeDeuxIndicesAuxBornes)
{
    const std::string tableau =
        "TABLE(A, t, 9)\nTABLE(A, g, 4, 6)\ng[0, 0] = 1\ng[1, 1] = 2\ng[2, 2] = 3\ng[3, 3] = 4\n"
        "g[4, 4] = 5\ng[1, 2] = 6\ng[2, 3] = 7\ng[4, 6] = 8\ng[0, 6] = 9\n";
    const char* const lectures[] = {
        "s = s + g[x, y]\n",           "IF(C, g[x, y] = 0, t[y] < 1)\ns = s + 1\nENDIF(A)\n",
        "s = s + g[x + 0.25, y]\n",    "s = s * 0.5 + g[y - 2, x]\n",
        "s = s + g[x, 6] + g[x, 0]\n",
    };
    struct Depart {
        const char* x;
        const char* y;
        const char* dx;
        const char* dy;
    };
    const Depart departs[] = {
        {"0", "0", "1", "1"},         {"-0.5", "-0.5", "0.5", "0.75"}, {"4.5", "6.5", "-0.5", "-0.5"},
        {"-1", "0", "1", "1"},        {"0", "6.75", "0.25", "-1"},     {"1e10", "0", "0", "0"},
        {"0.5", "-2", "0.25", "0.5"}, {"4", "7", "-1", "-1"},          {"0", "0", "0.25", "0.25"},
    };
    struct Abime {
        int borne; // which bound is written over (-1: none)
        int valeur;
    };
    const Abime abimes[] = {{-1, 0}, {0, -1}, {1, -1}, {2, -1}, {0, 2}, {1, 30000}, {2, 3000}, {2, 0}};
    const auto nom = [](const char* v) {
        return Vexo::adressevariable(Vexo::cherchervariable(v)) + Vexo::DescVariable::valeur;
    };
    for (const char* lecture : lectures)
        for (const Depart& p : departs)
            for (const Abime& a : abimes) {
                const std::string boucle = std::string("SUBROUTINE(1)\ns = 0\nc = 0\nx = ") + p.x +
                                           "\ny = " + p.y + "\nLOOP(A, 16)\n" + lecture + "x = x + " + p.dx +
                                           "\ny = y + " + p.dy + "\nENDLOOP(A)\nENDSUB(A)\n";
                bool passes = false;
                const std::string d = essais::deuxchemins([&] {
                    ASSERT_EQ(essais::compiler({tableau, boucle}), 0);
                    essais::remettreadepart();
                    Vexo::executer(10, 1);
                    if (a.borne >= 0)
                        Vexo::ecrirecourt(Vexo::lirelong(nom("g") + 8) + 2 * a.borne,
                                          static_cast<int16_t>(a.valeur));
                    Vexo::executer(20, 1);
                    passes = essais::enpasses();
                });
                EXPECT_EQ(d, "") << lecture << p.x << " " << p.y << " " << a.borne << " " << a.valeur;
                if (a.borne < 0 && std::string(p.x) == "0" && std::string(p.dx) == "0.25") {
                    EXPECT_TRUE(passes) << lecture;
                }
            }
}

// Elements of two indices that the passes read pass after pass: two arrays
// read in turn, an IF that tests one as a search of a graph does, indices
// that leave the bounds (negative, past them, NaN) within the passes, the
// array made again smaller, and the array's head written over within the
// passes by an element of an array of one index whose bound was made
// larger (its last element then over that head): its bounds then smaller,
// larger or no longer of a number. Each runs from the bytes alone and from
// the decoded forms to the same state.
TEST_F(DifferentielPassesTableaux, ElementsDeDeuxIndicesRetrouves)
{
    const std::string tables = "TABLE(A, t, 9)\nTABLE(A, g, 4, 6)\nTABLE(A, h, 6, 4)\ni = 0\nLOOP(A, 35)\n"
                               "a = MOD(i, 5)\nb = MOD(i, 7)\ng[a, b] = i\nh[b, a] = 40 - i\ni = i + 1\n"
                               "ENDLOOP(A)\nk = 0\ne = 0\nf = 0\n";
    struct Cas {
        const char* nom;
        const char* corps; // the loop's body; x and y its indices, c its count
        const char* x;
        const char* dx;
        bool erreur; // the run ends on an error (of the undamaged array)
    };
    const Cas cas[] = {
        {"deux tableaux", "s = s + g[x, y] * h[y, x]\nw = h[y, x] - g[x, y]\n", "0", "0.2", false},
        {"un test de parcours", "IF(C, g[x, y] > 10, t[y] < 1)\ns = s + 1\nt[y] = s\nENDIF(A)\n", "0", "0.2",
         false},
        {"valeur puis element", "s = g[x, y] + s\nw = g[y, x] * 2\n", "0", "0.25", false},
        {"negatif", "s = s + g[x, y]\n", "3", "-1", true},
        {"premier au-dela", "s = s + g[x, y]\n", "0", "1", true},
        {"second au-dela", "s = s + h[y, x]\n", "0", "1", true},
        {"nan", "IF(C, c = 9)\nx = 0 / 0\nENDIF(A)\ns = s + g[x, y]\n", "0", "0", true},
        {"tableau refait", "s = s + g[x, y]\nIF(C, c = 7)\nTABLE(A, g, 2, 6)\nENDIF(A)\n", "0", "0.2", true},
        {"nan en valeur", "IF(C, c = 9)\ny = 0 / 0\nENDIF(A)\ns = g[x, y] + s\n", "0", "0", true},
    };
    // The bytes that the element of t over g's head writes there, or none:
    // its bounds then 0, 0, 0; 1, 0, 0; 4, 6, 1 (a larger step); 8, 6, 0 (a
    // larger first bound); -1, 6, 0; 4, 6, -1; 4, 6, -2.
    const std::optional<uint64_t> ecrits[] = {std::nullopt,
                                              0,
                                              1,
                                              0x0000000100060004,
                                              0x0000000000060008,
                                              0x000000000006ffff,
                                              0x0000ffff00060004,
                                              0x0000fffe00060004};
    const auto nom = [](const char* v) {
        return Vexo::adressevariable(Vexo::cherchervariable(v)) + Vexo::DescVariable::valeur;
    };
    for (const Cas& c : cas)
        for (const std::optional<uint64_t>& ecrit : ecrits) {
            const std::string boucle = std::string("SUBROUTINE(1)\ns = 0\nc = 0\nx = ") + c.x +
                                       "\ny = 0\nLOOP(A, 20)\n" + c.corps +
                                       "IF(C, c = 5, e = 1)\nt[k] = f\nENDIF(A)\nx = x + " + c.dx +
                                       "\ny = MOD(y + 1, 5)\nc = c + 1\nENDLOOP(A)\nENDSUB(A)\n";
            bool passes = false;
            int etat = 0;
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({tables, boucle}), 0) << c.nom;
                essais::remettreadepart();
                Vexo::executer(10, 1);
                // t's bound made to reach g's head: k its last element.
                const int32_t t = Vexo::lirelong(nom("t") + 8), g = Vexo::lirelong(nom("g") + 8);
                ASSERT_EQ((g - t - 6) % 8, 0);
                const int32_t k = (g - t - 6) / 8;
                Vexo::ecrirecourt(t, static_cast<int16_t>(k));
                Vexo::ecrirereel(nom("k"), k);
                Vexo::ecrirereel(nom("e"), ecrit ? 1 : 0);
                Vexo::ecrirereel(nom("f"), std::bit_cast<double>(ecrit.value_or(0)));
                Vexo::executer(20, 1);
                passes = essais::enpasses();
                etat = Vexo::etatexec;
            });
            EXPECT_EQ(d, "") << c.nom << " " << ecrit.value_or(99);
            if (!ecrit) {
                EXPECT_EQ(etat != 0, c.erreur) << c.nom;
                EXPECT_TRUE(passes) << c.nom;
            }
        }
}

// The same loops (but those that end on an error) run again and again, the
// watch shifted over every statement: the same on both paths.
TEST_F(AppelsSurveilles, IfDeNombresQuiLisentDesElements)
{
    for (const CasIf& c : casifs) {
        if (c.erreur)
            continue;
        for (int decalage = 0; decalage < 8; ++decalage) {
            std::string source = tablesifs;
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            // (run again and again: the watch falls within the loop)
            source += std::string("LOOP(A, 3000)\n") + c.boucle + "ENDLOOP(A)\n";
            std::vector<std::string> chemins[2];
            for (int chemin = 0; chemin < 2; ++chemin) {
                Vexo::activerdecodage(chemin == 1);
                essaisinstr::vus.clear();
                ASSERT_EQ(essais::compiler({source}), 0) << c.nom;
                essais::remettreadepart();
                Vexo::executer(10, 1);
                chemins[chemin] = essaisinstr::vus;
            }
            EXPECT_GE(chemins[0].size(), 1u) << c.nom;
            EXPECT_EQ(chemins[0], chemins[1]) << c.nom << " " << decalage;
        }
    }
}

} // namespace
