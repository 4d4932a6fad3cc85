#include "tools/books/epub/xhtml.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

namespace tools::livres::epub
{

std::string echapper(const QString& texte)
{
    return texte.toHtmlEscaped().toStdString();
}

// The text of one run, escaped: pictures and object marks go, the ellipsis
// becomes three dots, a no-break space its entity, a line break inside the
// paragraph a <br />.
static std::string texterun(QString t)
{
    t.remove(QChar::ObjectReplacementCharacter);
    t.replace(QChar(0x2026), QStringLiteral("..."));
    std::string s;
    const QStringList lignes = t.split(QChar::LineSeparator);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (i > 0)
            s += "<br />";
        QString e = lignes[i].toHtmlEscaped();
        e.replace(QChar::Nbsp, QStringLiteral("&#160;"));
        s += e.toStdString();
    }
    return s;
}

static bool blanc(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ObjectReplacementCharacter;
}

// One paragraph, or nothing when it holds only blanks (a no-break space is
// no blank: such a paragraph is kept).
static std::string paragraphe(const QTextBlock& bloc)
{
    const QString tout = bloc.text();
    if (std::all_of(tout.begin(), tout.end(), blanc))
        return {};
    std::string p = "<p>";
    bool gras = false;
    std::string run;
    auto fermer = [&] {
        if (run.empty())
            return;
        p += gras ? "<b>" + run + "</b>" : run;
        run.clear();
    };
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid() || f.charFormat().isImageFormat())
            continue;
        const std::string t = texterun(f.text());
        if (t.empty())
            continue;
        const bool g = f.charFormat().fontWeight() >= QFont::Bold;
        if (g != gras)
            fermer();
        gras = g;
        run += t;
    }
    fermer();
    return p + "</p>";
}

std::string corpsxhtml(const QTextDocument& page)
{
    std::string corps;
    for (QTextBlock b = page.begin(); b.isValid(); b = b.next()) {
        const std::string p = paragraphe(b);
        if (p.empty())
            continue;
        if (!corps.empty())
            corps += "\r\n\r\n";
        corps += p;
    }
    return corps;
}

} // namespace tools::livres::epub
