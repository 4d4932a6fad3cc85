/*
 * Hands three settings pages to the main window as tools and gives it a callback that returns the
 * text editor's result.
 */
#include "settings/installation.h"

#include "desk/frmvexo.h"
#include "settings/frmconf.h"
#include "settings/frmconf14.h"
#include "settings/frmconf2.h"

namespace settings
{

using namespace Module1;

void installer(FrmVexo& principal)
{
    FrmConf2& textes = forms::instance<FrmConf2>();
    principal.installeroutil(7, outilfenetre(textes, principal));
    FrmConf14& aspect = forms::instance<FrmConf14>();
    // bpgbur is copied from the main window when this callback runs, not at installation.
    principal.installeroutil(
        4, outilfenetre(aspect, principal, [&aspect, &principal] { aspect.bpgbur = principal.bpgbur; }));
    principal.installeroutil(5, outilfenetre(forms::instance<FrmConf>(), principal));
    principal.resultatconf2 = [&textes] { return textes.resultat; };
}

} // namespace settings
