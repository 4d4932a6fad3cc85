// Copies of found files as the finder makes them, each source and target
// looked at once: sources spelled otherwise than on the disk, folders in
// another case, what is no file, and targets that some name answers to.
#include "tools/finder/copie.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Module1;

namespace
{

// Each copy from the found file to the target folder "Cible" as spelled in
// the table: copied there under the name on its left when it is one, left
// when it is no file, put to the user when a name in the folder answers to
// it in any case (and then left).
TEST(CopieVue, EachSourceAndTargetIsFoundAsAnyPathWouldBe)
{
    const QString d = testenv::freshDir();
    for (const char* nom : {"Sources/Photo.jpg", "Sources/notes.TXT", "Sources/\xc3\xa9t\xc3\xa9.txt",
                            "Sources/dossier/dedans.txt", "Cible/Existant.txt"})
        ASSERT_TRUE(testenv::writeFile(d + "/" + QString::fromUtf8(nom), nom));
    ASSERT_TRUE(QFile::link(d + "/Sources/Photo.jpg", d + "/Sources/lien.jpg"));
    ASSERT_TRUE(QFile::link(d + "/Sources/absent", d + "/Sources/brise.jpg"));
    const std::string w = chemins::versWindows(d);
    const struct {
        const char* source; // below the tree, Windows-style
        const char* cible;  // the name in the target folder, as spelled
        const char* arrive; // the file it makes there ("" none)
        const char* contenu;
        bool question;
    } cas[] = {
        {"Sources\\Photo.jpg", "Photo.jpg", "Photo.jpg", "Sources/Photo.jpg", false},
        {"SOURCES\\photo.JPG", "Deux.jpg", "Deux.jpg", "Sources/Photo.jpg", false},
        {"sources\\NOTES.txt", "notes.txt", "notes.txt", "Sources/notes.TXT", false},
        {"Sources\\\xc9T\xc9.TXT", "\xe9t\xe9.txt", "\xc3\xa9t\xc3\xa9.txt", "Sources/\xc3\xa9t\xc3\xa9.txt",
         false},
        {"Sources\\lien.jpg", "lien.jpg", "lien.jpg", "Sources/Photo.jpg", false},
        {"Sources\\brise.jpg", "brise.jpg", "", "", false},
        {"Sources\\dossier", "dossier", "", "", false},
        {"Sources\\absent.txt", "absent.txt", "", "", false},
        {"Autres\\Photo.jpg", "Trois.jpg", "", "", false},
        {"Sources\\Photo.jpg", "EXISTANT.TXT", "", "", true},
        {"Sources\\Photo.jpg", "Existant.txt", "", "", true},
        {"Sources\\Photo.jpg", "photo.JPG", "", "", true}, // the first copy's
    };
    for (const char* cible : {"\\Cible\\", "\\cIBLE\\"}) {
        SCOPED_TRACE(cible);
        QDir(d + "/Cible").removeRecursively();
        ASSERT_TRUE(testenv::writeFile(d + "/Cible/Existant.txt", "Cible/Existant.txt"));
        std::vector<CopieFichier> copies;
        for (const auto& c : cas)
            copies.push_back({w + "\\" + c.source, w + cible + c.cible});
        std::vector<std::string> questions;
        const BilanCopie bilan = copieravecconflits(
            copies,
            [&](const std::string& destination) {
                questions.push_back(chemins::nomFichier(destination));
                return ReponseConflit{Conflit::ignorer};
            },
            [](const std::string&) { return true; });
        QStringList attendus{"Existant.txt"}, demandes;
        for (const auto& c : cas) {
            if (c.question)
                demandes << c.cible;
            if (*c.arrive == 0)
                continue;
            attendus << QString::fromUtf8(c.arrive);
            EXPECT_EQ(testenv::readFile(d + "/Cible/" + QString::fromUtf8(c.arrive)), c.contenu) << c.source;
        }
        attendus.sort();
        QStringList presents = QDir(d + "/Cible").entryList(QDir::Files | QDir::Hidden | QDir::System);
        presents.sort();
        EXPECT_EQ(presents, attendus);
        QStringList vues;
        for (const std::string& q : questions)
            vues << QString::fromStdString(q);
        EXPECT_EQ(vues, demandes);
        EXPECT_EQ(bilan.copies, 5);
        EXPECT_EQ(bilan.ignores, 7);
        EXPECT_EQ(bilan.echecs, 0);
        EXPECT_EQ(testenv::readFile(d + "/Cible/Existant.txt"), "Cible/Existant.txt");
    }
}

// A batch from more folders than it holds open copies the files of those it
// does not hold as it copies the others.
TEST(CopieVue, FilesOfMoreFoldersThanTheBatchHoldsAreCopiedAsTheOthers)
{
    const QString d = testenv::freshDir();
    const std::string w = chemins::versWindows(d);
    std::vector<CopieFichier> copies;
    for (int k = 0; k < 300; ++k) {
        const QString n = QString::number(k);
        ASSERT_TRUE(testenv::writeFile(d + "/d" + n + "/f.txt", n.toUtf8()));
        copies.push_back(
            {w + "\\d" + n.toStdString() + "\\f.txt", w + "\\Cible\\f" + n.toStdString() + ".txt"});
    }
    ASSERT_TRUE(QDir(d).mkpath("Cible"));
    const BilanCopie bilan = copieravecconflits(
        copies, [](const std::string&) { return ReponseConflit{Conflit::ignorer}; },
        [](const std::string&) { return true; });
    EXPECT_EQ(bilan.copies, 300);
    EXPECT_EQ(bilan.echecs, 0);
    EXPECT_EQ(bilan.ignores, 0);
    for (int k = 0; k < 300; ++k) {
        const QString n = QString::number(k);
        EXPECT_EQ(testenv::readFile(d + "/Cible/f" + n + ".txt"), n.toUtf8()) << k;
    }
}

} // namespace
