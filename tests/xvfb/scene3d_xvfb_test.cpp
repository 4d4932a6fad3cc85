// 3-D scenes in the run-time window under a real X server: the six render
// modes of a mesh scene, the face under a point, a ray-traced scene with
// reflection, refraction, shadows and a texture, and Escape stopping a long
// ray trace.
//
// The window runs in this process, on the private server, so that the test
// can place drawing surface 0 itself (no instruction places surfaces yet)
// and read the engine's tables; the screen is read from the X server.
// Screenshots are kept in TARVO_CAPTURES when it is set.
#include "tests/xvfb/serveur_x.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <set>

#include "graphics/3d/moteur3d.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/fs/chemins.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/gadgets/scene3d/famille3d.h"

namespace
{

// Scene 20: a box, a torus, a sphere and a cone; script 30 draws it in mode
// V0 - 1; script 40 and 50 keep a point; script 60 asks for the face there.
const char* const scene = "RENDER3D(A, 0)\n"
                          "OBJECT3D(A, boite, 120, 120, 120, 255, b)\nOBJECT3D(U, b, -150, 0, 0)\n"
                          "OBJECT3D(J, tore, 70, 25, 32, 16, 65280, t)\nOBJECT3D(U, t, 150, 0, 0)\n"
                          "OBJECT3D(C, boule, 70, 24, 16, 16711680, s)\nOBJECT3D(U, s, 0, 130, 60)\n"
                          "OBJECT3D(E, cone, 60, 110, 24, 65535, c)\nOBJECT3D(U, c, 0, -120, 0)\n"
                          "RENDER3D(D, 20, 30, 700)\nRENDER3D(I, 1, 1)\n";
const char* const dessiner = "mode = V0 - 1\nRENDER3D(G, mode)\nRENDER3D(C)\n";

// The ray-traced scene of script 70 (the texture folder in its V0$ place
// is given by the test), rendered into surface 0 at 80 pixels a unit.
std::string traceur(const std::string& dossier, int echelle, int profondeur)
{
    return "RAYTRACING(A, 1)\n"
           "MATTER(A, verre, m)\nMATTER(E, verre, 230, 230, 255, m)\nMATTER(G, verre, 0.1, 0.8, 1.5, m)\n"
           "MATTER(A, miroir, m)\nMATTER(E, miroir, 200, 200, 200, m)\nMATTER(G, miroir, 0.8, 0, 1, m)\n"
           "MATTER(A, mat, m)\nMATTER(E, mat, 255, 255, 255, m)\n"
           "MATTER(A, rouge, m)\nMATTER(E, rouge, 220, 40, 30, m)\nMATTER(G, rouge, 0.1, 0, 1, m)\n"
           "MATTER(A, bleu, m)\nMATTER(E, bleu, 40, 80, 220, m)\nMATTER(G, bleu, 0.2, 0, 1, m)\n"
           "MATTER(A, sol, m)\nMATTER(E, sol, 180, 170, 150, m)\nMATTER(G, sol, 0.3, 0, 1, m)\n"
           "LIGHTSPOT(A, haut, l)\nLIGHTSPOT(E, haut, 10, 5, 12, l)\nLIGHTSPOT(G, haut, 0.9, 0.9, 0.9, l)\n"
           "LIGHTSPOT(A, cote, l)\nLIGHTSPOT(E, cote, -6, 8, 6, l)\nLIGHTSPOT(G, cote, 0.5, 0.5, 0.6, l)\n"
           "TEXTURE(D, " +
           dossier +
           ", damier.bmp, t)\n"
           "SPHERE(C, 1, 0, 0, 0.5)\nSPHERE(E, 1, 1.2)\nSPHERE(G, 1, verre, s)\nSPHERE(K, 1, s)\n"
           "SPHERE(C, 2, -2.5, -2, 0.8)\nSPHERE(E, 2, 1.4)\nSPHERE(G, 2, miroir, s)\nSPHERE(K, 2, s)\n"
           "SPHERE(C, 3, 2.5, -2.5, 0.3)\nSPHERE(E, 3, 1)\nSPHERE(G, 3, mat, s)\nSPHERE(I, 3, damier, 0, 0, "
           "s)\n"
           "SPHERE(K, 3, s)\n"
           "SPHERE(C, 4, 0, 0, -1000)\nSPHERE(E, 4, 999)\nSPHERE(G, 4, sol, s)\nSPHERE(K, 4, s)\n"
           "CYLINDER(C, 1, -1, 3, 0.5)\nCYLINDER(E, 1, 0.6, 3)\nCYLINDER(G, 1, 0, 0)\nCYLINDER(I, 1, 1)\n"
           "CYLINDER(K, 1, rouge, c)\nCYLINDER(Q, 1, c)\n"
           "POLYHEDRON(C, 1, 3, 2, 0)\nPOLYHEDRON(E, 1, 0, 1.5, 1.5, 1.5)\nPOLYHEDRON(I, 1, bleu, p)\n"
           "POLYHEDRON(M, 1, 0, p)\n"
           "RAYTRACING(E, 0, 9, 4, 5)\nRAYTRACING(E, 1, 0, 0, 0.5)\nRAYTRACING(O, " +
           std::to_string(echelle) + ")\nRAYTRACING(K, " + std::to_string(profondeur) +
           ")\n"
           "RAYTRACING(R, 10, 10, 300, 18, 1, 1, 0, 16777215, 32768)\n"
           "RAYTRACING(Q, 0)\nfini = 1\n";
}

class Scene3D : public essaisgadgets::Fixture
{
protected:
    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        essaisgadgets::Fixture::SetUp();
    }
    // Opens a window of that size whose surface 0 stands at (10, 10) of
    // the sheet with that size; the scripts are 20, 30 ...
    void ouvrir(int largeur, int hauteur, const std::vector<std::string>& scripts)
    {
        std::vector<std::string> sources = {"WINDOW(A, " + std::to_string(largeur + 40) + ", " +
                                            std::to_string(hauteur + 60) + ")\nWINDOW(D,Scene 3D)\n"};
        sources.insert(sources.end(), scripts.begin(), scripts.end());
        ASSERT_TRUE(ouvrirprogramme(sources));
        forms::PictureBox& p = f.OPicture[0];
        p.setBorderStyle(0);
        p.setBackColor(0xFFFFFF);
        p.setPixels({10, 10, largeur, hauteur});
        p.setVisible(true);
        ASSERT_TRUE(xvfb::attendre([&] { return affiche(); })) << "the surface is not on the screen";
    }
    // What the window shows over the surface (the progress bar included),
    // as this process paints it.
    QImage dessin() const
    {
        QWidget* w = f.OPicture[0].widgetQt();
        if (!w)
            return {};
        QWidget* fenetre = w->window();
        return fenetre->grab(QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Whether the X server shows the surface as it is drawn now.
    bool affiche() const
    {
        const QImage attendu = dessin();
        return !attendu.isNull() && xvfb::capturer(ecran()).convertToFormat(QImage::Format_RGB32) == attendu;
    }
    QRect ecran() const
    {
        QWidget* w = f.OPicture[0].widgetQt();
        return w ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
    }
    // The screen's picture of the surface, once it shows what was drawn.
    QImage capture(const std::string& nom)
    {
        EXPECT_TRUE(xvfb::attendre([&] { return affiche(); })) << nom;
        const QImage image = xvfb::capturer(ecran());
        xvfb::garder(image, nom);
        return image;
    }
    // The mean change of colour between neighbours on a row that are both
    // inside shapes and differ: steps between flat faces are large, a
    // graded fill changes by a level or two.
    static double pasmoyen(const QImage& image)
    {
        double somme = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 1; x < image.width(); ++x) {
                const QRgb a = image.pixel(x - 1, y) & 0xFFFFFF, b = image.pixel(x, y) & 0xFFFFFF;
                if (a == 0xFFFFFF || b == 0xFFFFFF || a == b)
                    continue;
                somme += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                         std::abs(qBlue(a) - qBlue(b));
                ++n;
            }
        return n ? somme / n : 0;
    }
    static std::map<QRgb, int> couleurs(const QImage& image)
    {
        std::map<QRgb, int> c;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++c[image.pixel(x, y) & 0xFFFFFFu];
        return c;
    }
};

TEST_F(Scene3D, SixRenderModesAndTheFaceUnderAPoint)
{
    suivis = {"o", "f"};
    ouvrir(640, 480, {scene, dessiner, "px = V0\n", "py = V0\n", "SIDE3D(A, px, py, f)\nSIDE3D(C, f, o)\n"});
    f.lancerevenement(20, 1);
    std::map<int, std::map<QRgb, int>> vues;
    std::map<int, QImage> images;
    for (int mode = 0; mode <= 5; ++mode) {
        f.lancerevenement(30, mode + 1);
        images[mode] = capture("scene3d_mode" + std::to_string(mode));
        ASSERT_EQ(images[mode].size(), QSize(640, 480));
        vues[mode] = couleurs(images[mode]);
    }
    const QRgb blanc = 0xFFFFFF, noir = 0, rouge = 0xFF0000;
    EXPECT_EQ(vues[0].size(), 2u); // wire frame: black outlines on white
    EXPECT_GT(vues[0][noir], 2000);
    EXPECT_GT(vues[1][rouge], 3000); // the box's own colour
    EXPECT_GT(vues[1][noir], 2000);  // with outlines
    EXPECT_LT(vues[2][noir], 50);    // flat shading draws no outline
    EXPECT_GT(vues[2].size(), 30u);
    EXPECT_EQ(vues[3][blanc], 640 * 480); // merged over white: nothing shows
    EXPECT_EQ(vues[4].size(), 2u);        // inverted outlines on white are black
    EXPECT_GT(vues[4][noir], 2000);
    EXPECT_LT(pasmoyen(images[5]), pasmoyen(images[2]) / 3); // smooth shading grades the colours

    // The centre of the box's largest drawn face, as the last drawing projected it.
    const Moteur3D::Objet3D& boite = Moteur3D::objets3d[1];
    double meilleure = 0, cx = 0, cy = 0;
    for (int32_t f3 : Moteur3D::listefaces3d) {
        if (f3 == 0)
            break;
        if (!Moteur3D::facedansobjet(f3, 1))
            continue;
        const Moteur3D::Face3D& fa = Moteur3D::faces3d[std::size_t(f3)];
        const auto& a = Moteur3D::sommetsecran3d[std::size_t(fa.s1)];
        const auto& b = Moteur3D::sommetsecran3d[std::size_t(fa.s2)];
        const auto& c = Moteur3D::sommetsecran3d[std::size_t(fa.s3)];
        const double aire = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        if (aire > meilleure) {
            meilleure = aire;
            cx = (a.x + b.x + c.x) / 3;
            cy = (a.y + b.y + c.y) / 3;
        }
    }
    ASSERT_GT(meilleure, 100) << boite.nbfaces;
    f.lancerevenement(40, static_cast<int32_t>(std::lround(cx)));
    f.lancerevenement(50, static_cast<int32_t>(std::lround(cy)));
    f.lancerevenement(60, 1);
    EXPECT_EQ(dernier("o"), 1);
    EXPECT_TRUE(Moteur3D::facedansobjet(static_cast<int32_t>(dernier("f")), 1));
}

TEST_F(Scene3D, ARayTracedSceneWithMirrorsGlassShadowsAndATexture)
{
    QImage damier(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            damier.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(240, 200, 40) : qRgb(30, 90, 30));
    ASSERT_TRUE(damier.save(temporaire.path() + "/damier.bmp", "BMP"));
    suivis = {"fini", "t"};
    ouvrir(640, 480, {traceur(chemins::versWindows(temporaire.path()), 80, 8)});
    QElapsedTimer chrono;
    chrono.start();
    f.lancerevenement(20, 1);
    const qint64 ms = chrono.elapsed();
    EXPECT_EQ(dernier("fini"), 1);
    EXPECT_EQ(dernier("t"), 1);
    const QImage image = capture("scene3d_traceur");
    if (QWidget* w = f.fenetreQt())
        xvfb::garder(xvfb::capturer(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())), "scene3d_fenetre");
    const auto c = couleurs(image);
    EXPECT_GT(c.size(), 2000u) << ms << " ms";
    int jaunes = 0; // the texture's yellow squares, lit
    for (const auto& [couleur, n] : c)
        if (qRed(couleur) > 150 && qGreen(couleur) > 120 && qBlue(couleur) < 60)
            jaunes += n;
    EXPECT_GT(jaunes, 500);
    std::cout << "640 x 480 ray trace: " << ms << " ms\n";
}

// A long render (1280 x 960, depth 8): the bar moves, and Escape stops it
// within a row of the moment the window gets the key.
TEST_F(Scene3D, EscapeStopsALongRayTraceWithinARow)
{
    QImage damier(8, 8, QImage::Format_RGB32);
    damier.fill(qRgb(200, 200, 200));
    ASSERT_TRUE(damier.save(temporaire.path() + "/damier.bmp", "BMP"));
    ouvrir(1280, 960, {traceur(chemins::versWindows(temporaire.path()), 320, 8)});
    std::vector<float> valeurs;
    float aucle = -1;
    struct Guet : QObject {
        float* v;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if ((e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) && *v < 0 &&
                static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
                if (forms::ProgressBar* b = Vexo::xray3d())
                    *v = b->value();
            return false;
        }
    } guet;
    guet.v = &aucle;
    qApp->installEventFilter(&guet);
    // Watches the bar: notes it at row 100 or later and at row 200 or
    // later past the first note (a late tick may first see it past 200),
    // then sends Escape.
    QTimer guetteur;
    guetteur.setInterval(2);
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        forms::ProgressBar* b = Vexo::xray3d();
        const float v = b ? b->value() : 0;
        if ((valeurs.empty() && v >= 100) || (valeurs.size() == 1 && v >= 200 && v > valeurs[0])) {
            valeurs.push_back(v);
            if (valeurs.size() == 2) {
                guetteur.stop();
                xvfb::touche("Escape");
            }
        }
    });
    guetteur.start();
    float fin = -1;
    f.onFinExecution = [&] { // when the run returns, before the window closes
        if (forms::ProgressBar* b = Vexo::xray3d())
            fin = b->value();
        f.OPicture[0].refresh();
        xvfb::garder(dessin(), "scene3d_arret");
    };
    f.lancerevenement(20, 1);
    qApp->removeEventFilter(&guet);
    ASSERT_EQ(valeurs.size(), 2u);
    EXPECT_GT(valeurs[1], valeurs[0]); // the bar moves
    ASSERT_GE(aucle, 0);               // the window got the key during the render
    EXPECT_LE(fin - aucle, 1) << aucle << " " << fin;
    EXPECT_LT(fin, 960);
    std::cout << "bar at " << valeurs[0] << ", " << valeurs[1] << "; Escape at row " << aucle
              << "; stopped at row " << fin << "\n";
}

} // namespace
