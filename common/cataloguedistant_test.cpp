// A site's catalogue: its text both ways, what an edit refuses, how removals
// renumber, and which of the site's files show under which name.
#include "common/cataloguedistant.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{

using Module1::Catalogue;

// "c7", "e12": numbered names.
std::string numero(char lettre, int n)
{
    char t[16];
    std::snprintf(t, sizeof t, "%c%d", lettre, n);
    return t;
}

std::vector<std::string> noms(const Catalogue& c)
{
    std::vector<std::string> v;
    for (int i = 0; i < Catalogue::nbcategories; ++i)
        v.push_back(c.categorie(i).nom);
    while (!v.empty() && v.back().empty())
        v.pop_back();
    return v;
}

TEST(Catalogue, TextBothWays)
{
    Catalogue c;
    EXPECT_EQ(c.ecrire(), "BIN:12\r\n#");
    ASSERT_TRUE(c.ajoutercategorie("  Jeux "));
    EXPECT_EQ(c.categorie(0).nom, "jeux");
    EXPECT_EQ(c.ecrire(), "BIN:12\r\nJeux\r\n#01\r\n#");
    ASSERT_TRUE(c.ajoutercategorie("outils"));
    ASSERT_TRUE(c.ajouterentree(0, "Pacman"));
    ASSERT_TRUE(c.ajouterentree(0, "tetris"));
    const std::string texte = "BIN:12\r\nJeux\r\nOutils\r\n#01\r\nPacman\r\nTetris\r\n#02\r\n#";
    EXPECT_EQ(c.ecrire(), texte);

    Catalogue lu;
    lu.lire(texte);
    EXPECT_EQ(lu.ecrire(), texte);
    EXPECT_EQ(lu.categorie(0).entree[2], "Tetris");
    EXPECT_TRUE(lu.categorie(1).entree[1].empty());

    // Not a catalogue, or one without categories.
    for (const char* t : {"", "#01\r\nX\r\n#", "BIN:12\r\n#", "HTML"}) {
        lu.lire(t);
        EXPECT_TRUE(noms(lu).empty()) << t;
    }
}

TEST(Catalogue, EditsRefusedAndRenumbered)
{
    Catalogue c;
    ASSERT_TRUE(c.ajoutercategorie("jeux"));
    for (const char* refus : {" JEUX ", "", "   ", "a#b", "a|b"})
        EXPECT_FALSE(c.ajoutercategorie(refus)) << refus;
    for (int i = 1; i < Catalogue::nbcategories; ++i)
        ASSERT_TRUE(c.ajoutercategorie(numero('c', i)));
    EXPECT_FALSE(c.ajoutercategorie("trente-trois"));

    for (int e = 1; e <= Catalogue::nbentrees; ++e)
        ASSERT_TRUE(c.ajouterentree(0, numero('e', e)));
    EXPECT_FALSE(c.ajouterentree(0, "e129"));
    EXPECT_TRUE(c.ajouterentree(1, "E1 "));
    EXPECT_FALSE(c.ajouterentree(1, " e1"));
    EXPECT_FALSE(c.ajouterentree(-1, "x"));

    // The first of the categories goes: the others move up one number.
    ASSERT_TRUE(c.retirercategorie(0));
    EXPECT_EQ(c.categorie(0).nom, "C1");
    EXPECT_EQ(c.categorie(0).entree[1], "E1");
    EXPECT_NE(c.ecrire().find("C1\r\n"), std::string::npos);
    EXPECT_EQ(c.ecrire().find("#01\r\nE1\r\n#02\r\n"), c.ecrire().find("#01"));
    EXPECT_EQ(noms(c).size(), 31u);

    // An entry goes: the later ones move up.
    ASSERT_TRUE(c.ajouterentree(0, "e2"));
    ASSERT_TRUE(c.ajouterentree(0, "e3"));
    ASSERT_TRUE(c.retirerentree(0, 0));
    EXPECT_EQ(c.categorie(0).entree[1], "E2");
    EXPECT_EQ(c.categorie(0).entree[2], "E3");
    EXPECT_TRUE(c.categorie(0).entree[3].empty());
}

// A site's catalogue of 40 categories, one of 200 entries: the reading keeps
// 32 and 128.
TEST(Catalogue, ReadingKeepsTheTableBounds)
{
    std::string texte = "BIN:12\r\n";
    for (int i = 0; i < 40; ++i)
        texte += numero('c', i) + "\r\n";
    texte += "#01\r\n";
    for (int e = 0; e < 200; ++e)
        texte += numero('e', e) + "\r\n";
    texte += "#";
    Catalogue c;
    c.lire(texte);
    EXPECT_EQ(noms(c).size(), 32u);
    EXPECT_EQ(c.categorie(0).entree[128], "e127");
    c.lire(std::string("BIN:12\r\nx\r\n#01\r\n") + std::string(Catalogue::taillemax, 'a') + "\r\n#");
    EXPECT_TRUE(noms(c).empty());
}

TEST(Catalogue, SiteFilesAndTheirNames)
{
    const struct {
        const char* fichier;
        const char* prefixe;
        const char* nom; // nullptr: not shown
    } cas[] = {
        {"tarvo-mon_bureau.bin", "tarvo", "Mon bureau"},
        {"TARVO-AB.BIN", "tarvo", "Ab"},
        {"tarvo-a.bin", "tarvo", nullptr},
        {"tarvo-../x.bin", "tarvo", nullptr},
        {"tarvo-..x.bin", "tarvo", nullptr},
        {"tarvo-a:b.bin", "tarvo", nullptr},
        {"tarvo.bin", "tarvo", nullptr},
        {"tarvo-jeu.txt", "tarvo", nullptr},
        {"vexo-mon_jeu.bin", "vexo", "Mon jeu"},
        {"vexo-mon_jeu.bin", "tarvo", nullptr},
        {"vexo-x.bin", "vexo", nullptr},
        {"vexo-a\x01z.bin", "vexo", nullptr},
    };
    for (const auto& c : cas) {
        const std::optional<std::string> nom = Module1::nomdistant(c.fichier, c.prefixe);
        if (c.nom)
            EXPECT_EQ(nom.value_or("(rien)"), c.nom) << c.fichier;
        else
            EXPECT_FALSE(nom.has_value()) << c.fichier;
    }
    EXPECT_EQ(Module1::fichierdistant("Mon Jeu", "vexo", ".bin"), "vexo-mon_jeu.bin");
}

} // namespace
