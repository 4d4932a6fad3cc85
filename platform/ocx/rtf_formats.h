// What the RTF reader and writer agree on inside a QTextDocument.
#pragma once

#include <QTextFormat>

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

} // namespace ocx::rtf
