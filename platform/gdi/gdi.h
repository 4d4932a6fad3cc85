// Device contexts over pictures in memory, for the drawing code of the
// system (Qt Gui only, no widgets: usable without a screen).
//
//   couleurs.h  colours (red in the low byte) and the frozen system colours
//   bitmap.h    pictures in memory, colour or monochrome
//   objets.h    pens, brushes, fonts (and the Windows font names' stand-ins)
//   dc.h        device contexts and their state (ROP2, text colours, position)
//   formes.h    lines, shapes, pixels, flood fill, gradients, edges
//   blits.h     BitBlt, StretchBlt, PatBlt with raster operations, TransparentBlt, AlphaBlend
//   texte.h     DrawText, TextOut, text extents
//   region.h    regions: rectangles, round rectangles, ellipses, polygons
#pragma once

#include "platform/gdi/bitmap.h"
#include "platform/gdi/blits.h"
#include "platform/gdi/couleurs.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/objets.h"
#include "platform/gdi/region.h"
#include "platform/gdi/texte.h"
