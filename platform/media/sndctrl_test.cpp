/*
 * Builds small WAV files in memory, writes them to a temporary directory and runs the player, the
 * WAV reader and the MP3 encoder on them. The helpers nest: fmt and data each make one chunk, riff
 * wraps the joined chunks, and ecrire stores the result and hands back the Windows-style path that
 * the classes under test expect. Every file of a test goes to the same name, so a reader must be
 * done with one before the next is written. The player is tried for playback only without a file,
 * so nothing is heard.
 */
#include "platform/media/sndctrl.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "platform/fs/chemins.h"
#include "platform/media/mp3.h"

namespace
{

// The bytes come out in the machine's own order, which matches RIFF only on a little-endian
// machine.
std::string mot32(uint32_t v)
{
    return std::string(reinterpret_cast<const char*>(&v), 4);
}
std::string mot16(uint16_t v)
{
    return std::string(reinterpret_cast<const char*>(&v), 2);
}
// A "fmt " chunk of `longueur` bytes (16 or more) for PCM.
std::string fmt(uint16_t canaux, uint32_t frequence, uint16_t bits, uint32_t longueur = 16)
{
    // Bytes in one frame: 2 channels of 16 bits give 4, mono gives 2.
    const uint16_t bloc = uint16_t(canaux * bits / 8);
    std::string c = "fmt " + mot32(longueur) + mot16(1) + mot16(canaux) + mot32(frequence) +
                    mot32(frequence * bloc) + mot16(bloc) + mot16(bits);
    // The 8 bytes of name and length come on top of `longueur`; zeros fill what a longer chunk has
    // beyond its 16 known bytes.
    c.resize(8 + longueur, '\0');
    return c;
}
std::string data(uint32_t octets)
{
    return "data" + mot32(octets) + std::string(octets, '\1');
}
// The RIFF length counts the "WAVE" tag, hence the 4, but not the 8 bytes before it.
std::string riff(const std::string& corps)
{
    return "RIFF" + mot32(uint32_t(corps.size() + 4)) + "WAVE" + corps;
}

class Lecteur : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    std::string ecrire(const std::string& contenu)
    {
        // The QFile is closed when the function returns, so the content is on disk before the
        // caller opens the path.
        const QString p = dir.filePath("son.wav");
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(contenu.data(), qint64(contenu.size()));
        return chemins::versWindows(p);
    }
    // The player is state of the whole process: a file left open by a failed ASSERT would reach
    // the next test.
    void TearDown() override { SndCtrl::fermerson(); }
};

} // namespace

TEST_F(Lecteur, OuvertureSelonLesMorceaux)
{
    // The 400 data bytes make 100 stereo frames or 200 mono ones. Format chunks of 50 and 60 bytes
    // lie on either side of the accepted length.
    const struct {
        const char* nom;
        std::string contenu;
        int16_t ouvert;
        int32_t longueur;
    } cas[] = {
        {"stereo 16 bits", riff(fmt(2, 44100, 16) + data(400)), -1, 100},
        {"mono 16 bits", riff(fmt(1, 44100, 16) + data(400)), -1, 200},
        {"LIST entre les deux", riff(fmt(2, 44100, 16) + "LIST" + mot32(4) + "INFO" + data(400)), -1, 100},
        {"fmt de 50 octets", riff(fmt(2, 44100, 16, 50) + data(400)), -1, 100},
        {"fmt de 60 octets", riff(fmt(2, 44100, 16, 60) + data(400)), 0, 0},
        {"data avant fmt", riff(data(400) + fmt(2, 44100, 16)), 0, 0},
        {"sans data", riff(fmt(2, 44100, 16)), 0, 0},
        {"pas WAVE", "RIFF" + mot32(100) + "AVI " + fmt(2, 44100, 16) + data(400), 0, 0},
    };
    for (const auto& c : cas) {
        SndCtrl::ouvrirson(ecrire(c.contenu));
        EXPECT_EQ(SndCtrl::drapouvert(), c.ouvert) << c.nom;
        if (c.ouvert) {
            EXPECT_EQ(SndCtrl::longueurson(), c.longueur) << c.nom;
        }
        SndCtrl::fermerson();
    }
}

TEST_F(Lecteur, PositionDansLesDonnees)
{
    // The frames run from 0 to 99, so 100 is the first position refused.
    SndCtrl::ouvrirson(ecrire(riff(fmt(2, 44100, 16) + data(400))));
    ASSERT_EQ(SndCtrl::drapouvert(), -1);
    EXPECT_EQ(SndCtrl::lireposition(), 0);
    SndCtrl::positionnerson(60);
    EXPECT_EQ(SndCtrl::lireposition(), 60);
    SndCtrl::positionnerson(100); // past the data: nothing moves
    EXPECT_EQ(SndCtrl::lireposition(), 60);
    SndCtrl::positionnerson(-1);
    EXPECT_EQ(SndCtrl::lireposition(), 60);
    SndCtrl::fermerson();
    EXPECT_EQ(SndCtrl::drapouvert(), 0);
    EXPECT_EQ(SndCtrl::jouerson(), 0); // no file
    EXPECT_EQ(SndCtrl::testerlecture(), 0);
}

TEST_F(Lecteur, LecteurWavDeLEncodeur)
{
    media::cWavReader r;
    EXPECT_EQ(r.OpenFile(ecrire(riff(fmt(1, 44100, 16) + data(400)))), 0);
    // A 22050 Hz stereo file is read like any other.
    ASSERT_EQ(r.OpenFile(ecrire(riff(fmt(2, 22050, 16) + data(4000)))), -1);
    EXPECT_EQ(r.AudioLength(), 1000);
    r.setReadBufferSize(10); // ignored while a file is open
    EXPECT_EQ(r.ReadBufferSize(), 131072 / 4);
    // Seeks count frames while BufferStartPosition counts bytes: frame 1000 is byte 4000. The end
    // itself can be reached, but 1001, or 1001 back from 1000, leaves the position alone.
    r.SeekAbsolute(1001);
    EXPECT_EQ(r.BufferStartPosition(), 0);
    r.SeekAbsolute(1000);
    EXPECT_EQ(r.BufferStartPosition(), 4000);
    r.SeekRelative(-1001);
    EXPECT_EQ(r.BufferStartPosition(), 4000);
    r.SeekAbsolute(0);
    r.CloseFile();
    // Chunks of 300 frames: three full ones, then the last 100 frames.
    r.setReadBufferSize(300);
    ASSERT_EQ(r.OpenFile(ecrire(riff(fmt(2, 44100, 16) + data(4000)))), -1);
    std::vector<int32_t> tailles;
    // Read answers 0 together with the last chunk, so its size must be recorded before the loop
    // tests `suite`.
    for (int16_t suite = -1; suite != 0;) {
        suite = r.Read();
        tailles.push_back(r.ReadSize());
    }
    EXPECT_EQ(tailles, (std::vector<int32_t>{300, 300, 300, 100}));
    // Exactly one chunk: one Read, the last.
    r.setReadBufferSize(1000);
    r.CloseFile();
    r.setReadBufferSize(1000);
    ASSERT_EQ(r.OpenFile(ecrire(riff(fmt(2, 44100, 16) + data(4000)))), -1);
    EXPECT_EQ(r.Read(), 0);
    EXPECT_EQ(r.ReadSize(), 1000);
}

TEST_F(Lecteur, EncodeurEtSesProgres)
{
    // One second of stereo: 44100 frames, which the progress counts as 88200 samples over both
    // channels.
    const std::string wav = ecrire(riff(fmt(2, 44100, 16) + data(4 * 44100)));
    const std::string mp3 = chemins::versWindows(dir.filePath("sortie.mp3"));
    media::cLameEncoder e;
    e.setWavFile(wav);
    e.setMp3File(mp3);
    std::vector<std::pair<int32_t, int32_t>> progres;
    e.Progress = [&](int32_t fait, int32_t total, int16_t&) { progres.emplace_back(fait, total); };
    EXPECT_TRUE(e.Encode());
    ASSERT_GE(progres.size(), 2u);
    EXPECT_EQ(progres.back(), std::make_pair(88200, 88200));
    EXPECT_EQ(progres[progres.size() - 2].first, 88200);
    EXPECT_GT(QFile(dir.filePath("sortie.mp3")).size(), 1000);
    // An existing MP3 file is not taken as the target.
    media::cLameEncoder autre;
    autre.setMp3File(mp3);
    EXPECT_EQ(autre.Mp3File(), "");
}
