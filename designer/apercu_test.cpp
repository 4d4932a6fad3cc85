// The preview of the designed window: its places, its frames, the window
// page's handlers, the pages of the sheet and the re-layout of the sheet
// elements when the page width changes.
#include "designer/apercu.h"
#include "designer/essaisconcepteur.h"
#include "designer/proprietes.h"
#include "designer/reglages.h"
#include "dialogs/fmsgbox.h"
#include "platform/forms/line.h"
#include "platform/forms/scrollbar.h"
#include "platform/ocx/updown.h"
#include "skin/images_habillage.h"
#include "tests/support/quand_visible.h"

using namespace essaisconcepteur;

namespace
{

TEST(Apercu, PlainWindowSides)
{
    // Blank and space-only cells give 500, but "abc" gives 0: only a cell with nothing in it falls
    // back to the default. A number followed by letters keeps its number.
    EXPECT_EQ(designer::coteplain(0, "", 0, 380, 15), 500);
    EXPECT_EQ(designer::coteplain(2, "  ", 0, 380, 15), 500);
    // The pair 412.5 and 413.5 tells rounding halves to even from rounding up: 412.5 goes down to
    // 412 and 413.5 goes up to 414. Rounding up would give 413 for the first.
    EXPECT_EQ(designer::coteplain(3, "412.5", 0, 380, 15), 412);
    EXPECT_EQ(designer::coteplain(3, "413.5abc", 0, 380, 15), 414);
    EXPECT_EQ(designer::coteplain(1, "abc", 0, 380, 15), 0);
    // Style 7 follows the main window: 19200 x 11520 twips inside.
    EXPECT_EQ(designer::coteplain(7, "300", 11520, 380, 15), 742);
    EXPECT_EQ(designer::coteplain(7, "", 19200, 200, 15), 1266);
    EXPECT_EQ(designer::divent(7.5, 2.5), 4); // 8 \ 2
    EXPECT_EQ(designer::divent(10, 0.4), 0);
}

TEST(Apercu, SurfaceAndMenuBarByStyle)
{
    struct Cas {
        int style;
        QRect surface;
        int menu;
    };
    // In a 500 x 500 window the surface is what the frame leaves. Style 2 keeps 8 pixels at the
    // left, right and bottom and 50 at the top, hence 484 x 442. Styles 5 and 6 are uneven: 2
    // pixels at the left and top, 3 at the right and bottom.
    for (const Cas& c :
         {Cas{0, {5, 49, 490, 446}, 24}, Cas{1, {4, 48, 492, 448}, 24}, Cas{2, {8, 50, 484, 442}, 22},
          Cas{3, {7, 49, 486, 444}, 26}, Cas{4, {4, 4, 492, 492}, -1}, Cas{5, {2, 2, 495, 495}, -1},
          Cas{6, {2, 2, 495, 495}, -1}, Cas{7, {0, 0, 500, 500}, -1}}) {
        EXPECT_EQ(designer::placesurface(c.style, 500, 500), c.surface) << c.style;
        // -1 stands for "no offset" here, so the table can hold a plain int for the styles where
        // hauteurmenu returns nothing.
        EXPECT_EQ(designer::hauteurmenu(c.style).value_or(-1), c.menu) << c.style;
    }
    EXPECT_FALSE(designer::placesurface(-1, 500, 500));
    EXPECT_FALSE(designer::placesurface(8, 500, 500));
}

TEST(Apercu, SheetAreas)
{
    // Plain: tabs with margins 0 put the sheet under a 25-pixel tab row.
    EXPECT_EQ(designer::placefeuilleplain(true, {0, 0, 0, 0}, 484, 442), QRect(2, 25, 480, 416));
    // Four different margins show up any swap in their order (right, left, top, bottom): x is 20,
    // y is 30, the width 484 - 20 - 10 = 454 and the height 442 - 30 - 40 = 372.
    EXPECT_EQ(designer::placefeuilleplain(false, {10, 20, 30, 40}, 484, 442), QRect(20, 30, 454, 372));
    // Themed: the four interface rows, with and without a bottom band.
    EXPECT_EQ(designer::placefeuillecool(2, 0, 1280, 984), QRect(257, 199, 1023, 780));
    // The bottom band takes the place of the usual 5-pixel gap and is not added to it: 984 - 199 -
    // 5 = 780 without a band, 984 - 199 - 50 = 735 with one of 50.
    EXPECT_EQ(designer::placefeuillecool(6, 50, 1280, 984), QRect(257, 199, 1023, 735));
    EXPECT_EQ(designer::placefeuillecool(4, 0, 1280, 984), QRect(0, 192, 1280, 787));
    EXPECT_EQ(designer::placefeuillecool(7, 0, 1280, 984), QRect(0, 116, 1051, 863));
    EXPECT_EQ(designer::placefeuillecool(1, 0, 1280, 984), QRect(0, 140, 1280, 839));
    EXPECT_FALSE(designer::placefeuillecool(8, 0, 1280, 984));
    EXPECT_FALSE(designer::placefeuillecool(-1, 0, 1280, 984));
    // Desk: cells "0" mean the whole desk above the bar, whatever the mode.
    EXPECT_EQ(designer::placefeuillebureau(0, {"0", " 0", "0 ", "0"}, 1280, 1024), QRect(0, 0, 1280, 984));
    EXPECT_EQ(designer::placefeuillebureau(0, {"10", "300", "20", "200"}, 1280, 1024),
              QRect(10, 20, 300, 200));
    // Mode 1 reads the second and fourth cells as distances from the right and from the bar, where
    // mode 0 takes them as the size itself: 1280 - 10 - 300 = 970 and 1024 - 40 - 20 - 200 = 764,
    // the 40 being the bar. Mode 2 ignores the cells.
    EXPECT_EQ(designer::placefeuillebureau(1, {"10", "300", "20", "200"}, 1280, 1024),
              QRect(10, 20, 970, 764));
    EXPECT_EQ(designer::placefeuillebureau(2, {"10", "300", "20", "200"}, 1280, 1024),
              QRect(0, 0, 1280, 984));
    EXPECT_FALSE(designer::placefeuillebureau(5, {"10", "300", "20", "200"}, 1280, 1024));
}

// Styles 0..3 show the run-time window's skin (its own test compares it
// with the attached frame): the frame around the background, the title in
// the caption band and nowhere else.
TEST(Apercu, PlainStylesShowTheSkinFrame)
{
    // The background number carries red in its low byte, so 0x102030 is red 0x30, green 0x20, blue
    // 0x10. qRgb takes red first, which is why the bytes look reversed.
    const unsigned fond = 0x102030;
    const QRgb couleurfond = qRgb(0x30, 0x20, 0x10);
    for (int style : {0, 1, 2, 3}) {
        SCOPED_TRACE(style);
        const QImage un = designer::dessinplain(style, 500, 300, fond, "Essai");
        const QImage autre = designer::dessinplain(style, 500, 300, fond, "Autre titre");
        ASSERT_EQ(un.size(), QSize(500, 300));
        const QSize gauche = skin::tailleImageHabillage(skin::imagesCadre(style).gauche);
        const QSize titre = skin::tailleImageHabillage(skin::imagesCadre(style).titre);
        EXPECT_EQ(un.pixel(250, 150), couleurfond); // the inner area is the window's
        EXPECT_NE(un.pixel(gauche.width() / 2, 150), couleurfond);
        // Two pictures differing only in their title are compared pixel by pixel: whatever changes
        // must be title text. The count must end above 0, otherwise a title that is never drawn
        // would pass.
        int changes = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 500; ++x)
                if (un.pixel(x, y) != autre.pixel(x, y)) {
                    ++changes;
                    EXPECT_LT(y, titre.height()) << x;
                }
        EXPECT_GT(changes, 0);
    }
}

// Puts the window page in a known state before each test: style 0, the listed options off, margins
// 0, a 500 x 500 window, one page and one tab. The expected rectangles in the tests below rest on
// these values.
class Fenetre : public Fixture
{
protected:
    Module1::FrmVexo& f = fenetre();
    designer::ReglagesFenetre r{f};

    void SetUp() override
    {
        Fixture::SetUp();
        f.onglets("Onglet3").setCurrentTab(0);
        // ggl stays at 1 while the controls are filled and goes back to 0 as the last step, so the
        // tests themselves run with it at 0. Keep new default settings between the two
        // assignments.
        f.ggl = 1;
        r.style().setListIndex(0);
        for (int n : {0, 1, 2, 3, 4, 6})
            r.option(n).setValue(0);
        for (int n : {4, 5, 6, 7})
            r.cellule(n).setText("0");
        r.cellule(0).setText("500");
        r.cellule(1).setText("500");
        r.cellule(8).setText("1");
        r.cellule(27).setText("1");
        r.listepages(0).setListIndex(0);
        f.ggl = 0;
    }
    // Types a value as the user would: the text first, then the Enter key (13) handed to the
    // cell's key handler, which reads the text already in place.
    void entrer(int cellule, const std::string& texte)
    {
        r.cellule(cellule).setText(texte);
        int touche = 13;
        d->Text4_KeyPress(cellule, touche);
    }
    // Positions are cut to whole pixels so that they compare directly with the QRect results of
    // the place functions.
    static QRect place(forms::Control& c)
    {
        return QRect(int(c.left()), int(c.top()), int(c.width()), int(c.height()));
    }
    ocx::UpDown& selpage() { return f.controle<ocx::UpDown>("Selpage"); }
};

TEST_F(Fenetre, BlankHeightBecomesFiveHundred)
{
    r.genre().setListIndex(0);
    entrer(0, "  ");
    EXPECT_EQ(r.cellule(0).text(), "500");
    EXPECT_EQ(place(d->VisuBase), QRect(0, 0, 500, 500));
}

TEST_F(Fenetre, StyleTwoWithTheMenuBar)
{
    r.genre().setListIndex(0);
    r.style().setListIndex(2);
    r.option(2).setValue(1);
    // The same rectangle as placesurface(2, 500, 500), here reached through the controls and the
    // redraw.
    EXPECT_EQ(place(d->Picture2), QRect(8, 50, 484, 442));
    EXPECT_TRUE(f.btoolbar17(30).Enabled());
    // Styles 5 and 6 take the menu bar off.
    r.style().setListIndex(5);
    EXPECT_EQ(r.option(2).value(), 0);
    EXPECT_FALSE(f.btoolbar17(30).Enabled());
}

TEST_F(Fenetre, SheetTabsWithMarginsZero)
{
    r.genre().setListIndex(0);
    r.style().setListIndex(2);
    r.option(0).setValue(1);
    r.option(4).setValue(1);
    // Visual is placed inside the 484 x 442 surface of style 2, while the tab control fills that
    // surface: the sheet leaves 25 pixels above it for the tab row, 2 at each side and 1 below.
    EXPECT_EQ(place(d->Visual), QRect(2, 25, 480, 416));
    EXPECT_EQ(place(d->KFeuille), QRect(0, 0, 484, 442));
    EXPECT_TRUE(d->KFeuille.visible());
    // More tabs: the new ones are numbered, the old ones keep their captions.
    d->KFeuille.setCurrentTab(0);
    d->KFeuille.setCaption("Accueil");
    // The page count has to go up before the tab count, since the tab count is held to it; the
    // entry of 9 at the end comes back as 5 for that reason.
    entrer(8, "5");
    entrer(27, "5");
    EXPECT_EQ(d->KFeuille.Tabs(), 5);
    d->KFeuille.setCurrentTab(4);
    EXPECT_EQ(d->KFeuille.Caption(), "5");
    d->KFeuille.setCurrentTab(0);
    EXPECT_EQ(d->KFeuille.Caption(), "Accueil");
    entrer(27, "9"); // held to the page count
    EXPECT_EQ(r.cellule(27).text(), "5");
}

TEST_F(Fenetre, PagesWalkedByTheSelectorAndTheList)
{
    r.genre().setListIndex(0);
    r.option(0).setValue(1);
    entrer(8, "3");
    // Pages lie side by side on Feuille, each as wide as Visual, which shows one at a time. Page n
    // is brought into view by moving Feuille to -(n - 1) * l, so page 2 stands at -l. The selector
    // counts from 1, the list from 0.
    const int l = int(d->Visual.width());
    EXPECT_EQ(d->largeurfixee, l);
    EXPECT_EQ(int(d->Feuille.width()), 3 * l);
    EXPECT_TRUE(selpage().visible());
    EXPECT_EQ(selpage().max(), 3);
    selpage().setValue(2);
    EXPECT_EQ(int(d->Feuille.left()), -l);
    EXPECT_EQ(r.listepages(0).listIndex(), 1);
    // Page 5 of 3: the list comes back to the last page.
    r.listepages(0).setListIndex(4);
    EXPECT_EQ(r.listepages(0).listIndex(), 2);
    EXPECT_EQ(selpage().value(), 3);
    EXPECT_EQ(int(d->Feuille.left()), -2 * l);
    EXPECT_EQ(selpage().tag(), "3");
    // A count of 0, a negative one or no number gives one page.
    for (const char* n : {"0", "-4", "abc"}) {
        entrer(8, n);
        EXPECT_EQ(r.cellule(8).text(), "1") << n;
        EXPECT_FALSE(selpage().visible()) << n;
        EXPECT_EQ(int(d->Feuille.left()), 0) << n;
    }
}

TEST_F(Fenetre, TextCellsRefuseTheBar)
{
    r.genre().setListIndex(0);
    entrer(3, "Essai");
    EXPECT_EQ(d->titre.caption(), "Essai");
    Module1::fmsgbox& boite = forms::instance<Module1::fmsgbox>();
    for (const char* texte : {"un|deux", "un\r\ndeux"}) {
        std::string vu;
        // The answer to the box is set up before the entry, because the entry is what brings the
        // box up. If no box appears, vu stays empty and the search for the bar fails.
        testenv::quandVisible(boite, [&] {
            vu = boite.lemes;
            boite.Bouton1.onClick.raise();
        });
        entrer(3, texte);
        // The second text holds a line break and no bar, yet the message still has one: the bar
        // comes from the message, not from the text refused.
        EXPECT_NE(vu.find('|'), std::string::npos) << texte;
        EXPECT_EQ(d->titre.caption(), "Essai") << texte;
    }
}

TEST_F(Fenetre, KindsPlaceTheirSheet)
{
    r.genre().setListIndex(2);
    for (int n : {20, 21, 22, 23})
        r.cellule(n).setText("0");
    // Entering one cell is enough to place the sheet from all four; with zeros it takes the whole
    // desk less the 40-pixel bar.
    entrer(20, "0");
    EXPECT_EQ(place(d->Visual), QRect(0, 0, int(d->Picture2.width()), int(d->Picture2.height()) - 40));
    EXPECT_TRUE(d->Visual.visible());
    r.genre().setListIndex(1);
    r.modele().setListIndex(2);
    r.option(6).setValue(1);
    const int W = int(d->Picture2.width()), H = int(d->Picture2.height());
    // Interface 2 of placefeuillecool, checked against the real surface size: 204 is the 199 above
    // the sheet plus the 5 below it.
    EXPECT_EQ(place(d->Visual), QRect(257, 199, W - 257, H - 204));
    r.option(6).setValue(0);
    EXPECT_FALSE(d->Visual.visible());
    // No designed window: the preview goes.
    r.genre().setListIndex(3);
    EXPECT_FALSE(f.Picture3(11).visible());
    EXPECT_TRUE(f.Picture3(18).visible());
}

// ---- The sheet elements kept within their pages.

int typede(std::string_view mot)
{
    for (int t = 0; t < designer::nbtypes; ++t)
        if (designer::typeelement(t)->motcle == mot)
            return t;
    return -1;
}

// When the page width changes, an element moves by that change times the number of pages before
// its own. With 50 pixels less, a label of page 5 moves left by 200 and one of page 1 stays.
TEST_F(Fenetre, ElementsKeepTheirPlaceWithinTheirPage)
{
    r.genre().setListIndex(0);
    r.option(0).setValue(1);
    entrer(8, "5");
    const int l = d->largeurfixee;
    ASSERT_GT(l, 100);
    const int label = typede("LABEL"), ligne = typede("LINE");
    struct Cas {
        std::string page;
        int decalage; // in page widths of the change
    };
    // Page texts that are zero, negative, blank or not a number count as the first page and give
    // no shift; "2.5" counts as page 2.
    const std::vector<Cas> cas = {{"2", 1},  {"5", 4}, {"1", 0}, {"0", 0},
                                  {"-3", 0}, {"-", 0}, {"", 0},  {"2.5", 1}};
    std::vector<int> index;
    for (const Cas& c : cas) {
        const int i = creer(label, 0);
        ASSERT_GT(i, 0);
        forms::Control* m = membre(label, 0, i);
        designer::Element e{*designer::typeelement(label), label, 0, i, m, d->elements};
        designer::ecriremeta(e, c.page + "|-|-|-|");
        // The labels all stand at the same place whatever their page text, so the different shifts
        // can only come from the page stored in the element's data.
        m->setLeft(float(l + 30));
        index.push_back(i);
    }
    const int li = creer(ligne, 0);
    auto* trait = dynamic_cast<forms::Line*>(membre(ligne, 0, li));
    ASSERT_NE(trait, nullptr);
    designer::Element e{*designer::typeelement(ligne), ligne, 0, li, trait, d->elements};
    designer::ecriremeta(e, "2");
    // A line has two ends instead of a left edge: both x values must move together to keep its
    // length, and the y values must not move.
    trait->setX1(float(l + 10));
    trait->setX2(float(l + 60));
    const float y1 = trait->y1(), y2 = trait->y2();

    entrer(4, "50"); // the right margin: the page is 50 narrower
    ASSERT_EQ(d->largeurfixee, l - 50);
    for (std::size_t k = 0; k < cas.size(); ++k)
        EXPECT_EQ(int(membre(label, 0, index[k])->left()), l + 30 - 50 * cas[k].decalage) << cas[k].page;
    EXPECT_EQ(int(trait->x1()), l + 10 - 50);
    EXPECT_EQ(int(trait->x2()), l + 60 - 50);
    EXPECT_EQ(trait->y1(), y1);
    EXPECT_EQ(trait->y2(), y2);
    // The same width again moves nothing.
    Module2::recalepages(l - 50);
    EXPECT_EQ(int(membre(label, 0, index[0])->left()), l - 20);
}

} // namespace

namespace
{

TEST_F(Fenetre, DeskChromeOnTheSurface)
{
    r.genre().setListIndex(2);
    designer::ITVexoDesk& v = d->VexoDesk;
    EXPECT_TRUE(v.visible());
    EXPECT_EQ(place(v), place(d->Picture2));
    auto& verticale = f.controle<forms::VScrollBar>("FlatScrollBar2");
    // The scroll bar is tried only when it is enabled. Its value moves the preview up by as many
    // pixels, and it goes back to 0 before the rest of the test.
    if (verticale.enabled()) {
        verticale.setValue(30);
        EXPECT_EQ(int(d->VisuBase.top()), -30);
        verticale.setValue(0);
    }
    // A fixed size makes the places below exact: the bar is the bottom 40 pixels (442 - 40 = 402),
    // Image20 starts 30 from the right edge, and Image22 fills the gap from 80 to 887.
    v.move(0, 0, 917, 442);
    EXPECT_EQ(place(v.Barsys1), QRect(0, 402, 917, 40));
    EXPECT_EQ(int(v.Image20.left()), 887);
    EXPECT_EQ(int(v.Image22.left()), 80);
    EXPECT_EQ(int(v.Image22.width()), 807);
    EXPECT_FALSE(v.Picture3.visible());
    // The panel is placed even while hidden, its lower edge resting on the top of the bar: 402 -
    // 160 = 242.
    EXPECT_EQ(place(v.Picture3), QRect(0, 402 - 160, 258, 160));
    // The start button shows the panel with its three entries, then hides it.
    v.Image18_Click();
    EXPECT_TRUE(v.Picture3.visible());
    EXPECT_EQ(v.Bbureau2.ListCount(), 3);
    // The entries are drawn: dark text on the list's light ground.
    const QImage liste = v.Bbureau2.imageSurface();
    int sombres = 0;
    for (int y = 0; y < liste.height(); ++y)
        for (int x = 0; x < liste.width(); ++x)
            sombres += QColor(liste.pixel(x, y)).lightness() < 100;
    EXPECT_GT(sombres, 50);
    v.Image18_Click();
    EXPECT_FALSE(v.Picture3.visible());
    // A panel higher than the space above the bar stands at the top.
    v.setHmenu(600);
    // A height of 600 above a bar at 402 would put the top at -198; it is held at 0. The negative
    // height that follows is ignored and 600 stays.
    EXPECT_EQ(int(v.Picture3.top()), 0);
    v.setHmenu(-5);
    EXPECT_EQ(int(v.Picture3.height()), 600);
    r.genre().setListIndex(0);
    EXPECT_FALSE(v.visible());
}

} // namespace
