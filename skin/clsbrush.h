// A 50 % checkerboard brush: fills rectangles and frames with a dotted mix
// of two colours, pixel by pixel (the skinned menus use it for some item
// backgrounds). The painter stands for the drawing context: its pen colour
// is the context's text colour (the colour of the pattern's 0 bits) and its
// background colour the context's background colour (the 1 bits).
//
// Colours are OLE colours (an RGB value with red in the low byte, or a
// system colour); -1 leaves the painter's colour as it is.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

class QPainter;

namespace skin
{

class clsBrush
{
public:
    // Raster operations of a pattern fill.
    static constexpr std::uint32_t PATCOPY = 0xF00021;
    static constexpr std::uint32_t PATINVERT = 0x5A0049;
    static constexpr std::uint32_t DSTINVERT = 0x550009;
    static constexpr std::uint32_t BLACKNESS = 0x000042;
    static constexpr std::uint32_t WHITENESS = 0xFF0062;

    clsBrush();

    // Builds the brush (again).
    void Create();
    void Destroy();
    bool cree() const { return cree_; }

    // One pattern fill of the rectangle; the painter's colours are put back.
    void DrawLine(QPainter& p, int xPixels, int yPixels, int widthPixels, int heightPixels,
                  std::uint32_t eRop, std::int32_t oBackColor, std::int32_t oForeColor) const;
    // Filled: the rectangle from (x, y) to (x + width, y + height), right
    // and bottom excluded, the painter keeping the given colours. A frame:
    // four bands of `lineSizePixels` (top, right at x + width, bottom at
    // y + height, left), the painter's colours put back.
    void Rectangle(QPainter& p, int xPixels, int yPixels, int widthRectPixels, int heightRectPixels,
                   int lineSizePixels, std::uint32_t eRop, bool bFill, std::int32_t oBackColor,
                   std::int32_t oForeColor) const;
    // Aligns the pattern: the painter's brush origin becomes
    // ((-x) AND 7, (-y) AND 7).
    void SetBrushOrigin(QPainter& p, int xPixels, int yPixels) const;

    // The 8 by 8 pattern in two colours (RGB, red in the high byte as Qt
    // has it): 0 bits in `encre`, 1 bits in `fond`.
    QImage motif(QRgb fond, QRgb encre) const;

private:
    void remplir(QPainter& p, int x, int y, int l, int h, std::uint32_t rop) const;
    std::array<std::uint16_t, 8> lignes_{};
    bool cree_ = false;
};

} // namespace skin
