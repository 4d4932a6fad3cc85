#include "tools/archives/installation.h"

#include "tools/archives/frmconf1.h"
#include "tools/archives/frmconf12.h"
#include "tools/backup/installation.h"

namespace Module1
{

void installerarchives(FrmVexo& vexo)
{
    vexo.installeroutil(6, outilsauvegarde(vexo, forms::instance<FrmConf1>()));
    FrmConf12& generale = forms::instance<FrmConf12>();
    vexo.installeroutil(17, {.decharger = [&generale] { generale.decharger(); },
                             .fenetre = &generale,
                             .ouvrir = [&generale, &vexo] { generale.show(forms::Modeless, &vexo); },
                             .restee = {},
                             .pleinecran = {}});
}

} // namespace Module1
