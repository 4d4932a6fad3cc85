/*
 * Sets a device context up for one mark and draws its lines and dots. The constructor keeps the
 * pen and brush it replaces, and the destructor selects them again, so a Trace must live as long
 * as its mark is being drawn.
 */
#include "tools/imageeditor/trace.h"

#include "platform/gdi/formes.h"
#include "platform/text/numbers.h"

#include <algorithm>

namespace Module1
{

int arrondi(double v)
{
    // 2.5 gives 2 and 3.5 gives 4.
    return int(numtext::roundHalfEven(v));
}

Trace::Trace(const gdi::Dc& dc, gdi::Couleur couleur, int largeur, int mode)
    : dc_(dc), couleur_(couleur), largeur_(std::max(1, largeur))
{
    pen_ = gdi::SelectObject(dc_, gdi::CreatePen(gdi::PS_SOLID, largeur_, couleur));
    brush_ = gdi::SelectObject(dc_, gdi::brosseNulle());
    // A mode outside 1 .. 16 falls back to plain copying.
    gdi::SetROP2(dc_, mode >= 1 && mode <= 16 ? mode : gdi::R2_COPYPEN);
}

Trace::~Trace()
{
    gdi::SetROP2(dc_, gdi::R2_COPYPEN);
    gdi::SelectObject(dc_, pen_);
    gdi::SelectObject(dc_, brush_);
}

void Trace::remplir(std::optional<gdi::Couleur> fond)
{
    // The brush this replaces is not kept: `brush_` already holds the context's own.
    gdi::SelectObject(dc_, fond ? gdi::CreateSolidBrush(*fond) : gdi::brosseNulle());
}

void Trace::ligne(int x0, int y0, int x1, int y1)
{
    gdi::MoveToEx(dc_, x0, y0);
    gdi::LineTo(dc_, x1, y1);
}

void Trace::point(int x, int y)
{
    if (largeur_ <= 1) {
        // LineTo leaves its end point out, so this marks one pixel.
        ligne(x, y, x + 1, y);
        return;
    }
    const gdi::Pen plume = gdi::SelectObject(dc_, gdi::plumeNulle());
    const gdi::Brush brosse = gdi::SelectObject(dc_, gdi::CreateSolidBrush(couleur_));
    const int d = largeur_;
    // Without a pen the ellipse stops a pixel short at right and bottom, hence the + 1: width 4 at
    // x = 10 gives 8 .. 13.
    gdi::Ellipse(dc_, x - d / 2, y - d / 2, x - d / 2 + d + 1, y - d / 2 + d + 1);
    gdi::SelectObject(dc_, plume);
    gdi::SelectObject(dc_, brosse);
}

} // namespace Module1
