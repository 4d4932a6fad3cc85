/*
 * Paints the frame pictures at run time, each into a new transparent image returned by value. Bars
 * and corner pieces share the same shaded band, colours and heights, so they join without a
 * visible step; the corners then lay a fade or a curved rise over it.
 */
#include "script/runwindow/dessinscadre.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Vexo::dessinscadre
{

namespace
{
const QColor clair(0xF4, 0xF6, 0xF8), fonce(0xC8, 0xD0, 0xDA), trait(0xA8, 0xB2, 0xC0);

QImage vide(int largeur, int hauteur)
{
    // A QImage with a zero side is null and cannot be painted on, hence the minimum of 1. Its
    // pixels start uninitialised, so the fill is needed.
    QImage image(std::max(1, largeur), std::max(1, hauteur), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A band shaded from top to bottom, with a line on its inner edge.
void bande(QPainter& p, const QRectF& r, bool lignebas)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, lignebas ? clair : fonce);
    g.setColorAt(1, lignebas ? fonce : clair);
    p.fillRect(r, g);
    p.setPen(trait);
    // The half pixel centres the line on a pixel row inside the band: at height 34 the top bar's
    // line runs at 33.5.
    const qreal y = lignebas ? r.bottom() - 0.5 : r.top() + 0.5;
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}
} // namespace

QImage barrehaut(int largeur)
{
    QImage image = vide(largeur, hauteurhaut);
    QPainter p(&image);
    bande(p, QRectF(0, 0, image.width(), hauteurhaut), true);
    return image;
}

// The end of the top bar: the band fades into the window's colour.
QImage coinhaut(bool blanc)
{
    QImage image = vide(largeurcoin, hauteurhaut);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    bande(p, QRectF(0, 0, largeurcoin, hauteurhaut), true);
    QLinearGradient g(0, 0, largeurcoin, 0);
    const QColor fond = blanc ? QColor(Qt::white) : QColor(0xED, 0xED, 0xED);
    // Both stops use the same colour and differ in opacity alone, from 0 to 110 of 255, so the
    // band still shows through at the outer end.
    g.setColorAt(0, QColor(fond.red(), fond.green(), fond.blue(), 0));
    g.setColorAt(1, QColor(fond.red(), fond.green(), fond.blue(), 110));
    p.fillRect(image.rect(), g);
    return image;
}

QImage fermeture()
{
    QImage image = vide(22, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(trait, 1));
    p.setBrush(QColor(0xE0, 0x5A, 0x4E));
    // Circle and cross share the centre 11, 11 of the 22-pixel picture.
    p.drawEllipse(QRectF(1.5, 1.5, 19, 19));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.5, 7.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(14.5, 7.5), QPointF(7.5, 14.5));
    return image;
}

QImage coinbas(bool blanc, bool droite)
{
    QImage image = vide(largeurcoin, hauteurcoinbas);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The band fills the lowest 9 of 31 rows, starting at 22; the space above stays transparent
    // for the rise.
    const QRectF r(0, hauteurcoinbas - hauteurbas, largeurcoin, hauteurbas);
    bande(p, r, false);
    // A soft rise towards the outer corner.
    QPainterPath montee;
    // The rise spans 60 pixels: from 160 to 220 on a right corner, from 60 to 0 on a left one.
    const qreal x0 = droite ? largeurcoin - 60 : 60, x1 = droite ? largeurcoin : 0;
    montee.moveTo(x0, r.top());
    // With its control point level with the band's top, the curve leaves the band flat and ends
    // upright at the outer edge.
    montee.quadTo(x1, r.top(), x1, 4);
    montee.lineTo(x1, hauteurcoinbas);
    montee.lineTo(x0, hauteurcoinbas);
    montee.closeSubpath();
    p.fillPath(montee, blanc ? fonce.lighter(104) : fonce);
    p.setPen(trait);
    p.drawPath(montee);
    return image;
}

QImage barrebas(int largeur)
{
    QImage image = vide(largeur, hauteurbas);
    QPainter p(&image);
    bande(p, QRectF(0, 0, image.width(), hauteurbas), false);
    return image;
}

} // namespace Vexo::dessinscadre
