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
#include <QTextDocument>

namespace
{

using namespace tools::livres::epub;

std::string w(const QString& local)
{
    return chemins::versWindows(local);
}

// An archive of the entries in this order, names as given (even hostile
// ones).
QString fairezip(const QString& chemin, const std::vector<std::pair<std::string, QByteArray>>& entrees)
{
    int erreur = 0;
    zip_t* za = libzip::open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    EXPECT_NE(za, nullptr);
    if (!za)
        return chemin;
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

QByteArray page(const std::string& texte)
{
    return QByteArray::fromStdString(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html "
        "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head><body><p>" +
        texte + "</p></body></html>");
}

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

struct Essai {
    QString racine, auteur, temp;
    Import r;
    // The texts of the pages made, by file name.
    std::map<std::string, std::string> pages() const
    {
        std::map<std::string, std::string> p;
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
        return QDir(auteur).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
    }
};

Essai importer(const std::vector<std::pair<std::string, QByteArray>>& entrees,
               std::string titre = "Mon livre")
{
    Essai e;
    e.racine = testenv::freshDir();
    e.auteur = e.racine + "/auteur";
    e.temp = e.racine + "/temp";
    QDir().mkpath(e.auteur);
    QDir().mkpath(e.temp);
    const QString epub = fairezip(e.racine + "/Livre.epub", entrees);
    e.r = importerepub(w(epub), w(e.auteur), w(e.temp), [&](const std::string& defaut) {
        EXPECT_EQ(defaut, "livre");
        return std::optional<std::string>(titre);
    });
    EXPECT_TRUE(QDir(e.temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << "work folders left";
    return e;
}

using Attendu = std::map<std::string, std::string>;

TEST(EpubImport, PagesComeInTheirOrder)
{
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::string, QByteArray>> entrees;
        Attendu pages;
    };
    std::vector<std::pair<std::string, QByteArray>> chapitres;
    Attendu douze;
    for (int i = 12; i >= 1; --i) { // listing order does not matter
        chapitres.push_back(
            {"OEBPS/Text/chapter" + std::to_string(i) + ".html", page("chapitre " + std::to_string(i))});
        char n[32];
        std::snprintf(n, sizeof n, "e-book %03d.rtf", i);
        douze[n] = "chapitre " + std::to_string(i);
    }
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
    QByteArray grand = ncx({"a.html"});
    grand.insert(grand.indexOf("<navMap>"), QByteArray(65001 - grand.size(), ' '));
    ASSERT_EQ(grand.size(), 65001);
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::string, QByteArray>> entrees;
        FinImport fin;
    };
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

    Essai e;
    e.racine = testenv::freshDir();
    testenv::writeFile(e.racine + "/faux.epub", "pas un zip");
    QDir().mkpath(e.racine + "/auteur");
    const Import r = importerepub(w(e.racine + "/faux.epub"), w(e.racine + "/auteur"), w(e.racine + "/temp"),
                                  [](const std::string&) { return std::optional<std::string>("x"); });
    EXPECT_EQ(r.fin, FinImport::NonReconnu);
    EXPECT_TRUE(QDir(e.racine + "/auteur").isEmpty());

    const Essai refuse = importer({{"content/page1.html", page("a")}}, "a/b");
    EXPECT_EQ(refuse.r.fin, FinImport::TitreRefuse);
    EXPECT_TRUE(refuse.rienHorsDeLAuteur());
}

TEST(EpubImport, AnExistingCategoryIsLeftAsItIs)
{
    Essai e;
    e.racine = testenv::freshDir();
    testenv::writeFile(e.racine + "/auteur/Mon livre/Mon livre/e-book 001.rtf", "ancien");
    const QString epub = fairezip(e.racine + "/livre.epub", {{"content/page1.html", page("nouveau")}});
    const Import r = importerepub(w(epub), w(e.racine + "/auteur"), w(e.racine + "/temp"),
                                  [](const std::string&) { return std::optional<std::string>("Mon livre"); });
    EXPECT_EQ(r.fin, FinImport::CategorieExiste);
    EXPECT_EQ(testenv::readFile(e.racine + "/auteur/Mon livre/Mon livre/e-book 001.rtf"), "ancien");
}

TEST(EpubImport, HostileEntriesWriteNothingOutsideTheWorkFolder)
{
    const QString racine = testenv::freshDir();
    const QString temp = racine + "/a/b/temp";
    QDir().mkpath(temp);
    QDir().mkpath(racine + "/auteur");
    const QString epub = fairezip(racine + "/h.epub", {{"../x", "dehors"},
                                                       {"../../y", "dehors"},
                                                       {"/tmp/tarvo-epub-absolu-x", "dehors"},
                                                       {"content/page1.html", page("dedans")}});
    const Import r = importerepub(w(epub), w(racine + "/auteur"), w(temp),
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
        attendus.push_back(d.toPlainText().trimmed().toStdString());
        livre.pages.push_back({"Partie " + std::string(1, char('A' + i)), w(f)});
    }
    ASSERT_EQ(ecrireepub(livre, w(racine + "/travail"), w(racine + "/essai.epub")).resultat,
              ResultatEpub::Ecrit);
    QDir().mkpath(racine + "/auteur");
    const Import r = importerepub(w(racine + "/essai.epub"), w(racine + "/auteur"), w(racine + "/temp"),
                                  [](const std::string&) { return std::optional<std::string>("Retour"); });
    ASSERT_EQ(r.fin, FinImport::Reussi);
    EXPECT_EQ(r.pages, 3);
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        QTextDocument d;
        const QString f = racine + "/auteur/Retour/Retour/e-book 00" + QString::number(i + 1) + ".rtf";
        ASSERT_TRUE(ocx::rtf::lire(testenv::readFile(f).toStdString(), d)) << f.toStdString();
        EXPECT_EQ(d.toPlainText().trimmed().toStdString(), attendus[i]);
    }
}

TEST(EpubImport, PageNumbersFromTheNameTail)
{
    const std::vector<std::pair<std::string, int>> cas = {
        {"chapter01", 1}, {"index_split_012", 12}, {"page1001", 1}, {"notes", -1}, {"a7", 7}, {"1000", 0},
        {"", -1}};
    for (const auto& [nom, n] : cas)
        EXPECT_EQ(numeropage(nom), n) << nom;
}

} // namespace
