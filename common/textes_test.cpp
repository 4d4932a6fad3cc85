// nompropre, decodeutf8 and the document cipher.
#include "common/decodeutf8.h"
#include "common/dsencrypt.h"
#include "common/nompropre.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

TEST(CommonNompropre, TrimsAndCapitalisesTheFirstCharacter)
{
    struct Cas {
        const char* entree;
        const char* attendu;
    };
    const Cas cas[] = {
        {"fermer", "Fermer"},
        {"  mise a jours  ", "Mise a jours"},
        {"\xE9\x64iteur", "\xC9\x64iteur"}, // é -> É through the Windows-1252 table
        {"dEJA Majuscule", "DEJA Majuscule"},
        {"", ""},
        {"    ", ""},
        {"1er", "1er"},
        {"\tonglet", "\tonglet"}, // only blanks are trimmed
    };
    // The input is printed on failure, as the cases share one line. "dEJA Majuscule" shows that
    // only the first character is changed, the others keeping their case.
    for (const Cas& c : cas)
        EXPECT_EQ(Module1::nompropre(c.entree), c.attendu) << c.entree;
}

TEST(CommonDecodeutf8, DecodesByTheByteRules)
{
    struct Cas {
        std::string entree;
        std::string attendu;
    };
    // Worked through: C3 A9 gives 3 * 64 + 41 = 233, E9; E2 82 AC gives 2 * 4096 + 2 * 64 + 44 =
    // 8364, the euro, which is 80 in Windows-1252. A byte that fits no rule keeps its low seven
    // bits: A9 becomes 29, the closing bracket.
    const Cas cas[] = {
        {"caf\xC3\xA9", "caf\xE9"},                           // 2 bytes: é
        {"l\xE2\x80\x99\xC3\xA9t\xC3\xA9", "l\x92\xE9t\xE9"}, // 3 bytes: right quote
        {"\xE2\x82\xAC", "\x80"},                             // 3 bytes: euro
        {"x\xF0\x9F\x98\x80y", "x?y"},                        // 4 bytes, outside Windows-1252
        {"voil\xC3 ", "voila "},                              // "Ã " -> "a "
        {"x \xC3 y", "x a y"},                                // " Ã " -> " a "
        {"fin\xC3", "finC"},                                  // truncated: low seven bits
        {"\xE2\x82", "?"},        // 3-byte lead cut short: 2-byte rule gives U+0882
        {"\xA9", ")"},            // lone continuation byte
        {"a\r\nb", "a\r\n\r\nb"}, // CR LF doubled
        {"a\nb\rc", "a\nb\rc"},   // lone LF, CR untouched
        {"oui?\" non", "ouinon"}, // ?" + blank removed
        {"oui?\"non ?", "oui?\"non ?"},
        {"", ""},
        {"plain ASCII 123", "plain ASCII 123"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Module1::decodeutf8(c.entree), c.attendu) << c.entree;
}

// The two 0x80 bytes add nothing, so the code is the wrapped lead alone, 86016 - 65536 = 20480.
// The "z" kept after it shows that exactly three bytes were taken.
TEST(CommonDecodeutf8, ThreeByteCodesWrapAt65536)
{
    // 0xF5 followed by only two continuation bytes takes the three-byte rule:
    // (0xF5 - 224) * 4096 = 86016 wraps to 20480 (U+5000, not in Windows-1252).
    EXPECT_EQ(Module1::decodeutf8("\xF5\x80\x80z"), "?z");
}

class CommonDsEncrypt : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with a cipher that has
    // been given no key.
    dsEncrypt chiffreur;
};

TEST_F(CommonDsEncrypt, AlphabetIsFrozenAndFitsATextLine)
{
    const std::string_view a = dsEncrypt::alphabet();
    ASSERT_EQ(a.size(), 76u);
    // A set drops repeats, so the same size means 76 different characters. One present twice would
    // have two places, and decrypting could not tell them apart.
    EXPECT_EQ(std::set<char>(a.begin(), a.end()).size(), 76u);
    for (char interdit : {',', '"', '\r', '\n'})
        EXPECT_EQ(a.find(interdit), std::string_view::npos);
    EXPECT_EQ(a.front(), 'A');
}

// Encrypt is its own inverse, so there is no separate decrypting call. This holds for texts made
// of alphabet characters only, as the first one, the whole alphabet, checks for each place.
TEST_F(CommonDsEncrypt, TwiceWithTheSameKeyGivesTheTextBack)
{
    const std::string tout(dsEncrypt::alphabet());
    for (const char* cle : {"KUPLEM", "DISTAV", "TULMENDROK", "a", "\xE9t\xE9 9"}) {
        chiffreur.KeyString(cle);
        for (const std::string& texte :
             {tout, std::string("MOTDEPASSE"), std::string("Bonjour \xE0 tous.")}) {
            const std::string chiffre = chiffreur.Encrypt(texte);
            EXPECT_EQ(chiffre.size(), texte.size());
            EXPECT_NE(chiffre, texte) << cle;
            EXPECT_EQ(chiffreur.Encrypt(chiffre), texte) << cle;
        }
    }
}

TEST_F(CommonDsEncrypt, KnownValuesStayStable)
{
    // Stored files depend on these exact results.
    chiffreur.KeyString("KUPLEM");
    // Counting from A = 0, the second letter gives U - E = 20 - 4 = 16, Q, and the fifth E - E =
    // 0, A. The literal is cut before that A because \xE2A would be read as a single escape.
    EXPECT_EQ(chiffreur.Encrypt("SECRET"), "\xEA"
                                           "QN\xE2"
                                           "A\xE0");
    EXPECT_EQ(chiffreur.Encrypt("A"), "K");
}

TEST_F(CommonDsEncrypt, OutsideCharactersBecomeTheFirstOfTheAlphabet)
{
    chiffreur.KeyString("K");
    // The result does not depend on the key: a real "A" under the key K would give "K", not "A".
    // Such characters are therefore lost and do not come back on decrypting.
    EXPECT_EQ(chiffreur.Encrypt(",\"\r\n\x01\xFF"), "AAAAAA");
    // With a key of one letter, every place uses the same letter, so "b" in third place can be
    // compared with "b" alone.
    const std::string r = chiffreur.Encrypt("a,b");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], chiffreur.Encrypt("a")[0]);
    EXPECT_EQ(r[1], 'A');
    EXPECT_EQ(r[2], chiffreur.Encrypt("b")[0]);
}

TEST_F(CommonDsEncrypt, EmptyKeyGivesEmptyResult)
{
    // No key has been set yet; the second half of the test sets an empty one, which must act the
    // same.
    EXPECT_EQ(chiffreur.Encrypt("texte"), "");
    chiffreur.KeyString("");
    EXPECT_EQ(chiffreur.Encrypt("texte"), "");
}

TEST_F(CommonDsEncrypt, KeyRestartsAtEveryCall)
{
    chiffreur.KeyString("ABC");
    const std::string entier = chiffreur.Encrypt("XYZXYZ");
    // Asked twice: if the place in the key carried over from the call before, the second "XY"
    // would start at "C" and differ.
    EXPECT_EQ(chiffreur.Encrypt("XY"), entier.substr(0, 2));
    EXPECT_EQ(chiffreur.Encrypt("XY"), entier.substr(0, 2));
    // Six characters under a key of three: the fourth meets "A" again, so both halves are equal.
    EXPECT_EQ(entier.substr(0, 3), entier.substr(3, 3));
}

} // namespace
