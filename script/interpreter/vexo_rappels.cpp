// CALL B of plain numbers into the running script, and the SUBROUTINEs
// further on that the calls of that script find for their literal keys,
// worked out once the script is decoded. (A file of its own, whose routines
// lie in a section of their own after the calls' others: the code of the
// calls' files is compiled, and lies, as it did without them.)
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo::rapide
{

[[gnu::noinline, gnu::section(VEXO_APRES_PROPRES), gnu::aligned(128)]] void marquerappelspropres(Forme& f)
{
    const Enonce* const entree = f.enonces.data();
    for (Enonce& e : f.enonces) {
        if (e.sorte != Sorte::callB || e.aux == 0)
            continue;
        const Operande* o = f.operandes.data() + e.premier;
        if (e.aux == appelpropre && std::all_of(o, o + e.nops, [](const Operande& n) {
                return n.tag == tagnombre || n.tag == tagvariable || n.tag == taglocale || n.tag == 0;
            }))
            e.aux = appelplat;
        if (e.aux != appelplat || e.cible != aucunenonce || e.nops == 0 || o[0].tag != tagnombre ||
            entree->sorte != Sorte::subroutineconstante)
            continue;
        // The walk that blocplusloin makes: from the first SUBROUTINE on,
        // each of numbers, to the first of their numbers that holds the key
        // (the key truncated).
        const double cle = std::trunc(o[0].valeur);
        const Enonce* s = nullptr;
        std::size_t place = 0;
        for (std::size_t k = 0;
             !s && k < f.blocs.size() && f.enonces[f.blocs[k]].sorte == Sorte::subroutineconstante; ++k) {
            const Enonce& b = f.enonces[f.blocs[k]];
            const Operande* c = f.operandes.data() + b.premier;
            for (int j = 0; j < b.nops; ++j) {
                if ((c[j].n ? c[j].valeur : std::trunc(c[j].valeur)) == cle) {
                    s = &b;
                    place = b.premier + static_cast<std::size_t>(j) - entree->premier;
                    break;
                }
            }
        }
        const auto loin = static_cast<std::size_t>(s - entree);
        if (!s || loin > 255 || place >= aucunenonce)
            continue;
        e.court = static_cast<uint8_t>(loin);
        e.cible = static_cast<uint16_t>(place);
    }
}

[[gnu::noinline, gnu::section(VEXO_APRES_PROPRES), gnu::aligned(128)]] int
rappelplat(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g, const Enonce* bloc)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int n = e.nops;
    uint8_t* const m = mem();
    for (int k = 0; k < n; ++k) {
        if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
            return -1;
    }
    const int32_t base = baselocales;
    const int32_t locales = tete + EnteteScript::locales;
    // The place the last number that names one names (the call's reads
    // leave adrdest).
    int32_t adr = adrdest;
    double v = 0;
    for (int k = 0; k < n; ++k) {
        const Operande& p = o[k];
        switch (p.tag) {
        case tagnombre:
            v = p.valeur;
            break;
        case tagvariable:
            adr = p.adresse;
            v = valeurvariable(m, adr);
            v = p.moins ? -v : v;
            break;
        case taglocale:
            adr = base + p.adresse;
            v = lire8(m, adr);
            v = p.moins ? -v : v;
            break;
        default: // the empty operand
            v = 0;
            break;
        }
        ecrire8(m, locales + 8 * k, v);
    }
    empiler(e.suivant, script, locales);
    adrdest = adr;
    if (&g == &f && e.cible != aucunenonce) {
        // The SUBROUTINE reads its number last, over what the call's last
        // number left but adrdest.
        apreslitteral(g.operandes[bloc->premier + e.cible].valeur);
        ptrinstr = bloc[e.court].suivant;
        return 2 + e.court;
    }
    if (const Enonce* s = entrerbloc(g, bloc))
        return 2 + static_cast<int>(s - bloc);
    if (n > 0)
        apreslecture(f, o[n - 1], base, v);
    ptrinstr = tete + tailleentete;
    return 1;
}

} // namespace Vexo::rapide
