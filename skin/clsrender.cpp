/*
 * Copies, stretches, tiles and blends parts of pictures onto a QPainter, and fills gradients. The
 * picture calls cut out the source rectangle with partieOpaque, except AlphaPixel, which keeps the
 * picture's own alpha, and end in dessinerEtire, which scales it to the target. Blit is Stretch
 * with equal sizes, and Tile is a series of Blits. No state is kept between calls; colours are
 * passed with red in the low byte and converted by gdi::versPixel before they meet Qt pixels.
 */
#include "skin/clsrender.h"

#include "platform/gdi/couleurs.h"

#include <QLinearGradient>
#include <QPainter>

namespace skin
{

// The mode is written only when the code is known, so a caller must not read it after false.
static bool modeRaster(std::uint32_t eFlags, QPainter::CompositionMode& mode)
{
    switch (eFlags) {
    case clsRender::SRCCOPY:
        mode = QPainter::CompositionMode_Source;
        return true;
    case clsRender::SRCPAINT:
        mode = QPainter::RasterOp_SourceOrDestination;
        return true;
    case clsRender::SRCAND:
        mode = QPainter::RasterOp_SourceAndDestination;
        return true;
    case clsRender::SRCINVERT:
        mode = QPainter::RasterOp_SourceXorDestination;
        return true;
    default:
        return false;
    }
}

// The source rectangle as an opaque picture; the part outside the source reads black.
static QImage partieOpaque(const QImage& source, int x, int y, int l, int h)
{
    QImage partie = source.copy(x, y, l, h);
    // The callers' loops read the rows as QRgb values, which needs 32 bits per pixel whatever
    // format the source had.
    return partie.format() == QImage::Format_RGB32 ? partie : partie.convertToFormat(QImage::Format_RGB32);
}

static void dessinerEtire(QPainter& p, const QRect& cible, const QImage& image,
                          QPainter::CompositionMode mode)
{
    p.save();
    // Without smoothing, each target pixel takes one source pixel unmixed. Blended edges would no
    // longer match the mask in TransMask and would bring the key colour into the picture's border.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setCompositionMode(mode);
    p.drawImage(cible, image);
    p.restore();
}

bool clsRender::Blit(QPainter& dst, int x, int y, int l, int h, const QImage& src, int sx, int sy,
                     std::uint32_t eFlags)
{
    return Stretch(dst, x, y, l, h, src, sx, sy, l, h, eFlags);
}

bool clsRender::Stretch(QPainter& dst, int x, int y, int l, int h, const QImage& src, int sx, int sy, int sl,
                        int sh, std::uint32_t eFlags, bool)
{
    if (l <= 0 || h <= 0)
        return false;
    // Handled before the source checks because a white fill needs no picture: it works even with a
    // null source.
    if (eFlags == WHITENESS) {
        dst.save();
        dst.setCompositionMode(QPainter::CompositionMode_Source);
        dst.fillRect(QRect(x, y, l, h), Qt::white);
        dst.restore();
        return true;
    }
    QPainter::CompositionMode mode;
    if (src.isNull() || sl <= 0 || sh <= 0 || !modeRaster(eFlags, mode))
        return false;
    dessinerEtire(dst, QRect(x, y, l, h), partieOpaque(src, sx, sy, sl, sh), mode);
    return true;
}

bool clsRender::Transparent(QPainter& dst, int x, int y, int l, int h, const QImage& src, int sx, int sy,
                            int sl, int sh, std::int32_t cle, bool bRemapTrans)
{
    if (src.isNull() || l <= 0 || h <= 0 || sl <= 0 || sh <= 0)
        return false;
    // The key is then the colour of the rectangle's first pixel. If that point lies outside the
    // picture, the key passed in stays in use.
    if (bRemapTrans && src.valid(sx, sy))
        cle = std::int32_t(gdi::depuisPixel(src.pixel(sx, sy)));
    QImage partie = partieOpaque(src, sx, sy, sl, sh).convertToFormat(QImage::Format_ARGB32);
    // A negative key leaves nothing out, and the whole rectangle is drawn opaque.
    if (cle >= 0) {
        const std::uint32_t rgb = gdi::versPixel(std::uint32_t(cle)) & 0xFFFFFFu;
        for (int j = 0; j < partie.height(); ++j) {
            auto* ligne = reinterpret_cast<QRgb*>(partie.scanLine(j));
            for (int i = 0; i < partie.width(); ++i)
                if ((ligne[i] & 0xFFFFFFu) == rgb)
                    ligne[i] = 0;
        }
    }
    dessinerEtire(dst, QRect(x, y, l, h), partie, QPainter::CompositionMode_SourceOver);
    return true;
}

bool clsRender::TransMask(QPainter& dst, int x, int y, int l, int h, const QImage& src, int sx, int sy,
                          int sl, int sh, std::int32_t cle)
{
    if (src.isNull() || l <= 0 || h <= 0 || sl <= 0 || sh <= 0)
        return false;
    QImage copie = partieOpaque(src, sx, sy, sl, sh);
    // The mask is white where the picture is opaque and black where it is
    // left out; the copy turns the left-out pixels white.
    QImage masque(sl, sh, QImage::Format_RGB32);
    // Without a key the value is 0x1000000, which no 24-bit colour can equal, so no pixel is left
    // out.
    const std::uint32_t rgb = cle >= 0 ? gdi::versPixel(std::uint32_t(cle)) & 0xFFFFFFu : 0x1000000u;
    for (int j = 0; j < sh; ++j) {
        auto* ligneCopie = reinterpret_cast<QRgb*>(copie.scanLine(j));
        auto* ligneMasque = reinterpret_cast<QRgb*>(masque.scanLine(j));
        for (int i = 0; i < sl; ++i) {
            const bool cache = (ligneCopie[i] & 0xFFFFFFu) == rgb;
            ligneMasque[i] = cache ? 0xFF000000u : 0xFFFFFFFFu;
            if (cache)
                ligneCopie[i] = 0xFFFFFFFFu;
        }
    }
    // OR whitens the opaque area and keeps the background under the
    // left-out pixels; AND then lays the picture into the white area.
    const QRect cible(x, y, l, h);
    // For one channel with background 0x20 and picture 0x35: an opaque pixel gives 0x20 | 0xFF =
    // 0xFF, then 0xFF & 0x35 = 0x35. A left-out pixel gives 0x20 | 0 = 0x20, then 0x20 & 0xFF =
    // 0x20. In the reverse order the opaque area would end up white.
    dessinerEtire(dst, cible, masque, QPainter::RasterOp_SourceOrDestination);
    dessinerEtire(dst, cible, copie, QPainter::RasterOp_SourceAndDestination);
    return true;
}

static int alphaOuDefaut(int a)
{
    // Zero means "not given" and becomes 200, an opacity of about 0.78, so a call with 0 does not
    // draw an invisible picture.
    return (a == 0 || a > 255) ? 200 : (a & 255);
}

void clsRender::AlphaBlit(QPainter& dst, int x, int y, int l, int h, const QImage& src, int sx, int sy,
                          int sl, int sh, std::uint8_t lTrsIdx)
{
    if (src.isNull() || sl <= 0 || sh <= 0)
        return;
    dst.save();
    dst.setOpacity(alphaOuDefaut(lTrsIdx) / 255.0);
    dessinerEtire(dst, QRect(x, y, l, h), partieOpaque(src, sx, sy, sl, sh),
                  QPainter::CompositionMode_SourceOver);
    dst.restore();
}

void clsRender::AlphaPixel(QPainter& dst, int x, int y, int l, int h, const QImage& src, int sx, int sy,
                           int sl, int sh, std::int32_t lTrsIdx)
{
    if (src.isNull() || sl <= 0 || sh <= 0)
        return;
    // This parameter is signed, unlike the byte in AlphaBlit, so negative values are sent to the
    // default before alphaOuDefaut would mask them to their low byte.
    const int a = lTrsIdx < 0 ? 200 : alphaOuDefaut(lTrsIdx);
    dst.save();
    dst.setOpacity(a / 255.0);
    dessinerEtire(dst, QRect(x, y, l, h), src.copy(sx, sy, sl, sh).convertToFormat(QImage::Format_ARGB32),
                  QPainter::CompositionMode_SourceOver);
    dst.restore();
}

void clsRender::Tile(QPainter& dst, int x, int y, int l, int h, const QImage& src, int sl, int sh, int ox,
                     int oy)
{
    if (src.isNull() || sl <= 0 || sh <= 0 || l <= 0 || h <= 0)
        return;
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again: -3 with tiles of 8 gives 5, a valid source column.
    const auto modulo = [](int a, int n) { return ((a % n) + n) % n; };
    const int colonne0 = modulo(x + ox, sl), ligne0 = modulo(y + oy, sh);
    int rangee = y, ligneSource = ligne0;
    while (rangee < y + h) {
        // The first strip may begin inside a tile and the last is cut at the edge. With a start
        // row of 5, tiles of 8 and a height of 20, the strips are 3, 8, 8 and 1 high. Each is at
        // least 1, so the loop ends.
        const int hauteur = std::min(sh - ligneSource, y + h - rangee);
        int colonne = x, colonneSource = colonne0;
        while (colonne < x + l) {
            const int largeur = std::min(sl - colonneSource, x + l - colonne);
            Blit(dst, colonne, rangee, largeur, hauteur, src, colonneSource, ligneSource, SRCCOPY);
            colonne += largeur;
            colonneSource = 0;
        }
        rangee += hauteur;
        ligneSource = 0;
    }
}

void clsRender::Gradient(QPainter& p, int gauche, int largeur, int haut, int hauteur, std::uint32_t c1,
                         std::uint32_t c2, int eDirection, bool bJuxtapose)
{
    if (largeur <= 0 || hauteur <= 0)
        return;
    const QRect r(gauche, haut, largeur, hauteur);
    // Direction 1 runs from top to bottom and any other value from left to right.
    QLinearGradient degrade(r.topLeft(), eDirection == 1 ? QPointF(gauche, haut + hauteur)
                                                         : QPointF(gauche + largeur, haut));
    const QColor debut = QColor::fromRgb(gdi::versPixel(bJuxtapose ? c2 : c1));
    const QColor fin = QColor::fromRgb(gdi::versPixel(bJuxtapose ? c1 : c2));
    degrade.setColorAt(0, debut);
    degrade.setColorAt(1, fin);
    p.fillRect(r, degrade);
}

std::uint32_t clsRender::XPShift(std::uint32_t c, int base)
{
    // Lifts a channel from the range 0 to 255 into base to 255: with base 85, 0 becomes 85, 51
    // becomes 85 + 51 * 170 / 255 = 119, and 255 stays 255.
    const auto canal = [base](int v) { return std::min(255, base + (v * (255 - base)) / 255); };
    return std::uint32_t(canal(int(c & 255))) | (std::uint32_t(canal(int((c >> 8) & 255))) << 8) |
           (std::uint32_t(canal(int((c >> 16) & 255))) << 16);
}

} // namespace skin
