/*
 * Checks the life of a private folder on the real disk: made under a fresh name with mode 0700,
 * then removed by its destructor, by supprimer, or by path once garder has let it go. What counts
 * is mostly what remains: the parent must end up empty, and folders that links lead to must keep
 * their files.
 */
#include "platform/fs/dossierprive.h"

#include "platform/fs/chemins.h"
#include "platform/fs/effacement.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{

// System is needed to list links whose target is missing; without it, such a leftover would go
// unseen.
QStringList contenu(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(DossierPrive, FreshPrivateFolderOfAUniqueName)
{
    const QString parent = testenv::freshDir();
    QDir().mkpath(parent + "/archive"); // a fixed name someone else uses
    fichiers::DossierPrive a, b;
    ASSERT_TRUE(a.creer(chemins::versWindows(parent), "importation"));
    ASSERT_TRUE(b.creer(chemins::versWindows(parent), "importation"));
    EXPECT_NE(a.local(), b.local());
    EXPECT_EQ(QFileInfo(a.local()).path(), parent);
    EXPECT_TRUE(QFileInfo(a.local()).fileName().startsWith("importation-"));
    EXPECT_EQ(chemins::versLocal(a.chemin()), a.local());
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(a.local()).constData(), &st), 0);
    // The mask 07777 takes in the set-id and sticky bits too, so the mode must be exactly 0700.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    fichiers::DossierPrive c;
    // A missing parent is not made, unlike the missing levels of a DossierCible.
    EXPECT_FALSE(c.creer(chemins::versWindows(parent + "/absent")));
    EXPECT_FALSE(c.cree());
}

TEST(DossierPrive, RemovedWithItsContentsButNeverWhatLinksLeadTo)
{
    const QString parent = testenv::freshDir();
    const QString ailleurs = testenv::freshDir();
    testenv::writeFile(ailleurs + "/garde/x", "a moi");
    QString local;
    {
        fichiers::DossierPrive d;
        ASSERT_TRUE(d.creerLocal(parent));
        local = d.local();
        testenv::writeFile(local + "/a/b/c.txt", "c");
        testenv::writeFile(local + "/.cache", "c");
        // One link to a folder deep down and one to a file at the top: the walk must unlink both
        // and enter neither.
        ASSERT_TRUE(QFile::link(ailleurs + "/garde", local + "/a/lien"));
        ASSERT_TRUE(QFile::link(ailleurs + "/garde/x", local + "/lienfichier"));
        QFile::setPermissions(local + "/a/b",
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    }
    EXPECT_FALSE(QFileInfo::exists(local));
    EXPECT_TRUE(contenu(parent).isEmpty());
    EXPECT_EQ(testenv::readFile(ailleurs + "/garde/x"), "a moi");

    // Kept, it stays; the path form removes it, and a link to a folder is
    // removed as a link.
    fichiers::DossierPrive gardee;
    ASSERT_TRUE(gardee.creerLocal(parent));
    // Taken before garder, which clears the object's paths.
    const QString reste = gardee.local();
    gardee.garder();
    EXPECT_TRUE(QFileInfo(reste).isDir());
    ASSERT_TRUE(QFile::link(ailleurs + "/garde", parent + "/lien"));
    // The entry is looked at without following it, so a link to a folder does not count as a
    // folder and is simply unlinked.
    EXPECT_TRUE(fichiers::supprimerSansSuivre(parent + "/lien"));
    EXPECT_TRUE(fichiers::supprimerSansSuivre(reste));
    EXPECT_TRUE(contenu(parent).isEmpty());
    EXPECT_EQ(contenu(ailleurs + "/garde"), QStringList{"x"});
}

TEST(DossierPrive, RemovesATreeDeeperThanPathsAndOpenFoldersAllow)
{
    // 400 levels of 20 characters: over the system's path length, and many
    // more folders than the walk keeps open. Files and folders stand beside
    // each level's sub-folder, before and after it in listing order.
    const QString parent = testenv::freshDir();
    fichiers::DossierPrive d;
    ASSERT_TRUE(d.creerLocal(parent));
    fichiers::DossierCible cible;
    // The folder exists already, so nothing is to be made for the target itself.
    ASSERT_TRUE(cible.ouvrir(d.local(), false));
    QStringList niveaux;
    for (int i = 0; i < 400; ++i) {
        // The number is padded to four digits: level 7 is "niveau-0007-abcdefghij". With its slash
        // that is 23 characters, so 400 levels come to 9200, against the 4096 of a Linux path.
        niveaux.push_back(QStringLiteral("niveau-%1-abcdefghij").arg(i, 4, 10, QChar('0')));
        // Levels 0, 50, 100 up to 350 get extra files and folders; the levels between are made on
        // the way, as ouvrir needs them.
        if (i % 50 != 0)
            continue;
        for (const char* nom : {"0-avant", "z-apres"}) {
            fichiers::FichierCible f;
            ASSERT_EQ(f.ouvrir(cible, niveaux + QStringList{nom}), fichiers::Acces::Ok);
            ASSERT_TRUE(f.terminer());
            fichiers::Repertoire r;
            ASSERT_EQ(cible.dossier(niveaux + QStringList{QString(nom) + "-dossier", "x"}, true, r),
                      fichiers::Acces::Ok);
        }
    }
    fichiers::Repertoire fond;
    // Makes the levels after 350, down to 399. `fond` keeps the deepest folder open during the
    // removal, which Linux allows.
    ASSERT_EQ(cible.dossier(niveaux, true, fond), fichiers::Acces::Ok);
    // Called outright rather than left to the destructor, which would drop the result.
    EXPECT_TRUE(d.supprimer());
    EXPECT_TRUE(contenu(parent).isEmpty());
}
