// TRANSMIT: the program editor's exchanges through its text box, the
// origin of the program, and the absent tools answering zeros.
#include "script/instructions/essaissysteme.h"
#include "script/instructions/transmit.h"

namespace
{

struct Editeur : Vexo::EditeurTexte {
    std::string t;
    int debut = 0, longueur = 0;
    std::string texte() override { return t; }
    void fixertexte(const std::string& x) override { t = x, debut = longueur = 0; }
    int debutselection() override { return debut; }
    int longueurselection() override { return longueur; }
    void selectionner(int d, int l) override { debut = d, longueur = l; }
    void remplacerselection(const std::string& x) override
    {
        t = t.substr(0, static_cast<std::size_t>(debut)) + x +
            t.substr(static_cast<std::size_t>(debut + longueur));
        longueur = 0;
    }
};

// The finder's trees and list as the finder installs them.
struct Finder : Vexo::ListeRecherche {
    std::vector<std::string> entrees{"a.jpg", "b.txt"};
    std::vector<bool> coches{false, true};
    void arbre(int n, int& genre, std::string& dossier, std::string& nom) override
    {
        genre = n == 0 ? 2 : 1;
        dossier = n == 0 ? "TARVO-A:\\photos\\" : "C:\\tmp\\";
        nom = n == 0 ? "photos" : "x.txt";
    }
    int nombre() override { return int(entrees.size()); }
    std::string entree(int i) override { return entrees[std::size_t(i)]; }
    void fixerentree(int i, const std::string& t) override { entrees[std::size_t(i)] = t; }
    void vider() override { entrees.clear(), coches.clear(); }
    void ajouter(const std::string& t) override { entrees.push_back(t), coches.push_back(false); }
    bool cochee(int i) override { return coches[std::size_t(i)]; }
    void cocher(int i, bool oui) override { coches[std::size_t(i)] = oui; }
};

class Transmit : public essaissysteme::Fixture
{
protected:
    Editeur editeur;
    void SetUp() override
    {
        Fixture::SetUp();
        Module1::outilactif = 0;
        Module1::origineexec = 6;
        Module1::retourtexte.clear();
        Module1::memotexte.clear();
        Module1::retourmode = 0;
        Vexo::fixerediteurprogramme(&editeur);
    }
    void TearDown() override
    {
        Vexo::fixerediteurprogramme(nullptr);
        Vexo::fixerlisterecherche(nullptr);
        Vexo::fixerbibliothequemp3(nullptr);
        Module1::outilactif = 0;
        Fixture::TearDown();
    }
};

TEST_F(Transmit, EditeurDeProgramme)
{
    editeur.t = "Bonjour le monde";
    ASSERT_EQ(
        lancer("TRANSMIT(A, 0, o)\nTRANSMIT(A, 2, o2)\nTRANSMIT(A, 1, o1)\nTRANSMIT(B, 8, x)\n"
               "TRANSMIT(J, 0, 8, 2)\nTRANSMIT(I, 0, d, l)\nTRANSMIT(M, 0, 0, 1, sel$)\nTRANSMIT(K, 0, "
               "0,MONDE, k)\n"
               "TRANSMIT(K, 0, 12,le, k2)\nTRANSMIT(L, 0, n)\nTRANSMIT(M, 0, 1, 1,LA)\nTRANSMIT(B, 1, r$)\n"
               "TRANSMIT(J, 0, 99, 5)\nTRANSMIT(I, 0, d2, l2)\nTRANSMIT(C, 7)"),
        0);
    for (auto [nom, v] : std::vector<std::pair<const char*, double>>{{"o", 2},
                                                                     {"o2", 1},
                                                                     {"o1", 0},
                                                                     {"d", 8},
                                                                     {"l", 2},
                                                                     {"k", 12},
                                                                     {"k2", 0},
                                                                     {"n", 16},
                                                                     {"d2", 16},
                                                                     {"l2", 0}})
        EXPECT_EQ(essais::nombre(nom), v) << nom;
    EXPECT_EQ(essais::texte("sel$"), "le");
    EXPECT_EQ(essais::texte("r$"), "Bonjour LA monde");
    EXPECT_EQ(Module1::retourmode, 2);
    EXPECT_EQ(Module1::memotexte, "Bonjour le monde");
    ASSERT_EQ(lancer("TRANSMIT(B, 9, x)\nTRANSMIT(B, 2,  nouveau )\nTRANSMIT(B, 3, r$)"), 0);
    EXPECT_EQ(editeur.t, "Bonjour le monde");
    EXPECT_EQ(essais::texte("r$"), "nouveau");
    EXPECT_EQ(lancer("TRANSMIT(B, 3, \"x\")"), 1);
}

TEST_F(Transmit, OutilsAbsentsRepondentRien)
{
    ASSERT_EQ(
        lancer("TRANSMIT(D, 0, a$)\nTRANSMIT(E, 0, b$, c$)\nTRANSMIT(P, p1, p2, p3, p4, p5)\n"
               "TRANSMIT(R, 0, r, r1$, r2$)\nTRANSMIT(S, s)\nTRANSMIT(X, 0, x)\nTRANSMIT(N, 1, 3, n)\n"
               "TRANSMIT(I, 1, d, l)\nTRANSMIT(G, 0, 0, 0)\nTRANSMIT(U)\nTRANSMIT(V, ligne)\nTRANSMIT(Z, 0)\n"
               "TRANSMIT(L, 2, l2)"),
        0);
    EXPECT_EQ(essais::texte("a$"), "");
    EXPECT_EQ(essais::texte("r1$"), "0");
    EXPECT_EQ(essais::texte("r2$"), "0");
    for (const char* n : {"p1", "p5", "r", "s", "x", "n", "d", "l", "l2"})
        EXPECT_EQ(essais::nombre(n), 0) << n;
}

// While the finder is open (outilactif 2), R reads its trees and S to X
// read and change its result list; indexes outside the list do nothing.
TEST_F(Transmit, LeChercheurDeFichiers)
{
    Finder finder;
    Vexo::fixerlisterecherche(&finder);
    Module1::outilactif = 2;
    ASSERT_EQ(lancer("TRANSMIT(R, 0, g, d$, n$)\nTRANSMIT(R, 1, g1, d1$, n1$)\nTRANSMIT(S, s)\n"
                     "TRANSMIT(T, 0, 1, t$)\nTRANSMIT(T, 1, 0,c.png)\nTRANSMIT(T, 0, 5, t5$)\n"
                     "TRANSMIT(X, 1, x1)\nTRANSMIT(X, 0, x0)\nTRANSMIT(X, 9, x9)\nTRANSMIT(W, 0, 1)\n"
                     "TRANSMIT(W, 1, 0)\nTRANSMIT(W, 7, 1)\nTRANSMIT(V,nouveau)\nTRANSMIT(S, s2)"),
              0);
    EXPECT_EQ(essais::nombre("g"), 2);
    EXPECT_EQ(essais::texte("d$"), "TARVO-A:\\photos\\");
    EXPECT_EQ(essais::texte("n$"), "photos");
    EXPECT_EQ(essais::nombre("g1"), 1);
    EXPECT_EQ(essais::texte("n1$"), "x.txt");
    EXPECT_EQ(essais::nombre("s"), 2);
    EXPECT_EQ(essais::texte("t$"), "b.txt");
    EXPECT_EQ(essais::texte("t5$"), "");
    EXPECT_EQ(essais::nombre("x1"), 1);
    EXPECT_EQ(essais::nombre("x0"), 0);
    EXPECT_EQ(essais::nombre("x9"), 0);
    EXPECT_EQ(finder.entrees, (std::vector<std::string>{"c.png", "b.txt", "nouveau"}));
    EXPECT_EQ(finder.coches, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(essais::nombre("s2"), 3);
    ASSERT_EQ(lancer("TRANSMIT(U)\nTRANSMIT(S, s)"), 0);
    EXPECT_EQ(essais::nombre("s"), 0);

    // Another tool active: the finder is not reached.
    Module1::outilactif = 0;
    ASSERT_EQ(lancer("TRANSMIT(V,x)\nTRANSMIT(S, s)\nTRANSMIT(R, 0, g, d$, n$)"), 0);
    EXPECT_TRUE(finder.entrees.empty());
    EXPECT_EQ(essais::texte("d$"), "0");
}

// While the MP3 player is open (outilactif 6), Y gives its folder (0) or
// the path of its library's chosen row; otherwise an empty text.
TEST_F(Transmit, LeLecteurMp3)
{
    struct : Vexo::BibliothequeMp3 {
        std::string dossier() override { return "C:\\musique"; }
        std::string cheminchoisi() override { return "c:\\musique\\o\\orage - pluie.mp3"; }
    } bibliotheque;
    Vexo::fixerbibliothequemp3(&bibliotheque);
    Module1::outilactif = 6;
    ASSERT_EQ(lancer("TRANSMIT(Y, 0, d$, x$)\nTRANSMIT(Y, 2, c$, x$)"), 0);
    EXPECT_EQ(essais::texte("d$"), "C:\\musique");
    EXPECT_EQ(essais::texte("c$"), "c:\\musique\\o\\orage - pluie.mp3");
    Module1::outilactif = 2;
    ASSERT_EQ(lancer("TRANSMIT(Y, 2, c$, x$)"), 0);
    EXPECT_EQ(essais::texte("c$"), "");
}

} // namespace
