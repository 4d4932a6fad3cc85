// Toolbar: a row of buttons numbered from 1, each with a key, a caption, a
// tool tip, a picture of the toolbar's image list (numbered from 1, 0
// none), a tag, and shown or hidden, enabled or not. A drop-down button
// (style 5) carries a menu of entries numbered from 1, each with a text, a
// key, a tag, and shown or hidden, enabled or not; an entry whose text is
// "-" is a separator line. The buttons stand raised
// (Style 0) or flat (1), their captions under their pictures
// (TextAlignment 0) or beside them (1); a frame of one line when
// BorderStyle is 1, raised when Appearance is 1. The toolbar takes the
// height its buttons need.
// Events:
//   user clicks a button: ButtonClick with its number (a drop-down button
//   opens its menu instead);
//   user chooses an entry of a button's menu: ButtonMenuClick with the
//   button's and the entry's numbers;
//   code changes nothing that raises an event.
#pragma once

#include "platform/forms/control.h"
#include "platform/ocx/imagecombo.h"

#include <string>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;

namespace ocx
{

class Toolbar : public forms::Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "Toolbar"; }

    struct Entree {
        std::string texte, cle{}, tag{};
        bool visible = true, actif = true;
    };
    struct Bouton {
        std::string cle, legende, infobulle, tag;
        int image = 0, style = 0; // style 5: a drop-down button with its menu;
                                  // 4: an empty place `largeur` pixels wide;
                                  // 3: a separator's gap
        int largeur = 0;
        bool visible = true, actif = true;
        bool presse = false; // shown pressed (Value 1)
        std::vector<Entree> menu;
    };

    int count();
    // Adds a button at `position` (from 1 to count + 1); false otherwise.
    bool add(int position, const Bouton& b);
    bool remove(int position);
    void clear();
    // Every button at once.
    void setButtons(std::vector<Bouton> boutons);
    // Button n (from 1); null outside.
    const Bouton* button(int n);
    // Its button on the screen (null outside, or before the bar shows).
    QToolButton* outil(int n) const
    {
        return n >= 1 && n <= int(outils_.size()) ? outils_[std::size_t(n - 1)] : nullptr;
    }
    // Changes button n and shows it again; nothing outside.
    template <class F> void changeButton(int n, F f)
    {
        if (n < 1 || n > count())
            return;
        f(boutons_[std::size_t(n - 1)]);
        montrerBouton(n);
    }

    void setImageList(const SourceImages* source);
    const SourceImages* imageList() const { return source_; }
    int style() const { return style_; }
    void setStyle(int v);
    int textAlignment() const { return alignement_; }
    void setTextAlignment(int v);
    int borderStyle() const { return bordure_; }
    void setBorderStyle(int v);

    forms::Event<int> onButtonClick;
    forms::Event<int, int> onButtonMenuClick;

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void appliquerApparence() override;

private:
    void montrerTout();
    void montrerBouton(int n);
    void remplirMenu(int n, QMenu& menu);
    void ajuster();

    QFrame* cadre_ = nullptr;
    QToolBar* barre_ = nullptr;
    std::vector<Bouton> boutons_;
    std::vector<QToolButton*> outils_; // the widget of each button
    std::vector<QAction*> places_;     // its place on the bar (shown or hidden)
    const SourceImages* source_ = nullptr;
    int style_ = 0, alignement_ = 0, bordure_ = 0;
};

} // namespace ocx
