#include "tools/archives/essaisarchives_test.h"

#include "archive/arbre_test.h"
#include "archive/tarvo.h"
#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "platform/fs/chemins.h"
#include "platform/shell/corbeille.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/archives/installation.h"
#include "tools/backup/essaispages_test.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace Module1;
using essaisarchives::PageProjets;

namespace
{

// Opened as tool 6: the twelve desk projects, the three levels, the first
// project's folders and programs; a program's data file and folder are not
// listed, nor is a folder holding "-ddn".
TEST_F(PageProjets, OuverteParLeProtocoleListeLeBureau)
{
    testenv::writeFile(projet(1) + "/jeu.bin", "jeu");
    testenv::writeFile(projet(1) + "/jeu-ddn.bin", "d");
    testenv::writeFile(projet(1) + "/jeu-ddn/x.txt", "x");
    testenv::writeFile(projet(1) + "/outils/jeu.bin", "autre");
    testenv::writeFile(donnees + "/backup/vexo/A/a-MonProjet.tarvo", "x");
    testenv::writeFile(donnees + "/backup/vexo/A/a-monprojet.txt", "Le bureau\r\n");
    FrmConf1& f = ouvrir();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 6);
    EXPECT_EQ(f.Combo1.listCount(), 12);
    EXPECT_EQ(f.Combo1.list(11), "Bureau 12");
    EXPECT_EQ(f.managercourant, "vexo\\vexo3\\projet1");
    EXPECT_EQ(f.nommanager, "Bureau 1");
    EXPECT_EQ(f.categoriecourante, "A");
    EXPECT_EQ(f.repertoirecourant, "Root");
    EXPECT_EQ(f.Bur3.Bars().Count(), 3);
    EXPECT_EQ(cles(f.Bur3, "A"), std::vector<std::string>{"001a-monprojet"});
    EXPECT_EQ(cles(f.Bur5, "sys"), std::vector<std::string>{"001jeu"});
    EXPECT_EQ(cles(f.Bur5, "outils"), std::vector<std::string>{"002jeu"});
    EXPECT_EQ(f.Bur5.Bars().Count(), 2) << "jeu-ddn gets no bar";

    f.choisirarchive("001a-monprojet", "A");
    EXPECT_EQ(f.archivecourante, "a-monprojet");
    EXPECT_EQ(f.Label13.caption(), "Monprojet");
    EXPECT_EQ(f.Text7.text(), "Le bureau");

    // Another project, made when missing, lists the Root bar alone.
    f.Combo1.setListIndex(4);
    EXPECT_TRUE(QFileInfo(projet(5)).isDir());
    EXPECT_EQ(f.Bur5.Bars().Count(), 1);
    EXPECT_EQ(f.repertoirecourant, "Root");

    // The protocol closes it.
    f.decharger();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 255);
}

// The three levels made and restored. A: the project replaced whole, its
// old tree in the trash. B: "Root" refused, a new folder, a taken name
// refused. C: the program and its data put back, the rest of the folder
// kept.
TEST_F(PageProjets, TroisNiveauxArchivesEtRestaures)
{
    testenv::writeFile(projet(1) + "/jeu.bin", "jeu");
    testenv::writeFile(projet(1) + "/jeu-ddn.bin", "d");
    testenv::writeFile(projet(1) + "/jeu-ddn/x.txt", "x");
    testenv::writeFile(projet(1) + "/jeu.png", "vignette");
    testenv::writeFile(projet(1) + "/outils/calc.bin", "calc");
    QDir().mkpath(projet(1) + "/vide");
    FrmConf1& f = ouvrir();
    const auto depart = arbretest::lireArbre(projet(1));

    reponses = {"  Mon Bureau "};
    f.xLabel2_Click(2);
    EXPECT_EQ(dernier(), "texte 117");
    EXPECT_EQ(dit.front(), "choix: Archiver : Bureau 1");
    ASSERT_TRUE(f.Bur3.Bars().Count() == 3);
    EXPECT_EQ(cles(f.Bur3, "A"), std::vector<std::string>{"001a-mon bureau"});
    // The same name again, in other capitals: refused, the archive kept.
    reponses = {"MON BUREAU"};
    f.xLabel2_Click(2);
    EXPECT_EQ(dernier(), "texte 183");

    f.choisirdossier("Root");
    f.xLabel2_Click(3);
    EXPECT_EQ(dernier(), "texte 148");
    f.choisirdossier("Outils");
    reponses = {"boite"};
    f.xLabel2_Click(3);
    EXPECT_EQ(dernier(), "texte 117");

    f.choisirprogramme("001jeu", "Root");
    reponses = {"jeu"};
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "texte 117");
    const std::vector<std::string> programme{"jeu-ddn.bin", "jeu-ddn\\x.txt", "jeu.bin"};
    EXPECT_EQ(entrees(donnees + "/backup/vexo/C/c-jeu.tarvo"), programme) << "no thumbnail";

    // A: the project changed, then restored as it was.
    testenv::writeFile(projet(1) + "/en-trop.txt", "en trop");
    testenv::writeFile(projet(1) + "/jeu.bin", "change");
    f.choisirarchive("001a-mon bureau", "A");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(arbretest::lireArbre(projet(1)), depart);
    EXPECT_TRUE(danslacorbeille("en-trop.txt"));

    // B into a new folder; a taken name changes nothing.
    f.choisirarchive("002b-boite", "B");
    reponses = {"outils"};
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 115");
    reponses = {"copie"};
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(projet(1) + "/copie/calc.bin"), "calc");

    // C into the project's own folder: the program back, the rest kept.
    testenv::writeFile(projet(1) + "/jeu.bin", "change");
    testenv::writeFile(projet(1) + "/jeu-ddn/x.txt", "change");
    testenv::writeFile(projet(1) + "/autre.bin", "autre");
    f.choisirarchive("003c-jeu", "C");
    f.choisirdossier("Root");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(projet(1) + "/jeu.bin"), "jeu");
    EXPECT_EQ(testenv::readFile(projet(1) + "/jeu-ddn/x.txt"), "x");
    EXPECT_EQ(testenv::readFile(projet(1) + "/autre.bin"), "autre");
}

// Refusals: an archive of another level's prefix (27); nothing chosen
// (silent); a damaged level-A archive leaves the project's tree as it was.
TEST_F(PageProjets, ArchivesRefuseesSansPerte)
{
    testenv::writeFile(projet(1) + "/jeu.bin", "jeu");
    testenv::writeFile(projet(1) + "/outils/calc.bin", "calc");
    testenv::writeFile(donnees + "/backup/vexo/B/a-mal.tarvo", "x");
    testenv::writeFile(donnees + "/backup/vexo/A/a-casse.tarvo", QByteArray("\x03\x00\x05\x00\x09\x00", 6));
    FrmConf1& f = ouvrir();
    const auto avant = arbretest::lireArbre(projet(1));

    for (int bouton : {0, 1, 5, 6})
        f.xLabel2_Click(bouton);
    EXPECT_TRUE(dit.empty()) << "no archive chosen: " << dernier();

    f.choisirarchive("002a-mal", "B");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 27");

    f.choisirarchive("001a-casse", "A");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier().rfind("message: ", 0), 0u) << dernier();
    EXPECT_EQ(arbretest::lireArbre(projet(1)), avant);

    // Declined: nothing written.
    reponsechoix = 6;
    reponses = {"refuse"};
    f.xLabel2_Click(2);
    EXPECT_FALSE(QFile::exists(donnees + "/backup/vexo/A/a-refuse.tarvo"));
}

} // namespace
