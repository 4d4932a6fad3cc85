// LIGHTSPOT: the named point lights of the ray-traced scene (position,
// intensities, attenuation coefficient, whether they cast shadows).
#include "graphics/3d/modtraceur.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/gadgets/scene3d/nommes3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using modTraceur::CLumiere;

// A new light starts with its seven numbers at 0. nommes::ajouter() calls this and judges success
// by whether the collection has grown.
void creer(const std::string& nom)
{
    modElements::creerlumiere(0, 0, 0, 0, 0, 0, 0, true, nom);
}

// E, G: three numbers into the light when found; the result is found.
void trois(CLumiere* l, double CLumiere::*a, double CLumiere::*b, double CLumiere::*c)
{
    // The numbers are read before the light is tested, so an operand error shows in the same way
    // whether or not the name was found.
    lirenombres(3, 0);
    if (etatexec != 0)
        return;
    if (l) {
        l->*a = tabargs[0];
        l->*b = tabargs[1];
        l->*c = tabargs[2];
    }
    gadgets::rendre(gadgets::oui(l));
}

// The fourth number is the found flag, which tells a light at 0, 0, 0 from a missing one.
void lirtrois(const CLumiere* l, double CLumiere::*a, double CLumiere::*b, double CLumiere::*c)
{
    if (l)
        gadgets::rendre({l->*a, l->*b, l->*c, 1});
    else
        gadgets::rendre({0, 0, 0, 0});
}

} // namespace

void execlightspot()
{
    const uint8_t lettre = lirelettre();
    if (lettre == 'A') {
        const double n = nommes::ajouter(&modTraceur::SceneTraceur::scenelumieres, creer);
        // ajouter() returns 0 both on an operand error and when nothing was added. Only the second
        // case gives the script a result.
        if (etatexec == 0)
            gadgets::rendre(n);
    } else if (lettre == 'B') {
        // Counting needs only the scene object, whereas the letters that take a name find nothing
        // until sceneprete is 1.
        gadgets::rendre(modTraceur::scene ? double(modTraceur::scene->scenelumieres.size()) : 0);
    } else if (lettre >= 'C' && lettre <= 'L') {
        // C to L begin with a name, read once here. An unknown name is no error: l stays null and
        // each letter answers its own "not found" values.
        CLumiere* l = nullptr;
        int16_t position = 0;
        if (!nommes::lire(&modTraceur::SceneTraceur::scenelumieres, indicelumiere, l, position))
            return;
        switch (lettre) {
        case 'C':
            gadgets::rendre(gadgets::oui(l));
            break;
        case 'D':
            if (l)
                nommes::retirer(&modTraceur::SceneTraceur::scenelumieres, position);
            // After the removal l serves only as the found flag and must not be dereferenced. The
            // lights that followed have moved down one position.
            gadgets::rendre(gadgets::oui(l));
            break;
        case 'E':
            trois(l, &CLumiere::cx, &CLumiere::cy, &CLumiere::Cz);
            break;
        case 'F':
            lirtrois(l, &CLumiere::cx, &CLumiere::cy, &CLumiere::Cz);
            break;
        case 'G':
            trois(l, &CLumiere::Ir, &CLumiere::Ig, &CLumiere::Ib);
            break;
        case 'H':
            lirtrois(l, &CLumiere::Ir, &CLumiere::Ig, &CLumiere::Ib);
            break;
        case 'I':
            lireoperande(modenombre);
            if (etatexec != 0)
                break;
            if (l)
                l->k = valnum;
            gadgets::rendre(gadgets::oui(l));
            break;
        case 'J':
            gadgets::rendre({l ? l->k : 0, gadgets::oui(l)});
            break;
        case 'K':
            lireoperande(modenombre);
            if (etatexec != 0)
                break;
            // The stored flag is the reverse of the operand: 0.9 truncates to 0 and sets
            // Transparent, 5 is limited to 1 and clears it. L reverses it again, giving 0 and 1
            // for these.
            if (l)
                l->Transparent = entierborne(valnum, 0, 1) == 0;
            gadgets::rendre(gadgets::oui(l));
            break;
        default:
            gadgets::rendre({l ? gadgets::oui(!l->Transparent) : 0, gadgets::oui(l)});
            break;
        }
    }
    // Operand errors that break out of the switch skip this step. A letter outside A to L arrives
    // here with no result given.
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
