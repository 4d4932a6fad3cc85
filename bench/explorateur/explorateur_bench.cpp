// The nine explorer bars of the main window filled again from their roots
// (emptied, then filled), 2,000 files in 200 folders in all (warm cache),
// against `find ROOTS -maxdepth 2 -printf '%d %f\n'` on the same roots, in
// the same run. Prints both times (best of five), the ratio ours / find's
// and whether the refill stays under 150 ms.
#include "bench/support/chrono.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_elements.h"
#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "start/globales.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

constexpr int dossiers = 200, parDossier = 10;

const char* extension(int k)
{
    switch (k) {
    case 2:
        return ".rtf";
    case 3:
        return ".txt";
    case 4:
        return ".avi";
    case 5:
    case 8:
        return ".bin";
    default:
        return ".dat";
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return 1;
    Module1::fixerdossiers(dossier.path());
    Module1::FrmVexo f;
    f.dossierdoc = Module1::dossierdonnees + "\\documentation\\Tarvo\\";
    f.dossierressources = Module1::dossierdonnees + "\\ddn\\jeu-ddn";
    f.dossiervideo = Module1::dossierracine + "\\COMMON\\data\\video";
    // Bars 0 and 7 share their root: the 200 folders go to the eight others
    // and bar 0's mode 2 folder.
    QStringList racines;
    for (int k = 0; k <= 8; ++k)
        racines << chemins::versLocal(f.racinebarre(k, k == 0 ? 2 : k == 1 ? 5 : 0));
    for (int i = 0; i < dossiers; ++i) {
        const int k = i % 9;
        const QString d = racines[k] + QString("/dossier%1").arg(i);
        if (!QDir().mkpath(d))
            return 1;
        for (int n = 0; n < parDossier; ++n) {
            QFile fichier(d + QString("/fichier%1%2").arg(n).arg(extension(k)));
            if (!fichier.open(QIODevice::WriteOnly))
                return 1;
        }
    }
    int articles = 0;
    auto remplirtout = [&] {
        articles = 0;
        for (int k = 0; k <= 8; ++k) {
            f.viderbarre(k);
            f.remplirbarre(k, k == 0 ? 2 : k == 1 ? 5 : 0);
            controls::cToolBoxBarCollection barres = f.docmodele(k).Bars();
            for (int b = 1; b <= barres.Count(); ++b)
                articles += barres.item(double(b)).valeur->Items().valeur->Count().valeur;
        }
    };
    // One fill untimed first: every timed pass then does the same work, a
    // refill (the bars emptied, then filled again), with fonts loaded.
    remplirtout();
    const double nous = banc::meilleur(5, remplirtout);
    qsizetype lignes = 0;
    const double find = banc::meilleur(5, [&] {
        QProcess p;
        p.start("find", racines + QStringList{"-mindepth", "2", "-maxdepth", "2", "-printf", "%d %f\n"});
        p.waitForFinished(-1);
        lignes = p.readAllStandardOutput().count('\n');
    });
    std::printf("nine bars: %.1f ms (%d items)  find: %.1f ms (%lld files)  ratio: %.2f  %s 150 ms\n", nous,
                articles, find, static_cast<long long>(lignes), nous / find, nous < 150 ? "under" : "over");
    return articles == int(lignes) ? 0 : 2;
}
