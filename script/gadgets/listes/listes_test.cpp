// The list instructions on the real window: filling, finding, reading,
// the selection, the calling letters, bindings, clips, columns, pictures
// and the cool lists' items.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPointer>

#include "controls/coollistbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/listbox.h"
#include "platform/fs/chemins.h"
#include "platform/ocx/imagecombo.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"
#include "start/globales.h"

namespace
{

using namespace Vexo;

class Listes : public essaisgadgets::Fixture
{
protected:
    template <class T> T* element(int genre, int n) { return f.element<T>(genre, n); }
    forms::ComboBox* combo(int n = 1) { return element<forms::ComboBox>(Vexo::genres::combo, n); }
    forms::ListBox* liste(int n = 1) { return element<forms::ListBox>(Vexo::genres::list, n); }
    forms::ListBox* colonnes(int n, bool fenetre = false)
    {
        forms::ControlArrayBase* t = f.fixe(fenetre ? "fclList" : "clList");
        return t ? dynamic_cast<forms::ListBox*>(t->membre(n)) : nullptr;
    }
    static std::vector<std::string> items(forms::ListBox* l)
    {
        std::vector<std::string> v;
        for (int i = 0; l && i < l->listCount(); ++i)
            v.push_back(l->list(i));
        return v;
    }
    static std::vector<std::string> items(forms::ComboBox* c)
    {
        std::vector<std::string> v;
        for (int i = 0; c && i < c->listCount(); ++i)
            v.push_back(c->list(i));
        return v;
    }
};

const char* const appels = "SUBROUTINE(2)\nappel = appel + 1\nbloc = V0\nENDSUB(A)\n";

// Z and X fill with the final empty item; c = 1 empties first, an empty
// list text adds nothing.
TEST_F(Listes, FillingFromAListKeepsTheFinalEmptyItem)
{
    ASSERT_TRUE(
        lancer("LISTBOX(Z, 0, 1, 1,a:b:c)\nLISTBOX(Z, 0, 2, 1,a::b)\nLISTBOX(Z, 0, 3, 1,x)\n"
               "LISTBOX(Z, 0, 3, 0,a:b:)\nLISTBOX(Z, 0, 4, 1,x)\nLISTBOX(Z, 0, 4, 1,)\n"
               "COMBOBOX(Z, 0, 1, 3,a:b)\nLISTBOXCASE(X, 1, 1, 1,:)\nLISTBOXLIST(Z, 1, 12, 1,p:q)\n"));
    using V = std::vector<std::string>;
    EXPECT_EQ(items(liste(1)), (V{"a", "b", "c", ""}));
    EXPECT_EQ(items(liste(2)), (V{"a", "", "b", ""}));
    EXPECT_EQ(items(liste(3)), (V{"x", "", "a", "b", ""}));
    EXPECT_EQ(items(liste(4)), V{});
    EXPECT_EQ(items(combo()), (V{"a", "b", ""}));
    EXPECT_EQ(items(element<forms::ListBox>(Vexo::genres::xflist1, 1)), (V{"", ""}));
    EXPECT_EQ(items(colonnes(7, true)), (V{"p", "q", ""}));
}

// B trims and refuses blanks; C, E and F count from 1 and leave anything
// outside the items alone; D finds a trimmed text without regard to case.
TEST_F(Listes, ItemsCountFromOneAndFindIgnoresCase)
{
    suivis = {"d1", "d2", "d3", "d4", "g"};
    textessuivis = {"f0$", "f1$", "f4$", "s$"};
    ASSERT_TRUE(lancer("LISTBOX(B, 0, 1, abc )\nLISTBOX(B, 0, 1,   )\nLISTBOX(B, 0, 1,Pomme)\n"
                       "LISTBOX(B, 0, 1,poire)\nLISTBOX(Z, 0, 1, 0,Pomme: poire)\nLISTBOX(C, 0, 1, "
                       "7)\nLISTBOX(C, 0, 1, 6)\nLISTBOX(C, 0, 1, 4)\n"
                       "LISTBOX(C, 0, 1, 0)\nLISTBOX(C, 0, 1, 5)\nLISTBOX(C, 0, 1, -1)\n"
                       "LISTBOX(D, 0, 1, POIRE , d1)\nLISTBOX(D, 0, 1,pom, d2)\nLISTBOX(D, 0, 1,   , d3)\n"
                       "LISTBOX(E, 0, 1, 1,   )\nLISTBOX(E, 0, 1, 9,x)\nLISTBOX(E, 0, 1, 1, Abc2 )\n"
                       "LISTBOX(F, 0, 1, 0, f0$)\nLISTBOX(F, 0, 1, 1, f1$)\nLISTBOX(F, 0, 1, 4, f4$)\n"
                       "LISTBOX(D, 0, 2,x, d4)\nLISTBOX(G, 0, 1, g, s$)\n"));
    EXPECT_EQ(items(liste()), (std::vector<std::string>{"Abc2", "Pomme", "poire", " poire"}));
    EXPECT_EQ(dernier("d1"), 3);
    EXPECT_EQ(dernier("d2"), 0);
    EXPECT_EQ(dernier("d3"), 0);
    EXPECT_EQ(dernier("d4"), 0);
    EXPECT_EQ(dernierTexte("f0$"), "");
    EXPECT_EQ(dernierTexte("f1$"), "Abc2");
    EXPECT_EQ(dernierTexte("f4$"), " poire");
    EXPECT_EQ(dernier("g"), -1);
    EXPECT_EQ(dernierTexte("s$"), "");
    liste()->setListIndex(0);
    EXPECT_EQ(liste()->text(), "Abc2");
}

// COMBOBOX G answers the shown text and the item number from 1; H chooses
// an item; W shows any text; D does not trim the items.
TEST_F(Listes, ComboBoxSelectionAndShownText)
{
    suivis = {"g1", "g2", "d"};
    textessuivis = {"t1$", "t2$"};
    ASSERT_TRUE(lancer("COMBOBOX(Z, 0, 1, 1,rouge: vert:bleu)\nCOMBOBOX(W, 0, 1,  autre )\n"
                       "COMBOBOX(G, 0, 1, t1$, g1)\nCOMBOBOX(H, 0, 1, 3)\nCOMBOBOX(G, 0, 1, t2$, g2)\n"
                       "COMBOBOX(D, 0, 1,vert, d)\n"));
    EXPECT_EQ(dernierTexte("t1$"), "autre");
    EXPECT_EQ(dernier("g1"), 0);
    EXPECT_EQ(dernierTexte("t2$"), "bleu");
    EXPECT_EQ(dernier("g2"), 3);
    EXPECT_EQ(dernier("d"), 0);
}

// The calling letters: the tag's script in tens with V0 = block, and the
// run back at the next statement; the tests of R (COMBOBOX) and Q (LISTBOX).
TEST_F(Listes, CallingLettersTestTheShownOrSelectedText)
{
    struct {
        const char* enonce;
        double appels;
    } cas[] = {
        {"COMBOBOX(W, 0, 1,aBC)\nCOMBOBOX(R, 0, 1, 0,Abc)", 1},
        {"COMBOBOX(W, 0, 1,aBC)\nCOMBOBOX(R, 0, 1, 1,Abc)", 0},
        {"COMBOBOX(W, 0, 1,aBC)\nCOMBOBOX(R, 0, 1, 7,b)", 1},
        {"COMBOBOX(U, 0, 1, 0)", 0},
        {"COMBOBOX(P, 0, 1, 0, 5)\nCOMBOBOX(U, 0, 1, 1)", 0},
        {"LISTBOX(Q, 0, 1, 0,)", 1},
        {"LISTBOX(Q, 0, 1, 2,)", 0},
        {"LISTBOX(Q, 0, 1, 1,Pomme)", 1},
        {"LISTBOX(Z, 0, 1, 1,Pomme)\nLISTBOX(T, 0, 1, 1)", 1},
        {"LISTBOXLIST(Q, 0, 1, 0,)\nLISTBOXLIST(T, 0, 1, 0)", 1},
        {"LISTBOX(Z, 0, 1, 1,Pomme:Poire)\nALIAS(C, s$, 0, 5, 1, r)\nALIAS(E, 1)\ns$(X,Pomme)\n"
         "LISTBOX(Q, 0, 1, 2,om)",
         1},
    };
    for (const auto& c : cas) {
        suivis = {"appel", "bloc", "apres"};
        releves.clear();
        ASSERT_TRUE(
            lancer(std::string("COMBOBOX(P, 0, 1, 25, 2)\nLISTBOX(O, 0, 1, 25, 2)\nLISTBOXLIST(O, 0, 1, 25, "
                               "2)\n") +
                       c.enonce + "\napres = 1\n",
                   {appels}))
            << c.enonce << " status " << dernierEtat();
        EXPECT_EQ(dernier("appel"), c.appels) << c.enonce;
        EXPECT_EQ(dernier("apres"), 1) << c.enonce;
        if (c.appels > 0) {
            EXPECT_EQ(dernier("bloc"), 2) << c.enonce;
        }
        f.term_Click();
    }
}

// A tag naming a script outside the program store ends the run (status 5),
// never reaching outside it.
TEST_F(Listes, ATagOutsideTheStoreEndsTheRun)
{
    for (const char* tag : {"700, 1", "-20, 1", "5, 1"}) {
        etats.clear();
        lancer(std::string("COMBOBOX(P, 0, 1, ") + tag + ")\nCOMBOBOX(U, 0, 1, 1)\n");
        EXPECT_EQ(dernierEtat(), 5) << tag;
    }
}

// ALIAS binds a string variable to a list: no selection reads "", writing
// chooses the entry and adds nothing; element 9 when 0..4 exist binds 4.
TEST_F(Listes, BoundVariablesReadAndChooseTheEntry)
{
    suivis = {"e", "n", "k", "i"};
    textessuivis = {"vide$", "lu$", "c$"};
    ASSERT_TRUE(lancer("LISTBOX(Z, 0, 4, 1,Pomme:Poire)\nALIAS(C, choix$, 0, 5, 9, r)\nALIAS(E, 1)\n"
                       "vide$(X,choix$)\nchoix$(X,POIRE)\nlu$(X,choix$)\nLISTBOX(X, 0, 4, n)\n"
                       "ALIAS(D, choix$, e, k, i)\n"
                       "COMBOBOX(Z, 1, 1, 1,a:b)\nALIAS(C, c$, 1, 1, 1, r)\nc$(X,texte libre)\n"));
    EXPECT_EQ(dernierTexte("vide$"), "");
    EXPECT_EQ(dernierTexte("lu$"), "Poire");
    EXPECT_EQ(dernier("n"), 3);
    EXPECT_EQ(dernier("i"), 4);
    EXPECT_EQ(liste(4)->listIndex(), 1);
    auto* c = element<forms::ComboBox>(Vexo::genres::fcomb, 1);
    EXPECT_EQ(c->text(), "texte libre");
    EXPECT_EQ(c->listCount(), 3);
}

// A: border 2 or more is flat with a 3-pixel clip, kept by a later look and
// by H; -1 keeps the look; inside the sheet X follows the page.
TEST_F(Listes, CreationLooksClipsAndPages)
{
    ASSERT_TRUE(lancer("LISTBOX(A, 0, 1, 10, 20, 120, 80, Arial, 9, 5, 16777215, 0, 20, 3)\n"
                       "LISTBOX(A, 0, 2, 10, 20, 120, 80, Arial, 9, 1, 16777215, 0, 20, 3)\n"
                       "LISTBOX(A, 0, 2, 10, 20, 120, 80, Arial, 9, -1, 16777215, 0, 20, 3)\n"
                       "LISTBOXLIST(A, 1, 3, 10, 20, 120, 80, Arial, 9, 5, 16777215, 0, 20, 3, 40)\n"));
    forms::ListBox* l = liste(1);
    EXPECT_EQ(l->appearance(), 0);
    EXPECT_EQ(l->widgetQt()->mask().boundingRect(), QRect(3, 3, 114, 74));
    EXPECT_EQ(l->tag(), "20:3");
    EXPECT_TRUE(l->visible());
    EXPECT_EQ(liste(2)->appearance(), 1);
    forms::ListBox* c = colonnes(3, true);
    EXPECT_EQ(c->appearance(), 0);
    EXPECT_TRUE(c->widgetQt()->mask().isEmpty());
    EXPECT_EQ(c->columns(), 40);
    f.term_Click();

    suivis = {"x1", "x2"};
    ASSERT_TRUE(lancer("LISTBOX(A, 0, 1, 10, 20, 120, 80, Arial, 9, 2, 16777215, 0, 20, 3)\n"
                       "LISTBOX(H, 0, 1, 10, 20, 200, 100)\nLISTBOX(W, 0, 1, 1)\n"
                       "LISTBOXLIST(Y, 0, 1, 40)\n"));
    EXPECT_EQ(liste(1)->appearance(), 1);
    EXPECT_EQ(liste(1)->widgetQt()->mask().boundingRect(), QRect(3, 3, 114, 74));
    EXPECT_EQ(colonnes(1)->columns(), 32);
    f.term_Click();

    // An event run with page 2 of 800-pixel pages shown.
    suivis = {"x"};
    ASSERT_TRUE(lancer("", {"SUBROUTINE(1)\nLISTBOXCASE(A, 0, 1, 10, 20, 120, 80, Arial, 9, 1, 16777215, 0)\n"
                            "LISTBOXCASE(I, 0, 1, x, y, w, h)\nENDSUB(A)\n"}));
    decalagepage = 800;
    f.lancerevenement(20, 1);
    EXPECT_EQ(element<forms::ListBox>(Vexo::genres::xlist, 1)->left(), 810);
    EXPECT_EQ(dernier("x"), 10);
}

// V, R and N search the twin from n up to the highest element.
TEST_F(Listes, SearchesByVisibility)
{
    suivis = {"r1", "r2", "r3", "r4"};
    ASSERT_TRUE(
        lancer("LISTBOX(J, 0, 0, 1)\nLISTBOX(J, 0, 5, 1)\nLISTBOX(J, 0, 1, 1)\nLISTBOX(J, 0, 2, 1)\n"
               "LISTBOX(J, 0, 3, 1)\nLISTBOX(J, 0, 4, 1)\n"
               "LISTBOX(V, 0, 2, 0, r1)\nLISTBOX(V, 0, 6, 0, r2)\n"
               "LISTBOXLIST(V, 1, 3, 1, r3)\nLISTBOXLIST(J, 1, 6, 1)\nLISTBOXLIST(V, 1, 3, 1, r4)\n"));
    EXPECT_EQ(dernier("r1"), -1);
    EXPECT_EQ(dernier("r2"), 6);
    EXPECT_EQ(dernier("r3"), -1);
    EXPECT_EQ(dernier("r4"), 6);
}

// Check lists: T and U count from 0; beyond the items T answers 0.
TEST_F(Listes, CheckListBoxes)
{
    suivis = {"t0", "t1", "t3", "n"};
    ASSERT_TRUE(
        lancer("LISTBOXCASE(X, 0, 1, 1,a:b)\nLISTBOXCASE(U, 0, 1, 1, 1)\nLISTBOXCASE(U, 0, 1, 3, 1)\n"
               "LISTBOXCASE(T, 0, 1, 0, t0)\nLISTBOXCASE(T, 0, 1, 1, t1)\nLISTBOXCASE(T, 0, 1, 3, t3)\n"
               "LISTBOXCASE(Q, 0, 1)\nLISTBOXCASE(V, 0, 1, n)\n"));
    EXPECT_EQ(dernier("t0"), 0);
    EXPECT_EQ(dernier("t1"), 1);
    EXPECT_EQ(dernier("t3"), 0);
    EXPECT_EQ(dernier("n"), 0);
    EXPECT_EQ(element<forms::ListBox>(Vexo::genres::xlist, 1)->style(), 1);
}

// COMBOBOX X: the font list of the data folder as proper names, or the
// system's fonts; the box shows "Arial" either way.
TEST_F(Listes, InstalledFonts)
{
    QDir(temporaire.path()).mkpath("conf");
    const std::string garde = Module1::dossierdonnees;
    Module1::dossierdonnees = chemins::versWindows(temporaire.path());
    ASSERT_TRUE(lancer("COMBOBOX(X, 0, 1)\n"));
    EXPECT_GT(combo()->listCount(), 0);
    for (int i = 0; i < combo()->listCount(); ++i)
        EXPECT_NE(combo()->list(i).front(), '@');
    EXPECT_EQ(combo()->text(), "Arial");
    f.term_Click();
    QFile fichier(temporaire.filePath("conf/font.dat"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("  times new roman\r\n\r\n@gothic,arial\r\n");
    fichier.close();
    ASSERT_TRUE(lancer("COMBOBOX(X, 0, 1)\n"));
    EXPECT_EQ(items(combo()), (std::vector<std::string>{"Times new roman", "@gothic", "Arial"}));
    EXPECT_EQ(combo()->text(), "Arial");
    Module1::dossierdonnees = garde;
}

// IMAGECOMBO: a picture beyond the image list adds nothing; items count
// from 1; Q compares exactly, 1 for equal.
TEST_F(Listes, PictureComboBoxes)
{
    suivis = {"c", "p", "appel"};
    textessuivis = {"t$", "k$"};
    ASSERT_TRUE(lancer("IMAGECOMBO(B, 0, 1, 1,avant, a)\n"
                       "IMAGECOMBO(A, 0, 1, 10, 10, 150, Arial, 9, 16777215, 0, 2, 20, 2)\n"
                       "IMAGECOMBO(A, 0, 2, 10, 40, 150, Arial, 9, 16777215, 0, 9, 20, 2)\n"
                       "IMAGECOMBO(B, 0, 2, 1,rien, r)\n"
                       "IMAGECOMBO(B, 0, 1, 151,trop, t)\nIMAGECOMBO(B, 0, 1, 2, Maison , m)\n"
                       "IMAGECOMBO(B, 0, 1, 3,Double, m)\nIMAGECOMBO(B, 0, 1, 300,Dossier, d)\n"
                       "IMAGECOMBO(C, 0, 1, c)\nIMAGECOMBO(F, 0, 1, 1, p, t$, k$)\n"
                       "IMAGECOMBO(Q, 0, 1, 1,maison)\nIMAGECOMBO(Q, 0, 1, 0,maison)\n",
                       {appels}))
        << dernierEtat();
    EXPECT_EQ(dernier("c"), 1);
    EXPECT_EQ(dernier("p"), 2);
    EXPECT_EQ(dernierTexte("t$"), "Maison");
    EXPECT_EQ(dernierTexte("k$"), "m");
    EXPECT_EQ(dernier("appel"), 1);
    // Image-list number 9 stands for ImageL(0), the highest, which is empty.
    auto* b = element<ocx::ImageCombo>(Vexo::genres::imagecombo2, 2);
    ASSERT_NE(b->imageList(), nullptr);
    EXPECT_EQ(b->imageList()->nombre(), 0);
    EXPECT_EQ(b->count(), 0);
}

// COOLLIST: insertion only among the items, the selection following its
// item; searches by text and icon; the item metrics.
TEST_F(Listes, CoolListItems)
{
    suivis = {"f1", "f2", "p", "q", "m", "index"};
    textessuivis = {"t$"};
    ASSERT_TRUE(
        lancer("COOLLIST(A, 0, 1, 10, 10, 150, 120, 1, 1, Arial, 9, 0, 16777215, 20, 1)\n"
               "COOLLIST(F, 0, 1, 0,seul, 1, 1, f1)\n"
               "COOLLIST(E, 0, 1,  Un , 4, 5)\nCOOLLIST(E, 0, 1,Deux, 6, 7)\nCOOLLIST(E, 0, 1,   , 1, 1)\n"
               "COOLLIST(F, 0, 1, 0,Zero, 8, 9, f2)\nCOOLLIST(P, 0, 1, un , p)\n"
               "COOLLIST(Q, 0, 1, 6, 1, q)\nCOOLLIST(M, 0, 1, m)\n"
               "COOLLIST(V, 0, 1, 0, 3, 300, 9)\nCOOLLIST(T, 0, 1, 9)\n"));
    auto* l = element<controls::CoolListBox>(Vexo::genres::cool, 1);
    EXPECT_EQ(dernier("f1"), 0);
    EXPECT_EQ(dernier("f2"), 1);
    EXPECT_EQ(l->ListCount(), 3);
    EXPECT_GT(l->nblignes(), 0); // laid out in whole rows
    std::string t;
    l->ItemText(0, t);
    EXPECT_EQ(t, "Zero");
    EXPECT_EQ(dernier("p"), 1);
    EXPECT_EQ(dernier("q"), 2);
    EXPECT_EQ(dernier("m"), 0);
    EXPECT_EQ(l->SelectModeStyle(), 5);
    EXPECT_EQ(l->ItemTextLeft(), 9);
    EXPECT_FALSE(l->ItemHeightAuto());
    EXPECT_EQ(l->tag(), "20:1");
}

// COOLLIST R: style 0 clears all four, 1 strikes through and leaves bold.
TEST_F(Listes, FontLettersShareTheStyleAndFlag)
{
    ASSERT_TRUE(lancer("COOLLIST(R, 0, 1,Arial, 12, 2, 1)\nCOOLLIST(R, 0, 1,Arial, 12, 1, 1)\n"
                       "LISTBOX(S, 0, 1, Courier New , 11, 3, 1)\nLISTBOX(S, 0, 1,Arial, 11, 0, 1)\n"
                       "COMBOBOX(T, 1, 1,Arial, 10, 9, 1)\n"));
    forms::Font& p = element<controls::CoolListBox>(Vexo::genres::cool, 1)->font();
    EXPECT_TRUE(p.bold());
    EXPECT_TRUE(p.strikethrough());
    EXPECT_EQ(p.size(), 12);
    forms::Font& q = liste()->font();
    EXPECT_FALSE(q.italic());
    EXPECT_EQ(q.name(), "Arial");
    EXPECT_TRUE(element<forms::ComboBox>(Vexo::genres::fcomb, 1)->font().underline());
}

// The user holds the button below a cool list's edge, the list scrolling,
// while the program's clock ends the program: its window unloads with the
// list, which its array frees. The scroll ends there.
TEST_F(Listes, TheCoolListsScrollEndsWithTheProgram)
{
    std::string articles;
    for (int i = 0; i < 12; ++i)
        articles += "COOLLIST(E, 0, 1,Article" + std::to_string(i) + ", 1, 1)\n";
    ASSERT_TRUE(lancer("COOLLIST(A, 0, 1, 10, 10, 150, 120, 1, 1, Arial, 9, 0, 16777215, 20, 1)\n" +
                           articles + "CLOCK(D, 0, 300, 20, 2)\nCLOCK(E, 0, 1)\n",
                       {"SUBROUTINE(1)\nENDSUB(A)\nSUBROUTINE(2)\nEND(A)\nENDSUB(A)\n"}));
    auto* l = element<controls::CoolListBox>(Vexo::genres::cool, 1);
    ASSERT_NE(l, nullptr);
    ASSERT_GT(l->ListCount(), l->nblignes());
    const std::weak_ptr<const bool> vie = l->jetonVie();
    const QPointer<QWidget> w = l->widgetQt();
    ASSERT_TRUE(w);
    const auto souris = [&](QEvent::Type type, QPoint p) {
        QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    souris(QEvent::MouseButtonPress, QPoint(20, 12));
    souris(QEvent::MouseMove, QPoint(20, w->height() + 30));
    EXPECT_EQ(Vexo::fenetrechargee(), nullptr);
    EXPECT_TRUE(vie.expired());
}

} // namespace
