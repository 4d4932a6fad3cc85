// Window routines shared by every window of the system: the rounded shape
// with its drawn border, the height of the desktop's panel, stay-on-top.
#pragma once

#include "platform/forms/form.h"

#include <cstdint>

namespace Module1
{

// Gives the form the rounded region (1, 1)-(width, height) in pixels, with
// corner ellipses `coin` x `coin`; when `bordure` is not 0, draws on the
// form's persistent picture a rounded outline of that pen width and colour,
// inset by the border width. Nothing happens for a form that cannot load.
void arrondifenetre(forms::Form& fenetre, int coin, int bordure, int32_t couleur);

// Places the form in the middle of the screen (its size set first).
void centrerfenetre(forms::Form& fenetre);

// Height of the desktop's panel: pixels when `unite` is not 0, twips when
// it is 0; 0 when there is no panel.
int32_t hauteurtaches(int16_t unite);

// Keeps the form above every other window, or gives that back.
void metdessus(forms::Form& fenetre);
void otedessus(forms::Form& fenetre);

} // namespace Module1
