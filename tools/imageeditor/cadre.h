// The selection frame over the picture, in picture pixels, and the sums of
// the size boxes: a whole number read from the start of a box's text, and
// the side a percentage of the picture's base size gives.
#pragma once

#include <cstdint>
#include <string>

namespace Module1
{

struct Cadre {
    float gauche = 0, haut = 0, largeur = 15, hauteur = 15;
    bool visible = false;

    // Moves the top-left corner to (x, y) when the frame stays strictly
    // inside a picture of l x h; false (nothing changed) otherwise.
    bool placer(float x, float y, int32_t l, int32_t h);
    // Moves the bottom-right corner to (x, y) when it lies right of and
    // below the top-left corner and strictly inside the picture.
    bool dimensionner(float x, float y, int32_t l, int32_t h);
    // Hidden at (0, 0), 15 by 15.
    void raz() { *this = Cadre{}; }
};

// The number a text begins with (leading blanks skipped), rounded half to
// even; 0 when it begins with no number.
int64_t nombreentete(const std::string& texte);

// The side that `pourcent` (a box's text) of `base` pixels gives, rounded
// half to even.
int64_t cotepourcent(int32_t base, const std::string& pourcent);

} // namespace Module1
