// The letters the document instructions share: the element's place,
// visibility, state and order (numbers in tabargs[2] on), text results
// into a string variable, and the plain text files of their boxes.
#pragma once

#include <string>

#include "script/gadgets/cadregadget.h"

namespace Vexo::document
{

bool placer(const gadgets::Element& e);      // x, y, width, height
bool lireplace(const gadgets::Element& e);   // four results
bool montrer(const gadgets::Element& e);     // shown when not 0
bool lirevisible(const gadgets::Element& e); // 1 or 0
bool activer(const gadgets::Element& e);     // enabled when not 0
bool liractif(const gadgets::Element& e);    // 1 or 0
bool ordre(const gadgets::Element& e);       // 0 front, 1 back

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

} // namespace Vexo::document
