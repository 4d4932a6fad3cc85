// GIF: animated GIF elements on the sheet (`Animat`, kind 3) and on the
// window (`Animat1`, kind 4). Their tag records the real path of the file
// each shows (empty: the element is free). They raise no events.
#include <cmath>

#include "platform/media/gif89.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsimages.h"
#include "script/gadgets/outilsmedias.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using gadgets::Element;
using gadgets::Lettre;

Element nommer(const Lettre&)
{
    return gadgets::element(tabargs[0], tabargs[1], genres::animat);
}

media::Gif89* gif(const Element& e)
{
    return e.comme<media::Gif89>();
}

bool creer(const Element& e)
{
    media::Gif89* g = gif(e);
    if (!g)
        return false;
    g->setFileName("");
    g->setTag("");
    gadgets::placer(e, std::span(tabargs).subspan(2, 4));
    g->setAutoSize(borner(tabargs[6], 0, 1) == 1);
    g->setSpeed(50);
    gadgets::montrerdevant(g);
    return false;
}

// B: any existing file is handed to the element (whether it can show it
// or not); it does not play until C 1.
bool charger(const Element& e)
{
    std::string t;
    if (!gadgets::texte(t))
        return false;
    const std::string chemin = cp1252::trim(images::chemin(t));
    if (!medias::fichierordinaire(chemin)) {
        gadgets::rendre(0);
        return false;
    }
    if (media::Gif89* g = gif(e)) {
        g->stop();
        gadgets::montrerdevant(g);
        g->setFileName(chemin);
        g->setTag(chemin);
    }
    gadgets::rendre(1);
    return false;
}

bool jouer(const Element& e)
{
    media::Gif89* g = gif(e);
    if (!g)
        return false;
    switch (static_cast<int>(borner(tabargs[2], 0, 2))) {
    case 0:
        g->stop();
        break;
    case 1:
        if (!g->tag().empty())
            g->play();
        break;
    default:
        g->stop();
        g->setFileName("");
        g->setTag("");
        break;
    }
    return false;
}

bool vitesse(const Element& e)
{
    if (media::Gif89* g = gif(e))
        g->setSpeed(static_cast<int>(borner(tabargs[2], 0, 1000)));
    return false;
}

// F: the free element of lowest index (an empty tag); none makes no element.
bool libre(const Element&)
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return false;
    const bool feuille = gadgets::surfacefeuille(borner(std::trunc(valnum), 0, 1));
    const int genre = feuille ? genres::animat : genres::fenetre(genres::animat);
    FrmVexo1* f = fenetrechargee();
    forms::ControlArrayBase* t = f ? f->tableau(genre) : nullptr;
    for (int i = 0; t && i <= dernierelementgenre(genre); ++i) {
        forms::Control* c = t->membre(i);
        if (c && c->tag().empty()) {
            gadgets::rendre({1, static_cast<double>(i)});
            return false;
        }
    }
    gadgets::rendre({0, 0});
    return false;
}

bool fichier(const Element& e)
{
    media::Gif89* g = gif(e);
    gadgets::rendrechaine(g ? traduirechemin(1, g->tag()) : std::string());
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 7, creer},
    {'B', 2, charger},
    {'C', 3, jouer},
    {'D', 3, vitesse},
    gadgets::standard::montrer('E'),
    {'F', 0, libre},
    gadgets::standard::lireplace('G'),
    gadgets::standard::placer('H'),
    {'I', 2, fichier},
    gadgets::standard::ordre('J'),
};

} // namespace

void execgif()
{
    gadgets::executerlettre(lettres, lirelettre(), nommer);
}

} // namespace Vexo
