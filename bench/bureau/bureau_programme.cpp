// Writes the program that compare.sh runs from the desk: folder "Banc" of
// the first bank, program "Web", a window with a web page view showing a
// local page (written beside it).
//
//   bureau_programme <application-data folder>
#include "desk/fichiers/programme.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "script/compiler/syntaxe.h"
#include "start/globales.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bureau_programme <application-data folder>\n");
        return 2;
    }
    using namespace Module1;
    fixerdossiers(QString::fromLocal8Bit(argv[1]));
    Vexo::initsyntaxe();
    const std::string dossier = dossierdonnees + "\\vexo\\vexo3\\projet1\\banc";
    const std::string page = dossier + "\\page.html";
    const std::string script = "WINDOW(A, 700, 500)\r\nWINDOW(D,Banc)\r\n"
                               "WEBBROWSER(A, 0, 1, 10, 10, 600, 400)\r\n"
                               "WEBBROWSER(K, 0, 1," +
                               page + ")\r\n";
    const std::string travail = dossier + "\\ecrit.tmp";
    const bool ok = fichiers::creerChemin(dossier) &&
                    fichiers::ecrire(page, "<html><body><h1>Banc</h1><p>Une page.</p></body></html>") &&
                    fichiers::ecrire(travail, textetravail(0, {script}, nullptr)) &&
                    packer::compresser(travail, dossier + "\\web.bin");
    fichiers::supprimerFichier(travail);
    if (!ok)
        std::fprintf(stderr, "the program could not be written in %s\n", argv[1]);
    return ok ? 0 : 1;
}
