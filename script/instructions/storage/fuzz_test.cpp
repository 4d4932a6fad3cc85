// Damaged files, made from good ones with a fixed seed (cut short, bits
// flipped, huge, negative or non-numeric lines, lone CRs, lines lost or
// doubled), load to a valid store or are refused with the store unchanged,
// and never make the reader hold more than the file could describe.
#include "script/instructions/storage/essaisstockage.h"
#include "script/instructions/storage/fichiercasiers.h"
#include "script/instructions/storage/fichiermic.h"
#include "script/instructions/storage/fichierpile.h"

#include <random>

namespace
{

using namespace essaisstockage;
using namespace Vexo;

// Splits at CR LF only, so a lone CR or LF stays inside its line. A last piece without line end is
// kept, and a final CR LF adds no empty line: "a\r\nb" gives a and b, "a\r\n" gives a alone.
std::vector<std::string> lignes(const std::string& s)
{
    std::vector<std::string> l;
    std::size_t d = 0, p;
    while ((p = s.find("\r\n", d)) != std::string::npos) {
        l.push_back(s.substr(d, p - d));
        d = p + 2;
    }
    if (d < s.size())
        l.push_back(s.substr(d));
    return l;
}

// Ends every line with CR LF, the last one too, even where the split text had none there.
std::string joindre(const std::vector<std::string>& l)
{
    std::string s;
    for (const auto& x : l)
        s += x + "\r\n";
    return s;
}

// Makes one damaged copy of `bon`, leaving `bon` itself alone. The copy can still equal the
// original, for instance when the same bit is flipped twice, so callers have to allow for an
// accepted file.
std::string abimer(const std::string& bon, std::mt19937& g)
{
    // A draw from 0 to n - 1. For n = 0 the upper bound n - 1 would wrap round to the largest
    // size_t, hence the separate answer.
    auto au = [&](std::size_t n) {
        return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(g);
    };
    std::string s = bon;
    // Three of the seven draws lead to the replaced line, which makes bad counts and lengths the
    // most frequent damage.
    switch (au(7)) {
    case 0:
        return s.substr(0, au(s.size()));
    case 1:
        for (std::size_t k = 0, n = 1 + au(3); k < n && !s.empty(); ++k)
            s[au(s.size())] ^= static_cast<char>(1 << au(8));
        return s;
    case 2:
    case 3:
    case 4: {
        static const char* valeurs[] = {" 2000000000 ",     " -1 ", "-7",   "x", "",
                                        " 99999999999999 ", "1E9",  " 3,5 "};
        auto l = lignes(s);
        // The line hit may be a count, a length, a value or part of a text, so some of these
        // replacements leave a file that still loads.
        if (!l.empty())
            l[au(l.size())] = valeurs[au(8)];
        return joindre(l);
    }
    case 5:
        if (!s.empty())
            s.insert(au(s.size()), "\r");
        return s;
    default: {
        auto l = lignes(s);
        if (l.empty())
            return s;
        std::size_t i = au(l.size());
        if (au(2) == 0)
            l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
        else
            l.insert(l.begin() + static_cast<std::ptrdiff_t>(i), l[i]);
        return joindre(l);
    }
    }
}

// Table 1 has a text with a line break in it, so damage by lines can also fall in the middle of a
// text. Table 2 has no lists at all.
std::vector<TableDonnees> magasinexemple()
{
    std::vector<TableDonnees> m(4);
    m[1].textes[0] = {"", "un", "", "deux\r\nlignes", "a,b"};
    m[1].nombres[1] = {0, 2.5, -1e20, 3};
    m[3].textes[2] = {"", "z"};
    m[3].nombres[2] = {0, 0.125};
    return m;
}

// The size of a store as the file must pay for it. The entries themselves are counted too, so a
// huge number of empty tables does not go unnoticed.
int64_t elements(const std::vector<TableDonnees>& m)
{
    int64_t n = static_cast<int64_t>(m.size());
    for (const auto& t : m)
        for (int k = 0; k < 6; ++k)
            n += t.borne(k);
    return n;
}

// A list is either absent or has slot 0 and at least one element; size 1 would be slot 0 with
// nothing behind it.
bool listevalide(std::size_t n)
{
    return n == 0 || n >= 2;
}

TEST(Fuzz, MicFiles)
{
    std::mt19937 g(20240517);
    const auto m = magasinexemple();
    // One good file for each of the four kinds, 0 to 3, taken in turn by i % 4.
    const std::string bons[] = {mic::formertables(m), mic::formertable(m[1], 1), mic::formerliste(m[1], 0),
                                mic::formerliste(m[1], 4)};
    int acceptes = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string f = abimer(bons[i % 4], g);
        mic::Contenu c;
        // 99 is no valid kind, so finding it again after a refusal shows that the reader left its
        // output alone.
        c.genre = 99;
        if (!mic::lire(f, c)) {
            EXPECT_EQ(c.genre, 99);
            continue;
        }
        ++acceptes;
        ASSERT_GE(c.genre, 0);
        ASSERT_LE(c.genre, 3);
        // A table or an element takes at least one byte of the file; the 1 added is for entry 0,
        // which the file does not hold.
        ASSERT_LE(elements(c.tables), static_cast<int64_t>(f.size()) + 1) << f;
        ASSERT_TRUE(listevalide(c.textes.size()) && listevalide(c.nombres.size()));
        ASSERT_LE(c.textes.size() + c.nombres.size(), f.size() + 1);
        for (const auto& t : c.tables)
            for (int k = 0; k < 3; ++k)
                ASSERT_TRUE(listevalide(t.textes[static_cast<std::size_t>(k)].size()) &&
                            listevalide(t.nombres[static_cast<std::size_t>(k)].size()));
    }
    // The loop alone would also pass with a reader that refuses everything; these two checks
    // demand that some files load and some are refused.
    EXPECT_GT(acceptes, 0);
    EXPECT_LT(acceptes, 3000);
}

TEST(Fuzz, StackFiles)
{
    std::mt19937 g(7);
    Pile p;
    // Capacity 5 means six slots, 0 to 5, in both lists. Among the values are a number in exponent
    // form and a text "-", which the file cannot tell from an empty one.
    p.nombres = {0, 1.5, -2, 1e300, 0, 0};
    p.textes = {"", "a", "b c", "-", "", ""};
    p.nbnombres = 3;
    p.nbtextes = 4;
    const std::string bon = fichierpile::former(p, 5);
    for (int i = 0; i < 3000; ++i) {
        const std::string f = abimer(bon, g);
        Pile lue;
        // Marks outside what a load could give at capacity 5 or more modestly damaged counts are
        // not needed here: 77 and -1 only have to survive a refusal.
        lue.nbnombres = 77;
        int16_t capacite = -1;
        if (!fichierpile::lire(f, lue, capacite)) {
            EXPECT_EQ(lue.nbnombres, 77);
            EXPECT_EQ(capacite, -1);
            continue;
        }
        ASSERT_GE(capacite, 1);
        // The reader wants two bytes left per slot before it sizes its lists, so a capacity beyond
        // the file's length cannot get through.
        ASSERT_LE(static_cast<std::size_t>(capacite), f.size());
        ASSERT_EQ(lue.nombres.size(), static_cast<std::size_t>(capacite) + 1);
        ASSERT_EQ(lue.textes.size(), static_cast<std::size_t>(capacite) + 1);
        ASSERT_TRUE(lue.nbnombres >= 0 && lue.nbnombres <= capacite);
        ASSERT_TRUE(lue.nbtextes >= 0 && lue.nbtextes <= capacite);
    }
}

TEST(Fuzz, SlotFiles)
{
    std::mt19937 g(99);
    const std::string bon = casiers::former({"a", "", "b|c", "d", ""});
    for (int i = 0; i < 3000; ++i) {
        const std::string f = abimer(bon, g);
        // A one-entry list with a known text, which a refused read must hand back untouched.
        std::vector<std::string> c = {"sentinelle"};
        if (!casiers::lire(f, c)) {
            EXPECT_EQ(c, std::vector<std::string>{"sentinelle"});
            continue;
        }
        ASSERT_GE(c.size(), 1u);
        ASSERT_LE(c.size() - 1, f.size());
        // The list ends with an empty entry behind the slots, as in the good file; the bound above
        // therefore leaves one entry out of the count.
        ASSERT_TRUE(c.back().empty());
    }
}

// Through the instructions: a refused load leaves every store as it was.
TEST_F(Fixture, DamagedLoadsLeaveTheStoresUnchanged)
{
    std::mt19937 g(31337);
    const auto m = magasinexemple();
    const std::string bonmic = mic::formertables(m);
    Pile p;
    p.nombres = {0, 4, 5, 0};
    p.textes = {"", "x", "", ""};
    p.nbnombres = 2;
    p.nbtextes = 1;
    const std::string bonpile = fichierpile::former(p, 3);
    const std::string boncasiers = casiers::former({"a", "b", ""});
    // Compiled once, with fixed file names: the turns below only replace the files and run the
    // same four statements again.
    ASSERT_EQ(essais::compiler({"DATATABLES(M, 1, 0, TEMP:\\f.mic, r)\nSTACK(W, 1, 1, TEMP:\\p.txt, s)\n"
                                "VARTABLE(U, 0, TEMP:\\c.txt, t)\nMEMORY(J, 6, 0, TEMP:\\z.bin)\n"}),
              0);
    for (int i = 0; i < 300; ++i) {
        // The stores are set anew in each turn, since a load accepted in the turn before may have
        // changed them.
        tablesdonnees = magasinexemple();
        piles = {};
        capacitepiles = 0;
        casiersvar = {"garde", ""};
        const std::string fm = abimer(bonmic, g), fp = abimer(bonpile, g), fc = abimer(boncasiers, g);
        // The length 7 is given because the bytes include a zero, at which a plain C string would
        // end.
        const std::string fz = abimer(std::string("\x01\x02\x03\r\n\x00\xFF", 7), g);
        testenv::writeFile(chemins::versLocal(chemin("f.mic")), QByteArray::fromStdString(fm));
        testenv::writeFile(chemins::versLocal(chemin("p.txt")), QByteArray::fromStdString(fp));
        testenv::writeFile(chemins::versLocal(chemin("c.txt")), QByteArray::fromStdString(fc));
        testenv::writeFile(chemins::versLocal(chemin("z.bin")), QByteArray::fromStdString(fz));
        executer(10, 1);
        // Damaged data must show in the results r, s and t, not stop the program.
        ASSERT_EQ(etatexec, 0);
        if (essais::nombre("r") == 0) {
            ASSERT_EQ(tablesdonnees.size(), m.size());
            EXPECT_EQ(tablesdonnees[1].textes, m[1].textes);
        }
        if (essais::nombre("s") == 0) {
            EXPECT_EQ(capacitepiles, 0);
        } else {
            // An accepted stack file may have raised the capacity, and the lists must have grown
            // with it to slots 0 to capacitepiles.
            EXPECT_EQ(piles[1].nombres.size(), static_cast<std::size_t>(capacitepiles) + 1);
        }
        if (essais::nombre("t") == 0) {
            EXPECT_EQ(casiersvar, (std::vector<std::string>{"garde", ""}));
        }
        // A memory file has no format to violate, so whatever the damage, the area takes exactly
        // the file's length, down to 0 bytes.
        EXPECT_EQ(zonesmemoire[6].octets.size(), fz.size());
    }
}

} // namespace
