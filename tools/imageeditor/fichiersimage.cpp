#include "tools/imageeditor/fichiersimage.h"

#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/gdi/imageentiere.h"
#include "platform/gdi/jpeg.h"
#include "platform/gdi/png.h"
#include "platform/text/cp1252.h"
#include "script/instructions/images_fichiers.h"

#include <QBuffer>
#include <QImageWriter>

namespace Module1
{

namespace
{

std::string extension4(const std::string& chemin)
{
    return chemin.size() < 4 ? std::string() : cp1252::lower(chemin.substr(chemin.size() - 4));
}

// The picture encoded in a form of Qt's writers; empty when it cannot.
std::string encoder(const QImage& image, const char* forme, int qualite = -1)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, forme);
    if (qualite >= 0)
        ecrivain.setQuality(qualite);
    if (!ecrivain.write(image.convertToFormat(QImage::Format_RGB888)))
        return {};
    return std::string(octets.constData(), std::size_t(octets.size()));
}

bool ecrireoctets(const std::string& chemin, const std::string& octets)
{
    return !octets.empty() && fichiers::ecrire(chemin, octets);
}

} // namespace

FormatImage formatimage(const std::string& chemin)
{
    const std::string e = extension4(cp1252::trim(chemin));
    if (e == ".bmp")
        return FormatImage::Bmp;
    if (e == ".jpg")
        return FormatImage::Jpeg;
    if (e == ".png")
        return FormatImage::Png;
    if (e == ".gif")
        return FormatImage::Gif;
    if (e == ".cbm")
        return FormatImage::Cbm;
    return FormatImage::Aucun;
}

std::string nomstockage(const std::string& chemin)
{
    const std::string nom = cp1252::trim(chemin);
    if (nom.size() < 4)
        return nom;
    return nom.substr(0, nom.size() - 4) + extension4(nom);
}

// A JPEG file is decoded straight into the buffers' form; any other file,
// and a JPEG whose extras only Qt's reader keeps, through the common reader
// (from the bytes already read when whether the file is whole was asked).
QImage lireimageediteur(const std::string& chemin, bool* entiere)
{
    if (entiere)
        *entiere = true;
    const FormatImage forme = formatimage(chemin);
    if (forme == FormatImage::Aucun)
        return {};
    std::string octets;
    if ((forme == FormatImage::Jpeg || entiere) && fichiers::lire(chemin, octets)) {
        if (entiere)
            *entiere = gdi::imageentiere(octets);
        if (forme == FormatImage::Jpeg)
            if (QImage image = gdi::lireJpeg(octets); !image.isNull())
                return image;
        return Vexo::decoderimage(std::move(octets), forme == FormatImage::Cbm);
    }
    return Vexo::lireimage(chemin);
}

int16_t ecrirejpeg(const QImage& image, const std::string& chemin, int32_t qualite, int32_t defaut)
{
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        return JpegAbsent;
    if (image.isNull())
        return JpegEchec;
    const int q = qualite >= 1 ? std::min(qualite, 100) : std::clamp(defaut, 1, 100);
    // Encoded straight from the 24-bit rows, as Qt's writer would write them.
    const bool rvb = image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB888;
    std::string octets;
    if (!gdi::ecrireJpeg(rvb ? image : image.convertToFormat(QImage::Format_RGB888), q, octets))
        octets = encoder(image, "JPEG", q);
    return ecrireoctets(chemin, octets) ? JpegEcrit : JpegEchec;
}

namespace
{

// Written straight from the 24-bit rows when it can be, by Qt's writer
// otherwise.
std::string ecrirepng(const QImage& image)
{
    std::string octets;
    const bool rvb = image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB888;
    if (!gdi::ecrirePng(rvb ? image : image.convertToFormat(QImage::Format_RGB888), octets))
        octets = encoder(image, "PNG");
    return octets;
}

} // namespace

bool ecrirebmp(const QImage& image, const std::string& chemin)
{
    return !image.isNull() && ecrireoctets(chemin, encoder(image, "BMP"));
}

std::string stockerimage(const QImage& image, const std::string& chemin, int32_t qualitejpeg,
                         int16_t* etatjpeg)
{
    const std::string cible = nomstockage(chemin);
    const FormatImage forme = formatimage(cible);
    if (forme == FormatImage::Aucun)
        return "Le nom doit finir par .bmp, .jpg, .png, .gif ou .cbm : l'image n'a pas \xE9t\xE9 "
               "enregistr\xE9"
               "e.";
    bool ecrit = false;
    switch (forme) {
    case FormatImage::Jpeg: {
        const int16_t etat = ecrirejpeg(image, cible, 0, qualitejpeg);
        if (etatjpeg)
            *etatjpeg = etat;
        ecrit = etat == JpegEcrit;
        break;
    }
    case FormatImage::Bmp:
        ecrit = ecrirebmp(image, cible);
        break;
    case FormatImage::Png:
        ecrit = !image.isNull() && ecrireoctets(cible, ecrirepng(image));
        break;
    case FormatImage::Gif:
        ecrit = Vexo::ecriregif(image, cible);
        break;
    case FormatImage::Cbm: {
        std::string paquet;
        ecrit = !image.isNull() && packer::compresserOctets(encoder(image, "BMP"), paquet) &&
                ecrireoctets(cible, paquet);
        break;
    }
    case FormatImage::Aucun:
        break;
    }
    if (ecrit)
        return {};
    return "L'image n'a pu \xEAtre enregistr\xE9"
           "e dans \xAB " +
           cible + " \xBB ; le fichier existant est conserv\xE9.";
}

} // namespace Module1
