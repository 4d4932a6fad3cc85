// CHOICE A and B of the kind choixtexte (vexo_choixtextes.h).
#include "script/interpreter/vexo_lecture.h"

#include <cmath>

#include "platform/text/cp1252.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_choixtextes.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo::rapide
{

namespace
{

// The texts o[2 .. n-1], that no element binding holds; with the place
// that reading them sets adrdest to, the last one's that is no local (a
// literal's or a variable's): `placee` when there is one.
[[gnu::always_inline]] inline bool textessurs(const uint8_t* m, const Operande* o, int n, int32_t& place,
                                              bool& placee)
{
    int32_t slot;
    placee = false;
    for (int k = 2; k < n; ++k) {
        if (!slottexte(m, o[k], slot))
            return false;
        if (o[k].tag != taglocale) {
            place = adressetexte(o[k], 0);
            placee = true;
        }
    }
    return true;
}

// What reading the texts o[2 .. n-1] one after another leaves (textessurs
// found their place).
[[gnu::always_inline]] inline void apreslestextes(const Forme& f, const uint8_t* m, const Operande* o, int n,
                                                  int32_t place, bool placee)
{
    if (placee)
        adrdest = place;
    apresdernieretexte(m, o[n - 1]);
    valtexte.assign(textede(f, m, o[n - 1]));
}

// B: the position (from 0, -1 when none) of the first text that equals the
// one sought without regard to case, into the numeric place o[1]. The text
// sought may be an element of a text table, read by its slot: what reading
// it leaves is the element's, its table the last one read (adrtableau).
[[gnu::noinline]] bool trouvertexte(const Forme& f, const Operande* o, int n)
{
    const uint8_t* m = mem();
    int32_t slot, place = 0;
    bool placee;
    const bool element = o[0].tag == tagindexee;
    if (!(element ? slottexteouelement(f, o[0], slot) : slottexte(m, o[0], slot)) || !nombrevalide(f, o[1]) ||
        !textessurs(m, o, n, place, placee))
        return false;
    ++evenementsexternes;
    std::string_view cherche;
    if (element) {
        cherche = texteslot(f, o[0], slot);
        adrdest = adressede<true>(f, o[0], baselocales, adrdest);
        apresderniere<true>(f, m, o[0], baselocales, slot);
        adrtableau = nomelement(o[0]);
    } else {
        cherche = textede(f, m, o[0]);
        adrdest = adressetexte(o[0], adrdest);
        apresdernieretexte(m, o[0]);
    }
    lirenombre(f, o[1]);
    int pos = -1;
    for (int k = 2; k < n && pos < 0; ++k) {
        if (cp1252::equalsNoCase(textede(f, m, o[k]), cherche))
            pos = k - 2;
    }
    apreslestextes(f, m, o, n, place, placee);
    // As rendrenombre writes it: a named variable gets its number mark.
    const double v = pos;
    uint8_t* w = mem();
    if (o[1].tag == taglocale) {
        std::memcpy(w + baselocales + o[1].adresse, &v, 8);
    } else {
        w[o[1].adresse - 1] = tagnombre;
        std::memcpy(w + o[1].adresse, &v, 8);
    }
    return true;
}

// A of any other shape (choixtexte found the handler in place).
[[gnu::noinline]] bool choisirtexte(const Forme& f, const Operande* o, int n)
{
    const uint8_t* m = mem();
    // What the letter's shape asks for: the mode a number, the destination
    // a number or a text, the others texts.
    const Operande& d = o[1];
    const bool destinationtexte =
        d.tag == taglocale ? d.n >= 10
                           : d.tag == tagvariable && OperandesDecodes::genretextuel(m[d.adresse - 2]);
    if (!nombrevalide(f, o[0]) || !(nombrevalide(f, d) || destinationtexte))
        return false;
    int32_t slot, place = 0;
    bool placee;
    if (!textessurs(m, o, n, place, placee))
        return false;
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
    apreslestextes(f, m, o, n, place, placee);
    // As the handler writes the destination; it is bound to no window
    // element, and its text keeps its room when the choice fits.
    indtexte = texte;
    numnom = nom;
    typeoperande = type;
    if (texte < nbvartextes)
        vartextes[static_cast<std::size_t>(texte)].assign(choisi);
    return true;
}

// A from a list of literals (Enonce::court, litterauxchoix) into a text
// variable bound to no element, whose slot is not 0 before the mode is
// read: what choisirtexte does for it, in its order, with the checks of the
// literals left out (they cannot fail) and the place they leave their last
// one's; any other destination goes to choisirtexte. ptrinstr left after
// the statement; false when it goes to the byte path.
[[gnu::noinline, gnu::section(VEXO_APRES_PROPRES)]] bool choixlitteraux(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int n = e.nops;
    const uint8_t* m = mem();
    const Operande& d = o[1];
    if (d.tag != tagvariable || m[d.adresse - 2] != genretexte || drapliaison == 1 || m[d.adresse - 1] == 0 ||
        !nombrevalide(f, o[0])) {
        if (!choisirtexte(f, o, n))
            return false;
        ptrinstr = e.suivant;
        return true;
    }
    ++evenementsexternes;
    // The mode truncated and taken as the nearest of 0 .. 31 (one of 0 ..
    // 31, the commonest, truncated by its conversion).
    const double x = valeurnombre(f, o[0], baselocales);
    const auto choix = x >= 0 && x < 32 ? static_cast<std::size_t>(static_cast<int>(x))
                                        : static_cast<std::size_t>(borner(std::trunc(x), 0, 31));
    // The destination read as a text, then the literals: the last one's
    // place and text, the destination's slot and name kept.
    effacerlecture();
    const int32_t texte = m[d.adresse - 1];
    const auto nom = mot16(d.adresse - DescVariable::valeur);
    if (texte == 0) [[unlikely]] {
        adrdest = d.adresse;
        numnom = nom;
        typeoperande = typevariabletexte;
        return false;
    }
    const Operande& dernier = o[n - 1];
    adrdest = dernier.pos + 1;
    valtexte.assign(f.textes.data() + dernier.texte.debut, dernier.texte.longueur);
    indtexte = texte;
    numnom = nom;
    typeoperande = typevariabletexte;
    if (texte < nbvartextes) {
        std::string& t = vartextes[static_cast<std::size_t>(texte)];
        if (choix + 2 < static_cast<std::size_t>(n)) {
            const Operande& c = o[choix + 2];
            t.assign(f.textes.data() + c.texte.debut, c.texte.longueur);
        } else {
            t.clear();
        }
    }
    ptrinstr = e.suivant;
    return true;
}

} // namespace

bool choixtexte(const Forme& f, const Enonce& e)
{
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    if (tabhandlers[e.code] != c.l.handler)
        return false;
    if (e.court != 0)
        return choixlitteraux(f, e);
    const Operande* o = f.operandes.data() + e.premier;
    const int n = e.nops;
    if (!(e.lettre == 'B' ? trouvertexte(f, o, n) : choisirtexte(f, o, n)))
        return false;
    ptrinstr = e.suivant;
    return true;
}

[[gnu::section(VEXO_APRES_PROPRES)]] uint8_t litterauxchoix(const Forme& f, const Enonce& e)
{
    if (e.lettre != 'A' || e.nops < 3)
        return 0;
    const Operande* o = f.operandes.data() + e.premier;
    for (int k = 2; k < e.nops; ++k) {
        if (o[k].tag != tagtexte)
            return 0;
    }
    return 1;
}

} // namespace Vexo::rapide
