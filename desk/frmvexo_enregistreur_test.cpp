// The screen recorder's parts that need no screen grab: title frames, the
// next rate, the video's name, and the second timer's countdowns and stop.
#include "desk/essaisediteur.h"

#include "desk/fichiers/reglages.h"
#include "dialogs/reglagesvideo.h"
#include "tests/support/limitetaille.h"

#include <QImage>

using namespace Module1;

namespace
{

// The lit part of a title picture: left, top, right, bottom; none when black.
QRect encre(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 128)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

QImage dessin(const std::string& texte, int largeur = 400)
{
    QImage image(largeur, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    FrmVexo::dessinertitre(image, texte, 16);
    return image;
}

class Enregistreur : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        dossier = dossierracine + "\\COMMON\\data\\video\\Essais";
        fichiers::creerChemin(dossier);
        f->remplirbarrevideos();
        reglagesvideo = {};
        reglagesvideo.nomfichiervideo = "essai";
        reglagesvideo.convertirxvid = 0;
        reglagesvideo.qualitevideo = 100;
        reglagesvideo.formatvideo = 2;
    }
    void TearDown() override
    {
        f->Timer2.stop();
        f->Timer3.stop();
        essai::Editeur::TearDown();
    }
    std::string compte() { return f->controle<forms::Label>("Label3", 0).caption(); }
    std::string dossier;
};

} // namespace

TEST(Titres, LinesAreCentredAloneOrAsABlock)
{
    EXPECT_TRUE(encre(dessin("")).isNull());
    const QImage vide = dessin("");
    EXPECT_EQ(vide.pixel(0, 0), QColor(Qt::black).rgb());
    // One line: centred on both axes (within a glyph's side bearing).
    const QRect un = encre(dessin("Titre"));
    ASSERT_FALSE(un.isNull());
    EXPECT_NEAR(un.left(), 400 - 1 - un.right(), 4);
    EXPECT_NEAR(un.top(), 200 - 1 - un.bottom(), 6);
    // "|" and CR LF split alike; a lone LF does not split.
    EXPECT_EQ(dessin("Un|Deux"), dessin("Un\r\nDeux"));
    EXPECT_NE(dessin("Un\nDeux"), dessin("Un\r\nDeux"));
    // A block: both lines start at its left edge, centred by the wider line.
    const QRect court = encre(dessin("Longue ligne ici|Ab"));
    const QImage bloc = dessin("Longue ligne ici|Ab");
    const QRect haut = encre(bloc.copy(0, 0, 400, 100));
    const QRect bas = encre(bloc.copy(0, 100, 400, 100));
    EXPECT_NEAR(haut.left(), bas.left(), 3);
    EXPECT_NEAR(court.left(), 400 - 1 - court.right(), 4);
    // Too wide: one line cut on both sides, a block from the left edge.
    const std::string large = "Une ligne bien trop large pour cette image";
    const QRect seule = encre(dessin(large, 120));
    EXPECT_LE(seule.left(), 1);
    EXPECT_GE(seule.right(), 118);
    const QRect blocl = encre(dessin(large + "|x", 120));
    EXPECT_LE(blocl.left(), 3);
}

TEST(Titres, TheNextRateAndTheVideoName)
{
    struct {
        int images, secondes, avant, apres;
    } cas[] = {{60, 10, 8, 6}, {30, 10, 8, 6}, {70, 10, 8, 7}, {80, 10, 7, 7}, {5, 0, 8, 8}, {90, 10, 6, 6}};
    for (auto c : cas)
        EXPECT_EQ(FrmVexo::cadencesuivante(c.images, c.secondes, c.avant), c.apres)
            << c.images << "/" << c.secondes;
    EXPECT_EQ(FrmVexo::nomvideo("d", "essai"), "d\\essai.avi");
    EXPECT_EQ(FrmVexo::nomvideo("d", "essai.AVI"), "d\\essai.AVI");
    EXPECT_EQ(FrmVexo::nomvideo("d", "essai.mp4"), "d\\essai.mp4.avi");
}

TEST_F(Enregistreur, TheSelfTimerCountsDownThenTheLongestLengthStops)
{
    reglagesvideo.retardateur = 1;
    reglagesvideo.delairetardateur = 3;
    reglagesvideo.dureeminutes = 1;
    f->lancerenregistrement();
    ASSERT_TRUE(f->Timer3.isActive());
    EXPECT_FALSE(f->Timer2.isActive());
    f->Timer3.stop();
    std::vector<std::string> vus{compte()};
    for (int i = 0; i < 3; ++i) {
        f->Timer3_Timer();
        vus.push_back(compte());
    }
    EXPECT_EQ(vus, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_FALSE(f->btoolbar17(41).visible());
    // The next tick starts the recording proper.
    f->Timer3_Timer();
    EXPECT_EQ(reglagesvideo.retardateur, 0);
    EXPECT_TRUE(f->Timer2.isActive());
    EXPECT_EQ(f->nbsecondes, 1);
    f->Timer2.stop();
    f->Timer3.stop();
    // The last ten seconds count down; the 60th tick stops.
    for (int i = 2; i <= 59; ++i)
        f->Timer3_Timer();
    EXPECT_EQ(compte(), "1");
    EXPECT_FALSE(f->btoolbar17(41).visible());
    EXPECT_TRUE(f->Picture3(33).visible());
    f->Timer3_Timer();
    EXPECT_EQ(f->nbsecondes, 60);
    EXPECT_FALSE(f->enregistrementencours());
    EXPECT_FALSE(f->Picture3(33).visible());
    EXPECT_TRUE(f->btoolbar17(40).enabled());
    EXPECT_TRUE(fichiers::estFichier(dossier + "\\essai.avi"));
}

TEST_F(Enregistreur, AStopInTheFirstSecondKeepsTheRateAndTheOlderVideoStaysUntilReplaced)
{
    fichiers::ecrire(dossier + "\\essai.avi", "ancienne");
    fichiers::ecrire(dossierracine + "\\COMMON\\data\\video\\frame.dat", "7\r\n");
    f->imagesparseconde = 7;
    reglagesvideo.avectitredebut = 1;
    reglagesvideo.titredebut = "Essai";
    reglagesvideo.dureetitredebut = 2;
    f->lancerenregistrement();
    ASSERT_TRUE(f->Timer2.isActive());
    // Until the stop, the older video is there as it was.
    std::string octets;
    fichiers::lire(dossier + "\\essai.avi", octets);
    EXPECT_EQ(octets, "ancienne");
    EXPECT_EQ(f->enregistreur.images(), 1 + 2 * 7);
    f->btoolbar17(41).onClick.raise();
    EXPECT_EQ(f->imagesparseconde, 7);
    EXPECT_EQ(lireimagesparseconde(dossierracine + "\\COMMON\\data\\video\\frame.dat"), 7);
    fichiers::lire(dossier + "\\essai.avi", octets);
    EXPECT_EQ(octets.substr(0, 4), "RIFF");
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\video.avi"));
}

// A film that cannot be put in its theme (the write fails, here under a
// file-size limit) leaves the older video as it was and lists nothing new;
// the recording is kept, the user told, and the next recording offers it:
// Annuler keeps it, Oui puts it in place once the write can be made.
TEST_F(Enregistreur, AFilmThatCannotBePlacedIsKeptSaidAndOfferedAgain)
{
    for (const bool convertir : {false, true}) {
        SCOPED_TRACE(convertir ? "through the encoder" : "copied");
        fichiers::ecrire(dossier + "\\essai.avi", "ancienne");
        reglagesvideo.convertirxvid = convertir ? 1 : 0;
        // An encoder that ends on an error: the film is copied as it is.
        f->enregistreur.encodeur = "/bin/false";
        // A title second: frames of the recording that weigh.
        reglagesvideo.avectitredebut = 1;
        reglagesvideo.titredebut = "Plein";
        reglagesvideo.dureetitredebut = 1;
        messages.clear();
        f->lancerenregistrement();
        ASSERT_TRUE(f->Timer2.isActive());
        {
            testenv::LimiteTaille limite(4096);
            f->btoolbar17(41).onClick.raise();
        }
        std::string octets;
        fichiers::lire(dossier + "\\essai.avi", octets);
        EXPECT_EQ(octets, "ancienne");
        EXPECT_EQ(fichiers::lister(dossier, "*.*", fichiers::Sorte::Fichiers, false),
                  std::vector<std::string>{"essai.avi"});
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("n'a pas pu \xEAtre enregistr\xE9"), std::string::npos) << messages[0];
        const std::string garde = dossiertemporaire + "\\enregistrement.avi";
        ASSERT_TRUE(fichiers::estFichier(garde));

        reponses = {8};
        EXPECT_FALSE(f->offrirenregistrementgarde()) << "Annuler stops the new recording";
        EXPECT_TRUE(fichiers::estFichier(garde));
        reponses = {6};
        EXPECT_TRUE(f->offrirenregistrementgarde());
        fichiers::lire(dossier + "\\essai.avi", octets);
        EXPECT_EQ(octets.substr(0, 4), "RIFF");
        EXPECT_FALSE(fichiers::existe(garde));
        EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\enregistrement.txt"));
    }
}
