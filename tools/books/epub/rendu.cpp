/*
 * Turns one HTML page of a book into an RTF file. rendrepage runs the steps in order: it checks
 * the size, reads the bytes, has decoder choose a character set, has aplatir limit how deeply
 * elements nest, strips the white space around block tags, then lets a QTextDocument parse the
 * result and the RTF writer save it. aplatir works on the text of the tags, without building a
 * tree, and the small helpers above it tell it where a tag ends and which elements need no end
 * tag.
 */
#include "tools/books/epub/rendu.h"

#include "platform/fs/fichiers.h"
#include "platform/ocx/rtf_ecrivain.h"
#include "platform/text/cp1252.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace tools::livres::epub
{

namespace
{

// A page document that loads no picture, style sheet or other resource.
class PageSansRessources : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

bool estUtf8(const std::string& octets)
{
    QStringDecoder d(QStringDecoder::Utf8);
    (void)d(QByteArrayView(octets.data(), qsizetype(octets.size())));
    return !d.hasError();
}

// The character set is the first "encoding=" or "charset=" found in the opening 4096 bytes, which
// covers both an XML declaration and an HTML meta tag. They are searched as Latin-1, which accepts
// any byte. With no declaration the page is read as UTF-8.
QString decoder(const std::string& octets)
{
    static const QRegularExpression declaration(R"((?:encoding|charset)\s*=\s*["']?\s*([A-Za-z0-9_.:\-]+))",
                                                QRegularExpression::CaseInsensitiveOption);
    const QString tete =
        QString::fromLatin1(octets.data(), qsizetype(std::min<std::size_t>(octets.size(), 4096)));
    const QRegularExpressionMatch m = declaration.match(tete);
    const QByteArray nom = m.hasMatch() ? m.captured(1).toLower().toLatin1() : QByteArray("utf-8");
    const QByteArrayView vue(octets.data(), qsizetype(octets.size()));
    if (nom == "utf-8" || nom == "utf8")
        return QString::fromUtf8(vue);
    // Read as Windows-1252 whichever of these is declared. Byte 0x92 is a curly apostrophe there,
    // but a control code in ISO-8859-1.
    static const std::vector<QByteArray> occidentaux = {"iso-8859-1", "iso8859-1",   "latin1",
                                                        "latin-1",    "iso-8859-15", "windows-1252",
                                                        "cp1252",     "us-ascii",    "ascii"};
    QString texte;
    if (std::find(occidentaux.begin(), occidentaux.end(), nom) != occidentaux.end()) {
        texte = cp1252::toUnicode(octets);
    } else {
        // Any other name is left to Qt; one it does not know falls back to UTF-8.
        QStringDecoder d(nom.constData());
        texte = d.isValid() ? d(vue) : QString::fromUtf8(vue);
    }
    // UTF-8 that declares a single-byte set: its accents read as these pairs.
    for (const char16_t* marque : {u"\u00C3\u00A9", u"\u20AC\u2122", u"\u00C3\u00AA"})
        if (texte.contains(QStringView(marque)) && estUtf8(octets))
            return QString::fromUtf8(vue);
    return texte;
}

// HTML elements that have no end tag. aplatir must not count them as open, since nothing would
// close them again.
bool vide(QStringView nom)
{
    static const QStringView vides[] = {u"area",  u"base", u"br",   u"col",   u"embed",  u"hr",    u"img",
                                        u"input", u"link", u"meta", u"param", u"source", u"track", u"wbr"};
    return std::any_of(std::begin(vides), std::end(vides),
                       [&](QStringView v) { return nom.compare(v, Qt::CaseInsensitive) == 0; });
}

// Elements that a new one of the same name closes.
bool refermeparsonpareil(QStringView nom)
{
    static const QStringView noms[] = {u"p", u"li", u"dt", u"dd", u"tr", u"td", u"th", u"option"};
    return std::any_of(std::begin(noms), std::end(noms),
                       [&](QStringView v) { return nom.compare(v, Qt::CaseInsensitive) == 0; });
}

// The end of the tag that opens at `debut` (its ">" outside quotes), or -1.
qsizetype findebalise(const QString& h, qsizetype debut)
{
    QChar guillemet;
    for (qsizetype i = debut + 1; i < h.size(); ++i) {
        const QChar c = h[i];
        // Inside quotes just the same quote ends the value: the apostrophe in title="l'an > 1"
        // closes nothing, and the ">" there does not end the tag.
        if (!guillemet.isNull()) {
            if (c == guillemet)
                guillemet = QChar();
        } else if (c == u'"' || c == u'\'') {
            guillemet = c;
        } else if (c == u'>') {
            return i;
        }
    }
    return -1;
}

} // namespace

// Drops the tags of elements nested deeper than `profondeur` and keeps their text. With a limit of
// 2, "<div><p><b>x</b></p></div>" becomes "<div><p>x</p></div>": div and p fill `ouverts`, b
// raises `enfouis` to 1, and </b> brings it back to 0 without being written. `ouverts` never holds
// more than `profondeur` names.
QString aplatir(const QString& html, int profondeur)
{
    QString sortie;
    sortie.reserve(html.size());
    std::vector<QString> ouverts; // the open elements kept, outermost first
    qsizetype enfouis = 0;        // open elements taken out below the deepest kept one
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype lt = html.indexOf(u'<', i);
        if (lt < 0) {
            sortie += QStringView(html).mid(i);
            break;
        }
        sortie += QStringView(html).mid(i, lt - i);
        // Comments are copied whole, so that a tag inside one is not counted. One that never ends
        // takes the rest of the page.
        if (html.mid(lt, 4) == u"<!--") {
            const qsizetype fin = html.indexOf(u"-->", lt + 4);
            const qsizetype apres = fin < 0 ? html.size() : fin + 3;
            sortie += QStringView(html).mid(lt, apres - lt);
            i = apres;
            continue;
        }
        const qsizetype gt = findebalise(html, lt);
        // A tag that never ends is copied as it stands, with everything after it.
        if (gt < 0) {
            sortie += QStringView(html).mid(lt);
            break;
        }
        const QStringView balise = QStringView(html).mid(lt, gt - lt + 1);
        i = gt + 1;
        const bool fermante = balise.size() > 1 && balise[1] == u'/';
        qsizetype n = fermante ? 2 : 1;
        const qsizetype debutnom = n;
        while (n < balise.size() && (balise[n].isLetterOrNumber() || balise[n] == u':' || balise[n] == u'-'))
            ++n;
        const QStringView nom = balise.mid(debutnom, n - debutnom);
        if (nom.isEmpty()) { // "<!DOCTYPE", "<?xml", or a lone "<"
            sortie += balise;
            continue;
        }
        if (fermante) {
            // The names of dropped elements are not kept, so their end tags are matched by count
            // alone.
            if (enfouis > 0) {
                --enfouis;
                continue;
            }
            const auto r = std::find_if(ouverts.rbegin(), ouverts.rend(), [&](const QString& o) {
                return nom.compare(o, Qt::CaseInsensitive) == 0;
            });
            // Also closes whatever was left open inside: in "<div><p>x</div>" both p and div go.
            // std::next(r).base() is the forward iterator to the element `r` points at. An end tag
            // that matches nothing is still copied and leaves the list as it was.
            if (r != ouverts.rend())
                ouverts.erase(std::next(r).base(), ouverts.end());
            sortie += balise;
            continue;
        }
        // These open nothing, so they touch neither count, but they do need a free level: with
        // `profondeur` elements open, a <br> is dropped.
        if (balise.endsWith(u"/>") || vide(nom)) {
            if (int(ouverts.size()) < profondeur)
                sortie += balise;
            continue;
        }
        // Must come before the depth test. In "<ul><li>a<li>b" with a limit of 2, the second li
        // takes the first one's place; counted as its child, it would be dropped.
        if (enfouis == 0 && !ouverts.empty() && refermeparsonpareil(nom) &&
            nom.compare(ouverts.back(), Qt::CaseInsensitive) == 0)
            ouverts.pop_back();
        // Once one element is dropped, all those opened inside it are counted too, so that each
        // end tag has its start.
        if (enfouis > 0 || int(ouverts.size()) >= profondeur) {
            ++enfouis;
            continue;
        }
        ouverts.push_back(nom.toString());
        sortie += balise;
    }
    return sortie;
}

// The size is tested before reading, so an oversized page is never loaded. Illisible stands for a
// source that cannot be read and also for a target that cannot be written.
Rendu rendrepage(std::string_view source, std::string_view cible)
{
    const long long taille = fichiers::taille(source);
    if (taille > taillemaxpage)
        return Rendu::TropGrande;
    std::string octets;
    if (taille < 0 || !fichiers::lire(source, octets))
        return Rendu::Illisible;
    // The HTML reader keeps the line ends between two blocks as a blank at
    // the end of the first: they go before it reads the page.
    static const QRegularExpression entreBlocs(
        R"(\s+(?=</?(?:p|div|h[1-6]|li|ul|ol|dl|dt|dd|table|tr|td|th|blockquote|pre|hr|br|body|html|head|)"
        R"(section|article|aside|nav|header|footer|main|figure|figcaption)[\s/>]))",
        QRegularExpression::CaseInsensitiveOption);
    // Covers the blanks that the first pattern leaves, those between a block's end tag and
    // something other than a block, as in "</p> <b>x</b>". The end tag is captured and put back by
    // "\1", whereas the first pattern only looks ahead at its tag.
    static const QRegularExpression apresBloc(
        R"((</(?:p|div|h[1-6]|li|ul|ol|dl|dt|dd|table|tr|td|th|blockquote|pre|head|title|section|article|)"
        R"(aside|nav|header|footer|main|figure|figcaption|body|html)>)\s+)",
        QRegularExpression::CaseInsensitiveOption);
    PageSansRessources page;
    // Flattening comes first, so the patterns and the HTML reader see the page with its nesting
    // already limited.
    page.setHtml(aplatir(decoder(octets), profondeurmax)
                     .replace(entreBlocs, QString())
                     .replace(apresBloc, QStringLiteral("\\1")));
    return fichiers::ecrire(cible, ocx::rtf::ecrire(page)) ? Rendu::Ecrite : Rendu::Illisible;
}

} // namespace tools::livres::epub
