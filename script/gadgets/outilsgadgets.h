// What the gadget instructions share: the element a statement names (its
// container operand and number, through the registry), colours as scripts
// give them, event tags as handlers write them, and the firing of a tag
// from a statement.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/couleurs.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo::gadgets
{

// The element of a statement: the window (null without a loaded window),
// the kind and the member index the registry answered.
struct Element {
    FrmVexo1* fenetre = nullptr;
    int genre = 0;
    int index = 0;
    bool feuille = true; // inside the sheet (left edges move with the page)
    template <class T> T* comme() const { return fenetre ? fenetre->element<T>(genre, index) : nullptr; }
};

// Container 0..1 (0 the sheet) and number: kind `genrefeuille` or its
// window twin, the element made to exist.
Element element(double conteneur, double numero, int genrefeuille);

// The page offset added to a sheet element's left edge (0 on the window).
double decalage(const Element& e);

// A colour as a control takes it: a 24-bit colour or a system colour;
// false for any other value (the property then stays as it was).
bool couleur(double v, gdi::Couleur& c);
// A colour as scripts read it (system colours negative, as 32-bit values).
double nombrecouleur(gdi::Couleur c);

// An event tag as handlers write it: "script:block", each number whole.
std::string etiquette(double script, double bloc);

// Fires a tag from a statement: nothing for an empty tag or script 0;
// otherwise the statement is stepped over and the tagged block is called
// as a nested call of the run. True when the handler must return at once.
bool tirer(const std::string& tag);

} // namespace Vexo::gadgets
