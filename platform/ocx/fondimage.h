// What the component views share: a background picture painted under the
// items in one of six placings, and a double click anywhere on a view.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>

class QPainter;
class QWidget;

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

// Calls `f` on every double click of the mouse inside `w` (the viewport of
// a view), on items or between them.
void surDoubleClic(QWidget* w, std::function<void()> f);

} // namespace ocx
