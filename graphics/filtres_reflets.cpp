// Reflection filters: flips and mirrors of the rectangle, in place. Blue,
// green and red move together; the fourth byte of every pixel stays where
// it is. Rows (or pairs of rows) are independent, so they are spread over
// the cores.
#include <cstring>

#include "graphics/filtres_internes.h"

namespace mFilterG::interne
{

namespace
{

constexpr uint32_t masqueCouleur = 0x00FFFFFF;

inline uint32_t lire(const uint8_t* px)
{
    uint32_t v;
    std::memcpy(&v, px, 4);
    return v;
}

inline void poser(uint8_t* px, uint32_t v)
{
    std::memcpy(px, &v, 4);
}

// Pixel `cible` takes the colour of `source`, keeping its own fourth byte.
inline void copierCouleur(uint8_t* cible, const uint8_t* source)
{
    poser(cible, (lire(cible) & ~masqueCouleur) | (lire(source) & masqueCouleur));
}

inline void echangerCouleurs(uint8_t* a, uint8_t* b)
{
    const uint32_t va = lire(a), vb = lire(b);
    poser(a, (va & ~masqueCouleur) | (vb & masqueCouleur));
    poser(b, (vb & ~masqueCouleur) | (va & masqueCouleur));
}

} // namespace

// 32: every row reversed; the middle column of an odd count stays.
void retournerhorizontal(Travail& t)
{
    const int32_t n = t.c1 - t.c0 + 1;
    enParallele(t, t.l0, t.l1, [&](int32_t ya, int32_t yb) {
        for (int32_t y = ya; y <= yb; ++y) {
            uint8_t* gauche = t.filtre.px(t.c0, y);
            uint8_t* droite = t.filtre.px(t.c1, y);
            for (int32_t i = 0; i < n / 2; ++i, gauche += 4, droite -= 4)
                echangerCouleurs(gauche, droite);
        }
    });
}

// 33: the rows in reverse order; the middle row of an odd count stays.
void retournervertical(Travail& t)
{
    const int32_t paires = (t.l1 - t.l0 + 1) / 2;
    const int32_t n = t.c1 - t.c0 + 1;
    enParallele(t, t.l0, t.l0 + paires - 1, [&](int32_t ya, int32_t yb) {
        for (int32_t y = ya; y <= yb; ++y) {
            uint8_t* haut = t.filtre.px(t.c0, y);
            uint8_t* bas = t.filtre.px(t.c0, t.l1 - (y - t.l0));
            for (int32_t i = 0; i < n; ++i, haut += 4, bas += 4)
                echangerCouleurs(haut, bas);
        }
    });
}

// 34: in every row the right half, reversed, copied onto the left half.
void symetriehorizontale(Travail& t)
{
    const int32_t n = t.c1 - t.c0 + 1;
    enParallele(t, t.l0, t.l1, [&](int32_t ya, int32_t yb) {
        for (int32_t y = ya; y <= yb; ++y) {
            uint8_t* gauche = t.filtre.px(t.c0, y);
            const uint8_t* droite = t.filtre.px(t.c1, y);
            for (int32_t i = 0; i < n / 2; ++i, gauche += 4, droite -= 4)
                copierCouleur(gauche, droite);
        }
    });
}

// 35: the bottom half, reversed, copied onto the top half.
void symetrieverticale(Travail& t)
{
    const int32_t paires = (t.l1 - t.l0 + 1) / 2;
    const int32_t n = t.c1 - t.c0 + 1;
    enParallele(t, t.l0, t.l0 + paires - 1, [&](int32_t ya, int32_t yb) {
        for (int32_t y = ya; y <= yb; ++y) {
            uint8_t* haut = t.filtre.px(t.c0, y);
            const uint8_t* bas = t.filtre.px(t.c0, t.l1 - (y - t.l0));
            for (int32_t i = 0; i < n; ++i, haut += 4, bas += 4)
                copierCouleur(haut, bas);
        }
    });
}

} // namespace mFilterG::interne
