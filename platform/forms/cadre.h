// A drawn frame: a window skin that draws a form's caption band, borders
// and menu bar itself, in place of the window manager's frame.
//
// While a frame is set on a form (Form::setCadre), the form's window has no
// frame of its own, its inner area lies inside the margins the frame asks
// for, and the form's own menu bar stays hidden (the frame draws the bar in
// its margins). The frame paints and takes the mouse in the margins through
// an event filter on the form's top-level window (Form::fenetreQt()); it
// moves and sizes that window itself. Unloading the form drops the frame.
#pragma once

#include <QMargins>

namespace forms
{

class CadreDessine
{
public:
    virtual ~CadreDessine() = default;
    // The room the frame takes round the inner area, in pixels.
    virtual QMargins margesCadre() const = 0;
    // The window state as the frame keeps it (0 normal, 1 minimised,
    // 2 maximised), or -1 to let the window answer.
    virtual int etatCadre() const { return -1; }
    // Code asks for a window state; true when the frame took it itself.
    virtual bool demanderEtat(int etat)
    {
        (void)etat;
        return false;
    }
};

} // namespace forms
