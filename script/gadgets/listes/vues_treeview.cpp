// TREEVIEW: tree views inside the sheet (`Tree`, kind 57) and on the window
// (`FTree`, kind 58). Nodes carry keys, texts, pictures of the tree's
// image list and tags. A click on a node runs the tree's tag, or the
// node's own tag once V switched the tree's node events on (the window's
// element events); M and U call them from the statement. Every tree takes
// one shared colour (J), the sheet's colour until a script gives another.
#include "platform/ocx/treeview.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes/vues.h"
#include "script/gadgets/listesimages.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using ocx::TreeView;

// The colour of every tree (fondarbres): the colour, and a second value
// that only counts in A's test whether both are 0.
std::array<int32_t, 2> fondarbres{};

void effacerfond()
{
    fondarbres = {0, 0};
}

TreeView* arbre(const Element& e)
{
    return e.comme<TreeView>();
}

void colorer(TreeView* a)
{
    gdi::Couleur c = 0;
    if (a && couleur(fondarbres[0], c))
        a->setFond(c);
}

std::vector<int16_t>& drapeaux(const Element& e)
{
    return e.feuille ? evtnoeuds : evtnoeudsf;
}

void fixerdrapeau(const Element& e, int16_t v)
{
    auto& d = drapeaux(e);
    if (e.index >= 0 && static_cast<std::size_t>(e.index) < d.size())
        d[static_cast<std::size_t>(e.index)] = v;
}

// A: x, y, width, height, border, pictures (0 none, 1..3 the icon lists,
// 4 + k image list k); font; size, script, block.
bool creer(const Element& e)
{
    TreeView* a = arbre(e);
    if (a)
        a->clear();
    const double place[] = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    gadgets::placer(e, place);
    if (a) {
        a->setBorderStyle(static_cast<int>(borner(tabargs[6], 0, 1)));
        const int images = static_cast<int>(borner(tabargs[7], 0, 4 + dernierelementgenre(genres::imagel)));
        a->setStyle(images == 0 ? 6 : 7);
        a->setImageList(sourceimages(std::max(0, images - 1)));
    }
    std::string nom;
    if (!texte(nom))
        return false;
    if (a)
        a->font().setName(cp1252::trim(nom));
    if (!nombres(3) || !a)
        return false;
    a->font().setSize(tabargs[0]);
    a->setTag(etiquette(tabargs[1], tabargs[2]));
    if (fondarbres[0] == 0 && fondarbres[1] == 0)
        if (FrmVexo1* f = fenetrechargee())
            fondarbres = {static_cast<int32_t>(nombrecouleur(f->Feuille.backColor())), 0};
    colorer(a);
    montrerdevant(a);
    fixerdrapeau(e, 0);
    return false;
}

bool placer(const Element& e)
{
    const double place[] = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    gadgets::placer(e, place);
    colorer(arbre(e));
    return false;
}

// I: which 1 tests Enabled, 0 Visible.
bool etat(const Element& e)
{
    forms::Control* c = e.controle();
    const bool actif = drapeau(tabargs[2]);
    rendre(oui(c && (actif ? c->enabled() : c->visible())));
    return false;
}

// J: the colour of every tree (shown at their next A, E, N, P or Q).
bool fond(const Element&)
{
    if (!nombres(2))
        return false;
    fondarbres = {entier(std::trunc(tabargs[0])), entier(std::trunc(tabargs[1]))};
    return false;
}

// K: twin, flag: every shown tree of the surface enabled or disabled.
bool activertous(const Element&)
{
    if (!nombres(2))
        return false;
    Element e = element(tabargs[0], 0, genres::tree);
    vues::activertous(e, drapeau(tabargs[1]));
    return false;
}

// M and U: the tree's or the selected node's tag, when the tree is shown
// (and enabled, when asked).
bool tirer(const Element& e, bool noeud)
{
    TreeView* a = arbre(e);
    if (!a || !a->visible() || (drapeau(tabargs[2]) && !a->enabled()))
        return false;
    return gadgets::tirer(noeud ? a->nodeTag(a->selectedItem()) : a->tag());
}

bool tirerarbre(const Element& e)
{
    return tirer(e, false);
}

bool tirernoeud(const Element& e)
{
    return tirer(e, true);
}

bool police(const Element& e)
{
    if (lettrepolice(e))
        colorer(arbre(e));
    return false;
}

bool vider(const Element& e)
{
    if (TreeView* a = arbre(e))
        a->clear();
    return false;
}

// P and Q: [parent key,] key, text; picture, script, block.
bool ajouter(const Element& e, bool enfant)
{
    std::string parent, cle, t;
    if ((enfant && !texte(parent)) || !texte(cle) || !texte(t) || !nombres(3))
        return false;
    TreeView* a = arbre(e);
    if (!a)
        return false;
    parent = cp1252::trim(parent);
    const int n = a->add(enfant ? std::optional<std::string_view>(parent) : std::nullopt, cp1252::trim(cle),
                         cp1252::trim(t), static_cast<int>(borner(tabargs[0], 1, 255)));
    if (n > 0)
        a->setNodeTag(n, etiquette(tabargs[1], tabargs[2]));
    colorer(a);
    return false;
}

bool ajouterracine(const Element& e)
{
    return ajouter(e, false);
}

bool ajouterenfant(const Element& e)
{
    return ajouter(e, true);
}

// R: part 0 the selected node's text, 1 its key, 2 its parent's text, 3 its root's text.
bool lirechoix(const Element& e)
{
    if (!outils::destinationtexte())
        return false;
    TreeView* a = arbre(e);
    const int n = a ? a->selectedItem() : 0;
    std::string t;
    switch (static_cast<int>(borner(tabargs[2], 0, 3))) {
    case 0:
        t = a ? a->text(n) : t;
        break;
    case 1:
        t = a ? a->key(n) : t;
        break;
    case 2:
        t = a ? a->text(a->parent(n)) : t;
        break;
    default:
        t = a ? a->text(a->root(n)) : t;
        break;
    }
    rendretexte(t);
    return false;
}

bool etiquettenoeud(const Element& e)
{
    if (TreeView* a = arbre(e))
        a->setNodeTag(a->selectedItem(), etiquette(tabargs[2], tabargs[3]));
    return false;
}

bool lireetiquettenoeud(const Element& e)
{
    TreeView* a = arbre(e);
    rendreetiquette(a ? a->nodeTag(a->selectedItem()) : std::string());
    return false;
}

bool evenementsnoeuds(const Element& e)
{
    fixerdrapeau(e, static_cast<int16_t>(borner(tabargs[2], 0, 1)));
    return false;
}

bool enfants(const Element& e)
{
    TreeView* a = arbre(e);
    rendre(a ? a->children(a->selectedItem()) : 0);
    return false;
}

bool trier(const Element& e)
{
    if (TreeView* a = arbre(e))
        a->setSorted(drapeau(tabargs[2]));
    return false;
}

bool compter(const Element& e)
{
    TreeView* a = arbre(e);
    rendre(a ? a->count() : 0);
    return false;
}

// Z: node i (1 .. count): its text (part 0) or key (1); nothing written
// when no node stands there.
bool lirenoeud(const Element& e)
{
    TreeView* a = arbre(e);
    const int n = static_cast<int>(borner(tabargs[2], 1, a ? a->count() : 0));
    const bool cle = drapeau(tabargs[3]);
    if (!outils::destinationtexte() || !a || n < 1 || n > a->count())
        return false;
    rendretexte(cle ? a->key(n) : a->text(n));
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 8, creer},
    standard::activer('B', Regle::NonNul),
    standard::montrer('C', Regle::NonNul),
    standard::ordre('D'),
    {'E', 6, placer},
    standard::lireplace('F'),
    standard::etiquette('G'),
    standard::lireetiquette('H'),
    {'I', 3, etat},
    {'J', 0, fond},
    {'K', 0, activertous},
    standard::chercher('L'),
    {'M', 3, tirerarbre},
    {'N', 2, police},
    {'O', 2, vider},
    {'P', 2, ajouterracine},
    {'Q', 2, ajouterenfant},
    {'R', 3, lirechoix},
    {'S', 4, etiquettenoeud},
    {'T', 2, lireetiquettenoeud},
    {'U', 3, tirernoeud},
    {'V', 3, evenementsnoeuds},
    {'W', 2, enfants},
    {'X', 3, trier},
    {'Y', 2, compter},
    {'Z', 4, lirenoeud},
};

} // namespace

void exectreeview()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genres::tree); });
}

void installertreeview()
{
    ajouterinitmoteur(effacerfond);
}

} // namespace Vexo
