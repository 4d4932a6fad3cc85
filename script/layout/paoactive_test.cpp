// PAOACTIVE: flags, events and groups of elements, the group masks, and the
// group operations on a page.
#include "script/layout/essaispao.h"

namespace
{

using namespace essaispao;

class PaoActive : public Table
{
};

TEST_P(PaoActive, Valeurs)
{
    verifiercas();
}

ListePao groupes(std::initializer_list<std::pair<const char*, int>> liste)
{
    ListePao r;
    for (auto [cle, g] : liste)
        r.push_back(el(cle, "p", std::string("e") + cle, static_cast<uint8_t>(g)));
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Elements, PaoActive,
    ::testing::Values(
        Cas{"vide",
            {},
            "PAOACTIVE(A, 1, 1, 0)\nPAOACTIVE(B, 1, 1, a)\nPAOACTIVE(D, 1, 1, b)\nPAOACTIVE(I, 1, 1, 4, c)\n"
            "PAOACTIVE(H, 1, 1, d, e)\n",
            {N("a", 0), N("b", 0), N("c", 0), N("d", 0), N("e", 0)},
            {},
            true},
        Cas{"drapeaux sur le premier de la cle",
            {el("1:1"), el("1:1")},
            "PAOACTIVE(A, 0, 0, 0)\nPAOACTIVE(B, 1, 1, a)\nPAOACTIVE(C, 1, 1, 7)\nPAOACTIVE(D, 1, 1, b)\n"
            "PAOACTIVE(E, 1, 1, 7)\nPAOACTIVE(F, 1, 1, c)\nPAOACTIVE(I, 1, 1, 300, d)\nPAOACTIVE(J, 1, 1, "
            "e)\n",
            {N("a", 0), N("b", 1), N("c", 4), N("d", 1), N("e", 255)}},
        Cas{"evenement en mode 4 seulement",
            {el("2:3")},
            "PAOACTIVE(G, 2, 3, 25, 40, a)\nPAOACTIVE(H, 2, 3, s1, b1)\nPAOACTIVE(E, 2, 3, 4)\n"
            "PAOACTIVE(G, 2, 3, 5, 40000, b)\nPAOACTIVE(H, 2, 3, s2, b2)\nPAOACTIVE(G, 2, 3, 900, 0, c)\n"
            "PAOACTIVE(H, 2, 3, s3, b3)\n",
            {N("a", 0), N("s1", 0), N("b1", 0), N("b", 1), N("s2", 10), N("b2", -25536), N("c", 1),
             N("s3", 640), N("b3", 1)}},
        Cas{"masques",
            {},
            "PAOACTIVE(N, 3, 0, 1)\nPAOACTIVE(O, 3, 1, a)\nPAOACTIVE(N, 30, 7, 5)\nPAOACTIVE(O, 24, 7, b)\n"
            "PAOACTIVE(N, 23, 2, 1)\nPAOACTIVE(P, 23)\nPAOACTIVE(O, 23, 2, c)\nPAOACTIVE(O, 3, 1, d)\n"
            "PAOACTIVE(P, -5)\nPAOACTIVE(O, 3, 1, e)\nPAOACTIVE(P, 25)\nPAOACTIVE(O, 24, 7, f)\n",
            {N("a", 1), N("b", 1), N("c", 0), N("d", 1), N("e", 1), N("f", 0)},
            {},
            true}));

INSTANTIATE_TEST_SUITE_P(
    Groupes, PaoActive,
    ::testing::Values(
        Cas{"trous fermes",
            groupes({{"1:1", 0}, {"1:2", 2}, {"1:3", 5}, {"2:1", 5}}),
            "PAOACTIVE(K, 1, a)\nPAOACTIVE(J, 1, 3, g3)\nPAOACTIVE(J, 1, 2, g2)\nPAOACTIVE(J, 2, 1, h)\n"
            "PAOACTIVE(K, 9, b)\n",
            {N("a", 1), N("g3", 2), N("g2", 1), N("h", 5), N("b", 1)}},
        Cas{"groupes comptes",
            groupes({{"1:1", 0}, {"1:2", 0}, {"1:3", 3}}),
            "PAOACTIVE(L, 1, n, b, h)\nPAOACTIVE(L, 7, n2, b2, h2)\nPAOACTIVE(M, 1, 0, m)\n",
            {N("n", 2), N("b", 0), N("h", 3), N("n2", 0), N("b2", 0), N("h2", 0), N("m", 2)}},
        Cas{"groupes sur vide",
            {},
            "PAOACTIVE(L, 1, n, b, h)\nPAOACTIVE(K, 1, k)\nPAOACTIVE(Q, 1, 1, q)\n",
            {N("n", 0), N("b", 32000), N("h", -1), N("k", 0), N("q", 0)},
            {},
            true},
        Cas{"groupe retire",
            groupes({{"2:1", 1}, {"2:2", 1}, {"1:1", 1}, {"2:3", 2}, {"2:4", 1}}),
            "PAOACTIVE(Q, 2, 0, a)\n",
            {N("a", 1)},
            {"1:1", "2:3"}},
        Cas{"groupe copie",
            groupes({{"1:1", 2}, {"3:1", 0}, {"1:2", 2}, {"3:2", 0}, {"1:3", 1}, {"3:4", 0}, {"1:4", 2}}),
            "PAOACTIVE(R, 1, 2, 3, 4,  Copie , a)\nPAOACTIVE(J, 3, 5, g)\nPAOACTIVE(R, 1, 2, 1, 4, x, b)\n",
            {N("a", 1), N("g", 4), N("b", 0)},
            {"1:1", "3:1", "1:2", "3:2", "1:3", "3:4", "1:4", "3:3", "3:5", "3:6"}}));

TEST_F(Fixture, CopieDeGroupeNommeeSansBlancs)
{
    ASSERT_EQ(lancer("PAOACTIVE(R, 1, 1, 2, 1,  Copie , a)\n", {el("1:1", "x", "n", 1), el("2:1", "garde")}),
              0);
    ASSERT_EQ(Vexo2::elementspao.size(), 3u);
    EXPECT_EQ(Vexo2::elementspao[2].nompage, "Copie");
    EXPECT_EQ(Vexo2::elementspao[2].cle, "2:2");
    EXPECT_EQ(Vexo2::elementspao[2].nomelement, "n");
    EXPECT_EQ(Vexo2::elementspao[1].nompage, "garde");
}

} // namespace
