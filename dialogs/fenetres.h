// Window routines shared by every window of the system: the rounded shape
// with its drawn border, the height of the desktop's panel, stay-on-top,
// painting at once, bringing the windows to the front, the keys of the
// dialogs made of flat buttons.
#pragma once

#include "platform/forms/form.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace controls
{
class FlatBtn;
}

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

// Puts the shown form on the screen now, while the caller goes on with
// work that does not yield: waits (at most a second) until the display
// shows its window, paints it and waits until the display has the picture.
// False when the window did not show in time.
bool peindremaintenant(forms::Form& fenetre);

// Brings the program's shown windows to the front; the modal one (else the
// active one) last, with the focus. A minimised window comes back.
void ramenerfenetres();

// The keys of a dialog of flat buttons: Return and the space bar press the
// button that has the focus, Escape runs `echap`. Key preview being a design
// setting, the form's design (concevoir) calls it at every load.
void clavierboutons(forms::Form& fenetre, std::vector<controls::FlatBtn*> boutons,
                    std::function<void()> echap);

} // namespace Module1
