// The expressions of the decoded forms, worked out in postfix order with
// the evaluator's functions, and the decoder's variables they leave.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_fonctions.h"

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

// Each step jumps straight to the next one's code (the steps of an
// expression end with Calcul::fin).
template <bool elements>
bool calculerpas(const Forme& f, const Expression& x, int32_t base, double& v, Traces* t)
{
    static const void* const etapes[] = {
#define VEXO_CALCUL_ETIQUETTE(nom) &&nom,
        VEXO_CALCULS(VEXO_CALCUL_ETIQUETTE)
#undef VEXO_CALCUL_ETIQUETTE
    };
    // A function of a layer above may make the memory grow: the base
    // pointer is taken again after each one. The top of the stack stays in
    // a register (haut), the values under it in pile.
    const uint8_t* m = mem();
    double pile[pilecalcul];
    double* h = pile; // above the values under the top
    double haut = 0;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    int32_t a;
    double i;
#define VEXO_SUIVANTE goto* etapes[static_cast<uint8_t>((++c)->sorte)]
    goto* etapes[static_cast<uint8_t>(c->sorte)];
nombre:
    *h++ = haut;
    haut = c->valeur;
    VEXO_SUIVANTE;
variable:
    *h++ = haut;
    haut = valeurvariable(m, c->adresse);
    VEXO_SUIVANTE;
locale:
    *h++ = haut;
    haut = lire8(m, base + c->adresse);
    VEXO_SUIVANTE;
variablemoins:
    *h++ = haut;
    haut = -valeurvariable(m, c->adresse);
    VEXO_SUIVANTE;
localemoins:
    *h++ = haut;
    haut = -lire8(m, base + c->adresse);
    VEXO_SUIVANTE;
plus:
    haut = *--h + haut;
    VEXO_SUIVANTE;
moins:
    haut = *--h - haut;
    VEXO_SUIVANTE;
fois:
    haut = *--h * haut;
    VEXO_SUIVANTE;
divise:
    haut = *--h / haut;
    VEXO_SUIVANTE;
barre:
    --h;
    VEXO_SUIVANTE;
oppose:
    haut = -haut;
    VEXO_SUIVANTE;
fonction1:
    haut = fonctiondecodee(c->n, haut, 0);
    m = mem();
    VEXO_SUIVANTE;
fonction2:
    haut = fonctiondecodee(c->n, *--h, haut);
    m = mem();
    VEXO_SUIVANTE;
comparaison:
    haut = comparer(c->n, *--h, haut);
    VEXO_SUIVANTE;
element:
    if constexpr (elements) {
        // The indices: the ones under the top, then the top.
        double ix[3];
        const int n = c->n;
        h -= n - 1;
        for (int k = 0; k < n - 1; ++k)
            ix[k] = h[k];
        ix[n - 1] = haut;
        a = n == 1   ? placeelement1(m, c->adresse, haut)
            : n == 2 ? placeelement2(m, c->adresse, ix[0], haut)
                     : placeelement(m, c->adresse, n, ix);
        if (a == 0)
            return false;
        haut = lire8(m, a);
        t->adresse = a;
        t->tableau = c->adresse;
    }
    VEXO_SUIVANTE;
#define VEXO_JOINT(nom, calcul)                                                                              \
    nom##nombre : haut calcul c->valeur;                                                                     \
    VEXO_SUIVANTE;                                                                                           \
    nom##variable : haut calcul valeurvariable(m, c->index);                                                 \
    VEXO_SUIVANTE;                                                                                           \
    nom##locale : haut calcul lire8(m, base + c->index);                                                     \
    VEXO_SUIVANTE;
    VEXO_OPERATEURS(VEXO_JOINT)
#undef VEXO_JOINT
fonction2nombre:
    haut = fonctiondecodee(c->n, haut, c->valeur);
    m = mem();
    VEXO_SUIVANTE;
restenombre:
    haut = restelitteral(haut, c->index, c->valeur);
    VEXO_SUIVANTE;
#define VEXO_COMPARE(nom, test)                                                                              \
    nom##nombre : haut = haut test c->valeur ? 1 : 0;                                                        \
    VEXO_SUIVANTE;
    VEXO_COMPARAISONS(VEXO_COMPARE)
#undef VEXO_COMPARE
elementnombre:
    i = c->valeur;
    goto elementjoint;
elementvariable:
    i = valeurvariable(m, c->index);
    goto elementjoint;
elementlocale:
    i = lire8(m, base + c->index);
elementjoint:
    if constexpr (elements) {
        a = placeelement1(m, c->adresse, i);
        if (a == 0)
            return false;
        *h++ = haut;
        haut = lire8(m, a);
        t->adresse = a;
        t->tableau = c->adresse;
    }
    VEXO_SUIVANTE;
element2nombre:
    i = c->valeur;
    goto element2joint;
element2variable:
    i = valeurvariable(m, c->index);
    goto element2joint;
element2locale:
    i = lire8(m, base + c->index);
element2joint:
    // The first index is the value on top, which the element replaces.
    if constexpr (elements) {
        a = placeelement2(m, c->adresse, haut, i);
        if (a == 0)
            return false;
        haut = lire8(m, a);
        t->adresse = a;
        t->tableau = c->adresse;
    }
    VEXO_SUIVANTE;
fin:
    v = haut;
    return true;
    // MOD, MAX and MIN joined to a variable or a local: each operand's kind
    // read into i for its function's one step, so that the runner grows by
    // little (the routines after it move with it, and their speed with
    // them).
#define VEXO_FONCTION(nom, numero)                                                                           \
    nom##variable : i = valeurvariable(m, c->index);                                                         \
    goto nom##joint;                                                                                         \
    nom##locale : i = lire8(m, base + c->index);                                                             \
    goto nom##joint;                                                                                         \
    nom##variablemoins : i = -valeurvariable(m, c->index);                                                   \
    goto nom##joint;                                                                                         \
    nom##localemoins : i = -lire8(m, base + c->index);                                                       \
    nom##joint : haut = nom(haut, i);                                                                        \
    VEXO_SUIVANTE;
    VEXO_FONCTIONS_JOINTES(VEXO_FONCTION)
#undef VEXO_FONCTION
#undef VEXO_SUIVANTE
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
    int valeurs = 0; // worked out so far, the one on top and two at most kept under it
    for (int k = 0; k < nombre - 1; ++k) {
        const Calcul s = c[k].sorte;
        if (dans(s, Calcul::nombre, 5) || dans(s, Calcul::elementnombre, 3)) {
            // A plain operand, with or without its minus, or an element of one.
            if (++valeurs > 3)
                return false;
        } else if (valeurs == 0) {
            return false;
        } else if (dans(s, Calcul::plusnombre, 12) || dans(s, Calcul::fonction2nombre, 8) ||
                   pasfonctionjointe(s) || dans(s, Calcul::element2nombre, 3) || s == Calcul::oppose ||
                   s == Calcul::fonction1 || (s == Calcul::element && c[k].n == 1)) {
            // On the value on top (an operator, a function of two numbers or
            // a comparison joined to its literal, a function of one).
        } else if (valeurs >= 2 && (dans(s, Calcul::plus, 5) || s == Calcul::comparaison ||
                                    s == Calcul::fonction2 || (s == Calcul::element && c[k].n == 2))) {
            // An operator (or |), a function, a comparison or an element of
            // the two.
            --valeurs;
        } else {
            return false;
        }
    }
    return valeurs == 1;
}

} // namespace Vexo
