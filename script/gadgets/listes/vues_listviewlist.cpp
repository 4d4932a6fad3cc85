// LISTVIEWLIST: report lists inside the sheet (`ListV`, kind 59) and on the
// window (`ListVF`, kind 60): items in rows under column headers, the first
// column the item's own text, the further ones its sub-items; items
// numbered from 1, cells by column from 0. A double click runs the list's
// tag (the window's element events); the script then asks T which item is
// selected.
#include "platform/forms/picturebox.h"
#include "platform/ocx/listview.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes.h"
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
using ocx::ListViewRapport;

ListViewRapport* liste(const Element& e)
{
    return e.comme<ListViewRapport>();
}

// A: x, y, width, height, border, image list; font; size, script, block.
bool creer(const Element& e)
{
    return vues::creerliste(e, [](ocx::ListView& l) {
        l.setBorderStyle(static_cast<int>(borner(tabargs[6], 0, 1)));
        vues::listeimages(&l, tabargs[7]);
    });
}

// N: item, mode; text: 0 writes the item's key (trimmed), 1 reads it.
bool cle(const Element& e)
{
    ListViewRapport* l = liste(e);
    const int n = static_cast<int>(tabargs[2]);
    if (!drapeau(tabargs[3])) {
        std::string t;
        if (texte(t) && l)
            l->setKey(n, cp1252::trim(t));
        return false;
    }
    if (!outils::destinationtexte())
        return false;
    const ocx::ListView::Article* a = l ? l->item(n) : nullptr;
    rendretexte(a ? cp1252::trim(a->cle) : std::string());
    return false;
}

// P: position (from 0), width, icon; header.
bool colonne(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    if (ListViewRapport* l = liste(e)) {
        l->addColumn(static_cast<int>(borner(tabargs[2], 0, 65535)) + 1, cp1252::trim(t),
                     static_cast<float>(tabargs[3]), static_cast<int>(std::max(0.0, tabargs[4])));
        l->Control::refresh();
    }
    return false;
}

// Q: icon; text: an item at the end.
bool ajouter(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    if (ListViewRapport* l = liste(e))
        l->add(cp1252::trim(t), {}, static_cast<int>(std::max(0.0, tabargs[2])));
    return false;
}

// R: item, column (0 the item's text, k its sub-item k); text.
bool ecrire(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    ListViewRapport* l = liste(e);
    const int n = static_cast<int>(tabargs[2]);
    const auto k = static_cast<int16_t>(entier(tabargs[3]));
    if (l && k == 0 && l->existe(n))
        l->setText(n, cp1252::trim(t));
    else if (l && k > 0)
        l->setSubItem(n, k, cp1252::trim(t));
    return false;
}

bool selection(const Element& e)
{
    ListViewRapport* l = liste(e);
    rendre(l ? l->selectedItem() : 0);
    return false;
}

// U: item, column; the cell's text, trimmed.
bool lire(const Element& e)
{
    ListViewRapport* l = liste(e);
    const int n = static_cast<int>(tabargs[2]);
    const auto k = static_cast<int16_t>(entier(tabargs[3]));
    const ocx::ListView::Article* a = l ? l->item(n) : nullptr;
    const std::string t = !a ? std::string() : k == 0 ? a->texte : l->subItem(n, k);
    if (outils::destinationtexte())
        rendretexte(cp1252::trim(t));
    return false;
}

// V: item, mark (0 bold, 1 dimmed, 2 checked), flag.
bool marquer(const Element& e)
{
    ListViewRapport* l = liste(e);
    const int n = static_cast<int>(tabargs[2]);
    const bool v = drapeau(tabargs[4]);
    if (!l)
        return false;
    switch (static_cast<int>(borner(tabargs[3], 0, 2))) {
    case 0:
        l->setItemBold(n, v);
        break;
    case 1:
        l->setItemGhosted(n, v);
        break;
    default:
        l->setItemChecked(n, v);
        break;
    }
    return false;
}

bool couleuritem(const Element& e)
{
    gdi::Couleur c = 0;
    if (ListViewRapport* l = liste(e); l && couleur(tabargs[3], c))
        l->setItemForeColor(static_cast<int>(tabargs[2]), c);
    return false;
}

// Y: drawing surface 0..24, alignment: its picture becomes the background
// (on the window, what was drawn on it becomes part of its picture first).
bool fondsurface(const Element& e)
{
    ListViewRapport* l = liste(e);
    if (!l || !e.fenetre)
        return false;
    l->setPictureAlignment(static_cast<int>(borner(tabargs[3], 0, 5)));
    forms::PictureBox& s = e.fenetre->OPicture[static_cast<int>(borner(tabargs[2], 0, 24))];
    if (!e.feuille)
        s.setPicture(s.image());
    l->setPicture(s.picture());
    return false;
}

// Z: item, colour, bold, dimmed.
bool marquertout(const Element& e)
{
    ListViewRapport* l = liste(e);
    const int n = static_cast<int>(tabargs[2]);
    gdi::Couleur c = 0;
    if (!l)
        return false;
    if (couleur(tabargs[3], c))
        l->setItemForeColor(n, c);
    l->setItemBold(n, drapeau(tabargs[4]));
    l->setItemGhosted(n, drapeau(tabargs[5]));
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 8, creer},
    standard::police('H'),
    standard::actif('J'),
    {'N', 4, cle},
    {'P', 5, colonne},
    {'Q', 3, ajouter},
    {'R', 4, ecrire},
    standard::redessiner('S'),
    {'T', 2, selection},
    {'U', 4, lire},
    {'V', 5, marquer},
    {'W', 4, couleuritem},
    {'X', 3, vues::fondfichierliste},
    {'Y', 4, fondsurface},
    {'Z', 6, marquertout},
};

} // namespace

void execlistviewlist()
{
    executerlettre(lettres, vues::lettresliste(), lirelettre(),
                   [](const Lettre& l) { return elementlettre(l, genres::listv); });
}

} // namespace Vexo
