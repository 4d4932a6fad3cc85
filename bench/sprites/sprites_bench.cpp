// Two timings in the run-time window (offscreen):
//  - the animation tick with 32 running animations among 255 active
//    sprites of 64 x 64 (drawn with their masks) on a stage as large as
//    a 1920 x 1080 sheet: the tick moves 32 sprites and copies the whole
//    stage to the sheet;
//  - 1000 statements PICTUREOBJECT I, each a 256 x 256 memory picture
//    copied onto a surface with a transparent colour.
// Prints "tick_mean_ms tick_max_ms copies_ms" (best of the runs for the
// copies). The sprite sheet is written to the folder given, for compare.sh.
//
//   sprites_bench folder [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/compilation.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "script/runwindow/volets.h"
#include "start/globales.h"
#include "start/textes.h"

namespace
{

// A ball of 64 x 64 on white (the transparent colour), and a 256 x 256
// picture with a white frame.
void ecrireimages(const QString& dossier)
{
    QImage balle(64, 64, QImage::Format_RGB32);
    balle.fill(Qt::white);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 30 * 30)
                balle.setPixelColor(x, y, QColor(200, 40 + x * 2, 60 + y * 2));
    balle.save(dossier + "/balle.bmp");
    QImage carre(256, 256, QImage::Format_RGB32);
    carre.fill(Qt::white);
    for (int y = 16; y < 240; ++y)
        for (int x = 16; x < 240; ++x)
            carre.setPixelColor(x, y, QColor(x, y, 128));
    carre.save(dossier + "/carre.bmp");
}

// The load run: the stage on the sheet, 255 active sprites in 17 rows of
// 15, and 32 animations bouncing inside the stage.
const char* const scene =
    "WINDOW(A, 1920, 1080)\nSPRITE(A, 25)\nSPRITEMOUSE(E, 1, 1, 1, 1900, 1060)\n"
    "n = 0\ny = 10\nLOOP(A, 17)\nx = 10\nLOOP(A, 15)\nn = n + 1\n"
    "SPRITE(C, n, 1, 1, 16777215, TEMP:\\balle.bmp, r)\nSPRITE(E, n, 1)\nSPRITE(F, n, 1)\n"
    "SPRITE(K, n, 0, x, y)\nx = x + 120\nENDLOOP(A)\ny = y + 62\nENDLOOP(A)\n"
    "a = 0\nLOOP(A, 32)\nSPRITEANIME(G, a, 3, a + 1, 7, 5, 5, 0, 0)\nSPRITEANIME(H, a, 1)\n"
    "a = a + 1\nENDLOOP(A)\n";

const char* const copies = "WINDOW(A, 1200, 900)\nPICTUREOBJECT(K, 1, TEMP:\\carre.bmp)\n";
const char* const copier = "SUBROUTINE(1)\nLOOP(A, 1000)\n"
                           "PICTUREOBJECT(I, 1, 3, 10, 10, 256, 256, 0, 0, 256, 256, 16777215)\n"
                           "ENDLOOP(A)\nENDSUB(A)\n";

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: sprites_bench folder [runs]\n");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const int essais = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    Module1::tabtextes = Module1::textesfrancais();
    Module1::dossiertemporaire = chemins::versWindows(dossier);
    Vexo::installertout();
    ecrireimages(dossier);
    Vexo::FrmVexo1& f = Vexo::frmvexo1();

    banc::compiler({scene});
    Vexo::ouvrirprogramme(nullptr, 1);
    forms::doEvents();
    double somme = 0, pire = 0;
    const int tics = 50 * essais;
    for (int i = 0; i < tics; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        Vexo::ticanimation();
        const double ms = chrono.nsecsElapsed() / 1e6;
        somme += ms;
        if (i > 0) // the first tick also lays the sheet's picture out
            pire = std::max(pire, ms);
    }
    f.term_Click();
    forms::doEvents();

    banc::compiler({copies, copier});
    Vexo::ouvrirprogramme(nullptr, 1);
    forms::doEvents();
    f.OPicture[3].move(0, 0, 800, 600);
    double meilleur = 1e9;
    for (int i = 0; i < essais; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        f.lancerevenement(20, 1);
        meilleur = std::min(meilleur, chrono.nsecsElapsed() / 1e6);
    }
    f.term_Click();
    forms::doEvents();
    std::printf("%.3f %.3f %.2f\n", somme / tics, pire, meilleur);
    return 0;
}
