// The element properties of the types 24 to 44 on their own controls (the
// placeholders, the shape, the scroll bars, the image combo, the toolbars,
// the titled frames, both progress bars, picture boxes, frames and lines),
// and what those controls need when an element is born: the templates'
// settings, the copy of a template into a new member, a new element's
// first look.
#pragma once

#include "designer/proprietes.h"

namespace forms
{
class Line;
}

namespace designer
{

struct FicheHote;

// A line's end point n (0 X1, 1 Y1, 2 X2, 3 Y2) as a single, kept beside
// the line (which stands on whole pixels).
float boutligne(Elements& e, forms::Line& l, int n);
void placerboutligne(Elements& e, forms::Line& l, int n, float v);

// A property of a control of these types: nothing when the pair is not
// theirs (the common access then answers); otherwise the value, or nothing
// inside when the control cannot give it.
std::optional<std::optional<Valeur>> lirepropriete2444(Element& e, Prop p);
// Likewise for a set: nothing when not theirs, else whether it was taken.
std::optional<bool> ecrirepropriete2444(Element& e, Prop p, const Valeur& v);

// The template's settings of these classes (sizes in pixels); false for another class.
bool concevoirmodele2444(forms::Control& modele, bool feuille, FicheHote& hote);
// Copies a template into a member just loaded, for the controls that keep
// their settings in a property bag.
void copiermodele2444(forms::Control& modele, forms::Control& membre);
// A new element's first look at its creation point, before the panel is
// applied to it: a progress bar shows half full, a line starts there.
void preparernouveau(Element& e, int x, int y);

} // namespace designer
