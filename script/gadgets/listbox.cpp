// LISTBOX: single-column list boxes inside the sheet (`List`, kind 35) and
// on the window (`FList1`, kind 36). A double click on an entry runs the
// element's tag (the window's element events); Q and T call it from the
// statement.
#include "platform/forms/listbox.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using namespace listes;

constexpr int genreliste = 35;

// A: x, y, width, height; font; size, border, back, text, script, block.
bool creer(const Element& e)
{
    return listes::creer(e, 6, true,
                         [](forms::ListBox& l) { l.setTag(gadgets::etiquette(tabargs[4], tabargs[5])); });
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
    {'V', 3, actions::chercher},
    {'W', 3, actions::bordure},
    {'X', 2, actions::compter},
    {'Y', 2, actions::redessiner},
    {'Z', 3, actions::remplir},
};

} // namespace

void execlistbox()
{
    gadgets::executerlettre(lettres, lirelettre(),
                            [](const Lettre& l) { return gadgets::elementlettre(l, genreliste); });
}

} // namespace Vexo
