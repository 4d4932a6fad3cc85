#include "platform/gdi/bitmap.h"

#include "platform/fs/chemins.h"

#include <QImageReader>

namespace gdi
{

static QImage& imageVide()
{
    static QImage vide;
    return vide;
}

Bitmap Bitmap::creer(int largeur, int hauteur, bool monochrome)
{
    Bitmap b;
    if (largeur < 1 || hauteur < 1 || largeur > 32767 || hauteur > 32767)
        return b;
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    if (image.isNull())
        return b;
    image.fill(0xFF000000u);
    b.d_ = std::make_shared<Donnees>();
    b.d_->image = std::move(image);
    b.d_->monochrome = monochrome;
    return b;
}

Bitmap Bitmap::depuisImage(const QImage& image)
{
    Bitmap b;
    if (image.isNull())
        return b;
    b.d_ = std::make_shared<Donnees>();
    b.d_->image = image.convertToFormat(QImage::Format_RGB32);
    return b;
}

Bitmap Bitmap::charger(std::string_view cheminWindows)
{
    QImageReader lecteur(chemins::versLocal(cheminWindows));
    lecteur.setAutoTransform(false);
    return depuisImage(lecteur.read());
}

int Bitmap::largeur() const
{
    return d_ ? d_->image.width() : 0;
}
int Bitmap::hauteur() const
{
    return d_ ? d_->image.height() : 0;
}
bool Bitmap::monochrome() const
{
    return d_ && d_->monochrome;
}
QImage& Bitmap::image()
{
    if (d_)
        return d_->image;
    imageVide() = QImage(); // nobody keeps what was written into it
    return imageVide();
}
const QImage& Bitmap::image() const
{
    return d_ ? d_->image : imageVide();
}

} // namespace gdi
