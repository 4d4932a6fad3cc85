// A page of 36 thumbnails (a 6 x 6 grid of 112 x 92 cells) filled by
// IMAGEPLAYER P from 36 JPEG photographs of 4000 x 3000 in the run-time
// window (offscreen), against ImageMagick's `convert -thumbnail 112x92`
// run on each of the same 36 files, one after the other, in the same run.
// Prints "page_ms convert_ms ratio" (best of the runs for the page; the
// ratio is page / convert: below 1 means the page is faster). A user
// expects the page within about a second.
//
//   images_bench folder [runs]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/chrono.h"
#include "bench/support/compilation.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"

namespace
{

// 36 photographs of 4000 x 3000 in one album: gradients, circles and
// lines, so that the JPEG coder has detail to keep.
QStringList ecrirephotos(const QString& dossier)
{
    QDir(dossier).mkpath("photos/album");
    QStringList fichiers;
    for (int i = 0; i < 36; ++i) {
        const QString nom =
            QString("%1/photos/album/photo %2.jpg").arg(dossier).arg(i + 1, 2, 10, QChar('0'));
        fichiers << nom;
        if (QFile::exists(nom))
            continue;
        QImage image(4000, 3000, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient degrade(0, 0, 4000, 3000);
        degrade.setColorAt(0, QColor::fromHsv(i * 10 % 360, 200, 230));
        degrade.setColorAt(1, QColor::fromHsv((i * 10 + 120) % 360, 180, 90));
        p.fillRect(image.rect(), degrade);
        for (int k = 0; k < 200; ++k) {
            p.setPen(QPen(QColor::fromHsv((k * 37 + i) % 360, 255, 255), 3 + k % 9));
            p.drawEllipse(QPoint((k * 397 + i * 53) % 4000, (k * 211 + i * 97) % 3000), 40 + k % 300,
                          30 + k % 200);
        }
        p.end();
        image.save(nom, "JPG", 90);
    }
    return fichiers;
}

const char* const chargement = "WINDOW(A, 1200, 900)\n"
                               "IMAGEPLAYER(A, 0, 0, 0, 720, 600, 16777215, 0, 0)\n"
                               "IMAGEPLAYER(Z, 0, 6, 6, cases)\n"
                               "IMAGEPLAYER(J, 0, 0, TEMP:\\photos,, r)\n";
const char* const page = "SUBROUTINE(1)\nIMAGEPLAYER(P, 0, 1, 1)\nENDSUB(A)\n";

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: images_bench folder [runs]\n");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const int essais = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    Module1::tabtextes = Module1::textesfrancais();
    Module1::dossiertemporaire = chemins::versWindows(dossier);
    Vexo::installertout();
    const QStringList fichiers = ecrirephotos(dossier);
    Vexo::FrmVexo1& f = Vexo::frmvexo1();

    banc::compiler({chargement, page});
    Vexo::ouvrirprogramme(nullptr, 1);
    forms::doEvents();
    const double meilleur = banc::meilleur(essais, [&] {
        f.lancerevenement(20, 1);
        forms::doEvents();
    });
    int vues = 0;
    for (int i = 0; i < 36; ++i)
        vues += f.medias.Picture27.vignettes[i].visible() ? 1 : 0;
    f.term_Click();
    forms::doEvents();
    if (vues != 36) {
        std::fprintf(stderr, "the page shows %d thumbnails, not 36\n", vues);
        return 1;
    }

    QElapsedTimer chrono;
    chrono.start();
    for (int i = 0; i < fichiers.size(); ++i) {
        QProcess convert;
        convert.start("convert", {fichiers[i], "-thumbnail", "112x92",
                                  QString("%1/vignette%2.jpg").arg(dossier).arg(i)});
        if (!convert.waitForFinished(120000) || convert.exitCode() != 0) {
            std::fprintf(stderr, "convert failed (ImageMagick missing?)\n");
            return 1;
        }
    }
    const double magick = chrono.nsecsElapsed() / 1e6;
    std::printf("%.1f %.1f %.2f\n", meilleur, magick, meilleur / magick);
    return 0;
}
