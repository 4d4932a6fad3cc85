// The web editor on a real X server: its page of 3 MB opened from the
// site's page list (read, tidied as the reference of unsaved changes, and
// handed to the editing view, which draws it while the window answers)
// and saved at once (the page as opened, tidied, written in
// Windows-1252), against `tidy -q -i -w 0` on the same file in the same
// run (the aim: open and save in at most twice tidy's time), and against
// the engine alone in a plain view of the editing view's size, scripts
// off, loading the file, making it editable and reading it back once, as
// a second peer. Also told: when the editing view was drawn, read back
// and editable, counted from the open.
// Run on an X server at 1920 x 1080, for instance:
//
//   Xvfb :77 -screen 0 1920x1080x24 & DISPLAY=:77 build/bin/bench_webeditor_x
//
// Prints the times (the open and save of the best of three rounds) and
// the ratios ours / peer.
#include "bench/webeditor/pagebanc.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/web/attente.h"
#include "platform/ocx/web/moteurweb.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/web/frmdhtml.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

#include <cstdio>

using namespace Module1;

namespace
{

// The least an editor built on the engine does with the file: the engine
// alone, in a plain view of its own, loads it, makes it editable and gives
// its document back once; in milliseconds.
double chargementnu(const QString& fichier, const QSize& taille)
{
    QWidget fenetre;
    fenetre.resize(taille);
    auto* disposition = new QVBoxLayout(&fenetre);
    ocx::web::Page* vue = ocx::web::preparermoteur()->creerVue(&fenetre);
    vue->setScriptsPage(false);
    disposition->addWidget(vue->widget());
    fenetre.show();
    bool fini = false;
    qsizetype lu = 0;
    vue->surFin = [&](bool, const QUrl&) {
        vue->executer(QStringLiteral("document.designMode = 'on';"), {});
        vue->executer(QStringLiteral("document.documentElement.outerHTML"), [&](const QVariant& v) {
            lu = v.toString().size();
            fini = true;
        });
    };
    QElapsedTimer chrono;
    chrono.start();
    vue->charger(QUrl::fromLocalFile(fichier));
    while (!fini)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return lu > 0 ? double(chrono.nsecsElapsed()) / 1e6 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QTemporaryDir dossier;
    qputenv("XDG_DATA_HOME", dossier.path().toUtf8());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    tabtextes = textesfrancais();
    dossierdonnees = chemins::versWindows(dossier.path() + "/data");
    dossiertemporaire = chemins::versWindows(dossier.path() + "/Temp");
    fichiers::creerChemin(dossiertemporaire);
    const std::string racine = dossierdonnees + "\\vexo\\vexo3\\projet1\\common-ddn\\wwwroot\\htdocs";
    // A theme, under which the tree lists the main site.
    fichiers::creerChemin(racine + "\\theme");
    const QString fichier = chemins::versLocal(racine) + "/banc.html";
    const std::string html = banc::page3mo();
    if (!banc::ecrirepage(fichier, html))
        return 1;

    FrmDhtml& f = forms::instance<FrmDhtml>();
    f.sansquestion = true;
    f.dialogues.message = [](const std::string& m) { std::fprintf(stderr, "message: %s\n", m.c_str()); };
    f.osas1 = 0;
    f.srf = 2;
    f.show();
    // A loaded machine may take long to draw the page between two rounds.
    f.DHTMLEdit1.delai = 120000;
    const std::string cle = cp1252::lower(racine);
    f.Bur1_ItemClick(cle);
    bool enregistre = true;
    double ouverture = 1e18, enregistrement = 1e18, prete = 1e18;
    const auto vuedessinee = [&f] {
        return forms::waitUntil([&f] { return !f.DHTMLEdit1.busy(); }, 120000) ==
               forms::FinAttente::Condition;
    };
    for (int k = 0; k < 3 && enregistre; ++k) {
        // The blank page back once the last round's view is drawn: not timed.
        enregistre = vuedessinee();
        f.fermerpage();
        QElapsedTimer chrono;
        chrono.start();
        f.Bur2_ItemClick(cle + "\\banc.html");
        const double o = double(chrono.nsecsElapsed()) / 1e6;
        const qint64 avant = chrono.nsecsElapsed();
        enregistre = enregistre && f.fichierpage == "banc.html" && f.enregistrerpage();
        const double e = double(chrono.nsecsElapsed() - avant) / 1e6;
        if (o + e < ouverture + enregistrement) {
            ouverture = o;
            enregistrement = e;
        }
        enregistre = enregistre && vuedessinee();
        prete = std::min(prete, double(chrono.nsecsElapsed()) / 1e6);
    }
    const double nous = ouverture + enregistrement;
    const qint64 taille = QFileInfo(fichier).size();
    const QSize vue = f.DHTMLEdit1.widgetQt() ? f.DHTMLEdit1.widgetQt()->size() : QSize(1000, 800);
    f.decharger();
    if (!enregistre) {
        std::printf("the page was not opened and saved\n");
        return 1;
    }
    std::printf("%d cores; page: %zu bytes, saved: %lld bytes\n"
                "editor, open: %.1f ms, save: %.1f ms, open and save: %.1f ms\n"
                "editing view drawn and editable: %.1f ms after the open\n",
                QThread::idealThreadCount(), html.size(), taille, ouverture, enregistrement, nous, prete);
    const QString original = dossier.path() + "/page.html";
    if (!banc::ecrirepage(original, html))
        return 1;
    const double nu = banc::meilleur(3, [&] { chargementnu(original, vue); });
    std::printf("engine alone, load, edit mode and one read: %.1f ms\nratio ours / engine alone: %.3f\n", nu,
                nous / nu);
    const auto eux = banc::tempstidy(original, 3);
    if (!eux) {
        std::printf("tidy: not installed\n");
        return 0;
    }
    std::printf("tidy -q -i -w 0: %.1f ms\nratio ours (open and save) / tidy: %.3f (aim: at most 2)\n", *eux,
                nous / *eux);
    return 0;
}
