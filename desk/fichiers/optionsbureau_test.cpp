#include "desk/fichiers/optionsbureau.h"

#include "desk/fichiers/motdepasse.h"
#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{
struct Fichier {
    QString local = testenv::freshDir() + "/tarvo.dat";
    std::string windows = chemins::versWindows(local);
    void ecrire(const QByteArray& contenu) const { ASSERT_TRUE(testenv::writeFile(local, contenu)); }
};
} // namespace

TEST(OptionsBureau, ElevenValuesRead)
{
    Fichier f;
    f.ecrire("1\r\n0\r\n1\r\n1\r\n0\r\n1\r\n1\r\n0\r\n1\r\n7\r\n pbkdf2-sha256$1$AA==$x \r\n");
    const auto o = lirefichieroptions(f.windows);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->verroumotdepasse, -1);
    EXPECT_EQ(o->demarrerbureau, 0);
    EXPECT_EQ(o->modeclient, -1);
    EXPECT_EQ(o->programmesintegres, -1);
    EXPECT_EQ(o->sitetelechargement, 0);
    EXPECT_EQ(o->logicielsmanager, -1);
    EXPECT_EQ(o->menudemarrer, -1);
    EXPECT_EQ(o->logicielsbarretaches, 0);
    EXPECT_EQ(o->siteshtml, -1);
    EXPECT_EQ(o->bureaudemarrage, 7);
    EXPECT_EQ(o->motdepasse, "pbkdf2-sha256$1$AA==$x");
    EXPECT_FALSE(lirefichieroptions(f.windows + "x"));
}

TEST(OptionsBureau, ShortFilesAndNoPassword)
{
    struct Cas {
        const char* contenu;
        int16_t premier, dernierdrapeau, bureau;
        const char* motdepasse;
    };
    const Cas cas[] = {
        {"1\r\n1\r\n", -1, 0, 1, ""},                                                 // the rest: defaults
        {"", 0, 0, 1, ""},                                                            // empty
        {"1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n12\r\n?\r\n", -1, -1, 12, ""}, // "?" is none
        {"2\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\nx\r\n3\r\n  ?  \r\n", 0, 0, 3, ""}, // 1 alone is on
        {"0\n0\n0\n0\n0\n0\n0\n0\n0\n5\nsesame\n", 0, 0, 5, "sesame"}, // LF lines, a clear password
    };
    for (const Cas& c : cas) {
        Fichier f;
        f.ecrire(c.contenu);
        const auto o = lirefichieroptions(f.windows);
        ASSERT_TRUE(o) << c.contenu;
        EXPECT_EQ(o->verroumotdepasse, c.premier) << c.contenu;
        EXPECT_EQ(o->siteshtml, c.dernierdrapeau) << c.contenu;
        EXPECT_EQ(o->bureaudemarrage, c.bureau) << c.contenu;
        EXPECT_EQ(o->motdepasse, c.motdepasse) << c.contenu;
    }
}

TEST(OptionsBureau, WrittenOneALineAndReadBack)
{
    Fichier f;
    OptionsDemarrage o;
    o.verroumotdepasse = -1;
    o.menudemarrer = -1;
    o.bureaudemarrage = 3;
    ASSERT_TRUE(ecrirefichieroptions(f.windows, o));
    EXPECT_EQ(testenv::readFile(f.local),
              " 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 3 \r\n?\r\n");
    o.motdepasse = hachermotdepasse("clef");
    ASSERT_TRUE(ecrirefichieroptions(f.windows, o));
    const auto lu = lirefichieroptions(f.windows);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->motdepasse, o.motdepasse);
    EXPECT_TRUE(motdepassecorrect(lu->motdepasse, "clef"));
}

TEST(OptionsBureau, AClearPasswordReplacedByItsHash)
{
    Fichier f;
    f.ecrire("1\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n4\r\nsesame\r\n");
    ASSERT_TRUE(remplacermotdepasse(f.windows, hachermotdepasse("sesame")));
    const auto o = lirefichieroptions(f.windows);
    ASSERT_TRUE(o);
    EXPECT_TRUE(formehachee(o->motdepasse));
    EXPECT_TRUE(motdepassecorrect(o->motdepasse, "sesame"));
    EXPECT_EQ(o->bureaudemarrage, 4);
    EXPECT_EQ(o->modeclient, -1);
    EXPECT_EQ(testenv::readFile(f.local).count("sesame"), 0);
}
