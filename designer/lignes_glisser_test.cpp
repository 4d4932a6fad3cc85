// Dragging a line's end points through the sheet and the surface: which
// presses start a drag, the tracker's moves, and where the release keeps
// the end point.
#include "designer/essaisconcepteur.h"
#include "designer/proprietes_24a44.h"
#include "platform/forms/line.h"

using namespace essaisconcepteur;

namespace
{

class LignesGlisser : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        d->curseur = [this] { return curseur; };
        d->boutons = [this] { return boutons; };
    }
    // A line of the container, current in the panel, with its end points.
    int ligne(int c, float x1, float y1, float x2, float y2)
    {
        const int i = creer(44, c);
        poser(c, i, 0, x1);
        poser(c, i, 1, y1);
        poser(c, i, 2, x2);
        poser(c, i, 3, y2);
        Module2::gereelement(44, 0, c, i);
        return i;
    }
    forms::Line& trait(int c, int i) { return *dynamic_cast<forms::Line*>(membre(44, c, i)); }
    // End point n of a line: 0 X1, 1 Y1, 2 X2, 3 Y2.
    void poser(int c, int i, int n, float v) { designer::placerboutligne(d->elements, trait(c, i), n, v); }
    float bout(int c, int i, int n) { return designer::boutligne(d->elements, trait(c, i), n); }
    void feuille3()
    {
        pages(9000);
        d->setpagevue(3);
    }
    void relacher(int c)
    {
        boutons = Qt::NoButton;
        d->relachecontenant(c);
    }

    QPoint curseur{0, 0};
    Qt::MouseButtons boutons = Qt::LeftButton;
};

} // namespace

TEST_F(LignesGlisser, APressStartsADragOnlyOnTheLineOfThePageInView)
{
    feuille3();
    struct Cas {
        float x2;
        bool demarre;
    };
    for (const Cas& c : {Cas{27000, true}, Cas{27001, false}}) {
        ligne(0, 18000, 5000, c.x2, 10); // Y far below: no matter
        d->pressecontenant(0, 1);
        EXPECT_EQ(d->Timer1.enabled(), c.demarre) << c.x2;
        d->Timer1.setEnabled(false);
    }
    // Another type in the panel, the other container, no loaded line: nothing.
    const int i = ligne(0, 18100, 10, 18200, 10);
    d->Combo22(0).setListIndex(1);
    d->pressecontenant(0, 1);
    EXPECT_FALSE(d->Timer1.enabled());
    choisir(44, 0);
    for (const char* index : {"0", "99", "abc"}) {
        d->Text11(1).setText(index);
        d->pressecontenant(0, 1);
        EXPECT_FALSE(d->Timer1.enabled()) << index;
    }
    d->Text11(1).setText(std::to_string(i));
    choisir(2, 0);
    d->pressecontenant(0, 1);
    EXPECT_FALSE(d->Timer1.enabled());
}

TEST_F(LignesGlisser, TheReleaseKeepsTheEndPointOnThePage)
{
    feuille3();
    struct Cas {
        int bouton;
        float x, y;
        float xfin, yfin;
        const char *rx, *ry;
    };
    const Cas cas[] = {
        {1, 17500, 50, 18001, 50, " 1", " 50"},
        {1, 27000.4f, 50, 27000.4f, 50, " 9000", " 50"},
        {1, 27001, 50, 26999, 50, " 8999", " 50"},
        {2, 18100, -3, 18100, 1, " 100", " 1"},
        {2, 18100, 400.4f, 18100, 400.4f, " 100", " 400"},
        {2, 18100, 450, 18100, 399, " 100", " 399"},
    };
    for (const Cas& c : cas) {
        const int i = ligne(0, 18500, 20, 18600, 20);
        d->Text11(2).setText("x");
        d->Text11(4).setText("x");
        boutons = c.bouton == 1 ? Qt::LeftButton : Qt::RightButton;
        d->pressecontenant(0, c.bouton);
        ASSERT_TRUE(d->Timer1.enabled());
        const int n = c.bouton == 1 ? 0 : 2;
        poser(0, i, n, c.x);
        poser(0, i, n + 1, c.y);
        relacher(0);
        EXPECT_FALSE(d->Timer1.enabled());
        EXPECT_EQ(bout(0, i, n), c.xfin) << c.x;
        EXPECT_EQ(bout(0, i, n + 1), c.yfin) << c.y;
        const int r = c.bouton == 1 ? 2 : 4;
        EXPECT_EQ(d->Text11(r).text(), c.rx) << c.x;
        EXPECT_EQ(d->Text11(r + 1).text(), c.ry) << c.y;
        // The other end point's rows stay as they were.
        EXPECT_EQ(d->Text11(c.bouton == 1 ? 4 : 2).text(), "x");
    }
}

TEST_F(LignesGlisser, TheTrackerMovesTheEndPointHeld)
{
    feuille3();
    const int i = ligne(0, 18100, 20, 18200, 20);
    d->pressecontenant(0, 1);
    curseur = QPoint(500, 300);
    d->Timer1_Timer(); // the grab
    EXPECT_EQ(bout(0, i, 0), 18100);
    EXPECT_FALSE(d->Shape1(0).visible()); // no selection frame for a line
    curseur = QPoint(530, 310);
    d->Timer1_Timer();
    EXPECT_EQ(bout(0, i, 0), 18130);
    EXPECT_EQ(bout(0, i, 1), 30);
    EXPECT_EQ(bout(0, i, 2), 18200);
    EXPECT_EQ(d->Text11(2).text(), " 130");
    EXPECT_EQ(d->Text11(3).text(), " 30");
    // Moved past the page's right edge, then let go: back inside the page.
    curseur = QPoint(500 + 9500, 310);
    d->Timer1_Timer();
    relacher(0);
    EXPECT_EQ(bout(0, i, 0), 18000 + 8999);
    EXPECT_EQ(d->Text11(2).text(), " 8999");
}

TEST_F(LignesGlisser, OnTheSurfaceAndWhenThePanelChangedDuringTheDrag)
{
    d->Picture2.move(0, 0, 600, 400);
    const int i = ligne(1, 2000, 20, 50, 20); // wherever the line lies
    d->pressecontenant(1, 2);
    ASSERT_TRUE(d->Timer1.enabled());
    poser(1, i, 2, 700);
    // The panel moved to another type: the release still ends the drag.
    choisir(2, 1);
    relacher(1);
    EXPECT_FALSE(d->Timer1.enabled());
    EXPECT_EQ(bout(1, i, 2), 599);
    EXPECT_EQ(bout(1, i, 0), 2000); // the other end stays
}

// The button came up before a tick saw the pointer past the surface's edge:
// the end point still goes there first, and is kept inside.
TEST_F(LignesGlisser, AReleaseBeforeATickSawThePointerStillEndsInside)
{
    d->Picture2.move(0, 0, 600, 400);
    const int i = ligne(1, 50, 20, 100, 20);
    boutons = Qt::RightButton;
    d->pressecontenant(1, 2);
    curseur = QPoint(300, 200);
    d->Timer1_Timer(); // the grab
    curseur = QPoint(350, 200);
    d->Timer1_Timer();
    ASSERT_EQ(bout(1, i, 2), 150);
    curseur = QPoint(300 + 560, 210);
    relacher(1);
    EXPECT_EQ(bout(1, i, 2), 599);
    EXPECT_EQ(bout(1, i, 3), 30);
    EXPECT_EQ(d->Text11(4).text(), " 599");
    EXPECT_EQ(d->Text11(5).text(), " 30");
    EXPECT_EQ(bout(1, i, 0), 50); // the other end stays
}
