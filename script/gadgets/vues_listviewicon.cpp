// LISTVIEWICON: icon lists inside the sheet (`BureauV`, kind 55) and on the
// window (`BureauVF`, kind 56): items shown as large icons or as a list,
// over an optional background picture; items numbered from 1. A double
// click runs the list's tag (the window's element events); the script then
// asks R which item is selected.
#include "platform/ocx/listview.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes.h"
#include "script/gadgets/vues.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using ocx::ListViewIcones;

constexpr int genreliste = 55;

ListViewIcones* liste(const Element& e)
{
    return e.comme<ListViewIcones>();
}

// A: x, y, width, height, look, border, image list; font; size, script, block.
bool creer(const Element& e)
{
    ListViewIcones* l = liste(e);
    if (l) {
        l->clearColumns();
        l->clearItems();
    }
    vues::placer(e);
    if (l) {
        l->setAppearance(static_cast<int>(borner(tabargs[6], 0, 1)));
        l->setBorderStyle(static_cast<int>(borner(tabargs[7], 0, 1)));
        vues::listeimages(l, tabargs[8]);
    }
    std::string nom;
    if (!texte(nom))
        return false;
    if (l)
        l->font().setName(cp1252::trim(nom));
    if (!nombres(3) || !l)
        return false;
    l->font().setSize(tabargs[0]);
    l->setTag(etiquette(tabargs[1], tabargs[2]));
    montrerdevant(l);
    return false;
}

bool compter(const Element& e)
{
    ListViewIcones* l = liste(e);
    rendre(l ? l->count() : 0);
    return false;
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

bool trier(const Element& e)
{
    if (ListViewIcones* l = liste(e))
        l->setSorted(drapeau(tabargs[2]));
    return false;
}

bool choisir(const Element& e)
{
    if (ListViewIcones* l = liste(e))
        l->setSelected(static_cast<int>(tabargs[2]), drapeau(tabargs[3]));
    return false;
}

bool choisi(const Element& e)
{
    ListViewIcones* l = liste(e);
    rendre(oui(l && l->selected(static_cast<int>(tabargs[2]))));
    return false;
}

bool vider(const Element& e)
{
    if (ListViewIcones* l = liste(e)) {
        l->clearColumns();
        l->clearItems();
    }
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

bool redessiner(const Element& e)
{
    if (forms::Control* c = e.controle())
        c->refresh();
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

// T: alignment; the background picture from a file (nothing when no file is there).
bool fond(const Element& e)
{
    std::string chemin;
    if (!texte(chemin))
        return false;
    QImage image;
    ListViewIcones* l = liste(e);
    if (!l || !vues::imagefichier(chemin, image))
        return false;
    l->setPictureAlignment(static_cast<int>(borner(tabargs[2], 0, 5)));
    l->setPicture(image);
    l->Control::refresh();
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
    {'A', 9, creer},
    {'B', 3, vues::activer},
    {'C', 3, vues::montrer},
    {'D', 3, vues::ordre},
    {'E', 6, vues::placer},
    {'F', 2, vues::lireplace},
    {'G', 2, compter},
    {'H', 3, vue},
    {'I', 2, vues::visible},
    {'J', 3, images},
    {'K', 3, trier},
    {'L', 4, choisir},
    {'M', 3, choisi},
    {'N', 2, listes::actions::police},
    {'O', 2, vider},
    {'P', 3, ajouter},
    {'Q', 2, redessiner},
    {'R', 2, selection},
    {'S', 3, lireitem},
    {'T', 3, fond},
    {'U', 4, listes::actions::couleurs},
    {'V', 3, renommer},
    {'W', 2, compter},
    {'X', 6, placeritem},
    {'Y', 3, arranger},
    {'Z', 4, couleuritem},
};

} // namespace

void execlistviewicon()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genreliste); });
}

} // namespace Vexo
