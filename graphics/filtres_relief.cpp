// Relief, contour and morphology filters. Each computes a pixel from the
// unchanged picture (`pixelsorigine`) alone, so the rows are spread over
// the cores. Filters 8, 10 and 27 read the working copy in the original
// order, but every value they read there is still unfiltered: reading the
// second copy gives the same picture.
#include <algorithm>
#include <cstdlib>

#include "graphics/filtres_internes.h"
#include "graphics/mfilterg.h"

namespace mFilterG::interne
{

namespace
{

// The colour as offsets per channel: blue, green, red.
struct Decalage {
    int32_t k[3];
};

Decalage decalage(int32_t couleur)
{
    int32_t r = 0, g = 0, b = 0;
    separecouleur(couleur, r, g, b);
    return Decalage{{b, g, r}};
}

// `fn(o, f)` for every pixel of the rectangle without its outer ring: `o`
// points at the pixel in the unchanged picture (neighbours at o ± 4 and
// o ± pas), `f` at the pixel to write.
template <class F> void interieur(const Travail& t, F&& fn)
{
    if (t.c1 - t.c0 < 2 || t.l1 - t.l0 < 2)
        return;
    avecOrigine(t, t.l0 + 1, t.l1 - 1, 1, [&](int32_t ya, int32_t yb, const Vue& origine) {
        const int64_t pas = origine.pas;
        for (int32_t y = ya; y <= yb; ++y) {
            const uint8_t* o = origine.px(t.c0 + 1, y);
            uint8_t* f = t.filtre.px(t.c0 + 1, y);
            for (int32_t x = t.c0 + 1; x < t.c1; ++x, o += 4, f += 4)
                fn(o, pas, f);
        }
    });
}

// `fn(o, oDiagonale, f)` over the rectangle without its last column and
// last row, `oDiagonale` pointing at the lower-right neighbour.
template <class F> void diagonale(const Travail& t, F&& fn)
{
    if (t.c1 - t.c0 < 1 || t.l1 - t.l0 < 1)
        return;
    avecOrigine(t, t.l0, t.l1 - 1, 1, [&](int32_t ya, int32_t yb, const Vue& origine) {
        for (int32_t y = ya; y <= yb; ++y) {
            const uint8_t* o = origine.px(t.c0, y);
            const uint8_t* d = origine.px(t.c0 + 1, y + 1);
            uint8_t* f = t.filtre.px(t.c0, y);
            for (int32_t x = t.c0; x < t.c1; ++x, o += 4, d += 4, f += 4)
                fn(o, d, f);
        }
    });
}

} // namespace

// 7: eight times the pixel minus its eight neighbours, plus the colour.
void tracercontour(Travail& t)
{
    const Decalage c = decalage(t.p);
    interieur(t, [&](const uint8_t* o, int64_t pas, uint8_t* f) {
        for (int k = 0; k < 3; ++k) {
            const int32_t voisins = o[k - pas - 4] + o[k - pas] + o[k - pas + 4] + o[k - 4] + o[k + 4] +
                                    o[k + pas - 4] + o[k + pas] + o[k + pas + 4];
            f[k] = static_cast<uint8_t>(limiter(8 * o[k] - voisins + c.k[k]));
        }
    });
}

// 8: |pixel - lower-right neighbour + colour|, at most 255.
void estamper(Travail& t)
{
    const Decalage c = decalage(t.p);
    diagonale(t, [&](const uint8_t* o, const uint8_t* d, uint8_t* f) {
        for (int k = 0; k < 3; ++k)
            f[k] = static_cast<uint8_t>(std::min(std::abs(o[k] - d[k] + c.k[k]), 255));
    });
}

// 10: |lower-right neighbour - pixel + colour|, at most 255.
void graver(Travail& t)
{
    const Decalage c = decalage(t.p);
    diagonale(t, [&](const uint8_t* o, const uint8_t* d, uint8_t* f) {
        for (int k = 0; k < 3; ++k)
            f[k] = static_cast<uint8_t>(std::min(std::abs(d[k] - o[k] + c.k[k]), 255));
    });
}

namespace
{

// The left column of the 3 x 3 window minus its right column, per channel.
inline int32_t gaucheMoinsDroite(const uint8_t* o, int64_t pas, int k)
{
    return o[k - pas - 4] + o[k - 4] + o[k + pas - 4] - o[k - pas + 4] - o[k + 4] - o[k + pas + 4];
}

} // namespace

// 9: left column minus right column, plus the colour.
void reliefgauche(Travail& t)
{
    const Decalage c = decalage(t.p);
    interieur(t, [&](const uint8_t* o, int64_t pas, uint8_t* f) {
        for (int k = 0; k < 3; ++k)
            f[k] = static_cast<uint8_t>(limiter(gaucheMoinsDroite(o, pas, k) + c.k[k]));
    });
}

// 11: right column minus left column, plus the colour.
void reliefdroit(Travail& t)
{
    const Decalage c = decalage(t.p);
    interieur(t, [&](const uint8_t* o, int64_t pas, uint8_t* f) {
        for (int k = 0; k < 3; ++k)
            f[k] = static_cast<uint8_t>(limiter(-gaucheMoinsDroite(o, pas, k) + c.k[k]));
    });
}

// 13: the pixel plus the relief kernel (2 1 0 / 1 . -1 / 0 -1 -2), halved
// toward zero, plus 50.
void mettreenrelief(Travail& t)
{
    interieur(t, [&](const uint8_t* o, int64_t pas, uint8_t* f) {
        for (int k = 0; k < 3; ++k) {
            const int32_t s =
                2 * o[k - pas - 4] + o[k - pas] + o[k - 4] - o[k + 4] - o[k + pas] - 2 * o[k + pas + 4];
            f[k] = static_cast<uint8_t>(limiter((o[k] + s) / 2 + 50));
        }
    });
}

namespace
{

template <class Choix> inline int32_t fenetre(const uint8_t* o, int64_t pas, int k, Choix choisir)
{
    int32_t v = o[k];
    for (int64_t dy : {-pas, int64_t(0), pas})
        for (int dx : {-4, 0, 4})
            v = choisir(v, int32_t(o[k + dy + dx]));
    return v;
}

inline int32_t plusPetit(int32_t a, int32_t b)
{
    return std::min(a, b);
}
inline int32_t plusGrand(int32_t a, int32_t b)
{
    return std::max(a, b);
}

} // namespace

// 25: the largest value of the 3 x 3 window, channel by channel.
void dilater(Travail& t)
{
    interieur(t, [&](const uint8_t* o, int64_t pas, uint8_t* f) {
        for (int k = 0; k < 3; ++k)
            f[k] = static_cast<uint8_t>(fenetre(o, pas, k, plusGrand));
    });
}

// 26: the smallest value of the 3 x 3 window, channel by channel.
void eroder(Travail& t)
{
    interieur(t, [&](const uint8_t* o, int64_t pas, uint8_t* f) {
        for (int k = 0; k < 3; ++k)
            f[k] = static_cast<uint8_t>(fenetre(o, pas, k, plusPetit));
    });
}

// 27: the pixel minus the smallest value of its 3 x 3 window.
void detecterbords(Travail& t)
{
    interieur(t, [&](const uint8_t* o, int64_t pas, uint8_t* f) {
        for (int k = 0; k < 3; ++k)
            f[k] = static_cast<uint8_t>(o[k] - fenetre(o, pas, k, plusPetit));
    });
}

} // namespace mFilterG::interne
