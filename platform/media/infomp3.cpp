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

int debittable(int couche, uint32_t index)
{
    static const int t[3][16] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    };
    return t[couche - 1][index];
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
        if (uint8_t(d[i]) == 255 && (uint8_t(d[i + 1]) == 250 || uint8_t(d[i + 1]) == 251)) {
            trame = i;
            break;
        }
    if (trame == std::string::npos)
        return r;
    if (trame + 40 <= d.size() && d.compare(trame + 36, 4, "Xing") == 0) {
        r.vbr = -1;
        r.nbtrames = grand32(d, trame + 44);
    }
    const uint32_t h = grand32(d, trame);
    static const int versions[4] = {25, 0, 2, 1}, couches[4] = {0, 3, 2, 1};
    const int version = versions[bits(h, 12, 13)], couche = couches[bits(h, 14, 15)];
    if (version != 1)
        return {};
    static const int frequences[4] = {44100, 48000, 32000, 0};
    r.frequence = frequences[bits(h, 21, 22)];
    r.canaux = bits(h, 25, 26) == 3 ? 1 : 2;
    r.version = 1;
    r.couche = static_cast<int16_t>(couche);
    if (r.vbr == -1) {
        const int k = couche == 1 ? 12 : 144;
        // A frame count that the file's length belies gives no bit rate.
        const double debit =
            r.nbtrames > 0 && couche != 0
                ? std::nearbyint(double(longueur) * r.frequence / double(r.nbtrames) / 1000.0 / k)
                : 0;
        if (debit <= INT32_MAX)
            r.debit = static_cast<int32_t>(debit);
    } else {
        if (couche == 0)
            return {};
        r.debit = debittable(couche, bits(h, 17, 20));
    }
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
