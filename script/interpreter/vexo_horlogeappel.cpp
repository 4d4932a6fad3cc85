// CLOCK K run from its decoded statement (vexo_horlogeappel.h).
#include "script/interpreter/vexo_horlogeappel.h"

#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo
{

namespace
{
CibleHorloge ciblehorloge = nullptr;
} // namespace

// The marking of K's decoded statements, which the decoder runs (the
// start of a run-time window among others), apart from their call, which
// the run calls: the start maps the first without the second.
#define VEXO_HORLOGE_DECODAGE [[gnu::noinline, gnu::section("horloge_decodage")]]

VEXO_INSTALLATION void installerciblehorloge(CibleHorloge cible)
{
    ciblehorloge = cible;
}

namespace rapide
{

namespace
{

// The operand from p to fin, the statement's end, when it is one number
// of those shapes, read as the decoder reads them (o); false for another.
VEXO_HORLOGE_DECODAGE bool nombreseul(int32_t p, int32_t fin, Operande& o)
{
    o = Operande{};
    o.pos = p;
    int tag = p < fin ? octet(p) : -1;
    if (tag == tagmoins) {
        o.moins = 1;
        tag = ++p < fin ? octet(p) : -1;
        if (tag != tagvariable && tag != taglocale)
            return false;
    }
    if (tag == tagnombre) {
        if (p + 9 != fin)
            return false;
        o.tag = tagnombre;
        o.valeur = reel(p + 1);
        o.n = std::trunc(o.valeur) == o.valeur && std::fabs(o.valeur) < 4503599627370496.0; // 2^52
        return true;
    }
    if (p + 2 != fin)
        return false;
    const int n = octet(p + 1);
    if (tag == tagvariable && n > 0) {
        o.adresse = adressevariable(n) + DescVariable::valeur;
        o.op = 1;
    } else if (tag == taglocale && n <= 9) {
        o.adresse = 8 * n;
        o.op = 2;
    } else {
        return false;
    }
    o.tag = static_cast<uint8_t>(tag);
    o.n = static_cast<uint8_t>(n);
    return true;
}

} // namespace

VEXO_HORLOGE_DECODAGE void marquerhorloges(Forme& f)
{
    if (!ciblehorloge)
        return;
    for (Enonce& e : f.enonces) {
        Operande o;
        if (e.sorte != Sorte::commande || e.code != octetinstr(Instr::CLOCK) || e.lettre != 'K' ||
            !nombreseul(e.pos + 5, e.suivant, o))
            continue;
        e.premier = static_cast<uint32_t>(f.operandes.size());
        e.nops = 1;
        f.operandes.push_back(o);
        e.sorte = Sorte::callC;
        e.effets = true;
        e.aux = o.tag == tagnombre ? static_cast<int32_t>(borner(tronquer(o.valeur), 0, 8)) : 0;
    }
}

VEXO_HORLOGE_APPEL bool appelhorloge(const Forme& f, const Enonce& e, const Operande* o)
{
    // The number read as Lus reads these shapes.
    const Operande& c = o[0];
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    double v;
    if (c.tag == tagnombre) {
        v = c.valeur;
    } else {
        const uint8_t* m = mem();
        if (c.tag == tagvariable) {
            if (!genrenumerique(m[c.adresse - 2]))
                return false;
            adr = c.adresse;
            v = valeurvariable(m, adr);
        } else {
            adr = base + c.adresse;
            v = lire8(m, adr);
        }
        v = c.moins ? -v : v;
    }
    apreslecture(f, c, base, v);
    adrdest = adr;
    const int32_t appel =
        ciblehorloge(c.tag == tagnombre ? e.aux : static_cast<int>(borner(tronquer(v), 0, 8)));
    ptrinstr = e.suivant;
    if (appel == 0)
        return true;
    const int32_t tete = verifiercible(static_cast<int16_t>(appel >> 16));
    if (tete == 0)
        return true;
    // V0 lies in the script's head, where no form lies: written as it is.
    ecrire8(mem(), tete + EnteteScript::locales, static_cast<int16_t>(static_cast<uint16_t>(appel)));
    empiler(tete, e.suivant);
    return true;
}

bool (*const routehorloge)(const Forme&, const Enonce&, const Operande*) = appelhorloge;

} // namespace rapide

} // namespace Vexo
