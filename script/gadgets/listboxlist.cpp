// LISTBOXLIST: the sixteen fixed list boxes with a column layout, eight
// inside the sheet (`clList`) and eight on the window (`fclList`), all
// there from the window's load; no registry, nothing created. A click on
// an entry runs the list's tag; Q and T call it from the statement.
#include "platform/forms/listbox.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using namespace listes;

Element nommer(const Lettre&)
{
    return gadgets::elementfixe(tabargs[0], "clList", "fclList", static_cast<int>(borner(tabargs[1], 0, 7)));
}

// A: x, y, width, height; font; size, border, back, fore, script, block,
// columns (not limited). Border 2 or more is flat, without a clip.
bool creer(const Element& e)
{
    return listes::creer(e, 7, false, [](forms::ListBox& l) {
        l.setTag(gadgets::etiquette(tabargs[4], tabargs[5]));
        l.setColumns(gadgets::entier(tabargs[6]));
    });
}

// V: from list n up to 7 of the twin, the first shown (1) or hidden (0); -1.
bool chercher(const Element& e)
{
    const bool visible = gadgets::drapeau(tabargs[2]);
    for (int i = e.index; i <= 7; ++i) {
        const Element l = gadgets::elementfixe(e.feuille ? 0 : 1, "clList", "fclList", i);
        if (l.controle() && l.controle()->visible() == visible) {
            gadgets::rendre(i);
            return false;
        }
    }
    gadgets::rendre(-1);
    return false;
}

// Y: the items go, then the columns (0..32), then a repaint.
bool colonnes(const Element& e)
{
    forms::ListBox* b = boite(e);
    if (!b)
        return false;
    b->clear();
    b->setColumns(static_cast<int>(borner(tabargs[2], 0, 32)));
    b->refresh();
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 6, creer},
    {'B', 2, actions::ajouter},
    {'C', 3, actions::retirer},
    {'D', 2, actions::trouver},
    {'E', 3, actions::ecrire},
    {'F', 3, actions::lireitem},
    {'G', 2, actions::selection},
    {'H', 6, actions::placer},
    {'I', 2, actions::lireplace},
    {'J', 3, actions::montrer},
    {'K', 2, actions::visible},
    {'L', 3, actions::activer},
    {'M', 2, actions::actif},
    {'N', 3, actions::ordre},
    {'O', 4, actions::etiquette},
    {'P', 2, actions::lireetiquette},
    {'Q', 3, actions::tirersi},
    {'R', 4, actions::couleurs},
    {'S', 2, actions::police},
    {'T', 3, actions::tirer},
    {'U', 2, actions::vider},
    {'V', 3, chercher},
    {'W', 3, actions::bordure},
    {'X', 2, actions::compter},
    {'Y', 3, colonnes},
    {'Z', 3, actions::remplir},
};

} // namespace

void execlistboxlist()
{
    gadgets::executerlettre(lettres, lirelettre(), nommer);
}

} // namespace Vexo
