// Menus: the items of a form's menu bar and of their drop-down menus. A
// top-level menu is made on the form, an item on its parent menu. Items
// with children open them; a click on an item without children raises
// Click; opening a menu raises its Click first (so it can update its items).
#pragma once

#include "platform/forms/control.h"

#include <string_view>

class QAction;
class QMenu;

namespace forms
{

class Menu : public Control
{
public:
    Menu() = default;
    Menu(Conteneur& form, std::string nom, int index = -1); // top level, on the form's bar
    Menu(Menu& parent, std::string nom, int index = -1);    // an item of another menu
    ~Menu() override;
    const char* typeName() const override { return "Menu"; }

    std::string caption();
    void setCaption(std::string_view c);
    std::optional<std::string> captionIfAny() override { return caption(); }
    bool setCaptionIfAny(std::string_view c) override
    {
        setCaption(c);
        return exists();
    } // "&" marks the access key, "-" is a separator
    bool checked();
    void setChecked(bool v);
    void copierReglages(Control& modele) override;

    // Internal. The popup of the menu's items (the menu made first).
    QMenu* sousMenu();
    void ajouterEnfant(Menu* enfant);
    // Makes the actions of the menu's items now (the menu's own first, for
    // an item), when the form is loaded; otherwise they wait until the menu
    // shows after the design or its popup is asked for.
    void ouvrir();
    void finConception() override;

protected:
    void reinitialiser() override;
    void liberer() override;
    void appliquerApparence() override;
    QWidget* construireWidget(QWidget* parent) override;

private:
    void appliquerTexte();
    void faireAction();
    Menu* parent_ = nullptr;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    std::string titre_;
    bool coche_ = false;
    bool ouvert_ = false; // the actions of its items are made
    std::vector<Menu*> enfants_;
};

} // namespace forms
