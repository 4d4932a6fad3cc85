// VIEWPICTURE and PICTURESCROLL on the real window: the viewer's fitting
// in its box, and the layout of the scrolling views for their surfaces.
#include "script/gadgets/essaisimages.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/volets.h"

namespace
{

class Vues : public essaisimages::Fixture
{
protected:
};

// The loop starts a fresh run for each size and ends it with term_Click, so no viewer state
// carries over between cases.
TEST_F(Vues, TheViewerFitsAPictureInItsBox)
{
    struct Cas {
        int w, h;
        QRect attendu;
    };
    // The box is 400 by 300 at (100, 50). A 200 by 100 picture keeps its size and is centred: 100
    // + (400 - 200) / 2 = 200 and 50 + (300 - 100) / 2 = 150. A 1000 by 500 one shrinks to 400 by
    // 200, a 500 by 1000 one to 150 by 300.
    for (const Cas c : {Cas{200, 100, {200, 150, 200, 100}}, Cas{1000, 500, {100, 100, 400, 200}},
                        Cas{500, 1000, {225, 50, 150, 300}}, Cas{400, 300, {100, 50, 400, 300}}}) {
        ecrire("v.bmp", image(c.w, c.h, Qt::darkGreen));
        ASSERT_TRUE(lancer("VIEWPICTURE(A, 100, 50, 400, 300)\nVIEWPICTURE(C, TEMP:\\v.bmp)\n"));
        EXPECT_TRUE(f.Picture7.visible());
        EXPECT_EQ(f.Picture7.pixels(), c.attendu) << c.w << "x" << c.h;
        // A click on the picture closes the viewer.
        f.Image21.onClick.raise();
        EXPECT_FALSE(f.Picture7.visible());
        f.term_Click();
    }
}

TEST_F(Vues, AMissingFileLeavesTheViewerAsItWas)
{
    ecrire("v.bmp", image(50, 40, Qt::darkGreen));
    suivis = {"l", "t", "w", "h"};
    ASSERT_TRUE(
        lancer("VIEWPICTURE(A, 10, 10, 300, 200)\nVIEWPICTURE(C, TEMP:\\v.bmp)\n"
               "VIEWPICTURE(C, TEMP:\\absent.bmp)\nVIEWPICTURE(D, 30)\nVIEWPICTURE(B, l, t, w, h)\n"));
    EXPECT_TRUE(f.Picture7.visible());
    // The box keeps the width 300 that A gave it, not the 50 of the loaded picture, even after the
    // absent file and D.
    EXPECT_EQ(dernier("w"), 300);
    // D 30 showed surface 24 (its default 100 by 30 box).
    EXPECT_EQ(f.Picture7.pixels().size(), QSize(100, 30));
}

// The layout of view 0 for surface 20 at a size, in an event run after the
// load run placed the view.
class Volets : public Vues
{
protected:
    void disposer(int w, int h)
    {
        ASSERT_TRUE(
            ouvrirprogramme({"WINDOW(A, 640, 480)\nPICTURESCROLL(A, 0, 10, 10, 200, 100, 0, 0)\n",
                             "PICTURESCROLL(J, 0)\nPICTURESCROLL(K, 0, 1, hv)\nPICTURESCROLL(K, 0, 0, vv)\n"
                             "PICTURESCROLL(L, 0, 7, hm)\nPICTURESCROLL(M, 0, 1, hx)\n"
                             "PICTURESCROLL(N, 0, 500, 500)\nPICTURESCROLL(M, 0, 1, hy)\n"
                             "PICTURESCROLL(N, 0, -5, -5)\nPICTURESCROLL(M, 0, 1, hz)\n"}));
        f.OPicture[20].setBorderStyle(0);
        f.OPicture[20].move(0, 0, static_cast<float>(w), static_cast<float>(h));
        // The variables are tracked only after the load run, so the values read come from the
        // event alone.
        suivis = {"hv", "vv", "hm", "hx", "hy", "hz"};
        releves.clear();
        f.lancerevenement(20, 0);
    }
};

TEST_F(Volets, AWideSurfaceGetsTheHorizontalBarOnly)
{
    disposer(500, 80);
    EXPECT_EQ(dernier("hv"), 1);
    EXPECT_EQ(dernier("vv"), 0);
    // The range is the surface width less the view width: 500 - 200 = 300.
    EXPECT_EQ(dernier("hm"), 300);
    EXPECT_EQ(dernier("hx"), 0);
    EXPECT_EQ(dernier("hy"), 300); // N limits to the maximum
    EXPECT_EQ(dernier("hz"), 0);
    // 80 rows in a view of 100 leave 20, half of them above.
    EXPECT_EQ(f.OPicture[20].top(), 10);
}

TEST_F(Volets, SmallSurfacesAreCentredWithoutBars)
{
    struct Cas {
        int w, h;
        QPoint place;
    };
    // One pixel more than the 200 by 100 view still gets no bar. The 100 by 50 surface lands at
    // ((200 - 100) / 2, (100 - 50) / 2) = (50, 25).
    for (const Cas c : {Cas{201, 101, {0, 0}}, Cas{100, 50, {50, 25}}}) {
        disposer(c.w, c.h);
        EXPECT_EQ(dernier("hv"), 0);
        EXPECT_EQ(dernier("vv"), 0);
        EXPECT_EQ(f.OPicture[20].pixels().topLeft(), c.place) << c.w;
        f.term_Click();
    }
}

TEST_F(Volets, SheetViewsCountTheirLeftFromThePage)
{
    suivis = {"l0", "l3"};
    ASSERT_TRUE(ouvrirprogramme(
        {"WINDOW(A, 640, 480)\n",
         "PICTURESCROLL(A, 0, 30, 10, 100, 80, 0, 1)\nPICTURESCROLL(A, 9, 30, 10, 100, 80, 0, 1)\n"
         "PICTURESCROLL(B, 0, l0, t, w, h)\nPICTURESCROLL(B, 4, l3, t, w, h)\n"}));
    // The offset is set between the load run and the event, so both views are placed with it in
    // force: view 4 sits at 640 + 30 = 670 while B reads 30, and view 0 is not shifted.
    Vexo::decalagepage = 640;
    f.lancerevenement(20, 0);
    EXPECT_EQ(dernier("l0"), 30);
    EXPECT_EQ(dernier("l3"), 30);
    EXPECT_EQ(f.Strimage[0].left(), 30);
    EXPECT_EQ(f.Strimage[4].left(), 670);
}

} // namespace
