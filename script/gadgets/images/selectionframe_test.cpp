// SELECTIONFRAME: the frame's size and place kept on its surface (the sheet
// counted from the page shown), the tags, the cross and the guides, and the
// frame following the mouse through the run-time window's handlers.
#include "platform/forms/line.h"
#include "platform/forms/shape.h"
#include "script/gadgets/essaisimages.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/medias.h"

namespace
{

class SelectionFrame : public essaisimages::Fixture
{
protected:
    // Surface 2 of 200 x 101 pixels, borderless.
    const std::string surface = "PICTUREBOX(A, 2, 0, 0, 200, 101, 0, 0, 0, 16777215, 0, 0)\n";
    forms::Shape& cadre(int s) { return f.medias.OShape[s]; }
};

TEST_F(SelectionFrame, SizeAndPlaceStayOnTheSurface)
{
    struct Cas {
        std::string enonces;
        std::vector<double> attendu; // x, y, w, h
    };
    const std::vector<Cas> cas = {
        // C beyond the room ends at the right and bottom edges; 0 stays 0.
        {"SELECTIONFRAME(E, 2, 50, 21)\nSELECTIONFRAME(C, 2, 500, 500)\n", {50, 21, 150, 80}},
        {"SELECTIONFRAME(C, 2, 0, 0)\n", {0, 0, 0, 0}},
        // E negative goes to the edge; beyond the room it stops at the far edge.
        {"SELECTIONFRAME(C, 2, 40, 30)\nSELECTIONFRAME(E, 2, -9, -9)\n", {0, 0, 40, 30}},
        {"SELECTIONFRAME(C, 2, 40, 30)\nSELECTIONFRAME(E, 2, 900, 900)\n", {160, 71, 40, 30}},
        // On the sheet sizes are 4 at least.
        {"SELECTIONFRAME(C, 25, 1, -3)\nSELECTIONFRAME(D, 25, w, h)\nSELECTIONFRAME(F, 25, x, y)\n",
         {0, 0, 4, 4}},
    };
    for (const Cas& c : cas) {
        const std::string lire = "SELECTIONFRAME(D, 2, w, h)\nSELECTIONFRAME(F, 2, x, y)\n";
        const bool feuille = c.enonces.find("25,") != std::string::npos;
        EXPECT_EQ(valeurs(surface + c.enonces + (feuille ? "" : lire), {"x", "y", "w", "h"}), c.attendu)
            << c.enonces;
        f.term_Click();
    }
}

TEST_F(SelectionFrame, TheSheetFrameCountsFromThePageShown)
{
    EXPECT_EQ(valeurs("WINDOW(L, 3)\nWINDOW(M, 3, 1)\nSELECTIONFRAME(C, 25, 30, 20)\n"
                      "SELECTIONFRAME(E, 25, 40, 50)\nSELECTIONFRAME(F, 25, x, y)\n",
                      {"x", "y"}),
              (std::vector<double>{40, 50}));
    EXPECT_EQ(cadre(25).left(), 40 + Vexo::decalagepage);
    EXPECT_GT(Vexo::decalagepage, 0);
    // K 0: 8 by 8 at the page's corner; K 1 keeps the size.
    f.term_Click();
    EXPECT_EQ(
        valeurs("WINDOW(L, 2)\nWINDOW(M, 2, 1)\nSELECTIONFRAME(C, 25, 30, 20)\nSELECTIONFRAME(E, 25, 9, 9)\n"
                "SELECTIONFRAME(K, 1)\nSELECTIONFRAME(D, 25, a, b)\nSELECTIONFRAME(K, 0)\n"
                "SELECTIONFRAME(F, 25, x, y)\nSELECTIONFRAME(D, 25, w, h)\n",
                {"a", "b", "x", "y", "w", "h"}),
        (std::vector<double>{30, 20, 0, 0, 8, 8}));
}

TEST_F(SelectionFrame, SettingsAndTags)
{
    verifier({
        {"SELECTIONFRAME(N, 3, 0, 5)\nSELECTIONFRAME(O, 3, s, b)", {{"s", 10}, {"b", 5}}},
        {"SELECTIONFRAME(N, 3, 255, 40000)\nSELECTIONFRAME(O, 3, s, b)", {{"s", 250}, {"b", 40000}}},
        {"SELECTIONFRAME(O, 4, s, b)\nSELECTIONFRAME(P, 4)", {{"s", 0}, {"b", 0}}},
        {"SELECTIONFRAME(G, 25, 1)\nSELECTIONFRAME(H, 25, a)\nSELECTIONFRAME(G, 25, 0)\nSELECTIONFRAME(H, "
         "25, b)",
         {{"a", 1}, {"b", 0}}},
        {"SELECTIONFRAME(A, 7, 1)\nSELECTIONFRAME(B, 7, a)\nSELECTIONFRAME(A, 7, 0)\nSELECTIONFRAME(B, 7, b)",
         {{"a", 1}, {"b", 0}}},
        {"SELECTIONFRAME(I, 9)\nSELECTIONFRAME(J, m)\nSELECTIONFRAME(L, 1)\nSELECTIONFRAME(M, l)",
         {{"m", 2}, {"l", 1}}},
    });
    // P calls the tag with its block whole, and the run comes back after it.
    verifier({{"SELECTIONFRAME(N, 25, 20, 40000)\nSELECTIONFRAME(P, 25)", {{"bloc", 40000}}}},
             {"SUBROUTINE(40000)\nbloc = V0\nENDSUB(A)\n"});
}

TEST_F(SelectionFrame, CrossAndGuides)
{
    ASSERT_TRUE(lancer(surface + "SELECTIONFRAME(R, 2, 1)\n"));
    EXPECT_EQ(f.medias.ligne(1)[2].y1(), 50); // height 101
    EXPECT_EQ(f.medias.ligne(2)[2].x1(), 100);
    EXPECT_TRUE(f.medias.ligne(1)[2].visible());
    f.term_Click();
    ASSERT_TRUE(lancer(surface + "SELECTIONFRAME(R, 25, 1)\nSELECTIONFRAME(S, 2, 300, 40)\n"));
    EXPECT_EQ(f.medias.ligne(2)[2].x1(), 200);
    EXPECT_EQ(f.medias.ligne(1)[2].y1(), 40);
    EXPECT_TRUE(f.medias.ligne(1)[24].visible()); // 25 names surface 24
    f.term_Click();
    // U 1 after X shows the guides where X put them (lines hold whole
    // pixels); U 2 puts them on the frame.
    EXPECT_EQ(valeurs(surface + "SELECTIONFRAME(C, 2, 40, 30)\nSELECTIONFRAME(E, 2, 10, 20)\n"
                                "SELECTIONFRAME(X, 2, 1, 1.5, 2, 3.25, 4)\nSELECTIONFRAME(U, 2, 1)\n"
                                "SELECTIONFRAME(Y, 2, 1, a, b, c, d)\nSELECTIONFRAME(U, 2, 2)\n"
                                "SELECTIONFRAME(Y, 2, 3, e, g, h, i)\n",
                      {"a", "b", "c", "d", "e", "g", "h", "i"}),
              (std::vector<double>{2, 2, 3, 4, 50, 0, 50, 101}));
    EXPECT_EQ(Vexo::drapreperes, 1);
}

TEST_F(SelectionFrame, TheFrameFollowsTheMouse)
{
    ASSERT_TRUE(lancer(surface +
                       "SELECTIONFRAME(C, 2, 40, 30)\nSELECTIONFRAME(A, 2, 1)\nSELECTIONFRAME(I, 1)\n"
                       "SELECTIONFRAME(U, 2, 2)\n"));
    Vexo::armercadre(true);
    Vexo::suivrecadre(f, 2, 1, 190, 5); // left button: the corner, kept inside
    EXPECT_EQ(cadre(2).left(), 160);
    EXPECT_EQ(cadre(2).top(), 5);
    EXPECT_EQ(f.medias.ligne(5)[2].x1(), 160); // the guides follow
    Vexo::suivrecadre(f, 2, 2, 170, 6);        // right button: stretched, 4 at least
    EXPECT_EQ(cadre(2).width(), 10);
    EXPECT_EQ(cadre(2).height(), 4);
    Vexo::drapcadrefixe = 1;
    Vexo::suivrecadre(f, 2, 2, 200, 100);
    EXPECT_EQ(cadre(2).width(), 10);
    Vexo::modecadre = 2;
    Vexo::suivrecadre(f, 2, 1, 100, 50); // mode 2: centred
    EXPECT_EQ(cadre(2).left(), 95);
    EXPECT_EQ(cadre(2).top(), 48);
    Vexo::suivrecadre(f, 2, 0, 10, 10); // no button: disarmed, and it stays
    Vexo::suivrecadre(f, 2, 1, 10, 10);
    EXPECT_EQ(cadre(2).left(), 95);
}

TEST_F(SelectionFrame, TheSheetFrameFollowsTheMouseOnThePageShown)
{
    ASSERT_TRUE(lancer("WINDOW(L, 2)\nWINDOW(M, 2, 1)\nSELECTIONFRAME(C, 25, 40, 30)\nSELECTIONFRAME(K, 1)\n"
                       "SELECTIONFRAME(A, 25, 1)\nSELECTIONFRAME(I, 1)\n"));
    const int d = Vexo::decalagepage;
    ASSERT_GT(d, 0);
    const float vw = f.Visual.width();
    Vexo::armercadre(true);
    Vexo::suivrecadre(f, 25, 1, static_cast<float>(d + 50), 30); // sheet x: the page's 50
    EXPECT_EQ(cadre(25).left(), d + 50);
    EXPECT_EQ(cadre(25).top(), 30);
    Vexo::suivrecadre(f, 25, 1, static_cast<float>(d) + vw + 300, 30); // kept on the page
    EXPECT_EQ(cadre(25).left(), d + vw - 40);
    Vexo::suivrecadre(f, 25, 2, static_cast<float>(d) + vw + 300, 60); // stretched to the page's edge
    EXPECT_EQ(cadre(25).width(), 40);
    EXPECT_EQ(cadre(25).height(), 30);
    // A frame whose left lies off the page shown does not follow.
    cadre(25).setLeft(5);
    Vexo::suivrecadre(f, 25, 1, static_cast<float>(d + 50), 30);
    EXPECT_EQ(cadre(25).left(), 5);
}

} // namespace
