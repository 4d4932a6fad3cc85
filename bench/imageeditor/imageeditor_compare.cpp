// Times the image editor's work for compare.sh: "imageeditor_compare
// picture.jpg [runs]" prints one line per operation, "name seconds", the
// best of the runs: the JPEG opened in the editor window (read, the old
// picture kept for undo, buffer 1 made and painted on the canvas), buffer
// 1 stored as JPEG and as PNG, and one undo and one redo in the window
// (the picture given back and painted again); then the drawing commands,
// each from the menu's click to the picture shown: the mirror, the quarter
// turn, the bilinear resize to 2000 x 1500, the crop to 2000 x 1500, the
// colour replacement, the "Flou" effect and the gradient on the whole
// picture, the fill of a white sheet; and one free-line move, drawn and
// shown, on a 640 x 480 and on the 4000 x 3000 sheet.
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
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/imageeditor/fichiersimage.h"
#include "tools/imageeditor/frmvoir.h"

namespace
{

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
    preparerbanc(racine.path());
    Module1::Frmvoir& f = editeurbanc();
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

    // The drawing commands on the picture read.
    f.chargerimage(source);
    forms::doEvents();
    auto menu = [&](const std::string& cle) {
        for (int b = 1; const ocx::Toolbar::Bouton* bouton = f.Toolbar2.button(b); ++b)
            for (std::size_t e = 0; e < bouton->menu.size(); ++e)
                if (bouton->menu[e].cle == cle)
                    f.Toolbar2_ButtonMenuClick(b, int(e) + 1);
        forms::doEvents();
    };
    // A command that changes the size, timed alone: undo puts the picture
    // back between the runs.
    auto taille = [&](const std::function<void()>& commande, int fois) {
        double m = 1e18;
        for (int k = 0; k < fois; ++k) {
            m = std::min(m, banc::meilleur(1, commande) / 1000);
            f.annuler();
            forms::doEvents();
        }
        return m;
    };
    const double miroir = meilleur(runs, [&] { menu("miroir horizontal"); });
    const double pivoter = taille([&] { menu("pivoter a gauche"); }, runs);
    f.Text1.setText("2000");
    f.Text2.setText("1500");
    const double redimension = taille([&] { menu("dimentions"); }, runs);
    // The crop takes about a millisecond: ten times the runs.
    const double extraction = taille(
        [&] {
            f.cadre = Module1::Cadre{100, 100, 2000, 1500, true};
            menu("extraire");
        },
        10 * runs);
    const double remplacement = meilleur(runs, [&] { menu("remplacer"); });
    const double flou = meilleur(runs, [&] {
        menu("kblur");
        f.Picimage_MouseDown(2, 10, 10);
        f.Picimage_MouseUp(2, 10, 10);
        forms::doEvents();
    });
    f.dialogues.deuxcouleurs = [](int32_t&, int32_t&) { return true; };
    // Horizontal, every pixel.
    int question = 0;
    f.dialogues.choix = [&](int16_t, const std::vector<std::string>&, const std::string&) {
        return int16_t(++question % 2 ? 6 : 8);
    };
    menu("d\xE9grade");
    const double degrade = meilleur(runs, [&] {
        f.Picimage_MouseDown(2, 10, 10);
        forms::doEvents();
    });
    f.dialogues.choix = [](int16_t, const std::vector<std::string>&, const std::string&) {
        return int16_t(7);
    };
    // The fill of a white 4000 x 3000 sheet, black and white in turn.
    auto feuille = [&](int l, int h) {
        f.Text1.setText(std::to_string(l));
        f.Text2.setText(std::to_string(h));
        menu("effacefeuille");
    };
    feuille(4000, 3000);
    menu("remplir");
    int tour = 0;
    const double remplissage = meilleur(runs, [&] {
        f.Picimage_MouseDown(++tour % 2 ? 1 : 2, 5, 5);
        forms::doEvents();
    });
    // One free-line move, by the size of the picture: a stroke of short
    // moves, each drawn and its picture shown (the events handled) as a
    // mouse move is.
    auto traits = [&](int l, int h) {
        feuille(l, h);
        menu("tracer");
        f.Picimage_MouseDown(1, 10, 10);
        forms::doEvents();
        const int n = 400;
        const double ms = banc::meilleur(runs, [&] {
            for (int i = 0; i < n; ++i) {
                f.Picimage_MouseMoveOutil(1, float(10 + i % 300), float(10 + (i * 7) % 300));
                forms::doEvents();
            }
        });
        f.Picimage_MouseUp(1, 10, 10);
        return ms / 1000 / n;
    };
    const double trait4000 = traits(4000, 3000), trait640 = traits(640, 480);
    std::printf("mirror %.6f\nturn %.6f\nresize %.6f\ncrop %.6f\nreplace %.6f\nblur %.6f\ngradient %.6f\n"
                "fill %.6f\nmove640 %.9f\nmove4000 %.9f\n",
                miroir, pivoter, redimension, extraction, remplacement, flou, degrade, remplissage, trait640,
                trait4000);
    f.modifiee = false;
    f.decharger();
    return 0;
}
