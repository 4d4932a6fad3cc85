// PROGRESSBAR: plain progress bars inside the sheet (`PBar`, kind 67) and
// on the window (`PBarf`, kind 68). A bar shows its value between its
// minimum and maximum; its tool tip holds any text, or the percentage (R).
// No event, no tag.
#include <cmath>

#include "platform/forms/progressbar.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;

forms::ProgressBar* barre(const Element& e)
{
    return e.comme<forms::ProgressBar>();
}

void fixercouleurs(forms::ProgressBar* b, double fond, double remplissage)
{
    gdi::Couleur c = 0;
    if (b && couleur(fond, c))
        b->setBackColor(c);
    if (b && couleur(remplissage, c))
        b->setBarColor(c);
}

// A: x, y, width, height, look, border, orientation (passed as they are),
// then the back and bar colours. Range 0 to 1, value 0, no tool tip.
bool creer(const Element& e)
{
    forms::ProgressBar* b = barre(e);
    if (b) {
        b->setOrientation(entier(tabargs[8]));
        b->setAppearance(entier(tabargs[6]));
        const double place[] = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
        gadgets::placer(e, place);
        b->setMax(1);
        b->setMin(0);
        b->setValue(0);
        b->setToolTipText("");
    }
    if (!nombres(2))
        return false;
    fixercouleurs(b, tabargs[0], tabargs[1]);
    montrerdevant(b);
    return false;
}

// H: the border, 0 none or 1 a line; the bar draws one look whatever it is.
bool bordure(const Element&)
{
    return false;
}

bool orientation(const Element& e)
{
    if (forms::ProgressBar* b = barre(e))
        b->setOrientation(static_cast<int>(borner(tabargs[2], 0, 1)));
    return false;
}

// J: the maximum first (raised to the minimum given when below it), then the minimum.
bool plage(const Element& e)
{
    const double bas = tabargs[2];
    const double haut = tabargs[3] >= bas ? tabargs[3] : bas;
    if (forms::ProgressBar* b = barre(e)) {
        b->setMax(static_cast<float>(haut));
        b->setMin(static_cast<float>(bas));
    }
    return false;
}

bool lireplage(const Element& e)
{
    forms::ProgressBar* b = barre(e);
    rendre({b ? b->min() : 0.0, b ? b->max() : 0.0});
    return false;
}

bool valeur(const Element& e)
{
    if (forms::ProgressBar* b = barre(e))
        b->setValue(static_cast<float>(borner(tabargs[2], b->min(), b->max())));
    return false;
}

bool lirevaleur(const Element& e)
{
    forms::ProgressBar* b = barre(e);
    rendre(b ? b->value() : 0.0);
    return false;
}

bool couleurs(const Element& e)
{
    fixercouleurs(barre(e), tabargs[2], tabargs[3]);
    return false;
}

bool bulle(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    if (forms::Control* c = e.controle()) {
        c->setToolTipText(cp1252::trim(t));
        c->refresh();
    }
    return false;
}

bool lirebulle(const Element& e)
{
    forms::Control* c = e.controle();
    rendrechaine(c ? cp1252::trim(c->toolTipText()) : std::string());
    return false;
}

// The value as a percentage of the maximum, rounded down; 0 for a maximum of 0.
double pourcentage(forms::ProgressBar* b)
{
    if (!b || b->max() == 0)
        return 0;
    const double v = b->value(), m = b->max();
    return std::floor(v / (m / 100));
}

bool ecrirepourcentage(const Element& e)
{
    forms::ProgressBar* b = barre(e);
    if (!b)
        return false;
    b->setToolTipText(numtext::text(pourcentage(b)) + "%");
    b->refresh();
    return false;
}

bool lirepourcentage(const Element& e)
{
    rendre(pourcentage(barre(e)));
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 9, creer},           standard::placer('B'),
    standard::lireplace('C'),  standard::montrer('D', Regle::NonNul),
    standard::visible('E'),    standard::ordre('F'),
    standard::bordure('G'),    {'H', 3, bordure},
    {'I', 3, orientation},     {'J', 4, plage, true, Numero::Tronque},
    {'K', 2, lireplage},       {'L', 3, valeur, true, Numero::Tronque},
    {'M', 2, lirevaleur},      standard::chercher('N'),
    {'O', 4, couleurs},        {'P', 2, bulle},
    {'Q', 2, lirebulle},       {'R', 2, ecrirepourcentage},
    {'S', 2, lirepourcentage}, standard::redessiner('T'),
};

} // namespace

void execprogressbar()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genres::pbar); });
}

} // namespace Vexo
