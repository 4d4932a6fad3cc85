/*
 * Opens the run-time window, modal or modeless. The argument goes into tstit before show, because
 * the window's load already runs the program with it.
 */
#include "script/runwindow/lancement.h"

#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

std::function<void(int16_t)> arreteranimationouvreur;

FinExecution executerprogramme(forms::Form* proprietaire, int16_t argument)
{
    FrmVexo1& f = frmvexo1();
    scriptedite = 10;
    f.tstit = argument;
    f.show(forms::Modal, proprietaire);
    // The modal show has returned, so these globals describe the finished run.
    return {etatexec, drapfin};
}

void ouvrirprogramme(forms::Form* proprietaire, int16_t argument)
{
    FrmVexo1& f = frmvexo1();
    scriptedite = 10;
    f.tstit = argument;
    f.show(forms::Modeless, proprietaire);
}

} // namespace Vexo
