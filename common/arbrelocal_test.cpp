// arbrelocal::copier on small trees: what the target holds afterwards, and
// what it keeps when an entry cannot be copied.
#include "common/arbrelocal.h"

#include "platform/fs/descripteurs.h"
#include "tests/support/limitetaille.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace
{

using testenv::readFile;
using testenv::writeFile;

mode_t mode(const QString& p)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

void chmodLocal(const QString& p, mode_t m)
{
    ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), m), 0);
}

// Every name below `dossier`, relative, hidden ones included, sorted.
QStringList tout(const QString& dossier)
{
    QStringList l;
    QDirIterator it(dossier, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        l << QDir(dossier).relativeFilePath(it.next());
    l.sort();
    return l;
}

class ArbreLocal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base = testenv::freshDir();
        src = base + "/src";
        writeFile(src + "/a.txt", "a");
        writeFile(src + "/.cache", "c");
        writeFile(src + "/vide.txt", "");
        writeFile(src + "/sous/b.txt", QByteArray(200000, 'b')); // more than one buffer
        writeFile(src + "/sous/profond/c.sh", "c");
        writeFile(src + QString::fromUtf8("/sous/été.txt"), "e");
        QDir().mkpath(src + "/creux");
        chmodLocal(src + "/a.txt", 0640);
        chmodLocal(src + "/sous/profond/c.sh", 0755);
        QFile::link(src + "/a.txt", src + "/lien");
        QFile::link(base + "/absent", src + "/sous/casse");
    }

    QString base, src;
};

TEST_F(ArbreLocal, CopiesATreeWithItsBytesPermissionsAndLinks)
{
    const QString cible = base + "/cible";
    int apres = 0;
    EXPECT_TRUE(arbrelocal::copier(src, cible, [&] { ++apres; }));

    EXPECT_EQ(tout(cible), tout(src));
    for (const char* f : {"/a.txt", "/.cache", "/vide.txt", "/sous/b.txt", "/sous/profond/c.sh"}) {
        EXPECT_EQ(readFile(cible + f), readFile(src + f)) << f;
        EXPECT_EQ(mode(cible + f), mode(src + f)) << f;
    }
    EXPECT_EQ(readFile(cible + QString::fromUtf8("/sous/été.txt")), "e");
    EXPECT_EQ(QFileInfo(cible + "/lien").symLinkTarget(), src + "/a.txt");
    EXPECT_TRUE(QFileInfo(cible + "/sous/casse").isSymLink());
    EXPECT_TRUE(QFileInfo(cible + "/creux").isDir());
    // Once after each entry of the tree.
    EXPECT_EQ(apres, tout(src).size());
}

// A new folder is made whole under a name of its own and named once every
// file in it is: nothing stands at its name while the copy goes on, and
// no name of its making stays. A folder given that name meanwhile by
// someone else gets the copy merged into it, its own files kept.
TEST_F(ArbreLocal, ANewFolderAppearsWholeAndAFolderMadeMeanwhileIsMergedInto)
{
    for (const bool intrus : {false, true}) {
        SCOPED_TRACE(intrus ? "a folder made meanwhile" : "nobody else");
        const QString cible = base + (intrus ? "/prise" : "/neuve") + "/copie";
        int apres = 0, visibles = 0;
        const bool fait = arbrelocal::copier(src, cible, [&] {
            if (QFileInfo::exists(cible))
                ++visibles;
            if (intrus && apres++ == 0)
                writeFile(cible + "/sien.txt", "sien");
        });
        EXPECT_TRUE(fait);
        if (!intrus) {
            EXPECT_EQ(visibles, 0);
        }
        QStringList attendu = tout(src);
        if (intrus)
            attendu << "sien.txt";
        attendu.sort();
        EXPECT_EQ(tout(cible), attendu);
        EXPECT_EQ(readFile(cible + "/sous/b.txt"), readFile(src + "/sous/b.txt"));
        EXPECT_EQ(mode(cible + "/sous/profond/c.sh"), mode_t(0755));
        EXPECT_EQ(QDir(QFileInfo(cible).absolutePath())
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"copie"});
        if (intrus) {
            EXPECT_EQ(readFile(cible + "/sien.txt"), "sien");
        }
    }
}

TEST_F(ArbreLocal, MergesIntoATargetReplacingFilesAndKeepingWhatItCannotReplace)
{
    const QString cible = base + "/cible";
    writeFile(cible + "/a.txt", "ancien, plus long");
    chmodLocal(cible + "/a.txt", 0600);
    writeFile(cible + "/autre.txt", "garde");
    // A folder where the source has a file, a file where it has a folder.
    writeFile(cible + "/vide.txt/dedans", "d");
    writeFile(cible + "/creux", "fichier");

    EXPECT_FALSE(arbrelocal::copier(src, cible));

    EXPECT_EQ(readFile(cible + "/a.txt"), "a");
    EXPECT_EQ(mode(cible + "/a.txt"), mode_t(0640));
    EXPECT_EQ(readFile(cible + "/autre.txt"), "garde");
    EXPECT_EQ(readFile(cible + "/vide.txt/dedans"), "d");
    EXPECT_EQ(readFile(cible + "/creux"), "fichier");
    // The rest arrived all the same, and no temporary file stays.
    EXPECT_EQ(readFile(cible + "/sous/profond/c.sh"), "c");
    for (const QString& n : tout(cible))
        EXPECT_FALSE(QFileInfo(n).fileName().startsWith(".copie-")) << n.toStdString();
}

TEST_F(ArbreLocal, AFolderBehindALinkAtTheTargetIsNotEntered)
{
    const QString dehors = testenv::freshDir();
    const QString cible = base + "/cible";
    QDir().mkpath(cible);
    QFile::link(dehors, cible + "/sous");

    EXPECT_FALSE(arbrelocal::copier(src, cible));

    EXPECT_TRUE(QFileInfo(cible + "/sous").isSymLink());
    EXPECT_TRUE(tout(dehors).isEmpty());
    EXPECT_EQ(readFile(cible + "/a.txt"), "a");
}

TEST_F(ArbreLocal, AFolderThatCannotBeReadIsCopiedEmpty)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "rights are not enforced for root";
    chmodLocal(src + "/sous/profond", 0);
    const QString cible = base + "/cible";
    const bool fait = arbrelocal::copier(src, cible);
    chmodLocal(src + "/sous/profond", 0755);

    EXPECT_TRUE(fait);
    EXPECT_TRUE(QFileInfo(cible + "/sous/profond").isDir());
    EXPECT_TRUE(tout(cible + "/sous/profond").isEmpty());
    EXPECT_EQ(readFile(cible + "/sous/b.txt"), readFile(src + "/sous/b.txt"));
}

TEST_F(ArbreLocal, OneFileReplacesItsTargetOnlyWhenComplete)
{
    writeFile(base + "/cible.txt", "ancien");
    EXPECT_TRUE(arbrelocal::copier(src + "/sous/b.txt", base + "/cible.txt"));
    EXPECT_EQ(readFile(base + "/cible.txt"), readFile(src + "/sous/b.txt"));
    // A missing source, or a folder at the target, leaves things as they are.
    EXPECT_FALSE(arbrelocal::copier(src + "/absent.txt", base + "/cible.txt"));
    EXPECT_FALSE(arbrelocal::copier(src + "/a.txt", src + "/sous"));
    EXPECT_EQ(readFile(base + "/cible.txt"), readFile(src + "/sous/b.txt"));
    EXPECT_TRUE(QFileInfo(src + "/sous").isDir());
    EXPECT_FALSE(arbrelocal::copier(src + "/a.txt", base + "/nulle/part.txt"));
    // A file whose size says 0 is read to its end.
    EXPECT_TRUE(arbrelocal::copier("/proc/self/mounts", base + "/montages"));
    EXPECT_FALSE(readFile(base + "/montages").isEmpty());
}

// Files without a name, counted (by whichever thread makes them), or
// refused as a file system without them refuses them, for the life of the
// object.
struct SansNom {
    static inline std::atomic<int> appels = 0;
    static inline bool refus = false;
    int (*avant)(int, const char*, mode_t) = fichiers::ouvrirSansNom;
    explicit SansNom(bool refuser)
    {
        appels = 0;
        refus = refuser;
        fichiers::ouvrirSansNom = [](int dossier, const char* chemin, mode_t m) {
            ++appels;
            if (refus) {
                errno = EOPNOTSUPP;
                return -1;
            }
            return ::openat(dossier, chemin, O_TMPFILE | O_WRONLY | O_CLOEXEC, m);
        };
    }
    ~SansNom() { fichiers::ouvrirSansNom = avant; }
};

// Each file is written without a name and named once complete, or, where
// the file system makes no such file, by a temporary name: either way the
// same tree with the same permissions, a file at the target replaced, and
// nothing left of a file that could not be written.
TEST_F(ArbreLocal, EveryRoadCopiesWholeFilesAndLeavesNothingOfAFailedOne)
{
    for (const bool refus : {false, true}) {
        SCOPED_TRACE(refus ? "temporary names" : "files without a name");
        const QString cible = base + (refus ? "/cible-refus" : "/cible");
        writeFile(cible + "/a.txt", "ancien, plus long");
        chmodLocal(cible + "/a.txt", 0600);
        SansNom sansnom(refus);
        EXPECT_TRUE(arbrelocal::copier(src, cible));
        EXPECT_GT(SansNom::appels, 0);
        EXPECT_EQ(tout(cible), tout(src));
        for (const char* f : {"/a.txt", "/.cache", "/vide.txt", "/sous/b.txt", "/sous/profond/c.sh"}) {
            EXPECT_EQ(readFile(cible + f), readFile(src + f)) << f;
            EXPECT_EQ(mode(cible + f), mode(src + f)) << f;
        }

        // A disk too full for the big file: the others arrive, it does not,
        // and no temporary file stays.
        const QString plein = cible + "-plein";
        bool fait = true;
        {
            testenv::LimiteTaille limite(4096);
            fait = arbrelocal::copier(src, plein);
        }
        EXPECT_FALSE(fait);
        EXPECT_FALSE(QFileInfo::exists(plein + "/sous/b.txt"));
        EXPECT_EQ(readFile(plein + "/sous/profond/c.sh"), "c");
        QStringList attendu = tout(src);
        attendu.removeAll("sous/b.txt");
        EXPECT_EQ(tout(plein), attendu);
    }
}

// A wide tree, its files written by threads while the walk goes on: every
// file of every folder whole with its permissions (empty ones, one of
// exactly a buffer, one past it, accented names, permissions the umask
// would take), merged into a target
// whose files it replaces, and on a disk too full for its big files those
// alone missing, nothing of them left, the copy saying it is not whole.
TEST_F(ArbreLocal, AWideTreeIsCopiedWholeByItsThreads)
{
    const QString large = base + "/large";
    for (int d = 0; d < 4; ++d) {
        for (int k = 0; k < 150; ++k) {
            const QString nom = QString::fromUtf8("%1/dé%2/f%3").arg(large).arg(d).arg(k);
            const int taille = k % 50 == 7 ? (1 << 16) + k % 3 - 1 : k % 40 * 37;
            writeFile(nom, QByteArray(taille, char('a' + (k + d) % 26)));
            chmodLocal(nom, k % 3 == 0 ? 0666 : k % 2 ? 0640 : 0604); // 0666 beyond the umask
        }
    }
    writeFile(base + QString::fromUtf8("/large-cible/dé1/f3"), "ancien, plus long que la copie");
    EXPECT_TRUE(arbrelocal::copier(large, base + "/large-cible"));
    EXPECT_EQ(tout(base + "/large-cible"), tout(large));
    for (const QString& n : tout(large)) {
        if (QFileInfo(large + "/" + n).isDir())
            continue;
        EXPECT_EQ(readFile(base + "/large-cible/" + n), readFile(large + "/" + n)) << n.toStdString();
        EXPECT_EQ(mode(base + "/large-cible/" + n), mode(large + "/" + n)) << n.toStdString();
    }

    bool fait = true;
    {
        testenv::LimiteTaille limite(4096);
        fait = arbrelocal::copier(large, base + "/large-plein");
    }
    EXPECT_FALSE(fait);
    QStringList attendu;
    for (const QString& n : tout(large))
        if (QFileInfo(large + "/" + n).size() <= 4096 || QFileInfo(large + "/" + n).isDir())
            attendu << n;
    EXPECT_EQ(tout(base + "/large-plein"), attendu);
}

} // namespace
