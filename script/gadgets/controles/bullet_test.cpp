// BULLET on the real window: the balloon's settings and their limits, the
// values it keeps for the script, showing and hiding, and a choice in its
// list.
#include "controls/infobulle.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/bulle.h"

namespace
{

class Bullet : public essaisgadgets::Fixture
{
protected:
    controls::InfoBulle& b() { return *Vexo::bulle(); }
};

TEST_F(Bullet, EveryLetterLeavesTheNextStatementItsPlace)
{
    verifier({
        {"BULLET(A, 1)", {}},
        {"BULLET(B, 0, 10, 20)", {}},
        {"BULLET(C, 3)", {}},
        {"BULLET(D, 0,Titre)", {}},
        {"BULLET(E, 2)", {}},
        {"BULLET(F, 7, 25, 3)", {}},
        {"BULLET(F, 7, 25, 3)\nBULLET(G, a, b, c)", {{"a", 7}, {"b", 20}, {"c", 3}}},
        {"BULLET(H, 0)", {}},
        {"BULLET(I, 1000, 2000)", {}},
        {"BULLET(J,Premier)", {}},
        {"BULLET(K, r, t$)", {{"r", 0}}},
        {"BULLET(L,TEMP:\\image.png, 1)", {}},
        {"BULLET(M, 1000, 600)", {}},
        {"BULLET(N,TEMP:\\absent.txt)", {}},
        {"BULLET(O, 0,abc)", {}},
        {"BULLET(P, 2)", {}},
        {"BULLET(Q, 3)", {}},
    });
}

TEST_F(Bullet, SettingsAndTheirLimits)
{
    suivis = {"v", "g", "l"};
    textessuivis = {"t$"};
    ASSERT_TRUE(lancer("BULLET(A, 9)\nBULLET(E, -2)\nBULLET(Q, 45)\nBULLET(C, 1000)\nBULLET(F, 7, 647, 3)\n"
                       "BULLET(I, 200, 300)\nBULLET(M, 50, 50)\nBULLET(J,)\nBULLET(J,   )\nBULLET(J,  Un  )\n"
                       "BULLET(D, -3,Le titre)\nBULLET(D, 1,Le texte)\nBULLET(O, 0,abc)\nBULLET(O, 1, t$)\n"
                       "BULLET(G, v, g, l)\n"));
    EXPECT_EQ(b().TypeBullet(), 5);
    EXPECT_EQ(b().PosBulle(), 0);
    EXPECT_EQ(Vexo::dureebulle, 20);
    EXPECT_EQ(b().BalloonIcon(), 377);
    EXPECT_EQ(dernier("v"), 7);
    EXPECT_EQ(dernier("g"), 640);
    EXPECT_EQ(dernier("l"), 3);
    EXPECT_EQ(b().ListeLarg(), 480);
    EXPECT_GE(b().ListeHaut(), 240);
    EXPECT_LE(b().ListeHaut(), 480);
    EXPECT_EQ(b().TextLG(), 480);
    EXPECT_EQ(b().TextHT(), 480);
    EXPECT_EQ(b().List1.listCount(), 1);
    EXPECT_EQ(b().List1.list(0), "Un");
    EXPECT_EQ(b().Text(), "Le texte");
    EXPECT_EQ(b().TitleText(), "Le titre");
    EXPECT_EQ(dernierTexte("t$"), "abc");
    f.term_Click();
    // A size above 32767 leaves that setting as it was.
    suivis = {};
    ASSERT_TRUE(lancer("BULLET(I, 1000, 2000)\n", {"SUBROUTINE(1)\nBULLET(I, 40000, 1000)\nBULLET(C, 0)\n"
                                                   "BULLET(Q, -1)\nENDSUB(A)\n"}));
    const int hauteur = b().ListeHaut();
    f.lancerevenement(20, 1);
    EXPECT_EQ(b().ListeLarg(), 1000);
    EXPECT_EQ(b().ListeHaut(), hauteur);
    EXPECT_EQ(b().BalloonIcon(), 0);
    EXPECT_EQ(Vexo::dureebulle, 0);
}

// P 1 shows it with a display time of `dureebulle` seconds (4 after the
// program starts, none after Q 0); P 0 closes it, and the window hides it.
TEST_F(Bullet, ShowingAndHiding)
{
    ASSERT_TRUE(lancer("BULLET(P, 1)\n", {"SUBROUTINE(1)\nBULLET(Q, 0)\nBULLET(P, 1)\nENDSUB(A)\n",
                                          "SUBROUTINE(1)\nBULLET(P, 0)\nBULLET(P, 0)\nENDSUB(A)\n"}));
    EXPECT_TRUE(b().visible());
    EXPECT_TRUE(b().Timer1.enabled());
    EXPECT_EQ(b().Timer1.interval(), 4000);
    f.lancerevenement(20, 1);
    EXPECT_FALSE(b().Timer1.enabled());
    f.lancerevenement(30, 1);
    EXPECT_FALSE(b().visible());
    // The display time running out closes it.
    b().setVisible(true);
    b().Timer1.onTimer.raise();
    EXPECT_FALSE(b().visible());
}

// A choice in the list closes the balloon and runs its block; K then
// tells which entry was chosen.
TEST_F(Bullet, AListChoiceRunsItsBlock)
{
    suivis = {"bloc", "choix"};
    textessuivis = {"t$"};
    ASSERT_TRUE(
        lancer("BULLET(A, 1)\nBULLET(J,Rouge)\nBULLET(J,Vert)\nBULLET(F, 0, 25, 4)\nBULLET(K, choix, t$)\n"
               "BULLET(P, 1)\n",
               {"SUBROUTINE(4)\nbloc = V0\nBULLET(K, choix, t$)\nENDSUB(A)\n"}));
    EXPECT_EQ(dernier("choix"), 0);
    EXPECT_EQ(dernierTexte("t$"), "");
    b().List1.setListIndex(1);
    b().List1.onClick.raise();
    EXPECT_FALSE(b().visible());
    EXPECT_EQ(dernier("bloc"), 4);
    EXPECT_EQ(dernier("choix"), 1);
    EXPECT_EQ(dernierTexte("t$"), "Vert");
}

TEST_F(Bullet, ATextLiteralAsDestinationIsAnError)
{
    for (const char* instruction : {"BULLET(O, 1,texte)\n", "BULLET(K, r,texte)\n"}) {
        EXPECT_FALSE(lancer(instruction)) << instruction;
        EXPECT_EQ(Vexo::etatexec, 1) << instruction;
    }
}

} // namespace
