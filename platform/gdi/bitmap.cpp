#include "platform/gdi/bitmap.h"

#include "platform/fs/chemins.h"

#include <QImageReader>
#include <QPainter>

namespace gdi
{

static QImage& imageVide()
{
    static QImage vide;
    return vide;
}

Bitmap Bitmap::creer(int largeur, int hauteur, bool monochrome)
{
    Bitmap b = uni(largeur, hauteur, 0xFF000000u);
    if (b.d_)
        b.d_->monochrome = monochrome;
    return b;
}

Bitmap Bitmap::uni(int largeur, int hauteur, QRgb pixel)
{
    Bitmap b;
    if (largeur < 1 || hauteur < 1 || largeur > 32767 || hauteur > 32767)
        return b;
    b.d_ = std::make_shared<Donnees>();
    b.d_->taille = QSize(largeur, hauteur);
    b.d_->uni = 0xFF000000u | pixel;
    return b;
}

// A 24-bit picture stands over the whole bitmap as it is: it is painted
// from its own pixels, only the part that shows, and becomes 32-bit
// pixels only when something reads them or draws into them.
static bool garderTelle(const QImage& image)
{
    return image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB888;
}

// A picture over the whole of a bitmap of that size, hiding its colour.
static bool couvre(const QImage& dessus, QSize taille)
{
    return dessus.size() == taille && !dessus.hasAlphaChannel();
}

Bitmap Bitmap::depuisImage(const QImage& image)
{
    Bitmap b;
    if (image.isNull())
        return b;
    b.d_ = std::make_shared<Donnees>();
    b.d_->taille = image.size();
    if (garderTelle(image))
        b.d_->dessus = image;
    else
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
    return taille().width();
}
int Bitmap::hauteur() const
{
    return taille().height();
}
QSize Bitmap::taille() const
{
    if (!d_)
        return QSize(0, 0);
    return d_->image.isNull() ? d_->taille : d_->image.size();
}
bool Bitmap::monochrome() const
{
    return d_ && d_->monochrome;
}

// The pixels a bitmap without pixel memory stands for.
static QImage fabriquer(QSize taille, QRgb uni, const QImage& dessus)
{
    if (couvre(dessus, taille))
        return dessus.convertToFormat(QImage::Format_RGB32);
    QImage image(taille, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(uni);
    if (!dessus.isNull()) {
        QPainter p(&image);
        p.drawImage(0, 0, dessus);
    }
    return image;
}

QImage& Bitmap::pixels(Donnees& d)
{
    if (d.image.isNull()) {
        d.image = fabriquer(d.taille, d.uni, d.dessus);
        d.dessus = QImage();
    }
    return d.image;
}

QImage& Bitmap::image()
{
    if (d_)
        return pixels(*d_);
    imageVide() = QImage(); // nobody keeps what was written into it
    return imageVide();
}
const QImage& Bitmap::image() const
{
    return d_ ? pixels(*d_) : imageVide();
}

std::optional<QRgb> Bitmap::pixelUni() const
{
    if (!d_ || !d_->image.isNull() || !d_->dessus.isNull())
        return std::nullopt;
    return d_->uni;
}

void Bitmap::remplir(QRgb pixel, const QImage& dessus)
{
    if (!d_)
        return;
    d_->image = QImage();
    d_->uni = 0xFF000000u | pixel;
    d_->dessus = dessus.isNull() ? QImage() : dessus.convertToFormat(QImage::Format_RGB32);
}

Bitmap Bitmap::redimensionne(QSize taille, QRgb pixel) const
{
    Bitmap b = uni(taille.width(), taille.height(), pixel);
    if (!b.d_ || !d_ || b.d_->uni == pixelUni().value_or(~b.d_->uni))
        return b;
    // A picture over this one's background, as long as what shows of it
    // in the new size showed in the old one too.
    const QRect ancien(QPoint(0, 0), d_->taille);
    // A picture hiding the whole of the old colour shows the same over any
    // new one.
    const bool memeFond = b.d_->uni == d_->uni || couvre(d_->dessus, d_->taille);
    if (d_->image.isNull() && memeFond &&
        ancien.contains(d_->dessus.rect().intersected(QRect(QPoint(0, 0), taille)))) {
        b.d_->dessus = d_->dessus;
        return b;
    }
    QPainter p(&b.image());
    peindre(p);
    return b;
}

void Bitmap::reprendre(const Bitmap& source)
{
    if (!d_ || !source.d_ || d_ == source.d_ || source.taille() != taille())
        return;
    d_->image = source.d_->image; // a shallow copy: the first write detaches
    d_->uni = source.d_->uni;
    d_->dessus = source.d_->dessus;
}

void Bitmap::peindre(QPainter& p, QPoint origine) const
{
    if (!d_)
        return;
    if (!d_->image.isNull()) {
        p.drawImage(origine, d_->image);
        return;
    }
    const QRect zone(origine, d_->taille);
    if (couvre(d_->dessus, d_->taille)) {
        p.drawImage(origine, d_->dessus);
        return;
    }
    p.fillRect(zone, QColor::fromRgb(d_->uni));
    if (d_->dessus.isNull())
        return;
    p.save();
    p.setClipRect(zone, Qt::IntersectClip);
    p.drawImage(origine, d_->dessus);
    p.restore();
}

QImage Bitmap::copie() const
{
    if (!d_)
        return QImage();
    if (!d_->image.isNull())
        return d_->image; // shared until either is written
    return fabriquer(d_->taille, d_->uni, d_->dessus);
}

} // namespace gdi
