// SHAPE and LINE on the run-time window: their drawing modes, their place
// on the sheet's pages and on the window, finding and the letters' limits.
#include <QWidget>

#include "platform/forms/line.h"
#include "platform/forms/shape.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/registre.h"

namespace
{

// Each test runs a short script through lancer and compares the resulting elements, grabbed pixels
// and variables with fixed values. forme and ligne fetch an element by number and place, and
// feuille grabs the sheet. A test that reads variables back lists them in suivis before lancer and
// then asks dernier for their last values.
class Formes : public essaisgadgets::Fixture
{
protected:
    // Place 0 is the sheet and takes index 64; another value takes 81, the window. ligne splits
    // the same way between 69 and 70.
    forms::Shape* forme(int n, int place = 0) { return f.element<forms::Shape>(place == 0 ? 64 : 81, n); }
    forms::Line* ligne(int n, int place = 0) { return f.element<forms::Line>(place == 0 ? 69 : 70, n); }
    // The sheet as it shows, composed with its windowless elements.
    QImage feuille() { return f.Feuille.widgetHote()->grab().toImage(); }
};

// The expected mode is the operand limited to 0..15, plus 1: 6 gives 7, -3 is held to 0 and gives
// 1, 20 is held to 15 and gives 16.
struct Mode {
    double operande;
    int mode;
    QRgb sur_blanc; // a black shape filled over white, in that mode
};

TEST_F(Formes, DrawingModesAreTheRasterOperationsOverTheSheet)
{
    // The sixteen operations on black pen over white: 0 / 1 from the table
    // of binary raster operations.
    const Mode cas[] = {
        {-3, 1, qRgb(0, 0, 0)},        {1, 2, qRgb(0, 0, 0)},         {2, 3, qRgb(255, 255, 255)},
        {3, 4, qRgb(255, 255, 255)},   {4, 5, qRgb(0, 0, 0)},         {5, 6, qRgb(0, 0, 0)},
        {6, 7, qRgb(255, 255, 255)},   {7, 8, qRgb(255, 255, 255)},   {8, 9, qRgb(0, 0, 0)},
        {9, 10, qRgb(0, 0, 0)},        {10, 11, qRgb(255, 255, 255)}, {11, 12, qRgb(255, 255, 255)},
        {12, 13, qRgb(0, 0, 0)},       {13, 14, qRgb(0, 0, 0)},       {14, 15, qRgb(255, 255, 255)},
        {20, 16, qRgb(255, 255, 255)},
    };
    for (const Mode& c : cas) {
        ASSERT_TRUE(
            lancer("PICTUREBOX(G, 25, 16777215)\nSHAPE(A, 0, 1, 10, 10, 40, 40, 0, 1, 1, 12, 0, 0, 0, 0, 0)\n"
                   "SHAPE(J, 0, 1, " +
                   std::to_string(c.operande) + ")\n"));
        EXPECT_EQ(forme(1)->drawMode(), c.mode) << c.operande;
        // The square starts at 10 and is 40 wide, so (30, 30) lies well inside it and no border
        // pixel is sampled.
        EXPECT_EQ(feuille().pixel(30, 30), c.sur_blanc) << "mode " << c.mode;
        f.term_Click();
    }
    // LINE E takes the same table: 6 gives xor pen (7), 99 whiteness, -1 blackness.
    for (const auto& [operande, mode] : {std::pair{6, 7}, {99, 16}, {-1, 1}, {12, 13}}) {
        ASSERT_TRUE(lancer("LINE(E, 1, 2, " + std::to_string(operande) + ")\n"));
        EXPECT_EQ(ligne(2, 1)->drawMode(), mode) << operande;
        // Setting the mode of a line that was never placed must not make it appear.
        EXPECT_FALSE(ligne(2, 1)->visible());
        f.term_Click();
    }
}

TEST_F(Formes, InvertModeShowsTheInverseOfTheDrawing)
{
    ASSERT_TRUE(lancer("PICTUREBOX(G, 25, 255)\nSHAPE(A, 0, 1, 10, 10, 40, 40, 0, 1, 1, 5, 0, 0, 0, 0, 0)\n"
                       "LINE(A, 0, 1, 0, 70, 100, 70, 0, 3, 1)\nLINE(E, 0, 1, 5)\n"));
    const QImage i = feuille();
    EXPECT_EQ(i.pixel(30, 30), qRgb(0, 255, 255)); // red inverted
    EXPECT_EQ(i.pixel(50, 70), qRgb(0, 255, 255));
    // Ten pixels below the line the sheet is still plain red, so the inversion is confined to the
    // drawn elements.
    EXPECT_EQ(i.pixel(50, 80), qRgb(255, 0, 0));
}

TEST_F(Formes, PlacesOnPagesAndOnTheWindow)
{
    suivis = {"x", "y", "w", "h", "x1", "y1", "x2", "y2", "fx", "fx1"};
    ASSERT_TRUE(
        lancer("WINDOW(L, 3)\nWINDOW(M, 3, 1)\n"
               "SHAPE(A, 0, 1, 10, 20, 30, 40, 0, 9, 1, 12, 0, -1, 0, 0, 0)\nSHAPE(C, 0, 1, x, y, w, h)\n"
               "LINE(A, 0, 1, 5, 6, 50, 60, 255, 2, 8)\nLINE(H, 0, 1, x1, y1, x2, y2)\n"
               "SHAPE(A, 1, 1, 10, 20, 30, 40, 0, 1, 1, 12, 0, 0, 0, 0, 0)\nSHAPE(C, 1, 1, fx, y, w, h)\n"
               "LINE(A, 1, 1, 5, 6, 50, 60, 255, 2, 1)\nLINE(H, 1, 1, fx1, y1, x2, y2)\n"));
    const int d = Vexo::decalagepage;
    // With an offset of 0 the checks below could not tell a shifted element from an unshifted one.
    ASSERT_GT(d, 0);
    EXPECT_EQ(forme(1)->pixels(), QRect(10 + d, 20, 30, 40));
    EXPECT_EQ(forme(1)->borderStyle(), 6);
    EXPECT_EQ(forme(1)->shape(), 0);
    EXPECT_TRUE(forme(1)->visible());
    // The element sits at 10 + d, yet the script reads 10 back: the page offset is taken off
    // again. On the window no offset is added at all.
    EXPECT_EQ(dernier("x"), 10);
    EXPECT_EQ(ligne(1)->x1(), 5 + d);
    EXPECT_EQ(ligne(1)->borderStyle(), 6);
    EXPECT_EQ(dernier("x1"), 5);
    EXPECT_EQ(dernier("y2"), 60);
    EXPECT_EQ(dernier("fx"), 10);
    EXPECT_EQ(dernier("fx1"), 5);
    EXPECT_EQ(forme(1, 1)->pixels().x(), 10);
}

TEST_F(Formes, NewElementsStayHiddenAndPFindsOne)
{
    suivis = {"e", "p", "q", "r"};
    ASSERT_TRUE(lancer(
        "SHAPE(G, 0, 3, 2)\nSHAPE(E, 0, 3, e)\nSHAPE(P, 0, 5, 0, p)\n"
        "SHAPE(A, 0, 0, 0, 0, 5, 5, 0, 1, 1, 12, 0, 0, 0, 0, 0)\n"
        "SHAPE(D, 0, 1, 1)\nSHAPE(D, 0, 2, 1)\nSHAPE(D, 0, 3, 1)\nSHAPE(D, 0, 4, 1)\nSHAPE(D, 0, 5, 1)\n"
        "SHAPE(P, 0, 0, 0, q)\nSHAPE(E, 0, 0, r)\n"));
    EXPECT_EQ(dernier("e"), 0);
    EXPECT_EQ(dernier("p"), 5);
    // p was 5 earlier; after A on element 0 and D on 1 to 5 the same search answers -1, while the
    // count stays 5.
    EXPECT_EQ(dernier("q"), -1);
    EXPECT_EQ(dernier("r"), 1);
    EXPECT_EQ(forme(3)->borderStyle(), 2);
    EXPECT_EQ(Vexo::nbelements[64], 5);
}

} // namespace
