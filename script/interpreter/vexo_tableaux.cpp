// The expressions that read several elements of one array, worked out
// keeping it, and those that are a single element.
#include "script/interpreter/vexo_etapes.h"

namespace Vexo::rapide
{

bool calculergarde(const Forme& f, const Expression& x, int32_t base, double& v, Traces* t)
{
    return etapes::calculerde<true, true>(f, x, base, v, t);
}

bool elementunique(const Forme& f, const Expression& x, int32_t base, double& v, Traces* t)
{
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const uint8_t* m = mem();
    double i;
    switch (c->sorte) {
    case Calcul::elementnombre:
        i = c->valeur;
        break;
    case Calcul::elementvariable:
        i = valeurvariable(m, c->index);
        break;
    default: // Calcul::elementlocale
        i = lire8(m, base + c->index);
        break;
    }
    const int32_t a = placeelement1(m, c->adresse, i);
    if (a == 0)
        return false;
    v = lire8(m, a);
    t->adresse = a;
    t->tableau = c->adresse;
    return true;
}

} // namespace Vexo::rapide
