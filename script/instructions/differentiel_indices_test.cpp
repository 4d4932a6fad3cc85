// Elements of one worked-out index (`t[V1 + 1]`, `t[j - 1]`, `t[V1]`) read
// and written by the statements of a called block leave the same state from
// the decoded forms as from the bytes alone: indices inside, at and past the
// bounds, negative and fractional, the array made again with other
// dimensions between two calls, a state taken after every statement, and
// the watch on each statement of a long run in turn.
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
};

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
                const std::vector<std::string> scripts = {source, std::string("SUBROUTINE(1)\n") + bloc +
                                                                      "ENDSUB(A)\n"};
                int compile = -1;
                EXPECT_EQ(essaisregards::deuxchemins(scripts, compile), "") << bloc << indice << refait;
                EXPECT_EQ(compile, 0);
                EXPECT_EQ(essais::deuxchemins([&] {
                              ASSERT_EQ(essais::compiler(scripts), 0);
                              essais::remettreadepart();
                              Vexo::executer(10, 1);
                          }),
                          "")
                    << bloc << indice << refait;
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
