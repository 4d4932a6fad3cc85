#include "tools/finder/extensions.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

using Liste = std::vector<std::string>;

struct Fichier {
    QTemporaryDir d;
    std::string chemin = chemins::versWindows(d.path()) + "\\extention.dat";
    std::string contenu() const
    {
        std::string c;
        fichiers::lire(chemin, c);
        return c;
    }
};

} // namespace

TEST(Extensions, ValuesAreReadSplitAtCommasAndUnquoted)
{
    Fichier f;
    ASSERT_TRUE(fichiers::ecrire(f.chemin, "mp3\r\n\r\n\"Txt\"\r\npdf,doc\r\n  ogg  \n"));
    EXPECT_EQ(lireextensions(f.chemin), (Liste{"mp3", "Txt", "pdf", "doc", "ogg"}));
    EXPECT_TRUE(lireextensions(f.chemin + ".absent").empty());
}

TEST(Extensions, RemovingAFilterTakesEveryCaseOfItAndTrimsTheRest)
{
    Fichier f;
    ASSERT_TRUE(fichiers::ecrire(f.chemin, "jpg\r\n  png  \r\n\r\nJpg\r\ntxt\r\n"));
    EXPECT_TRUE(retirerextension(f.chemin, " JPG "));
    EXPECT_EQ(f.contenu(), "png\r\ntxt\r\n");
    EXPECT_FALSE(retirerextension(f.chemin, "  "));
    EXPECT_EQ(f.contenu(), "png\r\ntxt\r\n");
    EXPECT_FALSE(retirerextension(f.chemin + ".absent", "png"));
    EXPECT_FALSE(fichiers::existe(f.chemin + ".absent"));
}

TEST(Extensions, AddingMakesTheFileAndKeepsTheCaseTyped)
{
    Fichier f;
    EXPECT_TRUE(ajouterextension(f.chemin, " Mp3 "));
    EXPECT_EQ(f.contenu(), "Mp3\r\n");
    EXPECT_TRUE(ajouterextension(f.chemin, "mp3"));
    EXPECT_EQ(f.contenu(), "Mp3\r\nmp3\r\n");
    EXPECT_FALSE(ajouterextension(f.chemin, "   "));
    EXPECT_EQ(lireextensions(f.chemin), (Liste{"Mp3", "mp3"}));
}
