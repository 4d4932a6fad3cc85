// ENCRYPT: enciphered files come back whole with the right key and password,
// and nothing is lost or touched otherwise.
#include "script/instructions/encrypt.h"

#include <random>

#include "script/instructions/essaisfichiers.h"

namespace
{

// Gives each test a source file in the temporary folder and a known user name, from which
// ENCRYPT(C, 1) makes the key.
class Chiffre : public essaisfichiers::Fixture
{
protected:
    std::string original;
    void SetUp() override
    {
        Fixture::SetUp();
        // 131 is odd, so the bytes run through all 256 values before repeating; the source
        // therefore holds zeros, line breaks and bytes above 127.
        for (int i = 0; i < 3000; ++i)
            original += static_cast<char>((i * 131) % 256);
        fichiers::ecrire(temp("source.bin"), original);
        Module1::nomutilisateur = "ana";
    }
    // Runs the script, which must end with status 0, and answers what it left in its variable r; a
    // refusal by ENCRYPT is thus a result of 0, not a script error.
    double r(const std::string& source)
    {
        EXPECT_EQ(lancer(source), 0) << source;
        return essais::nombre("r");
    }
};

TEST_F(Chiffre, AllerRetour)
{
    // Spaces, capitals and the accent vanish in normalising, so this password and the "motdepasse"
    // used to decipher are both MOTDEPASSE.
    EXPECT_EQ(r("ENCRYPT(A, TEMP:\\source.bin, TEMP:\\c.enc, Mot de Pass\xE9, r)"), 1);
    EXPECT_NE(lire(temp("c.enc")), original);
    EXPECT_EQ(r("ENCRYPT(B, TEMP:\\c.enc, TEMP:\\d.bin,motdepasse, r)"), 1);
    EXPECT_EQ(lire(temp("d.bin")), original);
    EXPECT_EQ(Vexo2::normalisermotdepasse(" \xE0 b\xE7 9!"), "ABCXX");
}

TEST_F(Chiffre, MauvaisMotDePasseOuCle)
{
    // Known content in the target shows that a refused deciphering has not written to it.
    fichiers::ecrire(temp("d.bin"), "garde");
    ASSERT_EQ(r("ENCRYPT(A, TEMP:\\source.bin, TEMP:\\c.enc, secret1, r)"), 1);
    EXPECT_EQ(r("ENCRYPT(B, TEMP:\\c.enc, TEMP:\\d.bin, autre, r)"), 0);
    EXPECT_EQ(lire(temp("d.bin")), "garde");
    // Digits and punctuation all count as X.
    EXPECT_EQ(r("ENCRYPT(B, TEMP:\\c.enc, TEMP:\\d.bin, Secret7, r)"), 1);

    // Enciphered under the key made from the user name: the same password then fails under the
    // other key and works once the first is back.
    ASSERT_EQ(r("ENCRYPT(C, 1)\nENCRYPT(A, TEMP:\\source.bin, TEMP:\\u.enc, secret, r)"), 1);
    EXPECT_EQ(r("ENCRYPT(C, 0)\nENCRYPT(B, TEMP:\\u.enc, TEMP:\\e.bin, secret, r)"), 0);
    EXPECT_FALSE(fichiers::existe(temp("e.bin")));
    EXPECT_EQ(r("ENCRYPT(C, 1)\nENCRYPT(B, TEMP:\\u.enc, TEMP:\\e.bin, secret, r)"), 1);
    EXPECT_EQ(lire(temp("e.bin")), original);
    EXPECT_EQ(Vexo::clescript, "ANA");
    // The key is a global that still holds its value after a run, so the test ends by selecting
    // the second key again.
    ASSERT_EQ(r("ENCRYPT(C, 0)\nr = 1"), 1);
    EXPECT_EQ(Vexo::clescript, "DISTAV");
}

TEST_F(Chiffre, RefusSansRienEcrire)
{
    // Nothing gives p$ a value, so the password is blank and the existing source is refused all
    // the same.
    EXPECT_EQ(r("ENCRYPT(A, TEMP:\\source.bin, TEMP:\\x.enc, p$, r)"), 0);
    EXPECT_EQ(r("ENCRYPT(A, TEMP:\\absent.bin, TEMP:\\x.enc, secret, r)"), 0);
    EXPECT_EQ(r("ENCRYPT(B, TEMP:\\absent.bin, TEMP:\\x.enc, secret, r)"), 0);
    EXPECT_FALSE(fichiers::existe(temp("x.enc")));
}

TEST_F(Chiffre, CibleEgaleALaSource)
{
    EXPECT_EQ(r("ENCRYPT(A, TEMP:\\source.bin, TEMP:\\source.bin, secret, r)"), 1);
    EXPECT_NE(lire(temp("source.bin")), original);
    // The wrong password must leave the enciphered file intact, or the right one on the next line
    // could not restore the source.
    EXPECT_EQ(r("ENCRYPT(B, TEMP:\\source.bin, TEMP:\\source.bin, faux, r)"), 0);
    EXPECT_EQ(r("ENCRYPT(B, TEMP:\\source.bin, TEMP:\\source.bin, secret, r)"), 1);
    EXPECT_EQ(lire(temp("source.bin")), original);
}

// Truncated and bit-flipped enciphered files: 0, the target untouched.
TEST_F(Chiffre, FichierAbime)
{
    ASSERT_EQ(Vexo2::chiffrerfichier(temp("source.bin"), temp("c.enc"), "secret"), -1);
    const std::string bon = lire(temp("c.enc"));
    fichiers::ecrire(temp("cible.bin"), "garde");
    // A fixed seed repeats the same damage on each run, so a failing round number can be traced.
    std::mt19937 hasard(90);
    for (int i = 0; i < 200; ++i) {
        std::string abime = bon;
        if (i % 2 == 0) {
            // The new length is at most one byte short of the whole, so even rounds always lose
            // something; odd rounds flip exactly one bit, so they always differ too.
            abime.resize(std::uniform_int_distribution<std::size_t>(0, bon.size() - 1)(hasard));
        } else {
            std::size_t p = std::uniform_int_distribution<std::size_t>(0, bon.size() - 1)(hasard);
            abime[p] = static_cast<char>(abime[p] ^ (1 << std::uniform_int_distribution<int>(0, 7)(hasard)));
        }
        fichiers::ecrire(temp("abime.enc"), abime);
        EXPECT_EQ(Vexo2::dechiffrerfichier(temp("abime.enc"), temp("cible.bin"), "secret"), 0) << i;
    }
    // One check after the loop is enough: nothing rewrites the target between rounds, so a write
    // in any of them would show here.
    EXPECT_EQ(lire(temp("cible.bin")), "garde");
}

} // namespace
