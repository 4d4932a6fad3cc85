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

bool deplacer(const Element& e)
{
    gadgets::placer(e, std::span(tabargs).subspan(1, 4));
    return false;
}

bool lireplace(const Element& e)
{
    gadgets::rendreplace(e);
    return false;
}

bool montrer(const Element& e)
{
    if (forms::Image* i = image(e))
        i->setVisible(tabargs[1] != 0);
    return false;
}

bool visible(const Element& e)
{
    forms::Image* i = image(e);
    gadgets::rendre(gadgets::oui(i && i->visible()));
    return false;
}

bool empiler(const Element& e)
{
    gadgets::ordre(image(e), tabargs[1]);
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

bool repeindre(const Element& e)
{
    if (forms::Image* i = image(e))
        i->refresh();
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

bool chercher(const Element& e)
{
    gadgets::rendre(gadgets::chercher(e, borner(tabargs[1], 0, 1) == 1));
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

bool lireetiquette(const Element& e)
{
    forms::Image* i = image(e);
    gadgets::rendreetiquette(i ? i->tag() : std::string());
    return false;
}

bool fixeretiquette(const Element& e)
{
    if (forms::Image* i = image(e))
        i->setTag(gadgets::etiquette(tabargs[1], tabargs[2]));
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
    {'A', 8, creer},          {'B', 5, deplacer},  {'C', 1, lireplace},     {'D', 2, montrer},
    {'E', 1, visible},        {'F', 2, empiler},   {'G', 2, apparence},     {'H', 2, bordure},
    {'I', 2, etirer},         {'J', 1, repeindre}, {'K', 1, charger},       {'L', 1, effacer},
    {'M', 2, chercher},       {'N', 2, copier},    {'O', 2, copiersurface}, {'P', 1, lireetiquette},
    {'Q', 3, fixeretiquette}, {'R', 3, ajuster},
};

} // namespace

void execimage()
{
    gadgets::executerlettre(lettres, lirelettre(), nommer);
}

} // namespace Vexo
