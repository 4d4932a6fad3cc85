// LISTBOX: single-column list boxes inside the sheet (`List`, kind 35) and
// on the window (`FList1`, kind 36). A double click on an entry runs the
// element's tag (the window's element events); Q and T call it from the
// statement.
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

// A: x, y, width, height; font; size, border, back, text, script, block.
bool creer(const Element& e)
{
    return listes::creer(e, 6, true,
                         [](forms::ListBox& l) { l.setTag(gadgets::etiquette(tabargs[4], tabargs[5])); });
}

constexpr Lettre lettres[] = {
    {'A', 6, creer},
    gadgets::standard::chercher('V'),
    gadgets::standard::redessiner('Y'),
};

} // namespace

void execlistbox()
{
    gadgets::executerlettre(lettres, lettresboite(), lirelettre(),
                            [](const Lettre& l) { return gadgets::elementlettre(l, genres::list); });
}

} // namespace Vexo
