// Installs the page-layout instructions and the end-of-run step that empties
// the layout and its banks (the surfaces' record and the group masks stay
// from one run to the next).
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"

namespace Vexo
{

void installerinstructionspao()
{
    static bool installees = false;
    if (installees)
        return;
    installees = true;
    installerhandler(Instr::PAO, Vexo2::execpao);
    installerhandler(Instr::PAOCOMMANDS, Vexo2::execpaocommands);
    installerhandler(Instr::PAOPAGE, Vexo2::execpaopage);
    installerhandler(Instr::PAOACTIVE, Vexo2::execpaoactive);
    installerhandler(Instr::PAOBANK, Vexo2::execpaobank);
    ajouterinitmoteur(Vexo2::viderpaoexecution);
    ajouterfinexecution(Vexo2::viderpaoexecution);
}

} // namespace Vexo
