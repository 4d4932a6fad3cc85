// The expressions of the decoded forms, worked out in postfix order with
// the evaluator's functions, and the decoder's variables they leave.
#include "script/interpreter/vexo_lecture.h"

namespace Vexo::rapide
{

// The expression's value, its functions called in the evaluator's order.
double calculer(const Forme& f, const Expression& x, int32_t base)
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
            pile[h - 1] = fonctionintegree(c->n, pile[h - 1], 0);
            m = mem();
            break;
        case Calcul::fonction2:
            --h;
            pile[h - 1] = fonctionintegree(c->n, pile[h - 1], pile[h]);
            m = mem();
            break;
        case Calcul::comparaison:
            --h;
            pile[h - 1] = comparer(c->n, pile[h - 1], pile[h]);
            break;
        }
    }
    return pile[0];
}

// The decoder's variables after a number operand whose value v was read.
void apreslecture(const Forme& f, const Operande& o, int32_t base, double v)
{
    switch (o.tag) {
    case tagnombre:
        apreslitteral(v);
        return;
    case tagexpression:
        apresexpression(f, f.expressions[static_cast<std::size_t>(o.adresse)], base, v);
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
