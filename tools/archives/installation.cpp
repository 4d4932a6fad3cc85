/*
 * Wraps the forms that forms::instance returns for FrmConf1 and FrmConf12 and registers each with
 * the main window, which both wrappers also take as an argument.
 */
#include "tools/archives/installation.h"

#include "desk/frmvexo.h"
#include "tools/archives/frmconf1.h"
#include "tools/archives/frmconf12.h"
#include "tools/backup/installation.h"

namespace tools::archives
{

void installer(Module1::FrmVexo& principal)
{
    principal.installeroutil(6, tools::backup::outilpage(principal, forms::instance<Module1::FrmConf1>()));
    Module1::FrmConf12& generale = forms::instance<Module1::FrmConf12>();
    principal.installeroutil(17, Module1::outilfenetre(generale, principal));
}

} // namespace tools::archives
