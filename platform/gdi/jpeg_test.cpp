// JPEG files read and written directly give what Qt's reader and writer
// give, whole or in bands of rows: the files here are made in the test, in
// the forms a reader meets.
#include "platform/gdi/jpeg.h"

#include "platform/gdi/imagevierge.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>

using namespace gdi;

namespace
{

// One case of the tables below. They fill it by position, so the order of the fields matters; the
// defaults make a small 4:2:0 baseline file at 96 dots per inch.
struct Fichier {
    const char* nom;
    int largeur = 37, hauteur = 23;
    int composantes = 3; // 1 grey, 3 colour, 4 four colours
    // The other components keep a factor of 1, so 2 and 2 give 4:2:0, 2 and 1 give 4:2:2, and 1
    // and 1 give 4:4:4.
    int hy = 2, vy = 2;  // the sampling of the first component
    bool progressif = false;
    int intervalle = 0; // restart interval, in MCU rows
    // The unit as the JFIF header codes it: 0 for an aspect ratio alone, 1 for dots per inch, 2
    // for dots per centimetre.
    int unite = 1, dx = 96, dy = 96;
    int marqueur = 0; // an extra marker, with its data
    std::string donnees{};
    std::size_t coupe = 0; // bytes taken off the end
    bool pourQt = false;   // left to Qt's reader
};

// A picture of gradients and fine detail, so that sampling and smoothing
// show, encoded as the case says.
std::string fabriquer(const Fichier& f)
{
    jpeg_compress_struct c;
    jpeg_error_mgr e;
    // The default handler ends the process on an error, so a case the library refuses stops the
    // whole test run.
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char* tampon = nullptr;
    unsigned long taille = 0;
    jpeg_mem_dest(&c, &tampon, &taille);
    c.image_width = JDIMENSION(f.largeur);
    c.image_height = JDIMENSION(f.hauteur);
    c.input_components = f.composantes;
    c.in_color_space = f.composantes == 1 ? JCS_GRAYSCALE : f.composantes == 3 ? JCS_RGB : JCS_CMYK;
    // Picks the file's colour space and sampling from the input's, so it comes after the input
    // fields and before the ones the case overrides.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 85, TRUE);
    c.comp_info[0].h_samp_factor = f.hy;
    c.comp_info[0].v_samp_factor = f.vy;
    c.density_unit = UINT8(f.unite);
    c.X_density = UINT16(f.dx);
    c.Y_density = UINT16(f.dy);
    c.restart_in_rows = f.intervalle;
    if (f.progressif)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    // An extra marker can only be written here, after the start has put out the file's first
    // headers and before the first row.
    if (f.marqueur)
        jpeg_write_marker(&c, f.marqueur, reinterpret_cast<const JOCTET*>(f.donnees.data()),
                          unsigned(f.donnees.size()));
    std::vector<JSAMPLE> ligne(std::size_t(f.largeur * f.composantes));
    for (int y = 0; y < f.hauteur; ++y) {
        // The last term makes neighbours differ sharply: on row 0 the first component runs 0, 47,
        // 94, 141, then falls to 28. Blurred or wrongly placed chroma therefore changes many
        // pixels.
        for (int x = 0; x < f.largeur; ++x)
            for (int k = 0; k < f.composantes; ++k)
                ligne[std::size_t(x * f.composantes + k)] =
                    JSAMPLE((x * 7 + y * 3 + k * 60 + ((x ^ y) & 3) * 40) & 255);
        JSAMPROW p = ligne.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // The minimum keeps the unsigned subtraction from wrapping when a case cuts more than the file
    // holds.
    std::string octets(reinterpret_cast<const char*>(tampon),
                       taille - std::min<std::size_t>(f.coupe, taille));
    std::free(tampon);
    return octets;
}

// Exif data that turns the picture a quarter: a plain read ignores it.
std::string exif()
{
    const unsigned char d[] = {'E',  'x', 'i', 'f', 0, 0, 'I', 'I', 0x2A, 0, 8, 0, 0, 0, 1, 0, 0x12,
                               0x01, 3,   0,   1,   0, 0, 0,   6,   0,    0, 0, 0, 0, 0, 0, 0, 0};
    // The length is passed because the data contains zero bytes, at which a plain C string would
    // end.
    return std::string(reinterpret_cast<const char*>(d), sizeof d);
}

} // namespace

TEST(Jpeg, ReadsThePixelsAndResolutionQtReads)
{
    // The explicit 14 keeps the embedded zero: eleven letters, the zero and two bytes of
    // numbering.
    const std::string icc = std::string("ICC_PROFILE\0\1\1", 14) + std::string(200, '\x11');
    const Fichier fichiers[] = {
        {"4:2:0"},
        {"4:2:2", 37, 23, 3, 2, 1},
        {"4:4:4", 37, 23, 3, 1, 1},
        {"4:4:0", 36, 22, 3, 1, 2},
        {"one pixel", 1, 1},
        {"wide", 300, 3},
        {"progressive", 64, 40, 3, 2, 2, true},
        {"restarts", 70, 50, 3, 2, 2, false, 1},
        {"grey", 33, 21, 1, 1, 1},
        {"dots per centimetre", 37, 23, 3, 2, 2, false, 0, 2, 118, 40},
        {"dots per inch", 37, 23, 3, 2, 2, false, 0, 1, 300, 72},
        {"aspect only", 37, 23, 3, 2, 2, false, 0, 0, 2, 1},
        {"exif", 37, 23, 3, 2, 2, false, 0, 1, 96, 96, JPEG_APP0 + 1, exif()},
        {"cut short", 80, 60, 3, 2, 2, false, 0, 1, 96, 96, 0, {}, 600},
        {"progressive, cut short", 80, 60, 3, 2, 2, true, 0, 1, 96, 96, 0, {}, 900},
        {"comment", 37, 23, 3, 2, 2, false, 0, 1, 96, 96, JPEG_COM, "Une image", 0, true},
        {"colour profile", 37, 23, 3, 2, 2, false, 0, 1, 96, 96, JPEG_APP0 + 2, icc, 0, true},
        {"four colours", 20, 10, 4, 1, 1, false, 0, 1, 96, 96, 0, {}, 0, true},
        // Tall enough for bands of rows decoded at once.
        {"tall 4:2:0", 45, 150},
        {"tall 4:2:2", 45, 150, 3, 2, 1},
        {"tall 4:4:4", 45, 150, 3, 1, 1},
        {"tall 4:4:0", 44, 150, 3, 1, 2},
        {"tall grey", 45, 150, 1, 1, 1},
        {"tall, restarts", 45, 150, 3, 2, 2, false, 3},
        {"tall, progressive", 45, 150, 3, 2, 2, true},
        {"tall, cut short", 45, 150, 3, 2, 2, false, 0, 1, 96, 96, 0, {}, 1200},
    };
    for (const Fichier& f : fichiers) {
        const std::string octets = fabriquer(f);
        QImage qt;
        // Qt's own reading is the reference. It must succeed even for the cases left to Qt, which
        // shows that a null picture from lireJpeg there is a refusal and not a damaged fixture.
        ASSERT_TRUE(qt.loadFromData(reinterpret_cast<const uchar*>(octets.data()), int(octets.size())))
            << f.nom;
        // Explicit counts force bands that the automatic choice would not make at these sizes.
        // With 3, the 150-row files start bands at rows 0, 80 and 128; with 2, a 23-row file
        // splits at row 16. Progressive files go through in one piece whatever the count.
        for (const int bandes : {1, 2, 3, 6}) {
            const QImage lue = lireJpeg(octets, bandes);
            if (f.pourQt) {
                EXPECT_TRUE(lue.isNull()) << f.nom;
                continue;
            }
            ASSERT_FALSE(lue.isNull()) << f.nom << " in " << bandes;
            EXPECT_EQ(lue.format(), QImage::Format_BGR888) << f.nom;
            // Qt may read into another format, and equality needs the same one. It also ignores
            // the resolution, which is why that is compared separately below.
            EXPECT_EQ(lue, qt.convertToFormat(QImage::Format_BGR888)) << f.nom << " in " << bandes;
            EXPECT_EQ(lue.dotsPerMeterX(), qt.dotsPerMeterX()) << f.nom;
            EXPECT_EQ(lue.dotsPerMeterY(), qt.dotsPerMeterY()) << f.nom;
        }
    }
    // The two signature bytes alone fall to the length test; the last string passes the signature
    // test and has to fail while its headers are read.
    for (const char* pas : {"", "GIF89a", "\xFF\xD8", "\xFF\xD8\xFF\xE0 broken"})
        EXPECT_TRUE(lireJpeg(pas).isNull()) << pas;
}

TEST(Jpeg, WritesTheBytesQtWrites)
{
    // Neither side is a multiple of 16, so the last blocks in both directions are partly filled
    // and their padding has to match Qt's too.
    QImage image(203, 117, QImage::Format_BGR888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 5) & 255, (y * 9 + x) & 255, ((x ^ y) * 3) & 255));
    // The reference file, written by Qt at the same quality from the same picture.
    const auto qt = [](const QImage& i, int qualite) {
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        QImageWriter ecrivain(&tampon, "JPEG");
        ecrivain.setQuality(qualite);
        EXPECT_TRUE(ecrivain.write(i));
        return octets.toStdString();
    };
    // The resolutions fall on both sides of the choice between inches and centimetres: 3780 is
    // close to 96 per inch, while 1000 by 4000 is exactly 10 by 40 per centimetre.
    const struct {
        QImage::Format forme;
        int qualite, dpmx, dpmy;
    } cas[] = {{QImage::Format_BGR888, 80, 3780, 3780}, {QImage::Format_RGB888, 80, 3780, 3780},
               {QImage::Format_BGR888, 1, 3780, 3780},  {QImage::Format_BGR888, 100, 3780, 3780},
               {QImage::Format_BGR888, 55, 2835, 2835}, {QImage::Format_BGR888, 90, 11811, 3780},
               {QImage::Format_BGR888, 75, 5000, 5000}, {QImage::Format_BGR888, 75, 1000, 4000},
               {QImage::Format_BGR888, 75, 3779, 3779}, {QImage::Format_BGR888, 75, 39370, 39370},
               {QImage::Format_BGR888, 75, 1, 1}};
    for (const auto& c : cas) {
        QImage i = image.convertToFormat(c.forme);
        i.setDotsPerMeterX(c.dpmx);
        i.setDotsPerMeterY(c.dpmy);
        std::string ecrit;
        ASSERT_TRUE(ecrireJpeg(i, c.qualite, ecrit)) << c.qualite << " " << c.dpmx;
        // Writes over the first result, so the comparison takes the bytes of the forced single
        // pass. The first call would also choose one pass here, as 203 by 117 pixels are far fewer
        // than one band is worth.
        ASSERT_TRUE(ecrireJpeg(i, c.qualite, ecrit, 1)) << c.qualite << " " << c.dpmx;
        EXPECT_EQ(ecrit, qt(i, c.qualite))
            << c.forme << " quality " << c.qualite << " at " << c.dpmx << "x" << c.dpmy;
    }
    // What Qt writes as markers is left to Qt, and so are other forms.
    QImage texte = image;
    texte.setText("Description", "Une image");
    QImage profil = image;
    profil.setColorSpace(QColorSpace::SRgb);
    std::string ecrit;
    // One picture for each reason to refuse: a text, a colour profile, a 32-bit format and a null
    // picture.
    for (const QImage& i : {texte, profil, image.convertToFormat(QImage::Format_RGB32), QImage()})
        EXPECT_FALSE(ecrireJpeg(i, 80, ecrit));
}

// A picture written in bands at once decodes, in Qt's reader as in ours, to
// the pixels of Qt's own file, whatever the bands' number and the height
// left to the last one; only a few bytes are added.
TEST(Jpeg, BandsDecodeToThePixelsOfOneFile)
{
    // Heights that split differently: 117 rows in 3 bands give 48, 48 and 21, while 64 rows asked
    // in 16 bands give only 4, since a band has at least 16 rows.
    for (const QSize taille : {QSize(203, 117), QSize(40, 64), QSize(17, 250)}) {
        QImage image(taille, QImage::Format_BGR888);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 5) & 255, (y * 9 + x) & 255, ((x ^ y) * 3) & 255));
        std::string seul;
        ASSERT_TRUE(ecrireJpeg(image, 80, seul, 1));
        QImage attendue;
        ASSERT_TRUE(attendue.loadFromData(reinterpret_cast<const uchar*>(seul.data()), int(seul.size())));
        // At 16, the 250-row picture really gets 16 bands, the last of 10 rows. Its 15 restart
        // markers go past the eight numbers there are, so the wrap back to the first is tested as
        // well.
        for (const int bandes : {2, 3, 4, 7, 16}) {
            std::string ecrit;
            ASSERT_TRUE(ecrireJpeg(image, 80, ecrit, bandes)) << bandes;
            QImage qt;
            ASSERT_TRUE(qt.loadFromData(reinterpret_cast<const uchar*>(ecrit.data()), int(ecrit.size())))
                << taille.width() << "x" << taille.height() << " in " << bandes;
            EXPECT_EQ(qt, attendue) << taille.width() << "x" << taille.height() << " in " << bandes;
            EXPECT_EQ(lireJpeg(ecrit), attendue.convertToFormat(QImage::Format_BGR888)) << bandes;
            // With 16 bands, the interval segment takes 6 bytes and the 15 markers 30; the rest of
            // the margin is for padding and for predictions that start afresh.
            EXPECT_LT(ecrit.size(), seul.size() + 64) << bandes;
        }
    }
}

// Decoded into the memory of a freed picture full of other bytes, whole,
// cut short or in bands, a file reads as Qt reads it, its row ends 0.
TEST(Jpeg, AFileReadIntoAFreedPicturesMemoryHoldsNoneOfItsBytes)
{
    // At 701 pixels a row fills 2,103 bytes, one short of a multiple of four, so each row ends
    // with a padding byte to check.
    const Fichier fichiers[] = {
        {"whole", 701, 500},
        {"cut short", 701, 500, 3, 2, 2, false, 0, 1, 96, 96, 0, {}, 40000},
        {"restarts, cut short", 701, 500, 3, 2, 2, false, 2, 1, 96, 96, 0, {}, 40000},
        {"progressive, cut short", 701, 500, 3, 2, 2, true, 0, 1, 96, 96, 0, {}, 40000},
        {"grey", 701, 500, 1, 1, 1},
    };
    const GarderMemoireImages garde;
    for (const Fichier& f : fichiers) {
        const std::string octets = fabriquer(f);
        QImage qt;
        ASSERT_TRUE(qt.loadFromData(reinterpret_cast<const uchar*>(octets.data()), int(octets.size())))
            << f.nom;
        for (const int bandes : {1, 3}) {
            // Same size and format as lireJpeg will ask for, so that the freed block fits its
            // request.
            QImage avant = imageAEcrire(f.largeur, f.hauteur, QImage::Format_BGR888);
            ASSERT_FALSE(avant.isNull());
            // Covers the row padding too, since the size in bytes counts whole rows.
            std::memset(avant.bits(), 0xA5, std::size_t(avant.sizeInBytes()));
            const uchar* adresse = avant.constBits();
            // Releases the pixels before the read; `adresse` is only compared from here on, never
            // read through.
            avant = QImage();
            const QImage lue = lireJpeg(octets, bandes);
            ASSERT_FALSE(lue.isNull()) << f.nom;
            // Proves that the read got the very block filled above. Without this, the checks below
            // could pass on fresh memory and show nothing.
            EXPECT_EQ(lue.constBits(), adresse) << f.nom;
            EXPECT_EQ(lue, qt.convertToFormat(QImage::Format_BGR888)) << f.nom << " in " << bandes;
            // Picture equality does not look at padding, so the byte after the last pixel is
            // checked by itself.
            for (int y = 0; y < lue.height(); ++y)
                ASSERT_EQ(lue.constScanLine(y)[3 * f.largeur], 0) << f.nom << " row " << y;
        }
    }
}
