/*
 * Exercises the trash on real files: items are moved in, their content and .trashinfo are read
 * back, and the folders are emptied. The tests work in fresh folders but share one home trash,
 * found through the data home, so those that move something in empty it before they end. Paths are
 * built in local form and turned into Windows style for the calls that take an item.
 */
#include "platform/shell/corbeille.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Sorted by name, so that a test can compare the result with a fixed list. A folder that does not
// exist gives an empty list too.
QStringList contenu(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(ShellCorbeille, MovesToTheHomeTrashWithItsInfoThenEmpties)
{
    const QString corbeille = corbeille::dossierPrincipal();
    // This must stop the test when it fails: the trash is emptied further down, and it has to be
    // the one under the test's data home.
    ASSERT_TRUE(corbeille.startsWith(testenv::dataHome()));
    const QString dossier = testenv::freshDir();
    const QString fichier = dossier + QString::fromUtf8("/rapport d'été.txt");
    ASSERT_TRUE(testenv::writeFile(fichier, "contenu"));

    ASSERT_TRUE(corbeille::deplacer(chemins::versWindows(fichier)));
    EXPECT_FALSE(QFile::exists(fichier));
    EXPECT_EQ(testenv::readFile(corbeille + QString::fromUtf8("/files/rapport d'été.txt")), "contenu");
    const QString info = QString::fromUtf8(
        testenv::readFile(corbeille + QString::fromUtf8("/info/rapport d'été.txt.trashinfo")));
    // Keeps "/" and escapes the rest as encoderChemin does, with upper-case digits. In the file
    // name below, the space gives %20, the apostrophe %27 and each é its two bytes, %C3%A9.
    const QString chemin = QString::fromLatin1(QFile::encodeName(dossier).toPercentEncoding("/"));
    const QRegularExpression forme("^\\[Trash Info\\]\nPath=" + QRegularExpression::escape(chemin) +
                                   "/rapport%20d%27%C3%A9t%C3%A9.txt\n"
                                   "DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n$");
    EXPECT_TRUE(forme.match(info).hasMatch()) << info.toStdString();

    // A second item of the same name, and a folder with a read-only folder in it.
    ASSERT_TRUE(testenv::writeFile(fichier, "second"));
    // The plain name is taken in files/, so reserverNom tries number 2 and puts it before the last
    // dot: "rapport d'été.2.txt".
    ASSERT_TRUE(corbeille::deplacer(chemins::versWindows(fichier)));
    EXPECT_EQ(testenv::readFile(corbeille + QString::fromUtf8("/files/rapport d'été.2.txt")), "second");
    ASSERT_TRUE(testenv::writeFile(dossier + "/arbre/fige/f.txt", "x"));
    // Moving the tree only renames its top folder, so the read-only one inside does not hinder it.
    // Emptying has to delete f.txt from it, which works because supprimerArbre first gives the
    // user back the write permission.
    ASSERT_EQ(::chmod(QFile::encodeName(dossier + "/arbre/fige").constData(), 0500), 0);
    ASSERT_TRUE(corbeille::deplacer(chemins::versWindows(dossier + "/arbre")));
    EXPECT_TRUE(QFile::exists(corbeille + "/files/arbre/fige/f.txt"));
    EXPECT_EQ(contenu(corbeille + "/info"),
              QStringList({"arbre.trashinfo", QString::fromUtf8("rapport d'été.2.txt.trashinfo"),
                           QString::fromUtf8("rapport d'été.txt.trashinfo")}));
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(corbeille + "/files").constData(), &st), 0);
    // The mode that preparer gives to mkdir for a new folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    EXPECT_FALSE(corbeille::deplacer(chemins::versWindows(dossier + "/absent.txt")));

    EXPECT_TRUE(corbeille::viderDossier(corbeille));
    EXPECT_TRUE(contenu(corbeille + "/files").isEmpty());
    EXPECT_TRUE(contenu(corbeille + "/info").isEmpty());
    EXPECT_EQ(contenu(dossier), QStringList());
}

// An item set aside in a work folder (a restore's replaced tree) goes to
// the trash under the place it stood: putting it back returns it there.
TEST(ShellCorbeille, AnItemSetAsideKeepsItsOriginalPlaceInTheTrash)
{
    const QString corbeille = corbeille::dossierPrincipal();
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(dossier + "/.tarvo-x~ancien/projet1/a.txt", "a"));
    // The name in files/ comes from where the item stands now, and only the recorded Path comes
    // from the second argument. That place need not exist: nothing stands at projet1 here.
    ASSERT_TRUE(corbeille::deplacer(chemins::versWindows(dossier + "/.tarvo-x~ancien/projet1"),
                                    chemins::versWindows(dossier + "/projet1")));
    EXPECT_FALSE(QFile::exists(dossier + "/.tarvo-x~ancien/projet1"));
    EXPECT_EQ(testenv::readFile(corbeille + "/files/projet1/a.txt"), "a");
    const QString info = QString::fromUtf8(testenv::readFile(corbeille + "/info/projet1.trashinfo"));
    const QString chemin = QString::fromLatin1(QFile::encodeName(dossier).toPercentEncoding("/"));
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=" + chemin + "/projet1\n")) << info.toStdString();
    // Left in the trash, projet1 would keep its name taken, and the next item so called would
    // become "projet1.2".
    EXPECT_TRUE(corbeille::viderDossier(corbeille));
}

TEST(ShellCorbeille, TellsBeforehandWhetherAnItemCanGoToTheTrash)
{
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(dossier + "/Tarvo/data/conf/lang.dat", "x"));
    const std::string arbre = chemins::versWindows(dossier + "/Tarvo");
    // Asking runs the same preparation as a move, so the trash's folders may be made here, but it
    // stops before a name is reserved or anything is renamed.
    EXPECT_TRUE(corbeille::peutRecevoir(arbre));
    EXPECT_TRUE(QFile::exists(dossier + "/Tarvo/data/conf/lang.dat")); // only asked
    EXPECT_FALSE(corbeille::peutRecevoir(chemins::versWindows(dossier + "/absent")));

    // A home trash that cannot be made (a file holds its name): nothing can go.
    const QByteArray avant = qgetenv("XDG_DATA_HOME");
    const QString ailleurs = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(ailleurs + "/Trash", "pas un dossier"));
    qputenv("XDG_DATA_HOME", ailleurs.toUtf8());
    // mkdir fails with EEXIST on the file, which preparer lets pass since a folder may already be
    // there; dossierANous then refuses it because it is not a folder.
    EXPECT_FALSE(corbeille::peutRecevoir(arbre));
    EXPECT_FALSE(corbeille::deplacer(arbre));
    // Put back before the test ends, as the variable holds for the whole process and later tests
    // look for the home trash through it.
    qputenv("XDG_DATA_HOME", avant);
    EXPECT_TRUE(QFile::exists(dossier + "/Tarvo/data/conf/lang.dat"));
}

TEST(ShellCorbeille, TrashFoldersOfOtherVolumesAreFound)
{
    const QString uid = QString::number(::getuid());
    const QString avecPrive = testenv::freshDir();
    const QString avecPartage = testenv::freshDir();
    const QString sans = testenv::freshDir();
    ASSERT_TRUE(QDir().mkpath(avecPrive + "/.Trash-" + uid + "/files"));
    ASSERT_TRUE(QDir().mkpath(avecPartage + "/.Trash/" + uid + "/files"));

    // The roots' order is kept, the ending "/" of the second is dropped before the trash's name is
    // added, and `sans` brings nothing. The home trash comes first whether or not it exists.
    EXPECT_EQ(corbeille::dossiers({avecPrive, avecPartage + "/", sans}),
              QStringList({corbeille::dossierPrincipal(), avecPrive + "/.Trash-" + uid,
                           avecPartage + "/.Trash/" + uid}));

    ASSERT_TRUE(testenv::writeFile(avecPrive + "/.Trash-" + uid + "/files/vieux.txt", "x"));
    ASSERT_TRUE(testenv::writeFile(avecPrive + "/.Trash-" + uid + "/info/vieux.txt.trashinfo", "x"));
    ASSERT_TRUE(testenv::writeFile(avecPrive + "/.Trash-" + uid + "/directorysizes", "x"));
    EXPECT_TRUE(corbeille::viderDossier(avecPrive + "/.Trash-" + uid));
    // What files/ and info/ held is gone and so is directorysizes, but the two folders themselves
    // stay, ready for the next item.
    EXPECT_EQ(contenu(avecPrive + "/.Trash-" + uid), QStringList({"files", "info"}));
}

} // namespace
