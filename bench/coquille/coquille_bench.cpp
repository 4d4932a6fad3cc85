// The desk shell's main road, timed. Prints, best of the runs, in
// milliseconds:
//  - "route": from the click on a program of the desk list to the run-time
//    window shown, for a program of 20 scripts (the program file unpacked,
//    the engine reset, 20 scripts compiled, the window's load run);
//  - "direct": the same 20 scripts compiled from their texts and the window
//    opened, as vexo-harness --window does once started: the difference is
//    the road's own overhead;
//  - "listes": the folder list of a desk project of 50 folders, then each
//    folder's program list of 50 programs.
//
//   bench_coquille [runs]
#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/syntaxe.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Module1;

namespace
{

// Script 10 opens the window; scripts 20 .. 200 are subroutines of some
// thirty statements each.
std::vector<std::string> scripts()
{
    std::vector<std::string> s = {
        "WINDOW(A, 500, 300)\nWINDOW(D,Banc)\n"
        "LABEL(A, 0, 1, 20, 20, 200, 40, Arial, 12,Banc, 2, 1, 1, 16777215, 0, 0, 0)\n"};
    for (int i = 2; i <= 20; ++i) {
        std::string t = "SUBROUTINE(1)\n";
        for (int k = 0; k < 30; ++k)
            t += "x" + std::to_string(k) + " = x" + std::to_string(k) + " + " + std::to_string(i * k) + "\n";
        t += "ENDSUB(A)\n";
        s.push_back(t);
    }
    return s;
}

// Milliseconds until the run-time window is shown, `ouvrir` opening it;
// the window is closed once shown.
double jusquafenetre(const std::function<void()>& ouvrir)
{
    Vexo::FrmVexo1& f = Vexo::frmvexo1();
    QElapsedTimer chrono;
    double ms = -1;
    f.onAffichee = [&] {
        ms = double(chrono.nsecsElapsed()) / 1e6;
        QTimer::singleShot(0, [] {
            if (Vexo::FrmVexo1* e = Vexo::fenetrechargee())
                e->term_Click();
        });
    };
    chrono.start();
    ouvrir();
    f.onAffichee = nullptr;
    return ms;
}

double meilleur(int fois, const std::function<double()>& mesure)
{
    double m = 1e18;
    for (int i = 0; i < fois; ++i)
        m = std::min(m, mesure());
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int fois = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dossier;
    fixerdossiers(dossier.path());
    dossierprogramme = chemins::versWindows(dossier.path() + "/programme");
    tabtextes = textesfrancais();
    for (const char* d : {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1\\jeux", "\\vexo\\vexo3\\projet2"})
        fichiers::creerChemin(dossierdonnees + d);
    fichiers::creerChemin(dossiertemporaire);
    Vexo::installertout();
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();

    // The program file of the road.
    const std::vector<std::string> textes = scripts();
    const std::string travail = dossiertemporaire + "\\banc.tmp";
    fichiers::ecrire(travail, textetravail(0, textes, nullptr));
    packer::compresser(travail, dossierdonnees + "\\vexo\\vexo3\\projet1\\jeux\\banc.bin");
    fichiers::supprimerFichier(travail);

    FrmVexo f;
    if (!f.load())
        return 1;
    f.montrer();
    forms::doEvents();
    f.Bbureau(0).setListIndex(1);
    f.listerprogsbureau();
    f.Bbureau(1).setListIndex(1);
    // The thumbnail is made once; the runs after it time the road alone.
    jusquafenetre([&] { f.Bbureau_Click(1); });
    const double route = meilleur(fois, [&] { return jusquafenetre([&] { f.Bbureau_Click(1); }); });
    const double direct = meilleur(fois, [&] {
        return jusquafenetre([&] {
            Vexo::razinterpreteur(1);
            for (std::size_t i = 0; i < textes.size(); ++i) {
                Vexo::textesource = textes[i];
                Vexo::compiler(0, int16_t(i));
            }
            Vexo::executerprogramme(nullptr, 1);
        });
    });

    // 50 folders of 50 programs in desk 2's project.
    for (int d = 1; d <= 50; ++d) {
        fichiers::creerChemin(dossierdonnees + "\\vexo\\vexo3\\projet2\\dossier" + std::to_string(d));
        for (int p = 1; p <= 50; ++p)
            fichiers::ecrire(dossierdonnees + "\\vexo\\vexo3\\projet2\\dossier" + std::to_string(d) +
                                 "\\programme" + std::to_string(p) + ".bin",
                             "x");
    }
    f.projetbureau = "vexo3\\projet2";
    int programmes = 0;
    const double listes = meilleur(fois, [&] {
        QElapsedTimer chrono;
        chrono.start();
        f.listerrepertoiresbureau();
        programmes = 0;
        for (int d = 1; d <= f.nbrepertoires; ++d) {
            f.pagerepertoires = int16_t(d / 10);
            f.afficherpagerepertoires();
            f.Bbureau(0).setListIndex(d % 10);
            f.listerprogsbureau();
            programmes += f.nbprogs;
        }
        return double(chrono.nsecsElapsed()) / 1e6;
    });
    if (f.nbrepertoires != 50 || programmes != 2500) {
        std::fprintf(stderr, "desk lists: %d folders, %d programs listed, 50 and 2500 expected\n",
                     f.nbrepertoires, programmes);
        return 1;
    }
    std::printf("route %.1f\ndirect %.1f\nlistes %.1f\n", route, direct, listes);
    f.hide();
    return 0;
}
