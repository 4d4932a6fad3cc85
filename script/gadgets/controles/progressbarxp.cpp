// PROGRESSBARXP: the program's own drawn progress bars in ten styles,
// inside the sheet (`Cpbar2`, kind 65) and on the window (`Cpbar`, kind
// 66). The bar works in percent; each bar also keeps a range of the
// script's choosing (E), in which G may give its value. No event, no tag.
#include <cmath>

#include "controls/xp_progressbar.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;

// The scripts' ranges, low and high, of every member 0..127 of each
// surface; 0 and 0 until set, cleared when the engine is initialised, so
// that one program's ranges never reach another's.
struct Plage {
    double bas = 0, haut = 0;
};
std::array<std::array<Plage, 128>, 2> plages;

void effacerplages()
{
    plages = {};
}

Plage& plage(const Element& e)
{
    return plages[e.feuille ? 0 : 1][static_cast<std::size_t>(std::clamp(e.index, 0, 127))];
}

controls::XP_ProgressBar* barre(const Element& e)
{
    return e.comme<controls::XP_ProgressBar>();
}

// A: x, y, width, height, direction (0..1), style (0..9); 0 of 0..100, in
// front and shown; the range 0 to 100.
bool creer(const Element& e)
{
    if (controls::XP_ProgressBar* b = barre(e)) {
        const double place[] = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
        gadgets::placer(e, place);
        b->setOrientation(static_cast<int>(borner(tabargs[6], 0, 1)));
        b->setScrolling(static_cast<int>(borner(tabargs[7], 0, 9)));
        b->setMax(100);
        b->setMin(0);
        b->setValue(0);
        montrerdevant(b);
    }
    plage(e) = {0, 100};
    return false;
}

// D: the base colour as it is (a system colour when its top bit is set).
bool couleur(const Element& e)
{
    if (controls::XP_ProgressBar* b = barre(e); b && std::isfinite(tabargs[2]))
        b->setColor(
            static_cast<gdi::Couleur>(static_cast<int64_t>(borner(tabargs[2], -2147483648.0, 4294967295.0))));
    return false;
}

// E: a range whose low end is below its high end; the value goes back to 0.
bool fixerplage(const Element& e)
{
    const double bas = tabargs[2], haut = tabargs[3];
    if (!(bas < haut))
        return false;
    plage(e) = {bas, haut};
    if (controls::XP_ProgressBar* b = barre(e))
        b->setValue(0);
    return false;
}

bool lireplage(const Element& e)
{
    const Plage p = plage(e);
    rendre({p.bas, p.haut});
    return false;
}

// The percentage of w within lo..hi.
double pourcentage(double w, double lo, double hi)
{
    if (lo >= 0 && hi > 0)
        return (w - lo) * (100 / (hi - lo));
    if (lo < 0 && hi <= 0)
        return 100 - (std::abs(w) - std::abs(hi)) * (100 / (std::abs(lo) - std::abs(hi)));
    if (lo < 0 && hi > 0)
        return (w + std::abs(lo)) * (100 / (hi + std::abs(lo)));
    return 0;
}

// G: mode 0 a percentage, 1 a value of the bar's range; the bar shows it
// as a whole percentage.
bool valeur(const Element& e)
{
    const int mode = static_cast<int>(borner(std::trunc(tabargs[2]), 0, 1));
    const double v = tabargs[3];
    double p = 0;
    if (mode == 0) {
        p = borner(v, 0, 100);
    } else {
        const Plage r = plage(e);
        p = pourcentage(borner(v, r.bas, r.haut), r.bas, r.haut);
    }
    if (controls::XP_ProgressBar* b = barre(e))
        b->setValue(std::trunc(p));
    return false;
}

bool lirevaleur(const Element& e)
{
    controls::XP_ProgressBar* b = barre(e);
    rendre(b ? b->Value() : 0);
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 8, creer},
    standard::montrer('B'),
    standard::ordre('C'),
    {'D', 3, couleur},
    {'E', 4, fixerplage, true, Numero::Tronque},
    {'F', 2, lireplage},
    {'G', 4, valeur, true, Numero::Tronque},
    {'H', 2, lirevaleur},
};

} // namespace

void execprogressbarxp()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genres::cpbar2); });
}

void installerplagesxp()
{
    ajouterinitmoteur(effacerplages);
}

} // namespace Vexo
