// Letters of numbers (installerlettrenombres) that read or write one pixel
// of a layer of 32-bit pixels (blue, green, red, unused byte; rows from the
// top), whose routine, on the usual numbers, does nothing else: the passes
// of loops (vexo_corps.h) read or write that pixel themselves and call the
// letter's routine on the other numbers only.
#pragma once

#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "script/interpreter/vexo.h"

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo
{

// A layer as its owner keeps it while it is bound: octets null while free.
struct CouchePixels {
    uint8_t* octets = nullptr;
    int32_t largeur = 0, hauteur = 0;
};

// v truncated towards zero when it fits in 32 bits, INT32_MIN otherwise
// (NaN included): the processor's conversion.
inline int32_t tronque32(double v)
{
#if defined(__SSE2__)
    return _mm_cvttsd_si32(_mm_set_sd(v));
#else
    return v > -2147483649.0 && v < 2147483648.0 ? int32_t(v) : INT32_MIN;
#endif
}

// True, p the pixel at (x, y), counted from 1, of the bound layer c, when
// the selector s truncates to 0 and both coordinates truncate inside it.
inline bool pixellie(const CouchePixels& c, double s, double x, double y, uint8_t*& p)
{
    const uint32_t px = uint32_t(tronque32(x)) - 1u, py = uint32_t(tronque32(y)) - 1u;
    if (tronque32(s) != 0 || px >= uint32_t(c.largeur) || py >= uint32_t(c.hauteur))
        return false;
    p = c.octets + (std::size_t(py) * std::size_t(c.largeur) + px) * 4;
    return true;
}

// The same pixel of a layer bound or free; null when there is none.
inline uint8_t* pixeldirect(const CouchePixels& c, double s, double x, double y)
{
    uint8_t* p = nullptr;
    return c.octets && pixellie(c, s, x, y, p) ? p : nullptr;
}

// The colour of the pixel at p: red + 256 green + 65536 blue.
inline int32_t couleurpixel(const uint8_t* p)
{
    return int32_t(p[2]) | int32_t(p[1]) << 8 | int32_t(p[0]) << 16;
}

// Writes the colour k into the pixel at p when k is whole, of 0 .. 2^31 - 1
// (its channels then by shifts); false, writing nothing, otherwise.
inline bool posercouleur(uint8_t* p, double k)
{
    const int32_t n = tronque32(k);
    if (n < 0 || double(n) != k)
        return false;
    p[0] = uint8_t(n >> 16), p[1] = uint8_t(n >> 8), p[2] = uint8_t(n);
    return true;
}

// A letter of pixels: the letter `lettre` of the instruction `code`, whose
// routine `calcul` reads (H's shape: selector, x, y; the colour given back)
// or writes (I's shape: selector, x, y, colour; nothing given back) the
// pixel that pixeldirect finds in *couche, as couleurpixel and posercouleur
// do, whenever they find it, and touches nothing else then.
struct LettrePixels {
    uint8_t code;
    uint8_t lettre;
    bool ecrit;
    double (*calcul)();
    const CouchePixels* couche;
};
extern std::vector<LettrePixels> lettrespixels;
// Declares (or declares again) a letter of pixels.
void installerlettrepixels(Instr code, const LettrePixels& l);
// The number in lettrespixels of the letter of pixels that the letter of
// numbers `place` (in lettresnombres) is, with its present routine; -1 if none.
int lettrepixels(int place);

} // namespace Vexo
#pragma GCC visibility pop
