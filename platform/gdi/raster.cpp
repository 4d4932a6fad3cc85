/*
 * Turns pens, brushes and coverage masks into writes on the 32-bit pixels of a context's bitmap.
 * Peintre takes the pixel pointer and the dimensions once, at construction, but reads pen, brush,
 * background and raster operation from the context at each call; the bitmap's image must therefore
 * stay in place while a painter is in use. Shapes painted on a Masque are cut into row runs by
 * `traces`, and Peintre clips those runs and combines them with the picture. Thin lines skip the
 * mask and are walked pixel by pixel. Stored pixels get 0xFF as their top byte.
 */
#include "platform/gdi/raster.h"

#include <cstdlib>
#include <functional>

namespace gdi::raster
{

std::uint32_t rop2(int code, std::uint32_t p, std::uint32_t d)
{
    // The code less one is a truth table whose bit 2p + d gives the result for pen bit p and
    // destination bit d. R2_COPYPEN is 13: table 12, binary 1100, keeps the two terms with p set,
    // which is p itself.
    const unsigned table = unsigned(code - 1) & 15u;
    std::uint32_t r = 0;
    if (table & 1u)
        r |= ~p & ~d;
    if (table & 2u)
        r |= ~p & d;
    if (table & 4u)
        r |= p & ~d;
    if (table & 8u)
        r |= p & d;
    // The complements set the top byte too; it is cleared here and callers put the alpha back.
    return r & 0xFFFFFFu;
}

std::uint32_t rop3(unsigned index, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    switch (index) { // the frequent ones first
    case 0xCC:
        return s & 0xFFFFFFu;
    case 0x88:
        return (s & d) & 0xFFFFFFu;
    case 0xEE:
        return (s | d) & 0xFFFFFFu;
    case 0x66:
        return (s ^ d) & 0xFFFFFFu;
    case 0x00:
        return 0;
    case 0xFF:
        return 0xFFFFFFu;
    default:
        break;
    }
    std::uint32_t r = 0;
    // Bit i of the index is the result where pattern, source and destination bits spell i as 4p +
    // 2s + d. Index 0x5A has bits 1, 3, 4 and 6 set: those terms add up to p ^ d, whatever the
    // source. The cases above give what this loop would, without the eight rounds.
    for (unsigned i = 0; i < 8; ++i) {
        if (!(index & (1u << i)))
            continue;
        const std::uint32_t tp = (i & 4u) ? p : ~p;
        const std::uint32_t ts = (i & 2u) ? s : ~s;
        const std::uint32_t td = (i & 1u) ? d : ~d;
        r |= tp & ts & td;
    }
    return r & 0xFFFFFFu;
}

std::uint32_t pixelPour(const Bitmap& b, Couleur c)
{
    const Couleur v = traduireCouleur(c);
    if (!b.monochrome())
        return versPixel(v) & 0xFFFFFFu;
    // Compares the mean of the three channels with 128 without dividing: (255, 128, 1) sums to 384
    // and turns white, pure red sums to 255 and turns black.
    const int lum = rouge(v) + vert(v) + bleu(v);
    return lum >= 3 * 128 ? 0xFFFFFFu : 0u;
}

// With no context or no valid bitmap the pointer stays null and the sizes 0, so `pret` answers
// false and `dedans` rejects every point. `brosseVide` and the colour getters still read the
// context, so test `pret` before them.
Peintre::Peintre(Dc::Etat* e) : e_(e)
{
    if (!e || !e->bitmap.valide())
        return;
    img_ = &e->bitmap.image();
    limites_ = img_->rect();
    ligne0_ = reinterpret_cast<std::uint32_t*>(img_->bits());
    pas_ = img_->bytesPerLine() / 4;
    // Unsigned, so that one comparison also rejects negative coordinates: -1 becomes a huge
    // number, beyond any width.
    largeur_ = unsigned(img_->width());
    hauteur_ = unsigned(img_->height());
}

std::uint32_t Peintre::pixelPlume() const
{
    return pixelPour(e_->bitmap, e_->pen.couleur);
}
std::uint32_t Peintre::pixelFond() const
{
    return pixelPour(e_->bitmap, e_->fond);
}

// The 8 x 8 tile is anchored at the bitmap's origin, not at the shape, so hatches of neighbouring
// areas join. HS_BDIAGONAL lights column 7 in row 0, column 6 in row 1.
static bool hachureAllumee(int style, int x, int y)
{
    const int mx = x & 7, my = y & 7;
    switch (style) {
    case HS_HORIZONTAL:
        return my == 7;
    case HS_VERTICAL:
        return mx == 7;
    case HS_FDIAGONAL:
        return mx == my;
    case HS_BDIAGONAL:
        return mx == 7 - my;
    case HS_CROSS:
        return mx == 7 || my == 7;
    case HS_DIAGCROSS:
        return mx == my || mx == 7 - my;
    default:
        return false;
    }
}

void Peintre::brosse(int x, int y, bool copie)
{
    if (!dedans(x, y))
        return;
    const Brush& b = e_->brush;
    std::uint32_t c = 0;
    switch (b.style) {
    case BS_NULL:
        return;
    case BS_SOLID:
        c = pixelPour(e_->bitmap, b.couleur);
        break;
    // Gaps between hatch lines take the background colour in OPAQUE mode; otherwise the pixel is
    // left as it was.
    case BS_HATCHED:
        if (hachureAllumee(b.hachure, x, y))
            c = pixelPour(e_->bitmap, b.couleur);
        else if (e_->modeFond == OPAQUE)
            c = pixelFond();
        else
            return;
        break;
    case BS_PATTERN: {
        if (!b.motif || b.motif->isNull())
            return;
        // The pattern repeats from the bitmap's origin: with a pattern 8 wide, column 19 takes
        // pattern column 3.
        const int mx = ((x % b.motif->width()) + b.motif->width()) % b.motif->width();
        const int my = ((y % b.motif->height()) + b.motif->height()) % b.motif->height();
        c = b.motif->pixel(mx, my) & 0xFFFFFFu;
        if (e_->bitmap.monochrome())
            c = pixelPour(e_->bitmap, depuisPixel(c));
        break;
    }
    default:
        return;
    }
    std::uint32_t* p = pixel(x, y);
    *p = 0xFF000000u | (copie || e_->rop2 == R2_COPYPEN ? c : rop2(e_->rop2, c, *p));
}

// Leaves `c` untouched when it answers false.
bool Peintre::brosseUnie(std::uint32_t& c) const
{
    if (!img_ || e_->brush.style != BS_SOLID)
        return false;
    c = pixelPour(e_->bitmap, e_->brush.couleur);
    return true;
}

void Peintre::ligneBrosse(int y, int x0, int x1, bool copie)
{
    if (unsigned(y) >= hauteur_)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, int(largeur_));
    if (x0 >= x1)
        return;
    const Brush& b = e_->brush;
    // A solid colour copied plainly is the same for the whole run, so it is filled at once.
    // Hatches and patterns depend on the position, and the other operations on the pixel already
    // there, so they go one by one.
    if (b.style == BS_SOLID && (copie || e_->rop2 == R2_COPYPEN)) {
        std::uint32_t* p = pixel(x0, y);
        std::fill(p, p + (x1 - x0), 0xFF000000u | pixelPour(e_->bitmap, b.couleur));
        return;
    }
    for (int x = x0; x < x1; ++x)
        brosse(x, y, copie);
}

void Peintre::ligneCouleur(int y, int x0, int x1, std::uint32_t c)
{
    if (unsigned(y) >= hauteur_)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, int(largeur_));
    std::uint32_t* p = pixel(0, y);
    if (e_->rop2 == R2_COPYPEN) {
        // Clipping can leave the ends crossed: columns 50 to 60 in a bitmap 40 wide become 50 and
        // 40. The fill needs this guard, the loop below simply does not run.
        if (x0 < x1)
            std::fill(p + x0, p + x1, 0xFF000000u | c);
        return;
    }
    for (int x = x0; x < x1; ++x)
        p[x] = 0xFF000000u | rop2(e_->rop2, c, p[x]);
}

// An empty zone leaves a null image, which `vide` reports and the functions below take as nothing
// to draw. Otherwise the pixels are cleared, since a new QImage is uninitialised.
Masque::Masque(QRect zone) : zone_(zone)
{
    if (zone.isEmpty())
        return;
    img_ = QImage(zone.size(), QImage::Format_ARGB32_Premultiplied);
    img_.fill(0u);
}

// The painter must already be open on `image()`, as QPainter does not keep settings made before
// that. With a zone starting at column 100, bitmap column 100 lands on mask column 0.
void Masque::commencer(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-zone_.left(), -zone_.top());
}

bool Masque::couvre(int x, int y) const
{
    const int mx = x - zone_.left(), my = y - zone_.top();
    if (img_.isNull() || mx < 0 || my < 0 || mx >= img_.width() || my >= img_.height())
        return false;
    return qAlpha(reinterpret_cast<const std::uint32_t*>(img_.constScanLine(my))[mx]) >= 128;
}

void traces(const Masque& masque, const std::function<void(int, int, int)>& trace)
{
    if (masque.vide())
        return;
    // The cast only reaches the non-const accessor; the rows are read through `constScanLine`, so
    // the image is neither changed nor detached.
    const QImage& img = const_cast<Masque&>(masque).image();
    const QPoint o = masque.origine();
    const int largeur = img.width(), hauteur = img.height();
    for (int y = 0; y < hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        int x = 0;
        while (x < largeur) {
            while (x < largeur && ligne[x] < 0x80000000u) // alpha below 128
                ++x;
            // Runs are half-open: mask columns 3 to 5 with an origin at column 10 give `trace(y,
            // 13, 16)`.
            const int debut = x;
            while (x < largeur && ligne[x] >= 0x80000000u)
                ++x;
            if (x > debut)
                trace(o.y() + y, o.x() + debut, o.x() + x);
        }
    }
}

void appliquerPlume(Peintre& peintre, const Masque& masque)
{
    if (masque.vide() || !peintre.pret())
        return;
    // The pen colour is worked out once for the whole mask; the brush version cannot do so, as its
    // colour may vary by position.
    const std::uint32_t c = peintre.pixelPlume();
    traces(masque, [&](int y, int x0, int x1) { peintre.ligneCouleur(y, x0, x1, c); });
}

void appliquerBrosse(Peintre& peintre, const Masque& masque)
{
    if (masque.vide() || !peintre.pret() || peintre.brosseVide())
        return;
    traces(masque, [&](int y, int x0, int x1) { peintre.ligneBrosse(y, x0, x1); });
}

// On / off lengths of the styled one-pixel pens, starting with "on".
static const std::vector<int>& motifStyle(int style)
{
    // Lengths come in on/off pairs, so an even index means "on" and the cycle restarts with "on".
    // The vectors are static because a reference is returned; an empty one means a solid line.
    static const std::vector<int> tiret{18, 6}, point{3, 3}, tiretPoint{9, 6, 3, 6},
        tiretPointPoint{9, 3, 3, 3, 3, 3}, plein{};
    switch (style) {
    case PS_DASH:
        return tiret;
    case PS_DOT:
        return point;
    case PS_DASHDOT:
        return tiretPoint;
    case PS_DASHDOTDOT:
        return tiretPointPoint;
    default:
        return plein;
    }
}

// A solid pen copied along the walk below, without its branches: the walk
// draws max(dx, dy) pixels, the j-th one j steps along the longer side and
// floor(j * shorter / longer + 1/2) along the shorter one, worked out in
// fixed point (40 bits, rounded up: exact for up to 2^16 pixels).
static void ligneUnie(Peintre& peintre, std::uint32_t pixel, int x0, int y0, int sx, int sy, int dx, int dy)
{
    const bool horizontale = dx >= dy;
    const int n = horizontale ? dx : dy, m = horizontale ? dy : dx;
    if (n == 0)
        return;
    // With n at most 65536 and m no larger than n, the shifted value stays within 2^56. For dx =
    // 5, dy = 2 the offsets on the shorter side are 0, 0, 1, 1, 2.
    const std::uint64_t pente = ((std::uint64_t(m) << 40) + std::uint64_t(n) - 1) / std::uint64_t(n);
    std::uint32_t* const ligne0 = peintre.pixel(0, 0);
    const std::ptrdiff_t pas = peintre.pas();
    const unsigned largeur = peintre.largeur(), hauteur = peintre.hauteur();
    // Starting at one half in fixed point makes the shift by 40 round to nearest instead of down.
    std::uint64_t v = std::uint64_t(1) << 39;
    if (horizontale) {
        for (int j = 0; j < n; ++j, v += pente) {
            const int x = x0 + sx * j, y = y0 + sy * int(v >> 40);
            if (unsigned(x) < largeur && unsigned(y) < hauteur)
                ligne0[std::ptrdiff_t(y) * pas + x] = pixel;
        }
        return;
    }
    for (int j = 0; j < n; ++j, v += pente) {
        const int x = x0 + sx * int(v >> 40), y = y0 + sy * j;
        if (unsigned(x) < largeur && unsigned(y) < hauteur)
            ligne0[std::ptrdiff_t(y) * pas + x] = pixel;
    }
}

void ligneFine(Peintre& peintre, int style, int x0, int y0, int x1, int y1)
{
    if (style == PS_NULL || !peintre.pret())
        return;
    const auto& motif = motifStyle(style);
    int total = 0;
    for (int l : motif)
        total += l;
    const std::uint32_t c = peintre.pixelPlume();
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    // `dy` is kept negative, so a single error term `dx + dy` serves all directions; `ligneUnie`
    // gets it with the sign turned back.
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0, y = y0, pas = 0;
    const int n = std::max(dx, -dy); // pixels drawn
    // The short path overwrites without reading, so it needs a solid style and R2_COPYPEN; longer
    // lines exceed the range where its fixed point is exact.
    if (total == 0 && peintre.copieSimple() && n <= (1 << 16)) {
        ligneUnie(peintre, 0xFF000000u | c, x0, y0, sx, sy, dx, -dy);
        return;
    }
    const std::uint32_t fond = peintre.pixelFond();
    // Stops before the end point, so joined segments do not draw their shared point twice, which
    // under an XOR operation would erase it. A line with equal ends draws nothing.
    while (!(x == x1 && y == y1)) {
        bool allume = true;
        if (total > 0) {
            // Steps outside the bitmap count too, so clipping does not shift the dashes. Step 40
            // of a dash-dot pen (9, 6, 3, 6) is 16 in the cycle; less 9 and 6 it falls in entry 2,
            // which is "on".
            int k = pas % total, i = 0;
            while (k >= motif[std::size_t(i)]) {
                k -= motif[std::size_t(i)];
                ++i;
            }
            allume = (i % 2) == 0;
        }
        if (allume)
            peintre.plume(x, y, c);
        else if (peintre.fondOpaque())
            peintre.plume(x, y, fond);
        ++pas;
        // Both tests use the same doubled error, so one step can move diagonally. From (0, 0) to
        // (5, 2) this gives (0, 0), (1, 0), (2, 1), (3, 1), (4, 2), as `ligneUnie` does.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

} // namespace gdi::raster
