// The drive, folder and file lists on the real window: links between them
// (held as numbers, up to the highest existing list plus one), the window's
// following of a picked drive, patterns and the names of the folder scans,
// folder names and parents, and drives from a fixture mount table.
#include <QDir>

#include "platform/forms/combobox.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/listbox.h"
#include "platform/fs/chemins.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/gadgets/listes/fichiers_listes.h"
#include "script/runwindow/evenements.h"
#include "start/genres.h"
#include "tests/support/testenv.h"

namespace
{

using namespace Vexo;

class Fichiers : public essaisgadgets::Fixture
{
protected:
    template <class T> T* element(int genre, int n) { return f.element<T>(genre, n); }
    std::string tag(int genre, int n)
    {
        forms::Control* c = f.tableau(genre)->membre(n);
        return c ? c->tag() : "<aucun>";
    }
    // A folder with files of several kinds, a hidden file and two folders
    // (one hidden); its Windows-style path.
    static std::string dossier()
    {
        const QString d = testenv::freshDir();
        for (const char* nom : {"notes.txt", "Readme.TXT", "photo.bmp", "lettre.t1t", ".cache.txt", "sans"})
            testenv::writeFile(d + "/" + nom, "x");
        QDir(d).mkpath("Romans");
        QDir(d).mkpath(".secret");
        return chemins::versWindows(d);
    }
    static std::vector<std::string> items(forms::ComboBox* c)
    {
        std::vector<std::string> v;
        for (int i = 0; c && i < c->listCount(); ++i)
            v.push_back(c->list(i));
        return v;
    }
};

// The link is the number before the tag's first ":": R and Q take any value
// up to the highest existing list of the next kind plus one (the seventeen
// file lists of the start included); I keeps it, A resets it.
TEST_F(Fichiers, LinksAreNumbersUpToTheHighestExistingListPlusOne)
{
    struct {
        const char* enonces;
        int genre;
        const char* tag;
    } cas[] = {
        {"DRIVELISTBOX(R, 0, 1, 0)", 39, "0:20:1"},
        {"DRIVELISTBOX(R, 0, 1, 1)", 39, "1:20:1"},
        {"DRIVELISTBOX(R, 0, 1, 2)", 39, "2:20:1"}, // folder list 1 is the highest: 1 + 1
        {"DRIVELISTBOX(R, 0, 1, 12)", 39, "2:20:1"},
        {"DIRLISTBOX(A, 0, 11, 0, 0, 10, 10, Arial, 9, 1, 0, 0, 0, 0)\nDRIVELISTBOX(R, 0, 1, 12)", 39,
         "12:20:1"},
        {"DIRLISTBOX(A, 0, 11, 0, 0, 10, 10, Arial, 9, 1, 0, 0, 0, 0)\nDRIVELISTBOX(R, 0, 1, 13)", 39,
         "12:20:1"},
        {"DRIVELISTBOX(R, 0, 1, -2)", 39, "0:20:1"},
        {"DRIVELISTBOX(R, 0, 1, 2)\nDRIVELISTBOX(I, 0, 1, 30, 4)", 39, "2:30:4"},
        {"DRIVELISTBOX(R, 0, 1, 2)\nDRIVELISTBOX(A, 0, 1, 0, 0, 50, Arial, 9, 1, 0, 0, 20, 1)", 39, "0:20:1"},
        {"DIRLISTBOX(Q, 0, 1, 12)", 41, "12:20:1"},
        {"DIRLISTBOX(Q, 0, 1, 17)", 41, "17:20:1"}, // file lists 0..16 exist from the start
        {"DIRLISTBOX(Q, 0, 1, 18)", 41, "17:20:1"},
        {"FILELISTBOX(D, 0, 20, 0)\nDIRLISTBOX(Q, 0, 1, 21)", 41, "21:20:1"},
        {"DIRLISTBOX(Q, 0, 1, 10)\nDIRLISTBOX(I, 0, 1, 40, 2)", 41, "10:40:2"},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(lancer("DRIVELISTBOX(A, 0, 1, 0, 0, 50, Arial, 9, 1, 0, 0, 20, 1)\n"
                           "DIRLISTBOX(A, 0, 1, 0, 30, 50, 50, Arial, 9, 1, 0, 0, 20, 1)\n" +
                           std::string(c.enonces) + "\n"));
        EXPECT_EQ(tag(c.genre, 1), c.tag) << c.enonces;
        f.term_Click();
    }
}

// A picked drive points the linked folder list (number 12: list 11) at the
// drive's root, and that list's linked file list (number 17: list 16) at the
// same folder; then the drive list's own tag runs.
TEST_F(Fichiers, APickedDriveIsFollowedByTheLinkedFolderAndFileLists)
{
    suivis = {"appel"};
    ASSERT_TRUE(lancer("DRIVELISTBOX(A, 1, 1, 0, 0, 50, Arial, 9, 1, 0, 0, 20, 5)\n"
                       "DIRLISTBOX(A, 1, 11, 0, 30, 50, 50, Arial, 9, 1, 0, 0, 0, 0)\n"
                       "DRIVELISTBOX(R, 1, 1, 12)\nDIRLISTBOX(Q, 1, 11, 17)\nappel = 0\n",
                       {"SUBROUTINE(5)\nappel = appel + 1\nENDSUB(A)\n"}));
    auto* dossier = element<forms::DirListBox>(Vexo::genres::dirff, 11);
    auto* fichiers = element<forms::FileListBox>(Vexo::genres::filef, 16);
    ASSERT_TRUE(dossier && fichiers);
    dossier->setPath(chemins::versWindows(QDir::tempPath()));
    evenements::cliclecteur(40, 1);
    EXPECT_EQ(dossier->path(), "C:\\");
    EXPECT_EQ(fichiers->path(), "C:\\");
    EXPECT_EQ(dernier("appel"), 1);
}

TEST_F(Fichiers, PatternsOfTheFileLists)
{
    using fichierslistes::motifliste;
    EXPECT_EQ(motifliste("txt"), "*.txt");
    EXPECT_EQ(motifliste(".txt"), "*.txt");
    EXPECT_EQ(motifliste(" *.txt "), "*.txt");
    EXPECT_EQ(motifliste("*.*"), "*.*");
    EXPECT_EQ(motifliste("   "), "");
    ASSERT_TRUE(lancer("FILELISTBOX(V, 0, 1,bmp)\nFILELISTBOX(V, 0, 2,bmp)\nFILELISTBOX(V, 0, 2,  )\n"));
    EXPECT_EQ(element<forms::FileListBox>(Vexo::genres::file, 1)->pattern(), "*.bmp");
    EXPECT_EQ(element<forms::FileListBox>(Vexo::genres::file, 2)->pattern(), "*.bmp");
}

// The scans show normal files only; a plain extension comes off the names,
// a pattern with a wildcard after its first character keeps whole names.
TEST_F(Fichiers, FileScansShowProperNamesWithoutThePatternsExtension)
{
    const std::string d = dossier() + "\\";
    using V = std::vector<std::string>;
    struct {
        const char* motif;
        V noms;
    } cas[] = {
        {"", {"Lettre.t1t", "Notes.txt", "Photo.bmp", "Readme.TXT", "Sans"}},
        {"txt", {"Notes", "Readme"}},
        {".txt", {"Notes", "Readme"}},
        {"*.txt", {"Notes", "Readme"}},
        {"*..txt", {"Notes", "Readme"}},
        {"*.*", {"Lettre.t1t", "Notes.txt", "Photo.bmp", "Readme.TXT", "Sans"}},
        {"*.t?t", {"Lettre.t1t", "Notes.txt", "Readme.TXT"}},
        {"doc", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(fichierslistes::nomsfichiers(d, c.motif), c.noms) << c.motif;
    ASSERT_TRUE(lancer("COMBOBOX(A, 0, 1, 0, 0, 100, Arial, 9, 0, 0, 0, 0)\nCOMBOBOX(B, 0, 1,avant)\n"
                       "FILELISTBOX(T, 0," +
                       d + ", 7,txt)\nDIRLISTBOX(T, 1," + d + ", 0)\n"));
    EXPECT_EQ(items(element<forms::ComboBox>(Vexo::genres::combo, 1)), (V{"Notes", "Readme"}));
    EXPECT_EQ(items(element<forms::ComboBox>(Vexo::genres::fcomb, 0)), (V{"Romans"}));
}

// V gives a folder's own name (nothing on a drive root), W its parent in
// virtual form ("C:" for a folder right under the root, the root itself).
TEST_F(Fichiers, FolderNamesAndParents)
{
    const std::string profond = dossier();
    const std::string parent = chemins::dossierParent(profond);
    struct {
        std::string chemin, nom;
        double trouve;
        std::string parent;
    } cas[] = {
        {"C:\\", "", 0, "C:\\"},
        {"C:\\tmp", "tmp", 1, "C:"},
        {profond, chemins::nomFichier(profond), 1, parent},
    };
    for (const auto& c : cas) {
        suivis = {"v"};
        textessuivis = {"n$", "p$"};
        releves.clear();
        textes.clear();
        ASSERT_TRUE(lancer("DIRLISTBOX(O, 0, 1," + c.chemin +
                           ")\nDIRLISTBOX(V, 0, 1, n$, v)\nDIRLISTBOX(W, 0, 1, p$)\n"));
        EXPECT_EQ(dernierTexte("n$"), c.nom) << c.chemin;
        EXPECT_EQ(dernier("v"), c.trouve) << c.chemin;
        EXPECT_EQ(dernierTexte("p$"), c.parent) << c.chemin;
        f.term_Click();
    }
}

// The drive list holds C: and the mounted volumes of the mount table, in
// its order.
TEST_F(Fichiers, DrivesComeFromTheMountTable)
{
    static const char* const table = "/dev/sda1 / ext4 rw 0 0\n"
                                     "proc /proc proc rw 0 0\n"
                                     "/dev/sdb1 /media/ana/CLE vfat rw 0 0\n"
                                     "/dev/sr0 /media/ana/DVD iso9660 ro 0 0\n";
    const auto avant = chemins::lireTableMontages;
    chemins::lireTableMontages = [] { return std::string(table); };
    suivis = {"n", "d", "z"};
    textessuivis = {"a$", "b$", "c$"};
    const bool ouvert =
        lancer("DRIVELISTBOX(A, 0, 1, 0, 0, 80, Arial, 9, 1, 0, 0, 0, 0)\nDRIVELISTBOX(U, 0, 1, n)\n"
               "DRIVELISTBOX(V, 0, 1, 0, a$)\nDRIVELISTBOX(V, 0, 1, 1, b$)\n"
               "DRIVELISTBOX(V, 0, 1, 9, c$)\nDRIVELISTBOX(W, 0, 1,e:\\, d)\n"
               "DRIVELISTBOX(W, 0, 1,  , z)\n");
    chemins::lireTableMontages = avant;
    ASSERT_TRUE(ouvert);
    EXPECT_EQ(dernier("n"), 3);
    EXPECT_EQ(dernierTexte("a$"), "C:");
    EXPECT_EQ(dernierTexte("b$"), "D:");
    EXPECT_EQ(dernierTexte("c$"), "E:");
    EXPECT_EQ(dernier("d"), 1);
    EXPECT_EQ(dernier("z"), 0);
}

// FILELISTBOX R walks every existing list, those of the start included.
TEST_F(Fichiers, FileListSearchCoversTheListsOfTheStart)
{
    suivis = {"r1", "r2"};
    ASSERT_TRUE(
        lancer("FILELISTBOX(D, 0, 12, 1)\nFILELISTBOX(R, 0, 3, 1, r1)\nFILELISTBOX(R, 0, 13, 1, r2)\n"));
    EXPECT_EQ(dernier("r1"), 12);
    EXPECT_EQ(dernier("r2"), -1);
}

} // namespace
