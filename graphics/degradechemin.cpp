/*
 * Fills an outline with a colour ramp by scanline. For each row, remplir collects and sorts the
 * crossings with the edges, keeps the spans with a nonzero winding count, and asks position for
 * the place of each pixel in the ramp before blending. As position walks all the edges for each
 * painted pixel, the cost grows with area times edge count.
 */
#include "graphics/degradechemin.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace degradechemin
{

double position(const QPolygonF& contour, QPointF centre, QPointF point)
{
    const QPointF d = point - centre;
    // Without this the centre itself would have no direction, every edge would be skipped as
    // parallel, and the result would be 1.
    if (d.x() == 0 && d.y() == 0)
        return 0;
    // The smallest s >= 1 with centre + s d on an edge: the outline crossed
    // first beyond the point.
    double meilleur = -1;
    const int n = int(contour.size());
    for (int i = 0; i < n; ++i) {
        const QPointF a = contour[i], b = contour[(i + 1) % n];
        const QPointF e = b - a, w = a - centre;
        // Solves centre + s d = a + u e with cross products. In a square from 0 to 100 with centre
        // (50, 50) and point (75, 50), the right edge gives s = 5000 / 2500 = 2 and u = 0.5, hence
        // position 1 / 2.
        const double denom = d.x() * e.y() - d.y() * e.x();
        if (denom == 0)
            continue;
        const double s = (w.x() * e.y() - w.y() * e.x()) / denom;
        const double u = (w.x() * d.y() - w.y() * d.x()) / denom;
        // The tolerance keeps a ray through a corner from slipping between two edges, and a point
        // on the outline from missing its own edge.
        if (u < -1e-9 || u > 1 + 1e-9 || s < 1 - 1e-9)
            continue;
        if (meilleur < 0 || s < meilleur)
            meilleur = s;
    }
    // No crossing beyond the point counts as the outline, 1. The clamp absorbs an s slightly below
    // 1.
    return meilleur < 0 ? 1.0 : std::clamp(1.0 / meilleur, 0.0, 1.0);
}

namespace
{

int canal(QRgb c, int decalage)
{
    return int((c >> decalage) & 255u);
}

// The source colour laid over a pixel by its alpha.
QRgb composer(QRgb fond, int a, int r, int v, int b)
{
    // Adding 127 rounds to nearest; alpha 0 keeps the background exactly and 255 gives the source
    // exactly.
    auto m = [a](int s, int d) { return (s * a + d * (255 - a) + 127) / 255; };
    return qRgb(m(r, qRed(fond)), m(v, qGreen(fond)), m(b, qBlue(fond)));
}

} // namespace

void remplir(QImage& image, const QPolygonF& contour, QPointF centre, QRgb couleurcentre, QRgb couleurbord,
             double focus)
{
    if (contour.size() < 3 || image.isNull())
        return;
    // The rows are written as QRgb below, so other formats are converted, which changes the
    // caller's image.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const QRectF limites = contour.boundingRect();
    const int y0 = std::max(0, int(std::floor(limites.top()))),
              y1 = std::min(image.height() - 1, int(std::ceil(limites.bottom())));
    const int n = int(contour.size());
    std::vector<std::pair<double, int>> croisements;
    for (int y = y0; y <= y1; ++y) {
        const double yc = y + 0.5;
        croisements.clear();
        for (int i = 0; i < n; ++i) {
            const QPointF a = contour[i], b = contour[(i + 1) % n];
            // A vertex exactly on yc counts with the edges above it, so it is not counted twice.
            // Horizontal edges drop out too, which keeps the division below from zero.
            if ((a.y() <= yc) == (b.y() <= yc))
                continue;
            const double x = a.x() + (yc - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            croisements.emplace_back(x, b.y() > a.y() ? 1 : -1);
        }
        std::sort(croisements.begin(), croisements.end());
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        int enroulement = 0;
        for (std::size_t k = 0; k + 1 < croisements.size(); ++k) {
            enroulement += croisements[k].second;
            if (enroulement == 0)
                continue;
            // Pixels are taken from centre to centre, left end included and right end excluded:
            // crossings at 10 and 90 paint 10 to 89. Adjoining spans thus never blend a pixel
            // twice.
            const int xa = std::max(0, int(std::ceil(croisements[k].first - 0.5)));
            const int xb = std::min(image.width() - 1, int(std::ceil(croisements[k + 1].first - 0.5)) - 1);
            for (int x = xa; x <= xb; ++x) {
                double t = position(contour, centre, QPointF(x + 0.5, yc));
                // With focus 0.5, t = 0.75 becomes 0.5. A focus of 1 or more would divide by zero
                // or reverse the ramp, so it becomes a hard step.
                t = focus >= 1 ? (t >= 1 ? 1.0 : 0.0) : std::clamp((t - focus) / (1 - focus), 0.0, 1.0);
                auto melange = [&](int decalage) {
                    return int(
                        std::lround(canal(couleurcentre, decalage) +
                                    (canal(couleurbord, decalage) - canal(couleurcentre, decalage)) * t));
                };
                ligne[x] = composer(ligne[x], melange(24), melange(16), melange(8), melange(0));
            }
        }
    }
}

} // namespace degradechemin
