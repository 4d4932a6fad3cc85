// FRAME: captioned frames of the forms framework on the sheet (`Frame`,
// kind 71) and on the window (`SkFrame`, kind 72): border, look, colours,
// caption font (6..30 points) and caption. Decoration only: no tag, no
// event, nothing placed inside.
#include <cmath>

#include "platform/forms/frame.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/fabriques.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using gadgets::Element;
using gadgets::Lettre;

forms::Frame* cadre(const Element& e)
{
    return e.comme<forms::Frame>();
}

// A: place, border, look and colours once ten numbers are read; then the
// font name, its size and the caption one by one; in front and shown.
bool creer(const Element& e)
{
    forms::Frame* c = cadre(e);
    gadgets::placer(e, std::span(tabargs).subspan(2, 4));
    if (c) {
        c->setBorderStyle(gadgets::drapeau(tabargs[6]) ? 1 : 0);
        c->setAppearance(gadgets::drapeau(tabargs[7]) ? 1 : 0);
        gadgets::fixercouleurs(c, tabargs[8], tabargs[9]);
    }
    std::string t;
    if (!gadgets::policecreation(c, 6, 30) || !gadgets::texte(t) || !c)
        return false;
    c->setCaption(t);
    gadgets::montrerdevant(c);
    return false;
}

bool legende(const Element& e)
{
    std::string t;
    if (gadgets::texte(t) && cadre(e))
        cadre(e)->setCaption(t);
    return false;
}

bool bordure(const Element& e)
{
    if (forms::Frame* c = cadre(e))
        c->setBorderStyle(gadgets::drapeau(tabargs[2]) ? 1 : 0);
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 10, creer},
    {'B', 2, legende},
    gadgets::standard::placer('C'),
    gadgets::standard::lireplace('D'),
    gadgets::standard::montrer('E', gadgets::Regle::NonNul),
    gadgets::standard::visible('F'),
    gadgets::standard::ordre('G'),
    gadgets::standard::bordure('H'),
    {'I', 3, bordure},
    gadgets::standard::couleurs('J'),
};

// Member 0 of both arrays: no caption, "MS Sans Serif" 8.25 points.
void concevoir(forms::Control& c)
{
    auto* f = dynamic_cast<forms::Frame*>(&c);
    if (!f)
        return;
    f->setCaption("");
    f->font().setName("MS Sans Serif");
    f->font().setSize(8.25);
    f->font().setBold(false);
}

} // namespace

void execframe()
{
    gadgets::executerlettre(lettres, lirelettre(),
                            [](const Lettre& l) { return gadgets::elementlettre(l, genres::frame); });
}

void installerframe()
{
    installerconception(genres::frame, concevoir);
    installerconception(genres::skframe, concevoir);
}

} // namespace Vexo
