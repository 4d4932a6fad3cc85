// The freehand marks: the free line's dots and segments, the brush's
// diagonal nib, the spray's burst of four dots and the smear of a point's
// colour, each through the canvas's device context in the draw mode given.
#pragma once

#include "tools/imageeditor/formes.h"

#include <functional>

namespace Module1
{

// A dot of the pen's width at (x, y).
void tracerpoint(const gdi::Dc& dc, float x, float y, const Plume& plume);
// The brush's nib: a line from (x - 5, y + 5) to (x + 5, y - 5).
void brosser(const gdi::Dc& dc, int x, int y, const Plume& plume);
// Four dots around (x, y), each between 1 and `epaisseur` + 6 pixels away
// across and down, drawn 2 pixels wide; `hasard` gives numbers in [0, 1).
void pulveriser(const gdi::Dc& dc, int x, int y, const Plume& plume, int epaisseur,
                const std::function<double()>& hasard);
// The colour at (x, y) drawn across and down through the point.
void etalerpoint(const gdi::Dc& dc, float x, float y, int largeur, int mode);

// The program's uniform draws in [0, 1).
double tirage();

} // namespace Module1
