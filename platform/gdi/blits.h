// Block transfers between device contexts.
//
// The raster operation of BitBlt, StretchBlt and PatBlt is the system's
// ternary code: bits 16..23 give the result for each combination of pattern
// (the destination's brush), source and destination bits. Between a
// monochrome and a colour picture the system's rules hold: copying colour to
// monochrome gives white where the source pixel equals the source context's
// background colour and black elsewhere; copying monochrome to colour gives
// the destination's text colour for black and its background colour for
// white. Stretching takes the nearest source pixel; a negative width or
// height mirrors. Parts outside either picture are left alone.
#pragma once

#include "platform/gdi/dc.h"

#include <cstdint>

namespace gdi
{

enum : std::uint32_t {
    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086,
    SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046,
    SRCERASE = 0x00440328,
    NOTSRCCOPY = 0x00330008,
    NOTSRCERASE = 0x001100A6,
    MERGECOPY = 0x00C000CA,
    MERGEPAINT = 0x00BB0226,
    PATCOPY = 0x00F00021,
    PATPAINT = 0x00FB0A09,
    PATINVERT = 0x005A0049,
    DSTINVERT = 0x00550009,
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
};

bool BitBlt(const Dc& dest, int x, int y, int largeur, int hauteur, const Dc& source, int xs, int ys,
            std::uint32_t rop);
bool StretchBlt(const Dc& dest, int x, int y, int largeur, int hauteur, const Dc& source, int xs, int ys,
                int largeurSource, int hauteurSource, std::uint32_t rop);
bool PatBlt(const Dc& dest, int x, int y, int largeur, int hauteur, std::uint32_t rop);
// Copies, stretched, every source pixel that is not of the transparent colour.
bool TransparentBlt(const Dc& dest, int x, int y, int largeur, int hauteur, const Dc& source, int xs, int ys,
                    int largeurSource, int hauteurSource, Couleur transparente);

struct BLENDFUNCTION {
    std::uint8_t BlendOp = 0; // AC_SRC_OVER
    std::uint8_t BlendFlags = 0;
    std::uint8_t SourceConstantAlpha = 255;
    std::uint8_t AlphaFormat = 0; // AC_SRC_ALPHA: the source holds premultiplied alpha
};
enum : std::uint8_t { AC_SRC_OVER = 0, AC_SRC_ALPHA = 1 };
bool AlphaBlend(const Dc& dest, int x, int y, int largeur, int hauteur, const Dc& source, int xs, int ys,
                int largeurSource, int hauteurSource, BLENDFUNCTION fonction);

} // namespace gdi
