// WINDOWFORM and WINDOWACTIVE on the real window.
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"

namespace
{

class Onglets : public essaisgadgets::Fixture
{
protected:
    // A strip at (10, 20), 400 x 300, with the given pages and tabs; script
    // 20 adds V0 to x, script 30 adds 100 times V0.
    bool lancer(int pages, int tabs, const std::string& instructions)
    {
        // Added to the list, not assigned, so that the variables a test chose to follow before
        // calling are kept.
        suivis.push_back("x");
        // V0 receives the second number of a tag, so the final x tells which script ran and with
        // what: 5 comes from script 20 with 5, 100 from script 30 with 1.
        return ouvrir({"WINDOW(A, 640, 480)\nWINDOWFORM(A, 1, 10, 20, 400, 300, 12632256, " +
                           std::to_string(pages) + ", " + std::to_string(tabs) + ", 70)\n" + instructions,
                       "x = x + V0\nENDSUB(A)\n", "x = x + 100 * V0\nENDSUB(A)\n"});
    }
};

TEST_F(Onglets, ABuildsTheStripAndThePages)
{
    ASSERT_TRUE(lancer(4, 3, ""));
    EXPECT_EQ(f.KFeuille.pixels(), QRect(10, 20, 400, 300));
    // The area is inset from the strip: 10 + 2, 20 + 25, 400 - 4 and 300 - 26.
    EXPECT_EQ(f.Visual.pixels(), QRect(12, 45, 396, 274));
    EXPECT_EQ(Vexo::largeurpagefeuille, 396);
    // Four pages as wide as the area: 4 * 396.
    EXPECT_EQ(f.Feuille.width(), 1584);
    EXPECT_EQ(f.KFeuille.Tabs(), 3);
    EXPECT_EQ(f.KFeuille.CurrentTab(), 0);
    EXPECT_EQ(f.KFeuille.LenTab(), 70);
    EXPECT_EQ(f.KFeuille.style(), 1);
    EXPECT_TRUE(f.KFeuille.visible());
    EXPECT_EQ(Vexo::nbpages, 4);
    EXPECT_EQ(Vexo::pagecourante, 1);
    EXPECT_FALSE(f.HScroll.visible());
    EXPECT_EQ(Vexo::tabonglets[2].page, 2);
    EXPECT_EQ(f.Visual.backColor(), 12632256u);
}

TEST_F(Onglets, CountsAreLimited)
{
    struct Cas {
        int pages, tabs, nbpages, nbtabs;
    };
    // 9 tabs are cut to the 3 pages, 0 pages are raised to 1, and 40 pages are cut to 32 while the
    // 2 tabs stand.
    for (const Cas& c : {Cas{3, 9, 3, 3}, Cas{0, 1, 1, 1}, Cas{40, 2, 32, 2}}) {
        ASSERT_TRUE(lancer(c.pages, c.tabs, ""));
        EXPECT_EQ(Vexo::nbpages, c.nbpages) << c.pages;
        EXPECT_EQ(f.KFeuille.Tabs(), c.nbtabs) << c.pages;
        f.term_Click();
    }
}

TEST_F(Onglets, BCAndHRunTheTags)
{
    suivis = {"g"};
    // The first C goes from page 1 to page 2 and runs script 20 with 5. The spaces around the
    // caption given to B are expected to be gone.
    ASSERT_TRUE(lancer(3, 3,
                       "WINDOWFORM(B, 2,  Deuxième , 20, 5)\nWINDOWFORM(B, 3,Trois, 30, 1)\n"
                       "WINDOWFORM(C, 2, 1)\nWINDOWFORM(G, g)\nWINDOWFORM(C, 2, 1)\n"));
    EXPECT_EQ(f.KFeuille.Caption(), "Deuxième");
    EXPECT_EQ(dernier("g"), 2);
    EXPECT_EQ(dernier("x"), 5); // the second C, on the page shown, ran nothing
    EXPECT_EQ(Vexo::pagecourante, 2);
    EXPECT_EQ(f.Feuille.left(), -396);
    f.term_Click();
    // J maps tab 1 to page 3: C(1, 1) shows page 3 and runs index 3's tag;
    // H runs the tag under the tab's own number.
    ASSERT_TRUE(lancer(3, 3,
                       "WINDOWFORM(B, 1,a, 20, 1)\nWINDOWFORM(B, 3,c, 30, 1)\nWINDOWFORM(J, 1, 3)\n"
                       "WINDOWFORM(C, 2, 0)\nWINDOWFORM(C, 1, 1)\nWINDOWFORM(H, 1)\n"));
    EXPECT_EQ(Vexo::pagecourante, 3);
    EXPECT_EQ(f.KFeuille.CurrentTab(), 0);
    EXPECT_EQ(dernier("x"), 101);
}

TEST_F(Onglets, AClickTurnsThePageAndRunsItsTag)
{
    // B leaves tab 2 current, so C(1, 0) selects tab 1 again; page 1 is already shown and nothing
    // else changes.
    ASSERT_TRUE(lancer(2, 2, "WINDOWFORM(B, 2,b, 20, 7)\nWINDOWFORM(C, 1, 0)\n"));
    // A real click changes the current tab before its event is handled, so the test does both in
    // that order.
    f.KFeuille.setCurrentTab(1);
    f.KFeuille.onClick.raise();
    EXPECT_EQ(Vexo::pagecourante, 2);
    EXPECT_EQ(dernier("x"), 7);
}

TEST_F(Onglets, LimitsOfJAndKWithoutAStrip)
{
    suivis = {"k", "k0"};
    // There are no tabs and no pages here, so the upper limits are 0: J stores page 0 in place of
    // 5, and K reads it back.
    ASSERT_TRUE(
        ouvrir({"WINDOW(A, 640, 480)\nWINDOWFORM(K, 2, k0)\nWINDOWFORM(J, 1, 5)\nWINDOWFORM(K, 1, k)\n"}));
    EXPECT_EQ(dernier("k0"), 0);
    EXPECT_EQ(dernier("k"), 0);
}

TEST_F(Onglets, ColoursOrderShowingAndEnabling)
{
    ASSERT_TRUE(lancer(
        2, 2, "WINDOWFORM(E, 9, 255)\nWINDOWFORM(E, -1, 65280)\nWINDOWFORM(D, 0)\nWINDOWFORM(I, 0)\n"));
    EXPECT_EQ(f.KFeuille.TextColor(), 255u);
    EXPECT_EQ(f.KFeuille.BackColor(), 65280u);
    EXPECT_FALSE(f.KFeuille.visible());
    EXPECT_FALSE(f.Visual.visible());
    EXPECT_FALSE(f.KFeuille.Enabled());
    EXPECT_FALSE(f.Feuille.enabled());
}

TEST_F(Onglets, WindowActiveEnablesAndTells)
{
    suivis = {"a", "b", "c"};
    // The script keeps running while the window is disabled, so B can still report 0. The 5 then
    // counts as 1 and enables the window again.
    ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\nWINDOWACTIVE(A, -2)\nWINDOWACTIVE(A, 0)\nWINDOWACTIVE(B, a)\n"
                        "WINDOWACTIVE(A, 5)\nWINDOWACTIVE(B, b)\n"}));
    EXPECT_EQ(dernier("a"), 0);
    EXPECT_EQ(dernier("b"), 1);
    EXPECT_TRUE(f.enabled());
}

} // namespace
