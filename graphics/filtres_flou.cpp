// Blur and sharpen filters: sharpen, blur, diffuse, smooth and enhance
// edges. They work in place, row after row: when a pixel is computed its
// upper and left neighbours already hold their new values, and that
// feed-forward is part of the result. The rows therefore run in order on
// one thread.
#include <cstring>
#include <vector>

#include "graphics/filtres_internes.h"
#include "graphics/mfilterg.h"

namespace mFilterG::interne
{

namespace
{

// Runs `canal(c, s8, w, n, s, e)` for the three channels of every pixel of
// the rectangle without its outer ring, in place, rows top to bottom.
template <class F> void troisSurTrois(Travail& t, F&& canal)
{
    if (t.c1 - t.c0 < 2 || t.l1 - t.l0 < 2)
        return;
    enSerie(t, t.l0 + 1, t.l1 - 1, [&](int32_t y) {
        const uint8_t* haut = t.filtre.px(t.c0 + 1, y - 1);
        uint8_t* centre = t.filtre.px(t.c0 + 1, y);
        const uint8_t* bas = t.filtre.px(t.c0 + 1, y + 1);
        for (int32_t x = t.c0 + 1; x < t.c1; ++x, haut += 4, centre += 4, bas += 4)
            for (int k = 0; k < 3; ++k) {
                const int32_t n = haut[k], s = bas[k], w = centre[k - 4], e = centre[k + 4];
                const int32_t s8 = haut[k - 4] + n + haut[k + 4] + w + e + bas[k - 4] + s + bas[k + 4];
                centre[k] = canal(centre[k], s8, w, n, s, e);
            }
    });
}

// The kernels whose centre weighs `a` and each neighbour -`voisin`, divided
// by `d` with the quotient truncated, then limited. Where the numerators
// span a modest range the quotients come from a table.
void accentuerNoyau(Travail& t, int64_t a, int64_t voisin, int64_t d)
{
    if (d == 0)
        return;
    const int64_t bas = std::min<int64_t>(0, 255 * a) - 8 * 255 * voisin;
    const int64_t haut = std::max<int64_t>(0, 255 * a);
    if (haut - bas < (1 << 20)) {
        std::vector<uint8_t> quotients(static_cast<size_t>(haut - bas + 1));
        for (int64_t n = bas; n <= haut; ++n)
            quotients[static_cast<size_t>(n - bas)] = static_cast<uint8_t>(limiter(n / d));
        const uint8_t* q = quotients.data() - bas;
        const int32_t a32 = static_cast<int32_t>(a), v32 = static_cast<int32_t>(voisin);
        troisSurTrois(t, [q, a32, v32](int32_t c, int32_t s8, int32_t, int32_t, int32_t, int32_t) {
            return q[a32 * c - v32 * s8];
        });
        return;
    }
    troisSurTrois(t, [a, voisin, d](int32_t c, int32_t s8, int32_t, int32_t, int32_t, int32_t) {
        return static_cast<uint8_t>(limiter((a * c - voisin * s8) / d));
    });
}

} // namespace

// 1: centre p + 24, neighbours -2, divided by p + 8.
void accentuer(Travail& t)
{
    accentuerNoyau(t, int64_t(t.p) + 24, 2, int64_t(t.p) + 8);
}

// 6: centre p + 9, neighbours -1, divided by p + 1.
void rehausser(Travail& t)
{
    accentuerNoyau(t, int64_t(t.p) + 9, 1, int64_t(t.p) + 1);
}

// 3: the mean of the eight neighbours, the centre left out.
void flouter(Travail& t)
{
    troisSurTrois(t, [](int32_t, int32_t s8, int32_t, int32_t, int32_t, int32_t) {
        return static_cast<uint8_t>(s8 >> 3);
    });
}

// 5: the mean of the centre and its four edge neighbours.
void lisser(Travail& t)
{
    troisSurTrois(t, [](int32_t c, int32_t, int32_t w, int32_t n, int32_t s, int32_t e) {
        return static_cast<uint8_t>((c + w + n + s + e) / 5);
    });
}

// 4: every pixel takes the colour of a pixel at a random offset within p
// (two draws per pixel, column then row). An offset that would leave the
// picture on the left or top, or pass the rectangle's right or bottom end,
// is dropped.
void diffuser(Travail& t)
{
    const double p = t.p;
    const int64_t h = arrondi(p / 2.0);
    enSerie(t, t.l0, t.l1, [&](int32_t y) {
        for (int32_t x = t.c0; x <= t.c1; ++x) {
            const double r1 = aleatoire();
            const double r2 = aleatoire();
            int64_t dx = arrondi(r1 * p - double(h));
            int64_t dy = arrondi(r2 * p - double(h));
            if (x + dx < 1 || x + dx > t.c1)
                dx = 0;
            if (y + dy < 1 || y + dy > t.l1)
                dy = 0;
            if (dx == 0 && dy == 0)
                continue;
            const uint8_t* source = t.filtre.px(static_cast<int32_t>(x + dx), static_cast<int32_t>(y + dy));
            uint8_t* cible = t.filtre.px(x, y);
            ecrire(cible, source[0], source[1], source[2]);
        }
    });
}

} // namespace mFilterG::interne
