// .zim archives: round trips with volumes, the folder section, large counts,
// unsafe names, older archives and damaged input.
#include "script/instructions/zim.h"

#include <random>

#include "archive/arbre_test.h"
#include "archive/tarvo_table_test.h"
#include "platform/fs/packer.h"
#include "script/instructions/essaisfichiers.h"

namespace
{

// Gives each test the sample tree and the two views of it that are compared: Windows paths for the
// calls under test, local paths for looking at the disk.
class Zim : public essaisfichiers::Fixture
{
protected:
    QString local(const std::string& windows) { return chemins::versLocal(windows); }
    std::string source() { return base + "\\source"; }

    // Files with contents of several sizes, an accented name, empty folders
    // (one nested in another), and hidden entries, which the walk leaves out.
    void arbre()
    {
        QString s = local(source());
        testenv::writeFile(s + "/un.txt", "premier fichier");
        testenv::writeFile(s + "/vide.dat", "");
        testenv::writeFile(s + "/sous/caf\xC3\xA9.txt", "caf\xE9 cr\xE8me");
        QByteArray gros;
        // Cycles through remainders (0, 919, 838, ...) so the file is far larger than the others
        // and still packs to more than the tiny volume limit used below.
        for (int i = 0; i < 5000; ++i)
            gros += QByteArray::number(i * 7919 % 1000);
        testenv::writeFile(s + "/sous/profond/gros.bin", gros);
        testenv::writeFile(s + "/.cache/x.txt", "cach\xC3\xA9");
        testenv::writeFile(s + "/.cach\xC3\xA9.txt", "cach\xC3\xA9");
        QDir().mkpath(s + "/vide1/vide2");
        QDir().mkpath(s + "/a");
    }
    // The tree as the walk sees it: hidden entries left out.
    static std::map<QString, QByteArray> visible(std::map<QString, QByteArray> t)
    {
        // Drops an entry when its own name or any level above it starts with a dot: ".cache/x.txt"
        // goes by its first character, "sous/.x" would go by the "/." inside it.
        std::erase_if(t, [](const auto& e) { return e.first.startsWith('.') || e.first.contains("/."); });
        return t;
    }
};

TEST_F(Zim, AllerRetourAvecVolumes)
{
    arbre();
    // A global override, so it is put back to 0 right after the archive is made; left at 30 it
    // would split the archives of later tests.
    Vexo2::limitevolumeessai = 30;
    std::string archive = temp("Sauve.ZIM");
    // Four files count: un.txt, vide.dat, the accented one and gros.bin. The two hidden files are
    // not collected.
    EXPECT_EQ(Vexo2::creerzim(source(), archive, 0, 0), 4);
    Vexo2::limitevolumeessai = 0;
    // The archive was asked for as "Sauve.ZIM", and its volumes appear under the lowercased name.
    EXPECT_TRUE(fichiers::estFichier(temp("sauve.1.zim")));
    EXPECT_TRUE(fichiers::estFichier(temp("sauve.3.zim")));
    // Four entries pass the limit only three times, because the empty file is small enough to
    // share a volume with another entry. That makes volumes 0 to 3.
    EXPECT_FALSE(fichiers::estFichier(temp("sauve.4.zim")));
    // creerzim uses the shared lists to collect and must leave them empty.
    EXPECT_EQ(Vexo2::nbfichiers, 0);

    std::string cible = base + "\\sortie";
    EXPECT_EQ(Vexo2::extrairezim(archive, cible, 0), 4);
    // The comparison includes folders, so it also checks that the empty ones, nested or not, came
    // back from the folder section.
    EXPECT_EQ(arbretest::lireArbre(local(cible)), visible(arbretest::lireArbre(local(source()))));

    EXPECT_EQ(Vexo2::listerzim(archive), 4);
    ASSERT_EQ(Vexo2::nbfichiers, 4);
    EXPECT_EQ(Vexo2::listefichiers[0], "un.txt");
    // The stored name keeps its backslash and its single Windows-1252 byte for the accented
    // letter.
    EXPECT_EQ(Vexo2::listefichiers[2], "sous\\caf\xE9.txt");

    // The request differs in case from the stored name and must still match; gros.bin lies in a
    // later volume, so the search also crosses volume ends.
    EXPECT_EQ(Vexo2::extraireentreezim(archive, temp("seul.bin"), "SOUS\\Profond\\GROS.bin"), 1);
    EXPECT_EQ(lire(temp("seul.bin")), lire(source() + "\\sous\\profond\\gros.bin"));
    fichiers::ecrire(temp("garde.txt"), "garde");
    // An unknown name answers 0 and must not create or empty the target file.
    EXPECT_EQ(Vexo2::extraireentreezim(archive, temp("garde.txt"), "absent.txt"), 0);
    EXPECT_EQ(lire(temp("garde.txt")), "garde");
}

TEST_F(Zim, VolumeManquantEtDossierSansFichier)
{
    arbre();
    Vexo2::limitevolumeessai = 30;
    std::string archive = temp("v.zim");
    ASSERT_EQ(Vexo2::creerzim(source(), archive, 0, 0), 4);
    Vexo2::limitevolumeessai = 0;
    // Removing a middle volume breaks the chain at the mark that ends volume 1, so extraction and
    // listing both answer 0.
    fichiers::supprimerFichier(temp("v.2.zim"));
    EXPECT_EQ(Vexo2::extrairezim(archive, base + "\\s2", 0), 0);
    EXPECT_EQ(Vexo2::listerzim(archive), 0);

    QDir().mkpath(local(base + "\\rien\\vide"));
    // A folder holding only folders gives no file to pack, and the archive already there must keep
    // its old bytes.
    fichiers::ecrire(temp("x.zim"), "ancienne");
    EXPECT_EQ(Vexo2::creerzim(base + "\\rien", temp("x.zim"), 0, 0), 0);
    EXPECT_EQ(lire(temp("x.zim")), "ancienne");
    // Blanks are trimmed away, which leaves an empty archive path.
    EXPECT_EQ(Vexo2::creerzim(source(), "  ", 0, 0), 0);
}

// Builds an archive by hand: entries (name, content) and the layout's mark.
std::string archivemain(const std::vector<std::pair<std::string, std::string>>& entrees, int16_t marque = 4)
{
    std::string a;
    // Appends the value's bytes in memory order, the same way the writer does.
    auto mot = [&a](int16_t v) { a.append(reinterpret_cast<const char*>(&v), 2); };
    auto lng = [&a](int32_t v) { a.append(reinterpret_cast<const char*>(&v), 4); };
    mot(marque);
    // The two layouts differ in the header and the tail. With no entries, mark 4 takes 2 + 4 + 2 +
    // 4 = 12 bytes, and mark 3 takes 2 + 2 + 2 = 6, its count being 16-bit.
    if (marque == 4)
        lng(static_cast<int32_t>(entrees.size()));
    else
        mot(static_cast<int16_t>(entrees.size()));
    for (const auto& [nom, contenu] : entrees) {
        std::string p;
        packer::compresserOctets(contenu, p);
        mot(static_cast<int16_t>(nom.size()));
        a += nom;
        lng(static_cast<int32_t>(p.size()));
        a += p;
    }
    if (marque == 4) {
        mot(0);
        lng(0);
    } else {
        mot(0);
    }
    return a;
}

// The counts are 32-bit: an archive of more than 32,767 entries keeps them all.
TEST_F(Zim, PlusDe32767Entrees)
{
    // Just above 32,767, the largest 16-bit count, so a count narrowed anywhere on the way would
    // show.
    const int n = 32800;
    std::vector<std::pair<std::string, std::string>> entrees;
    // Only the last entry has contents; finding it proves the search ran through to the end.
    for (int i = 0; i < n; ++i)
        entrees.emplace_back("f" + std::to_string(i), i == n - 1 ? "dernier" : "");
    std::string archive = temp("grand.zim");
    fichiers::ecrire(archive, archivemain(entrees));
    EXPECT_EQ(Vexo2::listerzim(archive), n);
    ASSERT_EQ(Vexo2::nbfichiers, n);
    EXPECT_EQ(Vexo2::listefichiers[n - 1], "f32799");
    EXPECT_EQ(Vexo2::extraireentreezim(archive, temp("d.txt"), "F32799"), 1);
    EXPECT_EQ(lire(temp("d.txt")), "dernier");
}

TEST_F(Zim, NomsDangereuxRefuses)
{
    fichiers::ecrire(base + "\\x", "intact");
    fichiers::ecrire(base + "\\y", "intact");
    std::string archive = temp("piege.zim");
    // The first two names would climb from the target to the witness files x and y, the next two
    // are absolute, and only the last is acceptable.
    fichiers::ecrire(archive, archivemain({{"..\\x", "perdu"},
                                           {"a\\..\\..\\y", "perdu"},
                                           {"\\abs.txt", "perdu"},
                                           {"c:\\z.txt", "perdu"},
                                           {"bon\\ok.txt", "bien"}}));
    std::string cible = base + "\\cible";
    fichiers::creerDossier(cible);
    // Refused names are skipped without counting as damage, so the answer is the full 5 although
    // one file is written.
    EXPECT_EQ(Vexo2::extrairezim(archive, cible, 0), 5);
    EXPECT_EQ(lire(base + "\\x"), "intact");
    EXPECT_EQ(lire(base + "\\y"), "intact");
    EXPECT_EQ(lire(cible + "\\bon\\ok.txt"), "bien");
    // Two items: the folder "bon" and the file inside it.
    EXPECT_EQ(arbretest::lireArbre(local(cible)).size(), 2u);
    EXPECT_FALSE(Vexo2::nomsur(".."));
    // Two dots inside a name are allowed; only a level made of ".." is refused.
    EXPECT_TRUE(Vexo2::nomsur("a..b\\c.txt"));
}

// A link already in the target folder is never written through, in either
// layout: the entry behind it is refused, the victim outside stays byte for
// byte, the other entries are written.
TEST_F(Zim, JamaisAuTraversDUnLien)
{
    for (const int16_t marque : {4, 3}) {
        SCOPED_TRACE(marque);
        const QString bac = testenv::freshDir();
        testenv::writeFile(bac + "/ailleurs/x", "a moi");
        testenv::writeFile(bac + "/ailleurs/y", "a moi aussi");
        QDir().mkpath(bac + "/cible");
        // Two kinds of link are set up: a folder link on the way to an entry, and a file link
        // exactly where an entry would go.
        ASSERT_TRUE(QFile::link(bac + "/ailleurs", bac + "/cible/lien"));
        ASSERT_TRUE(QFile::link(bac + "/ailleurs/y", bac + "/cible/y"));
        const std::string archive = chemins::versWindows(bac + "/a.zim");
        fichiers::ecrire(
            archive, archivemain({{"lien\\x", "hostile"}, {"y", "hostile"}, {"bon.txt", "bien"}}, marque));
        const int32_t n = Vexo2::extrairezim(archive, chemins::versWindows(bac + "/cible"), 0);
        EXPECT_EQ(n, marque == 4 ? 0 : 3); // mark 4 answers the damage; the library, the names it refused
        EXPECT_EQ(testenv::readFile(bac + "/ailleurs/x"), "a moi");
        EXPECT_EQ(testenv::readFile(bac + "/ailleurs/y"), "a moi aussi");
        // The listing includes hidden files, so a temporary file left behind through the folder
        // link would show as well.
        EXPECT_EQ(QDir(bac + "/ailleurs").entryList(QDir::Files | QDir::Hidden), (QStringList{"x", "y"}));
        // The links themselves must survive too: replacing one by a plain file would leave the
        // victim intact and still be wrong.
        EXPECT_TRUE(QFileInfo(bac + "/cible/lien").isSymLink());
        EXPECT_TRUE(QFileInfo(bac + "/cible/y").isSymLink());
        // This entry comes last in the archive, so it shows that extraction went on after the two
        // refusals.
        EXPECT_EQ(testenv::readFile(bac + "/cible/bon.txt"), "bien");
    }
}

TEST_F(Zim, AnciennesArchivesLues)
{
    std::string archive = temp("ancienne.zim");
    fichiers::ecrire(archive, archivemain({{"a.txt", "un"}, {"d\\b.txt", "deux"}}, 3));
    // The target folder does not exist yet, so this takes the path where the library creates it.
    EXPECT_EQ(Vexo2::extrairezim(archive, base + "\\o", 0), 2);
    EXPECT_EQ(lire(base + "\\o\\d\\b.txt"), "deux");
    EXPECT_EQ(Vexo2::listerzim(archive), 2);
}

// Mark-3 archives go through the archive library, their volumes strung
// together at the continuation mark (before an entry or before the folder
// count); extracting everything writes nothing unless the whole archive
// reads.
TEST_F(Zim, Marque3EnVolumes)
{
    using tarvotest::Table;
    struct Cas {
        const char* quoi;
        std::vector<std::string> volumes;
        int32_t listesSansSuite; // names listed when the second volume is missing
    };
    // The cut falls before the third entry in the first case and after it in the second. Hence two
    // names can be read from the first volume alone in one, three in the other.
    const Cas cas[] = {
        {"coupure avant une entree",
         {Table().tete(3).entree("a.txt", "un").entree("d\\b.txt", "deux").mot(32000).octets(),
          Table().entree("d\\e\\c.txt", "trois").section(1, "vide\\").octets()},
         2},
        {"coupure avant la section",
         {Table().tete(3).entree("a.txt", "un").entree("d\\b.txt", "deux").octets() +
              Table().entree("d\\e\\c.txt", "trois").mot(32000).octets(),
          Table().section(1, "vide\\").octets()},
         3},
    };
    for (const Cas& c : cas) {
        const std::string archive = temp("m3.zim");
        fichiers::ecrire(archive, c.volumes[0]);
        fichiers::ecrire(temp("m3.1.zim"), c.volumes[1]);
        EXPECT_EQ(Vexo2::listerzim(archive), 3) << c.quoi;
        ASSERT_EQ(Vexo2::nbfichiers, 3) << c.quoi;
        EXPECT_EQ(Vexo2::listefichiers[2], "d\\e\\c.txt") << c.quoi;
        // The wanted entry is the third, which in the first case lies in the second volume, so the
        // single-entry path must cross volumes too.
        EXPECT_EQ(Vexo2::extraireentreezim(archive, temp("c.txt"), "D\\E\\C.TXT"), 1) << c.quoi;
        EXPECT_EQ(lire(temp("c.txt")), "trois") << c.quoi;

        const std::string cible = base + "\\cible";
        fichiers::creerDossier(cible);
        EXPECT_EQ(Vexo2::extrairezim(archive, cible, 0), 3) << c.quoi;
        // "d" and "d/e" come from the entry paths and "vide" from the folder section, where its
        // name ends with a backslash.
        EXPECT_EQ(arbretest::lireArbre(local(cible)),
                  (std::map<QString, QByteArray>{{"a.txt", "un"},
                                                 {"d", arbretest::MarqueDossier},
                                                 {"d/b.txt", "deux"},
                                                 {"d/e", arbretest::MarqueDossier},
                                                 {"d/e/c.txt", "trois"},
                                                 {"vide", arbretest::MarqueDossier}}))
            << c.quoi;

        // Without its second volume: nothing extracted, the names of the
        // first volume listed.
        fichiers::supprimerFichier(temp("m3.1.zim"));
        const std::string autre = base + "\\autre";
        fichiers::creerDossier(autre);
        // Contrast with mark 4, which writes as it reads: here the two or three entries that can
        // be read must not appear in the folder.
        EXPECT_EQ(Vexo2::extrairezim(archive, autre, 0), 0) << c.quoi;
        EXPECT_TRUE(arbretest::lireArbre(local(autre)).empty()) << c.quoi;
        // The answer is 0 because the listing failed, while nbfichiers still tells how many names
        // were read before the gap.
        EXPECT_EQ(Vexo2::listerzim(archive), 0) << c.quoi;
        EXPECT_EQ(Vexo2::nbfichiers, c.listesSansSuite) << c.quoi;
        // Both cases use the same paths, so everything is removed for the next one to start from
        // empty folders.
        fichiers::supprimerFichier(archive);
        QDir(local(cible)).removeRecursively();
        QDir(local(autre)).removeRecursively();
    }
}

// Truncated and bit-flipped archives: never a crash, nothing outside the
// target touched; a truncated archive always fails.
TEST_F(Zim, EntreeAbimee)
{
    arbre();
    std::string archive = temp("bonne.zim");
    ASSERT_EQ(Vexo2::creerzim(source(), archive, 0, 0), 4);
    const std::string bonne = lire(archive);
    fichiers::ecrire(base + "\\temoin.txt", "temoin");
    // A fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 hasard(20261217);
    std::string cible = base + "\\f";
    for (int i = 0; i < 150; ++i) {
        std::string abimee = bonne;
        // Even turns cut the archive and odd turns flip bits, 75 of each.
        bool tronquee = i % 2 == 0;
        if (tronquee) {
            // The new length is at most one byte less than the full one, so something is always
            // missing. The folder section ends the archive and this tree has empty folders, so
            // even one lost byte cuts a folder name.
            abimee.resize(std::uniform_int_distribution<std::size_t>(0, bonne.size() - 1)(hasard));
        } else {
            int n = std::uniform_int_distribution<int>(1, 8)(hasard);
            for (int k = 0; k < n; ++k) {
                std::size_t p = std::uniform_int_distribution<std::size_t>(0, bonne.size() - 1)(hasard);
                // Flips one bit of one byte. Two flips may hit the same bit and cancel out, which
                // is one reason no result is expected from these archives.
                abimee[p] =
                    static_cast<char>(abimee[p] ^ (1 << std::uniform_int_distribution<int>(0, 7)(hasard)));
            }
        }
        fichiers::ecrire(archive, abimee);
        int32_t r = Vexo2::extrairezim(archive, cible, 0);
        if (tronquee) {
            // Covers cuts to 0 or 1 byte as well: no mark can be read then, and the library route
            // has to refuse the archive.
            EXPECT_EQ(r, 0) << "cut at " << abimee.size();
        }
        // The answers are ignored here: the two calls only have to return, whatever the damage.
        Vexo2::listerzim(archive);
        Vexo2::extraireentreezim(archive, temp("e.bin"), "un.txt");
    }
    EXPECT_EQ(lire(base + "\\temoin.txt"), "temoin");
    // Looks at everything below the base folder after all the turns, so a stray file from any of
    // them is caught.
    auto dehors = arbretest::lireArbre(local(base));
    for (const auto& [chemin, contenu] : dehors)
        EXPECT_TRUE(chemin.startsWith("source") || chemin.startsWith("f") || chemin.startsWith("Tarvo") ||
                    chemin == "temoin.txt")
            << chemin.toStdString();
}

} // namespace
