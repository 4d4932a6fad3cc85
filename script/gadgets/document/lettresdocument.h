// What the document instructions share beyond the list family's letters
// (place, visibility, state and order: listes::actions): their boxes'
// text, text results into a string variable, and the plain text files of
// their boxes.
#pragma once

#include <string>

#include "script/gadgets/cadregadget.h"

namespace Vexo::document
{

// The text of a box of class T (empty without one); the text set, then
// the box repainted.
template <class T> std::string textede(const gadgets::Element& e)
{
    T* b = e.comme<T>();
    return b ? b->text() : std::string();
}
template <class T> void fixertexte(const gadgets::Element& e, const std::string& t)
{
    if (T* b = e.comme<T>()) {
        b->setText(t);
        b->refresh();
    }
}

// Decodes a string variable for a text result; a text literal there sets
// status 1. False when nothing can be handed back.
bool destination();
// The text into the next string variable, after that variable's own text
// when `apres` (a bound variable gives its element's text). True when the
// handler must return at once.
bool rendretexte(const std::string& texte, bool apres = false);

// A plain text file of 2..65000 bytes read whole less its last two bytes
// (what ecrirefichier wrote comes back unchanged); false when the path is
// empty, names no file or the size is outside those bounds.
bool lirefichier(const std::string& chemin, std::string& contenu);
// The text and CR LF, through a temporary file renamed over the old one;
// a confined program writes only where it may. Nothing for an empty path.
void ecrirefichier(const std::string& chemin, const std::string& texte);

// ---- The text letters of the boxes of class T (TEXTBOXRTF, CODEMAX).

// The text, or appended to the old one with the flag in tabargs[2].
template <class T> bool ecriretexte(const gadgets::Element& e)
{
    const bool ajouter = gadgets::drapeaulu(2);
    std::string t;
    if (!gadgets::texte(t))
        return true;
    fixertexte<T>(e, ajouter ? textede<T>(e) + t : t);
    return false;
}
// The text, after the destination's own text with the flag in tabargs[2].
template <class T> bool liretexte(const gadgets::Element& e)
{
    return rendretexte(textede<T>(e), gadgets::drapeaulu(2));
}
// The length of the text.
template <class T> bool longueurtexte(const gadgets::Element& e)
{
    gadgets::rendre(static_cast<double>(textede<T>(e).size()));
    return false;
}
// The text as a text file, to the path read.
template <class T> bool sauvertexte(const gadgets::Element& e)
{
    std::string chemin;
    if (!gadgets::texte(chemin))
        return true;
    ecrirefichier(chemin, textede<T>(e));
    return false;
}

} // namespace Vexo::document
