#include "tools/imageeditor/fichiersimage.h"

#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/gdi/imageentiere.h"
#include "platform/gdi/imagevierge.h"
#include "platform/gdi/jpeg.h"
#include "platform/gdi/png.h"
#include "platform/text/cp1252.h"
#include "script/instructions/images_fichiers.h"
#include "tools/imageeditor/lecturegif.h"
#include "tools/imageeditor/lecturepng.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <cstring>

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

// The BMP file's little-endian fields.
void poser16(std::string& s, std::size_t o, uint16_t v)
{
    qToLittleEndian<quint16>(v, s.data() + o);
}

void poser32(std::string& s, std::size_t o, uint32_t v)
{
    qToLittleEndian<quint32>(v, s.data() + o);
}

uint32_t lire32(std::string_view s, std::size_t o)
{
    return qFromLittleEndian<quint32>(s.data() + o);
}

uint16_t lire16(std::string_view s, std::size_t o)
{
    return qFromLittleEndian<quint16>(s.data() + o);
}

// The 24-bit BMP file Qt's writer makes of a picture in the buffers' form
// (the same header, rows bottom-up padded to four bytes with zeros), its
// rows copied as they are: the buffer's bytes are already blue, green,
// red. Empty for any other form of picture.
std::string bmpdirect(const QImage& image)
{
    if (image.format() != QImage::Format_BGR888 || image.isNull())
        return {};
    const std::size_t l = std::size_t(image.width()), h = std::size_t(image.height());
    const std::size_t ligne = (l * 3 + 3) / 4 * 4, donnees = ligne * h;
    if (54 + donnees > 0xffffffffu)
        return {};
    std::string s(54, '\0');
    s[0] = 'B';
    s[1] = 'M';
    poser32(s, 2, uint32_t(54 + donnees));
    poser32(s, 10, 54);
    poser32(s, 14, 40);
    poser32(s, 18, uint32_t(l));
    poser32(s, 22, uint32_t(h));
    poser16(s, 26, 1);
    poser16(s, 28, 24);
    poser32(s, 34, uint32_t(donnees));
    poser32(s, 38, uint32_t(image.dotsPerMeterX()));
    poser32(s, 42, uint32_t(image.dotsPerMeterY()));
    s.reserve(54 + donnees);
    static const char zeros[4] = {};
    for (std::size_t y = h; y-- > 0;) {
        s.append(reinterpret_cast<const char*>(image.constScanLine(int(y))), l * 3);
        s.append(zeros, ligne - l * 3);
    }
    return s;
}

// A plain 24-bit BMP file (a header of 40, 108 or 124 bytes with no colour
// profile, no compression, no colour table, the pixels right after the
// header, every row there) straight into the buffers' form, as Qt's reader
// would read it; a null picture for any other file, which Qt's reader
// then reads.
QImage lirebmpdirect(std::string_view o)
{
    if (o.size() < 54 || o[0] != 'B' || o[1] != 'M')
        return {};
    const uint32_t entete = lire32(o, 14), debut = 14 + entete;
    if ((entete != 40 && entete != 108 && entete != 124) || o.size() < debut || lire32(o, 10) != debut ||
        lire16(o, 26) != 1 || lire16(o, 28) != 24 || lire32(o, 30) != 0 || lire32(o, 46) != 0 ||
        (entete == 124 && (lire32(o, 14 + 112) != 0 || lire32(o, 14 + 116) != 0)))
        return {};
    const int32_t l = int32_t(lire32(o, 18)), hauteur = int32_t(lire32(o, 22));
    if (l <= 0 || hauteur == 0 || hauteur == INT32_MIN)
        return {};
    const std::size_t h = std::size_t(hauteur < 0 ? -int64_t(hauteur) : hauteur);
    const std::size_t ligne = (std::size_t(l) * 3 + 3) / 4 * 4, donnees = ligne * h;
    const uint32_t taille = lire32(o, 34);
    // Qt's reader refuses pictures over its allocation limit: those go to it.
    const uint64_t limite = uint64_t(std::max(0, QImageReader::allocationLimit())) * 1024 * 1024;
    if ((taille != 0 && taille != donnees) || o.size() - debut < donnees ||
        (limite != 0 && uint64_t(l) * 4 * h >= limite))
        return {};
    // Every row is written whole: the memory of a picture freed may serve.
    QImage image = gdi::imageAEcrire(l, int(h), QImage::Format_BGR888);
    if (image.isNull())
        return {};
    image.setDotsPerMeterX(int32_t(lire32(o, 38)));
    image.setDotsPerMeterY(int32_t(lire32(o, 42)));
    for (std::size_t y = 0; y < h; ++y)
        std::memcpy(image.scanLine(int(hauteur < 0 ? y : h - 1 - y)), o.data() + debut + y * ligne,
                    std::size_t(l) * 3);
    return image;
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

// A JPEG file, a plain 24-bit BMP file, a GIF file and a plain PNG file
// are decoded straight into the buffers' form; any other file, and a JPEG whose extras only Qt's reader
// keeps, through the common reader (from the bytes already read when
// whether the file is whole was asked).
QImage lireimageediteur(const std::string& chemin, bool* entiere)
{
    if (entiere)
        *entiere = true;
    const FormatImage forme = formatimage(chemin);
    if (forme == FormatImage::Aucun)
        return {};
    std::string octets;
    if ((forme == FormatImage::Jpeg || forme == FormatImage::Bmp || forme == FormatImage::Gif ||
         forme == FormatImage::Png || entiere) &&
        fichiers::lire(chemin, octets)) {
        if (entiere)
            *entiere = gdi::imageentiere(octets);
        if (forme == FormatImage::Jpeg)
            if (QImage image = gdi::lireJpeg(octets); !image.isNull())
                return image;
        if (forme == FormatImage::Bmp)
            if (QImage image = lirebmpdirect(octets); !image.isNull())
                return image;
        if (forme == FormatImage::Gif)
            if (QImage image = liregifdirect(octets); !image.isNull())
                return image;
        if (forme == FormatImage::Png)
            if (QImage image = lirepngdirect(octets); !image.isNull())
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
    if (image.isNull())
        return false;
    std::string octets = bmpdirect(image);
    if (octets.empty())
        octets = encoder(image, "BMP");
    return ecrireoctets(chemin, octets);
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
