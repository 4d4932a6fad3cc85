// Watercolour: every channel of every pixel takes the mean of the calmest of
// the four 3 x 3 quadrants of its 5 x 5 neighbourhood. A quadrant of pixel
// (x, y) is the 3 x 3 block centred on one of its diagonal neighbours, so
// the mean and the deviation of each block are worked out once and shared
// by the four pixels that use it. Everything is read from the unchanged
// picture, so the rows are spread over the cores.
#include <cstdlib>
#include <vector>

#include "graphics/filtres_internes.h"

namespace mFilterG::interne
{

namespace
{

struct Bloc {
    uint8_t moyenne; // sum of the 9 values \ 9
    uint16_t ecart;  // sum of |value - moyenne| over the 9
};

} // namespace

// 24: watercolour.
void aquareller(Travail& t)
{
    if (t.c1 - t.c0 < 4 || t.l1 - t.l0 < 4)
        return;
    // Blocks are centred on columns c0 + 1 .. c1 - 1.
    const int32_t colonnes = t.c1 - t.c0 - 1;
    avecOrigine(t, t.l0 + 2, t.l1 - 2, 2, [&](int32_t ya, int32_t yb, const Vue& origine) {
        const int64_t pas = origine.pas;
        // Blocks centred on rows ya - 1 .. yb + 1, three channels each.
        const int32_t rangees = yb - ya + 3;
        thread_local std::vector<Bloc> blocs;
        blocs.resize(size_t(rangees) * size_t(colonnes) * 3);
        auto bloc = [&](int32_t yc, int32_t xc, int k) -> Bloc& {
            return blocs[(size_t(yc - (ya - 1)) * size_t(colonnes) + size_t(xc - (t.c0 + 1))) * 3 +
                         size_t(k)];
        };
        for (int32_t yc = ya - 1; yc <= yb + 1; ++yc) {
            const uint8_t* o = origine.px(t.c0 + 1, yc);
            for (int32_t xc = t.c0 + 1; xc < t.c1; ++xc, o += 4)
                for (int k = 0; k < 3; ++k) {
                    const uint8_t v[9] = {o[k - pas - 4], o[k - pas],     o[k - pas + 4], o[k - 4],      o[k],
                                          o[k + 4],       o[k + pas - 4], o[k + pas],     o[k + pas + 4]};
                    int32_t somme = 0;
                    for (uint8_t a : v)
                        somme += a;
                    const int32_t m = somme / 9;
                    int32_t ecart = 0;
                    for (uint8_t a : v)
                        ecart += std::abs(a - m);
                    bloc(yc, xc, k) = Bloc{static_cast<uint8_t>(m), static_cast<uint16_t>(ecart)};
                }
        }
        for (int32_t y = ya; y <= yb; ++y) {
            uint8_t* f = t.filtre.px(t.c0 + 2, y);
            for (int32_t x = t.c0 + 2; x <= t.c1 - 2; ++x, f += 4)
                for (int k = 0; k < 3; ++k) {
                    // Upper left, upper right, lower left, lower right; the
                    // first of equal deviations stays chosen.
                    const Bloc* quadrants[4] = {&bloc(y - 1, x - 1, k), &bloc(y - 1, x + 1, k),
                                                &bloc(y + 1, x - 1, k), &bloc(y + 1, x + 1, k)};
                    const Bloc* choisi = quadrants[0];
                    for (int q = 1; q < 4; ++q)
                        if (quadrants[q]->ecart < choisi->ecart)
                            choisi = quadrants[q];
                    f[k] = choisi->moyenne;
                }
        }
    });
}

} // namespace mFilterG::interne
