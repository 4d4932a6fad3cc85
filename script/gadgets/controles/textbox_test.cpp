// TEXTBOX on the real window: every letter's operands, the settings and
// their limits, the numbers as text and back, the tags and their firing.
#include "platform/forms/textbox.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"

namespace
{

// Runs TEXTBOX statements through the shared fixture and compares the boxes and script variables
// they leave. `debut` holds the statement that makes box 1, and `lancer` takes the opening script
// plus optional blocks, the first of which then answers to script number 20. Blocks run later,
// through `lancerevenement` or a box's tag, so a test can alter a box or a global in between.
// Values in `suivis` are recorded by the run and read back with `dernier`.
class TextBox : public essaisgadgets::Fixture
{
protected:
    // Box 1 of the sheet exists first: "12 pommes", tag 20:3.
    TextBox()
    {
        // Tag 20:3 means script 20, subroutine 3, so a test that passes a block with SUBROUTINE(3)
        // can fire box 1 without setting a tag.
        debut = "TEXTBOX(A, 0, 1, 10, 20, 100, 22, Arial, 10,12 pommes, 0, 1, 1, 16777215, 0, 20, 3)\n";
    }
    forms::TextBox* boite(int n, int conteneur = 0)
    {
        // Container 0 is the sheet; any other value gives the window's twin kind.
        return f.element<forms::TextBox>(conteneur == 0 ? Vexo::genres::saisie : Vexo::genres::ssaisie, n);
    }
};

TEST_F(TextBox, EveryLetterLeavesTheNextStatementItsPlace)
{
    verifier({
        {"TEXTBOX(B, 0, 1, 0)", {}},
        {"TEXTBOX(C, 0, 1, 1)", {}},
        {"TEXTBOX(D, 0, 1, 5, 6, 70, 80)", {}},
        {"TEXTBOX(E, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 20}, {"c", 100}, {"d", 22}}},
        {"TEXTBOX(F, 0, 1,abc)", {}},
        {"TEXTBOX(G, 0, 1, t$)", {}},
        {"TEXTBOX(H, 0, 1, 2.5)", {}},
        {"TEXTBOX(I, 0, 1, r)", {{"r", 12}}},
        {"TEXTBOX(J, 0, 1, r)", {{"r", 1}}},
        {"TEXTBOX(K, 0, 1, 1, 255)", {}},
        {"TEXTBOX(L, 0, 1, Arial, 12, 2, 1)", {}},
        {"TEXTBOX(M, 0, 1, 30, 4)", {}},
        {"TEXTBOX(N, 0, 1, a, b)", {{"a", 20}, {"b", 3}}},
        {"TEXTBOX(O, 0, 1, 0)", {}},
        {"TEXTBOX(P, 0, 1, 1, r)", {{"r", 1}}},
        {"TEXTBOX(Q, 0, 1, 0)", {}},
        {"TEXTBOX(R, 0, 1, 1)", {}},
        {"TEXTBOX(S, 0, 1, 5)", {}},
    });
}

TEST_F(TextBox, ACreatesTrimmedAndResetsStarsAndLimit)
{
    // R and S come first so that box 1 has stars and a limit for the second A to clear. Box 3 is
    // made by F, which keeps the blanks that A trims.
    ASSERT_TRUE(lancer("TEXTBOX(R, 0, 1, 1)\nTEXTBOX(S, 0, 1, 5)\n"
                       "TEXTBOX(A, 1, 2, 30, 40, 120, 25,  Courier New , 9.75,  Bonjour  , 1, 0, 0, 65280, "
                       "16711680, 40, 2)\n"
                       "TEXTBOX(A, 0, 1, 1, 1, 10, 10, Arial, 8,x, 7, 0, 0, 0, 0, 0, 0)\n"
                       "TEXTBOX(F, 0, 3,  garde  )\n"));
    forms::TextBox* b = boite(2, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(b->text(), "Bonjour");
    EXPECT_EQ(b->font().name(), "Courier New");
    // 9.75 is cut to a whole size; rounding would give 10.
    EXPECT_EQ(b->font().size(), 9);
    EXPECT_EQ(b->alignment(), 1);
    EXPECT_EQ(b->appearance(), 0);
    EXPECT_EQ(b->borderStyle(), 0);
    EXPECT_EQ(b->backColor(), 0x00FF00u);
    EXPECT_EQ(b->foreColor(), 0xFF0000u);
    EXPECT_EQ(b->tag(), "40:2");
    EXPECT_EQ(b->pixels(), QRect(30, 40, 120, 25));
    // Box 1: A leaves no stars and no limit; an alignment of 7 is refused.
    EXPECT_EQ(boite(1)->passwordChar(), "");
    EXPECT_EQ(boite(1)->maxLength(), 0);
    EXPECT_EQ(boite(1)->alignment(), 0);
    EXPECT_EQ(boite(3)->text(), "  garde  ");
}

// Containers 7 and -2, 0.5 and 0.6; numbers 500, -4 and 2.6.
TEST_F(TextBox, ContainersAndNumbers)
{
    // Containers are limited to 0..1 and numbers to 0..127, so 7 is the window, -2 the sheet, 500
    // box 127 and -4 box 0. The H statements run last, and the first of them replaces "feuille" in
    // box 2.
    ASSERT_TRUE(lancer("TEXTBOX(F, 7, 1,fenetre)\nTEXTBOX(F, -2, 2,feuille)\nTEXTBOX(F, 0, 500,loin)\n"
                       "TEXTBOX(F, 1, -4,zero)\nTEXTBOX(H, 0.5, 2.6, 7)\nTEXTBOX(H, 0.6, 2.6, 8)\n"));
    EXPECT_EQ(boite(1, 1)->text(), "fenetre");
    EXPECT_EQ(boite(2)->text(), "7"); // 0.5 is the sheet, where 2.6 is truncated
    EXPECT_EQ(boite(127)->text(), "loin");
    EXPECT_EQ(boite(0, 1)->text(), "zero");
    EXPECT_EQ(boite(3, 1)->text(), "8"); // 0.6 the window, where 2.6 rounds to 3
    EXPECT_FALSE(boite(127)->visible());
    EXPECT_EQ(Vexo::nbelements[33], 127);
}

TEST_F(TextBox, NumbersWrittenAndRead)
{
    // MATHTOOLS(F, n) sets how many decimals H writes. At 0, -2.7 gives "-2", so digits are
    // dropped towards zero, and at 9, 0.5 gets no trailing zeros.
    const std::pair<const char*, const char*> ecrits[] = {
        {"MATHTOOLS(F, 0)\nTEXTBOX(H, 0, 1, 2.7)", "2"},
        {"MATHTOOLS(F, 0)\nTEXTBOX(H, 0, 1, -2.7)", "-2"},
        {"MATHTOOLS(F, 2)\nTEXTBOX(H, 0, 1, 0.125)", "0.12"},
        {"MATHTOOLS(F, 9)\nTEXTBOX(H, 0, 1, 0.5)", "0.5"},
        {"MATHTOOLS(F, 9)\nTEXTBOX(H, 0, 1, 1 / 3)", "0.333333333"},
    };
    for (const auto& [instruction, attendu] : ecrits) {
        ASSERT_TRUE(lancer(std::string(instruction) + "\n")) << instruction;
        EXPECT_EQ(boite(1)->text(), attendu) << instruction;
        // The window stays up after a successful launch, so the text is read first and the run
        // closed before the next round.
        f.term_Click();
    }
    // What the user typed, read by a block.
    suivis = {"r"};
    ASSERT_TRUE(lancer("", {"SUBROUTINE(1)\nTEXTBOX(I, 0, 1, r)\nENDSUB(A)\n"}));
    // Reading skips leading blanks and stops at the first character that cannot belong to a
    // number: the comma ends "1,5" at 1. &H marks hexadecimal, 1 * 16 + 15 = 31.
    const std::pair<const char*, double> lus[] = {{"  12.5abc", 12.5}, {"abc", 0}, {"1,5", 1}, {"&H1F", 31}};
    for (const auto& [texte, attendu] : lus) {
        boite(1)->setText(texte);
        f.lancerevenement(20, 1);
        EXPECT_EQ(dernier("r"), attendu) << texte;
    }
}

TEST_F(TextBox, LimitsOfTheSettings)
{
    // Box 2 gets a limit of 5 before the -1, so the 0 found later comes from the -1 and not from a
    // new box. In L the third setting picks the style: 2 bold, 3 italic, added to what is there,
    // while 0 takes the bold off again.
    ASSERT_TRUE(lancer("TEXTBOX(S, 0, 1, 70000)\nTEXTBOX(S, 0, 2, 5)\nTEXTBOX(S, 0, 2, -1)\n"
                       "TEXTBOX(R, 0, 3, 2)\nTEXTBOX(K, 0, 1, 2, 255)\nTEXTBOX(K, 0, 1, 0, 65280)\n"
                       "TEXTBOX(C, 0, 1, 5)\nTEXTBOX(Q, 0, 1, 0)\nTEXTBOX(L, 0, 1, Arial, 12, 2, 1)\n"
                       "TEXTBOX(L, 0, 1, Arial, 12, 3, 1)\nTEXTBOX(L, 0, 2, Arial, 11, 2, 1)\n"
                       "TEXTBOX(L, 0, 2, Arial, 11, 0, 1)\n"));
    EXPECT_EQ(boite(1)->maxLength(), 65535);
    EXPECT_EQ(boite(2)->maxLength(), 0);
    EXPECT_EQ(boite(3)->passwordChar(), "*");
    EXPECT_EQ(boite(1)->foreColor(), 255u);
    EXPECT_EQ(boite(1)->backColor(), 0x00FF00u);
    EXPECT_FALSE(boite(1)->enabled());
    EXPECT_TRUE(boite(1)->font().bold());
    EXPECT_TRUE(boite(1)->font().italic());
    EXPECT_FALSE(boite(2)->font().bold());
    EXPECT_EQ(boite(2)->font().size(), 11);
}

TEST_F(TextBox, PlacesOnTheSheetFollowThePage)
{
    suivis = {"g", "w"};
    ASSERT_TRUE(
        lancer("", {"SUBROUTINE(1)\nTEXTBOX(A, 0, 4, 30, 5, 50, 20, Arial, 9,x, 0, 1, 1, 0, 0, 0, 0)\n"
                    "TEXTBOX(E, 0, 4, g, h, i, j)\nTEXTBOX(A, 1, 4, 30, 5, 50, 20, Arial, 9,x, 0, 1, 1, 0, "
                    "0, 0, 0)\nTEXTBOX(E, 1, 4, w, h, i, j)\nENDSUB(A)\n"}));
    // Set after the launch and before the event, because the block places its boxes when the event
    // runs. On the sheet 30 becomes 30 + 1280 = 1310 and E takes the offset off again; the
    // window's box stays at 30.
    Vexo::decalagepage = 2 * 640; // page 3 of 640-pixel pages
    f.lancerevenement(20, 1);
    EXPECT_EQ(dernier("g"), 30);
    EXPECT_EQ(boite(4)->left(), 1310);
    EXPECT_EQ(dernier("w"), 30);
    EXPECT_EQ(boite(4, 1)->left(), 30);
}

// P: the first box from the start whose shown state is the one wanted,
// creating the boxes up to the start.
TEST_F(TextBox, SearchesCreateHiddenBoxes)
{
    // Box 1 is shown, and boxes made by the search or by F are hidden. So the second row finds box
    // 3, the third finds box 5, which it has just made, and the last passes hidden box 0 to reach
    // box 1. -1 means none was found.
    verifier({
        {"TEXTBOX(B, 0, 2, 1)\nTEXTBOX(P, 0, 1, 0, r)", {{"r", -1}}},
        {"TEXTBOX(B, 0, 2, 1)\nTEXTBOX(F, 0, 3,x)\nTEXTBOX(P, 0, 1, 0, r)", {{"r", 3}}},
        {"TEXTBOX(P, 0, 5, 0, r)", {{"r", 5}}},
        {"TEXTBOX(P, 0, 5, 1, r)", {{"r", -1}}},
        {"TEXTBOX(P, 0, 0, 1, r)", {{"r", 1}}},
    });
}

TEST_F(TextBox, TagsAndFiring)
{
    // The block answers to subroutines 3 and 7, and script 25 leads to it just as 20 does, so tag
    // 25:7 below also counts one call.
    const std::string appele = "SUBROUTINE(3, 7)\nappels = appels + 1\nbloc = V0\nENDSUB(A)\n";
    verifier(
        {
            {"TEXTBOX(O, 0, 1, 1)", {{"appels", 1}}},
            {"TEXTBOX(O, 0, 1, 0)", {{"appels", 0}}},
            {"TEXTBOX(O, 0, 0, 1)", {{"appels", 0}}}, // box 0 keeps "0:0"
            {"TEXTBOX(M, 0, 1, 25, 7)\nTEXTBOX(O, 0, 1, 1)", {{"appels", 1}}},
        },
        {appele});
    // A new box reads 0 and 0, and M keeps -5 unlimited: a tag is not checked until it is fired.
    verifier({{"TEXTBOX(N, 0, 2, a, b)\nTEXTBOX(M, 0, 2, -5, 7)\nTEXTBOX(N, 0, 2, c, d)",
               {{"a", 0}, {"b", 0}, {"c", -5}, {"d", 7}}}});
    // A tag naming no script of the store ends the run with status 5.
    for (const char* script : {"5", "700"}) {
        EXPECT_FALSE(lancer(std::string("TEXTBOX(M, 0, 1, ") + script + ", 3)\nTEXTBOX(O, 0, 1, 1)\n"));
        EXPECT_EQ(dernierEtat(), 5) << script;
    }
}

// Enter typed in a box runs its tag through the window's event runner.
TEST_F(TextBox, EnterRunsTheTag)
{
    suivis = {"bloc"};
    ASSERT_TRUE(lancer("", {"SUBROUTINE(3)\nbloc = V0\nENDSUB(A)\n"}));
    int touche = 'a';
    boite(1)->onKeyPress.raise(touche);
    // The single record is the launch's own: an ordinary key runs nothing. Key 13, carriage
    // return, adds the second.
    EXPECT_EQ(releves.size(), 1u);
    touche = 13;
    boite(1)->onKeyPress.raise(touche);
    ASSERT_EQ(releves.size(), 2u);
    EXPECT_EQ(dernier("bloc"), 3);
}

TEST_F(TextBox, ATextLiteralAsDestinationIsAnError)
{
    // With no blank after the comma, `texte` is a literal as in the F statements, and G has no
    // variable to write to.
    EXPECT_FALSE(lancer("TEXTBOX(G, 0, 1,texte)\n"));
    EXPECT_EQ(Vexo::etatexec, 1);
}

} // namespace
