// ANIMATION: AVI animation elements on the sheet (`Animation`, kind 5) and
// on the window (`Animation1`, kind 6). Their tag holds the path of the
// clip B opened (empty: none). They raise no events.
#include "platform/media/animationavi.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsimages.h"
#include "script/gadgets/outilsmedias.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using gadgets::Element;
using gadgets::Lettre;

Element nommer(const Lettre&)
{
    // The first two operands, surface then index, name the element, so a letter's own values begin
    // at tabargs[2].
    return gadgets::element(tabargs[0], tabargs[1], genres::animation);
}

media::AnimationAvi* animation(const Element& e)
{
    return e.comme<media::AnimationAvi>();
}

void fond(media::AnimationAvi& a, double couleur)
{
    // When couleur32 refuses the value, the element keeps its present back colour.
    if (gdi::Couleur c = 0; medias::couleur32(couleur, c))
        a.setBackColor(c);
}

bool creer(const Element& e)
{
    // Takes tabargs[2] to tabargs[5]. ANIMATION(A, 0, 1, 10, 20, 30, 40, 255, 7) places with 10,
    // 20, 30, 40; 255 is the colour and 7 is limited to back style 1.
    gadgets::placer(e, std::span(tabargs).subspan(2, 4));
    media::AnimationAvi* a = animation(e);
    if (!a)
        return false;
    fond(*a, tabargs[6]);
    a->setBackStyle(static_cast<int>(borner(tabargs[7], 0, 1)));
    gadgets::montrerdevant(a);
    return false;
}

// B: virtual paths only on the sheet; any existing file is opened (a file
// that holds no clip then plays nothing).
bool ouvrir(const Element& e)
{
    std::string t;
    if (!gadgets::texte(t))
        return false;
    const std::string chemin = e.feuille ? cp1252::trim(images::chemin(t)) : cp1252::trim(t);
    // This answers 0 before the element is touched, so a missing file leaves the previous clip and
    // its tag in place.
    if (!medias::fichierordinaire(chemin)) {
        gadgets::rendre(0);
        return false;
    }
    if (media::AnimationAvi* a = animation(e)) {
        // The tag tells whether a clip is held, so the old one is stopped and closed before open
        // takes the new path.
        if (!a->tag().empty()) {
            a->stop();
            a->close();
        }
        a->open(chemin);
        a->setTag(chemin);
    }
    gadgets::rendre(1);
    return false;
}

bool jouer(const Element& e)
{
    media::AnimationAvi* a = animation(e);
    if (!a)
        return false;
    // The value is limited to 0..2 first: C 9 becomes 2 and frees the element through the default
    // case.
    switch (static_cast<int>(borner(tabargs[2], 0, 2))) {
    case 0:
        a->stop();
        break;
    case 1:
        if (!a->tag().empty())
            a->play();
        break;
    default:
        a->stop();
        a->close();
        a->setTag("");
        break;
    }
    return false;
}

bool reglage(const Element& e, uint8_t lettre)
{
    media::AnimationAvi* a = animation(e);
    if (!a)
        return false;
    const double v = tabargs[2];
    switch (lettre) {
    case 'F':
        fond(*a, v);
        break;
    case 'G':
        a->setBackStyle(static_cast<int>(borner(v, 0, 1)));
        break;
    case 'H':
        a->setCenter(borner(v, 0, 1) != 0);
        break;
    case 'I':
        a->setVisible(borner(v, 0, 1) != 0);
        break;
    default:
        gadgets::ordre(a, v);
        break;
    }
    return false;
}

// The table's handlers receive the element alone, so the letter is fixed at compile time and each
// instance passes its own to reglage.
template <uint8_t L> bool un(const Element& e)
{
    return reglage(e, L);
}

// The number is how many numeric operands are in tabargs before the handler runs. B counts 2, as
// ouvrir reads its path itself.
constexpr Lettre lettres[] = {
    {'A', 8, creer},
    {'B', 2, ouvrir},
    {'C', 3, jouer},
    gadgets::standard::placer('D'),
    gadgets::standard::lireplace('E'),
    {'F', 3, un<'F'>},
    {'G', 3, un<'G'>},
    {'H', 3, un<'H'>},
    {'I', 3, un<'I'>},
    {'J', 3, un<'J'>},
};

} // namespace

void execanimation()
{
    gadgets::executerlettre(lettres, lirelettre(), nommer);
}

} // namespace Vexo
