// The passes of a LOOP A whose loop holds STACK J or K of numbers, and of
// a LOOP D closed by an ENDLOOP D whose numbers are read straight from
// their places, that hold such letters or DATATABLES K and L: marked with
// the loops of DATATABLES K and L (vexo_bouclesdonnees.cpp), run by the
// same routine, J and K of their commonest shape read here as their
// verified routines read them (vexo_pilesnombres.h), each ENDLOOP back to
// the first statement made here.
// (A file of its own, so that the routine of the loops of DATATABLES K and
// L is compiled as it was; compiled likewise, its code in a section of its
// own that the link script lays after all the interpreter's code, the page
// offset of what follows kept: nothing else moves.)
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

// (GCC takes the chain's first operand that nombrejoint reads for unset
// where it is only read once set: its reading answered 1.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "script/interpreter/vexo_pilesnombres.h"
#include "script/interpreter/vexo_tableslitterales.h"
#pragma GCC diagnostic pop
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_bouclesdonnees.h"
#include "script/interpreter/vexo_finboucled.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{
// The store's tables and stacks, which the storage letters hold: reached
// weakly, so that a program without them links (no such letter is decoded
// there, and no loop marked).
extern std::vector<TableDonnees> tablesdonnees [[gnu::weak]];
extern std::array<Pile, 3> piles [[gnu::weak]];
extern int16_t capacitepiles [[gnu::weak]];
} // namespace Vexo

#define VEXO_DONNEES_SECTION_ETAPES VEXO_BOUCLES_PILES
#include "script/interpreter/vexo_bouclesdonneesetapes.h"
#include "script/interpreter/vexo_passespiles.h"

namespace Vexo::rapide
{

// Whether operand p is a comparison whose first step reads the variable at
// `adresse` (the loop's test of the variable its pass has just written).
[[gnu::always_inline]] inline bool comparaisonde(const Forme& f, const Operande& p, int32_t adresse) noexcept
{
    if (p.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    return x.comparaison != 0 && c[0].sorte == Calcul::variable && c[0].adresse == adresse;
}

[[gnu::noinline, gnu::section(VEXO_PASSES_PILES)]] bool formeecriture(const Forme& f, const Enonce& premier,
                                                                      Sorte origine) noexcept
{
    const Enonce* const e = &premier;
    const std::size_t i = static_cast<std::size_t>(e - f.enonces.data());
    if (origine != Sorte::lettredecodee || e->code != octetinstr(Instr::STACK) || e->lettre != 'K' ||
        e->nops != 3 || i + 2 >= f.enonces.size() || f.etapesblocs[i].apres != i + 2)
        return false;
    const Operande* o = f.operandes.data() + e->premier;
    if (!pilesnombres::enplace(*e, o) || o[2].tag != tagnombre)
        return false;
    const Enonce& a = e[1];
    const Operande* t = f.operandes.data() + a.premier;
    if (a.sorte != Sorte::affectation || a.nops != 3 || t[0].tag != tagvariable || t[1].tag != tagvariable ||
        t[2].tag != tagvariable || t[1].op != 1 || t[2].op != 4 || t[1].moins || t[2].moins)
        return false;
    const Enonce& d = e[2];
    if (d.sorte != Sorte::endloopD || d.aux != finDcompare)
        return false;
    return comparaisonde(f, f.operandes[d.premier + 1], t[0].adresse);
}

[[gnu::noinline, gnu::section(VEXO_PASSES_PILES)]] uint32_t
passesecriture(const Forme& f, const Enonce& premier, uint32_t compte) noexcept
{
    const std::size_t i = static_cast<std::size_t>(&premier - f.enonces.data());
    if (!formeecriture(f, premier, f.etapesblocs[i].origine))
        return compte;
    const LettreDecodeeCode& l = lettresdecodees[static_cast<std::size_t>(premier.aux)];
    Boucle* b = interieure();
    if (!l.verifiee || tabhandlers[premier.code] != l.l.handler || (modefiltre | troncature) != 0 || !b ||
        b->reprise != premier.pos)
        return compte;
    const Operande* o = f.operandes.data() + premier.premier;
    const Operande* t = f.operandes.data() + (&premier)[1].premier;
    const Expression& x =
        f.expressions[static_cast<std::size_t>(f.operandes[(&premier)[2].premier + 1].adresse)];
    const double limite = f.rapides[x.rapide + 1].valeur;
    const uint8_t comparaison = x.comparaison;
    const int32_t position = o[1].adresse, cible = t[0].adresse, un = t[1].adresse, deux = t[2].adresse;
    const bool moins = o[1].moins != 0;
    const double nombre = o[2].valeur;
    uint8_t* const m = mem();
    Pile& pile = piles[0];
    // Each pass: the position read and truncated (K), j + i into j (its
    // number mark set), then ENDLOOP D's comparison of the new j, which
    // holds (the loop sent back, as it already is).
    while (avantveille(compte, 6) && b->compte != 0) {
        if (!genrenumerique(m[position - 2]) || m[cible - 2] != genrenombre || !genrenumerique(m[un - 2]) ||
            !genrenumerique(m[deux - 2])) [[unlikely]]
            break;
        const double lue = valeurvariable(m, position);
        const double h = valeurvariable(m, un) + valeurvariable(m, deux);
        const unsigned issue = h < limite ? 1u : h > limite ? 4u : h == limite ? 2u : 8u;
        if ((comparaison & issue) == 0)
            break;
        ++evenementsexternes;
        if (pile.nbnombres > 0 && capacitepiles > 0)
            pile.nombres[static_cast<std::size_t>(
                borner(pilesnombres::tronque(moins ? -lue : lue), 0, pile.nbnombres))] = nombre;
        m[cible - 1] = tagnombre;
        ecrire8(m, cible, h);
        compte += 3;
    }
    return compte;
}

// The variable that `x = x + literal` adds to (0 for another statement),
// a statement of the kind `sorte` as decoded.
[[gnu::always_inline]] inline int32_t ajout(const Forme& f, const Enonce& a, Sorte sorte) noexcept
{
    const Operande* t = f.operandes.data() + a.premier;
    if (sorte != Sorte::affectation || a.nops != 3 || t[0].tag != tagvariable || t[1].tag != tagvariable ||
        t[1].adresse != t[0].adresse || t[1].op != 1 || t[1].moins || t[2].op != 3)
        return 0;
    return t[0].adresse;
}

[[gnu::noinline, gnu::section(VEXO_PASSES_PILES)]] bool formelecture(const Forme& f, const Enonce& premier,
                                                                     Sorte origine) noexcept
{
    const Enonce* const e = &premier;
    const std::size_t i = static_cast<std::size_t>(e - f.enonces.data());
    if (origine != Sorte::affectation || i + 4 >= f.enonces.size() || f.etapesblocs[i].apres != i + 4)
        return false;
    const int32_t compteur = ajout(f, e[0], origine), somme = ajout(f, e[3], e[3].sorte);
    const Enonce& j = e[1];
    if (compteur == 0 || somme == 0 || compteur == somme || j.sorte != Sorte::lettredecodee ||
        j.code != octetinstr(Instr::STACK) || j.lettre != 'J' || j.nops != 3)
        return false;
    const Operande* o = f.operandes.data() + j.premier;
    if (!pilesnombres::enplace(j, o) || o[1].adresse != compteur || o[2].adresse == compteur ||
        o[2].adresse == somme)
        return false;
    const Enonce& s = e[2];
    if (s.sorte != Sorte::siunique || s.lettre != 'J' || s.cible != i + 4 || s.suivant != e[3].pos ||
        static_cast<std::size_t>(s.aux) >= f.sauts.size() ||
        f.sauts[static_cast<std::size_t>(s.aux)].arret != e[4].pos || e[4].sorte != Sorte::endloopA)
        return false;
    return comparaisonde(f, f.operandes[s.premier], o[2].adresse);
}

[[gnu::noinline, gnu::section(VEXO_PASSES_PILES)]] uint32_t
passeslecture(const Forme& f, const Enonce& premier, uint32_t compte) noexcept
{
    const Enonce* const e = &premier;
    const LettreDecodeeCode& l = lettresdecodees[static_cast<std::size_t>(e[1].aux)];
    Boucle* b = interieuredici();
    if (!l.verifiee || tabhandlers[e[1].code] != l.l.handler || (modefiltre | troncature) != 0 || !b ||
        b->reprise != premier.pos)
        return compte;
    const Operande* o = f.operandes.data() + e[1].premier;
    const Expression& x = f.expressions[static_cast<std::size_t>(f.operandes[e[2].premier].adresse)];
    const double limite = f.rapides[x.rapide + 1].valeur;
    const uint8_t comparaison = x.comparaison;
    const int32_t compteur = o[1].adresse, lue = o[2].adresse;
    const int32_t somme = f.operandes[e[3].premier].adresse;
    const double pas = f.operandes[e[0].premier + 2].valeur, plus = f.operandes[e[3].premier + 2].valeur;
    const bool moins = o[1].moins != 0;
    uint8_t* const m = mem();
    const Pile& pile = piles[0];
    bool passe = false;
    // Each pass: i + 1 into i, the number at its position (J) into v, v's
    // comparison, c + 1 into c where it holds, and ENDLOOP A counting the
    // pass (the loop sent back, as it already is).
    while (avantveille(compte, 10) && b->compte != 0) {
        if (m[compteur - 2] != genrenombre || !genrenumerique(m[lue - 2]) || m[somme - 2] != genrenombre)
            [[unlikely]]
            break;
        const double position = valeurvariable(m, compteur) + pas;
        m[compteur - 1] = tagnombre;
        ecrire8(m, compteur, position);
        ++evenementsexternes;
        double v = 0;
        if (pile.nbnombres > 0 && capacitepiles > 0)
            v = pile.nombres[static_cast<std::size_t>(
                borner(pilesnombres::tronque(moins ? -position : position), 0, pile.nbnombres))];
        m[lue - 1] = tagnombre;
        ecrire8(m, lue, v);
        const unsigned issue = v < limite ? 1u : v > limite ? 4u : v == limite ? 2u : 8u;
        if ((comparaison & issue) != 0) {
            const double n = valeurvariable(m, somme) + plus;
            m[somme - 1] = tagnombre;
            ecrire8(m, somme, n);
            compte += 5;
        } else {
            compte += 4;
        }
        b->compte -= 1;
        passe = true;
    }
    if (passe)
        sauterdebut(*b);
    return compte;
}

[[gnu::noinline, gnu::section(VEXO_PASSES_PILES)]] uint32_t
passesdirectes(const Forme& f, const Enonce& premier, uint32_t compte) noexcept
{
    const Sorte origine = f.etapesblocs[static_cast<std::size_t>(&premier - f.enonces.data())].origine;
    if (origine == Sorte::affectation)
        return formelecture(f, premier, origine) ? passeslecture(f, premier, compte) : compte;
    return passesecriture(f, premier, compte);
}

Suite courirpiles(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande);

#define VEXO_DONNEES_ROUTINE courirpiles
#define VEXO_DONNEES_PILES 1
#define VEXO_DONNEES_SECTION VEXO_BOUCLES_PILES
#define VEXO_DONNEES_SECTION_SORTES VEXO_BOUCLES_PILES_SORTES
#include "script/interpreter/vexo_bouclesdonneescorps.h"
#undef VEXO_DONNEES_ROUTINE
#undef VEXO_DONNEES_PILES
#undef VEXO_DONNEES_SECTION
#undef VEXO_DONNEES_SECTION_SORTES

} // namespace Vexo::rapide
