// The drawing state behind a Dc (internal to the folder and to the surfaces
// of the forms framework, which keep the state in step with their own
// drawing properties).
#pragma once

#include "platform/gdi/dc.h"

namespace gdi
{

struct Dc::Etat {
    Bitmap bitmap;
    Pen pen;
    Brush brush;
    Police police = policeSysteme();
    Couleur texte = 0;
    Couleur fond = 0xFFFFFF;
    int modeFond = OPAQUE;
    int rop2 = R2_COPYPEN;
    int remplissage = ALTERNATE;
    int etirement = BLACKONWHITE;
    QPoint position;
};

} // namespace gdi
