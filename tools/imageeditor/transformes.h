// The whole-picture commands on the work buffers' bytes: the mirrors and
// reflections in place on buffer 1, the bilinear resize, the quarter turns
// and the crop into a result buffer, and the replacement of one colour by
// another. Rows are counted from the bottom, as the byte view gives them;
// only the 3 x width bytes of each row are touched, never the padding.
#pragma once

#include "platform/gdi/couleurs.h"
#include "tools/imageeditor/tampondib.h"

namespace Module1
{

void miroirh(TamponDib& dib);
void miroirv(TamponDib& dib);
// The right half becomes the mirror image of the left half.
void refleth(TamponDib& dib);
// The upper half becomes the mirror image of the lower half.
void refletv(TamponDib& dib);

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
