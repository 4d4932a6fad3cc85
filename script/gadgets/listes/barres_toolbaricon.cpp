// TOOLBARICON: icon toolbars inside the sheet (`Toolb`, kind 13) and on the
// window (`fToolb`, kind 14): buttons numbered from 1 and keyed "Ic1",
// "Ic2" ..., each with an icon, a caption, a tool tip and a tag. A click on
// a button runs its tag and is remembered as the toolbar's last click (the
// window's element events); O calls a tag from the statement, V reads the
// last click.
#include "platform/forms/controlarray.h"
#include "platform/ocx/toolbar.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes/barres.h"
#include "script/gadgets/listes/vues.h"
#include "script/gadgets/listesimages.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using ocx::Toolbar;

Toolbar* barre(const Element& e)
{
    return e.comme<Toolbar>();
}

int position(double p)
{
    return static_cast<int>(borner(p, 1, 255));
}

// The keys "Ic1" .. after a change of the buttons.
void renumeroter(Toolbar* t)
{
    for (int p = 1; t && p <= t->count(); ++p)
        t->changeButton(p, [p](Toolbar::Bouton& b) { b.cle = "Ic" + std::to_string(p); });
}

// A: x, y, width, look, border, button style, image list, caption placing;
// then the count (1..255): that many new buttons, hidden, tagged "0:0".
bool creer(const Element& e)
{
    Toolbar* t = barre(e);
    const double place[] = {tabargs[2], tabargs[3], tabargs[4]};
    gadgets::placer(e, place);
    if (t) {
        t->setAppearance(static_cast<int>(borner(tabargs[5], 0, 1)));
        t->setBorderStyle(static_cast<int>(borner(tabargs[6], 0, 1)));
        t->setStyle(static_cast<int>(borner(tabargs[7], 0, 1)));
        t->setImageList(sourceimages(numeroliste(tabargs[8])));
        t->setTextAlignment(static_cast<int>(borner(tabargs[9], 0, 1)));
    }
    if (!nombres(1) || !t)
        return false;
    std::vector<Toolbar::Bouton> boutons(static_cast<std::size_t>(borner(tabargs[0], 1, 255)));
    for (std::size_t p = 0; p < boutons.size(); ++p) {
        boutons[p].cle = "Ic" + std::to_string(p + 1);
        boutons[p].tag = "0:0";
        boutons[p].visible = false;
    }
    t->setButtons(std::move(boutons));
    montrerdevant(t);
    t->refresh();
    return false;
}

// I: twin, switch: every shown toolbar of the surface enabled or disabled.
bool activertous(const Element&)
{
    if (!nombres(2))
        return false;
    vues::activertous(element(tabargs[0], 0, genres::toolb), tabargs[1] >= 1);
    return false;
}

// K: button (0..19, the first twenty), property (1 enabled, 0 shown), value.
bool regler(const Element& e)
{
    const bool actif = drapeau(tabargs[3]), v = drapeau(tabargs[4]);
    if (Toolbar* t = barre(e))
        t->changeButton(static_cast<int>(borner(tabargs[2], 0, 19)) + 1,
                        [actif, v](Toolbar::Bouton& b) { (actif ? b.actif : b.visible) = v; });
    return false;
}

// L: button, icon (1..255), shown (0..1); caption, tool tip; script, block.
bool bouton(const Element& e)
{
    const int p = position(tabargs[2]), image = position(tabargs[3]);
    const bool visible = drapeau(tabargs[4]);
    std::string legende, bulle;
    if (!texte(legende) || !texte(bulle) || !nombres(2))
        return false;
    const std::string tag = etiquette(tabargs[0], tabargs[1]);
    if (Toolbar* t = barre(e); t && p <= t->count()) {
        t->changeButton(p, [&](Toolbar::Bouton& b) {
            b.image = image;
            b.legende = legende;
            b.infobulle = bulle;
            b.tag = tag;
            b.visible = visible;
        });
        t->refresh();
    }
    return false;
}

bool etiquette(const Element& e)
{
    const std::string tag = gadgets::etiquette(tabargs[3], tabargs[4]);
    if (Toolbar* t = barre(e))
        t->changeButton(position(tabargs[2]), [&tag](Toolbar::Bouton& b) { b.tag = tag; });
    return false;
}

bool lireetiquette(const Element& e)
{
    Toolbar* t = barre(e);
    const Toolbar::Bouton* b = t ? t->button(position(tabargs[2])) : nullptr;
    rendreetiquette(b ? b->tag : std::string());
    return false;
}

// O: button, flag: its tag called when it is shown (and enabled, with flag 1).
bool tirer(const Element& e)
{
    Toolbar* t = barre(e);
    const Toolbar::Bouton* b = t ? t->button(position(tabargs[2])) : nullptr;
    if (!b || !b->visible || (drapeau(tabargs[3]) && !b->actif))
        return false;
    return barres::appeler(b->tag);
}

// P: every button hidden, enabled, blank; tags and keys stay.
bool effacer(const Element& e)
{
    Toolbar* t = barre(e);
    for (int p = 1; t && p <= t->count(); ++p)
        t->changeButton(p, [](Toolbar::Bouton& b) {
            b.visible = false;
            b.actif = true;
            b.legende.clear();
            b.infobulle.clear();
            b.image = 0;
        });
    return false;
}

bool visible(const Element& e)
{
    Toolbar* t = barre(e);
    const Toolbar::Bouton* b = t ? t->button(position(tabargs[2])) : nullptr;
    rendre(oui(b && b->visible));
    return false;
}

bool actif(const Element& e)
{
    Toolbar* t = barre(e);
    const Toolbar::Bouton* b = t ? t->button(position(tabargs[2])) : nullptr;
    rendre(oui(b && b->actif));
    return false;
}

// S: start, mode: the first button from the start shown (1) or hidden (0); 0 none.
bool chercherbouton(const Element& e)
{
    Toolbar* t = barre(e);
    const int n = t ? t->count() : 0;
    int trouve = 0;
    for (int p = n > 0 ? static_cast<int>(borner(tabargs[2], 1, n)) : 1; p <= n && trouve == 0; ++p)
        if (t->button(p)->visible == drapeau(tabargs[3]))
            trouve = p;
    rendre(trouve);
    return false;
}

// T: twin, colour: the back colour of every toolbar of the window.
bool fond(const Element&)
{
    if (nombres(2))
        barres::fondbarres(tabargs[1]);
    return false;
}

bool images(const Element& e)
{
    if (Toolbar* t = barre(e)) {
        t->setImageList(nullptr);
        t->setImageList(sourceimages(numeroliste(tabargs[2])));
    }
    return false;
}

bool dernierclic(const Element& e)
{
    const auto& d = e.feuille ? boutonchoisi : boutonchoisif;
    rendre(e.index >= 0 && static_cast<std::size_t>(e.index) < d.size() ? d[static_cast<std::size_t>(e.index)]
                                                                        : 0);
    return false;
}

bool compter(const Element& e)
{
    Toolbar* t = barre(e);
    rendre(t ? t->count() : 0);
    return false;
}

// X: the button goes (never the last one) and the others are keyed again.
bool retirer(const Element& e)
{
    Toolbar* t = barre(e);
    if (!t || t->count() < 2 || position(tabargs[2]) > t->count())
        return false;
    t->remove(position(tabargs[2]));
    renumeroter(t);
    return false;
}

// Y: icon (1..255); caption, tool tip; script, block: a shown button at the end.
bool ajouter(const Element& e)
{
    const int image = position(tabargs[2]);
    std::string legende, bulle;
    if (!texte(legende) || !texte(bulle) || !nombres(2))
        return false;
    Toolbar* t = barre(e);
    if (!t)
        return false;
    Toolbar::Bouton b;
    b.cle = "Ic" + std::to_string(t->count() + 1);
    b.legende = legende;
    b.infobulle = bulle;
    b.image = image;
    b.tag = gadgets::etiquette(tabargs[0], tabargs[1]);
    t->add(t->count() + 1, b);
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 10, creer},
    standard::activer('B', Regle::NonNul),
    standard::montrer('C', Regle::NonNul),
    standard::ordre('D'),
    standard::placer('E'),
    standard::visible('F'),
    standard::actif('G'),
    standard::lireplace('H'),
    {'I', 0, activertous},
    standard::chercher('J'),
    {'K', 5, regler},
    {'L', 5, bouton},
    {'M', 5, etiquette},
    {'N', 3, lireetiquette},
    {'O', 4, tirer},
    {'P', 2, effacer},
    {'Q', 3, visible},
    {'R', 3, actif},
    {'S', 4, chercherbouton},
    {'T', 0, fond},
    {'U', 3, images},
    {'V', 2, dernierclic},
    {'W', 2, compter},
    {'X', 3, retirer},
    {'Y', 3, ajouter},
};

} // namespace

void exectoolbaricon()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genres::toolb); });
}

} // namespace Vexo
