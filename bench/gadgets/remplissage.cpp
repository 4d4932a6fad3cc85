// Two times for each list, a list box of 10,000 items filled through
// LISTBOX Z, a combo of the 500 fonts of the font list through COMBOBOX X
// and a file list over a folder of 20,000 files, half of them matching its
// pattern (FILELISTBOX V, then O; S lists the folder again): from opening the run-time window, whose load run
// fills the list, to the list's first paint; and, the window open, from an event whose block empties and
// fills the list again to its next paint. The list text is put in the program's variable beforehand; the
// program start does not count. Prints the best of the runs, in milliseconds: list box opening, list box
// filling, combo opening, combo filling, file list opening, file list
// filling. The folder is made once, beforehand.
//
//   gadgets_remplissage [runs]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/syntaxe.h"
#include "script/compiler/variables.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"

namespace
{

// Script 10 fills the list in the load run, script 20 in block 1.
const char* const liste = "WINDOW(A, 700, 500)\n"
                          "LISTBOX(A, 0, 1, 10, 10, 300, 400, Arial, 9, 1, 16777215, 0, 20, 1)\n"
                          "LISTBOX(Z, 0, 1, 1, articles$)\n";
const char* const remplirliste = "SUBROUTINE(1)\nLISTBOX(Z, 0, 1, 1, articles$)\nENDSUB(A)\n";
const char* const polices = "WINDOW(A, 700, 500)\n"
                            "COMBOBOX(A, 0, 1, 10, 10, 300, Arial, 9, 16777215, 0, 20, 1)\n"
                            "COMBOBOX(X, 0, 1)\n";
const char* const remplirpolices = "SUBROUTINE(1)\nCOMBOBOX(X, 0, 1)\nENDSUB(A)\n";
const char* const fichiers = "WINDOW(A, 700, 500)\n"
                             "FILELISTBOX(A, 0, 1, 10, 10, 300, 400, Arial, 9, 1, 16777215, 0, 20, 1)\n"
                             "FILELISTBOX(V, 0, 1,txt)\nFILELISTBOX(O, 0, 1, dossier$)\n";
const char* const relirefichiers = "SUBROUTINE(1)\nFILELISTBOX(S, 0, 1)\nENDSUB(A)\n";

// Notes the first paint of element 1 of a kind (its widget or its view).
class Peinture : public QObject
{
public:
    Peinture(Vexo::FrmVexo1& f, int genre) : f_(f), genre_(genre) {}
    bool vue = false;

protected:
public:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || vue)
            return false;
        forms::ControlArrayBase* t = f_.tableau(genre_);
        forms::Control* c = t ? t->membre(1) : nullptr;
        QWidget* cible = c ? c->widgetQt() : nullptr;
        if (cible && (objet == cible || objet->parent() == cible))
            vue = true;
        return false;
    }

private:
    Vexo::FrmVexo1& f_;
    int genre_;
};

void compiler(const char* chargement, const char* evenement)
{
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    int16_t numero = 10;
    for (const char* source : {chargement, evenement}) {
        Vexo::textesource = source;
        Vexo::compiler(numero, 0);
        numero += 10;
        if (Vexo::etatexec != 0) {
            std::fprintf(stderr, "compile error %d\n", Vexo::etatexec);
            std::exit(1);
        }
    }
}

// The named text variable's value, before the run.
void fixertexte(const char* nom, const std::string& valeur)
{
    const int n = Vexo::cherchervariable(nom);
    Vexo::vartextes[Vexo::lireoctet(Vexo::adressevariable(n) + 11)] = valeur;
}

// Processes events until the element paints (at most 20 s); the time since `chrono` started.
double jusquapeinture(Peinture& peinture, const QElapsedTimer& chrono)
{
    while (!peinture.vue && chrono.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return chrono.nsecsElapsed() / 1e6;
}

struct Temps {
    double ouverture = 1e9, remplissage = 1e9;
};

// Opens the window on the program, then runs block 1 of script 20 once;
// the text variable `nom`, when given, holds `valeur`.
Temps mesurer(const char* chargement, const char* evenement, int genre, const char* nom = nullptr,
              const std::string& valeur = {})
{
    compiler(chargement, evenement);
    if (nom)
        fixertexte(nom, valeur);
    Vexo::FrmVexo1& f = Vexo::frmvexo1();
    Temps t;
    {
        Peinture peinture(f, genre);
        QCoreApplication::instance()->installEventFilter(&peinture);
        QElapsedTimer chrono;
        chrono.start();
        Vexo::ouvrirprogramme(nullptr, 1);
        t.ouverture = jusquapeinture(peinture, chrono);
        QCoreApplication::instance()->removeEventFilter(&peinture);
    }
    {
        Peinture peinture(f, genre);
        QCoreApplication::instance()->installEventFilter(&peinture);
        QElapsedTimer chrono;
        chrono.start();
        f.lancerevenement(20, 1);
        t.remplissage = jusquapeinture(peinture, chrono);
        QCoreApplication::instance()->removeEventFilter(&peinture);
    }
    f.term_Click();
    forms::doEvents();
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    const int essais = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    Module1::tabtextes = Module1::textesfrancais();
    Vexo::installertout();

    std::string articles;
    for (int i = 1; i <= 10000; ++i)
        articles += "Article " + std::to_string(i) + ":";
    QTemporaryDir donnees;
    QDir(donnees.path()).mkpath("conf");
    QFile fichier(donnees.filePath("conf/font.dat"));
    if (!fichier.open(QIODevice::WriteOnly))
        return 1;
    for (int i = 1; i <= 500; ++i)
        fichier.write(("Police " + std::to_string(i) + "\r\n").c_str());
    fichier.close();
    Module1::dossierdonnees = chemins::versWindows(donnees.path());
    QDir(donnees.path()).mkpath("dossier");
    for (int i = 1; i <= 20000; ++i) {
        QFile f(donnees.filePath(
            QString("dossier/fichier%1.%2").arg(i, 5, 10, QChar('0')).arg(i % 2 ? "txt" : "dat")));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
    }
    const std::string dossier = chemins::versWindows(donnees.filePath("dossier"));

    mesurer(liste, remplirliste, 35, "articles$", articles); // the first run loads fonts and caches
    Temps l, p, d;
    const auto meilleur = [](Temps& t, const Temps& a) {
        t = {std::min(t.ouverture, a.ouverture), std::min(t.remplissage, a.remplissage)};
    };
    for (int i = 0; i < essais; ++i) {
        meilleur(l, mesurer(liste, remplirliste, 35, "articles$", articles));
        meilleur(p, mesurer(polices, remplirpolices, 25));
        meilleur(d, mesurer(fichiers, relirefichiers, 43, "dossier$", dossier));
    }
    std::printf("%.2f %.2f %.2f %.2f %.2f %.2f\n", l.ouverture, l.remplissage, p.ouverture, p.remplissage,
                d.ouverture, d.remplissage);
    return 0;
}
