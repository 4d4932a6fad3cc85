// The statements of the decoded forms that the run loop runs apart: LOOP,
// ENDLOOP F, CALL, IF and SUBROUTINE in their general forms (string
// operations: vexo_chainesdecodees.cpp; assignments of worked-out
// expressions: vexo_affectations.h).
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_bouclecourtef.h"
#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_finboucled.h"
#include "script/interpreter/vexo_finbouclef.h"
#include "script/interpreter/vexo_horlogeappel.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_sicompares.h"
#include "script/interpreter/vexo_sisimples.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo::rapide
{

namespace
{

// The all-or-any test of the statement's numbers from `premier` on (every
// one is read; a comparison of a plain operand with a literal as whether it
// holds, one of two chains as calculcotes works it out): 1 when it holds, 0
// when not, -1 when one cannot be read here.
[[gnu::always_inline]] inline int tester(const Forme& f, Lus& l, const Enonce& e, bool tous, int32_t base,
                                         int premier = 0)
{
    const Operande* o = f.operandes.data() + e.premier;
    bool chacun = true, un = false;
    for (int k = premier; k < e.nops; ++k) {
        bool n;
        const Expression* x =
            o[k].tag == tagexpression ? &f.expressions[static_cast<std::size_t>(o[k].adresse)] : nullptr;
        if (x && x->comparaison != 0) {
            const int r = l.tient(f, *x, mem(), base);
            if (r < 0)
                return -1;
            n = r != 0;
            l.v = r;
            l.dernier = o + k;
        } else if (x && x->cotes != 0) {
            // Two chains compared, worked out straight from their steps.
            double v;
            if (calculcotes(f, *x, mem(), base, v) <= 0)
                return -1;
            indtextetab = 0;
            adrtableau = 0;
            l.adr = destapres(*x, base, l.adr, &l.t);
            n = v != 0;
            l.v = v;
            l.dernier = o + k;
        } else {
            if (!l.lire(f, o[k], base))
                return -1;
            n = nonnul(l.v);
        }
        chacun = chacun && n;
        un = un || n;
    }
    return (tous ? chacun : un) ? 1 : 0;
}

// True when a walk of the statements that reaches the closing statement n
// stops there as the byte walk does: on a byte that starts no statement,
// inside what the form covers.
bool finmarche(const Forme& f, std::size_t n)
{
    const Enonce& t = f.enonces[n];
    if (t.sorte != Sorte::fin || f.indice(t.pos) != n)
        return false;
    const uint8_t b = octet(t.pos);
    return b != tagcommande && b != tagaffectation && b != tagindentation && b != tagcommentaire;
}

} // namespace

namespace
{
// LOOP A or G opened on its count o, read as lirenombre reads it (LOOP A
// counts the passes after the first). A LOOP G whose passes run at once
// (boucleFcourte) on a count of no expression, below the depth limit,
// leaves that reading to them, which replace what it leaves (refuser makes
// it when they are left to the statements).
[[gnu::always_inline]] inline bool ouvrirsur(const Forme& f, const Enonce& e, const Operande& o)
{
    if (!nombrevalide(f, o))
        return false;
    if (e.aux == boucleFcourte && o.tag != tagexpression && profboucle < profondeurmax) {
        ptrinstr = e.suivant;
        empilerboucle(valeurnombre(f, o, baselocales));
        return true;
    }
    lirenombre(f, o);
    double compte = valnum;
    if (e.sorte == Sorte::loopA) {
        const double n = std::fabs(tronquer(valnum));
        compte = n == 0 ? 0 : n - 1;
    }
    ptrinstr = e.suivant;
    empilerboucle(compte);
    return true;
}
// The same of an expression count (out of line: the plain counts need no
// registers saved).
[[gnu::noinline]] bool boucleexpression(const Forme& f, const Enonce& e, const Operande& o)
{
    // (only that case of the readings)
    if (o.tag != tagexpression)
        __builtin_unreachable();
    return ouvrirsur(f, e, o);
}
} // namespace

// LOOP A, D, G.
bool boucle(const Forme& f, const Enonce& e, const Operande* o)
{
    if (e.sorte != Sorte::loopD)
        return o[0].tag == tagexpression ? boucleexpression(f, e, o[0]) : ouvrirsur(f, e, o[0]);
    ptrinstr = e.suivant;
    empilerboucle(1);
    return true;
}

namespace
{
// ENDLOOP F into a named variable or a local: what finboucleF does, its
// variable read and written directly (the place the limit and the step
// leave in adrdest is replaced by the variable's). (Each case a routine of
// its own, so that this one saves only the registers it needs.)
[[gnu::noinline]] bool finboucleFvariable(const Forme& f, const Enonce& e, const Operande* o)
{
    uint8_t* m = mem();
    const Operande& w = o[2];
    if (!nombrevalide(f, o[0]) || !nombrevalide(f, o[1]) ||
        (w.tag == tagvariable && !genrenumerique(m[w.adresse - 2])))
        return false;
    const int32_t base = baselocales;
    const double limite = valeurnombre(f, o[0], base), pas = valeurnombre(f, o[1], base);
    tabargs[0] = limite;
    tabargs[1] = pas;
    ptrinstr = e.suivant;
    const double v = comptefinboucleF(interieure(), limite, pas);
    const bool locale = w.tag == taglocale;
    comptedansvariable(mem(), locale ? base + w.adresse : w.adresse, locale, w.moins, v);
    return true;
}

// ENDLOOP F into anything else (an element, a literal, the empty operand).
[[gnu::noinline]] bool finboucleFautre(const Forme& f, const Enonce& e, const Operande* o)
{
    if (!nombrevalide(f, o[0]) || !nombrevalide(f, o[1]) || !nombrevalide(f, o[2]))
        return false;
    const int32_t base = baselocales;
    const double limite = valeurnombre(f, o[0], base), pas = valeurnombre(f, o[1], base);
    tabargs[0] = limite;
    tabargs[1] = pas;
    adrdest = adressesuivie(f, o[1], base, adressesuivie(f, o[0], base, adrdest));
    Boucle* b = interieure();
    ptrinstr = e.suivant;
    if (pas == 0) {
        rendre(f, o[2], b ? b->compte : 0);
        if (b)
            depilerboucle();
        return true;
    }
    if (!b || b->proprietaire != scriptexec) {
        rendre(f, o[2], 0);
        return true;
    }
    const double v = b->compte + pas;
    if ((pas > 0 && v > limite) || (pas < 0 && v < limite)) {
        depilerboucle();
        rendre(f, o[2], v - pas);
        return true;
    }
    b->compte = v;
    rendre(f, o[2], v);
    sauterdebut(*b);
    return true;
}

} // namespace

// ENDLOOP F: the stepped count, written into its variable.
bool finboucleF(const Forme& f, const Enonce& e, const Operande* o)
{
    return o[2].tag == tagvariable || o[2].tag == taglocale ? finboucleFvariable(f, e, o)
                                                            : finboucleFautre(f, e, o);
}

namespace
{
// The numbers of a call from `debut` on, each written into the called
// script's local at `locales` as it is read when `ecrire` (the call is made);
// false, with the locals written so far put back, when one cannot be read.
// When the call is not made, a plain number that another follows is only
// passed: its value is written nowhere and the last number's replaces it.
[[gnu::always_inline]] inline bool lirelocales(const Forme& f, const Enonce& e, const Operande* o, Lus& l,
                                               int32_t base, int debut, int32_t locales, bool ecrire)
{
    if (!ecrire) {
        for (int k = debut; k + 1 < e.nops; ++k) {
            if (!(o[k].tag == tagexpression ? l.lire(f, o[k], base) : l.passer(o[k], base)))
                return false;
        }
        return debut >= e.nops || l.lire(f, o[e.nops - 1], base);
    }
    double anciennes[10];
    int ecrites = 0;
    for (int k = debut; k < e.nops; ++k) {
        if (!l.lire(f, o[k], base)) {
            for (int i = 0; i < ecrites; ++i)
                ecrire8(mem(), locales + 8 * i, anciennes[i]);
            return false;
        }
        if (ecrites < 10) {
            uint8_t* m = mem();
            anciennes[ecrites] = lire8(m, locales + 8 * ecrites);
            ecrire8(m, locales + 8 * ecrites, l.v);
            ++ecrites;
        }
    }
    return true;
}
} // namespace

namespace
{
// CALL C: the units digit of its first number goes into V0, the rest of it
// chooses the script, its other numbers go into V1 ... The byte path reads
// the first number again among the locals' (not when it calls a function
// that acts: then the byte path runs it).
bool appelchiffre(const Forme& f, const Enonce& e, const Operande* o)
{
    if (e.effets || e.nops > 10)
        return false;
    const int32_t base = baselocales;
    Lus l(adrdest);
    if (!l.lire(f, o[0], base))
        return false;
    const double code = tronquer(l.v);
    const int32_t cible = scriptdechiffres(code);
    const double unite = chiffreunites(code);
    if (cible == 0) {
        l.finir(f, base);
        ptrinstr = e.suivant;
        return true;
    }
    ptrinstr = o[0].pos;
    const int32_t tete = verifiercible(cible);
    if (tete == 0) {
        l.finir(f, base);
        return true;
    }
    const int32_t locales = tete + EnteteScript::locales;
    const double ancienne = lire8(mem(), locales);
    ecrire8(mem(), locales, unite);
    if (!lirelocales(f, e, o, l, base, 1, locales + 8, true)) {
        ecrire8(mem(), locales, ancienne);
        return false;
    }
    l.finir(f, base);
    ptrinstr = e.suivant;
    empiler(tete, e.suivant);
    return true;
}

// CALL F (the flag, a script, a block) and G (the flag, a block of the
// running script): the block's number into V0 and the call when all (flag
// 1) or any (0) of the numbers after them are not 0; every number read.
bool appelsi(const Forme& f, const Enonce& e, const Operande* o)
{
    if (e.effets && !nombresvalides(f, e))
        return false;
    const int entetes = entetesappel(e.sorte);
    const int32_t base = baselocales;
    Lus l(adrdest);
    for (int k = 0; k < entetes; ++k) {
        if (!l.lire(f, o[k], base))
            return false;
        tabargs[static_cast<std::size_t>(k)] = l.v;
    }
    const bool tous = borner(tronquer(tabargs[0]), 0, 1) == 1;
    const double s = e.sorte == Sorte::callF ? tabargs[1] : scriptexec;
    const double bloc = borner(tronquer(tabargs[static_cast<std::size_t>(entetes - 1)]), 1, 65535);
    const int r = tester(f, l, e, tous, base, entetes);
    if (r < 0)
        return false;
    l.finir(f, base);
    ptrinstr = e.suivant;
    const auto cible = static_cast<int32_t>(borner(tronquer(s), 0, 640));
    if (cible == 0)
        return true;
    const int32_t tete = verifiercible(cible);
    if (tete == 0 || r == 0)
        return true;
    ecrire8(mem(), tete + EnteteScript::locales, bloc);
    empiler(tete, e.suivant);
    return true;
}
} // namespace

// CALL A (script, numbers), B (numbers, the running script), D (a
// comparison, the script, numbers) and E (a comparison, numbers): the
// numbers read in order, each written into its local as it is read when the
// call is made; a number that cannot be read here puts back the locals
// written so far (a script calling itself may read them again) before the
// statement goes to the byte path. C, F and G as appelchiffre and appelsi.
bool appel(const Forme& f, const Enonce& e, const Operande* o)
{
    if (e.code != octetinstr(Instr::CALL)) [[unlikely]] { // CLOCK K (vexo_horlogeappel.h)
        // (Room jumped over, which keeps this routine within the 128 bytes
        // where it ended: with this road its code came out 0x7c bytes
        // shorter, which moved every routine after it by 0x80.)
        asm volatile("jmp 1f\n\t.skip 0x88, 0xcc\n1:");
        return routehorloge(f, e, o);
    }
    if (e.sorte == Sorte::callC)
        return appelchiffre(f, e, o);
    if (e.sorte == Sorte::callF || e.sorte == Sorte::callG)
        return appelsi(f, e, o);
    if (e.effets && !nombresvalides(f, e))
        return false;
    const int entetes = entetesappel(e.sorte);
    const int32_t base = baselocales;
    Lus l(adrdest);
    // The numbers before the locals': D and E read them as lirenombres.
    double v[4];
    for (int k = 0; k < entetes; ++k) {
        if (!l.lire(f, o[k], base))
            return false;
        v[k] = l.v;
    }
    if (entetes >= 3)
        std::copy_n(v, entetes, tabargs.begin());
    const double s = e.sorte == Sorte::callA ? v[0] : e.sorte == Sorte::callD ? v[3] : scriptexec;
    const bool condition = entetes < 3 || comparercode(v[0], v[1], v[2]);
    ptrinstr = entetes < e.nops ? o[entetes].pos : e.suivant;
    const auto cible = static_cast<int32_t>(borner(tronquer(s), 0, 640));
    if (cible == 0) {
        l.finir(f, base);
        ptrinstr = e.suivant;
        return true;
    }
    const int32_t tete = verifiercible(cible);
    if (tete == 0) {
        l.finir(f, base);
        return true;
    }
    const int32_t locales = tete + EnteteScript::locales;
    if (!lirelocales(f, e, o, l, base, entetes, locales, condition))
        return false;
    l.finir(f, base);
    ptrinstr = e.suivant;
    if (condition)
        empiler(tete, e.suivant);
    return true;
}

// CALL A, C, D and F of a literal script, CALL B, E and G, whose numbers
// call no function that acts, into the script whose head is `tete` and
// number `script` (found for the statement's target, below the depth
// limit), as appel makes it: 1 when the call is made, 0 when its comparison does not
// hold (its numbers leave what reading them leaves), -1 when the statement
// goes to the byte path.
namespace
{
// The same, its numbers before the locals' (entetesappel) known beforehand.
template <int entetes>
[[gnu::always_inline]] inline int appelconnude(const Forme& f, const Enonce& e, const Operande* o,
                                               int32_t tete, int16_t script)
{
    const int32_t base = baselocales;
    Lus l(adrdest);
    double v[4];
    for (int k = 0; k < entetes; ++k) {
        if (!l.lire(f, o[k], base))
            return -1;
        v[k] = l.v;
    }
    if constexpr (entetes >= 3)
        std::copy_n(v, entetes, tabargs.begin());
    const bool condition = entetes < 3 || comparercode(v[0], v[1], v[2]);
    const int32_t locales = tete + EnteteScript::locales;
    if (!lirelocales(f, e, o, l, base, entetes, locales, condition))
        return -1;
    l.finir(f, base);
    ptrinstr = e.suivant;
    if (!condition)
        return 0;
    empiler(e.suivant, script, locales);
    ptrinstr = tete + tailleentete;
    return 1;
}
} // namespace

namespace
{
// The frame of a call into the script whose head is `tete`: the run goes on
// at its first statement.
[[gnu::always_inline]] inline void entrer(const Enonce& e, int32_t tete, int16_t script)
{
    empiler(e.suivant, script, tete + EnteteScript::locales);
    ptrinstr = tete + tailleentete;
}

// CALL C, as appelchiffre makes it.
[[gnu::noinline]] int appelchiffreconnu(const Forme& f, const Enonce& e, const Operande* o, int32_t tete,
                                        int16_t script)
{
    if (e.nops > 10)
        return -1;
    const int32_t base = baselocales;
    Lus l(adrdest);
    if (!l.lire(f, o[0], base))
        return -1;
    const int32_t locales = tete + EnteteScript::locales;
    const double ancienne = lire8(mem(), locales);
    ecrire8(mem(), locales, chiffreunites(tronquer(l.v)));
    if (!lirelocales(f, e, o, l, base, 1, locales + 8, true)) {
        ecrire8(mem(), locales, ancienne);
        return -1;
    }
    l.finir(f, base);
    entrer(e, tete, script);
    return 1;
}

// CALL F and G, as appelsi makes them: 0 when their numbers do not hold.
template <int entetes>
[[gnu::noinline]] int appelsiconnu(const Forme& f, const Enonce& e, const Operande* o, int32_t tete,
                                   int16_t script)
{
    const int32_t base = baselocales;
    Lus l(adrdest);
    for (int k = 0; k < entetes; ++k) {
        if (!l.lire(f, o[k], base))
            return -1;
        tabargs[static_cast<std::size_t>(k)] = l.v;
    }
    const bool tous = borner(tronquer(tabargs[0]), 0, 1) == 1;
    const double bloc = borner(tronquer(tabargs[static_cast<std::size_t>(entetes - 1)]), 1, 65535);
    const int r = tester(f, l, e, tous, base, entetes);
    if (r < 0)
        return -1;
    l.finir(f, base);
    ptrinstr = e.suivant;
    if (r == 0)
        return 0;
    ecrire8(mem(), tete + EnteteScript::locales, bloc);
    entrer(e, tete, script);
    return 1;
}
} // namespace

int appelconnu(const Forme& f, const Enonce& e, const Operande* o, int32_t tete, int16_t script)
{
    switch (e.sorte) {
    case Sorte::callB:
        return appelconnude<0>(f, e, o, tete, script);
    case Sorte::callA:
        return appelconnude<1>(f, e, o, tete, script);
    case Sorte::callE:
        return appelconnude<3>(f, e, o, tete, script);
    case Sorte::callD:
        return appelconnude<4>(f, e, o, tete, script);
    default:
        return e.sorte == Sorte::callC   ? appelchiffreconnu(f, e, o, tete, script)
               : e.sorte == Sorte::callF ? appelsiconnu<3>(f, e, o, tete, script)
                                         : appelsiconnu<2>(f, e, o, tete, script);
    }
}

namespace
{
// RETURN C, D and G, as retoursi runs them.
[[gnu::noinline]] bool retoursinombres(const Forme& f, const Enonce& e, bool& rendre)
{
    if (e.effets && !nombresvalides(f, e))
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    Lus l(adrdest);
    if (e.lettre == 'G') {
        if (!l.lire(f, o[0], base))
            return false;
        const int r = tester(f, l, e, borner(tronquer(l.v), 0, 1) == 1, base, 1);
        if (r < 0)
            return false;
        rendre = r == 1;
        l.finir(f, base);
        ptrinstr = e.suivant;
        return true;
    }
    for (int k = 0; k < e.nops; ++k) {
        if (!l.lire(f, o[k], base))
            return false;
        if (e.lettre == 'D')
            tabargs[static_cast<std::size_t>(k)] = l.v;
    }
    rendre = e.lettre == 'C' ? l.v == 0 : comparercode(tabargs[0], tabargs[1], tabargs[2]);
    l.finir(f, base);
    ptrinstr = e.suivant;
    return true;
}
} // namespace

namespace
{
// The two operands of a comparison of retourcompareun's into a and b: an
// element first (its other operand a literal when `litteral`), k 0, or
// second, k 1, each checked as it is read, the element found as the
// evaluator finds it (where it lies into t). False, nothing changed, when
// one cannot be read here.
template <int k>
[[gnu::always_inline]] inline bool lirecompares(const PasCalcul* c, const uint8_t* m, int32_t base,
                                                bool litteral, double& a, double& b, Traces& t)
{
    double j, autre;
    if (operandejoint<true>(c[k], Calcul::elementnombre, m, base, j) <= 0)
        return false;
    if (k == 0 && litteral)
        autre = c[1].valeur;
    else if (operandeplain<true>(c[1 - k], m, base, autre) <= 0)
        return false;
    const int32_t p = placeelement1(m, c[k].adresse, j);
    if (p == 0)
        return false;
    (k == 0 ? a : b) = lire8(m, p);
    (k == 0 ? b : a) = autre;
    t = Traces{p, c[k].adresse};
    return true;
}
} // namespace

[[gnu::noinline, gnu::section(VEXO_RETOURS_ELEMENTS)]] bool retourcompareun(const Forme& f, const Enonce& e,
                                                                            bool& rendre)
{
    const Operande& o = f.operandes[e.premier + e.nops - 1];
    const PasCalcul* c = f.rapides.data() + o.expression.rapide;
    if (e.court == retourelementjoint)
        return retourelementun(f, e, rendre);
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    double a, b;
    Traces t;
    if ((e.court & retourcotesplats) != 0) {
        if (operandeplain<true>(c[0], m, base, a) <= 0 || operandeplain<true>(c[1], m, base, b) <= 0)
            return false;
    } else if ((e.court & retourelementapres) != 0
                   ? !lirecompares<1>(c, m, base, false, a, b, t)
                   : !lirecompares<0>(c, m, base, (e.court & retourelementlitteral) != 0, a, b, t)) {
        return false;
    }
    const unsigned issue = a < b ? 1u : a > b ? 4u : a == b ? 2u : 8u;
    const double v = (e.court & issue) != 0 ? 1 : 0;
    apresexpressionlue(f, f.expressions[static_cast<std::size_t>(o.adresse)], v, &t);
    rendre = (v != 0) == (e.lettre == 'G');
    ptrinstr = e.suivant;
    return true;
}

// RETURN C of the shape retourelementjoint: the element read as the
// evaluator reads it (its index checked, the array and the bounds as
// placeelement finds them), its operator applied, the decoder's variables
// as the evaluator leaves them; back when the value is exactly 0. False,
// nothing changed, when the element or the operator's variable cannot be
// read here. (Its operand and its operator found from the step's kind by
// their order, without a table: the routine's page holds no data.)
[[gnu::noinline, gnu::section(VEXO_RETOURS_JOINTS)]] bool retourelementun(const Forme& f, const Enonce& e,
                                                                          bool& rendre)
{
    const Operande& o = f.operandes[e.premier];
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    double j;
    if (operandejoint<true>(c[0], Calcul::elementnombre, m, base, j) <= 0)
        return false;
    const int32_t p = placeelement1(m, c[0].adresse, j);
    if (p == 0)
        return false;
    double v = lire8(m, p);
    if (x.nombrerapide == 3) {
        const auto k = static_cast<unsigned>(c[1].sorte) - static_cast<unsigned>(Calcul::plusnombre);
        double w;
        if (k % 3 == 0) {
            w = c[1].valeur;
        } else if (k % 3 == 1) {
            if (!genrenumerique(m[c[1].index - 2]))
                return false;
            w = valeurvariable(m, c[1].index);
        } else {
            w = lire8(m, base + c[1].index);
        }
        if (k < 3)
            v += w;
        else if (k < 6)
            v -= w;
        else if (k < 9)
            v *= w;
        else
            v /= w;
    }
    const Traces t{p, c[0].adresse};
    apresexpressionlue(f, x, v, &t);
    rendre = v == 0;
    ptrinstr = e.suivant;
    return true;
}

// RETURN C (when its number is 0), D (when its comparison holds) and G
// (when all, flag 1, or any, 0, of the numbers after its flag are not 0):
// its numbers read, `rendre` telling whether the run goes back to the
// caller. E and F as retourtexte runs them.
bool retoursi(const Forme& f, const Enonce& e, bool& rendre)
{
    if (e.cible == retourcompareseul)
        return retourcompareun(f, e, rendre);
    return e.lettre == 'E' || e.lettre == 'F' ? retourtexte(f, e, rendre) : retoursinombres(f, e, rendre);
}

namespace
{
// calculcotes kept out of finboucleDsimple, whose registers it would take.
[[gnu::noinline]] int cotesapart(const Forme& f, const Expression& x, const uint8_t* m, int32_t base,
                                 double& v)
{
    return calculcotes(f, x, m, base, v);
}

// The innermost loop after its ENDLOOP D found that its numbers hold (tenu)
// or not: the next pass, or its end (also after its last pass, when a
// counted loop's count is spent).
inline void finirboucleD(bool tenu)
{
    Boucle* b = interieure();
    if (!b)
        return;
    if (b->compte == 0) {
        depilerboucle();
    } else if (!tenu) {
        b->compte = 0;
        depilerboucle();
    } else {
        sauterdebut(*b);
    }
}

// ENDLOOP D of the shape finDun or finDtous, as finboucleD runs it: each
// number read straight from its place (a comparison as whether it holds),
// then what the last one leaves of the decoder's variables.
[[gnu::noinline]] bool finboucleDsimple(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    bool chacun = true, un = false, expression = false;
    double v = 0;
    for (int k = 1; k < e.nops; ++k) {
        const Operande& p = o[k];
        if (p.tag == tagexpression) {
            const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
            if (x.comparaison != 0) {
                const PasCalcul* c = f.rapides.data() + x.rapide;
                const int r = tientcomparaison(c, x.comparaison, m, base);
                if (r < 0)
                    return false;
                if (c->sorte != Calcul::nombre)
                    adr = c->sorte == Calcul::locale ? base + c->adresse : c->adresse;
                v = r;
            } else {
                if (cotesapart(f, x, m, base, v) <= 0)
                    return false;
                const Traces t;
                adr = destapres(x, base, adr, &t);
            }
            expression = true;
        } else if (!lireplat(p, m, base, v, adr)) {
            return false;
        }
        const bool n = nonnul(v);
        chacun = chacun && n;
        un = un || n;
    }
    apresnombres(f, o[e.nops - 1], base, v, adr, expression);
    ptrinstr = e.suivant;
    finirboucleD(e.aux == finDtous ? chacun : un);
    return true;
}

// ENDLOOP D of the shape finDcompare, as finboucleDsimple runs it: its one
// comparison tested, then what it leaves of the decoder's variables. (In a
// section of its own that the link script lays after all the
// interpreter's code: nothing else moves.)
[[gnu::noinline, gnu::section("vexo.finboucle_comparee")]] bool finboucleDcompare(const Forme& f,
                                                                                  const Enonce& e)
{
    const Operande& p = f.operandes[e.premier + 1];
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const int r = tientcomparaison(c, x.comparaison, m, base);
    if (r < 0)
        return false;
    int32_t adr = adrdest;
    if (c->sorte != Calcul::nombre)
        adr = c->sorte == Calcul::locale ? base + c->adresse : c->adresse;
    apresnombres(f, p, base, r, adr, true);
    ptrinstr = e.suivant;
    finirboucleD(r != 0);
    return true;
}
} // namespace

namespace
{
// formefinD of an ENDLOOP D whose number is an expression that is no
// comparison: finDjoint when it is its only number, a short chain of joined
// steps without elements (its flag a literal, no function that acts: as
// formefinD found), else 0. (Made when decoding, in a section of its own
// after all the code: formefinD keeps its size.)
[[gnu::noinline, gnu::section("finboucle_decodage")]] int32_t formefinDjointe(const Forme& f, const Enonce& e)
{
    const Operande& o = f.operandes[e.premier + 1];
    if (e.nops != 2 || o.tag != tagexpression)
        return 0;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    return x.elements || x.effets || x.nombrerapide > 4 ? 0 : finDjoint;
}
} // namespace

int32_t formefinD(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.nops < 2 || o[0].tag != tagnombre || e.effets)
        return 0;
    for (int k = 1; k < e.nops; ++k) {
        const uint8_t g = o[k].tag;
        if (g != tagexpression) {
            if (g != tagnombre && g != tagvariable && g != taglocale && g != 0x00)
                return 0;
            continue;
        }
        const Expression& x = f.expressions[static_cast<std::size_t>(o[k].adresse)];
        if (x.comparaison == 0 && x.cotes == 0)
            return formefinDjointe(f, e);
    }
    if (e.nops == 2 && o[1].tag == tagexpression &&
        f.expressions[static_cast<std::size_t>(o[1].adresse)].comparaison != 0)
        return finDcompare;
    return borner(tronquer(o[0].valeur), 0, 1) == 1 ? finDtous : finDun;
}

namespace
{
// ENDLOOP D of any other shape: its flag (1: every number, 0: at least one),
// then the test of its numbers. (An IF G that closes a loop of passes from
// its IF takes ENDLOOP D's road: refairecorps.)
[[gnu::noinline]] bool finboucleDgeneral(const Forme& f, const Enonce& e)
{
    if (e.sorte == Sorte::refaitcorps) [[unlikely]]
        return refairecorps(f, e);
    if (e.effets && !nombresvalides(f, e))
        return false;
    const int32_t base = baselocales;
    Lus l(adrdest);
    if (!l.lire(f, f.operandes[e.premier], base))
        return false;
    const bool tous = borner(tronquer(l.v), 0, 1) == 1;
    const int r = tester(f, l, e, tous, base, 1);
    if (r < 0)
        return false;
    l.finir(f, base);
    ptrinstr = e.suivant;
    finirboucleD(r != 0);
    return true;
}
} // namespace

// finboucleDgeneral for finboucleDjoint (vexo_finboucled.h), out of the
// way of the suite's code.
[[gnu::noinline, gnu::section("vexo.finboucle_jointe")]] bool finboucleDpris(const Forme& f, const Enonce& e)
{
    return finboucleDgeneral(f, e);
}

// ENDLOOP D: the innermost loop goes on while its numbers hold, and ends
// when not. (One that closes a loop the passes run keeps the number of its
// Corps in Enonce::aux.)
bool finboucleD(const Forme& f, const Enonce& e)
{
    if (e.sorte != Sorte::endloopD || e.aux == 0)
        return finboucleDgeneral(f, e);
    return e.aux == finDcompare ? finboucleDcompare(f, e)
           : e.aux == finDjoint ? finboucleDjoint(f, e)
                                : finboucleDsimple(f, e);
}

// MARKER A or B met in the flow: its operand is read, nothing more.
bool marque(const Forme& f, const Enonce& e)
{
    const Operande& o = f.operandes[e.premier];
    const uint8_t* m = mem();
    if (e.lettre == 'A') {
        if (!nombrevalide(f, o))
            return false;
        lirenombre(f, o);
    } else {
        int32_t slot;
        if (!slottexte(m, o, slot))
            return false;
        liretexte(f, m, o);
    }
    ptrinstr = e.suivant;
    return true;
}

// The IF t that an IF G runs again, the re-test position already the IF's,
// when it is of one comparison of a plain operand with a literal or of two
// plain operands: tested as the run loop tests it (siunique), 1 (or 0 when
// a variable holds no number: the byte path); -1 for an IF of another
// shape, which si runs. (Out of the way of si's code.)
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] static int sirefait(const Forme& f, const Enonce& t)
{
    const Operande& o = f.operandes[t.premier];
    if (t.sorte != Sorte::siunique || o.tag != tagexpression)
        return -1;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int r;
    if (x.comparaison != 0)
        r = tientcomparaison(f, x, m, base);
    else if (x.cotes && x.nombrerapide == 4)
        r = tientcotes(f.rapides.data() + x.rapide, x.cotes, m, base);
    else
        return -1;
    if (r < 0)
        return 0;
    apresplatlue(x, base, r);
    ptrinstr = r != 0 ? t.suivant : f.sauts[static_cast<std::size_t>(t.aux)].arret;
    return 1;
}

// IF G (Sorte::refait, which takes the IF's label): its IF run again while
// it is the IF the script ran last and no turn to the window is due, else
// nothing done (the byte path).
static bool refaire(const Forme& f, const Enonce& g)
{
    const int32_t* retest = positionretest();
    if (!retest || *retest != g.aux + 4 || ticcession() != derniercession)
        return false;
    const Enonce& t = f.enonces[g.cible];
    if (const int r = sirefait(f, t); r >= 0)
        return r != 0;
    return si(f, t);
}

// IF: its test, and when it fails the walk worked out at decoding, testing
// the IF and ELSEIF statements on the way. When a function that acts is
// among their numbers, everything the test and the walk may read is checked
// before anything is read.
[[gnu::noinline]] bool siplein(const Forme& f, const Enonce& e)
{
    if (e.sorte == Sorte::refait) [[unlikely]]
        return refaire(f, e);
    const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
    const uint32_t* c = f.candidats.data() + s.premier;
    if (s.effets) {
        if (!nombresvalides(f, e))
            return false;
        for (uint32_t k = 0; k < s.nombre; ++k) {
            if (!nombresvalides(f, f.enonces[c[k] & 0xFFFF]))
                return false;
        }
    }
    const uint8_t l = e.lettre;
    if (l <= 'F' && scriptexec >= 0 && scriptexec / 10 < 66)
        posretest[static_cast<std::size_t>(scriptexec / 10)] = e.pos + 4;
    const int32_t base = baselocales;
    Lus lus(adrdest);
    const bool tous = l == 'A' || l == 'C' || l == 'E' || l == 'H' || l == 'J';
    int32_t suite = e.suivant;
    int r = tester(f, lus, e, tous, base);
    if (r == 0) {
        suite = s.arret;
        for (uint32_t k = 0; k < s.nombre; ++k) {
            const Enonce& t = f.enonces[c[k] & 0xFFFF];
            r = tester(f, lus, t, (c[k] & toutes) != 0, base);
            if (r != 0) {
                suite = t.suivant;
                break;
            }
        }
    }
    if (r < 0)
        return false;
    ptrinstr = suite;
    lus.finir(f, base);
    return true;
}

// IF, IF G and MARKER D .. O, which take IF's label as they go on where
// their walk or search leaves the run: a search goes to recherche, and an
// IF of the kind sicompare to its own routine, before the registers that
// an IF's test keeps are saved.
bool si(const Forme& f, const Enonce& e)
{
    if (e.sorte == Sorte::recherche)
        return recherche(f, e);
    if (e.sorte == Sorte::sicompare)
        return sicompare(f, e);
    return siplein(f, e);
}

// SUBROUTINE: the first block from here whose numbers hold the key; none:
// the run ends.
bool sousroutine(const Forme& f, uint16_t i)
{
    const uint8_t* m = mem();
    const double v0 = lire8(m, baselocales);
    if (f.enonces[i].sorte == Sorte::subroutineconstante) {
        // Blocks of numbers only: the walk found last for that key.
        double nombre;
        if (const Enonce* s = blocplusloin(f, &f.enonces[i], v0, nombre)) {
            apreslitteral(nombre);
            ptrinstr = s->suivant;
            return true;
        }
    }
    const double cle = tronquer(v0);
    uint16_t k = i;
    for (;;) {
        const Enonce& s = f.enonces[k];
        const Operande* o = f.operandes.data() + s.premier;
        if (s.sorte == Sorte::subroutineconstante) {
            for (int j = 0; j < s.nops; ++j) {
                const double v = o[j].valeur;
                if ((o[j].n ? v : tronquer(v)) == cle) {
                    apreslitteral(v);
                    ptrinstr = s.suivant;
                    return true;
                }
            }
            apreslitteral(o[s.nops - 1].valeur);
        } else {
            for (int j = 0; j < s.nops; ++j) {
                if (!nombrevalide(f, o[j]))
                    return false;
                lirenombre(f, o[j]);
                if (tronquer(valnum) == cle) {
                    ptrinstr = s.suivant;
                    return true;
                }
            }
        }
        auto prochain = std::upper_bound(f.blocs.begin(), f.blocs.end(), k);
        if (prochain != f.blocs.end()) {
            const Sorte t = f.enonces[*prochain].sorte;
            if (t != Sorte::subroutine && t != Sorte::subroutineconstante)
                return false;
            k = *prochain;
            continue;
        }
        if (!finmarche(f, f.enonces.size() - 1))
            return false;
        ptrinstr = s.suivant;
        drapretour = 1;
        return true;
    }
}

} // namespace Vexo::rapide
