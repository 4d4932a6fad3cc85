/*
 * Turns Windows metafiles (EMF and WMF) into pictures in two steps: a converter library rewrites
 * the drawing as SVG, then the SVG module paints it. The bytes themselves choose the converter,
 * never a file name. Reading from a path checks the size and the first bytes before loading the
 * rest, then follows the same route as reading from memory. A library that cannot be loaded, a
 * failed conversion or unknown bytes end in empty SVG, and so in a null picture.
 */
#include "platform/gdi/metafichiers.h"

#include "platform/shell/bibliotheque.h"

#include "platform/fs/chemins.h"
#include "platform/gdi/dessinsvg.h"

#include <QFile>
#include <QtEndian>

#include <cstdlib>
#include <iterator>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace gdi
{

namespace
{

// Does no bounds check: the caller must know that four bytes exist at `i`. The offset need not be
// aligned.
quint32 mot32(const QByteArray& c, int i)
{
    return qFromLittleEndian<quint32>(c.constData() + i);
}
quint16 mot16(const QByteArray& c, int i)
{
    return qFromLittleEndian<quint16>(c.constData() + i);
}

bool estEmf(const QByteArray& c)
{
    // The length test comes first and covers the reads at offsets 0 and 40 here, and those svgEmf
    // makes up to offset 36. Read as little-endian, the constant is the bytes 20 45 4D 46.
    return c.size() >= 88 && mot32(c, 0) == 1 && mot32(c, 40) == 0x464D4520; // " EMF"
}

bool estWmf(const QByteArray& c)
{
    if (c.size() >= 22 && mot32(c, 0) == 0x9AC6CDD7) // the placeable header
        return true;
    // Without a placeable header the file starts with the plain one, whose stated size of nine
    // 16-bit words is the 18 bytes required here.
    return c.size() >= 18 && (mot16(c, 0) == 1 || mot16(c, 0) == 2) && mot16(c, 2) == 9 &&
           (mot16(c, 4) == 0x0100 || mot16(c, 4) == 0x0300);
}

// The metafile libraries, loaded by the first metafile read: a program that
// never reads one maps neither them nor what they bring (JPEG, libuemf).
struct Wmf {
    // decltype only takes the function's type from the header and never evaluates the name, so
    // these fields make no link-time reference to the library.
    decltype(&::wmf_api_create) api_create = nullptr;
    decltype(&::wmf_api_destroy) api_destroy = nullptr;
    decltype(&::wmf_display_size) display_size = nullptr;
    decltype(&::wmf_free) free = nullptr;
    decltype(&::wmf_mem_close) mem_close = nullptr;
    decltype(&::wmf_mem_open) mem_open = nullptr;
    decltype(&::wmf_play) play = nullptr;
    decltype(&::wmf_scan) scan = nullptr;
    decltype(&::wmf_stream_create) stream_create = nullptr;
    decltype(&::wmf_stream_destroy) stream_destroy = nullptr;
    decltype(&::wmf_svg_function) svg_function = nullptr;
};

struct Emf {
    decltype(&::emf2svg) emf2svg = nullptr;
};

// Null when the library or one of its functions is missing.
const Wmf* libwmf()
{
    // Runs once for the process: a failed load is remembered as null and not tried again. The
    // chain stops at the first function not found, so the table is never used half filled.
    static const Wmf* const charge = bibliotheque::charger<Wmf>("libwmf-0.2.so.7", [](void* b, Wmf& f) {
        using bibliotheque::trouver;
        return trouver(b, "wmf_api_create", f.api_create) && trouver(b, "wmf_api_destroy", f.api_destroy) &&
               trouver(b, "wmf_display_size", f.display_size) && trouver(b, "wmf_free", f.free) &&
               trouver(b, "wmf_mem_close", f.mem_close) && trouver(b, "wmf_mem_open", f.mem_open) &&
               trouver(b, "wmf_play", f.play) && trouver(b, "wmf_scan", f.scan) &&
               trouver(b, "wmf_stream_create", f.stream_create) &&
               trouver(b, "wmf_stream_destroy", f.stream_destroy) &&
               trouver(b, "wmf_svg_function", f.svg_function);
    });
    return charge;
}

const Emf* libemf2svg()
{
    static const Emf* const charge = bibliotheque::charger<Emf>("libemf2svg.so.1", [](void* b, Emf& f) {
        using bibliotheque::trouver;
        return trouver(b, "emf2svg", f.emf2svg);
    });
    return charge;
}

QByteArray svgWmf(const QByteArray& contenu)
{
    const Wmf* w = libwmf();
    if (!w)
        return {};
    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = w->svg_function;
    // The library measures text with the standard PostScript fonts: the
    // metric-compatible Liberation fonts stand in for them.
    static char dossier[] = "/usr/share/fonts/truetype/liberation";
    // The null pointer ends the list of directories.
    static char* dossiers[] = {dossier, nullptr};
    static const char* const paires[][2] = {
        {"Times-Roman", "LiberationSerif-Regular.ttf"},
        {"Times-Italic", "LiberationSerif-Italic.ttf"},
        {"Times-Bold", "LiberationSerif-Bold.ttf"},
        {"Times-BoldItalic", "LiberationSerif-BoldItalic.ttf"},
        {"Helvetica", "LiberationSans-Regular.ttf"},
        {"Helvetica-Oblique", "LiberationSans-Italic.ttf"},
        {"Helvetica-Bold", "LiberationSans-Bold.ttf"},
        {"Helvetica-BoldOblique", "LiberationSans-BoldItalic.ttf"},
        {"Courier", "LiberationMono-Regular.ttf"},
        {"Courier-Oblique", "LiberationMono-Italic.ttf"},
        {"Courier-Bold", "LiberationMono-Bold.ttf"},
        {"Courier-BoldOblique", "LiberationMono-BoldItalic.ttf"},
        {"Symbol", "LiberationSans-Regular.ttf"},
    };
    // One element more than there are pairs: it stays zeroed and marks the end of the list for the
    // library.
    static wmfMapping polices[std::size(paires) + 1] = {};
    for (std::size_t i = 0; i < std::size(paires); ++i)
        polices[i] = {const_cast<char*>(paires[i][0]), const_cast<char*>(paires[i][1]), FT_ENCODING_NONE};
    options.fontdirs = dossiers;
    options.font.ps = polices;
    // The library looks at an option field only when its flag is set, so the function, directory
    // and font table fields each need theirs here.
    const unsigned long drapeaux =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_FONTDIRS | WMF_OPT_FONTMAP;
    if (w->api_create(&api, drapeaux, &options) != wmf_E_None) {
        // A failed creation may still leave an object to release.
        if (api)
            w->api_destroy(api);
        return {};
    }
    QByteArray svg;
    // Copying a QByteArray shares its bytes until data() is called on the copy, which then
    // detaches: the caller's `contenu` is never written. The copy must last until mem_close.
    QByteArray octets = contenu; // the reader wants writable bytes
    wmfD_Rect cadre{};
    unsigned int largeur = 0, hauteur = 0;
    if (w->mem_open(api, reinterpret_cast<unsigned char*>(octets.data()), octets.size()) == wmf_E_None) {
        // The scan goes through the drawing without output to find its bounds, and fills `cadre`.
        // A size of zero either way gives no picture.
        if (w->scan(api, 0, &cadre) == wmf_E_None &&
            w->display_size(api, &largeur, &hauteur, 96, 96) == wmf_E_None && largeur > 0 && hauteur > 0) {
            // The frame a placeable header gives (in points, as the scan's),
            // rather than the bounds of what is drawn.
            const wmfPlaceableMetaHeader& entete = api->PlaceableMetaHeader;
            if (entete.Key == 0x9AC6CDD7 && entete.Inch > 0 && entete.Right > entete.Left &&
                entete.Bottom > entete.Top) {
                // Inch is the number of file units in an inch: with 1440, a right edge at 2880
                // becomes 144 points. Empty or reversed frames were ruled out above and keep the
                // scan's bounds.
                const float point = 72.0f / static_cast<float>(entete.Inch);
                cadre.TL = {entete.Left * point, entete.Top * point};
                cadre.BR = {entete.Right * point, entete.Bottom * point};
            }
            wmf_svg_t* donnees = WMF_SVG_GetData(api);
            // With no file given, the stream gathers its text in memory, and stream_destroy hands
            // it over below.
            donnees->out = w->stream_create(api, nullptr);
            donnees->Description = const_cast<char*>("");
            donnees->bbox = cadre;
            donnees->width = largeur;
            donnees->height = hauteur;
            // Keeps bitmaps inside the SVG text, the only thing passed on to the drawing module.
            donnees->flags |= WMF_SVG_INLINE_IMAGES;
            const bool joue = w->play(api, 0, &cadre) == wmf_E_None;
            char* texte = nullptr;
            unsigned long taille = 0;
            // Done even when playing failed, to close the stream; the text of a failed drawing is
            // then released without being used. It belongs to the library's allocator, hence its
            // own free.
            w->stream_destroy(api, donnees->out, &texte, &taille);
            if (joue && texte)
                svg = QByteArray(texte, static_cast<qsizetype>(taille));
            if (texte)
                w->free(api, texte);
        }
        w->mem_close(api);
    }
    w->api_destroy(api);
    return svg;
}

// Expects bytes that estEmf has accepted, as the header is read here without another length test.
QByteArray svgEmf(const QByteArray& contenu)
{
    const Emf* e = libemf2svg();
    if (!e)
        return {};
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("svg");
    options.svgDelimiter = true;
    // The frame of the header (hundredths of a millimetre) at 96 dots an inch.
    const auto cadre = [&](int i) { return static_cast<qint32>(mot32(contenu, i)); };
    // A frame 2540 hundredths of a millimetre wide is one inch, hence 96 dots.
    options.imgWidth = (cadre(32) - cadre(24)) * 96.0 / 2540.0;
    options.imgHeight = (cadre(36) - cadre(28)) * 96.0 / 2540.0;
    if (options.imgWidth <= 0 || options.imgHeight <= 0) {
        // An empty frame falls back on the drawing's bounds in device units. Their edges are
        // inclusive, hence the 1 added: 0 to 99 is 100 wide.
        options.imgWidth = cadre(16) - cadre(8) + 1;
        options.imgHeight = cadre(20) - cadre(12) + 1;
    }
    // Gives the converter writable bytes of its own, as in svgWmf.
    QByteArray octets = contenu;
    char* texte = nullptr;
    size_t taille = 0;
    const int fait = e->emf2svg(octets.data(), static_cast<size_t>(octets.size()), &texte, &taille, &options);
    QByteArray svg;
    if (fait && texte)
        svg = QByteArray(texte, static_cast<qsizetype>(taille));
    // The text comes from malloc, and freeing null does nothing, so one call serves both outcomes.
    std::free(texte);
    return svg;
}

} // namespace

bool estMetafichier(const QByteArray& contenu)
{
    return estEmf(contenu) || estWmf(contenu);
}

QImage lireMetafichier(const QByteArray& contenu)
{
    // The two tests cannot both hold: an EMF has zero in its second 16-bit word, where a plain WMF
    // has 9, and a placeable one starts with another key.
    const QByteArray svg = estEmf(contenu)   ? svgEmf(contenu)
                           : estWmf(contenu) ? svgWmf(contenu)
                                             : QByteArray();
    if (svg.isEmpty())
        return {};
    dessinsvg::Module* m = dessinsvg::module();
    return m ? m->dessiner(svg) : QImage();
}

QImage lireMetafichier(std::string_view chemin)
{
    QFile f(chemins::versLocal(chemin));
    // Metafiles of more than 64 MB are not read.
    if (!f.open(QIODevice::ReadOnly) || f.size() > (64 << 20))
        return {};
    // Peeking leaves the position at the start, so readAll still returns the whole file. The 96
    // bytes are enough for the 88 that the EMF test requires.
    if (!estMetafichier(f.peek(96)))
        return {};
    return lireMetafichier(f.readAll());
}

} // namespace gdi
