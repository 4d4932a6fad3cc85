// A picture on one printed page: A4 paper, grey scale, high quality, in
// portrait or landscape, on a printer (a PDF file is written beside its
// target and put in place once whole).
#pragma once

#include "platform/print/imprimante.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

namespace impression
{

// The printable area of an A4 page in that orientation, in points.
QSizeF zoneImprimablePoints(const Imprimante& imprimante, bool paysage);

// Prints the picture scaled into `points` (points from the printable
// area's origin). False when the printer or the file could not be used
// (a file that could not be written: why in `erreur`, an errno value; the
// target then stays as it was).
bool imprimerImage(const QImage& image, const Imprimante& imprimante, bool paysage, const QRectF& points,
                   int* erreur = nullptr);

} // namespace impression
