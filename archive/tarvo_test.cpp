// .tarvo archives: the bytes the writer gives, what its walk takes and
// leaves, what it refuses, and the reading of hand-made archives with their
// folder sections.
#include "archive/tarvo.h"

#include "archive/arbre_test.h"
#include "archive/tarvo_atelier.h"
#include "archive/tarvo_table_test.h"
#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using arbretest::voisins;

using tarvotest::Table;

// A tree from (relative path, content) pairs; a path ending "/" is an empty folder.
void planter(const QString& racine, const std::vector<std::pair<QString, QByteArray>>& arbre)
{
    // The root is made first, so an empty list still leaves an existing folder.
    QDir().mkpath(racine);
    for (const auto& [chemin, contenu] : arbre) {
        // For a path ending in "/" the content is ignored, and mkpath also makes the levels above
        // it: "Vide/Encore vide/" gives two folders.
        if (chemin.endsWith('/'))
            QDir().mkpath(racine + "/" + chemin);
        else
            testenv::writeFile(racine + "/" + chemin, contenu);
    }
}

// A chain of `n` folders named `nom` below `dossier`, made (or, for n = 0,
// removed) level by level, so that paths longer than the system's limit
// can exist.
void profond(const QString& dossier, const QString& nom, int n)
{
    const QByteArray piece = QFile::encodeName(nom);
    // fds[0] is `dossier` and fds[i] the folder i levels below it. Each call names one level
    // relative to the descriptor above, so no call ever passes the full path, which is what lets
    // the chain outgrow the system's limit.
    std::vector<int> fds{::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY)};
    // A failed open puts -1 at the back, which ends the loop before that value can serve as a
    // parent. The result of mkdirat is not looked at: a folder already there is opened like a new
    // one.
    for (int i = 0; i < n && fds.back() >= 0; ++i) {
        ::mkdirat(fds.back(), piece.constData(), 0777);
        fds.push_back(::openat(fds.back(), piece.constData(), O_RDONLY | O_DIRECTORY));
    }
    // With n = 0 the loop above did nothing, so fds holds only `dossier`. The descent goes on
    // until an open fails, and the -1 from that failure is dropped; when the chain does not exist,
    // only `dossier` is left and nothing is removed.
    if (n == 0) {
        while (fds.back() >= 0)
            fds.push_back(::openat(fds.back(), piece.constData(), O_RDONLY | O_DIRECTORY));
        fds.pop_back();
        // Deepest first, since only an empty folder can be removed. With three descriptors i takes
        // the values 2 and 1, removing the child of fds[1] and then the child of fds[0]; `dossier`
        // itself stays.
        for (std::size_t i = fds.size(); i-- > 1;)
            ::unlinkat(fds[i - 1], piece.constData(), AT_REMOVEDIR);
    }
    // After a creation cut short, the last value may still be -1.
    for (const int fd : fds) {
        if (fd >= 0)
            ::close(fd);
    }
}

TEST(TarvoEcriture, OctetsDesExemples)
{
    // Each case gives a tree, whether empty folders are asked for, and the whole archive expected,
    // built field by field with Table.
    struct Cas {
        std::vector<std::pair<QString, QByteArray>> arbre;
        bool dossiersvides;
        std::string attendu;
    };
    const Cas cas[] = {
        {{{"a.txt", "bonjour"}, {"vide/", {}}},
         true,
         Table().tete(1).entree("a.txt", "bonjour").section(1, "vide\\").octets()},
        {{{"y/z.txt", "zed"}, {"x/", {}}},
         true,
         Table().tete(1).entree("y\\z.txt", "zed").section(1, "x\\").octets()},
        // Files only, as a caller may ask.
        {{{"a.txt", "bonjour"}, {"vide/", {}}},
         false,
         Table().tete(1).entree("a.txt", "bonjour").section(0, "").octets()},
    };
    // Without empty folders the section is still written, as M = 0 and no text. In the second case
    // y is not counted among the folders, because it holds z.txt; only x goes in the section.
    for (const Cas& c : cas) {
        const QString bac = testenv::freshDir();
        planter(bac + "/dossier", c.arbre);
        tarvo::Options o;
        o.dossiersvides = c.dossiersvides;
        const tarvo::Resultat r = tarvo::empaqueter(chemins::versWindows(bac + "/dossier"),
                                                    chemins::versWindows(bac + "/a.tarvo"), o);
        ASSERT_EQ(r.statut, tarvo::Statut::Ok) << r.message();
        EXPECT_EQ(r.fichiers, 1);
        EXPECT_EQ(r.dossiers, c.dossiersvides ? 1 : 0);
        const QByteArray octets = testenv::readFile(bac + "/a.tarvo");
        EXPECT_EQ(octets.toStdString(), c.attendu);
        // Entries are the packer's zlib stream at level 9.
        ASSERT_GT(octets.size(), 12);
        // Table packs its entries with the same packer, so the comparison above cannot notice a
        // change of level; these two header bytes can. They follow the mark and N (4 bytes), L
        // (2), the name and D (4): for "a.txt", at 4 + 2 + 5 + 4 = 15. Only the low byte of L is
        // read, enough for names under 256 bytes.
        EXPECT_EQ(static_cast<unsigned char>(octets[4 + 2 + (octets[4] & 0xFF) + 4]), 0x78);
        EXPECT_EQ(static_cast<unsigned char>(octets[4 + 2 + (octets[4] & 0xFF) + 5]), 0xDA);
        EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "dossier"}));
    }
}

// Names in lower case (only the archive's own file name among its path),
// hidden names and links left out, the links counted.
TEST(TarvoEcriture, CeQueLeParcoursPrend)
{
    const QString bac = testenv::freshDir();
    planter(bac + "/Source", {{"Lettre.TXT", "L"},
                              {"Docs/\xC3\x89t\xC3\xA9.txt", "E"},
                              {".cach\xC3\xA9.txt", "cach\xC3\xA9"},
                              {".cache/x.txt", "x"},
                              {"Seul/.profil", "p"},
                              {"Vide/Encore vide/", {}}});
    testenv::writeFile(bac + "/dehors.txt", "dehors");
    // The second link leads to `bac`, which holds Source itself, so a walk that followed it would
    // come back to its own start.
    QFile::link(bac + "/dehors.txt", bac + "/Source/lien.txt");
    QFile::link(bac, bac + "/Source/Docs/lien-dossier");
    QDir().mkpath(bac + "/Mixte");

    const tarvo::Resultat r = tarvo::empaqueter(chemins::versWindows(bac + "/Source"),
                                                chemins::versWindows(bac + "/Mixte/Sauve.TARVO"));
    ASSERT_EQ(r.statut, tarvo::Statut::Ok) << r.message();
    EXPECT_EQ(r.liens, 2);
    // The folder Mixte keeps its capital while Sauve.TARVO is written in lower case.
    EXPECT_EQ(voisins(bac + "/Mixte"), QStringList{"sauve.tarvo"});
    // The file at the root comes before the one in Docs, and the accented letters are single
    // Windows-1252 bytes. Seul counts as empty because its one file is hidden. A parent comes
    // before its child, as the reader's search needs: "vide\encore vide\" is accepted only once
    // "vide\" has been chosen, or if vide holds a file.
    const std::string attendu = Table()
                                    .tete(2)
                                    .entree("lettre.txt", "L")
                                    .entree("docs\\\xE9t\xE9.txt", "E")
                                    .section(3, "seul\\vide\\vide\\encore vide\\")
                                    .octets();
    EXPECT_EQ(testenv::readFile(bac + "/Mixte/sauve.tarvo").toStdString(), attendu);
}

// Nothing to pack, or a tree the layout cannot hold: nothing written, the
// old archive byte for byte as it was, no work file left.
TEST(TarvoEcriture, RefusSansRienEcrire)
{
    struct Cas {
        const char* quoi;
        // Fills the source folder, whose path it receives; it must also create that folder.
        std::function<void(const QString&)> planter;
        tarvo::Statut statut;
        // The name the result must report; left empty, it is not compared.
        std::string nom;
    };
    const Cas cas[] = {
        {"arbre sans fichier",
         [](const QString& d) {
             // Empty folders alone do not make an archive, and the hidden file does not count as a
             // file to pack.
             QDir().mkpath(d + "/vide/vide");
             testenv::writeFile(d + "/.cache", "c");
         },
         tarvo::Statut::RienAArchiver, ""},
        {"nom hors de Windows-1252",
         [](const QString& d) {
             // The two characters of the name have no Windows-1252 form, and the reported name
             // shows one "?" for each, under its folder in stored form.
             testenv::writeFile(d + "/a.txt", "a");
             testenv::writeFile(d + "/sous/\xE6\x97\xA5\xE6\x9C\xAC.txt", "j");
         },
         tarvo::Statut::NomImpossible, "sous\\??.txt"},
        {"deux noms egaux en minuscules",
         [](const QString& d) {
             // This needs a file system that tells "a.txt" from "A.txt"; in lower case both would
             // be stored as "a.txt".
             testenv::writeFile(d + "/a.txt", "a");
             testenv::writeFile(d + "/A.txt", "A");
         },
         tarvo::Statut::NomImpossible, "a.txt"},
        {"nom qui se couperait en deux", [](const QString& d) { testenv::writeFile(d + "/a\\b.txt", "a"); },
         tarvo::Statut::NomImpossible, "a\\b.txt"},
        {"32 768 fichiers",
         [](const QString& d) {
             // N is a signed 16-bit word, at most 32,767, so this is one file too many. They are
             // spread over folders d0 to d32, at most 1,000 in each.
             for (int i = 0; i < 32768; ++i)
                 testenv::writeFile(d + QStringLiteral("/d%1/f%2").arg(i / 1000).arg(i), {});
         },
         tarvo::Statut::TropDeFichiers, ""},
        {"dossier trop profond pour le systeme",
         [](const QString& d) {
             // Twenty levels of 250 letters and a separator add 20 x 251 = 5,020 bytes to the
             // path, although each name alone is short enough. The file a.txt gives the tree
             // something to pack, so the refusal comes from the depth and not from an empty tree.
             const QString nom(250, 'p');
             QDir().mkpath(d);
             // The folder `d` must exist by now, since profond opens it and makes only the levels
             // below.
             profond(d, nom, 20);
             testenv::writeFile(d + "/a.txt", "a");
         },
         tarvo::Statut::NomImpossible, ""},
    };
    for (const Cas& c : cas) {
        const QString bac = testenv::freshDir();
        c.planter(bac + "/source");
        testenv::writeFile(bac + "/sortie/vieille.tarvo", "ancienne archive");
        const tarvo::Resultat r = tarvo::empaqueter(chemins::versWindows(bac + "/source"),
                                                    chemins::versWindows(bac + "/sortie/vieille.tarvo"));
        EXPECT_EQ(r.statut, c.statut) << c.quoi;
        if (!c.nom.empty()) {
            // Either of the two names that clash may be the one reported, depending on which the
            // walk meets first.
            EXPECT_TRUE(r.nom == c.nom || (c.nom == "a.txt" && r.nom == "A.txt")) << c.quoi << ": " << r.nom;
        }
        EXPECT_FALSE(r.message().empty());
        EXPECT_EQ(testenv::readFile(bac + "/sortie/vieille.tarvo"), "ancienne archive") << c.quoi;
        EXPECT_EQ(voisins(bac + "/sortie"), QStringList{"vieille.tarvo"}) << c.quoi;
        // Takes away the deep chain level by level, as a removal by full path could not reach its
        // end. For the other cases there is no such chain and the call changes nothing.
        profond(bac + "/source", QString(250, 'p'), 0);
    }
}

// Many entries of every size, packed ahead on other cores or streamed by
// the writer (beyond the size held in memory), the first and the last
// empty: the archive holds them in walk order, byte for byte as one
// stream after the other.
TEST(TarvoEcriture, EntreesDeToutesTaillesDansLOrdre)
{
    const QString bac = testenv::freshDir();
    // A fixed seed gives the same contents on every run.
    std::mt19937 alea(11);
    std::vector<std::pair<QString, QByteArray>> arbre;
    Table attendu;
    // Small and large entries are mixed so that some finish packing well before others placed
    // ahead of them; only the order of the archive shows whether the writer waited. The size
    // TailleMax + 1 is the one that must be streamed.
    const int64_t tailles[] = {0,  1, 700,    65536, 262144, 262145,  900000,
                               12, 3, 400000, 5,     70000,  1 << 20, tarvo::interne::Atelier::TailleMax + 1,
                               0};
    const int n = static_cast<int>(std::size(tailles));
    attendu.tete(static_cast<int16_t>(n));
    for (int i = 0; i < n; ++i) {
        QByteArray contenu(static_cast<qsizetype>(tailles[i]), '\0');
        // Half text that packs well, half noise.
        for (qsizetype k = 0; k < contenu.size(); ++k)
            contenu[k] = static_cast<char>(k % 2 ? 'a' + alea() % 4 : alea());
        // Two digits make the order of names the order of the indexes; without the zero, "f10.bin"
        // would sort before "f2.bin" and the expected table would not match the walk.
        const QString nom = QStringLiteral("f%1.bin").arg(i, 2, 10, QChar('0'));
        arbre.push_back({nom, contenu});
        attendu.entree(nom.toStdString(), contenu.toStdString());
    }
    attendu.section(0, "");
    planter(bac + "/source", arbre);
    const tarvo::Resultat r =
        tarvo::empaqueter(chemins::versWindows(bac + "/source"), chemins::versWindows(bac + "/a.tarvo"));
    ASSERT_EQ(r.statut, tarvo::Statut::Ok) << r.message();
    EXPECT_EQ(r.fichiers, n);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print both archives in full.
    EXPECT_TRUE(testenv::readFile(bac + "/a.tarvo").toStdString() == attendu.octets());
}

// A file gone between the walk and its packing: left out and not counted;
// its folder, now without an archived file, goes in the section.
TEST(TarvoEcriture, FichierDisparuPendantLEcriture)
{
    const QString bac = testenv::freshDir();
    planter(bac + "/source", {{"a.txt", "a"}, {"sous/b.txt", "b"}, {"z.txt", "z"}});
    tarvo::Options o;
    // The file is removed at the first report of progress, after the walk has listed it; later
    // calls find nothing to remove. The test depends on a report arriving before sous/b.txt is
    // opened. Returning true lets the packing go on.
    o.progression = [&](int64_t, int64_t) {
        QFile::remove(bac + "/source/sous/b.txt");
        return true;
    };
    const tarvo::Resultat r =
        tarvo::empaqueter(chemins::versWindows(bac + "/source"), chemins::versWindows(bac + "/a.tarvo"), o);
    ASSERT_EQ(r.statut, tarvo::Statut::Ok);
    EXPECT_EQ(r.fichiers, 2);
    EXPECT_EQ(r.absents, 1);
    // N is the number of entries really written, 2, and not the 3 files the walk found.
    EXPECT_EQ(testenv::readFile(bac + "/a.tarvo").toStdString(),
              Table().tete(2).entree("a.txt", "a").entree("z.txt", "z").section(1, "sous\\").octets());
    // The round trip must give back the source as it now stands, with "sous" present and empty.
    const tarvo::Resultat retour =
        tarvo::depaqueter(chemins::versWindows(bac + "/a.tarvo"), chemins::versWindows(bac + "/retour"),
                          tarvo::Mode::Remplacement);
    ASSERT_EQ(retour.statut, tarvo::Statut::Ok);
    EXPECT_EQ(arbretest::lireArbre(bac + "/retour"), arbretest::lireArbre(bac + "/source"));
}

// Hand-made archives: any mark, files only, and folder sections that
// divide one way or more than one way; a section that is not its M paths up
// to the end of the file is damage, which no call reads past.
TEST(TarvoLecture, ArchivesEtSections)
{
    // The value lireArbre gives to a folder, which sets it apart from a file's content in the
    // expected maps.
    const QByteArray D = arbretest::MarqueDossier;
    const tarvo::Statut Abimee = tarvo::Statut::Illisible;
    struct Cas {
        const char* quoi;
        std::string archive;
        std::map<QString, QByteArray> attendu;
        // Folders made from the section alone; those that come with a file, such as "b" for
        // "b\c.txt", are not counted.
        int32_t dossiers;
        tarvo::Statut statut = tarvo::Statut::Ok;
    };
    // "vide\vide\images\" divides in two only as "vide\" and "vide\images\": "vide\vide\" first
    // would need vide to be chosen already or to hold a file. "a\b\c\d\" divides as "a\" and
    // "b\c\d\", since b\c holds a file, or as "a\b\c\" and "d\", since a\b holds one. The search
    // stops at two, so the files are extracted, no folder of the section is made, and the status
    // stays Ok. When no division counts, as with "vide\" for two paths, the archive is damaged.
    const Cas cas[] = {
        {"marque 7", Table().tete(1, 7).entree("a.txt", "un").section(0, "").octets(), {{"a.txt", "un"}}, 0},
        {"fichiers seuls",
         Table().tete(2).entree("a.txt", "un").entree("b\\c.txt", "deux").section(0, "").octets(),
         {{"a.txt", "un"}, {"b", D}, {"b/c.txt", "deux"}},
         0},
        {"aucune entree", Table().tete(0).section(0, "").octets(), {}, 0},
        {"un dossier vide",
         Table().tete(1).entree("a.txt", "un").section(1, "vide\\").octets(),
         {{"a.txt", "un"}, {"vide", D}},
         1},
        {"deux chemins, une seule division",
         Table().tete(1).entree("a.txt", "un").section(2, "vide\\vide\\images\\").octets(),
         {{"a.txt", "un"}, {"vide", D}, {"vide/images", D}},
         2},
        {"deux divisions possibles",
         Table()
             .tete(2)
             .entree("b\\c\\f.txt", "f")
             .entree("a\\b\\f.txt", "g")
             .section(2, "a\\b\\c\\d\\")
             .octets(),
         {{"a", D}, {"a/b", D}, {"a/b/f.txt", "g"}, {"b", D}, {"b/c", D}, {"b/c/f.txt", "f"}},
         0},
        {"texte trop court",
         Table().tete(1).entree("a.txt", "un").section(2, "vide\\").octets(),
         {},
         0,
         Abimee},
        {"texte coupe", Table().tete(1).entree("a.txt", "un").section(1, "vid").octets(), {}, 0, Abimee},
        {"chemin hors du stockage",
         Table().tete(1).entree("a.txt", "un").section(1, "..\\x\\").octets(),
         {},
         0,
         Abimee},
        {"dossier qui tient un fichier",
         Table().tete(1).entree("v\\a.txt", "un").section(1, "v\\").octets(),
         {},
         0,
         Abimee},
        {"octets en trop", Table().tete(1).entree("a.txt", "un").section(0, "x").octets(), {}, 0, Abimee},
        {"compte de dossiers negatif",
         Table().tete(1).entree("a.txt", "un").section(-1, "").octets(),
         {},
         0,
         Abimee},
    };
    for (const Cas& c : cas) {
        const QString bac = testenv::freshDir();
        testenv::writeFile(bac + "/a.tarvo", QByteArray::fromStdString(c.archive));
        const std::string archive = chemins::versWindows(bac + "/a.tarvo");

        std::vector<tarvo::Entree> entrees;
        // Listing, checking and extracting must all give the same status for one archive, damage
        // in the section included, even though the entries before it can be read.
        EXPECT_EQ(tarvo::lister(archive, entrees).statut, c.statut) << c.quoi;
        const tarvo::Resultat v = tarvo::verifier(archive);
        EXPECT_EQ(v.statut, c.statut) << c.quoi;
        EXPECT_EQ(v.dossiers, c.dossiers) << c.quoi;

        // The target starts empty, so both modes must give the same tree; for a damaged archive it
        // must stay empty, with not even a.txt extracted.
        for (const tarvo::Mode mode : {tarvo::Mode::Fusion, tarvo::Mode::Remplacement}) {
            const QString cible = bac + (mode == tarvo::Mode::Fusion ? "/fusion" : "/remplacement");
            QDir().mkpath(cible);
            const tarvo::Resultat r = tarvo::depaqueter(archive, chemins::versWindows(cible), mode);
            EXPECT_EQ(r.statut, c.statut) << c.quoi << ": " << r.message();
            EXPECT_EQ(r.dossiers, c.dossiers) << c.quoi;
            EXPECT_EQ(arbretest::lireArbre(cible), c.attendu) << c.quoi;
        }
        EXPECT_EQ(voisins(bac), (QStringList{"a.tarvo", "fusion", "remplacement"})) << c.quoi;
    }
}

// The harness's library-written fixture is what the writer gives today.
TEST(TarvoEcriture, ArchiveDuHarnais)
{
    const QString bac = testenv::freshDir();
    // The content holds the raw byte E8, not UTF-8, and must be packed unchanged; only names are
    // converted.
    planter(
        bac + "/source",
        {{"lettre.txt", "Ch\xE8re amie\r\n"}, {"Docs/\xC3\x89t\xC3\xA9.txt", "soleil\r\n"}, {"vide/", {}}});
    ASSERT_TRUE(
        tarvo::empaqueter(chemins::versWindows(bac + "/source"), chemins::versWindows(bac + "/ecrite.tarvo"))
            .ok());
    // The comparison covers the packed bytes too, so a change in compression, entry order or
    // default options shows here as well as a change of layout.
    EXPECT_EQ(testenv::readFile(bac + "/ecrite.tarvo"),
              testenv::readFile(TARVO_SOURCE_DIR "/tests/harness/testdata/ecrite.tarvo"));
}

} // namespace
