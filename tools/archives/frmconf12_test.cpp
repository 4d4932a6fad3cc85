#include "tools/archives/frmconf12.h"

#include "archive/lot.h"
#include "archive/tarvo.h"
#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "platform/fs/chemins.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/archives/essaisarchives_test.h"
#include "tools/archives/installation.h"
#include "tools/backup/essaispages_test.h"
#include "tools/backup/pages.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <deque>

using namespace Module1;

namespace
{

// The general page (tool 17).
class PageGenerale : public essaisarchives::EssaiArchives<FrmConf12, 17>
{
protected:
    QString sauvegardes;

    void SetUp() override
    {
        preparer({"A", "B", "C", "D", "4"});
        sauvegardes = base + "/Backup";
        dossiersauvegarde = chemins::versWindows(sauvegardes);
    }
    static std::vector<std::string> barres(controls::ToolBoxBarCtl& liste)
    {
        std::vector<std::string> c;
        for (const controls::tToolBoxBar& b : liste.BarList())
            c.push_back(b.Key);
        return c;
    }
    static std::vector<std::string> cles(controls::ToolBoxBarCtl& liste, const std::string& barre)
    {
        return essaipages::cles(liste, barre);
    }
    static std::vector<std::string> lignes(FrmConf12& f)
    {
        std::vector<std::string> l;
        for (int i = 0; i < f.List1.listCount(); ++i)
            l.push_back(f.List1.list(i) + (f.List1.selected(i) ? " [x]" : ""));
        return l;
    }
    // A valid archive of one file.
    QByteArray archive(const QString& nom, const QByteArray& contenu)
    {
        const QString source = base + "/src-" + nom;
        testenv::writeFile(source + "/" + nom + ".txt", contenu);
        const QString cible = base + "/" + nom + ".tarvo";
        EXPECT_TRUE(tarvo::empaqueter(chemins::versWindows(source), chemins::versWindows(cible)).ok());
        return testenv::readFile(cible);
    }
};

// Opened as tool 17: the eleven groups, group 0's bars, a group whose keys
// begin with a digit, the bundle folders with their bundles.
TEST_F(PageGenerale, OuverteParLeProtocoleListeGroupesEtLots)
{
    testenv::writeFile(donnees + "/backup/vexo/A/a-MonBureau.tarvo", "x");
    testenv::writeFile(donnees + "/backup/vexo/4/4-Editeur.tarvo", "x");
    testenv::writeFile(sauvegardes + "/Echanges/Semaine.tarvo", "x");
    FrmConf12& f = ouvrir();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 17);
    EXPECT_EQ(f.Combo1.listCount(), 11);
    EXPECT_EQ(barres(f.Bur5), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(cles(f.Bur5, "A"), std::vector<std::string>{"001a-monbureau"});
    EXPECT_EQ(barres(f.Bur3), std::vector<std::string>{"echanges"});
    EXPECT_EQ(cles(f.Bur3, "echanges"), std::vector<std::string>{"001semaine"});

    f.Combo1.setListIndex(1);
    const auto groupe1 = barres(f.Bur5);
    ASSERT_EQ(groupe1.size(), 7u);
    EXPECT_EQ(groupe1[5], "4A");
    EXPECT_EQ(cles(f.Bur5, "4A"), std::vector<std::string>{"0064-editeur"});
    f.choisirarchive("0064-editeur", "4A");
    EXPECT_EQ(f.categoriecourante, "4");

    f.decharger();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 255);

    // The FTP button for administrators only; the download button widens
    // in its place.
    for (const auto& [droit, ftp, largeur] : {std::tuple{0, false, 2940}, std::tuple{-1, true, 1440}}) {
        droitadmin = int16_t(droit);
        FrmConf12& g = ouvrir();
        EXPECT_EQ(g.xLabel2[17].visible(), ftp) << droit;
        EXPECT_EQ(g.xLabel2[16].width(), largeur) << droit;
        g.decharger();
    }
}

// The bundle's road: archives of two groups gathered into List1, a bundle
// folder made, the bundle written; the archives gone, the bundle chosen
// lists them; with one line ticked, only the other comes back, byte for
// byte, with its description.
TEST_F(PageGenerale, LotCreeEtInstalle)
{
    const QByteArray jeu = archive("jeu", "le jeu");
    const QByteArray outil = archive("outil", "l'outil");
    testenv::writeFile(donnees + "/backup/vexo/A/a-jeu.tarvo", jeu);
    testenv::writeFile(donnees + "/backup/vexo/A/a-jeu.txt", "Un jeu\r\n");
    testenv::writeFile(donnees + "/backup/vexo/D/d-outil.tarvo", outil);
    FrmConf12& f = ouvrir();

    f.choisirarchive("001a-jeu", "A");
    f.xLabel2_Click(4);
    f.xLabel2_Click(4);
    f.Combo1.setListIndex(1);
    f.choisircategorie("D");
    f.xLabel2_Click(7);
    EXPECT_EQ(lignes(f), (std::vector<std::string>{"Bureau : A : Jeu", "Extension : D : Outil"}));

    reponses = {"Lots"};
    f.xLabel2_Click(0);
    ASSERT_EQ(barres(f.Bur3), std::vector<std::string>{"lots"});
    const std::size_t avant = dit.size();
    f.xLabel2_Click(6);
    EXPECT_EQ(dit.size(), avant) << "no bundle folder chosen: nothing asked";
    f.choisirdossierlot("lots");
    reponses = {"mon lot"};
    f.xLabel2_Click(6);
    // The folder as typed; the bundle's name in lower case.
    ASSERT_TRUE(QFile::exists(sauvegardes + "/Lots/mon lot.tarvo")) << dernier();
    EXPECT_EQ(cles(f.Bur3, "lots"), std::vector<std::string>{"001mon lot"});

    QFile::remove(donnees + "/backup/vexo/A/a-jeu.tarvo");
    QFile::remove(donnees + "/backup/vexo/A/a-jeu.txt");
    QFile::remove(donnees + "/backup/vexo/D/d-outil.tarvo");
    f.List1.clear();
    f.choisirlot("001mon lot", "lots");
    EXPECT_EQ(lignes(f), (std::vector<std::string>{"Bureau : A : Jeu", "Extension : D : Outil"}));
    f.List1.setSelected(1, true);
    f.xLabel2_Click(5);
    EXPECT_EQ(testenv::readFile(donnees + "/backup/vexo/A/a-jeu.tarvo"), jeu);
    EXPECT_EQ(testenv::readFile(donnees + "/backup/vexo/A/a-jeu.txt"), "Un jeu\r\n");
    EXPECT_FALSE(QFile::exists(donnees + "/backup/vexo/D/d-outil.tarvo")) << "its line was ticked";
    EXPECT_EQ(lignes(f), (std::vector<std::string>{"Bureau : A : Jeu", "Extension : D : Outil"}));
}

// A bundle holding a damaged archive: that one is refused with a message
// and the archive already in place stays; the sound one is installed.
TEST_F(PageGenerale, LotAbimeRefuseSansPerte)
{
    const QByteArray bon = archive("bon", "bon");
    testenv::writeFile(donnees + "/backup/vexo/A/a-bon.tarvo", bon);
    testenv::writeFile(donnees + "/backup/vexo/B/b-casse.tarvo", QByteArray("\x03\x00\x05\x00\x09\x00", 6));
    std::vector<tarvo::lot::Ligne> l{{"Bureau : A : Bon"}, {"Bureau : B : Casse"}};
    tarvo::lot::Contexte c;
    c.racine = dossierdonnees + "\\backup\\vexo";
    c.groupes = {"Bureau"};
    QDir().mkpath(sauvegardes + "/lots");
    ASSERT_TRUE(tarvo::lot::creerlot(l, chemins::versWindows(sauvegardes + "/lots/abime.tarvo"), c));

    const QByteArray enplace = archive("enplace", "en place");
    testenv::writeFile(donnees + "/backup/vexo/B/b-casse.tarvo", enplace);
    QFile::remove(donnees + "/backup/vexo/A/a-bon.tarvo");
    FrmConf12& f = ouvrir();
    f.choisirlot("001abime", "lots");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier().rfind("message: ", 0), 0u) << dernier();
    EXPECT_EQ(testenv::readFile(donnees + "/backup/vexo/B/b-casse.tarvo"), enplace);
    EXPECT_EQ(testenv::readFile(donnees + "/backup/vexo/A/a-bon.tarvo"), bon);
}

// Button 2 shows the chosen group's backup page, modal; List1 is emptied
// once it closed. The interface page is told it was opened from here.
TEST_F(PageGenerale, LaPageDuGroupe)
{
    FrmConf12& f = ouvrir();
    std::string montree;
    f.montrerpage = [&](forms::Form& page) { montree = page.name(); };
    struct Cas {
        int groupe;
        const char* page;
    };
    for (const Cas& c : {Cas{0, "FrmConf1"}, Cas{3, "FrmConf5"}, Cas{9, "FrmConf11"}, Cas{10, "FrmConf15"}}) {
        SCOPED_TRACE(c.page);
        f.Combo1.setListIndex(c.groupe);
        f.List1.addItem("Bureau : A : Jeu");
        f.xLabel2_Click(2);
        EXPECT_EQ(montree, c.page);
        EXPECT_EQ(f.List1.listCount(), 0);
    }
    EXPECT_EQ(forms::instance<FrmConf11>().typ, 1);
}

} // namespace
