// PNG files written straight from 24-bit pictures (blue, green, red bytes,
// as the image editor's buffers hold them, or red, green, blue): each row
// filtered as libpng's writer chooses by default (the filter whose bytes
// sum least), compressed at zlib's default level in bands of rows at once
// on the processors at hand, each band's stream primed with the 32 KB
// before it, so that the file reads back to the same pixels as Qt's, with
// the same resolution. Pictures whose extras Qt would carry over (texts,
// colour profiles) are left to Qt.
#pragma once

#include <QImage>

#include <string>

namespace gdi
{

// The picture (Format_BGR888 or Format_RGB888) as the bytes of a PNG file,
// compressed in `bandes` bands (0: by the processors at hand and its size).
// False when the picture is left to Qt or cannot be encoded.
bool ecrirePng(const QImage& image, std::string& octets, int bandes = 0);

} // namespace gdi
