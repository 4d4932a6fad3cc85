// Lines, shapes, pixels and fills on a device context. Outlines use the
// selected pen through the context's ROP2, interiors the selected brush.
// Every function answers false (or CLR_INVALID) when there is no context.
#pragma once

#include "platform/gdi/dc.h"

#include <QPoint>
#include <cstdint>
#include <functional>
#include <vector>

namespace gdi
{

bool LineTo(const Dc& dc, int x, int y); // last pixel left out; moves the position
bool Polyline(const Dc& dc, const std::vector<QPoint>& points);
bool PolyBezier(const Dc& dc, const std::vector<QPoint>& points); // 1 + 3n points
bool Rectangle(const Dc& dc, int left, int top, int right, int bottom);
bool Ellipse(const Dc& dc, int left, int top, int right, int bottom);
bool RoundRect(const Dc& dc, int left, int top, int right, int bottom, int largeurCoin, int hauteurCoin);
bool Polygon(const Dc& dc, const std::vector<QPoint>& points); // filled by the context's fill mode
// Arc of the ellipse in the box, counter-clockwise from the ray through the
// start point to the ray through the end point; ArcTo also draws the line
// from the current position to the arc's start and leaves the position at
// its end.
bool Arc(const Dc& dc, int left, int top, int right, int bottom, int xDebut, int yDebut, int xFin, int yFin);
bool ArcTo(const Dc& dc, int left, int top, int right, int bottom, int xDebut, int yDebut, int xFin,
           int yFin);

// Fills without the ROP2 (the brush is copied).
bool FillRect(const Dc& dc, const Rect& r, const Brush& brush);
bool FrameRect(const Dc& dc, const Rect& r, const Brush& brush); // one-pixel ring
bool DrawFocusRect(const Dc& dc, const Rect& r);                 // dotted, inverting

// Edges of the 3-D look, in the system colours.
enum : unsigned {
    BDR_RAISEDOUTER = 1,
    BDR_SUNKENOUTER = 2,
    BDR_RAISEDINNER = 4,
    BDR_SUNKENINNER = 8,
    EDGE_RAISED = 5,
    EDGE_SUNKEN = 10,
    EDGE_ETCHED = 6,
    EDGE_BUMP = 9,
    BF_LEFT = 1,
    BF_TOP = 2,
    BF_RIGHT = 4,
    BF_BOTTOM = 8,
    BF_RECT = 15,
    BF_MIDDLE = 0x800,
};
bool DrawEdge(const Dc& dc, const Rect& r, unsigned bord, unsigned cotes);

Couleur SetPixel(const Dc& dc, int x, int y, Couleur couleur); // the colour set, CLR_INVALID outside
bool SetPixelV(const Dc& dc, int x, int y, Couleur couleur);
Couleur GetPixel(const Dc& dc, int x, int y); // CLR_INVALID outside

// Flood fill with the brush: FLOODFILLBORDER fills up to the given colour,
// FLOODFILLSURFACE fills the area of the given colour (four-connected).
enum : int { FLOODFILLBORDER = 0, FLOODFILLSURFACE = 1 };
bool ExtFloodFill(const Dc& dc, int x, int y, Couleur couleur, int type);

// Gradients: colours per vertex in 16 bits a channel.
struct TRIVERTEX {
    int x = 0, y = 0;
    std::uint16_t Red = 0, Green = 0, Blue = 0, Alpha = 0;
};
struct GRADIENT_RECT {
    unsigned UpperLeft = 0, LowerRight = 1;
};
struct GRADIENT_TRIANGLE {
    unsigned Vertex1 = 0, Vertex2 = 1, Vertex3 = 2;
};
enum : int { GRADIENT_FILL_RECT_H = 0, GRADIENT_FILL_RECT_V = 1, GRADIENT_FILL_TRIANGLE = 2 };
bool GradientFill(const Dc& dc, const std::vector<TRIVERTEX>& sommets,
                  const std::vector<GRADIENT_RECT>& rects, int mode);
bool GradientFill(const Dc& dc, const std::vector<TRIVERTEX>& sommets,
                  const std::vector<GRADIENT_TRIANGLE>& triangles);

// Internal to the folder: draws the lines a context put off (Dc::terminer),
// in their order, and empties the list.
void tracerLignesEnAttente(Dc::Etat& e, std::vector<Dc::LigneEnAttente>& lignes);

// Internal helper shared with regions: the pixel rows of a polygon, filled
// where pixel centres are inside (so right and bottom edges stay out).
// `rangee(y, x0, x1)` receives columns x0 .. x1 - 1.
void rasteriserPolygone(const std::vector<QPoint>& points, bool enroulement,
                        const std::function<void(int, int, int)>& rangee);

} // namespace gdi
