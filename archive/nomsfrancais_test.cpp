// The archive libraries open archives named as French users name them, in
// folders of such names, and put their files in such folders: a RAR archive
// read through libarchive, a zip archive written through libzip and read
// back.
#include "archive/cgzipfiles.h"
#include "archive/clszip_unzip.h"
#include "archive/rar.h"
#include "platform/fs/chemins.h"
#include "tests/support/nomsfrancais.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QFile>

namespace
{

} // namespace

// The same stored archive is copied under each name, so only the path differs between rounds and a
// failure points to the name printed with it.
TEST(NomsFrancais, RarArchivesAreReadAndExtracted)
{
    const QString racine = testenv::freshDir();
    for (const testenv::NomFrancais& n : testenv::nomsfrancais()) {
        const QString rar = testenv::cheminfrancais(racine, n, ".rar");
        // A failed copy ends the whole test, since nothing after it could work; the EXPECT checks
        // let the remaining names run.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARVO_TESTDATA "/stocke.rar"), rar));
        std::vector<archiverar::EntreeRar> entrees;
        EXPECT_TRUE(archiverar::lister(chemins::versWindows(rar), entrees)) << rar.toStdString();
        EXPECT_FALSE(entrees.empty()) << rar.toStdString();
        const QString cible = testenv::cheminfrancais(racine, n, " extrait");
        // -1 is the result expected of a complete extraction; reading the extracted file back then
        // confirms its contents.
        EXPECT_EQ(Module1::extrairerar(chemins::versWindows(rar), chemins::versWindows(cible), ""), -1)
            << rar.toStdString();
        EXPECT_EQ(testenv::readFile(cible + "/racine.txt"), "racine\r\n") << cible.toStdString();
    }
}

// The name under test appears in the source folder, the file inside it, the archive and the target
// folder, so both the paths on disk and the entry name stored in the zip are exercised.
TEST(NomsFrancais, ZipArchivesAreWrittenAndReadBack)
{
    const QString racine = testenv::freshDir();
    for (const testenv::NomFrancais& n : testenv::nomsfrancais()) {
        const QString source = testenv::cheminfrancais(racine, n, " source");
        // The file contains its own name in UTF-8, so contents that ended up under another name
        // would show in the last comparison.
        ASSERT_TRUE(testenv::writeFile(source + "/" + n.fichier + ".txt", n.fichier.toUtf8()));
        const QString zip = testenv::cheminfrancais(racine, n, ".zip");
        CGZipFiles z;
        z.RootDirectory(chemins::versWindows(source));
        z.ZipFileName(chemins::versWindows(zip));
        z.RecurseFolders(true);
        // The pattern must find the file by itself; 0 is the result expected when adding succeeds.
        ASSERT_EQ(z.AddFile("*.*"), 0u);
        EXPECT_EQ(z.MakeZipFile(), 0) << zip.toStdString();
        clsZip_UnZip lecteur;
        ASSERT_TRUE(lecteur.ZipOpen(chemins::versWindows(zip))) << zip.toStdString();
        const QString cible = testenv::cheminfrancais(racine, n, " relu");
        EXPECT_TRUE(lecteur.ExtractAllFiles(chemins::versWindows(cible), true, true)) << cible.toStdString();
        lecteur.ZipClose();
        EXPECT_EQ(testenv::readFile(cible + "/" + n.fichier + ".txt"), n.fichier.toUtf8())
            << cible.toStdString();
    }
}
