// The themed-window preview: the pieces each style shows, the limits of the
// drawing against the stored values, the side panels and bottom bar by
// size, refused negative sizes, the models and the bag.
#include "designer/itcoolwindows.h"
#include "platform/forms/form.h"
#include "start/textes.h"

#include <QRect>
#include <gtest/gtest.h>

using designer::ITCoolwindows;

namespace
{

// The form hosts the previewed control at 800 by 500 pixels; the coordinates expected in the tests
// are worked out from that size.
struct Fenetre : forms::Form {
    Fenetre() : Form("Fenetre") {}
    ITCoolwindows c{*this, "Coolwindows"};
    void concevoir() override
    {
        // The scale comes before the move, so that 800 and 500 are read as pixels.
        setScaleMode(forms::ScaleMode::Pixels);
        c.move(0, 0, 800, 500);
    }
};

// Cuts the float position and size to whole numbers, so that one comparison covers all four and a
// failure shows the full rectangle.
QRect place(forms::Control& p)
{
    return QRect(int(p.left()), int(p.top()), int(p.width()), int(p.height()));
}

class ITCoolwindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The text table has to be filled before the load, because the tooltips of a new control
        // are already expected to come from it.
        Module1::tabtextes = Module1::textesfrancais();
        f.load();
    }
    void TearDown() override { f.unload(); }
    Fenetre f;
    ITCoolwindows& c = f.c;
};

TEST_F(ITCoolwindowsTest, NewControlIsTheLightModelInStyle5)
{
    EXPECT_EQ(c.Interface(), 5);
    EXPECT_EQ(c.Modele(), 1);
    EXPECT_EQ(c.Label4.caption(), "Tarvo");
    EXPECT_TRUE(c.Image1.visible());
    // The band stops where the right-hand corner begins: 800 - 237 = 563.
    EXPECT_EQ(place(c.Image1), QRect(0, 0, 800 - 237, 116));
    EXPECT_FALSE(c.Label1.visible());
    EXPECT_FALSE(c.Label6.visible());
    EXPECT_TRUE(c.Label3.visible());
    EXPECT_EQ(c.Label3.caption(), "Legende 3");
    EXPECT_EQ(c.Label3.foreColor(), 0xFFFFFFu);
    EXPECT_EQ(c.Label3.left(), 800 - 201);
    // These pieces belong to other styles or to the taller bottom bar; the name in the message
    // tells which one failed.
    for (forms::Control* p :
         {static_cast<forms::Control*>(&c.Image10), static_cast<forms::Control*>(&c.Image5),
          static_cast<forms::Control*>(&c.Label2), static_cast<forms::Control*>(&c.Image11),
          static_cast<forms::Control*>(&c.Image13), static_cast<forms::Control*>(&c.Image9_1)})
        EXPECT_FALSE(p->visible()) << p->name();
    EXPECT_TRUE(c.Image9_0.visible());
    // The thin edge is 11 pixels high and ends at the lower border: 489 + 11 = 500.
    EXPECT_EQ(place(c.Image9_0), QRect(0, 489, 800, 11));
    EXPECT_EQ(c.Image7_3.toolTipText(), "Quitter");
    EXPECT_EQ(c.Image7_4.toolTipText(), "Documentation Tarvo");
}

// The drawing limits the values; the gets return them as stored.
TEST_F(ITCoolwindowsTest, DrawingLimitsTheStoredValues)
{
    c.setInterface(9); // drawn as style 7: the right panel, no legends
    EXPECT_EQ(c.Interface(), 9);
    EXPECT_TRUE(c.Image13.visible());
    EXPECT_FALSE(c.Label1.visible());
    c.setInterface(-2); // style 0: the legends, the second band and its filler
    EXPECT_EQ(c.Interface(), -2);
    EXPECT_TRUE(c.Label1.visible());
    EXPECT_TRUE(c.Image6.visible());
    EXPECT_EQ(c.Image1.left(), 488);
    // A negative model draws as 0, the dark one, and the 2 given further down as 1, the light one.
    c.setModele(-1);
    EXPECT_EQ(c.Label4.foreColor(), 0xDFDFDFu);
    EXPECT_EQ(c.Label1.foreColor(), 0xBFBFBFu);
    EXPECT_EQ(c.Label3.foreColor(), 0u);
    EXPECT_EQ(c.Shape1.fillColor(), 0x111111u);
    c.setModele(2);
    EXPECT_EQ(c.Label4.foreColor(), 0x101010u);
    EXPECT_EQ(c.Shape1.fillColor(), 0xFFFFFFu);
    // The bar is drawn 320 high at most, so its top is 500 - 320 = 180, while the get still
    // returns 1000.
    c.setBpage(1000);
    EXPECT_EQ(c.Bpage(), 1000);
    EXPECT_TRUE(c.Image9_1.visible());
    EXPECT_FALSE(c.Image9_0.visible());
    EXPECT_EQ(place(c.Image9_1), QRect(0, 180, 800, 320));
}

TEST_F(ITCoolwindowsTest, TitleIsTidiedAtTheNextDrawing)
{
    c.setTitre("  mon titre ");
    EXPECT_EQ(c.Label4.caption(), "  mon titre ");
    // The value is already 0: the let draws even without a change, and that drawing trims the
    // title and raises its first letter.
    c.setBpage(0);
    EXPECT_EQ(c.Label4.caption(), "Mon titre");
    // An empty title has no first letter to raise and must come through the drawing still empty.
    c.setTitre("");
    c.setModele(1);
    EXPECT_EQ(c.Label4.caption(), "");
}

TEST_F(ITCoolwindowsTest, SidePanelsAndBottomBarBySize)
{
    c.setInterface(2);
    EXPECT_TRUE(c.Image11.visible());
    EXPECT_FALSE(c.Image6.visible());
    // With the thin edge the panel stops 5 pixels above the bottom: 500 - 240 - 5 = 255. With a
    // bar of 50 it stops at the bar: 500 - 240 - 50 = 210.
    EXPECT_EQ(place(c.Image12), QRect(0, 240, 257, 255));
    c.setBpage(50);
    EXPECT_EQ(place(c.Image12), QRect(0, 240, 257, 210));
    EXPECT_EQ(place(c.Image9_1), QRect(0, 450, 800, 50));
    c.setBpage(0);
    c.setInterface(3);
    EXPECT_FALSE(c.Image10.visible());
    // Both pieces are 231 wide against the right side (800 - 231 = 569), and the second starts
    // where the first ends: 103 + 45 = 148.
    EXPECT_EQ(place(c.Image13), QRect(569, 103, 231, 45));
    EXPECT_EQ(place(c.Image14), QRect(569, 148, 231, 352));
    c.setBpage(50);
    // The bar takes its 50 pixels from the lower piece only: 352 - 50 = 302.
    EXPECT_EQ(c.Image14.height(), 302);
}

// A size that would come out negative is refused: the piece keeps its own.
TEST_F(ITCoolwindowsTest, NegativeSizesAreRefused)
{
    c.setInterface(0);
    const float avant = c.Image1.width();
    // In style 0 the band starts at 488, but the corner now starts at 700 - 237 = 463. The width
    // would be -25, so the earlier one stays, while the corner itself still moves.
    c.move(0, 0, 700, 500);
    EXPECT_EQ(c.Image1.width(), avant);
    EXPECT_EQ(c.Image4.left(), 700 - 237);
    c.move(0, 0, 800, 500);
    // Drawn at the full height first, which gives the panel the 255 that the next resize must
    // leave alone.
    c.setInterface(2);
    c.move(0, 0, 800, 200);
    EXPECT_EQ(c.Image12.height(), 255); // 200 - 245 refused
}

TEST_F(ITCoolwindowsTest, ModelsSwitchBackAndForthAndTooltipsFollowTheTexts)
{
    c.setModele(0);
    const QImage sombre = c.Image3.picture();
    c.setModele(1);
    const QImage clair = c.Image3.picture();
    EXPECT_NE(sombre, clair);
    c.setModele(0);
    EXPECT_EQ(c.Image3.picture(), sombre);
    EXPECT_EQ(c.Label6.foreColor(), 0xDFDFDFu);
    Module1::tabtextes[8] = "Fermer";
    // Only there to cause a drawing, which reads the changed text again.
    c.setBpage(0);
    EXPECT_EQ(c.Image7_0.toolTipText(), "Fermer");
    Module1::tabtextes = Module1::textesfrancais();
}

TEST_F(ITCoolwindowsTest, BagKeepsValuesAsGivenAndSkipsDefaults)
{
    controls::SacProprietes sac;
    c.setInterface(9);
    c.setLegende2("Deux");
    c.WriteProperties(sac);
    // A value equal to its default is left out of the bag. The fallbacks of the two reads below
    // differ from the expected values, so a missing key would fail the test.
    EXPECT_FALSE(sac.contient("Titre"));
    EXPECT_FALSE(sac.contient("Modele"));
    EXPECT_EQ(sac.lireEntier("Interface", 0), 9);
    EXPECT_EQ(sac.lireTexte("Legende2", ""), "Deux");
    // Moves the style away from 9, so that only the read can bring it back.
    f.c.setInterface(5);
    f.c.ReadProperties(sac);
    EXPECT_EQ(c.Interface(), 9);
    EXPECT_EQ(c.Label6.caption(), "Deux");
    // The right panel shows that reading the bag also draws, and does not just store the values.
    EXPECT_TRUE(c.Image13.visible());
}

} // namespace
