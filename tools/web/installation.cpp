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
    principal.installeroutil(19, {.decharger = [&f] { f.decharger(); },
                                  .fenetre = &f,
                                  .ouvrir =
                                      [&f, &principal] {
                                          f.osas1 = 0;
                                          f.srf = 2;
                                          f.show(forms::Modeless, &principal);
                                      },
                                  .restee = [&f] { return f.isLoaded() && f.visible(); }});
}

} // namespace tools::web
