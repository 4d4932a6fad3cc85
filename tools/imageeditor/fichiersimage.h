// The editor's picture files: the five forms chosen by the name's last
// four characters (.bmp, .jpg, .png, .gif, .cbm), read and stored. Every
// store goes to a temporary file beside the target that then replaces it,
// so that a failed store leaves the old file as it was. PNG and GIF are
// written from the picture itself, losslessly; JPEG at a quality of 1 to
// 100 (below 1: the editor's default quality).
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

namespace Module1
{

enum class FormatImage { Aucun, Bmp, Jpeg, Png, Gif, Cbm };

// By the last four characters of the name, in small letters.
FormatImage formatimage(const std::string& chemin);
// The name with its four-character extension in small letters.
std::string nomstockage(const std::string& chemin);

// A picture file of one of the five forms; a null picture when it cannot
// be read. With `entiere`, also whether the file is whole: false for a
// JPEG, PNG or GIF file cut short, which may decode all the same, its
// missing end blank (a JPEG file is read once for both).
QImage lireimageediteur(const std::string& chemin, bool* entiere = nullptr);

// The JPEG writer's outcome, as the editor's `etatjpeg` keeps it.
enum EtatJpeg : int16_t { JpegEcrit = 1, JpegEchec = 2, JpegAbsent = 3 };
// Writes a picture as JPEG (4:2:0) at `qualite`, or at `defaut` when
// `qualite` is below 1.
int16_t ecrirejpeg(const QImage& image, const std::string& chemin, int32_t qualite, int32_t defaut);

// Stores the picture in the form its name asks for (the extension put in
// small letters). Empty on success; otherwise the French message to show.
// A JPEG store leaves the writer's outcome in `etatjpeg` when given.
std::string stockerimage(const QImage& image, const std::string& chemin, int32_t qualitejpeg,
                         int16_t* etatjpeg = nullptr);

// Writes the picture as a BMP file (the exchange, print and clipboard work
// files); false when it cannot.
bool ecrirebmp(const QImage& image, const std::string& chemin);

} // namespace Module1
