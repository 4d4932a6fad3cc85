// The expressions of the decoded forms, worked out in postfix order with
// the evaluator's functions, and the decoder's variables they leave.
#include "script/interpreter/vexo_etapes.h"

namespace Vexo::rapide
{

// The place of the element whose indices are ix[0 .. n-1], as the
// evaluator finds it; 0 when the evaluator would refuse it.
int32_t placeelement(const uint8_t* m, int32_t nom, int n, const double* ix)
{
    // A numeric array (a text array's elements are texts), of the
    // dimensions that the indices give.
    if (m[nom - 2] != genretableaunombres || m[nom] != n)
        return 0;
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    int64_t element = 0;
    for (int k = 0; k < 3; ++k) {
        const int32_t borne = mot16(donnees + 2 * k);
        double i = 0;
        if (k < n) {
            i = tronquer(ix[k]);
            if (!(i >= 0 && i <= borne))
                return 0;
        }
        element = element * (borne + 1) + static_cast<int64_t>(i);
    }
    const int64_t adresse = static_cast<int64_t>(donnees) + 6 + 8 * element;
    if (adresse < zonetableaux || adresse + 8 > zonetableaux + tailletableaux)
        return 0;
    return static_cast<int32_t>(adresse);
}

// An expression that reads two elements or more (counted in its
// Calcul::fin) keeps the array of the last one; one that is a single
// element of a plain index (`t[i]`, `t[V1]`) is read straight on, as its
// step's code reads it (vexo_tableaux.cpp).
bool calculergarde(const Forme& f, const Expression& x, int32_t base, double& v, Traces* t);
bool elementunique(const Forme& f, const Expression& x, int32_t base, double& v, Traces* t);

template <bool elements>
bool calculerpas(const Forme& f, const Expression& x, int32_t base, double& v, Traces* t)
{
    if constexpr (elements) {
        const PasCalcul* c = f.rapides.data() + x.rapide;
        if (c[x.nombrerapide - 1u].n >= 2)
            return calculergarde(f, x, base, v, t);
        if (x.nombrerapide == 2 && c->sorte >= Calcul::elementnombre && c->sorte <= Calcul::elementlocale)
            return elementunique(f, x, base, v, t);
    }
    return etapes::calculerde<elements, false>(f, x, base, v, t);
}

template bool calculerpas<false>(const Forme&, const Expression&, int32_t, double&, Traces*);
template bool calculerpas<true>(const Forme&, const Expression&, int32_t, double&, Traces*);

} // namespace Vexo::rapide

namespace Vexo
{

bool formeparties(const PasCalcul* c, int nombre)
{
    auto dans = [](Calcul s, Calcul premier, int n) {
        const int k = static_cast<int>(s) - static_cast<int>(premier);
        return k >= 0 && k < n;
    };
    if (nombre < 2 || c[nombre - 1].sorte != Calcul::fin)
        return false;
    int valeurs = 0; // worked out so far, the one on top and the one kept under it
    for (int k = 0; k < nombre - 1; ++k) {
        const Calcul s = c[k].sorte;
        if (dans(s, Calcul::nombre, 5) || dans(s, Calcul::elementnombre, 3)) {
            // A plain operand, with or without its minus, or an element of one.
            if (++valeurs > 2)
                return false;
        } else if (valeurs == 0) {
            return false;
        } else if (dans(s, Calcul::plusnombre, 12) || dans(s, Calcul::restenombre, 7) ||
                   dans(s, Calcul::element2nombre, 3) || s == Calcul::oppose ||
                   (s == Calcul::element && c[k].n == 1)) {
            // On the value on top.
        } else if (valeurs == 2 && (dans(s, Calcul::plus, 5) || s == Calcul::comparaison ||
                                    (s == Calcul::element && c[k].n == 2))) {
            // An operator (or |), a comparison or an element of the two.
            valeurs = 1;
        } else {
            return false;
        }
    }
    return valeurs == 1;
}

} // namespace Vexo
