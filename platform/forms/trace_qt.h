// Pens and raster operations of the windowless shapes, for Qt painters (internal).
#pragma once

#include "platform/gdi/couleurs.h"

#include <QPainter>

namespace forms::detail
{

// The pen of BorderStyle (0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot,
// 5 dash-dot-dot, 6 inside solid) in a colour and width.
QPen plumeBordure(int style, int largeur, gdi::Couleur couleur);
// The DrawMode (1..16) as a composition mode; modes Qt lacks draw as copies.
QPainter::CompositionMode modeComposition(int drawMode, QColor& couleur);

} // namespace forms::detail
