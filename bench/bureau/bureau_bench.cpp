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

#include "desk/conception_frmvexo.h"
#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>

#include <map>
#include <memory>

using namespace Module1;

namespace
{

QWidget* widgetNu(Genre g, QWidget* parent)
{
    switch (g) {
    case Genre::Label:
        return new QLabel("Texte", parent);
    case Genre::Image:
    case Genre::Line:
    case Genre::Shape:
        return new QFrame(parent);
    case Genre::TextBox:
        return new QLineEdit(parent);
    case Genre::ComboBox:
        return new QComboBox(parent);
    case Genre::ListBox:
        return new QListWidget(parent);
    case Genre::CheckBox:
        return new QCheckBox("Case", parent);
    case Genre::HScrollBar:
        return new QScrollBar(Qt::Horizontal, parent);
    case Genre::VScrollBar:
        return new QScrollBar(Qt::Vertical, parent);
    case Genre::FlatBtn:
        return new QPushButton("Bouton", parent);
    case Genre::KLBTab:
        return new QTabBar(parent);
    case Genre::RichText:
        return new QTextEdit(parent);
    case Genre::ProgressBar:
        return new QProgressBar(parent);
    default:
        return new QWidget(parent);
    }
}

// The bare window: one Qt widget per control of the main window, in the
// same containers, at the design places, hidden as the design hides them.
std::unique_ptr<QWidget> fenetreNue()
{
    auto fenetre = std::make_unique<QWidget>();
    fenetre->setWindowFlag(Qt::FramelessWindowHint);
    fenetre->setGeometry(0, 0, 1920, 1080);
    std::map<std::string, QWidget*> conteneurs;
    for (const MembreConception& m : membresConception()) {
        const ConceptionControle& l = *m.ligne;
        QWidget* parent = fenetre.get();
        if (*l.parent) {
            auto it = conteneurs.find(l.parent);
            if (it == conteneurs.end())
                continue;
            parent = it->second;
        }
        QWidget* w = widgetNu(l.genre, parent);
        w->setGeometry(m.a / 15, m.b / 15, std::max(1, m.c / 15), std::max(1, m.d / 15));
        w->setVisible((l.drapeaux & Visible) != 0);
        conteneurs[nomcomplet(l.nom, m.index)] = w;
    }
    return fenetre;
}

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
