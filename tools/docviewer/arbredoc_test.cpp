/*
 * Builds small folder trees under a test directory and compares the bars read from them, then
 * checks the window's placement on plain numbers. The fixture holds the root as a local path and
 * the data folder as a Windows path, the form the functions under test take. apercu flattens bars
 * to lines, so one comparison covers keys, captions and order.
 */
#include "tools/docviewer/arbredoc.h"
#include "tools/docviewer/placement.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace docviewer;

namespace
{

class ArbreDoc : public ::testing::Test
{
protected:
    QString base;
    std::string donnees;

    void SetUp() override
    {
        base = testenv::freshDir();
        donnees = chemins::versWindows(base + "/data");
        QDir().mkpath(base + "/data/documentation");
    }
    void dossier(const QString& relatif) { ASSERT_TRUE(QDir().mkpath(base + "/" + relatif)); }
    // The listings go by name and extension, so the videos and text files below can hold the same
    // RTF.
    void fichier(const QString& relatif)
    {
        ASSERT_TRUE(testenv::writeFile(base + "/" + relatif, "{\\rtf1 x}"));
    }
    std::string windows(const QString& relatif) { return chemins::versWindows(base + "/" + relatif); }
};

// Bars and their entries as "caption[key]: caption[key] ..." for a compact compare.
std::vector<std::string> apercu(const std::vector<Barre>& barres)
{
    std::vector<std::string> lignes;
    for (const Barre& b : barres) {
        std::string l = b.legende + "[" + b.cle + "]:";
        for (const Entree& e : b.entrees)
            l += " " + e.legende + "[" + e.cle + "]";
        lignes.push_back(l);
    }
    return lignes;
}

// One tree holds the cases to leave out: another extension, a topic one folder too deep, a topic
// beside the chapters, a hidden folder and a read-only one. The empty folder vide stays, as a bar
// with no entries.
TEST_F(ArbreDoc, ChaptersAndTopicsOfASet)
{
    const QString set = "data/documentation/Tarvo/";
    fichier(set + "demarrer/premiers pas.rtf");
    fichier(set + "demarrer/Bureau.RTF");
    fichier(set + "demarrer/notes.txt");
    fichier(set + "demarrer/plus bas/cache.rtf");
    dossier(set + "vide");
    fichier(set + "hors chapitre.rtf");
    dossier(set + ".cache");
    fichier(set + ".cache/secret.rtf");
    dossier(set + "verrou");
    fichier(set + "verrou/interdit.rtf");
    QFile::setPermissions(base + "/" + set + "verrou", QFile::ReadOwner | QFile::ExeOwner);

    const std::vector<std::string> attendu = {
        "Demarrer[DEMARRER]: Bureau[DEMARRER:BUREAU] Premiers pas[DEMARRER:PREMIERS PAS]", "Vide[VIDE]:"};
    EXPECT_EQ(apercu(lirechapitres(donnees + "\\documentation\\Tarvo")), attendu);
    // The write bit, which lectureseule looks at, is given back: on Unix an ordinary user cannot
    // delete files from a folder without it.
    QFile::setPermissions(base + "/" + set + "verrou",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A topic's key leads back to its file, whatever the case on disk.
    EXPECT_EQ(chemins::versLocal(cheminsujet(donnees + "\\documentation\\Tarvo", "DEMARRER:BUREAU")),
              base + "/data/documentation/Tarvo/demarrer/Bureau.RTF");
}

TEST_F(ArbreDoc, SetWithoutChaptersGivesNoBars)
{
    fichier("data/documentation/Seul/lache.rtf");
    // A topic needs a chapter folder around it, and a missing set reads as empty.
    EXPECT_TRUE(lirechapitres(donnees + "\\documentation\\Seul").empty());
    EXPECT_TRUE(lirechapitres(donnees + "\\documentation\\absent").empty());
}

TEST_F(ArbreDoc, SetsListedWithProperNames)
{
    dossier("data/documentation/tarvo");
    dossier("data/documentation/guide vexo");
    dossier("data/documentation/.brouillon");
    // Made in another order than they are listed in; nompropre raises just the first letter of
    // "guide vexo".
    EXPECT_EQ(listerdocs(donnees), (std::vector<std::string>{"Guide vexo", "Tarvo"}));
}

// The folder at load: the set when no help folder is named (made when
// missing), the help folder while it exists, the documentation folder once
// it is gone, where each set reads as a chapter with its own top-level topics.
TEST_F(ArbreDoc, InitialFolderChoice)
{
    const std::string aide = windows("data/vexo/vexo3/aide");
    const struct {
        const char* nom;
        bool aidepresente;
        std::string aidenommee, attendu;
    } cas[] = {
        {"no help folder", false, "", donnees + "\\documentation\\Tarvo"},
        {"help folder present", true, aide, aide},
        {"help folder gone", false, aide, donnees + "\\documentation"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Clears what the case before made; otherwise the help folder would still exist in the
        // last case.
        QDir(base + "/data/vexo").removeRecursively();
        if (c.aidepresente)
            fichier("data/vexo/vexo3/aide/jeu/regles.rtf");
        EXPECT_EQ(choisirdossierdoc(donnees, "Tarvo", c.aidenommee), c.attendu);
    }
    EXPECT_TRUE(QDir(base + "/data/documentation/Tarvo").exists());

    fichier("data/vexo/vexo3/aide/jeu/regles.rtf");
    EXPECT_EQ(apercu(lirechapitres(aide)), (std::vector<std::string>{"Jeu[JEU]: Regles[JEU:REGLES]"}));
    fichier("data/documentation/Tarvo/accueil.rtf");
    // One level up, the set takes the place of a chapter, and accueil.rtf, loose in it, becomes a
    // topic.
    EXPECT_EQ(apercu(lirechapitres(donnees + "\\documentation")),
              (std::vector<std::string>{"Tarvo[TARVO]: Accueil[TARVO:ACCUEIL]"}));
}

TEST_F(ArbreDoc, VideoThemesAndTheirFiles)
{
    const std::string video = windows("Root/COMMON/data/video");
    // First no folder, then a folder with a loose video: neither gives a theme.
    EXPECT_TRUE(lirevideos(video).empty());
    dossier("Root/COMMON/data/video");
    fichier("Root/COMMON/data/video/lache.avi");
    EXPECT_TRUE(lirevideos(video).empty());
    fichier("Root/COMMON/data/video/Debuter/Bureau.avi");
    fichier("Root/COMMON/data/video/Debuter/notes.txt");
    const std::vector<Barre> themes = lirevideos(video);
    ASSERT_EQ(themes.size(), 1u);
    EXPECT_EQ(themes[0].cle, video + "\\Debuter");
    ASSERT_EQ(themes[0].entrees.size(), 1u);
    EXPECT_EQ(themes[0].entrees[0].legende, "Bureau");
    // The key holds debuter in lower case; versLocal brings back the spelling on disk.
    EXPECT_EQ(chemins::versLocal(themes[0].entrees[0].cle),
              base + "/Root/COMMON/data/video/Debuter/Bureau.avi");
}

// With no row in the way the viewer stands 900 twips below the main window's top and is 1800
// shorter: 12000 gives 10200. A row foot at 1230 moves the top down but keeps the bottom at 11100,
// so the height is 11100 - 1230 = 9870; a foot at 600 lies above 900 and has no effect. At a width
// of 18000 the left edge is negative, as the viewer is wider than the window.
TEST(PlacementDoc, ShorterAndCentredOnTheMainWindow)
{
    const struct {
        double gauche, haut, largeur, hauteur;
        Place attendu;
        double libre;
    } cas[] = {
        {0, 0, 28800, 12000, {5017, 900, largeurdoc, 10200}, 0},
        {150, 300, 28801, 16200, {150 + 5018, 300 + 900, largeurdoc, 14400}, 0},
        {0, 0, 18000, 9000, {-382, 900, largeurdoc, 7200}, 0},
        // Below a launcher row whose foot is 1230 twips down, the foot kept.
        {0, 0, 28800, 12000, {5017, 1230, largeurdoc, 9870}, 1230},
        {150, 300, 28800, 16200, {150 + 5017, 300 + 1230, largeurdoc, 14070}, 1230},
        // A row above the centred top changes nothing.
        {0, 0, 28800, 12000, {5017, 900, largeurdoc, 10200}, 600},
    };
    for (const auto& c : cas) {
        const Place p = placerdoc(c.gauche, c.haut, c.largeur, c.hauteur, c.libre);
        EXPECT_EQ(std::tie(p.gauche, p.haut, p.largeur, p.hauteur),
                  std::tie(c.attendu.gauche, c.attendu.haut, c.attendu.largeur, c.attendu.hauteur));
    }
}

} // namespace
