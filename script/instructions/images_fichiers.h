// Picture files: the preparation of a picture file for loading (a PNG goes
// through a JPEG work file, a packed .cbm picture through a BMP work file),
// the conversions between BMP, JPEG, PNG, GIF and .cbm, and the picture
// saver of picture files. A .cbm file is a BMP file packed whole.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

namespace Vexo {
// Saves a picture file in a format: 1 BMP, 2 JPEG (quality 0..100, else 75),
// 3 PNG, 4 GIF. Nothing is written when the source cannot be read.
bool sauveimagefichier(const std::string& source, const std::string& cible, int16_t format, int16_t qualite);
// Saves a picture in a format (as above).
bool sauveimage(const QImage& image, const std::string& cible, int16_t format, int16_t qualite);
// Writes a GIF file of 256 colours at most (one frame).
bool ecriregif(const QImage& image, const std::string& cible);
// Reads a picture file (BMP, JPEG, PNG, GIF, .cbm); a null image when it cannot.
QImage lireimage(const std::string& chemin);
}  // namespace Vexo

namespace Vexo2 {
// The work files in the temporary folder.
std::string fichierbmptravail();  // ...\image.bmp
std::string fichierjpgtravail();  // ...\image.jpg

// The path a picture control can load: a ".png" becomes the JPEG work file
// (quality 100), a ".cbm" the BMP work file; any other path comes back as
// given, as does a path whose conversion failed.
std::string preparerimage(const std::string& chemin);

void convertirjpeg(const std::string& source, const std::string& cible, int16_t qualite);
void convertirpng(const std::string& source, const std::string& cible);
void convertirgif(const std::string& source, const std::string& cible);
void convertircbmjpeg(const std::string& source, const std::string& cible, int16_t qualite);
void convertircbmpng(const std::string& source, const std::string& cible);
void convertircbmgif(const std::string& source, const std::string& cible);
void compresserimage(const std::string& source, const std::string& cible);
void compresserimage2(const std::string& source, const std::string& cible);
void compresserfichier(const std::string& source, const std::string& cible);
}  // namespace Vexo2
