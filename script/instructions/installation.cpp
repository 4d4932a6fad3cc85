// Installs the handlers of this folder and the reset of the state that
// lives for one run of the run-time window.
#include "script/instructions/hote.h"
#include "script/instructions/instructions.h"
#include "script/instructions/mathtools.h"

namespace Vexo
{

namespace
{

// The engine initialisation (start-up and the end of every run of the
// window). MANAGER's registers and flag outlive it.
void initinstructions()
{
    sauvelocales.fill(0);
    sauvecommune.fill(0);
    viderSauvetextes();
    for (auto& t : sauvetextecommune)
        t.clear();
    nbtableaux = 0;
    viderEvenements();
    extensioncode = ".dat";
    effacertableauxmanager();
    arreterhorloges();
}

} // namespace

void installerinstructionspropres()
{
    static bool installees = false;
    if (installees)
        return;
    installees = true;
    installerhandler(Instr::TABLE, exectable);
    installerhandler(Instr::SCRIPTTOOL, execscripttool);
    installerhandler(Instr::SCRIPT, execscript);
    installerclock();
    installerhandler(Instr::VARIABLE, execvariable);
    installerlettresvariable();
    installerhandler(Instr::MANAGER, execmanager);
    installerhandler(Instr::EVENT, execevent);
    installerchoice();
    installermathtools();
    installerhandler(Instr::ALIAS, execalias);
    ajouterinitmoteur(initinstructions);
    initinstructions();
    // (last: the letters installed before keep their numbers)
    installerchoixrapports();
}

} // namespace Vexo
