// The desktop's panel (task bar) as far as Qt Gui can tell: the room the
// primary screen keeps out of its available area. Without a Qt Gui
// application, or on a bare X server, there is none.
#pragma once

#include <QRect>

namespace barretaches
{

enum Bord { Aucun = 0, Haut = 1, Droite = 2, Bas = 3, Gauche = 4 };

struct Barre {
    QRect rect; // in pixels, in screen coordinates; empty when there is none
    Bord bord = Aucun;
};

// The panel of the primary screen.
Barre lire();

// Its height in pixels (a side panel is as high as the screen); 0 when none.
int hauteur();

// The panel that the difference between the screen and its available area
// gives: the widest band kept out on one side.
Barre depuisGeometries(const QRect& ecran, const QRect& disponible);

} // namespace barretaches
