/*
 * Drives the menu-bar loop with synthetic keys and pointer events and checks which bar items open,
 * where, and what state is left behind. The loop is modal, so a test that opens a popup first
 * builds a Scenario, a list of named steps with a condition to wait for and an action, and then
 * sends the press or key that opens it. The steps act on the popup while it is open, and the last
 * one has to close it or choose a command. Values that exist only during that time are copied out
 * inside a step and compared afterwards.
 */
#include "skin/clstoolbarmenu.h"

#include "skin/clsrcmmenu.h"
#include "skin/clsrcmmenu_essai.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>

#include <optional>

using namespace skin;
using namespace skin::essai;

namespace
{

// A skinned form in client mode whose bar has been drawn once, with the
// order in which its bar popups open.
struct Banc {
    // Declared before the skin so that it is destroyed after it: the skin is attached to this form
    // and must end while the form still exists.
    FormMenus f;
    clsRCMMenu menu;
    std::vector<int> ouverts;

    Banc()
    {
        f.show();
        menu.Attach(f, true);
        redessiner();
        const std::pair<QMenu*, int> popups[] = {
            {f.fichier.sousMenu(), 1}, {f.edition.sousMenu(), 2}, {f.aide.sousMenu(), 3}};
        // The handlers keep `this`, so a Banc has to stay where it was built. Submenus are not
        // connected, so `ouverts` records bar popups alone.
        for (auto [popup, k] : popups)
            QObject::connect(popup, &QMenu::aboutToShow, [this, k] { ouverts.push_back(k); });
    }
    void redessiner()
    {
        QImage image(600, 40, QImage::Format_RGB32);
        QPainter p(&image);
        int droite = 0;
        menu.Render(p, QFont(QStringLiteral("Arial")), 0, 0, 600, 30, 0, true, droite);
    }
    // In client mode the item rectangles are in the host widget's coordinates; the result is a
    // global point, which also serves for moves sent to a popup.
    QPoint centre(int k) const { return f.widgetHote()->mapToGlobal(menu.barItemRect(k).center()); }
    // The left press on bar item k that runs the loop.
    void appuyer(int k)
    {
        // The real cursor is moved too, so that QCursor::pos() and the position carried by the
        // event agree.
        QCursor::setPos(centre(k));
        souris(f.widgetHote(), QEvent::MouseButtonPress, centre(k), Qt::LeftButton);
    }
    bool ouvert(forms::Menu& m) const
    {
        // Read once, and null when no popup is open. Another item's popup gives false, so a step
        // waiting on this cannot act on the neighbour that is still closing.
        QMenu* popup = popupOuvert();
        return popup && popup == m.sousMenu() && popup->isVisible();
    }
};

} // namespace

TEST(MenuBarLoop, LeftRightAndThePointerMoveBetweenPopups)
{
    Banc b;
    // Left from item 1 wraps to 3, Right from 3 wraps back to 1, then the pointer goes straight to
    // 2.
    Scenario s({
        {"item 1 open", [&] { return b.ouvert(b.f.fichier); }, [] { touche(popupOuvert(), Qt::Key_Left); }},
        {"item 3 open", [&] { return b.ouvert(b.f.aide); }, [] { touche(popupOuvert(), Qt::Key_Right); }},
        {"item 1 again", [&] { return b.ouvert(b.f.fichier); },
         [&] { souris(popupOuvert(), QEvent::MouseMove, b.centre(2)); }},
        {"item 2 by the pointer", [&] { return b.ouvert(b.f.edition); },
         [&] {
             // A gap between items changes nothing; the item itself neither.
             const QRect r = b.menu.barItemRect(2);
             // This point is 30 pixels below the item's bottom edge, so it lies on no bar item and
             // must leave popup 2 open.
             souris(popupOuvert(), QEvent::MouseMove,
                    b.f.widgetHote()->mapToGlobal(QPoint(r.center().x(), r.bottom() + 30)));
             souris(popupOuvert(), QEvent::MouseMove, b.centre(2));
             // Checked inside the step because the pressed item is back to -1 once the loop has
             // ended.
             EXPECT_EQ(b.menu.barLoop()->currentItem(), 2);
             EXPECT_EQ(b.menu.pressedItem(), 2);
             EXPECT_EQ(b.menu.hotItem(), 2);
             touche(popupOuvert(), Qt::Key_Escape);
         }},
    });
    b.appuyer(1);
    EXPECT_TRUE(s.fini()) << "stalled at: " << s.bloquee();
    // A second 2 at the end would mean that one of the two moves made on the open item had closed
    // its popup and opened it again.
    EXPECT_EQ(b.ouverts, (std::vector<int>{1, 3, 1, 2}));
    EXPECT_FALSE(b.menu.barLoop()->busy());
    EXPECT_EQ(b.menu.barLoop()->etat(), 0);
    EXPECT_EQ(b.menu.pressedItem(), -1);
    EXPECT_EQ(popupOuvert(), nullptr);
    // Every popup got its own look back.
    EXPECT_EQ(b.menu.popupCount(), 0);
}

TEST(MenuBarLoop, RightOnAnItemWithASubmenuOpensIt)
{
    Banc b;
    QMenu* sous = b.f.plus.sousMenu();
    QMenu* haut = b.f.fichier.sousMenu();
    Scenario s({
        {"item 1 open", [&] { return b.ouvert(b.f.fichier); },
         [&] {
             // Together the two Downs must reach the entry at index 2, the one the next step waits
             // for.
             touche(haut, Qt::Key_Down);
             touche(haut, Qt::Key_Down);
         }},
        {"Plus selected", [&] { return haut->activeAction() == haut->actions().at(2); },
         [&] { touche(haut, Qt::Key_Right); }},
        {"submenu open", [&] { return popupOuvert() == sous && sous->isVisible(); },
         [&] {
             // Right was used up by the submenu: the bar must still be on item 1 and not have
             // moved on to item 2.
             EXPECT_EQ(b.menu.barLoop()->currentItem(), 1);
             // In the submenu, Left is the popup's own: it closes the submenu.
             touche(popupOuvert(), Qt::Key_Left);
         }},
        {"back in item 1", [&] { return b.ouvert(b.f.fichier) && !sous->isVisible(); },
         [] { touche(popupOuvert(), Qt::Key_Escape); }},
    });
    b.appuyer(1);
    EXPECT_TRUE(s.fini()) << "stalled at: " << s.bloquee();
    // Had Right or Left also reached the bar, another item's number would follow the 1.
    EXPECT_EQ(b.ouverts, (std::vector<int>{1}));
}

TEST(MenuBarLoop, AChosenItemRaisesItsClickAndEndsTheLoop)
{
    Banc b;
    int ouvrir = 0, fichier = 0;
    b.f.ouvrir.onClick = [&] { ++ouvrir; };
    b.f.fichier.onClick = [&] { ++fichier; };
    Scenario s({
        {"item 1 open", [&] { return b.ouvert(b.f.fichier); }, [] { touche(popupOuvert(), Qt::Key_Down); }},
        {"Ouvrir selected", [&] { return popupOuvert() && popupOuvert()->activeAction(); },
         [] { touche(popupOuvert(), Qt::Key_Return); }},
    });
    b.appuyer(1);
    EXPECT_TRUE(s.fini()) << "stalled at: " << s.bloquee();
    EXPECT_EQ(fichier, 1); // opening the menu
    EXPECT_EQ(ouvrir, 1);
    EXPECT_EQ(b.menu.pressedItem(), -1);
    EXPECT_EQ(popupOuvert(), nullptr);
}

TEST(MenuBarLoop, APressOnTheOpenItemKeepsThePopup)
{
    Banc b;
    Scenario s({
        {"item 2 open", [&] { return b.ouvert(b.f.edition); },
         [&] { souris(popupOuvert(), QEvent::MouseButtonPress, b.centre(2), Qt::LeftButton); }},
        {"still open", [&] { return true; },
         [&] {
             // This step's condition is always true, so the check runs one step after the press
             // and a closed popup shows as a failed expectation, not as a stall.
             EXPECT_TRUE(b.ouvert(b.f.edition));
             touche(popupOuvert(), Qt::Key_Escape);
         }},
    });
    b.appuyer(2);
    EXPECT_TRUE(s.fini()) << "stalled at: " << s.bloquee();
    // A popup closed and opened again by the press would give {2, 2}.
    EXPECT_EQ(b.ouverts, (std::vector<int>{2}));
}

TEST(MenuBarLoop, NeighboursWrapAroundTheBar)
{
    Banc b;
    clsToolbarMenu* boucle = b.menu.barLoop();
    ASSERT_NE(boucle, nullptr);
    ASSERT_EQ(boucle->GetItemCount(), 3);
    // `true` searches backwards: from 1 it wraps to 3, and forwards from 3 it wraps to 1. The step
    // from 2 to 3 is the plain case without wrapping.
    EXPECT_EQ(boucle->GetNextItem(1, true), 3);
    EXPECT_EQ(boucle->GetNextItem(3, false), 1);
    EXPECT_EQ(boucle->GetNextItem(2, false), 3);
    // Nothing happens without a skinned menu.
    clsToolbarMenu seule;
    EXPECT_EQ(seule.GetNextItem(1, false), -1);
    // AttachBar was never called on this object, so the call must come back with null without
    // entering a loop, and must not leave the busy flag set.
    EXPECT_EQ(seule.TrackBarMenu(1, 0, false), nullptr);
    EXPECT_FALSE(seule.busy());
    EXPECT_EQ(seule.GetItemRect(1), QRect());
}

TEST(MenuBarLoop, WithOneBarItemLeftAndRightStayOnIt)
{
    FormMenus f;
    f.show();
    QWidget barre;
    // QWidget::addAction does not take ownership: the action stays the form's and now sits in both
    // widgets.
    barre.addAction(f.barreMenus()->actions().at(1)); // Edition alone
    clsRCMMenu menu;
    // Set before Attach, so that the skin takes its items from this widget; the count of 1 below,
    // where the form's own bar has 3, shows that it did.
    menu.p_MenuHandle(&barre);
    menu.Attach(f, true);
    QImage image(300, 40, QImage::Format_RGB32);
    {
        QPainter p(&image);
        int droite = 0;
        menu.Render(p, QFont(QStringLiteral("Arial")), 0, 0, 300, 30, 0, true, droite);
    }
    ASSERT_EQ(menu.GetBarItemCount(), 1);
    int ouvertures = 0;
    QObject::connect(f.edition.sousMenu(), &QMenu::aboutToShow, [&] { ++ouvertures; });
    Scenario s({
        {"open", [&] { return popupOuvert() == f.edition.sousMenu(); },
         [] {
             touche(popupOuvert(), Qt::Key_Left);
             touche(popupOuvert(), Qt::Key_Right);
         }},
        {"still open", [&] { return true; },
         [&] {
             EXPECT_EQ(popupOuvert(), f.edition.sousMenu());
             touche(popupOuvert(), Qt::Key_Escape);
         }},
    });
    const QPoint centre = f.widgetHote()->mapToGlobal(menu.barItemRect(1).center());
    QCursor::setPos(centre);
    souris(f.widgetHote(), QEvent::MouseButtonPress, centre, Qt::LeftButton);
    EXPECT_TRUE(s.fini()) << "stalled at: " << s.bloquee();
    // One opening, although the only item is its own neighbour on both sides: neither key may
    // close the popup and open it again.
    EXPECT_EQ(ouvertures, 1);
}

TEST(MenuBarLoop, ThePopupOpensUnderTheItemMovedByTheOffset)
{
    Banc b;
    b.menu.p_MenuOffsetY(5);
    QPoint position;
    Scenario s({
        {"open", [&] { return b.ouvert(b.f.edition); },
         [&] {
             position = popupOuvert()->pos();
             touche(popupOuvert(), Qt::Key_Escape);
         }},
    });
    b.appuyer(2);
    // `position` is filled in by the step, so the comparison below means nothing unless the
    // scenario ran to its end.
    ASSERT_TRUE(s.fini()) << "stalled at: " << s.bloquee();
    const QRect r = b.menu.barItemRect(2);
    // Top plus height is used because QRect::bottom() is one pixel less. An item with top 0 and
    // height 20 puts the popup at y 25 with the offset of 5.
    EXPECT_EQ(position, b.f.widgetHote()->mapToGlobal(QPoint(r.left(), r.top() + r.height() + 5)));
}

TEST(MenuBarLoop, NonClientModeWatchesTheWindowAndOpensUnderTheBand)
{
    FormMenus f;
    f.show();
    clsRCMMenu menu;
    int repeints = 0;
    menu.Repaint = [&] { ++repeints; };
    // As the form skin sets it: a 25-pixel caption picture, a 15-pixel bar
    // band under it, the bar drawn from y 30 of the window.
    menu.p_CaptionHeight(25);
    menu.p_MenuOffsetY(15 + 2);
    menu.Attach(f, false);
    QImage image(f.fenetreQt()->size(), QImage::Format_RGB32);
    {
        QPainter p(&image);
        int droite = 0;
        const int haut = 28, hauteurLegende = 40;
        // The height passed is 40 - 28 = 12 and the vertical offset 28 - 40 + 2 = -10; the items
        // are then expected at y 30, two pixels below `haut`.
        menu.Render(p, QFont(QStringLiteral("Arial")), 6, haut, 400, hauteurLegende - haut,
                    haut - hauteurLegende + 2, true, droite);
    }
    ASSERT_EQ(menu.GetBarItemCount(), 3);
    const QRect r = menu.barItemRect(3);
    EXPECT_EQ(r.top(), 30);
    // Outside client mode the item rectangles count from the window's own corner, so the mapping
    // and the events use fenetreQt() and not the host widget.
    const QPoint centre = f.fenetreQt()->mapToGlobal(r.center());
    QCursor::setPos(centre);
    souris(f.fenetreQt(), QEvent::MouseMove, centre);
    EXPECT_EQ(menu.hotItem(), 3);
    // Counted since before Attach: making an item hot by the pointer must not call Repaint here.
    EXPECT_EQ(repeints, 0);
    QPoint position;
    Scenario s({
        {"open", [&] { return popupOuvert() == f.aide.sousMenu(); },
         [&] {
             position = popupOuvert()->pos();
             touche(popupOuvert(), Qt::Key_Escape);
         }},
    });
    souris(f.fenetreQt(), QEvent::MouseButtonPress, centre, Qt::LeftButton);
    ASSERT_TRUE(s.fini()) << "stalled at: " << s.bloquee();
    // Only 2 of the 17 pixels given to p_MenuOffsetY appear here, whereas in client mode the popup
    // moves by the whole offset.
    EXPECT_EQ(position, f.fenetreQt()->mapToGlobal(QPoint(r.left(), r.top() + r.height() + 2)));
}

TEST(MenuBarLoop, TheSkinMayEndFromTheChosenCommand)
{
    FormMenus f;
    f.show();
    auto menu = std::make_unique<clsRCMMenu>();
    menu->Attach(f, true);
    QImage image(600, 40, QImage::Format_RGB32);
    {
        QPainter p(&image);
        int droite = 0;
        menu->Render(p, QFont(QStringLiteral("Arial")), 0, 0, 600, 30, 0, true, droite);
    }
    int copies = 0;
    f.copier.onClick = [&] {
        ++copies;
        // The skin is destroyed while the press that opened the popup is still being delivered, so
        // nothing on the way back from the loop may touch it.
        menu.reset();
    };
    QMenu* edition = f.edition.sousMenu();
    Scenario s({
        {"open", [&] { return popupOuvert() == edition; }, [&] { touche(edition, Qt::Key_Down); }},
        {"Copier selected", [&] { return edition->activeAction() != nullptr; },
         [&] { touche(edition, Qt::Key_Return); }},
    });
    // Computed before the press, since `menu` is null once the command has run.
    const QPoint centre = f.widgetHote()->mapToGlobal(menu->barItemRect(2).center());
    QCursor::setPos(centre);
    souris(f.widgetHote(), QEvent::MouseButtonPress, centre, Qt::LeftButton);
    ASSERT_TRUE(s.fini()) << "stalled at: " << s.bloquee();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(menu, nullptr);
    // Objects released with deleteLater() wait for an event loop; this deletes them now, so that
    // the style is compared after they are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The popup has its own look again.
    EXPECT_EQ(edition->style(), QApplication::style());
}

TEST(MenuBarLoop, PopupsOpenedOutsideTheBarAreSkinnedWhileOpen)
{
    Banc b;
    QMenu* edition = b.f.edition.sousMenu();
    bool habille = false;
    Scenario s({
        {"open", [&] { return popupOuvert() == edition; },
         [&] {
             // Noted while the popup is open, because its own look comes back after it closes.
             habille = edition->style() != QApplication::style() && b.menu.popupCount() == 1;
             touche(edition, Qt::Key_Escape);
         }},
    });
    b.f.popupMenu(b.f.edition);
    ASSERT_TRUE(s.fini()) << "stalled at: " << s.bloquee();
    EXPECT_TRUE(habille);
    // The skin may let the popup go later than the popup closes, so the count is waited for and
    // not read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.menu.popupCount() == 0; }, 60000));
    EXPECT_EQ(edition->style(), QApplication::style());
}

TEST(MenuBarLoop, WithoutRoomBelowThePopupOpensAboveTheItem)
{
    Banc b;
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    // The window's top lands 60 pixels above the bottom of the usable screen, which leaves too
    // little room under the bar for the popup.
    b.f.fenetreQt()->move(100, ecran.bottom() - 60);
    QPoint position;
    int hauteur = 0;
    Scenario s({
        {"open", [&] { return b.ouvert(b.f.fichier); },
         [&] {
             position = popupOuvert()->pos();
             hauteur = popupOuvert()->height();
             touche(popupOuvert(), Qt::Key_Escape);
         }},
    });
    b.appuyer(1);
    ASSERT_TRUE(s.fini()) << "stalled at: " << s.bloquee();
    const QRect r = b.menu.barItemRect(1);
    // The popup's lower edge meets the item's top: with the item at y 0 and a popup 80 high, it
    // starts at -80 in the host widget.
    EXPECT_EQ(position, b.f.widgetHote()->mapToGlobal(QPoint(r.left(), r.top() - hauteur)));
}

// The keyboard walks the bar: F10 puts the first item hot, Left and Right
// move (wrapping), Return opens the hot item's popup, Escape there comes
// back to the bar on that item, Escape on the bar leaves it.
TEST(MenuBarLoop, TheKeyboardWalksTheBar)
{
    Banc b;
    QWidget* w = b.f.widgetHote();
    clsToolbarMenu* boucle = b.menu.barLoop();
    ASSERT_NE(boucle, nullptr);
    touche(w, Qt::Key_F10);
    EXPECT_EQ(boucle->etat(), 1);
    EXPECT_EQ(b.menu.hotItem(), 1);
    const struct {
        int cle, chaud;
    } pas[] = {
        {Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 1}, {Qt::Key_Left, 3}, {Qt::Key_Left, 2}};
    // From item 1 the hot item goes 2, 3, 1, 3, 2, wrapping once each way, and ends on 2, the item
    // that Return opens below.
    for (const auto& p : pas) {
        touche(w, p.cle);
        EXPECT_EQ(b.menu.hotItem(), p.chaud);
    }
    Scenario s({
        {"item 2 open", [&] { return b.ouvert(b.f.edition); }, [] { touche(popupOuvert(), Qt::Key_Escape); }},
    });
    touche(w, Qt::Key_Return);
    // A finished scenario only means that Escape was sent; the popup must also be gone and the
    // loop no longer busy before the state is read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.fini() && !popupOuvert() && !boucle->busy(); }, 60000))
        << "stalled at: " << s.bloquee();
    EXPECT_EQ(b.ouverts, std::vector<int>{2});
    EXPECT_EQ(boucle->etat(), 1) << "back on the bar";
    EXPECT_EQ(b.menu.hotItem(), 2);
    touche(w, Qt::Key_Escape);
    EXPECT_EQ(boucle->etat(), 0);
    EXPECT_EQ(b.menu.hotItem(), -1);
}

// Alt pressed and released alone enters and leaves the keyboard mode; Alt
// with a letter (an access key) opens that item and does not enter it; a
// click leaves it.
TEST(MenuBarLoop, AltAloneEntersTheKeyboardMode)
{
    Banc b;
    QWidget* w = b.f.widgetHote();
    clsToolbarMenu* boucle = b.menu.barLoop();
    ASSERT_NE(boucle, nullptr);
    // sendEvent delivers at once and passes through the application's event filters, which is how
    // the keys reach the bar. It does not take the event, so a local one will do.
    const auto envoyer = [w](QEvent::Type type, int cle, Qt::KeyboardModifiers mod) {
        QKeyEvent e(type, cle, mod);
        QApplication::sendEvent(w, &e);
    };
    // With a letter the order is Alt down, letter down, letter up, Alt up. The letter comes
    // between the two Alt events, so the release no longer counts as Alt alone.
    const auto alt = [&](std::optional<int> lettre) {
        envoyer(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        if (lettre) {
            envoyer(QEvent::KeyPress, *lettre, Qt::AltModifier);
            envoyer(QEvent::KeyRelease, *lettre, Qt::AltModifier);
        }
        envoyer(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    };
    alt(std::nullopt);
    EXPECT_EQ(boucle->etat(), 1);
    EXPECT_EQ(b.menu.hotItem(), 1);
    alt(std::nullopt);
    EXPECT_EQ(boucle->etat(), 0);
    // The access key opens its own item's popup, and the bar stays out of
    // its keyboard mode once the popup is left.
    Scenario s({
        {"item 2 open", [&] { return b.ouvert(b.f.edition); }, [] { touche(popupOuvert(), Qt::Key_Escape); }},
    });
    alt(Qt::Key_E);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.fini() && !popupOuvert() && !boucle->busy(); }, 60000))
        << "stalled at: " << s.bloquee();
    EXPECT_EQ(b.ouverts, std::vector<int>{2});
    EXPECT_EQ(boucle->etat(), 0) << "an access key is no entry";
    alt(std::nullopt);
    ASSERT_EQ(boucle->etat(), 1);
    // The point is far below the 30-pixel bar, so the click opens no item and only ends the
    // keyboard mode.
    souris(w, QEvent::MouseButtonPress, w->mapToGlobal(QPoint(300, 200)), Qt::LeftButton);
    EXPECT_EQ(boucle->etat(), 0);
}
