#include "platform/gdi/blits.h"

#include "platform/gdi/raster.h"

#include <algorithm>
#include <vector>

namespace gdi
{

namespace
{

// Reads source pixels already turned into the destination's kind of picture.
// The picture's size, rows and step are taken once, so that a pixel read is
// a bounds test and a load.
struct LecteurSource {
    QImage image;
    QPoint origine; // where source coordinate 0, 0 of the zone lies
    bool monoVersCouleur = false;
    bool couleurVersMono = false;
    std::uint32_t fondSource = 0; // colour that becomes white in a mono copy
    std::uint32_t texteDest = 0, fondDest = 0xFFFFFF;
    const uchar* premier = nullptr; // row 0 of the picture
    std::ptrdiff_t pas = 0;         // bytes from one row to the next
    int largeur = 0, hauteur = 0;

    // Row y of the picture (in its own coordinates, inside it).
    const std::uint32_t* ligne(int y) const
    {
        return reinterpret_cast<const std::uint32_t*>(premier + std::ptrdiff_t(y) * pas);
    }
    // A pixel value of the picture in the destination's kind.
    std::uint32_t traduire(std::uint32_t v) const
    {
        v &= 0xFFFFFFu;
        if (monoVersCouleur)
            return v ? fondDest : texteDest;
        if (couleurVersMono)
            return (v == fondSource) ? 0xFFFFFFu : 0u;
        return v;
    }
    bool lire(int x, int y, std::uint32_t& v) const
    {
        x += origine.x();
        y += origine.y();
        if (x < 0 || y < 0 || x >= largeur || y >= hauteur)
            return false;
        v = traduire(ligne(y)[x]);
        return true;
    }
};

LecteurSource preparer(const Dc::Etat& dest, const Dc::Etat& source, QRect zone)
{
    LecteurSource l;
    // A shallow copy: when the source is the destination, the first write
    // detaches the destination and this copy keeps the pixels as they were.
    l.image = source.bitmap.image();
    l.origine = zone.topLeft();
    const bool sMono = source.bitmap.monochrome(), dMono = dest.bitmap.monochrome();
    l.monoVersCouleur = sMono && !dMono;
    l.couleurVersMono = !sMono && dMono;
    l.fondSource = versPixel(traduireCouleur(source.fond)) & 0xFFFFFFu;
    l.texteDest = versPixel(traduireCouleur(dest.texte)) & 0xFFFFFFu;
    l.fondDest = versPixel(traduireCouleur(dest.fond)) & 0xFFFFFFu;
    l.premier = l.image.constBits();
    l.pas = l.image.bytesPerLine();
    l.largeur = l.image.width();
    l.hauteur = l.image.height();
    return l;
}

// The brush as a pattern pixel at (x, y); black for the null brush.
std::uint32_t pixelMotif(Dc::Etat* e, int x, int y)
{
    const Brush& b = e->brush;
    switch (b.style) {
    case BS_SOLID:
        return raster::pixelPour(e->bitmap, b.couleur);
    case BS_HATCHED: {
        const int mx = x & 7, my = y & 7;
        bool on = false;
        switch (b.hachure) {
        case HS_HORIZONTAL:
            on = my == 7;
            break;
        case HS_VERTICAL:
            on = mx == 7;
            break;
        case HS_FDIAGONAL:
            on = mx == my;
            break;
        case HS_BDIAGONAL:
            on = mx == 7 - my;
            break;
        case HS_CROSS:
            on = mx == 7 || my == 7;
            break;
        default:
            on = mx == my || mx == 7 - my;
            break;
        }
        return raster::pixelPour(e->bitmap, on ? b.couleur : e->fond);
    }
    case BS_PATTERN:
        if (b.motif && !b.motif->isNull()) {
            const int w = b.motif->width(), h = b.motif->height();
            return b.motif->pixel(((x % w) + w) % w, ((y % h) + h) % h) & 0xFFFFFFu;
        }
        return 0;
    default:
        return 0;
    }
}

bool utiliseSource(unsigned index)
{
    return ((index >> 2) & 0x33u) != (index & 0x33u);
}
bool utiliseMotif(unsigned index)
{
    return ((index >> 4) & 0x0Fu) != (index & 0x0Fu);
}

// A plain copy between colour pictures at the same size: row by row, the
// part that lies inside both pictures.
void copieDirecte(QImage& img, const QImage& src, int x, int y, int w, int h, int xs, int ys)
{
    const QRect zone =
        QRect(x, y, w, h).intersected(img.rect()).intersected(src.rect().translated(x - xs, y - ys));
    for (int py = zone.top(); py <= zone.bottom(); ++py) {
        auto* ligne = reinterpret_cast<std::uint32_t*>(img.scanLine(py)) + zone.left();
        const auto* lu =
            reinterpret_cast<const std::uint32_t*>(src.constScanLine(py - y + ys)) + (zone.left() - x + xs);
        for (int i = 0; i < zone.width(); ++i)
            ligne[i] = 0xFF000000u | lu[i];
    }
}

// The columns of a zone whose nearest source column lies inside the source
// picture: they run from `premiere` for `nombre` columns, a stretched copy
// reading a column of its own for each. Columns from the zone's left edge
// to the first one inside are skipped, and so are those after the last.
struct Colonnes {
    int premiere = 0, nombre = 0;
    std::vector<int> source; // source column of each, in the picture's coordinates

    Colonnes(QRect zone, int x, int largeur, int xs, int largeurSource, int largeurImage)
    {
        std::vector<int> toutes;
        toutes.reserve(std::size_t(zone.width()));
        for (int px = zone.left(); px <= zone.right(); ++px)
            toutes.push_back(xs + int(std::int64_t(px - x) * largeurSource / largeur));
        // The source column never decreases from left to right.
        auto debut = std::find_if(toutes.begin(), toutes.end(), [](int c) { return c >= 0; });
        auto fin = std::find_if(debut, toutes.end(), [&](int c) { return c >= largeurImage; });
        premiere = zone.left() + int(debut - toutes.begin());
        nombre = int(fin - debut);
        source.assign(debut, fin);
        if (source.empty())
            source.push_back(0);
    }
};

// One row of a colour-keyed copy at the same size: every source pixel not of
// the key colour. A loop that the compiler turns into vector compares.
void copierSaufCle(std::uint32_t* ligne, const std::uint32_t* lu, int n, std::uint32_t cle)
{
    for (int i = 0; i < n; ++i) {
        const std::uint32_t v = lu[i] & 0xFFFFFFu;
        ligne[i] = v == cle ? ligne[i] : 0xFF000000u | v;
    }
}

bool transfert(const Dc& dest, int x, int y, int w, int h, const Dc* source, int xs, int ys, int ws, int hs,
               std::uint32_t rop)
{
    auto* d = dest.etat();
    if (!d)
        return false;
    const unsigned index = (rop >> 16) & 0xFFu;
    const bool avecSource = utiliseSource(index);
    Dc::Etat* s = source ? source->etat() : nullptr;
    if (avecSource && !s)
        return false;
    if (!d->bitmap.valide() || w == 0 || h == 0)
        return true;
    if (rop == SRCCOPY && s && s->bitmap.valide() && x == 0 && y == 0 && xs == 0 && ys == 0 && w == ws &&
        h == hs && QSize(w, h) == d->bitmap.taille() && QSize(w, h) == s->bitmap.taille() &&
        !s->bitmap.monochrome() && !d->bitmap.monochrome()) {
        // The whole of one picture over the whole of another of its size
        // (a back buffer shown): the destination shares the source's pixels.
        d->bitmap.reprendre(s->bitmap);
        return true;
    }
    QImage& img = d->bitmap.image();
    const bool miroirX = (w < 0) != (ws < 0), miroirY = (h < 0) != (hs < 0);
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    if (ws < 0) {
        xs += ws;
        ws = -ws;
    }
    if (hs < 0) {
        ys += hs;
        hs = -hs;
    }
    if (rop == SRCCOPY && s && w == ws && h == hs && !miroirX && !miroirY && s->bitmap.valide() &&
        !s->bitmap.monochrome() && !d->bitmap.monochrome()) {
        // A shallow copy: when the source is the destination, the first
        // write detaches the destination and this copy keeps the pixels.
        const QImage src = s->bitmap.image();
        copieDirecte(img, src, x, y, w, h, xs, ys);
        return true;
    }
    LecteurSource lecteur;
    if (avecSource) {
        if (!s->bitmap.valide() || ws == 0 || hs == 0)
            return true;
        lecteur = preparer(*d, *s, QRect(xs, ys, ws, hs));
    }
    const bool avecMotif = utiliseMotif(index);
    const QRect zone = QRect(x, y, w, h).intersected(img.rect());
    for (int py = zone.top(); py <= zone.bottom(); ++py) {
        auto* ligne = reinterpret_cast<std::uint32_t*>(img.scanLine(py));
        const int j = py - y;
        const int sj = int((std::int64_t(miroirY ? h - 1 - j : j) * hs) / h);
        for (int px = zone.left(); px <= zone.right(); ++px) {
            std::uint32_t sv = 0;
            if (avecSource) {
                const int i = px - x;
                const int si = int((std::int64_t(miroirX ? w - 1 - i : i) * ws) / w);
                if (!lecteur.lire(si, sj, sv))
                    continue;
            }
            const std::uint32_t pv = avecMotif ? pixelMotif(d, px, py) : 0;
            ligne[px] = 0xFF000000u | raster::rop3(index, pv, sv, ligne[px] & 0xFFFFFFu);
        }
    }
    return true;
}

} // namespace

bool BitBlt(const Dc& dest, int x, int y, int largeur, int hauteur, const Dc& source, int xs, int ys,
            std::uint32_t rop)
{
    return transfert(dest, x, y, largeur, hauteur, &source, xs, ys, largeur, hauteur, rop);
}

bool StretchBlt(const Dc& dest, int x, int y, int largeur, int hauteur, const Dc& source, int xs, int ys,
                int largeurSource, int hauteurSource, std::uint32_t rop)
{
    return transfert(dest, x, y, largeur, hauteur, &source, xs, ys, largeurSource, hauteurSource, rop);
}

bool PatBlt(const Dc& dest, int x, int y, int largeur, int hauteur, std::uint32_t rop)
{
    if (utiliseSource((rop >> 16) & 0xFFu))
        return false;
    return transfert(dest, x, y, largeur, hauteur, nullptr, 0, 0, 1, 1, rop);
}

bool TransparentBlt(const Dc& dest, int x, int y, int largeur, int hauteur, const Dc& source, int xs, int ys,
                    int largeurSource, int hauteurSource, Couleur transparente)
{
    auto* d = dest.etat();
    auto* s = source.etat();
    if (!d || !s || largeur <= 0 || hauteur <= 0 || largeurSource <= 0 || hauteurSource <= 0)
        return false;
    if (!d->bitmap.valide() || !s->bitmap.valide())
        return true;
    // The source is read before the destination is written: when both are
    // one picture, the first write gives the destination pixels of its own.
    const LecteurSource lecteur = preparer(*d, *s, QRect(xs, ys, largeurSource, hauteurSource));
    const std::uint32_t cle = raster::pixelPour(d->bitmap, transparente);
    QImage& img = d->bitmap.image();
    const QRect zone = QRect(x, y, largeur, hauteur).intersected(img.rect());
    if (zone.isEmpty())
        return true;
    const Colonnes colonnes(zone, x, largeur, xs, largeurSource, lecteur.largeur);
    const bool plain = largeur == largeurSource && !lecteur.monoVersCouleur && !lecteur.couleurVersMono;
    uchar* premier = img.bits();
    const std::ptrdiff_t pas = img.bytesPerLine();
    for (int py = zone.top(); py <= zone.bottom(); ++py) {
        const int sy = ys + int(std::int64_t(py - y) * hauteurSource / hauteur);
        if (sy < 0 || sy >= lecteur.hauteur)
            continue;
        auto* ligne = reinterpret_cast<std::uint32_t*>(premier + std::ptrdiff_t(py) * pas);
        const std::uint32_t* lu = lecteur.ligne(sy);
        if (plain) {
            copierSaufCle(ligne + colonnes.premiere, lu + colonnes.source[0], colonnes.nombre, cle);
            continue;
        }
        for (int i = 0; i < colonnes.nombre; ++i) {
            const std::uint32_t v = lecteur.traduire(lu[colonnes.source[std::size_t(i)]]);
            if (v != cle)
                ligne[colonnes.premiere + i] = 0xFF000000u | v;
        }
    }
    return true;
}

bool AlphaBlend(const Dc& dest, int x, int y, int largeur, int hauteur, const Dc& source, int xs, int ys,
                int largeurSource, int hauteurSource, BLENDFUNCTION f)
{
    auto* d = dest.etat();
    auto* s = source.etat();
    if (!d || !s || largeur <= 0 || hauteur <= 0 || largeurSource <= 0 || hauteurSource <= 0)
        return false;
    if (!d->bitmap.valide() || !s->bitmap.valide())
        return true;
    const QImage& src = s->bitmap.image();
    QImage& img = d->bitmap.image();
    const QRect zone = QRect(x, y, largeur, hauteur).intersected(img.rect());
    const int sca = f.SourceConstantAlpha;
    for (int py = zone.top(); py <= zone.bottom(); ++py) {
        auto* ligne = reinterpret_cast<std::uint32_t*>(img.scanLine(py));
        const int sy = ys + int(std::int64_t(py - y) * hauteurSource / hauteur);
        if (sy < 0 || sy >= src.height())
            continue;
        const auto* sl = reinterpret_cast<const std::uint32_t*>(src.constScanLine(sy));
        for (int px = zone.left(); px <= zone.right(); ++px) {
            const int sx = xs + int(std::int64_t(px - x) * largeurSource / largeur);
            if (sx < 0 || sx >= src.width())
                continue;
            const std::uint32_t sv = sl[sx], dv = ligne[px];
            const int alpha = (f.AlphaFormat & AC_SRC_ALPHA) ? int(sv >> 24) * sca / 255 : sca;
            std::uint32_t r = 0xFF000000u;
            for (int decal : {0, 8, 16}) {
                const int cs = int((sv >> decal) & 255u), cd = int((dv >> decal) & 255u);
                const int cs2 = (f.AlphaFormat & AC_SRC_ALPHA) ? cs * sca / 255 : cs * alpha / 255;
                const int v = std::clamp(cs2 + cd * (255 - alpha) / 255, 0, 255);
                r |= std::uint32_t(v) << decal;
            }
            ligne[px] = r;
        }
    }
    return true;
}

} // namespace gdi
