// HSCROLLBAR and VSCROLLBAR, one pair of twin handlers: scroll bars used as
// value gadgets, horizontal inside the sheet (`HScroll1`, kind 15) and on
// the window (`HHscroll1`, 16), vertical (`VScroll1`, 17; `VVScroll1`, 18).
// The user's change runs the element's tag once the window was activated
// (the window's element events); O calls it from the statement.
#include <cmath>

#include "platform/forms/scrollbar.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;

forms::ScrollBar* barre(const Element& e)
{
    return e.comme<forms::ScrollBar>();
}

// A: placed, tagged, in front, shown.
bool creer(const Element& e)
{
    placer(e, std::span(tabargs).subspan(2, 4));
    if (forms::Control* c = e.controle()) {
        c->setTag(etiquette(tabargs[6], tabargs[7]));
        montrerdevant(c);
    }
    return false;
}

// C: left, top, width, height; the fifth destination is passed over.
bool lireplace(const Element& e)
{
    if (rendreplace(e))
        lireoperande(modenombre);
    return false;
}

// A whole number as a 16-bit setting: limited to -32768..32767.
int court(double v)
{
    return static_cast<int>(borner(v, -32768, 32767));
}

// K: min, max and step (its absolute value, at least 1), only when the
// maximum is not below the minimum; a repaint either way.
bool plage(const Element& e)
{
    forms::ScrollBar* b = barre(e);
    if (!b)
        return false;
    const double bas = tabargs[2], haut = tabargs[3];
    const int pas = court(std::max(1.0, std::abs(tabargs[4])));
    if (haut >= bas) {
        b->setMin(court(bas));
        b->setMax(court(haut));
        b->setLargeChange(pas);
        b->setSmallChange(pas);
    }
    b->refresh();
    return false;
}

bool lireplage(const Element& e)
{
    forms::ScrollBar* b = barre(e);
    rendre({b ? double(b->min()) : 0, b ? double(b->max()) : 0, b ? double(b->largeChange()) : 0});
    return false;
}

bool valeur(const Element& e)
{
    forms::ScrollBar* b = barre(e);
    if (!b)
        return false;
    b->setValue(court(borner(tabargs[2], b->min(), b->max())));
    b->refresh();
    return false;
}

bool lirevaleur(const Element& e)
{
    forms::ScrollBar* b = barre(e);
    rendre(b ? b->value() : 0);
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 8, creer},
    standard::placer('B'),
    {'C', 2, lireplace},
    standard::montrer('D', Regle::NonNul),
    standard::visible('E', 2, true),
    standard::activer('F', Regle::NonNul),
    standard::actif('G', 2, true),
    standard::ordre('H'),
    standard::etiquette('I'),
    standard::lireetiquette('J'),
    {'K', 5, plage},
    {'L', 2, lireplage},
    {'M', 3, valeur},
    {'N', 2, lirevaleur},
    standard::tirer('O'),
    standard::chercher('P'),
    standard::redessiner('Q'),
};

} // namespace

void exechscrollbar()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genres::hscroll1); });
}

void execvscrollbar()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genres::vscroll1); });
}

} // namespace Vexo
