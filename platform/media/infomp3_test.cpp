#include "platform/media/infomp3.h"

#include "platform/fs/chemins.h"
#include "platform/media/essaissons.h"

#include <QFile>
#include <QProcess>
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

// Frames of `longueur` bytes one after the other (the header repeated),
// with a tag word at frame offset `place` and a frame count `apres` bytes
// after it in the first.
std::string suite(std::initializer_list<int> entete, std::size_t longueur, std::size_t place = 0,
                  const char* tag = nullptr, uint32_t trames = 0, std::size_t apres = 8)
{
    std::string d;
    while (d.size() < 6000) {
        const std::size_t debut = d.size();
        for (int o : entete)
            d += char(o);
        d.resize(debut + longueur, '\0');
    }
    if (tag) {
        d.replace(place, 4, tag, 4);
        for (int k = 3; k >= 0; --k)
            d[place + apres + std::size_t(3 - k)] = char((trames >> (8 * k)) & 0xFF);
    }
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
        {"255 octets", debut({255, 251, 144, 68}), 255, 0, 0, 0, 0, 0, 0, 0, 0},
        {"256 octets", debut({255, 251, 144, 68}), 256, 128, 44100, 2, 1, 3, 0, 0, 0},
        // Past 32767 frames and 256 MiB the numbers stay right; with a
        // frame count, the playing time is the frames' own.
        {"longue", debut({255, 251, 144, 68}, 0, "Xing", 400000), 300000000, 230, 44100, 2, 1, 3, 10449, -1,
         400000},
        // One channel: the tag stands after 17 bytes of side information.
        {"Xing mono", suite({255, 251, 144, 196}, 418, 21, "Xing", 11538), 5000000, 133, 44100, 1, 1, 3, 301,
         -1, 11538},
        {"VBRI", suite({255, 251, 144, 68}, 418, 36, "VBRI", 11538, 14), 5000000, 133, 44100, 2, 1, 3, 301,
         -1, 11538},
        // MPEG-2 and 2.5 frames hold 576 samples: 80 kbit/s at 22050 Hz is
        // a frame of 261 bytes, 32 kbit/s at 11025 Hz one of 208.
        {"MPEG-2", suite({255, 243, 144, 68}, 261), 600000, 80, 22050, 2, 2, 3, 60, 0, 0},
        {"MPEG-2 Xing", suite({255, 243, 144, 68}, 261, 21, "Xing", 2297), 480000, 64, 22050, 2, 2, 3, 60, -1,
         2297},
        {"MPEG-2 Xing mono", suite({255, 243, 144, 196}, 261, 13, "Xing", 2297), 480000, 64, 22050, 1, 2, 3,
         60, -1, 2297},
        {"MPEG-2.5", suite({255, 227, 64, 196}, 208), 240000, 32, 11025, 1, 25, 3, 60, 0, 0},
        // An MPEG-2 pair with no frame after it is other data.
        {"MPEG-2 seul", debut({255, 243, 144, 68}), 4800000, 0, 0, 0, 0, 0, 0, 0, 0},
        {"MPEG-2 devant MPEG-1", std::string("\xFF\xF3\x90\x44", 4) + debut({255, 251, 144, 68}, 100),
         4800000, 128, 44100, 2, 1, 3, 300, 0, 0},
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
        if (c.vbr) {
            EXPECT_EQ(i.nbtrames, c.trames) << c.nom;
        }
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

namespace
{

bool lancer(const QString& programme, const QStringList& arguments, QByteArray* sortie = nullptr)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (sortie)
        *sortie = p.readAllStandardOutput();
    return true;
}

// An ID3v2.3 tag holding one picture frame of `taille` bytes, as a cover
// put in by a tagging program.
QByteArray couverture(int taille)
{
    QByteArray cadre = QByteArray("\0image/jpeg\0\3\0", 14) + QByteArray(taille, '\x5A');
    QByteArray t = "APIC";
    for (int k = 3; k >= 0; --k)
        t += char((cadre.size() >> (8 * k)) & 0xFF);
    t += QByteArray(2, '\0') + cadre;
    QByteArray e = QByteArray("ID3\3\0\0", 6);
    for (int k = 3; k >= 0; --k)
        e += char((t.size() >> (7 * k)) & 0x7F);
    return e + t;
}

} // namespace

// Files made by lame at every sampling rate of MPEG-1, 2 and 2.5, at a
// constant and a variable bit rate, in one and two channels, with and
// without the Info frame, one behind a cover tag of 260 kB: each lasts, to
// the second, what ffprobe says.
TEST(InfoMp3, DureesDesFichiersDeLame)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString wav = dossier.filePath("source.wav");
    ASSERT_TRUE(essaissons::ecrire(wav, essaissons::wav(37 * 44100)));
    if (!lancer("lame", {"--version"}) || !lancer("ffprobe", {"-version"}))
        GTEST_SKIP() << "no lame or ffprobe";
    const struct {
        const char* nom;
        QStringList options;
        bool couverte;
    } cas[] = {
        {"44,1 kHz CBR stereo", {"-b", "128"}, false},
        {"44,1 kHz VBR mono", {"-V", "4", "-m", "m"}, false},
        {"22,05 kHz CBR stereo", {"--resample", "22.05", "-b", "64"}, false},
        {"22,05 kHz CBR sans Info", {"--resample", "22.05", "-b", "64", "-t"}, false},
        {"22,05 kHz VBR stereo", {"--resample", "22.05", "-V", "5"}, false},
        {"24 kHz CBR mono", {"--resample", "24", "-b", "48", "-m", "m"}, false},
        {"24 kHz VBR stereo", {"--resample", "24", "-V", "2"}, false},
        {"16 kHz VBR mono", {"--resample", "16", "-V", "6", "-m", "m"}, false},
        {"16 kHz CBR sans Info", {"--resample", "16", "-b", "32", "-t"}, false},
        {"11,025 kHz CBR mono", {"--resample", "11.025", "-b", "16", "-m", "m"}, false},
        {"11,025 kHz VBR stereo", {"--resample", "11.025", "-V", "7"}, false},
        {"22,05 kHz VBR, couverture de 260 ko", {"--resample", "22.05", "-V", "5"}, true},
        {"44,1 kHz CBR, couverture de 260 ko", {"-b", "192"}, true},
    };
    int n = 0;
    for (const auto& c : cas) {
        QString mp3 = dossier.filePath(QString("f%1.mp3").arg(++n));
        ASSERT_TRUE(lancer("lame", QStringList{"--quiet"} + c.options + QStringList{wav, mp3})) << c.nom;
        if (c.couverte) {
            QFile f(mp3);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.nom;
            const QByteArray octets = couverture(260 * 1024) + f.readAll();
            f.close();
            ASSERT_TRUE(essaissons::ecrire(mp3, octets.toStdString())) << c.nom;
        }
        QByteArray sortie;
        ASSERT_TRUE(lancer(
            "ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", mp3}, &sortie))
            << c.nom;
        const double attendue = sortie.trimmed().toDouble();
        ASSERT_GT(attendue, 30.0) << c.nom;
        const InfoMp3 i = lireinfomp3(chemins::versWindows(mp3));
        EXPECT_NEAR(double(i.duree), attendue, 1.0) << c.nom;
    }
}
