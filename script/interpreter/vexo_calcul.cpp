// The expressions of the decoded forms, worked out in postfix order with
// the evaluator's functions, and the decoder's variables they leave.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_fonctions.h"

namespace Vexo::rapide
{

namespace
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

template <bool elements>
[[gnu::always_inline]] inline bool calculerpas(const Forme& f, const Expression& x, int32_t base, double& v,
                                               Traces* t)
{
    // A function of a layer above may make the memory grow: the base
    // pointer is taken again after each one.
    const uint8_t* m = mem();
    double pile[pilecalcul];
    int h = 0;
    const PasCalcul* c = f.calculs.data() + x.debut;
    for (const PasCalcul* fin = c + x.nombre; c < fin; ++c) {
        switch (c->sorte) {
        case Calcul::nombre:
            pile[h++] = c->valeur;
            break;
        case Calcul::variable:
            pile[h++] = valeurvariable(m, c->adresse);
            break;
        case Calcul::locale:
            pile[h++] = lire8(m, base + c->adresse);
            break;
        case Calcul::variablemoins:
            pile[h++] = -valeurvariable(m, c->adresse);
            break;
        case Calcul::localemoins:
            pile[h++] = -lire8(m, base + c->adresse);
            break;
        case Calcul::plus:
            --h;
            pile[h - 1] += pile[h];
            break;
        case Calcul::moins:
            --h;
            pile[h - 1] -= pile[h];
            break;
        case Calcul::fois:
            --h;
            pile[h - 1] *= pile[h];
            break;
        case Calcul::divise:
            --h;
            pile[h - 1] /= pile[h];
            break;
        case Calcul::barre:
            --h;
            pile[h - 1] = pile[h];
            break;
        case Calcul::oppose:
            pile[h - 1] = -pile[h - 1];
            break;
        case Calcul::fonction1:
            pile[h - 1] = fonctionenligne(c->n, pile[h - 1], 0);
            m = mem();
            break;
        case Calcul::fonction2:
            --h;
            pile[h - 1] = fonctionenligne(c->n, pile[h - 1], pile[h]);
            m = mem();
            break;
        case Calcul::comparaison:
            --h;
            pile[h - 1] = comparer(c->n, pile[h - 1], pile[h]);
            break;
        case Calcul::element:
            if constexpr (elements) {
                h -= c->n;
                const int32_t a = placeelement(m, c->adresse, c->n, pile + h);
                if (a == 0)
                    return false;
                pile[h++] = lire8(m, a);
                t->adresse = a;
                t->tableau = c->adresse;
            }
            break;
        }
    }
    v = pile[0];
    return true;
}

} // namespace

double calculer(const Forme& f, const Expression& x, int32_t base)
{
    double v;
    calculerpas<false>(f, x, base, v, nullptr);
    return v;
}

bool calculerelements(const Forme& f, const Expression& x, int32_t base, double& v, Traces& t)
{
    return calculerpas<true>(f, x, base, v, &t);
}

// The decoder's variables after a number operand whose value v was read.
void apreslecture(const Forme& f, const Operande& o, int32_t base, double v, const Traces* t)
{
    switch (o.tag) {
    case tagnombre:
        apreslitteral(v);
        return;
    case tagexpression:
        apresexpression(f, f.expressions[static_cast<std::size_t>(o.adresse)], base, v, t);
        indtextetab = 0;
        adrvariable = 0;
        nomtableau = false;
        typeoperande = typeexpression;
        return;
    default:
        break;
    }
    adrlocale = o.tag == taglocale ? base + o.adresse : 0;
    adrvariable = o.tag == tagvariable ? o.adresse : 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = o.tag == taglocale ? typelocale : o.tag == tagvariable ? typenombre : 0;
    valnum = v;
}

} // namespace Vexo::rapide
