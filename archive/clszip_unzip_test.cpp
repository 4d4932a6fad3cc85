/*
 * Checks the zip reader against two sources of archives: fixture files made by outside tools, and
 * archives laid out byte by byte in memory. In the second case `EntreeBrute` values go through
 * `construireZip`, which gives the raw bytes, then `ecrireZip`, which puts them on disk and
 * answers the path for `ZipOpen`. The extraction tests then compare the target folder with an
 * expected map of paths and contents, so an extra file fails them as surely as a missing one. The
 * layout helpers write little-endian fields in the exact order of the zip format, so their calls
 * cannot be reordered.
 */
#include "archive/clszip_unzip.h"

#include "archive/arbre_test.h"
#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <set>
#include <zlib.h>

namespace
{

QString fixture(const char* nom)
{
    // `TARVO_TESTDATA` has to be a string literal, because it is joined to "/" at compile time.
    return QStringLiteral(TARVO_TESTDATA "/") + QString::fromUtf8(nom);
}

// A zip laid out byte by byte, to make the archives that no tool writes:
// damaged entries, unsafe names, DOS names, huge entry counts, ZIP64 records.
struct EntreeBrute {
    // Not explicit, so that the tests can write an entry as a plain brace list such as {"a.txt",
    // "a"}, which gives a deflated entry with a correct CRC. The false signature has no parameter
    // and is set afterwards.
    EntreeBrute(std::string n, std::string d, std::uint16_t m = 8, std::uint16_t f = 0,
                std::uint16_t a = 0x0014, std::optional<std::uint32_t> c = {}, std::string x = {})
        : nom(std::move(n)), donnees(std::move(d)), methode(m), drapeaux(f), auteur(a), crc(c),
          extra(std::move(x))
    {
    }
    std::string nom;
    std::string donnees;
    // Only 8 makes `construireZip` compress the data. With another number the bytes go in as they
    // are under that number, so 12 gives an entry that claims a method its data does not follow.
    std::uint16_t methode = 8;
    // Copied as is into both headers and changes nothing else: bit 0x0001 declares an encrypted
    // entry but the data stays plain, and 0x0800 declares a UTF-8 name without converting it.
    std::uint16_t drapeaux = 0;
    std::uint16_t auteur = 0x0014; // made on DOS/Windows (high byte 0)
    // When empty, the true CRC-32 of the uncompressed data is written; a value set here goes into
    // both headers unchecked.
    std::optional<std::uint32_t> crc;
    // Goes into the central directory only; the local header declares no extra field.
    std::string extra;
    // Spoils the local header alone. The central directory stays right, so the entry is still
    // listed and the damage shows only on extraction.
    bool fausseSignatureLocale = false;
};

// Low byte first, as zip requires. Bits above 16 are dropped: 0x12345 adds 45 23.
void ajoute16(std::string& s, std::uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

// Low half first: 0x04034B50 adds 50 4B 03 04, the "PK" mark that opens a local header.
void ajoute32(std::string& s, std::uint32_t v)
{
    ajoute16(s, v & 0xFFFF);
    ajoute16(s, v >> 16);
}

void ajoute64(std::string& s, std::uint64_t v)
{
    ajoute32(s, static_cast<std::uint32_t>(v));
    ajoute32(s, static_cast<std::uint32_t>(v >> 32));
}

// Compresses in a single `deflate` call, which works because the buffer is sized for the worst
// case beforehand. An empty text still gives a few bytes of output, so an empty deflated entry has
// a compressed size above zero.
std::string deflateBrut(const std::string& d)
{
    z_stream zs{};
    // Negative window bits ask for a raw deflate stream, without the zlib header and checksum,
    // which is what zip entries hold.
    deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Must come after `deflateInit2`, since the bound depends on the settings held in the stream.
    std::string out(deflateBound(&zs, d.size()), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.data()));
    zs.avail_in = static_cast<uInt>(d.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    // Cuts the worst-case buffer down to the bytes really produced; the rest would otherwise count
    // in the entry's compressed size.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// Day in the low 5 bits, month in the next 4, years since 1980 above: 44 * 512 + 3 * 32 + 15 =
// 22639, or 0x586F.
constexpr std::uint16_t DateDos = ((2024 - 1980) << 9) | (3 << 5) | 15; // 15 March 2024
// Hours from bit 11, minutes from bit 5, and the low 5 bits count steps of two seconds: 10 * 2048
// + 30 * 32 = 21440, or 0x53C0.
constexpr std::uint16_t HeureDos = (10 << 11) | (30 << 5);              // 10:30:00

// Fills two buffers in one pass: `zip` takes each local header with its data, `central` the
// matching directory record. The directory is then appended, followed by the end records. With
// `zip64` the central sizes and offsets move into 64-bit fields, while the local headers keep
// their plain 32-bit sizes.
std::string construireZip(const std::vector<EntreeBrute>& entrees, const std::string& commentaire = {},
                          bool zip64 = false)
{
    std::string zip;
    std::string central;
    for (const EntreeBrute& e : entrees) {
        const std::string paquet = e.methode == 8 ? deflateBrut(e.donnees) : e.donnees;
        // Computed over the uncompressed data, whatever the method, as the format wants.
        const std::uint32_t crc = e.crc.value_or(static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(e.donnees.data()), static_cast<uInt>(e.donnees.size()))));
        // Taken before the local header is added, so that the central record points at the
        // header's first byte. Offsets count from the start of this archive, not of the file it
        // may later be placed in.
        const auto position = static_cast<std::uint32_t>(zip.size());
        // The false mark differs from the true one in its lowest bit only.
        ajoute32(zip, e.fausseSignatureLocale ? 0x04034B51 : 0x04034B50);
        ajoute16(zip, 20);
        ajoute16(zip, e.drapeaux);
        ajoute16(zip, e.methode);
        ajoute16(zip, HeureDos);
        ajoute16(zip, DateDos);
        ajoute32(zip, crc);
        ajoute32(zip, static_cast<std::uint32_t>(paquet.size()));
        ajoute32(zip, static_cast<std::uint32_t>(e.donnees.size()));
        ajoute16(zip, static_cast<std::uint32_t>(e.nom.size()));
        ajoute16(zip, 0);
        zip += e.nom;
        zip += paquet;

        std::string extra = e.extra;
        if (zip64) {
            // ZIP64 field: its tag, then 24 bytes for three 64-bit values. The order is fixed and
            // puts the uncompressed size first, the reverse of the central header, where the
            // compressed size leads.
            ajoute16(extra, 0x0001);
            ajoute16(extra, 24);
            ajoute64(extra, e.donnees.size());
            ajoute64(extra, paquet.size());
            ajoute64(extra, position);
        }
        ajoute32(central, 0x02014B50);
        ajoute16(central, e.auteur);
        ajoute16(central, 20);
        ajoute16(central, e.drapeaux);
        ajoute16(central, e.methode);
        ajoute16(central, HeureDos);
        ajoute16(central, DateDos);
        ajoute32(central, crc);
        // A 32-bit field full of ones sends the reader to the ZIP64 extra field for the real
        // value.
        ajoute32(central, zip64 ? 0xFFFFFFFF : static_cast<std::uint32_t>(paquet.size()));
        ajoute32(central, zip64 ? 0xFFFFFFFF : static_cast<std::uint32_t>(e.donnees.size()));
        ajoute16(central, static_cast<std::uint32_t>(e.nom.size()));
        // Uses the local copy `extra`, after the ZIP64 field was added, and not `e.extra`; a
        // shorter length would misplace every record that follows.
        ajoute16(central, static_cast<std::uint32_t>(extra.size()));
        ajoute16(central, 0);
        ajoute16(central, 0);
        ajoute16(central, 0);
        // The external attributes stay zero, so nothing but the trailing "/" of its name marks an
        // entry as a folder.
        ajoute32(central, 0);
        ajoute32(central, zip64 ? 0xFFFFFFFF : position);
        central += e.nom;
        central += extra;
    }
    // Must be read before `central` is appended, as it is the directory's start offset.
    const auto debut = static_cast<std::uint64_t>(zip.size());
    zip += central;
    if (zip64) {
        const auto fin64 = static_cast<std::uint64_t>(zip.size());
        ajoute32(zip, 0x06064B50);
        // Size of what follows in this record, without the signature and this field: 2 + 2 + 4 + 4
        // + 4 * 8 = 44.
        ajoute64(zip, 44);
        ajoute16(zip, 45);
        ajoute16(zip, 45);
        ajoute32(zip, 0);
        ajoute32(zip, 0);
        ajoute64(zip, entrees.size());
        ajoute64(zip, entrees.size());
        ajoute64(zip, central.size());
        ajoute64(zip, debut);
        // The locator, which leads from the ordinary end record back to the ZIP64 one through
        // `fin64`. Its last field is the total number of disks.
        ajoute32(zip, 0x07064B50);
        ajoute32(zip, 0);
        ajoute64(zip, fin64);
        ajoute32(zip, 1);
    }
    ajoute32(zip, 0x06054B50);
    ajoute16(zip, 0);
    ajoute16(zip, 0);
    // Without ZIP64 the count simply wraps: 70000 entries are written as 4464.
    ajoute16(zip, zip64 ? 0xFFFF : static_cast<std::uint32_t>(entrees.size() & 0xFFFF));
    ajoute16(zip, zip64 ? 0xFFFF : static_cast<std::uint32_t>(entrees.size() & 0xFFFF));
    ajoute32(zip, zip64 ? 0xFFFFFFFF : static_cast<std::uint32_t>(central.size()));
    ajoute32(zip, zip64 ? 0xFFFFFFFF : static_cast<std::uint32_t>(debut));
    ajoute16(zip, static_cast<std::uint32_t>(commentaire.size()));
    zip += commentaire;
    return zip;
}

// Tests that extract take their target from a separate `freshDir` call, so essai.zip does not turn
// up in the trees they compare.
QString ecrireZip(const std::string& octets)
{
    const QString chemin = testenv::freshDir() + "/essai.zip";
    testenv::writeFile(chemin, QByteArray::fromStdString(octets));
    return chemin;
}

// Every archive made by an outside tool holds the tree testdata/arbre plus
// the empty folder dossier-vide, dated 15 March 2024 10:30.
class OutilsExterieurs : public ::testing::TestWithParam<const char*>
{
};

// The count of 5 leaves out the empty folder, which must nevertheless come back on extraction.
TEST_P(OutilsExterieurs, ListeEtExtraitLArbreOctetPourOctet)
{
    clsZip_UnZip zip;
    ASSERT_TRUE(zip.ZipOpen(chemins::versWindows(fixture(GetParam()))));
    EXPECT_TRUE(zip.ZipIsOpen());
    ASSERT_EQ(zip.FileCount(), 5);

    // A set, because each tool may store its entries in a different order.
    std::set<std::string> noms;
    for (int i = 1; i <= zip.FileCount(); ++i) {
        noms.insert(zip.FileName(i));
        EXPECT_EQ(zip.FileDateAndTime(i), QDateTime(QDate(2024, 3, 15), QTime(10, 30))) << zip.FileName(i);
        const QString local = fixture("arbre/") + cp1252::toUnicode(zip.FileName(i)).replace(u'\\', u'/');
        EXPECT_EQ(zip.FileUncompressedSize(i), QFileInfo(local).size()) << zip.FileName(i);
    }
    // The literals are split after \xE9 because a hex escape swallows every hex digit that
    // follows: the "e" of "es" would become part of the number.
    const std::set<std::string> attendus = {".cache", "lisez-moi.txt", "vide.txt",
                                            "donn\xE9"
                                            "es\\bruit.bin",
                                            "donn\xE9"
                                            "es\\\xE9t\xE9.txt"};
    EXPECT_EQ(noms, attendus);

    const QString cible = testenv::freshDir() + "/sortie";
    // The folder "sortie" does not exist yet, so the extraction has to create it as well.
    EXPECT_TRUE(zip.ExtractAllFiles(chemins::versWindows(cible), true, false));
    auto attendu = arbretest::lireArbre(fixture("arbre"));
    attendu["dossier-vide"] = arbretest::MarqueDossier;
    EXPECT_EQ(arbretest::lireArbre(cible), attendu);
    EXPECT_EQ(QFileInfo(cible + "/lisez-moi.txt").lastModified(),
              QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
}

// Each name reaches the test through `GetParam()`. An archive added here must hold the same five
// files, the empty folder and the same date.
INSTANTIATE_TEST_SUITE_P(Fixtures, OutilsExterieurs,
                         ::testing::Values("zip-debian.zip", "python-deflate.zip", "python-descripteurs.zip",
                                           "7z.zip"));

// The bytes C3 A9 show the choice of encoding: they give é with the UTF-8 flag or a Unix maker
// (high byte 3), but "?" and ® with a DOS maker, where C3 is a box-drawing character and A9 is ®.
TEST(ZipReader, DecodesNamesByTheirEncoding)
{
    std::string unicodePath; // Unicode path field standing for the DOS name "x.txt"
    const std::string remplace = "x.txt";
    ajoute16(unicodePath, 0x7075);
    ajoute16(unicodePath, 5 + 7);
    unicodePath += '\x01';
    // The field carries the CRC-32 of the name it replaces, which ties it to the entry's header
    // name "x.txt".
    ajoute32(unicodePath, static_cast<std::uint32_t>(
                              crc32(0, reinterpret_cast<const Bytef*>(remplace.data()), remplace.size())));
    unicodePath += "\xC3\xA0.txt"; // "à.txt"

    struct Cas {
        EntreeBrute entree;
        std::string attendu;
    } cas[] = {
        {{"caf\x82.txt", "a"}, "caf\xE9.txt"}, // DOS code page: 130 is é
        {{"\xE9.txt", "a"}, "\xDA.txt"},       // and 233 is Ú
        {{"\xB0.txt", "a"}, "?.txt"},          // box drawing has no Windows-1252 letter
        {{"\xC3\xA9t\xC3\xA9.txt", "a", 8, 0x0800}, "\xE9t\xE9.txt"},      // UTF-8 flag
        {{"\xC3\xA9t\xC3\xA9.txt", "a", 8, 0, 0x0014}, "?\xAEt?\xAE.txt"}, // DOS maker: no guessing
        {{"\xC3\xA9t\xC3\xA9.txt", "a", 8, 0, 0x031E}, "\xE9t\xE9.txt"},   // Unix maker: its own UTF-8 names
        {{"\xE9t\xE9.txt", "a", 8, 0, 0x031E}, "\xE9t\xE9.txt"},           // Unix maker, Latin bytes
        {{"x.txt", "a", 8, 0, 0x0014, std::nullopt, unicodePath}, "\xE0.txt"},
        {{"dos/sous/f.txt", "a"}, "dos\\sous\\f.txt"},
    };
    for (const Cas& c : cas) {
        clsZip_UnZip zip;
        ASSERT_TRUE(zip.ZipOpen(chemins::versWindows(ecrireZip(construireZip({c.entree})))));
        ASSERT_EQ(zip.FileCount(), 1);
        EXPECT_EQ(zip.FileName(1), c.attendu) << c.entree.nom;
    }
}

TEST(ZipReader, RefusesNamesThatLeaveTheTargetFolder)
{
    const char* dangereux[] = {"../x.txt", "../../x.txt", "a/../../x.txt", "..\\x.txt", "/x.txt",
                               "\\x.txt",  "c:/x.txt",    "C:\\x.txt",     ".."};
    for (const char* nom : dangereux) {
        const QString bac = testenv::freshDir();
        // Two levels below `bac`, so that even "../../x.txt" would land at bac/x.txt, inside the
        // tree compared below.
        const QString cible = bac + "/a/b";
        // The harmless second entry shows that a refused name does not stop the rest.
        const std::string zipOctets = construireZip({{nom, "dehors"}, {"sain.txt", "dedans"}});
        const QString chemin = bac + "/essai.zip";
        // The archive lies inside the compared tree too, so the test also proves that its bytes do
        // not change.
        testenv::writeFile(chemin, QByteArray::fromStdString(zipOctets));
        clsZip_UnZip zip;
        ASSERT_TRUE(zip.ZipOpen(chemins::versWindows(chemin)));
        EXPECT_FALSE(zip.ExtractAllFiles(chemins::versWindows(cible), true, true)) << nom;
        auto arbre = arbretest::lireArbre(bac);
        const std::map<QString, QByteArray> attendu = {{"a", arbretest::MarqueDossier},
                                                       {"a/b", arbretest::MarqueDossier},
                                                       {"a/b/sain.txt", "dedans"},
                                                       {"essai.zip", QByteArray::fromStdString(zipOctets)}};
        EXPECT_EQ(arbre, attendu) << nom;
    }
}

// A link already in the target is never written through, with the paths
// kept or not: its entry fails, the victim outside stays byte for byte, the
// other entries come out.
TEST(ZipReader, NeverWritesThroughALinkInTheTarget)
{
    // "LIEN/neuf/x" must fail like "lien/x", though its case differs from the link's. "lien/" is a
    // folder entry that falls on the link itself, and "a/b/y" loses its folders and so falls on
    // the file link "y".
    struct Cas {
        const char* entree;
        bool garderChemin;
    } cas[] = {{"lien/x", true}, {"LIEN/neuf/x", true}, {"lien/", true}, {"y", true}, {"a/b/y", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree);
        const QString bac = testenv::freshDir();
        testenv::writeFile(bac + "/ailleurs/x", "a moi");
        testenv::writeFile(bac + "/ailleurs/y", "a moi aussi");
        QDir().mkpath(bac + "/cible");
        ASSERT_TRUE(QFile::link(bac + "/ailleurs", bac + "/cible/lien"));
        ASSERT_TRUE(QFile::link(bac + "/ailleurs/y", bac + "/cible/y"));
        clsZip_UnZip zip;
        ASSERT_TRUE(zip.ZipOpen(
            chemins::versWindows(ecrireZip(construireZip({{c.entree, "hostile"}, {"sain.txt", "dedans"}})))));
        // `Overwrite` is true, so the failure comes from the link and not from the rule that
        // spares existing files.
        EXPECT_FALSE(zip.ExtractAllFiles(chemins::versWindows(bac + "/cible"), c.garderChemin, true));
        EXPECT_EQ(arbretest::lireArbre(bac + "/ailleurs"),
                  (std::map<QString, QByteArray>{{"x", "a moi"}, {"y", "a moi aussi"}}));
        // Replacing a link with a real file or folder would leave the victims intact too, so the
        // links themselves are checked.
        EXPECT_TRUE(QFileInfo(bac + "/cible/lien").isSymLink());
        EXPECT_TRUE(QFileInfo(bac + "/cible/y").isSymLink());
        EXPECT_EQ(testenv::readFile(bac + "/cible/sain.txt"), "dedans");
    }
}

// Names refused when paths are kept are accepted here, since "../../x.txt" shrinks to "x.txt".
// "d:z.txt" has no separator and stays one piece, its colon turned into "_". "dossier/" leaves
// nothing behind.
TEST(ZipReader, WithoutPathsKeepsOnlyTheLastPieceOfEveryName)
{
    const QString cible = testenv::freshDir();
    clsZip_UnZip zip;
    ASSERT_TRUE(zip.ZipOpen(chemins::versWindows(ecrireZip(construireZip({{"../../x.txt", "1"},
                                                                          {"a/b/c.txt", "2"},
                                                                          {"c:/y.txt", "3"},
                                                                          {"d:z.txt", "4"},
                                                                          {"dossier/", ""}})))));
    EXPECT_TRUE(zip.ExtractAllFiles(chemins::versWindows(cible), false, true));
    const std::map<QString, QByteArray> attendu = {
        {"x.txt", "1"}, {"c.txt", "2"}, {"y.txt", "3"}, {"d_z.txt", "4"}};
    EXPECT_EQ(arbretest::lireArbre(cible), attendu);
}

TEST(ZipReader, DamagedEntriesFailWithoutTouchingExistingFiles)
{
    // Decompresses to the announced 3000 bytes, so only the CRC can give the damage away.
    EntreeBrute mauvaisCrc{"crc.txt", std::string(3000, 'a')};
    mauvaisCrc.crc = 0x12345678;
    EntreeBrute stockeCrc{"stocke.txt", "abc", 0};
    stockeCrc.crc = 0x12345678;
    EntreeBrute signature{"signature.txt", "abc"};
    signature.fausseSignatureLocale = true;
    EntreeBrute methode{"bzip2.txt", "abc", 12};
    EntreeBrute chiffre{"chiffre.txt", "abc", 0, 0x0001};
    const std::vector<EntreeBrute> entrees = {mauvaisCrc, stockeCrc, signature,
                                              methode,    chiffre,   {"bon.txt", "bon"}};

    for (const EntreeBrute& e : entrees) {
        // The sound entry already goes into every archive as the second one, so it needs no round
        // of its own.
        if (e.nom == "bon.txt")
            continue;
        const QString cible = testenv::freshDir();
        // The old file bears the damaged entry's name, and `Overwrite` is true below: it must
        // survive because the replacement failed.
        testenv::writeFile(cible + "/" + QString::fromStdString(e.nom), "ancien");
        clsZip_UnZip zip;
        ASSERT_TRUE(zip.ZipOpen(chemins::versWindows(ecrireZip(construireZip({e, {"bon.txt", "bon"}})))));
        EXPECT_FALSE(zip.ExtractAllFiles(chemins::versWindows(cible), true, true)) << e.nom;
        const std::map<QString, QByteArray> attendu = {{QString::fromStdString(e.nom), "ancien"},
                                                       {"bon.txt", "bon"}};
        EXPECT_EQ(arbretest::lireArbre(cible), attendu) << e.nom;
    }
}

// Five entries give three rows, so row 1 is the second entry of the directory. Empty files are
// tried both stored, with no data at all, and deflated, with a short stream. "c/d/" must also
// bring back its parent "c", which has no entry.
TEST(ZipReader, EmptyFilesAndFoldersComeBackAndOnlyFilesAreListed)
{
    clsZip_UnZip zip;
    ASSERT_TRUE(zip.ZipOpen(chemins::versWindows(ecrireZip(construireZip({{"a/", "", 0},
                                                                          {"a/b.txt", "b"},
                                                                          {"a/vide.txt", "", 0},
                                                                          {"vide-deflate.txt", ""},
                                                                          {"c/d/", "", 0}})))));
    ASSERT_EQ(zip.FileCount(), 3);
    EXPECT_EQ(zip.FileName(1), "a\\b.txt");
    EXPECT_EQ(zip.FileName(2), "a\\vide.txt");
    EXPECT_EQ(zip.FileList("|"), "a\\b.txt|a\\vide.txt|vide-deflate.txt");
    const QString cible = testenv::freshDir();
    EXPECT_TRUE(zip.ExtractAllFiles(chemins::versWindows(cible), true, false));
    const std::map<QString, QByteArray> attendu = {{"a", arbretest::MarqueDossier},
                                                   {"a/b.txt", "b"},
                                                   {"a/vide.txt", ""},
                                                   {"vide-deflate.txt", ""},
                                                   {"c", arbretest::MarqueDossier},
                                                   {"c/d", arbretest::MarqueDossier}};
    EXPECT_EQ(arbretest::lireArbre(cible), attendu);
}

TEST(ZipReader, OverwriteDecidesOverExistingFiles)
{
    const QString chemin = ecrireZip(construireZip({{"f.txt", "nouveau"}}));
    const QString cible = testenv::freshDir();
    testenv::writeFile(cible + "/f.txt", "ancien");
    clsZip_UnZip zip;
    ASSERT_TRUE(zip.ZipOpen(chemins::versWindows(chemin)));
    // A file left alone counts as success, hence true with the old content still there.
    EXPECT_TRUE(zip.ExtractAllFiles(chemins::versWindows(cible), true, false));
    EXPECT_EQ(testenv::readFile(cible + "/f.txt"), "ancien");
    EXPECT_TRUE(zip.ExtractAllFiles(chemins::versWindows(cible), true, true));
    EXPECT_EQ(testenv::readFile(cible + "/f.txt"), "nouveau");
    // Hidden files are included so that a leftover work file would show under a dotted name too.
    EXPECT_EQ(QDir(cible).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"f.txt"}); // no work file left behind
}

// "d/" takes no number, so "deux.txt" is 2 and 3 is already out of range. The three refused calls
// raise no progress; the good one raises it once, with 100.
TEST(ZipReader, SingleEntryAnswersWhetherItWasExtracted)
{
    clsZip_UnZip zip;
    ASSERT_TRUE(zip.ZipOpen(
        chemins::versWindows(ecrireZip(construireZip({{"un.txt", "1"}, {"d/", "", 0}, {"deux.txt", "2"}})))));
    const QString cible = testenv::freshDir();
    int progres = 0;
    zip.Progress = [&](std::int32_t p, bool&) {
        ++progres;
        EXPECT_EQ(p, 100);
    };
    EXPECT_FALSE(zip.ExtractSingleFile(0, chemins::versWindows(cible), true, true));
    EXPECT_FALSE(zip.ExtractSingleFile(3, chemins::versWindows(cible), true, true));
    EXPECT_FALSE(zip.ExtractSingleFile(-1, chemins::versWindows(cible), true, true));
    EXPECT_TRUE(zip.ExtractSingleFile(2, chemins::versWindows(cible), true, true));
    EXPECT_EQ(progres, 1);
    const std::map<QString, QByteArray> attendu = {{"deux.txt", "2"}};
    EXPECT_EQ(arbretest::lireArbre(cible), attendu);
}

TEST(ZipReader, ProgressCountsListedEntriesAndCancelStops)
{
    std::vector<EntreeBrute> entrees;
    for (int i = 0; i < 10; ++i)
        entrees.push_back({"f" + std::to_string(i) + ".txt", std::string(i == 4 ? 0 : 7, 'd')});
    // Makes eleven entries of which ten are listed. The steps of 10 below show that folders do not
    // count in the share, while the empty file f4.txt does.
    entrees.insert(entrees.begin() + 2, EntreeBrute{"dossier/", "", 0});
    const QString chemin = ecrireZip(construireZip(entrees));

    clsZip_UnZip zip;
    ASSERT_TRUE(zip.ZipOpen(chemins::versWindows(chemin)));
    std::vector<int> vus;
    zip.Progress = [&](std::int32_t p, bool&) { vus.push_back(p); };
    EXPECT_TRUE(zip.ExtractAllFiles(chemins::versWindows(testenv::freshDir()), true, true));
    EXPECT_EQ(vus, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));

    const QString cible = testenv::freshDir();
    // Cancels after the third file (3 of 10 is 30 percent). What was already extracted stays, but
    // the answer is false.
    zip.Progress = [&](std::int32_t p, bool& annuler) { annuler = p >= 30; };
    EXPECT_FALSE(zip.ExtractAllFiles(chemins::versWindows(cible), true, true));
    EXPECT_EQ(QDir(cible).entryList(QDir::Files).size(), 3);
}

// The handler closes the reader after the first entry, yet both files come out and the answer is
// true: a run under way does not depend on the reader staying open.
TEST(ZipReader, ProgressHandlerMayCloseTheReader)
{
    clsZip_UnZip zip;
    ASSERT_TRUE(
        zip.ZipOpen(chemins::versWindows(ecrireZip(construireZip({{"a.txt", "a"}, {"b.txt", "b"}})))));
    zip.Progress = [&](std::int32_t, bool&) { zip.ZipClose(); };
    const QString cible = testenv::freshDir();
    EXPECT_TRUE(zip.ExtractAllFiles(chemins::versWindows(cible), true, true));
    EXPECT_EQ(QDir(cible).entryList(QDir::Files).size(), 2);
}

// A closed reader still lists but no longer extracts. Neither a file without an end record nor an
// absent one replaces the earlier listing.
TEST(ZipReader, CloseKeepsTheListingAndOpenFailuresKeepIt)
{
    clsZip_UnZip zip;
    ASSERT_TRUE(
        zip.ZipOpen(chemins::versWindows(ecrireZip(construireZip({{"a.txt", "a"}}, "mon commentaire")))));
    EXPECT_EQ(zip.ZipComment(), "mon commentaire");
    zip.ZipClose();
    EXPECT_FALSE(zip.ZipIsOpen());
    EXPECT_EQ(zip.FileCount(), 1);
    EXPECT_EQ(zip.FileName(1), "a.txt");
    EXPECT_FALSE(zip.ExtractAllFiles(chemins::versWindows(testenv::freshDir()), true, true));

    EXPECT_FALSE(
        zip.ZipOpen(chemins::versWindows(ecrireZip("ceci n'est pas une archive zip, rien qu'un texte"))));
    EXPECT_FALSE(zip.ZipOpen(chemins::versWindows(testenv::freshDir() + "/absent.zip")));
    EXPECT_FALSE(zip.ZipIsOpen());
    EXPECT_EQ(zip.FileName(1), "a.txt");
}

TEST(ZipReader, RowsOutsideTheTableAnswerEmptyValues)
{
    clsZip_UnZip zip;
    ASSERT_TRUE(zip.ZipOpen(chemins::versWindows(ecrireZip(construireZip({{"a.txt", "abc"}})))));
    for (int n : {0, 2, -5}) {
        EXPECT_EQ(zip.FileName(n), "");
        EXPECT_EQ(zip.FileUncompressedSize(n), 0);
        EXPECT_EQ(zip.FileCompressedSize(n), 0);
        EXPECT_EQ(zip.FileDateAndTime(n), QDateTime(QDate(1601, 1, 1), QTime(0, 0)));
    }
    EXPECT_EQ(zip.FileUncompressedSize(1), 3);
}

// Without ZIP64 the end record says 4464, so the right count can only come from the directory
// itself; with ZIP64 it is written in full. Only the last entry has content, which proves that row
// 70000 leads to its own data.
TEST(ZipReader, ReadsMoreThan65535Entries)
{
    std::vector<EntreeBrute> entrees;
    for (int i = 0; i < 70000; ++i)
        entrees.push_back({"d/" + std::to_string(i), "", 0});
    entrees.back().donnees = "dernier";
    for (bool zip64 : {false, true}) {
        clsZip_UnZip zip;
        ASSERT_TRUE(zip.ZipOpen(chemins::versWindows(ecrireZip(construireZip(entrees, {}, zip64)))));
        ASSERT_EQ(zip.FileCount(), 70000);
        EXPECT_EQ(zip.FileName(70000), "d\\69999");
        const QString cible = testenv::freshDir();
        EXPECT_TRUE(zip.ExtractSingleFile(70000, chemins::versWindows(cible), false, false));
        EXPECT_EQ(testenv::readFile(cible + "/69999"), "dernier");
    }
}

// The 777 bytes in front shift everything: the entry's header is recorded at 0 but lies at 777, so
// the reader must work out the shift and add it to the offsets.
TEST(ZipReader, FindsItsEntriesBehindAPrefix)
{
    const std::string zip = construireZip({{"a.txt", "contenu"}});
    clsZip_UnZip lecteur;
    ASSERT_TRUE(lecteur.ZipOpen(chemins::versWindows(ecrireZip(std::string(777, 'P') + zip))));
    const QString cible = testenv::freshDir();
    EXPECT_TRUE(lecteur.ExtractAllFiles(chemins::versWindows(cible), true, true));
    EXPECT_EQ(testenv::readFile(cible + "/a.txt"), "contenu");
}

// In code page 850, 82 is é, E9 is Ú and 80 is Ç, which become E9, DA and C7; plain ASCII letters
// pass unchanged.
TEST(ZipReader, ConvertsDosLettersAndReportsZlib)
{
    EXPECT_EQ(clsZip_UnZip::Conv_ASCII_ISO("a\x82\xE9\x80z"), "a\xE9\xDA\xC7z");
    EXPECT_EQ(clsZip_UnZip::ZLibVersion(), std::string(zlibVersion()));
}

} // namespace
