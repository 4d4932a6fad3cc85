// The editor's popup menu `MnuEdit`: its first-level entries `contexte` and
// their sub-menus "Script" (`conte`), "Groupe" (`context`), "Vexo Script"
// (`contex`), "Logiciel" (`cot`), "Manager" (`ccontexte`) and "Utilitaires"
// (`cont`), each an array of menu items by index.
#pragma once

#include "desk/frmvexo.h"
#include "platform/forms/menu.h"

#include <memory>
#include <vector>

namespace Module1
{

// Made with the window; its captions and the entries shown are given at
// the window's load (preparer).
struct FrmVexo::MenuEdition {
    explicit MenuEdition(FrmVexo& f);
    void preparer();
    forms::Menu MnuEdit;
    std::vector<std::unique_ptr<forms::Menu>> contexte, conte, context, contex, cot, ccontexte, cont;
};

} // namespace Module1
