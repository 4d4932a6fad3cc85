// Time from opening the run-time window to its first paint, for a program
// whose load run makes 127 labels on the sheet and 127 on the window. The
// load run (compiled beforehand) and the making of the elements count; the
// program start does not. Prints the best of the runs in milliseconds.
//
//   runwindow_premierepeinture [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "platform/forms/application.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/syntaxe.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/textes.h"

namespace
{

const char* const programme = "WINDOW(A, 900, 700)\n"
                              "n = 0\n"
                              "LOOP(A, 127)\n"
                              "n = n + 1\n"
                              "c = MOD(n, 8)\n"
                              "r = FIX(n / 8)\n"
                              "LABEL(A, 0, n, c * 110 + 5, r * 40 + 5, 100, 30, Arial, 9,Feuille, 0, 0, 1, "
                              "16777215, 0, 20, 1)\n"
                              "LABEL(A, 1, n, c * 110 + 5, r * 40 + 5, 100, 30, Arial, 9,Fenetre, 0, 0, 1, "
                              "16777215, 0, 20, 1)\n"
                              "ENDLOOP(A)\n";

// Notes the first paint of the sheet (the labels are painted with it).
class Peinture : public QObject
{
public:
    explicit Peinture(Vexo::FrmVexo1& f) : f_(f) {}
    bool vue = false;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && objet == f_.Feuille.widgetHote())
            vue = true;
        return false;
    }

private:
    Vexo::FrmVexo1& f_;
};

double mesurer()
{
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    Vexo::textesource = programme;
    Vexo::compiler(10, 0);
    if (Vexo::etatexec != 0) {
        std::fprintf(stderr, "compile error %d\n", Vexo::etatexec);
        std::exit(1);
    }
    Vexo::FrmVexo1& f = Vexo::frmvexo1();
    Peinture peinture(f);
    QCoreApplication::instance()->installEventFilter(&peinture);
    QElapsedTimer chrono;
    chrono.start();
    Vexo::ouvrirprogramme(nullptr, 1);
    while (!peinture.vue && chrono.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The paint handled: one more pass finishes the frame.
    QCoreApplication::processEvents();
    const double ms = chrono.nsecsElapsed() / 1e6;
    QCoreApplication::instance()->removeEventFilter(&peinture);
    f.term_Click();
    forms::doEvents();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    const int essais = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    Module1::tabtextes = Module1::textesfrancais();
    Vexo::installertout();
    mesurer(); // the first run loads fonts and caches
    double meilleur = 1e9;
    for (int i = 0; i < essais; ++i)
        meilleur = std::min(meilleur, mesurer());
    std::printf("%.2f\n", meilleur);
    return 0;
}
