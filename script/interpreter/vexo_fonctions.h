// The built-in functions that loops call most, worked out inline with the
// same results as fonctionintegree (which does the others): ENT, FIX, ABS,
// SGN, MAX, MIN, MOD and CMP, and FONC straight to its slot's formula.
#pragma once

#include <cmath>
#include <cstdint>
#include <emmintrin.h>

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

// The built-in functions by their number (Calcul::fonction1, fonction2):
// MEM (but one that only reads, memlue), COL and
// FONC call out of the engine (the host, a formula that may call again);
// with HAZ, which moves the random draw, they are the ones that act beyond
// their numbers (Expression::effets).
inline bool fonctionappelle(int n)
{
    return (n == 5 && !memlue) || n == 9 || n == 11;
}
inline bool fonctionagit(int n)
{
    return fonctionappelle(n) || n == 13;
}

// A number as a 32-bit whole number, halves to even; false when it is no
// number or out of range. A whole number in range, the common case, is
// taken as it is; the rounding is written out (numtext::toInt32's), so that
// the routines that use it call nothing. (The processor's truncation
// answers INT32_MIN for what lies beyond 32 bits and for NaN, which then
// differ from v but for -2^31 itself; below 2^51 in size, adding then
// taking off 1.5 * 2^52 rounds half to even; NaN fails both tests.)
[[gnu::always_inline]] inline bool entier32(double v, int32_t& out)
{
    if (const int32_t i = _mm_cvttsd_si32(_mm_set_sd(v)); static_cast<double>(i) == v) {
        out = i;
        return true;
    }
    if (!(v >= -2147483648.5 && v < 2147483647.5))
        return false;
    constexpr double decalage = 6755399441055744.0;
    const double somme = v + decalage;
    out = _mm_cvttsd_si32(_mm_set_sd(somme - decalage));
    return true;
}

// MOD of h by the whole literal d other than 0 and -1: `autre` when h is
// no 32-bit whole number once rounded.
[[gnu::always_inline]] inline double restelitteral(double h, int32_t d, double autre)
{
    int32_t e;
    return entier32(h, e) ? static_cast<double>(e % d) : autre;
}

// MOD: the remainder of the whole numbers, with the sign of a; b itself
// when either is out of range or b is 0.
inline double reste(double a, double b)
{
    int32_t x, y;
    if (!entier32(a, x) || !entier32(b, y) || y == 0)
        return b;
    if (y == -1)
        return 0;
    return static_cast<double>(x % y);
}

// MAX and MIN: a when it is greater (smaller) than b, else b (b too when
// either is NaN).
[[gnu::always_inline]] inline double plusgrand(double a, double b)
{
    return a > b ? a : b;
}
[[gnu::always_inline]] inline double pluspetit(double a, double b)
{
    return a < b ? a : b;
}

// Rounding down, exactly std::floor (NaN, the infinities and the sign of a
// zero as they are), through the truncation the run loop uses.
inline double plancher(double a)
{
    const double t = tronquer(a);
    return t > a ? t - 1 : t;
}

// FONC: the formula of MATHTOOLS slot x (truncated) worked out, 0 for a slot
// out of 0 .. 128 or empty.
double fonc(double x);

// The functions of the decoded roads that the switch below leaves: PAIR and
// IMPAIR of a 32-bit truncation worked out at once, what pair gives (a
// number is even when it is a whole even number, odd otherwise; 0 for
// either when its truncation lies beyond 32 bits or it is NaN), PRM of a
// whole number in 32 bits below 41 * 41 or with a prime factor up to 37,
// what premier gives, the others by fonctionintegree. (Out of line, after
// all the code: the routines that call it keep their size and their
// places.)
double fonctionsdecodees(int n, double a, double b);

// The switch of the commonest functions, the others to `autres`: the
// general evaluator's road sends them to fonctionintegree (fonctionenligne),
// the decoded roads to fonctionsdecodees (fonctiondecodee).
template <double (*autres)(int, double, double) = fonctionintegree>
[[gnu::always_inline]] inline double fonctionenligne(int n, double a, double b)
{
    switch (n) {
    case 0:
        return plancher(a);
    case 1:
        return tronquer(a);
    case 4:
        return std::fabs(a);
    case 11:
        return fonc(a);
    case 21:
        return a > 0 ? 1 : (a < 0 ? -1 : 0);
    case 22:
        return plusgrand(a, b);
    case 23:
        return pluspetit(a, b);
    case 24:
        return reste(a, b);
    case 26:
        return a == b ? 1 : 0;
    default:
        return autres(n, a, b);
    }
}
[[gnu::always_inline]] inline double fonctiondecodee(int n, double a, double b)
{
    return fonctionenligne<fonctionsdecodees>(n, a, b);
}

} // namespace Vexo
