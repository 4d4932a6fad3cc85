/*
 * Builds real .epub files from small rich-text pages and examines them from outside: with
 * epubcheck, with the unzip listing and by unpacking them. The shared fixture has four items, one
 * of them without a file and two whose captions fold to the same name, so gaps and name clashes
 * occur in each book made from it. The failure tests check what is left on disk: the older file
 * unchanged and no work folder. The last test covers the naming functions alone.
 */
#include "tools/books/epub/ecriture.h"

#include "archive/clszip_unzip.h"
#include "platform/fs/chemins.h"
#include "tests/support/limitetaille.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace
{

using namespace tools::livres::epub;

// A one-pixel PNG, as an RTF picture group.
constexpr const char* pixel =
    "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c4944415478"
    "9c63f8cfc0000003010100c9fe92ef0000000049454e44ae426082";

// The page of every kind of mark-up the writer must drop or keep: a centred
// title, a bold paragraph, a bold word inside a paragraph, italic and
// underline, a no-break space paragraph, a blank one, an ellipsis, another
// font and colour, a picture.
std::string pageVariee()
{
    // Each sample has its counterpart in the body expected by the first test, so a change here
    // needs the same change there. The byte a0 is a no-break space and 85 the ellipsis.
    return std::string(
               R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1 Times New Roman;}}{\colortbl;\red255\green0\blue0;})"
               R"(\pard\qc Titre\par\pard\b Un paragraphe gras\b0\par )"
               R"(Un mot \b gras\b0  dedans\par \i ital\i0  et \ul soulign\'e9\ulnone\par )"
               R"(\'a0\par    \par Fin\'85\par {\f1\cf1 police & <rouge>}\par )"
               R"({\pict\pngblip\picw1\pich1 )") +
           pixel + R"(}\par })";
}

// The folder holds the source pages and also receives the work folder and the books.
struct Fixture {
    QString dossier;
    LivreEpub livre;
};

// Four pages, the third without its file; the second and fourth captions
// fold alike.
Fixture livreDeQuatrePages()
{
    Fixture f;
    f.dossier = testenv::freshDir();
    const QString cat = f.dossier + "/livre/histoire";
    testenv::writeFile(cat + "/page 1.rtf", QByteArray::fromStdString(pageVariee()));
    testenv::writeFile(cat + "/page 2.rtf",
                       R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}C\'9cur d\'92\'e9t\'e9 \u8364?\par})");
    testenv::writeFile(cat + "/page 4.rtf", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}Derni\'e8re page\par})");
    f.livre.auteur = "Dupont & fils";
    f.livre.titre = "Mon <livre>";
    // "page 3" is listed without having been written, so its path leads nowhere. The captions are
    // Windows-1252 bytes, and the blanks around the first one test trimming.
    for (const auto& [legende, nom] :
         std::vector<std::pair<std::string, QString>>{{" Le P\xE8re No\xEBl ", "page 1"},
                                                      {"Chapitre \xE9t\xE9", "page 2"},
                                                      {"Absente", "page 3"},
                                                      {"Chapitre ete", "page 4"}})
        f.livre.pages.push_back({legende, chemins::versWindows(cat + "/" + nom + ".rtf")});
    return f;
}

// Maps each entry's name to its content. Entries are numbered from 1, and their backslashes become
// "/" so that tests can look up "Ops/content.opf". Failures here are recorded without stopping the
// test.
std::map<std::string, std::string> deballer(const QString& epub)
{
    clsZip_UnZip z;
    EXPECT_TRUE(z.ZipOpen(chemins::versWindows(epub)));
    std::map<std::string, std::string> contenu;
    const QString cible = testenv::freshDir();
    EXPECT_TRUE(z.ExtractAllFiles(chemins::versWindows(cible), true, true));
    for (int i = 1; i <= z.FileCount(); ++i) {
        std::string nom = z.FileName(i);
        std::replace(nom.begin(), nom.end(), '\\', '/');
        contenu[nom] = testenv::readFile(cible + "/" + QString::fromStdString(nom)).toStdString();
    }
    return contenu;
}

// The outside checker's verdict: its output when it found an error, empty
// when the file passed.
QString erreursEpubcheck(const QString& epub)
{
    QProcess p;
    // The installed command is itself handed to java as the archive to run. The wait allows four
    // minutes.
    p.start("java", {"-jar", "/usr/bin/epubcheck", epub});
    EXPECT_TRUE(p.waitForFinished(240000));
    const QString sortie = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    // Both signs are needed for a pass: a zero exit code and no "ERROR" in the output.
    if (p.exitCode() == 0 && !sortie.contains("ERROR"))
        return {};
    // A failure without output must not return an empty string, because that means a pass.
    return sortie.isEmpty() ? QStringLiteral("epubcheck failed to run") : sortie;
}

int compter(const std::string& texte, const std::string& motif)
{
    int n = 0;
    for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1))
        ++n;
    return n;
}

TEST(EpubWriter, ACategoryOfFourPagesPassesTheCheckerWithItsGapAndFoldedNames)
{
    // A missing checker fails the test instead of skipping it, so the check cannot drop out
    // unnoticed.
    if (!QFile::exists("/usr/bin/epubcheck") || QStandardPaths::findExecutable("java").isEmpty())
        GTEST_FAIL() << "epubcheck is not installed (scripts/setup.sh installs it)";
    Fixture f = livreDeQuatrePages();
    const QString epub = f.dossier + "/Mon livre.epub";
    // A fixed date makes the dc:date line predictable.
    const EcritureEpub r = ecrireepub(f.livre, chemins::versWindows(f.dossier + "/travail"),
                                      chemins::versWindows(epub), QDate(2024, 3, 2));
    ASSERT_EQ(r.resultat, ResultatEpub::Ecrit);
    EXPECT_EQ(r.pages, 3);
    EXPECT_FALSE(QFileInfo::exists(f.dossier + "/travail"));
    EXPECT_EQ(erreursEpubcheck(epub), QString());

    QProcess zipinfo;
    zipinfo.start("unzip", {"-Z", epub});
    ASSERT_TRUE(zipinfo.waitForFinished(60000));
    const QStringList lignes = QString::fromUtf8(zipinfo.readAllStandardOutput()).split('\n');
    ASSERT_GT(lignes.size(), 3);
    // The listing starts with two header lines, so index 2 is the archive's first entry. "stor" in
    // it means the entry is not compressed.
    EXPECT_TRUE(lignes[2].endsWith(" mimetype")) << lignes[2].toStdString();
    EXPECT_TRUE(lignes[2].contains(" stor ")) << lignes[2].toStdString();

    const auto contenu = deballer(epub);
    EXPECT_EQ(contenu.at("mimetype"), "application/epub+zip");
    const std::string& opf = contenu.at("Ops/content.opf");
    for (const char* id :
         {R"(<itemref idref="id001"/>)", R"(<itemref idref="id002"/>)", R"(<itemref idref="id004"/>)"})
        EXPECT_NE(opf.find(id), std::string::npos) << id;
    // The missing third page leaves a gap: the fourth keeps id004 and is not renumbered.
    EXPECT_EQ(opf.find("id003"), std::string::npos);
    EXPECT_NE(opf.find("<dc:date>2024-03-02</dc:date>"), std::string::npos);
    EXPECT_NE(opf.find("<dc:title>Dupont &amp; fils - Mon &lt;livre&gt;</dc:title>"), std::string::npos);
    EXPECT_NE(opf.find("<dc:language>fr</dc:language>"), std::string::npos);
    EXPECT_EQ(opf.find("<guide>"), std::string::npos);
    EXPECT_EQ(opf.find("dc:description"), std::string::npos);
    const std::string& ncx = contenu.at("Ops/toc.ncx");
    const QRegularExpression uuid("urn:uuid:[0-9a-f-]{36}");
    const auto uidOpf = uuid.match(QString::fromStdString(opf)).captured();
    EXPECT_FALSE(uidOpf.isEmpty());
    // The package and the navigation must carry the same identifier; its value is read from one
    // and looked for in the other.
    EXPECT_NE(ncx.find(R"(<meta name="dtb:uid" content=")" + uidOpf.toStdString() + R"("/>)"),
              std::string::npos);
    // Fourth item, third written page: the id follows the position, playOrder the count.
    EXPECT_NE(ncx.find(R"(<navPoint id="navpoint-4" playOrder="3">)"), std::string::npos);
    EXPECT_NE(ncx.find("<text>Le Pere No\xC3\xABl</text>"), std::string::npos);

    // The file name loses the accent on the "e" of Noel that the visible title keeps, because file
    // names are reduced to ASCII while titles fold a fixed set of letters.
    EXPECT_TRUE(contenu.count("Ops/Le_Pere_Noel.html"));
    EXPECT_TRUE(contenu.count("Ops/Chapitre_ete.html"));
    EXPECT_TRUE(contenu.count("Ops/Chapitre_ete_2.html"));
    EXPECT_NE(
        contenu.at("Ops/Chapitre_ete.html").find("C\xC5\x93ur d\xE2\x80\x99\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"),
        std::string::npos);
    EXPECT_NE(contenu.at("Ops/Chapitre_ete_2.html").find("Derni\xC3\xA8re page"), std::string::npos);
    EXPECT_NE(contenu.at("Ops/style.css").find("p{"), std::string::npos);

    const std::string& page = contenu.at("Ops/Le_Pere_Noel.html");
    // Six is the length of "<body>", so the comparison covers only what lies between the tags.
    const std::size_t debut = page.find("<body>") + 6;
    const std::string corps = page.substr(debut, page.find("</body>") - debut);
    // Bold survives; centring, italic, underline, font and colour do not. The no-break space
    // paragraph is kept as an entity, the blank one disappears and the ellipsis becomes three
    // dots. Paragraphs are separated by an empty line, with nothing after the last, so the
    // picture's paragraph leaves no trace.
    EXPECT_EQ(corps, "<p>Titre</p>\r\n\r\n"
                     "<p><b>Un paragraphe gras</b></p>\r\n\r\n"
                     "<p>Un mot <b>gras</b> dedans</p>\r\n\r\n"
                     "<p>ital et soulign\xC3\xA9</p>\r\n\r\n"
                     "<p>&#160;</p>\r\n\r\n"
                     "<p>Fin...</p>\r\n\r\n"
                     "<p>police &amp; &lt;rouge&gt;</p>");
    EXPECT_EQ(compter(page, "<img"), 0);
}

TEST(EpubWriter, ACategoryWithoutPagesWritesNothing)
{
    Fixture f = livreDeQuatrePages();
    // Removes items 1 and 2; the next line removes item 4.
    f.livre.pages.erase(f.livre.pages.begin(), f.livre.pages.begin() + 2);
    f.livre.pages.pop_back(); // only the missing page is left
    const QString epub = f.dossier + "/vide.epub";
    const EcritureEpub r =
        ecrireepub(f.livre, chemins::versWindows(f.dossier + "/travail"), chemins::versWindows(epub));
    EXPECT_EQ(r.resultat, ResultatEpub::AucunePage);
    EXPECT_FALSE(QFileInfo::exists(epub));
    EXPECT_FALSE(QFileInfo::exists(f.dossier + "/travail"));
}

TEST(EpubWriter, AFailedArchiveLeavesTheOlderFileAndNoWorkFolder)
{
    Fixture f = livreDeQuatrePages();
    // The target's parent folder does not exist, so the pages can be written but the archive
    // cannot.
    const QString epub = f.dossier + "/absent/livre.epub";
    EXPECT_EQ(ecrireepub(f.livre, chemins::versWindows(f.dossier + "/travail"), chemins::versWindows(epub))
                  .resultat,
              ResultatEpub::ErreurZip);
    EXPECT_FALSE(QFileInfo::exists(f.dossier + "/travail"));

    const QString ancien = f.dossier + "/livre.epub";
    testenv::writeFile(ancien, "ancien");
    // Locks the folder that holds the older book. The work folder goes under "livre", which stays
    // writable, so the failure comes from putting the archive in place and not from writing the
    // pages.
    QFile::setPermissions(f.dossier, QFile::ReadOwner | QFile::ExeOwner);
    const EcritureEpub r =
        ecrireepub(f.livre, chemins::versWindows(f.dossier + "/livre/travail"), chemins::versWindows(ancien));
    // Restored before the checks, so the folder can be cleaned up even if one of them fails.
    QFile::setPermissions(f.dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (::geteuid() != 0) { // root writes through the missing write permission
        EXPECT_EQ(r.resultat, ResultatEpub::ErreurZip);
        EXPECT_EQ(testenv::readFile(ancien), "ancien");
    }
}

// Protected pages are left out and counted, so that the report can say
// how many and why; the others keep the ids of their places.
TEST(EpubWriter, ProtectedPagesAreLeftOutAndCounted)
{
    Fixture f = livreDeQuatrePages();
    // Items 1 and 4 are protected and item 3 has no file, so only item 2 is written. The missing
    // page is not counted as protected, hence 2 and not 3.
    f.livre.pages[0].protegee = true;
    f.livre.pages[3].protegee = true;
    const QString epub = f.dossier + "/livre.epub";
    const EcritureEpub r =
        ecrireepub(f.livre, chemins::versWindows(f.dossier + "/travail"), chemins::versWindows(epub));
    EXPECT_EQ(r.resultat, ResultatEpub::Ecrit);
    EXPECT_EQ(r.pages, 1);
    EXPECT_EQ(r.protegees, 2);
    const auto contenu = deballer(epub);
    EXPECT_EQ(compter(contenu.at("Ops/content.opf"), "<itemref "), 1);
    EXPECT_NE(contenu.at("Ops/content.opf").find("id002"), std::string::npos);
    // Every page protected: nothing to write, and still counted.
    for (PageLivre& p : f.livre.pages)
        p.protegee = true;
    const EcritureEpub aucune = ecrireepub(f.livre, chemins::versWindows(f.dossier + "/travail"),
                                           chemins::versWindows(f.dossier + "/autre.epub"));
    EXPECT_EQ(aucune.resultat, ResultatEpub::AucunePage);
    // Includes the item without a file, since protection is tested before the file is looked for.
    EXPECT_EQ(aucune.protegees, 4);
}

// A page that cannot be written into the work folder (the disk full, here
// a file-size limit) fails the book: no book that only looks whole, the
// older file kept, no work folder left.
TEST(EpubWriter, APageThatCannotBeWrittenFailsTheBook)
{
    Fixture f = livreDeQuatrePages();
    const QString ancien = f.dossier + "/livre.epub";
    testenv::writeFile(ancien, "ancien");
    EcritureEpub r;
    {
        // The limit lasts until the end of this block, so the checks run without it. The fixture
        // pages are written before it starts, and the result is declared outside so that it
        // outlives the block.
        const testenv::LimiteTaille limite(64);
        r = ecrireepub(f.livre, chemins::versWindows(f.dossier + "/travail"), chemins::versWindows(ancien));
    }
    EXPECT_EQ(r.resultat, ResultatEpub::ErreurZip);
    EXPECT_EQ(testenv::readFile(ancien), "ancien");
    EXPECT_FALSE(QFileInfo::exists(f.dossier + "/travail"));
}

TEST(EpubWriter, FileNamesArePlainAsciiAndDistinct)
{
    std::set<std::string> pris;
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"Le P\xE8re No\xEBl", "Le_Pere_Noel.html"},
        {"  C\x9cur \xE0 c\x9cur ", "Coeur_a_coeur.html"},
        {"L'\xC9t\xE9 ?", "LEte_.html"},
        {"le pere noel", "le_pere_noel_2.html"},
        {"???", "page.html"},
        {"!!!", "page_2.html"},
    };
    for (const auto& [legende, attendu] : cas)
        EXPECT_EQ(nomfichierpage(legende, pris), attendu) << legende;
    // The capital and the i with diaeresis are outside the folding table and stay. That letter is
    // written in octal because a hexadecimal escape would take the following "f" as another digit.
    EXPECT_EQ(plierlegende(" \xC0 l'\xE9t\xE9 na\357f "), "\xC0 l'ete na\357f");
}

} // namespace
