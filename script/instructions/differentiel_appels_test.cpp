// Calls and returns whose numbers read array elements run from the decoded
// forms exactly as from the bytes: a recursion keeping its numbers in a
// table (CALL B of elements), returns whose numbers read elements, elements
// refused after locals were written; the whole state the same on both paths
// at the end and at every watch, whichever statement of the recursion it
// falls on.
#include "script/instructions/essaisinstr.h"
#include "script/interpreter/essaisdifferentiels.h"

namespace
{

// Records the state at each watch; the run stops at the third.
struct Veille : essaisinstr::HoteEssai {
    std::vector<essais::Instantane> vues;
    void surveiller() override
    {
        vues.push_back(essais::prendre());
        if (vues.size() >= 3)
            Vexo::escprg = 1;
    }
};

class DifferentielAppelsTableaux : public ::testing::Test
{
protected:
    Veille hote;
    void SetUp() override
    {
        Vexo::installerinstructionspropres();
        hote.surceder = [](int) {};
        Vexo::fixerhote(&hote);
    }
    void TearDown() override
    {
        Vexo::fixerhote(nullptr);
        Vexo::activerdecodage(true);
    }
    void lancer(const std::vector<std::string>& scripts)
    {
        hote.vues.clear();
        ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
        essais::remettreadepart();
        Vexo::executer(10, 1);
    }
};

// The recursion of a program that keeps its numbers on a stack in a table.
const char* const fibonacci = "SUBROUTINE(1)\nIF(C, V1 < 2)\nr = r + V1\nELSE(A)\nst[d] = V1\nd = d + 1\n"
                              "CALL(B, 1, st[d - 1] - 1)\nCALL(B, 1, st[d - 1] - 2)\nd = d - 1\nENDIF(A)\n"
                              "ENDSUB(A)\n";

TEST_F(DifferentielAppelsTableaux, NombresDElements)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"TABLE(A, st, 40)\nCALL(A, 20, 1, 10)\n", fibonacci},
        {"TABLE(A, st, 40)\nCALL(A, 20, 1, 33)\n", fibonacci},
        // An element refused after locals were written, by CALL B and RETURN A, whose
        // numbers read the locals they write.
        {"TABLE(A, t, 5)\nV1 = 4\nCALL(A, 20, 1, 2)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nCALL(B, 2, V1 + 1, V0, t[V1 * 3])\nRETURN(A, 0, V1 + 1, V0, t[V1 * 4])\nENDSUB(A)\n"
         "SUBROUTINE(2)\nENDSUB(A)\n"},
        {"TABLE(A, t, 5)\nt[2] = 3\nCALL(A, 20, 1, 2)\nx = V0 + V1\n",
         "SUBROUTINE(1)\nRETURN(G, 0, V1 = 0, t[V1] > 2)\nCALL(B, 1, t[V1] - V1)\nRETURN(A, 0, t[V1], -V1)\n"
         "ENDSUB(A)\n"},
    };
    for (const auto& scripts : programmes) {
        const std::string d = essais::deuxchemins([&] { lancer(scripts); });
        EXPECT_EQ(d, "") << scripts[0];
    }
    lancer(programmes[0]);
    EXPECT_EQ(essais::nombre("r"), 55);
}

TEST_F(DifferentielAppelsTableaux, SurveillanceSurLaRecursion)
{
    for (int decalage = 0; decalage < 14; ++decalage) {
        std::vector<std::string> scripts = {
            "TABLE(A, st, 100)\nd = 0\nr = 0\nLOOP(A, 100000)\nCALL(A, 20, 1, "
            "12)\nENDLOOP(A)\n",
            fibonacci};
        for (int k = 0; k < decalage; ++k)
            scripts[0] = "z = z + 1\n" + scripts[0];
        std::vector<essais::Instantane> vues[2];
        for (int chemin = 0; chemin < 2; ++chemin) {
            Vexo::activerdecodage(chemin == 1);
            lancer(scripts);
            vues[chemin] = hote.vues;
        }
        ASSERT_EQ(vues[0].size(), 3u) << decalage;
        ASSERT_EQ(vues[1].size(), 3u) << decalage;
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(essais::differences(vues[0][k], vues[1][k]), "") << decalage << " watch " << k;
    }
}

} // namespace
