/*
 * Turns an image path into the path of a file to use in its place: a PNG is flattened and written
 * as a JPEG, a ".cbm" file is unpacked to a BMP, and another path comes back as it is. The results
 * have fixed names in Module1::dossiertemporaire, so a later call of the same kind replaces the
 * earlier result.
 */
#include "common/preparerimage.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>

#include "common/ceder.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"

namespace Vexo2
{

namespace
{

// The lower-cased last four characters of a path.
std::string extension4(const std::string& chemin)
{
    // The dot is among the four: "photo.PNG" gives ".png", but "photo.jpeg" gives "jpeg".
    return chemin.size() < 4 ? std::string() : cp1252::lower(chemin.substr(chemin.size() - 4));
}

void effacer(const std::string& f)
{
    if (fichiers::existe(f))
        fichiers::supprimerFichier(f);
}

// A PNG file saved as a JPEG file of quality 100; nothing is written when the
// source cannot be read.
void pngversjpeg(const std::string& source, const std::string& cible)
{
    std::string contenu;
    if (!fichiers::lire(source, contenu))
        return;
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(contenu.data()), static_cast<int>(contenu.size())))
        return;
    // JPEG carries no transparency: it is laid on white.
    if (image.hasAlphaChannel()) {
        QImage fond(image.size(), QImage::Format_RGB32);
        fond.fill(Qt::white);
        QPainter p(&fond);
        p.drawImage(0, 0, image);
        p.end();
        image = fond;
    }
    // Encoded in memory first, so a failed encoding writes no file; the block closes the buffer
    // before its bytes are used.
    QByteArray octets;
    {
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        QImageWriter ecrivain(&tampon, "JPEG");
        ecrivain.setQuality(100);
        if (!ecrivain.write(image))
            return;
    }
    fichiers::ecrire(cible, std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
}

} // namespace

std::string fichierbmptravail()
{
    return Module1::dossiertemporaire + "\\image.bmp";
}
std::string fichierjpgtravail()
{
    return Module1::dossiertemporaire + "\\image.jpg";
}

std::string preparerimage(const std::string& chemin)
{
    const std::string ext = extension4(chemin);
    if (ext == ".png") {
        const std::string jpg = fichierjpgtravail();
        // An image left by an earlier call would otherwise pass the test below when this
        // conversion fails, and be returned for the wrong source.
        effacer(jpg);
        pngversjpeg(chemin, jpg);
        return fichiers::estFichier(jpg) ? jpg : chemin;
    }
    if (ext == ".cbm") {
        const std::string bmp = fichierbmptravail();
        effacer(bmp);
        packer::decompresser(chemin, bmp);
        Module1::cederboucle();
        return fichiers::estFichier(bmp) ? bmp : chemin;
    }
    return chemin;
}

} // namespace Vexo2
