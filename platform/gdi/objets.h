// Drawing objects of a device context: pens, brushes and fonts. They are
// small values (no handles to free); selecting one into a device context
// returns the one it replaces, so the usual select / draw / select back
// sequences read as they do elsewhere.
#pragma once

#include "platform/gdi/couleurs.h"

#include <QFont>
#include <QImage>
#include <memory>
#include <string_view>

namespace gdi
{

// Pen styles.
enum : int {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5,
    PS_INSIDEFRAME = 6
};
// Brush styles and hatches.
enum : int { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = 1, BS_HATCHED = 2, BS_PATTERN = 3 };
enum : int {
    HS_HORIZONTAL = 0,
    HS_VERTICAL = 1,
    HS_FDIAGONAL = 2,
    HS_BDIAGONAL = 3,
    HS_CROSS = 4,
    HS_DIAGCROSS = 5
};

struct Pen {
    int style = PS_SOLID;
    int largeur = 1;     // pixels; 0 and 1 are both one pixel
    Couleur couleur = 0; // may be a system colour
};

struct Brush {
    int style = BS_SOLID;
    Couleur couleur = 0xFFFFFF;
    int hachure = HS_HORIZONTAL;
    std::shared_ptr<const QImage> motif; // BS_PATTERN: tiled from the surface's origin
};

Pen CreatePen(int style, int largeur, Couleur couleur);
Brush CreateSolidBrush(Couleur couleur);
Brush CreateHatchBrush(int hachure, Couleur couleur);
Brush CreatePatternBrush(const QImage& motif);
Brush brosseNulle(); // the hollow brush (GetStockObject NULL_BRUSH)
Pen plumeNulle();    // the null pen

// A font as the system names it. `hauteur` follows the system's rule: a
// negative value is the character height in pixels, a positive one the cell
// height (character plus internal leading), 0 the default size.
struct Police {
    QFont qfont;
};
Police CreateFont(int hauteur, int poids, bool italique, bool souligne, bool barre, std::string_view nom);
// A font from the framework's properties (name, size in points, styles).
Police policeDepuis(std::string_view nom, double taillePoints, bool gras = false, bool italique = false,
                    bool souligne = false, bool barre = false);
// The family that stands for a Windows font name here: Arial and the
// Windows sans fonts become Liberation Sans, Times New Roman Liberation
// Serif, Courier New Liberation Mono; other names are kept.
QString familleLocale(std::string_view nom);
// The default font of a new device context and of new controls:
// "MS Sans Serif" 8.25 points.
Police policeSysteme();

} // namespace gdi
