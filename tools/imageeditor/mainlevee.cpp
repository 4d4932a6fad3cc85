/*
 * Each mark builds a Trace on the canvas's device context for the length of the call and draws
 * through it, with float positions first rounded to whole pixels by arrondi.
 */
#include "tools/imageeditor/mainlevee.h"

#include "platform/gdi/formes.h"
#include "tools/imageeditor/trace.h"

#include <cmath>
#include <random>

namespace Module1
{

void tracerpoint(const gdi::Dc& dc, float x, float y, const Plume& plume)
{
    Trace t(dc, plume.couleur, plume.largeur, plume.mode);
    t.point(arrondi(x), arrondi(y));
}

void brosser(const gdi::Dc& dc, int x, int y, const Plume& plume)
{
    Trace t(dc, plume.couleur, plume.largeur, plume.mode);
    t.ligne(x - 5, y + 5, x + 5, y - 5);
}

void pulveriser(const gdi::Dc& dc, int x, int y, const Plume& plume, int epaisseur,
                const std::function<double()>& hasard)
{
    Trace t(dc, plume.couleur, 2, plume.mode);
    // Each dot takes three draws from `hasard`, in this order: reach across, reach down, angle.
    // With `epaisseur` 10, a draw of 0.5 gives a reach of 8.5.
    for (int i = 0; i < 4; ++i) {
        const float rx = float(hasard()) * float(epaisseur + 5) + 1;
        const float ry = float(hasard()) * float(epaisseur + 5) + 1;
        const float angle = float(hasard()) * 6.28f + 1;
        t.point(arrondi(x + rx * std::cos(angle)), arrondi(y + ry * std::sin(angle)));
    }
}

void etalerpoint(const gdi::Dc& dc, float x, float y, int largeur, int mode)
{
    const int px = arrondi(x), py = arrondi(y);
    const gdi::Couleur c = gdi::GetPixel(dc, px, py);
    // No colour could be read at this point, so nothing is drawn.
    if (c == gdi::CLR_INVALID)
        return;
    Trace t(dc, c, largeur, mode);
    t.ligne(px - 1, py, px + 1, py);
    t.ligne(px, py - 1, px, py + 1);
}

double tirage()
{
    // Seeded once, at the first call, then shared by later calls.
    static std::mt19937 generateur{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generateur);
}

} // namespace Module1
