// IMAGE: the picture elements of the sheet (`Vignette`, kind 2), windowless
// pictures painted by the sheet above its drawing. A statement places and
// shows one (A), loads a picture file into it, fits one into a box (R),
// copies pictures between elements or from a drawing surface, changes its
// look, visibility and stacking, finds a free one (M) and sets or reads
// its event tag. The click on a picture element is the window's.
#include <cmath>

#include "platform/forms/image.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsimages.h"
#include "script/gadgets/outilsmedias.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/genres.h"

namespace Vexo
{

namespace
{

using gadgets::Element;
using gadgets::Lettre;

forms::Image* image(const Element& e)
{
    return e.comme<forms::Image>();
}

// The element of tabargs[0], on the sheet only.
Element nommer(const Lettre&)
{
    return gadgets::element(0, tabargs[0], genres::vignette);
}

bool creer(const Element& e)
{
    forms::Image* i = image(e);
    if (!i)
        return false;
    i->setAppearance(static_cast<int>(tabargs[5]));
    i->setBorderStyle(static_cast<int>(tabargs[6]));
    i->setStretch(tabargs[7] == 1);
    gadgets::placer(e, std::span(tabargs).subspan(1, 4));
    i->setTag("0:0");
    gadgets::montrerdevant(i);
    return false;
}

bool apparence(const Element& e)
{
    if (forms::Image* i = image(e))
        i->setAppearance(static_cast<int>(borner(tabargs[1], 0, 1)));
    return false;
}

bool bordure(const Element& e)
{
    if (forms::Image* i = image(e))
        i->setBorderStyle(static_cast<int>(borner(tabargs[1], 0, 1)));
    return false;
}

bool etirer(const Element& e)
{
    if (forms::Image* i = image(e))
        i->setStretch(borner(tabargs[1], 0, 1) == 1);
    return false;
}

// K: a path naming no file clears the picture; a file the loader cannot
// read leaves it as it was.
bool charger(const Element& e)
{
    std::string t;
    if (!gadgets::texte(t))
        return false;
    forms::Image* i = image(e);
    if (!i)
        return false;
    const std::string chemin = images::chemin(t);
    if (!medias::fichierordinaire(chemin)) {
        i->setPicture(QImage());
    } else if (const QImage p = medias::chargerimage(chemin); !p.isNull()) {
        i->setPicture(p);
    }
    i->refresh();
    return false;
}

bool effacer(const Element& e)
{
    if (forms::Image* i = image(e)) {
        i->setPicture(QImage());
        i->refresh();
    }
    return false;
}

// N: element n takes element m's picture; nothing when they are one.
bool copier(const Element& source)
{
    const Element cible = gadgets::element(0, tabargs[1], genres::vignette);
    forms::Image* de = image(source);
    forms::Image* vers = image(cible);
    if (!de || !vers || source.index == cible.index)
        return false;
    vers->setPicture(de->picture());
    vers->refresh();
    return false;
}

// O: surface s keeps what was drawn on it as its picture, which the
// element then takes.
bool copiersurface(const Element& e)
{
    const int s = static_cast<int>(borner(tabargs[1], 0, 24));
    forms::Image* i = image(e);
    if (!i || !e.fenetre)
        return false;
    forms::PictureBox& surface = e.fenetre->OPicture[s];
    const QImage dessin = surface.image();
    surface.setPicture(dessin);
    i->setPicture(dessin);
    i->refresh();
    return false;
}

// R: the picture at the largest size that fits the box, never enlarged;
// a file that is missing or unreadable gives 0 and 0, the element unchanged.
bool ajuster(const Element& e)
{
    std::string t;
    if (!gadgets::texte(t))
        return false;
    const std::string chemin = images::chemin(t);
    QSize taille(0, 0);
    QImage p;
    if (medias::fichierordinaire(chemin))
        p = medias::chargerimage(chemin);
    forms::Image* i = image(e);
    if (!p.isNull()) {
        taille = medias::ajuster(p.width(), p.height(), tabargs[1], tabargs[2]);
        // Stretched to the fitted box; stretch stays on so that the picture
        // keeps that size (turning it off would give the natural size back).
        if (i) {
            i->setStretch(true);
            i->setWidth(static_cast<float>(taille.width()));
            i->setHeight(static_cast<float>(taille.height()));
            i->setPicture(p);
        }
    }
    if (gadgets::rendre(taille.width()))
        gadgets::rendre(taille.height());
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 8, creer},
    gadgets::standard::placer('B', 4, 1),
    gadgets::standard::lireplace('C', 4, 1),
    gadgets::standard::montrer('D', gadgets::Regle::NonNul, 1),
    gadgets::standard::visible('E', 1),
    gadgets::standard::ordre('F', 1),
    {'G', 2, apparence},
    {'H', 2, bordure},
    {'I', 2, etirer},
    gadgets::standard::redessiner('J', 1),
    {'K', 1, charger},
    {'L', 1, effacer},
    gadgets::standard::chercher('M', 1),
    {'N', 2, copier},
    {'O', 2, copiersurface},
    gadgets::standard::lireetiquette('P', 1),
    gadgets::standard::etiquette('Q', 1),
    {'R', 3, ajuster},
};

} // namespace

void execimage()
{
    gadgets::executerlettre(lettres, lirelettre(), nommer);
}

} // namespace Vexo
