/*
 * Turns a rich text document into HTML, one paragraph element for each text block. Every block is
 * walked fragment by fragment: the character format of a fragment becomes five tag levels, which
 * are compared with the levels already open so that only the tags that differ are closed and
 * reopened. Text and attribute values pass through the same conversion to Windows-1252 and
 * escaping. No tag stays open from one block to the next.
 */
#include "tools/web/page/livrehtml.h"

#include "platform/text/cp1252.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <array>

namespace pageweb
{

namespace
{

// Converts before escaping, so the no-break space is met as the single byte A0 of Windows-1252.
std::string texte(const QString& s)
{
    std::string sortie;
    for (const char c : cp1252::fromUnicode(s)) {
        switch (c) {
        case '&':
            sortie += "&amp;";
            break;
        case '<':
            sortie += "&lt;";
            break;
        case '>':
            sortie += "&gt;";
            break;
        case '"':
            sortie += "&quot;";
            break;
        case '\xA0':
            sortie += "&nbsp;";
            break;
        default:
            sortie += c;
        }
    }
    return sortie;
}

// An attribute value as the editing engine writes it: bare, quoted when it
// holds a blank.
std::string valeur(const QString& v)
{
    // Escaped first, so a quote inside the value cannot end it. An empty value or one with an
    // equals sign is quoted as well.
    const std::string t = texte(v);
    if (t.find_first_of(" \t=") == std::string::npos && !t.empty())
        return t;
    return "\"" + t + "\"";
}

std::string couleur(const QColor& c)
{
    return QString::asprintf("#%02x%02x%02x", c.red(), c.green(), c.blue()).toStdString();
}

// The font size of the tag (1 to 7) nearest the size in points.
int taillefont(double points)
{
    // Picks the largest step that is at most half a point above the size: 11.5 gives 3, 17 still
    // gives 4, anything under 9.5 gives 1 and anything from 35.5 up gives 7.
    constexpr std::array<double, 7> tailles = {8, 10, 12, 14, 18, 24, 36};
    int n = 1;
    for (size_t i = 0; i < tailles.size(); ++i)
        if (points >= tailles[i] - 0.5)
            n = int(i) + 1;
    return n;
}

// The tags a piece of text stands in, outermost first: bold, italics,
// underline, font, highlight. Empty: that level is off.
using Niveaux = std::array<std::string, 5>;
constexpr std::array<const char*, 5> fermetures = {"</B>", "</I>", "</U>", "</FONT>", "</SPAN>"};

// Each level holds its complete opening tag, so comparing two strings tells whether the tag can
// stay open. Face, size and colour share one tag: a change in one of them reopens the whole font
// level.
Niveaux niveaux(const QTextCharFormat& f)
{
    Niveaux n;
    if (f.fontWeight() >= QFont::DemiBold)
        n[0] = "<B>";
    if (f.fontItalic())
        n[1] = "<I>";
    if (f.fontUnderline())
        n[2] = "<U>";
    std::string font;
    const QStringList familles = f.fontFamilies().toStringList();
    if (!familles.isEmpty() && !familles.front().isEmpty())
        font += " face=" + valeur(familles.front());
    if (f.fontPointSize() > 0)
        font += " size=" + std::to_string(taillefont(f.fontPointSize()));
    if (f.foreground().style() != Qt::NoBrush)
        font += " color=" + couleur(f.foreground().color());
    if (!font.empty())
        n[3] = "<FONT" + font + ">";
    if (f.background().style() != Qt::NoBrush)
        n[4] = "<SPAN style=\"BACKGROUND-COLOR: " + couleur(f.background().color()) + "\">";
    return n;
}

std::string paragraphe(const QTextBlock& bloc)
{
    std::string ouverture = "<P>";
    const Qt::Alignment a = bloc.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        ouverture = "<P align=center>";
    else if (a & Qt::AlignRight)
        ouverture = "<P align=right>";
    else if (a & Qt::AlignJustify)
        ouverture = "<P align=justify>";
    std::string corps;
    // The opening tags now in force, by level; it must match what has been written to corps.
    Niveaux ouverts;
    // Closes from the innermost level outwards, down to niveau included, so that tags stay
    // properly nested.
    const auto fermerdepuis = [&](size_t niveau) {
        for (size_t i = ouverts.size(); i-- > niveau;)
            if (!ouverts[i].empty()) {
                corps += fermetures[i];
                ouverts[i].clear();
            }
    };
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid())
            continue;
        const QTextCharFormat format = f.charFormat();
        if (format.isImageFormat()) {
            // A picture stands outside all tags; the text after it reopens what it needs, as no
            // level is open any more.
            fermerdepuis(0);
            corps += "<IMG>";
            continue;
        }
        const Niveaux voulus = niveaux(format);
        // The first level that differs; those before it stay open. Going from bold italics to
        // italics alone differs at level 0, so both tags are closed and italics reopened. Going
        // from bold to bold italics only opens italics.
        size_t premier = 0;
        while (premier < voulus.size() && voulus[premier] == ouverts[premier])
            ++premier;
        fermerdepuis(premier);
        for (size_t i = premier; i < voulus.size(); ++i)
            if (!voulus[i].empty()) {
                corps += voulus[i];
                ouverts[i] = voulus[i];
            }
        // Qt keeps a line break inside a block as this separator character.
        const QStringList lignes = f.text().split(QChar::LineSeparator);
        for (qsizetype i = 0; i < lignes.size(); ++i)
            corps += (i > 0 ? "<BR>" : "") + texte(lignes[i]);
    }
    fermerdepuis(0);
    // Browsers give an empty paragraph no height, so a blank line needs a character.
    if (corps.empty())
        corps = "&nbsp;";
    std::string p = ouverture + corps + "</P>";
    // One wrapper for each indent step; a left margin counts as one step only when the indent is
    // 0.
    for (int i = 0; i < bloc.blockFormat().indent() || (i == 0 && bloc.blockFormat().leftMargin() > 0); ++i)
        p = "<DIR>" + p + "</DIR>";
    return p;
}

} // namespace

std::string htmllivre(const QTextDocument& document)
{
    std::string html;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (!html.empty())
            html += "\r\n";
        html += paragraphe(b);
    }
    return html;
}

} // namespace pageweb
