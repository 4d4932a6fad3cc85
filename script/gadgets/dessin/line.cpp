// LINE: the line elements of the sheet (`LLine`, kind 69) and of the window
// (`FLine`, kind 70): windowless segments painted above the drawing of
// their container with a raster operation. They raise no events.
#include <cmath>

#include "platform/forms/line.h"
#include "platform/text/numbers.h"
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

// The first two operands name the element, so every letter's own operands start at tabargs[2].
Element nommer(const Lettre&)
{
    return gadgets::element(tabargs[0], tabargs[1], genres::lline);
}

forms::Line* ligne(const Element& e)
{
    return e.comme<forms::Line>();
}

// A colour beyond the signed 32-bit range, or a width beyond 16 bits, is
// not applied.
void couleur(forms::Line& l, double v)
{
    if (gdi::Couleur c = 0; medias::couleur32(v, c))
        l.setBorderColor(c);
}

// The range test comes before the cast, which drops the fraction: 2.9 gives 2. Negative widths
// within the range go through to the line.
void largeur(forms::Line& l, double v)
{
    if (v >= -32768 && v <= 32767)
        l.setBorderWidth(static_cast<int>(v));
}

// The offset goes on both x ends only; `bouts` takes it off again, so a script reads back the
// coordinates it gave, rounded. A colour or width that is refused leaves the line's present one,
// while the rest still applies.
bool definir(const Element& e)
{
    forms::Line* l = ligne(e);
    if (!l)
        return false;
    const double d = gadgets::decalage(e);
    l->setX1(static_cast<float>(tabargs[2] + d));
    l->setY1(static_cast<float>(tabargs[3]));
    l->setX2(static_cast<float>(tabargs[4] + d));
    l->setY2(static_cast<float>(tabargs[5]));
    couleur(*l, tabargs[6]);
    largeur(*l, tabargs[7]);
    l->setBorderStyle(static_cast<int>(borner(tabargs[8], 0, 6)));
    gadgets::montrerdevant(l);
    return false;
}

bool reglage(const Element& e, uint8_t lettre)
{
    forms::Line* l = ligne(e);
    if (!l)
        return false;
    const double v = tabargs[2];
    switch (lettre) {
    case 'B':
        couleur(*l, v);
        break;
    case 'C':
        largeur(*l, v);
        break;
    case 'D':
        l->setBorderStyle(static_cast<int>(borner(v, 0, 6)));
        break;
    case 'E':
        // The operand counts from 0 and the draw mode from 1: 12 becomes mode 13, and the limits
        // give 1..16.
        l->setDrawMode(static_cast<int>(borner(v, 0, 15)) + 1);
        break;
    default:
        break;
    }
    return false;
}

// Binds the letter at compile time, since the table's handlers receive only the element.
template <uint8_t L> bool un(const Element& e)
{
    return reglage(e, L);
}

// An element that is not a line still yields four results, all 0. Halves round to even: 2.5 gives
// 2 and 3.5 gives 4.
bool bouts(const Element& e)
{
    forms::Line* l = ligne(e);
    const double d = gadgets::decalage(e);
    const double x1 = l ? l->x1() - d : 0, y1 = l ? l->y1() : 0, x2 = l ? l->x2() - d : 0,
                 y2 = l ? l->y2() : 0;
    gadgets::rendre({numtext::roundHalfEven(x1), numtext::roundHalfEven(y1), numtext::roundHalfEven(x2),
                     numtext::roundHalfEven(y2)});
    return false;
}

// The operand counts include the two that name the element: A's 9 are those two, four coordinates,
// colour, width and style.
constexpr Lettre lettres[] = {
    {'A', 9, definir},
    {'B', 3, un<'B'>},
    {'C', 3, un<'C'>},
    {'D', 3, un<'D'>},
    {'E', 3, un<'E'>},
    gadgets::standard::montrer('F'),
    gadgets::standard::ordre('G'),
    {'H', 2, bouts},
};

} // namespace

void execline()
{
    gadgets::executerlettre(lettres, lirelettre(), nommer);
}

} // namespace Vexo
