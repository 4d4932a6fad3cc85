// The list box's view as users meet it: mouse presses and keys in each
// selection mode, boxes ticked by mouse and by key, rows scrolled into
// view, and the pixels, each step the same as Qt's own list widget holding
// the same rows in the same place, font and colours.
#include "platform/forms/form.h"
#include "platform/forms/listbox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace forms;

namespace
{

class FormListe : public Form
{
public:
    FormListe() : Form("FormListe") {}
    ListBox liste{*this, "List1"};

protected:
    void concevoir() override { liste.move(150, 150, 1800, 1500); } // 120 x 100 pixels
};

QAbstractItemView* vueDe(ListBox& l)
{
    return qobject_cast<QAbstractItemView*>(l.widgetQt());
}

void souris(QWidget* w, QEvent::Type type, QPoint p, Qt::KeyboardModifiers touches)
{
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, touches);
    QApplication::sendEvent(w, &e);
}

void touche(QWidget* w, int code, Qt::KeyboardModifiers touches)
{
    const QString texte = code == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent appui(QEvent::KeyPress, code, touches, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, code, touches, texte);
    QApplication::sendEvent(w, &relache);
}

// A user's gesture: a press on a row (on its box with `boite`), or a key.
struct Geste {
    int rangee = -1; // -1: the key `code`
    int code = 0;
    Qt::KeyboardModifiers touches = Qt::NoModifier;
    bool boite = false;
};

Geste clic(int r, Qt::KeyboardModifiers t = Qt::NoModifier)
{
    return {r, 0, t, false};
}
Geste clicBoite(int r)
{
    return {r, 0, Qt::NoModifier, true};
}
Geste cle(int code, Qt::KeyboardModifiers t = Qt::NoModifier)
{
    return {-1, code, t, false};
}

void jouer(QAbstractItemView* vue, const Geste& g)
{
    if (g.rangee < 0) {
        touche(vue, g.code, g.touches);
        return;
    }
    const QRect r = vue->visualRect(vue->model()->index(g.rangee, 0));
    const QPoint p = g.boite ? QPoint(r.left() + 10, r.center().y()) : QPoint(r.right() - 10, r.center().y());
    souris(vue->viewport(), QEvent::MouseButtonPress, p, g.touches);
    souris(vue->viewport(), QEvent::MouseButtonRelease, p, g.touches);
}

// What the view holds: the current row, then each row's selection and box.
std::string etat(QAbstractItemView* vue)
{
    std::string s = std::to_string(vue->currentIndex().row()) + ":";
    for (int i = 0; i < vue->model()->rowCount(); ++i) {
        const QModelIndex x = vue->model()->index(i, 0);
        s += vue->selectionModel()->isSelected(x) ? 'S' : '-';
        const QVariant c = x.data(Qt::CheckStateRole);
        s += !c.isValid() ? ' ' : c.toInt() == Qt::Checked ? 'x' : 'o';
    }
    return s + " top " + std::to_string(vue->verticalScrollBar()->value());
}

// The same as the list box's own list: the reference beside it, the same
// size, font, colours and selection mode, its rows the list box's.
QListWidget* reference(ListBox& l)
{
    QAbstractItemView* vue = vueDe(l);
    auto* ref = new QListWidget(vue->parentWidget());
    ref->setUniformItemSizes(true);
    ref->setFont(vue->font());
    ref->setPalette(vue->palette());
    ref->setFrameShape(qobject_cast<QFrame*>(vue)->frameShape());
    ref->setSelectionMode(vue->selectionMode());
    ref->setGeometry(vue->geometry().translated(vue->width() + 10, 0));
    for (int i = 0; i < l.listCount(); ++i) {
        auto* item = new QListWidgetItem(QString::fromLatin1(l.list(i).c_str()), ref);
        if (l.style() == 1)
            item->setCheckState(Qt::Unchecked);
    }
    ref->show();
    return ref;
}

QImage image(QAbstractItemView* vue)
{
    vue->setFocus();
    QApplication::processEvents();
    return vue->viewport()->grab().toImage();
}

} // namespace

// Each gesture leaves the list box's view as it leaves the stock list:
// the current row, the rows selected, the boxes, the scroll and the
// pixels; and the list box answers from what the view shows.
TEST(ListBoxVue, GesturesLeaveTheListAsTheStockListWidget)
{
    using M = Qt::KeyboardModifier;
    struct Cas {
        int multi, style;
        std::vector<Geste> gestes;
    };
    const Cas cas[] = {
        {0,
         0,
         {clic(2), clic(4), cle(Qt::Key_Down), cle(Qt::Key_Up, M::ShiftModifier), clic(1, M::ControlModifier),
          cle(Qt::Key_End), cle(Qt::Key_Home), cle(Qt::Key_PageDown), clic(3, M::ShiftModifier)}},
        {1,
         0,
         {clic(1), clic(3), clic(1), cle(Qt::Key_Down), cle(Qt::Key_Space), clic(4, M::ControlModifier),
          cle(Qt::Key_End), cle(Qt::Key_Space)}},
        {2,
         0,
         {clic(1), clic(4, M::ShiftModifier), clic(2, M::ControlModifier), cle(Qt::Key_Down),
          cle(Qt::Key_Down, M::ShiftModifier), cle(Qt::Key_Space, M::ControlModifier),
          cle(Qt::Key_A, M::ControlModifier), clic(9), cle(Qt::Key_PageUp, M::ShiftModifier)}},
        {0,
         1,
         {clicBoite(2), clic(0), cle(Qt::Key_Space), cle(Qt::Key_Down), cle(Qt::Key_Space), clicBoite(2),
          clicBoite(11)}},
        {2,
         1,
         {clicBoite(1), clic(3, M::ShiftModifier), cle(Qt::Key_Space), clicBoite(3), cle(Qt::Key_End),
          cle(Qt::Key_Space)}},
    };
    for (const Cas& c : cas) {
        FormListe f;
        f.show();
        f.liste.setMultiSelect(c.multi);
        f.liste.setStyle(c.style);
        std::vector<std::string> textes;
        for (int i = 0; i < 14; ++i)
            textes.push_back("rang " + std::to_string(i));
        f.liste.addItems(textes);
        std::vector<int> coches;
        f.liste.onItemCheck = [&coches](int i) { coches.push_back(i); };
        QAbstractItemView* vue = vueDe(f.liste);
        ASSERT_NE(vue, nullptr);
        QListWidget* ref = reference(f.liste);
        std::vector<int> cochesRef;
        // A box the user ticks makes its row the chosen one, as the list
        // box does (the code's changes are made without).
        bool code = false;
        QObject::connect(ref, &QListWidget::itemChanged, [&](QListWidgetItem* item) {
            if (code)
                return;
            cochesRef.push_back(ref->row(item));
            ref->setCurrentRow(ref->row(item));
        });
        QApplication::processEvents();
        const std::string quoi = "multi " + std::to_string(c.multi) + " style " + std::to_string(c.style);
        ASSERT_EQ(image(vue), image(ref)) << quoi << " at first";
        for (std::size_t k = 0; k < c.gestes.size(); ++k) {
            const std::string pas = quoi + " gesture " + std::to_string(k);
            jouer(vue, c.gestes[k]);
            jouer(ref, c.gestes[k]);
            QApplication::processEvents();
            ASSERT_EQ(etat(vue), etat(ref)) << pas;
            EXPECT_EQ(coches, cochesRef) << pas;
            EXPECT_EQ(f.liste.listIndex(), ref->currentRow()) << pas;
            EXPECT_EQ(f.liste.selCount(), int(ref->selectedItems().size())) << pas;
            for (int i = 0; i < ref->count(); ++i)
                EXPECT_EQ(f.liste.selected(i), c.style == 1 ? ref->item(i)->checkState() == Qt::Checked
                                                            : ref->item(i)->isSelected())
                    << pas << " row " << i;
            EXPECT_EQ(image(vue), image(ref)) << pas;
        }
        // Then the code's changes, made to the stock list as the list box
        // made them on it.
        code = true;
        f.liste.setList(1, "autre");
        ref->item(1)->setText("autre");
        f.liste.removeItem(2);
        delete ref->takeItem(2);
        f.liste.setListIndex(12);
        ref->setCurrentRow(12);
        ref->scrollToItem(ref->item(12));
        f.liste.setTopIndex(3);
        ref->scrollToItem(ref->item(3), QAbstractItemView::PositionAtTop);
        f.liste.addItem("neuf", 4);
        ref->insertItem(4, "neuf");
        if (c.style == 1)
            ref->item(4)->setCheckState(Qt::Unchecked);
        QApplication::processEvents();
        EXPECT_EQ(etat(vue), etat(ref)) << quoi << " after the code";
        EXPECT_EQ(f.liste.topIndex(), 3) << quoi;
        EXPECT_EQ(image(vue), image(ref)) << quoi << " after the code";
    }
}

// A row chosen by the code, or put at the top, comes into view whichever
// way the list must scroll; a row's place reads where it shows, empty for
// a row the list lacks; the height of a row is the same, list empty or not.
TEST(ListBoxVue, ChosenRowsScrollIntoView)
{
    FormListe f;
    f.show();
    const int hauteurVide = f.liste.hauteurRangee();
    std::vector<std::string> textes;
    for (int i = 0; i < 40; ++i)
        textes.push_back("ligne " + std::to_string(i));
    f.liste.addItems(textes);
    QApplication::processEvents();
    QAbstractItemView* vue = vueDe(f.liste);
    const QRect surface(vue->viewport()->mapToGlobal(QPoint(0, 0)), vue->viewport()->size());
    EXPECT_EQ(f.liste.hauteurRangee(), hauteurVide);
    EXPECT_EQ(f.liste.rectLigne(0).height(), hauteurVide);
    EXPECT_TRUE(f.liste.rectLigne(40).isEmpty());
    EXPECT_TRUE(f.liste.rectLigne(-1).isEmpty());
    EXPECT_FALSE(surface.contains(f.liste.rectLigne(30)));
    for (const int i : {30, 39, 0, 17, 16, 38}) {
        f.liste.setListIndex(i);
        QApplication::processEvents();
        EXPECT_TRUE(surface.contains(f.liste.rectLigne(i))) << "ListIndex " << i;
        EXPECT_EQ(f.liste.listIndex(), i);
    }
    for (const int i : {20, 5, 33}) {
        f.liste.setTopIndex(i);
        QApplication::processEvents();
        EXPECT_EQ(f.liste.topIndex(), i) << "TopIndex " << i;
        EXPECT_EQ(f.liste.rectLigne(i).top(), surface.top()) << "TopIndex " << i;
    }
    // A row clicked where it shows after the scroll is the one chosen.
    const QPoint p = vue->viewport()->mapFromGlobal(f.liste.rectLigne(35).center());
    souris(vue->viewport(), QEvent::MouseButtonPress, p, Qt::NoModifier);
    souris(vue->viewport(), QEvent::MouseButtonRelease, p, Qt::NoModifier);
    EXPECT_EQ(f.liste.listIndex(), 35);
    EXPECT_EQ(f.liste.text(), "ligne 35");
}
