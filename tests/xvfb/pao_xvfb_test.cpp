// Page layout in the run-time window on a real X server: a page of framed,
// justified text blocks and a picture drawn in the four modes, an element's
// frame dragged with the mouse and written back, and its text edited in
// place with the keyboard.
#include "tests/xvfb/programme_x.h"

#include "platform/fs/chemins.h"

#include <functional>

namespace
{

using xvfb::Programme;

// Three pages of two framed, justified text blocks (pale yellow, red
// frames, editable in place) and a picture block.
std::string pages(const std::string& image)
{
    std::string s;
    for (int p = 1; p <= 3; ++p) {
        const std::string n = std::to_string(p);
        for (int b = 1; b <= 2; ++b) {
            const std::string e = n + ", " + std::to_string(b);
            s += "PAO(C,Page " + n + ",Bloc " + std::to_string(b) + ", " + e + ", " +
                 std::to_string(20 + 340 * (b - 1)) + ", 20, 300, 160, r)\nPAO(I, " + e +
                 ", 13434879)\nPAO(K, " + e + ", 1, 3, 255)\nPAO(T, " + e +
                 ",Arial, 12, 0, 0, 0, 0)\nPAO(Q, " + e + ", 3, 0, 0, 280)\nPAO(P, " + e +
                 ",Un bloc de texte de la page " + n +
                 " dont les lignes sont justifiees entre les deux bords de sa colonne, p)\n"
                 "PAOACTIVE(E, " +
                 e + ", 2)\n";
        }
        s += "PAO(C,Page " + n + ",Image, " + n + ", 3, 20, 200, 200, 150, r)\nPAO(M, " + n + ", 3," + image +
             ", m" + n + ")\nPAO(N, " + n + ", 3, 2, 1, 1, 16777215)\nPAO(K, " + n + ", 3, 1, 1, 0)\n";
    }
    return s;
}

// Script 20: block 1 is the "Suivant" label's click, which takes the next
// step, block 3 is the surface's double click. Script 30 is what each step
// does: page 2 in modes 0 to 3, then its first block framed, then the frame
// written back.
const char* const tic =
    "SUBROUTINE(1)\netape = etape + 1\nPAO(S, 2, 1, i$, t$)\nCALL(A, 30, etape)\nENDSUB(A)\n"
    "SUBROUTINE(3)\nPAOCOMMANDS(F, s, sx, sy, sp, sn)\nPAOCOMMANDS(J, s, sp, sn)\n"
    "ouvert = ouvert + 1\nENDSUB(A)\n";
const char* const etapes =
    "SUBROUTINE(1)\nPAO(V, 3, 2, 0, v)\nENDSUB(A)\n"
    "SUBROUTINE(2)\nPAO(V, 3, 2, 1, v)\nENDSUB(A)\n"
    "SUBROUTINE(3)\nPAO(V, 3, 2, 2, v)\nENDSUB(A)\n"
    "SUBROUTINE(4)\nPAO(V, 3, 2, 3, v)\nENDSUB(A)\n"
    "SUBROUTINE(5)\nPAOCOMMANDS(G, 3, 2, 1, 1)\nPAOCOMMANDS(I, cadre)\nENDSUB(A)\n"
    "SUBROUTINE(6)\nPAOCOMMANDS(G, 3, 2, 1, 2)\nPAO(F, 2, 1, x, y, l, h)\necrit = 1\nENDSUB(A)\n"
    "SUBROUTINE(7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20)\nENDSUB(A)\n";

int compter(const QImage& image, QRgb couleur, QRect zone = {})
{
    if (zone.isNull())
        zone = image.rect();
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFFu) == (couleur & 0xFFFFFFu);
    return n;
}

// Dark pixels, those of the text.
int sombres(const QImage& image, QRect zone)
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

TEST_F(Programme, PageLayoutDrawnDraggedAndEditedInPlace)
{
    QImage bleu(160, 120, QImage::Format_RGB32);
    bleu.fill(qRgb(0, 128, 255));
    const QString fichier = dossier.filePath("image.png");
    ASSERT_TRUE(bleu.save(fichier));
    lancer(
        {"WINDOW(A, 900, 650)\nWINDOW(D,Mise en page)\n"
         "PICTUREBOX(A, 3, 10, 10, 860, 560, 0, 0, 0, 16777215, 20, 3)\n"
         "COMBOBOX(A, 0, 1, 20, 590, 200, Arial, 10, 16777215, 0, 0, 0)\n" +
             pages(chemins::versWindows(fichier)) +
             "LABEL(A, 0, 1, 300, 590, 120, 24, Arial, 10,Suivant, 2, 1, 1, 14737632, 0, 20, 1)\netape = 0\n",
         tic, etapes},
        120);
    const QJsonObject e = attendrefenetre();
    // The next step; the clicks alternate between two points of the label,
    // so that two of them are never a double click.
    const QPoint suivant = centre(e, "LABEL", 1);
    auto etape = [&](int n) {
        xvfb::cliquer(suivant + QPoint(n % 2 == 0 ? -30 : 30, 0));
        return attendrevar("etape", n);
    };
    EXPECT_EQ(var(e, "m2"), 1); // the picture file was set
    // Surfaces are not listed: surface 3 is found from a list box of the
    // same sheet, placed at (20, 590) where the surface is at (10, 10).
    const QJsonObject liste = element(e, "COMBOBOX", 1);
    ASSERT_FALSE(liste.isEmpty());
    const QRect surface(liste["x"].toInt() - 10, liste["y"].toInt() - 580, 860, 560);
    // Page 2 in modes 0 to 3, each looked at while it shows.
    const QRgb jaune = qRgb(255, 255, 204), rouge = qRgb(255, 0, 0), image = qRgb(0, 128, 255);
    const QRect bloc(20, 20, 300, 160);
    const std::function<bool(const QImage&)> dessine[4] = {
        [&](const QImage& i) { return compter(i, jaune) == 0 && sombres(i, bloc) > 200; },
        [&](const QImage& i) { return compter(i, jaune) > 2 * 280 * 140 && compter(i, image) == 0; },
        [&](const QImage& i) { return compter(i, image) > 100 * 100; },
        [&](const QImage& i) { return sombres(i, bloc.adjusted(6, 6, -6, -6)) > 400; },
    };
    QImage modes[4];
    for (int m = 0; m < 4; ++m) {
        ASSERT_TRUE(etape(m + 1)) << m;
        modes[m] = xvfb::capturerQuand(surface, dessine[m]);
        xvfb::garder(modes[m], "pao-mode" + std::to_string(m));
    }
    EXPECT_EQ(compter(modes[0], jaune), 0); // outlines and names only
    EXPECT_GT(sombres(modes[0], bloc), 200);
    EXPECT_GT(compter(modes[1], jaune), 2 * 280 * 140);
    EXPECT_GT(compter(modes[1], rouge), 2 * 4 * 280);
    EXPECT_EQ(compter(modes[1], image), 0);
    EXPECT_GT(compter(modes[2], image), 100 * 100); // the picture fitted in its block
    EXPECT_LT(sombres(modes[2], bloc.adjusted(6, 6, -6, -6)), 20);
    EXPECT_GT(sombres(modes[3], bloc.adjusted(6, 6, -6, -6)), 400); // the text
    // The frame laid over the first block follows a left drag; G 2 writes it.
    ASSERT_TRUE(etape(5));
    ASSERT_TRUE(attendrevar("cadre", 1));
    xvfb::glisser(surface.topLeft() + QPoint(100, 100), surface.topLeft() + QPoint(200, 150));
    ASSERT_TRUE(etape(6));
    ASSERT_TRUE(attendrevar("ecrit", 1));
    const QJsonObject apres = lireetat();
    EXPECT_EQ(var(apres, "x"), 200);
    EXPECT_EQ(var(apres, "y"), 150);
    EXPECT_EQ(var(apres, "l"), 300);
    EXPECT_EQ(var(apres, "h"), 160);
    const QImage deplace = xvfb::capturerQuand(surface, [&](const QImage& i) {
        return compter(i, jaune, QRect(210, 160, 280, 140)) > 30000 &&
               compter(i, jaune, QRect(25, 25, 150, 100)) == 0;
    });
    xvfb::garder(deplace, "pao-deplace");
    EXPECT_GT(compter(deplace, jaune, QRect(210, 160, 280, 140)), 30000); // redrawn at its new place
    EXPECT_EQ(compter(deplace, jaune, QRect(25, 25, 150, 100)), 0);
    // A double click on the block opens its edit box over it; the user clicks
    // into it, types, and Enter writes the text.
    const QPoint dedans = surface.topLeft() + QPoint(350, 230);
    xvfb::doubleCliquer(dedans);
    ASSERT_TRUE(attendrevar("ouvert", 1));
    EXPECT_EQ(var(lireetat(), "sn"), 1);
    xvfb::pauseDoubleClic();
    xvfb::cliquer(dedans); // into the box now over the block
    xvfb::toucheAvec("Control_L", "a");
    taper("Texte neuf");
    xvfb::touche("Return");
    ASSERT_TRUE(etape(7));
    ASSERT_TRUE(xvfb::attendre([&] { return vartexte(lireetat(), "t$") == "Texte neuf"; }))
        << vartexte(lireetat(), "t$");
    const QImage edite = xvfb::capturerQuand(surface, [&](const QImage& i) {
        return sombres(i, QRect(205, 155, 290, 150)) < sombres(modes[3], bloc.adjusted(6, 6, -6, -6));
    });
    xvfb::garder(edite, "pao-edite");
    EXPECT_LT(sombres(edite, QRect(205, 155, 290, 150)), sombres(modes[3], bloc.adjusted(6, 6, -6, -6)));
    xvfb::touche("Escape");
    fin();
}

} // namespace
