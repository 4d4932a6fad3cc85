/*
 * Checks the number functions in three ways: tables of inputs with exact expected results, reading
 * back what was written, and a second, slower writing of the text rule built on snprintf. The
 * tables pin the edge cases by hand, and the slow version then judges a large generated set of
 * doubles, each also narrowed to a single. The generator has a fixed seed, so a failure comes back
 * on the next run. The tests share no state and can run in any order.
 */
#include "platform/text/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

TEST(NumText, ValReadsAsTheScriptLanguageDoes)
{
    struct Cas {
        const char* texte;
        double valeur;
        std::size_t lus;
    };
    // Hexadecimal and octal values take their sign from the narrowest of 16 or 32 bits that holds
    // them: &HFFFF is 65535 - 65536 = -1, while &H10000 needs more than 16 bits and stays 65536.
    // An exponent letter without digits is given back, so "3E+x" uses one byte. Blanks inside a
    // number count as used, but in "&HFF ZZ" the blank before the stop does not.
    const Cas cas[] = {
        {".5", 0.5, 2},
        {"-.5", -0.5, 3},
        {"+7", 7, 2},
        {"1E+15", 1e15, 5},
        {"1.5e-3", 0.0015, 6},
        {"2D3", 2000, 3},
        {"1 000", 1000, 5},
        {" - 1 2 . 5", -12.5, 10},
        {"\t12\n3", 123, 5},
        {"  12.5abc", 12.5, 6},
        {"1.2.3", 1.2, 3},
        {"3E", 3, 1},
        {"3E+x", 3, 1},
        {"x1", 0, 0},
        {"", 0, 0},
        {".", 0, 0},
        {"-", 0, 0},
        {"&HFFFF", -1, 6},
        {"&H8000", -32768, 6},
        {"&h7fff", 32767, 6},
        {"&H10000", 65536, 7},
        {"&HFFFFFFFF", -1, 10},
        {"&H80000000", -2147483648.0, 10},
        {"&HFF ZZ", 255, 4},
        {"&O17", 15, 4},
        {"&O177777", -1, 8},
        {"&H", 0, 0},
        {"&X1", 0, 0},
        {"&H100000000", 0, 0}, // too large for a Long
        {"1E400", 0, 0},       // beyond a double
        {"7", 7, 1},
        {"-12", -12, 3},
        {"000123", 123, 6},
        {"999999999999999", 999999999999999.0, 15},
        {"-999999999999999", -999999999999999.0, 16},
        {"1234567890123456", 1234567890123456.0, 16},
        {"12345678901234567890", 12345678901234567890.0, 20},
        {"12 3", 123, 4},
        {"12abc", 12, 2},
        {"-7-", -7, 2},
        {"--7", 0, 0},
        {"123x5", 123, 3},
        {"12\r", 12, 2},
        {"5d", 5, 1},
        {"5d2", 500, 3},
        {"5.", 5, 2},
        {"1234567890123456.5", 1234567890123456.5, 18},
        {"-1234567890123456x", -1234567890123456.0, 17},
    };
    for (const Cas& c : cas) {
        // 99 is a count no row expects, so a call that leaves `lus` unwritten fails even in the
        // rows that expect 0.
        std::size_t lus = 99;
        EXPECT_EQ(numtext::val(c.texte, &lus), c.valeur) << c.texte;
        EXPECT_EQ(lus, c.lus) << c.texte;
    }
}

// A minus nought reads as a minus nought, whether its text is short or not.
TEST(NumText, ValKeepsTheSignOfNought)
{
    // -0.0 == 0.0 is true, so an equality check would not notice a lost sign; signbit does.
    for (const char* texte : {"-0", "-000", "- 0", "-0.0"})
        EXPECT_TRUE(std::signbit(numtext::val(texte))) << texte;
    EXPECT_FALSE(std::signbit(numtext::val("0")));
}

TEST(NumText, TextWritesFifteenSignificantDigits)
{
    struct Cas {
        double valeur;
        const char* texte;
    };
    // The form is chosen after rounding: 999999999999999.9 becomes 1.00000000000000 times 10^15 at
    // fifteen digits and so takes the exponent form. At the small end 0.0001 is still plain and
    // 0.00001 is not. Minus nought is written "0", so its sign does not survive a trip through
    // text.
    const Cas cas[] = {
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {6, "6"},
        {2.5, "2.5"},
        {-12, "-12"},
        {-0.0, "0"},
        {0, "0"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},
        {1.5e16, "1.5E+16"},
        {-2.5e20, "-2.5E+20"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {100, "100"},
        {1234.5678, "1234.5678"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(numtext::text(c.valeur), c.texte) << c.valeur;
}

TEST(NumText, StrLeadsWithABlankUnlessNegative)
{
    EXPECT_EQ(numtext::str(5), " 5");
    EXPECT_EQ(numtext::str(0), " 0");
    EXPECT_EQ(numtext::str(-5), "-5");
}

TEST(NumText, TextAndValRoundTrip)
{
    // Cutting to fifteen digits moves a value by at most half a unit of the last one, a relative
    // 5e-15, so exact equality cannot be asked but 1e-14 holds. The abs keeps the tolerance
    // positive for negative values.
    for (double v : {1.0 / 3, 123.456, -9.75e-9, 6.02214076e23, 65535.0})
        EXPECT_NEAR(numtext::val(numtext::text(v)), v, std::abs(v) * 1e-14) << v;
}

TEST(NumText, HalvesRoundToEven)
{
    struct Cas {
        double valeur;
        double arrondi;
    };
    // 1e300 fits no integer type, so rounding by way of one would fail here. 4503599627370495.5 is
    // 2^52 - 0.5, the largest double that has a half; its tie goes to the even neighbour above.
    // The row for -0.5 accepts a zero of either sign.
    const Cas cas[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999999, 2},
        {2.5000001, 3},
        {-2.6, -3},
        {7, 7},
        {1e300, 1e300},
        {4503599627370495.5, 4503599627370496.0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(numtext::roundHalfEven(c.valeur), c.arrondi) << c.valeur;
}

TEST(NumText, IntegerConversionsRefuseOverflow)
{
    // 7 marks the variable as untouched: the refusals below must leave it there. The range applies
    // to the rounded value, so 32767.4 fits.
    int16_t a = 7;
    EXPECT_TRUE(numtext::toInt16(32767.4, a));
    EXPECT_EQ(a, 32767);
    EXPECT_TRUE(numtext::toInt16(-32768.5, a)); // halves to even: -32768
    EXPECT_EQ(a, -32768);
    a = 7;
    // The tie goes to the even 32768, one past the largest value, so this is an overflow although
    // 32767.5 lies within half a unit of the range.
    EXPECT_FALSE(numtext::toInt16(32767.5, a));
    EXPECT_FALSE(numtext::toInt16(-32769, a));
    // NaN compares false with both bounds, so a test that only looks for values outside the range
    // would let it through.
    EXPECT_FALSE(numtext::toInt16(NAN, a));
    EXPECT_EQ(a, 7);

    int32_t b = 7;
    EXPECT_TRUE(numtext::toInt32(2.5, b));
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(numtext::toInt32(-2147483648.0, b));
    EXPECT_EQ(b, INT32_MIN);
    b = 7;
    // A double holds this value exactly; its tie goes to the even 2147483648, which no longer
    // fits.
    EXPECT_FALSE(numtext::toInt32(2147483647.5, b));
    EXPECT_FALSE(numtext::toInt32(INFINITY, b));
    EXPECT_EQ(b, 7);
}

TEST(NumText, SingleKeepsSevenDigits)
{
    struct Cas {
        float valeur;
        const char* texte;
    };
    // 1234567 has exponent 6 and stays plain; 12345678 has exponent 7 and is rounded to 1.234568.
    const Cas cas[] = {
        {100.1f, "100.1"},       {1.0f / 3, "0.3333333"},
        {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},
        {-0.5f, "-0.5"},         {0.0f, "0"},
        {1e-5f, "1E-05"},        {16777215.0f, "1.677722E+07"},
        {850.0f, "850"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(numtext::textSingle(c.valeur), c.texte) << c.valeur;
    EXPECT_EQ(numtext::strSingle(50.0f), " 50");
    EXPECT_EQ(numtext::strSingle(-3.0f), "-3");
    // A single left less a page offset, as a double, keeps the digits that
    // the single gave it; both texts read back to the same single.
    const float gauche = 100.1f;
    EXPECT_EQ(numtext::text(double(gauche) - 0), "100.099998474121");
    // The trip back holds for this value, not for every single: 16777215 is written
    // "1.677722E+07", which reads as 16777220.
    EXPECT_EQ(float(numtext::val(numtext::textSingle(gauche))), gauche);
    EXPECT_EQ(float(numtext::val(numtext::text(double(gauche)))), gauche);
}

TEST(NumText, HexDigitsInEitherCaseAndNothingBeside)
{
    struct Cas {
        char c;
        int valeur;
    };
    // The refused characters include the direct neighbours of each accepted range: "/" and ":",
    // "@" and "G", "`" and "g". 0xC1 and 0xE1 are "A" and "a" with the high bit set, which catches
    // code that drops that bit or mishandles a negative char.
    const Cas cas[] = {
        {'0', 0},  {'9', 9},   {'a', 10}, {'f', 15}, {'A', 10},    {'F', 15},
        {'/', -1}, {':', -1},  {'@', -1}, {'G', -1}, {'`', -1},    {'g', -1},
        {' ', -1}, {'\0', -1}, {'x', -1}, {'-', -1}, {'\xC1', -1}, {'\xE1', -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(numtext::chiffreHexa(c.c), c.valeur) << int(static_cast<unsigned char>(c.c));
}

// Numbers at the edges of the writing rules: whole numbers either side of
// the exponent form, fractions whose shortest digits are more or fewer than
// the digits kept, rounding that carries into a new digit, the smallest and
// largest doubles, values that are no number.
TEST(NumText, TextAtTheEdgesOfItsForms)
{
    struct Cas {
        double valeur;
        const char* texte;
        // The text expected once the value is narrowed to a single, which can change the form:
        // 9.99999999999999e-5 rounds up to 0.0001 at seven digits and turns plain.
        const char* simple;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Cas cas[] = {
        {65535, "65535", "65535"},
        {1e14, "100000000000000", "1E+14"},
        {-999999999999999.0, "-999999999999999", "-1E+15"},
        {-1e15, "-1E+15", "-1E+15"},
        {1e15 + 2, "1E+15", "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17", "1.234568E+17"},
        {4503599627370495.5, "4.5035996273705E+15", "4.5036E+15"},
        {9007199254740992.0, "9.00719925474099E+15", "9.007199E+15"},
        {12345678.9, "12345678.9", "1.234568E+07"},
        {-0.1, "-0.1", "-0.1"},
        {0.25, "0.25", "0.25"},
        {1.15, "1.15", "1.15"},
        {2.675, "2.675", "2.675"},
        {0.30000000000000004, "0.3", "0.3"},
        {123456.7890123456, "123456.789012346", "123456.8"},
        {9.9999999999999947, "9.99999999999999", "10"},
        {0.9999999999999999, "1", "1"},
        {99999999999999.95, "100000000000000", "1E+14"},
        {999999999999999.4, "999999999999999", "1E+15"},
        {999999999999999.6, "1E+15", "1E+15"},
        {9.99999999999999e-5, "9.99999999999999E-05", "0.0001"},
        {1.00000000000001e-4, "0.000100000000000001", "0.0001"},
        {0.000123456789012345, "0.000123456789012345", "0.0001234568"},
        {1e-10, "1E-10", "1E-10"},
        {1e23, "1E+23", "1E+23"},
        {5e-324, "4.94065645841247E-324", "0"},
        {2.2250738585072014e-308, "2.2250738585072E-308", "0"},
        {2.2250738585072009e-308, "2.2250738585072E-308", "0"},
        {1.7976931348623157e308, "1.79769313486232E+308", "0"},
        {-1.7976931348623157e308, "-1.79769313486232E+308", "0"},
        {1e-100, "1E-100", "0"},
        {nan, "0", "0"},
        {inf, "0", "0"},
        {-inf, "0", "0"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(numtext::text(c.valeur), c.texte) << c.valeur;
        EXPECT_EQ(numtext::textSingle(static_cast<float>(c.valeur)), c.simple) << c.valeur;
    }
}

namespace
{

// The rule itself, written the long way: the value rounded to `chiffres`
// significant digits by printf, its trailing zeros dropped, then set out in
// the plain or the exponent form.
std::string ecriturereference(double v, int chiffres)
{
    // This must come before the printf: "inf" has no "e" to find, and -0.0 would keep a minus
    // sign.
    if (!std::isfinite(v) || v == 0)
        return "0";
    char buf[64];
    // The precision counts digits after the point, hence one less than `chiffres`. The exponent
    // printed is already that of the rounded value: 999999999999999.6 gives
    // "1.00000000000000e+15".
    std::snprintf(buf, sizeof buf, "%.*e", chiffres - 1, v);
    std::string s = buf;
    const bool negatif = s[0] == '-';
    if (negatif)
        s.erase(0, 1);
    const std::size_t e = s.find('e');
    const int exposant = std::stoi(s.substr(e + 1));
    std::string d;
    for (char c : s.substr(0, e))
        if (c != '.')
            d += c;
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    std::string r = negatif ? "-" : "";
    // The upper limit follows the digits kept, 15 for a double and 7 for a single; the lower one
    // is the same for both.
    if (exposant >= chiffres || exposant < -4) {
        r += d.substr(0, 1) + (d.size() > 1 ? "." + d.substr(1) : "");
        char x[16];
        // The sign is written apart and the exponent padded to two digits, or longer if needed:
        // "E-05", "E+100".
        std::snprintf(x, sizeof x, "E%c%02d", exposant < 0 ? '-' : '+', std::abs(exposant));
        return r + x;
    }
    // For 0.00012 the digits are "12" and the exponent -4, so three zeros go between the point and
    // the digits.
    if (exposant < 0)
        return r + "0." + std::string(static_cast<std::size_t>(-exposant - 1), '0') + d;
    // Digits before the point. For 100, `d` is "1" and `entiers` 3, so two zeros are added back;
    // for 1234.5678 it is 4 and the point falls after "1234".
    const auto entiers = static_cast<std::size_t>(exposant) + 1;
    if (d.size() <= entiers)
        return r + d + std::string(entiers - d.size(), '0');
    return r + d.substr(0, entiers) + "." + d.substr(entiers);
}

} // namespace

// Many numbers of every sort written as the rule writes them: any bit
// pattern, whole numbers of every size, decimal fractions of few digits,
// neighbours of powers of ten and of halves of the last digit kept.
TEST(NumText, TextAgreesWithTheRuleOnManyNumbers)
{
    std::mt19937_64 hasard(20261229);
    std::vector<double> valeurs;
    for (int k = 0; k < 40000; ++k) {
        // Raw bit patterns also bring in infinities, NaNs and denormals.
        valeurs.push_back(std::bit_cast<double>(hasard()));
        // The shift of 0 to 63 bits varies the size of the number; without it nearly all would be
        // huge. The shift is on a signed value, so negatives stay negative.
        const double entier = static_cast<double>(static_cast<int64_t>(hasard()) >> (hasard() % 64));
        valeurs.push_back(entier);
        const double decimal = static_cast<double>(static_cast<int64_t>(hasard() % 2000001) - 1000000);
        valeurs.push_back(decimal / std::pow(10.0, static_cast<int>(hasard() % 12)));
    }
    for (int p = -30; p <= 30; ++p) {
        const double dix = std::pow(10.0, p);
        // Half a unit of the fifteenth digit is 5e-15 just above a power of ten but 5e-16 just
        // below it, where the digits are ten times finer. The neighbours taken next fall on either
        // side of those ties.
        for (double x : {dix, 5 * dix, dix * (1 + 5e-15), dix * (1 - 5e-16), dix * (1 - 5e-15)}) {
            for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)}) {
                valeurs.push_back(y);
                valeurs.push_back(-y);
            }
        }
    }
    for (double v : valeurs) {
        // Stops at the first mismatch; hexfloat prints the exact double, which a decimal print
        // could blur.
        ASSERT_EQ(numtext::text(v), ecriturereference(v, 15)) << std::hexfloat << v;
        const auto f = static_cast<float>(v);
        // Widening a single to double is exact, so the reference rounds the very value that
        // textSingle was given.
        ASSERT_EQ(numtext::textSingle(f), ecriturereference(double(f), 7)) << std::hexfloat << v;
        char buf[32];
        // 32 bytes is the least the caller may offer. The string is built from the returned
        // length, so the check does not rely on a closing 0 byte.
        ASSERT_EQ(std::string(buf, numtext::text(v, buf)), numtext::text(v));
    }
}
