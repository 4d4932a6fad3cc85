// The toolbars, tool-box bars and tab strips on the real window: tab counts
// and the page area, the fixed tab size of the vertical strips, the keys
// the tool-box bars refuse and their last-choice record, the keys of the
// icon toolbars, the toolbars' colour, and blocks up to 65,535 reaching
// the script unchanged.
#include <QToolButton>

#include "controls/klbtab.h"
#include "controls/toolboxbar.h"
#include "platform/forms/controlarray.h"
#include "platform/ocx/tabstrip.h"
#include "platform/ocx/toolbar.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/evenements.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace
{

using namespace Vexo;

// Block 7 of script 20 keeps V0; block 0 counts the calls.
const char* const script20 = "SUBROUTINE(0)\nappel = appel + 1\nENDSUB(A)\n"
                             "SUBROUTINE(40000, 65535, 7)\nbloc = V0\nENDSUB(A)\n";

class Barres : public essaisgadgets::Fixture
{
protected:
    template <class T> T* element(int genre, int n) { return f.element<T>(genre, n); }
};

// A gives 1 to 32 tabs captioned 1 .. n, the first current; J is the page
// area inside the margins, from the current sheet page.
TEST_F(Barres, TabStripCountsAndPageArea)
{
    suivis = {"h", "x", "y", "w", "hh"};
    textessuivis = {"t$"};
    ASSERT_TRUE(lancer("TABSTRIP(A, 0, 1, 100, 50, 300, 200, 14737632, 0, 1, 0)\n"
                       "TABSTRIP(A, 1, 1, 100, 50, 300, 200, 14737632, 40, 1, 0)\n"
                       "TABSTRIP(H, 1, 1, h, t$)\nTABSTRIP(J, 0, 1, 5, 5, x, y, w, hh)\n"));
    EXPECT_EQ(element<controls::KLBTab>(Vexo::genres::onglet, 1)->Tabs(), 1);
    auto* o = element<controls::KLBTab>(Vexo::genres::songlet, 1);
    EXPECT_EQ(o->Tabs(), 32);
    o->setCurrentTab(31);
    EXPECT_EQ(o->Caption(), "32");
    EXPECT_EQ(dernier("h"), 1);
    EXPECT_EQ(dernierTexte("t$"), "1");
    EXPECT_EQ(dernier("x"), 108);
    EXPECT_EQ(dernier("y"), 80);
    EXPECT_EQ(dernier("w"), 284);
    EXPECT_EQ(dernier("hh"), 162);
}

// A tab's block from 32768 to 65535 reaches the script as it is, called
// from the statement (K) or by a click on the strip.
TEST_F(Barres, TabBlocksUpTo65535ReachTheScript)
{
    suivis = {"bloc"};
    ASSERT_TRUE(lancer("bloc = 0\nTABSTRIP(A, 1, 1, 10, 10, 300, 200, 14737632, 3, 1, 0)\n"
                       "TABSTRIP(B, 1, 1, 2,Deux, 20, 40000)\nTABSTRIP(B, 1, 1, 3,Trois, 20, 70000)\n"
                       "TABSTRIP(K, 1, 1, 2)\n",
                       {script20}));
    EXPECT_EQ(dernier("bloc"), 40000);
    // Block 70000 does not fit: the tab keeps the block it had (0).
    EXPECT_EQ(evtongletsf[1][3][1], 0);
    element<controls::KLBTab>(Vexo::genres::songlet, 1)->setCurrentTab(1);
    evenements::cliconglet(22, 1);
    EXPECT_EQ(releves.size(), 2u);
    EXPECT_EQ(dernier("bloc"), 40000);
}

// The vertical strips: each tab takes the height over the tabs in use plus
// one; B limits script and block; F calls the tab with both given.
TEST_F(Barres, VerticalStripsTabSizeAndTags)
{
    suivis = {"bloc", "j"};
    ASSERT_TRUE(lancer("bloc = 0\nTABSTRIP2(A, 5, -2, 0, 0, 11160, 27)\n"
                       "TABSTRIP2(B, 0, 1, 4,Quatre, 25, 70000)\nTABSTRIP2(B, 0, 1, 5,Cinq, 5, -1)\n"
                       "TABSTRIP2(B, 0, 1, 6,Six, 700, 3)\n"
                       "TABSTRIP2(I, 0, 1, 5)\nTABSTRIP2(J, 0, 1, 5, j)\nTABSTRIP2(F, 0, 1, 4)\n",
                       {script20}));
    auto* feuille = dynamic_cast<ocx::TabStrip*>(f.fixe("TabStrip2F")->membre(0));
    auto* fenetre = dynamic_cast<ocx::TabStrip*>(f.fixe("TabStrip2")->membre(1));
    ASSERT_TRUE(feuille && fenetre);
    EXPECT_EQ(feuille->tabFixedHeight(), 398);
    EXPECT_TRUE(feuille->visible());
    EXPECT_EQ(fenetre->tabTag(4), "25:65535");
    EXPECT_EQ(fenetre->tabTag(5), "10:0");
    EXPECT_EQ(fenetre->tabTag(6), "640:3");
    EXPECT_EQ(fenetre->caption(1), "un");
    EXPECT_EQ(dernier("j"), 1);
    EXPECT_EQ(dernier("bloc"), 65535);
}

// J and K refuse empty keys, keys that read as numbers and keys in use
// (items: in any bar of the element); J rounds the script down to tens and
// limits the block.
TEST_F(Barres, ToolBoxBarKeysAndTags)
{
    struct {
        const char* enonce;
        double resultat;
    } cas[] = {
        {"TOOLBOXBAR(J, 0, 1, 1,b2,Deux, 25, 70000, r)", 2},
        {"TOOLBOXBAR(J, 0, 1, 1,  ,Deux, 20, 1, r)", 0},
        {"TOOLBOXBAR(J, 0, 1, 1,b2,  , 20, 1, r)", 0},
        {"TOOLBOXBAR(J, 0, 1, 1,12, Douze, 20, 1, r)", 0},
        {"TOOLBOXBAR(J, 0, 1, 1,b1,Encore, 20, 1, r)", 0},
        {"TOOLBOXBAR(J, 0, 2, 1,b1,Ailleurs, 20, 1, r)", 1},
        {"TOOLBOXBAR(K, 0, 1, 9, 2,i2,, 25, 3, r)", 2},
        {"TOOLBOXBAR(K, 0, 1, 0, 2,i2,Item, 20, 1, r)", 0},
        {"TOOLBOXBAR(K, 0, 1, 1, 2,i1,Encore, 20, 1, r)", 0},
        {"TOOLBOXBAR(K, 0, 1, 1, 2,3.5,Nombre, 20, 1, r)", 0},
        {"TOOLBOXBAR(K, 0, 3, 1, 2,i1,Vide, 20, 1, r)", 0},
    };
    for (const auto& c : cas) {
        suivis = {"r"};
        releves.clear();
        ASSERT_TRUE(lancer(
            "TOOLBOXBAR(A, 0, 1, 0, 0, 150, 200, 16777215, 0, 1, 0)\n"
            "TOOLBOXBAR(J, 0, 1, 1,b1,Barre, 20, 1, r)\nTOOLBOXBAR(K, 0, 1, 1, 3,i1,Outil, 20, 1, r)\n" +
            std::string(c.enonce) + "\n"));
        EXPECT_EQ(dernier("r"), c.resultat) << c.enonce;
        f.term_Click();
    }
    ASSERT_TRUE(lancer(
        "TOOLBOXBAR(J, 0, 1, 1,b1,Barre, 25, 70000, r)\nTOOLBOXBAR(K, 0, 1, 1, 3,i1,Outil, 25, 3, r)\n"));
    auto* b = element<controls::ToolBoxBarCtl>(Vexo::genres::listb, 1);
    const auto barre = b->Bars().item(1.0).valeur;
    EXPECT_EQ(barre->Tag().valeur, "20:65535");
    EXPECT_EQ(barre->Items().valeur->item(1.0).valeur->Tag().valeur, "25:3");
}

// The user's choices fill the last-choice record (an opened bar empties the
// item half; a disabled item records nothing); W reads it, X clears and Y
// sets one half. The bar's block 40000 reaches the script.
TEST_F(Barres, ToolBoxBarLastChoice)
{
    suivis = {"bloc", "n"};
    textessuivis = {"k$", "c$"};
    ASSERT_TRUE(lancer(
        "bloc = 0\nTOOLBOXBAR(A, 1, 2, 0, 0, 150, 200, 16777215, 0, 1, 0)\n"
        "TOOLBOXBAR(J, 1, 2, 1,b1,Barre, 20, 0, r)\nTOOLBOXBAR(J, 1, 2, 1,B2,Outils, 20, 40000, r)\n"
        "TOOLBOXBAR(K, 1, 2, 1, 3,i1,Couper, 20, 0, r)\nTOOLBOXBAR(K, 1, 2, 1, 3,i2,Coller, 20, 0, r)\n"
        "TOOLBOXBAR(P, 1, 2, 1, 2, 0)\n",
        {script20, "SUBROUTINE(1)\nTOOLBOXBAR(W, 1, 2, 1, k$, c$, n)\nENDSUB(A)\n"
                   "SUBROUTINE(2)\nTOOLBOXBAR(W, 1, 2, 0, k$, c$, n)\nENDSUB(A)\n"
                   "SUBROUTINE(3)\nTOOLBOXBAR(X, 1, 2, 1)\nTOOLBOXBAR(W, 1, 2, 1, k$, c$, n)\nENDSUB(A)\n"
                   "SUBROUTINE(4)\nTOOLBOXBAR(Y, 1, 2, 0, 70000,k,c)\nTOOLBOXBAR(W, 1, 2, 0, k$, c$, n)\n"
                   "ENDSUB(A)\n"}));
    auto* b = element<controls::ToolBoxBarCtl>(Vexo::genres::flistb, 2);
    auto deux = b->Bars().item(2.0).valeur;
    evenements::barrechoisie(38, 2, *deux);
    EXPECT_EQ(dernier("bloc"), 40000);
    auto lire = [&](int bloc) {
        f.lancerevenement(30, bloc);
        return std::make_tuple(dernierTexte("k$"), dernierTexte("c$"), dernier("n"));
    };
    EXPECT_EQ(lire(1), std::make_tuple(std::string("B2"), std::string("Outils"), 2.0));
    EXPECT_EQ(lire(2), std::make_tuple(std::string(), std::string(), 0.0));
    auto un = b->Bars().item(1.0).valeur;
    evenements::elementclique(38, 2, *un->Items().valeur->item(1.0).valeur);
    EXPECT_EQ(lire(2), std::make_tuple(std::string("i1"), std::string("Couper"), 1.0));
    EXPECT_EQ(lire(1), std::make_tuple(std::string("b1"), std::string("Barre"), 1.0));
    evenements::elementclique(38, 2, *un->Items().valeur->item(2.0).valeur); // disabled
    EXPECT_EQ(lire(2), std::make_tuple(std::string("i1"), std::string("Couper"), 1.0));
    EXPECT_EQ(lire(3), std::make_tuple(std::string(), std::string(), 0.0));
    EXPECT_EQ(lire(2), std::make_tuple(std::string("i1"), std::string("Couper"), 1.0));
    EXPECT_EQ(lire(4), std::make_tuple(std::string("k"), std::string("c"), 4464.0));
}

// X keeps the keys "Ic1" .. in order and never removes the last button; Y
// appends beyond 255 buttons; a click records its button.
TEST_F(Barres, IconToolbarKeysAndLastClick)
{
    suivis = {"w", "v", "bloc"};
    ASSERT_TRUE(
        lancer("bloc = 0\nTOOLBARICON(A, 0, 1, 0, 0, 300, 1, 1, 0, 0, 0, 4)\n"
               "TOOLBARICON(L, 0, 1, 4, 1, 1,Quatre,, 20, 40000)\nTOOLBARICON(X, 0, 1, 2)\n"
               "TOOLBARICON(A, 0, 2, 0, 40, 300, 1, 1, 0, 0, 0, 255)\nTOOLBARICON(Y, 0, 2, 1,Fin,, 0, 0)\n"
               "TOOLBARICON(W, 0, 2, w)\nTOOLBARICON(A, 0, 3, 0, 80, 300, 1, 1, 0, 0, 0, 1)\n"
               "TOOLBARICON(X, 0, 3, 1)\n",
               {script20, "SUBROUTINE(1)\nTOOLBARICON(V, 0, 1, v)\nENDSUB(A)\n"}));
    auto* t = element<ocx::Toolbar>(Vexo::genres::toolb, 1);
    ASSERT_EQ(t->count(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(t->button(p)->cle, "Ic" + std::to_string(p));
    EXPECT_EQ(t->button(3)->legende, "Quatre");
    EXPECT_EQ(dernier("w"), 256);
    EXPECT_EQ(element<ocx::Toolbar>(Vexo::genres::toolb, 2)->button(256)->cle, "Ic256");
    EXPECT_EQ(element<ocx::Toolbar>(Vexo::genres::toolb, 3)->count(), 1);
    evenements::boutonclique(13, 1, 3);
    EXPECT_EQ(dernier("bloc"), 40000);
    f.lancerevenement(30, 1);
    EXPECT_EQ(dernier("v"), 3);
}

// F (and T) colour every toolbar of the window, of both instructions and
// both surfaces, and those made afterwards.
TEST_F(Barres, ToolbarColourReachesEveryToolbar)
{
    ASSERT_TRUE(lancer(
        "TOOLBARLIST(A, 1, 1, 0, 0, 300, 1, 1, 0, 0, 0)\nTOOLBARICON(A, 0, 1, 0, 40, 300, 1, 1, 0, 0, 0, 2)\n"
        "TOOLBARLIST(F, 0, 255)\nTOOLBARICON(A, 1, 2, 0, 80, 300, 1, 1, 0, 0, 0, 2)\n"));
    for (auto [genre, n] : {std::pair{20, 1}, {13, 1}, {14, 2}, {19, 0}})
        EXPECT_EQ(element<ocx::Toolbar>(genre, n)->backColor(), 255u) << genre << " " << n;
    f.term_Click();
    ASSERT_TRUE(lancer("TOOLBARICON(T, 1, 65280)\n"));
    EXPECT_EQ(element<ocx::Toolbar>(Vexo::genres::ltoolb, 0)->backColor(), 65280u);
}

// A toolbar is as tall as the buttons it shows, with its frame: the
// buttons shown while the toolbar is hidden count too.
TEST_F(Barres, ToolbarsAreAsTallAsTheirShownButtons)
{
    ASSERT_TRUE(lancer("TOOLBARLIST(A, 0, 1, 0, 0, 300, 1, 1, 0, 0, 0)\n"
                       "TOOLBARICON(A, 0, 1, 0, 40, 300, 1, 1, 0, 0, 0, 1)\n"));
    const int vides[] = {element<ocx::Toolbar>(Vexo::genres::ltoolb, 1)->pixels().height(),
                         element<ocx::Toolbar>(Vexo::genres::toolb, 1)->pixels().height()};
    f.term_Click();
    ASSERT_TRUE(lancer("TOOLBARLIST(A, 0, 1, 0, 0, 300, 1, 1, 0, 0, 0)\nTOOLBARLIST(G, 0, 1, 1, 0,Fichier)\n"
                       "TOOLBARICON(A, 0, 1, 0, 40, 300, 1, 1, 0, 0, 0, 1)\n"
                       "TOOLBARICON(L, 0, 1, 1, 5, 1,Un,Bulle, 20, 1)\n"));
    int n = 0;
    for (int genre : {19, 13}) {
        auto* t = element<ocx::Toolbar>(genre, 1);
        const auto* bouton = t->widgetQt()->findChild<QToolButton*>();
        ASSERT_NE(bouton, nullptr) << genre;
        EXPECT_GE(t->pixels().height(), bouton->sizeHint().height() + 2) << genre;
        EXPECT_GT(t->pixels().height(), vides[n++]) << genre;
    }
}

// S runs a shown entry's tag (a disabled one only with flag 0); a click on
// an entry of the menu runs it too.
TEST_F(Barres, ToolbarMenuEntries)
{
    suivis = {"appel", "bloc"};
    ASSERT_TRUE(lancer(
        "appel = 0\nbloc = 0\nTOOLBARLIST(A, 0, 1, 0, 0, 300, 1, 1, 0, 0, 0)\n"
        "TOOLBARLIST(G, 0, 1, 1, 0,Fichier)\nTOOLBARLIST(L, 0, 1, 1, 1,   , 25, 0)\n"
        "TOOLBARLIST(L, 0, 1, 1, 2,Fermer, 20, 65535)\nTOOLBARLIST(N, 0, 1, 1, 1, 0)\n"
        "TOOLBARLIST(S, 0, 1, 1, 1, 1)\nTOOLBARLIST(S, 0, 1, 1, 3, 0)\nTOOLBARLIST(S, 0, 1, 1, 1, 0)\n",
        {script20}));
    auto* t = element<ocx::Toolbar>(Vexo::genres::ltoolb, 1);
    EXPECT_EQ(t->button(1)->menu[0].texte, "...");
    EXPECT_EQ(dernier("appel"), 1);
    evenements::entreechoisie(19, 1, 1, 2);
    EXPECT_EQ(dernier("bloc"), 65535);
}

} // namespace
