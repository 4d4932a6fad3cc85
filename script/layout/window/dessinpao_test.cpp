// PAO V and W in the real run-time window (offscreen): what each drawing
// mode puts on a surface, and what the surface then records.
#include <QImage>

#include "platform/fs/chemins.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/window/fenetrepao.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/medias.h"
#include "tests/support/testenv.h"

namespace
{

struct InstallationPao {
    InstallationPao() { Vexo::installerpaofenetre(); }
};

class DessinPao : private InstallationPao, public essaisgadgets::Fixture
{
protected:
    // Page 2: a blue block framed in red (group 1) holding black text, and a
    // green block of group 3 placed before it in the list.
    const std::string page = "PAO(C,Deux,vert, 2, 2, 120, 10, 60, 40, r)\nPAO(I, 2, 2, 65280)\n"
                             "PAOACTIVE(I, 2, 2, 3, g)\n"
                             "PAO(C,Deux,bloc, 2, 1, 10, 10, 100, 80, r)\nPAO(I, 2, 1, 16711680)\n"
                             "PAO(K, 2, 1, 1, 3, 255)\nPAOACTIVE(I, 2, 1, 1, g)\n"
                             "PAO(T, 2, 1,Arial, 10, 0, 0, 0, 0)\nPAO(Q, 2, 1, 0, 0, 0, 84)\n"
                             "PAO(P, 2, 1,Un texte assez long pour aller sur deux lignes, p)\n";
    bool dessiner(const std::string& corps)
    {
        suivis = {"v", "w"};
        if (!lancer("", {"SUBROUTINE(1)\n" + page + corps + "\nENDSUB(A)\n"}))
            return false;
        f.OPicture[3].move(0, 0, 200, 150);
        f.OPicture[3].setBackColor(0xFFFFFF);
        f.lancerevenement(20, 1);
        return Vexo::fenetrechargee() != nullptr;
    }
    gdi::Couleur pixel(int x, int y) { return gdi::depuisPixel(f.OPicture[3].image().pixel(x, y)); }
    int compter(gdi::Couleur c, QRect r)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += pixel(x, y) == c ? 1 : 0;
        return n;
    }
};

TEST_F(DessinPao, Mode3DessineFondsCadresEtTexte)
{
    ASSERT_TRUE(dessiner("PAO(V, 3, 2, 3, v)"));
    EXPECT_EQ(dernier("v"), 1);
    EXPECT_EQ(pixel(100, 87), 16711680u);             // the block's background
    EXPECT_EQ(pixel(11, 50), 255u);                   // its red frame, over the background
    EXPECT_EQ(pixel(150, 30), 65280u);                // the green block
    EXPECT_EQ(pixel(195, 140), 0xFFFFFFu);            // the surface's back colour
    EXPECT_GT(compter(0, QRect(14, 12, 90, 36)), 20); // the text's black pixels, two lines
    EXPECT_GT(compter(0, QRect(14, 30, 90, 16)), 5);
    EXPECT_EQ(Vexo2::emplacementspao[0][3], 2);
    EXPECT_EQ(Vexo2::emplacementspao[1][3], 0);
}

TEST_F(DessinPao, Mode1SansTexteMode0EnContour)
{
    ASSERT_TRUE(dessiner("PAO(V, 3, 2, 1, v)"));
    EXPECT_EQ(compter(0, QRect(14, 12, 90, 36)), 0);
    EXPECT_EQ(pixel(60, 70), 16711680u);
    ASSERT_TRUE(dessiner("PAO(V, 3, 2, 0, v)"));
    EXPECT_EQ(pixel(60, 70), 0xFFFFFFu);              // no background in the outline view
    EXPECT_GT(compter(0, QRect(10, 10, 101, 1)), 10); // the dotted outline
    EXPECT_LT(compter(0, QRect(10, 10, 101, 1)), 95);
}

TEST_F(DessinPao, GroupeSeulOuCacheEtPageVide)
{
    ASSERT_TRUE(dessiner("PAO(W, 3, 2, 3, 3, w)"));
    EXPECT_EQ(dernier("w"), 1);
    EXPECT_EQ(pixel(150, 30), 65280u);
    EXPECT_EQ(pixel(60, 70), 0xFFFFFFu); // group 1 left out
    EXPECT_EQ(Vexo2::emplacementspao[1][3], 3);
    ASSERT_TRUE(dessiner("PAOACTIVE(N, 3, 3, 1)\nPAO(W, 3, 2, 3, 3, w)\nPAO(V, 3, 9, 3, v)"));
    EXPECT_EQ(dernier("w"), 0);
    EXPECT_EQ(dernier("v"), 0);
    EXPECT_EQ(pixel(60, 70), 0xFFFFFFu);
    EXPECT_EQ(Vexo2::emplacementspao[0][3], 0);
    Vexo2::masquesgroupes = {};
}

TEST_F(DessinPao, MiseVideLaisseLaSurface)
{
    ASSERT_TRUE(dessiner("PAO(V, 3, 2, 3, w)\nPAO(A)\nPAO(V, 3, 2, 3, v)"));
    EXPECT_EQ(dernier("v"), 0);
    EXPECT_EQ(pixel(100, 87), 16711680u);
}

// A picture of 40 x 10 fitted into a 60 x 60 element is not enlarged and
// stands centred; its transparent colour lets the background through.
TEST_F(DessinPao, ImageAjusteeEtCentree)
{
    QImage image(40, 10, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    for (int x = 0; x < 40; ++x)
        image.setPixelColor(x, 0, QColor(0, 0, 0));
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(image.save(dossier + "/rouge.png"));
    const std::string chemin = chemins::versWindows(dossier + "/ROUGE.png");
    ASSERT_TRUE(dessiner("PAO(C,Deux,img, 2, 5, 120, 80, 60, 60, r)\nPAO(M, 2, 5," + chemin +
                         ", m)\nPAO(N, 2, 5, 2, 1, 0, 0)\nPAO(I, 2, 5, 65535)\nPAO(V, 3, 2, 2, v)"));
    EXPECT_EQ(dernier("v"), 1);
    EXPECT_EQ(pixel(150, 85), 255u);   // red, 40 x 10, not enlarged
    EXPECT_EQ(pixel(150, 80), 65535u); // the black top row drawn transparent
    EXPECT_EQ(pixel(150, 96), 65535u); // below the picture: the background
    EXPECT_EQ(pixel(131, 85), 255u);   // centred: from 130
    EXPECT_EQ(pixel(128, 85), 65535u);
}

// Script 20: block 1 lays out and draws page 2 on surface 3, then runs the
// statements; blocks 2 and 3 run the others. Script 30 records its calls.
class CommandesPao : public DessinPao
{
protected:
    bool ouvrir(const std::string& b1, const std::string& b2, const std::string& b3 = "")
    {
        suivis.insert(suivis.end(), {"m", "x", "y", "l", "h", "appel", "bloc"});
        textessuivis = {"t$"};
        if (!lancer("", {"SUBROUTINE(1)\n" + page + "PAOCOMMANDS(A, 3, 2)\n" + b1 +
                             "\nENDSUB(A)\nSUBROUTINE(2)\n" + b2 + "\nENDSUB(A)\nSUBROUTINE(3)\n" + b3 +
                             "\nENDSUB(A)\n",
                         "SUBROUTINE(1, 2, 3, 4, 5, 6, 7, 8, 9)\nappel = appel + 1\nbloc = V0\nENDSUB(A)\n"}))
            return false;
        f.OPicture[3].move(0, 0, 200, 150);
        f.OPicture[3].setBackColor(0xFFFFFF);
        f.lancerevenement(20, 1);
        return Vexo::fenetrechargee() != nullptr;
    }
};

// G 1 frames the element, a drag moves the frame, G 2 writes it back and
// redraws; G 0 and H drop it.
TEST_F(CommandesPao, LeCadreDeplaceLElement)
{
    ASSERT_TRUE(ouvrir("PAO(V, 3, 2, 3, v)\nPAOCOMMANDS(G, 3, 2, 1, 1)\nPAOCOMMANDS(I, m)",
                       "PAOCOMMANDS(G, 3, 2, 1, 2)\nPAOCOMMANDS(I, m)\nPAO(F, 2, 1, x, y, l, h)",
                       "PAOCOMMANDS(G, 3, 2, 1, 1)\nPAOCOMMANDS(H)\nPAOCOMMANDS(I, m)"));
    EXPECT_EQ(dernier("m"), 1);
    Vexo::MediasVexo& c = f.medias;
    EXPECT_TRUE(c.OShape[3].visible());
    EXPECT_TRUE(c.ligne(5)[3].visible());
    EXPECT_EQ(c.ligne(3)[3].y1(), 10);
    // The window's mouse drags it: a press arms it, each move follows.
    const auto glisser = [&](int bouton, float x, float y) {
        Vexo::armercadre(true);
        Vexo::suivrecadre(f, 3, bouton, x, y);
    };
    glisser(forms::vbLeftButton, 150, 40); // kept inside the surface
    // The window's fixed frame flag keeps the size; cleared, the right button resizes.
    Vexo::drapcadrefixe = 1;
    glisser(forms::vbRightButton, 190, 120);
    EXPECT_EQ(c.OShape[3].width(), 100);
    EXPECT_EQ(c.OShape[3].height(), 80);
    Vexo::drapcadrefixe = 0;
    glisser(forms::vbRightButton, 170, 80);
    EXPECT_EQ(c.OShape[3].left(), 100);
    EXPECT_EQ(c.ligne(5)[3].x1(), 100);
    f.lancerevenement(20, 2);
    EXPECT_EQ(dernier("m"), 0);
    EXPECT_FALSE(c.OShape[3].visible());
    EXPECT_EQ(dernier("x"), 100);
    EXPECT_EQ(dernier("y"), 40);
    EXPECT_EQ(dernier("l"), 70);
    EXPECT_EQ(dernier("h"), 40);
    EXPECT_EQ(pixel(105, 75), 16711680u); // redrawn at its new place
    EXPECT_EQ(pixel(60, 20), 0xFFFFFFu);
    f.lancerevenement(20, 3);
    EXPECT_EQ(dernier("m"), 0);
    EXPECT_FALSE(c.OShape[3].visible());
}

// One frame per surface for both instructions: the frame PAOCOMMANDS lays
// over an element is the one SELECTIONFRAME reads and moves, and what
// SELECTIONFRAME made of it is what PAOCOMMANDS writes back.
TEST_F(CommandesPao, SelectionFrameEtPaoCommandsPartagentLeCadre)
{
    suivis = {"b", "fx", "fy", "fl", "fh", "j", "ts", "tb"};
    ASSERT_TRUE(ouvrir("SELECTIONFRAME(N, 3, 40, 7)\nPAOCOMMANDS(G, 3, 2, 1, 1)\n"
                       "SELECTIONFRAME(B, 3, b)\nSELECTIONFRAME(F, 3, fx, fy)\n"
                       "SELECTIONFRAME(D, 3, fl, fh)\nSELECTIONFRAME(J, j)\nSELECTIONFRAME(O, 3, ts, tb)",
                       "SELECTIONFRAME(E, 3, 20, 30)\nSELECTIONFRAME(C, 3, 50, 60)\n"
                       "PAOCOMMANDS(G, 3, 2, 1, 2)\nPAOCOMMANDS(I, m)\nPAO(F, 2, 1, x, y, l, h)\n"
                       "SELECTIONFRAME(B, 3, b)"));
    // Framed by PAOCOMMANDS, read by SELECTIONFRAME: the element's place,
    // the frame mode 1, the drop tag cleared.
    EXPECT_EQ(dernier("b"), 1);
    EXPECT_EQ(dernier("fx"), 10);
    EXPECT_EQ(dernier("fy"), 10);
    EXPECT_EQ(dernier("fl"), 100);
    EXPECT_EQ(dernier("fh"), 80);
    EXPECT_EQ(dernier("j"), 1);
    EXPECT_EQ(dernier("ts"), 0);
    EXPECT_EQ(dernier("tb"), 0);
    // Moved and sized by SELECTIONFRAME, written back by PAOCOMMANDS.
    f.lancerevenement(20, 2);
    EXPECT_EQ(dernier("m"), 0);
    EXPECT_EQ(dernier("x"), 20);
    EXPECT_EQ(dernier("y"), 30);
    EXPECT_EQ(dernier("l"), 50);
    EXPECT_EQ(dernier("h"), 60);
    EXPECT_EQ(dernier("b"), 0) << "G 2 hides the frame";
}

// J opens the box over an editable element; Enter writes the text back and
// redraws; K 0 drops it; J on an event element calls its script.
TEST_F(CommandesPao, LaBoiteEditeLeTexteEtLEvenementAppelle)
{
    ASSERT_TRUE(ouvrir("PAOACTIVE(E, 2, 1, 2)\nPAO(V, 3, 2, 3, v)\nPAOCOMMANDS(J, 3, 2, 1)",
                       "PAO(S, 2, 1, i$, t$)\nPAOACTIVE(E, 2, 2, 4)\nPAOACTIVE(G, 2, 2, 35, 7, r)\n"
                       "PAOCOMMANDS(J, 3, 2, 2)",
                       "PAOCOMMANDS(J, 3, 2, 1)\nPAOCOMMANDS(K, 0)\nPAO(S, 2, 1, i$, t$)"));
    ASSERT_TRUE(f.EDitpao.visible());
    EXPECT_EQ(f.EDitpao.left(), f.OPicture[3].left() + 12);
    EXPECT_EQ(f.EDitpao.width(), 99);
    EXPECT_EQ(f.EDitpao.text(), "Un texte assez long pour aller sur deux lignes");
    EXPECT_EQ(f.EDitpao.tag(), "3:2");
    f.EDitpao.setText("Neuf");
    int touche = 13;
    f.EDitpao.onKeyPress.raise(touche);
    EXPECT_FALSE(f.EDitpao.visible());
    EXPECT_EQ(f.EDitpao.tag(), "0:0");
    f.lancerevenement(20, 2);
    EXPECT_EQ(textes.back().at("t$"), "Neuf");
    EXPECT_EQ(dernier("appel"), 1);
    EXPECT_EQ(dernier("bloc"), 7);
    f.EDitpao.setText("perdu");
    f.lancerevenement(20, 3);
    EXPECT_FALSE(f.EDitpao.visible());
    EXPECT_EQ(textes.back().at("t$"), "Neuf");
}

} // namespace
