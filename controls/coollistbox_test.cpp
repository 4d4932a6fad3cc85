// The cool list: items, keyboard moves, selection by mouse, hover,
// auto-scroll while the button is held, the scroll bar, the in-place edit
// and the numbered errors of its item properties.
#include "controls/coollistbox.h"
#include "platform/forms/application.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

using namespace controls;

namespace
{

// The window under test, with one list. Giving the list *this ties it to the form, so it can only
// be reached as f.liste while the form lives.
struct FenetreCoolList : forms::Form {
    FenetreCoolList() : Form("Fenetre") {}
    CoolListBox liste{*this, "CoolListBox1"};
    void concevoir() override
    {
        // The scale is set before the move, so that 10, 10, 200, 104 are read as pixels.
        setScaleMode(forms::ScaleMode::Pixels);
        liste.move(10, 10, 200, 104);
    }
};

// Each test gets a freshly loaded form. The handlers append their names to journal in the order
// they run, so a test can compare the whole sequence as one string.
class CoolListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.load();
        // The automatic height is turned off first, so that the 20 set next stays and row numbers
        // can be worked out from y: y 45 is row 45 / 20 = 2.
        l.setItemHeightAuto(false);
        l.setitemHeight(20);
        l.move(10, 10, 200, 104); // 2-pixel border, 5 rows of 20
        l.onListIndexChange = [this] { journal += "ListIndexChange,"; };
        l.onClick = [this] { journal += "Click,"; };
        l.onMouseDown = [this](int, int, float, float) { journal += "MouseDown,"; };
        l.onMouseUp = [this](int, int, float, float) { journal += "MouseUp,"; };
        // ListIndex is read inside the handler, so the entry shows whether the move was already
        // made when KeyDown was raised.
        l.onKeyDown = [this](int& k, int) { journal += "KeyDown " + std::to_string(l.ListIndex()) + ","; };
    }
    // Unloading here happens while journal still exists; the handlers hold this and write to it.
    void TearDown() override { f.unload(); }
    void remplir(int n)
    {
        for (int i = 0; i < n; ++i)
            l.AddItem("Article " + std::to_string(i), 0, 0);
    }
    // Mouse on the list surface (inside the border).
    void souris(QEvent::Type type, int x, int y, Qt::MouseButtons tenus = Qt::NoButton)
    {
        QWidget* w = l.widgetQt();
        // The 2 added pixels skip the border: (50, 25) on the surface is sent as (52, 27) on the
        // widget.
        const QPoint p(x + 2, y + 2);
        QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tenus, Qt::NoModifier);
        // sendEvent runs the handlers before it returns, so the journal can be read on the next
        // line.
        QApplication::sendEvent(w, &e);
    }
    // The press carries the left button as held and the release carries none, as Qt reports them.
    void cliquer(int x, int y)
    {
        souris(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
        souris(QEvent::MouseButtonRelease, x, y);
    }
    void touche(int cle)
    {
        // Space needs its text as well as its code; the other keys used with this helper produce
        // no character.
        QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier,
                    cle == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QApplication::sendEvent(l.widgetQt(), &e);
    }
    // The error that ItemText returns is dropped, so this helper suits indexes known to exist. The
    // numbered errors are tested on ItemText itself.
    std::string texte(int i)
    {
        std::string t;
        l.ItemText(i, t);
        return t;
    }
    FenetreCoolList f;
    // Declared after f, because the reference binds to a member of f, and members are built in the
    // order of declaration.
    CoolListBox& l = f.liste;
    std::string journal;
};

// Types by text alone: the key code is 0, so the receiver must take the character from the event's
// text.
void taper(QWidget* w, const QString& texte)
{
    for (QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
    }
}

void cle(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // Escape and Return carry the control character that a real key press gives; other keys get an
    // empty text.
    const QString t = k == Qt::Key_Escape   ? QStringLiteral("\x1b")
                      : k == Qt::Key_Return ? QStringLiteral("\r")
                                            : QString();
    QKeyEvent appui(QEvent::KeyPress, k, m, t);
    QApplication::sendEvent(w, &appui);
}

} // namespace

TEST_F(CoolListTest, LayoutSnapsToWholeRowsAndShowsTheBarWhenNeeded)
{
    EXPECT_EQ(l.hauteurligne(), 20);
    EXPECT_EQ(l.nblignes(), 5);
    // The inside height is 104 - 4 = 100, which holds 100 / 32 = 3 whole rows, so the list shrinks
    // to 3 * 32 + 4 = 100.
    l.setitemHeight(32);
    l.move(10, 10, 200, 104);
    EXPECT_EQ(l.nblignes(), 3);
    EXPECT_EQ(l.pixels().height(), 3 * 32 + 4); // the border kept
    // Three items fill the three rows exactly and need no bar, so a row spans the inside width,
    // 200 - 4 = 196. The fourth item brings the bar, with a range of 4 - 3 = 1 and 13 pixels taken
    // from each row.
    remplir(3);
    EXPECT_FALSE(l.barreVisible());
    EXPECT_EQ(l.rectligne(0).right, 196);
    l.AddItem("quatre");
    EXPECT_TRUE(l.barreVisible());
    EXPECT_EQ(l.barreMax(), 1);
    EXPECT_EQ(l.barreLargeChange(), 3);
    EXPECT_EQ(l.rectligne(0).right, 196 - 13);
}

TEST_F(CoolListTest, KeyboardMoves)
{
    remplir(20);
    struct Cas {
        // A page is the 5 visible rows: from 13, PageDown gives 18; from 15 it would give 20 and
        // stops at 19, the last item. Left is there as a key that must not move anything.
        int depart, cle, attendu;
    } cas[] = {
        {0, Qt::Key_Down, 1},       {0, Qt::Key_Up, 0},         {19, Qt::Key_Down, 19},
        {0, Qt::Key_PageDown, 5},   {15, Qt::Key_PageDown, 19}, {14, Qt::Key_PageDown, 19},
        {13, Qt::Key_PageDown, 18}, {10, Qt::Key_PageUp, 5},    {5, Qt::Key_PageUp, 0},
        {7, Qt::Key_Home, 0},       {7, Qt::Key_End, 19},       {7, Qt::Key_Left, 7},
    };
    for (const Cas& c : cas) {
        l.setListIndex(c.depart);
        // Cleared after setListIndex, which may log a change of its own, so that only the key's
        // events remain.
        journal.clear();
        touche(c.cle);
        EXPECT_EQ(l.ListIndex(), c.attendu) << c.depart << " " << c.cle;
        // KeyDown comes after the move, once.
        EXPECT_NE(journal.find("KeyDown " + std::to_string(c.attendu) + ","), std::string::npos) << journal;
    }
    // The current item is kept in view.
    l.setListIndex(0);
    // With 5 rows, item 19 is in view as the last row when the top is 19 - 4 = 15.
    touche(Qt::Key_End);
    EXPECT_EQ(l.TopIndex(), 15);
    // No current item: only KeyDown.
    l.setListIndex(-1);
    journal.clear();
    touche(Qt::Key_Down);
    EXPECT_EQ(journal, "KeyDown -1,");
}

TEST_F(CoolListTest, SpaceTogglesInMultipleSelectionAndClicks)
{
    remplir(3);
    l.setListIndex(1);
    journal.clear();
    touche(Qt::Key_Space);
    // The one selected item is the current one, set by setListIndex(1).
    EXPECT_EQ(l.SelectedCount(), 1); // single selection: no flag changes
    EXPECT_NE(journal.find("Click,"), std::string::npos);
    // Changing the mode leaves item 1 selected, so the next Space takes the flag off.
    l.setSelectMode(1);
    touche(Qt::Key_Space);
    // Starts as true, so that an ItemSelected that wrote nothing would fail the check below.
    bool sel = true;
    l.ItemSelected(1, sel);
    EXPECT_FALSE(sel);
}

TEST_F(CoolListTest, MouseSelectionSingleAndMultiple)
{
    remplir(10);
    cliquer(50, 25); // row 1
    EXPECT_EQ(l.ListIndex(), 1);
    EXPECT_EQ(journal, "ListIndexChange,MouseDown,MouseUp,Click,");
    EXPECT_EQ(l.SelectedCount(), 1);
    // 65 / 20 = 3. In single selection the flag moves with the click, so the count stays at 1.
    cliquer(50, 65);
    EXPECT_EQ(l.ListIndex(), 3);
    EXPECT_EQ(l.SelectedCount(), 1);

    // Multiple selection: a drag from a selected item deselects the items it passes.
    l.setSelectMode(1);
    for (int i = 0; i < 5; ++i)
        l.setItemSelected(i, true);
    EXPECT_EQ(l.SelectedCount(), 5);
    // The press lands on row 0, which is selected, and sets the direction of the drag: rows 0 to 4
    // all lose their flag.
    souris(QEvent::MouseButtonPress, 50, 5, Qt::LeftButton);
    for (int y = 25; y <= 85; y += 20)
        souris(QEvent::MouseMove, 50, y, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, 50, 85);
    EXPECT_EQ(l.SelectedCount(), 0);
    // From an unselected one, it selects them.
    souris(QEvent::MouseButtonPress, 50, 5, Qt::LeftButton);
    // Steps of 20 match the row height, so each row passed gets a move of its own; rows 0, 1 and 2
    // end up selected.
    for (int y = 25; y <= 45; y += 20)
        souris(QEvent::MouseMove, 50, y, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, 50, 45);
    EXPECT_EQ(l.SelectedCount(), 3);
}

TEST_F(CoolListTest, PressBelowTheLastItemLeavesNoCurrentItem)
{
    remplir(2);
    l.setListIndex(0);
    journal.clear();
    // Two items end at y 40, so y 70 is an empty row. The index drops to -1 and no Click is
    // raised.
    cliquer(50, 70);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(journal, "ListIndexChange,MouseDown,MouseUp,");
}

TEST_F(CoolListTest, HoverSelectionFollowsThePointer)
{
    remplir(5);
    // With no button held and hover off, a move must leave the index alone.
    souris(QEvent::MouseMove, 50, 45);
    EXPECT_EQ(l.ListIndex(), -1);
    l.setHoverSelection(true);
    souris(QEvent::MouseMove, 50, 45);
    EXPECT_EQ(l.ListIndex(), 2);
    souris(QEvent::MouseMove, 50, 85);
    EXPECT_EQ(l.ListIndex(), 4);
}

TEST_F(CoolListTest, AutoScrollStepsWhileTheButtonIsHeldBeyondTheEdge)
{
    struct Cas {
        // The expected intervals shrink by 20 for each pixel away from the edge: 500 - 20 * (110 -
        // 101) = 320 below and 500 - 20 * 10 = 300 above, never under 40.
        int y, attendu;
    } bas[] = {{101, 500}, {110, 320}, {124, 40}, {130, 40}},
      haut[] = {{-1, 480}, {-10, 300}, {-23, 40}, {-40, 40}};
    for (const Cas& c : bas)
        EXPECT_EQ(CoolListBox::intervalleBas(c.y, 100), c.attendu) << c.y;
    for (const Cas& c : haut)
        EXPECT_EQ(CoolListBox::intervalleHaut(c.y), c.attendu) << c.y;

    remplir(20);
    // 85 / 20 = 4, the last visible row, so the first step of the scroll takes item 5.
    souris(QEvent::MouseButtonPress, 50, 85, Qt::LeftButton);
    EXPECT_EQ(l.ListIndex(), 4);
    // The release comes while the loop yields; the loop then ends.
    QTimer::singleShot(150, [this] { souris(QEvent::MouseButtonRelease, 50, 150); });
    // This call returns only when the scroll loop has ended, which is why the release had to be
    // queued on a timer beforehand.
    souris(QEvent::MouseMove, 50, 150, Qt::LeftButton);
    // The number of steps depends on timing, so only a lower bound is checked. The exact rule is
    // the next one: the current item stays on the last visible row.
    EXPECT_GE(l.ListIndex(), 5);
    EXPECT_EQ(l.TopIndex(), l.ListIndex() - 4);
    // At the edge itself no loop runs: the row below the last visible one
    // is taken as the pointer's row.
    souris(QEvent::MouseButtonPress, 50, 85, Qt::LeftButton);
    const int avant = l.ListIndex();
    // 100 / 20 = 5, one past the last visible row 4, hence one item further.
    souris(QEvent::MouseMove, 50, 100, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, 50, 100);
    EXPECT_EQ(l.ListIndex(), avant + 1);
}

TEST_F(CoolListTest, ItemMethods)
{
    remplir(3);
    l.setListIndex(1);
    journal.clear();
    // Inserting before the current item pushes it from 1 to 2, so the same item stays current
    // under a new index.
    l.InsertItem(0, "nouveau");
    EXPECT_EQ(l.ListIndex(), 2);
    EXPECT_EQ(journal, "ListIndexChange,");
    // An index equal to ListCount appends; one more than that is ignored and the count stays at 5.
    l.InsertItem(l.ListCount(), "fin");
    EXPECT_EQ(texte(4), "fin");
    l.InsertItem(l.ListCount() + 1, "rien");
    EXPECT_EQ(l.ListCount(), 5);
    // The text "0" and an icon of -1 mean "leave as it is", so only the selected icon changes. An
    // empty text, further down, is a real value and blanks the item.
    l.ModifyItem(2, "0", -1, 5);
    int icone = 0;
    l.ItemIconSelected(2, icone);
    EXPECT_EQ(icone, 5);
    EXPECT_EQ(texte(2), "Article 1");
    l.ModifyItem(2, "", -1, -1);
    EXPECT_EQ(texte(2), "");
    // Removing an earlier item moves the current index from 2 to 1; removing the current item
    // itself leaves -1.
    l.RemoveItem(0);
    EXPECT_EQ(l.ListIndex(), 1);
    l.RemoveItem(1);
    EXPECT_EQ(l.ListIndex(), -1);
    l.RemoveItem(7);
    EXPECT_EQ(l.ListCount(), 3);

    l.Clear();
    for (const char* t : {"Abc", "cab", "xyz"})
        l.AddItem(t);
    // Letter case is ignored. With auDebut false the match must lie past the first character: "ab"
    // skips "Abc" and finds "cab" at 1. A start of 3 in a list of 3, or of -1, finds nothing.
    struct Cas {
        const char* cherche;
        int debut;
        bool auDebut;
        int attendu;
    } cas[] = {{"ab", 0, true, 0}, {"ab", 0, false, 1}, {"AB", 1, true, -1}, {"", 0, true, 0},
               {"", 0, false, -1}, {"x", 3, true, -1},  {"x", -1, true, -1}};
    for (const Cas& c : cas)
        EXPECT_EQ(l.FindFirst(c.cherche, c.debut, c.auDebut), c.attendu) << c.cherche << c.debut;
}

TEST_F(CoolListTest, OrderByCharacterCodes)
{
    for (const char* t : {"b", "B", "a"})
        l.AddItem(t);
    l.setListIndex(1);
    l.order();
    // Codes put capitals first: B is 66, a is 97, b is 98. Sorting also drops the current item and
    // the selection.
    EXPECT_EQ(texte(0) + texte(1) + texte(2), "Bab");
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(l.SelectedCount(), 0);
    l.setOrderType(1);
    l.order();
    EXPECT_EQ(texte(0) + texte(1) + texte(2), "baB");
}

TEST_F(CoolListTest, NumberedErrors)
{
    std::string t;
    EXPECT_EQ(l.ItemText(0, t).numero, 381); // empty list
    remplir(3);
    EXPECT_EQ(l.ItemText(3, t).numero, 381);
    // A negative index has its own number, 9, while one past the end gives 381.
    EXPECT_EQ(l.ItemText(-1, t).numero, 9);
    EXPECT_EQ(l.setItemIcon(5, 1).numero, 381);
    EXPECT_EQ(l.setTopIndex(0).numero, 380); // fewer items than rows
    // Eight items in 5 rows allow a top of 8 - 5 = 3 at most; 4 is refused and the top stays at 3.
    remplir(5);
    journal.clear();
    int tops = 0;
    l.onTopIndexChange = [&] { ++tops; };
    EXPECT_TRUE(l.setTopIndex(3).ok());
    EXPECT_EQ(l.setTopIndex(4).numero, 380);
    EXPECT_EQ(l.TopIndex(), 3);
    EXPECT_GE(tops, 1);
    // ListIndex out of range: no error, no current item.
    l.setListIndex(99);
    EXPECT_EQ(l.ListIndex(), -1);
}

TEST_F(CoolListTest, InPlaceEditEnterStoresEscapeDrops)
{
    f.show();
    remplir(3);
    l.StartEdit();
    EXPECT_FALSE(l.editionOuverte()); // no current item
    l.setListIndex(1);
    l.StartEdit();
    ASSERT_TRUE(l.editionOuverte());
    // Taken once and used for every later edit, so the list must keep the same box widget between
    // edits.
    QWidget* boite = l.boiteEdition().widgetQt();
    taper(boite, "neuf");
    cle(boite, Qt::Key_Escape);
    EXPECT_FALSE(l.editionOuverte());
    EXPECT_EQ(texte(1), "Article 1");

    // Typing replaces the old text: the stored result is "neuf" and not "Article 1neuf".
    l.StartEdit();
    taper(boite, "neuf");
    cle(boite, Qt::Key_Return);
    EXPECT_FALSE(l.editionOuverte());
    EXPECT_EQ(texte(1), "neuf");

    // A ListIndex change closes the box without storing.
    l.StartEdit();
    taper(boite, "perdu");
    l.setListIndex(2);
    EXPECT_FALSE(l.editionOuverte());
    EXPECT_EQ(texte(1), "neuf");

    // Single-line mode: Ctrl+Enter stores too.
    l.setWordWrap(false);
    l.StartEdit();
    taper(boite, "ligne");
    // The item stored is 2, because the index was moved there just before.
    cle(boite, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(texte(2), "ligne");
}

TEST_F(CoolListTest, BagOfANewListAndItemHeightRule)
{
    SacProprietes sac;
    // With the automatic height, an absent, unreadable or too small itemheight falls back to the
    // line height. The valid 40 comes last, so no earlier case can inherit it.
    l.setItemHeightAuto(true);
    l.WriteProperties(sac);
    EXPECT_FALSE(sac.contient("BackNormal"));
    EXPECT_FALSE(sac.contient("Focus"));
    struct Cas {
        std::optional<SacProprietes::Valeur> valeur;
        bool ligne; // the line height is expected
    } cas[] = {{std::nullopt, true},
               {SacProprietes::Valeur(std::string("abc")), true},
               {SacProprietes::Valeur(2LL), true},
               {SacProprietes::Valeur(std::string("40")), false}};
    for (const Cas& c : cas) {
        SacProprietes lu;
        if (c.valeur)
            lu.ecrire("itemheight", *c.valeur);
        l.ReadProperties(lu);
        // The line height depends on the font, so it is only required to be below 40.
        if (c.ligne)
            EXPECT_LT(l.itemHeight(), 40);
        else
            EXPECT_EQ(l.itemHeight(), 40);
    }
}

// A quick second press is a double click only on the row pressed first of
// a list left as it was; on a list refilled by the first click (a page
// turned, the way back to the folders) or on another row it is a click of
// its own.
TEST_F(CoolListTest, AQuickPressAfterTheListChangedIsAClickNotADoubleClick)
{
    const struct {
        const char* cas;
        bool refaire;
        int y2;
        const char* attendu;
    } cas[] = {
        {"the same row of the same list", false, 25, "MouseDown,MouseUp,Click,DblClick,MouseUp,"},
        {"the list refilled by the first click", true, 25,
         "MouseDown,MouseUp,Click,MouseDown,MouseUp,Click,"},
        {"another row", false, 65, "MouseDown,MouseUp,Click,MouseDown,MouseUp,Click,"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        l.Clear();
        remplir(5);
        l.onListIndexChange = nullptr;
        l.onDblClick = [this] { journal += "DblClick,"; };
        // A copy for this case, which exchange sets to false, so the list is refilled by the first
        // click and not again by the second.
        bool refaire = c.refaire;
        l.onClick = [&] {
            journal += "Click,";
            if (std::exchange(refaire, false)) {
                l.Clear();
                remplir(5);
            }
        };
        journal.clear();
        cliquer(50, 25);
        // Qt sends a quick second press as a double click event, whatever the row; telling the
        // cases apart is the list's work. 65 / 20 = 3 is another row than 25 / 20 = 1.
        souris(QEvent::MouseButtonDblClick, 50, c.y2, Qt::LeftButton);
        souris(QEvent::MouseButtonRelease, 50, c.y2);
        EXPECT_EQ(journal, c.attendu);
    }
}

// A list loaded at run time goes while its button is held beyond its edge:
// a timer's handler unloads it (or its form) and lets the events through,
// which frees it. The scroll ends there, and no MouseMove follows.
TEST(CoolListMembre, TheScrollWhileTheButtonIsHeldEndsWithTheList)
{
    struct Fenetre : forms::Form {
        Fenetre() : Form("FenetreListes") {}
        forms::ControlArray<CoolListBox> listes{*this, "CoolListBox1"};
        void concevoir() override
        {
            setScaleMode(forms::ScaleMode::Pixels);
            listes[0].move(10, 10, 200, 104);
        }
    };
    const struct {
        const char* cas;
        int y; // beyond the bottom edge, beyond the top one
        bool formepart;
    } cas[] = {
        {"below, the member unloaded", 150, false},
        {"above, the member unloaded", -30, false},
        {"below, the form unloaded", 150, true},
        {"above, the form unloaded", -30, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // A new form for each case, since the case destroys a member or unloads the form.
        Fenetre f;
        f.show();
        ASSERT_TRUE(f.listes.load(1));
        CoolListBox* l = f.listes.get(1);
        l->setVisible(true);
        for (int i = 0; i < 20; ++i)
            l->AddItem("Article " + std::to_string(i), 0, 0);
        // Item 10 of 20 leaves room to scroll both ways, so the loop cannot end for lack of items.
        l->setListIndex(10);
        bool bouge = false;
        l->onMouseMove = [&](int, int, float, float) { bouge = true; };
        // The weak pointer tells whether the list still lives without touching l, which dangles
        // once the list is freed.
        const std::weak_ptr<const bool> vie = l->jetonVie();
        const QPointer<QWidget> w = l->widgetQt();
        ASSERT_TRUE(w);
        const auto souris = [&](QEvent::Type type, int y, Qt::MouseButtons tenus) {
            const QPoint p(52, y + 2);
            QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tenus, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        souris(QEvent::MouseButtonPress, 45, Qt::LeftButton);
        // Fires at the first moment the scroll loop lets events through, inside the MouseMove sent
        // below, so the locals captured by reference are still there.
        QTimer::singleShot(0, [&] {
            if (c.formepart)
                f.unload();
            else
                f.listes.unload(1);
            forms::doEvents();
        });
        // From here on l must not be used; the checks read only the token, the flag and the form's
        // array.
        souris(QEvent::MouseMove, c.y, Qt::LeftButton);
        EXPECT_TRUE(vie.expired());
        EXPECT_FALSE(bouge);
        EXPECT_FALSE(f.listes.exists(1));
    }
}
