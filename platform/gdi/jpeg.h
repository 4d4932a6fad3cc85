// JPEG files straight between their bytes and 24-bit pictures (blue,
// green, red bytes, as the image editor's buffers hold them), through
// libjpeg-turbo itself (loaded with the first file, codecjpeg.h): no 32-bit
// picture in between and no conversion of every pixel, as Qt's reader and
// writer make. Both give what Qt's give: the same pixels and resolution
// read, the same bytes written (for a large picture, a file that decodes to
// the same pixels). Files and pictures whose extras Qt would carry over
// (texts, colour profiles, XMP) and four-colour files are left to Qt: the
// routines then answer nothing and the caller asks Qt, as they do when the
// codec cannot be loaded.
#pragma once

#include <QImage>

#include <string>
#include <string_view>

namespace gdi
{

// The picture of a JPEG file's bytes in Format_BGR888, with the file's
// resolution; a null picture when the bytes are left to Qt or cannot be
// read. A file cut short reads, its missing end as the decoder fills it.
// A large baseline file is decoded in `bandes` bands of rows at once (0: by
// the processors at hand and its size), to the same pixels.
QImage lireJpeg(std::string_view octets, int bandes = 0);

// The picture (Format_BGR888 or Format_RGB888) encoded at that quality (1
// to 100) as Qt's writer encodes it: 4:2:0, baseline, the resolution in
// dots per inch or per centimetre. A large picture is encoded in `bandes`
// bands of rows at once (0: by the processors at hand and its size),
// joined by restart markers: the file then decodes to the pixels of Qt's
// file, with a few bytes more. False when the picture is left to Qt or
// cannot be encoded.
bool ecrireJpeg(const QImage& image, int qualite, std::string& octets, int bandes = 0);

} // namespace gdi
