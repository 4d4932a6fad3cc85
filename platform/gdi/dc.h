// Device contexts: where the drawing functions of this folder draw.
//
// A Dc is a shared handle (copies name the same context) to the drawing
// state of one surface: the selected bitmap, pen, brush and font, text and
// background colours, background mode, pen raster operation (ROP2), the
// current position and the polygon fill mode. A default Dc is "no context":
// every call on it does nothing and answers failure. Coordinates are pixels
// of the selected bitmap; nothing outside it is drawn.
//
// GDI's pixel rules hold throughout: a line leaves out its last pixel; a
// rectangle (left, top, right, bottom) covers columns left .. right - 1 and
// rows top .. bottom - 1.
//
// The context of a drawing surface (`pourSurface`) puts its one-pixel solid
// lines off and draws them together, a band of rows at a time, before
// anything else reaches its pixels: every drawing function, `bitmap()`,
// the selection of another bitmap, or `terminer()`. What the pixels show is
// the same as if each line had been drawn at once.
#pragma once

#include "platform/gdi/bitmap.h"
#include "platform/gdi/couleurs.h"
#include "platform/gdi/objets.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

namespace gdi
{

// Pen raster operations (SetROP2, the framework's DrawMode 1..16).
enum : int {
    R2_BLACK = 1,
    R2_NOTMERGEPEN = 2,
    R2_MASKNOTPEN = 3,
    R2_NOTCOPYPEN = 4,
    R2_MASKPENNOT = 5,
    R2_NOT = 6,
    R2_XORPEN = 7,
    R2_NOTMASKPEN = 8,
    R2_MASKPEN = 9,
    R2_NOTXORPEN = 10,
    R2_NOP = 11,
    R2_MERGENOTPEN = 12,
    R2_COPYPEN = 13,
    R2_MERGEPENNOT = 14,
    R2_MERGEPEN = 15,
    R2_WHITE = 16,
};
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { ALTERNATE = 1, WINDING = 2 };
enum : int { BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4 };

// A rectangle as the system gives it: right and bottom are outside.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int largeur() const { return right - left; }
    int hauteur() const { return bottom - top; }
    QRect versQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool contient(QPoint p) const { return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom; }
};

class Dc
{
public:
    Dc() = default;

    // CreateCompatibleDC: a memory context holding a 1 x 1 monochrome
    // bitmap until another is selected.
    static Dc CreateCompatibleDC();
    // A context drawing into the given bitmap.
    static Dc surBitmap(const Bitmap& bitmap);
    // The same, for a drawing surface that reaches its bitmap only through
    // the context: its one-pixel solid lines wait to be drawn together.
    static Dc pourSurface(const Bitmap& bitmap);

    bool valide() const { return e_ != nullptr; }
    explicit operator bool() const { return valide(); }
    bool operator==(const Dc& autre) const { return e_ == autre.e_; }

    Bitmap bitmap() const;
    int largeur() const;
    int hauteur() const;

    Pen pen() const;
    Brush brush() const;
    Police police() const;
    Couleur couleurTexte() const;
    Couleur couleurFond() const;
    int modeFond() const;
    int rop2() const;
    int modeRemplissage() const;
    int modeEtirement() const;
    QPoint position() const;

    // Draws the lines put off.
    void terminer() const;

    struct Etat; // the shared drawing state (dc_etat.h)
    // The state, the lines put off drawn first (what reaches the pixels).
    Etat* etat() const
    {
        if (attente_ && !attente_->empty())
            terminer();
        return e_.get();
    }
    // The state alone, for what neither reads nor writes pixels.
    Etat* etatSeul() const { return e_.get(); }

    // A line put off, with its pen pixel and raster operation.
    struct LigneEnAttente {
        int x0, y0, x1, y1;
        std::uint32_t pixel;
        int rop;
    };
    // The lines put off (none on contexts that draw at once).
    std::vector<LigneEnAttente>* attente() const { return attente_.get(); }

private:
    std::shared_ptr<Etat> e_;
    std::shared_ptr<std::vector<LigneEnAttente>> attente_;
};

// Selection: each returns what was selected before (an invalid Bitmap when
// the context is missing).
Bitmap SelectObject(const Dc& dc, const Bitmap& bitmap);
Pen SelectObject(const Dc& dc, const Pen& pen);
Brush SelectObject(const Dc& dc, const Brush& brush);
Police SelectObject(const Dc& dc, const Police& police);

// State setters: each returns the previous value (0 when the context is missing).
Couleur SetTextColor(const Dc& dc, Couleur couleur);
Couleur SetBkColor(const Dc& dc, Couleur couleur);
int SetBkMode(const Dc& dc, int mode);
int SetROP2(const Dc& dc, int rop);
int SetPolyFillMode(const Dc& dc, int mode);
int SetStretchBltMode(const Dc& dc, int mode);
bool MoveToEx(const Dc& dc, int x, int y, QPoint* ancienne = nullptr);

} // namespace gdi
