// The tool-box bar: its store through the object model (one table of the
// edge cases), layout, the scroll animation, the colour routines, mouse,
// keys and dragging items with real mouse events.
#include "controls/toolboxbar.h"

#include "platform/forms/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>

using namespace controls;

namespace
{

// A form holding one control of 200 by 300 pixels; the layout tests rely on these two sizes.
struct FenetreToolBoxBar : forms::Form {
    FenetreToolBoxBar() : Form("FenetreTbb") {}
    ToolBoxBarCtl tbb{*this, "ToolBoxBar1"};
    void concevoir() override
    {
        // Set before the move, so that 200 and 300 are taken as pixels.
        setScaleMode(forms::ScaleMode::Pixels);
        tbb.move(0, 0, 200, 300);
    }
};

// Adds no separator, so the results of several calls run together: two refusals with number 13
// read "err13err13".
std::string texte(const Statut& e)
{
    return e.ok() ? "ok" : "err" + std::to_string(e.numero);
}

// The bars in order, the open one in brackets, hidden ones with a "-".
std::string barres(ToolBoxBarCtl& c)
{
    std::string s;
    const auto& liste = c.BarList();
    for (size_t i = 0; i < liste.size(); ++i) {
        if (!s.empty())
            s += ",";
        std::string k = liste[i].Key + (liste[i].Visible ? "" : "-");
        // SelectedBarIndex counts from 1 and is 0 when no bar is open, in which case no bar gets
        // brackets. An open hidden bar would show as "[B-]".
        s += int(i + 1) == c.SelectedBarIndex() ? "[" + k + "]" : k;
    }
    return s;
}

// The items of bar p in order, selected ones in brackets.
std::string items(ToolBoxBarCtl& c, int p)
{
    std::string s;
    for (const tToolItem& it : c.BarList()[size_t(p - 1)].Items) {
        if (!s.empty())
            s += ",";
        // An empty caption adds nothing but its comma: three items without captions, the first
        // selected, read "[],,".
        s += it.Selected ? "[" + it.Caption + "]" : it.Caption;
    }
    return s;
}

// The key doubles as the caption. The result is dereferenced unchecked, so use this just where the
// addition must succeed; a refused key has no value to give.
cToolBoxBar ajouterBarre(cToolBoxBarCollection& b, const std::string& cle)
{
    return *b.Add(cle, {}, cle).valeur;
}

// Like ajouterBarre, this needs a call that succeeds: Items() of a removed bar holds no value.
cToolItemCollection elements(const cToolBoxBar& b)
{
    return *b.Items().valeur;
}

// Loads a new form around each test. c must stay declared after f, since it is bound to a member
// of f; it remains good when a test unloads and reloads the form.
class ToolBoxBarTest : public ::testing::Test
{
protected:
    void SetUp() override { f.load(); }
    void TearDown() override { f.unload(); }
    QWidget* w() { return c.widgetQt(); }
    // Sends the event synchronously, so the caller can check the result on the next line. p is in
    // widget coordinates.
    void souris(QEvent::Type type, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        // The buttons held after the event, in the Qt manner: none after a release, the left one
        // during a move. Without the left button in a move, the control would not start a drag.
        const Qt::MouseButtons tenus = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                       : type == QEvent::MouseMove        ? Qt::MouseButtons(Qt::LeftButton)
                                                                          : Qt::MouseButtons(b);
        // A move has no button of its own, so NoButton is passed as the button that caused it.
        QMouseEvent e(type, QPointF(p), QPointF(w()->mapToGlobal(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : b, tenus, Qt::NoModifier);
        QApplication::sendEvent(w(), &e);
    }
    void clic(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        souris(QEvent::MouseButtonPress, p, b);
        souris(QEvent::MouseButtonRelease, p, b);
    }
    // The event carries no text, so it reaches KeyDown and the navigation but raises no KeyPress.
    // No release follows.
    void touche(int cle)
    {
        QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier);
        QApplication::sendEvent(w(), &e);
    }
    static QPoint centre(const gdi::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    // Item rectangles are stored unscrolled, so the offset is added to find where the item is on
    // screen, as the control does in its own hit tests. p and q count from 1.
    QPoint centreItem(int p, int q)
    {
        const tToolBoxBar& b = c.BarList()[size_t(p - 1)];
        const gdi::Rect& r = b.Items[size_t(q - 1)].ItemRect;
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2 + b.ScrollOffset};
    }
    FenetreToolBoxBar f;
    ToolBoxBarCtl& c = f.tbb;
};

} // namespace

TEST_F(ToolBoxBarTest, StoreEdgeCases)
{
    // Each case builds its own content and returns what it saw as one string, so a whole sequence
    // of steps is checked by a single comparison.
    struct Cas {
        const char* nom;
        std::function<std::string(ToolBoxBarCtl&, cToolBoxBarCollection&)> faire;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {"empty control",
         [](auto&, auto& b) { return std::to_string(b.Count()) + (b.item(1.0).ok() ? "" : "|err"); },
         "0|err"},
        {"first bar and first item selected",
         [](auto& c, auto& b) {
             // The first bar added opens by itself and the first item added becomes selected; the
             // second of each leaves that choice alone.
             auto a = ajouterBarre(b, "A");
             ajouterBarre(b, "B");
             elements(a).Add("i1", {}, "un");
             elements(a).Add("i2", {}, "deux");
             return barres(c) + "|" + items(c, 1) + "|" + std::to_string(a.Index().valeur);
         },
         "[A],B|[un],deux|1"},
        {"removing the only bar; the next id goes on",
         [](auto& c, auto& b) {
             ajouterBarre(b, "A");
             b.Remove(std::string("A"));
             // No bar is left, so barres gives an empty text and the index is 0. B then gets
             // identifier 2: the 1 of the removed bar is not given out again.
             std::string s = barres(c) + "|" + std::to_string(c.SelectedBarIndex());
             ajouterBarre(b, "B");
             return s + "|" + barres(c) + "|" + std::to_string(c.BarList()[0].Id);
         },
         "|0|[B]|2"},
        {"removing a bar before the open one keeps it open",
         [](auto& c, auto& b) {
             for (auto k : {"A", "B", "C", "D"})
                 ajouterBarre(b, k);
             // C is open at position 3. Once A is gone C stands at 2, so the index has to follow
             // it; an index left at 3 would show D as open.
             b.item(3.0).valeur->setSelected(true);
             b.Remove(std::string("A"));
             return barres(c);
         },
         "B,[C],D"},
        {"removing the open last bar opens the one before",
         [](auto& c, auto& b) {
             for (auto k : {"A", "B", "C"})
                 ajouterBarre(b, k);
             // The open bar is the last one, so its removal leaves nothing at position 3 and the
             // choice falls back to B at 2.
             b.item(3.0).valeur->setSelected(true);
             b.Remove(std::string("C"));
             return barres(c);
         },
         "A,[B]"},
        {"keys that read as numbers",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A");
             // A look-up reads numeric text as a position, so keys such as "12", "1e3" and " 7 "
             // are refused, for bars and items alike. A number and an absent key are refused for a
             // bar as well.
             return texte(b.Add(std::string("12")).erreur) + texte(b.Add(std::string("1e3")).erreur) +
                    texte(b.Add(5.0).erreur) + texte(b.Add({}).erreur) +
                    texte(elements(a).Add(std::string("12")).erreur) +
                    texte(elements(a).Add(std::string(" 7 ")).erreur);
         },
         "err13err13err13err13err13err13"},
        {"a numeric text looks up a position",
         [](auto&, auto& b) {
             for (auto k : {"A", "B", "C"})
                 ajouterBarre(b, k);
             // "2" finds the second bar, B, though no key has that text. "12" lies past the three
             // bars and 0 before them, and both fail; 0.4 is checked just for giving no bar.
             return b.item(std::string("2")).valeur->Key().valeur + texte(b.item(std::string("12")).erreur) +
                    texte(b.item(0.0).erreur) + (b.item(0.4).valeur ? "" : "|none");
         },
         "Berr9err9|none"},
        {"keys keep their letter case",
         [](auto&, auto& b) {
             ajouterBarre(b, "Tool");
             // "tool" can stand beside "Tool", and looking up "TOOL" finds neither of them.
             return texte(b.Add(std::string("tool")).erreur) + texte(b.item(std::string("TOOL")).erreur);
         },
         "okerr9"},
        {"keys in use",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A");
             auto z = ajouterBarre(b, "Z");
             // The refused bar is not added: the count stays 2.
             std::string s = texte(b.Add(std::string("A")).erreur) + std::to_string(b.Count());
             // An item may use the key of a bar, since bars and items keep separate keys. Items
             // share theirs across bars, so the same key is refused in Z, whose count stays 0.
             s += texte(elements(a).Add(std::string("A")).erreur);
             s += texte(elements(z).Add(std::string("A")).erreur);
             return s + std::to_string(elements(z).Count().valeur);
         },
         "err4572okerr4570"},
        {"item keys freed by each kind of removal",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A");
             auto z = ajouterBarre(b, "Z");
             for (auto k : {"k1", "k2"})
                 elements(a).Add(std::string(k));
             elements(z).Add(std::string("k3"));
             std::string s;
             // Tries to add an item with key k and notes the outcome; a success also takes the
             // key, which the later tries depend on.
             auto essai = [&](cToolBoxBar barre, const char* k) {
                 s += texte(elements(barre).Add(std::string(k)).erreur) + " ";
             };
             // Removing k1 frees it for Z, while k2 is still held in A. Removing the bar A frees
             // k2, but k1 now belongs to Z. Emptying all the bars frees the three keys for N.
             elements(a).Remove(std::string("k1"));
             essai(z, "k1");
             essai(z, "k2");
             b.Remove(std::string("A"));
             essai(z, "k2");
             essai(z, "k1");
             viderbarres(b);
             auto n = ajouterBarre(b, "N");
             for (auto k : {"k1", "k2", "k3"})
                 essai(n, k);
             return s + items(c, 1);
         },
         "ok err457 ok err457 ok ok ok [],,"},
        {"insertion into a sorted bar",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A");
             auto e = elements(a);
             e.Add(std::string("k1"), {}, "b");
             e.Add(std::string("k2"), {}, "D");
             // From here on additions find their own place, whatever the case of the letters. "c"
             // goes between "b" and "D", "B" goes before its equal "b", and the empty caption goes
             // to the end. The selection stays with "b".
             a.setSorted(true);
             e.Add(std::string("k3"), {}, "c");
             e.Add(std::string("k4"), {}, "B");
             e.Add(std::string("k5"), {}, "e");
             e.Add(std::string("k6"), {}, "");
             return items(c, 1);
         },
         "B,[b],c,D,e,"},
        {"KeyBefore in a sorted bar clears Sorted",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A");
             auto e = elements(a);
             e.Add(std::string("k1"), {}, "a");
             e.Add(std::string("k2"), {}, "c");
             a.setSorted(true);
             // An explicit place wins over the order: "z" lands before "a" as asked, and the bar
             // stops being sorted instead of keeping a false claim.
             e.Add(std::string("k3"), std::string("k1"), "z");
             return items(c, 1) + (a.Sorted().valeur ? "|sorted" : "|unsorted");
         },
         "z,[a],c|unsorted"},
        {"sorting two items",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A"), d = ajouterBarre(b, "D");
             elements(a).Add(std::string("k1"), {}, "b");
             elements(a).Add(std::string("k2"), {}, "A");
             elements(d).Add(std::string("k3"), {}, "a");
             elements(d).Add(std::string("k4"), {}, "A");
             // "b" and "A" change places and the selection goes along with "b". In the other bar
             // "a" and "A" are equal apart from case, so they keep their order.
             a.setSorted(true);
             d.setSorted(true);
             return items(c, 1) + "|" + items(c, 2);
         },
         "A,[b]|[a],A"},
        {"moving the ends changes nothing",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A");
             auto z = ajouterBarre(b, "Z");
             // The first bar has nothing before it and the last nothing after it. The moves
             // neither wrap round nor disturb the selection, and the same is checked for items.
             a.MovePrevious();
             z.MoveNext();
             auto e = elements(a);
             auto premier = *e.Add(std::string("k1"), {}, "x").valeur;
             auto dernier = *e.Add(std::string("k2"), {}, "y").valeur;
             premier.MovePrevious();
             dernier.MoveNext();
             return barres(c) + "|" + items(c, 1);
         },
         "[A],Z|[x],y"},
        {"moving an item swaps it with its neighbour",
         [](auto& c, auto& b) {
             auto e = elements(ajouterBarre(b, "A"));
             auto x = *e.Add(std::string("k1"), {}, "x").valeur;
             e.Add(std::string("k2"), {}, "y");
             // The object x still stands for the same item after the swap: its Index is now 2, and
             // the selection has moved with it.
             x.MoveNext();
             return items(c, 1) + "|" + std::to_string(x.Index().valeur);
         },
         "y,[x]|2"},
        {"moving a bar jumps over hidden bars",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A");
             ajouterBarre(b, "B").setVisible(false);
             ajouterBarre(b, "C");
             // With true the hidden B is passed over and C comes back; with false it is B.
             std::string s = (*a.NextBar(true).valeur).Key().valeur + (*a.NextBar(false).valeur).Key().valeur;
             // A changes places with C, the next visible bar, while the hidden B keeps position 2.
             // A stays open at its new position 3.
             a.MoveNext();
             return s + "|" + barres(c);
         },
         "CB|C,B-,[A]"},
        {"hiding the open bar",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A"), x = ajouterBarre(b, "B"), y = ajouterBarre(b, "C");
             // Hiding the open B opens C, the next visible bar. Hiding C, with nothing visible
             // after it, goes back to A. Hiding A leaves no bar open, and SelectedBar is empty.
             x.setSelected(true);
             x.setVisible(false);
             std::string s = barres(c);
             y.setVisible(false);
             s += "|" + barres(c);
             a.setVisible(false);
             return s + "|" + barres(c) + "|" + (c.SelectedBar() ? "bar" : "none");
         },
         "A,B-,[C]|[A],B-,C-|A-,B-,C-|none"},
        {"selecting false does nothing; the open bar does not slide again",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A"), x = ajouterBarre(b, "B");
             auto e = elements(x);
             e.Add(std::string("k1"), {}, "p");
             auto q = *e.Add(std::string("k2"), {}, "q").valeur;
             // Passing false does not close or deselect: A stays open and p stays selected in B.
             a.setSelected(false);
             q.setSelected(false);
             // The count of animation frames is taken just before A, already open, is selected
             // again; an equal count afterwards shows that no slide ran.
             const int images = c.imagesAnimees();
             a.setSelected(true);
             return barres(c) + "|" + items(c, 2) + "|" + (c.imagesAnimees() == images ? "still" : "slid");
         },
         "[A],B|[p],q|still"},
        {"removing the selected item leaves none",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A");
             elements(a).Add(std::string("k1"), {}, "p");
             elements(a).Add(std::string("k2"), {}, "q");
             // The number 1.0 is a position. It takes away the selected p, and q does not inherit
             // the selection.
             elements(a).Remove(1.0);
             return items(c, 1) + "|" + (a.SelectedItem().valeur ? "some" : "none");
         },
         "q|none"},
        {"objects of a removed bar",
         [](auto& c, auto& b) {
             auto a = ajouterBarre(b, "A");
             auto z = ajouterBarre(b, "Z");
             auto it = *elements(a).Add(std::string("k1"), {}, "p").valeur;
             b.Remove(std::string("A"));
             // Objects outlive the bar they stand for. Their properties then fail with 9 and
             // Items() has no value, yet the control can still be reached through OwnerControl. Z
             // has moved up from position 2 to 1.
             return texte(a.Caption().erreur) + texte(a.Index().erreur) + texte(a.Selected().erreur) +
                    (a.Items().valeur ? "|items" : "|none") +
                    (a.OwnerControl().valeur == &c ? "|owner" : "|?") + "|" + texte(it.Caption().erreur) +
                    texte(it.OwnerBar().erreur) + "|" + std::to_string(z.Index().valeur);
         },
         "err9err9err9|none|owner|err9err9|1"},
    };
    for (const Cas& k : cas) {
        // A fresh load for each case keeps them independent and starts the bar identifiers at 1
        // again, which the case expecting identifier 2 needs. b is fetched after the load for the
        // same reason.
        f.unload();
        f.load();
        cToolBoxBarCollection b = c.Bars();
        EXPECT_EQ(k.faire(c, b), k.attendu) << k.nom;
    }
}

TEST_F(ToolBoxBarTest, ObjectsAfterUnloadAnswerEmptyOrFail)
{
    cToolBoxBarCollection b = c.Bars();
    cToolBoxBar a = *b.Add(std::string("A"), {}, "First").valeur;
    EXPECT_TRUE(a.Selected().valeur);
    EXPECT_EQ(b.Count(), 1);
    // TearDown unloads the form once more, so a second unload has to be harmless.
    f.unload();
    EXPECT_EQ(b.Count(), 0);
    EXPECT_FALSE(b.Add(std::string("B")).valeur.has_value());
    EXPECT_EQ(a.Caption().erreur.numero, 9);
    EXPECT_NE(a.Caption().erreur.source.find(".ToolBoxBarCtl"), std::string::npos);
    // Unlike after the removal of a single bar, the control itself is now out of reach, so
    // OwnerControl fails too.
    EXPECT_EQ(a.OwnerControl().erreur.numero, 9);
}

TEST_F(ToolBoxBarTest, LayoutOfHeadersButtonsAndItemArea)
{
    cToolBoxBarCollection b = c.Bars();
    ajouterBarre(b, "A");
    // The bar height is read from the control, and every expected rectangle is worked out from it.
    const int W = 200, H = 300, BH = c.BarHeight();
    const tToolBoxBar& a = c.BarList()[0];
    // The header stops one bar height short of the right edge, leaving a square for the up button.
    // The down button has the same size in the bottom corner, and the item area lies between the
    // two rows: with a height of 20 it runs from 20 to 280.
    EXPECT_EQ(a.HeaderRect.versQRect(), QRect(0, 0, W - BH, BH));
    EXPECT_EQ(a.UpButtonRect.versQRect(), QRect(W - BH, 0, BH, BH));
    EXPECT_EQ(a.DownButtonRect.versQRect(), QRect(W - BH, H - BH, BH, BH));
    EXPECT_EQ(a.ItemAreaRect.versQRect(), QRect(0, BH, W, H - 2 * BH));

    ajouterBarre(b, "B");
    ajouterBarre(b, "C");
    // Headers up to and including the open one stack from the top, the others from the bottom.
    // With B open and a height of 20, A is at 0, B at 20 and C at 280, which leaves 40 to 280 for
    // the items.
    b.item(2.0).valeur->setSelected(true);
    const auto& l = c.BarList();
    EXPECT_EQ(l[0].HeaderRect.top, 0);
    EXPECT_EQ(l[1].HeaderRect.top, BH);
    EXPECT_EQ(l[2].HeaderRect.versQRect(), QRect(0, H - BH, W - BH, BH));
    EXPECT_EQ(l[1].DownButtonRect.versQRect(), QRect(W - BH, H - BH, BH, BH));
    EXPECT_EQ(l[1].ItemAreaRect.top, 2 * BH);
    EXPECT_EQ(l[1].ItemAreaRect.bottom, H - BH);
}

// Under a repaint hold, bars and items come and go without a paint while
// the layout follows every change; the hold's end paints once, the very
// picture an immediate repaint gives. Emptying every bar paints once too.
TEST_F(ToolBoxBarTest, HeldRepaintsPaintOnceAtTheEndWithTheLayoutKept)
{
    cToolBoxBarCollection b = c.Bars();
    ajouterBarre(b, "A");
    const QImage avant = c.imageSurface();
    const int H = 300, BH = c.BarHeight();
    {
        // The hold lasts as long as this object, so the inner braces decide when the delayed paint
        // happens.
        ControleUtilisateur::PeintureDifferee attente;
        for (const char* cle : {"B", "C", "D"})
            ajouterBarre(b, cle);
        cToolItemCollection a = elements(*b.item(1.0).valeur);
        for (const char* cle : {"a1", "a2", "a3"})
            a.Add(std::string(cle), {}, std::string("Article ") + cle, -1);
        a.Remove(std::string("a2"));
        b.Remove(std::string("C"));
        // The picture is still the one taken before the hold, though the layout below has moved
        // on: D is now the third and last bar, and a3 has taken the second row from a2.
        EXPECT_EQ(c.imageSurface(), avant);
        EXPECT_EQ(c.BarList()[2].HeaderRect.top, H - BH);
        EXPECT_EQ(c.BarList()[0].Items[1].ItemRect.top, BH + c.ItemHeight());
    }
    const QImage differee = c.imageSurface();
    EXPECT_NE(differee, avant);
    // A forced repaint gives the same picture, which shows that the paint at the end of the hold
    // was complete. The same check follows for the emptied control.
    c.Refresh();
    EXPECT_EQ(c.imageSurface(), differee);

    viderbarres(b);
    EXPECT_EQ(b.Count(), 0);
    const QImage vide = c.imageSurface();
    EXPECT_NE(vide, differee);
    c.Refresh();
    EXPECT_EQ(c.imageSurface(), vide);
}

TEST_F(ToolBoxBarTest, ScrollToItemAnimatesThenSnapsToAWholeItem)
{
    // Item height 22 (icons 16 + 6 against a smaller bar height, list
    // style); the last item's bottom lies 30 pixels under the item area.
    c.setFont(PoliceSac{"Arial", 7});
    // The numbers below need an item height of 22, so the test stops here if the small font still
    // gives a bar too high for that.
    ASSERT_LT(c.BarHeight(), 22);
    cToolBoxBarCollection b = c.Bars();
    auto e = elements(ajouterBarre(b, "A"));
    const tToolBoxBar& a = c.BarList()[0];
    const int zone = a.ItemAreaRect.hauteur();
    // The smallest count whose items reach more than 30 pixels under the area. For an area of 264,
    // 294 / 22 + 1 gives 14 items, 308 pixels high; the control then grows by 308 - 30 - 264 = 14.
    const int n = (zone + 30) / 22 + 1;
    std::vector<cToolItem> liste;
    for (int i = 1; i <= n; ++i)
        liste.push_back(*e.Add("k" + std::to_string(i), {}, "item " + std::to_string(i)).valeur);
    // Resize so that item n's bottom is exactly 30 pixels under the area.
    const int hauteur = c.hauteurPx() + (n * 22 - 30 - zone);
    c.move(0, 0, 200, float(hauteur));
    // The frame count below follows from this distance, so the test stops if the resize did not
    // give it.
    ASSERT_EQ(a.Items.back().ItemRect.bottom - a.ItemAreaRect.bottom, 30);
    const int images = c.imagesAnimees();
    liste.back().EnsureVisible();
    // The steps grow by one pixel each time, 4, 5, 6, 7 and 8, and their sum is exactly the 30
    // pixels missing.
    EXPECT_EQ(c.imagesAnimees() - images, 5); // -4, -9, -15, -22, -30
    // The animation ended at -30, inside an item. The final offset goes on to the next multiple of
    // the item height, 2 * 22.
    EXPECT_EQ(a.ScrollOffset, -44);
    // A fully visible item only repaints.
    liste.back().EnsureVisible();
    EXPECT_EQ(a.ScrollOffset, -44);
}

TEST(ToolBoxBarColours, PaleColorAndTheThreeWayRoutines)
{
    FenetreToolBoxBar f;
    f.load();
    // The greys show that the result does not rise evenly with the input: 238 gives 248, while the
    // lighter 255 gives 229.
    struct Cas {
        gdi::Couleur entree, pale;
    } cas[] = {
        {gdi::RGB(238, 238, 238), gdi::RGB(248, 248, 248)},
        {gdi::RGB(192, 192, 192), gdi::RGB(230, 230, 230)},
        {gdi::RGB(255, 255, 255), gdi::RGB(229, 229, 229)},
        {gdi::RGB(0, 0, 0), gdi::RGB(153, 153, 153)},
        // A saturated colour: hue kept, lightness and saturation raised.
        {gdi::RGB(0, 0, 255), gdi::RGB(153, 153, 255)},
        {gdi::RGB(128, 64, 0), gdi::RGB(255, 179, 102)},
    };
    // A mismatch prints the input colour in hexadecimal, which lets its three parts be read apart.
    for (const Cas& k : cas)
        EXPECT_EQ(f.tbb.PaleColor(k.entree), k.pale) << std::hex << k.entree;
    // A system colour goes through the translation first.
    EXPECT_EQ(f.tbb.PaleColor(0x8000000F), f.tbb.PaleColor(gdi::GetSysColor(gdi::COLOR_BTNFACE)));

    // The calls put the largest value in a tie, in second place and in third place, so that each
    // comparison matters; the smallest is then tried in third and first place.
    EXPECT_FLOAT_EQ(ToolBoxBarCtl::maxtrois(0.2f, 0.2f, 0.1f), 0.2f);
    EXPECT_FLOAT_EQ(ToolBoxBarCtl::maxtrois(0.1f, 0.5f, 0.3f), 0.5f);
    EXPECT_FLOAT_EQ(ToolBoxBarCtl::maxtrois(0.9f, 0.5f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(ToolBoxBarCtl::mintrois(0.2f, 0.2f, 0.1f), 0.1f);
    EXPECT_FLOAT_EQ(ToolBoxBarCtl::mintrois(0.3f, 0.5f, 0.4f), 0.3f);
    std::int32_t palette = 0;
    // The high bit marks a system colour, whose index is in the low byte. An ordinary colour comes
    // back unchanged, and an index with no system colour behind it gives -1.
    EXPECT_EQ(ToolBoxBarCtl::traduitcouleur(0x8000000F, palette),
              std::int32_t(gdi::GetSysColor(gdi::COLOR_BTNFACE)));
    EXPECT_EQ(ToolBoxBarCtl::traduitcouleur(0x123456, palette), 0x123456);
    EXPECT_EQ(ToolBoxBarCtl::traduitcouleur(0x800000FF, palette), -1);
    // This test does not use the fixture, so it has to unload its own form.
    f.unload();
}

TEST_F(ToolBoxBarTest, MouseOnItemsAndHeadersRaisesItsEventsInOrder)
{
    cToolBoxBarCollection b = c.Bars();
    auto a = ajouterBarre(b, "A");
    ajouterBarre(b, "B");
    for (int i = 1; i <= 3; ++i)
        elements(a).Add("k" + std::to_string(i), {}, "item " + std::to_string(i));
    // Every handler appends to this one text, so the order of the events is checked along with
    // their arguments.
    std::string journal;
    c.onItemSelect = [&](cToolItem& it) { journal += "ItemSelect(" + it.Key().valeur + "),"; };
    c.onItemClick = [&](std::optional<cToolItem>& it, int, int, float, float) {
        journal += "ItemClick(" + (it ? it->Key().valeur : std::string("-")) + "),";
    };
    c.onBarSelected = [&](cToolBoxBar& br) { journal += "BarSelected(" + br.Key().valeur + "),"; };
    // The highlight index is read while the handler runs; it is back at 0 once the click is over.
    c.onBarClick = [&](cToolBoxBar& br, int bouton, int, float, float) {
        journal += "BarClick(" + br.Key().valeur + "," + std::to_string(bouton) + "," +
                   std::to_string(c.HighlightBarIndex()) + "),";
    };
    c.onMouseDown = [&](int, int, float, float) { journal += "MouseDown,"; };
    c.onMouseUp = [&](int, int, float, float) { journal += "MouseUp,"; };

    clic(centreItem(1, 2));
    // A press selects before it reports MouseDown, and a release reports the click before MouseUp.
    EXPECT_EQ(journal, "ItemSelect(k2),MouseDown,ItemClick(k2),MouseUp,");
    EXPECT_EQ(items(c, 1), "item 1,[item 2],item 3");

    journal.clear();
    // A right press does not mark a header as pressed, so B stays closed and BarClick comes alone.
    // In "BarClick(B,2,2)" the first 2 is the button and the second the position of the
    // highlighted bar.
    clic(centre(c.BarList()[1].HeaderRect), Qt::RightButton);
    EXPECT_EQ(journal, "MouseDown,BarClick(B,2,2),MouseUp,");
    EXPECT_EQ(c.HighlightBarIndex(), 0);

    journal.clear();
    const int images = c.imagesAnimees();
    clic(centre(c.BarList()[1].HeaderRect));
    EXPECT_EQ(journal, "MouseDown,BarSelected(B),MouseUp,");
    EXPECT_EQ(barres(c), "A,[B]");
    EXPECT_GT(c.imagesAnimees(), images); // the slide showed frames

    // Press on one header, release on another: nothing opens.
    journal.clear();
    // Just A carries the pressed mark, so the release over B opens nothing. There is no ItemClick
    // either, because the release is over a header.
    souris(QEvent::MouseButtonPress, centre(c.BarList()[0].HeaderRect));
    souris(QEvent::MouseButtonRelease, centre(c.BarList()[1].HeaderRect));
    EXPECT_EQ(journal, "MouseDown,MouseUp,");
    EXPECT_EQ(barres(c), "A,[B]");

    // In the designer the mouse only reports itself.
    c.setModeUtilisateur(false);
    journal.clear();
    clic(centre(c.BarList()[0].HeaderRect));
    EXPECT_EQ(journal, "MouseDown,MouseUp,");
    EXPECT_EQ(barres(c), "A,[B]");
}

TEST_F(ToolBoxBarTest, KeysMoveTheSelectionWithinTheOpenBar)
{
    cToolBoxBarCollection b = c.Bars();
    auto a = ajouterBarre(b, "A");
    for (int i = 1; i <= 20; ++i)
        elements(a).Add("k" + std::to_string(i), {}, std::to_string(i));
    // Positions and captions differ by one from here on: the item at position 1 has the caption
    // "2", and position 19 has "20".
    elements(a).Remove(1.0); // leaves no item selected
    // The same whole-number division as in the navigation, so the expected Page Down step follows
    // the real layout.
    const int rangees = c.BarList()[0].ItemAreaRect.hauteur() / c.ItemHeight();
    std::string journal;
    c.onItemSelect = [&](cToolItem& it) { journal += it.Caption().valeur + ","; };
    auto choisi = [&] {
        const auto& l = c.BarList()[0].Items;
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Selected)
                return int(i + 1);
        return 0;
    };
    // With nothing selected the page step counts from 0, so the first Page Down lands on position
    // rangees itself.
    touche(Qt::Key_PageDown);
    EXPECT_EQ(choisi(), rangees);
    touche(Qt::Key_Up);
    EXPECT_EQ(choisi(), rangees - 1);
    touche(Qt::Key_End);
    EXPECT_EQ(choisi(), 19);
    touche(Qt::Key_Down); // already the last
    EXPECT_EQ(choisi(), 19);
    touche(Qt::Key_Home);
    EXPECT_EQ(choisi(), 1);
    EXPECT_EQ(c.BarList()[0].ScrollOffset, 0);
    // Four entries for five keys: Down on the last item raises nothing. The captions are one above
    // the positions reached.
    EXPECT_EQ(journal, std::to_string(rangees + 1) + "," + std::to_string(rangees) + ",20,2,");
    // A host that clears the key code stops the navigation.
    c.onKeyDown = [](int& code, int) { code = 0; };
    touche(Qt::Key_End);
    EXPECT_EQ(choisi(), 1);
}

TEST_F(ToolBoxBarTest, DraggingAnItemWithinTheBarAndToAnotherBar)
{
    cToolBoxBarCollection b = c.Bars();
    auto a = ajouterBarre(b, "A");
    auto z = ajouterBarre(b, "Z");
    for (int i = 1; i <= 5; ++i)
        elements(a).Add("k" + std::to_string(i), {}, std::to_string(i));
    a.setSorted(true);
    int clics = 0;
    c.onItemClick = [&](std::optional<cToolItem>&, int, int, float, float) { ++clics; };
    // Both points are worked out before the drag begins, while the items are still in their old
    // places.
    auto glisser = [&](QPoint de, QPoint vers) {
        souris(QEvent::MouseButtonPress, de);
        // With Qt's default drag distance of 10, moves of 3 and 8 pixels are too short. The long
        // move then both starts the drag and serves as its hover.
        souris(QEvent::MouseMove, de + QPoint(0, 3));
        souris(QEvent::MouseMove, de + QPoint(0, 8));
        souris(QEvent::MouseMove, vers);
        souris(QEvent::MouseButtonRelease, vers);
    };
    glisser(centreItem(1, 2), centreItem(1, 4));
    // The item takes the position it was dropped on, counted in the new order. The drop breaks the
    // sorted order, so Sorted is cleared.
    EXPECT_EQ(items(c, 1), "1,3,4,[2],5");
    EXPECT_FALSE(a.Sorted().valeur);
    glisser(centreItem(1, 4), centreItem(1, 2));
    EXPECT_EQ(items(c, 1), "1,[2],3,4,5");
    EXPECT_EQ(clics, 0); // a drag reports no click

    // Onto its own header: nothing moves.
    glisser(centreItem(1, 3), centre(c.BarList()[0].HeaderRect));
    EXPECT_EQ(items(c, 1), "1,2,[3],4,5");

    // Onto another bar's header: the item moves there, with a new identity.
    auto trois = *elements(a).item(std::string("k3")).valeur;
    trois.setTag("etiquette");
    trois.setitemData(42);
    // A disabled item can still be dragged, as the press looks at CanDrag alone. The three values
    // set here are looked for again on the moved item.
    trois.setEnabled(false);
    glisser(centreItem(1, 3), centre(c.BarList()[1].HeaderRect));
    EXPECT_EQ(items(c, 1), "1,2,4,5");
    EXPECT_EQ(items(c, 2), "[3]");
    EXPECT_EQ(barres(c), "[A],Z"); // the target stays closed
    // The move creates a new item in Z, so the old object no longer finds anything. The key stays
    // the same, which is how the new one is found.
    EXPECT_EQ(trois.Caption().erreur.numero, 9);
    auto deplace = *elements(z).item(std::string("k3")).valeur;
    EXPECT_EQ(deplace.Tag().valeur, "etiquette");
    EXPECT_EQ(deplace.itemData().valeur, 42);
    EXPECT_FALSE(deplace.Enabled().valeur);
    EXPECT_EQ(c.HighlightBarIndex(), 0);
    EXPECT_EQ(c.HighlightItemIndex(), 0);

    // A plain click still selects and clicks.
    clic(centreItem(1, 1));
    EXPECT_EQ(clics, 1);
}

TEST_F(ToolBoxBarTest, DragDataNamesTheItemByIdentifiers)
{
    cToolBoxBarCollection b = c.Bars();
    auto a = ajouterBarre(b, "A");
    auto it = *elements(a).Add(std::string("k"), {}, "Outil").valeur;
    it.setTag("t");
    // The caller owns the returned data, hence the unique_ptr.
    std::unique_ptr<QMimeData> d(c.donneesGlissement(a.barId(), it.itemId()));
    ASSERT_TRUE(d);
    const QByteArray ident = d->data(ToolBoxBarCtl::tbbCfItemIdentifier);
    // The text "1:1", bar then item identifier, with two bytes per character and the low byte
    // first. The length is given because the text contains zero bytes, and the literal is split so
    // that "\0" followed by "1" is not read as one octal escape.
    EXPECT_EQ(ident, QByteArray("1\0:\0"
                                "1\0",
                                6));
    EXPECT_EQ(d->text(), "Outil");
    auto trouve = c.ItemFromDragData(ident);
    ASSERT_TRUE(trouve.ok() && trouve.valeur);
    EXPECT_EQ(trouve.valeur->Key().valeur, "k");
    // Widens plain ASCII to the byte layout of the drag data by putting a zero byte after each
    // character.
    auto utf16 = [](const char* s) {
        QByteArray o;
        for (; *s; ++s)
            o.append(*s).append('\0');
        return o;
    };
    // Text that does not hold two usable identifiers gives no item. A well-formed pair naming an
    // item that does not exist is an error instead.
    for (const char* rien : {":17", "317", "0:1", "1:abc"})
        EXPECT_FALSE(c.ItemFromDragData(utf16(rien)).valeur.has_value()) << rien;
    EXPECT_EQ(c.ItemFromDragData(utf16("1:99")).erreur.numero, 9);
}

TEST_F(ToolBoxBarTest, PersistedPropertiesAndDesignerSample)
{
    // An empty bag holds no values, so what is read back are the defaults.
    SacProprietes vide;
    c.ReadProperties(vide);
    EXPECT_EQ(c.BackColor(), 0x8000000Fu);
    EXPECT_EQ(c.ForeColor(), 0x80000008u);
    EXPECT_EQ(c.Font().nom, "Arial");
    EXPECT_EQ(c.Borderstyle(), 0);
    EXPECT_EQ(c.ScaleMode(), 1);
    EXPECT_EQ(c.Bars().Count(), 0); // no sample at run time

    c.setBorderstyle(1);
    c.setBackColor(gdi::RGB(1, 2, 3));
    c.setForeColor(gdi::RGB(4, 5, 6));
    c.setFont(PoliceSac{"Arial", 12});
    c.setScaleMode(3);
    SacProprietes sac;
    c.WriteProperties(sac);
    // Each of the five properties was moved off its default first; the list also fixes the order
    // in which they are written.
    EXPECT_EQ(sac.cles(),
              (std::vector<std::string>{"backcolor", "forecolor", "font", "borderstyle", "scalemode"}));

    f.unload();
    f.load();
    // Set before the read, because the sample bars appear on reading in the designer and not at
    // run time.
    c.setModeUtilisateur(false);
    c.ReadProperties(sac);
    EXPECT_EQ(c.Borderstyle(), 1);
    EXPECT_EQ(c.BackColor(), gdi::RGB(1, 2, 3));
    EXPECT_EQ(barres(c), "[S1],S2");
    EXPECT_EQ(items(c, 1), "[Sample Item 1],Sample Item 2,Sample Item 3,Sample Item 4,Sample Item 5");
    // The border takes one pixel on each side: the headers lie inside it.
    EXPECT_EQ(c.BarList()[0].HeaderRect.right, 198 - c.BarHeight());
}

TEST_F(ToolBoxBarTest, ScrollButtonsAndDoubleClicks)
{
    cToolBoxBarCollection b = c.Bars();
    auto a = ajouterBarre(b, "A");
    // Thirty items are far more than the area can show, so the scroll buttons have room to work.
    for (int i = 1; i <= 30; ++i)
        elements(a).Add("k" + std::to_string(i), {}, std::to_string(i));
    const tToolBoxBar& barre = c.BarList()[0];
    std::string journal;
    c.onItemClick = [&](std::optional<cToolItem>& it, int, int, float, float) {
        journal += "ItemClick(" + (it ? it->Key().valeur : std::string("-")) + "),";
    };
    c.onBarDblClick = [&](cToolBoxBar& br, int, int, float, float) {
        journal += "BarDblClick(" + br.Key().valeur + "),";
    };
    c.onItemDblClick = [&](cToolItem& it, int, int, float, float) {
        journal += "ItemDblClick(" + it.Key().valeur + "),";
    };

    clic(centre(barre.DownButtonRect));
    // One click moves the list by one whole item. Down makes the offset more negative and up
    // brings it back.
    EXPECT_EQ(barre.ScrollOffset, -c.ItemHeight());
    clic(centre(barre.DownButtonRect));
    EXPECT_EQ(barre.ScrollOffset, -2 * c.ItemHeight());
    clic(centre(barre.UpButtonRect));
    EXPECT_EQ(barre.ScrollOffset, -c.ItemHeight());
    // The scroll buttons are not items, so each release reports a click with no item.
    EXPECT_EQ(journal, "ItemClick(-),ItemClick(-),ItemClick(-),");

    // A double click on an item that is not selected raises nothing; on the
    // selected one ItemDblClick; on the button at a header's end BarDblClick.
    journal.clear();
    // Sent without a press before it, so nothing selects item 3 first; the selection is still on
    // item 1.
    souris(QEvent::MouseButtonDblClick, centreItem(1, 3));
    EXPECT_EQ(journal, "");
    clic(centreItem(1, 3));
    journal.clear();
    souris(QEvent::MouseButtonDblClick, centreItem(1, 3));
    EXPECT_EQ(journal, "ItemDblClick(k3),");
    journal.clear();
    // This button lies outside the stored header rectangle, but the double click test widens the
    // header to the full width.
    souris(QEvent::MouseButtonDblClick, centre(barre.UpButtonRect));
    EXPECT_EQ(journal, "BarDblClick(A),");
}
