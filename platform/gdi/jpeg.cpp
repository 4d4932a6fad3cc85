#include "platform/gdi/jpeg.h"

#include "platform/fs/repartition.h"
#include "platform/gdi/imagevierge.h"

#include <QColorSpace>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace gdi
{

namespace
{

// An error of the library jumps back to the routine that started the work;
// warnings (a file cut short) are left unsaid, the work goes on.
struct Erreur {
    jpeg_error_mgr gestion;
    std::jmp_buf saut;
};

[[noreturn]] void sortir(j_common_ptr c)
{
    std::longjmp(reinterpret_cast<Erreur*>(c->err)->saut, 1);
}

void taire(j_common_ptr) {}

void preparer(Erreur& e)
{
    jpeg_std_error(&e.gestion);
    e.gestion.error_exit = sortir;
    e.gestion.output_message = taire;
}

// A marker whose data starts with `signature` (its final zero included).
bool signe(const jpeg_saved_marker_ptr m, const char* signature, std::size_t n)
{
    return m->data_length >= n && std::memcmp(m->data, signature, n) == 0;
}

// Markers that Qt's reader gives nothing of: the JFIF header (its
// resolution is read here), the Adobe marker that tells the colours'
// transform, and Exif data (whose orientation a plain read ignores).
bool sansExtras(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next) {
        const bool connu = (m->marker == JPEG_APP0 && (signe(m, "JFIF", 5) || signe(m, "JFXX", 5))) ||
                           (m->marker == JPEG_APP0 + 1 && signe(m, "Exif\0", 6)) ||
                           (m->marker == JPEG_APP0 + 14 && signe(m, "Adobe", 5));
        if (!connu)
            return false;
    }
    return true;
}

bool lireEntete(jpeg_decompress_struct& info, Erreur& e, std::string_view octets)
{
    if (setjmp(e.saut))
        return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(octets.data()),
                 static_cast<unsigned long>(octets.size()));
    jpeg_save_markers(&info, JPEG_COM, 0xFFFF);
    for (int n = 0; n < 16; ++n)
        jpeg_save_markers(&info, JPEG_APP0 + n, 0xFFFF);
    return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
}

// Rows `debut` to `fin` into the picture's rows (row y at `premier + y *
// pas`), as Qt's reader decodes them: the accurate transform and smooth
// chroma upsampling. The rows above go through the entropy decoder alone;
// the rows below are left.
bool decoder(jpeg_decompress_struct& info, Erreur& e, JDIMENSION debut, JDIMENSION fin, uchar* premier,
             qsizetype pas)
{
    if (setjmp(e.saut))
        return false;
    info.out_color_space = JCS_EXT_BGR;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);
    const JDIMENSION derniere = std::min(fin, info.output_height);
    if (debut > 0)
        jpeg_skip_scanlines(&info, debut);
    JSAMPROW lignes[16];
    while (info.output_scanline < derniere) {
        const JDIMENSION n = std::min<JDIMENSION>(16, derniere - info.output_scanline);
        for (JDIMENSION i = 0; i < n; ++i)
            lignes[i] = premier + qsizetype(info.output_scanline + i) * pas;
        jpeg_read_scanlines(&info, lignes, n);
    }
    if (derniere == info.output_height)
        jpeg_finish_decompress(&info);
    else
        jpeg_abort_decompress(&info);
    return true;
}

// A band of rows by a decoder of its own.
bool decoderBande(std::string_view octets, JDIMENSION debut, JDIMENSION fin, uchar* premier, qsizetype pas)
{
    jpeg_decompress_struct info;
    Erreur e;
    preparer(e);
    info.err = &e.gestion;
    jpeg_create_decompress(&info);
    const bool fait = lireEntete(info, e, octets) && decoder(info, e, debut, fin, premier, pas);
    jpeg_destroy_decompress(&info);
    return fait;
}

// The first rows of `n` bands of a baseline file decoded at once. Each
// band's decoder first reads the rows above it through the entropy decoder
// alone, about half of a row's whole decode: the bands shrink down the
// picture so that all end together. Whole rows of MCUs, 16 pixels high.
std::vector<JDIMENSION> bandesDecodage(JDIMENSION hauteur, int n)
{
    constexpr double survol = 0.45;
    const double premiere = hauteur * survol / (1 - std::pow(1 - survol, n));
    std::vector<JDIMENSION> debuts{0};
    for (int k = 1; k < n; ++k) {
        const double y = premiere * (1 - std::pow(1 - survol, k)) / survol;
        const JDIMENSION d = JDIMENSION(std::lround(y / 16)) * 16;
        if (d > debuts.back() && d < hauteur)
            debuts.push_back(d);
    }
    return debuts;
}

// The picture decoded in bands on the processors at hand (`bandes`: 0 as
// many as its size is worth, at most four: past them, the rows passed over
// cost nearly what the bands save).
bool decoderParBandes(jpeg_decompress_struct& info, Erreur& e, std::string_view octets, int bandes,
                      QImage& image)
{
    constexpr std::int64_t pixelsparbande = 1 << 19;
    const JDIMENSION h = info.image_height;
    if (bandes <= 0)
        bandes = int(std::min<std::int64_t>(
            {QThread::idealThreadCount(), 4, std::int64_t(info.image_width) * h / pixelsparbande}));
    const std::vector<JDIMENSION> debuts =
        info.progressive_mode || bandes < 2 ? std::vector<JDIMENSION>{0} : bandesDecodage(h, bandes);
    uchar* premier = image.bits();
    const qsizetype pas = image.bytesPerLine();
    const int n = int(debuts.size());
    return repartition::pourchaquereussi(n, 1, n, [&](int k) {
        const JDIMENSION fin = k + 1 < n ? debuts[std::size_t(k) + 1] : h;
        return k == 0 ? decoder(info, e, 0, fin, premier, pas)
                      : decoderBande(octets, debuts[std::size_t(k)], fin, premier, pas);
    });
}

} // namespace

QImage lireJpeg(std::string_view octets, int bandes)
{
    if (octets.size() < 3 || static_cast<unsigned char>(octets[0]) != 0xFF ||
        static_cast<unsigned char>(octets[1]) != 0xD8)
        return {};
    jpeg_decompress_struct info;
    Erreur e;
    preparer(e);
    info.err = &e.gestion;
    jpeg_create_decompress(&info);
    QImage image;
    const bool lisible = lireEntete(info, e, octets) &&
                         (info.num_components == 3 || info.num_components == 1) && sansExtras(info);
    if (lisible)
        image = imageVierge(int(info.image_width), int(info.image_height), QImage::Format_BGR888);
    if (image.isNull() || !decoderParBandes(info, e, octets, bandes, image)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    if (info.saw_JFIF_marker && info.density_unit == 1) {
        image.setDotsPerMeterX(int(100. * info.X_density / 2.54));
        image.setDotsPerMeterY(int(100. * info.Y_density / 2.54));
    } else if (info.saw_JFIF_marker && info.density_unit == 2) {
        image.setDotsPerMeterX(int(100. * info.X_density));
        image.setDotsPerMeterY(int(100. * info.Y_density));
    }
    jpeg_destroy_decompress(&info);
    return image;
}

namespace
{

// The resolution as Qt's writer puts it: in dots per inch when that is the
// nearer to whole numbers, otherwise per centimetre.
void resolution(jpeg_compress_struct& c, const QImage& image)
{
    const double mx = image.dotsPerMeterX(), my = image.dotsPerMeterY();
    const double pouceX = mx * 2.54 / 100., pouceY = my * 2.54 / 100.;
    const double ecartPouce = std::abs(pouceX - std::round(pouceX)) + std::abs(pouceY - std::round(pouceY));
    const double ecartCm =
        (std::abs(mx / 100. - std::round(mx / 100.)) + std::abs(my / 100. - std::round(my / 100.))) * 2.54;
    if (ecartPouce < ecartCm) {
        c.density_unit = 1;
        c.X_density = UINT16(std::lround(pouceX));
        c.Y_density = UINT16(std::lround(pouceY));
    } else {
        c.density_unit = 2;
        c.X_density = UINT16((image.dotsPerMeterX() + 50) / 100);
        c.Y_density = UINT16((image.dotsPerMeterY() + 50) / 100);
    }
}

// Rows `premiere` to `premiere + lignes` of the picture as a JPEG file of
// their own; `intervalle` MCUs between restarts (0: none).
bool encoder(jpeg_compress_struct& c, Erreur& e, const QImage& image, int qualite, int premiere, int lignes,
             unsigned intervalle, unsigned char** tampon, unsigned long* taille)
{
    if (setjmp(e.saut))
        return false;
    jpeg_mem_dest(&c, tampon, taille);
    c.image_width = JDIMENSION(image.width());
    c.image_height = JDIMENSION(lignes);
    c.input_components = 3;
    c.in_color_space = image.format() == QImage::Format_BGR888 ? JCS_EXT_BGR : JCS_RGB;
    jpeg_set_defaults(&c);
    resolution(c, image);
    jpeg_set_quality(&c, std::clamp(qualite, 1, 100), TRUE);
    c.restart_interval = intervalle;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW ligne = const_cast<JSAMPROW>(image.constScanLine(premiere + int(c.next_scanline)));
        jpeg_write_scanlines(&c, &ligne, 1);
    }
    jpeg_finish_compress(&c);
    return true;
}

bool encoder(const QImage& image, int qualite, int premiere, int lignes, unsigned intervalle,
             std::string& octets)
{
    jpeg_compress_struct c;
    Erreur e;
    preparer(e);
    c.err = &e.gestion;
    jpeg_create_compress(&c);
    unsigned char* tampon = nullptr;
    unsigned long taille = 0;
    const bool fait = encoder(c, e, image, qualite, premiere, lignes, intervalle, &tampon, &taille);
    jpeg_destroy_compress(&c);
    if (fait)
        octets.assign(reinterpret_cast<const char*>(tampon), taille);
    std::free(tampon);
    return fait;
}

// In a file written here: where the segment of marker `code` starts, and
// where it ends (for the start of scan, where its entropy-coded data
// starts); {0, 0} when the headers hold none before the scan.
std::pair<std::size_t, std::size_t> segment(const std::string& f, unsigned char code)
{
    std::size_t i = 2;
    while (i + 4 <= f.size() && static_cast<unsigned char>(f[i]) == 0xFF) {
        const std::size_t longueur =
            std::size_t(static_cast<unsigned char>(f[i + 2])) << 8 | static_cast<unsigned char>(f[i + 3]);
        const unsigned char ici = static_cast<unsigned char>(f[i + 1]);
        if (ici == code)
            return {i, i + 2 + longueur};
        if (ici == 0xDA)
            break;
        i += 2 + longueur;
    }
    return {0, 0};
}

// The picture in bands of rows encoded side by side, one restart interval
// each, joined into one file by restart markers: the coefficients are the
// ones a single pass gives (4:2:0 sampling keeps each 16-row band of MCUs
// to itself, and the prediction of DC starts again at each restart), so
// that the file decodes to the same pixels; only the DRI segment, the
// restart markers and the padding before them are added.
bool encoderParBandes(const QImage& image, int qualite, int hauteurbande, std::string& octets)
{
    const int h = image.height();
    const int n = (h + hauteurbande - 1) / hauteurbande;
    const unsigned intervalle = unsigned((image.width() + 15) / 16) * unsigned(hauteurbande / 16);
    std::vector<std::string> bandes(static_cast<std::size_t>(n));
    const bool fait = repartition::pourchaquereussi(n, 1, n, [&](int k) {
        const int premiere = k * hauteurbande;
        return encoder(image, qualite, premiere, std::min(hauteurbande, h - premiere), intervalle,
                       bandes[std::size_t(k)]);
    });
    if (!fait)
        return false;
    // The first band's headers, the whole height in its frame header.
    std::string& tete = bandes[0];
    const std::size_t sof = segment(tete, 0xC0).first;
    if (sof == 0 || segment(tete, 0xDA).first == 0)
        return false;
    tete[sof + 5] = char(h >> 8);
    tete[sof + 6] = char(h & 0xFF);
    octets = std::move(tete);
    octets.resize(octets.size() - 2);
    for (int k = 1; k < n; ++k) {
        const std::string& b = bandes[std::size_t(k)];
        const std::size_t debut = segment(b, 0xDA).second;
        if (debut == 0 || b.size() < debut + 2)
            return false;
        octets += '\xFF';
        octets += char(0xD0 + ((k - 1) & 7));
        octets.append(b, debut, b.size() - 2 - debut);
    }
    octets += "\xFF\xD9";
    return true;
}

} // namespace

bool ecrireJpeg(const QImage& image, int qualite, std::string& octets, int bandes)
{
    const bool forme = image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB888;
    if (image.isNull() || !forme || !image.textKeys().isEmpty() || image.colorSpace().isValid())
        return false;
    // Bands of whole MCU rows, large enough to be worth a thread, as many as
    // the processors at hand take (eight at most); a restart interval holds
    // 65,535 MCUs.
    constexpr std::int64_t pixelsparbande = 1 << 19;
    const int h = image.height(), mcuparligne = (image.width() + 15) / 16;
    if (bandes <= 0)
        bandes = int(std::min<std::int64_t>(
            {QThread::idealThreadCount(), 8, std::int64_t(image.width()) * h / pixelsparbande}));
    int hauteurbande = ((h + bandes - 1) / std::max(bandes, 1) + 15) / 16 * 16;
    hauteurbande = std::min(hauteurbande, 65535 / mcuparligne * 16);
    if (bandes < 2 || hauteurbande < 16 || hauteurbande >= h)
        return encoder(image, qualite, 0, h, 0, octets);
    return encoderParBandes(image, qualite, hauteurbande, octets);
}

} // namespace gdi
