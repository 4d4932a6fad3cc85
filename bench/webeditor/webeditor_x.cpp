// The web editor on a real X server: its page of 3 MB opened from the
// site's page list (read, loaded into the editing view through its work
// file, read back and tidied as the reference of unsaved changes) and
// saved (read back, tidied, written in Windows-1252), against
// `tidy -q -i -w 0` on the same file in the same run (the aim: at most
// twice tidy's time), and against the engine alone in a plain view of the
// editing view's size, scripts off, loading the file, making it editable
// and reading it back once, as a second peer.
// Run on an X server at 1920 x 1080, for instance:
//
//   Xvfb :77 -screen 0 1920x1080x24 & DISPLAY=:77 build/bin/bench_webeditor_x
//
// Prints the times (best of three) and the ratios ours / peer.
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
    const std::string cle = cp1252::lower(racine);
    f.Bur1_ItemClick(cle);
    bool enregistre = true;
    const double nous = banc::meilleur(3, [&] {
        f.fermerpage();
        f.Bur2_ItemClick(cle + "\\banc.html");
        enregistre = enregistre && f.fichierpage == "banc.html" && f.enregistrerpage();
    });
    const qint64 taille = QFileInfo(fichier).size();
    const QSize vue = f.DHTMLEdit1.widgetQt() ? f.DHTMLEdit1.widgetQt()->size() : QSize(1000, 800);
    f.decharger();
    if (!enregistre) {
        std::printf("the page was not opened and saved\n");
        return 1;
    }
    std::printf("%d cores; page: %zu bytes, saved: %lld bytes\neditor, open and save: %.1f ms\n",
                QThread::idealThreadCount(), html.size(), taille, nous);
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
    std::printf("tidy -q -i -w 0: %.1f ms\nratio ours / tidy: %.3f (aim: at most 2)\n", *eux, nous / *eux);
    return 0;
}
