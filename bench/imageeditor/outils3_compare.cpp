// Times the image editor's everyday work that compare.sh leaves out, for
// outils3_compare.sh: "outils3_compare folder [runs]" reads photo.png,
// photo.bmp and photo.gif from the folder and prints one line per
// operation, "name seconds", the best of the runs: each picture opened in
// the editor window (read, the old picture kept for undo, buffer 1 made
// and painted on the canvas), the picture stored as BMP and as GIF, then
// tool-menu effects on the whole picture (the right button), each from the
// menu's click to the picture shown: brightness, contrast, negative, grey,
// saturation and sharpen.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/imageeditor/banc_editeur.h"
#include "bench/support/chrono.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "tools/imageeditor/fichiersimage.h"
#include "tools/imageeditor/frmvoir.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: outils3_compare folder [runs]\n");
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    auto windows = [&](const char* nom) { return chemins::versWindows(dossier.absoluteFilePath(nom)); };
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QTemporaryDir racine;
    preparerbanc(racine.path());
    Module1::Frmvoir& f = editeurbanc();
    for (const char* nom : {"png", "bmp", "gif"}) {
        const std::string source = windows((std::string("photo.") + nom).c_str());
        const double lecture = meilleur(runs, [&] {
            f.chargerimage(source);
            forms::doEvents();
        });
        if (f.largeurdib1() < 2) {
            std::fprintf(stderr, "cannot read %s\n", source.c_str());
            return 1;
        }
        std::printf("%sload %.6f\n", nom, lecture);
    }

    f.chargerimage(windows("photo.png"));
    forms::doEvents();
    const QImage& dib1 = f.dib1.image();
    const std::string bmp = chemins::versWindows(racine.filePath("sortie.bmp"));
    const std::string gif = chemins::versWindows(racine.filePath("sortie.gif"));
    std::printf("bmpsave %.6f\n", meilleur(runs, [&] { Module1::stockerimage(dib1, bmp, 80); }));
    std::printf("gifsave %.6f\n", meilleur(runs, [&] { Module1::stockerimage(dib1, gif, 80); }));

    auto menu = [&](const std::string& cle) {
        for (int b = 1; const ocx::Toolbar::Bouton* bouton = f.Toolbar2.button(b); ++b)
            for (std::size_t e = 0; e < bouton->menu.size(); ++e)
                if (bouton->menu[e].cle == cle)
                    f.Toolbar2_ButtonMenuClick(b, int(e) + 1);
        forms::doEvents();
    };
    static const struct {
        const char* nom;
        const char* cle;
    } effets[] = {{"bright", "adbright"}, {"contrast", "incontrast"},     {"negative", "negat1"},
                  {"grey", "noirblanc"},  {"saturation", "insaturation"}, {"sharpen", "sharpen"}};
    for (const auto& e : effets) {
        // Each effect on the picture as read, undo putting it back.
        f.chargerimage(windows("photo.png"));
        forms::doEvents();
        const double t = meilleur(runs, [&] {
            menu(e.cle);
            f.Picimage_MouseDown(2, 10, 10);
            f.Picimage_MouseUp(2, 10, 10);
            forms::doEvents();
        });
        std::printf("%s %.6f\n", e.nom, t);
    }
    f.modifiee = false;
    f.decharger();
    return 0;
}
