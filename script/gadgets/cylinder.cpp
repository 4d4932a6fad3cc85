// CYLINDER: a table of 65 slots (centre, radius, height, axis angles, flat
// ends, texture phase, material and texture names) from which Q makes
// cylinders of the ray-traced scene.
#include <cmath>

#include "graphics/3d/modtraceur.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/emplacements3d.h"
#include "script/gadgets/famille3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

// Columns: 0..2 centre, 3 radius, 4 height, 5 Theta, 6 Phi, 7 flat ends, 8 phase.
emplacements::Table& table()
{
    // Built on the first call and kept for the program's life, so a slot filled by one instruction
    // is still there when Q reads it.
    static emplacements::Table t(9);
    return t;
}

// Clamps to 0..1 and then rounds, so 0.4 is stored as 0 and 7 as 1; faire only tests the column
// against zero.
void faces()
{
    lirenombres(2, 0);
    if (etatexec == 0)
        table()[tabargs[0]].nombres[7] = std::nearbyint(borner(tabargs[1], 0, 1));
}

void faire()
{
    emplacements::Emplacement* e = nullptr;
    if (!table().lireemplacement(e))
        return;
    // A material below 1 makes no cylinder, and the slot keeps its numbers.
    const int16_t m = emplacements::materiau(*e);
    if (m < 1)
        return;
    const auto& n = e->nombres;
    modElements::creercylindre(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7] != 0, m, n[8],
                               texturedeposition(cherchetexture(e->texture)), nullptr);
    gadgets::rendre(1);
}

} // namespace

void execcylinder()
{
    const uint8_t lettre = lirelettre();
    // The table tries the letter first; the switch sees only those it does not take.
    if (!table().communes(lettre))
        switch (lettre) {
        case 'E':
            // First column, then how many: 3 and 2 cover radius and height, as 5 and 2 cover the
            // two angles.
            table().ecrire(3, 2);
            break;
        case 'F':
            table().rendre(3, 2);
            break;
        case 'G':
            table().ecrire(5, 2);
            break;
        case 'H':
            table().rendre(5, 2);
            break;
        case 'I':
            faces();
            break;
        case 'J':
            table().rendre(7, 1);
            break;
        case 'K':
            table().nom(false, true, indicemateriau);
            break;
        case 'L':
            table().rendrenom(false);
            break;
        case 'M':
            table().ecrire(8, 1);
            break;
        case 'N':
            table().rendre(8, 1);
            break;
        case 'O':
            table().nom(true, true, cherchetexture);
            break;
        case 'P':
            table().rendrenom(true);
            break;
        case 'Q':
            faire();
            break;
        default:
            break;
        }
    // Reached after every letter, an unknown one included, but skipped once an operand has set an
    // error state.
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
