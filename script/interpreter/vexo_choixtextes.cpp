// CHOICE A of the kind choixtexte (vexo_choixtextes.h).
#include "script/interpreter/vexo_lecture.h"

#include <cmath>

#include "script/interpreter/vexo_choixtextes.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo::rapide
{

bool choixtexte(const Forme& f, const Enonce& e)
{
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    if (tabhandlers[e.code] != c.l.handler)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int n = e.nops;
    // What the letter's shape asks for: the mode a number, the destination
    // a number or a text, the others texts.
    const Operande& d = o[1];
    const bool destinationtexte =
        d.tag == taglocale ? d.n >= 10
                           : d.tag == tagvariable && OperandesDecodes::genretextuel(m[d.adresse - 2]);
    if (!nombrevalide(f, o[0]) || !(nombrevalide(f, d) || destinationtexte))
        return false;
    // With the place that reading the texts sets adrdest to: the last one's
    // that is no local (a literal's or a variable's), if any.
    int32_t slot, place = 0;
    bool placee = false;
    for (int k = 2; k < n; ++k) {
        if (!slottexte(m, o[k], slot))
            return false;
        if (o[k].tag != taglocale) {
            place = adressetexte(o[k], 0);
            placee = true;
        }
    }
    ++evenementsexternes;
    // The destination a text local or a text variable bound to no window
    // element; else the handler's error.
    if (!((d.tag == tagvariable || (d.tag == taglocale && d.n >= 10)) && slottexte(m, d, slot)))
        return false;
    // The mode: reading a text variable afterwards sets adrdest, so that of
    // what reading it leaves only what its expression leaves of elements
    // outlives the texts read after it.
    double mode;
    if (d.tag == taglocale) {
        lirenombre(f, o[0]);
        mode = borner(std::trunc(valnum), 0, 31);
    } else {
        mode = borner(std::trunc(valeurnombre(f, o[0], baselocales)), 0, 31);
    }
    // The destination read as a text.
    adrdest = adressetexte(d, adrdest);
    apresdernieretexte(m, d);
    if (indtexte == 0)
        return false;
    const auto texte = indtexte;
    const auto nom = numnom;
    const auto type = typeoperande;
    const auto choix = static_cast<std::size_t>(mode);
    const std::string_view choisi =
        choix + 2 < static_cast<std::size_t>(n) ? textede(f, m, o[choix + 2]) : std::string_view();
    // The texts read one after another: what the last one leaves.
    if (placee)
        adrdest = place;
    apresdernieretexte(m, o[n - 1]);
    valtexte.assign(textede(f, m, o[n - 1]));
    // As the handler writes the destination; it is bound to no window
    // element, and its text keeps its room when the choice fits.
    indtexte = texte;
    numnom = nom;
    typeoperande = type;
    if (texte < nbvartextes)
        vartextes[static_cast<std::size_t>(texte)].assign(choisi);
    ptrinstr = e.suivant;
    return true;
}

} // namespace Vexo::rapide
