#include "platform/gdi/raster.h"

#include <cstdlib>

namespace gdi::raster
{

std::uint32_t rop2(int code, std::uint32_t p, std::uint32_t d)
{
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
    const int lum = rouge(v) + vert(v) + bleu(v);
    return lum >= 3 * 128 ? 0xFFFFFFu : 0u;
}

Peintre::Peintre(Dc::Etat* e) : e_(e)
{
    if (!e || !e->bitmap.valide())
        return;
    img_ = &e->bitmap.image();
    limites_ = img_->rect();
    ligne0_ = reinterpret_cast<std::uint32_t*>(img_->bits());
    pas_ = img_->bytesPerLine() / 4;
}

std::uint32_t Peintre::pixelPlume() const
{
    return pixelPour(e_->bitmap, e_->pen.couleur);
}
std::uint32_t Peintre::pixelFond() const
{
    return pixelPour(e_->bitmap, e_->fond);
}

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
    if (!img_ || !limites_.contains(x, y))
        return;
    const Brush& b = e_->brush;
    std::uint32_t c = 0;
    switch (b.style) {
    case BS_NULL:
        return;
    case BS_SOLID:
        c = pixelPour(e_->bitmap, b.couleur);
        break;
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

bool Peintre::brosseUnie(std::uint32_t& c) const
{
    if (!img_ || e_->brush.style != BS_SOLID || e_->rop2 != R2_COPYPEN)
        return false;
    c = pixelPour(e_->bitmap, e_->brush.couleur);
    return true;
}

void Peintre::ligneBrosse(int y, int x0, int x1, bool copie)
{
    if (!img_ || y < limites_.top() || y > limites_.bottom())
        return;
    x0 = std::max(x0, limites_.left());
    x1 = std::min(x1, limites_.right() + 1);
    for (int x = x0; x < x1; ++x)
        brosse(x, y, copie);
}

Masque::Masque(QRect zone) : zone_(zone)
{
    if (zone.isEmpty())
        return;
    img_ = QImage(zone.size(), QImage::Format_ARGB32_Premultiplied);
    img_.fill(0u);
}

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

// Calls `poser(x, y)` for every covered pixel of the mask (in bitmap
// coordinates); the mask's zone lies inside the bitmap already.
template <class F> static void pourChaquePixel(const Masque& masque, F&& poser)
{
    const QImage& img = const_cast<Masque&>(masque).image();
    const QPoint o = masque.origine();
    const int largeur = img.width(), hauteur = img.height();
    for (int y = 0; y < hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        for (int x = 0; x < largeur; ++x)
            if (ligne[x] >= 0x80000000u) // alpha of 128 or more
                poser(o.x() + x, o.y() + y);
    }
}

void appliquerPlume(Peintre& peintre, const Masque& masque)
{
    if (masque.vide() || !peintre.pret())
        return;
    const std::uint32_t c = peintre.pixelPlume();
    pourChaquePixel(masque, [&](int x, int y) { peintre.plume(x, y, c); });
}

void appliquerBrosse(Peintre& peintre, const Masque& masque)
{
    if (masque.vide() || !peintre.pret() || peintre.brosseVide())
        return;
    std::uint32_t unie = 0;
    if (peintre.brosseUnie(unie))
        pourChaquePixel(masque, [&](int x, int y) { peintre.poser(x, y, unie); });
    else
        pourChaquePixel(masque, [&](int x, int y) { peintre.brosse(x, y); });
}

// On / off lengths of the styled one-pixel pens, starting with "on".
static const std::vector<int>& motifStyle(int style)
{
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

void ligneFine(Peintre& peintre, int style, int x0, int y0, int x1, int y1)
{
    if (style == PS_NULL || !peintre.pret())
        return;
    const auto& motif = motifStyle(style);
    int total = 0;
    for (int l : motif)
        total += l;
    const std::uint32_t c = peintre.pixelPlume();
    const std::uint32_t fond = peintre.pixelFond();
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0, y = y0, pas = 0;
    while (!(x == x1 && y == y1)) {
        bool allume = true;
        if (total > 0) {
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
