// DRAW: boxes, circles, ellipses, lines, pixels, flood fills, quarter
// curves, rounded boxes and arcs on a drawing target (0..24 surfaces, 25
// the sheet with x counted from the current page, 26 the window), and the
// pen and fill of each target (kept by the target itself). The framework's
// drawing methods show by themselves; what goes through the target's device
// context shows at its refresh, which H, K, L and M make always, E and J on
// request and F never.
#include <cmath>

#include "platform/gdi/formes.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/instructions/figures.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using dessin::Cible;
using dessin::entier32;

gdi::Couleur couleurde(double v)
{
    return static_cast<gdi::Couleur>(entier32(v));
}

// Reads n numbers and answers the target of the first one; an empty target
// after an operand error or without a window.
bool lire(int n, Cible& c, bool tronquer = true, int premier = 0)
{
    if (!gadgets::nombres(n, tronquer))
        return false;
    c = dessin::cible(dessin::bornercible(tabargs[std::size_t(premier)]));
    return bool(c);
}

// Sets a colour property only when it is one (as the framework accepts it).
template <class F> void fixer(double v, F&& f)
{
    gdi::Couleur c = 0;
    if (gadgets::couleur(v, c))
        f(c);
}

void boite()
{
    Cible c;
    if (!lire(7, c))
        return;
    const float x = float(tabargs[2] + c.decalage()), y = float(tabargs[3]);
    const float x2 = float(tabargs[2] + tabargs[4] + c.decalage()), y2 = float(tabargs[3] + tabargs[5]);
    const bool contour = borner(tabargs[1], 0, 1) == 1;
    c.surface()->setFillStyle(contour ? 1 : 0);
    c.surface()->line(x, y, x2, y2, couleurde(tabargs[6]),
                      contour ? forms::TraitLigne::Boite : forms::TraitLigne::BoiteRemplie);
    c.surface()->setFillStyle(0);
}

// B and C: the fill colour becomes the colour; the fill style is 0 after.
void cercle(bool ellipse)
{
    Cible c;
    if (!lire(ellipse ? 7 : 6, c))
        return;
    const bool contour = borner(tabargs[1], 0, 1) == 1;
    const double couleur = tabargs[ellipse ? 6 : 5];
    forms::DrawSurface& s = *c.surface();
    // Each property set puts the whole drawing state back in the device
    // context: once is enough when the style does not change.
    bool remis = false;
    fixer(couleur, [&](gdi::Couleur v) {
        s.setFillColor(v);
        remis = true;
    });
    if (!remis || s.fillStyle() != (contour ? 1 : 0))
        s.setFillStyle(contour ? 1 : 0);
    if (!ellipse) {
        s.circle(float(tabargs[2] + c.decalage()), float(tabargs[3]), float(tabargs[4]), couleurde(couleur));
    } else if (tabargs[4] != 0 && tabargs[5] != 0) {
        // The box of the half-axes, its centre half a pixel up and left.
        const double x = tabargs[2], y = tabargs[3], rx = tabargs[4], ry = tabargs[5];
        const double x0 = x > x - rx ? x - rx : x, y0 = y > y - ry ? y - ry : y;
        const double wx = std::abs(rx) - 0.5, wy = std::abs(ry) - 0.5;
        const float rayon = float(wx > wy ? wx : wy), aspect = float(wy / wx);
        s.circle(float(x0 + wx + c.decalage()), float(y0 + wy), rayon, couleurde(couleur), {}, {}, aspect);
    }
    // The circle put its own pen and brush back.
    if (contour)
        s.setFillStyle(0);
}

void ligne()
{
    Cible c;
    if (!lire(6, c))
        return;
    const double d = c.decalage();
    c.surface()->line(float(tabargs[1] + d), float(tabargs[2]), float(tabargs[3] + d), float(tabargs[4]),
                      couleurde(tabargs[5]));
}

void pixel()
{
    Cible c;
    if (!lire(5, c))
        return;
    gdi::SetPixelV(c.dc(), entier32(tabargs[1] + c.decalage()), entier32(tabargs[2]), couleurde(tabargs[4]));
    if (borner(tabargs[3], 0, 1) == 1)
        c.rafraichir();
}

// F: a hatch pattern (style + 2) in the colour over the area of the seed's
// colour; the fill and fore colours and the style stay set.
void remplir()
{
    Cible c;
    if (!lire(5, c))
        return;
    forms::DrawSurface& s = *c.surface();
    s.setFillStyle(int(borner(tabargs[4], 0, 5)) + 2);
    fixer(tabargs[3], [&](gdi::Couleur v) {
        s.setFillColor(v);
        c.fixerencre(v);
    });
    const double x = tabargs[1] + c.decalage();
    const long long graine = s.point(float(x), float(tabargs[2]));
    if (graine < 0)
        return;
    gdi::ExtFloodFill(c.dc(), entier32(x), entier32(tabargs[2]), static_cast<gdi::Couleur>(graine),
                      gdi::FLOODFILLSURFACE);
}

// G: the quarter ellipse joining the two points, the centre at the lower
// point's x and the upper point's y (side 0) or the other way (side 1).
void quart()
{
    Cible c;
    if (!lire(7, c))
        return;
    using Vexo2::versfixe;
    Vexo2::Fixe x1 = versfixe(tabargs[2] + c.decalage()), y1 = versfixe(tabargs[3]);
    Vexo2::Fixe x2 = versfixe(tabargs[4] + c.decalage()), y2 = versfixe(tabargs[5]);
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const bool cote = borner(tabargs[1], 0, 1) == 1;
    const int16_t quadrant = x2 < x1 ? (cote ? 3 : 1) : (cote ? 4 : 2);
    const Vexo2::Fixe cx = cote ? x1 : x2, cy = cote ? y2 : y1;
    Vexo2::tracerfigure(cx, cy, x1 > x2 ? x1 - x2 : x2 - x1, y2 - y1, entier32(tabargs[6]), quadrant,
                        static_cast<int16_t>(c.numero()));
}

void coinsronds()
{
    Cible c;
    if (!lire(7, c))
        return;
    const int d = c.decalage();
    gdi::RoundRect(c.dc(), entier32(tabargs[1]) + d, entier32(tabargs[2]), entier32(tabargs[3]) + d,
                   entier32(tabargs[4]), entier32(tabargs[5]), entier32(tabargs[6]));
    c.rafraichir();
}

void deplacer()
{
    Cible c;
    if (!gadgets::nombres(3))
        return;
    c = dessin::cible(dessin::bornercible(tabargs[0]));
    QPoint avant;
    if (c)
        gdi::MoveToEx(c.dc(), entier32(tabargs[1]) + c.decalage(), entier32(tabargs[2]), &avant);
    gadgets::rendre({double(avant.x()), double(avant.y())});
}

void tracervers()
{
    Cible c;
    if (!lire(4, c))
        return;
    gdi::LineTo(c.dc(), entier32(tabargs[1]) + c.decalage(), entier32(tabargs[2]));
    if (borner(tabargs[3], 0, 1) == 1)
        c.rafraichir();
}

void arc()
{
    if (!gadgets::nombres(2))
        return;
    const bool vers = borner(tabargs[0], 0, 1) == 1;
    const Cible c = dessin::cible(dessin::bornercible(tabargs[1]));
    if (!gadgets::nombres(8) || !c)
        return;
    const int d = c.decalage();
    int v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = entier32(tabargs[std::size_t(i)]) + (i % 2 == 0 ? d : 0);
    if (vers)
        gdi::ArcTo(c.dc(), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    else
        gdi::Arc(c.dc(), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    c.rafraichir();
}

void figure(bool ellipse)
{
    Cible c;
    if (!lire(5, c))
        return;
    const int d = c.decalage();
    const int l = entier32(tabargs[1]) + d, t = entier32(tabargs[2]), r = entier32(tabargs[3]) + d,
              b = entier32(tabargs[4]);
    if (ellipse)
        gdi::Ellipse(c.dc(), l, t, r, b);
    else
        gdi::Rectangle(c.dc(), l, t, r, b);
    c.rafraichir();
}

void point(bool lecture)
{
    Cible c;
    if (!gadgets::nombres(lecture ? 3 : 4, false))
        return;
    c = dessin::cible(dessin::bornercible(tabargs[0]));
    const float x = float(tabargs[1] + c.decalage()), y = float(tabargs[2]);
    if (!lecture) {
        if (c)
            c.surface()->pset(x, y, couleurde(std::trunc(tabargs[3])));
        return;
    }
    rendrenombre(c ? double(c.surface()->point(x, y)) : -1.0);
}

// O, Q, R, S, T, U: one setting of the pen or fill.
void reglage(char lettre)
{
    Cible c;
    if (!lire(2, c))
        return;
    forms::DrawSurface& s = *c.surface();
    const double v = tabargs[1];
    switch (lettre) {
    case 'O':
        fixer(v, [&](gdi::Couleur k) { c.fixerencre(k); });
        break;
    case 'Q':
        fixer(v, [&](gdi::Couleur k) { s.setFillColor(k); });
        break;
    case 'R':
        s.setDrawWidth(int(borner(v, 1, 100)));
        break;
    case 'S':
        s.setDrawStyle(int(borner(v, 0, 6)));
        break;
    case 'T':
        s.setDrawMode(int(borner(v, 0, 15)) + 1);
        break;
    default:
        s.setFillStyle(int(borner(v, 0, 7)));
        break;
    }
}

} // namespace

void execdraw()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        boite();
        break;
    case 'B':
        cercle(false);
        break;
    case 'C':
        cercle(true);
        break;
    case 'D':
        ligne();
        break;
    case 'E':
        pixel();
        break;
    case 'F':
        remplir();
        break;
    case 'G':
        quart();
        break;
    case 'H':
        coinsronds();
        break;
    case 'I':
        deplacer();
        break;
    case 'J':
        tracervers();
        break;
    case 'K':
        arc();
        break;
    case 'L':
        figure(true);
        break;
    case 'M':
        figure(false);
        break;
    case 'N':
        point(false);
        break;
    case 'P':
        point(true);
        break;
    case 'O':
    case 'Q':
    case 'R':
    case 'S':
    case 'T':
    case 'U':
        reglage(char(lettre));
        break;
    default:
        break;
    }
}

} // namespace Vexo
