// VARIABLE: the locals of other scripts and their save areas.
#include "script/instructions/essaisinstr.h"

namespace
{

using namespace essaisinstr;

// Runs VARIABLE statements from small sets of scripts and compares what they leave.
// WithParamInterface adds the Cas parameter to Fixture, so the table rows and the plain TEST_F
// below share one fixture.
class Variable : public Fixture, public ::testing::WithParamInterface<Cas>
{
};

TEST_P(Variable, Programmes)
{
    verifier(GetParam());
}

// Scripts are numbered 10, 20, 30 in list order, and "@20:3" names local 3 of script 20. In
// bornes_limitees, local 15 is clamped to 9, so the 3 is found in "@20:9", and script 5 is clamped
// to 10. In chaque_script_sa_sauvegarde, script 30 takes back its own copy, still 0, rather than
// the 9 kept for script 20.
INSTANTIATE_TEST_SUITE_P(
    Cas, Variable,
    ::testing::Values(
        Cas{"lire_ecrire_autre_script",
            {"VARIABLE(C, 20, 3, 7.5)\nVARIABLE(A, 25, 3, a)\nVARIABLE(D, 20, 2,bonjour)\nVARIABLE(B, 20, 2, "
             "t$)\n",
             "x = 1\n"},
            {N("a", 7.5), T("t$", "bonjour"), N("@20:3", 7.5), T("$20:2", "bonjour")}},
        Cas{"propre_script_a_l_instant", {"VARIABLE(C, 10, 1, 4)\na = V1\n"}, {N("a", 4)}},
        Cas{"v0_recoit_l_argument_d_appel",
            {"CALL(A, 20, 6)\nVARIABLE(A, 20, 0, a)\n", "ENDSUB(A)\n"},
            {N("a", 6)}},
        Cas{"emplacement_vide", {"VARIABLE(A, 30, 1, a)\n", "x = 1\n"}, {}, 5},
        Cas{"script_hors_du_stock", {"VARIABLE(C, 655, 1, 2)\n"}, {}, 5},
        Cas{"destination_litterale", {"VARIABLE(B, 10, 1, lit)\n"}, {}, 1},
        Cas{"sauver_restaurer_dix",
            {"V1 = 5\nV2 = 6\nVARIABLE(E, 10, 2, 0)\nV1 = 0\nV2 = 0\nVARIABLE(E, 10, 3, 0)\na = V1 + V2\n"},
            {N("a", 11)}},
        Cas{"chaque_script_sa_sauvegarde",
            {"VARIABLE(C, 20, 1, 9)\nVARIABLE(E, 20, 2, 0)\nVARIABLE(C, 30, 1, 3)\nVARIABLE(E, 30, 3, 0)\n"
             "VARIABLE(E, 20, 0, 0)\nVARIABLE(E, 20, 3, 0)\n",
             "x = 1\n", "x = 1\n"},
            {N("@30:1", 0), N("@20:1", 9)}},
        Cas{"zone_commune_entre_scripts",
            {"VARIABLE(C, 20, 4, 8)\nVARIABLE(G, 20, 4, 1, 1)\nVARIABLE(G, 30, 4, 2, 1)\n", "x = 1\n",
             "x = 1\n"},
            {N("@30:4", 8)}},
        Cas{"textes_vider_et_sauver",
            {"VARIABLE(D, 10, 3,abc)\nVARIABLE(F, 10, 2, 0)\nVARIABLE(F, 10, 0, 0)\nVARIABLE(B, 10, 3, a$)\n"
             "VARIABLE(F, 10, 3, 0)\nVARIABLE(B, 10, 3, b$)\nVARIABLE(F, 10, 1, 0)\nVARIABLE(F, 10, 3, 0)\n"
             "VARIABLE(B, 10, 3, c$)\n"},
            {T("a$", ""), T("b$", "abc"), T("c$", "")}},
        Cas{"un_texte_sauve_restaure",
            {"VARIABLE(D, 10, 5,un)\nVARIABLE(H, 10, 5, 1, 0)\nVARIABLE(D, 10, 5,deux)\nVARIABLE(H, 10, 5, "
             "2, 0)\n"
             "VARIABLE(B, 10, 5, a$)\n"},
            {T("a$", "un")}},
        Cas{"bornes_limitees",
            {"VARIABLE(C, 20, 15, 3)\nVARIABLE(A, 20, 9, a)\nVARIABLE(E, 5, 2, 1)\n", "x = 1\n"},
            {N("a", 3), N("@20:9", 3)}}));

// This test takes no parameter, so GetParam() must not be called in it.
TEST_F(Variable, SaveAreasEmptiedByEngineInitialisation)
{
    // G with mode 1 and store 1 copies local 4 into the common store; F with mode 2 and store 0
    // copies the ten texts of script 20 into its own area, where local 2 has index (2 - 1) * 10 +
    // 2 = 12. An ASSERT, since the checks below read what this run leaves.
    ASSERT_EQ(essais::lancer({"VARIABLE(C, 20, 4, 8)\nVARIABLE(G, 20, 4, 1, 1)\nVARIABLE(D, 20, 2,abc)\n"
                              "VARIABLE(F, 20, 2, 0)\n",
                              "x=1\n"}),
              0);
    // Local 2's text of script 20 in that script's save area.
    const std::size_t texte = (20 / 10 - 1) * 10 + 2;
    EXPECT_EQ(Vexo::sauvecommune[4], 8);
    EXPECT_EQ(Vexo::sauvetextes()[texte], "abc");
    Vexo::razinterpreteur(1);
    EXPECT_EQ(Vexo::sauvecommune[4], 8); // the reset before a run keeps them
    EXPECT_EQ(Vexo::sauvetextes()[texte], "abc");
    // Unlike the reset above, engine initialisation must clear both the common store and the
    // per-script one.
    Vexo::initmoteur();
    EXPECT_EQ(Vexo::sauvecommune[4], 0);
    EXPECT_EQ(Vexo::sauvetextes()[texte], "");
}

} // namespace
