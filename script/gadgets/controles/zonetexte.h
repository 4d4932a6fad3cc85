// The letters that the two text-box instructions share, under different
// letters: TEXTBOX (single-line input boxes `Saisie` / `SSaisie`, kinds
// 47 / 48) and TEXTBOXTEXT (multi-line boxes `Text` / `FText`, kinds
// 49 / 50) create, place, fill, read, style and tag their boxes alike.
// Each routine reads the whole letter (the container, the box, its own
// operands) and acts; the handler steps on afterwards (or returns at once
// when a routine fired the box's tag).
#pragma once

#include <span>

#include "platform/forms/textbox.h"
#include "script/gadgets/cadregadget.h"

namespace Vexo::zonetexte
{

forms::TextBox* boite(const gadgets::Element& e);
// The container and the box (truncated), then `autres` numbers; false on
// an operand error.
bool lire(gadgets::Element& e, int genre, int autres = 0);
// The box's text as a number (trimmed, by its leading number).
double valeur(forms::TextBox* b);

// ---- The letters. Each reads its operands and acts on the box of kind
// `genre` (the sheet's; the window's is the next); it answers true when it
// called the box's tag, and the handler then returns at once.
using Action = bool (*)(int genre);
struct Lettre {
    char lettre;
    Action action;
};
// The handler of an instruction: the action of its letter; nothing for a
// letter it does not have.
void executer(int genre, std::span<const Lettre> lettres);

// A: creates or resets the box and shows it in front: no length limit,
// the font (name trimmed, size truncated), the text trimmed, alignment,
// appearance, border, colours, tag, no password character, the place.
bool creer(int genre);

// The settings of one number after the box.
enum class Reglage { Visible, Ordre, Actif, MotDePasse, Longueur, Bordure, Apparence, Alignement };
void regler(int genre, Reglage r);
template <Reglage r> bool reglage(int genre)
{
    regler(genre, r);
    return false;
}

bool placer(int genre);     // four numbers: left (+ page offset), top, width, height
bool lireplace(int genre);  // four results
bool fixertexte(int genre); // the text unchanged
bool liretexte(int genre);  // a text result
// The value written as a text with `nbdecimales` places; the numbers read
// with their fractions: the container limited then rounded, the box
// rounded on the window when `arrondifenetre`, truncated otherwise.
void fixernombre(int genre, bool arrondifenetre);
template <bool arrondifenetre> bool nombre(int genre)
{
    fixernombre(genre, arrondifenetre);
    return false;
}
bool lirenombre(int genre);    // the text trimmed, read as a number
bool lirevisible(int genre);   // 1 or 0
bool couleur(int genre);       // which (1 text, 0 background), colour
bool police(int genre);        // name, size, style 0..4, flag
bool etiqueter(int genre);     // script, block
bool lireetiquette(int genre); // script, block as results
bool tirerdrapeau(int genre);  // go (flag): the tag called

} // namespace Vexo::zonetexte
