/*
 * Checks the tag functions against real files in a temporary directory: adding then replacing a
 * tag, genre lookup, a file that does not exist yet, and a write that fails. Each test edits a
 * record with ecrirechamp, and those that save it then compare the file's size or bytes.
 */
#include "script/gadgets/son/tagmp3.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/tables.h"
#include "tests/support/limitetaille.h"

using namespace Vexo;

namespace
{

class Tag : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    std::string chemin = chemins::versWindows(dir.path()) + "\\chanson.mp3";
    // Runs before each test, as the genre cases look names up in tabgenres.
    void SetUp() override { Module1::remplirgenres(); }
};

} // namespace

TEST_F(Tag, EcritureAjoutepuisRemplace)
{
    ASSERT_TRUE(fichiers::ecrire(chemin, std::string(1000, 'x')));
    TagMp3 t = tagvide();
    // The last 128 bytes are all 'x', so no marker is found and the record comes back as spaces.
    EXPECT_FALSE(liretag(chemin, t));
    EXPECT_EQ(t.titre, std::string(30, ' '));
    ecrirechamp(t, 0, "  Titre  ", Module1::tabgenres());
    ecrirechamp(t, 3, "2024-01-15", Module1::tabgenres());
    ecrirechamp(t, 5, "Rock", Module1::tabgenres());
    ASSERT_TRUE(ecriretag(chemin, t));
    // 1000 bytes of content plus a 128-byte tag; the second write must find that tag and keep the
    // size.
    EXPECT_EQ(fichiers::taille(chemin), 1128);
    ecrirechamp(t, 1, "Artiste", Module1::tabgenres());
    ASSERT_TRUE(ecriretag(chemin, t));
    EXPECT_EQ(fichiers::taille(chemin), 1128);

    TagMp3 lu = tagvide();
    ASSERT_TRUE(liretag(chemin, lu));
    EXPECT_EQ(lirechamp(lu, 0, Module1::tabgenres()), "Titre" + std::string(25, ' '));
    EXPECT_EQ(lirechamp(lu, 1, Module1::tabgenres()), "Artiste" + std::string(23, ' '));
    // The date given was cut to the field's 4 characters.
    EXPECT_EQ(lirechamp(lu, 3, Module1::tabgenres()), "2024");
    EXPECT_EQ(lirechamp(lu, 5, Module1::tabgenres()), "Rock");
    std::string contenu;
    ASSERT_TRUE(fichiers::lire(chemin, contenu));
    EXPECT_EQ(contenu.substr(0, 1000), std::string(1000, 'x'));
    EXPECT_EQ(contenu.substr(1000, 3), "TAG");
}

TEST_F(Tag, Genres)
{
    TagMp3 t = tagvide();
    // The genre field of an emptied tag holds a space: entry 32.
    EXPECT_EQ(lirechamp(t, 5, Module1::tabgenres()), Module1::tabgenres()[32]);
    // "rock" falls to 12 because case counts, while the spaces around " Dance Hall " are trimmed
    // before the search.
    const struct {
        const char* nom;
        unsigned char code;
    } cas[] = {{"Other", 12}, {"Rock", 17}, {"rock", 12}, {" Dance Hall ", 125}, {"Inconnu", 12}};
    for (const auto& c : cas) {
        ecrirechamp(t, 5, c.nom, Module1::tabgenres());
        EXPECT_EQ(t.genre, c.code) << c.nom;
    }
    // Above 125, the last index of the table, so no entry is read.
    t.genre = 200;
    EXPECT_EQ(lirechamp(t, 5, Module1::tabgenres()), "Pas de style");
}

TEST_F(Tag, FichierSansTagNiNom)
{
    TagMp3 t = tagvide();
    // A missing file is made by the reading, empty and without a tag.
    EXPECT_FALSE(liretag(chemin, t));
    EXPECT_TRUE(fichiers::estFichier(chemin));
    EXPECT_EQ(octetstag(t).size(), 128u);
}

// A tag that cannot be written (the disk full, a size limit reached) answers
// false and leaves the file byte for byte as it was, with or without a tag.
TEST_F(Tag, EcritureRateeLaisseLeFichierIntact)
{
    TagMp3 ancien = tagvide();
    ecrirechamp(ancien, 0, "Ancien", Module1::tabgenres());
    // octetstag copies the marker as it stands; without this the second case would hold no tag to
    // replace.
    ancien.marque = "TAG";
    for (const std::string& avant : {std::string(10000, 'x'), std::string(10000, 'x') + octetstag(ancien)}) {
        ASSERT_TRUE(fichiers::ecrire(chemin, avant));
        TagMp3 t = tagvide();
        ecrirechamp(t, 0, "Nouveau", Module1::tabgenres());
        {
            // 4096 bytes is below both contents (10000 and 10128), so the write must fail. The
            // block ends the limit before the next pass writes its own file.
            testenv::LimiteTaille limite(4096);
            EXPECT_FALSE(ecriretag(chemin, t)) << avant.size();
        }
        std::string apres;
        ASSERT_TRUE(fichiers::lire(chemin, apres));
        EXPECT_TRUE(apres == avant) << avant.size() << " -> " << apres.size();
    }
}
