// CONDITION A, C and G leave the same state from their decoded forms as from
// the bytes alone, after every statement: each comparison and join, indexes
// and joins out of range, fractional and NaN, values equal, NaN and
// infinities, the place a variable, a local or one of the numbers read,
// and array elements (vexo_differentiel_conditionselements_test.cpp has
// more of them).
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisregards.h"

namespace
{

using essaisregards::deuxchemins;

class Conditions : public essaisregards::EssaiRegarde
{
};

const std::string valeurs[] = {"-1", "0", "2", "2.5", "0 / 0", "1 / 0", "-1 / 0"};
// The comparisons by their index, those out of range and those truncated.
const char* const indexes[] = {"0", "1", "2", "3", "4", "5", "-1", "6", "2.7", "-0.5", "0 / 0", "1 / 0"};

// The CONDITION statements of `lettre` in script 10 (20) run from their
// decoded form.
long decodees(int script, char lettre)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    if (f == nullptr)
        return -1;
    return std::count_if(f->enonces.begin(), f->enonces.end(), [&](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::lettredecodee &&
               e.code == static_cast<uint8_t>(Vexo::Instr::CONDITION) && e.lettre == lettre;
    });
}

// Each program run on both paths for every pair of `choisies` (all the
// values unless given) in x and y: the same state, and `decodes` CONDITION
// statements of `lettre` decoded in scripts 10 and 20 together.
void comparer(const std::vector<std::string>& scripts, char lettre, long decodes,
              std::vector<std::string> choisies = {std::begin(valeurs), std::end(valeurs)})
{
    for (const std::string& gauche : choisies) {
        for (const std::string& droite : choisies) {
            int compile = -1;
            std::vector<std::string> s = scripts;
            s[0] = "x = " + gauche + "\ny = " + droite + "\n" + s[0];
            EXPECT_EQ(deuxchemins(s, compile), "") << gauche << " " << droite << "\n" << scripts[0];
            EXPECT_EQ(compile, 0);
            EXPECT_EQ(decodees(10, lettre) + (s.size() > 1 ? decodees(20, lettre) : 0), decodes)
                << scripts[0];
        }
    }
}

TEST_F(Conditions, LettreC)
{
    std::string lignes, bloc = "SUBROUTINE(1)\n";
    for (const char* i : indexes) {
        const std::string n = i;
        lignes += "CONDITION(C, x, " + n + ", y, 1, -2, r)\nCONDITION(C, x + 1, " + n +
                  ", y * 2, x, y, r)\ns = s * 3 + r\n";
        bloc += "CONDITION(C, V1, " + n + ", V2, V2, 0 / 0, V3)\nq = q * 3 + V3\nCONDITION(C, V3, " + n +
                ", -V1, V3, 7, V3)\nq = q * 3 + V3\n";
    }
    bloc += "ENDSUB(A)\n";
    // The place one of the numbers; an array element as the place and among
    // the numbers.
    lignes += "CONDITION(C, y, 0, 0, 0, y, y)\nCONDITION(C, x, 5, 1, 1, x, x)\nCALL(A, 20, 1, x, y)\n"
              "TABLE(A, u, 3)\nCONDITION(C, x, 0, y, 1, 2, u[1])\nCONDITION(C, u[1], 0, y, 1, 2, r)\n";
    comparer({lignes, bloc}, 'C', 2 * 2 * std::size(indexes) + 4);
}

TEST_F(Conditions, LettreG)
{
    const char* const jointures[] = {"0", "1", "0.5", "1.9", "-1", "2", "0 / 0"};
    std::string lignes, bloc = "SUBROUTINE(1)\n";
    for (const char* i : indexes) {
        const std::string n = i;
        for (const char* j : jointures) {
            lignes += "CONDITION(G, x, " + n + ", y, " + j + ", y, 2, 1, 10, 20, r)\ns = s * 3 + r\n";
            bloc += "CONDITION(G, V2, 4, V1, " + std::string(j) + ", V1, " + n +
                    ", V2 - 1, V1, V2, V4)\nq = q * 2 + V4\n";
        }
        lignes += "CONDITION(G, 2, 2, x, 0, x, " + n + ", y, 0 / 0, 1 / 0, r)\n";
    }
    bloc += "ENDSUB(A)\n";
    lignes += "CALL(A, 20, 1, x, y)\nCONDITION(G, x, 4, 20, 0, x, 1, 80, 1, 0, x)\nTABLE(A, u, 3)\n"
              "CONDITION(G, x, 4, 20, 0, x, 1, 80, 1, 0, u[2])\n";
    // Fewer values: the comparisons alone are C's.
    comparer({lignes, bloc}, 'G', 2 * std::size(indexes) * std::size(jointures) + std::size(indexes) + 2,
             {"-1", "2", "2.5", "0 / 0", "1 / 0"});
}

TEST_F(Conditions, LettreA)
{
    // One number, several, each of them zero, fractional towards zero, NaN,
    // infinite; the place among them; a local; then an array element as the
    // place and among the numbers; and no number at all (the bytes' way).
    const std::string lignes =
        "CONDITION(A, a, x)\nCONDITION(A, b, x, y)\nCONDITION(A, c, x > 0, y <= x, 1)\n"
        "CONDITION(A, d, 0.5, x)\nCONDITION(A, e, -0.7)\nCONDITION(A, f, x / y, 1 / 0, 2)\n"
        "CONDITION(A, g, y, 0, x)\nCONDITION(A, x, x, y)\nCALL(A, 20, 1, x, y)\n"
        "TABLE(A, u, 3)\nCONDITION(A, u[1], x, y)\nCONDITION(A, r, u[1], y)\n"
        "CONDITION(A, r)\n";
    const std::string bloc =
        "SUBROUTINE(1)\nCONDITION(A, V3, V1, V2)\nCONDITION(A, V4, V1 = V2, -V1, V3)\n"
        "CONDITION(A, V1, V1)\nCONDITION(A, V5, V2 / 2)\nq = V3 + V4 * 2 + V1 * 4 + V5 * 8\n"
        "ENDSUB(A)\n";
    comparer({lignes, bloc}, 'A', 14);
}

// What the reads leave after A: the place set by its last number, the
// numbers between having moved it or not (a variable, a local, an
// expression naming one or none); and an expression among plain numbers of
// C and G.
TEST_F(Conditions, LecturesEntreLaPlaceEtLaDerniere)
{
    const std::string lignes =
        "CONDITION(A, r, x, 2 * 3, 1)\ns = s * 3 + r\nCONDITION(A, r, y + x, 1)\ns = s * 3 + r\n"
        "CONDITION(A, x, 1, y, 0)\ns = s * 3 + x\nCONDITION(A, r, 2, x, y <= 1)\ns = s * 3 + r\n"
        "CONDITION(A, r, y, 2, x - 1, 1 + 1, 3)\ns = s * 3 + r\nCONDITION(C, x + 1, 0, 2, 3, 4, r)\n"
        "s = s * 3 + r\nCONDITION(G, 1, 0, 2, 0, y * 2, 1, 3, 4, 5, r)\ns = s * 3 + r\nCALL(A, 20, 1, x, "
        "y)\n";
    const std::string bloc = "SUBROUTINE(1)\nCONDITION(A, V3, V1 > 0, V2, 1)\nq = q * 3 + V3\n"
                             "CONDITION(A, V3, V1, 1 + 1, 2)\nq = q * 3 + V3\nCONDITION(A, V1, V2, V1 * 2)\n"
                             "q = q * 3 + V1\nENDSUB(A)\n";
    comparer({lignes, bloc}, 'A', 8, {"-1", "0", "2.5", "0 / 0"});
}

// Each letter right after an array element was read or written (which
// leaves the element's place in the evaluator's variables), its numbers
// expressions or places: what the reads leave is the bytes' own, in the
// main script and in a loop.
TEST_F(Conditions, ApresUnElement)
{
    const struct {
        const char* lignes;
        char lettre;
    } cas[] = {
        {"w = u[1]\nCONDITION(C, x + 1, 0, 2, 3, 4, r)\nw = u[y]\nCONDITION(C, x, 1, y * 2, x, y, r)\n", 'C'},
        {"w = u[2]\nCONDITION(G, 1, 0, 2, 0, y * 2, 1, 15, 1, 0, r)\nu[1] = x\n"
         "CONDITION(G, x, 4, 1, 1, x, 1, y - 1, 1, 0, r)\n",
         'G'},
        {"w = u[1]\nCONDITION(A, r, x > 0, y, 1)\nw = u[1] * 2\nCONDITION(A, r, x, 1)\nu[2] = y\n"
         "CONDITION(A, r, 2, y + x)\n",
         'A'},
    };
    for (const auto& c : cas) {
        const std::string lignes = c.lignes;
        comparer(
            {"TABLE(A, u, 3)\nu[1] = 5\n" + lignes + "LOOP(A, 3)\n" + lignes + "s = s * 3 + r\nENDLOOP(A)\n"},
            c.lettre, c.lettre == 'A' ? 6 : 4, {"-1", "0", "2.5", "0 / 0"});
    }
}

// The place a variable of another kind (a text, an array) by then, or a
// number read before it or after it, or one an expression reads: nothing
// done before the statement goes to the bytes.
TEST_F(Conditions, PlaceDUnAutreGenre)
{
    essaisregards::autresgenres(
        {"CONDITION(C, 1, 0, 2, 3, 4, n)", "CONDITION(G, 1, 0, 2, 0, 1, 5, 0, 3, 4, n)",
         "CONDITION(A, n, 1, 2)", "CONDITION(C, n, 0, 2, 3, 4, r)", "CONDITION(C, 1, 0, 2 + 1, 3, n, r)",
         "CONDITION(C, 1, 0, n * 2, 3, 4, r)", "CONDITION(G, 1, 0, 2, 0, 1, 5, n, 3, 4, r)",
         "CONDITION(A, r, 1 + 1, n, 2)", "CONDITION(A, r, 1, 2 > 1, n)", "CONDITION(A, r, n > 0, 1)"});
}

} // namespace
