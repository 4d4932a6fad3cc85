/*
 * Builds pixel regions from boxes, ellipses and polygons, combines them, and paints them as
 * rectangles. Rounded boxes and ellipses share one row-by-row routine, while polygons collect the
 * runs of `rasteriserPolygone`. FrameRgn works out the border as a region of its own and lets
 * FillRgn paint it. Right and bottom edges are exclusive in the interface but inclusive in QRect,
 * hence the ones added and subtracted.
 */
#include "platform/gdi/region.h"

#include "platform/gdi/formes.h"

#include <cmath>

namespace gdi
{

Region CreateRectRgn(int left, int top, int right, int bottom)
{
    // Corners may come in either order: left 10, right 4 covers columns 4 to 9. Equal edges put
    // the last column before the first, an invalid QRect, and so give an empty region.
    const QRect r = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                          QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
    return Region(r.isValid() ? QRegion(r) : QRegion());
}

// Each row of a box with elliptic corners: pixel centres inside the shape.
static Region boiteArrondie(int left, int top, int right, int bottom, double rx, double ry)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    QRegion r;
    const double w = right - left, h = bottom - top;
    // Corners larger than half the box are cut down to it, so opposite corners meet without
    // overlapping.
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    for (int y = top; y < bottom; ++y) {
        const double yc = y + 0.5;
        double dx = 0; // how far the row is pulled in at each end
        double dy = 0;
        if (yc < top + ry)
            dy = top + ry - yc;
        else if (yc > bottom - ry)
            dy = yc - (bottom - ry);
        if (dy > 0 && ry > 0) {
            const double f = std::max(0.0, 1.0 - (dy / ry) * (dy / ry));
            dx = rx - rx * std::sqrt(f);
        }
        // Rounds to the first pixel whose centre is not left of the edge; `x1` is found likewise
        // and excluded. For an ellipse in a 4 x 4 box, row 0 has dx of about 0.68 and keeps
        // columns 1 and 2; row 1 keeps all four.
        const int x0 = int(std::ceil(left + dx - 0.5));
        const int x1 = int(std::ceil(right - dx - 0.5));
        if (x1 > x0)
            r += QRect(x0, y, x1 - x0, 1);
    }
    return Region(r);
}

Region CreateRoundRectRgn(int left, int top, int right, int bottom, int largeurCoin, int hauteurCoin)
{
    // The corner sizes are full widths and heights of the ellipse, halved here into radii.
    return boiteArrondie(left, top, right, bottom, std::abs(largeurCoin) / 2.0, std::abs(hauteurCoin) / 2.0);
}

Region CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return boiteArrondie(left, top, right, bottom, std::abs(right - left) / 2.0,
                         std::abs(bottom - top) / 2.0);
}

Region CreatePolygonRgn(const std::vector<QPoint>& points, int mode)
{
    QRegion r;
    rasteriserPolygone(points, mode == WINDING,
                       [&](int y, int x0, int x1) { r += QRect(x0, y, x1 - x0, 1); });
    return Region(r);
}

int CombineRgn(Region& dest, const Region& a, const Region& b, int mode)
{
    // The result is built apart, so `dest` may also be `a` or `b`. An unknown mode returns before
    // `dest` is touched.
    QRegion r;
    switch (mode) {
    case RGN_AND:
        r = a.qregion().intersected(b.qregion());
        break;
    case RGN_OR:
        r = a.qregion().united(b.qregion());
        break;
    case RGN_XOR:
        r = a.qregion().xored(b.qregion());
        break;
    case RGN_DIFF:
        r = a.qregion().subtracted(b.qregion());
        break;
    case RGN_COPY:
        r = a.qregion();
        break;
    default:
        return ERROR_REGION;
    }
    dest = Region(r);
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool FillRgn(const Dc& dc, const Region& r, const Brush& brush)
{
    if (!dc)
        return false;
    for (const QRect& q : r.qregion())
        FillRect(dc, {q.left(), q.top(), q.right() + 1, q.bottom() + 1}, brush);
    return true;
}

bool FrameRgn(const Dc& dc, const Region& r, const Brush& brush, int largeur, int hauteur)
{
    if (!dc)
        return false;
    // The frame is the region less the region shrunk by the given sizes.
    QRegion interieur = r.qregion();
    // A pixel stays inside only if the pixels at these distances left, right, above and below also
    // belong to the region. A 10 x 10 box with sizes 2 and 1 keeps columns 2 to 7 and rows 1 to 8.
    interieur &= r.qregion().translated(largeur, 0);
    interieur &= r.qregion().translated(-largeur, 0);
    interieur &= r.qregion().translated(0, hauteur);
    interieur &= r.qregion().translated(0, -hauteur);
    return FillRgn(dc, Region(r.qregion().subtracted(interieur)), brush);
}

} // namespace gdi
