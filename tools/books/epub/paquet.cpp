/*
 * Finds the reading order and page titles of an ePub already unpacked to a folder. lirepaquet
 * follows a chain: container.xml gives the package document, lireopf turns that into a manifest
 * and a spine, titres reads the navigation files listed there, and the spine is then walked to
 * build the page list. File names met on the way go through resoudre, which works on lists of
 * parts, and enwindows turns the result into a path. Titles and pages are joined on that path in
 * lower case, so both sides must build it the same way.
 */
#include "tools/books/epub/paquet.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <map>
#include <optional>
#include <set>

namespace tools::livres::epub
{

namespace
{

// The package's files are small: a larger one is no package of a book.
constexpr long long taillemaxdocument = 4 * 1024 * 1024;

// A file of the unpacked ePub read as XML. Files that older writers made
// with a bare "&" in their texts (an author "Dupont & fils") are read with
// it escaped.
std::optional<QByteArray> lirexml(const std::string& chemin)
{
    // An empty file gives nothing, just as one that is too large or cannot be read.
    const long long taille = fichiers::taille(chemin);
    std::string octets;
    if (taille <= 0 || taille > taillemaxdocument || !fichiers::lire(chemin, octets))
        return std::nullopt;
    QByteArray xml = QByteArray::fromStdString(octets);
    // A trial parse to the end: a file without errors is returned byte for byte, and the repair
    // below touches just the ones that fail.
    QXmlStreamReader essai(xml);
    while (!essai.atEnd())
        essai.readNext();
    if (!essai.hasError())
        return xml;
    static const QRegularExpression nu(R"(&(?!#[0-9]+;|#[xX][0-9A-Fa-f]+;|[A-Za-z][A-Za-z0-9]*;))");
    // Latin-1 maps each byte to one character and back, so the text's own encoding passes through
    // unchanged. "&#233;" and "&eacute;" are left alone. The result is not parsed again here, so
    // callers may still meet an error in it.
    return QString::fromLatin1(xml).replace(nu, QStringLiteral("&amp;")).toLatin1();
}

// A name of the package (a relative URL, "/" between its parts) taken from
// the folder `base` (parts below the unpacked folder): its parts, or
// nothing when it is absolute, names another scheme or climbs above the
// unpacked folder.
std::optional<std::vector<QString>> resoudre(const std::vector<QString>& base, QString nom)
{
    // The fragment goes first: without a "#", indexOf gives -1 and left(-1) keeps the whole name.
    nom = nom.left(nom.indexOf(u'#')).trimmed();
    if (nom.isEmpty() || nom.startsWith(u'/') || nom.startsWith(u'\\') || nom.contains(u':'))
        return std::nullopt;
    std::vector<QString> parts = base;
    // Decoding comes before the split, so an encoded ".." or "/" is handled like a plain one. From
    // {"OEBPS", "text"}, "../img/a%20b.xhtml#c" gives {"OEBPS", "img", "a b.xhtml"}.
    for (const QString& p : QUrl::fromPercentEncoding(nom.toUtf8()).split(u'/', Qt::SkipEmptyParts)) {
        if (p == u".")
            continue;
        if (p == u"..") {
            if (parts.empty())
                return std::nullopt;
            parts.pop_back();
            continue;
        }
        // Tested again after decoding, since "%5C" only now shows as a backslash. enwindows joins
        // with that character, so a part holding one would count as several folders.
        if (p.contains(u'\\'))
            return std::nullopt;
        parts.push_back(p);
    }
    if (parts.empty())
        return std::nullopt;
    return parts;
}

std::string enwindows(const std::vector<QString>& parts)
{
    std::string s;
    for (const QString& p : parts)
        s += (s.empty() ? "" : "\\") + cp1252::fromUnicode(p);
    return s;
}

// The folder of a file, from which the relative names written inside that file are resolved. For a
// file at the top it is the empty list, the unpacked folder itself.
std::vector<QString> dossierde(std::vector<QString> parts)
{
    if (!parts.empty())
        parts.pop_back();
    return parts;
}

// The attribute of that local name, whatever its prefix.
QString attribut(const QXmlStreamReader& x, QStringView nom)
{
    for (const QXmlStreamAttribute& a : x.attributes())
        if (a.name() == nom)
            return a.value().toString();
    return {};
}

// One manifest item, its href still as written, relative to the package document. `proprietes` is
// a space-separated list.
struct Article {
    QString href, type, proprietes;
};

// The manifest by item id, and the spine as ids that may match no item; lirepaquet checks this
// when it joins the two.
struct Opf {
    std::map<QString, Article> manifeste;
    std::vector<std::pair<QString, bool>> ordre; // idref, linear
    QString toc;                                 // the spine's NCX item
};

// The first rootfile of the OPF media type wins; failing that, the first one with a path at all. A
// parse error is not checked, so what was read before it still counts.
std::optional<QString> rootfile(const QByteArray& conteneur)
{
    QXmlStreamReader x(conteneur);
    std::optional<QString> premier;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != u"rootfile")
            continue;
        const QString chemin = attribut(x, u"full-path");
        if (chemin.isEmpty())
            continue;
        if (attribut(x, u"media-type") == u"application/oebps-package+xml")
            return chemin;
        if (!premier)
            premier = chemin;
    }
    return premier;
}

// Matches local names, so a prefixed "opf:item" is read like "item". Unlike rootfile, it gives up
// on the whole document after a parse error, as a cut spine would pass for a complete one.
std::optional<Opf> lireopf(const QByteArray& xml)
{
    QXmlStreamReader x(xml);
    Opf o;
    bool paquet = false;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView n = x.name();
        if (n == u"package") {
            paquet = true;
        } else if (n == u"item") {
            const QString id = attribut(x, u"id");
            // The first item with an id is kept and later duplicates are ignored. Items without an
            // id are dropped, so the manifest has no empty key; titres relies on that.
            if (!id.isEmpty() && !o.manifeste.count(id))
                o.manifeste[id] = {attribut(x, u"href"), attribut(x, u"media-type"),
                                   attribut(x, u"properties")};
        } else if (n == u"spine") {
            o.toc = attribut(x, u"toc");
        } else if (n == u"itemref") {
            // A missing `linear` reads as an empty string, which differs from "no" and so counts
            // as linear.
            o.ordre.push_back({attribut(x, u"idref"), attribut(x, u"linear").trimmed() != u"no"});
        }
    }
    if (!paquet || x.hasError())
        return std::nullopt;
    return o;
}

// A declared media type decides alone; the extension is consulted only when there is none.
// "ch1.html" declared as "image/png" is no page.
bool estpage(const Article& a)
{
    if (a.type == u"application/xhtml+xml" || a.type == u"text/html")
        return true;
    if (!a.type.isEmpty())
        return false;
    const QString h = a.href.toLower();
    return h.endsWith(u".xhtml") || h.endsWith(u".html") || h.endsWith(u".htm");
}

// Titles by page (its path lower-cased), the first naming of each kept.
using Titres = std::map<std::string, std::string>;

// resoudre drops the fragment, so "ch1.xhtml#a" and "ch1.xhtml#b" share one key, and emplace
// leaves the first title in place. Blank titles are skipped so that they do not take the key from
// a later real one.
void retenir(Titres& t, const std::vector<QString>& base, const QString& cible, const QString& titre)
{
    const std::optional<std::vector<QString>> page = resoudre(base, cible);
    const QString propre = titre.simplified();
    if (page && !propre.isEmpty())
        t.emplace(cp1252::lower(enwindows(*page)), cp1252::fromUnicode(propre));
}

// The NCX: each navPoint's label and the page its content names.
void titresncx(const QByteArray& xml, const std::vector<QString>& base, Titres& t)
{
    QXmlStreamReader x(xml);
    QString libelle;
    bool danslibelle = false;
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType j = x.readNext();
        if (j == QXmlStreamReader::StartElement && x.name() == u"navLabel") {
            danslibelle = true;
            libelle.clear();
        } else if (j == QXmlStreamReader::EndElement && x.name() == u"navLabel") {
            danslibelle = false;
        } else if (j == QXmlStreamReader::Characters && danslibelle) {
            libelle += x.text();
        } else if (j == QXmlStreamReader::StartElement && x.name() == u"content") {
            // Uses the label collected last, so a navPoint's navLabel has to come before its
            // content element.
            retenir(t, base, attribut(x, u"src"), libelle);
        }
    }
}

// The EPUB 3 navigation: the links of its table of contents.
void titresnav(const QByteArray& xml, const std::vector<QString>& base, Titres& t)
{
    QXmlStreamReader x(xml);
    // The <nav> itself is 1, each start tag adds one and each end tag takes one off: in
    // <nav><ol><li><a> the link is at 4. It is back at 0 on the matching </nav>, even with other
    // elements nested inside.
    int nav = 0; // depth inside the table of contents' <nav>
    QString cible, libelle;
    bool danslien = false;
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType j = x.readNext();
        if (j == QXmlStreamReader::StartElement) {
            // attribut ignores prefixes, so "epub:type" is found as "type". Its value may list
            // several words, hence the split.
            if (nav > 0)
                ++nav;
            else if (x.name() == u"nav" && attribut(x, u"type").split(u' ').contains(u"toc"))
                nav = 1;
            if (nav > 0 && x.name() == u"a") {
                danslien = true;
                cible = attribut(x, u"href");
                libelle.clear();
            }
        } else if (j == QXmlStreamReader::EndElement && nav > 0) {
            // Stored at the end tag because the label may come in pieces, for instance around a
            // <span> inside the link.
            if (x.name() == u"a" && danslien) {
                danslien = false;
                retenir(t, base, cible, libelle);
            }
            --nav;
        } else if (j == QXmlStreamReader::Characters && danslien) {
            libelle += x.text();
        }
    }
}

Titres titres(const std::string& dossier, const Opf& o, const std::vector<QString>& base)
{
    Titres t;
    // The map runs in id order, and the first title found for a page stays. With a nav document
    // under "nav" and an NCX under "ncx", the nav document's titles win.
    for (const auto& [id, a] : o.manifeste) {
        const bool nav = a.proprietes.split(u' ').contains(u"nav");
        // When the spine names no NCX, `toc` is empty and equals no id.
        if (!nav && id != o.toc)
            continue;
        const std::optional<std::vector<QString>> chemin = resoudre(base, a.href);
        const std::optional<QByteArray> xml =
            chemin ? lirexml(dossier + "\\" + enwindows(*chemin)) : std::nullopt;
        // A navigation file that cannot be read costs its titles, not the pages.
        if (!xml)
            continue;
        // Links are relative to the navigation file's own folder, which may differ from the
        // package's. An item that is both nav and toc is read as nav.
        if (nav)
            titresnav(*xml, dossierde(*chemin), t);
        else
            titresncx(*xml, dossierde(*chemin), t);
    }
    return t;
}

} // namespace

// `etat` is raised before each stage is tried, so an early return leaves the stage that failed.
Paquet lirepaquet(const std::string& dossier)
{
    Paquet p;
    const std::optional<QByteArray> conteneur = lirexml(dossier + "\\META-INF\\container.xml");
    if (!conteneur)
        return p;
    p.etat = Paquet::SansPaquet;
    const std::optional<QString> nomopf = rootfile(*conteneur);
    if (!nomopf)
        return p;
    // Recorded before it is resolved, so the caller has the name even when no package can be read
    // from it.
    p.opf = cp1252::fromUnicode(*nomopf);
    // The container's paths start at the unpacked folder, not at META-INF, hence the empty base.
    const std::optional<std::vector<QString>> cheminopf = resoudre({}, *nomopf);
    const std::optional<QByteArray> xml =
        cheminopf ? lirexml(dossier + "\\" + enwindows(*cheminopf)) : std::nullopt;
    const std::optional<Opf> opf = xml ? lireopf(*xml) : std::nullopt;
    if (!opf)
        return p;
    p.etat = Paquet::SansOrdre;
    // `cheminopf` holds a value here: without it there would be no `xml` and no `opf`.
    const std::vector<QString> base = dossierde(*cheminopf);
    const Titres t = titres(dossier, *opf, base);
    std::set<std::string> vues;
    for (const auto& [id, lineaire] : opf->ordre) {
        const auto a = opf->manifeste.find(id);
        if (!lineaire || a == opf->manifeste.end() || !estpage(a->second))
            continue;
        const std::optional<std::vector<QString>> page = resoudre(base, a->second.href);
        if (!page)
            continue;
        const std::string chemin = enwindows(*page);
        // Windows file names ignore case, so "Ch1.xhtml" and "ch1.xhtml" are one page; the first
        // spelling is the one returned.
        if (!vues.insert(cp1252::lower(chemin)).second)
            continue;
        const auto titre = t.find(cp1252::lower(chemin));
        p.pages.push_back({chemin, titre == t.end() ? std::string() : titre->second});
    }
    if (!p.pages.empty())
        p.etat = Paquet::Lu;
    return p;
}

} // namespace tools::livres::epub
