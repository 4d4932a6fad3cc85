// The skins' blit operations. Sources are pictures (the skins keep them in
// clsStoreDc stores), destinations are painters (on a widget in its paint
// event or on an image). Raster operations take the standard codes below;
// a stretched copy picks the nearest source pixel. Colours have red in the
// low byte.
#pragma once

#include <QImage>
#include <cstdint>

class QPainter;

namespace skin
{

class clsRender
{
public:
    static constexpr std::uint32_t SRCCOPY = 0xCC0020, SRCPAINT = 0xEE0086, SRCAND = 0x8800C6,
                                   SRCINVERT = 0x660046, WHITENESS = 0xFF0062;

    // Stored for callers; no operation reads it.
    std::int32_t Mask() const { return masque_; }
    void Mask(std::int32_t c) { masque_ = c; }

    // Blend with one constant alpha (0 blends at 200).
    void AlphaBlit(QPainter& lDstDc, int lDstX, int lDstY, int lDstWidth, int lDstHeight,
                   const QImage& lSrcDc, int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight,
                   std::uint8_t lTrsIdx);
    // Blend with the source's own alpha as well (0 and values above 255
    // blend at 200).
    void AlphaPixel(QPainter& lDstDc, int lDstX, int lDstY, int lDstWidth, int lDstHeight,
                    const QImage& lSrcDc, int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight,
                    std::int32_t lTrsIdx);
    // A copy with the raster operation `eFlags`; false for an unknown code
    // or a null source.
    bool Blit(QPainter& lDstDc, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& lSrcDc,
              int lSrcX, int lSrcY, std::uint32_t eFlags = SRCCOPY);
    // The same, stretched from the source size to the destination size.
    // `bPrsClr` changes nothing.
    bool Stretch(QPainter& lDstDc, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& lSrcDc,
                 int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight, std::uint32_t eFlags = SRCCOPY,
                 bool bPrsClr = false);
    // A stretched copy that leaves out the source pixels of colour
    // `lTrsColor` (a negative colour leaves out nothing). With
    // `bRemapTrans` the colour is that of the source pixel (lSrcX, lSrcY).
    bool Transparent(QPainter& lDstDc, int lDstX, int lDstY, int lDstWidth, int lDstHeight,
                     const QImage& lSrcDc, int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight,
                     std::int32_t lTrsColor, bool bRemapTrans = false);
    // The same result built from a mask and raster operations; true when drawn.
    bool TransMask(QPainter& lDstDc, int lDstX, int lDstY, int lDstWidth, int lDstHeight,
                   const QImage& lSrcDc, int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight,
                   std::int32_t lTrsColor);
    // Fills the rectangle with copies of the tile (0, 0, lSrcWidth,
    // lSrcHeight) of the source, the pattern fixed to the destination's
    // coordinates and moved by the offsets.
    void Tile(QPainter& lDstDc, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& lSrcDc,
              int lSrcWidth, int lSrcHeight, int lOffsetX, int lOffsetY);
    // Two-colour gradient of the rectangle (lRight and lBottom are its width
    // and height); direction 0 horizontal, 1 vertical; colour 1 at the
    // left (top) edge, colour 2 at the other, swapped by `bJuxtapose`.
    void Gradient(QPainter& hDC, int lLeft, int lRight, int lTop, int lBottom, std::uint32_t couleur1,
                  std::uint32_t couleur2, int eDirection, bool bJuxtapose);
    // The colour lightened toward white: base + channel x (255 - base) / 255.
    static std::uint32_t XPShift(std::uint32_t lColor, int Base);
    // Draws nothing.
    void Shadow(QPainter&, const QImage&, int) {}

private:
    std::int32_t masque_ = 0xFF00FF;
};

} // namespace skin
