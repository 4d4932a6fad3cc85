// The drawn frames 1 to 4 of the plain designed window: the four pictures
// of skin style 0 to 3 (skin::imagesCadre: left strip, right strip, title
// band, bottom band), cut and stretched to the window's size. A side strip
// is its top corner (as high as the title band), its edge (stretched) and
// its bottom corner (as high as the bottom band). The colour of the left strip's top-left pixel is
// the key: no piece draws a pixel of that colour.
#pragma once

#include <QImage>
#include <QRect>

#include <array>
#include <vector>

namespace designer
{

// One copy: a part of a picture stretched onto a part of the frame.
struct PieceCadre {
    int image;
    QRect source, destination;
    bool operator==(const PieceCadre&) const = default;
};

// The copies of frame 1..4 at a size, in drawing order (later ones cover
// earlier ones); those with an empty source or destination are left out.
std::vector<PieceCadre> piecescadre(int cadre, int largeur, int hauteur);

// Draws frame 1..4 onto the picture from (0, 0): each copy takes the
// nearest source pixel (no smoothing) and leaves the key colour out.
void dessinercadre(QImage& cible, int cadre, int largeur, int hauteur);

} // namespace designer
