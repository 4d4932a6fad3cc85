// SPHERE: a table of 65 slots (centre, radius, texture angles, material and
// texture names) from which K makes spheres of the ray-traced scene.
#include "graphics/3d/modtraceur.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/emplacements3d.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

// Columns: 0..2 centre, 3 radius, 4 MapTheta, 5 MapPhi.
emplacements::Table& table()
{
    static emplacements::Table t(6);
    return t;
}

// I: the texture name is stored always, then the two angles.
void texture()
{
    emplacements::Emplacement* e = nullptr;
    std::string nom;
    if (!table().lireemplacement(e) || !gadgets::texte(nom))
        return;
    e->texture = nomtraceur(nom);
    lirenombres(2, 0);
    if (etatexec != 0)
        return;
    e->nombres[4] = tabargs[0];
    e->nombres[5] = tabargs[1];
    gadgets::rendre(gadgets::oui(cherchetexture(e->texture) > 0));
}

void lirertexture()
{
    emplacements::Emplacement* e = nullptr;
    if (!table().lireemplacement(e))
        return;
    if (gadgets::rendre({e->nombres[4], e->nombres[5]}))
        gadgets::rendrechaine(e->texture);
}

void faire()
{
    emplacements::Emplacement* e = nullptr;
    if (!table().lireemplacement(e))
        return;
    const int16_t m = emplacements::materiau(*e);
    if (m < 1)
        return;
    const int16_t t = cherchetexture(e->texture);
    const auto& n = e->nombres;
    modElements::creersphere(n[0], n[1], n[2], n[3], m, texturedeposition(t), t > 0 ? n[4] : 0,
                             t > 0 ? n[5] : 0);
    gadgets::rendre(1);
}

} // namespace

void execsphere()
{
    const uint8_t lettre = lirelettre();
    if (!table().simples(lettre, {{'E', 3, 1}, {'G', 0, 0, emplacements::Table::Nom::materiausitrouve}})) {
        if (lettre == 'I')
            texture();
        else if (lettre == 'J')
            lirertexture();
        else if (lettre == 'K')
            faire();
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
