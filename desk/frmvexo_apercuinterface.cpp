// The launcher's run icon on the designer's page: the designed window is
// written as script 10, compiled and run at once in the run-time window;
// the program being edited is opened again afterwards.
#include "desk/frmvexo.h"

#include "desk/remplacants.h"
#include "platform/forms/application.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"

#include <algorithm>

namespace Module1
{

void FrmVexo::apercuinterface()
{
    if (combo("Combo26").listIndex() == 3 || !genererinterface)
        return; // no designed window
    progsauve = nomprogcourant;
    repsauve = repcourant;
    projetsauve = projetcourant;
    const int index = combo("Combo15").listIndex();
    razlpa0();
    forms::doEvents();
    genererinterface();
    Vexo::compiler(10, 1);
    Vexo::etatexec = 0; // a compile error does not stop the preview
    forms::doEvents();
    animer("Animat2");
    forms::doEvents();
    origineexec = 1;
    Vexo::scriptedite = 10;
    Vexo::nbscripts = 1;
    forms::doEvents();
    Vexo::executerprogramme(this, 0);
    arreteranimation("Animat2");
    origineexec = 0;
    if (progsauve.empty())
        return;
    nomprogcourant = progsauve;
    repcourant = repsauve;
    projetcourant = projetsauve;
    gti = 0;
    chargerprog(0);
    forms::doEvents();
    forms::ComboBox& scripts = combo("Combo15");
    if (index >= 0 && index < scripts.listCount())
        scripts.setListIndex(index);
}

} // namespace Module1
