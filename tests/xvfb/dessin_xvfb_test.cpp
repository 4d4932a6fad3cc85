// Drawing programs in the run-time window on a real X server: what the
// screen shows agrees with what the programs read back, and a long fractal
// rendering stops at Escape.
#include "tests/xvfb/programme_x.h"

namespace
{

using xvfb::Programme;

// Figures, text, gradients and a path-gradient ellipse on the sheet, the
// colours read back with DRAW P; a click on label 1 renders a Mandelbrot set
// into buffer 0 (bound to the sheet) with the progress bar, then writes it
// back.
const char* const vitrine = R"(WINDOW(A, 900, 700)
WINDOW(D,Dessin)
DRAW(A, 25, 1, 20, 20, 120, 80, 255)
DRAW(B, 25, 1, 220, 60, 40, 16711680)
DRAW(I, 25, 300, 100, a, b)
DRAW(K, 1, 25, 320, 20, 420, 100, 420, 60, 320, 60)
DRAW(H, 25, 450, 20, 560, 100, 30, 30)
DRAW(A, 25, 1, 600, 20, 100, 80, 0)
DRAW(F, 25, 650, 60, 32768, 5)
DRAW(G, 25, 0, 20, 130, 140, 230, 8388736)
WRITETEXT(C, 25,Arial)
WRITETEXT(D, 25, 10)
WRITETEXT(M, 25,Le dessin se pose sur la feuille avec une boite et un cercle puis un arc et une boite arrondie et des hachures, 260, n)
WRITETEXT(O, 0, l0$)
WRITETEXT(O, 1, l1$)
WRITETEXT(O, 2, l2$)
WRITETEXT(Q, 25,l0$, 260, j0$)
WRITETEXT(Q, 25,l1$, 260, j1$)
WRITETEXT(A, 25, 200, 130, 0, 0, 0,j0$)
WRITETEXT(A, 25, 200, 150, 0, 0, 0,j1$)
WRITETEXT(A, 25, 200, 170, 0, 0, 0,l2$)
WRITETEXT(B, 25, 20, 260, 16777215, 128, 2,Contour)
GDIPLUS(P, 25, 16777215, 255, 520, 130, 220, 130, 630, 195, 0)
GDIPLUS(C, 25, 0, 0, 3, 4, 2, 1, 2, 500, 300, 850, 300)
GDIPLUS(B, 25, 16711680, 0, 3, 2, 4, 500, 340, 850, 340)
GDIPLUS(O, 25, 255, 16711680, 500, 360, 0,Arial, 28,Texte lisse)
DRAW(P, 25, 20, 50, boite)
DRAW(P, 25, 180, 60, cercle)
DRAW(P, 25, 630, 195, centre)
COLORGRADIENT(D, 4, 0, 0, 16777215)
COLORGRADIENT(I, 25, 4, 0, 20, 420, 256, 30)
COLORGRADIENT(A, 25, 0, 300, 420, 180, 30, 16711680, 255)
LABEL(A, 0, 1, 700, 620, 120, 24, Arial, 10,Fractale, 2, 1, 1, 14737632, 0, 20, 1)
)";

const char* const mandelbrot = R"(SUBROUTINE(1)
PICTUREBUFFER(A, 0, 25, r)
FRACTAL(A, 0, 1)
FRACTAL(B, 1, -2.2, -1.3, 1.0, 1.3)
FRACTAL(D, 5000)
FRACTAL(E, 12)
FRACTAL(J, 20, 660, 860, 18, 1, 1, 0, 16777215, 33023)
FRACTAL(F, 25, 1)
PICTUREBUFFER(E)
DRAW(E, 25, 0, 0, 1, 0)
fini = 1
ENDSUB(A)
)";

// The screen rectangle of the window titled `titre`.
QRect rectanglefenetre(const char* titre)
{
    QRect r;
    xvfb::attendre([&] {
        const unsigned long w = xvfb::fenetreNommee(titre);
        r = w ? xvfb::geometrieX(w) : QRect();
        return !r.isEmpty();
    });
    return r;
}

int compterpixels(const QImage& image, QRgb couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFFu) == (couleur & 0xFFFFFFu);
    return n;
}

// Orange-ish pixels: the progress bar's, shaded by the style.
int orange(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) > 70 && qGreen(p) < 200 && qGreen(p) - qBlue(p) > 50;
        }
    return n;
}

TEST_F(Programme, DrawingsShowWhatTheProgramReadsBack)
{
    lancer({vitrine, mandelbrot});
    const QJsonObject e = attendrefenetre();
    EXPECT_EQ(var(e, "boite"), 255);
    EXPECT_EQ(var(e, "cercle"), 16711680);
    EXPECT_EQ(var(e, "centre"), 16777215);
    const QRect r = rectanglefenetre("Dessin");
    ASSERT_FALSE(r.isEmpty());
    // The figures once drawn, then the label starts the fractal.
    const QImage figures = xvfb::capturerQuand(r, [](const QImage& i) {
        return compterpixels(i, qRgb(255, 0, 0)) > 300 && compterpixels(i, qRgb(0, 0, 255)) > 400 &&
               compterpixels(i, qRgb(0, 128, 0)) > 500 && compterpixels(i, qRgb(128, 0, 128)) > 20;
    });
    xvfb::garder(figures, "dessin-figures");
    EXPECT_GT(compterpixels(figures, qRgb(255, 0, 0)), 300);  // the box and the gradients
    EXPECT_GT(compterpixels(figures, qRgb(0, 0, 255)), 400);  // circle, rounded box, arrow line
    EXPECT_GT(compterpixels(figures, qRgb(0, 128, 0)), 500);  // the hatches
    EXPECT_GT(compterpixels(figures, qRgb(128, 0, 128)), 20); // the quarter curve
    // The Mandelbrot set, with the bar (orange) growing while it is drawn.
    xvfb::cliquer(centre(e, "LABEL", 1));
    QImage encours;
    ASSERT_TRUE(xvfb::attendre(
        [&] {
            encours = xvfb::capturer(r);
            return orange(encours) > 0;
        },
        60000));
    xvfb::garder(encours, "dessin-fractale-en-cours");
    ASSERT_TRUE(attendrevar("fini", 1, 120000));
    const QImage fractale = xvfb::capturer(r);
    xvfb::garder(fractale, "dessin-fractale");
    EXPECT_LT(orange(encours), orange(fractale));
    EXPECT_LT(compterpixels(fractale, qRgb(255, 0, 0)), 50); // the figures are covered
    xvfb::touche("Escape");
    EXPECT_EQ(fin()["status"].toInt(), 0);
}

// A rectangle filled in buffer 0, posterised and written back shows on the
// screen in the colour H reads.
TEST_F(Programme, PixelBufferWrittenBackShowsItsColours)
{
    lancer({"WINDOW(A, 600, 400)\nWINDOW(D,Tampon)\nPICTUREBUFFER(A, 0, 25, r)\n"
            "PICTUREBUFFER(R, 0, 40, 40, 199, 99, 3368601)\nPICTUREBUFFER(L, 0, 0, 3, 10)\nPICTUREBUFFER(E)\n"
            "DRAW(E, 25, 0, 0, 1, 0)\nPICTUREBUFFER(H, 0, 100, 100, c)\nPICTUREBUFFER(F, 0, 100, 100, rr, g, "
            "b)\n"});
    const QJsonObject e = attendrefenetre();
    ASSERT_EQ(var(e, "c"), 150 + 256 * 100 + 65536 * 50);
    const QRect r = rectanglefenetre("Tampon");
    ASSERT_FALSE(r.isEmpty());
    const QImage image = xvfb::capturerQuand(
        r, [](const QImage& i) { return compterpixels(i, qRgb(150, 100, 50)) == 200 * 100; });
    xvfb::garder(image, "dessin-tampon");
    EXPECT_EQ(compterpixels(image, qRgb(150, 100, 50)), 200 * 100);
    xvfb::touche("Escape");
    fin();
}

// A full-screen rendering at 5000 iterations inside the set (every row
// costs its full count): Escape stops it before its end.
TEST_F(Programme, EscapeStopsAFractal)
{
    lancer({"WINDOW(B, 0)\nWINDOW(D,Fractale)\nCLOCK(D, 0, 300, 20, 1)\nCLOCK(E, 0, 1)\n",
            "SUBROUTINE(1)\nCLOCK(E, 0, 0)\nPICTUREBUFFER(A, 0, 25, r)\nPICTUREBUFFER(B, 0, w, h)\n"
            "FRACTAL(B, 1, -0.4, -0.25, 0.1, 0.25)\nFRACTAL(C, 1, 0, 0)\nFRACTAL(D, 5000)\n"
            "FRACTAL(J, 20, 20, 600, 20, 1, 1, 0, 16777215, 255)\nFRACTAL(F, 25, 1)\nfini = 1\nENDSUB(A)\n"},
           60);
    attendrefenetre(30000, false);
    // The rendering runs once the harness spends processor time on it.
    const qint64 avant = xvfb::tempsProcesseur(processus.processId());
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::tempsProcesseur(processus.processId()) > avant + 500; }));
    xvfb::touche("Escape");
    ASSERT_TRUE(termine(90000));
    const QJsonObject e = QJsonDocument::fromJson(processus.readAllStandardOutput()).object();
    EXPECT_EQ(var(e, "fini"), 0); // stopped before its end
    EXPECT_EQ(var(e, "w"), 1920);
}

} // namespace
