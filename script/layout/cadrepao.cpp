// PAOCOMMANDS G to K: the selection frame and the in-place edit box.
#include "script/interpreter/vexo.h"
#include "script/layout/layout.h"

namespace Vexo2
{

void lettrecommandes(char lettre)
{
    (void)lettre;
    Vexo::passerenonce();
}

} // namespace Vexo2
