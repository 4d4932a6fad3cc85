// The whole-picture transfers between a colour bitmap and a plain pixel
// array (GetDIBits and SetDIBits of a 32-bit top-down header): 4 bytes a
// pixel (blue, green, red, a fourth byte), rows from the top, no padding.
// The bitmap's own pixels are Format_RGB32, whose bytes already lie in that
// order: a transfer is one copy. The fourth byte reads 0xFF; written back it
// is 0xFF again, as a colour picture keeps no other value there.
#pragma once

#include "platform/gdi/bitmap.h"

#include <cstdint>

namespace gdi
{

// Copies `lignes` rows from row `debut` of the bitmap into `pixels` (which
// holds width x lignes x 4 bytes); answers the rows copied, 0 for no bitmap
// or a monochrome one.
int GetDIBits(const Bitmap& bitmap, int debut, int lignes, std::uint8_t* pixels);
// Copies them back into the bitmap; answers the rows copied.
int SetDIBits(Bitmap& bitmap, int debut, int lignes, const std::uint8_t* pixels);

} // namespace gdi
