// EVENT: rules per script, their conditions joined left to right, suspended
// rules, the J/K round trip and the calls of the target block.
#include "script/instructions/essaisinstr.h"

namespace
{

using namespace essaisinstr;

class Event : public Fixture, public ::testing::WithParamInterface<Cas>
{
};

TEST_P(Event, Programmes)
{
    verifier(GetParam());
}

// Script 20 records the block it was called with.
const std::string cibleevenement = "SUBROUTINE(100, 7, -25536)\nappele = V0\nfois = fois + 1\nENDSUB(A)\n";

// Rule 0 of script 10: V1 = 1 (first), V2 = 1 (second), V3 = 1 (third),
// joined 0, 2, 1: (first OR second) AND third.
const std::string troisconditions =
    "EVENT(B, 0, 20, 100)\nEVENT(C, 0, 0, 1, 3, 1)\nEVENT(C, 0, 2, 2, 3, 1)\nEVENT(C, 0, 1, 3, 3, 1)\n";

INSTANTIATE_TEST_SUITE_P(
    Cas, Event,
    ::testing::Values(
        Cas{"texte_d_une_regle",
            {"EVENT(B, 0, 20, 100)\nEVENT(C, 0, 0, 3, 4, 10)\nEVENT(D, 0, 1, 0, 1,oui)\nEVENT(J, 0, r$)\n"},
            {T("r$", "20|100|0|0|0|3|4|10|1|1|0|1|oui")}},
        Cas{"regle_tient_et_appelle",
            {"V3 = 11\nVARIABLE(D, 10, 0,OUI)\nEVENT(B, 0, 20, 100)\nEVENT(C, 0, 0, 3, 4, 10)\n"
             "EVENT(D, 0, 1, 0, 1,oui)\nEVENT(G, 0, 1, g)\napres = appele + 1\n",
             cibleevenement},
            {N("g", 1), N("appele", 100), N("apres", 101)}},
        Cas{"regle_ne_tient_pas",
            {"V3 = 10\nEVENT(B, 0, 20, 100)\nEVENT(C, 0, 0, 3, 4, 10)\nEVENT(G, 0, 1, g)\n", cibleevenement},
            {N("g", 0), N("fois", 0)}},
        Cas{"gauche_a_droite_faux", {"V1 = 1\n" + troisconditions + "EVENT(G, 0, 0, g)\n"}, {N("g", 0)}},
        Cas{"gauche_a_droite_vrai",
            {"V2 = 1\nV3 = 1\n" + troisconditions + "EVENT(G, 0, 0, g)\n"},
            {N("g", 1)}},
        Cas{"premiere_condition_en_et",
            {"V1 = 1\nEVENT(B, 0, 20, 100)\nEVENT(C, 0, 1, 1, 3, 1)\nEVENT(G, 0, 0, g)\n"},
            {N("g", 0)}},
        Cas{"regle_sans_condition",
            {"EVENT(B, 0, 20, 100)\nEVENT(G, 0, 1, g)\n", cibleevenement},
            {N("g", 0), N("fois", 0)}},
        Cas{"operateurs_numeriques",
            {"V3 = 4\nEVENT(B, 0, 20, 1)\nEVENT(C, 0, 0, 3, 0, 5)\nEVENT(G, 0, 0, a)\n"
             "EVENT(B, 1, 20, 1)\nEVENT(C, 1, 0, 3, 0, 4)\nEVENT(G, 1, 0, b)\n"
             "EVENT(B, 2, 20, 1)\nEVENT(C, 2, 0, 3, 3, 4)\nEVENT(G, 2, 0, c)\n"
             "V5 = 4\nEVENT(B, 3, 20, 1)\nEVENT(E, 3, 0, 3, 5, 5)\nEVENT(G, 3, 0, d)\n"},
            {N("a", 1), N("b", 0), N("c", 1), N("d", 1)}},
        Cas{"operateurs_textes",
            {"VARIABLE(D, 10, 1,Oui)\nVARIABLE(D, 10, 2,b)\nVARIABLE(D, 10, 3,abc)\nVARIABLE(D, 10, 4,oUI)\n"
             "EVENT(B, 0, 20, 1)\nEVENT(D, 0, 0, 1, 1,oUI)\nEVENT(G, 0, 0, a)\n"
             "EVENT(B, 1, 20, 1)\nEVENT(D, 1, 0, 2, 2,abc)\nEVENT(G, 1, 0, b)\n"
             "EVENT(B, 2, 20, 1)\nEVENT(D, 2, 0, 3, 3,b)\nEVENT(G, 2, 0, c)\n"
             "EVENT(B, 3, 20, 1)\nEVENT(F, 3, 0, 1, 1, 4)\nEVENT(G, 3, 0, d)\n"
             "EVENT(B, 4, 20, 1)\nEVENT(D, 4, 0, 5, 2,abc)\nEVENT(G, 4, 0, e)\n"
             "EVENT(B, 5, 20, 1)\nEVENT(D, 5, 0, 5, 2,)\nEVENT(G, 5, 0, f)\n"},
            {N("a", 1), N("b", 1), N("c", 1), N("d", 1), N("e", 1), N("f", 0)}},
        Cas{"barres_et_diese",
            {"EVENT(B, 0, 20, 1)\nEVENT(D, 0, 0, 1, 1,a|b)\nEVENT(D, 0, 1, 2, 1,)\nEVENT(J, 0, r$)\n"
             "EVENT(B, 1, 20, 1)\nEVENT(D, 1, 0, 2, 1,#)\nEVENT(G, 1, 0, g)\n"},
            {T("r$", "20|1|0|1|0|1|1|ab|1|1|2|1|#"), N("g", 1)}},
        Cas{"condition_sur_regle_vide", {"EVENT(C, 4, 0, 1, 3, 1)\nEVENT(J, 4, r$)\n"}, {T("r$", "")}},
        Cas{"b_remplace_les_conditions",
            {"EVENT(B, 0, 20, 100)\nEVENT(C, 0, 0, 1, 3, 1)\nEVENT(B, 0, 30, 5)\nEVENT(J, 0, r$)\n"},
            {T("r$", "30|5|0")}},
        Cas{"regle_suspendue_puis_reprise",
            {"V1 = 1\nEVENT(B, 0, 20, 100)\nEVENT(C, 0, 0, 1, 3, 1)\nEVENT(M, 0, 1, m)\nEVENT(L, 0, l)\n"
             "EVENT(G, 0, 1, g)\nEVENT(J, 0, r$)\nEVENT(M, 0, 0, m2)\nEVENT(G, 0, 0, g2)\nEVENT(M, 9, 1, "
             "m3)\n",
             cibleevenement},
            {N("m", 1), N("l", 1), N("g", 0), N("fois", 0), T("r$", "20|100|1|0|0|1|3|1"), N("m2", 1),
             N("g2", 1), N("m3", 0)}},
        Cas{"aller_retour_j_k",
            {"V1 = 1\nEVENT(B, 0, 20, 100)\nEVENT(C, 0, 0, 1, 3, 1)\nEVENT(J, 0, r$)\nEVENT(A, 1)\nEVENT(G, "
             "0, 0, g)\n"
             "EVENT(K, 0, r$)\nEVENT(J, 0, s$)\nEVENT(G, 0, 0, g2)\nEVENT(K, 1,  20|7|x|0|0|1|3|1 "
             ")\nEVENT(J, 1, t$)\n"
             "EVENT(G, 1, 0, g3)\nEVENT(L, 1, l)\nEVENT(I, 1, s, b)\n"},
            {T("s$", "20|100|0|0|0|1|3|1"), N("g", 0), N("g2", 1), T("t$", "20|7|x|0|0|1|3|1"), N("g3", 0),
             N("l", 0), N("s", 20), N("b", 7)}},
        Cas{"j_vers_un_litteral", {"EVENT(B, 0, 20, 1)\nEVENT(J, 0, texte)\n"}, {}, 1},
        Cas{"h_premiere_regle_qui_tient",
            {"V1 = 1\nEVENT(B, 0, 20, 5)\nEVENT(C, 0, 0, 1, 3, 2)\nEVENT(B, 1, 20, 7)\nEVENT(C, 1, 0, 1, 3, "
             "1)\n"
             "EVENT(B, 2, 20, 100)\nEVENT(C, 2, 0, 1, 3, 1)\nEVENT(H, 0, 2, 1, h)\nEVENT(H, 2, 0, 0, h2)\n",
             cibleevenement},
            {N("h", 1), N("appele", 7), N("fois", 1), N("h2", 1)}},
        Cas{"sans_drapeau_ou_bloc_0",
            {"V1 = 1\nEVENT(B, 0, 20, 100)\nEVENT(C, 0, 0, 1, 3, 1)\nEVENT(G, 0, 0, g)\n"
             "EVENT(B, 1, 20, 0)\nEVENT(C, 1, 0, 1, 3, 1)\nEVENT(G, 1, 1, g2)\n",
             cibleevenement},
            {N("g", 1), N("g2", 1), N("fois", 0)}},
        Cas{"bloc_au_dela_de_32767",
            {"V1 = 1\nEVENT(B, 0, 25, 40000)\nEVENT(C, 0, 0, 1, 3, 1)\nEVENT(G, 0, 1, g)\n", cibleevenement},
            {N("appele", -25536)}},
        Cas{"regle_k_hors_format",
            {"V9 = 5\nEVENT(K, 0,1e300|9e99|0|0|0|77|3|5|0|0|1|99|1|x|2|1|abc)\nEVENT(G, 0, 0, g)\nEVENT(I, "
             "0, s, b)\n"
             "EVENT(K, 1,1e300|9e99|0|0|0|77|3|5)\nEVENT(G, 1, 1, g2)\n"},
            {N("g", 0), N("s", 1e300), N("g2", 1)},
            5},
        Cas{"cible_absente",
            {"V1 = 1\nEVENT(B, 0, 30, 1)\nEVENT(C, 0, 0, 1, 3, 1)\nEVENT(G, 0, 1, g)\n"},
            {},
            5},
        Cas{"cible_script_1_a_9",
            {"V1 = 1\nEVENT(B, 0, 5, 1)\nEVENT(C, 0, 0, 1, 3, 1)\nEVENT(G, 0, 1, g)\n"},
            {},
            5}));

TEST_F(Event, ScopesOfA)
{
    const std::string regle20 = "EVENT(B, 3, 10, 1)\nENDSUB(A)\n";
    ASSERT_EQ(essais::lancer({"EVENT(B, 0, 20, 1)\nCALL(A, 20, 1)\nEVENT(A, 1)\n", regle20}), 0);
    EXPECT_EQ(Vexo::tabevenements()[1][0], "");
    EXPECT_EQ(Vexo::tabevenements()[2][3], "10|1|0");
    Vexo::tabevenements()[0][0] = "x";
    ASSERT_EQ(essais::lancer({"EVENT(B, 0, 20, 1)\nCALL(A, 20, 1)\nEVENT(A, 0)\n", regle20}), 0);
    EXPECT_EQ(Vexo::tabevenements()[2][3], "");
    EXPECT_EQ(Vexo::tabevenements()[0][0], "");
}

TEST_F(Event, RulesLastOneRunOfTheWindow)
{
    ASSERT_EQ(essais::lancer({"EVENT(B, 0, 20, 1)\n"}), 0);
    Vexo::razinterpreteur(1);
    EXPECT_EQ(Vexo::tabevenements()[1][0], "20|1|0");
    Vexo::initmoteur();
    EXPECT_EQ(Vexo::tabevenements()[1][0], "");
}

TEST(Decouper, Fields)
{
    std::vector<std::string> champs;
    EXPECT_EQ(Vexo::decouperevenement("", champs), 0);
    EXPECT_EQ(Vexo::decouperevenement("a||c", champs), 3);
    EXPECT_EQ(champs[1], "");
    EXPECT_EQ(Vexo::decouperevenement("a|b|", champs), 2);
}

} // namespace
