// CHOICE C of the kind choixcalcule (vexo_choixcalcules.h).
#include "script/interpreter/vexo_choixcalcules.h"

#include "script/interpreter/vexo_boucleseule.h"
#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

#include <cmath>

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

[[gnu::noinline, gnu::section("choix_decodage")]] bool
choixdanslespasses(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k)
{
    if (etapes[k].geste != Geste::arret || !choixparpasse(f, f.enonces[etapes[k].enonce]))
        return false;
    // (in no branch: no step before it jumps over it)
    for (std::size_t j = 0; j < k; ++j) {
        const Geste g = etapes[j].geste;
        if ((g == Geste::si || g == Geste::sinombres || g == Geste::saut || g == Geste::bond) &&
            etapes[j].saut > k)
            return false;
    }
    // (its ENDLOOP, the last step or the statement after it, of literal
    // numbers into a named variable, or of numbers the moves work out
    // (ENDLOOP F still while the loop's steps are being made), ENDLOOP A,
    // whose count the loop keeps, or ENDLOOP D, whose numbers its move
    // tests and laisser leaves after what the CHOICE left)
    const EtapeCorps& d = etapes[nombre - 1];
    const bool fini = d.geste == Geste::fin || d.geste == Geste::finA || d.geste == Geste::finC ||
                      d.geste == Geste::finD || d.geste == Geste::finF || d.geste == Geste::finB ||
                      d.geste == Geste::finE;
    const Sorte fin = f.enonces[fini ? d.enonce : d.enonce + 1u].sorte;
    return fin == Sorte::endloopFconstant || fin == Sorte::endloopFcorps || fin == Sorte::endloopF ||
           fin == Sorte::endloopFcalculecorps || fin == Sorte::endloopA || fin == Sorte::endloopAcorps ||
           fin == Sorte::endloopD || fin == Sorte::endloopDcorps;
}

[[gnu::noinline, gnu::section("choix_decodage")]] void marquerchoixpasses(Forme& f)
{
    // (each loop's moves run up to the next loop's first one)
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        const Corps& corps = f.corps[c];
        const EtapeCorps* const etapes = f.etapes.data() + corps.premiere;
        const std::size_t fin = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : f.mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            MouvementCorps& g = f.mouvements[k];
            if (g.sorte != Mouvement::arreter || !choixdanslespasses(f, etapes, corps.nombre, g.etape))
                continue;
            g.sorte = Mouvement::appeler;
            g.index = 1;
            f.enonces[etapes[g.etape].enonce].sorte = Sorte::lettredecodee;
        }
    }
    ouvrirlongues(f);
}

[[gnu::noinline, gnu::cold, gnu::section("sauts_decodage")]] bool
seulsarretschoix(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k)
{
    // (a LOOP A of a literal count of more than 32 passes: the start of a
    // few passes would cost more than the run loop's statements)
    if (const Enonce& ouverture = f.enonces[etapes[0].enonce - 1u]; ouverture.sorte == Sorte::loopA) {
        const Operande& o = f.operandes[ouverture.premier];
        if (o.tag != tagnombre || !(std::fabs(o.valeur) > 33))
            return false;
    }
    for (std::size_t j = 0; j < nombre; ++j) {
        if (j == k || etapes[j].geste != Geste::arret)
            continue;
        if (!choixparpasse(f, f.enonces[etapes[j].enonce]))
            return false;
        for (std::size_t i = 0; i < j; ++i) {
            const Geste g = etapes[i].geste;
            if ((g == Geste::si || g == Geste::sinombres || g == Geste::saut || g == Geste::bond) &&
                etapes[i].saut > j)
                return false;
        }
    }
    return true;
}

[[gnu::noinline, gnu::cold, gnu::section("sauts_decodage")]] void ouvrirlongues(Forme& f)
{
    marquerchoixA(f);
    marquerpiles(f);
    for (const Corps& corps : f.corps) {
        const EtapeCorps* const etapes = f.etapes.data() + corps.premiere;
        Enonce& fin = f.enonces[etapes[corps.nombre - 1].enonce];
        if ((fin.court & corpsarretes) == 0)
            continue;
        bool arrets = false;
        for (std::size_t k = 0; k < corps.nombre && !arrets; ++k) {
            arrets = etapes[k].geste == Geste::arret &&
                     !(f.enonces[etapes[k].enonce].sorte == Sorte::lettredecodee &&
                       choixdanslespasses(f, etapes, corps.nombre, k));
        }
        if (!arrets)
            fin.court = static_cast<uint8_t>(fin.court & ~corpsarretes);
    }
}

int choixcalcule(const Forme& f, const Enonce& e)
{
    if (tabhandlers[e.code] != lettresdecodees[static_cast<std::size_t>(e.aux)].l.handler)
        return 0;
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const Operande& d = o[1];
    double v;
    if (!modechoisi(f, o, m, v))
        return 0;
    const bool expression = o[0].tag == tagexpression;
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
