// UPDOWNH and UPDOWNV: up-down buttons, a pair of arrows stepping a whole
// value between a minimum and a maximum. UPDOWNH elements (`BBvertivcal`
// kind 9 inside the sheet, `Bvertivcal` 10 on the window) take a width and
// a height; UPDOWNV elements (`BBhorizontal` 7, `Bhorizontal` 8) a height
// only, their width staying their template's. The user's change runs the
// element's tag once the window was activated (the window's events).
#include "platform/ocx/updown.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;

ocx::UpDown* fleches(const Element& e)
{
    return e.comme<ocx::UpDown>();
}

// UPDOWNV: left, top and height (tabargs[2..4]); the width stays.
void placerv(const Element& e)
{
    forms::Control* c = e.controle();
    if (!c)
        return;
    const double place[] = {tabargs[2], tabargs[3], c->width(), tabargs[4]};
    placer(e, place);
}

// A, after the place: the tag, no tool tip, in front, shown.
void finircreation(const Element& e, double script, double bloc)
{
    if (forms::Control* c = e.controle()) {
        c->setTag(etiquette(script, bloc));
        c->setToolTipText("");
        montrerdevant(c);
    }
}

bool creerh(const Element& e)
{
    placer(e, std::span(tabargs).subspan(2, 4));
    finircreation(e, tabargs[6], tabargs[7]);
    return false;
}

bool creerv(const Element& e)
{
    placerv(e);
    finircreation(e, tabargs[5], tabargs[6]);
    return false;
}

bool placervertical(const Element& e)
{
    placerv(e);
    return false;
}

// UPDOWNV C: left, top, height.
bool lireplacev(const Element& e)
{
    const std::array<double, 4> p = place(e);
    rendre({p[0], p[1], p[3]});
    return false;
}

bool plage(const Element& e)
{
    if (ocx::UpDown* u = fleches(e)) {
        u->setMin(entier(tabargs[2]));
        u->setMax(entier(tabargs[3]));
    }
    return false;
}

bool lireplage(const Element& e)
{
    ocx::UpDown* u = fleches(e);
    rendre({u ? double(u->min()) : 0, u ? double(u->max()) : 0});
    return false;
}

// M: limited to the element's minimum, then maximum, as they stand.
bool valeur(const Element& e)
{
    if (ocx::UpDown* u = fleches(e))
        u->setValue(entier(borner(tabargs[2], u->min(), u->max())));
    return false;
}

bool lirevaleur(const Element& e)
{
    ocx::UpDown* u = fleches(e);
    rendre(u ? u->value() : 0);
    return false;
}

bool increment(const Element& e)
{
    if (ocx::UpDown* u = fleches(e))
        u->setIncrement(entier(tabargs[2]));
    return false;
}

bool lireincrement(const Element& e)
{
    ocx::UpDown* u = fleches(e);
    rendre(u ? u->increment() : 0);
    return false;
}

bool bulle(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    if (forms::Control* c = e.controle())
        c->setToolTipText(cp1252::trim(t));
    return false;
}

bool lirebulle(const Element& e)
{
    forms::Control* c = e.controle();
    rendrechaine(c ? c->toolTipText() : std::string());
    return false;
}

constexpr auto communes =
    standard::avec(standard::bloc<0, true>('D'), {
                                                     {'K', 4, plage, true, Numero::Tronque},
                                                     {'L', 2, lireplage},
                                                     {'M', 3, valeur, true},
                                                     {'N', 2, lirevaleur},
                                                     {'O', 3, increment, true},
                                                     {'P', 2, lireincrement},
                                                     {'Q', 2, bulle},
                                                     {'R', 2, lirebulle},
                                                 });
constexpr Lettre propresh[] = {{'A', 8, creerh}, standard::placer('B'), standard::lireplace('C')};
constexpr Lettre propresv[] = {{'A', 7, creerv}, {'B', 5, placervertical}, {'C', 2, lireplacev}};

} // namespace

void execupdownh()
{
    executerlettre(propresh, communes, lirelettre(),
                   [](const Lettre& l) { return elementlettre(l, genres::bbvertivcal); });
}

void execupdownv()
{
    executerlettre(propresv, communes, lirelettre(),
                   [](const Lettre& l) { return elementlettre(l, genres::bbhorizontal); });
}

} // namespace Vexo
