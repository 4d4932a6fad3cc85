// The web editor's tidying rule on a page of 3 MB against
// `tidy -q -i -w 0` on the same page, in the same run. Prints both times
// (best of five) and the ratio ours / tidy's; without tidy, only ours.
#include "bench/webeditor/pagebanc.h"
#include "tools/web/page/rangerhtml.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string html = banc::page3mo();
    std::size_t taille = 0;
    const double nous = banc::meilleur(5, [&] { taille = pageweb::rangerhtml(html, "c:\\site").size(); });
    std::printf("page: %zu bytes, tidied: %zu bytes\nrangerhtml: %.1f ms\n", html.size(), taille, nous);
    QTemporaryDir dossier;
    const QString fichier = dossier.path() + "/page.html";
    if (!banc::ecrirepage(fichier, html))
        return 1;
    const auto eux = banc::tempstidy(fichier, 5);
    if (!eux) {
        std::printf("tidy: not installed\n");
        return 0;
    }
    std::printf("tidy -q -i -w 0: %.1f ms\nratio ours / tidy: %.3f\n", *eux, nous / *eux);
    return 0;
}
