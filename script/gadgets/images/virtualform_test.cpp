// VIRTUALFORM: the client rectangle of each style, the frame drawn with its
// key colour left out, the title font and its limits.
#include <QWidget>

#include "script/gadgets/essaisgadgets.h"
#include "script/gadgets/images/virtualform.h"
#include "script/runwindow/etatfenetre.h"

namespace
{

class VirtualForm : public essaisgadgets::Fixture
{
};

struct Client {
    int style;
    double x, y, w, h;
};

TEST_F(VirtualForm, DGivesTheClientRectangleOfEachStyle)
{
    // Before any frame of the process: 0, 0, -1, -1.
    Vexo::cadreclient = {0, 0, 0, 0};
    suivis = {"x", "y", "w", "h"};
    ASSERT_TRUE(lancer("VIRTUALFORM(D, x, y, w, h)\n"));
    EXPECT_EQ(dernier("w"), -1);
    EXPECT_EQ(dernier("h"), -1);
    f.term_Click();
    const Client cas[] = {
        {1, 5, 25, 390, 270}, {2, 4, 24, 391, 271}, {3, 8, 28, 383, 262}, {4, 7, 23, 385, 269}};
    for (const Client& c : cas) {
        ASSERT_TRUE(lancer("PICTUREBOX(A, 2, 0, 0, 400, 300, 0, 0, 0, 16777215, 0, 0)\nVIRTUALFORM(B, 2, " +
                           std::to_string(c.style) + ",Titre, -1, 0, 1)\nVIRTUALFORM(D, x, y, w, h)\n"));
        EXPECT_EQ(dernier("x"), c.x) << c.style;
        EXPECT_EQ(dernier("y"), c.y) << c.style;
        EXPECT_EQ(dernier("w"), c.w) << c.style;
        EXPECT_EQ(dernier("h"), c.h) << c.style;
        f.term_Click();
    }
    // C at (10, 20), 200 x 100, style 4; on the sheet's second page the same
    // numbers come back, the frame drawn a page further right.
    ASSERT_TRUE(lancer("WINDOW(L, 2)\nWINDOW(M, 2, 1)\nVIRTUALFORM(C, 25, 4, 10, 20, 200, 100,, 0, 0)\n"
                       "VIRTUALFORM(D, x, y, w, h)\n"));
    EXPECT_EQ(dernier("x"), 17);
    EXPECT_EQ(dernier("y"), 43);
    EXPECT_EQ(dernier("w"), 185);
    EXPECT_EQ(dernier("h"), 69);
    const QImage feuille = f.Feuille.image();
    const int d = Vexo::decalagepage;
    ASSERT_GT(d, 0);
    EXPECT_NE(feuille.pixel(d + 100, 30), feuille.pixel(100, 30)); // the title bar is on page 2
}

TEST_F(VirtualForm, TheKeyColourIsLeftOutAndTheFontIsRestored)
{
    ASSERT_TRUE(lancer("PICTUREBOX(A, 2, 0, 0, 400, 300, 0, 0, 0, 65280, 0, 0)\n"
                       "VIRTUALFORM(A,Courier New, 40, 0, 1)\nVIRTUALFORM(B, 2, 3,Titre, -1, 255, 1)\n"));
    const QImage i = f.OPicture[2].image();
    // Style 3's rounded top corners are keyed: the green back shows there.
    EXPECT_EQ(i.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_NE(i.pixel(200, 5), qRgb(0, 255, 0));
    EXPECT_EQ(Vexo::policetitre, "Courier New");
    EXPECT_EQ(Vexo::attributstitre[0], 26);
    EXPECT_EQ(Vexo::attributstitre[2], 0);
    EXPECT_EQ(f.OPicture[2].font().name(), Vexo::policesauvee);
    EXPECT_EQ(f.OPicture[2].foreColor(), 255u);
}

} // namespace
