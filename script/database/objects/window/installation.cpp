/*
 * Puts the database instructions in place, then ties eight object-field letters to their window
 * functions, once per process.
 */
#include "script/database/objects/objets.h"
#include "script/database/objects/window/objetsfenetre.h"
#include "script/database/tools/tools.h"

namespace Vexo
{

void installerbasesfenetre()
{
    static bool installees = false;
    if (installees)
        return;
    // Set before the calls below, so a nested call would return at once.
    installees = true;
    installerinstructionsbases();
    using namespace Vexo2::objets;
    poserlettre('B', lettreB);
    poserlettre('D', lettreD);
    poserlettre('F', lettreF);
    poserlettre('G', lettreG);
    poserlettre('I', lettreI);
    poserlettre('J', lettreJ);
    poserlettre('M', lettreM);
    poserlettre('P', lettreP);
}

} // namespace Vexo
