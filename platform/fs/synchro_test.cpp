// Copies in a batch: the target is replaced whole or not at all, keeps its
// permissions, and no temporary file stays behind.
#include "platform/fs/synchro.h"

#include "platform/fs/chemins.h"
#include "platform/fs/descripteurs.h"
#include "platform/fs/fichiers.h"
#include "tests/support/limitetaille.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cerrno>

namespace
{

// The batch open for the life of the object.
struct Lot {
    Lot() { fichiers::definirSynchroDifferee(true); }
    ~Lot() { fichiers::definirSynchroDifferee(false); }
};

} // namespace

TEST(Synchro, CopiesInABatchReplaceWholeOrNotAtAll)
{
    const QString local = testenv::freshDir();
    const std::string d = chemins::versWindows(local);
    const auto f = [&](const char* nom) { return chemins::joindre(d, nom); };
    ASSERT_TRUE(testenv::writeFile(local + "/petit.txt", "petit"));
    ASSERT_TRUE(testenv::writeFile(local + "/gros.dat", QByteArray(1 << 20, 'g')));
    ASSERT_TRUE(testenv::writeFile(local + "/cible.txt", "ancien"));
    QFile::setPermissions(local + "/cible.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    Lot lot;
    ASSERT_TRUE(fichiers::synchroDifferee());
    struct Cas {
        const char* source;
        const char* cible;
        bool disquePlein;
        bool reussit;
        QByteArray attendu; // the target afterwards ("" missing)
    };
    const Cas cas[] = {
        {"petit.txt", "neuf.txt", false, true, "petit"},
        {"absent.txt", "neuf2.txt", false, false, ""},
        {"gros.dat", "neuf3.dat", true, false, ""},
        {"gros.dat", "CIBLE.TXT", true, false, "ancien"}, // the old file stays
        {"absent.txt", "cible.txt", false, false, "ancien"},
        {"petit.txt", "Cible.txt", false, true, "petit"}, // same file, other case
    };
    for (const Cas& c : cas) {
        bool ok = false;
        if (c.disquePlein) {
            testenv::LimiteTaille limite(4096);
            ok = fichiers::copier(f(c.source), f(c.cible));
        } else {
            ok = fichiers::copier(f(c.source), f(c.cible));
        }
        EXPECT_EQ(ok, c.reussit) << c.source << " " << c.cible;
        const QString cible = chemins::versLocal(f(c.cible));
        EXPECT_EQ(QFile::exists(cible) ? testenv::readFile(cible) : QByteArray(), c.attendu) << c.cible;
    }
    EXPECT_EQ(QFile::permissions(local + "/cible.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(QDir(local).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"cible.txt", "gros.dat", "neuf.txt", "petit.txt"})); // no temporary left
    EXPECT_TRUE(fichiers::synchroniser(d));
    EXPECT_FALSE(fichiers::synchroniser(f("absent")));
}

namespace
{

// The way files without a name are made, replaced for a test: each call
// counted; `refus` refuses them as a file system without them does;
// `intrus` makes a file of that name just before, as another program would
// between the look at the target and its naming.
struct SansNom {
    static inline int appels = 0;
    static inline bool refus = false;
    static inline QString intrus;
    int (*avant)(int, const char*, mode_t) = fichiers::ouvrirSansNom;
    SansNom()
    {
        appels = 0;
        fichiers::ouvrirSansNom = [](int dossier, const char* chemin, mode_t mode) {
            ++appels;
            if (refus) {
                errno = EOPNOTSUPP;
                return -1;
            }
            if (!intrus.isEmpty())
                testenv::writeFile(intrus, "autre");
            return ::openat(dossier, chemin, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        };
    }
    ~SansNom()
    {
        fichiers::ouvrirSansNom = avant;
        refus = false;
        intrus.clear();
    }
};

} // namespace

// A copy to a name that nothing has is written without a name and named
// once complete: a name another program takes meanwhile is left as it is,
// a failed write leaves nothing, and where the file system makes no file
// without a name the copy goes by a temporary file as before. A link at
// the target, even one leading nowhere, is replaced by the copy.
TEST(Synchro, ANewCopyIsNamedWholeAndNeverOverAFileMadeMeanwhile)
{
    const QString local = testenv::freshDir();
    const std::string d = chemins::versWindows(local);
    const auto f = [&](const char* nom) { return chemins::joindre(d, nom); };
    ASSERT_TRUE(testenv::writeFile(local + "/petit.txt", "petit"));
    ASSERT_TRUE(testenv::writeFile(local + "/gros.dat", QByteArray(1 << 20, 'g')));
    ASSERT_TRUE(testenv::writeFile(local + "/cible.txt", "ancien"));
    ASSERT_TRUE(QFile::link(local + "/nulle-part", local + "/mort.lnk"));

    Lot lot;
    SansNom sansnom;
    enum class Route { sansNom, refusee, intrus };
    struct Cas {
        const char* source;
        const char* cible;
        Route route;
        bool disquePlein;
        bool reussit;
        int appels; // files without a name asked for
        QByteArray attendu;
    };
    const Cas cas[] = {
        {"petit.txt", "neuf.txt", Route::sansNom, false, true, 1, "petit"},
        {"gros.dat", "plein.dat", Route::sansNom, true, false, 1, ""},
        {"petit.txt", "pris.txt", Route::intrus, false, false, 1, "autre"},
        {"petit.txt", "refus.txt", Route::refusee, false, true, 1, "petit"},
        {"gros.dat", "plein2.dat", Route::refusee, true, false, 1, ""},
        {"petit.txt", "cible.txt", Route::sansNom, false, true, 0, "petit"},
        {"petit.txt", "mort.lnk", Route::sansNom, false, true, 0, "petit"},
    };
    for (const Cas& c : cas) {
        SansNom::appels = 0;
        SansNom::refus = c.route == Route::refusee;
        SansNom::intrus = c.route == Route::intrus ? local + "/" + c.cible : QString();
        bool ok = false;
        if (c.disquePlein) {
            testenv::LimiteTaille limite(4096);
            ok = fichiers::copier(f(c.source), f(c.cible));
        } else {
            ok = fichiers::copier(f(c.source), f(c.cible));
        }
        EXPECT_EQ(ok, c.reussit) << c.cible;
        EXPECT_EQ(SansNom::appels, c.appels) << c.cible;
        const QFileInfo cible(local + "/" + c.cible);
        EXPECT_EQ(cible.exists() ? testenv::readFile(cible.filePath()) : QByteArray(), c.attendu) << c.cible;
        EXPECT_FALSE(cible.isSymLink()) << c.cible;
    }
    EXPECT_EQ(
        QDir(local).entryList(QDir::Files | QDir::Hidden | QDir::System),
        (QStringList{"cible.txt", "gros.dat", "mort.lnk", "neuf.txt", "petit.txt", "pris.txt", "refus.txt"}));
}
