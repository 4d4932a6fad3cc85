// The picture files that the framework's picture loading cannot open as they
// are: a PNG goes through a JPEG work file, a packed .cbm picture (a BMP file
// packed whole) through a BMP work file, both in the temporary folder.
#pragma once

#include <string>

namespace Vexo2
{

// The work files in the temporary folder.
std::string fichierbmptravail(); // ...\image.bmp
std::string fichierjpgtravail(); // ...\image.jpg

// The path a picture control can load: a ".png" (any case) becomes the JPEG
// work file (quality 100, transparency laid on white), a ".cbm" the BMP work
// file; the older work file is deleted first. Any other path comes back as
// given, as does a path whose conversion failed. The work file stays valid
// until the next call.
std::string preparerimage(const std::string& chemin);

} // namespace Vexo2
