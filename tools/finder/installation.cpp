#include "tools/finder/installation.h"

#include "tools/finder/frmrecherche.h"

namespace Module1
{

FrmVexo::Outil outilrecherche()
{
    FrmRecherche& f = forms::instance<FrmRecherche>();
    return {.decharger = [&f] { f.decharger(); },
            .fenetre = &f,
            .ouvrir =
                [&f] {
                    f.tfa = 0;
                    f.tfa1 = 3;
                    f.show(forms::Modeless, &forms::instance<FrmVexo>());
                }};
}

} // namespace Module1
