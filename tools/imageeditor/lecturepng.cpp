#include "tools/imageeditor/lecturepng.h"

#include "platform/fs/repartition.h"
#include "platform/gdi/imagevierge.h"

#include <QColorSpace>
#include <QImageReader>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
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

// A row unfiltered from its filtered bytes `brut` (the filter byte first)
// into `p`, `haut` the row above unfiltered; false for an unknown filter.
bool defiltrer(const uint8_t* brut, uint8_t* p, const uint8_t* haut, std::size_t l)
{
    const uint8_t* f = brut + 1;
    switch (brut[0]) {
    case 0:
        std::memcpy(p, f, l);
        return true;
    case 1:
        std::memcpy(p, f, std::min<std::size_t>(3, l));
        for (std::size_t i = 3; i < l; ++i)
            p[i] = uint8_t(f[i] + p[i - 3]);
        return true;
    case 2:
        for (std::size_t i = 0; i < l; ++i)
            p[i] = uint8_t(f[i] + haut[i]);
        return true;
    case 3:
        for (std::size_t i = 0; i < 3 && i < l; ++i)
            p[i] = uint8_t(f[i] + (haut[i] >> 1));
        for (std::size_t i = 3; i < l; ++i)
            p[i] = uint8_t(f[i] + ((p[i - 3] + haut[i]) >> 1));
        return true;
    case 4:
        for (std::size_t i = 0; i < 3 && i < l; ++i)
            p[i] = uint8_t(f[i] + haut[i]);
        for (std::size_t i = 3; i < l; ++i) {
            const int a = p[i - 3], b = haut[i], c = haut[i - 3];
            const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
            p[i] = uint8_t(f[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
        }
        return true;
    default:
        return false;
    }
}

// The rows of three-byte pixels inflated from the IDAT chunks and
// unfiltered straight into `image`, blue first; false when the stream is
// damaged, ends before the last row or goes on after it. One thread
// inflates rows into a ring while another unfilters them behind it; alone,
// or when the ring is full, the inflating thread unfilters them itself.
class Lignes
{
public:
    Lignes(const std::vector<Morceau>& morceaux, QImage& image)
        : morceaux_(morceaux), image_(image), l_(std::size_t(image.width()) * 3), h_(image.height()),
          anneau_(std::size_t(taille) * (l_ + 1)), prec_(l_, 0), cour_(l_, 0)
    {
    }

    bool lire()
    {
        repartition::pourchaque(2, 1, 2, [this](int i) { i == 0 ? gonfler() : suivre(); });
        return !echec_ && defiltrees_ == h_;
    }

private:
    static constexpr int taille = 64; // rows in the ring

    const std::vector<Morceau>& morceaux_;
    QImage& image_;
    const std::size_t l_;
    const int h_;
    std::vector<uint8_t> anneau_, prec_, cour_;
    std::atomic<int> gonflees_{0}, defiltrees_{0};
    std::atomic<bool> fini_{false}, echec_{false};
    std::mutex verrou_;  // held while unfiltering
    std::mutex attente_; // for the waits
    std::condition_variable signal_;

    void annoncer()
    {
        {
            std::lock_guard<std::mutex> g(attente_);
        }
        signal_.notify_all();
    }

    // The rows inflated and not yet unfiltered, in order.
    void rattraper()
    {
        std::lock_guard<std::mutex> g(verrou_);
        for (int y = defiltrees_.load(); y < gonflees_.load(std::memory_order_acquire) && !echec_; ++y) {
            const uint8_t* brut = anneau_.data() + std::size_t(y % taille) * (l_ + 1);
            if (!defiltrer(brut, cour_.data(), prec_.data(), l_)) {
                echec_ = true;
                break;
            }
            uint8_t* sortie = image_.scanLine(y);
            const uint8_t* p = cour_.data();
            for (std::size_t i = 0; i < l_; i += 3) {
                sortie[i] = p[i + 2];
                sortie[i + 1] = p[i + 1];
                sortie[i + 2] = p[i];
            }
            std::swap(prec_, cour_);
            defiltrees_.store(y + 1, std::memory_order_release);
            if ((y + 1) % (taille / 2) == 0)
                annoncer();
        }
    }

    void suivre()
    {
        for (;;) {
            {
                std::unique_lock<std::mutex> g(attente_);
                signal_.wait(g, [this] { return fini_ || gonflees_.load() > defiltrees_.load(); });
            }
            if (fini_ && (echec_ || defiltrees_ == gonflees_))
                return;
            rattraper();
        }
    }

    void gonfler()
    {
        gonfler2();
        rattraper();
        fini_ = true;
        annoncer();
    }

    void gonfler2()
    {
        z_stream z{};
        if (inflateInit(&z) != Z_OK) {
            echec_ = true;
            return;
        }
        std::size_t suivant = 0;
        const auto alimenter = [&]() {
            while (z.avail_in == 0 && suivant < morceaux_.size()) {
                const Morceau& m = morceaux_[suivant++];
                if (est(m, "IDAT")) {
                    z.next_in = const_cast<Bytef*>(m.donnees);
                    z.avail_in = m.longueur;
                }
            }
            return z.avail_in > 0;
        };
        bool bon = true, termine = false;
        for (int y = 0; y < h_ && bon && !echec_; ++y) {
            // Room in the ring: the rows behind unfiltered, by the other
            // thread or by this one.
            while (y - defiltrees_.load(std::memory_order_acquire) >= taille && !echec_)
                rattraper();
            z.next_out = anneau_.data() + std::size_t(y % taille) * (l_ + 1);
            z.avail_out = uInt(l_ + 1);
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
            gonflees_.store(y + 1, std::memory_order_release);
            if ((y + 1) % (taille / 4) == 0 || y + 1 == h_)
                annoncer();
        }
        if (bon) {
            // Nothing past the last row: the stream ends there, its
            // checksum right, and no data follows it.
            uint8_t reste;
            z.next_out = &reste;
            z.avail_out = 1;
            int r = Z_OK;
            while (!termine && r == Z_OK && z.avail_out == 1 && alimenter()) {
                r = inflate(&z, Z_NO_FLUSH);
                termine = r == Z_STREAM_END;
            }
            bon = termine && z.avail_out == 1 && z.avail_in == 0;
            while (bon && suivant < morceaux_.size())
                bon = !est(morceaux_[suivant++], "IDAT");
        }
        inflateEnd(&z);
        if (!bon)
            echec_ = true;
    }
};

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
    // Fresh memory, in large pages where the system has them: a picture
    // freed before, taken here, leaves the picture's later stores slower.
    QImage image = gdi::imageVierge(int(largeur), int(hauteur), QImage::Format_BGR888);
    if (image.isNull() || !Lignes(morceaux, image).lire())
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
