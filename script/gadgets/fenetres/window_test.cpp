// WINDOW A to F on the real window.
#include "platform/forms/ecran.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/gadgets/gadgets.h"
#include "skin/skwop.h"

#include <QWidget>

namespace
{

class Fenetre : public essaisgadgets::Fixture
{
};

TEST_F(Fenetre, ASizesTheWindowAndLaysTheSheetOut)
{
    suivis = {"suite"};
    // The fractions are cut, not rounded: 400.7 counts as 400 pixels. At 15 twips per pixel the
    // window measures 6000 by 4500.
    ASSERT_TRUE(ouvrir({"WINDOW(A, 400.7, 300.2)\nsuite = 1\n"}));
    // `suite` is set after WINDOW(A), so its value shows that the script went on once the window
    // was open.
    EXPECT_EQ(dernier("suite"), 1);
    EXPECT_EQ(f.width(), 400 * 15);
    EXPECT_EQ(f.height(), 300 * 15);
    EXPECT_EQ(f.Visual.width(), f.scaleWidth());
    EXPECT_EQ(f.Visual.height(), f.scaleHeight());
    EXPECT_EQ(f.Feuille.width(), f.Visual.width());
    EXPECT_EQ(f.Feuille.height(), f.Visual.height());
    EXPECT_EQ(f.HScroll.value(), 0);
    EXPECT_EQ(Vexo::largeurpagefeuille, static_cast<int32_t>(f.Visual.width()));
    EXPECT_EQ(Vexo::drapmiseenpage, 1);
    // The message panel is centred.
    EXPECT_EQ(f.msglpa.left(), static_cast<int>(f.scaleWidth() - f.msglpa.width()) / 2);
    // The second panel ends 8 short of the first one's right edge: its left is that edge less its
    // own width and the 8.
    EXPECT_EQ(f.msglpa2.left(), f.msglpa.left() + f.msglpa.width() - (f.msglpa2.width() + 8));
}

TEST_F(Fenetre, BCoversTheScreen)
{
    ASSERT_TRUE(ouvrir({"WINDOW(B, 5)\n"}));
    EXPECT_EQ(f.left(), 0);
    EXPECT_EQ(f.top(), 0);
    // Both sides are in twips, so no conversion to pixels is needed here.
    EXPECT_EQ(f.width(), forms::Screen::width());
}

TEST_F(Fenetre, OnlyCDOrEOpenNoWindow)
{
    EXPECT_FALSE(ouvrir({"WINDOW(C, 1)\nWINDOW(D,Titre)\nWINDOW(E)\n"}));
    // The handlers move on to the next statement only while etatexec is 0, so 1 means that the run
    // did not stay in its running state.
    EXPECT_EQ(Vexo::etatexec, 1);
}

TEST_F(Fenetre, CaptionAndPersistentDrawing)
{
    // The spaces around the title are dropped by D, while the one between its words is kept.
    ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\nWINDOW(D,  Mon titre  )\nWINDOW(C, 2)\n"}));
    EXPECT_EQ(f.caption(), "Mon titre");
    EXPECT_TRUE(f.autoRedraw());
}

// One F case: `couleur` is both the value that F returns and the sheet's back colour afterwards,
// and `menus` tells whether `com` stays visible.
struct Style {
    const char* instruction;
    double couleur;
    int cadre;
    int peau;
    bool menus;
};

TEST_F(Fenetre, FrameStyles)
{
    // -3 behaves as style 0. In the last case F 2 comes after F 0 and changes nothing: the colour
    // stays 15592941 and the skin 1, where F 2 alone gives 6710886 and 3. Style 6 is the one here
    // that hides the menus and empties the caption.
    const Style cas[] = {
        {"WINDOW(F, 0, c)", 15592941, 0, 1, true},
        {"WINDOW(F, -3, c)", 15592941, 0, 1, true},
        {"WINDOW(F, 2, c)", 6710886, 0, 3, true},
        {"WINDOW(F, 3, c)", 15658734, 0, 4, true},
        {"WINDOW(F, 6, c)", 16777215, 2, 1, false},
        {"WINDOW(F, 0, c)\nWINDOW(F, 2, c)", 15592941, 0, 1, true},
    };
    for (const Style& s : cas) {
        suivis = {"c"};
        // Cleared for each style so that dernier() can't find a value of `c` recorded by the style
        // before.
        releves.clear();
        ASSERT_TRUE(ouvrir({std::string("WINDOW(A, 300, 200)\n") + s.instruction + "\n"})) << s.instruction;
        EXPECT_EQ(dernier("c"), s.couleur) << s.instruction;
        EXPECT_EQ(Vexo::cadrefenetre, s.cadre) << s.instruction;
        EXPECT_EQ(Vexo::peaufenetre, s.peau) << s.instruction;
        EXPECT_EQ(f.com.visible(), s.menus) << s.instruction;
        EXPECT_EQ(static_cast<double>(f.Feuille.backColor()), s.couleur) << s.instruction;
        if (!s.menus) {
            EXPECT_EQ(f.caption(), "");
        }
        f.term_Click();
    }
}

// Style 9 without a host stands centred on the screen and opens the window.
TEST_F(Fenetre, StyleNineIsCentredOnTheScreen)
{
    // No WINDOW(A) comes first: F itself opens the window, and 9.8 counts as style 9.
    ASSERT_TRUE(ouvrir({"WINDOW(F, 9.8, c)\n"}));
    EXPECT_EQ(Vexo::cadrefenetre, 5);
    // Positions are converted from twips and compared to within one pixel. A width of 1760 on a
    // screen of 1920 leaves 160, so 80 on the left.
    EXPECT_NEAR(f.left() / 15, 80, 1);
    EXPECT_NEAR(f.top() / 15, 78, 1);
    EXPECT_NEAR(f.width() / 15, 1760, 1);
    EXPECT_NEAR(f.height() / 15, 872, 1);
    EXPECT_TRUE(f.Line7[0].visible());
    EXPECT_TRUE(f.TTCom2.visible());
}

TEST_F(Fenetre, StylesSixAndSevenDrawTheirFrame)
{
    ASSERT_TRUE(ouvrir({"WINDOW(A, 500, 300)\nWINDOW(F, 7, c)\n"}));
    EXPECT_TRUE(f.ImageP.visible());
    EXPECT_TRUE(f.Image23.visible());
    EXPECT_TRUE(f.Image25.visible());
    EXPECT_EQ(f.ImageP.left(), 500 - 32);
    EXPECT_FALSE(f.TTCom2.visible());
    // A click on ImageP closes the window; raising the event runs the same handler without a real
    // mouse.
    f.ImageP.onClick.raise();
    EXPECT_FALSE(f.isLoaded());
}

} // namespace
