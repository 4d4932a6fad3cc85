// MATTER: the named materials of the ray-traced scene (colour, reflected
// and transmitted shares, refraction index). Names are trimmed and lower
// case; a name that several materials share finds the first one. Objects
// keep the material they were given, so later changes show in them.
#include "graphics/3d/modtraceur.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/famille3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using modTraceur::CMateriau;

// Reads the name and answers the material of that name (null when none).
bool lire(CMateriau*& m, int16_t& position)
{
    std::string nom;
    if (!gadgets::texte(nom))
        return false;
    position = indicemateriau(nomtraceur(nom));
    m = position > 0 ? modTraceur::scene->scenemateriaux[std::size_t(position - 1)].get() : nullptr;
    return true;
}

void ajouter()
{
    std::string nom;
    if (!gadgets::texte(nom))
        return;
    nom = nomtraceur(nom);
    bool ajoute = false;
    if (modTraceur::scene && modTraceur::sceneprete == 1 && !nom.empty()) {
        const std::size_t avant = modTraceur::scene->scenemateriaux.size();
        modElements::creermateriau(0, 0, 0, 0, 0, 0, nom);
        ajoute = modTraceur::scene->scenemateriaux.size() > avant;
    }
    gadgets::rendre(gadgets::oui(ajoute));
}

} // namespace

void execmatter()
{
    const uint8_t lettre = lirelettre();
    if (lettre == 'A') {
        ajouter();
    } else if (lettre == 'B') {
        gadgets::rendre(modTraceur::scene ? double(modTraceur::scene->scenemateriaux.size()) : 0);
    } else if (lettre >= 'C' && lettre <= 'H') {
        CMateriau* m = nullptr;
        int16_t position = 0;
        if (!lire(m, position)) {
            return;
        }
        switch (lettre) {
        case 'C':
            gadgets::rendre(gadgets::oui(m));
            break;
        case 'D':
            if (m)
                modTraceur::scene->scenemateriaux.erase(modTraceur::scene->scenemateriaux.begin() + position -
                                                        1);
            gadgets::rendre(gadgets::oui(m));
            break;
        case 'E':
            lirenombres(3, 1);
            if (etatexec != 0)
                break;
            if (m) {
                m->r = static_cast<uint8_t>(borner(tabargs[0], 0, 255));
                m->g = static_cast<uint8_t>(borner(tabargs[1], 0, 255));
                m->B = static_cast<uint8_t>(borner(tabargs[2], 0, 255));
            }
            gadgets::rendre(gadgets::oui(m));
            break;
        case 'F':
            if (m)
                gadgets::rendre({double(m->r), double(m->g), double(m->B), 1});
            else
                gadgets::rendre({0, 0, 0, 0});
            break;
        case 'G':
            lirenombres(3, 0);
            if (etatexec != 0)
                break;
            if (m) {
                m->Coef_R = tabargs[0];
                m->Coef_T = tabargs[1];
                m->nRefrac = tabargs[2];
            }
            gadgets::rendre(gadgets::oui(m));
            break;
        default:
            if (m)
                gadgets::rendre({m->Coef_R, m->Coef_T, m->nRefrac, 1});
            else
                gadgets::rendre({0, 0, 0, 0});
            break;
        }
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
