// Test helpers of the drawing tests: a memory surface filled with one
// colour, and a pixel of a surface read back opaque.
#pragma once

#include "platform/gdi/dc.h"

#include <QImage>

namespace essaisurfaces
{

inline gdi::Dc surface(int w, int h, QRgb fond)
{
    gdi::Bitmap b = gdi::Bitmap::creer(w, h);
    b.image().fill(fond);
    return gdi::Dc::surBitmap(b);
}

inline QRgb pixel(const gdi::Dc& dc, int x, int y)
{
    return dc.bitmap().image().pixel(x, y) | 0xFF000000u;
}

} // namespace essaisurfaces
