// One mark on the canvas's device context: a pen of the mark's colour and
// width and the editor's draw mode (the pen's raster operation) for the
// mark's time; the copy mode (13) and the context's own pen and brush come
// back when the mark ends.
#pragma once

#include "platform/gdi/dc.h"

#include <optional>

namespace Module1
{

// A value rounded to the nearest whole number, halves to the even one.
int arrondi(double v);

class Trace
{
public:
    Trace(const gdi::Dc& dc, gdi::Couleur couleur, int largeur, int mode);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // The interior of the shapes that follow: a solid brush, or none.
    void remplir(std::optional<gdi::Couleur> fond);
    // From (x0, y0) to (x1, y1), the last point left out.
    void ligne(int x0, int y0, int x1, int y1);
    // A dot of the pen's width centred on (x, y).
    void point(int x, int y);
    const gdi::Dc& dc() const { return dc_; }

private:
    gdi::Dc dc_;
    gdi::Pen pen_;
    gdi::Brush brush_;
    gdi::Couleur couleur_;
    int largeur_;
};

} // namespace Module1
