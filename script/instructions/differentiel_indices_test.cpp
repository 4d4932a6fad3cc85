// Elements of one worked-out index (`t[V1 + 1]`, `t[j - 1]`, `t[V1]`) read
// and written by the statements of a called block leave the same state from
// the decoded forms as from the bytes alone: indices inside, at and past the
// bounds, negative and fractional, the array made again with other
// dimensions between two calls, a state taken after every statement, and
// the watch on each statement of a long run in turn. Expressions that read
// several elements of one array (of one index or two), with their bounds
// intact or written over. An element as the whole value of an assignment,
// the kinds of its array, index and destination written over. A loop run
// in passes that calls a block in a branch, the passes stopping before the
// call and starting again after it: what the block changes, and the array
// the passes find again at each start.
#include "script/instructions/essaisdeuxchemins.h"

#include <cmath>

namespace
{

class DifferentielIndices : public essaisinstr::DeuxChemins<essaisinstr::HoteSurveille>
{
};

const char* const blocs[] = {
    "x = t[V1]\nt[V1] = t[V1 + 1]\nt[V1 + 1] = x\n",
    "x = t[j - 1]\nt[j] = t[j - 1] * 2\ny = t[V1 - 2] + x\nt[V1 - 1] = t[j + 1]\n",
    "t[V1 * 2] = t[V1 / 2]\nx = t[V1 - 0.5]\nt[j + 0.5] = t[V1]\n",
    "x = t[V1] + t[V1 + 1] + t[j]\nt[V1] = t[V1 - 1] * t[V1 + 1] - t[j]\n",
    "V2 = t[V1]\nt[V1 - 1] = 2.5\nt[j] = V2\nt[V1 + 1] = V1\nV3 = t[j + 1]\n",
};

// The program `source`, which calls block 1 of script 20 holding `bloc`, on
// both paths with a state taken after every line, then without the watch.
void appeler(const std::string& source, const char* bloc)
{
    const std::vector<std::string> scripts = {source, std::string("SUBROUTINE(1)\n") + bloc + "ENDSUB(A)\n"};
    int compile = -1;
    EXPECT_EQ(essaisregards::deuxchemins(scripts, compile), "") << source << bloc;
    EXPECT_EQ(compile, 0);
    EXPECT_EQ(essais::deuxchemins([&] {
                  ASSERT_EQ(essais::compiler(scripts), 0);
                  essais::remettreadepart();
                  Vexo::executer(10, 1);
              }),
              "")
        << source << bloc;
}

// Each block called with each index (V1, and j the same as a variable),
// the array whole or made again between the two calls with two indices or
// a smaller bound; a state taken after each line, and without the watch.
TEST_F(DifferentielIndices, IndicesEtGenresDuTableau)
{
    const char* const indices[] = {"0", "2", "4", "5", "-1", "-0.5", "2.5", "1e9"};
    const char* const refaits[] = {"", "TABLE(A, t, 3, 2)\n", "TABLE(A, t, 1)\n"};
    for (const char* bloc : blocs)
        for (const char* indice : indices)
            for (const char* refait : refaits) {
                const std::string source = std::string("TABLE(A, t, 5)\nk = 0\nLOOP(G, 0)\nt[k] = k * 3 + 1\n"
                                                       "ENDLOOP(F, 5, 1, k)\nj = ") +
                                           indice + "\nCALL(A, 20, 1, " + indice + ")\n" + refait +
                                           "CALL(A, 20, 1, " + indice + ")\n";
                appeler(source, bloc);
            }
}

// Expressions that read several elements of one array, of one index and of
// two, alone or between the elements of another, with functions between
// them: each index in turn inside, at and past the bounds, negative,
// fractional, the arrays made again with other dimensions between the two
// calls.
TEST_F(DifferentielIndices, PlusieursElementsDuMemeTableau)
{
    const char* const lignes[] = {
        "x = t[V1] + t[V1 + 1] * t[j]\nt[V1] = t[V1 - 1] + t[V1 + 1] - t[j]\n",
        "m[V1, j] = (m[V1 - 1, j] + m[V1 + 1, j] + m[V1, j - 1] + m[V1, j + 1]) / 4\ny = m[j, V1] - m[V1, "
        "j]\n",
        "x = t[V1] + m[V1, j] + t[V1 + 1] + m[j, V1 - 1] + t[j]\nm[j, 1] = m[1, V1] * t[V1]\n",
        "x = t[V1] + ABS(t[V1 + 1]) + t[j] + MOD(m[V1, j], 3) + m[V1, j]\n",
        "x = m[V1, j] + m[V1] + t[V1, j] + t[V1]\n",
        "y = m[1, j] + m[2, j + 1]\n",
        "z = m[1, 1] + m[j + 1, 1]\n",
    };
    const char* const indices[] = {"0", "1", "4", "5", "-1", "-0.5", "2.5", "1e9"};
    const char* const refaits[] = {"", "TABLE(A, t, 3, 2)\nTABLE(A, m, 2)\n",
                                   "TABLE(A, t, 1)\nTABLE(A, m, 1, 1)\n"};
    for (const char* bloc : lignes)
        for (const char* indice : indices)
            for (const char* refait : refaits) {
                const std::string source =
                    std::string("TABLE(A, t, 5)\nTABLE(A, m, 5, 5)\nk = 0\nLOOP(G, 0)\nt[k] = k * 3 + 1\n"
                                "l = 0\nLOOP(G, 0)\nm[k, l] = k * 7 - l\nENDLOOP(F, 5, 1, l)\n"
                                "ENDLOOP(F, 5, 1, k)\nj = ") +
                    indice + "\nCALL(A, 20, 1, " + indice + ")\n" + refait + "CALL(A, 20, 1, " + indice +
                    ")\n";
                appeler(source, bloc);
            }
}

// Bounds damaged after the array was made (written over in the memory) so
// that indices inside them reach past the array area, or shrink it, or
// that give an array of one index the stride of more: each read as the
// second element of the same array in an expression, or as an element read
// and written by one statement (of that array, or of another one whose
// bounds are whole).
TEST_F(DifferentielIndices, ElementsDeBornesAbimees)
{
    struct Cas {
        const char* tableau;
        const char* lecture;
        int borne; // which bound is written over
        int valeur;
    };
    const Cas cas[] = {
        {"TABLE(A, u, 5)\n", "x = u[1] + u[i]\n", 0, 30000},
        {"TABLE(A, u, 5)\n", "x = u[1] + u[i]\n", 1, 3000},
        {"TABLE(A, u, 5)\n", "x = u[1] + u[i]\n", 0, 2},
        {"TABLE(A, u, 5, 2)\n", "x = u[1, 1] + u[i, 2]\n", 0, 30000},
        {"TABLE(A, u, 5, 2)\n", "x = u[1, 1] + u[2, i]\n", 1, 30000},
        {"TABLE(A, u, 5, 2)\n", "x = u[1, 1] + u[i, 0]\n", 2, 3000},
        {"TABLE(A, u, 5, 2)\n", "x = u[1, 1] + u[i, 1]\n", 2, -1},
        {"TABLE(A, u, 5, 2)\n", "x = u[1, i] + u[2, i]\n", 1, -1},
        {"TABLE(A, u, 5)\n", "x = u[i] + u[i]\n", 0, -1},
        {"TABLE(A, u, 5)\n", "u[i] = u[i + 1]\n", 1, 2},
        {"TABLE(A, u, 5)\n", "u[i + 1] = i\n", 2, 3},
        {"TABLE(A, u, 5)\n", "u[i] = u[i] + 1\n", 0, -1},
        {"TABLE(A, u, 5)\n", "x = u[i]\n", 0, 32767},
        {"TABLE(A, u, 5)\n", "u[i + 1] = u[i]\n", 0, 30000},
        {"TABLE(A, u, 5)\n", "u[1] = u[i]\n", 0, -1},
        {"TABLE(A, u, 5)\n", "u[i] = u[i - 1]\n", 2, 3},
        {"TABLE(A, u, 5)\n", "x = u[i - 1]\n", 1, 2},
        {"TABLE(A, u, 5)\nTABLE(A, w, 5)\n", "w[1] = u[i]\n", 0, 30000},
        {"TABLE(A, u, 5)\nTABLE(A, w, 5)\n", "u[i] = w[i]\n", 0, 30000},
        {"TABLE(A, u, 5)\n", "CONDITION(C, u[i], 4, 3, 1, 0, x)\n", 0, 30000},
        {"TABLE(A, u, 5)\n", "CONDITION(C, u[i], 4, 3, 1, 0, x)\n", 1, 2},
        {"TABLE(A, u, 5)\n", "CONDITION(C, 1, 4, 3, u[i], 0, u[i])\n", 2, 3000},
        {"TABLE(A, u, 5)\n", "CONDITION(C, 1, 4, 3, u[i], 0, u[i])\n", 0, -1},
    };
    const char* const indices[] = {"1", "4", "9", "400", "8000", "29999", "-0.5", "0"};
    for (const Cas& c : cas)
        for (const char* indice : indices) {
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({std::string(c.tableau) + "i = " + indice + "\n",
                                            std::string("SUBROUTINE(1)\n") + c.lecture + "ENDSUB(A)\n"}),
                          0);
                essais::remettreadepart();
                Vexo::executer(10, 1);
                const int32_t nom =
                    Vexo::adressevariable(Vexo::cherchervariable("u")) + Vexo::DescVariable::valeur;
                Vexo::ecrirecourt(Vexo::lirelong(nom + 8) + 2 * c.borne, static_cast<int16_t>(c.valeur));
                Vexo::executer(20, 1);
            });
            EXPECT_EQ(d, "") << c.lecture << c.borne << " " << c.valeur << " " << indice;
        }
}

// An element read as the whole value of an assignment (`x = t[V1]`, into
// a named variable or a local), of a local, named or literal index, of two
// indices or the wrong number of them, and elements written (`t[V1] =
// t[V1 + 1]`, `t[V1 - 1] = x`, `t[V1] = t[V1] + 1`, from an element of
// another index or array, a literal or a local): each index inside, at
// and past the bounds, negative, fractional, past 32 or 64 bits, infinite,
// NaN, and the kind of the array, of the index variable or of the
// destination written over before the block runs.
TEST_F(DifferentielIndices, ElementSeulEnValeur)
{
    const char* const lignes[] = {
        "x = t[V1]\n",
        "x = t[j]\n",
        "x = t[3]\n",
        "V2 = t[V1]\nx = V2 + 1\n",
        "x = m[V1, j]\n",
        "x = m[V1]\n",
        "x = t[V1, j]\n",
        "x = t[V1]\nt[V1] = x + 1\n",
        "x = -t[V1]\n",
        "x = t[V1] * 2\n",
        "t[V1] = t[V1 + 1]\n",
        "t[V1 - 1] = x\n",
        "t[V1] = t[V1] + 1\n",
        "t[j] = t[V1]\n",
        "t[V1 + 1] = t[V1 - 1]\n",
        "t[V1] = m[j]\n",
        "t[3] = V1\n",
        "t[V1 + 1] = 2.5\n",
        "V2 = t[j + 1]\nx = V2\n",
        "x = t[V1 - 1]\n",
        "t[j - 1] = m[1, j]\n",
    };
    struct Abime {
        const char* nom; // "" for none
        int decalage;    // from the variable's record
        int valeur;
    };
    const Abime abimes[] = {
        {"", 0, 0},
        {"t", Vexo::DescVariable::genre, Vexo::genrenombre},
        {"t", Vexo::DescVariable::genre, Vexo::genretableautextes},
        {"t", Vexo::DescVariable::valeur, 2},
        {"j", Vexo::DescVariable::genre, Vexo::genretexte},
        {"x", Vexo::DescVariable::genre, Vexo::genretexte},
    };
    const double indices[] = {0,     3,     5,        6,         -1,           -0.5,
                              -0.99, 2.5,   5.99,     1e9,       4294967298.0, -4294967298.0,
                              1e19,  -1e19, INFINITY, -INFINITY, std::nan("")};
    for (const char* ligne : lignes)
        for (const Abime& a : abimes)
            for (const double indice : indices) {
                const std::string d = essais::deuxchemins([&] {
                    ASSERT_EQ(
                        essais::compiler({"TABLE(A, t, 5)\nTABLE(A, m, 3, 3)\nk = 0\nLOOP(G, 0)\n"
                                          "t[k] = k * 3 + 1\nENDLOOP(F, 5, 1, k)\nj = 0\nx = 0\n",
                                          std::string("SUBROUTINE(1)\nV1 = j\n") + ligne + "ENDSUB(A)\n"}),
                        0);
                    essais::remettreadepart();
                    Vexo::executer(10, 1);
                    Vexo::ecrirereel(Vexo::adressevariable(Vexo::cherchervariable("j")) +
                                         Vexo::DescVariable::valeur,
                                     indice);
                    if (*a.nom != 0)
                        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable(a.nom)) + a.decalage,
                                          a.valeur);
                    Vexo::executer(20, 1);
                });
                EXPECT_EQ(d, "") << ligne << a.nom << " " << a.decalage << " " << indice;
            }
}

// Elements among the operands of letters run by their handlers (a number,
// a comparison's side, a destination), of a local, named or literal index,
// of two indices or the wrong number of them, after a minus or of a
// worked-out index: each index inside, at and past the bounds, negative,
// fractional, past 32 or 64 bits, infinite, NaN; with the array whole or
// made again with two indices or a smaller bound between two calls, a
// state taken after every line; and with the kind of the array, of the
// index variable or of a destination written over before the block runs.
TEST_F(DifferentielIndices, ElementsParmiLesOperandesDesLettres)
{
    const char* const lignes[] = {
        "CONDITION(C, t[V1], 4, 3, 1, 0, x)\n",
        "CONDITION(A, x, t[j], V1 + 1)\n",
        "CONDITION(C, V1, 2, 3, 7, 8, t[j])\n",
        "CONDITION(G, t[V1], 2, 4, 1, t[3], 4, t[j], 1, 2, t[V1])\n",
        "CONDITION(B, x, t[2], -t[V1])\n",
        "V2 = j\nCONDITION(C, t[V2], 1, t[V1], t[V2], 9, t[V2])\n",
        "CHOICE(C, t[V1], x, 10, 20, 30, 40, 50, 60)\n",
        "CHOICE(C, 2, t[j], 5, t[V1], 7)\n",
        "CONDITION(A, x, m[V1], t[V1, j])\n",
        "CONDITION(C, t[V1 + 1], 0, t[j], 1, 0, x)\n",
        "CONDITION(C, t[j] * 2, 4, 5, 1, 0, x)\n",
    };
    const char* const indices[] = {"0", "2", "4", "5", "-1", "-0.5", "2.5", "1e9"};
    const char* const refaits[] = {"", "TABLE(A, t, 3, 2)\n", "TABLE(A, t, 1)\n"};
    for (const char* ligne : lignes)
        for (const char* indice : indices)
            for (const char* refait : refaits)
                appeler(std::string("TABLE(A, t, 5)\nTABLE(A, m, 3, 3)\nk = 0\nLOOP(G, 0)\nt[k] = k * 3 + 1\n"
                                    "ENDLOOP(F, 5, 1, k)\nj = ") +
                            indice + "\nx = 0\nCALL(A, 20, 1, " + indice + ")\n" + refait +
                            "CALL(A, 20, 1, " + indice + ")\n",
                        ligne);
    struct Abime {
        const char* nom;
        int decalage;
        int valeur;
    };
    const Abime abimes[] = {
        {"t", Vexo::DescVariable::genre, Vexo::genrenombre},
        {"t", Vexo::DescVariable::genre, Vexo::genretableautextes},
        {"t", Vexo::DescVariable::valeur, 2},
        {"j", Vexo::DescVariable::genre, Vexo::genretexte},
        {"j", Vexo::DescVariable::genre, Vexo::genretableaunombres},
        {"x", Vexo::DescVariable::genre, Vexo::genretexte},
    };
    const double valeurs[] = {0,     3,     5,        6,         -1,           -0.5,
                              -0.99, 2.5,   5.99,     1e9,       4294967298.0, -4294967298.0,
                              1e19,  -1e19, INFINITY, -INFINITY, std::nan("")};
    for (const char* ligne : lignes)
        for (const Abime& a : abimes)
            for (const double indice : valeurs) {
                const std::string d = essais::deuxchemins([&] {
                    ASSERT_EQ(
                        essais::compiler({"TABLE(A, t, 5)\nTABLE(A, m, 3, 3)\nk = 0\nLOOP(G, 0)\n"
                                          "t[k] = k * 3 + 1\nENDLOOP(F, 5, 1, k)\nj = 0\nx = 0\n",
                                          std::string("SUBROUTINE(1)\nV1 = j\n") + ligne + "ENDSUB(A)\n"}),
                        0);
                    essais::remettreadepart();
                    Vexo::executer(10, 1);
                    Vexo::ecrirereel(Vexo::adressevariable(Vexo::cherchervariable("j")) +
                                         Vexo::DescVariable::valeur,
                                     indice);
                    Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable(a.nom)) + a.decalage,
                                      a.valeur);
                    Vexo::executer(20, 1);
                });
                EXPECT_EQ(d, "") << ligne << a.nom << " " << a.decalage << " " << indice;
            }
}

// A handler's command given to the tests: its n-th run (`rang`) writes
// `valeur` over one of the bounds of t's data (`borne` 0 .. 2) or, for
// borne 3, over t's kind; then the statement is passed over.
int courses = 0, rang = 0, borne = 0, valeur = 0;
void abimer()
{
    if (++courses == rang) {
        const int32_t fiche = Vexo::adressevariable(Vexo::cherchervariable("t"));
        if (borne == 3)
            Vexo::ecrireoctet(fiche + Vexo::DescVariable::genre, valeur);
        else
            Vexo::ecrirecourt(Vexo::lirelong(fiche + Vexo::DescVariable::valeur + 8) + 2 * borne, valeur);
    }
    Vexo::passerenonce();
}

// The bubble sort of an array of n numbers, its passes stopping before a
// CALL of the exchange or a handler's command in the branch of its IF, then
// starting again: the array they find at each start is the array as it is
// then, its bounds or kind written over by the command, or made again of
// another size by the next run. True in `passes` when the sort's inner loop
// is one the passes run.
TEST_F(DifferentielIndices, TableauRetrouveEntreLesPasses)
{
    Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, abimer);
    auto tri = [](const std::string& m, const char* branche) {
        const int n = std::stoi(m);
        const std::string b = std::to_string(n);
        return std::string("TABLE(A, t, ") + m + ")\nk = 0\nLOOP(G, 0)\nt[k] = MOD(k * 7, " + b +
               " + 1)\nENDLOOP(F, " + b +
               ", 1, k)\ni = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\n"
               "IF(C, t[j] > t[j + 1])\n" +
               branche + "ENDIF(A)\nENDLOOP(F, " + std::to_string(n - 1) + " - i, 1, j)\nENDLOOP(F, " +
               std::to_string(n - 1) + ", 1, i)\ns = t[0] + t[1]\n";
    };
    const char* const echange = "SUBROUTINE(1)\nx = t[V1]\nt[V1] = t[V1 + 1]\nt[V1 + 1] = x\nENDSUB(A)\n";
    const char* const appel = "CALL(A, 20, 1, j)\n";
    const char* const commande = "CALL(A, 20, 1, j)\nPICTUREBUFFER(F, 0, j, 1, r, g, b)\n";
    // (t named first, its data after u's)
    const char* const apresu = "IF(C, 1 = 0)\nTABLE(A, t, 1)\nENDIF(A)\nTABLE(A, u, 3)\n";
    struct Cas {
        const char* avant; // before the sort
        const char* n;     // the array's bounds
        const char* branche;
        int rang, borne, valeur; // what the command writes, at its rang-th run
    };
    const Cas cas[] = {
        {"", "20", appel, 0, 0, 0},        {"", "8", appel, 0, 0, 0},
        {"", "20, 0", appel, 0, 0, 0},     {"", "20", appel, 0, 0, 0},
        {apresu, "20", appel, 0, 0, 0},    {"", "20", commande, 5, 0, 9},
        {"", "20", commande, 5, 0, 30000}, {"", "20", commande, 5, 0, -1},
        {"", "20", commande, 5, 1, 2},     {"", "20", commande, 5, 2, 3000},
        {"", "20", commande, 30, 0, 15},   {"", "20", commande, 5, 3, Vexo::genrenombre},
        {"", "12", commande, 1, 0, 25},
    };
    for (const Cas& c : cas) {
        bool passes = false;
        const std::string source = c.avant + tri(c.n, c.branche);
        const std::string d = essais::deuxchemins([&] {
            courses = 0;
            rang = c.rang;
            borne = c.borne;
            valeur = c.valeur;
            ASSERT_EQ(essais::compiler({source, echange}), 0);
            essais::remettreadepart();
            Vexo::executer(10, 1);
            const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
            passes = f && !f->corps.empty();
        });
        EXPECT_EQ(d, "") << source << c.rang << " " << c.borne << " " << c.valeur;
        EXPECT_TRUE(passes) << source;
    }
}

// The bubble sort's loop (run in passes) calling a script in a branch of
// its IF or ELSE: the called block changing the loop's variable, the limit
// of its ENDLOOP, the array's elements; two calls; a block that calls
// another, or itself beyond the call depth; a block whose TABLE stops the
// run; the same states on both paths at the end and, over a longer run, at
// the watch falling on each statement in turn.
const char* const remplir = "k = 0\nLOOP(G, 0)\nt[k] = MOD(k * 7 + r, 21)\nENDLOOP(F, 20, 1, k)\n";
const char* const trie = "i = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\n";
const char* const finitri = "ENDLOOP(F, 19 - i, 1, j)\nENDLOOP(F, 19, 1, i)\ns = s + t[0] + t[20]\n";
const char* const si = "IF(C, t[j] > t[j + 1])\nCALL(A, 20, 1, j)\nENDIF(A)\n";
const char* const blocechange = "SUBROUTINE(1)\nx = t[V1]\nt[V1] = t[V1 + 1]\nt[V1 + 1] = x\nENDSUB(A)\n";
struct Appels {
    const char* nom;
    const char* boucle;  // the inner loop's statements
    std::string appele;  // script 20
    bool arrete = false; // a status stops the run
};
const Appels appelsdanslespasses[] = {
    {"echange", si, blocechange},
    {"variable de boucle", si,
     "SUBROUTINE(1)\nx = t[V1]\nt[V1] = t[V1 + 1]\nt[V1 + 1] = x\nj = j + 1\nENDSUB(A)\n"},
    {"limite fractionnaire", si,
     "SUBROUTINE(1)\nx = t[V1]\nt[V1] = t[V1 + 1]\nt[V1 + 1] = x\ni = i + 0.5\nENDSUB(A)\n"},
    {"limite", si, "SUBROUTINE(1)\nx = t[V1]\nt[V1] = t[V1 + 1]\nt[V1 + 1] = x\ni = i + 1\nENDSUB(A)\n"},
    {"sinon", "IF(C, t[j] <= t[j + 1])\nu = u + 1\nELSE(A)\nCALL(A, 20, 1, j)\nENDIF(A)\n", blocechange},
    {"deux appels", "IF(C, t[j] > t[j + 1])\nCALL(A, 20, 1, j)\nELSE(A)\nCALL(A, 20, 2, j)\nENDIF(A)\n",
     std::string(blocechange) + "SUBROUTINE(2)\nu = u + V1\nENDSUB(A)\n"},
    {"appel qui rappelle", si,
     "SUBROUTINE(1)\nCALL(A, 20, 2, V1)\nENDSUB(A)\nSUBROUTINE(2)\nx = t[V1]\nt[V1] = t[V1 + 1]\n"
     "t[V1 + 1] = x\nENDSUB(A)\n"},
    {"trop profond", si, "SUBROUTINE(1)\nu = u + 1\nCALL(A, 20, 1, V1)\nENDSUB(A)\n", true},
    {"table refaite", si, "SUBROUTINE(1)\nx = t[V1]\nt[V1] = t[V1 + 1]\nTABLE(A, t, 5)\nENDSUB(A)\n", true},
    {"nombre calcule", "IF(C, t[j] > t[j + 1])\nCALL(A, 20, 1, j * 2 - j)\nENDIF(A)\n", blocechange},
};

TEST_F(DifferentielIndices, AppelsDansLesPasses)
{
    for (const Appels& c : appelsdanslespasses) {
        bool passes = false;
        const std::vector<std::string> scripts = {
            std::string("TABLE(A, t, 20)\n") + remplir + trie + c.boucle + finitri, c.appele};
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler(scripts), 0) << c.nom;
            essais::remettreadepart();
            Vexo::executer(10, 1);
            const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
            passes = f && !f->corps.empty();
        });
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_TRUE(passes) << c.nom;
    }
}

TEST_F(DifferentielIndices, SurveillanceDesAppelsDansLesPasses)
{
    for (const Appels& c : appelsdanslespasses)
        for (int decalage = 0; decalage < 8; ++decalage) {
            std::string source;
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source += std::string("TABLE(A, t, 20)\nLOOP(A, 200)\nr = r + 1\n") + remplir + trie + c.boucle +
                      finitri + "ENDLOOP(A)\n";
            const std::vector<std::string> scripts = {source, c.appele};
            std::vector<std::string> chemins[2];
            for (int decode = 0; decode < 2; ++decode) {
                Vexo::activerdecodage(decode == 1);
                essaisinstr::vus.clear();
                ASSERT_EQ(essais::compiler(scripts), 0) << c.nom;
                essais::remettreadepart();
                Vexo::executer(10, 1);
                chemins[decode] = essaisinstr::vus;
            }
            EXPECT_GE(chemins[0].size(), c.arrete ? 0u : 2u) << c.nom;
            EXPECT_EQ(chemins[0], chemins[1]) << c.nom << decalage;
        }
}

// The watch falls on each statement of the called block in turn (the
// statements before the loop shift it): the same states on both paths.
TEST_F(DifferentielIndices, SurveillanceSurChaqueEnonce)
{
    for (const char* bloc : blocs)
        for (int decalage = 0; decalage < 8; ++decalage) {
            std::string source;
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source += "TABLE(A, t, 14)\nj = 3\nLOOP(G, 0)\nCALL(A, 20, 1, MOD(i, 5) + 2)\n"
                      "ENDLOOP(F, 40000, 1, i)\n";
            const std::vector<std::string> scripts = {source,
                                                      std::string("SUBROUTINE(1)\n") + bloc + "ENDSUB(A)\n"};
            std::vector<std::string> chemins[2];
            for (int decode = 0; decode < 2; ++decode) {
                Vexo::activerdecodage(decode == 1);
                essaisinstr::vus.clear();
                ASSERT_EQ(essais::compiler(scripts), 0) << bloc;
                essais::remettreadepart();
                Vexo::executer(10, 1);
                chemins[decode] = essaisinstr::vus;
            }
            EXPECT_GE(chemins[0].size(), 2u) << bloc;
            EXPECT_EQ(chemins[0], chemins[1]) << bloc << decalage;
        }
}

} // namespace
