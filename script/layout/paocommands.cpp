// PAOCOMMANDS: the user's direct work on a drawn page.
#include "script/interpreter/vexo.h"
#include "script/layout/layout.h"

namespace Vexo2
{

void execpaocommands()
{
    Vexo::passerenonce();
}

} // namespace Vexo2
