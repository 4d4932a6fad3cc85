// COMMANDBUTTON on the real window: every letter's operands, the limits of
// its settings, icons from the lists, toggles and clicks.
#include <QApplication>
#include <QMouseEvent>

#include "controls/icones.h"
#include "controls/themebutton.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/gadgets/listesimages.h"
#include "script/runwindow/controlesgadgets.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace
{

// Drives COMMANDBUTTON through scripts and through real mouse events, then reads the resulting
// button directly or through the variables a script filled. Settings made by a statement are
// checked on the control because several of them, such as the colours and the alignment, have no
// letter that reads them back.
class CommandButton : public essaisgadgets::Fixture
{
protected:
    // Button 1 of the sheet exists first: "Valider", style 5, tag 20:3.
    CommandButton()
    {
        // The operands keep the order in which A reads them: nine numbers up to the face colours,
        // the font name, two caption colours and the size, the caption, then the tag's script and
        // block.
        debut = "COMMANDBUTTON(A, 0, 1, 10, 20, 100, 28, 5, 15790320, 16771280, Arial, 0, 255, "
                "9,Valider, 20, 3)\n";
    }
    controls::ThemeButton* bouton(int n, int conteneur = 0)
    {
        return f.element<controls::ThemeButton>(Vexo::genres::comm + conteneur, n);
    }
    void cliquer(controls::ThemeButton* b)
    {
        QWidget* w = b->widgetQt();
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_NE(w, nullptr);
        // Press and release are both needed for a click. The release carries no held button, since
        // Qt gives the state after the event there. sendEvent delivers at once, so the handlers
        // called directly by the event have run when the helper returns.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
};

TEST_F(CommandButton, EveryLetterLeavesTheNextStatementItsPlace)
{
    // Every entry starts again from the fixture's button: H reads 10, 20, 100, 28 although G has
    // moved it, and T reads 0 although S has set the value.
    verifier({
        {"COMMANDBUTTON(B, 0, 1, 0)", {}},
        {"COMMANDBUTTON(C, 0, 1, r)", {{"r", 1}}},
        {"COMMANDBUTTON(D, 0, 1, 0)", {}},
        {"COMMANDBUTTON(E, 0, 1, r)", {{"r", 1}}},
        {"COMMANDBUTTON(F, 0, 1, 1)", {}},
        {"COMMANDBUTTON(G, 0, 1, 5, 6, 70, 20)", {}},
        {"COMMANDBUTTON(H, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 20}, {"c", 100}, {"d", 28}}},
        {"COMMANDBUTTON(I, 0, 1,Annuler)", {}},
        {"COMMANDBUTTON(J, 0, 1, t$)", {}},
        {"COMMANDBUTTON(K, 0, 1, Arial, 12, 2, 1)", {}},
        {"COMMANDBUTTON(L, 0, 1, 255, 65280)", {}},
        {"COMMANDBUTTON(M, 0, 1, 255, 65280)", {}},
        {"COMMANDBUTTON(N, 0, 1, 1)", {}},
        {"COMMANDBUTTON(O, 0, 1, 3)", {}},
        {"COMMANDBUTTON(P, 0, 1, 30, 4)", {}},
        {"COMMANDBUTTON(Q, 0, 1, a, b)", {{"a", 20}, {"b", 3}}},
        {"COMMANDBUTTON(R, 0, 1, 1)", {}},
        {"COMMANDBUTTON(S, 0, 1, 1)", {}},
        {"COMMANDBUTTON(T, 0, 1, r)", {{"r", 0}}},
        {"COMMANDBUTTON(U, 0, 1, 0, 7, 1)", {}},
        {"COMMANDBUTTON(V, 0, 1, 0, 255, 0)", {}},
        {"COMMANDBUTTON(W, 0, 1,Enregistrer le texte)", {}},
    });
}

TEST_F(CommandButton, ADefinesAndLimits)
{
    // Style 12 is limited to 9, and the font sizes 3 and 500 to 6 and 200. Colours only have to
    // fit in 32 bits, so 33554431 passes unchanged although it is above 16777215, the largest
    // 24-bit colour.
    ASSERT_TRUE(
        lancer("COMMANDBUTTON(A, 1, 2, 30, 40, 120, 30, 12, 33554431, 255,  Verdana , 16777216, 65280, "
               "3,  Fermer  , 40, 2)\nCOMMANDBUTTON(A, 0, 3, 1, 1, 50, 20, 4, 0, 0, Arial, 0, 0, 500,x, 0, "
               "0)\nCOMMANDBUTTON(K, 0, 4, Arial, 3, 0, 1)\n"));
    controls::ThemeButton* b = bouton(2, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(b->style(), 9);
    EXPECT_EQ(b->NonThemeStyle(), 9);
    EXPECT_EQ(b->BackColor(), 33554431u); // not limited
    EXPECT_EQ(b->HighlightColor(), 255u);
    EXPECT_EQ(b->FontColor(), 16777216u);
    EXPECT_EQ(b->FontHighlightColor(), 65280u);
    EXPECT_EQ(b->font().name(), "Verdana");
    EXPECT_EQ(b->font().size(), 6);
    EXPECT_EQ(b->Caption(), "Fermer");
    EXPECT_EQ(b->tag(), "40:2");
    EXPECT_EQ(b->pixels(), QRect(30, 40, 120, 30));
    EXPECT_EQ(bouton(3)->font().size(), 200);
    // Button 4 is named by K alone, which loads it without showing it and takes size 3 as given.
    EXPECT_EQ(bouton(4)->font().size(), 3); // K does not limit
    // New buttons copy button 0 as designed.
    EXPECT_EQ(bouton(4)->Caption(), "command");
    EXPECT_TRUE(bouton(4)->UseCustomColors());
    EXPECT_EQ(bouton(4)->ToolTipType(), 1);
    EXPECT_FALSE(bouton(4)->visible());
}

TEST_F(CommandButton, ReadingsOfAFreshButton)
{
    suivis = {"c", "s", "b"};
    // No A has created button 5, so these readings show what a newly loaded member holds: hidden,
    // with the tag 0:0 taken from button 0.
    ASSERT_TRUE(lancer("COMMANDBUTTON(C, 0, 5, c)\nCOMMANDBUTTON(Q, 0, 5, s, b)\n"));
    EXPECT_EQ(dernier("c"), 0);
    EXPECT_EQ(dernier("s"), 0);
    EXPECT_EQ(dernier("b"), 0);
}

// U: list 0..2 the icon lists, 3 + k the program's image-list element k.
TEST_F(CommandButton, IconsFromTheLists)
{
    // Picture numbers are limited to 1 and the list's count: 0 becomes 1, 400 becomes 377 in the
    // first list, 300 becomes 225 in the second and 151 becomes 150 in the third. Alignment 9 ends
    // as 3.
    ASSERT_TRUE(lancer("COMMANDBUTTON(U, 0, 1, 0, 0, 2)\nCOMMANDBUTTON(U, 0, 2, 0, 400, 9)\n"
                       "COMMANDBUTTON(U, 0, 3, 1, 300, 3)\nCOMMANDBUTTON(U, 0, 4, 2, 151, 0)\n"));
    // The columns are the button, the expected icon size, the picture number after limiting, the
    // alignment and the list it comes from.
    const struct {
        int n, taille, numero, alignement;
        controls::ListeIcones liste;
    } cas[] = {{1, 16, 1, 2, controls::ListeIcones::Petites},
               {2, 16, 377, 3, controls::ListeIcones::Petites},
               {3, 24, 225, 3, controls::ListeIcones::Moyennes},
               {4, 32, 150, 0, controls::ListeIcones::Grandes}};
    for (const auto& c : cas) {
        EXPECT_EQ(bouton(c.n)->IconSize(), c.taille) << c.n;
        EXPECT_EQ(bouton(c.n)->IconAlign(), c.alignement) << c.n;
        EXPECT_EQ(bouton(c.n)->Icon(), controls::icone(c.liste, c.numero)) << c.n;
    }
    f.term_Click();

    // Image-list elements: an empty one changes nothing, not even the
    // alignment; a list number past the last element uses the last.
    suivis = {"r"};
    // The U statements wait in a subroutine because the image list they read is only filled
    // afterwards, from C++.
    ASSERT_TRUE(
        lancer("", {"SUBROUTINE(1)\nCOMMANDBUTTON(U, 0, 1, 3, 1, 2)\nCOMMANDBUTTON(U, 0, 2, 9, 5, 3)\n"
                    "ENDSUB(A)\n"}));
    // Loading element 1 makes it the last one, so the highest list number is 1 + 3 = 4 and the 9
    // asked for button 2 becomes 4. List 3, asked for button 1, is element 0, which stays empty.
    Vexo::assurerelement(75, 1);
    auto* images = f.element<Vexo::gadgets::ElementImages>(Vexo::genres::imagel, 1);
    ASSERT_NE(images, nullptr);
    QImage rouge(20, 20, QImage::Format_ARGB32);
    rouge.fill(Qt::red);
    QImage bleu = rouge;
    bleu.fill(Qt::blue);
    // For these lists the icon size comes from the list's height and not from the picture, hence
    // the 20 expected below.
    images->liste().setImageHeight(20);
    images->liste().ajouter(rouge);
    // Blue is picture 2 and the last, so it is the one that picture number 5 is limited to.
    images->liste().ajouter(bleu);
    // Taken before the event because U asks for alignment 2. An empty picture would also leave a
    // null icon, so the unchanged alignment is what shows that U stopped early.
    const int alignement = bouton(1)->IconAlign();
    f.lancerevenement(20, 1);
    EXPECT_EQ(bouton(1)->IconAlign(), alignement);
    EXPECT_TRUE(bouton(1)->Icon().isNull());
    EXPECT_EQ(bouton(2)->Icon(), bleu);
    EXPECT_EQ(bouton(2)->IconSize(), 20);
    EXPECT_EQ(bouton(2)->IconAlign(), 3);
}

// V reads its numbers with fractions: 0.5 is the sheet, 0.6 the window;
// B truncates, so 0.6 is the sheet.
TEST_F(CommandButton, ContainerRoundingOfV)
{
    // A new button has tool-tip type 1, so both zeros expected below come from V, the second one
    // from 0.4 rounded down.
    ASSERT_TRUE(lancer("COMMANDBUTTON(V, 0.5, 1, 0, 255, 65280)\nCOMMANDBUTTON(V, 0.6, 1, 0.4, 1, 2)\n"
                       "COMMANDBUTTON(B, 0.6, 1, 0)\n"));
    EXPECT_EQ(bouton(1)->ToolTipType(), 0);
    EXPECT_EQ(bouton(1)->ToolTipBackColor(), 255u);
    EXPECT_EQ(bouton(1)->ToolTipForeColor(), 65280u);
    EXPECT_EQ(bouton(1, 1)->ToolTipType(), 0);
    EXPECT_EQ(bouton(1, 1)->ToolTipBackColor(), 1u);
    EXPECT_FALSE(bouton(1)->visible());
}

TEST_F(CommandButton, SettingsOfOneNumber)
{
    ASSERT_TRUE(lancer("COMMANDBUTTON(D, 0, 1, 0)\nCOMMANDBUTTON(N, 0, 1, 9)\nCOMMANDBUTTON(O, 0, 1, -3)\n"
                       "COMMANDBUTTON(K, 0, 1, Arial, 10, 3, 1)\nCOMMANDBUTTON(K, 0, 1, Arial, 10, 0, 1)\n"
                       "COMMANDBUTTON(I, 0, 2,  Ouvrir  )\nCOMMANDBUTTON(W, 0, 2,  Ouvre un fichier )\n"));
    EXPECT_FALSE(bouton(1)->Enabled());
    EXPECT_EQ(bouton(1)->CaptionAlign(), 4);
    EXPECT_EQ(bouton(1)->style(), 0);
    EXPECT_FALSE(bouton(1)->font().italic());
    EXPECT_EQ(bouton(2)->Caption(), "Ouvrir");
    EXPECT_EQ(bouton(2)->toolTipText(), "  Ouvre un fichier ");
}

TEST_F(CommandButton, PlacesOnTheSheetFollowThePage)
{
    suivis = {"g"};
    ASSERT_TRUE(
        lancer("", {"SUBROUTINE(1)\nCOMMANDBUTTON(G, 0, 1, 10, 5, 50, 20)\nCOMMANDBUTTON(H, 0, 1, g, h, "
                    "i, j)\nENDSUB(A)\n"}));
    // Two pages of 640 shift the button on the sheet by 1280: a script asking for 10 gets a
    // control at 1290 and still reads 10.
    Vexo::decalagepage = 2 * 640;
    f.lancerevenement(20, 1);
    EXPECT_EQ(dernier("g"), 10);
    EXPECT_EQ(bouton(1)->left(), 1290);
}

// A click runs the tag's script in tens with V0 = the block; a toggle
// button inverts its value first and stays drawn pressed.
TEST_F(CommandButton, ClicksAndToggles)
{
    suivis = {"bloc", "valeur"};
    // Type 1 makes it a toggle button, whose value starts at 0. The subroutine reads that value
    // with T, so the script itself sees whether the inversion came before it.
    ASSERT_TRUE(lancer("COMMANDBUTTON(P, 0, 1, 25, 3)\nCOMMANDBUTTON(R, 0, 1, 1)\n",
                       {"SUBROUTINE(3)\nbloc = V0\nCOMMANDBUTTON(T, 0, 1, valeur)\nENDSUB(A)\n"}));
    cliquer(bouton(1));
    // Two records, one for each followed variable, mean that the click ran the subroutine exactly
    // once.
    ASSERT_EQ(releves.size(), 2u);
    EXPECT_EQ(dernier("bloc"), 3);
    EXPECT_EQ(dernier("valeur"), 1);
    EXPECT_TRUE(bouton(1)->Value());
    cliquer(bouton(1));
    // The second click inverts 1 back to 0.
    EXPECT_EQ(dernier("valeur"), 0);
}

TEST_F(CommandButton, ATextLiteralAsDestinationIsAnError)
{
    // J returns text and needs a variable to receive it, so a literal there stops the run with
    // state 1.
    EXPECT_FALSE(lancer("COMMANDBUTTON(J, 0, 1,texte)\n"));
    EXPECT_EQ(Vexo::etatexec, 1);
}

} // namespace
