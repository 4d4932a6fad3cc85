#include "tools/archives/installation.h"

#include "tools/archives/frmconf1.h"
#include "tools/backup/installation.h"

namespace Module1
{

void installerarchives(FrmVexo& vexo)
{
    vexo.installeroutil(6, outilsauvegarde(vexo, forms::instance<FrmConf1>()));
}

} // namespace Module1
