#include "platform/media/mp3.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/fs/chemins.h"
#include "platform/media/essaissons.h"
#include "tests/support/limitetaille.h"

namespace
{

// The data chunk's length is a claim: the reader gives the frames the file
// holds, however many the header counts.
TEST(LecteurWav, DonneesAnnonceesAuDelaDeLaFin)
{
    QTemporaryDir d;
    const std::string liste = "LIST" + std::string("\x04\0\0\0", 4) + "INFO";
    for (const std::string& avant : {std::string(), liste}) {
        for (uint32_t annonce : {0xFFFFFFF0u, 0x7FFFFFFFu, 40000u, 2000u}) {
            std::string f = essaissons::wav(1000, avant);
            essaissons::poser(f, f.size() - 4000 - 4, annonce, 4);
            ASSERT_TRUE(essaissons::ecrire(d.filePath("son.wav"), f));
            media::cWavReader r;
            r.setReadBufferSize(256);
            ASSERT_EQ(r.OpenFile(chemins::versWindows(d.filePath("son.wav"))), -1) << annonce;
            const int32_t attendu = std::min<int32_t>(1000, int32_t(annonce / 4));
            EXPECT_EQ(r.AudioLength(), attendu) << annonce;
            int32_t lues = 0;
            for (int tour = 0; tour < 100; ++tour) {
                const int16_t suite = r.Read();
                lues += r.ReadSize();
                if (suite == 0)
                    break;
            }
            EXPECT_EQ(lues, attendu) << annonce;
        }
    }
}

// An MP3 file that cannot be written whole (a full disk, a size limit) is a
// failed encoding.
TEST(EncodeurMp3, EcritureRateeRepondFaux)
{
    QTemporaryDir d;
    ASSERT_TRUE(essaissons::ecrire(d.filePath("son.wav"), essaissons::wav(44100)));
    {
        testenv::LimiteTaille limite(4096);
        EXPECT_FALSE(essaissons::encoder(d.filePath("son.wav"), d.filePath("rate.mp3")));
    }
    ASSERT_TRUE(essaissons::encoder(d.filePath("son.wav"), d.filePath("entier.mp3")));
    EXPECT_GT(QFileInfo(d.filePath("entier.mp3")).size(), 4096);
}

} // namespace
