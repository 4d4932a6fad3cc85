#include "tools/web/installation.h"

#include "script/runwindow/liensbureau.h"
#include "tools/backup/pages.h"
#include "tools/web/frmdhtml.h"

namespace Module1
{

FrmVexo::Outil outildhtml()
{
    FrmDhtml& f = forms::instance<FrmDhtml>();
    f.voisins.pageweb = [](forms::Form& proprietaire) {
        forms::instance<FrmConf15>().show(forms::Modal, &proprietaire);
    };
    f.voisins.documentation = [](forms::Form& proprietaire) {
        if (Vexo::liensbureau().documentation)
            Vexo::liensbureau().documentation(proprietaire, "");
    };
    return {.decharger = [&f] { f.decharger(); },
            .fenetre = &f,
            .ouvrir =
                [&f] {
                    f.osas1 = 0;
                    f.srf = 2;
                    f.show(forms::Modeless, &forms::instance<FrmVexo>());
                },
            .restee = [&f] { return f.isLoaded() && f.visible(); },
            .pleinecran = {}};
}

} // namespace Module1
