#include "tools/imageeditor/transformes.h"

#include "platform/fs/repartition.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace Module1
{

namespace
{

void copierpixel(uint8_t* vers, const uint8_t* de)
{
    vers[0] = de[0];
    vers[1] = de[1];
    vers[2] = de[2];
}

// `ligne(y)` for each row y of 0 .. h - 1: with `bandes`, by bands of rows
// of `octets` bytes, about a megabyte a band, on a few threads at once (a
// `ligne` that writes nothing but its row); else all of them here. One band
// runs here, its rows' work made in line.
template <class F> void parbandes(int h, std::size_t octets, bool bandes, F ligne)
{
    const int parbande = bandes ? std::max(1, int((std::size_t(1) << 20) / octets)) : std::max(1, h);
    const auto bande = [&](int b) {
        const int fin = int(std::min<int64_t>(h, int64_t(b + 1) * parbande));
        for (int y = b * parbande; y < fin; ++y)
            ligne(y);
    };
    if (parbande >= h)
        bande(0);
    else
        repartition::pourchaque((h + parbande - 1) / parbande, 2, 4, bande);
}

// The buffer's picture made again, row after row, by `ligne(vers, y,
// source)`: the old pixels are read, never written, so that a copy sharing
// them (the undo copy) keeps them. The bytes past the pixels of each row
// are the old row's. With `bandes`, bands of rows of about a megabyte are
// made on a few threads at once (a `ligne` that writes nothing but its
// row). False when memory runs out, the buffer left as it was.
template <class F> bool refaire(TamponDib& dib, F ligne, bool bandes = false)
{
    if (!dib.existe())
        return true;
    const QImage source = dib.image();
    QImage nouvelle = imagesemblable(source);
    if (nouvelle.isNull())
        return false;
    // A picture sharing a larger one's rows has longer rows than its own.
    const std::size_t pixels = 3 * std::size_t(source.width()),
                      octets = std::size_t(std::min(source.bytesPerLine(), nouvelle.bytesPerLine()));
    uchar* const debut = nouvelle.bits();
    const qsizetype pas = nouvelle.bytesPerLine();
    parbandes(source.height(), octets, bandes, [&](int y) {
        uchar* vers = debut + y * pas;
        ligne(vers, y, source);
        std::memcpy(vers + pixels, source.constScanLine(y) + pixels, octets - pixels);
    });
    dib.image() = std::move(nouvelle);
    return true;
}

// Each pixel x of row `de` into row `vers`, from column `colonne(x)`. From
// pixel `debut` to the one before the last, whose columns are all before
// the last, four bytes at a time: the fourth, read from the next column,
// lands on the next pixel's first byte, which is written after it. The
// first pixels and the last one, by their three bytes.
template <class F> void parcolonnes(uchar* vers, const uchar* de, int32_t largeur, int32_t debut, F colonne)
{
    int32_t x = 0;
    for (; x < std::min(debut, largeur); ++x, vers += 3)
        copierpixel(vers, de + 3 * std::ptrdiff_t(colonne(x)));
    for (; x < largeur - 1; ++x, vers += 3) {
        uint32_t pixel;
        std::memcpy(&pixel, de + 3 * std::ptrdiff_t(colonne(x)), 4);
        std::memcpy(vers, &pixel, 4);
    }
    if (x < largeur)
        copierpixel(vers, de + 3 * std::ptrdiff_t(colonne(x)));
}

} // namespace

bool miroirh(TamponDib& dib)
{
    const int32_t w = dib.largeur();
    return refaire(
        dib,
        [w](uchar* vers, int y, const QImage& s) {
            parcolonnes(vers, s.constScanLine(y), w, 1, [w](int32_t x) { return w - 1 - x; });
        },
        true);
}

bool refleth(TamponDib& dib)
{
    const int32_t w = dib.largeur();
    return refaire(
        dib,
        [w](uchar* vers, int y, const QImage& s) {
            parcolonnes(vers, s.constScanLine(y), w, 0, [w](int32_t x) { return std::min(x, w - 1 - x); });
        },
        true);
}

bool miroirv(TamponDib& dib)
{
    const int32_t h = dib.hauteur();
    const std::size_t n = 3 * std::size_t(dib.largeur());
    return refaire(
        dib,
        [h, n](uchar* vers, int y, const QImage& s) { std::memcpy(vers, s.constScanLine(h - 1 - y), n); },
        true);
}

bool refletv(TamponDib& dib)
{
    const int32_t h = dib.hauteur();
    const std::size_t n = 3 * std::size_t(dib.largeur());
    return refaire(
        dib,
        [h, n](uchar* vers, int y, const QImage& s) {
            std::memcpy(vers, s.constScanLine(std::max(y, h - 1 - y)), n);
        },
        true);
}

namespace
{

// The whole number nearest to v, halves to even, for 0 <= v < 2^51: the
// sum with 2^52 keeps no fraction and rounds as the processor does by
// default, as std::nearbyint would, without a call.
double arrondipair(double v)
{
    constexpr double deux52 = 4503599627370496.0;
    return (v + deux52) - deux52;
}

} // namespace

// Rows and columns of the result are read at fixed steps of the source,
// rows from the bottom; each component is rounded between the two rows,
// then between the two columns. Every weight lies in 0 .. 1 and every
// component in 0 .. 255.
void interpoler(TamponDib& source, TamponDib& resultat)
{
    if (!source.existe() || !resultat.existe())
        return;
    const int32_t w1 = source.largeur(), h1 = source.hauteur();
    const int32_t w3 = resultat.largeur(), h3 = resultat.hauteur();
    const QImage& s = source.image();
    QImage& d = resultat.image();
    const float sx = float(double(w1 - 1) / w3), sy = float(double(h1 - 1) / h3);
    // Each result column's two source columns (as byte offsets) and weight.
    const std::size_t n = static_cast<std::size_t>(w3);
    std::vector<int32_t> c0(n), c1(n);
    std::vector<double> tx(n);
    for (int32_t j = 0; j < w3; ++j) {
        const float fx = float(j) * sx;
        const int32_t x0 = int32_t(std::floor(fx));
        tx[std::size_t(j)] = double(fx - float(x0));
        c0[std::size_t(j)] = 3 * x0;
        c1[std::size_t(j)] = 3 * std::min(x0 + 1, w1 - 1);
    }
    // The result's rows are written through one pointer taken here: the
    // bands' threads never make the picture detach.
    uchar* const lignes = d.bits();
    const qsizetype pas = d.bytesPerLine();
    const auto ligne = [&](int32_t i) {
        const float fy = float(i) * sy;
        const int32_t y0 = int32_t(std::floor(fy));
        const double ty = double(fy - float(y0)), uy = 1.0 - ty;
        const uint8_t* bas = s.constScanLine(h1 - 1 - y0);
        const uint8_t* haut = s.constScanLine(h1 - 1 - std::min(y0 + 1, h1 - 1));
        uint8_t* out = lignes + (h3 - 1 - i) * pas;
        for (int32_t j = 0; j < w3; ++j, out += 3) {
            const std::size_t k = std::size_t(j);
            const double t = tx[k], u = 1.0 - t;
            const uint8_t *b0 = bas + c0[k], *h0 = haut + c0[k], *b1 = bas + c1[k], *h1p = haut + c1[k];
            for (int c = 0; c < 3; ++c) {
                const double a = arrondipair(uy * b0[c] + h0[c] * ty);
                const double b = arrondipair(uy * b1[c] + h1p[c] * ty);
                out[c] = uint8_t(std::clamp(arrondipair(a * u + b * t), 0.0, 255.0));
            }
        }
    };
    parbandes(h3, 3 * n, true, ligne);
}

namespace
{

// A quarter turn into `d` (of the turned size): pixel (x, y) of the
// result, rows counted from the top, is the source pixel at `origine + x *
// parx + y * pary`. By tiles whose source rows and result rows stay in the
// cache together; each pixel moved as one 4-byte word, whose fourth byte
// the next pixel writes again, except the last of each row (whose word
// would write past it) and those of the last row: the pixel that ends the
// source, whose word would read past it, lands in the last row or column.
void tourner(const uchar* origine, std::ptrdiff_t parx, std::ptrdiff_t pary, QImage& d)
{
    constexpr int cote = 128;
    const int w = d.width(), h = d.height();
    uchar* ecrit = d.bits();
    const std::ptrdiff_t pasecrit = d.bytesPerLine();
    for (int y0 = 0; y0 < h; y0 += cote)
        for (int x0 = 0; x0 < w; x0 += cote) {
            const int y1 = std::min(y0 + cote, h), x1 = std::min(x0 + cote, w);
            for (int y = y0; y < y1; ++y) {
                uchar* vers = ecrit + y * pasecrit + 3 * std::ptrdiff_t(x0);
                const uchar* lu = origine + x0 * parx + y * pary;
                const int mots = y == h - 1 ? x0 : x1 < w ? x1 : w - 1;
                int x = x0;
                for (; x < mots; ++x, vers += 3, lu += parx) {
                    uint32_t mot;
                    std::memcpy(&mot, lu, 4);
                    std::memcpy(vers, &mot, 4);
                }
                for (; x < x1; ++x, vers += 3, lu += parx)
                    copierpixel(vers, lu);
            }
        }
}

} // namespace

void tournergauche(TamponDib& source, TamponDib& resultat)
{
    if (!source.existe() || !resultat.existe())
        return;
    const QImage& s = source.image();
    tourner(s.constBits() + 3 * std::ptrdiff_t(s.width() - 1), s.bytesPerLine(), -3, resultat.image());
}

void tournerdroite(TamponDib& source, TamponDib& resultat)
{
    if (!source.existe() || !resultat.existe())
        return;
    const QImage& s = source.image();
    tourner(s.constBits() + std::ptrdiff_t(s.height() - 1) * s.bytesPerLine(), -s.bytesPerLine(), 3,
            resultat.image());
}

namespace
{

// The zone of a picture as a picture that reads the same pixels, which it
// keeps alive: its pixels are read-only, so that the first write into it
// copies them first and the picture it comes from stays as it is.
QImage zonepartagee(const QImage& image, QRect zone)
{
    auto* gardee = new QImage(image);
    const uchar* premier =
        gardee->constBits() + zone.y() * gardee->bytesPerLine() + zone.x() * (gardee->depth() / 8);
    QImage vue(
        premier, zone.width(), zone.height(), gardee->bytesPerLine(), gardee->format(),
        [](void* p) { delete static_cast<QImage*>(p); }, gardee);
    if (vue.isNull())
        delete gardee;
    return vue;
}

} // namespace

// The crop shares the picture's pixels: nothing is copied until it is
// drawn into.
bool extraire(const TamponDib& source, int32_t x, int32_t y, int32_t largeur, int32_t hauteur,
              TamponDib& resultat)
{
    const QRect voulu = QRect(x, y, largeur, hauteur).intersected(source.image().rect());
    if (voulu.isEmpty())
        return false;
    return resultat.charger(zonepartagee(source.image(), voulu));
}

int64_t remplacercouleur(TamponDib& dib, gdi::Couleur ancienne, gdi::Couleur nouvelle)
{
    if (!dib.existe() || (ancienne & 0xFF000000u) || (nouvelle & 0xFF000000u))
        return 0;
    const uint8_t de[3] = {uint8_t(gdi::bleu(ancienne)), uint8_t(gdi::vert(ancienne)),
                           uint8_t(gdi::rouge(ancienne))};
    const uint8_t vers[3] = {uint8_t(gdi::bleu(nouvelle)), uint8_t(gdi::vert(nouvelle)),
                             uint8_t(gdi::rouge(nouvelle))};
    int64_t n = 0;
    const int32_t w = dib.largeur();
    const bool fait = refaire(dib, [&](uchar* ligne, int y, const QImage& s) {
        const uchar* lu = s.constScanLine(y);
        for (int32_t x = 0; x < w; ++x, ligne += 3, lu += 3) {
            const bool egal = lu[0] == de[0] && lu[1] == de[1] && lu[2] == de[2];
            copierpixel(ligne, egal ? vers : lu);
            n += egal;
        }
    });
    return fait ? n : -1;
}

} // namespace Module1
