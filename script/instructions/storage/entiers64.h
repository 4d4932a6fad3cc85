// The truncation of MEMORY's numbers by the processor's conversion to a
// whole number of 64 bits, and std::trunc's result worked out from it.
#pragma once

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vexo
{

// v truncated towards zero, INT64_MIN for NaN, the infinities and every
// number from 2^63 in size (the processor's conversion).
[[gnu::always_inline]] inline int64_t entier64(double v)
{
#if defined(__SSE2__)
    return _mm_cvttsd_si64(_mm_set_sd(v));
#else
    return v >= -9223372036854775808.0 && v < 9223372036854775808.0 ? static_cast<int64_t>(v) : INT64_MIN;
#endif
}

// t, which holds v, made std::trunc(v), of v's conversion i: left alone
// when v is whole (a zero keeps its sign); v itself for the numbers that
// do not convert, whole already.
[[gnu::always_inline]] inline void tronquer(double& t, double v, int64_t i)
{
    if (static_cast<double>(i) == v) [[likely]]
        return;
    t = i == INT64_MIN ? v : __builtin_copysign(static_cast<double>(i), v);
}

} // namespace Vexo
