/*
 * Turns shape geometry into pen strokes on a device context. Each drawing function builds a local
 * Trace from the context and the pen's colour, width and mode, then draws through it or through
 * the gdi calls. Arcs are computed as points first and rounded to pixels last, and the rounded
 * rectangle reuses them for its corners. zoneligne and arcentre draw nothing: they give a repaint
 * box and the centre, radii and quarter of an arc.
 */
#include "tools/imageeditor/formes.h"

#include "platform/gdi/formes.h"
#include "platform/text/numbers.h"
#include "tools/imageeditor/trace.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Module1
{

double quatredecimales(double v)
{
    return numtext::roundHalfEven(v * 10000.0) / 10000.0;
}

PointsArc pointsarc(double cx, double cy, double rx, double ry, int quart)
{
    PointsArc p;
    for (int k = 0; k <= 12; ++k) {
        // Point 12 of one quarter and point 0 of the next get the same angle (quarter 1 ends at 90
        // degrees, where quarter 2 starts), so neighbouring quarters meet exactly.
        const double angle = quatredecimales(((quart - 1) * 90.0 + k * 7.5) * 0.01745329);
        p.x[std::size_t(k)] = quatredecimales(cx + std::cos(angle) * rx);
        p.y[std::size_t(k)] = quatredecimales(cy + std::sin(angle) * ry);
    }
    return p;
}

PointsArc tracerarc(const gdi::Dc& dc, double cx, double cy, double rx, double ry, const Plume& plume,
                    int quart, int tracer)
{
    const PointsArc p = pointsarc(cx, cy, rx, ry, quart);
    // The points are answered even when nothing is drawn.
    if (tracer != 1)
        return p;
    Trace t(dc, plume.couleur, plume.largeur, plume.mode);
    for (std::size_t k = 0; k < 12; ++k)
        t.ligne(arrondi(p.x[k]), arrondi(p.y[k]), arrondi(p.x[k + 1]), arrondi(p.y[k + 1]));
    return p;
}

QPoint tracerellipse(const gdi::Dc& dc, const Bande& bande, const Plume& plume,
                     std::optional<gdi::Couleur> fond)
{
    const QPoint centre(arrondi(bande.gauche + arrondi(bande.largeur) / 2),
                        arrondi(bande.haut + arrondi(bande.hauteur) / 2));
    const double rx = bande.largeur / 2.0, ry = bande.hauteur / 2.0;
    Trace t(dc, plume.couleur, plume.largeur, plume.mode);
    t.remplir(fond);
    // The + 1 is there because GDI leaves out the right and bottom edges: a band from 0 of width
    // 10 has centre 5 and radius 5, and passes 0 and 11.
    gdi::Ellipse(dc, arrondi(centre.x() - rx), arrondi(centre.y() - ry), arrondi(centre.x() + rx) + 1,
                 arrondi(centre.y() + ry) + 1);
    return centre;
}

// The framework's box: both corners inside.
static void boite(const gdi::Dc& dc, int x0, int y0, float largeur, float hauteur)
{
    // A negative width or height is accepted, as min and max reorder the corners: x0 = 10 with
    // width -4 passes 6 and 11.
    const int ax = x0, ay = y0, bx = arrondi(x0 + largeur), by = arrondi(y0 + hauteur);
    gdi::Rectangle(dc, std::min(ax, bx), std::min(ay, by), std::max(ax, bx) + 1, std::max(ay, by) + 1);
}

void tracerrectangle(const gdi::Dc& dc, int x0, int y0, float largeur, float hauteur, const Plume& plume,
                     std::optional<gdi::Couleur> fond)
{
    // The block ends the filling Trace before the outline's is made on the same context.
    if (fond) {
        Trace t(dc, *fond, plume.largeur, plume.mode);
        t.remplir(fond);
        boite(dc, x0, y0, largeur, hauteur);
    }
    Trace t(dc, plume.couleur, plume.largeur, plume.mode);
    boite(dc, x0, y0, largeur, hauteur);
}

double rayonarrondi(int rayoncoins, float largeur, float hauteur)
{
    double r = rayoncoins;
    if (2 * r > largeur)
        r = quatredecimales(largeur / 2.0);
    // Tests the radius already reduced by the width: 20 in a 30 by 24 box becomes 15, then 12.
    if (2 * r > hauteur)
        r = quatredecimales(hauteur / 2.0);
    return r;
}

void tracerrectanglearrondi(const gdi::Dc& dc, int x0, int y0, float largeur, float hauteur, int rayoncoins,
                            const Plume& plume, bool dehors)
{
    const double r = rayonarrondi(rayoncoins, largeur, hauteur);
    const double x = x0, y = y0, l = quatredecimales(largeur), h = quatredecimales(hauteur);
    {
        Trace t(dc, plume.couleur, plume.largeur, plume.mode);
        const double bords[4][4] = {{x + r, y, x + l - r, y},
                                    {x + r, y + h, x + l - r, y + h},
                                    {x, y + r, x, y + h - r},
                                    {x + l, y + r, x + l, y + h - r}};
        for (const auto& b : bords)
            t.ligne(arrondi(b[0]), arrondi(b[1]), arrondi(b[2]), arrondi(b[3]));
    }
    struct Coin {
        double cx, cy;
        int quart;
    };
    const Coin dedans[4] = {
        {x + r, y + r, 3}, {x + l - r, y + r, 4}, {x + l - r, y + h - r, 1}, {x + r, y + h - r, 2}};
    // Both sets of arcs end where the edges stop. With the box at (0, 0) and r = 10, quarter 3
    // around (10, 10) and quarter 1 around (0, 0) both join (0, 10) and (10, 0).
    const Coin coupes[4] = {{x, y, 1}, {x + l, y, 2}, {x + l, y + h, 3}, {x, y + h, 4}};
    for (const Coin& c : dehors ? dedans : coupes)
        tracerarc(dc, c.cx, c.cy, r, r, plume, c.quart);
}

void tracerligne(const gdi::Dc& dc, float x1, float y1, float x2, float y2, const Plume& plume)
{
    Trace t(dc, plume.couleur, plume.largeur, plume.mode);
    t.ligne(arrondi(x1), arrondi(y1), arrondi(x2), arrondi(y2));
}

QRect zoneligne(float x1, float y1, float x2, float y2, int largeur)
{
    const int marge = std::max(largeur, 1) + 2;
    // Floor and ceil hold the ends whichever way they round: x from 10.4 to 20.6 at width 3 gives
    // 5 to 26.
    const QPoint coin1(int(std::floor(std::min(x1, x2))), int(std::floor(std::min(y1, y2))));
    const QPoint coin2(int(std::ceil(std::max(x1, x2))), int(std::ceil(std::max(y1, y2))));
    return QRect(coin1, coin2).adjusted(-marge, -marge, marge, marge);
}

Arc arcentre(double x1, double y1, double x2, double y2, bool gauche)
{
    x1 = quatredecimales(x1);
    y1 = quatredecimales(y1);
    x2 = quatredecimales(x2);
    y2 = quatredecimales(y2);
    // The upper end comes first from here on, which keeps ry from being negative and lets the
    // quarter depend on x alone.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    Arc a;
    a.rx = std::abs(x2 - x1);
    a.ry = y2 - y1;
    const bool agauche = x2 < x1;
    // For ends (0, 0) and (10, 20), the left button gives centre (0, 20) and quarter 4, the other
    // centre (10, 0) and quarter 2; both arcs pass through the two ends.
    if (gauche) {
        a.cx = x1;
        a.cy = y2;
        a.quart = agauche ? 3 : 4;
    } else {
        a.cx = x2;
        a.cy = y1;
        a.quart = agauche ? 1 : 2;
    }
    return a;
}

} // namespace Module1
