// Copies in a batch: the target is replaced whole or not at all, keeps its
// permissions, and no temporary file stays behind.
#include "platform/fs/synchro.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/limitetaille.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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
