// COOLWINDOWS on the real window: the chrome of each style and scheme,
// its letters, its clicks, and the standard dialogs answered by a user
// stand-in.
#include <QDir>
#include <QTimer>

#include "dialogs/frmchfichier.h"
#include "dialogs/frmcoul.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmrequete.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/imageschrome.h"
#include "start/globales.h"

namespace
{

// Runs short programs on the real window, then compares the script variables they leave with the
// controls of the chrome. A test opens a program with lancer, checks it, and ends it with
// term_Click before opening another on the same window. The dialog tests open theirs with
// ouvrirprogramme directly, which stays inside the dialog's modal loop until the timer of
// Dialogues has answered, so the answer is set up before the program starts.
class Chrome : public essaisgadgets::Fixture
{
protected:
    // COOLWINDOWS A with the numbers, then the statements; script 20 adds
    // its V0 to x.
    bool lancer(const std::string& nombres, const std::string& instructions = "")
    {
        // Appended, not assigned, so that the names a test put in suivis before the call are
        // followed too.
        suivis.push_back("c");
        suivis.push_back("x");
        // The last operand, c, receives the background colour of the scheme, which the first test
        // compares with that of the sheet.
        return ouvrirprogramme(
            {"COOLWINDOWS(A, " + nombres + ",  mon titre,Tarvo,www,Atelier,Sous-titre, c)\n" + instructions,
             "x = x + V0\nENDSUB(A)\n"});
    }
    Vexo::ChromeCool& c = f.chrome;
};

TEST_F(Chrome, ABuildsTheChromeOfTheStyle)
{
    struct Cas {
        const char* nombres;
        int style;
        double couleur;
        int haut;
        bool entete, colonnegauche, colonnedroite, sousitre;
    };
    // The first number is the style: 9 is brought down to 7. The second picks the scheme: 0 gives
    // the dark colour 1118481, while 1 and 5 both give white.
    const Cas cas[] = {
        {"9, 5, 500, 3", 7, 16777215, 116, false, false, true, false},
        {"0, 0, 0, 0", 0, 1118481, 192, true, false, false, true},
        {"5, 1, 40, 0", 5, 16777215, 140, false, false, false, false},
        {"2, 1, 40, 0", 2, 16777215, 199, true, true, false, true},
    };
    // The cases share one window, so style 5 coming after style 0 must appear without the header
    // labels that style 0 showed.
    for (const Cas& k : cas) {
        ASSERT_TRUE(lancer(k.nombres)) << k.nombres;
        EXPECT_EQ(dernier("c"), k.couleur) << k.nombres;
        EXPECT_EQ(c.style(), k.style) << k.nombres;
        EXPECT_EQ(f.Visual.top(), k.haut) << k.nombres;
        EXPECT_EQ(c.Label1.visible(), k.entete) << k.nombres;
        EXPECT_EQ(c.Label6.visible(), k.entete) << k.nombres;
        EXPECT_TRUE(c.Label3.visible());
        EXPECT_EQ(c.Image12.visible(), k.colonnegauche) << k.nombres;
        EXPECT_EQ(c.Image14.visible(), k.colonnedroite) << k.nombres;
        EXPECT_EQ(c.Label2.visible(), k.sousitre) << k.nombres;
        EXPECT_EQ(static_cast<double>(f.Feuille.backColor()), k.couleur);
        // Shape1 does not follow the sheet in the dark scheme: it is pure black, 0, where the
        // sheet is 1118481.
        EXPECT_EQ(c.Shape1.backColor(), k.couleur == 16777215 ? 0xFFFFFFu : 0u);
        EXPECT_EQ(Vexo::drapchrome, 1);
        EXPECT_EQ(Vexo::nbpages, 0);
        EXPECT_EQ(f.left(), 0);
        EXPECT_EQ(f.width(), forms::Screen::width());
        f.term_Click();
    }
}

TEST_F(Chrome, TheBottomBarAndTheTitle)
{
    ASSERT_TRUE(lancer("0, 1, 0, 0"));
    const float H = f.scaleHeight();
    EXPECT_TRUE(c.Image9[0].visible());
    EXPECT_FALSE(c.Image9[1].visible());
    // With a third number of 0 the view ends 5 above the bottom edge while Image9[0] starts 11
    // above it, so the two overlap by 6.
    EXPECT_EQ(f.Visual.top() + f.Visual.height(), H - 5);
    EXPECT_EQ(c.Image9[0].top(), H - 11);
    // The operand was "  mon titre": its leading spaces are dropped and its first letter is
    // capitalised.
    EXPECT_EQ(c.Label4.caption(), "Mon titre");
    EXPECT_EQ(f.Feuille.top(), 0); // put back by the bars' layout
    f.term_Click();
    ASSERT_TRUE(lancer("0, 1, 40, 0"));
    EXPECT_TRUE(c.Image9[1].visible());
    EXPECT_EQ(c.Image9[1].height(), 40);
    // With a bar of 40 the view stops exactly at the top of the bar, without the overlap of the
    // thin one.
    EXPECT_EQ(f.Visual.top() + f.Visual.height(), c.Image9[1].top());
    EXPECT_EQ(c.Image4.left(), f.scaleWidth() - 237);
    // Image1 takes up whatever width is left: in a window 1024 wide, Image4 stands at 787 and
    // Image1 is 299 wide.
    EXPECT_EQ(c.Image1.width(), c.Image4.left() - 488);
}

TEST_F(Chrome, HeaderButtons)
{
    ASSERT_TRUE(lancer("1, 1, 0, 0", "COOLWINDOWS(N, 0, 30, 2,Ouvrir,c:\\absent.png)\nCOOLWINDOWS(O, 7)\n"));
    EXPECT_EQ(c.Image7[0].tag(), "30:2");
    EXPECT_EQ(c.Image7[0].toolTipText(), "Ouvrir");
    // The named picture file does not exist, yet the button must still hold a picture of 32 x 32.
    EXPECT_EQ(c.Image7[0].picture().size(), QSize(32, 32));
    EXPECT_EQ(c.Image1.left(), 663);
    f.term_Click();
    // In a tile style only the help button takes N; O does nothing.
    ASSERT_TRUE(lancer("5, 1, 0, 0",
                       "COOLWINDOWS(N, 3, 20, 1,a,)\nCOOLWINDOWS(N, 6, 20, 4,Aide,)\nCOOLWINDOWS(O, 5)\n"));
    EXPECT_EQ(c.Image7[3].tag(), "0:0");
    // Number 6 is past the last button and lands on Image7[4], the help button.
    EXPECT_EQ(c.Image7[4].tag(), "20:4");
    EXPECT_EQ(c.Image7[4].toolTipText(), "Aide");
    EXPECT_EQ(c.Image1.left(), 0);
}

TEST_F(Chrome, TilesOnlyInTheTileStyles)
{
    ASSERT_TRUE(lancer("6, 0, 0, 0", "COOLWINDOWS(S, 0)\nCOOLWINDOWS(U, 1, -10, 5,Premier)\n"));
    // A count of 0 still shows one tile.
    EXPECT_TRUE(c.Image15[0].visible());
    EXPECT_FALSE(c.Image15[1].visible());
    // U numbers the tiles from 1 and the array from 0. The negative script number is kept in the
    // tag as given.
    EXPECT_EQ(c.Image16[0].tag(), "-10:5");
    f.term_Click();
    suivis = {"suite"};
    ASSERT_TRUE(lancer("1, 0, 0, 0", "COOLWINDOWS(S, 3)\nCOOLWINDOWS(U, 1, 20, 5,x)\nsuite = 1\n"));
    EXPECT_FALSE(c.Image15[0].visible());
    EXPECT_EQ(c.Image16[0].tag(), "0:0");
    // The ignored S and U must still consume all their operands, otherwise the assignment after
    // them would not be reached.
    EXPECT_EQ(dernier("suite"), 1);
}

TEST_F(Chrome, StatusLineHelpPictureAndFoot)
{
    textessuivis = {"t$"};
    ASSERT_TRUE(lancer("3, 1, 0, 0", "COOLWINDOWS(B, 3,  Pret )\nCOOLWINDOWS(C, t$)\nCOOLWINDOWS(P, 1)\n"
                                     "COOLWINDOWS(W, 0)\n"));
    // The alignment is limited to 0..2: 3 gives 2 here, and -1 gives 0 in the second program.
    EXPECT_EQ(c.Label5.alignment(), 2);
    EXPECT_EQ(dernierTexte("t$"), "Pret");
    EXPECT_TRUE(c.Image8.visible());
    EXPECT_FALSE(c.Image7[4].visible());
    EXPECT_FALSE(c.Image17.visible());
    EXPECT_EQ(c.Image14.height(), f.scaleHeight() - 141);
    f.term_Click();
    ASSERT_TRUE(lancer("3, 1, 0, 0", "COOLWINDOWS(B, -1,a)\nCOOLWINDOWS(W, 99999)\n"));
    EXPECT_EQ(c.Label5.alignment(), 0);
    EXPECT_TRUE(c.Image17.visible());
    // 99999 is limited to the window's height, so the picture counts as visible although its top
    // lies on the bottom edge.
    EXPECT_EQ(c.Image17.top(), f.scaleHeight());
}

TEST_F(Chrome, ClicksRunTagsOrEndTheRun)
{
    ASSERT_TRUE(lancer("4, 1, 0, 0", "COOLWINDOWS(U, 2, 20, 6,t)\nCOOLWINDOWS(N, 6, 20, 9,a,)\n"));
    c.Image16[1].onClick.raise();
    EXPECT_EQ(dernier("x"), 6);
    c.Image7[4].onClick.raise();
    // Script 20 adds its argument to x, so 6 + 9 = 15 shows that each click ran once with its own
    // block.
    EXPECT_EQ(dernier("x"), 15);
    c.Image7[3].onClick.raise(); // "0:0": ends the run
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(Chrome, EveryPictureHasItsSize)
{
    const std::pair<int, QSize> tailles[] = {
        {126, {32, 116}}, {128, {420, 80}}, {130, {256, 48}},  {132, {257, 32}},  {134, {231, 45}},
        {136, {231, 8}},  {138, {231, 8}},  {140, {664, 116}}, {142, {237, 139}}, {144, {32, 80}},
        {146, {32, 50}},  {148, {32, 11}},  {150, {18, 66}},   {152, {91, 116}},  {154, {32, 32}},
        {156, {32, 32}},  {158, {32, 32}},  {162, {32, 32}},   {164, {44, 59}}};
    for (const auto& [n, taille] : tailles) {
        EXPECT_EQ(Vexo::imagechrome(n).size(), taille) << n;
        EXPECT_EQ(Vexo::imagechrome(n + 1).size(), taille) << n + 1;
        // Both pictures of a pair have the same size, so only this comparison notices one picture
        // served for both numbers.
        EXPECT_NE(Vexo::imagechrome(n), Vexo::imagechrome(n + 1)) << n;
    }
    EXPECT_TRUE(Vexo::imagechrome(125).isNull());
}

// ---- The dialogs, answered from a timer inside their modal loop.

class Dialogues : public Chrome
{
protected:
    // A member, because it must go on ticking after repondre has returned, while the program sits
    // in the dialog.
    QTimer minuteur;
    // Answers the dialog once it shows, however long the run takes to open it.
    template <class Forme, class F> void repondre(F reponse)
    {
        // Drops the answer of the previous call, which would otherwise run as well at the next
        // tick.
        minuteur.disconnect();
        QObject::connect(&minuteur, &QTimer::timeout, [this, reponse] {
            Forme& d = forms::instance<Forme>();
            if (!d.isLoaded() || !d.visible())
                return;
            // Stopped before answering, so that a tick during the answer cannot answer a second
            // time.
            minuteur.stop();
            reponse(d);
        });
        minuteur.start(50);
    }
};

TEST_F(Dialogues, ChoiceBoxesAnswerThePlaceOfTheText)
{
    const std::pair<const char*, int> cas[] = {{"COOLWINDOWS(I,a,b, r)", 2},
                                               {"COOLWINDOWS(J,a,b,c, r)", 3},
                                               {"COOLWINDOWS(K,a,b,c,d, r)", 4},
                                               {"COOLWINDOWS(L,a,b,c,d,e, r)", 5},
                                               {"COOLWINDOWS(M,a,b,c,d,e,f, r)", 6}};
    for (const auto& [instruction, n] : cas) {
        // The first choice, the last one, and 0 for a box closed without a choice.
        for (int choisi : {1, n, 0}) {
            suivis = {"r"};
            repondre<Module1::Frmopt1>([choisi](Module1::Frmopt1& d) {
                // The texts are the letters from a on, so choice 3 looks for "c". For 0 the string
                // is not used.
                const std::string voulu(1, static_cast<char>('a' + choisi - 1));
                for (controls::FlatBtn* b :
                     {&d.Bouton2, &d.bouton3, &d.bouton5, &d.bouton6, &d.bouton7, &d.bouton8})
                    if (choisi > 0 && b->visible() && b->Caption() == voulu) {
                        b->onClick.raise();
                        return;
                    }
                // Also reached when no button bears the text: the box then closes and the check on
                // r fails, instead of the test hanging.
                d.unload();
            });
            ASSERT_TRUE(ouvrirprogramme({"WINDOW(A, 300, 200)\n" + std::string(instruction) + "\n"}));
            EXPECT_EQ(dernier("r"), choisi) << instruction;
            f.term_Click();
        }
    }
}

TEST_F(Dialogues, TheInputBoxGivesTheTrimmedText)
{
    textessuivis = {"t$"};
    repondre<Module1::Frmrequete>([](Module1::Frmrequete& d) {
        d.Text1.setText("  Dupont  ");
        int entree = 13;
        d.Text1.onKeyPress.raise(entree);
    });
    ASSERT_TRUE(ouvrirprogramme({"WINDOW(A, 300, 200)\nCOOLWINDOWS(E,Votre nom,, t$)\n"}));
    EXPECT_EQ(dernierTexte("t$"), "Dupont");
    f.term_Click();
    repondre<Module1::Frmrequete>([](Module1::Frmrequete& d) { d.unload(); });
    ASSERT_TRUE(ouvrirprogramme({"WINDOW(A, 300, 200)\nCOOLWINDOWS(E,Votre nom,depart, t$)\n"}));
    // Closing the box gives an empty text, not the proposed "depart".
    EXPECT_EQ(dernierTexte("t$"), "");
}

TEST_F(Dialogues, TheColourChooser)
{
    suivis = {"a", "k"};
    repondre<Module1::Frmcoul>([](Module1::Frmcoul& d) { d.unload(); });
    ASSERT_TRUE(ouvrirprogramme({"WINDOW(A, 300, 200)\nCOOLWINDOWS(G, 255, a, k)\n"}));
    EXPECT_EQ(dernier("a"), 0);
    // Closing the chooser gives 0 for the colour too, not the 255 it started from.
    EXPECT_EQ(dernier("k"), 0);
}

TEST_F(Dialogues, TheFileChooserClosedGivesBackItsStart)
{
    suivis = {"r"};
    textessuivis = {"d$", "n$"};
    repondre<Module1::Frmchfichier>([](Module1::Frmchfichier& d) { d.unload(); });
    ASSERT_TRUE(
        ouvrirprogramme({"WINDOW(A, 300, 200)\nCOOLWINDOWS(F,temp:\\,notes.txt,*.txt,, r, d$, n$)\n"}));
    EXPECT_EQ(dernier("r"), 0);
    // The folder comes back in capitals, while the file name keeps its case.
    EXPECT_EQ(dernierTexte("d$"), "TEMP:\\");
    EXPECT_EQ(dernierTexte("n$"), "notes.txt");
}

TEST_F(Dialogues, TheDocumentationFolderStaysUnderTheData)
{
    Module1::dossierdonnees = chemins::versWindows(temporaire.path());
    ASSERT_TRUE(QDir(temporaire.path()).mkpath("aide/prog/pages"));
    suivis = {"a", "b", "d"};
    textessuivis = {"t$"};
    // R comes straight after the successful Q, because a later Q that fails leaves the address
    // empty.
    ASSERT_TRUE(
        ouvrirprogramme({"WINDOW(A, 300, 200)\nCOOLWINDOWS(Q,aide,prog,pages, a)\nCOOLWINDOWS(R, t$)\n"
                         "COOLWINDOWS(Q,aide,prog,absent, b)\nCOOLWINDOWS(Q,aide,..,prog, d)\n"}));
    EXPECT_EQ(dernier("a"), 1);
    EXPECT_EQ(dernierTexte("t$"), "TEMP:\\aide\\prog\\pages");
    EXPECT_EQ(dernier("b"), 0);
    EXPECT_EQ(dernier("d"), 0);
    EXPECT_EQ(Vexo::adresseaide, "");
}

} // namespace
