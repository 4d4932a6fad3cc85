// The tab strip: switching by mouse and Ctrl+Tab, the hosting of the
// children of each tab, the refusal to remove a tab that holds controls,
// its hit rectangles, its bag and sampled pixels of both styles.
#include "controls/klbtab.h"
#include "controls/messages.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/form.h"
#include "platform/forms/optionbutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace controls;

namespace
{

// The strip is declared before the button and the two options because they take it as their
// container while the form is being constructed. Option1 is a control array with indices 0 and 1,
// which is why its members appear as "Option1(0)" and "Option1(1)" in the tab lists.
struct FenetreKlbTab : forms::Form {
    FenetreKlbTab() : Form("Fenetre") {}
    KLBTab onglets{*this, "KLBTab1"};
    forms::CommandButton bouton{onglets, "Command1"};
    forms::OptionButton option0{onglets, "Option1", 0};
    forms::OptionButton option1{onglets, "Option1", 1};
    void concevoir() override
    {
        // Sizes are in twips at 15 to the pixel, so the strip is 301 by 200 pixels and its last
        // column is x = 300.
        onglets.move(0, 0, 301 * 15, 200 * 15);
        bouton.move(120, 600, 1200, 375);
        option0.move(120, 1200, 1200, 300);
        option1.move(120, 1600, 1200, 300);
    }
};

// Loads a fresh form for each test and records what the strip raises: events go into one
// comma-separated journal, which shows their order as well, and message texts go into a list.
class KLBTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.load();
        t.onClick = [this] { journal += "Click,"; };
        t.onMouseDown = [this](int, int, float x, float y) {
            journal += "MouseDown " + std::to_string(int(x)) + " " + std::to_string(int(y)) + ",";
        };
        t.onKeyDown = [this](int& k, int m) {
            journal += "KeyDown " + std::to_string(k) + " " + std::to_string(m) + ",";
        };
        // The recorder is held in a function-wide static and captures this fixture, so TearDown
        // must take it out again, or a later message would call into a destroyed object.
        remplacerBoiteMessage([this](const std::string& texte, IconeMessage) { messages.push_back(texte); });
    }
    void TearDown() override
    {
        remplacerBoiteMessage(nullptr);
        f.unload();
    }
    // Sends a press and then a release at a point in the widget's pixels. As Qt reports it, the
    // left button is still down in the press event but no longer among the held buttons at the
    // release.
    void presser(int x, int y)
    {
        QWidget* w = t.widgetQt();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(x, y), QPointF(w->mapToGlobal(QPoint(x, y))), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    void touche(int cle, Qt::KeyboardModifiers m)
    {
        QKeyEvent e(QEvent::KeyPress, cle, m);
        QApplication::sendEvent(t.widgetQt(), &e);
    }
    // Reads the control's own picture, not the screen, so the result doesn't depend on what the
    // window system shows.
    gdi::Couleur pixel(int x, int y) { return gdi::depuisPixel(t.imageSurface().pixel(x, y)); }
    FenetreKlbTab f;
    KLBTab& t = f.onglets;
    std::string journal;
    std::vector<std::string> messages;
};

} // namespace

TEST_F(KLBTabTest, HitRectanglesAndSwitchingByMouse)
{
    // Left and right edges of the three tabs in pixels; between them lie gaps, such as 97 to 102,
    // that belong to no tab.
    const int attendus[3][2] = {{3, 96}, {103, 196}, {203, 297}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.onglet(i)->gauche, attendus[i][0]);
        EXPECT_EQ(t.onglet(i)->droite, attendus[i][1]);
        EXPECT_EQ(t.onglet(i)->bas, 24);
    }
    // The cases run in sequence, each starting from the tab the last one left. 98 falls in a gap
    // and (250, 100) lies below the strip's bottom edge of 24, so both keep the current tab; (297,
    // 24) is the very corner of tab 2 and still hits, while 299 is past it and changes nothing.
    // Hit or miss, MouseDown comes in twips (150 pixels give 2250) and Click follows.
    struct Cas {
        int x, y, onglet;
    } cas[] = {{150, 10, 1}, {98, 10, 1}, {50, 10, 0}, {250, 100, 0}, {297, 24, 2}, {299, 5, 2}};
    for (const Cas& c : cas) {
        journal.clear();
        presser(c.x, c.y);
        EXPECT_EQ(t.CurrentTab(), c.onglet) << c.x << "," << c.y;
        EXPECT_EQ(journal,
                  "MouseDown " + std::to_string(c.x * 15) + " " + std::to_string(c.y * 15) + ",Click,");
    }
}

TEST_F(KLBTabTest, CtrlTabWrapsRound)
{
    // Forward from tab 2 wraps to 0 and backward from 0 wraps to 2. Shift+Tab reaches Qt as
    // Key_Backtab, hence the separate key. The last two cases show that Tab without Ctrl, and Ctrl
    // with another key, leave the tab alone.
    struct Cas {
        int depart, cle;
        Qt::KeyboardModifiers m;
        int attendu;
    } cas[] = {
        {0, Qt::Key_Tab, Qt::ControlModifier, 1},
        {2, Qt::Key_Tab, Qt::ControlModifier, 0},
        {0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {1, Qt::Key_Tab, Qt::NoModifier, 1},
        {1, Qt::Key_Right, Qt::ControlModifier, 1},
    };
    for (const Cas& c : cas) {
        t.setCurrentTab(c.depart);
        // Cleared after the starting tab is set, so the journal holds only what the key raises.
        // KeyDown must come first in it, even for keys that switch nothing.
        journal.clear();
        touche(c.cle, c.m);
        EXPECT_EQ(t.CurrentTab(), c.attendu) << c.depart << " " << c.cle;
        EXPECT_EQ(journal.rfind("KeyDown ", 0), 0u) << journal;
    }
    // Values out of range are brought to the nearest tab rather than refused.
    t.setCurrentTab(-5);
    EXPECT_EQ(t.CurrentTab(), 0);
    t.setCurrentTab(7);
    EXPECT_EQ(t.CurrentTab(), 2);
}

TEST_F(KLBTabTest, ChildrenOfOtherTabsAreParkedOutOfSight)
{
    EXPECT_EQ(f.bouton.left(), 120);
    t.setCurrentTab(1);
    // Parking shifts a child left by a fixed distance, so its place can be had back by adding the
    // same distance. The tab being left notes the names of the children it parked.
    EXPECT_EQ(f.bouton.left(), 120 - KLBTab::DECALAGE);
    EXPECT_EQ(f.option1.left(), 120 - KLBTab::DECALAGE);
    EXPECT_FALSE(f.bouton.widgetQt()->geometry().intersects(t.widgetQt()->rect()));
    EXPECT_EQ(t.onglet(0)->controles, (std::vector<std::string>{"Command1", "Option1(0)", "Option1(1)"}));
    t.setCurrentTab(0);
    EXPECT_EQ(f.bouton.left(), 120);
    EXPECT_EQ(f.option1.left(), 120);
    // Tab 1 was left with no child showing on it, so it noted none.
    EXPECT_TRUE(t.onglet(1)->controles.empty());
    // A child parked by hand below -32000 twips is neither listed nor brought back.
    f.option1.setLeft(-32010);
    t.setCurrentTab(1);
    t.setCurrentTab(0);
    EXPECT_EQ(f.option1.left(), -32010);
    // Tab 0 is current again, yet its list still holds what was noted when it was last left.
    EXPECT_EQ(t.onglet(0)->controles, (std::vector<std::string>{"Command1", "Option1(0)"}));
}

TEST_F(KLBTabTest, RefusesToRemoveATabThatHoldsControls)
{
    // Going from 4 tabs to 2 would drop tabs 2 and 3. Tab 3 lists a control, so the whole change
    // is refused with one message and the count stays 4.
    SacProprietes sac;
    sac.ecrire("tabs", 4LL);
    sac.ecrire("currenttab", 9LL);
    sac.ecrire("tab(3).controlcount", 1LL);
    sac.ecrire("tab(3).control(0)", std::string("Command1"));
    t.ReadProperties(sac);
    EXPECT_EQ(t.CurrentTab(), 3); // brought into range
    t.setTabs(2);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Impossible de supprimer un Tab contenant des cont\xF4les"}));
    EXPECT_EQ(t.Tabs(), 4);

    // Reading a bag without control lists clears those read before, so the same reduction now goes
    // through, and the current tab falls from 3 to 1, the last one left.
    SacProprietes vide;
    vide.ecrire("tabs", 4LL);
    vide.ecrire("currenttab", 3LL);
    t.ReadProperties(vide);
    t.setTabs(2);
    EXPECT_EQ(t.Tabs(), 2);
    EXPECT_EQ(t.CurrentTab(), 1);
    t.setTabs(4);
    t.setCurrentTab(3);
    // The added tab at index 3 reads "KLBTab 4", whereas a blank caption at index 0 reads "KLBTab
    // 0".
    EXPECT_EQ(t.Caption(), "KLBTab 4");
    t.setCurrentTab(0);
    t.setCaption("");
    EXPECT_EQ(t.Caption(), "KLBTab 0");
}

TEST_F(KLBTabTest, SavingListsTheShownControlsOfTheCurrentTab)
{
    t.setCurrentTab(1);
    // Leaving tab 0 parked all three children; moving one back into view puts it on tab 1. Saving
    // therefore lists it there alone, while tab 0 keeps the three names it noted when left.
    f.option0.setLeft(240);
    SacProprietes sac;
    t.WriteProperties(sac);
    EXPECT_EQ(sac.lireEntier("Tab(1).ControlCount", 0), 1);
    EXPECT_EQ(sac.lireTexte("Tab(1).Control(0)", ""), "Option1(0)");
    EXPECT_EQ(sac.lireEntier("Tab(0).ControlCount", 0), 3);
    EXPECT_FALSE(sac.contient("TabCaption(0)"));
    EXPECT_TRUE(sac.contient("Font"));
}

TEST_F(KLBTabTest, SampledPixelsOfBothStyles)
{
    t.setTabHeight(19);
    t.setCurrentTab(1);
    // Tab 1 spans x 103 to 196 and tab 0 spans 3 to 96, so x = 108 and x = 8 sample the same spot
    // in a current and in another tab.
    EXPECT_EQ(pixel(108, 12), t.SelectedTabColor()); // the current tab's body
    EXPECT_EQ(pixel(8, 12), t.TabColor());
    EXPECT_EQ(pixel(8, 16), t.DarkColor3D());         // dark bottom row of another tab
    EXPECT_EQ(pixel(50, 0), t.DarkColor3D());         // top edge
    EXPECT_EQ(pixel(150, 100), t.SelectedTabColor()); // the page
    EXPECT_EQ(pixel(0, 100), t.DarkColor3D());
    EXPECT_EQ(pixel(300, 100), t.DarkColor3D());

    t.setstyle(1);
    t.setLenTab(60); // repaints
    EXPECT_EQ(t.onglet(0)->gauche, 3);
    EXPECT_EQ(t.onglet(0)->droite, 59);
    EXPECT_EQ(t.onglet(1)->droite, 60 + 62 - 1);
    EXPECT_EQ(pixel(3, 3), gdi::traduireCouleur(t.BackColor())); // cut corner of tab 0
}

// Under a repaint hold the strip keeps its picture through any number of
// changes, then paints once to the very picture an immediate repaint gives;
// a control ended during the hold is simply dropped.
TEST_F(KLBTabTest, HeldRepaintsPaintOnceAtTheEnd)
{
    const QImage avant = t.imageSurface();
    {
        ControleUtilisateur::PeintureDifferee attente;
        {
            // The end of the inner hold must not paint, since the outer one is still in force; the
            // comparison after it checks this.
            ControleUtilisateur::PeintureDifferee imbriquee;
            t.setTabColor(0x0000FF);
            t.setTabHeight(40);
        }
        EXPECT_EQ(t.imageSurface(), avant);
        // This control has a repaint waiting when it is deleted, so the end of the hold must not
        // reach for it.
        auto* ephemere = new KLBTab(f, "KLBTab2");
        ephemere->move(0, 0, 1500, 1500);
        ephemere->setTabColor(0x00FF00);
        delete ephemere;
        t.setCaption("Un");
        EXPECT_EQ(t.imageSurface(), avant);
    }
    const QImage differee = t.imageSurface();
    EXPECT_NE(differee, avant);
    // Paints at once, outside any hold, to give the picture that the held one must match.
    t.Refresh();
    EXPECT_EQ(t.imageSurface(), differee);
}

// MouseIcon is the pointer over the strip while MousePointer is 99, and
// comes back from the bag the same.
TEST_F(KLBTabTest, TheMouseIconIsThePointerOverTheStrip)
{
    QImage icone(16, 16, QImage::Format_ARGB32);
    icone.fill(Qt::red);
    // One odd pixel off the diagonal makes a mirrored or transposed icon fail the comparison.
    icone.setPixelColor(3, 4, Qt::blue);
    const auto pointeur = [](KLBTab& k) { return k.widgetQt()->cursor().pixmap().toImage(); };
    t.setMouseIcon(icone);
    EXPECT_TRUE(pointeur(t).isNull()) << "MousePointer 0: the framework's own pointer";
    t.setMousePointer(99);
    EXPECT_EQ(pointeur(t).convertToFormat(QImage::Format_ARGB32), icone);
    EXPECT_EQ(t.widgetQt()->cursor().shape(), Qt::BitmapCursor);
    SacProprietes sac;
    t.WriteProperties(sac);
    // A second form gives a strip that has never seen the icon, so both the icon and MousePointer
    // 99 must come from the bag.
    FenetreKlbTab g;
    g.load();
    g.onglets.ReadProperties(sac);
    EXPECT_EQ(g.onglets.MouseIcon(), icone);
    EXPECT_EQ(pointeur(g.onglets).convertToFormat(QImage::Format_ARGB32), icone);
    g.onglets.setMousePointer(11);
    EXPECT_EQ(g.onglets.widgetQt()->cursor().shape(), Qt::WaitCursor);
    g.unload();
}
