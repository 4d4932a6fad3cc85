// GDIPLUS: anti-aliased drawing on a surface, the sheet or the sprite
// stage: lines with anchors (B) or dashes (C), lines, arcs and Bézier
// curves (D, E, F), outlines (G, H, I), cardinal curves and polygons
// through the GDIDATA point list (A, J, K, L), fills with the linear
// gradient (K to N), path-gradient fills (P to S), text and pictures (O, T,
// U, V: gdiplus_images.cpp), the gradient line (W) and the opacity (X).
// Every colour takes the opacity; a pen whose second colour is 0 is solid,
// any other draws with the gradient.
#include "script/gadgets/dessin/gdiplus.h"

#include <QPainterPath>
#include <cmath>
#include <map>
#include <vector>

#include "graphics/degradechemin.h"
#include "graphics/gdiplusapi.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/dessin/gdidata.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/jeux.h"

namespace Vexo
{

namespace gdiplus
{

uint8_t alphagdi = 255;
QPoint pointdegrade1(0, 10), pointdegrade2(200, 10);
int16_t gdipdemarre = 0;

void ouvrefermegdip(int mode)
{
    gdipdemarre = mode == 1 ? 1 : 0;
}

bool Toile::ouvrir(double cible)
{
    if (gdipdemarre == 0)
        ouvrefermegdip(1);
    const int n = dessin::bornercible(cible);
    gdi::Dc dc;
    if (n == 26) {
        dc = Vexo::dcscene(); // the sprite stage
    } else {
        cible_ = dessin::cible(n);
        dc = cible_.dc();
    }
    bitmap_ = dc.bitmap();
    if (!bitmap_.valide())
        return false;
    painter_.emplace(&bitmap_.image());
    painter_->setRenderHint(QPainter::Antialiasing);
    // Whole coordinates name pixel centres.
    painter_->translate(0.5, 0.5);
    return true;
}

void Toile::fermer()
{
    if (!painter_)
        return;
    painter_.reset();
    cible_.rafraichir();
}

QColor argb(double couleur)
{
    return QColor::fromRgba(GDIPlusAPI::convertitargb(dessin::entier32(couleur), alphagdi));
}

QBrush degrade(double couleur1, double couleur2)
{
    QLinearGradient g(pointdegrade1, pointdegrade2);
    g.setColorAt(0, argb(couleur1));
    g.setColorAt(1, argb(couleur2));
    g.setSpread(QGradient::RepeatSpread);
    return QBrush(g);
}

} // namespace gdiplus

namespace
{

using namespace gdiplus;
using dessin::entier32;

// The pen of an outline letter: solid when colour 2 is 0, else on the gradient.
QPen plume(double couleur1, double couleur2, double largeur)
{
    const QBrush b = entier32(couleur2) == 0 ? QBrush(argb(couleur1)) : degrade(couleur1, couleur2);
    QPen p(b, borner(largeur, 1, 300), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return p;
}

// The list range first .. first + number - 1 moved by (dx, dy); empty when
// the list has no point.
std::vector<QPointF> plage(double premier, double nombre, double dx, double dy)
{
    std::vector<QPointF> points;
    if (maxpointsgdi == 0 || nbpointsgdi < 1)
        return points;
    const auto debut = int32_t(borner(premier, 1, nbpointsgdi));
    auto n = int32_t(borner(nombre, 1, nbpointsgdi));
    if (nbpointsgdi < debut + n - 1)
        n = nbpointsgdi - debut + 1;
    for (int32_t i = 0; i < n; ++i) {
        const QPoint& p = tabpointsgdi[std::size_t(debut + i)];
        points.emplace_back(double(p.x()) + double(entier32(dx)), double(p.y()) + double(entier32(dy)));
    }
    return points;
}

// A cardinal spline through the points as cubic Béziers: the tangent at a
// point is the tension times the chord of its neighbours, each control
// point a third of it away (the ends use themselves as the missing neighbour).
QPainterPath courbe(const std::vector<QPointF>& p, bool fermee, double tension = 0.5)
{
    QPainterPath chemin;
    const int n = int(p.size());
    if (n < 2)
        return chemin;
    auto point = [&](int i) {
        if (fermee)
            return p[std::size_t((i % n + n) % n)];
        return p[std::size_t(std::clamp(i, 0, n - 1))];
    };
    chemin.moveTo(p[0]);
    const int segments = fermee ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF a = point(i), b = point(i + 1);
        const QPointF c1 = a + (b - point(i - 1)) * (tension / 3);
        const QPointF c2 = b - (point(i + 2) - a) * (tension / 3);
        chemin.cubicTo(c1, c2, b);
    }
    if (fermee)
        chemin.closeSubpath();
    return chemin;
}

// The anchors of B (16 none, 17 square, 18 round, 19 diamond, 20 arrow) at
// the end `bout` of a line coming from `depuis`, in the pen's brush.
void ancre(QPainter& p, const QPen& plumeligne, int sorte, QPointF bout, QPointF depuis)
{
    if (sorte == 0)
        return;
    const double k = std::max(plumeligne.widthF() * 1.5, 3.0);
    QLineF l(bout, depuis);
    if (l.length() == 0)
        return;
    const QPointF u = (depuis - bout) / l.length(), n(-u.y(), u.x());
    QPainterPath forme;
    switch (sorte) {
    case 1:
        forme.addPolygon(
            QPolygonF({bout + (u + n) * k, bout + (n - u) * k, bout - (u + n) * k, bout + (u - n) * k}));
        break;
    case 2:
        forme.addEllipse(bout, k, k);
        break;
    case 3:
        forme.addPolygon(
            QPolygonF({bout + u * k * 1.4, bout + n * k * 1.4, bout - u * k * 1.4, bout - n * k * 1.4}));
        break;
    default:
        forme.addPolygon(QPolygonF({bout, bout + u * 2 * k + n * k, bout + u * 2 * k - n * k}));
        break;
    }
    forme.closeSubpath();
    p.fillPath(forme, plumeligne.brush());
}

QRectF boite(double x, double y, double w, double h)
{
    return QRectF(double(entier32(x)), double(entier32(y)), double(entier32(w)), double(entier32(h)));
}

// The arc or pie of E and I: GDI+ angles run clockwise (y down).
QPainterPath arc(const QRectF& r, double debut, double etendue, bool part)
{
    QPainterPath c;
    const double a = -borner(debut, -360, 360), s = -borner(etendue, -360, 360);
    if (part) {
        c.moveTo(r.center());
        c.arcTo(r, a, s);
        c.closeSubpath();
    } else {
        c.arcMoveTo(r, a);
        c.arcTo(r, a, s);
    }
    return c;
}

using Operandes = std::array<double, 12>;

// Reads a drawing letter's n numbers and opens its canvas; false when an
// operand failed, when a list letter finds fewer than two points, or when
// the target has no picture.
bool preparer(int n, bool liste, Operandes& a, Toile& t)
{
    if (!gadgets::nombres(n))
        return false;
    std::copy_n(tabargs.begin(), n, a.begin());
    if (liste && (maxpointsgdi == 0 || nbpointsgdi < 2))
        return false;
    return t.ouvrir(a[0]);
}

void contour(char lettre)
{
    static const std::map<char, int> comptes = {{'A', 8},  {'B', 10}, {'C', 12}, {'D', 8},  {'E', 10},
                                                {'F', 12}, {'G', 8},  {'H', 8},  {'I', 10}, {'J', 8}};
    const bool liste = lettre == 'A' || lettre == 'J';
    Operandes a{};
    Toile t;
    if (!preparer(comptes.at(lettre), liste, a, t))
        return;
    const double d = t.decalage();
    QPainter& p = t.painter();
    QPen pen = plume(a[1], a[2], liste ? a[5] : a[3]);
    if (lettre == 'C') {
        pen.setDashPattern(
            {borner(a[4], 1, 128), borner(a[5], 1, 128), borner(a[6], 1, 128), borner(a[7], 1, 128)});
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (lettre) {
    case 'A':
    case 'J': {
        const auto pts = plage(a[6], a[7], a[3], a[4]);
        if (lettre == 'A')
            p.drawPath(courbe(pts, false));
        else
            p.drawPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
        break;
    }
    case 'B':
    case 'C':
    case 'D': {
        const int i = lettre == 'B' ? 6 : lettre == 'C' ? 8 : 4;
        const QPointF p1(entier32(a[i]) + d, entier32(a[i + 1])),
            p2(entier32(a[i + 2]) + d, entier32(a[i + 3]));
        p.drawLine(p1, p2);
        if (lettre == 'B') {
            ancre(p, pen, int(borner(a[4], 0, 4)), p1, p2);
            ancre(p, pen, int(borner(a[5], 0, 4)), p2, p1);
        }
        break;
    }
    case 'E':
    case 'I':
        p.drawPath(arc(boite(a[4] + d, a[5], a[6], a[7]), a[8], a[9], lettre == 'I'));
        break;
    case 'F': {
        QPainterPath c(QPointF(entier32(a[4]) + d, entier32(a[5])));
        c.cubicTo(QPointF(entier32(a[6]) + d, entier32(a[7])), QPointF(entier32(a[8]) + d, entier32(a[9])),
                  QPointF(entier32(a[10]) + d, entier32(a[11])));
        p.drawPath(c);
        break;
    }
    case 'G':
        p.drawRect(boite(a[4] + d, a[5], a[6], a[7]));
        break;
    default:
        p.drawEllipse(boite(a[4] + d, a[5], a[6], a[7]));
        break;
    }
}

void remplissage(char lettre)
{
    const bool liste = lettre == 'K' || lettre == 'L';
    Operandes a{};
    Toile t;
    if (!preparer(7, liste, a, t))
        return;
    QPainter& p = t.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(degrade(a[1], a[2]));
    if (liste) {
        const auto pts = plage(a[5], a[6], a[3], a[4]);
        if (lettre == 'K') {
            p.drawPath(courbe(pts, true));
        } else {
            QPainterPath c;
            c.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
            c.setFillRule(Qt::OddEvenFill);
            p.drawPath(c);
        }
        return;
    }
    const QRectF r = boite(a[3], a[4], a[5], a[6]).translated(-0.5, -0.5);
    if (lettre == 'M')
        p.drawRect(r);
    else
        p.drawEllipse(r);
}

// P to S: the figure's outline filled from the centre colour to the edge colour.
void degradechemin(char lettre)
{
    if (!gadgets::nombres(9))
        return;
    std::array<double, 9> a{};
    std::copy_n(tabargs.begin(), 9, a.begin());
    const double focus = lirenombre(-1e308, 1e308, false);
    if (etatexec != 0)
        return;
    const bool liste = lettre == 'R' || lettre == 'S';
    if (liste && maxpointsgdi == 0)
        return;
    Toile t;
    if (!t.ouvrir(a[0]))
        return;
    const double d = liste ? 0 : t.decalage();
    QPainterPath chemin;
    if (liste) {
        const auto pts = plage(a[5], a[6], a[3], a[4]);
        if (pts.size() < 3)
            return;
        if (lettre == 'R')
            chemin.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
        else
            chemin = courbe(pts, false);
    } else {
        const QRectF r = boite(a[3] + d, a[4], a[5], a[6]);
        if (lettre == 'P')
            chemin.addEllipse(r);
        else
            chemin.addRect(r);
    }
    t.painter().end();
    // Whole coordinates name pixel centres, as for the painter.
    const QPolygonF contour = chemin.toFillPolygon().translated(0.5, 0.5);
    degradechemin::remplir(t.image(), contour, QPointF(entier32(a[7]) + d + 0.5, entier32(a[8]) + 0.5),
                           argb(a[1]).rgba(), argb(a[2]).rgba(), float(focus));
}

void lignedegrade()
{
    if (!gadgets::nombres(4))
        return;
    pointdegrade1 = QPoint(entier32(tabargs[0]), entier32(tabargs[1]));
    pointdegrade2 = QPoint(entier32(tabargs[2]), entier32(tabargs[3]));
}

void opacite()
{
    const double v = lirenombre(0, 255, true);
    if (etatexec == 0)
        alphagdi = static_cast<uint8_t>(v);
}

void initialiser()
{
    ouvrefermegdip(0);
    alphagdi = 255;
    pointdegrade1 = QPoint(0, 10);
    pointdegrade2 = QPoint(200, 10);
}

} // namespace

namespace gdiplus
{
void ecrire();
void images(char lettre);
} // namespace gdiplus

void execgdiplus()
{
    const auto lettre = static_cast<char>(lirelettre());
    switch (lettre) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'G':
    case 'H':
    case 'I':
    case 'J':
        contour(lettre);
        break;
    case 'K':
    case 'L':
    case 'M':
    case 'N':
        remplissage(lettre);
        break;
    case 'O':
        gdiplus::ecrire();
        break;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        degradechemin(lettre);
        break;
    case 'T':
    case 'U':
    case 'V':
        gdiplus::images(lettre);
        break;
    case 'W':
        lignedegrade();
        break;
    case 'X':
        opacite();
        break;
    default:
        break;
    }
}

namespace dessin
{
void installergdiplus()
{
    ajouterinitmoteur(initialiser);
}
} // namespace dessin

} // namespace Vexo
