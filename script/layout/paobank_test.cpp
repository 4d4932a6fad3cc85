// PAOBANK: the layout stored into banks and restored, banks emptied and
// tested, saved to and loaded from files, which are layout files.
#include "platform/fs/fichiers.h"
#include "script/layout/essaispao.h"

namespace
{

using namespace essaispao;

class PaoBank : public Fixture
{
};

TEST_F(PaoBank, StockageEtRestauration)
{
    ListePao depart = troispages();
    depart[0].blocevenement = -32768;
    depart[0].couleurfond = INT32_MIN;
    depart[0].groupe = 255;
    ASSERT_EQ(lancer("PAOBANK(A, 5, 0, a)\nPAOBANK(C, 0, c1)\nPAOBANK(C, 2, c2)\nPAO(A)\nPAOBANK(A, -2, 12, "
                     "b)\nPAOBANK(A, 0, 1, d)\nPAOBANK(A, 0, 1, e)\n",
                     depart),
              0);
    EXPECT_EQ(essais::nombre("a"), 1);
    EXPECT_EQ(essais::nombre("c1"), 1);
    EXPECT_EQ(essais::nombre("c2"), 0);
    EXPECT_EQ(essais::nombre("b"), 0);
    EXPECT_EQ(essais::nombre("d"), 1);
    EXPECT_EQ(essais::nombre("e"), 1);
    EXPECT_EQ(Vexo2::elementspao, depart);
    Vexo2::elementspao[0].textebloc = "change";
    EXPECT_EQ(Vexo2::banquespao[0], depart);
}

TEST_F(PaoBank, PageVideNeToucheRien)
{
    ASSERT_EQ(lancer("PAOBANK(A, 1, 4, a)\nPAOBANK(B, 2.9)\nPAOBANK(C, 4, c)\nPAOBANK(B, -0.5)\n"
                     "PAOBANK(C, 4, d)\nPAOBANK(A, 0, 4, e)\n",
                     {}, [] { Vexo2::banquespao[3] = troispages(); }),
              0);
    EXPECT_EQ(essais::nombre("a"), 0);
    EXPECT_EQ(essais::nombre("c"), 1);
    EXPECT_EQ(essais::nombre("d"), 0);
    EXPECT_EQ(essais::nombre("e"), 0);
}

TEST_F(PaoBank, FichiersDeBanqueEtDeMise)
{
    ListePao depart = troispages();
    depart[4].textebloc = "x|y\r\nz";
    depart[4].largeurcolonne = 32767;
    const std::string f = fichier("banque.pao"), g = fichier("mise.pao");
    // page -> bank -> file -> bank -> page; and a layout file into a bank.
    ASSERT_EQ(lancer("PAOBANK(A, 1, 2, a)\nPAOBANK(D, 2, 0,  " + f + " , b)\nPAOBANK(B, 0)\nPAO(A)\n" +
                         "PAOBANK(D, 7, 1, " + f + ", c)\nPAOBANK(A, 0, 7, d)\nPAO(X, 0, " + g +
                         ", e)\nPAOBANK(D, 9, 1, " + g + ", h)\n",
                     depart),
              0);
    EXPECT_EQ(essais::nombre("b"), 1);
    EXPECT_EQ(essais::nombre("c"), 1);
    EXPECT_EQ(essais::nombre("d"), 1);
    EXPECT_EQ(essais::nombre("h"), 1);
    EXPECT_EQ(Vexo2::elementspao, depart);
    EXPECT_EQ(Vexo2::banquespao[8], depart);
    std::string a, b;
    fichiers::lire(f, a);
    fichiers::lire(g, b);
    EXPECT_EQ(a, b);
}

TEST_F(PaoBank, ReglesDeLecture)
{
    const std::string n = fichier("n.pao");
    struct Compte {
        const char* tete;
        std::size_t elements;
    };
    for (Compte c :
         {Compte{"3.5", 4}, Compte{"2.5", 2}, Compte{"abc", 0}, Compte{"-4", 0}, Compte{"99999999999", 0}}) {
        std::string octets = std::string(c.tete) + "\r\n";
        for (int i = 0; i < 4; ++i)
            octets += "1:1|a|b|12px||2.5|300\r\n";
        fichiers::ecrire(n, octets);
        ASSERT_EQ(lancer("PAOBANK(D, 1, 1, " + n + ", r)\n"), 0);
        EXPECT_EQ(essais::nombre("r"), 1) << c.tete;
        ASSERT_EQ(Vexo2::banquespao[0].size(), c.elements) << c.tete;
    }
    fichiers::ecrire(n, "1\r\n1:1|a|b|12px||2.5|300\r\n");
    ASSERT_EQ(lancer("PAOBANK(D, 1, 1, " + n + ", r)\n"), 0);
    const ElementPao& e = Vexo2::banquespao[0][0];
    EXPECT_EQ(e.typebordure, 12);
    EXPECT_EQ(e.epaisseurbordure, 0);
    EXPECT_EQ(e.couleurbordure, 2);
    EXPECT_EQ(e.couleurfond, 300);
}

TEST_F(PaoBank, AbsentEtVideRepondent0)
{
    const std::string f = fichier("garde.pao");
    fichiers::ecrire(f, "1\r\n1:1\r\n");
    ASSERT_EQ(lancer("PAOBANK(D, 5, 1, " + fichier("non.pao") + ", a)\nPAOBANK(D, 2, 0, " + f + ", b)\n", {},
                     [] { Vexo2::banquespao[4] = troispages(); }),
              0);
    EXPECT_EQ(essais::nombre("a"), 0);
    EXPECT_EQ(essais::nombre("b"), 0);
    EXPECT_EQ(Vexo2::banquespao[4], troispages());
    std::string c;
    fichiers::lire(f, c);
    EXPECT_EQ(c, "1\r\n1:1\r\n");
}

TEST_F(PaoBank, LaFinDuneExecutionVideLesBanques)
{
    Vexo2::banquespao[2] = troispages();
    Vexo::lancerfinexecution();
    EXPECT_TRUE(Vexo2::banquespao[2].empty());
}

} // namespace
