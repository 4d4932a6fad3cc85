// The media controls on clips made at test time (ImageMagick and FFmpeg):
// an animated GIF runs and stops, an AVI animation paints its frames, the
// media player plays a film without a sound card, pauses, reports its
// state and keeps its volume. The multimedia backend and the MP3 libraries
// stay out of the process until the first clip or MP3.
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/media/animationavi.h"
#include "platform/media/ecrivainavi.h"
#include "platform/media/essaismedias.h"
#include "platform/media/essaissons.h"
#include "platform/media/gif89.h"
#include "platform/media/infomp3.h"
#include "platform/media/lecteurmedia.h"
#include "platform/media/medias.h"
#include "platform/media/moteurmedia.h"
#include "platform/media/mp3.h"
#include "tests/support/chargee.h"
#include "tests/support/nomsfrancais.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// Read before main, so before any test of this program played anything.
const bool multimediaAuDepart = testenv::bibliothequeChargee("libQt6Multimedia");
const bool decodeurAuDepart = testenv::bibliothequeChargee("libmpg123");
const bool encodeurAuDepart = testenv::bibliothequeChargee("libmp3lame");

class Fenetre : public forms::Form
{
public:
    Fenetre() : Form("FenetreMedias") {}
    media::Gif89 gif{*this, "gif"};
    media::AnimationAvi animation{*this, "animation"};
    // Played beside a control that must stay still: each frame it shows
    // is a frame the other would have shown.
    media::Gif89 gifTemoin{*this, "gifTemoin"};
    media::AnimationAvi animationTemoin{*this, "animationTemoin"};
    media::LecteurMedia lecteur{*this, "lecteur"};
};

using essaismedias::outil;

// A deadline for a loaded machine: the waits end as soon as their
// condition holds.
using essaismedias::attendre;

class Medias : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    Fenetre f;
    void SetUp() override
    {
        ASSERT_TRUE(f.load());
        f.show();
    }
    void TearDown() override { f.unload(); }
    std::string windows(const char* nom) { return chemins::versWindows(dossier.filePath(nom)); }
};

TEST_F(Medias, NothingPlayedMapsNoMediaLibraryAndTheFirstUsesLoadThem)
{
    EXPECT_FALSE(multimediaAuDepart);
    EXPECT_FALSE(decodeurAuDepart);
    EXPECT_FALSE(encodeurAuDepart);

    // The encoder with the first MP3 written, the decoder with the first
    // read (before the backend, whose FFmpeg libraries map both).
    ASSERT_TRUE(essaissons::ecrire(dossier.filePath("son.wav"), essaissons::wav(44100)));
    ASSERT_TRUE(essaissons::encoder(dossier.filePath("son.wav"), dossier.filePath("son.mp3")));
    EXPECT_TRUE(testenv::bibliothequeChargee("libmp3lame"));
    EXPECT_FALSE(testenv::bibliothequeChargee("libmpg123"));
    std::vector<int16_t> echantillons;
    bool decodeur = false;
    ASSERT_TRUE(media::decodermp3(windows("son.mp3"), echantillons, &decodeur));
    EXPECT_TRUE(decodeur);
    EXPECT_TRUE(testenv::bibliothequeChargee("libmpg123"));
    // A second of stereo sound, give or take the encoder's padding.
    EXPECT_NEAR(double(echantillons.size()), 2 * 44100, 2 * 2304);

    // A window of media controls, shown: still nothing of the backend.
    f.setScaleMode(forms::ScaleMode::Pixels);
    f.animation.move(0, 0, 64, 48);
    f.animation.setVisible(true);
    EXPECT_FALSE(media::moteurmediacharge());
    EXPECT_FALSE(testenv::bibliothequeChargee("libQt6Multimedia"));

    // The first clip opened loads it, and plays in its own colour.
    const std::string clip = windows("vert.avi");
    {
        media::EcrivainAvi avi;
        ASSERT_TRUE(avi.ouvrir(clip, 32, 24, 10, 90));
        QImage vert(32, 24, QImage::Format_RGB32);
        vert.fill(QColor(0, 200, 0));
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(avi.ajouter(vert));
    }
    ASSERT_TRUE(f.animation.open(clip));
    EXPECT_TRUE(media::moteurmediacharge());
    EXPECT_TRUE(testenv::bibliothequeChargee("libQt6Multimedia"));
    f.animation.play();
    ASSERT_TRUE(attendre([&] { return f.animation.framesShown() > 0; }));
    const QColor vu = f.animation.widgetQt()->grab().toImage().pixelColor(16, 12);
    EXPECT_NEAR(vu.green(), 200, 12) << vu.name().toStdString();
    EXPECT_LT(vu.red() + vu.blue(), 24) << vu.name().toStdString();
}

TEST_F(Medias, AGifShowsItsFirstFrameRunsOnPlayAndStops)
{
    const QString gif = dossier.filePath("a.gif");
    if (!outil("convert", {"-delay", "5", "-size", "16x16", "xc:red", "xc:blue", "-loop", "0", gif}))
        GTEST_SKIP() << "no ImageMagick";
    media::Gif89& g = f.gif;
    g.setAutoSize(true);
    g.setFileName(windows("a.gif"));
    EXPECT_EQ(g.currentFrame(), 0);
    EXPECT_EQ(g.pixels().size(), QSize(16, 16));
    EXPECT_FALSE(g.playing());
    g.play();
    EXPECT_TRUE(attendre([&] { return g.currentFrame() == 1; }));
    EXPECT_TRUE(attendre([&] { return g.currentFrame() == 0; })); // it loops
    g.stop();
    EXPECT_FALSE(g.playing());
    EXPECT_EQ(g.currentFrame(), 0);
    // Speed 0 holds the frame, while the same GIF played beside it goes
    // round twice; a file that is no GIF shows nothing.
    g.setSpeed(0);
    g.play();
    media::Gif89& temoin = f.gifTemoin;
    temoin.setFileName(windows("a.gif"));
    temoin.play();
    for (const int image : {1, 0, 1, 0})
        ASSERT_TRUE(attendre([&] { return temoin.currentFrame() == image; })) << image;
    temoin.stop();
    EXPECT_EQ(g.currentFrame(), 0);
    QFile texte(dossier.filePath("t.gif"));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("pas une image");
    texte.close();
    g.setFileName(windows("t.gif"));
    g.play();
    EXPECT_FALSE(g.playing());
}

TEST_F(Medias, AnAviAnimationPaintsItsFramesUntilStopped)
{
    if (!outil("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10",
                          "-frames:v", "10", "-c:v", "msvideo1", dossier.filePath("clip.avi")}))
        GTEST_SKIP() << "no FFmpeg";
    media::AnimationAvi& a = f.animation;
    f.setScaleMode(forms::ScaleMode::Pixels);
    a.move(0, 0, 100, 80);
    a.setVisible(true);
    ASSERT_TRUE(a.open(windows("clip.avi")));
    EXPECT_TRUE(a.isOpen());
    a.play();
    // Ten frames, played over and over.
    EXPECT_TRUE(attendre([&] { return a.framesShown() > 12; })) << a.framesShown();
    EXPECT_TRUE(a.playing());
    // The clip's 16-bit pixels in their own colours: the red bar of the
    // test card at the frame's top left.
    const QImage vue = a.widgetQt()->grab().toImage();
    const QColor rouge = vue.pixelColor(51, 10);
    EXPECT_GT(rouge.red(), 160) << rouge.name().toStdString();
    EXPECT_LT(rouge.green(), 60) << rouge.name().toStdString();
    EXPECT_LT(rouge.blue(), 60) << rouge.name().toStdString();
    // Stopped, it shows at most the frame on its way, while the same clip
    // played beside it shows five.
    a.stop();
    forms::doEvents();
    const int arret = a.framesShown();
    media::AnimationAvi& temoin = f.animationTemoin;
    temoin.move(0, 100, 100, 80);
    temoin.setVisible(true);
    ASSERT_TRUE(temoin.open(windows("clip.avi")));
    temoin.play();
    EXPECT_TRUE(attendre([&] { return temoin.framesShown() >= 5; })) << temoin.framesShown();
    temoin.close();
    EXPECT_LE(a.framesShown(), arret + 1);
    EXPECT_TRUE(a.isOpen());
    a.close();
    EXPECT_FALSE(a.isOpen());
    EXPECT_FALSE(a.open(windows("absent.avi")));
}

TEST_F(Medias, ThePlayerPlaysPausesAndReportsItsState)
{
    if (!outil("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10",
                          "-f", "lavfi", "-i", "sine=frequency=440", "-t", "3", "-c:v", "mpeg4", "-c:a",
                          "aac", dossier.filePath("film.mp4")}))
        GTEST_SKIP() << "no FFmpeg";
    media::LecteurMedia& l = f.lecteur;
    l.move(0, 0, 160, 120);
    EXPECT_EQ(l.playState(), 0);
    EXPECT_EQ(l.volume(), 50);
    l.setVolume(250);
    EXPECT_EQ(l.volume(), 100);
    l.setVolume(55);
    l.setUrl(windows("film.mp4"));
    EXPECT_TRUE(attendre([&] { return l.playState() == 3 && l.position() > 300; }))
        << l.playState() << " " << l.position();
    l.pause();
    EXPECT_TRUE(attendre([&] { return l.playState() == 2; }));
    l.play();
    EXPECT_TRUE(attendre([&] { return l.playState() == 8; })) << l.playState();
    l.stop();
    EXPECT_EQ(l.playState(), 1);
    // Played again from its start once it has ended, by play alone and
    // after a stop.
    for (const bool arret : {true, false}) {
        if (arret)
            l.stop();
        l.play();
        EXPECT_TRUE(attendre([&] { return l.playState() == 3 && l.position() > 300 && l.position() < 2500; }))
            << arret << " " << l.playState() << " " << l.position();
        EXPECT_TRUE(attendre([&] { return l.playState() == 8; })) << arret << " " << l.playState();
    }
    EXPECT_EQ(l.volume(), 55);
    l.close();
    EXPECT_EQ(l.playState(), 0);
}

// A file the backend cannot read (a WAV file whose header is garbage)
// loads nothing: the player says so rather than playing at 0:00 for ever,
// and the next file plays.
TEST_F(Medias, ThePlayerReportsAnUnreadableFileAsNothingLoaded)
{
    QFile casse(dossier.filePath("casse.wav"));
    ASSERT_TRUE(casse.open(QIODevice::WriteOnly));
    casse.write("RIFF" + QByteArray(4000, '\x01'));
    casse.close();
    if (!outil("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10",
                          "-t", "2", "-c:v", "mpeg4", dossier.filePath("film.mp4")}))
        GTEST_SKIP() << "no FFmpeg";
    media::LecteurMedia& l = f.lecteur;
    l.move(0, 0, 160, 120);
    l.setUrl(windows("casse.wav"));
    EXPECT_TRUE(attendre([&] { return l.playState() == 0; })) << l.playState();
    EXPECT_EQ(l.url(), windows("casse.wav"));
    l.setUrl(windows("film.mp4"));
    EXPECT_TRUE(attendre([&] { return l.playState() == 3 && l.position() > 300; }))
        << l.playState() << " " << l.position();
    l.close();
}

// Clips of one known colour, MS Video 1 (16-bit pixels that the backend
// labels 32-bit) and MP4: the player shows each in its own colour.
TEST_F(Medias, ThePlayerShowsMsVideo1ClipsInTheirColours)
{
    struct Cas {
        const char* fichier;
        const char* codec;
        QColor couleur;
    };
    const Cas cas[] = {
        {"rouge.avi", "msvideo1", QColor(255, 0, 0)},
        {"olive.avi", "msvideo1", QColor(200, 160, 40)},
        {"olive.mp4", "mpeg4", QColor(200, 160, 40)},
    };
    media::LecteurMedia& l = f.lecteur;
    f.setScaleMode(forms::ScaleMode::Pixels);
    l.move(0, 0, 160, 120);
    l.setVisible(true);
    for (const Cas& c : cas) {
        if (!outil("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                              "color=c=" + c.couleur.name() + ":size=64x48:rate=10", "-frames:v", "20",
                              "-c:v", c.codec, dossier.filePath(c.fichier)}))
            GTEST_SKIP() << "no FFmpeg";
        l.setUrl(windows(c.fichier));
        ASSERT_TRUE(attendre([&] { return !l.imagecourante().isNull(); })) << c.fichier;
        const QImage image = l.imagecourante();
        EXPECT_EQ(image.size(), QSize(64, 48)) << c.fichier;
        for (const QPoint p : {QPoint(2, 2), QPoint(32, 24), QPoint(61, 45)}) {
            const QColor vu = image.pixelColor(p);
            EXPECT_NEAR(vu.red(), c.couleur.red(), 12) << c.fichier << " " << vu.name().toStdString();
            EXPECT_NEAR(vu.green(), c.couleur.green(), 12) << c.fichier << " " << vu.name().toStdString();
            EXPECT_NEAR(vu.blue(), c.couleur.blue(), 12) << c.fichier << " " << vu.name().toStdString();
        }
        // And the player's picture paints it, over its whole face.
        QColor peint;
        EXPECT_TRUE(attendre([&] {
            const QImage face = l.widgetQt()->grab().toImage();
            peint = face.pixelColor(face.width() - 3, face.height() - 3);
            return std::abs(peint.red() - c.couleur.red()) + std::abs(peint.green() - c.couleur.green()) +
                       std::abs(peint.blue() - c.couleur.blue()) <
                   36;
        })) << c.fichier
            << " " << peint.name().toStdString();
        l.close();
    }
}

// Files whose folders and names French users write (accents, "œ", "€",
// blanks, apostrophes) through every library that opens them by name: the
// player plays each clip to its end in its colour, an AVI animation written
// there paints, a GIF runs, an MP3 encoded there decodes and tells its
// length.
TEST_F(Medias, FilesUnderFrenchNamesPlayOpenAndWrite)
{
    const char* const conteneurs[] = {".avi", ".mkv", ".mp4", ".avi"};
    const QString gif = dossier.filePath("a.gif");
    if (!outil("convert", {"-delay", "5", "-size", "16x16", "xc:red", "xc:blue", "-loop", "0", gif}))
        GTEST_SKIP() << "no ImageMagick";
    f.setScaleMode(forms::ScaleMode::Pixels);
    f.lecteur.move(0, 0, 160, 120);
    f.lecteur.setVisible(true);
    f.animation.move(0, 130, 64, 48);
    f.animation.setVisible(true);
    f.gif.setAutoSize(true);
    std::size_t i = 0;
    for (const testenv::NomFrancais& n : testenv::nomsfrancais()) {
        const QString conteneur = QString::fromLatin1(conteneurs[i++ % 4]);
        const QString clip = testenv::cheminfrancais(dossier.path(), n, conteneur);
        const std::string nom = n.dossier.toStdString() + "/" + n.fichier.toStdString();
        ASSERT_TRUE(
            outil("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                             "color=c=#C8A028:size=64x48:rate=10", "-frames:v", "10", "-c:v", "mpeg4", clip}))
            << nom;
        const std::string windows = chemins::versWindows(clip);
        ASSERT_EQ(chemins::versLocal(windows), clip) << nom;
        f.lecteur.setUrl(windows);
        EXPECT_TRUE(attendre([&] { return f.lecteur.playState() == 8; }))
            << nom << " " << f.lecteur.playState();
        const QImage image = f.lecteur.imagecourante();
        ASSERT_FALSE(image.isNull()) << nom;
        EXPECT_NEAR(image.pixelColor(32, 24).red(), 200, 12) << nom;
        f.lecteur.close();

        const std::string avi = chemins::versWindows(testenv::cheminfrancais(dossier.path(), n, ".anim.avi"));
        {
            media::EcrivainAvi ecrivain;
            ASSERT_TRUE(ecrivain.ouvrir(avi, 32, 24, 10, 90)) << nom;
            QImage vert(32, 24, QImage::Format_RGB32);
            vert.fill(QColor(0, 200, 0));
            for (int k = 0; k < 10; ++k)
                ASSERT_TRUE(ecrivain.ajouter(vert)) << nom;
        }
        ASSERT_TRUE(f.animation.open(avi)) << nom;
        f.animation.play();
        EXPECT_TRUE(attendre([&] { return f.animation.framesShown() > 0; })) << nom;
        f.animation.close();

        const QString copie = testenv::cheminfrancais(dossier.path(), n, ".gif");
        QFile::remove(copie);
        ASSERT_TRUE(QFile::copy(gif, copie)) << nom;
        f.gif.move(0, 0, 1, 1);
        f.gif.setFileName(chemins::versWindows(copie));
        EXPECT_EQ(f.gif.pixels().size(), QSize(16, 16)) << nom;

        const QString wav = testenv::cheminfrancais(dossier.path(), n, ".wav");
        const QString mp3 = testenv::cheminfrancais(dossier.path(), n, ".mp3");
        ASSERT_TRUE(essaissons::ecrire(wav, essaissons::wav(2 * 44100))) << nom;
        ASSERT_TRUE(essaissons::encoder(wav, mp3)) << nom;
        std::vector<int16_t> echantillons;
        ASSERT_TRUE(media::decodermp3(chemins::versWindows(mp3), echantillons)) << nom;
        EXPECT_NEAR(double(echantillons.size()), 4 * 44100, 2 * 2304) << nom;
        EXPECT_EQ(modMP3Info::lireinfomp3(chemins::versWindows(mp3)).duree, 2) << nom;
    }
}

TEST(Media, OnlySoundAndVideoCountAsMedia)
{
    QTemporaryDir d;
    QFile script(d.filePath("lance.mp4"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho non\n");
    script.close();
    EXPECT_FALSE(media::estmedia(chemins::versWindows(d.filePath("lance.mp4"))));
    EXPECT_FALSE(media::estmedia(chemins::versWindows(d.filePath("absent.mp4"))));
    if (!outil("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440", "-t", "1",
                          d.filePath("son.wav")}))
        GTEST_SKIP() << "no FFmpeg";
    EXPECT_TRUE(media::estmedia(chemins::versWindows(d.filePath("son.wav"))));
}

} // namespace

// The uncompressed 24-bit clip that AVI writes at its default quality
// (bottom-up DIB rows, blue, green and red): green with a red top row, it
// plays in its colours and the right way up in the media player and in the
// animation control.
TEST_F(Medias, AnUncompressedClipPlaysInItsColoursInEveryPlayer)
{
    {
        media::EcrivainAvi avi;
        ASSERT_TRUE(avi.ouvrir(windows("vert.avi"), 64, 48, 10, 0));
        QImage vert(64, 48, QImage::Format_RGB32);
        vert.fill(QColor(30, 200, 60));
        for (int x = 0; x < 64; ++x)
            vert.setPixelColor(x, 0, QColor(255, 0, 0));
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(avi.ajouter(vert));
    }
    const auto verifier = [](const QImage& image, const char* lecteur) {
        const auto pres = [](QColor vu, QColor attendu) {
            return std::abs(vu.red() - attendu.red()) <= 12 && std::abs(vu.green() - attendu.green()) <= 12 &&
                   std::abs(vu.blue() - attendu.blue()) <= 12;
        };
        for (const QPoint p : {QPoint(2, 4), QPoint(32, 24), QPoint(61, 45)})
            EXPECT_TRUE(pres(image.pixelColor(p), QColor(30, 200, 60)))
                << lecteur << " " << image.pixelColor(p).name().toStdString();
        EXPECT_TRUE(pres(image.pixelColor(32, 0), QColor(255, 0, 0)))
            << lecteur << " top row " << image.pixelColor(32, 0).name().toStdString();
    };
    f.setScaleMode(forms::ScaleMode::Pixels);
    media::LecteurMedia& l = f.lecteur;
    l.move(0, 0, 160, 120);
    l.setVisible(true);
    l.setUrl(windows("vert.avi"));
    ASSERT_TRUE(attendre([&] { return !l.imagecourante().isNull(); }));
    EXPECT_EQ(l.imagecourante().size(), QSize(64, 48));
    verifier(l.imagecourante(), "player");
    l.close();
    f.animation.move(0, 0, 64, 48);
    f.animation.setVisible(true);
    ASSERT_TRUE(f.animation.open(windows("vert.avi")));
    f.animation.play();
    ASSERT_TRUE(attendre([&] { return f.animation.framesShown() > 0; }));
    verifier(f.animation.widgetQt()->grab().toImage(), "animation");
    f.animation.close();
}
