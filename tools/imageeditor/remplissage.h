// The fill and the colour pick of the canvas: the area of the pressed
// pixel's colour, four-connected, painted with a solid brush of the fill
// colour (the walk keeps its own list of runs: no recursion, whatever the
// area); and the colour under the pointer.
#pragma once

#include "platform/gdi/dc.h"

#include <optional>

namespace Module1
{

// False when the point is outside the picture or already of the colour.
bool remplir(const gdi::Dc& dc, float x, float y, gdi::Couleur couleur);
// The colour at (x, y); none outside the picture.
std::optional<gdi::Couleur> couleurau(const gdi::Dc& dc, float x, float y);

} // namespace Module1
