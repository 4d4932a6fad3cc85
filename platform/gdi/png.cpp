#include "platform/gdi/png.h"

#include "platform/fs/repartition.h"

#include <QColorSpace>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <zlib.h>

namespace gdi
{

namespace
{

constexpr std::size_t fenetre = 32768;

int paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Row y of the picture in red, green, blue order.
void ligneRvb(const QImage& image, int y, std::vector<uint8_t>& rvb)
{
    const uchar* l = image.constScanLine(y);
    const std::size_t n = 3 * std::size_t(image.width());
    if (image.format() == QImage::Format_RGB888) {
        std::copy(l, l + n, rvb.begin());
        return;
    }
    for (std::size_t i = 0; i < n; i += 3) {
        rvb[i] = l[i + 2];
        rvb[i + 1] = l[i + 1];
        rvb[i + 2] = l[i];
    }
}

// The row `ici` through filter `f` (the row above, `avant`) into `vers`;
// the sum of its bytes read as signed, in absolute value.
template <int f> uint64_t filtre(const uint8_t* ici, const uint8_t* avant, uint8_t* vers, std::size_t n)
{
    uint64_t somme = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int a = i >= 3 ? ici[i - 3] : 0, b = avant[i], c = i >= 3 ? avant[i - 3] : 0;
        int predit = 0;
        if constexpr (f == 1)
            predit = a;
        else if constexpr (f == 2)
            predit = b;
        else if constexpr (f == 3)
            predit = (a + b) / 2;
        else if constexpr (f == 4)
            predit = paeth(a, b, c);
        const uint8_t v = uint8_t(ici[i] - predit);
        vers[i] = v;
        somme += uint64_t(std::abs(int(int8_t(v))));
    }
    return somme;
}

// Rows `debut` to `fin` filtered, each after its filter's byte, appended to
// `sortie`: of the five filters, the one whose bytes, read as signed, sum
// least in absolute value, the first of equals, as libpng's writer picks.
void filtrer(const QImage& image, int debut, int fin, std::vector<uint8_t>& sortie)
{
    const std::size_t n = 3 * std::size_t(image.width());
    std::vector<uint8_t> avant(n, 0), ici(n), essai(n), meilleur(n);
    if (debut > 0)
        ligneRvb(image, debut - 1, avant);
    using Filtre = uint64_t (*)(const uint8_t*, const uint8_t*, uint8_t*, std::size_t);
    constexpr Filtre filtres[] = {filtre<0>, filtre<1>, filtre<2>, filtre<3>, filtre<4>};
    for (int y = debut; y < fin; ++y) {
        ligneRvb(image, y, ici);
        uint64_t moindre = UINT64_MAX;
        uint8_t choisi = 0;
        for (uint8_t f = 0; f < 5; ++f) {
            const uint64_t somme = filtres[f](ici.data(), avant.data(), essai.data(), n);
            if (somme < moindre) {
                moindre = somme;
                choisi = f;
                meilleur.swap(essai);
            }
        }
        sortie.push_back(choisi);
        sortie.insert(sortie.end(), meilleur.begin(), meilleur.end());
        avant.swap(ici);
    }
}

// One band's part of the zlib stream: its filtered rows deflated at the
// default level, primed with the 32 KB of filtered rows before it, ended
// on a byte (the last band ends the stream); with their Adler-32 and
// length.
struct Bande {
    std::vector<uint8_t> comprime;
    uLong adler = 0, longueur = 0;
};

bool comprimer(const QImage& image, int debut, int fin, bool derniere, Bande& b)
{
    const std::size_t ligne = 3 * std::size_t(image.width()) + 1;
    const int amorce = debut == 0 ? 0 : std::min<int>(debut, int((fenetre + ligne - 1) / ligne));
    std::vector<uint8_t> brut;
    brut.reserve(ligne * std::size_t(fin - debut + amorce));
    filtrer(image, debut - amorce, fin, brut);
    const std::size_t avant = ligne * std::size_t(amorce);
    const std::size_t dico = std::min(avant, fenetre);
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_FILTERED) != Z_OK)
        return false;
    if (dico > 0 && deflateSetDictionary(&z, brut.data() + avant - dico, uInt(dico)) != Z_OK) {
        deflateEnd(&z);
        return false;
    }
    const std::size_t taille = brut.size() - avant;
    b.comprime.resize(deflateBound(&z, uLong(taille)) + 64);
    z.next_in = brut.data() + avant;
    z.avail_in = uInt(taille);
    z.next_out = b.comprime.data();
    z.avail_out = uInt(b.comprime.size());
    const int fini = deflate(&z, derniere ? Z_FINISH : Z_SYNC_FLUSH);
    const bool fait = (derniere ? fini == Z_STREAM_END : fini == Z_OK) && z.avail_in == 0 && z.avail_out > 0;
    b.comprime.resize(z.total_out);
    deflateEnd(&z);
    b.adler = adler32(adler32(0L, Z_NULL, 0), brut.data() + avant, uInt(taille));
    b.longueur = uLong(taille);
    return fait;
}

void entier32(std::string& o, uint32_t v)
{
    o += char(v >> 24);
    o += char(v >> 16);
    o += char(v >> 8);
    o += char(v);
}

void morceau(std::string& o, const char* type, const uint8_t* donnees, std::size_t n)
{
    entier32(o, uint32_t(n));
    const std::size_t debut = o.size();
    o.append(type, 4);
    o.append(reinterpret_cast<const char*>(donnees), n);
    entier32(o, uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(o.data() + debut), uInt(n + 4))));
}

} // namespace

bool ecrirePng(const QImage& image, std::string& octets, int bandes)
{
    const bool forme = image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB888;
    if (image.isNull() || !forme || !image.textKeys().isEmpty() || image.colorSpace().isValid())
        return false;
    const int h = image.height();
    // A band's raw bytes must fit in one call of zlib.
    const std::size_t ligne = 3 * std::size_t(image.width()) + 1;
    constexpr std::int64_t pixelsparbande = 1 << 19;
    if (bandes <= 0)
        bandes = int(std::min<std::int64_t>(
            {QThread::idealThreadCount(), 8, std::int64_t(image.width()) * h / pixelsparbande}));
    const int lignesmax = int(std::min<std::size_t>(std::size_t(h), (std::size_t(1) << 30) / ligne));
    if (lignesmax < 1)
        return false;
    const int hauteurbande = std::min((h + std::max(bandes, 1) - 1) / std::max(bandes, 1), lignesmax);
    const int n = (h + hauteurbande - 1) / hauteurbande;
    std::vector<Bande> parts(static_cast<std::size_t>(n));
    const bool fait = repartition::pourchaquereussi(n, 1, n, [&](int k) {
        return comprimer(image, k * hauteurbande, std::min(h, (k + 1) * hauteurbande), k == n - 1,
                         parts[std::size_t(k)]);
    });
    if (!fait)
        return false;

    octets.assign("\x89PNG\r\n\x1A\n", 8);
    std::string entete;
    entier32(entete, uint32_t(image.width()));
    entier32(entete, uint32_t(h));
    entete += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, colour, deflate, adaptive, no interlace
    morceau(octets, "IHDR", reinterpret_cast<const uint8_t*>(entete.data()), entete.size());
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        std::string phys;
        entier32(phys, uint32_t(image.dotsPerMeterX()));
        entier32(phys, uint32_t(image.dotsPerMeterY()));
        phys += '\x01'; // per metre
        morceau(octets, "pHYs", reinterpret_cast<const uint8_t*>(phys.data()), phys.size());
    }
    // The zlib stream: its header for the default level, the bands, the
    // Adler-32 of the whole.
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const Bande& b : parts)
        adler = adler32_combine(adler, b.adler, z_off_t(b.longueur));
    const uint8_t tete[] = {0x78, 0x9C};
    morceau(octets, "IDAT", tete, sizeof tete);
    for (const Bande& b : parts)
        morceau(octets, "IDAT", b.comprime.data(), b.comprime.size());
    uint8_t fin[4];
    for (int i = 0; i < 4; ++i)
        fin[i] = uint8_t(adler >> (24 - 8 * i));
    morceau(octets, "IDAT", fin, sizeof fin);
    morceau(octets, "IEND", fin, 0);
    return true;
}

} // namespace gdi
