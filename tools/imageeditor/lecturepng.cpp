#include "tools/imageeditor/lecturepng.h"

#include "platform/gdi/imagevierge.h"

#include <QColorSpace>
#include <QImageReader>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Module1
{

namespace
{

uint32_t lire32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

void poser32(std::string& s, uint32_t v)
{
    s += char(v >> 24);
    s += char(v >> 16);
    s += char(v >> 8);
    s += char(v);
}

struct Morceau {
    char type[4];
    const uint8_t* donnees;
    uint32_t longueur;
};

bool est(const Morceau& m, const char* type)
{
    return std::memcmp(m.type, type, 4) == 0;
}

// The chunks whose only effect on Qt's reading is on what it keeps beside
// the pixels.
bool annexe(const Morceau& m)
{
    for (const char* t :
         {"gAMA", "cHRM", "sRGB", "iCCP", "pHYs", "tEXt", "zTXt", "iTXt", "tIME", "bKGD", "oFFs"})
        if (est(m, t))
            return true;
    return false;
}

void ajoutermorceau(std::string& s, const char* type, const std::string& donnees)
{
    poser32(s, uint32_t(donnees.size()));
    const std::string corps = std::string(type, 4) + donnees;
    s += corps;
    poser32(s, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(corps.data()), uInt(corps.size()))));
}

// Qt's reading of the same chunks around a one-pixel picture: what it
// keeps beside the pixels.
QImage entourage(const std::vector<Morceau>& morceaux)
{
    std::string s("\x89PNG\r\n\x1a\n", 8);
    ajoutermorceau(s, "IHDR", std::string("\0\0\0\1\0\0\0\1\x08\x02\0\0\0", 13));
    bool pixel = false;
    for (const Morceau& m : morceaux) {
        if (est(m, "IDAT")) {
            if (!pixel) {
                static const char ligne[4] = {};
                uLongf taille = 64;
                Bytef z[64];
                if (compress(z, &taille, reinterpret_cast<const Bytef*>(ligne), 4) != Z_OK)
                    return {};
                ajoutermorceau(s, "IDAT", std::string(reinterpret_cast<const char*>(z), taille));
                pixel = true;
            }
        } else if (!est(m, "IHDR")) {
            // The chunk as it is, with its length and checksum.
            s.append(reinterpret_cast<const char*>(m.donnees) - 8, std::size_t(m.longueur) + 12);
        }
    }
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(s.data()), int(s.size()));
    return image;
}

// The rows of `largeur` pixels of three bytes inflated from the IDAT
// chunks and unfiltered straight into `image`, blue first; false when the
// stream is damaged, ends before the last row or goes on after it.
bool lignes(const std::vector<Morceau>& morceaux, QImage& image)
{
    const std::size_t l = std::size_t(image.width()) * 3;
    // Two rows, each after its filter byte: the one read and the one above.
    std::vector<uint8_t> tampon(2 * (l + 1), 0);
    uint8_t* prec = tampon.data() + 1;
    uint8_t* cour = tampon.data() + l + 2;
    const std::vector<uint8_t> zero(l, 0);
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    std::size_t suivant = 0;
    const auto alimenter = [&]() {
        while (z.avail_in == 0 && suivant < morceaux.size()) {
            const Morceau& m = morceaux[suivant++];
            if (est(m, "IDAT")) {
                z.next_in = const_cast<Bytef*>(m.donnees);
                z.avail_in = m.longueur;
            }
        }
        return z.avail_in > 0;
    };
    bool bon = true, termine = false;
    const uint8_t* haut = zero.data();
    for (int y = 0; y < image.height() && bon; ++y) {
        // The filter byte, then the row.
        uint8_t* brut = cour - 1;
        z.next_out = brut;
        z.avail_out = uInt(l + 1);
        while (z.avail_out > 0) {
            if (!alimenter()) {
                bon = false;
                break;
            }
            const int r = inflate(&z, Z_NO_FLUSH);
            termine = r == Z_STREAM_END;
            if ((termine && z.avail_out > 0) || (r != Z_OK && !termine)) {
                bon = false;
                break;
            }
        }
        if (!bon)
            break;
        const uint8_t filtre = brut[0];
        uint8_t* p = cour;
        switch (filtre) {
        case 0:
            break;
        case 1:
            for (std::size_t i = 3; i < l; ++i)
                p[i] = uint8_t(p[i] + p[i - 3]);
            break;
        case 2:
            for (std::size_t i = 0; i < l; ++i)
                p[i] = uint8_t(p[i] + haut[i]);
            break;
        case 3:
            for (std::size_t i = 0; i < 3; ++i)
                p[i] = uint8_t(p[i] + (haut[i] >> 1));
            for (std::size_t i = 3; i < l; ++i)
                p[i] = uint8_t(p[i] + ((p[i - 3] + haut[i]) >> 1));
            break;
        case 4:
            for (std::size_t i = 0; i < 3; ++i)
                p[i] = uint8_t(p[i] + haut[i]);
            for (std::size_t i = 3; i < l; ++i) {
                const int a = p[i - 3], b = haut[i], c = haut[i - 3];
                const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                p[i] = uint8_t(p[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
            }
            break;
        default:
            bon = false;
        }
        if (!bon)
            break;
        uint8_t* sortie = image.scanLine(y);
        for (std::size_t i = 0; i < l; i += 3) {
            sortie[i] = p[i + 2];
            sortie[i + 1] = p[i + 1];
            sortie[i + 2] = p[i];
        }
        std::swap(prec, cour);
        haut = prec;
    }
    if (bon) {
        // Nothing past the last row: the stream ends there, its checksum
        // right, and no data follows it.
        uint8_t reste;
        z.next_out = &reste;
        z.avail_out = 1;
        int r = Z_OK;
        while (!termine && r == Z_OK && z.avail_out == 1 && alimenter()) {
            r = inflate(&z, Z_NO_FLUSH);
            termine = r == Z_STREAM_END;
        }
        bon = termine && z.avail_out == 1 && z.avail_in == 0;
        while (bon && suivant < morceaux.size())
            bon = !est(morceaux[suivant++], "IDAT");
    }
    inflateEnd(&z);
    return bon;
}

} // namespace

QImage lirepngdirect(std::string_view o)
{
    const auto* d = reinterpret_cast<const uint8_t*>(o.data());
    const std::size_t n = o.size();
    if (n < 8 || std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) != 0)
        return {};
    // Every chunk up to IEND, its checksum checked.
    std::vector<Morceau> morceaux;
    std::size_t i = 8;
    bool fin = false, idat = false, apresidat = false;
    while (!fin) {
        if (n - i < 12)
            return {};
        Morceau m;
        m.longueur = lire32(d + i);
        std::memcpy(m.type, d + i + 4, 4);
        if (m.longueur > n - i - 12)
            return {};
        m.donnees = d + i + 8;
        const uint32_t somme = uint32_t(crc32(0, d + i + 4, uInt(m.longueur) + 4));
        if (somme != lire32(d + i + 8 + m.longueur))
            return {};
        i += std::size_t(m.longueur) + 12;
        if (morceaux.empty() ? !est(m, "IHDR") || m.longueur != 13 : est(m, "IHDR"))
            return {};
        if (est(m, "IDAT")) {
            if (apresidat)
                return {};
            idat = true;
        } else if (est(m, "IEND")) {
            fin = true;
        } else if (!est(m, "IHDR")) {
            if (!annexe(m))
                return {};
            apresidat = idat;
        }
        morceaux.push_back(m);
    }
    if (!idat)
        return {};
    const uint8_t* entete = morceaux[0].donnees;
    const uint32_t largeur = lire32(entete), hauteur = lire32(entete + 4);
    if (entete[8] != 8 || entete[9] != 2 || entete[10] != 0 || entete[11] != 0 || entete[12] != 0)
        return {};
    // libpng's own limits, and Qt's on what it allocates.
    const uint64_t limite = uint64_t(std::max(0, QImageReader::allocationLimit())) * 1024 * 1024;
    if (largeur == 0 || hauteur == 0 || largeur > 1000000 || hauteur > 1000000 ||
        (limite != 0 && uint64_t(largeur) * 4 * hauteur >= limite))
        return {};
    const QImage autour = entourage(morceaux);
    if (autour.isNull())
        return {};
    // Every row is written whole: the memory of a picture freed may serve.
    QImage image = gdi::imageAEcrire(int(largeur), int(hauteur), QImage::Format_BGR888);
    if (image.isNull() || !lignes(morceaux, image))
        return {};
    image.setDotsPerMeterX(autour.dotsPerMeterX());
    image.setDotsPerMeterY(autour.dotsPerMeterY());
    image.setOffset(autour.offset());
    image.setColorSpace(autour.colorSpace());
    for (const QString& cle : autour.textKeys())
        image.setText(cle, autour.text(cle));
    return image;
}

} // namespace Module1
