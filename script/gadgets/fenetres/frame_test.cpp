// FRAME on the real window: every letter's operands and a frame's settings.
#include "platform/forms/frame.h"
#include "script/gadgets/essaisgadgets.h"
#include "start/genres.h"

namespace
{

// Creates frames by script on the real window and reads their settings back from the controls. The
// constructor puts the creation of frame 1 in debut, so the programs of the tests find it already
// there.
class Frame : public essaisgadgets::Fixture
{
protected:
    // Frame 1 of the sheet exists first: 100 x 80 at 10, 20, "Groupe".
    Frame() { debut = "FRAME(A, 0, 1, 10, 20, 100, 80, 1, 1, 15658734, 0, Arial , 9,Groupe)\n"; }
    // conteneur is 0 for a frame of the sheet and 1 for one of the window, whose kind number
    // follows directly.
    forms::Frame* cadre(int n, int conteneur = 0)
    {
        return f.element<forms::Frame>(Vexo::genres::frame + conteneur, n);
    }
};

TEST_F(Frame, EveryLetterLeavesTheNextStatementItsPlace)
{
    // D expects the place given at creation, although C moves the frame just above: each entry
    // starts again from debut.
    verifier({
        {"FRAME(B, 0, 1,Autre)", {}},
        {"FRAME(C, 0, 1, 5, 6, 70, 80)", {}},
        {"FRAME(D, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 20}, {"c", 100}, {"d", 80}}},
        {"FRAME(E, 0, 1, 0)", {}},
        {"FRAME(F, 0, 1, r)", {{"r", 1}}},
        {"FRAME(G, 0, 1, 1)", {}},
        {"FRAME(H, 0, 1, 0)", {}},
        {"FRAME(I, 0, 1, 0)", {}},
        {"FRAME(J, 0, 1, 255, 0)", {}},
    });
}

TEST_F(Frame, SettingsAndTheirLimits)
{
    suivis = {"v"};
    ASSERT_TRUE(
        lancer("FRAME(A, 1, 2, 5, 5, 90, 60, 2, -1, 255, 65280,  Verdana  , 4,  Deux  )\n"
               "FRAME(A, 0, 3, 5, 5, 90, 60, 0, 1, 0, 0, Arial, 45,x)\n"
               "FRAME(A, 0, 4, 5, 5, 90, 60, 0, 1, 0, 0, Arial, 12.9,y)\nFRAME(B, 0, 1,  Espaces  )\n"
               "FRAME(E, 0, 3, -1)\nFRAME(E, 0, 4, 0)\nFRAME(F, 0, 4, v)\nFRAME(J, 0, 3, 255, 16711680)\n"
               "FRAME(H, 0, 1, 0)\nFRAME(I, 0, 1, 0)\n"));
    forms::Frame* c = cadre(2, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->visible());
    EXPECT_EQ(c->borderStyle(), 1);
    // A takes -1 as false for the look, whereas 2 counts as true for the border.
    EXPECT_EQ(c->appearance(), 0);
    EXPECT_EQ(c->backColor(), 255u);
    EXPECT_EQ(c->foreColor(), 65280u);
    EXPECT_EQ(c->font().name(), "Verdana");
    EXPECT_EQ(c->font().size(), 6);
    // The caption keeps its spaces; the font name loses them.
    EXPECT_EQ(c->caption(), "  Deux  ");
    EXPECT_EQ(cadre(3)->font().size(), 30);
    // Sizes are limited to 6..30, and 12.9 is cut to 12, not rounded.
    EXPECT_EQ(cadre(4)->font().size(), 12);
    EXPECT_EQ(cadre(1)->caption(), "  Espaces  ");
    // Unlike the flags of A, E shows the frame for any number but 0, so -1 shows it.
    EXPECT_TRUE(cadre(3)->visible());
    EXPECT_EQ(dernier("v"), 0);
    EXPECT_EQ(cadre(3)->backColor(), 255u);
    EXPECT_EQ(cadre(1)->appearance(), 0);
    EXPECT_EQ(cadre(1)->borderStyle(), 0);
    // A new frame copies frame 0 as designed.
    EXPECT_EQ(cadre(0)->caption(), "");
    EXPECT_EQ(cadre(0)->font().name(), "MS Sans Serif");
}

TEST_F(Frame, PlacesOnTheSheetFollowThePage)
{
    suivis = {"g"};
    ASSERT_TRUE(lancer(
        "", {"SUBROUTINE(1)\nFRAME(C, 0, 1, 10, 5, 100, 80)\nFRAME(D, 0, 1, g, h, i, j)\nENDSUB(A)\n"}));
    // Set before script 20 runs, as the offset is applied when C places the frame: 10 + 1280 =
    // 1290. D takes it off again and gives 10.
    Vexo::decalagepage = 2 * 640;
    f.lancerevenement(20, 1);
    EXPECT_EQ(dernier("g"), 10);
    EXPECT_EQ(cadre(1)->left(), 1290);
}

} // namespace
