/*
 * Checks importerepub from archive to finished pages, along with numeropage, aplatir and a round
 * trip through ecrireepub. fairezip writes the entries, importerfichier runs the import below a
 * given folder and requires the temporary folder to be empty afterwards, and Essai reads the RTF
 * pages back as text keyed by file name. Archives without META-INF/container.xml exercise the
 * search by folder and navigation, while those that use conteneur go through the package. Pages
 * are written as UTF-8 or Latin-1 bytes, but Essai::pages gives Windows-1252, so the expected
 * accents are single bytes.
 */
#include "tools/books/epub/importation.h"

#include "archive/libzip_charge.h"
#include "platform/fs/chemins.h"
#include "platform/ocx/rtf_lecteur.h"
#include "platform/text/cp1252.h"
#include "tests/support/testenv.h"
#include "tools/books/epub/ecriture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace
{

using namespace tools::livres::epub;

// An archive of the entries in this order, names as given (even hostile
// ones).
QString fairezip(const QString& chemin, const std::vector<std::pair<std::string, QByteArray>>& entrees)
{
    int erreur = 0;
    zip_t* za = libzip::open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    EXPECT_NE(za, nullptr);
    if (!za)
        return chemin;
    // source_buffer does not copy the bytes, and libzip reads them only at close, so they must
    // live until then. The vector may grow meanwhile: a QByteArray keeps its data on the heap, and
    // moving it leaves the pointer given to libzip valid.
    std::vector<QByteArray> gardes;
    for (const auto& [nom, octets] : entrees) {
        gardes.push_back(octets);
        zip_source_t* s =
            libzip::source_buffer(za, gardes.back().constData(), zip_uint64_t(gardes.back().size()), 0);
        EXPECT_GE(libzip::file_add(za, nom.c_str(), s, ZIP_FL_ENC_UTF_8), 0) << nom;
    }
    EXPECT_EQ(libzip::close(za), 0);
    return chemin;
}

// The declaration says UTF-8, so accented text passed in must be UTF-8 bytes: "\xC3\xA9" for an
// acute e, where the expected page text has "\xE9".
QByteArray xhtml(const std::string& corps)
{
    return QByteArray::fromStdString(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html "
        "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head><body>" +
        corps + "</body></html>");
}

QByteArray page(const std::string& texte)
{
    return xhtml("<p>" + texte + "</p>");
}

// Writes one navPoint for each source, in the order given, which is the order parnavigation must
// follow. The sources go in unescaped, so they must not hold a quote or an ampersand.
QByteArray ncx(const std::vector<std::string>& sources)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ncx "
                    "xmlns=\"http://www.daisy.org/z3986/2005/ncx/\"><navMap>";
    int n = 0;
    for (const std::string& src : sources)
        s += "<navPoint id=\"n" + std::to_string(++n) +
             "\"><navLabel><text>x</text></navLabel><content src=\"" + src + "\"/></navPoint>";
    return QByteArray::fromStdString(s + "</navMap></ncx>");
}

// What one import leaves to be checked: its folders and its result. auteur has to be set before
// rienHorsDeLAuteur is asked.
struct Essai {
    QString racine, auteur, temp;
    Import r;
    // The texts of the pages made, by file name.
    std::map<std::string, std::string> pages() const
    {
        std::map<std::string, std::string> p;
        // A failed import has no category folder, so the map is empty and a comparison with
        // expected pages fails clearly instead of listing some other folder.
        if (r.categorie.empty())
            return p;
        const QString dossier = chemins::versLocal(r.categorie);
        for (const QString& nom : QDir(dossier).entryList(QDir::Files, QDir::Name)) {
            QTextDocument d;
            EXPECT_TRUE(ocx::rtf::lire(testenv::readFile(dossier + "/" + nom).toStdString(), d));
            p[nom.toStdString()] = cp1252::fromUnicode(d.toPlainText().trimmed());
        }
        return p;
    }
    bool rienHorsDeLAuteur() const
    {
        // True when the author folder itself has no entry: a refused import must not even leave an
        // empty book folder there.
        return QDir(auteur).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
    }
};

// Imports `epub` under a fresh author folder of `racine`, the title asked
// answered with `titre` (the default offered checked when given); no work
// folder may be left.
Essai importerfichier(const QString& racine, const QString& epub, const std::string& titre,
                      const char* defaut = nullptr)
{
    // The archive may lie outside racine, as the books made by pandoc do. Failures in here are
    // non-fatal expectations, so the caller still gets the result and can report its own.
    Essai e;
    e.racine = racine;
    e.auteur = e.racine + "/auteur";
    e.temp = e.racine + "/temp";
    QDir().mkpath(e.auteur);
    QDir().mkpath(e.temp);
    e.r = importerepub(chemins::versWindows(epub), chemins::versWindows(e.auteur),
                       chemins::versWindows(e.temp), [&](const std::string& offert) {
                           if (defaut) {
                               // The title callback is where the default is seen, so it is
                               // compared there. An import refused earlier does not call it, and
                               // the comparison is then not made.
                               EXPECT_EQ(offert, defaut);
                           }
                           return std::optional<std::string>(titre);
                       });
    // This holds for refusals as well as successes, as the work folder has to go on every path.
    // Hidden entries are counted too.
    EXPECT_TRUE(QDir(e.temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << "work folders left";
    return e;
}

Essai importer(const std::vector<std::pair<std::string, QByteArray>>& entrees,
               const std::string& titre = "Mon livre")
{
    // The file is named with a capital so that the default title also shows the lowering and the
    // cut extension: "Livre.epub" must be offered as "livre".
    const QString racine = testenv::freshDir();
    return importerfichier(racine, fairezip(racine + "/Livre.epub", entrees), titre, "livre");
}

using Attendu = std::map<std::string, std::string>;

// These archives have no container, so every case goes through the older search: numbered folders
// first, then the navigation file.
TEST(EpubImport, PagesComeInTheirOrder)
{
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::string, QByteArray>> entrees;
        Attendu pages;
    };
    std::vector<std::pair<std::string, QByteArray>> chapitres;
    Attendu douze;
    // The numbers are not padded, so an order by name would put chapter10 before chapter2. The
    // numeric key must bring "chapter2.html" out as "e-book 002.rtf" and "chapter12.html" as
    // "e-book 012.rtf".
    for (int i = 12; i >= 1; --i) { // listing order does not matter
        chapitres.push_back(
            {"OEBPS/Text/chapter" + std::to_string(i) + ".html", page("chapitre " + std::to_string(i))});
        char n[32];
        std::snprintf(n, sizeof n, "e-book %03d.rtf", i);
        douze[n] = "chapitre " + std::to_string(i);
    }
    // The title page is left out by its name. The splits start at 0 and the output at 1, so
    // index_split_000 becomes e-book 001 and index_split_012 becomes e-book 013; page 0 is
    // converted because higher numbers stand beside it.
    std::vector<std::pair<std::string, QByteArray>> splits = {
        {"calibre_title_page.html", page("couverture")}};
    Attendu treize;
    for (int i = 0; i <= 12; ++i) {
        char n[32];
        std::snprintf(n, sizeof n, "index_split_%03d.html", i);
        splits.push_back({n, page("morceau " + std::to_string(i))});
        std::snprintf(n, sizeof n, "e-book %03d.rtf", i + 1);
        treize[n] = "morceau " + std::to_string(i);
    }
    // In the navigation case "fin.html#b" finds nothing, its file being gone after "fin.html#a",
    // and "mon%20chapitre.html" matches no file because the escape is not decoded on this path:
    // two pages remain out of four entries. In the Latin-1 case byte 0x9C must come back as the oe
    // ligature of Windows-1252. The literals are split after an escape because a following "b"
    // would be taken as one more hexadecimal digit.
    const std::vector<Cas> cas = {
        {"chapters in OEBPS/Text", chapitres, douze},
        {"splits beside a title page", splits, treize},
        {"a folder numbered 0 only gives way to the navigation",
         {{"content/page0.html", page("zero")},
          {"content/suite.html", page("suite")},
          {"toc.ncx", ncx({"content/suite.html", "content/page0.html"})}},
         {{"e-book 001.rtf", "suite"}, {"e-book 002.rtf", "zero"}}},
        {"unnumbered pages in navigation order, a page once, an escape skipped",
         {{"ops/debut.html", page("d\xC3\xA9"
                                  "but")},
          {"ops/fin.html", page("fin")},
          {"ops/mon chapitre.html", page("espace")},
          {"ops/toc.ncx", ncx({"fin.html#a", "debut.html", "fin.html#b", "mon%20chapitre.html"})}},
         {{"e-book 001.rtf", "fin"},
          {"e-book 002.rtf", "d\xE9"
                             "but"}}},
        {"a Latin-1 page of the older form",
         {{"content/page1.html",
           "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><HTML><BODY><P>\xE9t\xE9 \x9c</P></BODY></HTML>"}},
         {{"e-book 001.rtf", "\xE9t\xE9 \x9c"}}},
    };
    for (const Cas& c : cas) {
        const Essai e = importer(c.entrees);
        EXPECT_EQ(e.r.fin, FinImport::Reussi) << c.nom;
        EXPECT_EQ(e.pages(), c.pages) << c.nom;
    }
}

TEST(EpubImport, RefusalsLeaveNoBook)
{
    // Blanks between elements keep the XML well formed, so only the size can cause the refusal:
    // 65000 bytes is the last size accepted, and this file has 65001. The page it names exists and
    // has no number, so the import does reach the navigation.
    QByteArray grand = ncx({"a.html"});
    grand.insert(grand.indexOf("<navMap>"), QByteArray(65001 - grand.size(), ' '));
    ASSERT_EQ(grand.size(), 65001);
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::string, QByteArray>> entrees;
        FinImport fin;
    };
    // The first case ends as Abandon, because a navigation file out of bounds stops the import at
    // once. In the others the search runs to its end with no page converted, which gives
    // NonReconnu; "../secret.html" is dropped by nomsur before any file is looked up.
    const std::vector<Cas> cas = {
        {"a navigation file of 65001 bytes", {{"a.html", page("a")}, {"toc.ncx", grand}}, FinImport::Abandon},
        {"nothing searched for", {{"images/a.png", "png"}}, FinImport::NonReconnu},
        {"navigation naming missing pages", {{"toc.ncx", ncx({"absente.html"})}}, FinImport::NonReconnu},
        {"navigation that climbs out", {{"toc.ncx", ncx({"../secret.html"})}}, FinImport::NonReconnu},
    };
    for (const Cas& c : cas) {
        const Essai e = importer(c.entrees);
        EXPECT_EQ(e.r.fin, c.fin) << c.nom;
        EXPECT_TRUE(e.rienHorsDeLAuteur()) << c.nom;
    }

    // A file that is no zip makes no archive folder, so the import returns before the title is
    // asked. The temporary folder is not made here: importerepub creates it.
    Essai e;
    e.racine = testenv::freshDir();
    testenv::writeFile(e.racine + "/faux.epub", "pas un zip");
    QDir().mkpath(e.racine + "/auteur");
    const Import r =
        importerepub(chemins::versWindows(e.racine + "/faux.epub"),
                     chemins::versWindows(e.racine + "/auteur"), chemins::versWindows(e.racine + "/temp"),
                     [](const std::string&) { return std::optional<std::string>("x"); });
    EXPECT_EQ(r.fin, FinImport::NonReconnu);
    EXPECT_TRUE(QDir(e.racine + "/auteur").isEmpty());

    // The archive has a valid numbered page, so only the title can be the cause. It is refused
    // before the book folder is created.
    const Essai refuse = importer({{"content/page1.html", page("a")}}, "a/b");
    EXPECT_EQ(refuse.r.fin, FinImport::TitreRefuse);
    EXPECT_TRUE(refuse.rienHorsDeLAuteur());
}

TEST(EpubImport, AnExistingCategoryIsLeftAsItIs)
{
    Essai e;
    e.racine = testenv::freshDir();
    // The title names both the book and its category, hence the doubled folder. The old file has
    // the name the first new page would get, so an overwrite would show in its content.
    testenv::writeFile(e.racine + "/auteur/Mon livre/Mon livre/e-book 001.rtf", "ancien");
    const QString epub = fairezip(e.racine + "/livre.epub", {{"content/page1.html", page("nouveau")}});
    const Import r = importerepub(chemins::versWindows(epub), chemins::versWindows(e.racine + "/auteur"),
                                  chemins::versWindows(e.racine + "/temp"),
                                  [](const std::string&) { return std::optional<std::string>("Mon livre"); });
    EXPECT_EQ(r.fin, FinImport::CategorieExiste);
    EXPECT_EQ(testenv::readFile(e.racine + "/auteur/Mon livre/Mon livre/e-book 001.rtf"), "ancien");
}

TEST(EpubImport, HostileEntriesWriteNothingOutsideTheWorkFolder)
{
    // The ordinary page gives the import something to convert: Reussi shows that entries with
    // climbing or absolute names are passed over without failing the rest of the archive.
    const QString racine = testenv::freshDir();
    const QString temp = racine + "/a/b/temp";
    QDir().mkpath(temp);
    QDir().mkpath(racine + "/auteur");
    const QString epub = fairezip(racine + "/h.epub", {{"../x", "dehors"},
                                                       {"../../y", "dehors"},
                                                       {"/tmp/tarvo-epub-absolu-x", "dehors"},
                                                       {"content/page1.html", page("dedans")}});
    const Import r = importerepub(chemins::versWindows(epub), chemins::versWindows(racine + "/auteur"),
                                  chemins::versWindows(temp),
                                  [](const std::string&) { return std::optional<std::string>("H"); });
    EXPECT_EQ(r.fin, FinImport::Reussi);
    EXPECT_FALSE(QFileInfo::exists(racine + "/a/b/x"));
    EXPECT_FALSE(QFileInfo::exists(racine + "/a/y"));
    EXPECT_FALSE(QFileInfo::exists("/tmp/tarvo-epub-absolu-x"));
}

TEST(EpubImport, AnExportedCategoryComesBackWithTheSameTexts)
{
    const QString racine = testenv::freshDir();
    const std::vector<std::string> textes = {
        "Premier paragraphe.\\par Second, \\b gras\\b0  et \\i penche\\i0 .",
        "C\\'9cur d\\'92\\'e9t\\'e9 \\u8364? & <signes>", "Derni\\'e8re page."};
    LivreEpub livre{"Dupont & fils", "Essai", {}};
    std::vector<std::string> attendus;
    for (std::size_t i = 0; i < textes.size(); ++i) {
        const QString f = racine + "/cat/p" + QString::number(i) + ".rtf";
        const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}" + textes[i] + "\\par}";
        testenv::writeFile(f, QByteArray::fromStdString(rtf));
        QTextDocument d;
        ASSERT_TRUE(ocx::rtf::lire(rtf, d));
        // The expected text is taken from the RTF reader, the same one that reads the imported
        // page below, so the comparison is between two readings and not between RTF sources.
        attendus.push_back(d.toPlainText().trimmed().toStdString());
        livre.pages.push_back({"Partie " + std::string(1, char('A' + i)), chemins::versWindows(f)});
    }
    // A book that was not written would make every later check meaningless, so the test stops
    // here.
    ASSERT_EQ(ecrireepub(livre, chemins::versWindows(racine + "/travail"),
                         chemins::versWindows(racine + "/essai.epub"))
                  .resultat,
              ResultatEpub::Ecrit);
    QDir().mkpath(racine + "/auteur");
    const Import r =
        importerepub(chemins::versWindows(racine + "/essai.epub"), chemins::versWindows(racine + "/auteur"),
                     chemins::versWindows(racine + "/temp"),
                     [](const std::string&) { return std::optional<std::string>("Retour"); });
    ASSERT_EQ(r.fin, FinImport::Reussi);
    EXPECT_EQ(r.pages, 3);
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        QTextDocument d;
        // The fixed "00" suits page numbers of one digit, enough for the three samples.
        const QString f = racine + "/auteur/Retour/Retour/e-book 00" + QString::number(i + 1) + ".rtf";
        ASSERT_TRUE(ocx::rtf::lire(testenv::readFile(f).toStdString(), d)) << f.toStdString();
        EXPECT_EQ(d.toPlainText().trimmed().toStdString(), attendus[i]);
    }
}

TEST(EpubImport, PageNumbersFromTheNameTail)
{
    // The pairs cover the edges of the tail rule: three digits with a leading zero, a longer
    // number of which only the last three count ("page1001" gives 1, "1000" gives 0), a name
    // shorter than three characters, no digit, and no name.
    const std::vector<std::pair<std::string, int>> cas = {
        {"chapter01", 1}, {"index_split_012", 12}, {"page1001", 1}, {"notes", -1}, {"a7", 7}, {"1000", 0},
        {"", -1}};
    for (const auto& [nom, n] : cas)
        EXPECT_EQ(numeropage(nom), n) << nom;
}

} // namespace

namespace
{

// The pages of a category made by an import, read back as documents in
// the order of their names.
std::vector<std::unique_ptr<QTextDocument>> documents(const Import& r)
{
    // The padded numbers make the order by name the page order. The documents are held by pointer
    // because a QTextDocument cannot be copied or moved into the vector.
    std::vector<std::unique_ptr<QTextDocument>> d;
    if (r.categorie.empty())
        return d;
    const QString dossier = chemins::versLocal(r.categorie);
    for (const QString& nom : QDir(dossier).entryList(QDir::Files, QDir::Name)) {
        d.push_back(std::make_unique<QTextDocument>());
        EXPECT_TRUE(ocx::rtf::lire(testenv::readFile(dossier + "/" + nom).toStdString(), *d.back()));
    }
    return d;
}

// Whether the words stand in the document in that weight or slant.
bool forme(const QTextDocument& d, const QString& mots, bool gras)
{
    // Words that are absent give false, so an EXPECT_FALSE on this function also passes when the
    // words are missing; such a check needs another one that proves the text is there.
    const QTextCursor c = d.find(mots);
    if (c.isNull())
        return false;
    QTextCursor milieu(c);
    // charFormat describes the character before the cursor. At selectionStart it would give the
    // character ahead of the words, so the cursor goes one further: words starting at 10 are read
    // at position 11, which gives character 10. Only that first character is examined.
    milieu.setPosition(c.selectionStart() + 1);
    const QTextCharFormat f = milieu.charFormat();
    return gras ? f.fontWeight() >= QFont::Bold : f.fontItalic();
}

QString pandoc(const QString& dossier, const QString& format)
{
    const QString source = dossier + "/livre.md", sortie = dossier + "/livre-" + format + ".epub";
    testenv::writeFile(source,
                       "# Premier chapitre\n\nIl \xC3\xA9tait une fois un **mot gras** et un *mot "
                       "pench\xC3\xA9*.\n\nUn second paragraphe.\n\n# Deuxi\xC3\xA8me chapitre\n\nTexte du "
                       "**deuxi\xC3\xA8me** chapitre.\n\n# Troisi\xC3\xA8me chapitre\n\nFin de "
                       "l'*histoire*.\n");
    QProcess p;
    p.start("pandoc", {"--metadata", "lang=fr", "-t", format, "-o", sortie, source});
    // An absent program, a crash, a run over two minutes and a non-zero exit code all give an
    // empty path, which the caller takes as a reason to skip.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return sortie;
}

const QByteArray conteneur(const std::string& opf)
{
    // The path is counted from the root of the archive, whatever folder the package lies in. It is
    // inserted unescaped.
    return QByteArray::fromStdString(
        "<?xml version=\"1.0\"?><container version=\"1.0\" "
        "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile full-path=\"" +
        opf + "\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>");
}

} // namespace

// Pandoc's EPUB 2 and EPUB 3 of a three-chapter text (their pages in
// EPUB/text, a title page off the reading order): three pages in order,
// paragraphs apart, bold and italic kept.
TEST(EpubImport, PandocBooksComeInSpineOrderWithTheirEmphasis)
{
    const QString dossier = testenv::freshDir();
    for (const QString& format : {QStringLiteral("epub2"), QStringLiteral("epub3")}) {
        const QString epub = pandoc(dossier, format);
        // GTEST_SKIP leaves the whole test, not just this round of the loop.
        if (epub.isEmpty())
            GTEST_SKIP() << "no pandoc";
        const Essai e = importerfichier(testenv::freshDir(), epub, "Trois");
        ASSERT_EQ(e.r.fin, FinImport::Reussi) << format.toStdString() << " " << e.r.manque;
        const auto d = documents(e.r);
        // The size is asserted, not merely expected, because d[0] to d[2] are read below.
        ASSERT_EQ(d.size(), 3u) << format.toStdString();
        const QStringList un = d[0]->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(un, (QStringList{"Premier chapitre",
                                   QString::fromUtf8("Il était une fois un mot gras et un mot penché."),
                                   "Un second paragraphe."}))
            << format.toStdString() << " " << un.join("|").toStdString();
        EXPECT_TRUE(forme(*d[0], "mot gras", true)) << format.toStdString();
        // The words just before the bold ones must stay plain, which shows that the weight does
        // not spill over the run. The full text compared above proves that they are present.
        EXPECT_FALSE(forme(*d[0], "une fois", true)) << format.toStdString();
        EXPECT_TRUE(forme(*d[0], QString::fromUtf8("mot penché"), false)) << format.toStdString();
        EXPECT_TRUE(d[1]->toPlainText().contains(QString::fromUtf8("Deuxième chapitre")))
            << format.toStdString();
        EXPECT_TRUE(forme(*d[1], QString::fromUtf8("deuxième"), true)) << format.toStdString();
        EXPECT_TRUE(d[2]->toPlainText().contains(QString::fromUtf8("Troisième chapitre")))
            << format.toStdString();
        EXPECT_TRUE(forme(*d[2], "histoire", false)) << format.toStdString();
    }
}

// An EPUB 3 laid out in other folders: the package deep down, its pages
// beside it and above it, a name with a blank written as "%20", a reading
// order that is not the names' order, a page read twice, one off the
// linear order and one that would climb out; the navigation's titles come
// with the progress.
TEST(EpubImport, AnyLayoutOfThePackageIsRead)
{
    // Links count from livre/contenu, where the package lies: "../autres/b.xhtml" is
    // livre/autres/b.xhtml. "../../../secret.xhtml" climbs three folders from a depth of two and
    // so leaves the archive; a secret.xhtml does stand at the root, and would turn up if the path
    // were merely clamped there. Of the seven spine entries, dehors, img, notes and the second c
    // give no page, which leaves c, a and b.
    const std::string opf =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><package xmlns=\"http://www.idpf.org/2007/opf\" "
        "version=\"3.0\"><metadata/><manifest>"
        "<item id=\"nav\" href=\"../nav/sommaire.xhtml\" media-type=\"application/xhtml+xml\" "
        "properties=\"nav\"/>"
        "<item id=\"a\" href=\"pages/chap%20un.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"b\" href=\"../autres/b.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"c\" href=\"./pages/c.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"notes\" href=\"pages/notes.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"dehors\" href=\"../../../secret.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"img\" href=\"pages/i.png\" media-type=\"image/png\"/>"
        "</manifest><spine><itemref idref=\"c\"/><itemref idref=\"dehors\"/><itemref idref=\"a\"/>"
        "<itemref idref=\"img\"/><itemref idref=\"notes\" linear=\"no\"/><itemref idref=\"c\"/>"
        "<itemref idref=\"b\"/></spine></package>";
    // The titles are linked from livre/nav, another folder than the package's, so both kinds of
    // path must be resolved before they can match. The second link carries a fragment, and b.xhtml
    // has no title at all.
    const std::string nav =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" "
        "xmlns:epub=\"http://www.idpf.org/2007/ops\"><body><nav epub:type=\"toc\"><ol>"
        "<li><a href=\"../contenu/pages/c.xhtml\">Le d\xC3\xA9"
        "but</a></li>"
        "<li><a href=\"../contenu/pages/chap%20un.xhtml#x\">Le milieu</a></li>"
        "</ol></nav></body></html>";
    const QString racine = testenv::freshDir();
    const QString epub =
        fairezip(racine + "/autre.epub", {{"mimetype", "application/epub+zip"},
                                          {"META-INF/container.xml", conteneur("livre/contenu/paquet.opf")},
                                          {"livre/contenu/paquet.opf", QByteArray::fromStdString(opf)},
                                          {"livre/nav/sommaire.xhtml", QByteArray::fromStdString(nav)},
                                          {"livre/contenu/pages/chap un.xhtml", xhtml("<p>un</p>")},
                                          {"livre/autres/b.xhtml", xhtml("<p>deux</p>")},
                                          {"livre/contenu/pages/c.xhtml", xhtml("<p>z\xC3\xA9ro</p>")},
                                          {"livre/contenu/pages/notes.xhtml", xhtml("<p>notes</p>")},
                                          {"secret.xhtml", xhtml("<p>secret</p>")}});
    std::vector<std::pair<int, std::string>> etapes;
    Essai e;
    e.racine = racine;
    e.auteur = racine + "/auteur";
    QDir().mkpath(e.auteur);
    e.r = importerepub(
        chemins::versWindows(epub), chemins::versWindows(e.auteur), chemins::versWindows(racine + "/temp"),
        [](const std::string&) { return std::optional<std::string>("A"); },
        [&](const Avancement& a) {
            // Runs of reports without a title, such as those of the unpacking, shrink to their
            // first one. Reports with a title are all kept, even when repeated, so a page
            // announced twice would show in the list compared below.
            if (etapes.empty() || a.titre != etapes.back().second || !a.titre.empty())
                etapes.push_back({a.pourcent, a.titre});
        });
    ASSERT_EQ(e.r.fin, FinImport::Reussi) << e.r.manque;
    // Numbers follow the spine, without gaps for the entries dropped: c gives 001, a gives 002 and
    // b gives 003.
    EXPECT_EQ(e.pages(),
              (Attendu{{"e-book 001.rtf", "z\xE9ro"}, {"e-book 002.rtf", "un"}, {"e-book 003.rtf", "deux"}}));
    std::vector<std::string> titres;
    std::vector<int> parts;
    for (const auto& [p, t] : etapes)
        if (!t.empty()) {
            titres.push_back(t);
            parts.push_back(p);
        }
    // Exactly two titles: a second report for c would add a third, and b has none to give.
    EXPECT_EQ(titres, (std::vector<std::string>{"Le d\xE9"
                                                "but",
                                                "Le milieu"}));
    // Only the reports with a title are compared; the percentages of the unpacking are a scale of
    // their own and start again with the pages.
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
}

// Tarvo's own ePub of the earlier writer: its package declared in
// ISO-8859-1, its author and captions written with no escaping.
TEST(EpubImport, OlderTarvoBooksStillImport)
{
    // The bare "&" in the title is not well-formed XML, so a strict reader would stop there, ahead
    // of the manifest and the spine. The page name is in Latin-1, "Premi\xE8re.html", as the
    // declaration says.
    const std::string opf =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<package "
        "xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"BookId\">\r\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:opf=\"http://www.idpf.org/2007/opf\">\r\n<dc:title>Dupont & fils - "
        "\xC9t\xE9</dc:title>\r\n</metadata>\r\n<manifest>\r\n<item id=\"ncx\" href=\"toc.ncx\" "
        "media-type=\"application/x-dtbncx+xml\"/>\r\n<item id=\"id001\" href=\"Premi\xE8re.html\" "
        "media-type=\"application/xhtml+xml\"/>\r\n<item id=\"id002\" href=\"Seconde.html\" "
        "media-type=\"application/xhtml+xml\"/>\r\n</manifest>\r\n<spine toc=\"ncx\">\r\n<itemref "
        "idref=\"id001\"/>\r\n<itemref idref=\"id002\"/>\r\n</spine>\r\n<guide>\r\n</guide>\r\n"
        "</package>\r\n";
    // Hides the page function above within this test: these pages declare Latin-1 and take the
    // text as such bytes. The "&" passed in also stays unescaped.
    const auto page = [](const std::string& texte) {
        return QByteArray::fromStdString("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<html "
                                         "xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>" +
                                         texte + "</p></body></html>\r\n");
    };
    const QString racine = testenv::freshDir();
    // The archive spells the first page's name in UTF-8 while the package has it in Latin-1, so
    // the two match only if each is decoded by its own encoding.
    const QString epub =
        fairezip(racine + "/vieux.epub", {{"mimetype", "application/epub+zip\r\n"},
                                          {"META-INF/container.xml", conteneur("Ops/content.opf")},
                                          {"Ops/content.opf", QByteArray::fromStdString(opf)},
                                          {"Ops/Premi\xC3\xA8re.html", page("Un \xE9t\xE9 & un hiver")},
                                          {"Ops/Seconde.html", page("Fin")}});
    const Essai e = importerfichier(testenv::freshDir(), epub, "Trois");
    ASSERT_EQ(e.r.fin, FinImport::Reussi) << e.r.manque;
    EXPECT_EQ(e.pages(), (Attendu{{"e-book 001.rtf", "Un \xE9t\xE9 & un hiver"}, {"e-book 002.rtf", "Fin"}}));
}

// What is not an ePub is refused with what it lacks, before the title is
// asked, and leaves nothing.
TEST(EpubImport, WhatLacksAPartOfAnEpubIsRefusedByName)
{
    // The two packages differ only in the spine, missing in one and empty in the other. Both must
    // give the same phrase, as neither names a page to read.
    const std::string sansordre = "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" "
                                  "version=\"3.0\"><manifest><item id=\"a\" href=\"a.xhtml\" "
                                  "media-type=\"application/xhtml+xml\"/></manifest></package>";
    const std::string videordre = "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" "
                                  "version=\"3.0\"><manifest><item id=\"a\" href=\"a.xhtml\" "
                                  "media-type=\"application/xhtml+xml\"/></manifest><spine/></package>";
    // The phrases are compared whole, in Windows-1252 bytes. The last two cases share the state
    // SansPaquet and differ in what the container gives: a path that leads nowhere is quoted in
    // the phrase, while a container without a rootfile has no path to quote.
    const struct {
        const char* nom;
        std::vector<std::pair<std::string, QByteArray>> entrees;
        const char* manque;
    } cas[] = {
        {"no spine",
         {{"META-INF/container.xml", conteneur("OEBPS/livre.opf")},
          {"OEBPS/livre.opf", QByteArray::fromStdString(sansordre)},
          {"OEBPS/a.xhtml", xhtml("<p>a</p>")}},
         "le paquet \xAB OEBPS/livre.opf \xBB n'a pas d'ordre de lecture (spine) qui nomme une page"},
        {"an empty spine",
         {{"META-INF/container.xml", conteneur("OEBPS/livre.opf")},
          {"OEBPS/livre.opf", QByteArray::fromStdString(videordre)},
          {"OEBPS/a.xhtml", xhtml("<p>a</p>")}},
         "le paquet \xAB OEBPS/livre.opf \xBB n'a pas d'ordre de lecture (spine) qui nomme une page"},
        {"no package",
         {{"META-INF/container.xml", conteneur("OEBPS/absent.opf")}, {"OEBPS/a.xhtml", xhtml("<p>a</p>")}},
         "le paquet \xAB OEBPS/absent.opf \xBB nomm\xE9 par META-INF/container.xml est absent ou illisible"},
        {"a container that names none",
         {{"META-INF/container.xml", "<container/>"}, {"OEBPS/a.xhtml", xhtml("<p>a</p>")}},
         "META-INF/container.xml ne nomme aucun paquet (OPF)"},
    };
    for (const auto& c : cas) {
        Essai e;
        e.racine = testenv::freshDir();
        e.auteur = e.racine + "/auteur";
        QDir().mkpath(e.auteur);
        // Set by the title callback. It must stay false, since a person should not be asked to
        // name a book that is refused anyway.
        bool demande = false;
        e.r = importerepub(chemins::versWindows(fairezip(e.racine + "/x.epub", c.entrees)),
                           chemins::versWindows(e.auteur), chemins::versWindows(e.racine + "/temp"),
                           [&](const std::string&) {
                               demande = true;
                               return std::optional<std::string>("X");
                           });
        EXPECT_EQ(e.r.fin, FinImport::NonReconnu) << c.nom;
        EXPECT_EQ(e.r.manque, c.manque) << c.nom;
        EXPECT_FALSE(demande) << c.nom;
        EXPECT_TRUE(e.rienHorsDeLAuteur()) << c.nom;
        EXPECT_TRUE(QDir(e.racine + "/temp").isEmpty()) << c.nom;
    }
    // Without a package nor pages the older tools laid out, the container
    // is named.
    const Essai e = importer({{"images/a.png", "png"}});
    EXPECT_EQ(e.r.fin, FinImport::NonReconnu);
    EXPECT_EQ(e.r.manque, "le fichier META-INF/container.xml est absent");
}

// Pages nested beyond any reading (100,000 levels) are read as their text,
// their deeper tags taken out; a page file beyond the page bound is left
// out and counted, the others imported.
TEST(EpubImport, DeepAndHugePagesAreBoundedBeforeTheyAreRead)
{
    // The divs are balanced, so depth alone is tested. The one paragraph lies at the bottom, where
    // its text is lost if the deep part is dropped instead of flattened.
    std::string profond;
    for (int i = 0; i < 100000; ++i)
        profond += "<div>";
    profond += "<p>au fond</p>";
    for (int i = 0; i < 100000; ++i)
        profond += "</div>";
    const std::string opf =
        "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
        "<manifest><item id=\"a\" href=\"a.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"b\" href=\"b.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"c\" href=\"c.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
        "<spine><itemref idref=\"a\"/><itemref idref=\"b\"/><itemref idref=\"c\"/></spine></package>";
    const QString racine = testenv::freshDir();
    // The text of b.xhtml alone has taillemaxpage characters, and the mark-up around it takes the
    // file over the bound. It stands between the two others on purpose, to show what its absence
    // does to the numbering.
    const QString epub =
        fairezip(racine + "/h.epub",
                 {{"META-INF/container.xml", conteneur("p.opf")},
                  {"p.opf", QByteArray::fromStdString(opf)},
                  {"a.xhtml", xhtml(profond)},
                  {"b.xhtml", xhtml("<p>" + std::string(std::size_t(taillemaxpage), 'x') + "</p>")},
                  {"c.xhtml", xhtml("<p>fin</p>")}});
    const Essai e = importerfichier(testenv::freshDir(), epub, "Trois");
    ASSERT_EQ(e.r.fin, FinImport::Reussi) << e.r.manque;
    EXPECT_EQ(e.r.tropgrandes, 1);
    // c.xhtml gets 002, not 003: a page too large to read takes no number.
    EXPECT_EQ(e.pages(), (Attendu{{"e-book 001.rtf", "au fond"}, {"e-book 002.rtf", "fin"}}));
}

// The work happens in a private folder: a folder "archive" of the
// temporary folder, and "importation" there as a link to a folder
// elsewhere, are left as they are.
TEST(EpubImport, TheSharedTemporaryFolderIsLeftAlone)
{
    const QString racine = testenv::freshDir();
    // "archive" is also the name the importer gives its own subfolder, so unpacking straight into
    // the temporary folder would mix with this one. Both links lead to the folder with
    // victime.txt, which a removal that followed links would empty. importerfichier cannot be used
    // here, as it requires an empty temporary folder afterwards.
    const QString temp = racine + "/temp", ailleurs = racine + "/ailleurs";
    testenv::writeFile(temp + "/archive/a-moi.txt", "a moi");
    testenv::writeFile(ailleurs + "/victime.txt", "victime");
    ASSERT_TRUE(QFile::link(ailleurs, temp + "/importation"));
    ASSERT_TRUE(QFile::link(ailleurs, temp + "/archive/lien"));
    QDir().mkpath(racine + "/auteur");
    const QString epub = fairezip(racine + "/l.epub", {{"content/page1.html", page("un")}});
    const Import r = importerepub(chemins::versWindows(epub), chemins::versWindows(racine + "/auteur"),
                                  chemins::versWindows(temp),
                                  [](const std::string&) { return std::optional<std::string>("L"); });
    EXPECT_EQ(r.fin, FinImport::Reussi);
    EXPECT_EQ(testenv::readFile(temp + "/archive/a-moi.txt"), "a moi");
    EXPECT_EQ(testenv::readFile(ailleurs + "/victime.txt"), "victime");
    EXPECT_TRUE(QFileInfo(temp + "/importation").isSymLink());
    EXPECT_TRUE(QFileInfo(temp + "/archive/lien").isSymLink());
    // The two entries are "archive" and "importation"; a third would be a work folder left behind.
    // The System flag makes the listing include links whose target is gone.
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 2);
}

// Mark-up deeper than the bound loses its deeper tags, its text kept;
// elements that HTML closes by themselves do not add up.
TEST(EpubImport, MarkUpIsFlattenedBelowTheBound)
{
    // borne is the deepest level whose tags are kept. With 2, in "<div><p>a<b>b</b></p></div>" div
    // is level 1, p is 2 and b is 3, so only the b tags go and the text stays. With 3, in the case
    // of unclosed paragraphs, each new p closes the one before; if they added up, the third would
    // be at level 4 and lost. The ">" inside the quoted src must not end the tag. In the last case
    // c and d are at level 3, while e and br inside d are at 4 and go.
    const struct {
        const char* nom;
        int borne;
        QString html, attendu;
    } cas[] = {
        {"within the bound", 2, "<div><p>a</p></div>", "<div><p>a</p></div>"},
        {"a deeper inline tag out", 2, "<div><p>a<b>b</b></p></div>", "<div><p>ab</p></div>"},
        {"deeper blocks out", 2, "<div><div><div><b>x</b></div></div>y</div>", "<div><div>x</div>y</div>"},
        {"text after the deep part kept", 2, "<i><i><i>x</i>y</i>z</i>w", "<i><i>xy</i>z</i>w"},
        {"comments and declarations", 1, "<!DOCTYPE html><!-- <div><div><div> --><div>a</div>",
         "<!DOCTYPE html><!-- <div><div><div> --><div>a</div>"},
        {"unclosed paragraphs and void elements", 3, "<div><p>a<p>b<br><img src=\"x>y\"><p>c</div>",
         "<div><p>a<p>b<br><img src=\"x>y\"><p>c</div>"},
        {"self-closing and void elements count as children", 3, "<a><b><c/><d><e/><br></d></b></a>",
         "<a><b><c/><d></d></b></a>"},
    };
    // The whole string is compared, so a closing tag left behind by a removed opening one would
    // show as well.
    for (const auto& c : cas)
        EXPECT_EQ(aplatir(c.html, c.borne), c.attendu) << c.nom;
}
