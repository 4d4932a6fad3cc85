// MANAGER: script-sized arrays, registers that outlive runs, the flag, and
// the freeing of other instructions' stores.
#include "script/instructions/essaisinstr.h"

namespace
{

using namespace essaisinstr;

// Registers keep their values from one run to the next, so a case could read what an earlier one
// left, such as the 2.75 that registres_et_drapeau puts in register 5. This fixture empties them
// before each test.
class Manager : public Fixture, public ::testing::WithParamInterface<Cas>
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // Only the registers are reset here, not the flag: the tests that read it with O set it
        // first with N.
        Vexo::registresnum.fill(0);
        for (auto& t : Vexo::registrestextes)
            t.clear();
    }
};

TEST_P(Manager, Programmes)
{
    verifier(GetParam());
}

// The expected values pin the limits. Sizes are held to 1 .. 65536, so 0 and -4 give 1 and 70000
// gives 65536. An array of 10 has elements 0 .. 9: writing element 10 changes nothing and reading
// it gives 0. Shrinking to 2 loses element 3, which reads 0 even after growing back to 10.
// Register 40 is held to 32, and a flag set to 7 reads 1. In tableaux_de_textes, b$ first receives
// a text, so its empty result shows that the read past the end wrote to it.
INSTANTIATE_TEST_SUITE_P(
    Cas, Manager,
    ::testing::Values(
        Cas{"bornes",
            {"MANAGER(D, 0, 2, a)\nMANAGER(C, 0, 2, 10, c)\nMANAGER(D, 0, 2, b)\nMANAGER(D, 0, 3, "
             "d)\nMANAGER(D, 1, 2, e)\n"},
            {N("a", 0), N("c", 10), N("b", 10), N("d", 0), N("e", 0)}},
        Cas{"elements_disponibles",
            {"MANAGER(C, 0, 0, 10, c)\nMANAGER(E, 0, 9, 1.5)\nMANAGER(G, 0, 9, a)\nMANAGER(E, 0, 10, "
             "7)\nMANAGER(G, 0, 10, b)\n"
             "MANAGER(G, 4, 0, z)\n"},
            {N("a", 1.5), N("b", 0), N("z", 0)}},
        Cas{"redimensionner_garde_les_valeurs",
            {"MANAGER(C, 0, 0, 10, c)\nMANAGER(E, 0, 3, 4)\nMANAGER(C, 0, 0, 20, c)\nMANAGER(G, 0, 3, a)\n"
             "MANAGER(C, 0, 0, 2, c)\nMANAGER(G, 0, 3, b)\nMANAGER(C, 0, 0, 10, c)\nMANAGER(G, 0, 3, d)\n"},
            {N("a", 4), N("b", 0), N("d", 0)}},
        Cas{"tailles_limitees",
            {"MANAGER(C, 0, 1, 0, a)\nMANAGER(C, 1, 1, 70000, b)\nMANAGER(C, 0, 9, -4, c)\nMANAGER(D, 0, 5, "
             "d)\n"},
            {N("a", 1), N("b", 65536), N("c", 1), N("d", 1)}},
        Cas{"tableaux_de_textes",
            {"MANAGER(C, 1, 2, 5, c)\nMANAGER(F, 2, 4,quatre)\nMANAGER(F, 2, 5,cinq)\nMANAGER(H, 2, 4, a$)\n"
             "CHOICE(A, 0, b$,garde,x)\nMANAGER(H, 2, 5, b$)\n"},
            {T("a$", "quatre"), T("b$", "")}},
        Cas{"effacer",
            {"MANAGER(C, 0, 3, 5, c)\nMANAGER(C, 0, 4, 5, c)\nMANAGER(C, 1, 1, 5, c)\nMANAGER(C, 1, 4, 5, "
             "c)\n"
             "MANAGER(B, 1, 6)\nMANAGER(B, 0, 3)\nMANAGER(D, 0, 3, a)\nMANAGER(D, 0, 4, b)\nMANAGER(D, 1, 1, "
             "d)\n"
             "MANAGER(D, 1, 4, e)\n"},
            {N("a", 0), N("b", 5), N("d", 0), N("e", 0)}},
        Cas{"registres_et_drapeau",
            {"MANAGER(I, 5, 2.75)\nMANAGER(K, 5, a)\nMANAGER(J, 3,bonjour)\nMANAGER(L, 3, b$)\nMANAGER(I, "
             "40, 1)\n"
             "MANAGER(K, 32, c)\nMANAGER(N, 7)\nMANAGER(O, o)\n"},
            {N("a", 2.75), T("b$", "bonjour"), N("c", 1), N("o", 1)}},
        Cas{"a5_garde_les_registres_a0_les_vide",
            {"MANAGER(I, 1, 3)\nMANAGER(C, 0, 0, 5, c)\nMANAGER(A, 5)\nMANAGER(K, 1, a)\nMANAGER(D, 0, 0, "
             "b)\n"
             "MANAGER(A, 0)\nMANAGER(K, 1, d)\n"},
            {N("a", 3), N("b", 0), N("d", 0)}},
        Cas{"m_vide_les_registres",
            {"MANAGER(I, 1, 3)\nMANAGER(J, 1,x)\nMANAGER(M, 0)\nMANAGER(K, 1, a)\nMANAGER(L, 1, "
             "b$)\nMANAGER(M, 1)\n"
             "MANAGER(L, 1, c$)\n"},
            {N("a", 0), T("b$", "x"), T("c$", "")}},
        Cas{"texte_vers_un_litteral", {"MANAGER(L, 1, texte)\n"}, {}, 1}));

TEST_F(Manager, RegistersSurviveARunArraysDoNot)
{
    ASSERT_EQ(essais::lancer(
                  {"MANAGER(I, 5, 2.75)\nMANAGER(J, 3,bonjour)\nMANAGER(C, 0, 1, 4, c)\nMANAGER(E, 1, 2, 9)\n"
                   "MANAGER(N, 1)\n"}),
              0);
    // Nothing is set again after this call, so the second script can only read what outlived it.
    Vexo::initmoteur(); // the end of the run
    ASSERT_EQ(
        essais::lancer({"MANAGER(K, 5, k)\nMANAGER(L, 3, l$)\nMANAGER(D, 0, 1, d)\nMANAGER(G, 1, 2, g)\n"
                        "MANAGER(O, o)\n"}),
        0);
    EXPECT_EQ(essais::nombre("k"), 2.75);
    EXPECT_EQ(essais::texte("l$"), "bonjour");
    // D gives an array's size, so 0 means the array itself is gone, not just its elements zeroed.
    EXPECT_EQ(essais::nombre("d"), 0);
    EXPECT_EQ(essais::nombre("g"), 0);
    EXPECT_EQ(essais::nombre("o"), 1);
}

// Calls counted by the number each routine is registered under, which is also its index here.
int liberes[5] = {};
void liberer1()
{
    ++liberes[1];
}
void liberer3()
{
    ++liberes[3];
}
void liberer4()
{
    ++liberes[4];
}

TEST_F(Manager, FreesOtherStores)
{
    // Keeps the routines from being registered again when the test is repeated in one process.
    static bool enregistre = false;
    if (!enregistre) {
        Vexo::ajouterliberationmanager(1, liberer1);
        Vexo::ajouterliberationmanager(3, liberer3);
        Vexo::ajouterliberationmanager(4, liberer4);
        enregistre = true;
    }
    // The counters are globals and the checks below are exact, so they must start from 0.
    std::fill(std::begin(liberes), std::end(liberes), 0);
    ASSERT_EQ(essais::lancer({"MANAGER(A, 1)\nMANAGER(A, 3)\n"}), 0);
    EXPECT_EQ(liberes[1], 1);
    EXPECT_EQ(liberes[3], 1);
    EXPECT_EQ(liberes[4], 0);
    Vexo::tablesvar[2] = {"a", "b"};
    Vexo::tablesvarpresentes[2] = true;
    ASSERT_EQ(essais::compiler({"MANAGER(A, 5)\n"}), 0);
    // Compiling and running are split so that the table is filled just before the run; its
    // emptiness afterwards is then the work of A, 5.
    Vexo::tablesvar[2] = {"a", "b"};
    Vexo::tablesvarpresentes[2] = true;
    Vexo::executer(10, 1);
    // A, 5 calls all three routines once more: 1 and 3 go from 1 to 2, and 4 from 0 to 1.
    EXPECT_EQ(liberes[1], 2);
    EXPECT_EQ(liberes[3], 2);
    EXPECT_EQ(liberes[4], 1);
    EXPECT_TRUE(Vexo::tablesvar[2].empty());
    EXPECT_FALSE(Vexo::tablesvarpresentes[2]);
}

} // namespace
