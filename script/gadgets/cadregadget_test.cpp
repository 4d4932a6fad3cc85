// The shared gadget frame: lists split, elements named and created, places
// on the sheet's pages, tags read and called, fonts, text results.
#include "script/gadgets/cadregadget.h"

#include "platform/forms/label.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"

namespace
{

using namespace Vexo;

TEST(Decoupeliste, SplitsAtEveryColonWithAFinalEmptyPiece)
{
    const struct {
        const char* texte;
        int n;
        std::vector<std::string> pieces;
    } cas[] = {
        {"a:b:c", 3, {"a", "b", "c", ""}},
        {"a:b:c:", 3, {"a", "b", "c", ""}},
        {"", 0, {}},
        {":", 1, {"", ""}},
        {"a::b", 3, {"a", "", "b", ""}},
        {" a : b", 2, {" a ", " b", ""}},
    };
    for (const auto& c : cas) {
        valtexte = c.texte;
        EXPECT_EQ(gadgets::decoupeliste(), c.n) << c.texte;
        EXPECT_EQ(gadgets::tabliste, c.pieces) << c.texte;
    }
}

TEST(Cadre, TwinSelectors)
{
    const struct {
        double t;
        bool arrondi, feuille;
    } cas[] = {{0, false, true},  {0.9, false, true}, {1, false, false},   {7, false, false},
               {-1, false, true}, {0.5, true, true},  {0.51, true, false}, {-3, true, true}};
    for (const auto& c : cas)
        EXPECT_EQ(gadgets::surfacefeuille(c.t, c.arrondi), c.feuille) << c.t << " " << c.arrondi;
}

TEST(Cadre, TagsAreReadByTheirLeadingNumbers)
{
    const struct {
        const char* tag;
        double script, bloc;
    } cas[] = {{"35:2", 35, 2},   {"0:0", 0, 0},     {"12", 0, 12}, {"", 0, 0},
               {" 20:3 ", 20, 3}, {"-20:1", -20, 1}, {"a:b", 0, 0}, {"2.5:3.5", 2, 4}};
    for (const auto& c : cas) {
        double s = -1, b = -1;
        gadgets::lireetiquette(c.tag, s, b);
        EXPECT_EQ(s, c.script) << c.tag;
        EXPECT_EQ(b, c.bloc) << c.tag;
    }
    EXPECT_EQ(gadgets::etiquette(20.9, -3.7), "20:-3");
}

TEST(Cadre, FontStylesTakeTheFlagOrClearAll)
{
    forms::Font f;
    f.setBold(true);
    f.setItalic(true);
    gadgets::police(f, "Arial", 12, 1, 1); // strikethrough, bold left as it was
    EXPECT_TRUE(f.strikethrough());
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(f.name(), "Arial");
    EXPECT_EQ(f.size(), 12);
    gadgets::police(f, "Arial", 12, 9, 5); // style 9 acts as 4, flag 5 as 1
    EXPECT_TRUE(f.underline());
    gadgets::police(f, "Arial", 12, 2, 0);
    EXPECT_FALSE(f.bold());
    EXPECT_TRUE(f.italic());
    gadgets::police(f, "Arial", 12, 0, 1); // style 0 clears all four whatever the flag
    EXPECT_FALSE(f.strikethrough() || f.bold() || f.italic() || f.underline());
}

class CadreFenetre : public essaisgadgets::Fixture
{
};

TEST_F(CadreFenetre, ElementNumbersAreLimitedAndCreateTheMissingMembers)
{
    ASSERT_TRUE(lancer(""));
    gadgets::Element e = gadgets::element(0, 3, genres::label);
    EXPECT_EQ(e.index, 3);
    e = gadgets::element(0, 10, genres::label);
    EXPECT_EQ(e.index, 10);
    EXPECT_EQ(nbelements[31], 10);
    e = gadgets::element(0, 5, genres::label);
    EXPECT_EQ(nbelements[31], 10);
    e = gadgets::element(0, 200, genres::label);
    EXPECT_EQ(e.index, 127);
    EXPECT_EQ(nbelements[31], 127);
    EXPECT_NE(e.comme<forms::Label>(), nullptr);
    EXPECT_FALSE(e.comme<forms::Label>()->visible());
    e = gadgets::element(0, -3, genres::label);
    EXPECT_EQ(e.index, 0);
    EXPECT_EQ(nbelements[31], 127);
    // The twin: the window's labels, kind 46.
    e = gadgets::element(1, 2.5, genres::label, true);
    EXPECT_EQ(e.genre, genres::sklabel);
    EXPECT_EQ(e.index, 2);
    e = gadgets::element(1, 3.9, genres::label, true, true);
    EXPECT_EQ(e.index, 3);
}

// Page 3 of 800-pixel pages: an element placed at X 20 stands at 1620 on
// the strip and reads 20; once page 1 shows it reads 1620. On the window
// X is used as it is.
TEST_F(CadreFenetre, XFollowsThePageShown)
{
    ASSERT_TRUE(lancer(""));
    decalagepage = 1600;
    const gadgets::Element feuille = gadgets::element(0, 1, genres::label);
    const gadgets::Element fenetre = gadgets::element(1, 1, genres::label);
    const double xy[] = {20, 30, 50, 40};
    gadgets::placer(feuille, xy);
    gadgets::placer(fenetre, xy);
    EXPECT_EQ(feuille.controle()->left(), 1620);
    EXPECT_EQ(gadgets::place(feuille), (std::array<double, 4>{20, 30, 50, 40}));
    EXPECT_EQ(fenetre.controle()->left(), 20);
    decalagepage = 0;
    EXPECT_EQ(gadgets::place(feuille)[0], 1620);
    EXPECT_EQ(gadgets::place(fenetre)[0], 20);
    // Two values: left and top only, the size stays.
    const double deux[] = {5, 6};
    gadgets::placer(feuille, deux);
    EXPECT_EQ(gadgets::place(feuille), (std::array<double, 4>{5, 6, 50, 40}));
}

// A tag fired from a statement calls its script in tens with V0 = block,
// and the run comes back to the statement after it; "0:0" and "12" call
// nothing; a script outside the store ends the run with status 5.
TEST_F(CadreFenetre, TagsCalledFromAStatement)
{
    suivis = {"appel", "apres", "bloc"};
    ASSERT_TRUE(lancer("LABEL(P, 0, 1, 35, 2)\nLABEL(T, 0, 1, 1)\napres = appel\n"
                       "LABEL(P, 0, 2, 0, 0)\nLABEL(T, 0, 2, 1)\n",
                       {"", "SUBROUTINE(2)\nappel = appel + 1\nbloc = V0\nENDSUB(A)\n"}));
    EXPECT_EQ(dernier("appel"), 1);
    EXPECT_EQ(dernier("apres"), 1);
    EXPECT_EQ(dernier("bloc"), 2);
    EXPECT_EQ(dernierEtat(), 0);
    EXPECT_FALSE(gadgets::tirer("12"));
    EXPECT_FALSE(gadgets::tirer(""));
    f.term_Click();
    lancer("LABEL(P, 0, 1, 700, 2)\nLABEL(T, 0, 1, 1)\n");
    EXPECT_EQ(dernierEtat(), 5);
}

TEST_F(CadreFenetre, ATextResultIntoALiteralIsAnError)
{
    lancer("LABEL(K, 0, 1, abc)\n");
    EXPECT_EQ(dernierEtat(), 1);
}

} // namespace
