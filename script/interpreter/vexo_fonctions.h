// The built-in functions that loops call most, worked out inline with the
// same results as fonctionintegree (which does the others): ENT, FIX, ABS,
// SGN, MAX, MIN, MOD and CMP, and FONC straight to its slot's formula.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/text/numbers.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

// The built-in functions by their number (Calcul::fonction1, fonction2):
// MEM, COL and FONC call out of the engine (the host, a formula that may
// call again); with HAZ, which moves the random draw, they are the ones
// that act beyond their numbers (Expression::effets).
inline bool fonctionappelle(int n)
{
    return n == 5 || n == 9 || n == 11;
}
inline bool fonctionagit(int n)
{
    return fonctionappelle(n) || n == 13;
}

// A number as a 32-bit whole number, halves to even; false when it is no
// number or out of range. A whole number in range, the common case, is
// taken as it is.
[[gnu::always_inline]] inline bool entier32(double v, int32_t& out)
{
    if (v >= -2147483648.0 && v <= 2147483647.0) {
        const auto i = static_cast<int32_t>(v);
        if (static_cast<double>(i) == v) {
            out = i;
            return true;
        }
    }
    return numtext::toInt32(v, out);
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
        return a > b ? a : b;
    case 23:
        return a < b ? a : b;
    case 24:
        return reste(a, b);
    case 26:
        return a == b ? 1 : 0;
    default:
        return fonctionintegree(n, a, b);
    }
}

} // namespace Vexo
