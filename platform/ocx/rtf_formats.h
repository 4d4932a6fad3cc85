// What the RTF reader and writer agree on inside a QTextDocument.
#pragma once

#include <QFont>
#include <QTextFormat>

#include <cmath>

namespace ocx::rtf
{

// Raised or lowered text by an amount (\up, \dn): the offset in twips,
// positive upwards, kept on the character format beside Qt's own
// superscript or subscript look.
constexpr int proprieteDecalage = QTextFormat::UserProperty + 1;
// The kind of picture bytes kept as the image resource: "png" or "jpeg".
constexpr int proprieteSorteImage = QTextFormat::UserProperty + 2;

// Document units are pixels; RTF measures in twips, 15 to the pixel.
constexpr double twipsParPixel = 15.0;

// The size in points of a document's default font. The controls set their
// fonts in pixels at 96 to the inch, from whole or near-whole points, so
// such a size comes back as the nearest whole point.
inline double pointsPolice(const QFont& f)
{
    if (f.pointSizeF() > 0)
        return f.pointSizeF();
    return f.pixelSize() > 0 ? std::max(1.0, std::round(f.pixelSize() * 72.0 / 96.0)) : 12.0;
}

} // namespace ocx::rtf
