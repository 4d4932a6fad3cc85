#include "tools/web/page/arbre.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class Arbre : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void dossier(const QString& chemin) { ASSERT_TRUE(QDir(tmp.path()).mkpath(chemin)); }
    void fichier(const QString& chemin)
    {
        QFile f(tmp.path() + QLatin1Char('/') + chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    std::string racine() const { return chemins::versWindows(tmp.path()); }
    std::string cle(const std::string& reste) const { return cp1252::lower(racine() + reste); }
    QTemporaryDir tmp;
};

TEST_F(Arbre, ThemesWithTheirSites)
{
    dossier(QStringLiteral("a/x"));
    dossier(QStringLiteral("b/y"));
    dossier(QStringLiteral("b/data-ddn"));
    dossier(QStringLiteral("projet-ddn"));
    dossier(QStringLiteral(".cache"));
    dossier(QStringLiteral("mon_theme"));
    const auto t = pageweb::themes(racine(), "Site Accueil", "Site principal");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].cle, "a");
    EXPECT_EQ(t[0].legende, "A");
    ASSERT_EQ(t[0].sites.size(), 3u);
    EXPECT_EQ(t[0].sites[0].legende, "Site principal");
    EXPECT_EQ(t[0].sites[0].cle, cle(""));
    EXPECT_EQ(t[0].sites[1].legende, "Site Accueil");
    EXPECT_EQ(t[0].sites[1].cle, cle("\\a"));
    EXPECT_EQ(t[0].sites[2].legende, "X");
    EXPECT_EQ(t[0].sites[2].cle, cle("\\a\\x"));
    ASSERT_EQ(t[1].sites.size(), 3u);
    EXPECT_EQ(t[1].sites[0].legende, "Site Accueil");
    EXPECT_EQ(t[1].sites[1].legende, "Data-ddn");
    EXPECT_EQ(t[1].sites[2].legende, "Y");
    EXPECT_EQ(t[2].legende, "Mon theme");
    EXPECT_TRUE(pageweb::themes(racine() + "\\absent", "Site Accueil", "Site principal").empty());
}

TEST_F(Arbre, PagesOfASite)
{
    dossier(QStringLiteral("s/sous.html"));
    for (const char* nom :
         {"-pg-.html", ".html", "x.html.html", "y.html", "ma_page.html", "note.txt", "M.HTML"})
        fichier(QStringLiteral("s/") + QLatin1String(nom));
    const auto p = pageweb::pages(racine() + "\\s");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].legende, "M");
    EXPECT_EQ(p[0].fichier, "M.HTML");
    EXPECT_EQ(p[0].cle, cle("\\s\\m.html"));
    EXPECT_EQ(p[1].legende, "Ma page");
    EXPECT_EQ(p[1].fichier, "ma_page.html");
    EXPECT_EQ(p[2].legende, "Y");
}

TEST_F(Arbre, ModelsFoundWithoutRegardToCase)
{
    dossier(QStringLiteral("s"));
    fichier(QStringLiteral("s/accueil.mdl"));
    fichier(QStringLiteral("s/grille.tab"));
    const std::string site = racine() + "\\s";
    EXPECT_EQ(pageweb::listenoms(site, ".mdl"), std::vector<std::string>{"Accueil"});
    EXPECT_EQ(pageweb::listenoms(site, ".tab"), std::vector<std::string>{"Grille"});
    EXPECT_EQ(pageweb::fichiernom(site, " ACCUEIL ", ".mdl"), site + "\\accueil.mdl");
    EXPECT_EQ(pageweb::fichiernom(site, "autre", ".mdl"), "");
    EXPECT_TRUE(pageweb::listenoms("", ".mdl").empty());
}

TEST_F(Arbre, ADesksFoldersAndTheirPrograms)
{
    dossier(QStringLiteral("Jeux"));
    dossier(QStringLiteral("jeu-ddn"));
    dossier(QStringLiteral(".cache"));
    for (const char* nom : {"a.bin", "a-ddn.bin", "Jeu_de_des.BIN", "note.txt", ".bin"})
        fichier(QStringLiteral("Jeux/") + QLatin1String(nom));
    EXPECT_EQ(pageweb::dossiersprojet(racine()), std::vector<std::string>{"Jeux"});
    EXPECT_EQ(pageweb::programmesdossier(racine() + "\\Jeux"), (std::vector<std::string>{"a", "Jeu_de_des"}));
    EXPECT_TRUE(pageweb::programmesdossier(racine() + "\\absent").empty());
}

TEST_F(Arbre, TheScriptLibraryByCategory)
{
    dossier(QStringLiteral("Jeux"));
    dossier(QStringLiteral("outils/sous"));
    dossier(QStringLiteral("vide"));
    dossier(QStringLiteral(".cache"));
    fichier(QStringLiteral("Jeux/de.dat"));
    fichier(QStringLiteral("Jeux/note.txt"));
    fichier(QStringLiteral("Jeux/.dat"));
    fichier(QStringLiteral("outils/menu.dat"));
    fichier(QStringLiteral("outils/sous/profond.dat"));
    fichier(QStringLiteral("libre.dat"));
    const auto b = pageweb::bibliotheque(racine());
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].cle, "jeux");
    EXPECT_EQ(b[0].legende, "Jeux");
    ASSERT_EQ(b[0].scripts.size(), 1u);
    EXPECT_EQ(b[0].scripts[0].legende, "De");
    EXPECT_EQ(b[1].legende, "Outils");
    ASSERT_EQ(b[1].scripts.size(), 1u);
    EXPECT_EQ(b[1].scripts[0].cle, cle("\\outils\\menu.dat"));
    EXPECT_EQ(b[2].legende, "Vide");
    EXPECT_TRUE(b[2].scripts.empty());
    EXPECT_TRUE(pageweb::bibliotheque(racine() + "\\absent").empty());
}

} // namespace
