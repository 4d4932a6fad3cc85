// Path-gradient fills: a closed outline filled from a centre colour at a
// centre point to a surround colour at the outline. A point's colour
// follows its place on the ray from the centre through it: 0 at the
// centre, 1 where the ray first crosses the outline beyond the point. A
// focus scale f keeps the centre colour up to f of that distance and
// stretches the ramp over the rest. Colours are ARGB, blended over the
// picture; pixels whose centre lies inside the outline (winding rule) are
// painted.
#pragma once

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRgb>

namespace degradechemin
{

// The position 0..1 of `point` between the centre and the outline.
double position(const QPolygonF& contour, QPointF centre, QPointF point);

void remplir(QImage& image, const QPolygonF& contour, QPointF centre, QRgb couleurcentre, QRgb couleurbord,
             double focus);

} // namespace degradechemin
