// Picture file routines: the conversions between BMP, JPEG, PNG, GIF and
// .cbm (a BMP file packed whole).
#include "script/instructions/images_fichiers.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include <cstring>
#include <vector>

#include "common/ceder.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/gdi/metafichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/gif_charge.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

// The lower-cased last four characters of a path.
std::string extension4(const std::string& chemin)
{
    // The dot counts among the four: "a.cbm" gives ".cbm", but "a.jpeg" gives "jpeg". Shorter
    // paths are caught first, as size() - 4 would wrap around and make substr throw.
    return chemin.size() < 4 ? std::string() : cp1252::lower(chemin.substr(chemin.size() - 4));
}

// giflib writes through this callback into a byte buffer, so that the file
// itself is then written with safe replacement.
int ecrireoctets(GifFileType* gif, const GifByteType* octets, int n)
{
    // UserData is the first argument given to EGifOpen, here the string octets of ecriregif(),
    // which must therefore live until EGifCloseFile has returned.
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(octets), static_cast<std::size_t>(n));
    // giflib compares this count with what it asked to write; any other value counts as a write
    // error.
    return n;
}

} // namespace

QImage lireimage(const std::string& chemin)
{
    std::string contenu;
    if (!fichiers::lire(chemin, contenu))
        return {};
    // Only the .cbm ending matters here; the other formats are recognised from their bytes, so a
    // PNG named .bmp still loads.
    return decoderimage(std::move(contenu), extension4(chemin) == ".cbm");
}

QImage decoderimage(std::string contenu, bool cbm)
{
    if (cbm) {
        std::string bmp;
        if (!packer::decompresserOctets(contenu, bmp))
            return {};
        // From here on contenu holds a plain BMP, and both kinds of source share the decoding
        // below.
        contenu.swap(bmp);
    }
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(contenu.data()), static_cast<int>(contenu.size()));
    // Bytes that Qt cannot decode are tried as a metafile; for a .cbm these are the unpacked
    // bytes.
    if (image.isNull())
        return gdi::lireMetafichier(QByteArray::fromStdString(contenu));
    return image;
}

bool ecriregif(const QImage& source, const std::string& cible)
{
    if (source.isNull())
        return false;
    // Qt chooses the palette: the picture's own colours when it has 256 at
    // most, else a colour cube, without dithering noise.
    QImage image = source.convertToFormat(QImage::Format_RGB32)
                       .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const int l = image.width(), h = image.height();
    // Always 256 entries, since giflib wants a power of two for the size of a colour map. Entries
    // beyond the picture's own table stay black, and no pixel refers to them.
    std::vector<GifColorType> palette(256);
    const QList<QRgb> table = image.colorTable();
    for (int i = 0; i < table.size() && i < 256; ++i)
        palette[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(table[i])),
                                                static_cast<GifByteType>(qGreen(table[i])),
                                                static_cast<GifByteType>(qBlue(table[i]))};
    // The rows are copied close together because QImage pads each one to a multiple of 4 bytes: a
    // row 5 pixels wide takes 8 bytes there and 5 here. EGifPutLine also wants a writable pointer,
    // which constScanLine does not give.
    std::vector<GifByteType> sortie(static_cast<std::size_t>(l) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(sortie.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(l),
                    image.constScanLine(y), static_cast<std::size_t>(l));
    std::string octets;
    int erreur = 0;
    GifFileType* gif = libgif::EGifOpen(&octets, ecrireoctets, &erreur);
    if (!gif)
        return false;
    ColorMapObject* carte = libgif::GifMakeMapObject(256, palette.data());
    // giflib expects this order: screen, image, then h rows of l pixels. The image passes no map
    // of its own and so uses the screen's. A null carte skips all these calls, yet the file is
    // still closed below.
    bool ok = carte && libgif::EGifPutScreenDesc(gif, l, h, 8, 0, carte) == GIF_OK &&
              libgif::EGifPutImageDesc(gif, 0, 0, l, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = libgif::EGifPutLine(
                 gif, sortie.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(l), l) == GIF_OK;
    // giflib made its own copy of the map for the screen, so this one is still ours to free,
    // whether the calls succeeded or not.
    if (carte)
        libgif::GifFreeMapObject(carte);
    // Closing is needed after a failure too, as it releases gif. It also writes the end of the GIF
    // data, so an error here spoils the result, and it must come before octets is saved.
    if (libgif::EGifCloseFile(gif, &erreur) != GIF_OK)
        ok = false;
    // The target is touched only once the whole GIF has been encoded in memory; a failure before
    // that leaves an existing file as it was.
    return ok && fichiers::ecrire(cible, octets);
}

bool sauveimage(const QImage& image, const std::string& cible, int16_t format, int16_t qualite)
{
    if (image.isNull())
        return false;
    if (format == 4)
        return ecriregif(image, cible);
    const char* nom = format == 1 ? "BMP" : format == 2 ? "JPEG" : format == 3 ? "PNG" : nullptr;
    if (!nom)
        return false;
    QByteArray octets;
    {
        // The inner block ends the writer and the buffer before octets is read. Encoding in memory
        // first means that a failed encoding never reaches the target.
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        QImageWriter ecrivain(&tampon, nom);
        // The quality is handed over for JPEG alone; the 75 that other callers pass for PNG, GIF
        // or BMP has no effect.
        if (format == 2)
            ecrivain.setQuality(qualite >= 0 && qualite <= 100 ? qualite : 75);
        // JPEG and BMP carry no transparency: it is laid on white.
        QImage sortie = image;
        // GIF has already returned above, so this concerns formats 1 and 2. The painter lives only
        // in this block and so has finished with sortie before the writer reads it.
        if (format != 3 && image.hasAlphaChannel()) {
            sortie = QImage(image.size(), QImage::Format_RGB32);
            sortie.fill(Qt::white);
            QPainter p(&sortie);
            p.drawImage(0, 0, image);
        }
        if (!ecrivain.write(sortie))
            return false;
    }
    return fichiers::ecrire(cible,
                            std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
}

bool sauveimagefichier(const std::string& source, const std::string& cible, int16_t format, int16_t qualite)
{
    // An unreadable source arrives as a null image, which sauveimage() refuses before it looks at
    // the format.
    return sauveimage(lireimage(source), cible, format, qualite);
}

} // namespace Vexo

namespace Vexo2
{

namespace
{

void effacer(const std::string& f)
{
    if (fichiers::existe(f))
        fichiers::supprimerFichier(f);
}

// Unpacks a .cbm into the BMP work file, then saves that in the format.
void depuiscbm(const std::string& source, const std::string& cible, int16_t format, int16_t qualite)
{
    std::string bmp = fichierbmptravail();
    // The work file is removed first so that the test below tells whether this unpacking produced
    // one; a BMP left by an earlier conversion would otherwise be saved as if it were this
    // picture.
    effacer(bmp);
    packer::decompresser(source, bmp);
    Module1::cederboucle();
    if (fichiers::estFichier(bmp))
        Vexo::sauveimagefichier(bmp, cible, format, qualite);
}

} // namespace

void convertirjpeg(const std::string& source, const std::string& cible, int16_t qualite)
{
    // The result is dropped here and in the other conversions: a caller learns of a failure only
    // by looking at the target.
    Vexo::sauveimagefichier(source, cible, 2, qualite);
}
void convertirpng(const std::string& source, const std::string& cible)
{
    Vexo::sauveimagefichier(source, cible, 3, 75);
}
void convertirgif(const std::string& source, const std::string& cible)
{
    Vexo::sauveimagefichier(source, cible, 4, 75);
}
void convertircbmjpeg(const std::string& source, const std::string& cible, int16_t qualite)
{
    // Unlike convertirjpeg(), this unpacks the source whatever its name ends in.
    depuiscbm(source, cible, 2, qualite);
}
void convertircbmpng(const std::string& source, const std::string& cible)
{
    depuiscbm(source, cible, 3, 75);
}
void convertircbmgif(const std::string& source, const std::string& cible)
{
    depuiscbm(source, cible, 4, 75);
}

void compresserimage(const std::string& source, const std::string& cible)
{
    std::string bmp = fichierbmptravail();
    effacer(bmp);
    // The source may be any picture lireimage() reads, a .cbm included. It is written again as BMP
    // because that is what a .cbm holds, so transparency is lost to white.
    Vexo::sauveimagefichier(source, bmp, 1, 75);
    if (fichiers::estFichier(bmp))
        packer::compresser(bmp, cible);
    Module1::cederboucle();
}
void compresserimage2(const std::string& source, const std::string& cible)
{
    compresserimage(source, cible);
}

void compresserfichier(const std::string& source, const std::string& cible)
{
    // Packs the bytes as they stand, with no decoding: the result is a .cbm picture only if the
    // source was already a BMP.
    packer::compresser(source, cible);
    Module1::cederboucle();
}

} // namespace Vexo2
