// The pictures of the drawn frames of styles 6 and 7 (frame modes 2 and 3):
// a bar across the top ending in a corner piece and a close picture, and
// for mode 3 a bar along the bottom between two corner pieces. Drawn here,
// plain, in the colours of a white or a grey window.
#pragma once

#include <QImage>

namespace Vexo::dessinscadre
{

inline constexpr int hauteurhaut = 34, largeurcoin = 220, hauteurcoinbas = 31, hauteurbas = 9;

QImage barrehaut(int largeur);
QImage coinhaut(bool blanc);
QImage fermeture();
QImage coinbas(bool blanc, bool droite);
QImage barrebas(int largeur);

} // namespace Vexo::dessinscadre
