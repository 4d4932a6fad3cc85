#include "archive/libzip_charge.h"

#include "archive/cgzipfiles.h"
#include "archive/clszip_unzip.h"
#include "platform/fs/chemins.h"
#include "tests/support/chargee.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QFile>

namespace
{

// Read before main, so before any test of this program wrote an archive.
const bool libzipAuDepart = testenv::bibliothequeChargee("libzip");

} // namespace

// A program that never writes a zip archive does not map libzip (nor the
// libcrypto it brings); the first archive written loads it, and the archive
// reads back (through the reader of zip_format.h, which needs no libzip).
TEST(LibzipCharge, LibzipIsLoadedAtTheFirstArchiveWritten)
{
    EXPECT_FALSE(libzipAuDepart);
    const QString racine = testenv::freshDir();
    testenv::writeFile(racine + "/note.txt", "bonjour\n");
    CGZipFiles z;
    z.RootDirectory(chemins::versWindows(racine));
    z.ZipFileName("essai.zip");
    ASSERT_EQ(z.AddFile("note.txt"), 0u);
    ASSERT_EQ(z.MakeZipFile(), 0);
    EXPECT_TRUE(testenv::bibliothequeChargee("libzip"));

    clsZip_UnZip lecteur;
    ASSERT_TRUE(lecteur.ZipOpen(chemins::versWindows(racine + "/essai.zip")));
    const QString cible = testenv::freshDir();
    ASSERT_TRUE(lecteur.ExtractAllFiles(chemins::versWindows(cible), true, false));
    QFile note(cible + "/note.txt");
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    EXPECT_EQ(note.readAll(), "bonjour\n");
}
