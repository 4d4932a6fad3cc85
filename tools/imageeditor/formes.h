// The shapes drawn on the canvas at the release of the button: the quarter
// arc of 13 points, the ellipse filling its rubber band, the plain, filled
// and rounded rectangles, the straight line and the arc between the ends
// of the line band. Each draws through the canvas's device context with
// the pen width and draw mode given and leaves the copy mode behind.
#pragma once

#include "platform/gdi/dc.h"

#include <QPoint>
#include <QRect>
#include <array>
#include <optional>

namespace Module1
{

// A number kept with four decimals (halves to even), as the arc routine
// keeps its coordinates.
double quatredecimales(double v);

// The 13 points of quarter `quart` (1 .. 4) of the ellipse of centre
// (cx, cy) and radii (rx, ry), 7.5 degrees apart; angles run from the
// positive x axis toward the positive y axis (down the picture).
struct PointsArc {
    std::array<double, 13> x{}, y{};
};
PointsArc pointsarc(double cx, double cy, double rx, double ry, int quart);

struct Plume {
    gdi::Couleur couleur = 0;
    int largeur = 1;
    int mode = 13;
};

// The 12 straight lines joining the arc's points, when `tracer` is 1.
PointsArc tracerarc(const gdi::Dc& dc, double cx, double cy, double rx, double ry, const Plume& plume,
                    int quart, int tracer = 1);

// The rubber band as the drag left it.
struct Bande {
    float gauche = 0, haut = 0, largeur = 10, hauteur = 10;
};

// The ellipse with semi-axes half the band's width and height, centred in
// it, outlined with the pen and filled with `fond` when given; answers its
// centre (the tool's new anchor).
QPoint tracerellipse(const gdi::Dc& dc, const Bande& bande, const Plume& plume,
                     std::optional<gdi::Couleur> fond);

// The box from (x0, y0) to (x0 + largeur, y0 + hauteur), both corners
// inside; filled: border and inside first in `fond`, then the border in the
// pen's colour.
void tracerrectangle(const gdi::Dc& dc, int x0, int y0, float largeur, float hauteur, const Plume& plume,
                     std::optional<gdi::Couleur> fond);

// The radius the rounded rectangle uses: at most half its width, then at
// most half its height.
double rayonarrondi(int rayoncoins, float largeur, float hauteur);
// Four edges and four quarter arcs; `dehors` rounds the corners outward
// (left button), otherwise they are cut inward by arcs centred on the box's
// own corners. Never filled.
void tracerrectanglearrondi(const gdi::Dc& dc, int x0, int y0, float largeur, float hauteur, int rayoncoins,
                            const Plume& plume, bool dehors);

void tracerligne(const gdi::Dc& dc, float x1, float y1, float x2, float y2, const Plume& plume);
// The box that holds every pixel tracerligne changes for that segment and
// width: what a view must paint again after it.
QRect zoneligne(float x1, float y1, float x2, float y2, int largeur);

// The quarter ellipse joining the two ends of the line band: `gauche` (the
// left button) bulges it upward, any other button downward.
struct Arc {
    double cx = 0, cy = 0, rx = 0, ry = 0;
    int quart = 1;
};
Arc arcentre(double x1, double y1, double x2, double y2, bool gauche);

} // namespace Module1
