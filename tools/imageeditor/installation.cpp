#include "tools/imageeditor/installation.h"

#include "tools/imageeditor/frmvoir.h"

namespace Module1
{

FrmVexo::Outil outilimage()
{
    Frmvoir& f = forms::instance<Frmvoir>();
    return {.decharger = [&f] { f.decharger(); },
            .fenetre = &f,
            .ouvrir =
                [&f] {
                    imageaouvrir.clear();
                    dossieraouvrir.clear();
                    fichieraouvrir.clear();
                    f.osas = 1;
                    f.osas1 = 0;
                    f.srf = 2;
                    f.show(forms::Modeless, &forms::instance<FrmVexo>());
                },
            .restee = [&f] { return f.isLoaded(); }};
}

} // namespace Module1
