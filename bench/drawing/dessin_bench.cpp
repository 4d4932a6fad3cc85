// Times the drawing instructions, for compare.sh: "drawing_bench [runs]
// [maze.png [case]]" prints one line per case, "name seconds", the best of the
// runs (for a script case a second line, "name-cpu seconds", gives the
// processor time of the process over the same run). The script cases run in the run-time window (a block of
// an event, the window already open and its surface sized); the pixel effects run on 1920 x 1080 layers
// directly. With a file name, the 2000 x 2000 maze of the flood fill is also written there, for ImageMagick.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/syntaxe.h"
#include "script/gadgets/dessin/effetspixels.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/textes.h"

namespace
{

struct Cas {
    const char* nom;
    int largeur, hauteur;    // surface 3
    std::string bloc;        // script 20, block 1
    std::string preparation; // block 2, run before block 1 and not timed
};

// Every pixel of a 640 x 480 buffer read and written back plus one (the
// buffer bound first, as the peers make their picture or table untimed).
const std::string lie = "PICTUREBUFFER(A, 0, 3, r)\n";
const std::string pixels = "y = 1\n"
                           "LOOP(A, 480)\n"
                           "x = 1\n"
                           "LOOP(A, 640)\n"
                           "PICTUREBUFFER(H, 0, x, y, c)\n"
                           "PICTUREBUFFER(I, 0, x, y, c + 1)\n"
                           "x = x + 1\n"
                           "ENDLOOP(A)\n"
                           "y = y + 1\n"
                           "ENDLOOP(A)\n";

// Lines and circles at places spread by a multiplicative step. Every
// product stays a 32-bit whole number, which MOD takes (it hands back its
// divisor for a larger one): the peer draws the very same lines.
const std::string lignes = "i = 0\n"
                           "LOOP(A, 10000)\n"
                           "i = i + 1\n"
                           "DRAW(D, 3, MOD(i * 7919, 1920), MOD(i * 104729, 1080), MOD(i * 1789, 1920), "
                           "MOD(i * 823, 1080), MOD(i * 4999, 16777216))\n"
                           "ENDLOOP(A)\n";
const std::string cercles =
    "i = 0\n"
    "LOOP(A, 10000)\n"
    "i = i + 1\n"
    "DRAW(B, 3, 0, MOD(i * 7919, 1920), MOD(i * 104729, 1080), 20, MOD(i * 4999, 16777216))\n"
    "ENDLOOP(A)\n";
// The surface's pixels are made at its first drawing: one pixel drawn
// untimed first, as the peer makes its picture before its clock starts.
const std::string premierpixel = "DRAW(E, 3, 0, 0, 0, 16777215)\n";
const std::string remplissage = "DRAW(F, 3, 1, 1, 255, 0)\n";
const std::string fractale = "FRACTAL(A, 0, 1)\nFRACTAL(D, 1000)\nFRACTAL(F, 3, 1)\n";

// A maze of 1-pixel corridors on a 2-pixel grid, every corridor joined to
// the others (a spanning tree grown from the corner), in black and white.
QImage labyrinthe(int cote)
{
    QImage image(cote, cote, QImage::Format_RGB32);
    image.fill(Qt::black);
    const int cellules = cote / 2;
    std::vector<char> vu(std::size_t(cellules) * std::size_t(cellules), 0);
    std::vector<std::pair<int, int>> pile = {{0, 0}};
    vu[0] = 1;
    image.setPixel(1, 1, qRgb(255, 255, 255));
    uint32_t graine = 12345;
    while (!pile.empty()) {
        const auto [cx, cy] = pile.back();
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        int choix[4], n = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + dx[d], ny = cy + dy[d];
            if (nx >= 0 && ny >= 0 && nx < cellules - 1 && ny < cellules - 1 &&
                !vu[std::size_t(ny) * std::size_t(cellules) + std::size_t(nx)])
                choix[n++] = d;
        }
        if (n == 0) {
            pile.pop_back();
            continue;
        }
        graine = graine * 1103515245u + 12345u;
        const int d = choix[(graine >> 16) % unsigned(n)];
        const int nx = cx + dx[d], ny = cy + dy[d];
        vu[std::size_t(ny) * std::size_t(cellules) + std::size_t(nx)] = 1;
        image.setPixel(2 * cx + 1 + dx[d], 2 * cy + 1 + dy[d], qRgb(255, 255, 255));
        image.setPixel(2 * nx + 1, 2 * ny + 1, qRgb(255, 255, 255));
        pile.push_back({nx, ny});
    }
    return image;
}

// The run's wall time and the processor time of the whole process (what
// Lua's os.clock measures on its side), in seconds.
struct Temps {
    double mur, processeur;
};

Temps mesurerscript(const Cas& c, const QImage& fond)
{
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    Vexo::textesource = "WINDOW(A, 640, 480)\n";
    Vexo::compiler(10, 0);
    Vexo::textesource =
        "SUBROUTINE(1)\n" + c.bloc + "ENDSUB(A)\nSUBROUTINE(2)\n" + c.preparation + "ENDSUB(A)\n";
    Vexo::compiler(20, 0);
    if (Vexo::etatexec != 0) {
        std::fprintf(stderr, "%s: compile error %d\n", c.nom, Vexo::etatexec);
        std::exit(1);
    }
    Vexo::ouvrirprogramme(nullptr, 1);
    forms::doEvents();
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    if (!f) {
        std::fprintf(stderr, "%s: no window\n", c.nom);
        std::exit(1);
    }
    forms::PictureBox& s = f->OPicture[3];
    s.move(0, 0, float(c.largeur), float(c.hauteur));
    s.setVisible(true);
    if (!fond.isNull())
        s.setPicture(fond);
    forms::doEvents();
    if (!c.preparation.empty()) {
        f->lancerevenement(20, 2);
        forms::doEvents();
    }
    QElapsedTimer chrono;
    chrono.start();
    const std::clock_t debut = std::clock();
    f->lancerevenement(20, 1);
    forms::doEvents();
    const Temps t = {double(chrono.nsecsElapsed()) / 1e9, double(std::clock() - debut) / CLOCKS_PER_SEC};
    if (Vexo::fenetrechargee())
        f->term_Click();
    forms::doEvents();
    return t;
}

template <class F> double meilleur(int essais, F&& f)
{
    double m = 1e9;
    for (int i = 0; i < essais; ++i)
        m = std::min(m, f());
    return m;
}

void effets(int essais)
{
    using namespace Vexo::pixels;
    const std::size_t n = 1920 * 1080;
    std::vector<uint8_t> b(n * 4), w(n * 4), t(n * 4);
    for (std::size_t i = 0; i < n * 4; ++i) {
        b[i] = uint8_t(i * 7), w[i] = uint8_t(i * 13 + 5), t[i] = uint8_t(i * 3 + 1);
    }
    const Calques c = {b.data(), w.data(), t.data(), n};
    auto chrono = [](auto&& travail) {
        const auto debut = std::chrono::steady_clock::now();
        travail();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    };
    std::printf("effect-K9 %.6f\n", meilleur(essais, [&] { return chrono([&] { appliquereffet(9, c); }); }));
    std::printf("effect-Lposterise %.6f\n",
                meilleur(essais, [&] { return chrono([&] { filtrercanaux(b.data(), n, 0, 3, 4); }); }));
    std::printf("effect-P1 %.6f\n", meilleur(essais, [&] {
                    return chrono([&] { copiercle(trioeffet(1, c), n, 0x010203, 0x040506); });
                }));
    std::printf("effect-U4 %.6f\n", meilleur(essais, [&] {
                    return chrono([&] { copiercle(trioeffet(effetclepourtransparence(4), c), n, 255, 255); });
                }));
}

} // namespace

int main(int argc, char** argv)
{
    const int essais = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    Module1::tabtextes = Module1::textesfrancais();
    Vexo::installertout();
    Vexo::initsyntaxe();
    // A third argument keeps only the cases whose name holds it.
    const std::string filtre = argc > 3 ? argv[3] : "";
    auto garde = [&](const char* nom) { return std::string(nom).find(filtre) != std::string::npos; };
    const QImage maze = garde("floodfill-maze") ? labyrinthe(2000) : QImage();
    if (argc > 2 && !maze.isNull())
        maze.save(QString::fromLocal8Bit(argv[2]));
    if (garde("effect"))
        effets(essais);
    const Cas cas[] = {{"pixels-640x480", 640, 480, pixels, lie},
                       {"lines-10000", 1920, 1080, lignes, premierpixel},
                       {"circles-10000", 1920, 1080, cercles, premierpixel},
                       {"floodfill-maze", 2000, 2000, remplissage, ""},
                       {"mandelbrot-800x600", 800, 600, fractale, ""}};
    for (const Cas& c : cas) {
        if (!garde(c.nom))
            continue;
        const QImage fond = std::string(c.nom) == "floodfill-maze" ? maze : QImage();
        Temps m = {1e9, 1e9};
        for (int i = 0; i < essais; ++i) {
            const Temps t = mesurerscript(c, fond);
            m = {std::min(m.mur, t.mur), std::min(m.processeur, t.processeur)};
        }
        std::printf("%s %.6f\n%s-cpu %.6f\n", c.nom, m.mur, c.nom, m.processeur);
        std::fflush(stdout);
    }
    return 0;
}
