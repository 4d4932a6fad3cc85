#include "desk/fichiers/notesmemo.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Module1;

TEST(NotesMemo, ANoteIsItsTextAndOneLineEnd)
{
    const std::string d = chemins::versWindows(testenv::freshDir()) + "\\";
    struct Cas {
        std::string contenu, lu;
    };
    const Cas cas[] = {{"", ""},
                       {"a", ""},
                       {"\r\n", ""},
                       {"ab\r\ncd\r\n", "ab\r\ncd"},
                       {std::string(65000, 'x'), std::string(64998, 'x')},
                       {std::string(65001, 'x'), ""}};
    for (const Cas& c : cas) {
        fichiers::ecrire(d + "n.txt", c.contenu);
        EXPECT_EQ(lirenote(d + "n.txt"), c.lu) << c.contenu.size();
    }
    EXPECT_EQ(lirenote(d + "absente.txt"), "");
    ASSERT_TRUE(ecrirenote(d + "n.txt", "un\r\ndeux"));
    EXPECT_EQ(lirenote(d + "n.txt"), "un\r\ndeux");
    EXPECT_EQ(notesdossier(d), std::vector<std::string>{"n"});
}

TEST(NotesMemo, DeletionsStayInsideTheirRootAndFollowNoLink)
{
    const std::string racine = chemins::versWindows(testenv::freshDir());
    const std::string dehors = chemins::versWindows(testenv::freshDir());
    fichiers::creerChemin(racine + "\\cat");
    fichiers::ecrire(racine + "\\cat\\a.txt", "x");
    fichiers::ecrire(dehors + "\\b.txt", "x");
    QFile::link(chemins::versLocal(dehors), chemins::versLocal(racine + "\\lien"));
    struct Cas {
        std::string chemin;
        bool dedans;
    };
    const Cas cas[] = {{racine + "\\cat\\a.txt", true},
                       {racine + "\\cat", true},
                       {racine, false},
                       {racine + "\\cat\\..\\..\\x", false},
                       {dehors + "\\b.txt", false},
                       {racine + "\\lien\\b.txt", false},
                       {racine + "\\lien", false}};
    for (const Cas& c : cas)
        EXPECT_EQ(dansracine(c.chemin, racine), c.dedans) << c.chemin;
    EXPECT_FALSE(jeter(racine + "\\lien\\b.txt", racine));
    EXPECT_TRUE(fichiers::estFichier(dehors + "\\b.txt"));
    EXPECT_TRUE(jeter(racine + "\\cat", racine));
    EXPECT_FALSE(fichiers::existe(racine + "\\cat"));
}
