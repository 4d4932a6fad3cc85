// The sound family: its handlers, the graphs' drawing, and what the engine
// and the run's end reset (buffers, a film left open, speech).
#include "script/gadgets/gadgets.h"
#include "script/gadgets/son/son.h"
#include "script/gadgets/son/tamponsson.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/nettoyage.h"
#include "script/runwindow/son.h"

namespace Vexo
{

void installerson()
{
    installerhandler(Instr::WAV, execwav);
    installerhandler(Instr::AUDIO, execaudio);
    installerhandler(Instr::AVI, execavi);
    installerhandler(Instr::VOCAL, execvocal);
    dessinercanaux = dessinercanauxgraphe;
    ajouterinitmoteur(effacertampons);
    ajouternettoyage(1, [] { Module1::arreteparole(); });
    ajouternettoyage(16, [] {
        if (MVideoAvi::drapavi == 1)
            MVideoAvi::fermeavi();
    });
}

} // namespace Vexo
