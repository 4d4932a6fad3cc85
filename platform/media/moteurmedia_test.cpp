// The multimedia backend and the MP3 libraries stay out of a program until
// it first plays, encodes or decodes; then they load and serve.
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/media/animationavi.h"
#include "platform/media/ecrivainavi.h"
#include "platform/media/essaissons.h"
#include "platform/media/moteurmedia.h"
#include "platform/media/mp3.h"
#include "tests/support/chargee.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace
{

// Read before main, so before any test of this program played anything.
const bool multimediaAuDepart = testenv::bibliothequeChargee("libQt6Multimedia");
const bool decodeurAuDepart = testenv::bibliothequeChargee("libmpg123");
const bool encodeurAuDepart = testenv::bibliothequeChargee("libmp3lame");

class Fenetre : public forms::Form
{
public:
    Fenetre() : Form("FenetreMoteur") {}
    media::AnimationAvi animation{*this, "animation"};
};

bool attendre(const std::function<bool()>& condition)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > 60000)
            return false;
        forms::doEvents();
        QThread::msleep(10);
    }
    return true;
}

TEST(MoteurMedia, NothingPlayedMapsNoMediaLibraryAndTheFirstUsesLoadThem)
{
    EXPECT_FALSE(multimediaAuDepart);
    EXPECT_FALSE(decodeurAuDepart);
    EXPECT_FALSE(encodeurAuDepart);
    QTemporaryDir d;

    // The encoder with the first MP3 written, the decoder with the first
    // read (before the backend, whose FFmpeg libraries map both).
    ASSERT_TRUE(essaissons::ecrire(d.filePath("son.wav"), essaissons::wav(44100)));
    ASSERT_TRUE(essaissons::encoder(d.filePath("son.wav"), d.filePath("son.mp3")));
    EXPECT_TRUE(testenv::bibliothequeChargee("libmp3lame"));
    EXPECT_FALSE(testenv::bibliothequeChargee("libmpg123"));
    std::vector<int16_t> echantillons;
    bool decodeur = false;
    ASSERT_TRUE(media::decodermp3(chemins::versWindows(d.filePath("son.mp3")), echantillons, &decodeur));
    EXPECT_TRUE(decodeur);
    EXPECT_TRUE(testenv::bibliothequeChargee("libmpg123"));
    // A second of stereo sound, give or take the encoder's padding.
    EXPECT_NEAR(double(echantillons.size()), 2 * 44100, 2 * 2304);

    // A window with a media control, shown: still nothing of the backend.
    Fenetre f;
    ASSERT_TRUE(f.load());
    f.show();
    f.setScaleMode(forms::ScaleMode::Pixels);
    f.animation.move(0, 0, 64, 48);
    f.animation.setVisible(true);
    EXPECT_FALSE(media::moteurmediacharge());
    EXPECT_FALSE(testenv::bibliothequeChargee("libQt6Multimedia"));

    // The first clip opened loads it, and plays in its own colour.
    const std::string clip = chemins::versWindows(d.filePath("vert.avi"));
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
    f.unload();
}

} // namespace
