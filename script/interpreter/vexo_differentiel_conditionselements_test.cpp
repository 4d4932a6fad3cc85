// CONDITION A, C and G with array elements among their numbers and as
// their place leave the same state from their decoded forms as from the
// bytes alone, after every statement: indices literal, a named variable, a
// local, an expression; in the array, its last one, past it, negative,
// fractional, NaN, infinite; an index variable that holds no number; an
// element of two indices; an element of a text array where a number is
// asked. A refused index stops both runs at the same place.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisregards.h"

namespace
{
namespace elementscondition
{

using essaisregards::deuxchemins;

class ConditionsElements : public essaisregards::EssaiRegarde
{
};

// The CONDITION statements of script `script` run from their decoded form.
long decodees(int script)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    if (f == nullptr)
        return -1;
    return std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::lettredecodee &&
               e.code == static_cast<uint8_t>(Vexo::Instr::CONDITION);
    });
}

// Each @ in `ligne` replaced by `indice`.
std::string avec(std::string ligne, const std::string& indice)
{
    for (std::size_t p; (p = ligne.find('@')) != std::string::npos;)
        ligne.replace(p, 1, indice);
    return ligne;
}

// The arrays, their elements of all kinds (a whole number, a negative one,
// NaN), x and y.
const std::string tables = "TABLE(A, u, 3)\nTABLE(A, g, 2, 3)\nTABLE(A, w$, 3)\nu[0] = 4\nu[1] = -1\n"
                           "u[2] = 0 / 0\nu[3] = 7\ng[1, 2] = 5\ng[2, 3] = -2\nw$[1](X, abc)\nx = 3\ny = 4\n";

// The index values: in the array, its last one, past it, negative,
// fractional (towards zero, into the array or out of it), NaN, infinite.
const char* const valeurs[] = {"0", "1", "3", "4", "-1", "2.9", "-0.5", "3.99", "0 / 0", "1 / 0"};

// The statements, @ standing for the index; those of a local index run in
// a block called with the index in V1, x in V2.
const char* const lignes[] = {
    "CONDITION(C, u[@], 4, x, u[@], x, r)",
    "CONDITION(C, x, 1, y, 1, u[@] * 2, r)",
    "CONDITION(C, x, 0, y, u[@], 2, u[@])",
    "CONDITION(C, u[@ + 1], 4, 0, 1, 2, u[@])",
    "CONDITION(C, x, 4, 1, g[1, @], x, g[@, 2])",
    "CONDITION(C, x, 4, 1, u[1], u[2], u[@])",
    "CONDITION(G, u[@], 4, x, 0, y, 2, u[@], u[@], 10, u[@])",
    "CONDITION(G, 1, 0, 2, 1, x, 2, y, 5, g[2, @], r)",
    "CONDITION(A, u[@], x, u[@])",
    "CONDITION(A, r, u[@])",
    "CONDITION(A, r, u[@], x)",
    "CONDITION(A, r, x, u[@] + 1, y)",
    "CONDITION(A, g[@, 2], 1, g[1, @])",
    "CONDITION(A, u[@], u[@])",
    "CONDITION(A, u[@], 1, 2)",
    "CONDITION(A, r, u[@] > 0, MAX(u[@], 1) = 4)",
    "CONDITION(C, MOD(u[@] + 9, 4), 2, u[@ * 1] - 1, u[u[@ * 0]], x, r)",
};
const char* const lignesbloc[] = {
    "CONDITION(C, u[V1], 4, V2, u[V1], V2, V3)",
    "CONDITION(C, V2, 0, 1, u[V1], 2, u[V1])",
    "CONDITION(G, u[V1], 4, V2, 1, u[V1], 1, V2, V2, u[V1], u[V1])",
    "CONDITION(A, u[V1], V2, u[V1])",
    "CONDITION(A, V3, u[V1])",
};

// The statement run once, then in a loop after other reads, then what it
// left read back: both paths leave the same state, and `decodes` of its
// CONDITION statements run from their decoded form.
void comparer(const std::string& avant, const std::string& ligne, const std::string& bloc, long decodes,
              const std::function<void()>& preparer = nullptr)
{
    const std::string apres = "s = r + u[0] + u[1] + u[3] + g[1, 2] + g[2, 3]\n";
    std::vector<std::string> scripts = {tables + avant + ligne + "\n" + apres + "LOOP(A, 2)\nw = u[3]\n" +
                                        ligne + "\n" + apres + "ENDLOOP(A)\n"};
    if (!bloc.empty())
        scripts.push_back(bloc);
    int compile = -1;
    EXPECT_EQ(deuxchemins(scripts, compile, preparer), "") << avant << ligne << "\n" << bloc;
    EXPECT_EQ(compile, 0) << ligne;
    EXPECT_EQ(decodees(10) + (bloc.empty() ? 0 : decodees(20)), decodes) << avant << ligne << "\n" << bloc;
}

TEST_F(ConditionsElements, IndicesLitterauxEtVariables)
{
    for (const char* valeur : valeurs) {
        for (const char* ligne : lignes) {
            comparer("i = " + std::string(valeur) + "\n", avec(ligne, "i"), "", 2);
            comparer("", avec(ligne, valeur), "", 2);
        }
    }
}

TEST_F(ConditionsElements, IndicesLocaux)
{
    for (const char* valeur : valeurs) {
        for (const char* ligne : lignesbloc) {
            const std::string bloc =
                "SUBROUTINE(1)\n" + std::string(ligne) + "\nq = V3 + u[0] + u[3]\nENDSUB(A)\n";
            comparer("i = " + std::string(valeur) + "\n", "CALL(A, 20, 1, i, x)", bloc, 1);
        }
    }
}

// An index variable of another kind (a text, an array of numbers, of
// texts) by the time the statement runs.
TEST_F(ConditionsElements, IndiceSansNombre)
{
    for (const char* ligne : lignes) {
        for (const uint8_t genre : {5, 8, 9}) {
            comparer("", avec(ligne, "k"), "", 2, [&] {
                Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("k")) + 10, genre);
            });
        }
    }
}

// Elements of a text array where a number is asked (an array of numbers
// when compiled, of texts by the time it runs), among the numbers and as
// the place, in it or past it; elements of more indices or fewer than
// their array's.
TEST_F(ConditionsElements, AutresElements)
{
    const struct {
        const char* ligne;
        long decodes;
    } cas[] = {
        {"CONDITION(C, v[1], 0, 1, 1, 2, r)", 2}, {"CONDITION(C, 1, 0, 1, 1, 2, v[1])", 2},
        {"CONDITION(C, 1, 0, 1, 1, 2, v[5])", 2}, {"CONDITION(G, 1, 0, 2, 1, v[i], 2, y, 5, 6, r)", 2},
        {"CONDITION(A, v[1], 1, x)", 2},          {"CONDITION(A, r, 1, v[i])", 2},
        {"CONDITION(C, x, 0, y, 1, 2, g[1])", 2}, {"CONDITION(C, x, 0, y, u[1, 2], 2, r)", 2},
        {"CONDITION(A, u[1, 1], 1)", 2},
    };
    for (const auto& c : cas) {
        comparer("TABLE(A, v, 3)\ni = 2\n", c.ligne, "", c.decodes, [] {
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("v")) + 10,
                              Vexo::genretableautextes);
        });
    }
}

} // namespace elementscondition
} // namespace
