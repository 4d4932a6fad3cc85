/*
 * Keeps a segment's two ends in container pixels and paints it with the chosen pen and drawing
 * mode. Coordinates pass through the container's scale on the way in and out. Setters that move or
 * widen the line go through placer, which recomputes the bounding box px_; the others only refresh
 * the appearance.
 */
#include "platform/forms/line.h"

#include "platform/forms/conteneur.h"
#include "platform/forms/trace_qt.h"

#include <QPainter>

namespace forms
{

void Line::reinitialiser()
{
    a_ = QPoint(0, 0);
    b_ = QPoint(50, 50);
    couleur_ = 0x80000008u;
    largeur_ = 1;
    style_ = 1;
    mode_ = 13;
    px_ = QRect(a_, b_).normalized();
}

// The box is normalized because the second end may lie left of or above the first, then widened by
// the full line width on each side: ends (0,0) and (50,50) with width 1 give corners (-1,-1) and
// (51,51).
void Line::placer()
{
    px_ = QRect(a_, b_).normalized().adjusted(-largeur_, -largeur_, largeur_, largeur_);
    appliquerApparence();
}

static const Echelle& echelle(Control& c)
{
    // Stands in for a control that has no container.
    static const Echelle defaut;
    return c.container() ? c.container()->echelleEnfants() : defaut;
}

float Line::x1()
{
    // Computed from the rounded pixel, so it can differ a little from the value set.
    return assurer() ? float(echelle(*this).depuisPixelX(a_.x())) : 0;
}
float Line::y1()
{
    return assurer() ? float(echelle(*this).depuisPixelY(a_.y())) : 0;
}
float Line::x2()
{
    return assurer() ? float(echelle(*this).depuisPixelX(b_.x())) : 0;
}
float Line::y2()
{
    return assurer() ? float(echelle(*this).depuisPixelY(b_.y())) : 0;
}

void Line::setX1(float v)
{
    if (!assurer())
        return;
    a_.setX(arrondiPixels(echelle(*this).versPixelX(v)));
    placer();
}

void Line::setY1(float v)
{
    if (!assurer())
        return;
    a_.setY(arrondiPixels(echelle(*this).versPixelY(v)));
    placer();
}

void Line::setX2(float v)
{
    if (!assurer())
        return;
    b_.setX(arrondiPixels(echelle(*this).versPixelX(v)));
    placer();
}

void Line::setY2(float v)
{
    if (!assurer())
        return;
    b_.setY(arrondiPixels(echelle(*this).versPixelY(v)));
    placer();
}

gdi::Couleur Line::borderColor()
{
    assurer();
    return couleur_;
}
void Line::setBorderColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    couleur_ = c;
    appliquerApparence();
}

int Line::borderWidth()
{
    assurer();
    return largeur_;
}
void Line::setBorderWidth(int v)
{
    // A width out of range is ignored and the old one stays.
    if (!assurer() || v < 1 || v > 8192)
        return;
    largeur_ = v;
    placer();
}

int Line::borderStyle()
{
    assurer();
    return style_;
}
void Line::setBorderStyle(int v)
{
    if (!assurer() || v < 0 || v > 6)
        return;
    style_ = v;
    appliquerApparence();
}

int Line::drawMode()
{
    assurer();
    return mode_;
}
void Line::setDrawMode(int v)
{
    if (!assurer() || v < 1 || v > 16)
        return;
    mode_ = v;
    appliquerApparence();
}

void Line::peindre(QPainter& p)
{
    if (mode_ == 11 || style_ == 0)
        return;
    // Keeps the pen and composition mode from leaking into what the painter draws next.
    p.save();
    QColor encre = gdi::versQColor(couleur_);
    p.setCompositionMode(detail::modeComposition(mode_, encre));
    QPen plume = detail::plumeBordure(style_, largeur_, couleur_);
    // The pen ends up with encre as it stands after the modeComposition call, whatever colour
    // plumeBordure gave it.
    plume.setColor(encre);
    p.setPen(plume);
    p.drawLine(a_, b_);
    p.restore();
}

void Line::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<Line*>(&modele); m && assurer() && m->assurer()) {
        // Copied field by field rather than through the setters, so the box is computed once, at
        // the end.
        a_ = m->a_;
        b_ = m->b_;
        couleur_ = m->couleur_;
        largeur_ = m->largeur_;
        style_ = m->style_;
        mode_ = m->mode_;
    }
    ControlSansFenetre::copierReglages(modele);
    placer();
}

} // namespace forms
