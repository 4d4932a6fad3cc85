#include "tools/web/installation.h"

#include "tools/web/frmdhtml.h"

namespace Module1
{

FrmVexo::Outil outildhtml()
{
    FrmDhtml& f = forms::instance<FrmDhtml>();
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
