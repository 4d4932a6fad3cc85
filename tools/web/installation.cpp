#include "tools/web/installation.h"

#include "desk/frmvexo.h"
#include "script/runwindow/liensbureau.h"
#include "tools/backup/pages.h"
#include "tools/web/frmdhtml.h"

namespace tools::web
{

void installer(Module1::FrmVexo& principal)
{
    Module1::FrmDhtml& f = forms::instance<Module1::FrmDhtml>();
    f.voisins.pageweb = [](forms::Form& proprietaire) {
        forms::instance<Module1::FrmConf15>().show(forms::Modal, &proprietaire);
    };
    f.voisins.documentation = [](forms::Form& proprietaire) {
        if (Vexo::liensbureau().documentation)
            Vexo::liensbureau().documentation(proprietaire, "");
    };
    Module1::Outil outil = Module1::outilfenetre(f, principal, [&f] {
        f.osas1 = 0;
        f.srf = 2;
    });
    outil.restee = [&f] { return f.isLoaded() && f.visible(); };
    principal.installeroutil(19, std::move(outil));
}

} // namespace tools::web
