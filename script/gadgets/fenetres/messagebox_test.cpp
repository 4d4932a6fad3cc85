// MESSAGEBOX on the real window: the panel's modes, its layout, colours,
// font and bar, and the answers and tags of its parts.
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"

#include <QWidget>

namespace
{

// Drives the message panel through small script programs and then raises the events of its parts
// directly, as a user's click or key would. The fixture's launcher puts each test's statements in
// the load run behind a WINDOW statement; script 20 adds its V0 to x, so x shows whether a part's
// tag fired and with which block number. The tests read back visibility, geometry, colours and
// fonts from the window, and the recorded answer from the interpreter's global. A test that
// launches more than once ends the previous run with term_Click first.
class Message : public essaisgadgets::Fixture
{
protected:
    // The statements in the load run; script 20 adds its V0 to x.
    bool lancer(const std::string& instructions, const std::string& script30 = "")
    {
        suivis.push_back("x");
        return ouvrirprogramme({"WINDOW(A, 640, 480)\n" + instructions, "x = x + V0\n", script30});
    }
    // Visibility in the fixed order panel, first button, second button, input line, bar; the
    // expected vectors in the tests follow this order.
    std::vector<bool> montres()
    {
        return {f.msglpa.visible(), f.msglpa1.visible(), f.msglpa2.visible(), f.msglpa3.visible(),
                f.msglpa4.visible()};
    }
    // The stacking place of a part among the window's widgets (higher in front).
    static int place(forms::Control& c)
    {
        QWidget* w = c.widgetQt();
        // Qt paints later children over earlier ones, so the index serves as depth; -1 stands for
        // a part with no widget or no parent.
        return w && w->parentWidget() ? static_cast<int>(w->parentWidget()->children().indexOf(w)) : -1;
    }
};

TEST_F(Message, AMessageAnswersThreeAndCloses)
{
    ASSERT_TRUE(lancer("MESSAGEBOX(A,Bonjour)\n"));
    EXPECT_EQ(montres(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(f.msglpa.Caption(), "Bonjour");
    f.msglpa.onClick.raise();
    EXPECT_EQ(Vexo::reponsemsglpa, 3);
    EXPECT_FALSE(f.msglpa.visible());
    // No tag was set on the panel, so the click records its answer but runs no script.
    EXPECT_EQ(dernier("x"), 0);
}

TEST_F(Message, AQuestionFiresItsTagOnce)
{
    // J comes before K and its tag must survive the change of mode. Part 1 is the first button,
    // and 25 comes down to script 20, which the later value x = 3 proves.
    ASSERT_TRUE(lancer("MESSAGEBOX(J, 1, 25, 3)\nMESSAGEBOX(K,Continuer ?)\n"));
    EXPECT_EQ(montres(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_FALSE(f.msglpa.Enabled());
    EXPECT_EQ(Vexo::reponsemsglpa, 0);
    EXPECT_GT(place(f.msglpa2), place(f.msglpa));
    f.msglpa1.onClick.raise();
    EXPECT_EQ(Vexo::reponsemsglpa, 1);
    EXPECT_EQ(dernier("x"), 3);
    // Firing resets the tag to "0:0", so a later click on the same button cannot run the block
    // again.
    EXPECT_EQ(f.msglpa1.tag(), "0:0");
    EXPECT_FALSE(f.msglpa.visible());
    f.msglpa2.onClick.raise();
    EXPECT_EQ(Vexo::reponsemsglpa, 2);
    // The second button has no tag: its answer replaces the first one, but x stays at 3.
    EXPECT_EQ(dernier("x"), 3);
}

TEST_F(Message, CWritesTheNumberWithThePlaces)
{
    struct Cas {
        const char* places;
        const char* valeur;
        const char* texte;
    };
    // The number is cut toward zero at the set places, not rounded: with 0 places 2.7 gives 2 and
    // -2.7 gives -2. Places are a maximum, so 0.5 with 2 places is not padded to 0.50.
    const Cas cas[] = {{"0", "2.7", "Score : 2"},
                       {"0", "-2.7", "Score : -2"},
                       {"9", "1/3", "Score : 0.333333333"},
                       {"2", "0.5", "Score : 0.5"},
                       {"9", "12", "Score : 12"}};
    for (const Cas& c : cas) {
        ASSERT_TRUE(
            lancer(std::string("MATHTOOLS(F, ") + c.places + ")\nMESSAGEBOX(C,Score, " + c.valeur + ")\n"));
        EXPECT_EQ(f.msglpa.Caption(), c.texte);
        EXPECT_TRUE(f.msglpa.visible());
        f.term_Click();
    }
}

TEST_F(Message, AnInputLineKeepsWhatIsTyped)
{
    textessuivis = {"t$"};
    ASSERT_TRUE(lancer("MESSAGEBOX(M,depart, 1)\nMESSAGEBOX(S, t$)\n"));
    EXPECT_EQ(montres(), (std::vector<bool>{true, false, true, true, false}));
    EXPECT_EQ(f.msglpa3.passwordChar(), "*");
    EXPECT_EQ(dernierTexte("t$"), "depart");
    EXPECT_EQ(f.msglpa.Caption(), "");
    f.term_Click();
    // The text operand keeps its outer spaces, since M hands it to the input line untrimmed.
    ASSERT_TRUE(lancer("MESSAGEBOX(M,  deux mots , 0)\nMESSAGEBOX(S, t$)\n"));
    EXPECT_EQ(f.msglpa3.passwordChar(), "");
    EXPECT_EQ(dernierTexte("t$"), "  deux mots ");
    f.msglpa3.setTag("20:4");
    // An ordinary key only records answer 4 and leaves the line open; key 13 (Enter) fires the tag
    // "20:4", which brings x to 4, and closes the panel.
    int touche = 'a';
    f.msglpa3.onKeyPress.raise(touche);
    EXPECT_EQ(Vexo::reponsemsglpa, 4);
    touche = 13;
    f.msglpa3.onKeyPress.raise(touche);
    EXPECT_EQ(dernier("x"), 4);
    EXPECT_FALSE(f.msglpa3.visible());
}

TEST_F(Message, SIntoALiteralStopsTheRun)
{
    // S needs a variable to write into. A literal stops the run with state 1, so the assignment on
    // the next line is never reached.
    ASSERT_FALSE(lancer("MESSAGEBOX(S,texte)\nx = 9\n"));
    EXPECT_EQ(dernierEtat(), 1);
    EXPECT_EQ(dernier("x"), 0);
}

TEST_F(Message, DPlacesTheParts)
{
    ASSERT_TRUE(lancer("MESSAGEBOX(D, 20, 30, 400, 60)\nMESSAGEBOX(N, 0, 100,Oui)\nMESSAGEBOX(O, 0, 30)\n"));
    EXPECT_EQ(f.msglpa.pixels(), QRect(20, 30, 400, 60));
    // The first button sits 8 inside the panel's left edge: 20 + 8 = 28.
    EXPECT_EQ(f.msglpa1.left(), 28);
    EXPECT_EQ(f.msglpa1.width(), 100);
    EXPECT_EQ(f.msglpa1.Caption(), "Oui");
    EXPECT_EQ(f.msglpa2.left(), 20 + 400 - (60 + 8));
    EXPECT_EQ(f.msglpa3.width(), 400 - (60 + 24));
    EXPECT_EQ(f.msglpa1.height(), 30);
    // Centred on the panel's height: (60 - 30) / 2 = 15 below its top at 30.
    EXPECT_EQ(f.msglpa1.top(), 30 + 15);
    EXPECT_EQ(f.msglpa4.width(), 400 - 16);
    // N on the second button moves it and narrows the input line.
    f.term_Click();
    ASSERT_TRUE(
        lancer("MESSAGEBOX(D, 20, 30, 400, 60)\nMESSAGEBOX(N, 1, 100,Valider)\nMESSAGEBOX(O, 3, 99)\n"));
    EXPECT_EQ(f.msglpa2.left(), 20 + 400 - 108);
    EXPECT_EQ(f.msglpa3.width(), 400 - 124);
    // Selector 3 of O matches no part, so the height 99 is ignored and the buttons keep 21; O
    // still centres the parts again.
    EXPECT_EQ(f.msglpa1.height(), 21);
}

TEST_F(Message, RCentresOnTheWindowOrTheArea)
{
    ASSERT_TRUE(lancer("WINDOW(G, 0, 0, 100, 50, 301, 201)\nMESSAGEBOX(R, 1)\n"));
    // The panel is 521 by 49, wider than the visible area of 301, so the centred left edge is 100
    // - 110 = -10: R does not clamp it to the area.
    EXPECT_EQ(f.msglpa.left(), 100 + (301 - 521) / 2);
    EXPECT_EQ(f.msglpa.top(), 50 + (201 - 49) / 2);
    f.term_Click();
    ASSERT_TRUE(lancer("MESSAGEBOX(R, 0)\n"));
    // The tolerance allows for half a pixel when the window's inner width and the panel's differ
    // by an odd number.
    EXPECT_NEAR(f.msglpa.left(), (f.scaleWidth() - 521) / 2, 0.5);
}

TEST_F(Message, ProgressAndItsLimits)
{
    // Q holds the value within the limits P set: 80 becomes 50, and below, -3 becomes 10.
    ASSERT_TRUE(lancer("MESSAGEBOX(P, 10, 50, 20)\nMESSAGEBOX(Q, 80)\n"));
    EXPECT_EQ(montres(), (std::vector<bool>{true, false, false, false, true}));
    EXPECT_FALSE(f.msglpa.Enabled());
    EXPECT_EQ(f.msglpa4.value(), 50);
    f.term_Click();
    ASSERT_TRUE(lancer("MESSAGEBOX(P, 10, 50, 20)\nMESSAGEBOX(Q, -3)\n"));
    EXPECT_EQ(f.msglpa4.value(), 10);
    // G 4 after A keeps the panel answering.
    f.term_Click();
    // P disables the panel itself, whereas G changes only the mode, so the enabled state left by A
    // still lets a click answer 3.
    ASSERT_TRUE(lancer("MESSAGEBOX(A,a)\nMESSAGEBOX(G, 4)\n"));
    EXPECT_TRUE(f.msglpa.Enabled());
    f.msglpa.onClick.raise();
    EXPECT_EQ(Vexo::reponsemsglpa, 3);
}

// The colours are set after the window's first activation, which gives
// every flat button the window's own colours.
TEST_F(Message, FrontColoursFontAndEnabling)
{
    ASSERT_TRUE(lancer("MESSAGEBOX(K,q)\nMESSAGEBOX(H, 0)\n",
                       "MESSAGEBOX(E, 1, 2, 3, 4, 5, 6)\nMESSAGEBOX(F, Verdana , 11, 2, 1)\n"
                       "MESSAGEBOX(F,Verdana, 11, 3, 1)\nMESSAGEBOX(I, 0)\n"));
    // Script 30 must wait for the activation, or the window's own colours would overwrite those
    // set by E.
    forms::waitUntil([this] { return f.activee(); }, 60000);
    ASSERT_TRUE(f.activee());
    f.lancerevenement(30, 0);
    // H 0 sends the parts to the back one after another, panel first and bar last, so each ends up
    // behind the one before and the panel is in front of the bar.
    EXPECT_GT(place(f.msglpa), place(f.msglpa4));
    EXPECT_EQ(f.msglpa2.BackColor(), 1u);
    EXPECT_EQ(f.msglpa2.Color(), 2u);
    EXPECT_EQ(f.msglpa2.MouseOnColor(), 3u);
    EXPECT_EQ(f.msglpa.ForeColor(), 4u);
    EXPECT_EQ(f.msglpa3.backColor(), 5u);
    EXPECT_EQ(f.msglpa3.foreColor(), 6u);
    // The bar swaps roles: its background takes the text colour (4) and its moving part the face
    // colour (2).
    EXPECT_EQ(f.msglpa4.backColor(), 4u);
    EXPECT_EQ(f.msglpa4.barColor(), 2u);
    EXPECT_EQ(f.msglpa.font().name(), "Verdana");
    EXPECT_EQ(f.msglpa.font().size(), 11);
    // Styles add up over successive F statements: the second one, with style 3, leaves the bold of
    // the first in place.
    EXPECT_TRUE(f.msglpa.font().bold());
    EXPECT_TRUE(f.msglpa3.font().italic());
    // F passes only the style on to the input line, which keeps its own font name.
    EXPECT_EQ(f.msglpa3.font().name(), "Arial");
    EXPECT_FALSE(f.msglpa1.Enabled());
    f.term_Click();
    // Style 0 clears what the statement before it switched on.
    ASSERT_TRUE(lancer("MESSAGEBOX(F,Arial, 9, 2, 1)\nMESSAGEBOX(F,Arial, 9, 0, 1)\n"));
    EXPECT_FALSE(f.msglpa.font().bold());
}

} // namespace
