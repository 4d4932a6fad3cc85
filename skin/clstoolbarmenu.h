// The menu-bar loop of a skinned menu bar: opens a bar item's popup under
// it and, while it is open, lets Left/Right in the popup and the pointer
// moving over another bar item close it and open the neighbouring (or
// pointed) item's popup, until the user chooses a command or leaves the
// menus. It watches the open popups through an event filter.
//
// The keyboard reaches the bar as on a desktop menu bar: F10, or Alt
// pressed and released alone, in the bar's window puts the bar in its
// keyboard mode with the first item hot; Left and Right move the hot item,
// Return, Down or Up opens its popup, Escape, F10, Alt, a click or leaving
// the window ends the mode. Escape in a popup opened that way comes back
// to the bar with its item hot.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QKeyEvent;
class QMenu;
class QPoint;
class QRect;

namespace skin
{

class clsRCMMenu;

class clsToolbarMenu : public QObject
{
public:
    clsToolbarMenu();
    ~clsToolbarMenu() override;

    // Binds the loop to the window and the skinned menu (not owned).
    void AttachBar(QWidget* fenetre, clsRCMMenu* menu);
    void DetachBar();
    // The modal loop from bar item `item` (from 1); returns the command
    // chosen in the last popup (null when none). A call while the loop runs
    // returns null at once.
    QAction* TrackBarMenu(int item, int decalageY, bool sansAnimation);

    // Asks the loop to close the open popup and open this item next.
    void ChangeMenu(int item);
    int GetItemCount() const;
    bool IsItemEnabled(int) const { return true; }
    // The neighbouring item that can be opened, or -1.
    int GetNextItem(int item, bool arriere) const;
    QRect GetItemRect(int item) const;
    int HitTest(const QPoint& ecran) const;
    bool IsValidItem(int item) const { return item > 0; }
    void OnMenuSelect(QMenu* menu, QAction* action);
    void PressItem(int item, bool presse);
    void SetHotItem(int item);
    void SetState(int etat, int item);
    void ToggleKeyboardMode();

    // State, for tests: 0 idle, 1 keyboard, 2 tracking.
    int etat() const { return etat_; }
    int currentItem() const { return courant_; }
    bool busy() const { return occupe_; }
    QMenu* topPopup() const { return popupHaut_; }

    // The keyboard's events of the bar's window (the application's filter
    // hands them on); true eats the event.
    bool clavier(QObject* objet, QEvent* e);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void surveiller(QMenu* menu);
    void fermerPopups();
    bool toucheClavier(QKeyEvent* touche);
    void ouvrirAuClavier(int item);

    bool droiteOk_ = false, gaucheOk_ = false, occupe_ = false, echap_ = false;
    bool altSeul_ = false; // Alt is down and no other key came since
    QPointer<QMenu> popupHaut_;
    int courant_ = 0, suivant_ = -1, etat_ = 0;
    int chaud_ = 0; // the hot item of the keyboard mode
    QPointer<QWidget> fenetre_;
    clsRCMMenu* menu_ = nullptr;
    std::unique_ptr<QObject> filtreClavier_;
};

} // namespace skin
