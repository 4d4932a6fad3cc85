// WINDOW G..P and X on the real window: the visible area, the sheet and
// its pages.
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"

namespace
{

class Feuille : public essaisgadgets::Fixture
{
protected:
    // A 600 x 400 visible area at (10, 20) in an 800 x 600 window.
    bool lancerzone(const std::string& instructions)
    {
        // The instructions run after G, so tests start from a page width of 600 and an area 400
        // high.
        return ouvrir({"WINDOW(A, 800, 600)\nWINDOW(G, 0, 0, 10, 20, 600, 400)\n" + instructions});
    }
};

TEST_F(Feuille, GPlacesTheVisibleAreaAndItsBars)
{
    suivis = {"pw"};
    // Y colours the window with 255 and H copies the window's colour to the sheet, which is why
    // the sheet is expected to be 255 below.
    ASSERT_TRUE(lancerzone("WINDOW(Y, 0, 255)\nWINDOW(H, 0, 0, 900, 1000)\n"));
    EXPECT_EQ(f.Visual.pixels(), QRect(10, 20, 600, 400));
    EXPECT_EQ(f.HScroll.top(), 400 - 13);
    EXPECT_EQ(f.VScroll.left(), 600 - 13);
    EXPECT_EQ(Vexo::largeurpagefeuille, 600);
    // H: a sheet larger than the area shows both bars, each 13 shorter,
    // their ranges counting the other bar.
    EXPECT_EQ(f.Feuille.width(), 900);
    EXPECT_EQ(f.Feuille.backColor(), 255u);
    EXPECT_TRUE(f.HScroll.visible());
    EXPECT_TRUE(f.VScroll.visible());
    EXPECT_EQ(f.HScroll.width(), 600 - 13);
    EXPECT_EQ(f.VScroll.height(), 400 - 13);
    // The other bar hides 13 pixels of the area, so the scroll must reach 13 further: 900 - 600 +
    // 13 = 313 across and 1000 - 400 + 13 = 613 down.
    EXPECT_EQ(f.HScroll.max(), 900 - 600 + 13);
    EXPECT_EQ(f.VScroll.max(), 1000 - 400 + 13);
}

// The sheet against the area (tolerance 2, centring by halves rounded down).
TEST_F(Feuille, HCentresASmallSheetAndToleratesTwoPixels)
{
    struct Cas {
        int largeur, hauteur;
        QPoint place;
        bool horizontale, verticale;
    };
    // 402 is 2 over the height of 400 and shows no bar, while 403 is 3 over and does. A width of
    // 499 leaves 101, whose half 50.5 becomes 50; 597 leaves 3, which becomes 1.
    const Cas cas[] = {
        {600, 402, {0, 0}, false, false},  {600, 403, {0, 0}, false, true},
        {499, 399, {50, 0}, false, false}, {597, 400, {1, 0}, false, false},
        {602, 300, {0, 50}, false, false},
    };
    for (const Cas& c : cas) {
        const std::string h =
            "WINDOW(H, 0, 0, " + std::to_string(c.largeur) + ", " + std::to_string(c.hauteur) + ")\n";
        ASSERT_TRUE(lancerzone(h)) << h;
        EXPECT_EQ(f.Feuille.pixels().topLeft(), c.place) << h;
        EXPECT_EQ(f.HScroll.visible(), c.horizontale) << h;
        EXPECT_EQ(f.VScroll.visible(), c.verticale) << h;
        f.term_Click();
    }
}

TEST_F(Feuille, LDividesTheSheetIntoPages)
{
    suivis = {"l", "x", "n", "l0", "x0"};
    // N is read before M turns the page, so it still gives 1. O with 3 gives the third page's
    // start, 2 * 600 = 1200, and O with 0 the full width, 3 * 600 = 1800.
    ASSERT_TRUE(lancerzone("WINDOW(L, 3)\nWINDOW(O, 3, l, x)\nWINDOW(N, n)\nWINDOW(O, 0, l0, x0)\n"
                           "WINDOW(M, 3, 1)\n"));
    EXPECT_EQ(f.Feuille.width(), 1800);
    EXPECT_EQ(Vexo::nbpages, 3);
    EXPECT_FALSE(f.HScroll.visible());
    EXPECT_EQ(dernier("l"), 600);
    EXPECT_EQ(dernier("x"), 1200);
    EXPECT_EQ(dernier("n"), 1);
    EXPECT_EQ(dernier("l0"), 600);
    EXPECT_EQ(dernier("x0"), 1800);
    EXPECT_EQ(Vexo::pagecourante, 3);
    EXPECT_EQ(Vexo::decalagepage, 1200);
    EXPECT_EQ(f.Feuille.left(), -1200);
    EXPECT_GT(Vexo::colonnesfeuillet, 0);
}

// M with the page shown does nothing, even asked to scroll; M with show 0
// changes the page state only.
TEST_F(Feuille, MOnTheCurrentPageLeavesTheSheet)
{
    // The M calls sit in a second script so that the test can scroll the sheet between opening the
    // window and running them. P makes the sheet 900 high against 400, which brings up the
    // vertical bar used for that.
    ASSERT_TRUE(
        ouvrir({"WINDOW(A, 800, 600)\nWINDOW(G, 0, 0, 10, 20, 600, 400)\nWINDOW(L, 2)\nWINDOW(P, 1, 900)\n",
                "WINDOW(M, 1, 1)\nWINDOW(M, 2, 0)\n"}));
    ASSERT_TRUE(f.VScroll.visible());
    f.VScroll.setValue(50); // scrolled down by hand
    ASSERT_EQ(f.Feuille.top(), -50);
    f.lancerevenement(20, 0);
    // Had M(1, 1) not returned early, it would have set the bar to 0 and brought the sheet back to
    // the top.
    EXPECT_EQ(f.Feuille.top(), -50);
    EXPECT_EQ(Vexo::pagecourante, 2);
    EXPECT_EQ(Vexo::decalagepage, 600);
    // M(2, 0) recorded page 2 and its offset of 600 without moving the sheet.
    EXPECT_EQ(f.Feuille.left(), 0);
}

TEST_F(Feuille, NAndOWhileNotPagedGiveZero)
{
    suivis = {"n", "l", "x"};
    // The variables start at 5, so a 0 at the end proves that N and O wrote to them instead of
    // leaving them alone.
    ASSERT_TRUE(lancerzone("n = 5\nl = 5\nx = 5\nWINDOW(N, n)\nWINDOW(O, 2, l, x)\n"));
    EXPECT_EQ(dernier("n"), 0);
    EXPECT_EQ(dernier("l"), 0);
    EXPECT_EQ(dernier("x"), 0);
}

TEST_F(Feuille, XAddsAndRemovesPagesUpToSixteen)
{
    struct Cas {
        int pages, action, resultat, apres;
    };
    // With 16 pages, adding is refused and gives 0; 17 is past the equality test and gives 18.
    // Removing the only page gives 0 too, and 3 pages become 2.
    const Cas cas[] = {{16, 1, 0, 16}, {17, 1, 18, 18}, {3, 1, 4, 4}, {1, 0, 0, 1}, {3, 0, 2, 2}};
    for (const Cas& c : cas) {
        suivis = {"r"};
        releves.clear();
        // M goes to the last page without scrolling, so in the removal from 3 to 2 the current
        // page is the one that disappears.
        ASSERT_TRUE(lancerzone("WINDOW(L, " + std::to_string(c.pages) + ")\nWINDOW(M, " +
                               std::to_string(c.pages) + ", 0)\nWINDOW(X, " + std::to_string(c.action) +
                               ", r)\n"));
        EXPECT_EQ(dernier("r"), c.resultat) << c.pages << " " << c.action;
        EXPECT_EQ(Vexo::nbpages, c.apres);
        EXPECT_EQ(f.Feuille.width(), 600 * c.apres);
        // The current page stays, even beyond the last.
        EXPECT_EQ(Vexo::pagecourante, c.pages);
        f.term_Click();
    }
}

TEST_F(Feuille, KIAndPMeasureShowAndSize)
{
    suivis = {"w0", "h0", "w2", "h2", "w3", "h3"};
    // P makes the sheet 777 high in an area of 400, hence the vertical bar. I(1, 0) then hides the
    // sheet alone, and the area around it stays visible.
    ASSERT_TRUE(
        lancerzone("WINDOW(P, 1, 777)\nWINDOW(K, 0, w0, h0)\nWINDOW(K, 2, w2, h2)\nWINDOW(K, 3, w3, h3)\n"
                   "WINDOW(I, 1, 0)\n"));
    EXPECT_EQ(dernier("w0"), 1920);
    EXPECT_EQ(dernier("h0"), 1080);
    EXPECT_EQ(dernier("w2"), 600);
    EXPECT_EQ(dernier("h2"), 400);
    EXPECT_EQ(dernier("h3"), 777);
    EXPECT_TRUE(f.VScroll.visible());
    EXPECT_FALSE(f.Feuille.visible());
    EXPECT_TRUE(f.Visual.visible());
}

} // namespace
