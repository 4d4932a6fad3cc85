// TABSTRIP2: the four vertical tab strips that the run-time window carries
// ready-made, outside the registry: strips 0 and 1 on the window (twin 0),
// strips 0 and 1 inside the sheet (twin 1), each of 27 tabs. A click on a
// tab runs its tag (its click, installed with the strips); F calls it from
// the statement.
#include "platform/forms/controlarray.h"
#include "platform/ocx/tabstrip.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/fabriquesgadgets.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes/barres.h"
#include "script/gadgets/listes/vues.h"
#include "script/instructions/hote.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/evenements.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using ocx::TabStrip;

constexpr int nbonglets = 27;

// Twin 0 the window's strips, 1 the sheet's; strip 0 or 1.
Element bande()
{
    Element e;
    e.feuille = drapeau(tabargs[0]);
    e.fenetre = fenetrechargee();
    e.index = static_cast<int>(borner(tabargs[1], 0, 1));
    forms::ControlArrayBase* t =
        e.fenetre ? e.fenetre->fixe(e.feuille ? "TabStrip2F" : "TabStrip2") : nullptr;
    e.fixe = t ? t->membre(e.index) : nullptr;
    return e;
}

TabStrip* strip(const Element& e)
{
    return e.comme<TabStrip>();
}

int onglet(double t)
{
    return static_cast<int>(borner(t, 1, nbonglets));
}

// A: left, top, height, tabs in use (1..27): each tab takes the height
// divided by that number plus one.
bool placer(const Element& e)
{
    TabStrip* s = strip(e);
    if (!s)
        return false;
    const double place[] = {tabargs[2], tabargs[3]};
    gadgets::placer(e, place);
    if (tabargs[4] >= 0)
        s->setHeight(static_cast<float>(tabargs[4]));
    const int n = onglet(tabargs[5]);
    s->setTabFixedHeight(entier(s->height()) / (n + 1));
    montrerdevant(s);
    s->refresh();
    return false;
}

// B: tab; caption; script (10..640), block (0..65535).
bool legende(const Element& e)
{
    const int t = onglet(tabargs[2]);
    std::string c;
    if (!texte(c))
        return false;
    TabStrip* s = strip(e);
    if (s)
        s->setCaption(t, c);
    if (!nombres(2) || !s)
        return false;
    s->setTabTag(t, etiquette(borner(tabargs[0], 10, 640), borner(tabargs[1], 0, 65535)));
    return false;
}

bool montrer(const Element& e)
{
    if (forms::Control* c = e.controle())
        c->setVisible(drapeau(tabargs[2]));
    return false;
}

bool activer(const Element& e)
{
    if (forms::Control* c = e.controle())
        c->setEnabled(drapeau(tabargs[2]));
    return false;
}

// F: tab t's tag called when its script and block are both given.
bool tirer(const Element& e)
{
    TabStrip* s = strip(e);
    double script = 0, bloc = 0;
    if (!s || !lireetiquettearrondie(s->tabTag(onglet(tabargs[2])), script, bloc) || script == 0 || bloc == 0)
        return false;
    return barres::appeler(script, bloc);
}

// G: the selected tab (0 none) and its caption.
bool choix(const Element& e)
{
    TabStrip* s = strip(e);
    const int t = s ? s->selectedItem() : 0;
    if (rendre(t))
        rendrechaine(t > 0 ? s->caption(t) : std::string());
    return false;
}

bool effacer(const Element& e)
{
    TabStrip* s = strip(e);
    for (int t = 1; s && t <= nbonglets; ++t) {
        s->setCaption(t, "");
        s->setTabTag(t, "0:0");
    }
    return false;
}

bool choisir(const Element& e)
{
    if (TabStrip* s = strip(e))
        s->setSelectedItem(onglet(tabargs[2]));
    return false;
}

bool choisi(const Element& e)
{
    TabStrip* s = strip(e);
    rendre(oui(s && s->selectedItem() == onglet(tabargs[2])));
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 6, placer}, {'B', 3, legende}, {'C', 3, montrer}, {'D', 3, activer}, {'E', 3, vues::ordre},
    {'F', 3, tirer},  {'G', 2, choix},   {'H', 2, effacer}, {'I', 3, choisir}, {'J', 3, choisi},
};

// The strips: 375 x 11160 twips, Arial 9, hidden, tabs 1..8 captioned
// and keyed, 9..27 blank, every tag "0:0".
TableauFixe bandes(const char* nom, Surface surface, std::array<QPoint, 2> places)
{
    TableauFixe t;
    t.nom = nom;
    t.surface = surface;
    t.motcle = "TABSTRIP2";
    t.fabrique = fabriqueavec<TabStrip>(
        [](forms::ControlArray<TabStrip>& a) {
            a.on(&TabStrip::onClick, [&a](int i) {
                const int t = a[i].selectedItem();
                if (t >= 1 && t <= nbonglets)
                    evenements::tirerlarge(a[i].tabTag(t));
            });
        },
        2);
    t.conception = concevoir<TabStrip>([places](TabStrip& s) {
        static const char* const noms[] = {"un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit"};
        std::vector<TabStrip::Onglet> o(nbonglets);
        for (int i = 0; i < nbonglets; ++i) {
            o[std::size_t(i)].tag = "0:0";
            if (i < 8) {
                o[std::size_t(i)].legende = noms[i];
                o[std::size_t(i)].cle = "clef" + std::to_string(i + 1);
            }
        }
        const QPoint p = places[std::size_t(std::clamp(s.index(), 0, 1))];
        s.move(float(p.x()) / 15, float(p.y()) / 15, 375.0f / 15, 11160.0f / 15);
        s.setVertical(true);
        s.setTabs(o);
        s.font().setName("Arial");
        s.font().setSize(9);
    });
    return t;
}

} // namespace

void exectabstrip2()
{
    const uint8_t lettre = lirelettre();
    executerlettre(lettres, lettre, [](const Lettre&) { return bande(); });
}

void installertabstrip2()
{
    installerfixe(bandes("TabStrip2", Surface::Fenetre, {QPoint(0, 0), QPoint(360, 0)}));
    installerfixe(bandes("TabStrip2F", Surface::Feuille, {QPoint(7560, -240), QPoint(6000, 0)}));
}

} // namespace Vexo
