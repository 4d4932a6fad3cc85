/*
 * Checks that packed data come back whole, through files and in memory, and that refused data
 * leave the output as it was. The inputs are built from seeded random bytes or counted lines, so a
 * failing case comes back the same on the next run. The tests on files take their paths from one
 * `DossierFrais` each; the others work on strings alone. The stream made in pieces is also read by
 * zlib's `uncompress`, so that a mistake shared by our packer and unpacker would still show.
 */
#include "platform/fs/packer.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <random>

#include <zlib.h>

namespace
{

// The same `graine` gives the same bytes everywhere, since the standard fixes the sequence of
// `mt19937`; each draw gives one byte, its lowest eight bits. Such bytes hardly pack at all, the
// opposite case to the long runs of one letter.
std::string hasard(std::size_t n, unsigned graine)
{
    std::mt19937 g(graine);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(g());
    return s;
}

// The folder is chosen once, when the object is made, so every name joined with `/` in a test
// lands in the same place.
struct DossierFrais {
    std::string win = chemins::versWindows(testenv::freshDir());
    std::string operator/(std::string_view nom) const { return chemins::joindre(win, nom); }
};

} // namespace

TEST(Packer, FilesRoundTrip)
{
    DossierFrais d;
    // Nothing, one byte, a long run, 1 MiB that does not pack, and 70000 such bytes followed by
    // 300000 zeros, so that one stream holds both kinds.
    const std::string contenus[] = {
        "", "x", std::string(100000, 'a'), hasard(1 << 20, 1), hasard(70000, 2) + std::string(300000, '\0'),
    };
    for (const std::string& c : contenus) {
        ASSERT_TRUE(fichiers::ecrire(d / "source", c));
        ASSERT_TRUE(packer::compresser(d / "source", d / "packe"));
        std::string packe;
        ASSERT_TRUE(fichiers::lire(d / "packe", packe));
        // Stops the test here if the two bytes read next are not there.
        ASSERT_GE(packe.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(packe[0]), 0x78);
        EXPECT_EQ(static_cast<unsigned char>(packe[1]), 0xDA);
        ASSERT_TRUE(packer::decompresser(d / "packe", d / "retour"));
        std::string retour;
        ASSERT_TRUE(fichiers::lire(d / "retour", retour));
        EXPECT_EQ(retour, c) << c.size();

        std::string octets, enClair;
        ASSERT_TRUE(packer::compresserOctets(c, octets));
        // Stricter than a round trip: the file way and the memory way must give the very same
        // bytes.
        EXPECT_EQ(octets, packe);
        ASSERT_TRUE(packer::decompresserOctets(octets, enClair));
        EXPECT_EQ(enClair, c);
    }
}

TEST(Packer, DamagedInputLeavesTheTarget)
{
    DossierFrais d;
    std::string bon;
    ASSERT_TRUE(packer::compresserOctets(hasard(200000, 3), bon));

    std::string tronque = bon.substr(0, bon.size() / 2);
    std::string fin = bon.substr(0, bon.size() - 1); // adler-32 cut short
    std::string retourne = bon;
    // One bit flipped in the middle. Random bytes are kept nearly as they are, so the stream most
    // likely still reads to its end and only the checksum tells.
    retourne[bon.size() / 2] ^= 0x10;
    // A whole, valid stream with one byte after it: refused too, since a packed file holds nothing
    // else.
    std::string queue = bon + "x";
    const std::string abimes[] = {tronque, fin, retourne, queue, "", "not packed"};
    for (const std::string& a : abimes) {
        // Written anew for each case, so that a target spoiled by one cannot fail the next.
        ASSERT_TRUE(fichiers::ecrire(d / "cible", "avant"));
        ASSERT_TRUE(fichiers::ecrire(d / "abime", a));
        EXPECT_FALSE(packer::decompresser(d / "abime", d / "cible")) << a.size();
        std::string cible;
        ASSERT_TRUE(fichiers::lire(d / "cible", cible));
        EXPECT_EQ(cible, "avant");
        std::string sortie = "avant";
        EXPECT_FALSE(packer::decompresserOctets(a, sortie));
        EXPECT_EQ(sortie, "avant");
    }
    // The target is still there from the last round; a source that does not exist must neither
    // succeed nor remove it.
    EXPECT_FALSE(packer::compresser(d / "absent", d / "cible"));
    EXPECT_FALSE(packer::decompresser(d / "absent", d / "cible"));
    EXPECT_TRUE(fichiers::existe(d / "cible"));
}

// Packed in pieces: one zlib stream with the head of the other packed files
// that zlib's own one-call unpacker and ours give back whole, the same bytes
// on every call.
TEST(Packer, PiecesMakeOneStreamThatAnyUnpackerReads)
{
    std::string texte;
    while (texte.size() < 400000)
        texte += "\tLOOP(A,3)\r\n\t\tV1=V1+" + std::to_string(texte.size() % 977) + "\r\n";
    // The sizes sit around the 256 KiB piece: 1 << 18 bytes fill exactly one, one more byte starts
    // a second, and the tripled text, a little over 1200000 bytes, takes five.
    const std::string contenus[] = {
        "",
        "x",
        std::string(1 << 16, 'a'),
        std::string((1 << 16) + 1, 'a'),
        std::string(1 << 18, 'b'),
        std::string((1 << 18) + 1, 'b'),
        texte,
        texte + texte + texte,
        hasard(200000, 3),
        texte.substr(0, 150000) + hasard(70000, 4) + texte.substr(0, 100000),
    };
    for (const std::string& c : contenus) {
        std::string paquet, encore;
        ASSERT_TRUE(packer::compresserOctetsEnPieces(c, paquet)) << c.size();
        ASSERT_GE(paquet.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(paquet[0]), 0x78);
        EXPECT_EQ(static_cast<unsigned char>(paquet[1]), 0xDA);
        // One byte more than expected: room for the empty case, and a stream giving a byte too
        // many shows up as a wrong length. `taille` goes in as the room and comes out as the bytes
        // written.
        std::string retour(c.size() + 1, '\0');
        uLongf taille = static_cast<uLongf>(retour.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(retour.data()), &taille,
                             reinterpret_cast<const Bytef*>(paquet.data()),
                             static_cast<uLong>(paquet.size())),
                  Z_OK)
            << c.size();
        retour.resize(taille);
        EXPECT_EQ(retour, c) << c.size();
        std::string lu;
        ASSERT_TRUE(packer::decompresserOctets(paquet, lu));
        EXPECT_EQ(lu, c);
        ASSERT_TRUE(packer::compresserOctetsEnPieces(c, encore));
        EXPECT_EQ(encore, paquet) << c.size();
    }
    // A cut stream is refused.
    std::string paquet, lu;
    ASSERT_TRUE(packer::compresserOctetsEnPieces(texte, paquet));
    EXPECT_FALSE(packer::decompresserOctets(std::string_view(paquet).substr(0, paquet.size() - 1), lu));
}

// A bound on what the bytes give: a text exactly as long unpacks whole, one
// byte longer is refused with the output untouched, whatever the room the
// unpacking takes on the way.
TEST(Packer, UnpackingStopsAtItsBound)
{
    struct Cas {
        std::size_t taille, limite;
        bool lu;
    };
    const Cas cas[] = {
        {0, 0, true},
        {1, 0, false},
        {1, 1, true},
        {100, 99, false},
        {100, 100, true},
        {(1 << 16), (1 << 16), true},
        {(1 << 16) + 1, (1 << 16), false},
        {300000, 299999, false},
        {300000, 300000, true},
        {300000, 300001, true},
        {1 << 20, 1 << 19, false},
    };
    // Twice: the second time the unpacking has room left from the largest
    // text, which must not let a smaller bound pass.
    for (int tour = 0; tour < 2; ++tour) {
        for (const Cas& c : cas) {
            std::string texte;
            while (texte.size() < c.taille)
                texte += "\tLOOP(A," + std::to_string(texte.size() % 89) + ")\r\n";
            // The loop stops at the end of a line, often past the size; the cut makes it exact, as
            // a bound tested to the byte needs.
            texte.resize(c.taille);
            std::string paquet;
            ASSERT_TRUE(packer::compresserOctets(texte, paquet));
            std::string sortie = "avant";
            EXPECT_EQ(packer::decompresserOctets(paquet, sortie, c.limite), c.lu)
                << tour << ": " << c.taille << " " << c.limite;
            // On success the text replaces "avant" rather than following it.
            EXPECT_EQ(sortie, c.lu ? texte : "avant") << tour << ": " << c.taille << " " << c.limite;
        }
    }
    // Random bytes, which pack to more than they are, come back whole too.
    const std::string brut = hasard(200000, 5);
    std::string paquet, sortie;
    ASSERT_TRUE(packer::compresserOctets(brut, paquet));
    // No bound given: the default is the largest `size_t`, so only the data decide.
    ASSERT_TRUE(packer::decompresserOctets(paquet, sortie));
    EXPECT_EQ(sortie, brut);
}
