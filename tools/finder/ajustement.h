// A picture fitted into a panel: shrunk in proportion to fit, never
// enlarged, then centred (sizes in the panel's pixels).
#pragma once

namespace Module1
{

struct Ajustement {
    int largeur = 0, hauteur = 0, gauche = 0, haut = 0;
};

// w x h the picture's natural size, sw x sh the panel's inner size.
Ajustement ajusterimage(double w, double h, double sw, double sh);

} // namespace Module1
