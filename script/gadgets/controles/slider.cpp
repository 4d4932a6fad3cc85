// SLIDER: sliders inside the sheet (`Slide`, kind 23) and on the window
// (`Slidef`, kind 24): a horizontal track whose thumb holds a whole value
// between a minimum and a maximum. Moving the thumb runs nothing; the
// script asks for the value (I). The tag keeps one number (M, N, O).
#include <cmath>

#include "platform/ocx/slider.h"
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

ocx::Slider* curseur(const Element& e)
{
    return e.comme<ocx::Slider>();
}

// A: placed, range 0 to 1 at 0, in front, shown, enabled, the tag "0".
bool creer(const Element& e)
{
    ocx::Slider* s = curseur(e);
    if (!s)
        return false;
    placer(e, std::span(tabargs).subspan(2, 4));
    s->setMax(1);
    s->setMin(0);
    s->setValue(0);
    montrerdevant(s);
    s->setEnabled(true);
    s->setTag("0");
    return false;
}

// E: one number, read and dropped.
bool ignorer(const Element&)
{
    lireoperande(modenombre);
    return false;
}

// F: the maximum (raised to the minimum when below it), then the minimum.
bool plage(const Element& e)
{
    const double bas = tabargs[2], haut = tabargs[3] < bas ? bas : tabargs[3];
    if (ocx::Slider* s = curseur(e)) {
        s->setMax(entier(haut));
        s->setMin(entier(bas));
    }
    return false;
}

bool lireplage(const Element& e)
{
    ocx::Slider* s = curseur(e);
    rendre({s ? double(s->min()) : 0, s ? double(s->max()) : 0});
    return false;
}

bool valeur(const Element& e)
{
    if (ocx::Slider* s = curseur(e))
        s->setValue(entier(borner(tabargs[2], s->min(), s->max())));
    return false;
}

bool lirevaleur(const Element& e)
{
    ocx::Slider* s = curseur(e);
    rendre(s ? s->value() : 0);
    return false;
}

bool graduations(const Element& e)
{
    if (ocx::Slider* s = curseur(e))
        s->setTickFrequency(entier(std::abs(tabargs[2])));
    return false;
}

bool pas(const Element& e)
{
    if (ocx::Slider* s = curseur(e)) {
        s->setLargeChange(entier(std::abs(tabargs[2])));
        s->setSmallChange(entier(std::abs(tabargs[2])));
    }
    return false;
}

// M, N, O: the tag as a memory of one number.
bool retenir(const Element& e)
{
    if (ocx::Slider* s = curseur(e))
        s->setTag(numtext::text(s->value()));
    return false;
}

bool lirememoire(const Element& e)
{
    forms::Control* c = e.controle();
    rendre(c ? numtext::val(c->tag()) : 0);
    return false;
}

bool rappeler(const Element& e)
{
    if (ocx::Slider* s = curseur(e))
        s->setValue(entier(numtext::val(s->tag())));
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 6, creer},
    standard::placer('B'),
    standard::lireplace('C'),
    standard::ordre('D'),
    {'E', 0, ignorer},
    {'F', 4, plage, true},
    {'G', 2, lireplage},
    {'H', 3, valeur, true, Numero::TronqueFeuille},
    {'I', 2, lirevaleur},
    standard::redessiner('J'),
    {'K', 3, graduations, true, Numero::Tronque},
    {'L', 3, pas, true, Numero::TronqueFenetre},
    {'M', 2, retenir},
    {'N', 2, lirememoire},
    {'O', 2, rappeler},
};

} // namespace

void execslider()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genres::slide); });
}

} // namespace Vexo
