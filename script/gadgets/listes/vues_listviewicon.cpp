// LISTVIEWICON: icon lists inside the sheet (`BureauV`, kind 55) and on the
// window (`BureauVF`, kind 56): items shown as large icons or as a list,
// over an optional background picture; items numbered from 1. A double
// click runs the list's tag (the window's element events); the script then
// asks R which item is selected.
#include "platform/ocx/listview.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes.h"
#include "script/gadgets/listes/vues.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using ocx::ListViewIcones;

ListViewIcones* liste(const Element& e)
{
    return e.comme<ListViewIcones>();
}

// A: x, y, width, height, look, border, image list; font; size, script, block.
bool creer(const Element& e)
{
    return vues::creerliste(e, [](ocx::ListView& l) {
        l.setAppearance(static_cast<int>(borner(tabargs[6], 0, 1)));
        l.setBorderStyle(static_cast<int>(borner(tabargs[7], 0, 1)));
        vues::listeimages(&l, tabargs[8]);
    });
}

// H: 1 the list, 0 large icons.
bool vue(const Element& e)
{
    if (ListViewIcones* l = liste(e))
        l->setView(drapeau(tabargs[2]) ? 2 : 0);
    return false;
}

bool images(const Element& e)
{
    vues::listeimages(liste(e), tabargs[2]);
    return false;
}

// P: icon; caption, key (both trimmed).
bool ajouter(const Element& e)
{
    std::string t, k;
    if (!texte(t) || !texte(k))
        return false;
    if (ListViewIcones* l = liste(e))
        l->add(cp1252::trim(t), cp1252::trim(k), static_cast<int>(std::max(0.0, tabargs[2])));
    return false;
}

// Item n's caption and key, trimmed, as two text results.
bool rendretextes(ListViewIcones* l, int n)
{
    const ocx::ListView::Article* a = l ? l->item(n) : nullptr;
    if (!rendrechaine(a ? cp1252::trim(a->texte) : std::string()))
        return false;
    return rendrechaine(a ? cp1252::trim(a->cle) : std::string());
}

// R: the selected item's number (0 none), caption and key.
bool selection(const Element& e)
{
    ListViewIcones* l = liste(e);
    const int n = l ? l->selectedItem() : 0;
    if (rendre(n))
        rendretextes(l, n);
    return false;
}

bool lireitem(const Element& e)
{
    rendretextes(liste(e), static_cast<int>(tabargs[2]));
    return false;
}

// V: item; caption and key, both as given.
bool renommer(const Element& e)
{
    std::string t, k;
    if (!texte(t) || !texte(k))
        return false;
    ListViewIcones* l = liste(e);
    const int n = static_cast<int>(tabargs[2]);
    if (l && l->existe(n)) {
        l->setText(n, t);
        l->setKey(n, k);
    }
    return false;
}

// X: item, left, top, width.
bool placeritem(const Element& e)
{
    if (ListViewIcones* l = liste(e))
        l->setItemPlace(static_cast<int>(tabargs[2]), static_cast<float>(tabargs[3]),
                        static_cast<float>(tabargs[4]), static_cast<float>(tabargs[5]));
    return false;
}

bool arranger(const Element& e)
{
    if (ListViewIcones* l = liste(e))
        l->setArrange(static_cast<int>(borner(tabargs[2], 0, 2)));
    return false;
}

bool couleuritem(const Element& e)
{
    gdi::Couleur c = 0;
    if (ListViewIcones* l = liste(e); l && couleur(tabargs[3], c))
        l->setItemForeColor(static_cast<int>(tabargs[2]), c);
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 9, creer},         {'H', 3, vue},      {'J', 3, images},
    standard::police('N'),   {'P', 3, ajouter},  standard::redessiner('Q'),
    {'R', 2, selection},     {'S', 3, lireitem}, {'T', 3, vues::fondfichierliste},
    standard::couleurs('U'), {'V', 3, renommer}, {'W', 2, vues::compterliste},
    {'X', 6, placeritem},    {'Y', 3, arranger}, {'Z', 4, couleuritem},
};

} // namespace

void execlistviewicon()
{
    executerlettre(lettres, vues::lettresliste(), lirelettre(),
                   [](const Lettre& l) { return elementlettre(l, genres::bureauv); });
}

} // namespace Vexo
