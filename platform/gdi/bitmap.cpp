#include "platform/gdi/bitmap.h"

#include "platform/fs/chemins.h"

#include <QColorSpace>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

bool Bitmap::montre(const QImage& image) const
{
    return d_ && d_->image.isNull() && !image.isNull() && garderTelle(d_->dessus) &&
           couvre(d_->dessus, d_->taille) && d_->dessus.format() == image.format() &&
           d_->dessus.size() == image.size() && d_->dessus.constBits() == image.constBits();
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

namespace
{

// One row of blue, green and red bytes as opaque 32-bit pixels
// (0xFFRRGGBB): the same bytes with an opaque fourth one after each pixel.
void rangee24Scalaire(const uchar* source, QRgb* destination, int pixels)
{
    for (int i = 0; i < pixels; ++i, source += 3)
        destination[i] = 0xFF000000u | QRgb(source[2]) << 16 | QRgb(source[1]) << 8 | source[0];
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("ssse3")]] void rangee24Ssse3(const uchar* source, QRgb* destination, int pixels)
{
    const __m128i ordre = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    int i = 0;
    // Four pixels a step, reading 16 bytes: at least six pixels must remain
    // for the read to stay within the row.
    for (; pixels - i >= 6; i += 4) {
        const __m128i lu = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 3 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i),
                         _mm_or_si128(_mm_shuffle_epi8(lu, ordre), opaque));
    }
    rangee24Scalaire(source + 3 * i, destination + i, pixels - i);
}
#endif

void rangee24(const uchar* source, QRgb* destination, int pixels)
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3)
        return rangee24Ssse3(source, destination, pixels);
#endif
    rangee24Scalaire(source, destination, pixels);
}

// A 24-bit picture as 32-bit pixels, with what convertToFormat keeps of
// it (its resolution, offset, texts and colour space); Qt's own conversion
// of blue, green and red bytes takes a slower road.
QImage en32(const QImage& image)
{
    if (image.format() != QImage::Format_BGR888)
        return image.convertToFormat(QImage::Format_RGB32);
    QImage r(image.size(), QImage::Format_RGB32);
    if (r.isNull())
        return r;
    for (int y = 0; y < image.height(); ++y)
        rangee24(image.constScanLine(y), reinterpret_cast<QRgb*>(r.scanLine(y)), image.width());
    r.setDotsPerMeterX(image.dotsPerMeterX());
    r.setDotsPerMeterY(image.dotsPerMeterY());
    r.setOffset(image.offset());
    r.setDevicePixelRatio(image.devicePixelRatio());
    r.setColorSpace(image.colorSpace());
    for (const QString& cle : image.textKeys())
        r.setText(cle, image.text(cle));
    return r;
}

} // namespace

// The pixels a bitmap without pixel memory stands for.
static QImage fabriquer(QSize taille, QRgb uni, const QImage& dessus)
{
    if (couvre(dessus, taille))
        return en32(dessus);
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

namespace
{

// The part of `zone` (in the painter's coordinates) that can show: within
// the painter's clip, the paint engine's system clip and its device. None
// when the painter does anything but copy pixels to whole device pixels
// (a scale, a turn, a translucency, another composition or engine).
std::optional<QRect> partVisible(QPainter& p, const QRect& zone)
{
    QPaintEngine* moteur = p.paintEngine();
    const QTransform t = p.deviceTransform();
    if (!moteur || moteur->type() != QPaintEngine::Raster || !moteur->paintDevice() ||
        t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()) ||
        p.opacity() != 1.0 ||
        (p.compositionMode() != QPainter::CompositionMode_SourceOver &&
         p.compositionMode() != QPainter::CompositionMode_Source))
        return std::nullopt;
    const QPaintDevice* appareil = moteur->paintDevice();
    QRect visible(0, 0, appareil->width(), appareil->height());
    if (const QRegion systeme = moteur->systemClip(); !systeme.isEmpty())
        visible &= systeme.boundingRect();
    visible = visible.translated(-int(t.dx()), -int(t.dy())) & zone;
    if (p.hasClipping())
        visible &= p.clipBoundingRect().toAlignedRect();
    return visible;
}

// Painting a 24-bit picture of blue, green and red bytes: Qt takes it to
// the device's 32-bit pixels a span at a time on its slowest road; here the
// part that shows becomes 32-bit pixels in bands of rows, which the painter
// copies as they are. False when the painter needs Qt's own road.
bool peindre24(QPainter& p, QPoint origine, const QImage& image, const QRect& zone)
{
    if (image.format() != QImage::Format_BGR888)
        return false;
    const std::optional<QRect> visible = partVisible(p, zone & QRect(origine, image.size()));
    if (!visible)
        return false;
    if (visible->isEmpty())
        return true;
    constexpr int rangees = 64;
    const int l = visible->width();
    thread_local QImage bande;
    if (bande.width() < l || bande.height() < rangees)
        bande = QImage(std::max(l, bande.width()), rangees, QImage::Format_RGB32);
    if (bande.isNull())
        return false;
    const int x0 = visible->left() - origine.x();
    for (int y = visible->top(); y <= visible->bottom(); y += rangees) {
        const int n = std::min(rangees, visible->bottom() + 1 - y);
        for (int j = 0; j < n; ++j)
            rangee24(image.constScanLine(y + j - origine.y()) + 3 * x0,
                     reinterpret_cast<QRgb*>(bande.scanLine(j)), l);
        p.drawImage(QPoint(visible->left(), y), bande, QRect(0, 0, l, n));
    }
    return true;
}

} // namespace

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
        if (!peindre24(p, origine, d_->dessus, zone))
            p.drawImage(origine, d_->dessus);
        return;
    }
    p.fillRect(zone, QColor::fromRgb(d_->uni));
    if (d_->dessus.isNull() || peindre24(p, origine, d_->dessus, zone))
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
