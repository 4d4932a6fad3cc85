/*
 * Turns a category's rich-text pages into an ePub by writing a folder tree and then zipping it.
 * ecrireepub drives everything: it converts each usable page to XHTML, records it in a list, and
 * builds the navigation and package files from that same list so that they agree. Captions are
 * folded first, then used for both the visible title and the file name. The work folder is removed
 * on every way out, and the result tells apart a book written, no page to write and a failure.
 */
#include "tools/books/epub/ecriture.h"

#include "archive/cgzipfiles.h"
#include "common/dossiers.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/rtf_lecteur.h"
#include "platform/text/cp1252.h"
#include "tools/books/epub/xhtml.h"

#include <QTextDocument>
#include <QUuid>

namespace tools::livres::epub
{

namespace
{

constexpr std::string_view crlf = "\r\n";

// Each line gets a CRLF, the last one included.
std::string joindre(const std::vector<std::string>& lignes)
{
    std::string s;
    for (const std::string& l : lignes) {
        s += l;
        s += crlf;
    }
    return s;
}

// Escapes for markup as well as converting, so the result goes into XML as it is and must not be
// escaped again.
std::string utf8(std::string_view cp1252Texte)
{
    return echapper(cp1252::toUnicode(cp1252Texte));
}

// The page's body, empty when its file is missing, is no rich text or
// holds no text.
std::string corpspage(const std::string& fichierRtf)
{
    std::string rtf;
    if (!fichiers::estFichier(fichierRtf) || !fichiers::lire(fichierRtf, rtf))
        return {};
    QTextDocument page;
    if (!ocx::rtf::lire(rtf, page))
        return {};
    return corpsxhtml(page);
}

// Inserts both arguments unchanged: the caption must already be escaped and the body must already
// be XHTML.
std::string pagexhtml(const std::string& legende, const std::string& corps)
{
    return joindre(
        {R"(<?xml version="1.0" encoding="utf-8"?>)",
         R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.1//EN" "http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd">)",
         R"(<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="fr">)", "<head>",
         R"(<meta http-equiv="Content-Type" content="application/xhtml+xml; charset=utf-8"/>)",
         R"(<meta name="Generator" content="Tarvo"/>)",
         R"(<link rel="stylesheet" type="text/css" href="style.css"/>)", "<title>" + legende + "</title>",
         "</head>", "<body>" + corps + "</body>", "</html>"});
}

// One entry for each page really written. The position counts skipped items too, so it can be
// larger than the entry's place in the list.
struct PageEcrite {
    int position;        // 1-based place of the item in the category
    std::string legende; // escaped, UTF-8
    std::string fichier; // name in Ops
};

// Pads to at least three digits: 4 gives "id004" and 1000 gives "id1000". The letters in front are
// needed because an XML id cannot start with a digit.
std::string identifiant(int position)
{
    std::string n = std::to_string(position);
    if (n.size() < 3)
        n.insert(0, 3 - n.size(), '0');
    return "id" + n;
}

// The id uses the page's position while playOrder counts only the written pages. With item 3 left
// out, item 4 becomes navpoint-4 with playOrder 3. The uid must be the one given to opf, since
// readers match the two files by it.
std::string ncx(const std::string& titre, const std::string& uid, const std::vector<PageEcrite>& pages)
{
    std::vector<std::string> l = {
        R"(<?xml version="1.0" encoding="utf-8"?>)",
        R"(<!DOCTYPE ncx PUBLIC "-//NISO//DTD ncx 2005-1//EN" "http://www.daisy.org/z3986/2005/ncx-2005-1.dtd">)",
        R"(<ncx xmlns="http://www.daisy.org/z3986/2005/ncx/" xml:lang="fr" version="2005-1">)",
        "<head>",
        R"(<meta name="dtb:uid" content=")" + uid + R"("/>)",
        R"(<meta name="dtb:depth" content="1"/>)",
        R"(<meta name="dtb:totalPageCount" content="0"/>)",
        R"(<meta name="dtb:maxPageNumber" content="0"/>)",
        "</head>",
        "<docTitle>",
        "<text>" + titre + "</text>",
        "</docTitle>",
        "<navMap>"};
    int ordre = 0;
    for (const PageEcrite& p : pages) {
        const std::string n = std::to_string(p.position);
        l.push_back(R"(<navPoint id="navpoint-)" + n + R"(" playOrder=")" + std::to_string(++ordre) +
                    R"(">)");
        l.push_back("<navLabel>");
        l.push_back("<text>" + p.legende + "</text>");
        l.push_back("</navLabel>");
        l.push_back(R"(<content src=")" + p.fichier + R"("/>)");
        l.push_back("</navPoint>");
    }
    l.push_back("</navMap>");
    l.push_back("</ncx>");
    return joindre(l);
}

// The manifest declares each file and the spine gives the reading order by id. Both use
// identifiant on the same position, so every idref has its item.
std::string opf(const std::string& titre, const std::string& auteur, const std::string& uid, QDate date,
                const std::vector<PageEcrite>& pages)
{
    std::vector<std::string> l = {
        R"(<?xml version="1.0" encoding="utf-8"?>)",
        R"(<package xmlns="http://www.idpf.org/2007/opf" version="2.0" unique-identifier="BookId">)",
        R"(<metadata xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:opf="http://www.idpf.org/2007/opf">)",
        "<dc:title>" + titre + "</dc:title>",
        R"(<dc:creator opf:file-as=")" + auteur + R"(" opf:role="aut">)" + auteur + "</dc:creator>",
        "<dc:date>" + date.toString(Qt::ISODate).toStdString() + "</dc:date>",
        R"(<dc:identifier id="BookId">)" + uid + "</dc:identifier>",
        "<dc:language>fr</dc:language>",
        "</metadata>",
        "<manifest>",
        R"(<item id="ncx" href="toc.ncx" media-type="application/x-dtbncx+xml"/>)"};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        l.push_back(R"(<item id=")" + identifiant(pages[i].position) + R"(" href=")" + pages[i].fichier +
                    R"(" media-type="application/xhtml+xml"/>)");
        // The style sheet is declared after the first page, so the list must not be empty;
        // ecrireepub returns earlier in that case.
        if (i == 0)
            l.push_back(R"(<item id="style" href="style.css" media-type="text/css"/>)");
    }
    l.push_back("</manifest>");
    l.push_back(R"(<spine toc="ncx">)");
    for (const PageEcrite& p : pages)
        l.push_back(R"(<itemref idref=")" + identifiant(p.position) + R"("/>)");
    l.push_back("</spine>");
    l.push_back("</package>");
    return joindre(l);
}

// Written as style.css, the name each page's head links to.
const std::string feuillestyle =
    joindre({"p{border-bottom: 0;border-top: 0;display: block;padding-bottom: 0;padding-top: 0;text-align: "
             "justify;text-indent: 0;margin: 0.5em 0;}",
             "b{font-weight:bold;}", "u{text-decoration: underline;}", "i{font-style:italic;}"});

} // namespace

void supprimertravail(const std::string& dossier)
{
    if (!fichiers::estDossier(dossier))
        return;
    Module1::videdossier(dossier);
    // Tested again because the tree is removed only if the first call has left the folder
    // standing.
    if (fichiers::estDossier(dossier))
        Module1::supprimearbre(dossier);
}

std::string plierlegende(std::string_view legende)
{
    static constexpr std::pair<char, char> plis[] = {{'\xE0', 'a'}, {'\xE9', 'e'}, {'\xE8', 'e'},
                                                     {'\xEA', 'e'}, {'\xE7', 'c'}, {'\xF9', 'u'},
                                                     {'\xE2', 'a'}, {'\xEE', 'i'}, {'\xFB', 'u'}};
    std::string s = cp1252::trim(legende);
    // Compares single Windows-1252 bytes. Letters outside the table stay as they are, capitals
    // among them: "P\xE8re No\xEBl" becomes "Pere No\xEBl". The replacements are plain letters, so
    // none is folded twice.
    for (char& c : s)
        for (const auto& [de, vers] : plis)
            if (c == de)
                c = vers;
    return s;
}

std::string nomfichierpage(std::string_view legende, std::set<std::string>& pris)
{
    // Compatibility decomposition splits an accented letter into its base letter and a combining
    // mark. The loop keeps the first and drops the second because no branch accepts it. The oe and
    // ae ligatures and the sharp s do not decompose, so they have branches of their own.
    const QString decompose =
        cp1252::toUnicode(cp1252::trim(legende)).normalized(QString::NormalizationForm_KD);
    std::string base;
    for (QChar c : decompose) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
            u == '_')
            base += char(u);
        else if (c.isSpace())
            base += '_';
        else if (u == 0x0153 || u == 0x00E6)
            base += u == 0x0153 ? "oe" : "ae";
        else if (u == 0x0152 || u == 0x00C6)
            base += u == 0x0152 ? "OE" : "AE";
        else if (u == 0x00DF)
            base += "ss";
    }
    if (base.empty())
        base = "page";
    std::string nom = base;
    // Compared in lower case so that two pages do not overwrite each other where file names ignore
    // case. The suffix always goes on the base, giving "page", "page_2", "page_3".
    for (int n = 2; pris.count(cp1252::lower(nom)); ++n)
        nom = base + "_" + std::to_string(n);
    pris.insert(cp1252::lower(nom));
    return nom + ".html";
}

// Works in stages: empty the work folder, write the pages, write the files that describe them,
// then zip. Each return after the folder is created removes it first.
EcritureEpub ecrireepub(const LivreEpub& livre, std::string_view dossierTravail, std::string_view fichierEpub,
                        QDate date)
{
    EcritureEpub r;
    const std::string travail(dossierTravail);
    // Clears what an interrupted run may have left, which the "Ops\\*.*" pattern would otherwise
    // put into the book.
    supprimertravail(travail);
    const std::string ops = travail + "\\Ops";
    if (!fichiers::creerChemin(ops) || !fichiers::creerDossier(travail + "\\META-INF")) {
        supprimertravail(travail);
        r.resultat = ResultatEpub::ErreurZip;
        return r;
    }

    std::vector<PageEcrite> ecrites;
    std::set<std::string> pris;
    // The index advances for skipped items too; that is how a page keeps the id of its place.
    for (std::size_t i = 0; i < livre.pages.size(); ++i) {
        const PageLivre& p = livre.pages[i];
        // Tested before the file is opened, so a protected page is counted even when its file is
        // missing.
        if (p.protegee) {
            ++r.protegees;
            continue;
        }
        const std::string corps = corpspage(p.fichierRtf);
        if (corps.empty())
            continue;
        const std::string legende = plierlegende(p.legende);
        // The name is reserved only here, after the skips, so a page left out does not push a
        // suffix onto a later one.
        PageEcrite e{int(i + 1), utf8(legende), nomfichierpage(legende, pris)};
        if (!fichiers::ecrire(ops + "\\" + e.fichier, pagexhtml(e.legende, corps))) {
            // A page lost on the way would make a book that only looks whole.
            supprimertravail(travail);
            r.resultat = ResultatEpub::ErreurZip;
            return r;
        }
        ecrites.push_back(std::move(e));
    }
    // The result still has its initial value, AucunePage, and the count of protected pages goes
    // back with it.
    if (ecrites.empty()) {
        supprimertravail(travail);
        return r;
    }

    // Joined first and escaped once, so "&" or "<" in either part is converted a single time.
    const std::string titre = utf8(cp1252::trim(livre.auteur) + " - " + cp1252::trim(livre.titre));
    const std::string auteur = utf8(cp1252::trim(livre.auteur));
    // Made once and shared by both files. It is random, so two builds of the same book have
    // different identifiers.
    const std::string uid = "urn:uuid:" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // The chain stops at the first write that fails, and the zip step is then skipped.
    const bool fait =
        fichiers::ecrire(travail + "\\mimetype", "application/epub+zip") &&
        fichiers::ecrire(
            travail + "\\META-INF\\container.xml",
            joindre({R"(<?xml version="1.0" encoding="utf-8"?>)",
                     R"(<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">)"
                     R"(<rootfiles><rootfile full-path="Ops/content.opf" )"
                     R"(media-type="application/oebps-package+xml"/></rootfiles></container>)"})) &&
        fichiers::ecrire(ops + "\\toc.ncx", ncx(titre, uid, ecrites)) &&
        fichiers::ecrire(ops + "\\content.opf", opf(titre, auteur, uid, date, ecrites)) &&
        fichiers::ecrire(ops + "\\style.css", feuillestyle);

    // Set before zipping, so it can be above zero even when the result is ErreurZip.
    r.pages = int(ecrites.size());
    r.resultat = ResultatEpub::ErreurZip;
    if (fait) {
        CGZipFiles zip;
        zip.ZipFileName(fichierEpub);
        zip.RootDirectory(travail);
        zip.RecurseFolders(true);
        // The ePub container format wants "mimetype" as the first entry and uncompressed, so that
        // the file type can be read at a fixed place.
        zip.StoredFirst("mimetype");
        zip.AddFile("mimetype");
        zip.AddFile("META-INF\\*.*");
        zip.AddFile("Ops\\*.*");
        if (zip.MakeZipFile() == 0)
            r.resultat = ResultatEpub::Ecrit;
    }
    supprimertravail(travail);
    return r;
}

} // namespace tools::livres::epub
