// GRID: per drawing surface, a grid of equal cells over the surface, made
// by a count of columns and rows or by a cell size (centred), with the
// corner of a cell and the cell under a point. It draws nothing. Values are
// in the units of the surface's outer width and height.
#include <cmath>

#include "platform/forms/picturebox.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

enum Champ : std::size_t { colonnes, lignes, largeurcase, hauteurcase, margegauche, margehaut };

std::array<double, 9>& grille(double surface)
{
    return tabgrilles[static_cast<std::size_t>(entierborne(surface, 0, 24))];
}

void taille(double surface, float& w, float& h)
{
    forms::PictureBox* p = surface3d(static_cast<int>(entierborne(surface, 0, 24)));
    w = p ? p->width() : 0;
    h = p ? p->height() : 0;
}

// The whole-number quotient of two values rounded halves to even; nullopt
// when the divisor rounds to 0.
std::optional<double> quotient(double a, double b)
{
    const double d = std::nearbyint(b);
    if (d == 0)
        return std::nullopt;
    return std::trunc(std::nearbyint(a) / d);
}

void parcomptes()
{
    lirenombres(3, 1);
    if (etatexec != 0)
        return;
    float w, h;
    taille(tabargs[0], w, h);
    auto& g = grille(tabargs[0]);
    g[colonnes] = borner(tabargs[1], 1, 1024);
    g[lignes] = borner(tabargs[2], 1, 1024);
    g[largeurcase] = w / g[colonnes];
    g[hauteurcase] = h / g[lignes];
    g[margegauche] = g[margehaut] = 0;
}

// C: the cell size limited to 0.1 .. the surface's size; a size that
// rounds to 0 stores nothing.
void partaille()
{
    lirenombres(3, 0);
    if (etatexec != 0)
        return;
    float w, h;
    taille(tabargs[0], w, h);
    const auto cw = static_cast<float>(borner(tabargs[1], 0.1, w));
    const auto ch = static_cast<float>(borner(tabargs[2], 0.1, h));
    const auto nc = quotient(w, cw), nl = quotient(h, ch);
    if (!nc || !nl)
        return;
    auto& g = grille(tabargs[0]);
    g[largeurcase] = cw;
    g[hauteurcase] = ch;
    g[colonnes] = *nc;
    g[lignes] = *nl;
    g[margegauche] = std::trunc(std::trunc(w - *nc * cw) / 2);
    g[margehaut] = std::trunc(std::trunc(h - *nl * ch) / 2);
}

// F, one axis: the cell that holds the coordinate, from 1; 0 outside.
double case1(double v, double marge, double cellule, double nombre)
{
    const auto k = quotient(v - marge, cellule);
    if (!k || *k >= nombre || *k < 0)
        return 0;
    return *k + 1;
}

} // namespace

void execgrid()
{
    switch (lirelettre()) {
    case 'A': {
        lireoperande(modenombre);
        if (etatexec != 0)
            break;
        const double s = entierborne(valnum, 0, 25);
        for (std::size_t i = 0; i < 25; ++i)
            if (s == 25 || double(i) == s)
                std::fill(tabgrilles[i].begin(), tabgrilles[i].begin() + 6, 0.0);
        break;
    }
    case 'B':
        parcomptes();
        break;
    case 'C':
        partaille();
        break;
    case 'D': {
        lirenombres(2, 1);
        if (etatexec != 0)
            break;
        const auto& g = grille(tabargs[0]);
        const auto quoi = static_cast<std::size_t>(borner(tabargs[1], 0, 2));
        gadgets::rendre({g[2 * quoi], g[2 * quoi + 1]});
        break;
    }
    case 'E': {
        lirenombres(3, 1);
        if (etatexec != 0)
            break;
        const auto& g = grille(tabargs[0]);
        const double c = borner(tabargs[1], 1, g[colonnes]), l = borner(tabargs[2], 1, g[lignes]);
        gadgets::rendre({(c - 1) * g[largeurcase] + g[margegauche], (l - 1) * g[hauteurcase] + g[margehaut]});
        break;
    }
    case 'F': {
        lirenombres(3, 1);
        if (etatexec != 0)
            break;
        const auto& g = grille(tabargs[0]);
        gadgets::rendre({case1(tabargs[1], g[margegauche], g[largeurcase], g[colonnes]),
                         case1(tabargs[2], g[margehaut], g[hauteurcase], g[lignes])});
        break;
    }
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
