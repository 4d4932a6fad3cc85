#include "platform/forms/menu.h"

#include "platform/forms/form.h"
#include "platform/text/cp1252.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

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
}

QWidget* Menu::construireWidget(QWidget*)
{
    Form* f = form();
    if (!f)
        return nullptr;
    action_ = new QAction(f->barreMenus());
    QObject::connect(action_, &QAction::triggered, [this] {
        if (!menu_ || menu_->actions().isEmpty())
            onClick.raise();
    });
    if (parent_ && parent_->exists()) {
        parent_->sousMenu()->addAction(action_);
    } else if (!parent_) {
        if (QMenuBar* barre = f->barreMenus())
            barre->addAction(action_);
    }
    appliquerTexte();
    return nullptr;
}

QMenu* Menu::sousMenu()
{
    if (!assurer() || !action_)
        return nullptr;
    if (!menu_) {
        menu_ = new QMenu(form()->barreMenus());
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
            if (parent_->exists() && action_) {
                if (QMenuBar* barre = form()->barreMenus())
                    barre->removeAction(action_);
                parent_->sousMenu()->addAction(action_);
            }
        }
    }
    appliquerApparence();
}

} // namespace forms
