// Returns on a condition run from their decoded statements, out of the run
// loop's file: RETURN E (when its number rounds to 0) and F (when its
// comparison holds), each with a text that the host shows when the run goes
// back to the caller, and RETURN C of plain operands (when its number is 0).
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo::rapide
{

bool retourtexte(const Forme& f, const Enonce& e, bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int nombres = e.nops - 1;
    const Operande& t = o[nombres];
    const uint8_t* m = mem();
    // The text is read after the numbers, which call no function that acts:
    // whether it can be read here is known before them.
    int32_t slot;
    if (!slottexte(m, t, slot))
        return false;
    if (e.cible == retourtextescompare) {
        // F's three plain numbers, as RETURN D's of that shape.
        if (!retourcomparant(f, e, rendre))
            return false;
    } else {
        const int32_t base = baselocales;
        Lus l(adrdest);
        for (int k = 0; k < nombres; ++k) {
            if (!l.lire(f, o[k], base))
                return false;
            if (e.lettre == 'F')
                tabargs[static_cast<std::size_t>(k)] = l.v;
        }
        // (A number rounds, halves to even, to 0 when it lies in [-0.5, 0.5].)
        rendre =
            e.lettre == 'E' ? l.v >= -0.5 && l.v <= 0.5 : comparercode(tabargs[0], tabargs[1], tabargs[2]);
        l.finir(f, base);
    }
    liretexte(f, m, t);
    ptrinstr = e.suivant;
    if (rendre)
        hotemoteur().afficherMessage(valtexte);
    return true;
}

// RETURN C of plain operands (vexo_tenus.h).
bool retournulplain(const Forme& f, const Enonce& e, bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    double v = 0;
    for (int k = 0; k < e.nops; ++k) {
        if (!lireplat(o[k], m, base, v, adr))
            return false;
    }
    const Traces t;
    apreslecture(f, o[e.nops - 1], base, v, &t);
    adrdest = adr;
    rendre = v == 0;
    ptrinstr = e.suivant;
    return true;
}

[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool retournulun(const Forme& f, const Enonce& e,
                                                                  bool& rendre)
{
    const Operande& p = f.operandes[e.premier];
    int32_t adr = adrdest;
    const int32_t base = baselocales;
    double v;
    if (!lireplat(p, mem(), base, v, adr))
        return false;
    apresplat(p, base, v);
    adrdest = adr;
    rendre = v == 0;
    ptrinstr = e.suivant;
    return true;
}

[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool retourcodeconnu(const Forme& f, const Enonce& e,
                                                                      bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    double x, y;
    if (!lireplat(o[1], m, base, x, adr) || !lireplat(o[2], m, base, y, adr))
        return false;
    tabargs[0] = o[0].valeur;
    tabargs[1] = x;
    tabargs[2] = y;
    apresplat(o[2], base, y);
    adrdest = adr;
    const unsigned issue = x < y ? 1u : x > y ? 4u : x == y ? 2u : 8u;
    rendre = (e.court & issue) != 0;
    ptrinstr = e.suivant;
    return true;
}

// Whether the comparison of bits `comparaison` (Expression::comparaison) of
// h with l holds: 1 or 0.
[[gnu::always_inline]] inline int tient(uint8_t comparaison, double h, double l)
{
    const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
    return (comparaison & issue) != 0 ? 1 : 0;
}

[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool retourdeuxlocalesde(const Forme& f, const Enonce& e,
                                                                          bool& rendre)
{
    const Operande* o = f.operandes.data() + e.premier;
    const PasCalcul* a = f.rapides.data() + o[1].expression.rapide;
    const PasCalcul* b = f.rapides.data() + o[2].expression.rapide;
    const Expression& x = f.expressions[static_cast<std::size_t>(o[1].adresse)];
    const Expression& y = f.expressions[static_cast<std::size_t>(o[2].adresse)];
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    const int ra = tient(x.comparaison, lire8(m, base + a[0].adresse), a[1].valeur);
    const int rb = tient(y.comparaison, lire8(m, base + b[0].adresse), b[1].valeur);
    const Traces t;
    apresexpression(y, base, rb, &t);
    indtextetab = 0;
    adrvariable = 0;
    nomtableau = false;
    typeoperande = typeexpression;
    adrdest = base + b[0].adresse;
    rendre = e.court ? ra + rb == 2 : ra + rb != 0;
    ptrinstr = e.suivant;
    return true;
}

} // namespace Vexo::rapide
