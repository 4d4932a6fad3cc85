// The sheet's scroll bars and pages.
#include "script/runwindow/essaisfenetre.h"

namespace
{

class Feuille : public essaisfenetre::FixtureSimple
{
protected:
    // The window must be active, since `Visual_Resize` and the bars' handlers do nothing before
    // that. The visible area is then fixed at 300 by 200, from which every expected number below
    // derives.
    void SetUp() override
    {
        FixtureSimple::SetUp();
        suivis = {"x"};
        ASSERT_TRUE(ouvrir({"WINDOW(A, 500, 400)\n", "SUBROUTINE(1)\nx = x + 1\nENDSUB(A)\n"}));
        ASSERT_TRUE(f.activee());
        f.Visual.move(0, 0, 300, 200);
    }
};

// The maxima are compared only when their bar is expected to show; both lengths are compared in
// every case, because `Visual_Resize` sets them even on hidden bars.
struct Cas {
    const char* nom;
    int largeur, hauteur, pages;
    bool verticale, horizontale;
    int maxv, maxh, longueurv, longueurh;
};

TEST_F(Feuille, ScrollBarsFollowTheSheetsSize)
{
    // The vertical bar tolerates 2 pixels: 202 - 2 is not above 200, but 203 - 2 is. The
    // horizontal one tolerates none, so 301 against 300 shows it. With both bars, each range adds
    // the other's 13 pixels: 400 - 300 + 13 = 113 and 300 - 200 + 13 = 113, and each length loses
    // 13.
    const Cas cas[] = {
        {"one pixel taller", 300, 201, 0, false, false, 0, 0, 200, 300},
        {"two pixels taller", 300, 202, 0, false, false, 0, 0, 200, 300},
        {"three pixels taller", 300, 203, 0, true, false, 3, 0, 200, 287},
        {"one pixel wider", 301, 200, 0, false, true, 0, 1, 187, 300},
        {"paged, however wide", 900, 200, 3, false, false, 0, 0, 200, 300},
        {"both", 400, 300, 0, true, true, 113, 113, 187, 287},
    };
    for (const Cas& c : cas) {
        Vexo::nbpages = static_cast<int16_t>(c.pages);
        f.Feuille.move(0, 0, static_cast<float>(c.largeur), static_cast<float>(c.hauteur));
        // Called by hand because the resize handler hangs on `Visual`, not on the sheet; it reads
        // `nbpages`, which is therefore set first.
        f.Visual_Resize();
        EXPECT_EQ(f.VScroll.visible(), c.verticale) << c.nom;
        EXPECT_EQ(f.HScroll.visible(), c.horizontale) << c.nom;
        if (c.verticale) {
            EXPECT_EQ(f.VScroll.max(), c.maxv) << c.nom;
        }
        if (c.horizontale) {
            EXPECT_EQ(f.HScroll.max(), c.maxh) << c.nom;
        }
        EXPECT_EQ(f.VScroll.height(), c.longueurv) << c.nom;
        EXPECT_EQ(f.HScroll.width(), c.longueurh) << c.nom;
    }
    EXPECT_EQ(Vexo::drapmiseenpage, 0);
}

TEST_F(Feuille, BarsMoveTheSheet)
{
    // This size gives both bars a range up to 113, so that 50 and 30 are reachable values.
    f.Feuille.move(0, 0, 400, 300);
    f.Visual_Resize();
    f.HScroll.setValue(50);
    f.VScroll.setValue(30);
    EXPECT_EQ(f.Feuille.left(), -50);
    EXPECT_EQ(f.Feuille.top(), -30);
}

// The fitting of COOLWINDOWS and VEXODESK: a tolerance of 2 pixels both
// ways, an unpaged sheet smaller than the area centred, a paged one left
// where it is, the bars' values following the sheet.
TEST_F(Feuille, TheFittingCentresAndTolerates)
{
    // `feuille` is where the sheet starts and `place` where the fitting must leave it.
    struct Ajustement {
        const char* nom;
        QRect feuille;
        int pages;
        bool verticale, horizontale;
        QPoint place;
        int maxv, maxh;
    };
    // An unpaged sheet loses its starting offset, as (7, 9) and (-20, -30) show. The spare width
    // 300 - 199 = 101 is halved towards zero, giving 50. The paged sheet keeps its left at -300
    // and gets no horizontal bar, so its vertical range is plainly 260 - 200 = 60.
    const Ajustement cas[] = {
        {"taller by 2", {0, 0, 300, 202}, 0, false, false, {0, 0}, 0, 0},
        {"taller by 3", {7, 9, 300, 203}, 0, true, false, {0, 0}, 3, 0},
        {"narrower by 101", {0, 0, 199, 200}, 0, false, false, {50, 0}, 0, 0},
        {"paged", {-300, 0, 900, 260}, 3, true, false, {-300, 0}, 60, 0},
        {"both bars", {-20, -30, 400, 300}, 0, true, true, {0, 0}, 113, 113},
    };
    for (const Ajustement& c : cas) {
        Vexo::nbpages = static_cast<int16_t>(c.pages);
        f.Feuille.setPixels(c.feuille);
        // The second pass starts from the place and bar values left by the first and must change
        // nothing.
        for (int fois = 0; fois < 2; ++fois) {
            f.ajusterfeuille();
            EXPECT_EQ(f.VScroll.visible(), c.verticale) << c.nom;
            EXPECT_EQ(f.HScroll.visible(), c.horizontale) << c.nom;
            EXPECT_EQ(f.Feuille.pixels().topLeft(), c.place) << c.nom;
            if (c.verticale) {
                EXPECT_EQ(f.VScroll.max(), c.maxv) << c.nom;
                EXPECT_EQ(f.VScroll.value(), -c.place.y()) << c.nom;
            }
            if (c.horizontale) {
                EXPECT_EQ(f.HScroll.max(), c.maxh) << c.nom;
            }
            EXPECT_EQ(f.VScroll.height(), c.horizontale ? 187 : 200) << c.nom;
            EXPECT_EQ(f.HScroll.width(), c.verticale ? 287 : 300) << c.nom;
        }
    }
    Vexo::nbpages = 0;
}

// A page's tab shows the page at the top and fires its event once.
TEST_F(Feuille, PagesTurnAndFireTheirEvent)
{
    // The paging state is set by hand, as two pages of 300 pixels side by side, with page 1
    // showing.
    Vexo::nbpages = 2;
    Vexo::pagecourante = 1;
    Vexo::largeurpagefeuille = 300;
    Vexo::tabonglets[1].page = 1;
    Vexo::tabonglets[2] = {20, 1, 2};
    f.KFeuille.setTabs(2);
    f.Feuille.move(0, 0, 600, 300);
    f.Visual_Resize();
    // Scrolled down first, so that the return to the top after the page turn is really tested.
    f.VScroll.setValue(40);
    // Tabs count from 0 and the rows of `tabonglets` from 1, so tab 1 reads row 2 and turns to
    // page 2, whose offset is (2 - 1) * 300 = 300.
    f.KFeuille.setCurrentTab(1);
    f.KFeuille.onClick.raise();
    EXPECT_EQ(Vexo::pagecourante, 2);
    EXPECT_EQ(Vexo::decalagepage, 300);
    EXPECT_EQ(f.Feuille.left(), -300);
    EXPECT_EQ(f.Feuille.top(), 0);
    EXPECT_EQ(f.VScroll.value(), 0);
    EXPECT_EQ(dernier("x"), 1);
    // The page is already current, so the handler returns before the event and x stays at 1.
    f.KFeuille.onClick.raise();
    EXPECT_EQ(dernier("x"), 1);
    EXPECT_EQ(releves.size(), 2u);
    // Page 1 has no event: the message panel is hidden instead.
    f.msglpa.setVisible(true);
    f.KFeuille.setCurrentTab(0);
    f.KFeuille.onClick.raise();
    EXPECT_EQ(Vexo::pagecourante, 1);
    EXPECT_FALSE(f.msglpa.visible());
    // The count has not moved since page 2's event: turning to a page whose script is 0 runs
    // nothing.
    EXPECT_EQ(releves.size(), 2u);
}

} // namespace
