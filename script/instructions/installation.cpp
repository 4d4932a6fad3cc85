// Installs the handlers of this folder and the reset of the state that
// lives for one run of the run-time window.
#include "script/instructions/hote.h"
#include "script/instructions/instructions.h"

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
    for (auto& t : sauvetextes)
        t.clear();
    for (auto& t : sauvetextecommune)
        t.clear();
    nbtableaux = 0;
    for (auto& c : tabevenements)
        c.fill(std::string());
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
    installerhandler(37, exectable);
    installerhandler(46, execscripttool);
    installerhandler(52, execscript);
    installerhandler(72, execclock);
    installerhandler(94, execvariable);
    installerhandler(120, execmanager);
    installerhandler(126, execevent);
    installerhandler(127, execchoice);
    installerhandler(140, execmathtools);
    installerhandler(155, execalias);
    ajouterinitmoteur(initinstructions);
    initinstructions();
}

} // namespace Vexo
