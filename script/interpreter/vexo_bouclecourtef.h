// A LOOP G whose loop holds one assignment of plain operands closed by the
// ENDLOOP F right after it (`LOOP(G, 1)` / `s = s + j` / `ENDLOOP(F, n, 1,
// j)`), its limit and step read nothing that the loop writes (neither the
// assignment's destination nor the ENDLOOP's variable) and call no function
// that acts: once LOOP G has opened the loop, the limit and the step are
// worked out once, since they are the same at every pass, and all the
// passes run at once by the loop over decoded forms (vexo_rapide.cpp) when
// none of them meets the watch. Each pass makes the reads and the writes
// into the memory that the two statements make; their checks (the kinds of
// the variables they read and write) are made once, since nothing in the
// loop can change a variable's kind. The decoder's variables are left once
// at the end, as the last assignment and the last ENDLOOP leave them, and
// the loop is closed as the last ENDLOOP closes it.
#pragma once

#include "script/interpreter/vexo_bouclecourte.h"
#include "script/interpreter/vexo_finbouclef.h"

#include <cmath>
#include <cstdint>
#include <emmintrin.h>

namespace Vexo::rapide
{

// LOOP G's Enonce::aux when its loop is of that shape (set when decoding).
inline constexpr int32_t boucleFcourte = 2;

namespace bouclef
{
// True when the plain operand or the expression o reads the named variable
// or the local `lieu` (an operand of that tag and place).
inline bool lit(const Forme& f, const Operande& o, const Operande& lieu)
{
    if (o.tag != tagexpression)
        return o.tag == lieu.tag && o.adresse == lieu.adresse;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const Calcul variable = lieu.tag == tagvariable ? Calcul::variable : Calcul::locale;
    const Calcul moins = lieu.tag == tagvariable ? Calcul::variablemoins : Calcul::localemoins;
    for (uint32_t k = x.debut; k < x.debut + x.nombre; ++k) {
        const PasCalcul& c = f.calculs[k];
        if ((c.sorte == variable || c.sorte == moins) && c.adresse == lieu.adresse)
            return true;
    }
    return false;
}

// True when the limit or step o is the same at every pass of the loop that
// writes dest and var: a literal, a named variable or a local other than
// those, an expression of neither that reads no element.
inline bool fixe(const Forme& f, const Operande& o, const Operande& dest, const Operande& var)
{
    if (o.tag == tagexpression && f.expressions[static_cast<std::size_t>(o.adresse)].elements)
        return false;
    return (o.tag == tagnombre || o.tag == tagvariable || o.tag == taglocale || o.tag == tagexpression) &&
           !lit(f, o, dest) && !lit(f, o, var);
}

// The value valeurnombre gives the limit or step o, without its effects.
[[gnu::always_inline]] inline double valeur(const Forme& f, const Operande& o, const uint8_t* m, int32_t base)
{
    double v;
    switch (o.tag) {
    case tagexpression:
        return calculercourt(f, f.expressions[static_cast<std::size_t>(o.adresse)], base);
    case tagnombre:
        return o.valeur;
    case tagvariable:
        v = valeurvariable(m, o.adresse);
        break;
    default:
        v = lire8(m, base + o.adresse);
        break;
    }
    return o.moins ? -v : v;
}
// The same of a limit or step that is no expression: false, nothing read,
// when it is a variable that holds another kind than a number.
[[gnu::always_inline]] inline bool valeurplate(const Operande& o, const uint8_t* m, int32_t base, double& v)
{
    if (o.tag == tagnombre) {
        v = o.valeur;
        return true;
    }
    if (o.tag == taglocale) {
        v = lire8(m, base + o.adresse);
    } else {
        if (!genrenumerique(m[o.adresse - 2]))
            return false;
        v = valeurvariable(m, o.adresse);
    }
    v = o.moins ? -v : v;
    return true;
}

// How many passes the ENDLOOPs of step pas and limit `limite` let run from
// the count debut, each stepping it as ENDLOOP F does, up to the first past
// the limit (a step of 0 closes the loop at once: one pass); 0 beyond
// `plus` passes, or when they never end (NaN, infinite, a step lost in the
// count's rounding).
inline uint32_t nombrepasses(double debut, double limite, double pas, uint32_t plus)
{
    if (pas == 0)
        return 1;
    if (std::fabs(pas) == 1) {
        // A whole count stepped by 1 or -1 goes over the whole numbers up
        // to the limit's floor (ceiling), each sum exact. (The conversions
        // give INT32_MIN out of their range and for NaN.)
        const int32_t d = _mm_cvttsd_si32(_mm_set_sd(debut));
        const int32_t t = _mm_cvttsd_si32(_mm_set_sd(limite));
        if (static_cast<double>(d) == debut) [[likely]] {
            if (t != INT32_MIN) [[likely]] {
                const int64_t ecart = pas > 0 ? int64_t{t} - (static_cast<double>(t) > limite) - d
                                              : d - (int64_t{t} + (static_cast<double>(t) < limite));
                return ecart < 0 ? 1 : ecart < plus ? static_cast<uint32_t>(ecart) + 1 : 0;
            }
        }
    }
    if (!((limite - debut) / pas < plus))
        return 0;
    uint32_t passes = 1;
    for (double c = debut;; ++passes) {
        const double v = c + pas;
        if (pas > 0 ? v > limite : v < limite)
            return passes;
        if (passes >= plus)
            return 0;
        c = v;
    }
}

// The same of a step of 1 from a whole count, worked out inline as
// nombrepasses works it out; passesinconnues for the others.
inline constexpr uint32_t passesinconnues = UINT32_MAX;
[[gnu::always_inline]] inline uint32_t nombrepassesvite(double debut, double limite, double pas,
                                                        uint32_t plus)
{
    if (pas == 1) [[likely]] {
        const int32_t d = _mm_cvttsd_si32(_mm_set_sd(debut));
        const int32_t t = _mm_cvttsd_si32(_mm_set_sd(limite));
        if (static_cast<double>(d) == debut && t != INT32_MIN) [[likely]] {
            const int64_t ecart = int64_t{t} - (static_cast<double>(t) > limite) - d;
            return ecart < 0 ? 1 : ecart < plus ? static_cast<uint32_t>(ecart) + 1 : 0;
        }
    }
    return passesinconnues;
}

// Where the passes write: the assignment's destination and the loop's
// variable (each a named variable or a local), how many passes and the
// step.
struct Lieux {
    uint8_t* m;
    int32_t base, cible, a;
    bool destlocale, varlocale;
    uint32_t passes;
    double pas;
};

// The passes of the assignment of operands o (from o[1] to bout), each
// followed by the ENDLOOP that steps the count (but the last one's); the
// value of the last assignment. The first pass reads the variables as the
// assignment reads them (one that holds no number reads 0); after its
// ENDLOOP the destination and the variable hold numbers, and the other
// passes read each operand where it lies.
[[gnu::always_inline]] inline double passes(const Operande* o, const Operande* bout, const Lieux& l,
                                            double& compte)
{
    double acc = 0;
    for (const Operande* t = o + 1; t < bout; ++t)
        operer(t->op / 3, acc, lireterme(*t, t->op % 3, l.m, l.base));
    if (!l.destlocale)
        l.m[l.cible - 1] = tagnombre;
    ecrire8(l.m, l.cible, acc);
    if (l.passes == 1)
        return acc;
    compte += l.pas;
    if (!l.varlocale)
        l.m[l.a - 1] = tagnombre;
    ecrire8(l.m, l.a, compte);
    const auto termes = static_cast<int>(bout - o - 1);
    if (termes <= 4) {
        // (each term's place and operator taken once)
        const uint8_t* lieux[4];
        int operateurs[4];
        for (int j = 0; j < termes; ++j) {
            lieux[j] = lieuterme(o[1 + j], o[1 + j].op % 3, l.m, l.base);
            operateurs[j] = o[1 + j].op / 3;
        }
        for (uint32_t p = 2;; ++p) {
            acc = 0;
            for (int j = 0; j < termes; ++j)
                operer(operateurs[j], acc, lirelieu(lieux[j]));
            ecrire8(l.m, l.cible, acc);
            if (p == l.passes)
                return acc;
            compte += l.pas;
            ecrire8(l.m, l.a, compte);
        }
    }
    for (uint32_t p = 2;; ++p) {
        acc = 0;
        for (const Operande* t = o + 1; t < bout; ++t)
            operer(t->op / 3, acc, lireterme(*t, t->op % 3, l.m, l.base));
        ecrire8(l.m, l.cible, acc);
        if (p == l.passes)
            return acc;
        compte += l.pas;
        ecrire8(l.m, l.a, compte);
    }
}

// The same of `x = a op b` (o[1] with no operator), the common shape, of
// the operator Op (as operer takes it: 0, the second operand alone).
template <int Op> [[gnu::always_inline]] inline double calcul(double x, double y)
{
    operer(Op, x, y);
    return x;
}
template <int Op>
[[gnu::always_inline]] inline double passesdeux(const Operande* o, const Lieux& l, double& compte)
{
    const int kp = o[1].op, kq = o[2].op % 3;
    double acc = calcul<Op>(lireterme(o[1], kp, l.m, l.base), lireterme(o[2], kq, l.m, l.base));
    if (!l.destlocale)
        l.m[l.cible - 1] = tagnombre;
    ecrire8(l.m, l.cible, acc);
    if (l.passes == 1)
        return acc;
    compte += l.pas;
    if (!l.varlocale)
        l.m[l.a - 1] = tagnombre;
    ecrire8(l.m, l.a, compte);
    const uint8_t* const lp = lieuterme(o[1], kp, l.m, l.base);
    const uint8_t* const lq = lieuterme(o[2], kq, l.m, l.base);
    for (uint32_t p = 2;; ++p) {
        acc = calcul<Op>(lirelieu(lp), lirelieu(lq));
        ecrire8(l.m, l.cible, acc);
        if (p == l.passes)
            return acc;
        compte += l.pas;
        ecrire8(l.m, l.a, compte);
    }
}

// The passes of `x = a op b` when every pass reads a and b where they lie
// at the first (at lp and lq: a literal, a local, a variable that holds a
// number already), the destination at cv and the variable at av holding
// numbers.
template <int Op>
[[gnu::always_inline]] inline double passesdirectes(const uint8_t* lp, const uint8_t* lq, uint8_t* cv,
                                                    uint8_t* av, uint32_t passes, double pas, double& compte)
{
    for (uint32_t p = 1;; ++p) {
        const double acc = calcul<Op>(lirelieu(lp), lirelieu(lq));
        std::memcpy(cv, &acc, 8);
        if (p == passes)
            return acc;
        compte += pas;
        std::memcpy(av, &compte, 8);
    }
}
// The same of the operator op (as operer takes it), each operator's
// passes of their own.
[[gnu::always_inline]] inline double passesdirectesde(int op, const uint8_t* lp, const uint8_t* lq,
                                                      uint8_t* cv, uint8_t* av, uint32_t passes, double pas,
                                                      double& compte)
{
    switch (op) {
    case 0:
        return passesdirectes<0>(lp, lq, cv, av, passes, pas, compte);
    case 1:
        return passesdirectes<1>(lp, lq, cv, av, passes, pas, compte);
    case 2:
        return passesdirectes<2>(lp, lq, cv, av, passes, pas, compte);
    case 3:
        return passesdirectes<3>(lp, lq, cv, av, passes, pas, compte);
    default:
        return passesdirectes<4>(lp, lq, cv, av, passes, pas, compte);
    }
}
// Where each pass reads the term t (of kind k) when that is where it lies
// at the first: null for a variable that holds no number yet (the first
// pass reads 0 there, the next ones what the passes write).
[[gnu::always_inline]] inline const uint8_t* lieufixe(const Operande& t, int k, const uint8_t* m,
                                                      int32_t base)
{
    return k == 0   ? reinterpret_cast<const uint8_t*>(&t.valeur)
           : k == 1 ? (m[t.adresse - 1] == tagnombre ? m + t.adresse : nullptr)
                    : m + base + t.adresse;
}
} // namespace bouclef

// The passes of any other assignment (or of `x = a op b` whose terms the
// first pass reads elsewhere than the next ones). (Out of line: the
// registers it needs are not saved for the common shape.)
[[gnu::noinline]] inline double autrespasses(const Operande* o, const Operande* bout,
                                             const bouclef::Lieux& lieux, bool deux, double& pris)
{
    // (Copies, which the writes into the memory cannot reach.)
    const bouclef::Lieux l = lieux;
    double compte = pris, acc;
    switch (deux ? o[2].op / 3 : 5) {
    case 0:
        acc = bouclef::passesdeux<0>(o, l, compte);
        break;
    case 1:
        acc = bouclef::passesdeux<1>(o, l, compte);
        break;
    case 2:
        acc = bouclef::passesdeux<2>(o, l, compte);
        break;
    case 3:
        acc = bouclef::passesdeux<3>(o, l, compte);
        break;
    case 4:
        acc = bouclef::passesdeux<4>(o, l, compte);
        break;
    default:
        acc = bouclef::passes(o, bout, l, compte);
        break;
    }
    pris = compte;
    return acc;
}

// True when the statements from s on are LOOP G, an assignment of plain
// operands and an ENDLOOP F into a named variable or a local whose limit
// and step are fixed (as decoded, before the passes' kinds are set), LOOP
// G's count calling no function that acts (which may stop the run or drop
// the forms before the first pass).
inline bool formebouclecourteF(const Forme& f, const Enonce* s, const Enonce* fin)
{
    if (fin - s < 3 || s[0].sorte != Sorte::loopG || s[0].effets || s[1].sorte != Sorte::affectation ||
        (s[2].sorte != Sorte::endloopF && s[2].sorte != Sorte::endloopFconstant) || s[2].effets ||
        s[2].nops != 3)
        return false;
    const Operande* a = f.operandes.data() + s[1].premier;
    for (int k = 1; k < s[1].nops; ++k)
        if (a[k].op > 14)
            return false;
    const Operande* o = f.operandes.data() + s[2].premier;
    return (o[2].tag == tagvariable || o[2].tag == taglocale) && !o[2].moins &&
           bouclef::fixe(f, o[0], a[0], o[2]) && bouclef::fixe(f, o[1], a[0], o[2]);
}

// False, when the passes are left to the statements one by one, with
// LOOP G's count read as lirenombre reads it: its opening leaves that
// reading to them (ouvrirsur, vexo_enonces.cpp), but of an expression.
[[gnu::noinline, gnu::cold]] inline bool refuser(const Forme& f, const Enonce& ouverture)
{
    const Operande& o = f.operandes[ouverture.premier];
    if (o.tag != tagexpression)
        lirenombre(f, o);
    return false;
}

// The passes of the loop that the LOOP G `ouverture` (boucleFcourte) has
// just opened, the LOOP counted n: false, having changed nothing but made
// LOOP G's reading (refuser), when they are left to the statements one by
// one (the assignment filter is set, a check fails, the watch falls on one
// of them, the count of statements wrapping round included, a count that
// does not pass its limit within a few thousand passes, NaN or infinite
// among them); else n counts them all and ptrinstr is after the ENDLOOP.
// Plates: the limit and the step are no expressions, the assignment is
// `x = a op b`, and the passes are those of passesdirectes (else the
// general routine runs them); it calls nothing, so that it saves few
// registers. (Out of the run loop, whose code it would shift.)
template <bool Plates>
[[gnu::noinline]] bool bouclecourteFde(const Forme& f, const Enonce& ouverture, uint32_t& n)
{
    constexpr uint32_t plus = 16384;
    if ((modefiltre | troncature) != 0)
        return refuser(f, ouverture);
    const Enonce& s = (&ouverture)[1];
    const Enonce& fin = (&ouverture)[2];
    const Operande* const o = f.operandes.data() + s.premier;
    if (Plates && !(s.nops == 3 && o[1].op < 3))
        return bouclecourteFde<false>(f, ouverture, n);
    const Operande* const of = f.operandes.data() + fin.premier;
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    // The checks of both statements, made once.
    const bool destlocale = o[0].tag == taglocale;
    const int32_t cible = destlocale ? base + o[0].adresse : o[0].adresse;
    if (!destlocale && m[cible - 2] != genrenombre)
        return refuser(f, ouverture);
    const Operande* const bout = o + s.nops;
    const bool deux = Plates || (s.nops == 3 && o[1].op < 3);
    if (deux) {
        if ((o[1].op == 1 && !genrenumerique(m[o[1].adresse - 2])) ||
            (o[2].op % 3 == 1 && !genrenumerique(m[o[2].adresse - 2])))
            return refuser(f, ouverture);
    } else {
        for (const Operande* t = o + 1; t < bout; ++t)
            if (t->op % 3 == 1 && !genrenumerique(m[t->adresse - 2]))
                return refuser(f, ouverture);
    }
    const Operande& w = of[2];
    const bool varlocale = w.tag == taglocale;
    const int32_t a = varlocale ? base + w.adresse : w.adresse;
    if (!varlocale && !genrenumerique(m[a - 2]))
        return refuser(f, ouverture);
    double limite, pas;
    if constexpr (Plates) {
        if (!bouclef::valeurplate(of[0], m, base, limite) || !bouclef::valeurplate(of[1], m, base, pas))
            return refuser(f, ouverture);
    } else {
        if (!nombrevalide(f, of[0]) || !nombrevalide(f, of[1]))
            return refuser(f, ouverture);
        limite = bouclef::valeur(f, of[0], m, base);
        pas = bouclef::valeur(f, of[1], m, base);
    }
    // How many passes, all of them before the watch (the count of
    // statements wrapping round included).
    const double debut = pileboucles[static_cast<std::size_t>(profboucle)].compte;
    const uint32_t passes = bouclef::nombrepasses(debut, limite, pas, plus);
    if (passes == 0 || !avantveille(n, 2 * passes))
        return refuser(f, ouverture);
    // The passes; the last ENDLOOP, which closes the loop, below.
    double acc, compte = debut;
    const uint8_t *lp = nullptr, *lq = nullptr;
    if (deux && (lp = bouclef::lieufixe(o[1], o[1].op, m, base)) != nullptr)
        lq = bouclef::lieufixe(o[2], o[2].op % 3, m, base);
    if (lq) {
        // Both terms read where they lie: the kinds that the first
        // assignment and ENDLOOP set, set at once.
        if (!destlocale)
            m[cible - 1] = tagnombre;
        if (!varlocale && passes > 1)
            m[a - 1] = tagnombre;
        uint8_t* const cv = m + cible;
        uint8_t* const av = m + a;
        acc = bouclef::passesdirectesde(o[2].op / 3, lp, lq, cv, av, passes, pas, compte);
    } else if constexpr (Plates) {
        return bouclecourteFde<false>(f, ouverture, n);
    } else {
        const bouclef::Lieux l{m, base, cible, a, destlocale, varlocale, passes, pas};
        acc = autrespasses(o, bout, l, deux, compte);
    }
    // Of what the last assignment leaves, the ENDLOOP after it replaces
    // all but these.
    adrtableau = 0;
    valeurbrute = acc;
    drapaffectation = 0;
    // The last ENDLOOP: the variable read as a number, then the count
    // written into it, the loop closed.
    if (!Plates && (of[0].tag == tagexpression || of[1].tag == tagexpression))
        indtextetab = 0;
    tabargs[0] = limite;
    tabargs[1] = pas;
    pileboucles[static_cast<std::size_t>(profboucle)].compte = compte;
    const double v = pas == 0 ? compte : (compte + pas) - pas;
    depilerboucle();
    comptedansvariable(m, a, varlocale, false, v);
    ptrinstr = fin.suivant;
    n += 2 * passes;
    return true;
}
inline bool bouclecourteF(const Forme& f, const Enonce& ouverture, uint32_t& n)
{
    const Operande* const of = f.operandes.data() + (&ouverture)[2].premier;
    return of[0].tag == tagexpression || of[1].tag == tagexpression ? bouclecourteFde<false>(f, ouverture, n)
                                                                    : bouclecourteFde<true>(f, ouverture, n);
}

// The passes of the short loop (boucleAcourte or boucleFcourte) that the
// LOOP `ouverture` has just opened, as bouclecourte or bouclecourteF runs
// them: the run loop calls one routine for both, so that its code stays as
// it is with one.
[[gnu::noinline]] inline bool passescourtes(const Forme& f, const Enonce& ouverture, uint32_t& n)
{
    return ouverture.aux == boucleAcourte ? bouclecourte(f, ouverture, n) : bouclecourteF(f, ouverture, n);
}

} // namespace Vexo::rapide
