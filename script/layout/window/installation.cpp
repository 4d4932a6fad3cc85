/*
 * Puts the two window letter handlers in place once, after the page-layout instructions themselves
 * have been installed.
 */
#include "script/layout/layout.h"
#include "script/layout/window/fenetrepao.h"

namespace Vexo
{

void installerpaofenetre()
{
    static bool installees = false;
    if (installees)
        return;
    installees = true;
    installerinstructionspao();
    Vexo2::lettresfenetre = {Vexo2::lettrepaodessin, Vexo2::lettrecommandes};
}

} // namespace Vexo
