// The value and date instructions on the real window: percentages,
// ranges, rounding, the scroll bars' limits and calls, and the dates.
#include <QDate>

#include "controls/xp_progressbar.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/scrollbar.h"
#include "platform/ocx/dates.h"
#include "platform/ocx/monthview.h"
#include "platform/ocx/slider.h"
#include "platform/ocx/updown.h"
#include "script/gadgets/essaisgadgets.h"
#include "start/genres.h"

namespace
{

using namespace Vexo;

// Each test hands script statements to a run on the window and compares the variables they filled
// with expected numbers. Control properties the scripts don't return are read from the control
// itself, while its program is still loaded.
class Valeurs : public essaisgadgets::Fixture
{
protected:
    // The numbers `noms` after the statements, one case per line.
    struct Cas {
        // Run straight after `avant`; verifier adds the closing newline, so the text has none of
        // its own.
        const char* enonces;
        // Names of script variables with the number each must hold at the end. They are compared
        // exactly, without tolerance, so the cases are chosen to give whole numbers.
        std::vector<std::pair<const char*, double>> attendus;
    };
    // Runs each case as a program of its own: `avant` first, usually the creation of the control,
    // then the case's statements. The two are simply joined, so `avant` must end with a newline.
    // `autres` goes to lancer unchanged, for instance a subroutine that a tag calls.
    void verifier(const std::vector<Cas>& cas, const std::string& avant = "",
                  const std::vector<std::string>& autres = {})
    {
        for (const Cas& c : cas) {
            // The names to follow are those of this case alone, and they must be in place before
            // lancer runs the program.
            suivis.clear();
            for (const auto& [nom, valeur] : c.attendus)
                suivis.push_back(nom);
            // Emptied for each case, so that a value or a state recorded for the case before can't
            // satisfy this one.
            releves.clear();
            etats.clear();
            lancer(avant + c.enonces + "\n", autres);
            // State 0 is required before any value is looked at. A failure here leaves verifier at
            // once, skipping the remaining cases, but the test that called it goes on with its
            // next line.
            ASSERT_EQ(dernierEtat(), 0) << c.enonces;
            for (const auto& [nom, valeur] : c.attendus)
                EXPECT_EQ(dernier(nom), valeur) << c.enonces << " " << nom;
            // Ends the program when it left a window loaded, so the next case doesn't inherit its
            // controls or ranges.
            if (fenetrechargee())
                f.term_Click();
        }
    }
};

// S gives the value as a share of the maximum, not of the distance between the two limits: 75 in
// 50..100 gives 75, where a share of the range would give 50. The result is cut, not rounded.
TEST_F(Valeurs, ProgressBarPercentages)
{
    const char* creation = "PROGRESSBAR(A, 0, 1, 10, 10, 100, 20, 1, 1, 0, 16777215, 255)\n";
    // With a maximum of 300, a value of 100 is 33.3 percent and reads 33; 0.29 of the initial
    // maximum of 1 reads 28, since the binary product falls just under 29. L limits the value to
    // the range: in 0..10, 40 is kept as 10 and -4 as 0.
    verifier(
        {
            {"PROGRESSBAR(S, 0, 1, p)", {{"p", 0}}},
            {"PROGRESSBAR(L, 0, 1, 0.5)\nPROGRESSBAR(S, 0, 1, p)", {{"p", 50}}},
            {"PROGRESSBAR(J, 0, 1, 0, 300)\nPROGRESSBAR(L, 0, 1, 100)\nPROGRESSBAR(S, 0, 1, p)", {{"p", 33}}},
            {"PROGRESSBAR(L, 0, 1, 0.29)\nPROGRESSBAR(S, 0, 1, p)", {{"p", 28}}},
            {"PROGRESSBAR(J, 0, 1, 50, 100)\nPROGRESSBAR(L, 0, 1, 75)\nPROGRESSBAR(S, 0, 1, p)", {{"p", 75}}},
            {"PROGRESSBAR(J, 0, 1, 0, 10)\nPROGRESSBAR(L, 0, 1, 40)\nPROGRESSBAR(M, 0, 1, v)", {{"v", 10}}},
            {"PROGRESSBAR(J, 0, 1, 0, 10)\nPROGRESSBAR(L, 0, 1, -4)\nPROGRESSBAR(M, 0, 1, v)", {{"v", 0}}},
            {"PROGRESSBAR(J, 0, 1, 0, 300)\nPROGRESSBAR(K, 0, 1, a, b)", {{"a", 0}, {"b", 300}}},
            // A maximum of 0: 0, not a division by zero.
            {"PROGRESSBAR(J, 0, 1, -10, -5)\nPROGRESSBAR(J, 0, 1, -10, 0)\nPROGRESSBAR(K, 0, 1, a, b)\n"
             "PROGRESSBAR(S, 0, 1, p)",
             {{"a", -10}, {"b", 0}, {"p", 0}}},
            // The surface of J and L: 0.5 the sheet, 0.7 the window.
            {"PROGRESSBAR(L, 0.5, 1.6, 1)\nPROGRESSBAR(M, 0, 1, v)\nPROGRESSBAR(M, 1, 1, w)",
             {{"v", 1}, {"w", 0}}},
            {"PROGRESSBAR(L, 0.7, 1, 1)\nPROGRESSBAR(M, 1, 1, w)\nPROGRESSBAR(M, 0, 1, v)",
             {{"w", 1}, {"v", 0}}},
            {"PROGRESSBAR(N, 0, 300, 0, n)", {{"n", 127}}},
        },
        creation);
    // Texts are followed through their own list, apart from the numbers in `suivis`, so these runs
    // don't go through verifier.
    textessuivis = {"t$", "u$"};
    // R writes the percentage of that moment as the bar's text and Q reads the text back. The
    // second L moves the value to 1 without another R, so both readings must be the same.
    lancer(std::string(creation) +
           "PROGRESSBAR(L, 0, 1, 0.5)\nPROGRESSBAR(R, 0, 1)\nPROGRESSBAR(Q, 0, 1, t$)\n"
           "PROGRESSBAR(L, 0, 1, 1)\nPROGRESSBAR(Q, 0, 1, u$)\n");
    EXPECT_EQ(dernierTexte("t$"), "50%");
    EXPECT_EQ(dernierTexte("u$"), "50%"); // not kept up to date
    f.term_Click();
    // R must cope with a maximum of 0 as S does and write 0%. P then replaces that text with the
    // script's own, which loses its outer spaces and keeps the two inner ones.
    lancer(std::string(creation) + "PROGRESSBAR(J, 0, 1, -10, -5)\nPROGRESSBAR(J, 0, 1, -10, "
                                   "0)\nPROGRESSBAR(R, 0, 1)\nPROGRESSBAR(Q, 0, 1, "
                                   "t$)\nPROGRESSBAR(P, 0, 1,  deux  mots  )\nPROGRESSBAR(Q, 0, 1, u$)\n");
    EXPECT_EQ(dernierTexte("t$"), "0%");
    EXPECT_EQ(dernierTexte("u$"), "deux  mots");
}

TEST_F(Valeurs, DrawnBarsWorkInTheirScriptsRange)
{
    // G's mode 0 takes a percentage, cut to a whole number and limited to 0..100: 45.9 gives 45.
    // Mode 1 takes a value in the range set by E: 15 in 10..20 is (15 - 10) / (20 - 10), so 50,
    // and 1 in 0..3 gives 33. The mode is cut as well: 1.9 with 25 in 10..20 gives 100, where mode
    // 0 would have given 25.
    verifier(
        {
            {"PROGRESSBARXP(G, 0, 1, 0, 45.9)\nPROGRESSBARXP(H, 0, 1, p)", {{"p", 45}}},
            {"PROGRESSBARXP(G, 0, 1, 0, 150)\nPROGRESSBARXP(H, 0, 1, p)", {{"p", 100}}},
            {"PROGRESSBARXP(G, 0, 1, 0, -5)\nPROGRESSBARXP(H, 0, 1, p)", {{"p", 0}}},
            {"PROGRESSBARXP(E, 0, 1, -50, 50)\nPROGRESSBARXP(G, 0, 1, 1, 0)\nPROGRESSBARXP(H, 0, 1, a)\n"
             "PROGRESSBARXP(G, 0, 1, 1, 25)\nPROGRESSBARXP(H, 0, 1, b)\nPROGRESSBARXP(G, 0, 1, 1, 80)\n"
             "PROGRESSBARXP(H, 0, 1, c)",
             {{"a", 50}, {"b", 75}, {"c", 100}}},
            {"PROGRESSBARXP(E, 0, 1, -100, -50)\nPROGRESSBARXP(G, 0, 1, 1, -75)\nPROGRESSBARXP(H, 0, 1, a)\n"
             "PROGRESSBARXP(G, 0, 1, 1, -100)\nPROGRESSBARXP(H, 0, 1, b)",
             {{"a", 50}, {"b", 0}}},
            {"PROGRESSBARXP(E, 0, 1, 10, 20)\nPROGRESSBARXP(G, 0, 1, 1, 15)\nPROGRESSBARXP(H, 0, 1, a)\n"
             "PROGRESSBARXP(G, 0, 1, 1.9, 25)\nPROGRESSBARXP(H, 0, 1, b)",
             {{"a", 50}, {"b", 100}}},
            {"PROGRESSBARXP(E, 0, 1, 0, 3)\nPROGRESSBARXP(G, 0, 1, 1, 1)\nPROGRESSBARXP(H, 0, 1, a)",
             {{"a", 33}}},
            // Member 12 keeps its range as members 0..9 do.
            {"PROGRESSBARXP(A, 1, 12, 0, 0, 100, 17, 0, 0)\nPROGRESSBARXP(E, 1, 12, 10, 20)\n"
             "PROGRESSBARXP(G, 1, 12, 1, 15)\nPROGRESSBARXP(H, 1, 12, a)\nPROGRESSBARXP(F, 1, 12, b, c)",
             {{"a", 50}, {"b", 10}, {"c", 20}}},
            // A range whose low end is not below its high end changes nothing.
            {"PROGRESSBARXP(E, 0, 1, 0, 3)\nPROGRESSBARXP(G, 0, 1, 0, 7)\nPROGRESSBARXP(E, 0, 1, 50, 50)\n"
             "PROGRESSBARXP(E, 0, 1, 60, 20)\nPROGRESSBARXP(F, 0, 1, a, b)\nPROGRESSBARXP(H, 0, 1, c)",
             {{"a", 0}, {"b", 3}, {"c", 7}}},
            // A row never set: mode 1 gives 0 whatever the value.
            {"PROGRESSBARXP(G, 0, 5, 1, 99)\nPROGRESSBARXP(H, 0, 5, a)\nPROGRESSBARXP(F, 0, 5, b, c)",
             {{"a", 0}, {"b", 0}, {"c", 0}}},
        },
        "PROGRESSBARXP(A, 0, 1, 10, 10, 100, 17, 3, 12)\n");
    // The same creation again, outside verifier, because verifier ends each program and the bar
    // must still be there to be examined.
    lancer("PROGRESSBARXP(A, 0, 1, 10, 10, 100, 17, 3, 12)\n");
    auto* b = f.element<controls::XP_ProgressBar>(Vexo::genres::cpbar2, 1);
    ASSERT_NE(b, nullptr);
    // The creation ends with 3 and 12, but neither number shows up in these two properties: the
    // bar holds 1 and 9.
    EXPECT_EQ(b->Orientation(), 1);
    EXPECT_EQ(b->Scrolling(), 9);
    EXPECT_EQ(b->Color(), 0xFF9933u); // the template's
}

// A program's ranges never reach the next one.
TEST_F(Valeurs, DrawnBarRangesEndWithTheProgram)
{
    // Set by hand, as this test spans two programs and verifier ends the program after each case.
    // The first program never writes a or b, so both values come from the second.
    suivis = {"a", "b"};
    lancer("PROGRESSBARXP(E, 0, 3, 10, 20)\n");
    // The end of the program is what has to clear the range of member 3; without this line the
    // second script would not be a new program.
    f.term_Click();
    lancer("PROGRESSBARXP(F, 0, 3, a, b)\n");
    EXPECT_EQ(dernier("a"), 0);
    EXPECT_EQ(dernier("b"), 0);
}

// Halves go to the even neighbour, for the limits as for the value: 2.5 becomes 2, 3.5 becomes 4
// and 7.5 becomes 8.
TEST_F(Valeurs, SliderRounding)
{
    // A maximum below the minimum is raised to it, so 10 and 5 read back as 10 and 10. M remembers
    // the current value, N reads the remembered one and O puts it back: 7 is remembered, the value
    // moves to 1, and O returns it to 7. The last case shows that an E with too few numbers
    // doesn't stop the program, since x is still set on the next line.
    verifier(
        {
            {"SLIDER(G, 0, 1, a, b)\nSLIDER(I, 0, 1, v)\nSLIDER(N, 0, 1, n)",
             {{"a", 0}, {"b", 1}, {"v", 0}, {"n", 0}}},
            {"SLIDER(F, 0, 1, 2.5, 7.5)\nSLIDER(G, 0, 1, a, b)", {{"a", 2}, {"b", 8}}},
            {"SLIDER(F, 0, 1, 10, 5)\nSLIDER(G, 0, 1, a, b)", {{"a", 10}, {"b", 10}}},
            {"SLIDER(F, 0, 1, 0, 10)\nSLIDER(H, 0, 1, 3.5)\nSLIDER(I, 0, 1, a)\nSLIDER(H, 0, 1, 2.5)\n"
             "SLIDER(I, 0, 1, b)\nSLIDER(H, 0, 1, 15)\nSLIDER(I, 0, 1, c)",
             {{"a", 4}, {"b", 2}, {"c", 10}}},
            {"SLIDER(F, 0, 1, 0, 10)\nSLIDER(H, 0, 1, 7)\nSLIDER(M, 0, 1)\nSLIDER(H, 0, 1, 1)\nSLIDER(N, 0, "
             "1, "
             "n)\nSLIDER(O, 0, 1)\nSLIDER(I, 0, 1, v)",
             {{"n", 7}, {"v", 7}}},
            // F rounds the element number, K truncates it: 3.5 is 4 for F, 3 for K.
            {"SLIDER(F, 0.51, 3.5, 0, 20)\nSLIDER(G, 1, 4, a, b)\nSLIDER(G, 1, 3, c, d)",
             {{"b", 20}, {"d", 10}}},
            {"SLIDER(E, 5)\nx = 1", {{"x", 1}}},
        },
        "SLIDER(A, 0, 1, 10, 10, 100, 30)\n");
    // K and L drop the sign, and L also rounds: -4 gives 4, and -2.6 gives 3 for the large and the
    // small change alike. The script gets neither back here, so they are read from the slider.
    lancer("SLIDER(K, 0, 1, -4)\nSLIDER(L, 0, 1, -2.6)\n");
    auto* s = f.element<ocx::Slider>(Vexo::genres::slide, 1);
    EXPECT_EQ(s->tickFrequency(), 4);
    EXPECT_EQ(s->largeChange(), 3);
    EXPECT_EQ(s->smallChange(), 3);
}

// Both shapes share the letters from D on, so ranges, values and steps are checked on UPDOWNH, and
// UPDOWNV is used where its own A and C differ, in taking a height but no width.
TEST_F(Valeurs, UpDownRangesValuesAndShapes)
{
    // K doesn't put its limits in order, and the value is held against the minimum first. With a
    // minimum of 10 and a maximum of 0, 5 is below 10 and becomes 10, while 12 passes the minimum,
    // is above 0 and becomes 0. Steps are rounded like values, so 2.6 gives 3.
    verifier(
        {
            // A new element: hidden, 0..10 at 0, step 1, no tag.
            {"UPDOWNH(E, 0, 2, e)\nUPDOWNH(L, 0, 2, a, b)\nUPDOWNH(N, 0, 2, n)\nUPDOWNH(P, 0, 2, p)\n"
             "UPDOWNH(J, 0, 2, s, k)",
             {{"e", 0}, {"a", 0}, {"b", 10}, {"n", 0}, {"p", 1}, {"s", 0}, {"k", 0}}},
            {"UPDOWNH(K, 0, 1, 2.5, 7.5)\nUPDOWNH(L, 0, 1, a, b)", {{"a", 2}, {"b", 8}}},
            {"UPDOWNH(M, 0, 1, 15)\nUPDOWNH(N, 0, 1, a)\nUPDOWNH(M, 0, 1, -4)\nUPDOWNH(N, 0, 1, b)\n"
             "UPDOWNH(M, 0, 1, 3.5)\nUPDOWNH(N, 0, 1, c)\nUPDOWNH(M, 0, 1, 2.5)\nUPDOWNH(N, 0, 1, d)",
             {{"a", 10}, {"b", 0}, {"c", 4}, {"d", 2}}},
            {"UPDOWNH(K, 0, 1, 10, 0)\nUPDOWNH(M, 0, 1, 5)\nUPDOWNH(N, 0, 1, a)\nUPDOWNH(M, 0, 1, 12)\n"
             "UPDOWNH(N, 0, 1, b)",
             {{"a", 10}, {"b", 0}}},
            {"UPDOWNH(O, 0, 1, 2.6)\nUPDOWNH(P, 0, 1, p)", {{"p", 3}}},
            {"UPDOWNH(I, 0, 1, 40, 2)\nUPDOWNH(J, 0, 1, s, k)", {{"s", 40}, {"k", 2}}},
            // A on an existing element keeps its range, value and state.
            {"UPDOWNH(K, 0, 1, 0, 20)\nUPDOWNH(M, 0, 1, 15)\nUPDOWNH(F, 0, 1, 0)\n"
             "UPDOWNH(A, 0, 1, 5, 5, 60, 20, 30, 1)\nUPDOWNH(N, 0, 1, v)\nUPDOWNH(G, 0, 1, g)\n"
             "UPDOWNH(L, 0, 1, a, b)",
             {{"v", 15}, {"g", 0}, {"b", 20}}},
            // M, O round the element number, K truncates it.
            {"UPDOWNH(M, 0, 3.5, 5)\nUPDOWNH(N, 0, 4, a)\nUPDOWNH(K, 0, 3.9, 0, 50)\nUPDOWNH(L, 0, 3, b, c)",
             {{"a", 5}, {"c", 50}}},
            {"UPDOWNV(A, 0, 1, 10, 10, 600, 20, 1)\nUPDOWNV(C, 0, 1, x, y, h)\nz = 1",
             {{"h", 600}, {"z", 1}}},
        },
        "UPDOWNH(A, 0, 1, 10, 10, 1200, 300, 0, 0)\n");
    // Q trims the tool tip before storing it, so the spaces around "aide" must be gone when R
    // returns it.
    textessuivis = {"t$"};
    lancer("UPDOWNH(Q, 0, 1,  aide  )\nUPDOWNH(R, 0, 1, t$)\nUPDOWNV(A, 0, 1, 10, 10, 600, 20, 1)\n");
    EXPECT_EQ(dernierTexte("t$"), "aide");
    auto* v = f.element<ocx::UpDown>(Vexo::genres::bbhorizontal, 1);
    // placerv passes the control's present width along with the new height, so only the 600 comes
    // from the script.
    EXPECT_EQ(v->pixels().size(), QSize(17, 600)); // the template's width
    f.term_Click();
    // R returns its text into a variable, and a literal in that place ends the run in state 1
    // instead of the 0 that verifier requires.
    lancer("UPDOWNH(R, 0, 1,litteral)\n");
    EXPECT_EQ(dernierEtat(), 1);
}

// Limits beyond 16 bits stop at -32768 and 32767. Wrapping would turn 40000 into -25536 and put
// the maximum below zero.
TEST_F(Valeurs, ScrollBarRangesAreLimitedNotWrapped)
{
    verifier(
        {
            {"HSCROLLBAR(E, 0, 2, e)\nHSCROLLBAR(G, 0, 2, g)\nHSCROLLBAR(N, 0, 2, n)\nHSCROLLBAR(L, 0, 2, a, "
             "b, "
             "c)\nVSCROLLBAR(L, 1, 2, d, m, s)",
             {{"e", 0}, {"g", 1}, {"n", 0}, {"b", 32767}, {"c", 1}, {"m", 32765}, {"s", 1}}},
            {"HSCROLLBAR(K, 0, 1, 10, 5, 3)\nHSCROLLBAR(L, 0, 1, a, b, c)",
             {{"a", 0}, {"b", 32767}, {"c", 1}}},
            {"HSCROLLBAR(K, 0, 1, 0, 100, 0)\nHSCROLLBAR(L, 0, 1, a, b, c)", {{"c", 1}}},
            {"HSCROLLBAR(K, 0, 1, 0, 100, -7)\nHSCROLLBAR(L, 0, 1, a, b, c)", {{"c", 7}}},
            {"HSCROLLBAR(K, 0, 1, -40000, 40000, 1)\nHSCROLLBAR(L, 0, 1, a, b, c)",
             {{"a", -32768}, {"b", 32767}}},
            {"HSCROLLBAR(K, 0, 1, 0, 100, 1)\nHSCROLLBAR(M, 0, 1, 500)\nHSCROLLBAR(N, 0, 1, a)\n"
             "HSCROLLBAR(M, 0, 1, -5)\nHSCROLLBAR(N, 0, 1, b)",
             {{"a", 100}, {"b", 0}}},
            {"HSCROLLBAR(I, 0, 1, 20.9, 3.7)\nHSCROLLBAR(J, 0, 1, s, k)", {{"s", 20}, {"k", 3}}},
            {"HSCROLLBAR(I, 0, 1, 25, 2)\nHSCROLLBAR(O, 0, 1, 1)\napres = appel",
             {{"appel", 1}, {"apres", 1}, {"bloc", 2}}},
            {"HSCROLLBAR(O, 0, 1, 0)\nHSCROLLBAR(I, 1, 1, 0, 0)\nHSCROLLBAR(O, 1, 1, 1)", {{"appel", 0}}},
            {"HSCROLLBAR(P, 0, 9, 0, p)\nHSCROLLBAR(P, 0, 1, 1, q)\nHSCROLLBAR(P, 0, 2, 1, r)",
             {{"p", 9}, {"q", 1}, {"r", -1}}},
        },
        "HSCROLLBAR(A, 0, 1, 10, 10, 100, 16, 20, 1)\n",
        {"SUBROUTINE(2)\nappel = appel + 1\nbloc = V0\nENDSUB(A)\n"});
    // The tag is the two numbers joined by a colon, and a negative first number keeps its sign.
    lancer("HSCROLLBAR(I, 0, 1, -20, 1)\n");
    EXPECT_EQ(f.element<forms::ScrollBar>(Vexo::genres::hscroll1, 1)->tag(), "-20:1");
}

// MONTHVIEW R gives 29 for February of a leap year, and S keeps the
// month's last day when the day asked for does not exist.
TEST_F(Valeurs, MonthLengthsAndDatesFromTheirParts)
{
    // S answers 1 when the date was taken as asked and 0 when the day had to be brought back, as
    // 31 April to the 30th. Day 0 and month 13 are limited beforehand, so they become 1 December
    // and still answer 1. Going from 31 January to 15 April must also answer 1, although April has
    // no 31st for the calendar to pass through.
    verifier({
        {"MONTHVIEW(S, 0, 31, 1, 2024, s)\nMONTHVIEW(R, 0, r)\nMONTHVIEW(M, 0, d, m, y)",
         {{"s", 1}, {"r", 31}, {"d", 31}}},
        {"MONTHVIEW(S, 0, 15, 4, 2024, s)\nMONTHVIEW(R, 0, r)\nMONTHVIEW(M, 0, d, m, y)",
         {{"s", 1}, {"r", 30}, {"d", 15}, {"m", 4}}},
        {"MONTHVIEW(S, 0, 10, 2, 2023, s)\nMONTHVIEW(R, 0, r)\nMONTHVIEW(M, 0, d, m, y)",
         {{"r", 28}, {"d", 10}}},
        {"MONTHVIEW(S, 0, 10, 2, 2024, s)\nMONTHVIEW(R, 0, r)\nMONTHVIEW(M, 0, d, m, y)",
         {{"r", 29}, {"d", 10}}},
        {"MONTHVIEW(S, 0, 31, 4, 2024, s)\nMONTHVIEW(M, 0, d, m, y)", {{"s", 0}, {"d", 30}, {"m", 4}}},
        {"MONTHVIEW(S, 0, 30, 2, 2023, s)\nMONTHVIEW(M, 0, d, m, y)", {{"s", 0}, {"d", 28}, {"m", 2}}},
        {"MONTHVIEW(S, 0, 29, 2, 2024, s)\nMONTHVIEW(M, 0, d, m, y)", {{"s", 1}, {"d", 29}}},
        {"MONTHVIEW(S, 0, 29, 2, 2023, s)\nMONTHVIEW(M, 0, d, m, y)", {{"s", 0}, {"d", 28}, {"y", 2023}}},
        {"MONTHVIEW(S, 0, 30, 2, 2024, s)\nMONTHVIEW(M, 0, d, m, y)", {{"s", 0}, {"d", 29}}},
        {"MONTHVIEW(S, 0, 0, 13, 2024, s)\nMONTHVIEW(M, 0, d, m, y)", {{"s", 1}, {"d", 1}, {"m", 12}}},
        {"MONTHVIEW(S, 0, 31, 1, 2024, s)\nMONTHVIEW(S, 0, 15, 4, 2024, t)\nMONTHVIEW(M, 0, d, m, y)",
         {{"t", 1}, {"d", 15}, {"m", 4}}},
        {"MONTHVIEW(S, 0, 20, 6, 2024, s)\nMONTHVIEW(P, 0)\nMONTHVIEW(M, 0, d, m, y)",
         {{"d", QDate::currentDate().day()}, {"m", QDate::currentDate().month()}}},
    });
}

// Checks dates in both directions, through the scripts and then directly through lecturedate and
// textedate.
TEST_F(Valeurs, DatesAsNamesAndTexts)
{
    textessuivis = {"j$", "m$", "t$", "u$"};
    suivis = {"d", "m", "y", "a", "b", "c"};
    // The two O statements in mode 1 carry a blank and a text that is no date. M runs after them,
    // so finding 1 and 2023 there proves that neither moved the calendar.
    lancer("MONTHVIEW(S, 1, 1, 1, 2023, s)\nMONTHVIEW(N, 1, j$, m$)\nMONTHVIEW(O, 1, 0, t$)\n"
           "MONTHVIEW(O, 1, 1,   )\nMONTHVIEW(O, 1, 1,pas une date)\nMONTHVIEW(M, 1, d, m, y)\n"
           "DTPICKER(O, 0, 1,2024-03-05)\nDTPICKER(M, 0, a, b, c)\n");
    EXPECT_EQ(dernierTexte("j$"), "Dimanche");
    EXPECT_EQ(dernierTexte("m$"), "Janvier");
    EXPECT_EQ(dernierTexte("t$"), ocx::textedate(QDate(2023, 1, 1)));
    EXPECT_EQ(dernier("d"), 1);
    EXPECT_EQ(dernier("y"), 2023);
    EXPECT_EQ(dernier("a"), 5);
    EXPECT_EQ(dernier("b"), 3);
    EXPECT_EQ(dernier("c"), 2024);
    // Slashes and dots are read as day, month, year, and hyphens as year, month, day. Outer spaces
    // don't matter. An empty QDate is the expected answer both for a word and for a day its month
    // doesn't have; 31 February is not brought back to the 29th as MONTHVIEW S would do.
    const struct {
        const char* texte;
        QDate date;
    } formes[] = {{"25/12/2023", {2023, 12, 25}}, {"5.3.2024", {2024, 3, 5}}, {"2024-03-05", {2024, 3, 5}},
                  {" 13/2/2020 ", {2020, 2, 13}}, {"31/2/2024", {}},          {"demain", {}}};
    for (const auto& c : formes)
        EXPECT_EQ(ocx::lecturedate(c.texte), c.date) << c.texte;
    // A date written by textedate must be readable by lecturedate, whatever form the text takes.
    EXPECT_EQ(ocx::lecturedate(ocx::textedate(QDate(2031, 7, 14))), QDate(2031, 7, 14));
}

// K calls the tag at once: not on a hidden calendar; not on a disabled one
// in mode 1, in mode 0 all the same.
TEST_F(Valeurs, DateControlsCallTheirTag)
{
    // B with 0 disables the calendar and C with 0 hides it; the tag 20, 1 leads to the subroutine,
    // which counts its calls in `appel`. The date picker is first tried on the window without a
    // creation, where nothing is called and both tag numbers read 0, then on the sheet after an A
    // that gives it the same tag.
    verifier(
        {
            {"MONTHVIEW(K, 0, 1)", {{"appel", 1}}},
            {"MONTHVIEW(C, 0, 0)\nMONTHVIEW(K, 0, 0)", {{"appel", 0}}},
            {"MONTHVIEW(B, 0, 0)\nMONTHVIEW(K, 0, 1)", {{"appel", 0}}},
            {"MONTHVIEW(B, 0, 0)\nMONTHVIEW(K, 0, 0)", {{"appel", 1}}},
            {"DTPICKER(K, 1, 1)\nDTPICKER(H, 0, s, k)", {{"appel", 0}, {"s", 0}, {"k", 0}}},
            {"DTPICKER(A, 0, 10, 200, 120, 22, Arial, 9, 20, 1)\nDTPICKER(K, 0, 1)\nDTPICKER(I, 0, v)",
             {{"appel", 1}, {"v", 1}}},
        },
        "MONTHVIEW(A, 0, 10, 10, 1, 1, Arial, 9, 20, 1)\n",
        {"SUBROUTINE(1)\nappel = appel + 1\nENDSUB(A)\n"});
    // The first number chooses the window's picker (1) or the sheet's (0). The sheet's gets two
    // settings in a row, so its final font shows whether the second fully replaces the first.
    lancer("DTPICKER(L, 1, 12,   , 2, 1)\nDTPICKER(L, 0, 11,Arial, 3, 1)\nDTPICKER(L, 0, 10,Arial, 0, 1)\n");
    forms::ControlArrayBase* t = f.fixe("FDTPicker");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->membre(0)->font().bold());
    EXPECT_EQ(t->membre(0)->font().size(), 12);
    // The font is the one of the last L: size 10 instead of 11, and style 0 leaves no italic.
    forms::Font& p = f.fixe("DTPicker")->membre(0)->font();
    EXPECT_FALSE(p.italic());
    EXPECT_EQ(p.size(), 10);
}

} // namespace
