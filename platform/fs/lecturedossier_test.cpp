#include "platform/fs/lecturedossier.h"

#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

namespace
{

using fichiers::LectureDossier;

struct Genres {
    unsigned char genre, cible;
    bool operator==(const Genres&) const = default;
};

// Every entry read, by its name.
std::map<std::string, Genres> parNom(const LectureDossier& l)
{
    std::map<std::string, Genres> r;
    for (const LectureDossier::Entree& e : l.entrees()) {
        EXPECT_EQ(std::string(l.nomC(e)), std::string(l.nom(e)));
        EXPECT_TRUE(r.emplace(std::string(l.nom(e)), Genres{e.genre, e.cible}).second) << l.nom(e);
    }
    return r;
}

// A folder holding one of each kind an entry can be.
struct Melange {
    QString base = testenv::freshDir();
    QByteArray local = QFile::encodeName(base);
    Melange()
    {
        testenv::writeFile(base + "/fichier.txt", "x");
        testenv::writeFile(base + "/.cache", "x");
        QDir().mkpath(base + "/sous");
        QDir().mkpath(base + "/.cachee");
        EXPECT_TRUE(QFile::link(base + "/fichier.txt", base + "/vers-fichier"));
        EXPECT_TRUE(QFile::link(base + "/sous", base + "/vers-sous"));
        EXPECT_TRUE(QFile::link(base + "/rien", base + "/casse"));
        EXPECT_EQ(::mkfifo((local + "/tube").constData(), 0600), 0);
        // A name that is no UTF-8: its bytes as they are.
        const int fd = ::open((local + "/\xE9t\xE9").constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        EXPECT_GE(fd, 0);
        ::close(fd);
    }
    // Qt's clean-up of the test's folder cannot name it.
    ~Melange() { ::unlink((local + "/\xE9t\xE9").constData()); }
};

TEST(LectureDossier, EachEntryWithItsKindAndWhatALinkLeadsTo)
{
    const Melange m;
    const struct Cas {
        LectureDossier::Options options;
        std::map<std::string, Genres> attendu;
    } cas[] = {
        {{.caches = true, .genres = true, .liens = true},
         {{"fichier.txt", {DT_REG, DT_REG}},
          {".cache", {DT_REG, DT_REG}},
          {"sous", {DT_DIR, DT_DIR}},
          {".cachee", {DT_DIR, DT_DIR}},
          {"vers-fichier", {DT_LNK, DT_REG}},
          {"vers-sous", {DT_LNK, DT_DIR}},
          {"casse", {DT_LNK, DT_UNKNOWN}},
          {"tube", {DT_FIFO, DT_FIFO}},
          {"\xE9t\xE9", {DT_REG, DT_REG}}}},
        // Links not followed: each is a link, whatever it leads to.
        {{.caches = false, .genres = true, .liens = false},
         {{"fichier.txt", {DT_REG, DT_REG}},
          {"sous", {DT_DIR, DT_DIR}},
          {"vers-fichier", {DT_LNK, DT_LNK}},
          {"vers-sous", {DT_LNK, DT_LNK}},
          {"casse", {DT_LNK, DT_LNK}},
          {"tube", {DT_FIFO, DT_FIFO}},
          {"\xE9t\xE9", {DT_REG, DT_REG}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.options.caches);
        LectureDossier l;
        ASSERT_TRUE(l.lire(m.local.constData(), c.options));
        EXPECT_EQ(parNom(l), c.attendu);
        // The same read from the open folder.
        const int fd = ::open(m.local.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        LectureDossier parFd;
        ASSERT_TRUE(parFd.lire(fd, c.options));
        EXPECT_EQ(parNom(parFd), c.attendu);
        ::close(fd);
    }
}

// More names than one buffer of the system's records holds: each comes
// once, and a reader used again holds only the new folder's.
TEST(LectureDossier, AFolderOfManyNamesThenAnotherWithTheSameReader)
{
    const QString base = testenv::freshDir();
    QDir().mkpath(base + "/grand");
    QDir().mkpath(base + "/petit");
    std::map<std::string, Genres> attendu;
    for (int i = 0; i < 3000; ++i) {
        const QString nom = QString("un nom assez long pour remplir le tampon %1.txt").arg(i);
        testenv::writeFile(base + "/grand/" + nom, "");
        attendu[nom.toStdString()] = {DT_REG, DT_REG};
    }
    testenv::writeFile(base + "/petit/seul", "");
    LectureDossier l;
    ASSERT_TRUE(l.lire(QFile::encodeName(base + "/grand").constData(), {}));
    EXPECT_EQ(parNom(l), attendu);
    ASSERT_TRUE(l.lire(QFile::encodeName(base + "/petit").constData(), {}));
    EXPECT_EQ(parNom(l), (std::map<std::string, Genres>{{"seul", {DT_REG, DT_REG}}}));
    // A folder that cannot be read leaves nothing of the one before.
    EXPECT_FALSE(l.lire(QFile::encodeName(base + "/absent").constData(), {}));
    EXPECT_TRUE(l.entrees().empty());
}

// An open folder is read from its start wherever it stands, and its own
// position is left where it was.
TEST(LectureDossier, AnOpenFolderReadWholeAndItsPositionKept)
{
    const Melange m;
    const int fd = ::open(m.local.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    LectureDossier tout;
    ASSERT_TRUE(tout.lire(fd, {}));
    const std::size_t n = tout.entrees().size();
    // Its position moved past its first records by a read of its own.
    alignas(8) char peu[64];
    ASSERT_GT(::getdents64(fd, peu, sizeof peu), 0);
    const off_t ou = ::lseek(fd, 0, SEEK_CUR);
    ASSERT_GT(ou, 0);
    LectureDossier encore;
    ASSERT_TRUE(encore.lire(fd, {}));
    EXPECT_EQ(encore.entrees().size(), n);
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), ou);
    ::close(fd);
}

TEST(LectureDossier, WhatIsNoFolderIsRefused)
{
    const Melange m;
    LectureDossier l;
    for (const QByteArray& chemin : {m.local + "/fichier.txt", m.local + "/absent", QByteArray()}) {
        SCOPED_TRACE(chemin.constData());
        EXPECT_FALSE(l.lire(chemin.constData(), {}));
        EXPECT_TRUE(l.entrees().empty());
    }
    EXPECT_FALSE(l.lire(-1, {}));
    const int fd = ::open((m.local + "/fichier.txt").constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_FALSE(l.lire(fd, {}));
    EXPECT_TRUE(l.entrees().empty());
    ::close(fd);
}

} // namespace
