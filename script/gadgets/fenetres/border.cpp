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
// The thickness of the frame's pieces, in twips.
constexpr int epaisseur = 270;

controls::Cadres* cadre(const Element& e)
{
    return e.comme<controls::Cadres>();
}

// A: colour set, transparency, place, then kind; in front, shown, and the
// window's messages let through once.
void creer()
{
    Element e;
    if (!gadgets::lireelement(e, genres::cadres2, 7))
        return;
    controls::Cadres* c = cadre(e);
    if (!c)
        return;
    c->setMDCad(static_cast<int>(borner(tabargs[3], 0, 2)));
    c->setTransparence(static_cast<int>(borner(tabargs[4], 0, 1)));
    gadgets::placer(e, std::span(tabargs).subspan(5, 4));
    c->setTypeCadre(static_cast<int>(borner(tabargs[2], 0, 39)));
    gadgets::montrerdevant(c);
    forms::doEvents();
}

// G: the rectangle inside the pieces: 270 twips in from each edge, each
// division by the screen's twips per pixel made apart.
void interieur()
{
    Element e;
    if (!gadgets::lireelement(e, genres::cadres2))
        return;
    const std::array<double, 4> p = gadgets::place(e);
    const int tx = forms::Screen::twipsPerPixelX(), ty = forms::Screen::twipsPerPixelY();
    gadgets::rendre(
        {p[0] + epaisseur / tx, p[1] + epaisseur / ty, p[2] - 2 * epaisseur / tx, p[3] - 2 * epaisseur / ty});
}

// I: the title width in pixels (40 .. the border's width less 30) given in
// twips, its alignment, then its text trimmed.
void titre()
{
    Element e;
    if (!gadgets::lireelement(e, genres::cadres2, 2))
        return;
    controls::Cadres* c = cadre(e);
    const double largeur = c ? c->width() : 0;
    const int w = static_cast<int>(borner(tabargs[2], 40, largeur - 30));
    const int alignement = static_cast<int>(borner(tabargs[3], 0, 2));
    std::string t;
    if (!gadgets::texte(t) || !c)
        return;
    c->setTitre(w * forms::Screen::twipsPerPixelX());
    c->setALCap(alignement);
    c->setCaption(cp1252::trim(t));
}

void regler(uint8_t lettre)
{
    Element e;
    if (!gadgets::lireelement(e, genres::cadres2, lettre == 'H' ? 4 : 1))
        return;
    controls::Cadres* c = cadre(e);
    if (lettre == 'H')
        gadgets::placer(e, std::span(tabargs).subspan(2, 4));
    else if (lettre == 'C')
        gadgets::ordre(c, tabargs[2]);
    else if (c)
        c->setVisible(gadgets::drapeau(tabargs[2]));
}

} // namespace

void execborder()
{
    const uint8_t lettre = lirelettre();
    Element e;
    switch (lettre) {
    case 'A':
        creer();
        break;
    case 'B':
        if (gadgets::lireelement(e, genres::cadres2))
            gadgets::rendreplace(e);
        break;
    case 'C':
    case 'D':
    case 'H':
        regler(lettre);
        break;
    case 'E':
        if (gadgets::nombres(1))
            gadgets::rendre(Module1::couleurfond);
        break;
    case 'F':
        if (gadgets::lireelement(e, genres::cadres2))
            gadgets::rendre(gadgets::oui(cadre(e) && cadre(e)->visible()));
        break;
    case 'G':
        interieur();
        break;
    case 'I':
        titre();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
