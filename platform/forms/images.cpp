/*
 * Decodes picture files into one of two 32-bit layouts, with or without alpha, and encodes
 * pictures as BMP.
 */
#include "platform/forms/images.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/metafichiers.h"

#include <QBuffer>
#include <QImageReader>

namespace forms
{

QImage LoadPicture(std::string_view chemin)
{
    if (chemin.empty())
        return QImage();
    QImageReader lecteur(chemins::versLocal(chemin));
    lecteur.setAutoTransform(false);
    // The content decides the format, so a file with the wrong extension still loads.
    lecteur.setDecideFormatFromContent(true);
    QImage image = lecteur.read();
    // Whatever Qt cannot decode gets a second try as a metafile.
    if (image.isNull())
        return gdi::lireMetafichier(chemin);
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                   : image.convertToFormat(QImage::Format_RGB32);
}

bool SavePicture(const QImage& image, std::string_view chemin)
{
    if (image.isNull() || chemin.empty())
        return false;
    QByteArray octets;
    QBuffer tampon(&octets);
    // Encoding goes to memory first, so a failure here leaves an existing file untouched. RGB888
    // drops any alpha.
    if (!tampon.open(QIODevice::WriteOnly) ||
        !image.convertToFormat(QImage::Format_RGB888).save(&tampon, "BMP"))
        return false;
    return fichiers::ecrire(chemin, std::string_view(octets.constData(), std::size_t(octets.size())));
}

} // namespace forms
