// The list family: what COMBOBOX, LISTBOX, LISTBOXCASE, LISTBOXLIST,
// IMAGECOMBO and COOLLIST share beyond the gadget frame. The three list-box
// instructions are one set of letters under three alphabets: each handler
// gives its letter table (gadgets::Lettre) over these actions.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/forms/control.h"
#include "script/gadgets/cadregadget.h"

namespace forms
{
class ListBox;
}

namespace Vexo::listes
{

using gadgets::Element;

// ---- Texts of items.

// The test of the calling letters: the shown or selected text against s,
// both lower-cased; mode 0 equal, 1 different, 2 s found in the text (an
// empty s is found in any text but the empty one).
bool correspond(int mode, std::string_view texte, std::string_view s);
// The position (from 1) of the first of `n` items equal to `cherche`
// trimmed, without regard to case (the items themselves untrimmed); 0 for
// an empty text, an empty list or no match.
int trouver(int n, const std::function<std::string(int)>& item, std::string_view cherche);

// Cuts n pixels from every side of the control as it now stands; the cut
// stays when the control later moves or grows.
void decoupefenetre(forms::Control& c, int n);

// ---- The list-box letters.

using gadgets::Lettre;

// The list box of an element (null when it is none).
forms::ListBox* boite(const Element& e);

// The actions the three instructions share (their letters in LISTBOX).
// The item letters serve the combo boxes too (Boite: forms::ListBox or
// forms::ComboBox).
namespace actions
{
template <class Boite> bool ajouter(const Element& e);  // B: text trimmed, appended unless empty
template <class Boite> bool retirer(const Element& e);  // C: item i (from 1)
template <class Boite> bool trouver(const Element& e);  // D: text; its position or 0
template <class Boite> bool ecrire(const Element& e);   // E: item i gets the text trimmed
template <class Boite> bool lireitem(const Element& e); // F: item i's text
template <class Boite> bool vider(const Element& e);    // U: no item left
template <class Boite> bool remplir(const Element& e);  // Z: flag clears first; list "a:b:c"
// Q: mode; text: calls the tag when the selection (the shown text) matches.
template <class Boite> bool tirersi(const Element& e);
bool selection(const Element& e); // G: ListIndex (from 0, -1), then Text
bool compter(const Element& e);   // X: the item count
} // namespace actions

// The letters LISTBOX and LISTBOXLIST share: B to U, W, X and Z.
std::span<const Lettre> lettresboite();

// The create letter of the three: x, y, width and height read, then the
// font name (untrimmed) and `suivants` numbers: size, border look, back
// colour, text colour, and what follows (tabargs[4..] of that read).
// Border 2 or more: flat, and when `decouper` the window loses 3 pixels
// on every side once placed. `finir` sets what is the instruction's own,
// before the list is brought to the front and shown.
bool creer(const Element& e, int suivants, bool decouper, void (*finir)(forms::ListBox& l));

} // namespace Vexo::listes
