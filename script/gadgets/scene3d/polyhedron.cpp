// POLYHEDRON: a table of 65 slots (centre, lower and upper rectangle sizes,
// orientation angles, material and texture names) from which M makes
// eight-vertex polyhedra of five kinds in the ray-traced scene.
#include "graphics/3d/modtraceur.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/emplacements3d.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

// Columns: 0..2 centre, 3..5 lower rectangle A1..A3, 6..8 angles, 9..11
// upper rectangle B1..B3.
emplacements::Table& table()
{
    static emplacements::Table t(12);
    return t;
}

// E: which 0 sets both size triples, 1 the lower, 2 the upper.
void tailles()
{
    lirenombres(5, 0);
    if (etatexec != 0)
        return;
    auto& n = table()[tabargs[0]].nombres;
    const double quoi = entierborne(tabargs[1], 0, 2);
    for (std::size_t k = 0; k < 3; ++k) {
        if (quoi != 2)
            n[3 + k] = tabargs[2 + k];
        if (quoi != 1)
            n[9 + k] = tabargs[2 + k];
    }
}

void lirtailles()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    const auto& n = table()[tabargs[0]].nombres;
    const std::size_t premiere = borner(tabargs[1], 0, 1) == 0 ? 3 : 9;
    gadgets::rendre({n[premiere], n[premiere + 1], n[premiere + 2]});
}

void faire()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    const auto& e = table()[tabargs[0]];
    const auto genre = static_cast<int16_t>(borner(tabargs[1], 0, 4));
    const int16_t m = emplacements::materiau(e);
    if (m < 1)
        return;
    const auto& n = e.nombres;
    modElements::creerpolyedre(genre, n[0], n[1], n[2], n[3], n[4], n[5], n[9], n[10], n[11], n[6], n[7],
                               n[8], m, texturedeposition(cherchetexture(e.texture)), nullptr);
    gadgets::rendre(1);
}

} // namespace

void execpolyhedron()
{
    using N = emplacements::Table::Nom;
    const uint8_t lettre = lirelettre();
    if (!table().simples(lettre, {{'G', 6, 3}, {'I', 0, 0, N::materiau}, {'K', 0, 0, N::texture}})) {
        if (lettre == 'E')
            tailles();
        else if (lettre == 'F')
            lirtailles();
        else if (lettre == 'M')
            faire();
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
