// The 31 built-in functions of expressions (bytes 0xC0 + n) and the random
// generator of HAZ.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include "platform/text/numbers.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_formeformule.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_programmesformules.h"

namespace Vexo
{

uint64_t etathasard = 0;

namespace
{

const double pi = 4.0 * std::atan(1.0);

uint64_t melanger(uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// One step of the shared generator, x mixed into its state.
uint64_t avancer(double x)
{
    if (etathasard == 0)
        etathasard = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1;
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    etathasard = melanger(etathasard ^ bits);
    return etathasard;
}

double hasard(double x)
{
    double u = static_cast<double>(avancer(x) >> 11) * (1.0 / 9007199254740992.0); // [0, 1)
    return u * x;
}

uint64_t mulmod(uint64_t a, uint64_t b, uint64_t m)
{
    return static_cast<uint64_t>((static_cast<unsigned __int128>(a) * b) % m);
}
uint64_t powmod(uint64_t b, uint64_t e, uint64_t m)
{
    uint64_t r = 1;
    b %= m;
    while (e) {
        if (e & 1)
            r = mulmod(r, b, m);
        b = mulmod(b, b, m);
        e >>= 1;
    }
    return r;
}

// The test below for a number under 2^32 that no prime up to 37 divides:
// the bases 2, 3, 5, 7 and 11 decide every number below 2,152,302,898,747,
// and the products hold in 64 bits. (After all the other code: the run
// loop's routines keep their places.)
[[gnu::noinline, gnu::section("fonctions_premiers")]] double premier32(uint64_t n)
{
    uint64_t d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    for (uint64_t a : {2ull, 3ull, 5ull, 7ull, 11ull}) {
        uint64_t v = 1;
        for (uint64_t b = a, e = d; e; e >>= 1) {
            if (e & 1)
                v = v * b % n;
            b = b * b % n;
        }
        if (v == 1 || v == n - 1)
            continue;
        bool compose = true;
        for (int r = 1; r < s; ++r) {
            v = v * v % n;
            if (v == n - 1) {
                compose = false;
                break;
            }
        }
        if (compose)
            return 0;
    }
    return 1;
}

// True primality test (deterministic Miller-Rabin for 64-bit integers).
double premier(double x)
{
    if (std::floor(x) != x || x < 2 || x > 9.2e18)
        return 0;
    uint64_t n = static_cast<uint64_t>(x);
    for (uint64_t p : {2ull, 3ull, 5ull, 7ull, 11ull, 13ull, 17ull, 19ull, 23ull, 29ull, 31ull, 37ull}) {
        if (n % p == 0)
            return n == p ? 1 : 0;
    }
    if (n >> 32 == 0)
        return premier32(n);
    uint64_t d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    for (uint64_t a : {2ull, 3ull, 5ull, 7ull, 11ull, 13ull, 17ull, 19ull, 23ull, 29ull, 31ull, 37ull}) {
        uint64_t v = powmod(a, d, n);
        if (v == 1 || v == n - 1)
            continue;
        bool compose = true;
        for (int r = 1; r < s; ++r) {
            v = mulmod(v, v, n);
            if (v == n - 1) {
                compose = false;
                break;
            }
        }
        if (compose)
            return 0;
    }
    return 1;
}

double pair(double x, bool voulupair)
{
    int32_t n;
    if (!numtext::toInt32(std::trunc(x), n))
        return 0;
    double m = 2.0 * static_cast<double>(n / 2);
    bool estpair = m == x;
    return (voulupair ? estpair : !estpair) ? 1 : 0;
}

// PPMC of a larger number that is no whole number: its multiples one at a
// time, m = grand * k for k = 1 up to 10^8, until the smaller one o divides
// m rounded or m is no 32-bit whole number; the last m at the end.
[[gnu::noinline, gnu::section("fonctions_ppmc")]] double ppmcpasapas(double grand, int32_t o)
{
    double m = grand;
    for (int64_t k = 1; k <= 100000000; ++k) {
        m = grand * static_cast<double>(k);
        int32_t mi;
        if (!entier32(m, mi))
            return m;
        if (mi % o == 0)
            return m;
    }
    return m;
}

// PPMC of a smaller number o other than 0: the larger one when it is no
// 32-bit whole number once rounded; for a whole one g, g * k with k the
// least of |o| / gcd(g, o) (the first multiple o divides), the first k
// that takes g * k past 32 bits (the products before it are exact) and
// 10^8; the search for the others. (After all the code,
// cmake/interprete.ld: the routines of the interpreter keep their places.)
[[gnu::noinline, gnu::section("fonctions_ppmc")]] double ppmcpar(double grand, int32_t o)
{
    int32_t g;
    if (!entier32(grand, g))
        return grand;
    if (static_cast<double>(g) != grand)
        return ppmcpasapas(grand, o);
    if (g == 0)
        return grand;
    const uint64_t ug = g < 0 ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(g)) : uint64_t(g);
    const uint64_t uo = o < 0 ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(o)) : uint64_t(o);
    const uint64_t premierdivise = uo / std::gcd(ug, uo);
    const uint64_t premierdehors = (g > 0 ? uint64_t{2147483647} : uint64_t{2147483648}) / ug + 1;
    const uint64_t k = std::min({premierdivise, premierdehors, uint64_t{100000000}});
    return grand * static_cast<double>(k);
}

// PPMC: the first multiple of the larger number that the smaller one, as a
// 32-bit whole number o, divides; the first that is no 32-bit whole number
// when it comes earlier; the 10^8th at the most; the larger number itself
// when o is none or 0.
double ppmc(double a, double b)
{
    const double grand = a > b ? a : b;
    const double autre = a > b ? b : a;
    int32_t o;
    if (!entier32(autre, o) || o == 0)
        return grand;
    return ppmcpar(grand, o);
}

double pgdc(double a, double b)
{
    double p = std::fabs(a), q = std::fabs(b);
    int32_t pi32, qi32;
    if (!entier32(p, pi32) || !entier32(q, qi32) || qi32 == 0)
        return q;
    int64_t r = pi32 % qi32;
    while (r > 0) {
        p = q;
        q = static_cast<double>(r);
        if (!entier32(p, pi32) || !entier32(q, qi32) || qi32 == 0)
            return q;
        r = pi32 % qi32;
    }
    return q;
}

// MEM and COL, filled in by the MEMORY instruction's layer.
std::array<Fonction, 31> fonctionsinstallees{};

double appeler(Instr fonction, double x)
{
    Fonction f = fonctionsinstallees[octetinstr(fonction)];
    return f ? f(x) : 0;
}

// A kept formula worked out as MATHTOOLS D works it out for the running
// script: on whole numbers or by the program of either sign, with no text
// made of its values; evaluergardee when no script is running. (Laid after
// all the code, cmake/interprete.ld: here it moved every routine after it.)
[[gnu::noinline, gnu::section("fonc_gardees")]] double gardeelocale(std::size_t n)
{
    const int32_t tete = entetescript(scriptexec);
    if (scriptexec / 10 >= 1 && tete != 0)
        return Vexo2::evaluerfonc(n, tete + 6);
    return Vexo2::evaluergardee(n);
}

} // namespace

double fonc(double x)
{
    double n = std::trunc(x);
    if (!(n >= 0 && n <= 128))
        return 0;
    const auto k = static_cast<std::size_t>(n);
    if (tabformules[0][k].empty())
        return 0;
    return Vexo2::evaluercourte(k, gardeelocale);
}

float tirageunite()
{
    // 24 bits: every value below 1 even in single precision.
    return static_cast<float>(avancer(1.0) >> 40) * (1.0f / 16777216.0f);
}

bool memlue = false;

void installerfonction(Instr fonction, Fonction f)
{
    const std::size_t n = octetinstr(fonction);
    if (n < fonctionsinstallees.size())
        fonctionsinstallees[n] = f;
    if (fonction == Instr::MEM)
        memlue = false;
}

// Inverse trigonometric functions answer in the script's angle unit.
double fonctionintegree(int n, double a, double b)
{
    const double f = uniteangle;
    switch (n) {
    case 0:
        return std::floor(a);
    case 1:
        return std::trunc(a);
    case 2:
        return a * 180.0 / pi;
    case 3:
        return std::exp(a);
    case 4:
        return std::fabs(a);
    case 5:
        return appeler(Instr::MEM, a);
    case 6:
        return std::atan(a) / f;
    case 7: {
        int32_t v;
        if (!entier32(a, v))
            return a;
        return static_cast<double>(~v);
    }
    case 8:
        return std::acos(a) / f;
    case 9:
        return appeler(Instr::COL, a);
    case 10:
        return a * pi / 180.0;
    case 11:
        return fonc(a);
    case 12:
        return std::log(a);
    case 13:
        return hasard(a);
    case 14:
        return pair(a, true);
    case 15:
        return pair(a, false);
    case 16:
        return std::asin(a) / f;
    case 17:
        return std::cos(a * f);
    case 18:
        return std::sin(a * f);
    case 19:
        return std::tan(a * f);
    case 20:
        return premier(a);
    case 21:
        return a > 0 ? 1 : (a < 0 ? -1 : 0);
    case 22:
        return a > b ? a : b;
    case 23:
        return a < b ? a : b;
    case 24:
        return reste(a, b);
    case 25:
        return std::log(a) / std::log(b);
    case 26:
        return a == b ? 1 : 0;
    case 27:
        return ppmc(a, b);
    case 28:
        return pgdc(a, b);
    case 29:
        return std::pow(a, b);
    case 30:
        return std::pow(a, 1.0 / b);
    default:
        return 0;
    }
}

// PRM of a whole number from 2 to 2^31 - 1 as premier answers it: the
// primes up to 37 tried; below 41 * 41, a number that none of them divides
// is prime; -1 above, for premier's own test.
[[gnu::always_inline]] inline int premierentier(uint32_t n)
{
    for (uint32_t p : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u}) {
        if (n % p == 0)
            return n == p ? 1 : 0;
    }
    return n < 41 * 41 ? 1 : -1;
}

// PN of 2 and a whole exponent of -1022 to 1023: the power itself, 2^b,
// written from its exponent (pow answers it exactly); the others by pow.
// In a section of its own after the code: fonctionsdecodees, which calls
// it, keeps its size within its page.
[[gnu::noinline, gnu::section("fonctions_puissances")]] double puissancedecodee(double a, double b)
{
    const int32_t e = _mm_cvttsd_si32(_mm_set_sd(b));
    if (a == 2 && static_cast<double>(e) == b && e >= -1022 && e <= 1023) {
        const uint64_t bits = static_cast<uint64_t>(e + 1023) << 52;
        double p;
        std::memcpy(&p, &bits, sizeof p);
        return p;
    }
    return std::pow(a, b);
}

// The processor's truncation answers INT32_MIN for NaN, for what lies
// beyond 32 bits and for (-2^31 - 1, -2^31], which go to pair through
// fonctionintegree; below, a truncation i is even and a equals it exactly
// when 2 * (i / 2) equals a. PRM of anything but a whole number from 2 on
// in 32 bits, and of one from 41 * 41 on that no prime up to 37 divides,
// goes to premier; a function other than these three, to fonctionintegree
// after one test.
[[gnu::noinline, gnu::section("fonctions_decodees")]] double fonctionsdecodees(int n, double a, double b)
{
    if (static_cast<unsigned>(n - 14) <= 20 - 14) {
        const int32_t i = _mm_cvttsd_si32(_mm_set_sd(a));
        if (n <= 15) {
            if (i != std::numeric_limits<int32_t>::min()) {
                const bool estpair = (i & 1) == 0 && static_cast<double>(i) == a;
                return static_cast<double>(estpair == (n == 14));
            }
        } else if (n == 20 && i >= 2 && static_cast<double>(i) == a) {
            if (const int p = premierentier(static_cast<uint32_t>(i)); p >= 0)
                return p;
        }
    } else if (n == 29) {
        return puissancedecodee(a, b);
    }
    return fonctionintegree(n, a, b);
}

} // namespace Vexo
