// ComboBox: Style 0 (text field over a drop-down list; a text that is not
// among the entries shows as it is), 1 (simple, handled as 0) or 2
// (drop-down list only).
// Events:
//   user picks an entry in the list: Click (when the chosen entry changed);
//   arrow keys on a drop-down list: KeyDown, Click (when it changed), KeyUp;
//   user types in the field: KeyDown, KeyPress, Change, KeyUp;
//   code sets ListIndex: Click, only when it differs (an index without an
//   entry is refused, the choice stays); the text follows without Change;
//   code sets Text: Change when the text differs (style 0); in style 2 a
//   text naming an entry chooses it, as setting ListIndex does.
#pragma once

#include "platform/forms/control.h"

#include <string>
#include <vector>

class QComboBox;

namespace forms
{

class ComboBox : public Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "ComboBox"; }

    void addItem(std::string_view texte, int index = -1);
    // The entries added at the end (in their places when sorted), as one
    // addItem each would leave the box, in one change of its list.
    void addItems(const std::vector<std::string>& textes);
    void removeItem(int index);
    void clear();
    std::string list(int index);
    void setList(int index, std::string_view texte);
    int listCount();
    int listIndex();
    void setListIndex(int index);
    std::string text();
    void setText(std::string_view t);
    int itemData(int index);
    void setItemData(int index, int valeur);
    int newIndex();
    bool sorted();
    void setSorted(bool v);
    int style();
    void setStyle(int v); // a design setting: remakes the box
    bool locked();
    void setLocked(bool v);

    Event<> onChange;
    Event<> onDropDown;

    void copierReglages(Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void appliquerApparence() override;
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }
    gdi::Couleur couleurEncreDefaut() const override { return 0x80000008u; }

private:
    bool indexValide(int index);
    void choixUtilisateur(int index);
    void texteUtilisateur();
    QComboBox* boite_ = nullptr;
    int dernierIndex_ = -1, nouvelIndex_ = -1, style_ = 0;
    bool trie_ = false, verrou_ = false, garder_ = false, enordre_ = false;
    std::string dernierTexte_;
    int silence_ = 0;
};

} // namespace forms
