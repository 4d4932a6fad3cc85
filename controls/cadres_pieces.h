// The pictures of the titled frame: nine 18-pixel pieces of a rounded
// rectangle with a soft shadow in three colour sets, and the pieces of the
// thin bevelled rim in a light and a dark drawing.
#pragma once

#include <QImage>

namespace controls::piecescadre
{

// Piece of set 0 (grey), 1 (white) or 2 (black): 1 top-left corner, 2 top
// edge, 3 top-right corner, 4 left edge, 5 bottom-left corner, 6 bottom
// edge, 7 bottom-right corner, 8 right edge (18 x 18 pixels each).
const QImage& piece(int jeu, int numero);

// Thin rim of index 0 (light) or 1 (dark), numbered as the frame's images
// 9 to 16: 9 top-left corner, 10 left bar, 11 bottom-left corner, 12 top
// bar, 13 top-right corner, 14 right bar, 15 bottom-right corner, 16 bottom bar.
const QImage& pieceFine(int index, int numero);

} // namespace controls::piecescadre
