// The whole-picture commands on the work buffers' bytes: the mirrors and
// reflections of buffer 1, the bilinear resize, the quarter turns and the
// crop into a result buffer, and the replacement of one colour by another.
// Rows are counted from the bottom, as the byte view gives them; only the
// 3 x width bytes of each row change, never the padding. The mirrors, the
// reflections and the replacement give the buffer a new picture and leave
// the old pixels as they were for a copy that shares them (the undo copy);
// they answer false (or -1) when memory runs out, the buffer unchanged.
#pragma once

#include "platform/gdi/couleurs.h"
#include "tools/imageeditor/tampondib.h"

namespace Module1
{

bool miroirh(TamponDib& dib);
bool miroirv(TamponDib& dib);
// The right half becomes the mirror image of the left half.
bool refleth(TamponDib& dib);
// The upper half becomes the mirror image of the lower half.
bool refletv(TamponDib& dib);

// `resultat` already has the result's size: each fills it from `source`.
void interpoler(TamponDib& source, TamponDib& resultat);
void tournergauche(TamponDib& source, TamponDib& resultat);
void tournerdroite(TamponDib& source, TamponDib& resultat);

// The part of the picture at (x, y) from the top left, of that size, taken
// where it lies inside the picture; false (nothing made) when nothing does.
bool extraire(const TamponDib& source, int32_t x, int32_t y, int32_t largeur, int32_t hauteur,
              TamponDib& resultat);

// Every pixel exactly of colour `ancienne` takes `nouvelle`; a colour that
// is no plain red-green-blue value matches nothing. Answers the count.
int64_t remplacercouleur(TamponDib& dib, gdi::Couleur ancienne, gdi::Couleur nouvelle);

} // namespace Module1
