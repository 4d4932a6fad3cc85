// DIRECTORYTOOLS: facts about files and folders, listings and the two lists.
#include "platform/text/cp1252.h"
#include "script/instructions/essaisfichiers.h"
#include "script/instructions/outilsfichiers.h"

namespace
{

class Repertoires : public essaisfichiers::Fixture
{
protected:
    std::string a(const std::string& nom) { return Module1::dossierracine + "\\a\\" + nom; }
    void SetUp() override
    {
        Fixture::SetUp();
        fichiers::ecrire(a("un.txt"), "12345");
        fichiers::ecrire(a("Deux.TXT"), "12");
        fichiers::ecrire(a("trois.doc"), "1");
        fichiers::ecrire(a(".cache.txt"), "1");
        fichiers::creerChemin(a("sous\\b"));
        fichiers::ecrire(a("sous\\b\\c.txt"), std::string(2048, 'x'));
        fichiers::creerChemin(a("vide"));
        fichiers::creerChemin(a("fige"));
        Vexo::outils::lectureseule(a("fige"), true);
    }
    void TearDown() override { Vexo::outils::lectureseule(a("fige"), false); }
};

TEST_F(Repertoires, Faits)
{
    std::string reel = a("un.txt");
    ASSERT_EQ(lancer("DIRECTORYTOOLS(A, TARVO-A:\\un.txt, v)\nDIRECTORYTOOLS(A, " + reel +
                     ", r)\n"
                     "DIRECTORYTOOLS(C, TARVO-A:\\, TXT, c)\nDIRECTORYTOOLS(C, TARVO-A:\\, .*, d)\n"
                     "DIRECTORYTOOLS(D, TARVO-A:\\un.txt, e)\nDIRECTORYTOOLS(D, TARVO-A:\\absent, f)\n"
                     "DIRECTORYTOOLS(N, TARVO-A:\\, n)\nDIRECTORYTOOLS(U, TARVO-A:\\sous, u)\n"
                     "DIRECTORYTOOLS(I, 1, TARVO-A:\\sous\\, k)\n"
                     "DIRECTORYTOOLS(X, TARVO-A:\\sous\\b\\c.txt, 0, x0$)\nDIRECTORYTOOLS(X, "
                     "TARVO-A:\\sous\\b\\c.txt, 1, x1$)\n"
                     "DIRECTORYTOOLS(X, TARVO-A:\\sous\\b\\c.txt, 2, x2$)\nDIRECTORYTOOLS(Z, C:\\, z)\n"
                     "DIRECTORYTOOLS(B, 1, TARVO-A:\\un.txt, dh$, j$, m$, an$)\n"),
              0);
    essaisfichiers::verifier({essaisfichiers::N("v", 0), essaisfichiers::N("r", 5), essaisfichiers::N("c", 2),
                              essaisfichiers::N("d", 3), essaisfichiers::N("e", 3), essaisfichiers::N("f", 4),
                              essaisfichiers::N("n", 2), essaisfichiers::N("u", 16),
                              essaisfichiers::N("k", 2), essaisfichiers::T("x0$", "TARVO-A:\\sous\\b"),
                              essaisfichiers::T("x1$", "c.txt"), essaisfichiers::T("x2$", "txt"),
                              essaisfichiers::N("z", 1)});
    EXPECT_EQ(essais::texte("dh$").size(), 19u);
    EXPECT_EQ(essais::texte("an$").size(), 4u);
}

TEST_F(Repertoires, Listages)
{
    ASSERT_EQ(
        lancer(
            "DIRECTORYTOOLS(F, TARVO-A:\\, txt, p$, p)\nDIRECTORYTOOLS(H, q$, q)\nDIRECTORYTOOLS(H, r$, r)\n"
            "DIRECTORYTOOLS(G, TARVO-A:\\, g$, g)\nDIRECTORYTOOLS(H, h$, h)\nDIRECTORYTOOLS(H, i$, i)\n"),
        0);
    essaisfichiers::verifier(
        {essaisfichiers::T("p$", "Deux.TXT"), essaisfichiers::N("p", 1), essaisfichiers::T("q$", "un.txt"),
         essaisfichiers::N("q", 1), essaisfichiers::T("r$", ""), essaisfichiers::N("r", 0),
         essaisfichiers::T("g$", "sous"), essaisfichiers::N("g", 1), essaisfichiers::T("h$", "vide"),
         essaisfichiers::T("i$", ""), essaisfichiers::N("i", 0)});
}

TEST_F(Repertoires, ListesRecursives)
{
    ASSERT_EQ(
        lancer(
            "DIRECTORYTOOLS(K, TARVO-A:\\, , txt, k)\nDIRECTORYTOOLS(L, 0, l0$)\nDIRECTORYTOOLS(L, 9, l9$)\n"
            "DIRECTORYTOOLS(P, TARVO-A:\\sous, p)\nDIRECTORYTOOLS(Q, 100, q$)\nDIRECTORYTOOLS(Q, -1, r$)\n"
            "DIRECTORYTOOLS(R)\nDIRECTORYTOOLS(S, s)\n"),
        0);
    std::string racine = cp1252::lower(Module1::dossierracine);
    essaisfichiers::verifier({essaisfichiers::N("k", 3), essaisfichiers::T("l9$", ""),
                              essaisfichiers::N("p", 2), essaisfichiers::T("q$", a("sous\\b")),
                              essaisfichiers::T("r$", a("sous")), essaisfichiers::N("s", 0)});
    EXPECT_EQ(essais::texte("l0$").rfind(racine, 0), 0u) << essais::texte("l0$");
    ASSERT_EQ(lancer("FILETOOLS(L, TARVO-A:\\vide, txt, x)\nDIRECTORYTOOLS(L, 0, l$)\n"), 0);
    EXPECT_EQ(essais::texte("l$"), "");
}

TEST_F(Repertoires, Attributs)
{
    ASSERT_EQ(lancer("DIRECTORYTOOLS(E, TARVO-A:\\un.txt, 0)\nDIRECTORYTOOLS(D, TARVO-A:\\un.txt, a)\n"
                     "DIRECTORYTOOLS(E, TARVO-A:\\un.txt, 3)\nDIRECTORYTOOLS(D, TARVO-A:\\un.txt, b)\n"),
              0);
    essaisfichiers::verifier({essaisfichiers::N("a", 4), essaisfichiers::N("b", 3)});
    EXPECT_EQ(lancer("DIRECTORYTOOLS(X, TARVO-A:\\un.txt, 1, texte)\n"), 1);
}

} // namespace
