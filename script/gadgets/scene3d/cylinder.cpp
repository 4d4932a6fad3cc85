// CYLINDER: a table of 65 slots (centre, radius, height, axis angles, flat
// ends, texture phase, material and texture names) from which Q makes
// cylinders of the ray-traced scene.
#include <cmath>

#include "graphics/3d/modtraceur.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/emplacements3d.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

// Columns: 0..2 centre, 3 radius, 4 height, 5 Theta, 6 Phi, 7 flat ends, 8 phase.
emplacements::Table& table()
{
    static emplacements::Table t(9);
    return t;
}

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
    using N = emplacements::Table::Nom;
    const uint8_t lettre = lirelettre();
    if (!table().simples(
            lettre,
            {{'E', 3, 2}, {'G', 5, 2}, {'K', 0, 0, N::materiau}, {'M', 8, 1}, {'O', 0, 0, N::texture}})) {
        if (lettre == 'I')
            faces();
        else if (lettre == 'J')
            table().rendre(7, 1);
        else if (lettre == 'Q')
            faire();
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
