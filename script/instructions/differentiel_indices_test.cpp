// Elements of one worked-out index (`t[V1 + 1]`, `t[j - 1]`, `t[V1]`) read
// and written by the statements of a called block leave the same state from
// the decoded forms as from the bytes alone: indices inside, at and past the
// bounds, negative and fractional, the array made again with other
// dimensions between two calls, a state taken after every statement, and
// the watch on each statement of a long run in turn. Expressions that read
// several elements of one array (of one index or two), with their bounds
// intact or written over.
#include "script/instructions/essaisdeuxchemins.h"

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
// that indices inside them reach past the array area, or shrink it, each
// read as the second element of the same array in an expression.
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
