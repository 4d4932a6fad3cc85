// TABSTRIP: the program's own tab strips inside the sheet (`Onglet`, kind
// 21) and on the window (`SOnglet`, kind 22). Tabs are numbered from 1;
// each tab's tag (script, block) stands in the window's tab tables, one row
// per strip and surface. A click on a strip runs the current tab's tag
// (the window's element events); F and K call it from the statement.
#include "controls/klbtab.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes/barres.h"
#include "script/gadgets/listes/vues.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/evenements.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using controls::KLBTab;

KLBTab* onglets(const Element& e)
{
    return e.comme<KLBTab>();
}

// The row of the strip's tab tags; null when the table has none.
EvtOnglets* tags(const Element& e)
{
    auto& table = e.feuille ? evtonglets : evtongletsf;
    return e.index >= 0 && static_cast<std::size_t>(e.index) < table.size()
               ? &table[static_cast<std::size_t>(e.index)]
               : nullptr;
}

// A tab number limited to the strip's tabs.
int onglet(KLBTab* o, double t)
{
    return static_cast<int>(borner(t, 1, o ? o->Tabs() : 1));
}

// A: x, y, width, height, colour, count (1..32), style, tab width: the tabs
// captioned 1 .. n, the first one current.
bool creer(const Element& e)
{
    KLBTab* o = onglets(e);
    if (!o)
        return false;
    const int n = static_cast<int>(borner(tabargs[7], 1, 32));
    o->setTabs(n);
    const double place[] = {double(entier(tabargs[2])), double(entier(tabargs[3])),
                            double(entier(tabargs[4])), double(entier(tabargs[5]))};
    gadgets::placer(e, place);
    o->setstyle(static_cast<int>(borner(tabargs[8], 0, 1)));
    o->setLenTab(static_cast<int16_t>(static_cast<uint16_t>(borner(tabargs[9], 0, 65535))));
    gdi::Couleur c = 0;
    if (couleur(entier(tabargs[6]), c)) {
        o->setBackColor(c);
        o->setTabColor(c);
        o->setSelectedTabColor(c);
    }
    for (int t = 1; t <= n; ++t) {
        o->setCurrentTab(t - 1);
        o->setCaption(std::to_string(t));
    }
    o->setCurrentTab(0);
    montrerdevant(o);
    return false;
}

// B: tab; caption; script, block: the tab becomes current with its caption
// (trimmed) and its tag. A number the table cannot hold keeps the old one.
bool legende(const Element& e)
{
    KLBTab* o = onglets(e);
    const int t = onglet(o, tabargs[2]);
    std::string c;
    if (!texte(c))
        return false;
    if (o) {
        o->setCurrentTab(t - 1);
        o->setCaption(cp1252::trim(c));
    }
    if (!nombres(2))
        return false;
    EvtOnglets* r = tags(e);
    if (!r || !o)
        return false;
    int16_t script = 0;
    int32_t bloc = 0;
    auto& entree = (*r)[static_cast<std::size_t>(t)];
    if (numtext::toInt16(tabargs[0], script))
        entree[0] = script;
    if (evenements::bloclarge(tabargs[1], bloc))
        entree[1] = bloc;
    return false;
}

// The call of tab t's tag (nothing for script 0).
bool appelertab(const Element& e, int t)
{
    const EvtOnglets* r = tags(e);
    if (!r || t < 0 || t > 32)
        return false;
    const auto& entree = (*r)[static_cast<std::size_t>(t)];
    return entree[0] != 0 && barres::appeler(entree[0], entree[1]);
}

// F: tab, run flag: the tab becomes current; with 1 its tag is called.
bool choisir(const Element& e)
{
    KLBTab* o = onglets(e);
    const int t = onglet(o, tabargs[2]);
    if (o)
        o->setCurrentTab(t - 1);
    return drapeau(tabargs[3]) && appelertab(e, t);
}

// G: which colour (0..7), colour.
bool couleur(const Element& e)
{
    KLBTab* o = onglets(e);
    gdi::Couleur c = 0;
    if (!o || !gadgets::couleur(entier(tabargs[3]), c))
        return false;
    switch (static_cast<int>(borner(tabargs[2], 0, 7))) {
    case 0:
        o->setBackColor(c);
        break;
    case 1:
        o->setDarkColor3D(c);
        break;
    case 2:
        o->setHighlightColor3D(c);
        break;
    case 3:
        o->setLowlightColor3D(c);
        break;
    case 4:
        o->setSelectedTabColor(c);
        break;
    case 5:
        o->setSelectedTextColor(c);
        break;
    case 6:
        o->setTabColor(c);
        break;
    default:
        o->setTextColor(c);
        break;
    }
    return false;
}

// H: the current tab (from 1) and its caption.
bool courant(const Element& e)
{
    KLBTab* o = onglets(e);
    if (rendre(o ? o->CurrentTab() + 1 : 0))
        rendrechaine(o ? o->Caption() : std::string());
    return false;
}

bool effacer(const Element& e)
{
    KLBTab* o = onglets(e);
    EvtOnglets* r = tags(e);
    for (int t = 1; o && r && t <= o->Tabs() && t <= 32; ++t)
        (*r)[static_cast<std::size_t>(t)] = {0, 0};
    return false;
}

// J: margin x, margin y: the page area inside the margins.
bool page(const Element& e)
{
    const std::array<double, 4> p = place(e);
    const double mx = entier(tabargs[2]), my = entier(tabargs[3]);
    rendre(p[0] + 3 + mx);
    rendre(p[1] + 25 + my);
    rendre(p[2] - 6 - 2 * mx);
    rendre(p[3] - 28 - 2 * my);
    return false;
}

bool tirer(const Element& e)
{
    return appelertab(e, onglet(onglets(e), tabargs[2]));
}

constexpr Lettre lettres[] = {
    {'A', 10, creer},     {'B', 3, legende}, standard::montrer('C'), {'D', 3, activerpropre<KLBTab>},
    standard::ordre('E'), {'F', 4, choisir}, {'G', 4, couleur},      {'H', 2, courant},
    {'I', 2, effacer},    {'J', 4, page},    {'K', 3, tirer},
};

} // namespace

void exectabstrip()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genres::onglet); });
}

} // namespace Vexo
