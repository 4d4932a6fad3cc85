#include "desk/fichiers/suppression.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Module1;

TEST(Suppression, OnlyInsideTheRootAndNeverThroughALink)
{
    const std::string base = chemins::versWindows(testenv::freshDir());
    const std::string racine = base + "\\racine", ailleurs = base + "\\ailleurs";
    fichiers::creerChemin(racine + "\\theme");
    fichiers::creerChemin(ailleurs);
    fichiers::ecrire(racine + "\\theme\\a.dat", "x");
    fichiers::ecrire(ailleurs + "\\b.dat", "x");
    ASSERT_TRUE(QFile::link(chemins::versLocal(ailleurs), chemins::versLocal(racine + "\\lien")));
    struct Cas {
        std::string chemin;
        bool dedans;
    };
    for (const Cas& c : {Cas{racine + "\\theme\\a.dat", true},
                         {racine + "\\theme", true},
                         {racine, false},
                         {racine + "\\..\\ailleurs", false},
                         {racine + "\\theme\\..\\..\\ailleurs\\b.dat", false},
                         {racine + "\\lien", false},
                         {racine + "\\lien\\b.dat", false},
                         {ailleurs + "\\b.dat", false}})
        EXPECT_EQ(sousracine(c.chemin, racine), c.dedans) << c.chemin;
    EXPECT_FALSE(supprimersur(racine + "\\lien\\b.dat", racine));
    EXPECT_FALSE(supprimersur(racine + "\\lien", racine));
    EXPECT_TRUE(fichiers::estFichier(ailleurs + "\\b.dat"));
    EXPECT_TRUE(supprimersur(racine + "\\theme", racine));
    EXPECT_FALSE(fichiers::existe(racine + "\\theme"));
}
