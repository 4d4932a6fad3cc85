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
    installerhandler(Instr::MESSAGEBOX, execmessagebox);
    installerhandler(Instr::MENUBAR, execmenubar);
    installerhandler(Instr::WINDOWFORM, execwindowform);
    installerhandler(Instr::WINDOWACTIVE, execwindowactive);
    installerhandler(Instr::COOLWINDOWS, execcoolwindows);
    installerhandler(Instr::VEXODESK, execvexodesk);
    installerhandler(Instr::MSCHART, execmschart);
    installergraphiques();
}

} // namespace Vexo
