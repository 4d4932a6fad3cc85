// Picture files: the conversions between BMP, JPEG, PNG, GIF and .cbm, and
// the picture saver of picture files (the preparation of a picture file for
// loading lives in common/preparerimage.h). A .cbm file is a BMP file packed
// whole.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

#include "common/preparerimage.h"

namespace Vexo
{
// Saves a picture file in a format: 1 BMP, 2 JPEG (quality 0..100, else 75),
// 3 PNG, 4 GIF. Nothing is written when the source cannot be read.
bool sauveimagefichier(const std::string& source, const std::string& cible, int16_t format, int16_t qualite);
// Saves a picture in a format (as above).
bool sauveimage(const QImage& image, const std::string& cible, int16_t format, int16_t qualite);
// Writes a GIF file of 256 colours at most (one frame).
bool ecriregif(const QImage& image, const std::string& cible);
// Reads a picture file (BMP, JPEG, PNG, GIF, .cbm); a null image when it cannot.
QImage lireimage(const std::string& chemin);
// The picture of the bytes of such a file, already read (`cbm`: a .cbm file).
QImage decoderimage(std::string contenu, bool cbm);
} // namespace Vexo

namespace Vexo2
{
// fichierbmptravail, fichierjpgtravail and preparerimage: common/preparerimage.h.

void convertirjpeg(const std::string& source, const std::string& cible, int16_t qualite);
void convertirpng(const std::string& source, const std::string& cible);
void convertirgif(const std::string& source, const std::string& cible);
void convertircbmjpeg(const std::string& source, const std::string& cible, int16_t qualite);
void convertircbmpng(const std::string& source, const std::string& cible);
void convertircbmgif(const std::string& source, const std::string& cible);
void compresserimage(const std::string& source, const std::string& cible);
void compresserimage2(const std::string& source, const std::string& cible);
void compresserfichier(const std::string& source, const std::string& cible);
} // namespace Vexo2
