// The picture saver of the run time: a picture file, a drawing surface,
// the sheet or the window's scratch picture written as BMP, JPEG (with a
// quality), PNG or GIF, the target replaced only once the new file is
// complete. Its start and stop flag is shared with the GDIPLUS drawing
// instruction, which starts the picture library again before it draws
// when a save stopped it.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

namespace Vexo
{

extern int16_t gdipdemarre; // 1 while ouvrefermegdip(1) has started the library
extern int32_t etatgdip;    // status of the last start or save: 0 ok
extern int16_t qualitejpeg; // quality 10..100 of the conversions to .jpg (75 after a reset)

// Mode 1 starts, any other mode stops.
void ouvrefermegdip(int16_t mode);

// Source 0 or less: the file `chemin`; 1..25 drawing surface source - 1
// (its picture with what was drawn on it); 26 the sheet; 27 or more the
// scratch picture. Format 1 BMP, 2 JPEG (quality 0..100, else 75), 3 PNG,
// 4 GIF; any other writes nothing. Callers test for the target file.
void sauveimagegdip(int16_t source, const std::string& chemin, const std::string& cible, int16_t format,
                    int16_t qualite);
// The picture a source names (null when there is none).
QImage imagesource(int16_t source, const std::string& chemin);

// Resets and the end-of-run stop (installed once).
void installersauveur();

} // namespace Vexo
