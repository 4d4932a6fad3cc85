#include "skin/clstoolbarmenu.h"

#include "skin/clsrcmmenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace skin
{

clsToolbarMenu::clsToolbarMenu() = default;

clsToolbarMenu::~clsToolbarMenu()
{
    DetachBar();
}

void clsToolbarMenu::AttachBar(QWidget* fenetre, clsRCMMenu* menu)
{
    DetachBar();
    if (!fenetre)
        return;
    fenetre_ = fenetre;
    menu_ = menu;
}

void clsToolbarMenu::DetachBar()
{
    fenetre_ = nullptr;
    menu_ = nullptr;
}

int clsToolbarMenu::GetItemCount() const
{
    return menu_ ? menu_->GetBarItemCount() : 0;
}

int clsToolbarMenu::GetNextItem(int item, bool arriere) const
{
    const int n = GetItemCount();
    if (n < 1)
        return -1;
    int i = item;
    for (int pas = 0; pas <= n; ++pas) {
        if (arriere)
            i = i - 1 < 1 ? n : i - 1;
        else
            i = i + 1 > n ? 1 : i + 1;
        if (i == item)
            return -1;
        if (IsItemEnabled(i))
            return i;
    }
    return -1;
}

QRect clsToolbarMenu::GetItemRect(int item) const
{
    if (!menu_ || item < 1 || item > GetItemCount())
        return {};
    return menu_->GetBarItemRect(item);
}

int clsToolbarMenu::HitTest(const QPoint& ecran) const
{
    return menu_ ? menu_->HitTestBar(ecran) : 0;
}

void clsToolbarMenu::PressItem(int item, bool presse)
{
    if (menu_ && item >= 1 && item <= GetItemCount())
        menu_->SetPressedItem(item, presse);
}

void clsToolbarMenu::SetHotItem(int item)
{
    if (menu_)
        menu_->SetHotItem(item);
}

void clsToolbarMenu::SetState(int etat, int item)
{
    if (etat == etat_)
        return;
    if (etat == 0)
        item = -1;
    SetHotItem(item);
    if (etat == 2) {
        droiteOk_ = true;
        gaucheOk_ = true;
        courant_ = item;
        echap_ = false;
    }
    etat_ = etat;
}

void clsToolbarMenu::ToggleKeyboardMode()
{
    if (etat_ == 0)
        SetState(1, 1);
    else if (etat_ == 1)
        SetState(0, 1);
}

void clsToolbarMenu::OnMenuSelect(QMenu* menu, QAction* action)
{
    if (etat_ <= 0)
        return;
    droiteOk_ = !action || !action->menu() || !action->isEnabled();
    gaucheOk_ = menu == popupHaut_;
}

void clsToolbarMenu::ChangeMenu(int item)
{
    if (item <= 0 || item == courant_ || !menu_ || !menu_->GetBarItemSubMenu(item))
        return;
    suivant_ = item;
    // Closed once the event that asked for it is done with.
    QTimer::singleShot(0, this, [this] { fermerPopups(); });
}

// Closes the open popups from the deepest up to the bar's own.
void clsToolbarMenu::fermerPopups()
{
    for (int garde = 0; garde < 32 && popupHaut_ && popupHaut_->isVisible(); ++garde) {
        QWidget* ouvert = QApplication::activePopupWidget();
        if (!ouvert) {
            popupHaut_->close();
            break;
        }
        ouvert->close();
    }
}

void clsToolbarMenu::surveiller(QMenu* menu)
{
    if (!menu)
        return;
    menu->installEventFilter(this);
    for (QAction* action : menu->actions())
        if (action->menu() && action->menu() != menu)
            surveiller(action->menu());
}

static void oublier(QObject* filtre, QMenu* menu, int profondeur = 0)
{
    if (!menu || profondeur > 16)
        return;
    menu->removeEventFilter(filtre);
    for (QAction* action : menu->actions())
        if (action->menu() && action->menu() != menu)
            oublier(filtre, action->menu(), profondeur + 1);
}

QAction* clsToolbarMenu::TrackBarMenu(int item, int decalageY, bool sansAnimation)
{
    Q_UNUSED(sansAnimation); // popups open without animation here anyway
    if (occupe_)
        return nullptr;
    occupe_ = true;
    suivant_ = item;
    if (!menu_) {
        occupe_ = false;
        return nullptr;
    }
    QAction* resultat = nullptr;
    int a = item;
    while (suivant_ >= 0 && menu_) {
        suivant_ = -1;
        PressItem(a, true);
        SetState(2, a);
        resultat = nullptr;
        QMenu* popup = menu_->GetBarItemSubMenu(a);
        if (popup) {
            popupHaut_ = popup;
            surveiller(popup);
            const QRect r = GetItemRect(a);
            QPoint position(r.left(), r.top() + r.height() + decalageY);
            // No room below: the popup opens above the item.
            menu_->OwnerDrawMenu(popup);
            const QSize taille = popup->sizeHint();
            if (const QScreen* ecran = QApplication::screenAt(r.center()))
                if (position.y() + taille.height() > ecran->availableGeometry().bottom() + 1 &&
                    r.top() - taille.height() >= ecran->availableGeometry().top())
                    position.setY(r.top() - taille.height());
            QPointer<QMenu> garde(popup);
            resultat = popup->exec(position);
            if (garde)
                oublier(this, garde);
            popupHaut_ = nullptr;
        }
        PressItem(a, false);
        SetState(0, a);
        // Each popup is its own menu loop: its items get their look back.
        if (menu_)
            menu_->RestoreMenuItems();
        a = suivant_;
    }
    occupe_ = false;
    return resultat;
}

bool clsToolbarMenu::eventFilter(QObject* objet, QEvent* e)
{
    auto* menu = qobject_cast<QMenu*>(objet);
    if (!menu || !occupe_)
        return false;
    switch (e->type()) {
    case QEvent::Show:
        // Popups added while the loop runs are watched too.
        surveiller(menu);
        return false;
    case QEvent::KeyPress: {
        auto* touche = static_cast<QKeyEvent*>(e);
        if (touche->key() == Qt::Key_Escape) {
            echap_ = true;
            return false;
        }
        if (touche->key() != Qt::Key_Left && touche->key() != Qt::Key_Right)
            return false;
        OnMenuSelect(menu, menu->activeAction());
        if (touche->key() == Qt::Key_Left && gaucheOk_) {
            ChangeMenu(GetNextItem(courant_, true));
            return true;
        }
        if (touche->key() == Qt::Key_Right && droiteOk_) {
            ChangeMenu(GetNextItem(courant_, false));
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const int item = HitTest(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        if (IsValidItem(item) && item != courant_)
            ChangeMenu(item);
        return false;
    }
    case QEvent::MouseButtonPress: {
        if (HitTest(static_cast<QMouseEvent*>(e)->globalPosition().toPoint()) != courant_)
            return false;
        ChangeMenu(-1);
        return true;
    }
    default:
        return false;
    }
}

} // namespace skin
