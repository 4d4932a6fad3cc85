// CONDITION D and H with array elements among their numbers leave the same
// state from their decoded forms (the letters' twins) as from the bytes
// alone, after every statement: an element of one index and of two, an
// element as the index of another, a function of elements, an element as
// the comparison's index and as the join; indices literal, a named variable,
// a local, in the array, its last one, past it, negative, fractional, NaN,
// infinite; elements that hold NaN, -0, infinities; expressions of no
// element after them; the text place a named variable or a local, one of
// the texts chosen from; an index variable that holds no number, an array
// of texts where a number is asked, a kind that changes under a loop; the
// watch falling on each statement of a loop of them. A refused index stops
// both runs at the same place.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisregards.h"
#include "script/interpreter/vexo_lettres.h"

namespace
{
namespace conditionschoisies
{

using essaisregards::deuxchemins;

class ConditionsChoisies : public essaisregards::EssaiRegarde
{
};

// The CONDITION D and H statements of scripts 10 and 20 that the letters'
// twins run (decoded with elements among their numbers).
long parjumelles()
{
    long n = 0;
    for (const int script : {10, 20}) {
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
        if (f == nullptr)
            continue;
        n += std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   e.code == static_cast<uint8_t>(Vexo::Instr::CONDITION) &&
                   (e.lettre == 'D' || e.lettre == 'H') &&
                   Vexo::lettresdecodees[static_cast<std::size_t>(e.aux)].elements;
        });
    }
    return n;
}

// Each @ in `ligne` replaced by `indice`.
std::string avec(std::string ligne, const std::string& indice)
{
    for (std::size_t p; (p = ligne.find('@')) != std::string::npos;)
        ligne.replace(p, 1, indice);
    return ligne;
}

// The arrays, their elements of all kinds (whole, negative, NaN, -0, an
// infinity), x, y and the texts.
const std::string tables = "TABLE(A, u, 4)\nTABLE(A, g, 2, 3)\nu[0] = 4\nu[1] = -1\nu[2] = 0 / 0\n"
                           "u[3] = 0 * -1\nu[4] = 1 / 0\ng[1, 2] = 5\ng[2, 3] = -2\ng[0, 1] = 0 * -1\n"
                           "x = 3\ny = 4\na$(X, un)\nb$(X, deux)\nc$(X, ancien)\n";

// The index values: in the array, its last one, past it, negative,
// fractional (towards zero, into the array or out of it), NaN, infinite.
const char* const valeurs[] = {"0", "1", "3", "4", "5", "-1", "2.9", "-0.5", "4.99", "0 / 0", "1 / 0"};

// The statements, @ standing for the index.
const char* const lignes[] = {
    "CONDITION(D, u[@], 2, 4, oui, non, c$)",
    "CONDITION(D, x, 4, u[@] * 2, a$, b$, c$)",
    "CONDITION(D, g[1, @], 5, g[@, 2], ., #, c$)",
    "CONDITION(D, u[@ + 1], u[@], 0, c$, b$, c$)",
    "CONDITION(D, MIN(u[@] + u[1], 12) - 1, 1, x, lo, hi, c$)",
    "CONDITION(D, u[u[@ * 0]], 3, y, a$, c$, c$)",
    "CONDITION(D, y, 2, g[@, 1], a$,, c$)",
    "CONDITION(H, u[@], 2, 4, 1, g[1, @], 4, 0, oui, non, c$)",
    "CONDITION(H, x, 0, y, u[@], 1, 2, u[@], a$, b$, c$)",
    "CONDITION(H, g[@, 3], 3, x, 0, y, 1, u[@] - 1, ., #, c$)",
    "CONDITION(H, 1, 2, 1, 0, x, u[@], u[2], c$, a$, c$)",
    // An expression of no element after one of elements, then a variable.
    "CONDITION(D, u[@], 2, x + 1, oui, non, c$)",
    "CONDITION(H, g[1, @], 0, y * 2, 1, x, 1, y, a$, b$, c$)",
};

// The statement run once, then in a loop after other reads, then what it
// left read back: both paths leave the same state, and `jumelles` of the
// statements run by the twins.
void comparer(const std::string& avant, const std::string& ligne, const std::string& bloc, long jumelles,
              const std::function<void()>& preparer = nullptr)
{
    const std::string apres = "d$(J, c$)\ns = u[0] + u[1] + g[1, 2]\n";
    std::vector<std::string> scripts = {tables + avant + ligne + "\n" + apres + "LOOP(A, 2)\nw = u[3]\n" +
                                        ligne + "\n" + apres + "ENDLOOP(A)\n"};
    if (!bloc.empty())
        scripts.push_back(bloc);
    int compile = -1;
    EXPECT_EQ(deuxchemins(scripts, compile, preparer), "") << avant << ligne << "\n" << bloc;
    EXPECT_EQ(compile, 0) << ligne;
    EXPECT_EQ(parjumelles(), jumelles) << avant << ligne << "\n" << bloc;
}

TEST_F(ConditionsChoisies, IndicesLitterauxEtVariables)
{
    for (const char* valeur : valeurs) {
        for (const char* ligne : lignes) {
            comparer("i = " + std::string(valeur) + "\n", avec(ligne, "i"), "", 2);
            comparer("", avec(ligne, valeur), "", 2);
        }
    }
}

// In a called block: the index a local, the place a text local (which sets
// no adrdest: the last number's read leaves it), the last number an element
// or not.
TEST_F(ConditionsChoisies, IndicesEtPlacesLocaux)
{
    const char* const lignesbloc[] = {
        "CONDITION(D, u[V1], 2, 4, oui, non, V4$)",
        "CONDITION(D, V2, 4, u[V1], a$, V3$, V4$)",
        "CONDITION(D, g[1, V1], 0, V2, V3$, V4$, V4$)",
        "CONDITION(H, u[V1], 2, 4, 1, V2, 4, u[V1 + 1], oui, non, V4$)",
        "CONDITION(H, V2, 1, u[V1], 0, g[V1, 2], 3, V1, V3$, b$, V4$)",
        "CONDITION(D, u[V1], 2, 4, oui, non, c$)",
    };
    for (const char* valeur : valeurs) {
        for (const char* ligne : lignesbloc) {
            const std::string bloc = "SUBROUTINE(1)\nV3$(X, trois)\n" + std::string(ligne) +
                                     "\nd$(J, V4$)\nq = V2 + u[0]\nENDSUB(A)\n";
            comparer("i = " + std::string(valeur) + "\n", "CALL(A, 20, 1, i, x)", bloc, 1);
        }
    }
}

// An index variable of another kind (a text, an array of numbers, of
// texts) by the time the statement runs; the text place a text array by
// then.
TEST_F(ConditionsChoisies, IndiceOuPlaceDUnAutreGenre)
{
    for (const char* ligne : lignes) {
        for (const uint8_t genre : {5, 8, 9}) {
            comparer("", avec(ligne, "k"), "", 2, [&] {
                Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("k")) + 10, genre);
            });
        }
        comparer("", avec(ligne, "1"), "", 2, [] {
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("c$")) + 10,
                              Vexo::genretableautextes);
        });
    }
}

// Elements of a text array where a number is asked (an array of numbers
// when compiled, of texts by the time it runs), in it or past it; elements
// of more indices or fewer than their array's; an element of a text array
// as the place (decoded as the twin's, which leaves it to the bytes).
TEST_F(ConditionsChoisies, AutresElements)
{
    const struct {
        const char* ligne;
        long jumelles;
    } cas[] = {
        {"CONDITION(D, v[1], 0, 1, oui, non, c$)", 2},
        {"CONDITION(D, 1, 0, v[5], oui, non, c$)", 2},
        {"CONDITION(H, 1, 0, 2, 1, v[i], 2, y, oui, non, c$)", 2},
        {"CONDITION(D, x, 0, g[1], oui, non, c$)", 2},
        {"CONDITION(D, x, 0, u[1, 2], oui, non, c$)", 2},
        {"CONDITION(D, u[1], 0, 1, oui, non, t$[1])", 2},
    };
    for (const auto& c : cas) {
        comparer("TABLE(A, v, 3)\nTABLE(A, t$, 3)\ni = 2\n", c.ligne, "", c.jumelles, [] {
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("v")) + 10,
                              Vexo::genretableautextes);
        });
    }
}

// A planner's loops: a grid filled from other arrays, then each row read
// back as a line of texts chosen from its elements, with bounds worked out
// from elements; the grid's array given another kind by MEM(3) in the
// middle of the run (from then on both paths stop alike).
TEST_F(ConditionsChoisies, BouclesDUneGrille)
{
    const std::string source =
        "TABLE(A, rd, 5)\nTABLE(A, w, 3, 5)\nr = 0\nLOOP(G, 0)\nrd[r] = MOD(r * 7, 5)\nENDLOOP(F, 5, 1, r)\n"
        "x = 0\nLOOP(G, 0)\nh = rd[x]\nfin = MIN(rd[x] + 2, 5) - 1\nLOOP(G, h)\nw[x, h] = x + 1\n"
        "ENDLOOP(F, fin, 1, h)\nENDLOOP(F, 3, 1, x)\nx = 0\nLOOP(G, 0)\nl$(X)\nh = 0\nLOOP(G, 0)\n"
        "q = MEM(x * 10 + h)\nCONDITION(D, w[x, h], 2, 0, ., #, c$)\nl$(J, c$)\n"
        "CONDITION(H, w[x, h], 5, 1, 0, rd[h], 0, 3, a, b, c$)\nl$(J, c$)\nENDLOOP(F, 5, 1, h)\n"
        "s = s + w[x, 1]\nENDLOOP(F, 3, 1, x)\n";
    Vexo::installerfonction(Vexo::Instr::MEM, [](double v) {
        if (v == 23)
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10,
                              Vexo::genretableautextes);
        return v;
    });
    int compile = -1;
    EXPECT_EQ(deuxchemins({source}, compile), "");
    EXPECT_EQ(compile, 0);
    EXPECT_EQ(parjumelles(), 2);
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
    EXPECT_EQ(deuxchemins({source}, compile), "");
    EXPECT_EQ(parjumelles(), 2);
}

class SurveillanceChoisies : public essais::EssaiSurveille<3, true>
{
public:
    essaistableaux::TableDeTest table;
    void SetUp() override
    {
        Vexo::fixerhotemoteur(&hote);
        table.installer();
    }
    void TearDown() override
    {
        table.retirer();
        regarder = nullptr;
        Vexo::fixerhotemoteur(nullptr);
        Vexo::activerdecodage(true);
    }
};

// The watch falls on each statement of a loop of them in turn: the same
// statement and state on both paths, the two run by the twins.
TEST_F(SurveillanceChoisies, SurChaqueEnonce)
{
    surveillerchaqueenonce(
        {"TABLE(A, u, 9)\nTABLE(A, g, 2, 9)\nu[3] = 2\ng[1, 4] = 0 / 0\ni = 0\nLOOP(G, 0)\n"
         "d$(X)\nj = MOD(i, 9)\nCONDITION(D, u[j], 2, 0, ., #, c$)\nd$(J, c$)\n"
         "CONDITION(H, g[1, j], 3, u[1], 1, i, 0, 7, a, b, c$)\nd$(J, c$)\n"
         "u[j] = MOD(i, 3)\nENDLOOP(F, 40000, 1, i)\n"},
        8, {}, [](int) { EXPECT_EQ(parjumelles(), 2); });
}

} // namespace conditionschoisies
} // namespace
