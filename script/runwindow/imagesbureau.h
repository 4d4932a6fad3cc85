// The pictures of VEXODESK's desk, drawn here: the system bar's start
// button (69 x 40), separator (20 x 40), filler (stretched, 32 x 40) and
// close button (30 x 40), and the plain background a desk takes while the
// main window gives no wallpaper.
#pragma once

#include <QImage>

namespace Vexo
{

enum class PieceBureau { Demarrer, Separateur, Remplissage, Fermer };

QImage imagebureau(PieceBureau piece);
// A calm background of that size: a soft gradient with a light glow.
QImage fondbureau(int largeur, int hauteur);

} // namespace Vexo
