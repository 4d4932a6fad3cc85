#include "platform/fs/cheminlocal.h"

#include "platform/text/cp1252.h"
#include "tests/support/nomsfrancais.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

// What a library is handed for our paths: the bytes the file system spells
// the real file with (found without regard to case, as our paths are), or
// its file URL; nothing for a path that names nothing.
TEST(CheminLocal, LibrariesGetTheRealPathInUtf8)
{
    const QString racine = testenv::freshDir();
    for (const testenv::NomFrancais& n : testenv::nomsfrancais()) {
        const QString reel = testenv::cheminfrancais(racine, n, ".txt");
        ASSERT_TRUE(testenv::writeFile(reel, "x"));
        // Written in capitals, as a script may spell it.
        const std::string windows =
            chemins::versWindows(racine) + "\\" +
            cp1252::upper(cp1252::fromUnicode(QString(n.dossier).replace('/', '\\'))) + "\\" +
            cp1252::upper(cp1252::fromUnicode(n.fichier)) + ".TXT";
        const std::string octets = chemins::octetslocaux(windows);
        EXPECT_EQ(octets, reel.toUtf8().toStdString());
        const int fd = ::open(octets.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd, 0) << octets;
        if (fd >= 0)
            ::close(fd);
        const QUrl url = chemins::urllocale(windows);
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(url.toLocalFile(), reel);
        EXPECT_EQ(
            chemins::urldossier(chemins::versWindows(testenv::cheminfrancais(racine, n, ""))).toLocalFile(),
            testenv::cheminfrancais(racine, n, "") + "/");
    }
    EXPECT_EQ(chemins::octetslocaux(std::string_view()), "");
    EXPECT_TRUE(chemins::urllocale("").isEmpty());
    EXPECT_TRUE(chemins::urllocale("\\\\serveur\\partage\\a.txt").isEmpty());
}
