// TOOLBARLIST: toolbars of drop-down buttons inside the sheet (`LToolb`,
// kind 19) and on the window (`LLToolb`, kind 20): twenty buttons each with
// a menu of twenty entries, all hidden until a letter shows them. Choosing
// an entry runs its tag (the window's element events); S calls it from the
// statement.
#include "platform/forms/application.h"
#include "platform/ocx/toolbar.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes/barres.h"
#include "script/gadgets/listes/vues.h"
#include "script/gadgets/listesimages.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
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

int bouton(double b)
{
    return static_cast<int>(borner(b, 1, 20));
}

// Entry m (1..20) of a button; null outside.
const Toolbar::Entree* entree(Toolbar* t, int b, int m)
{
    const Toolbar::Bouton* x = t ? t->button(b) : nullptr;
    return x && m >= 1 && m <= int(x->menu.size()) ? &x->menu[std::size_t(m - 1)] : nullptr;
}

template <class F> void changerentree(Toolbar* t, int b, int m, F f)
{
    if (t)
        t->changeButton(b, [m, &f](Toolbar::Bouton& x) {
            if (m >= 1 && m <= int(x.menu.size()))
                f(x.menu[std::size_t(m - 1)]);
        });
}

// An entry's text: trimmed, "..." when nothing is left.
std::string texteentree(const std::string& t)
{
    const std::string r = cp1252::trim(t);
    return r.empty() ? "..." : r;
}

// A: x, y, width, look, border, button style, image list, caption placing.
bool creer(const Element& e)
{
    Toolbar* t = barre(e);
    const double place[] = {tabargs[2], tabargs[3], tabargs[4]};
    gadgets::placer(e, place);
    if (!t)
        return false;
    t->setAppearance(static_cast<int>(borner(tabargs[5], 0, 1)));
    t->setBorderStyle(static_cast<int>(borner(tabargs[6], 0, 1)));
    t->setStyle(static_cast<int>(borner(tabargs[7], 0, 1)));
    t->setImageList(sourceimages(numeroliste(tabargs[8])));
    t->setTextAlignment(static_cast<int>(borner(tabargs[9], 0, 1)));
    montrerdevant(t);
    t->refresh();
    forms::doEvents();
    return false;
}

// F: twin, colour: the back colour of every toolbar of the window.
bool fond(const Element&)
{
    if (nombres(2))
        barres::fondbarres(tabargs[1]);
    return false;
}

// Every entry of button b back to "a", no event, hidden.
void viderMenu(Toolbar::Bouton& b)
{
    for (Toolbar::Entree& x : b.menu) {
        x.texte = "a";
        x.tag = "0:0";
        x.visible = false;
    }
}

// G and H: button, picture (0..65535); caption (as given). G also empties
// the menu and shows the button.
bool legende(const Element& e, bool preparer)
{
    std::string c;
    if (!texte(c))
        return false;
    const auto image = static_cast<int>(borner(tabargs[3], 0, 65535));
    if (Toolbar* t = barre(e))
        t->changeButton(bouton(tabargs[2]), [&](Toolbar::Bouton& b) {
            b.legende = c;
            b.image = image;
            if (!preparer)
                return;
            viderMenu(b);
            b.visible = true;
        });
    return false;
}

bool preparer(const Element& e)
{
    return legende(e, true);
}

bool renommer(const Element& e)
{
    return legende(e, false);
}

bool montrerbouton(const Element& e)
{
    if (Toolbar* t = barre(e))
        t->changeButton(bouton(tabargs[2]), [](Toolbar::Bouton& b) { b.visible = drapeau(tabargs[3]); });
    return false;
}

bool activerbouton(const Element& e)
{
    if (Toolbar* t = barre(e))
        t->changeButton(bouton(tabargs[2]), [](Toolbar::Bouton& b) { b.actif = drapeau(tabargs[3]); });
    return false;
}

bool vidermenu(const Element& e)
{
    if (Toolbar* t = barre(e))
        t->changeButton(bouton(tabargs[2]), viderMenu);
    return false;
}

// L: button, entry; text; script, block: the entry shown with its tag.
bool remplir(const Element& e)
{
    Toolbar* t = barre(e);
    const int b = bouton(tabargs[2]), m = bouton(tabargs[3]);
    std::string c;
    if (!texte(c))
        return false;
    changerentree(t, b, m, [&c](Toolbar::Entree& x) { x.texte = texteentree(c); });
    if (!nombres(2))
        return false;
    const std::string tag = etiquette(tabargs[0], tabargs[1]);
    changerentree(t, b, m, [&tag](Toolbar::Entree& x) {
        x.tag = tag;
        x.visible = true;
    });
    return false;
}

bool montrerentree(const Element& e)
{
    changerentree(barre(e), bouton(tabargs[2]), bouton(tabargs[3]),
                  [](Toolbar::Entree& x) { x.visible = drapeau(tabargs[4]); });
    return false;
}

bool activerentree(const Element& e)
{
    changerentree(barre(e), bouton(tabargs[2]), bouton(tabargs[3]),
                  [](Toolbar::Entree& x) { x.actif = drapeau(tabargs[4]); });
    return false;
}

bool renommerentree(const Element& e)
{
    std::string c;
    if (texte(c))
        changerentree(barre(e), bouton(tabargs[2]), bouton(tabargs[3]),
                      [&c](Toolbar::Entree& x) { x.texte = texteentree(c); });
    return false;
}

// P: the entry's text (a missing entry leaves the destination as it was).
bool lireentree(const Element& e)
{
    if (!outils::destinationtexte())
        return false;
    const Toolbar::Entree* x = entree(barre(e), bouton(tabargs[2]), bouton(tabargs[3]));
    rendretexte(x ? x->texte : valtexte);
    return false;
}

bool lireetiquette(const Element& e)
{
    const Toolbar::Entree* x = entree(barre(e), bouton(tabargs[2]), bouton(tabargs[3]));
    rendreetiquette(x ? x->tag : std::string());
    return false;
}

bool etiquette(const Element& e)
{
    const std::string tag = gadgets::etiquette(tabargs[4], tabargs[5]);
    changerentree(barre(e), bouton(tabargs[2]), bouton(tabargs[3]),
                  [&tag](Toolbar::Entree& x) { x.tag = tag; });
    return false;
}

// S: button, entry, flag: the entry's tag called when it is shown (and
// enabled, with flag 1).
bool tirer(const Element& e)
{
    const Toolbar::Entree* x = entree(barre(e), bouton(tabargs[2]), bouton(tabargs[3]));
    if (!x || !x->visible || (drapeau(tabargs[4]) && !x->actif))
        return false;
    return barres::appeler(x->tag);
}

constexpr Lettre lettres[] = {
    {'A', 10, creer},         standard::montrer('B'),  standard::ordre('C'),     standard::placer('D'),
    standard::lireplace('E'), {'F', 0, fond},          {'G', 4, preparer},       {'H', 4, renommer},
    {'I', 4, montrerbouton},  {'J', 4, activerbouton}, {'K', 3, vidermenu},      {'L', 4, remplir},
    {'M', 5, montrerentree},  {'N', 5, activerentree}, {'O', 4, renommerentree}, {'P', 4, lireentree},
    {'Q', 4, lireetiquette},  {'R', 6, etiquette},     {'S', 5, tirer},
};

} // namespace

void exectoolbarlist()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genres::ltoolb); });
}

// The design of the toolbars: twenty hidden drop-down buttons keyed "opt1"
// .., each with twenty hidden entries, entry m of button b with the text
// of the b-th letter and the key of that letter and m.
void concevoirtoolbarlist(ocx::Toolbar& t)
{
    std::vector<Toolbar::Bouton> boutons(20);
    for (int b = 1; b <= 20; ++b) {
        Toolbar::Bouton& x = boutons[std::size_t(b - 1)];
        x.cle = "opt" + std::to_string(b);
        x.style = 5;
        x.visible = false;
        const std::string lettre(1, static_cast<char>('a' + b - 1));
        for (int m = 1; m <= 20; ++m)
            x.menu.push_back({lettre, lettre + std::to_string(m), "0:0", false, true});
    }
    t.setButtons(std::move(boutons));
}

} // namespace Vexo
