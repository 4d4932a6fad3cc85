// Printing one picture file as one page: A4, grey scale, portrait or
// landscape, on the current printer. A picture that fits the printable area
// prints at its natural size (0.75 point per pixel); a larger one shrinks,
// keeping its proportions, until it fits; it is never enlarged and stands
// centred.
#pragma once

#include <cstdint>
#include <string>

namespace Vexo
{

// Where a picture of w0 x h0 points prints in a printable area of pw x ph
// points: its printed size and its top-left corner (whole points).
struct PlacementImpression {
    double largeur = 0, hauteur = 0;
    double x = 0, y = 0;
};
PlacementImpression placerimpression(double w0, double h0, double pw, double ph);

// Orientation 1 portrait, 2 landscape; `chemin` a real path. Nothing is
// printed when the file cannot be read or no printer can be used.
void imprimeimage(int16_t orientation, const std::string& chemin);

} // namespace Vexo
