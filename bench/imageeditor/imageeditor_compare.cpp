// Times the image editor's work for compare.sh: "imageeditor_compare
// picture.jpg [runs]" prints one line per operation, "name seconds", the
// best of the runs: the JPEG opened in the editor window (read, the old
// picture kept for undo, buffer 1 made and painted on the canvas), buffer
// 1 stored as JPEG and as PNG, and one undo and one redo in the window
// (the picture given back and painted again).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/support/chrono.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/imageeditor/fichiersimage.h"
#include "tools/imageeditor/frmvoir.h"

namespace
{

// In seconds, as compare.sh reads them.
double meilleur(int runs, const std::function<void()>& travail)
{
    return banc::meilleur(runs, travail) / 1000;
}

std::string windows(const QString& local)
{
    return chemins::versWindows(QDir::current().absoluteFilePath(local));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: imageeditor_compare picture.jpg [runs]\n");
        return 2;
    }
    const std::string source = windows(QString::fromLocal8Bit(argv[1]));
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QTemporaryDir racine;
    Module1::tabtextes = Module1::textesfrancais();
    Module1::dossierdonnees = chemins::versWindows(racine.path() + "/data");
    Module1::dossiertemporaire = chemins::versWindows(racine.path() + "/Temp");
    fichiers::creerChemin(Module1::dossierdonnees);

    // The editor as the launcher opens it, asking nothing.
    Module1::Frmvoir& f = forms::instance<Module1::Frmvoir>();
    f.dialogues.choix = [](int16_t, const std::vector<std::string>&, const std::string&) {
        return int16_t(7);
    };
    f.dialogues.message = [](const std::string&) {};
    f.show();
    forms::doEvents();
    const double lecture = meilleur(runs, [&] {
        f.chargerimage(source);
        forms::doEvents();
    });
    if (f.largeurdib1() < 2) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage& dib1 = f.dib1.image();
    const double jpeg = meilleur(runs, [&] { Module1::ecrirejpeg(dib1, windows("sortie.jpg"), 0, 80); });
    const double png = meilleur(runs, [&] { Module1::stockerimage(dib1, windows("sortie.png"), 80); });
    // A whole-picture change (a sheet of the same size), then undo and redo.
    f.Text1.setText(std::to_string(f.largeurdib1()));
    f.Text2.setText(std::to_string(f.hauteurdib1()));
    f.modifiee = false;
    f.nouvellefeuille();
    const double annuler = meilleur(runs,
                                    [&] {
                                        f.annuler();
                                        forms::doEvents();
                                        f.refaire();
                                        forms::doEvents();
                                    }) /
                           2;
    std::printf("jpegload %.6f\njpegsave %.6f\npngsave %.6f\nundo %.6f\n", lecture, jpeg, png, annuler);
    f.modifiee = false;
    f.decharger();
    return 0;
}
