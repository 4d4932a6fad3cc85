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

forms::Frame* cadre(const Element& e)
{
    return e.comme<forms::Frame>();
}

// A: place, border, look and colours once ten numbers are read; then the
// font name, its size and the caption one by one; in front and shown.
void creer()
{
    Element e;
    if (!gadgets::lireelement(e, genres::frame, 8))
        return;
    forms::Frame* c = cadre(e);
    gadgets::placer(e, std::span(tabargs).subspan(2, 4));
    if (c) {
        c->setBorderStyle(gadgets::drapeau(tabargs[6]) ? 1 : 0);
        c->setAppearance(gadgets::drapeau(tabargs[7]) ? 1 : 0);
        gadgets::fixercouleurs(c, tabargs[8], tabargs[9]);
    }
    std::string t;
    if (!gadgets::policecreation(c, 6, 30) || !gadgets::texte(t) || !c)
        return;
    c->setCaption(t);
    gadgets::montrerdevant(c);
}

void regler(uint8_t lettre)
{
    Element e;
    if (!gadgets::lireelement(e, genres::frame, lettre == 'C' ? 4 : (lettre == 'J' ? 2 : 1)))
        return;
    forms::Frame* c = cadre(e);
    if (!c)
        return;
    const double v = tabargs[2];
    switch (lettre) {
    case 'C':
        gadgets::placer(e, std::span(tabargs).subspan(2, 4));
        break;
    case 'E':
        c->setVisible(v != 0);
        break;
    case 'G':
        gadgets::ordre(c, v);
        break;
    case 'H':
        c->setAppearance(gadgets::drapeau(v) ? 1 : 0);
        break;
    case 'I':
        c->setBorderStyle(gadgets::drapeau(v) ? 1 : 0);
        break;
    case 'J':
        gadgets::fixercouleurs(c, v, tabargs[3]);
        break;
    default:
        break;
    }
}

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
    const uint8_t lettre = lirelettre();
    Element e;
    std::string t;
    switch (lettre) {
    case 'A':
        creer();
        break;
    case 'B':
        if (gadgets::lireelement(e, genres::frame) && gadgets::texte(t) && cadre(e))
            cadre(e)->setCaption(t);
        break;
    case 'D':
        if (gadgets::lireelement(e, genres::frame))
            gadgets::rendreplace(e);
        break;
    case 'F':
        if (gadgets::lireelement(e, genres::frame))
            gadgets::rendre(gadgets::oui(cadre(e) && cadre(e)->visible()));
        break;
    default:
        if (lettre >= 'C' && lettre <= 'J')
            regler(lettre);
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

void installerframe()
{
    installerconception(genres::frame, concevoir);
    installerconception(genres::skframe, concevoir);
}

} // namespace Vexo
