// Tone and colour filters: negative, grey, brightness, pixelise, channel
// permutation, contrast, threshold, levels stretch, noise, saturation,
// intensity, tint and shade. Apart from pixelise each computes a pixel from
// that pixel alone (with, for some, a statistic of the whole rectangle), so
// the rows are spread over the cores; noise draws from the shared generator
// in the frame's order and stays on one thread.
#include <QImage>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "common/couleurs.h"
#include "graphics/filtres_internes.h"
#include "graphics/mfilterg.h"

namespace mFilterG::interne
{

namespace
{

using Table = std::array<uint8_t, 256>;

// The grey level of a sum blue + green + red: sum \ 3.
std::array<uint8_t, 766> tableGris()
{
    std::array<uint8_t, 766> tabniveaux{};
    for (int i = 0; i < 766; ++i)
        tabniveaux[i] = static_cast<uint8_t>(i / 3);
    return tabniveaux;
}

// A factor as the filters hold it: computed, then stored in single precision.
double facteur(double valeur)
{
    return static_cast<double>(static_cast<float>(valeur));
}

// The sum of `fn(pixel)` over the rectangle, spread over the cores; the bar
// follows the rows.
template <class F> int64_t sommer(const Travail& t, F&& fn)
{
    std::atomic<int64_t> somme{0};
    std::atomic<int32_t> faites{0};
    repartir(
        t.l0, t.l1, int64_t(t.c1) - t.c0 + 1,
        [&](int32_t ya, int32_t yb) {
            int64_t s = 0;
            for (int32_t y = ya; y <= yb; ++y) {
                const uint8_t* px = t.filtre.px(t.c0, y);
                for (int32_t x = t.c0; x <= t.c1; ++x, px += 4)
                    s += fn(px);
            }
            somme.fetch_add(s, std::memory_order_relaxed);
            faites.fetch_add(yb - ya + 1, std::memory_order_relaxed);
        },
        [&] { progres(t, t.l0 + std::min(faites.load(), t.l1 - t.l0)); });
    return somme.load();
}

} // namespace

void appliquerTables(const Travail& t, const uint8_t* bleu, const uint8_t* vert, const uint8_t* rouge)
{
    pourChaquePixel(t, [=](uint8_t* px) {
        px[0] = bleu[px[0]];
        px[1] = vert[px[1]];
        px[2] = rouge[px[2]];
    });
}

namespace
{

// The filters that compute a pixel from its own blue, green and red bytes
// alone (px[0], px[1] and px[2]; the fourth byte of a 32-bit pixel is
// neither read nor written): `faire` receives the pixel's function, which
// holds no state from one pixel to the next. The 32-bit routines and the
// 24-bit road both apply this same function. False for the other numbers
// and for a parameter that leaves the picture as it is (`laisse`).
bool laisse(int32_t numero, int32_t p)
{
    return (numero == 16 && (p < 1 || p > 5)) || (numero == 31 && !(facteur(double(p) / 100.0) > 0));
}

template <class Faire> bool ponctuel(int32_t numero, int32_t p, Faire&& faire)
{
    if (laisse(numero, p))
        return false;
    switch (numero) {
    case 2: // every channel becomes 255 minus itself
        faire([](uint8_t* px) {
            px[0] = static_cast<uint8_t>(255 - px[0]);
            px[1] = static_cast<uint8_t>(255 - px[1]);
            px[2] = static_cast<uint8_t>(255 - px[2]);
        });
        return true;
    case 12: // the three channels become (blue + green + red) \ 3
        // s * 43691 >> 17 is s \ 3 for every sum up to 765.
        faire([](uint8_t* px) {
            const uint32_t v = ((uint32_t(px[0]) + px[1] + px[2]) * 43691u) >> 17;
            ecrire(px, int32_t(v), int32_t(v), int32_t(v));
        });
        return true;
    case 14:   // every channel times (p + 100) / 100, rounded and limited
    case 31: { // every channel as a fraction of 255 raised to the power 100 / p
        Table tabniveaux;
        if (numero == 14) {
            const double f = facteur((double(p) + 100.0) / 100.0);
            for (int i = 0; i < 256; ++i)
                tabniveaux[i] = static_cast<uint8_t>(limiter(arrondi(i * f)));
        } else {
            const double g = facteur(double(p) / 100.0);
            for (int v = 0; v < 256; ++v)
                tabniveaux[v] = static_cast<uint8_t>(limiter(arrondi(std::pow(v / 255.0, 1.0 / g) * 255.0)));
        }
        faire([&](uint8_t* px) {
            px[0] = tabniveaux[px[0]];
            px[1] = tabniveaux[px[1]];
            px[2] = tabniveaux[px[2]];
        });
        return true;
    }
    case 16: { // the three channels rearranged by arrangement p (1..5)
        // Source channel (0 blue, 1 green, 2 red) of the new blue, green, red.
        static constexpr int arrangements[5][3] = {{1, 2, 0}, {2, 0, 1}, {1, 0, 2}, {2, 1, 0}, {0, 2, 1}};
        const int* s = arrangements[p - 1];
        faire([s](uint8_t* px) { ecrire(px, px[s[0]], px[s[1]], px[s[2]]); });
        return true;
    }
    case 18: { // black where red, green and blue are all below the colour's, else white
        int32_t tr = 0, tg = 0, tb = 0;
        separecouleur(p, tr, tg, tb);
        faire([=](uint8_t* px) {
            const int32_t v = (px[2] < tr && px[1] < tg && px[0] < tb) ? 0 : 255;
            ecrire(px, v, v, v);
        });
        return true;
    }
    case 30: { // every channel's distance from the pixel's grey times 1 + p / 100
        const auto gris = tableGris();
        const double k = facteur(double(p) / 100.0);
        // Result by grey level and channel value.
        std::vector<uint8_t> table(256 * 256);
        for (int g = 0; g < 256; ++g)
            for (int v = 0; v < 256; ++v)
                table[g * 256 + v] = static_cast<uint8_t>(limiter(arrondi(v + k * double(v - g))));
        faire([&](uint8_t* px) {
            const uint8_t* ligne = &table[gris[px[0] + px[1] + px[2]] * 256];
            ecrire(px, ligne[px[0]], ligne[px[1]], ligne[px[2]]);
        });
        return true;
    }
    default:
        return false;
    }
}

void surChaquePixel(Travail& t, int32_t numero)
{
    ponctuel(numero, t.p, [&](auto&& fn) { pourChaquePixel(t, fn); });
}

} // namespace

// 2: negative.
void inverser(Travail& t)
{
    surChaquePixel(t, 2);
}

// 12: grey.
void griser(Travail& t)
{
    surChaquePixel(t, 12);
}

// 14: brightness.
void reglerluminosite(Travail& t)
{
    surChaquePixel(t, 14);
}

// 16: channel permutation.
void permutercanaux(Travail& t)
{
    surChaquePixel(t, 16);
}

// 18: threshold.
void seuiller(Travail& t)
{
    surChaquePixel(t, 18);
}

// 30: saturation.
void reglersaturation(Travail& t)
{
    surChaquePixel(t, 30);
}

// 31: intensity. A percentage of 0 or less leaves the picture as it is.
void reglerintensite(Travail& t)
{
    surChaquePixel(t, 31);
}

// 15: the mean colour of each block of a grid anchored at the picture's
// top-left pixel, cut at the rectangle's right and bottom ends. A block
// that starts left of or above the rectangle still averages its pixels
// there, and the rectangle's pixels in it take that mean too.
void pixeliser(Travail& t)
{
    const int64_t a = t.p;
    if (a <= 1)
        return;
    const int64_t premiereColonne = (t.c0 - 1) / a;
    const int64_t derniereColonne = (t.c1 - 1) / a;
    const int32_t premiereRangee = static_cast<int32_t>((t.l0 - 1) / a);
    const int32_t derniereRangee = static_cast<int32_t>((t.l1 - 1) / a);
    const size_t nbBlocs = static_cast<size_t>(derniereColonne - premiereColonne + 1);

    auto rangee = [&](int32_t j) {
        const int32_t r0 = static_cast<int32_t>(j * a + 1);
        const int32_t r1 = static_cast<int32_t>(std::min<int64_t>(r0 + a - 1, t.l1));
        std::vector<int64_t> sommes(nbBlocs * 3, 0);
        std::vector<int64_t> nombres(nbBlocs, 0);
        for (int32_t y = r0; y <= r1; ++y) {
            for (size_t k = 0; k < nbBlocs; ++k) {
                const int64_t s0 = (premiereColonne + int64_t(k)) * a + 1;
                const int64_t s1 = std::min<int64_t>(s0 + a - 1, t.c1);
                const uint8_t* px = t.filtre.px(static_cast<int32_t>(s0), y);
                int64_t b = 0, g = 0, r = 0;
                for (int64_t x = s0; x <= s1; ++x, px += 4) {
                    b += px[0];
                    g += px[1];
                    r += px[2];
                }
                sommes[3 * k] += b;
                sommes[3 * k + 1] += g;
                sommes[3 * k + 2] += r;
                nombres[k] += s1 - s0 + 1;
            }
        }
        for (int32_t y = std::max(r0, t.l0); y <= r1; ++y) {
            for (size_t k = 0; k < nbBlocs; ++k) {
                const int64_t s0 = std::max<int64_t>((premiereColonne + int64_t(k)) * a + 1, t.c0);
                const int64_t s1 = std::min<int64_t>((premiereColonne + int64_t(k)) * a + a, t.c1);
                const int32_t b = static_cast<int32_t>(sommes[3 * k] / nombres[k]);
                const int32_t g = static_cast<int32_t>(sommes[3 * k + 1] / nombres[k]);
                const int32_t r = static_cast<int32_t>(sommes[3 * k + 2] / nombres[k]);
                uint8_t* px = t.filtre.px(static_cast<int32_t>(s0), y);
                for (int64_t x = s0; x <= s1; ++x, px += 4)
                    ecrire(px, b, g, r);
            }
        }
    };
    repartir(
        premiereRangee, derniereRangee, (int64_t(t.c1) - t.c0 + 1) * a,
        [&](int32_t ja, int32_t jb) {
            for (int32_t j = ja; j <= jb; ++j)
                rangee(j);
        },
        [] { ceder(); });
    ceder();
}

namespace
{

// Brings the three channels into 0..255: a channel out of range hands half
// of its excess to each of the other two, blue, green then red, until all fit.
void ramener(int64_t& b, int64_t& g, int64_t& r)
{
    auto dans = [](int64_t v) { return v >= 0 && v <= 255; };
    for (int tour = 0; tour < 100; ++tour) {
        if (dans(b) && dans(g) && dans(r))
            return;
        if (b <= 0 && g <= 0 && r <= 0)
            b = g = r = 0;
        if (b >= 255 && g >= 255 && r >= 255)
            b = g = r = 255;
        if (b < 0) {
            g += b / 2;
            r += b / 2;
            b = 0;
        }
        if (b > 255) {
            g += (b - 255) / 2;
            r += (b - 255) / 2;
            b = 255;
        }
        if (g < 0) {
            b += g / 2;
            r += g / 2;
            g = 0;
        }
        if (g > 255) {
            b += (g - 255) / 2;
            r += (g - 255) / 2;
            g = 255;
        }
        if (r < 0) {
            g += r / 2;
            b += r / 2;
            r = 0;
        }
        if (r > 255) {
            g += (r - 255) / 2;
            b += (r - 255) / 2;
            r = 255;
        }
    }
    b = limiter(b);
    g = limiter(g);
    r = limiter(r);
}

} // namespace

// 17: every channel's distance from the rectangle's mean grey times
// (p + 100) / 100; a channel pushed out of range hands its excess on.
void reglercontraste(Travail& t)
{
    const auto gris = tableGris();
    const int64_t somme = sommer(t, [&](const uint8_t* px) { return int64_t(gris[px[0] + px[1] + px[2]]); });
    const int64_t nombre = (int64_t(t.c1) - t.c0 + 1) * (int64_t(t.l1) - t.l0 + 1);
    const int64_t m = somme / nombre;
    const double f = facteur((double(t.p) + 100.0) / 100.0);
    std::array<int64_t, 256> tabniveaux{};
    for (int i = 0; i < 256; ++i)
        tabniveaux[i] = std::clamp<int64_t>(arrondi(double(i - m) * f + double(m)), -(int64_t(1) << 40),
                                            int64_t(1) << 40);
    ceder();
    pourChaquePixel(t, [&](uint8_t* px) {
        int64_t b = tabniveaux[px[0]], g = tabniveaux[px[1]], r = tabniveaux[px[2]];
        ramener(b, g, r);
        ecrire(px, static_cast<int32_t>(b), static_cast<int32_t>(g), static_cast<int32_t>(r));
    });
}

// 28: every channel stretched from its smallest to its largest value in the
// rectangle onto 0..255; a flat channel keeps its values.
void etirerniveaux(Travail& t)
{
    std::array<int, 3> mini{255, 255, 255}, maxi{0, 0, 0};
    std::mutex verrou;
    std::atomic<int32_t> faites{0};
    repartir(
        t.l0, t.l1, int64_t(t.c1) - t.c0 + 1,
        [&](int32_t ya, int32_t yb) {
            std::array<int, 3> mn{255, 255, 255}, mx{0, 0, 0};
            for (int32_t y = ya; y <= yb; ++y) {
                const uint8_t* px = t.filtre.px(t.c0, y);
                for (int32_t x = t.c0; x <= t.c1; ++x, px += 4)
                    for (int k = 0; k < 3; ++k) {
                        mn[k] = std::min<int>(mn[k], px[k]);
                        mx[k] = std::max<int>(mx[k], px[k]);
                    }
            }
            std::lock_guard lk(verrou);
            for (int k = 0; k < 3; ++k) {
                mini[k] = std::min(mini[k], mn[k]);
                maxi[k] = std::max(maxi[k], mx[k]);
            }
            faites.fetch_add(yb - ya + 1, std::memory_order_relaxed);
        },
        [&] {
            progres(t, t.l0 + std::min(faites.load(), t.l1 - t.l0));
            ceder();
        });
    ceder();
    std::array<Table, 3> tables;
    for (int k = 0; k < 3; ++k)
        for (int v = 0; v < 256; ++v) {
            const int ecart = maxi[k] - mini[k];
            tables[k][v] = ecart == 0
                               ? static_cast<uint8_t>(v)
                               : static_cast<uint8_t>(limiter(arrondi(double((v - mini[k]) * 255) / ecart)));
        }
    appliquerTables(t, tables[0].data(), tables[1].data(), tables[2].data());
}

// 29: every channel plus ((2p + 1) r - p) rounded, r drawn from the shared
// generator for blue, green then red of each pixel in turn; limited.
void bruiter(Travail& t)
{
    const double largeur = 2.0 * t.p + 1.0;
    const double p = t.p;
    enSerie(t, t.l0, t.l1, [&](int32_t y) {
        uint8_t* px = t.filtre.px(t.c0, y);
        for (int32_t x = t.c0; x <= t.c1; ++x, px += 4)
            for (int k = 0; k < 3; ++k) {
                const double r = aleatoire();
                px[k] = static_cast<uint8_t>(limiter(px[k] + arrondi(largeur * r - p)));
            }
    });
}

// 36: every channel halfway to the colour's, halves to even.
void teinter(Travail& t)
{
    std::array<Table, 3> tables;
    for (int k = 0; k < 3; ++k) {
        const int32_t c = Module1::composantecouleur(t.p, 3 - k); // blue is component 3
        for (int v = 0; v < 256; ++v)
            tables[k][v] = static_cast<uint8_t>(limiter(arrondi((v + c) / 2.0)));
    }
    appliquerTables(t, tables[0].data(), tables[1].data(), tables[2].data());
}

// 37: every channel minus the colour's, halved to even, limited.
void ombrer(Travail& t)
{
    std::array<Table, 3> tables;
    for (int k = 0; k < 3; ++k) {
        const int32_t c = Module1::composantecouleur(t.p, 3 - k);
        for (int v = 0; v < 256; ++v)
            tables[k][v] = static_cast<uint8_t>(borne(static_cast<int32_t>(arrondi((v - c) / 2.0)), 0, 255));
    }
    appliquerTables(t, tables[0].data(), tables[1].data(), tables[2].data());
}

} // namespace mFilterG::interne

namespace mFilterG
{

bool filtreponctuel(int32_t numero)
{
    static constexpr int32_t ponctuels[] = {2, 12, 14, 16, 18, 30, 31};
    return std::find(std::begin(ponctuels), std::end(ponctuels), numero) != std::end(ponctuels);
}

bool filtrerponctuel24(int32_t numero, int32_t parametre, const QImage& source, QImage& resultat)
{
    using namespace interne;
    if (filtreoccupe || !filtreponctuel(numero))
        return false;
    if (source.isNull() || source.format() != QImage::Format_BGR888 || resultat.format() != source.format() ||
        resultat.size() != source.size())
        return false;
    filtreoccupe = -1;
    const int32_t W = source.width(), H = source.height();
    colonnedebut = 1;
    colonnefin = W;
    lignedebut = 1;
    lignefin = H;
    const uint8_t* const depart = source.constBits();
    uint8_t* const arrivee = resultat.bits();
    const int64_t pasSource = source.bytesPerLine(), pasResultat = resultat.bytesPerLine();
    const bool fait = ponctuel(numero, parametre, [&](auto&& fn) {
        repartir(
            1, H, W,
            [&](int32_t ya, int32_t yb) {
                for (int32_t y = ya; y <= yb; ++y) {
                    const uint8_t* s = depart + int64_t(y - 1) * pasSource;
                    uint8_t* d = arrivee + int64_t(y - 1) * pasResultat;
                    for (int32_t x = 0; x < W; ++x, s += 3, d += 3) {
                        uint8_t px[4] = {s[0], s[1], s[2], 0};
                        fn(px);
                        d[0] = px[0];
                        d[1] = px[1];
                        d[2] = px[2];
                    }
                }
            },
            [] {});
    });
    if (!fait)
        for (int32_t y = 0; y < H; ++y)
            std::memcpy(arrivee + y * pasResultat, depart + y * pasSource, size_t(W) * 3);
    filtreoccupe = 0;
    return true;
}

} // namespace mFilterG
