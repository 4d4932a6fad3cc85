// Times the everyday work of the project archive page, the book reader and
// the documentation viewer that no other benchmark times, for compare.sh:
// "outils5_compare folder [runs]" works on what compare.sh made in the
// folder and prints one line per operation, "name seconds", the best of the
// runs (what a run changes is put back between runs, without the clock):
//   restore     projet.tarvo restored over the project folder projet/ as
//               a level-A restore of the project archive page does it (the
//               tree replaced whole, the old one to the trash);
//   restorenew  projet.tarvo restored as a new folder (a level-B restore);
//   bookopen    the reader opened on livre/ (10 categories of 100 pages),
//               its pages listed and its bookmarked page (the 1 MB page
//               grande.rtf) shown as the reader shows every page;
//   bookpage    from the open book, a click on the 1 MB page;
//   doctopic    the documentation viewer open, a click on its 1 MB topic;
//   sitepage    the site browser opened on site/index.html (a site's
//               index of 3 MB: links to its 20,000 pages, its programs
//               published beside it), until its page menu shows (to the
//               millisecond, while the engine may still be loading the
//               page).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/web/webbrowser.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/backup/operations.h"
#include "tools/books/frmlecebook.h"
#include "tools/books/positionlecture.h"
#include "tools/docviewer/frmdoc.h"
#include "tools/docviewer/frmsit1.h"

namespace
{

// The best of the runs in seconds, each after `preparer` (not timed).
double meilleur(int runs, const std::function<void()>& preparer, const std::function<void()>& travail)
{
    double m = 1e30;
    for (int k = 0; k < runs; ++k) {
        preparer();
        QElapsedTimer t;
        t.start();
        travail();
        m = std::min(m, double(t.nsecsElapsed()) / 1e9);
    }
    return m;
}

void echouer(const char* quoi)
{
    std::fprintf(stderr, "outils5_compare: %s\n", quoi);
    std::exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: outils5_compare folder [runs]\n");
        return 2;
    }
    using namespace Module1;
    const QString ici = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    tabtextes = textesfrancais();
    dossierdonnees = chemins::versWindows(ici + "/data");
    dossierracine = chemins::versWindows(ici + "/Root");
    dossiertemporaire = chemins::versWindows(ici + "/Temp");
    fichiers::creerChemin(dossierdonnees + "\\conf");
    fichiers::creerChemin(dossiertemporaire);
    auto windows = [&](const QString& relatif) { return chemins::versWindows(ici + "/" + relatif); };

    // The project archive, made once as the project page makes it.
    const std::string archive = windows("projet.tarvo");
    if (!archiverdossier(windows("source"), archive, true).ok())
        echouer("the project archive could not be made");
    {
        const double t = meilleur(
            runs,
            [&] {
                QDir(ici + "/projet").removeRecursively();
                QDir(ici + "/xdg/Trash").removeRecursively();
                if (!archiverdossier(windows("source"), windows("ancien.tarvo"), true).ok() ||
                    !restaurernouveau(windows("ancien.tarvo"), windows("projet")).ok())
                    echouer("the old project could not be made");
            },
            [&] {
                if (!restaurerdossier(archive, windows("projet")).ok())
                    echouer("restore failed");
            });
        std::printf("restore %.6f\n", t);
    }
    {
        const double t = meilleur(
            runs, [&] { QDir(ici + "/nouveau").removeRecursively(); },
            [&] {
                if (!restaurernouveau(archive, windows("nouveau")).ok())
                    echouer("new folder restore failed");
            });
        std::printf("restorenew %.6f\n", t);
    }
    std::fflush(stdout);

    {
        // The reader opens the book named by `chemi` at its bookmark.
        Frmlecebook& f = forms::instance<Frmlecebook>();
        f.texte = [](int) {};
        const std::string livre = windows("Root/COMMON/data/rtfbook/romans/hugo/les mis\xC3\xA9rables");
        double ouverture = 1e30, page = 1e30;
        const std::string cle = "PARTIE 10:PAGE 100";
        const tools::livres::PositionLecture marque{
            .cheminpage = livre + "\\partie 10\\page 100.rtf", .categorie = 10, .page = 100, .cle = cle};
        for (int k = 0; k < runs; ++k) {
            if (!tools::livres::ecrireposition(livre, marque))
                echouer("no position file");
            f.chemi = livre;
            QElapsedTimer t;
            // Once the window shows its bookmarked page (polled), another
            // page is clicked, then the large one, and the reader closed.
            std::function<void()> quandouvert = [&] {
                if (!f.isLoaded() || !f.visible() || f.Textdoc.text().size() < 500000) {
                    if (t.elapsed() > 60000)
                        echouer("the bookmarked page did not show");
                    QTimer::singleShot(1, quandouvert);
                    return;
                }
                ouverture = std::min(ouverture, double(t.nsecsElapsed()) / 1e9);
                for (const auto& [categorie, numero] : {std::pair{1, 1}, std::pair{10, 100}}) {
                    auto barre = f.Docmenu.Bars().item(double(categorie)).valeur;
                    auto item = barre ? barre->Items().valeur->item(double(numero)).valeur : std::nullopt;
                    if (!item)
                        echouer("the book's page is not listed");
                    QElapsedTimer c;
                    c.start();
                    f.Docmenu_ItemClick(*item);
                    if (categorie == 10)
                        page = std::min(page, double(c.nsecsElapsed()) / 1e9);
                }
                if (f.Textdoc.text().size() < 500000)
                    echouer("the large page did not show");
                f.FlatBtn5_Click(4);
            };
            QTimer::singleShot(0, quandouvert);
            t.start();
            f.show(forms::Modal);
        }
        std::printf("bookopen %.6f\nbookpage %.6f\n", ouverture, page);
    }
    std::fflush(stdout);

    {
        docviewer::Frmdoc& f = forms::instance<docviewer::Frmdoc>();
        f.message = [](int) {};
        f.avertir = [](const std::string&) {};
        f.ensemble = "Guide";
        f.show();
        forms::doEvents();
        const double t = meilleur(
            runs,
            [&] {
                auto barre = f.Docaide.Bars().item(std::string("CHAPITRE")).valeur;
                auto petit =
                    barre ? barre->Items().valeur->item(std::string("CHAPITRE:PETIT")).valeur : std::nullopt;
                if (!petit)
                    echouer("the small topic is not listed");
                f.Docaide_ItemClick(petit);
                forms::doEvents();
            },
            [&] {
                auto barre = f.Docaide.Bars().item(std::string("CHAPITRE")).valeur;
                f.Docaide_ItemClick(barre->Items().valeur->item(std::string("CHAPITRE:GRAND")).valeur);
                forms::doEvents();
            });
        if (f.Textaide.text().size() < 500000)
            echouer("the large topic did not show");
        std::printf("doctopic %.6f\n", t);
        f.fermer();
    }
    std::fflush(stdout);

    {
        // The site browser opened on the site's start page, until the page
        // check has read it and shown its menu (the engine's own drawing of
        // the page is not waited for).
        docviewer::Frmsit1& f = forms::instance<docviewer::Frmsit1>();
        f.message = [](int) {};
        const int delai = ocx::WebBrowser::delaiattente;
        ocx::WebBrowser::delaiattente = -1;
        double t = 1e30;
        for (int k = 0; k < runs; ++k) {
            f.nvtp = 0;
            f.lg = 16470;
            f.ht = 10335;
            f.adresse = QUrl::fromLocalFile(ici + "/site/index.html").toString().toStdString();
            QElapsedTimer c;
            // The menu looked at every millisecond, within the browser's own
            // waits too: the time is the one at which it first shows.
            double montre = -1;
            QTimer regard;
            QObject::connect(&regard, &QTimer::timeout, [&] {
                if (montre < 0 && f.isLoaded() && f.MMenub1.visible())
                    montre = double(c.nsecsElapsed()) / 1e9;
            });
            c.start();
            regard.start(1);
            if (!f.load())
                echouer("the site browser did not open");
            f.show();
            if (forms::waitUntil([&] { return f.MMenub1.visible(); }, 60000) != forms::FinAttente::Condition)
                echouer("the page menu did not show");
            if (montre < 0)
                montre = double(c.nsecsElapsed()) / 1e9;
            regard.stop();
            t = std::min(t, montre);
            f.unload();
            forms::doEvents();
        }
        ocx::WebBrowser::delaiattente = delai;
        std::printf("sitepage %.6f\n", t);
    }
    return 0;
}
