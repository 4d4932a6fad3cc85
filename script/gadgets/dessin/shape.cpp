// SHAPE: the shape elements (rectangles, squares, ovals, circles, rounded
// boxes) of the sheet (`Shape`, kind 64) and of the window (`fShape`,
// kind 81), windowless, painted above the drawing of their container with
// a raster operation. They raise no events.
#include "platform/forms/shape.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsmedias.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using gadgets::Element;
using gadgets::Lettre;

// The place (tabargs[0]: 0 the sheet, 1 the window) and the element number.
Element nommer(const Lettre&)
{
    const bool feuille = gadgets::surfacefeuille(tabargs[0]);
    Element e = gadgets::element(0, tabargs[1], feuille ? genres::shape : genres::fshape);
    e.feuille = feuille;
    return e;
}

forms::Shape* forme(const Element& e)
{
    return e.comme<forms::Shape>();
}

int entre(double v, double bas, double haut)
{
    return static_cast<int>(borner(v, bas, haut));
}

void couleur(forms::Shape& s, double v, void (forms::Shape::*fixer)(gdi::Couleur))
{
    if (gdi::Couleur c = 0; medias::couleur32(v, c))
        (s.*fixer)(c);
}

// A: the first group, then the second; an error in the second leaves the
// first applied and the element as visible as it was.
bool definir(const Element& e)
{
    forms::Shape* s = forme(e);
    if (s) {
        s->setBackStyle(entre(tabargs[6], 0, 1));
        s->setBorderStyle(entre(tabargs[7], 0, 6));
        s->setBorderWidth(gadgets::entier(tabargs[8]));
        s->setDrawMode(entre(tabargs[9], 0, 15) + 1);
    }
    gadgets::placer(e, std::span(tabargs).subspan(2, 4));
    if (!gadgets::nombres(5) || !s)
        return false;
    s->setFillStyle(entre(tabargs[0], 0, 7));
    s->setShape(entre(tabargs[1], 0, 5));
    couleur(*s, tabargs[2], &forms::Shape::setBackColor);
    couleur(*s, tabargs[3], &forms::Shape::setBorderColor);
    couleur(*s, tabargs[4], &forms::Shape::setFillColor);
    gadgets::montrerdevant(s);
    return false;
}

// The letters of one setting.
bool reglage(const Element& e, uint8_t lettre)
{
    forms::Shape* s = forme(e);
    if (!s)
        return false;
    const double v = tabargs[2];
    switch (lettre) {
    case 'G':
        s->setBorderStyle(entre(v, 0, 6));
        break;
    case 'H':
        s->setBackStyle(entre(v, 0, 1));
        break;
    case 'I':
        s->setBorderWidth(gadgets::entier(v));
        break;
    case 'J':
        s->setDrawMode(entre(v, 0, 15) + 1);
        break;
    case 'K':
        s->setFillStyle(entre(v, 0, 7));
        break;
    case 'L':
        s->setShape(entre(v, 0, 5));
        break;
    case 'M':
        couleur(*s, v, &forms::Shape::setBackColor);
        break;
    case 'N':
        couleur(*s, v, &forms::Shape::setBorderColor);
        break;
    case 'O':
        couleur(*s, v, &forms::Shape::setFillColor);
        break;
    default:
        break;
    }
    return false;
}

template <uint8_t L> bool un(const Element& e)
{
    return reglage(e, L);
}

constexpr Lettre lettres[] = {
    {'A', 10, definir},
    gadgets::standard::placer('B'),
    gadgets::standard::lireplace('C'),
    gadgets::standard::montrer('D'),
    gadgets::standard::visible('E'),
    gadgets::standard::redessiner('F'),
    {'G', 3, un<'G'>},
    {'H', 3, un<'H'>},
    {'I', 3, un<'I'>},
    {'J', 3, un<'J'>},
    {'K', 3, un<'K'>},
    {'L', 3, un<'L'>},
    {'M', 3, un<'M'>},
    {'N', 3, un<'N'>},
    {'O', 3, un<'O'>},
    gadgets::standard::chercher('P'),
    gadgets::standard::ordre('Q'),
};

} // namespace

void execshape()
{
    gadgets::executerlettre(lettres, lirelettre(), nommer);
}

} // namespace Vexo
