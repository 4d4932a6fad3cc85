// PPMC worked out without searching, against the search it replaced (the
// multiples of the larger number one at a time until the smaller one, as a
// 32-bit whole number, divides one or one is no 32-bit whole number, 10^8
// at the most): the same number, bit for bit, for whole and non-whole
// numbers, 0 and -0, either sign, equal numbers, multiples that leave 32
// bits, the cap, NaN and the infinities.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_fonctions.h"

namespace
{

// The search as it was; nothing when it would take more than `budget`
// multiples (the sweep keeps to pairs it decides quickly).
std::optional<double> ppmcrecherche(double a, double b, int64_t budget = 100000000)
{
    double grand = a > b ? a : b;
    double autre = a > b ? b : a;
    double m = grand;
    int32_t o;
    if (!Vexo::entier32(autre, o) || o == 0)
        return m;
    for (int64_t k = 1; k <= 100000000; ++k) {
        if (k > budget)
            return std::nullopt;
        m = grand * static_cast<double>(k);
        int32_t mi;
        if (!Vexo::entier32(m, mi))
            return m;
        if (mi % o == 0)
            return m;
    }
    return m;
}

double ppmc(double a, double b)
{
    return Vexo::fonctionintegree(27, a, b);
}

// Equal as bits (-0 apart from 0), or both NaN.
::testing::AssertionResult memebits(double attendu, double obtenu, double a, double b)
{
    if (std::bit_cast<uint64_t>(attendu) == std::bit_cast<uint64_t>(obtenu) ||
        (std::isnan(attendu) && std::isnan(obtenu)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "PPMC(" << a << ", " << b << ") = " << obtenu << ", la recherche donne " << attendu;
}

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Ppmc, CommeLaRechercheSurLesCas)
{
    struct Cas {
        double a, b;
    };
    const Cas cas[] = {
        {4, 6},
        {6, 4},
        {-4, 6},
        {6, -4},
        {-4, -6},
        {-6, -4},
        {5, 0},
        {0, 5},
        {0, -5},
        {-0.0, 3},
        {3, -0.0},
        {-0.0, -3},
        {-0.0, 0.0},
        {0.0, -0.0},
        {7, 7},
        {-7, -7},
        {1, 1},
        {-1, -1},
        {12, 18},
        {2147483647, 2},
        {2147483647, 2147483646},
        {-2147483648.0, -2147483647},
        {-2147483647, -2147483648.0},
        {2147483647, -2147483648.0},
        {65536, 65537},
        {46341, 46340},
        {-46341, -46343},
        {1073741824, 3},
        {-1073741824, -1073741825},
        {1e6, 999999},
        // Non-whole smaller number: rounded, halves to even.
        {6, 2.5},
        {6, 3.5},
        {9, 1.5},
        {9, 0.5},
        {9, -0.5},
        {9, 0.4},
        {9, -2.6},
        {2147483646, 2147483645.5},
        // Non-whole larger number: its multiples rounded.
        {2.5, 2},
        {2.5, -3},
        {7.3, 4},
        {0.6, 1},
        {-0.6, -1},
        {1.5, 1},
        {-2.5, -7},
        {1e9 + 0.5, 3},
        {2147483647.4, 2},
        {2147483647.5, 2},
        {-2147483648.5, -2147483649.0},
        // Larger number past 32 bits, smaller out of range.
        {2147483648.0, 3},
        {1e12, 7},
        {1e300, 2},
        {5, -3e9},
        {-5, -3e9},
        {5, 2147483647.5},
        // NaN and the infinities on either side.
        {nan, 3},
        {3, nan},
        {nan, nan},
        {inf, 3},
        {3, inf},
        {-inf, 3},
        {3, -inf},
        {inf, -inf},
        {-inf, -inf},
        {inf, nan},
        {nan, -inf},
        {0, nan},
    };
    for (const Cas& c : cas) {
        const auto attendu = ppmcrecherche(c.a, c.b, 1000000);
        ASSERT_TRUE(attendu.has_value()) << c.a << ", " << c.b;
        EXPECT_TRUE(memebits(*attendu, ppmc(c.a, c.b), c.a, c.b));
    }
}

// The multiples that the search went through to the cap (a larger number
// of 1 or -1 that the smaller one divides only far past 10^8, or never
// within 32 bits), and those that left 32 bits just before it.
TEST(Ppmc, CommeLaRechercheJusquAuBout)
{
    struct Cas {
        double a, b;
    };
    const Cas cas[] = {
        {-1, -2147483647},  {1, -2147483647},  {1, -2147483648.0}, {-1, -2147483648.0},
        {-2147483648.0, 3}, {22, -2147483647}, // leaves 32 bits at the 97,612,894th multiple
    };
    for (const Cas& c : cas) {
        const auto attendu = ppmcrecherche(c.a, c.b);
        ASSERT_TRUE(attendu.has_value());
        EXPECT_TRUE(memebits(*attendu, ppmc(c.a, c.b), c.a, c.b));
    }
    EXPECT_EQ(ppmc(-1, -2147483647), -1e8);
    EXPECT_EQ(ppmc(22, -2147483647), 22.0 * 97612894);
}

// Pairs drawn from every range: small and large whole numbers of either
// sign, halves and other fractions of them, the bounds of 32 bits.
TEST(Ppmc, CommeLaRechercheSurUnBalayage)
{
    std::mt19937_64 g(20270103);
    auto tirer = [&]() -> double {
        const double bornes[] = {0,     1,   2,   3,   10,         97,         1000,        65536,
                                 46341, 1e5, 1e6, 1e8, 1073741824, 2147483647, 2147483648.0};
        double x;
        switch (g() % 6) {
        case 0:
            x = static_cast<double>(static_cast<int64_t>(g() % 61) - 30);
            break;
        case 1:
            x = static_cast<double>(static_cast<int64_t>(g() % 200001) - 100000);
            break;
        case 2:
            x = static_cast<double>(static_cast<int64_t>(g() % 4294967297ull) - 2147483648ll);
            break;
        case 3:
            x = bornes[g() % std::size(bornes)] + static_cast<double>(static_cast<int64_t>(g() % 5) - 2);
            break;
        case 4:
            x = static_cast<double>(static_cast<int64_t>(g() % 2001) - 1000) + 0.5;
            break;
        default:
            x = static_cast<double>(static_cast<int64_t>(g() % 2000001) - 1000000) *
                (static_cast<double>(g() % 1000) / 997.0);
            break;
        }
        return g() % 2 ? x : -x;
    };
    int essayes = 0;
    for (int i = 0; i < 100000; ++i) {
        const double a = tirer(), b = tirer();
        const auto attendu = ppmcrecherche(a, b, 20000);
        if (!attendu)
            continue;
        ++essayes;
        ASSERT_TRUE(memebits(*attendu, ppmc(a, b), a, b));
    }
    // Every range was reached, not only the quick pairs.
    EXPECT_GT(essayes, 50000) << essayes;
    for (int a = -40; a <= 40; ++a)
        for (int b = -40; b <= 40; ++b)
            for (const double da : {0.0, 0.5, -0.5, 0.25}) {
                const double x = a + da, y = b;
                const auto attendu = ppmcrecherche(x, y);
                ASSERT_TRUE(attendu.has_value());
                ASSERT_TRUE(memebits(*attendu, ppmc(x, y), x, y));
            }
}

} // namespace
