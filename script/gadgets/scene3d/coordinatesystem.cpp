// COORDINATESYSTEM: a drawing surface's user coordinates (its corners), back
// to pixels, its extent, and the distance between two points.
#include <cmath>

#include "platform/forms/picturebox.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

// Each letter reads its operands first and acts only while etatexec is 0. On an error the case
// just breaks, and the last test then leaves passerenonce uncalled. An unlisted letter does
// nothing but go on to that test.
void execcoordinatesystem()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A': {
        lirenombres(5, 0);
        if (etatexec != 0)
            break;
        if (forms::PictureBox* p = surface3d(static_cast<int>(entierborne(tabargs[0], 0, 24))))
            p->scale(static_cast<float>(tabargs[1]), static_cast<float>(tabargs[2]),
                     static_cast<float>(tabargs[3]), static_cast<float>(tabargs[4]));
        break;
    }
    case 'B': {
        lireoperande(modenombre);
        if (etatexec != 0)
            break;
        if (forms::PictureBox* p = surface3d(static_cast<int>(entierborne(valnum, 0, 24))))
            p->setScaleMode(forms::ScaleMode::Pixels);
        break;
    }
    case 'C':
    case 'D': {
        const bool etendue = lettre == 'D';
        lireoperande(modenombre);
        if (etatexec != 0)
            break;
        forms::PictureBox* p = surface3d(static_cast<int>(entierborne(valnum, 0, 24)));
        // With no surface the four values stay 0, so the script's result variables are still
        // answered.
        const double g = p ? p->scaleLeft() : 0, h = p ? p->scaleTop() : 0;
        const double l = p ? p->scaleWidth() : 0, ht = p ? p->scaleHeight() : 0;
        // D answers edges, C answers sizes: with left -10, width 20, top 5 and height -10, D gives
        // -10, 10, 5, -5 and C gives 20, -10.
        if (etendue)
            gadgets::rendre({g, g + l, h, h + ht});
        else
            gadgets::rendre({l, ht});
        break;
    }
    case 'E':
        lirenombres(4, 0);
        // The operands are x1, y1, x2, y2: 1, 2, 4, 6 gives the root of 9 + 16, so 5.
        if (etatexec == 0)
            gadgets::rendre(
                std::sqrt(std::pow(tabargs[2] - tabargs[0], 2) + std::pow(tabargs[3] - tabargs[1], 2)));
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
