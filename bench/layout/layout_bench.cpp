// The page layout timed. PAO X saves a layout of 10,000 elements and loads
// it back; Python 3 writes the same lines and reads them back, cutting each
// at "|" and reading its numbers (its own start-up left out). PAO V draws a
// page of 255 framed, texted elements in mode 3 on a 1920 x 1080 surface.
// Best of three each. Usage: layout_bench [elements]
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/syntaxe.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/window/fenetrepao.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"

namespace
{

// Page slots form a grid of 15 columns by 17 rows, which is 255 cells, so one page fills without
// overlap: cells are 126 x 62 apart and elements 120 x 58. For i = 254 the column is 14 and the
// row 16, giving left 1768 and top 996, so the element ends at 1888 x 1054, inside the 1920 x 1080
// surface.
Vexo2::ElementPao element(int i, int page)
{
    Vexo2::ElementPao e;
    // The slot restarts at 1 on each page: i = 254 on page 1 gives "1:255", i = 255 on page 2
    // gives "2:1".
    e.cle = std::to_string(page) + ":" + std::to_string(i % 255 + 1);
    e.nompage = "Page " + std::to_string(page);
    e.nomelement = "Bloc " + std::to_string(i);
    e.typebordure = 1;
    e.epaisseurbordure = 2;
    e.couleurbordure = 255;
    e.couleurfond = 0xF0F0F0 - i;
    e.gauche = (i % 15) * 126 + 4;
    e.haut = (i / 15 % 17) * 62 + 4;
    e.largeur = 120;
    e.hauteur = 58;
    e.visible = e.modifiable = 1;
    e.police = "Arial";
    e.taillepolice = 8;
    e.aligntexte = 3;
    e.largeurcolonne = 104;
    // The text must hold no "|" and no line break, since the Python side cuts the saved file at
    // both.
    e.textebloc = "Un bloc de texte justifie sur plusieurs lignes, numero " + std::to_string(i);
    return e;
}

// Each call of f returns its own seconds, so whatever f does before starting its clock or after
// reading it stays out of the result.
template <class F> double meilleur(F&& f)
{
    double m = 1e9;
    for (int i = 0; i < 3; ++i)
        m = std::min(m, f());
    return m;
}

// The source goes through a global that the compiler reads, so it is set first. A compile error
// ends the whole run with exit code 1.
void compiler(const std::string& source, int16_t script)
{
    Vexo::textesource = source;
    Vexo::compiler(script, 0);
    if (Vexo::etatexec != 0) {
        std::fprintf(stderr, "compile error %d\n", Vexo::etatexec);
        std::exit(1);
    }
}

double fichierpao(int nombre, const QString& dossier)
{
    const std::string chemin = chemins::versWindows(dossier + "/mise.pao");
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    compiler("PAO(X, 0, " + chemin + ", r)\nPAO(X, 1, " + chemin + ", s)\n", 10);
    Vexo2::ListePao mise;
    // Pages hold 255 elements: with 10,000 of them the last, i = 9999, lands on page 40 with key
    // "40:55".
    for (int i = 0; i < nombre; ++i)
        mise.push_back(element(i, i / 255 + 1));
    return meilleur([&] {
        // The list is put back before the clock starts and compared after it is read, so neither
        // costs time in the result.
        Vexo2::elementspao = mise;
        QElapsedTimer chrono;
        chrono.start();
        Vexo::executer(10, 1);
        const double s = double(chrono.nsecsElapsed()) / 1e9;
        if (Vexo2::elementspao != mise) {
            std::fprintf(stderr, "the layout did not come back whole\n");
            std::exit(1);
        }
        return s;
    });
}

// Python writes the same lines and reads them back; it prints its own time.
double python(const QString& dossier)
{
    // The slice [1:-1] drops the leading count line and the empty piece after the last line end.
    // Fields 3 to 31 become integers, an empty one counting as 0; the others stay bytes.
    const char* script = R"(import sys, time
src, dst = sys.argv[1], sys.argv[2]
with open(src, 'rb') as f:
    data = f.read()
lines = data.split(b'\r\n')[1:-1]
best = 1e9
for _ in range(3):
    t = time.perf_counter()
    with open(dst, 'wb') as f:
        f.write(str(len(lines)).encode() + b'\r\n')
        for l in lines:
            f.write(l + b'\r\n')
    with open(dst, 'rb') as f:
        rows = f.read().split(b'\r\n')
    n = int(rows[0])
    elements = []
    for l in rows[1:n + 1]:
        p = l.split(b'|')
        elements.append(p[:3] + [int(x) if x else 0 for x in p[3:32]] + p[32:])
    best = min(best, time.perf_counter() - t)
print(best)
)";
    QProcess p;
    p.start("python3", {"-c", script, dossier + "/mise.pao", dossier + "/python.pao"});
    // Two minutes are allowed; a failure returns -1, which main takes as "no ratio".
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "python3: %s\n", p.readAllStandardError().constData());
        return -1;
    }
    return p.readAllStandardOutput().trimmed().toDouble();
}

double dessin()
{
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    compiler("WINDOW(A, 640, 480)\n", 10);
    // Script 20 holds the subroutine that the timed call launches; script 10 only opens the
    // window.
    compiler("SUBROUTINE(1)\nPAO(V, 3, 1, 3, r)\nENDSUB(A)\n", 20);
    Vexo::ouvrirprogramme(nullptr, 1);
    forms::doEvents();
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    if (!f) {
        std::fprintf(stderr, "no window\n");
        std::exit(1);
    }
    forms::PictureBox& s = f->OPicture[3];
    s.move(0, 0, 1920, 1080);
    s.setVisible(true);
    Vexo2::ListePao page;
    for (int i = 0; i < 255; ++i)
        page.push_back(element(i, 1));
    // Pending events are drained before the clock starts, so the time covers the event call alone.
    const double t = meilleur([&] {
        Vexo2::elementspao = page;
        forms::doEvents();
        QElapsedTimer chrono;
        chrono.start();
        f->lancerevenement(20, 1);
        return double(chrono.nsecsElapsed()) / 1e9;
    });
    // The window is asked for again, since f may be used only while one is still loaded.
    if (Vexo::fenetrechargee())
        f->term_Click();
    forms::doEvents();
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number reads as 0 and is raised to 1.
    const int nombre = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    // Qt reads this when the application is built, so it must come first; it keeps the surface at
    // its plain pixel size.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QTemporaryDir dossier;
    Module1::dossiertemporaire = chemins::versWindows(dossier.path());
    Module1::tabtextes = Module1::textesfrancais();
    Vexo::installergadgets();
    Vexo::installerpaofenetre();
    Vexo::initsyntaxe();
    const double x = fichierpao(nombre, dossier.path());
    // This reads the mise.pao that fichierpao leaves in the folder, so the two calls cannot be
    // swapped.
    const double py = python(dossier.path());
    std::printf("pao-x-save-load-%d %.6f\n", nombre, x);
    std::printf("python3-write-read-%d %.6f\n", nombre, py);
    if (py > 0)
        std::printf("ratio %.2f (target: at most 2)\n", x / py);
    const double v = dessin();
    std::printf("pao-v-255-mode3-1920x1080 %.6f (target: under 0.050)\n", v);
    return 0;
}
