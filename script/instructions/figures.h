// The figure and gradient routines of DRAW G and COLORGRADIENT A: a quarter
// of an ellipse drawn as 12 segments, in fixed point with four decimals, and
// a two-colour linear gradient over a rectangle of a device context.
#pragma once

#include <array>
#include <cstdint>

namespace gdi
{
class Dc;
}

namespace Vexo2
{

// A fixed-point number: the value times 10000.
using Fixe = int64_t;
Fixe versfixe(double v); // rounded to four decimals
inline double depuisfixe(Fixe f)
{
    return static_cast<double>(f) / 10000.0;
}

// The 13 points of the last figure.
extern std::array<Fixe, 13> figurex, figurey;

// Quarter `quadrant` (1..4, clockwise from the right with y pointing down)
// of the ellipse; the target (0..24 surfaces, 25 the sheet, 26 the window)
// gets a solid fill style and 12 lines in the colour.
void tracerfigure(Fixe centrex, Fixe centrey, Fixe rayonx, Fixe rayony, int32_t couleur, int16_t quadrant,
                  int16_t cible);

// Fills (gauche, haut) .. (gauche + largeur, haut + hauteur): the near colour
// at the left (direction 0) or top (1) edge, the far colour at the opposite one.
void remplirdegrade(const gdi::Dc& dc, int32_t gauche, int32_t largeur, int32_t haut, int32_t hauteur,
                    int32_t couleurloin, int32_t couleurpres, int32_t direction);

} // namespace Vexo2
