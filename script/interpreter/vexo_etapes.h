// The steps of an expression worked out in postfix order (calculerpas,
// vexo_calcul.cpp), and the same keeping the array of the elements it reads
// (vexo_tableaux.cpp).
#pragma once

#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_fonctions.h"

namespace Vexo::rapide::etapes
{

// A numeric array of one or two indices that an expression reads elements
// of again, its shape read once: all its elements lie inside the
// array area, so that its element of indices x (and y) lies at zero + 8 *
// (trunc(x) * pas0 + trunc(y) * pas1) for -1 < x < haut0 (and -1 < y <
// haut1), where placeelement1 and placeelement2 find it. Nothing that the
// expression reads between two elements makes, frees or writes an array;
// the functions it calls forget it.
struct Tableau {
    int32_t un = 0;   // the value area of the name of the array kept, of one index; else 0
    int32_t deux = 0; // the same, of two indices
    int32_t zero;
    int32_t pas0, pas1;
    double haut0, haut1;
};

// The array named at nom, of n indices, kept in k: false, keeping nothing,
// when placeelement1 or placeelement2 would refuse it or find its elements
// in another way (bounds that leave the area, negative ones).
[[gnu::always_inline]] inline bool garder(const uint8_t* m, int32_t nom, int n, Tableau& k)
{
    if (m[nom - 2] != genretableaunombres || m[nom] != n)
        return false;
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    const uint32_t debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
    if (debut > tailletableaux - 6)
        return false;
    int16_t bornes[3];
    std::memcpy(bornes, m + donnees, 6);
    const int32_t b0 = bornes[0], b1 = bornes[1], b2 = bornes[2];
    if ((b0 | b1 | b2) < 0)
        return false;
    const int32_t pas1 = b2 + 1, pas0 = (b1 + 1) * pas1;
    if (static_cast<int64_t>(debut) + 6 + 8 * (static_cast<int64_t>(b0) + 1) * pas0 > tailletableaux)
        return false;
    k.un = n == 1 ? nom : 0;
    k.deux = n == 2 ? nom : 0;
    k.zero = donnees + 6;
    k.pas0 = pas0;
    k.pas1 = pas1;
    k.haut0 = b0 + 1.0;
    k.haut1 = b1 + 1.0;
    return true;
}

// placeelement1, through the array kept in k, the one named at nom kept
// there first when it can be.
[[gnu::always_inline]] inline int32_t place1(const uint8_t* m, int32_t nom, double x, Tableau& k)
{
    if (nom != k.un && !garder(m, nom, 1, k))
        return placeelement1(m, nom, x);
    if (!(x > -1.0 && x < k.haut0))
        return 0;
    return k.zero + 8 * static_cast<int32_t>(x) * k.pas0;
}
// placeelement2 the same way.
[[gnu::always_inline]] inline int32_t place2(const uint8_t* m, int32_t nom, double x, double y, Tableau& k)
{
    if (nom != k.deux && !garder(m, nom, 2, k))
        return placeelement2(m, nom, x, y);
    if (!(x > -1.0 && x < k.haut0) || !(y > -1.0 && y < k.haut1))
        return 0;
    return k.zero + 8 * (static_cast<int32_t>(x) * k.pas0 + static_cast<int32_t>(y) * k.pas1);
}

// Each step jumps straight to the next one's code (the steps of an
// expression end with Calcul::fin). With `garde`, the elements are found
// through the array kept (an expression that reads several).
template <bool elements, bool garde>
[[gnu::noinline]] bool calculerde(const Forme& f, const Expression& x, int32_t base, double& v, Traces* t)
{
    static const void* const etapes[] = {
#define VEXO_CALCUL_ETIQUETTE(nom) &&nom,
        VEXO_CALCULS(VEXO_CALCUL_ETIQUETTE)
#undef VEXO_CALCUL_ETIQUETTE
    };
    // A function of a layer above may make the memory grow: the base
    // pointer is taken again after each one (and the array kept forgotten).
    // The top of the stack stays in a register (haut), the values under it
    // in pile.
    const uint8_t* m = mem();
    double pile[pilecalcul];
    double* h = pile; // above the values under the top
    double haut = 0;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    int32_t a;
    double i;
    [[maybe_unused]] Tableau connu; // the array whose elements it reads again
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
    haut = fonctionenligne(c->n, haut, 0);
    m = mem();
    if constexpr (garde)
        connu = Tableau{};
    VEXO_SUIVANTE;
fonction2:
    haut = fonctionenligne(c->n, *--h, haut);
    m = mem();
    if constexpr (garde)
        connu = Tableau{};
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
        if constexpr (garde)
            a = n == 1   ? place1(m, c->adresse, haut, connu)
                : n == 2 ? place2(m, c->adresse, ix[0], haut, connu)
                         : placeelement(m, c->adresse, n, ix);
        else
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
    haut = fonctionenligne(c->n, haut, c->valeur);
    m = mem();
    if constexpr (garde)
        connu = Tableau{};
    VEXO_SUIVANTE;
restenombre : {
    int32_t e;
    haut = entier32(haut, e) ? static_cast<double>(e % c->index) : c->valeur;
    VEXO_SUIVANTE;
}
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
        a = garde ? place1(m, c->adresse, i, connu) : placeelement1(m, c->adresse, i);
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
        a = garde ? place2(m, c->adresse, haut, i, connu) : placeelement2(m, c->adresse, haut, i);
        if (a == 0)
            return false;
        haut = lire8(m, a);
        t->adresse = a;
        t->tableau = c->adresse;
    }
    VEXO_SUIVANTE;
#undef VEXO_SUIVANTE
fin:
    v = haut;
    return true;
}

} // namespace Vexo::rapide::etapes
