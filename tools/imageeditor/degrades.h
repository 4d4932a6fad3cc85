// The grid, the shaded frame and the gradient over a rectangle of the
// canvas: columns x0 .. x0 + a and rows y0 .. y0 + b, both ends included
// (a and b are the width and height less one, -1 for a click without a
// drag). They work on the canvas's pixel rows (32-bit, 0xffRRGGBB); only
// the pixels inside the picture change. Colours are &H00BBGGRR.
#pragma once

#include "platform/gdi/couleurs.h"

#include <QImage>

namespace Module1
{

// Lines every `distance` pixels from the rectangle's top (effet 6, 7) or
// left (8, 9) edge, or both (10, 11, the crossings changed twice); even
// effects take `taux` from each component, odd ones add it.
void tracergrille(QImage& toile, int x0, int y0, float a, float b, int effet, int taux, int distance);

// A border `largeur` lines wide (at most a and b) inside the four edges,
// changed by 125 at the edge and fading to 0: effet 6 darkens, any other
// lightens. Corners are changed by both strips.
void tracerencadrement(QImage& toile, int x0, int y0, float a, float b, int effet, int largeur);

struct Degrade {
    gdi::Couleur debut = 0, fin = 0xFFFFFF;
    // 6 horizontal, 7 vertical, 10 diagonal; 8, 9, 11 the same halfway
    // over the picture; any other value as 7.
    int effet = 6;
    // 6 only pixels of `couleur1`, 7 only those of `couleur2`, any other
    // every pixel.
    int cible = 8;
    gdi::Couleur couleur1 = 0, couleur2 = 0xFFFFFF;
};
void tracerdegrade(QImage& toile, int x0, int y0, float a, float b, const Degrade& d);

} // namespace Module1
