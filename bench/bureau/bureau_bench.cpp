// The main window's load (Form_Load alone, the window hidden) and its
// showing after the start chooser (until the X server has it on screen),
// each against a bare Qt window holding as many widgets of the same kinds
// at the same places. Run on an X server at 1920 x 1080, for instance:
//
//   Xvfb :77 -screen 0 1920x1080x24 & DISPLAY=:77 build/bin/bench_bureau
//
// The data tree is made in a temporary folder; the font cache is written
// by a first load outside the timing, as after a first start.
#include <benchmark/benchmark.h>

#include "bench/bureau/fenetrenue.h"
#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>

using namespace Module1;

namespace
{

void attendreAffichee(QWidget* w)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!(w->windowHandle() && w->windowHandle()->isExposed()) && chrono.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

struct Donnees {
    Donnees()
    {
        tabtextes = textesfrancais();
        fixerdossiers(dossier.path());
        dossierprogramme = chemins::versWindows(dossier.path() + "/programme");
        projetcourant = "vexo3\\projet1";
        for (const char* d : {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1", "\\documentation\\Tarvo"})
            fichiers::creerChemin(dossierdonnees + d);
        FrmVexo premiere; // writes the font cache, as a first start does
        premiere.load();
    }
    QTemporaryDir dossier;
};

void preparer()
{
    static Donnees donnees;
}

void BM_ChargementFrmVexo(benchmark::State& etat)
{
    preparer();
    for (auto _ : etat) {
        etat.PauseTiming();
        auto f = std::make_unique<FrmVexo>();
        etat.ResumeTiming();
        f->load();
        etat.PauseTiming();
        f.reset();
        QCoreApplication::processEvents();
        etat.ResumeTiming();
    }
}

void BM_ChargementQtNu(benchmark::State& etat)
{
    for (auto _ : etat) {
        auto f = fenetreNue();
        etat.PauseTiming();
        f.reset();
        QCoreApplication::processEvents();
        etat.ResumeTiming();
    }
}

void BM_AffichageFrmVexo(benchmark::State& etat)
{
    preparer();
    for (auto _ : etat) {
        etat.PauseTiming();
        auto f = std::make_unique<FrmVexo>();
        f->load();
        QCoreApplication::processEvents();
        etat.ResumeTiming();
        f->montrer();
        attendreAffichee(f->fenetreQt());
        etat.PauseTiming();
        f.reset();
        QCoreApplication::processEvents();
        etat.ResumeTiming();
    }
}

void BM_AffichageQtNu(benchmark::State& etat)
{
    for (auto _ : etat) {
        etat.PauseTiming();
        auto f = fenetreNue();
        QCoreApplication::processEvents();
        etat.ResumeTiming();
        f->show();
        attendreAffichee(f.get());
        etat.PauseTiming();
        f.reset();
        QCoreApplication::processEvents();
        etat.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ChargementFrmVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ChargementQtNu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_AffichageFrmVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_AffichageQtNu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
