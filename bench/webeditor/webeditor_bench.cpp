// The web editor's tidying rule on a page of 3 MB (a body of paragraphs,
// tables and lists, lines indented), against `tidy -q -i -w 0` on the same
// page, in the same run. Prints both times (best of five) and the ratio
// ours / tidy's; without tidy, only ours.
#include "bench/support/chrono.h"
#include "tools/web/page/pagevierge.h"
#include "tools/web/page/rangerhtml.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace
{

std::string page()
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string html = page();
    std::size_t taille = 0;
    const double nous = banc::meilleur(5, [&] { taille = pageweb::rangerhtml(html, "c:\\site").size(); });
    std::printf("page: %zu bytes, tidied: %zu bytes\nrangerhtml: %.1f ms\n", html.size(), taille, nous);
    const QString tidy = QStandardPaths::findExecutable("tidy");
    if (tidy.isEmpty()) {
        std::printf("tidy: not installed\n");
        return 0;
    }
    QTemporaryDir dossier;
    const QString fichier = dossier.path() + "/page.html";
    QFile f(fichier);
    if (!f.open(QIODevice::WriteOnly) || f.write(html.data(), qint64(html.size())) != qint64(html.size()))
        return 1;
    f.close();
    const double eux = banc::meilleur(5, [&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(tidy, {"-q", "-i", "-w", "0", "--input-encoding", "win1252", fichier});
        p.waitForFinished(-1);
    });
    std::printf("tidy -q -i -w 0: %.1f ms\nratio ours / tidy: %.3f\n", eux, nous / eux);
    return 0;
}
