// PAO A to U, X and Y: elements created, read, removed, their properties,
// the layout file and the element line.
#include "script/layout/essaispao.h"
#include "script/layout/lignepao.h"

#include "platform/fs/fichiers.h"

namespace
{

using namespace essaispao;

class Pao : public Table
{
};

TEST_P(Pao, Valeurs)
{
    verifiercas();
}

INSTANTIATE_TEST_SUITE_P(
    Elements, Pao,
    ::testing::Values(
        Cas{"compte vide", {}, "PAO(B, a)\nPAO(A)\nPAO(B, b)\n", {N("a", 0), N("b", 0)}, {}, true},
        Cas{"creation bornee et rognee",
            {},
            "PAO(C,  Page , Elt , 0, 300, 1, 2, 3, 4, r)\nPAO(D, 1, p$, e$, pg, nu)\nPAO(F, 1, 255, x, y, l, "
            "h)\n"
            "PAO(J, 1, 255, c)\n",
            {N("r", 1), T("p$", "Page"), T("e$", "Elt"), N("pg", 1), N("nu", 255), N("x", 1), N("y", 2),
             N("l", 3), N("h", 4), N("c", 0xFFFFFF)},
            {"1:255"}},
        Cas{"lecture par position",
            troispages(),
            "PAO(D, 0, a$, b$, c, d)\nPAO(D, 4, e$, f$, g, h)\nPAO(D, 9, i$, j$, k, l)\n",
            {T("a$", "Un"), T("b$", "titre"), N("c", 1), N("d", 1), T("e$", "Deux"), T("f$", "image"),
             N("g", 2), N("h", 3), T("i$", ""), T("j$", ""), N("k", 0), N("l", 0)}},
        Cas{"cle double retiree deux fois",
            {el("2:7", "a"), el("1:1"), el("2:7", "b")},
            "PAO(E, 2, 7, a)\nPAO(H, 2, 7, p$, e$)\nPAO(E, 2, 7, b)\nPAO(E, 2, 7, c)\n",
            {N("a", 1), T("p$", "b"), N("b", 1), N("c", 0)},
            {"1:1"}},
        Cas{"getters neutres",
            troispages(),
            "PAO(F, 9, 9, x, y, l, h)\nPAO(H, 9, 9, p$, e$)\nPAO(L, 9, 9, t, w, c)\nPAO(U, 9, 9, f$, s, g, "
            "i, u, "
            "k)\nPAO(S, 9, 9, m$, b$)\nPAO(O, 9, 9, o1, o2, o3, o4)\nPAO(R, 9, 9, r1, r2, r3, r4)\n",
            {N("x", 0), N("h", 0), T("p$", ""), T("e$", ""), N("t", 0), N("c", 0), T("f$", ""), N("s", 0),
             N("k", 0), T("m$", ""), T("b$", ""), N("o4", 0), N("r4", 0)}},
        Cas{"setters bornes",
            troispages(),
            "PAO(K, 2, 3, 20, 0, -5)\nPAO(L, 2, 3, t, w, c)\nPAO(Q, 2, 3, 9, 9, 9, 0)\nPAO(R, 2, 3, a, h, v, "
            "l)\nPAO(Q, 1, 1, 0, 0, 0, 40000)\nPAO(R, 1, 1, a2, h2, v2, l2)\nPAO(T, 2, 3,  Arial , 300, 5, "
            "0, 1, "
            "-2)\nPAO(U, 2, 3, f$, s, g, i, u, k)\nPAO(N, 2, 3, 7, 7, 7, 99)\nPAO(O, 2, 3, o1, o2, o3, o4)\n"
            "PAO(G, 9, 9, 1, 1, 1, 1)\nPAO(I, 2, 3, 255)\nPAO(J, 2, 3, c2)\n",
            {N("t", 15), N("w", 1), N("c", -5), N("a", 3), N("h", 2), N("v", 2), N("l", 1), N("l2", 32000),
             T("f$", "Arial"), N("s", 44), N("g", 1), N("i", 0), N("u", 1), N("k", -2), N("o1", 3),
             N("o2", 2), N("o3", 2), N("o4", 99), N("c2", 255)}},
        Cas{"texte garde ses espaces",
            troispages(),
            "a$(X,  deux espaces)\nPAO(P, 1, 2, a$, r)\nPAO(S, 1, 2, m$, b$)\nPAO(P, 8, 8, x, q)\n",
            {N("r", 1), T("b$", "  deux espaces"), N("q", 0)}},
        Cas{"destination litterale", troispages(), "PAO(H, 1, 1, p$, litteral)\n", {}, {}, false, 1},
        Cas{"image absente", troispages(), "PAO(M, 1, 1, /nulle/part.png, r)\n", {N("r", 0)}},
        Cas{"ligne d'element",
            {el("3:4", "P", "E"), el("3:4", "second")},
            "PAO(Y, 0, 3, 4, l$)\nPAO(Y, 0, 9, 9, v$)\nPAO(Y, 1, 3, "
            "4,2:7|a|b|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|"
            "16|17|18|19|20|21|22|23|24|25|26|27|28|29|f|i|t|x)\nPAO(H, 2, 7, p$, e$)\nPAO(L, 2, 7, t, w, "
            "c)\n"
            "PAO(Y, 1, 5, 5, trop|court)\n",
            {T("l$", "3:4|P|E|0|0|0|16777215|0|0|0|0|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0||||"),
             T("v$", ""), T("p$", "a"), T("e$", "b"), N("t", 1), N("w", 2), N("c", 3)},
            {"2:7", "3:4"}},
        Cas{"ligne ajoutee sur cle absente",
            {el("2:7")},
            "PAO(Y, 1, 0, 300,2:7|||||||||||||||||||||||||||||||||||)\n",
            {},
            {"2:7", "2:7"}}));

class FichierPao : public Fixture
{
};

TEST_F(FichierPao, AllerRetourEtTextesEntiers)
{
    ListePao depart = troispages();
    depart[1].textebloc = "a|b\r\nc\nd";
    depart[1].couleurbordure = INT32_MIN;
    depart[1].largeurcolonne = -32768;
    depart[1].groupe = 255;
    depart[2].extratexte = " bord ";
    const std::string f = fichier("mise.pao");
    ASSERT_EQ(lancer("PAO(X, 0.9, " + f + ", r)\nPAO(A)\nPAO(X, 7, " + f + ", s)\n", depart), 0);
    EXPECT_EQ(essais::nombre("r"), 1);
    EXPECT_EQ(essais::nombre("s"), 1);
    EXPECT_EQ(Vexo2::elementspao, depart);
}

TEST_F(FichierPao, ChargementsRefusesLaissentLaMise)
{
    fichiers::ecrire(fichier("court.pao"), "3\r\n1:1|a\r\n");
    Vexo2::emplacementspao[0][4] = 7;
    const std::string src = "PAO(X, 1, " + fichier("absent.pao") + ", a)\nPAO(X, 1, " + fichier("court.pao") +
                            ", b)\nPAO(X, 1, " + dossier + ", c)\n";
    ASSERT_EQ(lancer(src, troispages()), 0);
    EXPECT_EQ(essais::nombre("a"), 0);
    EXPECT_EQ(essais::nombre("b"), 0);
    EXPECT_EQ(essais::nombre("c"), 0);
    EXPECT_EQ(Vexo2::elementspao, troispages());
    EXPECT_EQ(Vexo2::emplacementspao[0][4], 7);
}

TEST_F(FichierPao, ReglesDeLecture)
{
    // Three parts only; numbers 2.5, 3.5, 12abc, letters; 300 and -1 in
    // bytes and 40000 in an int16 stay 0; a border of 200 is kept.
    fichiers::ecrire(fichier("lu.pao"),
                     "2.5\r\n1:1|n|e\r\n2:2|n|e|200|0|2.5|3.5|12abc|x||-7|300|-1|||||||||||||"
                     "||40000\r\nignoree\r\n");
    Vexo2::emplacementspao[1][3] = 9;
    ASSERT_EQ(lancer("PAO(X, 1, " + fichier("lu.pao") + ", r)\n", {}), 0);
    EXPECT_EQ(Vexo2::emplacementspao[1][3], 9); // an empty layout keeps the record
    ASSERT_EQ(Vexo2::elementspao.size(), 2u);
    const ElementPao& a = Vexo2::elementspao[0];
    EXPECT_EQ(a.cle, "1:1");
    EXPECT_EQ(a.couleurfond, 0);
    EXPECT_EQ(a.visible, 0);
    const ElementPao& b = Vexo2::elementspao[1];
    EXPECT_EQ(b.typebordure, 200);
    EXPECT_EQ(b.couleurbordure, 2);
    EXPECT_EQ(b.couleurfond, 4);
    EXPECT_EQ(b.gauche, 12);
    EXPECT_EQ(b.haut, 0);
    EXPECT_EQ(b.hauteur, -7);
    EXPECT_EQ(b.visible, 0);
    EXPECT_EQ(b.modifiable, 0);
    EXPECT_EQ(b.largeurcolonne, 0);
}

TEST_F(FichierPao, CompteSansNombreDonneUneMiseVide)
{
    fichiers::ecrire(fichier("vide.pao"), "abc\r\n");
    Vexo2::emplacementspao[0][0] = 3;
    ASSERT_EQ(lancer("PAO(X, 1, " + fichier("vide.pao") + ", r)\nPAO(B, n)\n", troispages()), 0);
    EXPECT_EQ(essais::nombre("r"), 1);
    EXPECT_EQ(essais::nombre("n"), 0);
    EXPECT_EQ(Vexo2::emplacementspao[0][0], 0);
}

TEST_F(FichierPao, SauvegardeVideNeToucheRien)
{
    fichiers::ecrire(fichier("garde.pao"), "ancien");
    ASSERT_EQ(lancer("PAO(X, -3, " + fichier("garde.pao") + ", r)\n", {}), 0);
    EXPECT_EQ(essais::nombre("r"), 0);
    std::string c;
    fichiers::lire(fichier("garde.pao"), c);
    EXPECT_EQ(c, "ancien");
}

TEST_F(FichierPao, SauvegardeImpossibleRepond0)
{
    ASSERT_EQ(lancer("PAO(X, 0, " + dossier + "\\absent\\x.pao, r)\n", troispages()), 0);
    EXPECT_EQ(essais::nombre("r"), 0);
}

TEST(LignePao, ElementVideFait64Caracteres)
{
    const std::string l = Vexo2::ligneelement(ElementPao{});
    EXPECT_EQ(l.size(), 64u);
    std::string attendu = "||";
    for (int i = 0; i < 29; ++i)
        attendu += "|0";
    EXPECT_EQ(l, attendu + "||||");
    ElementPao e;
    e.visible = 9;
    Vexo2::remplirelement(e, Vexo2::couperbarres(l));
    EXPECT_EQ(e, ElementPao{});
}

TEST(LignePao, ValeursExtremesAllerRetour)
{
    ElementPao e;
    e.couleurfond = INT32_MAX;
    e.gauche = INT32_MIN;
    e.scriptevenement = 32767;
    e.blocevenement = -32768;
    e.typebordure = 255;
    e.nomelement = "x|y";
    e.textebloc = "un\r\ndeux\rtrois\nquatre";
    ElementPao lu;
    Vexo2::remplirelement(lu, Vexo2::couperbarres(Vexo2::ligneelement(e)));
    e.textebloc = "un\r\ndeux\r\ntrois\nquatre"; // a lone CR comes back as a line break
    EXPECT_EQ(lu, e);
}

} // namespace
