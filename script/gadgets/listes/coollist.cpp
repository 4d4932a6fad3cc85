// COOLLIST: the program's own owner-drawn lists, whose items carry a text,
// an icon and a selected icon, inside the sheet (`Cool`, kind 29) and on
// the window (`Coolf`, kind 30). Positions count from 0 (-1 for none). A
// double click runs the tag that A gave (the window's element events).
#include "controls/coollistbox.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes.h"
#include "script/gadgets/listesimages.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using controls::CoolListBox;

CoolListBox* liste(const Element& e)
{
    return e.comme<CoolListBox>();
}

int compte(CoolListBox* l)
{
    return l ? l->ListCount() : 0;
}

// An icon number as the list keeps it: its low 16 bits, signed.
int icone(double v)
{
    return static_cast<int16_t>(static_cast<uint16_t>(entier(v)));
}

// The indent and list of image-list number k.
void imagesliste(CoolListBox& l, int k)
{
    static constexpr int retraits[3] = {20, 30, 38};
    l.setItemTextLeft(k <= 2 ? retraits[k] : largeurimages(k) + 6);
    l.SetImageList(listeimages(k));
}

// A: x, y, width, height, look, border; font (untrimmed); size, image
// list, back colour, script, block. Items and selection stay.
bool creer(const Element& e)
{
    const double place[] = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    CoolListBox* l = liste(e);
    if (l) {
        l->setAppearance(static_cast<int>(borner(tabargs[6], 0, 1)));
        l->setBorderstyle(static_cast<int>(borner(tabargs[7], 0, 1)));
    }
    std::string nom;
    if (!texte(nom))
        return false;
    if (l)
        l->font().setName(nom);
    if (!nombres(5) || !l)
        return false;
    l->font().setSize(tabargs[0]);
    if (gdi::Couleur c = 0; couleur(tabargs[2], c))
        l->setBackNormal(c);
    l->setTag(gadgets::etiquette(tabargs[3], tabargs[4]));
    imagesliste(*l, numeroliste(tabargs[1]));
    gadgets::placer(e, place);
    montrerdevant(l);
    return false;
}

// The text and the two icons of E, F, K and L (read after the letter's numbers).
bool lirearticle(std::string& t, int& ic, int& icsel)
{
    if (!texte(t) || !nombres(2))
        return false;
    ic = icone(tabargs[0]);
    icsel = icone(tabargs[1]);
    return true;
}

bool ajouter(const Element& e)
{
    std::string t;
    int ic = 0, icsel = 0;
    if (!lirearticle(t, ic, icsel))
        return false;
    t = cp1252::trim(t);
    if (CoolListBox* l = liste(e); l && !t.empty())
        l->AddItem(t, ic, icsel);
    return false;
}

// F: inserted before the item at the position, only among existing items.
bool inserer(const Element& e)
{
    const int position = static_cast<int>(borner(tabargs[2], 0, 65535));
    std::string t;
    int ic = 0, icsel = 0;
    if (!lirearticle(t, ic, icsel))
        return false;
    t = cp1252::trim(t);
    CoolListBox* l = liste(e);
    const bool fait = l && !t.empty() && position < compte(l);
    if (fait)
        l->InsertItem(position, t, ic, icsel);
    rendre(oui(fait));
    return false;
}

bool compter(const Element& e)
{
    rendre(compte(liste(e)));
    return false;
}

bool choix(const Element& e)
{
    CoolListBox* l = liste(e);
    rendre(l ? l->ListIndex() : -1);
    return false;
}

// The text and icons of item i; empty and 0 when there is none.
struct Lu {
    std::string texte;
    int icone = 0, iconeselection = 0;
};
Lu lire(CoolListBox* l, int i)
{
    Lu r;
    if (!l || i < 0 || i >= l->ListCount())
        return r;
    l->ItemText(i, r.texte);
    l->ItemIcon(i, r.icone);
    l->ItemIconSelected(i, r.iconeselection);
    return r;
}

bool lirechoix(const Element& e)
{
    CoolListBox* l = liste(e);
    const int index = compte(l) > 0 ? l->ListIndex() : -1;
    const Lu r = lire(l, index);
    if (rendrechaine(r.texte))
        rendre({static_cast<double>(r.icone), static_cast<double>(r.iconeselection),
                static_cast<double>(index)});
    return false;
}

bool lireitem(const Element& e)
{
    const Lu r = lire(liste(e), static_cast<int>(borner(tabargs[2], 0, 65535)));
    if (rendrechaine(r.texte))
        rendre({static_cast<double>(r.icone), static_cast<double>(r.iconeselection)});
    return false;
}

// K (the selected item) and L (item at an index): the text as it is.
bool modifier(const Element& e, int index)
{
    std::string t;
    int ic = 0, icsel = 0;
    if (!lirearticle(t, ic, icsel))
        return false;
    CoolListBox* l = liste(e);
    if (l && index >= 0 && index < compte(l))
        l->ModifyItem(index, t, ic, icsel);
    return false;
}

bool modifierchoix(const Element& e)
{
    CoolListBox* l = liste(e);
    return modifier(e, l ? l->ListIndex() : -1);
}

bool modifieritem(const Element& e)
{
    return modifier(e, static_cast<int>(borner(tabargs[2], 0, 65535)));
}

bool retirer(CoolListBox* l, int index)
{
    const bool fait = l && index >= 0 && index < compte(l);
    if (fait)
        l->RemoveItem(index);
    rendre(oui(fait));
    return false;
}

bool retirerchoix(const Element& e)
{
    CoolListBox* l = liste(e);
    return retirer(l, l ? l->ListIndex() : -1);
}

bool retireritem(const Element& e)
{
    return retirer(liste(e), static_cast<int>(borner(tabargs[2], 0, 65535)));
}

bool vider(const Element& e)
{
    if (CoolListBox* l = liste(e))
        l->Clear();
    return false;
}

// P: the first item whose text, trimmed, is the text trimmed, without regard to case.
bool chercher(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    CoolListBox* l = liste(e);
    const int n = listes::trouver(
        compte(l), [l](int i) { return cp1252::trim(lire(l, i).texte); }, t);
    rendre(n - 1);
    return false;
}

// Q: from `start`, the first item with that icon; -1.
bool cherchericone(const Element& e)
{
    CoolListBox* l = liste(e);
    const int ic = static_cast<int>(borner(tabargs[2], 0, 65535));
    for (int i = static_cast<int>(borner(tabargs[3], 0, 65535)); i < compte(l); ++i)
        if (lire(l, i).icone == ic) {
            rendre(i);
            return false;
        }
    rendre(-1);
    return false;
}

bool couleurstexte(const Element& e)
{
    CoolListBox* l = liste(e);
    gdi::Couleur c = 0;
    if (l && couleur(tabargs[2], c))
        l->setFontNormal(c);
    if (l && couleur(tabargs[3], c))
        l->setFontSelected(c);
    return false;
}

bool style(const Element& e)
{
    if (CoolListBox* l = liste(e))
        l->setSelectModeStyle(static_cast<int>(borner(tabargs[2], 0, 5)));
    return false;
}

bool couleursselection(const Element& e)
{
    CoolListBox* l = liste(e);
    gdi::Couleur c = 0;
    if (l && couleur(tabargs[2], c)) {
        l->setBackSelected(c);
        l->setBackSelectedG1(c);
    }
    if (l && couleur(tabargs[3], c))
        l->setBackSelectedG2(c);
    return false;
}

// V: automatic height, item height, icon offset, text indent, in that order.
bool mesures(const Element& e)
{
    CoolListBox* l = liste(e);
    if (!l)
        return false;
    l->setItemHeightAuto(drapeau(tabargs[2]));
    l->setitemHeight(static_cast<int>(borner(tabargs[3], 8, 255)));
    l->setItemOffset(static_cast<int>(borner(tabargs[4], 0, 255)));
    l->setItemTextLeft(static_cast<int>(borner(tabargs[5], 0, 255)));
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 8, creer},         standard::montrer('B'),  {'C', 3, activerpropre<CoolListBox>},
    standard::ordre('D'),    {'E', 2, ajouter},       {'F', 3, inserer},
    {'G', 2, compter},       {'H', 2, choix},         {'I', 2, lirechoix},
    {'J', 3, lireitem},      {'K', 2, modifierchoix}, {'L', 3, modifieritem},
    {'M', 2, retirerchoix},  {'N', 3, retireritem},   {'O', 2, vider},
    {'P', 2, chercher},      {'Q', 4, cherchericone}, standard::police('R'),
    {'S', 4, couleurstexte}, {'T', 3, style},         {'U', 4, couleursselection},
    {'V', 6, mesures},
};

} // namespace

void execcoollist()
{
    gadgets::executerlettre(lettres, lirelettre(),
                            [](const Lettre& l) { return gadgets::elementlettre(l, genres::cool); });
}

} // namespace Vexo
