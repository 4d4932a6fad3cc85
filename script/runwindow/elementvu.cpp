/*
 * Subtracts the visible windowed siblings from the element's own region, so several partial covers
 * can hide it together.
 */
#include "script/runwindow/elementvu.h"

#include "platform/forms/conteneur.h"
#include "platform/forms/control.h"

#include <QRegion>

namespace Vexo
{

bool elementvu(forms::Control& c)
{
    if (!c.visible())
        return false;
    forms::Conteneur* conteneur = c.container();
    // A control with its own window, or without a container, counts as seen once shown.
    if (!dynamic_cast<forms::ControlSansFenetre*>(&c) || !conteneur)
        return true;
    QRegion reste(c.pixels());
    for (forms::Control* autre : conteneur->enfants())
        if (autre != &c && autre->exists() && !dynamic_cast<forms::ControlSansFenetre*>(autre) &&
            autre->visible())
            reste -= autre->pixels();
    return !reste.isEmpty();
}

} // namespace Vexo
