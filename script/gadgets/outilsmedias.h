// What the picture, media and drawing-gadget instructions (IMAGE, GIF,
// ANIMATION, VIDEO, IMAGEPLAYER, PICTUREBOX) share: file tests, picture
// loading and the fitting of a size into a box.
#pragma once

#include <QImage>
#include <QSize>

#include <string>

#include "platform/gdi/couleurs.h"

namespace Vexo::medias
{

// An ordinary file at the path: no folder, no hidden file; a path that
// cannot be looked up (a drive that is not there) names no file.
bool fichierordinaire(const std::string& chemin);
// A picture file as picture elements load it (a PNG through its JPEG work
// file, a .cbm unpacked); null when it cannot be read.
QImage chargerimage(const std::string& chemin);
// The size of a picture file without decoding it; empty when unreadable.
QSize tailleimage(const std::string& chemin);
// A picture file read at a smaller size (its own when `taille` is not
// valid), decoded at that size where the format allows (JPEG); its
// transparency laid on white. Null when it cannot be read.
QImage chargerimagereduite(const std::string& chemin, QSize taille);

// A colour operand taken whole as a signed 32-bit value (system colours
// negative); false beyond that range (the setting then stays as it was).
bool couleur32(double v, gdi::Couleur& c);

// The largest size that fits w x h into the box keeping the proportions,
// never enlarging: two passes, each fitting first to the height when both
// exceed, then to the width or the height alone; the results rounded
// halves to even.
QSize ajuster(double w, double h, double largeur, double hauteur);

} // namespace Vexo::medias
