// Pictures, sprites and input in the run-time window under a real X
// server: keys bound to a sprite, mouse zones, a bouncing animation, the
// image boxes' double click, the viewer, the pointer put and read, and a
// surface dragged with the mouse. Screenshots are kept in TARVO_CAPTURES.
#include "tests/xvfb/programme_x.h"

#include <QImage>
#include <QThread>
#include <QWidget>

#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "script/database/objects/window/objetsfenetre.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/essais.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"

namespace
{

class Images : public xvfb::Programme
{
protected:
    // A picture of one colour written into the program's temporary folder
    // (TEMP:\ for its scripts).
    void image(const char* nom, int w, int h, QColor c)
    {
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(c);
        ASSERT_TRUE(i.save(dossier.filePath(nom)));
    }
    // The window's inner top-left corner on the screen: image box 0 stands there.
    static QPoint origine(const QJsonObject& e)
    {
        const QJsonObject o = element(e, "IMAGEBOX", 0);
        return {o["x"].toInt(), o["y"].toInt()};
    }
    // The leftmost screen column of a colour in a band of the screen; -1 when none.
    static int colonne(const QRect& zone, QColor c)
    {
        const QImage i = xvfb::capturer(zone);
        for (int x = 0; x < i.width(); ++x)
            for (int y = 0; y < i.height(); ++y)
                if (i.pixelColor(x, y) == c)
                    return zone.x() + x;
        return -1;
    }
};

// The reference box at the window's top-left corner, 4 by 4.
const std::string repere = "IMAGEBOX(A, 0, 0, 0, 4, 4, 0, 0, 0, 0, 0, 0)\n";

TEST_F(Images, ArrowKeysMoveASpriteThroughTheirBindings)
{
    image("balle.bmp", 20, 20, Qt::blue);
    lancer({"WINDOW(A, 400, 300)\nWINDOW(D,Sprites)\n" + repere +
                "SPRITE(A, 25)\nSPRITE(C, 1, 1, 1, 16777215, TEMP:\\balle.bmp, r)\nSPRITE(E, 1, 1)\n"
                "SPRITE(F, 1, 1)\nx = 100\nSPRITE(K, 1, 1, x, 100)\nKEYBOARD(B, 2)\nKEYBOARD(F, 65, 20, 1)\n"
                "KEYBOARD(F, 64, 20, 2)\nKEYBOARD(F, 80, 20, 3)\n",
            "SUBROUTINE(1)\nx = x + 10\nSPRITE(K, 1, 1, x, 100)\nENDSUB(A)\n"
            "SUBROUTINE(2)\nx = x - 10\nSPRITE(K, 1, 1, x, 100)\nENDSUB(A)\n"
            "SUBROUTINE(3)\nEND(A)\nENDSUB(A)\n"});
    const QPoint o = origine(attendrefenetre());
    const QRect bande(o.x(), o.y() + 105, 400, 10);
    EXPECT_EQ(colonne(bande, Qt::blue), o.x() + 100);
    // A key released while its binding still runs is dropped: each waits.
    for (const auto& [cle, x] : {std::pair{"Right", 110}, {"Right", 120}, {"Left", 110}}) {
        xvfb::touche(cle);
        ASSERT_TRUE(attendrevar("x", x));
        QThread::msleep(300);
    }
    EXPECT_TRUE(xvfb::attendre([&] { return colonne(bande, Qt::blue) == o.x() + 110; }));
    xvfb::garder(xvfb::capturer(QRect(o, QSize(400, 300))), "sprite_clavier");
    xvfb::touche("Escape"); // mode 2: Escape runs key 80's binding, which ends
    EXPECT_EQ(fin()["end"].toInt(), 1);
}

TEST_F(Images, AClickInAZoneRunsItsProgramButNotOnItsEdge)
{
    lancer(
        {"WINDOW(A, 400, 300)\nWINDOW(D,Zones)\n" + repere + "MOUSE(B, 25, 0, 1, 50, 50, 150, 150, 20, 1)\n",
         "SUBROUTINE(1)\nclics = clics + 1\nMOUSE(N, c, b, x, y)\nENDSUB(A)\n"});
    const QPoint o = origine(attendrefenetre());
    xvfb::cliquer(o + QPoint(50, 100)); // on the left edge: outside
    QThread::msleep(600);
    xvfb::cliquer(o + QPoint(100, 100));
    ASSERT_TRUE(attendrevar("clics", 1));
    const QJsonObject e = lireetat();
    EXPECT_EQ(var(e, "c"), 25);
    EXPECT_EQ(var(e, "x"), 100);
    xvfb::touche("Escape");
    EXPECT_EQ(var(fin(), "clics"), 1);
}

TEST_F(Images, ABallBouncesBetweenALimitAndASpriteItHits)
{
    image("balle.bmp", 16, 16, Qt::red);
    image("mur.bmp", 16, 60, Qt::darkGreen);
    lancer(
        {"WINDOW(A, 400, 300)\nWINDOW(D,Animation)\n" + repere +
             "SPRITE(A, 25)\nSPRITE(C, 1, 1, 1, 16777215, TEMP:\\balle.bmp, r)\nSPRITE(E, 1, 1)\nSPRITE(F, "
             "1, 1)\n"
             "SPRITE(K, 1, 1, 100, 120)\nSPRITE(C, 2, 1, 1, 16777215, TEMP:\\mur.bmp, r)\nSPRITE(E, 2, 1)\n"
             "SPRITE(F, 2, 1)\nSPRITE(K, 2, 1, 250, 100)\n"
             "SPRITEMOUSE(E, 1, 20, 0, 380, 300)\nSPRITEANIME(Z, 1)\n"
             "SPRITEANIME(G, 1, 3, 1, 12, 0, 5, 20, 3)\nSPRITEANIME(C, 40)\nSPRITEANIME(H, 1, 1)\n"
             "SPRITEANIME(A, 1)\n",
         "SUBROUTINE(3)\nchocs = chocs + 1\nSPRITEANIME(J, 1, dx, dy)\nSPRITEANIME(I, 1, 0 - dx, dy)\n"
         "SPRITEANIME(R, a)\nENDSUB(A)\n"});
    attendrefenetre();
    // The ball comes back to the wall only after the left limit turned it.
    ASSERT_TRUE(attendrevar("chocs", 2, 8000));
    const QJsonObject e = lireetat();
    EXPECT_EQ(var(e, "a"), 1);
    xvfb::garder(xvfb::capturer(QRect(origine(e), QSize(400, 300))), "animation");
    xvfb::touche("Escape");
    EXPECT_GE(var(fin(), "chocs"), 2);
}

TEST_F(Images, ADoubleClickOnAnImageBoxRunsItsTag)
{
    image("boite.bmp", 80, 60, Qt::yellow);
    lancer({"WINDOW(A, 400, 300)\nWINDOW(D,Boites)\n" + repere +
                "IMAGEBOX(A, 1, 40, 40, 80, 60, 1, 1, 0, 255, 20, 5)\nIMAGEBOX(J, 1, TEMP:\\boite.bmp)\n",
            "SUBROUTINE(5)\nfois = fois + 1\nENDSUB(A)\n"});
    const QJsonObject e = attendrefenetre();
    const QPoint p = centre(e, "IMAGEBOX", 1);
    xvfb::garder(xvfb::capturer(QRect(origine(e), QSize(400, 300))), "boite_image");
    xvfb::cliquer(p);
    xvfb::cliquer(p);
    ASSERT_TRUE(attendrevar("fois", 1));
    xvfb::touche("Escape");
    EXPECT_EQ(var(fin(), "fois"), 1);
}

TEST_F(Images, AClickOnTheViewerClosesIt)
{
    image("vue.bmp", 600, 300, QColor(200, 30, 160));
    lancer({"WINDOW(A, 400, 300)\nWINDOW(D,Visionneuse)\n" + repere +
            "VIEWPICTURE(A, 50, 50, 300, 200)\nVIEWPICTURE(C, TEMP:\\vue.bmp)\n"});
    const QPoint o = origine(attendrefenetre());
    const QRect visionneuse(o + QPoint(50, 50), QSize(300, 200));
    const QImage avant = xvfb::capturer(visionneuse);
    xvfb::garder(xvfb::capturer(QRect(o, QSize(400, 300))), "visionneuse");
    // 600 by 300 fits as 300 by 150, centred: rows 25..174 of the box.
    EXPECT_EQ(avant.pixelColor(150, 100), QColor(200, 30, 160));
    EXPECT_NE(avant.pixelColor(150, 10), QColor(200, 30, 160));
    xvfb::cliquer(visionneuse.topLeft() + QPoint(150, 100));
    EXPECT_TRUE(xvfb::attendre(
        [&] { return xvfb::capturer(visionneuse).pixelColor(150, 100) != QColor(200, 30, 160); }));
    xvfb::touche("Escape");
    fin();
}

TEST_F(Images, ThePointerPutIsThePointerRead)
{
    lancer({"WINDOW(A, 400, 300)\nWINDOW(D,Pointeur)\n" + repere + "END(B, 20, 1)\n",
            "MOUSE(O, 40, 30)\nMOUSE(P, px, py)\nEND(A)\n"});
    attendrefenetre();
    xvfb::touche("Escape"); // the closing event runs script 20
    const QJsonObject e = fin();
    EXPECT_EQ(var(e, "px"), 40);
    EXPECT_EQ(var(e, "py"), 30);
}

// A drawing surface dragged with the real mouse in a window of this
// process (no instruction of the program shows a surface by itself).
class Glisser : public ::testing::Test
{
protected:
    QTemporaryDir temporaire;
    Vexo::FrmVexo1& f = Vexo::frmvexo1();
    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        Module1::tabtextes = Module1::textesfrancais();
        Module1::dossiertemporaire = chemins::versWindows(temporaire.path());
        Vexo::installergadgets();
        Vexo::installerbasesfenetre();
    }
    void TearDown() override
    {
        if (Vexo::fenetrechargee())
            f.term_Click();
    }
};

TEST_F(Glisser, ASurfaceStopsAtTheLimitOnTheGrid)
{
    ASSERT_EQ(essais::compiler(
                  {"WINDOW(A, 400, 300)\nWINDOW(D,Glisser)\nSPRITEMOUSE(A, 1)\nSPRITEMOUSE(G, 10, 10)\n"
                   "SPRITEMOUSE(E, 0, 0, 0, 200, 0)\n"}),
              0);
    Vexo::ouvrirprogramme(nullptr, 1);
    ASSERT_TRUE(xvfb::attendre([&] { return Vexo::fenetrechargee() && f.activee(); }, 5000));
    forms::PictureBox& s = f.OPicture[2];
    s.setBorderStyle(0);
    s.setBackColor(0x0000FF);
    s.move(37, 40, 60, 40);
    s.setVisible(true);
    s.refresh();
    forms::doEvents();
    QThread::msleep(200);
    forms::doEvents();
    const QPoint depart = s.widgetQt()->mapToGlobal(QPoint(30, 20));
    // Four steps of 60: the first takes the grab point; 37 + 60 gives 90 on
    // the grid, while 150 and 210 would pass the right limit at 200.
    xvfb::glisser(depart, depart + QPoint(240, 0));
    forms::doEvents();
    EXPECT_EQ(s.left(), 90);
    EXPECT_EQ(s.top(), 40);
    xvfb::garder(f.fenetreQt()->grab().toImage(), "surface_glissee");
}

} // namespace
