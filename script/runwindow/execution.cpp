// The event runner's end of a run and the closing paths of the run-time
// window: every way out runs the clean-up before the window unloads.
#include "platform/forms/application.h"
#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "skin/clsrcmcombo.h"
#include "skin/skwop.h"
#include "start/globales.h"

namespace Vexo
{

void FrmVexo1::lancerevenement(int32_t script, int32_t bloc)
{
    executerevenement(script, bloc);
}

// After an event run (drapoccupe still 1): an error or END closes the
// window without the closing event; otherwise the sheet is laid out again
// when asked, and Escape pressed during the run closes the window now.
void FrmVexo1::finevenement()
{
    onFinExecution.raise();
    if (etatexec != 0 || drapfin == 1) {
        drapoccupe = 0;
        nettoyerexecution();
        forms::doEvents();
        unload();
        return;
    }
    if (drapmiseenpage == 1)
        Visual_Resize();
    forms::doEvents();
    drapoccupe = 0;
    if (escprg == 1)
        term_Click();
}

void FrmVexo1::term_Click()
{
    fermer(true);
}

// The user's closing paths (the `term` item, Escape, the frame's close
// controls): the window takes no more input, the END B closing event runs,
// the keys are given back, and the run is cleaned up. While a run is in
// progress the close waits: the escape flag stops the run after its
// current statement and the runner closes the window when it returns.
void FrmVexo1::fermer(bool reinitechap)
{
    if (!isLoaded())
        return;
    if (drapoccupe != 0) {
        escprg = 1;
        return;
    }
    setEnabled(false);
    if (reinitechap)
        escprg = 0;
    if (evtfinscript != 0)
        lancerevenement(evtfinscript, static_cast<int32_t>(evtfinbloc));
    if (!isLoaded())
        return; // the closing event ended the program itself
    forms::cederSiSaisie();
    tabtouches.mode = 0;
    drapoccupe = 0;
    nettoyerexecution();
    forms::doEvents();
    unload();
}

// The system's close box goes through the close command, so that the run
// is cleaned up like any other way out.
void FrmVexo1::Form_QueryUnload(int& annuler, int mode)
{
    if (mode == forms::vbFormControlMenu && drapexec == 1) {
        annuler = 1;
        term_Click();
        return;
    }
    hide();
    Module1::couleurbordure = couleurborduredefaut;
    forms::doEvents();
}

void FrmVexo1::Form_Unload()
{
    concevoirencours_ = false;
    habillagecombos_.reset();
    m_wop1.reset();
    retirercrochets();
    drapexec = 0;
}

} // namespace Vexo
