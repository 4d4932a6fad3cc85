#include "platform/text/ordre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

TEST(Cp1252, NaturalOrderCountsDigitRunsByValue)
{
    const struct {
        const char* a;
        const char* b;
        int signe;
    } cas[] = {
        {"Projet2", "Projet10", -1},
        {"Projet10", "Projet11", -1},
        {"projet2", "PROJET10", -1}, // case does not count
        {"Projet10", "Projet10", 0},
        {"a9b", "a10a", -1},
        {"a10b", "a10a", 1},
        {"Projet", "Projet1", -1},  // a name before the longer ones it begins
        {"Projet02", "Projet2", 1}, // one value: fewer leading zeros first
        {"Projet007", "Projet8", -1},
        {"12345678901234567890", "9", 1}, // runs longer than any integer
        {"\xE9t\xE9"
         "2",
         "\xC9T\xC9"
         "10",
         -1},                 // accented letters through the table
        {"Jeu_1", "JeuA", 1}, // "_" after the letters, as folder listings have it
        {"", "", 0},
        {"", "a", -1},
    };
    for (const auto& c : cas) {
        const int r = cp1252::compareNatural(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.signe) << c.a << " / " << c.b;
        const int inverse = cp1252::compareNatural(c.b, c.a);
        EXPECT_EQ((inverse > 0) - (inverse < 0), -c.signe) << c.b << " / " << c.a;
    }
}

// Sorted lists compare letters in lower case: "[" and "_" before them.
TEST(Cp1252, NaturalOrderInLowerCaseForSortedLists)
{
    EXPECT_LT(cp1252::compareNatural("Nimbus Sans [UKWN]", "Nimbus Sans Narrow", true), 0);
    EXPECT_GT(cp1252::compareNatural("Nimbus Sans [UKWN]", "Nimbus Sans Narrow"), 0);
    EXPECT_LT(cp1252::compareNatural("Jeu_1", "JeuA", true), 0);
    EXPECT_LT(cp1252::compareNatural("projet2", "Projet10", true), 0);
}

// The key made once orders names as the comparison of the names does:
// digit runs of every length and zero padding, a run against a letter on
// either side of the digits' codes, names that begin others, bytes 0 and 1,
// more runs than the key keeps at hand, both cases.
TEST(Cp1252, NaturalKeyOrdersAsTheComparison)
{
    std::vector<std::string> noms = {"",
                                     "a",
                                     "A",
                                     "a1",
                                     "a01",
                                     "a001b",
                                     "a1b",
                                     "a10",
                                     "a9",
                                     "a09",
                                     "a0",
                                     "a00",
                                     "a/",
                                     "a:",
                                     "a 1",
                                     "a1 ",
                                     "1",
                                     "01",
                                     "0",
                                     "000",
                                     "10",
                                     "12345678901234567890",
                                     "99999999999999999999",
                                     "123456789012345678901",
                                     "Jeu_1",
                                     "JeuA",
                                     "Jeu[1",
                                     "\xE9t\xE9"
                                     "2",
                                     "\xC9T\xC9"
                                     "10",
                                     "x1y02z3",
                                     "x1y2z03",
                                     "x01y2z3",
                                     "\xFF",
                                     "\x9F",
                                     std::string("a\0", 2),
                                     std::string("a\0b", 3),
                                     std::string("a\x01", 2),
                                     std::string("a\x02", 2),
                                     std::string("\0", 1),
                                     "1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18",
                                     "1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-018",
                                     "1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-0018"};
    // Names longer than a key made on the stack holds: a run of one digit
    // after each letter (the longest key a name can have) and long runs of
    // letters, alike but for a zero or a letter far in.
    std::string uns;
    for (int k = 0; k < 200; ++k)
        uns += "1a";
    for (const std::string& s :
         {uns, uns + "1", "0" + uns, uns.substr(0, 300) + "01" + uns.substr(300), std::string(300, 'z'),
          std::string(300, 'z') + "a", std::string(299, 'z') + "A"})
        noms.push_back(s);
    // And names drawn from a few letters that meet in every way.
    std::mt19937 alea(11);
    const char lettres[] = {'0', '0', '1', '9', '2',    'a',    'B',  '_',
                            '[', '/', ':', ' ', '\xE9', '\xC9', '\0', '\x01'};
    for (int n = 0; n < 400; ++n) {
        std::string s;
        for (int k = int(alea() % 7); k > 0; --k)
            s += lettres[alea() % sizeof lettres];
        noms.push_back(s);
    }
    for (const bool minuscules : {false, true}) {
        std::vector<std::string> cles;
        for (const std::string& s : noms) {
            // Each key as it is added after others.
            std::string cle = "avant";
            cp1252::ajouterCleNaturelle(cle, s, minuscules);
            cles.push_back(cle.substr(5));
        }
        for (std::size_t i = 0; i < noms.size(); ++i)
            for (std::size_t j = 0; j < noms.size(); ++j) {
                const int attendu = cp1252::compareNatural(noms[i], noms[j], minuscules);
                const int obtenu = cles[i].compare(cles[j]);
                ASSERT_EQ((obtenu > 0) - (obtenu < 0), (attendu > 0) - (attendu < 0))
                    << "\"" << noms[i] << "\" / \"" << noms[j] << "\" minuscules " << minuscules;
            }
    }
}

// The sort puts entries where the comparison puts their names, ties as the
// names' bytes are, and keeps the order of entries with one name: names that
// differ early, at the edges of the first sixteen bytes of their keys and
// far past them, or only in case, zeros or bytes 0.
TEST(Cp1252, NaturalSortFollowsTheComparison)
{
    struct Entree {
        std::string nom;
        int rang;
    };
    std::vector<std::string> noms = {"",
                                     "a",
                                     "A",
                                     "a",
                                     "1",
                                     "01",
                                     "abcdefg",
                                     "abcdefgh",
                                     "abcdefgi",
                                     "ABCDEFGH",
                                     "abcdefghijklmno",
                                     "abcdefghijklmnop",
                                     "abcdefghijklmnoq",
                                     "abcdefghijklmnopq",
                                     "abcdefghijklmnopr",
                                     "abcdefghijklmnopqrstuvwxyz1",
                                     "abcdefghijklmnopqrstuvwxyz01",
                                     "abcdefghijklmnopqrstuvwxyz2",
                                     "abcdefghijklmnopqrstuvwxyz10",
                                     "Artiste0010 - pluie0010.mp3",
                                     "artiste0010 - pluie0010.mp3",
                                     "Artiste0010 - pluie010.mp3",
                                     "Artiste0010 - pluie0009.mp3",
                                     "Artiste0036 - soleil0036.mp3",
                                     "n000.txt",
                                     "n001.txt",
                                     "n010.txt",
                                     "n1.txt",
                                     std::string("abcdefg\0", 8),
                                     std::string("abcdefg\0\0", 9),
                                     std::string("abcdefghijklmno\0", 16),
                                     std::string("\0", 1),
                                     "\xE9t\xE9",
                                     "\xC9T\xC9",
                                     "\xFF",
                                     "\x9F"};
    std::mt19937 alea(7);
    const char lettres[] = {'0', '1', '9', 'a', 'A', '_', ' ', '\xE9', '\xC9', '\0', '\x01'};
    for (int n = 0; n < 300; ++n) {
        std::string s = n % 2 ? "abcdefghijklm" : "";
        for (int k = int(alea() % 9); k > 0; --k)
            s += lettres[alea() % sizeof lettres];
        noms.push_back(s);
    }
    // Names alike in their first sixteen key bytes and on: a long common
    // start, long digit runs, runs of zeros only.
    const char* debuts[] = {"IMG_20240101_", "0000", "12345678901234567890", "a0b0c0",
                            "x\x01\x01\x01\x01\x01\x01"};
    const char chiffres[] = {'0', '1', '9', 'a', 'A', '\0', '.'};
    for (int n = 0; n < 300; ++n) {
        std::string s = debuts[n % std::size(debuts)];
        for (int k = int(alea() % 6); k > 0; --k)
            s += chiffres[alea() % sizeof chiffres];
        noms.push_back(s);
    }
    std::vector<Entree> v;
    for (const std::string& s : noms)
        v.push_back({s, int(v.size())});
    std::vector<Entree> attendu = v;
    std::stable_sort(attendu.begin(), attendu.end(), [](const Entree& a, const Entree& b) {
        const int c = cp1252::compareNatural(a.nom, b.nom);
        return c != 0 ? c < 0 : a.nom < b.nom;
    });
    cp1252::trierNaturel(v, [](const Entree& e) -> const std::string& { return e.nom; });
    ASSERT_EQ(v.size(), attendu.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].nom, attendu[i].nom) << i;
        EXPECT_EQ(v[i].rang, attendu[i].rang) << i << " " << v[i].nom;
    }
}
