// BORDER: titled borders (the own frame control Cadres) on the sheet
// (`Cadres2`, kind 73) and on the window (`Cadres1`, kind 74): forty kinds
// of frame in three colour sets, a title tab, and the inner rectangle
// that the frame's pieces leave free. Pure decoration: no tag, no event.
#include "controls/cadres.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

using gadgets::Element;
using gadgets::Lettre;
// The thickness of the frame's pieces, in twips.
constexpr int epaisseur = 270;

controls::Cadres* cadre(const Element& e)
{
    return e.comme<controls::Cadres>();
}

// A: colour set, transparency, place, then kind; in front, shown, and the
// window's messages let through once.
bool creer(const Element& e)
{
    controls::Cadres* c = cadre(e);
    if (!c)
        return false;
    c->setMDCad(static_cast<int>(borner(tabargs[3], 0, 2)));
    c->setTransparence(static_cast<int>(borner(tabargs[4], 0, 1)));
    gadgets::placer(e, std::span(tabargs).subspan(5, 4));
    c->setTypeCadre(static_cast<int>(borner(tabargs[2], 0, 39)));
    gadgets::montrerdevant(c);
    forms::doEvents();
    return false;
}

// E: the window's back colour (the number read is not used).
bool fond(const Element&)
{
    if (gadgets::nombres(1))
        gadgets::rendre(Module1::couleurfond);
    return false;
}

// G: the rectangle inside the pieces: 270 twips in from each edge, each
// division by the screen's twips per pixel made apart.
bool interieur(const Element& e)
{
    const std::array<double, 4> p = gadgets::place(e);
    const int tx = forms::Screen::twipsPerPixelX(), ty = forms::Screen::twipsPerPixelY();
    gadgets::rendre(
        {p[0] + epaisseur / tx, p[1] + epaisseur / ty, p[2] - 2 * epaisseur / tx, p[3] - 2 * epaisseur / ty});
    return false;
}

// I: the title width in pixels (40 .. the border's width less 30) given in
// twips, its alignment, then its text trimmed.
bool titre(const Element& e)
{
    controls::Cadres* c = cadre(e);
    const double largeur = c ? c->width() : 0;
    const int w = static_cast<int>(borner(tabargs[2], 40, largeur - 30));
    const int alignement = static_cast<int>(borner(tabargs[3], 0, 2));
    std::string t;
    if (!gadgets::texte(t) || !c)
        return false;
    c->setTitre(w * forms::Screen::twipsPerPixelX());
    c->setALCap(alignement);
    c->setCaption(cp1252::trim(t));
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 9, creer},
    gadgets::standard::lireplace('B'),
    gadgets::standard::ordre('C'),
    gadgets::standard::montrer('D'),
    {'E', 0, fond},
    gadgets::standard::visible('F'),
    {'G', 2, interieur},
    gadgets::standard::placer('H'),
    {'I', 4, titre},
};

} // namespace

void execborder()
{
    gadgets::executerlettre(lettres, lirelettre(),
                            [](const Lettre& l) { return gadgets::elementlettre(l, genres::cadres2); });
}

} // namespace Vexo
