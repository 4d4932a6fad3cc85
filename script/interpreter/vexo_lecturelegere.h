// The reading of a number of the shapes that the calls of the shape
// appelleger take (vexo_appelsrapides.h), shared by their routines.
#pragma once

#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo::rapide
{

// A number of the shape leger read as Lus::lire reads it: its value in v,
// the place it names in adr, `expression` set when it is one. 1 when read;
// -1 when a named variable holds no number, 0 when the chain has a step
// that the joined reader leaves, nothing changed but adr and v.
[[gnu::always_inline]] inline int lireleger(const Forme& f, const Operande& o, const uint8_t* m, int32_t base,
                                            int32_t& adr, double& v, bool& expression)
{
    switch (o.tag) {
    case tagnombre:
        v = o.valeur;
        return 1;
    case tagvariable:
        if (!genrenumerique(m[o.adresse - 2]))
            return -1;
        adr = o.adresse;
        v = valeurvariable(m, adr);
        v = o.moins ? -v : v;
        return 1;
    case taglocale:
        adr = base + o.adresse;
        v = lire8(m, adr);
        v = o.moins ? -v : v;
        return 1;
    case tagexpression: {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        expression = true;
        if (x.comparaison != 0) {
            const PasCalcul* c = f.rapides.data() + o.expression.rapide;
            const int r = tientcomparaison(c, x.comparaison, m, base);
            if (r < 0)
                return -1;
            if (c->sorte != Calcul::nombre)
                adr = c->sorte == Calcul::locale ? base + c->adresse : c->adresse;
            v = r;
            return 1;
        }
        const int r = calculjointde<true>(f.rapides.data() + o.expression.rapide, x.nombrerapide, base, v);
        if (r <= 0)
            return r;
        adr = destapres(x, base, adr, nullptr);
        return 1;
    }
    default: // the empty operand
        v = 0;
        return 1;
    }
}

} // namespace Vexo::rapide
