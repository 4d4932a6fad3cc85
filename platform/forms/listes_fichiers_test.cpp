// Drive, folder and file lists over the system's drive table and folders.
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace forms;

namespace
{

// No handler links the three boxes here, so a test sets the path of each box it reads.
class Parcours : public Form
{
public:
    Parcours() : Form("Parcours") {}
    DriveListBox lecteurs{*this, "Drive1"};
    DirListBox dossiers{*this, "Dir1"};
    FileListBox fichiers{*this, "File1"};
};

// Mixed-case names tell an order without regard to case from a byte order: "alpha" must come
// before "Beta", though 'B' comes before 'a' in bytes. The path is returned in Windows form, for
// setPath.
std::string arbre()
{
    const QString racine = testenv::freshDir();
    QDir(racine).mkpath("Beta");
    QDir(racine).mkpath("alpha/sous");
    QDir(racine).mkpath(".cache");
    testenv::writeFile(racine + "/b.txt", "x");
    testenv::writeFile(racine + "/A.TXT", "x");
    testenv::writeFile(racine + "/c.bmp", "x");
    // Matches "*.txt" as well, so a count of two under that pattern also proves that dot files
    // stay out.
    testenv::writeFile(racine + "/.cache.txt", "x");
    return chemins::versWindows(racine);
}

} // namespace

TEST(ListesFichiers, DrivesComeFromTheDriveTable)
{
    Parcours f;
    ASSERT_GE(f.lecteurs.listCount(), 1);
    EXPECT_EQ(f.lecteurs.list(0).substr(0, 2), "c:");
    int clics = 0;
    f.lecteurs.onClick = [&] { ++clics; };
    // True means the drive was accepted, not that the choice moved: the entry is the same, so
    // Click stays silent.
    EXPECT_TRUE(f.lecteurs.setDrive("C:\\"));
    EXPECT_EQ(clics, 0); // already chosen
    EXPECT_FALSE(f.lecteurs.setDrive("?"));
    EXPECT_EQ(f.lecteurs.drive().substr(0, 2), "c:");
}

TEST(ListesFichiers, FolderListShowsParentsAndSubfolders)
{
    Parcours f;
    const std::string racine = arbre();
    int changements = 0, clics = 0;
    f.dossiers.onChange = [&] { ++changements; };
    f.dossiers.onClick = [&] { ++clics; };
    ASSERT_TRUE(f.dossiers.setPath(racine));
    EXPECT_EQ(changements, 1);
    EXPECT_TRUE(chemins::versLocal(f.dossiers.path()) == chemins::versLocal(racine));
    EXPECT_EQ(f.dossiers.listCount(), 2); // hidden folders left out
    EXPECT_EQ(chemins::nomFichier(f.dossiers.list(0)), "alpha");
    EXPECT_EQ(chemins::nomFichier(f.dossiers.list(1)), "Beta");
    // Negative indexes climb from the open folder: -1 is the folder itself, -2 its parent, while
    // sub-folders count from 0.
    EXPECT_EQ(f.dossiers.list(-1), f.dossiers.path());
    EXPECT_EQ(f.dossiers.list(-2), chemins::dossierParent(f.dossiers.path()));
    EXPECT_EQ(f.dossiers.listIndex(), -1);
    f.dossiers.setListIndex(1);
    EXPECT_EQ(clics, 1);
    // Refused before chemin_ is touched, so the path stays and no event is raised.
    EXPECT_FALSE(f.dossiers.setPath(racine + "\\absent"));
    EXPECT_EQ(changements, 1);
    ASSERT_TRUE(f.dossiers.setPath(racine + "\\ALPHA")); // without regard to case
    EXPECT_EQ(changements, 2);
    EXPECT_EQ(f.dossiers.listCount(), 1);
}

TEST(ListesFichiers, FileListFiltersByPattern)
{
    Parcours f;
    const std::string racine = arbre();
    int chemins = 0, motifs = 0;
    f.fichiers.onPathChange = [&] { ++chemins; };
    f.fichiers.onPatternChange = [&] { ++motifs; };
    ASSERT_TRUE(f.fichiers.setPath(racine));
    EXPECT_EQ(chemins, 1);
    EXPECT_EQ(f.fichiers.listCount(), 3);
    f.fichiers.setPattern("*.txt");
    EXPECT_EQ(motifs, 1);
    ASSERT_EQ(f.fichiers.listCount(), 2);
    EXPECT_EQ(f.fichiers.list(0), "A.TXT");
    EXPECT_EQ(f.fichiers.list(1), "b.txt");
    // A semicolon separates patterns, and a file is taken when it matches one of them: c.bmp by
    // the first, A.TXT and b.txt by the second.
    f.fichiers.setPattern("*.bmp;*.TXT");
    EXPECT_EQ(f.fichiers.listCount(), 3);
    EXPECT_EQ(f.fichiers.fileName(), "");
    f.fichiers.setListIndex(2);
    EXPECT_EQ(f.fichiers.fileName(), "c.bmp");
}

// A choice in the widget raises Click once per change of entry; the box
// refilling itself raises none, and code choosing the same entry none.
TEST(ListesFichiers, UserChoiceRaisesClickOncePerChange)
{
    Parcours f;
    const std::string racine = arbre();
    ASSERT_TRUE(f.dossiers.setPath(racine));
    ASSERT_TRUE(f.fichiers.setPath(racine));
    int clicsDossiers = 0, clicsFichiers = 0, clicsLecteurs = 0;
    f.dossiers.onClick = [&] { ++clicsDossiers; };
    f.fichiers.onClick = [&] { ++clicsFichiers; };
    f.lecteurs.onClick = [&] { ++clicsLecteurs; };

    auto* fichiers = qobject_cast<QListWidget*>(f.fichiers.widgetQt());
    ASSERT_NE(fichiers, nullptr);
    // Moving the widget's row acts as the user would: currentRowChanged reaches choixWidget with
    // silence_ at 0, so Click goes out.
    fichiers->setCurrentRow(2);
    EXPECT_EQ(clicsFichiers, 1);
    EXPECT_EQ(f.fichiers.fileName(), "c.bmp");
    f.fichiers.setListIndex(2);
    EXPECT_EQ(clicsFichiers, 1);
    f.fichiers.refresh();
    EXPECT_EQ(clicsFichiers, 1);
    // The refill forgets the choice without a Click, so choosing row 2 again would raise one.
    EXPECT_EQ(f.fichiers.listIndex(), -1);

    // The last row of the folder list is its last sub-folder.
    auto* dossiers = qobject_cast<QListWidget*>(f.dossiers.widgetQt());
    ASSERT_NE(dossiers, nullptr);
    dossiers->setCurrentRow(dossiers->count() - 1);
    EXPECT_EQ(clicsDossiers, 1);
    // Rows and indexes differ in this list, which also shows the parents: ligneVersIndex turns the
    // last row into 1, the second of two sub-folders.
    EXPECT_EQ(f.dossiers.listIndex(), 1);
    f.dossiers.refresh();
    EXPECT_EQ(clicsDossiers, 1);
    EXPECT_EQ(f.dossiers.listIndex(), -1);

    auto* lecteurs = qobject_cast<QComboBox*>(f.lecteurs.widgetQt());
    ASSERT_NE(lecteurs, nullptr);
    // The user picking the drive already chosen clicks too (its folder
    // list goes back to the root); code setting it again does not.
    f.lecteurs.setListIndex(f.lecteurs.listIndex());
    EXPECT_EQ(clicsLecteurs, 0);
    // Qt emits activated only for a user's pick, not for a change made by code, so it is emitted
    // by hand with the index already chosen.
    emit lecteurs->activated(f.lecteurs.listIndex());
    EXPECT_EQ(clicsLecteurs, 1);
}
