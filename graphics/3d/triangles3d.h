// The renderer's own triangle fills on a device context's 32-bit colour
// picture, for the modes that copy their fill (plain, flat and smooth
// shading): the same pixels as the context's polygon fill (those whose
// centre lies inside, right and bottom edges left out), without the
// per-call work of the general drawing functions. The merge and invert
// modes, and pictures in other formats, go through the context itself.
#pragma once

#include <QPoint>
#include <array>
#include <cstdint>

#include "platform/gdi/dc.h"

namespace Moteur3D
{

// True when the context copies solid fills into a colour picture, so that
// remplirplat applies (its pen is not considered).
bool remplissagedirect(const gdi::Dc& dc);
// The triangle filled with one colour value (red in the low byte).
void remplirplat(const gdi::Dc& dc, const std::array<QPoint, 3>& coins, int32_t couleur);
// The triangle graded linearly between its corners' colours (16-bit
// channels, as GradientFill takes them), whatever the raster operation;
// false (nothing drawn) when the picture is not one of 32-bit colour.
bool remplirgradue(const gdi::Dc& dc, const std::array<QPoint, 3>& coins,
                   const std::array<std::array<uint16_t, 3>, 3>& canaux);

} // namespace Moteur3D
