// Regions: sets of whole pixels, used to fill areas and as window shapes
// (a window shows, and takes the mouse, only inside its region).
#pragma once

#include "platform/gdi/dc.h"

#include <QPoint>
#include <QRegion>
#include <vector>

namespace gdi
{

enum : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
// Results of CombineRgn.
enum : int { ERROR_REGION = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };

class Region
{
public:
    Region() = default;
    explicit Region(QRegion r) : r_(std::move(r)) {}

    const QRegion& qregion() const { return r_; }
    bool vide() const { return r_.isEmpty(); }
    bool contient(int x, int y) const { return r_.contains(QPoint(x, y)); }
    QRect limites() const { return r_.boundingRect(); }
    void decaler(int dx, int dy) { r_.translate(dx, dy); } // OffsetRgn

private:
    QRegion r_;
};

// Columns left .. right - 1, rows top .. bottom - 1.
Region CreateRectRgn(int left, int top, int right, int bottom);
// The same box with corners cut by a quarter of an ellipse of the given size.
Region CreateRoundRectRgn(int left, int top, int right, int bottom, int largeurCoin, int hauteurCoin);
Region CreateEllipticRgn(int left, int top, int right, int bottom);
// Pixels whose centre lies inside the polygon (ALTERNATE or WINDING).
Region CreatePolygonRgn(const std::vector<QPoint>& points, int mode);
// dest := a op b; answers the kind of the result.
int CombineRgn(Region& dest, const Region& a, const Region& b, int mode);

bool FillRgn(const Dc& dc, const Region& r, const Brush& brush);
bool FrameRgn(const Dc& dc, const Region& r, const Brush& brush, int largeur, int hauteur);

} // namespace gdi
