// LABEL on the real window: every letter's operands, its settings, its
// tests and its firing.
#include "platform/forms/label.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/gadgets/gadgets.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"

namespace
{

// Fixture that puts the tested statements behind a fixed prologue, so every test using `lancer`
// can count on label 1 being shown with known settings, while label 0 keeps its defaults.
class Label : public essaisgadgets::Fixture
{
protected:
    // Runs the statements in the load run of a window; label 1 of the sheet
    // exists first (caption "12 pommes", tag 20:3).
    bool lancer(const std::string& instructions, const std::vector<std::string>& autres = {})
    {
        // The prologue and the tested statements form one script, so they share its variables and
        // run in order. The operands after the caption are alignment 2, look 1, border 1, back
        // colour 255, text colour 0, then the tag.
        std::vector<std::string> sources = {"WINDOW(A, 400, 300)\nLABEL(A, 0, 1, 10, 20, 100, 30, Arial, "
                                            "10,12 pommes, 2, 1, 1, 255, 0, 20, 3)\n" +
                                            instructions};
        // Further scripts come after the first; the tests below reach the first of them with
        // script number 20 and also with 25.
        sources.insert(sources.end(), autres.begin(), autres.end());
        return ouvrir(sources);
    }
    forms::Label* label(int n, int conteneur = 0)
    {
        // Any container other than 0 means the window's labels.
        return f.element<forms::Label>(conteneur == 0 ? Vexo::genres::label : Vexo::genres::sklabel, n);
    }
};

// Each letter decodes exactly its operands: the statement after it runs,
// and its results land where they belong.
struct Cas {
    const char* instruction;
    // Variables to read after the run with their expected values; when empty, only the following
    // statement is checked.
    std::vector<std::pair<const char*, double>> attendus;
};

// The cases for R, S and T are chosen so that their condition fails: "autre" is not the caption,
// 12 is not 5, and the flag is 0. No tag fires, and this test depends on operand decoding alone.
TEST_F(Label, EveryLetterLeavesTheNextStatementItsPlace)
{
    const Cas cas[] = {
        {"LABEL(B, 0, 1, 0)", {}},
        {"LABEL(C, 0, 1, 5)", {}},
        {"LABEL(D, 0, 1, 5, 6, 70, 80)", {}},
        {"LABEL(E, 0, 1,abc)", {}},
        {"LABEL(F, 0, 1, 2.5)", {}},
        {"LABEL(G, 0, 1,12 POMMES, r)", {{"r", 1}}},
        {"LABEL(H, 0, 1, 12, r)", {{"r", 1}}},
        {"LABEL(I, 0, 1, r)", {{"r", 1}}},
        {"LABEL(J, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 20}, {"c", 100}, {"d", 30}}},
        {"LABEL(K, 0, 1, t$)", {}},
        {"LABEL(L, 0, 1, 1, 255)", {}},
        {"LABEL(M, 0, 1, 1)", {}},
        {"LABEL(N, 0, 1, 0)", {}},
        {"LABEL(O, 0, 1, Arial, 12, 2, 1)", {}},
        {"LABEL(P, 0, 1, 30, 4)", {}},
        {"LABEL(Q, 0, 1, a, b)", {{"a", 20}, {"b", 3}}},
        {"LABEL(R, 0, 1, 1,autre)", {}},
        {"LABEL(S, 0, 1, 1, 5)", {}},
        {"LABEL(T, 0, 1, 0)", {}},
        {"LABEL(U, 0, 1, 1, r)", {{"r", 1}}},
        {"LABEL(V, 0, 1, 0, r)", {{"r", 255}}},
        {"LABEL(W, 0, 1, 0)", {}},
        {"LABEL(X, 0, 1, 1)", {}},
    };
    for (const Cas& c : cas) {
        // The watched names must be set before the run, and the old readings cleared, or a value
        // left by the previous case could satisfy this one.
        suivis = {"suite"};
        for (const auto& [nom, valeur] : c.attendus)
            suivis.push_back(nom);
        releves.clear();
        ASSERT_TRUE(lancer(std::string(c.instruction) + "\nsuite = 1\n")) << c.instruction;
        ASSERT_FALSE(releves.empty());
        EXPECT_EQ(dernier("suite"), 1) << c.instruction;
        for (const auto& [nom, valeur] : c.attendus)
            EXPECT_EQ(dernier(nom), valeur) << c.instruction << " " << nom;
        f.term_Click();
    }
}

TEST_F(Label, ACreatesAndShowsInFront)
{
    // The first label checks the conversions: the space after the font name is trimmed, size 9.75
    // becomes 9, and the back colour comes before the text colour (65280 is 0x00FF00, 16711680 is
    // 0xFF0000).
    ASSERT_TRUE(lancer(
        "LABEL(A, 1, 2, 30, 40, 120, 25, Courier New , 9.75,Bonjour, 1, 0, 1, 65280, 16711680, 40, 2)\n"
        "LABEL(A, 0, 3, 1, 1, 10, 10, Arial, 8,x, 7, 0, 0, 0, 0, 0, 0)\n"));
    forms::Label* l = label(2, 1);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->visible());
    EXPECT_EQ(l->caption(), "Bonjour");
    EXPECT_EQ(l->font().name(), "Courier New");
    EXPECT_EQ(l->font().size(), 9);
    EXPECT_EQ(l->alignment(), 1);
    EXPECT_EQ(l->appearance(), 0);
    EXPECT_EQ(l->borderStyle(), 1);
    EXPECT_EQ(l->backColor(), 0x00FF00u);
    EXPECT_EQ(l->foreColor(), 0xFF0000u);
    EXPECT_EQ(l->tag(), "40:2");
    EXPECT_EQ(l->pixels(), QRect(30, 40, 120, 25));
    // An alignment of 7 is refused (label 3 keeps label 0's); every other step is done.
    forms::Label* m = label(3);
    // Creation limits the alignment to 3, not 2, so 7 reaches the label as 3 and is refused there.
    // Letter C limits to 2 instead, which is why the next test expects 2 from a 5.
    EXPECT_EQ(m->alignment(), 0);
    EXPECT_TRUE(m->visible());
}

TEST_F(Label, SettingsAndTheirLimits)
{
    // Visibility 0.7 is truncated to 0 before it is tested, so the label is hidden. 20000000 lies
    // above 0xFFFFFF (16777215), so L leaves the back colour alone.
    ASSERT_TRUE(lancer("LABEL(B, 0, 1, 0.7)\nLABEL(C, 0, 1, 5)\nLABEL(E, 0, 200,loin)\n"
                       "LABEL(L, 0, 1, 0, 20000000)\nLABEL(W, 0, 1, 0)\nLABEL(O, 0, 1, Arial , 14, 3, 1)\n"));
    forms::Label* l = label(1);
    EXPECT_FALSE(l->visible());
    EXPECT_EQ(l->alignment(), 2);
    EXPECT_EQ(l->backColor(), 255u); // not a colour: kept
    EXPECT_EQ(l->backStyle(), 0);
    EXPECT_TRUE(l->font().italic());
    EXPECT_EQ(l->font().size(), 14);
    // Number 200 is limited to 127, and naming a label not yet loaded creates it: the caption
    // lands on 127, which stays hidden because E does not show it.
    EXPECT_EQ(Vexo::nbelements[31], 127);
    EXPECT_EQ(label(127)->caption(), "loin");
    EXPECT_FALSE(label(127)->visible());
}

// New labels copy label 0 as it stands when they are made.
TEST_F(Label, NewLabelsCopyLabelZero)
{
    // `ouvrir` is called directly because the prologue of `lancer` would create label 1 before
    // label 0 had its settings. Here label 0 is set first, then naming label 5 creates 1 to 5 from
    // it; the copies stay hidden although label 0 is shown.
    ASSERT_TRUE(
        ouvrir({"WINDOW(A, 400, 300)\nLABEL(A, 0, 0, 5, 5, 50, 20, Arial, 9,Total, 0, 0, 0, 255, 0, 30, 2)\n"
                "LABEL(E, 0, 5,cinq)\n"}));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(label(i)->caption(), "Total") << i;
        EXPECT_EQ(label(i)->tag(), "30:2") << i;
        EXPECT_FALSE(label(i)->visible()) << i;
    }
    EXPECT_EQ(label(5)->caption(), "cinq");
}

// One run and the single number expected from it; each test decides which variable holds that
// number.
struct Essai {
    const char* instruction;
    double attendu;
};

TEST_F(Label, TestsOfTheCaption)
{
    // G ignores case but not a trailing space. H answers from the side of the operand: against a
    // caption worth 12, 12 gives 1 and 12.5 gives 2. U on 100 first creates that label, hidden, so
    // it is its own match for state 0; with label 1 hidden, no label matches state 1 and the
    // answer is -1.
    const Essai cas[] = {
        {"LABEL(E, 0, 1,Total)\nLABEL(G, 0, 1,TOTAL, r)", 1},
        {"LABEL(E, 0, 1,Total )\nLABEL(G, 0, 1,Total, r)", 0},
        {"LABEL(H, 0, 1, 12, r)", 1},
        {"LABEL(H, 0, 1, 12.5, r)", 2},
        {"LABEL(E, 0, 1,)\nLABEL(H, 0, 1, -1, r)", 3},
        {"LABEL(U, 0, 100, 0, r)", 100},
        {"LABEL(B, 0, 1, 0)\nLABEL(U, 0, 0, 1, r)", -1},
        {"LABEL(U, 0, 0, 1, r)", 1},
        {"LABEL(Q, 0, 1, r, s)", 20},
        {"LABEL(Q, 0, 2, r, s)", 0},
    };
    for (const Essai& c : cas) {
        suivis = {"r"};
        releves.clear();
        ASSERT_TRUE(lancer(std::string(c.instruction) + "\n")) << c.instruction;
        EXPECT_EQ(dernier("r"), c.attendu) << c.instruction;
        f.term_Click();
    }
}

TEST_F(Label, NumbersAsCaption)
{
    // The number of decimals outlives the statement that sets it, so each case sets its own. With
    // 0 decimals, -2.7 loses its fraction towards zero and gives -2, not -3.
    const std::pair<const char*, const char*> cas[] = {
        {"MATHTOOLS(F, 0)\nLABEL(F, 0, 1, -2.7)", "-2"},
        {"MATHTOOLS(F, 9)\nLABEL(F, 0, 1, 0.5)", "0.5"},
        {"MATHTOOLS(F, 2)\nLABEL(F, 0, 1, 0.125)", "0.12"},
        {"MATHTOOLS(F, 9)\nLABEL(F, 0, 1, 1 / 3)", "0.333333333"},
    };
    for (const auto& [instruction, attendu] : cas) {
        ASSERT_TRUE(lancer(std::string(instruction) + "\n")) << instruction;
        EXPECT_EQ(label(1)->caption(), attendu) << instruction;
        f.term_Click();
    }
}

// R, S and T fire the tag as a nested call of the run: the statement after
// them runs when the called block returns.
TEST_F(Label, FiringTheTag)
{
    // The called block only counts its calls, so `appels` tells whether the tag fired, and how
    // often.
    const std::string appele = "SUBROUTINE(3)\nappels = appels + 1\nENDSUB(A)\n";
    const Essai cas[] = {
        {"LABEL(T, 0, 1, 1)", 1},
        {"LABEL(T, 0, 1, 0)", 0},
        {"LABEL(T, 0, 0, 1)", 0}, // label 0 keeps "0:0"
        {"LABEL(P, 0, 1, 25, 3)\nLABEL(T, 0, 1, 1)", 1},
        {"LABEL(E, 0, 1,Total)\nLABEL(R, 0, 1, 1,TOTAL)", 0},
        {"LABEL(E, 0, 1,Total)\nLABEL(R, 0, 1, 0,TOTAL)", 1},
        {"LABEL(S, 0, 1, 2.9, 10)", 1}, // 12 greater than 10
        {"LABEL(S, 0, 1, 9, 10)", 0},   // limited to 5: 12 less or equal to 10
        {"LABEL(S, 0, 1, 0, 12)", 0},
    };
    for (const Essai& c : cas) {
        suivis = {"appels", "apres"};
        releves.clear();
        ASSERT_TRUE(lancer(std::string(c.instruction) + "\napres = 1\n", {appele})) << c.instruction;
        EXPECT_EQ(dernier("appels"), c.attendu) << c.instruction;
        // A letter that fires returns without the closing step the others take, so this also
        // checks that the run resumes at the right statement.
        EXPECT_EQ(dernier("apres"), 1) << c.instruction;
        f.term_Click();
    }
    // A script number of 1..9, or one beyond the store, ends the run with
    // status 5 (the window then closes).
    for (const char* script : {"5", "700"}) {
        suivis = {"apres"};
        releves.clear();
        EXPECT_FALSE(
            lancer(std::string("LABEL(P, 0, 1, ") + script + ", 3)\nLABEL(T, 0, 1, 1)\napres = 1\n"));
        // Without readings, the 0 expected below would prove nothing about the statement after the
        // firing.
        ASSERT_FALSE(releves.empty());
        EXPECT_EQ(dernier("apres"), 0) << script;
    }
}

TEST_F(Label, PlacesOnTheSheetFollowThePage)
{
    suivis = {"g"};
    ASSERT_TRUE(lancer(
        "", {"SUBROUTINE(1)\nLABEL(D, 0, 1, 30, 5, 50, 20)\nLABEL(J, 0, 1, g, h, i, j)\nENDSUB(A)\n"}));
    // Set after the load run and before the event, so the block of tag 20:1 runs on a shifted
    // page: D adds the shift (30 becomes 330 on the control) and J takes it off again, giving 30.
    Vexo::decalagepage = 300;
    f.lancerevenement(20, 1);
    EXPECT_EQ(dernier("g"), 30);
    EXPECT_EQ(label(1)->left(), 330);
}

TEST_F(Label, ATextLiteralAsDestinationIsAnError)
{
    // K needs a string variable to write into; a bare word cannot receive the caption, so the run
    // stops with status 1.
    EXPECT_FALSE(lancer("LABEL(K, 0, 1,texte)\n"));
    EXPECT_EQ(Vexo::etatexec, 1);
}

// A string variable bound with ALIAS reads and writes a label's caption.
TEST_F(Label, BoundVariablesReachTheCaption)
{
    ASSERT_TRUE(lancer("ALIAS(C, a$, 0, 2, 1, r)\nALIAS(E, 1)\na$(X,nouveau)\nLABEL(E, 0, 3, a$)\n"));
    // Label 1 shows that writing the variable reached the caption; label 3, filled from the
    // variable, shows the reading.
    EXPECT_EQ(label(1)->caption(), "nouveau");
    EXPECT_EQ(label(3)->caption(), "nouveau");
}

} // namespace
