// The skin pictures, by resource number (81 to 125), drawn in code at the
// sizes and cell layouts the skins cut them into. Every picture is an RGB32
// image; magenta (0xFF00FF) marks the pixels the skins leave out where they
// key a colour. A number that names no skin picture gives a null image.
#pragma once

#include <QImage>
#include <QSize>

namespace skin
{

// The picture of that number, drawn afresh (callers keep their copy).
QImage imageHabillage(int numero);
// Its size without drawing it; an empty size for an unknown number.
QSize tailleImageHabillage(int numero);

// The caption-button strips (86, 87, 108) are button faces without a sign,
// one picture for all four buttons. The same strip with the sign of one
// button, same size and cells (normal, hover, pressed); a null image for
// another number.
// The four pictures that frame a window of style 0..3: the side strips,
// the title band and the bottom band. (The designer's frames and the
// script's drawn frames count the same four styles from 1.)
struct ImagesCadre {
    int gauche = 0, droite = 0, titre = 0, bas = 0;
};
// Those of style 0..3; all zero for any other style.
ImagesCadre imagesCadre(int style);

enum BoutonLegende : int { BoutonFermer = 0, BoutonAgrandir = 1, BoutonRestaurer = 2, BoutonReduire = 3 };
QImage imageBoutonLegende(int numero, int bouton);

} // namespace skin

using skin::imageBoutonLegende;
using skin::imageHabillage;
