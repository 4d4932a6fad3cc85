// POLYGON: a list of polygons kept by the engine (numbers from 1, at most
// 65535 polygons of at most 65535 points), built and read by A to F, and
// filled by G, moved and scaled, in one colour on a drawing surface 0..24
// in winding mode (a self-crossing outline is filled whole). The fill goes
// into the surface's picture and shows at its next refresh.
#include <cmath>
#include <vector>

#include "platform/gdi/region.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using Polygone = std::vector<QPoint>;
std::vector<Polygone> tabpolygones;

using dessin::lireentier;

Polygone* polygone(int32_t numero)
{
    return numero >= 1 && std::size_t(numero) <= tabpolygones.size() ? &tabpolygones[std::size_t(numero - 1)]
                                                                     : nullptr;
}

void dimensionner()
{
    int32_t n = 0;
    if (lireentier(0, 65535, n))
        tabpolygones.resize(std::size_t(n));
}

void vider()
{
    int32_t n = 0;
    if (!lireentier(1, 65535, n))
        return;
    if (Polygone* p = polygone(n))
        p->clear();
}

void dernierpoint()
{
    int32_t n = 0;
    if (!lireentier(1, 65535, n))
        return;
    const Polygone* p = polygone(n);
    rendrenombre(p ? double(p->size()) : 0);
}

void fixerpoint()
{
    if (!gadgets::nombres(4))
        return;
    Polygone* p = polygone(int32_t(borner(tabargs[0], 1, 65535)));
    if (!p)
        return;
    const auto k = std::size_t(borner(tabargs[1], 1, 65535));
    if (k > p->size())
        p->resize(k);
    (*p)[k - 1] = QPoint(dessin::entier32(tabargs[2]), dessin::entier32(tabargs[3]));
}

void lirepoint()
{
    if (!gadgets::nombres(2))
        return;
    const Polygone* p = polygone(int32_t(borner(tabargs[0], 1, 65535)));
    const auto k = std::size_t(borner(tabargs[1], 1, 65535));
    const QPoint pt = p && k <= p->size() ? (*p)[k - 1] : QPoint();
    gadgets::rendre({double(pt.x()), double(pt.y())});
}

// G: scale > 0 multiplies (truncated), < 0 divides by its magnitude rounded
// halves to even, 0 counts as 1.
void remplirpolygone()
{
    if (!gadgets::nombres(6, false))
        return;
    const dessin::Cible c = dessin::cible(dessin::bornercible(tabargs[0], 24));
    const Polygone* p = polygone(int32_t(borner(std::trunc(tabargs[1]), 1, 65535)));
    if (!p || p->size() < 2 || !c)
        return;
    const auto couleur = static_cast<gdi::Couleur>(dessin::entier32(std::trunc(tabargs[2])));
    const int32_t dx = dessin::entier32(std::trunc(tabargs[3])),
                  dy = dessin::entier32(std::trunc(tabargs[4]));
    double echelle = borner(tabargs[5], -100, 100);
    if (echelle == 0)
        echelle = 1;
    const auto diviseur = static_cast<int32_t>(std::nearbyint(std::abs(echelle)));
    if (echelle < 0 && diviseur == 0)
        return;
    std::vector<QPoint> tabsommets;
    tabsommets.reserve(p->size());
    for (const QPoint& pt : *p) {
        if (echelle > 0)
            tabsommets.emplace_back(int(std::trunc(pt.x() * echelle)) + dx,
                                    int(std::trunc(pt.y() * echelle)) + dy);
        else
            tabsommets.emplace_back(pt.x() / diviseur + dx, pt.y() / diviseur + dy);
    }
    const gdi::Region r = gdi::CreatePolygonRgn(tabsommets, gdi::WINDING);
    gdi::FillRgn(c.dc(), r, gdi::CreateSolidBrush(couleur));
}

void viderliste()
{
    tabpolygones.clear();
}

} // namespace

void execpolygon()
{
    switch (lirelettre()) {
    case 'A':
        dimensionner();
        break;
    case 'B':
        vider();
        break;
    case 'C':
        rendrenombre(double(tabpolygones.size()));
        break;
    case 'D':
        dernierpoint();
        break;
    case 'E':
        fixerpoint();
        break;
    case 'F':
        lirepoint();
        break;
    case 'G':
        remplirpolygone();
        break;
    default:
        break;
    }
}

namespace dessin
{
void installerpolygones()
{
    ajouterinitmoteur(viderliste);
}
} // namespace dessin

} // namespace Vexo
