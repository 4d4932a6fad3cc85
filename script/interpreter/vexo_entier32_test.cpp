// A number taken as a 32-bit whole number (MOD, the functions of whole
// numbers) as the number text layer takes it: halves to even, nothing for
// NaN, the infinities and what rounds beyond 32 bits, on each side of each
// bound.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/numbers.h"
#include "script/interpreter/vexo_fonctions.h"

namespace
{

TEST(Entier32, CommeLaCoucheDesNombres)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double valeurs[] = {0.0,
                              -0.0,
                              1.0,
                              -7.0,
                              0.5,
                              -0.5,
                              1.5,
                              -1.5,
                              2.5,
                              -2.5,
                              0.49999999999999994,
                              1e-300,
                              2147483646.5,
                              2147483647.0,
                              2147483647.4,
                              2147483647.5,
                              2147483647.6,
                              2147483648.0,
                              -2147483647.5,
                              -2147483648.0,
                              -2147483648.4,
                              -2147483648.5,
                              -2147483648.6,
                              -2147483649.0,
                              4503599627370495.5,
                              1e10,
                              -1e10,
                              1e300,
                              inf,
                              -inf,
                              std::nan("")};
    for (const double v : valeurs) {
        int32_t attendu = 12345, obtenu = 12345;
        const bool pris = numtext::toInt32(v, attendu);
        EXPECT_EQ(Vexo::entier32(v, obtenu), pris) << v;
        if (pris) {
            EXPECT_EQ(obtenu, attendu) << v;
        }
    }
}

// MOD by a literal: the remainder with the sign of the value, or the other
// value when it is no whole number of 32 bits once rounded.
TEST(Entier32, ResteParUnLitteral)
{
    const struct {
        double h;
        int32_t d;
        double attendu;
    } cas[] = {{7, 3, 1},
               {-7, 3, -1},
               {7, -3, 1},
               {2.5, 2, 0},
               {3.5, 3, 1},
               {-2.5, 3, -2},
               {1e10, 7, 99},
               {std::nan(""), 7, 99},
               {-2147483648.0, 10, -8},
               {2147483647.5, 5, 99},
               {-2147483648.5, 3, -2},
               {-2147483648.6, 3, 99},
               {2147483647.0, -2147483648, 2147483647},
               {-2147483648.0, -2147483648, 0},
               {-2147483648.0, 1, 0},
               {-2147483647.0, 2147483647, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(Vexo::restelitteral(c.h, c.d, 99), c.attendu) << c.h << " " << c.d;
}

} // namespace
