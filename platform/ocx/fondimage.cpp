#include "platform/ocx/fondimage.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace ocx
{

namespace
{
class FiltreDouble : public QObject
{
public:
    FiltreDouble(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick)
            f_();
        return false;
    }

private:
    std::function<void()> f_;
};
} // namespace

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

void surDoubleClic(QWidget* w, std::function<void()> f)
{
    if (w)
        w->installEventFilter(new FiltreDouble(w, std::move(f)));
}

} // namespace ocx
