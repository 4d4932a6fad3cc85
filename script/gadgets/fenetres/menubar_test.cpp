// MENUBAR on the real window: the menus' captions, visibility, checks and
// tags, the redirection, and the popup at the pointer.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"

namespace
{

class Menus : public essaisgadgets::Fixture
{
protected:
    bool lancer(const std::string& instructions)
    {
        suivis.push_back("x");
        suivis.push_back("v");
        return ouvrir({"WINDOW(A, 640, 480)\n" + instructions, "x = x + 1\nv = V0\nENDSUB(A)\n", "", "",
                       "x = x + 100\nENDSUB(A)\n"});
    }
};

TEST_F(Menus, NumbersAreLimited)
{
    ASSERT_TRUE(lancer("MENUBAR(D, 9,Dernier)\nMENUBAR(E, 1, -3,Premier)\nMENUBAR(E, 1, 25,Vingtieme)\n"));
    EXPECT_EQ(f.mn5.caption(), "Dernier");
    EXPECT_EQ((*f.items(1))[0].caption(), "Premier");
    EXPECT_EQ((*f.items(1))[19].caption(), "Vingtieme");
}

TEST_F(Menus, RFillsAnItemInOneStep)
{
    suivis = {"s", "b", "c", "d"};
    ASSERT_TRUE(lancer("MENUBAR(R, 1, 3,t, 647, 40000)\nMENUBAR(G, 1, 3, s, b)\n"
                       "MENUBAR(F, 2, 4, 25, 7)\nMENUBAR(G, 2, 4, c, d)\n"));
    EXPECT_TRUE((*f.items(1))[3].visible());
    EXPECT_TRUE((*f.items(1))[3].enabled());
    EXPECT_EQ((*f.items(1))[3].caption(), "t");
    EXPECT_EQ((*f.items(1))[3].tag(), "640:32565");
    EXPECT_EQ(dernier("s"), 640);
    EXPECT_EQ(dernier("b"), 32565);
    EXPECT_EQ(dernier("c"), 25);
    EXPECT_EQ(dernier("d"), 7);
    // Choosing the item runs script 20 (25 in tens) with V0 = 7.
    (*f.items(2))[4].onClick.raise();
    EXPECT_EQ(dernier("v"), 7);
}

TEST_F(Menus, LRoundsTheCommonScriptToTens)
{
    const std::pair<const char*, int> cas[] = {{"MENUBAR(L, 57, 3)", 50}, {"MENUBAR(L, -15, 3)", -10}};
    for (const auto& [instruction, script] : cas) {
        ASSERT_TRUE(lancer(std::string(instruction) + "\n"));
        EXPECT_EQ(Vexo::evtmenu.script, script) << instruction;
        EXPECT_EQ(Vexo::evtmenu.bloc, 3);
        f.term_Click();
    }
}

TEST_F(Menus, ClearingShowingAndChecks)
{
    suivis = {"q0", "q1", "q2"};
    ASSERT_TRUE(lancer("MENUBAR(R, 2, 5,e, 20, 1)\nMENUBAR(A, 2)\nMENUBAR(B, 2, 0, 1)\nMENUBAR(Q, 3, 1, q0)\n"
                       "MENUBAR(P, 3, 1, 1)\nMENUBAR(Q, 3, 1, q1)\nMENUBAR(I, 3)\nMENUBAR(Q, 3, 1, q2)\n"
                       "MENUBAR(C, 4, 2, 1, 0)\nMENUBAR(J, 1)\n"));
    EXPECT_TRUE(f.mn2.visible());
    EXPECT_TRUE((*f.items(2))[0].visible());
    EXPECT_EQ((*f.items(2))[0].caption(), "a");
    EXPECT_FALSE((*f.items(2))[5].visible());
    EXPECT_EQ((*f.items(2))[5].tag(), "0:0");
    EXPECT_EQ(dernier("q0"), 0);
    EXPECT_EQ(dernier("q1"), 1);
    EXPECT_EQ(dernier("q2"), 0);
    EXPECT_FALSE((*f.items(4))[2].enabled());
    EXPECT_FALSE(f.com.enabled());
    EXPECT_FALSE(f.mn5.enabled());
    EXPECT_TRUE(f.mn2.visible());
    // An item tagged "0:0" only hides the message panel.
    f.msglpa.setVisible(true);
    (*f.items(2))[0].onClick.raise();
    EXPECT_FALSE(f.msglpa.visible());
    EXPECT_EQ(dernier("x"), 0);
}

TEST_F(Menus, JZeroHidesTheSixHeads)
{
    ASSERT_TRUE(lancer("MENUBAR(B, 3, 0, 1)\nMENUBAR(J, 0)\n"));
    for (int n = 0; n <= 5; ++n)
        EXPECT_FALSE(f.menu(n)->visible()) << n;
}

// H calls the item's block as a nested call and goes on after MENUBAR.
TEST_F(Menus, HCallsTheTaggedBlock)
{
    suivis = {"apres"};
    ASSERT_TRUE(lancer("MENUBAR(F, 1, 1, 0, 5)\nMENUBAR(H, 1, 1)\nMENUBAR(F, 1, 2, 20, 2)\n"
                       "MENUBAR(H, 1, 2)\napres = x\n"));
    EXPECT_EQ(dernier("apres"), 1);
}

// Under redirection a choice runs the common block, which reads M.
TEST_F(Menus, RedirectionRunsTheCommonBlock)
{
    suivis = {"s", "b"};
    ASSERT_TRUE(lancer("MENUBAR(K, 1)\nMENUBAR(L, 50, 4)\nMENUBAR(F, 1, 2, 30, 2)\n"));
    (*f.items(1))[2].onClick.raise();
    EXPECT_EQ(Vexo::choixmenu.script, 30);
    EXPECT_EQ(Vexo::choixmenu.bloc, 2);
    EXPECT_EQ(dernier("x"), 100);
}

// N shows the menu at the pointer and returns once an item was chosen;
// the choice is recorded (the run in progress refuses the block).
TEST_F(Menus, NPopsTheMenuUpAsAChoiceList)
{
    suivis = {"s", "b", "x"};
    // The user's choice, once the popup shows.
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&minuteur] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        minuteur.stop();
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->text() == "Deux")
                a->trigger();
        menu->close();
    });
    minuteur.start(50);
    ASSERT_TRUE(lancer("MENUBAR(K, 1)\nMENUBAR(R, 2, 0,Un, 30, 1)\nMENUBAR(R, 2, 1,Deux, 20, 6)\n"
                       "MENUBAR(N, 2)\nMENUBAR(M, s, b)\n"));
    EXPECT_EQ(dernier("s"), 20);
    EXPECT_EQ(dernier("b"), 6);
    EXPECT_EQ(dernier("x"), 0);
}

TEST_F(Menus, OColoursThisWindowsBarUntilTheEnd)
{
    ASSERT_TRUE(lancer("MENUBAR(O, 255)\n"));
    ASSERT_NE(f.barreMenus(), nullptr);
    EXPECT_TRUE(f.barreMenus()->styleSheet().contains("#ff0000"));
    f.term_Click();
    ASSERT_TRUE(lancer(""));
    EXPECT_TRUE(f.barreMenus()->styleSheet().isEmpty());
}

} // namespace
