#include "tools/audio/listelecture.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/media/essaissons.h"
#include "platform/media/infomp3.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class ListeLecture : public ::testing::Test
{
protected:
    QTemporaryDir d;
    std::string chemin(const std::string& nom) const { return chemins::versWindows(d.path()) + "\\" + nom; }
    // An MP3 file of `secondes` at 128 kbit/s: one frame header, the rest
    // left sparse.
    std::string mp3(const std::string& nom, int64_t secondes) const
    {
        QFile f(d.path() + "/" + QString::fromStdString(nom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xFF\xFB\x90\x44", 4));
        f.resize(secondes * 16000);
        return chemin(nom);
    }
    void ecrire(const std::string& contenu) const
    {
        ASSERT_TRUE(fichiers::ecrire(chemin("liste.dat"), contenu));
    }
};

} // namespace

TEST_F(ListeLecture, Lecture)
{
    const std::string a = mp3("a.mp3", 10), b = mp3("b.mp3", 20);
    const struct {
        const char* nom;
        std::string contenu;
        std::vector<std::string> titres;
    } cas[] = {
        {"zero", "0\r\n", {}},
        {"missing file dropped",
         "3\r\nA|Un|" + a + "\r\nX|Deux|c:\\nulle\\part.mp3\r\nB|Trois|" + b + "\r\n",
         {"Un", "Trois"}},
        {"four fields dropped", "2\r\nA|Un|x|" + a + "\r\n|Sans nom|" + b + "\r\n", {"Sans nom"}},
        {"count beyond the lines", "5\r\nA|Un|" + a + "\r\n", {"Un"}},
        {"lines beyond the count ignored", "1\r\nA|Un|" + a + "\r\nB|Deux|" + b + "\r\n", {"Un"}},
        {"no number", "x\r\nA|Un|" + a + "\r\n", {}},
        {"negative", "-2\r\nA|Un|" + a + "\r\n", {}},
    };
    for (const auto& c : cas) {
        ecrire(c.contenu);
        std::vector<std::string> titres;
        for (const EntreeLecture& e : lireliste(chemin("liste.dat")))
            titres.push_back(e.titre);
        EXPECT_EQ(titres, c.titres) << c.nom;
        std::string apres;
        ASSERT_TRUE(fichiers::lire(chemin("liste.dat"), apres));
        EXPECT_EQ(apres, c.contenu) << c.nom << ": reading rewrote the file";
    }
    EXPECT_TRUE(lireliste(chemin("absente.dat")).empty());
}

// The count and the lines follow one rule: rows with a path.
TEST_F(ListeLecture, Ecriture)
{
    const std::string a = mp3("a.mp3", 10);
    ASSERT_TRUE(ecrireliste(chemin("liste.dat"), {{"A", "Un", a}, {"", "", ""}, {"", "Sans nom", a}}));
    std::string contenu;
    ASSERT_TRUE(fichiers::lire(chemin("liste.dat"), contenu));
    EXPECT_EQ(contenu, "2\r\nA|Un|" + a + "\r\n|Sans nom|" + a + "\r\n");
    EXPECT_EQ(lireliste(chemin("liste.dat")).size(), 2u);
    ASSERT_TRUE(ecrireliste(chemin("liste.dat"), {}));
    ASSERT_TRUE(fichiers::lire(chemin("liste.dat"), contenu));
    EXPECT_EQ(contenu, "0\r\n");
    EXPECT_EQ(QDir(d.path()).entryList({"*.dat*"}, QDir::Files | QDir::Hidden), QStringList{"liste.dat"});
}

TEST_F(ListeLecture, Totaux)
{
    const struct {
        const char* nom;
        std::vector<int64_t> durees;
        int32_t total;
        const char* texte;
    } cas[] = {
        {"empty", {}, 0, "00:00"},         {"59 s", {59}, 59, "00:59"},
        {"61 s", {61}, 61, "01:01"},       {"5000 s", {3000, 2000}, 4680, "78:00"},
        {"4681 s", {4681}, 4680, "78:00"},
    };
    int n = 0;
    for (const auto& c : cas) {
        std::vector<EntreeLecture> e;
        for (int64_t s : c.durees)
            e.push_back({"n", "t", mp3("f" + std::to_string(n++) + ".mp3", s)});
        const int32_t t = totalliste(e);
        EXPECT_EQ(t, c.total) << c.nom;
        EXPECT_EQ(minutessecondes(t), c.texte) << c.nom;
    }
}

TEST(LimiteListe, Ajout)
{
    EXPECT_TRUE(ajoutpermis(4000, 740));
    EXPECT_FALSE(ajoutpermis(4000, 741));
    EXPECT_TRUE(ajoutpermis(4680, 60));
    EXPECT_FALSE(ajoutpermis(4680, 61));
    EXPECT_TRUE(ajoutpermis(0, 0));
}

// Files of one minute made by lame at 22.05 and 24 kHz (frames of 576
// samples) count one minute each in the total and against the limit.
TEST_F(ListeLecture, TotauxDeFichiersMpeg2)
{
    const QString wav = d.path() + "/source.wav";
    ASSERT_TRUE(essaissons::ecrire(wav, essaissons::wav(60 * 44100)));
    std::vector<EntreeLecture> e;
    int n = 0;
    for (const QStringList& options :
         {QStringList{"--resample", "22.05", "-b", "32"}, QStringList{"--resample", "24", "-V", "5"}}) {
        const std::string nom = "m" + std::to_string(++n) + ".mp3";
        QProcess lame;
        lame.start("lame", QStringList{"--quiet"} + options + QStringList{wav, d.path() + "/" + nom.c_str()});
        if (!lame.waitForStarted(60000))
            GTEST_SKIP() << "no lame";
        ASSERT_TRUE(lame.waitForFinished(120000) && lame.exitCode() == 0);
        e.push_back({"n", "t", chemin(nom)});
    }
    EXPECT_NEAR(totalliste(e), 120, 1);
    EXPECT_TRUE(ajoutpermis(limiteajout - 61, modMP3Info::lireinfomp3(e[0].chemin).duree));
    EXPECT_FALSE(ajoutpermis(limiteajout - 59, modMP3Info::lireinfomp3(e[1].chemin).duree));
}
