/*
 * Checks that what is written below a DossierCible never reaches outside it, finds existing names
 * whatever their case, and leaves no half-made file behind. Each test builds its own Terrain,
 * opens the target in it and takes files through ouvrir, ecrire and terminer, in that order. A
 * refusal is checked twice: by the Acces value or the false returned, then on the disk, by what
 * the folders hold afterwards.
 */
#include "platform/fs/dossiercible.h"

#include "platform/fs/chemins.h"

#include "tests/support/limitetaille.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace
{

// A target folder and, beside it, a folder of the user's that links in the
// target lead to, with a victim file whose bytes must never change.
struct Terrain {
    // Members are initialised in the order they stand, and both paths below are built from `base`,
    // so it must stay first.
    QString base = testenv::freshDir();
    QString cible = base + "/cible";
    QString ailleurs = base + "/ailleurs";
    QByteArray victime = "les octets de l'utilisateur";
    Terrain()
    {
        QDir().mkpath(cible);
        testenv::writeFile(ailleurs + "/x", victime);
    }
    // Makes the folders above the link when they are missing. A failed ASSERT here leaves this
    // function alone; the test that called it goes on.
    void lien(const QString& dans, const QString& vers) const
    {
        QDir().mkpath(QFileInfo(cible + '/' + dans).path());
        ASSERT_TRUE(QFile::link(vers, cible + '/' + dans));
    }
    void verifierAilleurs() const
    {
        EXPECT_EQ(testenv::readFile(ailleurs + "/x"), victime);
        // The bytes of the victim are not enough: the exact listing also catches something new
        // beside it, such as a `neuf` folder made through a link.
        EXPECT_EQ(QDir(ailleurs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"x"});
    }
};

// Empty parts are kept, so "a//b" gives "a", "" and "b".
QStringList pieces(const QString& chemin)
{
    return chemin.split(u'/');
}

// Writes a whole file in the default mode: replacing, and under a temporary name until terminer. A
// refusal by ouvrir comes back unchanged, while a failed write and a failed terminer both give
// Echec.
fichiers::Acces ecrire(fichiers::DossierCible& c, const QString& chemin, const QByteArray& octets)
{
    fichiers::FichierCible f;
    const fichiers::Acces a = f.ouvrir(c, pieces(chemin));
    if (a != fichiers::Acces::Ok)
        return a;
    if (!f.ecrire(octets.constData(), octets.size()) || !f.terminer())
        return fichiers::Acces::Echec;
    return a;
}

} // namespace

// Three ways in (a file, a folder with its levels made, a mere look) must all answer Lien. They
// run before the outside folder is checked, so that one check covers all three.
TEST(DossierCible, NeverWritesThroughALink)
{
    struct Cas {
        const char* lien; // below the target
        bool versDossier; // to the folder outside, else to the victim file
        const char* entree;
    };
    const Cas cas[] = {
        {"lien", true, "lien/x"},         // a folder level that is a link
        {"a/b/lien", true, "a/b/lien/x"}, // deeper down
        {"LIEN", true, "lien/x"},         // found without regard to case
        {"x", false, "x"},                // the place itself is a link
        {"a/X", false, "a/x"},
        {"lien", true, "lien/neuf/y"}, // a level to be made below the link
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree);
        Terrain t;
        t.lien(c.lien, c.versDossier ? t.ailleurs : t.ailleurs + "/x");
        fichiers::DossierCible d;
        ASSERT_TRUE(d.ouvrir(t.cible));
        EXPECT_EQ(ecrire(d, c.entree, "hostile"), fichiers::Acces::Lien);
        fichiers::Repertoire r;
        // With the entry "x" the only piece is the link to the victim file: asked for as a folder,
        // it is refused as well.
        EXPECT_EQ(d.dossier(pieces(c.entree), true, r), fichiers::Acces::Lien);
        char genre = 0;
        EXPECT_EQ(d.examiner(pieces(c.entree), genre), fichiers::Acces::Lien);
        t.verifierAilleurs();
        EXPECT_TRUE(QFileInfo(t.cible + '/' + c.lien).isSymLink()); // the link itself stays too
    }
}

TEST(DossierCible, LinkPutInPlaceWhileTheFileIsWritten)
{
    Terrain t;
    fichiers::DossierCible d;
    ASSERT_TRUE(d.ouvrir(t.cible));
    fichiers::FichierCible f;
    ASSERT_EQ(f.ouvrir(d, {"sous", "x"}), fichiers::Acces::Ok);
    ASSERT_TRUE(f.ecrire("hostile", 7));
    t.lien("sous/x", t.ailleurs + "/x");
    // The place was free when ouvrir looked at it, so the refusal has to come from terminer.
    EXPECT_FALSE(f.terminer());
    t.verifierAilleurs();
    EXPECT_TRUE(QFileInfo(t.cible + "/sous/x").isSymLink());
    // `f` is still alive here: the temporary file must be gone once terminer has failed, without
    // waiting for the destructor.
    EXPECT_EQ(QDir(t.cible + "/sous").entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"x"});
}

TEST(DossierCible, FindsExistingLevelsWithoutRegardToCaseAndMakesNewOnesAsSpelled)
{
    Terrain t;
    testenv::writeFile(t.cible + "/Sous/Fichier.TXT", "ancien");
    fichiers::DossierCible d;
    ASSERT_TRUE(d.ouvrir(t.cible));
    // "sous/fichier.txt" lands in Sous/Fichier.TXT: the content changes, the spelling on the disk
    // stays.
    ASSERT_EQ(ecrire(d, "sous/fichier.txt", "nouveau"), fichiers::Acces::Ok);
    ASSERT_EQ(ecrire(d, "SOUS/Neuf/Autre.txt", "autre"), fichiers::Acces::Ok);
    // A single entry shows that neither "sous" nor "SOUS" was made beside the existing folder.
    EXPECT_EQ(QDir(t.cible).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Sous"});
    EXPECT_EQ(testenv::readFile(t.cible + "/Sous/Fichier.TXT"), "nouveau");
    EXPECT_EQ(testenv::readFile(t.cible + "/Sous/Neuf/Autre.txt"), "autre");
    char genre = 0;
    QString local;
    ASSERT_EQ(d.examiner({"SOUS", "FICHIER.txt"}, genre, &local), fichiers::Acces::Ok);
    EXPECT_EQ(genre, 'f');
    EXPECT_EQ(local, t.cible + "/Sous/Fichier.TXT");
    // `genre` still holds 'f' from the call before, so the 0 below shows that it was set anew. A
    // place with nothing there is Ok, even when the folder above it is missing too.
    ASSERT_EQ(d.examiner({"absent", "x"}, genre), fichiers::Acces::Ok);
    EXPECT_EQ(genre, 0);
}

TEST(DossierCible, RefusesNamesThatLeaveTheirLevel)
{
    Terrain t;
    fichiers::DossierCible d;
    ASSERT_TRUE(d.ouvrir(t.cible));
    // In {"a", ".."} the first level is a good name: the empty target at the end shows that `a`
    // was not made before ".." was refused. A NUL would cut the name short in a system call. The
    // last entry has no piece at all, which names the target itself and so cannot be a file.
    const QStringList mauvais[] = {{".."}, {"a", ".."}, {"."}, {""}, {"a/b"}, {QString(QChar(0))}, {}};
    for (const QStringList& p : mauvais) {
        SCOPED_TRACE(p.join('|').toStdString());
        fichiers::FichierCible f;
        EXPECT_EQ(f.ouvrir(d, p), fichiers::Acces::Refuse);
    }
    EXPECT_TRUE(QDir(t.cible).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(DossierCible, PlacesThatCannotTakeTheFile)
{
    Terrain t;
    testenv::writeFile(t.cible + "/present", "ancien");
    QDir().mkpath(t.cible + "/dossier");
    fichiers::DossierCible d;
    ASSERT_TRUE(d.ouvrir(t.cible));
    fichiers::FichierCible f;
    // The same object serves for every attempt: a refused ouvrir leaves it ready for the next one.
    EXPECT_EQ(f.ouvrir(d, {"dossier"}), fichiers::Acces::Occupe);
    EXPECT_EQ(f.ouvrir(d, {"present"}, false), fichiers::Acces::Occupe);
    EXPECT_EQ(f.ouvrir(d, {"present", "x"}), fichiers::Acces::Lien); // a file where a folder is needed
    // A file that appears while a new one is written is not replaced.
    ASSERT_EQ(f.ouvrir(d, {"tard"}, false), fichiers::Acces::Ok);
    ASSERT_TRUE(f.ecrire("nouveau", 7));
    testenv::writeFile(t.cible + "/tard", "premier");
    // Not replacing holds up to the end: "tard" was free at ouvrir but is taken by now.
    EXPECT_FALSE(f.terminer());
    EXPECT_EQ(testenv::readFile(t.cible + "/tard"), "premier");
    EXPECT_EQ(testenv::readFile(t.cible + "/present"), "ancien");
}

TEST(DossierCible, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    Terrain t;
    testenv::writeFile(t.cible + "/conf.dat", "ancien");
    fichiers::DossierCible d;
    ASSERT_TRUE(d.ouvrir(t.cible));
    {
        testenv::LimiteTaille limite(4096);
        fichiers::FichierCible f;
        ASSERT_EQ(f.ouvrir(d, {"conf.dat"}), fichiers::Acces::Ok);
        // 1 << 20 is 1048576 bytes, far over the 4096 of the limit. The file is never finished,
        // and `f` ends with this block, so the listing after it shows what the destructor leaves.
        const QByteArray gros(1 << 20, 'x');
        EXPECT_FALSE(f.ecrire(gros.constData(), gros.size()));
        EXPECT_EQ(f.erreur(), EFBIG);
    }
    EXPECT_EQ(testenv::readFile(t.cible + "/conf.dat"), "ancien");
    EXPECT_EQ(QDir(t.cible).entryList(QDir::Files | QDir::Hidden), QStringList{"conf.dat"});
}

TEST(DossierCible, GivesTheFileItsDate)
{
    Terrain t;
    fichiers::DossierCible d;
    // "neuve" does not exist yet; it is made on opening, since `creer` is true by default.
    ASSERT_TRUE(d.ouvrirWindows(chemins::versWindows(t.cible + "/neuve")));
    fichiers::FichierCible f;
    ASSERT_EQ(f.ouvrir(d, {"x"}), fichiers::Acces::Ok);
    // A whole number of seconds, so that the comparison does not hang on how finely the file
    // system keeps times.
    const QDateTime date = QDateTime::fromSecsSinceEpoch(1000000000);
    // Nothing was written: an empty file is finished and put in place like another.
    ASSERT_TRUE(f.terminer(date));
    EXPECT_EQ(QFileInfo(t.cible + "/neuve/x").lastModified(), date);
}

// A private work folder filled as an archive's entries come: the folder of
// one file is held for the next, and each name is still looked at as the
// entries of any other write are (a link put there meanwhile, a name held
// in another case, a file given up half-way).
TEST(DossierCible, DirectFilesOneAfterTheOther)
{
    Terrain t;
    fichiers::DossierCible d;
    ASSERT_TRUE(d.ouvrir(t.cible));
    struct Cas {
        const char* entree;
        fichiers::Acces attendu;
        const char* lienAvant = nullptr; // a link put at this place just before
    };
    // The order matters, as all cases share one target: A.TXT is Occupe only because a.txt came
    // first, and the last case needs the third. Going from one folder to another and back also
    // makes the held folder change. The accented capitals check that case is disregarded beyond
    // ASCII.
    const Cas cas[] = {
        {"donn\u00e9es/\u00e9t\u00e9/a.txt", fichiers::Acces::Ok},
        {"donn\u00e9es/\u00e9t\u00e9/b.txt", fichiers::Acces::Ok},
        {"autre/c.txt", fichiers::Acces::Ok},
        {"donn\u00e9es/\u00e9t\u00e9/A.TXT", fichiers::Acces::Occupe}, // a.txt, in another case
        {"Donn\u00e9es/\u00c9t\u00e9/d.txt", fichiers::Acces::Ok},     // the folders as they are
        {"donn\u00e9es/\u00e9t\u00e9/lien.txt", fichiers::Acces::Lien, "donn\u00e9es/\u00e9t\u00e9/lien.txt"},
        {"donn\u00e9es/\u00e9t\u00e9/e.txt", fichiers::Acces::Ok},
        {"autre/c.txt", fichiers::Acces::Occupe},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree);
        if (c.lienAvant)
            t.lien(QString::fromUtf8(c.lienAvant), t.ailleurs + "/x");
        fichiers::FichierCible f;
        const QString entree = QString::fromUtf8(c.entree);
        // The two flags are `remplacer` false and `direct` true.
        ASSERT_EQ(f.ouvrir(d, pieces(entree), false, true), c.attendu);
        if (c.attendu == fichiers::Acces::Ok) {
            // Each file holds its own entry as spelled in the table, so a file that landed in the
            // wrong place would show by its content.
            const QByteArray octets = entree.toUtf8();
            ASSERT_TRUE(f.ecrire(octets.constData(), octets.size()));
            ASSERT_TRUE(f.terminer());
        }
    }
    {
        // Given up half-way: nothing of it is left.
        fichiers::FichierCible f;
        ASSERT_EQ(
            f.ouvrir(d, pieces(QString::fromUtf8("donn\u00e9es/\u00e9t\u00e9/coup\u00e9.txt")), false, true),
            fichiers::Acces::Ok);
        // In direct mode the file already stands under its own name, so the destructor at the end
        // of this block has to remove that name itself.
        ASSERT_TRUE(f.ecrire("moiti", 5));
    }
    const QString ete = t.cible + QString::fromUtf8("/donn\u00e9es/\u00e9t\u00e9");
    // The link stays listed since it was refused, not replaced.
    EXPECT_EQ(QDir(ete).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name),
              (QStringList{"a.txt", "b.txt", "d.txt", "e.txt", "lien.txt"}));
    EXPECT_EQ(testenv::readFile(ete + "/a.txt"),
              QString::fromUtf8("donn\u00e9es/\u00e9t\u00e9/a.txt").toUtf8());
    // The content has the capitals of the entry while the path has the small letters of the disk:
    // the file went into the folder made by the first case.
    EXPECT_EQ(testenv::readFile(ete + "/d.txt"),
              QString::fromUtf8("Donn\u00e9es/\u00c9t\u00e9/d.txt").toUtf8());
    EXPECT_EQ(testenv::readFile(t.cible + "/autre/c.txt"), "autre/c.txt");
    EXPECT_EQ(QDir(t.cible).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"autre", QString::fromUtf8("donn\u00e9es")}));
    t.verifierAilleurs();
}
