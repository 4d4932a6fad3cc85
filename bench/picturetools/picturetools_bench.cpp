// Two timings in the run-time window (offscreen):
//  - 10,000 statements PICTURETOOLS A, each a 64 x 64 memory picture
//    copied onto a 640 x 480 surface with white as the transparent colour;
//  - 50 pages printed into a PDF file, each twelve PRINTER J of a text
//    wrapped to 450 points, then a new page, the document ended last.
// Prints "copies_ms pdf_ms", the best of the runs. The picture and the
// text are written to the folder given, for compare.sh.
//
//   picturetools_bench folder [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/compilation.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "script/installation/installation.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"

namespace
{

// A ball of 64 x 64 on white (the transparent colour).
void ecrireimage(const QString& dossier)
{
    QImage balle(64, 64, QImage::Format_RGB32);
    balle.fill(Qt::white);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 30 * 30)
                balle.setPixelColor(x, y, QColor(200, 40 + x * 2, 60 + y * 2));
    balle.save(dossier + "/balle.bmp");
}

// About 5 lines of 450 points in 10-point type (a text operand stays
// short); twelve of them fill a page.
std::string texte()
{
    std::string t;
    for (int i = 0; i < 3; ++i)
        t += "Les pages du rapport portent des lignes de texte coupees a la largeur. ";
    t.pop_back();
    return t;
}

const char* const debut = "WINDOW(A, 1200, 900)\nPICTUREOBJECT(K, 0, TEMP:\\balle.bmp)\n";
// 20 rows of 500 copies, each one pixel right of the one before.
const char* const copier =
    "SUBROUTINE(1)\nLOOP(A, 20)\nx = 0\nLOOP(A, 500)\nPICTURETOOLS(A, 3, 26, x, 100, 1)\n"
    "x = x + 1\nENDLOOP(A)\nENDLOOP(A)\nENDSUB(A)\n";

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: picturetools_bench folder [runs]\n");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const int essais = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    Module1::tabtextes = Module1::textesfrancais();
    Module1::dossiertemporaire = chemins::versWindows(dossier);
    Vexo::installertout();
    ecrireimage(dossier);
    const std::string t = texte();
    QFile f(dossier + "/texte.txt");
    if (f.open(QIODevice::WriteOnly))
        f.write(t.data(), qint64(t.size()));
    f.close();
    // A new page before every page but the first.
    const std::string page = "PRINTER(E, 0, 0)\nLOOP(A, 12)\nPRINTER(J, " + t + ", 450)\nENDLOOP(A)\n";
    const std::string imprimer =
        "SUBROUTINE(1)\nPRINTER(Z, TEMP:\\rapport, z)\nPRINTER(A, 0, n$, w, h, pw, ph)\n"
        "PRINTER(G, Liberation Sans, 10, 0, 0, 0, 0)\n" +
        page + "LOOP(A, 49)\nPRINTER(B, 2)\n" + page + "ENDLOOP(A)\nPRINTER(B, 1)\nENDSUB(A)\n";

    Vexo::FrmVexo1& fenetre = Vexo::frmvexo1();
    banc::compiler({debut, copier, imprimer});
    Vexo::ouvrirprogramme(nullptr, 1);
    forms::doEvents();
    fenetre.OPicture[3].move(0, 0, 640, 480);
    double copies = 1e9, pdf = 1e9;
    for (int i = 0; i < essais; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        fenetre.lancerevenement(20, 1);
        copies = std::min(copies, chrono.nsecsElapsed() / 1e6);
        chrono.restart();
        fenetre.lancerevenement(30, 1);
        pdf = std::min(pdf, chrono.nsecsElapsed() / 1e6);
    }
    fenetre.term_Click();
    forms::doEvents();
    std::printf("%.2f %.2f\n", copies, pdf);
    return 0;
}
