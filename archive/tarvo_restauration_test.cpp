// Restoring .tarvo archives: the guard on names and links, the transaction
// (a cut archive, a full disk, a cancel leave the target as it was, with no
// work folder), and a large round trip in both modes.
#include "archive/tarvo.h"

#include "archive/arbre_test.h"
#include "archive/tarvo_table_test.h"
#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <random>

namespace
{

using arbretest::voisins;

using tarvotest::Table;

// A target that already holds files, one of them named like an entry.
void preparer(const QString& cible)
{
    // Also an entry of troisEntrees, so a restore that went wrong halfway would show in its
    // content.
    testenv::writeFile(cible + "/a.txt", "ancien a");
    // No archive of these tests names this file: Fusion has to leave it alone, and a failed
    // Remplacement has to leave it in place.
    testenv::writeFile(cible + "/garde/moi.txt", "moi");
}

// Nine bad names among three good ones, twelve entries in all. A refused name costs its own entry
// and no other: the restore goes on and answers NomRefuse at the end.
TEST(TarvoGarde, NomsRefusesLesAutresRestaures)
{
    // The explicit length keeps the zero byte inside the name, which a plain literal would cut at
    // "n". The last two are well formed and become bad through what came before: "ok.txt" is a
    // repeat, and "f.txt\y" needs a folder where a file already stands.
    const std::string mauvais[] = {"..\\x", "a\\..\\..\\x",          "\\x",    "/x",      "c:\\x",
                                   "c:x",   std::string("n\0ul", 4), "ok.txt", "f.txt\\y"};
    Table t;
    // These two must come before the bad names, since the repeat and the file used as a folder are
    // refused by comparison with names already accepted.
    t.tete(static_cast<int16_t>(std::size(mauvais) + 3)).entree("ok.txt", "bon").entree("f.txt", "fichier");
    for (const std::string& nom : mauvais)
        t.entree(nom, "perdu");
    // A good entry after the bad ones shows that the data of refused entries is skipped by the
    // right length, leaving the reader in step.
    t.entree("sous\\dernier.txt", "dernier").section(0, "");

    for (const tarvo::Mode mode : {tarvo::Mode::Fusion, tarvo::Mode::Remplacement}) {
        const QString bac = testenv::freshDir();
        // The file that "..\x" and "a\..\..\x" would reach from the target if their levels were
        // followed. Its content tells whether anything got out.
        testenv::writeFile(bac + "/x", "intact");
        testenv::writeFile(bac + "/a.tarvo", QByteArray::fromStdString(t.octets()));
        QDir().mkpath(bac + "/cible");
        const tarvo::Resultat r = tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"),
                                                    chemins::versWindows(bac + "/cible"), mode);
        EXPECT_EQ(r.statut, tarvo::Statut::NomRefuse);
        EXPECT_EQ(r.refuses, static_cast<int32_t>(std::size(mauvais)));
        EXPECT_EQ(r.fichiers, 3);
        // The name told is the first one refused; the eight later ones only add to the count.
        EXPECT_EQ(r.nom, "..\\x");
        EXPECT_EQ(r.message(), "Nom refus\xE9 dans l'archive : ..\\x");
        EXPECT_EQ(testenv::readFile(bac + "/x"), "intact");
        // The whole tree is compared, so a stray file made from a refused name fails the test as
        // surely as a missing good one.
        EXPECT_EQ(arbretest::lireArbre(bac + "/cible"),
                  (std::map<QString, QByteArray>{{"ok.txt", "bon"},
                                                 {"f.txt", "fichier"},
                                                 {"sous", arbretest::MarqueDossier},
                                                 {"sous/dernier.txt", "dernier"}}));
        EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "cible", "x"}));
        // The check of the archive has no target to look at, yet must count the same nine, because
        // all of them are refused for their names and not for what lies on disk.
        EXPECT_EQ(tarvo::verifier(chemins::versWindows(bac + "/a.tarvo")).refuses, r.refuses);
    }
}

// A link inside the target is never gone through, nor replaced.
TEST(TarvoGarde, LienDansLaCible)
{
    // The three names at fault pass the guard, being plain relative paths. They are refused later,
    // when the Fusion plan examines the target and finds links there, so the entries have already
    // been unpacked into the work folder by then.
    const QString bac = testenv::freshDir();
    testenv::writeFile(bac + "/dehors/f.txt", "dehors");
    QDir().mkpath(bac + "/cible");
    QFile::link(bac + "/dehors", bac + "/cible/lien");
    QFile::link(bac + "/dehors/f.txt", bac + "/cible/lien2");
    testenv::writeFile(bac + "/a.tarvo", QByteArray::fromStdString(Table()
                                                                       .tete(3)
                                                                       .entree("lien\\x", "perdu")
                                                                       .entree("lien2", "perdu")
                                                                       .entree("bon.txt", "bon")
                                                                       .section(1, "lien\\sous\\")
                                                                       .octets()));
    const tarvo::Resultat r = tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"),
                                                chemins::versWindows(bac + "/cible"), tarvo::Mode::Fusion);
    EXPECT_EQ(r.statut, tarvo::Statut::NomRefuse);
    EXPECT_EQ(r.nom, "lien\\x");
    // Two entries and one folder of the section: "lien\x" lies behind a link, "lien2" is itself a
    // link, and "lien\sous\" would be made behind one.
    EXPECT_EQ(r.refuses, 3);
    EXPECT_EQ(r.fichiers, 1);
    // Neither "x" nor "sous" was made through the link, and the linked file kept its content.
    EXPECT_EQ(arbretest::lireArbre(bac + "/dehors"), (std::map<QString, QByteArray>{{"f.txt", "dehors"}}));
    EXPECT_TRUE(QFileInfo(bac + "/cible/lien").isSymLink());
    EXPECT_TRUE(QFileInfo(bac + "/cible/lien2").isSymLink());
    EXPECT_EQ(testenv::readFile(bac + "/cible/bon.txt"), "bon");
}

// One entry that replaces a file of preparer, one that needs a new folder, and one that is simply
// new. The 5,000 equal bytes give a stream far shorter than its content, which keeps the cut at
// every byte affordable.
std::string troisEntrees()
{
    return Table()
        .tete(3)
        .entree("a.txt", "nouveau a")
        .entree("b\\c.txt", std::string(5000, 'c'))
        .entree("d.txt", "d")
        .section(0, "")
        .octets();
}

// Cut at every byte: nothing restored, nothing left behind, in both modes.
TEST(TarvoTransaction, ArchiveCoupeeAChaqueOctet)
{
    const std::string entiere = troisEntrees();
    const QString bac = testenv::freshDir();
    const QString cible = bac + "/cible";
    preparer(cible);
    // Taken once for the whole loop: the same target serves every cut and both modes, so a change
    // left by one round would also show in the next.
    const auto avant = arbretest::lireArbre(cible);
    // From the empty file, n = 0, to the archive short of its last byte. Even that last cut, after
    // all three entries, has to be Incomplete: the folder section is part of what must be whole.
    for (std::size_t n = 0; n < entiere.size(); ++n) {
        testenv::writeFile(bac + "/a.tarvo", QByteArray::fromStdString(entiere.substr(0, n)));
        for (const tarvo::Mode mode : {tarvo::Mode::Fusion, tarvo::Mode::Remplacement}) {
            const tarvo::Resultat r =
                tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"), chemins::versWindows(cible), mode);
            // ASSERT and not EXPECT, so that the first bad cut ends the test instead of repeating
            // the same failure for each later length.
            ASSERT_EQ(r.statut, tarvo::Statut::Incomplete) << "cut at " << n;
            ASSERT_EQ(r.message(), "Archive incompl\xE8te : rien n'a \xE9t\xE9 restaur\xE9.");
            ASSERT_EQ(arbretest::lireArbre(cible), avant) << "cut at " << n;
            ASSERT_EQ(voisins(bac), (QStringList{"a.tarvo", "cible"})) << "cut at " << n;
        }
    }
    // The counter-proof: the same archive uncut restores into the same target, so the refusals
    // above came from the cuts alone.
    testenv::writeFile(bac + "/a.tarvo", QByteArray::fromStdString(entiere));
    ASSERT_TRUE(tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"), chemins::versWindows(cible),
                                  tarvo::Mode::Fusion)
                    .ok());
    EXPECT_EQ(testenv::readFile(cible + "/a.txt"), "nouveau a");
    EXPECT_EQ(testenv::readFile(cible + "/garde/moi.txt"), "moi");
}

// A real archive of 20 files whose entry count was changed by one byte (at
// offset 2): the rest of the file is no folder section, so every reader
// refuses it whole and every restore leaves the target byte for byte.
TEST(TarvoTransaction, CompteDEntreesChange)
{
    const QString bac = testenv::freshDir();
    // File i goes to folder d(i % 3) with 100 + i bytes of one letter: f7.txt lies in d1 and holds
    // 107 times "h". Sizes and contents all differ.
    for (int i = 0; i < 20; ++i)
        testenv::writeFile(bac + QStringLiteral("/source/d%1/f%2.txt").arg(i % 3).arg(i),
                           QByteArray(100 + i, 'a' + i));
    // An empty folder, which no file entry can carry, gives the folder section something to hold.
    QDir().mkpath(bac + "/source/vide");
    ASSERT_TRUE(
        tarvo::empaqueter(chemins::versWindows(bac + "/source"), chemins::versWindows(bac + "/a.tarvo"))
            .ok());
    const QByteArray entiere = testenv::readFile(bac + "/a.tarvo");
    // Makes sure the byte changed below really is the count. If the header were laid out
    // otherwise, the test would damage something else and prove nothing.
    ASSERT_EQ(entiere[2], 20);
    preparer(bac + "/cible");
    // The archive holds this very path, since 1 % 3 is 1, so a restore that started moving files
    // would overwrite it.
    testenv::writeFile(bac + "/cible/d1/f1.txt", "ancien");
    const auto avant = arbretest::lireArbre(bac + "/cible");
    // With 10 or 19 the reader looks for the folder section where an entry still stands; with 21
    // or 30 it looks for an entry where the section begins. 19 and 21 are the nearest misses on
    // each side.
    for (const char n : {10, 19, 21, 30}) {
        SCOPED_TRACE(int(n));
        QByteArray mutee = entiere;
        mutee[2] = n;
        testenv::writeFile(bac + "/a.tarvo", mutee);
        const std::string archive = chemins::versWindows(bac + "/a.tarvo");
        // Either answer will do: whether the misread bytes look malformed or seem to run past the
        // end depends on their values.
        const auto refusee = [](tarvo::Statut s) {
            return s == tarvo::Statut::Illisible || s == tarvo::Statut::Incomplete;
        };
        std::vector<tarvo::Entree> entrees;
        EXPECT_TRUE(refusee(tarvo::lister(archive, entrees).statut));
        EXPECT_TRUE(refusee(tarvo::verifier(archive).statut));
        for (const tarvo::Mode mode :
             {tarvo::Mode::Fusion, tarvo::Mode::Remplacement, tarvo::Mode::Elements}) {
            EXPECT_TRUE(
                refusee(tarvo::depaqueter(archive, chemins::versWindows(bac + "/cible"), mode).statut));
            EXPECT_EQ(arbretest::lireArbre(bac + "/cible"), avant);
            EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "cible", "source"}));
        }
        // Remplacement accepts a target that does not exist yet, so a refused archive must not
        // leave a new folder behind: "neuf" is absent from the neighbours below.
        EXPECT_TRUE(
            refusee(tarvo::depaqueter(archive, chemins::versWindows(bac + "/neuf"), tarvo::Mode::Remplacement)
                        .statut));
        EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "cible", "source"}));
    }
}

// A damaged entry after good ones: nothing restored either.
TEST(TarvoTransaction, EntreeAbimee)
{
    std::string archive = troisEntrees();
    // One bit is flipped and the length stays the same, so the expected answer is Illisible and
    // not Incomplete. The two entries before it are already unpacked into the work folder when the
    // fault is met.
    archive[archive.size() - 6] ^= 0x40; // inside the last entry's stream
    const QString bac = testenv::freshDir();
    preparer(bac + "/cible");
    const auto avant = arbretest::lireArbre(bac + "/cible");
    testenv::writeFile(bac + "/a.tarvo", QByteArray::fromStdString(archive));
    for (const tarvo::Mode mode : {tarvo::Mode::Fusion, tarvo::Mode::Remplacement}) {
        const tarvo::Resultat r = tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"),
                                                    chemins::versWindows(bac + "/cible"), mode);
        EXPECT_EQ(r.statut, tarvo::Statut::Illisible);
        EXPECT_EQ(r.message(), "Archive illisible.");
        EXPECT_EQ(arbretest::lireArbre(bac + "/cible"), avant);
        EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "cible"}));
    }
    // The check inflates each entry, so it meets the same fault with no target involved.
    EXPECT_EQ(tarvo::verifier(chemins::versWindows(bac + "/a.tarvo")).statut, tarvo::Statut::Illisible);
}

// A disk that fills up (files may not grow past a limit) and a cancel from
// the progression hook, while restoring and while packing.
TEST(TarvoTransaction, DisquePleinEtAnnulation)
{
    const QString bac = testenv::freshDir();
    // 3,145,728 bytes of noise, which deflate cannot shrink. The archive therefore passes the
    // limit of 1,048,576 bytes as well as the restored file does, and one source serves both the
    // restoring and the packing halves. The fixed seed gives the same bytes on each run.
    QByteArray gros(3 << 20, '\0');
    std::mt19937 alea(7);
    for (char& c : gros)
        c = static_cast<char>(alea());
    testenv::writeFile(bac + "/source/petit.txt", "petit");
    testenv::writeFile(bac + "/source/gros.bin", gros);
    testenv::writeFile(bac + "/source/z.txt", "z");
    ASSERT_TRUE(
        tarvo::empaqueter(chemins::versWindows(bac + "/source"), chemins::versWindows(bac + "/a.tarvo"))
            .ok());
    const QByteArray archive = testenv::readFile(bac + "/a.tarvo");
    preparer(bac + "/cible");
    const auto avant = arbretest::lireArbre(bac + "/cible");

    for (const tarvo::Mode mode : {tarvo::Mode::Fusion, tarvo::Mode::Remplacement}) {
        // The limit is a third of gros.bin, so its unpacking is what fails. The status travels as
        // an int, the type the callback hands back.
        const int plein = arbretest::souslimite(
            [&] {
                return static_cast<int>(tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"),
                                                          chemins::versWindows(bac + "/cible"), mode)
                                            .statut);
            },
            1 << 20);
        // Restoring tells a full disk as EspaceInsuffisant, while packing has its own status,
        // DisquePlein, expected further down.
        EXPECT_EQ(plein, static_cast<int>(tarvo::Statut::EspaceInsuffisant));

        // Starts again from zero for each mode. The hook answers true twice and false on the third
        // call, so the cancel falls on a restore already under way and not before its start.
        int appels = 0;
        tarvo::Options o;
        o.progression = [&](int64_t fait, int64_t total) {
            EXPECT_LE(fait, total);
            return ++appels < 3;
        };
        EXPECT_EQ(tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"),
                                    chemins::versWindows(bac + "/cible"), mode, o)
                      .statut,
                  tarvo::Statut::Annule);
        // One look covers both failures of this round, the full disk and the cancel: either one
        // leaving a trace would show here.
        EXPECT_EQ(arbretest::lireArbre(bac + "/cible"), avant);
        EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "cible", "source"}));
    }

    // Packing aims at the archive that already exists, so the failure has something to spoil: the
    // old file must survive a new one that could not be finished.
    const int plein = arbretest::souslimite(
        [&] {
            return static_cast<int>(tarvo::empaqueter(chemins::versWindows(bac + "/source"),
                                                      chemins::versWindows(bac + "/a.tarvo"))
                                        .statut);
        },
        1 << 20);
    EXPECT_EQ(plein, static_cast<int>(tarvo::Statut::DisquePlein));
    tarvo::Options o;
    // Refuses from the first call on, the earliest cancel there can be.
    o.progression = [](int64_t, int64_t) { return false; };
    EXPECT_EQ(
        tarvo::empaqueter(chemins::versWindows(bac + "/source"), chemins::versWindows(bac + "/a.tarvo"), o)
            .statut,
        tarvo::Statut::Annule);
    // Still the first archive, byte for byte, after a packing that ran out of room and one that
    // was cancelled.
    EXPECT_EQ(testenv::readFile(bac + "/a.tarvo"), archive);
    EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "cible", "source"}));
}

// Fusion finds the target's own names whatever their case, as every path
// of the system is found: the file there is replaced, no second one made.
TEST(TarvoTransaction, FusionDansLesNomsExistants)
{
    const QString bac = testenv::freshDir();
    testenv::writeFile(bac + "/cible/Docs/Lettre.TXT", "ancienne");
    // The stored names are in lower case, the ones on disk are not. The three cover a file to
    // replace, a file to add to an existing folder and an empty folder to make inside it.
    testenv::writeFile(bac + "/a.tarvo", QByteArray::fromStdString(Table()
                                                                       .tete(2)
                                                                       .entree("docs\\lettre.txt", "nouvelle")
                                                                       .entree("docs\\autre.txt", "autre")
                                                                       .section(1, "docs\\vide\\")
                                                                       .octets()));
    ASSERT_TRUE(tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"),
                                  chemins::versWindows(bac + "/cible"), tarvo::Mode::Fusion)
                    .ok());
    // Names already there keep their spelling, "Docs" and "Lettre.TXT", and new ones take the
    // stored one. The exact comparison also rules out a second "docs" folder beside the first.
    EXPECT_EQ(arbretest::lireArbre(bac + "/cible"),
              (std::map<QString, QByteArray>{{"Docs", arbretest::MarqueDossier},
                                             {"Docs/Lettre.TXT", "nouvelle"},
                                             {"Docs/autre.txt", "autre"},
                                             {"Docs/vide", arbretest::MarqueDossier}}));
}

// A target that is a link to a folder on another file system (the user's
// own choice of where the folder lives): the moves stay renames, the work
// folder goes inside the target, and nothing is left in either place.
TEST(TarvoTransaction, CibleSurUnAutreSystemeDeFichiers)
{
    QTemporaryDir ailleurs(QStringLiteral("/dev/shm/tarvo-cible-XXXXXX"));
    const QString bac = testenv::freshDir();
    struct stat a {
    }, b{};
    // The test needs two devices, or the work folder would go beside the target as usual and the
    // case would not be reached. It compares st_dev, as the restore itself does to choose the
    // place.
    if (!ailleurs.isValid() || ::stat(QFile::encodeName(ailleurs.path()).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(bac).constData(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    testenv::writeFile(bac + "/a.tarvo", QByteArray::fromStdString(troisEntrees()));
    // Remplacement is left out because it renames the target itself and so works beside it
    // whatever the file systems.
    for (const tarvo::Mode mode : {tarvo::Mode::Fusion, tarvo::Mode::Elements}) {
        // Each mode has its own folder and link, so the second does not start from what the first
        // restored.
        const QString dossier = ailleurs.path() + (mode == tarvo::Mode::Fusion ? "/fusion" : "/elements");
        preparer(dossier);
        const QString lien = bac + (mode == tarvo::Mode::Fusion ? "/fusion" : "/elements");
        ASSERT_TRUE(QFile::link(dossier, lien));
        const tarvo::Resultat r =
            tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"), chemins::versWindows(lien), mode);
        EXPECT_EQ(r.statut, tarvo::Statut::Ok) << r.message();
        EXPECT_EQ(testenv::readFile(dossier + "/a.txt"), "nouveau a");
        // Kept in both modes: Fusion touches only the places it has entries for, and Elements
        // replaces top-level names of the archive, of which "garde" is not one.
        EXPECT_EQ(testenv::readFile(dossier + "/garde/moi.txt"), "moi");
        EXPECT_EQ(voisins(dossier), (QStringList{"a.txt", "b", "d.txt", "garde"}));
        // The link is followed to find the target but must stay a link, not turn into a real
        // folder on this side.
        EXPECT_TRUE(QFileInfo(lien).isSymLink());
    }
    EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "elements", "fusion"}));
}

// 2,000 files in nested folders with accented names, empty files and
// empty folders: the same tree back, byte for byte, in both modes.
TEST(TarvoAllerRetour, DeuxMilleFichiers)
{
    const QString bac = testenv::freshDir();
    const QString source = bac + "/source";
    std::mt19937 alea(2024);
    // "été", "caç", "à faire", "naïve" and "œuvre" in UTF-8. All exist in Windows-1252, without
    // which packing would stop at NomImpossible, and all are in lower case, because stored paths
    // are lowered and the trees are compared by exact name.
    const QString noms[] = {"\xC3\xA9t\xC3\xA9", "ca\xC3\xA7", "\xC3\xA0 faire", "na\xC3\xAFve",
                            "\xC5\x93uvre"};
    for (int i = 0; i < 2000; ++i) {
        // From 0 to 2,999 bytes. One file in three uses four letters only and packs well; the
        // others are noise and hardly shrink, so both kinds of stream are tried.
        QByteArray contenu(static_cast<int>(alea() % 3000), '\0');
        for (char& c : contenu)
            c = static_cast<char>(i % 3 == 0 ? 'a' + alea() % 4 : alea());
        // For i = 12 this gives "à faire-5/à faire/f-12.dat": 12 % 5 is 2, 12 % 7 is 5 and (12 /
        // 5) % 5 is 2. The number in the file name keeps each path unique.
        const QString chemin = QStringLiteral("%1/%2-%3/%4/f-%5.dat")
                                   .arg(source, noms[i % 5])
                                   .arg(i % 7)
                                   .arg(noms[(i / 5) % 5])
                                   .arg(i);
        // The multiples of 97, from 0 to 1,940, make 21 files that are empty on purpose.
        ASSERT_TRUE(testenv::writeFile(chemin, i % 97 == 0 ? QByteArray() : contenu));
    }
    // "été-0/vide" is empty beside folders that hold files. "profond" has no file at any depth, so
    // it and its levels come back through the folder section alone.
    for (const char* vide : {"vide", "\xC3\xA9t\xC3\xA9-0/vide", "profond/plus/encore", "profond/autre"})
        QDir().mkpath(source + "/" + QString::fromUtf8(vide));
    const auto attendu = arbretest::lireArbre(source);

    const tarvo::Resultat r =
        tarvo::empaqueter(chemins::versWindows(source), chemins::versWindows(bac + "/a.tarvo"));
    ASSERT_EQ(r.statut, tarvo::Statut::Ok) << r.message();
    EXPECT_EQ(r.fichiers, 2000);
    EXPECT_EQ(tarvo::verifier(chemins::versWindows(bac + "/a.tarvo")).statut, tarvo::Statut::Ok);

    QDir().mkpath(bac + "/fusion");
    EXPECT_TRUE(tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"),
                                  chemins::versWindows(bac + "/fusion"), tarvo::Mode::Fusion)
                    .ok());
    EXPECT_EQ(arbretest::lireArbre(bac + "/fusion"), attendu);

    // A file the archive does not hold: it has to disappear for the tree to equal the source,
    // where Fusion would have kept it.
    testenv::writeFile(bac + "/remplacement/autre.txt", "remplac\xC3\xA9");
    std::string corbeille, origine;
    tarvo::Options o;
    // The two views are copied into strings because a view owns nothing and is read after the
    // call. The hook answers false, and the restore is still expected to succeed: declining the
    // old tree does not undo it.
    o.corbeille = [&](std::string_view dossier, std::string_view avant) {
        corbeille = dossier;
        origine = avant;
        return false;
    };
    EXPECT_TRUE(tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"),
                                  chemins::versWindows(bac + "/remplacement"), tarvo::Mode::Remplacement, o)
                    .ok());
    EXPECT_EQ(arbretest::lireArbre(bac + "/remplacement"), attendu);
    // Shows that the hook was called at all.
    EXPECT_FALSE(corbeille.empty());
    // The trash is told where the replaced tree stood, not the work folder.
    EXPECT_EQ(origine, chemins::versWindows(bac + "/remplacement"));
    // The old tree is not left beside the new one, even though the hook declined it.
    EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "fusion", "remplacement", "source"}));
}

} // namespace
