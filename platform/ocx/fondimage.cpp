/*
 * Draws a picture at its own size in a corner or at the centre of a rectangle, or repeats it to
 * fill the rectangle; an unknown placing falls back to the top left.
 */
#include "platform/ocx/fondimage.h"

#include <QPainter>

namespace ocx
{

void dessinerFond(QPainter& p, const QRect& zone, const QImage& image, int alignement)
{
    if (image.isNull())
        return;
    if (alignement == 5) {
        p.drawTiledPixmap(zone, QPixmap::fromImage(image));
        return;
    }
    const QSize t = image.size();
    QPoint o = zone.topLeft();
    switch (alignement) {
    case 1:
        // right() is the last column inside: 99 for 100 wide from 0.
        o = QPoint(zone.right() + 1 - t.width(), zone.top());
        break;
    case 2:
        o = QPoint(zone.left(), zone.bottom() + 1 - t.height());
        break;
    case 3:
        o = QPoint(zone.right() + 1 - t.width(), zone.bottom() + 1 - t.height());
        break;
    case 4:
        o = QPoint(zone.left() + (zone.width() - t.width()) / 2,
                   zone.top() + (zone.height() - t.height()) / 2);
        break;
    default:
        break;
    }
    p.drawImage(o, image);
}

} // namespace ocx
