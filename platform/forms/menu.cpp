#include "platform/forms/menu.h"

#include "platform/forms/form.h"
#include "platform/text/cp1252.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace forms
{

Menu::Menu(Conteneur& form, std::string nom, int index) : Control(form, std::move(nom), index) {}

Menu::Menu(Menu& parent, std::string nom, int index)
    : Control(*parent.container(), std::move(nom), index), parent_(&parent)
{
    parent.enfants_.push_back(this);
}

Menu::~Menu()
{
    if (parent_) {
        auto& v = parent_->enfants_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void Menu::reinitialiser()
{
    titre_ = name();
    coche_ = false;
    action_ = nullptr;
    menu_ = nullptr;
    ouvert_ = false;
}

void Menu::liberer()
{
    if (action_) {
        action_->blockSignals(true);
        action_->setVisible(false);
        action_->deleteLater();
    }
    if (menu_) {
        menu_->blockSignals(true);
        menu_->deleteLater();
    }
    action_ = nullptr;
    menu_ = nullptr;
    ouvert_ = false;
}

// A top-level menu's action is made with the menu, as the bar's height
// depends on it; the actions of its items wait until the menu first shows
// after the design or is asked for (its popup, the bar walked by a skin).
// An item made makes its own items. Until then an item keeps its caption,
// check mark, enabled and visible state itself.
QWidget* Menu::construireWidget(QWidget*)
{
    if (!parent_ || (parent_->ouvert_ && parent_->action_))
        faireAction();
    return nullptr;
}

void Menu::finConception()
{
    Control::finConception();
    if (!parent_ && visible_)
        ouvrir();
}

void Menu::faireAction()
{
    Form* f = form();
    if (action_ || !f || !f->barreMenusNue())
        return;
    action_ = new QAction(f->barreMenusNue());
    QObject::connect(action_, &QAction::triggered, [this] {
        if (!menu_ || menu_->actions().isEmpty())
            onClick.raise();
    });
    // Made in their order: a top-level menu at the load, the items of a
    // menu all together when it opens.
    if (parent_)
        parent_->sousMenu()->addAction(action_);
    else
        f->barreMenusNue()->addAction(action_);
    appliquerTexte();
    appliquerApparence();
    if (parent_)
        ouvrir();
}

void Menu::ouvrir()
{
    if (!exists())
        return;
    if (!action_ && parent_)
        parent_->ouvrir(); // makes this one among its items
    if (!action_ || ouvert_)
        return;
    ouvert_ = true;
    const std::vector<Menu*> enfants = enfants_;
    for (Menu* enfant : enfants)
        if (enfant->exists())
            enfant->faireAction();
}

QMenu* Menu::sousMenu()
{
    if (!assurer())
        return nullptr;
    ouvrir();
    if (!action_)
        return nullptr;
    if (!menu_) {
        menu_ = new QMenu(form()->barreMenusNue());
        QObject::connect(menu_, &QMenu::aboutToShow, [this] { onClick.raise(); });
        action_->setMenu(menu_);
    }
    return menu_;
}

void Menu::appliquerTexte()
{
    if (!action_)
        return;
    action_->setSeparator(titre_ == "-");
    action_->setText(cp1252::toUnicode(titre_));
}

void Menu::appliquerApparence()
{
    if (!action_)
        return;
    // A top-level menu shown after the design makes its items now.
    if (const Form* f = form(); !parent_ && visible_ && exists() && f && !f->enChargement())
        ouvrir();
    action_->setEnabled(enabled_);
    action_->setVisible(visible_);
    action_->setCheckable(coche_);
    action_->setChecked(coche_);
    if (!parent_)
        if (Form* f = form())
            f->menusChanges();
}

std::string Menu::caption()
{
    assurer();
    return titre_;
}

void Menu::setCaption(std::string_view c)
{
    if (!assurer())
        return;
    titre_ = std::string(c);
    appliquerTexte();
}

bool Menu::checked()
{
    assurer();
    return coche_;
}

void Menu::setChecked(bool v)
{
    if (!assurer())
        return;
    coche_ = v;
    appliquerApparence();
}

void Menu::copierReglages(Control& modele)
{
    Control::copierReglages(modele);
    if (auto* m = dynamic_cast<Menu*>(&modele)) {
        setCaption(m->caption());
        if (!parent_ && m->parent_) {
            parent_ = m->parent_;
            parent_->enfants_.push_back(this);
            if (action_) {
                if (QMenuBar* barre = form()->barreMenusNue())
                    barre->removeAction(action_);
                if (parent_->exists() && parent_->ouvert_ && parent_->action_) {
                    parent_->sousMenu()->addAction(action_);
                } else {
                    // Its parent waits: it is made with it.
                    liberer();
                }
            }
        }
    }
    appliquerApparence();
}

} // namespace forms
