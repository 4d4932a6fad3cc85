// CHOICE C of the kind choixcalcule (vexo_choixcalcules.h).
#include "script/interpreter/vexo_choixcalcules.h"

#include "script/interpreter/vexo_boucleseule.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo::rapide
{

namespace
{
// borner(std::trunc(v), 0, 31) as a whole number: below 0 (NaN among them)
// 0, from 32 on 31, else v truncated towards zero.
[[gnu::always_inline]] inline int rangchoisi(double v)
{
    if (v > -1 && v < 32) [[likely]]
        return static_cast<int>(v);
    return v >= 32 ? 31 : 0;
}
} // namespace

bool formechoixcalcule(const Forme& f, const Enonce& e)
{
    if (static_cast<Instr>(e.code) != Instr::CHOICE || e.lettre != 'C' || e.nops < 4 ||
        lettresdecodees[static_cast<std::size_t>(e.aux)].elements)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    const Operande& p = o[0];
    if (p.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
        if (x.elements || x.effets || !formejointe(f, x))
            return false;
    } else if (p.tag != tagnombre && p.tag != tagvariable && p.tag != taglocale) {
        return false;
    }
    if ((o[1].tag != tagvariable && o[1].tag != taglocale) || o[1].moins)
        return false;
    for (int k = 2; k < e.nops; ++k) {
        if (o[k].tag != tagnombre)
            return false;
    }
    return true;
}

int choixcalcule(const Forme& f, const Enonce& e)
{
    if (tabhandlers[e.code] != lettresdecodees[static_cast<std::size_t>(e.aux)].l.handler)
        return 0;
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const Operande& p = o[0];
    const Operande& d = o[1];
    // The mode checked as it is worked out, then the destination, as
    // nombrevalide checks them one after the other.
    double v;
    const bool expression = p.tag == tagexpression;
    if (expression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
        if (calculjointde<true>(f.rapides.data() + x.rapide, x.nombrerapide, baselocales, v) <= 0)
            return 0;
    } else {
        if (p.tag == tagvariable && !genrenumerique(m[p.adresse - 2]))
            return 0;
        v = valeurnombre(f, p, baselocales);
    }
    if (d.tag == tagvariable && !genrenumerique(m[d.adresse - 2]))
        return 0;
    ++evenementsexternes;
    // Of what reading the mode and the destination leaves, the literals
    // read after them leave only the destination's place (adrdest) and what
    // the mode's expression leaves of elements (none here).
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    const int rang = rangchoisi(v);
    adrdest = d.tag == taglocale ? baselocales + d.adresse : d.adresse;
    apreslitteral(o[e.nops - 1].valeur);
    posernombre(d, rang < e.nops - 2 ? o[rang + 2].valeur : 0);
    ptrinstr = e.suivant;
    return 1;
}

} // namespace Vexo::rapide
