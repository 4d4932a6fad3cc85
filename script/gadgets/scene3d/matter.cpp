// MATTER: the named materials of the ray-traced scene (colour, reflected
// and transmitted shares, refraction index). Names are trimmed and lower
// case; a name that several materials share finds the first one. Objects
// keep the material they were given, so later changes show in them.
#include "graphics/3d/modtraceur.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/gadgets/scene3d/nommes3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using modTraceur::CMateriau;

// A new material has its six numbers at 0 until E and G fill them in.
void creer(const std::string& nom)
{
    modElements::creermateriau(0, 0, 0, 0, 0, 0, nom);
}

} // namespace

void execmatter()
{
    const uint8_t lettre = lirelettre();
    if (lettre == 'A') {
        const bool pret = modTraceur::sceneprete == 1;
        // When the scene is not ready the maker is null: ajouter() still reads the name, then adds
        // nothing and returns 0.
        const double n = nommes::ajouter(&modTraceur::SceneTraceur::scenemateriaux, pret ? creer : nullptr);
        // The script gets 1 or 0 here, not the new count that LIGHTSPOT A gives.
        if (etatexec == 0)
            gadgets::rendre(gadgets::oui(n > 0));
    } else if (lettre == 'B') {
        gadgets::rendre(modTraceur::scene ? double(modTraceur::scene->scenemateriaux.size()) : 0);
    } else if (lettre >= 'C' && lettre <= 'H') {
        CMateriau* m = nullptr;
        int16_t position = 0;
        if (!nommes::lire(&modTraceur::SceneTraceur::scenemateriaux, indicemateriau, m, position))
            return;
        switch (lettre) {
        case 'C':
            gadgets::rendre(gadgets::oui(m));
            break;
        case 'D':
            // Only the first material of that name leaves the collection. Those after it move down
            // one position, and a second one of the same name is found from then on. Below, m is
            // no more than the found flag.
            if (m)
                nommes::retirer(&modTraceur::SceneTraceur::scenemateriaux, position);
            gadgets::rendre(gadgets::oui(m));
            break;
        case 'E':
            lirenombres(3, 1);
            if (etatexec != 0)
                break;
            if (m) {
                // Limiting must come before the conversion, since a double outside 0..255 has no
                // defined uint8_t value: 300 is stored as 255 and -5 as 0.
                m->r = static_cast<uint8_t>(borner(tabargs[0], 0, 255));
                m->g = static_cast<uint8_t>(borner(tabargs[1], 0, 255));
                m->B = static_cast<uint8_t>(borner(tabargs[2], 0, 255));
            }
            gadgets::rendre(gadgets::oui(m));
            break;
        case 'F':
            // The fourth number tells a black material (0, 0, 0, 1) from a missing one (0, 0, 0,
            // 0).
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
                // Stored as read: unlike the colour, these three have no limits applied.
                m->Coef_R = tabargs[0];
                m->Coef_T = tabargs[1];
                m->nRefrac = tabargs[2];
            }
            gadgets::rendre(gadgets::oui(m));
            break;
        // The range test above lets only C to H in, so this branch is H, which gives back what G
        // stores.
        default:
            if (m)
                gadgets::rendre({m->Coef_R, m->Coef_T, m->nRefrac, 1});
            else
                gadgets::rendre({0, 0, 0, 0});
            break;
        }
    }
    // Any other letter ends up here and is passed over without a result.
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
