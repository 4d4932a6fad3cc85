// CONDITION A, C and G whose numbers are all literals, locals, named
// variables or MOD of one of them by a literal, and whose place is a named
// variable or a local: the commonest statements of these letters, marked
// from their decoded operands at their first run (marquercondition,
// Enonce::court; in the decoder, the few bytes the mark took moved the
// routines laid after it) and run by routines that read those shapes
// straight on. Any other statement goes to the letter's checked routine
// (vexo_condition.cpp); both leave what the byte path leaves.
// (A file of its own, compiled without tables of jumps: its routines lie in
// the room left after VARIABLE's letters, the passes' calls and the calls'
// routines, and its tables would have gone to a read-only section of their
// own among the program's data; its start-up routine lies with them,
// cmake/interprete.ld, in room that no other code takes: among those of the
// program's start it moved every routine after it.)
#include <cstring>

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_conditioncomparaisons.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

namespace
{

// tabargs as the checked routines leave it: the two numbers to choose
// from, then the last compared.
[[gnu::always_inline]] inline void noterchoix(double k1, double k2, double dernier)
{
    tabargs[0] = k1;
    tabargs[1] = k2;
    tabargs[2] = dernier;
}

// a when vrai, else b, without a branch: the truths these statements
// choose by change from one pass to the next in patterns too long for the
// processor to foresee (MOD(i, 7) < 3 ...), and a wrong guess cost more
// than the whole choice.
[[gnu::always_inline]] inline double choisi(bool vrai, double a, double b)
{
    uint64_t x, y;
    std::memcpy(&x, &a, 8);
    std::memcpy(&y, &b, 8);
    const uint64_t masque = 0 - static_cast<uint64_t>(vrai);
    const uint64_t r = (x & masque) | (y & ~masque);
    double v;
    std::memcpy(&v, &r, 8);
    return v;
}

// rendrenombre into the marked place d, a named variable or a local: read
// first as lirenombre reads it, then v written.
[[gnu::always_inline]] inline void rendremarquee(const Operande& d, double v)
{
    uint8_t* m = memoire.data();
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    if (d.tag == taglocale) {
        const int32_t a = baselocales + d.adresse;
        adrdest = a;
        typeoperande = typelocale;
        const double ancienne = rapide::lire8(m, a);
        valnum = d.moins ? -ancienne : ancienne;
        if (a != 0) {
            std::memcpy(m + a, &v, 8);
            adrlocale = 0;
        } else {
            adrlocale = a;
        }
        return;
    }
    adrlocale = 0;
    adrdest = adrvariable = d.adresse;
    typeoperande = typenombre;
    const double ancienne = rapide::valeurvariable(m, d.adresse);
    valnum = d.moins ? -ancienne : ancienne;
    if (d.adresse != 0) {
        m[d.adresse - 1] = tagnombre;
        std::memcpy(m + d.adresse, &v, 8);
    }
}

// C, G and A of the shapes that marquercondition marks (Enonce::court):
// every number a literal, a local, a named variable or MOD of one of them
// by a literal (`MOD(i, 7)`), the place a named variable or a local. Each reads its numbers straight from the
// marked shapes, with the same checks, values and leavings as the
// routines above, which run every other statement. (After the run loop's
// code, in the letters' section: they move no other routine.)

// Enonce::court of those statements, and of the others once looked at.
constexpr uint8_t conditionrestes = 1;
constexpr uint8_t conditionautre = 2;

// The value of the marked number o, a named variable or MOD of a plain
// operand by a literal (as the evaluator works it out), and 1 for the
// variable, 2 for the expression; -1 when a named variable it reads holds
// no number (as valeurverifiee refuses it). (Out of the routines' line:
// inline, each of their numbers took room for it.)
struct Lu {
    double v;
    int r;
};
[[gnu::noinline, gnu::section(VEXO_APRES_CONDITION)]] Lu lireautre(const Forme& f, const Operande& o,
                                                                   const uint8_t* m, int32_t base)
{
    if (o.tag == tagvariable) {
        if (!rapide::genrenumerique(m[o.adresse - 2]))
            return {0, -1};
        const double v = rapide::valeurvariable(m, o.adresse);
        return {o.moins ? -v : v, 1};
    }
    const PasCalcul* c = f.rapides.data() + o.expression.rapide;
    double h;
    if (rapide::operandeplain<true>(c[0], m, base, h) <= 0)
        return {0, -1};
    return {restelitteral(h, c[1].index, c[1].valeur), 2};
}

// The value of the marked number o into v: 1, or 2 when it is an
// expression; -1, nothing read, as lireautre. The mark leaves no shape
// but these.
[[gnu::always_inline]] inline int valeurmarquee(const Forme& f, const Operande& o, const uint8_t* m,
                                                int32_t base, double& v)
{
    if (o.tag == tagnombre) {
        v = o.valeur;
        return 1;
    }
    if (o.tag == taglocale) {
        v = rapide::lire8(m, base + o.adresse);
        v = o.moins ? -v : v;
        return 1;
    }
    if (o.tag == tagvariable && rapide::genrenumerique(m[o.adresse - 2])) [[likely]] {
        v = rapide::valeurvariable(m, o.adresse);
        v = o.moins ? -v : v;
        return 1;
    }
    const Lu l = lireautre(f, o, m, base);
    v = l.v;
    return l.r;
}

// The N numbers before the place o[N], as nombresverifies reads them.
template <int N>
[[gnu::always_inline]] inline bool nombresmarques(const Forme& f, const Operande* o, double* v)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    int lu = 0;
#pragma GCC unroll 10
    for (int k = 0; k < N; ++k) {
        const int r = valeurmarquee(f, o[k], m, base, v[k]);
        if (r < 0)
            return false;
        lu |= r;
    }
    const Operande& d = o[N];
    if (d.tag == tagvariable && !rapide::genrenumerique(m[d.adresse - 2]))
        return false;
    if (lu & 2) {
        adrtableau = 0;
        indtextetab = 0;
    }
    ++evenementsexternes;
    return true;
}

[[gnu::noinline, gnu::section(VEXO_APRES_CONDITION_APPELS)]] bool
lettreCmarquee(const Forme& f, const Enonce& e, const Operande* o)
{
    double v[5];
    if (!nombresmarques<5>(f, o, v))
        return false;
    noterchoix(v[3], v[4], v[2]);
    rendremarquee(o[5], choisi(compnombres(v[1], v[0], v[2]), v[3], v[4]));
    ptrinstr = e.suivant;
    return true;
}

[[gnu::noinline, gnu::section(VEXO_APRES_CONDITION)]] bool lettreGmarquee(const Forme& f, const Enonce& e,
                                                                          const Operande* o)
{
    double v[9];
    if (!nombresmarques<9>(f, o, v))
        return false;
    noterchoix(v[7], v[8], v[6]);
    const bool vrai = joindre(v[3], compnombres(v[1], v[0], v[2]), compnombres(v[5], v[4], v[6]));
    rendremarquee(o[9], choisi(vrai, v[7], v[8]));
    ptrinstr = e.suivant;
    return true;
}

// A as lettreAverifiee runs it: adrdest followed through the numbers, the
// last one read as lirenombre reads it, from its value worked out once.
[[gnu::noinline, gnu::section(VEXO_APRES_CONDITION_SUITE)]] bool
lettreAmarquee(const Forme& f, const Enonce& e, const Operande* o)
{
    const int n = e.nops;
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    const Operande& p = o[0];
    if (p.tag == tagvariable && !rapide::genrenumerique(m[p.adresse - 2]))
        return false;
    bool tous = true;
    int lu = 0;
    int32_t adr = p.tag == tagvariable ? p.adresse : base + p.adresse;
    for (int k = 1; k < n - 1; ++k) {
        double v;
        const int r = valeurmarquee(f, o[k], m, base, v);
        if (r < 0)
            return false;
        lu |= r;
        if (!rapide::nonnul(v))
            tous = false;
        adr = rapide::adressesuivie(f, o[k], base, adr);
    }
    const Operande& d = o[n - 1];
    double dernier;
    if (valeurmarquee(f, d, m, base, dernier) < 0)
        return false;
    if (lu & 2) {
        adrtableau = 0;
        indtextetab = 0;
    }
    ++evenementsexternes;
    adrdest = adr;
    if (d.tag == tagexpression)
        rapide::apresplatlue(f.expressions[static_cast<std::size_t>(d.adresse)], base, dernier);
    else
        rapide::lirenombre(f, d);
    if (!rapide::nonnul(dernier))
        tous = false;
    posernombre(p, tous ? 1.0 : 0.0);
    ptrinstr = e.suivant;
    return true;
}

// A number of the marked shapes: a plain operand, or MOD of one by a
// literal, which the evaluator works out by its joined steps (one
// operand, Calcul::restenombre, Calcul::fin) as calculercourt does.
[[gnu::section(VEXO_APRES_CONDITION)]] bool nombremarquable(const Forme& f, const Operande& o)
{
    if (o.tag == tagnombre || o.tag == taglocale || o.tag == tagvariable)
        return true;
    if (o.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    if (x.elements || x.effets || x.nombrerapide != 3 || x.rapide != o.expression.rapide)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    return (c[0].sorte == Calcul::nombre || c[0].sorte == Calcul::variable || c[0].sorte == Calcul::locale) &&
           c[1].sorte == Calcul::restenombre && c[2].sorte == Calcul::fin;
}

// The mark of the statement e of CONDITION A, C or G (its operands read
// when its script was decoded, none changes after): conditionrestes when
// its numbers are all of the shapes above and its place a named variable
// or a local, else conditionautre.
[[gnu::section(VEXO_APRES_CONDITION), gnu::noinline]] uint8_t marquercondition(const Forme& f,
                                                                               const Enonce& e)
{
    if (e.aux != lettredecodee(e.code, e.lettre))
        return conditionautre;
    int place;
    switch (e.lettre) {
    case 'A':
        place = 0;
        break;
    case 'C':
        place = 5;
        break;
    case 'G':
        place = 9;
        break;
    default:
        return conditionautre;
    }
    const Operande* o = f.operandes.data() + e.premier;
    if (o[place].tag != tagvariable && o[place].tag != taglocale)
        return conditionautre;
    for (int k = 0; k < e.nops; ++k) {
        if (k != place && !nombremarquable(f, o[k]))
            return conditionautre;
    }
    return conditionrestes;
}

// The routine of e chosen by its mark, which its first run sets (the
// decoder leaves Enonce::court 0 for these statements): either is called
// last, the statements left to the checked routine paying for no more than
// the test.
template <bool (*marquee)(const Forme&, const Enonce&, const Operande*),
          bool (*verifiee)(const Forme&, const Enonce&, const Operande*)>
[[gnu::always_inline]] inline bool selonmarque(const Forme& f, const Enonce& e, const Operande* o)
{
    if (e.court != conditionrestes) [[unlikely]] {
        if (e.court != 0 || (const_cast<Enonce&>(e).court = marquercondition(f, e)) != conditionrestes)
            return verifiee(f, e, o);
    }
    return marquee(f, e, o);
}

} // namespace

[[gnu::section(VEXO_APRES_CONDITION_APPELS)]] bool conditionmarqueeC(const Forme& f, const Enonce& e,
                                                                     const Operande* o)
{
    return selonmarque<lettreCmarquee, conditionverifieeC>(f, e, o);
}

[[gnu::section(VEXO_APRES_CONDITION)]] bool conditionmarqueeG(const Forme& f, const Enonce& e,
                                                              const Operande* o)
{
    return selonmarque<lettreGmarquee, conditionverifieeG>(f, e, o);
}

[[gnu::section(VEXO_APRES_CONDITION_SUITE)]] bool conditionmarqueeA(const Forme& f, const Enonce& e,
                                                                    const Operande* o)
{
    return selonmarque<lettreAmarquee, conditionverifieeA>(f, e, o);
}

[[gnu::section(VEXO_APRES_CONDITION_APPELS)]] void installerconditionsmarquees()
{
    const auto code = static_cast<uint8_t>(Instr::CONDITION);
    lettresdecodees[static_cast<std::size_t>(lettredecodee(code, 'A'))].verifiee = conditionmarqueeA;
    lettresdecodees[static_cast<std::size_t>(lettredecodee(code, 'C'))].verifiee = conditionmarqueeC;
    lettresdecodees[static_cast<std::size_t>(lettredecodee(code, 'G'))].verifiee = conditionmarqueeG;
}

} // namespace Vexo
