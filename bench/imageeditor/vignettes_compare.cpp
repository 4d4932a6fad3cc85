// Times a page of the picture library's thumbnails for vignettes.sh:
// "vignettes_compare library [runs]", the library folder holding one
// category with one picture folder of pictures, prints "cellule WxH" (the
// thumbnails' box) and "page seconds": the best of the runs of the
// "Quadrillage" click, from the click to the page shown.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "bench/imageeditor/banc_editeur.h"
#include "bench/support/chrono.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/imageeditor/adrimage.h"
#include "tools/imageeditor/frmvoir.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: vignettes_compare library [runs]\n");
        return 2;
    }
    const std::string bibli = chemins::versWindows(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QTemporaryDir racine;
    preparerbanc(racine.path());
    fichiers::creerChemin(Module1::dossierdonnees + "\\conf");
    Module1::ecrireadrimage(Module1::fichieradrimage(), {{bibli, "Banc"}});

    Module1::Frmvoir& f = editeurbanc();
    f.grilleimg();
    if (f.articlesbarre().size() < 25) {
        std::fprintf(stderr, "no bar of 25 pictures in %s\n", argv[1]);
        return 1;
    }
    const QSize cellule = Module1::tailleCellule(f.Picture27.scaleWidth(), f.Picture27.scaleHeight());
    const double page = banc::meilleur(runs, [&] {
        f.modevignettes = 0;
        f.numimage = 0;
        f.Scom_Click(3);
        forms::doEvents();
    });
    int montrees = 0;
    for (int s = 0; s < 25; ++s)
        montrees += f.Imagez[s].visible() && !f.Imagez[s].picture().isNull() ? 1 : 0;
    if (montrees != 25) {
        std::fprintf(stderr, "%d thumbnails shown\n", montrees);
        return 1;
    }
    std::printf("cellule %dx%d\npage %.6f\n", cellule.width(), cellule.height(), page / 1000);
    f.decharger();
    return 0;
}
