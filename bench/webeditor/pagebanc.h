// The page of 3 MB the web editor's benchmarks work on (a body of
// paragraphs, tables and lists, lines indented, in the blank page), and
// tidy(1)'s time on it as their peer.
#pragma once

#include "bench/support/chrono.h"
#include "tools/web/page/pagevierge.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <optional>
#include <string>

namespace banc
{

inline std::string page3mo()
{
    std::string corps;
    for (int i = 0; corps.size() < 3 * 1024 * 1024; ++i) {
        corps += "<P><B>Titre " + std::to_string(i) + "</B> <I>texte</I>; <A href=\"p" + std::to_string(i) +
                 ".html\">lien</A></P>\r\n    <TABLE><TR><TD>a</TD>  <TD>b</TD></TR></TABLE>\r\n"
                 "\t<UL><LI>un</LI><LI>deux</LI></UL>\r\n";
    }
    std::string p = pageweb::pagevierge();
    p.replace(p.find("\r\n\r\n</BODY>"), 4, "\r\n" + corps);
    return p;
}

inline bool ecrirepage(const QString& fichier, const std::string& html)
{
    QFile f(fichier);
    return f.open(QIODevice::WriteOnly) && f.write(html.data(), qint64(html.size())) == qint64(html.size());
}

// `tidy -q -i -w 0` on the file, best of `fois` runs in milliseconds;
// nothing when tidy is not installed.
inline std::optional<double> tempstidy(const QString& fichier, int fois)
{
    const QString tidy = QStandardPaths::findExecutable("tidy");
    if (tidy.isEmpty())
        return std::nullopt;
    return meilleur(fois, [&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(tidy, {"-q", "-i", "-w", "0", "--input-encoding", "win1252", fichier});
        p.waitForFinished(-1);
    });
}

} // namespace banc
