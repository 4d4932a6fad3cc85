#include "platform/media/infomp3.h"

#include <QFile>
#include <climits>
#include <cmath>

#include "platform/fs/chemins.h"

namespace modMP3Info
{

namespace
{

uint32_t grand32(const std::string& d, std::size_t p)
{
    if (p + 4 > d.size())
        return 0;
    return uint32_t(uint8_t(d[p])) << 24 | uint32_t(uint8_t(d[p + 1])) << 16 |
           uint32_t(uint8_t(d[p + 2])) << 8 | uint32_t(uint8_t(d[p + 3]));
}

// Bits a..b of the header, numbered 1..32 from the most significant.
uint32_t bits(uint32_t h, int a, int b)
{
    return (h >> (32 - b)) & ((1u << (b - a + 1)) - 1);
}

// The version code of bits 12-13: 25 for MPEG-2.5, 0 for the reserved code.
int versionde(uint32_t h)
{
    static const int versions[4] = {25, 0, 2, 1};
    return versions[bits(h, 12, 13)];
}

int frequencede(uint32_t h)
{
    static const int mpeg1[4] = {44100, 48000, 32000, 0};
    const int f = mpeg1[bits(h, 21, 22)];
    switch (versionde(h)) {
    case 1:
        return f;
    case 2:
        return f / 2;
    case 25:
        return f / 4;
    default:
        return 0;
    }
}

// Layer III: kbit/s by bits 17-20, MPEG-1 then MPEG-2 and 2.5.
int debitde(uint32_t h)
{
    static const int t[2][16] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
    };
    return t[versionde(h) == 1 ? 0 : 1][bits(h, 17, 20)];
}

// Samples a Layer III frame holds: 1152 in MPEG-1, 576 in MPEG-2 and 2.5.
int echantillonsde(uint32_t h)
{
    return versionde(h) == 1 ? 1152 : 576;
}

bool mono(uint32_t h)
{
    return bits(h, 25, 26) == 3;
}

// A Layer III frame of MPEG-1 (the byte pair 255, 250/251), MPEG-2 (255,
// 242/243) or MPEG-2.5 (255, 226/227). An MPEG-1 pair is a frame as it
// stands; an MPEG-2 or 2.5 pair must also give a bit rate and a frequency
// and, where the bytes reach that far, be followed by the next frame's
// sync at its length: those pairs are common in other data.
bool estentete(const std::string& d, std::size_t i)
{
    if (i + 1 >= d.size() || uint8_t(d[i]) != 255)
        return false;
    const uint8_t b = uint8_t(d[i + 1]) & 0xFE;
    if (b == 250)
        return true;
    if (b != 242 && b != 226)
        return false;
    const uint32_t h = grand32(d, i);
    if (h == 0 || debitde(h) == 0 || frequencede(h) == 0)
        return false;
    const std::size_t longueur =
        std::size_t(72 * 1000 * debitde(h) / frequencede(h)) + std::size_t(bits(h, 23, 23));
    const std::size_t suivante = i + longueur;
    if (suivante + 1 >= d.size())
        return true;
    return uint8_t(d[suivante]) == 255 && (uint8_t(d[suivante + 1]) & 0xE0) == 0xE0;
}

// Where the frame's "Xing" or "Info" tag stands: just after the side
// information, 32 or 17 bytes in MPEG-1 (two channels or one), 17 or 9 in
// MPEG-2 and 2.5.
std::size_t placeetiquette(uint32_t h)
{
    if (versionde(h) == 1)
        return mono(h) ? 4 + 17 : 4 + 32;
    return mono(h) ? 4 + 9 : 4 + 17;
}

} // namespace

int64_t tailleid3v2(std::string_view d)
{
    if (d.size() < 10 || d.compare(0, 3, "ID3") != 0)
        return 0;
    int64_t taille = 0;
    for (std::size_t i = 6; i < 10; ++i) {
        const uint8_t o = uint8_t(d[i]);
        if (o & 0x80)
            return 0; // not a synchsafe size: no tag
        taille = taille << 7 | o;
    }
    const bool pied = (uint8_t(d[5]) & 0x10) != 0;
    return 10 + taille + (pied ? 10 : 0);
}

InfoMp3 lireinfomp3(const std::string& octets, int64_t longueur)
{
    // A leading ID3v2 tag is passed over: the frames and the length that
    // gives the duration are those after it.
    const int64_t etiquette = tailleid3v2(octets);
    if (etiquette > 0 && etiquette >= int64_t(octets.size()))
        return {};
    const std::string d = etiquette > 0 ? octets.substr(std::size_t(etiquette)) : octets;
    longueur -= etiquette;
    InfoMp3 r;
    if (longueur < 256)
        return r;
    std::size_t trame = std::string::npos;
    for (std::size_t i = 0; i < 5000 && i + 1 < d.size(); ++i)
        if (estentete(d, i)) {
            trame = i;
            break;
        }
    if (trame == std::string::npos)
        return r;
    const uint32_t h = grand32(d, trame);
    // The frame count of a variable bit rate: a "Xing" tag after the side
    // information, or a "VBRI" tag 32 bytes after the header. "Info" (the
    // same tag on a constant bit rate) is read as a constant bit rate.
    const std::size_t xing = trame + placeetiquette(h);
    if (xing + 4 <= d.size() && d.compare(xing, 4, "Xing") == 0) {
        r.vbr = -1;
        r.nbtrames = grand32(d, xing + 8);
    } else if (trame + 36 + 4 <= d.size() && d.compare(trame + 36, 4, "VBRI") == 0) {
        r.vbr = -1;
        r.nbtrames = grand32(d, trame + 36 + 14);
    }
    r.frequence = frequencede(h);
    r.canaux = mono(h) ? 1 : 2;
    r.version = static_cast<int16_t>(versionde(h));
    r.couche = 3;
    if (r.vbr == -1) {
        // A frame holds `echantillons` samples, so 1/8 of that many bytes
        // per kbit/s of rate and kHz of frequency.
        const int echantillons = echantillonsde(h);
        if (r.nbtrames > 0 && r.frequence > 0) {
            const double debit = std::nearbyint(double(longueur) * r.frequence / double(r.nbtrames) / 1000.0 /
                                                (echantillons / 8));
            if (debit <= INT32_MAX)
                r.debit = static_cast<int32_t>(debit);
            r.duree = static_cast<int64_t>(std::nearbyint(double(r.nbtrames) * echantillons / r.frequence));
        }
        return r;
    }
    r.debit = debitde(h);
    if (r.debit != 0)
        r.duree = static_cast<int64_t>(std::nearbyint(double(longueur) * 8 / r.debit / 1000.0));
    return r;
}

InfoMp3 lireinfomp3(const std::string& chemin)
{
    if (chemin.empty())
        return {};
    QFile f(chemins::versLocal(chemin));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const int64_t etiquette = tailleid3v2(f.read(10).toStdString());
    if (etiquette >= f.size() || !f.seek(etiquette))
        return {};
    const QByteArray debut = f.read(5050);
    return lireinfomp3(debut.toStdString(), f.size() - etiquette);
}

} // namespace modMP3Info
