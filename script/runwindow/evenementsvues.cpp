// The element events of the toolbars and tree views.
#include "platform/ocx/toolbar.h"
#include "platform/ocx/treeview.h"
#include "script/runwindow/evenements.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/registre.h"

namespace Vexo::evenements
{

// Turns a toolbar or tree view action into the tag to fire. Each handler finds the control again
// from its kind and index in the loaded window, and does nothing if the window or control is
// missing.
void boutonclique(int genre, int index, int bouton)
{
    FrmVexo1* f = fenetrechargee();
    auto* barre = f ? f->element<ocx::Toolbar>(genre, index) : nullptr;
    if (!barre)
        return;
    auto& dernier = genre == genres::toolb ? boutonchoisi : boutonchoisif;
    // An index outside the memory is not remembered, but the button's tag still fires.
    if (index >= 0 && static_cast<std::size_t>(index) < dernier.size())
        dernier[static_cast<std::size_t>(index)] = static_cast<int16_t>(bouton);
    // Fired after the number is stored, so the script that runs can already ask which button was
    // clicked.
    if (const ocx::Toolbar::Bouton* b = barre->button(bouton))
        tirerlarge(b->tag);
}

void entreechoisie(int genre, int index, int bouton, int entree)
{
    FrmVexo1* f = fenetrechargee();
    auto* barre = f ? f->element<ocx::Toolbar>(genre, index) : nullptr;
    const ocx::Toolbar::Bouton* b = barre ? barre->button(bouton) : nullptr;
    // Entries count from 1: entry 1 reads menu[0], and 0 or a number past the end fires nothing.
    if (b && entree >= 1 && entree <= static_cast<int>(b->menu.size()))
        tirerlarge(b->menu[static_cast<std::size_t>(entree - 1)].tag);
}

void noeudclique(int genre, int index, int noeud)
{
    FrmVexo1* f = fenetrechargee();
    auto* arbre = f ? f->element<ocx::TreeView>(genre, index) : nullptr;
    if (!arbre)
        return;
    const auto& drapeaux = genre == genres::tree ? evtnoeuds : evtnoeudsf;
    // An index outside the switch table counts as switched off, so the tree's own tag fires.
    const bool noeuds = index >= 0 && static_cast<std::size_t>(index) < drapeaux.size() &&
                        drapeaux[static_cast<std::size_t>(index)] != 0;
    tirer(noeuds ? arbre->nodeTag(noeud) : arbre->tag());
}

} // namespace Vexo::evenements
