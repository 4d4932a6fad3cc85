// Small pictures for the filter tests: grey or coloured pixels given row by
// row, the fourth byte of every pixel set to a marker that no filter may
// change.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/mfilterg.h"

namespace essai
{

using Lignes = std::vector<std::vector<int>>;

// A white point in the middle of a black 5 x 5 picture.
inline const Lignes pointBlanc = {
    {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 255, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};

constexpr uint8_t marqueur = 0xA5;

struct Image {
    int32_t W = 0, H = 0;
    std::vector<uint8_t> octets;

    Image(int32_t w, int32_t h) : W(w), H(h), octets(size_t(w) * size_t(h) * 4, 0)
    {
        for (size_t i = 3; i < octets.size(); i += 4)
            octets[i] = marqueur;
    }
    // Grey rows: blue = green = red.
    explicit Image(const Lignes& gris)
        : Image(gris.empty() ? 0 : int32_t(gris[0].size()), int32_t(gris.size()))
    {
        for (int32_t y = 1; y <= H; ++y)
            for (int32_t x = 1; x <= W; ++x)
                poser(x, y, gris[size_t(y - 1)][size_t(x - 1)]);
    }

    uint8_t* px(int32_t x, int32_t y) { return &octets[(size_t(y - 1) * size_t(W) + size_t(x - 1)) * 4]; }
    void poser(int32_t x, int32_t y, int b, int g, int r)
    {
        uint8_t* p = px(x, y);
        p[0] = uint8_t(b);
        p[1] = uint8_t(g);
        p[2] = uint8_t(r);
    }
    void poser(int32_t x, int32_t y, int v) { poser(x, y, v, v, v); }
    // Channel 0 blue, 1 green, 2 red, 3 the fourth byte, row by row.
    Lignes canal(int k)
    {
        Lignes l(size_t(H), std::vector<int>(size_t(W), 0));
        for (int32_t y = 1; y <= H; ++y)
            for (int32_t x = 1; x <= W; ++x)
                l[size_t(y - 1)][size_t(x - 1)] = px(x, y)[k];
        return l;
    }
    std::vector<int> bgr(int32_t x, int32_t y) { return {px(x, y)[0], px(x, y)[1], px(x, y)[2]}; }
    mFilterG::Image32 vue() { return {octets.data(), W, H, int64_t(W) * 4}; }
};

inline void appliquer(Image& image, int32_t numero, int32_t p = 0, int32_t gauche = 0, int32_t largeur = 0,
                      int32_t haut = 0, int32_t hauteur = 0)
{
    mFilterG::appliquefiltre(numero, image.vue(), p, gauche, largeur, haut, hauteur);
}

// A picture of pseudo-random bytes (the same for a given seed).
inline Image hasard(int32_t w, int32_t h, uint32_t graine)
{
    Image image(w, h);
    for (size_t i = 0; i < image.octets.size(); ++i) {
        graine = graine * 1664525u + 1013904223u;
        if (i % 4 != 3)
            image.octets[i] = uint8_t(graine >> 24);
    }
    return image;
}

// A generator that gives the same value on every draw, and counts the draws.
struct GenerateurFixe {
    static inline float valeur = 0.0f;
    static inline long tirages = 0;
    static float tirer()
    {
        ++tirages;
        return valeur;
    }
    GenerateurFixe(float v)
    {
        valeur = v;
        tirages = 0;
        mFilterG::fixeraleatoire(&GenerateurFixe::tirer);
    }
    ~GenerateurFixe() { mFilterG::fixeraleatoire(nullptr); }
};

} // namespace essai
