// The folder tree box: its roots for each combination of its options, the
// lazy reading of folders with the extension filter, the choice, and the
// open program's data folder, which is never doubled by a case difference.
#include "controls/dirbox.h"
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace controls;

namespace
{

// The form only places the box; the tests reach it through the fixture's reference a.
struct FenetreDirBox : forms::Form {
    FenetreDirBox() : Form("Fenetre") {}
    Dirbox arbre{*this, "Dirbox1"};
    void concevoir() override { arbre.move(0, 0, 3000, 3000); }
};

// Gives each test a temporary folder that holds the program's root and data folders, and a loaded
// form with the box in it.
class DirboxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dossier = testenv::freshDir();
        racine = chemins::versWindows(dossier);
        // These globals and the path source are set before the form loads, so whatever the load
        // builds already sees the test's folders.
        Module1::dossierracine = racine + "\\Root";
        Module1::dossierdonnees = racine + "\\data";
        Module1::projetcourant = "vexo3\\projet1";
        programme.clear();
        // The lambda reads programme at each call, so a test opens another program by assigning
        // the string and then having the tree rebuilt.
        Dirbox::sourceProgcourant([this] { return programme; });
        f.load();
        // Without the drives the roots do not depend on the machine, and racines()[0] is Tarvo-A.
        a.setListDrive(false);
        a.onchoix = [this] { ++choix; };
    }
    void TearDown() override
    {
        // The form goes first, while its path source still answers. The source is then cleared
        // because its lambda holds this fixture, which ends with the test.
        f.unload();
        Dirbox::sourceProgcourant(nullptr);
    }
    // Texts in node order. Unknown numbers and nodes without text are left out, so the result can
    // be shorter than the list given.
    std::vector<std::string> textes(const std::vector<int>& noeuds)
    {
        std::vector<std::string> r;
        for (int n : noeuds)
            if (const auto* x = a.noeud(n); x && !x->texte.empty())
                r.push_back(x->texte);
        return r;
    }
    void fichier(const QString& relatif) { testenv::writeFile(dossier + "/" + relatif, "x"); }
    QString dossier;
    std::string racine, programme;
    FenetreDirBox f;
    Dirbox& a = f.arbre;
    int choix = 0;
};

} // namespace

TEST_F(DirboxTest, RootsForEachCombinationOfOptions)
{
    using V = std::vector<std::string>;
    // Vexo and Data need both the option and an open program: the third row has the option alone,
    // the last one the program alone, and neither shows them.
    struct Cas {
        bool vexo, common;
        const char* programme;
        V attendu;
    } cas[] = {
        {false, true, "", V{"Tarvo-A", "Tarvo-B", "Tarvo-C", "Common"}},
        {false, false, "", V{"Tarvo-A", "Tarvo-B", "Tarvo-C"}},
        {true, true, "", V{"Tarvo-A", "Tarvo-B", "Tarvo-C", "Common"}},
        {true, true, "demo.bin", V{"Tarvo-A", "Tarvo-B", "Tarvo-C", "Vexo", "Data", "Common"}},
        {true, false, "demo.bin", V{"Tarvo-A", "Tarvo-B", "Tarvo-C", "Vexo", "Data"}},
        {false, true, "demo.bin", V{"Tarvo-A", "Tarvo-B", "Tarvo-C", "Common"}},
    };
    for (const Cas& c : cas) {
        // No program has to stay an empty path; the folder joined to an empty name would pass for
        // an open one.
        programme = *c.programme ? racine + "\\" + c.programme : "";
        a.setVexo(c.vexo);
        a.setCommon(c.common);
        EXPECT_EQ(textes(a.racines()), c.attendu) << c.vexo << c.common << c.programme;
    }
    // The loop ends with demo.bin open and Common on, so this brings back all six roots.
    a.setVexo(true);
    EXPECT_EQ(a.chercher(Module1::dossierracine + "\\a\\"), a.racines()[0]);
    EXPECT_GE(a.chercher(Module1::dossierdonnees + "\\vexo\\vexo3\\projet1\\common-ddn\\"), 0);
    // With the drives, they come first.
    a.setListDrive(true);
    EXPECT_EQ(a.noeud(a.racines()[0])->cle, "C:\\");
}

TEST_F(DirboxTest, ProgramDataFolderIsLowerCaseAndNeverDoubled)
{
    programme = racine + "\\Demo.BIN";
    a.setVexo(true);
    // The folder stands beside the program and takes its name without the extension, in lower
    // case: Demo.BIN gives demo-ddn. Nothing in the test makes it, so its presence on the disk
    // comes from building the roots.
    const std::string cle = cp1252::lower(racine) + "\\demo-ddn\\";
    EXPECT_GE(a.chercher(cle), 0);
    EXPECT_TRUE(fichiers::estDossier(cle));

    // A folder that differs only in case is taken as it is.
    programme = racine + "\\Autre.bin";
    QDir(dossier).mkdir("AUTRE-ddn");
    a.Refresh();
    // The disk is listed rather than the tree: a second folder autre-ddn would show here beside
    // AUTRE-ddn where the file system tells case apart.
    const QStringList noms = QDir(dossier).entryList({"*-ddn"}, QDir::Dirs);
    EXPECT_EQ(noms.filter("autre", Qt::CaseInsensitive), QStringList{"AUTRE-ddn"});
}

TEST_F(DirboxTest, ExpansionListsFoldersAndFilteredFiles)
{
    fichier("Root/a/photos/a.jpg");
    fichier("Root/a/photos/b.JPG.txt");
    fichier("Root/a/photos/c.png");
    fichier("Root/a/seulpng/d.png");
    QDir(dossier).mkpath("Root/a/vide");
    const int tarvoA = a.racines()[0];
    a.cliquer(tarvoA);
    EXPECT_EQ(a.typefichier, 2);
    a.deplier(tarvoA);
    EXPECT_EQ(a.typefichier, 0); // the first expansion clears the choice
    // Taken after the expansion, because the nodes live in a vector and adding some can move them.
    const auto* x = a.noeud(tarvoA);
    EXPECT_EQ(textes(x->enfants), (std::vector<std::string>{"photos", "seulpng", "vide"}));
    // Folders with content get a placeholder; an empty one does not.
    EXPECT_EQ(a.noeud(x->enfants[2])->enfants.size(), 0u);
    EXPECT_EQ(a.noeud(x->enfants[1])->enfants.size(), 1u);

    // The filter is a text sought in the name without regard to case, not a pattern: "jpg" also
    // takes b.JPG.txt, while "*.jpg" takes nothing. A lone "*" takes every file.
    struct Cas {
        const char* extension;
        std::vector<std::string> fichiers;
    } cas[] = {
        {"*", {"a.jpg", "b.JPG.txt", "c.png"}},
        {"jpg", {"a.jpg", "b.JPG.txt"}},
        {"*.jpg", {}},
    };
    for (const Cas& c : cas) {
        a.setExtention(c.extension);
        // Nodes are looked up afresh after each change of filter, and photos has a node only once
        // its parent is open.
        const int racineA = a.racines()[0];
        a.deplier(racineA);
        const int photos = a.chercher(Module1::dossierracine + "\\a\\photos\\");
        // Stops the test here, since a node number of -1 has no node to read below.
        ASSERT_GE(photos, 0);
        a.deplier(photos);
        EXPECT_EQ(textes(a.noeud(photos)->enfants), c.fichiers) << c.extension;
    }
    // The probe makes a folder of png files expandable; with the filter it shows nothing.
    const int seulpng = a.chercher(Module1::dossierracine + "\\a\\seulpng\\");
    // The loop has left the filter at "*.jpg", yet the placeholder is there.
    EXPECT_EQ(a.noeud(seulpng)->enfants.size(), 1u);
    a.deplier(seulpng);
    EXPECT_TRUE(textes(a.noeud(seulpng)->enfants).empty());

    // Choosing a file: its folder's key, its name, kind 1.
    a.setExtention("*");
    a.deplier(a.racines()[0]);
    const int photos = a.chercher(Module1::dossierracine + "\\a\\photos\\");
    a.deplier(photos);
    // photos has no subfolders, so its first child is the first file.
    a.cliquer(a.noeud(photos)->enfants[0]);
    EXPECT_EQ(a.typefichier, 1);
    EXPECT_EQ(a.cheminfichier, Module1::dossierracine + "\\a\\photos\\");
    EXPECT_EQ(a.Nomfichier, "a.jpg");
    EXPECT_GE(choix, 1);
    // creerrep adds last; under a file node it does nothing.
    a.creerrep(photos, "nouveau");
    EXPECT_EQ(textes(a.noeud(photos)->enfants).back(), "nouveau");
    const size_t avant = a.noeud(photos)->enfants.size();
    a.creerrep(a.noeud(photos)->enfants[0], "rien");
    EXPECT_EQ(a.noeud(photos)->enfants.size(), avant);
}

TEST_F(DirboxTest, BagOfANewInstanceStoresItsWhiteBackground)
{
    SacProprietes sac;
    // Puts back the default that SetUp changed, or the option could appear among the stored keys.
    a.setListDrive(true);
    a.WriteProperties(sac);
    EXPECT_EQ(sac.cles(), (std::vector<std::string>{"backcolor"}));
    a.refresh2();
    EXPECT_TRUE(a.racines().empty());
}
