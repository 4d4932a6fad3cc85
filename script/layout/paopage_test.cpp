// PAOPAGE: pages counted, deleted, renumbered, copied, inserted, swapped,
// named, and carried out as page files and page texts.
#include "platform/fs/fichiers.h"
#include "script/layout/essaispao.h"
#include "script/layout/lignepao.h"

namespace
{

using namespace essaispao;

class PaoPage : public Table
{
};

TEST_P(PaoPage, Valeurs)
{
    verifiercas();
}

// An element line of that key and 35 empty fields.
std::string ligne36(const std::string& cle)
{
    return cle + std::string(35, '|');
}

// A layout whose keys are given, every element named after its key.
ListePao mise(std::initializer_list<const char*> liste)
{
    ListePao r;
    for (const char* c : liste)
        r.push_back(el(c, std::string("p") + c, std::string("e") + c));
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Comptes, PaoPage,
    ::testing::Values(
        Cas{"vide",
            {},
            "PAOPAGE(A, a, b)\nPAOPAGE(B, 1, c, d)\nPAOPAGE(C, 1, e)\nPAOPAGE(E, f)\nPAOPAGE(F, 1, g)\n",
            {N("a", 0), N("b", 0), N("c", 0), N("d", 0), N("e", 0), N("f", 0), N("g", 0)},
            {},
            true},
        Cas{"pages 2 et 5, elements 1 et 4",
            mise({"2:1", "5:1", "3:1", "3:4", "13:1", "3:4"}),
            "PAOPAGE(A, a, b)\nPAOPAGE(B, 3, c, d)\nPAOPAGE(B, 2.9, e, f)\n",
            {N("a", 4), N("b", 13), N("c", 2), N("d", 4), N("e", 1), N("f", 1)}},
        Cas{"cle vide termine les parcours",
            mise({"1:1", "", "2:1", "1:2"}),
            "PAOPAGE(A, a, b)\nPAOPAGE(C, 1, c)\n",
            {N("a", 1), N("b", 1), N("c", 1)},
            {"", "2:1", "1:2"}},
        Cas{"cle sans deux-points sur aucune page",
            mise({"abc", "1:1"}),
            "PAOPAGE(A, a, b)\nPAOPAGE(C, 1, c)\nPAOPAGE(A, d, e)\n",
            {N("a", 1), N("c", 1), N("d", 0), N("e", 0)},
            {"abc"}},
        Cas{"page 3 jamais 13", mise({"13:1", "3:1", "3:2"}), "PAOPAGE(C, 3, a)\n", {N("a", 1)}, {"13:1"}},
        Cas{"suppression d'un element double",
            mise({"1:1", "2:2", "1:3", "2:2"}),
            "PAOPAGE(D, 2, 2, a)\nPAOPAGE(D, 2, 2, b)\n",
            {N("a", 1), N("b", 0)},
            {"1:1", "1:3"}},
        Cas{"trous de pages fermes",
            mise({"9:1", "2:4", "5:2"}),
            "PAOPAGE(E, a)\nPAOPAGE(E, b)\n",
            {N("a", 3), N("b", 3)},
            {"3:1", "1:4", "2:2"}},
        Cas{"trous d'elements fermes",
            mise({"4:7", "4:3", "5:9"}),
            "PAOPAGE(F, 4, a)\nPAOPAGE(F, 4, b)\n",
            {N("a", 2), N("b", 2)},
            {"4:2", "4:1", "5:9"}}));

INSTANTIATE_TEST_SUITE_P(
    Copies, PaoPage,
    ::testing::Values(Cas{"copie apres la derniere",
                          mise({"1:1", "3:1", "3:4"}),
                          "PAOPAGE(G, 3,    , a)\nPAOPAGE(M, 4, n$)\nPAOPAGE(G, 2, x, b)\n",
                          {N("a", 4), T("n$", "Clone : 3"), N("b", 5)},
                          {"1:1", "3:1", "3:4", "4:1", "4:4"}},
                      Cas{"copie sur vide", {}, "PAOPAGE(G, 1, x, a)\n", {N("a", 0)}, {}, true},
                      Cas{"page 255 refusee",
                          mise({"255:1", "1:1"}),
                          "PAOPAGE(G, 1, x, a)\nPAOPAGE(H, 1, 2, x, b)\nPAOPAGE(V, 1|" + ligne36("1:1") +
                              ", x, c)\n",
                          {N("a", 0), N("b", 0), N("c", 0)},
                          {"255:1", "1:1"}},
                      Cas{"insertion avant",
                          mise({"1:1", "2:1", "3:1"}),
                          "PAOPAGE(H, 2, 1,copie, a)\nPAOPAGE(M, 1, n$)\n",
                          {N("a", 1), T("n$", "copie")},
                          {"2:1", "3:1", "4:1", "1:1"}},
                      Cas{"insertion refusee",
                          mise({"1:1", "3:1"}),
                          "PAOPAGE(H, 1, 1, x, a)\nPAOPAGE(H, 1, 4, x, b)\nPAOPAGE(H, 2, 1, x, "
                          "c)\nPAOPAGE(H, 1, 2, x, d)\n",
                          {N("a", 0), N("b", 0), N("c", 0), N("d", 1)},
                          {"1:1", "4:1", "2:1"}},
                      Cas{"echange deux fois",
                          mise({"1:1", "2:5", "1:2"}),
                          "PAOPAGE(I, 1, 2, a)\nPAOPAGE(I, 1, 3, b)\n",
                          {N("a", 1), N("b", 0)},
                          {"2:1", "1:5", "2:2"}}));

INSTANTIATE_TEST_SUITE_P(
    Noms, PaoPage,
    ::testing::Values(Cas{"existence",
                          mise({"3:12", "", "4:1"}),
                          "PAOPAGE(J, 3, a)\nPAOPAGE(J, 4, b)\nPAOPAGE(K, 3, 1, c)\nPAOPAGE(K, 3, 12, d)\n"
                          "PAOPAGE(M, 4, m$)\n",
                          {N("a", 1), N("b", 0), N("c", 0), N("d", 1), T("m$", "p4:1")}},
                      Cas{"recherche par nom",
                          mise({"2:1", "3:5", "3:6"}),
                          "PAOPAGE(L,P3:5, a)\nPAOPAGE(L, p3:5, b)\nPAOPAGE(O, 3,E3:6, c)\nPAOPAGE(P, 3, 6, "
                          "n$)\nPAOPAGE(P, 3, 7, v$)\n",
                          {N("a", 3), N("b", 0), N("c", 6), T("n$", "e3:6"), T("v$", "")}},
                      Cas{"noms poses",
                          mise({"2:1", "2:2", "2:2"}),
                          "PAOPAGE(N, 2,Neuf, a)\nPAOPAGE(Q, 2, 2,x, b)\nPAOPAGE(M, 2, m$)\nPAOPAGE(P, 2, 2, "
                          "e$)\nPAOPAGE(N, 9, z, c)\n",
                          {N("a", 1), N("b", 1), T("m$", "Neuf"), T("e$", "x"), N("c", 0)}},
                      Cas{"destination litterale", mise({"1:1"}), "PAOPAGE(M, 1, x)\n", {}, {}, false, 1}));

INSTANTIATE_TEST_SUITE_P(
    Textes, PaoPage,
    ::testing::Values(
        Cas{"texte de page vide", mise({"1:1"}), "PAOPAGE(U, 2, t$)\n", {T("t$", "0")}},
        Cas{"texte lu sur une nouvelle page",
            mise({"1:1", "4:2"}),
            "PAOPAGE(U, 4, t$)\nPAOPAGE(V, t$, x, a)\nPAOPAGE(V, 0, x, b)\nPAOPAGE(V, 2|" + ligne36("1:1") +
                ", x, c)\n",
            {N("a", 5), N("b", 0), N("c", 0)},
            {"1:1", "4:2", "5:2"}},
        Cas{"texte insere avant une page",
            mise({"1:1", "3:1", "4:1"}),
            "PAOPAGE(U, 1, t$)\nPAOPAGE(W, 3,    , t$, a)\nPAOPAGE(M, 3, m$)\nPAOPAGE(W, 6, x, t$, b)\n",
            {N("a", 1), T("m$", "--------"), N("b", 0)},
            {"1:1", "4:1", "5:1", "3:1"}},
        Cas{"texte insere refuse laisse les pages montees",
            mise({"1:1", "2:1"}),
            "PAOPAGE(W, 2, x, 2|a|b, a)\n",
            {N("a", 0)},
            {"1:1", "3:1"}},
        Cas{"texte sur mise vide",
            {},
            "PAOPAGE(W, 1, x, 1|" + ligne36("7:12") + ", a)\nPAOPAGE(V, 1|" + ligne36("abc") + ", n, b)\n",
            {N("a", 0), N("b", 1)},
            {"1:abc"}}));

class PageFichier : public Fixture
{
};

TEST_F(PageFichier, FichierEtTexteDonnentLeMemeTexte)
{
    ListePao depart = troispages();
    depart[3].textebloc = "a|b\r\nc";
    const std::string f = fichier("page.pao");
    fichiers::ecrire(f, "ancien");
    ASSERT_EQ(lancer("PAOPAGE(R, 2, " + f + ", a)\nPAOPAGE(U, 2, u$)\nPAOPAGE(X, " + f +
                         ", x$, b)\nPAOPAGE(S, " + f + ",, c)\nPAOPAGE(T, " + f + ", 1,Neuve, d)\n",
                     depart),
              0);
    EXPECT_EQ(essais::nombre("a"), 1);
    EXPECT_EQ(essais::texte("u$"), essais::texte("x$"));
    EXPECT_EQ(Vexo2::couperbarres(essais::texte("u$")).size(), 73u);
    EXPECT_EQ(essais::nombre("b"), 1);
    EXPECT_EQ(essais::nombre("c"), 4);
    EXPECT_EQ(essais::nombre("d"), 1);
    EXPECT_EQ(cles(),
              (std::vector<std::string>{"2:1", "2:2", "3:1", "3:3", "4:1", "5:1", "5:3", "1:1", "1:3"}));
    const ElementPao& importe = Vexo2::elementspao[6];
    EXPECT_EQ(importe.nompage, "--------");
    EXPECT_EQ(importe.textebloc, "a|b\r\nc");
    EXPECT_EQ(Vexo2::elementspao[8].nompage, "Neuve");
}

TEST_F(PageFichier, FichierAbsentOuPageVide)
{
    const std::string f = fichier("garde.pao");
    fichiers::ecrire(f, "ancien");
    ASSERT_EQ(lancer("x$(X,reste)\nPAOPAGE(R, 9, " + f + ", a)\nPAOPAGE(S, " + fichier("non.pao") +
                         ", x, b)\nPAOPAGE(T, " + fichier("non.pao") + ", 1, x, c)\nPAOPAGE(X, " +
                         fichier("non.pao") + ", x$, d)\n",
                     troispages()),
              0);
    EXPECT_EQ(essais::nombre("a"), 0);
    EXPECT_EQ(essais::nombre("b"), 0);
    EXPECT_EQ(essais::nombre("c"), 0);
    EXPECT_EQ(essais::nombre("d"), 0);
    EXPECT_EQ(essais::texte("x$"), "reste");
    EXPECT_EQ(Vexo2::elementspao, troispages());
    std::string c;
    fichiers::lire(f, c);
    EXPECT_EQ(c, "ancien");
}

} // namespace
