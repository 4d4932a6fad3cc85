// Screen captures through the screen's own grab of the root window.
#include "platform/gdi/capture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>

#include "platform/fs/chemins.h"

namespace modScreen
{

QImage capturezone(int x, int y, int w, int h, const std::string& chemin)
{
    if (w <= 0 || h <= 0)
        return {};
    QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return {};
    // Only the part on the screen is grabbed; the rest stays black.
    const QRect zone(x, y, w, h);
    const QRect visible = zone.intersected(ecran->geometry());
    QImage capture(w, h, QImage::Format_RGB32);
    capture.fill(Qt::black);
    if (!visible.isEmpty()) {
        const QImage vue = ecran->grabWindow(0, visible.x(), visible.y(), visible.width(), visible.height())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
        QPainter p(&capture);
        p.drawImage(visible.topLeft() - zone.topLeft(), vue);
    }
    if (!chemin.empty()) {
        // Written beside the target, then renamed over it once complete.
        QSaveFile fichier(chemins::versLocal(chemin));
        if (fichier.open(QIODevice::WriteOnly) && capture.save(&fichier, "BMP"))
            fichier.commit();
    }
    return capture;
}

} // namespace modScreen
