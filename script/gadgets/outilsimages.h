// What the picture and game instructions share: the drawing targets of
// the run-time window by number, picture files by script path, and the
// direct call of a bound program from inside a statement.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

#include "platform/forms/dessin.h"
#include "platform/forms/picturebox.h"

namespace Vexo::images
{

// Drawing target 0..24 (a surface), 25 (the sheet), 26 (the window itself);
// null for any other number or without a loaded window.
forms::DrawSurface* surface(int cible);
// The surface or the sheet as a picture box (null for the window).
forms::PictureBox* boitesurface(int cible);
// Image box n when it is loaded (0..highest loaded), else null.
forms::PictureBox* boiteimage(int n);
// Gives the target its picture (a box sizes itself to it when AutoSize is
// on); a null picture empties it.
void fixerimage(forms::DrawSurface& s, const QImage& image);
// Makes what was drawn on the target part of its picture (Picture = Image).
void figer(forms::DrawSurface& s);

// A script path: trimmed, lower-cased when asked, its virtual drive turned
// into the real folder.
std::string chemin(const std::string& texte, bool minuscules = false);
// The last four characters in lower case (".bmp", ".jpg" ...).
std::string extension(const std::string& chemin);
bool estfichier(const std::string& chemin);
// A picture file read whole (BMP, JPEG, PNG, GIF, ICO, .cbm); null when it
// cannot be read.
QImage charger(const std::string& chemin);

// Calls a bound program from the statement as its last step: the statement
// is stepped over and the script (rounded down to tens) runs with
// V0 = block as a nested call when the handler returns. Nothing for script
// 0, a script beyond the program store (below 0 or above 649) or a block
// beyond 16 bits. True when the call was made: the handler returns at once.
bool appeler(int64_t script, int64_t bloc);

} // namespace Vexo::images
