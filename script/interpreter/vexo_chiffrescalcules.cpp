// CALL C whose code is worked out by an expression that neither the joined
// reader nor the fused road reads (`20 + co[pc]`, an element, a function
// that does not act): the code read once by the general reader for the run
// loop to find the script, kept for the call that follows, which then goes
// as CALL A goes, into the block that holds the units digit by the walks
// kept (blocplusloin). A code of a plain operand, an operator and an
// element of one plain index (`20 + co[pc]`) is marked when decoding and
// read by its steps alone. The routines lie in a section of their own
// after the others (cmake/interprete.ld): no other routine moves.
#include <cmath>
#include <cstdint>

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo::rapide
{

namespace
{
// The code that ciblechiffrecalcule read for the run loop, as Lus::lire
// leaves it (its value, the place it names, where the elements it read
// lie) and its units digit as the call writes it into V0, for the call
// that follows at once (nothing written between them): its statement,
// while no form changed, taken once.
struct ChiffreCalcule {
    const Enonce* e = nullptr;
    uint32_t generation = 0;
    int32_t adr = 0;
    double code = 0;
    double chiffre = 0;
    Traces t;
};
// (After all the program's other zeroed data, in .lbss, which the link lays
// after .bss: no other variable moves.)
[[gnu::section(".lbss.chiffres_calcules")]] ChiffreCalcule codecalcule;

// Whether x is of that shape and the general reader reads it by
// operandeelement (no chain of joined steps taken first): its steps a
// literal, a named variable or a local, an element of one index joined to
// a literal, a named variable or a local, an operator, the end.
[[gnu::noinline, gnu::section(VEXO_APPELS_CHIFFRES_CALCULES)]] bool operandeetelement(const Forme& f,
                                                                                      const Expression& x)
{
    if (x.comparaison != 0 || x.chaine || !x.elements || x.effets || x.nombrerapide != 4)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const auto dans = [](Calcul s, Calcul premier, int nombre) {
        const int k = static_cast<int>(s) - static_cast<int>(premier);
        return k >= 0 && k < nombre;
    };
    return dans(c[0].sorte, Calcul::nombre, 3) && dans(c[1].sorte, Calcul::elementnombre, 3) &&
           dans(c[2].sorte, Calcul::plus, 4) && c[3].sorte == Calcul::fin;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_APPELS_CHIFFRES_CALCULES)]] void marquerchiffrecalcule(const Forme& f,
                                                                                          Enonce& e)
{
    marquerchiffrereste(f, e);
    if (e.aux == appelleger)
        return;
    const Operande& c = f.operandes[e.premier];
    if (c.tag != tagexpression || f.expressions[static_cast<std::size_t>(c.adresse)].comparaison != 0)
        return;
    e.aux = appelleger;
    e.cible = chiffrecalcule;
    if (operandeetelement(f, f.expressions[static_cast<std::size_t>(c.adresse)]))
        e.court = codeelement;
}

namespace
{
// ciblechiffrecalcule by the general reader.
[[gnu::noinline, gnu::section(VEXO_APPELS_CHIFFRES_CALCULES)]] int32_t ciblechiffregenerale(const Forme& f,
                                                                                            const Enonce& e)
{
    const Operande& o = f.operandes[e.premier];
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const int32_t base = baselocales;
    Traces t;
    double code;
    // (Nothing changed when it cannot be read here: the general call then
    // reads it, and stops where it stops.)
    if (!valeurexpression(f, x, base, code, t))
        return 0;
    ChiffreCalcule& c = codecalcule;
    c.e = &e;
    c.generation = generationformes;
    c.adr = destapres(x, base, adrdest, &t);
    c.code = code;
    c.t = t;
    return scriptetchiffre(code, c.chiffre);
}
} // namespace

// A code marked codeelement read by its steps alone, as the general reader
// reads it (operandeelementde), and kept as it keeps it. The general reader
// reads any other code, and this one when a named variable holds no
// number, the array is not one that tete1 takes, the element is refused or
// the code is past the scripts (it then reads, refuses or splits it as it
// does): nothing is written before, and the road stays a leaf.
[[gnu::noinline, gnu::section(VEXO_APPELS_CHIFFRES_CALCULES)]] int32_t ciblechiffrecalcule(const Forme& f,
                                                                                           const Enonce& e)
{
    if (e.court != codeelement) [[unlikely]]
        return ciblechiffregenerale(f, e);
    const Expression& x = f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    double g, i;
    Tete1 tete;
    if (operandeplain<true>(c[0], m, base, g) <= 0 ||
        operandejoint<true>(c[1], Calcul::elementnombre, m, base, i) <= 0 ||
        tete1(m, c[1].adresse, tete) <= 0) [[unlikely]]
        return ciblechiffregenerale(f, e);
    const int32_t a = placedans(tete, i);
    if (a == 0) [[unlikely]]
        return ciblechiffregenerale(f, e);
    const double d = lire8(m, a);
    const Calcul op = c[2].sorte;
    const double code = op == Calcul::plus    ? g + d
                        : op == Calcul::moins ? g - d
                        : op == Calcul::fois  ? g * d
                                              : g / d;
    if (!(code >= 0 && code < 641)) [[unlikely]]
        return ciblechiffregenerale(f, e);
    ChiffreCalcule& lu = codecalcule;
    lu.e = &e;
    lu.generation = generationformes;
    lu.t = Traces{a, c[1].adresse};
    lu.adr = destapres(x, base, adrdest, &lu.t);
    lu.code = code;
    return scriptetchiffre(code, lu.chiffre);
}

[[gnu::noinline, gnu::section(VEXO_APPELS_CHIFFRES_CALCULES)]] int
appelchiffrecalcule(const Forme& f, const Enonce& e, int32_t tete, int16_t script)
{
    const Operande* o = f.operandes.data() + e.premier;
    // (Further numbers, or a code not read just before: the call of a known
    // script reads them all, the code first, nothing having been written
    // since it was read here.)
    if (codecalcule.e != &e || codecalcule.generation != generationformes || e.nops != 1) {
        codecalcule.e = nullptr;
        return appelconnu(f, e, o, tete, script);
    }
    codecalcule.e = nullptr;
    // The units digit into V0, then what reading the code left, as
    // appelchiffre leaves it (Lus::lire, then Lus::finir).
    const int32_t base = baselocales;
    const int32_t locales = tete + EnteteScript::locales;
    ecrire8(mem(), locales, codecalcule.chiffre);
    const Expression& x = f.expressions[static_cast<std::size_t>(o[0].adresse)];
    Lus l(codecalcule.adr);
    l.v = codecalcule.code;
    l.t = codecalcule.t;
    l.dernier = o;
    indtextetab = 0;
    adrtableau = x.elements ? l.t.tableau : 0;
    l.finir(f, base);
    empiler(e.suivant, script, locales);
    ptrinstr = tete + tailleentete;
    return 1;
}

} // namespace Vexo::rapide
