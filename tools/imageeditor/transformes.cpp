#include "tools/imageeditor/transformes.h"

#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace Module1
{

namespace
{

// Pixel (x, r) of a view: its three bytes.
uint8_t* pixel(const VueOctets& v, int32_t x, int32_t r)
{
    return &v(3 * x, r);
}

} // namespace

namespace
{

// Each pair of columns, or of rows, from the two ends inward, handed to
// `f` (first, second, byte count); the middle one of an odd count stays.
template <class F> void parcolonnes(TamponDib& dib, F f)
{
    const int32_t w = dib.largeur(), h = dib.hauteur();
    const VueOctets v = dib.octets();
    if (!v.valide())
        return;
    for (int32_t r = 0; r < h; ++r)
        for (int32_t x = 0; x < w - 1 - x; ++x)
            f(pixel(v, x, r), pixel(v, w - 1 - x, r), std::size_t(3));
}

template <class F> void parlignes(TamponDib& dib, F f)
{
    const int32_t w = dib.largeur(), h = dib.hauteur();
    const VueOctets v = dib.octets();
    if (!v.valide())
        return;
    for (int32_t r = 0; r < h - 1 - r; ++r)
        f(pixel(v, 0, r), pixel(v, 0, h - 1 - r), 3 * std::size_t(w));
}

void echanger(uint8_t* a, uint8_t* b, std::size_t n)
{
    std::swap_ranges(a, a + n, b);
}

void copier(uint8_t* a, uint8_t* b, std::size_t n)
{
    std::memcpy(b, a, n);
}

} // namespace

void miroirh(TamponDib& dib)
{
    parcolonnes(dib, echanger);
}

void miroirv(TamponDib& dib)
{
    parlignes(dib, echanger);
}

void refleth(TamponDib& dib)
{
    parcolonnes(dib, copier);
}

void refletv(TamponDib& dib)
{
    parlignes(dib, copier);
}

void interpoler(TamponDib& source, TamponDib& resultat)
{
    const int32_t w1 = source.largeur(), h1 = source.hauteur();
    const int32_t w3 = resultat.largeur(), h3 = resultat.hauteur();
    const VueOctets s = source.octets(), d = resultat.octets();
    if (!s.valide() || !d.valide())
        return;
    const float sx = float(double(w1 - 1) / w3), sy = float(double(h1 - 1) / h3);
    // Each result column's two source columns (as byte offsets) and weight.
    const std::size_t n = static_cast<std::size_t>(w3);
    std::vector<int32_t> c0(n), c1(n);
    std::vector<double> tx(n);
    for (int32_t j = 0; j < w3; ++j) {
        const float fx = float(j) * sx;
        const int32_t x0 = int32_t(std::floor(fx));
        tx[std::size_t(j)] = double(fx - float(x0));
        c0[std::size_t(j)] = 3 * x0;
        c1[std::size_t(j)] = 3 * std::min(x0 + 1, w1 - 1);
    }
    // std::nearbyint rounds halves to even in the default rounding mode.
    for (int32_t i = 0; i < h3; ++i) {
        const float fy = float(i) * sy;
        const int32_t y0 = int32_t(std::floor(fy));
        const double ty = double(fy - float(y0)), uy = 1.0 - ty;
        const uint8_t* bas = pixel(s, 0, y0);
        const uint8_t* haut = pixel(s, 0, std::min(y0 + 1, h1 - 1));
        uint8_t* out = pixel(d, 0, i);
        for (int32_t j = 0; j < w3; ++j, out += 3) {
            const std::size_t k = std::size_t(j);
            const double t = tx[k], u = 1.0 - t;
            for (int c = 0; c < 3; ++c) {
                const double a = std::nearbyint(uy * bas[c0[k] + c] + haut[c0[k] + c] * ty);
                const double b = std::nearbyint(uy * bas[c1[k] + c] + haut[c1[k] + c] * ty);
                out[c] = uint8_t(std::clamp(std::nearbyint(a * u + b * t), 0.0, 255.0));
            }
        }
    }
}

void tournergauche(TamponDib& source, TamponDib& resultat)
{
    const int32_t w3 = resultat.largeur(), h3 = resultat.hauteur();
    const VueOctets s = source.octets(), d = resultat.octets();
    if (!s.valide() || !d.valide())
        return;
    for (int32_t i = 0; i < h3; ++i)
        for (int32_t j = 0; j < w3; ++j)
            std::memcpy(pixel(d, j, i), pixel(s, i, w3 - 1 - j), 3);
}

void tournerdroite(TamponDib& source, TamponDib& resultat)
{
    const int32_t w1 = source.largeur();
    const int32_t w3 = resultat.largeur(), h3 = resultat.hauteur();
    const VueOctets s = source.octets(), d = resultat.octets();
    if (!s.valide() || !d.valide())
        return;
    for (int32_t i = 0; i < h3; ++i)
        for (int32_t j = w3 - 1; j >= 0; --j)
            std::memcpy(pixel(d, j, i), pixel(s, w1 - 1 - i, j), 3);
}

bool extraire(const TamponDib& source, int32_t x, int32_t y, int32_t largeur, int32_t hauteur,
              TamponDib& resultat)
{
    const QRect voulu = QRect(x, y, largeur, hauteur).intersected(source.image().rect());
    if (voulu.isEmpty())
        return false;
    return resultat.charger(source.image().copy(voulu));
}

int64_t remplacercouleur(TamponDib& dib, gdi::Couleur ancienne, gdi::Couleur nouvelle)
{
    const VueOctets v = dib.octets();
    if (!v.valide() || (ancienne & 0xFF000000u) || (nouvelle & 0xFF000000u))
        return 0;
    const uint8_t de[3] = {uint8_t(gdi::bleu(ancienne)), uint8_t(gdi::vert(ancienne)),
                           uint8_t(gdi::rouge(ancienne))};
    const uint8_t vers[3] = {uint8_t(gdi::bleu(nouvelle)), uint8_t(gdi::vert(nouvelle)),
                             uint8_t(gdi::rouge(nouvelle))};
    int64_t n = 0;
    for (int32_t r = 0; r < dib.hauteur(); ++r) {
        uint8_t* p = pixel(v, 0, r);
        for (int32_t x = 0; x < dib.largeur(); ++x, p += 3)
            if (std::memcmp(p, de, 3) == 0) {
                std::memcpy(p, vers, 3);
                ++n;
            }
    }
    return n;
}

} // namespace Module1
