// ListBox: a list of Windows-1252 texts, each with a 32-bit ItemData, held
// by a model of its own (listbox_modele.h) that its view reads: a text is
// decoded only when the view shows it.
// Events:
//   user press on an item: MouseDown, Click (when the chosen item changed),
//   MouseUp; a second quick press: DblClick, MouseUp;
//   arrow keys: KeyDown, Click (when the chosen item changed), KeyUp;
//   check-box style, user clicks an item's box: MouseDown, MouseUp,
//   ItemCheck(index), then Click when that item was not the chosen one;
//   code sets ListIndex: Click, only when the value differs;
//   code sets Selected(i) in check-box style: ItemCheck(i) when it differs.
// AddItem, RemoveItem, Clear and List raise nothing.
#pragma once

#include "platform/forms/control.h"

#include <QRect>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAbstractItemModel;
class QListView;

namespace forms
{

class ModeleListe;

class ListBox : public Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "ListBox"; }

    void addItem(std::string_view texte, int index = -1); // sorted lists ignore the index
    // The texts added at the end (each in its place in a sorted list) as
    // addItem adds them one after the other, the list laid out once. With
    // `coches`, the new items are given Selected = True: in a check-box
    // list not sorted, their boxes ticked as they are put in and their
    // ItemCheck notices raised in order once all are in, as setSelected on
    // each new item after the add raises them; in any other list each item
    // as it is added.
    void addItems(const std::vector<std::string>& textes, bool coches = false);
    void removeItem(int index);
    void clear();
    std::string list(int index); // "" outside the list
    void setList(int index, std::string_view texte);
    // Each row given its text (index, text) as setList gives them one after
    // the other (rows outside the list left out), the list painted once.
    void remplacerTextes(const std::vector<std::pair<int, std::string>>& textes);
    int listCount();
    int listIndex();              // -1: none
    void setListIndex(int index); // refused outside -1 .. count - 1
    std::string text();           // the chosen item's text
    // Chooses the first item whose text is `t` without regard to case, as
    // setting ListIndex does; nothing when no item has it.
    void setText(std::string_view t);
    bool selected(int index); // check-box style: the box
    void setSelected(int index, bool v);
    // Every item given `v` as setSelected gives them one after the other,
    // their notices raised in the same order once all are set; the boxes
    // of a check-box list are then painted once.
    void setSelectedTous(bool v);
    int itemData(int index);
    void setItemData(int index, int valeur);
    int newIndex(); // where the last AddItem went
    int topIndex();
    void setTopIndex(int index);
    bool sorted();
    void setSorted(bool v);
    int style(); // 0 standard, 1 check boxes
    void setStyle(int v);
    int multiSelect(); // 0 none, 1 simple, 2 extended
    void setMultiSelect(int v);
    int selCount();
    // 0: one column scrolling up and down; c of 1 or more: the items run
    // down one column after the other, c columns across the list's width,
    // the list scrolling sideways.
    int columns();
    void setColumns(int c);

    // Where the row shows on the screen (an empty rectangle outside the
    // list); a row scrolled out of the view lies outside its surface.
    QRect rectLigne(int index);
    // The height of one row in the list's font, in pixels, the list empty
    // or not; the width of the frame around the rows.
    int hauteurRangee();
    int epaisseurCadre();

    Event<int> onItemCheck;

    void copierReglages(Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void appliquerApparence() override;
    void geometrieChangee() override;
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }
    gdi::Couleur couleurEncreDefaut() const override { return 0x80000008u; }

private:
    bool indexValide(int index);
    int rangeeCourante() const;
    void choisir(int index);
    void choixChange();
    QListView* liste_ = nullptr;
    ModeleListe* modele_ = nullptr;
    void disposercolonnes();
    int dernierIndex_ = -1, nouvelIndex_ = -1, style_ = 0, multi_ = 0, colonnes_ = 0;
    bool trie_ = false, enordre_ = false;
    int silence_ = 0;
};

// Where a text goes in a list of `n` entries kept sorted without regard to
// case: after the entries that do not come after it (`texteA(i, tampon)`
// gives the entry i, a view of bytes the entry keeps or of `tampon` filled
// with them, valid until `tampon` is filled again). A list known to be in
// that order (`enordre`) is searched by halves; any other is read from its
// start, as far as its first entry that comes after the text and on to its
// end, to learn whether it is in order.
int positionTriee(int n, std::string_view texte, bool& enordre,
                  const std::function<std::string_view(int, std::string&)>& texteA);

// Forgets that the entries of `modele` are in order (enordre = false) when
// they change other than by the list's own sorted add: entries put in,
// moved, their texts changed, the model reset or laid out again.
void suivreOrdre(QAbstractItemModel* modele, bool& enordre);

} // namespace forms
