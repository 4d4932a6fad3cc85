/*
 * Fills triangles by writing straight into the 32-bit pixels behind a device context. Both fills
 * get the picture from image, which gives null for unsuitable ones, and pass balayer a function
 * that writes one run of a row. remplirplat looks at neither the raster operation nor the brush
 * and draws nothing without a picture, so callers ask remplissagedirect first; remplirgradue
 * reports an unsuitable picture itself.
 */
#include "graphics/3d/triangles3d.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/dc_etat.h"

namespace Moteur3D
{

namespace
{

// The pixel runs of a triangle, row by row: `ligne(y, x0, x1)` receives the
// columns x0 .. x1 - 1 of row y whose centres lie inside (the crossing of
// each edge is taken at the row's centre; an edge's lower end is left out),
// clipped to the picture.
template <class Ligne> void balayer(const std::array<QPoint, 3>& p, int largeur, int hauteur, Ligne ligne)
{
    const int ymin = std::max(0, std::min({p[0].y(), p[1].y(), p[2].y()}));
    const int ymax = std::min(hauteur, std::max({p[0].y(), p[1].y(), p[2].y()}));
    for (int y = ymin; y < ymax; ++y) {
        const double yc = y + 0.5;
        double x[2];
        int n = 0;
        for (int i = 0; i < 3 && n < 2; ++i) {
            const QPoint a = p[std::size_t(i)], b = p[std::size_t((i + 1) % 3)];
            // A level edge has no single crossing, and its height would be a zero divisor below.
            if (a.y() == b.y())
                continue;
            const double y0 = std::min(a.y(), b.y()), y1 = std::max(a.y(), b.y());
            if (yc < y0 || yc >= y1)
                continue;
            x[n++] = a.x() + (yc - a.y()) * double(b.x() - a.x()) / double(b.y() - a.y());
        }
        if (n < 2)
            continue;
        if (x[0] > x[1])
            std::swap(x[0], x[1]);
        // Gives the first column whose centre is at or right of the crossing: 2.5 gives 2 and 2.6
        // gives 3. Using the same rule for both ends lets triangles that share an edge meet
        // without gap or overlap. The clamp comes before the conversion to int, so distant corners
        // cannot overflow it.
        const int x0 = int(std::clamp(std::ceil(x[0] - 0.5), 0.0, double(largeur)));
        const int x1 = int(std::clamp(std::ceil(x[1] - 0.5), 0.0, double(largeur)));
        if (x1 > x0)
            ligne(y, x0, x1);
    }
}

QImage* image(const gdi::Dc& dc)
{
    gdi::Dc::Etat* e = dc.etat();
    if (!e || !e->bitmap.valide() || e->bitmap.monochrome())
        return nullptr;
    QImage& i = e->bitmap.image();
    return i.format() == QImage::Format_RGB32 ? &i : nullptr;
}

} // namespace

bool remplissagedirect(const gdi::Dc& dc)
{
    gdi::Dc::Etat* e = dc.etat();
    // image must be tested first: when it is not null, e is not null either.
    return image(dc) && e->rop2 == gdi::R2_COPYPEN && e->brush.style == gdi::BS_SOLID;
}

void remplirplat(const gdi::Dc& dc, const std::array<QPoint, 3>& coins, int32_t couleur)
{
    QImage* i = image(dc);
    if (!i)
        return;
    const auto c = static_cast<uint32_t>(couleur);
    // Swaps red and blue and sets the top byte: 0x00336699 becomes 0xFF996633.
    const uint32_t pixel = 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    balayer(coins, i->width(), i->height(), [&](int y, int x0, int x1) {
        auto* ligne = reinterpret_cast<uint32_t*>(i->scanLine(y));
        std::fill(ligne + x0, ligne + x1, pixel);
    });
}

bool remplirgradue(const gdi::Dc& dc, const std::array<QPoint, 3>& coins,
                   const std::array<std::array<uint16_t, 3>, 3>& canaux)
{
    QImage* i = image(dc);
    if (!i)
        return false;
    const QPoint a = coins[0], b = coins[1], c = coins[2];
    // Twice the signed area. Its sign follows the corners' winding and cancels in the weights, so
    // either order works. Zero means corners in one line: nothing to draw, but still a success.
    const double aire = double(b.x() - a.x()) * (c.y() - a.y()) - double(c.x() - a.x()) * (b.y() - a.y());
    if (aire == 0)
        return true;
    // The weight of corner a (then b) at a pixel centre, and its change
    // from one column to the next.
    auto poidsa = [&](double px, double py) {
        return ((b.x() - px) * (c.y() - py) - (c.x() - px) * (b.y() - py)) / aire;
    };
    auto poidsb = [&](double px, double py) {
        return ((c.x() - px) * (a.y() - py) - (a.x() - px) * (c.y() - py)) / aire;
    };
    // The weights are linear in x, so constant steps replace a full computation per pixel. The
    // third weight is 1 - wa - wb, hence its step of -(pasa + pasb).
    const double pasa = (b.y() - c.y()) / aire, pasb = (c.y() - a.y()) / aire;
    balayer(coins, i->width(), i->height(), [&](int y, int x0, int x1) {
        auto* ligne = reinterpret_cast<uint32_t*>(i->scanLine(y));
        const double py = y + 0.5;
        std::array<double, 3> valeur{}, pas{};
        const double wa = poidsa(x0 + 0.5, py), wb = poidsb(x0 + 0.5, py);
        for (std::size_t k = 0; k < 3; ++k) {
            valeur[k] = canaux[0][k] * wa + canaux[1][k] * wb + canaux[2][k] * (1 - wa - wb);
            pas[k] = canaux[0][k] * pasa + canaux[1][k] * pasb - canaux[2][k] * (pasa + pasb);
        }
        for (int x = x0; x < x1; ++x) {
            // Keeps the high byte of the 16-bit channel: 0x8000 gives 128. The clamp absorbs small
            // rounding drift past either end, which would otherwise spill into the neighbouring
            // channels.
            auto canal = [&](std::size_t k) { return uint32_t(std::clamp(int(valeur[k]) >> 8, 0, 255)); };
            ligne[x] = 0xFF000000u | (canal(0) << 16) | (canal(1) << 8) | canal(2);
            for (std::size_t k = 0; k < 3; ++k)
                valeur[k] += pas[k];
        }
    });
    return true;
}

} // namespace Moteur3D
