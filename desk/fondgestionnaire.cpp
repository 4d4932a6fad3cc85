/*
 * Fills a picture with one colour, then copies the overlapping part of a photo onto it pixel by
 * pixel, with cyan acting as the transparent colour.
 */
#include "desk/fondgestionnaire.h"

namespace Module1
{

QImage fondcentre(const QImage& photo, QSize taille, int haut, uint32_t fond)
{
    // An empty size still gives a one-pixel picture; the loops keep the size asked for and then
    // copy nothing.
    QImage image(taille.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(qRgb(int(fond & 0xFF), int((fond >> 8) & 0xFF), int((fond >> 16) & 0xFF)));
    if (photo.isNull())
        return image;
    const QImage source = photo.convertToFormat(QImage::Format_RGB32);
    // A photo 800 wide on a panel 400 wide gives sx = 200 - 16 = 184. A smaller photo gives
    // negative offsets, whose pixels the bounds tests skip.
    const int w = taille.width(), h = taille.height();
    // Whole halves, the remainder dropped towards zero.
    const int sx = (source.width() - w) / 2 - 16, sy = (source.height() - h) / 2;
    const QRgb cyan = qRgb(0, 255, 255);
    for (int y = 0; y < h; ++y) {
        // haut moves the destination row alone, so rows pushed past the bottom are dropped.
        const int ys = sy + y, yd = haut + y;
        if (ys < 0 || ys >= source.height() || yd < 0 || yd >= image.height())
            continue;
        const QRgb* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(ys));
        QRgb* dest = reinterpret_cast<QRgb*>(image.scanLine(yd));
        for (int x = 0; x < w; ++x) {
            const int xs = sx + x;
            if (xs < 0 || xs >= source.width() || (ligne[xs] & 0xFFFFFF) == (cyan & 0xFFFFFF))
                continue;
            dest[x] = ligne[xs];
        }
    }
    return image;
}

} // namespace Module1
