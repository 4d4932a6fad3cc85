#include "skin/clsstoredc.h"

#include <QPainter>

namespace skin
{

void clsStoreDc::Width(int w)
{
    if (w > largeur_)
        Recreate(w, hauteur_);
}

void clsStoreDc::Height(int h)
{
    if (h > hauteur_)
        Recreate(largeur_, h);
}

void clsStoreDc::Recreate(int largeur, int hauteur)
{
    FreeAll();
    if (largeur <= 0 || hauteur <= 0) {
        // One side still empty: the store keeps the size asked for and
        // makes its picture once both sides are known.
        largeur_ = std::max(largeur, 0);
        hauteur_ = std::max(hauteur, 0);
        return;
    }
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    if (image.isNull())
        return;
    image.fill(Qt::black);
    image_ = std::move(image);
    largeur_ = largeur;
    hauteur_ = hauteur;
}

void clsStoreDc::FreeAll()
{
    image_ = QImage();
    copie32_ = QImage();
    largeur_ = hauteur_ = 0;
}

QImage clsStoreDc::Make32BitCopy(const QImage& source)
{
    // A picture with its own alpha keeps it; any other is made opaque.
    return source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)
        .convertToFormat(QImage::Format_ARGB32);
}

void clsStoreDc::CreateFromPicture(const QImage& OPicture)
{
    if (OPicture.isNull())
        return;
    Width(OPicture.width());
    Height(OPicture.height());
    if (image_.isNull())
        return;
    if (useAlpha_)
        copie32_ = Make32BitCopy(OPicture);
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, OPicture.convertToFormat(QImage::Format_RGB32));
}

void clsStoreDc::InjectBitmap(const QImage& bitmap)
{
    FreeAll();
    if (bitmap.isNull())
        return;
    if (useAlpha_)
        copie32_ = Make32BitCopy(bitmap);
    image_ = bitmap.format() == QImage::Format_RGB32 ? bitmap : bitmap.convertToFormat(QImage::Format_RGB32);
    largeur_ = bitmap.width();
    hauteur_ = bitmap.height();
}

QImage clsStoreDc::ExtractBitmap()
{
    QImage rendue = std::move(image_);
    image_ = QImage();
    return rendue;
}

} // namespace skin
