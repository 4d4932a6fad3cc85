// Comparisons of a plain operand with a literal, among the numbers of RETURN,
// CALL and IF, leave the same state from the decoded forms as from the bytes
// alone: each comparison, on either side of the literal, equal, NaN and
// infinities, a variable, a local and a literal compared, and a variable
// that holds no number by then.
#include <gtest/gtest.h>

#include "script/interpreter/essaisregards.h"

namespace
{

using essaisregards::deuxchemins;

class Comparaisons : public ::testing::Test
{
public:
    struct Hote : Vexo::HoteMoteur {
        void ceder(int) override {}
    } hote;
    void SetUp() override
    {
        Vexo::fixerhotemoteur(&hote);
        Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, essaisregards::regarder);
    }
    void TearDown() override
    {
        Vexo::fixerhotemoteur(nullptr);
        Vexo::activerdecodage(true);
    }
};

TEST_F(Comparaisons, AvecUnLitteral)
{
    // The values compared, each in x and in V1 of the blocks.
    const std::string valeurs[] = {"-1", "0", "2", "2.5", "0 / 0", "1 / 0", "-1 / 0"};
    const std::string comparaisons[] = {"=", "<>", "<", ">", "<=", ">="};
    // Block k returns at once when V1 and 2 compare by the k-th comparison,
    // block 10 + k when all or any of two hold.
    std::string blocs, appels;
    for (int k = 0; k < 6; ++k) {
        const std::string c = comparaisons[k], n = std::to_string(k + 1);
        blocs += "SUBROUTINE(" + n + ")\nRETURN(G, 0, V1 " + c + " 2)\nc = c + " + n + "\nENDSUB(A)\n";
        blocs += "SUBROUTINE(1" + n + ")\nRETURN(G, " + std::to_string(k % 2) + ", 2.5 " + c + " 2.5, V1 " +
                 c + " 0)\nc = c + 1" + n + "\nENDSUB(A)\n";
        appels += "CALL(A, 20, " + n + ", x)\nCALL(A, 20, 1" + n + ", x)\nIF(B, x " + c +
                  " 0, 2 > 3)\nc = c * 2\nENDIF(A)\nCALL(G, 1, " + n + ", x " + c + " 2.5, 3 > 2)\n";
    }
    for (const std::string& valeur : valeurs) {
        int compile = -1;
        EXPECT_EQ(deuxchemins({"x = " + valeur + "\nV3 = x\n" + appels, blocs}, compile), "") << valeur;
        EXPECT_EQ(compile, 0) << valeur;
    }
}

// A variable compared that holds no number (an array's name, a text): the
// statement goes to the bytes, which read it as they do.
TEST_F(Comparaisons, VariableQuiNestPasUnNombre)
{
    const std::string bloc = "SUBROUTINE(1)\nRETURN(G, 0, w = 0, V1 < 0)\nc = c + 1\nENDSUB(A)\n";
    const std::string principal = "CALL(A, 20, 1, 2)\nIF(A, w > 1, 2 > 1)\nc = c * 2\nENDIF(A)\n"
                                  "CALL(G, 1, 2, 3 > 1, w <= 0)\n";
    for (const uint8_t genre : {5, 8, 9, 3}) {
        int compile = -1;
        EXPECT_EQ(deuxchemins({principal, bloc}, compile,
                              [&] {
                                  Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10,
                                                    genre);
                              }),
                  "")
            << static_cast<int>(genre);
        EXPECT_EQ(compile, 0);
    }
}

} // namespace
