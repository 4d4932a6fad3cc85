// What the component views share: a background picture painted under the
// items in one of six placings.
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace ocx
{

// A view that paints a picture under its items (set by its owner).
struct PorteFond {
    virtual ~PorteFond() = default;
    QImage image;
    int alignement = 0;
};

// Paints the picture in `zone`: 0 top left, 1 top right, 2 bottom left,
// 3 bottom right, 4 centred, 5 tiled.
void dessinerFond(QPainter& p, const QRect& zone, const QImage& image, int alignement);

} // namespace ocx
