// A LOOP A whose loop holds one assignment of plain operands closed by the
// ENDLOOP A right after it (`LOOP(A, V2)` / `r = r * b` / `ENDLOOP(A)`):
// once LOOP A has opened the loop, all its passes run at once, by the loop
// over decoded forms (vexo_rapide.cpp), when none of them meets the watch.
// Each pass makes the reads and the writes into the memory that the
// assignment makes; its checks (the destination and the variables read
// hold numbers) are made once, since nothing in the loop can change a
// variable's kind. The decoder's variables, which neither statement reads,
// are left once at the end as the last assignment leaves them (ENDLOOP A
// leaves none), and the loop is closed as its last ENDLOOP closes it.
#pragma once

#include "script/interpreter/vexo_affectations.h"

#include <cstring>

namespace Vexo::rapide
{

// LOOP A's Enonce::aux when its loop is of that shape (set when decoding).
inline constexpr int32_t boucleAcourte = 1;

// True when the statements from s on are LOOP A, an assignment of plain
// operands and ENDLOOP A (as decoded, before the passes' kinds are set),
// LOOP A's count calling no function that acts (which may stop the run or
// drop the forms before the first pass).
inline bool formebouclecourte(const Enonce* s, const Enonce* fin)
{
    return fin - s >= 3 && s[0].sorte == Sorte::loopA && !s[0].effets && s[1].sorte == Sorte::affectation &&
           s[2].sorte == Sorte::endloopA;
}

// acc op= v for the operator of a term (0: the first, acc = v; 1 to 4: +,
// -, *, /).
[[gnu::always_inline]] inline void operer(int op, double& acc, double v)
{
    switch (op) {
    case 0:
        acc = v;
        break;
    case 1:
        acc += v;
        break;
    case 2:
        acc -= v;
        break;
    case 3:
        acc *= v;
        break;
    default:
        acc /= v;
        break;
    }
}
[[gnu::always_inline]] inline double lirelieu(const uint8_t* p)
{
    double v;
    std::memcpy(&v, p, 8);
    return v;
}
// A term's operand (k: 0 a literal, 1 a named variable, 2 a local) read as
// the assignment reads it (a variable that holds no number reads 0), and
// where it lies for the passes after the first.
[[gnu::always_inline]] inline double lireterme(const Operande& t, int k, const uint8_t* m, int32_t base)
{
    return k == 0 ? t.valeur : k == 1 ? valeurvariable(m, t.adresse) : lire8(m, base + t.adresse);
}
[[gnu::always_inline]] inline const uint8_t* lieuterme(const Operande& t, int k, const uint8_t* m,
                                                       int32_t base)
{
    static constexpr double zero = 0;
    return k == 0 ? reinterpret_cast<const uint8_t*>(&t.valeur)
           : k == 1
               ? (m[t.adresse - 1] == tagnombre ? m + t.adresse : reinterpret_cast<const uint8_t*>(&zero))
               : m + base + t.adresse;
}

// The passes after the first of an assignment of more than four terms.
[[gnu::noinline]] inline void passesdetermes(const Operande* o, const Operande* bout, uint8_t* m,
                                             int32_t base, int32_t cible, uint32_t passes, double& acc)
{
    for (uint32_t p = 1; p < passes; ++p) {
        acc = 0;
        for (const Operande* t = o + 1; t < bout; ++t)
            operer(t->op / 3, acc, lireterme(*t, t->op % 3, m, base));
        ecrire8(m, cible, acc);
    }
}

// The passes of the loop that the LOOP A `ouverture` (boucleAcourte) has
// just opened, the LOOP counted n: false, having changed nothing, when they
// are left to the statements one by one (the assignment filter is set, the
// watch falls on one of them, the count of statements wrapping round
// included, a check fails, a count beyond a few thousand passes); else n
// counts them all and ptrinstr is after the ENDLOOP. (Out of the run loop,
// whose code it would shift.)
[[gnu::noinline]] inline bool bouclecourte(const Forme& f, const Enonce& ouverture, uint32_t& n)
{
    // (one pass more than the count; LOOP A's count is whole, or NaN)
    const double compte = pileboucles[static_cast<std::size_t>(profboucle)].compte;
    if ((modefiltre | troncature) != 0 || !(compte >= 0 && compte <= 16383))
        return false;
    const auto passes = static_cast<uint32_t>(compte) + 1;
    if (static_cast<double>(passes - 1) != compte || !avantveille(n, 2 * passes))
        return false;
    const Enonce& s = (&ouverture)[1];
    const Operande* const o = f.operandes.data() + s.premier;
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    const bool destlocale = o[0].tag == taglocale;
    const int32_t cible = destlocale ? base + o[0].adresse : o[0].adresse;
    if (!destlocale && m[cible - 2] != genrenombre)
        return false;
    int32_t derniere = destlocale ? cible : adrdest;
    int32_t locale = 0;
    double acc;
    if (s.nops == 3 && o[1].op < 3 && o[2].op <= 14) {
        // `x = a op b`, the common shape: its two operands' kinds and its
        // operator taken once.
        const Operande& p = o[1];
        const Operande& q = o[2];
        const int kp = p.op, kq = q.op % 3, operateur = q.op / 3;
        if ((kp == 1 && !genrenumerique(m[p.adresse - 2])) || (kq == 1 && !genrenumerique(m[q.adresse - 2])))
            return false;
        acc = lireterme(p, kp, m, base);
        operer(operateur, acc, lireterme(q, kq, m, base));
        if (!destlocale)
            m[cible - 1] = tagnombre;
        ecrire8(m, cible, acc);
        if (kq != 0)
            derniere = kq == 1 ? q.adresse : base + q.adresse;
        else if (kp != 0)
            derniere = kp == 1 ? p.adresse : base + p.adresse;
        locale = kq == 2 ? base + q.adresse : 0;
        if (passes > 1) {
            const uint8_t* const lp = lieuterme(p, kp, m, base);
            const uint8_t* const lq = lieuterme(q, kq, m, base);
            switch (operateur) {
#define VEXO_PASSES2(n, calcul)                                                                              \
    case n:                                                                                                  \
        for (uint32_t k = 1; k < passes; ++k) {                                                              \
            acc = lirelieu(lp) calcul lirelieu(lq);                                                          \
            ecrire8(m, cible, acc);                                                                          \
        }                                                                                                    \
        break;
                VEXO_PASSES2(1, +)
                VEXO_PASSES2(2, -)
                VEXO_PASSES2(3, *)
                VEXO_PASSES2(4, /)
#undef VEXO_PASSES2
            default:
                for (uint32_t k = 1; k < passes; ++k) {
                    acc = lirelieu(lq);
                    ecrire8(m, cible, acc);
                }
                break;
            }
        }
    } else {
        // Any other count of terms: the first pass as the assignment makes
        // it, its checks made once for all, then each pass from where the
        // operands lie.
        const Operande* const bout = o + s.nops;
        const auto termes = static_cast<int>(bout - o - 1);
        acc = 0;
        for (int j = 0; j < termes; ++j) {
            const Operande& t = o[1 + j];
            if (t.op > 14)
                return false;
            const int k = t.op % 3;
            if (k == 1 && !genrenumerique(m[t.adresse - 2]))
                return false;
            operer(t.op / 3, acc, lireterme(t, k, m, base));
            if (k != 0)
                derniere = k == 1 ? t.adresse : base + t.adresse;
            locale = k == 2 ? base + t.adresse : 0;
        }
        if (!destlocale)
            m[cible - 1] = tagnombre;
        ecrire8(m, cible, acc);
        if (passes > 1 && termes > 4) {
            passesdetermes(o, bout, m, base, cible, passes, acc);
        } else if (passes > 1) {
            const uint8_t* lieux[4];
            for (int j = 0; j < termes; ++j)
                lieux[j] = lieuterme(o[1 + j], o[1 + j].op % 3, m, base);
            for (uint32_t k = 1; k < passes; ++k) {
                acc = 0;
                for (int j = 0; j < termes; ++j)
                    operer(o[1 + j].op / 3, acc, lirelieu(lieux[j]));
                ecrire8(m, cible, acc);
            }
        }
    }
    aprestermes(destlocale, derniere, locale);
    valeurbrute = acc;
    valnum = acc;
    drapaffectation = 0;
    // Each ENDLOOP but the last counted a pass and went back to the start
    // (where LOOP A left the loop's way back).
    if (passes > 1)
        pileboucles[static_cast<std::size_t>(profboucle)].compte = 0;
    depilerboucle();
    ptrinstr = (&ouverture)[2].suivant;
    n += 2 * passes;
    return true;
}

// What the assignment of plain operands o[1 .. n] into o[0] leaves in the
// decoder's variables, its value being v (affectationde).
[[gnu::always_inline]] inline void laisseraffectation(const Operande* o, int n, int32_t base, double v)
{
    const bool destlocale = o[0].tag == taglocale;
    int32_t derniere = destlocale ? base + o[0].adresse : adrdest;
    int32_t locale = 0;
    for (int j = 1; j <= n; ++j) {
        switch (o[j].op % 3) {
        case 0:
            locale = 0;
            break;
        case 1:
            derniere = o[j].adresse;
            locale = 0;
            break;
        default:
            derniere = locale = base + o[j].adresse;
            break;
        }
    }
    aprestermes(destlocale, derniere, locale);
    valnum = filtrer(v);
    drapaffectation = 0;
}

// destination = operand (op operand)... of plain operands, the locals at
// `locales`: its value written as affectationde writes it (the filter off
// in the passes), and answered.
[[gnu::always_inline]] inline double affecterplat(uint8_t* m, const Operande* q, int nops, int32_t locales)
{
    double acc = 0;
    for (int t = 1; t < nops; ++t) {
        const Operande& p = q[t];
        const int genre = p.op % 3;
        const double v = genre == 0   ? p.valeur
                         : genre == 1 ? valeurvariable(m, p.adresse)
                                      : lire8(m, locales + p.adresse);
        operer(p.op / 3, acc, v);
    }
    if (q[0].tag == taglocale) {
        ecrire8(m, locales + q[0].adresse, acc);
    } else {
        m[q[0].adresse - 1] = tagnombre;
        ecrire8(m, q[0].adresse, acc);
    }
    return acc;
}

} // namespace Vexo::rapide
