// Dithering filters: the 4 x 4 ordered dither and the three error
// diffusions (Floyd-Steinberg, Burkes, Stucki). Every pixel of the rectangle
// becomes black or white; ties go to white. The threshold of the diffusions
// is the rectangle's mean level, and the error that enters a pixel is
// scaled by 10 / p.
#include <array>
#include <atomic>
#include <vector>

#include "graphics/filtres_internes.h"

namespace mFilterG::interne
{

int64_t niveauMoyen(const Travail& t)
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
                    s += (px[0] + px[1] + px[2]) / 3;
            }
            somme.fetch_add(s, std::memory_order_relaxed);
            faites.fetch_add(yb - ya + 1, std::memory_order_relaxed);
        },
        [&] { progres(t, t.l0 + std::min(faites.load(), t.l1 - t.l0)); });
    ceder();
    const int64_t nombre = (int64_t(t.c1) - t.c0 + 1) * (int64_t(t.l1) - t.l0 + 1);
    return somme.load() / nombre;
}

// 20: white where the level (1..16) reaches the threshold of the matrix,
// which is anchored at the picture's top-left pixel.
void tramerordonne(Travail& t)
{
    // By row offset, then column offset.
    static constexpr uint8_t matrice[4][4] = {{1, 13, 4, 16}, {9, 5, 12, 8}, {3, 15, 2, 14}, {11, 7, 10, 6}};
    std::array<uint8_t, 766> tabniveaux{};
    for (int k = 0; k < 766; ++k)
        tabniveaux[k] = static_cast<uint8_t>((k / 3) / 16 + 1);
    enParallele(t, t.l0, t.l1, [&](int32_t ya, int32_t yb) {
        for (int32_t y = ya; y <= yb; ++y) {
            const uint8_t* seuils = matrice[(y - 1) % 4];
            uint8_t* px = t.filtre.px(t.c0, y);
            for (int32_t x = t.c0; x <= t.c1; ++x, px += 4) {
                const int32_t v = tabniveaux[px[0] + px[1] + px[2]] >= seuils[(x - 1) % 4] ? 255 : 0;
                ecrire(px, v, v, v);
            }
        }
    });
}

namespace
{

// One weight of a kernel: column and row offset from the pixel.
struct Poids {
    int dx, dy, w;
};

void diffuserErreur(Travail& t, const std::vector<Poids>& noyau, int32_t d, int lignes)
{
    // Share of an error e (-255..255) for weight j: e x w(j) / D, truncated.
    std::vector<int32_t> parts(noyau.size() * 511);
    for (size_t j = 0; j < noyau.size(); ++j)
        for (int e = -255; e <= 255; ++e)
            parts[j * 511 + size_t(e + 255)] = e * noyau[j].w / d;

    const int64_t moyenne = niveauMoyen(t);

    // Error buffer: one row per row of the kernel, columns c0..c1.
    const int32_t largeur = t.c1 - t.c0 + 1;
    std::vector<std::vector<int32_t>> tampon(static_cast<size_t>(lignes),
                                             std::vector<int32_t>(size_t(largeur), 0));
    ceder();
    const int64_t p = t.p;
    enSerie(t, t.l0, t.l1, [&](int32_t y) {
        uint8_t* px = t.filtre.px(t.c0, y);
        for (int32_t x = t.c0; x <= t.c1; ++x, px += 4) {
            int64_t v = (px[0] + px[1] + px[2]) / 3;
            if (p != 0)
                v += int64_t(tampon[0][size_t(x - t.c0)]) * 10 / p;
            v = limiter(v);
            const int32_t sortie = v < moyenne ? 0 : 255;
            ecrire(px, sortie, sortie, sortie);
            const int32_t e = static_cast<int32_t>(v) - sortie;
            for (size_t j = 0; j < noyau.size(); ++j) {
                const int32_t cx = x + noyau[j].dx;
                if (cx < t.c0 || cx > t.c1 || y + noyau[j].dy > t.l1)
                    continue;
                tampon[size_t(noyau[j].dy)][size_t(cx - t.c0)] += parts[j * 511 + size_t(e + 255)];
            }
        }
        // Row 1 takes row 2, row 2 row 3; the last starts again at 0.
        std::vector<int32_t> premiere = std::move(tampon[0]);
        for (int i = 0; i + 1 < lignes; ++i)
            tampon[size_t(i)] = std::move(tampon[size_t(i + 1)]);
        std::fill(premiere.begin(), premiere.end(), 0);
        tampon[size_t(lignes - 1)] = std::move(premiere);
    });
}

} // namespace

// 21: Floyd-Steinberg, weights 7 / 3 5 1 over 16.
void tramerfloyd(Travail& t)
{
    diffuserErreur(t, {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}}, 16, 2);
}

// 22: Burkes, weights 8 4 / 2 4 8 4 2 over 32.
void tramerburkes(Travail& t)
{
    diffuserErreur(t, {{1, 0, 8}, {2, 0, 4}, {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2}}, 32, 2);
}

// 23: Stucki, weights 8 4 / 2 4 8 4 2 / 1 2 4 2 1 over 42.
void tramerstucki(Travail& t)
{
    diffuserErreur(t,
                   {{1, 0, 8},
                    {2, 0, 4},
                    {-2, 1, 2},
                    {-1, 1, 4},
                    {0, 1, 8},
                    {1, 1, 4},
                    {2, 1, 2},
                    {-2, 2, 1},
                    {-1, 2, 2},
                    {0, 2, 4},
                    {1, 2, 2},
                    {2, 2, 1}},
                   42, 3);
}

} // namespace mFilterG::interne
