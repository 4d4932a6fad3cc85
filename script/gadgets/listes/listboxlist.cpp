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
    {'V', 3, chercher},
    {'Y', 3, colonnes},
};

} // namespace

void execlistboxlist()
{
    gadgets::executerlettre(lettres, lettresboite(), lirelettre(), nommer);
}

} // namespace Vexo
