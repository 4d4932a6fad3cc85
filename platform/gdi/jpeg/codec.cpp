/*
 * Reads and writes JPEG rows with libjpeg-turbo, behind the Module and Lecture interfaces that
 * callers reach through one exported C function. Opening a file reads its headers at once; the
 * Lecture returned then decodes a range of rows straight into the caller's picture. Encoding goes
 * the other way, from a range of rows to a string holding a complete file. The library reports an
 * error by a jump, not a return value, so lireEntete, lireLignes and ecrireLignes each set their
 * own landing point before their first library call and turn the jump into false.
 */
#include "platform/gdi/codecjpeg.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace gdi::codecjpeg
{

namespace
{

// An error of the library jumps back to the routine that started the work;
// warnings (a file cut short) are left unsaid, the work goes on.
struct Erreur {
    // Must stay the first member: sortir gets only the address of this field and casts it back to
    // the whole Erreur.
    jpeg_error_mgr gestion;
    std::jmp_buf saut;
};

[[noreturn]] void sortir(j_common_ptr c)
{
    std::longjmp(reinterpret_cast<Erreur*>(c->err)->saut, 1);
}

// Stands in for the library's default, which prints the message to stderr.
void taire(j_common_ptr) {}

void preparer(Erreur& e)
{
    // Fills in the whole set of handlers, so the two replacements have to come after it.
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
    // The list holds the markers that lireEntete asked to keep, so this is meaningful only after
    // it. A comment marker matches none of the three cases and makes the answer false.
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
    // The library keeps this pointer and copies nothing: the bytes must stay in place until
    // decoding ends, not just until the headers are read.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(octets.data()),
                 static_cast<unsigned long>(octets.size()));
    jpeg_save_markers(&info, JPEG_COM, 0xFFFF);
    for (int n = 0; n < 16; ++n)
        jpeg_save_markers(&info, JPEG_APP0 + n, 0xFFFF);
    return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
}

// The accurate transform and smooth chroma upsampling, as Qt's reader.
bool lireLignes(jpeg_decompress_struct& info, Erreur& e, JDIMENSION debut, JDIMENSION fin, uchar* premier,
                qsizetype pas)
{
    if (setjmp(e.saut))
        return false;
    // Reading the header sets these fields to defaults, so they are changed after it and before
    // the start. Grey files also come out as three bytes a pixel.
    info.out_color_space = JCS_EXT_BGR;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);
    const JDIMENSION derniere = std::min(fin, info.output_height);
    if (debut > 0)
        jpeg_skip_scanlines(&info, debut);
    JSAMPROW lignes[16];
    // The library may deliver fewer rows than asked, so progress is taken from output_scanline.
    // For rows 32 to 50, the requests are for at most 16 rows, and the last stops at 50.
    while (info.output_scanline < derniere) {
        const JDIMENSION n = std::min<JDIMENSION>(16, derniere - info.output_scanline);
        // `premier` is row 0 of the whole picture, not of the band, so bands decoded at once write
        // to separate rows.
        for (JDIMENSION i = 0; i < n; ++i)
            lignes[i] = premier + qsizetype(info.output_scanline + i) * pas;
        jpeg_read_scanlines(&info, lignes, n);
    }
    // Finishing is an error while rows remain unread; a band that stops higher up has to abort
    // instead.
    if (derniere == info.output_height)
        jpeg_finish_decompress(&info);
    else
        jpeg_abort_decompress(&info);
    return true;
}

class LectureTurbo : public Lecture
{
public:
    LectureTurbo()
    {
        preparer(e);
        // Set before the create call, which clears the rest of the structure but keeps this
        // pointer.
        info.err = &e.gestion;
        jpeg_create_decompress(&info);
    }
    ~LectureTurbo() override { jpeg_destroy_decompress(&info); }

    bool ouvrir(std::string_view octets)
    {
        if (!lireEntete(info, e, octets))
            return false;
        tete.largeur = info.image_width;
        tete.hauteur = info.image_height;
        tete.composantes = info.num_components;
        tete.progressif = info.progressive_mode;
        tete.sansExtras = sansExtras(info);
        tete.jfif = info.saw_JFIF_marker;
        tete.unite = info.density_unit;
        tete.densiteX = info.X_density;
        tete.densiteY = info.Y_density;
        return true;
    }

    const Entete& entete() const override { return tete; }
    // Serves once: the decode uses up the header state that ouvrir left, so another range needs
    // another Lecture.
    bool decoder(unsigned debut, unsigned fin, uchar* premier, qsizetype pas) override
    {
        return lireLignes(info, e, debut, fin, premier, pas);
    }

private:
    jpeg_decompress_struct info;
    // `info` points into this member, so the object must not be copied or moved.
    Erreur e;
    Entete tete;
};

// The resolution as Qt's writer puts it: in dots per inch when that is the
// nearer to whole numbers, otherwise per centimetre.
void resolution(jpeg_compress_struct& c, const QImage& image)
{
    const double mx = image.dotsPerMeterX(), my = image.dotsPerMeterY();
    const double pouceX = mx * 2.54 / 100., pouceY = my * 2.54 / 100.;
    const double ecartPouce = std::abs(pouceX - std::round(pouceX)) + std::abs(pouceY - std::round(pouceY));
    // The factor 2.54 brings both gaps to dots per inch. At 3780 dots per metre both ways, inches
    // miss by 0.024 in all (96.012) and centimetres by 1.016 (37.8): 96 per inch is written. At
    // 1000, 25.4 loses to an exact 10 per centimetre.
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

bool ecrireLignes(jpeg_compress_struct& c, Erreur& e, const QImage& image, int qualite, int premiere,
                  int lignes, unsigned intervalle, unsigned char** tampon, unsigned long* taille)
{
    if (setjmp(e.saut))
        return false;
    jpeg_mem_dest(&c, tampon, taille);
    c.image_width = JDIMENSION(image.width());
    // The frame header gives the band's height, not the picture's; encoderParBandes writes the
    // full height over it when it joins bands.
    c.image_height = JDIMENSION(lignes);
    c.input_components = 3;
    c.in_color_space = image.format() == QImage::Format_BGR888 ? JCS_EXT_BGR : JCS_RGB;
    // Needs the input colour space, and resets density, quality tables and restart interval: those
    // are set after it.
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

class ModuleTurbo : public Module
{
public:
    std::unique_ptr<Lecture> ouvrir(std::string_view octets) override
    {
        auto lecture = std::make_unique<LectureTurbo>();
        if (!lecture->ouvrir(octets))
            return nullptr;
        return lecture;
    }

    bool encoder(const QImage& image, int qualite, int premiere, int lignes, unsigned intervalle,
                 std::string& octets) override
    {
        jpeg_compress_struct c;
        Erreur e;
        preparer(e);
        c.err = &e.gestion;
        jpeg_create_compress(&c);
        // Null makes the library allocate the buffer itself with malloc. Destroying the compressor
        // leaves that buffer alone, so it is copied and released here.
        unsigned char* tampon = nullptr;
        unsigned long taille = 0;
        const bool fait = ecrireLignes(c, e, image, qualite, premiere, lignes, intervalle, &tampon, &taille);
        jpeg_destroy_compress(&c);
        if (fait)
            octets.assign(reinterpret_cast<const char*>(tampon), taille);
        std::free(tampon);
        return fait;
    }
};

} // namespace

} // namespace gdi::codecjpeg

extern "C" Q_DECL_EXPORT void* tarvo_module_jpeg()
{
    static gdi::codecjpeg::ModuleTurbo module;
    // A void pointer may only be cast back to the type it came from, hence the conversion to the
    // interface first.
    return static_cast<gdi::codecjpeg::Module*>(&module);
}
