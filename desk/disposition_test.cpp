/*
 * Lays out the main window at chosen sizes and modes and compares places, sizes and visibility
 * with fixed numbers. Many tests build a Fenetre, which runs the whole layout in its constructor;
 * others fill in a few places on a bare Disposition and run single steps on them. Tables of name,
 * property and value go through verifier, which reads the properties with lire. Expected values
 * are in the units of the control's container, so twips and pixels stand side by side in one
 * table.
 */
#include "desk/disposition.h"
#include "desk/frmvexo_disposition.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Module1;

namespace
{

// The window laid out as the load does it: the pieces of the mode, then
// the routine at an inner size of W x H twips.
struct Fenetre {
    // The default 19200 x 10800 twips are 1280 x 720 pixels at 15 twips each, which is where desk
    // values such as 1280 and 688 (720 less 32) come from. A test that has to set something before
    // the layout can't use this type, since the layout has run once it is built.
    explicit Fenetre(int mode, double W = 19200, double H = 10800, int tppx = 15)
    {
        piecesdumode(d, mode);
        EntreesDisposition e;
        e.mode = mode;
        e.largeur = W;
        e.hauteur = H;
        e.twipsParPixel = tppx;
        zone = disposer(d, e);
    }
    Disposition d;
    ZoneTravail zone;
};

// L and X1, T and Y1, Wd and X2, Ht and Y2 read the same stored number; the second name of a pair
// is for lines. The enum is unscoped so that failure messages can print it, as its number: L is 0,
// LenTab 8, Marge 10.
enum Prop { L, T, Wd, Ht, X1, Y1, X2, Y2, LenTab, Onglet, Marge };

double lire(const Place& p, Prop q)
{
    switch (q) {
    case L:
        return p.left();
    case T:
        return p.top();
    case Wd:
        return p.width();
    case Ht:
        return p.height();
    case X1:
        return p.x1();
    case Y1:
        return p.y1();
    case X2:
        return p.x2();
    case Y2:
        return p.y2();
    case LenTab:
        return p.lenTab;
    case Onglet:
        return p.longueurOnglet;
    case Marge:
        return p.margeDroite;
    }
    // NaN is near no number, so a value outside the enum fails the comparison instead of passing
    // by chance.
    return NAN;
}

struct Attendu {
    const char* nom;
    Prop prop;
    double valeur;
};

void verifier(Disposition& d, std::initializer_list<Attendu> cas)
{
    for (const Attendu& a : cas) {
        // The name is checked before the lookup because operator[] answers an unknown name with an
        // entry full of zeros, and an expected 0 would then pass. ASSERT leaves this function
        // only: the rest of the table is skipped, while the calling test goes on.
        ASSERT_TRUE(d.existe(a.nom)) << a.nom;
        EXPECT_NEAR(lire(d[a.nom], a.prop), a.valeur, 1e-9) << a.nom << " property " << a.prop;
    }
}

} // namespace

TEST(Disposition, EveryNameTheRoutineUsesIsAControlOfTheWindow)
{
    // A name is noted only when the layout asks for it, so the modes are run one by one to reach
    // names that a single mode might not use.
    for (int mode : {0, 1, 2}) {
        Fenetre f(mode);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(f.d.absents().empty()) << f.d.absents().front();
    }
}

TEST(Disposition, DivRoundsHalvesToEvenThenTruncates)
{
    // 556.5 goes to the even 556 before it is halved. The negative cases tell truncation from
    // flooring, which would give -2 and -426, and 1603 / 15 = 106.87 drops to 106.
    EXPECT_EQ(divi(557, 2), 278);
    EXPECT_EQ(divi(556.5, 2), 278);
    EXPECT_EQ(divi(-3, 2), -1);
    EXPECT_EQ(divi(-851, 2), -425);
    EXPECT_EQ(divi(1603, 15), 106);
}

TEST(Disposition, FrameInModeOne)
{
    Fenetre f(1);
    // The work area ends at 790 + 18230 = 19020 across and 1520 + 9150 = 10670 down, which leaves
    // margins of 180 and 130 twips inside the window.
    EXPECT_EQ(f.zone.gauche, 790);
    EXPECT_EQ(f.zone.haut, 1520);
    EXPECT_EQ(f.zone.largeur, 18230);
    EXPECT_EQ(f.zone.hauteur, 9150);
    // Shape2(0) at 480 twips and ListView1 at 32 pixels start at the same height, 480 / 15 = 32.
    // Both reach the bottom of the window: 480 + 10320 = 10800 twips, 32 + 688 = 720 pixels.
    verifier(f.d, {
                      {"btoolbar17(47)", L, 18720},
                      {"Animat2", L, 17980},
                      {"Bar1", L, 17360},
                      {"Picture3(33)", L, 18020},
                      {"Picture3(43)", Wd, 19200},
                      {"Picture3(43)", Ht, 10360},
                      {"Image2(17)", Ht, 10360},
                      {"Shape2(0)", T, 480},
                      {"Shape2(0)", Ht, 10320},
                      {"Barsys1", T, 0},
                      {"ListView1", T, 32},
                      {"ListView1", Ht, 688},
                      {"ListView1", Wd, 1280},
                      {"Picture3(57)", L, 1060},
                      {"Picture3(57)", T, 32},
                      {"Onglet", T, 1120},
                      {"Toolbar9", T, 640},
                      {"Line3(44)", Y2, 1580},
                      {"Picture3(23)", T, 600},
                      {"Line3(114)", Y2, 10800},
                      {"Line3(28)", Y2, 9150},
                      {"Label7(2)", L, 1224},
                      {"Picture3(42)", T, 32 + 136},
                      {"Line3(115)", X2, 19200},
                  });
    // Hidden outside mode 0, yet the table still expects a left edge of 18720: place and
    // visibility are stored apart, and hiding a control doesn't stop its layout.
    EXPECT_FALSE(f.d["btoolbar17(47)"].visible());
}

TEST(Disposition, FrameInModeZero)
{
    Fenetre f(0);
    // The top is 480 twips (32 pixels) higher than in mode 1 and the height is the same, so the
    // strip freed at the bottom has room for Barsys1, which moves from 0 to 688.
    EXPECT_EQ(f.zone.haut, 1040);
    EXPECT_EQ(f.zone.hauteur, 9150);
    // The program icons run from 84 in steps of 38, so the sixteenth stands at 84 + 15 * 38 = 654.
    // The tab length of TabStrip2 is a sixth of its height: 9600 / 6 = 1600 here, while in mode 1
    // 9100 / 6 is truncated to 1516.
    verifier(f.d, {
                      {"Animat2", L, 17500},
                      {"Bar1", L, 16880},
                      {"Picture3(33)", L, 17700},
                      {"Line3(114)", Y2, 10800},
                      {"Shape2(0)", T, 0},
                      {"Shape2(0)", Ht, 10800},
                      {"Barsys1", T, 688},
                      {"ListView1", T, 0},
                      {"ListView1", Ht, 688},
                      {"Onglet", T, 660},
                      {"Toolbar4", T, 705},
                      {"Bnote(0)", T, 630},
                      {"TabStrip2", Ht, 9600},
                      {"TabStrip2", Onglet, 1600},
                      {"Picture3(57)", T, 0},
                      {"Image1(10)", L, 84},
                      {"Image1(25)", L, 654},
                  });
    EXPECT_TRUE(f.d["btoolbar17(47)"].visible());
    EXPECT_TRUE(f.d["Label2(42)"].visible());
    EXPECT_FALSE(f.d["Image4(4)"].visible());
    EXPECT_TRUE(f.d["Image4(31)"].visible());
}

TEST(Disposition, BusyAnimationPerMode)
{
    // A desk 720 pixels high with an animation 131 pixels high.
    for (auto [mode, haut] : {std::pair{1, 278}, {2, 246}, {0, 246}}) {
        Disposition d;
        piecesdumode(d, mode);
        // The height has to be set between the two calls, because the layout centres the animation
        // by it. In mode 1 the room is 720 - 32 - 131 = 557 and divi(557, 2) gives 278; the other
        // two modes expect 32 pixels less.
        d["Animat1"].setHeight(131);
        EntreesDisposition e;
        e.mode = mode;
        e.largeur = 19200;
        e.hauteur = 10800;
        disposer(d, e);
        EXPECT_EQ(d["Animat1"].top(), haut) << "mode " << mode;
    }
}

TEST(Disposition, AnyOtherModeIsLaidOutAsModeTwo)
{
    Fenetre sept(7), deux(2);
    for (const Place* p : deux.d.places()) {
        // Both windows come from the same table, so each name of one exists in the other. Exact
        // equality is right here, since the same arithmetic has to run on both sides, and for a
        // line the four values compared are its two ends.
        const Place& q = sept.d[p->nom()];
        EXPECT_EQ(q.left(), p->left()) << p->nom();
        EXPECT_EQ(q.top(), p->top()) << p->nom();
        EXPECT_EQ(q.width(), p->width()) << p->nom();
        EXPECT_EQ(q.height(), p->height()) << p->nom();
    }
}

TEST(Disposition, SystemBarAndTopBarPieces)
{
    Fenetre f(0);
    // The strip is closed without gaps: 55.2 + 16 = 71.2, and 71.2 + 1208.8 = 1280. The fractions
    // show that places stay exact at this stage; rounding to whole pixels comes later, when the
    // window moves its controls.
    verifier(f.d, {
                      {"Image4(3)", Wd, 55.2},
                      {"Image4(3)", Ht, 32},
                      {"Image2(22)", L, 55.2},
                      {"Image2(22)", Wd, 16},
                      {"Image2(21)", L, 71.2},
                      {"Image2(21)", Wd, 1208.8},
                      {"Image4(30)", L, 1256},
                      {"Image1(26)", L, 1224},
                      {"Label7(0)", L, 960},
                      {"Label7(1)", L, 1216},
                      {"Picture3(55)", Wd, 384},
                      {"TextCom(0)", Wd, 336},
                      {"Image4(4)", Wd, 55.2},
                      {"Image2(24)", L, 71.2},
                      {"Image4(32)", L, 1256},
                      {"Bvueicone", Ht, 384},
                      {"Picture3(63)", T, 136},
                  });
    // 24000 twips are 1600 pixels. The field stays 48 pixels narrower than its panel at both
    // widths: 384 - 336 and 660 - 612.
    Fenetre large(0, 24000);
    verifier(large.d, {{"Picture3(55)", Wd, 660}, {"TextCom(0)", Wd, 612}});
}

TEST(Disposition, TabBarsAndRightColumnInModeOne)
{
    Fenetre f(1);
    // Places inside the work area don't count its left edge of 790, and those outside do:
    // Picture3(22) at 13380 and Onglet1 at 13380 + 790 = 14170 line up. Onglet1 then runs to the
    // window's edge, 14170 + 5030 = 19200. The rule Line3(41) stands 200 left of the column and
    // spans its height, 270 + 8820 = 9090.
    verifier(f.d, {
                      {"Picture3(22)", L, 13380}, {"Picture3(22)", Ht, 8820},  {"Onglet1", L, 14170},
                      {"Onglet3", L, 14170},      {"Onglet1", Wd, 5030},       {"Onglet1", LenTab, 106},
                      {"Onglet3", LenTab, 160},   {"Line3(41)", X1, 13180},    {"Line3(41)", Y1, 270},
                      {"Line3(41)", Y2, 9090},    {"Picture3(17)", T, 1677},   {"Picture3(17)", L, 4105},
                      {"docmodele(5)", Ht, 8200}, {"docmodele(7)", Ht, 8060},  {"Text15(5)", Ht, 2220},
                      {"Onglet", Wd, 13360},      {"Onglet", LenTab, 98},      {"Bnote(0)", L, 18930},
                      {"Bnote(0)", T, 1110},      {"Line3(2)", X1, 13480},     {"Line3(2)", X2, 10000},
                      {"TabStrip2", Ht, 9100},    {"TabStrip2", Onglet, 1516},
                  });
    // Tab lengths are in pixels, so a screen with fewer twips per pixel needs larger numbers for
    // the same length: 2400 twips are 160 pixels at 15 and 200 at 12. In the same way 1603 gives
    // 106 and 133, both truncated.
    Fenetre dense(1, 19200, 10800, 12);
    verifier(dense.d, {{"Onglet1", LenTab, 133}, {"Onglet3", LenTab, 200}});
}

TEST(Disposition, ProgramEditorInModeOne)
{
    Fenetre f(1);
    // The text box takes its width from the rule Line3(41): 13180 - 420 = 12760. Its bottom, 1020
    // + 8070 = 9090, is the rule's lower end. The combos share a left edge 600 twips right of
    // xcomm2(0), 8540 + 600 = 9140.
    verifier(f.d, {
                      {"Text1", L, 240},         {"Text1", T, 1020},       {"Text1", Wd, 12760},
                      {"Text1", Ht, 8070},       {"xcomm2(3)", L, 12280},  {"xcomm2(3)", T, 8370},
                      {"xcomm2(0)", L, 8540},    {"xcomm2(4)", L, 8540},   {"Combo15", L, 9140},
                      {"Combo3(0)", L, 9140},    {"Combo16", L, 9140},     {"Combo17", L, 9140},
                      {"xcomm2(5)", L, 12750},   {"xcomm2(5)", T, 270},    {"Groupes", Wd, 8420},
                      {"Picture3(34)", L, 7560}, {"Picture3(34)", T, 270}, {"Picture3(34)", Ht, 8430},
                      {"Line3(76)", Y2, 8430},   {"TreeView1", Ht, 8430},  {"Text15(4)", Wd, 12760},
                  });
    // Captions are text, which lire can't return, so this one is compared apart from the table.
    EXPECT_EQ(f.d["xcomm2(3)"].legende, "1");
}

TEST(Disposition, NarrowWorkAreaKeepsDesignWidths)
{
    // A rule closer to the work area's left side than 420 twips: the text
    // box refuses its negative width and keeps its design width.
    Fenetre f(1, 5200);
    EXPECT_LT(f.d["Line3(41)"].x1(), 420);
    // The number equals the one in the wide layout, where 13180 - 420 also gives 12760; here it is
    // the design width left untouched.
    EXPECT_EQ(f.d["Text1"].width(), 12760);
    EXPECT_EQ(f.d["Vueicone"].width(), 4695); // the gallery asked for a negative width
    // The combo follows the width that the gallery really has after the refusal, not the one asked
    // for. The same sum gives 17190 in the wide window, from 6780 + 11190 - 780.
    EXPECT_EQ(f.d["Combo1(7)"].left(), 6780 + 4695 - 780);
    // Only widths and heights refuse negative values; setLeft stores whatever it is given.
    EXPECT_LT(f.d["Picture3(22)"].left(), 0); // carried out: the column starts left of the area
}

TEST(Disposition, EditorPanelsOfTheWorkedCases)
{
    Disposition d;
    // The steps run alone here, so what earlier steps would have left in these places is set below
    // first. Other controls keep their design values.
    disposition::Etapes e{d, 1, 19200, 10800, 15};
    d["Picture3(0)"].setHeight(9000);
    d["Picture3(0)"].setTop(1520);
    d["Picture3(34)"].setLeft(7320);
    d["Text1"].setWidth(12000);
    d["Text1"].setTop(600);
    d["Text1"].setHeight(7000);
    disposition::panneauxediteur(e);
    disposition::commentairescalculnotes(e);
    // With an area 9000 high, Picture3(35) takes 5400 and is centred at (9000 - 5400) / 2 = 1800;
    // Picture3(19) takes 6000 and is centred at 1500. Picture3(9) adds the area's top of 1520 to
    // its own 2345. The buttons from xcomm2(15) on stand 1565 apart, a width of 1505 and a gap of
    // 60.
    verifier(d, {
                    {"Picture3(35)", Ht, 5400}, {"Picture3(35)", T, 1800},   {"Picture3(35)", Wd, 7100},
                    {"xcomm2(6)", L, 2102},     {"xcomm2(7)", L, 6185},      {"Picture3(38)", Wd, 10000},
                    {"Combo13(1)", L, 8920},    {"Combo13(0)", Wd, 6875},    {"Picture3(9)", T, 2345 + 1520},
                    {"Picture3(19)", Ht, 6000}, {"Picture3(19)", T, 1500},   {"Picture3(19)", Wd, 10360},
                    {"Text14", Wd, 9960},       {"btoolbar17(34)", L, 4180}, {"Onglet4", L, 3550},
                    {"Line3(53)", X1, 3550},    {"Line3(53)", X2, 6810},     {"Picture3(66)", Wd, 10000},
                    {"xcomm2(14)", Wd, 1505},   {"xcomm2(15)", L, 5165},     {"xcomm2(16)", L, 6730},
                    {"xcomm2(17)", L, 8295},    {"Picture3(27)", T, 4900},
                });
    // A centred panel taller than the work area: a negative top, truncated toward 0.
    d["Picture3(0)"].setHeight(5000);
    // The step is run again on the same places, so it has to work from the height just set and not
    // from anything remembered from the first run.
    disposition::panneauxediteur(e);
    EXPECT_EQ(d["Picture3(36)"].top(), -425);
}

TEST(Disposition, PagesUtilitiesDocumentationAndDesignerInModeOne)
{
    Fenetre f(1);
    // Pages fill the work area from their own left edge: 220 + 18010 and 240 + 17990 both make
    // 18230. In a scroll box the bars leave 195 twips at the edge, as in 3175 - 2980 and 3265 -
    // 3070. The second box ends at 5415 + 3265 = 8680, 100 above the field at 8780. Doc3 ends with
    // its page, 5815 + 12175 = 17990.
    verifier(f.d, {
                      // interface-script page over the editor
                      {"Picture3(15)", L, 240},
                      {"Picture3(15)", Wd, 12760},
                      {"Picture3(15)", Ht, 9150},
                      // utilities
                      {"Picture3(20)", L, 220},
                      {"Picture3(20)", Wd, 18010},
                      {"Vueicone", Wd, 11190},
                      {"Vueicone", Ht, 8520},
                      {"Combo1(7)", L, 17190},
                      {"Line3(124)", X2, 17050},
                      {"Label7(4)", T, 4675},
                      {"Text9(18)", T, 4235},
                      {"btoolbar17(52)", T, 4235},
                      {"Combo1(15)", T, 5055},
                      {"Text9(19)", T, 8780},
                      {"btoolbar17(53)", T, 8780},
                      {"picScrollbox(1)", Ht, 3175},
                      {"VscScroll(1)", L, 6105},
                      {"VscScroll(1)", Ht, 2980},
                      {"HscScroll(1)", T, 2980},
                      {"HscScroll(1)", Wd, 6105},
                      {"picScrollbox(2)", T, 5415},
                      {"picScrollbox(2)", Ht, 3265},
                      {"VscScroll(2)", Ht, 3070},
                      {"HscScroll(2)", T, 3070},
                      // documentation and keyword help
                      {"Picture3(3)", L, 240},
                      {"Picture3(3)", Wd, 17990},
                      {"Line3(36)", Y2, 9110},
                      {"Doc3", L, 5815},
                      {"Doc3", Wd, 12175},
                      {"Doc3", Marge, 10300},
                      {"Doc3", Ht, 8855},
                      {"docmodele(2)", Ht, 8090},
                      {"Picture3(59)", L, 5105},
                      {"Picture3(59)", T, 8510},
                      {"Picture3(4)", Wd, 12760},
                      {"RFText1", Wd, 7255},
                      {"RFText1", Ht, 7995},
                      {"Line3(31)", X2, 12760},
                      {"Picture3(60)", T, 8490},
                      {"Picture3(60)", L, 5732},
                      {"List1(0)", Ht, 8030},
                      {"Picture3(5)", Ht, 8000},
                      // designer
                      {"Picture3(10)", Wd, 18010},
                      {"Picture3(12)", L, 13170},
                      {"Picture3(12)", Ht, 8830},
                      {"Line3(42)", X1, 12970},
                      {"Line3(42)", Y2, 9090},
                      {"FlatScrollBar2", L, 12550},
                      {"Selpage", L, 11600},
                      {"FlatScrollBar1", Wd, 12510},
                      {"FlatScrollBar1", T, 8835},
                      {"Picture3(11)", Wd, 12450},
                      {"Picture3(11)", Ht, 8515},
                      {"FlatScrollBar2", Ht, 8515},
                      {"Picture3(1)", L, 13170},
                      {"Picture3(1)", T, 270},
                      {"btoolbar17(7)", T, 8470},
                      {"btoolbar17(46)", T, 8470},
                      {"btoolbar17(18)", T, 8470},
                      {"Picture3(28)", Ht, 8050},
                      {"Picture3(18)", Ht, 8470},
                  });
}

TEST(Disposition, HostVideoAndNotesInModeOne)
{
    Fenetre f(1);
    // Picture33 is inset by 20 and 60 twips and ends with the work area, at 810 + 18210 = 19020
    // and 1580 + 9090 = 10670. Four button columns with gaps of 60 share 12830: (12830 - 180) / 4
    // is truncated to 3162, so they step by 3222 and the last starts at 9666. The notes panel
    // takes three quarters of the window, 14400, and is centred at 2400.
    verifier(f.d, {
                      {"Picture33", L, 810},        {"Picture33", T, 1580},       {"Picture33", Wd, 18210},
                      {"Picture33", Ht, 9090},      {"btoolbar17(48)", L, 17810}, {"Animat3", L, 16615},
                      {"Picture3(30)", Wd, 17990},  {"Picture3(31)", L, 13150},   {"Picture3(31)", Ht, 8850},
                      {"Line3(70)", X1, 12990},     {"Line3(70)", Y2, 9090},      {"Picture3(32)", Wd, 12830},
                      {"Picture3(32)", Ht, 8200},   {"Video1", Ht, 8190},         {"btoolbar17(38)", T, 8490},
                      {"Line3(73)", Y1, 8330},      {"docmodele(4)", Ht, 7600},   {"btoolbar17(42)", T, 8730},
                      {"btoolbar17(12)", Wd, 3162}, {"btoolbar17(43)", L, 3222},  {"btoolbar17(12)", L, 9666},
                      {"Line3(74)", Y1, 8570},      {"Line3(74)", X2, 12830},     {"Picture3(67)", Wd, 14400},
                      {"Picture3(67)", L, 2400},    {"Picture3(67)", T, 1880},    {"Picture3(68)", L, 10905},
                      {"Combo3(9)", L, 10905},      {"Bnote(2)", L, 13720},       {"Line3(118)", X2, 14040},
                      {"Line3(119)", X1, 10745},    {"Text15(12)", Wd, 10245},    {"Line3(120)", X2, 10605},
                      {"Combo3(10)", L, 9990},      {"List1(8)", Ht, 7430},       {"Picture3(67)", Ht, 8740},
                  });
}

TEST(Disposition, ListBoxesSettleOnWholeRows)
{
    Disposition d;
    // The hook must be in place before the layout, because setHeight consults it at the moment a
    // list box is sized. Rows of 195 twips turn 7430 into 38 rows, 7410; asking for 7410 again
    // gives 7410, so a repeated layout doesn't shrink the list.
    d.hauteurliste = [](const Place&, double demandee) { return std::floor(demandee / 195) * 195; };
    piecesdumode(d, 1);
    EntreesDisposition e;
    e.mode = 1;
    e.largeur = 19200;
    e.hauteur = 10800;
    disposer(d, e);
    // The note list asked for 7430 takes 7410: the box 7380, the panel 7410 + 1310.
    EXPECT_EQ(d["List1(8)"].height(), 7410);
    // The surrounding sizes follow the height the list settled on, not the one requested: 7410 -
    // 30 = 7380 here, and 7995 - 30 = 7965 for the keyword lists.
    EXPECT_EQ(d["Picture3(68)"].height(), 7380);
    EXPECT_EQ(d["Picture3(67)"].height(), 7410 + 1310);
    EXPECT_EQ(d["Text15(12)"].height(), 7380);
    EXPECT_EQ(d["Line3(119)"].y2(), 7410 + 950);
    // The keyword lists asked for 8010 take 7995: their boxes 7965.
    EXPECT_EQ(d["List1(0)"].height(), 7995);
    EXPECT_EQ(d["Picture3(7)"].height(), 7965);
}

TEST(Disposition, NotesPanelInModeZeroAndOddWidths)
{
    Fenetre zero(0);
    // 10800 - 590 - 8330 puts the top at 1880, the same as in mode 1.
    EXPECT_EQ(zero.d["Picture3(67)"].top() + 8330, 10800 - 590);
    Fenetre impair(1, 19201);
    // Three quarters of 19201 is 14400.75 and the margin (19201 - 14400) / 2 is 2400.5; both lose
    // their fraction, so the odd twip changes nothing.
    EXPECT_EQ(impair.d["Picture3(67)"].width(), 14400);
    EXPECT_EQ(impair.d["Picture3(67)"].left(), 2400);
    // H under 1990: the panel keeps its design height (8775) and works from it.
    Fenetre bas(1, 19200, 1900);
    // The height asked for is 1900 - 1990 = -90, which the panel refuses. The sum then gives 7365,
    // and the panel's final height is 8705.
    EXPECT_EQ(bas.d["Picture3(68)"].height(), 8775 - 980 - 360 - 40 - 30);
    EXPECT_EQ(bas.d["Picture3(67)"].height(), 980 + 7365 + 360);
}

TEST(Disposition, FullHeightPagesOfTheWorkedCases)
{
    Disposition d;
    // The widths and heights set below are the inputs of this step. Picture3(6), for one, gets
    // 18000 - 220 = 17780, and the buttons share the 12000 of Text1: they stand 2030 apart from
    // 3960, and the last ends at 10050 + 1950 = 12000.
    disposition::Etapes e{d, 1, 19200, 10800, 15};
    d["Picture3(0)"].setWidth(18000);
    d["Picture3(0)"].setHeight(9000);
    d["Text1"].setLeft(240);
    d["Text1"].setWidth(12000);
    d["Onglet"].setWidth(9000);
    disposition::pagesediteur(e);
    verifier(d, {
                    {"Picture3(6)", L, 220},     {"Picture3(6)", Wd, 17780},  {"Textdoc1", Wd, 17680},
                    {"Textdoc1", Ht, 8660},      {"Picture3(61)", T, 8360},   {"Picture3(61)", L, 4570},
                    {"Line3(5)", X2, 8380},      {"docmodele(3)", Ht, 7280},  {"Text3", Wd, 13765},
                    {"Text3", Ht, 7860},         {"VscScroll(0)", L, 13570},  {"VscScroll(0)", Ht, 7665},
                    {"HscScroll(0)", T, 7665},   {"HscScroll(0)", Wd, 13570}, {"btoolbar17(3)", L, 15980},
                    {"btoolbar17(2)", L, 14140}, {"Line3(16)", X1, 14140},    {"Line3(16)", X2, 17750},
                    {"Picture3(15)", L, 240},    {"Picture3(15)", Wd, 12000}, {"btoolbar7(1)", L, 3960},
                    {"btoolbar7(2)", L, 5990},   {"btoolbar7(3)", L, 8020},   {"btoolbar7(7)", L, 8020},
                    {"btoolbar7(9)", L, 10050},  {"btoolbar7(9)", Wd, 1950},  {"btoolbar7(3)", T, 8580},
                    {"Line3(8)", X1, 3970},      {"Line3(8)", Y1, 8420},      {"Text15(3)", Ht, 8000},
                });
    // One twip more: the gap between the first and the second slot grows.
    d["Text1"].setWidth(12001);
    disposition::pagesediteur(e);
    // The spare twip isn't lost: the text box takes 12001 - 3960 = 8041, and the first gap grows
    // from 80 to 81.
    EXPECT_EQ(d["Text15(3)"].width(), 8041);
    EXPECT_EQ(d["btoolbar7(2)"].left() - (d["btoolbar7(1)"].left() + 1950), 81);
}

TEST(Disposition, DocumentationColumnMargin)
{
    // Pane width: the document's left edge, its right edge; its text wraps at 10300.
    for (auto [largeur, gauche, droite] :
         {std::tuple{16240.0, 4940.0, 16240.0}, {16241.0, 4940.0, 16240.0}, {0.0, -3180.0, 0.0}}) {
        Disposition d;
        disposition::Etapes e{d, 1, 19200, 10800, 15};
        // The pane starts at Text1's left edge, so 240 is added here to leave exactly the width
        // under test.
        d["Picture3(0)"].setWidth(largeur + 240);
        d["Text1"].setLeft(240);
        disposition::documentation(e, [](Disposition&) {});
        // The edges fit half the pane width, taken through divi, less 3180 on the left: 16240
        // gives 8120 - 3180 = 4940, and 0 gives -3180. 16241 also halves to 8120, so the odd twip
        // moves neither edge and the right one stays at 16240.
        EXPECT_EQ(d["Doc3"].left(), gauche) << largeur;
        EXPECT_EQ(d["Doc3"].left() + d["Doc3"].width(), droite) << largeur;
        EXPECT_EQ(d["Doc3"].margeDroite, 10300) << largeur;
    }
}
