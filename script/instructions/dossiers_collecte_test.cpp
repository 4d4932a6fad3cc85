// The folder walk: relative entries, empty folders in mode 1, hidden entries left out.
#include "script/instructions/dossiers_collecte.h"

#include "platform/text/cp1252.h"
#include "script/instructions/essaisfichiers.h"

namespace
{

using Collecte = essaisfichiers::Fixture;

TEST_F(Collecte, ArbreRelatifEtDossiersVides)
{
    std::string d = base + "\\Arbre";
    fichiers::creerChemin(d + "\\Sous\\Vide\\Plus");
    fichiers::creerChemin(d + "\\.cache");
    fichiers::ecrire(d + "\\A.TXT", "a");
    fichiers::ecrire(d + "\\Sous\\b.mp3", "b");
    fichiers::ecrire(d + "\\.cache\\c.txt", "c");
    fichiers::ecrire(d + "\\.d.txt", "d");
    Vexo2::filtrefichiers = "*.*";
    Vexo2::viderfichiers();
    Vexo2::viderdossiers();
    std::string dossier = d;
    Vexo2::collecterdossier(dossier, cp1252::lower(d + "\\"), 1);
    EXPECT_EQ(dossier, d + "\\");
    ASSERT_EQ(Vexo2::nbfichiers, 2);
    EXPECT_EQ(Vexo2::listefichiers[0], "a.txt");
    EXPECT_EQ(Vexo2::listefichiers[1], "sous\\b.mp3");
    ASSERT_EQ(Vexo2::nbdossiers, 2);
    EXPECT_EQ(Vexo2::listedossiers[0], "sous\\vide\\");
    EXPECT_EQ(Vexo2::listedossiers[1], "sous\\vide\\plus\\");

    // A second walk appends; with another pattern a folder of other files counts as empty.
    Vexo2::filtrefichiers = "*.mp3";
    Vexo2::collecterdossier(dossier, "", 1);
    EXPECT_EQ(Vexo2::nbfichiers, 3);
    EXPECT_EQ(Vexo2::listefichiers[2], cp1252::lower(d + "\\sous\\b.mp3"));
    EXPECT_EQ(Vexo2::listedossiers[2], cp1252::lower(d + "\\"));
    Vexo2::viderfichiers();
    Vexo2::viderdossiers();
}

} // namespace
