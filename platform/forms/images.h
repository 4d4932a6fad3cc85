// Pictures from and to files, by Windows-style path, as the framework's
// LoadPicture and SavePicture do. Nothing throws: failures answer an
// empty picture or false.
#pragma once

#include <QImage>
#include <string_view>

namespace forms
{

// BMP, JPEG, GIF (first frame), PNG, ICO, or a Windows metafile (WMF,
// EMF); an empty path gives an empty picture (the framework's "no
// picture").
QImage LoadPicture(std::string_view chemin);
// Saves as a Windows bitmap (BMP), replacing the file safely.
bool SavePicture(const QImage& image, std::string_view chemin);

} // namespace forms
