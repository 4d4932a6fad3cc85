// CHOICE C of the kind choixcalcule (vexo_choixcalcules.h).
#include "script/interpreter/vexo_choixcalcules.h"

#include "script/interpreter/vexo_boucleseule.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo::rapide
{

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

[[gnu::noinline, gnu::section("choix_decodage")]] bool choixparpasse(const Forme& f, const Enonce& e)
{
    if (static_cast<Instr>(e.code) != Instr::CHOICE || e.lettre != 'C' ||
        (e.sorte != Sorte::choixcalcule && e.sorte != Sorte::lettredecodee))
        return false;
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    return c.direct != nullptr && c.verifiee == nullptr && formechoixcalcule(f, e);
}

[[gnu::noinline, gnu::section("choix_decodage")]] void marquerchoixpasses(Forme& f)
{
    // (each loop's moves run up to the next loop's first one)
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        const Corps& corps = f.corps[c];
        const std::size_t fin = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : f.mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            const MouvementCorps& g = f.mouvements[k];
            if (g.sorte != Mouvement::appeler)
                continue;
            Enonce& e = f.enonces[f.etapes[corps.premiere + g.etape].enonce];
            if (e.sorte == Sorte::choixcalcule && choixparpasse(f, e))
                e.sorte = Sorte::lettredecodee;
        }
    }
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
