/*
 * Runs the archive and restore functions on real folders and checks what is left on disk as well
 * as the status returned. The restore tests take a fingerprint of the current tree, provoke a
 * failure or a replacement, then compare fingerprints and list the neighbouring names to find
 * forgotten work folders. The archive tests look at entry names, empty folders and hard link
 * counts. Some tests also read the trash folder, which lies outside the fresh folder of the test.
 */
#include "tools/backup/operations.h"

#include "archive/arbre_test.h"
#include "archive/tarvo_journal.h"
#include "platform/fs/chemins.h"
#include "platform/shell/corbeille.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>

#include <map>
#include <sys/stat.h>

namespace
{

using namespace Module1;

// Hidden entries are included, so a work folder left behind shows up even if its name starts with
// a dot. Sorting by name makes the list comparable with a fixed one.
QStringList voisins(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A Manager-like folder: programs with their data, a sub-folder.
void arbre(const QString& racine, const QByteArray& marque)
{
    // The mark goes into each file, so two trees made with different marks have the same names but
    // different contents. A single file restored by mistake is then enough to change the
    // fingerprint.
    testenv::writeFile(racine + "/a.bin", "programme a " + marque);
    testenv::writeFile(racine + "/b.txt", "notes " + marque);
    testenv::writeFile(racine + "/c.bin", QByteArray(4000, 'c') + marque);
    testenv::writeFile(racine + "/jeux/d.bin", "d " + marque);
}

// The archive with the packed bytes of its entry `nom` spoiled.
void abimer(const QString& archive, const QByteArray& nom)
{
    QByteArray octets = testenv::readFile(archive);
    // Finds the first place the name occurs in the archive's bytes; the entry's data is taken to
    // start four bytes after the name.
    const qsizetype i = octets.indexOf(nom);
    ASSERT_GE(i, 0);
    const qsizetype donnees = i + nom.size() + 4;
    // Changes ten bytes, starting two bytes into the data. XOR with a non-zero value is sure to
    // alter each byte, and the length stays the same, so the entries that follow keep their place.
    for (qsizetype k = donnees + 2; k < donnees + 12 && k < octets.size(); ++k)
        octets[k] = char(octets[k] ^ 0x5A);
    QFile f(archive);
    // A fatal check in a helper leaves only the helper, not the test that called it; the caller
    // goes on with the archive unspoiled.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Gives the three restore functions one signature, so the same failures run against each of them.
struct Restauration {
    const char* nom;
    std::function<tarvo::Resultat(const std::string& archive, const QString& cible)> faire;
    QString cible; // relative to the data of the case
};

// Every restore that replaces something: a damaged third entry and a full
// disk leave the current tree as it was, with no work folder behind.
TEST(SauvegardeRestauration, RienNeSePerdEnCasDEchec)
{
    const std::vector<Restauration> cas = {
        {"dossier remplace",
         [](const std::string& a, const QString& c) { return restaurerdossier(a, chemins::versWindows(c)); },
         "manager"},
        {"elements remis",
         [](const std::string& a, const QString& c) { return restaurerelements(a, chemins::versWindows(c)); },
         "manager"},
        {"dossier neuf",
         [](const std::string& a, const QString& c) {
             // The target is a folder that does not exist yet inside "manager". If a failed
             // restore left any of it, the fingerprint of "manager" would change.
             return restaurernouveau(a, chemins::versWindows(c + "/neuf"));
         },
         "manager"},
    };
    for (const Restauration& r : cas) {
        SCOPED_TRACE(r.nom);
        // A fresh folder for each function, so nothing left by one case can hide or cause a
        // failure in the next.
        const QString bac = testenv::freshDir();
        arbre(bac + "/source", "nouveau");
        arbre(bac + "/manager", "ancien");
        // A file the archive does not hold: it would disappear if the old tree were replaced
        // before the failure was noticed.
        testenv::writeFile(bac + "/manager/seul.txt", "a moi");
        ASSERT_TRUE(archiverdossier(chemins::versWindows(bac + "/source"),
                                    chemins::versWindows(bac + "/archive.tarvo"), true)
                        .ok());
        const auto avant = arbretest::empreinte(bac + "/manager");

        // The entry count lowered or raised by one: the rest is no folder
        // section, the archive is damaged.
        const QByteArray entiere = testenv::readFile(bac + "/archive.tarvo");
        for (const int ecart : {-1, 1}) {
            // Each variant starts again from the whole archive, so the two changes do not cancel
            // out: the second is one above the true value, not back at it.
            QByteArray mutee = entiere;
            mutee[2] = char(mutee[2] + ecart);
            testenv::writeFile(bac + "/archive.tarvo", mutee);
            const tarvo::Resultat faux =
                r.faire(chemins::versWindows(bac + "/archive.tarvo"), bac + "/manager");
            // Either status counts as a refusal; what matters is that the archive is rejected and
            // the current tree is untouched.
            EXPECT_TRUE(faux.statut == tarvo::Statut::Illisible || faux.statut == tarvo::Statut::Incomplete)
                << ecart << " " << faux.message();
            EXPECT_EQ(arbretest::empreinte(bac + "/manager"), avant);
            EXPECT_EQ(voisins(bac), (QStringList{"archive.tarvo", "manager", "source"}));
        }
        // The whole archive is put back so that the spoiled entry below is the only damage.
        testenv::writeFile(bac + "/archive.tarvo", entiere);

        // The damage comes after entries that are sound. A restore that put entries in place as it
        // read them would already have changed "a.bin" and "b.txt" when it failed.
        abimer(bac + "/archive.tarvo", "c.bin");
        const tarvo::Resultat abimee =
            r.faire(chemins::versWindows(bac + "/archive.tarvo"), bac + "/manager");
        EXPECT_FALSE(abimee.ok());
        EXPECT_FALSE(abimee.message().empty());
        EXPECT_EQ(arbretest::empreinte(bac + "/manager"), avant);
        EXPECT_EQ(voisins(bac), (QStringList{"archive.tarvo", "manager", "source"}));

        // A whole archive of 3 MiB on a disk that takes 1 MiB per file.
        testenv::writeFile(bac + "/source/gros.bin", QByteArray(3 << 20, 'g'));
        // Noise hardly compresses, unlike a run of one letter, so the archive itself stays large
        // too. The values come from a multiplication and are the same on each run.
        QByteArray bruit(3 << 20, '\0');
        for (qsizetype i = 0; i < bruit.size(); ++i)
            bruit[i] = char((i * 2654435761u) >> 13);
        testenv::writeFile(bac + "/source/gros.bin", bruit);
        // The archive is made before the limit applies, so only the restore can run out of room.
        ASSERT_TRUE(archiverdossier(chemins::versWindows(bac + "/source"),
                                    chemins::versWindows(bac + "/archive.tarvo"), true)
                        .ok());
        // The limit is 1048576 bytes per file and "gros.bin" needs 3145728, so unpacking cannot
        // finish. The status travels as an int and is converted back in the comparison below.
        const int plein = arbretest::souslimite(
            [&] {
                return int(r.faire(chemins::versWindows(bac + "/archive.tarvo"), bac + "/manager").statut);
            },
            1 << 20);
        EXPECT_EQ(plein, int(tarvo::Statut::EspaceInsuffisant));
        EXPECT_EQ(arbretest::empreinte(bac + "/manager"), avant);
        EXPECT_EQ(voisins(bac), (QStringList{"archive.tarvo", "manager", "source"}));
    }
}

// A move that fails once others are made (a folder appears in the way of
// the last entry): every move is taken back, the replaced folder comes back
// from its set-aside place and nothing goes to the trash.
TEST(SauvegardeRestauration, UnDeplacementQuiEchoueRemetToutEnPlace)
{
    const QString bac = testenv::freshDir();
    testenv::writeFile(bac + "/source/a.txt", "nouveau a");
    testenv::writeFile(bac + "/source/sous/x.txt", "nouveau x");
    testenv::writeFile(bac + "/source/z.txt", "nouveau z");
    ASSERT_TRUE(archiverdossier(chemins::versWindows(bac + "/source"),
                                chemins::versWindows(bac + "/archive.tarvo"), true)
                    .ok());
    testenv::writeFile(bac + "/manager/sous/ancien.txt", "ancien");
    testenv::writeFile(bac + "/manager/seul.txt", "a moi");
    const auto avant = arbretest::empreinte(bac + "/manager");
    // Taken before the restore, because the trash may already hold things from other tests; only a
    // difference would count.
    const QStringList poubelle = voisins(corbeille::dossierPrincipal() + "/files");
    // Static because the hook below captures nothing and can reach only variables with static
    // storage. It is assigned on a separate line since a static initialiser would run just once,
    // even if the test were repeated.
    static QString dossier;
    dossier = bac + "/manager";
    // Waits until "sous/x.txt" is in place, which shows the folder "sous" has been swapped, then
    // puts a folder that is not empty where "z.txt" must go. A file cannot be renamed over such a
    // folder, so the last move fails after others have succeeded.
    tarvo::interne::etapeEssai = [] {
        if (QFile::exists(dossier + "/sous/x.txt"))
            QDir().mkpath(dossier + "/z.txt/plein");
    };
    const tarvo::Resultat r = restaurerelements(chemins::versWindows(bac + "/archive.tarvo"),
                                                chemins::versWindows(bac + "/manager"));
    // Cleared before the checks, so that neither the rest of this test nor a later one runs the
    // hook.
    tarvo::interne::etapeEssai = nullptr;
    EXPECT_EQ(r.statut, tarvo::Statut::EcritureImpossible);
    EXPECT_EQ(r.nom, "z.txt");
    // The obstacle was made by the test, not by the restore, so it has to go before the
    // fingerprints are compared.
    QDir(bac + "/manager/z.txt").removeRecursively();
    EXPECT_EQ(arbretest::empreinte(bac + "/manager"), avant);
    EXPECT_EQ(voisins(bac), (QStringList{"archive.tarvo", "manager", "source"}));
    EXPECT_EQ(voisins(corbeille::dossierPrincipal() + "/files"), poubelle);
}

TEST(SauvegardeRestauration, RemplacementMetLAncienArbreALaCorbeille)
{
    const QString bac = testenv::freshDir();
    arbre(bac + "/source", "nouveau");
    arbre(bac + "/manager7", "ancien");
    // Present only in the old tree, this file serves as its marker: it must be gone from the
    // target and found again in the trash.
    testenv::writeFile(bac + "/manager7/seul-dans-l-ancien.txt", "x");
    ASSERT_TRUE(archiverdossier(chemins::versWindows(bac + "/source"),
                                chemins::versWindows(bac + "/n-jeux.tarvo"), false)
                    .ok());

    ASSERT_TRUE(
        restaurerdossier(chemins::versWindows(bac + "/n-jeux.tarvo"), chemins::versWindows(bac + "/manager7"))
            .ok());
    // Equal fingerprints show a replacement rather than a merge, since a merge would have kept the
    // marker file.
    EXPECT_EQ(arbretest::empreinte(bac + "/manager7"), arbretest::empreinte(bac + "/source"));
    const QString poubelle = corbeille::dossierPrincipal() + "/files";
    // The search goes by the marker file rather than by folder name, as the trash may already hold
    // a "manager7" and store this one under another name.
    bool trouve = false;
    for (const QString& nom : QDir(poubelle).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        trouve = trouve || QFile::exists(poubelle + "/" + nom + "/seul-dans-l-ancien.txt");
    EXPECT_TRUE(trouve) << poubelle.toStdString();
}

// A program archive made under another name than the program's: its
// restore replaces the program it holds, with its whole data folder, and
// leaves alone the program named after the archive and everything else.
TEST(SauvegardeRestauration, UneArchiveRenommeeNeRemplaceQueCeQuElleContient)
{
    const QString bac = testenv::freshDir();
    const QString banque = bac + "/banque";
    testenv::writeFile(banque + "/outil.bin", "outil v1");
    testenv::writeFile(banque + "/outil-ddn.bin", "donnees v1");
    testenv::writeFile(banque + "/outil-ddn/images/a.png", "image v1");
    // The archive's file name says "autre" while its contents say "outil"; the restore below has
    // to go by the contents.
    ASSERT_TRUE(archiverprogramme(chemins::versWindows(banque), "outil", "outil",
                                  chemins::versWindows(bac + "/p-autre.tarvo"),
                                  chemins::versWindows(bac + "/temp"))
                    .ok());
    EXPECT_EQ(voisins(bac + "/temp"), QStringList()) << "the private work folder goes";

    // The second version changes one file and adds a picture, so the checks can tell a data folder
    // replaced whole from one merely written over: "b.png" would survive a merge.
    testenv::writeFile(banque + "/outil.bin", "outil v2");
    testenv::writeFile(banque + "/outil-ddn/images/b.png", "image de la v2");
    // This program bears the name found in the archive's file name. It would be the one
    // overwritten if the restore chose its target from that name.
    testenv::writeFile(banque + "/autre.bin", "un autre programme");
    testenv::writeFile(banque + "/autre-ddn/x.txt", "ses donnees");
    testenv::writeFile(banque + "/voisin.bin", "voisin");

    ASSERT_TRUE(
        restaurerelements(chemins::versWindows(bac + "/p-autre.tarvo"), chemins::versWindows(banque)).ok());
    EXPECT_EQ(testenv::readFile(banque + "/outil.bin"), "outil v1");
    EXPECT_EQ(testenv::readFile(banque + "/outil-ddn/images/a.png"), "image v1");
    EXPECT_FALSE(QFile::exists(banque + "/outil-ddn/images/b.png")) << "the data folder is replaced whole";
    EXPECT_EQ(testenv::readFile(banque + "/autre.bin"), "un autre programme");
    EXPECT_EQ(testenv::readFile(banque + "/autre-ddn/x.txt"), "ses donnees");
    EXPECT_EQ(testenv::readFile(banque + "/voisin.bin"), "voisin");
    // The exact list shows that no work folder or set-aside copy remains in the bank and that no
    // entry is missing.
    EXPECT_EQ(voisins(banque), (QStringList{"autre-ddn", "autre.bin", "outil-ddn", "outil-ddn.bin",
                                            "outil.bin", "voisin.bin"}));
}

// The bank pages name the program after the archive; a program without
// data gives an archive of its ".bin" alone; a vanished program, none.
TEST(SauvegardeArchive, ProgrammeSousLeNomDeLArchive)
{
    const QString bac = testenv::freshDir();
    // The program is stored as "Calc.bin" and asked for as "calc", so this also checks that it is
    // found whatever the case.
    testenv::writeFile(bac + "/banque/Calc.bin", "calc");
    testenv::writeFile(bac + "/temp/autre-fichier.txt", "reste");
    ASSERT_TRUE(archiverprogramme(chemins::versWindows(bac + "/banque"), "calc", "Outils",
                                  chemins::versWindows(bac + "/D-Outils.tarvo"),
                                  chemins::versWindows(bac + "/temp"))
                    .ok());
    std::vector<tarvo::Entree> entrees;
    ASSERT_TRUE(tarvo::lister(chemins::versWindows(bac + "/d-outils.tarvo"), entrees).ok());
    ASSERT_EQ(entrees.size(), 1u);
    // The name given was "Outils", yet the entry reads "outils.bin": entry names come back in
    // lower case.
    EXPECT_EQ(entrees[0].nom, "outils.bin");
    EXPECT_EQ(testenv::readFile(bac + "/temp/autre-fichier.txt"), "reste") << "only the private folder goes";

    EXPECT_EQ(archiverprogramme(chemins::versWindows(bac + "/banque"), "parti", "x",
                                chemins::versWindows(bac + "/d-x.tarvo"), chemins::versWindows(bac + "/temp"))
                  .statut,
              tarvo::Statut::Introuvable);
    // The refusal comes before any packing, so not even an empty archive is left.
    EXPECT_FALSE(QFile::exists(bac + "/d-x.tarvo"));

    // The empty folders of its data: kept by the bank pages, not by the
    // Manager page.
    QDir().mkpath(bac + "/banque/calc-ddn/vide");
    testenv::writeFile(bac + "/banque/calc-ddn/a.txt", "a");
    for (const bool vides : {true, false}) {
        const QString archive = bac + (vides ? "/d-avec.tarvo" : "/p-sans.tarvo");
        const tarvo::Resultat r =
            archiverprogramme(chemins::versWindows(bac + "/banque"), "calc", "calc",
                              chemins::versWindows(archive), chemins::versWindows(bac + "/temp"), {}, vides);
        ASSERT_TRUE(r.ok());
        // Only "vide" counts as an empty folder, since "calc-ddn" holds "a.txt". The count is
        // therefore 1 with the section of empty folders and 0 without it.
        EXPECT_EQ(r.dossiers, vides ? 1 : 0) << vides;
    }
}

// The program's files reach the archive under its name without a copy of
// their data (each file packed is the program's own, under a second name,
// while the archive is made), and the program is left as it was, its
// links (kept as links, so left out) included.
TEST(SauvegardeArchive, ProgrammeArchiveSansCopieDeSesDonnees)
{
    const QString bac = testenv::freshDir();
    const QString banque = bac + "/banque";
    testenv::writeFile(banque + "/jeu.bin", "jeu");
    testenv::writeFile(banque + "/jeu-ddn.bin", "donnees");
    testenv::writeFile(banque + "/jeu-ddn/images/fond.bmp", QByteArray(70000, 'f'));
    testenv::writeFile(banque + "/jeu-ddn/notes.txt", "notes");
    // A symbolic link inside the data folder, to check that it is counted apart and its target is
    // not packed a second time.
    ASSERT_TRUE(QFile::link(banque + "/jeu.bin", banque + "/jeu-ddn/lien.bin"));
    const QStringList fichiers = {"jeu.bin", "jeu-ddn.bin", "jeu-ddn/images/fond.bmp", "jeu-ddn/notes.txt"};
    // Gives the number of names the file's data has on disk: 1 for an ordinary file, 2 while a
    // staged hard link exists, and -1 if the file cannot be read, so a lost file cannot pass for
    // an unlinked one.
    const auto liens = [&](const QString& f) {
        struct stat st {
        };
        return ::stat(QFile::encodeName(banque + "/" + f).constData(), &st) == 0 ? int(st.st_nlink) : -1;
    };
    std::map<QString, int> pendant;
    // Called while the archive is being made, the only time the staged names exist. The highest
    // count is kept, because the links may be gone again by a later call. Returning true lets the
    // packing go on.
    const Progression suivre = [&](int64_t, int64_t) {
        for (const QString& f : fichiers)
            pendant[f] = std::max(pendant[f], liens(f));
        return true;
    };
    const tarvo::Resultat r = archiverprogramme(chemins::versWindows(banque), "jeu", "copie",
                                                chemins::versWindows(bac + "/p-copie.tarvo"),
                                                chemins::versWindows(bac + "/temp"), suivre);
    ASSERT_TRUE(r.ok()) << r.message();
    // Four real files are packed; the symbolic link appears in its own count and not among them.
    EXPECT_EQ(r.fichiers, 4);
    EXPECT_EQ(r.liens, 1);
    for (const QString& f : fichiers) {
        // A staged copy would have left the count at 1 throughout. The test needs both folders on
        // one file system, which holds here since "temp" and "banque" share the same parent.
        EXPECT_EQ(pendant[f], 2) << f.toStdString();
        // Back to 1: removing the private folder took away only the second names, and the
        // program's own files remain.
        EXPECT_EQ(liens(f), 1) << f.toStdString();
    }
    EXPECT_EQ(testenv::readFile(banque + "/jeu-ddn/notes.txt"), "notes");
    // Unpacking into a new folder checks the contents as well as the names: the files come back
    // whole under "copie" although the program is called "jeu".
    ASSERT_TRUE(tarvo::depaqueter(chemins::versWindows(bac + "/p-copie.tarvo"),
                                  chemins::versWindows(bac + "/retour"), tarvo::Mode::Remplacement)
                    .ok());
    EXPECT_EQ(testenv::readFile(bac + "/retour/copie-ddn/images/fond.bmp"), QByteArray(70000, 'f'));
    EXPECT_EQ(testenv::readFile(bac + "/retour/copie.bin"), "jeu");
    EXPECT_EQ(voisins(bac + "/temp"), QStringList()) << "no staging folder left";
}

} // namespace
