// The string operations that write or read numbers in hexadecimal or as
// bytes, at their edges: W (the text's number in hexadecimal), O (the first
// characters read as a hexadecimal number) and P (a number's bytes written
// as characters), for zero, the largest and smallest 32-bit numbers and
// beyond, negative and fractional numbers, NaN, empty texts, texts shorter
// than the count.
#include <gtest/gtest.h>

#include <cstdio>

#include "script/interpreter/essais.h"

namespace
{

std::string montrer(const std::string& t)
{
    std::string s;
    for (unsigned char c : t) {
        char b[8];
        std::snprintf(b, sizeof b, "\\x%02X", c);
        s += b;
    }
    return s;
}

struct CasHexadecimal {
    const char* source;
    std::string attendu;
};

// W on the text of s$ (the text left as it is when it holds no 32-bit
// number).
TEST(Hexadecimal, TexteEnHexadecimal)
{
    const CasHexadecimal cas[] = {
        {"0", "0"},
        {"", "0"},
        {"255", "FF"},
        {"15", "F"},
        {"16", "10"},
        {"-1", "FFFFFFFF"},
        {"  -1 ", "FFFFFFFF"},
        {"2147483647", "7FFFFFFF"},
        {"2147483648", "2147483648"},
        {"-2147483648", "80000000"},
        {"-2147483649", "-2147483649"},
        {"4294967295", "4294967295"},
        {"12.5", "C"},
        {"13.5", "E"},
        {"12.9", "D"},
        {"-12.5", "FFFFFFF4"},
        {"0.5", "0"},
        {"-0.5", "0"},
        {"1.5", "2"},
        {"abc", "0"},
        {"&HFF", "FF"},
        {"&H80000000", "80000000"},
        {"1e10", "1e10"},
        {"1E400", "0"},
        {"\xE9t\xE9", "0"},
        {"7 et 8", "7"},
    };
    for (const auto& [texte, attendu] : cas) {
        const std::string source = std::string("s$(X,") + texte + ")\ns$(W)\n";
        ASSERT_EQ(essais::lancer({source}), 0) << texte;
        EXPECT_EQ(essais::texte("s$"), attendu) << texte;
    }
}

// P: the bytes of the number, from the first that is not 0; a single 0
// byte for 0 and for what is no 32-bit number.
TEST(Hexadecimal, OctetsDUnNombre)
{
    const CasHexadecimal cas[] = {
        {"0", std::string("\0", 1)},
        {"-0", std::string("\0", 1)},
        {"0 / 0", std::string("\0", 1)},
        {"1 / 0", std::string("\0", 1)},
        {"-1 / 0", std::string("\0", 1)},
        {"0.9", std::string("\0", 1)},
        {"-0.9", std::string("\0", 1)},
        {"1", std::string("\x01", 1)},
        {"1.9", std::string("\x01", 1)},
        {"255", std::string("\xFF", 1)},
        {"256", std::string("\x01\x00", 2)},
        {"65535", std::string("\xFF\xFF", 2)},
        {"65536", std::string("\x01\x00\x00", 3)},
        {"16777215", std::string("\xFF\xFF\xFF", 3)},
        {"16777216", std::string("\x01\x00\x00\x00", 4)},
        {"2147483647", std::string("\x7F\xFF\xFF\xFF", 4)},
        {"2147483648", std::string("\0", 1)},
        {"-1", std::string("\xFF\xFF\xFF\xFF", 4)},
        {"-1.9", std::string("\xFF\xFF\xFF\xFF", 4)},
        {"-256", std::string("\xFF\xFF\xFF\x00", 4)},
        {"-2147483648", std::string("\x80\x00\x00\x00", 4)},
        {"-2147483649", std::string("\0", 1)},
        {"4294967295", std::string("\0", 1)},
    };
    for (const auto& [nombre, attendu] : cas) {
        const std::string source = std::string("s$(X,avant)\ns$(P, ") + nombre + ")\n";
        ASSERT_EQ(essais::lancer({source}), 0) << nombre;
        EXPECT_EQ(montrer(essais::texte("s$")), montrer(attendu)) << nombre;
    }
}

// O: the first n characters (n truncated into 1 .. 4; the last character
// repeated past the end of a shorter text) read as a number of 1, 2, 3 or 4
// bytes, those of 1 and 2 bytes and of 4 with their sign.
TEST(Hexadecimal, NombreDesOctets)
{
    const struct {
        const char* avant; // statements that make s$
        const char* n;
        double attendu;
    } cas[] = {
        {"s$(X)\n", "1", 0},
        {"s$(X)\n", "4", 0},
        {"s$(X,A)\n", "0", 65},
        {"s$(X,A)\n", "1", 65},
        {"s$(X,A)\n", "2", 16705},
        {"s$(X,A)\n", "3", 4276545},
        {"s$(X,A)\n", "4", 1094795585},
        {"s$(X,A)\n", "5", 1094795585},
        {"s$(X,A)\n", "1.9", 65},
        {"s$(X,A)\n", "-1", 65},
        {"s$(X,A)\n", "0 / 0", 65},
        {"s$(X,\xFF)\n", "1", 255},
        {"s$(X,\xFF)\n", "2", -1},
        {"s$(X,\xFF)\n", "3", 16777215},
        {"s$(X,\xFF)\n", "4", -1},
        {"s$(X,\xE9t\xE9)\n", "1", 233},
        {"s$(X,\xE9t\xE9)\n", "2", -5772},
        {"s$(X,\xE9t\xE9)\n", "3", 15299817},
        {"s$(X,\xE9t\xE9)\n", "4", -378213911},
        {"s$(P, -2147483648)\n", "2", -32768},
        {"s$(P, -2147483648)\n", "3", 8388608},
        {"s$(P, -2147483648)\n", "4", -2147483648},
        {"s$(P, 2147483647)\n", "4", 2147483647},
        {"s$(P, 32768)\n", "1", 128},
        {"s$(P, 32768)\n", "2", -32768},
        {"s$(P, 256)\n", "2", 256},
        {"s$(P, 256)\n", "4", 16777216},
        {"s$(P, 0)\n", "4", 0},
        {"s$(X,ABCDEFGH)\n", "4", 1094861636},
    };
    for (const auto& [avant, n, attendu] : cas) {
        const std::string source = std::string(avant) + "v = 7\ns$(O, " + n + ", v)\n";
        ASSERT_EQ(essais::lancer({source}), 0) << avant << " " << n;
        EXPECT_EQ(essais::nombre("v"), attendu) << montrer(avant) << " " << n;
    }
}

} // namespace
