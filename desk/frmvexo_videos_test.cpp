// The video panel's commands on the video library: themes made, renamed
// and deleted, videos renamed and deleted, the player let go first.
#include "desk/essaisediteur.h"

#include "platform/media/lecteurmedia.h"
#include "platform/text/cp1252.h"

#include <QProcess>

#include <algorithm>

using namespace Module1;

namespace
{

class Videos : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        fichier(racine() + "Films\\Clip.avi");
        fichier(racine() + "Films\\Autre.avi");
        f->remplirbarrevideos();
    }
    static std::string racine() { return dossierracine + "\\COMMON\\data\\video\\"; }
    void commande(int i) { f->btoolbar17(i).onClick.raise(); }
};

} // namespace

TEST_F(Videos, ThemesAreMadeRenamedAndDeleted)
{
    // Made as typed; the same name in any case, or a file's, makes nothing.
    fichier(racine() + "note.txt");
    reponses = {7, 7, 7};
    saisies = {"mes films", "MES FILMS", "NOTE.TXT"};
    for (int i = 0; i < 3; ++i)
        commande(35);
    EXPECT_TRUE(fichiers::estDossier(racine() + "mes films"));
    const std::vector<std::string> barres = contenu(4);
    ASSERT_EQ(barres.size(), 2u);
    EXPECT_NE(std::find_if(barres.begin(), barres.end(),
                           [](const std::string& b) { return b.find("=Mes films|") != std::string::npos; }),
              barres.end());
    EXPECT_EQ(f->selbarres[4].titrebarre, f->docmodele(4).Bars().item(1.0).valeur->Caption().valeur);
    // Renamed in another case only: nothing.
    cliquer(4, 1);
    const std::string avant = f->selbarres[4].titrebarre;
    reponses = {7};
    saisies = {cp1252::upper(avant)};
    commande(36);
    EXPECT_EQ(contenu(4), barres);
    // A theme with a sub-folder deleted whole, to the trash.
    fichier(racine() + "mes films\\sous\\x.avi");
    for (int b = 1; b <= 2; ++b) {
        cliquer(4, b);
        if (f->selbarres[4].titrebarre == "Mes films")
            break;
    }
    reponses = {7};
    commande(37);
    EXPECT_FALSE(fichiers::existe(racine() + "mes films"));
    EXPECT_TRUE(danscorbeille("mes films"));
    ASSERT_EQ(contenu(4).size(), 1u);
    // Renamed: the bar follows.
    cliquer(4, 1);
    reponses = {7};
    saisies = {"Cinema"};
    commande(36);
    EXPECT_TRUE(fichiers::estDossier(racine() + "Cinema"));
    EXPECT_FALSE(fichiers::existe(racine() + "Films"));
    EXPECT_EQ(f->selbarres[4].titrebarre, "Cinema");
}

TEST_F(Videos, VideosAreRenamedAndDeletedThePlayerLetGo)
{
    cliquer(4, 1, 1);
    const std::string premiere = f->selbarres[4].clefichier;
    EXPECT_EQ(f->Video1().url(), premiere);
    // Typed as Film.avi: Film.avi.avi, shown Film.avi; the player let go.
    reponses = {7};
    saisies = {"Film.avi"};
    commande(38);
    EXPECT_EQ(f->Video1().url(), "");
    EXPECT_TRUE(fichiers::estFichier(racine() + "Films\\Film.avi.avi"));
    EXPECT_FALSE(fichiers::existe(premiere));
    EXPECT_NE(contenu(4)[0].find("=Film.avi/47"), std::string::npos);
    // Refilled: no video chosen, rename and delete ask nothing.
    choixvus.clear();
    commande(38);
    commande(39);
    EXPECT_TRUE(choixvus.empty());
    // A video clicked, then a bar opened: none chosen.
    cliquer(4, 1, 1);
    cliquer(4, 1);
    commande(39);
    EXPECT_TRUE(choixvus.empty());
    // Deleted when confirmed, to the trash; "Annuler" keeps it.
    cliquer(4, 1, 1);
    const std::string video = f->selbarres[4].clefichier;
    reponses = {6};
    commande(39);
    EXPECT_TRUE(fichiers::estFichier(video));
    cliquer(4, 1, 1);
    reponses = {7};
    commande(39);
    EXPECT_FALSE(fichiers::existe(video));
    EXPECT_EQ(choixvus.back().second[0].substr(0, texte(25).size()), texte(25));
    // Stop lets the media go.
    cliquer(4, 1, 1);
    commande(44);
    EXPECT_EQ(f->Video1().url(), "");
}

TEST_F(Videos, ThePlayerPlaysPausesStopsAndFillsTheScreen)
{
    QProcess p;
    p.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-t",
                       "4", "-c:v", "mjpeg", chemins::versLocal(racine() + "Films\\Clip.avi")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        GTEST_SKIP() << "no FFmpeg";
    media::LecteurMedia& l = f->Video1();
    cliquer(4, 1, 2); // Autre, Clip
    ASSERT_TRUE(cp1252::equalsNoCase(l.url(), racine() + "Films\\Clip.avi")) << l.url();
    EXPECT_TRUE(attendre([&] { return l.playState() == 3; })) << l.playState();
    commande(42);
    EXPECT_TRUE(attendre([&] { return l.playState() == 2; })) << l.playState();
    commande(43);
    EXPECT_TRUE(attendre([&] { return l.playState() == 3; })) << l.playState();
    commande(12);
    EXPECT_TRUE(l.fullScreen());
    commande(12);
    EXPECT_FALSE(l.fullScreen());
    // Stopped: the media let go, Play has nothing to play.
    commande(44);
    EXPECT_EQ(l.url(), "");
    commande(43);
    EXPECT_EQ(l.playState(), 0);
}
