// The shapes of the assignments of elements that vexo_elementscourts.h
// works out, found when decoding.
#include "script/interpreter/vexo_elementscourts.h"

namespace Vexo
{

namespace
{

using rapide::courtcopie;
using rapide::courtdestinationcalculee;
using rapide::courtlu;
using rapide::courtpose;
using rapide::courtvaleurcalculee;

bool plain(Calcul s)
{
    return s == Calcul::nombre || s == Calcul::variable || s == Calcul::locale;
}

// The element of one index that the whole expression x is: 1 of a plain
// index (`t[V1]`), 2 of a plain operand with a literal added or taken away
// (`t[V1 + 1]`), 0 for anything else. The element is its last operand, the
// last that names a place and the last that the operand decoder reads, as
// the leavings of vexo_elementscourts.h take it.
int elementcourt(const Forme& f, const Expression& x)
{
    const PasCalcul* c = f.rapides.data() + x.rapide;
    if (x.effets || x.locale != Apres::element || x.dest != Apres::element || x.lecture != Apres::element)
        return 0;
    if (x.nombrerapide == 2 && c[1].sorte == Calcul::fin && c[0].sorte >= Calcul::elementnombre &&
        c[0].sorte <= Calcul::elementlocale)
        return 1;
    if (x.nombrerapide == 4 && plain(c[0].sorte) &&
        (c[1].sorte == Calcul::plusnombre || c[1].sorte == Calcul::moinsnombre) &&
        c[2].sorte == Calcul::element && c[2].n == 1 && c[3].sorte == Calcul::fin)
        return 2;
    return 0;
}

} // namespace

uint8_t formecourte(const Forme& f, const Enonce& e)
{
    const Operande& d = f.operandes[e.premier];
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    const int valeur = elementcourt(f, x);
    const uint8_t calculee = valeur == 2 ? courtvaleurcalculee : 0;
    if (e.sorte == Sorte::affectationcalculee) {
        if (d.tag != tagvariable && d.tag != taglocale)
            return 0;
        return valeur == 0 ? 0 : courtlu | calculee;
    }
    if (e.sorte != Sorte::affectationelement)
        return 0;
    const int destination = elementcourt(f, f.expressions[static_cast<std::size_t>(d.adresse)]);
    if (destination == 0)
        return 0;
    const uint8_t forme = destination == 2 ? courtdestinationcalculee : 0;
    // A plain operand that the operand decoder does not read (no minus).
    if (x.nombrerapide == 2 && plain(f.rapides[x.rapide].sorte) &&
        f.rapides[x.rapide + 1].sorte == Calcul::fin && x.lecture == Apres::aucune && !x.elements)
        return courtpose | forme;
    return valeur == 0 ? 0 : courtcopie | forme | calculee;
}

} // namespace Vexo
