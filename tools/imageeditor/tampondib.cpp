#include "tools/imageeditor/tampondib.h"

#include "platform/gdi/imagevierge.h"

#include <QColorSpace>

#include <zlib.h>

#include <cstdio>

namespace Module1
{

std::string refustaille(int64_t largeur, int64_t hauteur)
{
    if (largeur < 1 || hauteur < 1)
        return "La largeur et la hauteur de l'image doivent valoir au moins 1 pixel.";
    if (largeur > cotemaximal || hauteur > cotemaximal)
        return "La largeur et la hauteur de l'image ne peuvent d\xE9passer 16000 pixels.";
    if (largeur * hauteur > pixelsmaximum)
        return "L'image ne peut d\xE9passer 64 millions de pixels.";
    return {};
}

// Black is every byte 0: a buffer costs nothing until it is drawn into.
bool TamponDib::creer(int32_t largeur, int32_t hauteur)
{
    liberer();
    largeur_ = largeur;
    hauteur_ = hauteur;
    if (!refustaille(largeur, hauteur).empty())
        return false;
    image_ = gdi::imageVierge(largeur, hauteur, QImage::Format_BGR888);
    return existe();
}

bool TamponDib::charger(const QImage& image)
{
    liberer();
    if (image.isNull())
        return false;
    largeur_ = image.width();
    hauteur_ = image.height();
    if (!refustaille(largeur_, hauteur_).empty())
        return false;
    // A picture already in the buffer's form is shared, not copied: the
    // first change to either copies it.
    // A picture of another form is made by Qt: the memory kept from a freed
    // picture goes back to the system first, which has it at hand then.
    if (image.format() != QImage::Format_BGR888)
        gdi::rendreMemoireImagesGardee();
    QImage pixels = image.convertToFormat(QImage::Format_BGR888);
    if (pixels.isNull())
        return false;
    image_ = std::move(pixels);
    return true;
}

VueOctets TamponDib::octets()
{
    if (!existe())
        return {};
    return VueOctets(image_.bits(), int32_t(image_.bytesPerLine()), hauteur_);
}

QImage imagesemblable(const QImage& image)
{
    QImage nouvelle = gdi::imageAEcrire(image.width(), image.height(), image.format());
    if (nouvelle.isNull())
        return nouvelle;
    nouvelle.setDotsPerMeterX(image.dotsPerMeterX());
    nouvelle.setDotsPerMeterY(image.dotsPerMeterY());
    nouvelle.setOffset(image.offset());
    nouvelle.setDevicePixelRatio(image.devicePixelRatio());
    nouvelle.setColorSpace(image.colorSpace());
    for (const QString& cle : image.textKeys())
        nouvelle.setText(cle, image.text(cle));
    return nouvelle;
}

std::string empreinte(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage rvb = image.convertToFormat(QImage::Format_RGB888);
    uLong crc = crc32(0L, Z_NULL, 0);
    const uInt longueur = uInt(rvb.width()) * 3;
    for (int y = 0; y < rvb.height(); ++y)
        crc = crc32(crc, rvb.constScanLine(y), longueur);
    char texte[9];
    std::snprintf(texte, sizeof texte, "%08lx", static_cast<unsigned long>(crc & 0xFFFFFFFFUL));
    return texte;
}

} // namespace Module1
