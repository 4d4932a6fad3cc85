// Test helpers: a stand-in for a drawing handler on a grid of 64 cells.
// H reads three numbers (truncated) and gives back what `lire` answers, I
// reads four (truncated when `*tronque`) and calls `ecrire`; both are
// letters of numbers, which the decoded forms run directly. The cell the
// three first numbers name is `cellule`.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "script/interpreter/vexo.h"

namespace essaisgrille
{

using Grille = std::array<double, 64>;

inline double& cellule(Grille& g)
{
    const double k = Vexo::tabargs[0] + 3 * Vexo::tabargs[1] + 11 * Vexo::tabargs[2];
    return std::fabs(k) < 1e9 ? g[static_cast<std::size_t>(std::fabs(k)) % g.size()] : g[0];
}

template <const bool* tronque, double (*lire)(), double (*ecrire)()> void lettres()
{
    switch (Vexo::lirelettre()) {
    case 'H':
        Vexo::lirenombres(3, 1);
        if (Vexo::etatexec == 0)
            Vexo::rendrenombre(lire());
        return;
    case 'I':
        Vexo::lirenombres(4, *tronque ? 1 : 0);
        if (Vexo::etatexec == 0)
            ecrire();
        return;
    default:
        --Vexo::ptrinstr;
        Vexo::passerenonce();
    }
}

} // namespace essaisgrille
