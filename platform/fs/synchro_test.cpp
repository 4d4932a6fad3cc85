// Copies in a batch: the target is replaced whole or not at all, keeps its
// permissions, and no temporary file stays behind.
#include "platform/fs/synchro.h"

#include "platform/fs/chemins.h"
#include "platform/fs/descripteurs.h"
#include "platform/fs/fichiers.h"
#include "tests/support/limitetaille.h"
#include "tests/support/testenv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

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
    static inline std::atomic<int> appels = 0;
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

// Copies handed to a batch's threads end as the same copies made one by
// one: each whole under its name (an empty file, one of exactly a buffer,
// one of many, an accented name, a file replaced keeping its permissions),
// a target an earlier copy still writes is seen as being written in any
// case until the wait, and a copy that fails (a disk too full, a name
// another program took meanwhile) leaves nothing of its own, the others
// made, and its name free again for the batch's lookups.
TEST(Synchro, CopiesByTheBatchsThreadsEndAsCopiesOneByOne)
{
    const QString local = testenv::freshDir();
    const std::string d = chemins::versWindows(local);
    const auto f = [&](const char* nom) { return chemins::joindre(d, nom); };
    const auto source = [&](const char* nom) { return QFile::encodeName(local + "/" + nom); };
    const QByteArray tampon(1 << 16, 't');
    ASSERT_TRUE(testenv::writeFile(local + "/petit.txt", "petit"));
    ASSERT_TRUE(testenv::writeFile(local + "/vide.txt", ""));
    ASSERT_TRUE(testenv::writeFile(local + "/tampon.bin", tampon));
    ASSERT_TRUE(testenv::writeFile(local + "/gros.dat", QByteArray(1 << 20, 'g')));
    ASSERT_TRUE(testenv::writeFile(local + "/cible.txt", "ancien"));
    QFile::setPermissions(local + "/cible.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    Lot lot;
    chemins::NomsEnLot noms;
    struct Cas {
        const char* source;
        const char* cible;
        long long taille; // as last seen; -1 not known
        bool fait;
        QByteArray attendu;
    };
    const Cas cas[] = {
        {"petit.txt", "neuf.txt", 5, true, "petit"},
        {"vide.txt", "vide2.txt", 0, true, ""},
        {"tampon.bin", "tampon2.bin", 1 << 16, true, tampon},
        {"gros.dat", "gros2.dat", -1, true, QByteArray(1 << 20, 'g')},
        {"petit.txt", "\xE9t\xE9.txt", 5, true, "petit"},
        {"petit.txt", "CIBLE.TXT", 5, true, "petit"},
        {"absent.txt", "jamais.txt", -1, false, ""},
    };
    std::deque<bool> faits;
    {
        fichiers::CopiesEnLot copies;
        for (const Cas& c : cas)
            copies.copier(source(c.source), c.taille, f(c.cible), faits.emplace_back());
        for (int k = 0; k < 40; ++k)
            copies.copier(source("petit.txt"), 5, f(("n" + std::to_string(k) + ".txt").c_str()),
                          faits.emplace_back());
        EXPECT_TRUE(copies.ecrit(QFile::encodeName(chemins::versLocal(f("NEUF.TXT")))));
        copies.attendre();
        EXPECT_FALSE(copies.ecrit(QFile::encodeName(chemins::versLocal(f("neuf.txt")))));
    }
    for (std::size_t k = 0; k < std::size(cas); ++k) {
        const Cas& c = cas[k];
        EXPECT_EQ(faits[k], c.fait) << c.cible;
        const QString cible = chemins::versLocal(f(c.cible));
        EXPECT_EQ(QFile::exists(cible) ? testenv::readFile(cible) : QByteArray(), c.attendu) << c.cible;
    }
    for (std::size_t k = std::size(cas); k < faits.size(); ++k)
        EXPECT_TRUE(faits[k]);
    EXPECT_EQ(QFile::permissions(local + "/cible.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_TRUE(QFile::exists(QString::fromUtf8("%1/été.txt").arg(local)));

    {
        std::deque<bool> pleins;
        {
            testenv::LimiteTaille limite(4096);
            fichiers::CopiesEnLot copies;
            copies.copier(source("petit.txt"), 5, f("avant.txt"), pleins.emplace_back());
            copies.copier(source("gros.dat"), 1 << 20, f("plein.dat"), pleins.emplace_back());
            copies.copier(source("petit.txt"), 5, f("apres.txt"), pleins.emplace_back());
        }
        EXPECT_EQ(pleins, (std::deque<bool>{true, false, true}));
        EXPECT_EQ(testenv::readFile(local + "/apres.txt"), "petit");
        EXPECT_FALSE(QFile::exists(local + "/plein.dat"));
        // The batch's names no longer hold the failed one.
        EXPECT_EQ(QFileInfo(chemins::versLocal(f("PLEIN.DAT"))).fileName(), "PLEIN.DAT");
    }
    {
        SansNom sansnom;
        SansNom::intrus = local + "/pris.txt";
        bool fait = true;
        {
            fichiers::CopiesEnLot copies;
            copies.copier(source("petit.txt"), 5, f("pris.txt"), fait);
        }
        EXPECT_FALSE(fait);
        EXPECT_EQ(testenv::readFile(local + "/pris.txt"), "autre");
    }
    QStringList restes = QDir(local).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& n : restes)
        EXPECT_FALSE(n.contains(".tmp")) << n.toStdString();
}

// A long batch's writes are sent on to the disk while it goes on: a request
// once so many files, or so many bytes, were written since the last one,
// none before.
TEST(Synchro, ALongBatchSendsItsWritesOnWhileItGoesOn)
{
    const QByteArray fichier = QFile::encodeName(testenv::freshDir()) + "/f.txt";
    using fichiers::EcritureEnFond;
    EcritureEnFond fond;
    const auto jusqua = [&fond](int n) {
        for (QDeadlineTimer fin(30000); fond.demandes() < n && !fin.hasExpired();)
            std::this_thread::yield();
        return fond.demandes();
    };
    struct Cas {
        int fichiers;
        long long octets; // of each
        int demandes;     // made afterwards, in all
    };
    const Cas cas[] = {
        {EcritureEnFond::fichiersParDemande - 1, 10, 0},
        {1, 10, 1},
        {1, EcritureEnFond::octetsParDemande, 2},
        {1, EcritureEnFond::octetsParDemande - 1, 2},
        {1, 1, 3},
        {EcritureEnFond::fichiersParDemande - 1, -1, 3}, // a size not known counts as nothing
    };
    for (const Cas& c : cas) {
        for (int k = 0; k < c.fichiers; ++k)
            fond.noter(fichier, c.octets);
        EXPECT_EQ(jusqua(c.demandes), c.demandes) << c.fichiers << " " << c.octets;
    }
}

// A copy to a free name in folders the caller holds open finds its source
// and makes its file there by the folders it holds, wherever their paths
// now lead: a folder renamed meanwhile still gets the copy, and its old path
// stays empty. Each copy is whole under its name or leaves nothing of its
// own there: a disk too full in the middle of a small or of a large file, a
// name another program took meanwhile, a source gone; where the file system
// makes no file without a name, the copy goes by a temporary name.
TEST(Synchro, AFreeCopyInHeldFoldersIsMadeByThemWholeOrNotAtAll)
{
    const QString local = testenv::freshDir();
    ASSERT_TRUE(QDir(local).mkpath("sources"));
    ASSERT_TRUE(QDir(local).mkpath("avant"));
    const QByteArray petit = "petit", gros(3 << 16, 'g');
    ASSERT_TRUE(testenv::writeFile(local + "/sources/petit.txt", petit));
    ASSERT_TRUE(testenv::writeFile(local + "/sources/gros.dat", gros));
    fichiers::Descripteur sources(
        ::open(QFile::encodeName(local + "/sources").constData(), O_PATH | O_DIRECTORY));
    fichiers::Descripteur cibles(
        ::open(QFile::encodeName(local + "/avant").constData(), O_PATH | O_DIRECTORY));
    ASSERT_GE(sources.fd, 0);
    ASSERT_GE(cibles.fd, 0);
    // The paths known when the batch looked are those of before.
    ASSERT_TRUE(QDir(local).rename("avant", "apres"));
    const QByteArray avant = QFile::encodeName(local + "/avant/");

    Lot lot;
    SansNom sansnom;
    enum class Route { sansNom, refusee, intrus };
    struct Cas {
        const char* source;
        const char* cible;
        long long taille; // as last seen; -1 not known
        Route route;
        bool disquePlein;
        bool fait;
        QByteArray attendu;
    };
    const Cas cas[] = {
        {"petit.txt", "petit.txt", 5, Route::sansNom, false, true, petit},
        {"gros.dat", "gros.dat", 3 << 16, Route::sansNom, false, true, gros},
        {"gros.dat", "gros2.dat", -1, Route::sansNom, false, true, gros},
        {"gros.dat", "court.dat", 1 << 16, Route::sansNom, false, true, gros}, // grown since
        {"gros.dat", "long.dat", 4 << 16, Route::sansNom, false, true, gros},  // shrunk since
        {"petit.txt", "refus.txt", 5, Route::refusee, false, true, petit},
        {"gros.dat", "plein.dat", 3 << 16, Route::sansNom, true, false, ""},
        {"gros.dat", "plein2.dat", -1, Route::sansNom, true, false, ""},
        {"petit.txt", "plein.txt", 5, Route::sansNom, true, false, ""},
        {"gros.dat", "plein3.dat", 3 << 16, Route::refusee, true, false, ""},
        {"petit.txt", "pris.txt", 5, Route::intrus, false, false, "autre"},
        {"absent.txt", "jamais.txt", 5, Route::sansNom, false, false, ""},
    };
    for (const Cas& c : cas) {
        SansNom::refus = c.route == Route::refusee;
        SansNom::intrus = c.route == Route::intrus ? local + "/apres/" + c.cible : QString();
        bool fait = !c.fait;
        {
            // A disk too full refuses what goes past a page.
            std::optional<testenv::LimiteTaille> limite;
            if (c.disquePlein)
                limite.emplace(c.source == std::string("petit.txt") ? 2 : 4096);
            fichiers::CopiesEnLot copies;
            copies.copierLibre({sources.fd, c.source, c.taille, avant + c.cible, cibles.fd, c.cible}, fait);
        }
        EXPECT_EQ(fait, c.fait) << c.cible;
        const QString cible = local + "/apres/" + c.cible;
        EXPECT_EQ(QFile::exists(cible) ? testenv::readFile(cible) : QByteArray(), c.attendu) << c.cible;
    }
    EXPECT_EQ(QDir(local + "/apres").entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"court.dat", "gros.dat", "gros2.dat", "long.dat", "petit.txt", "pris.txt",
                           "refus.txt"}));
    EXPECT_FALSE(QFile::exists(local + "/avant"));
}
