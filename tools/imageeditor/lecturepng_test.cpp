/*
 * Checks the direct PNG reader against Qt's own reading of the same bytes. Pictures made in memory
 * become PNG bytes, through Qt's writer, the editor's writer or ImageMagick, and some are then
 * edited chunk by chunk. The bytes go to lirepngdirect; a null result means the file is left to
 * Qt, and any other result must match Qt's in pixels and metadata. The random generators have
 * fixed seeds, so a failing round comes back on the next run.
 */
#include "tools/imageeditor/lecturepng.h"

#include "platform/fs/chemins.h"
#include "platform/gdi/png.h"
#include "script/instructions/images_fichiers.h"
#include "tools/imageeditor/fichiersimage.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zlib.h>

#include <optional>
#include <string>
#include <vector>

using namespace Module1;

// Its own namespace: the tests are built together.
namespace essaipng
{

// Qt's reading of the bytes made 24-bit, as the editor's buffer takes it.
QImage parqt(const std::string& octets)
{
    // A null image is passed on as it is, and memeque fails on it: a file that the direct reader
    // takes must be one that Qt reads too.
    const QImage i = Vexo::decoderimage(octets, false);
    return i.isNull() ? i : i.convertToFormat(QImage::Format_BGR888);
}

// The direct reading is Qt's: pixel bytes, resolution, offset, colour
// space and texts.
void memeque(const QImage& directe, const QImage& qt, const std::string& quoi)
{
    // An ASSERT leaves only this function, not the test that called it, so the caller goes on with
    // its next file. The format and size are settled first because the row comparison below relies
    // on both.
    ASSERT_FALSE(qt.isNull()) << quoi;
    ASSERT_EQ(directe.format(), QImage::Format_BGR888) << quoi;
    ASSERT_EQ(directe.size(), qt.size()) << quoi;
    EXPECT_EQ(directe.dotsPerMeterX(), qt.dotsPerMeterX()) << quoi;
    EXPECT_EQ(directe.dotsPerMeterY(), qt.dotsPerMeterY()) << quoi;
    EXPECT_EQ(directe.offset(), qt.offset()) << quoi;
    EXPECT_EQ(directe.colorSpace(), qt.colorSpace()) << quoi;
    EXPECT_EQ(directe.textKeys(), qt.textKeys()) << quoi;
    // The key lists were compared just above, so going through Qt's keys covers the direct image's
    // texts as well.
    for (const QString& cle : qt.textKeys())
        EXPECT_EQ(directe.text(cle), qt.text(cle)) << quoi;
    // Only the pixels' bytes are compared. QImage pads its rows to a multiple of four bytes, and
    // the padding may hold anything: 13 pixels take 39 bytes in a row of 40.
    for (int y = 0; y < qt.height(); ++y)
        ASSERT_EQ(std::memcmp(directe.constScanLine(y), qt.constScanLine(y), std::size_t(qt.width()) * 3), 0)
            << quoi << ", row " << y;
}

// Smooth parts and noise, so that the writers choose every filter.
QImage source(int l, int h, QImage::Format forme = QImage::Format_RGB888)
{
    // The seed is fixed, so two calls with the same size and format give the same picture.
    // FilesCutOrDamagedAreLeftToQt needs this when it builds the rows of its file a second time.
    QRandomGenerator alea(11);
    QImage i(l, h, forme);
    // The picture is cut into cells 7 pixels wide and 3 high, of three kinds in turn. On row 0, x
    // from 0 to 6 gives a gradient, 7 to 13 noise and 14 to 20 the third kind. qRgb keeps the low
    // 8 bits of each value, so a red of x * 3 wraps: x = 100 gives 300, stored as 44.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x)
            i.setPixel(x, y,
                       (x / 7 + y / 3) % 3 == 0 ? qRgb(x * 3, y * 5, (x + y) * 2)
                       : (x / 7 + y / 3) % 3 == 1
                           ? qRgb(int(alea.bounded(256)), int(alea.bounded(256)), int(alea.bounded(256)))
                           : qRgb(200, (x * y) % 256, 40));
    return i;
}

// The image as a PNG file in memory, by Qt's writer. A negative `compression` leaves the writer's
// default.
std::string parqtwriter(const QImage& image, int compression = -1)
{
    QByteArray a;
    QBuffer b(&a);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, "PNG");
    if (compression >= 0)
        w.setCompression(compression);
    EXPECT_TRUE(w.write(image));
    return std::string(a.constData(), std::size_t(a.size()));
}

// One file of the table: `nom` is shown when a check fails, and `prise` says whether the direct
// reader must take the file (true) or give a null image (false).
struct Cas {
    const char* nom;
    std::string octets;
    bool prise;
};

// A chunk's bytes: its length, type, data and checksum (`somme`, or the
// right one when none is given).
std::string morceau(const char* type, const std::string& donnees, std::optional<uint32_t> somme = {})
{
    std::string m;
    // PNG numbers are big-endian, so the high byte goes first: 13 is written 0, 0, 0, 13.
    const auto poser = [&](uint32_t v) {
        for (int k = 3; k >= 0; --k)
            m += char(v >> (k * 8));
    };
    poser(uint32_t(donnees.size()));
    // The checksum covers the type and the data but not the length, hence this joined string.
    const std::string corps = std::string(type) + donnees;
    m += corps;
    poser(somme ? *somme
                : uint32_t(crc32(0, reinterpret_cast<const Bytef*>(corps.data()), uInt(corps.size()))));
    return m;
}

// The chunk of that type rewritten by `changer` (its checksum made anew
// unless `garder`).
std::string changermorceau(std::string s, const char* type, auto&& changer, bool garder = false)
{
    // The type stands 4 bytes after the chunk's start, behind the length. The type must be
    // present: find would otherwise give npos and the position would mean nothing. The first match
    // is the one taken.
    const std::size_t p = s.find(type) - 4;
    const auto lire = [&](std::size_t o) {
        return uint32_t(uint8_t(s[o])) << 24 | uint32_t(uint8_t(s[o + 1])) << 16 |
               uint32_t(uint8_t(s[o + 2])) << 8 | uint8_t(s[o + 3]);
    };
    // From p, a chunk is 4 bytes of length, 4 of type, l of data and 4 of checksum, so it ends at
    // p + 12 + l. For the IHDR chunk, p is 8 and l is 13: data at 16, checksum at 29, next chunk
    // at 33. `changer` may alter the data's size, since morceau writes the length anew.
    const uint32_t l = lire(p);
    std::string donnees = s.substr(p + 8, l);
    const uint32_t ancienne = lire(p + 8 + l);
    changer(donnees);
    const std::string m = morceau(type, donnees, garder ? std::optional<uint32_t>(ancienne) : std::nullopt);
    return s.substr(0, p) + m + s.substr(p + 12 + l);
}

// A chunk put before the first IDAT.
std::string inserer(const std::string& s, const char* type, const std::string& donnees)
{
    // The place matters for chunks such as gAMA and tRNS, which the PNG format wants ahead of the
    // image data.
    const std::size_t p = s.find("IDAT") - 4;
    return s.substr(0, p) + morceau(type, donnees) + s.substr(p);
}

TEST(LecturePng, FilesReadAsQtReadsThem)
{
    const QImage petite = source(61, 37);
    QImage avectexte = petite;
    avectexte.setText("Title", "Essai");
    avectexte.setText("Author", "Tarvo");
    avectexte.setDotsPerMeterX(2000);
    avectexte.setDotsPerMeterY(3000);
    avectexte.setOffset(QPoint(5, 9));
    QImage srgb = petite;
    srgb.setColorSpace(QColorSpace::SRgb);
    QImage profil = petite;
    profil.setColorSpace(QColorSpace::AdobeRgb);
    // Filled before the table is built, because the table copies it.
    std::string direct;
    ASSERT_TRUE(gdi::ecrirePng(source(203, 71).convertToFormat(QImage::Format_BGR888), direct, 3));
    const std::string simple = parqtwriter(petite);
    // Data holding zero bytes is given with its length, as a plain literal would end at the first
    // zero. In the IHDR edits, byte 12 is the interlace method and byte 3 the low byte of the
    // width: 61 becomes 60 while the old checksum stays, so the checksum no longer matches.
    const std::vector<Cas> cas = {
        {"Qt's writer", simple, true},
        {"Qt's writer, not compressed", parqtwriter(petite, 0), true},
        {"Qt's writer, one pixel", parqtwriter(source(1, 1)), true},
        {"Qt's writer, one column", parqtwriter(source(1, 300)), true},
        {"texts, resolution and offset", parqtwriter(avectexte), true},
        {"sRGB colour space", parqtwriter(srgb), true},
        {"colour profile", parqtwriter(profil), true},
        {"the editor's writer, in bands", direct, true},
        {"gamma and primaries", inserer(simple, "gAMA", std::string("\0\0\xb1\x8f", 4)), true},
        {"compressed text",
         inserer(simple, "zTXt", std::string("Comment\0\0x\x9c\x4b\x04\0\0\x62\0\x62", 18)), true},
        {"with alpha", parqtwriter(source(20, 10, QImage::Format_ARGB32)), false},
        {"grey", parqtwriter(source(20, 10).convertToFormat(QImage::Format_Grayscale8)), false},
        {"palette", parqtwriter(source(20, 10).convertToFormat(QImage::Format_Indexed8)), false},
        {"16 bits", parqtwriter(source(20, 10, QImage::Format_RGBX64)), false},
        {"interlaced", changermorceau(simple, "IHDR", [](std::string& d) { d[12] = 1; }), false},
        {"a chunk's checksum wrong",
         changermorceau(
             simple, "IHDR", [](std::string& d) { d[3] = char(d[3] ^ 1); }, true),
         false},
        {"an IDAT chunk's checksum wrong",
         [&] {
             std::string s = simple;
             // Only the two low bytes of the chunk's length are read, which is enough for a chunk
             // under 65536 bytes. The byte at p + 8 + l is the first of the checksum, so the
             // compressed data itself is untouched.
             const std::size_t p = s.find("IDAT") - 4;
             const std::size_t l = std::size_t(uint8_t(s[p + 2])) << 8 | uint8_t(s[p + 3]);
             s[p + 8 + l] = char(s[p + 8 + l] ^ 1);
             return s;
         }(),
         false},
        {"an unknown filter",
         changermorceau(simple, "IDAT",
                        [](std::string& d) {
                            // A row of filter 5, stored.
                            std::string brut(1 + 61 * 3 * 37 + 37, '\0');
                            brut[0] = 5;
                            uLongf t = compressBound(uLong(brut.size()));
                            std::string z(t, '\0');
                            compress(reinterpret_cast<Bytef*>(z.data()), &t,
                                     reinterpret_cast<const Bytef*>(brut.data()), uLong(brut.size()));
                            d = z.substr(0, t);
                        }),
         false},
        {"a transparent colour", inserer(simple, "tRNS", std::string("\0\1\0\2\0\3", 6)), false},
        {"an unknown chunk", inserer(simple, "prVt", "abc"), false},
    };
    for (const Cas& c : cas) {
        const QImage directe = lirepngdirect(c.octets);
        // Both directions are checked: a file that should be taken but is refused fails as much as
        // the reverse. Only taken files are compared with Qt's reading.
        EXPECT_EQ(!directe.isNull(), c.prise) << c.nom;
        if (!directe.isNull())
            memeque(directe, parqt(c.octets), c.nom);
    }
}

// Every length of a file, and its compressed stream short of a row, one
// byte too long, or its checksum wrong: taken only whole, as Qt reads it.
TEST(LecturePng, FilesCutOrDamagedAreLeftToQt)
{
    const std::string entier = parqtwriter(source(13, 9));
    // Runs from the empty file to the file short of its last byte, so even a cut inside the
    // closing chunk must be refused.
    for (std::size_t l = 0; l < entier.size(); ++l)
        EXPECT_TRUE(lirepngdirect(entier.substr(0, l)).isNull()) << "cut at " << l;
    ASSERT_FALSE(lirepngdirect(entier).isNull());
    // Rebuilds the image data from `lignes` rows of the same picture, followed by the bytes of
    // `apres`. The chunk's checksum is made anew each time, so only the content of the compressed
    // stream can be at fault.
    const auto reecrit = [&](int lignes, const std::string& apres, bool somme) {
        return changermorceau(entier, "IDAT", [&](std::string& d) {
            const QImage i = source(13, 9);
            std::string brut;
            for (int y = 0; y < lignes; ++y) {
                // Each row opens with its filter byte, 0 for none, so the pixels follow unchanged.
                // A row is 1 + 39 bytes, and the 9 rows make 360.
                brut += '\0';
                const QImage r = i.convertToFormat(QImage::Format_RGB888);
                brut.append(reinterpret_cast<const char*>(r.constScanLine(std::min(y, 8))), 13 * 3);
            }
            brut += apres;
            uLongf t = compressBound(uLong(brut.size()));
            std::string z(t, '\0');
            compress(reinterpret_cast<Bytef*>(z.data()), &t, reinterpret_cast<const Bytef*>(brut.data()),
                     uLong(brut.size()));
            // compress sets t to the length really written. The rest of the buffer must go, both
            // to end the stream there and to make d.back() its last byte.
            d = z.substr(0, t);
            // A zlib stream ends with a checksum of the uncompressed bytes. Changing its last byte
            // leaves the rows intact but makes that checksum wrong.
            if (!somme)
                d.back() = char(d.back() ^ 1);
        });
    };
    // The rewriting with nothing wrong must be accepted first; otherwise the three refusals below
    // could come from the rewriting itself.
    const QImage juste = lirepngdirect(reecrit(9, "", true));
    ASSERT_FALSE(juste.isNull());
    memeque(juste, parqt(reecrit(9, "", true)), "rewritten");
    EXPECT_TRUE(lirepngdirect(reecrit(8, "", true)).isNull());
    EXPECT_TRUE(lirepngdirect(reecrit(9, "x", true)).isNull());
    EXPECT_TRUE(lirepngdirect(reecrit(9, "", false)).isNull());
}

// Chunks damaged with their checksums made anew (the header's numbers, the
// compressed rows, the texts and the resolution), and files whose bytes are
// changed or taken out anywhere: either left to Qt or read as Qt reads
// them, never anything else.
TEST(LecturePng, DamagedFilesAreLeftToQtOrReadAsItReadsThem)
{
    QImage marque = source(21, 11);
    marque.setText("Titre", "Ann\u00e9e");
    marque.setDotsPerMeterX(3780);
    const std::string fichiers[] = {parqtwriter(source(13, 9)), parqtwriter(marque, 0),
                                    parqtwriter(marque, 9)};
    QRandomGenerator alea(1848);
    int lues = 0;
    for (const std::string& entier : fichiers) {
        for (int tour = 0; tour < 300; ++tour) {
            std::string o = entier;
            // Two rounds in three change one byte inside a chunk and renew its checksum, so the
            // damage gets past the checksum test and reaches the decoding. The other rounds damage
            // the raw file, where a checksum usually no longer matches.
            if (tour % 3 != 0) {
                const char* types[] = {"IHDR", "IDAT", "tEXt", "pHYs"};
                const char* type = types[alea.bounded(4)];
                // changermorceau needs the type to be there, so the round is dropped when it is
                // not.
                if (o.find(type) == std::string::npos)
                    continue;
                o = changermorceau(o, type, [&](std::string& d) {
                    if (!d.empty())
                        d[alea.bounded(quint32(d.size()))] = char(alea.bounded(256));
                });
            } else {
                const std::size_t i = alea.bounded(quint32(o.size()));
                if (alea.bounded(2) == 0)
                    o.erase(i, 1 + alea.bounded(4));
                else
                    o[i] = char(alea.bounded(256));
            }
            const QImage directe = lirepngdirect(o);
            if (!directe.isNull()) {
                ++lues;
                memeque(directe, parqt(o), "round " + std::to_string(tour));
            }
        }
    }
    // Without this, a reader that refused every file would pass the test with nothing compared.
    EXPECT_GT(lues, 0);
}

// Files of another encoder, through the editor's reading of a file.
TEST(LecturePng, AnotherEncodersFilesThroughTheEditorsReading)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    QTemporaryDir dossier;
    const QStringList formes[] = {
        {"-size", "251x163", "plasma:fractal", "-depth", "8"},
        {"-size", "64x300", "gradient:red-blue", "-depth", "8", "-density", "150", "-units", "PixelsPerInch"},
        {"-size", "99x30", "plasma:fractal", "-depth", "8", "-set", "comment", "un commentaire", "-quality",
         "10"},
    };
    for (const QStringList& forme : formes) {
        const QString chemin = dossier.filePath("im.png");
        const std::string nom = forme.join(' ').toStdString();
        // The PNG24: prefix makes ImageMagick write 8-bit red, green and blue without alpha,
        // whatever the picture. Each round writes over the same file.
        ASSERT_EQ(QProcess::execute("convert", QStringList(forme) << "PNG24:" + chemin), 0) << nom;
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray a = f.readAll();
        const std::string o(a.constData(), std::size_t(a.size()));
        const QImage directe = lirepngdirect(o);
        ASSERT_FALSE(directe.isNull()) << nom;
        memeque(directe, parqt(o), nom);
        // The same file is read again from disk by the editor's own function, which must give the
        // same image as Qt.
        memeque(lireimageediteur(chemins::versWindows(chemin)), parqt(o), nom + ", read as a file");
    }
}

} // namespace essaipng
