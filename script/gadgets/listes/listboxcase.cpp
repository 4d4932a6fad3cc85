// LISTBOXCASE: check lists, list boxes with a box before every entry,
// inside the sheet (`XList`, kind 79) and on the window (`XFList1`, kind
// 80). A click on an entry runs the element's tag (the window's element
// events); no letter calls it. T and U read and set an entry's box.
#include "platform/forms/listbox.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace listes;

// A: x, y, width, height; font; size, border, back, text; the tag "0:0".
bool creer(const Element& e)
{
    return listes::creer(e, 4, true, [](forms::ListBox& l) { l.setTag("0:0"); });
}

// T: 1 when entry k (from 0) is ticked; 0 otherwise or beyond the entries.
bool coche(const Element& e)
{
    forms::ListBox* b = boite(e);
    const int k = static_cast<int>(borner(tabargs[2], 0, 65535));
    gadgets::rendre(gadgets::oui(b && k < b->listCount() && b->selected(k)));
    return false;
}

// U: entry k (from 0) ticked for 1, unticked for 0.
bool cocher(const Element& e)
{
    forms::ListBox* b = boite(e);
    const int k = static_cast<int>(borner(tabargs[2], 0, 65535));
    if (b && k < b->listCount())
        b->setSelected(k, gadgets::drapeau(tabargs[3]));
    return false;
}

constexpr auto lettres =
    gadgets::standard::avec(gadgets::standard::bloc('H'), {
                                                              {'A', 6, creer},
                                                              {'B', 2, actions::ajouter<forms::ListBox>},
                                                              {'C', 3, actions::retirer<forms::ListBox>},
                                                              {'D', 2, actions::trouver<forms::ListBox>},
                                                              {'E', 3, actions::ecrire<forms::ListBox>},
                                                              {'F', 3, actions::lireitem<forms::ListBox>},
                                                              {'G', 2, actions::selection},
                                                              gadgets::standard::couleurs('O'),
                                                              gadgets::standard::police('P'),
                                                              {'Q', 2, actions::vider<forms::ListBox>},
                                                              gadgets::standard::chercher('R'),
                                                              gadgets::standard::bordure('S'),
                                                              {'T', 3, coche},
                                                              {'U', 4, cocher},
                                                              {'V', 2, actions::compter},
                                                              gadgets::standard::etiquette('W'),
                                                              {'X', 3, actions::remplir<forms::ListBox>},
                                                          });

} // namespace

void execlistboxcase()
{
    gadgets::executerlettre(lettres, lirelettre(),
                            [](const Lettre& l) { return gadgets::elementlettre(l, genres::xlist); });
}

} // namespace Vexo
