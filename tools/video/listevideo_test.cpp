#include "tools/video/listevideo.h"

#include "platform/fs/chemins.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
