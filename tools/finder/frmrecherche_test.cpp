#include "tools/finder/frmrecherche.h"

#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/instructions/transmit.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

using Liste = std::vector<std::string>;

class FenetreRecherche : public ::testing::Test
{
protected:
    FrmRecherche& f = forms::instance<FrmRecherche>();
    QString base;
    std::string dossier;
    std::vector<std::string> questions;

    void SetUp() override
    {
        tabtextes = textesfrancais();
        base = testenv::freshDir();
        dossierdonnees = chemins::versWindows(base + "/data");
        dossiertemporaire = chemins::versWindows(base + "/Temp");
        fichiers::creerChemin(dossierdonnees + "\\conf");
        fichiers::creerChemin(dossiertemporaire);
        dossier = chemins::versWindows(base + "/photos") + "\\";
        for (const char* nom : {"Photo.JPG", "plage.png", "notes.txt", "sous/photo2.jpg", "sous/loin/b.JPG"})
            ASSERT_TRUE(testenv::writeFile(base + "/photos/" + nom, nom));
        outilactif = 5;
        f.tfa = 0;
        f.tfa1 = 3;
        f.dialogues.choix = [this](const std::string& premier, const std::string&) -> int16_t {
            questions.push_back(premier);
            return 7;
        };
        f.dialogues.texte = [](int) {};
        f.dialogues.message = [this](const std::string& m) { questions.push_back("message: " + m); };
        f.show();
    }
    void TearDown() override
    {
        if (f.isLoaded())
            f.decharger();
    }

    // The search tree's folder chosen, as a click on its node gives it.
    void choisir(controls::Dirbox& arbre, const std::string& chemin)
    {
        arbre.typefichier = 2;
        arbre.cheminfichier = chemin;
        arbre.Nomfichier = chemins::nomFichier(chemin.substr(0, chemin.size() - 1));
        arbre.onchoix.raise();
    }
    Liste entrees()
    {
        Liste l;
        for (int i = 0; i < f.List1.listCount(); ++i)
            l.push_back(f.List1.list(i));
        return l;
    }
    std::vector<bool> ticks()
    {
        std::vector<bool> t;
        for (int i = 0; i < f.List1.listCount(); ++i)
            t.push_back(f.List1.selected(i));
        return t;
    }
    QString local(const char* relatif) const { return base + "/photos/" + relatif; }
};

} // namespace

TEST_F(FenetreRecherche, TheLoadTakesTheToolSlotAndDechargerGivesItBack)
{
    EXPECT_EQ(outilactif, 2);
    EXPECT_EQ(verrououtil, 0);
    EXPECT_EQ(f.Label1[1].Caption(), "Collecter");
    EXPECT_EQ(f.Label1[2].Caption(), "Copier vers  >>>");
    EXPECT_EQ(f.Combo1.text(), "*");
    // The launcher's place on the 1920-pixel screen, inner width 28800 -
    // 840: places are kept to the pixel (15 twips).
    EXPECT_NEAR(f.left(), 820, 15);
    EXPECT_NEAR(f.width(), 28800 - 840, 15);
    EXPECT_NEAR(f.Line2.x1(), 28800 - 840 - 4670, 15);
    EXPECT_NEAR(f.Label1[4].width(), (28800 - 840 - 4670 - 4530 - 700) / 5, 15);
    EXPECT_EQ(f.List1.columns(), (28800 - 840 - 4670 - 4740 - 240 + 30) / 3200);
    f.decharger();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(outilactif, 5);
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 255);
}

// A folder chosen lists its own files (containment of the filter), ticks
// off; Collecter walks the tree and ticks everything; Selection unticks.
TEST_F(FenetreRecherche, AFolderChosenListsItsFilesAndCollecterWalksTheTree)
{
    choisir(f.Dirbox1, dossier);
    EXPECT_EQ(entrees(), (Liste{"notes.txt", "Photo.JPG", "plage.png"}));
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false}));

    f.Combo1.setText("jpg");
    f.Label1_Click(1);
    EXPECT_EQ(entrees(), (Liste{"Photo.JPG", "photo2.jpg", "b.JPG"}));
    EXPECT_EQ(f.tabfichiers,
              (Liste{dossier + "Photo.JPG", dossier + "sous\\photo2.jpg", dossier + "sous\\loin\\b.JPG"}));
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(f.etatselection, 1);
    EXPECT_TRUE(f.enabled());

    f.Label1_Click(4);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(f.etatselection, 0);
}

TEST_F(FenetreRecherche, ClosingDuringAWalkStopsItAndGivesTheSlotBack)
{
    choisir(f.Dirbox1, dossier);
    int dossiers = 0;
    f.cederrecherche = [&] {
        if (++dossiers == 2)
            f.decharger();
    };
    f.Label1_Click(1);
    f.cederrecherche = [] { forms::cederSiSaisie(); };
    EXPECT_EQ(dossiers, 2);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(outilactif, 5);
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 255);
}

// Two ticked entries open the rename panel; its Renommer renames them in
// list order, and a name already taken is left alone and counted.
TEST_F(FenetreRecherche, TheRenamePanelRenamesTheTickedFilesAndSkipsATakenName)
{
    ASSERT_TRUE(testenv::writeFile(local("1plage.png"), "pris"));
    choisir(f.Dirbox1, dossier);
    ASSERT_EQ(entrees(), (Liste{"1plage.png", "notes.txt", "Photo.JPG", "plage.png"}));
    f.List1.setSelected(2, true);
    f.List1.setSelected(3, true);
    f.Label1_Click(8);
    ASSERT_TRUE(f.Picture1.visible());
    f.Check1[0].setValue(1);
    f.Label1_Click(9);
    EXPECT_TRUE(f.Picture1.visible());
    EXPECT_EQ(entrees(), (Liste{"1plage.png", "notes.txt", "0Photo.JPG", "plage.png"}));
    EXPECT_EQ(f.tabfichiers[2], dossier + "0Photo.JPG");
    EXPECT_EQ(f.tabfichiers[3], dossier + "plage.png");
    EXPECT_TRUE(QFile::exists(local("0Photo.JPG")));
    EXPECT_EQ(testenv::readFile(local("1plage.png")), "pris");
    EXPECT_EQ(testenv::readFile(local("plage.png")), "plage.png");
    ASSERT_FALSE(questions.empty());
    EXPECT_EQ(questions.back().substr(0, 10), "message: 1");
}

// The ticked files go to the trash; the entries whose files went leave
// the list, the others keep their order.
TEST_F(FenetreRecherche, DeletedFilesGoToTheTrashAndLeaveTheList)
{
    choisir(f.Dirbox1, dossier);
    f.List1.setSelected(0, true);
    f.List1.setSelected(2, true);
    f.Label1_Click(5);
    EXPECT_EQ(entrees(), (Liste{"Photo.JPG"}));
    EXPECT_EQ(f.tabfichiers, (Liste{dossier + "Photo.JPG"}));
    EXPECT_FALSE(QFile::exists(local("notes.txt")));
    EXPECT_FALSE(QFile::exists(local("plage.png")));
    QStringList corbeille;
    for (QDirIterator it(testenv::dataHome() + "/Trash/files"); it.hasNext();)
        corbeille << QFileInfo(it.next()).fileName();
    EXPECT_TRUE(corbeille.contains("notes.txt")) << corbeille.join(",").toStdString();
    EXPECT_TRUE(corbeille.contains("plage.png"));
}

TEST_F(FenetreRecherche, CopierVersNeverReplacesAndRefusesAProtectedTarget)
{
    const std::string cible = chemins::versWindows(base + "/cible") + "\\";
    ASSERT_TRUE(testenv::writeFile(base + "/cible/notes.txt", "ancien"));
    choisir(f.Dirbox1, dossier);
    for (int i = 0; i < 3; ++i)
        f.List1.setSelected(i, true);
    choisir(f.Dirbox2, cible);
    f.Label1_Click(2);
    EXPECT_EQ(testenv::readFile(base + "/cible/notes.txt"), "ancien");
    EXPECT_EQ(testenv::readFile(base + "/cible/Photo.JPG"), "Photo.JPG");
    EXPECT_EQ(testenv::readFile(base + "/cible/plage.png"), "plage.png");

    questions.clear();
    choisir(f.Dirbox2, "C:\\etc\\");
    f.Label1_Click(2);
    EXPECT_TRUE(questions.empty());
}
