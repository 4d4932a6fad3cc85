/*
 * Draws picture files into the bitmap held by a device context. One function shows a picture
 * centred on a point, with optional scaling, fading and rotation; the other fills a rectangle with
 * a repeated pattern. Both read the file again on each call and leave the bitmap untouched when it
 * is invalid or the file cannot be read.
 */
#include "graphics/modimage.h"

#include <QImageReader>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "platform/fs/chemins.h"
#include "platform/gdi/bitmap.h"

namespace ModImage
{

namespace
{

QImage lire(std::string_view fichier)
{
    QImageReader lecteur(chemins::versLocal(fichier));
    // Orientation metadata is ignored; sizes are those of the stored pixels.
    lecteur.setAutoTransform(false);
    return lecteur.read();
}

// Nearest integer, halves to even.
int arrondi(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Every pixel whose red, green and blue differ has its opacity multiplied
// by `alpha`; greys keep theirs.
QImage estomper(const QImage& source, float alpha)
{
    // Not premultiplied, so opacity can change without rescaling the colours.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    if (alpha == 1.0f)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = ligne[x];
            if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p))
                continue;
            // An opacity of 200 with alpha 2 gives 400, held to 255.
            const int a = std::clamp(arrondi(qAlpha(p) * double(alpha)), 0, 255);
            ligne[x] = qRgba(qRed(p), qGreen(p), qBlue(p), a);
        }
    }
    return image;
}

} // namespace

void dessineimagerot(std::string_view fichier, const gdi::Dc& dc, int32_t x, int32_t y, int32_t largeur,
                     int32_t hauteur, float alpha, float angle)
{
    gdi::Bitmap cible = dc.bitmap();
    if (!cible.valide())
        return;
    const QImage source = lire(fichier);
    if (source.isNull())
        return;
    const QImage image = estomper(source, alpha);
    // A zero side takes the picture's own, independently of the other.
    const int w = largeur == 0 ? image.width() : largeur;
    const int h = hauteur == 0 ? image.height() : hauteur;

    // The centre carried into the turned space, then the picture drawn
    // about it there: on the device it shows centred on (x, y).
    QTransform rotation;
    QPointF centre(x, y);
    if (angle != 0.0f) {
        rotation.rotate(double(angle));
        // At 90 degrees the point (100, 40) becomes (40, -100), which the painter's rotation
        // carries back to (100, 40).
        centre = rotation.inverted().map(centre);
    }
    const QRect rect(arrondi(centre.x() - w / 2.0), arrondi(centre.y() - h / 2.0), w, h);
    QPainter p(&cible.image());
    // Unscaled and unturned pictures are drawn without smoothing.
    p.setRenderHint(QPainter::SmoothPixmapTransform,
                    w != image.width() || h != image.height() || angle != 0.0f);
    p.setTransform(rotation);
    p.drawImage(rect, image);
}

void remplittexture(std::string_view fichier, const gdi::Dc& dc, int32_t gauche, int32_t haut,
                    int32_t largeur, int32_t hauteur, const int32_t& mode)
{
    gdi::Bitmap cible = dc.bitmap();
    if (!cible.valide() || mode < 0 || mode > 4)
        return;
    const QImage image = lire(fichier);
    if (image.isNull())
        return;
    const QRect rect(gauche, haut, largeur, hauteur);
    QPainter p(&cible.image());
    if (mode == 4) {
        // The picture stays at the bitmap's origin; the rectangle only limits what shows.
        p.setClipRect(rect);
        p.drawImage(0, 0, image);
        return;
    }
    // One period of the pattern: the picture and its flipped copies.
    const bool travers = mode == 1 || mode == 3, bas = mode == 2 || mode == 3;
    QImage motif(image.width() * (travers ? 2 : 1), image.height() * (bas ? 2 : 1), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, which would show through transparent parts.
    motif.fill(Qt::transparent);
    {
        // The block ends this painter before `motif` is used as a brush.
        QPainter m(&motif);
        m.drawImage(0, 0, image);
        if (travers)
            m.drawImage(image.width(), 0, image.mirrored(true, false));
        if (bas)
            m.drawImage(0, image.height(), image.mirrored(false, true));
        if (travers && bas)
            m.drawImage(image.width(), image.height(), image.mirrored(true, true));
    }
    // Tiles count from the bitmap's origin, not the rectangle's corner: with a 200-pixel period, a
    // left of 250 starts at pattern column 50.
    p.setBrushOrigin(0, 0);
    p.fillRect(rect, QBrush(motif));
}

} // namespace ModImage
