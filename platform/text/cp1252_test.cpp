#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteRoundTrips)
{
    std::string tous;
    for (int b = 0; b < 256; ++b)
        tous.push_back(static_cast<char>(b));
    const QString u = cp1252::toUnicode(tous);
    ASSERT_EQ(u.size(), 256);
    EXPECT_EQ(cp1252::fromUnicode(u), tous);
    EXPECT_EQ(cp1252::fromUtf8(cp1252::toUtf8(tous)), tous);
}

TEST(Cp1252, KnownCharacters)
{
    struct Cas {
        char16_t unicode;
        unsigned char octet;
    };
    const Cas cas[] = {
        {0x20AC, 0x80}, // €
        {0x0152, 0x8C}, // Œ
        {0x0178, 0x9F}, // Ÿ
        {0x2019, 0x92}, // ’
        {0x00E9, 0xE9}, // é
        {0x0081, 0x81}, // undefined byte kept as its control
    };
    for (const Cas& c : cas) {
        const QString u(QChar(c.unicode));
        EXPECT_EQ(cp1252::fromUnicode(u), std::string(1, static_cast<char>(c.octet))) << int(c.unicode);
        EXPECT_EQ(cp1252::toUnicode(std::string(1, static_cast<char>(c.octet))), u) << int(c.octet);
    }
}

TEST(Cp1252, MissingCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(cp1252::fromUnicode(QStringLiteral("a\u6F22b")), "a?b");              // CJK
    EXPECT_EQ(cp1252::fromUnicode(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y"); // one ? per character
    EXPECT_EQ(cp1252::fromUnicode(QStringLiteral("\u0080")), "?"); // a C1 control that 0x80 does not hold
    EXPECT_EQ(cp1252::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
    EXPECT_EQ(cp1252::toUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(Cp1252, HtmlTextKeepsMissingCharactersAsReferences)
{
    const struct {
        QString texte;
        std::string attendu;
    } cas[] = {
        {QString::fromUtf8("a \u2192 b"), "a &#8594; b"},
        {QString::fromUtf8("\u20ac \u00e9?"), "\x80 \xe9?"},
        {QString::fromUtf8("\U0001F600"), "&#128512;"},
        {QString::fromUtf8("\u0152uvre \u0100"), "\x8cuvre &#256;"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(cp1252::fromUnicodeHtml(c.texte), c.attendu) << c.attendu;
    // Every byte of the code page stays itself.
    std::string tous;
    for (int b = 0; b < 256; ++b)
        tous.push_back(static_cast<char>(b));
    EXPECT_EQ(cp1252::fromUnicodeHtml(cp1252::toUnicode(tous)), tous);
}

TEST(Cp1252, CaseFollowsTheCodePage)
{
    struct Cas {
        const char* bas;
        const char* haut;
    };
    const Cas cas[] = {
        {"abc", "ABC"},
        {"\xE9", "\xC9"},                 // é É
        {"\xE0\xE7\xEF", "\xC0\xC7\xCF"}, // à ç ï
        {"\xFF", "\x9F"},                 // ÿ Ÿ
        {"\x9C\x9A\x9E", "\x8C\x8A\x8E"}, // œ š ž
        {"1 -_", "1 -_"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(cp1252::upper(c.bas), c.haut);
        EXPECT_EQ(cp1252::lower(c.haut), c.bas);
    }
    // No case pair: ß, ÷/×, µ stay as they are.
    EXPECT_EQ(cp1252::upper("\xDF\xF7\xB5"), "\xDF\xF7\xB5");
    EXPECT_EQ(cp1252::lower("\xD7"), "\xD7");
    EXPECT_TRUE(cp1252::equalsNoCase("Donn\xE9"
                                     "es",
                                     "DONN\xC9"
                                     "ES"));
    EXPECT_FALSE(cp1252::equalsNoCase("abc", "abd"));
    EXPECT_FALSE(cp1252::equalsNoCase("abc", "ab"));
}

TEST(Cp1252, FindNoCaseKeepsFindsPlaces)
{
    struct Cas {
        std::string_view texte, cherche;
        std::size_t depart, attendu;
    };
    constexpr std::size_t npos = std::string_view::npos;
    const Cas cas[] = {
        {"Un \xE9t\xE9 chaud", "\xC9T\xC9", 0, 3}, // été / ÉTÉ
        {"\x9C"
         "uf \x8C"
         "UF",
         "\x8C"
         "uf",
         1, 4}, // œuf, from after the first
        {"abcabc", "CA", 0, 2},
        {"abc", "abcd", 0, npos},
        {"abc", "", 1, 1},
        {"abc", "", 4, npos},
        {"", "", 0, 0},
        {"abc", "c", 3, npos},
        {"\xDF", "SS", 0, npos}, // no case pair
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(cp1252::findNoCase(c.texte, c.cherche, c.depart), c.attendu)
            << c.texte << " / " << c.cherche;
        if (c.depart <= c.texte.size()) {
            EXPECT_EQ(cp1252::findNoCase(c.texte, c.cherche, c.depart),
                      cp1252::lower(c.texte).find(cp1252::lower(c.cherche), c.depart));
        }
    }
}

TEST(Cp1252, TrimTakesOnlySpaces)
{
    EXPECT_EQ(cp1252::trim("  a b  "), "a b");
    EXPECT_EQ(cp1252::trim("\ta\t"), "\ta\t");
    EXPECT_EQ(cp1252::trim("   "), "");
    EXPECT_EQ(cp1252::trimLeft("  a  "), "a  ");
    EXPECT_EQ(cp1252::trimRight("  a  "), "  a");
}

TEST(Cp1252, ReplaceAllLeavesWhatItPutsIn)
{
    struct Cas {
        const char *texte, *cherche, *par, *attendu;
    };
    for (const Cas& c :
         {Cas{"a!x!b!x!", "!x!", "1", "a1b1"}, Cas{"aa", "a", "aa", "aaaa"}, Cas{"!a!", "!a!", "!a!", "!a!"},
          Cas{"abc", "", "z", "abc"}, Cas{"abc", "d", "z", "abc"},
          Cas{"\r\nx\r\n", "\r\n", "\r\n!\t", "\r\n!\tx\r\n!\t"}, Cas{"aaaa", "aa", "a", "aa"},
          Cas{"xyz", "", "a", "xyz"}, Cas{"><><", "><", ">\r\n<", ">\r\n<>\r\n<"}})
        EXPECT_EQ(cp1252::replaceAll(c.texte, c.cherche, c.par), c.attendu) << c.texte << " " << c.cherche;
}
