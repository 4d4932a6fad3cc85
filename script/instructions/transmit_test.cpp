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

} // namespace
