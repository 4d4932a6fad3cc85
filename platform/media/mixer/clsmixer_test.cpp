/*
 * Checks the conversions on plain numbers, then the object on a card that cannot be opened, then
 * real reads and writes against the fixture's sound server. The server tests compare clsMixer with
 * what pactl reports or sets, so a mistake that cancels out between the two Value methods would
 * still show.
 */
#include "platform/media/mixer/clsmixer.h"

#include "platform/media/mixer/pulse_essai.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

TEST(clsMixer, PercentagesRoundHalvesToEven)
{
    EXPECT_EQ(clsMixer::valeurDe(50, 0, 65535), 32768); // 32767.5
    EXPECT_EQ(clsMixer::pourcentage(16384, 0, 65535), 25);
    EXPECT_EQ(clsMixer::valeurDe(100, 0, 65536), 65536);
    EXPECT_EQ(clsMixer::valeurDe(0, -10, 10), -10);
    EXPECT_EQ(clsMixer::valeurDe(25, 0, 2), 0);    // 0.5
    EXPECT_EQ(clsMixer::valeurDe(75, 0, 2), 2);    // 1.5
    EXPECT_EQ(clsMixer::pourcentage(1, 0, 8), 12); // 12.5
    EXPECT_EQ(clsMixer::pourcentage(5, 5, 5), 0);  // no range
    EXPECT_EQ(clsMixer::pourcentage(0, -10, 10), 50);
}

TEST(clsMixer, WithoutAMixerNothingIsChosenAndValueReadsZero)
{
    clsMixer m("hw:99");
    EXPECT_FALSE(m.Success());
    EXPECT_EQ(m.Value(), 0);
    // Must return without touching ALSA, since no element was chosen.
    m.Value(50);
    EXPECT_FALSE(m.Choose(clsMixer::kLigneHautParleurs, clsMixer::kControleVolume));
    EXPECT_EQ(m.ControlName(), "");
}

// A private sound server is the default card of these tests.
class clsMixerServeur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!serveur.erreur().isEmpty())
            GTEST_SKIP() << serveur.erreur().toStdString();
    }
    // Built before the test body makes its clsMixer and destroyed after it, so the mixer closes
    // while the server object still exists.
    essaipulse::Serveur serveur;
};

// The speakers volume of the default card is the sound server's sink volume.
TEST_F(clsMixerServeur, SpeakersVolumeShowsOnTheSoundServer)
{
    clsMixer m;
    ASSERT_TRUE(m.Success());
    EXPECT_EQ(m.ControlName(), "Master");
    EXPECT_EQ(m.ChannelName(), "Master Playback Volume");

    m.Value(50);
    const QString volume = serveur.pactl({"get-sink-volume", "tarvo"});
    EXPECT_TRUE(volume.contains(QRegularExpression("front-left: \\d+ / +50%"))) << volume.toStdString();
    EXPECT_TRUE(volume.contains(QRegularExpression("front-right: \\d+ / +50%"))) << volume.toStdString();
    EXPECT_EQ(m.Value(), 50);

    m.Value(101);
    m.Value(-1);
    EXPECT_EQ(m.Value(), 50);

    // A change made on the server is read back once its notice arrives
    // (a minute at most, for a loaded machine).
    serveur.pactl({"set-sink-volume", "tarvo", "25%"});
    QDeadlineTimer limite(60000);
    int32_t lu = m.Value();
    // Value() handles the pending mixer events on each turn, which is how the new volume gets in.
    while (lu != 25 && !limite.hasExpired()) {
        QThread::msleep(20);
        lu = m.Value();
    }
    EXPECT_EQ(lu, 25);
}

TEST_F(clsMixerServeur, AFailedChoiceKeepsTheEarlierControl)
{
    clsMixer m;
    ASSERT_TRUE(m.Success());
    // The lookup of the CD element fails before the line's name is set, so both names end up
    // empty.
    EXPECT_FALSE(m.Choose(clsMixer::kLigneCD, clsMixer::kControleVolume));
    EXPECT_FALSE(m.Success());
    EXPECT_EQ(m.ControlName(), "");
    EXPECT_EQ(m.ChannelName(), "");
    // Still reaches the speakers' volume: the failed choice left the element and its range in
    // place.
    m.Value(30);
    EXPECT_TRUE(serveur.pactl({"get-sink-volume", "tarvo"}).contains("30%"));

    ASSERT_TRUE(m.Choose(clsMixer::kLigneHautParleurs, clsMixer::kControleMuet));
    EXPECT_EQ(m.Value(), 0);
    // On the range 0..1, 100 percent becomes 1, which turns the playback switch off.
    m.Value(100);
    EXPECT_TRUE(serveur.pactl({"get-sink-mute", "tarvo"}).contains("yes"));
    EXPECT_EQ(m.Value(), 100);
}
