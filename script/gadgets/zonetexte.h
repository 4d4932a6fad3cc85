// The letters that the two text-box instructions share, under different
// letters: TEXTBOX (single-line input boxes `Saisie` / `SSaisie`, kinds
// 47 / 48) and TEXTBOXTEXT (multi-line boxes `Text` / `FText`, kinds
// 49 / 50) create, place, fill, read, style and tag their boxes alike.
// Each routine reads the whole letter (the container, the box, its own
// operands) and acts; the handler steps on afterwards (or returns at once
// when a routine fired the box's tag).
#pragma once

#include "platform/forms/textbox.h"
#include "script/gadgets/cadregadget.h"

namespace Vexo::zonetexte
{

forms::TextBox* boite(const gadgets::Element& e);
// The container and the box (truncated), then `autres` numbers; false on
// an operand error.
bool lire(gadgets::Element& e, int genre, int autres = 0);

// A: creates or resets the box and shows it in front: no length limit,
// the font (name trimmed, size truncated), the text trimmed, alignment,
// appearance, border, colours, tag, no password character, the place.
void creer(int genre);

// The settings of one number after the box.
enum class Reglage { Visible, Ordre, Actif, MotDePasse, Longueur, Bordure, Apparence, Alignement };
void regler(int genre, Reglage r);

void placer(int genre);     // four numbers: left (+ page offset), top, width, height
void lireplace(int genre);  // four results
void fixertexte(int genre); // the text unchanged
void liretexte(int genre);  // a text result
// The value written as a text with `nbdecimales` places; the numbers read
// with their fractions: the container limited then rounded, the box
// rounded on the window when `arrondifenetre`, truncated otherwise.
void fixernombre(int genre, bool arrondifenetre);
void lirenombre(int genre);    // the text trimmed, read as a number
void lirevisible(int genre);   // 1 or 0
void couleur(int genre);       // which (1 text, 0 background), colour
void police(int genre);        // name, size, style 0..4, flag
void etiqueter(int genre);     // script, block
void lireetiquette(int genre); // script, block as results
bool tirerdrapeau(int genre);  // go (flag): true when the tag was called

// The box's text as a number (trimmed, by its leading number).
double valeur(forms::TextBox* b);

} // namespace Vexo::zonetexte
