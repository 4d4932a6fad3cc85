// Installs the five database instructions and the database reset that the
// end of a run and MANAGER A run.
#include "script/database/catalogue/catalogue.h"
#include "script/database/details/details.h"
#include "script/database/kerva/kerva.h"
#include "script/database/objects/objets.h"
#include "script/database/tools/tools.h"
#include "script/database/transfer/transfer.h"
#include "script/instructions/instructions.h"

namespace Vexo2
{

void reinitbases()
{
    viderbases();
    viderdetails();
}

} // namespace Vexo2

namespace Vexo
{

void installerinstructionsbases()
{
    static bool installees = false;
    if (installees)
        return;
    installees = true;
    installerhandler(Instr::KERVA, Vexo2::execkerva);
    installerhandler(Instr::KERVATRANSFER, Vexo2::execkervatransfer);
    Vexo2::installerlettresdecodees();
    installerhandler(Instr::KERVATABLES, Vexo2::execkervatables);
    installerhandler(Instr::KERVATOOLS, Vexo2::execkervatools);
    installerhandler(Instr::KERVAOBJECT, Vexo2::execkervaobject);
    // The end of a run and MANAGER A 4 (the catalogue and the open detail
    // table): the root is chosen again in the next run. The selection and
    // the archive list live on.
    ajouterfinexecution(Vexo2::reinitbases);
    ajouterliberationmanager(4, Vexo2::reinitbases);
}

} // namespace Vexo
