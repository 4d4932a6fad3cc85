// videdossier, supprimearbre and operationfichiers on temporary trees.
#include "common/dossiers.h"
#include "common/operationfichiers.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <optional>

namespace
{

using testenv::readFile;
using testenv::writeFile;

bool existe(const QString& p)
{
    const QFileInfo i(p);
    return i.exists() || i.isSymLink();
}

void lectureSeule(const QString& p, bool dossier)
{
    QFile::Permissions perm = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (dossier)
        perm |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile::setPermissions(p, perm);
}

std::string win(const QString& local)
{
    return chemins::versWindows(local);
}

class CommonDossiers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        racine = testenv::freshDir() + "/arbre";
        dehors = testenv::freshDir();
        writeFile(racine + "/a.txt", "a");
        writeFile(racine + "/.cache", "c");
        writeFile(racine + "/sous/b.txt", "b");
        writeFile(racine + "/sous/profond/c.txt", "c");
        writeFile(racine + QString::fromUtf8("/sous/日本.txt"), "j"); // a name outside Windows-1252
        writeFile(racine + "/protege.txt", "p");
        lectureSeule(racine + "/protege.txt", false);
        writeFile(racine + "/fige/d.txt", "d");
        lectureSeule(racine + "/fige", true);
        writeFile(dehors + "/garde.txt", "g");
        QFile::link(dehors, racine + "/lien-dehors");
        QFile::link(racine, racine + "/sous/lien-boucle");
        QFile::link(racine + "/absent", racine + "/lien-casse");
    }
    void TearDown() override
    {
        // Give write access back so that the temporary folders can go.
        for (const QString& d : {racine + "/fige", racine})
            QFile::setPermissions(d, QFile::permissions(d) | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString racine;
    QString dehors;
};

TEST_F(CommonDossiers, VidedossierLeavesReadOnlyEntriesAndTheFolder)
{
    Module1::compteurfichiers = 0;
    Module1::videdossier(win(racine));

    EXPECT_TRUE(QFileInfo(racine).isDir());
    EXPECT_TRUE(existe(racine + "/protege.txt"));
    EXPECT_TRUE(existe(racine + "/fige"));
    for (const char* parti : {"/a.txt", "/.cache", "/sous", "/lien-dehors", "/lien-casse"})
        EXPECT_FALSE(existe(racine + parti)) << parti;
    // a, .cache, b, c, 日本 and three links (the loop link inside "sous")
    // at least; the file of the read-only folder only where rights allow.
    EXPECT_GE(Module1::compteurfichiers, 8);
    EXPECT_EQ(readFile(dehors + "/garde.txt"), "g");
}

TEST_F(CommonDossiers, SupprimearbreDeletesEverythingAndEnds)
{
    EXPECT_EQ(Module1::supprimearbre(win(racine)), -1);
    EXPECT_EQ(readFile(dehors + "/garde.txt"), "g"); // links are not followed
    EXPECT_FALSE(existe(racine));
}

TEST_F(CommonDossiers, SupprimearbreEndsOnWhatItCannotDelete)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "rights are not enforced for root";
    // A folder whose own folder is read-only cannot be removed.
    writeFile(racine + "/bloque/x/y.txt", "y");
    lectureSeule(racine + "/bloque/x", true);
    lectureSeule(racine + "/bloque", true);
    Module1::supprimearbre(win(racine + "/bloque/x"));
    EXPECT_TRUE(existe(racine + "/bloque/x"));
    QFile::setPermissions(racine + "/bloque", QFile::permissions(racine) | QFileDevice::WriteOwner);
}

TEST_F(CommonDossiers, SupprimearbreOfMissingFolderOrLink)
{
    EXPECT_EQ(Module1::supprimearbre(win(racine + "/absent")), -1);
    EXPECT_EQ(Module1::supprimearbre(win(racine + "/lien-dehors")), -1);
    EXPECT_FALSE(existe(racine + "/lien-dehors"));
    EXPECT_EQ(readFile(dehors + "/garde.txt"), "g");
    EXPECT_EQ(Module1::supprimearbre(""), -1);
}

class CommonOperations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base = testenv::freshDir();
        writeFile(base + "/src/un.txt", "1");
        writeFile(base + "/src/sous/deux.txt", "2");
        writeFile(base + "/fichier.txt", "f");
    }
    QString base;
};

TEST_F(CommonOperations, CopyFolderToNewPathMakesACopy)
{
    Module1::operationfichiers(win(base + "/src"), win(base + "/copie"), Module1::operationcopier);
    EXPECT_EQ(readFile(base + "/copie/un.txt"), "1");
    EXPECT_EQ(readFile(base + "/copie/sous/deux.txt"), "2");
    EXPECT_EQ(readFile(base + "/src/un.txt"), "1");
}

TEST_F(CommonOperations, CopyOntoExistingFolderPutsItInside)
{
    QDir().mkpath(base + "/cible");
    const std::string source = win(base + "/src");
    const std::string cible = win(base + "/cible");
    Module1::operationfichiers(source, cible, Module1::operationcopier);
    EXPECT_EQ(readFile(base + "/cible/src/sous/deux.txt"), "2");
    // The caller's texts come back as they were.
    EXPECT_EQ(source, win(base + "/src"));
    EXPECT_EQ(cible, win(base + "/cible"));

    // Copying again merges and replaces the files.
    writeFile(base + "/src/un.txt", "1 bis");
    Module1::operationfichiers(source, cible, Module1::operationcopier);
    EXPECT_EQ(readFile(base + "/cible/src/un.txt"), "1 bis");
    EXPECT_EQ(QDir(base + "/cible/src").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"sous", "un.txt"}));
}

TEST_F(CommonOperations, CopyFileToFileOrIntoFolder)
{
    writeFile(base + "/existant.txt", "ancien");
    Module1::operationfichiers(win(base + "/fichier.txt"), win(base + "/existant.txt"),
                               Module1::operationcopier);
    EXPECT_EQ(readFile(base + "/existant.txt"), "f");
    Module1::operationfichiers(win(base + "/fichier.txt"), win(base + "/src"), Module1::operationcopier);
    EXPECT_EQ(readFile(base + "/src/fichier.txt"), "f");
}

TEST_F(CommonOperations, FolderIsNeverCopiedIntoItself)
{
    Module1::operationfichiers(win(base + "/src"), win(base + "/src/sous"), Module1::operationcopier);
    EXPECT_FALSE(existe(base + "/src/sous/src"));
    Module1::operationfichiers(win(base + "/src"), win(base + "/src/sous"), Module1::operationdeplacer);
    EXPECT_TRUE(existe(base + "/src/un.txt"));
}

TEST_F(CommonOperations, MoveRenamesOrPutsInside)
{
    QDir().mkpath(base + "/cible");
    Module1::operationfichiers(win(base + "/src"), win(base + "/cible"), Module1::operationdeplacer);
    EXPECT_FALSE(existe(base + "/src"));
    EXPECT_EQ(readFile(base + "/cible/src/sous/deux.txt"), "2");
    Module1::operationfichiers(win(base + "/fichier.txt"), win(base + "/nouveau.txt"),
                               Module1::operationdeplacer);
    EXPECT_FALSE(existe(base + "/fichier.txt"));
    EXPECT_EQ(readFile(base + "/nouveau.txt"), "f");
}

TEST_F(CommonOperations, DeleteRemovesFilesAndTrees)
{
    Module1::operationfichiers(win(base + "/src"), "", Module1::operationsupprimer);
    Module1::operationfichiers(win(base + "/fichier.txt"), "", Module1::operationsupprimer);
    EXPECT_FALSE(existe(base + "/src"));
    EXPECT_FALSE(existe(base + "/fichier.txt"));
}

TEST_F(CommonOperations, MissingSourceOrUnknownCodeDoNothing)
{
    Module1::operationfichiers(win(base + "/absent"), win(base + "/copie"), Module1::operationcopier);
    Module1::operationfichiers(win(base + "/src"), win(base + "/copie"), 9);
    EXPECT_FALSE(existe(base + "/copie"));
}

TEST_F(CommonOperations, RenameRefusesToReplace)
{
    writeFile(base + "/autre.txt", "a");
    ASSERT_TRUE(QFile::link(base + "/nulle-part", base + "/lien"));
    struct Cas {
        QString ancien, nouveau;
        int32_t attendu;
    };
    const Cas cas[] = {
        {"/fichier.txt", "/autre.txt", Module1::renommageexistant},
        {"/fichier.txt", "/AUTRE.TXT", Module1::renommageexistant}, // same name in another case
        {"/fichier.txt", "/src", Module1::renommageexistant},
        {"/fichier.txt", "/lien", Module1::renommageexistant}, // a link leading nowhere
        {"/fichier.txt", "/LIEN", Module1::renommageexistant},
        {"/absent.txt", "/x.txt", Module1::renommageintrouvable},
        {"/fichier.txt", "/absent/x.txt", Module1::renommagedossierabsent},
        {"/fichier.txt", "/autre.txt/x.txt", Module1::renommagedossierabsent}, // a file, no folder
    };
    // Alone, then within a batch of names, then with the batch's folder
    // kept too (as the finder renames many).
    for (int tour = 0; tour < 3; ++tour) {
        std::optional<chemins::NomsEnLot> lot;
        if (tour >= 1)
            lot.emplace();
        Module1::DossierDeLot dossier;
        for (const Cas& c : cas)
            EXPECT_EQ(tour == 2
                          ? Module1::renommefichier(win(base + c.ancien), win(base + c.nouveau), dossier)
                          : Module1::renommefichier(win(base + c.ancien), win(base + c.nouveau)),
                      c.attendu)
                << tour << " " << c.ancien.toStdString() << " -> " << c.nouveau.toStdString();
    }
    EXPECT_EQ(readFile(base + "/autre.txt"), "a");
    EXPECT_EQ(readFile(base + "/fichier.txt"), "f");
    EXPECT_TRUE(QFileInfo(base + "/lien").isSymLink());
}

// A batch's renames answered from its reading of the folder: what
// changed behind its back is told by the rename itself (an entry gone, a
// name taken, never replaced), and a name spelled in another case finds
// its entry as alone.
TEST_F(CommonOperations, ABatchOfRenamesLearnsFromTheRenameWhatItsReadingMissed)
{
    for (const char* nom : {"/a.txt", "/b.txt", "/c.txt"})
        writeFile(base + nom, nom + 1);
    chemins::NomsEnLot noms;
    Module1::DossierDeLot lot;
    EXPECT_EQ(Module1::renommefichier(win(base + "/a.txt"), win(base + "/1.txt"), lot), 0);
    ASSERT_TRUE(QFile::remove(base + "/b.txt"));
    writeFile(base + "/2.txt", "deux");
    const struct {
        const char *ancien, *nouveau;
        int32_t attendu;
    } cas[] = {
        {"/b.txt", "/3.txt", Module1::renommageintrouvable},
        {"/c.txt", "/2.txt", Module1::renommageexistant},
        {"/C.TXT", "/4.txt", 0},
        {"/4.txt", "/1.TXT", Module1::renommageexistant},
        {"/4.txt", "/4.txt", 0},
        {"/4.txt", "/5.txt", 0},
        {"/5.txt", "/src", Module1::renommageexistant},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Module1::renommefichier(win(base + c.ancien), win(base + c.nouveau), lot), c.attendu)
            << c.ancien << " -> " << c.nouveau;
    EXPECT_EQ(readFile(base + "/2.txt"), "deux");
    EXPECT_EQ(readFile(base + "/1.txt"), "a.txt");
    EXPECT_EQ(readFile(base + "/5.txt"), "c.txt");
    QStringList restent = QDir(base).entryList(QDir::Files);
    restent.sort();
    EXPECT_EQ(restent, (QStringList{"1.txt", "2.txt", "5.txt", "fichier.txt"}));
}

TEST_F(CommonOperations, RenameFilesFoldersAndCase)
{
    EXPECT_EQ(Module1::renommefichier(win(base + "/fichier.txt"), win(base) + "\\Note \xE9t\xE9.txt"), 0);
    EXPECT_EQ(readFile(base + QString::fromUtf8("/Note été.txt")), "f");
    EXPECT_EQ(Module1::renommefichier(win(base + "/src"), win(base + "/Dossier")), 0);
    EXPECT_EQ(readFile(base + "/Dossier/un.txt"), "1");
    // A change of case alone renames the same entry.
    EXPECT_EQ(Module1::renommefichier(win(base + "/Dossier"), win(base + "/dossier")), 0);
    EXPECT_EQ(QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"dossier"});
    // Through operationfichiers, code 4.
    Module1::operationfichiers(win(base + "/dossier"), win(base + "/final"), Module1::operationrenommer);
    EXPECT_TRUE(QFileInfo(base + "/final").isDir());
}

} // namespace
