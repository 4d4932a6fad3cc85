// Drawing helpers shared by the files that draw the skin pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

namespace skin::dessin
{

// The key colour the skins leave out.
inline const QColor cle(0xFF, 0x00, 0xFF);

// The look of one window style.
struct Style {
    QColor bandeHaut, bandeBas; // caption band, top and bottom of its gradient
    QColor reflet;              // the light line under the band's top edge
    QColor contour;             // the outer line of the frame
    QColor bordure;             // the side and bottom borders
    QColor interieur;           // the line next to the client area
    QColor accent;              // a line under the caption band (invalid: none)
    int rayon;                  // rounded top corners (0: square, no key colour)
    int hauteurBande;           // the caption band's height
};

const Style& style(int numero);

QImage nouvelle(int largeur, int hauteur, const QColor& fond);
// The caption band of a style at any width (rounded corners in the key colour).
QImage bandeLegende(const Style& s, int largeur, int hauteur);
// A rounded rectangle without smoothing (its corners stay exact for the key colour).
void rectangleArrondi(QPainter& p, const QRect& r, int rayon, const QColor& trait, const QBrush& fond);
QLinearGradient degradeVertical(const QRect& r, const QColor& haut, const QColor& bas);

// Pictures by family; each answers a null image for a number it does not draw.
QImage imageCadre(int numero, QSize taille);
QImage imageBoutons(int numero, QSize taille, int bouton);
QImage imageControle(int numero, QSize taille);

} // namespace skin::dessin
