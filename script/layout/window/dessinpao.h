// The drawing of a page's elements on a surface of the run-time window.
#pragma once

#include <cstdint>

namespace Vexo2
{

// Draws the elements of `page` (of group `groupe`, every group when 0) on
// surface 0..24 in mode 0 (outline view with the element names), 1
// (backgrounds and frames), 2 (with pictures) or 3 (with texts). With
// `deplacer` the surface is first moved and sized to x, y, l, h. The
// surface's picture is cleared to `fond` first. 1 when the drawing ran to
// its end, 0 when the page had nothing to draw or the group is hidden there.
int32_t dessinerelement(int32_t groupe, int32_t deplacer, int32_t surface, int32_t page, int32_t mode,
                        int32_t x, int32_t y, int32_t l, int32_t h, int32_t fond);
// The back colour of a surface (0 when it cannot be read).
int32_t couleurfondsurface(int32_t surface);

} // namespace Vexo2
