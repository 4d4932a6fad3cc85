#include "skin/clstoolbarmenu.h"

#include "skin/clsrcmmenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace skin
{

namespace
{

// Hands the application's events on to the bar loop's keyboard.
class FiltreClavier : public QObject
{
public:
    explicit FiltreClavier(clsToolbarMenu& boucle) : boucle_(boucle) {}
    bool eventFilter(QObject* objet, QEvent* e) override { return boucle_.clavier(objet, e); }

private:
    clsToolbarMenu& boucle_;
};

} // namespace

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
    // The keys go to whichever child has the focus: the application's
    // filter sees them all.
    filtreClavier_ = std::make_unique<FiltreClavier>(*this);
    if (qApp)
        qApp->installEventFilter(filtreClavier_.get());
}

void clsToolbarMenu::DetachBar()
{
    if (etat_ == 1)
        SetState(0, 0);
    filtreClavier_.reset();
    altSeul_ = false;
    fenetre_ = nullptr;
    menu_ = nullptr;
}

bool clsToolbarMenu::clavier(QObject* objet, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
        break;
    default:
        return false;
    }
    if (occupe_ || !menu_ || !fenetre_ || !objet->isWidgetType() ||
        static_cast<QWidget*>(objet)->window() != fenetre_)
        return false;
    switch (e->type()) {
    case QEvent::KeyPress:
        return toucheClavier(static_cast<QKeyEvent*>(e));
    case QEvent::ShortcutOverride:
        // Alt and a letter is an access key, not Alt alone.
        if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Alt)
            altSeul_ = false;
        return false;
    case QEvent::KeyRelease: {
        auto* touche = static_cast<QKeyEvent*>(e);
        if (touche->key() != Qt::Key_Alt || touche->isAutoRepeat())
            return false;
        const bool seul = std::exchange(altSeul_, false);
        if (seul && GetItemCount() > 0)
            ToggleKeyboardMode();
        return seul;
    }
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
        altSeul_ = false;
        if (etat_ == 1)
            SetState(0, 0);
        return false;
    default:
        return false;
    }
}

bool clsToolbarMenu::toucheClavier(QKeyEvent* touche)
{
    const int cle = touche->key();
    if (cle == Qt::Key_Alt) {
        altSeul_ = !touche->isAutoRepeat() || altSeul_;
        return false;
    }
    altSeul_ = false;
    const bool seule = (touche->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (etat_ == 0) {
        if (cle != Qt::Key_F10 || !seule || GetItemCount() < 1)
            return false;
        ToggleKeyboardMode();
        return true;
    }
    if (etat_ != 1)
        return false;
    switch (cle) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (const int voisin = GetNextItem(chaud_, cle == Qt::Key_Left); voisin > 0) {
            chaud_ = voisin;
            SetHotItem(chaud_);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int item = chaud_;
        // Opened once this key is done with: the popup runs its own loop.
        QTimer::singleShot(0, this, [this, item] { ouvrirAuClavier(item); });
        return true;
    }
    case Qt::Key_Escape:
    case Qt::Key_F10:
        ToggleKeyboardMode();
        return true;
    default:
        // Any other key leaves the bar and goes where it was going.
        ToggleKeyboardMode();
        return false;
    }
}

void clsToolbarMenu::ouvrirAuClavier(int item)
{
    if (!menu_ || etat_ != 1)
        return;
    menu_->ouvrirElement(item);
    // Escape in the popup comes back to the bar, its item hot.
    if (menu_ && echap_ && etat_ == 0) {
        SetState(1, courant_);
        chaud_ = courant_;
    }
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
    if (etat_ == 0) {
        SetState(1, 1);
        chaud_ = 1;
    } else if (etat_ == 1) {
        SetState(0, 1);
    }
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
