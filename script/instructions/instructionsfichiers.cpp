#include "script/instructions/instructionsfichiers.h"

#include "script/instructions/archive_instr.h"
#include "script/instructions/canaux.h"
#include "script/instructions/data.h"
#include "script/instructions/directorytools.h"
#include "script/instructions/encrypt.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/filetools.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

// Before every compile or run: the channels are freed, and the DATA read
// pointers, which are positions in the code area, do not survive a recompile.
void reinitfichiers()
{
    fermercanaux();
    razpointeursdata();
}

// At start-up and after every run: files closed, read pointers, archive
// settings and the listings back to their defaults.
void initfichiers()
{
    fermercanaux();
    razpointeursdata();
    codevolumes = 4;
    barrezip[0] = 0;
    razdirectorytools();
}

} // namespace

void installerinstructionsfichiers()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    installerhandler(Instr::LOAD, execload);
    installerhandler(Instr::WRITE, execwrite);
    installerhandler(Instr::OPENFILE, execopenfile);
    installerhandler(Instr::CLOSEFILE, execclosefile);
    installerhandler(Instr::ARCHIVE, execarchive);
    installerhandler(Instr::ENCRYPT, execencrypt);
    installerhandler(Instr::DATACHOICE, execdatachoice);
    installerdatacollect();
    installerhandler(Instr::DIRECTORYTOOLS, execdirectorytools);
    installerhandler(Instr::FILETOOLS, execfiletools);
    ajouterreinit(reinitfichiers);
    ajouterinitmoteur(initfichiers);
}

} // namespace Vexo
