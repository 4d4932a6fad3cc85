/*
 * Checks the zip writer on real files: a test builds a source tree, runs the writer through
 * `zipper`, and often unpacks the result with clsZip_UnZip through `extraire` to compare whole
 * trees as maps of path to bytes. Other tests look at the name list alone, at the raw bytes of the
 * archive, or at what unzip and zipinfo say of it. The message text is shared by all writers, so a
 * test can read it without holding the writer that ran.
 */
#include "archive/cgzipfiles.h"

#include "archive/arbre_test.h"
#include "archive/clszip_unzip.h"
#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <random>

namespace
{

// A tree with what archives tend to lose: empty folders, hidden files, names
// with accents, an empty file, binary data.
QString arbreVarie()
{
    const QString racine = testenv::freshDir() + "/source";
    // The fixed seed gives the same bytes on each run. Noise hardly shrinks when deflated, and the
    // test with a file-size limit counts on that.
    std::mt19937 alea(7);
    QByteArray bruit(70000, '\0');
    for (char& c : bruit)
        c = static_cast<char>(alea());
    testenv::writeFile(racine + "/lisez-moi.txt", QByteArray("Bonjour tout le monde.\n").repeated(300));
    testenv::writeFile(racine + "/.cache/réglages", "caché\n");
    testenv::writeFile(racine + "/.discret", "");
    testenv::writeFile(racine + "/Données/Été à Noël.txt", "accentué\n");
    testenv::writeFile(racine + "/Données/bruit.bin", bruit);
    testenv::writeFile(racine + "/Données/vide.txt", "");
    // These folders hold no file, so they come back only if the archive has entries for the
    // folders themselves.
    QDir().mkpath(racine + "/vide");
    QDir().mkpath(racine + "/Données/profond/plus-profond");
    return racine;
}

// Runs a new writer and answers MakeZipFile's code. `nomZip` is passed on as it is: a full Windows
// path, or a bare name to be placed in the root folder. A name given twice in `motifs` fails the
// calling test.
std::int32_t zipper(const QString& racine, const std::string& nomZip, std::vector<std::string> motifs,
                    bool recursif = true, bool miseAJour = false)
{
    CGZipFiles z;
    z.RootDirectory(chemins::versWindows(racine));
    z.ZipFileName(nomZip);
    z.RecurseFolders(recursif);
    z.UpdatingZip(miseAJour);
    for (const std::string& m : motifs)
        EXPECT_EQ(z.AddFile(m), 0u);
    return z.MakeZipFile();
}

// Unpacks with the folders kept and overwriting off. The reader compares each file's CRC and size,
// so the check on ExtractAllFiles already catches damaged data before the trees are compared.
std::map<QString, QByteArray> extraire(const QString& zip)
{
    clsZip_UnZip lecteur;
    EXPECT_TRUE(lecteur.ZipOpen(chemins::versWindows(zip)));
    const QString cible = testenv::freshDir();
    EXPECT_TRUE(lecteur.ExtractAllFiles(chemins::versWindows(cible), true, false));
    return arbretest::lireArbre(cible);
}

TEST(ZipWriter, NewWriterDefaults)
{
    CGZipFiles z;
    EXPECT_EQ(z.ZipFileCount(), 0);
    EXPECT_EQ(z.RootDirectory(), "\\");
    EXPECT_FALSE(z.RecurseFolders());
    EXPECT_FALSE(z.Encrypted());
    EXPECT_FALSE(z.IncludeSystemFiles());
    EXPECT_FALSE(z.UpdatingZip());
    z.Encrypted(true);
    EXPECT_TRUE(z.Encrypted());
}

TEST(ZipWriter, NameListRefusesDoublesWithoutRegardToCase)
{
    CGZipFiles z;
    // The placeholder is listed from the start, so adding it counts as a double, yet ZipFileCount
    // leaves it out.
    EXPECT_EQ(z.AddFile("querty"), CGZipFiles::ErreurDejaDansLaListe);
    EXPECT_EQ(z.AddFile("*.txt"), 0u);
    EXPECT_EQ(z.AddFile("*.TXT"), CGZipFiles::ErreurDejaDansLaListe);
    // In Windows-1252 the bytes C9 and E9 are the capital and small e acute: the comparison must
    // fold accented letters too, not only A to Z.
    EXPECT_EQ(z.AddFile("\xC9T\xC9.doc"), 0u);
    EXPECT_EQ(z.AddFile("\xE9t\xE9.doc"), CGZipFiles::ErreurDejaDansLaListe);
    EXPECT_EQ(z.ZipFileCount(), 2);
    // An unlisted name leaves the count at 2; the next call finds "*.txt" in spite of its case and
    // brings it to 1.
    z.RemoveFile("absent");
    z.RemoveFile("*.Txt");
    EXPECT_EQ(z.ZipFileCount(), 1);
}

TEST(ZipWriter, AtMost99Names)
{
    const QString racine = testenv::freshDir();
    testenv::writeFile(racine + "/a.txt", "a");
    CGZipFiles z;
    z.RootDirectory(chemins::versWindows(racine));
    z.ZipFileName("essai.zip");
    // 98 names that match nothing, then a.txt, make 99, and 100 with the placeholder: the largest
    // list accepted. The answer 0 also shows that unmatched names do no harm as long as one name
    // matches.
    for (int i = 0; i < 98; ++i)
        z.AddFile("absent" + std::to_string(i));
    z.AddFile("a.txt");
    EXPECT_EQ(z.MakeZipFile(), 0);
    // The 100th name brings the total to 101 with the placeholder, so the same writer now refuses
    // to run.
    z.AddFile("encore-un");
    EXPECT_EQ(z.MakeZipFile(), CGZipFiles::ZipTropDeNoms);
}

TEST(ZipWriter, TreeComesBackByteForByte)
{
    const QString racine = arbreVarie();
    const QString zip = testenv::freshDir() + "/arbre.zip";
    // Compared after the run, because file names are resolved against the root folder without
    // moving the process there.
    const QString courant = QDir::currentPath();
    ASSERT_EQ(zipper(racine, chemins::versWindows(zip), {"*.*"}), 0) << CodeModule::messageszip;
    EXPECT_EQ(QDir::currentPath(), courant);
    EXPECT_EQ(extraire(zip), arbretest::lireArbre(racine));
    EXPECT_NE(CodeModule::messageszip.find("lisez-moi.txt"), std::string::npos);
}

// The archive as outside tools see it: names and sizes from zipinfo, and the
// CRC check of unzip -t.
TEST(ZipWriter, OutsideToolsAcceptTheArchive)
{
    const QString unzip = QStandardPaths::findExecutable("unzip");
    const QString zipinfo = QStandardPaths::findExecutable("zipinfo");
    if (unzip.isEmpty() || zipinfo.isEmpty())
        GTEST_SKIP() << "unzip and zipinfo are not installed";
    const QString racine = arbreVarie();
    const QString zip = testenv::freshDir() + "/arbre.zip";
    ASSERT_EQ(zipper(racine, chemins::versWindows(zip), {"*.*"}), 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A UTF-8 locale makes the tools print accented names in the encoding that fromUtf8 expects
    // below.
    env.insert("LC_ALL", "C.UTF-8");
    QProcess test;
    test.setProcessEnvironment(env);
    test.start(unzip, {"-t", zip});
    ASSERT_TRUE(test.waitForFinished(60000));
    EXPECT_EQ(test.exitCode(), 0) << test.readAllStandardOutput().toStdString();

    // zipinfo -l: permissions, version, os, size, type, packed size, method,
    // date, time, name; the name is the rest of the line.
    QProcess info;
    info.setProcessEnvironment(env);
    info.start(zipinfo, {"-l", zip});
    ASSERT_TRUE(info.waitForFinished(60000));
    std::map<QString, qint64> vus;
    for (const QByteArray& ligne : info.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> champs = ligne.simplified().split(' ');
        // Lines about an entry start with its permissions, '-' for a file or 'd' for a folder; the
        // heading and the totals start otherwise and are passed over.
        if (champs.size() < 10 || !(champs[0].startsWith('-') || champs[0].startsWith('d')))
            continue;
        // A name may hold spaces, as "Été à Noël.txt" does, so field 9 is only its first word. The
        // time, a space and that word are searched for in the untouched line, then the time and
        // the space are skipped: with "12:30" the name starts 6 characters after the match.
        const int debutNom =
            static_cast<int>(ligne.indexOf(champs[8] + ' ' + champs[9]) + champs[8].size() + 1);
        QString nom = QString::fromUtf8(ligne.mid(debutNom)).trimmed();
        // Folder entries end with "/" in a zip, while lireArbre gives folder names without it.
        vus[nom.endsWith(u'/') ? nom.chopped(1) : nom] = champs[3].toLongLong();
    }
    std::map<QString, qint64> attendus;
    // A folder must count as size 0, not as the length of its marker text.
    for (const auto& [nom, contenu] : arbretest::lireArbre(racine))
        attendus[nom] = contenu == arbretest::MarqueDossier ? 0 : contenu.size();
    EXPECT_EQ(vus, attendus);

    clsZip_UnZip lecteur;
    ASSERT_TRUE(lecteur.ZipOpen(chemins::versWindows(zip)));
    // The reader numbers files from 1 and leaves folders out; its names use backslashes and
    // Windows-1252, so they are converted before the lookup.
    for (int i = 1; i <= lecteur.FileCount(); ++i) {
        const QString nom = cp1252::toUnicode(lecteur.FileName(i)).replace(u'\\', u'/');
        EXPECT_EQ(lecteur.FileUncompressedSize(i), vus[nom]) << nom.toStdString();
    }
}

TEST(ZipWriter, RelativeNameIsWrittenInTheRootFolderAndNeverHoldsItself)
{
    const QString racine = testenv::freshDir();
    testenv::writeFile(racine + "/a.txt", "a");
    const QString courant = QDir::currentPath();
    ASSERT_EQ(zipper(racine, "copie.zip", {"*.*"}), 0);
    EXPECT_EQ(QDir::currentPath(), courant);
    ASSERT_TRUE(QFileInfo(racine + "/copie.zip").isFile());
    // The whole content is compared, so an entry for the archive itself, or for a file used while
    // making it, would fail the test.
    const std::map<QString, QByteArray> attendu = {{"a.txt", "a"}};
    EXPECT_EQ(extraire(racine + "/copie.zip"), attendu);
    // Made again while it lies in the folder it archives.
    ASSERT_EQ(zipper(racine, "copie.zip", {"*.*"}), 0);
    EXPECT_EQ(extraire(racine + "/copie.zip"), attendu);
}

TEST(ZipWriter, PatternsAndRecursion)
{
    const QString racine = testenv::freshDir();
    testenv::writeFile(racine + "/a.txt", "a");
    testenv::writeFile(racine + "/b.bin", "b");
    testenv::writeFile(racine + "/sous/c.txt", "c");
    testenv::writeFile(racine + "/sous/d.bin", "d");
    const QString zip = testenv::freshDir() + "/x.zip";
    const QByteArray d = arbretest::MarqueDossier;

    // A case holds the names, the recursion flag and the full content expected. Without recursion
    // "*.*" brings `sous` as an empty folder; "*.TXT" matches a.txt without case and does not
    // search `sous` even with recursion on. In the last case `sous` appears in any event, since
    // extracting sous/d.bin needs it.
    struct Cas {
        std::vector<std::string> motifs;
        bool recursif;
        std::map<QString, QByteArray> attendu;
    } cas[] = {
        {{"*.*"}, false, {{"a.txt", "a"}, {"b.bin", "b"}, {"sous", d}}},
        {{"*.TXT"}, true, {{"a.txt", "a"}}},
        {{"sous"}, true, {{"sous", d}, {"sous/c.txt", "c"}, {"sous/d.bin", "d"}}},
        {{"sous\\*.bin", "b.bin"}, false, {{"sous", d}, {"sous/d.bin", "d"}, {"b.bin", "b"}}},
    };
    // The cases write to the same archive with updating off, so an entry left over from the case
    // before would show up as a difference.
    for (const Cas& c : cas) {
        ASSERT_EQ(zipper(racine, chemins::versWindows(zip), c.motifs, c.recursif), 0) << c.motifs[0];
        EXPECT_EQ(extraire(zip), c.attendu) << c.motifs[0];
    }
}

TEST(ZipWriter, UpdateKeepsOtherEntriesAndANewRunStartsAfresh)
{
    const QString racine = testenv::freshDir();
    testenv::writeFile(racine + "/a.txt", "a");
    testenv::writeFile(racine + "/b.txt", "b");
    const QString zip = testenv::freshDir() + "/x.zip";
    ASSERT_EQ(zipper(racine, chemins::versWindows(zip), {"a.txt"}), 0);

    // The new text differs in length as well as content. As `extraire` does not overwrite, an old
    // a.txt entry left ahead of the new one would win and be noticed.
    testenv::writeFile(racine + "/a.txt", "a modifié, plus long");
    ASSERT_EQ(zipper(racine, chemins::versWindows(zip), {"*.txt"}, true, true), 0);
    std::map<QString, QByteArray> attendu = {{"a.txt", "a modifié, plus long"}, {"b.txt", "b"}};
    EXPECT_EQ(extraire(zip), attendu);

    // With updating off the archive is made anew from the names given, so a.txt goes although the
    // old archive held it.
    ASSERT_EQ(zipper(racine, chemins::versWindows(zip), {"b.txt"}, true, false), 0);
    attendu = {{"b.txt", "b"}};
    EXPECT_EQ(extraire(zip), attendu);
}

TEST(ZipWriter, FailuresLeaveTheExistingArchiveAlone)
{
    const QString racine = testenv::freshDir();
    testenv::writeFile(racine + "/a.txt", "a");
    const QString dossierZip = testenv::freshDir();
    testenv::writeFile(dossierZip + "/pas-un-zip.zip", "du texte");

    // Only an update has to read the existing file, and plain text is no zip archive.
    EXPECT_EQ(zipper(racine, chemins::versWindows(dossierZip + "/pas-un-zip.zip"), {"*.*"}, true, true),
              CGZipFiles::ZipArchiveIllisible);
    EXPECT_EQ(testenv::readFile(dossierZip + "/pas-un-zip.zip"), "du texte");

    // Here the file would simply be replaced, but nothing matches, so it must stay.
    EXPECT_EQ(zipper(racine, chemins::versWindows(dossierZip + "/pas-un-zip.zip"), {"*.absent"}),
              CGZipFiles::ZipRienATraiter);
    EXPECT_EQ(testenv::readFile(dossierZip + "/pas-un-zip.zip"), "du texte");

    EXPECT_EQ(zipper(racine + "/absent", chemins::versWindows(dossierZip + "/y.zip"), {"*.*"}),
              CGZipFiles::ZipDossierIntrouvable);
    EXPECT_EQ(zipper(racine, chemins::versWindows(dossierZip + "/absent/y.zip"), {"*.*"}),
              CGZipFiles::ZipEcritureImpossible);
    // The listing includes hidden files: it shows that no half-made archive was left behind by the
    // four failures.
    EXPECT_EQ(QDir(dossierZip).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"pas-un-zip.zip"});
    EXPECT_FALSE(CodeModule::messageszip.empty());
}

TEST(ZipWriter, AWriteThatFailsOnTheWayLeavesTheExistingArchiveAlone)
{
    // 70 kB of noise cannot be written under a limit of 16 kB.
    const QString racine = arbreVarie();
    const QString dossierZip = testenv::freshDir();
    testenv::writeFile(dossierZip + "/x.zip", "ancienne archive");
    const auto avant = arbretest::empreinte(dossierZip);
    // The limit holds in a child process only, so this process can still write afterwards. The
    // child's answer is cut to 7 bits, which leaves the expected code 3 unchanged.
    const int code = arbretest::souslimite(
        [&] { return zipper(racine, chemins::versWindows(dossierZip + "/x.zip"), {"*.*"}); }, 16 * 1024);
    EXPECT_EQ(code, CGZipFiles::ZipEcritureImpossible);
    EXPECT_EQ(arbretest::empreinte(dossierZip), avant);
    // The same call without the limit succeeds, so the failure above came from the limit and not
    // from the tree or the path.
    EXPECT_EQ(zipper(racine, chemins::versWindows(dossierZip + "/x.zip"), {"*.*"}), 0);
}

TEST(ZipWriter, MessagesHoldTheLastRunOnly)
{
    const QString racine = testenv::freshDir();
    testenv::writeFile(racine + "/premier.txt", "1");
    testenv::writeFile(racine + "/second.txt", "2");
    const QString zip = testenv::freshDir() + "/x.zip";
    // This writer never runs: it reads the messages left by the writers inside `zipper`.
    CGZipFiles z;
    ASSERT_EQ(zipper(racine, chemins::versWindows(zip), {"premier.txt"}), 0);
    ASSERT_EQ(zipper(racine, chemins::versWindows(zip), {"second.txt"}), 0);
    EXPECT_EQ(z.GetLastMessage().find("premier"), std::string::npos);
    EXPECT_NE(z.GetLastMessage().find("second"), std::string::npos);
}

} // namespace

// A container's type file: the first local header names it, stores it as it
// is and carries no extra field, so that its text stands at byte 38; the
// other files are deflated after it, whatever order the names match them in.
TEST(ZipWriter, StoredFirstEntryLeadsTheArchiveUncompressed)
{
    const QString racine = testenv::freshDir() + "/livre";
    testenv::writeFile(racine + "/mimetype", "application/epub+zip");
    testenv::writeFile(racine + "/META-INF/container.xml", QByteArray("<container/>").repeated(50));
    testenv::writeFile(racine + "/Ops/page.html", QByteArray("<p>texte</p>").repeated(50));
    // The archive lies beside the folder `livre`, not in it, so "*.*" cannot meet it.
    const std::string zip = chemins::versWindows(racine) + "\\..\\livre.epub";
    CGZipFiles z;
    z.RootDirectory(chemins::versWindows(racine));
    z.ZipFileName(zip);
    z.RecurseFolders(true);
    // Given in capitals to show that the file is found without case, while the entry keeps the
    // name it has on disk.
    z.StoredFirst("MIMETYPE");
    z.AddFile("*.*");
    ASSERT_EQ(z.MakeZipFile(), 0);

    QFile f(chemins::versLocal(zip));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // Reads a 16-bit little-endian number: the bytes 08 00 give 8. The cast to quint8 keeps bytes
    // above 127 from turning negative.
    auto mot = [&](int pos) { return int(quint8(b[pos])) | int(quint8(b[pos + 1])) << 8; };
    // The first entry takes 30 + 8 + 20 = 58 bytes, so the fixed positions read below lie inside
    // the data.
    ASSERT_GT(b.size(), 60);
    EXPECT_EQ(b.left(4), QByteArray("PK\x03\x04", 4));
    EXPECT_EQ(mot(8), 0);  // stored
    EXPECT_EQ(mot(26), 8); // name length
    EXPECT_EQ(mot(28), 0); // no extra field
    EXPECT_EQ(b.mid(30, 8), "mimetype");
    EXPECT_EQ(b.mid(38, 20), "application/epub+zip");
    // The first occurrence is in the local header, since the central directory comes after all the
    // data. The name starts 30 bytes into that header and the method stands at byte 8, hence `page
    // - 30 + 8`.
    const int page = b.indexOf("Ops/page.html");
    ASSERT_GT(page, 58);
    EXPECT_EQ(mot(page - 30 + 8), 8); // the page deflated
    const auto arbre = extraire(chemins::versLocal(zip));
    EXPECT_EQ(arbre.at("mimetype"), "application/epub+zip");
    EXPECT_EQ(arbre.at("Ops/page.html"), QByteArray("<p>texte</p>").repeated(50));
}
