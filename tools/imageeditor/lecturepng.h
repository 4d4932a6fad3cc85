// A plain PNG file (8-bit red, green, blue, not interlaced, every chunk's
// checksum right, its compressed rows whole) decoded straight into the
// image editor's buffer form (Format_BGR888), pixel for pixel as Qt's
// reader followed by the conversion to 24 bits gives it, row by row as it
// is inflated. What Qt's reader takes from the other chunks (resolution,
// colour space, texts) is what it takes from the same chunks around a
// one-pixel picture. Any other file gives a null picture, for Qt's reader
// to read.
#pragma once

#include <QImage>

#include <string_view>

namespace Module1
{

QImage lirepngdirect(std::string_view octets);

} // namespace Module1
