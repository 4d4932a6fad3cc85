#include "platform/media/infomp3.h"

#include "platform/fs/chemins.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using modMP3Info::InfoMp3;
using modMP3Info::lireinfomp3;

namespace
{

// A file's first bytes: `avant` bytes of zeros, the header, and a tag word
// at frame offset 36 with a frame count at 44.
std::string debut(std::initializer_list<int> entete, std::size_t avant = 0, const char* tag = "\0\0\0\0",
                  uint32_t trames = 0)
{
    std::string d(avant, '\0');
    for (int o : entete)
        d += char(o);
    d.resize(avant + 36, '\0');
    d.append(tag, 4);
    d.resize(avant + 44, '\0');
    for (int k = 3; k >= 0; --k)
        d += char((trames >> (8 * k)) & 0xFF);
    d.resize(6000, '\0');
    return d;
}

} // namespace

TEST(InfoMp3, EntetesEtEtiquettes)
{
    const struct {
        const char* nom;
        std::string octets;
        int64_t longueur;
        int debit, frequence, canaux, version, couche;
        int64_t duree;
        int vbr;
        int64_t trames;
    } cas[] = {
        {"CBR 128", debut({255, 251, 144, 68}), 4800000, 128, 44100, 2, 1, 3, 300, 0, 0},
        {"mono", debut({255, 251, 144, 196}), 4800000, 128, 44100, 1, 1, 3, 300, 0, 0},
        {"frequence 3", debut({255, 251, 156, 68}), 4800000, 128, 0, 2, 1, 3, 300, 0, 0},
        {"format libre", debut({255, 251, 0, 68}), 4800000, 0, 44100, 2, 1, 3, 0, 0, 0},
        {"pair 40000", debut({255, 251, 144, 68}), 40000, 128, 44100, 2, 1, 3, 2, 0, 0},
        {"pair 56000", debut({255, 251, 144, 68}), 56000, 128, 44100, 2, 1, 3, 4, 0, 0},
        {"Xing", debut({255, 251, 144, 68}, 0, "Xing", 11538), 5000000, 133, 44100, 2, 1, 3, 301, -1, 11538},
        {"Info", debut({255, 251, 144, 68}, 0, "Info", 11538), 4800000, 128, 44100, 2, 1, 3, 300, 0, 0},
        {"xing", debut({255, 251, 144, 68}, 0, "xing", 11538), 4800000, 128, 44100, 2, 1, 3, 300, 0, 0},
        {"apres 5000", debut({255, 251, 144, 68}, 5000), 4800000, 0, 0, 0, 0, 0, 0, 0, 0},
        {"a 4999", debut({255, 251, 144, 68}, 4999), 4800000, 128, 44100, 2, 1, 3, 300, 0, 0},
        {"MPEG-2", debut({255, 243, 144, 68}), 4800000, 0, 0, 0, 0, 0, 0, 0, 0},
        {"255 octets", debut({255, 251, 144, 68}), 255, 0, 0, 0, 0, 0, 0, 0, 0},
        {"256 octets", debut({255, 251, 144, 68}), 256, 128, 44100, 2, 1, 3, 0, 0, 0},
        // Past 32767 frames and 256 MiB the numbers stay right.
        {"longue", debut({255, 251, 144, 68}, 0, "Xing", 400000), 300000000, 230, 44100, 2, 1, 3, 10435, -1,
         400000},
    };
    for (const auto& c : cas) {
        const InfoMp3 i = lireinfomp3(c.octets, c.longueur);
        EXPECT_EQ(i.debit, c.debit) << c.nom;
        EXPECT_EQ(i.frequence, c.frequence) << c.nom;
        EXPECT_EQ(i.canaux, c.canaux) << c.nom;
        EXPECT_EQ(i.version, c.version) << c.nom;
        EXPECT_EQ(i.couche, c.couche) << c.nom;
        EXPECT_EQ(i.duree, c.duree) << c.nom;
        EXPECT_EQ(i.vbr, c.vbr) << c.nom;
        if (c.vbr)
            EXPECT_EQ(i.nbtrames, c.trames) << c.nom;
    }
}

TEST(InfoMp3, FichierAbsentOuVide)
{
    const InfoMp3 i = lireinfomp3(std::string("C:\\nulle\\part.mp3"));
    EXPECT_EQ(i.debit, 0);
    EXPECT_EQ(lireinfomp3(std::string()).frequence, 0);
}

namespace
{

// An ID3v2 tag of `corps` bytes after its header, with a footer when asked.
std::string etiquette(uint32_t corps, bool pied)
{
    std::string t = "ID3";
    t += char(4);
    t += char(0);
    t += char(pied ? 0x10 : 0);
    for (int k = 3; k >= 0; --k)
        t += char((corps >> (7 * k)) & 0x7F);
    t.append(corps, '\0');
    if (pied)
        t += std::string("3DI") + char(4) + char(0) + char(0x10) + t.substr(6, 4);
    return t;
}

} // namespace

// A leading tag is passed over: the frame after it is found even past the
// first 5000 bytes, and its bytes do not count in the duration. A size that
// is not synchsafe is no tag: the frame is searched from the start.
TEST(InfoMp3, EtiquetteId3v2)
{
    const std::string trame = debut({255, 251, 144, 68});
    const struct {
        const char* nom;
        std::string octets;
        int64_t taille;
    } cas[] = {
        {"20 kB", etiquette(20000, false) + trame, 20010},
        {"pied", etiquette(20000, true) + trame, 20020},
        {"sans", trame, 0},
        {"taille non synchsafe", std::string("ID3\4\0\0\0\0\x81\0", 10) + trame, 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(modMP3Info::tailleid3v2(c.octets), c.taille) << c.nom;
        const InfoMp3 i = lireinfomp3(c.octets, int64_t(c.taille) + 4800000);
        EXPECT_EQ(i.debit, 128) << c.nom;
        EXPECT_EQ(i.duree, 300) << c.nom;
    }
    // A tag longer than the bytes given: no frame to read.
    EXPECT_EQ(lireinfomp3(etiquette(20000, false), 4800000).debit, 0);
}

// The same read from a file on disk.
TEST(InfoMp3, FichierEtiquete)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath("etiquete.mp3");
    std::string octets = etiquette(20000, true) + debut({255, 251, 144, 68});
    octets.resize(20020 + 160000, '\0');
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets.data(), qint64(octets.size()));
    f.close();
    const InfoMp3 i = lireinfomp3(chemins::versWindows(chemin));
    EXPECT_EQ(i.debit, 128);
    EXPECT_EQ(i.duree, 10);
}
