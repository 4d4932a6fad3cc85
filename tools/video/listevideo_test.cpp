#include "tools/video/listevideo.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "script/instructions/dossiers_collecte.h"
#include "script/instructions/fichiers_etat.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Module1;

namespace
{

// "Bar: item item | Bar: item" for a compact comparison.
std::string resume(const std::vector<BarreVideo>& barres)
{
    std::string r;
    for (const BarreVideo& b : barres) {
        if (!r.empty())
            r += " | ";
        r += b.legende + ":";
        for (const ArticleVideo& a : b.articles)
            r += " " + a.legende;
    }
    return r;
}

} // namespace

TEST(ListeVideo, Extensions)
{
    const struct {
        const char* chemin;
        bool video;
    } cas[] = {{"a.avi", true},   {"Film.MP4", true}, {"x.mkv", true},     {"x.flv", true},
               {"x.asf", true},   {"x.mpg", true},    {"x.mpeg", false},   {"x.wmv", false},
               {"x.webm", false}, {"avi", false},     {"x.avi.txt", false}};
    for (const auto& c : cas)
        EXPECT_EQ(estvideo(c.chemin), c.video) << c.chemin;
}

// The walked paths: bars in the order they first appear, items in walk
// order, a folder's own videos skipped, "voyages\" apart from "voyages2\".
TEST(ListeVideo, BarresEtArticles)
{
    const std::vector<std::string> relatifs = {
        "\\racine.avi",       "\\voyages\\plage.avi", "\\voyages2\\mer.mkv", "\\voyages\\ete\\sable.mp4",
        "\\notes\\lisez.txt", "\\voyages\\clip.webm", "\\concerts\\live.flv"};
    const std::vector<BarreVideo> b = classervideos("D:\\Films", relatifs);
    EXPECT_EQ(resume(b), "Voyages: Plage Sable | Voyages2: Mer | Concerts: Live");
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].cle, "voyages\\");
    EXPECT_EQ(b[0].articles[1].cle, "D:\\Films\\voyages\\ete\\sable.mp4");
}

// A bar's videos gathered whatever the case of its folder's name, in walk
// order, however the walk goes from one folder to another.
TEST(ListeVideo, UneBarreParDossierQuelleQueSoitSaCasse)
{
    const std::vector<BarreVideo> b = classervideos(
        "D:\\F", {"\\B\\deux.avi", "\\a\\un.avi", "\\b\\Sous\\trois.MKV", "\\A\\quatre.flv", "\\b.avi"});
    EXPECT_EQ(resume(b), "B: Deux Trois | A: Un Quatre");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].cle, "b\\");
    EXPECT_EQ(b[0].articles[1].cle, "D:\\F\\b\\sous\\trois.mkv");
}

// A real folder walked: top-level files hidden, Film.MP4 listed, .webm not.
TEST(ListeVideo, DossierReel)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    for (const char* f : {"seul.avi", "Voyages/Film.MP4", "Voyages/clip.webm", "Voyages2/Ete/mer.avi",
                          "Documents/texte.txt"}) {
        const QString chemin = d.path() + "/" + f;
        QDir().mkpath(QFileInfo(chemin).path());
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    const std::string dossier = chemins::versWindows(d.path());
    const std::vector<BarreVideo> b = listervideos(dossier);
    EXPECT_EQ(resume(b), "Voyages: Film | Voyages2: Mer");
    ASSERT_FALSE(b.empty());
    EXPECT_TRUE(QFile::exists(chemins::versLocal(b[0].articles[0].cle)));
    EXPECT_TRUE(listervideos(dossier + "\\Documents").empty());
}

// The tool's walk lists what the script's collecting routine lists, in the
// same order and spelling, on a tree with what a walk must take care of:
// names differing in case only, digits read as numbers, "_" against the
// letters, a name ending in a blank, accents, hidden entries, a folder and
// a file named with the base folder's own name, links to a folder, to a
// file and to nothing, a pipe, a folder holding only a hidden file, a name
// Windows-1252 cannot spell; and it leaves the script's lists as that
// routine leaves them.
TEST(ListeVideo, LaMarcheDeLOutilListeCeQueListeLaCollecteDuScript)
{
    const QString racine = testenv::freshDir() + "/Films";
    const std::string windows = chemins::versWindows(racine);
    const char* const fichiersIci[] = {
        "Serie/ep10.avi",
        "Serie/ep2.avi",
        "Serie/Ep2.AVI",
        "serie/ep1.mp4",
        "Serie/.cache.avi",
        ".cache/x.avi",
        "Vid\xC3\xA9os/\xC3\xA9t\xC3\xA9.mkv",
        "a/b/c/deep.mpg",
        "a/notes.txt",
        "racine.avi",
        "Films/films.avi",
        "Serie/ Espace .flv",
        "vide.d/.garde",
        "\xE2\x82\xACuro/prix.avi",
        "\xE6\x97\xA5/film.avi",
        "Serie/ep_2.avi",
        "Serie/epZ.avi",
        "a/fin ",
    };
    for (const char* f : fichiersIci)
        ASSERT_TRUE(testenv::writeFile(racine + "/" + QString::fromUtf8(f), "v")) << f;
    ASSERT_EQ(::symlink("../Serie", QFile::encodeName(racine + "/a/lienDossier").constData()), 0);
    ASSERT_EQ(::symlink("../racine.avi", QFile::encodeName(racine + "/a/lienFichier.avi").constData()), 0);
    ASSERT_EQ(::symlink("absent.avi", QFile::encodeName(racine + "/a/casse.avi").constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(racine + "/a/tube.avi").constData(), 0600), 0);

    for (const char* motif : {"*.*", "*.avi", "*.MP3"}) {
        for (const std::string& base : {cp1252::lower(windows), std::string()}) {
            SCOPED_TRACE(std::string(motif) + " base " + base);
            Vexo2::viderfichiers();
            Vexo2::viderdossiers();
            Vexo2::filtrefichiers = motif;
            std::string d = windows;
            Vexo2::collecterdossier(d, base, 0);
            const std::vector<std::string> attendu(Vexo2::listefichiers.begin(),
                                                   Vexo2::listefichiers.begin() + Vexo2::nbfichiers);
            Vexo2::viderfichiers();
            if (std::string(motif) == "*.*" && !base.empty()) {
                EXPECT_EQ(resume(listervideos(windows)), resume(classervideos(windows, attendu)));
                EXPECT_EQ(attendu.size(), 17u);
            }
            EXPECT_EQ(fichierscollectes(windows, motif, base), attendu);
            // Kept by a filter as they are listed: the same paths in the
            // same order as the whole listing filtered, each path given to
            // the filter once, as it is listed.
            const std::function<bool(const std::string&)> filtres[] = {
                [](const std::string&) { return true; },
                [](const std::string&) { return false; },
                [](const std::string& p) { return p.find("ep") != std::string::npos; },
                [](const std::string& p) { return p.find("\\serie\\") == std::string::npos; },
                [](const std::string& p) { return p.size() % 2 == 0; },
            };
            for (const auto& garder : filtres) {
                std::vector<std::string> vus, gardes;
                const auto suivi = [&](const std::string& p) {
                    vus.push_back(p);
                    return garder(p);
                };
                for (const std::string& p : attendu)
                    if (garder(p))
                        gardes.push_back(p);
                EXPECT_EQ(fichierscollectes(windows, motif, base, suivi), gardes);
                std::sort(vus.begin(), vus.end());
                std::vector<std::string> tous = attendu;
                std::sort(tous.begin(), tous.end());
                EXPECT_EQ(vus, tous);
            }
            EXPECT_EQ(Vexo2::nbfichiers, 0);
            EXPECT_EQ(Vexo2::nbdossiers, 0);
            EXPECT_EQ(Vexo2::filtrefichiers, motif);
        }
    }
}

// A filter sees each path spelt as the listing spells it when the top
// folder holds no file of its own and its files lie in folders named in
// capitals one after the other (a folder's part of the path written anew
// for each folder), the base taken out or not.
TEST(ListeVideo, LeFiltreVoitChaqueCheminCommeLaListe)
{
    const QString racine = testenv::freshDir() + "/Top";
    const std::string windows = chemins::versWindows(racine);
    for (const char* f :
         {"ALPHA/Un.AVI", "ALPHA/Deux.avi", "BETA/Trois.AVI", "BETA/GAMMA/Quatre.Avi", "Zeta/cinq.avi"})
        ASSERT_TRUE(testenv::writeFile(racine + "/" + QString::fromUtf8(f), "v")) << f;
    for (const std::string& base : {cp1252::lower(windows), std::string(), std::string("alpha")}) {
        SCOPED_TRACE("base " + base);
        const std::vector<std::string> tous = fichierscollectes(windows, "*.*", base);
        ASSERT_EQ(tous.size(), 5u);
        std::vector<std::string> vus;
        const auto garder = [&](const std::string& p) {
            vus.push_back(p);
            return p.find("trois") == std::string::npos;
        };
        std::vector<std::string> gardes;
        for (const std::string& p : tous)
            if (p.find("trois") == std::string::npos)
                gardes.push_back(p);
        EXPECT_EQ(fichierscollectes(windows, "*.*", base, garder), gardes);
        EXPECT_EQ(vus, tous);
    }
}
