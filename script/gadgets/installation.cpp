#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/gadgets.h"
#include "script/instructions/instructions.h"
#include "script/instructions/instructionsfichiers.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

void installergadgets()
{
    static bool installes = false;
    if (installes)
        return;
    installes = true;
    installerinstructionspropres();
    installerinstructionsfichiers();
    installerinstructionssysteme();
    installerinstructionsstockage();
    installerhandler(Instr::WINDOW, execwindow);
    installerhandler(Instr::LABEL, execlabel);
    installerdessin();
}

} // namespace Vexo
