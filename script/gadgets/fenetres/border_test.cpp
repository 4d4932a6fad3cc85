// BORDER on the real window: every letter's operands, the limits of a
// border's settings, its inner rectangle and its title.
#include "controls/cadres.h"
#include "script/gadgets/essaisgadgets.h"
#include "start/genres.h"

namespace
{

class Border : public essaisgadgets::Fixture
{
protected:
    // Border 1 of the sheet exists first: kind 3, 100 x 80 at 10, 20.
    Border() { debut = "BORDER(A, 0, 1, 3, 0, 0, 10, 20, 100, 80)\n"; }
    controls::Cadres* cadre(int n, int conteneur = 0)
    {
        return f.element<controls::Cadres>(Vexo::genres::cadres2 + conteneur, n);
    }
};

TEST_F(Border, EveryLetterLeavesTheNextStatementItsPlace)
{
    verifier({
        {"BORDER(B, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 20}, {"c", 100}, {"d", 80}}},
        {"BORDER(C, 0, 1, 1)", {}},
        {"BORDER(D, 0, 1, 0)", {}},
        {"BORDER(E, 5, r)", {{"r", 15658734}}},
        {"BORDER(F, 0, 1, r)", {{"r", 1}}},
        {"BORDER(G, 0, 1, a, b, c, d)", {{"a", 28}, {"b", 38}, {"c", 64}, {"d", 44}}},
        {"BORDER(H, 0, 1, 5, 6, 70, 80)", {}},
        {"BORDER(I, 0, 1, 50, 2,Titre)", {}},
    });
}

TEST_F(Border, ALimitsAndShowsInFront)
{
    suivis = {"f1", "f2"};
    ASSERT_TRUE(
        lancer("BORDER(A, 7, 200, 45, 3, 5, 1, 2, 300, 40)\nBORDER(D, 0, 1, -1)\nBORDER(F, 0, 1, f1)\n"
               "BORDER(F, 1, 127, f2)\nBORDER(A, -5, 2, 2, 1, 0, 0, 0, 50, 50)\nBORDER(C, 0, 2, 1)\n"));
    controls::Cadres* c = cadre(127, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->TypeCadre(), 39);
    EXPECT_EQ(c->MDCad(), 2);
    EXPECT_EQ(c->Transparence(), 1);
    EXPECT_TRUE(c->visible());
    EXPECT_EQ(c->pixels(), QRect(1, 2, 300, 40));
    EXPECT_EQ(dernier("f1"), 0);
    EXPECT_EQ(dernier("f2"), 1);
    EXPECT_EQ(cadre(2)->MDCad(), 1);
    EXPECT_FALSE(cadre(1)->visible());
}

// The title width in pixels, limited to 40 .. the width less 30, goes to
// the control in twips; the control keeps it within its own rules.
TEST_F(Border, TitlesOnANarrowBorder)
{
    ASSERT_TRUE(lancer("BORDER(A, 1, 1, 0, 0, 0, 0, 0, 60, 60)\nBORDER(A, 1, 2, 0, 0, 0, 0, 70, 60, 60)\n"
                       "BORDER(A, 1, 3, 0, 0, 0, 0, 140, 300, 60)\nBORDER(I, 1, 1, 10, 7,  Titre un )\n"
                       "BORDER(I, 1, 2, 50, 1,Deux)\nBORDER(I, 1, 3, 500, 2,Trois)\n"));
    // The same control given 600 and 450 twips (40 and 30 pixels) directly.
    controls::Cadres& temoin = *cadre(0, 1);
    temoin.setPixels(QRect(0, 0, 60, 60));
    temoin.setTitre(600);
    EXPECT_EQ(cadre(1, 1)->Titre(), temoin.Titre());
    temoin.setTitre(450);
    EXPECT_EQ(cadre(2, 1)->Titre(), temoin.Titre());
    EXPECT_EQ(cadre(1, 1)->Caption(), "Titre un");
    EXPECT_EQ(cadre(1, 1)->ALCap(), 2);
    temoin.setPixels(QRect(0, 0, 300, 60));
    temoin.setTitre(270 * 15);
    EXPECT_EQ(cadre(3, 1)->Titre(), temoin.Titre());
}

TEST_F(Border, PlacesOnTheSheetFollowThePage)
{
    suivis = {"g", "x"};
    ASSERT_TRUE(
        lancer("", {"SUBROUTINE(1)\nBORDER(A, 0, 2, 0, 0, 0, 10, 5, 100, 80)\nBORDER(B, 0, 2, g, h, i, j)\n"
                    "BORDER(G, 0, 2, x, h, i, j)\nENDSUB(A)\n"}));
    Vexo::decalagepage = 640;
    f.lancerevenement(20, 1);
    EXPECT_EQ(dernier("g"), 10);
    EXPECT_EQ(dernier("x"), 28);
    EXPECT_EQ(cadre(2)->left(), 650);
}

} // namespace
