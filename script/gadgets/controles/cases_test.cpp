// CHECKBOX and OPTIONBUTTON on the real window: the letters of the family,
// the value of each, the exclusion of option buttons per container.
#include "platform/forms/checkbox.h"
#include "platform/forms/optionbutton.h"
#include "script/gadgets/essaisgadgets.h"
#include "start/genres.h"

namespace
{

// Runs CHECKBOX and OPTIONBUTTON statements as short scripts, then checks either the variables
// those scripts fill or the C++ controls themselves. Both instructions pass through the same
// handler and differ only in how a value is read and set, so letters tried here on CHECKBOX alone
// also cover the path OPTIONBUTTON takes.
class Cases : public essaisgadgets::Fixture
{
protected:
    // Box 1 of the sheet of each instruction exists first, checked,
    // "Option un", tag 20:3.
    Cases()
    {
        // The two elements differ only in their top, 20 against 50. Operands follow the stages of
        // A: place, font and size, caption, then value, back colour, text colour and the tag's two
        // numbers.
        debut = "CHECKBOX(A, 0, 1, 10, 20, 120, 20, Arial, 9,Option un, 1, 16777215, 0, 20, 3)\n"
                "OPTIONBUTTON(A, 0, 1, 10, 50, 120, 20, Arial, 9,Option un, 1, 16777215, 0, 20, 3)\n";
    }
    forms::CheckBox* caseacocher(int n, int conteneur = 0)
    {
        // The window's kind is the sheet's plus one, so conteneur must be 0 or 1; 31 + 1 gives 32.
        return f.element<forms::CheckBox>(Vexo::genres::check + conteneur, n);
    }
    forms::OptionButton* option(int n, int conteneur = 0)
    {
        return f.element<forms::OptionButton>(Vexo::genres::options + conteneur, n);
    }
};

TEST_F(Cases, EveryLetterLeavesTheNextStatementItsPlace)
{
    // Each entry starts from the fixture's state, not from the entry before it: L still reads 10
    // although E moves the element to 5, and S reads 1 although R clears it. L leaves b unchecked
    // because the top is not the same for both instructions.
    const std::vector<Attendu> lettres = {
        {"B, 0, 1, 0", {}},
        {"C, 0, 1, 1", {}},
        {"D, 0, 1, 1", {}},
        {"E, 0, 1, 5, 6, 70, 20", {}},
        {"F, 0, 1,abc", {}},
        {"G, 0, 1, 30, 4", {}},
        {"H, 0, 1, a, b", {{"a", 20}, {"b", 3}}},
        {"I, 0, 1,OPTION UN, r", {{"r", 1}}},
        {"J, 0, 1, r", {{"r", 1}}},
        {"K, 0, 1, r", {{"r", 1}}},
        {"L, 0, 1, a, b, c, d", {{"a", 10}, {"c", 120}, {"d", 20}}},
        {"M, 0, 1, t$", {}},
        {"N, 0, 0", {}},
        {"O, 0, 1, 1, r", {{"r", 1}}},
        {"P, 0, 0, 0", {}},
        {"Q, 0, 1, Arial, 12, 2, 1", {}},
        {"R, 0, 1, 0", {}},
        {"S, 0, 1, r", {{"r", 1}}},
    };
    for (const char* mot : {"CHECKBOX", "OPTIONBUTTON"}) {
        // A fresh copy for each word, since the loop below wraps the instruction in place and a
        // second pass over the same table would wrap it twice.
        std::vector<Attendu> cas = lettres;
        for (Attendu& c : cas)
            c.instruction = std::string(mot) + "(" + c.instruction + ")";
        verifier(cas);
    }
}

TEST_F(Cases, ACreatesInThreeStages)
{
    // Out-of-range operands are limited, not refused: container 7 means the window and -2 the
    // sheet, element 500 becomes 127, size 10.8 is cut to 10 and value 5 counts as checked.
    ASSERT_TRUE(
        lancer("CHECKBOX(A, 7, 2, 30, 40, 150, 22,  Courier New , 10.8,  A faire  , 5, 65280, 255, 40, 2)\n"
               "CHECKBOX(A, -2, 500, 1, 2, 3, 4, Arial, 9,x, 0, 0, 0, 0, 0)\n"));
    forms::CheckBox* c = caseacocher(2, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->visible());
    EXPECT_EQ(c->caption(), "A faire");
    EXPECT_EQ(c->font().name(), "Courier New");
    EXPECT_EQ(c->font().size(), 10);
    EXPECT_EQ(c->value(), 1);
    EXPECT_EQ(c->backColor(), 0x00FF00u);
    EXPECT_EQ(c->foreColor(), 255u);
    EXPECT_EQ(c->tag(), "40:2");
    EXPECT_EQ(c->pixels(), QRect(30, 40, 150, 22));
    EXPECT_EQ(caseacocher(127)->caption(), "x");
    EXPECT_EQ(caseacocher(127)->value(), 0);
    // Creating box 127 must leave box 126 loaded but hidden, though no statement names it; the
    // pointer is used without a test.
    EXPECT_FALSE(caseacocher(126)->visible());
}

TEST_F(Cases, SettingsAndTests)
{
    verifier({
        {"CHECKBOX(B, 0, 1, -1)\nCHECKBOX(K, 0, 1, r)", {{"r", 1}}},
        {"CHECKBOX(B, 0, 1, 0.5)\nCHECKBOX(K, 0, 1, r)", {{"r", 0}}},
        {"CHECKBOX(F, 0, 1, Option Un )\nCHECKBOX(I, 0, 1, option un , r)", {{"r", 1}}},
        {"CHECKBOX(I, 0, 1,Option un , r)", {{"r", 0}}},
        {"CHECKBOX(H, 0, 2, r, s)", {{"r", 0}}},
        {"CHECKBOX(O, 0, 5, 0, r)", {{"r", 5}}},
        {"CHECKBOX(O, 0, 2, 1, r)", {{"r", -1}}},
        {"CHECKBOX(R, 0, 1, 0)\nCHECKBOX(S, 0, 1, r)", {{"r", 0}}},
        {"CHECKBOX(R, 0, 1, 7)\nCHECKBOX(S, 0, 1, r)", {{"r", 1}}},
        // N leaves hidden boxes alone.
        {"CHECKBOX(C, 0, 1, 0)\nCHECKBOX(N, 0, 0)\nCHECKBOX(C, 0, 1, 1)\nCHECKBOX(K, 0, 1, r)", {{"r", 1}}},
        {"CHECKBOX(N, 0, 0)\nCHECKBOX(K, 0, 1, r)", {{"r", 0}}},
        {"CHECKBOX(N, 1, 0)\nCHECKBOX(K, 0, 1, r)", {{"r", 1}}},
    });
    // Box 1 receives styles 2 and 9 and must end both bold and underlined; box 2 receives 2 and
    // then 0, and the 0 must leave it without bold.
    ASSERT_TRUE(lancer("CHECKBOX(Q, 0, 1, Arial, 11, 2, 1)\nCHECKBOX(Q, 0, 1, Arial, 11, 9, 1)\n"
                       "CHECKBOX(Q, 0, 2, Arial, 11, 2, 1)\nCHECKBOX(Q, 0, 2, Arial, 11, 0, 1)\n"));
    EXPECT_TRUE(caseacocher(1)->font().bold());
    EXPECT_TRUE(caseacocher(1)->font().underline());
    EXPECT_FALSE(caseacocher(2)->font().bold());
}

// Option buttons exclude each other within their container only.
TEST_F(Cases, OptionsExcludeEachOtherPerContainer)
{
    suivis = {"s1", "s2", "s3", "f1"};
    // Option 1 is already selected by the fixture. Creating option 2 selected clears it, while
    // option 1 of the window, selected last, must leave option 2 alone.
    ASSERT_TRUE(lancer("OPTIONBUTTON(A, 0, 2, 10, 80, 120, 20, Arial, 9,Deux, 1, 16777215, 0, 20, 4)\n"
                       "OPTIONBUTTON(A, 1, 1, 10, 80, 120, 20, Arial, 9,Fenetre, 1, 16777215, 0, 20, 5)\n"
                       "OPTIONBUTTON(S, 0, 1, s1)\nOPTIONBUTTON(S, 0, 2, s2)\nOPTIONBUTTON(S, 1, 1, f1)\n"));
    EXPECT_EQ(dernier("s1"), 0);
    EXPECT_EQ(dernier("s2"), 1);
    EXPECT_EQ(dernier("f1"), 1);
    f.term_Click();
    // Clearing option 1 selects no other one, so a group may have nothing selected. Here f1 takes
    // the value of option 3 of the sheet, read again after N has disabled the shown buttons.
    ASSERT_TRUE(lancer("OPTIONBUTTON(R, 0, 1, 0)\nOPTIONBUTTON(S, 0, 1, s1)\nOPTIONBUTTON(S, 0, 2, s2)\n"
                       "OPTIONBUTTON(R, 0, 3, 1)\nOPTIONBUTTON(S, 0, 3, s3)\nOPTIONBUTTON(N, 0, 0)\n"
                       "OPTIONBUTTON(S, 0, 3, f1)\n"));
    EXPECT_EQ(dernier("s1"), 0);
    EXPECT_EQ(dernier("s2"), 0);
    EXPECT_EQ(dernier("s3"), 1);
    EXPECT_EQ(dernier("f1"), 1); // N never selects nor deselects
    EXPECT_FALSE(option(1)->enabled());
}

// P fires a shown element's tag (a disabled one only with e = 0); a click
// by the user toggles, then runs the tag through the event runner.
TEST_F(Cases, FiringAndClicks)
{
    const std::string appele = "SUBROUTINE(3)\nappels = appels + 1\nENDSUB(A)\n";
    // Element 0 fires nothing, like a hidden one. Script 25 reaches the same subroutine as script
    // 20, because the script number of a tag counts in tens.
    verifier(
        {
            {"CHECKBOX(P, 0, 1, 1)", {{"appels", 1}}},
            {"CHECKBOX(C, 0, 1, 0)\nCHECKBOX(P, 0, 1, 0)", {{"appels", 0}}},
            {"CHECKBOX(B, 0, 1, 0)\nCHECKBOX(P, 0, 1, 1)", {{"appels", 0}}},
            {"CHECKBOX(B, 0, 1, 0)\nCHECKBOX(P, 0, 1, 0)", {{"appels", 1}}},
            {"CHECKBOX(P, 0, 0, 0)", {{"appels", 0}}},
            {"OPTIONBUTTON(P, 0, 1, 1)", {{"appels", 1}}},
            {"OPTIONBUTTON(G, 0, 1, 25, 3)\nOPTIONBUTTON(P, 0, 1, 1)", {{"appels", 1}}},
        },
        {appele});
    suivis = {"appels"};
    // Drops what the runs above recorded, so that the count read below can only come from the
    // click.
    releves.clear();
    ASSERT_TRUE(lancer("", {appele}));
    caseacocher(1)->setValue(0); // a change from code outside a run is a click of the framework
    EXPECT_EQ(dernier("appels"), 1);
    EXPECT_EQ(caseacocher(1)->value(), 0);
}

TEST_F(Cases, PlacesOnTheSheetFollowThePage)
{
    suivis = {"g"};
    // The statements sit in a subroutine so that the page offset can be changed between two runs
    // of them.
    ASSERT_TRUE(
        lancer("", {"SUBROUTINE(1)\nOPTIONBUTTON(E, 0, 1, 10, 5, 50, 20)\nOPTIONBUTTON(L, 0, 1, g, h, i, "
                    "j)\nENDSUB(A)\n"}));
    Vexo::decalagepage = 2 * 640;
    f.lancerevenement(20, 1);
    EXPECT_EQ(dernier("g"), 10);
    // 10 + 2 * 640 = 1290 is the real position, while L takes the offset off again and gives the
    // script its own 10.
    EXPECT_EQ(option(1)->left(), 1290);
    Vexo::decalagepage = 0;
    f.lancerevenement(20, 1);
    EXPECT_EQ(option(1)->left(), 10);
}

TEST_F(Cases, ATextLiteralAsDestinationIsAnError)
{
    // M needs a variable to write to; the error state also keeps the handler from moving on to the
    // next statement.
    EXPECT_FALSE(lancer("OPTIONBUTTON(M, 0, 1,texte)\n"));
    EXPECT_EQ(Vexo::etatexec, 1);
}

} // namespace
